#pragma once
// Our own raster: a bitmap of 32-bit pixels (0xFFRRGGBB, the layout of
// QImage::Format_RGB32) and a canvas that draws on it with a pen and a brush.
// Every operation clips to the bitmap, so no coordinate can write outside it.
//
// Lines follow the usual raster convention: the end point is not
// drawn, so a line from (x, 0) to (x, H) covers rows 0 to H - 1.

#include <cstdint>
#include <vector>

#include "Color.h"
#include "ExportaPlataforma.h"

// Not API: declared in namespace platform::interno (inline, so MathVYR's own code
// writes platform::X), exported only for MathVYR's design-time library and tests, and
// not installed.
namespace platform {
inline namespace interno {

class TBitmap;

struct TPen {
    TColor Color = 0;
    int Width = 1;  // in pixels: each point of a line paints the Width x Width square
                    // whose top left pixel is the point
};
struct TBrush {
    TColor Color = 0xFFFFFF;
};

class MATHVYR_PLATFORM_EXPORT TCanvas {
public:
    TPen Pen;
    TBrush Brush;

    // Fills the rectangle from (x1, y1) to (x2, y2), the right and bottom edges excluded.
    void FillRect(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // A line from the pen position to (x, y), without (x, y); the pen moves there.
    void LineTo(int x, int y);
    void SetPixel(int x, int y, TColor color);
    TColor Pixel(int x, int y) const;  // 0xFFFFFFFF (no colour) outside
    // Copies `origen` with its top left corner at (x, y).
    void Draw(int x, int y, const TBitmap& origen);

private:
    friend class TBitmap;
    explicit TCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}

    void Punto(int x, int y, std::uint32_t pixel)
    {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(FAncho()) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(FAlto()))
            FPixeles()[static_cast<std::size_t>(y) * static_cast<std::size_t>(FAncho()) + static_cast<std::size_t>(x)] = pixel;
    }
    int FAncho() const;
    int FAlto() const;
    std::uint32_t* FPixeles();

    void Cuadro(long long x, long long y, int lado, std::uint32_t pixel);

    TBitmap& FBitmap;
    int FX = 0;
    int FY = 0;
};

class MATHVYR_PLATFORM_EXPORT TBitmap {
public:
    TBitmap() : FCanvas(*this) {}
    TBitmap(int ancho, int alto) : FCanvas(*this) { SetSize(ancho, alto); }
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // New pixels are white.
    void SetSize(int ancho, int alto);
    int Width() const { return FAncho; }
    int Height() const { return FAlto; }
    TCanvas& Canvas() { return FCanvas; }
    const TCanvas& Canvas() const { return FCanvas; }

    const std::uint32_t* Bits() const { return FPixeles.data(); }
    std::uint32_t* Bits() { return FPixeles.data(); }

private:
    friend class TCanvas;
    int FAncho = 0;
    int FAlto = 0;
    std::vector<std::uint32_t> FPixeles;
    TCanvas FCanvas;
};

inline int TCanvas::FAncho() const { return FBitmap.FAncho; }
inline int TCanvas::FAlto() const { return FBitmap.FAlto; }
inline std::uint32_t* TCanvas::FPixeles() { return FBitmap.FPixeles.data(); }

} // namespace interno
} // namespace platform
