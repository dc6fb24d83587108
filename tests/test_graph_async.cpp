// The graph's plots in the background (asynchronous): the frames and progress they end
// with against a graph that plots in its writes, a newer write cancelling a plot still
// running, a hidden graph left alone until shown, and a graph destroyed mid-plot.

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "ControlGrafico.h"
#include "Graficas.h"
#include "Raster.h"

namespace {

// Every device pixel of the graph's frame at ratio `razon`.
std::vector<platform::TColor> MarcoDeDispositivo(const TGraphVYR& g, double razon)
{
    const int Wd = static_cast<int>(std::ceil(g.Width() * razon)), Hd = static_cast<int>(std::ceil(g.Height() * razon));
    std::vector<platform::TColor> r;
    for (int y = 0; y < Hd; ++y)
        for (int x = 0; x < Wd; ++x) r.push_back(g.Canvas().Pixel(x, y));
    return r;
}

// Runs the event loop until the graph's background plot is over (at most 60 s).
bool EsperaAlDibujo(const TGraphVYR& g)
{
    return QTest::qWaitFor([&] { return !g.busy(); }, 60000);
}

struct Caso {
    const char* nombre;
    double razon;
    std::function<void(TGraphVYR&)> prepara;
};

const Caso Casos[] = {
    {"sin, scale 12", 1, [](TGraphVYR& g) { g.PonEscala(12); }},
    {"tan in degrees, points, O_001", 1,
     [](TGraphVYR& g) {
         g.NuevaFuncion(TGraphVYR::_Tan);
         g.CambiaRadianes(false);
         g.PonEscala(3);
         g.PonGraficarCon(TGraphVYR::_Points);
         g.PonPrecision(TGraphVYR::O_001);
     }},
    {"custom 1/x with labels at ratio 2", 2,
     [](TGraphVYR& g) {
         g.NuevaExpresion("1/x");
         g.NuevaFuncion(TGraphVYR::_Custom);
         g.PonEscala(23);
         g.setShowLabels(true);
     }},
    {"custom sqrt(x)*x at scale 1, O_0001 (the multi-core plot)", 1,
     [](TGraphVYR& g) {
         g.NuevaExpresion("sqrt(x)*x");
         g.NuevaFuncion(TGraphVYR::_Custom);
         g.PonEscala(1);
         g.PonPrecision(TGraphVYR::O_0001);
     }},
    {"free view of exp at ratio 1.5", 1.5,
     [](TGraphVYR& g) {
         g.NuevaFuncion(TGraphVYR::_Exp);
         g.setCurveWidth(2.5);
         g.setViewRect(QRectF(-2, -1, 5, 9));
     }},
};

} // namespace

// A plot in the background ends with the frame, the progress reports and the
// point-failure flag of the same plot made in the writes.
TEST(GraficaAsincrona, TerminaConElMarcoDeLaGraficaSincrona)
{
    for (const Caso& c : Casos) {
        TGraphVYR sincrona;
        platform::PonRazonDePixel(sincrona, c.razon);
        sincrona.resize(301, 187);
        c.prepara(sincrona);
        std::vector<double> esperado;
        QObject::connect(&sincrona, &TGraphVYR::OnNotifyProgress, [&](double p) { esperado.push_back(p); });
        sincrona.paint();  // a repaint reports the progress of one plot

        TGraphVYR g;
        platform::PonRazonDePixel(g, c.razon);
        g.resize(301, 187);
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
        ASSERT_TRUE(EsperaAlDibujo(g));
        QSignalSpy ocupada(&g, &TGraphVYR::busyChanged);
        std::vector<double> avisos;
        QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&](double p) { avisos.push_back(p); });
        g.setAsynchronous(true);
        c.prepara(g);
        EXPECT_TRUE(g.busy()) << c.nombre;
        EXPECT_TRUE(avisos.empty()) << c.nombre;  // the writes returned before any plot
        ASSERT_TRUE(EsperaAlDibujo(g)) << c.nombre;
        // Told once that it started and once that it ended, whatever the writes.
        ASSERT_EQ(ocupada.count(), 2) << c.nombre;
        EXPECT_TRUE(ocupada.at(0).at(0).toBool());
        EXPECT_FALSE(ocupada.at(1).at(0).toBool());
        EXPECT_TRUE(MarcoDeDispositivo(g, c.razon) == MarcoDeDispositivo(sincrona, c.razon)) << c.nombre;
        EXPECT_EQ(g.ErrorPunto(), sincrona.ErrorPunto()) << c.nombre;
        EXPECT_EQ(avisos, esperado) << c.nombre;

        // A repaint with nothing changed shows the same frame without a plot in the
        // background.
        g.paint();
        EXPECT_FALSE(g.busy()) << c.nombre;
        EXPECT_TRUE(MarcoDeDispositivo(g, c.razon) == MarcoDeDispositivo(sincrona, c.razon)) << c.nombre;
    }
}

