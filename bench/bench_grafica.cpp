// Plotting speed inside a widget application: a full plot at the finest increment and
// scale 5 on a 729 x 393 control (1,458,000 samples) on one core and on every core,
// against the bare cost of the same samples computed as the plot computes them, for a
// built-in function and a custom expression, and against the public point evaluation. Every
// timing starts with clean AVX state (platform/EstadoVectorial.h). Also counts what a
// plot allocates, and what drawing at a device pixel ratio of 2 costs against ratio 1
// for the same logical size (the demo's settings: Scale 20, O_01, lines), and a colour
// write against a function write on the large plot. Whole plots forget the last
// picture first: a plot made from the same inputs would only recolour it.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "ContadorMemoria.h"
#include "EntornoFlotante.h"
#include "EscalaDispositivo.h"
#include "EstadoVectorial.h"
#include "Graficas.h"
#include "GraficasDatos.h"
#include "GraficasPunto.h"
#include "InformeRazones.h"
#include "MotorExpresion.h"

namespace {

constexpr int Ancho = 729, Alto = 393;

constexpr int Escala = 5;

void Prepara(TGraphVYR& g, bool propia)
{
    g.resize(Ancho, Alto);
    g.PonEscala(Escala);
    g.PonPrecision(TGraphVYR::O_0001);
    if (propia) {
        g.NuevaExpresion("sin(x)*x");
        g.NuevaFuncion(TGraphVYR::_Custom);
    } else {
        g.NuevaFuncion(TGraphVYR::_Sin);
    }
}

void Trazado(benchmark::State& state, bool propia, int hilos)
{
    TGraphVYR g;
    PonHilosDeTrazado(g, hilos);
    Prepara(g, propia);
    platform::LimpiaEstadoVectorial();
    std::size_t asignaciones = 0, bytes = 0;
    for (auto _ : state) {
        const std::size_t a = bench::Asignaciones(), b = bench::BytesAsignados();
        platform::OlvidaImagen(g);
        g.MuestraGrafica();
        asignaciones += bench::Asignaciones() - a;
        bytes += bench::BytesAsignados() - b;
    }
    const double muestras = Ancho / (0.0001 * Escala);
    state.counters["items"] = muestras;
    state.counters["allocs/item"] = static_cast<double>(asignaciones) / (muestras * state.iterations());
    state.counters["allocs/plot"] = static_cast<double>(asignaciones) / state.iterations();
    state.counters["bytes/plot"] = static_cast<double>(bytes) / state.iterations();
}

// The same abscissas as a plot takes (the offset accumulated by repeated addition),
// each evaluated through TGraphVYR::Evalua, the public point evaluation, and nothing
// else: _Sin on its long double path, not the double-speed sampling a plot uses.
void Evaluaciones(benchmark::State& state, bool propia)
{
    TGraphVYR g;
    Prepara(g, propia);
    const double s = g.Scale(), p = g.Incremento() * s;
    const int cx = Ancho / 2;
    std::size_t asignaciones = 0;
    long muestras = 0;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        const std::size_t a = bench::Asignaciones();
        double suma = 0;
        muestras = 0;
        for (double u = -cx; cx + u < Ancho; u = u + p, ++muestras) {
            g.PonErrorPunto(false);
            suma += static_cast<double>(g.Evalua(static_cast<long double>(u) / s));
        }
        benchmark::DoNotOptimize(suma);
        asignaciones += bench::Asignaciones() - a;
    }
    state.counters["items"] = static_cast<double>(muestras);
    state.counters["allocs/item"] = static_cast<double>(asignaciones) / (static_cast<double>(muestras) * state.iterations());
}

// The same samples of sin x through the function a plot's threads use (sampling by
// offset: the value rounded to double, at double speed where FuncionesRapidas.h settles
// it); counts the share of samples that take the long double path.
void Muestras(benchmark::State& state)
{
    TGraphVYR g;
    Prepara(g, false);
    const double s = g.Scale(), p = g.Incremento() * s;
    const int cx = Ancho / 2;
    const int escala = g.Scale();
    const FuncionDePosicion muestreo = MuestreoPorPosicion(FuncionesPuras[TGraphVYR::_Sin]);
    long muestras = 0, extendidas = 0;
    for (double u = -cx; cx + u < Ancho; u = u + p, ++muestras) {
        double r;
        extendidas += !mathvyr::aritmetica::rapidas::Valor<'B'>(static_cast<long double>(u) / s, true, r);
    }
    std::size_t asignaciones = 0;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        const std::size_t a = bench::Asignaciones();
        double suma = 0;
        for (double u = -cx; cx + u < Ancho; u = u + p) suma += muestreo(u, escala, true);
        benchmark::DoNotOptimize(suma);
        asignaciones += bench::Asignaciones() - a;
    }
    state.counters["items"] = static_cast<double>(muestras);
    state.counters["allocs/item"] = static_cast<double>(asignaciones) / (static_cast<double>(muestras) * state.iterations());
    state.counters["long double share"] = static_cast<double>(extendidas) / static_cast<double>(muestras);
}

// The same samples of the custom expression as a one-core plot takes them: the graph's
// double engine at the double abscissa, under one check of the floating-point settings
// for the whole pass, a sample failing where the engine faults or its value is not
// finite.
void MuestrasPropias(benchmark::State& state)
{
    mathvyr::MotorExpresion<double> motor;
    if (motor.Acepta("sin(x)*x") != 0) {
        state.SkipWithError("refused");
        return;
    }
    const double p = 0.0001 * Escala;
    const int cx = Ancho / 2;
    long muestras = 0;
    std::size_t asignaciones = 0;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        const std::size_t a = bench::Asignaciones();
        const mathvyr::EntornoFlotante entorno;
        double suma = 0;
        muestras = 0;
        for (double u = -cx; cx + u < Ancho; u = u + p, ++muestras) {
            motor.PonError(false);
            const double v = motor.EvaluaEnEntorno(motor.Posfija(), AbscisaDoble(u, Escala));
            const bool fallo = motor.Error() || !std::isfinite(v);
            motor.PonError(fallo);
            suma += fallo ? 0 : v;
        }
        benchmark::DoNotOptimize(suma);
        asignaciones += bench::Asignaciones() - a;
    }
    state.counters["items"] = static_cast<double>(muestras);
    state.counters["allocs/item"] = static_cast<double>(asignaciones) / (static_cast<double>(muestras) * state.iterations());
}

