#include "frmMathVYRDemo.h"

#include "PaletaOscura.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "Dialogos.h"
#include "ExpressionValidator.h"
#include "FormatoNumero.h"
#include "MarcaDeError.h"
#include "Texto8Bits.h"

#ifdef MATHVYR_DEMO_IMPRESION
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

namespace {

// cboFuncion lists the functions alphabetically; this is the function of each item.
constexpr TGraphVYR::TfuncionesVarias FuncionDeElemento[] = {
    TGraphVYR::_Abs, TGraphVYR::_Acs,    TGraphVYR::_Asn, TGraphVYR::_Atn,  TGraphVYR::_Cos,
    TGraphVYR::_Cosh, TGraphVYR::_Cot,   TGraphVYR::_Csc, TGraphVYR::_Custom, TGraphVYR::_Exp,
    TGraphVYR::_Log, TGraphVYR::_Neg,    TGraphVYR::_Sec, TGraphVYR::_Sin,  TGraphVYR::_Sinh,
    TGraphVYR::_Sqr, TGraphVYR::_Sqrt,   TGraphVYR::_Tan, TGraphVYR::_Tanh};
constexpr int ElementoCustom = 8;

} // namespace

TfrmDemo::TfrmDemo(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    // A fixed dialog frame with the system menu and minimise only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(781, 570);
    PageControl1->setCurrentWidget(TabSheet1);
    // Labels size themselves to their text from their stored position.
    for (QLabel* etiqueta : findChildren<QLabel*>()) etiqueta->adjustSize();
    ResultadoLegible();
    // Reset view is offered only while the free view is on.
    cmdResetView->setVisible(false);

    connect(GraphVYR1, &TGraphVYR::OnError, this, &TfrmDemo::GraphVYR1Error);
    connect(GraphVYR1, &TGraphVYR::OnNotifyXY, this, &TfrmDemo::GraphVYR1NotifyXY);
    connect(GraphVYR1, &TGraphVYR::OnNotifyProgress, this, &TfrmDemo::GraphVYR1NotifyProgress);
    connect(cboFuncion, &QComboBox::activated, this, &TfrmDemo::cboFuncionClick);
    connect(cmdShow, &QPushButton::clicked, this, &TfrmDemo::cmdShowClick);
    connect(Panel1, &TPanelColor::OnClick, this, &TfrmDemo::Panel1Click);
    connect(Panel2, &TPanelColor::OnClick, this, &TfrmDemo::Panel2Click);
    connect(Panel3, &TPanelColor::OnClick, this, &TfrmDemo::Panel3Click);
    connect(Panel4, &TPanelColor::OnClick, this, &TfrmDemo::Panel4Click);
    connect(SpinEdit1, &TSpinEdit::OnChange, this, &TfrmDemo::SpinEdit1Change);
    connect(cboDrawWith, &QComboBox::activated, this, &TfrmDemo::cboDrawWithChange);
    connect(cboPrecision, &QComboBox::activated, this, &TfrmDemo::cboPrecisionClick);
    connect(chkRadians, &QCheckBox::clicked, this, &TfrmDemo::chkRadiansClick);
    connect(CheckBox1, &QCheckBox::clicked, this, &TfrmDemo::CheckBox1Click);
    connect(chkFreeView, &QCheckBox::clicked, this, &TfrmDemo::chkFreeViewClick);
    connect(cmdResetView, &QPushButton::clicked, this, &TfrmDemo::cmdResetViewClick);
    // Save as... and Print...: side by side at the right of the page's last row, under
    // the options, after Reset view in the tab order.
    cmdSaveAs = new QPushButton(QStringLiteral("Save as..."), TabSheet1);
    cmdSaveAs->setObjectName(QStringLiteral("cmdSaveAs"));
    cmdSaveAs->setGeometry(576, 506, 73, 20);
    cmdSaveAs->setToolTip(QStringLiteral("Save the graph as PNG, JPEG, PDF or SVG"));
    cmdPrint = new QPushButton(QStringLiteral("Print..."), TabSheet1);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(656, 506, 73, 20);
    cmdPrint->setToolTip(QStringLiteral("Print the graph, with a preview"));
    setTabOrder(cmdResetView, cmdSaveAs);
    setTabOrder(cmdSaveAs, cmdPrint);
#ifndef MATHVYR_DEMO_IMPRESION
    cmdPrint->setEnabled(false);
    cmdPrint->setToolTip(QStringLiteral("Printing needs Qt Print Support"));
#endif
    connect(cmdSaveAs, &QPushButton::clicked, this, &TfrmDemo::cmdSaveAsClick);
    connect(cmdPrint, &QPushButton::clicked, this, &TfrmDemo::cmdPrintClick);
    connect(chkDark, &QCheckBox::clicked, this, &TfrmDemo::chkDarkClick);
    // Plots in the background: the form answers while a large plot is made, and the
    // progress bar moves.
    chkAsynchronous = new QCheckBox(QStringLiteral("Plot in the background"), TabSheet1);
    chkAsynchronous->setObjectName(QStringLiteral("chkAsynchronous"));
    chkAsynchronous->setGeometry(416, 508, 150, 17);
    chkAsynchronous->setToolTip(QStringLiteral("Writes return at once; the graph is plotted on a thread of its own"));
    setTabOrder(chkDark, chkAsynchronous);
    connect(chkAsynchronous, &QCheckBox::toggled, GraphVYR1, &TGraphVYR::setAsynchronous);
    connect(cmdCalculate, &QPushButton::clicked, this, &TfrmDemo::cmdCalculateClick);
    connect(EvalVYR1, &TEvalVYR::OnErrorSyntax, this, &TfrmDemo::EvalVYR1ErrorSyntax);
    connect(EvalVYR1, &TEvalVYR::OnErrorExecute, this, &TfrmDemo::EvalVYR1ErrorExecute);
    connect(EvalVYR1, &TEvalVYR::OnExpresionResult, this, &TfrmDemo::EvalVYR1ExpresionResult);
    connect(chkRadians2, &QCheckBox::clicked, this, &TfrmDemo::chkRadians2Click);
    // The expression fields mark what is wrong in a text while it is typed. The custom
    // function's field also refuses a character that no expression can hold (a letter
    // no name spells, a comma...); an expression not finished yet is typed as usual.
    txtCustom->setValidator(new MathVYR::ExpressionValidator(txtCustom));
    new MarcaDeError(txtCustom);
    new MarcaDeError(cboExpresion->lineEdit());

    FormCreate();
}

