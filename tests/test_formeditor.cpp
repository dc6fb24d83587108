// The package inside a real Qt Designer form editor, created offscreen: components
// dropped on a form, the double-click, the editors with several graphs selected, the
// property editor's keystrokes, and the form as Designer saves it.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QDir>
#include <QTemporaryFile>
#include <QSplitter>
#include <QLayout>
#include <QXmlStreamReader>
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
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QDesignerWidgetFactoryInterface>
#include <QtDesigner/QExtensionManager>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

#include "CursorDePrueba.h"
#include "DialogosDePrueba.h"
#include "EvalVYR.h"
#include "Graficas.h"
#include "Lienzo.h"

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
        c->setObjectInspector(QDesignerComponents::createObjectInspector(c, nullptr));
        c->setActionEditor(QDesignerComponents::createActionEditor(c, nullptr));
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

    // A field of Designer's property editor with the keyboard focus, as while the
    // developer types a value there: in the list of properties.
    template <typename Campo>
    Campo* CampoDelEditorDePropiedades()
    {
        QWidget* propiedades = core->propertyEditor();
        propiedades->show();
        auto* campo = new Campo(propiedades->findChild<QTreeWidget*>()->viewport());
        campo->show();
        campo->activateWindow();
        campo->setFocus();
        QApplication::processEvents();
        return campo;
    }
    // Types `texto` into the property editor's field for `propiedad` of `w`: Designer
    // writes the property once per keystroke. Then commits it (Enter).
    template <typename Campo>
    void Teclea(Campo* campo, QWidget* w, const char* propiedad, const QByteArray& texto, bool confirma = true)
    {
        ASSERT_EQ(QApplication::focusWidget(), campo);
        for (int n = texto.isEmpty() ? 0 : 1; n <= texto.size(); ++n)  // cleared: one write of nothing
            form->cursor()->setWidgetProperty(w, QString::fromLatin1(propiedad), texto.left(n));
        QApplication::processEvents();
        if (!confirma) return;
        Q_EMIT campo->editingFinished();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QDesignerPropertySheetExtension* Hoja(QWidget* w)
    {
        return qt_extension<QDesignerPropertySheetExtension*>(core->extensionManager(), w);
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

    // On a screen of device pixel ratio 2 the icon has the detail of its 64 x 64
    // picture: not every 2 x 2 block of device pixels is of one colour, as it would be
    // with the 32 x 32 bitmap enlarged.
    QImage doble(64, 64, QImage::Format_RGB32);
    doble.setDevicePixelRatio(2);
    e->render(&doble);
    int finos = 0;
    for (int y = 0; y < 64; y += 2)
        for (int x = 0; x < 64; x += 2)
            finos += doble.pixel(x, y) != doble.pixel(x + 1, y) || doble.pixel(x, y) != doble.pixel(x, y + 1) ||
                     doble.pixel(x, y) != doble.pixel(x + 1, y + 1);
    EXPECT_GT(finos, 10);
    EXPECT_EQ(QColor(doble.pixel(0, 0)), QColor(0, 0, 255));  // the blue frame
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
    auto* campo = CampoDelEditorDePropiedades<QLineEdit>();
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

// While the developer types an expression into the property editor, Designer writes it
// on every keystroke; the component judges only the committed text, once.
TEST_F(EditorDeFormularios, SoloElValorConfirmadoEnElEditorDePropiedadesSeJuzga)
{
    DialogosDePrueba dialogos;
    auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 200});
    form->cursor()->setWidgetProperty(g, QStringLiteral("_Function"), QVariant::fromValue(TGraphVYR::_Custom));
    Selecciona({g});
    auto* campo = CampoDelEditorDePropiedades<QLineEdit>();

    Teclea(campo, g, "Custom", "2*x+1");
    EXPECT_TRUE(dialogos.cajas.empty());
    EXPECT_EQ(g->property("Custom").toByteArray(), "2*x+1");
    EXPECT_EQ(Graficas::CustomActual.str(), "2*x+1");

    // The prefixes of a valid text are refused on the way: no box, and CustomActual
    // does not follow them.
    Teclea(campo, g, "Custom", "cos(x)+1", false);
    EXPECT_TRUE(dialogos.cajas.empty());
    EXPECT_EQ(Graficas::CustomActual.str(), "2*x+1");
    EXPECT_EQ(qobject_cast<TGraphVYR*>(g)->Custom().str(), "2*x+1");
    Q_EMIT campo->editingFinished();
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.cajas.empty());
    EXPECT_EQ(g->property("Custom").toByteArray(), "cos(x)+1");
    EXPECT_EQ(Graficas::CustomActual.str(), "cos(x)+1");

    // A refused text, committed: one box, the property emptied, CustomActual kept, and
    // the emptied property is not saved as a change.
    Teclea(campo, g, "Custom", "sin(x)+");
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Error in expresion");
    EXPECT_TRUE(g->property("Custom").toByteArray().isEmpty());
    EXPECT_EQ(Graficas::CustomActual.str(), "cos(x)+1");
    EXPECT_FALSE(form->contents().contains(QStringLiteral("name=\"Custom\""))) << qPrintable(form->contents());
    dialogos.respuesta = "sin(x)*x";
    Accion(g, "Edit Custom...")->trigger();
    EXPECT_EQ(dialogos.entradas.back().inicial, "cos(x)+1");
    EXPECT_TRUE(form->contents().contains(QStringLiteral("<cstring>sin(x)*x</cstring>")));
    dialogos.respuesta = "sin(";
    Accion(g, "Edit Custom...")->trigger();  // refused through the dialog
    EXPECT_FALSE(form->contents().contains(QStringLiteral("name=\"Custom\"")));
    delete campo;
}

// The filter field above the list of properties edits no property: a write that comes
// while it has the focus (an undo, a redo) is made at once.
TEST_F(EditorDeFormularios, ElFiltroDelEditorDePropiedadesNoEsUnCampoDePropiedad)
{
    DialogosDePrueba dialogos;
    auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 200});
    Selecciona({g});
    QWidget* propiedades = core->propertyEditor();
    propiedades->show();
    QLineEdit* filtro = nullptr;
    for (auto* linea : propiedades->findChildren<QLineEdit*>())
        if (!propiedades->findChild<QTreeWidget*>()->isAncestorOf(linea)) filtro = linea;
    ASSERT_NE(filtro, nullptr);
    filtro->activateWindow();
    filtro->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), filtro);
    form->cursor()->setWidgetProperty(g, QStringLiteral("Custom"), QByteArray("x^2/4"));
    EXPECT_EQ(qobject_cast<TGraphVYR*>(g)->Custom().str(), "x^2/4");
    form->cursor()->setWidgetProperty(g, QStringLiteral("Scale"), 30);
    EXPECT_EQ(g->property("Scale").toInt(), 30);
}

// The evaluator: the typed expression is judged on commit, with its result box.
TEST_F(EditorDeFormularios, ElEvaluadorJuzgaLaExpresionConfirmada)
{
    DialogosDePrueba dialogos;
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {300, 300, 32, 32});
    form->cursor()->setWidgetProperty(e, QStringLiteral("x_value"), 2.0);
    dialogos.cajas.clear();
    Selecciona({e});
    auto* campo = CampoDelEditorDePropiedades<QLineEdit>();
    Teclea(campo, e, "_Expresion", "x*x+1", false);
    EXPECT_TRUE(dialogos.cajas.empty());
    EXPECT_TRUE(EvalVYR::CustomActual.str().empty());
    Q_EMIT campo->editingFinished();
    QApplication::processEvents();
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Result = 5.00000000");
    EXPECT_EQ(EvalVYR::CustomActual.str(), "x*x+1");
    delete campo;
}

