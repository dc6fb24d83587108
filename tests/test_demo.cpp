// The demonstration form, driven offscreen as a user would drive it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#ifdef MATHVYR_DEMO_IMPRESION
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#endif

#include <cmath>

#include "CursorDePrueba.h"
#include "DialogosDePrueba.h"
#include "ExpressionValidator.h"
#include "NucleoGrafica.h"
#include "frmMathVYRDemo.h"

namespace {

class Demo : public ::testing::Test {
protected:
    Demo() { form.show(); }

    // Picks an item of a combo box as the user does (fires `activated`).
    static void Elige(QComboBox* combo, int indice)
    {
        combo->setCurrentIndex(indice);
        Q_EMIT combo->activated(indice);
    }
    QString Calcula(const QString& expresion, const QString& x)
    {
        form.cboExpresion->setEditText(expresion);
        form.txtValue->setText(x);
        QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
        return form.txtResult->text();
    }
    void MueveRaton(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(form.GraphVYR1->mapToGlobal(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.GraphVYR1, &e);
    }

    DialogosDePrueba dialogos;
    CursorDePrueba cursor;
    TfrmDemo form;
};

TEST_F(Demo, ArrancaComoSeGuardo)
{
    EXPECT_EQ(form.windowTitle(), "MathVYR demostration  for Quorvane Software");
    EXPECT_EQ(form.size(), QSize(781, 570));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    EXPECT_EQ(form.cboFuncion->currentText(), "Sin");
    EXPECT_EQ(form.cboDrawWith->currentText(), "Lines");
    EXPECT_EQ(form.cboPrecision->currentText(), "0.01");
    EXPECT_FALSE(form.txtCustom->isEnabled());
    EXPECT_FALSE(form.cmdShow->isEnabled());
    EXPECT_TRUE(form.Progress->isVisible());
    EXPECT_EQ(form.GraphVYR1->geometry(), QRect(8, 24, 729, 393));
    EXPECT_EQ(form.GraphVYR1->Scale(), 20);
    EXPECT_EQ(form.EvalVYR1->_Expresion().str(), "x");
    EXPECT_EQ(form.txtResult->text(), "");  // loading fired no handler
    EXPECT_EQ(form.cboExpresion->count(), 18);
    EXPECT_EQ(form.cboExpresion->currentText(), "");
    EXPECT_EQ(form.txtValue->maxLength(), 10);
    EXPECT_EQ(form.findChildren<QObject*>().size() >= 37, true);
    for (const char* parte : {"PageControl1", "TabSheet1", "TabSheet2", "EvalVYR1", "dlgColor", "Progress",
                              "GraphVYR1", "lblPosition", "cmdCalculate", "chkRadians2", "SpinEdit1"})
        EXPECT_NE(form.findChild<QObject*>(parte), nullptr) << parte;
}

TEST_F(Demo, CalculaConElTextoDeXYLosErrores)
{
    EXPECT_EQ(Calcula("x", "2"), "2");
    EXPECT_EQ(Calcula("x", "abc"), "Error, incorrect x value");
    EXPECT_EQ(Calcula("(x", "2"), "Error in expression");
    EXPECT_EQ(Calcula("(x", "abc"), "Error, incorrect x value");
    EXPECT_EQ(Calcula("1/3", "0"), "0.333333333333333");
    EXPECT_EQ(Calcula("x", "0.00001"), "1E-5");
    EXPECT_EQ(Calcula("Log(x)", "-1"), "Error");
    EXPECT_EQ(Calcula("x", "inf"), "Error, incorrect x value");
    EXPECT_EQ(Calcula("x", "nan"), "Error, incorrect x value");
    EXPECT_EQ(Calcula("x", ""), "Error, incorrect x value");
    EXPECT_EQ(Calcula("Sqr(x)", "-1.5"), "2.25");
    EXPECT_EQ(Calcula("x*1000000", "1E10"), "1E16");
}

TEST_F(Demo, CambiarRadianesAntesDeCalcularMuestraCero)
{
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QTest::mouseClick(form.chkRadians2, Qt::LeftButton);
    EXPECT_FALSE(form.EvalVYR1->WithRadians());
    EXPECT_EQ(form.txtResult->text(), "0");
}

TEST_F(Demo, CadaElementoEligeSuFuncion)
{
    const TGraphVYR::TfuncionesVarias esperadas[] = {
        TGraphVYR::_Abs, TGraphVYR::_Acs, TGraphVYR::_Asn, TGraphVYR::_Atn, TGraphVYR::_Cos, TGraphVYR::_Cosh,
        TGraphVYR::_Cot, TGraphVYR::_Csc, TGraphVYR::_Custom, TGraphVYR::_Exp, TGraphVYR::_Log, TGraphVYR::_Neg,
        TGraphVYR::_Sec, TGraphVYR::_Sin, TGraphVYR::_Sinh, TGraphVYR::_Sqr, TGraphVYR::_Sqrt, TGraphVYR::_Tan,
        TGraphVYR::_Tanh};
    for (int i = 0; i < 19; ++i) {
        Elige(form.cboFuncion, i);
        EXPECT_EQ(form.GraphVYR1->_Function(), esperadas[i]) << i;
        EXPECT_EQ(form.txtCustom->isEnabled(), i == 8) << i;
        EXPECT_EQ(form.cmdShow->isEnabled(), i == 8) << i;
    }
}

TEST_F(Demo, LaFuncionPropiaSeAsignaAlPulsarShow)
{
    Elige(form.cboFuncion, 8);
    EXPECT_TRUE(form.GraphVYR1->Custom().empty());
    form.txtCustom->setText("sin(x)*x");
    EXPECT_TRUE(form.GraphVYR1->Custom().empty());  // not before Show
    QTest::mouseClick(form.cmdShow, Qt::LeftButton);
    EXPECT_EQ(form.GraphVYR1->Custom().str(), "sin(x)*x");
    EXPECT_TRUE(dialogos.cajas.empty());

    form.txtCustom->setText("sin(x)*");
    QTest::mouseClick(form.cmdShow, Qt::LeftButton);
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Error in expression");
    EXPECT_EQ(dialogos.cajas[0].tipo, platform::TMsgDlgType::mtInformation);
    EXPECT_TRUE(form.GraphVYR1->Custom().empty());

    Elige(form.cboFuncion, 13);
    EXPECT_FALSE(form.txtCustom->isEnabled());
    EXPECT_EQ(form.txtCustom->text(), "sin(x)*");
}

// Both expression fields mark a wrong text while it is typed: a red wave on a pale red
// ground under the character where it goes wrong and the message in the tool tip; a correct text has
// neither. A text written into them is taken as it is: the form's own message still comes on Show.
TEST_F(Demo, LosCamposDeExpresionMarcanElError)
{
    Elige(form.cboFuncion, 8);
    const auto rojos = [](QWidget* campo) {
        const QImage imagen = campo->grab().toImage();
        int n = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x) {
                const QColor c = imagen.pixelColor(x, y);
                n += c.red() - c.green() > 40 && c.red() - c.blue() > 40;  // the wave and its ground
            }
        return n;
    };
    for (QLineEdit* campo : {form.txtCustom, form.cboExpresion->lineEdit()}) {
        campo->setText(QStringLiteral("sin(x))"));
        EXPECT_EQ(campo->toolTip(), QStringLiteral("unexpected ')' at 7"));
        EXPECT_GT(rojos(campo), 20);
        if (!qEnvironmentVariableIsEmpty("MATHVYR_CAPTURAS"))
            form.grab().save(qEnvironmentVariable("MATHVYR_CAPTURAS") + QStringLiteral("/") + campo->objectName() +
                             QStringLiteral(".png"));
        campo->setText(QStringLiteral("sin(x)"));
        EXPECT_TRUE(campo->toolTip().isEmpty());
        EXPECT_EQ(rojos(campo), 0);
        campo->setText(QStringLiteral("y+1"));  // typed as it stands: the field takes it
        EXPECT_EQ(campo->text(), QStringLiteral("y+1"));
        EXPECT_EQ(campo->toolTip(), QStringLiteral("unknown name 'y' at 1"));
    }
    QTest::mouseClick(form.cmdShow, Qt::LeftButton);
    ASSERT_EQ(dialogos.cajas.size(), 1u);
    EXPECT_EQ(dialogos.cajas[0].mensaje, "Error in expression");
}

TEST_F(Demo, LaCajaDeEscalaLeeSuTextoComoEntero)
{
    struct Caso {
        const char* texto;
        int escala;
    };
    const Caso casos[] = {{"3", 3}, {"0", 3}, {"150", 3}, {"20", 20}, {"2", 2}, {"", 5}, {"abc", 5}, {"100", 100}};
    QLineEdit* edicion = form.SpinEdit1->findChild<QLineEdit*>();
    ASSERT_NE(edicion, nullptr);
    for (const Caso& c : casos) {
        edicion->setText(c.texto);
        EXPECT_EQ(form.GraphVYR1->Scale(), c.escala) << c.texto;
    }
    edicion->setText("20");
    form.SpinEdit1->stepBy(1);
    EXPECT_EQ(form.GraphVYR1->Scale(), 25);
    edicion->setText("3");
    form.SpinEdit1->stepBy(-1);
    EXPECT_EQ(form.GraphVYR1->Scale(), 5);
    edicion->setText("1000");  // at most three characters
    EXPECT_EQ(edicion->text(), "100");
}

TEST_F(Demo, PrecisionYTrazoSiguenSusListas)
{
    const TGraphVYR::Tprecision precisiones[] = {TGraphVYR::O_0001, TGraphVYR::O_001, TGraphVYR::O_01, TGraphVYR::O_1};
    for (int i = 0; i < 4; ++i) {
        Elige(form.cboPrecision, i);
        EXPECT_EQ(form.GraphVYR1->Precision(), precisiones[i]);
    }
    Elige(form.cboDrawWith, 1);
    EXPECT_EQ(form.GraphVYR1->DrawWith(), TGraphVYR::_Points);
    Elige(form.cboDrawWith, 0);
    EXPECT_EQ(form.GraphVYR1->DrawWith(), TGraphVYR::_Lines);
    QTest::mouseClick(form.chkRadians, Qt::LeftButton);
    EXPECT_FALSE(form.GraphVYR1->WithRadians());
}

TEST_F(Demo, LosColoresSeEligenEnElDialogo)
{
    dialogos.colorElegido = QColor(10, 20, 30);
    QTest::mouseClick(form.Panel1, Qt::LeftButton);
    EXPECT_EQ(dialogos.coloresIniciales.back(), QColor(0, 0, 0));
    EXPECT_EQ(form.Panel1->Color(), QColor(10, 20, 30));
    EXPECT_EQ(form.GraphVYR1->Background(), platform::RGB(10, 20, 30));

    dialogos.colorElegido = QColor();  // cancelled
    const long antes = cursor.Trazados();
    QTest::mouseClick(form.Panel4, Qt::LeftButton);
    EXPECT_EQ(dialogos.coloresIniciales.back(), QColor(255, 255, 255));
    EXPECT_EQ(form.Panel4->Color(), QColor(255, 255, 255));
    EXPECT_EQ(cursor.Trazados(), antes);

    dialogos.colorElegido = QColor(1, 2, 3);
    QTest::mouseClick(form.Panel2, Qt::LeftButton);
    QTest::mouseClick(form.Panel3, Qt::LeftButton);
    EXPECT_EQ(form.GraphVYR1->DivLines(), platform::RGB(1, 2, 3));
    EXPECT_EQ(form.GraphVYR1->MiddleLines(), platform::RGB(1, 2, 3));
}

// The swatches are reached with the keyboard: the focused one shows a focus mark, and
// Space or Enter opens the colour dialog as a click does.
TEST_F(Demo, LasMuestrasDeColorSeUsanConElTeclado)
{
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    form.Panel2->clearFocus();
    QApplication::processEvents();
    const QImage sinFoco = form.Panel2->grab().toImage();
    form.Panel2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(form.Panel2->hasFocus());
    EXPECT_NE(form.Panel2->grab().toImage(), sinFoco);

    dialogos.colorElegido = QColor(1, 2, 3);
    for (Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        const std::size_t antes = dialogos.coloresIniciales.size();
        QTest::keyClick(form.Panel2, tecla);
        EXPECT_EQ(dialogos.coloresIniciales.size(), antes + 1) << tecla;
    }
    EXPECT_EQ(form.GraphVYR1->DivLines(), platform::RGB(1, 2, 3));
    const std::size_t antes = dialogos.coloresIniciales.size();
    QTest::keyClick(form.Panel2, Qt::Key_A);
    EXPECT_EQ(dialogos.coloresIniciales.size(), antes);
}

// The relative luminance of a colour (WCAG 2).
double Luminancia(QColor c)
{
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

// txtResult stays disabled (no focus, no editing) but its text is readable: the darkest
// text pixel against the box's background has a contrast of at least 4.5 : 1.
TEST_F(Demo, ElResultadoSeLeeAunqueLaCajaEsteDeshabilitada)
{
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    EXPECT_EQ(Calcula("1/3", "0"), "0.333333333333333");
    EXPECT_FALSE(form.txtResult->isEnabled());
    const QImage imagen = form.txtResult->grab().toImage();
    const QColor fondo = imagen.pixelColor(imagen.width() - 6, imagen.height() / 2);
    double minima = 1;
    // Inside the frame, where the text is.
    for (int y = 4; y < imagen.height() - 4; ++y)
        for (int x = 4; x < imagen.width() / 2; ++x) minima = std::min(minima, Luminancia(imagen.pixelColor(x, y)));
    const double contraste = (Luminancia(fondo) + 0.05) / (minima + 0.05);
    EXPECT_GE(contraste, 4.5) << "background " << qPrintable(fondo.name());
}

// Enter in the expression box calculates nothing by itself and adds no item: the list
// holds the 18 stored expressions only.
TEST_F(Demo, LaListaDeExpresionesNoCrece)
{
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    form.cboExpresion->setFocus();
    form.cboExpresion->setEditText(QStringLiteral("x*x+1"));
    QTest::keyClick(form.cboExpresion, Qt::Key_Return);
    EXPECT_EQ(form.cboExpresion->count(), 18);
    EXPECT_EQ(Calcula("x*x+1", "2"), "5");
    EXPECT_EQ(form.cboExpresion->count(), 18);
}

TEST_F(Demo, LaBarraDeProgresoSeOcultaYSigueAlGrafico)
{
    form.GraphVYR1->MuestraGrafica();
    EXPECT_EQ(form.Progress->value(), 100);
    form.GraphVYR1NotifyProgress(42.5);
    EXPECT_EQ(form.Progress->value(), 42);
    form.GraphVYR1NotifyProgress(43.5);
    EXPECT_EQ(form.Progress->value(), 44);

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(form.Progress->isVisible());
    EXPECT_FALSE(form.GraphVYR1->WithProgress());
    form.GraphVYR1->MuestraGrafica();
    EXPECT_EQ(form.Progress->value(), 44);
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(form.Progress->isVisible());
    EXPECT_EQ(form.Progress->value(), 44);
}

TEST_F(Demo, LaEtiquetaDaLaPosicionDelRaton)
{
    MueveRaton({364, 196});
    EXPECT_EQ(form.lblPosition->text(), "Position: X = 0, Y = 0");
    MueveRaton({365, 196});
    EXPECT_EQ(form.lblPosition->text(), "Position: X = 0.05, Y = 0");
    MueveRaton({0, 0});
    EXPECT_EQ(form.lblPosition->text(), "Position: X = -18.2, Y = 9.8");
    EXPECT_GE(form.lblPosition->width(), form.lblPosition->sizeHint().width());
}

// The free view, switched on and off from the graph page, and the rectangle it starts
// from: the form's graph is 729 x 393 pixels at 20 pixels a unit with the axes at
// column 364 and row 196 (see the position label above), so x runs from -364 / 20 and
// y from (196 - 393) / 20.
class DemoVistaLibre : public Demo {
protected:
    QImage Imagen() { return form.GraphVYR1->grab().toImage(); }
    void Rueda(QPointF pos, int angulo)
    {
        QWheelEvent e(pos, form.GraphVYR1->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, angulo), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(form.GraphVYR1, &e);
    }
    static void EsperaRect(const QRectF& r, const QRectF& esperado)
    {
        EXPECT_NEAR(r.left(), esperado.left(), 1e-9);
        EXPECT_NEAR(r.top(), esperado.top(), 1e-9);
        EXPECT_NEAR(r.width(), esperado.width(), 1e-9);
        EXPECT_NEAR(r.height(), esperado.height(), 1e-9);
    }
    const QRectF Inicial{-18.2, -9.85, 36.45, 19.65};
};

TEST_F(DemoVistaLibre, LaCasillaLaEnciendeConElMismoRectanguloYLaApagaComoAlAbrir)
{
    EXPECT_EQ(form.chkFreeView->text(), "Free view");
    EXPECT_FALSE(form.chkFreeView->isChecked());
    EXPECT_FALSE(form.cmdResetView->isVisible());
    EXPECT_TRUE(form.GraphVYR1->viewRect().isNull());
    EXPECT_FALSE(form.GraphVYR1->interactive());
    const QImage alAbrir = Imagen();

    QTest::mouseClick(form.chkFreeView, Qt::LeftButton);
    ASSERT_TRUE(form.chkFreeView->isChecked());
    EXPECT_FALSE(form.GraphVYR1->viewRect().isNull());
    EsperaRect(form.GraphVYR1->viewRect(), Inicial);
    EXPECT_TRUE(form.GraphVYR1->interactive());
    EXPECT_TRUE(form.cmdResetView->isVisible());
    EXPECT_EQ(form.cmdResetView->text(), "Reset view");
    EXPECT_NE(Imagen(), alAbrir);

    QTest::mouseClick(form.chkFreeView, Qt::LeftButton);
    EXPECT_TRUE(form.GraphVYR1->viewRect().isNull());
    EXPECT_FALSE(form.GraphVYR1->interactive());
    EXPECT_FALSE(form.cmdResetView->isVisible());
    EXPECT_EQ(Imagen(), alAbrir);
    // Off again, the wheel leaves the centred picture alone.
    Rueda({100, 100}, 120);
    EXPECT_TRUE(form.GraphVYR1->viewRect().isNull());
}

TEST_F(DemoVistaLibre, ResetViewVuelveAlRectanguloDelPrincipio)
{
    QTest::mouseClick(form.chkFreeView, Qt::LeftButton);
    const QImage alEncender = Imagen();
    Rueda({100, 100}, 240);  // closer, about a point away from the centre
    const QRectF ampliada = form.GraphVYR1->viewRect();
    EXPECT_LT(ampliada.width(), Inicial.width());
    EXPECT_GT(ampliada.left(), Inicial.left());
    EXPECT_NE(Imagen(), alEncender);

    QTest::mouseClick(form.cmdResetView, Qt::LeftButton);
    EsperaRect(form.GraphVYR1->viewRect(), Inicial);
    EXPECT_TRUE(form.GraphVYR1->interactive());
    EXPECT_TRUE(form.chkFreeView->isChecked());
    EXPECT_EQ(Imagen(), alEncender);
}

// The custom function's field carries MathVYR's validator: an expression not finished yet
// is typed as usual (the validator calls it Intermediate), only a character no
// expression can hold is refused.
TEST_F(Demo, ElCampoDeLaFuncionPropiaLlevaElValidador)
{
    const auto* validador = qobject_cast<const MathVYR::ExpressionValidator*>(form.txtCustom->validator());
    ASSERT_NE(validador, nullptr);
    Elige(form.cboFuncion, 8);
    form.txtCustom->clear();
    const QString texto = QStringLiteral("sqrt(x)*(x+1)");
    for (int n = 1; n <= texto.size(); ++n) {
        QTest::keyClick(form.txtCustom, texto.at(n - 1).toLatin1());
        EXPECT_EQ(form.txtCustom->text(), texto.left(n));
    }
    struct Caso {
        const char* texto;
        QValidator::State estado;
    };
    const Caso casos[] = {{"sqrt(", QValidator::Intermediate},  {"sqrt(x)*", QValidator::Intermediate},
                          {"sqrt(x)*(x+1", QValidator::Intermediate}, {"sqrt(x)*(x+1)", QValidator::Acceptable},
                          {"sqrt(x)$", QValidator::Invalid}};
    for (const Caso& c : casos) {
        QString t = QString::fromLatin1(c.texto);
        int posicion = static_cast<int>(t.size());
        EXPECT_EQ(validador->validate(t, posicion), c.estado) << c.texto;
    }
    for (char imposible : {'$', ','}) {
        QTest::keyClick(form.txtCustom, imposible);
        EXPECT_EQ(form.txtCustom->text(), texto) << imposible;
    }
    QTest::mouseClick(form.cmdShow, Qt::LeftButton);
    EXPECT_EQ(form.GraphVYR1->Custom().str(), "sqrt(x)*(x+1)");
}


// "Plot in the background": the graph plots off the GUI thread, the write returns before
// the picture, and the picture that comes is the one the graph draws in its writes.
TEST_F(Demo, ElDibujoEnSegundoPlanoDaElMismoDibujo)
{
    auto* caja = form.findChild<QCheckBox*>(QStringLiteral("chkAsynchronous"));
    ASSERT_NE(caja, nullptr);
    EXPECT_FALSE(form.GraphVYR1->asynchronous());
    caja->click();
    EXPECT_TRUE(form.GraphVYR1->asynchronous());
    Elige(form.cboFuncion, 1);
    EXPECT_TRUE(form.GraphVYR1->busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.GraphVYR1->busy(); }, 60000));
    const QImage enSegundoPlano = form.GraphVYR1->grab().toImage();
    caja->click();
    EXPECT_FALSE(form.GraphVYR1->asynchronous());
    Elige(form.cboFuncion, 0);
    Elige(form.cboFuncion, 1);
    EXPECT_EQ(form.GraphVYR1->grab().toImage(), enSegundoPlano);
}

