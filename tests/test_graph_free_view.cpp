// The graph's free view: sampling for the screen against the functions' known poles and
// values, clipping, labels, the exploration through synthesized events, the read-out and
// the properties' rules. The expected values come from the functions themselves
// (computed here in long double) and from the geometry of a rectangle on a target,
// written out by hand.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ControlGrafico.h"
#include "Graficas.h"
#include "Lienzo.h"
#include "VistaLibre.h"

namespace {

using mathvyr::Encuadre;

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// A function of the table: as the graph is told it, its value computed here, and where
// it jumps or is undefined (the x a line of the curve must never cross).
struct Caso {
    const char* expresion;
    std::function<long double(long double)> f;
    std::function<std::vector<double>(double, double)> polos;
};

std::vector<double> PolosDeTangente(double a, double b)
{
    std::vector<double> p;
    for (long k = static_cast<long>(std::floor(a / Pi)) - 1; k * Pi <= b + Pi; ++k) p.push_back(static_cast<double>(Pi / 2 + k * Pi));
    return p;
}

const Caso Casos[] = {
    {"tan(x)", [](long double x) { return std::tan(x); }, PolosDeTangente},
    {"1/x", [](long double x) { return 1 / x; }, [](double, double) { return std::vector<double>{0}; }},
    {"1/(x*x-1)", [](long double x) { return 1 / (x * x - 1); }, [](double, double) { return std::vector<double>{-1, 1}; }},
    {"x/abs(x)", [](long double x) { return x / std::fabs(x); }, [](double, double) { return std::vector<double>{0}; }},
    {"sqr(x)/abs(x)+x/abs(x)", [](long double x) { return x * x / std::fabs(x) + x / std::fabs(x); },
     [](double, double) { return std::vector<double>{0}; }},
};

const QRectF Rectangulos[] = {QRectF(-10, -6, 20, 12), QRectF(-3.3, -40, 7.1, 80), QRectF(-0.5, -3, 1, 6),
                              QRectF(1.5, -1e4, 0.2, 2e4)};
const QSize Tamanos[] = {QSize(800, 600), QSize(173, 91)};

// The graph of `expresion` sampled by the free view of r on a target of size t.
std::vector<std::vector<QPointF>> Trazos(TGraphVYR& g, const QRectF& r, QSizeF t, double razon, double margen = 3)
{
    const Encuadre e{r, t.width(), t.height()};
    return mathvyr::TrazosDeVista(
        e, razon, [&g](double x, double& y) { bool ok; y = g.valueAt(x, &ok); return ok; }, margen);
}

TGraphVYR& Grafica(const char* expresion)
{
    static TGraphVYR g;
    g.NuevaExpresion(expresion);
    g.NuevaFuncion(TGraphVYR::_Custom);
    return g;
}

TEST(VistaLibre, NingunaLineaCruzaUnPoloNiUnSaltoYTodoQuedaRecortado)
{
    for (const Caso& c : Casos)
        for (const QRectF& r : Rectangulos)
            for (const QSize& t : Tamanos)
                for (double razon : {1.0, 2.0}) {
                    TGraphVYR& g = Grafica(c.expresion);
                    const Encuadre e{r, static_cast<double>(t.width()), static_cast<double>(t.height())};
                    const double margen = 3;
                    const auto trazos = Trazos(g, r, t, razon, margen);
                    const std::vector<double> polos = c.polos(r.left(), r.right());
                    SCOPED_TRACE(std::string(c.expresion) + " at " + std::to_string(r.left()) + ", ratio " +
                                 std::to_string(razon) + ", width " + std::to_string(t.width()));
                    for (const auto& trazo : trazos) {
                        for (const QPointF& p : trazo) {
                            // Clipped to the target and its margin, never beyond.
                            EXPECT_GE(p.y(), -margen - 1e-9);
                            EXPECT_LE(p.y(), t.height() + margen + 1e-9);
                        }
                        for (std::size_t i = 1; i < trazo.size(); ++i) {
                            const double a = e.x(trazo[i - 1].x()), b = e.x(trazo[i].x());
                            for (double polo : polos)
                                EXPECT_FALSE(a < polo && polo < b)
                                    << "a line from x = " << a << " to " << b << " crosses the pole at " << polo;
                            // Clipped, not clamped: no line runs along the top or bottom edge.
                            const bool borde = std::abs(trazo[i - 1].y() - trazo[i].y()) < 1e-9 &&
                                               (std::abs(trazo[i].y() + margen) < 1e-9 ||
                                                std::abs(trazo[i].y() - t.height() - margen) < 1e-9);
                            EXPECT_FALSE(borde && trazo[i].x() != trazo[i - 1].x()) << "runs along the edge at x = " << a;
                        }
                    }
                }
}

// Where the curve of a continuous function lies inside the view, the polylines cover
// every device column, and each of their lines stays within a device pixel of the
// function between its ends.
TEST(VistaLibre, UnaCurvaContinuaEsSuaveDelAcercamientoAlAlejamiento)
{
    struct {
        const char* expresion;
        long double (*f)(long double);
        QRectF r;
    } casos[] = {
        {"sin(x)", [](long double x) { return std::sin(x); }, QRectF(-10, -1.5, 20, 3)},
        {"sin(x)", [](long double x) { return std::sin(x); }, QRectF(1 - 1e-5, std::sin(1.0) - 1e-5, 2e-5, 2e-5)},
        {"x*x*x", [](long double x) { return x * x * x; }, QRectF(-1e6, -1e18, 2e6, 2e18)},
        {"exp(x)", [](long double x) { return std::exp(x); }, QRectF(-2, -1, 5, 22)},
        {"x*x", [](long double x) { return x * x; }, QRectF(0.3 - 1e-6, 0.09 - 1e-6, 2e-6, 2e-6)},
    };
    for (const auto& c : casos)
        for (double razon : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(c.expresion) + " width " + std::to_string(c.r.width()));
            TGraphVYR& g = Grafica(c.expresion);
            const QSizeF t(400, 300);
            const Encuadre e{c.r, t.width(), t.height()};
            const auto trazos = Trazos(g, c.r, t, razon);
            // One unbroken line: nothing to break a continuous curve.
            std::vector<std::vector<QPointF>> visibles;
            for (const auto& trazo : trazos)
                if (trazo.size() > 1) visibles.push_back(trazo);
            ASSERT_FALSE(visibles.empty());
            double peor = 0;
            double cubierto = visibles.front().front().x();
            for (const auto& trazo : visibles) {
                EXPECT_LE(trazo.front().x() - cubierto, 1 / razon) << "a gap before x = " << e.x(trazo.front().x());
                cubierto = trazo.back().x();
                for (std::size_t i = 1; i < trazo.size(); ++i) {
                    const QPointF a = trazo[i - 1], b = trazo[i];
                    if (b.x() - a.x() < 0.999 / razon) continue;  // within one device column
                    const QPointF m = (a + b) / 2;
                    const long double y = c.f(static_cast<long double>(e.x(m.x())));
                    const double Y = e.Y(static_cast<double>(y));
                    if (Y < 0 || Y > t.height()) continue;
                    peor = std::max(peor, std::abs(Y - m.y()) * razon);
                }
            }
            EXPECT_LE(peor, 1.0) << "a line leaves the curve by " << peor << " device pixels";
            // The whole width is drawn where the curve is in view throughout.
            if (c.r.contains(c.r.center()) && std::string(c.expresion) != "exp(x)") {
                EXPECT_LE(visibles.front().front().x(), 1 / razon);
                EXPECT_GE(cubierto, t.width() - 1 / razon);
            }
        }
}

