// TGraphVYR: construction, sizing, the property writers and mouse tracking.

#include "Graficas.h"

#include <QMetaMethod>

#include "CustomActual.h"
#include "Dialogos.h"
#include "Funciones.h"
#include "GraficasAccesible.h"
#include "GraficasDatos.h"
#include "MensajeDeError.h"
#include "Raster.h"
#include "Texto8Bits.h"

namespace Graficas {

// Builds the graph control, sizes it, and carries each property write from its store to the screen
// and to its signals. The values live in a core object, FNucleo, inside the private Datos; the
// writers store there and then call Redibuja, which draws first and announces afterwards. Drawing
// goes through MuestraGrafica, which waits, plots at once or hands over to a background plot, and
// then through graficar and MuestraImagen to the control. AvisaCambios compares the present values
// with those announced last, so writers need not track what changed. The QColor and int writers
// only convert or check and then join the same path.
TCadLeer CustomActual;
TCadLeer LeeCustomActual() { return mathvyr::LeeCustomActual(CustomActual); }
const mathvyr::ConjuntoCaracteres FuncionesUnarias = mathvyr::LetrasDeFuncion;

void About()
{
    platform::MessageDlg(QStringLiteral("TGraphVYR: the maths graphics component of MathVYR.\n"
                                        "It plots y = f(x) on a grid centred in the control, for eighteen "
                                        "built-in functions or a custom expression in x, with its own scale, "
                                        "sampling increment, colours and drawing style."),
                         platform::TMsgDlgType::mtInformation, platform::mbOK);
}

} // namespace Graficas

TGraphVYR::TGraphVYR(QWidget* parent) : platform::TGraphicControl(parent), FDatos(std::make_unique<Datos>(this))
{
    // The enumerations cross queued connections in their change signals.
    static const bool registradas = (qRegisterMetaType<TfuncionesVarias>("TGraphVYR::TfuncionesVarias"),
                                     qRegisterMetaType<Tprecision>("TGraphVYR::Tprecision"),
                                     qRegisterMetaType<TGraficarCon>("TGraphVYR::TGraficarCon"), true);
    // The variable exists only so that the comma expression runs, once per process, at the first
    // graph's construction.
    Q_UNUSED(registradas);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Turning the hint off takes the read-out away.
    connect(this, &TGraphVYR::ShowHintChanged, this, [this] {
        if (!ShowHint() && FDatos->FLectura) {
            // Cleared before the redraw, so that turning the hint on again later does not bring
            // the old read-out back.
            FDatos->FLectura = false;
            MuestraGrafica();
        }
    });
    // This affects the whole process: creating a second graph empties the text recorded by the
    // first, whose own Custom() stays as it is because it reads its core.
    mathvyr::EscribeCustomActual(Graficas::CustomActual, Graficas::TCadLeer());
    TemaDeGrafica::Instala(*this);  // the palette's colours and the accessible interface
    // Called again here because a virtual call made inside the base constructor could not reach
    // this class's SetParent, which gives the initial size.
    if (parentWidget()) SetParent(parentWidget());
}

// Defined here, where Datos is complete; unique_ptr could not delete it from the header, which
// only declares it.
TGraphVYR::~TGraphVYR() = default;

void TGraphVYR::SetParent(QWidget* padre)
{
    platform::TGraphicControl::SetParent(padre);
    // One zero side is enough to replace both: a control of 300 x 0 becomes 200 x 200, not 300 x
    // 200.
    if (Width() == 0 || Height() == 0) resize(200, 200);
}

QSize TGraphVYR::sizeHint() const { return {200, 200}; }
QSize TGraphVYR::minimumSizeHint() const { return {50, 50}; }

void TGraphVYR::MuestraGrafica()
{
    // May be null, hence the test before each Cancela.
    mathvyr::DibujoDeFondo* const fondo = FDatos->FFondo.get();
    if (DibujoEnEspera()) {  // updates are off: the paint that re-enables them draws
        if (fondo) fondo->Cancela();
        return;
    }
    if (FDatos->FAsincrona) {
        // The font is handed over before SinMuestreo is asked, so that the answer takes the
        // current font into account.
        FDatos->FNucleo.PonFuente(font());
        // Only the colours changed, or nothing did: the last picture, at once.
        if (!FDatos->FNucleo.SinMuestreo(Width(), Height(), RazonDePixel())) return MuestraDeFondo();
    }
    // Reached by synchronous graphs and by asynchronous ones that need no new samples. A
    // background plot still running belongs to an earlier state and is cancelled before the
    // current picture is drawn.
    if (fondo) fondo->Cancela();
    graficar(FDatos->FNucleo.Escala(), FDatos->FNucleo.Incremento(), DrawWith());
}

