// TGraphVYR: defaults, sizing, the redraw rule of every writer, and mouse positions.

#include <QMetaEnum>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "Avisos.h"
#include "CursorDePrueba.h"
#include "DialogosDePrueba.h"
#include "EvalVYR.h"
#include "Graficas.h"

namespace {

// Gives the IEEE representation of a double, so that a comparison tells neighbouring doubles apart
// and sees the sign of a zero; a failure also prints the exact pattern instead of a rounded
// decimal. The copy through memcpy is the defined way to read those bytes, which a pointer cast is
// not.
std::uint64_t Bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

TEST(Grafica, EmpiezaConLosValoresDeFabricaYSinTamano)
{
    // Leaves a text in the variable all graphs share, so that finding it empty after the next line
    // proves the constructor cleared it.
    Graficas::CustomActual = "x+1";
    TGraphVYR g;
    EXPECT_TRUE(Graficas::CustomActual.empty());
    EXPECT_EQ(g._Function(), TGraphVYR::_Sin);
    EXPECT_TRUE(g.Custom().empty());
    EXPECT_TRUE(g.WithRadians());
    // A TColor holds red in its low byte and blue in its high one: 0xFF0000 is blue and 0x0000FF
    // red.
    EXPECT_EQ(g.MiddleLines(), 0xFF0000u);
    EXPECT_EQ(g.DivLines(), 0x0000FFu);
    EXPECT_EQ(g.Background(), 0x000000u);
    EXPECT_EQ(g.Points(), 0xFFFFFFu);
    EXPECT_EQ(g.Scale(), 10);
    EXPECT_EQ(g.Precision(), TGraphVYR::O_01);
    EXPECT_EQ(Bits(g.Incremento()), 0x3F847AE147AE147Bu);
    EXPECT_EQ(g.DrawWith(), TGraphVYR::_Lines);
    EXPECT_TRUE(g.WithProgress());
    EXPECT_EQ(g.Width(), 0);
    EXPECT_EQ(g.Height(), 0);
    // The sine, in 80 bits: within an ulp (2^-65 at 0.48) of sin 0.5.
    EXPECT_NEAR(static_cast<double>((g.Evalua(0.5L) - 0.47942553860420300027328793521557138808L) * 0x1p65L), 0, 1);
}

TEST(Grafica, AlRecibirPadreUnaDimensionNulaLaHace200Por200)
{
    // The parent is declared before its children, so it is destroyed after them. The other way
    // round it would delete objects that live on the stack.
    QWidget padre;
    TGraphVYR enConstructor(&padre);
    EXPECT_EQ(enConstructor.size(), QSize(200, 200));

    TGraphVYR despues;
    // Only the height is null here, yet both dimensions become 200: the width of 300 is not kept.
    despues.resize(300, 0);
    despues.setParent(&padre);
    EXPECT_EQ(despues.size(), QSize(200, 200));

    TGraphVYR conTamano;
    conTamano.resize(300, 100);
    conTamano.setParent(&padre);
    EXPECT_EQ(conTamano.size(), QSize(300, 100));
}

TEST(Grafica, LasPropiedadesPublicadasSiguenSuOrden)
{
    TGraphVYR g;
    const QMetaObject* mo = g.metaObject();
    const char* nombres[] = {"_Function", "Custom", "WithRadians", "MiddleLines", "DivLines", "Background",
                             "Points", "Scale", "Precision", "DrawWith", "ShowHint", "WithProgress"};
    const QList<QMetaProperty> publicadas = PropiedadesPublicadas(*mo);
    ASSERT_EQ(publicadas.size(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_STREQ(publicadas[i].name(), nombres[i]);

    // The events in order; the only other signals of the first revision are the
    // properties' change signals.
    const char* eventos[] = {"OnError", "OnNotifyXY", "OnNotifyProgress"};
    // k counts the events matched so far. The assertion inside the loop stops a fourth signal from
    // reading past the end of eventos, and the check after the loop catches a missing one.
    int k = 0;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        if (mo->method(i).methodType() == QMetaMethod::Signal && mo->method(i).revision() == 0 &&
            !EsAvisoDePropiedad(*mo, mo->method(i))) {
            ASSERT_LT(k, 3);
            EXPECT_EQ(mo->method(i).name(), eventos[k++]);
        }
    EXPECT_EQ(k, 3);
    const char* heredados[] = {"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnClick", "OnDblClick",
                               "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag"};
    // The range from methodOffset to methodCount holds only what the direct base declares itself,
    // so these signals must be declared there and not in a class further up.
    const QMetaObject* base = mo->superClass();
    for (const char* nombre : heredados) {
        bool hallado = false;
        for (int i = base->methodOffset(); i < base->methodCount(); ++i)
            hallado |= base->method(i).methodType() == QMetaMethod::Signal && base->method(i).name() == nombre;
        EXPECT_TRUE(hallado) << nombre;
    }

    // The enumerations keep their ordinals, _Custom at 6.
    const QMetaEnum funciones = QMetaEnum::fromType<TGraphVYR::TfuncionesVarias>();
    // keyToValue gives -1 for an unknown key, so a renamed enumerator fails here as well as a
    // moved one.
    EXPECT_EQ(funciones.keyToValue("_Custom"), 6);
    EXPECT_EQ(funciones.keyToValue("_Abs"), 12);
    EXPECT_EQ(funciones.keyToValue("_Neg"), 13);
    EXPECT_EQ(funciones.keyCount(), 19);

    // Written as a stored form writes them.
    g.setProperty("Custom", QStringLiteral("x*2"));
    // QColor's pure red has to arrive with its bytes in TColor order, as 0x0000FF; a plain RGB
    // copy would read 0xFF0000.
    g.setProperty("Points", QColor(255, 0, 0));
    g.setProperty("Precision", QVariant::fromValue(TGraphVYR::O_0001));
    g.setProperty("_Function", QVariant::fromValue(TGraphVYR::_Custom));
    EXPECT_EQ(g.Points(), 0x0000FFu);
    EXPECT_EQ(g.Precision(), TGraphVYR::O_0001);
    EXPECT_EQ(g._Function(), TGraphVYR::_Custom);
    EXPECT_EQ(g.Evalua(3), 6);
}

// Gives each test a graph that already has an area, since a plot happens only with one. The cursor
// recorder is declared before the graph, so it is there for the graph's whole life.
class Redibujo : public ::testing::Test {
protected:
    Redibujo() { g.resize(60, 40); }
    CursorDePrueba cursor;
    TGraphVYR g;
};

TEST_F(Redibujo, CadaEscrituraRedibujaSegunSuRegla)
{
    using Escritura = std::pair<const char*, std::function<void()>>;
    // The cases run in order on one graph and depend on what earlier ones left: the first needs
    // the default radians, "Custom while _Sin" needs the default function, and the last Custom
    // cases need the _Custom written just before them. The number is the plots expected. Writing
    // an equal value still plots once, except for WithRadians.
    const std::vector<std::pair<Escritura, long>> casos = {
        {{"same WithRadians", [&] { g.CambiaRadianes(true); }}, 0},
        {{"new WithRadians", [&] { g.CambiaRadianes(false); }}, 1},
        {{"same MiddleLines", [&] { g.PonMiddleLines(g.MiddleLines()); }}, 1},
        {{"same DivLines", [&] { g.PonDivLines(g.DivLines()); }}, 1},
        {{"same Background", [&] { g.PonBackground(g.Background()); }}, 1},
        {{"same Points", [&] { g.PonPoints(g.Points()); }}, 1},
        {{"same Scale", [&] { g.PonEscala(g.Scale()); }}, 1},
        {{"Scale 0 refused", [&] { g.setScale(0); }}, 0},
        {{"Scale 501 refused", [&] { g.PonEscala(501); }}, 0},
        {{"same Precision", [&] { g.PonPrecision(g.Precision()); }}, 1},
        {{"same DrawWith", [&] { g.PonGraficarCon(g.DrawWith()); }}, 1},
        {{"WithProgress", [&] { g.setWithProgress(false); }}, 0},
        {{"Custom while _Sin", [&] { g.NuevaExpresion("x*x"); }}, 0},
        {{"_Function", [&] { g.NuevaFuncion(TGraphVYR::_Custom); }}, 1},
        {{"Custom while _Custom", [&] { g.NuevaExpresion("x+1"); }}, 1},
        {{"refused Custom while _Custom", [&] { g.NuevaExpresion("x+"); }}, 1},
        {{"paint", [&] { g.paint(); }}, 1},
    };
    for (const auto& [escritura, trazados] : casos) {
        // Forgets earlier changes so that the counts belong to this write alone. A plot changes
        // the cursor twice, so one plot leaves two entries, and the last must restore the default.
        // The check on trazados keeps back() from being called on an empty list.
        cursor.Olvida();
        escritura.second();
        EXPECT_EQ(cursor.Trazados(), trazados) << escritura.first;
        EXPECT_EQ(cursor.cambios.size(), static_cast<std::size_t>(2 * trazados)) << escritura.first;
        if (trazados) {
            EXPECT_EQ(cursor.cambios.back(), platform::crDefault) << escritura.first;
        }
    }
    // Neither refused scale, 0 or 501, replaced the value.
    EXPECT_EQ(g.Scale(), 10);
}

TEST_F(Redibujo, LaPrecisionFijaElIncrementoExacto)
{
    // The bits are those of the doubles nearest 0.1, 0.01, 0.001 and 0.0001. A plot adds its
    // increment over and over, so even a last-bit difference would build up along the samples.
    const std::pair<TGraphVYR::Tprecision, std::uint64_t> casos[] = {{TGraphVYR::O_1, 0x3FB999999999999Au},
                                                                     {TGraphVYR::O_01, 0x3F847AE147AE147Bu},
                                                                     {TGraphVYR::O_001, 0x3F50624DD2F1A9FCu},
                                                                     {TGraphVYR::O_0001, 0x3F1A36E2EB1C432Du}};
    for (const auto& [precision, bits] : casos) {
        g.PonPrecision(precision);
        EXPECT_EQ(Bits(g.Incremento()), bits);
    }
    // An ordinal outside the enumeration. The expected bits are also those the loop's last entry
    // left, so reordering the table means revising this check.
    g.PonPrecision(static_cast<TGraphVYR::Tprecision>(7));
    EXPECT_EQ(Bits(g.Incremento()), 0x3F1A36E2EB1C432Du);
}

TEST_F(Redibujo, UnControlSinAreaNoDibujaNada)
{
    for (QSize tamano : {QSize(0, 50), QSize(50, 0), QSize(1, 1)}) {
        g.resize(tamano);
        // Comes after the resize, so only the two writes below are counted: both plot at 1 x 1,
        // neither when a dimension is 0.
        cursor.Olvida();
        g.PonEscala(500);
        g.PonPrecision(TGraphVYR::O_0001);
        EXPECT_EQ(cursor.Trazados(), tamano.width() && tamano.height() ? 2 : 0);
    }
}

// Sends a mouse move without buttons to the control and returns what OnNotifyXY said.
std::vector<std::pair<double, double>> Mueve(TGraphVYR& g, std::vector<QPoint> puntos)
{
    std::vector<std::pair<double, double>> vistos;
    auto c = QObject::connect(&g, &TGraphVYR::OnNotifyXY, [&](double x, double y) { vistos.emplace_back(x, y); });
    for (QPoint p : puntos) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(g.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        // sendEvent returns only after the handlers have run, so the event can live on the stack
        // and vistos is complete when the loop ends.
        QCoreApplication::sendEvent(&g, &e);
    }
    // The handler refers to the local vistos; left connected, the next move would write to a
    // vector that no longer exists.
    QObject::disconnect(c);
    return vistos;
}

TEST_F(Redibujo, ElRatonDaLaPosicionEnUnidadesDeLaGrafica)
{
    // With the centre at (100, 100) and Scale 10, pixel (110, 90) is 10 / 10 = 1 on both axes, as
    // y grows upward. Pixel (0, 199) gives -100 / 10 = -10 and (100 - 199) / 10 = -9.9.
    g.resize(200, 200);
    std::vector<int> movimientos;
    QObject::connect(&g, &TGraphVYR::OnMouseMove, [&](QObject*, platform::TShiftState, int X, int) { movimientos.push_back(X); });
    const auto vistos = Mueve(g, {{100, 100}, {110, 90}, {0, 199}});
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0], std::make_pair(0.0, 0.0));
    EXPECT_EQ(vistos[1], std::make_pair(1.0, 1.0));
    EXPECT_EQ(vistos[2], std::make_pair(-10.0, -9.9));
    EXPECT_EQ(movimientos, (std::vector<int>{100, 110, 0}));

    g.resize(201, 200);  // the centre column is the truncated half
    EXPECT_EQ(Mueve(g, {{100, 100}})[0], std::make_pair(0.0, 0.0));
}

// A fractional event position (high-DPI screens, tablets) is truncated towards zero
// into whole pixels, for OnNotifyXY and OnMouseMove alike, never rounded.
TEST_F(Redibujo, LasPosicionesFraccionariasSeTruncanHaciaCero)
{
    g.resize(200, 200);  // Scale 10, centre (100, 100)
    struct Caso {
        QPointF posicion;
        int X, Y;
    };
    // Each case tells truncation from another rule. Rounding would turn 110.7 into 111 and 0.9
    // into 1; rounding down would turn -0.6 and -0.4 into -1, where truncation gives 0. The first
    // case then reports (110 - 100) / 10 = 1 and (100 - 89) / 10 = 1.1.
    const Caso casos[] = {{{110.7, 89.6}, 110, 89}, {{99.5, 100.5}, 99, 100}, {{0.9, 199.99}, 0, 199},
                          {{-0.6, -0.4}, 0, 0}};
    for (const Caso& c : casos) {
        std::vector<std::pair<double, double>> xy;
        std::vector<std::pair<int, int>> pixeles;
        auto a = QObject::connect(&g, &TGraphVYR::OnNotifyXY, [&](double x, double y) { xy.emplace_back(x, y); });
        auto b = QObject::connect(&g, &TGraphVYR::OnMouseMove,
                                  [&](QObject*, platform::TShiftState, int X, int Y) { pixeles.emplace_back(X, Y); });
        // toPoint rounds, so the global position of the first case is that of pixel (111, 90): the
        // expected values can come only from the local position.
        QMouseEvent e(QEvent::MouseMove, c.posicion, g.mapToGlobal(c.posicion.toPoint()), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&g, &e);
        // Both handlers refer to vectors of this iteration, so they must go before it ends.
        QObject::disconnect(a);
        QObject::disconnect(b);
        ASSERT_EQ(xy.size(), 1u);
        EXPECT_EQ(pixeles, (std::vector<std::pair<int, int>>{{c.X, c.Y}})) << c.posicion.x() << ", " << c.posicion.y();
        EXPECT_EQ(xy[0], std::make_pair((c.X - 100) / 10.0, (100 - c.Y) / 10.0)) << c.posicion.x();
    }
}

TEST_F(Redibujo, UnaExpresionRechazadaVaciaCustomYAvisa)
{
    std::vector<QObject*> errores;
    QObject::connect(&g, &TGraphVYR::OnError, [&](QObject* s) { errores.push_back(s); });
    g.NuevaExpresion("  sin(x)*x ");
    EXPECT_EQ(g.Custom().str(), "  sin(x)*x ");
    EXPECT_EQ(Graficas::CustomActual.str(), "  sin(x)*x ");
    g.NuevaExpresion("sin(");
    EXPECT_TRUE(g.Custom().empty());
    // A refusal empties the graph's own Custom, while the shared text stays at the last accepted
    // expression, spaces included.
    EXPECT_EQ(Graficas::CustomActual.str(), "  sin(x)*x ");
    EXPECT_EQ(errores, std::vector<QObject*>{&g});

    // An empty Custom fails every custom point, whatever postfix form was kept.
    g.NuevaFuncion(TGraphVYR::_Custom);
    // The fixture has an area, so selecting _Custom has just plotted with an empty expression.
    // Clearing the flag here makes the check below speak of this single point.
    g.PonErrorPunto(false);
    EXPECT_EQ(g.Evalua(2), 0);
    EXPECT_TRUE(g.ErrorPunto());

    DialogosDePrueba dialogos;
    // While designing, a refusal opens an error box instead of emitting OnError, so errores still
    // holds the one entry from before.
    g.SetDesigning(true);
    g.NuevaExpresion("2**x");
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Error in expresion");
    EXPECT_EQ(dialogos.cajas[0].tipo, platform::TMsgDlgType::mtError);
    EXPECT_EQ(errores.size(), 1u);
}

TEST(GraficaUnidad, AboutYCustomActualNoTocanAlEvaluador)
{
    DialogosDePrueba dialogos;
    Graficas::About();
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_TRUE(dialogos.cajas[0].mensaje.contains("graphics"));
    EXPECT_EQ(dialogos.cajas[0].tipo, platform::TMsgDlgType::mtInformation);

    // Each unit has its own CustomActual: the graph's constructor and setter touch only
    // the graph's, the evaluator's only the evaluator's, and About neither.
    TEvalVYR e;
    // Comes before the graph is built, so the evaluator's variable has a text that the graph's
    // constructor could be seen to clear.
    e.NuevaExpresion("x+1");
    TGraphVYR g;
    EXPECT_EQ(EvalVYR::LeeCustomActual().str(), "x+1");
    EXPECT_TRUE(Graficas::CustomActual.empty());
    g.NuevaExpresion("x*2");
    EXPECT_EQ(EvalVYR::LeeCustomActual().str(), "x+1");
    EXPECT_EQ(Graficas::CustomActual.str(), "x*2");
    // Building a second evaluator empties the evaluator unit's text although e still exists: the
    // variable belongs to the unit, not to an object.
    TEvalVYR otro;
    EXPECT_TRUE(EvalVYR::LeeCustomActual().empty());
    EXPECT_EQ(Graficas::CustomActual.str(), "x*2");
    // Repeated now that the graph's text is not empty, so a change made by About would show.
    Graficas::About();
    EXPECT_EQ(Graficas::CustomActual.str(), "x*2");
}

} // namespace
