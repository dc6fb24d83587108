#pragma once
// TColor: a 32-bit colour value with red in the low byte, green in the second and
// blue in the third ($FF0000 is blue, $0000FF red), and its conversions to Qt.

#include <QColor>
#include <cstdint>

namespace platform {

using TColor = std::uint32_t;

inline constexpr TColor RGB(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}

inline QColor AQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

inline TColor DeQColor(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return RGB(static_cast<unsigned>(rgb.red()), static_cast<unsigned>(rgb.green()),
               static_cast<unsigned>(rgb.blue()));
}

// The pixel value of the colour in a 32-bit RGB raster (0xFFRRGGBB).
inline constexpr std::uint32_t APixel(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

} // namespace platform
