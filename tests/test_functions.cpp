// The named functions: their values in radians and degrees, their faults, and the
// precision of each engine.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Exponencial.h"
#include "Motores.h"
#include "Trigonometria.h"

namespace {

// The distance from a to b in ulps of b (the ulp above |b|).
long double UlpsEntre(long double a, long double b)
{
    if (a == b) return 0;
    const long double ulp = std::nextafter(std::fabs(b), HUGE_VALL) - std::fabs(b);
    return std::fabs(a - b) / ulp;
}

template <typename Motor>
class Funciones : public ::testing::Test {};
TYPED_TEST_SUITE(Funciones, AmbosMotores);

TYPED_TEST(Funciones, DanSuValorEnRadianesYEnGrados)
{
    struct Caso {
        const char* texto;
        bool radianes;
        long double valor;
    };
    const Caso casos[] = {
        {"SQRT(4)", true, 2},
        {"SQR(3)", true, 9},
        {"NEG(2)", true, -2},
        {"ABS(-2)", true, 2},
        {"LOG(1)", true, 0},
        {"LOG(1)", false, 0},
        {"LOG(EXP(1))", false, 1},
        {"SIN(30)", false, 0.5L},
        {"SEC(60)", false, 2},
        {"ATN(1)", false, 45},
        {"ASN(1)", false, 90},
        {"ACS(0)", false, 90},
        {"SINH(1)", false, 0.0174541786L},
        {"COSH(1)", false, 1.0001523126L},
        {"TANH(1)", false, 0.0174515205L},
        {"ATN(1)", true, 0.785398163397448309616L},
        {"SIN(30)", true, -0.988031624092861792L},
        {"COT(45)", false, 1},
        {"CSC(30)", false, 2},
        {"TAN(45)", false, 1},
        {"COS(60)", false, 0.5L},
        {"-SIN(PI/2)", true, -1},
        {"sqrt(x)^2", true, 2},
    };
    for (const Caso& caso : casos) {
        TypeParam motor;
        bool error;
        const long double r = Calcula(motor, caso.texto, 2, error, caso.radianes);
        EXPECT_NEAR(static_cast<double>(r), static_cast<double>(caso.valor), 1e-9) << caso.texto;
        EXPECT_FALSE(error) << caso.texto;
    }
}

TYPED_TEST(Funciones, FueraDeSuDominioLevantanLaBandera)
{
    for (const char* texto : {"SQRT(-1)", "LOG(0)", "LOG(-1)", "ASN(2)", "ACS(-1.5)", "CSC(0)", "COT(0)",
                              "EXP(12000)", "SINH(1000000)", "COSH(-1000000)", "SQR(10^3000)"}) {
        for (bool radianes : {true, false}) {
            TypeParam motor;
            bool error;
            EXPECT_EQ(Calcula(motor, texto, 0, error, radianes), 0) << texto;
            EXPECT_TRUE(error) << texto;
        }
    }
}

TYPED_TEST(Funciones, LosPolosEnGradosNoSonFaltas)
{
    for (const char* texto : {"SEC(90)", "TAN(90)", "CSC(180)", "COT(180)"}) {
        TypeParam motor;
        bool error;
        EXPECT_GT(std::fabs(static_cast<double>(Calcula(motor, texto, 0, error, false))), 1e15) << texto;
        EXPECT_FALSE(error) << texto;
    }
}

TEST(Funciones, ElMotorDobleRedondeaElResultadoExtendido)
{
    MotorExtendido e;
    MotorDoble d;
    bool error;
    EXPECT_NEAR(static_cast<double>(Calcula(e, "EXP(1000)", 0, error) / 1.97e434L), 1, 0.01);
    EXPECT_FALSE(error);
    EXPECT_EQ(Calcula(d, "EXP(1000)", 0, error), 0);
    EXPECT_TRUE(error);

    // The function runs in long double, the degree conversion too; only the result is
    // rounded to double. sin 10^22 is -0.85220084976718880177...: the double nearest it,
    // 0.44 of an ulp from the halfway point, is what any long double within a few ulps of
    // it rounds to.
    EXPECT_EQ(Calcula(d, "SIN(x)", 1e22, error, true), -0x1.b453ab76bf397p-1);
    EXPECT_FALSE(error);
    // sin 30 degrees: the sine of the long double 30 D2R is 0.5 - 0.31 * 2^-65, whose
    // nearest long double is 0.5, and so is its double.
    EXPECT_EQ(Calcula(d, "SIN(x)", 30, error, false), 0.5);
    EXPECT_LE(UlpsEntre(Calcula(e, "SIN(x)", 30, error, false), 0.5L), 1);
    // atan 1 times R2D: 45 degrees, within the rounding of atan 1, of R2D and of the
    // product (the rounded atan 1 times R2D rounds to exactly 45).
    EXPECT_LE(UlpsEntre(Calcula(e, "ATN(x)", 1, error, false), 45.0L), 2);
    EXPECT_FALSE(error);
}

// The inverse circular and the hyperbolic functions in 80 bits, against their exact
// values (40-digit references: x in radians, or x times the long double D2R for the
// hyperbolic ones in degrees; the inverse ones in degrees are the exact angle in
// degrees). The long double engine is within two ulps of them: the 80-bit library
// functions are within one or two, and in degrees the rounding of D2R, R2D and of the
// product adds at most one. The double engine gives the double nearest each value (none
// lies within eight long double ulps of a halfway point between doubles), or an overflow
// where the value is beyond the range of double.
TEST(Funciones, LasInversasYLasHiperbolicasTienenLaPrecisionDe80Bits)
{
    struct Caso {
        const char* texto;
        bool radianes;
        long double x;
        long double exacto;
        double doble;  // HUGE_VAL: beyond the range of double
    };
    const Caso casos[] = {
        {"ATN(x)", true, 0.5L, 0.4636476090008061162142562314612144020285L, 0x1.dac670561bb4fp-2},
        {"ATN(x)", true, -3L, -1.249045772398254425829917077281090123078L, -0x1.3fc176b7a8560p+0},
        {"ATN(x)", true, 0x1p-20L, 0.0000009536743164059608794206706899231123900196L, 0x1.ffffffffff555p-21},
        {"ATN(x)", true, 1048576L, 1.570795373120580213270442270969061518986L, 0x1.921fa54442d18p+0},
        {"ASN(x)", true, 0.5L, 0.5235987755982988730771072305465838140329L, 0x1.0c152382d7366p-1},
        {"ASN(x)", true, -0.9375L, -1.215375125104673126492867008366670870489L, -0x1.3722d2feb24c8p+0},
        {"ASN(x)", true, 0x1p-20L, 0.0000009536743164063945602896647930891022186480L, 0x1.00000000002abp-20},
        {"ASN(x)", true, 1L, 1.570796326794896619231321691639751442099L, 0x1.921fb54442d18p+0},
        {"ACS(x)", true, 0.5L, 1.047197551196597746154214461093167628066L, 0x1.0c152382d7366p+0},
        {"ACS(x)", true, -0.9375L, 2.786171451899569745724188700006422312588L, 0x1.64a144217a8f0p+1},
        {"ACS(x)", true, 0.9999847412109375L, 0.005524278752518771079740470854064609275156L, 0x1.6a0a049378649p-8},
        {"ACS(x)", true, -1L, 3.141592653589793238462643383279502884197L, 0x1.921fb54442d18p+1},
        {"SINH(x)", true, 0.5L, 0.5210953054937473616224256264114915591059L, 0x1.0acd00fe63b97p-1},
        {"SINH(x)", true, -3L, -10.01787492740990189897459361946582806018L, -0x1.40926e70949aep+3},
        {"SINH(x)", true, 0x1p-20L, 0.0000009536743164063945602896647404983752038820L, 0x1.00000000002abp-20},
        {"SINH(x)", true, 11000L, 8.675029096388692548192125386748209234768e+4776L, HUGE_VAL},
        {"COSH(x)", true, 0.5L, 1.127625965206380785226225161402672012548L, 0x1.20ac1862ae8d0p+0},
        {"COSH(x)", true, -3L, 10.06766199577776584195393603511588983681L, 0x1.422a497d6185ep+3},
        {"COSH(x)", true, 0x1p-20L, 1.000000000000454747350886498584816375908L, 0x1.0000000000800p+0},
        {"COSH(x)", true, 11000L, 8.675029096388692548192125386748209234768e+4776L, HUGE_VAL},
        {"TANH(x)", true, 0.5L, 0.4621171572600097585023184836436725487303L, 0x1.d9353d7568af3p-2},
        {"TANH(x)", true, -3L, -0.9950547536867304513318801852554884750978L, -0x1.fd77d111a0b00p-1},
        {"TANH(x)", true, 0x1p-20L, 0.0000009536743164059608794206706373323853753493L, 0x1.ffffffffff555p-21},
        {"TANH(x)", true, 20L, 0.9999999999999999915032914894168220454386L, 0x1.0000000000000p+0},
        {"ATN(x)", false, 1L, 45.00000000000000000000000000000000000000L, 0x1.6800000000000p+5},
        {"ATN(x)", false, -3L, -71.56505117707798935157219372045329467120L, -0x1.1e429cc698771p+6},
        {"ASN(x)", false, 0.5L, 30.00000000000000000000000000000000000000L, 0x1.e000000000000p+4},
        {"ACS(x)", false, -1L, 180.0000000000000000000000000000000000000L, 0x1.6800000000000p+7},
        {"ACS(x)", false, 0.5L, 60.00000000000000000000000000000000000000L, 0x1.e000000000000p+5},
        {"SINH(x)", false, 1L, 0.01745417862959511118305041421595432669391L, 0x1.1df82199213a8p-6},
        {"SINH(x)", false, -90L, -2.301298902307294873525977215427705271304L, -0x1.2690f661dd820p+1},
        {"SINH(x)", false, 600000L, 4.170128878681639114629696285726084324141e+4547L, HUGE_VAL},
        {"COSH(x)", false, 1L, 1.000152312576256464396072903490290171625L, 0x1.0009fb6188a68p+0},
        {"COSH(x)", false, 90L, 2.509178478658056782067718635906380629277L, 0x1.412cc2a8d4e9ep+1},
        {"COSH(x)", false, 600000L, 4.170128878681639114629696285726084324141e+4547L, HUGE_VAL},
        {"TANH(x)", false, 1L, 0.01745152054354153175850853672340613858502L, 0x1.1decfb7fffb8dp-6},
        {"TANH(x)", false, -90L, -0.9171523356672743463770768606321172063623L, -0x1.d594fdae482bap-1},
        {"TANH(x)", false, 3000L, 1.000000000000000000000000000000000000000L, 0x1.0000000000000p+0},
    };
    for (const Caso& c : casos) {
        MotorExtendido e;
        MotorDoble d;
        bool error;
        const long double r = Calcula(e, c.texto, c.x, error, c.radianes);
        EXPECT_FALSE(error) << c.texto << " at " << static_cast<double>(c.x);
        EXPECT_LE(UlpsEntre(r, c.exacto), 2) << c.texto << " at " << static_cast<double>(c.x) << " radians "
                                             << c.radianes << std::hexfloat << ": " << static_cast<double>(r);
        const double rd = Calcula(d, c.texto, static_cast<double>(c.x), error, c.radianes);
        if (c.doble == HUGE_VAL) {
            EXPECT_TRUE(error) << c.texto << " at " << static_cast<double>(c.x);
            EXPECT_EQ(rd, 0);
        } else {
            EXPECT_FALSE(error) << c.texto << " at " << static_cast<double>(c.x);
            EXPECT_EQ(rd, c.doble) << c.texto << " at " << static_cast<double>(c.x) << " radians " << c.radianes
                                   << std::hexfloat << ": " << rd;
        }
    }
}

TEST(Funciones, LosFactoresDeAnguloSonLosExtendidosMasCercanos)
{
    EXPECT_EQ(mathvyr::D2R, 0.017453292519943295769236907684886L);
    EXPECT_EQ(mathvyr::R2D, 57.295779513082320876798154814105L);
    EXPECT_TRUE(mathvyr::LetrasDeFuncion.Contiene('B'));
    EXPECT_TRUE(mathvyr::LetrasDeFuncion.Contiene('S'));
    EXPECT_FALSE(mathvyr::LetrasDeFuncion.Contiene('A'));
    EXPECT_FALSE(mathvyr::LetrasDeFuncion.Contiene('T'));
}

TEST(Funciones, LaLetraQueNoEsFuncionDaCeroSinFalta)
{
    MotorDoble motor;
    EXPECT_EQ(motor.OperacionesUnarias(3, 'A'), 0);
    EXPECT_EQ(motor.OperacionesUnarias(3, 'T'), 0);
    EXPECT_FALSE(motor.Error());
    EXPECT_EQ(motor.OperacionesBinarias(2, '%', 3), 0);
    EXPECT_FALSE(motor.Error());
    EXPECT_EQ(motor.OperacionesBinarias(2, '-', 3), 1);
    EXPECT_EQ(motor.OperacionesUnarias(-4, 'P'), 0);
    EXPECT_TRUE(motor.Error());
}

} // namespace

