// Loads the built Designer plugin as Qt Designer does (offscreen) and checks what it
// offers: the "MathVYR" group, both components with their palette icons, and widgets
// created from it. Built for Qt 6 and Qt 5 alike; exits non-zero on the first fault.

#include <QApplication>
#include <QIcon>
#include <QJsonObject>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cstdio>

namespace {
int fallos = 0;
// A failed check is counted and the run goes on, so later checks still report.
void Comprueba(bool condicion, const char* que)
{
    std::printf("%s %s\n", condicion ? "ok  " : "FAIL", que);
    if (!condicion) ++fallos;
}
} // namespace

int main(int argc, char** argv)
{
    // QApplication picks its platform plugin while it is constructed, so the variable must be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Status 2 tells a missing argument from a failed check, which gives 1.
    if (argc < 2) return 2;
    QPluginLoader cargador(QString::fromLocal8Bit(argv[1]));
    QObject* instancia = cargador.instance();
    if (!instancia) std::printf("%s\n", qPrintable(cargador.errorString()));
    Comprueba(instancia != nullptr, "the plugin loads");
    // The cast of a null instance is null too, so a failed load also ends at the return below.
    auto* coleccion = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instancia);
    Comprueba(coleccion != nullptr, "it is a widget collection");
    if (!coleccion) return 1;
    // Qt nests the plugin's own JSON under the MetaData key, beside entries such as the IID.
    const QJsonObject datos = cargador.metaData().value(QStringLiteral("MetaData")).toObject();
    std::printf("     description: %s, version: %s\n", qPrintable(datos.value(QStringLiteral("Description")).toString()),
                qPrintable(datos.value(QStringLiteral("Version")).toString()));
    Comprueba(datos.value(QStringLiteral("Description")).toString().startsWith(QStringLiteral("MathVYR Package for ")),
              "the package description");

    QStringList nombres;
    for (QDesignerCustomWidgetInterface* c : coleccion->customWidgets()) {
        nombres << c->name();
        Comprueba(c->group() == QStringLiteral("MathVYR"), "in the group MathVYR");
        // With no sizes, value(0) gives an invalid QSize and the check fails without indexing an
        // empty list.
        Comprueba(!c->icon().isNull() && c->icon().availableSizes().value(0) == QSize(32, 32), "a 32 x 32 icon");
        Comprueba(c->icon().availableSizes().contains(QSize(64, 64)), "and its 64 x 64 version for high-DPI screens");
        Comprueba(c->domXml().contains(QStringLiteral("<class>%1</class>").arg(c->name())), "its dom XML");
        QWidget* w = c->createWidget(nullptr);
        // className() is the run-time class, so a widget of another class fails here.
        Comprueba(w && c->name() == QString::fromLatin1(w->metaObject()->className()), "creates a widget of its class");
        if (w && c->name() == QStringLiteral("TEvalVYR")) {
            w->setProperty("x_value", 3.0);
            w->setProperty("_Expresion", QStringLiteral("2*x+1"));
            // The test never writes _Result: 7 has to come from the widget working out 2*3+1.
            Comprueba(w->property("_Result").toDouble() == 7.0, "the evaluator's stand-in evaluates");
            Comprueba(w->property("_Expresion").toString() == QStringLiteral("2*x+1"), "and keeps the expression");
        }
        if (w && c->name() == QStringLiteral("TGraphVYR")) {
            w->setProperty("Scale", 40);
            Comprueba(w->property("Scale").toInt() == 40, "the graph takes its properties");
        }
        // Created without a parent, the widget is deleted here; a null w is harmless.
        delete w;
    }
    // Comparing whole lists also catches a missing, extra or repeated component, and an empty
    // collection, for which the loop checks nothing.
    Comprueba(nombres == QStringList({QStringLiteral("TEvalVYR"), QStringLiteral("TGraphVYR")}), "both components, in order");
    return fallos ? 1 : 0;
}
