// The graph's export and print: toImage() against the frames the control itself draws
// (at ratio 1 and 2, the centred picture and the free view), the graph left as it was,
// render() onto a painter at a target, and the files saveImage() writes, read back: a
// PNG pixel for pixel, a PDF's page, an SVG's curve against samples computed here.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "ControlGrafico.h"
#include "Graficas.h"
#include "Lienzo.h"
#include "NucleoGrafica.h"

namespace {

// A TColor (0x00BBGGRR) as the 0xRRGGBB of a QImage pixel.
QRgb Rgb(platform::TColor c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

// A picture to export: how the graph is set up.
struct Picture {
    const char* name;
    std::function<void(TGraphVYR&)> setUp;
};

const Picture Pictures[] = {
    {"centred sin", [](TGraphVYR& g) { g.PonEscala(10); }},
    {"centred 1/x with labels, points",
     [](TGraphVYR& g) {
         g.PonEscala(23);
         g.NuevaExpresion("1/x");
         g.NuevaFuncion(TGraphVYR::_Custom);
         g.PonGraficarCon(TGraphVYR::_Points);
         g.setShowLabels(true);
     }},
    {"free view tan",
     [](TGraphVYR& g) {
         g.NuevaFuncion(TGraphVYR::_Tan);
         g.setViewRect(QRectF(-4.3, -3.1, 9.7, 6.9));
     }},
    {"free view exp, wide curve",
     [](TGraphVYR& g) {
         g.NuevaFuncion(TGraphVYR::_Exp);
         g.setCurveWidth(2.5);
         g.setViewRect(QRectF(-2, -1, 5, 9));
     }},
};

// The graph's frame as it shows it (device pixels), compared with `imagen`.
void EsperaMarco(const TGraphVYR& g, const QImage& imagen, double razon, const char* caso)
{
    const int Wd = static_cast<int>(std::lround(g.Width() * razon)), Hd = static_cast<int>(std::lround(g.Height() * razon));
    ASSERT_EQ(imagen.size(), QSize(Wd, Hd)) << caso << " at " << razon;
    EXPECT_EQ(imagen.devicePixelRatio(), razon) << caso;
    ASSERT_NE(g.Canvas().Pixel(Wd - 1, Hd - 1), 0xFFFFFFFFu) << caso;  // the frame holds Wd x Hd pixels
    long distintos = 0;
    for (int y = 0; y < Hd; ++y)
        for (int x = 0; x < Wd; ++x) distintos += (imagen.pixel(x, y) & 0xFFFFFFu) != Rgb(g.Canvas().Pixel(x, y));
    EXPECT_EQ(distintos, 0) << caso << " at ratio " << razon;
}

TEST(GraphExport, ToImageIsTheFrameAtTheControlsSizeAndRatio)
{
    for (const Picture& c : Pictures)
        for (double razon : {1.0, 2.0}) {
            TGraphVYR g;
            platform::PonRazonDePixel(g, razon);
            g.resize(173, 101);
            c.setUp(g);
            EsperaMarco(g, g.toImage(QSize(), razon), razon, c.name);
            // The same at a size given: the frame of a control of that size.
            TGraphVYR otro;
            platform::PonRazonDePixel(otro, razon);
            otro.resize(240, 130);
            c.setUp(otro);
            EsperaMarco(otro, g.toImage(QSize(240, 130), razon), razon, c.name);
        }
}

TEST(GraphExport, ToImageLeavesTheGraphAsItWas)
{
    for (const Picture& c : Pictures) {
        TGraphVYR g;
        g.resize(150, 90);
        c.setUp(g);
        const std::vector<platform::TColor> antes = Marco(g);
        const long muestras = platform::MuestrasDeVista(g);
        QSignalSpy progreso(&g, &TGraphVYR::OnNotifyProgress);
        QSignalSpy vista(&g, &TGraphVYR::viewRectChanged);
        for (bool error : {true, false}) {
            g.PonErrorPunto(error);
            // Another size and ratio: a picture that would replace the last one.
            EXPECT_FALSE(g.toImage(QSize(61, 47), 1.5).isNull()) << c.name;
            EXPECT_EQ(g.ErrorPunto(), error) << c.name;
            QImage destino(50, 50, QImage::Format_RGB32);
            QPainter p(&destino);
            g.render(&p, QRectF(0, 0, 50, 50));
            EXPECT_EQ(g.ErrorPunto(), error) << c.name;
        }
        EXPECT_EQ(progreso.count(), 0) << c.name;
        EXPECT_EQ(vista.count(), 0) << c.name;
        EXPECT_EQ(platform::MuestrasDeVista(g), muestras) << c.name;
        EXPECT_EQ(g.Width(), 150);
        // A repaint draws the frame it drew before.
        g.paint();
        EXPECT_TRUE(Marco(g) == antes) << c.name;
    }
}

TEST(GraphExport, ToImageRefusesWhatCannotBeDrawn)
{
    TGraphVYR g;
    g.resize(40, 30);
    EXPECT_TRUE(g.toImage(QSize(), 0).isNull());
    EXPECT_TRUE(g.toImage(QSize(), -1).isNull());
    EXPECT_TRUE(g.toImage(QSize(), std::numeric_limits<double>::quiet_NaN()).isNull());
    EXPECT_TRUE(g.toImage(QSize(40000, 40000)).isNull());
    TGraphVYR vacio;
    EXPECT_TRUE(vacio.toImage().isNull());
}

// render() puts the centred picture's axes and grid where the raster does, stretched
// over the target, and leaves the rest of the device and the painter's state alone.
TEST(GraphExport, RenderDrawsAtTheTarget)
{
    TGraphVYR g;
    g.resize(100, 80);
    g.PonEscala(10);
    g.PonBackground(0x102030);
    g.PonDivLines(0x0000FF);
    g.PonMiddleLines(0x00FF00);
    g.PonPoints(0xFFFFFF);
    for (double factor : {1.0, 2.0}) {
        QImage destino(260, 220, QImage::Format_RGB32);
        destino.fill(Qt::magenta);
        QPainter p(&destino);
        const QPen pluma(Qt::cyan, 3);
        p.setPen(pluma);
        const QRectF target(17, 9, 100 * factor, 80 * factor);
        g.render(&p, target);
        EXPECT_EQ(p.pen(), pluma);
        EXPECT_TRUE(p.transform().isIdentity());
        p.end();
        // A logical point (X, Y) of the control is at target's top left + factor (X, Y).
        const auto en = [&](double X, double Y) {
            return destino.pixel(static_cast<int>(17 + factor * X), static_cast<int>(9 + factor * Y)) & 0xFFFFFFu;
        };
        EXPECT_EQ(destino.pixel(10, 5) & 0xFFFFFFu, 0xFF00FFu) << "outside the target";
        EXPECT_EQ(destino.pixel(static_cast<int>(17 + 100 * factor) + 1, 50) & 0xFFFFFFu, 0xFF00FFu);
        EXPECT_EQ(en(50.5, 3.5), Rgb(0x0000FF)) << "the y axis at column 50";
        EXPECT_EQ(en(3.5, 40.5), Rgb(0x0000FF)) << "the x axis at row 40";
        EXPECT_EQ(en(60.5, 3.5), Rgb(0x00FF00)) << "a grid line at column 60";
        EXPECT_EQ(en(3.5, 70.5), Rgb(0x00FF00)) << "a grid line at row 70";
        EXPECT_EQ(en(55.5, 3.5), Rgb(0x102030)) << "the background between";
        // sin(0.55) * 10 above row 40 at the middle of column 55: the curve, a logical
        // pixel wide and antialiased (mostly its white there), not seven above.
        EXPECT_GT(qGreen(en(55.5, 40 - 10 * std::sin(0.55))), 150) << factor;
        EXPECT_EQ(en(55.5, 33 - 10 * std::sin(0.55)), Rgb(0x102030)) << factor;
    }
}

// The elements of an SVG whose stroke (theirs or their group's) is `trazo`: the
// polylines' and paths' points, and how many such elements there are.
struct TrazoSvg {
    int elementos = 0;
    QRectF caja;
};

TrazoSvg LeeTrazo(const QByteArray& svg, const QString& trazo)
{
    TrazoSvg r;
    QXmlStreamReader x(svg);
    std::vector<QString> trazos{QString()};
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString propio = x.attributes().value(QStringLiteral("stroke")).toString();
            trazos.push_back(propio.isEmpty() ? trazos.back() : propio);
            const bool linea = x.name() == QLatin1String("polyline") || x.name() == QLatin1String("path");
            if (linea && trazos.back().compare(trazo, Qt::CaseInsensitive) == 0) {
                ++r.elementos;
                const QString datos = x.name() == QLatin1String("polyline")
                                          ? x.attributes().value(QStringLiteral("points")).toString()
                                          : x.attributes().value(QStringLiteral("d")).toString();
                static const QRegularExpression numero(QStringLiteral(R"([-+]?\d*\.?\d+(?:[eE][-+]?\d+)?)"));
                std::vector<double> v;
                for (auto it = numero.globalMatch(datos); it.hasNext();) v.push_back(it.next().captured().toDouble());
                for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
                    minX = std::min(minX, v[i]), maxX = std::max(maxX, v[i]);
                    minY = std::min(minY, v[i + 1]), maxY = std::max(maxY, v[i + 1]);
                }
            }
        } else if (x.isEndElement()) {
            trazos.pop_back();
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    if (r.elementos) r.caja = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    return r;
}

TEST(GraphExport, SvgHoldsTheCurveThroughTheSamples)
{
    if (!mathvyr::NucleoGrafica::ConSvg()) GTEST_SKIP() << "built without Qt Svg";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Caso {
        int W, H, escala;
        TGraphVYR::Tprecision precision;
        std::function<long double(long double)> f;
        const char* expresion;
    };
    const Caso casos[] = {
        {200, 100, 10, TGraphVYR::O_01, [](long double x) { return std::sin(x); }, nullptr},
        {201, 121, 17, TGraphVYR::O_1, [](long double x) { return x * x / 3 - 2; }, "x*x/3-2"},
    };
    for (const Caso& c : casos) {
        TGraphVYR g;
        g.resize(c.W, c.H);
        g.PonEscala(static_cast<TGraphVYR::TEscala>(c.escala));
        g.PonPrecision(c.precision);
        g.PonPoints(0x3322EE);
        if (c.expresion) g.NuevaExpresion(c.expresion), g.NuevaFuncion(TGraphVYR::_Custom);
        const QString fichero = dir.filePath(QStringLiteral("curva.svg"));
        ASSERT_TRUE(g.saveImage(fichero)) << g.exportError().toStdString();
        EXPECT_TRUE(g.exportError().isEmpty());
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const TrazoSvg t = LeeTrazo(f.readAll(), QStringLiteral("#ee2233"));
        ASSERT_GT(t.elementos, 0);
        // The samples: x = u / scale at offsets u from the centre column, every
        // increment x scale pixels; those inside the picture, and the first one to leave
        // it after them, at the edge it crosses.
        const int cx = c.W / 2, cy = c.H / 2;
        const double paso = (c.precision == TGraphVYR::O_1 ? 0.1 : 0.01) * c.escala;
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        bool dentro = false;
        for (double u = -cx; cx + u < c.W; u += paso) {
            double Y = static_cast<double>(cy - c.f(static_cast<long double>(u) / c.escala) * c.escala);
            const bool ahora = Y >= 0 && Y <= c.H;
            if (ahora || dentro) {
                Y = std::clamp(Y, 0.0, 2.0 * cy);
                minX = std::min(minX, cx + u), maxX = std::max(maxX, cx + u);
                minY = std::min(minY, Y), maxY = std::max(maxY, Y);
            }
            dentro = ahora;
        }
        EXPECT_NEAR(t.caja.left(), minX, 1e-3);
        EXPECT_NEAR(t.caja.right(), maxX, 1e-3);
        EXPECT_NEAR(t.caja.top(), minY, 1e-3);
        EXPECT_NEAR(t.caja.bottom(), maxY, 1e-3);
    }
}

TEST(GraphExport, PdfIsAPageOfThePictureSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool libre : {false, true}) {
        TGraphVYR g;
        g.resize(200, 100);
        if (libre) g.setViewRect(QRectF(-3, -2, 6, 4));
        const QString fichero = dir.filePath(QStringLiteral("grafica.pdf"));
        ASSERT_TRUE(g.saveImage(fichero, QSize(320, 240))) << g.exportError().toStdString();
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_GT(pdf.size(), 1000);
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        // 320 x 240 pixels at 96 an inch: 240 x 180 points.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"))
                .match(QString::fromLatin1(pdf.constData(), pdf.size()));  // the whole file: Qt 5 would stop at a NUL
        ASSERT_TRUE(m.hasMatch());
        EXPECT_NEAR(m.captured(1).toDouble(), 240, 0.5);
        EXPECT_NEAR(m.captured(2).toDouble(), 180, 0.5);
    }
}

