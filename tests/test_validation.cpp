// EsIncorrecta: the result codes of typed texts, the encoded text it leaves, and the
// rules that trim the text and remove redundant plus signs.

#include <string>

#include "Motores.h"

namespace {

struct Juicio {
    const char* texto;
    const char* codificado;  // nullptr: not checked (the scanner refused it)
    int resultado;
};

// Code -1 means nothing is left after trimming, and 0 that the text is accepted. The plus signs in
// 2*(+(+3)) are dropped, giving A*((A)), but the one in 2*+3 stays and gives 6. A+1 encodes to A+A
// like a sum of two numbers, yet gives 12, so the encoded text alone does not decide the result.
const Juicio Juicios[] = {
    {"", "", -1},
    {" \t\r\n ", "", -1},
    {"+", "+", 3},
    {")", ")", 3},
    {"5", "A", 0},
    {"x", "A", 0},
    {"pi", "A", 0},
    {"+2", "A", 0},
    {"(+2)", "(A)", 0},
    {"2+(+3)", "A+(A)", 0},
    {"2x", "AA", 5},
    {"2(3)", "A(A)", 5},
    {"*2", "*A", 5},
    {"2*+3", "A*+A", 6},
    {"2**3", "A**A", 6},
    {"(+)", "(+)", 6},
    {"(2)3", "(A)A", 7},
    {"(x)(x)", "(A)(A)", 7},
    {"()", "()", 8},
    {"2+", "A+", 9},
    {"SQRT", "P", 9},
    {"2+TANH", "A+S", 9},
    {"2+3)", "A+A)", 10},
    {"(2+3", "(A+A", 11},
    {"Y+1", "Y+A", 4},
    {"A+1", "A+A", 12},
    {"SIN", nullptr, 1},
    {"1.2.3", nullptr, 1},
    {"SIN X", "BA", 0},
    {"(SIN)", "(B)", 0},
    {"sqrt(x)^2", "P(A)^A", 0},
    {"  sin(x)  ", "B(A)", 0},
    {"-x", "KA", 0},
    {"-2", "A", 0},
    {"1,5", "A,A", 4},
    {"x^-2", "A^A", 0},
    {"2*(+(+3))", "A*((A))", 0},
    {"((x))", "((A))", 0},
    {")x(", ")A(", 7},
    {"x)+(x", "A)+(A", 10},
};

template <typename Motor>
class Validacion : public ::testing::Test {};
TYPED_TEST_SUITE(Validacion, AmbosMotores);

TYPED_TEST(Validacion, DaElCodigoDeLaPrimeraReglaQueFalla)
{
    for (const Juicio& caso : Juicios) {
        SCOPED_TRACE(caso.texto);
        TypeParam motor;
        std::string s = caso.texto;
        EXPECT_EQ(motor.EsIncorrecta(s), caso.resultado);
        // Comparing a std::string with a null pointer is undefined, so these cases check the code
        // only.
        if (caso.codificado) {
            EXPECT_EQ(s, caso.codificado);
        }
    }
}

TYPED_TEST(Validacion, SoloCienCaracteresSeJuzgan)
{
    std::string unoMas;
    for (int i = 0; i < 49; ++i) unoMas += "1+";
    TypeParam motor;
    std::string s = unoMas + "11";
    EXPECT_EQ(motor.EsIncorrecta(s), 0);

    // Longer texts are refused as a whole, whatever their first 100 characters say.
    std::string sesenta;
    // 60 pairs make 120 characters ending in a plus. The expected code is 1, not the 9 that 2+
    // gives, so length is judged before grammar.
    for (int i = 0; i < 60; ++i) sesenta += "1+";
    s = sesenta;
    EXPECT_EQ(motor.EsIncorrecta(s), 1);
    s = std::string(150, '1');
    EXPECT_EQ(motor.EsIncorrecta(s), 1);
    // Trimming comes first: surrounding blanks do not count.
    s = std::string(200, ' ') + unoMas + "11" + std::string(200, '\t');
    // 500 characters that trim down to the 100 accepted above.
    EXPECT_EQ(motor.EsIncorrecta(s), 0);
}

TYPED_TEST(Validacion, ElTextoSeRecortaAunqueQuedeVacio)
{
    TypeParam motor;
    // Bytes 1 and 31 are control characters, which the trim has to remove just like the space.
    std::string s = std::string("\x01\x1f ", 3);
    EXPECT_EQ(motor.EsIncorrecta(s), -1);
    EXPECT_EQ(s, "");
}

TEST(Validacion, AmbosMotoresJuzganIgual)
{
    const char* textos[] = {"2*x+1", "1E5", "(x", "x)", "sin", "2+-3", "pi pi", "-(-(-x))", "NEG NEG x"};
    for (const char* texto : textos) {
        MotorExtendido e;
        MotorDoble d;
        // Each engine needs its own copy because EsIncorrecta rewrites its argument; the rewritten
        // texts must agree too.
        std::string a = texto, b = texto;
        EXPECT_EQ(e.EsIncorrecta(a), d.EsIncorrecta(b)) << texto;
        EXPECT_EQ(a, b) << texto;
    }
}

TEST(Validacion, TextosExtremosNoRompenNada)
{
    MotorDoble motor;
    // The explicit length of 4 keeps the zero byte inside its text. Without it the string would
    // end after the x, which is a valid expression and would give 0.
    std::string textos[] = {
        std::string(10000, 'x'),
        std::string(100, 'x'),
        std::string(99, '(') + "x",
        std::string(100, '('),
        std::string(50, '(') + std::string(50, ')'),
        std::string("x\0+1", 4),
        std::string("\xff\xfe+1", 4),
        std::string(100, '-'),
        std::string(100, '.'),
    };
    for (std::string& s : textos) {
        // One engine judges all the texts in turn, so whatever a refused text leaves behind must
        // not make a later one pass.
        const int r = motor.EsIncorrecta(s);
        EXPECT_NE(r, 0);
    }
    std::string cien = std::string(100, 'x');
    EXPECT_EQ(motor.EsIncorrecta(cien), 1);  // 100 operands need more than 51 slots
}

} // namespace
