/*
 * Draws into one vector that holds the bitmap row by row without padding, so pixel (x, y) is at y
 * * width + x. A canvas owns no pixels: it reaches those of its bitmap by reference and keeps only
 * pen, brush and pen position. LineTo leaves the position at its end point, so successive calls
 * chain into a polyline. Fills and copies trim their ranges before touching memory, while lines
 * and squares rely on the test in Punto.
 */
#include "Raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {
inline namespace interno {

void TBitmap::SetSize(int ancho, int alto)
{
    FAncho = std::max(ancho, 0);
    FAlto = std::max(alto, 0);
    // The whole content is replaced, even when the size stays the same, and pointers taken earlier
    // from Bits() may dangle.
    FPixeles.assign(static_cast<std::size_t>(FAncho) * static_cast<std::size_t>(FAlto), APixel(0xFFFFFF));
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, FAncho());
    y2 = std::min(y2, FAlto());
    // Also catches edges given in reverse order, which draw nothing.
    if (x1 >= x2 || y1 >= y2) return;
    const std::uint32_t pixel = APixel(Brush.Color);
    for (int y = y1; y < y2; ++y) {
        std::uint32_t* fila = FPixeles() + static_cast<std::size_t>(y) * static_cast<std::size_t>(FAncho());
        std::fill(fila + x1, fila + x2, pixel);
    }
}

void TCanvas::MoveTo(int x, int y)
{
    FX = x;
    FY = y;
}

void TCanvas::LineTo(int x, int y)
{
    const std::uint32_t pixel = APixel(Pen.Color);
    // Bresenham from the pen position, stopping before (x, y). Coordinates are widened
    // so that no distance between two ints can overflow.
    long long x0 = FX, y0 = FY;
    const long long dx = std::llabs(static_cast<long long>(x) - x0);
    const long long dy = -std::llabs(static_cast<long long>(y) - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    long long error = dx + dy;
    // A vertical or horizontal run of a thin pen is clipped at once: long axis lines
    // cost nothing outside the bitmap.
    if (Pen.Width == 1 && (dx == 0 || dy == 0)) {
        const bool vertical = dx == 0;
        long long desde = vertical ? y0 : x0;
        long long hasta = vertical ? y : x;  // excluded
        const long long limite = vertical ? FAlto() : FAncho();
        const long long fijo = vertical ? x0 : y0;
        const long long otroLimite = vertical ? FAncho() : FAlto();
        if (fijo >= 0 && fijo < otroLimite && desde != hasta) {
            // The excluded end is one step short of hasta in the direction of travel: from 5 to 0
            // gives 5 to 1, swapped to 1 to 5 for the loop.
            long long a = desde, b = hasta - (desde < hasta ? 1 : -1);  // inclusive ends
            if (a > b) std::swap(a, b);
            a = std::max(a, 0LL);
            b = std::min(b, limite - 1);
            for (long long i = a; i <= b; ++i)
                vertical ? Punto(static_cast<int>(fijo), static_cast<int>(i), pixel)
                         : Punto(static_cast<int>(i), static_cast<int>(fijo), pixel);
        }
    } else {
        // Steps outside the bitmap are still walked, so a long slanted line costs its full length.
        while (x0 != x || y0 != y) {
            if (Pen.Width == 1)
                Punto(static_cast<int>(x0), static_cast<int>(y0), pixel);
            else
                Cuadro(x0, y0, Pen.Width, pixel);
            // Both tests use this same value, so one step may move on both axes. From (0, 0) to
            // (4, 2) the error starts at 2 and the points are (0, 0), (1, 1), (2, 1) and (3, 2).
            const long long e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }
    FX = x;
    FY = y;
}

void TCanvas::Cuadro(long long x, long long y, int lado, std::uint32_t pixel)
{
    // Clipping in long long comes first, so the narrowing casts below always fit.
    const long long x1 = std::max(x, 0LL), y1 = std::max(y, 0LL);
    const long long x2 = std::min(x + lado, static_cast<long long>(FAncho()));
    const long long y2 = std::min(y + lado, static_cast<long long>(FAlto()));
    for (long long f = y1; f < y2; ++f)
        for (long long k = x1; k < x2; ++k) Punto(static_cast<int>(k), static_cast<int>(f), pixel);
}

void TCanvas::SetPixel(int x, int y, TColor color) { Punto(x, y, APixel(color)); }

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= FAncho() || y >= FAlto()) return 0xFFFFFFFFu;
    const std::uint32_t p = FBitmap.FPixeles[static_cast<std::size_t>(y) * static_cast<std::size_t>(FAncho()) +
                                             static_cast<std::size_t>(x)];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void TCanvas::Draw(int x, int y, const TBitmap& origen)
{
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(x + origen.Width(), FAncho()), y2 = std::min(y + origen.Height(), FAlto());
    for (int fila = y1; fila < y2; ++fila) {
        // Skips the source rows and columns cut off at the top and left: with x = -3, copying
        // starts at source column 3.
        const std::uint32_t* desde = origen.Bits() + static_cast<std::size_t>(fila - y) * origen.Width() + (x1 - x);
        std::uint32_t* hacia = FPixeles() + static_cast<std::size_t>(fila) * FAncho() + x1;
        // Without the test, a negative width would turn into a huge unsigned byte count.
        if (x2 > x1) std::memcpy(hacia, desde, static_cast<std::size_t>(x2 - x1) * sizeof(std::uint32_t));
    }
}

} // namespace interno
} // namespace platform
