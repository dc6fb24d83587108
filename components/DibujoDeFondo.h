#pragma once
// Plots off the GUI thread, for a control that opts in (the widget's and the Qt Quick
// item's `asynchronous`). A plot works on a copy of the control's inputs
// (NucleoGrafica::Duplica) in a thread of its own, which leaves its progress and its
// picture in a mailbox under a lock; while a plot runs, a timer in the control's thread
// collects them every few milliseconds. A newer request cancels the plot still running
// (each request has a generation, and what an older one leaves is dropped). The picture
// made is adopted by the control's core, which then stands as if it had drawn it, so the
// control shows exactly the pixels a plot on its own thread gives.
//
// The worker touches no QObject: everything it hands over goes through the mailbox's
// lock, which is what makes the hand-over visible to the thread sanitizer.
//
// Everything but the worker's plot runs in the control's thread.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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
    // `receptor` is the control, in whose thread the reports are collected. `nucleo` is
    // its core, which adopts the pictures.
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
    // In the control's thread: delivers what the worker left (progress, a picture).
    void Recoge();
    void Entrega(const std::shared_ptr<NucleoGrafica>& hecha);
    void PonOcupado(bool ocupado);
    void Detiene();

    NucleoGrafica& FNucleo;
    Avisos FAvisos;
    QTimer FRecogida;  // runs while a plot does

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

    long FGeneracion = 0;  // the current request's

    // Shared with the worker, under FCerrojo.
    std::mutex FCerrojo;
    std::vector<std::pair<long, double>> FProgresoDejado;  // (generation, percent)
    std::shared_ptr<NucleoGrafica> FHecha;                  // a finished picture, of
    long FGeneracionHecha = 0;                               // this generation
    std::condition_variable FHayTrabajo;
    std::unique_ptr<Trabajo> FSiguiente;       // waiting to start
    std::shared_ptr<std::atomic<bool>> FCancelarActual;  // the running plot's flag
    bool FFin = false;
    std::thread FHilo;
};

} // namespace interno
} // namespace mathvyr
