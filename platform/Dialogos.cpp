/*
 * Shows the modal dialogs through one current handler, which is the Qt one until another is
 * installed. Callers reach it with Dialogos() or the free MessageDlg. The Qt versions first check
 * for a QApplication: without it a message goes to stderr and the other dialogs answer false, as
 * if cancelled. Arguments that carry an answer back are written only on confirmation.
 */
#include "Dialogos.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <cstdio>

namespace platform {
inline namespace interno {

namespace {

ManejadorDialogos manejadorQt;
ManejadorDialogos* manejadorActual = &manejadorQt;

QString TituloDe(TMsgDlgType tipo)
{
    switch (tipo) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Warning");
    case TMsgDlgType::mtError: return QStringLiteral("Error");
    case TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Confirm");
    // mtCustom has no title of its own and takes the application's name.
    case TMsgDlgType::mtCustom: break;
    }
    return QCoreApplication::applicationName();
}

QMessageBox::Icon IconoDe(TMsgDlgType tipo)
{
    switch (tipo) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int ManejadorDialogos::MessageDlg(const QString& mensaje, TMsgDlgType tipo, TMsgDlgButtons botones)
{
    // Without a widget application there is no screen to show a box on: the message
    // goes to the standard error stream and counts as confirmed.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(TituloDe(tipo)), qPrintable(mensaje));
        return mrOk;
    }
    QMessageBox caja(IconoDe(tipo), TituloDe(tipo), mensaje);
    struct Boton { TMsgDlgBtn boton; QMessageBox::StandardButton qt; int resultado; };
    // One table maps both ways: the requested bits to Qt buttons, and the button pressed to its
    // result. mbYes | mbCancel is 0x9, which adds Yes and Cancel; pressing Cancel gives mrCancel
    // (2).
    const Boton tabla[] = {{mbYes, QMessageBox::Yes, mrYes},
                           {mbNo, QMessageBox::No, mrNo},
                           {mbOK, QMessageBox::Ok, mrOk},
                           {mbCancel, QMessageBox::Cancel, mrCancel}};
    for (const Boton& b : tabla)
        if (botones & b.boton) caja.addButton(b.qt);
    // With no button requested, Qt adds an OK by itself, which comes back as mrOk.
    const int pulsado = caja.exec();
    for (const Boton& b : tabla)
        if (pulsado == b.qt) return b.resultado;
    return mrCancel;
}

bool ManejadorDialogos::EligeColor(QColor& color)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    const QColor elegido = QColorDialog::getColor(color, QApplication::activeWindow());
    // Qt signals a cancel with an invalid colour, so color keeps its value.
    if (!elegido.isValid()) return false;
    color = elegido;
    return true;
}

bool ManejadorDialogos::InputQuery(const QString& titulo, const QString& indicacion, QString& valor)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    bool aceptado = false;
    const QString texto = QInputDialog::getText(QApplication::activeWindow(), titulo, indicacion, QLineEdit::Normal,
                                                valor, &aceptado);
    // An empty text that is confirmed still counts: aceptado, not the text, tells it from a
    // cancel.
    if (aceptado) valor = texto;
    return aceptado;
}

bool ManejadorDialogos::NombreParaGuardar(const QString& titulo, const QStringList& filtros, QString& filtro,
                                          QString& fichero)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    // Qt writes the selected filter through a pointer, so a copy keeps filtro untouched if the
    // dialog is cancelled.
    QString elegido = filtro;
    const QString nombre = QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, fichero,
                                                        filtros.join(QStringLiteral(";;")), &elegido);
    if (nombre.isEmpty()) return false;
    fichero = nombre;
    filtro = elegido;
    return true;
}

void PonManejadorDialogos(ManejadorDialogos* manejador)
{
    // Only the address is kept: a handler must be replaced before it is destroyed.
    manejadorActual = manejador ? manejador : &manejadorQt;
}

ManejadorDialogos& Dialogos() { return *manejadorActual; }

int MessageDlg(const QString& mensaje, TMsgDlgType tipo, TMsgDlgButtons botones, int)
{
    return Dialogos().MessageDlg(mensaje, tipo, botones);
}

} // namespace interno
} // namespace platform
