/*
 * Lets the package's editors work on a form in Designer. The factory gives a task menu to widgets
 * whose class has registered editors, and triggering an entry builds a host through which the
 * editor reads the selection and writes properties. A write becomes one step of the form's undo
 * history, which is then examined: a step that set nothing is dropped, and one whose text was
 * refused gives way to a step to the empty expression. The values before must therefore be
 * collected ahead of the write.
 */
#include "DisenadorMathVYR.h"

#include <QUndoStack>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include "HojaMathVYR.h"
#include "SustitutoEvalVYR.h"

namespace {
// The extension Designer asks for its own task menu of a widget.
const QString TareasInternas = QStringLiteral("QDesignerInternalTaskMenuExtension");
} // namespace

// Works from the top down: with the history at 5 and `indice` 3, commands 4 and 3 go and the index
// ends at 3. A null history is left alone.
void QuitaPasosSobre(QUndoStack* historia, int indice)
{
    // An obsolete step is deleted by undo() without being undone.
    while (historia && historia->index() > indice && historia->index() > 0) {
        // The flag must be set before undo(), which would otherwise write the command's old values
        // back to the form.
        const_cast<QUndoCommand*>(historia->command(historia->index() - 1))->setObsolete(true);
        historia->undo();
    }
}

// Compares what was written with what reads back: "2*(" that reads back empty was refused, while "
// " was only a way of clearing the value.
bool TextoRechazado(const QVariant& escrito, const QVariant& leido)
{
    if (escrito.userType() != QMetaType::QString && escrito.userType() != QMetaType::QByteArray) return false;
    return !escrito.toString().trimmed().isEmpty() && leido.toString().isEmpty();
}

namespace {

// Whether any of the components refused `valor`.
bool Rechazado(const QList<QObject*>& componentes, const QByteArray& nombre, const QVariant& valor)
{
    // One refusal is enough to make the whole step a refused one, since the components share that
    // step.
    for (QObject* c : componentes)
        if (TextoRechazado(valor, c->property(nombre.constData()))) return true;
    return false;
}

} // namespace