// Scale typed out of range in the property editor: the editor's range error, and the
// scale keeps its value; whether the value arrives while typing or when the field loses
// the focus.
TEST_F(EditorDeFormularios, UnaEscalaFueraDeRangoEnElEditorDePropiedadesAvisaYSeConserva)
{
    DialogosDePrueba dialogos;
    auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 200});
    Selecciona({g});
    auto* numero = CampoDelEditorDePropiedades<QSpinBox>();
    for (int fuera : {0, 501}) {
        dialogos.cajas.clear();
        form->cursor()->setWidgetProperty(g, QStringLiteral("Scale"), fuera);
        Q_EMIT numero->editingFinished();
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(dialogos.cajas.size(), 1u) << fuera;
        EXPECT_EQ(dialogos.cajas[0].mensaje, "Value must be between 1 and 500");
        EXPECT_EQ(g->property("Scale").toInt(), 10);
    }
    form->cursor()->setWidgetProperty(g, QStringLiteral("Scale"), 500);
    Q_EMIT numero->editingFinished();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(g->property("Scale").toInt(), 500);
    delete numero;

    dialogos.cajas.clear();
    form->cursor()->setWidgetProperty(g, QStringLiteral("Scale"), 0);  // no field has the focus
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Value must be between 1 and 500");
    EXPECT_EQ(g->property("Scale").toInt(), 500);

    // A stored form with a scale out of range loads as a program loads it: no box.
    dialogos.cajas.clear();
    form->setContents(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<widget class="TGraphVYR" name="GraphVYR1"><property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>200</height></rect></property>
<property name="Scale"><number>0</number></property></widget></widget>
<customwidgets><customwidget><class>TGraphVYR</class><extends>QWidget</extends><header>MathVYR/Graficas.h</header></customwidget></customwidgets></ui>)"));
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.cajas.empty());
    QWidget* cargada = form->mainContainer()->findChild<QWidget*>(QStringLiteral("GraphVYR1"));
    ASSERT_NE(cargada, nullptr);
    EXPECT_EQ(cargada->property("Scale").toInt(), 10);
}

// The size a component gets when it is dropped from the widget box: the graph's
// 200 x 200, the evaluator's 32 x 32 icon.
TEST_F(EditorDeFormularios, LaCajaDeComponentesSueltaLaGraficaDe200x200)
{
    QDesignerWidgetBoxInterface* caja = QDesignerComponents::createWidgetBox(core, nullptr);
    core->setWidgetBox(caja);
    caja->load();
    std::map<QString, QSize> tamanos;
    for (int c = 0; c < caja->categoryCount(); ++c) {
        const QDesignerWidgetBoxInterface::Category categoria = caja->category(c);
        for (int w = 0; w < categoria.widgetCount(); ++w) {
            const QDesignerWidgetBoxInterface::Widget widget = categoria.widget(w);
            if (categoria.name() != QStringLiteral("MathVYR")) continue;
            QXmlStreamReader xml(widget.domXml());
            QSize tamano;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QStringLiteral("width")) tamano.setWidth(xml.readElementText().toInt());
                if (xml.isStartElement() && xml.name() == QStringLiteral("height")) tamano.setHeight(xml.readElementText().toInt());
            }
            tamanos[widget.name()] = tamano;
        }
    }
    EXPECT_EQ(tamanos[QStringLiteral("TGraphVYR")], QSize(200, 200));
    EXPECT_EQ(tamanos[QStringLiteral("TEvalVYR")], QSize(32, 32));
    core->setWidgetBox(nullptr);
    delete caja;
}

// New instances are named in Qt's way, as Designer names its own widgets (label,
// label_2): dropped from the widget box and pasted, graphVYR, graphVYR_2, evalVYR...;
// a stored form keeps the names it has.
TEST_F(EditorDeFormularios, LasInstanciasNuevasSeNombranComoLasDeQt)
{
    using A = QDesignerFormWindowManagerInterface;
    DialogosDePrueba dialogos;
    QDesignerWidgetBoxInterface* caja = QDesignerComponents::createWidgetBox(core, nullptr);
    core->setWidgetBox(caja);
    caja->load();
    std::map<QString, QString> entradas;  // the widget box's XML of each class
    for (int c = 0; c < caja->categoryCount(); ++c)
        for (int w = 0; w < caja->category(c).widgetCount(); ++w) {
            const QString xml = caja->category(c).widget(w).domXml();
            QXmlStreamReader lector(xml);
            while (!lector.atEnd() && !(lector.readNext() == QXmlStreamReader::StartElement &&
                                        lector.name() == QStringLiteral("widget"))) {
            }
            entradas.emplace(lector.attributes().value(QStringLiteral("class")).toString(), xml);
        }
    core->setWidgetBox(nullptr);
    delete caja;
    ASSERT_TRUE(entradas.count(QStringLiteral("TGraphVYR")) && entradas.count(QStringLiteral("QLabel")));

    // The names of the widgets a paste adds to the form.
    const auto pega = [this] {
        const QList<QWidget*> antes = form->mainContainer()->findChildren<QWidget*>();
        core->formWindowManager()->setActiveFormWindow(form);
        form->clearSelection(true);
        QApplication::processEvents();  // the paste action follows the clipboard
        core->formWindowManager()->action(A::PasteAction)->trigger();
        QApplication::processEvents();
        QStringList nuevos;
        for (QWidget* w : form->mainContainer()->findChildren<QWidget*>())
            if (!antes.contains(w) && form->isManaged(w)) nuevos << w->objectName();
        return nuevos;
    };
    // Drops the widget box's entry of `clase`: its widget, as Designer's drop pastes it.
    const auto suelta = [&](const char* clase) {
        const QString xml = entradas[QString::fromLatin1(clase)];
        const qsizetype desde = xml.indexOf(QStringLiteral("<widget"));
        const qsizetype hasta = xml.lastIndexOf(QStringLiteral("</widget>")) + 9;
        QApplication::clipboard()->setText(QStringLiteral("<ui version=\"4.0\"><widget>") + xml.mid(desde, hasta - desde) +
                                           QStringLiteral("</widget></ui>"));
        const QStringList nuevos = pega();
        return nuevos.value(0);
    };
    EXPECT_EQ(suelta("QLabel"), "label");
    EXPECT_EQ(suelta("QLabel"), "label_2");
    EXPECT_EQ(suelta("TGraphVYR"), "graphVYR");
    EXPECT_EQ(suelta("TGraphVYR"), "graphVYR_2");
    EXPECT_EQ(suelta("TEvalVYR"), "evalVYR");
    QWidget* e = form->mainContainer()->findChild<QWidget*>(QStringLiteral("evalVYR"));
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->metaObject()->className(), "TEvalVYR");

    // Copied and pasted: the next free names.
    Selecciona({form->mainContainer()->findChild<QWidget*>(QStringLiteral("graphVYR")), e});
    core->formWindowManager()->action(A::CopyAction)->trigger();
    QStringList copias = pega();
    copias.sort();
    EXPECT_EQ(copias, QStringList({"evalVYR_2", "graphVYR_3"}));

    // A stored form's names stay.
    form->setContents(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<widget class="TGraphVYR" name="GraphVYR1"/><widget class="TEvalVYR" name="EvalVYR1"/></widget>
<customwidgets><customwidget><class>TGraphVYR</class><extends>QWidget</extends><header>MathVYR/Graficas.h</header></customwidget>
<customwidget><class>TEvalVYR</class><extends>QWidget</extends><header>MathVYR/EvalVYR.h</header></customwidget></customwidgets></ui>)"));
    EXPECT_NE(form->mainContainer()->findChild<QWidget*>(QStringLiteral("GraphVYR1")), nullptr);
    EXPECT_NE(form->mainContainer()->findChild<QWidget*>(QStringLiteral("EvalVYR1")), nullptr);
    EXPECT_TRUE(form->contents().contains(QStringLiteral("name=\"EvalVYR1\"")));
}

