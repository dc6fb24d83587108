// GraphVYR: properties, drawing, the free view and its exploration, and the pointer's
// tracking and read-out of the graph's Qt Quick item.

#include "GraficaQuick.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include <MathVYR/Graficas.h>
#include <MathVYR/Texto8Bits.h>

#include "DibujoDeFondo.h"
#include "GraficasAccesible.h"
#include "InteraccionVista.h"
#include "MensajeDeError.h"
#include "NucleoGrafica.h"
#include "Raster.h"
#include "ValorAvisado.h"

using Capa = mathvyr::NucleoGrafica::Capa;

struct GraficaQuick::Datos {
    // The exploration shows its rectangles through the item's own writer.
    explicit Datos(GraficaQuick* item) : interaccion([item](const QRectF& r) { item->MuestraVista(r); }) {}

    mathvyr::NucleoGrafica nucleo;
    QImage imagen;            // the last picture, in device pixels
    double razon = 1;         // the device pixel ratio it was drawn at
    bool imagenNueva = false; // not yet handed to the scene graph
    QPointF puntero;          // where the pointer hovered last, while hayPuntero
    bool hayPuntero = false;
    bool showHint = false;
    bool interactiva = false;
    mathvyr::InteraccionDeVista interaccion;
    bool lectura = false;     // the read-out is shown
    bool pendiente = false;   // a write asked for a picture: the next polish draws it
    bool asincrona = false;
    double razonPedida = 1;   // the device pixel ratio of the background plot asked for
    bool pulsado = false;     // the left button went down over the item: its release clicks
    double pellizco = 0;      // the fingers' distance at a pinch's last step; 0: no pinch
    int dedo = -1;            // the finger that is the left button; -1: none

    // The values the change signals announced last: those of a new item at first.
    platform::ValorAvisado<int> funcion{nucleo.Funcion()};
    platform::ValorAvisado<Graficas::TCadLeer> expresion{nucleo.Expresion()};
    platform::ValorAvisado<bool> radianes{nucleo.Radianes()};
    platform::ValorAvisado<platform::TColor> rejilla{nucleo.Color(Capa::Rejilla) | 0xFF000000u},
        ejes{nucleo.Color(Capa::Ejes) | 0xFF000000u}, fondo{nucleo.Color(Capa::Fondo) | 0xFF000000u},
        curva{nucleo.Color(Capa::Curva) | 0xFF000000u};
    platform::ValorAvisado<int> escala{nucleo.Escala()}, precision{nucleo.Precision()}, modo{nucleo.Modo()};
    platform::ValorAvisado<bool> conProgreso{nucleo.ConProgreso()};
    platform::ValorAvisado<int> codigo{0}, posicion{0};
    platform::ValorAvisado<QString> mensaje;
    platform::ValorAvisado<QRectF> vista{nucleo.Vista()};
    platform::ValorAvisado<double> grosor{nucleo.Grosor()};
    platform::ValorAvisado<bool> etiquetas{nucleo.Etiquetas()}, interactivaAvisada{false};

    // Palette, transparency and accessibility.
    int alfa[4] = {255, 255, 255, 255};  // each colour's alpha, by Capa (the core keeps RGB)
    bool usaPaleta = false;
    std::unique_ptr<QObject> vigilante;  // watches the window for palette changes
    QString nombre, descripcion;         // the Accessible texts the item wrote last
    // Plots in the background, while asynchronous: destroyed first (it waits for its
    // thread, which reports to the item).
    std::unique_ptr<mathvyr::DibujoDeFondo> plano;
    // A colour with its alpha above the RGB the core keeps: what the signals announce.
    platform::TColor ConAlfa(Capa c) const { return nucleo.Color(c) | static_cast<platform::TColor>(alfa[c]) << 24; }
    QColor Color(Capa c) const
    {
        QColor r = platform::AQColor(nucleo.Color(c));
        r.setAlpha(alfa[c]);
        return r;
    }
    void Pon(Capa c, const QColor& color)
    {
        nucleo.PonColor(c, platform::DeQColor(color));
        alfa[c] = color.isValid() ? color.alpha() : 255;
    }
};