QList<QObject*> AnfitrionDisenador::Seleccion() const
{
    // The component goes in first even when it is not selected, and is skipped in the loop so that
    // it appears once. Without a form it is the whole selection.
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

namespace {

// The package's sheet of a component on a form, if it has one.
HojaMathVYR* HojaDe(QDesignerFormWindowInterface* formulario, QObject* componente)
{
    // Null when there is no extension manager, no sheet, or a sheet of another type; callers must
    // check.
    QExtensionManager* extensiones = formulario->core()->extensionManager();
    QObject* hoja = extensiones ? extensiones->extension(componente, Q_TYPEID(QDesignerPropertySheetExtension)) : nullptr;
    return qobject_cast<HojaMathVYR*>(hoja);
}

// One undo step of the form's cursor that writes `valor` to `nombre` of each component.
void PasoDeEscritura(QDesignerFormWindowInterface* formulario, const QList<QObject*>& componentes,
                     const QByteArray& nombre, const QVariant& valor)
{
    // The begin and end calls group the writes, so three selected components are undone together.
    // The group is recorded even if no write adds a child to it, which EscribePropiedad relies on
    // to detect an empty step.
    formulario->beginCommand(QStringLiteral("Change %1").arg(QString::fromLatin1(nombre)));
    for (QObject* c : componentes)
        if (c->isWidgetType())
            formulario->cursor()->setWidgetProperty(static_cast<QWidget*>(c), QString::fromLatin1(nombre), valor);
    formulario->endCommand();
}

} // namespace

void AnotaRechazo(QDesignerFormWindowInterface* formulario, const QList<QObject*>& componentes,
                  const QByteArray& nombre, const QList<std::pair<QVariant, bool>>& anteriores)
{
    // The two lists are matched by position, so lists of different lengths cannot be used.
    if (!formulario || componentes.size() != anteriores.size()) return;
    bool habia = false;
    for (const auto& [valor, cambiada] : anteriores) habia = habia || !valor.toString().isEmpty();
    if (!habia) return;  // empty before and after: nothing changed
    // Designer's command reads the value before from the sheet: each sheet shows the
    // value the refusal took away while the step is made. The step writes the empty
    // expression the components already hold, which shows no box.
    QList<HojaMathVYR*> hojas;
    // A component without a sheet of the package is passed over here but still takes part in the
    // step. The list keeps the prepared sheets so that exactly those are reset afterwards.
    for (int i = 0; i < componentes.size(); ++i) {
        HojaMathVYR* hoja = HojaDe(formulario, componentes[i]);
        if (!hoja) continue;
        hoja->MuestraAnterior(hoja->indexOf(QString::fromLatin1(nombre)), anteriores[i].first, anteriores[i].second);
        hojas << hoja;
    }
    PasoDeEscritura(formulario, componentes, nombre, QByteArray());
    // Only after the step is complete, because its commands take their old value from the sheets
    // while it is being made.
    for (HojaMathVYR* hoja : hojas) hoja->OlvidaAnterior();
}

void AnfitrionDisenador::EscribePropiedad(const QList<QObject*>& componentes, const QByteArray& nombre,
                                          const QVariant& valor)
{
    // A counter tied to the scope: it drops again on every return below, and nested writes keep
    // EscribeElPaquete true until the outermost one ends.
    struct Escribiendo {
        Escribiendo() { ++FEscribiendo; }
        ~Escribiendo() { --FEscribiendo; }
    } escribiendo;
    // With no form there is no history, so the values are set directly and a refusal is not
    // recorded.
    if (!FFormulario) {
        for (QObject* c : componentes) c->setProperty(nombre.constData(), valor);
        return;
    }
    // What each component holds before, as its sheet shows it: a refusal's step goes
    // back to it.
    QList<std::pair<QVariant, bool>> anteriores;
    for (QObject* c : componentes) {
        QDesignerPropertySheetExtension* hoja = HojaDe(FFormulario, c);
        const int indice = hoja ? hoja->indexOf(QString::fromLatin1(nombre)) : -1;
        // Without a sheet, or with a property the sheet does not know, the index is -1 and the
        // value counts as not changed.
        anteriores.append({c->property(nombre.constData()), indice >= 0 && hoja->isChanged(indice)});
    }
    QUndoStack* historia = FFormulario->commandHistory();
    const int antes = historia->index();
    PasoDeEscritura(FFormulario, componentes, nombre, valor);
    // The index grows only if a step was recorded; the command just below it is then the one made
    // here.
    const QUndoCommand* paso = historia->index() > antes ? historia->command(historia->index() - 1) : nullptr;
    if (!paso) return;
    // A group without children set nothing, and would leave the user an undo that does nothing.
    if (paso->childCount() == 0) {
        QuitaPasosSobre(historia, antes);
    } else if (Rechazado(componentes, nombre, valor)) {
        // Designer's step would write the refused text again on redo, with its box:
        // the step of the refusal empties the expression instead.
        QuitaPasosSobre(historia, antes);
        // The refused step has to be gone first, so that the new one takes its place. With `antes`
        // at 4, the history goes to 5, back to 4, and to 5 again if some component held an
        // expression; otherwise it stays at 4.
        AnotaRechazo(FFormulario, componentes, nombre, anteriores);
    }
}

TareasMathVYR::TareasMathVYR(QWidget* componente, QObject* parent) : QObject(parent), FComponente(componente)
{
    const platform::RegistroDiseno& registro = platform::RegistroDiseno::Global();
    const QMetaObject* clase = componente->metaObject();
    // A class without a component editor leaves FPreferida null, so the menu offers no preferred
    // action.
    if (const platform::LlamadaRegistro* editor = registro.EditorDeComponente(clase)) {
        FPreferida = new QAction(QStringLiteral("About %1...").arg(QString::fromLatin1(clase->className())), this);
        const auto fabrica = editor->fabricaComponente;
        connect(FPreferida, &QAction::triggered, this, [this, fabrica] {
            // The form is looked up when the entry is triggered, not when the menu is built. The
            // host is a local that lasts until Edit returns.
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
            // Unlike the component editor, a property editor receives the whole matching
            // selection, so one edit can write to several components.
            fabrica(anfitrion, anfitrion.Seleccion(), propiedad)->Edit();
        });
        FAcciones.append(accion);
    }
}

void FabricaTareas::Instala(QDesignerFormEditorInterface* core)
{
    QExtensionManager* extensiones = core->extensionManager();
    if (!extensiones) return;
    // The extension manager is the factory's parent and so deletes it. The same factory serves
    // both ids, and createExtension tells them apart.
    auto* fabrica = new FabricaTareas(extensiones);
    extensiones->registerExtensions(fabrica, Q_TYPEID(QDesignerTaskMenuExtension));
    extensiones->registerExtensions(fabrica, TareasInternas);
}

QObject* FabricaTareas::createExtension(QObject* objeto, const QString& iid, QObject* parent) const
{
    // Answered only for the evaluator; null for other widgets leaves Designer's own menu in place.
    if (iid == TareasInternas)
        return qobject_cast<TEvalVYR*>(objeto) ? new TareasInternasEvaluador(parent) : nullptr;
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension) || !objeto->isWidgetType()) return nullptr;
    const platform::RegistroDiseno& registro = platform::RegistroDiseno::Global();
    const QMetaObject* clase = objeto->metaObject();
    // A class with neither kind of editor gets no extension, rather than an empty menu.
    if (!registro.EditorDeComponente(clase) && registro.EditoresDePropiedad(clase).empty()) return nullptr;
    return new TareasMathVYR(static_cast<QWidget*>(objeto), parent);
}
