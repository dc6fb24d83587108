// Builds the form in which the form-editor test changed every property that Designer's
// property editor offers on a graph and an evaluator (compiled by uic), and checks that
// the components' own values came back.

#include <QApplication>
#include <cstdio>

#include "ui_completo.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget ventana;
    Ui::Form ui;
    ui.setupUi(&ventana);
    const bool grafica = ui.GraphVYR1->Custom().str() == "x+1" && ui.GraphVYR1->Scale() == 11 &&
                         !ui.GraphVYR1->toolTip().isEmpty();
    const bool evaluador = ui.EvalVYR1->_Expresion().str() == "x+1" && ui.EvalVYR1->x_value() == 1 &&
                           ui.EvalVYR1->_Result() == 2;
    std::printf("form with every offered property changed: graph %s, evaluator %s\n", grafica ? "ok" : "WRONG",
                evaluador ? "ok" : "WRONG");
    return grafica && evaluador ? 0 : 1;
}
