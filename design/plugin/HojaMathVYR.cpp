#include "HojaMathVYR.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QTimer>
#include <QUndoStack>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerWidgetDataBaseInterface>
#include <QtDesigner/QExtensionManager>
#include <memory>
#include <utility>

#include "Dialogos.h"
#include "DisenadorMathVYR.h"
#include "Diseno.h"
#include "EstadoComponente.h"

namespace {

// The value as the text a property editor of the package takes.
QString ComoTexto(const QVariant& valor)
{
    if (valor.userType() == QMetaType::QByteArray) return QString::fromLatin1(valor.toByteArray());
    return valor.toString();
}

// While it lives, message boxes are answered without being shown.
class SinCajas : public platform::ManejadorDialogos {
public:
    SinCajas() : FAnterior(&platform::Dialogos()) { platform::PonManejadorDialogos(this); }
    ~SinCajas() override { platform::PonManejadorDialogos(FAnterior); }
    SinCajas(const SinCajas&) = delete;
    SinCajas& operator=(const SinCajas&) = delete;
    int MessageDlg(const QString&, platform::TMsgDlgType, platform::TMsgDlgButtons) override { return platform::mrOk; }

private:
    platform::ManejadorDialogos* FAnterior;
};

bool EsRegistrado(const QMetaObject* clase)
{
    for (const auto& [pagina, registrada] : platform::RegistroDiseno::Global().Componentes())
        if (qstrcmp(registrada->className(), clase->className()) == 0) return true;
    return false;
}

} // namespace

HojaMathVYR::HojaMathVYR(QDesignerPropertySheetExtension* interna, QWidget* componente,
                         QDesignerFormEditorInterface* core, QObject* parent)
    : QObject(parent), FInterna(interna), FComponente(componente), FCore(core)
{
    // The evaluator's stand-in is a widget only so that Designer can hold it: it offers
    // the properties its own class declares (the evaluator's) and its name and place.
    if (qstrcmp(componente->metaObject()->className(), "TEvalVYR") == 0) {
        const QMetaObject* propio = componente->metaObject();
        for (int i = propio->propertyOffset(); i < propio->propertyCount(); ++i)
            FOfrecidas.insert(QString::fromLatin1(propio->property(i).name()));
        FOfrecidas << QStringLiteral("objectName") << QStringLiteral("geometry");
    }
}

bool HojaMathVYR::Ofrecida(int index) const { return FOfrecidas.isEmpty() || FOfrecidas.contains(propertyName(index)); }

QVariant HojaMathVYR::property(int index) const
{
    if (FAnterior && FAnterior->indice == index) return FAnterior->valor;
    const auto tecleada = FTecleadas.constFind(index);
    return tecleada != FTecleadas.constEnd() ? *tecleada : FInterna->property(index);
}

void HojaMathVYR::MuestraAnterior(int index, const QVariant& valor, bool cambiada)
{
    FAnterior = Anterior{index, valor, cambiada};
}

bool HojaMathVYR::isChanged(int index) const
{
    if (FAnterior && FAnterior->indice == index) return FAnterior->cambiada;
    if (!Ofrecida(index) || !FInterna->isChanged(index)) return false;
    // An expression emptied by a refusal is back at its initial value.
    const QVariant valor = FInterna->property(index);
    return !(valor.userType() == QMetaType::QByteArray && valor.toByteArray().isEmpty());
}

QWidget* HojaMathVYR::CampoEnEdicion() const
{
    QWidget* foco = QApplication::focusWidget();
    QWidget* propiedades = FCore ? FCore->propertyEditor() : nullptr;
    if (!foco || !propiedades || !propiedades->isAncestorOf(foco)) return nullptr;
    if (!qobject_cast<QLineEdit*>(foco) && !qobject_cast<QAbstractSpinBox*>(foco)) return nullptr;
    // A field of a property's row lies in the list of properties; the filter above it
    // (or any other field of the property editor) edits no property.
    for (QWidget* w = foco->parentWidget(); w && w != propiedades; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView*>(w)) return foco;
    return nullptr;
}

