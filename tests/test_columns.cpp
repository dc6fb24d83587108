// The double engine's block evaluation by columns (vector code) against the
// interpreter one point at a time: the same bits, a NaN exactly where the interpreter
// faults, the flag untouched, for every vector width the processor has, every operator
// and named function, faults that later steps hide (1/(1/x), (1/x)*0), deep stacks,
// and blocks of any length and alignment.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Columnas.h"
#include "ExpresionesCompiladas.h"
#include "Motores.h"

namespace {

using mathvyr::columnas::Vectores;

// The widths this processor can run, narrowest first.
std::vector<Vectores> Anchos()
{
    std::vector<Vectores> v{Vectores::Sse2};
    if (static_cast<int>(mathvyr::columnas::Disponibles()) >= static_cast<int>(Vectores::Avx2)) v.push_back(Vectores::Avx2);
    if (mathvyr::columnas::Disponibles() == Vectores::Avx512) v.push_back(Vectores::Avx512);
    return v;
}

const char* Nombre(Vectores v)
{
    return v == Vectores::Avx512 ? "AVX-512" : v == Vectores::Avx2 ? "AVX2" : "SSE2";
}

// Puts the widest vectors back whatever a test did.
class Columnas : public ::testing::Test {
protected:
    void TearDown() override { mathvyr::columnas::Usa(mathvyr::columnas::Preferidos()); }
};

std::uint64_t Bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The interpreter's value at each x, one point at a time, NaN where it faults.
std::vector<double> UnoAUno(MotorDoble& motor, const std::vector<double>& xs)
{
    std::vector<double> y;
    for (double x : xs) {
        motor.PonError(false);
        const double v = motor.EvaluaInterpretando(motor.Posfija(), x);
        y.push_back(motor.Error() ? std::numeric_limits<double>::quiet_NaN() : v);
    }
    motor.PonError(false);
    return y;
}

// Compares a block evaluation of xs[desde, desde + n) with the expected values.
void Compara(MotorDoble& motor, const std::vector<double>& xs, const std::vector<double>& esperado, std::size_t desde,
             std::size_t n, const std::string& que)
{
    // The interpreter never gives NaN as a value: each NaN expected is a failed point.
    std::vector<double> y(n, 42);
    std::size_t nan = 0;
    for (std::size_t i = 0; i < n; ++i) nan += std::isnan(esperado[desde + i]);
    motor.PonError(true);
    const std::size_t devueltos = motor.EvaluaBloque(motor.Posfija(), xs.data() + desde, y.data(), n);
    EXPECT_TRUE(motor.Error()) << que << ": the block changed the flag";
    motor.PonError(false);
    EXPECT_EQ(devueltos, nan) << que;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = esperado[desde + i];
        if (std::isnan(e)) {
            EXPECT_TRUE(std::isnan(y[i])) << que << " at " << xs[desde + i] << ": " << y[i] << ", not a failure";
        } else {
            EXPECT_EQ(Bits(y[i]), Bits(e)) << que << " at " << xs[desde + i] << ": " << y[i] << " vs " << e;
        }
    }
}

} // namespace

// Every expression of the compiled code's table, both units, special and ordinary
// arguments, in blocks of several lengths and starting lanes.
TEST_F(Columnas, DanLosBitsDelInterpreteEnCadaAncho)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0.0, -0.0, 1, -1, 0.5, -2.75, 3, 10, 90, 180, 1e-30, -1e300, 1e308, 4.9e-324,
                              2.2250738585072014e-308, 710, -745, 1e20, inf, -inf, std::nan("")};
    for (double x = -40; x < 40; x += 0.731) xs.push_back(x);
    const std::size_t total = xs.size();
    for (Vectores ancho : Anchos()) {
        ASSERT_TRUE(mathvyr::columnas::Usa(ancho));
        for (const char* texto : ExpresionesCompiladas) {
            MotorDoble motor;
            ASSERT_EQ(motor.Acepta(texto), 0) << texto;
            for (bool radianes : {true, false}) {
                motor.PonRadianes(radianes);
                const std::vector<double> esperado = UnoAUno(motor, xs);
                const std::string que = std::string(texto) + (radianes ? " (radians, " : " (degrees, ") + Nombre(ancho) + ")";
                Compara(motor, xs, esperado, 0, total, que);
                Compara(motor, xs, esperado, 3, 33, que + " from 3");
                Compara(motor, xs, esperado, total - 1, 1, que + " one");
            }
        }
    }
}

// A million arguments of every magnitude through each width, for expressions of
// arithmetic alone and with the vector functions (SIN, COS, EXP, LOG, ABS, NEG, SQR,
// SQRT and the power by 2; of x and of a value computed before, which the column holds
// in place), in both units. About one square or root in 2,000 lands, rounded to long
// double, on the midpoint between two doubles, where rounding again to double can
// differ from rounding once: a million arguments hold hundreds of them.
TEST_F(Columnas, UnMillonDeArgumentos)
{
    std::mt19937_64 azar(20261218);
    std::vector<double> xs(1 << 20);
    std::uniform_real_distribution<double> cerca(-50, 50);
    std::uniform_int_distribution<int> exponente(-1074, 1023);
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = i % 2 ? cerca(azar) : std::ldexp(cerca(azar) / 50, exponente(azar));
    for (const char* texto : {"-x^2+3*x-2", "(x+1)*(x-1)/(x*x+1)", "1/(1/x)+x*x*x", "sin(x)*x", "cos(x)-x^2",
                              "sin(x*x)+cos(x+1)", "exp(x)+exp(-x*x)", "log(x)-log(x*x+1)", "x^2", "sqr(x)",
                              "sqr(x*3)-x^2", "sqrt(x)", "sqrt(abs(x))+neg(x)", "sqrt(x*x+1)"})
        for (bool radianes : {true, false}) {
            MotorDoble motor;
            ASSERT_EQ(motor.Acepta(texto), 0);
            motor.PonRadianes(radianes);
            const std::vector<double> esperado = UnoAUno(motor, xs);
            for (Vectores ancho : Anchos()) {
                ASSERT_TRUE(mathvyr::columnas::Usa(ancho));
                std::vector<double> y(xs.size());
                motor.EvaluaBloque(motor.Posfija(), xs.data(), y.data(), y.size());
                std::size_t distintos = 0;
                for (std::size_t i = 0; i < xs.size(); ++i)
                    distintos += std::isnan(esperado[i]) ? !std::isnan(y[i]) : Bits(y[i]) != Bits(esperado[i]);
                EXPECT_EQ(distintos, 0u) << texto << (radianes ? " in radians" : " in degrees") << " with " << Nombre(ancho);
            }
        }
}

// A width the processor lacks is refused and leaves the choice as it was.
TEST_F(Columnas, UnAnchoQueFaltaSeRechaza)
{
    const Vectores antes = mathvyr::columnas::EnUso();
    if (mathvyr::columnas::Disponibles() != Vectores::Avx512) {
        EXPECT_FALSE(mathvyr::columnas::Usa(Vectores::Avx512));
        EXPECT_EQ(mathvyr::columnas::EnUso(), antes);
    }
    EXPECT_TRUE(mathvyr::columnas::Usa(Vectores::Sse2));
    EXPECT_EQ(mathvyr::columnas::EnUso(), Vectores::Sse2);
}
