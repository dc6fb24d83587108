#pragma once
// The free view: any rectangle of the plane shown on the control, with independent
// scales on the two axes. The curve is sampled for the screen (every device pixel
// column, refined where it is steep or turns), broken where a point fails or the
// function jumps, clipped at the edges and drawn antialiased; the grid falls on "nice"
// steps (1, 2 or 5 times a power of ten) and the axes carry labels that never overlap.
// Pure functions of their inputs, shared by the widget and the Qt Quick item through
// NucleoGrafica.
//
// Not API: exported for MathVYR's tests and benchmarks, declared in a header that is
// not installed.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include <MathVYR/mathvyr_export.h>

namespace mathvyr {
inline namespace interno {

// A rectangle of the plane on a target of `ancho` x `alto` pixels. The rectangle is in
// graph units: left() is the smallest x, top() the smallest y, right() and bottom()
// the largest (y grows upwards on the screen, so bottom() is at the target's top edge).
struct Encuadre {
    QRectF vista;
    double ancho = 0, alto = 0;

    double X(double x) const { return (x - vista.left()) / vista.width() * ancho; }
    double Y(double y) const { return (vista.bottom() - y) / vista.height() * alto; }
    double x(double X) const { return vista.left() + X / ancho * vista.width(); }
    double y(double Y) const { return vista.bottom() - Y / alto * vista.height(); }
};

// Whether `r` can be shown: finite, of positive width and height, no larger than
// 1e100 and fine enough that a pixel of an 8K screen still holds distinct doubles.
MATHVYR_EXPORT bool VistaValida(const QRectF& r);

// The function as the free view samples it: true with its value in `y`, false where the
// point fails.
using FuncionDeVista = std::function<bool(double x, double& y)>;

// The curve in the logical pixels of `e`, as unbroken polylines, sampled at every one of
// the `razon` x e.ancho device columns and refined between them, broken at failed points
// and jumps, and clipped to the target widened by `margen` pixels. `muestras` receives
// the number of evaluations. With `soloPuntos` the polylines hold the column samples
// only, one point each, for drawing as dots.
MATHVYR_EXPORT std::vector<std::vector<QPointF>> TrazosDeVista(const Encuadre& e, double razon,
                                                              const FuncionDeVista& f, double margen,
                                                              bool soloPuntos = false, long* muestras = nullptr);

// The grid step for `rango` graph units over `pixeles` pixels: the smallest 1, 2 or 5
// times a power of ten that leaves at least `minimo` pixels between lines.
MATHVYR_EXPORT double PasoAgradable(double rango, double pixeles, double minimo);

// The text of the tick at `v` on a grid of step `paso`: as many decimals as the step
// needs, scientific notation for very large or small magnitudes, "0" at zero.
MATHVYR_EXPORT QString TextoDeMarca(double v, double paso);

// A tick label: its text and the rectangle it takes, in logical pixels.
struct Etiqueta {
    QRectF caja;
    QString texto;
};

// The labels of the axes of `e` (logical pixels) for grid steps `pasoX` and `pasoY`, in
// `fuente`: along the x axis and the y axis (each clamped to the border when the origin
// is out of view), inside the target, never overlapping one another.
MATHVYR_EXPORT std::vector<Etiqueta> EtiquetasDeVista(const Encuadre& e, double pasoX, double pasoY, const QFont& fuente);

// The labels of the centred picture of a graph of W x H logical pixels at `escala`
// pixels per unit: at nice whole-unit steps on its two axes, never overlapping.
MATHVYR_EXPORT std::vector<Etiqueta> EtiquetasCentradas(int W, int H, int escala, const QFont& fuente);

// Draws `etiquetas` on `imagen` (whose device pixel ratio is set) in `color`, text only:
// pixels outside their rectangles are untouched.
MATHVYR_EXPORT void DibujaEtiquetas(QImage& imagen, const std::vector<Etiqueta>& etiquetas, const QFont& fuente,
                                    QColor color);

// Draws `etiquetas` with the painter `p`, in its coordinates, as above.
MATHVYR_EXPORT void DibujaEtiquetas(QPainter& p, const std::vector<Etiqueta>& etiquetas, const QFont& fuente,
                                    QColor color);

// A polyline with the points that share a column of 1 / `razon` logical pixels reduced
// to four: the first, the lowest, the highest and the last, in their order. The lines
// between them cover the same pixels of that column, and the bounding box is kept.
MATHVYR_EXPORT std::vector<QPointF> ReducePorColumnas(const std::vector<QPointF>& t, double razon);

// What a free-view picture is made of.
struct EstiloDeVista {
    QColor fondo, ejes, rejilla, curva;
    double grosor = 1;      // the curve's pen width in logical pixels
    bool puntos = false;    // dots at the column samples instead of lines
    QFont fuente;
    // The font the labels are drawn in, where the painter's device measures fonts
    // otherwise than the screen (a printer); their places are measured in `fuente`.
    // Unset: `fuente`.
    QFont fuenteDePintura;
    bool conFuenteDePintura = false;
};

// Draws the free view of `e` (logical pixels; `imagen` holds its device pixels and
// carries the ratio) with the function `f`: background, grid, axes, curve, labels.
// Returns the number of evaluations.
MATHVYR_EXPORT long DibujaVista(QImage& imagen, const Encuadre& e, const FuncionDeVista& f, const EstiloDeVista& estilo);
// The same picture drawn with the painter `p`, whose coordinates are the logical pixels
// of `e` (a raster, a PDF, an SVG, a printer), the curve sampled at `razon` columns per
// logical pixel. The painter's state is given back as it was.
MATHVYR_EXPORT long DibujaVista(QPainter& p, const Encuadre& e, double razon, const FuncionDeVista& f,
                                const EstiloDeVista& estilo);

// Draws the read-out at logical column X: a vertical line and, where f is defined there,
// a mark on the curve with "(x, f(x))" beside it.
MATHVYR_EXPORT void DibujaLectura(QImage& imagen, const Encuadre& e, double X, const FuncionDeVista& f,
                                  const EstiloDeVista& estilo);

// A robust range of f's finite values at the device columns of `e`: the values between
// the 2nd and 98th percentiles, widened by 5 % on each side so that poles do not set it.
// False when f has fewer than two finite values there.
MATHVYR_EXPORT bool RangoDeValores(const Encuadre& e, double razon, const FuncionDeVista& f, double& bajo, double& alto);

// `r` scaled by `factorX` and `factorY` about the graph point `fijo`, which stays where
// it is on the screen.
MATHVYR_EXPORT QRectF Amplia(const QRectF& r, const QPointF& fijo, double factorX, double factorY);
// `r` moved so that its picture on a W x H target moves by (dX, dY) logical pixels.
MATHVYR_EXPORT QRectF Desplaza(const QRectF& r, double dX, double dY, double W, double H);

} // namespace interno
} // namespace mathvyr