// Only a change of colours recolours the centred picture in the write, as a plot in
// the write does; the free view's new colours come from the background.
TEST(GraficaAsincrona, UnCambioDeColorDelDibujoCentradoEsInmediato)
{
    TGraphVYR g;
    g.resize(120, 90);
    g.setAsynchronous(true);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    ASSERT_TRUE(EsperaAlDibujo(g));
    ASSERT_EQ(g.Canvas().Pixel(1, 1), 0x000000u);
    g.PonBackground(0x203040);
    EXPECT_FALSE(g.busy());
    EXPECT_EQ(g.Canvas().Pixel(1, 1), 0x203040u);
    g.setViewRect(QRectF(-3, -2, 6, 4));
    ASSERT_TRUE(EsperaAlDibujo(g));
    g.PonBackground(0x102030);
    EXPECT_TRUE(g.busy());
    EXPECT_EQ(g.Canvas().Pixel(1, 1), 0x203040u);  // the last picture until the new one
    ASSERT_TRUE(EsperaAlDibujo(g));
    EXPECT_EQ(g.Canvas().Pixel(1, 1), 0x102030u);
}

// A write during a plot cancels it: the plot that ends is the last write's, with its
// whole progress from 0, and the frame is that write's.
TEST(GraficaAsincrona, UnaEscrituraCancelaElDibujoEnCurso)
{
    TGraphVYR sincrona;
    sincrona.resize(600, 300);
    sincrona.PonEscala(1);
    sincrona.PonPrecision(TGraphVYR::O_0001);
    sincrona.NuevaExpresion("x*x/50-3");
    sincrona.NuevaFuncion(TGraphVYR::_Custom);

    TGraphVYR g;
    g.resize(600, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.setAsynchronous(true);
    ASSERT_TRUE(EsperaAlDibujo(g));
    std::vector<double> avisos;
    QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&](double p) { avisos.push_back(p); });
    g.PonEscala(1);
    g.PonPrecision(TGraphVYR::O_0001);
    g.NuevaExpresion("sin(x)*x");
    g.NuevaFuncion(TGraphVYR::_Custom);
    // Some of that plot's progress arrives; then a new expression.
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.size() >= 3; }, 60000));
    ASSERT_TRUE(g.busy());
    ASSERT_LT(avisos.back(), 100);
    // Reports of that plot wait in the queue while the new write is made: they are
    // not delivered after it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    avisos.clear();
    g.NuevaExpresion("x*x/50-3");
    ASSERT_TRUE(EsperaAlDibujo(g));
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.front(), 0);
    EXPECT_EQ(avisos.back(), 100);
    EXPECT_EQ(avisos.size(), 101u);
    std::vector<platform::TColor> a = MarcoDeDispositivo(g, 1), b = MarcoDeDispositivo(sincrona, 1);
    EXPECT_TRUE(a == b);
}

// A hidden graph is not plotted; shown, it is.
TEST(GraficaAsincrona, UnaGraficaOcultaNoSeDibujaHastaQueSeMuestra)
{
    TGraphVYR g;
    g.resize(200, 100);
    g.setAsynchronous(true);
    QSignalSpy ocupada(&g, &TGraphVYR::busyChanged);
    g.NuevaFuncion(TGraphVYR::_Cos);
    g.PonEscala(20);
    g.paint();
    EXPECT_FALSE(g.busy());
    EXPECT_EQ(ocupada.count(), 0);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    ASSERT_TRUE(EsperaAlDibujo(g));
    EXPECT_EQ(ocupada.count(), 2);
    TGraphVYR sincrona;
    sincrona.resize(200, 100);
    sincrona.NuevaFuncion(TGraphVYR::_Cos);
    sincrona.PonEscala(20);
    EXPECT_TRUE(MarcoDeDispositivo(g, 1) == MarcoDeDispositivo(sincrona, 1));
}

// Turning asynchronous off during a plot finishes it in that write; destroying a graph
// during a plot waits for nothing it should not (ASan and TSan look at both).
TEST(GraficaAsincrona, ApagarODestruirDuranteUnDibujo)
{
    {
        TGraphVYR g;
        g.resize(400, 200);
        g.show();
        g.setAsynchronous(true);
        g.PonEscala(1);
        g.PonPrecision(TGraphVYR::O_0001);
        ASSERT_TRUE(g.busy());
        g.setAsynchronous(false);
        EXPECT_FALSE(g.busy());
        TGraphVYR sincrona;
        sincrona.resize(400, 200);
        sincrona.PonEscala(1);
        sincrona.PonPrecision(TGraphVYR::O_0001);
        EXPECT_TRUE(MarcoDeDispositivo(g, 1) == MarcoDeDispositivo(sincrona, 1));
    }
    for (int i = 0; i < 5; ++i) {
        auto g = std::make_unique<TGraphVYR>();
        g->resize(800, 400);
        g->show();
        g->setAsynchronous(true);
        g->NuevaExpresion("sin(x)*x");
        g->NuevaFuncion(TGraphVYR::_Custom);
        g->PonEscala(1);
        g->PonPrecision(TGraphVYR::O_0001);
        QTest::qWait(i * 5);
        g.reset();
    }
    QTest::qWait(20);  // nothing queued for the graphs gone runs
}
