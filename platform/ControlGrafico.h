#pragma once
/// @file ControlGrafico.h
/// TGraphicControl, the base of the graph control, with its mouse types.

// TGraphicControl: the base of windowless visual controls. A widget without a native
// window that starts at 0 x 0, learns when it gets a parent (SetParent), draws on a
// canvas of its own size, and raises the mouse, click and drag events of a control.
//
// Painting: a control composes a frame on its canvas whenever it likes (a property
// write, say) and Qt presents it in the next paintEvent without asking the control
// again. A paint request from the windowing system with no new frame waiting asks the
// control to draw (Paint). The canvas has the device's resolution: on a screen with a
// device pixel ratio above 1 it holds that many more pixels each way (the rules are in
// EscalaDispositivo.h); sizes, positions and mouse events stay in logical pixels.

#include <QFlags>
#include <QWidget>
#include <memory>

#include <MathVYR/EstadoComponente.h>
#include <MathVYR/mathvyr_export.h>

namespace platform {

class TGraphicControl;

/// MathVYR's internals: exported for its design-time library and its tests, declared
/// in headers that are not installed. Not part of the API.
inline namespace interno {
class TBitmap;
class TCanvas;
MATHVYR_EXPORT void PonRazonDePixel(TGraphicControl& control, double razon);
} // namespace interno

/// The keys and mouse buttons held during a mouse event.
enum TShiftStateFlag {
    ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4, ssLeft = 0x8, ssRight = 0x10, ssMiddle = 0x20, ssDouble = 0x40
};
/// A combination of TShiftStateFlag values.
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

/// The mouse button of a press or release.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

/// A windowless control: a widget without a native window that starts at 0 x 0,
/// learns when it is given a parent, draws composed frames, and raises the mouse,
/// click and drag events of a control. Mouse positions are whole pixels, truncated
/// towards zero.
class MATHVYR_EXPORT TGraphicControl : public QWidget, public EstadoComponente {
    Q_OBJECT
public:
    /// Creates a control of 0 x 0 inside `parent`.
    explicit TGraphicControl(QWidget* parent = nullptr);
    ~TGraphicControl() override;

    /// The control's width in pixels.
    int Width() const { return width(); }
    /// The control's height in pixels.
    int Height() const { return height(); }
    /// Sets the width, keeping the height.
    void SetWidth(int valor) { resize(valor, height()); }
    /// Sets the height, keeping the width.
    void SetHeight(int valor) { resize(width(), valor); }

    /// Whether the control shows its hint (the tool tip) when the mouse rests on it.
    bool ShowHint() const;
    /// Sets whether the control shows its hint.
    void SetShowHint(bool valor);

    /// The control's canvas: the last frame composed for it, in device pixels (the
    /// control's size times the device pixel ratio, rounded up).
    const TCanvas& Canvas() const;
    /// The device pixel ratio the control draws at.
    double RazonDePixel() const;

    /// Starts dragging the control: OnStartDrag, the drag itself, then OnEndDrag.
    void BeginDrag();

Q_SIGNALS:
    /// ShowHint changed (read the new value with ShowHint()).
    void ShowHintChanged();
    /// A mouse button went down over the control (with ssDouble for a double click).
    void OnMouseDown(QObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    /// The mouse moved over the control.
    void OnMouseMove(QObject* Sender, platform::TShiftState Shift, int X, int Y);
    /// A mouse button went up.
    void OnMouseUp(QObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    /// The left button was pressed and released over the control.
    void OnClick(QObject* Sender);
    /// The control was double-clicked with the left button.
    void OnDblClick(QObject* Sender);
    /// Something dragged was dropped on the control at (X, Y).
    void OnDragDrop(QObject* Sender, QObject* Source, int X, int Y);
    /// Something is dragged over the control; set `Accept` to take it.
    void OnDragOver(QObject* Sender, QObject* Source, int X, int Y, bool& Accept);
    /// A drag of the control ended over `Target` (null when none).
    void OnEndDrag(QObject* Sender, QObject* Target, int X, int Y);
    /// A drag of the control starts.
    void OnStartDrag(QObject* Sender);

protected:
    /// Runs when the control is given a parent (in the constructor or later).
    virtual void SetParent(QWidget* padre);
    /// Draws the control on request of the windowing system.
    virtual void Paint() {}
    /// A mouse move over the control at (X, Y); the base raises OnMouseMove.
    virtual void MouseMove(TShiftState shift, int X, int Y);

    /// Copies a composed frame (in device pixels) onto the control's canvas at (x, y)
    /// and has it shown.
    void DibujaEnControl(int x, int y, const TBitmap& imagen);
    /// True while Qt's updates are disabled (setUpdatesEnabled(false)): a frame composed
    /// now would not be shown, so the control leaves it for the paint that follows
    /// re-enabling them. Forgets any frame already waiting.
    bool DibujoEnEspera();

    // Qt's events, translated into the control's virtual methods and signals.
    /// Calls SetParent() when the control gets a parent; hides the tool tip unless ShowHint.
    bool event(QEvent* e) override;
    /// Shows the last composed frame, or calls Paint() when none waits.
    void paintEvent(QPaintEvent* e) override;
    /// Raises OnMouseDown.
    void mousePressEvent(QMouseEvent* e) override;
    /// Raises OnMouseUp, and OnClick after a press on the control.
    void mouseReleaseEvent(QMouseEvent* e) override;
    /// Raises OnMouseDown with ssDouble, and OnDblClick.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    /// Calls MouseMove().
    void mouseMoveEvent(QMouseEvent* e) override;
    /// Asks OnDragOver whether the drag is accepted.
    void dragEnterEvent(QDragEnterEvent* e) override;
    /// Asks OnDragOver whether the drag is accepted.
    void dragMoveEvent(QDragMoveEvent* e) override;
    /// Raises OnDragDrop.
    void dropEvent(QDropEvent* e) override;

private:
    void AjustaLienzo();
    friend void interno::PonRazonDePixel(TGraphicControl& control, double razon);

    struct Datos;
    std::unique_ptr<Datos> FDatos;
};

} // namespace platform
