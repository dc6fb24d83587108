// Finds the MathVYR Designer plugin the way Qt Designer, Qt Creator and QUiLoader do:
// in the designer folder of a path of QT_PLUGIN_PATH. Then loads a form that holds a
// graph and an evaluator at run time, as the README shows, and checks that both are
// the real components in run-time state. Exits 0 when all holds.

#include <MathVYR/EvalVYR.h>
#include <MathVYR/Graficas.h>

#include <QApplication>
#include <QBuffer>
#include <QUiLoader>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QUiLoader cargador;
    const QStringList clases = cargador.availableWidgets();
    const bool hallado = clases.contains(QStringLiteral("TGraphVYR")) && clases.contains(QStringLiteral("TEvalVYR"));
    std::printf("plugin found by QUiLoader (QT_PLUGIN_PATH: \"%s\"): %s\n", qgetenv("QT_PLUGIN_PATH").constData(),
                hallado ? "ok" : "WRONG");

    QByteArray forma(
        "<ui version=\"4.0\"><class>F</class><widget class=\"QWidget\" name=\"F\">"
        "<widget class=\"TGraphVYR\" name=\"g\"><property name=\"Scale\"><number>25</number></property>"
        "</widget><widget class=\"TEvalVYR\" name=\"EvalVYR1\">"
        "<property name=\"_Expresion\"><cstring>2*x+1</cstring></property>"
        "<property name=\"x_value\"><double>3</double></property></widget></widget></ui>");
    QBuffer memoria(&forma);
    QWidget* ventana = cargador.load(&memoria);
    auto* g = ventana ? ventana->findChild<TGraphVYR*>(QStringLiteral("g")) : nullptr;
    const bool cargada = g && g->Scale() == 25 && !g->Disenando();
    std::printf("graph loaded from a form at run time: %s\n", cargada ? "ok" : "WRONG");
    // The evaluator, which is no widget, is found by its name among the form's objects.
    auto* e = ventana ? ventana->findChild<TEvalVYR*>(QStringLiteral("EvalVYR1")) : nullptr;
    const bool evaluador = e && e->_Result() == 7 && !e->Disenando();
    std::printf("evaluator loaded from a form at run time: %s\n", evaluador ? "ok" : "WRONG");
    delete ventana;
    return hallado && cargada && evaluador ? 0 : 1;
}
