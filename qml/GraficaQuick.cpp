// GraphVYR: properties, drawing and hover tracking of the graph's Qt Quick item.

#include "GraficaQuick.h"

#include <QMetaMethod>
#include <QQuickWindow>
#include <QSGImageNode>

#include <MathVYR/Graficas.h>
#include <MathVYR/Texto8Bits.h>

#include "MensajeDeError.h"
#include "NucleoGrafica.h"
#include "Raster.h"
#include "ValorAvisado.h"

using Capa = mathvyr::NucleoGrafica::Capa;

struct GraficaQuick::Datos {
    mathvyr::NucleoGrafica nucleo;
    QImage imagen;            // the last picture, in device pixels
    double razon = 1;         // the device pixel ratio it was drawn at
    bool imagenNueva = false; // not yet handed to the scene graph
    bool showHint = false;

    // The values the change signals announced last: those of a new item at first.
    platform::ValorAvisado<int> funcion{nucleo.Funcion()};
    platform::ValorAvisado<Graficas::TCadLeer> expresion{nucleo.Expresion()};
    platform::ValorAvisado<bool> radianes{nucleo.Radianes()};
    platform::ValorAvisado<platform::TColor> rejilla{nucleo.Color(Capa::Rejilla)}, ejes{nucleo.Color(Capa::Ejes)},
        fondo{nucleo.Color(Capa::Fondo)}, curva{nucleo.Color(Capa::Curva)};
    platform::ValorAvisado<int> escala{nucleo.Escala()}, precision{nucleo.Precision()}, modo{nucleo.Modo()};
    platform::ValorAvisado<bool> conProgreso{nucleo.ConProgreso()};
    platform::ValorAvisado<int> codigo{0}, posicion{0};
    platform::ValorAvisado<QString> mensaje;
};

GraficaQuick::GraficaQuick(QQuickItem* parent) : QQuickItem(parent), FDatos(std::make_unique<Datos>())
{
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    setImplicitSize(200, 200);
}

GraficaQuick::~GraficaQuick() = default;

GraficaQuick::FunctionKind GraficaQuick::functionKind() const { return static_cast<FunctionKind>(FDatos->nucleo.Funcion()); }
QString GraficaQuick::expression() const { return platform::DeCadLeer(FDatos->nucleo.Expresion()); }
bool GraficaQuick::radians() const { return FDatos->nucleo.Radianes(); }
QColor GraficaQuick::middleLinesColor() const { return platform::AQColor(FDatos->nucleo.Color(Capa::Rejilla)); }
QColor GraficaQuick::divLinesColor() const { return platform::AQColor(FDatos->nucleo.Color(Capa::Ejes)); }
QColor GraficaQuick::backgroundColor() const { return platform::AQColor(FDatos->nucleo.Color(Capa::Fondo)); }
QColor GraficaQuick::pointsColor() const { return platform::AQColor(FDatos->nucleo.Color(Capa::Curva)); }
int GraficaQuick::pixelsPerUnit() const { return FDatos->nucleo.Escala(); }
GraficaQuick::Precision GraficaQuick::precision() const { return static_cast<Precision>(FDatos->nucleo.Precision()); }
GraficaQuick::DrawStyle GraficaQuick::drawWith() const { return static_cast<DrawStyle>(FDatos->nucleo.Modo()); }
bool GraficaQuick::showHint() const { return FDatos->showHint; }
bool GraficaQuick::withProgress() const { return FDatos->nucleo.ConProgreso(); }
QImage GraficaQuick::image() const { return FDatos->imagen; }
int GraficaQuick::errorCode() const { return FDatos->nucleo.UltimoRechazo().codigo; }
int GraficaQuick::errorPosition() const { return FDatos->nucleo.UltimoRechazo().posicion; }
QString GraficaQuick::errorMessage() const { return platform::MensajeDeError(FDatos->nucleo.UltimoRechazo()); }

void GraficaQuick::setFunctionKind(FunctionKind value)
{
    if (FDatos->nucleo.PonFuncion(value)) Redibuja();
}

void GraficaQuick::setExpression(const QString& value)
{
    const bool aceptada = FDatos->nucleo.AceptaExpresion(platform::ACadLeer<Graficas::TCadLeer>(value));
    if (!aceptada) Q_EMIT error();
    // A new expression changes the picture only while it is the function plotted.
    if (functionKind() == Custom) {
        Redibuja();
    } else {
        AvisaCambios();
    }
}

void GraficaQuick::setRadians(bool value)
{
    if (value == radians()) return;
    FDatos->nucleo.PonRadianes(value);
    Redibuja();
}

void GraficaQuick::setMiddleLinesColor(const QColor& value) { FDatos->nucleo.PonColor(Capa::Rejilla, platform::DeQColor(value)), Redibuja(); }
void GraficaQuick::setDivLinesColor(const QColor& value) { FDatos->nucleo.PonColor(Capa::Ejes, platform::DeQColor(value)), Redibuja(); }
void GraficaQuick::setBackgroundColor(const QColor& value) { FDatos->nucleo.PonColor(Capa::Fondo, platform::DeQColor(value)), Redibuja(); }
void GraficaQuick::setPointsColor(const QColor& value) { FDatos->nucleo.PonColor(Capa::Curva, platform::DeQColor(value)), Redibuja(); }

void GraficaQuick::setPixelsPerUnit(int value)
{
    if (FDatos->nucleo.PonEscala(value)) Redibuja();
}

void GraficaQuick::setPrecision(Precision value)
{
    if (FDatos->nucleo.PonPrecision(value)) Redibuja();
}

void GraficaQuick::setDrawWith(DrawStyle value)
{
    if (FDatos->nucleo.PonModo(value)) Redibuja();
}

