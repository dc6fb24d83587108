// TGraphVYR: binding of the plotted function, acceptance of a custom expression and
// the evaluation of one point.

#include "Dialogos.h"
#include "Graficas.h"
#include "GraficasDatos.h"
#include "GraficasPunto.h"

// The core takes the new function before Redibuja runs, so the redraw already plots it. A refused
// value leaves through RechazaValor with no redraw.
void TGraphVYR::NuevaFuncion(TfuncionesVarias value)
{
    if (!FDatos->FNucleo.PonFuncion(value)) return RechazaValor();
    Redibuja();
}

void TGraphVYR::NuevaExpresion(const Graficas::TCadLeer& value)
{
    // A refused expression does not end the call: it is reported, by a dialog at design time or by
    // OnError in a running program, and the steps below still run.
    if (!FDatos->FNucleo.AceptaExpresion(value)) {
        if (Disenando())
            platform::MessageDlg(QStringLiteral("Error in expresion"), platform::TMsgDlgType::mtError, platform::mbOK);
        else
            Q_EMIT OnError(this);
    }
    // The expression shows in the picture only while _Custom is plotted; with _Sin selected, for
    // example, the graph is not redrawn, but AvisaCambios still runs.
    if (_Function() == _Custom) MuestraGrafica();
    AvisaCambios();
}

// Each of these passes its own function to the core instead of the one being plotted, so cosx
// gives a cosine even while the graph shows _Exp.
long double TGraphVYR::senx(long double x) { return FDatos->FNucleo.Punto(_Sin, x); }
long double TGraphVYR::cosx(long double x) { return FDatos->FNucleo.Punto(_Cos, x); }
long double TGraphVYR::tanx(long double x) { return FDatos->FNucleo.Punto(_Tan, x); }
long double TGraphVYR::cotanx(long double x) { return FDatos->FNucleo.Punto(_Cot, x); }
long double TGraphVYR::Secx(long double x) { return FDatos->FNucleo.Punto(_Sec, x); }
long double TGraphVYR::Cosecx(long double x) { return FDatos->FNucleo.Punto(_Csc, x); }
long double TGraphVYR::Expx(long double x) { return FDatos->FNucleo.Punto(_Exp, x); }
long double TGraphVYR::Logx(long double x) { return FDatos->FNucleo.Punto(_Log, x); }
long double TGraphVYR::Atnx(long double x) { return FDatos->FNucleo.Punto(_Atn, x); }
long double TGraphVYR::Asnx(long double x) { return FDatos->FNucleo.Punto(_Asn, x); }
long double TGraphVYR::Acsx(long double x) { return FDatos->FNucleo.Punto(_Acs, x); }
long double TGraphVYR::Absx(long double x) { return FDatos->FNucleo.Punto(_Abs, x); }
long double TGraphVYR::Negx(long double x) { return FDatos->FNucleo.Punto(_Neg, x); }
long double TGraphVYR::Sqrx(long double x) { return FDatos->FNucleo.Punto(_Sqr, x); }
long double TGraphVYR::Sqrtx(long double x) { return FDatos->FNucleo.Punto(_Sqrt, x); }
long double TGraphVYR::Sinhx(long double x) { return FDatos->FNucleo.Punto(_Sinh, x); }
long double TGraphVYR::Coshx(long double x) { return FDatos->FNucleo.Punto(_Cosh, x); }
long double TGraphVYR::Tanhx(long double x) { return FDatos->FNucleo.Punto(_Tanh, x); }

// _Custom has a null entry in FuncionesPuras, so this one goes to the core's expression evaluation
// instead of Punto.
long double TGraphVYR::Customx(long double x) { return FDatos->FNucleo.EvaluaCustom(x); }
