#include "EvalVYR.h"

#include <QMetaType>

#include "CustomActual.h"
#include "Dialogos.h"
#include "EntornoFlotante.h"
#include "FormatoNumero.h"
#include "MensajeDeError.h"
#include "MotorExpresion.h"
#include "Texto8Bits.h"
#include "ValorAvisado.h"

std::mutex& mathvyr::CerrojoCustomActual()
{
    static std::mutex cerrojo;
    return cerrojo;
}

namespace EvalVYR {
TCadLeer CustomActual;
TCadLeer LeeCustomActual() { return mathvyr::LeeCustomActual(CustomActual); }
const mathvyr::ConjuntoCaracteres FuncionesUnarias = mathvyr::LetrasDeFuncion;
} // namespace EvalVYR

using platform::MessageDlg;
using platform::TMsgDlgType;
using Motor = mathvyr::MotorExpresion<long double>;

// The evaluator's state: its own engine instance and the published values. Kept out
// of the class so that the engine can change without changing the class's size.
struct TEvalVYR::Datos {
    Motor FMotor;
    long double Fx_value = 0;
    long double F_Result = 0;
    bool F_ErrorSyntax = false;
    bool F_ErrorExecute = false;
    QRect FPosicion;
    // What is wrong and where: the refusal's, or the last failed evaluation's.
    mathvyr::Diagnostico FDiagnostico;

    // The values the change signals announced last: those of a new evaluator at first.
    struct Avisados {
        explicit Avisados(const Datos& d)
            : expresion(d.FMotor.Expresion()), x_value(d.Fx_value), radianes(d.FMotor.Radianes()),
              resultado(d.F_Result), errorSintaxis(d.F_ErrorSyntax), errorEjecucion(d.F_ErrorExecute),
              error(d.FMotor.Error()), codigo(d.FDiagnostico.codigo), posicion(d.FDiagnostico.posicion)
        {
        }
        platform::ValorAvisado<EvalVYR::TCadLeer> expresion;
        platform::ValorAvisado<long double> x_value;
        platform::ValorAvisado<bool> radianes;
        platform::ValorAvisado<long double> resultado;
        platform::ValorAvisado<bool> errorSintaxis, errorEjecucion, error;
        platform::ValorAvisado<int> codigo, posicion;
        platform::ValorAvisado<QString> mensaje;
        mathvyr::Diagnostico mensajeDe;  // the diagnosis the message was last worded from
    } FAvisados{*this};
};

TEvalVYR::TEvalVYR(QObject* owner) : platform::TComponent(owner), FDatos(std::make_unique<Datos>())
{
    // A queued connection of OnExpresionResult copies the result into a long double of
    // its own and hands the handler a reference to that copy, as a direct one hands a
    // copy: Qt finds the type by the parameter's name.
    static const bool registrado =
        (qRegisterMetaType<long double>("long double"), qRegisterMetaType<long double>("long double&"), true);
    Q_UNUSED(registrado);
    mathvyr::EscribeCustomActual(EvalVYR::CustomActual, EvalVYR::TCadLeer());
}

TEvalVYR::~TEvalVYR() = default;

// Each writer does its work under the engine's floating-point settings, whatever the
// caller left set (EntornoFlotante.h): the literals, the evaluation, the comparisons and
// conversions of the change signals. A handler of a signal raised on the way runs under
// them too; the caller's own come back when the writer returns. The writer's own steps
// (comparisons and conversions of long doubles) are x87 steps, and the literals and the
// evaluation take their own settings for both units: the writer reads only the x87
// control word, and MXCSR only when that word is not the engine's.
static constexpr auto UnidadesDelEscritor = mathvyr::EntornoFlotante::Unidades::SoloX87;
void TEvalVYR::NuevaExpresion(const EvalVYR::TCadLeer& value)
{
    const mathvyr::EntornoFlotante entorno(UnidadesDelEscritor);
    Datos& d = *FDatos;
    const EvalVYR::TCadLeer copia = value;  // the value may be CustomActual itself
    d.F_ErrorSyntax = false;
    if (const int codigo = d.FMotor.Acepta(copia); codigo != Motor::Correcta) {
        d.FMotor.PonError(true);
        d.F_ErrorSyntax = true;
        d.FDiagnostico = copia.Mutilado() ? mathvyr::DiagnosticoDeTextoCortado()
                                          : d.FMotor.DiagnosticoDeRechazo(copia.str(), codigo);
        if (Disenando())
            MessageDlg(QStringLiteral("Error in expresion"), TMsgDlgType::mtError, platform::mbOK);
        else
            Q_EMIT OnErrorSyntax(this);
        AvisaCambios();
        return;
    }
    d.FDiagnostico = {};
    mathvyr::EscribeCustomActual(EvalVYR::CustomActual, copia);
    NuevaX(d.Fx_value);
}

