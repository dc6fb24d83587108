#pragma once
// The mark of a wrong expression in a line edit: the character where it goes wrong
// underlined with a red wave on a pale red ground, as a spelling checker marks a word,
// and the message in the field's tool tip. The text is judged by MathVYR's validator at
// every change. Where the form also installs the validator on the field, only a
// character no expression can hold is refused; a text that is merely wrong is typed
// as usual, and the form's own messages for it still come when it is used.

#include <QObject>

class QLineEdit;
namespace MathVYR {
class ExpressionValidator;
}

class MarcaDeError : public QObject {
    Q_OBJECT
public:
    explicit MarcaDeError(QLineEdit* campo);

    // The message shown for the text now in the field; empty when it is correct.
    QString Mensaje() const;

private:
    void Marca();

    QLineEdit* FCampo;
    MathVYR::ExpressionValidator* FValidador;
    QString FAyuda;  // the field's own tool tip, shown while the text is correct
};
