#include "DisenadorMathVYR.h"

#include <QUndoStack>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QExtensionManager>

#include "SustitutoEvalVYR.h"

namespace {
// The extension Designer asks for its own task menu of a widget.
const QString TareasInternas = QStringLiteral("QDesignerInternalTaskMenuExtension");
} // namespace

void QuitaPasosSobre(QUndoStack* historia, int indice)
{
    // An obsolete step is deleted by undo() without being undone.
    while (historia && historia->index() > indice && historia->index() > 0) {
        const_cast<QUndoCommand*>(historia->command(historia->index() - 1))->setObsolete(true);
        historia->undo();
    }
}

bool TextoRechazado(const QVariant& escrito, const QVariant& leido)
{
    if (escrito.userType() != QMetaType::QString && escrito.userType() != QMetaType::QByteArray) return false;
    return !escrito.toString().trimmed().isEmpty() && leido.toString().isEmpty();
}

namespace {

// Whether any of the components refused `valor`.
bool Rechazado(const QList<QObject*>& componentes, const QByteArray& nombre, const QVariant& valor)
{
    for (QObject* c : componentes)
        if (TextoRechazado(valor, c->property(nombre.constData()))) return true;
    return false;
}

} // namespace

QList<QObject*> AnfitrionDisenador::Seleccion() const
{
    QList<QObject*> seleccion{FComponente};
    if (!FFormulario) return seleccion;
    QDesignerFormWindowCursorInterface* cursor = FFormulario->cursor();
    for (int i = 0; i < cursor->selectedWidgetCount(); ++i) {
        QWidget* w = cursor->selectedWidget(i);
        if (w != FComponente && qstrcmp(w->metaObject()->className(), FComponente->metaObject()->className()) == 0)
            seleccion.append(w);
    }
    return seleccion;
}

void AnfitrionDisenador::EscribePropiedad(const QList<QObject*>& componentes, const QByteArray& nombre,
                                          const QVariant& valor)
{
    struct Escribiendo {
        Escribiendo() { ++FEscribiendo; }
        ~Escribiendo() { --FEscribiendo; }
    } escribiendo;
    if (!FFormulario) {
        for (QObject* c : componentes) c->setProperty(nombre.constData(), valor);
        return;
    }
    QUndoStack* historia = FFormulario->commandHistory();
    const int antes = historia->index();
    FFormulario->beginCommand(QStringLiteral("Change %1").arg(QString::fromLatin1(nombre)));
    for (QObject* c : componentes)
        if (c->isWidgetType()) FFormulario->cursor()->setWidgetProperty(static_cast<QWidget*>(c), QString::fromLatin1(nombre), valor);
    FFormulario->endCommand();
    const QUndoCommand* paso = historia->index() > antes ? historia->command(historia->index() - 1) : nullptr;
    if (paso && (paso->childCount() == 0 || Rechazado(componentes, nombre, valor))) QuitaPasosSobre(historia, antes);
}

TareasMathVYR::TareasMathVYR(QWidget* componente, QObject* parent) : QObject(parent), FComponente(componente)
{
    const platform::RegistroDiseno& registro = platform::RegistroDiseno::Global();
    const QMetaObject* clase = componente->metaObject();
    if (const platform::LlamadaRegistro* editor = registro.EditorDeComponente(clase)) {
        FPreferida = new QAction(QStringLiteral("About %1...").arg(QString::fromLatin1(clase->className())), this);
        const auto fabrica = editor->fabricaComponente;
        connect(FPreferida, &QAction::triggered, this, [this, fabrica] {
            AnfitrionDisenador anfitrion(QDesignerFormWindowInterface::findFormWindow(FComponente), FComponente);
            fabrica(FComponente, anfitrion)->Edit();
        });
        FAcciones.append(FPreferida);
    }
    for (const platform::LlamadaRegistro* editor : registro.EditoresDePropiedad(clase)) {
        auto* accion = new QAction(QStringLiteral("Edit %1...").arg(QString::fromLatin1(editor->propiedad)), this);
        const auto fabrica = editor->fabricaPropiedad;
        const QByteArray propiedad = editor->propiedad;
        connect(accion, &QAction::triggered, this, [this, fabrica, propiedad] {
            AnfitrionDisenador anfitrion(QDesignerFormWindowInterface::findFormWindow(FComponente), FComponente);
            fabrica(anfitrion, anfitrion.Seleccion(), propiedad)->Edit();
        });
        FAcciones.append(accion);
    }
}

void FabricaTareas::Instala(QDesignerFormEditorInterface* core)
{
    QExtensionManager* extensiones = core->extensionManager();
    if (!extensiones) return;
    auto* fabrica = new FabricaTareas(extensiones);
    extensiones->registerExtensions(fabrica, Q_TYPEID(QDesignerTaskMenuExtension));
    extensiones->registerExtensions(fabrica, TareasInternas);
}

QObject* FabricaTareas::createExtension(QObject* objeto, const QString& iid, QObject* parent) const
{
    if (iid == TareasInternas)
        return qobject_cast<TEvalVYR*>(objeto) ? new TareasInternasEvaluador(parent) : nullptr;
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension) || !objeto->isWidgetType()) return nullptr;
    const platform::RegistroDiseno& registro = platform::RegistroDiseno::Global();
    const QMetaObject* clase = objeto->metaObject();
    if (!registro.EditorDeComponente(clase) && registro.EditoresDePropiedad(clase).empty()) return nullptr;
    return new TareasMathVYR(static_cast<QWidget*>(objeto), parent);
}
