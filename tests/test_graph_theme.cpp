// The graph in the colours of its palette, and what it tells assistive technology.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Graficas.h"
#include "Lienzo.h"
#include "NucleoGrafica.h"
#include "Raster.h"

namespace {

// A palette of the four roles the picture reads, the rest left as Qt makes it.
QPalette Paleta(QColor base, QColor texto, QColor resalte)
{
    QPalette p;
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Highlight, resalte);
    return p;
}

// The pixels of the frame that hold colour c, by their index.
std::vector<std::size_t> Posiciones(const std::vector<platform::TColor>& marco, platform::TColor c)
{
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < marco.size(); ++i)
        if (marco[i] == c) r.push_back(i);
    return r;
}

} // namespace

// With usePalette the picture is drawn in Base, Text, Highlight and a grid a quarter of
// the way from Base to Text; a palette changed at run time recolours it at once, the
// curve on the same pixels; the colour properties keep their values throughout, and
// turning usePalette off gives the stored colours' picture back.
TEST(Paleta, ElDibujoSigueLaPaletaDelControl)
{
    TGraphVYR g;
    g.resize(200, 200);
    g.setPalette(Paleta(Qt::white, Qt::black, QColor(0x30, 0x8c, 0xc6)));
    g.MuestraGrafica();
    const std::vector<platform::TColor> propio = Marco(g);
    const std::vector<std::size_t> curva = Posiciones(propio, 0xFFFFFF);  // the default curve: white
    ASSERT_GT(curva.size(), 100u);

    std::vector<bool> avisos;
    QObject::connect(&g, &TGraphVYR::usePaletteChanged, [&](bool v) { avisos.push_back(v); });
    int colores = 0;
    for (auto senal : {&TGraphVYR::BackgroundChanged, &TGraphVYR::DivLinesChanged, &TGraphVYR::MiddleLinesChanged,
                       &TGraphVYR::PointsChanged})
        QObject::connect(&g, senal, [&] { ++colores; });

    g.setUsePalette(true);
    g.setUsePalette(true);
    // (x, y): background at a corner, the y axis in column 100, a grid line in column 110.
    EXPECT_EQ(PixelDe(g, 1, 1), 0xFFFFFFu);
    EXPECT_EQ(PixelDe(g, 100, 3), 0x000000u);
    EXPECT_EQ(PixelDe(g, 110, 3), 0xBFBFBFu);  // (3 * 255 + 0) / 4
    EXPECT_EQ(Posiciones(Marco(g), 0xC68C30u), curva);

    g.setPalette(Paleta(QColor(0x2a, 0x2a, 0x2a), QColor(0xe6, 0xe6, 0xe6), QColor(0xff, 0xa0, 0x40)));
    EXPECT_EQ(PixelDe(g, 1, 1), 0x2A2A2Au);
    EXPECT_EQ(PixelDe(g, 100, 3), 0xE6E6E6u);
    EXPECT_EQ(PixelDe(g, 110, 3), 0x595959u);  // (3 * 42 + 230 + 2) / 4 = 89
    EXPECT_EQ(Posiciones(Marco(g), 0x40A0FFu), curva);

    EXPECT_EQ(g.Background(), 0x000000u);
    EXPECT_EQ(g.DivLines(), 0x0000FFu);
    EXPECT_EQ(g.MiddleLines(), 0xFF0000u);
    EXPECT_EQ(g.Points(), 0xFFFFFFu);
    EXPECT_EQ(colores, 0);

    g.setUsePalette(false);
    EXPECT_TRUE(Marco(g) == propio);
    EXPECT_EQ(avisos, (std::vector<bool>{true, false}));
    // A palette change without usePalette leaves the picture as it is.
    g.setPalette(Paleta(Qt::yellow, Qt::green, Qt::magenta));
    EXPECT_TRUE(Marco(g) == propio);
}

// Drawing in other colours recolours the last picture (the core keeps its bitmap) and
// does not sample the function again; a change of anything else does.
TEST(Paleta, OtrosColoresNoMuestreanDeNuevo)
{
    mathvyr::NucleoGrafica n;
    const std::function<void(double)> ninguno;
    const platform::TBitmap* primera = n.Dibuja(200, 200, 1, ninguno);
    ASSERT_NE(primera, nullptr);
    const platform::TColor tema[4] = {0x2A2A2A, 0xE6E6E6, 0x5B5B5B, 0x40A0FF};
    n.PonColoresMostrados(tema);
    const platform::TBitmap* recoloreada = n.Dibuja(200, 200, 1, ninguno);
    EXPECT_EQ(recoloreada, primera);
    EXPECT_EQ(recoloreada->Canvas().Pixel(1, 1), 0x2A2A2Au);
    EXPECT_EQ(recoloreada->Canvas().Pixel(100, 3), 0xE6E6E6u);
    EXPECT_EQ(n.Color(mathvyr::NucleoGrafica::Fondo), 0x000000u);
    n.PonColoresMostrados(nullptr);
    EXPECT_EQ(n.Dibuja(200, 200, 1, ninguno), primera);
    EXPECT_EQ(primera->Canvas().Pixel(1, 1), 0x000000u);
    n.PonEscala(11);
    EXPECT_NE(n.Dibuja(200, 200, 1, ninguno), primera);
}

