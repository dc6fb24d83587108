// TGraphVYR: binding of the plotted function, acceptance of a custom expression and
// the evaluation of one point.

#include "Dialogos.h"
#include "Graficas.h"
#include "GraficasDatos.h"
#include "GraficasPunto.h"

void TGraphVYR::NuevaFuncion(TfuncionesVarias value)
{
    if (!FDatos->FNucleo.PonFuncion(value)) return RechazaValor();
    Redibuja();
}

void TGraphVYR::NuevaExpresion(const Graficas::TCadLeer& value)
{
    if (!FDatos->FNucleo.AceptaExpresion(value)) {
        if (Disenando())
            platform::MessageDlg(QStringLiteral("Error in expresion"), platform::TMsgDlgType::mtError, platform::mbOK);
        else
            Q_EMIT OnError(this);
    }
    if (_Function() == _Custom) MuestraGrafica();
    AvisaCambios();
}

long double TGraphVYR::senx(long double x) { return FuncionesPuras[_Sin](x, WithRadians()); }
long double TGraphVYR::cosx(long double x) { return FuncionesPuras[_Cos](x, WithRadians()); }
long double TGraphVYR::tanx(long double x) { return FuncionesPuras[_Tan](x, WithRadians()); }
long double TGraphVYR::cotanx(long double x) { return FuncionesPuras[_Cot](x, WithRadians()); }
long double TGraphVYR::Secx(long double x) { return FuncionesPuras[_Sec](x, WithRadians()); }
long double TGraphVYR::Cosecx(long double x) { return FuncionesPuras[_Csc](x, WithRadians()); }
long double TGraphVYR::Expx(long double x) { return FuncionesPuras[_Exp](x, WithRadians()); }
long double TGraphVYR::Logx(long double x) { return FuncionesPuras[_Log](x, WithRadians()); }
long double TGraphVYR::Atnx(long double x) { return FuncionesPuras[_Atn](x, WithRadians()); }
long double TGraphVYR::Asnx(long double x) { return FuncionesPuras[_Asn](x, WithRadians()); }
long double TGraphVYR::Acsx(long double x) { return FuncionesPuras[_Acs](x, WithRadians()); }
long double TGraphVYR::Absx(long double x) { return FuncionesPuras[_Abs](x, WithRadians()); }
long double TGraphVYR::Negx(long double x) { return FuncionesPuras[_Neg](x, WithRadians()); }
long double TGraphVYR::Sqrx(long double x) { return FuncionesPuras[_Sqr](x, WithRadians()); }
long double TGraphVYR::Sqrtx(long double x) { return FuncionesPuras[_Sqrt](x, WithRadians()); }
long double TGraphVYR::Sinhx(long double x) { return FuncionesPuras[_Sinh](x, WithRadians()); }
long double TGraphVYR::Coshx(long double x) { return FuncionesPuras[_Cosh](x, WithRadians()); }
long double TGraphVYR::Tanhx(long double x) { return FuncionesPuras[_Tanh](x, WithRadians()); }

long double TGraphVYR::Customx(long double x) { return FDatos->FNucleo.EvaluaCustom(x); }