namespace {

TEST(Trigonometria, LaReduccionRapidaDaElValorDeLaBibliotecaConUnUlpDeMargen)
{
    using namespace mathvyr::aritmetica;
    const long double pi = mathvyr::PiExtendido;
    std::vector<long double> puntos = {0, 0.5L, -0.7853981633974483096L, 1, 2, 3, 10, -10, 100.25L, 1e5L,
                                       1048575.5L, 1048577.0L, 1e7L, 1e300L, -1e4000L};
    for (int k = 1; k < 100000; k += 997) puntos.push_back(k * pi / 2);  // near the zeros and poles
    for (long double x : puntos) {
        EXPECT_LE(UlpsEntre(Seno(x), std::sin(x)), 1) << static_cast<double>(x);
        EXPECT_LE(UlpsEntre(Coseno(x), std::cos(x)), 2) << static_cast<double>(x);
        EXPECT_LE(UlpsEntre(Tangente(x), std::tan(x)), 4) << static_cast<double>(x);
        EXPECT_LE(UlpsEntre(CosenoSobreSeno(x), std::cos(x) / std::sin(x)), 4) << static_cast<double>(x);
    }
    EXPECT_TRUE(std::isnan(Seno(HUGE_VALL)));
    EXPECT_TRUE(std::isnan(Coseno(std::nanl(""))));
}

} // namespace