// The peer: muparser evaluating sin(x)*x at the same samples, nothing else.
void MuParser(benchmark::State& state)
{
    double x = 0;
    mu::Parser p;
    p.DefineVar("x", &x);
    p.SetExpr("sin(x)*x");
    const double s = Escala, paso = 0.0001 * s;
    const int cx = Ancho / 2;
    long muestras = 0;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        double suma = 0;
        muestras = 0;
        for (double u = -cx; cx + u < Ancho; u = u + paso, ++muestras) {
            x = u / s;
            suma += p.Eval();
        }
        benchmark::DoNotOptimize(suma);
    }
    state.counters["items"] = static_cast<double>(muestras);
}

// A whole plot of sin x at the demo's settings, drawn at device pixel ratio `razon`.
void TrazadoARazon(benchmark::State& state, double razon)
{
    TGraphVYR g;
    platform::PonRazonDePixel(g, razon);
    g.resize(Ancho, Alto);
    g.PonEscala(20);
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        platform::OlvidaImagen(g);
        g.MuestraGrafica();
    }
    state.counters["items"] = 1;  // one plot
}

// A write that changes the function (here the custom expression, between two texts of
// the same curve) against one that changes a colour, which recolours the last picture.
void Escritura(benchmark::State& state, bool color)
{
    TGraphVYR g;
    PonHilosDeTrazado(g, 1);
    Prepara(g, true);
    platform::LimpiaEstadoVectorial();
    bool otra = false;
    for (auto _ : state) {
        otra = !otra;
        if (color)
            g.PonPoints(otra ? 0x00FFFF : 0xFFFFFF);
        else
            g.NuevaExpresion(otra ? "x*sin(x)" : "sin(x)*x");
    }
    state.counters["items"] = 1;  // one write
}

// A plot against its own samples (what drawing adds), and the public Evalua against them.
std::string ContraMuestras(const std::string& v)
{
    return v == "plot_1core" || v == "plot_all_cores" || v == "bare_evalua" ? "bare_sample" : "";
}
std::string ContraRazonUno(const std::string& v) { return v == "ratio_2" || v == "ratio_1.5" ? "ratio_1" : ""; }
std::string ContraUnNucleo(const std::string& v) { return v == "plot_all_cores" ? "plot_1core" : ""; }
std::string ContraMuParser(const std::string& v)
{
    return v == "plot_1core" || v == "plot_all_cores" || v == "bare_evalua" ? "muparser" : "";
}
std::string ContraFuncion(const std::string& v) { return v == "colour_write" ? "function_write" : ""; }

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (bool propia : {false, true}) {
        const std::string grupo = propia ? "custom sin(x)*x" : "_Sin";
        benchmark::RegisterBenchmark((grupo + "/plot_1core").c_str(),
                                     [propia](benchmark::State& s) { Trazado(s, propia, 1); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((grupo + "/plot_all_cores").c_str(),
                                     [propia](benchmark::State& s) { Trazado(s, propia, 0); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((grupo + "/bare_evalua").c_str(),
                                     [propia](benchmark::State& s) { Evaluaciones(s, propia); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("custom sin(x)*x/muparser", MuParser)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("_Sin/bare_sample", Muestras)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("custom sin(x)*x/bare_sample", MuestrasPropias)->Unit(benchmark::kMillisecond);
    for (const auto& [nombre, razon] : {std::pair{"ratio_1", 1.0}, {"ratio_1.5", 1.5}, {"ratio_2", 2.0}})
        benchmark::RegisterBenchmark((std::string("_Sin demo plot/") + nombre).c_str(),
                                     [razon = razon](benchmark::State& s) { TrazadoARazon(s, razon); })
            ->Unit(benchmark::kMillisecond);
    for (bool color : {false, true})
        benchmark::RegisterBenchmark(color ? "custom sin(x)*x/colour_write" : "custom sin(x)*x/function_write",
                                     [color](benchmark::State& s) { Escritura(s, color); })
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    std::printf("What each row times (729 x 393 at Scale 5 and O_0001: 1,458,000 samples):\n"
                "  plot_1core, plot_all_cores  a whole plot (sampling, drawing, progress) on one core, on every core\n"
                "  bare_sample                 the plot's samples alone, computed as the plot computes them: _Sin by\n"
                "                              offset at double speed, the custom expression by the double engine at\n"
                "                              the double abscissa under one settings check\n"
                "  bare_evalua                 TGraphVYR::Evalua at each sample's long double abscissa (the public\n"
                "                              path: _Sin in 80 bits, the settings checked at every call)\n"
                "  muparser                    muparser evaluating sin(x)*x at the same abscissas\n"
                "  ratio_*                     a whole plot at the demo's settings at that device pixel ratio\n"
                "  colour_write, function_write  one property write with its plot\n\n");
    bench::InformeRazones informe({{"vs bare sample", ContraMuestras}, {"vs one core", ContraUnNucleo},
                                   {"vs ratio 1", ContraRazonUno}, {"vs function write", ContraFuncion},
                                   {"vs muparser", ContraMuParser}});
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
}
