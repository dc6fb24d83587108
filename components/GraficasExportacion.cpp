// Export and print: the picture of a graph made off the screen, as a raster image, as
// vector drawing on any paint device, or written to a file (PNG, JPEG, BMP, PDF, SVG).
// Shared by the widget and the Qt Quick item; nothing here needs Qt Widgets.

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef MATHVYR_CON_SVG
#include <QSvgGenerator>
#endif

#include "Color.h"
#include "EntornoFlotante.h"
#include "NucleoGraficaDatos.h"
#include "TopeDelBorde.h"
#include "Raster.h"
#include "VistaLibre.h"

namespace mathvyr {
inline namespace interno {

namespace {

// The free view's colours, curve and font, as the graph holds them.
EstiloDeVista EstiloDe(const platform::TColor* colores, double grosor, bool puntos, const QFont& fuente)
{
    EstiloDeVista estilo;
    estilo.fondo = platform::AQColor(colores[NucleoGrafica::Fondo]);
    estilo.ejes = platform::AQColor(colores[NucleoGrafica::Ejes]);
    estilo.rejilla = platform::AQColor(colores[NucleoGrafica::Rejilla]);
    estilo.curva = platform::AQColor(colores[NucleoGrafica::Curva]);
    estilo.grosor = grosor;
    estilo.puntos = puntos;
    estilo.fuente = fuente;
    return estilo;
}

// `fuente`, measured on the screen, as a font that draws text of the same size in the
// coordinates of `pintor`: a printer measures points in its own many pixels an inch,
// which the painter's scale to the picture's logical pixels would count twice.
QFont FuenteDePintura(const QFont& fuente, QPainter& pintor)
{
    QFont f = fuente;
    if (fuente.pointSizeF() > 0 && pintor.device()) {
        const double pantalla = QFontMetricsF(fuente).height(), dispositivo = QFontMetricsF(fuente, pintor.device()).height();
        if (pantalla > 0 && dispositivo > 0) f.setPointSizeF(fuente.pointSizeF() * pantalla / dispositivo);
    }
    return f;
}

// Screens and files take pictures at 96 logical pixels an inch: a PDF page or an SVG of
// a W x H control is W x H of those, so that its fonts (in points) keep their size.
constexpr int PuntosPorPulgada = 96;

} // namespace

QImage NucleoGrafica::Imagen(int W, int H, double razon)
{
    if (!(razon > 0) || !std::isfinite(razon)) return QImage();
    Datos& d = *FDatos;
    // Dibuja keeps what it draws and what it was made from: all of it is set aside here
    // and put back after, so the graph's next picture is the one it would have made.
    Datos::Imagen ultima = std::move(d.FImagen);
    d.FImagen = Datos::Imagen();
    std::unique_ptr<platform::TBitmap> libre = std::move(d.FLibre), etiquetada = std::move(d.FEtiquetada);
    const platform::TBitmap* const mostrada = d.FMostrada;
    const double razonMostrada = d.FRazonMostrada;
    const int wMostrada = d.FWMostrada, hMostrada = d.FHMostrada;
    const long muestras = d.FMuestrasDeVista;
    const bool error = ErrorPunto();

    QImage imagen;
    if (const platform::TBitmap* b = Dibuja(W, H, razon, {})) {
        imagen = QImage(b->Width(), b->Height(), QImage::Format_RGB32);
        for (int y = 0; y < b->Height(); ++y)
            std::memcpy(imagen.scanLine(y), b->Bits() + static_cast<std::size_t>(y) * b->Width(),
                        static_cast<std::size_t>(b->Width()) * 4);
        imagen.setDevicePixelRatio(razon);
    }

    d.FImagen = std::move(ultima);
    d.FLibre = std::move(libre);
    d.FEtiquetada = std::move(etiquetada);
    d.FMostrada = mostrada;
    d.FRazonMostrada = razonMostrada;
    d.FWMostrada = wMostrada;
    d.FHMostrada = hMostrada;
    d.FMuestrasDeVista = muestras;
    PonErrorPunto(error);
    return imagen;
}

std::vector<QPointF> NucleoGrafica::MuestrasCentradas(int W, int H)
{
    std::vector<QPointF> puntos;
    Datos& d = *FDatos;
    MotorExpresion<double>& motor = d.FMotor;
    if (W <= 0 || H <= 0 || (d.FFuncion == FuncionCustom && motor.Expresion().empty())) return puntos;
    const EntornoFlotante entorno;
    const bool antes = motor.Error();
    // The offsets, the abscissas and the values of the plot (GraficasDibujo.cpp): the
    // same additions, the same quotients, the same engine.
    const int cx = W / 2, cy = H / 2;
    const double s = d.FEscala, p = d.FIncremento * s;
    const FuncionPura muestreo = d.FPura;
    const bool radianes = motor.Radianes();
    bool hayAncla = false;
    TopeDelBorde tope;
    for (double u = -cx; cx + u < W; u = u + p) {
        double v;
        bool fallo;
        if (muestreo) {
            v = static_cast<double>(muestreo(Abscisa(u, d.FEscala), radianes));
            fallo = !std::isfinite(v);
        } else {
            motor.PonError(false);
            v = motor.EvaluaEnEntorno(motor.Posfija(), AbscisaDoble(u, d.FEscala));
            fallo = motor.Error() || !std::isfinite(v);
        }
        if (fallo) continue;  // not drawn; the line goes on from the last point drawn
        const double h = v * s;
        double Y = cy - h;
        if (tope.Coloca(Y, H, cy, hayAncla)) {
            puntos.emplace_back(cx + u, Y);
            hayAncla = true;
        }
    }
    motor.PonError(antes);
    return puntos;
}

void NucleoGrafica::Pinta(QPainter& pintor, const QRectF& destino, int W, int H)
{
    if (W <= 0 || H <= 0 || !(destino.width() > 0) || !(destino.height() > 0) || !pintor.isActive()) return;
    const EntornoFlotante entorno;
    Datos& d = *FDatos;
    pintor.save();
    pintor.translate(destino.topLeft());
    pintor.scale(destino.width() / W, destino.height() / H);
    pintor.setClipRect(QRectF(0, 0, W, H), Qt::IntersectClip);
    EstiloDeVista estilo = EstiloDe(ColoresMostrados(), d.FGrosor, d.FModo == ModoPuntos, d.FFuente);
    estilo.fuenteDePintura = FuenteDePintura(d.FFuente, pintor);
    estilo.conFuenteDePintura = true;

    if (!d.FVista.isNull()) {
        // The free view samples its curve for the device: as many columns a logical
        // pixel as the device has (a printer's many are capped, their lines no sharper).
        const QTransform t = pintor.deviceTransform();
        const double razon = std::clamp(std::hypot(t.m11(), t.m12()), 1.0, 4.0);
        const bool nada = d.FFuncion == FuncionCustom && d.FMotor.Expresion().empty();
        const Encuadre e{d.FVista, static_cast<double>(W), static_cast<double>(H)};
        DibujaVista(pintor, e, razon, [this, nada](double x, double& y) { return !nada && ValorEn(x, y); }, estilo);
        pintor.restore();
        return;
    }

    // The centred picture: background, the axes at column cx and row cy, the grid at
    // whole units over them, each line a logical pixel wide where the raster puts it.
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.fillRect(QRectF(0, 0, W, H), estilo.fondo);
    const int cx = W / 2, cy = H / 2;
    const double s = d.FEscala;
    const auto vertical = [&](int x, const QColor& c) { pintor.fillRect(QRectF(x, 0, 1, H), c); };
    const auto horizontal = [&](int y, const QColor& c) { pintor.fillRect(QRectF(0, y, W, 1), c); };
    vertical(cx, estilo.ejes);
    horizontal(cy, estilo.ejes);
    if (s > 1) {
        for (int k = 1;; ++k) {
            vertical(static_cast<int>(cx + k * s), estilo.rejilla);
            vertical(static_cast<int>(cx - k * s), estilo.rejilla);
            if (cx + (k + 1) * s >= W) break;
        }
        for (int k = 1;; ++k) {
            horizontal(static_cast<int>(cy + k * s), estilo.rejilla);
            horizontal(static_cast<int>(cy - k * s), estilo.rejilla);
            if (cy + (k + 1) * s >= H) break;
        }
    }

    // The curve through the plot's own samples, a logical pixel wide. Samples that share
    // a sixteenth of a pixel are reduced to those that shape the line there.
    std::vector<QPointF> puntos = MuestrasCentradas(W, H);
    pintor.setRenderHint(QPainter::Antialiasing);
    if (estilo.puntos) {
        pintor.setPen(QPen(estilo.curva, 1, Qt::SolidLine, Qt::SquareCap));
        pintor.drawPoints(puntos.data(), static_cast<int>(puntos.size()));
    } else {
        puntos = ReducePorColumnas(puntos, 16);
        pintor.setPen(QPen(estilo.curva, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        pintor.setBrush(Qt::NoBrush);
        // In pieces joined at their ends: a raster painter strokes a long path at the
        // cost of its whole bounding box.
        constexpr std::size_t Trozo = 256;
        if (puntos.size() == 1) pintor.drawPoint(puntos[0]);
        for (std::size_t i = 0; i + 1 < puntos.size(); i += Trozo)
            pintor.drawPolyline(puntos.data() + i, static_cast<int>(std::min(Trozo + 1, puntos.size() - i)));
    }
    pintor.setRenderHint(QPainter::Antialiasing, false);
    if (d.FEtiquetas)
        DibujaEtiquetas(pintor, EtiquetasCentradas(W, H, d.FEscala, d.FFuente), estilo.fuenteDePintura, estilo.ejes);
    pintor.restore();
}

bool NucleoGrafica::ConSvg()
{
#ifdef MATHVYR_CON_SVG
    return true;
#else
    return false;
#endif
}

const QString& NucleoGrafica::ErrorDeExportacion() const { return FErrorDeExportacion; }
void NucleoGrafica::PonErrorDeExportacion(const QString& porque) { FErrorDeExportacion = porque; }

bool NucleoGrafica::Guarda(const QString& fichero, int W, int H)
{
    const auto falla = [this](const QString& porque) {
        FErrorDeExportacion = porque;
        return false;
    };
    // The file is written under the engine's settings too: the SVG's and the PDF's
    // numbers are formatted as the picture is drawn.
    const EntornoFlotante entorno;
    const QString sufijo = QFileInfo(fichero).suffix().toLower();
    QByteArray formato;
    if (sufijo == QLatin1String("png") || sufijo == QLatin1String("bmp"))
        formato = sufijo.toLatin1();
    else if (sufijo == QLatin1String("jpg") || sufijo == QLatin1String("jpeg"))
        formato = "jpeg";
    else if (sufijo == QLatin1String("svg") && !ConSvg())
        return falla(QStringLiteral("cannot write %1: this build of MathVYR has no SVG export (it needs Qt Svg)")
                         .arg(fichero));
    else if (sufijo != QLatin1String("pdf") && sufijo != QLatin1String("svg"))
        return falla(QStringLiteral("cannot write %1: unknown image format \"%2\" (use .png, .jpg, .jpeg, .bmp, "
                                    ".pdf or .svg)")
                         .arg(fichero, sufijo));
    if (W <= 0 || H <= 0) return falla(QStringLiteral("cannot write %1: the picture has no area").arg(fichero));

    QImage imagen;
    if (!formato.isEmpty()) {
        // Drawn before the file is opened: a picture too large leaves no empty file.
        imagen = Imagen(W, H, 1);
        if (imagen.isNull()) return falla(QStringLiteral("cannot write %1: the picture is too large").arg(fichero));
    }
    QFile archivo(fichero);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return falla(QStringLiteral("cannot write %1: %2").arg(fichero, archivo.errorString()));

    bool escrito = false;
    QString porque;
    if (!formato.isEmpty()) {
        imagen.setDevicePixelRatio(1);
        QImageWriter escritor(&archivo, formato);
        escrito = escritor.write(imagen);
        porque = escritor.errorString();
    } else if (sufijo == QLatin1String("pdf")) {
        QPdfWriter pdf(&archivo);
        pdf.setResolution(PuntosPorPulgada);
        pdf.setPageSize(QPageSize(QSizeF(W, H) * (72.0 / PuntosPorPulgada), QPageSize::Point, QString(),
                                  QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        pdf.setCreator(QStringLiteral("MathVYR"));
        QPainter p;
        if (p.begin(&pdf)) {
            Pinta(p, QRectF(0, 0, pdf.width(), pdf.height()), W, H);
            escrito = p.end();
        }
        porque = QStringLiteral("the PDF could not be written");
    } else {
#ifdef MATHVYR_CON_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&archivo);
        svg.setSize(QSize(W, H));
        svg.setViewBox(QRect(0, 0, W, H));
        svg.setResolution(PuntosPorPulgada);
        svg.setTitle(QStringLiteral("MathVYR graph"));
        QPainter p;
        if (p.begin(&svg)) {
            Pinta(p, QRectF(0, 0, W, H), W, H);
            escrito = p.end();
        }
        porque = QStringLiteral("the SVG could not be written");
#endif
    }
    archivo.close();
    if (!escrito || archivo.error() != QFileDevice::NoError) {
        if (archivo.error() != QFileDevice::NoError) porque = archivo.errorString();
        archivo.remove();
        return falla(QStringLiteral("cannot write %1: %2").arg(fichero, porque));
    }
    FErrorDeExportacion.clear();
    return true;
}

} // namespace interno
} // namespace mathvyr
