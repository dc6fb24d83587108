#include "DisposicionesMathVYR.h"

#include <QAction>
#include <QLayout>
#include <QPointer>
#include <vector>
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

// The evaluators that stand free on a container with a layout, set aside while Designer
// breaks or changes that layout. Designer's commands for those gather every child of
// the container and, undone, would put an evaluator into the layout (a grid's undo
// even aborts Designer, whose saved grid state does not know it); set aside, the
// evaluators are not among them.
class Apartados {
public:
    void Aparta(QDesignerFormWindowInterface* form)
    {
        FApartados.clear();
        QWidget* principal = form ? form->mainContainer() : nullptr;
        if (!principal) return;
        for (TEvalVYR* evaluador : principal->findChildren<TEvalVYR*>()) {
            QWidget* padre = evaluador->parentWidget();
            if (!padre->layout() || evaluador->EnDisposicion()) continue;
            FApartados.push_back({evaluador, padre, evaluador->pos()});
            evaluador->setParent(form);
        }
        FFormulario = form;
    }
    void Devuelve()
    {
        for (const Apartado& a : FApartados) {
            if (!a.evaluador || !a.padre) continue;
            a.evaluador->setParent(a.padre);
            a.evaluador->move(a.lugar);
            a.evaluador->show();
            a.evaluador->raise();
        }
        FApartados.clear();
        SacaEvaluadores(FFormulario);
    }

private:
    struct Apartado {
        QPointer<TEvalVYR> evaluador;
        QPointer<QWidget> padre;
        QPoint lugar;
    };
    std::vector<Apartado> FApartados;
    QPointer<QDesignerFormWindowInterface> FFormulario;
};

// Runs Designer's own handler of `accion` (the slot `ranura` of the form window
// manager) with the evaluators set aside. A Designer without that slot is left as it is.
void ApartaAlrededor(QDesignerFormWindowManagerInterface* formularios, QAction* accion, const char* ranura)
{
    const QByteArray firma = QMetaObject::normalizedSignature(ranura);
    if (!accion || formularios->metaObject()->indexOfSlot(firma.constData()) < 0) return;
    static Apartados apartados;
    QObject::disconnect(accion, &QAction::triggered, formularios, nullptr);
    QObject::connect(accion, &QAction::triggered, formularios,
                     [formularios] { apartados.Aparta(formularios->activeFormWindow()); });
    QObject::connect(accion, SIGNAL(triggered()), formularios, QByteArray("1" + firma).constData());
    QObject::connect(accion, &QAction::triggered, formularios, [] { apartados.Devuelve(); });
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
        // An icon on a laid-out container stays above the widgets of the layout.
        if (evaluador->parentWidget()->layout()) evaluador->raise();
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

    using A = QDesignerFormWindowManagerInterface;
    ApartaAlrededor(formularios, formularios->action(A::BreakLayoutAction), "slotActionBreakLayoutActivated()");
    for (const A::Action disposicion : {A::HorizontalLayoutAction, A::VerticalLayoutAction, A::GridLayoutAction,
                                        A::FormLayoutAction, A::SplitHorizontalAction, A::SplitVerticalAction})
        ApartaAlrededor(formularios, formularios->action(disposicion), "createLayout()");
}

} // namespace DisposicionesMathVYR
