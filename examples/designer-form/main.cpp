// A form made in Qt Designer (explorer.ui): a TGraphVYR with the curve of x^3/20-x, a
// slider for x, and a TEvalVYR (a non-visual component, stored in the form as Designer
// places it) that gives the value at the slider's x. uic compiles the form; the code
// only connects the slider to the evaluator and the result to the label.
//
// --quit-after MS closes the window after MS milliseconds (for automatic checks).

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ui_explorer.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    Ui::Explorer ui;
    ui.setupUi(&window);

    const auto showValue = [&ui] {
        ui.labelResult->setText(ui.evaluator->_Error()
                                    ? ui.evaluator->errorMessage()
                                    : QStringLiteral("f(%1) = %2").arg(ui.evaluator->x_valueDouble()).arg(ui.evaluator->resultDouble()));
    };
    QObject::connect(ui.sliderX, &QSlider::valueChanged, ui.evaluator, [&ui](int v) { ui.evaluator->NuevaX(v / 10.0L); });
    QObject::connect(ui.evaluator, &TEvalVYR::_ResultChanged, &window, showValue);
    QObject::connect(ui.evaluator, &TEvalVYR::_ErrorChanged, &window, showValue);
    ui.sliderX->setValue(15);
    window.show();

    const int quit = app.arguments().indexOf(QStringLiteral("--quit-after"));
    if (quit > 0 && quit + 1 < app.arguments().size())
        QTimer::singleShot(app.arguments().at(quit + 1).toInt(), &app, &QApplication::quit);
    return app.exec();
}
