// Compiled programs against the interpreter: the same value bit for bit, the same
// error flag, for every operator, every named function, faults, infinities and NaNs,
// in both angle units; and the compiled code really settles the ordinary evaluations.

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <string>
#include <vector>

#include "Compilador.h"
#include "ExpresionesCompiladas.h"
#include "Motores.h"

namespace {

template <typename Motor>
class Compilado : public ::testing::Test {};
TYPED_TEST_SUITE(Compilado, AmbosMotores);


template <typename T>
bool MismosBits(T a, T b)
{
    // long double has 6 bytes of padding: compare the 10 that hold the value.
    constexpr std::size_t bytes = sizeof(T) == 16 ? 10 : sizeof(T);
    return std::memcmp(&a, &b, bytes) == 0;
}

TYPED_TEST(Compilado, DaLoMismoQueElInterprete)
{
    using T = typename TypeParam::Numero;
    constexpr T inf = std::numeric_limits<T>::infinity();
    const long double valores[] = {0, -0.0L, 1, -1, 0.5, -2.75, 3, 10, 1e-30L, -1e300L, 1e4000L, 0x1p-1070L};
    std::vector<T> xs(std::begin(valores), std::end(valores));
    xs.insert(xs.end(), {inf, -inf, std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::denorm_min()});
    for (const char* texto : ExpresionesCompiladas) {
        TypeParam compilado, interprete;
        ASSERT_EQ(compilado.Acepta(texto), 0) << texto;
        ASSERT_EQ(interprete.Acepta(texto), 0) << texto;
        for (bool radianes : {true, false}) {
            compilado.PonRadianes(radianes);
            interprete.PonRadianes(radianes);
            for (T x : xs) {
                // Each engine keeps its flag from one x to the next, as a component does.
                const T a = compilado.EvaluaExpresion(compilado.Posfija(), x);
                const T b = interprete.EvaluaInterpretando(interprete.Posfija(), x);
                EXPECT_TRUE(MismosBits(a, b) || (std::isnan(a) && std::isnan(b)))
                    << texto << " at " << static_cast<long double>(x) << ": " << static_cast<long double>(a)
                    << " vs " << static_cast<long double>(b);
                ASSERT_EQ(compilado.Error(), interprete.Error()) << texto << " at " << static_cast<long double>(x);
                if (compilado.Error()) {
                    compilado.PonError(false);
                    interprete.PonError(false);
                }
            }
        }
    }
}

#if MATHVYR_JIT
// The code itself, without the interpreter behind it: it settles ordinary values and
// gives way on faults.
TYPED_TEST(Compilado, ElCodigoResuelveLoOrdinarioYCedeLasFaltas)
{
    using T = typename TypeParam::Numero;
    struct Caso {
        const char* texto;
        T x;
        bool resuelve;
    };
    const Caso casos[] = {
        {"2*x+1", 3, true},           {"(x+1)*(x-1)/(x*x+1)", 2, true}, {"-x^2+3*x-2", 1.5, true},
        {"sin(x)^2+cos(x)^2", 4, true}, {"sqrt(abs(x))+exp(-x*x)-log(x*x+1)", -2, true},
        {"1/x", 0, false},            {"log(x)", -1, false},             {"x*x*x", 1e300, !std::is_same_v<T, double>},
        {"sqrt(x)", -4, false},       {"0/x", 0, false},                  {"x+1", std::numeric_limits<T>::quiet_NaN(), false},
    };
    for (const Caso& c : casos) {
        TypeParam motor;
        ASSERT_EQ(motor.Acepta(c.texto), 0) << c.texto;
        const mathvyr::ProgramaCompilado* codigo = motor.Posfija().Compilado();
        ASSERT_NE(codigo, nullptr) << c.texto;
        const T esperado = motor.EvaluaInterpretando(motor.Posfija(), c.x);
        motor.PonError(false);
        T r = 0;
        EXPECT_EQ(codigo->Evalua(motor.Numeros(), c.x, true, r), c.resuelve) << c.texto;
        if (c.resuelve) {
            EXPECT_TRUE(MismosBits(r, esperado)) << c.texto;
        }
    }
}

TYPED_TEST(Compilado, SoloLosProgramasBienFormadosSeCompilan)
{
    TypeParam motor;
    mathvyr::TPosfija posfija;
    for (const char* crudo : {"+", "AA", "A+", "B"}) {
        std::string texto = crudo;
        motor.InfijaAPosfija(texto, posfija);
        EXPECT_EQ(posfija.Compilado(), nullptr) << crudo;
    }
    std::string bien = "A+A";
    motor.InfijaAPosfija(bien, posfija);
    EXPECT_NE(posfija.Compilado(), nullptr);
}

// A fault leaves the x87 exception flags raised; compiled code does not depend on them.
TEST(CompiladoExtendido, LasBanderasDeUnaFaltaAnteriorNoLoDetienen)
{
    MotorExtendido motor;
    ASSERT_EQ(motor.Acepta("1/x"), 0);
    motor.EvaluaExpresion(motor.Posfija(), 4);  // puts 4 into the x slot
    volatile long double cero = 0;
    volatile long double infinito = 1.0L / cero;  // leaves division by zero raised
    (void)infinito;
    long double r = 0;
    EXPECT_TRUE(motor.Posfija().Compilado()->Evalua(motor.Numeros(), 4.0L, true, r));
    EXPECT_EQ(r, 0.25L);
}
#endif

} // namespace
