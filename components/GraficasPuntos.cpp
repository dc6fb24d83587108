// TGraphVYR: binding of the plotted function, acceptance of a custom expression and
// the evaluation of one point.

#include "CustomActual.h"
#include "Dialogos.h"
#include "Graficas.h"
#include "GraficasDatos.h"
#include "GraficasPunto.h"

void TGraphVYR::NuevaFuncion(TfuncionesVarias value)
{
    static constexpr TFuncionGrafica Funciones[] = {
        &TGraphVYR::senx,  &TGraphVYR::cosx,  &TGraphVYR::tanx,  &TGraphVYR::cotanx,  &TGraphVYR::Secx,
        &TGraphVYR::Cosecx, &TGraphVYR::Customx, &TGraphVYR::Expx, &TGraphVYR::Logx,  &TGraphVYR::Atnx,
        &TGraphVYR::Asnx,  &TGraphVYR::Acsx,  &TGraphVYR::Absx,  &TGraphVYR::Negx,    &TGraphVYR::Sqrx,
        &TGraphVYR::Sqrtx, &TGraphVYR::Sinhx, &TGraphVYR::Coshx, &TGraphVYR::Tanhx};
    static_assert(std::size(Funciones) == std::size(FuncionesPuras));
    const int ordinal = static_cast<int>(value);
    if (ordinal < 0 || ordinal >= static_cast<int>(std::size(Funciones))) return RechazaValor();
    FDatos->F_Function = value;
    FDatos->FFuncion = Funciones[ordinal];
    FDatos->FPura = FuncionesPuras[ordinal];
    MuestraGrafica();
    AvisaCambios();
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
        mathvyr::EscribeCustomActual(Graficas::CustomActual, copia);
    }
    if (FDatos->F_Function == _Custom) MuestraGrafica();
    AvisaCambios();
}

long double TGraphVYR::Evalua(long double x)
{
    // A custom expression is called directly: it is what a plot of one spends its
    // time on, and the member pointer would pass x through memory once more.
    const long double v =
        FDatos->FFuncion == &TGraphVYR::Customx ? Customx(x) : (this->*FDatos->FFuncion)(x);
    if (PuntoFallido(v, x)) {
        FDatos->FMotor.PonError(true);
        return 0;
    }
    return v;
}

long double TGraphVYR::senx(long double x) { return FuncionesPuras[_Sin](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::cosx(long double x) { return FuncionesPuras[_Cos](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::tanx(long double x) { return FuncionesPuras[_Tan](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::cotanx(long double x) { return FuncionesPuras[_Cot](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Secx(long double x) { return FuncionesPuras[_Sec](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Cosecx(long double x) { return FuncionesPuras[_Csc](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Expx(long double x) { return FuncionesPuras[_Exp](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Logx(long double x) { return FuncionesPuras[_Log](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Atnx(long double x) { return FuncionesPuras[_Atn](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Asnx(long double x) { return FuncionesPuras[_Asn](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Acsx(long double x) { return FuncionesPuras[_Acs](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Absx(long double x) { return FuncionesPuras[_Abs](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Negx(long double x) { return FuncionesPuras[_Neg](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Sqrx(long double x) { return FuncionesPuras[_Sqr](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Sqrtx(long double x) { return FuncionesPuras[_Sqrt](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Sinhx(long double x) { return FuncionesPuras[_Sinh](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Coshx(long double x) { return FuncionesPuras[_Cosh](x, FDatos->FMotor.Radianes()); }
long double TGraphVYR::Tanhx(long double x) { return FuncionesPuras[_Tanh](x, FDatos->FMotor.Radianes()); }

long double TGraphVYR::Customx(long double x)
{
    return FDatos->FMotor.EvaluaExpresion(FDatos->FMotor.Posfija(), static_cast<double>(x));
}
