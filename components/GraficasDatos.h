#pragma once
// The graph's state, kept out of the class so that the engine, its tables and the
// control's fields can change without changing the class's size: the graph without a
// widget, and the values the change signals announced last.

#include <QString>

#include "Graficas.h"
#include "DibujoDeFondo.h"
#include "InteraccionVista.h"
#include "NucleoGrafica.h"
#include "ValorAvisado.h"

struct TGraphVYR::Datos {
    mathvyr::NucleoGrafica FNucleo;
    using Capa = mathvyr::NucleoGrafica::Capa;

    // The values the change signals announced last: those of a new graph at first.
    struct Avisados {
        explicit Avisados(const mathvyr::NucleoGrafica& n)
            : funcion(n.Funcion()), custom(n.Expresion()), radianes(n.Radianes()),
              middleLines(n.Color(Capa::Rejilla)), divLines(n.Color(Capa::Ejes)), background(n.Color(Capa::Fondo)),
              points(n.Color(Capa::Curva)), escala(n.Escala()), precision(n.Precision()), drawWith(n.Modo()),
              withProgress(n.ConProgreso()), codigo(n.UltimoRechazo().codigo), posicion(n.UltimoRechazo().posicion),
              vista(n.Vista()), grosor(n.Grosor()), etiquetas(n.Etiquetas())
        {
        }
        platform::ValorAvisado<int> funcion;
        platform::ValorAvisado<Graficas::TCadLeer> custom;
        platform::ValorAvisado<bool> radianes;
        platform::ValorAvisado<platform::TColor> middleLines, divLines, background, points;
        platform::ValorAvisado<int> escala;
        platform::ValorAvisado<int> precision;
        platform::ValorAvisado<int> drawWith;
        platform::ValorAvisado<bool> withProgress;
        platform::ValorAvisado<int> codigo, posicion;
        platform::ValorAvisado<QString> mensaje;
        platform::ValorAvisado<QRectF> vista;
        platform::ValorAvisado<double> grosor;
        platform::ValorAvisado<bool> etiquetas;
        platform::ValorAvisado<bool> interactiva{false};
    } FAvisados{FNucleo};

    bool FInteractiva = false;
    // The exploration shows its rectangles through the graph's own writer.
    mathvyr::InteraccionDeVista FInteraccion;
    bool FLectura = false;  // the read-out is on the screen, at column FXLectura
    int FXLectura = 0;
    bool FUsaPaleta = false;  // the picture is drawn in the palette's colours
    // Plots in the background, while asynchronous: made when first turned on, destroyed
    // first (it waits for its thread, which reports to the control).
    bool FAsincrona = false;
    std::unique_ptr<mathvyr::DibujoDeFondo> FFondo;

    explicit Datos(TGraphVYR* grafica) : FInteraccion([grafica](const QRectF& r) { grafica->MuestraVista(r); }) {}
};

// For tests and benchmarks: platform::PonHilosDeTrazado (declared with the graph) sets
// the threads the plots of a graph use.
