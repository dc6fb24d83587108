#pragma once
// The demonstration form: the first page drives a TGraphVYR, the second a TEvalVYR.
// Its parts come from the stored form description (frmMathVYRDemo.ui) under their
// own names; the handlers are connected after every part has been loaded, so loading
// fires none of them.

#include <QRectF>
#include <QWidget>

#include "ui_frmMathVYRDemo.h"

class TfrmDemo : public QWidget, public Ui::TfrmDemo {
    Q_OBJECT
public:
    explicit TfrmDemo(QWidget* parent = nullptr);

public Q_SLOTS:
    void FormCreate();
    // First page.
    void cboFuncionClick();
    void cmdShowClick();
    void Panel1Click();
    void Panel2Click();
    void Panel3Click();
    void Panel4Click();
    void SpinEdit1Change();
    void cboDrawWithChange();
    void cboPrecisionClick();
    void chkRadiansClick();
    void CheckBox1Click();
    void chkFreeViewClick();
    void cmdResetViewClick();
    // Save as... and Print... (the latter where Qt Print Support is there).
    void cmdSaveAsClick();
    void cmdPrintClick();
    void chkDarkClick();
    void GraphVYR1NotifyProgress(double porciento);
    void GraphVYR1NotifyXY(double x, double y);
    void GraphVYR1Error();
    // Second page.
    void cmdCalculateClick();
    void EvalVYR1ErrorSyntax();
    void EvalVYR1ErrorExecute();
    void EvalVYR1ExpresionResult(long double& valor);
    void chkRadians2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Lets the user pick a colour for a swatch and, when confirmed, for the graph.
    void EligeColor(TPanelColor* muestra, void (TGraphVYR::*escritor)(const QColor&));
    QString Numero(long double valor) const;
    // txtResult's disabled text in the colour of the form's enabled text.
    void ResultadoLegible();

    bool FCentrado = false;
    // The rectangle the free view started with, where Reset view takes it back.
    QRectF FVistaInicial;
    // The graph's export: Save as... and Print..., at the right of the page's last row.
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdPrint = nullptr;
    QCheckBox* chkAsynchronous = nullptr;
};
