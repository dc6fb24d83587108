// How responsive a widget program stays while a 1200 x 800 graph plots at Scale 1 and
// O_0001 (12 million samples a plot), with `asynchronous` on, against the same graph
// plotting in its writes:
// - the time a write blocks the GUI thread, and the longest gap between the ticks of a
//   1 ms timer while the plot runs (how long the event loop stood still);
// - the longest wait for a progress report (from the write to the first, between two,
//   from the last to the picture);
// - a burst of 50 writes in one second (one every 20 ms): how many pictures were
//   finished, and whether the last one is the last write's.
// Not a Google Benchmark: it prints its own table (and ignores the options `./run bench`
// passes every benchmark).

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ControlGrafico.h"
#include "EstadoVectorial.h"
#include "Graficas.h"
#include "Raster.h"

namespace {

constexpr int Ancho = 1200, Alto = 800;

// The processor's name as the kernel gives it (figures depend on it).
std::string NombreDelProcesador()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (!f.open(QIODevice::ReadOnly)) return "unknown";
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("model name")) return linea.mid(linea.indexOf(':') + 1).trimmed().toStdString();
    return "unknown";
}

void Prepara(TGraphVYR& g, const char* expresion)
{
    g.resize(Ancho, Alto);
    platform::PonRazonDePixel(g, 1);
    g.PonEscala(1);
    g.PonPrecision(TGraphVYR::O_0001);
    if (*expresion) {
        g.NuevaExpresion(expresion);
        g.NuevaFuncion(TGraphVYR::_Custom);
    }
}

// The frame the graph shows, every pixel.
std::vector<platform::TColor> Marco(const TGraphVYR& g)
{
    std::vector<platform::TColor> r;
    r.reserve(static_cast<std::size_t>(Ancho) * Alto);
    for (int y = 0; y < Alto; ++y)
        for (int x = 0; x < Ancho; ++x) r.push_back(g.Canvas().Pixel(x, y));
    return r;
}

struct Medida {
    double escritura = 0;    // ms the write took
    double hueco = 0;        // ms, the longest gap between timer ticks until the picture
    double progreso = 0;     // ms, the longest wait for a progress report
    double total = 0;        // ms from the write to the picture
};

// One write of a new expression, and the event loop run until its picture is shown.
Medida UnaEscritura(TGraphVYR& g, const char* expresion)
{
    Medida m;
    QElapsedTimer reloj;
    std::vector<qint64> ticks, avisos;
    QTimer tic;
    tic.setTimerType(Qt::PreciseTimer);
    tic.setInterval(1);
    QObject::connect(&tic, &QTimer::timeout, [&] { ticks.push_back(reloj.nsecsElapsed()); });
    const QMetaObject::Connection c =
        QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&](double) { avisos.push_back(reloj.nsecsElapsed()); });
    tic.start();
    reloj.start();
    g.NuevaExpresion(expresion);
    const qint64 escrito = reloj.nsecsElapsed();
    ticks.push_back(escrito);
    avisos.push_back(0);
    while (g.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 fin = reloj.nsecsElapsed();
    ticks.push_back(fin);
    avisos.push_back(fin);
    tic.stop();
    QObject::disconnect(c);
    m.escritura = escrito / 1e6;
    for (std::size_t i = 1; i < ticks.size(); ++i) m.hueco = std::max(m.hueco, (ticks[i] - ticks[i - 1]) / 1e6);
    for (std::size_t i = 1; i < avisos.size(); ++i) m.progreso = std::max(m.progreso, (avisos[i] - avisos[i - 1]) / 1e6);
    m.total = fin / 1e6;
    return m;
}

