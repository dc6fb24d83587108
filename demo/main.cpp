// MathVYRDemo: initialises the application, creates the demonstration form and runs
// the message loop until the form is closed.

#include <QApplication>

#include "frmMathVYRDemo.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TfrmDemo frmDemo;
    frmDemo.show();
    return app.exec();
}
