// Builds the form that the form-editor test saved through Qt Designer (compiled by
// uic) and checks that every component came back with its values.

#include <QApplication>
#include <cstdio>

#include "ui_formulario.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget ventana;
    Ui::Form ui;
    ui.setupUi(&ventana);
    const bool grafica = ui.GraphVYR1->_Function() == TGraphVYR::_Custom && ui.GraphVYR1->Custom().str() == "sin(x)*x" &&
                         ui.GraphVYR1->Scale() == 25 && !ui.GraphVYR1->WithProgress() &&
                         ui.GraphVYR1->Points() == 0x00FFFFu;
    const bool evaluador = ui.EvalVYR1->_Expresion().str() == "sin(x)" && !ui.EvalVYR1->WithRadians() &&
                           ui.EvalVYR1->x_value() == 90 && ui.EvalVYR1->_Result() == 1;
    std::printf("form saved by Designer: graph %s, evaluator %s\n", grafica ? "ok" : "WRONG", evaluador ? "ok" : "WRONG");
    return grafica && evaluador ? 0 : 1;
}