TEST(VistaLibre, LasEtiquetasNoSeSolapanYQuedanDentro)
{
    const QFont fuentes[] = {QFont(), [] { QFont f; f.setPointSize(20); return f; }()};
    const QRectF rects[] = {QRectF(-10, -6, 20, 12), QRectF(1e6, 1e6, 3e-3, 2e-3), QRectF(-1e-7, -1e-7, 3e-7, 2e-7),
                            QRectF(5, 5, 3, 2), QRectF(-8, -9, 3, 2), QRectF(-1e90, -1e80, 3e90, 2e80)};
    for (const QFont& fuente : fuentes)
        for (const QRectF& r : rects)
            for (const QSize& t : {QSize(800, 600), QSize(120, 90), QSize(60, 400)}) {
                const Encuadre e{r, static_cast<double>(t.width()), static_cast<double>(t.height())};
                const double pasoX = mathvyr::PasoAgradable(r.width(), t.width(), 60);
                const double pasoY = mathvyr::PasoAgradable(r.height(), t.height(), 40);
                const auto etiquetas = mathvyr::EtiquetasDeVista(e, pasoX, pasoY, fuente);
                EXPECT_FALSE(etiquetas.empty());
                for (std::size_t i = 0; i < etiquetas.size(); ++i) {
                    const QRectF& a = etiquetas[i].caja;
                    EXPECT_TRUE(QRectF(0, 0, t.width(), t.height()).contains(a) || a.width() > t.width())
                        << etiquetas[i].texto.toStdString();
                    for (std::size_t j = i + 1; j < etiquetas.size(); ++j)
                        EXPECT_FALSE(a.intersects(etiquetas[j].caja))
                            << etiquetas[i].texto.toStdString() << " over " << etiquetas[j].texto.toStdString();
                }
            }
}

