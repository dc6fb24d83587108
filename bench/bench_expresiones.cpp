// Evaluation speed: the same expressions at 1,000,000 x values from -10 to 10 through
// the double engine, the long double engine, muparser, and hand-written C++ in double
// and long double (what the machine can do at best: written where it is used, as a
// program would), and through the components' public paths (TEvalVYR::Evalua,
// TGraphVYR::Evalua on a custom expression). Everything runs inside a widget
// application, where the components run, and every timing starts with clean AVX state
// (platform/EstadoVectorial.h). Each hand-written expression computes what the engine
// means (-x^2 is (-x)^2 here; muparser reads it as -(x^2)): the times are what is
// compared. Also counts the allocations made while evaluating.
//
// Also the block paths (TGraphVYR::Evalua(x, y, n), TEvalVYR::Evalua(x, y, n) over all
// the x values in one call) beside muparser's bulk mode, and rows named "..._dirty"
// timed as a Qt program calls: the AVX upper state left dirty before the timing, as a
// GUI application leaves it, not cleared by the benchmark.
//
// When ./run bench fetched ExprTk (MATHVYR_CON_EXPRTK), its per-call evaluation in
// double and long double is timed too, and the "vs ExprTk" column compares against it.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Columnas.h"
#include "ContadorMemoria.h"
#include "EstadoVectorial.h"
#include "EntornoFlotante.h"
#include "EvalVYR.h"
#include "Graficas.h"
#include "InformeRazones.h"
#include "MotorExpresion.h"
#ifdef MATHVYR_CON_EXPRTK
#include "PeerExprTk.h"
#endif

namespace {

constexpr int Puntos = 1'000'000;

template <typename T>
T Cuadrado(T v) { return v * v; }

// Expression n written by hand in C++, in T: what the engine means by it.
template <int N, typename T>
T AMano(T x)
{
    if constexpr (N == 0) return 2 * x + 1;
    else if constexpr (N == 1) return std::sin(x) * x;
    else if constexpr (N == 2) return (x + 1) * (x - 1) / (x * x + 1);
    else if constexpr (N == 3) return std::sqrt(std::fabs(x)) + std::exp(-x * x) - std::log(x * x + 1);
    else if constexpr (N == 4) return Cuadrado(-x) + 3 * x - 2;
    else return Cuadrado(std::sin(x)) + Cuadrado(std::cos(x));
}

template <typename T, typename F>
void Recorre(benchmark::State& state, F&& f);

// The hand-written expression timed as a program runs it: the code written where it is
// used, seen and inlined by the compiler, not called through a pointer.
template <int N, typename T>
void AManoEnLinea(benchmark::State& state)
{
    Recorre<T>(state, [](T x) { return AMano<N>(x); });
}

struct Expresion {
    const char* nombre;    // as our engine reads it
    const char* muparser;  // the same text in muparser's function names
    const char* exprtk;    // what the engine means, in ExprTk's names
    double (*lambdaDoble)(double);                // for the check of the values
    long double (*lambdaExtendida)(long double);
    void (*mideDoble)(benchmark::State&);         // the timings
    void (*mideExtendida)(benchmark::State&);
};

template <int N>
constexpr Expresion Con(const char* nombre, const char* muparser, const char* exprtk)
{
    return {nombre, muparser, exprtk, &AMano<N, double>, &AMano<N, long double>, &AManoEnLinea<N, double>,
            &AManoEnLinea<N, long double>};
}

const Expresion Expresiones[] = {
    Con<0>("2*x+1", "2*x+1", "2*x+1"),
    Con<1>("sin(x)*x", "sin(x)*x", "sin(x)*x"),
    Con<2>("(x+1)*(x-1)/(x*x+1)", "(x+1)*(x-1)/(x*x+1)", "(x+1)*(x-1)/(x*x+1)"),
    Con<3>("sqrt(abs(x))+exp(-x*x)-log(x*x+1)", "sqrt(abs(x))+exp(-x*x)-ln(x*x+1)",
           "sqrt(abs(x))+exp(-x*x)-log(x*x+1)"),
    Con<4>("-x^2+3*x-2", "-x^2+3*x-2", "(-x)^2+3*x-2"),
    Con<5>("sin(x)^2+cos(x)^2", "sin(x)^2+cos(x)^2", "sin(x)^2+cos(x)^2"),
};

template <typename T>
const std::vector<T>& Abscisas()
{
    static const std::vector<T> xs = [] {
        std::vector<T> v(Puntos);
        for (int i = 0; i < Puntos; ++i) v[i] = T(-10) + T(20) * T(i) / T(Puntos - 1);
        return v;
    }();
    return xs;
}

// Times f over every x; reports items and the allocations made per item.
template <typename T, typename F>
void Recorre(benchmark::State& state, F&& f)
{
    const auto& xs = Abscisas<T>();
    std::size_t asignaciones = 0;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        const std::size_t antes = bench::Asignaciones();
        T suma = 0;
        for (T x : xs) suma += f(x);
        asignaciones += bench::Asignaciones() - antes;
        benchmark::DoNotOptimize(suma);
    }
    state.counters["items"] = Puntos;
    state.counters["allocs/item"] =
        static_cast<double>(asignaciones) / (static_cast<double>(Puntos) * static_cast<double>(state.iterations()));
}

