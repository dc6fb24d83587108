#include "SustitutoEvalVYR.h"

#include <QPainter>
#include <QVariant>

#include "MathVYR.h"

TEvalVYR::TEvalVYR(const QMetaObject* componente, QWidget* parent) : QWidget(parent)
{
    resize(32, 32);
    FComponente = componente->newInstance(Q_ARG(QObject*, this));
    // The evaluator bears the stand-in's name, so that a program that loads a form with
    // QUiLoader finds the real evaluator: form->findChild<TEvalVYR*>("EvalVYR1").
    if (FComponente)
        connect(this, &QObject::objectNameChanged, FComponente,
                [componente = FComponente](const QString& nombre) { componente->setObjectName(nombre); });
}

QVariant TEvalVYR::Lee(const char* nombre) const { return FComponente ? FComponente->property(nombre) : QVariant(); }

void TEvalVYR::Escribe(const char* nombre, const QVariant& valor)
{
    if (FComponente) FComponente->setProperty(nombre, valor);
    update();
}

QByteArray TEvalVYR::expresion() const { return Lee("_Expresion").toByteArray(); }
void TEvalVYR::set_Expresion(const QByteArray& valor) { Escribe("_Expresion", valor); }
double TEvalVYR::x_value() const { return Lee("x_value").toDouble(); }
void TEvalVYR::setX_value(double valor) { Escribe("x_value", valor); }
bool TEvalVYR::WithRadians() const { return Lee("WithRadians").toBool(); }
void TEvalVYR::setWithRadians(bool valor) { Escribe("WithRadians", valor); }
double TEvalVYR::resultado() const { return Lee("_Result").toDouble(); }
bool TEvalVYR::errorSintaxis() const { return Lee("_ErrorSyntax").toBool(); }
bool TEvalVYR::errorEjecucion() const { return Lee("_ErrorExecute").toBool(); }
bool TEvalVYR::error() const { return Lee("_Error").toBool(); }

void TEvalVYR::paintEvent(QPaintEvent*)
{
    static const QImage mapa = MathVYR::MapaDePaleta(QStringLiteral("TEVALVYR"));
    QPainter pintor(this);
    pintor.drawImage(QPoint(0, 0), mapa);
}
