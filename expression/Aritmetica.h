#pragma once
// The arithmetic of the engine: the five binary operators, the power rules and the
// eighteen named functions, each with its fault detection.
//
// A fault is what IEEE arithmetic would signal as an invalid operation, a division
// by zero or an overflow: a NaN from operands that were not NaN, or an infinity from
// finite operands. It is found by testing the result, which costs one compare on the
// normal path and cannot be reordered away by the optimiser. Underflow and inexact
// results are not faults. Every operation returns false on a fault and leaves 0 in r.
//
// Named functions and the power are computed in long double and then rounded to the
// engine's type; a result beyond that type's range is an overflow. For double, SIN,
// COS, EXP and LOG first try FuncionesRapidas.h, which gives that same double at
// double speed or declines.

#include <cmath>
#include <type_traits>

#include "Exponencial.h"
#include "Funciones.h"
#include "FuncionesRapidas.h"
#include "Trigonometria.h"

namespace mathvyr::aritmetica {

// True when the non-finite result r counts as a fault for the given operands.
template <typename W, typename... Operandos>
inline bool EsFallo(W r, Operandos... operandos)
{
    if (std::isnan(r)) return !(std::isnan(operandos) || ...);
    return (std::isfinite(operandos) && ...);
}

// Stores the long double result y (computed from the operands) as a T.
template <typename T, typename... Operandos>
inline bool Guarda(long double y, T& r, Operandos... operandos)
{
    r = static_cast<T>(y);
    if (std::isfinite(r)) [[likely]] return true;
    if (std::isfinite(y) || EsFallo(y, static_cast<long double>(operandos)...)) {
        r = 0;
        return false;
    }
    return true;
}

// The product a * a * ... (|n| factors) by repeated squaring; its reciprocal for n < 0.
inline bool PotenciaEntera(long double a, long long n, long double& r)
{
    unsigned long long y = n < 0 ? static_cast<unsigned long long>(-n) : static_cast<unsigned long long>(n);
    long double base = a;
    long double p = 1.0L;
    while (y > 0) {
        while ((y & 1u) == 0) {
            y >>= 1;
            base *= base;
        }
        --y;
        p *= base;
    }
    if (!std::isfinite(p) && EsFallo(p, a)) return false;
    r = n < 0 ? 1.0L / p : p;
    return std::isfinite(r) || !EsFallo(r, p);
}

// True when v has no fractional part (|v| < 2^62): adding and taking away 1.5 * 2^63
// rounds to an integer with two additions, where the library's trunc is a call.
inline bool EsEntero(long double v)
{
    constexpr long double Redondeo = 0x1.8p63L;
    return (v + Redondeo) - Redondeo == v;
}

// a raised to b: 1 when b = 0; 0 when a = 0 and b > 0; repeated squaring for a whole
// b of magnitude up to 2147483647 (a negative a allowed); else e raised to b * ln a.
template <typename T>
inline bool Potencia(T a, T b, T& r)
{
    const long double la = a;
    const long double lb = b;
    long double y;
    if (lb == 0) {
        y = 1.0L;
    } else if (la == 0 && lb > 0) {
        y = 0.0L;
    } else if (std::fabs(lb) <= 2147483647.0L && EsEntero(lb)) {
        if (!PotenciaEntera(la, static_cast<long long>(lb), y)) {
            r = 0;
            return false;
        }
    } else {
        const long double ln = std::log(la);
        const long double e = lb * ln;
        if ((!std::isfinite(ln) && EsFallo(ln, la)) || (!std::isfinite(e) && EsFallo(e, lb, ln))) {
            r = 0;
            return false;
        }
        y = std::exp(e);
        if (!std::isfinite(y) && EsFallo(y, e)) {
            r = 0;
            return false;
        }
    }
    return Guarda(y, r, a, b);
}

// a Op b for the operator characters + - * / ^; any other character gives 0.
template <char Op, typename T>
inline bool Binaria(T a, T b, T& r)
{
    if constexpr (Op == '^') {
        return Potencia(a, b, r);
    } else {
        if constexpr (Op == '+') r = a + b;
        else if constexpr (Op == '-') r = a - b;
        else if constexpr (Op == '*') r = a * b;
        else if constexpr (Op == '/') r = a / b;
        else r = 0;
        if (std::isfinite(r)) [[likely]] return true;
        if (!EsFallo(r, a, b)) return true;
        r = 0;
        return false;
    }
}

// The value of the named function with letter L at x, in long double. With radianes
// false, the circular and hyperbolic functions take x * D2R, and the inverse circular
// functions give their result times R2D. The graph's built-in functions use it too.
template <char L>
inline long double ValorDeFuncion(long double x, bool radianes)
{
    if constexpr (L == 'B' || L == 'C' || L == 'D' || L == 'L' || L == 'M' || L == 'N' ||
                  L == 'Q' || L == 'R' || L == 'S') {
        const long double a = radianes ? x : x * D2R;
        if constexpr (L == 'B') return Seno(a);
        else if constexpr (L == 'C') return Coseno(a);
        else if constexpr (L == 'D') return Tangente(a);
        else if constexpr (L == 'L') return CosenoSobreSeno(a);
        else if constexpr (L == 'M') return 1.0L / Coseno(a);
        else if constexpr (L == 'N') return 1.0L / Seno(a);
        else if constexpr (L == 'Q') return std::sinh(a);
        else if constexpr (L == 'R') return std::cosh(a);
        else return std::tanh(a);
    } else if constexpr (L == 'G' || L == 'H' || L == 'I') {
        long double y;
        if constexpr (L == 'G') y = std::atan(x);
        else if constexpr (L == 'H') y = std::asin(x);
        else y = std::acos(x);
        return radianes ? y : y * R2D;
    } else if constexpr (L == 'E') {
        return Exponencial(x);
    } else if constexpr (L == 'F') {
        return Logaritmo(x);
    } else if constexpr (L == 'J') {
        return std::fabs(x);
    } else if constexpr (L == 'K') {
        return -x;
    } else if constexpr (L == 'O') {
        return x * x;
    } else if constexpr (L == 'P') {
        return std::sqrt(x);
    } else {
        static_assert(L == 'B', "not a function letter");
        return 0;
    }
}

// The named function with letter L applied to v, stored as a T.
template <char L, typename T>
inline bool Unaria(T v, bool radianes, T& r)
{
    if constexpr (std::is_same_v<T, double> && rapidas::TieneRapida(L)) {
        if (rapidas::Valor<L>(v, radianes, r)) [[likely]] return true;
    }
    return Guarda(ValorDeFuncion<L>(v, radianes), r, v);
}

// The same for the double engine with the given variant of the fast path (ConFma: the
// one with fused multiply-add, to be inlined only into code built for it).
template <char L, bool ConFma>
[[gnu::always_inline]] inline bool UnariaCon(double v, bool radianes, double& r)
{
    if constexpr (rapidas::TieneRapida(L)) {
        if (rapidas::ValorCon<L, ConFma>(v, radianes, r)) [[likely]] return true;
    }
    return Guarda(ValorDeFuncion<L>(v, radianes), r, v);
}

} // namespace mathvyr::aritmetica