void TEvalVYR::NuevaX(long double value)
{
    const mathvyr::EntornoFlotante entorno(UnidadesDelEscritor);
    Datos& d = *FDatos;
    d.Fx_value = value;
    if (d.F_ErrorSyntax) {
        AvisaCambios();
        return;
    }
    d.FMotor.PonError(false);
    d.F_ErrorExecute = false;
    const long double r = d.FMotor.EvaluaExpresion(d.FMotor.Posfija(), d.Fx_value);
    if (d.FMotor.Error())
        d.FDiagnostico = mathvyr::DiagnosticoDeFalla(d.FMotor.UltimaFalla());
    else if (d.FDiagnostico.codigo != 0)
        d.FDiagnostico = {};
    if (d.FMotor.Error()) {
        d.F_ErrorExecute = true;
        if (Disenando())
            MessageDlg(QStringLiteral("Error upon evaluating the expresion"), TMsgDlgType::mtError,
                       platform::mbOK);
        else
            Q_EMIT OnErrorExecute(this);
        AvisaCambios();
        return;
    }
    d.F_Result = r;
    if (Disenando() && !Cargando()) {
        MessageDlg(QStringLiteral("Result = ") + platform::FormatoFijo(r, 8), TMsgDlgType::mtInformation,
                   platform::mbOK);
    } else {
        long double copia = r;
        Q_EMIT OnExpresionResult(copia);
    }
    AvisaCambios();
}

void TEvalVYR::AvisaCambios()
{
    Datos& d = *FDatos;
    d.FAvisados.expresion.Compara(d.FMotor.Expresion(),
                                  [this](const EvalVYR::TCadLeer& v) { Q_EMIT _ExpresionChanged(platform::ABytes(v)); });
    d.FAvisados.x_value.Compara(d.Fx_value, [this](const long double& v) { Q_EMIT x_valueChanged(mathvyr::ADoble(v)); });
    d.FAvisados.radianes.Compara(d.FMotor.Radianes(), [this](bool v) { Q_EMIT WithRadiansChanged(v); });
    d.FAvisados.resultado.Compara(d.F_Result, [this](const long double& v) { Q_EMIT _ResultChanged(mathvyr::ADoble(v)); });
    d.FAvisados.errorSintaxis.Compara(d.F_ErrorSyntax, [this](bool v) { Q_EMIT _ErrorSyntaxChanged(v); });
    d.FAvisados.errorEjecucion.Compara(d.F_ErrorExecute, [this](bool v) { Q_EMIT _ErrorExecuteChanged(v); });
    d.FAvisados.error.Compara(d.FMotor.Error(), [this](bool v) { Q_EMIT _ErrorChanged(v); });
    d.FAvisados.codigo.Compara(d.FDiagnostico.codigo, [this](int v) { Q_EMIT errorCodeChanged(v); });
    d.FAvisados.posicion.Compara(d.FDiagnostico.posicion, [this](int v) { Q_EMIT errorPositionChanged(v); });
    // The message is worded only when what it says may have changed.
    if (d.FAvisados.mensajeDe.mensaje != d.FDiagnostico.mensaje || d.FAvisados.mensajeDe.token != d.FDiagnostico.token ||
        d.FAvisados.mensajeDe.posicion != d.FDiagnostico.posicion) {
        d.FAvisados.mensajeDe = d.FDiagnostico;
        d.FAvisados.mensaje.Compara(errorMessage(), [this](const QString& v) { Q_EMIT errorMessageChanged(v); });
    }
}

