// TGraphVYR: construction, sizing, the property writers and mouse tracking.

#include "Graficas.h"

#include "Dialogos.h"
#include "Texto8Bits.h"

namespace Graficas {

TCadLeer CustomActual;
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

TGraphVYR::TGraphVYR(QWidget* parent) : platform::TGraphicControl(parent)
{
    Graficas::CustomActual.clear();
    if (parentWidget()) SetParent(parentWidget());
}

void TGraphVYR::SetParent(QWidget* padre)
{
    platform::TGraphicControl::SetParent(padre);
    if (Width() == 0 || Height() == 0) resize(200, 200);
}

void TGraphVYR::MuestraGrafica() { graficar(static_cast<double>(FScale), FIncremento, FDrawWith); }

void TGraphVYR::paint()
{
    platform::TGraphicControl::Paint();
    MuestraGrafica();
}

void TGraphVYR::Paint() { paint(); }

void TGraphVYR::CambiaRadianes(bool value)
{
    if (value == WithRadians()) return;
    PonRadianes(value);
    MuestraGrafica();
}

void TGraphVYR::PonMiddleLines(platform::TColor value) { GuardaYMuestra(FMiddleLines, value); }
void TGraphVYR::PonDivLines(platform::TColor value) { GuardaYMuestra(FDivLines, value); }
void TGraphVYR::PonBackground(platform::TColor value) { GuardaYMuestra(FBackground, value); }
void TGraphVYR::PonPoints(platform::TColor value) { GuardaYMuestra(FPoints, value); }

void TGraphVYR::PonEscala(TEscala value)
{
    // The scale divides every sample: 0 would never advance the sampling, so values
    // outside the type's range are not stored.
    if (value < EscalaMinima || value > EscalaMaxima) return;
    GuardaYMuestra(FScale, value);
}

void TGraphVYR::setScale(int value)
{
    if (value < EscalaMinima || value > EscalaMaxima) return;
    PonEscala(static_cast<TEscala>(value));
}

void TGraphVYR::PonPrecision(Tprecision value)
{
    FPrecision = value;
    switch (value) {
    case O_1: FIncremento = 0.1; break;
    case O_01: FIncremento = 0.01; break;
    case O_001: FIncremento = 0.001; break;
    case O_0001: FIncremento = 0.0001; break;
    }
    MuestraGrafica();
}

void TGraphVYR::PonGraficarCon(TGraficarCon value) { GuardaYMuestra(FDrawWith, value); }

QByteArray TGraphVYR::customTexto() const { return platform::ABytes(Custom()); }

void TGraphVYR::setCustom(const QByteArray& value) { NuevaExpresion(platform::DeBytes<Graficas::TCadLeer>(value)); }

void TGraphVYR::MouseMove(platform::TShiftState shift, int X, int Y)
{
    platform::TGraphicControl::MouseMove(shift, X, Y);
    const int cx = Width() / 2, cy = Height() / 2;
    emit OnNotifyXY(static_cast<double>(X - cx) / FScale, static_cast<double>(cy - Y) / FScale);
}
