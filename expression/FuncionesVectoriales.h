#pragma once
// The sine and cosine of FuncionesRapidas.h on several arguments at once, in vectors of
// Bytes bytes (16: SSE2, 32: AVX2, 64: AVX-512). Each lane makes the operations of the
// one-argument function in the same order (the exact products by Dekker's splitting,
// which gives the same pair as the fused multiply-add there), so a lane it settles
// holds the double that function returns, and it settles only what that function
// settles. It leaves to the one-argument code the lanes that take the other branches:
// |a| below 2^-32, |a| of 2^20 or more, and a quotient j of 2^20 or more (|a| beyond
// about 25,700), with NaN and the infinities.

#include <cstdint>

#include "FuncionesRapidas.h"

namespace mathvyr::aritmetica::rapidas::vectoriales {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

template <int Bytes>
struct Vector {
    typedef double D __attribute__((vector_size(Bytes), may_alias));
    typedef std::int64_t E __attribute__((vector_size(Bytes), may_alias));
    static constexpr int Ancho = Bytes / 8;
};

template <typename V, typename E>
[[gnu::always_inline]] inline V Absoluto(V x)
{
    return reinterpret_cast<V>(reinterpret_cast<E>(x) & 0x7FFFFFFFFFFFFFFF);
}

template <typename V>
[[gnu::always_inline]] inline V SumaExactaV(V x, V y, V& e)
{
    const V s = x + y;
    const V yVirtual = s - x;
    e = (x - (s - yVirtual)) + (y - yVirtual);
    return s;
}

template <typename V>
[[gnu::always_inline]] inline V SumaExactaRapidaV(V x, V y, V& e)
{
    const V s = x + y;
    e = y - (s - x);
    return s;
}

template <typename V>
[[gnu::always_inline]] inline V ProductoExactoV(V x, V y, V& e)
{
    const V p = x * y;
    constexpr double Partidor = 134217729.0;  // 2^27 + 1
    const V cx = Partidor * x, cy = Partidor * y;
    const V xa = cx - (cx - x), xb = x - xa;
    const V ya = cy - (cy - y), yb = y - ya;
    e = ((xa * ya - p) + xa * yb + xb * ya) + xb * yb;
    return p;
}

// sin (desfase 0) or cos (desfase 1) of alto[i] + bajo[i] for i < n (a multiple of the
// width): r[i] is the value where hecho[i] is -1, and hecho[i] is 0 where the lane is
// left to the one-argument function.
template <int Bytes>
[[gnu::always_inline]] inline void Circular(const double* alto, const double* bajo, unsigned desfase, double* r,
                                            std::int64_t* hecho, int n)
{
    using V = typename Vector<Bytes>::D;
    using E = typename Vector<Bytes>::E;
    constexpr int Ancho = Vector<Bytes>::Ancho;
    for (int k = 0; k < n; k += Ancho) {
        const V a = *reinterpret_cast<const V*>(alto + k);
        const V b = *reinterpret_cast<const V*>(bajo + k);
        const V m = Absoluto<V, E>(a);
        const V jf = (a * CientoVeintiochoSobrePi + Redondeo52) - Redondeo52;
        E vale = (m < 0x1p20) & (m >= 0x1p-32) & (Absoluto<V, E>(jf) < 0x1p20);

        V e1, rl;
        const V t = a - jf * PiSobre128Corto[0];
        const V th = SumaExactaV(t, -jf * PiSobre128Corto[1], e1);
        const V rh = SumaExactaV(th, (e1 + b) - jf * PiSobre128Corto[2], rl);

        const E j = __builtin_convertvector(jf, E) + static_cast<std::int64_t>(64u * desfase);
        const E indice = j & 63, cuadrante = (j >> 6) & 3;
        V sAlto, sBajo, cAlto, cBajo;
        for (int i = 0; i < Ancho; ++i) {
            const Par& s = SenoDeOctavo[indice[i]];
            const Par& c = SenoDeOctavo[64 - indice[i]];
            sAlto[i] = s.alto;
            sBajo[i] = s.bajo;
            cAlto[i] = c.alto;
            cBajo[i] = c.bajo;
        }
        const E impar = (cuadrante & 1) != 0;
        const V aAlto = impar ? cAlto : sAlto, aBajo = impar ? cBajo : sBajo;
        const V bAlto = impar ? -sAlto : cAlto, bBajo = impar ? -sBajo : cBajo;

        const V z = rh * rh;
        const V senoMenosR = (rh * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040))) - rl * z * 0.5) + rl;
        const V cosenoMenosUno = z * (-0.5 + z * (1.0 / 24 + z * (-1.0 / 720))) - rh * rl;

        V pe, t1, yl;
        const V p = ProductoExactoV(bAlto, rh, pe);
        const V h = SumaExactaV(aAlto, p, t1);
        const V l = ((((t1 + pe) + aBajo) + bBajo * rh) + bAlto * senoMenosR) + aAlto * cosenoMenosUno;
        const V yh = SumaExactaRapidaV(h, l, yl);
        const V cota = 0x1p-63 * (Absoluto<V, E>(aAlto) + Absoluto<V, E>(p)) + 0x1p-104 * (m + 1);
        const V margen = cota + (CotaExtendida + 0x1p-96) * Absoluto<V, E>(yh);
        vale &= (yh + (yl + margen) == yh) & (yh + (yl - margen) == yh);
        *reinterpret_cast<V*>(r + k) = ((cuadrante & 2) != 0) ? -yh : yh;
        *reinterpret_cast<E*>(hecho + k) = vale;
    }
}

inline constexpr bool Disponibles = true;

#else

inline constexpr bool Disponibles = false;

#endif

} // namespace mathvyr::aritmetica::rapidas::vectoriales
