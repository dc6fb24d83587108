#pragma once
/// @file ExpressionValidator.h
/// MathVYR::ExpressionValidator: a QValidator for line edits that take an expression.

#include <QString>
#include <QValidator>
#include <memory>

#include <MathVYR/ExpressionError.h>
#include <MathVYR/mathvyr_export.h>

namespace MathVYR {

/// A validator for a QLineEdit (or an editable QComboBox) that takes an expression in
/// x, judged by the same rules as TEvalVYR and TGraphVYR:
///
/// - `Acceptable` for a text the components accept;
/// - `Intermediate` for a text that is not acceptable yet (a typo, an unclosed
///   bracket, a trailing operator), so that typing is never blocked;
/// - `Invalid` only for a character that can never be part of an expression (a letter
///   that no name spells, `$`, `,`, a character beyond Latin-1), which the line edit
///   then refuses to take.
///
/// fixup() leaves the text alone. The validator evaluates nothing and shares nothing
/// with the components (EvalVYR::CustomActual and Graficas::CustomActual stay as they
/// are). After each text it judges, errorCode(), errorPosition() and errorMessage() say
/// what is wrong and where, and errorChanged() is raised when that changed.
///
/// ```cpp
/// auto* validator = new MathVYR::ExpressionValidator(lineEdit);
/// lineEdit->setValidator(validator);
/// connect(validator, &MathVYR::ExpressionValidator::errorChanged, [=] {
///     lineEdit->setToolTip(validator->errorMessage());
/// });
/// ```
///
/// A line edit with a validator raises returnPressed() and editingFinished() only for
/// an `Acceptable` text; a program that must act on a wrong text too (to say what is
/// wrong) can instead call validate() from its own textChanged() handler.
class MATHVYR_EXPORT ExpressionValidator : public QValidator {
    Q_OBJECT
    /// What is wrong with the last text judged (MathVYR::ExpressionError); 0 when it
    /// is acceptable.
    Q_PROPERTY(int errorCode READ errorCode NOTIFY errorChanged)
    /// The 1-based position in the last text judged of the character where it went
    /// wrong; 0 where no single character is to blame.
    Q_PROPERTY(int errorPosition READ errorPosition NOTIFY errorChanged)
    /// errorCode in words, in the application's language.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorChanged)

public:
    /// Creates a validator owned by `parent`.
    explicit ExpressionValidator(QObject* parent = nullptr);
    ~ExpressionValidator() override;

    /// Judges `input` as above; `pos` is not changed.
    State validate(QString& input, int& pos) const override;

    /// What is wrong with the last text judged; 0 when it is acceptable.
    int errorCode() const;
    /// Where the last text judged went wrong, 1-based; 0 where no character is to blame.
    int errorPosition() const;
    /// errorCode() in words; empty when nothing is wrong.
    QString errorMessage() const;

Q_SIGNALS:
    /// The code, position or message of the last text judged changed.
    void errorChanged();

private:
    struct Datos;
    std::unique_ptr<Datos> FDatos;
};

} // namespace MathVYR
