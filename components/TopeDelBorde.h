#pragma once
// The rule that keeps the centred picture's curve at the edge of the view, shared by the
// raster plot and its vector export: a sample inside the view is drawn where it lies;
// the first sample beyond the top (or bottom) edge after a drawn one is drawn on that
// edge, and the following ones beyond it are not, until the curve comes back inside.

struct TopeDelBorde {
    bool arriba = false, abajo = false;  // a sample was drawn on that edge last

    // Whether the sample at row Y of a view H high (its axis at row cy) is drawn, with Y
    // moved to the edge where it is kept there; `hayAncla`: a sample was drawn before.
    bool Coloca(double& Y, int H, int cy, bool hayAncla)
    {
        if (Y >= 0 && Y <= H) {
            arriba = abajo = false;
            return true;
        }
        if (Y < 0) {
            if (!hayAncla || arriba) return false;
            Y = 0;
            return arriba = true;
        }
        if (!hayAncla || abajo) return false;
        Y = 2 * cy;
        return abajo = true;
    }
};
