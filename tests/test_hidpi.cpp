// The graph on a high-DPI screen: this suite runs at a device pixel ratio of 2
// (QT_SCALE_FACTOR=2, offscreen) and checks the frames Qt shows against the device-pixel
// rules, and the canvas at fractional ratios.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "Color.h"
#include "CursorDePrueba.h"
#include "Graficas.h"
#include "Raster.h"

namespace {

using Pixel = std::pair<int, int>;  // (column, row) in device pixels

// A graph of W x H logical pixels, shown in a window.
struct GraficaMostrada {
    GraficaMostrada(int W, int H)
    {
        g = new TGraphVYR(&ventana);
        g->resize(W, H);
        ventana.resize(W, H);
        ventana.show();
        QApplication::processEvents();
    }
    // What Qt shows: the widget grabbed at the screen's resolution.
    QImage Mostrado() const { return g->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    CursorDePrueba cursor;
    QWidget ventana;
    TGraphVYR* g;
};

QRgb Rgb(platform::TColor c) { return platform::AQColor(c).rgb(); }

// The device pixels of `imagen` that hold colour c.
std::set<Pixel> PixelesCon(const QImage& imagen, platform::TColor c)
{
    std::set<Pixel> p;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) == Rgb(c)) p.insert({x, y});
    return p;
}

// The logical pixel that holds device pixel i at ratio r: logical c covers device
// pixels floor(c r) to floor((c + 1) r) - 1.
int Logico(int i, double r)
{
    int c = static_cast<int>(i / r);
    while (c > 0 && std::floor(c * r) > i) --c;
    while (std::floor((c + 1) * r) <= i) ++c;
    return c;
}

TEST(AltaDensidad, LaPantallaTieneRazonDos)
{
    GraficaMostrada m(200, 100);
    EXPECT_EQ(m.g->RazonDePixel(), 2.0);
    EXPECT_EQ(m.g->Canvas().Pixel(399, 199), m.g->Background());  // 400 x 200 device pixels
    EXPECT_EQ(m.g->Canvas().Pixel(400, 0), 0xFFFFFFFFu);
    EXPECT_EQ(m.Mostrado().size(), QSize(400, 200));
}

// Without a curve the picture is made of whole logical pixels: at ratio 2 it is the 1x
// frame with every pixel a 2 x 2 block, grid and axes at the same logical places and
// of the same logical width.
TEST(AltaDensidad, RejillaYEjesSonLosDe1xADobleResolucion)
{
    GraficaMostrada m(201, 101);
    m.g->NuevaFuncion(TGraphVYR::_Custom);  // no Custom text: no curve
    m.g->PonEscala(20);
    const QImage mostrado = m.Mostrado();

    TGraphVYR uno;
    platform::PonRazonDePixel(uno, 1);
    uno.resize(201, 101);
    uno.NuevaFuncion(TGraphVYR::_Custom);
    uno.PonEscala(20);
    ASSERT_NE(uno.Canvas().Pixel(200, 100), 0xFFFFFFFFu);  // 201 x 101 logical pixels
    int distintos = 0;
    for (int y = 0; y < mostrado.height(); ++y)
        for (int x = 0; x < mostrado.width(); ++x)
            distintos += mostrado.pixel(x, y) != Rgb(uno.Canvas().Pixel(x / 2, y / 2));
    EXPECT_EQ(distintos, 0);
}

// Point mode, y = -x: every visible sample is the 2 x 2 square whose top left device
// pixel holds it, (floor(2X), floor(2Y)); the samples advance one device pixel at a
// time, so the curve is a diagonal of one-device-pixel steps, not of two-pixel blocks.
TEST(AltaDensidad, LosPuntosCaenEnElPixelDelDispositivoQueLosContiene)
{
    GraficaMostrada m(200, 100);
    m.g->NuevaFuncion(TGraphVYR::_Neg);
    m.g->PonGraficarCon(TGraphVYR::_Points);
    const QImage mostrado = m.Mostrado();

    // The rule: the curve Y = X - 50 (logical; cx = 100, cy = 50, Scale 10), sampled
    // every 0.1 logical pixel, is visible for 0 <= Y <= 100, X from 50 to 150; at ratio
    // 2 the samples step 0.2 device pixels, so every device column i from 100 to 299
    // holds samples, all in device row i - 100, and each paints the 2 x 2 square whose
    // top left pixel that is. X = 150 lies in row 200, below the 400 x 200 canvas.
    const int W = 200, H = 100;
    std::set<Pixel> esperados;
    for (int i = 100; i < 300; ++i)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (i + dx < 2 * W && i - 100 + dy < 2 * H) esperados.insert({i + dx, i - 100 + dy});
    EXPECT_EQ(PixelesCon(mostrado, m.g->Points()), esperados);

    // Not the 1x curve blown up into 2 x 2 blocks.
    TGraphVYR uno;
    platform::PonRazonDePixel(uno, 1);
    uno.resize(W, H);
    uno.NuevaFuncion(TGraphVYR::_Neg);
    uno.PonGraficarCon(TGraphVYR::_Points);
    std::set<Pixel> bloques;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (uno.Canvas().Pixel(x, y) == uno.Points())
                for (int k = 0; k < 4; ++k) bloques.insert({2 * x + k % 2, 2 * y + k / 2});
    EXPECT_FALSE(bloques.empty());
    EXPECT_NE(esperados, bloques);

    // y = 0.22: Y = 50 - 2.2 = 47.8, in device row floor(95.6) = 95 (not the 96 that
    // rounding would give), so the squares cover rows 95 and 96 of every device column.
    m.g->NuevaExpresion("0.22");
    m.g->NuevaFuncion(TGraphVYR::_Custom);
    std::set<Pixel> fila;
    for (int x = 0; x < 2 * W; ++x)
        for (int y : {95, 96}) fila.insert({x, y});
    EXPECT_EQ(PixelesCon(m.Mostrado(), m.g->Points()), fila);
}

