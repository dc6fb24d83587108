// Placeholder until the two-page demonstration form exists: a window that says so,
// with one evaluator behind a line edit so that the build has something to run.

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "EvalVYR.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("MathVYR (placeholder: the demonstration program is not built yet)"));
    auto* capa = new QFormLayout(&ventana);
    auto* expresion = new QLineEdit(QStringLiteral("2*x+1"));
    auto* resultado = new QLabel;
    capa->addRow(new QLabel(QStringLiteral("This is not MathVYRDemo yet. Expression in x at x = 1:")));
    capa->addRow(QStringLiteral("f(x) ="), expresion);
    capa->addRow(QStringLiteral("f(1) ="), resultado);
    auto* e = new TEvalVYR(&ventana);
    QObject::connect(e, &TEvalVYR::OnExpresionResult, resultado,
                     [resultado](long double& x) { resultado->setNum(static_cast<double>(x)); });
    QObject::connect(e, &TEvalVYR::OnErrorSyntax, resultado, [resultado] { resultado->setText("Error"); });
    QObject::connect(e, &TEvalVYR::OnErrorExecute, resultado, [resultado] { resultado->setText("Error"); });
    QObject::connect(expresion, &QLineEdit::textChanged, e, &TEvalVYR::set_Expresion);
    e->NuevaX(1);
    e->set_Expresion(expresion->text());
    ventana.show();
    return app.exec();
}
