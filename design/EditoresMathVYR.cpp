/*
 * Registers the graph and evaluator components for design time, with the editors of their
 * properties. Each property editor's Edit asks for a text in a dialog and passes it to SetValue
 * only when confirmed, so cancelling leaves the property alone.
 */
#include "EditoresMathVYR.h"

#include "Dialogos.h"
#include "EvalVYR.h"
#include "Graficas.h"
#include "Texto8Bits.h"

namespace {

const QString IndicacionExpresion = QStringLiteral("Expresion (with operators ()+-*/^ and constant PI):");

// Runs an expression dialog opening with `inicial` and hands a confirmed text to the
// editor's SetValue.
void DialogoExpresion(platform::TPropertyEditor& editor, const QString& titulo, const QString& inicial)
{
    // A copy, because the dialog writes its answer into the variable it opens with.
    QString texto = inicial;
    if (platform::Dialogos().InputQuery(titulo, IndicacionExpresion, texto)) editor.SetValue(texto);
}

} // namespace

namespace Graficas {

void TGraphVYREditor::Edit() { About(); }

// The limits come from TGraphVYR's constants, while the 1..500 in Edit's prompt is plain text that
// does not follow them.
TEditaEscalaProperty::TEditaEscalaProperty(platform::AnfitrionDiseno& d, QList<QObject*> c, QByteArray p)
    : TIntegerProperty(d, std::move(c), std::move(p), TGraphVYR::EscalaMinima, TGraphVYR::EscalaMaxima)
{
}

void TEditaEscalaProperty::Edit()
{
    QString texto;  // never filled with the current scale
    if (platform::Dialogos().InputQuery(QStringLiteral("New Scale"), QStringLiteral("Enter Scale (1..500)"), texto))
        SetValue(texto);
}

void TEditaFunctionCustom::Edit()
{
    DialogoExpresion(*this, QStringLiteral("Enter custom expresion"), platform::DeCadLeer(LeeCustomActual()));
}

void Register()
{
    platform::RegisterComponents(QStringLiteral("MathVYR"), {&TGraphVYR::staticMetaObject});
    platform::RegisterComponentEditor<TGraphVYR, TGraphVYREditor>();
    // The quoted type and property names are not checked by the compiler, so a rename must be
    // repeated here.
    platform::RegisterPropertyEditor<TGraphVYR::TEscala, TGraphVYR, TEditaEscalaProperty>("TEscala", "Scale");
    platform::RegisterPropertyEditor<TCadLeer, TGraphVYR, TEditaFunctionCustom>("TCadLeer", "Custom");
}

} // namespace Graficas

namespace EvalVYR {

void TEditaExpresion::Edit()
{
    DialogoExpresion(*this, QStringLiteral("Enter expresion"), platform::DeCadLeer(LeeCustomActual()));
}

// Separate from Graficas::Register: each one registers only its own component.
void Register()
{
    platform::RegisterComponents(QStringLiteral("MathVYR"), {&TEvalVYR::staticMetaObject});
    platform::RegisterPropertyEditor<TCadLeer, TEvalVYR, TEditaExpresion>("TCadLeer", "_Expresion");
}

} // namespace EvalVYR