TEST(VistaLibre, PasosAgradablesYSusTextos)
{
    // (range, pixels, minimum pixels between lines) -> the step, worked out by hand.
    const struct {
        double rango, pixeles, minimo, paso;
    } pasos[] = {{20, 800, 60, 2},   {20, 800, 40, 1},      {1e-5, 800, 60, 1e-6},  {3e7, 400, 60, 5e6},
                 {1, 100, 40, 0.5},  {7, 700, 100, 1},       {0.3, 1000, 60, 0.02}};
    for (const auto& p : pasos)
        EXPECT_DOUBLE_EQ(mathvyr::PasoAgradable(p.rango, p.pixeles, p.minimo), p.paso) << p.rango << " over " << p.pixeles;
    const struct {
        double v, paso;
        const char* texto;
    } textos[] = {{0, 1, "0"},          {3 * 0.1, 0.1, "0.3"}, {-2, 1, "-2"},          {2.5e6, 5e5, "2.5e6"},
                  {1e-6, 1e-6, "1e-6"}, {-0.25, 0.05, "-0.25"}, {1000.000002, 1e-6, "1000.000002"}, {1e-17, 1, "0"}};
    for (const auto& t : textos) EXPECT_EQ(mathvyr::TextoDeMarca(t.v, t.paso).toStdString(), t.texto);
}

// A graph in the free view, with its events sent as a window system would.
class Exploracion : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.resize(200, 100);
        g.setInteractive(true);
    }
    void Rueda(QPointF pos, int angulo, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWheelEvent e(pos, g.mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, angulo), Qt::NoButton, m, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(&g, &e);
    }
    void Raton(QEvent::Type t, QPointF pos, Qt::MouseButton b, Qt::MouseButtons bs)
    {
        QMouseEvent e(t, pos, g.mapToGlobal(pos.toPoint()), b, bs, Qt::NoModifier);
        QCoreApplication::sendEvent(&g, &e);
    }
    void Tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QCoreApplication::sendEvent(&g, &e);
    }
    static void Igual(const QRectF& a, const QRectF& b)
    {
        const double tol = 1e-12 * std::max(1.0, std::max(b.width(), b.height()));
        EXPECT_NEAR(a.left(), b.left(), tol);
        EXPECT_NEAR(a.top(), b.top(), tol);
        EXPECT_NEAR(a.width(), b.width(), tol);
        EXPECT_NEAR(a.height(), b.height(), tol);
    }
    TGraphVYR g;
};

