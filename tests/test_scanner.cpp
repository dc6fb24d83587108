// The scanner: how a typed text becomes the encoded text and the operand table.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Motores.h"

namespace {

// NaN cannot clash with an expected literal. It does not compare equal even to itself, so the test
// finds it with std::isnan, not ==.
constexpr double X = NAN;  // marks an operand slot that stands for x

struct Codificacion {
    const char* texto;
    const char* codificado;
    std::vector<double> operandos;
    std::vector<int> posicionesX;
};

// A minus sign is treated by what precedes it: in x-3 it follows an operand and stays an operator,
// in -2^2 it joins the literal as -2, and in -x^2 it becomes K. Runs of minus signs collapse, so 3
// - -2 gives A+A with 3 and 2. In a+1 the letter passes through as A without filling a slot, so
// the text shows two A's but the table holds one number.
const Codificacion Codificaciones[] = {
    {"2*x + 1", "A*A+A", {2, X, 1}, {1}},
    {"-x^2", "KA^A", {X, 2}, {0}},
    {"-2^2", "A^A", {-2, 2}, {}},
    {"3 - -2", "A+A", {3, 2}, {}},
    {"x-3", "A-A", {X, 3}, {0}},
    {"(x)-3", "(A)-A", {X, 3}, {0}},
    {"2*(-3)", "A*(A)", {2, -3}, {}},
    {"2*-x", "A*KA", {2, X}, {1}},
    {"(-x)", "(KA)", {X}, {0}},
    {"2*-sin(x)", "A*KB(A)", {2, X}, {1}},
    {"-(x+1)", "K(A+A)", {X, 1}, {0}},
    {"sqrt(x)", "P(A)", {X}, {0}},
    {"sinh(x)+sin(x)", "Q(A)+B(A)", {X, X}, {0, 1}},
    {"exp(x)", "E(A)", {X}, {0}},
    {"1 2", "A", {12}, {}},
    {".", "A", {0}, {}},
    {"5.", "A", {5}, {}},
    {".5", "A", {0.5}, {}},
    {"y+1", "Y+A", {1}, {}},
    {"a+1", "A+A", {1}, {}},
    {"--3", "+A", {3}, {}},
    {"2---3", "A-A", {2, 3}, {}},
    {"x(-2)", "A(A)", {X, -2}, {0}},
    {"sinx", "BA", {X}, {0}},
    {"1\t+2", "A\t+A", {1, 2}, {}},
};

template <typename Motor>
class Exploracion : public ::testing::Test {};
TYPED_TEST_SUITE(Exploracion, AmbosMotores);

TYPED_TEST(Exploracion, CodificaElTextoYLlenaLaTablaDeOperandos)
{
    for (const Codificacion& caso : Codificaciones) {
        SCOPED_TRACE(caso.texto);
        TypeParam motor;
        std::string s = caso.texto;
        ASSERT_TRUE(motor.SacarNumeros(s));
        EXPECT_EQ(s, caso.codificado);
        // UltimoNumero is the index of the last filled slot, so 2*x + 1 leaves it at 2. The ASSERT
        // keeps the loop below from reading unfilled slots.
        ASSERT_EQ(motor.UltimoNumero() + 1, static_cast<int>(caso.operandos.size()));
        for (std::size_t k = 0; k < caso.operandos.size(); ++k) {
            if (std::isnan(caso.operandos[k]))
                EXPECT_EQ(motor.Numeros()[k], 0) << "x slot " << k;
            else
                EXPECT_EQ(motor.Numeros()[k], static_cast<typename TypeParam::Numero>(caso.operandos[k]));
        }
        ASSERT_EQ(motor.UltimaX() + 1, static_cast<int>(caso.posicionesX.size()));
        for (std::size_t k = 0; k < caso.posicionesX.size(); ++k)
            EXPECT_EQ(motor.PosicionesX()[k], caso.posicionesX[k]);
    }
}

TYPED_TEST(Exploracion, RechazaLoQueNoPuedeCodificar)
{
    // Both long literals have 21 characters, the second because its sign counts; the next test
    // shows that 20 fit. The bare name sin fails although sinx above is accepted.
    for (const char* texto : {"1.2.3", "1E5", "b+1", "123456789012345678901", "-12345678901234567890",
                              "sin", "2+c", "x+SIN"}) {
        SCOPED_TRACE(texto);
        TypeParam motor;
        std::string s = texto;
        EXPECT_FALSE(motor.SacarNumeros(s));
    }
}

TYPED_TEST(Exploracion, UnLiteralDeVeinteCaracteresConSuSignoCabe)
{
    TypeParam motor;
    std::string s = "-1234567890123456789";
    ASSERT_TRUE(motor.SacarNumeros(s));
    EXPECT_EQ(s, "A");
    // The L suffix keeps the digits until the cast; a plain double constant would already be
    // rounded for the extended engine.
    EXPECT_EQ(motor.Numeros()[0], static_cast<typename TypeParam::Numero>(-1234567890123456789.0L));
}

TEST(Exploracion, PiEsElValorMasCercanoDeCadaTipo)
{
    MotorExtendido extendido;
    std::string s = "pi";
    ASSERT_TRUE(extendido.SacarNumeros(s));
    // The constant spells out a full 64-bit significand, so a pi that had passed through double
    // would not match it.
    EXPECT_EQ(extendido.Numeros()[0], 0xC90FDAA22168C235p-62L);
    EXPECT_EQ(static_cast<double>(extendido.Numeros()[0]), 3.141592653589793);

    MotorDoble doble;
    s = "PI*x";
    ASSERT_TRUE(doble.SacarNumeros(s));
    EXPECT_EQ(s, "A*A");
    std::uint64_t bits;
    std::memcpy(&bits, &doble.Numeros()[0], sizeof bits);
    EXPECT_EQ(bits, 0x400921FB54442D18u);
}

TEST(Exploracion, LosLiteralesSeRedondeanAlTipoDelMotor)
{
    MotorExtendido extendido;
    MotorDoble doble;
    std::string a = "0.1", b = "0.1";
    ASSERT_TRUE(extendido.SacarNumeros(a));
    ASSERT_TRUE(doble.SacarNumeros(b));
    EXPECT_EQ(extendido.Numeros()[0], 0.1L);
    EXPECT_EQ(doble.Numeros()[0], 0.1);
    // Fails if the extended engine parses the text as a double and then widens it.
    EXPECT_NE(extendido.Numeros()[0], static_cast<long double>(0.1));
}

TEST(Exploracion, LaTablaDeOperandosNoPasaDeCincuentaYUnaCasillas)
{
    // 51 operands fit; a 52nd fails the scan without writing past the table.
    std::string cincuentaYUno;
    // No operators are needed, because the scan does not judge grammar. At 51 characters the text
    // is also well under the length limit, so only the table size can cause a refusal.
    for (int i = 0; i < 51; ++i) cincuentaYUno += "x";
    MotorDoble motor;
    std::string s = cincuentaYUno;
    EXPECT_TRUE(motor.SacarNumeros(s));
    EXPECT_EQ(motor.UltimoNumero(), 50);
    s = cincuentaYUno + "1";
    EXPECT_FALSE(motor.SacarNumeros(s));
    s = cincuentaYUno + "x";
    EXPECT_FALSE(motor.SacarNumeros(s));
    s = cincuentaYUno + "pi";
    EXPECT_FALSE(motor.SacarNumeros(s));
    EXPECT_EQ(motor.UltimoNumero(), 50);
}

TEST(Exploracion, UnTextoMasLargoQueLaVentanaSeRechaza)
{
    // Judging only the first 100 characters would accept a different expression:
    // x+x+...+x+12 of 101 characters would be read as ...+1.
    std::string cien;
    // 49 pairs plus 11 make 100 characters but only 50 operands, so the table limit plays no part.
    for (int i = 0; i < 49; ++i) cien += "1+";
    cien += "11";
    ASSERT_EQ(cien.size(), 100u);
    MotorDoble motor;
    std::string s = cien;
    EXPECT_TRUE(motor.SacarNumeros(s));

    std::string cientoUno;
    for (int i = 0; i < 49; ++i) cientoUno += "x+";
    cientoUno += "123";
    ASSERT_EQ(cientoUno.size(), 101u);
    s = cientoUno;
    EXPECT_FALSE(motor.SacarNumeros(s));

    // Blanks count toward the window, as they are removed after it is taken.
    s = std::string(60, ' ') + "1+" + std::string(40, ' ');
    EXPECT_FALSE(motor.SacarNumeros(s));
}

TEST(EsFuncion, ReconoceLosNombresExactosConCuatroCaracteresDisponibles)
{
    struct Caso {
        const char* texto;
        int posicion;
        int codigo;
        int longitud;
    };
    // Positions count from 1, so 3 in 2+COSH( is the C. The longer name wins: SINH( gives 16 and
    // length 4, not the 1 and 3 of SIN. Lower case does not match, and a failed match still sets
    // the length to 3.
    const Caso casos[] = {
        {"SINX", 1, 1, 3},   {"SINH(", 1, 16, 4}, {"SQRT(", 1, 15, 4}, {"SQR(3", 1, 14, 3},
        {"2+COSH(", 3, 17, 4}, {"TANX", 1, 3, 3}, {"NEG(", 1, 10, 3},  {"CSC(", 1, 13, 3},
        {"sin(", 1, 0, 3},   {"XYZW", 1, 0, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        int len = -1;
        EXPECT_EQ(mathvyr::EsFuncion(caso.texto, caso.posicion, len), caso.codigo);
        EXPECT_EQ(len, caso.longitud);
    }
    // With fewer than four characters from the position nothing is written to len.
    int len = 99;
    EXPECT_EQ(mathvyr::EsFuncion("SIN", 1, len), 0);
    EXPECT_EQ(len, 99);
    EXPECT_EQ(mathvyr::EsFuncion("2SIN", 2, len), 0);
    EXPECT_EQ(len, 99);
}

TEST(EsNumero, CuentaPuntosYSignos)
{
    // Empty text passes. One sign of each kind is accepted, so +-1. passes while --1 does not.
    EXPECT_TRUE(MotorDoble::EsNumero(""));
    EXPECT_TRUE(MotorDoble::EsNumero("-12.5"));
    EXPECT_TRUE(MotorDoble::EsNumero("+-1."));
    EXPECT_FALSE(MotorDoble::EsNumero("1.2.3"));
    EXPECT_FALSE(MotorDoble::EsNumero("--1"));
    EXPECT_FALSE(MotorDoble::EsNumero("1e5"));
}

} // namespace
