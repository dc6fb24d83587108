#pragma once
/// @file EvalVYR.h
/// The evaluator component TEvalVYR and its unit's exported variables.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstddef>
#include <memory>

#include <MathVYR/CadLeer.h>
#include <MathVYR/Componente.h>
#include <MathVYR/ConjuntoCaracteres.h>
#include <MathVYR/ExpressionError.h>
#include <MathVYR/mathvyr_export.h>

/// The unit of the evaluator component: its text type and its unit-level variables.
namespace EvalVYR {

/// The evaluator's expression text: 8-bit text of at most 200 characters, cut on
/// assignment. A type of its own, distinct from the graph's Graficas::TCadLeer.
using TCadLeer = mathvyr::CadLeerDe<long double>;

/// The last expression accepted by any TEvalVYR of the process. Every new TEvalVYR
/// empties it; the designer's expression editor opens with it. The evaluators write it
/// under a lock, so that evaluators in several threads may accept expressions at once;
/// read it with LeeCustomActual() while they may.
MATHVYR_EXPORT extern TCadLeer CustomActual;

/// A copy of CustomActual, read under the lock that every evaluator takes to write it:
/// the way to read it while components in other threads accept expressions.
MATHVYR_EXPORT TCadLeer LeeCustomActual();

/// The letters 'B' to 'S' that stand for the eighteen named functions in an encoded
/// expression.
MATHVYR_EXPORT extern const mathvyr::ConjuntoCaracteres FuncionesUnarias;

} // namespace EvalVYR

class TEvalVYR;

namespace platform {
inline namespace interno {
// Writes x and the angle unit without evaluating (what a declarative form sets before
// its expression): the next evaluation uses them and the next write announces them.
// For MathVYR's Qt Quick module.
MATHVYR_EXPORT void PonSinEvaluar(TEvalVYR& evaluador, long double x, bool radianes);
// Rounds v[0..n) to double into d as the engine rounds, whatever the caller's settings
// (to nearest; beyond double's range an infinity). For MathVYR's Qt Quick module.
MATHVYR_EXPORT void ADobles(const long double* v, double* d, std::size_t n);
} // namespace interno
} // namespace platform

