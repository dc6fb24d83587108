// EvalVYR: the evaluator's QML names over TEvalVYR's own properties and events.

#include "EvaluadorQuick.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include <MathVYR/Texto8Bits.h>

#include "Diagnostico.h"
#include "FormatoNumero.h"
#include "MensajeDeError.h"
#include "ValorAvisado.h"

struct EvaluadorQuick::Datos {
    // Until the component is complete, the declared values wait here.
    bool completo = true;
    bool conExpresion = false;
    QString expresion;
    double x = 0;
    bool radianes = true;

    // The last result was finite in long double but not as a double: an overflow here.
    bool desborde = false;
    long double resultado = 0;  // the last result QML was given
    double resultadoDoble = 0;  // the same as a double

    // The values the change signals announced last: those of a new evaluator at first.
    platform::ValorAvisado<QString> expresionAvisada;
    platform::ValorAvisado<double> xAvisada{0};
    platform::ValorAvisado<long double> resultadoAvisado{0};
    platform::ValorAvisado<bool> radianesAvisados{true}, sintaxis{false}, ejecucion{false}, error{false};
    platform::ValorAvisado<int> codigo{0}, posicion{0};
    platform::ValorAvisado<QString> mensaje;
};

EvaluadorQuick::EvaluadorQuick(QObject* parent) : QObject(parent), FDatos(std::make_unique<Datos>())
{
    TEvalVYR* e = &FEvaluador;
    // The result event hands its value by reference; QML gets it as a number, or as
    // an overflow when the double it would get is not finite.
    connect(e, &TEvalVYR::OnExpresionResult, this, [this](long double&) {
        const double r = FEvaluador.resultDouble();
        FDatos->desborde = !std::isfinite(r);
        if (FDatos->desborde) {
            Q_EMIT errorExecute();
            return;
        }
        FDatos->resultado = FEvaluador._Result();
        FDatos->resultadoDoble = r;
        Q_EMIT expresionResult(r);
    });
    connect(e, &TEvalVYR::OnErrorSyntax, this, [this] {
        FDatos->desborde = false;
        Q_EMIT errorSyntax();
    });
    connect(e, &TEvalVYR::OnErrorExecute, this, [this] {
        FDatos->desborde = false;
        Q_EMIT errorExecute();
    });
    // Every change of the component (by a write here, or by its own Evalua) is
    // compared with what QML was told.
    connect(e, &TEvalVYR::_ExpresionChanged, this, &EvaluadorQuick::AvisaCambios);
    connect(e, &TEvalVYR::x_valueChanged, this, &EvaluadorQuick::AvisaCambios);
    connect(e, &TEvalVYR::WithRadiansChanged, this, &EvaluadorQuick::AvisaCambios);
    connect(e, &TEvalVYR::_ResultChanged, this, &EvaluadorQuick::AvisaCambios);
    connect(e, &TEvalVYR::_ErrorSyntaxChanged, this, &EvaluadorQuick::AvisaCambios);
    connect(e, &TEvalVYR::_ErrorExecuteChanged, this, &EvaluadorQuick::AvisaCambios);
    connect(e, &TEvalVYR::_ErrorChanged, this, &EvaluadorQuick::AvisaCambios);
    connect(e, &TEvalVYR::errorCodeChanged, this, &EvaluadorQuick::AvisaCambios);
    connect(e, &TEvalVYR::errorMessageChanged, this, &EvaluadorQuick::AvisaCambios);
}

EvaluadorQuick::~EvaluadorQuick() = default;

QString EvaluadorQuick::expression() const
{
    return FDatos->completo ? platform::DeCadLeer(FEvaluador._Expresion()) : FDatos->expresion;
}
double EvaluadorQuick::xValue() const { return FDatos->completo ? FEvaluador.x_valueDouble() : FDatos->x; }
bool EvaluadorQuick::radians() const { return FDatos->completo ? FEvaluador.WithRadians() : FDatos->radianes; }
double EvaluadorQuick::result() const { return FDatos->resultadoDoble; }

