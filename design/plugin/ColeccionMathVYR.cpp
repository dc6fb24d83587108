#include "ColeccionMathVYR.h"

#include <QIcon>
#include <QTimer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QExtensionManager>

#include "DisenadorMathVYR.h"
#include "DisposicionesMathVYR.h"
#include "HojaMathVYR.h"
#include "Diseno.h"
#include "EstadoComponente.h"
#include "MathVYR.h"
#include "SustitutoEvalVYR.h"

ColeccionMathVYR::ColeccionMathVYR(QObject* parent) : QObject(parent)
{
    MathVYR::Registra();
    for (const auto& [pagina, clase] : platform::RegistroDiseno::Global().Componentes())
        FComponentes.append(new ComponenteMathVYR(clase, pagina, this));
}

ComponenteMathVYR::ComponenteMathVYR(const QMetaObject* clase, QString pagina, QObject* parent)
    : QObject(parent), FClase(clase), FPagina(std::move(pagina))
{
}

QString ComponenteMathVYR::name() const { return QString::fromLatin1(FClase->className()); }

QIcon ComponenteMathVYR::icon() const { return MathVYR::IconoDePaleta(name().toUpper()); }

QString ComponenteMathVYR::toolTip() const
{
    return FClase->inherits(&QWidget::staticMetaObject) ? QStringLiteral("MathVYR graph: plots y = f(x)")
                                                        : QStringLiteral("MathVYR evaluator: evaluates an expression in x");
}

QString ComponenteMathVYR::includeFile() const
{
    return FClase->inherits(&QWidget::staticMetaObject) ? QStringLiteral("MathVYR/Graficas.h")
                                                        : QStringLiteral("MathVYR/EvalVYR.h");
}

QString ComponenteMathVYR::domXml() const
{
    // The size a component has when it is dropped on a form: the graph's 200 x 200,
    // which it takes when it is given a parent while it has no area, and the
    // evaluator's 32 x 32 icon.
    const bool control = FClase->inherits(&QWidget::staticMetaObject);
    const QSize tamano = control ? QSize(200, 200) : QSize(32, 32);
    // The name of a new instance, in Qt's way: the class without its prefix, starting in
    // lower case (graphVYR, evalVYR); Designer numbers the next ones (graphVYR_2, ...).
    const QString clase = name();
    QString objeto = clase.mid(1);
    objeto[0] = objeto[0].toLower();
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%3</width>"
                          "<height>%4</height></rect></property></widget>"
                          "<customwidgets><customwidget><class>%1</class><extends>QWidget</extends>"
                          "</customwidget></customwidgets></ui>")
        .arg(clase, objeto)
        .arg(tamano.width())
        .arg(tamano.height());
}

void ComponenteMathVYR::initialize(QDesignerFormEditorInterface* core)
{
    if (FCore) return;
    FCore = core;
    // One task-menu factory and one property-sheet factory for the whole package.
    static bool instalado = false;
    if (instalado) return;
    instalado = true;
    FabricaTareas::Instala(core);
    FabricaHojas::Instala(core);
    DisposicionesMathVYR::Vigila(core);
}

QWidget* ComponenteMathVYR::createWidget(QWidget* parent)
{
    QWidget* widget = nullptr;
    QObject* componente = nullptr;
    if (FClase->inherits(&QWidget::staticMetaObject)) {
        widget = qobject_cast<QWidget*>(FClase->newInstance(Q_ARG(QWidget*, parent)));
        componente = widget;
    } else {
        auto* sustituto = new TEvalVYR(FClase, parent);
        widget = sustituto;
        componente = sustituto->Componente();
    }
    if (!widget || !componente) return widget;
    // In design state only on a form being designed, and loading until the form or the
    // drop that creates it has set its stored properties. Elsewhere (Form > Preview, the
    // widget box's drag image, a QUiLoader in a program) the component is created as a
    // compiled program creates it: run-time state, signals, no boxes, and the evaluator,
    // which has nothing to show, hidden.
    const bool disenando = isInitialized() && parent && QDesignerFormWindowInterface::findFormWindow(parent);
    platform::PonEstadoComponente(componente, disenando, disenando);
    if (disenando)
        QTimer::singleShot(0, componente, [componente] { platform::PonEstadoComponente(componente, true, false); });
    else if (widget != componente)
        widget->hide();
    return widget;
}