/// A non-visual component that evaluates an expression in one variable x.
///
/// The expression is checked and converted once, when it is written; it is evaluated
/// in 80-bit `long double` whenever the expression, x or the angle unit changes. At
/// run time the outcome is reported through the signals OnExpresionResult,
/// OnErrorSyntax and OnErrorExecute; inside the form designer through message boxes.
///
/// **The expression language.** Decimal numbers (`2`, `0.5`, `.5`, `2.`), the
/// variable `x`, the constant `PI`, brackets, the binary operators `+ - * / ^`, unary
/// minus and plus, and the functions `SIN COS TAN COT SEC CSC EXP LOG ATN ASN ACS ABS
/// NEG SQR SQRT SINH COSH TANH` (`SQR` is the square, `LOG` the natural logarithm),
/// in upper or lower case. Precedence, from the tightest: functions and unary minus,
/// then `^`, then `*` and `/`, then `+` and `-`. Unary minus binds tighter than `^`,
/// so `-x^2` is `(-x)^2`; `^` is left-associative, so `2^3^2` is 64. An expression
/// is at most 100 characters long once the blanks around it are removed, which leaves
/// room for at most 50 operands (numbers, `x` and `PI` together).
///
/// **What is refused.** An empty text, a character outside the language, an operator
/// that does not follow an operand, an operand or closing bracket followed by an
/// opening bracket or an operand, unbalanced brackets, an expression that ends with an
/// operator, a sign alone, an expression longer than 100 characters (judged as a whole,
/// never on its beginning), and a text longer than 200 characters unless all it has
/// beyond the 200th character is blanks (the property keeps 200 characters, and the
/// rest would have changed what it says). A refused expression empties _Expresion,
/// sets _ErrorSyntax and _Error and raises OnErrorSyntax.
///
/// **Faults.** An invalid operation (a square root or logarithm of a negative number,
/// `0/0`), a division by zero, a result beyond the range of `long double`, and an x
/// that is infinite or NaN end the evaluation: _Result keeps its previous value,
/// _ErrorExecute and _Error are set and OnErrorExecute is raised. So a result is
/// always a finite number. Underflow and inexact results are not faults.
///
/// **Signals.** Each write (of _Expresion, x_value or WithRadians) does its work and
/// raises the outcome signal of that work first: OnErrorSyntax for a refused
/// expression, otherwise OnExpresionResult or OnErrorExecute for the evaluation (none
/// when the expression was refused before). Then every property whose value the write
/// changed raises its change signal (`<property>Changed`, with the new value), in the
/// order of the properties: _ExpresionChanged, x_valueChanged, WithRadiansChanged,
/// _ResultChanged, _ErrorSyntaxChanged, _ErrorExecuteChanged, _ErrorChanged. A change
/// signal goes out once per change, never for a write of the value already held. All
/// signals' arguments can be queued: a result reaches another thread through
/// _ResultChanged, or through OnExpresionResult (a copy of the result).
///
/// **Floating point.** Every public function that computes, converts or reads a number
/// (the writers, Evalua(), x_valueDouble(), resultDouble(), the change signals'
/// arguments) runs under the engine's floating-point settings (round to nearest, 64-bit
/// x87 precision, no flush to zero, exceptions masked), whatever the caller left set,
/// and gives the caller's back; a handler of a signal raised on the way runs under them.
///
/// **Threads.** An evaluator is reentrant: each one may live in its own thread and be
/// used there while others are used in other threads; one evaluator must not be used
/// from two threads at once. Evaluators write EvalVYR::CustomActual, which they all
/// share, under a lock (read it with EvalVYR::LeeCustomActual()). Message boxes are
/// shown only while a form is designed, in the GUI thread.
///
/// The owner given to the constructor frees the evaluator (Qt's parent ownership):
/// create it with `new` when it has an owner, or on the stack without one.
class MATHVYR_EXPORT TEvalVYR : public platform::TComponent {
    Q_OBJECT
    // Published in this order: a stored form restores them in this order.
    /// The expression in x, as 8-bit text (see set_Expresion()).
    Q_PROPERTY(QByteArray _Expresion READ expresionTexto WRITE set_Expresion NOTIFY _ExpresionChanged)
    /// The value of x (see NuevaX()).
    Q_PROPERTY(double x_value READ x_valueDouble WRITE setX_value NOTIFY x_valueChanged)
    /// Whether angles are in radians (true) or degrees (see CambiaRadianes()).
    Q_PROPERTY(bool WithRadians READ WithRadians WRITE setWithRadians NOTIFY WithRadiansChanged)
    /// The result of the last successful evaluation, read-only.
    Q_PROPERTY(double _Result READ resultDouble NOTIFY _ResultChanged)
    /// Whether the expression was refused, read-only.
    Q_PROPERTY(bool _ErrorSyntax READ _ErrorSyntax NOTIFY _ErrorSyntaxChanged)
    /// Whether the last evaluation met a fault, read-only.
    Q_PROPERTY(bool _ErrorExecute READ _ErrorExecute NOTIFY _ErrorExecuteChanged)
    /// Whether the last evaluation failed for any reason, read-only.
    Q_PROPERTY(bool _Error READ _Error NOTIFY _ErrorChanged)
    // What is wrong, and where: not published in a form (nothing to store or design).
    /// What is wrong with the expression or why the last evaluation failed
    /// (MathVYR::ExpressionError); 0 when nothing is.
    Q_PROPERTY(int errorCode READ errorCode NOTIFY errorCodeChanged DESIGNABLE false STORED false)
    /// Where a refused text went wrong: the 1-based position of the character in the
    /// text as written; 0 where no single character is to blame.
    Q_PROPERTY(int errorPosition READ errorPosition NOTIFY errorPositionChanged DESIGNABLE false STORED false)
    /// errorCode in words, in the application's language ("unexpected ')' at 7").
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged DESIGNABLE false STORED false)

