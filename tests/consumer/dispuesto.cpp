// Builds the laid-out form that the form-editor test repaired and saved (compiled by
// uic): the graph in the form's layout, the evaluator outside it, both with their values.

#include <QApplication>
#include <QLayout>
#include <cstdio>

#include "ui_dispuesto.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget ventana;
    Ui::Form ui;
    ui.setupUi(&ventana);
    const bool grafica = ui.GraphVYR1->Scale() == 25 && ventana.layout() && ventana.layout()->indexOf(ui.GraphVYR1) >= 0;
    const bool evaluador = ui.EvalVYR1->_Expresion().str() == "x+1" && ui.EvalVYR1->_Result() == 3;
    std::printf("laid-out form: graph %s, evaluator %s\n", grafica ? "ok" : "WRONG", evaluador ? "ok" : "WRONG");
    return grafica && evaluador ? 0 : 1;
}