// Leaves the upper halves of the AVX registers dirty, as a Qt GUI application does.
void EnsuciaEstadoVectorial()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx")) __asm__ volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
#endif
}

// Times f over every x as a program calls it: the vector state dirty at the start, and
// nothing of the benchmark's clearing it.
template <typename T, typename F>
void RecorreSucio(benchmark::State& state, F&& f)
{
    const auto& xs = Abscisas<T>();
    for (auto _ : state) {
        state.PauseTiming();
        EnsuciaEstadoVectorial();
        state.ResumeTiming();
        T suma = 0;
        for (T x : xs) suma += f(x);
        benchmark::DoNotOptimize(suma);
    }
    state.counters["items"] = Puntos;
}

// Times one block call over all the x values (into a buffer kept between passes).
template <typename T, typename F>
void RecorreEnBloque(benchmark::State& state, F&& bloque)
{
    const auto& xs = Abscisas<T>();
    std::vector<T> ys(xs.size());
    std::size_t asignaciones = 0;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        const std::size_t antes = bench::Asignaciones();
        bloque(xs.data(), ys.data(), xs.size());
        asignaciones += bench::Asignaciones() - antes;
        benchmark::DoNotOptimize(ys.data());
        benchmark::ClobberMemory();
    }
    state.counters["items"] = Puntos;
    state.counters["allocs/item"] =
        static_cast<double>(asignaciones) / (static_cast<double>(Puntos) * static_cast<double>(state.iterations()));
}

template <typename T>
void Motor(benchmark::State& state, const Expresion& e)
{
    mathvyr::MotorExpresion<T> motor;
    if (motor.Acepta(e.nombre) != 0) {
        state.SkipWithError("refused");
        return;
    }
    Recorre<T>(state, [&](T x) { return motor.EvaluaExpresion(motor.Posfija(), x); });
    if (motor.Error()) state.SkipWithError("evaluation failed");
}

// The double engine as a plot's samples take it: the floating-point settings checked
// once for the whole pass, each evaluation under them (what every public evaluation
// pays per call on top of this is the check, timed alone by SoloAjustes).
void MotorEnUnEntorno(benchmark::State& state, const Expresion& e)
{
    mathvyr::MotorExpresion<double> motor;
    if (motor.Acepta(e.nombre) != 0) {
        state.SkipWithError("refused");
        return;
    }
    const mathvyr::EntornoFlotante entorno;
    Recorre<double>(state, [&](double x) { return motor.EvaluaEnEntorno(motor.Posfija(), x); });
    if (motor.Error()) state.SkipWithError("evaluation failed");
}

// The check of the floating-point settings alone, once per x: the two control
// registers read and compared, as at the start of every public evaluation.
void SoloAjustes(benchmark::State& state)
{
    Recorre<double>(state, [](double x) {
        const mathvyr::EntornoFlotante entorno;
        return x;
    });
}