namespace {

// The package's property editor registered for the property of `componente`, if any.
std::unique_ptr<platform::TPropertyEditor> EditorDe(QWidget* componente, const QString& nombre,
                                                    AnfitrionDisenador& anfitrion)
{
    const QByteArray propiedad = nombre.toLatin1();
    const platform::RegistroDiseno& registro = platform::RegistroDiseno::Global();
    for (const platform::LlamadaRegistro* l : registro.EditoresDePropiedad(componente->metaObject()))
        if (l->propiedad == propiedad) return l->fabricaPropiedad(anfitrion, {componente}, propiedad);
    return nullptr;
}

} // namespace

void HojaMathVYR::setProperty(int index, const QVariant& value)
{
    if (!Ofrecida(index) || FRestaurando) return;
    // The step of a refusal empties what the refusal has emptied already.
    if (FAnterior && FAnterior->indice == index) {
        FAnterior.reset();
        return Escribe(index, value);
    }
    if (!AnfitrionDisenador::EscribeElPaquete() && FComponente) {
        AnfitrionDisenador anfitrion(QDesignerFormWindowInterface::findFormWindow(FComponente), FComponente);
        const std::unique_ptr<platform::TPropertyEditor> editor = EditorDe(FComponente, propertyName(index), anfitrion);
        if (editor) {
            if (QWidget* campo = CampoEnEdicion()) {
                // Typed: kept until the developer commits it. Designer records each
                // keystroke as a step of its history; those steps change nothing and
                // are taken off when the value is committed.
                if (FInicioTecleo < 0) {
                    const auto* form = QDesignerFormWindowInterface::findFormWindow(FComponente);
                    FInicioTecleo = form && form->commandHistory() ? form->commandHistory()->index() : -1;
                }
                if (!FCambiadaAntes.contains(index)) FCambiadaAntes.insert(index, FInterna->isChanged(index));
                FTecleadas.insert(index, value);
                if (auto* linea = qobject_cast<QLineEdit*>(campo))
                    connect(linea, &QLineEdit::editingFinished, this, &HojaMathVYR::AlConfirmar, Qt::UniqueConnection);
                else if (auto* numero = qobject_cast<QAbstractSpinBox*>(campo))
                    connect(numero, &QAbstractSpinBox::editingFinished, this, &HojaMathVYR::AlConfirmar,
                            Qt::UniqueConnection);
                return;
            }
            // A form being loaded restores its values as they are, as a program does.
            const auto* estado = dynamic_cast<const platform::EstadoComponente*>(FComponente.data());
            const bool cargando = estado && estado->Cargando();
            auto* entero = dynamic_cast<platform::TIntegerProperty*>(editor.get());
            bool esEntero = false;
            const long long v = value.toLongLong(&esEntero);
            if (!cargando && entero && esEntero && !entero->Admite(v)) {
                // Out of range: the editor's range error, and the value stays.
                entero->SetValue(ComoTexto(value));
                QTimer::singleShot(0, this, [this, index] { Refresca(index); });
                return;
            }
        }
        if (editor && EsExpresion(index)) return EscribeDesdeDesigner(index, value);
    }
    Escribe(index, value);
}

