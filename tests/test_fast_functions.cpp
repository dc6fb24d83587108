// The double engine's SIN, COS, EXP and LOG at double speed (FuncionesRapidas.h): every
// value they settle is the long double path's value rounded to double, bit for bit, and
// they settle almost every ordinary argument. Millions of arguments per function: wide
// random ranges in both angle units, multiples of pi/2 and of 90 degrees and the points
// where the reduction changes its table entry, the limits of each function's range,
// results near 1 and near 0, subnormal and special arguments; long double arguments as
// the graph's samples have them. MATHVYR_ARGUMENTOS sets the number of arguments per
// family (the default keeps the suite within seconds; the sanitizer builds use a tenth).
// Both variants are compared: the plain one, and the one with fused multiply-add where
// the processor has it, which must give the same doubles.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "Aritmetica.h"
#include "FuncionesRapidas.h"

namespace {

using mathvyr::aritmetica::ValorDeFuncion;
namespace rapidas = mathvyr::aritmetica::rapidas;

long ArgumentosPorFamilia()
{
    if (const char* n = std::getenv("MATHVYR_ARGUMENTOS")) return std::atol(n);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return 25'000;
#else
    return 250'000;
#endif
}

// What a family of arguments left: how many, how many the long double path settled,
// and the disagreements.
struct Recuento {
    long argumentos = 0;
    long devueltos = 0;
    long distintos = 0;
};

// Compares the fast value of letter L at x with the long double path's, rounded.
template <char L, typename T>
void Compara(T x, bool radianes, Recuento& cuenta, const std::string& familia)
{
    ++cuenta.argumentos;
    double rapido = 0;
    const bool dado = rapidas::ValorCon<L, false>(x, radianes, rapido);
    // The variant with fused multiply-add, where this processor has it, settles the
    // same arguments with the same doubles.
    double conFma = 0;
    if (rapidas::FmaDisponible() &&
        (rapidas::ValorConFma<L>(x, radianes, conFma) != dado ||
         (dado && std::bit_cast<std::uint64_t>(conFma) != std::bit_cast<std::uint64_t>(rapido))) &&
        ++cuenta.distintos <= 5)
        ADD_FAILURE() << familia << ": letter " << L << (radianes ? "" : " in degrees") << " at " << std::hexfloat
                      << static_cast<long double>(x) << ": the variant with fused multiply-add differs";
    if (!dado) {
        ++cuenta.devueltos;
        return;
    }
    const double esperado = static_cast<double>(ValorDeFuncion<L>(x, radianes));
    if (std::bit_cast<std::uint64_t>(rapido) == std::bit_cast<std::uint64_t>(esperado)) return;
    if (++cuenta.distintos <= 5)
        ADD_FAILURE() << familia << ": letter " << L << (radianes ? "" : " in degrees") << " at "
                      << std::hexfloat << static_cast<long double>(x) << " gives " << rapido << ", not " << esperado;
}

// The arguments' generator, seeded again by each test (Recorre), so that a test's
// arguments do not depend on which tests ran before it.
std::mt19937_64& Azar()
{
    static std::mt19937_64 azar;
    return azar;
}

double Uniforme(double desde, double hasta)
{
    return std::uniform_real_distribution<double>(desde, hasta)(Azar());
}

// A double of random sign, significand and exponent in [emin, emax].
double Logaritmica(int emin, int emax)
{
    const double m = std::ldexp(Uniforme(1, 2), std::uniform_int_distribution<int>(emin, emax)(Azar()));
    return Azar()() & 1u ? -m : m;
}

// v moved by k ulps (k from -n to n).
double Vecino(double v, int n)
{
    int k = std::uniform_int_distribution<int>(-n, n)(Azar());
    for (; k > 0; --k) v = std::nextafter(v, HUGE_VAL);
    for (; k < 0; ++k) v = std::nextafter(v, -HUGE_VAL);
    return v;
}

// A long double near v with a random last 11 bits, as a sample abscissa (u / s) has.
long double Extendido(double v)
{
    const long double cola = std::ldexp(static_cast<long double>(Uniforme(-1, 1)), std::ilogb(v) - 53);
    return static_cast<long double>(v) + cola;
}

struct Familia {
    const char* nombre;
    std::function<double()> argumento;
    bool casiTodos;  // the fast path must settle at least 97% of its arguments
};

// Runs every family for letter L in the given angle units, on double arguments and
// on long double ones, and reports the share the fast path settled.
template <char L>
void Recorre(const Familia* familias, std::size_t cuantas, std::initializer_list<bool> unidades)
{
    Azar().seed(20240611 + static_cast<unsigned>(L));
    const long n = ArgumentosPorFamilia();
    Recuento total;
    for (std::size_t f = 0; f < cuantas; ++f) {
        for (bool radianes : unidades) {
            Recuento dobles, extendidos;
            for (long i = 0; i < n; ++i) {
                const double x = familias[f].argumento();
                Compara<L>(x, radianes, dobles, familias[f].nombre);
                if (i % 4 == 0 && std::isfinite(x) && x != 0)
                    Compara<L>(Extendido(x), radianes, extendidos, familias[f].nombre);
            }
            for (const Recuento* c : {&dobles, &extendidos}) {
                EXPECT_EQ(c->distintos, 0) << familias[f].nombre;
                if (familias[f].casiTodos) {
                    std::printf("letter %c, %s%s%s: %.3f%% to the long double path\n", L, familias[f].nombre,
                                radianes ? "" : " (degrees)", c == &extendidos ? ", long double arguments" : "",
                                100.0 * static_cast<double>(c->devueltos) / static_cast<double>(c->argumentos));
                    EXPECT_LT(c->devueltos, c->argumentos * 3 / 100) << familias[f].nombre << " (radians " << radianes << ")";
                }
                total.argumentos += c->argumentos;
                total.devueltos += c->devueltos;
                total.distintos += c->distintos;
            }
        }
    }
    std::printf("letter %c: %ld arguments, %ld (%.3f%%) to the long double path, %ld different\n", L,
                total.argumentos, total.devueltos, 100.0 * static_cast<double>(total.devueltos) / static_cast<double>(total.argumentos),
                total.distintos);
}

constexpr double Pi = 3.141592653589793;
constexpr double Menor = std::numeric_limits<double>::denorm_min();

// Arguments of special kinds, for every function.
double Especial()
{
    static const double valores[] = {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::nan(""), Menor, -Menor,
                                     std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                                     -std::numeric_limits<double>::max(), 1.0, -1.0};
    if (Azar()() & 1u) return valores[Azar()() % std::size(valores)];
    return Logaritmica(-1074, -1000);  // subnormal and near it
}

const Familia Circulares[] = {
    {"wide", [] { return Logaritmica(-40, 21); }, false},
    {"up to 2^20", [] { return Uniforme(-0x1p20, 0x1p20); }, true},
    {"up to 10", [] { return Uniforme(-10, 10); }, true},
    {"near multiples of pi/2",
     [] { return Vecino(std::uniform_int_distribution<int>(-700000, 700000)(Azar()) * (Pi / 2), 40); }, false},
    {"near multiples of 90",
     [] { return Vecino(90.0 * std::uniform_int_distribution<int>(-100000, 100000)(Azar()), 40); }, false},
    {"near multiples of pi/256",
     [] { return Vecino(std::uniform_int_distribution<int>(-4000, 4000)(Azar()) * (Pi / 256), 3); }, false},
    {"near degrees' pi/256", [] { return Vecino(std::uniform_int_distribution<int>(-4000, 4000)(Azar()) * (180.0 / 256), 3); },
     false},
    {"near 2^-32 and 2^20", [] { return Azar()() & 1u ? Logaritmica(-34, -30) : Logaritmica(19, 20); }, false},
    {"special", Especial, false},
};

const Familia Exponenciales[] = {
    {"wide", [] { return Logaritmica(-70, 10); }, false},
    {"up to 708", [] { return Uniforme(-708, 708); }, true},
    {"up to 5", [] { return Uniforme(-5, 5); }, true},
    {"near the limits", [] { return Uniforme(-746, -700) * (Azar()() & 1u ? -1 : 1); }, false},
    {"near multiples of ln2/64",
     [] { return Vecino(std::uniform_int_distribution<int>(-65000, 65000)(Azar()) * 0x1.62e42fefa39efp-7, 3); }, false},
    {"special", Especial, false},
};

const Familia Logaritmicas[] = {
    {"every magnitude", [] { return std::fabs(Logaritmica(-1074, 1023)); }, false},
    {"normal magnitudes", [] { return std::fabs(Logaritmica(-900, 999)); }, true},
    {"up to 100", [] { return Uniforme(0, 100); }, true},
    {"near 1", [] { return Azar()() & 1u ? Vecino(1.0, 100) : 1 + Logaritmica(-60, -4); }, false},
    {"near powers of 2", [] { return Vecino(std::ldexp(1.0, std::uniform_int_distribution<int>(-1000, 1000)(Azar())), 50); },
     false},
    {"negative", [] { return -std::fabs(Logaritmica(-100, 100)); }, false},
    {"special", Especial, false},
};

TEST(FuncionesRapidas, SenoIgualAlCaminoExtendido) { Recorre<'B'>(Circulares, std::size(Circulares), {true, false}); }
TEST(FuncionesRapidas, CosenoIgualAlCaminoExtendido) { Recorre<'C'>(Circulares, std::size(Circulares), {true, false}); }
TEST(FuncionesRapidas, ExponencialIgualAlCaminoExtendido)
{
    Recorre<'E'>(Exponenciales, std::size(Exponenciales), {true});
}
TEST(FuncionesRapidas, LogaritmoIgualAlCaminoExtendido)
{
    Recorre<'F'>(Logaritmicas, std::size(Logaritmicas), {true});
}

} // namespace