bool TGraphVYR::ConAvisosDeProgreso() const
{
    // Both conditions are asked again for each plot, so a slot connected between two plots is
    // served from the next one.
    return FDatos->FNucleo.ConProgreso() && isSignalConnected(QMetaMethod::fromSignal(&TGraphVYR::OnNotifyProgress));
}

void TGraphVYR::graficar(double, double, TGraficarCon)
{
    // A synchronous graph has not handed its font over yet at this point; MuestraGrafica does so
    // only when asynchronous.
    FDatos->FNucleo.PonFuente(font());
    // Scale, increment and style are the graph's own: its picture is made from them.
    const std::function<void(double)> aviso = [this](double p) { Q_EMIT OnNotifyProgress(p); };
    static const std::function<void(double)> ninguno;
    // Both choices are const std::function objects, so the conditional picks one without copying
    // it. A null result is left to MuestraImagen.
    MuestraImagen(FDatos->FNucleo.Dibuja(Width(), Height(), RazonDePixel(), ConAvisosDeProgreso() ? aviso : ninguno));
}

void TGraphVYR::MuestraImagen(const platform::TBitmap* imagen)
{
    // With no picture, what the control shows is left alone.
    if (!imagen) return;
    // A read-out on the screen stays there through repaints and redraws.
    if (FDatos->FLectura && ShowHint() && !viewRect().isNull())
        if (const platform::TBitmap* conLectura = FDatos->FNucleo.ConLectura(FDatos->FXLectura)) imagen = conLectura;
    // The plain picture is drawn when there is no read-out, when the centred picture is shown
    // (null viewRect), or when ConLectura returns null.
    DibujaEnControl(0, 0, *imagen);
}

// Each Compara takes the present value and the signal to raise if it differs from the one in
// FAvisados. For example, writing Scale 20 over 10 raises ScaleChanged(20), and writing 20 again
// raises nothing. All values are stored before the first signal, so a slot that reads another
// property already gets its new value.
void TGraphVYR::AvisaCambios()
{
    const mathvyr::NucleoGrafica& n = FDatos->FNucleo;
    Datos::Avisados& a = FDatos->FAvisados;
    using Capa = Datos::Capa;
    a.funcion.Compara(n.Funcion(), [this](int v) { Q_EMIT _FunctionChanged(static_cast<TfuncionesVarias>(v)); });
    a.custom.Compara(Custom(), [this](const Graficas::TCadLeer& v) { Q_EMIT CustomChanged(platform::ABytes(v)); });
    a.radianes.Compara(WithRadians(), [this](bool v) { Q_EMIT WithRadiansChanged(v); });
    a.middleLines.Compara(n.Color(Capa::Rejilla), [this](platform::TColor v) { Q_EMIT MiddleLinesChanged(platform::AQColor(v)); });
    a.divLines.Compara(n.Color(Capa::Ejes), [this](platform::TColor v) { Q_EMIT DivLinesChanged(platform::AQColor(v)); });
    a.background.Compara(n.Color(Capa::Fondo), [this](platform::TColor v) { Q_EMIT BackgroundChanged(platform::AQColor(v)); });
    a.points.Compara(n.Color(Capa::Curva), [this](platform::TColor v) { Q_EMIT PointsChanged(platform::AQColor(v)); });
    a.escala.Compara(n.Escala(), [this](int v) { Q_EMIT ScaleChanged(v); });
    a.precision.Compara(n.Precision(), [this](int v) { Q_EMIT PrecisionChanged(static_cast<Tprecision>(v)); });
    a.drawWith.Compara(n.Modo(), [this](int v) { Q_EMIT DrawWithChanged(static_cast<TGraficarCon>(v)); });
    a.withProgress.Compara(n.ConProgreso(), [this](bool v) { Q_EMIT WithProgressChanged(v); });
    a.codigo.Compara(n.UltimoRechazo().codigo, [this](int v) { Q_EMIT errorCodeChanged(v); });
    // Code, position and message are compared separately: two refusals with the same code at
    // positions 7 and 9 raise errorPositionChanged(9) but no second errorCodeChanged.
    a.posicion.Compara(n.UltimoRechazo().posicion, [this](int v) { Q_EMIT errorPositionChanged(v); });
    a.mensaje.Compara(errorMessage(), [this](const QString& v) { Q_EMIT errorMessageChanged(v); });
    a.vista.Compara(n.Vista(), [this](const QRectF& v) { Q_EMIT viewRectChanged(v); });
    a.grosor.Compara(n.Grosor(), [this](double v) { Q_EMIT curveWidthChanged(v); });
    a.etiquetas.Compara(n.Etiquetas(), [this](bool v) { Q_EMIT showLabelsChanged(v); });
    // Read from Datos because the core does not hold it. ShowHint, usePalette, asynchronous and
    // busy are not compared in this method.
    a.interactiva.Compara(FDatos->FInteractiva, [this](bool v) { Q_EMIT interactiveChanged(v); });
}

