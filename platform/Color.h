#pragma once
/// @file Color.h
/// TColor: a 32-bit colour value with red in the low byte, green in the second and
/// blue in the third (0xFF0000 is blue, 0x0000FF red), and its conversions to Qt.

#include <QColor>
#include <cstdint>

namespace platform {

/// A colour: red in the low byte, green in the second, blue in the third.
using TColor = std::uint32_t;

/// The colour of red `r`, green `g` and blue `b` (0 to 255 each).
inline constexpr TColor RGB(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}

/// The colour as a QColor.
inline QColor AQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

/// A QColor as a colour (its red, green and blue; alpha is dropped).
inline TColor DeQColor(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return RGB(static_cast<unsigned>(rgb.red()), static_cast<unsigned>(rgb.green()),
               static_cast<unsigned>(rgb.blue()));
}

/// The pixel value of the colour in a 32-bit RGB raster (0xFFRRGGBB).
inline constexpr std::uint32_t APixel(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

} // namespace platform
