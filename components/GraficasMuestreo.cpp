#include "GraficasMuestreo.h"

#include <QThread>
#include <QThreadPool>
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
    : FPura(pura), FRadianes(radianes), FHilos(std::max(1, hilos))
{
    if (!FPura) FMotores.assign(static_cast<std::size_t>(FHilos), MotorPropio{motor});
    for (BloqueDeMuestras& b : FBloques) {
        b.U.resize(Bloque);
        b.Valor.resize(Bloque);
        b.Fallo.resize(Bloque);
    }
}

MuestreoParalelo::~MuestreoParalelo()
{
    if (FEnCurso) Termina();
}

void MuestreoParalelo::EvaluaParte(int participante, int desde, int hasta)
{
    BloqueDeMuestras& b = FBloques[FActual];
    for (int i = desde; i < hasta; ++i) {
        // As TGraphVYR::Evalua does; for a custom expression the participant's engine
        // and its error flag, which is the point's.
        const long double x = static_cast<long double>(b.U[i]) / FEscala;
        long double v;
        bool fallo = false;
        if (FPura) {
            v = FPura(x, FRadianes);
        } else {
            mathvyr::MotorExpresion<double>& motor = FMotores[static_cast<std::size_t>(participante)].motor;
            motor.PonError(false);
            v = motor.EvaluaExpresion(motor.Posfija(), static_cast<double>(x));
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
    // Parts are taken by whoever is free; one that finds none left ends at once.
    const int n = FBloques[FActual].n;
    for (int k; (k = FReparto.siguiente.fetch_add(1)) < FReparto.partes;)
        EvaluaParte(participante, k * FReparto.tamano, std::min(n, (k + 1) * FReparto.tamano));
}

void MuestreoParalelo::Comienza(double u, double p, double cx, int W, double s)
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
    FReparto.siguiente.store(0);
    FReparto.tamano = 512;
    FReparto.partes = (n + FReparto.tamano - 1) / FReparto.tamano;
    FReparto.lanzados = 0;
    FEnCurso = true;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int t = 1; t < FHilos && t < FReparto.partes; ++t) {
        // Only workers the pool can start now: the calling thread does what is left.
        if (!pool->tryStart([this, t] {
                platform::LimpiaEstadoVectorial();
                Trabaja(t);
                FReparto.terminados.release();
            }))
            break;
        ++FReparto.lanzados;
    }
}

const BloqueDeMuestras& MuestreoParalelo::Termina()
{
    if (!FEnCurso) return Vacio;
    Trabaja(0);
    FReparto.terminados.acquire(FReparto.lanzados);  // every worker has left the block
    FEnCurso = false;
    return FBloques[FActual];
}
