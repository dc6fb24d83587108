#pragma once
// The design interface: how a package registers its components with a form designer,
// and the editors a designer runs for them. Register procedures call the Register*
// functions below, which record every call in order in one registry; a designer host
// (the Qt Designer plugin, or a test) reads the registry and creates the editors.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class QObject;
struct QMetaObject;

namespace platform {

// What an editor needs from the designer that runs it.
class AnfitrionDiseno {
public:
    virtual ~AnfitrionDiseno() = default;
    // The components selected on the form being designed.
    virtual QList<QObject*> Seleccion() const = 0;
    // Writes a property of each of `componentes` through its own writer (in a real
    // designer as one step that can be undone).
    virtual void EscribePropiedad(const QList<QObject*>& componentes, const QByteArray& nombre,
                                  const QVariant& valor) = 0;
    // Reports an error the way the designer reports them (an error box by default).
    virtual void MuestraError(const QString& mensaje);
};

// A component editor: what the designer runs when the developer double-clicks a
// component (Edit), and the verbs it adds to the component's context menu.
class TComponentEditor {
public:
    TComponentEditor(QObject* componente, AnfitrionDiseno& designer) : FComponente(componente), FDesigner(designer) {}
    virtual ~TComponentEditor() = default;

    virtual void Edit() {}
    virtual int GetVerbCount() const { return 0; }
    virtual QString GetVerb(int) const { return {}; }
    virtual void ExecuteVerb(int) {}
    virtual void Copy() {}

    QObject* Component() const { return FComponente; }
    AnfitrionDiseno& Designer() const { return FDesigner; }

private:
    QObject* FComponente;
    AnfitrionDiseno& FDesigner;
};

// A property editor for one property of the selected components. The base shows the
// value as text and takes it back as text.
class TPropertyEditor {
public:
    TPropertyEditor(AnfitrionDiseno& designer, QList<QObject*> componentes, QByteArray propiedad)
        : FDesigner(designer), FComponentes(std::move(componentes)), FPropiedad(std::move(propiedad))
    {
    }
    virtual ~TPropertyEditor() = default;

    // Runs the editor's dialog, if it has one.
    virtual void Edit() {}
    // The value of the first component, as text.
    virtual QString GetValue() const;
    // Takes a value as text and writes it to every component.
    virtual void SetValue(const QString& valor);

    const QList<QObject*>& Componentes() const { return FComponentes; }
    const QByteArray& Propiedad() const { return FPropiedad; }
    AnfitrionDiseno& Designer() const { return FDesigner; }

private:
    AnfitrionDiseno& FDesigner;
    QList<QObject*> FComponentes;
    QByteArray FPropiedad;
};

// Integer properties: the text must be an integer inside the property type's range.
class TIntegerProperty : public TPropertyEditor {
public:
    TIntegerProperty(AnfitrionDiseno& designer, QList<QObject*> componentes, QByteArray propiedad, long long minimo,
                     long long maximo)
        : TPropertyEditor(designer, std::move(componentes), std::move(propiedad)), FMinimo(minimo), FMaximo(maximo)
    {
    }
    void SetValue(const QString& valor) override;
    // Whether `valor` lies in the property type's range.
    bool Admite(long long valor) const { return valor >= FMinimo && valor <= FMaximo; }

private:
    long long FMinimo, FMaximo;
};

// String properties: the value goes to the component whole, and the component's text
// type keeps at most 200 characters of it (refusing a text whose cut changes it).
class TStringProperty : public TPropertyEditor {
public:
    using TPropertyEditor::TPropertyEditor;
};

using FabricaEditorComponente = std::function<std::unique_ptr<TComponentEditor>(QObject*, AnfitrionDiseno&)>;
using FabricaEditorPropiedad =
    std::function<std::unique_ptr<TPropertyEditor>(AnfitrionDiseno&, QList<QObject*>, QByteArray)>;

// One registration call, as recorded.
struct LlamadaRegistro {
    enum Tipo { Componentes, EditorComponente, EditorPropiedad };
    Tipo tipo = Componentes;
    QString pagina;                         // Componentes
    QList<const QMetaObject*> clases;       // Componentes: the classes; otherwise the one class
    QString editor;                         // the editor's class name
    QString tipoPropiedad;                  // EditorPropiedad: the property's type name
    std::type_index tipoCpp = typeid(void); // EditorPropiedad: the property's C++ type
    QByteArray propiedad;                   // EditorPropiedad: the property's name
    FabricaEditorComponente fabricaComponente;
    FabricaEditorPropiedad fabricaPropiedad;
};

class RegistroDiseno {
public:
    static RegistroDiseno& Global();

    const std::vector<LlamadaRegistro>& Llamadas() const { return FLlamadas; }
    void Anota(LlamadaRegistro llamada) { FLlamadas.push_back(std::move(llamada)); }
    void Vacia() { FLlamadas.clear(); }

    // The registered component classes with their palette page, in order.
    std::vector<std::pair<QString, const QMetaObject*>> Componentes() const;
    // The component editor of `clase` (or of its nearest registered ancestor).
    const LlamadaRegistro* EditorDeComponente(const QMetaObject* clase) const;
    // The property editors that apply to `clase` (registered for it or an ancestor).
    std::vector<const LlamadaRegistro*> EditoresDePropiedad(const QMetaObject* clase) const;

private:
    std::vector<LlamadaRegistro> FLlamadas;
};

void RegisterComponents(const QString& pagina, const QList<const QMetaObject*>& clases);

template <class Componente, class Editor>
void RegisterComponentEditor()
{
    LlamadaRegistro l;
    l.tipo = LlamadaRegistro::EditorComponente;
    l.clases = {&Componente::staticMetaObject};
    l.editor = QString::fromLatin1(Editor::Nombre);
    l.fabricaComponente = [](QObject* c, AnfitrionDiseno& d) { return std::make_unique<Editor>(c, d); };
    RegistroDiseno::Global().Anota(std::move(l));
}

// The editor for properties of C++ type Tipo (named `nombreTipo`) called `propiedad`
// of class Componente and its descendants.
template <class Tipo, class Componente, class Editor>
void RegisterPropertyEditor(const char* nombreTipo, const char* propiedad)
{
    LlamadaRegistro l;
    l.tipo = LlamadaRegistro::EditorPropiedad;
    l.clases = {&Componente::staticMetaObject};
    l.editor = QString::fromLatin1(Editor::Nombre);
    l.tipoPropiedad = QString::fromLatin1(nombreTipo);
    l.tipoCpp = typeid(Tipo);
    l.propiedad = propiedad;
    l.fabricaPropiedad = [](AnfitrionDiseno& d, QList<QObject*> c, QByteArray p) {
        return std::make_unique<Editor>(d, std::move(c), std::move(p));
    };
    RegistroDiseno::Global().Anota(std::move(l));
}

} // namespace platform
