#pragma once
// A picture defined in logical pixels, drawn at the resolution of the device it is
// shown on (the device pixel ratio r: 2 on a HiDPI laptop, 1.25 or 1.5 on fractional
// settings).
//
// The rules, for a control of W x H logical pixels:
// - its canvas is ceil(W r) x ceil(H r) device pixels;
// - logical column c covers device columns floor(c r) to floor((c + 1) r) - 1, and
//   rows likewise: the logical columns tile the device's, so a line one logical pixel
//   wide is one band with no gap and no doubled column at any ratio, fractional ones
//   included, and lies where the 1x line lies;
// - an unrounded logical position (X, Y) lies in device pixel (floor(X r), floor(Y r)):
//   positions keep the device's precision, moving in steps of one device pixel;
// - a pen one logical pixel wide is round(r) device pixels wide (at least 1): a point
//   paints the square of that side whose top left pixel is the point's, as at ratio 1
//   a point paints the one pixel it lies in.
// At ratio 1 every rule is the identity: each pixel is the one the 1x picture has.

#include <algorithm>
#include <cmath>


#include "ControlGrafico.h"

namespace platform {

struct EscalaDispositivo {
    double razon = 1;

    // The device pixel that holds the logical coordinate `logico`.
    int Pixel(double logico) const { return static_cast<int>(std::floor(logico * razon)); }
    // The same for a coordinate known not to be negative, where the floor is the
    // truncation (no call to floor on processors without a rounding instruction).
    int PixelNoNegativo(double logico) const { return static_cast<int>(logico * razon); }
    // The device size of a logical size.
    int Tamano(int logico) const { return static_cast<int>(std::ceil(logico * razon)); }
    // The device width of a pen one logical pixel wide.
    int Trazo() const { return std::max(1, static_cast<int>(razon + 0.5)); }
};

// For tests and benchmarks, platform::PonRazonDePixel(control, razon) (declared with
// the control) draws `control` at ratio `razon` whatever its screen says (0: the
// screen's ratio again).

} // namespace platform