// Times `paso` over the abscissas on an evaluator holding the expression, through the
// evaluator component's public paths.
template <typename Paso>
void ConEvaluador(benchmark::State& state, const Expresion& e, Paso paso)
{
    TEvalVYR evaluador;
    evaluador.NuevaExpresion(e.nombre);
    if (evaluador._ErrorSyntax()) {
        state.SkipWithError("refused");
        return;
    }
    Recorre<long double>(state, [&](long double x) { return paso(evaluador, x); });
}

// TEvalVYR::Evalua, in long double.
void Evaluador(benchmark::State& state, const Expresion& e)
{
    ConEvaluador(state, e, [](TEvalVYR& evaluador, long double x) { return evaluador.Evalua(x); });
}

// The evaluator's property path: x written through NuevaX (which evaluates, raises the
// result signal and the change signals of x and the result) and the result read back.
void EvaluadorNuevaX(benchmark::State& state, const Expresion& e)
{
    ConEvaluador(state, e, [](TEvalVYR& evaluador, long double x) {
        evaluador.NuevaX(x);
        return evaluador._Result();
    });
}

// The graph component's public path for a custom expression: TGraphVYR::Evalua on its
// double engine, as a plot calls it for each sample.
void Grafica(benchmark::State& state, const Expresion& e)
{
    TGraphVYR grafica;
    grafica.NuevaExpresion(e.nombre);
    grafica.NuevaFuncion(TGraphVYR::_Custom);
    Recorre<double>(state, [&](double x) {
        grafica.PonErrorPunto(false);
        return static_cast<double>(grafica.Evalua(x));
    });
}

// The block paths of both components.
void GraficaEnBloque(benchmark::State& state, const Expresion& e)
{
    TGraphVYR grafica;
    grafica.NuevaExpresion(e.nombre);
    grafica.NuevaFuncion(TGraphVYR::_Custom);
    RecorreEnBloque<double>(state, [&](const double* x, double* y, std::size_t n) { grafica.Evalua(x, y, n); });
}

// The double engine's block path (what TGraphVYR::Evalua(x, y, n) runs) with its vector
// code held to one width; graph_block uses the widest the processor has. The engine is
// this program's own copy, the one whose width Usa sets.
void MotorEnBloqueDeAncho(benchmark::State& state, const Expresion& e, mathvyr::columnas::Vectores ancho)
{
    mathvyr::MotorExpresion<double> motor;
    if (motor.Acepta(e.nombre) != 0) {
        state.SkipWithError("refused");
        return;
    }
    const mathvyr::columnas::Vectores antes = mathvyr::columnas::EnUso();
    mathvyr::columnas::Usa(ancho);
    RecorreEnBloque<double>(state,
                            [&](const double* x, double* y, std::size_t n) { motor.EvaluaBloque(motor.Posfija(), x, y, n); });
    mathvyr::columnas::Usa(antes);
}

void EvaluadorEnBloque(benchmark::State& state, const Expresion& e)
{
    TEvalVYR evaluador;
    evaluador.NuevaExpresion(e.nombre);
    RecorreEnBloque<long double>(state,
                                 [&](const long double* x, long double* y, std::size_t n) { evaluador.Evalua(x, y, n); });
}

// The per-call public paths and muparser as a Qt program calls them (state dirty).
void GraficaSucia(benchmark::State& state, const Expresion& e)
{
    TGraphVYR grafica;
    grafica.NuevaExpresion(e.nombre);
    grafica.NuevaFuncion(TGraphVYR::_Custom);
    RecorreSucio<double>(state, [&](double x) {
        grafica.PonErrorPunto(false);
        return static_cast<double>(grafica.Evalua(x));
    });
}

void EvaluadorSucio(benchmark::State& state, const Expresion& e)
{
    TEvalVYR evaluador;
    evaluador.NuevaExpresion(e.nombre);
    RecorreSucio<long double>(state, [&](long double x) { return evaluador.Evalua(x); });
}

void MuParserSucio(benchmark::State& state, const Expresion& e)
{
    double variable = 0;
    mu::Parser p;
    p.DefineVar("x", &variable);
    p.SetExpr(e.muparser);
    p.Eval();
    RecorreSucio<double>(state, [&](double x) {
        variable = x;
        return p.Eval();
    });
}

