#pragma once
// Where a plot's sample lands in the picture, apart from the drawing: the device pixel
// column of its offset, the side of the view its value lies on with the device row it
// is drawn at there, and the progress reported after it. None of it depends on the
// samples before, so the plot's workers compute it with the values
// (GraficasMuestreo.h); the drawing keeps only the rules that do (the edge rule of
// TopeDelBorde.h, the anchor of the lines).

#include <algorithm>

#include "EscalaDispositivo.h"
#include "TopeDelBorde.h"

// The frame of a plot's samples: a view of W x H logical pixels centred on (cx, cy),
// `escala` pixels a unit, drawn at the device ratio of `e`.
struct GeometriaDeMuestras {
    int cx = 0, cy = 0, W = 1, H = 0;
    double escala = 1;
    platform::EscalaDispositivo e;
    double factor = 1;  // 100 / W: percent of the width per pixel

    GeometriaDeMuestras(int w, int h, double s, double razon)
        : cx(w / 2), cy(h / 2), W(w), H(h), escala(s), e{razon}, factor(100.0 / w)
    {
    }

    // The progress in percent once the sample before offset `siguiente` is done; the
    // offset after the last sample lies past the right edge (by up to one increment),
    // where the plot is complete: 100 and no more. Never negative (the first sample is
    // at the left edge, its successor to the right of it).
    double Avance(double siguiente) const { return std::min((cx + siguiente) * factor, 100.0); }
};

// Trivial, so that a plot's blocks of them are allocated without being cleared.
struct PosicionDeMuestra {
    bool fallo;  // a failed point: not drawn
    TopeDelBorde::Lado lado;
    int columna, fila;  // its device pixel, on the edge for a side beyond it
};

// The sample at offset u with value v (or failed). X and Y are never negative where
// they are drawn, so the device pixel that holds them is the truncation the rules ask
// for (at ratio 1, Trunc(X) and Trunc(Y)).
inline PosicionDeMuestra Situa(const GeometriaDeMuestras& g, double u, double v, bool fallo)
{
    PosicionDeMuestra p{};
    p.fallo = fallo;
    if (fallo) return p;
    const double X = g.cx + u;
    const double Y = g.cy - v * g.escala;
    p.lado = TopeDelBorde::LadoDe(Y, g.H);
    p.columna = g.e.PixelNoNegativo(X);
    p.fila = g.e.PixelNoNegativo(p.lado == TopeDelBorde::Dentro ? Y : TopeDelBorde::FilaDelBorde(p.lado, g.cy));
    return p;
}
