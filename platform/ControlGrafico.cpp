#include "ControlGrafico.h"

#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

// The event's position in the control (mouse and drop events alike).
template <typename Evento>
QPoint PosicionDe(const Evento* e)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return e->position().toPoint();
#else
    return e->pos();
#endif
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

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // moves without a pressed button reach MouseMove too
    setAcceptDrops(true);
    resize(0, 0);
}

void TGraphicControl::SetParent(QWidget*) {}

void TGraphicControl::MouseMove(TShiftState shift, int X, int Y) { emit OnMouseMove(this, shift, X, Y); }

bool TGraphicControl::event(QEvent* e)
{
    if (e->type() == QEvent::ParentChange && parentWidget()) SetParent(parentWidget());
    if (e->type() == QEvent::ToolTip && !FShowHint) {
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

void TGraphicControl::AjustaLienzo()
{
    if (FLienzo.Width() != width() || FLienzo.Height() != height()) FLienzo.SetSize(width(), height());
}

void TGraphicControl::DibujaEnControl(int x, int y, const TBitmap& imagen)
{
    AjustaLienzo();
    FLienzo.Canvas().Draw(x, y, imagen);
    FMarcoPendiente = true;
    if (!FPintando) update();
}

void TGraphicControl::paintEvent(QPaintEvent*)
{
    FPintando = true;
    const bool vigente = FMarcoPendiente && FLienzo.Width() == width() && FLienzo.Height() == height();
    if (!vigente) {
        AjustaLienzo();
        Paint();
    }
    FMarcoPendiente = false;
    FPintando = false;
    if (FLienzo.Width() == 0 || FLienzo.Height() == 0) return;
    // The image wraps the canvas pixels without copying them.
    const QImage imagen(reinterpret_cast<const uchar*>(FLienzo.Bits()), FLienzo.Width(), FLienzo.Height(),
                        FLienzo.Width() * 4, QImage::Format_RGB32);
    QPainter pintor(this);
    pintor.drawImage(0, 0, imagen);
}

void TGraphicControl::mousePressEvent(QMouseEvent* e)
{
    FPulsado = e->button() == Qt::LeftButton;
    const QPoint p = PosicionDe(e);
    emit OnMouseDown(this, BotonDe(e->button()), EstadoDe(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = PosicionDe(e);
    emit OnMouseUp(this, BotonDe(e->button()), EstadoDe(e->modifiers(), e->buttons()), p.x(), p.y());
    if (FPulsado && e->button() == Qt::LeftButton && rect().contains(p)) emit OnClick(this);
    FPulsado = false;
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint p = PosicionDe(e);
    emit OnMouseDown(this, BotonDe(e->button()), EstadoDe(e->modifiers(), e->buttons()) | ssDouble, p.x(), p.y());
    if (e->button() == Qt::LeftButton) emit OnDblClick(this);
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
    emit OnDragOver(this, e->source(), p.x(), p.y(), acepta);
    if (acepta)
        e->acceptProposedAction();
    else
        e->ignore();
}

void TGraphicControl::dropEvent(QDropEvent* e)
{
    const QPoint p = PosicionDe(e);
    emit OnDragDrop(this, e->source(), p.x(), p.y());
    e->acceptProposedAction();
}

void TGraphicControl::BeginDrag()
{
    emit OnStartDrag(this);
    auto* arrastre = new QDrag(this);
    auto* datos = new QMimeData;
    datos->setData(TipoArrastre, objectName().toUtf8());
    arrastre->setMimeData(datos);
    arrastre->exec(Qt::MoveAction);
    QObject* destino = arrastre->target();
    const QPoint p = destino && destino->isWidgetType() ? static_cast<QWidget*>(destino)->mapFromGlobal(QCursor::pos())
                                                        : QPoint();
    emit OnEndDrag(this, destino, p.x(), p.y());
}

} // namespace platform
