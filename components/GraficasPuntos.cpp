// TGraphVYR: binding of the plotted function, acceptance of a custom expression and
// the evaluation of one point.

#include <cmath>

#include "Aritmetica.h"
#include "Dialogos.h"
#include "Graficas.h"
#include "GraficasDatos.h"

using mathvyr::aritmetica::ValorDeFuncion;

void TGraphVYR::NuevaFuncion(TfuncionesVarias value)
{
    static constexpr TFuncionGrafica Funciones[] = {
        &TGraphVYR::senx,  &TGraphVYR::cosx,  &TGraphVYR::tanx,  &TGraphVYR::cotanx,  &TGraphVYR::Secx,
        &TGraphVYR::Cosecx, &TGraphVYR::Customx, &TGraphVYR::Expx, &TGraphVYR::Logx,  &TGraphVYR::Atnx,
        &TGraphVYR::Asnx,  &TGraphVYR::Acsx,  &TGraphVYR::Absx,  &TGraphVYR::Negx,    &TGraphVYR::Sqrx,
        &TGraphVYR::Sqrtx, &TGraphVYR::Sinhx, &TGraphVYR::Coshx, &TGraphVYR::Tanhx};
    FDatos->F_Function = value;
    const int ordinal = static_cast<int>(value);
    if (ordinal >= 0 && ordinal < static_cast<int>(std::size(Funciones))) FDatos->FFuncion = Funciones[ordinal];
    MuestraGrafica();
}

void TGraphVYR::NuevaExpresion(const Graficas::TCadLeer& value)
{
    const Graficas::TCadLeer copia = value;  // the value may be CustomActual itself
    if (FDatos->FMotor.Acepta(copia) != mathvyr::MotorExpresion<double>::Correcta) {
        if (Disenando())
            platform::MessageDlg(QStringLiteral("Error in expresion"), platform::TMsgDlgType::mtError, platform::mbOK);
        else
            Q_EMIT OnError(this);
    } else {
        Graficas::CustomActual = copia;
    }
    if (FDatos->F_Function == _Custom) MuestraGrafica();
}

long double TGraphVYR::Evalua(long double x)
{
    const long double v = (this->*FDatos->FFuncion)(x);
    // Every fault of a point function makes a failed point: an invalid operation, a
    // division by zero (1/sin 0, log 0) and a value beyond the range of double, which
    // the renderer stores as a double.
    const bool fueraDeDoble = std::isfinite(v) && !std::isfinite(static_cast<double>(v));
    if ((!std::isfinite(v) && mathvyr::aritmetica::EsFallo(v, x)) || fueraDeDoble) {
        FDatos->FMotor.PonError(true);
        return 0;
    }
    return v;
}

long double TGraphVYR::senx(long double x) { return ValorDeFuncion<'B'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::cosx(long double x) { return ValorDeFuncion<'C'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::tanx(long double x) { return ValorDeFuncion<'D'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::cotanx(long double x) { return 1.0L / ValorDeFuncion<'D'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Secx(long double x) { return ValorDeFuncion<'M'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Cosecx(long double x) { return ValorDeFuncion<'N'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Expx(long double x) { return ValorDeFuncion<'E'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Logx(long double x) { return ValorDeFuncion<'F'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Atnx(long double x) { return ValorDeFuncion<'G'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Asnx(long double x) { return ValorDeFuncion<'H'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Acsx(long double x) { return ValorDeFuncion<'I'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Absx(long double x) { return ValorDeFuncion<'J'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Negx(long double x) { return ValorDeFuncion<'K'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Sqrx(long double x) { return ValorDeFuncion<'O'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Sqrtx(long double x) { return ValorDeFuncion<'P'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Sinhx(long double x) { return ValorDeFuncion<'Q'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Coshx(long double x) { return ValorDeFuncion<'R'>(x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Tanhx(long double x) { return ValorDeFuncion<'S'>(x, FDatos->FMotor.Radianes()); }

long double TGraphVYR::Customx(long double x)
{
    return FDatos->FMotor.EvaluaExpresion(FDatos->FMotor.Posfija(), static_cast<double>(x));
}