void TEvalVYR::CambiaRadianes(bool value)
{
    const mathvyr::EntornoFlotante entorno(UnidadesDelEscritor);
    FDatos->FMotor.PonRadianes(value);
    NuevaX(FDatos->Fx_value);
}

long double TEvalVYR::Evalua(long double x)
{
    // One evaluation of its own: an error flag set before does not stop it (it would
    // return 0 at once), and stays set after. The engine's call is the last thing done,
    // so x and the result pass through without another copy of their 80 bits.
    Motor& motor = FDatos->FMotor;
    return motor.EvaluaAparte(motor.Posfija(), x, &TEvalVYR::AvisaFallo, this);
}

std::size_t TEvalVYR::Evalua(const long double* x, long double* y, std::size_t n)
{
    if (n == 0) return 0;
    Motor& motor = FDatos->FMotor;
    return motor.EvaluaBloque(motor.Posfija(), x, y, n);
}

// A failure of Evalua set _Error: it says why, and the flag's change is announced.
void TEvalVYR::AvisaFallo(void* evaluador)
{
    auto* e = static_cast<TEvalVYR*>(evaluador);
    const mathvyr::EntornoFlotante entorno(mathvyr::EntornoFlotante::Unidades::SoloX87);
    e->FDatos->FDiagnostico = mathvyr::DiagnosticoDeFalla(e->FDatos->FMotor.UltimaFalla());
    e->AvisaCambios();
}

int TEvalVYR::errorCode() const { return FDatos->FDiagnostico.codigo; }
int TEvalVYR::errorPosition() const { return FDatos->FDiagnostico.posicion; }
QString TEvalVYR::errorMessage() const { return platform::MensajeDeError(FDatos->FDiagnostico); }

const EvalVYR::TCadLeer& TEvalVYR::_Expresion() const { return FDatos->FMotor.Expresion(); }
long double TEvalVYR::x_value() const { return FDatos->Fx_value; }
bool TEvalVYR::WithRadians() const { return FDatos->FMotor.Radianes(); }
long double TEvalVYR::_Result() const { return FDatos->F_Result; }
bool TEvalVYR::_ErrorSyntax() const { return FDatos->F_ErrorSyntax; }
bool TEvalVYR::_ErrorExecute() const { return FDatos->F_ErrorExecute; }
bool TEvalVYR::_Error() const { return FDatos->FMotor.Error(); }

QByteArray TEvalVYR::expresionTexto() const { return platform::ABytes(_Expresion()); }
void TEvalVYR::set_Expresion(const QByteArray& value) { NuevaExpresion(platform::DeBytes<EvalVYR::TCadLeer>(value)); }
double TEvalVYR::x_valueDouble() const { return mathvyr::ADoble(FDatos->Fx_value); }
void TEvalVYR::setX_value(double value) { NuevaX(value); }
void TEvalVYR::setWithRadians(bool value) { CambiaRadianes(value); }
double TEvalVYR::resultDouble() const { return mathvyr::ADoble(FDatos->F_Result); }

void platform::interno::ADobles(const long double* v, double* d, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) d[i] = mathvyr::ADoble(v[i]);
}

void platform::interno::PonSinEvaluar(TEvalVYR& evaluador, long double x, bool radianes)
{
    evaluador.FDatos->Fx_value = x;
    evaluador.FDatos->FMotor.PonRadianes(radianes);
}

QRect TEvalVYR::geometry() const { return FDatos->FPosicion; }
void TEvalVYR::setGeometry(const QRect& posicion) { FDatos->FPosicion = posicion; }

void TEvalVYR::About()
{
    MessageDlg(QStringLiteral("TEvalVYR: the maths evaluator component of MathVYR.\n"
                              "It evaluates an expression in x with + - * / ^, brackets, PI and "
                              "eighteen functions, in 80-bit precision, in degrees or radians, "
                              "and reports the result or the error through its events."),
               TMsgDlgType::mtInformation, platform::mbOK);
}
