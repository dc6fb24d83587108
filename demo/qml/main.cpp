// MathVYRQmlDemo: the QML example. A window with the graph, its controls and the
// evaluator driven by a slider; a Qt GUI application, no Qt Widgets.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
#ifdef MATHVYR_QML_IMPORT_DIR
    // From the build tree: the module built next to the example.
    engine.addImportPath(QStringLiteral(MATHVYR_QML_IMPORT_DIR));
#endif
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/EjemploMathVYR/Main.qml")));
    return app.exec();
}