// The accessible interface: a chart named after what it plots and described by the

// The picture drawn elsewhere (an image, a painter: PDF, SVG, a printer) is in the
// colours the control shows: the palette's while usePalette is on.
TEST(Paleta, LaExportacionSigueLaPaleta)
{
    for (bool libre : {false, true}) {
        TGraphVYR g;
        g.resize(120, 80);
        if (libre) g.setViewRect(QRectF(-3, -2, 6, 4));
        g.setPalette(Paleta(QColor(0x2a, 0x2a, 0x2a), QColor(0xe6, 0xe6, 0xe6), QColor(0xff, 0xa0, 0x40)));
        g.setUsePalette(true);
        EXPECT_EQ(g.toImage().pixel(1, 1) & 0xFFFFFFu, 0x2A2A2Au) << libre;
        QImage destino(120, 80, QImage::Format_RGB32);
        destino.fill(Qt::white);
        QPainter p(&destino);
        g.render(&p, QRectF(0, 0, 120, 80));
        p.end();
        EXPECT_EQ(destino.pixel(1, 1) & 0xFFFFFFu, 0x2A2A2Au) << libre;
        g.setUsePalette(false);
        destino.fill(Qt::white);
        p.begin(&destino);
        g.render(&p, QRectF(0, 0, 120, 80));
        p.end();
        EXPECT_EQ(destino.pixel(1, 1) & 0xFFFFFFu, 0x000000u) << libre;  // the stored background: black
    }
}

// rectangle it shows, a name the program set winning.
TEST(Accesibilidad, NombreYDescripcionDicenLoQueSeTraza)
{
    struct Caso {
        const char* que;
        std::function<void(TGraphVYR&)> prepara;
        const char* nombre;
        const char* descripcion;
    };
    const Caso casos[] = {
        {"new", [](TGraphVYR&) {}, "Graph of sin(x)", "x from -10 to 10, y from -10 to 10"},
        {"tan", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Tan); }, "Graph of tan(x)",
         "x from -10 to 10, y from -10 to 10"},
        {"custom", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Custom), g.NuevaExpresion("x^2-1"); },
         "Graph of x^2-1", "x from -10 to 10, y from -10 to 10"},
        {"empty custom", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Custom); }, "Empty graph",
         "x from -10 to 10, y from -10 to 10"},
        {"degrees", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Cos), g.CambiaRadianes(false); },
         "Graph of cos(x), x in degrees", "x from -10 to 10, y from -10 to 10"},
        {"sqrt in degrees", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Sqrt), g.CambiaRadianes(false); },
         "Graph of sqrt(x)", "x from -10 to 10, y from -10 to 10"},
        {"free view", [](TGraphVYR& g) { g.setViewRect(QRectF(-10, -5, 20, 10)); }, "Graph of sin(x)",
         "x from -10 to 10, y from -5 to 5"},
        {"scale and size", [](TGraphVYR& g) { g.PonEscala(20), g.resize(200, 100); }, "Graph of sin(x)",
         "x from -5 to 5, y from -2.5 to 2.5"},
        {"program's name", [](TGraphVYR& g) { g.setAccessibleName(QStringLiteral("Sales")); }, "Sales",
         "x from -10 to 10, y from -10 to 10"},
        {"program's description",
         [](TGraphVYR& g) { g.setAccessibleDescription(QStringLiteral("Monthly sales")); }, "Graph of sin(x)",
         "Monthly sales"},
    };
    for (const Caso& c : casos) {
        TGraphVYR g;
        g.resize(200, 200);
        c.prepara(g);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&g);
        ASSERT_NE(i, nullptr) << c.que;
        EXPECT_EQ(i->role(), QAccessible::Chart) << c.que;
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.nombre) << c.que;
        EXPECT_EQ(i->text(QAccessible::Description).toStdString(), c.descripcion) << c.que;
    }
}
