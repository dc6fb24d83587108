#include "EvalVYR.h"

#include "Dialogos.h"
#include "FormatoNumero.h"
#include "Texto8Bits.h"

namespace EvalVYR {
TCadLeer CustomActual;
const mathvyr::ConjuntoCaracteres FuncionesUnarias = mathvyr::LetrasDeFuncion;
} // namespace EvalVYR

using platform::MessageDlg;
using platform::TMsgDlgType;

TEvalVYR::TEvalVYR(QObject* owner) : platform::TComponent(owner)
{
    EvalVYR::CustomActual.clear();
}

void TEvalVYR::NuevaExpresion(const EvalVYR::TCadLeer& value)
{
    const EvalVYR::TCadLeer copia = value;  // the value may be CustomActual itself
    F_ErrorSyntax = false;
    if (Acepta(copia) != Correcta) {
        FError = true;
        F_ErrorSyntax = true;
        if (Disenando())
            MessageDlg(QStringLiteral("Error in expresion"), TMsgDlgType::mtError, platform::mbOK);
        else
            emit OnErrorSyntax(this);
        return;
    }
    EvalVYR::CustomActual = copia;
    NuevaX(Fx_value);
}

void TEvalVYR::NuevaX(long double value)
{
    Fx_value = value;
    if (F_ErrorSyntax) return;
    FError = false;
    F_ErrorExecute = false;
    const long double r = Evalua(Fx_value);
    if (FError) {
        F_ErrorExecute = true;
        if (Disenando())
            MessageDlg(QStringLiteral("Error upon evaluating the expresion"), TMsgDlgType::mtError,
                       platform::mbOK);
        else
            emit OnErrorExecute(this);
        return;
    }
    F_Result = r;
    if (Disenando() && !Cargando()) {
        MessageDlg(QStringLiteral("Result = ") + platform::FormatoFijo(r, 8), TMsgDlgType::mtInformation,
                   platform::mbOK);
    } else {
        long double copia = r;
        emit OnExpresionResult(copia);
    }
}

void TEvalVYR::CambiaRadianes(bool value)
{
    PonRadianes(value);
    NuevaX(Fx_value);
}

long double TEvalVYR::Evalua(long double x) { return EvaluaExpresion(FPosfija, x); }

QByteArray TEvalVYR::expresionTexto() const { return platform::ABytes(Expresion()); }

void TEvalVYR::set_Expresion(const QByteArray& value) { NuevaExpresion(platform::DeBytes<EvalVYR::TCadLeer>(value)); }

void TEvalVYR::About()
{
    MessageDlg(QStringLiteral("TEvalVYR: the maths evaluator component of MathVYR.\n"
                              "It evaluates an expression in x with + - * / ^, brackets, PI and "
                              "eighteen functions, in 80-bit precision, in degrees or radians, "
                              "and reports the result or the error through its events."),
               TMsgDlgType::mtInformation, platform::mbOK);
}
