#pragma once
// EvalVYR: the evaluator as a non-visual QML type. It keeps a TEvalVYR and gives QML
// its properties and events under QML's names; every property can be bound.
//
// Two things differ from the component, for QML's sake. Declared properties are
// written before the first evaluation: the expression is evaluated once, when the
// component is complete, with the declared x and angle unit, whatever the order of
// the declarations. And QML's numbers are doubles: a result that is finite in long
// double but beyond the range of double is an overflow fault here (errorExecute,
// hasExecuteError, errorCode Overflow), never a successful Infinity; resultText gives
// the long double result with all its digits.

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <MathVYR/EvalVYR.h>

class EvaluadorQuick : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(EvalVYR)
    Q_PROPERTY(QString expression READ expression WRITE setExpression NOTIFY expressionChanged)
    Q_PROPERTY(double xValue READ xValue WRITE setXValue NOTIFY xValueChanged)
    Q_PROPERTY(bool radians READ radians WRITE setRadians NOTIFY radiansChanged)
    Q_PROPERTY(double result READ result NOTIFY resultChanged)
    Q_PROPERTY(bool hasSyntaxError READ hasSyntaxError NOTIFY hasSyntaxErrorChanged)
    Q_PROPERTY(bool hasExecuteError READ hasExecuteError NOTIFY hasExecuteErrorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)
    // What is wrong, and where (as TEvalVYR's); the result with every digit.
    Q_PROPERTY(int errorCode READ errorCode NOTIFY errorCodeChanged)
    Q_PROPERTY(int errorPosition READ errorPosition NOTIFY errorPositionChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultChanged)

public:
    explicit EvaluadorQuick(QObject* parent = nullptr);
    ~EvaluadorQuick() override;

    QString expression() const;
    double xValue() const;
    bool radians() const;
    double result() const;
    bool hasSyntaxError() const;
    bool hasExecuteError() const;
    bool hasError() const;
    int errorCode() const;
    int errorPosition() const;
    QString errorMessage() const;
    // The result in the general format with 18 significant digits (all that a long
    // double keeps exactly through decimal text), '.' as the decimal separator.
    QString resultText() const;

    // As the component's writers, once the component is complete: a new expression or
    // x evaluates at once.
    void setExpression(const QString& value);
    void setXValue(double value);
    void setRadians(bool value);

    // The expression at every x of `xs`, in one call (TEvalVYR's block path): NaN where
    // an evaluation fails, or where its long double result is beyond QML's real. Nothing
    // of the evaluator changes and no signal is raised.
    Q_INVOKABLE QList<double> evaluateMany(const QList<double>& xs);

    // The component itself, for C++ code that wants its long double interface.
    TEvalVYR& evaluador() { return FEvaluador; }

    void classBegin() override;
    void componentComplete() override;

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
    void errorCodeChanged();
    void errorPositionChanged();
    void errorMessageChanged();

private:
    void AvisaCambios();

    TEvalVYR FEvaluador;
    struct Datos;
    std::unique_ptr<Datos> FDatos;
};