// A value for every property: a different one of the same type, where the type is one a
// property editor edits as such; an invalid QVariant where it is not. Text and
// enumeration properties come from Designer's sheet in types of its own: they are given
// by the widget's property type instead.
QVariant OtroValor(QWidget* w, const QString& nombre, const QVariant& v)
{
    const int indice = w->metaObject()->indexOfProperty(nombre.toLatin1().constData());
    if (indice >= 0) {
        const QMetaProperty p = w->metaObject()->property(indice);
        if (p.isEnumType() && !p.isFlagType()) {
            const QMetaEnum e = p.enumerator();
            const int actual = p.read(w).toInt();
            for (int k = 0; k < e.keyCount(); ++k)
                if (e.value(k) != actual) return e.value(k);
            return {};
        }
        if (p.userType() == QMetaType::QString) return QStringLiteral("texto");
    }
    switch (v.userType()) {
    case QMetaType::Bool: return !v.toBool();
    case QMetaType::Int: return v.toInt() + 1;
    case QMetaType::Double: return v.toDouble() + 1;
    case QMetaType::QByteArray: return QByteArray("x+1");
    case QMetaType::QString: return QStringLiteral("texto");
    case QMetaType::QColor: return QColor(1, 2, 3);
    case QMetaType::QRect: return v.toRect().adjusted(1, 1, 1, 1);
    case QMetaType::QSize: return v.toSize().width() > 1000 ? v.toSize() - QSize(1, 1) : v.toSize() + QSize(1, 1);
    case QMetaType::QSizePolicy: {
        QSizePolicy p = v.value<QSizePolicy>();
        p.setHorizontalStretch(3);
        return p;
    }
    case QMetaType::QFont: {
        QFont f = v.value<QFont>();
        f.setBold(!f.bold());
        return f;
    }
    case QMetaType::QLocale: return QLocale(QLocale::German, QLocale::Germany);
    default: return {};
    }
}

// Whatever the property editor offers can be changed, and the saved form compiles: the
// evaluator offers its own properties, its name and its place only, and refuses others.
TEST_F(EditorDeFormularios, TodoLoQueOfreceElEditorDePropiedadesSeGuardaYCompila)
{
    DialogosDePrueba dialogos;
    auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 300, 200});
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {320, 10, 32, 32});

    QStringList ofrecidas;
    QDesignerPropertySheetExtension* hoja = Hoja(e);
    ASSERT_NE(hoja, nullptr);
    for (int i = 0; i < hoja->count(); ++i)
        if (hoja->isVisible(i)) ofrecidas << hoja->propertyName(i);
    ofrecidas.sort();
    // Designer lists writable properties: the evaluator's read-only results are not among them.
    EXPECT_EQ(ofrecidas, QStringList({"WithRadians", "_Expresion", "geometry", "objectName", "x_value"}));
    form->cursor()->setWidgetProperty(e, QStringLiteral("toolTip"), QStringLiteral("no"));
    form->cursor()->setWidgetProperty(e, QStringLiteral("styleSheet"), QStringLiteral("color: red"));
    EXPECT_TRUE(e->toolTip().isEmpty());
    EXPECT_TRUE(e->styleSheet().isEmpty());

    int cambiadas = 0;
    for (QWidget* w : {g, e}) {
        QDesignerPropertySheetExtension* h = Hoja(w);
        for (int i = 0; i < h->count(); ++i) {
            const QString nombre = h->propertyName(i);
            if (!h->isVisible(i) || !h->isEnabled(i) || nombre == QStringLiteral("objectName")) continue;
            const QVariant otro = OtroValor(w, nombre, h->property(i));
            if (!otro.isValid()) continue;
            form->cursor()->setWidgetProperty(w, nombre, otro);
            cambiadas += h->isChanged(i);
        }
    }
    EXPECT_GT(cambiadas, 20);
    const QString guardado = form->contents();
    EXPECT_FALSE(guardado.contains(QStringLiteral("toolTip\"><string>no")));
    QFile archivo(QStringLiteral(MATHVYR_FORMULARIO_COMPLETO));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(guardado.toUtf8());
}

// Form > Preview builds the form as a compiled program does: run-time state, no boxes
// (a failed evaluation raises its signal instead), and the evaluator shows nothing.
TEST_F(EditorDeFormularios, LaVistaPreviaSeComportaComoElPrograma)
{
    DialogosDePrueba dialogos;
    form->setContents(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
<widget class="TGraphVYR" name="GraphVYR1"><property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>200</height></rect></property>
<property name="Custom"><cstring>sin(</cstring></property></widget>
<widget class="TEvalVYR" name="EvalVYR1"><property name="geometry"><rect><x>300</x><y>10</y><width>32</width><height>32</height></rect></property>
<property name="_Expresion"><cstring>log(x)</cstring></property></widget>
</widget><customwidgets><customwidget><class>TGraphVYR</class><extends>QWidget</extends><header>MathVYR/Graficas.h</header></customwidget>
<customwidget><class>TEvalVYR</class><extends>QWidget</extends><header>MathVYR/EvalVYR.h</header></customwidget></customwidgets></ui>)"));
    QApplication::processEvents();
    EXPECT_EQ(dialogos.cajas.size(), 2u);  // opening the form in the designer shows its boxes
    dialogos.cajas.clear();

    const QWidgetList antes = QApplication::topLevelWidgets();
    core->formWindowManager()->setActiveFormWindow(form);
    QAction* vista = core->formWindowManager()->action(QDesignerFormWindowManagerInterface::DefaultPreviewAction);
    ASSERT_NE(vista, nullptr);
    vista->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.cajas.empty());

    TGraphVYR* grafica = nullptr;
    TEvalVYR* evaluador = nullptr;
    QWidget* sustituto = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (antes.contains(w)) continue;
        if (!grafica) grafica = w->findChild<TGraphVYR*>(QStringLiteral("GraphVYR1"));
        if (!evaluador) evaluador = w->findChild<TEvalVYR*>(QStringLiteral("EvalVYR1"));
        if (!sustituto) sustituto = w->findChild<QWidget*>(QStringLiteral("EvalVYR1"));
    }
    ASSERT_NE(grafica, nullptr);
    ASSERT_NE(evaluador, nullptr);
    ASSERT_NE(sustituto, nullptr);
    EXPECT_FALSE(grafica->Disenando());
    EXPECT_FALSE(evaluador->Disenando());
    EXPECT_TRUE(evaluador->_ErrorExecute());  // log 0
    EXPECT_FALSE(sustituto->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!antes.contains(w)) w->close();
}

