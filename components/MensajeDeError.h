#pragma once
// The words of a diagnosis (Diagnostico.h) in the user's language: English, or the
// translation the application installed (context "MathVYR").

#include <QString>

#include <MathVYR/mathvyr_export.h>

#include "Diagnostico.h"

namespace platform {
inline namespace interno {

// Exported for MathVYR's Qt Quick module; not installed.
MATHVYR_EXPORT QString MensajeDeError(const mathvyr::Diagnostico& d);
// The words of a fault of the kind given (what DiagnosticoDeFalla says).
MATHVYR_EXPORT QString MensajeDeFalla(mathvyr::ClaseDeFalla clase);

} // namespace interno
} // namespace platform
