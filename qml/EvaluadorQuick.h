#pragma once
// EvalVYR: the evaluator as a non-visual QML type. It keeps a TEvalVYR and gives QML
// its properties and events under QML's names; every property can be bound.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <MathVYR/EvalVYR.h>

class EvaluadorQuick : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EvalVYR)
    Q_PROPERTY(QString expression READ expression WRITE setExpression NOTIFY expressionChanged)
    Q_PROPERTY(double xValue READ xValue WRITE setXValue NOTIFY xValueChanged)
    Q_PROPERTY(bool radians READ radians WRITE setRadians NOTIFY radiansChanged)
    Q_PROPERTY(double result READ result NOTIFY resultChanged)
    Q_PROPERTY(bool hasSyntaxError READ hasSyntaxError NOTIFY hasSyntaxErrorChanged)
    Q_PROPERTY(bool hasExecuteError READ hasExecuteError NOTIFY hasExecuteErrorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)

public:
    explicit EvaluadorQuick(QObject* parent = nullptr);

    QString expression() const;
    double xValue() const;
    bool radians() const;
    double result() const;
    bool hasSyntaxError() const;
    bool hasExecuteError() const;
    bool hasError() const;

    // As the component's writers: a new expression or x evaluates at once.
    void setExpression(const QString& value);
    void setXValue(double value);
    void setRadians(bool value);

    // The component itself, for C++ code that wants its long double interface.
    TEvalVYR& evaluador() { return FEvaluador; }

Q_SIGNALS:
    // The component's events, in its order: a result, or a syntax or execution error.
    void expresionResult(double result);
    void errorSyntax();
    void errorExecute();

    void expressionChanged();
    void xValueChanged();
    void radiansChanged();
    void resultChanged();
    void hasSyntaxErrorChanged();
    void hasExecuteErrorChanged();
    void hasErrorChanged();

private:
    TEvalVYR FEvaluador;
};
