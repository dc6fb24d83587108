#pragma once
// What the package's editors need from Qt Designer: the selection of the form being
// designed, undoable property writes through its cursor, the task-menu entries that
// run the component editor and the property editors, and message boxes that wait for
// a value to be committed while the developer types it in the property editor.

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>
#include <QAction>
#include <QPointer>
#include <optional>

#include "Dialogos.h"
#include "Diseno.h"

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;

// The editors' designer: the form window that holds the component.
class AnfitrionDisenador : public platform::AnfitrionDiseno {
public:
    AnfitrionDisenador(QDesignerFormWindowInterface* formulario, QWidget* componente)
        : FFormulario(formulario), FComponente(componente)
    {
    }
    // The selected widgets of the component's class, the component first.
    QList<QObject*> Seleccion() const override;
    // One undo step that writes the property of every given component.
    void EscribePropiedad(const QList<QObject*>& componentes, const QByteArray& nombre,
                          const QVariant& valor) override;

private:
    QDesignerFormWindowInterface* FFormulario;
    QWidget* FComponente;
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

class FabricaTareas : public QExtensionFactory {
    Q_OBJECT
public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject* createExtension(QObject* objeto, const QString& iid, QObject* parent) const override;
};

// Message boxes inside Designer. Designer's property editor writes a text property on
// every keystroke; a box asked for while the developer types there waits until the
// value is committed (Enter or leaving the field), and only the last one is shown.
class DialogosDisenador : public QObject, public platform::ManejadorDialogos {
    Q_OBJECT
public:
    explicit DialogosDisenador(QDesignerFormEditorInterface* core) : FCore(core) {}
    int MessageDlg(const QString& mensaje, platform::TMsgDlgType tipo, platform::TMsgDlgButtons botones) override;

private:
    struct Caja {
        QString mensaje;
        platform::TMsgDlgType tipo;
        platform::TMsgDlgButtons botones;
    };
    void AlConfirmar();
    void MuestraPendiente();

    QDesignerFormEditorInterface* FCore;
    std::optional<Caja> FPendiente;
};
