// The base control's mouse, click and drag events as the graph raises them, its hint
// and its size: what Qt delivers, translated into the control's events.

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CursorDePrueba.h"
#include "Graficas.h"
#include "Lienzo.h"

namespace {

using platform::TMouseButton;
using platform::TShiftState;

// Every mouse event of a control, written as one line: "down left 8 10,20".
struct Registro {
    explicit Registro(TGraphVYR& g)
    {
        QObject::connect(&g, &TGraphVYR::OnMouseDown, [this, &g](QObject* s, TMouseButton b, TShiftState e, int X, int Y) {
            Anota("down", s == &g, Boton(b), e, X, Y);
        });
        QObject::connect(&g, &TGraphVYR::OnMouseUp, [this, &g](QObject* s, TMouseButton b, TShiftState e, int X, int Y) {
            Anota("up", s == &g, Boton(b), e, X, Y);
        });
        QObject::connect(&g, &TGraphVYR::OnMouseMove, [this, &g](QObject* s, TShiftState e, int X, int Y) {
            Anota("move", s == &g, "", e, X, Y);
        });
        QObject::connect(&g, &TGraphVYR::OnClick, [this, &g](QObject* s) { lineas.push_back(s == &g ? "click" : "click?"); });
        QObject::connect(&g, &TGraphVYR::OnDblClick, [this, &g](QObject* s) { lineas.push_back(s == &g ? "dblclick" : "dblclick?"); });
    }
    static const char* Boton(TMouseButton b)
    {
        return b == platform::mbLeft ? "left" : b == platform::mbRight ? "right" : b == platform::mbMiddle ? "middle" : "?";
    }
    void Anota(const char* que, bool remitente, const char* boton, TShiftState e, int X, int Y)
    {
        std::string l = que;
        if (!remitente) l += "?";  // the sender is not the control
        if (*boton) l += std::string(" ") + boton;
        l += " " + std::to_string(static_cast<int>(e)) + " " + std::to_string(X) + "," + std::to_string(Y);
        lineas.push_back(l);
    }
    std::vector<std::string> lineas;
};

void Envia(TGraphVYR& g, QEvent::Type tipo, QPointF p, Qt::MouseButton boton, Qt::MouseButtons botones,
           Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    QMouseEvent e(tipo, p, g.mapToGlobal(p.toPoint()), boton, botones, teclas);
    QApplication::sendEvent(&g, &e);
}

class RatonDelControl : public ::testing::Test {
protected:
    RatonDelControl()
    {
        g.resize(200, 100);
        g.NuevaFuncion(TGraphVYR::_Custom);  // no curve: nothing to compute
    }
    CursorDePrueba cursor;
    TGraphVYR g;
    Registro r{g};
};

// The shift state: ssShift 1, ssAlt 2, ssCtrl 4 for the keys; ssLeft 8, ssRight 16,
// ssMiddle 32 for the buttons held; ssDouble 64 for a double click. A press reports the
// buttons held with the new one, a release those still held after it.
TEST_F(RatonDelControl, ElEstadoDeTeclasYBotones)
{
    struct Caso {
        Qt::KeyboardModifiers teclas;
        Qt::MouseButtons botones;
        int estado;
    };
    const Caso casos[] = {
        {Qt::NoModifier, Qt::NoButton, 0},
        {Qt::ShiftModifier, Qt::NoButton, 1},
        {Qt::AltModifier, Qt::NoButton, 2},
        {Qt::ControlModifier, Qt::NoButton, 4},
        {Qt::NoModifier, Qt::LeftButton, 8},
        {Qt::NoModifier, Qt::RightButton, 16},
        {Qt::NoModifier, Qt::MiddleButton, 32},
        {Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton | Qt::RightButton, 1 + 4 + 8 + 16},
        {Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier, Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, 63},
        {Qt::MetaModifier | Qt::KeypadModifier, Qt::BackButton, 0},  // no state for these
    };
    for (const Caso& c : casos) {
        r.lineas.clear();
        Envia(g, QEvent::MouseMove, QPointF(5, 6), Qt::NoButton, c.botones, c.teclas);
        EXPECT_EQ(r.lineas, std::vector<std::string>{"move " + std::to_string(c.estado) + " 5,6"}) << c.estado;
    }
}

// Presses, releases and clicks: the button and the truncated position of each event,
// and OnClick after OnMouseUp only when the left button was pressed and released over
// the control.
TEST_F(RatonDelControl, PulsarSoltarYHacerClic)
{
    struct Paso {
        QEvent::Type tipo;
        QPointF p;
        Qt::MouseButton boton;
        Qt::MouseButtons botones;
        Qt::KeyboardModifiers teclas;
    };
    struct Caso {
        const char* nombre;
        std::vector<Paso> pasos;
        std::vector<std::string> lineas;
    };
    const auto Pulsa = QEvent::MouseButtonPress;
    const auto Suelta = QEvent::MouseButtonRelease;
    const Caso casos[] = {
        {"left click",
         {{Pulsa, {10.7, 20.2}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier},
          {Suelta, {12.9, 21.99}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier}},
         {"down left 8 10,20", "up left 0 12,21", "click"}},
        {"right button: no click",
         {{Pulsa, {3, 4}, Qt::RightButton, Qt::RightButton, Qt::NoModifier},
          {Suelta, {3, 4}, Qt::RightButton, Qt::NoButton, Qt::NoModifier}},
         {"down right 16 3,4", "up right 0 3,4"}},
        {"middle button with shift",
         {{Pulsa, {3, 4}, Qt::MiddleButton, Qt::MiddleButton, Qt::ShiftModifier},
          {Suelta, {3, 4}, Qt::MiddleButton, Qt::NoButton, Qt::ShiftModifier}},
         {"down middle 33 3,4", "up middle 1 3,4"}},
        {"released outside: no click",
         {{Pulsa, {10, 10}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier},
          {Suelta, {250, 10}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier}},
         {"down left 8 10,10", "up left 0 250,10"}},
        {"released without a press: no click",
         {{Suelta, {10, 10}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier}},
         {"up left 0 10,10"}},
        {"left released while the right is held, pressed after the left",
         {{Pulsa, {1, 1}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier},
          {Pulsa, {1, 1}, Qt::RightButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier},
          {Suelta, {1, 1}, Qt::LeftButton, Qt::RightButton, Qt::NoModifier},
          {Suelta, {1, 1}, Qt::RightButton, Qt::NoButton, Qt::NoModifier}},
         {"down left 8 1,1", "down right 24 1,1", "up left 16 1,1", "up right 0 1,1"}},
        {"a second click needs a second press",
         {{Pulsa, {1, 1}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier},
          {Suelta, {1, 1}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier},
          {Suelta, {1, 1}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier}},
         {"down left 8 1,1", "up left 0 1,1", "click", "up left 0 1,1"}},
    };
    for (const Caso& c : casos) {
        r.lineas.clear();
        for (const Paso& p : c.pasos) Envia(g, p.tipo, p.p, p.boton, p.botones, p.teclas);
        EXPECT_EQ(r.lineas, c.lineas) << c.nombre;
    }
}

// A double click, as Qt delivers it (press, release, double click, release): the
// second press is OnMouseDown with ssDouble, then OnDblClick for the left button only.
TEST_F(RatonDelControl, ElDobleClicLlevaSuEstado)
{
    for (const auto& [boton, nombre, estado] :
         {std::tuple{Qt::LeftButton, "left", 8}, std::tuple{Qt::RightButton, "right", 16}}) {
        r.lineas.clear();
        Envia(g, QEvent::MouseButtonPress, {30, 40}, boton, boton);
        Envia(g, QEvent::MouseButtonRelease, {30, 40}, boton, Qt::NoButton);
        Envia(g, QEvent::MouseButtonDblClick, {30.5, 40.5}, boton, boton, Qt::ControlModifier);
        Envia(g, QEvent::MouseButtonRelease, {30, 40}, boton, Qt::NoButton);
        const std::string b = nombre;
        std::vector<std::string> esperadas = {"down " + b + " " + std::to_string(estado) + " 30,40",
                                              "up " + b + " 0 30,40"};
        if (boton == Qt::LeftButton) esperadas.push_back("click");
        esperadas.push_back("down " + b + " " + std::to_string(estado + 64 + 4) + " 30,40");
        if (boton == Qt::LeftButton) esperadas.push_back("dblclick");
        esperadas.push_back("up " + b + " 0 30,40");
        EXPECT_EQ(r.lineas, esperadas) << nombre;
    }
}

// Dragging over the control: OnDragOver with the truncated position decides whether the
// drag is accepted (refused unless the handler says so); a drop raises OnDragDrop.
TEST_F(RatonDelControl, ArrastrarEncimaYSoltar)
{
    std::vector<std::string> vistos;
    bool acepta = false;
    QObject::connect(&g, &TGraphVYR::OnDragOver, [&](QObject* s, QObject* fuente, int X, int Y, bool& Accept) {
        EXPECT_FALSE(Accept);  // refused unless the handler says otherwise
        vistos.push_back(std::string(s == &g ? "over " : "over? ") + (fuente ? "source " : "") + std::to_string(X) +
                         "," + std::to_string(Y));
        Accept = acepta;
    });
    QObject::connect(&g, &TGraphVYR::OnDragDrop, [&](QObject* s, QObject* fuente, int X, int Y) {
        vistos.push_back(std::string(s == &g ? "drop " : "drop? ") + (fuente ? "source " : "") + std::to_string(X) +
                         "," + std::to_string(Y));
    });
    QMimeData datos;
    datos.setText(QStringLiteral("x"));
    // Refused: Qt sends no moves after a refused entry.
    QDragEnterEvent entra(QPoint(7, 8), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &entra);
    EXPECT_FALSE(entra.isAccepted());
    // Accepted: on entering and at each move.
    acepta = true;
    QDragEnterEvent entraOtraVez(QPoint(7, 8), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &entraOtraVez);
    EXPECT_TRUE(entraOtraVez.isAccepted());
    QDragMoveEvent mueve(QPoint(9, 10), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &mueve);
    EXPECT_TRUE(mueve.isAccepted());
    EXPECT_EQ(vistos, (std::vector<std::string>{"over 7,8", "over 7,8", "over 9,10"}));

    vistos.clear();
    QDropEvent suelta(QPointF(11.8, 12.3), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&g, &suelta);
    EXPECT_EQ(vistos, std::vector<std::string>{"drop 11,12"});
}

// BeginDrag: OnStartDrag, the drag itself, then OnEndDrag with no target and the
// position (0, 0). (Offscreen the drag ends at once without a target; where the
// platform runs it in its own event loop, Escape cancels it.)
TEST_F(RatonDelControl, BeginDragEmpiezaYTerminaElArrastre)
{
    g.show();
    QApplication::processEvents();
    std::vector<std::string> vistos;
    QObject::connect(&g, &TGraphVYR::OnStartDrag, [&](QObject* s) { vistos.push_back(s == &g ? "start" : "start?"); });
    QObject::connect(&g, &TGraphVYR::OnEndDrag, [&](QObject* s, QObject* destino, int X, int Y) {
        vistos.push_back(std::string(s == &g ? "end " : "end? ") + (destino ? "target " : "") + std::to_string(X) + "," +
                         std::to_string(Y));
    });
    QTimer::singleShot(50, &g, [this] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&g, &escape);
    });
    g.BeginDrag();
    EXPECT_EQ(vistos, (std::vector<std::string>{"start", "end 0,0"}));
}

