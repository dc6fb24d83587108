/*
 * Turns a diagnosis into one sentence for the user. The kind of message picks an English source
 * text, Qt looks up its translation, and the token and position then fill the placeholders. A
 * fault kind is first made into a diagnosis and takes the same path. Nothing is kept between
 * calls, so each result follows the translators installed at that moment.
 */
#include "MensajeDeError.h"

#include <QCoreApplication>

#include "ExpressionError.h"

// Ties the public codes to the internal ones: changing one side alone stops the build.
static_assert(MathVYR::ExpressionTooLong == mathvyr::codigo::DemasiadoLarga);
static_assert(MathVYR::TextTooLong == mathvyr::codigo::TextoDemasiadoLargo);
static_assert(MathVYR::DivisionByZero == mathvyr::codigo::DivisionPorCero);
static_assert(MathVYR::InvalidOperation == mathvyr::codigo::OperacionInvalida);
static_assert(MathVYR::Overflow == mathvyr::codigo::Desbordamiento);

QString platform::interno::MensajeDeError(const mathvyr::Diagnostico& d)
{
    using mathvyr::Mensaje;
    // The texts are translated in the context "MathVYR" (translations/mathvyr_*.ts).
    if (d.mensaje == Mensaje::Ninguno) return {};  // nothing wrong: nothing to build
    // Latin-1 maps each byte to one character, so no byte of the token is lost or rejected.
    const QString token = QString::fromLatin1(d.token.data(), static_cast<int>(d.token.size()));
    const QString posicion = QString::number(d.posicion);
    switch (d.mensaje) {
    case Mensaje::Ninguno: return {};
    case Mensaje::Vacia: return QCoreApplication::translate("MathVYR", "the expression is empty");
    // The limits are spelled out in these texts, so changing one means editing the sentence and
    // its translations.
    case Mensaje::DemasiadoLarga: return QCoreApplication::translate("MathVYR", "the expression is longer than 100 characters");
    case Mensaje::TextoDemasiadoLargo: return QCoreApplication::translate("MathVYR", "the text is longer than 200 characters");
    case Mensaje::NombreDesconocido: return QCoreApplication::translate("MathVYR", "unknown name '%1' at %2").arg(token, posicion);
    case Mensaje::NumeroLargo: return QCoreApplication::translate("MathVYR", "the number '%1' at %2 is longer than 20 characters").arg(token, posicion);
    case Mensaje::NumeroConPuntos: return QCoreApplication::translate("MathVYR", "the number '%1' at %2 has more than one point").arg(token, posicion);
    case Mensaje::DemasiadosOperandos: return QCoreApplication::translate("MathVYR", "too many operands: '%1' at %2 is the 52nd").arg(token, posicion);
    case Mensaje::SoloUnSigno: return QCoreApplication::translate("MathVYR", "'%1' alone is not an expression").arg(token);
    // One arg call with both values fills the places in a single pass: a token "%2" at 5 stays
    // "%2", where chained calls would replace it with 5.
    case Mensaje::Inesperado: return QCoreApplication::translate("MathVYR", "unexpected '%1' at %2").arg(token, posicion);
    case Mensaje::FaltaOperador: return QCoreApplication::translate("MathVYR", "missing operator before '%1' at %2").arg(token, posicion);
    case Mensaje::Incompleta: return QCoreApplication::translate("MathVYR", "an operand is missing after '%1' at %2").arg(token, posicion);
    case Mensaje::SinCerrar: return QCoreApplication::translate("MathVYR", "a '(' is never closed");
    case Mensaje::NoValida: return QCoreApplication::translate("MathVYR", "the expression is not valid");
    case Mensaje::DivisionPorCero: return QCoreApplication::translate("MathVYR", "division by zero");
    case Mensaje::OperacionInvalida: return QCoreApplication::translate("MathVYR", "invalid operation: a value outside the domain of a function");
    case Mensaje::Desbordamiento: return QCoreApplication::translate("MathVYR", "overflow: a value beyond the range of numbers");
    }
    // Reached only by a value that matches no case; the result is then a null string.
    return {};
}

QString platform::interno::MensajeDeFalla(mathvyr::ClaseDeFalla clase)
{
    return MensajeDeError(mathvyr::DiagnosticoDeFalla(clase));
}
