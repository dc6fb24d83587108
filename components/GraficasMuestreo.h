#pragma once
// The samples of a plot, evaluated on every core in blocks while the renderer draws the
// block before in order. Each participant (the calling thread and the plot's workers,
// threads of its own that live as long as the plot)
// evaluates parts of a block: a built-in point function is pure (and taken rounded to
// double, at double speed where it has that, GraficasPunto.h), and a custom
// expression runs on the participant's own copy of the control's engine (it writes x
// into its operand table and uses its number stack). The x of every sample comes from
// the same repeated additions as in a one-core plot, and each value from the same
// function, so the pixels, the progress events and the failed points are those of the
// one-core plot. Memory stays bounded: two blocks of samples whatever the plot's size.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "GraficasPunto.h"
#include "MotorExpresion.h"

struct BloqueDeMuestras {
    int n = 0;                 // samples in the block
    std::vector<double> U;     // their offsets from the centre column
    std::vector<double> Valor; // their values (0 where failed)
    std::vector<char> Fallo;   // whether each is a failed point
};

class MuestreoParalelo {
public:
    static constexpr int Bloque = 65536;  // samples per block

    // How many threads a plot of `muestras` samples uses: `pedidos` when not 0 (1 is
    // the one-core plot), otherwise every core for a plot of several blocks, one for a
    // small one.
    static int Hilos(int pedidos, double muestras);

    // `pura` is the bound built-in function, or null for the custom expression of
    // `motor`, which is copied once per participant; `radianes` is the angle unit.
    MuestreoParalelo(FuncionPura pura, bool radianes, const mathvyr::MotorExpresion<double>& motor, int hilos);
    // Waits for a block still being evaluated, on every way out of a plot.
    ~MuestreoParalelo();
    MuestreoParalelo(const MuestreoParalelo&) = delete;
    MuestreoParalelo& operator=(const MuestreoParalelo&) = delete;

    // Starts evaluating the samples at u, u + p, u + p + p, ... while cx + u < W, at
    // most one block, for scale s, on the plot's workers; returns at once.
    void Comienza(double u, double p, double cx, int W, int s);
    // Completes the block started last, with the calling thread's help, and returns it
    // (an empty block when none was started).
    const BloqueDeMuestras& Termina();

private:
    // A participant's engine, on cache lines of its own: two threads writing the
    // operand tables and stacks of neighbouring engines would slow each other down.
    struct alignas(64) MotorPropio {
        mathvyr::MotorExpresion<double> motor;
    };
    void Trabajador(int participante);
    void Trabaja(int participante);
    void EvaluaParte(int participante, int desde, int hasta);

    FuncionPura FPura;
    FuncionDePosicion FPorPosicion;  // the built-in function sampled from the offset, where it can be
    bool FRadianes;
    std::vector<MotorPropio> FMotores;
    int FHilos;
    int FEscala = 1;
    BloqueDeMuestras FBloques[2];
    int FActual = 0;         // the block being evaluated
    bool FEnCurso = false;   // started and not yet completed

    // The block's parts, taken by whoever is free.
    std::atomic<int> FSiguiente{0};
    int FPartes = 0;
    static constexpr int TamanoParte = 512;

    // The workers: each waits for a new block (a new generation), takes parts of it,
    // and reports that it has left it.
    std::mutex FCerrojo;
    std::condition_variable FHayBloque;
    std::condition_variable FDejado;
    long FGeneracion = 0;
    int FEnElBloque = 0;     // workers not yet done with the current block
    bool FFin = false;
    std::vector<std::thread> FTrabajadores;
    static const BloqueDeMuestras Vacio;
};
