// Postfix conversion and evaluation: binding order, associativity, the power rules,
// faults and the stopping rule, and the stack operations.

#include <cmath>
#include <limits>
#include <string>

#include "Motores.h"

namespace {

TEST(InfijaAPosfija, ConvierteConLaPrecedenciaYLaAsociatividad)
{
    const std::pair<const char*, const char*> casos[] = {
        {"A+A*A", "AAA*+"}, {"(A+A)*A", "AA+A*"}, {"A-A-A", "AA-A-"}, {"A^A^A", "AA^A^"},
        {"KA^A", "AKA^"},   {"B(A)^A", "ABA^"},   {"A*KB(A)", "AABK*"}, {"A/A*A", "AA/A*"},
        {"PB(A)", "ABP"},   {"", ""},
    };
    for (const auto& [infija, posfija] : casos) {
        MotorDoble motor;
        std::string entrada = infija;
        mathvyr::TPosfija salida;
        motor.InfijaAPosfija(entrada, salida);
        EXPECT_EQ(salida.Texto(), posfija) << infija;
        EXPECT_TRUE(entrada.empty());
    }
}

template <typename Motor>
class Evaluacion : public ::testing::Test {};
TYPED_TEST_SUITE(Evaluacion, AmbosMotores);

TYPED_TEST(Evaluacion, CalculaConLaPrecedenciaDelMotor)
{
    struct Caso {
        const char* texto;
        double x;
        double valor;
    };
    const Caso casos[] = {
        {"2+3*4", 0, 14},  {"(2+3)*4", 0, 20}, {"2-3-4", 0, -5},  {"8/2/2", 0, 2},
        {"2^3^2", 0, 64},  {"2*3^2", 0, 18},   {"-x^2", 3, 9},    {"-2^2", 0, 4},
        {"0-x^2", 3, -9},  {"0^0", 0, 1},      {"(-8)^3", 0, -512}, {"x/x", 2, 1},
        {"2*x+1", 3, 7},   {"3--2", 0, 5},     {"-(x+1)", 2, -3},  {"x^-2", 2, 0.25},
        {"SIN X", 0, 0},   {"2^-1", 0, 0.5},   {"0^2.5", 0, 0},    {"x*x*x", -2, -8},
        {"(SIN)", 0, 0},   {"+x", 4, 4},
    };
    for (const Caso& caso : casos) {
        TypeParam motor;
        bool error;
        EXPECT_EQ(Calcula(motor, caso.texto, caso.x, error), static_cast<typename TypeParam::Numero>(caso.valor))
            << caso.texto;
        EXPECT_FALSE(error) << caso.texto;
    }
}

TYPED_TEST(Evaluacion, LasFaltasDanCeroYLevantanLaBandera)
{
    for (const char* texto : {"1/0", "0/0", "0^-1", "(-8)^(1/3)", "x/x", "1/0+sqrt(-1)", "0^-0.5",
                              "10^5000", "(-2)^3000000000.5"}) {
        TypeParam motor;
        bool error;
        EXPECT_EQ(Calcula(motor, texto, 0, error), 0) << texto;
        EXPECT_TRUE(error) << texto;
    }
}

TEST(Evaluacion, LaPotenciaNoEnteraEsExpDelProductoPorElLogaritmo)
{
    MotorExtendido e;
    MotorDoble d;
    bool error;
    // The square root of 2 (50 digits): exp(0.5 ln 2) in long double lies within two of
    // its ulps (2^-63 at 1.41: the logarithm's rounding and the exponential's).
    constexpr long double Raiz2 = 1.4142135623730950488016887242096980785696718753769L;
    EXPECT_LE(std::fabs(Calcula(e, "2^0.5", 0, error) - Raiz2), 0x1p-62L);
    EXPECT_FALSE(error);
    // Rounded to double it is the double nearest the root, 0x1.6a09e667f3bcdp+0: the root
    // lies 0.56 of a double's ulp above 0x1.6a09e667f3bccp+0, far from the halfway point
    // a long double error of two of its ulps (0.001 of a double's) could cross.
    EXPECT_EQ(Calcula(d, "2^0.5", 0, error), 0x1.6a09e667f3bcdp+0);
    EXPECT_FALSE(error);
}

TEST(Evaluacion, ElRangoDelTipoDecideElDesbordamiento)
{
    MotorExtendido e;
    MotorDoble d;
    bool error;
    EXPECT_NEAR(static_cast<double>(Calcula(e, "10^400", 0, error) / 1e400L), 1.0, 1e-15);
    EXPECT_FALSE(error);
    EXPECT_EQ(Calcula(d, "10^400", 0, error), 0);
    EXPECT_TRUE(error);
    // The same product overflows in the double engine only.
    EXPECT_GT(Calcula(e, "x*x", 1e200, error), 1e399L);
    EXPECT_FALSE(error);
    EXPECT_EQ(Calcula(d, "x*x", 1e200, error), 0);
    EXPECT_TRUE(error);
    // Underflow is not a fault.
    EXPECT_EQ(Calcula(d, "x*x", 1e-200, error), 0);
    EXPECT_FALSE(error);
    // A reciprocal of an overflowing power is a fault, not 0.
    EXPECT_EQ(Calcula(e, "10^-5000", 0, error), 0);
    EXPECT_TRUE(error);
}

TYPED_TEST(Evaluacion, UnaExpresionVaciaFalla)
{
    TypeParam motor;
    motor.PonError(false);
    EXPECT_EQ(motor.EvaluaExpresion(motor.Posfija(), 1), 0);
    EXPECT_TRUE(motor.Error());
    // A refused text empties the expression and keeps the old postfix form unused.
    bool error;
    Calcula(motor, "x+1", 1, error);
    EXPECT_NE(motor.Acepta("x+"), 0);
    EXPECT_EQ(motor.Posfija().Texto(), "AA+");
    motor.PonError(false);
    EXPECT_EQ(motor.EvaluaExpresion(motor.Posfija(), 1), 0);
    EXPECT_TRUE(motor.Error());
}

TYPED_TEST(Evaluacion, LaPrimeraFaltaDetieneLaEvaluacion)
{
    // The flag is read after every operation: one already set on entry ends the
    // evaluation at the first operation, while a lone operand is still returned.
    TypeParam motor;
    ASSERT_EQ(motor.Acepta("x+1"), 0);
    motor.PonError(true);
    EXPECT_EQ(motor.EvaluaExpresion(motor.Posfija(), 5), 0);
    ASSERT_EQ(motor.Acepta("x"), 0);
    EXPECT_EQ(motor.EvaluaExpresion(motor.Posfija(), 5), 5);
}

TYPED_TEST(Evaluacion, LosProgramasMalFormadosLeenCeroDondeFaltaUnValor)
{
    // Postfix texts that no accepted expression produces still evaluate safely, with
    // a missing value reading as 0.
    struct Caso {
        const char* posfija;
        double valor;
    };
    const Caso casos[] = {
        {"+", 0},        {"A-", -7},   {"AA", 1},      {"K", 0},   {"AAA+", 3},
        {"A)A+", 7},     {"A?A", 1},   {"AA?", 0},     {"", 0},
    };
    for (const Caso& caso : casos) {
        TypeParam motor;
        ASSERT_EQ(motor.Acepta("7+1+2"), 0);  // operands 7, 1, 2
        motor.PonError(false);
        EXPECT_EQ(motor.EvaluaExpresion(mathvyr::TPosfija(caso.posfija), 0),
                  static_cast<typename TypeParam::Numero>(caso.valor))
            << caso.posfija;
        EXPECT_FALSE(motor.Error()) << caso.posfija;
    }
    // More operands than slots, and more pushes than the stack holds.
    TypeParam motor;
    ASSERT_EQ(motor.Acepta("1"), 0);
    EXPECT_EQ(motor.EvaluaExpresion(mathvyr::TPosfija(std::string(500, 'A') + std::string(499, '+')), 0), 1);
}

TYPED_TEST(Evaluacion, CadaXSeCopiaEnSusCasillas)
{
    TypeParam motor;
    bool error;
    EXPECT_EQ(Calcula(motor, "x*x-x+sqr(x)", 3, error), 9 - 3 + 9);
    EXPECT_EQ(motor.EvaluaExpresion(motor.Posfija(), 2), 4 - 2 + 4);
}

TEST(Pilas, LasOperacionesSiguenLasReglasDeLaPilaVacia)
{
    mathvyr::Tpila p;
    mathvyr::PilaVacia(p);
    EXPECT_EQ(mathvyr::PilaTope(p), '\0');
    EXPECT_FALSE(mathvyr::PilaSaca(p));
    mathvyr::PilaMete('(', p);
    mathvyr::PilaMete('+', p);
    EXPECT_EQ(mathvyr::PilaTope(p), '+');
    EXPECT_TRUE(mathvyr::PilaSaca(p));
    EXPECT_EQ(mathvyr::PilaTope(p), '(');

    mathvyr::Tpila2<double> q;
    mathvyr::PilaVaciaDouble(q);
    EXPECT_EQ(mathvyr::TopeDouble(q), 0);
    EXPECT_FALSE(mathvyr::SacaDouble(q));
    mathvyr::MeteDouble(2.5, q);
    EXPECT_EQ(mathvyr::TopeDouble(q), 2.5);
    EXPECT_TRUE(mathvyr::SacaDouble(q));
    EXPECT_EQ(q.tope, -1);
    for (int i = 0; i < 200; ++i) mathvyr::MeteDouble(1.0 * i, q);
    EXPECT_EQ(q.tope, 128);
}

} // namespace
