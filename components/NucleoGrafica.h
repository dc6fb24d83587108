#pragma once
// The graph without a widget: its state, the rules its writers follow, the evaluation
// of one point and the picture of a whole plot. TGraphVYR (a widget) and the Qt Quick
// item GraphVYR both keep one and add what their toolkit needs (events, signals,
// painting), so the two draw the same pixels from the same code. Nothing here needs
// Qt Widgets.
//
// Not API: exported for MathVYR's Qt Quick module and its tests, declared in a header
// that is not installed.

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <MathVYR/CadLeer.h>
#include <MathVYR/Color.h>
#include <MathVYR/mathvyr_export.h>

#include "Diagnostico.h"

class QPainter;

namespace platform {
inline namespace interno {
class TBitmap;
}
} // namespace platform

namespace mathvyr {
inline namespace interno {

class MATHVYR_EXPORT NucleoGrafica {
public:
    // The functions in the order of TGraphVYR::TfuncionesVarias; FuncionCustom is the
    // custom expression.
    static constexpr int NumeroDeFunciones = 19;
    static constexpr int FuncionCustom = 6;
    static constexpr int EscalaMinima = 1, EscalaMaxima = 500;
    static constexpr int PrecisionMaxima = 3;  // O_1 .. O_0001
    static constexpr int ModoPuntos = 1;       // _Lines = 0, _Points = 1
    enum Capa { Fondo, Ejes, Rejilla, Curva };  // the picture's four colours

    NucleoGrafica();
    ~NucleoGrafica();
    NucleoGrafica(const NucleoGrafica&) = delete;
    NucleoGrafica& operator=(const NucleoGrafica&) = delete;

    int Funcion() const;
    const CadLeerDe<double>& Expresion() const;
    bool Radianes() const;
    platform::TColor Color(Capa capa) const;
    int Escala() const;
    int Precision() const;
    double Incremento() const;  // the sampling step Precision gives
    int Modo() const;
    bool ConProgreso() const;
    // A number that changes with every write of an input of the picture (each value the
    // writers set, the theme's colours, the font): a picture made while it had one
    // value is current while it keeps it.
    unsigned long Cambios() const;

    // The writers store a value and say whether they did: a value outside its range is
    // refused and changes nothing. None draws; the owner redraws.
    bool PonFuncion(int funcion);
    // Accepted: the engine holds the text and it becomes the unit's CustomActual.
    // Refused: the engine's rule for a refused text applies (it holds none), and
    // UltimoRechazo() says what was wrong and where; an accepted text clears it.
    bool AceptaExpresion(const CadLeerDe<double>& texto);
    const Diagnostico& UltimoRechazo() const;
    void PonRadianes(bool radianes);
    void PonColor(Capa capa, platform::TColor color);
    bool PonEscala(int escala);
    bool PonPrecision(int precision);
    bool PonModo(int modo);
    void PonConProgreso(bool conProgreso);
    void PonHilos(int hilos);  // 0: every core when it pays; 1: one core

    // Everything that computes here runs under the engine's floating-point settings,
    // whatever the caller left set (EntornoFlotante.h), and gives the caller's back.

    // The plotted function at x, 0 with the point-failure flag set where it fails.
    // Each call evaluates at its own x: a flag set before does not stop it, and is
    // cleared only by the owner.
    long double Evalua(long double x);
    // The plotted function at x[0..n) into y, under the engine's settings set once: y[i]
    // is Evalua(x[i]) rounded to double, or a quiet NaN where that point fails; the
    // point-failure flag is not touched. Returns how many failed.
    std::size_t EvaluaBloque(const double* x, double* y, std::size_t n);
    // The custom expression at x, as the engine gives it (no failure check), each call
    // on its own as above.
    long double EvaluaCustom(long double x);
    // The built-in function `funcion` at x, as it gives it (non-finite where it fails).
    long double Punto(int funcion, long double x) const;
    // The graph units of the logical pixel (X, Y) of a control of W x H pixels.
    void Coordenadas(int X, int Y, int W, int H, double& x, double& y) const;  // free view: its rectangle
    bool ErrorPunto() const;
    void PonErrorPunto(bool error);

    // The picture of a control of W x H logical pixels at device pixel ratio `razon`
    // (EscalaDispositivo.h), with the progress of the sampling reported to `progreso`
    // when it is set. Null when the control has no area or is too large to draw.
    //
    // A picture whose every input but the colours equals the last one's (a restyle, a
    // repaint) is not sampled again: the last picture is recoloured, and the progress
    // and the point-failure flag are those of the plot that made it.
    const platform::TBitmap* Dibuja(int W, int H, double razon, const std::function<void(double)>& progreso);
    // Forgets the last picture: the next one is sampled whatever it is made from (for
    // benchmarks that time whole plots).
    void OlvidaImagen();
    // Whether Dibuja for W x H at ratio `razon` would sample nothing: the last centred
    // picture is made from the same inputs (it is shown as it is, or recoloured), or
    // there is nothing to draw.
    bool SinMuestreo(int W, int H, double razon) const;
    // The picture the last Dibuja gave (or Adopta took); null before one.
    const platform::TBitmap* Mostrada() const;

    // Plots off the GUI thread (DibujoDeFondo.h). A copy of every input of the picture
    // (each value the writers set, the theme's colours), with no picture, no flag set
    // and no refused text: its Dibuja makes the picture this core would make.
    std::unique_ptr<NucleoGrafica> Duplica() const;
    // Marks this core as one that plots off the GUI thread: its plots leave the cursor
    // alone and stop soon after `*cancelada` becomes true, their picture then incomplete
    // (the owner throws it away).
    void PonEnSegundoPlano(const std::atomic<bool>* cancelada);
    // Takes the pictures that `hecha` (a Duplica of this core, with the same inputs)
    // made as this core's last ones, with the point-failure flag its plot left: this
    // core then stands as if its own Dibuja had made them.
    void Adopta(NucleoGrafica& hecha);
    // The last picture on a bitmap of a W x H control at ratio `razon`, in its top left
    // corner on the background colour: what a control shows, resized, until its new
    // picture is made. Null before a picture.
    std::unique_ptr<platform::TBitmap> Provisional(int W, int H, double razon) const;

    // The free view (VistaLibre.h): the rectangle of the plane shown, in graph units
    // (left() the smallest x, top() the smallest y), or a null rectangle for the centred
    // picture. A rectangle that cannot be shown (VistaValida) is refused.
    bool PonVista(const QRectF& vista);
    const QRectF& Vista() const;
    // The rectangle of the plane that a W x H control shows: the free view's, or the
    // centred picture's.
    QRectF Visible(int W, int H) const;
    // The free view's curve width in logical pixels, above 0 and at most 100.
    bool PonGrosor(double grosor);
    double Grosor() const;
    // Whether the centred picture carries tick labels (the free view always does).
    void PonEtiquetas(bool etiquetas);
    bool Etiquetas() const;
    // The font of the labels and the read-out.
    void PonFuente(const QFont& fuente);
    // The plotted function at x as the pictures sample it (the double engine, a built-in
    // function's value rounded to double): true with the value in y, false where the
    // point fails or nothing is plotted. The point-failure flag is not touched.
    bool ValorEn(double x, double& y);
    // A logical position on a W x H control in graph units, and back.
    QPointF AGrafica(const QPointF& p, int W, int H) const;
    QPointF DeGrafica(const QPointF& p, int W, int H) const;
    // Frames y on the function's finite values over the x range shown (poles left
    // out); the free view's rectangle becomes that. False, with nothing changed, when
    // the function has too few finite values there.
    bool AjustaALaFuncion(int W, int H, double razon);
    // The last picture with the read-out at logical column X (a line, the point of the
    // curve and its coordinates); null outside the free view or before a picture.
    const platform::TBitmap* ConLectura(double X);
    // The evaluations the last free-view picture took (for benchmarks).
    long MuestrasDeVista() const;

    // Export and print (GraficasExportacion.cpp): the picture of a W x H control made
    // off the screen. None of these changes what the graph keeps: its last picture, its
    // point-failure flag, the evaluations of its last free view; none reports progress.
    // The picture Dibuja gives for W x H at ratio `razon` (labels included, no read-out),
    // as a QImage of that device pixel ratio; null where Dibuja draws nothing.
    QImage Imagen(int W, int H, double razon);
    // The same picture as vector drawing on `pintor`: a W x H control stretched over
    // `destino`, in the painter's coordinates. The painter's state is given back.
    void Pinta(QPainter& pintor, const QRectF& destino, int W, int H);
    // Writes the picture of a W x H control to `fichero` in the format its suffix names:
    // png, jpg, jpeg or bmp (Imagen at ratio 1), pdf, or svg when MathVYR is built with
    // Qt Svg (Pinta). False, with the reason in ErrorDeExportacion(), otherwise.
    bool Guarda(const QString& fichero, int W, int H);
    // Why the last Guarda failed; empty after one that succeeded.
    const QString& ErrorDeExportacion() const;
    // Sets that reason (an owner that refuses a file before Guarda).
    void PonErrorDeExportacion(const QString& porque);
    // Whether this build writes SVG (it was built with Qt Svg).
    static bool ConSvg();
    // The points the centred picture's curve draws on a W x H control, in logical
    // pixels, by the raster's rules: a sample at every offset u from the centre column
    // (x = u / Scale), failed samples left out, a value beyond the top or bottom edge
    // drawn once at that edge. Its lines join them in order.
    std::vector<QPointF> MuestrasCentradas(int W, int H);

    // The colours the pictures use in place of the stored ones (a theme: the palette of
    // the control), by Capa; null to draw in the stored colours again. The stored
    // colours keep their values. A picture that only changes its colours this way is
    // recoloured, not sampled again.
    void PonColoresMostrados(const platform::TColor* colores);
    // The colour a picture draws the layer in: the theme's when one is set.
    platform::TColor ColorMostrado(Capa capa) const;

private:
    const platform::TColor* ColoresMostrados() const;
    bool FConTema = false;
    platform::TColor FColoresTema[4] = {};

    void DibujaLibre(int W, int H, double razon, const std::function<void(double)>& progreso);
    void ConEtiquetas(int W, int H, double razon);
    void Grafica(int W, int H, double razon, const std::function<void(double)>& progreso);
    bool Recolorea(int W, int H, double razon, const std::function<void(double)>& progreso);
    bool Recoloreable(int W, int H, double razon) const;
    bool Cancelada() const;
    void ReproduceProgreso(int W, const std::function<void(double)>& progreso) const;

    struct Datos;
    std::unique_ptr<Datos> FDatos;
    QString FErrorDeExportacion;  // why the last Guarda failed
};

} // namespace interno
} // namespace mathvyr