// The longest gap between the ticks of a 1 ms timer over `ms` milliseconds with nothing
// else to do: the machine's own jitter, the floor of the figures above.
double HuecoEnReposo(int ms)
{
    QElapsedTimer reloj;
    qint64 ultimo = 0;
    double hueco = 0;
    QTimer tic;
    tic.setTimerType(Qt::PreciseTimer);
    tic.setInterval(1);
    QObject::connect(&tic, &QTimer::timeout, [&] {
        const qint64 t = reloj.nsecsElapsed();
        hueco = std::max(hueco, (t - ultimo) / 1e6);
        ultimo = t;
    });
    reloj.start();
    tic.start();
    while (reloj.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return hueco;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::LimpiaEstadoVectorial();
    std::printf("%s\n", ("CPU: " + NombreDelProcesador()).c_str());
    std::printf("A %d x %d graph at Scale 1, O_0001, custom expression, %d threads available\n", Ancho, Alto,
                QThread::idealThreadCount());

    // The peer: the same write plotting in the write.
    double sincrona = 1e300;
    {
        TGraphVYR g;
        Prepara(g, "sin(x)*x");
        g.show();
        QCoreApplication::processEvents();
        std::vector<double> avisos;
        QElapsedTimer reloj;
        for (int i = 0; i < 3; ++i) {
            reloj.start();
            g.NuevaExpresion(i % 2 ? "sin(x)*x" : "cos(x)*x");
            sincrona = std::min(sincrona, reloj.nsecsElapsed() / 1e6);
        }
    }

    TGraphVYR g;
    Prepara(g, "sin(x)*x");
    g.setAsynchronous(true);
    g.show();
    while (g.busy() || !g.isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    Medida peor;
    double mejorTotal = 1e300;
    for (int i = 0; i < 5; ++i) {
        const Medida m = UnaEscritura(g, i % 2 ? "sin(x)*x" : "cos(x)*x");
        peor.escritura = std::max(peor.escritura, m.escritura);
        peor.hueco = std::max(peor.hueco, m.hueco);
        peor.progreso = std::max(peor.progreso, m.progreso);
        mejorTotal = std::min(mejorTotal, m.total);
    }
    std::printf("\n%-58s %10s\n", "one write, worst of 5", "ms");
    std::printf("%-58s %10.3f\n", "the write (GUI thread blocked), asynchronous", peor.escritura);
    std::printf("%-58s %10.3f\n", "longest gap between 1 ms timer ticks during the plot", peor.hueco);
    std::printf("%-58s %10.3f\n", "the same with no plot running (the machine's own)", HuecoEnReposo(1000));
    std::printf("%-58s %10.3f\n", "longest wait for a progress report", peor.progreso);
    std::printf("%-58s %10.3f\n", "write to picture (best of 5)", mejorTotal);
    std::printf("%-58s %10.3f\n", "the same write plotting in the write (best of 3)", sincrona);
    std::printf("%-58s %10.4f\n", "ratio: asynchronous write / synchronous write", peor.escritura / sincrona);

    // A burst: 50 writes in one second, then the event loop until the last picture.
    int terminados = 0;
    QObject::connect(&g, &TGraphVYR::busyChanged, [&](bool ocupada) { terminados += !ocupada; });
    int escritas = 0;
    double peorEscritura = 0;
    QTimer rafaga;
    rafaga.setTimerType(Qt::PreciseTimer);
    rafaga.setInterval(20);
    std::string ultima;
    QObject::connect(&rafaga, &QTimer::timeout, [&] {
        ultima = "sin(x)*x+" + std::to_string(escritas % 7) + "/3";
        QElapsedTimer r;
        r.start();
        g.NuevaExpresion(ultima.c_str());
        peorEscritura = std::max(peorEscritura, r.nsecsElapsed() / 1e6);
        if (++escritas == 50) rafaga.stop();
    });
    QElapsedTimer reloj;
    reloj.start();
    rafaga.start();
    while (escritas < 50 || g.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double total = reloj.nsecsElapsed() / 1e6;
    TGraphVYR referencia;
    Prepara(referencia, ultima.c_str());
    referencia.MuestraGrafica();
    const bool igual = Marco(g) == Marco(referencia);
    std::printf("\n%-58s %10s\n", "a burst of 50 writes, one every 20 ms", "");
    std::printf("%-58s %10d\n", "pictures finished", terminados);
    std::printf("%-58s %10.3f\n", "longest write (ms)", peorEscritura);
    std::printf("%-58s %10.1f\n", "from the first write to the last picture (ms)", total);
    std::printf("%-58s %10s\n", "the last picture is the last write's", igual ? "yes" : "NO");
    return igual ? 0 : 1;
}
