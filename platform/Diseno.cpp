/*
 * Keeps the registry of design-time classes and editors, and passes edited property text on to the
 * designer. Registrations are appended in call order; the editor lookups scan them all and match a
 * class through its ancestors. An edited value goes from SetValue to the designer, which does the
 * writing; TIntegerProperty first parses and checks it, and reports a bad one instead.
 */
#include "Diseno.h"

#include <QMetaObject>
#include <QObject>

#include "Dialogos.h"

namespace platform {

void AnfitrionDiseno::MuestraError(const QString& mensaje) { MessageDlg(mensaje, TMsgDlgType::mtError, mbOK); }

QString TPropertyEditor::GetValue() const
{
    return FComponentes.isEmpty() ? QString() : FComponentes.first()->property(FPropiedad.constData()).toString();
}

void TPropertyEditor::SetValue(const QString& valor) { FDesigner.EscribePropiedad(FComponentes, FPropiedad, valor); }

void TIntegerProperty::SetValue(const QString& valor)
{
    bool entero = false;
    // Blanks at the ends are dropped, so " 42 " gives 42; an empty text, "4.5" or a number too
    // large for long long fails.
    const long long v = valor.trimmed().toLongLong(&entero);
    if (!entero) {
        Designer().MuestraError(QStringLiteral("'%1' is not a valid integer value").arg(valor));
        return;
    }
    if (v < FMinimo || v > FMaximo) {
        Designer().MuestraError(QStringLiteral("Value must be between %1 and %2").arg(FMinimo).arg(FMaximo));
        return;
    }
    // The range check comes before the cast, which keeps the value only if FMinimo and FMaximo fit
    // in an int.
    Designer().EscribePropiedad(Componentes(), Propiedad(), static_cast<int>(v));
}

RegistroDiseno& RegistroDiseno::Global()
{
    static RegistroDiseno registro;
    return registro;
}

namespace {
bool HeredaDe(const QMetaObject* clase, const QMetaObject* base)
{
    // Names are compared too, so a class still matches when a second meta-object describes it.
    for (; clase; clase = clase->superClass())
        if (clase == base || qstrcmp(clase->className(), base->className()) == 0) return true;
    return false;
}
} // namespace

std::vector<std::pair<QString, const QMetaObject*>> RegistroDiseno::Componentes() const
{
    std::vector<std::pair<QString, const QMetaObject*>> clases;
    for (const LlamadaRegistro& l : FLlamadas)
        if (l.tipo == LlamadaRegistro::Componentes)
            for (const QMetaObject* c : l.clases) clases.emplace_back(l.pagina, c);
    return clases;
}

const LlamadaRegistro* RegistroDiseno::EditorDeComponente(const QMetaObject* clase) const
{
    // The result points into FLlamadas, so a later Anota or Vacia can leave it dangling.
    const LlamadaRegistro* hallado = nullptr;
    for (const LlamadaRegistro& l : FLlamadas)
        if (l.tipo == LlamadaRegistro::EditorComponente && HeredaDe(clase, l.clases.first())) hallado = &l;
    return hallado;  // the last registration wins
}

std::vector<const LlamadaRegistro*> RegistroDiseno::EditoresDePropiedad(const QMetaObject* clase) const
{
    std::vector<const LlamadaRegistro*> editores;
    for (const LlamadaRegistro& l : FLlamadas)
        if (l.tipo == LlamadaRegistro::EditorPropiedad && HeredaDe(clase, l.clases.first())) editores.push_back(&l);
    return editores;
}

void RegisterComponents(const QString& pagina, const QList<const QMetaObject*>& clases)
{
    LlamadaRegistro l;
    l.tipo = LlamadaRegistro::Componentes;
    l.pagina = pagina;
    l.clases = clases;
    RegistroDiseno::Global().Anota(std::move(l));
}

} // namespace platform
