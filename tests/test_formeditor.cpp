// The package inside a real Qt Designer form editor, created offscreen: components
// dropped on a form, the double-click, the editors with several graphs selected, the
// property editor's keystrokes, and the form as Designer saves it.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QUndoStack>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QDesignerWidgetFactoryInterface>
#include <QtDesigner/QExtensionManager>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogosDePrueba.h"
#include "Graficas.h"

#ifndef MATHVYR_PLUGIN_ROOT
#error "MATHVYR_PLUGIN_ROOT: the folder that holds designer/ with the plugin"
#endif

namespace {

// One form editor for the whole suite, as Designer itself keeps one.
QDesignerFormEditorInterface* Nucleo()
{
    static QDesignerFormEditorInterface* core = [] {
        QCoreApplication::addLibraryPath(QStringLiteral(MATHVYR_PLUGIN_ROOT));
        QDesignerComponents::initializeResources();
        QDesignerFormEditorInterface* c = QDesignerComponents::createFormEditor(nullptr);
        c->setPropertyEditor(QDesignerComponents::createPropertyEditor(c, nullptr));
        new QDesignerIntegration(c, nullptr);
        QDesignerComponents::initializePlugins(c);
        return c;
    }();
    return core;
}

const char* const FormularioVacio = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<property name="geometry"><rect><x>0</x><y>0</y><width>640</width><height>480</height></rect></property>
</widget></ui>)";

class EditorDeFormularios : public ::testing::Test {
protected:
    EditorDeFormularios()
    {
        core = Nucleo();
        form = core->formWindowManager()->createFormWindow(nullptr);
        form->setContents(QString::fromLatin1(FormularioVacio));
        core->formWindowManager()->setActiveFormWindow(form);
    }
    ~EditorDeFormularios() override { delete form; }

    // Drops a component on the form: created by Designer's widget factory and managed.
    QWidget* Suelta(const char* clase, const char* nombre, QRect lugar)
    {
        QWidget* w = core->widgetFactory()->createWidget(QString::fromLatin1(clase), form->mainContainer());
        w->setObjectName(QString::fromLatin1(nombre));
        w->setGeometry(lugar);
        form->manageWidget(w);
        QApplication::processEvents();  // the end of the drop: no longer loading
        return w;
    }
    QAction* Accion(QWidget* w, const QString& texto)
    {
        auto* tareas = qt_extension<QDesignerTaskMenuExtension*>(core->extensionManager(), w);
        if (!tareas) return nullptr;
        for (QAction* a : tareas->taskActions())
            if (a->text() == texto) return a;
        return nullptr;
    }
    void Selecciona(std::initializer_list<QWidget*> widgets)
    {
        form->clearSelection(false);
        for (QWidget* w : widgets) form->selectWidget(w, true);
    }

    QDesignerFormEditorInterface* core;
    QDesignerFormWindowInterface* form;
};

TEST_F(EditorDeFormularios, UnaGraficaSoltadaEstaEnDisenoYSusEditoresEscribenLaSeleccion)
{
    DialogosDePrueba dialogos;  // after the plugin's own hook
    auto* g1 = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 150});
    auto* g2 = Suelta("TGraphVYR", "GraphVYR2", {220, 10, 200, 150});
    ASSERT_STREQ(g1->metaObject()->className(), "TGraphVYR");

    // In design state: a refused text shows the component's own box.
    g1->setProperty("Custom", QByteArray("sin("));
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Error in expresion");
    dialogos.cajas.clear();

    // The double-click runs the component editor: the information box.
    auto* tareas = qt_extension<QDesignerTaskMenuExtension*>(core->extensionManager(), g1);
    ASSERT_NE(tareas, nullptr);
    ASSERT_NE(tareas->preferredEditAction(), nullptr);
    tareas->preferredEditAction()->trigger();
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_TRUE(dialogos.cajas[0].mensaje.contains("graphics"));

    // Both graphs selected: one dialog writes both, as one step that can be undone.
    Selecciona({g1, g2});
    dialogos.respuesta = "40";
    ASSERT_NE(Accion(g1, "Edit Scale..."), nullptr);
    Accion(g1, "Edit Scale...")->trigger();
    EXPECT_EQ(g1->property("Scale").toInt(), 40);
    EXPECT_EQ(g2->property("Scale").toInt(), 40);
    form->commandHistory()->undo();
    EXPECT_EQ(g1->property("Scale").toInt(), 10);
    EXPECT_EQ(g2->property("Scale").toInt(), 10);
    form->commandHistory()->redo();

    dialogos.respuesta = "501";
    Accion(g1, "Edit Scale...")->trigger();
    EXPECT_EQ(g2->property("Scale").toInt(), 40);
    EXPECT_EQ(dialogos.cajas.back().mensaje, "Value must be between 1 and 500");

    dialogos.respuesta = "sin(x)*x";
    Accion(g1, "Edit Custom...")->trigger();
    EXPECT_EQ(g1->property("Custom").toByteArray(), "sin(x)*x");
    EXPECT_EQ(g2->property("Custom").toByteArray(), "sin(x)*x");
    EXPECT_EQ(dialogos.entradas.back().inicial, "");
    dialogos.cancela = true;
    Accion(g2, "Edit Custom...")->trigger();
    EXPECT_EQ(dialogos.entradas.back().inicial, "sin(x)*x");
}