void TfrmDemo::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (FCentrado) return;
    FCentrado = true;
    if (const QScreen* pantalla = screen()) move(pantalla->availableGeometry().center() - rect().center());
}

void TfrmDemo::FormCreate()
{
    // Selecting from code fires no handler: the graph is not touched.
    cboDrawWith->setCurrentIndex(0);
    cboPrecision->setCurrentIndex(2);
    cboFuncion->setCurrentIndex(13);
}

QString TfrmDemo::Numero(long double valor) const
{
    return platform::FormatoGeneral(valor, 15, QLocale().decimalPoint().at(0));
}

void TfrmDemo::cboFuncionClick()
{
    txtCustom->setEnabled(false);
    cmdShow->setEnabled(false);
    const int indice = cboFuncion->currentIndex();
    if (indice < 0 || indice > 18) return;
    GraphVYR1->NuevaFuncion(FuncionDeElemento[indice]);
    if (indice == ElementoCustom) {
        cmdShow->setEnabled(true);
        txtCustom->setEnabled(true);
        txtCustom->selectAll();
        txtCustom->setFocus();
    }
}

void TfrmDemo::cmdShowClick()
{
    GraphVYR1->NuevaExpresion(platform::ACadLeer<Graficas::TCadLeer>(txtCustom->text()));
}

void TfrmDemo::EligeColor(TPanelColor* muestra, void (TGraphVYR::*escritor)(const QColor&))
{
    dlgColor->setColor(muestra->Color());
    if (!dlgColor->Execute()) return;
    muestra->setColor(dlgColor->Color());
    (GraphVYR1->*escritor)(dlgColor->Color());
}

void TfrmDemo::Panel1Click() { EligeColor(Panel1, &TGraphVYR::setBackground); }
void TfrmDemo::Panel2Click() { EligeColor(Panel2, &TGraphVYR::setDivLines); }
void TfrmDemo::Panel3Click() { EligeColor(Panel3, &TGraphVYR::setMiddleLines); }
void TfrmDemo::Panel4Click() { EligeColor(Panel4, &TGraphVYR::setPoints); }

void TfrmDemo::SpinEdit1Change()
{
    const int valor = SpinEdit1->Value();
    if (valor >= 1 && valor <= 100) GraphVYR1->PonEscala(static_cast<TGraphVYR::TEscala>(valor));
}

void TfrmDemo::cboDrawWithChange()
{
    const int indice = cboDrawWith->currentIndex();
    if (indice == 0 || indice == 1) GraphVYR1->PonGraficarCon(static_cast<TGraphVYR::TGraficarCon>(indice));
}

void TfrmDemo::cboPrecisionClick()
{
    const int indice = cboPrecision->currentIndex();
    if (indice >= 0) GraphVYR1->PonPrecision(static_cast<TGraphVYR::Tprecision>(3 - indice));
}

void TfrmDemo::chkRadiansClick() { GraphVYR1->CambiaRadianes(chkRadians->isChecked()); }

void TfrmDemo::CheckBox1Click()
{
    GraphVYR1->setWithProgress(CheckBox1->isChecked());
    Progress->setVisible(CheckBox1->isChecked());
}

