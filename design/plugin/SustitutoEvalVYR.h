#pragma once
// The evaluator as Qt Designer holds it. Designer hosts only widgets and saves the
// class name of the widget's meta-object, so the form shows this small widget, whose
// class is named TEvalVYR like the component, with the component's published
// properties. It draws the component's palette bitmap and hands every property to a
// real evaluator it owns, created in design state, so that the evaluator's own
// message boxes appear while the form is designed. It exists only inside the plugin
// (built with hidden symbols), never in programs.

#include <QPointer>
#include <QWidget>

class TEvalVYR : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QByteArray _Expresion READ expresion WRITE set_Expresion)
    Q_PROPERTY(double x_value READ x_value WRITE setX_value)
    Q_PROPERTY(bool WithRadians READ WithRadians WRITE setWithRadians)
    Q_PROPERTY(double _Result READ resultado)
    Q_PROPERTY(bool _ErrorSyntax READ errorSintaxis)
    Q_PROPERTY(bool _ErrorExecute READ errorEjecucion)
    Q_PROPERTY(bool _Error READ error)
public:
    // `componente` is the meta-object of the real evaluator.
    TEvalVYR(const QMetaObject* componente, QWidget* parent);

    QObject* Componente() const { return FComponente; }

    QByteArray expresion() const;
    void set_Expresion(const QByteArray& valor);
    double x_value() const;
    void setX_value(double valor);
    bool WithRadians() const;
    void setWithRadians(bool valor);
    double resultado() const;
    bool errorSintaxis() const;
    bool errorEjecucion() const;
    bool error() const;

    QSize sizeHint() const override { return {32, 32}; }

    // Whether the stand-in stands in a layout or a splitter, where an evaluator never
    // belongs (see DisposicionesMathVYR.h).
    bool EnDisposicion() const;
    // Whether `w` exists only to carry a layout (Designer's layout widget) or a
    // splitter's panes: nothing stands free on it.
    static bool SoloDisposicion(const QWidget* w);
    // Remembers where it stands now, if it stands free.
    void RecuerdaLugar();
    // Where it stood last outside any layout, in the coordinates of `contenedor`.
    QPoint LugarLibreEn(const QWidget* contenedor) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QVariant Lee(const char* nombre) const;
    void Escribe(const char* nombre, const QVariant& valor);

    QObject* FComponente = nullptr;
    QPointer<QWidget> FPadreLibre;  // the parent it stood free on last
    QPoint FLugarLibre;             // and its place there
};