namespace {

// Calls `accion` when the application's palette changes (the window hears of it).
class VigilaPaleta : public QObject {
public:
    explicit VigilaPaleta(std::function<void()> accion) : FAccion(std::move(accion)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ApplicationPaletteChange || e->type() == QEvent::PaletteChange) FAccion();
        return false;
    }

private:
    std::function<void()> FAccion;
};

} // namespace

GraficaQuick::GraficaQuick(QQuickItem* parent) : QQuickItem(parent), FDatos(std::make_unique<Datos>(this))
{
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    // Every button, as the widget's mouse events: a press is taken so that its release
    // and click come here.
    setAcceptedMouseButtons(Qt::AllButtons);
    setImplicitSize(200, 200);
}

GraficaQuick::~GraficaQuick() = default;

GraficaQuick::FunctionKind GraficaQuick::functionKind() const { return static_cast<FunctionKind>(FDatos->nucleo.Funcion()); }
QString GraficaQuick::expression() const { return platform::DeCadLeer(FDatos->nucleo.Expresion()); }
bool GraficaQuick::radians() const { return FDatos->nucleo.Radianes(); }
QColor GraficaQuick::middleLinesColor() const { return FDatos->Color(Capa::Rejilla); }
QColor GraficaQuick::divLinesColor() const { return FDatos->Color(Capa::Ejes); }
QColor GraficaQuick::backgroundColor() const { return FDatos->Color(Capa::Fondo); }
QColor GraficaQuick::pointsColor() const { return FDatos->Color(Capa::Curva); }
int GraficaQuick::pixelsPerUnit() const { return FDatos->nucleo.Escala(); }
GraficaQuick::Precision GraficaQuick::precision() const { return static_cast<Precision>(FDatos->nucleo.Precision()); }
GraficaQuick::DrawStyle GraficaQuick::drawWith() const { return static_cast<DrawStyle>(FDatos->nucleo.Modo()); }
bool GraficaQuick::showHint() const { return FDatos->showHint; }
bool GraficaQuick::withProgress() const { return FDatos->nucleo.ConProgreso(); }
QImage GraficaQuick::image() const { return FDatos->imagen; }
int GraficaQuick::errorCode() const { return FDatos->nucleo.UltimoRechazo().codigo; }
int GraficaQuick::errorPosition() const { return FDatos->nucleo.UltimoRechazo().posicion; }
QString GraficaQuick::errorMessage() const { return platform::MensajeDeError(FDatos->nucleo.UltimoRechazo()); }
QRectF GraficaQuick::viewRect() const { return FDatos->nucleo.Vista(); }
double GraficaQuick::curveWidth() const { return FDatos->nucleo.Grosor(); }
bool GraficaQuick::showLabels() const { return FDatos->nucleo.Etiquetas(); }
bool GraficaQuick::interactive() const { return FDatos->interactiva; }

// Writing the value a property holds does nothing, no signal and no plot, as with Qt
// Quick's own types.

void GraficaQuick::setFunctionKind(FunctionKind value)
{
    if (value != functionKind() && FDatos->nucleo.PonFuncion(value)) Redibuja();
}

