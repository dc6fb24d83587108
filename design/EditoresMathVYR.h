#pragma once
// The design-time editors of the package: the graph's component editor and the three
// property editors, each with the dialog of its own.

#include "Diseno.h"

namespace Graficas {

// Double-clicking a graph shows the graph's information box.
class TGraphVYREditor : public platform::TComponentEditor {
public:
    static constexpr const char* Nombre = "TGraphVYREditor";
    using TComponentEditor::TComponentEditor;
    void Edit() override;
};

// Scale: a dialog that always opens empty; the text must be an integer in 1..500.
class TEditaEscalaProperty : public platform::TIntegerProperty {
public:
    static constexpr const char* Nombre = "TEditaEscalaProperty";
    TEditaEscalaProperty(platform::AnfitrionDiseno& d, QList<QObject*> c, QByteArray p);
    void Edit() override;
};

// Custom: a dialog that opens with the last text accepted by any graph.
class TEditaFunctionCustom : public platform::TStringProperty {
public:
    static constexpr const char* Nombre = "TEditaFunctionCustom";
    using TStringProperty::TStringProperty;
    void Edit() override;
};

void Register();

} // namespace Graficas

namespace EvalVYR {

// _Expresion: a dialog that opens with the last text accepted by any evaluator.
class TEditaExpresion : public platform::TStringProperty {
public:
    static constexpr const char* Nombre = "TEditaExpresion";
    using TStringProperty::TStringProperty;
    void Edit() override;
};

void Register();

} // namespace EvalVYR
