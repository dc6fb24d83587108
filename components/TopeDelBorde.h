#pragma once
// The rule that keeps the centred picture's curve at the edge of the view, shared by the
// raster plot and its vector export: a sample inside the view is drawn where it lies;
// the first sample beyond the top (or bottom) edge after a drawn one is drawn on that
// edge, and the following ones beyond it are not, until the curve comes back inside.

struct TopeDelBorde {
    // Where a sample's row Y lies in a view H high: inside (0 to H), above it (below 0)
    // or below it.
    enum Lado : char { Dentro, Arriba, Abajo };
    static Lado LadoDe(double Y, int H) { return Y >= 0 && Y <= H ? Dentro : Y < 0 ? Arriba : Abajo; }

    bool arriba = false, abajo = false;  // a sample was drawn on that edge last

    // Whether a sample on side `lado` is drawn; `hayAncla`: a sample was drawn before.
    // The rule depends on the samples before, so it runs in their order; where the
    // sample lies does not, and may be computed apart (GraficasMuestreo.h).
    bool Coloca(Lado lado, bool hayAncla)
    {
        if (lado == Dentro) {
            arriba = abajo = false;
            return true;
        }
        if (!hayAncla) return false;
        bool& enEseBorde = lado == Arriba ? arriba : abajo;
        if (enEseBorde) return false;
        return enEseBorde = true;
    }

    // The same for row Y of a view H high (its axis at row cy), with Y moved to the edge
    // where the sample is kept there.
    bool Coloca(double& Y, int H, int cy, bool hayAncla)
    {
        const Lado lado = LadoDe(Y, H);
        if (!Coloca(lado, hayAncla)) return false;
        if (lado != Dentro) Y = FilaDelBorde(lado, cy);
        return true;
    }

    // The row a sample kept on the edge of side `lado` is drawn at.
    static double FilaDelBorde(Lado lado, int cy) { return lado == Arriba ? 0 : 2 * cy; }
};
