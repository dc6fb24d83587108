#pragma once
// TGraphicControl: the base of windowless visual controls. A widget without a native
// window that starts at 0 x 0, learns when it gets a parent (SetParent), draws on a
// canvas of its own size, and raises the mouse, click and drag events of a control.
//
// Painting: a control composes a frame on its canvas whenever it likes (a property
// write, say) and Qt presents it in the next paintEvent without asking the control
// again. A paint request from the windowing system with no new frame waiting asks the
// control to draw (Paint).

#include <QFlags>
#include <QWidget>

#include "EstadoComponente.h"
#include "Raster.h"

namespace platform {

enum TShiftStateFlag {
    ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4, ssLeft = 0x8, ssRight = 0x10, ssMiddle = 0x20, ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

enum TMouseButton { mbLeft, mbRight, mbMiddle };

class TGraphicControl : public QWidget, public EstadoComponente {
    Q_OBJECT
public:
    explicit TGraphicControl(QWidget* parent = nullptr);

    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int valor) { resize(valor, height()); }
    void SetHeight(int valor) { resize(width(), valor); }

    // Whether the control shows its hint (the tool tip) when the mouse rests on it.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool valor) { FShowHint = valor; }

    // The control's canvas: the last frame composed for it.
    const TCanvas& Canvas() const { return FLienzo.Canvas(); }

    // Starts dragging the control: OnStartDrag, the drag itself, then OnEndDrag.
    void BeginDrag();

signals:
    void OnMouseDown(QObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void OnMouseMove(QObject* Sender, platform::TShiftState Shift, int X, int Y);
    void OnMouseUp(QObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
    void OnClick(QObject* Sender);
    void OnDblClick(QObject* Sender);
    void OnDragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void OnDragOver(QObject* Sender, QObject* Source, int X, int Y, bool& Accept);
    void OnEndDrag(QObject* Sender, QObject* Target, int X, int Y);
    void OnStartDrag(QObject* Sender);

protected:
    // Runs when the control is given a parent (in the constructor or later).
    virtual void SetParent(QWidget* padre);
    // Draws the control on request of the windowing system.
    virtual void Paint() {}
    // A mouse move over the control; the base raises OnMouseMove.
    virtual void MouseMove(TShiftState shift, int X, int Y);

    // Copies a composed frame onto the control's canvas at (x, y) and has it shown.
    void DibujaEnControl(int x, int y, const TBitmap& imagen);

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void AjustaLienzo();

    TBitmap FLienzo;
    bool FMarcoPendiente = false;  // a composed frame waits to be shown
    bool FPintando = false;
    bool FPulsado = false;
    bool FShowHint = false;
};

} // namespace platform
