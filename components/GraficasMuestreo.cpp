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
    : FPura(FuncionDeMuestreo(pura)), FRadianes(radianes), FHilos(std::max(1, hilos))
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
    const mathvyr::EntornoFlotante entorno;  // the engine's floating-point settings, in every participant
    for (int i = desde; i < hasta; ++i) {
        // As TGraphVYR::Evalua does; for a custom expression the participant's engine
        // and its error flag, which is the point's.
        long double v, x;
        bool fallo = false;
        if (FPura) {
            x = Abscisa(b.U[i], FEscala);
            v = FPura(x, FRadianes);
        } else {
            mathvyr::MotorExpresion<double>& motor = FMotores[static_cast<std::size_t>(participante)].motor;
            motor.PonError(false);
            const double xd = AbscisaDoble(b.U[i], FEscala);
            x = xd;
            v = motor.EvaluaEnEntorno(motor.Posfija(), xd);
            fallo = motor.Error();
        }
        if (PuntoFallido(v, x)) {
            fallo = true;
            v = 0;
        }
        b.Valor[i] = static_cast<double>(v);
        b.Fallo[i] = fallo;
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
