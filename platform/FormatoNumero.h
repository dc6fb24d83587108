#pragma once
// Number formatting that does not depend on the process locale.

#include <QString>

namespace platform {

// x in fixed-point notation with exactly `decimales` decimals ("2.00000000",
// "-0.50000000"). Magnitudes of 1e18 and beyond, where fixed notation would print
// digits the number does not have, are written in scientific notation with the same
// number of decimals ("1.00000000e+400").
QString FormatoFijo(long double x, int decimales);

} // namespace platform