QList<double> EvaluadorQuick::evaluateMany(const QList<double>& xs)
{
    std::vector<long double> valores(xs.begin(), xs.end());
    FEvaluador.Evalua(valores.data(), valores.data(), valores.size());
    QList<double> ys(xs.size());
    platform::ADobles(valores.data(), ys.data(), valores.size());
    for (double& y : ys)
        if (!std::isfinite(y)) y = std::numeric_limits<double>::quiet_NaN();  // beyond QML's real
    return ys;
}
bool EvaluadorQuick::hasSyntaxError() const { return FEvaluador._ErrorSyntax(); }
bool EvaluadorQuick::hasExecuteError() const { return FEvaluador._ErrorExecute() || FDatos->desborde; }
bool EvaluadorQuick::hasError() const { return FEvaluador._Error() || FDatos->desborde; }
int EvaluadorQuick::errorCode() const { return FDatos->desborde ? MathVYR::Overflow : FEvaluador.errorCode(); }
int EvaluadorQuick::errorPosition() const { return FDatos->desborde ? 0 : FEvaluador.errorPosition(); }
QString EvaluadorQuick::errorMessage() const
{
    if (FDatos->desborde) return platform::MensajeDeFalla(mathvyr::ClaseDeFalla::Desbordamiento);
    return FEvaluador.errorMessage();
}
QString EvaluadorQuick::resultText() const { return platform::FormatoGeneral(FDatos->resultado, LDBL_DIG, u'.'); }

void EvaluadorQuick::setExpression(const QString& value)
{
    if (!FDatos->completo) {
        FDatos->expresion = value;
        FDatos->conExpresion = true;
        return;
    }
    FEvaluador.NuevaExpresion(platform::ACadLeer<EvalVYR::TCadLeer>(value));
}

void EvaluadorQuick::setXValue(double value)
{
    if (!FDatos->completo) {
        FDatos->x = value;
        return;
    }
    FEvaluador.setX_value(value);
}

void EvaluadorQuick::setRadians(bool value)
{
    if (!FDatos->completo) {
        FDatos->radianes = value;
        return;
    }
    FEvaluador.CambiaRadianes(value);
}

void EvaluadorQuick::classBegin() { FDatos->completo = false; }

void EvaluadorQuick::componentComplete()
{
    Datos& datos = *FDatos;
    datos.completo = true;
    // x and the angle unit first, without an evaluation; then the one evaluation, of
    // the declared expression (none without one).
    platform::PonSinEvaluar(FEvaluador, datos.x, datos.radianes);
    if (datos.conExpresion) FEvaluador.NuevaExpresion(platform::ACadLeer<EvalVYR::TCadLeer>(datos.expresion));
    AvisaCambios();
}

void EvaluadorQuick::AvisaCambios()
{
    Datos& datos = *FDatos;
    if (!datos.completo) return;
    // A result QML can hold replaces the last one; an overflow keeps it, as a fault does.
    if (!datos.desborde && !FEvaluador._Error()) {
        datos.resultado = FEvaluador._Result();
        datos.resultadoDoble = FEvaluador.resultDouble();
    }
    datos.expresionAvisada.Compara(expression(), [this](const QString&) { Q_EMIT expressionChanged(); });
    datos.xAvisada.Compara(xValue(), [this](double) { Q_EMIT xValueChanged(); });
    datos.radianesAvisados.Compara(radians(), [this](bool) { Q_EMIT radiansChanged(); });
    datos.resultadoAvisado.Compara(datos.resultado, [this](long double) { Q_EMIT resultChanged(); });
    datos.sintaxis.Compara(hasSyntaxError(), [this](bool) { Q_EMIT hasSyntaxErrorChanged(); });
    datos.ejecucion.Compara(hasExecuteError(), [this](bool) { Q_EMIT hasExecuteErrorChanged(); });
    datos.error.Compara(hasError(), [this](bool) { Q_EMIT hasErrorChanged(); });
    datos.codigo.Compara(errorCode(), [this](int) { Q_EMIT errorCodeChanged(); });
    datos.posicion.Compara(errorPosition(), [this](int) { Q_EMIT errorPositionChanged(); });
    datos.mensaje.Compara(errorMessage(), [this](const QString&) { Q_EMIT errorMessageChanged(); });
}