void TGraphVYR::Redibuja()
{
    MuestraGrafica();
    // Comes after the drawing, so that slots run once the plot has been made or its background
    // work requested.
    AvisaCambios();
}

void TGraphVYR::RechazaValor()
{
    // Silent while a form loads, and outside the designer. Callers return straight after it, with
    // no redraw and no signal.
    if (Disenando() && !Cargando())
        platform::MessageDlg(QStringLiteral("Invalid property value"), platform::TMsgDlgType::mtError, platform::mbOK);
}

void TGraphVYR::paint()
{
    // The base class must be named: an unqualified Paint() would call the override below, which
    // calls paint() again, without end.
    platform::TGraphicControl::Paint();
    MuestraGrafica();
}

void TGraphVYR::Paint() { paint(); }

void TGraphVYR::CambiaRadianes(bool value)
{
    // An equal value ends here, before any drawing; the colour writers have no such test and
    // redraw even for the colour already held.
    if (value == WithRadians()) return;
    FDatos->FNucleo.PonRadianes(value);
    Redibuja();
}

// The comma fixes the order: the colour is stored before Redibuja draws with it. The three writers
// below do the same for their own layers.
void TGraphVYR::PonMiddleLines(platform::TColor value) { FDatos->FNucleo.PonColor(Datos::Capa::Rejilla, value), Redibuja(); }
void TGraphVYR::PonDivLines(platform::TColor value) { FDatos->FNucleo.PonColor(Datos::Capa::Ejes, value), Redibuja(); }
void TGraphVYR::PonBackground(platform::TColor value) { FDatos->FNucleo.PonColor(Datos::Capa::Fondo, value), Redibuja(); }
void TGraphVYR::PonPoints(platform::TColor value) { FDatos->FNucleo.PonColor(Datos::Capa::Curva, value), Redibuja(); }

void TGraphVYR::PonEscala(TEscala value)
{
    // Values outside the type's range are not stored.
    if (FDatos->FNucleo.PonEscala(value)) Redibuja();
}

void TGraphVYR::setScale(int value)
{
    // The range is checked on the int, before narrowing to 16 bits: 65546 would otherwise wrap to
    // 10 and be accepted as a valid scale.
    if (value < EscalaMinima || value > EscalaMaxima) return;
    PonEscala(static_cast<TEscala>(value));
}

void TGraphVYR::PonPrecision(Tprecision value)
{
    // On false the writer stops here, so a refused value causes neither a plot nor a change
    // signal.
    if (!FDatos->FNucleo.PonPrecision(value)) return RechazaValor();
    Redibuja();
}

void TGraphVYR::PonGraficarCon(TGraficarCon value)
{
    if (!FDatos->FNucleo.PonModo(value)) return RechazaValor();
    Redibuja();
}

QByteArray TGraphVYR::customTexto() const { return platform::ABytes(Custom()); }

// The conversion to TCadLeer comes first, so NuevaExpresion checks at most 200 characters of a
// longer text.
void TGraphVYR::setCustom(const QByteArray& value) { NuevaExpresion(platform::DeBytes<Graficas::TCadLeer>(value)); }