void TfrmDemo::chkFreeViewClick()
{
    if (chkFreeView->isChecked()) {
        // The same rectangle the centred picture shows, now explored with the wheel, a
        // drag and the keys.
        FVistaInicial = GraphVYR1->visibleRect();
        GraphVYR1->setViewRect(FVistaInicial);
        GraphVYR1->setInteractive(true);
    } else {
        GraphVYR1->setInteractive(false);
        GraphVYR1->resetView();
    }
    cmdResetView->setVisible(chkFreeView->isChecked());
}

void TfrmDemo::cmdResetViewClick()
{
    GraphVYR1->setViewRect(FVistaInicial);
    // The keys go on exploring the view, not pressing the button again.
    GraphVYR1->setFocus();
}

void TfrmDemo::chkDarkClick()
{
    if (chkDark->isChecked()) {
        // A dark palette for the form's Fusion style; the graph follows it (Base, Text,
        // Highlight), and would follow any later change of it without sampling again.
        setPalette(PaletaOscura());
    } else {
        setPalette(QPalette());  // the application's again
    }
    GraphVYR1->setUsePalette(chkDark->isChecked());
    ResultadoLegible();
}

void TfrmDemo::ResultadoLegible()
{
    // txtResult is disabled as stored (no focus, no editing), yet it shows the result:
    // its text keeps the colour of enabled text instead of the faint disabled grey.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Disabled, QPalette::Text, paleta.color(QPalette::Active, QPalette::Text));
    txtResult->setPalette(paleta);
}

void TfrmDemo::GraphVYR1NotifyProgress(double porciento)
{
    // Rounded to the nearest integer, halves to the even neighbour.
    Progress->setValue(static_cast<int>(std::nearbyint(porciento)));
}

void TfrmDemo::GraphVYR1NotifyXY(double x, double y)
{
    lblPosition->setText(QStringLiteral("Position: X = ") + Numero(x) + QStringLiteral(", Y = ") + Numero(y));
    lblPosition->adjustSize();
}

void TfrmDemo::GraphVYR1Error()
{
    platform::MessageDlg(QStringLiteral("Error in expression"), platform::TMsgDlgType::mtInformation, platform::mbOK);
}

void TfrmDemo::cmdCalculateClick()
{
    EvalVYR1->NuevaExpresion(platform::ACadLeer<EvalVYR::TCadLeer>(cboExpresion->currentText()));
    long double x = 0;
    if (!platform::TextoANumero(txtValue->text(), QLocale().decimalPoint().at(0), x)) {
        txtResult->setText(QStringLiteral("Error, incorrect x value"));
        return;
    }
    EvalVYR1->NuevaX(x);
}

void TfrmDemo::EvalVYR1ErrorSyntax() { txtResult->setText(QStringLiteral("Error in expression")); }

void TfrmDemo::EvalVYR1ErrorExecute() { txtResult->setText(QStringLiteral("Error")); }

void TfrmDemo::EvalVYR1ExpresionResult(long double& valor) { txtResult->setText(Numero(valor)); }

void TfrmDemo::chkRadians2Click() { EvalVYR1->CambiaRadianes(chkRadians2->isChecked()); }

void TfrmDemo::cmdSaveAsClick()
{
    const QString png = QStringLiteral("PNG image (*.png)"), jpeg = QStringLiteral("JPEG image (*.jpg *.jpeg)"),
                  pdf = QStringLiteral("PDF document (*.pdf)"), svg = QStringLiteral("SVG drawing (*.svg)");
    QString filtro = png, fichero = QStringLiteral("graph.png");
    if (!platform::Dialogos().NombreParaGuardar(QStringLiteral("Save the graph as"), {png, jpeg, pdf, svg}, filtro,
                                                fichero) ||
        fichero.isEmpty())
        return;
    // A name typed without a suffix takes the one of the filter chosen.
    if (QFileInfo(fichero).suffix().isEmpty())
        fichero += filtro == jpeg ? QStringLiteral(".jpg")
                   : filtro == pdf ? QStringLiteral(".pdf")
                   : filtro == svg ? QStringLiteral(".svg")
                                   : QStringLiteral(".png");
    if (!GraphVYR1->saveImage(fichero))
        platform::MessageDlg(GraphVYR1->exportError(), platform::TMsgDlgType::mtError, platform::mbOK);
}

void TfrmDemo::cmdPrintClick()
{
#ifdef MATHVYR_DEMO_IMPRESION
    QPrinter impresora(QPrinter::HighResolution);
    QPrintPreviewDialog vista(&impresora, this);
    connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        QPainter pintor(p);
        // The graph as large as the page takes it with its proportions, at the top.
        const QRectF pagina(QPointF(0, 0), p->pageLayout().paintRectPixels(p->resolution()).size());
        const QSizeF tamano = QSizeF(GraphVYR1->width(), GraphVYR1->height()).scaled(pagina.size(), Qt::KeepAspectRatio);
        GraphVYR1->render(&pintor, QRectF(QPointF((pagina.width() - tamano.width()) / 2, 0), tamano));
    });
    vista.exec();
#endif
}
