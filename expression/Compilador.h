#pragma once
// Machine code for a decoded postfix program, for x86-64.
//
// The interpreter in MotorExpresion is the reference: compiled code computes the same
// operations in the same order and rounding (x87 for long double, SSE2 for double),
// calls the same code for the named functions and the power, and hands every case it
// does not settle on its own back to the interpreter, which then decides the value
// and the fault. Compiled code settles an evaluation only when no value it computed,
// the result included, is an infinity or a NaN, and no named function or power
// reported a fault: exactly the evaluations in which no fault can occur, so the
// values, the error flag and the stopping rule stay the interpreter's. The test costs
// a subtraction and an addition per step, off the path of the result.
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
    // The code's signature: operand slots, where the value goes, radians (0 or 1).
    // Returns 1 when it settled the evaluation, 0 when the interpreter must.
    using Funcion = int (*)(const void* numeros, void* resultado, int radianes);

    explicit ProgramaCompilado(Funcion funcion) : FFuncion(funcion) {}
    ~ProgramaCompilado();
    ProgramaCompilado(const ProgramaCompilado&) = delete;
    ProgramaCompilado& operator=(const ProgramaCompilado&) = delete;

    // Evaluates over the operand slots; false leaves r unspecified.
    template <typename T>
    bool Evalua(const T* numeros, bool radianes, T& r) const
    {
        return FFuncion(numeros, &r, radianes ? 1 : 0) != 0;
    }

private:
    Funcion FFuncion;
};

// The program p compiled for the engine over T, or null when it is not compiled.
template <typename T>
std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija& p);

#if !MATHVYR_JIT
inline ProgramaCompilado::~ProgramaCompilado() = default;
template <typename T>
inline std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija&)
{
    return nullptr;
}
#else
template <>
std::shared_ptr<const ProgramaCompilado> Compila<long double>(const TPosfija& p);
template <>
std::shared_ptr<const ProgramaCompilado> Compila<double>(const TPosfija& p);
#endif

} // namespace mathvyr
