// Exploring the free view inside a widget application: one zoom step (a wheel notch at
// the pointer) and one pan step (a drag of 7 pixels) on an 800 x 600 graph at device
// pixel ratios 1 and 2, for the six expressions of the expression benchmark, each step
// a whole picture (sampling, drawing, labels) as the user sees it after the event. A
// frame of a 120 Hz display is 8.3 ms. Also the sampling alone, to show what the
// painter costs beside it. Counters: the evaluations a frame takes.

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ControlGrafico.h"
#include "EstadoVectorial.h"
#include "Graficas.h"
#include "InformeRazones.h"
#include "NucleoGrafica.h"
#include "VistaLibre.h"

namespace {

const char* const Expresiones[] = {"2*x+1", "sin(x)*x", "(x+1)*(x-1)/(x*x+1)", "sqrt(abs(x))+exp(-x*x)-log(x*x+1)",
                                   "-x^2+3*x-2", "sin(x)^2+cos(x)^2"};
constexpr int Ancho = 800, Alto = 600;
const QRectF Inicio(-10, -7.5, 20, 15);

void Prepara(TGraphVYR& g, const char* expresion, double razon)
{
    g.resize(Ancho, Alto);
    platform::PonRazonDePixel(g, razon);
    g.NuevaExpresion(expresion);
    g.NuevaFuncion(TGraphVYR::_Custom);
    g.setInteractive(true);
    g.setViewRect(Inicio);
}

// Alternating steps that come back to the start, so every iteration draws the same kind
// of view: in and out with the wheel, or right and left with a drag.
void Paso(benchmark::State& state, const char* expresion, double razon, bool zoom)
{
    TGraphVYR g;
    Prepara(g, expresion, razon);
    const QPointF centro(Ancho * 0.37, Alto * 0.61);
    long muestras = 0, pasos = 0;
    int sentido = 1;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        if (zoom) {
            QWheelEvent w(centro, centro, QPoint(), QPoint(0, 120 * sentido), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&g, &w);
        } else {
            QMouseEvent p(QEvent::MouseButtonPress, centro, centro, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            const QPointF a = centro + QPointF(7 * sentido, 0);
            QMouseEvent m(QEvent::MouseMove, a, a, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent r(QEvent::MouseButtonRelease, a, a, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&g, &p);
            QCoreApplication::sendEvent(&g, &m);
            QCoreApplication::sendEvent(&g, &r);
        }
        sentido = -sentido;
        muestras += platform::MuestrasDeVista(g);
        ++pasos;
    }
    state.counters["samples/frame"] = static_cast<double>(muestras) / static_cast<double>(pasos);
}

// The sampling of the same view alone: the curve's polylines, no picture.
void Muestreo(benchmark::State& state, const char* expresion, double razon)
{
    mathvyr::NucleoGrafica n;
    n.AceptaExpresion(expresion);
    n.PonFuncion(mathvyr::NucleoGrafica::FuncionCustom);
    const mathvyr::Encuadre e{Inicio, Ancho, Alto};
    long muestras = 0;
    platform::LimpiaEstadoVectorial();
    for (auto _ : state) {
        auto trazos = mathvyr::TrazosDeVista(e, razon, [&n](double x, double& y) { return n.ValorEn(x, y); }, 3, false,
                                             &muestras);
        benchmark::DoNotOptimize(trazos);
    }
    state.counters["samples/frame"] = static_cast<double>(muestras);
}

std::string ContraZoom(const std::string& v) { return v == "sampling" ? "zoom_step" : ""; }

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const char* e : Expresiones)
        for (double razon : {1.0, 2.0}) {
            const std::string grupo = std::string(e) + (razon == 1 ? " ratio 1" : " ratio 2");
            benchmark::RegisterBenchmark((grupo + "/zoom_step").c_str(),
                                         [e, razon](benchmark::State& s) { Paso(s, e, razon, true); })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((grupo + "/pan_step").c_str(),
                                         [e, razon](benchmark::State& s) { Paso(s, e, razon, false); })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((grupo + "/sampling").c_str(),
                                         [e, razon](benchmark::State& s) { Muestreo(s, e, razon); })
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    std::printf("What each row times (an 800 x 600 free view of x in [-10, 10], y in [-7.5, 7.5]):\n"
                "  zoom_step   a wheel notch at the pointer and the whole picture it draws\n"
                "  pan_step    a 7-pixel drag (press, move, release) and the whole picture it draws\n"
                "  sampling    the curve's sampling alone for the same view\n"
                "Target: a step within 8 ms at ratio 1 and 16 ms at ratio 2.\n\n");
    bench::InformeRazones informe({{"vs zoom step", ContraZoom}});
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
}