// Line mode, y = 1: one unbroken line one logical pixel thick (two device rows) across
// the whole width, on the rows of logical row cy - s.
TEST(AltaDensidad, UnaLineaPesaUnPixelLogico)
{
    GraficaMostrada m(200, 100);
    m.g->NuevaExpresion("1");
    m.g->NuevaFuncion(TGraphVYR::_Custom);
    std::set<Pixel> esperados;
    for (int x = 0; x < 400; ++x)
        for (int y : {80, 81}) esperados.insert({x, y});
    EXPECT_EQ(PixelesCon(m.Mostrado(), m.g->Points()), esperados);
}

// Fractional ratios on the canvas: every device pixel of grid, axes and background is
// the 1x pixel of the logical pixel that holds it, so no line has a gap or a doubled
// column; the canvas of a 157 x 93 control is ceil(157 r) x ceil(93 r) device pixels
// and the curve's pen is round(r) device pixels (at least 1), both written out below.
TEST(AltaDensidad, LasRazonesFraccionariasNoDejanHuecosNiLineasDobles)
{
    struct Razon {
        double r;
        int ancho, alto;  // ceil(157 r), ceil(93 r)
        int trazo;        // round(r)
    };
    const Razon razones[] = {
        {1.25, 197, 117, 1},  // 196.25 x 116.25
        {1.5, 236, 140, 2},   // 235.5 x 139.5; the pen rounds half up
        {1.75, 275, 163, 2},  // 274.75 x 162.75
        {2.0, 314, 186, 2},
        {3.0, 471, 279, 3},
    };
    CursorDePrueba cursor;
    TGraphVYR uno;
    platform::PonRazonDePixel(uno, 1);
    uno.resize(157, 93);
    uno.PonEscala(7);
    uno.NuevaFuncion(TGraphVYR::_Custom);
    for (const Razon& razon : razones) {
        const double r = razon.r;
        TGraphVYR g;
        platform::PonRazonDePixel(g, r);
        g.resize(157, 93);
        g.PonEscala(7);
        g.NuevaFuncion(TGraphVYR::_Custom);
        const int Wd = razon.ancho, Hd = razon.alto;
        EXPECT_EQ(g.Canvas().Pixel(Wd - 1, Hd - 1), g.Background()) << r;
        EXPECT_EQ(g.Canvas().Pixel(Wd, 0), 0xFFFFFFFFu) << r;  // outside the canvas
        EXPECT_EQ(g.Canvas().Pixel(0, Hd), 0xFFFFFFFFu) << r;
        int distintos = 0;
        for (int y = 0; y < Hd; ++y)
            for (int x = 0; x < Wd; ++x) {
                const int c = std::min(Logico(x, r), 156), f = std::min(Logico(y, r), 92);
                distintos += g.Canvas().Pixel(x, y) != uno.Canvas().Pixel(c, f);
            }
        EXPECT_EQ(distintos, 0) << r;

        // y = 0.5 at Scale 2, one logical pixel above the axis row: a line round(r)
        // device rows thick in every column.
        g.NuevaExpresion("0.5");
        g.PonEscala(2);
        for (int x : {0, Wd / 2, Wd - 2}) {
            int filas = 0;
            for (int y = 0; y < Hd; ++y) filas += g.Canvas().Pixel(x, y) == g.Points();
            EXPECT_EQ(filas, razon.trazo) << r << " column " << x;
        }
    }
}

// Mouse positions and progress stay logical.
TEST(AltaDensidad, RatonYProgresoEnPixelesLogicos)
{
    GraficaMostrada m(200, 200);
    std::vector<std::pair<double, double>> xy;
    QObject::connect(m.g, &TGraphVYR::OnNotifyXY, [&](double x, double y) { xy.emplace_back(x, y); });
    QMouseEvent mueve(QEvent::MouseMove, QPointF(110, 90), QPointF(110, 90), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(m.g, &mueve);
    ASSERT_EQ(xy.size(), 1u);
    EXPECT_EQ(xy[0], std::make_pair(1.0, 1.0));

    std::vector<double> dos, uno;
    QObject::connect(m.g, &TGraphVYR::OnNotifyProgress, [&](double p) { dos.push_back(p); });
    m.g->MuestraGrafica();
    platform::PonRazonDePixel(*m.g, 1);
    QObject::disconnect(m.g, &TGraphVYR::OnNotifyProgress, nullptr, nullptr);
    QObject::connect(m.g, &TGraphVYR::OnNotifyProgress, [&](double p) { uno.push_back(p); });
    m.g->MuestraGrafica();
    EXPECT_FALSE(dos.empty());
    EXPECT_EQ(dos, uno);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
