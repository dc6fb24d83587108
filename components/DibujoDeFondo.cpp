#include "DibujoDeFondo.h"

#include "EstadoVectorial.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace mathvyr {
inline namespace interno {

struct DibujoDeFondo::Trabajo {
    std::shared_ptr<NucleoGrafica> copia;
    std::shared_ptr<std::atomic<bool>> cancelada;
    int W = 0, H = 0;
    double razon = 1;
    bool conProgreso = false;
    long generacion = 0;
};

DibujoDeFondo::DibujoDeFondo(QObject* receptor, NucleoGrafica& nucleo, Avisos avisos)
    : FNucleo(nucleo), FAvisos(std::move(avisos))
{
    // Progress every 1 % of a plot of a fifth of a second is a report every 2 ms: a
    // collection every 10 ms keeps a progress bar moving without waking the GUI thread
    // for each.
    FRecogida.setInterval(10);
    QObject::connect(&FRecogida, &QTimer::timeout, receptor, [this] { Recoge(); });
}

DibujoDeFondo::~DibujoDeFondo()
{
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        FFin = true;
        FSiguiente.reset();
        if (FCancelarActual) *FCancelarActual = true;
    }
    FHayTrabajo.notify_all();
    if (FHilo.joinable()) FHilo.join();
}

bool DibujoDeFondo::Pide(int W, int H, double razon, bool conProgreso)
{
    const Peticion t{W, H, razon, FNucleo.Cambios()};
    if (FHayHecho && FHecho == t) return true;
    if (FOcupado && FPedido == t) return false;  // already being made

    auto trabajo = std::make_unique<Trabajo>();
    trabajo->copia = FNucleo.Duplica();
    trabajo->cancelada = std::make_shared<std::atomic<bool>>(false);
    trabajo->copia->PonEnSegundoPlano(trabajo->cancelada.get());
    trabajo->W = W;
    trabajo->H = H;
    trabajo->razon = razon;
    trabajo->conProgreso = conProgreso;
    trabajo->generacion = ++FGeneracion;
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        if (FCancelarActual) *FCancelarActual = true;
        FSiguiente = std::move(trabajo);
        if (!FHilo.joinable()) FHilo = std::thread(&DibujoDeFondo::Hilo, this);
    }
    FHayTrabajo.notify_one();
    FPedido = t;
    FRecogida.start();
    PonOcupado(true);
    return false;
}

void DibujoDeFondo::Detiene()
{
    ++FGeneracion;  // whatever the running plot still leaves is dropped
    FRecogida.stop();
    const std::lock_guard<std::mutex> cerrojo(FCerrojo);
    FSiguiente.reset();
    if (FCancelarActual) *FCancelarActual = true;
    FProgresoDejado.clear();
    FHecha.reset();
}

void DibujoDeFondo::Cancela()
{
    if (!FOcupado) return;
    Detiene();
    PonOcupado(false);
}

void DibujoDeFondo::PonOcupado(bool ocupado)
{
    if (ocupado == FOcupado) return;
    FOcupado = ocupado;
    if (FAvisos.ocupado) FAvisos.ocupado(ocupado);
}

void DibujoDeFondo::Hilo()
{
#if defined(__linux__)
    // Below the GUI thread: on a machine whose every core samples, the event loop still
    // turns at once. The plot's own sampling threads, started from this one, inherit it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    for (;;) {
        std::unique_ptr<Trabajo> t;
        {
            std::unique_lock<std::mutex> cerrojo(FCerrojo);
            FHayTrabajo.wait(cerrojo, [this] { return FFin || FSiguiente; });
            if (FFin) return;
            t = std::move(FSiguiente);
            FCancelarActual = t->cancelada;
        }
        // The thread was started from a GUI thread, whose vector state it inherits.
        platform::LimpiaEstadoVectorial();
        const long g = t->generacion;
        std::function<void(double)> progreso;
        if (t->conProgreso)
            progreso = [this, g](double p) {
                const std::lock_guard<std::mutex> cerrojo(FCerrojo);
                FProgresoDejado.emplace_back(g, p);
            };
        t->copia->Dibuja(t->W, t->H, t->razon, progreso);
        t->copia->PonEnSegundoPlano(nullptr);  // its flag goes with this request
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        FCancelarActual.reset();
        if (*t->cancelada) continue;
        FHecha = std::move(t->copia);
        FGeneracionHecha = g;
    }
}

void DibujoDeFondo::Recoge()
{
    std::vector<std::pair<long, double>> progreso;
    std::shared_ptr<NucleoGrafica> hecha;
    long generacionHecha = 0;
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        progreso.swap(FProgresoDejado);
        hecha = std::move(FHecha);
        generacionHecha = FGeneracionHecha;
    }
    // A handler may write and so start another plot: each report, and the picture, is
    // checked against the generation current when it is delivered.
    for (const auto& [g, p] : progreso)
        if (g == FGeneracion && FAvisos.progreso) FAvisos.progreso(p);
    if (hecha && generacionHecha == FGeneracion && FOcupado) Entrega(hecha);
}

void DibujoDeFondo::Entrega(const std::shared_ptr<NucleoGrafica>& hecha)
{
    FRecogida.stop();
    FNucleo.Adopta(*hecha);
    FHayHecho = true;
    FHecho = FPedido;
    PonOcupado(false);
    if (FAvisos.listo) FAvisos.listo();
}

} // namespace interno
} // namespace mathvyr
