// Formula explorer in Qt Quick: loads Main.qml, which imports MathVYR.
// --quit-after MS closes the window after MS milliseconds (for automatic checks).

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    // Where the package was installed; QML_IMPORT_PATH and Qt's own folder still work.
    if (QDir(QStringLiteral(MATHVYR_QML_DIR)).exists()) engine.addImportPath(QStringLiteral(MATHVYR_QML_DIR));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    const int quit = app.arguments().indexOf(QStringLiteral("--quit-after"));
    if (quit > 0 && quit + 1 < app.arguments().size())
        QTimer::singleShot(app.arguments().at(quit + 1).toInt(), &app, &QGuiApplication::quit);
    return app.exec();
}
