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
// one-core plot. With the values the participant computes where each sample lies in
// the picture and the progress after it (PosicionDeMuestra.h), and leaves the drawing
// thread only what it needs to apply the rules that depend on the samples before: the
// samples that are drawn, a run of them inside the view in one device column as one
// entry (its first sample and the range of the rows of all), and the progress reports
// with the point-failure flag at each. Memory stays bounded: two blocks of samples
// whatever the plot's size.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "GraficasPunto.h"
#include "MotorExpresion.h"
#include "PosicionDeMuestra.h"

// A sample to draw, in order: its position, and for a sample inside the view the rows
// of the samples after it that lie inside in the same device column, up to the next
// entry (its own row among them). Failed samples leave no entry: they draw nothing and
// change none of the rules' state.
struct TrazoDeMuestras {
    PosicionDeMuestra m;
    int filaMin, filaMax;
};

// A progress report: the percentage after a sample, and whether that sample failed
// (the point-failure flag the report sees).
struct AvisoDeMuestras {
    double avance;
    bool fallo;
};

// What one part of a block leaves, in the samples' order.
struct ParteDeMuestras {
    int trazos, avisos;  // entries written at the part's start in the block's arrays
    bool ultimoFallo;    // whether the part's last sample failed
};

// A block's arrays are allocated uncleared: every entry is written before it is read.
struct BloqueDeMuestras {
    int n = 0;                                   // samples in the block
    std::unique_ptr<double[]> U;                 // their offsets from the centre column
    std::unique_ptr<double[]> Valor;             // their values (the x first, while evaluated)
    std::unique_ptr<TrazoDeMuestras[]> Trazos;   // part k's from k * TamanoParte
    std::unique_ptr<AvisoDeMuestras[]> Avisos;   // likewise
    std::unique_ptr<ParteDeMuestras[]> Partes;
    int partes = 0;
};

class MuestreoParalelo {
public:
    static constexpr int Bloque = 65536;  // samples per block
    static constexpr int TamanoParte = 512;  // samples per part: what a participant takes at a time

    // How many threads a plot of `muestras` samples uses: `pedidos` when not 0 (1 is
    // the one-core plot), otherwise every core for a plot of several blocks, one for a
    // small one.
    static int Hilos(int pedidos, double muestras);

    // `pura` is the bound built-in function, or null for the custom expression of
    // `motor`, which is copied once per participant; `radianes` is the angle unit; `g`
    // the plot's frame; `puntos`: every sample is drawn on its own (no runs).
    MuestreoParalelo(FuncionPura pura, bool radianes, const mathvyr::MotorExpresion<double>& motor, int hilos,
                     const GeometriaDeMuestras& g, bool puntos);
    // Waits for a block still being evaluated, on every way out of a plot.
    ~MuestreoParalelo();
    MuestreoParalelo(const MuestreoParalelo&) = delete;
    MuestreoParalelo& operator=(const MuestreoParalelo&) = delete;

    // Starts evaluating the samples at u, u + p, u + p + p, ... while cx + u < W (the
    // frame's), at most one block, for scale s, on the plot's workers; returns once the
    // offsets are made (the workers start on the first parts meanwhile).
    void Comienza(double u, double p, int s);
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
    void EvaluaParte(int participante, int parte, int hasta);
    void ResumeParte(int parte, int hasta);

    FuncionPura FPura;
    FuncionDePosicion FPorPosicion;  // the built-in function sampled from the offset, where it can be
    bool FRadianes;
    GeometriaDeMuestras FGeometria;
    bool FPuntos;
    double FPaso = 0;  // p
    std::vector<MotorPropio> FMotores;
    int FHilos;
    int FEscala = 1;
    std::unique_ptr<BloqueDeMuestras[]> FBloques;  // two, taken from the reserve (Reserva in the .cpp)
    int FActual = 0;         // the block being evaluated
    bool FEnCurso = false;   // started and not yet completed

    // The block's parts, taken by whoever is free.
    std::atomic<int> FSiguiente{0};
    // The offsets are filled in while the block's first parts are evaluated: the
    // samples filled so far, and whether that is all of them.
    std::atomic<int> FRellenas{0};
    std::atomic<bool> FCompleto{false};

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