// The free view's four properties: in the property editor of every graph, saved only
// once changed (a reset takes them out again), and read back as saved. A form stored
// without them opens with the centred picture of its stored properties.
TEST_F(EditorDeFormularios, LasPropiedadesDeLaVistaLibreSoloSeGuardanCambiadas)
{
    DialogosDePrueba dialogos;
    auto* g = qobject_cast<TGraphVYR*>(Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 200}));
    ASSERT_NE(g, nullptr);
    Selecciona({g});
    QDesignerPropertyEditorInterface* propiedades = core->propertyEditor();
    propiedades->setObject(g);
    QStringList filas;
    for (auto* arbol : propiedades->findChildren<QTreeWidget*>())
        for (QTreeWidgetItemIterator it(arbol); *it; ++it) filas << (*it)->text(0);
    const QStringList nuevas = {"viewRect", "curveWidth", "showLabels", "interactive"};
    QDesignerPropertySheetExtension* hoja = Hoja(g);
    for (const QString& nombre : nuevas) {
        EXPECT_TRUE(filas.contains(nombre)) << qPrintable(nombre);
        const int i = hoja->indexOf(nombre);
        ASSERT_GE(i, 0) << qPrintable(nombre);
        EXPECT_TRUE(hoja->isVisible(i) && hoja->isEnabled(i)) << qPrintable(nombre);
        EXPECT_FALSE(hoja->isChanged(i)) << qPrintable(nombre);
    }
    // Which of them the saved form holds, in that order.
    const auto guardadas = [this, &nuevas] {
        QStringList hay;
        const QString guardado = form->contents();
        for (const QString& nombre : nuevas)
            if (guardado.contains(QStringLiteral("name=\"%1\"").arg(nombre))) hay << nombre;
        return hay.join(QLatin1Char(' ')).toStdString();
    };

    // Other properties changed, these untouched: none of them in the saved form.
    form->cursor()->setWidgetProperty(g, QStringLiteral("Scale"), 25);
    ASSERT_TRUE(form->contents().contains(QStringLiteral("name=\"Scale\"")));
    EXPECT_EQ(guardadas(), "");

    // Changed in the property editor: saved, and opened again with the same values.
    const QRectF vista(-2, -1, 4, 2);
    form->cursor()->setWidgetProperty(g, QStringLiteral("viewRect"), vista);
    form->cursor()->setWidgetProperty(g, QStringLiteral("curveWidth"), 2.5);
    form->cursor()->setWidgetProperty(g, QStringLiteral("showLabels"), true);
    form->cursor()->setWidgetProperty(g, QStringLiteral("interactive"), true);
    EXPECT_EQ(g->viewRect(), vista);
    EXPECT_EQ(guardadas(), "viewRect curveWidth showLabels interactive");
    QDesignerFormWindowInterface* otro = core->formWindowManager()->createFormWindow(nullptr);
    otro->setContents(form->contents());
    auto* g2 = otro->mainContainer()->findChild<TGraphVYR*>(QStringLiteral("GraphVYR1"));
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(g2->viewRect(), vista);
    EXPECT_EQ(g2->curveWidth(), 2.5);
    EXPECT_TRUE(g2->showLabels());
    EXPECT_TRUE(g2->interactive());
    delete otro;

    // Reset in the property editor: the initial values, no longer saved.
    for (const QString& nombre : nuevas) form->cursor()->resetWidgetProperty(g, nombre);
    QApplication::processEvents();
    EXPECT_TRUE(g->viewRect().isNull());
    EXPECT_EQ(g->curveWidth(), 1.0);
    EXPECT_FALSE(g->showLabels());
    EXPECT_FALSE(g->interactive());
    EXPECT_EQ(guardadas(), "");

    // A form stored without them: the initial values, and the pixels of a graph given
    // the same stored properties in code.
    form->setContents(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
<widget class="TGraphVYR" name="GraphVYR1"><property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>150</height></rect></property>
<property name="_Function"><enum>TGraphVYR::_Cos</enum></property><property name="Scale"><number>25</number></property></widget>
</widget><customwidgets><customwidget><class>TGraphVYR</class><extends>QWidget</extends><header>MathVYR/Graficas.h</header></customwidget></customwidgets></ui>)"));
    QApplication::processEvents();
    auto* cargada = form->mainContainer()->findChild<TGraphVYR*>(QStringLiteral("GraphVYR1"));
    ASSERT_NE(cargada, nullptr);
    EXPECT_TRUE(cargada->viewRect().isNull());
    EXPECT_EQ(cargada->curveWidth(), 1.0);
    EXPECT_FALSE(cargada->showLabels());
    EXPECT_FALSE(cargada->interactive());
    EXPECT_EQ(guardadas(), "");
    QWidget padre;
    auto* enCodigo = new TGraphVYR(&padre);
    enCodigo->resize(200, 150);
    enCodigo->NuevaFuncion(TGraphVYR::_Cos);
    enCodigo->PonEscala(25);
    cargada->MuestraGrafica();
    enCodigo->MuestraGrafica();
    ASSERT_EQ(cargada->size(), enCodigo->size());
    EXPECT_TRUE(Marco(*cargada) == Marco(*enCodigo));
}

// ---------------------------------------------------------------- layouts

// Whether `w` stands in a layout or a splitter of its parent.
bool EnDisposicion(const QWidget* w)
{
    const QWidget* padre = w->parentWidget();
    return padre && (qobject_cast<const QSplitter*>(padre) || (padre->layout() && padre->layout()->indexOf(w) >= 0));
}

// Whether the saved form holds the widget named `nombre` inside a layout's item or a
// splitter.
bool GuardadoEnDisposicion(const QString& ui, const QString& nombre)
{
    QXmlStreamReader xml(ui);
    QStringList abiertos;  // "item", or the class of each open widget
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && (xml.name() == QStringLiteral("item") || xml.name() == QStringLiteral("widget"))) {
            if (xml.attributes().value(QStringLiteral("name")) == nombre)
                return abiertos.contains(QStringLiteral("item")) || abiertos.contains(QStringLiteral("QSplitter"));
            abiertos << (xml.name() == QStringLiteral("item") ? QStringLiteral("item")
                                                             : xml.attributes().value(QStringLiteral("class")).toString());
        }
        if (xml.isEndElement() && (xml.name() == QStringLiteral("item") || xml.name() == QStringLiteral("widget")))
            abiertos.removeLast();
    }
    return false;
}

// Compiles the form with uic: it must not put the evaluator into a layout.
void CompruebaUic(const QString& ui)
{
    QTemporaryFile archivo(QDir::tempPath() + QStringLiteral("/formXXXXXX.ui"));
    ASSERT_TRUE(archivo.open());
    archivo.write(ui.toUtf8());
    archivo.close();
    QProcess uic;
    uic.start(QStringLiteral(MATHVYR_UIC), {archivo.fileName()});
    ASSERT_TRUE(uic.waitForFinished());
    const QString codigo = QString::fromUtf8(uic.readAllStandardOutput());
    EXPECT_TRUE(codigo.contains(QStringLiteral("EvalVYR1 = new TEvalVYR(")));
    EXPECT_FALSE(codigo.contains(QStringLiteral("addWidget(EvalVYR1"))) << qPrintable(codigo);
}