namespace {

// Millions of arguments drawn over the whole domain and around its hard places, for the
// exponential and logarithm kernels against the C library (the reference).
template <typename Genera, typename Comprueba>
void Recorre(int cuantos, Genera&& genera, Comprueba&& comprueba)
{
    std::mt19937_64 azar(20261215);
    for (int i = 0; i < cuantos; ++i) comprueba(genera(azar));
}

long double Uniforme(std::mt19937_64& azar, long double a, long double b)
{
    return std::uniform_real_distribution<long double>(a, b)(azar);
}

int Entero(std::mt19937_64& azar, int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }

TEST(Exponencial, DentroDeUnUlpDeLaBibliotecaEnTodoElDominio)
{
    using mathvyr::aritmetica::Exponencial;
    long double peor = 0;
    const auto compara = [&peor](long double x) {
        const long double u = UlpsEntre(Exponencial(x), std::exp(x));
        peor = std::max(peor, u);
        ASSERT_LE(u, 1) << std::hexfloat << static_cast<double>(x);
    };
    constexpr int N = 1'000'000;
    Recorre(N, [](auto& a) { return Uniforme(a, -11400.0L, 11357.0L); }, compara);           // everywhere
    Recorre(N, [](auto& a) { return Uniforme(a, -45.0L, 45.0L); }, compara);                 // common values
    Recorre(N, [](auto& a) { return std::ldexp(Uniforme(a, -1, 1), -Entero(a, 0, 80)); }, compara);  // near 0
    Recorre(N, [](auto& a) { return Uniforme(a, 11350.0L, 11357.0L); }, compara);            // near overflow
    Recorre(N, [](auto& a) { return Uniforme(a, -11400.0L, -11350.0L); }, compara);          // gradual underflow
    // Multiples of ln2/64, where the table's entries are taken.
    Recorre(N, [](auto& a) { return Entero(a, -1'050'000, 1'049'000) * 0.0108304246962491454L; }, compara);
    std::printf("exponential: at most %.2Lf ulp from the C library\n", peor);

    for (long double x : {0.0L, -0.0L, 1.0L, -1.0L, 11356.5234062941439L, 11356.523406294144L, -11355.137111933024L,
                          -11399.498L, -11399.5L})
        compara(x);
    EXPECT_EQ(Exponencial(HUGE_VALL), HUGE_VALL);
    EXPECT_EQ(Exponencial(-HUGE_VALL), 0);
    EXPECT_EQ(Exponencial(1e6L), HUGE_VALL);  // overflow: infinite from a finite argument, a fault
    EXPECT_TRUE(std::isnan(Exponencial(std::nanl(""))));
}

TEST(Trigonometria, SenoYCosenoDentroDeUnUlpDeLaBiblioteca)
{
    using mathvyr::aritmetica::Coseno;
    using mathvyr::aritmetica::Seno;
    long double peorSeno = 0, peorCoseno = 0;
    const auto compara = [&](long double x) {
        const long double s = UlpsEntre(Seno(x), std::sin(x)), c = UlpsEntre(Coseno(x), std::cos(x));
        peorSeno = std::max(peorSeno, s);
        peorCoseno = std::max(peorCoseno, c);
        ASSERT_LE(s, 1) << std::hexfloat << static_cast<double>(x);
        ASSERT_LE(c, 1) << std::hexfloat << static_cast<double>(x);
    };
    constexpr long double MedioPi = 1.5707963267948966192313216916397514L;
    constexpr int N = 1'000'000;
    Recorre(N, [](auto& a) { return Uniforme(a, -0.7853981633974483096L, 0.7853981633974483096L); }, compara);  // no reduction
    Recorre(N, [](auto& a) { return std::ldexp(Uniforme(a, -1, 1), -Entero(a, 0, 80)); }, compara);  // near 0
    Recorre(N, [](auto& a) { return Uniforme(a, -20.0L, 20.0L); }, compara);                    // common values
    Recorre(N, [](auto& a) { return Uniforme(a, -1048576.0L, 1048576.0L); }, compara);          // the whole reduction
    // Near multiples of pi/2, where the reduction cancels most and one result is near 0.
    Recorre(N, [](auto& a) { return Entero(a, -667000, 667000) * MedioPi + std::ldexp(Uniforme(a, -1, 1), -Entero(a, 0, 70)); },
            compara);
    // Near odd multiples of pi/4, where the kernels are at the end of their range.
    Recorre(N, [](auto& a) { return (2 * Entero(a, -1000, 1000) + 1) * (MedioPi / 2) + Uniforme(a, -1e-6L, 1e-6L); }, compara);
    std::printf("sine and cosine: at most %.2Lf and %.2Lf ulp from the C library\n", peorSeno, peorCoseno);
    for (long double x : {0.0L, -0.0L, 0x1p-16445L, 0x1p-33L, -0x1p-31L, 1048576.0L, -1048575.75L})
        compara(x);
    EXPECT_TRUE(std::signbit(Seno(-0.0L)));
}

TEST(Logaritmo, ElValorDeLaBibliotecaBitABit)
{
    using mathvyr::aritmetica::Logaritmo;
    const auto compara = [](long double x) {
        const long double a = Logaritmo(x), b = std::log(x);
        if (std::isnan(b)) {
            ASSERT_TRUE(std::isnan(a)) << static_cast<double>(x);
        } else {
            ASSERT_EQ(a, b) << std::hexfloat << static_cast<double>(x);
        }
    };
    constexpr int N = 1'000'000;
    Recorre(N, [](auto& a) { return std::ldexp(Uniforme(a, 1, 2), Entero(a, -16445, 16383)); }, compara);  // everywhere
    Recorre(N, [](auto& a) { return 1 + std::ldexp(Uniforme(a, -1, 1), -Entero(a, 0, 66)); }, compara);      // near 1
    Recorre(N, [](auto& a) { return Uniforme(a, 0.7L, 1.3L); }, compara);  // both sides of the 0.29 switch
    Recorre(N, [](auto& a) { return Uniforme(a, 0.0L, 1e6L); }, compara);
    for (long double x : {0.0L, -0.0L, 1.0L, -1.0L, 0.71L, 1.29L, HUGE_VALL, -HUGE_VALL, 0x1p-16445L,
                          std::numeric_limits<long double>::max()})
        compara(x);
    EXPECT_EQ(Logaritmo(0), -HUGE_VALL);  // division by zero: a fault
    EXPECT_TRUE(std::isnan(Logaritmo(-1)));
}

} // namespace
