// TGraphVYR: the rendering of a whole plot.

#include <algorithm>
#include <cmath>

#include <QMetaMethod>

#include "Cursor.h"
#include "EscalaDispositivo.h"
#include "Graficas.h"
#include "GraficasDatos.h"
#include "GraficasMuestreo.h"
#include "Raster.h"

namespace {

// Trunc: towards zero.
inline int Trunc(double v) { return static_cast<int>(v); }

// A plot needs a bitmap of the control's size in device pixels; beyond this many pixels
// it is not drawn.
constexpr long long PixelesMaximos = 1LL << 28;

} // namespace

void TGraphVYR::graficar(double s, double d, TGraficarCon modo)
{
    const int W = Width(), H = Height();
    // The picture is defined in logical pixels and drawn at the device's resolution by
    // the rules of EscalaDispositivo.h: lines one logical pixel wide are bands of
    // device pixels, the curve's points lie in the device pixel that holds them and are
    // drawn with a pen one logical pixel wide. At ratio 1 these are the plain pixels.
    const platform::EscalaDispositivo e{RazonDePixel()};
    const int Wd = e.Tamano(W), Hd = e.Tamano(H);
    // A control without area shows nothing (and 100 / W would be undefined).
    if (W <= 0 || H <= 0 || static_cast<long long>(Wd) * Hd > PixelesMaximos) return;

    const Datos& datos = *FDatos;
    mathvyr::MotorExpresion<double>& motor = FDatos->FMotor;
    platform::CursorOcupado ocupado;    // busy now, default again on every way out
    platform::TBitmap bitmap(Wd, Hd);   // freed on every way out
    platform::TCanvas& c = bitmap.Canvas();

    c.Brush.Color = datos.FBackground;
    c.FillRect(0, 0, Wd, Hd);
    const int cx = W / 2, cy = H / 2;

    // A line from (x, 0) to (x, H), or from (0, y) to (W, y): logical column x or row y.
    const auto vertical = [&](int x) { c.FillRect(e.Pixel(x), 0, e.Pixel(x + 1), Hd); };
    const auto horizontal = [&](int y) { c.FillRect(0, e.Pixel(y), Wd, e.Pixel(y + 1)); };

    c.Brush.Color = datos.FDivLines;
    vertical(cx);
    horizontal(cy);

    if (s > 1 && s <= 500) {
        c.Brush.Color = datos.FMiddleLines;
        for (int k = 1;; ++k) {
            vertical(Trunc(cx + k * s));
            vertical(Trunc(cx - k * s));
            if (cx + (k + 1) * s >= W) break;
        }
        for (int k = 1;; ++k) {
            horizontal(Trunc(cy + k * s));
            horizontal(Trunc(cy - k * s));
            if (cy + (k + 1) * s >= H) break;
        }
    }

    if (!(datos.F_Function == _Custom && Custom().empty())) {
        c.Pen.Color = datos.FPoints;
        c.Pen.Width = e.Trazo();
        c.Brush.Color = datos.FPoints;
        bool hayAncla = false;
        double anclaX = 0, anclaY = 0;
        int anclaColumna = -1;
        bool topeArriba = false, topeAbajo = false;
        const double p = d * s;
        double u = -cx;
        const double factor = 100.0 / W;
        double ultimo = 0;

        // Many samples share a device pixel column and end on the same row: their lines
        // are the same line, drawn once. Redrawing it would set the same pixels to the
        // same colour.
        int ultimaLinea[4] = {-1, -1, -1, -1};

        const bool progreso = datos.FWithProgress && isSignalConnected(QMetaMethod::fromSignal(&TGraphVYR::OnNotifyProgress));
        if (progreso) Q_EMIT OnNotifyProgress(0);

        // One sample at u with value v (or failed), drawn; then u advances and the
        // progress is reported.
        const auto muestra = [&](double v, bool fallo) {
            const double h = v * s;
            const double X = cx + u;
            double Y = cy - h;
            bool dibuja = false;
            if (fallo) {
                // a failed sample: not drawn, anchor and clamps unchanged
            } else if (Y >= 0 && Y <= H) {
                dibuja = true;
                topeArriba = topeAbajo = false;
            } else if (Y < 0) {
                if (hayAncla && !topeArriba) {
                    Y = 0;
                    topeArriba = dibuja = true;
                }
            } else if (hayAncla && !topeAbajo) {
                Y = 2 * cy;
                topeAbajo = dibuja = true;
            }

            if (dibuja) {
                // X and Y are never negative here: the device pixel that holds them is
                // the truncation the rules ask for (at ratio 1, Trunc(X) and Trunc(Y)).
                if (modo == _Points) {
                    const int px = e.Pixel(X), py = e.Pixel(Y);
                    c.FillRect(px, py, px + c.Pen.Width, py + c.Pen.Width);
                } else {
                    const int columna = e.Pixel(X);
                    if (hayAncla) {
                        const int linea[4] = {e.Pixel(anclaX), e.Pixel(anclaY), columna, e.Pixel(Y)};
                        if (!std::equal(linea, linea + 4, ultimaLinea)) {
                            c.MoveTo(linea[0], linea[1]);
                            c.LineTo(linea[2], linea[3]);
                            std::copy(linea, linea + 4, ultimaLinea);
                        }
                    }
                    if (columna != anclaColumna) {
                        hayAncla = true;
                        anclaX = X;
                        anclaY = Y;
                        anclaColumna = columna;
                    }
                }
            }

            u = u + p;
            if (progreso) {
                const double r = (cx + u) * factor;
                if (std::trunc(r) != std::trunc(ultimo)) {
                    Q_EMIT OnNotifyProgress(r);
                    ultimo = r;
                }
            }
        };

        const int hilos = MuestreoParalelo::Hilos(datos.FHilos, W / p);
        if (hilos <= 1) {
            while (cx + u < W) {
                motor.PonError(false);
                const double v = static_cast<double>(Evalua(static_cast<long double>(u) / s));
                muestra(v, motor.Error());
            }
        } else {
            // The next block is evaluated while this one is drawn.
            MuestreoParalelo muestreo(datos.FPura, motor.Radianes(), motor, hilos);
            muestreo.Comienza(u, p, cx, W, s);
            for (;;) {
                const BloqueDeMuestras& b = muestreo.Termina();
                if (b.n == 0) break;
                const double despues = b.U[static_cast<std::size_t>(b.n - 1)] + p;
                const bool mas = cx + despues < W;
                if (mas) muestreo.Comienza(despues, p, cx, W, s);
                for (int i = 0; i < b.n; ++i) {
                    // The point-failure flag as the one-core plot leaves it at this sample.
                    motor.PonError(b.Fallo[static_cast<std::size_t>(i)]);
                    muestra(b.Valor[static_cast<std::size_t>(i)], b.Fallo[static_cast<std::size_t>(i)]);
                }
                if (!mas) break;
            }
        }
    }

    DibujaEnControl(0, 0, bitmap);
}
