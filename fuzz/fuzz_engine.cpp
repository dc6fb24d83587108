// Feeds arbitrary bytes through scanning, validation, conversion and evaluation in
// both engines. Any crash, sanitizer report, disagreement between the engines on the
// validation result, or disagreement between a compiled program and the interpreter
// (value bit for bit, error flag, the floating-point exception flags raised) is a
// finding.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "MotorExpresion.h"

namespace {

template <typename T>
bool MismosBits(T a, T b)
{
    constexpr std::size_t bytes = sizeof(T) == 16 ? 10 : sizeof(T);  // long double: 10 of 16
    return std::memcmp(&a, &b, bytes) == 0 || (std::isnan(a) && std::isnan(b));
}

// Evaluates p at x as the engine does (compiled code first) and by the interpreter
// alone, each on its own copy of the engine; both must give the same and raise the same
// flags.
template <typename Motor>
typename Motor::Numero Compara(const Motor& motor, const mathvyr::TPosfija& p, typename Motor::Numero x)
{
    Motor compilado = motor, interprete = motor;
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto a = compilado.EvaluaExpresion(p, x);
    const int banderasCompilado = std::fetestexcept(FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto b = interprete.EvaluaInterpretando(p, x);
    const int banderasInterprete = std::fetestexcept(FE_ALL_EXCEPT);
    if (!MismosBits(a, b) || compilado.Error() != interprete.Error() || banderasCompilado != banderasInterprete)
        std::abort();
    return a;
}

template <typename Motor>
int Ejercita(Motor& motor, const std::string& texto, std::string& codificado)
{
    codificado = texto;
    const int resultado = motor.EsIncorrecta(codificado);
    // The component path: accept, then evaluate at a few x values in both angle units.
    if (motor.Acepta(texto) == 0) {
        if (motor.Expresion().str() != texto.substr(0, 200)) std::abort();
        for (double x : {0.0, -1.5, 2.0, 1e300, -1e-300, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
            for (bool radianes : {true, false}) {
                motor.PonRadianes(radianes);
                motor.PonError(false);
                const auto r = Compara(motor, motor.Posfija(), static_cast<typename Motor::Numero>(x));
                const auto s = motor.EvaluaExpresion(motor.Posfija(), static_cast<typename Motor::Numero>(x));
                if (!MismosBits(r, s) || (motor.Error() && r != 0)) std::abort();
            }
        }
    }
    // The raw postfix converter and evaluator on text that was never validated.
    std::string crudo = texto.substr(0, 100);
    mathvyr::TPosfija posfija;
    motor.InfijaAPosfija(crudo, posfija);
    motor.PonError(false);
    Compara(motor, posfija, 1);
    Compara(motor, posfija, -0.5);
    motor.EvaluaExpresion(posfija, 1);
    motor.EvaluaExpresion(mathvyr::TPosfija(texto), 2);
    return resultado;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    mathvyr::MotorExpresion<long double> extendido;
    mathvyr::MotorExpresion<double> doble;
    std::string a, b;
    const int ra = Ejercita(extendido, texto, a);
    const int rb = Ejercita(doble, texto, b);
    // Both engines judge every text alike and encode it alike.
    if (ra != rb || a != b) std::abort();
    return 0;
}