TEST_F(EditorDeFormularios, ElEvaluadorEsUnIconoConLasPropiedadesDelComponente)
{
    DialogosDePrueba dialogos;
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {300, 300, 32, 32});
    ASSERT_STREQ(e->metaObject()->className(), "TEvalVYR");
    EXPECT_EQ(e->size(), QSize(32, 32));
    e->setProperty("x_value", 3.0);
    dialogos.cajas.clear();
    Selecciona({e});
    dialogos.respuesta = "2*x+1";
    ASSERT_NE(Accion(e, "Edit _Expresion..."), nullptr);
    Accion(e, "Edit _Expresion...")->trigger();
    EXPECT_EQ(dialogos.entradas.back().titulo, "Enter expresion");
    EXPECT_EQ(e->property("_Result").toDouble(), 7.0);
    ASSERT_FALSE(dialogos.cajas.empty());
    EXPECT_EQ(dialogos.cajas.back().mensaje, "Result = 7.00000000");
}

// Answers every modal box Designer shows with OK and records its text.
class RespondeCajas : public QObject {
public:
    RespondeCajas()
    {
        FReloj.setInterval(20);
        connect(&FReloj, &QTimer::timeout, this, [this] {
            if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                textos << caja->text();
                caja->accept();
            }
        });
        FReloj.start();
    }
    QStringList textos;

private:
    QTimer FReloj;
};

TEST_F(EditorDeFormularios, LoQueSeTecleaEnElEditorDePropiedadesMuestraUnaCajaAlConfirmar)
{
    RespondeCajas respuestas;
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {300, 300, 32, 32});
    e->setProperty("x_value", 3.0);  // no expression yet: an evaluation error box
    QTest::qWait(100);
    respuestas.textos.clear();
    // The developer types 2*x+1 into the property editor: one write per keystroke.
    QWidget* propiedades = core->propertyEditor();
    propiedades->show();
    auto* campo = new QLineEdit(propiedades);
    campo->show();
    campo->activateWindow();
    campo->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    for (const char* texto : {"2", "2*", "2*x", "2*x+", "2*x+1"})
        form->cursor()->setWidgetProperty(e, QStringLiteral("_Expresion"), QByteArray(texto));
    QApplication::processEvents();
    EXPECT_TRUE(respuestas.textos.isEmpty());
    Q_EMIT campo->editingFinished();
    for (int i = 0; i < 20 && respuestas.textos.isEmpty(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(20);
    }
    EXPECT_EQ(respuestas.textos, QStringList{"Result = 7.00000000"});
    delete campo;
}

TEST_F(EditorDeFormularios, ElFormularioGuardadoConservaElOrdenPublicado)
{
    DialogosDePrueba dialogos;
    auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 300, 200});
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {320, 10, 32, 32});
    // Values set as the property editor sets them, and through the package's dialogs.
    form->cursor()->setWidgetProperty(g, QStringLiteral("WithProgress"), false);
    form->cursor()->setWidgetProperty(g, QStringLiteral("Scale"), 25);
    form->cursor()->setWidgetProperty(g, QStringLiteral("_Function"), QVariant::fromValue(TGraphVYR::_Custom));
    form->cursor()->setWidgetProperty(g, QStringLiteral("Points"), QColor(255, 255, 0));
    Selecciona({g});
    dialogos.respuesta = "sin(x)*x";
    Accion(g, "Edit Custom...")->trigger();
    form->cursor()->setWidgetProperty(e, QStringLiteral("WithRadians"), false);
    form->cursor()->setWidgetProperty(e, QStringLiteral("x_value"), 90.0);
    Selecciona({e});
    dialogos.respuesta = "sin(x)";
    Accion(e, "Edit _Expresion...")->trigger();

    const QString guardado = form->contents();
    EXPECT_TRUE(guardado.contains("<cstring>sin(x)*x</cstring>")) << qPrintable(guardado);
    EXPECT_TRUE(guardado.contains("<cstring>sin(x)</cstring>"));
    const QString destino = QStringLiteral(MATHVYR_FORMULARIO_GUARDADO);
    QFile archivo(destino);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(guardado.toUtf8());
    archivo.close();

    // uic keeps every write in setupUi, in the published order.
    QProcess uic;
    uic.start(QStringLiteral(MATHVYR_UIC), {destino});
    ASSERT_TRUE(uic.waitForFinished());
    const QString codigo = QString::fromUtf8(uic.readAllStandardOutput());
    const QString setup = codigo.left(codigo.indexOf("retranslateUi"));
    const QStringList grafica = {"GraphVYR1->set_Function(", "GraphVYR1->setCustom(", "GraphVYR1->setPoints(",
                                 "GraphVYR1->setScale(", "GraphVYR1->setWithProgress("};
    qsizetype anterior = -1;
    for (const QString& llamada : grafica) {
        const qsizetype aqui = setup.indexOf(llamada);
        EXPECT_GT(aqui, anterior) << qPrintable(llamada) << "\n" << qPrintable(codigo);
        anterior = aqui;
    }
    anterior = -1;
    for (const QString& llamada : {QStringLiteral("EvalVYR1->set_Expresion("), QStringLiteral("EvalVYR1->setX_value("),
                                   QStringLiteral("EvalVYR1->setWithRadians(")}) {
        const qsizetype aqui = setup.indexOf(llamada);
        EXPECT_GT(aqui, anterior) << qPrintable(llamada);
        anterior = aqui;
    }

    // Designer opens it again with the same values.
    QDesignerFormWindowInterface* otro = core->formWindowManager()->createFormWindow(nullptr);
    otro->setContents(guardado);
    QWidget* g2 = otro->mainContainer()->findChild<QWidget*>("GraphVYR1");
    QWidget* e2 = otro->mainContainer()->findChild<QWidget*>("EvalVYR1");
    ASSERT_TRUE(g2 && e2);
    EXPECT_EQ(g2->property("Custom").toByteArray(), "sin(x)*x");
    EXPECT_EQ(g2->property("Scale").toInt(), 25);
    EXPECT_EQ(e2->property("_Result").toDouble(), 1.0);
    delete otro;
}

} // namespace