// muparser's bulk mode: x an array, every result in one call (one thread: ./run bench
// sets OMP_NUM_THREADS=1, as the block path uses one).
void MuParserEnBloque(benchmark::State& state, const Expresion& e)
{
    std::vector<double> xs = Abscisas<double>();
    mu::Parser p;
    p.DefineVar("x", xs.data());
    p.SetExpr(e.muparser);
    RecorreEnBloque<double>(state, [&](const double*, double* y, std::size_t n) { p.Eval(y, static_cast<int>(n)); });
}

void MuParser(benchmark::State& state, const Expresion& e)
{
    double variable = 0;
    mu::Parser p;
    p.DefineVar("x", &variable);
    p.SetExpr(e.muparser);
    p.Eval();
    Recorre<double>(state, [&](double x) {
        variable = x;
        return p.Eval();
    });
}

#ifdef MATHVYR_CON_EXPRTK
// ExprTk per call, in double or long double: x written, the value read.
template <typename T>
void ExprTkPorLlamada(benchmark::State& state, const Expresion& e)
{
    bench::ExprTk<T> p(e.exprtk);
    if (!p.Valida()) {
        state.SkipWithError("refused");
        return;
    }
    const auto& xs = Abscisas<T>();
    std::size_t asignaciones = 0;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        const std::size_t antes = bench::Asignaciones();
        benchmark::DoNotOptimize(p.Suma(xs.data(), xs.size()));
        asignaciones += bench::Asignaciones() - antes;
    }
    state.counters["items"] = Puntos;
    state.counters["allocs/item"] =
        static_cast<double>(asignaciones) / (static_cast<double>(Puntos) * static_cast<double>(state.iterations()));
}
#endif

// The engines and muparser must agree with the lambdas where they mean the same thing.
bool CompruebaValores()
{
    bool bien = true;
    for (const Expresion& e : Expresiones) {
        mathvyr::MotorExpresion<double> d;
        mathvyr::MotorExpresion<long double> l;
        d.Acepta(e.nombre);
        l.Acepta(e.nombre);
        for (double x : {-7.25, 0.5, 3.0}) {
            const double a = d.EvaluaExpresion(d.Posfija(), x);
            const long double b = l.EvaluaExpresion(l.Posfija(), x);
            bool difiere = std::fabs(a - e.lambdaDoble(x)) > 1e-9 || std::fabs(b - e.lambdaExtendida(x)) > 1e-9L;
#ifdef MATHVYR_CON_EXPRTK
            bench::ExprTk<double> pd(e.exprtk);
            bench::ExprTk<long double> pl(e.exprtk);
            difiere = difiere || !pd.Valida() || !pl.Valida() || std::fabs(pd.Evalua(x) - e.lambdaDoble(x)) > 1e-9 ||
                      std::fabs(pl.Evalua(x) - e.lambdaExtendida(x)) > 1e-9L;
#endif
            if (difiere) {
                std::printf("value mismatch for %s at %g\n", e.nombre, x);
                bien = false;
            }
        }
    }
    return bien;
}

