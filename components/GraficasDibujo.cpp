// The picture of a whole plot: background, axes, grid and the sampled curve, or the
// last picture recoloured.

#include <algorithm>
#include <cmath>
#include <optional>

#include "Cursor.h"
#include "EscalaDispositivo.h"
#include "GraficasMuestreo.h"
#include "NucleoGraficaDatos.h"
#include "PosicionDeMuestra.h"
#include "TopeDelBorde.h"

namespace mathvyr {
inline namespace interno {

namespace {

// Trunc: towards zero.
inline int Trunc(double v) { return static_cast<int>(v); }

// A plot needs a bitmap of the control's size in device pixels; beyond this many pixels
// it is not drawn.
constexpr long long PixelesMaximos = 1LL << 28;

// The progress of a plot in percent of the width, reported whenever its whole part
// changes: 0 first, then after each sample (GeometriaDeMuestras::Avance), 100 at the
// end. The percentages are never negative: their whole part is the truncation.
class Progreso {
public:
    Progreso(const std::function<void(double)>& aviso, const GeometriaDeMuestras& g) : FAviso(aviso), FGeometria(g)
    {
        if (FAviso) Avisa(0);
    }
    // After the sample before offset `siguiente`.
    void Muestra(double siguiente)
    {
        if (FAviso) Reporta(FGeometria.Avance(siguiente));
    }
    // After a sample whose progress was computed apart.
    void Reporta(double r)
    {
        if (FAviso && static_cast<int>(r) != FEntero) {
            Avisa(r);
            FEntero = static_cast<int>(r);
        }
    }

private:
    // The handler runs under the plot's settings and may change them: the rest of the
    // plot runs under the engine's again.
    void Avisa(double r)
    {
        FAviso(r);
        EntornoFlotante::Restablece();
    }

    const std::function<void(double)>& FAviso;
    const GeometriaDeMuestras& FGeometria;
    int FEntero = 0;  // the whole part of the last percentage reported
};

} // namespace

const platform::TBitmap* NucleoGrafica::Dibuja(int W, int H, double razon, const std::function<void(double)>& progreso)
{
    const platform::EscalaDispositivo e{razon};
    // A control without area shows nothing (and 100 / W would be undefined).
    if (W <= 0 || H <= 0 || static_cast<long long>(e.Tamano(W)) * e.Tamano(H) > PixelesMaximos) return nullptr;
    // Busy now, default again on every way out; a plot off the GUI thread blocks nothing.
    std::optional<platform::CursorOcupado> ocupado;
    if (!FDatos->FCancelada) ocupado.emplace();
    // The whole plot runs under the engine's floating-point settings, whatever the
    // caller's: the sampling offsets and the positions are sums and products of doubles,
    // which another rounding mode would move.
    const EntornoFlotante entorno;
    Datos& d = *FDatos;
    d.FWMostrada = W;
    d.FHMostrada = H;
    d.FRazonMostrada = razon;
    if (!d.FVista.isNull()) {
        DibujaLibre(W, H, razon, progreso);
        return d.FMostrada = d.FLibre.get();
    }
    if (!Recolorea(W, H, razon, progreso)) Grafica(W, H, razon, progreso);
    // A progress handler may have drawn again: the picture is the last one made.
    d.FMostrada = d.FImagen.bitmap.get();
    if (d.FEtiquetas && d.FMostrada) ConEtiquetas(W, H, razon);
    return d.FMostrada;
}

void NucleoGrafica::OlvidaImagen() { FDatos->FImagen = Datos::Imagen(); }

void NucleoGrafica::PonColoresMostrados(const platform::TColor* colores)
{
    FConTema = colores != nullptr;
    if (colores)
        for (int i = 0; i < 4; ++i) FColoresTema[i] = colores[i] & 0xFFFFFFu;
    ++FDatos->FCambios;
}

const platform::TColor* NucleoGrafica::ColoresMostrados() const { return FConTema ? FColoresTema : FDatos->FColores; }

platform::TColor NucleoGrafica::ColorMostrado(Capa capa) const { return ColoresMostrados()[capa]; }

bool NucleoGrafica::Recoloreable(int W, int H, double razon) const
{
    const Datos& d = *FDatos;
    const Datos::Imagen& im = d.FImagen;
    const platform::TColor* antes = im.colores;
    // Each pixel's colour tells which layer drew it only while the four colours differ.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (antes[i] == antes[j]) return false;
    return im.bitmap && im.W == W && im.H == H && im.razon == razon && im.funcion == d.FFuncion &&
           im.expresion == d.FMotor.Expresion() && im.radianes == d.FMotor.Radianes() && im.escala == d.FEscala &&
           im.incremento == d.FIncremento && im.modo == d.FModo;
}

bool NucleoGrafica::SinMuestreo(int W, int H, double razon) const
{
    const platform::EscalaDispositivo e{razon};
    if (W <= 0 || H <= 0 || static_cast<long long>(e.Tamano(W)) * e.Tamano(H) > PixelesMaximos) return true;
    return FDatos->FVista.isNull() && Recoloreable(W, H, razon);
}

const platform::TBitmap* NucleoGrafica::Mostrada() const { return FDatos->FMostrada; }

bool NucleoGrafica::Cancelada() const
{
    return FDatos->FCancelada && FDatos->FCancelada->load(std::memory_order_relaxed);
}

bool NucleoGrafica::Recolorea(int W, int H, double razon, const std::function<void(double)>& progreso)
{
    if (!Recoloreable(W, H, razon)) return false;
    Datos& d = *FDatos;
    Datos::Imagen& im = d.FImagen;
    const platform::TColor* antes = im.colores;
    const platform::TColor* const colores = ColoresMostrados();
    if (!std::equal(antes, antes + 4, colores)) {
        std::uint32_t de[4], a[4];
        for (int i = 0; i < 4; ++i) {
            de[i] = platform::APixel(antes[i]);
            a[i] = platform::APixel(colores[i]);
        }
        std::uint32_t* p = im.bitmap->Bits();
        std::uint32_t* const fin = p + static_cast<std::size_t>(im.bitmap->Width()) * im.bitmap->Height();
        for (; p != fin; ++p) {
            const std::uint32_t v = *p;
            *p = v == de[0] ? a[0] : v == de[1] ? a[1] : v == de[2] ? a[2] : a[3];
        }
        std::copy(colores, colores + 4, im.colores);
    }
    if (im.muestreada) d.FMotor.PonError(im.errorFinal);
    ReproduceProgreso(W, progreso);
    return true;
}

void NucleoGrafica::ReproduceProgreso(int W, const std::function<void(double)>& progreso) const
{
    const Datos& d = *FDatos;
    if (!progreso || (d.FFuncion == FuncionCustom && d.FMotor.Expresion().empty())) return;
    // The offsets of the samples come from the same additions as in the plot.
    const int cx = W / 2;
    const double p = d.FIncremento * d.FEscala;
    const GeometriaDeMuestras g(W, 0, d.FEscala, 1);
    Progreso avance(progreso, g);
    for (double u = -cx; cx + u < W;) {
        u = u + p;
        avance.Muestra(u);
    }
}

void NucleoGrafica::Grafica(int W, int H, double razon, const std::function<void(double)>& progreso)
{
    // The picture is defined in logical pixels and drawn at the device's resolution by
    // the rules of EscalaDispositivo.h: lines one logical pixel wide are bands of
    // device pixels, the curve's points lie in the device pixel that holds them and are
    // drawn with a pen one logical pixel wide. At ratio 1 these are the plain pixels.
    const platform::EscalaDispositivo e{razon};
    const int Wd = e.Tamano(W), Hd = e.Tamano(H);
    Datos& datos = *FDatos;
    MotorExpresion<double>& motor = datos.FMotor;
    const double s = datos.FEscala, d = datos.FIncremento;
    const bool puntos = datos.FModo == ModoPuntos;
    // Drawn apart and kept when complete: a progress handler may draw meanwhile.
    auto bitmap = std::make_unique<platform::TBitmap>(Wd, Hd);
    platform::TCanvas& c = bitmap->Canvas();
    // What the picture is made from, as it stands when the plot starts.
    Datos::Imagen hecha;
    hecha.W = W;
    hecha.H = H;
    hecha.razon = razon;
    hecha.funcion = datos.FFuncion;
    hecha.expresion = motor.Expresion();
    hecha.radianes = motor.Radianes();
    hecha.escala = datos.FEscala;
    hecha.incremento = d;
    hecha.modo = datos.FModo;
    const platform::TColor* const colores = ColoresMostrados();
    std::copy(colores, colores + 4, hecha.colores);

    c.Brush.Color = colores[Fondo];
    c.FillRect(0, 0, Wd, Hd);
    const int cx = W / 2, cy = H / 2;

    // A line from (x, 0) to (x, H), or from (0, y) to (W, y): logical column x or row y.
    const auto vertical = [&](int x) { c.FillRect(e.Pixel(x), 0, e.Pixel(x + 1), Hd); };
    const auto horizontal = [&](int y) { c.FillRect(0, e.Pixel(y), Wd, e.Pixel(y + 1)); };

    c.Brush.Color = colores[Ejes];
    vertical(cx);
    horizontal(cy);

    if (s > 1 && s <= 500) {
        c.Brush.Color = colores[Rejilla];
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

    if (!(datos.FFuncion == FuncionCustom && motor.Expresion().empty())) {
        // W > 0: the first sample, at the left edge, is always taken.
        hecha.muestreada = true;
        c.Pen.Color = colores[Curva];
        c.Pen.Width = e.Trazo();
        c.Brush.Color = colores[Curva];
        bool hayAncla = false;
        int anclaColumna = -1, anclaFila = -1;  // the anchor's device pixel
        // The lines from the anchor to later samples in its own column are vertical runs
        // from the anchor's row to theirs, each without its end: together they are the
        // runs to the lowest and to the highest of those rows, drawn once when the anchor
        // moves on (every line of the curve has the same colour, so the order of drawing
        // does not matter).
        int filaMin = -1, filaMax = -1;
        const auto cierraColumna = [&] {
            if (filaMax > anclaFila) {
                c.MoveTo(anclaColumna, anclaFila);
                c.LineTo(anclaColumna, filaMax);
            }
            if (filaMin < anclaFila) {
                c.MoveTo(anclaColumna, anclaFila);
                c.LineTo(anclaColumna, filaMin);
            }
        };
        TopeDelBorde tope;
        const double p = d * s;
        double u = -cx;
        const GeometriaDeMuestras g(W, H, s, razon);

        // Many samples share a device pixel column and end on the same row: their lines
        // are the same line, drawn once. Redrawing it would set the same pixels to the
        // same colour.
        int ultimaLinea[4] = {-1, -1, -1, -1};

        Progreso avance(progreso, g);

        // One sample, where it lies, drawn by the rules that depend on the samples
        // before: the edge rule and the anchor.
        const auto traza = [&](const PosicionDeMuestra& m) {
            // A failed sample is not drawn: anchor and clamps unchanged.
            if (m.fallo || !tope.Coloca(m.lado, hayAncla)) return;
            const int columna = m.columna, fila = m.fila;
            if (puntos) {
                c.FillRect(columna, fila, columna + c.Pen.Width, fila + c.Pen.Width);
            } else if (hayAncla && columna == anclaColumna) {
                filaMin = std::min(filaMin, fila);
                filaMax = std::max(filaMax, fila);
            } else {
                if (hayAncla) {
                    cierraColumna();
                    const int linea[4] = {anclaColumna, anclaFila, columna, fila};
                    if (!std::equal(linea, linea + 4, ultimaLinea)) {
                        c.MoveTo(linea[0], linea[1]);
                        c.LineTo(linea[2], linea[3]);
                        std::copy(linea, linea + 4, ultimaLinea);
                    }
                }
                hayAncla = true;
                anclaColumna = columna;
                anclaFila = filaMin = filaMax = fila;
            }
        };
        // One sample at u with value v (or failed), drawn; then u advances and the
        // progress is reported.
        const auto muestra = [&](double v, bool fallo) {
            traza(Situa(g, u, v, fallo));
            u = u + p;
            avance.Muestra(u);
        };

        const int hilos = MuestreoParalelo::Hilos(datos.FHilos, W / p);
        if (hilos <= 1) {
            // A built-in function's samples are its values rounded to double, which
            // sampling by offset gives at double speed where it can (GraficasPunto.h).
            // Under the engine's floating-point settings, set once for the whole plot.
            const FuncionPura muestreo = datos.FPura;
            const FuncionDePosicion porPosicion = MuestreoPorPosicion(muestreo);
            const bool radianes = motor.Radianes();
            // x is always finite here (u is a position in the control, s at least 1), so a
            // sample fails where the engine faults or its value is not a finite double.
            // A plot off the GUI thread looks for its cancellation every few thousand
            // samples (a few microseconds).
            if (!muestreo) {
                // A custom expression, a few hundred samples at a time through the engine's
                // block path: their x come from the same additions of u as the drawing's,
                // and a failed sample is a NaN.
                constexpr int Trozo = 256;
                double valores[Trozo];
                while (cx + u < W && !Cancelada()) {
                    int k = 0;
                    for (double w = u; k < Trozo && cx + w < W; ++k, w = w + p) valores[k] = AbscisaDoble(w, datos.FEscala);
                    motor.EvaluaBloque(motor.Posfija(), valores, valores, static_cast<std::size_t>(k));
                    for (int i = 0; i < k; ++i) {
                        const bool fallo = !std::isfinite(valores[i]);
                        motor.PonError(fallo);
                        muestra(fallo ? 0 : valores[i], fallo);
                    }
                }
            }
            for (int n = 0; muestreo && cx + u < W; ++n) {
                if ((n & 4095) == 0 && Cancelada()) break;
                const double v = porPosicion ? porPosicion(u, datos.FEscala, radianes)
                                             : static_cast<double>(muestreo(Abscisa(u, datos.FEscala), radianes));
                const bool fallo = !std::isfinite(v);
                motor.PonError(fallo);
                muestra(fallo ? 0 : v, fallo);
            }
        } else {
            // The workers evaluate the next block, with where its samples lie and the
            // progress reports, while this one is drawn.
            MuestreoParalelo muestreo(datos.FPura, motor.Radianes(), motor, hilos, g, puntos);
            muestreo.Comienza(u, p, datos.FEscala);
            for (;;) {
                const BloqueDeMuestras& b = muestreo.Termina();
                if (b.n == 0 || Cancelada()) break;
                const double despues = b.U[b.n - 1] + p;
                const bool mas = cx + despues < W;
                if (mas) muestreo.Comienza(despues, p, datos.FEscala);
                for (int k = 0; k < b.partes; ++k) {
                    const ParteDeMuestras& parte = b.Partes[k];
                    const TrazoDeMuestras* const trazos = b.Trazos.get() + k * MuestreoParalelo::TamanoParte;
                    for (int i = 0; i < parte.trazos; ++i) {
                        traza(trazos[i].m);
                        // The later samples of a run inside the view, in the column of
                        // the sample just drawn, which is now the anchor's.
                        if (trazos[i].m.lado == TopeDelBorde::Dentro && !puntos) {
                            filaMin = std::min(filaMin, trazos[i].filaMin);
                            filaMax = std::max(filaMax, trazos[i].filaMax);
                        }
                    }
                    // The picture is drawn apart, so a progress handler sees only the
                    // reports and the point-failure flag, which is set as the one-core
                    // plot leaves it at the sample of each report and after the last.
                    const AvisoDeMuestras* const avisos = b.Avisos.get() + k * MuestreoParalelo::TamanoParte;
                    for (int i = 0; i < parte.avisos; ++i) {
                        motor.PonError(avisos[i].fallo);
                        avance.Reporta(avisos[i].avance);
                    }
                    motor.PonError(parte.ultimoFallo);
                }
                if (!mas) break;
            }
        }
        if (hayAncla) cierraColumna();
        hecha.errorFinal = motor.Error();
    }

    hecha.bitmap = std::move(bitmap);
    datos.FImagen = std::move(hecha);
}

} // namespace interno
} // namespace mathvyr
