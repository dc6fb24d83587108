// The core's side of plots off the GUI thread: a copy of the inputs that plots on its
// own, and the adoption of what it made.

#include "EscalaDispositivo.h"
#include "NucleoGraficaDatos.h"

namespace mathvyr {
inline namespace interno {

std::unique_ptr<NucleoGrafica> NucleoGrafica::Duplica() const
{
    auto copia = std::make_unique<NucleoGrafica>();
    const Datos& d = *FDatos;
    Datos& c = *copia->FDatos;
    c.FMotor = d.FMotor;
    c.FMotor.PonError(false);
    c.FFuncion = d.FFuncion;
    c.FPura = d.FPura;
    std::copy(std::begin(d.FColores), std::end(d.FColores), std::begin(c.FColores));
    c.FEscala = d.FEscala;
    c.FPrecision = d.FPrecision;
    c.FIncremento = d.FIncremento;
    c.FModo = d.FModo;
    c.FConProgreso = d.FConProgreso;
    c.FHilos = d.FHilos;
    c.FVista = d.FVista;
    c.FGrosor = d.FGrosor;
    c.FEtiquetas = d.FEtiquetas;
    c.FFuente = d.FFuente;
    copia->FConTema = FConTema;
    std::copy(std::begin(FColoresTema), std::end(FColoresTema), std::begin(copia->FColoresTema));
    return copia;
}

void NucleoGrafica::PonEnSegundoPlano(const std::atomic<bool>* cancelada) { FDatos->FCancelada = cancelada; }

void NucleoGrafica::Adopta(NucleoGrafica& hecha)
{
    Datos& d = *FDatos;
    Datos& h = *hecha.FDatos;
    // Moving a bitmap keeps its address: the picture shown is still the one `hecha`
    // showed. The pictures it did not make (a free view has no centred one) stay.
    if (h.FImagen.bitmap) {
        d.FImagen = std::move(h.FImagen);
        if (d.FImagen.muestreada) d.FMotor.PonError(d.FImagen.errorFinal);
    }
    if (h.FLibre) d.FLibre = std::move(h.FLibre);
    if (h.FEtiquetada) d.FEtiquetada = std::move(h.FEtiquetada);
    d.FMostrada = h.FMostrada;
    d.FWMostrada = h.FWMostrada;
    d.FHMostrada = h.FHMostrada;
    d.FRazonMostrada = h.FRazonMostrada;
    d.FMuestrasDeVista = h.FMuestrasDeVista;
    h.FMostrada = nullptr;
}

std::unique_ptr<platform::TBitmap> NucleoGrafica::Provisional(int W, int H, double razon) const
{
    const platform::TBitmap* ultima = FDatos->FMostrada;
    const platform::EscalaDispositivo e{razon};
    if (!ultima || W <= 0 || H <= 0) return nullptr;
    auto b = std::make_unique<platform::TBitmap>(e.Tamano(W), e.Tamano(H));
    b->Canvas().Brush.Color = ColorMostrado(Fondo);
    b->Canvas().FillRect(0, 0, b->Width(), b->Height());
    b->Canvas().Draw(0, 0, *ultima);
    return b;
}

} // namespace interno
} // namespace mathvyr
