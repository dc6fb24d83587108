// TGraphVYR's plots in the background: the asynchronous and busy properties, and the
// picture shown while one runs.

#include "Graficas.h"
#include "GraficasDatos.h"
#include "EscalaDispositivo.h"
#include "Raster.h"

bool TGraphVYR::asynchronous() const { return FDatos->FAsincrona; }

void TGraphVYR::setAsynchronous(bool on)
{
    if (on == FDatos->FAsincrona) return;
    FDatos->FAsincrona = on;
    if (on && !FDatos->FFondo) {
        mathvyr::DibujoDeFondo::Avisos avisos;
        avisos.progreso = [this](double p) { Q_EMIT OnNotifyProgress(p); };
        avisos.listo = [this] { MuestraImagen(FDatos->FNucleo.Mostrada()); };
        avisos.ocupado = [this](bool ocupado) { Q_EMIT busyChanged(ocupado); };
        FDatos->FFondo = std::make_unique<mathvyr::DibujoDeFondo>(this, FDatos->FNucleo, std::move(avisos));
    }
    // Turned off, a plot still running is finished here, in the write, as any other.
    if (!on && busy()) MuestraGrafica();
    Q_EMIT asynchronousChanged(on);
}

bool TGraphVYR::busy() const { return FDatos->FFondo && FDatos->FFondo->Ocupado(); }

void TGraphVYR::MuestraDeFondo()
{
    mathvyr::DibujoDeFondo& fondo = *FDatos->FFondo;
    // A hidden control is plotted when it is shown (its first paint asks again).
    if (!isVisible()) return fondo.Cancela();
    if (fondo.Pide(Width(), Height(), RazonDePixel(), ConAvisosDeProgreso()))
        return MuestraImagen(FDatos->FNucleo.Mostrada());
    // Until the new picture comes the last one stays; on a control of another size, in
    // its top left corner on the background.
    const platform::TBitmap* ultima = FDatos->FNucleo.Mostrada();
    const platform::EscalaDispositivo e{RazonDePixel()};
    if (ultima && (ultima->Width() != e.Tamano(Width()) || ultima->Height() != e.Tamano(Height())))
        if (const auto provisional = FDatos->FNucleo.Provisional(Width(), Height(), RazonDePixel()))
            DibujaEnControl(0, 0, *provisional);
}
