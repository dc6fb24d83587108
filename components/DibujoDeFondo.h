#pragma once
// Plots off the GUI thread, for a control that opts in (the widget's and the Qt Quick
// item's `asynchronous`). A plot works on a copy of the control's inputs
// (NucleoGrafica::Duplica) in a thread of its own; its progress and its picture reach
// the control's thread as queued calls; a newer request cancels the plot still running
// (each request has a generation, and what an older one sends is dropped). The picture
// made is adopted by the control's core, which then stands as if it had drawn it, so the
// control shows exactly the pixels a plot on its own thread gives.
//
// Everything but the worker's plot runs in the control's thread.

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <MathVYR/mathvyr_export.h>

#include "NucleoGrafica.h"

namespace mathvyr {
inline namespace interno {

class MATHVYR_EXPORT DibujoDeFondo {
public:
    struct Avisos {
        std::function<void(double)> progreso;  // a progress report of the current plot
        std::function<void()> listo;           // the current plot's picture is the core's now
        std::function<void(bool)> ocupado;     // Ocupado() changed
    };
    // `receptor` is the control: the reports are calls queued to its thread, dropped
    // with it. `nucleo` is its core, which adopts the pictures.
    DibujoDeFondo(QObject* receptor, NucleoGrafica& nucleo, Avisos avisos);
    // Cancels the plot running and waits for its thread (a cancelled plot stops within
    // a few microseconds of sampling or one block of the multi-core plot).
    ~DibujoDeFondo();
    DibujoDeFondo(const DibujoDeFondo&) = delete;
    DibujoDeFondo& operator=(const DibujoDeFondo&) = delete;

    // Whether the core holds the current picture of a W x H control at ratio `razon`
    // (made by a plot here since the core's inputs last changed, NucleoGrafica::Cambios).
    // When it does not, a plot of it is started (cancelling one of anything else), or
    // left to run when it is the one running; its progress is reported when
    // `conProgreso`.
    bool Pide(int W, int H, double razon, bool conProgreso);
    // Stops the plot running, if any; its picture is never adopted.
    void Cancela();
    // A plot is running (from its request until its picture is adopted or it is cancelled).
    bool Ocupado() const { return FOcupado; }

private:
    struct Trabajo;
    void Hilo();
    void Entrega(long generacion, const std::shared_ptr<NucleoGrafica>& hecha);
    void PonOcupado(bool ocupado);
    void Detiene();

    QObject* FReceptor;
    NucleoGrafica& FNucleo;
    Avisos FAvisos;

    // In the control's thread: what the core holds, and what is being made.
    struct Peticion {
        int W = 0, H = 0;
        double razon = 0;
        unsigned long cambios = 0;  // the core's Cambios() when it was made
        bool operator==(const Peticion& o) const
        {
            return W == o.W && H == o.H && razon == o.razon && cambios == o.cambios;
        }
    };
    bool FHayHecho = false;  // a plot here made the core's picture: FHecho
    Peticion FHecho;
    Peticion FPedido;        // the plot running
    bool FOcupado = false;

    // Shared with the worker.
    std::atomic<long> FGeneracion{0};  // the current request's
    std::mutex FCerrojo;
    std::condition_variable FHayTrabajo;
    std::unique_ptr<Trabajo> FSiguiente;       // waiting to start
    std::shared_ptr<std::atomic<bool>> FCancelarActual;  // the running plot's flag
    bool FFin = false;
    std::thread FHilo;
};

} // namespace interno
} // namespace mathvyr
