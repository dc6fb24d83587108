// Exploring the free view: zoom, pan and return, in graph units.

#include "InteraccionVista.h"

#include <cmath>

#include "VistaLibre.h"

namespace mathvyr {
inline namespace interno {

// `muestra` must hold a callable: FMuestra is called with no check, and an empty std::function
// throws.
InteraccionDeVista::InteraccionDeVista(std::function<void(const QRectF&)> muestra) : FMuestra(std::move(muestra)) {}

void InteraccionDeVista::PonInicio(const QRectF& inicio) { FInicio = inicio; }

// Shared by wheel, pinch and keys. A factor below 1 zooms in, 1 leaves that axis alone.
void InteraccionDeVista::Amplia(const QRectF& visible, const QSizeF& tam, const QPointF& pos, double fx, double fy)
{
    if (tam.isEmpty()) return;
    const Encuadre e{visible, tam.width(), tam.height()};
    // The qualifier is needed: inside the class, plain Amplia finds this method, which hides the
    // free function.
    const QRectF r = mathvyr::Amplia(visible, QPointF(e.x(pos.x()), e.y(pos.y())), fx, fy);
    // Beyond the limits of the free view a step does nothing.
    if (VistaValida(r)) FMuestra(r);
}

bool InteraccionDeVista::Rueda(const QRectF& visible, const QSizeF& tam, const QPointF& pos, double pasos,
                               Qt::KeyboardModifiers m)
{
    if (pasos == 0 || !std::isfinite(pasos)) return false;
    // Two notches forwards give 1.2^-2, about 0.69; one backwards gives 1.2. Fractions of a notch
    // work too.
    const double f = std::pow(FactorPorPaso, -pasos);  // forwards (away from the user): closer
    Amplia(visible, tam, pos, m & Qt::ShiftModifier ? 1 : f, m & Qt::ControlModifier ? 1 : f);
    return true;
}

bool InteraccionDeVista::Pellizco(const QRectF& visible, const QSizeF& tam, const QPointF& pos, double factor)
{
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(factor > 0) || !std::isfinite(factor)) return false;
    Amplia(visible, tam, pos, 1 / factor, 1 / factor);
    return true;
}

void InteraccionDeVista::Pulsa(const QRectF& visible, const QPointF& pos)
{
    FArrastrando = true;
    FPunto = pos;
    FAlPulsar = visible;
}

// Measures from the press, not from the last move, so steps add no rounding error and a refused
// position leaves the next ones unaffected.
bool InteraccionDeVista::Arrastra(const QSizeF& tam, const QPointF& pos)
{
    if (!FArrastrando || tam.isEmpty()) return false;
    const QPointF d = pos - FPunto;
    const QRectF r = Desplaza(FAlPulsar, d.x(), d.y(), tam.width(), tam.height());
    if (VistaValida(r)) FMuestra(r);
    return true;
}

void InteraccionDeVista::Suelta() { FArrastrando = false; }

bool InteraccionDeVista::Tecla(const QRectF& visible, const QSizeF& tam, int tecla, Qt::KeyboardModifiers m)
{
    const QPointF centro(tam.width() / 2, tam.height() / 2);
    // These factors zoom out, so plus passes their inverses: 1 / 1.2, about 0.83.
    const double fx = m & Qt::ShiftModifier ? 1 : FactorPorPaso, fy = m & Qt::ControlModifier ? 1 : FactorPorPaso;
    const auto desplaza = [&](double dX, double dY) {
        const QRectF r = Desplaza(visible, dX * tam.width(), dY * tam.height(), tam.width(), tam.height());
        if (VistaValida(r)) FMuestra(r);
    };
    switch (tecla) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        Amplia(visible, tam, centro, 1 / fx, 1 / fy);
        return true;
    case Qt::Key_Minus:
        Amplia(visible, tam, centro, fx, fy);
        return true;
    case Qt::Key_Left:
        // Same as dragging 80 pixels to the right on a target 800 wide.
        desplaza(0.1, 0);
        return true;
    case Qt::Key_Right:
        desplaza(-0.1, 0);
        return true;
    case Qt::Key_Up:
        desplaza(0, 0.1);
        return true;
    case Qt::Key_Down:
        desplaza(0, -0.1);
        return true;
    case Qt::Key_Home:
        Vuelve();
        return true;
    default:
        return false;
    }
}

void InteraccionDeVista::Vuelve()
{
    // Ends the drag first: otherwise the next Arrastra would pan from FAlPulsar and undo the
    // return.
    FArrastrando = false;
    // Not tested with VistaValida: before PonInicio this is the null rectangle, which asks for the
    // centred picture.
    FMuestra(FInicio);
}

} // namespace interno
} // namespace mathvyr