TEST_F(Exploracion, LaRuedaAmpliaEnTornoAlPunteroYCtrlOMayusculasSoloUnEje)
{
    g.setViewRect(QRectF(-10, -5, 20, 10));  // 10 pixels a unit on both axes
    // One notch forwards at (150, 25), the point (5, 2.5): it stays under the pointer
    // and the view shrinks by 1.2 on both axes.
    Rueda(QPointF(150, 25), 120);
    Igual(g.viewRect(), QRectF(5 - 15 / 1.2, 2.5 - 7.5 / 1.2, 20 / 1.2, 10 / 1.2));
    g.setViewRect(QRectF(-10, -5, 20, 10));
    Rueda(QPointF(50, 50), -240, Qt::ControlModifier);  // two notches back, x only, about (-5, 0)
    Igual(g.viewRect(), QRectF(-5 - 5 * 1.44, -5, 20 * 1.44, 10));
    g.setViewRect(QRectF(-10, -5, 20, 10));
    Rueda(QPointF(100, 0), 120, Qt::ShiftModifier);  // y only, about (0, 5)
    Igual(g.viewRect(), QRectF(-10, 5 - 10 / 1.2, 20, 10 / 1.2));
}

TEST_F(Exploracion, ArrastrarDesplazaYLasTeclasAmplianDesplazanYVuelven)
{
    const QRectF inicio(-10, -5, 20, 10);
    g.setViewRect(inicio);
    Raton(QEvent::MouseButtonPress, QPointF(100, 50), Qt::LeftButton, Qt::LeftButton);
    // The picture follows the pointer 3 units right and 2 up: the view shows 3 units
    // less in x and 2 less in y.
    Raton(QEvent::MouseMove, QPointF(130, 30), Qt::NoButton, Qt::LeftButton);
    Raton(QEvent::MouseButtonRelease, QPointF(130, 30), Qt::LeftButton, Qt::NoButton);
    Igual(g.viewRect(), QRectF(-13, -7, 20, 10));
    Tecla(Qt::Key_Left);  // a tenth of the width towards smaller x
    Igual(g.viewRect(), QRectF(-15, -7, 20, 10));
    Tecla(Qt::Key_Up);  // a tenth of the height towards larger y
    Igual(g.viewRect(), QRectF(-15, -6, 20, 10));
    Tecla(Qt::Key_Plus);  // closer, about the centre (-5, -1)
    Igual(g.viewRect(), QRectF(-5 - 10 / 1.2, -1 - 5 / 1.2, 20 / 1.2, 10 / 1.2));
    Tecla(Qt::Key_Home);
    Igual(g.viewRect(), inicio);
    Tecla(Qt::Key_Minus);
    Raton(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
    Raton(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton);
    Raton(QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
    Igual(g.viewRect(), inicio);
}

TEST_F(Exploracion, ElPrimerPasoSobreLaImagenCentradaDaLaVistaLibreDelMismoRectanguloYHomeVuelve)
{
    g.PonEscala(10);  // centre (100, 50): x from -10 to 10, y from -5 to 5
    Igual(g.visibleRect(), QRectF(-10, -5, 20, 10));
    QSignalSpy cambios(&g, &TGraphVYR::viewRectChanged);
    Tecla(Qt::Key_Right);
    Igual(g.viewRect(), QRectF(-8, -5, 20, 10));
    EXPECT_EQ(cambios.count(), 1);
    Tecla(Qt::Key_Home);
    EXPECT_TRUE(g.viewRect().isNull());  // where it started: the centred picture
    EXPECT_EQ(cambios.count(), 2);
}

TEST_F(Exploracion, SinInteractiveNadaCambiaYLosEventosDelRatonSiguen)
{
    g.setInteractive(false);
    g.setViewRect(QRectF(-10, -5, 20, 10));
    QSignalSpy clics(&g, &TGraphVYR::OnClick);
    Rueda(QPointF(150, 25), 120);
    Tecla(Qt::Key_Plus);
    Raton(QEvent::MouseButtonPress, QPointF(100, 50), Qt::LeftButton, Qt::LeftButton);
    Raton(QEvent::MouseMove, QPointF(130, 30), Qt::NoButton, Qt::LeftButton);
    Raton(QEvent::MouseButtonRelease, QPointF(130, 30), Qt::LeftButton, Qt::NoButton);
    Igual(g.viewRect(), QRectF(-10, -5, 20, 10));
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(g.focusPolicy(), Qt::NoFocus);
}

TEST(VistaLibre, MapearIdaYVueltaEsLaIdentidadYCoincideConOnNotifyXY)
{
    TGraphVYR g;
    g.resize(201, 99);
    g.PonEscala(7);
    QSignalSpy xy(&g, &TGraphVYR::OnNotifyXY);
    for (const QRectF& r : {QRectF(), QRectF(-3, 1e5, 1e-4, 7e5), QRectF(1e8, -2, 1, 4)}) {
        g.setViewRect(r);
        for (const QPoint p : {QPoint(0, 0), QPoint(17, 80), QPoint(200, 98)}) {
            const QPointF ida = g.mapToGraph(p), vuelta = g.mapFromGraph(ida);
            EXPECT_NEAR(vuelta.x(), p.x(), 1e-3);
            EXPECT_NEAR(vuelta.y(), p.y(), 1e-3);
            QMouseEvent m(QEvent::MouseMove, QPointF(p), QPointF(g.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(&g, &m);
            ASSERT_FALSE(xy.isEmpty());
            const QList<QVariant> ultimo = xy.takeLast();
            EXPECT_DOUBLE_EQ(ultimo[0].toDouble(), ida.x());
            EXPECT_DOUBLE_EQ(ultimo[1].toDouble(), ida.y());
        }
    }
    // The centred picture: column 100 and row 49 are the axes, 7 pixels a unit.
    g.resetView();
    EXPECT_EQ(g.mapToGraph(QPointF(114, 35)), QPointF(2, 2));
    EXPECT_EQ(g.mapFromGraph(QPointF(-1, 1)), QPointF(93, 42));
}

TEST(VistaLibre, ValueAtNoTocaElIndicadorYDaNaNDondeFalla)
{
    TGraphVYR g;
    for (bool antes : {false, true}) {
        g.NuevaFuncion(TGraphVYR::_Log);
        g.PonErrorPunto(antes);
        bool ok = true;
        EXPECT_TRUE(std::isnan(g.valueAt(-1, &ok)));
        EXPECT_FALSE(ok);
        EXPECT_DOUBLE_EQ(g.valueAt(2, &ok), static_cast<double>(std::log(2.0L)));
        EXPECT_TRUE(ok);
        g.NuevaExpresion("1/(x-3)");
        g.NuevaFuncion(TGraphVYR::_Custom);
        g.PonErrorPunto(antes);  // accepting a text clears the engine's flag
        EXPECT_TRUE(std::isnan(g.valueAt(3, &ok)));
        EXPECT_FALSE(ok);
        EXPECT_DOUBLE_EQ(g.valueAt(5), 0.5);
        EXPECT_EQ(g.ErrorPunto(), antes);
        // A free-view picture through a pole leaves the flag as it was too.
        g.resize(100, 100);
        g.setViewRect(QRectF(2, -5, 2, 10));
        EXPECT_EQ(g.ErrorPunto(), antes);
        g.resetView();
        g.PonErrorPunto(false);
    }
}

TEST(VistaLibre, LasEscriturasSeRechazanOAvisanUnaVezPorCambio)
{
    TGraphVYR g;
    g.resize(50, 50);
    QSignalSpy vista(&g, &TGraphVYR::viewRectChanged), grosor(&g, &TGraphVYR::curveWidthChanged),
        etiquetas(&g, &TGraphVYR::showLabelsChanged), interactiva(&g, &TGraphVYR::interactiveChanged);
    const double nan = std::nan(""), inf = INFINITY;
    for (const QRectF& r : {QRectF(0, 0, 0, 1), QRectF(0, 0, 1, -1), QRectF(nan, 0, 1, 1), QRectF(0, 0, inf, 1),
                            QRectF(1e300, 0, 1, 1), QRectF(1, 1, 1e-15, 1)})
        g.setViewRect(r);
    EXPECT_TRUE(g.viewRect().isNull());
    EXPECT_EQ(vista.count(), 0);
    const QRectF r(0.1, 0.2, 0.3, 0.4);
    g.setViewRect(r);
    QSignalSpy progreso(&g, &TGraphVYR::OnNotifyProgress);
    g.setViewRect(r);  // the rectangle shown: nothing is drawn again
    EXPECT_EQ(vista.count(), 1);
    EXPECT_EQ(progreso.count(), 0);
    EXPECT_EQ(g.viewRect(), r);
    g.setViewRect(QRectF(0.1, 0.2, 0.3, 0.4 + 1e-16));  // a change QRectF's fuzzy == would miss
    EXPECT_EQ(vista.count(), 2);
    for (double w : {0.0, -1.0, nan, 101.0}) g.setCurveWidth(w);
    EXPECT_EQ(g.curveWidth(), 1);
    g.setCurveWidth(2.5);
    g.setCurveWidth(2.5);
    g.setShowLabels(true);
    g.setShowLabels(true);
    g.setInteractive(true);
    g.setInteractive(true);
    EXPECT_EQ(grosor.count(), 1);
    EXPECT_EQ(etiquetas.count(), 1);
    EXPECT_EQ(interactiva.count(), 1);
    EXPECT_EQ(g.focusPolicy(), Qt::ClickFocus);
    g.resetView();
    EXPECT_TRUE(g.viewRect().isNull());
    EXPECT_EQ(vista.count(), 3);
}

TEST(VistaLibre, LasEtiquetasDeLaImagenCentradaSoloCambianSusRectangulos)
{
    TGraphVYR g;
    g.resize(300, 200);
    g.PonEscala(20);
    g.MuestraGrafica();
    const std::vector<platform::TColor> sin = Marco(g);
    g.setShowLabels(true);
    const std::vector<platform::TColor> con = Marco(g);
    const auto etiquetas = mathvyr::EtiquetasCentradas(300, 200, 20, g.font());
    ASSERT_FALSE(etiquetas.empty());
    long cambiados = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 300 + static_cast<std::size_t>(x);
            bool dentro = false;
            for (const auto& e : etiquetas) dentro = dentro || e.caja.adjusted(-1, -1, 1, 1).contains(x + 0.5, y + 0.5);
            if (!dentro) {
                ASSERT_EQ(con[i], sin[i]) << "pixel " << x << ", " << y << " outside every label";
            } else {
                cambiados += con[i] != sin[i];
            }
        }
    EXPECT_GT(cambiados, 0);
    // The labels stand on the centred grid's lines at nice whole steps: 15 units over
    // 300 pixels with at least 60 between labels is a step of 5, so "5" stands centred
    // under column 150 + 5 x 20.
    bool cinco = false;
    for (const auto& e : etiquetas) cinco = cinco || (e.texto == "5" && std::abs(e.caja.center().x() - 250) < 1);
    EXPECT_TRUE(cinco);
    g.setShowLabels(false);
    EXPECT_EQ(Marco(g), sin);
}

// Each layer in its own colour, as the centred picture draws it: the axes, the grid,
// the background and the curve (colours as TColor values, 0x00BBGGRR).
TEST(VistaLibre, CadaCapaTieneSuColor)
{
    TGraphVYR g;
    g.resize(400, 200);           // 20 pixels a unit: grid steps of 5 in x, 2 in y
    g.PonDivLines(0x0000FF);      // red
    g.PonMiddleLines(0x00FF00);   // green
    g.PonBackground(0x402010);    // a dark blue
    g.PonPoints(0xFF8000);        // a light blue
    g.NuevaExpresion("0.525");    // row 89.5: the middle of row 89
    g.NuevaFuncion(TGraphVYR::_Custom);
    g.setViewRect(QRectF(-10, -5, 20, 10));
    EXPECT_EQ(PixelDe(g, 200, 3), 0x0000FFu);   // the y axis at x = 0
    EXPECT_EQ(PixelDe(g, 3, 100), 0x0000FFu);   // the x axis at y = 0
    EXPECT_EQ(PixelDe(g, 300, 150), 0x00FF00u); // the grid line at x = 5
    EXPECT_EQ(PixelDe(g, 250, 60), 0x00FF00u);  // the grid line at y = 2
    EXPECT_EQ(PixelDe(g, 250, 150), 0x402010u);
    // The curve is antialiased: within a few levels of its colour in each channel.
    const platform::TColor curva = PixelDe(g, 250, 89);
    for (int canal : {0, 8, 16})
        EXPECT_NEAR(static_cast<int>((curva >> canal) & 0xFF), static_cast<int>((0xFF8000u >> canal) & 0xFF), 12)
            << std::hex << curva;
    EXPECT_EQ(Cuenta(g, 0x000000), 0);
}

TEST(VistaLibre, AjustarALaFuncionEncuadraSusValoresSinLosPolos)
{
    TGraphVYR g;
    g.resize(400, 300);
    g.NuevaFuncion(TGraphVYR::_Exp);
    g.setViewRect(QRectF(0, -1, 10, 2));
    ASSERT_TRUE(g.fitToFunction());
    QRectF r = g.viewRect();
    EXPECT_EQ(r.left(), 0);
    EXPECT_EQ(r.width(), 10);
    EXPECT_LE(r.top(), 1);                          // exp(0)
    EXPECT_GE(r.bottom(), std::exp(10.0) * 0.999);  // exp(10), the right edge
    EXPECT_LE(r.bottom(), std::exp(10.0) * 1.2);
    g.NuevaFuncion(TGraphVYR::_Tan);
    g.setViewRect(QRectF(-10, -1, 20, 2));
    ASSERT_TRUE(g.fitToFunction());
    r = g.viewRect();
    // The bulk of tan's values on [-10, 10], not the 1e16 next to its poles.
    EXPECT_GT(r.bottom(), 3);
    EXPECT_LT(r.bottom(), 100);
    EXPECT_LT(r.top(), -3);
    EXPECT_GT(r.top(), -100);
    g.NuevaFuncion(TGraphVYR::_Log);
    g.setViewRect(QRectF(-10, -1, 5, 2));  // log is undefined all over
    EXPECT_FALSE(g.fitToFunction());
    EXPECT_EQ(g.viewRect(), QRectF(-10, -1, 5, 2));
}

TEST(VistaLibre, LaLecturaSigueAlPunteroYSeVaConEl)
{
    TGraphVYR g;
    g.resize(200, 100);
    g.SetShowHint(true);
    g.NuevaFuncion(TGraphVYR::_Sin);
    g.setViewRect(QRectF(-10, -2, 20, 4));
    const std::vector<platform::TColor> antes = Marco(g);
    QSignalSpy salida(&g, &TGraphVYR::pointerLeft);
    QMouseEvent m(QEvent::MouseMove, QPointF(150, 10), QPointF(150, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&g, &m);
    EXPECT_NE(Marco(g), antes);
    // The mark on the curve: sin(5) at column 150 is at row 50 - 25 sin(5).
    const int fila = static_cast<int>(std::floor(50 - 25 * std::sin(5.05)));
    const std::vector<platform::TColor> con = Marco(g);
    int cambiados = 0;
    for (int y = fila - 4; y <= fila + 4; ++y)
        for (int x : {146, 147, 153, 154}) cambiados += con[static_cast<std::size_t>(y * 200 + x)] != antes[static_cast<std::size_t>(y * 200 + x)];
    EXPECT_GE(cambiados, 4);  // the ring's sides on both sides of the line
    // A repaint (an expose, a grab) draws it again with the picture.
    g.paint();
    EXPECT_EQ(Marco(g), con);
    QEvent sale(QEvent::Leave);
    QCoreApplication::sendEvent(&g, &sale);
    EXPECT_EQ(salida.count(), 1);
    EXPECT_EQ(Marco(g), antes);
    g.paint();
    EXPECT_EQ(Marco(g), antes);
    // Turning the hint off takes it away too.
    QCoreApplication::sendEvent(&g, &m);
    EXPECT_EQ(Marco(g), con);
    g.SetShowHint(false);
    EXPECT_EQ(Marco(g), antes);
}

} // namespace