std::string ContraMuparser(const std::string& v)
{
    if (v == "graph_block" || v.rfind("engine_block", 0) == 0) return "muparser_bulk";
    if (v == "graph_evalua_dirty") return "muparser_dirty";
    return v == "engine_double" || v == "engine_double_one_check" || v == "settings_check" || v == "graph_evalua"
               ? "muparser"
               : "";
}
// The targets' peer: the double paths against ExprTk in double, the long double paths
// against ExprTk in long double.
std::string ContraExprTk(const std::string& v)
{
    if (v == "engine_double" || v == "graph_evalua" || v == "graph_block" || v.rfind("engine_block", 0) == 0 ||
        v == "muparser" ||
        v == "muparser_bulk")
        return "exprtk";
    if (v == "engine_long" || v == "evalvyr_evalua" || v == "evalvyr_block") return "exprtk_long";
    return "";
}
// A row timed as a program calls it, against the same row timed with a clean state.
std::string ContraLimpio(const std::string& v)
{
    const std::string sufijo = "_dirty";
    return v.size() > sufijo.size() && v.compare(v.size() - sufijo.size(), sufijo.size(), sufijo) == 0
               ? v.substr(0, v.size() - sufijo.size())
               : "";
}
std::string ContraLambda(const std::string& v)
{
    if (v == "engine_double" || v == "engine_double_one_check" || v == "muparser" || v == "graph_evalua")
        return "lambda_double";
    if (v == "graph_block") return "lambda_double";
    if (v == "engine_long" || v == "evalvyr_evalua" || v == "evalvyr_nuevax" || v == "evalvyr_block") return "lambda_long";
    return "";
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!CompruebaValores()) return 1;
    for (const Expresion& e : Expresiones) {
        const std::string g = e.nombre;
        benchmark::RegisterBenchmark((g + "/engine_double").c_str(), [&e](benchmark::State& s) { Motor<double>(s, e); });
        benchmark::RegisterBenchmark((g + "/engine_double_one_check").c_str(),
                                     [&e](benchmark::State& s) { MotorEnUnEntorno(s, e); });
        benchmark::RegisterBenchmark((g + "/settings_check").c_str(), SoloAjustes);
        benchmark::RegisterBenchmark((g + "/muparser").c_str(), [&e](benchmark::State& s) { MuParser(s, e); });
        benchmark::RegisterBenchmark((g + "/lambda_double").c_str(),
                                     e.mideDoble);
        benchmark::RegisterBenchmark((g + "/engine_long").c_str(), [&e](benchmark::State& s) { Motor<long double>(s, e); });
        benchmark::RegisterBenchmark((g + "/lambda_long").c_str(),
                                     e.mideExtendida);
        benchmark::RegisterBenchmark((g + "/evalvyr_evalua").c_str(), [&e](benchmark::State& s) { Evaluador(s, e); });
        benchmark::RegisterBenchmark((g + "/evalvyr_nuevax").c_str(),
                                     [&e](benchmark::State& s) { EvaluadorNuevaX(s, e); });
        benchmark::RegisterBenchmark((g + "/graph_evalua").c_str(), [&e](benchmark::State& s) { Grafica(s, e); });
        benchmark::RegisterBenchmark((g + "/graph_block").c_str(), [&e](benchmark::State& s) { GraficaEnBloque(s, e); });
        const std::pair<mathvyr::columnas::Vectores, const char*> anchos[] = {
            {mathvyr::columnas::Vectores::Sse2, "/engine_block_sse2"},
            {mathvyr::columnas::Vectores::Avx2, "/engine_block_avx2"},
            {mathvyr::columnas::Vectores::Avx512, "/engine_block_avx512"}};
        for (const auto& [ancho, fila] : anchos)
            if (static_cast<int>(ancho) <= static_cast<int>(mathvyr::columnas::Disponibles()))
                benchmark::RegisterBenchmark((g + fila).c_str(),
                                             [&e, ancho = ancho](benchmark::State& s) { MotorEnBloqueDeAncho(s, e, ancho); });
        benchmark::RegisterBenchmark((g + "/evalvyr_block").c_str(),
                                     [&e](benchmark::State& s) { EvaluadorEnBloque(s, e); });
        benchmark::RegisterBenchmark((g + "/muparser_bulk").c_str(), [&e](benchmark::State& s) { MuParserEnBloque(s, e); });
        benchmark::RegisterBenchmark((g + "/graph_evalua_dirty").c_str(), [&e](benchmark::State& s) { GraficaSucia(s, e); });
        benchmark::RegisterBenchmark((g + "/evalvyr_evalua_dirty").c_str(),
                                     [&e](benchmark::State& s) { EvaluadorSucio(s, e); });
        benchmark::RegisterBenchmark((g + "/muparser_dirty").c_str(), [&e](benchmark::State& s) { MuParserSucio(s, e); });
#ifdef MATHVYR_CON_EXPRTK
        benchmark::RegisterBenchmark((g + "/exprtk").c_str(), [&e](benchmark::State& s) { ExprTkPorLlamada<double>(s, e); });
        benchmark::RegisterBenchmark((g + "/exprtk_long").c_str(),
                                     [&e](benchmark::State& s) { ExprTkPorLlamada<long double>(s, e); });
#endif
    }
    benchmark::Initialize(&argc, argv);
    bench::InformeRazones informe(
        {{"vs muparser", ContraMuparser}, {"vs ExprTk", ContraExprTk}, {"vs own lambda", ContraLambda},
         {"dirty vs clean", ContraLimpio}});
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
}
