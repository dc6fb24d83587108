// EvalVYR: the evaluator's QML names over TEvalVYR's own properties and events.

#include "EvaluadorQuick.h"

#include <MathVYR/Texto8Bits.h>

EvaluadorQuick::EvaluadorQuick(QObject* parent) : QObject(parent)
{
    TEvalVYR* e = &FEvaluador;
    // The result event hands its value by reference; QML gets it as a number, the
    // result rounded to double as the evaluator's result property gives it.
    connect(e, &TEvalVYR::OnExpresionResult, this, [this](long double&) { Q_EMIT expresionResult(FEvaluador.resultDouble()); });
    connect(e, &TEvalVYR::OnErrorSyntax, this, &EvaluadorQuick::errorSyntax);
    connect(e, &TEvalVYR::OnErrorExecute, this, &EvaluadorQuick::errorExecute);
    connect(e, &TEvalVYR::_ExpresionChanged, this, &EvaluadorQuick::expressionChanged);
    connect(e, &TEvalVYR::x_valueChanged, this, &EvaluadorQuick::xValueChanged);
    connect(e, &TEvalVYR::WithRadiansChanged, this, &EvaluadorQuick::radiansChanged);
    connect(e, &TEvalVYR::_ResultChanged, this, &EvaluadorQuick::resultChanged);
    connect(e, &TEvalVYR::_ErrorSyntaxChanged, this, &EvaluadorQuick::hasSyntaxErrorChanged);
    connect(e, &TEvalVYR::_ErrorExecuteChanged, this, &EvaluadorQuick::hasExecuteErrorChanged);
    connect(e, &TEvalVYR::_ErrorChanged, this, &EvaluadorQuick::hasErrorChanged);
}

QString EvaluadorQuick::expression() const { return platform::DeCadLeer(FEvaluador._Expresion()); }
double EvaluadorQuick::xValue() const { return FEvaluador.x_valueDouble(); }
bool EvaluadorQuick::radians() const { return FEvaluador.WithRadians(); }
double EvaluadorQuick::result() const { return FEvaluador.resultDouble(); }
bool EvaluadorQuick::hasSyntaxError() const { return FEvaluador._ErrorSyntax(); }
bool EvaluadorQuick::hasExecuteError() const { return FEvaluador._ErrorExecute(); }
bool EvaluadorQuick::hasError() const { return FEvaluador._Error(); }

void EvaluadorQuick::setExpression(const QString& value)
{
    FEvaluador.NuevaExpresion(platform::ACadLeer<EvalVYR::TCadLeer>(value));
}

void EvaluadorQuick::setXValue(double value) { FEvaluador.setX_value(value); }
void EvaluadorQuick::setRadians(bool value) { FEvaluador.CambiaRadianes(value); }
