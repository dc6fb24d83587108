// Formula explorer: type an expression in x and explore its curve.
//
// The field refuses characters no expression can hold and says what is wrong with a
// text and where; the graph shows the curve in a free view the wheel zooms and a drag
// pans (Home goes back), with the point under the pointer read out; plots run in the
// background, so typing never waits, and a progress bar follows them.
//
// --quit-after MS closes the window after MS milliseconds (for automatic checks).

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <MathVYR/ExpressionValidator.h>
#include <MathVYR/Graficas.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Formula explorer"));

    auto* formula = new QLineEdit(QStringLiteral("sin(x)*x"));
    formula->setValidator(new MathVYR::ExpressionValidator(formula));
    auto* plot = new QPushButton(QStringLiteral("Plot"));
    auto* save = new QPushButton(QStringLiteral("Save as..."));
    auto* error = new QLabel;
    auto* progress = new QProgressBar;
    progress->setRange(0, 100);
    auto* where = new QLabel;

    auto* graph = new TGraphVYR;
    graph->setAsynchronous(true);              // writes return at once
    graph->setInteractive(true);               // wheel, drag, +, -, arrows, Home
    graph->SetShowHint(true);                  // the read-out under the pointer
    graph->setUsePalette(true);                // the application's colours
    graph->setViewRect(QRectF(-10, -6, 20, 12));
    graph->setMinimumSize(480, 320);

    const auto show = [=] {
        graph->setCustom(formula->text().toLatin1());
        graph->NuevaFuncion(TGraphVYR::_Custom);
    };
    QObject::connect(plot, &QPushButton::clicked, graph, show);
    QObject::connect(formula, &QLineEdit::returnPressed, graph, show);
    QObject::connect(graph, &TGraphVYR::errorMessageChanged, error, &QLabel::setText);
    QObject::connect(graph, &TGraphVYR::OnNotifyProgress, progress,
                     [progress](double percent) { progress->setValue(static_cast<int>(percent)); });
    QObject::connect(graph, &TGraphVYR::busyChanged, progress, &QWidget::setVisible);
    QObject::connect(graph, &TGraphVYR::OnNotifyXY, where, [where](double x, double y) {
        where->setText(QStringLiteral("x = %1   y = %2").arg(x, 0, 'g', 6).arg(y, 0, 'g', 6));
    });
    QObject::connect(save, &QPushButton::clicked, graph, [graph, &window] {
        const QString file = QFileDialog::getSaveFileName(&window, QStringLiteral("Save the graph"),
                                                          QStringLiteral("graph.png"),
                                                          QStringLiteral("Images (*.png *.jpg);;PDF (*.pdf);;SVG (*.svg)"));
        if (!file.isEmpty() && !graph->saveImage(file))
            QMessageBox::warning(&window, QStringLiteral("Save the graph"), graph->exportError());
    });

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("y =")));
    row->addWidget(formula, 1);
    row->addWidget(plot);
    row->addWidget(save);
    auto* column = new QVBoxLayout(&window);
    column->addLayout(row);
    column->addWidget(error);
    column->addWidget(graph, 1);
    column->addWidget(progress);
    column->addWidget(where);
    show();
    window.show();

    const int quit = app.arguments().indexOf(QStringLiteral("--quit-after"));
    if (quit > 0 && quit + 1 < app.arguments().size())
        QTimer::singleShot(app.arguments().at(quit + 1).toInt(), &app, &QApplication::quit);
    return app.exec();
}
