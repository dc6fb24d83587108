// MathVYRQmlDemo: the QML example. A window with the graph, its controls and the
// evaluator driven by a slider; a Qt GUI application, no Qt Widgets.

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QUrl>
#include <memory>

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
        QPalette p;
        const QColor ventana(53, 53, 53), base(42, 42, 42), texto(230, 230, 230), apagado(127, 127, 127);
        p.setColor(QPalette::Window, ventana);
        p.setColor(QPalette::WindowText, texto);
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::AlternateBase, ventana);
        p.setColor(QPalette::ToolTipBase, ventana);
        p.setColor(QPalette::ToolTipText, texto);
        p.setColor(QPalette::Text, texto);
        p.setColor(QPalette::Button, ventana);
        p.setColor(QPalette::ButtonText, texto);
        p.setColor(QPalette::BrightText, Qt::red);
        p.setColor(QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::Light, QColor(75, 75, 75));
        p.setColor(QPalette::Midlight, QColor(66, 66, 66));
        p.setColor(QPalette::Mid, QColor(40, 40, 40));
        p.setColor(QPalette::Dark, QColor(30, 30, 30));
        p.setColor(QPalette::Shadow, QColor(20, 20, 20));
        for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, rol, apagado);
        QGuiApplication::setPalette(p);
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
