#pragma once
// Exploring the free view with the pointer and the keyboard, the same in both toolkits:
// the wheel or a pinch zooms about the pointer (Ctrl: x only, Shift: y only), a drag
// pans, + and - zoom about the centre, the arrows pan by a tenth of the view, Home or a
// double-click returns to where the view started. The toolkit passes its events in
// logical pixels and shows each new rectangle through the function it gives.
//
// Not API: exported for MathVYR's Qt Quick module and its tests, declared in a header
// that is not installed.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include <MathVYR/mathvyr_export.h>

namespace mathvyr {
inline namespace interno {

// Whether two rectangles are the same to the last bit of each edge (QRectF's == is
// fuzzy): writing the rectangle a view already shows is no change.
inline bool MismaVista(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

class MATHVYR_EXPORT InteraccionDeVista {
public:
    // `muestra` shows a rectangle in graph units (the null one: the centred picture).
    explicit InteraccionDeVista(std::function<void(const QRectF&)> muestra);

    // Where the view started: what Home and a double-click return to.
    void PonInicio(const QRectF& inicio);

    // Each takes the rectangle shown now (`visible`) on a target of size `tam`, and says
    // whether it handled the event.
    bool Rueda(const QRectF& visible, const QSizeF& tam, const QPointF& pos, double pasos, Qt::KeyboardModifiers m);
    bool Pellizco(const QRectF& visible, const QSizeF& tam, const QPointF& pos, double factor);
    void Pulsa(const QRectF& visible, const QPointF& pos);
    bool Arrastra(const QSizeF& tam, const QPointF& pos);
    void Suelta();
    bool Tecla(const QRectF& visible, const QSizeF& tam, int tecla, Qt::KeyboardModifiers m);
    void Vuelve();

    // The zoom of one wheel notch (120 eighths of a degree) and of one key press.
    static constexpr double FactorPorPaso = 1.2;

private:
    void Amplia(const QRectF& visible, const QSizeF& tam, const QPointF& pos, double fx, double fy);

    std::function<void(const QRectF&)> FMuestra;
    QRectF FInicio;
    bool FArrastrando = false;
    QPointF FPunto;
    QRectF FAlPulsar;
};

} // namespace interno
} // namespace mathvyr
