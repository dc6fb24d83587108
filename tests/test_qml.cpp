// The QML module: GraphVYR draws TGraphVYR's frames (shown in a Qt Quick window with
// the software renderer, grabbed as the screen shows them), reports the same progress,
// refuses what the widget refuses; EvalVYR's bindings and events. The suite runs at
// the screen's device pixel ratio: ctest runs it at 1, 2 and 1.5 (QT_SCALE_FACTOR).

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AjustesFlotantes.h"
#include "CursorDePrueba.h"
#include "TablaDeDiagnosticos.h"
#include "Graficas.h"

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

// A GraphVYR of case c in a window of its size, as a QML program shows it.
struct ItemMostrado {
    explicit ItemMostrado(const Caso& c)
    {
        item.reset(qobject_cast<QQuickItem*>(
            CreaQml(QStringLiteral("GraphVYR { width: %1; height: %2; functionKind: GraphVYR.%3; expression: \"%4\"; "
                                "pixelsPerUnit: %5; precision: GraphVYR.%6; drawWith: GraphVYR.%7; radians: %8; "
                                "backgroundColor: \"%9\"; divLinesColor: \"%10\"; middleLinesColor: \"%11\"; "
                                "pointsColor: \"%12\" }")
                     .arg(c.ancho)
                     .arg(c.alto)
                     .arg(QLatin1String(Funciones[c.funcion]))
                     .arg(QLatin1String(c.propia))
                     .arg(c.escala)
                     .arg(QLatin1String(Precisiones[c.precision]))
                     .arg(QLatin1String(Estilos[c.modo]))
                     .arg(c.radianes ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(Nombre(c.fondo), Nombre(c.ejes), Nombre(c.rejilla), Nombre(c.curva)))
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

// The widget of case c, as a widget program shows it.
QImage WidgetMostrado(const Caso& c)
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
    ventana.resize(c.ancho, c.alto);
    ventana.show();
    QApplication::processEvents();
    return g->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

using G = TGraphVYR;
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