void GraficaQuick::setExpression(const QString& value)
{
    // The text held, accepted: nothing to do. (A refused text is never the one held:
    // writing it again is told again.)
    if (value == expression() && errorCode() == 0) return;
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

void GraficaQuick::setMiddleLinesColor(const QColor& value)
{
    if (value != middleLinesColor()) FDatos->Pon(Capa::Rejilla, value), Redibuja();
}
void GraficaQuick::setDivLinesColor(const QColor& value)
{
    if (value != divLinesColor()) FDatos->Pon(Capa::Ejes, value), Redibuja();
}
void GraficaQuick::setBackgroundColor(const QColor& value)
{
    if (value != backgroundColor()) FDatos->Pon(Capa::Fondo, value), Redibuja();
}
void GraficaQuick::setPointsColor(const QColor& value)
{
    if (value != pointsColor()) FDatos->Pon(Capa::Curva, value), Redibuja();
}

void GraficaQuick::setPixelsPerUnit(int value)
{
    if (value != pixelsPerUnit() && FDatos->nucleo.PonEscala(value)) Redibuja();
}

void GraficaQuick::setPrecision(Precision value)
{
    if (value != precision() && FDatos->nucleo.PonPrecision(value)) Redibuja();
}

void GraficaQuick::setDrawWith(DrawStyle value)
{
    if (value != drawWith() && FDatos->nucleo.PonModo(value)) Redibuja();
}

void GraficaQuick::setShowHint(bool value)
{
    if (value == FDatos->showHint) return;
    FDatos->showHint = value;
    if (FDatos->lectura) Programa();  // the read-out goes with the hint
    Q_EMIT showHintChanged();
}

void GraficaQuick::setWithProgress(bool value)
{
    FDatos->nucleo.PonConProgreso(value);
    AvisaCambios();
}

void GraficaQuick::Redibuja()
{
    Programa();
    AvisaCambios();
}

void GraficaQuick::Programa()
{
    // Qt Quick polishes the item once before its next frame: writes made together (a
    // script, a binding's dependencies) draw once.
    FDatos->pendiente = true;
    polish();
}

void GraficaQuick::updatePolish()
{
    QQuickItem::updatePolish();
    if (FDatos->pendiente) Dibuja();
}

void GraficaQuick::Dibuja()
{
    // Until QML has set every property of the item, and while it has no window (and so
    // no device pixel ratio), there is nothing to draw: the first complete state draws.
    // A hidden item is drawn when shown.
    if (!isComponentComplete() || !window() || !isVisible()) return;
    Datos& datos = *FDatos;
    datos.pendiente = false;
    const bool progreso = datos.nucleo.ConProgreso() && isSignalConnected(QMetaMethod::fromSignal(&GraficaQuick::notifyProgress));
    const std::function<void(double)> aviso = [this](double p) { Q_EMIT notifyProgress(p); };
    static const std::function<void(double)> ninguno;
    // The labels and the read-out are in the application's font (an item has none).
    datos.nucleo.PonFuente(QGuiApplication::font());
    datos.lectura = false;
    // Logical pixels are whole, as the widget's: a fractional size is cut to the pixel.
    const double razon = window()->effectiveDevicePixelRatio();
    const int W = static_cast<int>(width()), H = static_cast<int>(height());
    if (datos.asincrona && !datos.nucleo.SinMuestreo(W, H, razon)) {
        // In the background; the last picture stays until the new one is adopted.
        datos.razonPedida = razon;
        if (datos.plano->Pide(W, H, razon, progreso)) Muestra(datos.nucleo.Mostrada(), razon);
        return;
    }
    if (datos.plano) datos.plano->Cancela();
    Muestra(datos.nucleo.Dibuja(W, H, razon, progreso ? aviso : ninguno), razon);
}

bool GraficaQuick::asynchronous() const { return FDatos->asincrona; }

void GraficaQuick::setAsynchronous(bool value)
{
    Datos& datos = *FDatos;
    if (value == datos.asincrona) return;
    datos.asincrona = value;
    if (value && !datos.plano) {
        mathvyr::DibujoDeFondo::Avisos avisos;
        avisos.progreso = [this](double p) { Q_EMIT notifyProgress(p); };
        avisos.listo = [this] { Muestra(FDatos->nucleo.Mostrada(), FDatos->razonPedida); };
        avisos.ocupado = [this](bool) { Q_EMIT busyChanged(); };
        datos.plano = std::make_unique<mathvyr::DibujoDeFondo>(this, datos.nucleo, std::move(avisos));
    }
    // Turned off, a plot still running is made in the next frame, as any other.
    if (!value && busy()) Programa();
    Q_EMIT asynchronousChanged();
}

bool GraficaQuick::busy() const { return FDatos->plano && FDatos->plano->Ocupado(); }

void GraficaQuick::Muestra(const platform::TBitmap* b, double razon)
{
    Datos& datos = *FDatos;
    // The scene graph may show the picture after the next one is made: it gets a copy.
    datos.imagen = b ? QImage(reinterpret_cast<const uchar*>(b->Bits()), b->Width(), b->Height(), b->Width() * 4,
                          QImage::Format_RGB32)
                       .copy()
                 : QImage();
    Transparenta(datos.imagen);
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
    datos.rejilla.Compara(datos.ConAlfa(Capa::Rejilla), [this](platform::TColor) { Q_EMIT middleLinesColorChanged(); });
    datos.ejes.Compara(datos.ConAlfa(Capa::Ejes), [this](platform::TColor) { Q_EMIT divLinesColorChanged(); });
    datos.fondo.Compara(datos.ConAlfa(Capa::Fondo), [this](platform::TColor) { Q_EMIT backgroundColorChanged(); });
    datos.curva.Compara(datos.ConAlfa(Capa::Curva), [this](platform::TColor) { Q_EMIT pointsColorChanged(); });
    datos.escala.Compara(n.Escala(), [this](int) { Q_EMIT pixelsPerUnitChanged(); });
    datos.precision.Compara(n.Precision(), [this](int) { Q_EMIT precisionChanged(); });
    datos.modo.Compara(n.Modo(), [this](int) { Q_EMIT drawWithChanged(); });
    datos.conProgreso.Compara(n.ConProgreso(), [this](bool) { Q_EMIT withProgressChanged(); });
    datos.codigo.Compara(n.UltimoRechazo().codigo, [this](int) { Q_EMIT errorCodeChanged(); });
    datos.posicion.Compara(n.UltimoRechazo().posicion, [this](int) { Q_EMIT errorPositionChanged(); });
    datos.mensaje.Compara(errorMessage(), [this](const QString&) { Q_EMIT errorMessageChanged(); });
    datos.vista.Compara(n.Vista(), [this](const QRectF&) { Q_EMIT viewRectChanged(); });
    datos.grosor.Compara(n.Grosor(), [this](double) { Q_EMIT curveWidthChanged(); });
    datos.etiquetas.Compara(n.Etiquetas(), [this](bool) { Q_EMIT showLabelsChanged(); });
    datos.interactivaAvisada.Compara(datos.interactiva, [this](bool) { Q_EMIT interactiveChanged(); });
    Accesible();
}

void GraficaQuick::componentComplete()
{
    QQuickItem::componentComplete();
    Programa();
    Accesible();
}

void GraficaQuick::geometryChange(const QRectF& nueva, const QRectF& anterior)
{
    QQuickItem::geometryChange(nueva, anterior);
    if (nueva.size() != anterior.size()) Programa(), Accesible();
}

void GraficaQuick::itemChange(ItemChange cambio, const ItemChangeData& dato)
{
    QQuickItem::itemChange(cambio, dato);
    if (cambio == ItemSceneChange) VigilaVentana(dato.window);
    if ((cambio == ItemSceneChange && dato.window) || cambio == ItemDevicePixelRatioHasChanged) Programa();
    // A hidden item waits to be shown to be drawn.
    if (cambio == ItemVisibleHasChanged && dato.boolValue && FDatos->pendiente) polish();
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

void GraficaQuick::Apunta(const QPointF& p, bool izquierdo)
{
    // As the widget's mouse tracking: the pointer's whole pixel, in graph units.
    Datos& datos = *FDatos;
    const int X = static_cast<int>(p.x()), Y = static_cast<int>(p.y());
    double x, y;
    datos.nucleo.Coordenadas(X, Y, static_cast<int>(width()), static_cast<int>(height()), x, y);
    Q_EMIT notifyXY(x, y);
    // The read-out follows the pointer over the free view while the hint is on.
    if (datos.showHint && !viewRect().isNull() && !izquierdo) {
        if (const platform::TBitmap* b = datos.nucleo.ConLectura(X)) {
            Muestra(b, datos.razon);
            datos.lectura = true;
        }
    }
}

void GraficaQuick::hoverMoveEvent(QHoverEvent* e)
{
    // Qt Quick sends the hover again after a frame that changed the scene (a handler
    // that writes text on the screen): the pointer has not moved, and it is not told
    // twice.
    Datos& datos = *FDatos;
    if (!datos.hayPuntero || e->position() != datos.puntero) Apunta(e->position(), false);
    datos.puntero = e->position();
    datos.hayPuntero = true;
    QQuickItem::hoverMoveEvent(e);
}

void GraficaQuick::hoverLeaveEvent(QHoverEvent* e)
{
    FDatos->hayPuntero = false;
    if (FDatos->lectura) Programa();
    Q_EMIT pointerLeft();
    QQuickItem::hoverLeaveEvent(e);
}

// ---------------------------------------------------------------- the free view

void GraficaQuick::setViewRect(const QRectF& value)
{
    // Where the program puts the view is where exploring it starts from.
    if (mathvyr::MismaVista(value, viewRect()) || !FDatos->nucleo.PonVista(value)) return;
    FDatos->interaccion.PonInicio(viewRect());
    Redibuja();
}

void GraficaQuick::MuestraVista(const QRectF& rect)
{
    if (FDatos->nucleo.PonVista(rect)) Redibuja();
}

void GraficaQuick::resetView() { setViewRect(QRectF()); }

bool GraficaQuick::fitToFunction()
{
    const double razon = window() ? window()->effectiveDevicePixelRatio() : 1;
    if (!FDatos->nucleo.AjustaALaFuncion(static_cast<int>(width()), static_cast<int>(height()), razon)) return false;
    FDatos->interaccion.PonInicio(viewRect());
    Redibuja();
    return true;
}

QRectF GraficaQuick::visibleRect() const
{
    return FDatos->nucleo.Visible(static_cast<int>(width()), static_cast<int>(height()));
}

void GraficaQuick::setCurveWidth(double value)
{
    if (value == curveWidth() || !FDatos->nucleo.PonGrosor(value)) return;
    // The width draws only in the free view.
    if (viewRect().isNull()) return AvisaCambios();
    Redibuja();
}

void GraficaQuick::setShowLabels(bool value)
{
    if (value == showLabels()) return;
    FDatos->nucleo.PonEtiquetas(value);
    // The labels of the centred picture only: the free view always has its own.
    if (!viewRect().isNull()) return AvisaCambios();
    Redibuja();
}

void GraficaQuick::setInteractive(bool value)
{
    if (value == FDatos->interactiva) return;
    FDatos->interactiva = value;
    // The item takes the fingers only to explore: otherwise Qt makes a finger the mouse.
    setAcceptTouchEvents(value);
    FDatos->interaccion.Suelta();
    FDatos->pellizco = 0;
    FDatos->dedo = -1;
    AvisaCambios();
}

QPointF GraficaQuick::mapToGraph(const QPointF& pos) const
{
    return FDatos->nucleo.AGrafica(pos, static_cast<int>(width()), static_cast<int>(height()));
}

QPointF GraficaQuick::mapFromGraph(const QPointF& point) const
{
    return FDatos->nucleo.DeGrafica(point, static_cast<int>(width()), static_cast<int>(height()));
}

double GraficaQuick::valueAt(double x)
{
    double y;
    return FDatos->nucleo.ValorEn(x, y) ? y : std::numeric_limits<double>::quiet_NaN();
}

QList<double> GraficaQuick::valuesAt(const QList<double>& xs)
{
    QList<double> ys = xs;
    FDatos->nucleo.EvaluaBloque(ys.data(), ys.data(), static_cast<std::size_t>(ys.size()));
    return ys;
}

bool GraficaQuick::saveImage(const QUrl& url)
{
    mathvyr::NucleoGrafica& nucleo = FDatos->nucleo;
    if (!url.isLocalFile()) {
        nucleo.PonErrorDeExportacion(QStringLiteral("cannot write %1: not a local file").arg(url.toString()));
        return false;
    }
    // The item's picture: its whole logical pixels, the application's font.
    nucleo.PonFuente(QGuiApplication::font());
    return nucleo.Guarda(url.toLocalFile(), static_cast<int>(width()), static_cast<int>(height()));
}

QString GraficaQuick::exportError() const { return FDatos->nucleo.ErrorDeExportacion(); }

// ---------------------------------------------------------------- input
// The mouse signals are raised first, with the view they happened in, then the
// exploration takes its share, as in the widget.

namespace {
// The item's size in whole logical pixels, as it is drawn.
QSizeF Tam(const QQuickItem& item)
{
    return {static_cast<double>(static_cast<int>(item.width())), static_cast<double>(static_cast<int>(item.height()))};
}
} // namespace

void GraficaQuick::AlPulsar(const QPointF& p, Qt::MouseButton boton)
{
    Datos& datos = *FDatos;
    datos.pulsado = boton == Qt::LeftButton;
    if (datos.interactiva) forceActiveFocus(Qt::MouseFocusReason);
    Q_EMIT pressed(p.x(), p.y());
    if (datos.interactiva && boton == Qt::LeftButton) datos.interaccion.Pulsa(visibleRect(), p);
}

void GraficaQuick::AlMover(const QPointF& p, Qt::MouseButtons botones)
{
    const bool izquierdo = botones & Qt::LeftButton;
    Apunta(p, izquierdo);
    if (FDatos->interactiva && izquierdo) FDatos->interaccion.Arrastra(Tam(*this), p);
}

void GraficaQuick::AlSoltar(const QPointF& p, Qt::MouseButton boton)
{
    Datos& datos = *FDatos;
    Q_EMIT released(p.x(), p.y());
    if (datos.pulsado && boton == Qt::LeftButton && contains(p)) Q_EMIT clicked(p.x(), p.y());
    datos.pulsado = false;
    if (datos.interactiva) datos.interaccion.Suelta();
}

void GraficaQuick::mousePressEvent(QMouseEvent* e)
{
    AlPulsar(e->position(), e->button());
    e->accept();
}

void GraficaQuick::mouseMoveEvent(QMouseEvent* e)
{
    AlMover(e->position(), e->buttons());
    e->accept();
}

void GraficaQuick::mouseReleaseEvent(QMouseEvent* e)
{
    AlSoltar(e->position(), e->button());
    e->accept();
}

void GraficaQuick::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt Quick has delivered the second press already: its release is no click.
    Datos& datos = *FDatos;
    datos.pulsado = false;
    if (e->button() == Qt::LeftButton) {
        Q_EMIT doubleClicked(e->position().x(), e->position().y());
        if (datos.interactiva) datos.interaccion.Vuelve();
    }
    e->accept();
}

void GraficaQuick::mouseUngrabEvent()
{
    // Another item took the mouse (a Flickable that scrolls): the press ends unclicked.
    FDatos->pulsado = false;
    FDatos->interaccion.Suelta();
}

void GraficaQuick::wheelEvent(QWheelEvent* e)
{
    // Taken, it does not reach the items below or a parent (a Flickable would scroll too).
    // Shift turns a vertical wheel into a horizontal one on some systems.
    const QPoint giro = e->angleDelta();
    const double pasos = (giro.y() != 0 ? giro.y() : giro.x()) / 120.0;
    e->setAccepted(FDatos->interactiva &&
                   FDatos->interaccion.Rueda(visibleRect(), Tam(*this), e->position(), pasos, e->modifiers()));
}

void GraficaQuick::keyPressEvent(QKeyEvent* e)
{
    e->setAccepted(FDatos->interactiva && FDatos->interaccion.Tecla(visibleRect(), Tam(*this), e->key(), e->modifiers()));
}

void GraficaQuick::touchEvent(QTouchEvent* e)
{
    // Only while interactive (setInteractive): one finger is the left button, two pinch.
    Datos& datos = *FDatos;
    if (e->type() == QEvent::TouchCancel) {
        datos.dedo = -1;
        datos.pellizco = 0;
        datos.pulsado = false;
        datos.interaccion.Suelta();
        return;
    }
    QPointF dedos[2];
    int n = 0;
    for (const QEventPoint& p : e->points()) {
        if (p.state() == QEventPoint::Released) continue;
        if (n < 2) dedos[n] = p.position();
        ++n;
    }
    if (n >= 2) {
        // The finger that was the mouse lets go, unclicked; the view scales by the
        // change of the first two fingers' distance, about their middle.
        for (const QEventPoint& p : e->points()) {
            if (p.id() != datos.dedo) continue;
            datos.pulsado = false;
            AlSoltar(p.position(), Qt::LeftButton);
            datos.dedo = -1;
        }
        const double distancia = std::hypot(dedos[1].x() - dedos[0].x(), dedos[1].y() - dedos[0].y());
        if (datos.pellizco > 0 && distancia > 0)
            datos.interaccion.Pellizco(visibleRect(), Tam(*this), (dedos[0] + dedos[1]) / 2, distancia / datos.pellizco);
        datos.pellizco = distancia;
    } else {
        // One finger down alone, no pinch before it: the mouse until it lifts.
        datos.pellizco = 0;
        for (const QEventPoint& p : e->points()) {
            if (p.id() == datos.dedo) {
                if (p.state() == QEventPoint::Released) {
                    AlSoltar(p.position(), Qt::LeftButton);
                    datos.dedo = -1;
                } else if (p.state() == QEventPoint::Updated) {
                    AlMover(p.position(), Qt::LeftButton);
                }
            } else if (datos.dedo < 0 && n == 1 && e->isBeginEvent() && p.state() == QEventPoint::Pressed) {
                datos.dedo = p.id();
                AlPulsar(p.position(), Qt::LeftButton);
            }
        }
    }
    e->accept();
}

// ---- Palette, transparency and accessibility

bool GraficaQuick::usePalette() const { return FDatos->usaPaleta; }

void GraficaQuick::setUsePalette(bool value)
{
    if (value == FDatos->usaPaleta) return;
    FDatos->usaPaleta = value;
    AplicaPaleta();
    Programa();
    Q_EMIT usePaletteChanged();
}

void GraficaQuick::AplicaPaleta()
{
    Datos& datos = *FDatos;
    if (!datos.usaPaleta) {
        datos.nucleo.PonColoresMostrados(nullptr);
        return;
    }
    platform::TColor colores[4];
    mathvyr::ColoresDePaleta(QGuiApplication::palette(), colores);
    datos.nucleo.PonColoresMostrados(colores);
}

void GraficaQuick::VigilaVentana(QQuickWindow* ventana)
{
    Datos& datos = *FDatos;
    datos.vigilante.reset();
    if (!ventana) return;
    // Only the colours change: the core recolours its last picture.
    datos.vigilante = std::make_unique<VigilaPaleta>([this] {
        if (!FDatos->usaPaleta) return;
        AplicaPaleta();
        Programa();
    });
    ventana->installEventFilter(datos.vigilante.get());
}

void GraficaQuick::Transparenta(QImage& imagen) const
{
    const Datos& datos = *FDatos;
    // The palette's colours are opaque; so are the stored ones unless written with alpha.
    if (imagen.isNull() || datos.usaPaleta || std::all_of(datos.alfa, datos.alfa + 4, [](int a) { return a == 255; }))
        return;
    // Each pixel drawn in a layer's colour takes that layer's alpha, the background's
    // first (a curve of the background's colour cannot be told from it).
    std::uint32_t pixel[4];
    for (int c = 0; c < 4; ++c) pixel[c] = platform::APixel(datos.nucleo.Color(static_cast<Capa>(c)));
    const Capa orden[4] = {Capa::Fondo, Capa::Ejes, Capa::Rejilla, Capa::Curva};
    imagen = imagen.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < imagen.height(); ++y) {
        auto* fila = reinterpret_cast<std::uint32_t*>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x)
            for (Capa c : orden)
                if (fila[x] == pixel[c]) {
                    fila[x] = (fila[x] & 0x00FFFFFFu) | static_cast<std::uint32_t>(datos.alfa[c]) << 24;
                    break;
                }
    }
    imagen = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void GraficaQuick::Accesible()
{
    // Written through the attached Accessible properties of the item's QML context;
    // texts the program wrote (anything but the item's last ones) are left alone.
    Datos& datos = *FDatos;
    QQmlContext* contexto = qmlContext(this);
    if (!contexto || !isComponentComplete()) return;
    const auto escribe = [&](const char* propiedad, const QString& texto, QString& ultimo) {
        QQmlProperty p(this, QString::fromLatin1(propiedad), contexto);
        if (!p.isValid()) return;
        const QString actual = p.read().toString();
        if (actual.isEmpty() || actual == ultimo) {
            if (actual != texto) p.write(texto);
            ultimo = texto;
        }
    };
    QQmlProperty rol(this, QStringLiteral("Accessible.role"), contexto);
    if (rol.isValid() && rol.read().toInt() != QAccessible::Chart) rol.write(static_cast<int>(QAccessible::Chart));
    escribe("Accessible.name", mathvyr::NombreDeGrafica(functionKind(), expression(), radians()), datos.nombre);
    escribe("Accessible.description", mathvyr::DescripcionDeGrafica(visibleRect()), datos.descripcion);
}
