#include "MensajeDeError.h"

#include <QCoreApplication>

#include "ExpressionError.h"

static_assert(MathVYR::ExpressionTooLong == mathvyr::codigo::DemasiadoLarga);
static_assert(MathVYR::TextTooLong == mathvyr::codigo::TextoDemasiadoLargo);
static_assert(MathVYR::DivisionByZero == mathvyr::codigo::DivisionPorCero);
static_assert(MathVYR::InvalidOperation == mathvyr::codigo::OperacionInvalida);
static_assert(MathVYR::Overflow == mathvyr::codigo::Desbordamiento);

QString platform::interno::MensajeDeError(const mathvyr::Diagnostico& d)
{
    using mathvyr::Mensaje;
    // The texts are marked for lupdate in the context "MathVYR" and looked up there.
    const auto tr = [](const char* texto) { return QCoreApplication::translate("MathVYR", texto); };
    const QString token = QString::fromLatin1(d.token.data(), static_cast<int>(d.token.size()));
    const QString posicion = QString::number(d.posicion);
    switch (d.mensaje) {
    case Mensaje::Ninguno: return {};
    case Mensaje::Vacia: return tr(QT_TRANSLATE_NOOP("MathVYR", "the expression is empty"));
    case Mensaje::DemasiadoLarga: return tr(QT_TRANSLATE_NOOP("MathVYR", "the expression is longer than 100 characters"));
    case Mensaje::TextoDemasiadoLargo: return tr(QT_TRANSLATE_NOOP("MathVYR", "the text is longer than 200 characters"));
    case Mensaje::NombreDesconocido: return tr(QT_TRANSLATE_NOOP("MathVYR", "unknown name '%1' at %2")).arg(token, posicion);
    case Mensaje::NumeroLargo: return tr(QT_TRANSLATE_NOOP("MathVYR", "the number '%1' at %2 is longer than 20 characters")).arg(token, posicion);
    case Mensaje::NumeroConPuntos: return tr(QT_TRANSLATE_NOOP("MathVYR", "the number '%1' at %2 has more than one point")).arg(token, posicion);
    case Mensaje::DemasiadosOperandos: return tr(QT_TRANSLATE_NOOP("MathVYR", "too many operands: '%1' at %2 is the 52nd")).arg(token, posicion);
    case Mensaje::SoloUnSigno: return tr(QT_TRANSLATE_NOOP("MathVYR", "'%1' alone is not an expression")).arg(token);
    case Mensaje::Inesperado: return tr(QT_TRANSLATE_NOOP("MathVYR", "unexpected '%1' at %2")).arg(token, posicion);
    case Mensaje::FaltaOperador: return tr(QT_TRANSLATE_NOOP("MathVYR", "missing operator before '%1' at %2")).arg(token, posicion);
    case Mensaje::Incompleta: return tr(QT_TRANSLATE_NOOP("MathVYR", "an operand is missing after '%1' at %2")).arg(token, posicion);
    case Mensaje::SinCerrar: return tr(QT_TRANSLATE_NOOP("MathVYR", "a '(' is never closed"));
    case Mensaje::NoValida: return tr(QT_TRANSLATE_NOOP("MathVYR", "the expression is not valid"));
    case Mensaje::DivisionPorCero: return tr(QT_TRANSLATE_NOOP("MathVYR", "division by zero"));
    case Mensaje::OperacionInvalida: return tr(QT_TRANSLATE_NOOP("MathVYR", "invalid operation: a value outside the domain of a function"));
    case Mensaje::Desbordamiento: return tr(QT_TRANSLATE_NOOP("MathVYR", "overflow: a value beyond the range of numbers"));
    }
    return {};
}

QString platform::interno::MensajeDeFalla(mathvyr::ClaseDeFalla clase)
{
    return MensajeDeError(mathvyr::DiagnosticoDeFalla(clase));
}