// Records what Qt and Designer warn about while it lives.
class Avisos {
public:
    Avisos() : FAnterior(qInstallMessageHandler(&Anota)) { FActual = this; }
    ~Avisos()
    {
        qInstallMessageHandler(FAnterior);
        FActual = nullptr;
    }
    Avisos(const Avisos&) = delete;
    Avisos& operator=(const Avisos&) = delete;
    QStringList textos;

private:
    static void Anota(QtMsgType tipo, const QMessageLogContext&, const QString& mensaje)
    {
        if (FActual && tipo != QtDebugMsg && tipo != QtInfoMsg) FActual->textos << mensaje;
    }
    QtMessageHandler FAnterior;
    static inline Avisos* FActual = nullptr;
};

class Disposiciones : public EditorDeFormularios {
protected:
    void Dispone(QDesignerFormWindowManagerInterface::Action accion)
    {
        core->formWindowManager()->setActiveFormWindow(form);
        QApplication::processEvents();  // the layout actions follow the selection
        QAction* a = core->formWindowManager()->action(accion);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled()) << qPrintable(a->text());
        a->trigger();
        QApplication::processEvents();
    }
    // The evaluator stands free at its place, the graph in the layout, and the form
    // compiles; undo and redo keep it so.
    void CompruebaFuera(QWidget* g, QWidget* e, QPoint lugar)
    {
        EXPECT_TRUE(EnDisposicion(g));
        EXPECT_FALSE(EnDisposicion(e));
        EXPECT_FALSE(e->isHidden());
        EXPECT_EQ(e->parentWidget()->mapTo(form->mainContainer(), e->pos()), lugar);
        EXPECT_EQ(e->size(), QSize(32, 32));
        const QString guardado = form->contents();
        EXPECT_TRUE(GuardadoEnDisposicion(guardado, QStringLiteral("GraphVYR1"))) << qPrintable(guardado);
        EXPECT_FALSE(GuardadoEnDisposicion(guardado, QStringLiteral("EvalVYR1"))) << qPrintable(guardado);
        CompruebaUic(guardado);
    }
};

TEST_F(Disposiciones, ElEvaluadorQuedaFueraDeTodaDisposicion)
{
    using A = QDesignerFormWindowManagerInterface;
    struct Forma {
        const char* nombre;
        bool seleccion;  // lay out the selection (else the whole form)
        A::Action accion;
    };
    const Forma formas[] = {
        {"form horizontal", false, A::HorizontalLayoutAction}, {"form vertical", false, A::VerticalLayoutAction},
        {"form grid", false, A::GridLayoutAction},             {"form form layout", false, A::FormLayoutAction},
        {"selection horizontal", true, A::HorizontalLayoutAction},
        {"selection grid", true, A::GridLayoutAction},         {"selection splitter", true, A::SplitVerticalAction},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nombre);
        DialogosDePrueba dialogos;
        form->setContents(QString::fromLatin1(FormularioVacio));
        auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 150});
        auto* b = Suelta("QPushButton", "boton", {10, 200, 80, 30});
        auto* e = Suelta("TEvalVYR", "EvalVYR1", {300, 20, 32, 32});
        // Designer has nothing to warn about: the evaluator is never in its commands.
        Avisos avisos;
        if (f.seleccion)
            Selecciona({g, b, e});
        else
            Selecciona({form->mainContainer()});
        Dispone(f.accion);
        CompruebaFuera(g, e, {300, 20});

        form->commandHistory()->undo();
        QApplication::processEvents();
        EXPECT_FALSE(EnDisposicion(g));
        EXPECT_FALSE(EnDisposicion(e));
        EXPECT_EQ(e->parentWidget()->mapTo(form->mainContainer(), e->pos()), QPoint(300, 20));
        form->commandHistory()->redo();
        QApplication::processEvents();
        CompruebaFuera(g, e, {300, 20});
        EXPECT_TRUE(dialogos.cajas.empty());
        EXPECT_TRUE(avisos.textos.isEmpty()) << qPrintable(avisos.textos.join(QLatin1Char('\n')));
    }
}

// A splitter made of a selection that holds the evaluator is the splitter of the same
// selection without it: the same place and size, the same panes.
TEST_F(Disposiciones, UnDivisorSeHaceComoSiElEvaluadorNoEstuvieraSeleccionado)
{
    using A = QDesignerFormWindowManagerInterface;
    struct Caso {
        const char* nombre;
        A::Action accion;
        bool todo;  // Select All, else the two graphs and the button
    };
    const Caso casos[] = {
        {"horizontal splitter", A::SplitHorizontalAction, false},
        {"vertical splitter", A::SplitVerticalAction, false},
        {"horizontal splitter, all selected", A::SplitHorizontalAction, true},
        {"horizontal layout, all selected", A::HorizontalLayoutAction, true},
    };
    // What the splitter (or layout widget) made of the selection holds and where.
    const auto divide = [this](A::Action accion, bool todo, bool conEvaluador) {
        form->setContents(QString::fromLatin1(FormularioVacio));
        auto* g1 = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 200});
        auto* g2 = Suelta("TGraphVYR", "GraphVYR2", {220, 10, 200, 200});
        auto* b = Suelta("QPushButton", "boton", {10, 220, 80, 30});
        if (conEvaluador) Suelta("TEvalVYR", "EvalVYR1", {440, 240, 32, 32});
        if (todo) {
            Selecciona({});
            core->formWindowManager()->setActiveFormWindow(form);
            core->formWindowManager()->action(A::SelectAllAction)->trigger();
        } else {
            Selecciona({g1, g2, b});
            if (conEvaluador) form->selectWidget(form->mainContainer()->findChild<QWidget*>("EvalVYR1"), true);
        }
        Dispone(accion);
        QWidget* caja = g1->parentWidget();
        QStringList hecho{QString::fromLatin1(caja->metaObject()->className()),
                          QStringLiteral("%1,%2 %3x%4").arg(caja->x()).arg(caja->y()).arg(caja->width()).arg(caja->height())};
        for (QWidget* w : {g1, g2, b})
            hecho << QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(w->width()).arg(w->height());
        return hecho;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QStringList sin = divide(c.accion, c.todo, false);
        Avisos avisos;
        const QStringList con = divide(c.accion, c.todo, true);
        EXPECT_EQ(con.join(QStringLiteral(" | ")), sin.join(QStringLiteral(" | ")));
        QWidget* e = form->mainContainer()->findChild<QWidget*>(QStringLiteral("EvalVYR1"));
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(EnDisposicion(e));
        EXPECT_EQ(e->parentWidget()->mapTo(form->mainContainer(), e->pos()), QPoint(440, 240));
        EXPECT_TRUE(avisos.textos.isEmpty()) << qPrintable(avisos.textos.join(QLatin1Char('\n')));
    }

    // A graph and the evaluator: the graph alone, which Designer does not lay out.
    form->setContents(QString::fromLatin1(FormularioVacio));
    auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 200});
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {300, 20, 32, 32});
    Selecciona({g, e});
    const int antes = form->commandHistory()->count();
    Dispone(A::SplitHorizontalAction);
    EXPECT_EQ(form->commandHistory()->count(), antes);
    EXPECT_EQ(g->parentWidget(), form->mainContainer());
    EXPECT_EQ(g->geometry(), QRect(10, 10, 200, 200));
    EXPECT_FALSE(EnDisposicion(e));

    // Only evaluators selected: nothing to lay out, nothing done.
    form->setContents(QString::fromLatin1(FormularioVacio));
    auto* e1 = Suelta("TEvalVYR", "EvalVYR1", {300, 20, 32, 32});
    auto* e2 = Suelta("TEvalVYR", "EvalVYR2", {300, 80, 32, 32});
    Selecciona({e1, e2});
    const int pasos = form->commandHistory()->count();
    Dispone(A::GridLayoutAction);
    EXPECT_EQ(form->commandHistory()->count(), pasos);
    EXPECT_EQ(e1->parentWidget(), form->mainContainer());
    EXPECT_EQ(e2->pos(), QPoint(300, 80));
}