void HojaMathVYR::EscribeDesdeDesigner(int index, const QVariant& value)
{
    // Designer's text dialog (the "..." button) writes its text twice in a row: the
    // same refused text again is not judged again.
    if (FRechazada && FRechazada->first == index && FRechazada->second == value) return;
    const QPointer<QDesignerFormWindowInterface> form = QDesignerFormWindowInterface::findFormWindow(FComponente);
    const QPointer<QUndoStack> historia = form ? form->commandHistory() : nullptr;
    const int antes = historia ? historia->index() : -1;
    // Designer's step has read the value before already; it is still stored.
    const std::pair<QVariant, bool> anterior{FInterna->property(index), isChanged(index)};
    Escribe(index, value);
    if (!TextoRechazado(value, FInterna->property(index))) return;
    FRechazada = std::make_pair(index, value);
    // Once Designer has recorded its step for the refused text, which would write the
    // text again on redo, with its box, the step of the refusal takes its place.
    QTimer::singleShot(0, this, [this, form, historia, antes, index, anterior] {
        FRechazada.reset();
        if (form && historia && antes >= 0 && FComponente) {
            if (historia->index() == antes + 1) {
                QuitaPasosSobre(historia, antes);
            } else if (historia->index() == antes && antes > 0) {
                // Designer merged the refused text into its step for the same property
                // just before: that step is given back its own value (a write Designer
                // merges the same way, which the component does not see).
                FRestaurando = true;
                form->cursor()->setWidgetProperty(FComponente, propertyName(index), anterior.first);
                FRestaurando = false;
                QuitaPasosSobre(historia, antes);  // when nothing was merged, that write is a step
            }
            if (historia->index() == antes)
                AnotaRechazo(form, {FComponente.data()}, propertyName(index).toLatin1(), {anterior});
        }
        // The property editor reloads the component, closing the field that still
        // shows the refused text: it shows what is stored.
        QDesignerPropertyEditorInterface* propiedades = FCore ? FCore->propertyEditor() : nullptr;
        if (propiedades && FComponente && propiedades->object() == FComponente) {
            propiedades->setObject(nullptr);
            propiedades->setObject(FComponente);
        }
    });
}

bool HojaMathVYR::EsExpresion(int index) const
{
    if (!FComponente) return false;
    AnfitrionDisenador anfitrion(nullptr, FComponente);
    return dynamic_cast<platform::TStringProperty*>(EditorDe(FComponente, propertyName(index), anfitrion).get());
}

void HojaMathVYR::Escribe(int index, const QVariant& value)
{
    if (value.toString().isEmpty() && EsExpresion(index)) {
        const SinCajas sinCajas;
        FInterna->setProperty(index, value);
        // Designer shows the value it wrote as changed: the empty expression is not.
        QTimer::singleShot(0, this, [this, index] { Refresca(index); });
        return;
    }
    FInterna->setProperty(index, value);
    // A refused text leaves the property empty, a long one cut: the property editor
    // shows what is stored, not what was written.
    if (FInterna->property(index) != value && EsExpresion(index))
        QTimer::singleShot(0, this, [this, index] { Refresca(index); });
}

QVariant HojaMathVYR::ValorInicial(int index) const
{
    QDesignerWidgetDataBaseInterface* base = FCore ? FCore->widgetDataBase() : nullptr;
    const int elemento = base && FComponente ? base->indexOfObject(FComponente) : -1;
    if (elemento < 0) return {};
    return base->item(elemento)->defaultPropertyValues().value(index);
}

bool HojaMathVYR::reset(int index)
{
    if (!Ofrecida(index)) return false;
    FAnterior.reset();  // the reset step has read the value before: it is shown no longer
    if (FTecleadas.contains(index)) DescartaTecleo(index);
    if (EsExpresion(index)) {
        Escribe(index, QByteArray());  // the empty expression of a new component
        return true;
    }
    if (FInterna->reset(index)) return true;
    // Designer would write the initial value through setProperty, where a property of
    // a package editor waits for the commit while its field has the focus: written here
    // at once instead, as the reset step Designer records.
    const QVariant inicial = ValorInicial(index);
    if (!inicial.isValid()) return false;
    Escribe(index, inicial);
    return true;
}

void HojaMathVYR::DescartaTecleo(int index)
{
    // The typed value gives way to the reset. Designer's reset step has read the typed
    // value as the one before, above the keystrokes' steps: once it is recorded, both
    // go and a reset step from the value the component held is made in their place.
    const std::pair<QVariant, bool> anterior{FInterna->property(index), FCambiadaAntes.value(index)};
    FTecleadas.remove(index);
    FCambiadaAntes.remove(index);
    if (!FTecleadas.isEmpty()) return;
    const int inicio = std::exchange(FInicioTecleo, -1);
    auto* form = QDesignerFormWindowInterface::findFormWindow(FComponente);
    const QPointer<QUndoStack> historia = form ? form->commandHistory() : nullptr;
    if (!historia || inicio < 0) return;
    QTimer::singleShot(0, this, [this, historia, inicio, index, anterior] {
        auto* formulario = FComponente ? QDesignerFormWindowInterface::findFormWindow(FComponente) : nullptr;
        if (!historia || !formulario) return;
        QuitaPasosSobre(historia, inicio);
        MuestraAnterior(index, anterior.first, anterior.second);
        formulario->cursor()->resetWidgetProperty(FComponente, propertyName(index));
        FAnterior.reset();
    });
}

