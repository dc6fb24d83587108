#include "DisposicionesMathVYR.h"

#include <QLayout>
#include <QPointer>
#include <QUndoStack>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerLayoutDecorationExtension>
#include <QtDesigner/QExtensionManager>

#include "SustitutoEvalVYR.h"

namespace DisposicionesMathVYR {

namespace {

void Saca(QDesignerFormWindowInterface* form, TEvalVYR* evaluador)
{
    QWidget* padre = evaluador->parentWidget();
    // Out of the layout through Designer's own decoration, which keeps a grid's cells as
    // Designer expects them; then out of whatever layout still lists it.
    if (padre->layout()) {
        if (auto* decoracion =
                qt_extension<QDesignerLayoutDecorationExtension*>(form->core()->extensionManager(), padre))
            decoracion->removeWidget(evaluador);
        padre->layout()->removeWidget(evaluador);
    }
    QWidget* destino = padre;
    while (destino != form->mainContainer() && TEvalVYR::SoloDisposicion(destino) && destino->parentWidget())
        destino = destino->parentWidget();
    const QPoint lugar = evaluador->LugarLibreEn(destino);
    if (destino != padre) evaluador->setParent(destino);
    evaluador->setGeometry(QRect(lugar, evaluador->sizeHint()));
    evaluador->show();
    evaluador->raise();
}

} // namespace

void SacaEvaluadores(QDesignerFormWindowInterface* form)
{
    static bool sacando = false;  // taking one out changes the form again
    QWidget* principal = form ? form->mainContainer() : nullptr;
    if (sacando || !principal) return;
    sacando = true;
    for (TEvalVYR* evaluador : principal->findChildren<TEvalVYR*>()) {
        if (evaluador->EnDisposicion()) Saca(form, evaluador);
        evaluador->RecuerdaLugar();
    }
    sacando = false;
}

void Vigila(QDesignerFormEditorInterface* core)
{
    QDesignerFormWindowManagerInterface* formularios = core->formWindowManager();
    if (!formularios) return;
    const auto vigila = [](QDesignerFormWindowInterface* form) {
        const QPointer<QDesignerFormWindowInterface> vigilado(form);
        const auto revisa = [vigilado] { SacaEvaluadores(vigilado); };
        QObject::connect(form, &QDesignerFormWindowInterface::mainContainerChanged, form, revisa);
        QObject::connect(form, &QDesignerFormWindowInterface::widgetManaged, form, revisa);
        if (QUndoStack* historia = form->commandHistory())
            QObject::connect(historia, &QUndoStack::indexChanged, form, revisa);
    };
    for (int i = 0; i < formularios->formWindowCount(); ++i) vigila(formularios->formWindow(i));
    QObject::connect(formularios, &QDesignerFormWindowManagerInterface::formWindowAdded, formularios, vigila);
}

} // namespace DisposicionesMathVYR
