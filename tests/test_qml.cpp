// The QML module: GraphVYR draws TGraphVYR's frames (shown in a Qt Quick window with
// the software renderer, grabbed as the screen shows them), reports the same progress,
// refuses what the widget refuses; EvalVYR's bindings and events. The suite runs at
// the screen's device pixel ratio: ctest runs it at 1, 2 and 1.5 (QT_SCALE_FACTOR).

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AjustesFlotantes.h"
#include "CursorDePrueba.h"
#include "TablaDeDiagnosticos.h"
#include "Graficas.h"
#include "NucleoGrafica.h"
#include "Raster.h"

#include "CreaQml.h"

namespace {

struct Caso {
    TGraphVYR::TfuncionesVarias funcion;
    const char* propia;
    int escala;
    TGraphVYR::Tprecision precision;
    int ancho, alto;
    TGraphVYR::TGraficarCon modo;
    bool radianes;
    platform::TColor fondo, ejes, rejilla, curva;
};

QString Nombre(platform::TColor c) { return platform::AQColor(c).name(); }

// The enumerations' QML names, in the widget's order.
const char* const Funciones[] = {"Sin", "Cos", "Tan", "Cot", "Sec", "Csc", "Custom", "Exp", "Log", "Atn",
                                 "Asn", "Acs", "Abs", "Neg", "Sqr", "Sqrt", "Sinh", "Cosh", "Tanh"};
const char* const Precisiones[] = {"O_1", "O_01", "O_001", "O_0001"};
const char* const Estilos[] = {"Lines", "Points"};

// A GraphVYR of case c in a window of its size, as a QML program shows it, with the
// further QML declarations `mas`.
struct ItemMostrado {
    explicit ItemMostrado(const Caso& c, const QString& mas = QString())
    {
        item.reset(qobject_cast<QQuickItem*>(
            CreaQml(QStringLiteral("GraphVYR { width: %1; height: %2; functionKind: GraphVYR.%3; expression: \"%4\"; "
                                "pixelsPerUnit: %5; precision: GraphVYR.%6; drawWith: GraphVYR.%7; radians: %8; "
                                "backgroundColor: \"%9\"; divLinesColor: \"%10\"; middleLinesColor: \"%11\"; "
                                "pointsColor: \"%12\"; ")
                     .arg(c.ancho)
                     .arg(c.alto)
                     .arg(QLatin1String(Funciones[c.funcion]))
                     .arg(QLatin1String(c.propia))
                     .arg(c.escala)
                     .arg(QLatin1String(Precisiones[c.precision]))
                     .arg(QLatin1String(Estilos[c.modo]))
                     .arg(c.radianes ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(Nombre(c.fondo), Nombre(c.ejes), Nombre(c.rejilla), Nombre(c.curva)) +
                 mas + QStringLiteral(" }"))
                .release()));
        ventana.resize(c.ancho, c.alto);
        item->setParentItem(ventana.contentItem());
        ventana.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }
    QImage Mostrado() { return ventana.grabWindow().convertToFormat(QImage::Format_RGB32); }

    QQuickWindow ventana;
    std::unique_ptr<QQuickItem> item;
};

// The widget of case c, as a widget program shows it, after `mas` has set the rest.
QImage WidgetMostrado(const Caso& c, const std::function<void(TGraphVYR&)>& mas = {})
{
    CursorDePrueba cursor;
    QWidget ventana;
    auto* g = new TGraphVYR(&ventana);
    g->resize(c.ancho, c.alto);
    g->NuevaExpresion(c.propia);
    g->CambiaRadianes(c.radianes);
    g->PonEscala(static_cast<TGraphVYR::TEscala>(c.escala));
    g->PonPrecision(c.precision);
    g->PonGraficarCon(c.modo);
    g->PonBackground(c.fondo);
    g->PonDivLines(c.ejes);
    g->PonMiddleLines(c.rejilla);
    g->PonPoints(c.curva);
    g->NuevaFuncion(c.funcion);
    if (mas) mas(*g);
    ventana.resize(c.ancho, c.alto);
    ventana.show();
    QApplication::processEvents();
    return g->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

using G = TGraphVYR;

// The touch screen of the suite: one for the whole process, kept where it stays
// reachable (Qt registers a device for good; one per test would be lost each time).
QPointingDevice* PantallaTactil()
{
    static QPointingDevice* const pantalla = QTest::createTouchDevice();
    return pantalla;
}
const Caso Casos[] = {
    {G::_Sin, "", 20, G::O_01, 729, 393, G::_Lines, true, 0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
    {G::_Tan, "", 5, G::O_001, 300, 200, G::_Lines, true, 0xFFFFFF, 0x000000, 0xC0C0C0, 0x800000},
    {G::_Log, "", 10, G::O_0001, 201, 151, G::_Points, true, 0x102030, 0x00FF00, 0x808080, 0x00FFFF},
    {G::_Asn, "", 37, G::O_001, 133, 133, G::_Lines, false, 0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
    {G::_Exp, "", 1, G::O_1, 64, 48, G::_Points, true, 0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
    {G::_Custom, "sin(x)*x", 5, G::O_0001, 400, 250, G::_Lines, true, 0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
    {G::_Custom, "1/x", 50, G::O_001, 320, 240, G::_Lines, true, 0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
    {G::_Custom, "log(x)^2-sqrt(x)", 15, G::O_001, 251, 201, G::_Points, true, 0xFFFFFF, 0xFF0000, 0x00FF00, 0},
    {G::_Custom, "", 20, G::O_01, 100, 100, G::_Lines, true, 0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF},
};

} // namespace

// A GraphVYR shows, pixel for pixel, the frame TGraphVYR shows for the same properties
// and size: functions with failed points and clamps, both styles, grids from none to
// dense, custom colours and an empty custom expression.
TEST(GraphVYR, MuestraElMarcoDelWidget)
{
    for (const Caso& c : Casos) {
        ItemMostrado quick(c);
        const QImage esperado = WidgetMostrado(c);
        const QImage mostrado = quick.Mostrado();
        const std::string que = std::string(c.propia) + " function " + std::to_string(c.funcion) + " scale " +
                                std::to_string(c.escala) + " ratio " + std::to_string(quick.ventana.devicePixelRatio());
        ASSERT_EQ(mostrado.size(), esperado.size()) << que;
        EXPECT_TRUE(mostrado == esperado) << que;
    }
}

// A write draws at once, with the widget's progress reports; the frame follows a resize.
TEST(GraphVYR, UnaEscrituraDibujaConElProgresoDelWidget)
{
    const Caso c = Casos[5];
    ItemMostrado quick(c);
    QSignalSpy progreso(quick.item.get(), SIGNAL(notifyProgress(qreal)));
    QSignalSpy escala(quick.item.get(), SIGNAL(pixelsPerUnitChanged()));
    quick.item->setProperty("pixelsPerUnit", 7);
    EXPECT_EQ(escala.count(), 1);
    UnCuadro(quick.ventana);

    CursorDePrueba cursor;
    TGraphVYR g;
    g.resize(c.ancho, c.alto);
    g.NuevaExpresion(c.propia);
    g.NuevaFuncion(c.funcion);
    g.PonPrecision(c.precision);
    std::vector<double> esperado;
    QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [&](double p) { esperado.push_back(p); });
    g.PonEscala(7);
    ASSERT_FALSE(esperado.empty());
    std::vector<double> obtenido;
    for (const QList<QVariant>& aviso : progreso) obtenido.push_back(aviso.at(0).toDouble());
    EXPECT_EQ(obtenido, esperado);

    Caso otro = c;
    otro.escala = 7;
    otro.ancho = 333;
    quick.ventana.resize(otro.ancho, otro.alto);
    quick.item->setWidth(otro.ancho);
    EXPECT_TRUE(quick.Mostrado() == WidgetMostrado(otro));
}

// Values the widget refuses change nothing and announce nothing; a refused expression
// empties `expression`, raises error() and leaves the custom plot empty.
TEST(GraphVYR, RechazaLoQueElWidgetRechaza)
{
    auto objeto = CreaQml(QStringLiteral("GraphVYR { width: 120; height: 90; functionKind: GraphVYR.Custom; "
                                      "expression: \"x*x\"; pixelsPerUnit: 12 }"));
    QObject* g = objeto.get();
    // A layout gives the graph 200 x 200 unless told otherwise, as the widget asks.
    EXPECT_EQ(g->property("implicitWidth").toDouble(), 200);
    EXPECT_EQ(g->property("implicitHeight").toDouble(), 200);
    QSignalSpy cambios(g, SIGNAL(pixelsPerUnitChanged()));
    QSignalSpy funcion(g, SIGNAL(functionKindChanged()));
    QSignalSpy precision(g, SIGNAL(precisionChanged()));
    QSignalSpy estilo(g, SIGNAL(drawWithChanged()));
    for (int malo : {0, -3, 501, 100000}) g->setProperty("pixelsPerUnit", malo);
    g->setProperty("functionKind", 19);
    g->setProperty("functionKind", -1);
    g->setProperty("precision", 4);
    g->setProperty("drawWith", 2);
    EXPECT_EQ(g->property("pixelsPerUnit").toInt(), 12);
    EXPECT_EQ(g->property("functionKind").toInt(), static_cast<int>(G::_Custom));
    EXPECT_EQ(g->property("precision").toInt(), static_cast<int>(G::O_01));
    EXPECT_EQ(g->property("drawWith").toInt(), static_cast<int>(G::_Lines));
    EXPECT_EQ(cambios.count() + funcion.count() + precision.count() + estilo.count(), 0);

    QSignalSpy error(g, SIGNAL(error()));
    QSignalSpy expresion(g, SIGNAL(expressionChanged()));
    for (const char* mala : {"2*x+", "sin(", "x**2", "\xe9x"}) {
        g->setProperty("expression", QStringLiteral("x+1"));
        g->setProperty("expression", QString::fromLatin1(mala));
        EXPECT_EQ(g->property("expression").toString(), QString()) << mala;
    }
    EXPECT_EQ(error.count(), 4);
    EXPECT_EQ(expresion.count(), 8);
}

// The pointer over the item reports graph units as the widget's mouse tracking does.
TEST(GraphVYR, ElPunteroDaUnidadesDeLaGrafica)
{
    Caso c = Casos[0];
    c.ancho = 201;
    c.alto = 101;
    c.escala = 20;
    ItemMostrado quick(c);
    QSignalSpy xy(quick.item.get(), SIGNAL(notifyXY(qreal, qreal)));
    QTest::mouseMove(&quick.ventana, QPoint(150, 30));
    ASSERT_GE(xy.count(), 1);
    EXPECT_DOUBLE_EQ(xy.last().at(0).toDouble(), (150 - 100) / 20.0);
    EXPECT_DOUBLE_EQ(xy.last().at(1).toDouble(), (50 - 30) / 20.0);
}

// ---------------------------------------------------------------- the free view

namespace {

QString Rect(const QRectF& r)
{
    return QStringLiteral("Qt.rect(%1, %2, %3, %4)")
        .arg(r.x(), 0, 'g', 17)
        .arg(r.y(), 0, 'g', 17)
        .arg(r.width(), 0, 'g', 17)
        .arg(r.height(), 0, 'g', 17);
}

// Two rectangles equal to rounding: each edge within a billionth of the larger side.
::testing::AssertionResult MismoRect(const QRectF& a, const QRectF& b)
{
    const double tol = 1e-9 * std::max({std::abs(b.width()), std::abs(b.height()), 1.0});
    const double da[] = {a.left(), a.top(), a.width(), a.height()}, db[] = {b.left(), b.top(), b.width(), b.height()};
    for (int i = 0; i < 4; ++i)
        if (!(std::abs(da[i] - db[i]) <= tol))
            return ::testing::AssertionFailure()
                   << "(" << a.x() << ", " << a.y() << ", " << a.width() << " x " << a.height() << ") is not ("
                   << b.x() << ", " << b.y() << ", " << b.width() << " x " << b.height() << ")";
    return ::testing::AssertionSuccess();
}

QRectF Vista(QObject* o) { return o->property("viewRect").toRectF(); }

// A 200 x 200 graph in its window showing (-10, -10, 20, 20), interactive, active: one
// pixel is a tenth of a unit on both axes, the origin at the centre.
const QRectF Inicio(-10, -10, 20, 20);
struct Explorable : ItemMostrado {
    Explorable() : ItemMostrado(Cuadrado(), QStringLiteral("viewRect: ") + Rect(Inicio) + QStringLiteral("; interactive: true"))
    {
        ventana.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
    static Caso Cuadrado()
    {
        Caso c = Casos[0];
        c.ancho = c.alto = 200;
        return c;
    }
    // The wheel turned `pasos` notches at p (forwards: away from the user), through the
    // window as the system hands it; whether the item took it.
    bool Rueda(QPointF p, double pasos, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWheelEvent w(p, ventana.mapToGlobal(p), QPoint(), QPoint(0, static_cast<int>(pasos * 120)), Qt::NoButton, m,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&ventana, &w);
        return w.isAccepted();
    }
};

} // namespace

// In the free view the item shows, pixel for pixel, the widget's frame for the same
// rectangle, size and ratio: a smooth curve, poles, dots, nothing plotted, a thick
// curve, and the centred picture with labels.
TEST(GraphVYR, LaVistaLibreMuestraElMarcoDelWidget)
{
    const struct {
        int caso;
        QRectF vista;  // null: the centred picture
        double grosor;
        bool etiquetas;
    } vistas[] = {
        {0, QRectF(-10, -6, 20, 12), 1, false},   {6, QRectF(-2, -3, 4, 6), 2.5, false},
        {7, QRectF(0.5, -3, 9, 4), 1, false},     {8, QRectF(-1, -1, 2, 2), 1, false},
        {1, QRectF(-1e-3, 7, 3e-3, 1e-2), 4, true}, {1, QRectF(), 1, true},
        {2, QRectF(), 1, true},
    };
    for (const auto& v : vistas) {
        const Caso& c = Casos[v.caso];
        QString mas = QStringLiteral("curveWidth: %1; showLabels: %2").arg(v.grosor).arg(v.etiquetas ? "true" : "false");
        if (!v.vista.isNull()) mas += QStringLiteral("; viewRect: ") + Rect(v.vista);
        ItemMostrado quick(c, mas);
        const QImage esperado = WidgetMostrado(c, [&](TGraphVYR& g) {
            g.setViewRect(v.vista);
            g.setCurveWidth(v.grosor);
            g.setShowLabels(v.etiquetas);
        });
        const QImage mostrado = quick.Mostrado();
        const std::string que = std::string(c.propia) + " function " + std::to_string(c.funcion) + " view " +
                                Rect(v.vista).toStdString() + " ratio " + std::to_string(quick.ventana.devicePixelRatio());
        ASSERT_EQ(mostrado.size(), esperado.size()) << que;
        EXPECT_TRUE(mostrado == esperado) << que;
    }
}

// Exploring: each gesture, from (-10, -10, 20, 20) on 200 x 200 pixels, gives the
// rectangle worked out by hand, with one viewRectChanged per rectangle shown; Home and
// a double-click return to where the program put the view.
TEST(GraphVYR, ExplorarDaElRectanguloEsperado)
{
    const double f = 1.2;  // one notch, one key press
    const struct {
        const char* que;
        std::function<void(Explorable&)> haz;
        QRectF esperado;
        int cambios;
    } casos[] = {
        {"wheel forwards at the centre", [](Explorable& e) { EXPECT_TRUE(e.Rueda({100, 100}, 1)); },
         QRectF(-10 / f, -10 / f, 20 / f, 20 / f), 1},
        // (50, 150) is the point (-5, -5), which stays under the pointer.
        {"wheel backwards at (50, 150)", [](Explorable& e) { e.Rueda({50, 150}, -1); }, QRectF(-11, -11, 24, 24), 1},
        {"two notches", [](Explorable& e) { e.Rueda({100, 100}, 2); }, QRectF(-10 / f / f, -10 / f / f, 20 / f / f, 20 / f / f), 1},
        {"Ctrl: x only", [](Explorable& e) { e.Rueda({100, 100}, 1, Qt::ControlModifier); },
         QRectF(-10 / f, -10, 20 / f, 20), 1},
        {"Shift: y only", [](Explorable& e) { e.Rueda({100, 100}, 1, Qt::ShiftModifier); },
         QRectF(-10, -10 / f, 20, 20 / f), 1},
        // The centre follows the pointer: 50 pixels right, 20 down.
        {"left drag",
         [](Explorable& e) {
             QTest::mousePress(&e.ventana, Qt::LeftButton, {}, QPoint(100, 100));
             QTest::mouseMove(&e.ventana, QPoint(150, 120));
             QTest::mouseRelease(&e.ventana, Qt::LeftButton, {}, QPoint(150, 120));
         },
         QRectF(-15, -8, 20, 20), 1},
        {"right drag does not pan",
         [](Explorable& e) {
             QTest::mousePress(&e.ventana, Qt::RightButton, {}, QPoint(100, 100));
             QTest::mouseMove(&e.ventana, QPoint(150, 120));
             QTest::mouseRelease(&e.ventana, Qt::RightButton, {}, QPoint(150, 120));
         },
         Inicio, 0},
        {"+", [](Explorable& e) { QTest::keyClick(&e.ventana, Qt::Key_Plus); }, QRectF(-10 / f, -10 / f, 20 / f, 20 / f), 1},
        {"-", [](Explorable& e) { QTest::keyClick(&e.ventana, Qt::Key_Minus); }, QRectF(-12, -12, 24, 24), 1},
        {"right arrow", [](Explorable& e) { QTest::keyClick(&e.ventana, Qt::Key_Right); }, QRectF(-8, -10, 20, 20), 1},
        {"up arrow", [](Explorable& e) { QTest::keyClick(&e.ventana, Qt::Key_Up); }, QRectF(-10, -8, 20, 20), 1},
        {"Home",
         [](Explorable& e) {
             e.Rueda({30, 30}, 3);
             QTest::keyClick(&e.ventana, Qt::Key_Home);
         },
         Inicio, 2},
        {"double-click",
         [](Explorable& e) {
             e.Rueda({30, 30}, 3);
             QTest::mouseDClick(&e.ventana, Qt::LeftButton, {}, QPoint(60, 60));
         },
         Inicio, 2},
        // Where the program put the view last is where Home goes, not where it started.
        {"Home to the program's last view",
         [](Explorable& e) {
             e.item->setProperty("viewRect", QRectF(1, 2, 3, 4));
             e.Rueda({30, 30}, 3);
             QTest::keyClick(&e.ventana, Qt::Key_Home);
         },
         QRectF(1, 2, 3, 4), 3},
        // Two fingers from 40 to 80 pixels apart about (100, 100): twice as close.
        {"pinch",
         [](Explorable& e) {
             QPointingDevice* pantalla = PantallaTactil();
             QTest::touchEvent(&e.ventana, pantalla).press(0, QPoint(80, 100)).press(1, QPoint(120, 100));
             QTest::touchEvent(&e.ventana, pantalla).move(0, QPoint(60, 100)).move(1, QPoint(140, 100));
             QTest::touchEvent(&e.ventana, pantalla).release(0, QPoint(60, 100)).release(1, QPoint(140, 100));
         },
         QRectF(-5, -5, 10, 10), 1},
        // The first finger alone is the mouse: it pans until the second lands.
        {"pinch, one finger after the other",
         [](Explorable& e) {
             QPointingDevice* pantalla = PantallaTactil();
             QTest::touchEvent(&e.ventana, pantalla).press(0, QPoint(70, 100));
             QTest::touchEvent(&e.ventana, pantalla).move(0, QPoint(80, 100));
             QTest::touchEvent(&e.ventana, pantalla).move(0, QPoint(80, 100)).press(1, QPoint(120, 100));
             QTest::touchEvent(&e.ventana, pantalla).move(0, QPoint(60, 100)).move(1, QPoint(140, 100));
             QTest::touchEvent(&e.ventana, pantalla).release(0, QPoint(60, 100)).release(1, QPoint(140, 100));
         },
         QRectF(-5 - 1, -5, 10, 10), 2},
    };
    for (const auto& c : casos) {
        Explorable e;
        // A click gives the item the keyboard, and changes nothing.
        QTest::mouseClick(&e.ventana, Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_TRUE(e.item->hasActiveFocus()) << c.que;
        QSignalSpy cambios(e.item.get(), SIGNAL(viewRectChanged()));
        c.haz(e);
        EXPECT_TRUE(MismoRect(Vista(e.item.get()), c.esperado)) << c.que;
        EXPECT_EQ(cambios.count(), c.cambios) << c.que;
        // What is shown is the widget's frame of that rectangle.
        const QRectF vista = Vista(e.item.get());
        EXPECT_TRUE(e.Mostrado() == WidgetMostrado(Explorable::Cuadrado(), [&](TGraphVYR& g) { g.setViewRect(vista); }))
            << c.que;
    }
}

// The mouse signals, at the item's logical positions, in the widget's order (a press
// of any button, its release, a click of the left one, a double-click; a finger as the
// left button), the same whether the item is interactive or not. Not interactive, the wheel and the keys pass
// on untouched, a click takes no focus and a drag does not pan.
TEST(GraphVYR, LasSenalesDelRatonYSinInteraccion)
{
    QPointingDevice* pantalla = PantallaTactil();
    for (const bool interactiva : {false, true}) {
        Caso c = Explorable::Cuadrado();
        ItemMostrado quick(c, QStringLiteral("viewRect: ") + Rect(Inicio) + QStringLiteral(
            "; interactive: %1; property var eventos: []\n"
            "onPressed: (x, y) => eventos.push(\"pressed \" + x + \" \" + y)\n"
            "onReleased: (x, y) => eventos.push(\"released \" + x + \" \" + y)\n"
            "onClicked: (x, y) => eventos.push(\"clicked \" + x + \" \" + y)\n"
            "onDoubleClicked: (x, y) => eventos.push(\"doubleClicked \" + x + \" \" + y)\n").arg(interactiva ? "true" : "false"));
        QQuickItem* g = quick.item.get();
        quick.ventana.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&quick.ventana));
        const auto eventos = [&] { return g->property("eventos").toStringList().join(QStringLiteral(", ")).toStdString(); };
        const std::string que = interactiva ? "interactive" : "not interactive";

        QTest::mouseClick(&quick.ventana, Qt::LeftButton, {}, QPoint(30, 40));
        EXPECT_EQ(eventos(), "pressed 30 40, released 30 40, clicked 30 40") << que;
        EXPECT_EQ(g->hasActiveFocus(), interactiva) << que;
        g->setProperty("eventos", QStringList());
        QTest::mouseClick(&quick.ventana, Qt::RightButton, {}, QPoint(70, 20));
        EXPECT_EQ(eventos(), "pressed 70 20, released 70 20") << que;
        g->setProperty("eventos", QStringList());
        // Released outside the item (the window is larger): no click.
        quick.ventana.resize(250, 250);
        QTest::mousePress(&quick.ventana, Qt::LeftButton, {}, QPoint(190, 190));
        QTest::mouseRelease(&quick.ventana, Qt::LeftButton, {}, QPoint(220, 230));
        EXPECT_EQ(eventos(), "pressed 190 190, released 220 230") << que;
        g->setProperty("eventos", QStringList());
        g->setProperty("viewRect", Inicio);
        QTest::mouseDClick(&quick.ventana, Qt::LeftButton, {}, QPoint(6, 8));
        EXPECT_EQ(eventos(), "pressed 6 8, released 6 8, clicked 6 8, pressed 6 8, doubleClicked 6 8, released 6 8") << que;
        // A finger is the left button.
        g->setProperty("eventos", QStringList());
        QTest::touchEvent(&quick.ventana, pantalla).press(0, QPoint(30, 40));
        QTest::touchEvent(&quick.ventana, pantalla).release(0, QPoint(30, 40));
        EXPECT_EQ(eventos(), "pressed 30 40, released 30 40, clicked 30 40") << que;

        if (interactiva) continue;
        QSignalSpy cambios(g, SIGNAL(viewRectChanged()));
        QWheelEvent w(QPointF(100, 100), quick.ventana.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(g, &w);
        EXPECT_FALSE(w.isAccepted());
        for (int tecla : {Qt::Key_Plus, Qt::Key_Left, Qt::Key_Home}) {
            QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
            QCoreApplication::sendEvent(g, &k);
            EXPECT_FALSE(k.isAccepted()) << tecla;
        }
        QTest::mousePress(&quick.ventana, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&quick.ventana, QPoint(150, 120));
        QTest::mouseRelease(&quick.ventana, Qt::LeftButton, {}, QPoint(150, 120));
        EXPECT_EQ(cambios.count(), 0);
        EXPECT_EQ(Vista(g), Inicio);
    }
}

// With the hint on, the pointer over the free view shows the read-out the graph's core
// draws at its column, notifyXY gives the free view's units, and leaving shows the
// picture again and raises pointerLeft once. Without the hint nothing is drawn over it.
TEST(GraphVYR, LaLecturaSigueAlPuntero)
{
    for (const bool pista : {true, false}) {
        Caso c = Explorable::Cuadrado();
        ItemMostrado quick(c, QStringLiteral("viewRect: ") + Rect(Inicio) +
                                  QStringLiteral("; showHint: %1").arg(pista ? "true" : "false"));
        QQuickItem* g = quick.item.get();
        const QImage sin = quick.Mostrado();
        const double razon = quick.ventana.effectiveDevicePixelRatio();

        mathvyr::NucleoGrafica nucleo;
        nucleo.PonVista(Inicio);
        nucleo.PonFuente(QGuiApplication::font());
        ASSERT_TRUE(nucleo.Dibuja(c.ancho, c.alto, razon, {}));
        const platform::TBitmap* b = nucleo.ConLectura(50);
        ASSERT_TRUE(b);
        const QImage lectura =
            QImage(reinterpret_cast<const uchar*>(b->Bits()), b->Width(), b->Height(), b->Width() * 4, QImage::Format_RGB32)
                .copy();
        ASSERT_FALSE(lectura == sin);

        QSignalSpy xy(g, SIGNAL(notifyXY(qreal, qreal)));
        QSignalSpy fuera(g, SIGNAL(pointerLeft()));
        const QPointF p(50.5, 150.5);  // the point (-5, -5), at pixel (50, 150)
        QHoverEvent entra(QEvent::HoverEnter, p, g->mapToGlobal(p), QPointF(-1, -1));
        QCoreApplication::sendEvent(g, &entra);
        QHoverEvent mueve(QEvent::HoverMove, p, g->mapToGlobal(p), QPointF(1, 1));
        QCoreApplication::sendEvent(g, &mueve);
        ASSERT_GE(xy.count(), 1);
        EXPECT_DOUBLE_EQ(xy.last().at(0).toDouble(), -5);
        EXPECT_DOUBLE_EQ(xy.last().at(1).toDouble(), -5);
        EXPECT_TRUE(quick.Mostrado() == (pista ? lectura : sin)) << pista;
        QHoverEvent sale(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), p);
        QCoreApplication::sendEvent(g, &sale);
        EXPECT_EQ(fuera.count(), 1);
        EXPECT_TRUE(quick.Mostrado() == sin) << pista;
    }
}

// mapToGraph and mapFromGraph: the free view's and the centred picture's units at
// pixels worked out by hand, and each the other's inverse to well within a pixel.
TEST(GraphVYR, DePixelesAUnidadesYDeVuelta)
{
    auto libre = CreaQml(QStringLiteral("GraphVYR { width: 200; height: 200; viewRect: ") + Rect(Inicio) + QStringLiteral(" }"));
    auto centrada = CreaQml(QStringLiteral("GraphVYR { width: 201; height: 101; pixelsPerUnit: 20 }"));
    const auto llama = [](QObject* o, const char* metodo, QPointF p) {
        QPointF r;
        EXPECT_TRUE(QMetaObject::invokeMethod(o, metodo, Q_RETURN_ARG(QPointF, r), Q_ARG(QPointF, p))) << metodo;
        return r;
    };
    const struct {
        QObject* g;
        QPointF pixel, unidades;
    } casos[] = {
        {libre.get(), {50, 150}, {-5, -5}},  {libre.get(), {0, 0}, {-10, 10}}, {libre.get(), {200, 200}, {10, -10}},
        {libre.get(), {125, 25}, {2.5, 7.5}}, {centrada.get(), {150, 30}, {2.5, 1}}, {centrada.get(), {100, 50}, {0, 0}},
    };
    for (const auto& c : casos) {
        const QPointF u = llama(c.g, "mapToGraph", c.pixel);
        EXPECT_NEAR(u.x(), c.unidades.x(), 1e-12) << c.pixel.x() << ", " << c.pixel.y();
        EXPECT_NEAR(u.y(), c.unidades.y(), 1e-12) << c.pixel.x() << ", " << c.pixel.y();
        const QPointF p = llama(c.g, "mapFromGraph", c.unidades);
        EXPECT_NEAR(p.x(), c.pixel.x(), 1e-9);
        EXPECT_NEAR(p.y(), c.pixel.y(), 1e-9);
    }
    for (QObject* g : {libre.get(), centrada.get()})
        for (QPointF p : {QPointF(0.25, 99.5), QPointF(13.7, 71.2), QPointF(199, 3)}) {
            const QPointF vuelta = llama(g, "mapFromGraph", llama(g, "mapToGraph", p));
            EXPECT_LT(std::hypot(vuelta.x() - p.x(), vuelta.y() - p.y()), 1e-6) << p.x() << ", " << p.y();
        }
    // visibleRect: the free view's rectangle, or what the centred picture shows.
    QRectF visible;
    QMetaObject::invokeMethod(libre.get(), "visibleRect", Q_RETURN_ARG(QRectF, visible));
    EXPECT_EQ(visible, Inicio);
    QMetaObject::invokeMethod(centrada.get(), "visibleRect", Q_RETURN_ARG(QRectF, visible));
    EXPECT_TRUE(MismoRect(visible, QRectF(-100 / 20.0, -51 / 20.0, 201 / 20.0, 101 / 20.0)));
}

// valueAt: the plotted function's value, NaN where the point fails or nothing is
// plotted; fitToFunction frames y as the widget does and becomes where Home returns.
TEST(GraphVYR, ValorYAjusteALaFuncion)
{
    const auto valor = [](QObject* g, double x) {
        double y = 0;
        EXPECT_TRUE(QMetaObject::invokeMethod(g, "valueAt", Q_RETURN_ARG(double, y), Q_ARG(double, x)));
        return y;
    };
    auto g = CreaQml(QStringLiteral("GraphVYR { width: 300; height: 200; viewRect: Qt.rect(-10, -5, 20, 10) }"));
    EXPECT_DOUBLE_EQ(valor(g.get(), 0.5), std::sin(0.5));
    g->setProperty("radians", false);
    EXPECT_DOUBLE_EQ(valor(g.get(), 90), 1);
    g->setProperty("functionKind", static_cast<int>(TGraphVYR::_Custom));
    EXPECT_TRUE(std::isnan(valor(g.get(), 2)));  // no expression: nothing plotted
    g->setProperty("expression", QStringLiteral("sqrt(x)"));
    EXPECT_DOUBLE_EQ(valor(g.get(), 2), std::sqrt(2.0));
    EXPECT_TRUE(std::isnan(valor(g.get(), -1)));
    g->setProperty("expression", QStringLiteral("1/x"));
    EXPECT_TRUE(std::isnan(valor(g.get(), 0)));

    const auto ajusta = [](QObject* o) {
        bool hecho = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(o, "fitToFunction", Q_RETURN_ARG(bool, hecho)));
        return hecho;
    };
    // sqrt(x) has no finite value left of 0: nothing changes.
    g->setProperty("expression", QStringLiteral("sqrt(x)"));
    g->setProperty("viewRect", QRectF(-10, -5, 5, 10));
    QSignalSpy cambios(g.get(), SIGNAL(viewRectChanged()));
    EXPECT_FALSE(ajusta(g.get()));
    EXPECT_EQ(cambios.count(), 0);
    EXPECT_EQ(Vista(g.get()), QRectF(-10, -5, 5, 10));

    g->setProperty("functionKind", static_cast<int>(TGraphVYR::_Sin));
    g->setProperty("radians", true);
    g->setProperty("viewRect", QRectF(-10, -5, 20, 10));
    CursorDePrueba cursor;
    TGraphVYR w;
    w.resize(300, 200);
    w.setViewRect(QRectF(-10, -5, 20, 10));
    ASSERT_TRUE(w.fitToFunction());
    cambios.clear();
    EXPECT_TRUE(ajusta(g.get()));
    EXPECT_EQ(cambios.count(), 1);
    EXPECT_TRUE(MismoRect(Vista(g.get()), w.viewRect()));
    // sin spans -1..1 over 20 units: x is kept, y framed about it.
    EXPECT_EQ(Vista(g.get()).left(), -10);
    EXPECT_EQ(Vista(g.get()).width(), 20);
    EXPECT_LT(Vista(g.get()).top(), -0.99);
    EXPECT_GT(Vista(g.get()).bottom(), 0.99);
    EXPECT_LT(Vista(g.get()).height(), 2.5);
    // Exploring from there, Home returns to the fitted view.
    const QRectF ajustada = Vista(g.get());
    g->setProperty("interactive", true);
    for (int tecla : {Qt::Key_Minus, Qt::Key_Left, Qt::Key_Home}) {
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
        QCoreApplication::sendEvent(g.get(), &k);
        EXPECT_TRUE(k.isAccepted()) << tecla;
    }
    EXPECT_EQ(cambios.count(), 4);
    EXPECT_EQ(Vista(g.get()), ajustada);
}

// EvalVYR: bound both ways (x from a property, a text from the result), its events in
// the component's order, errors as flags, and non-finite x an execution error.
TEST(EvalVYR, EnlacesYEventos)
{
    auto objeto = CreaQml(QStringLiteral(
        "QtObject {\n"
        "  property real entrada: 3\n"
        "  property var eventos: []\n"
        "  property string texto: evaluador.hasError ? \"error\" : String(evaluador.result)\n"
        "  property EvalVYR evaluador: EvalVYR {\n"
        "    expression: \"2*x+1\"; xValue: entrada\n"
        "    onExpresionResult: (r) => eventos.push(\"result \" + r)\n"
        "    onErrorSyntax: eventos.push(\"syntax\")\n"
        "    onErrorExecute: eventos.push(\"execute\")\n"
        "  }\n"
        "}"));
    QObject* raiz = objeto.get();
    auto* e = qvariant_cast<QObject*>(raiz->property("evaluador"));
    ASSERT_TRUE(e);
    const auto eventos = [&] { return raiz->property("eventos").toStringList(); };
    EXPECT_EQ(raiz->property("texto").toString(), QStringLiteral("7"));

    raiz->setProperty("eventos", QStringList());
    raiz->setProperty("entrada", 4.5);
    EXPECT_EQ(e->property("xValue").toDouble(), 4.5);
    EXPECT_EQ(raiz->property("texto").toString(), QStringLiteral("10"));
    EXPECT_EQ(eventos(), QStringList{QStringLiteral("result 10")});

    raiz->setProperty("eventos", QStringList());
    e->setProperty("expression", QStringLiteral("sqrt(x)-"));
    EXPECT_TRUE(e->property("hasSyntaxError").toBool());
    EXPECT_TRUE(e->property("hasError").toBool());
    EXPECT_EQ(raiz->property("texto").toString(), QStringLiteral("error"));
    e->setProperty("expression", QStringLiteral("sqrt(x)"));
    EXPECT_FALSE(e->property("hasSyntaxError").toBool());
    raiz->setProperty("entrada", -4);
    EXPECT_TRUE(e->property("hasExecuteError").toBool());
    for (double x : {qQNaN(), qInf(), -qInf()}) raiz->setProperty("entrada", x);
    EXPECT_TRUE(e->property("hasExecuteError").toBool());
    raiz->setProperty("entrada", 16);
    EXPECT_FALSE(e->property("hasError").toBool());
    EXPECT_EQ(raiz->property("texto").toString(), QStringLiteral("4"));
    EXPECT_EQ(eventos(), (QStringList{QStringLiteral("syntax"), QStringLiteral("result 2.1213203435596424"),
                                      QStringLiteral("execute"), QStringLiteral("execute"), QStringLiteral("execute"),
                                      QStringLiteral("execute"), QStringLiteral("result 4")}));
}

// What is wrong and where, through both QML types: the same table as the components'.
TEST(EvalVYR, DicenQueYDonde)
{
    auto evaluador = CreaQml(QStringLiteral("EvalVYR {}"));
    auto grafica = CreaQml(QStringLiteral("GraphVYR { width: 20; height: 20 }"));
    for (QObject* o : {evaluador.get(), grafica.get()}) {
        for (const CasoDeDiagnostico& c : CasosDeDiagnostico) {
            const QString texto = QString::fromLatin1(c.texto.data(), static_cast<int>(c.texto.size()));
            o->setProperty("expression", QStringLiteral("x+1"));
            o->setProperty("expression", texto);
            const std::string que = std::string(o->metaObject()->className()) + ", text \"" + c.texto + "\"";
            EXPECT_EQ(o->property("errorCode").toInt(), c.codigo) << que;
            EXPECT_EQ(o->property("errorPosition").toInt(), c.posicion) << que;
            EXPECT_EQ(o->property("errorMessage").toString().toStdString(), c.mensaje) << que;
        }
    }
}

// The QML evaluator: one evaluation when the component is complete, whatever the order
// of the declarations (no execute error from an x declared after its expression); a
// result beyond QML's real is an overflow fault, not a successful Infinity; resultText
// has every digit; the kind of each fault.
TEST(EvalVYR, UnaEvaluacionAlCompletarYLosDesbordes)
{
    auto objeto = CreaQml(QStringLiteral(
        "QtObject {\n"
        "  property var eventos: []\n"
        "  property EvalVYR evaluador: EvalVYR {\n"
        "    expression: \"log(x)\"; xValue: 2; radians: false\n"
        "    onExpresionResult: (r) => eventos.push(\"result \" + r)\n"
        "    onErrorExecute: eventos.push(\"execute \" + errorCode)\n"
        "  }\n"
        "}"));
    QObject* raiz = objeto.get();
    auto* e = qvariant_cast<QObject*>(raiz->property("evaluador"));
    ASSERT_TRUE(e);
    EXPECT_EQ(raiz->property("eventos").toStringList(), QStringList{QStringLiteral("result 0.6931471805599453")});
    EXPECT_FALSE(e->property("hasError").toBool());
    EXPECT_EQ(e->property("resultText").toString(), QStringLiteral("0.693147180559945309"));

    const struct {
        const char* texto;
        double x;
        int codigo;
    } casos[] = {{"x*x", 1e200, 22}, {"exp(x)", 800, 22}, {"1/x", 0, 20}, {"sqrt(x)", -1, 21}, {"log(x)", 0, 21},
                 {"exp(x)", 1e5, 22}};
    for (const auto& c : casos) {
        e->setProperty("xValue", 1);
        e->setProperty("expression", QString::fromLatin1(c.texto));  // evaluated at 1
        const double antes = e->property("result").toDouble();
        raiz->setProperty("eventos", QStringList());
        e->setProperty("xValue", c.x);
        const QStringList eventos = raiz->property("eventos").toStringList();
        ASSERT_FALSE(eventos.isEmpty()) << c.texto;
        EXPECT_EQ(eventos.last(), QStringLiteral("execute %1").arg(c.codigo)) << c.texto;
        EXPECT_TRUE(e->property("hasExecuteError").toBool()) << c.texto;
        EXPECT_TRUE(e->property("hasError").toBool()) << c.texto;
        EXPECT_EQ(e->property("errorCode").toInt(), c.codigo) << c.texto;
        EXPECT_EQ(e->property("result").toDouble(), antes) << c.texto;  // kept, as a fault keeps it
        EXPECT_TRUE(std::isfinite(e->property("result").toDouble())) << c.texto;
    }
    e->setProperty("expression", QStringLiteral("x*x"));
    e->setProperty("xValue", 3);
    EXPECT_FALSE(e->property("hasError").toBool());
    EXPECT_EQ(e->property("errorCode").toInt(), 0);
    EXPECT_EQ(e->property("result").toDouble(), 9.0);
}

// The QML types' own numbers (the evaluator's x, result and result event, the pointer's
// graph units) are those of the default settings whatever rounding, x87 precision or
// flush-to-zero the program left set, which come back afterwards.
TEST(EvalVYR, LosAjustesDelLlamadorNoCambianLosNumeros)
{
    auto objeto = CreaQml(QStringLiteral("EvalVYR { expression: \"x/3+0.7\" }"));
    QObject* e = objeto.get();
    Caso c = Casos[0];
    c.ancho = 201;
    c.alto = 101;
    c.escala = 7;
    ItemMostrado quick(c);
    const auto numeros = [&] {
        std::vector<double> v;
        QSignalSpy resultado(e, SIGNAL(expresionResult(double)));
        QSignalSpy xy(quick.item.get(), SIGNAL(notifyXY(qreal, qreal)));
        for (double x : {1.0, 1e-310, 2.0 / 3.0}) {
            e->setProperty("xValue", x);
            v.push_back(e->property("xValue").toDouble());
            v.push_back(e->property("result").toDouble());
        }
        // Hover events sent to the item itself: the positions are the item's exactly, not
        // positions that Qt scaled to the screen and back (under the caller's rounding).
        for (QPointF p : {QPointF(150, 30), QPointF(40, 80)}) {
            QHoverEvent hover(QEvent::HoverMove, p, quick.item->mapToGlobal(p), QPointF(1, 1));
            QCoreApplication::sendEvent(quick.item.get(), &hover);
        }
        for (const auto& a : resultado) v.push_back(a.at(0).toDouble());
        for (const auto& a : xy) v.insert(v.end(), {a.at(0).toDouble(), a.at(1).toDouble()});
        return v;
    };
    const std::vector<double> normal = numeros();
    ASSERT_EQ(normal.size(), 13u);  // three x, three results, three events, two positions
    for (const Ajuste& ajuste : Ajustes) {
        std::vector<double> otro;
        std::uint16_t controlTras, controlAntes;
        unsigned mxcsrTras, mxcsrAntes;
        {
            const BajoAjuste bajo(ajuste);
            controlAntes = bajo.controlX87;
            mxcsrAntes = bajo.mxcsr;
            otro = numeros();
            controlTras = ControlX87();
            mxcsrTras = _mm_getcsr() & ~0x3Fu;
        }
        ASSERT_EQ(otro.size(), normal.size()) << ajuste.nombre;
        for (std::size_t i = 0; i < normal.size(); ++i)
            EXPECT_TRUE(MismosBits(otro[i], normal[i])) << ajuste.nombre << ", value " << i << ": " << otro[i];
        EXPECT_EQ(controlTras, controlAntes) << ajuste.nombre;
        EXPECT_EQ(mxcsrTras, mxcsrAntes) << ajuste.nombre;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace {

// A GraphVYR of 200 x 200 (sin x at 10 pixels per unit) with the further QML
// declarations `mas`, in a window of colour `debajo`.
struct ItemSobre {
    ItemSobre(const QString& mas, QColor debajo)
    {
        item.reset(qobject_cast<QQuickItem*>(
            CreaQml(QStringLiteral("GraphVYR { width: 200; height: 200; ") + mas + QStringLiteral(" }")).release()));
        ventana.setColor(debajo);
        ventana.resize(200, 200);
        item->setParentItem(ventana.contentItem());
        ventana.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }
    // The colour the screen shows at the logical pixel (x, y).
    QColor En(int x, int y)
    {
        const QImage marco = ventana.grabWindow();
        const double r = ventana.devicePixelRatio();
        return marco.pixelColor(static_cast<int>((x + 0.5) * r), static_cast<int>((y + 0.5) * r));
    }
    QQuickWindow ventana;
    std::unique_ptr<QQuickItem> item;
};

bool Cerca(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

std::string Texto(QColor c) { return c.name(QColor::HexArgb).toStdString(); }

} // namespace

// A colour with alpha is read back with it and drawn with it: a transparent background
// shows what lies beneath the item, a half-transparent one blends with it, the opaque
// axes and curve stay as they are.
TEST(GraphVYR, LosColoresTransparentesDejanVerLoDeDebajo)
{
    struct Caso {
        const char* fondo;
        QColor debajo, esperado;
    };
    const Caso casos[] = {
        {"transparent", Qt::green, Qt::green},
        {"#8000ff00", Qt::white, QColor(127, 255, 127)},
        {"#40000000", QColor(0, 0, 200), QColor(0, 0, 150)},
        {"#102030", Qt::green, QColor(0x10, 0x20, 0x30)},
    };
    for (const Caso& c : casos) {
        ItemSobre q(QStringLiteral("backgroundColor: \"%1\"").arg(QLatin1String(c.fondo)), c.debajo);
        EXPECT_EQ(q.item->property("backgroundColor").value<QColor>(), QColor(QLatin1String(c.fondo))) << c.fondo;
        EXPECT_TRUE(Cerca(q.En(5, 5), c.esperado)) << c.fondo << ": " << Texto(q.En(5, 5));
        EXPECT_EQ(q.En(100, 3), QColor(Qt::red)) << c.fondo;  // the y axis
        EXPECT_EQ(q.En(110, 3), QColor(Qt::blue)) << c.fondo;  // a grid line
    }
    // A transparent curve over an opaque background: only the curve's pixels let through.
    // y = 0: the curve covers the x axis, row 100.
    ItemSobre q(QStringLiteral("functionKind: GraphVYR.Custom; expression: \"0\"; pointsColor: \"#00ffffff\"; "
                               "backgroundColor: \"#000000\""),
                Qt::green);
    QSignalSpy curva(q.item.get(), SIGNAL(pointsColorChanged()));
    EXPECT_EQ(q.En(5, 5), QColor(Qt::black));
    EXPECT_EQ(q.En(50, 100), QColor(Qt::green));
    q.item->setProperty("pointsColor", QColor(255, 255, 255));
    EXPECT_EQ(curva.count(), 1);  // the alpha alone changed
    EXPECT_EQ(q.En(50, 100), QColor(Qt::white));
}

// With usePalette the item draws in the application's palette, follows it when it
// changes and goes back to its own colours, which never changed.
TEST(GraphVYR, UsePaletteSigueLaPaletaDeLaAplicacion)
{
    const QPalette original = QGuiApplication::palette();
    QPalette claro = original, oscuro = original;
    claro.setColor(QPalette::Base, Qt::white);
    claro.setColor(QPalette::Text, Qt::black);
    claro.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    oscuro.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    oscuro.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    oscuro.setColor(QPalette::Highlight, QColor(0xff, 0xa0, 0x40));
    QGuiApplication::setPalette(claro);
    {
        // y = 0: the curve covers the x axis, row 100.
        ItemSobre q(QStringLiteral("usePalette: true; functionKind: GraphVYR.Custom; expression: \"0\""), Qt::green);
        EXPECT_EQ(q.En(5, 5), QColor(Qt::white));
        EXPECT_EQ(q.En(100, 3), QColor(Qt::black));
        EXPECT_EQ(q.En(110, 3), QColor(0xbf, 0xbf, 0xbf));
        EXPECT_EQ(q.En(50, 100), QColor(0x30, 0x8c, 0xc6));
        QGuiApplication::setPalette(oscuro);
        QCoreApplication::processEvents();
        EXPECT_EQ(q.En(5, 5), QColor(0x2a, 0x2a, 0x2a));
        EXPECT_EQ(q.En(100, 3), QColor(0xe6, 0xe6, 0xe6));
        EXPECT_EQ(q.En(50, 100), QColor(0xff, 0xa0, 0x40));
        EXPECT_EQ(q.item->property("backgroundColor").value<QColor>(), QColor(Qt::black));
        QSignalSpy aviso(q.item.get(), SIGNAL(usePaletteChanged()));
        q.item->setProperty("usePalette", false);
        EXPECT_EQ(aviso.count(), 1);
        EXPECT_EQ(q.En(5, 5), QColor(Qt::black));
        EXPECT_EQ(q.En(100, 3), QColor(Qt::red));
    }
    QGuiApplication::setPalette(original);
}

// The item's attached Accessible properties: a chart named after what it plots and
// described by the rectangle shown; a name the program gave stays.
TEST(GraphVYR, AccessibleDiceLoQueSeTraza)
{
    ItemSobre q(QString(), Qt::black);
    QQmlContext* contexto = qmlContext(q.item.get());
    const auto lee = [&](const char* p) { return QQmlProperty(q.item.get(), QLatin1String(p), contexto).read(); };
    EXPECT_EQ(lee("Accessible.role").toInt(), static_cast<int>(QAccessible::Chart));
    EXPECT_EQ(lee("Accessible.name").toString().toStdString(), "Graph of sin(x)");
    EXPECT_EQ(lee("Accessible.description").toString().toStdString(), "x from -10 to 10, y from -10 to 10");
    q.item->setProperty("functionKind", 2);  // Tan
    EXPECT_EQ(lee("Accessible.name").toString().toStdString(), "Graph of tan(x)");
    q.item->setProperty("viewRect", QRectF(-10, -5, 20, 10));
    EXPECT_EQ(lee("Accessible.description").toString().toStdString(), "x from -10 to 10, y from -5 to 5");
    q.item->setProperty("functionKind", 6);  // Custom
    q.item->setProperty("expression", QStringLiteral("x^2-1"));
    EXPECT_EQ(lee("Accessible.name").toString().toStdString(), "Graph of x^2-1");

    ItemSobre nombrado(QStringLiteral("Accessible.name: \"Sales\""), Qt::black);
    nombrado.item->setProperty("functionKind", 2);
    EXPECT_EQ(QQmlProperty(nombrado.item.get(), QStringLiteral("Accessible.name"), qmlContext(nombrado.item.get()))
                  .read()
                  .toString()
                  .toStdString(),
              "Sales");
}

// Writing the value a property holds does nothing, as with Qt Quick's own types: no
// change signal and no plot (no progress report), for every writable property; a
// refused expression written again is told again.
TEST(GraphVYR, EscribirElValorQueTieneNoHaceNada)
{
    const Caso c = Casos[3];
    ItemMostrado quick(c, QStringLiteral("viewRect: Qt.rect(-3, -2, 6, 4); curveWidth: 2"));
    QQuickItem* g = quick.item.get();
    QSignalSpy progreso(g, SIGNAL(notifyProgress(qreal)));
    const QMetaObject* mo = g->metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (!p.isWritable()) continue;
        QSignalSpy aviso(g, p.notifySignal());
        progreso.clear();
        ASSERT_TRUE(g->setProperty(p.name(), g->property(p.name()))) << p.name();
        UnCuadro(quick.ventana);
        EXPECT_EQ(aviso.count(), 0) << p.name();
        EXPECT_EQ(progreso.count(), 0) << p.name();
    }
    QSignalSpy error(g, SIGNAL(error()));
    g->setProperty("expression", QStringLiteral("sin(x"));
    g->setProperty("expression", QStringLiteral("sin(x"));
    EXPECT_EQ(error.count(), 2);
    // A new value plots, with its progress.
    progreso.clear();
    g->setProperty("functionKind", QVariant::fromValue(static_cast<int>(G::_Cos)));
    UnCuadro(quick.ventana);
    EXPECT_GT(progreso.count(), 0);
}

// One notifyXY per pointer move: the hover Qt Quick sends again after a frame, with the
// pointer where it was, is not told twice.
TEST(GraphVYR, UnMovimientoDelPunteroSeAvisaUnaVez)
{
    const Caso c = Casos[3];
    ItemMostrado quick(c);
    QQuickItem* g = quick.item.get();
    QSignalSpy xy(g, SIGNAL(notifyXY(qreal, qreal)));
    const auto mueve = [&](QPointF p) {
        QHoverEvent e(QEvent::HoverMove, p, quick.ventana.mapToGlobal(p), p);
        QCoreApplication::sendEvent(g, &e);
    };
    mueve(QPointF(10, 20));
    mueve(QPointF(10, 20));  // the same place again, as after a frame
    EXPECT_EQ(xy.count(), 1);
    mueve(QPointF(11, 20));
    EXPECT_EQ(xy.count(), 2);
    QHoverEvent sale(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(11, 20));
    QCoreApplication::sendEvent(g, &sale);
    mueve(QPointF(11, 20));  // back in at the same place: a move
    EXPECT_EQ(xy.count(), 3);
}

// Writes made together draw once, in the polish step before the next frame: a script
// that sets five properties reports one plot's progress.
TEST(GraphVYR, VariasEscriturasDibujanUnaVezPorCuadro)
{
    const Caso c = Casos[5];
    ItemMostrado quick(c);
    QQuickItem* g = quick.item.get();
    QSignalSpy progreso(g, SIGNAL(notifyProgress(qreal)));
    g->setProperty("pixelsPerUnit", 7);
    g->setProperty("expression", QStringLiteral("cos(x)*x"));
    g->setProperty("drawWith", QVariant::fromValue(static_cast<int>(G::_Points)));
    g->setProperty("radians", false);
    g->setProperty("pixelsPerUnit", 9);
    EXPECT_EQ(progreso.count(), 0);  // nothing drawn in the writes
    UnCuadro(quick.ventana);
    ASSERT_FALSE(progreso.isEmpty());
    EXPECT_EQ(std::count_if(progreso.begin(), progreso.end(), [](const QList<QVariant>& a) { return a.at(0).toDouble() == 0; }), 1);
    EXPECT_EQ(progreso.last().at(0).toDouble(), 100);
    Caso otro = c;
    otro.propia = "cos(x)*x";
    otro.escala = 9;
    otro.modo = G::_Points;
    otro.radianes = false;
    EXPECT_TRUE(quick.Mostrado() == WidgetMostrado(otro));
}

// A hidden item is not drawn; shown again, it draws what it was given meanwhile.
TEST(GraphVYR, UnaGraficaOcultaSeDibujaAlMostrarse)
{
    const Caso c = Casos[1];
    ItemMostrado quick(c);
    QQuickItem* g = quick.item.get();
    QSignalSpy progreso(g, SIGNAL(notifyProgress(qreal)));
    g->setVisible(false);
    g->setProperty("pixelsPerUnit", 12);
    UnCuadro(quick.ventana);
    EXPECT_EQ(progreso.count(), 0);
    g->setVisible(true);
    Caso otro = c;
    otro.escala = 12;
    EXPECT_TRUE(quick.Mostrado() == WidgetMostrado(otro));
    EXPECT_GT(progreso.count(), 0);
}

// With asynchronous the writes return before any plot, busy tells when one runs, the
// progress arrives while it runs, and the frame shown at the end is the widget's.
TEST(GraphVYR, AsincronaTerminaConElMarcoDelWidget)
{
    for (const Caso& c : {Casos[5], Casos[2], Casos[6]}) {
        ItemMostrado quick(c, QStringLiteral("asynchronous: true"));
        QQuickItem* g = quick.item.get();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !g->property("busy").toBool(); }, 60000));
        const QImage antes = quick.Mostrado();
        QSignalSpy progreso(g, SIGNAL(notifyProgress(qreal)));
        QSignalSpy ocupada(g, SIGNAL(busyChanged()));
        g->setProperty("pixelsPerUnit", c.escala + 3);
        g->setProperty("radians", !c.radianes);
        UnCuadro(quick.ventana);
        EXPECT_TRUE(g->property("busy").toBool());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !g->property("busy").toBool(); }, 60000));
        EXPECT_EQ(ocupada.count(), 2);
        ASSERT_FALSE(progreso.isEmpty());
        EXPECT_EQ(progreso.first().at(0).toDouble(), 0);
        EXPECT_EQ(progreso.last().at(0).toDouble(), 100);
        Caso otro = c;
        otro.escala = c.escala + 3;
        otro.radianes = !c.radianes;
        const QImage despues = quick.Mostrado();
        EXPECT_TRUE(despues == WidgetMostrado(otro)) << c.propia << c.funcion;
        EXPECT_FALSE(despues == antes);
    }
}

// saveImage writes the picture the item shows (the widget's frame) to a local file, and
// refuses what is not a local file with a reason.
TEST(GraphVYR, SaveImageEscribeElDibujo)
{
    const Caso c = Casos[1];
    ItemMostrado quick(c);
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString png = carpeta.filePath(QStringLiteral("g.png"));
    bool hecho = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(quick.item.get(), "saveImage", Q_RETURN_ARG(bool, hecho),
                                          Q_ARG(QUrl, QUrl::fromLocalFile(png))));
    EXPECT_TRUE(hecho);
    CursorDePrueba cursor;
    TGraphVYR widget;
    widget.resize(c.ancho, c.alto);
    widget.NuevaFuncion(c.funcion);
    widget.PonEscala(static_cast<TGraphVYR::TEscala>(c.escala));
    widget.PonPrecision(c.precision);
    widget.PonBackground(c.fondo);
    widget.PonDivLines(c.ejes);
    widget.PonMiddleLines(c.rejilla);
    widget.PonPoints(c.curva);
    EXPECT_TRUE(QImage(png).convertToFormat(QImage::Format_RGB32) == widget.toImage().convertToFormat(QImage::Format_RGB32));
    ASSERT_TRUE(QMetaObject::invokeMethod(quick.item.get(), "saveImage", Q_RETURN_ARG(bool, hecho),
                                          Q_ARG(QUrl, QUrl(QStringLiteral("https://example.org/g.png")))));
    EXPECT_FALSE(hecho);
    QString porque;
    QMetaObject::invokeMethod(quick.item.get(), "exportError", Q_RETURN_ARG(QString, porque));
    EXPECT_FALSE(porque.isEmpty());
}

