// Load: thousands of random property writes, each with its plot or evaluation, on
// several graphs and evaluators at once: random sizes (0 and 1 included), functions,
// scales (out of range included), precisions, styles and custom texts (refused and
// failing ones included). Nothing may crash; the graphs plot on several threads, and
// for a sample of the writes the frame must equal the one-core frame; the memory in use
// must stay flat once warmed up. Bounded in time, so that the run under the sanitizers
// stays short.

#include <QApplication>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CursorDePrueba.h"
#include "DialogosDePrueba.h"
#include "EvalVYR.h"
#include "Graficas.h"
#include "GraficasDatos.h"
#include "Lienzo.h"

namespace {

const char* const Textos[] = {
    "sin(x)*x", "1/x", "log(x)", "x^x", "sqrt(x)-2", "exp(x*x)", "tan(x)^2", "-x^2+3*x-2", "PI*cos(x/PI)",
    "sin(", "2**x", "", "x)", "((x)", "   ", "abc", "1/0", "log(-1)", "sqrt(-x*x-1)", "x^0.5", "(-8)^(1/3)",
    "exp(1000*x)", "1e400", "999999999999999999999*x"};

std::size_t MemoriaEnUso() { return mallinfo2().uordblks; }

// Under AddressSanitizer or ThreadSanitizer every write costs many times more, and the
// memory in use is the sanitizer's, which glibc does not see.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool ConSaneador = true;
#else
constexpr bool ConSaneador = false;
#endif

TEST(Carga, MilesDeEscriturasAlAzarSinFallosNiCrecimiento)
{
    // The memory in use is read every Paso writes, with the graphs brought to one small
    // size first (a frame of the control's size is kept, and sizes are random). The
    // allocator and the buffers kept at their largest size so far settle during the
    // first writes, so growth is measured between two later windows, each by its lowest
    // reading: a leak raises the second window's floor by what leaked between them,
    // passing noise does not.
    constexpr int Escrituras = ConSaneador ? 2500 : 20000;
    constexpr int Paso = 100;
    constexpr int VentanaA = 8000, VentanaB = 16000, Ancho = 4000;  // [A, A + Ancho) and [B, B + Ancho)
    DialogosDePrueba dialogos;
    CursorDePrueba cursor;
    std::mt19937 azar(20261215);
    const auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const std::string largo(250, 'x');

    QWidget ventana;
    std::vector<TGraphVYR*> graficas;
    for (int i = 0; i < 3; ++i) {
        graficas.push_back(new TGraphVYR(&ventana));  // given a parent: 200 x 200
        PonHilosDeTrazado(*graficas.back(), 2 + i % 2);  // several threads, whatever the size
    }
    std::vector<std::unique_ptr<TEvalVYR>> evaluadores;
    for (int i = 0; i < 2; ++i) evaluadores.push_back(std::make_unique<TEvalVYR>());
    // Half the evaluators report as in the designer: message boxes.
    evaluadores[1]->SetDesigning(true);
    graficas[2]->SetDesigning(true);

    std::size_t pisoA = SIZE_MAX, pisoB = SIZE_MAX;
    int hechas = 0, comparadas = 0;
    for (; hechas < Escrituras; ++hechas) {
        if (hechas % Paso == 0) {
            for (TGraphVYR* g : graficas) {
                g->resize(50, 40);
                g->MuestraGrafica();
            }
            const std::size_t m = MemoriaEnUso();
            if (hechas >= VentanaA && hechas < VentanaA + Ancho) pisoA = std::min(pisoA, m);
            if (hechas >= VentanaB && hechas < VentanaB + Ancho) pisoB = std::min(pisoB, m);
        }
        const int cual = entre(0, 9);
        if (cual < 2) {
            TEvalVYR& e = *evaluadores[static_cast<std::size_t>(cual)];
            switch (entre(0, 2)) {
            case 0: {
                const int t = entre(0, static_cast<int>(std::size(Textos)));
                e.NuevaExpresion(t == static_cast<int>(std::size(Textos)) ? largo : std::string(Textos[t]));
                break;
            }
            case 1: e.NuevaX(std::uniform_real_distribution<double>(-1e6, 1e6)(azar)); break;
            default: e.CambiaRadianes(entre(0, 1));
            }
            continue;
        }
        TGraphVYR& g = *graficas[static_cast<std::size_t>(entre(0, 2))];
        switch (entre(0, 9)) {
        case 0: g.resize(entre(0, 1) ? entre(0, 2) : entre(0, 160), entre(0, 1) ? entre(0, 2) : entre(0, 120)); break;
        case 1: g.NuevaFuncion(static_cast<TGraphVYR::TfuncionesVarias>(entre(0, 18))); break;
        case 2: {
            const int t = entre(0, static_cast<int>(std::size(Textos)));
            g.NuevaExpresion(t == static_cast<int>(std::size(Textos)) ? largo : std::string(Textos[t]));
            if (entre(0, 1)) g.NuevaFuncion(TGraphVYR::_Custom);
            break;
        }
        case 3: g.CambiaRadianes(entre(0, 1)); break;
        case 4: g.setScale(entre(0, 1) ? entre(-5, 600) : std::vector<int>{1, 5, 20, 100, 500}[entre(0, 4)]); break;
        case 5: g.PonPrecision(static_cast<TGraphVYR::Tprecision>(entre(0, 3))); break;
        case 6: g.PonGraficarCon(static_cast<TGraphVYR::TGraficarCon>(entre(0, 1))); break;
        case 7: g.PonPoints(static_cast<platform::TColor>(entre(0, 0xFFFFFF))); break;
        case 8: g.setWithProgress(entre(0, 1)); break;
        default: g.PonBackground(static_cast<platform::TColor>(entre(0, 0xFFFFFF)));
        }
        if (hechas % 50 == 0) {
            // The frame drawn now on several threads is the one-core frame. (The write
            // itself may not have drawn: a size change waits for a paint request, and
            // some writes draw nothing.)
            g.MuestraGrafica();
            const std::vector<platform::TColor> varios = Marco(g);
            PonHilosDeTrazado(g, 1);
            g.MuestraGrafica();
            EXPECT_TRUE(Marco(g) == varios) << "write " << hechas;
            PonHilosDeTrazado(g, 2);
            ++comparadas;
        }
        if (dialogos.cajas.size() > 100) dialogos.cajas.clear();
        if (cursor.cambios.size() > 100) cursor.Olvida();
    }
    std::printf("%d writes, %d frames compared with the one-core plot\n", hechas, comparadas);
    EXPECT_EQ(hechas, Escrituras);
    if (ConSaneador) return;
    // Flat: the floor of the second window within 32 KiB of the first's (a run of this
    // machine's allocator: 11 KiB). Between them lie 8,000 writes, of which about 640
    // give a graph a new custom text, 530 an evaluator one and 6,000 plot: a leak of 48
    // bytes at each of the first shows, or of 8 at each plot.
    const long crecimiento = static_cast<long>(pisoB) - static_cast<long>(pisoA);
    std::printf("memory in use, lowest reading of writes %d-%d: %zu bytes; of writes %d-%d: %zu bytes (%+ld)\n",
                VentanaA, VentanaA + Ancho - 1, pisoA, VentanaB, VentanaB + Ancho - 1, pisoB, crecimiento);
    EXPECT_LT(crecimiento, 32 * 1024);
}

} // namespace
