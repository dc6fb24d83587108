// The engine and the caller's floating-point state. An evaluation raises exactly the
// exception flags the interpreter raises, whether compiled code settled it or handed it
// over; it gives the engine's values and faults whatever rounding mode, x87 precision,
// SSE flush-to-zero and denormals-are-zero, or enabled traps the caller left set; and it
// gives those settings back, with the flags the caller had raised still raised. An
// evaluation under enabled traps runs in a forked child, where a SIGFPE is a failure.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <xmmintrin.h>

#include "AjustesFlotantes.h"
#include "Compilador.h"
#include "ExpresionesCompiladas.h"
#include "Motores.h"

namespace {

// ---------------------------------------------------------------- the cases


// The special arguments: zeros, infinities, a NaN, the largest and subnormal values,
// and those that make some function overflow, underflow or leave its domain in one
// type or the other.
template <typename T>
std::vector<T> Argumentos()
{
    using L = std::numeric_limits<T>;
    return {T(0),       -T(0),        L::infinity(), -L::infinity(), L::quiet_NaN(), L::max(),      -L::max(),
            L::min(),   L::denorm_min(), -L::denorm_min(), T(1e-310L), T(1e-4940L), T(0.5), T(-1), T(2), T(-2.75),
            T(3),       T(700),       T(710),        T(-746),        T(800),         T(11357),      T(11400),
            T(-11400),  T(12000),     T(-12000),     T(1e300L),      T(-1e300L),     T(1e4000L),    T(1e-300L),
            T(1e-3000L), T(1.5707963267948966192L), T(3.1415926535897932385L), T(1e20L)};
}


std::string Nombres(int b)
{
    std::string s;
    if (b & FE_INVALID) s += " invalid";
    if (b & FE_DIVBYZERO) s += " divbyzero";
    if (b & FE_OVERFLOW) s += " overflow";
    if (b & FE_UNDERFLOW) s += " underflow";
    if (b & FE_INEXACT) s += " inexact";
    return s.empty() ? " none" : s;
}


// ---------------------------------------------------------------- the flags

template <typename Motor>
class Banderas : public ::testing::Test {};
TYPED_TEST_SUITE(Banderas, AmbosMotores);

// Compiled code that settles an evaluation raises the flags of the interpreter's steps,
// and code that hands it over no flag the interpreter does not raise.
TYPED_TEST(Banderas, LasDelCompiladoSonLasDelInterprete)
{
    using T = typename TypeParam::Numero;
    for (const char* texto : ExpresionesCompiladas) {
        TypeParam compilado, interprete;
        ASSERT_EQ(compilado.Acepta(texto), 0) << texto;
        ASSERT_EQ(interprete.Acepta(texto), 0) << texto;
        for (bool radianes : {true, false}) {
            compilado.PonRadianes(radianes);
            interprete.PonRadianes(radianes);
            for (T x : Argumentos<T>()) {
                compilado.PonError(false);
                interprete.PonError(false);
                std::feclearexcept(FE_ALL_EXCEPT);
                const T a = compilado.EvaluaExpresion(compilado.Posfija(), x);
                const int deCompilado = std::fetestexcept(FE_ALL_EXCEPT);
                std::feclearexcept(FE_ALL_EXCEPT);
                const T b = interprete.EvaluaInterpretando(interprete.Posfija(), x);
                const int deInterprete = std::fetestexcept(FE_ALL_EXCEPT);
                const std::string donde = std::string(texto) + " at " + std::to_string(static_cast<long double>(x)) +
                                          (radianes ? " (radians)" : " (degrees)");
                EXPECT_EQ(Nombres(deCompilado), Nombres(deInterprete)) << donde;
                EXPECT_TRUE(MismosBits(a, b)) << donde;
                EXPECT_EQ(compilado.Error(), interprete.Error()) << donde;
            }
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// Flags the caller raised before stay raised, whether the evaluation succeeds, fails,
// or is handed from compiled code to the interpreter.
TYPED_TEST(Banderas, LasDelLlamadorSiguenLevantadas)
{
    using T = typename TypeParam::Numero;
    const struct {
        const char* texto;
        T x;
    } casos[] = {{"2*x+1", 3}, {"1/x", 0}, {"atn(x)", std::numeric_limits<T>::infinity()}, {"sqrt(x)", -1},
                 {"(1/x)*0", 0}, {"x^2", 3}};
    for (const auto& c : casos) {
        for (int bandera : {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW, FE_UNDERFLOW, FE_INEXACT}) {
            TypeParam motor;
            ASSERT_EQ(motor.Acepta(c.texto), 0);
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(bandera);
            motor.EvaluaExpresion(motor.Posfija(), c.x);
            const int tras = std::fetestexcept(FE_ALL_EXCEPT);
            motor.PonError(false);
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(bandera);
            motor.EvaluaInterpretando(motor.Posfija(), c.x);
            const int trasInterprete = std::fetestexcept(FE_ALL_EXCEPT);
            EXPECT_TRUE(tras & bandera) << c.texto << ":" << Nombres(bandera) << " lowered";
            EXPECT_TRUE(trasInterprete & bandera) << c.texto << ":" << Nombres(bandera) << " lowered";
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

#if MATHVYR_JIT
// The code alone, without the interpreter behind it: its checks and its way out are
// quiet, and it stops at the first value that is not finite, as the interpreter stops
// at a fault; so it raises what the interpreter raises, and under a trapped invalid
// operation gives way instead of stopping the program.
TYPED_TEST(Banderas, ElCodigoNoLevantaLaOperacionInvalida)
{
    using T = typename TypeParam::Numero;
    constexpr T inf = std::numeric_limits<T>::infinity();
    const struct {
        const char* texto;
        T x;
        bool resuelve;
        int banderas;  // what the interpreter raises
    } casos[] = {{"atn(x)", inf, false, 0},   {"x", inf, false, 0},       {"1/x", 0, false, FE_DIVBYZERO},
                 {"exp(x)", -inf, false, 0},  {"x+1", std::numeric_limits<T>::quiet_NaN(), false, 0},
                 {"sin(x)*x", -inf, false, 0}, {"x^3", inf, false, 0},    {"7/x", inf, false, 0},
                 {"(1/x)*0", 0, false, FE_DIVBYZERO}, {"1/x+1/3", 0, false, FE_DIVBYZERO},
                 {"sqrt(x)-sqrt(x)", -1, false, FE_INVALID}, {"2*x+1", 3, true, 0}};
    std::vector<std::unique_ptr<TypeParam>> motores;
    for (const auto& c : casos) {
        motores.push_back(std::make_unique<TypeParam>());
        ASSERT_EQ(motores.back()->Acepta(c.texto), 0) << c.texto;
        ASSERT_NE(motores.back()->Posfija().Compilado(), nullptr) << c.texto;
    }
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const TypeParam& motor = *motores[i];
        T r = 0;
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(motor.Posfija().Compilado()->Evalua(motor.Numeros(), casos[i].x, true, r), casos[i].resuelve)
            << casos[i].texto;
        EXPECT_EQ(Nombres(std::fetestexcept(FE_ALL_EXCEPT)), Nombres(casos[i].banderas)) << casos[i].texto;
    }
    const std::string final = EnUnHijo([&] {
        feenableexcept(FE_INVALID);
        bool bien = true;
        for (std::size_t i = 0; i < std::size(casos); ++i) {
            T r = 0;
            const TypeParam& motor = *motores[i];
            if (casos[i].banderas & FE_INVALID) continue;  // the interpreter's own step traps too
            bien = bien && motor.Posfija().Compilado()->Evalua(motor.Numeros(), casos[i].x, true, r) == casos[i].resuelve;
        }
        return bien;
    });
    EXPECT_EQ(final, "");
    std::feclearexcept(FE_ALL_EXCEPT);
}
#endif

// ---------------------------------------------------------------- the caller's settings

template <typename Motor>
class AjustesDelLlamador : public ::testing::Test {};
TYPED_TEST_SUITE(AjustesDelLlamador, AmbosMotores);

// Under each setting, both entry points give the values and the faults that the
// engine's own settings give, and leave the setting as they found it.
TYPED_TEST(AjustesDelLlamador, NoCambianLosResultados)
{
    using T = typename TypeParam::Numero;
    for (const char* texto : ExpresionesCompiladas) {
        TypeParam motor;
        ASSERT_EQ(motor.Acepta(texto), 0) << texto;
        for (T x : Argumentos<T>()) {
            motor.PonError(false);
            const T esperado = motor.EvaluaInterpretando(motor.Posfija(), x);
            const bool falla = motor.Error();
            for (const Ajuste& ajuste : Ajustes) {
                T compilado, interpretado;
                bool fallaCompilado, fallaInterpretado;
                std::uint16_t controlTras;
                unsigned mxcsrTras;
                std::uint16_t controlAntes;
                unsigned mxcsrAntes;
                {
                    const BajoAjuste bajo(ajuste);
                    controlAntes = bajo.controlX87;
                    mxcsrAntes = bajo.mxcsr;
                    motor.PonError(false);
                    compilado = motor.EvaluaExpresion(motor.Posfija(), x);
                    fallaCompilado = motor.Error();
                    motor.PonError(false);
                    interpretado = motor.EvaluaInterpretando(motor.Posfija(), x);
                    fallaInterpretado = motor.Error();
                    controlTras = ControlX87();
                    mxcsrTras = _mm_getcsr() & ~0x3Fu;
                }
                const std::string donde =
                    std::string(texto) + " at " + std::to_string(static_cast<long double>(x)) + ", " + ajuste.nombre;
                EXPECT_TRUE(MismosBits(compilado, esperado)) << donde << ": " << static_cast<long double>(compilado)
                                                           << " vs " << static_cast<long double>(esperado);
                EXPECT_TRUE(MismosBits(interpretado, esperado)) << donde;
                EXPECT_EQ(fallaCompilado, falla) << donde;
                EXPECT_EQ(fallaInterpretado, falla) << donde;
                EXPECT_EQ(controlTras, controlAntes) << donde;
                EXPECT_EQ(mxcsrTras, mxcsrAntes) << donde;
            }
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// The case that showed the x87 precision mattered: the interpreter's test of a whole
// exponent needs 64 bits, and 3^2 came out as 9.000000000000002 at 53.
TYPED_TEST(AjustesDelLlamador, CuadradoConPrecisionDe53Bits)
{
    using T = typename TypeParam::Numero;
    TypeParam motor;
    ASSERT_EQ(motor.Acepta("x^2"), 0);
    PonControlX87(Precision53);
    const T compilado = motor.EvaluaExpresion(motor.Posfija(), 3);
    const T interpretado = motor.EvaluaInterpretando(motor.Posfija(), 3);
    PonControlX87(ControlX87Normal);
    EXPECT_EQ(compilado, T(9));
    EXPECT_EQ(interpretado, T(9));
}

// With the invalid operation, division by zero, overflow and underflow trapped, faults
// are reported through the engine's flag and every result is the engine's: the child
// that evaluates is not stopped, and gets what the defaults give.
TYPED_TEST(AjustesDelLlamador, ConTrampasLasFaltasSeInforman)
{
    using T = typename TypeParam::Numero;
    constexpr T inf = std::numeric_limits<T>::infinity();
    struct Caso {
        const char* texto;
        T x;
        T esperado = 0;
        bool falla = false;
    };
    std::vector<Caso> casos = {{"sqrt(x)", -1}, {"log(x)", 0},  {"atn(x)", inf}, {"x", inf},     {"1/x", 0},
                               {"exp(x)", -inf}, {"exp(x)", 12000}, {"exp(x)", -12000}, {"x^2", 3},
                               {"(1/x)*0", 0},  {"asn(x)", 2},  {"2*x+1", 3},  {"x*x*x", 1e300L}, {"tan(x)", 1e20L},
                               {"x^0.5", -4},   {"csc(x)", 0},  {"-x^2+3*x-2", inf}, {"abs(x)/neg(x)", 0},
                               {"sqr(x)*x^16", 1e300L}};
    std::vector<std::unique_ptr<TypeParam>> motores;
    for (Caso& c : casos) {
        motores.push_back(std::make_unique<TypeParam>());
        ASSERT_EQ(motores.back()->Acepta(c.texto), 0) << c.texto;
        c.esperado = motores.back()->EvaluaInterpretando(motores.back()->Posfija(), c.x);
        c.falla = motores.back()->Error();
    }
    // The traps enabled in both units, as <fenv.h> does, and in the SSE unit alone, which
    // a program may do through MXCSR (an evaluation that checks only the x87 control word
    // must then run no SSE arithmetic at all).
    constexpr unsigned MascarasSse = 0x0E80;  // invalid, division by zero, overflow, underflow
    const struct {
        const char* nombre;
        void (*activa)();
        bool (*siguen)();  // the traps are still the program's after the evaluations
    } modos[] = {
        {"in both units", [] { feenableexcept(Trampas); }, [] { return fegetexcept() == Trampas; }},
        {"in the SSE unit alone", [] { _mm_setcsr(_mm_getcsr() & ~MascarasSse); },
         [] { return (_mm_getcsr() & MascarasSse) == 0 && ControlX87() == ControlX87Normal; }},
    };
    for (const auto& modo : modos) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const std::string final = EnUnHijo([&] {
            modo.activa();
            bool bien = true;
            for (std::size_t i = 0; i < casos.size(); ++i) {
                TypeParam& motor = *motores[i];
                motor.PonError(false);
                const T a = motor.EvaluaExpresion(motor.Posfija(), casos[i].x);
                const bool fallaA = motor.Error();
                motor.PonError(false);
                const T b = motor.EvaluaInterpretando(motor.Posfija(), casos[i].x);
                const bool fallaB = motor.Error();
                bien = bien && MismosBits(a, casos[i].esperado) && MismosBits(b, casos[i].esperado) &&
                       fallaA == casos[i].falla && fallaB == casos[i].falla;
            }
            return bien && modo.siguen();
        });
        EXPECT_EQ(final, "") << "traps " << modo.nombre;
    }
    EXPECT_TRUE(casos[0].falla && casos[1].falla) << "sqrt(-1) and log(0) are faults";
}

} // namespace
