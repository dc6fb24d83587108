#include "GraficasMuestreo.h"

#include <QThread>
#include <algorithm>
#include <cmath>
#include <limits>

#include "EstadoVectorial.h"

const BloqueDeMuestras MuestreoParalelo::Vacio;

namespace {

// The two blocks of the last parallel plot that ended, kept for the next one. Memory
// new to the process costs a page fault at its first touch, and a plot's blocks are a
// few megabytes: allocated anew for every plot, the faults took about a third of its
// time on a virtual machine. One pair is kept for the whole process, whatever the
// number of graphs; a plot that finds none (another plot holds it) allocates its own.
class Reserva {
public:
    static std::unique_ptr<BloqueDeMuestras[]> Toma()
    {
        {
            const std::lock_guard<std::mutex> cerrojo(Cerrojo());
            if (Guardados()) return std::move(Guardados());
        }
        auto bloques = std::make_unique<BloqueDeMuestras[]>(2);
        for (int k = 0; k < 2; ++k) {
            BloqueDeMuestras& b = bloques[k];
            constexpr int Bloque = MuestreoParalelo::Bloque;
            b.U = std::make_unique_for_overwrite<double[]>(Bloque);
            b.Valor = std::make_unique_for_overwrite<double[]>(Bloque);
            b.Trazos = std::make_unique_for_overwrite<TrazoDeMuestras[]>(Bloque);
            b.Avisos = std::make_unique_for_overwrite<AvisoDeMuestras[]>(Bloque);
            b.Partes = std::make_unique_for_overwrite<ParteDeMuestras[]>(Bloque / MuestreoParalelo::TamanoParte);
        }
        return bloques;
    }
    static void Devuelve(std::unique_ptr<BloqueDeMuestras[]> bloques)
    {
        const std::lock_guard<std::mutex> cerrojo(Cerrojo());
        if (!Guardados()) Guardados() = std::move(bloques);
    }

private:
    static std::mutex& Cerrojo()
    {
        static std::mutex cerrojo;
        return cerrojo;
    }
    static std::unique_ptr<BloqueDeMuestras[]>& Guardados()
    {
        static std::unique_ptr<BloqueDeMuestras[]> guardados;
        return guardados;
    }
};

} // namespace

int MuestreoParalelo::Hilos(int pedidos, double muestras)
{
    if (pedidos > 0) return pedidos;
    if (muestras < 4.0 * Bloque) return 1;
    return std::clamp(QThread::idealThreadCount(), 1, 16);
}

MuestreoParalelo::MuestreoParalelo(FuncionPura pura, bool radianes, const mathvyr::MotorExpresion<double>& motor,
                                   int hilos, const GeometriaDeMuestras& g, bool puntos)
    : FPura(pura), FPorPosicion(MuestreoPorPosicion(pura)), FRadianes(radianes), FGeometria(g), FPuntos(puntos),
      FHilos(std::max(1, hilos))
{
    if (!FPura) FMotores.assign(static_cast<std::size_t>(FHilos), MotorPropio{motor});
    FBloques = Reserva::Toma();
    for (int t = 1; t < FHilos; ++t) FTrabajadores.emplace_back([this, t] { Trabajador(t); });
}

MuestreoParalelo::~MuestreoParalelo()
{
    if (FEnCurso) Termina();
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        FFin = true;
    }
    FHayBloque.notify_all();
    for (std::thread& t : FTrabajadores) t.join();
    Reserva::Devuelve(std::move(FBloques));
}

void MuestreoParalelo::Trabajador(int participante)
{
    platform::LimpiaEstadoVectorial();  // a new thread starts with its creator's state
    long visto = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> cerrojo(FCerrojo);
            FHayBloque.wait(cerrojo, [&] { return FFin || FGeneracion != visto; });
            if (FFin) return;
            visto = FGeneracion;
        }
        Trabaja(participante);
        {
            const std::lock_guard<std::mutex> cerrojo(FCerrojo);
            if (--FEnElBloque == 0) FDejado.notify_one();
        }
    }
}

void MuestreoParalelo::EvaluaParte(int participante, int parte, int hasta)
{
    BloqueDeMuestras& b = FBloques[FActual];
    const int desde = parte * TamanoParte;
    const double* const u = b.U.get();
    double* const valor = b.Valor.get();
    const mathvyr::EntornoFlotante entorno;  // the engine's floating-point settings, in every participant
    // A failed sample's value is NaN, whatever the function gave.
    if (FPorPosicion) {
        // A built-in function sampled from the offset: the same doubles, and x is finite.
        for (int i = desde; i < hasta; ++i) {
            const double v = FPorPosicion(u[i], FEscala, FRadianes);
            valor[i] = std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
        }
    } else if (FPura) {
        // As TGraphVYR::Evalua does for a built-in function.
        for (int i = desde; i < hasta; ++i) {
            const long double x = Abscisa(u[i], FEscala);
            const long double v = FPura(x, FRadianes);
            valor[i] = PuntoFallido(v, x) ? std::numeric_limits<double>::quiet_NaN() : static_cast<double>(v);
        }
    } else {
        // A custom expression on the participant's engine, in doubles as the one-core
        // plot evaluates it: x is always finite here (u is a position in the control,
        // the scale at least 1), so a sample fails where the engine faults or its value
        // is not a finite double. The part is evaluated by the engine's block path, x and
        // values in the same array.
        mathvyr::MotorExpresion<double>& motor = FMotores[static_cast<std::size_t>(participante)].motor;
        for (int i = desde; i < hasta; ++i) valor[i] = AbscisaDoble(u[i], FEscala);
        motor.EvaluaBloque(motor.Posfija(), valor + desde, valor + desde, static_cast<std::size_t>(hasta - desde));
    }
    ResumeParte(parte, hasta);
}

