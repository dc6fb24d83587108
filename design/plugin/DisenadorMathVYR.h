#pragma once
// What the package's editors need from Qt Designer: the selection of the form being
// designed, undoable property writes through its cursor, and the task-menu entries that
// run the component editor and the property editors.

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>
#include <QAction>
#include <utility>
#include "Diseno.h"

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;
class QUndoStack;

// Takes the steps above `indice` off Designer's undo history without undoing them: steps
// that changed nothing the history could give back (the keystrokes of a value that is
// judged only when committed, an edit that set nothing), or that recorded a refused
// text, which the step of the refusal replaces.
void QuitaPasosSobre(QUndoStack* historia, int indice);

// Records a refusal that has just emptied the expression `nombre` of `componentes` as
// one step of the form's history, from the values they held before (`anteriores`,
// with whether each was changed) to the empty expression. Nothing is written now and no
// box is shown; undoing the step writes the old values back, redoing it empties them.
// No step when none of them held an expression.
void AnotaRechazo(QDesignerFormWindowInterface* formulario, const QList<QObject*>& componentes,
                  const QByteArray& nombre, const QList<std::pair<QVariant, bool>>& anteriores);

// Whether a component refused the text `escrito`: a text that is not blank reads back
// empty (`leido`). Values of other types are never refused this way.
bool TextoRechazado(const QVariant& escrito, const QVariant& leido);

// The editors' designer: the form window that holds the component.
class AnfitrionDisenador : public platform::AnfitrionDiseno {
public:
    AnfitrionDisenador(QDesignerFormWindowInterface* formulario, QWidget* componente)
        : FFormulario(formulario), FComponente(componente)
    {
    }
    // The selected widgets of the component's class, the component first.
    QList<QObject*> Seleccion() const override;
    // One undo step that writes the property of every given component; none when
    // nothing was set. A refused text (one that reads back empty) is the step of the
    // refusal: from the values before to the empty expression.
    void EscribePropiedad(const QList<QObject*>& componentes, const QByteArray& nombre,
                          const QVariant& valor) override;

    // True while the package's own editors write a property: such a write is never a
    // value the developer is typing into Designer's property editor.
    static bool EscribeElPaquete() { return FEscribiendo > 0; }

private:
    QDesignerFormWindowInterface* FFormulario;
    QWidget* FComponente;
    static inline int FEscribiendo = 0;
};

// The task menu of a component: its component editor (also the double-click action)
// and one entry per property editor registered for its class.
class TareasMathVYR : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)
public:
    TareasMathVYR(QWidget* componente, QObject* parent);
    QAction* preferredEditAction() const override { return FPreferida; }
    QList<QAction*> taskActions() const override { return FAcciones; }

private:
    QWidget* FComponente;
    QList<QAction*> FAcciones;
    QAction* FPreferida = nullptr;
};

// Designer's own task menu of a widget (Change toolTip, Change styleSheet, Size
// Constraints, Promote to...): for the evaluator, none of those applies, so its menu is
// empty and its context menu shows the package's editor and Designer's cut, copy, paste
// and delete only.
class TareasInternasEvaluador : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)
public:
    using QObject::QObject;
    QList<QAction*> taskActions() const override { return {}; }
};

class FabricaTareas : public QExtensionFactory {
    Q_OBJECT
public:
    using QExtensionFactory::QExtensionFactory;
    // Registers the package's task menus, and the evaluator's in place of Designer's
    // own, with the form editor.
    static void Instala(QDesignerFormEditorInterface* core);

protected:
    QObject* createExtension(QObject* objeto, const QString& iid, QObject* parent) const override;
};
