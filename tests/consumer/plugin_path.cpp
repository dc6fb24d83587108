// Finds the MathVYR Designer plugin the way Qt Designer, Qt Creator and QUiLoader do:
// in the designer folder of a path of QT_PLUGIN_PATH. Then loads a form that holds a
// graph at run time and checks that the loader made a real graph. Exits 0 when both
// hold.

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
    std::printf("plugin found through QT_PLUGIN_PATH (%s): %s\n", qgetenv("QT_PLUGIN_PATH").constData(),
                hallado ? "ok" : "WRONG");

    QByteArray forma(
        "<ui version=\"4.0\"><class>F</class><widget class=\"QWidget\" name=\"F\">"
        "<widget class=\"TGraphVYR\" name=\"g\"><property name=\"Scale\"><number>25</number></property>"
        "</widget></widget></ui>");
    QBuffer memoria(&forma);
    QWidget* ventana = cargador.load(&memoria);
    auto* g = ventana ? ventana->findChild<TGraphVYR*>(QStringLiteral("g")) : nullptr;
    const bool cargada = g && g->Scale() == 25;
    std::printf("graph loaded from a form at run time: %s\n", cargada ? "ok" : "WRONG");
    delete ventana;
    return hallado && cargada ? 0 : 1;
}
