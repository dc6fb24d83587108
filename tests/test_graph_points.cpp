// TGraphVYR: the value of one point for each bound function, and its failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include <quadmath.h>

#include "Graficas.h"
#include "GraficasPunto.h"

namespace {

struct Punto {
    TGraphVYR::TfuncionesVarias funcion;
    bool radianes;
    long double x;
    long double valor;  // NAN: a failed point
};

TEST(PuntoDeGrafica, CadaFuncionDaSuValorOFalla)
{
    const long double Falla = NAN;
    const Punto puntos[] = {
        {TGraphVYR::_Sin, false, 90, 1},
        {TGraphVYR::_Sin, true, 0.5L, std::sin(0.5L)},
        {TGraphVYR::_Cos, false, 60, 0.5L},
        {TGraphVYR::_Tan, false, 45, 1},
        {TGraphVYR::_Cot, false, 45, 1},
        {TGraphVYR::_Sec, false, 60, 2},
        {TGraphVYR::_Csc, false, 30, 2},
        {TGraphVYR::_Exp, false, 1, std::exp(1.0L)},
        {TGraphVYR::_Log, true, std::exp(2.0L), 2},
        {TGraphVYR::_Atn, false, 1, 45},
        {TGraphVYR::_Atn, true, 1, std::atan(1.0L)},
        {TGraphVYR::_Asn, false, 1, 90},
        {TGraphVYR::_Acs, false, 0, 90},
        {TGraphVYR::_Abs, true, -2.5L, 2.5L},
        {TGraphVYR::_Neg, true, 2.5L, -2.5L},
        {TGraphVYR::_Sqr, true, -3, 9},
        {TGraphVYR::_Sqrt, true, 0, 0},
        {TGraphVYR::_Sqrt, true, 2, std::sqrt(2.0L)},
        {TGraphVYR::_Sinh, false, 90, std::sinh(std::acos(-1.0L) / 2)},
        {TGraphVYR::_Cosh, false, 0, 1},
        {TGraphVYR::_Tanh, true, 1, std::tanh(1.0L)},
        {TGraphVYR::_Log, true, -1, Falla},
        {TGraphVYR::_Sqrt, true, -1, Falla},
        {TGraphVYR::_Asn, true, 2, Falla},
        {TGraphVYR::_Acs, true, -1.5L, Falla},
        {TGraphVYR::_Log, true, 0, Falla},
        {TGraphVYR::_Csc, true, 0, Falla},
        {TGraphVYR::_Cot, true, 0, Falla},
        {TGraphVYR::_Exp, true, 710, Falla},
        {TGraphVYR::_Sinh, true, -800, Falla},
        {TGraphVYR::_Custom, true, 1, Falla},  // Custom is empty
    };
    for (const Punto& p : puntos) {
        TGraphVYR g;
        g.CambiaRadianes(p.radianes);
        g.NuevaFuncion(p.funcion);
        g.PonErrorPunto(false);
        const long double v = g.Evalua(p.x);
        if (std::isnan(p.valor)) {
            EXPECT_EQ(v, 0) << p.funcion << " at " << static_cast<double>(p.x);
            EXPECT_TRUE(g.ErrorPunto()) << p.funcion << " at " << static_cast<double>(p.x);
        } else {
            EXPECT_NEAR(static_cast<double>(v), static_cast<double>(p.valor), 1e-15) << p.funcion;
            EXPECT_FALSE(g.ErrorPunto()) << p.funcion;
        }
    }
}

TEST(PuntoDeGrafica, LaFuncionPropiaUsaElMotorDoble)
{
    TGraphVYR g;
    g.NuevaExpresion("  sin(x)*x  ");
    g.NuevaFuncion(TGraphVYR::_Custom);
    g.PonErrorPunto(false);
    // sin 2 = 0.90929742682568169539601986591174484..., computed in 80 bits and rounded
    // to double: the nearest double, 0x1.d18f6ead1b446p-1 (sin 2 lies 0.37 of an ulp
    // from the halfway point, far beyond any long double error), then times 2 in double,
    // exactly.
    EXPECT_EQ(g.Evalua(2), 2 * 0x1.d18f6ead1b446p-1);
    // Beyond the range of double in the graph's engine, unlike the evaluator's.
    g.NuevaExpresion("exp(x)");
    EXPECT_EQ(g.Evalua(1000), 0);
    EXPECT_TRUE(g.ErrorPunto());
    // Degrees apply to the custom expression too, without recompiling it.
    g.PonErrorPunto(false);
    g.NuevaExpresion("sin(x)");
    g.CambiaRadianes(false);
    EXPECT_EQ(g.Evalua(90), 1);
}

// What a plot samples for each built-in function at offset u on scale s: the four with a
// double-speed version by offset, the others as the long double value rounded to double.
double MuestraDeLaGrafica(std::size_t f, double u, int s, bool radianes)
{
    if (const FuncionDePosicion porPosicion = MuestreoPorPosicion(FuncionesPuras[f]))
        return porPosicion(u, s, radianes);
    return static_cast<double>(FuncionesPuras[f](Abscisa(u, s), radianes));
}

// The exact value of each built-in function at the long double abscissa x, in 113-bit
// arithmetic: in degrees the circular and hyperbolic functions take the long double
// product x D2R (D2R the long double nearest pi/180), and the inverse ones give their
// angle times 180/pi.
__float128 Referencia(std::size_t f, long double x, bool radianes)
{
    constexpr long double D2R = 0.017453292519943295769236907684886L;
    const __float128 a = radianes ? static_cast<__float128>(x) : static_cast<__float128>(x * D2R);
    const __float128 X = x;
    const __float128 grados = radianes ? 1 : 180 / M_PIq;
    switch (f) {
    case 0: return sinq(a);
    case 1: return cosq(a);
    case 2: return tanq(a);
    case 3: return cosq(a) / sinq(a);
    case 4: return 1 / cosq(a);
    case 5: return 1 / sinq(a);
    case 7: return expq(X);
    case 8: return logq(X);
    case 9: return atanq(X) * grados;
    case 10: return asinq(X) * grados;
    case 11: return acosq(X) * grados;
    case 12: return fabsq(X);
    case 13: return -X;
    case 14: return X * X;
    case 15: return sqrtq(X);
    case 16: return sinhq(a);
    case 17: return coshq(a);
    case 18: return tanhq(a);
    }
    return nanq("");
}

// A plot's samples are each built-in function's value rounded to double, and fail where
// the function has no finite double value (log 0 and of negatives, square roots of
// negatives, asin beyond 1, exp and sinh beyond the range of double, 1/sin 0): checked
// against the exact values at the abscissas of real plots, in both angle units. A sample
// is the double nearest the exact value, or, where that lies within eight long double
// ulps of the halfway point between two doubles, the other one of the two (the long
// double functions are within a few of their ulps).
TEST(PuntoDeGrafica, ElMuestreoGuardaElValorRedondeadoDeCadaFuncion)
{
    for (std::size_t f = 0; f < std::size(FuncionesPuras); ++f) {
        if (!FuncionesPuras[f]) continue;  // _Custom
        for (bool radianes : {true, false}) {
            int distintos = 0;
            for (int s : {1, 3, 7, 20, 500}) {
                for (double u = -1200; u < 1200; u = u + 1.37) {
                    const long double x = Abscisa(u, s);
                    const __float128 exacto = Referencia(f, x, radianes);
                    const double cercano = static_cast<double>(exacto);
                    const double valor = MuestraDeLaGrafica(f, u, s, radianes);
                    bool bien;
                    if (!std::isfinite(cercano)) {
                        bien = !std::isfinite(valor);  // a failed point
                    } else {
                        const double ulp = std::ldexp(1.0, std::max(std::ilogb(cercano), -1022) - 52);
                        bien = valor == cercano ||
                               (std::isfinite(valor) && std::fabs(valor - cercano) <= ulp &&
                                fabsq(static_cast<__float128>(valor) - exacto) <= ulp * (0.5 + 0x1p-8));
                    }
                    if (!bien && ++distintos <= 3) {
                        char texto[48];
                        quadmath_snprintf(texto, sizeof texto, "%.30Qg", exacto);
                        ADD_FAILURE() << "function " << f << " radians " << radianes << " at " << std::hexfloat
                                      << static_cast<double>(x) << ": " << valor << ", exact " << texto;
                    }
                }
            }
            EXPECT_EQ(distintos, 0) << "function " << f << " radians " << radianes;
        }
    }
}

// A custom expression's abscissa, divided in double, is the long double quotient rounded
// to double: at the offsets of real plots (every scale, every precision, the additions a
// plot makes) and at random offsets of every size, subnormal ones included.
TEST(PuntoDeGrafica, LaAbscisaDobleEsElCocienteExtendidoRedondeado)
{
    const auto compara = [](double u, int s) {
        const double esperada = static_cast<double>(Abscisa(u, s));
        const double dada = AbscisaDoble(u, s);
        return std::bit_cast<std::uint64_t>(dada) == std::bit_cast<std::uint64_t>(esperada);
    };
    int distintas = 0;
    const auto anota = [&](double u, int s) {
        if (!compara(u, s) && ++distintas <= 3) ADD_FAILURE() << "u " << u << " scale " << s;
    };
    for (int s = 1; s <= TGraphVYR::EscalaMaxima; ++s) {
        for (double d : {0.1, 0.01, 0.001, 0.0001}) {
            const double p = d * s;
            const int cx = 729 / 2;
            for (double u = -cx; cx + u < 729; u = u + p) anota(u, s);
        }
    }
    std::mt19937_64 azar(17);
    std::uniform_int_distribution<int> escala(1, TGraphVYR::EscalaMaxima);
    for (int i = 0; i < 4'000'000; ++i) {
        const double u = std::bit_cast<double>(azar() & ~(std::uint64_t{0x7FF} << 52)) *
                         std::ldexp(1.0, static_cast<int>(azar() % 2000) - 1000);
        anota(u, escala(azar));
    }
    for (double u : {DBL_TRUE_MIN, -DBL_TRUE_MIN, 3 * DBL_TRUE_MIN, DBL_MIN, DBL_MAX, -DBL_MAX, 0.0, -0.0})
        for (int s = 1; s <= TGraphVYR::EscalaMaxima; ++s) anota(u, s);
    EXPECT_EQ(distintas, 0);
}

// The long double abscissa split into two doubles without the x87 unit is the x87's
// split, at the offsets of real plots and at random offsets of every size.
TEST(PuntoDeGrafica, LasPartesDeLaAbscisaSonLasDelCocienteExtendido)
{
    int distintas = 0;
    const auto compara = [&](double u, int s) {
        double alto, bajo;
        if (!PartesDeAbscisa(u, s, alto, bajo)) return;
        const long double x = Abscisa(u, s);
        const double altoX87 = static_cast<double>(x), bajoX87 = static_cast<double>(x - altoX87);
        if ((std::bit_cast<std::uint64_t>(alto) != std::bit_cast<std::uint64_t>(altoX87) ||
             std::bit_cast<std::uint64_t>(bajo) != std::bit_cast<std::uint64_t>(bajoX87)) &&
            ++distintas <= 3)
            ADD_FAILURE() << std::hexfloat << "u " << u << " scale " << s << ": " << alto << " + " << bajo << ", not "
                          << altoX87 << " + " << bajoX87;
    };
    for (int s = 1; s <= TGraphVYR::EscalaMaxima; ++s) {
        for (double d : {0.1, 0.01, 0.001, 0.0001}) {
            const double p = d * s;
            const int cx = 729 / 2;
            for (double u = -cx; cx + u < 729; u = u + p) compara(u, s);
        }
        // Quotients at and just around powers of two, where the grid of x halves.
        for (int k = -40; k <= 40; ++k)
            for (double cerca : {-2.0, -1.0, 0.0, 1.0, 2.0})
                for (double signo : {1.0, -1.0}) compara(signo * (std::ldexp(s, k) + cerca * std::ldexp(1, k - 40)), s);
    }
    std::mt19937_64 azar(23);
    std::uniform_int_distribution<int> escala(1, TGraphVYR::EscalaMaxima);
    for (int i = 0; i < 4'000'000; ++i) {
        const double u = std::bit_cast<double>(azar() & ~(std::uint64_t{0x7FF} << 52)) *
                         std::ldexp(1.0, static_cast<int>(azar() % 1700) - 850);
        compara(u, escala(azar));
    }
    EXPECT_EQ(distintas, 0);
}

// Sampling a built-in function by offset gives the doubles sampling it at the long
// double abscissa gives, in both angle units.
TEST(PuntoDeGrafica, ElMuestreoPorPosicionEsElMuestreoEnLaAbscisa)
{
    for (std::size_t f : {0u, 1u, 7u, 8u}) {
        const FuncionPura pura = FuncionesPuras[f];
        const FuncionDePosicion porPosicion = MuestreoPorPosicion(pura);
        ASSERT_NE(porPosicion, nullptr) << f;
        const FuncionPura enAbscisa = FuncionDeMuestreo(pura);
        for (bool radianes : {true, false}) {
            int distintos = 0;
            for (int s : {1, 3, 5, 20, 77, 500}) {
                for (double u = -1200; u < 1200; u = u + 0.0371 * s) {
                    const double dado = porPosicion(u, s, radianes);
                    const double esperado = static_cast<double>(enAbscisa(Abscisa(u, s), radianes));
                    const bool igual = std::bit_cast<std::uint64_t>(dado) == std::bit_cast<std::uint64_t>(esperado) ||
                                       (std::isnan(dado) && std::isnan(esperado));
                    if (!igual && ++distintos <= 3)
                        ADD_FAILURE() << "function " << f << " radians " << radianes << " u " << u << " scale " << s
                                      << ": " << dado << ", not " << esperado;
                }
            }
        }
    }
    EXPECT_EQ(MuestreoPorPosicion(FuncionesPuras[2]), nullptr);  // _Tan has no double-speed version
}

// The finiteness test read from a long double's bits answers as std::isfinite, for the
// x87's unusual encodings too.
TEST(PuntoDeGrafica, LaFinitudLeidaDeLosBitsEsLaDeIsfinite)
{
    const auto extendido = [](std::uint64_t mantisa, std::uint16_t signoYExponente) {
        long double x = 0;
        std::memcpy(&x, &mantisa, sizeof mantisa);
        std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof mantisa, &signoYExponente, sizeof signoYExponente);
        return x;
    };
    const long double casos[] = {
        0.0L, -0.0L, 1.0L, -2.5L, LDBL_MIN, LDBL_TRUE_MIN, LDBL_MAX, -LDBL_MAX, INFINITY, -INFINITY, NAN,
        extendido(0x4000000000000000u, 0x3FFF),  // an unnormal: exponent set, integer bit clear
        extendido(0x8000000000000001u, 0x0000),  // a pseudo-denormal
        extendido(0x0000000000000000u, 0x7FFF),  // a pseudo-infinity
        extendido(0x4000000000000000u, 0xFFFF),  // a pseudo-NaN
        extendido(0xC000000000000000u, 0x7FFF),  // a quiet NaN
    };
    for (long double x : casos) EXPECT_EQ(ExtendidoFinito(x), static_cast<bool>(std::isfinite(x))) << static_cast<double>(x);
}

TEST(PuntoDeGrafica, UnOrdinalFueraDeRangoConservaLaFuncion)
{
    TGraphVYR g;
    g.NuevaFuncion(TGraphVYR::_Sqr);
    g.NuevaFuncion(static_cast<TGraphVYR::TfuncionesVarias>(40));
    EXPECT_EQ(g.Evalua(3), 9);
}

} // namespace
