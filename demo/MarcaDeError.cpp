#include "MarcaDeError.h"

#include <QCoreApplication>
#include <algorithm>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QColor>
#include <QTextCharFormat>

#include "ExpressionValidator.h"

MarcaDeError::MarcaDeError(QLineEdit* campo)
    : QObject(campo), FCampo(campo), FValidador(new MathVYR::ExpressionValidator(this)), FAyuda(campo->toolTip())
{
    connect(campo, &QLineEdit::textChanged, this, &MarcaDeError::Marca);
    Marca();
}

QString MarcaDeError::Mensaje() const { return FValidador->errorMessage(); }

void MarcaDeError::Marca()
{
    QString texto = FCampo->text();
    int cursor = FCampo->cursorPosition();
    FValidador->validate(texto, cursor);
    const int codigo = FValidador->errorCode();
    FCampo->setToolTip(codigo == MathVYR::NoError || texto.trimmed().isEmpty() ? FAyuda : Mensaje());

    // A line edit formats parts of its text through an input method event without
    // text of its own: its ranges count from the cursor.
    QList<QInputMethodEvent::Attribute> formatos;
    const int posicion = FValidador->errorPosition();
    if (codigo != MathVYR::NoError && posicion > 0 && !texto.isEmpty()) {
        QTextCharFormat ola;
        ola.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        ola.setUnderlineColor(Qt::red);
        ola.setBackground(QColor(255, 200, 200));
        // A bracket never closed is marked on the last character.
        const int desde = std::min(posicion, static_cast<int>(texto.size())) - 1;
        formatos << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, desde - FCampo->cursorPosition(), 1, ola);
    }
    QInputMethodEvent evento(QString(), formatos);
    QCoreApplication::sendEvent(FCampo, &evento);
}
