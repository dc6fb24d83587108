#pragma once
// The graph's built-in point functions as pure functions of x and the angle unit, and
// the rule that makes a sample a failed point: shared by TGraphVYR's point functions
// and Evalua and by the parallel sampling of a plot.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Aritmetica.h"

// The largest scale a plot divides by (TGraphVYR's EscalaMaxima).
inline constexpr int EscalaMaximaDeAbscisa = 500;

// A built-in point function: x (in radians, or in degrees when `radianes` is false) in,
// the function's value out.
using FuncionPura = long double (*)(long double x, bool radianes);

// The built-in point functions in the order of TGraphVYR::TfuncionesVarias; _Custom,
// which runs the control's engine, has none.
inline constexpr FuncionPura FuncionesPuras[] = {
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'B'>(x, r); },         // _Sin
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'C'>(x, r); },         // _Cos
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'D'>(x, r); },         // _Tan
    [](long double x, bool r) { return 1.0L / mathvyr::aritmetica::ValorDeFuncion<'D'>(x, r); },  // _Cot
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'M'>(x, r); },         // _Sec
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'N'>(x, r); },         // _Csc
    nullptr,                                                                                      // _Custom
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'E'>(x, r); },         // _Exp
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'F'>(x, r); },         // _Log
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'G'>(x, r); },         // _Atn
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'H'>(x, r); },         // _Asn
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'I'>(x, r); },         // _Acs
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'J'>(x, r); },         // _Abs
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'K'>(x, r); },         // _Neg
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'O'>(x, r); },         // _Sqr
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'P'>(x, r); },         // _Sqrt
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'Q'>(x, r); },         // _Sinh
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'R'>(x, r); },         // _Cosh
    [](long double x, bool r) { return mathvyr::aritmetica::ValorDeFuncion<'S'>(x, r); },         // _Tanh
};

// The value of letter L as a sample of a plot needs it: the long double path's value
// rounded to double, which for SIN, COS, EXP and LOG comes at double speed
// (FuncionesRapidas.h), in the variant ConFma picks. A non-finite value stays non-finite.
template <char L, bool ConFma>
[[gnu::always_inline]] inline long double MuestraCon(long double x, bool radianes)
{
    double r;
    if (mathvyr::aritmetica::rapidas::ValorCon<L, ConFma>(x, radianes, r)) [[likely]] return r;
    return static_cast<double>(mathvyr::aritmetica::ValorDeFuncion<L>(x, radianes));
}

template <char L>
inline long double ValorDeMuestra(long double x, bool radianes) { return MuestraCon<L, false>(x, radianes); }

// The same built for processors with fused multiply-add.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
template <char L>
[[gnu::target("fma")]] inline long double ValorDeMuestraConFma(long double x, bool radianes)
{
    return MuestraCon<L, true>(x, radianes);
}
#else
template <char L>
inline long double ValorDeMuestraConFma(long double x, bool radianes) { return MuestraCon<L, false>(x, radianes); }
#endif

// The function a plot's samples use for the built-in function f: one that gives f's
// values rounded to double (all a sample keeps of them, PuntoFallido included), at
// double speed where there is one, with fused multiply-add where the processor has it;
// f itself otherwise.
inline FuncionPura FuncionDeMuestreo(FuncionPura f)
{
    const bool fma = mathvyr::aritmetica::rapidas::FmaDisponible();
    if (f == FuncionesPuras[0]) return fma ? &ValorDeMuestraConFma<'B'> : &ValorDeMuestra<'B'>;  // _Sin
    if (f == FuncionesPuras[1]) return fma ? &ValorDeMuestraConFma<'C'> : &ValorDeMuestra<'C'>;  // _Cos
    if (f == FuncionesPuras[7]) return fma ? &ValorDeMuestraConFma<'E'> : &ValorDeMuestra<'E'>;  // _Exp
    if (f == FuncionesPuras[8]) return fma ? &ValorDeMuestraConFma<'F'> : &ValorDeMuestra<'F'>;  // _Log
    return f;
}

// The abscissa of the sample at offset u (pixels from the centre) on a scale of s pixels
// per unit: the long double quotient, which the built-in functions take as it is.
inline long double Abscisa(double u, int s) { return static_cast<long double>(u) / s; }

// The same abscissa as a custom expression takes it, rounded to double: computed as a
// double quotient, which gives the same double without the x87 division. Rounding the
// long double quotient to double could only differ from rounding u / s directly if the
// long double quotient fell on a halfway point M between two doubles that u / s is
// not; then |u - M s| <= s 2^(e-64) < 2^(e-55) for s < 2^9 (M in [2^e, 2^(e+1))), yet
// u - M s is a multiple of 2^(e-53) (M is one, and u, at least 2^e for s > 1, is a
// multiple of 2^(e-52)), so u = M s, which is no difference. Both round to nearest under
// the engine's settings, which a plot runs under.
inline double AbscisaDoble(double u, int s)
{
    static_assert(EscalaMaximaDeAbscisa < 512, "the argument above needs s < 2^9");
    return u / s;
}

// std::isfinite(x) for a long double, read from its bits where long double is the x87's
// 80-bit format: finite when the exponent is not all ones and, for a non-zero exponent,
// the explicit integer bit is set (a number without it is no valid x87 operand, which
// std::isfinite reports as not finite). It spares the x87 loads and compare, which cost
// more than the double evaluation they guard on some processors.
inline bool ExtendidoFinito(long double x)
{
#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
    std::uint64_t mantisa;
    std::uint16_t signoYExponente;
    std::memcpy(&mantisa, &x, sizeof mantisa);
    std::memcpy(&signoYExponente, reinterpret_cast<const unsigned char*>(&x) + sizeof mantisa, sizeof signoYExponente);
    const unsigned exponente = signoYExponente & 0x7FFFu;
    return exponente != 0x7FFFu && (exponente == 0 || (mantisa >> 63) != 0);
#else
    return std::isfinite(x);
#endif
}

// A sample is a failed point when its x or its value is not a finite double: every
// fault of a point function (an invalid operation, a division by zero as in 1/sin 0 or
// log 0, a value beyond the range of double, which the renderer stores as a double)
// and an x that is itself infinite or NaN. With a finite x, a non-finite value is
// always one of those faults.
inline bool PuntoFallido(long double v, long double x)
{
    return !ExtendidoFinito(x) || !std::isfinite(static_cast<double>(v));
}
