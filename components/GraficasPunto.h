#pragma once
// The graph's built-in point functions as pure functions of x and the angle unit, and
// the rule that makes a sample a failed point: shared by TGraphVYR's point functions
// and Evalua and by the parallel sampling of a plot.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Aritmetica.h"
#include "NucleoGrafica.h"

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
template <char L>
MATHVYR_CON_FMA inline long double ValorDeMuestraConFma(long double x, bool radianes)
{
    return MuestraCon<L, true>(x, radianes);
}

// The built-in function f sampled at an abscissa: f's values rounded to double (all a
// sample keeps of them, PuntoFallido included), at double speed where there is one, with
// fused multiply-add where the processor has it; f itself otherwise. A plot samples the
// four functions that have one by offset instead (MuestreoPorPosicion below), which
// gives these same doubles; the tests hold the two together.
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
    static_assert(mathvyr::interno::NucleoGrafica::EscalaMaxima < 512, "the argument above needs s < 2^9");
    return u / s;
}

// The long double abscissa x = Abscisa(u, s) as alto + bajo exactly, alto = round(x)
// (which is AbscisaDoble(u, s)), without the x87 unit; false when |alto| < 2^-900 or
// alto is 0, where the caller splits x itself. With q = u / s exact, E the exponent of
// alto and s < 2^9 (s = 1 gives r = 0 and x = u):
// - r = u - alto s is exact: alto in a part of 44 bits and one of 9, each times s exact;
//   u minus the first product is exact (Sterbenz), and so is the rest, because r is a
//   multiple of 2^(E-52) (u and alto s are, |u| >= 2^E for s > 1) below 2^(E-44).
// - q lies in alto's binade: alto = 2^E with |q| below it would need |q| within 2^(E-54)
//   of 2^E, but the double u nearest below s 2^E is at least 2^(E+m-53) away (2^m <= s
//   < 2^(m+1)), which puts |q| more than 2^(E-54) below.
// - x - alto is q - alto = r / s rounded to the 64-bit grid g = 2^(E-63) of that binade,
//   which holds alto.
// - r / s is never a tie of that grid (q would have 65 significant bits and q s = u
//   would not be a double) and lies at least 2^(E-64) / s > 2^(E-73) from one, so
//   t = round(r / s), within 2^(E-105), rounds to the same grid point: (t + C) - C with
//   C = 1.5 2^(E-11), whose ulp is g, both additions exact but the first rounding.
// Under the engine's settings (rounding to nearest), which a plot runs under.
inline bool PartesDeAbscisa(double u, int s, double& alto, double& bajo)
{
    alto = AbscisaDoble(u, s);
    if (!(std::fabs(alto) >= 0x1p-900)) return false;
    const double escala = s;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(alto);
    const double altoArriba = std::bit_cast<double>(bits & ~std::uint64_t{0x1FF});  // 44 bits
    const double r = (u - altoArriba * escala) - (alto - altoArriba) * escala;
    const int e = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    const double c = 1.5 * std::bit_cast<double>(static_cast<std::uint64_t>(e - 11 + 1023) << 52);
    bajo = (r / escala + c) - c;
    return true;
}

// The sample of letter L at offset u on scale s, as MuestraCon gives it at Abscisa(u, s),
// taking the argument from PartesDeAbscisa instead of the x87 unit (the long double
// path still runs where the fast one declines, and SIN and COS in degrees, whose
// argument x times pi/180 is rounded in long double, take MuestraCon).
template <char L, bool ConFma>
[[gnu::always_inline]] inline double MuestraEnPosicionCon(double u, int s, bool radianes)
{
    double alto, bajo, r;
    if (((L != 'B' && L != 'C') || radianes) && PartesDeAbscisa(u, s, alto, bajo)) {
        if (mathvyr::aritmetica::rapidas::ValorDePartes<L, ConFma>(alto, bajo, r)) [[likely]] return r;
        return static_cast<double>(mathvyr::aritmetica::ValorDeFuncion<L>(Abscisa(u, s), radianes));
    }
    return static_cast<double>(MuestraCon<L, ConFma>(Abscisa(u, s), radianes));
}

template <char L>
inline double MuestraEnPosicion(double u, int s, bool radianes) { return MuestraEnPosicionCon<L, false>(u, s, radianes); }

template <char L>
MATHVYR_CON_FMA inline double MuestraEnPosicionConFma(double u, int s, bool radianes)
{
    return MuestraEnPosicionCon<L, true>(u, s, radianes);
}

// A plot's sample of a built-in function from its offset and scale.
using FuncionDePosicion = double (*)(double u, int s, bool radianes);

// The sampling by offset of the built-in function f where it has a double-speed one
// (SIN, COS, EXP, LOG), with fused multiply-add where the processor has it: the same
// doubles as FuncionDeMuestreo(f) at Abscisa(u, s). None otherwise.
inline FuncionDePosicion MuestreoPorPosicion(FuncionPura f)
{
    const bool fma = mathvyr::aritmetica::rapidas::FmaDisponible();
    if (f == FuncionesPuras[0]) return fma ? &MuestraEnPosicionConFma<'B'> : &MuestraEnPosicion<'B'>;  // _Sin
    if (f == FuncionesPuras[1]) return fma ? &MuestraEnPosicionConFma<'C'> : &MuestraEnPosicion<'C'>;  // _Cos
    if (f == FuncionesPuras[7]) return fma ? &MuestraEnPosicionConFma<'E'> : &MuestraEnPosicion<'E'>;  // _Exp
    if (f == FuncionesPuras[8]) return fma ? &MuestraEnPosicionConFma<'F'> : &MuestraEnPosicion<'F'>;  // _Log
    return nullptr;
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
