#pragma once
// Keeps the evaluator out of every layout of a form in Qt Designer. The evaluator is no
// widget: a form whose layout holds it does not compile (uic would add it to the
// layout). Designer lays out whatever is selected, or every visible child of a
// container, and knows no widget that must stay out; so after every change of a form
// (a layout made, broken, undone or redone, a form opened) each evaluator that stands
// in a layout is taken out of it again, to its last place outside any layout, on the
// nearest container that is not a layout's own widget. The layout keeps the others.
// Undoing the layout puts it where it stood before, as for every other widget.

#include <QObject>

class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;

namespace DisposicionesMathVYR {

// Watches every form window the form editor has or will have.
void Vigila(QDesignerFormEditorInterface* core);

// Takes every evaluator of `form` out of the layout it stands in.
void SacaEvaluadores(QDesignerFormWindowInterface* form);

} // namespace DisposicionesMathVYR