void MuestreoParalelo::ResumeParte(int parte, int hasta)
{
    BloqueDeMuestras& b = FBloques[FActual];
    const int desde = parte * TamanoParte;
    const double* const u = b.U.get();
    const double* const valor = b.Valor.get();
    TrazoDeMuestras* const trazos = b.Trazos.get() + desde;
    AvisoDeMuestras* const avisos = b.Avisos.get() + desde;
    int nt = 0, na = 0;
    // The percentages never decrease, so a report is due where the whole part differs
    // from the previous sample's: the progress after the sample before this part, the
    // same addition as this part's first offset (0 before the plot's first sample,
    // which is the first report's).
    int entero = static_cast<int>(FGeometria.Avance(u[desde]));
    bool fallo = false;
    // The entry being made is kept out of memory until the next one starts.
    TrazoDeMuestras actual;
    bool hayActual = false;
    for (int i = desde; i < hasta; ++i) {
        fallo = std::isnan(valor[i]);
        const double r = FGeometria.Avance(u[i] + FPaso);  // the next sample's offset, as in Comienza
        if (static_cast<int>(r) != entero) [[unlikely]] {
            avisos[na++] = {r, fallo};
            entero = static_cast<int>(r);
        }
        if (fallo) continue;
        const PosicionDeMuestra m = Situa(FGeometria, u[i], valor[i], false);
        if (!FPuntos && m.lado == TopeDelBorde::Dentro && hayActual && actual.m.lado == TopeDelBorde::Dentro &&
            actual.m.columna == m.columna) [[likely]] {
            actual.filaMin = std::min(actual.filaMin, m.fila);
            actual.filaMax = std::max(actual.filaMax, m.fila);
            continue;
        }
        if (hayActual) trazos[nt++] = actual;
        actual = {m, m.fila, m.fila};
        hayActual = true;
    }
    if (hayActual) trazos[nt++] = actual;
    b.Partes[parte] = {nt, na, fallo};
}

void MuestreoParalelo::Trabaja(int participante)
{
    // Parts are taken by whoever is free, each once its offsets are filled in; one that
    // finds none left is done.
    for (;;) {
        const int k = FSiguiente.fetch_add(1), desde = k * TamanoParte;
        int rellenas;
        for (int vueltas = 0;; ++vueltas) {
            const bool completo = FCompleto.load(std::memory_order_acquire);  // then FRellenas is final
            rellenas = FRellenas.load(std::memory_order_acquire);
            if (rellenas >= desde + TamanoParte || (completo && rellenas > desde)) break;
            if (completo) return;  // the block ends before part k
            // A part takes about a microsecond to fill in; on a busy machine the thread
            // filling it may not be running, and then this one makes way for it.
            if (vueltas < 2000) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            } else {
                std::this_thread::yield();
            }
        }
        EvaluaParte(participante, k, std::min(rellenas, desde + TamanoParte));
    }
}

void MuestreoParalelo::Comienza(double u, double p, int s)
{
    if (FEnCurso) Termina();
    FActual = 1 - FActual;
    BloqueDeMuestras& b = FBloques[FActual];
    FEscala = s;
    FPaso = p;
    FSiguiente.store(0);
    FRellenas.store(0);
    FCompleto.store(false);
    FEnCurso = true;
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        ++FGeneracion;
        FEnElBloque = static_cast<int>(FTrabajadores.size());
    }
    FHayBloque.notify_all();
    // The offsets come from repeated additions, one after another: published a part at
    // a time, so that the workers evaluate the first parts while the rest are made.
    const int cx = FGeometria.cx, W = FGeometria.W;
    int n = 0;
    for (; n < Bloque && cx + u < W; ++n) {
        b.U[n] = u;
        u = u + p;
        if ((n + 1) % TamanoParte == 0) FRellenas.store(n + 1, std::memory_order_release);
    }
    b.n = n;
    b.partes = (n + TamanoParte - 1) / TamanoParte;
    FRellenas.store(n, std::memory_order_release);
    FCompleto.store(true, std::memory_order_release);
}

const BloqueDeMuestras& MuestreoParalelo::Termina()
{
    if (!FEnCurso) return Vacio;
    Trabaja(0);
    std::unique_lock<std::mutex> cerrojo(FCerrojo);
    FDejado.wait(cerrojo, [this] { return FEnElBloque == 0; });  // every worker has left the block
    FEnCurso = false;
    return FBloques[FActual];
}