void GraficaQuick::setShowHint(bool value)
{
    if (value == FDatos->showHint) return;
    FDatos->showHint = value;
    Q_EMIT showHintChanged();
}

void GraficaQuick::setWithProgress(bool value)
{
    FDatos->nucleo.PonConProgreso(value);
    AvisaCambios();
}

void GraficaQuick::Redibuja()
{
    Dibuja();
    AvisaCambios();
}

void GraficaQuick::Dibuja()
{
    // Until QML has set every property of the item, and while it has no window (and so
    // no device pixel ratio), there is nothing to draw: the first complete state draws.
    if (!isComponentComplete() || !window()) return;
    Datos& datos = *FDatos;
    const bool progreso = datos.nucleo.ConProgreso() && isSignalConnected(QMetaMethod::fromSignal(&GraficaQuick::notifyProgress));
    const std::function<void(double)> aviso = [this](double p) { Q_EMIT notifyProgress(p); };
    static const std::function<void(double)> ninguno;
    // Logical pixels are whole, as the widget's: a fractional size is cut to the pixel.
    const double razon = window()->effectiveDevicePixelRatio();
    const platform::TBitmap* b =
        datos.nucleo.Dibuja(static_cast<int>(width()), static_cast<int>(height()), razon, progreso ? aviso : ninguno);
    // The scene graph may show the picture after the next one is made: it gets a copy.
    datos.imagen = b ? QImage(reinterpret_cast<const uchar*>(b->Bits()), b->Width(), b->Height(), b->Width() * 4,
                          QImage::Format_RGB32)
                       .copy()
                 : QImage();
    datos.razon = razon;
    datos.imagenNueva = true;
    update();
}

void GraficaQuick::AvisaCambios()
{
    Datos& datos = *FDatos;
    const mathvyr::NucleoGrafica& n = datos.nucleo;
    datos.funcion.Compara(n.Funcion(), [this](int) { Q_EMIT functionKindChanged(); });
    datos.expresion.Compara(n.Expresion(), [this](const Graficas::TCadLeer&) { Q_EMIT expressionChanged(); });
    datos.radianes.Compara(n.Radianes(), [this](bool) { Q_EMIT radiansChanged(); });
    datos.rejilla.Compara(n.Color(Capa::Rejilla), [this](platform::TColor) { Q_EMIT middleLinesColorChanged(); });
    datos.ejes.Compara(n.Color(Capa::Ejes), [this](platform::TColor) { Q_EMIT divLinesColorChanged(); });
    datos.fondo.Compara(n.Color(Capa::Fondo), [this](platform::TColor) { Q_EMIT backgroundColorChanged(); });
    datos.curva.Compara(n.Color(Capa::Curva), [this](platform::TColor) { Q_EMIT pointsColorChanged(); });
    datos.escala.Compara(n.Escala(), [this](int) { Q_EMIT pixelsPerUnitChanged(); });
    datos.precision.Compara(n.Precision(), [this](int) { Q_EMIT precisionChanged(); });
    datos.modo.Compara(n.Modo(), [this](int) { Q_EMIT drawWithChanged(); });
    datos.conProgreso.Compara(n.ConProgreso(), [this](bool) { Q_EMIT withProgressChanged(); });
    datos.codigo.Compara(n.UltimoRechazo().codigo, [this](int) { Q_EMIT errorCodeChanged(); });
    datos.posicion.Compara(n.UltimoRechazo().posicion, [this](int) { Q_EMIT errorPositionChanged(); });
    datos.mensaje.Compara(errorMessage(), [this](const QString&) { Q_EMIT errorMessageChanged(); });
}

void GraficaQuick::componentComplete()
{
    QQuickItem::componentComplete();
    Dibuja();
}

void GraficaQuick::geometryChange(const QRectF& nueva, const QRectF& anterior)
{
    QQuickItem::geometryChange(nueva, anterior);
    if (nueva.size() != anterior.size()) Dibuja();
}

void GraficaQuick::itemChange(ItemChange cambio, const ItemChangeData& dato)
{
    QQuickItem::itemChange(cambio, dato);
    if ((cambio == ItemSceneChange && dato.window) || cambio == ItemDevicePixelRatioHasChanged) Dibuja();
}

QSGNode* GraficaQuick::updatePaintNode(QSGNode* nodo, UpdatePaintNodeData*)
{
    Datos& datos = *FDatos;
    if (datos.imagen.isNull()) {
        delete nodo;
        return nullptr;
    }
    auto* imagen = static_cast<QSGImageNode*>(nodo);
    if (!imagen) {
        imagen = window()->createImageNode();
        imagen->setOwnsTexture(true);
        imagen->setFiltering(QSGTexture::Nearest);
        datos.imagenNueva = true;
    }
    if (datos.imagenNueva) {
        imagen->setTexture(window()->createTextureFromImage(datos.imagen));
        datos.imagenNueva = false;
    }
    // One pixel of the picture is one device pixel, from the item's top left corner.
    imagen->setRect(0, 0, datos.imagen.width() / datos.razon, datos.imagen.height() / datos.razon);
    return imagen;
}

void GraficaQuick::hoverMoveEvent(QHoverEvent* e)
{
    // As the widget's mouse tracking: the pointer's whole pixel, in graph units.
    const QPointF p = e->position();
    const int X = static_cast<int>(p.x()), Y = static_cast<int>(p.y());
    double x, y;
    FDatos->nucleo.Coordenadas(X, Y, static_cast<int>(width()), static_cast<int>(height()), x, y);
    Q_EMIT notifyXY(x, y);
    QQuickItem::hoverMoveEvent(e);
}