// A long plot in the background, started from the form's own controls (Scale 1 at
// 0.0001 samples millions of points): while it runs the progress bar stands part-way
// and the graph keeps the picture it had; at the end the bar is full and the picture
// is the new one.
TEST_F(Demo, DuranteUnDibujoEnSegundoPlanoLaBarraAvanzaYQuedaElDibujoAnterior)
{
    QTest::mouseClick(form.findChild<QCheckBox*>(QStringLiteral("chkAsynchronous")), Qt::LeftButton);
    ASSERT_TRUE(form.GraphVYR1->asynchronous());
    const int diezMilesima = form.cboPrecision->findText(QStringLiteral("0.0001"));
    ASSERT_GE(diezMilesima, 0);
    Elige(form.cboPrecision, diezMilesima);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.GraphVYR1->busy(); }, 60000));
    const QImage anterior = form.GraphVYR1->grab().toImage();

    form.SpinEdit1->setFocus();
    form.SpinEdit1->selectAll();
    QTest::keyClicks(form.SpinEdit1, QStringLiteral("1"));
    ASSERT_EQ(form.GraphVYR1->Scale(), 1);
    EXPECT_TRUE(form.GraphVYR1->busy());
    const auto partePorDelante = [&] { return form.Progress->value() > 0 && form.Progress->value() < 100; };
    (void)QTest::qWaitFor([&] { return !form.GraphVYR1->busy() || partePorDelante(); }, 60000);
    ASSERT_TRUE(form.GraphVYR1->busy() && partePorDelante())
        << "the bar was not seen part-way during the plot: " << form.Progress->value();
    EXPECT_EQ(form.GraphVYR1->grab().toImage(), anterior);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.GraphVYR1->busy(); }, 60000));
    EXPECT_EQ(form.Progress->value(), 100);
    EXPECT_NE(form.GraphVYR1->grab().toImage(), anterior);
}