void HojaMathVYR::AlConfirmar()
{
    // After every handler of the commit, which may write the value once more.
    QTimer::singleShot(0, this, &HojaMathVYR::ConfirmaTecleadas);
}

void HojaMathVYR::ConfirmaTecleadas()
{
    const QHash<int, QVariant> tecleadas = std::exchange(FTecleadas, {});
    const QHash<int, bool> cambiadas = std::exchange(FCambiadaAntes, {});
    const int inicio = std::exchange(FInicioTecleo, -1);
    if (!FComponente) return;
    auto* form = QDesignerFormWindowInterface::findFormWindow(FComponente);
    QUndoStack* historia = form ? form->commandHistory() : nullptr;
    if (historia && inicio >= 0) {
        QuitaPasosSobre(historia, inicio);
        // Designer merges the keystrokes into its step for the same property just
        // before, if that step is at the top: the step is given back its own value (a
        // write Designer merges the same way, which the component does not see).
        for (auto it = tecleadas.begin(); it != tecleadas.end(); ++it) {
            FRestaurando = true;
            form->cursor()->setWidgetProperty(FComponente, propertyName(it.key()), FInterna->property(it.key()));
            FRestaurando = false;
        }
        QuitaPasosSobre(historia, inicio);  // when nothing was merged, that write is a step
    }
    for (auto it = tecleadas.begin(); it != tecleadas.end(); ++it) {
        FInterna->setChanged(it.key(), cambiadas.value(it.key()));
        AnfitrionDisenador anfitrion(QDesignerFormWindowInterface::findFormWindow(FComponente), FComponente);
        const std::unique_ptr<platform::TPropertyEditor> editor = EditorDe(FComponente, propertyName(it.key()), anfitrion);
        if (!editor) continue;
        // The committed value is judged once, as a value typed into the property list:
        // by the property editor's SetValue, which writes it as one undo step.
        editor->SetValue(ComoTexto(it.value()));
        Refresca(it.key());
    }
}

void HojaMathVYR::Refresca(int index)
{
    QDesignerPropertyEditorInterface* propiedades = FCore ? FCore->propertyEditor() : nullptr;
    if (!propiedades || !FComponente || propiedades->object() != FComponente) return;
    propiedades->setPropertyValue(propertyName(index), FInterna->property(index), isChanged(index));
}

FabricaHojas::FabricaHojas(QDesignerFormEditorInterface* core, QAbstractExtensionFactory* deDesigner,
                           QExtensionManager* parent)
    : QExtensionFactory(parent), FCore(core), FDeDesigner(deDesigner)
{
}

void FabricaHojas::Instala(QDesignerFormEditorInterface* core)
{
    QExtensionManager* extensiones = core->extensionManager();
    if (!extensiones) return;
    // Designer's sheets are children of the factory that made them.
    QObject sonda;
    QObject* hoja = extensiones->extension(&sonda, Q_TYPEID(QDesignerPropertySheetExtension));
    auto* deDesigner = hoja ? dynamic_cast<QAbstractExtensionFactory*>(hoja->parent()) : nullptr;
    if (!deDesigner) return;  // a Designer that works otherwise keeps its own sheets
    extensiones->registerExtensions(new FabricaHojas(core, deDesigner, extensiones),
                                    Q_TYPEID(QDesignerPropertySheetExtension));
}

QObject* FabricaHojas::createExtension(QObject* objeto, const QString& iid, QObject* parent) const
{
    if (iid != Q_TYPEID(QDesignerPropertySheetExtension) || !objeto->isWidgetType() ||
        !EsRegistrado(objeto->metaObject()))
        return nullptr;
    auto* interna = qobject_cast<QDesignerPropertySheetExtension*>(FDeDesigner->extension(objeto, iid));
    if (!interna) return nullptr;
    return new HojaMathVYR(interna, static_cast<QWidget*>(objeto), FCore, parent);
}
