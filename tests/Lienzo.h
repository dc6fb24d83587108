#pragma once
// Helpers to read a graph's composed frame.

#include <set>
#include <vector>

#include "Graficas.h"
#include "Raster.h"

// The colour of one pixel of the control's last frame.
inline platform::TColor PixelDe(const TGraphVYR& g, int x, int y) { return g.Canvas().Pixel(x, y); }

// The columns of row y that hold colour c.
inline std::vector<int> ColumnasCon(const TGraphVYR& g, int y, platform::TColor c)
{
    std::vector<int> columnas;
    for (int x = 0; x < g.Width(); ++x)
        if (PixelDe(g, x, y) == c) columnas.push_back(x);
    return columnas;
}

// The rows of column x that hold colour c.
inline std::vector<int> FilasCon(const TGraphVYR& g, int x, platform::TColor c)
{
    std::vector<int> filas;
    for (int y = 0; y < g.Height(); ++y)
        if (PixelDe(g, x, y) == c) filas.push_back(y);
    return filas;
}

// Every pixel of the frame, row by row.
inline std::vector<platform::TColor> Marco(const TGraphVYR& g)
{
    std::vector<platform::TColor> pixeles;
    for (int y = 0; y < g.Height(); ++y)
        for (int x = 0; x < g.Width(); ++x) pixeles.push_back(PixelDe(g, x, y));
    return pixeles;
}

// How many pixels of the frame hold colour c.
inline long Cuenta(const TGraphVYR& g, platform::TColor c)
{
    long n = 0;
    for (int y = 0; y < g.Height(); ++y)
        for (int x = 0; x < g.Width(); ++x) n += PixelDe(g, x, y) == c;
    return n;
}
