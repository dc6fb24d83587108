/*
 * Implements a widget that draws through its own canvas and turns Qt's events into virtual calls
 * and signals. DibujaEnControl copies a composed frame to the canvas, marks it as waiting and asks
 * for a repaint; paintEvent then shows that frame, or has Paint() draw a new one when none waits
 * or the waiting one no longer fits. Mouse and drag positions become whole logical pixels before a
 * signal goes out, and a left press is remembered so that its release can become a click.
 */
#include "ControlGrafico.h"

#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "EscalaDispositivo.h"
#include "Raster.h"

namespace platform {

namespace {

// The event's position in the control in whole pixels (mouse and drop events alike).
// Pixel coordinates are truncated towards zero, never rounded: a fractional position
// (high-DPI screens, tablets) stays in the pixel it lies in.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
template <typename Evento>
QPointF PosicionExacta(const Evento* e)
{
    return e->position();
}
#else
QPointF PosicionExacta(const QMouseEvent* e) { return e->localPos(); }
QPointF PosicionExacta(const QDropEvent* e) { return e->posF(); }
#endif

template <typename Evento>
QPoint PosicionDe(const Evento* e)
{
    // At 99.9 in a control 100 wide this gives 99, still inside rect(); rounding would give 100,
    // and a release there would not count as a click.
    const QPointF p = PosicionExacta(e);
    return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

TShiftState EstadoDe(Qt::KeyboardModifiers teclas, Qt::MouseButtons botones)
{
    TShiftState s;
    if (teclas & Qt::ShiftModifier) s |= ssShift;
    if (teclas & Qt::AltModifier) s |= ssAlt;
    if (teclas & Qt::ControlModifier) s |= ssCtrl;
    if (botones & Qt::LeftButton) s |= ssLeft;
    if (botones & Qt::RightButton) s |= ssRight;
    if (botones & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

TMouseButton BotonDe(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

const char* const TipoArrastre = "application/x-mathvyr-control";

} // namespace

// The control's state: the canvas with the last composed frame, and painting and
// click tracking.
struct TGraphicControl::Datos {
    TBitmap FLienzo;
    double FRazonLienzo = 1;       // the device pixel ratio the canvas was sized for
    // 0 means no override: RazonDePixel() then follows the screen.
    double FRazonForzada = 0;      // tests and benchmarks: a ratio of their choosing
    bool FMarcoPendiente = false;  // a composed frame waits to be shown
    // Set while paintEvent runs, so that a frame drawn from Paint() does not call update(): that
    // would schedule another paint, which would call Paint() again, without end.
    bool FPintando = false;
    bool FPulsado = false;
    bool FShowHint = false;
};

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent), FDatos(std::make_unique<Datos>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // moves without a pressed button reach MouseMove too
    setAcceptDrops(true);
    resize(0, 0);
}

TGraphicControl::~TGraphicControl() = default;

bool TGraphicControl::ShowHint() const { return FDatos->FShowHint; }
void TGraphicControl::SetShowHint(bool valor)
{
    if (valor == FDatos->FShowHint) return;
    FDatos->FShowHint = valor;
    Q_EMIT ShowHintChanged();
}

const TCanvas& TGraphicControl::Canvas() const { return FDatos->FLienzo.Canvas(); }

double TGraphicControl::RazonDePixel() const
{
    return FDatos->FRazonForzada > 0 ? FDatos->FRazonForzada : devicePixelRatioF();
}

void interno::PonRazonDePixel(TGraphicControl& control, double razon) { control.FDatos->FRazonForzada = razon; }

void TGraphicControl::SetParent(QWidget*) {}

void TGraphicControl::MouseMove(TShiftState shift, int X, int Y) { Q_EMIT OnMouseMove(this, shift, X, Y); }

bool TGraphicControl::event(QEvent* e)
{
    if (e->type() == QEvent::ParentChange && parentWidget()) SetParent(parentWidget());
    if (e->type() == QEvent::ToolTip && !FDatos->FShowHint) {
        // Returning early keeps QWidget::event from showing the tip, and the ignored event can go
        // on to the parent widget.
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

void TGraphicControl::AjustaLienzo()
{
    Datos& d = *FDatos;
    const EscalaDispositivo escala{RazonDePixel()};
    const int ancho = escala.Tamano(width()), alto = escala.Tamano(height());
    // Resizing only on a real change keeps the pixels already there, so a frame drawn at (x, y)
    // can cover just part of the canvas.
    if (d.FLienzo.Width() != ancho || d.FLienzo.Height() != alto) d.FLienzo.SetSize(ancho, alto);
    d.FRazonLienzo = escala.razon;
}

bool TGraphicControl::DibujoEnEspera()
{
    if (updatesEnabled()) return false;
    // The waiting frame is dropped so that the next paintEvent calls Paint() instead of showing an
    // outdated picture.
    FDatos->FMarcoPendiente = false;
    return true;
}

void TGraphicControl::DibujaEnControl(int x, int y, const TBitmap& imagen)
{
    AjustaLienzo();
    FDatos->FLienzo.Canvas().Draw(x, y, imagen);
    FDatos->FMarcoPendiente = true;
    if (!FDatos->FPintando) update();
}

void TGraphicControl::paintEvent(QPaintEvent*)
{
    Datos& d = *FDatos;
    const TBitmap& lienzo = d.FLienzo;
    d.FPintando = true;
    // The frame waiting is shown if it still fits: same size, same screen resolution.
    const EscalaDispositivo escala{RazonDePixel()};
    // The ratio is compared as well as the size because rounding up can hide a change: a side of 1
    // pixel gives 2 at both 1.25 and 1.5.
    const bool vigente = d.FMarcoPendiente && d.FRazonLienzo == escala.razon &&
                         lienzo.Width() == escala.Tamano(width()) && lienzo.Height() == escala.Tamano(height());
    if (!vigente) {
        AjustaLienzo();
        Paint();
    }
    d.FMarcoPendiente = false;
    d.FPintando = false;
    if (lienzo.Width() == 0 || lienzo.Height() == 0) return;
    // The image wraps the canvas pixels without copying them; at the canvas's ratio one
    // of its pixels is one device pixel.
    QImage imagen(reinterpret_cast<const uchar*>(lienzo.Bits()), lienzo.Width(), lienzo.Height(),
                  lienzo.Width() * 4, QImage::Format_RGB32);
    imagen.setDevicePixelRatio(d.FRazonLienzo);
    QPainter pintor(this);
    pintor.drawImage(0, 0, imagen);
}

void TGraphicControl::mousePressEvent(QMouseEvent* e)
{
    FDatos->FPulsado = e->button() == Qt::LeftButton;
    const QPoint p = PosicionDe(e);
    Q_EMIT OnMouseDown(this, BotonDe(e->button()), EstadoDe(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = PosicionDe(e);
    // On a release, buttons() no longer holds the button let go, so OnMouseUp names it in Button
    // and not in Shift.
    Q_EMIT OnMouseUp(this, BotonDe(e->button()), EstadoDe(e->modifiers(), e->buttons()), p.x(), p.y());
    if (FDatos->FPulsado && e->button() == Qt::LeftButton && rect().contains(p)) Q_EMIT OnClick(this);
    FDatos->FPulsado = false;
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends this event in place of the second press. FPulsado stays false, so the release after
    // it raises OnMouseUp without a second OnClick.
    const QPoint p = PosicionDe(e);
    Q_EMIT OnMouseDown(this, BotonDe(e->button()), EstadoDe(e->modifiers(), e->buttons()) | ssDouble, p.x(), p.y());
    if (e->button() == Qt::LeftButton) Q_EMIT OnDblClick(this);
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = PosicionDe(e);
    MouseMove(EstadoDe(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TGraphicControl::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

void TGraphicControl::dragMoveEvent(QDragMoveEvent* e)
{
    bool acepta = false;
    const QPoint p = PosicionDe(e);
    // acepta travels by reference, so a handler must run before the emit returns (a direct
    // connection); with no handler it stays false and the drag is refused.
    Q_EMIT OnDragOver(this, e->source(), p.x(), p.y(), acepta);
    if (acepta)
        e->acceptProposedAction();
    else
        e->ignore();
}

void TGraphicControl::dropEvent(QDropEvent* e)
{
    const QPoint p = PosicionDe(e);
    Q_EMIT OnDragDrop(this, e->source(), p.x(), p.y());
    e->acceptProposedAction();
}

void TGraphicControl::BeginDrag()
{
    Q_EMIT OnStartDrag(this);
    auto* arrastre = new QDrag(this);
    auto* datos = new QMimeData;
    datos->setData(QLatin1String(TipoArrastre), objectName().toUtf8());
    arrastre->setMimeData(datos);
    // Blocks until the drag ends; target() has its answer only after that. The QDrag owns the MIME
    // data, and Qt deletes the QDrag itself.
    arrastre->exec(Qt::MoveAction);
    QObject* destino = arrastre->target();
    // The end of the drag brings no position, so the cursor's is converted to the target's
    // coordinates; without a target widget OnEndDrag gets (0, 0).
    const QPoint p = destino && destino->isWidgetType() ? static_cast<QWidget*>(destino)->mapFromGlobal(QCursor::pos())
                                                        : QPoint();
    Q_EMIT OnEndDrag(this, destino, p.x(), p.y());
}

} // namespace platform
