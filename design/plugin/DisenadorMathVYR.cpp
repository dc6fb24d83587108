#include "DisenadorMathVYR.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>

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
    if (!FFormulario) {
        for (QObject* c : componentes) c->setProperty(nombre.constData(), valor);
        return;
    }
    FFormulario->beginCommand(QStringLiteral("Change %1").arg(QString::fromLatin1(nombre)));
    for (QObject* c : componentes)
        if (c->isWidgetType()) FFormulario->cursor()->setWidgetProperty(static_cast<QWidget*>(c), QString::fromLatin1(nombre), valor);
    FFormulario->endCommand();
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

QObject* FabricaTareas::createExtension(QObject* objeto, const QString& iid, QObject* parent) const
{
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension) || !objeto->isWidgetType()) return nullptr;
    const platform::RegistroDiseno& registro = platform::RegistroDiseno::Global();
    const QMetaObject* clase = objeto->metaObject();
    if (!registro.EditorDeComponente(clase) && registro.EditoresDePropiedad(clase).empty()) return nullptr;
    return new TareasMathVYR(static_cast<QWidget*>(objeto), parent);
}

int DialogosDisenador::MessageDlg(const QString& mensaje, platform::TMsgDlgType tipo, platform::TMsgDlgButtons botones)
{
    auto* edicion = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QWidget* propiedades = FCore ? FCore->propertyEditor() : nullptr;
    if (edicion && propiedades && propiedades->isAncestorOf(edicion)) {
        FPendiente = Caja{mensaje, tipo, botones};
        connect(edicion, &QLineEdit::editingFinished, this, &DialogosDisenador::AlConfirmar, Qt::UniqueConnection);
        return platform::mrOk;
    }
    return ManejadorDialogos::MessageDlg(mensaje, tipo, botones);
}

void DialogosDisenador::AlConfirmar()
{
    // After every other handler of the commit, which may write the value once more.
    QTimer::singleShot(0, this, &DialogosDisenador::MuestraPendiente);
}

void DialogosDisenador::MuestraPendiente()
{
    if (!FPendiente) return;
    const Caja caja = *FPendiente;
    FPendiente.reset();
    ManejadorDialogos::MessageDlg(caja.mensaje, caja.tipo, caja.botones);
}