// ShowHint decides whether the hint appears: without it the tool-tip request is
// swallowed, with it Qt shows the control's tool tip. ShowHintChanged on each change
// only.
TEST_F(RatonDelControl, ShowHintDecideSiApareceLaAyuda)
{
    g.show();
    QApplication::processEvents();
    int cambios = 0;
    QObject::connect(&g, &TGraphVYR::ShowHintChanged, [&] { ++cambios; });
    // Whether a tool-tip request shows `texto`, the control's tool tip (a new text each
    // time: Qt hides the last one only after a delay).
    const auto muestra = [&](const QString& texto) {
        g.setToolTip(texto);
        QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), g.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&g, &e);
        return QToolTip::isVisible() && QToolTip::text() == texto;
    };
    EXPECT_FALSE(g.ShowHint());
    EXPECT_FALSE(muestra(QStringLiteral("hint 1")));
    g.SetShowHint(true);
    EXPECT_TRUE(muestra(QStringLiteral("hint 2")));
    g.SetShowHint(true);
    g.SetShowHint(false);
    EXPECT_FALSE(muestra(QStringLiteral("hint 3")));
    EXPECT_EQ(cambios, 2);
    QToolTip::hideText();
}

// SetWidth and SetHeight change one side and keep the other; the next frame has the new
// size.
TEST_F(RatonDelControl, SetWidthYSetHeightCambianUnLado)
{
    g.SetWidth(150);
    EXPECT_EQ(g.Width(), 150);
    EXPECT_EQ(g.Height(), 100);
    g.SetHeight(60);
    EXPECT_EQ(g.Width(), 150);
    EXPECT_EQ(g.Height(), 60);
    platform::PonRazonDePixel(g, 1);
    g.MuestraGrafica();
    EXPECT_NE(PixelDe(g, 149, 59), 0xFFFFFFFFu);
    EXPECT_EQ(PixelDe(g, 150, 0), 0xFFFFFFFFu);
    EXPECT_EQ(PixelDe(g, 0, 60), 0xFFFFFFFFu);
    // The mouse centre follows: (75, 30) is the origin.
    std::vector<std::pair<double, double>> xy;
    QObject::connect(&g, &TGraphVYR::OnNotifyXY, [&](double x, double y) { xy.emplace_back(x, y); });
    Envia(g, QEvent::MouseMove, {75, 30}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(xy, (std::vector<std::pair<double, double>>{{0.0, 0.0}}));
}

} // namespace
