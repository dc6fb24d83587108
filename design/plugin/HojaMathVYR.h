#pragma once
// The property sheet of a MathVYR component inside Qt Designer: Designer's own sheet
// for the widget, with the package's rules on top.
//
// - A value typed into Designer's property editor for a property that has a property
//   editor of the package (Custom, _Expresion, Scale) is written on every keystroke.
//   The component sees none of those intermediate texts: the sheet keeps the typed
//   value and, when the developer commits it (Enter, or leaving the field), hands it
//   once to the property editor's SetValue, as the designer's property list does with
//   a value typed as text. The component then judges it: an accepted expression is
//   stored, a refused one shows its box and empties the property; a scale outside
//   1..500 shows the editor's range error and keeps the value. A refused expression
//   empties the property, and that is one step of the history: undoing it gives the
//   expression back, redoing it empties the property again, without a box either way.
// - An emptied expression is not a changed property: the saved form does not carry it.
// - Reset (the property editor's arrow) writes the property's initial value at once,
//   as one reset step, and leaves the property not changed, also while the field of
//   the property has the focus.
// - The evaluator's stand-in offers only the evaluator's published properties, plus its
//   name and position, which Designer needs to place it; nothing else can be set, so
//   that a saved form always compiles.

#include <QHash>
#include <QVariant>
#include <optional>
#include <utility>
#include <QPointer>
#include <QSet>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionFactory>

class QDesignerFormEditorInterface;

class HojaMathVYR : public QObject, public QDesignerPropertySheetExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerPropertySheetExtension)
public:
    // `interna` is Designer's own sheet of `componente`, which stays its owner's.
    HojaMathVYR(QDesignerPropertySheetExtension* interna, QWidget* componente, QDesignerFormEditorInterface* core,
                QObject* parent);

    int count() const override { return FInterna->count(); }
    int indexOf(const QString& name) const override { return FInterna->indexOf(name); }
    QString propertyName(int index) const override { return FInterna->propertyName(index); }
    QString propertyGroup(int index) const override { return FInterna->propertyGroup(index); }
    void setPropertyGroup(int index, const QString& group) override { FInterna->setPropertyGroup(index, group); }
    bool hasReset(int index) const override { return Ofrecida(index) && FInterna->hasReset(index); }
    bool reset(int index) override;
    bool isVisible(int index) const override { return Ofrecida(index) && FInterna->isVisible(index); }
    void setVisible(int index, bool b) override { FInterna->setVisible(index, b); }
    bool isAttribute(int index) const override { return FInterna->isAttribute(index); }
    void setAttribute(int index, bool b) override { FInterna->setAttribute(index, b); }
    QVariant property(int index) const override;
    // While a step that records a refusal is made: the sheet shows `valor` (changed as
    // `cambiada` says) for the property `index`, the value the refusal took away, so that
    // the step records it as the value before; undoing the step writes it back.
    void MuestraAnterior(int index, const QVariant& valor, bool cambiada);
    void OlvidaAnterior() { FAnterior.reset(); }
    void setProperty(int index, const QVariant& value) override;
    bool isChanged(int index) const override;
    void setChanged(int index, bool changed) override { FInterna->setChanged(index, changed); }
    bool isEnabled(int index) const override { return Ofrecida(index) && FInterna->isEnabled(index); }

private:
    void AlConfirmar();
    void ConfirmaTecleadas();
    // Whether the property is one the developer may see and set on this component.
    bool Ofrecida(int index) const;
    // The field of Designer's property editor the developer is typing in, if any.
    QWidget* CampoEnEdicion() const;
    // Shows the component's value in Designer's property editor again.
    void Refresca(int index);
    // Writes the value through Designer's own sheet, as Designer would; an empty
    // expression (cleared, reset, restored by undo) is the empty property of a new
    // component and shows no box.
    void Escribe(int index, const QVariant& value);
    // Drops the value being typed for the property, which a reset replaces.
    void DescartaTecleo(int index);
    // The value a new component of its class has (Designer's own record of it).
    QVariant ValorInicial(int index) const;
    // Whether the property is an expression of the package (edited as a string).
    bool EsExpresion(int index) const;
    // An expression written by Designer itself (its text dialog, undo, redo): judged
    // once; a refused one leaves the step of the refusal in the history.
    void EscribeDesdeDesigner(int index, const QVariant& value);

    QDesignerPropertySheetExtension* FInterna;
    QPointer<QWidget> FComponente;
    QDesignerFormEditorInterface* FCore;
    QSet<QString> FOfrecidas;              // empty: every property of the widget
    QHash<int, QVariant> FTecleadas;       // typed, not yet committed
    QHash<int, bool> FCambiadaAntes;       // whether each was changed before the typing
    int FInicioTecleo = -1;                // the history's index before the keystrokes' steps
    std::optional<std::pair<int, QVariant>> FRechazada;  // the text just refused
    bool FRestaurando = false;             // giving a merged step its value back
    struct Anterior {
        int indice;
        QVariant valor;
        bool cambiada;
    };
    std::optional<Anterior> FAnterior;     // shown while a refusal's step is made
};

// Gives each MathVYR component its HojaMathVYR over the sheet that Designer's own
// factory makes for it.
class FabricaHojas : public QExtensionFactory {
    Q_OBJECT
public:
    FabricaHojas(QDesignerFormEditorInterface* core, QAbstractExtensionFactory* deDesigner, QExtensionManager* parent);

    // Registers a FabricaHojas with the form editor; Designer's own sheet factory is
    // found through the sheet it makes for a probe object.
    static void Instala(QDesignerFormEditorInterface* core);

protected:
    QObject* createExtension(QObject* objeto, const QString& iid, QObject* parent) const override;

private:
    QDesignerFormEditorInterface* FCore;
    QAbstractExtensionFactory* FDeDesigner;
};