TGraphVYR::TfuncionesVarias TGraphVYR::_Function() const { return static_cast<TfuncionesVarias>(FDatos->FNucleo.Funcion()); }
// Returns a reference; a caller that needs the text after a later write to Custom must keep a
// copy.
const Graficas::TCadLeer& TGraphVYR::Custom() const { return FDatos->FNucleo.Expresion(); }
bool TGraphVYR::WithRadians() const { return FDatos->FNucleo.Radianes(); }
platform::TColor TGraphVYR::MiddleLines() const { return FDatos->FNucleo.Color(Datos::Capa::Rejilla); }
platform::TColor TGraphVYR::DivLines() const { return FDatos->FNucleo.Color(Datos::Capa::Ejes); }
platform::TColor TGraphVYR::Background() const { return FDatos->FNucleo.Color(Datos::Capa::Fondo); }
platform::TColor TGraphVYR::Points() const { return FDatos->FNucleo.Color(Datos::Capa::Curva); }
TGraphVYR::TEscala TGraphVYR::Scale() const { return static_cast<TEscala>(FDatos->FNucleo.Escala()); }
TGraphVYR::Tprecision TGraphVYR::Precision() const { return static_cast<Tprecision>(FDatos->FNucleo.Precision()); }
TGraphVYR::TGraficarCon TGraphVYR::DrawWith() const { return static_cast<TGraficarCon>(FDatos->FNucleo.Modo()); }
bool TGraphVYR::WithProgress() const { return FDatos->FNucleo.ConProgreso(); }
void TGraphVYR::setWithProgress(bool value)
{
    FDatos->FNucleo.PonConProgreso(value);
    // Announces without redrawing, since the picture does not depend on this setting.
    AvisaCambios();
}
double TGraphVYR::Incremento() const { return FDatos->FNucleo.Incremento(); }
int TGraphVYR::errorCode() const { return FDatos->FNucleo.UltimoRechazo().codigo; }
int TGraphVYR::errorPosition() const { return FDatos->FNucleo.UltimoRechazo().posicion; }
QString TGraphVYR::errorMessage() const { return platform::MensajeDeError(FDatos->FNucleo.UltimoRechazo()); }
bool TGraphVYR::ErrorPunto() const { return FDatos->FNucleo.ErrorPunto(); }
// Neither redraws nor announces: the flag has no change signal.
void TGraphVYR::PonErrorPunto(bool value) { FDatos->FNucleo.PonErrorPunto(value); }

void TGraphVYR::set_Function(TfuncionesVarias value) { NuevaFuncion(value); }
void TGraphVYR::setWithRadians(bool value) { CambiaRadianes(value); }
QColor TGraphVYR::middleLinesColor() const { return platform::AQColor(MiddleLines()); }
QColor TGraphVYR::divLinesColor() const { return platform::AQColor(DivLines()); }
QColor TGraphVYR::backgroundColor() const { return platform::AQColor(Background()); }
QColor TGraphVYR::pointsColor() const { return platform::AQColor(Points()); }
void TGraphVYR::setMiddleLines(const QColor& value) { PonMiddleLines(platform::DeQColor(value)); }
void TGraphVYR::setDivLines(const QColor& value) { PonDivLines(platform::DeQColor(value)); }
void TGraphVYR::setBackground(const QColor& value) { PonBackground(platform::DeQColor(value)); }
void TGraphVYR::setPoints(const QColor& value) { PonPoints(platform::DeQColor(value)); }
void TGraphVYR::setPrecision(Tprecision value) { PonPrecision(value); }
void TGraphVYR::setDrawWith(TGraficarCon value) { PonGraficarCon(value); }

// These three functions are friends because Datos is private. Setting the threads or forgetting
// the picture draws nothing by itself; the effect shows at the next plot.
void platform::interno::PonHilosDeTrazado(TGraphVYR& grafica, int hilos) { grafica.FDatos->FNucleo.PonHilos(hilos); }
void platform::interno::OlvidaImagen(TGraphVYR& grafica) { grafica.FDatos->FNucleo.OlvidaImagen(); }
long platform::interno::MuestrasDeVista(const TGraphVYR& grafica) { return grafica.FDatos->FNucleo.MuestrasDeVista(); }