public:
    /// Creates an evaluator with an empty expression, x = 0 and angles in radians,
    /// owned by `owner`. Empties EvalVYR::CustomActual.
    Q_INVOKABLE explicit TEvalVYR(QObject* owner = nullptr);
    ~TEvalVYR() override;

    /// Writes the expression: checks, converts and evaluates it at the current x. A
    /// refused text empties the expression and raises OnErrorSyntax; an accepted one
    /// is copied into EvalVYR::CustomActual.
    void NuevaExpresion(const EvalVYR::TCadLeer& value);
    /// Writes x and evaluates the expression at it, unless the expression was refused.
    void NuevaX(long double value);
    /// Writes the angle unit (true: radians, false: degrees) and evaluates again.
    void CambiaRadianes(bool value);

    /// The accepted expression, as given; empty after a refusal.
    const EvalVYR::TCadLeer& _Expresion() const;
    /// The current value of x.
    long double x_value() const;
    /// True when angles are in radians, false when in degrees.
    bool WithRadians() const;
    /// The result of the last successful evaluation.
    long double _Result() const;
    /// True when the last expression written was refused.
    bool _ErrorSyntax() const;
    /// True when the last evaluation met an arithmetic fault.
    bool _ErrorExecute() const;
    /// True when the last evaluation failed.
    bool _Error() const;

    /// The accepted expression at `x`, without changing x_value or _Result: each call
    /// evaluates at its own x, whatever an earlier call gave. A failure returns 0 and
    /// sets _Error (which stays set until a writer clears it); when that changes _Error,
    /// _ErrorChanged and the error description's signals follow.
    long double Evalua(long double x);
    /// The accepted expression at the `n` values of `x`, into `y` (which may be `x`), in
    /// one call under the engine's settings set once: `y[i]` is what Evalua(x[i]) returns,
    /// bit for bit, or a quiet NaN where that evaluation fails. A block is a computation,
    /// not a write: x_value, _Result, the flags and the error description are not
    /// touched and no signal is raised. Returns how many evaluations failed.
    std::size_t Evalua(const long double* x, long double* y, std::size_t n);

    /// What is wrong with the expression or why the last evaluation failed: a
    /// MathVYR::ExpressionError, 0 when nothing is. A refused text sets the code of the
    /// first rule that refused it; an accepted one clears it, and the evaluation that
    /// follows sets the kind of its fault, if any.
    int errorCode() const;
    /// The 1-based position in the refused text, as written, of the character where it
    /// went wrong; 0 where no single character is to blame (an empty or too long text,
    /// a failed evaluation). For a '(' never closed, the end of the text.
    int errorPosition() const;
    /// errorCode() in words, translated by the application's QTranslator (context
    /// "MathVYR"); empty when nothing is wrong.
    QString errorMessage() const;

    /// Shows an information box that describes the component.
    void About();

    /// The expression as Qt's property system, uic and Qt Designer hold it: 8-bit
    /// text as a QByteArray, which forms store untranslated.
    QByteArray expresionTexto() const;
    /// Writes the expression given as 8-bit text, as NuevaExpresion() does.
    void set_Expresion(const QByteArray& value);
    /// x as a double, for Qt's property system.
    double x_valueDouble() const;
    /// Writes x, as NuevaX() does.
    void setX_value(double value);
    /// Writes the angle unit, as CambiaRadianes() does.
    void setWithRadians(bool value);
    /// The result as a double, for Qt's property system.
    double resultDouble() const;

    /// The position the evaluator was given in a form designer. It has no area of its
    /// own; the position only travels with the form.
    QRect geometry() const;
    /// Keeps the design position that a compiled form gives the evaluator.
    void setGeometry(const QRect& posicion);

Q_SIGNALS:
    /// The expression written was refused.
    void OnErrorSyntax(QObject* sender);
    /// An evaluation met an arithmetic fault.
    void OnErrorExecute(QObject* sender);
    /// An evaluation succeeded with the value `x`. The handler receives a copy of the
    /// result: what it writes into `x` is discarded.
    void OnExpresionResult(long double& x);

    /// _Expresion changed to `value` (an accepted text, or empty after a refusal).
    void _ExpresionChanged(const QByteArray& value);
    /// x_value changed to `value`.
    void x_valueChanged(double value);
    /// WithRadians changed to `value`.
    void WithRadiansChanged(bool value);
    /// _Result changed to `value`.
    void _ResultChanged(double value);
    /// _ErrorSyntax changed to `value`.
    void _ErrorSyntaxChanged(bool value);
    /// _ErrorExecute changed to `value`.
    void _ErrorExecuteChanged(bool value);
    /// _Error changed to `value`.
    void _ErrorChanged(bool value);
    /// errorCode changed to `value`.
    void errorCodeChanged(int value);
    /// errorPosition changed to `value`.
    void errorPositionChanged(int value);
    /// errorMessage changed to `value`.
    void errorMessageChanged(const QString& value);

private:
    void AvisaCambios();
    static void AvisaFallo(void* evaluador);
    friend void platform::interno::PonSinEvaluar(TEvalVYR& evaluador, long double x, bool radianes);

    struct Datos;
    std::unique_ptr<Datos> FDatos;
};
