#pragma once
// Number formatting that does not depend on the process locale.

#include <QString>

#include "ExportaPlataforma.h"

// Not API: declared in namespace platform::interno (inline, so MathVYR's own code
// writes platform::X), exported only for MathVYR's design-time library and tests, and
// not installed.
namespace platform {
inline namespace interno {

// x in fixed-point notation with exactly `decimales` decimals ("2.00000000",
// "-0.50000000"). Magnitudes of 1e18 and beyond, where fixed notation would print
// digits the number does not have, are written in scientific notation with the same
// number of decimals ("1.00000000e+400").
MATHVYR_PLATFORM_EXPORT QString FormatoFijo(long double x, int decimales);

// x in the general format with `digitos` significant digits: the shortest text of x
// rounded to that many digits, trailing zeros removed, a decimal separator only when
// there are fraction digits; fixed notation while x has at most `digitos` integer
// digits and a magnitude of at least 0.0001, otherwise d.dddE-n ("1E-5", "1.5E20").
// The decimal separator is `separador`.
MATHVYR_PLATFORM_EXPORT QString FormatoGeneral(long double x, int digitos, QChar separador);

// Reads a complete, finite decimal number ("2", "-0.5", "1E5"; blanks around it
// allowed) whose decimal separator is `separador`. False for anything else: an
// empty text, letters, infinities and NaNs included.
MATHVYR_PLATFORM_EXPORT bool TextoANumero(const QString& texto, QChar separador, long double& valor);

} // namespace interno
} // namespace platform
