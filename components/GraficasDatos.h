#pragma once
// The graph's state, kept out of the class so that the engine, its tables and the
// control's fields can change without changing the class's size.

#include "Graficas.h"
#include "GraficasPunto.h"
#include "MotorExpresion.h"
#include "ValorAvisado.h"

struct TGraphVYR::Datos {
    mathvyr::MotorExpresion<double> FMotor;  // the control's own engine; its error flag is FErrorPunto
    TfuncionesVarias F_Function = _Sin;
    TFuncionGrafica FFuncion = &TGraphVYR::senx;
    FuncionPura FPura = FuncionesPuras[_Sin];  // FFuncion as a pure function; none for Customx
    platform::TColor FMiddleLines = 0xFF0000;
    platform::TColor FDivLines = 0x0000FF;
    platform::TColor FBackground = 0x000000;
    platform::TColor FPoints = 0xFFFFFF;
    TEscala FScale = 10;
    Tprecision FPrecision = O_01;
    double FIncremento = 0.01;
    TGraficarCon FDrawWith = _Lines;
    bool FWithProgress = true;
    int FHilos = 0;  // threads of a plot: 0 every core when it pays, 1 one core

    // The values the change signals announced last: those of a new graph at first.
    struct Avisados {
        explicit Avisados(const Datos& d)
            : funcion(d.F_Function), custom(d.FMotor.Expresion()), radianes(d.FMotor.Radianes()),
              middleLines(d.FMiddleLines), divLines(d.FDivLines), background(d.FBackground), points(d.FPoints),
              escala(d.FScale), precision(d.FPrecision), drawWith(d.FDrawWith), withProgress(d.FWithProgress)
        {
        }
        platform::ValorAvisado<TfuncionesVarias> funcion;
        platform::ValorAvisado<Graficas::TCadLeer> custom;
        platform::ValorAvisado<bool> radianes;
        platform::ValorAvisado<platform::TColor> middleLines, divLines, background, points;
        platform::ValorAvisado<TEscala> escala;
        platform::ValorAvisado<Tprecision> precision;
        platform::ValorAvisado<TGraficarCon> drawWith;
        platform::ValorAvisado<bool> withProgress;
    } FAvisados{*this};
};

// For tests and benchmarks: platform::PonHilosDeTrazado (declared with the graph) sets
// the threads the plots of a graph use.