TEST(GraphExport, RasterFilesHoldThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TGraphVYR g;
    g.resize(90, 70);
    g.PonEscala(9);
    g.NuevaFuncion(TGraphVYR::_Cos);
    struct Formato {
        const char* nombre;
        bool exacto;  // lossless: pixel for pixel
    };
    for (const Formato& f : {Formato{"a.png", true}, Formato{"b.BMP", true}, Formato{"c.jpg", false},
                             Formato{"d.jpeg", false}}) {
        const QString fichero = dir.filePath(QString::fromLatin1(f.nombre));
        ASSERT_TRUE(g.saveImage(fichero)) << f.nombre << g.exportError().toStdString();
        const QImage leida(fichero);
        ASSERT_EQ(leida.size(), QSize(90, 70)) << f.nombre;
        if (f.exacto) {
            EsperaMarco(g, leida.convertToFormat(QImage::Format_RGB32), 1, f.nombre);
        }
    }
}

TEST(GraphExport, SaveImageRefusesWithAReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TGraphVYR g;
    g.resize(60, 40);
    struct Caso {
        QString fichero;
        const char* motivo;  // a word the reason holds
    };
    const Caso casos[] = {
        {dir.filePath(QStringLiteral("a.xyz")), "unknown"},
        {dir.filePath(QStringLiteral("sin_sufijo")), "unknown"},
        {dir.filePath(QStringLiteral("no/such/dir/a.png")), "cannot write"},
        {dir.filePath(QStringLiteral("no/such/dir/a.pdf")), "cannot write"},
        {dir.filePath(QStringLiteral("no/such/dir/a.svg")), "cannot write"},
        {dir.path(), "unknown"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(g.saveImage(c.fichero)) << c.fichero.toStdString();
        EXPECT_TRUE(g.exportError().contains(QLatin1String(c.motivo))) << g.exportError().toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0) << "nothing written";
    // A directory with a picture's suffix cannot be written either.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta.png")));
    EXPECT_FALSE(g.saveImage(dir.filePath(QStringLiteral("carpeta.png"))));
    EXPECT_FALSE(g.exportError().isEmpty());
    // A control without area has no picture to write.
    TGraphVYR vacio;
    EXPECT_FALSE(vacio.saveImage(dir.filePath(QStringLiteral("vacio.png"))));
    EXPECT_FALSE(vacio.exportError().isEmpty());
    // A success clears the reason.
    EXPECT_TRUE(g.saveImage(dir.filePath(QStringLiteral("bien.png"))));
    EXPECT_TRUE(g.exportError().isEmpty());
}

} // namespace