// Save as...: the save dialog (the test's hook answers it) gives the name and the type;
// the file written is the graph's picture in the format of the name's suffix, or of the
// type chosen when the name has none. The form's graph is 729 x 393 pixels.
class DemoGuardar : public Demo {
protected:
    DemoGuardar()
    {
        EXPECT_TRUE(dir.isValid());
        Elige(form.cboFuncion, 1);  // cos: not the picture the form opens with
    }
    // Presses Save as... with the dialog answered with `nombre` (cancelled when empty)
    // and the type whose filter holds `tipo` (the one it opens with when null).
    void GuardaComo(const QString& nombre, const char* tipo = nullptr)
    {
        dialogos.guardarComo = nombre;
        dialogos.tipoElegido = tipo ? QString::fromLatin1(tipo) : QString();
        auto* boton = form.findChild<QPushButton*>(QStringLiteral("cmdSaveAs"));
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->text(), "Save as...");
        QTest::mouseClick(boton, Qt::LeftButton);
    }
    QStringList Escritos() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
    static QByteArray Lee(const QString& fichero)
    {
        QFile f(fichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(DemoGuardar, EscribeElDibujoEnElFormatoDelNombreODelTipoElegido)
{
    enum class Formato { Png, Jpeg, Pdf, Svg };
    struct Caso {
        const char* nombre;  // as typed in the dialog
        const char* tipo;    // the type chosen, or null for the one the dialog opens with
        const char* escrito;
        Formato formato;
    };
    const Caso casos[] = {
        {"curva.png", nullptr, "curva.png", Formato::Png},
        {"curva", nullptr, "curva.png", Formato::Png},  // the dialog opens with PNG
        {"curva", "*.png", "curva.png", Formato::Png},
        {"curva", "*.jpg", "curva.jpg", Formato::Jpeg},
        {"curva", "*.pdf", "curva.pdf", Formato::Pdf},
        {"curva", "*.svg", "curva.svg", Formato::Svg},
        {"curva.svg", "*.png", "curva.svg", Formato::Svg},  // the typed suffix wins over the type
        {"Curva.PDF", nullptr, "Curva.PDF", Formato::Pdf},
        {"curva.jpeg", "*.pdf", "curva.jpeg", Formato::Jpeg},
    };
    const QSize tamano = form.GraphVYR1->size();
    ASSERT_EQ(tamano, QSize(729, 393));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " as " + (c.tipo ? c.tipo : "the first type"));
        if (c.formato == Formato::Svg && !mathvyr::NucleoGrafica::ConSvg()) continue;
        for (const QString& f : Escritos()) QFile::remove(dir.filePath(f));
        dialogos.cajas.clear();
        dialogos.guardados.clear();

        GuardaComo(dir.filePath(QString::fromLatin1(c.nombre)), c.tipo);
        ASSERT_EQ(dialogos.guardados.size(), 1u);
        EXPECT_EQ(dialogos.guardados[0].nombreInicial, "graph.png");
        EXPECT_TRUE(dialogos.cajas.empty()) << dialogos.cajas[0].mensaje.toStdString();
        ASSERT_EQ(Escritos(), QStringList{QString::fromLatin1(c.escrito)});
        const QString fichero = dir.filePath(QString::fromLatin1(c.escrito));
        const QByteArray datos = Lee(fichero);
        switch (c.formato) {
        case Formato::Png:
        case Formato::Jpeg: {
            QImageReader lector(fichero);
            EXPECT_EQ(lector.format(), c.formato == Formato::Png ? "png" : "jpeg");
            const QImage leida = lector.read().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(leida.size(), tamano);
            // A PNG is the graph's picture pixel for pixel; a JPEG only close to it.
            if (c.formato == Formato::Png) {
                EXPECT_EQ(leida, form.GraphVYR1->toImage().convertToFormat(QImage::Format_RGB32));
            }
            break;
        }
        case Formato::Pdf: {
            EXPECT_TRUE(datos.startsWith("%PDF-"));
            EXPECT_TRUE(datos.trimmed().endsWith("%%EOF"));
            // One page of the picture's size at 96 pixels an inch: 546.75 x 294.75 points.
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"))
                    .match(QString::fromLatin1(datos.constData(), datos.size()));
            ASSERT_TRUE(m.hasMatch());
            EXPECT_NEAR(m.captured(1).toDouble(), 546.75, 0.5);
            EXPECT_NEAR(m.captured(2).toDouble(), 294.75, 0.5);
            break;
        }
        case Formato::Svg: {
            // An SVG drawing of the picture's size with the curve's colour in its strokes.
            QXmlStreamReader x(datos);
            ASSERT_TRUE(x.readNextStartElement());
            EXPECT_EQ(x.name().toString(), "svg");
            const QStringList caja =
                x.attributes().value(QStringLiteral("viewBox")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(caja.size(), 4);
            EXPECT_DOUBLE_EQ(caja[2].toDouble(), 729);
            EXPECT_DOUBLE_EQ(caja[3].toDouble(), 393);
            const QString curva = QStringLiteral("stroke=\"%1\"").arg(form.GraphVYR1->pointsColor().name());
            EXPECT_TRUE(QString::fromUtf8(datos).contains(curva, Qt::CaseInsensitive)) << curva.toStdString();
            break;
        }
        }
    }
}

// Cancelling the dialog writes nothing: not even the name it opened with, in the
// current folder.
TEST_F(DemoGuardar, CancelarNoEscribeNada)
{
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    GuardaComo(QString());
    QDir::setCurrent(antes);
    EXPECT_EQ(dialogos.guardados.size(), 1u);
    EXPECT_EQ(Escritos(), QStringList());
    EXPECT_TRUE(dialogos.cajas.empty());
}

// A name the graph cannot write shows the graph's reason in an error box, writes
// nothing, and the next name that can be written is saved.
TEST_F(DemoGuardar, UnNombreQueNoSePuedeEscribirMuestraElMotivo)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta.png")));
    struct Caso {
        const char* nombre;
        const char* tipo;
        const char* motivo;  // a word the reason holds
    };
    const Caso casos[] = {
        {"no/such/dir/a.png", nullptr, "cannot write"},
        {"no/such/dir/a", "*.pdf", "cannot write"},
        {"no/such/dir/a.svg", nullptr, "cannot write"},
        {"a.xyz", "*.png", "unknown"},
        {"carpeta.png", nullptr, "cannot write"},  // a folder
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.cajas.clear();
        GuardaComo(dir.filePath(QString::fromLatin1(c.nombre)), c.tipo);
        ASSERT_EQ(dialogos.cajas.size(), 1u);
        EXPECT_EQ(dialogos.cajas[0].tipo, platform::TMsgDlgType::mtError);
        EXPECT_EQ(dialogos.cajas[0].mensaje, form.GraphVYR1->exportError());
        EXPECT_FALSE(dialogos.cajas[0].mensaje.isEmpty());
        EXPECT_TRUE(dialogos.cajas[0].mensaje.contains(QLatin1String(c.motivo))) << dialogos.cajas[0].mensaje.toStdString();
        EXPECT_EQ(Escritos(), QStringList{QStringLiteral("carpeta.png")});
    }
    dialogos.cajas.clear();
    GuardaComo(dir.filePath(QStringLiteral("bien.png")));
    EXPECT_TRUE(dialogos.cajas.empty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("bien.png"))));
}


