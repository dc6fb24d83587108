// The graph's free view and read-out: the rectangle shown, the mapping between pixels
// and graph units, the free-view picture, labels over the centred picture and the
// crosshair (the drawing itself is in VistaLibre.cpp).

#include <cmath>
#include <cstring>

#include "EntornoFlotante.h"
#include "EscalaDispositivo.h"
#include "NucleoGraficaDatos.h"
#include "Color.h"
#include "VistaLibre.h"

namespace mathvyr {
inline namespace interno {

namespace {

// A QImage painting straight onto a bitmap's pixels (the same 0xFFRRGGBB layout), with
// the device pixel ratio that makes its coordinates logical pixels.
QImage Lienzo(platform::TBitmap& b, double razon)
{
    QImage imagen(reinterpret_cast<uchar*>(b.Bits()), b.Width(), b.Height(), b.Width() * 4, QImage::Format_RGB32);
    imagen.setDevicePixelRatio(razon);
    return imagen;
}

void Copia(const platform::TBitmap& de, std::unique_ptr<platform::TBitmap>& a)
{
    if (!a || a->Width() != de.Width() || a->Height() != de.Height())
        a = std::make_unique<platform::TBitmap>(de.Width(), de.Height());
    std::memcpy(a->Bits(), de.Bits(), static_cast<std::size_t>(de.Width()) * de.Height() * 4);
}

} // namespace

bool NucleoGrafica::PonVista(const QRectF& vista)
{
    if (!vista.isNull() && !VistaValida(vista)) return false;
    FDatos->FVista = vista.isNull() ? QRectF() : vista;
    ++FDatos->FCambios;
    return true;
}

const QRectF& NucleoGrafica::Vista() const { return FDatos->FVista; }

QRectF NucleoGrafica::Visible(int W, int H) const
{
    if (!FDatos->FVista.isNull()) return FDatos->FVista;
    const EntornoFlotante entorno;
    // The centred picture: column cx and row cy hold the axes, s pixels a unit.
    const double s = FDatos->FEscala, cx = W / 2, cy = H / 2;
    QRectF r(-cx / s, (cy - H) / s, W / s, H / s);
    Fija(r);
    return r;
}

bool NucleoGrafica::PonGrosor(double grosor)
{
    if (!(grosor > 0 && grosor <= 100)) return false;
    FDatos->FGrosor = grosor;
    ++FDatos->FCambios;
    return true;
}

double NucleoGrafica::Grosor() const { return FDatos->FGrosor; }
void NucleoGrafica::PonEtiquetas(bool etiquetas)
{
    FDatos->FEtiquetas = etiquetas;
    ++FDatos->FCambios;
}
bool NucleoGrafica::Etiquetas() const { return FDatos->FEtiquetas; }
void NucleoGrafica::PonFuente(const QFont& fuente)
{
    // Set before every picture: only another font is a change.
    if (fuente == FDatos->FFuente) return;
    FDatos->FFuente = fuente;
    ++FDatos->FCambios;
}
long NucleoGrafica::MuestrasDeVista() const { return FDatos->FMuestrasDeVista; }

bool NucleoGrafica::ValorEn(double x, double& y)
{
    const EntornoFlotante entorno;
    Fija(x);
    Datos& d = *FDatos;
    MotorExpresion<double>& motor = d.FMotor;
    bool ok;
    double v;
    if (d.FPura) {
        const long double l = d.FPura(x, motor.Radianes());
        v = static_cast<double>(l);
        ok = !PuntoFallido(l, x);
    } else if (motor.Expresion().empty()) {
        v = 0;
        ok = false;  // no custom expression: nothing is plotted
    } else {
        const bool antes = motor.Error();
        motor.PonError(false);
        v = motor.EvaluaEnEntorno(motor.Posfija(), x);
        ok = !motor.Error() && std::isfinite(v);
        motor.PonError(antes);
    }
    Fija(v);
    y = ok ? v : 0;
    return ok;
}

QPointF NucleoGrafica::AGrafica(const QPointF& p, int W, int H) const
{
    const EntornoFlotante entorno;
    const Encuadre e{Visible(W, H), static_cast<double>(W), static_cast<double>(H)};
    QPointF g(e.x(p.x()), e.y(p.y()));
    Fija(g);
    return g;
}

QPointF NucleoGrafica::DeGrafica(const QPointF& p, int W, int H) const
{
    const EntornoFlotante entorno;
    const Encuadre e{Visible(W, H), static_cast<double>(W), static_cast<double>(H)};
    QPointF q(e.X(p.x()), e.Y(p.y()));
    Fija(q);
    return q;
}

bool NucleoGrafica::AjustaALaFuncion(int W, int H, double razon)
{
    if (W <= 0 || H <= 0) return false;
    const EntornoFlotante entorno;
    const QRectF visible = Visible(W, H);
    const Encuadre e{visible, static_cast<double>(W), static_cast<double>(H)};
    double bajo, alto;
    if (!RangoDeValores(e, razon, [this](double x, double& y) { return ValorEn(x, y); }, bajo, alto)) return false;
    return PonVista(QRectF(visible.left(), bajo, visible.width(), alto - bajo));
}

void NucleoGrafica::DibujaLibre(int W, int H, double razon, const std::function<void(double)>& progreso)
{
    Datos& d = *FDatos;
    // Progress: the free view takes a frame's time, so it reports only its start and end.
    const auto avisa = [&](double p) {
        if (!progreso) return;
        progreso(p);
        EntornoFlotante::Restablece();
    };
    avisa(0);
    // The bitmap of the last free view is drawn over again (every pixel is painted): a
    // new one a frame would cost its allocation, its clearing and its page faults.
    const platform::EscalaDispositivo e{razon};
    std::unique_ptr<platform::TBitmap> bitmap = std::move(d.FLibre);
    if (!bitmap || bitmap->Width() != e.Tamano(W) || bitmap->Height() != e.Tamano(H))
        bitmap = std::make_unique<platform::TBitmap>(e.Tamano(W), e.Tamano(H));
    QImage imagen = Lienzo(*bitmap, razon);
    EstiloDeVista estilo;
    estilo.fondo = platform::AQColor(ColorMostrado(Fondo));
    estilo.ejes = platform::AQColor(ColorMostrado(Ejes));
    estilo.rejilla = platform::AQColor(ColorMostrado(Rejilla));
    estilo.curva = platform::AQColor(ColorMostrado(Curva));
    estilo.grosor = d.FGrosor;
    estilo.puntos = d.FModo == ModoPuntos;
    estilo.fuente = d.FFuente;
    const bool nada = d.FFuncion == FuncionCustom && d.FMotor.Expresion().empty();
    const Encuadre encuadre{d.FVista, static_cast<double>(W), static_cast<double>(H)};
    // A cancelled plot off the GUI thread finishes at once, every sample failed.
    d.FMuestrasDeVista = DibujaVista(
        imagen, encuadre, [this, nada](double x, double& y) { return !nada && !Cancelada() && ValorEn(x, y); },
        estilo);
    d.FLibre = std::move(bitmap);
    avisa(100);
}

void NucleoGrafica::ConEtiquetas(int W, int H, double razon)
{
    Datos& d = *FDatos;
    Copia(*d.FMostrada, d.FEtiquetada);
    QImage imagen = Lienzo(*d.FEtiquetada, razon);
    DibujaEtiquetas(imagen, EtiquetasCentradas(W, H, d.FEscala, d.FFuente), d.FFuente, platform::AQColor(ColorMostrado(Ejes)));
    d.FMostrada = d.FEtiquetada.get();
}

const platform::TBitmap* NucleoGrafica::ConLectura(double X)
{
    Datos& d = *FDatos;
    if (d.FVista.isNull() || !d.FMostrada || d.FMostrada != d.FLibre.get()) return nullptr;
    const EntornoFlotante entorno;
    Copia(*d.FMostrada, d.FLectura);
    QImage imagen = Lienzo(*d.FLectura, d.FRazonMostrada);
    EstiloDeVista estilo;
    estilo.fondo = platform::AQColor(ColorMostrado(Fondo));
    estilo.ejes = platform::AQColor(ColorMostrado(Ejes));
    estilo.curva = platform::AQColor(ColorMostrado(Curva));
    estilo.fuente = d.FFuente;
    const Encuadre e{d.FVista, static_cast<double>(d.FWMostrada), static_cast<double>(d.FHMostrada)};
    const bool nada = d.FFuncion == FuncionCustom && d.FMotor.Expresion().empty();
    DibujaLectura(imagen, e, X, [this, nada](double x, double& y) { return !nada && ValorEn(x, y); }, estilo);
    return d.FLectura.get();
}

} // namespace interno
} // namespace mathvyr
