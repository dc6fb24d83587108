// TGraphVYR's free view: its properties, the mapping between the control and the plane,
// the exploration with the wheel, the mouse and the keys, and the read-out.

#include "Graficas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "GraficasDatos.h"
#include "Raster.h"

namespace {
QPointF Posicion(const QMouseEvent* m)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return m->position();
#else
    return m->localPos();
#endif
}
} // namespace

QRectF TGraphVYR::viewRect() const { return FDatos->FNucleo.Vista(); }

void TGraphVYR::setViewRect(const QRectF& rect)
{
    // Where the program puts the view is where exploring it starts from. The rectangle
    // shown already is no change: nothing is drawn again.
    if (mathvyr::MismaVista(rect, viewRect()) || !FDatos->FNucleo.PonVista(rect)) return;
    FDatos->FInteraccion.PonInicio(viewRect());
    Redibuja();
}

void TGraphVYR::MuestraVista(const QRectF& rect)
{
    if (FDatos->FNucleo.PonVista(rect)) Redibuja();
}

void TGraphVYR::resetView() { setViewRect(QRectF()); }

bool TGraphVYR::fitToFunction()
{
    if (!FDatos->FNucleo.AjustaALaFuncion(Width(), Height(), RazonDePixel())) return false;
    FDatos->FInteraccion.PonInicio(viewRect());
    Redibuja();
    return true;
}

QRectF TGraphVYR::visibleRect() const { return FDatos->FNucleo.Visible(Width(), Height()); }
double TGraphVYR::curveWidth() const { return FDatos->FNucleo.Grosor(); }

void TGraphVYR::setCurveWidth(double width)
{
    if (width == curveWidth() || !FDatos->FNucleo.PonGrosor(width)) return;
    // The width draws only in the free view.
    if (viewRect().isNull()) return AvisaCambios();
    Redibuja();
}

bool TGraphVYR::showLabels() const { return FDatos->FNucleo.Etiquetas(); }

void TGraphVYR::setShowLabels(bool show)
{
    if (show == showLabels()) return;
    FDatos->FNucleo.PonEtiquetas(show);
    if (!viewRect().isNull()) return AvisaCambios();
    Redibuja();
}

bool TGraphVYR::interactive() const { return FDatos->FInteractiva; }

void TGraphVYR::setInteractive(bool on)
{
    if (on == FDatos->FInteractiva) return;
    FDatos->FInteractiva = on;
    setFocusPolicy(on ? Qt::ClickFocus : Qt::NoFocus);
    AvisaCambios();
}

QPointF TGraphVYR::mapToGraph(const QPointF& pos) const { return FDatos->FNucleo.AGrafica(pos, Width(), Height()); }
QPointF TGraphVYR::mapFromGraph(const QPointF& point) const { return FDatos->FNucleo.DeGrafica(point, Width(), Height()); }

double TGraphVYR::valueAt(double x, bool* ok)
{
    double y;
    const bool bien = FDatos->FNucleo.ValorEn(x, y);
    if (ok) *ok = bien;
    return bien ? y : std::numeric_limits<double>::quiet_NaN();
}

bool TGraphVYR::event(QEvent* e)
{
    // The keys, the wheel and pinches go to the exploration first: taken, they do not
    // reach a parent (a scroll area would scroll too).
    const QEvent::Type t = e->type();
    const bool antes = t == QEvent::Wheel || t == QEvent::KeyPress || t == QEvent::NativeGesture;
    if (antes && FDatos->FInteractiva && Explora(e)) {
        e->accept();
        return true;
    }
    // The mouse events are raised first, with the view they happened in.
    const bool tomado = platform::TGraphicControl::event(e);
    if (!antes && FDatos->FInteractiva) Explora(e);
    return tomado;
}

bool TGraphVYR::Explora(QEvent* e)
{
    mathvyr::InteraccionDeVista& i = FDatos->FInteraccion;
    const QSizeF tam(Width(), Height());
    switch (e->type()) {
    case QEvent::Wheel: {
        const auto* w = static_cast<QWheelEvent*>(e);
        // Shift turns a vertical wheel into a horizontal one on some systems.
        const QPoint d = w->angleDelta();
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
        const QPointF pos = w->position();
#else
        const QPointF pos = w->posF();
#endif
        return i.Rueda(visibleRect(), tam, pos, (d.y() != 0 ? d.y() : d.x()) / 120.0, w->modifiers());
    }
    case QEvent::NativeGesture: {
        const auto* g = static_cast<QNativeGestureEvent*>(e);
        if (g->gestureType() != Qt::ZoomNativeGesture) return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QPointF pos = g->position();
#else
        const QPointF pos = g->localPos();
#endif
        return i.Pellizco(visibleRect(), tam, pos, 1 + g->value());
    }
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        return i.Tecla(visibleRect(), tam, k->key(), k->modifiers());
    }
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        i.Pulsa(visibleRect(), Posicion(m));
        return true;
    }
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(e);
        return (m->buttons() & Qt::LeftButton) && i.Arrastra(tam, Posicion(m));
    }
    case QEvent::MouseButtonRelease:
        i.Suelta();
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
        i.Vuelve();
        return true;
    default:
        return false;
    }
}

void TGraphVYR::MouseMove(platform::TShiftState shift, int X, int Y)
{
    platform::TGraphicControl::MouseMove(shift, X, Y);
    double x, y;
    FDatos->FNucleo.Coordenadas(X, Y, Width(), Height(), x, y);
    Q_EMIT OnNotifyXY(x, y);
    // The read-out follows the pointer over the free view while the hint is on.
    if (ShowHint() && !viewRect().isNull() && !(shift & platform::ssLeft)) {
        if (const platform::TBitmap* b = FDatos->FNucleo.ConLectura(X)) {
            DibujaEnControl(0, 0, *b);
            FDatos->FLectura = true;
            FDatos->FXLectura = X;
        }
    } else if (shift & platform::ssLeft) {
        FDatos->FLectura = false;  // a drag moves the picture, not the read-out
    }
}

void TGraphVYR::leaveEvent(QEvent* e)
{
    platform::TGraphicControl::leaveEvent(e);
    if (FDatos->FLectura) {
        FDatos->FLectura = false;
        MuestraGrafica();
    }
    Q_EMIT pointerLeft();
}
