// TGraphVYR: construction, sizing, the property writers and mouse tracking.

#include "Graficas.h"

#include "CustomActual.h"
#include "Dialogos.h"
#include "GraficasDatos.h"
#include "Texto8Bits.h"

namespace Graficas {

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

namespace {

// Whether `valor` is one of the enumeration's values, 0 to `ultimo`.
template <typename Enumeracion>
bool EnEnumeracion(Enumeracion valor, Enumeracion ultimo)
{
    return static_cast<int>(valor) >= 0 && static_cast<int>(valor) <= static_cast<int>(ultimo);
}

} // namespace

TGraphVYR::TGraphVYR(QWidget* parent) : platform::TGraphicControl(parent), FDatos(std::make_unique<Datos>())
{
    // The enumerations cross queued connections in their change signals.
    static const bool registradas = (qRegisterMetaType<TfuncionesVarias>("TGraphVYR::TfuncionesVarias"),
                                     qRegisterMetaType<Tprecision>("TGraphVYR::Tprecision"),
                                     qRegisterMetaType<TGraficarCon>("TGraphVYR::TGraficarCon"), true);
    Q_UNUSED(registradas);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mathvyr::EscribeCustomActual(Graficas::CustomActual, Graficas::TCadLeer());
    if (parentWidget()) SetParent(parentWidget());
}

TGraphVYR::~TGraphVYR() = default;

void TGraphVYR::SetParent(QWidget* padre)
{
    platform::TGraphicControl::SetParent(padre);
    if (Width() == 0 || Height() == 0) resize(200, 200);
}

QSize TGraphVYR::sizeHint() const { return {200, 200}; }
QSize TGraphVYR::minimumSizeHint() const { return {50, 50}; }

void TGraphVYR::MuestraGrafica()
{
    if (DibujoEnEspera()) return;  // updates are off: the paint that re-enables them draws
    graficar(static_cast<double>(FDatos->FScale), FDatos->FIncremento, FDatos->FDrawWith);
}

void TGraphVYR::AvisaCambios()
{
    Datos& d = *FDatos;
    Datos::Avisados& a = d.FAvisados;
    a.funcion.Compara(d.F_Function, [this](TfuncionesVarias v) { Q_EMIT _FunctionChanged(v); });
    a.custom.Compara(Custom(), [this](const Graficas::TCadLeer& v) { Q_EMIT CustomChanged(platform::ABytes(v)); });
    a.radianes.Compara(WithRadians(), [this](bool v) { Q_EMIT WithRadiansChanged(v); });
    a.middleLines.Compara(d.FMiddleLines, [this](platform::TColor v) { Q_EMIT MiddleLinesChanged(platform::AQColor(v)); });
    a.divLines.Compara(d.FDivLines, [this](platform::TColor v) { Q_EMIT DivLinesChanged(platform::AQColor(v)); });
    a.background.Compara(d.FBackground, [this](platform::TColor v) { Q_EMIT BackgroundChanged(platform::AQColor(v)); });
    a.points.Compara(d.FPoints, [this](platform::TColor v) { Q_EMIT PointsChanged(platform::AQColor(v)); });
    a.escala.Compara(d.FScale, [this](TEscala v) { Q_EMIT ScaleChanged(v); });
    a.precision.Compara(d.FPrecision, [this](Tprecision v) { Q_EMIT PrecisionChanged(v); });
    a.drawWith.Compara(d.FDrawWith, [this](TGraficarCon v) { Q_EMIT DrawWithChanged(v); });
    a.withProgress.Compara(d.FWithProgress, [this](bool v) { Q_EMIT WithProgressChanged(v); });
}

template <typename T>
void TGraphVYR::GuardaYMuestra(T& campo, T valor)
{
    campo = valor;
    MuestraGrafica();
    AvisaCambios();
}

void TGraphVYR::RechazaValor()
{
    if (Disenando() && !Cargando())
        platform::MessageDlg(QStringLiteral("Invalid property value"), platform::TMsgDlgType::mtError, platform::mbOK);
}

void TGraphVYR::paint()
{
    platform::TGraphicControl::Paint();
    MuestraGrafica();
}

void TGraphVYR::Paint() { paint(); }

void TGraphVYR::CambiaRadianes(bool value)
{
    if (value == WithRadians()) return;
    FDatos->FMotor.PonRadianes(value);
    MuestraGrafica();
    AvisaCambios();
}

void TGraphVYR::PonMiddleLines(platform::TColor value) { GuardaYMuestra(FDatos->FMiddleLines, value); }
void TGraphVYR::PonDivLines(platform::TColor value) { GuardaYMuestra(FDatos->FDivLines, value); }
void TGraphVYR::PonBackground(platform::TColor value) { GuardaYMuestra(FDatos->FBackground, value); }
void TGraphVYR::PonPoints(platform::TColor value) { GuardaYMuestra(FDatos->FPoints, value); }

void TGraphVYR::PonEscala(TEscala value)
{
    // The scale divides every sample: 0 would never advance the sampling, so values
    // outside the type's range are not stored.
    if (value < EscalaMinima || value > EscalaMaxima) return;
    GuardaYMuestra(FDatos->FScale, value);
}

void TGraphVYR::setScale(int value)
{
    if (value < EscalaMinima || value > EscalaMaxima) return;
    PonEscala(static_cast<TEscala>(value));
}

void TGraphVYR::PonPrecision(Tprecision value)
{
    if (!EnEnumeracion(value, O_0001)) return RechazaValor();
    Datos& d = *FDatos;
    d.FPrecision = value;
    switch (value) {
    case O_1: d.FIncremento = 0.1; break;
    case O_01: d.FIncremento = 0.01; break;
    case O_001: d.FIncremento = 0.001; break;
    case O_0001: d.FIncremento = 0.0001; break;
    }
    MuestraGrafica();
    AvisaCambios();
}

void TGraphVYR::PonGraficarCon(TGraficarCon value)
{
    if (!EnEnumeracion(value, _Points)) return RechazaValor();
    GuardaYMuestra(FDatos->FDrawWith, value);
}

QByteArray TGraphVYR::customTexto() const { return platform::ABytes(Custom()); }

void TGraphVYR::setCustom(const QByteArray& value) { NuevaExpresion(platform::DeBytes<Graficas::TCadLeer>(value)); }

void TGraphVYR::MouseMove(platform::TShiftState shift, int X, int Y)
{
    platform::TGraphicControl::MouseMove(shift, X, Y);
    const int cx = Width() / 2, cy = Height() / 2;
    Q_EMIT OnNotifyXY(static_cast<double>(X - cx) / FDatos->FScale, static_cast<double>(cy - Y) / FDatos->FScale);
}

TGraphVYR::TfuncionesVarias TGraphVYR::_Function() const { return FDatos->F_Function; }
const Graficas::TCadLeer& TGraphVYR::Custom() const { return FDatos->FMotor.Expresion(); }
bool TGraphVYR::WithRadians() const { return FDatos->FMotor.Radianes(); }
platform::TColor TGraphVYR::MiddleLines() const { return FDatos->FMiddleLines; }
platform::TColor TGraphVYR::DivLines() const { return FDatos->FDivLines; }
platform::TColor TGraphVYR::Background() const { return FDatos->FBackground; }
platform::TColor TGraphVYR::Points() const { return FDatos->FPoints; }
TGraphVYR::TEscala TGraphVYR::Scale() const { return FDatos->FScale; }
TGraphVYR::Tprecision TGraphVYR::Precision() const { return FDatos->FPrecision; }
TGraphVYR::TGraficarCon TGraphVYR::DrawWith() const { return FDatos->FDrawWith; }
bool TGraphVYR::WithProgress() const { return FDatos->FWithProgress; }
void TGraphVYR::setWithProgress(bool value)
{
    FDatos->FWithProgress = value;
    AvisaCambios();
}
double TGraphVYR::Incremento() const { return FDatos->FIncremento; }
bool TGraphVYR::ErrorPunto() const { return FDatos->FMotor.Error(); }
void TGraphVYR::PonErrorPunto(bool value) { FDatos->FMotor.PonError(value); }

void TGraphVYR::set_Function(TfuncionesVarias value) { NuevaFuncion(value); }
void TGraphVYR::setWithRadians(bool value) { CambiaRadianes(value); }
QColor TGraphVYR::middleLinesColor() const { return platform::AQColor(FDatos->FMiddleLines); }
QColor TGraphVYR::divLinesColor() const { return platform::AQColor(FDatos->FDivLines); }
QColor TGraphVYR::backgroundColor() const { return platform::AQColor(FDatos->FBackground); }
QColor TGraphVYR::pointsColor() const { return platform::AQColor(FDatos->FPoints); }
void TGraphVYR::setMiddleLines(const QColor& value) { PonMiddleLines(platform::DeQColor(value)); }
void TGraphVYR::setDivLines(const QColor& value) { PonDivLines(platform::DeQColor(value)); }
void TGraphVYR::setBackground(const QColor& value) { PonBackground(platform::DeQColor(value)); }
void TGraphVYR::setPoints(const QColor& value) { PonPoints(platform::DeQColor(value)); }
void TGraphVYR::setPrecision(Tprecision value) { PonPrecision(value); }
void TGraphVYR::setDrawWith(TGraficarCon value) { PonGraficarCon(value); }

void platform::interno::PonHilosDeTrazado(TGraphVYR& grafica, int hilos) { grafica.FDatos->FHilos = hilos < 0 ? 0 : hilos; }
