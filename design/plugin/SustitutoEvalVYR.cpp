#include "SustitutoEvalVYR.h"

#include <QLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QSplitter>
#include <QVariant>

#include "MathVYR.h"

TEvalVYR::TEvalVYR(const QMetaObject* componente, QWidget* parent) : QWidget(parent)
{
    resize(32, 32);
    // An icon of its own size: it never grows, even for the moment a layout holds it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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

bool TEvalVYR::SoloDisposicion(const QWidget* w)
{
    return qstrcmp(w->metaObject()->className(), "QLayoutWidget") == 0 || qobject_cast<const QSplitter*>(w);
}

bool TEvalVYR::EnDisposicion() const
{
    const QWidget* padre = parentWidget();
    if (!padre) return false;
    // Qt 5 asks for a non-const widget, which indexOf only compares.
    return SoloDisposicion(padre) || (padre->layout() && padre->layout()->indexOf(const_cast<TEvalVYR*>(this)) >= 0);
}

QPoint TEvalVYR::LugarLibreEn(const QWidget* contenedor) const
{
    // Its last free place when it stood on that container (or one inside it), otherwise
    // where it is now, as the container sees it.
    if (FPadreLibre && (FPadreLibre == contenedor || contenedor->isAncestorOf(FPadreLibre)))
        return FPadreLibre->mapTo(contenedor, FLugarLibre);
    return parentWidget() ? parentWidget()->mapTo(contenedor, pos()) : pos();
}

void TEvalVYR::RecuerdaLugar()
{
    if (EnDisposicion() || !parentWidget()) return;
    FPadreLibre = parentWidget();
    FLugarLibre = pos();
}

void TEvalVYR::paintEvent(QPaintEvent*)
{
    // At a device pixel ratio above 1 the picture drawn at twice the resolution, so the
    // icon is as sharp as Designer's own; at ratio 1 the palette bitmap, pixel for pixel.
    static const QImage mapa = MathVYR::MapaDePaleta(QStringLiteral("TEVALVYR"));
    static const QImage doble = MathVYR::MapaDePaletaDoble(QStringLiteral("TEVALVYR"));
    QPainter pintor(this);
    // The ratio of what is painted on: the screen's, or an image's when rendered into one.
    const QPaintDevice* destino = pintor.paintEngine() ? pintor.paintEngine()->paintDevice() : nullptr;
    if ((destino ? destino->devicePixelRatioF() : devicePixelRatioF()) > 1 && !doble.isNull()) {
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawImage(QRect(QPoint(0, 0), mapa.size()), doble);
    } else {
        pintor.drawImage(QPoint(0, 0), mapa);
    }
}
