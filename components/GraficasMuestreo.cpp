#include "GraficasMuestreo.h"

#include <QThread>
#include <algorithm>

#include "EstadoVectorial.h"

const BloqueDeMuestras MuestreoParalelo::Vacio;

int MuestreoParalelo::Hilos(int pedidos, double muestras)
{
    if (pedidos > 0) return pedidos;
    if (muestras < 4.0 * Bloque) return 1;
    return std::clamp(QThread::idealThreadCount(), 1, 16);
}

MuestreoParalelo::MuestreoParalelo(FuncionPura pura, bool radianes, const mathvyr::MotorExpresion<double>& motor,
                                   int hilos)
    : FPura(pura), FPorPosicion(MuestreoPorPosicion(pura)), FRadianes(radianes),
      FHilos(std::max(1, hilos))
{
    if (!FPura) FMotores.assign(static_cast<std::size_t>(FHilos), MotorPropio{motor});
    for (BloqueDeMuestras& b : FBloques) {
        b.U.resize(Bloque);
        b.Valor.resize(Bloque);
        b.Fallo.resize(Bloque);
    }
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

void MuestreoParalelo::EvaluaParte(int participante, int desde, int hasta)
{
    BloqueDeMuestras& b = FBloques[FActual];
    const double* const u = b.U.data();
    double* const valor = b.Valor.data();
    char* const fallo = b.Fallo.data();
    const mathvyr::EntornoFlotante entorno;  // the engine's floating-point settings, in every participant
    if (FPorPosicion) {
        // A built-in function sampled from the offset: the same doubles, and x is finite.
        for (int i = desde; i < hasta; ++i) {
            const double v = FPorPosicion(u[i], FEscala, FRadianes);
            fallo[i] = !std::isfinite(v);
            valor[i] = fallo[i] ? 0 : v;
        }
        return;
    }
    if (FPura) {
        // As TGraphVYR::Evalua does for a built-in function.
        for (int i = desde; i < hasta; ++i) {
            const long double x = Abscisa(u[i], FEscala);
            const long double v = FPura(x, FRadianes);
            fallo[i] = PuntoFallido(v, x);
            valor[i] = fallo[i] ? 0 : static_cast<double>(v);
        }
        return;
    }
    // A custom expression on the participant's engine, whose error flag is the point's,
    // in doubles as the one-core plot evaluates it: x is always finite here (u is a
    // position in the control, the scale at least 1), so a sample fails where the
    // engine faults or its value is not a finite double.
    // The part is evaluated by the engine's block path, x and values in the same array.
    mathvyr::MotorExpresion<double>& motor = FMotores[static_cast<std::size_t>(participante)].motor;
    for (int i = desde; i < hasta; ++i) valor[i] = AbscisaDoble(u[i], FEscala);
    motor.EvaluaBloque(motor.Posfija(), valor + desde, valor + desde, static_cast<std::size_t>(hasta - desde));
    for (int i = desde; i < hasta; ++i) {
        fallo[i] = !std::isfinite(valor[i]);  // a failed point is a NaN
        if (fallo[i]) valor[i] = 0;
    }
}

void MuestreoParalelo::Trabaja(int participante)
{
    // Parts are taken by whoever is free; one that finds none left is done.
    const int n = FBloques[FActual].n;
    for (int k; (k = FSiguiente.fetch_add(1)) < FPartes;)
        EvaluaParte(participante, k * TamanoParte, std::min(n, (k + 1) * TamanoParte));
}

void MuestreoParalelo::Comienza(double u, double p, double cx, int W, int s)
{
    if (FEnCurso) Termina();
    FActual = 1 - FActual;
    BloqueDeMuestras& b = FBloques[FActual];
    FEscala = s;
    int n = 0;
    for (; n < Bloque && cx + u < W; ++n) {
        b.U[n] = u;
        u = u + p;
    }
    b.n = n;
    FPartes = (n + TamanoParte - 1) / TamanoParte;
    FSiguiente.store(0);
    FEnCurso = true;
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        ++FGeneracion;
        FEnElBloque = static_cast<int>(FTrabajadores.size());
    }
    FHayBloque.notify_all();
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
