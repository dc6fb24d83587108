#pragma once
// The state of a graph without a widget (NucleoGrafica), shared by its files.

#include <QFont>
#include <QRectF>
#include <memory>

#include "GraficasPunto.h"
#include "MotorExpresion.h"
#include "NucleoGrafica.h"
#include "Raster.h"

namespace mathvyr {
inline namespace interno {

struct NucleoGrafica::Datos {
    MotorExpresion<double> FMotor;  // the graph's own engine; its error flag is the point-failure flag
    int FFuncion = 0;               // _Sin
    FuncionPura FPura = FuncionesPuras[0];  // the built-in function bound; none for the custom expression
    platform::TColor FColores[4] = {0x000000, 0x0000FF, 0xFF0000, 0xFFFFFF};  // by Capa
    int FEscala = 10;
    int FPrecision = 1;  // O_01
    double FIncremento = 0.01;
    int FModo = 0;       // _Lines
    bool FConProgreso = true;
    int FHilos = 0;
    Diagnostico FRechazo;  // what was wrong with the last Custom text refused
    // Set on a copy that plots off the GUI thread: its plot stops when this turns true.
    const std::atomic<bool>* FCancelada = nullptr;
    unsigned long FCambios = 0;  // counts the writes of the picture's inputs

    QRectF FVista;            // the free view's rectangle; null: the centred picture
    double FGrosor = 1;       // the free view's curve width, logical pixels
    bool FEtiquetas = false;  // labels on the centred picture too
    QFont FFuente;
    // The pictures made besides the centred one: the free view, the centred picture
    // with labels, and either with the read-out. FMostrada is the last one returned.
    std::unique_ptr<platform::TBitmap> FLibre, FEtiquetada, FLectura;
    const platform::TBitmap* FMostrada = nullptr;
    double FRazonMostrada = 1;
    int FWMostrada = 0, FHMostrada = 0;
    long FMuestrasDeVista = 0;

    // The last picture and what it was made from: every input but the colours, the
    // colours it was drawn in, and the point-failure flag its last sample left.
    struct Imagen {
        std::unique_ptr<platform::TBitmap> bitmap;
        int W = 0, H = 0;
        double razon = 0;
        int funcion = 0;
        CadLeerDe<double> expresion;
        bool radianes = false;
        int escala = 0;
        double incremento = 0;
        int modo = 0;
        platform::TColor colores[4] = {};
        bool muestreada = false;  // a sample was taken: the flag below is its
        bool errorFinal = false;
    } FImagen;
};

} // namespace interno
} // namespace mathvyr
