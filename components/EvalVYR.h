#pragma once
// TEvalVYR: a non-visual component that holds an expression in x, a value of x and
// the angle unit, and evaluates the expression whenever one of the three changes.
// At run time it reports through its signals; inside the form designer through
// message boxes. It computes in long double.

#include <QRect>
#include <QString>

#include "Componente.h"
#include "MotorExpresion.h"

namespace EvalVYR {

using TCadLeer = mathvyr::MotorExpresion<long double>::Texto;

// The last expression accepted by any TEvalVYR; every new TEvalVYR empties it. The
// expression editor of the designer opens with it.
extern TCadLeer CustomActual;

// The letters that stand for the eighteen named functions in an encoded expression.
extern const mathvyr::ConjuntoCaracteres FuncionesUnarias;

} // namespace EvalVYR

class TEvalVYR : public platform::TComponent, protected mathvyr::MotorExpresion<long double> {
    Q_OBJECT
    // Published in this order: a stored form restores them in this order.
    Q_PROPERTY(QByteArray _Expresion READ expresionTexto WRITE set_Expresion)
    Q_PROPERTY(double x_value READ x_valueDouble WRITE setX_value)
    Q_PROPERTY(bool WithRadians READ WithRadians WRITE setWithRadians)
    Q_PROPERTY(double _Result READ resultDouble)
    Q_PROPERTY(bool _ErrorSyntax READ _ErrorSyntax)
    Q_PROPERTY(bool _ErrorExecute READ _ErrorExecute)
    Q_PROPERTY(bool _Error READ _Error)

public:
    Q_INVOKABLE explicit TEvalVYR(QObject* owner = nullptr);

    // Writers. Each acts at once: a new expression is validated, converted and
    // evaluated at the current x; a new x or angle unit is evaluated.
    void NuevaExpresion(const EvalVYR::TCadLeer& value);
    void NuevaX(long double value);
    void CambiaRadianes(bool value);

    const EvalVYR::TCadLeer& _Expresion() const { return Expresion(); }
    long double x_value() const { return Fx_value; }
    bool WithRadians() const { return Radianes(); }
    long double _Result() const { return F_Result; }
    bool _ErrorSyntax() const { return F_ErrorSyntax; }
    bool _ErrorExecute() const { return F_ErrorExecute; }
    bool _Error() const { return Error(); }

    // The accepted expression at x; 0 with _Error set when the evaluation fails.
    long double Evalua(long double x);

    // Shows an information box that describes the component.
    void About();

    // The same properties in the types Qt's property system, uic and Designer use.
    // The expression is 8-bit text: a QByteArray, which forms store untranslated.
    QByteArray expresionTexto() const;
    void set_Expresion(const QByteArray& value);
    double x_valueDouble() const { return static_cast<double>(Fx_value); }
    void setX_value(double value) { NuevaX(value); }
    void setWithRadians(bool value) { CambiaRadianes(value); }
    double resultDouble() const { return static_cast<double>(F_Result); }

    // A form description places every part, non-visual ones too: the evaluator keeps
    // the position it was given in the designer and nothing else.
    QRect geometry() const { return FPosicion; }
    void setGeometry(const QRect& posicion) { FPosicion = posicion; }

signals:
    void OnErrorSyntax(QObject* sender);
    void OnErrorExecute(QObject* sender);
    // Receives a copy of the result: what a handler writes into it is discarded.
    void OnExpresionResult(long double& x);

private:
    long double Fx_value = 0;
    long double F_Result = 0;
    bool F_ErrorSyntax = false;
    bool F_ErrorExecute = false;
    QRect FPosicion;
};