TEST_F(Disposiciones, RomperYVolverADisponerDejaFueraAlEvaluador)
{
    using A = QDesignerFormWindowManagerInterface;
    auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 150});
    Suelta("QPushButton", "boton", {10, 200, 80, 30});
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {300, 20, 32, 32});
    Avisos avisos;
    Selecciona({form->mainContainer()});
    Dispone(A::VerticalLayoutAction);
    Selecciona({form->mainContainer()});
    Dispone(A::BreakLayoutAction);
    EXPECT_FALSE(EnDisposicion(g));
    EXPECT_FALSE(EnDisposicion(e));
    Selecciona({form->mainContainer()});
    Dispone(A::GridLayoutAction);
    CompruebaFuera(g, e, {300, 20});

    // Breaking each kind of layout of the form and undoing the break gives the layout
    // back, the evaluator still out of it; so does changing a layout into another.
    for (const A::Action accion : {A::GridLayoutAction, A::FormLayoutAction, A::HorizontalLayoutAction}) {
        Selecciona({form->mainContainer()});
        Dispone(A::BreakLayoutAction);
        Selecciona({form->mainContainer()});
        Dispone(accion);
        Selecciona({form->mainContainer()});
        Dispone(A::BreakLayoutAction);
        form->commandHistory()->undo();
        QApplication::processEvents();
        CompruebaFuera(g, e, {300, 20});
        form->commandHistory()->redo();
        QApplication::processEvents();
        EXPECT_FALSE(EnDisposicion(g));
        form->commandHistory()->undo();
        QApplication::processEvents();
    }
    Selecciona({form->mainContainer()});
    Dispone(A::VerticalLayoutAction);  // horizontal into vertical
    CompruebaFuera(g, e, {300, 20});
    form->commandHistory()->undo();
    QApplication::processEvents();
    CompruebaFuera(g, e, {300, 20});
    EXPECT_TRUE(avisos.textos.isEmpty()) << qPrintable(avisos.textos.join(QLatin1Char('\n')));
}

// A form saved with the evaluator inside a layout (as earlier versions of the package
// let Designer save it) opens with the evaluator taken out, everything else as stored.
TEST_F(Disposiciones, UnFormularioConElEvaluadorDentroDeUnaDisposicionSeRepara)
{
    DialogosDePrueba dialogos;
    form->setContents(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>
<layout class="QHBoxLayout" name="horizontalLayout">
<item><widget class="TGraphVYR" name="GraphVYR1"><property name="Scale"><number>25</number></property></widget></item>
<item><widget class="TEvalVYR" name="EvalVYR1"><property name="_Expresion"><cstring>x+1</cstring></property>
<property name="x_value"><double>2.000000000000000</double></property></widget></item>
</layout></widget>
<customwidgets><customwidget><class>TGraphVYR</class><extends>QWidget</extends><header>MathVYR/Graficas.h</header></customwidget>
<customwidget><class>TEvalVYR</class><extends>QWidget</extends><header>MathVYR/EvalVYR.h</header></customwidget></customwidgets></ui>)"));
    QApplication::processEvents();
    QWidget* g = form->mainContainer()->findChild<QWidget*>(QStringLiteral("GraphVYR1"));
    QWidget* e = form->mainContainer()->findChild<QWidget*>(QStringLiteral("EvalVYR1"));
    ASSERT_TRUE(g && e);
    EXPECT_TRUE(EnDisposicion(g));
    EXPECT_FALSE(EnDisposicion(e));
    EXPECT_EQ(e->property("_Result").toDouble(), 3.0);
    EXPECT_EQ(g->property("Scale").toInt(), 25);
    const QString guardado = form->contents();
    EXPECT_FALSE(GuardadoEnDisposicion(guardado, QStringLiteral("EvalVYR1"))) << qPrintable(guardado);
    EXPECT_TRUE(guardado.contains(QStringLiteral("<cstring>x+1</cstring>")));
    EXPECT_TRUE(guardado.contains(QStringLiteral("<number>25</number>")));
    CompruebaUic(guardado);
    QFile archivo(QStringLiteral(MATHVYR_FORMULARIO_DISPUESTO));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(guardado.toUtf8());
}

// The evaluator's context menu: its editor, and none of Designer's widget entries that
// would do nothing for it.
TEST_F(Disposiciones, ElMenuDelEvaluadorSoloOfreceLoQueSirve)
{
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {300, 20, 32, 32});
    auto* interno = qobject_cast<QDesignerTaskMenuExtension*>(
        core->extensionManager()->extension(e, QStringLiteral("QDesignerInternalTaskMenuExtension")));
    ASSERT_NE(interno, nullptr);
    EXPECT_TRUE(interno->taskActions().isEmpty());
    ASSERT_NE(Accion(e, "Edit _Expresion..."), nullptr);
    // A graph keeps Designer's own entries.
    auto* g = Suelta("TGraphVYR", "GraphVYR1", {10, 10, 200, 150});
    auto* deLaGrafica = qobject_cast<QDesignerTaskMenuExtension*>(
        core->extensionManager()->extension(g, QStringLiteral("QDesignerInternalTaskMenuExtension")));
    ASSERT_NE(deLaGrafica, nullptr);
    EXPECT_FALSE(deLaGrafica->taskActions().isEmpty());
}

} // namespace