// Print... shows a print preview: one page with the graph on it. The preview is looked
// at once it is open and closed without printing.
TEST_F(Demo, ImprimirMuestraLaVistaPreviaDeLaGrafica)
{
    auto* boton = form.findChild<QPushButton*>(QStringLiteral("cmdPrint"));
    ASSERT_NE(boton, nullptr);
#ifndef MATHVYR_DEMO_IMPRESION
    EXPECT_FALSE(boton->isEnabled());
    GTEST_SKIP() << "built without Qt Print Support";
#else
    ASSERT_TRUE(boton->isEnabled());
    const QColor fondo(0, 160, 0);  // a background no other part of the preview has
    form.GraphVYR1->setBackground(fondo);
    int paginas = -1, verdes = 0, intentos = 0;
    bool vista = false;
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialogo) {
            if (++intentos > 250) espera.stop();  // 5 s: no preview came
            return;
        }
        espera.stop();
        vista = true;
        if (auto* hoja = dialogo->findChild<QPrintPreviewWidget*>()) {
            hoja->updatePreview();
            paginas = hoja->pageCount();
            const QImage imagen = hoja->grab().toImage();
            for (int y = 0; y < imagen.height(); ++y)
                for (int x = 0; x < imagen.width(); ++x) verdes += imagen.pixelColor(x, y) == fondo;
        }
        dialogo->reject();
    });
    espera.start();
    QTest::mouseClick(boton, Qt::LeftButton);
    ASSERT_TRUE(vista) << "no print preview was shown";
    EXPECT_EQ(paginas, 1);
    EXPECT_GT(verdes, 1000) << "the graph is not on the page";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
#endif
}

} // namespace
