#pragma once
// Machine code for a decoded postfix program, for x86-64.
//
// The interpreter in MotorExpresion is the reference: compiled code computes the same
// operations in the same order and rounding (x87 for long double, SSE2 for double),
// calls the same code for the named functions and the power, and hands every case it
// does not settle on its own back to the interpreter, which then decides the value
// and the fault. Compiled code settles an evaluation only when every value it computed
// was finite and no named function or power reported a fault: exactly the evaluations
// in which no fault can occur, so the values, the error flag and the stopping rule
// stay the interpreter's. It checks x and the value of every step that can leave the
// finite numbers, by quiet tests that raise no floating-point flag, and stops at the
// first that is not finite, as the interpreter stops at a fault (Compilador.cpp says
// why that is enough): so it raises no flag the interpreter does not raise.
//
// A program that uses the steps of malformed texts (missing operands), or that needs
// more values at once than the registers hold, is not compiled. Where the build has
// no assembler, or the system refuses executable memory, nothing is compiled and the
// interpreter evaluates everything.

#include <memory>

namespace mathvyr {

class TPosfija;

class ProgramaCompilado {
public:
    // The code, called as long double f(const long double* numeros, const long double* x,
    // int radianes) or double f(const double* numeros, double x, int radianes): the
    // value, or a NaN when the interpreter must evaluate. A long double x is read where
    // the caller holds it, so that it is not copied again.
    explicit ProgramaCompilado(void* codigo, bool soloX87 = false) : FCodigo(codigo), FSoloX87(soloX87) {}
    ~ProgramaCompilado();
    ProgramaCompilado(const ProgramaCompilado&) = delete;
    ProgramaCompilado& operator=(const ProgramaCompilado&) = delete;

    // Evaluates at x over the operand slots; false when the interpreter must.
    bool Evalua(const long double* numeros, const long double& x, bool radianes, long double& r) const
    {
        r = reinterpret_cast<long double (*)(const long double*, const long double*, int)>(FCodigo)(numeros, &x,
                                                                                                     radianes);
        return r == r;
    }
    bool Evalua(const double* numeros, double x, bool radianes, double& r) const
    {
        r = reinterpret_cast<double (*)(const double*, double, int)>(FCodigo)(numeros, x, radianes);
        return r == r;
    }

    // True for a long double program that only adds, subtracts, multiplies, divides,
    // takes |v|, -v or v*v, or raises to an even whole power from 2 to 16: its code and
    // the interpreter's evaluation of it compute on the x87 unit alone and call nothing,
    // so its values and faults depend on the x87 control word alone.
    bool SoloX87() const { return FSoloX87; }

private:
    void* FCodigo;
    bool FSoloX87;
};

// The program p compiled for the engine over T, or null when it is not compiled. The
// code reads the operand slots at each evaluation, but takes from the scan that
// produced p which slots hold x, and the literal even exponents it multiplies out.
template <typename T>
std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija& p, const T* numeros, const int* posicionesX,
                                                 int ultimaX);

template <>
std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija& p, const long double* numeros, const int* posicionesX,
                                                 int ultimaX);
template <>
std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija& p, const double* numeros, const int* posicionesX,
                                                 int ultimaX);

} // namespace mathvyr