namespace {

// ---------------------------------------------------------------- undo

// The steps of the form's undo history, and how many of them are done.
QStringList Historia(const QUndoStack* h)
{
    QStringList pasos;
    for (int i = 0; i < h->index(); ++i) pasos << h->text(i);
    return pasos;
}

// What undo and redo must give back: the graph's properties and its picture.
struct Estado {
    QByteArray custom;
    int escala;
    int funcion;
    std::vector<platform::TColor> marco;
    bool operator==(const Estado& o) const
    {
        return custom == o.custom && escala == o.escala && funcion == o.funcion && marco == o.marco;
    }
};

class Deshacer : public EditorDeFormularios {
protected:
    // The text Designer's property editor shows for the property `nombre`.
    QString TextoEnElEditorDePropiedades(const QString& nombre) const
    {
        for (auto* arbol : core->propertyEditor()->findChildren<QTreeWidget*>())
            for (QTreeWidgetItemIterator it(arbol); *it; ++it)
                if ((*it)->text(0) == nombre) return (*it)->text(1);
        return QStringLiteral("<no such row>");
    }
    Deshacer()
    {
        g = qobject_cast<TGraphVYR*>(Suelta("TGraphVYR", "GraphVYR1", {10, 10, 120, 100}));
        g->MuestraGrafica();  // as the form's first paint does
        form->commandHistory()->clear();
        Selecciona({g});
    }
    Estado Ahora() const
    {
        return {g->customTexto(), g->Scale(), g->_Function(), Marco(*g)};
    }
    bool Cambiada(const char* propiedad)
    {
        QDesignerPropertySheetExtension* h = Hoja(g);
        return h->isChanged(h->indexOf(QString::fromLatin1(propiedad)));
    }
    TGraphVYR* g;
    CursorDePrueba cursor;
};

// One step per accepted edit, typed, through a task-menu editor or reset; none for a
// refused scale, which changes nothing; a refused expression is the step that empties
// it (none when it was empty already); the property is shown as changed only when it is.
TEST_F(Deshacer, UnaEdicionEsUnPasoYUnaRechazadaNinguno)
{
    DialogosDePrueba dialogos;
    QUndoStack* h = form->commandHistory();
    auto* numero = CampoDelEditorDePropiedades<QSpinBox>();
    for (const char* fuera : {"0", "501"}) {
        Teclea(numero, g, "Scale", fuera);
        EXPECT_TRUE(Historia(h).isEmpty()) << fuera;
        EXPECT_EQ(g->Scale(), 10);
        EXPECT_FALSE(Cambiada("Scale")) << fuera;
    }
    Teclea(numero, g, "Scale", "20");
    EXPECT_EQ(Historia(h), QStringList({"Change Scale"}));
    EXPECT_TRUE(Cambiada("Scale"));
    Teclea(numero, g, "Scale", "501");
    EXPECT_EQ(Historia(h), QStringList({"Change Scale"}));
    EXPECT_TRUE(Cambiada("Scale"));
    delete numero;

    dialogos.respuesta = "501";
    Accion(g, "Edit Scale...")->trigger();
    dialogos.respuesta = "30";
    Accion(g, "Edit Scale...")->trigger();
    EXPECT_EQ(Historia(h), QStringList({"Change Scale", "Change Scale"}));

    form->cursor()->setWidgetProperty(g, QStringLiteral("_Function"), QVariant::fromValue(TGraphVYR::_Custom));
    auto* campo = CampoDelEditorDePropiedades<QLineEdit>();
    Teclea(campo, g, "Custom", "cos(x)+1");
    dialogos.cajas.clear();
    Teclea(campo, g, "Custom", "sin(x)+");
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_TRUE(g->Custom().empty());
    EXPECT_FALSE(Cambiada("Custom"));
    dialogos.respuesta = "sin(";
    Accion(g, "Edit Custom...")->trigger();  // refused while empty: nothing changes
    EXPECT_EQ(dialogos.cajas.size(), 2u);
    dialogos.respuesta = "x^2";
    Accion(g, "Edit Custom...")->trigger();
    const QStringList hechas = {"Change Scale", "Change Scale", "Changed '_Function' of 'GraphVYR1'", "Change Custom",
                                "Change Custom", "Change Custom"};
    EXPECT_EQ(Historia(h), hechas);
    form->cursor()->resetWidgetProperty(g, QStringLiteral("Custom"));
    EXPECT_TRUE(g->Custom().empty());
    EXPECT_EQ(h->index(), hechas.size() + 1);
    EXPECT_EQ(dialogos.cajas.size(), 2u);  // the reset to the empty expression shows none
    delete campo;
}

// Undoing every step and redoing every step gives back each state: properties and
// picture; no box on the way, also where an expression goes back to empty. A refused
// edit at the end is the step that emptied the expression: redoing everything ends
// where the developer was.
TEST_F(Deshacer, DeshacerYRehacerDevuelvenCadaEstado)
{
    DialogosDePrueba dialogos;
    QUndoStack* h = form->commandHistory();
    std::vector<Estado> estados{Ahora()};
    auto* campo = CampoDelEditorDePropiedades<QLineEdit>();
    form->cursor()->setWidgetProperty(g, QStringLiteral("_Function"), QVariant::fromValue(TGraphVYR::_Custom));
    estados.push_back(Ahora());
    Teclea(campo, g, "Custom", "2*x+1");
    estados.push_back(Ahora());
    dialogos.respuesta = "25";
    Accion(g, "Edit Scale...")->trigger();
    estados.push_back(Ahora());
    Teclea(campo, g, "Custom", "cos(x)+1");
    estados.push_back(Ahora());
    Teclea(campo, g, "Custom", "");  // cleared: a step, no box
    estados.push_back(Ahora());
    Teclea(campo, g, "Custom", "x*x");
    estados.push_back(Ahora());
    Teclea(campo, g, "Custom", "sin(x)+");  // refused: the expression emptied
    estados.push_back(Ahora());
    delete campo;  // the developer leaves the field, then undoes
    ASSERT_EQ(h->index(), static_cast<int>(estados.size()) - 1);
    dialogos.cajas.clear();

    for (int i = static_cast<int>(estados.size()) - 2; i >= 0; --i) {
        h->undo();
        EXPECT_TRUE(Ahora() == estados[static_cast<std::size_t>(i)]) << "undo to state " << i;
    }
    for (std::size_t i = 1; i < estados.size(); ++i) {
        h->redo();
        EXPECT_TRUE(Ahora() == estados[i]) << "redo to state " << i;
    }
    EXPECT_TRUE(g->customTexto().isEmpty());
    EXPECT_TRUE(dialogos.cajas.empty()) << qPrintable(dialogos.cajas.front().mensaje);
}

// Designer's text dialog (the "..." button of a text property) writes its text itself,
// twice in a row: a refused text shows one box, and empties nothing when the expression
// was empty; an accepted one is one step.
TEST_F(Deshacer, ElDialogoDeTextoDeDesignerEsComoTeclear)
{
    DialogosDePrueba dialogos;
    QUndoStack* h = form->commandHistory();
    form->cursor()->setWidgetProperty(g, QStringLiteral("_Function"), QVariant::fromValue(TGraphVYR::_Custom));
    const QStringList antes = Historia(h);
    core->propertyEditor()->setObject(g);
    for (int i = 0; i < 2; ++i) form->cursor()->setWidgetProperty(g, QStringLiteral("Custom"), QByteArray("sin(x)+"));
    QApplication::processEvents();
    EXPECT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_TRUE(g->Custom().empty());
    EXPECT_EQ(Historia(h), antes);
    EXPECT_EQ(TextoEnElEditorDePropiedades(QStringLiteral("Custom")), QString());  // what is stored
    for (int i = 0; i < 2; ++i) form->cursor()->setWidgetProperty(g, QStringLiteral("Custom"), QByteArray("x*x"));
    QApplication::processEvents();
    EXPECT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(g->customTexto(), "x*x");
    EXPECT_EQ(h->index(), antes.size() + 1);

    // A refused text typed next: Designer merges its keystrokes into its step of x*x,
    // which keeps x*x all the same; the refusal is a step of its own.
    auto* campo = CampoDelEditorDePropiedades<QLineEdit>();
    Teclea(campo, g, "Custom", "sin(x)+");
    delete campo;
    EXPECT_EQ(dialogos.cajas.size(), 2u);
    EXPECT_TRUE(g->Custom().empty());
    EXPECT_EQ(h->index(), antes.size() + 2);
    h->undo();
    EXPECT_EQ(g->customTexto(), "x*x");
    h->undo();
    EXPECT_TRUE(g->Custom().empty());
    h->redo();
    EXPECT_EQ(g->customTexto(), "x*x");
    h->redo();
    EXPECT_TRUE(g->Custom().empty());
    EXPECT_EQ(dialogos.cajas.size(), 2u);
}

// How many of the boxes shown said that an expression was refused.
std::size_t Rechazos(const DialogosDePrueba& dialogos)
{
    std::size_t n = 0;
    for (const CajaMostrada& caja : dialogos.cajas) n += caja.mensaje == QStringLiteral("Error in expresion");
    return n;
}

// A refused expression empties the property: that is one step, from the good text to
// the empty one, whichever way the text came; its box shows once, when it is refused,
// and neither undo nor redo shows it again. Undo gives the good text back (the
// evaluator evaluates it, with its result box), redo empties it.
TEST_F(Deshacer, UnaExpresionRechazadaEsElPasoQueLaVacia)
{
    enum Via { Tecleada, DialogoDelPaquete, DialogoDeDesigner };
    struct Caso {
        const char* nombre;
        Via via;
        bool evaluador;
    };
    const Caso casos[] = {
        {"graph, typed", Tecleada, false},
        {"graph, package dialog", DialogoDelPaquete, false},
        {"graph, Designer's text dialog", DialogoDeDesigner, false},
        {"evaluator, typed", Tecleada, true},
        {"evaluator, package dialog", DialogoDelPaquete, true},
    };
    int evaluadores = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DialogosDePrueba dialogos;
        QWidget* w = g;
        const char* propiedad = "Custom";
        const char* accion = "Edit Custom...";
        if (c.evaluador) {
            const QByteArray nombre = "EvalVYR" + QByteArray::number(++evaluadores);
            w = Suelta("TEvalVYR", nombre.constData(), {300, 20 + 40 * evaluadores, 32, 32});
            propiedad = "_Expresion";
            accion = "Edit _Expresion...";
        }
        Selecciona({w});
        QDesignerPropertySheetExtension* hoja = Hoja(w);
        const int indice = hoja->indexOf(QString::fromLatin1(propiedad));
        const auto escribe = [&](const QByteArray& texto) {
            switch (c.via) {
            case Tecleada: {
                auto* campo = CampoDelEditorDePropiedades<QLineEdit>();
                Teclea(campo, w, propiedad, texto);
                delete campo;
                break;
            }
            case DialogoDelPaquete:
                dialogos.respuesta = QString::fromLatin1(texto);
                Accion(w, QString::fromLatin1(accion))->trigger();
                break;
            case DialogoDeDesigner:
                core->propertyEditor()->setObject(w);
                for (int i = 0; i < 2; ++i) form->cursor()->setWidgetProperty(w, QString::fromLatin1(propiedad), texto);
                QApplication::processEvents();
                break;
            }
        };
        const auto texto = [&] { return w->property(propiedad).toByteArray(); };
        QUndoStack* h = form->commandHistory();
        escribe("x^2/4");
        ASSERT_EQ(texto(), "x^2/4");
        const int pasos = h->index();
        const std::size_t cajas = dialogos.cajas.size();

        escribe("sin(x)+");
        EXPECT_TRUE(texto().isEmpty());
        EXPECT_EQ(h->index(), pasos + 1);
        ASSERT_EQ(dialogos.cajas.size(), cajas + 1);
        EXPECT_EQ(Rechazos(dialogos), 1u);
        EXPECT_FALSE(hoja->isChanged(indice));

        h->undo();
        EXPECT_EQ(texto(), "x^2/4");
        EXPECT_TRUE(hoja->isChanged(indice));
        h->redo();
        EXPECT_TRUE(texto().isEmpty());
        EXPECT_FALSE(hoja->isChanged(indice));
        EXPECT_EQ(Rechazos(dialogos), 1u);
        if (!c.evaluador) {
            EXPECT_EQ(dialogos.cajas.size(), cajas + 1);
        }
        EXPECT_FALSE(form->contents().contains(QStringLiteral("name=\"%1\"").arg(QString::fromLatin1(propiedad))));
    }
}

