#pragma once
// Helpers shared by the engine tests: both instances of the engine, and a way to run
// a text through acceptance and evaluation.

#include <gtest/gtest.h>

#include <string>

#include "MotorExpresion.h"

using MotorExtendido = mathvyr::MotorExpresion<long double>;
using MotorDoble = mathvyr::MotorExpresion<double>;
using AmbosMotores = ::testing::Types<MotorExtendido, MotorDoble>;

// Accepts `texto` and evaluates it at x; `error` receives the engine's flag.
template <typename Motor>
typename Motor::Numero Calcula(Motor& motor, const std::string& texto, typename Motor::Numero x,
                               bool& error, bool radianes = true)
{
    motor.PonRadianes(radianes);
    motor.PonError(false);
    if (motor.Acepta(texto) != 0) {
        ADD_FAILURE() << "refused: " << texto;
        error = true;
        return 0;
    }
    const auto r = motor.EvaluaExpresion(motor.Posfija(), x);
    error = motor.Error();
    return r;
}
