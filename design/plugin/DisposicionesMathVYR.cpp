#include "DisposicionesMathVYR.h"

#include <QAction>
#include <QLayout>
#include <QPointer>
#include <vector>
#include <QUndoStack>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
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

// The evaluators of a form, kept out of one of Designer's layout commands. Designer lays
// out the selected widgets, or every child of a container, and records them in its
// command; an evaluator among them would be put into the layout and size it (a splitter
// of a graph and an evaluator is a strip as high as the icon), and undoing or breaking
// the layout would try to take it out again, with Designer's warnings, or abort (a
// grid's saved state does not know it). So while Designer's handler runs, the
// evaluators are not selected and stand aside, off the form's widgets, and the command
// is made as if they were not there; they come back to their places afterwards. (A
// break of layouts reads the selection only to find the layouts, and keeps it.)
class Apartados {
public:
    // Sets the evaluators aside, for a new layout (`disponer`) also out of the selection;
    // false when a new layout would hold nothing but evaluators. Designer is then told
    // that the selection changed, so that it judges what to lay out, and whether it can,
    // from the selection without them.
    bool Aparta(QDesignerFormWindowManagerInterface* formularios, QDesignerFormWindowInterface* form, bool disponer)
    {
        FApartados.clear();
        FFormulario = form;
        QWidget* principal = form ? form->mainContainer() : nullptr;
        if (!principal) return true;
        const int seleccionados = form->cursor()->selectedWidgetCount();
        int evaluadores = 0;
        for (int i = 0; i < seleccionados; ++i)
            if (qobject_cast<TEvalVYR*>(form->cursor()->selectedWidget(i))) ++evaluadores;
        if (disponer && seleccionados > 0 && evaluadores == seleccionados) return false;
        for (TEvalVYR* evaluador : principal->findChildren<TEvalVYR*>()) {
            if (evaluador->EnDisposicion()) continue;
            if (disponer) form->selectWidget(evaluador, false);
            FApartados.push_back({evaluador, evaluador->parentWidget(), evaluador->pos()});
            evaluador->setParent(form);
        }
        if (disponer && evaluadores > 0 && formularios->metaObject()->indexOfSlot("slotUpdateActions()") >= 0)
            QMetaObject::invokeMethod(formularios, "slotUpdateActions");
        return true;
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
// manager) with the evaluators set aside, and not at all when only evaluators are
// selected or when Designer cannot lay out the selection without them (a single
// widget). The handler reads what to lay out from the action that calls it: it is
// called by a hidden copy of the action, with the same data. A Designer without that
// slot is left as it is.
void ApartaAlrededor(QDesignerFormWindowManagerInterface* formularios, QAction* accion, const char* ranura)
{
    const QByteArray firma = QMetaObject::normalizedSignature(ranura);
    if (!accion || formularios->metaObject()->indexOfSlot(firma.constData()) < 0) return;
    static Apartados apartados;
    auto* relevo = new QAction(accion->text(), accion);
    relevo->setData(accion->data());
    QObject::connect(relevo, SIGNAL(triggered()), formularios, QByteArray("1" + firma).constData());
    QObject::disconnect(accion, &QAction::triggered, formularios, nullptr);
    const bool disponer = firma != "slotActionBreakLayoutActivated()";
    QObject::connect(accion, &QAction::triggered, formularios, [formularios, accion, relevo, disponer] {
        if (apartados.Aparta(formularios, formularios->activeFormWindow(), disponer) && accion->isEnabled())
            relevo->trigger();
        apartados.Devuelve();
    });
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
