// Loads a scene with both MathVYR types from the installed module, shows it with the
// software renderer and checks what it drew and computed. argv[1]: the folder the
// module must come from (the install prefix's QML folder).

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

static int Falla(const char* que)
{
    // Messages go to stderr, and the returned 1 lets main report and exit in a single return
    // statement.
    std::fprintf(stderr, "consumer_qml: %s\n", que);
    return 1;
}

int main(int argc, char* argv[])
{
    if (argc < 2) return Falla("usage: consumer_qml <qml folder>");
    // The graphics API has to be chosen before the first QQuickWindow sets up its scene graph.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent componente(&engine);
    // The alias lifts the inner evaluator's result to the root item, where C++ can read it by
    // name.
    componente.setData("import QtQuick\nimport MathVYR\n"
                       "Item {\n"
                       "  width: 160; height: 120\n"
                       "  property alias resultado: evaluador.result\n"
                       "  GraphVYR { anchors.fill: parent; functionKind: GraphVYR.Custom; expression: \"sin(x)*x\";"
                       "    pixelsPerUnit: 10; backgroundColor: \"#000000\"; pointsColor: \"#ffffff\" }\n"
                       "  EvalVYR { id: evaluador; expression: \"2*x+1\"; xValue: 3 }\n"
                       "}\n",
                       QUrl());
    // Null when the scene cannot be built, for instance if the import fails.
    std::unique_ptr<QObject> raiz(componente.create());
    if (!raiz) return Falla(qPrintable(componente.errorString()));
    if (raiz->property("resultado").toDouble() != 7) return Falla("EvalVYR did not compute 2*3+1");

    QQuickWindow ventana;
    ventana.resize(160, 120);
    // This sets only the visual parent; raiz still owns the item.
    qobject_cast<QQuickItem*>(raiz.get())->setParentItem(ventana.contentItem());
    ventana.show();
    // RGB32 makes each pixel opaque, so it compares equal to a qRgb value.
    const QImage imagen = ventana.grabWindow().convertToFormat(QImage::Format_RGB32);
    int curva = 0;
    // Each exactly white pixel adds 1; an empty image leaves the count at 0, which fails below.
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) curva += imagen.pixel(x, y) == qRgb(255, 255, 255);
    if (imagen.pixel(5, 5) != qRgb(0, 0, 0) || curva < 100) return Falla("GraphVYR did not draw its curve");

    // The plugin QML loaded is the installed one.
    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (!mapas.open(QIODevice::ReadOnly)) return Falla("cannot read /proc/self/maps");
    const QByteArray cargado = mapas.readAll();
    // Compared as plain text with the mapped paths, so argv[1] must be absolute, without a
    // trailing slash or symbolic links.
    const QByteArray esperado = QByteArray(argv[1]) + "/MathVYR/libmathvyr_qml.so";
    if (!cargado.contains(esperado)) return Falla("the MathVYR plugin was not loaded from the given folder");
    std::printf("consumer_qml: GraphVYR drew %d curve pixels, EvalVYR gave 7, module from %s\n", curva, argv[1]);
    return 0;
}
