#pragma once
// The graph's state, kept out of the class so that the engine, its tables and the
// control's fields can change without changing the class's size.

#include "Graficas.h"
#include "MotorExpresion.h"

struct TGraphVYR::Datos {
    mathvyr::MotorExpresion<double> FMotor;  // the control's own engine; its error flag is FErrorPunto
    TfuncionesVarias F_Function = _Sin;
    TFuncionGrafica FFuncion = &TGraphVYR::senx;
    platform::TColor FMiddleLines = 0xFF0000;
    platform::TColor FDivLines = 0x0000FF;
    platform::TColor FBackground = 0x000000;
    platform::TColor FPoints = 0xFFFFFF;
    TEscala FScale = 10;
    Tprecision FPrecision = O_01;
    double FIncremento = 0.01;
    TGraficarCon FDrawWith = _Lines;
    bool FWithProgress = true;
};
