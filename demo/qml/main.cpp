// MathVYRQmlDemo: the QML example. A window with the graph, its controls and the
// evaluator driven by a slider; a Qt GUI application, no Qt Widgets.

#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QUrl>
#include <memory>

#include "PaletaOscura.h"

namespace {

// The dark palette the window's "Dark" box gives the application (its `dark`
// property): the controls and the graph, with usePalette on, are drawn in it.
class Paleta : public QObject {
    Q_OBJECT
public:
    explicit Paleta(QObject* ventana) : FOscuro(ventana, QStringLiteral("dark")), FClara(QGuiApplication::palette())
    {
        FOscuro.connectNotifySignal(this, SLOT(Aplica()));
    }

public Q_SLOTS:
    void Aplica()
    {
        if (!FOscuro.read().toBool()) {
            QGuiApplication::setPalette(FClara);
            return;
        }
        QGuiApplication::setPalette(PaletaOscura());
    }

private:
    QQmlProperty FOscuro;
    const QPalette FClara;  // the application's palette as it started
};

} // namespace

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
    std::unique_ptr<Paleta> paleta;
    if (!engine.rootObjects().isEmpty()) paleta = std::make_unique<Paleta>(engine.rootObjects().constFirst());
    return app.exec();
}

#include "main.moc"