// Reset of Scale (the property editor's arrow) while the field of Scale has the focus:
// the initial scale at once, as one reset step, and the property not changed, so the
// form does not store it; a value being typed gives way to it.
TEST_F(Deshacer, ReiniciarLaEscalaActuaEnUnPaso)
{
    struct Caso {
        const char* nombre;
        const char* tecleada;  // typed and not committed when the arrow is clicked
    };
    for (const Caso& c : {Caso{"nothing typed", nullptr}, Caso{"40 being typed", "40"}}) {
        SCOPED_TRACE(c.nombre);
        DialogosDePrueba dialogos;
        QUndoStack* h = form->commandHistory();
        auto* numero = CampoDelEditorDePropiedades<QSpinBox>();
        Teclea(numero, g, "Scale", "25");
        ASSERT_EQ(g->Scale(), 25);
        ASSERT_TRUE(Cambiada("Scale"));
        const int pasos = h->index();
        if (c.tecleada) Teclea(numero, g, "Scale", c.tecleada, false);
        form->cursor()->resetWidgetProperty(g, QStringLiteral("Scale"));  // the arrow's reset command
        EXPECT_EQ(g->Scale(), 10);
        QApplication::processEvents();
        EXPECT_EQ(g->Scale(), 10);
        EXPECT_FALSE(Cambiada("Scale"));
        ASSERT_EQ(h->index(), pasos + 1);
        EXPECT_TRUE(h->text(pasos).startsWith(QStringLiteral("Reset"))) << qPrintable(h->text(pasos));
        EXPECT_FALSE(form->contents().contains(QStringLiteral("name=\"Scale\"")));

        Q_EMIT numero->editingFinished();  // the field loses the focus
        QApplication::processEvents();
        QApplication::processEvents();
        delete numero;
        EXPECT_EQ(g->Scale(), 10);
        EXPECT_EQ(h->index(), pasos + 1);
        EXPECT_FALSE(Cambiada("Scale"));

        h->undo();
        EXPECT_EQ(g->Scale(), 25);
        EXPECT_TRUE(Cambiada("Scale"));
        h->redo();
        EXPECT_EQ(g->Scale(), 10);
        EXPECT_FALSE(Cambiada("Scale"));
        EXPECT_TRUE(dialogos.cajas.empty());
    }
}

TEST_F(Deshacer, ElEvaluadorVuelveASuExpresionVaciaSinCaja)
{
    DialogosDePrueba dialogos;
    auto* e = Suelta("TEvalVYR", "EvalVYR1", {300, 20, 32, 32});
    form->commandHistory()->clear();
    Selecciona({e});
    auto* campo = CampoDelEditorDePropiedades<QLineEdit>();
    Teclea(campo, e, "_Expresion", "2");
    ASSERT_EQ(dialogos.cajas.size(), 1u);  // Result = 2.00000000
    delete campo;  // the developer leaves the field, then undoes
    EXPECT_EQ(Historia(form->commandHistory()), QStringList({"Change _Expresion"}));
    form->commandHistory()->undo();
    EXPECT_TRUE(e->property("_Expresion").toByteArray().isEmpty());
    form->commandHistory()->redo();
    EXPECT_EQ(e->property("_Result").toDouble(), 2.0);
    EXPECT_EQ(dialogos.cajas.size(), 2u);  // the redo evaluates again: its result box
    form->cursor()->resetWidgetProperty(e, QStringLiteral("_Expresion"));
    EXPECT_TRUE(e->property("_Expresion").toByteArray().isEmpty());
    EXPECT_EQ(dialogos.cajas.size(), 2u);
}

} // namespace