// The block paths from JavaScript: an array in, an array out, NaN where a point fails
// (for the evaluator also where a long double result is beyond QML's real), nothing of
// the component changed.
TEST(QmlBloque, EvaluateManyYValuesAtDanLosValoresDeCadaPunto)
{
    // Called from JavaScript once the component is complete, as a program calls it.
    const auto llama = [](QObject* o) {
        QVariant r;
        EXPECT_TRUE(QMetaObject::invokeMethod(o, "muchos", Q_RETURN_ARG(QVariant, r)));
        return r.toList();
    };
    auto e = CreaQml(QStringLiteral("EvalVYR { expression: \"1/x+x*x\"; xValue: 2; "
                                    "function muchos() { return evaluateMany([1, 0, 4, -2, 1e200]) } }"));
    const QVariantList ys = llama(e.get());
    ASSERT_EQ(ys.size(), 5);
    const double esperado[] = {2, std::nan(""), 16.25, 3.5, std::nan("")};
    for (int i = 0; i < 5; ++i) {
        const double y = ys.at(i).toDouble();
        if (std::isnan(esperado[i]))
            EXPECT_TRUE(std::isnan(y)) << i;
        else
            EXPECT_EQ(y, esperado[i]) << i;
    }
    EXPECT_EQ(e->property("result").toDouble(), 4.5);
    EXPECT_FALSE(e->property("hasError").toBool());

    auto g = CreaQml(QStringLiteral("GraphVYR { functionKind: GraphVYR.Log; "
                                    "function muchos() { return valuesAt([1, 0, -1, Math.E]) } }"));
    const QVariantList gy = llama(g.get());
    ASSERT_EQ(gy.size(), 4);
    EXPECT_EQ(gy.at(0).toDouble(), 0);
    EXPECT_TRUE(std::isnan(gy.at(1).toDouble()));
    EXPECT_TRUE(std::isnan(gy.at(2).toDouble()));
    EXPECT_EQ(gy.at(3).toDouble(), 1);
}
