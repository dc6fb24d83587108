// Feeds arbitrary bytes through scanning, validation, conversion and evaluation in
// both engines. Any crash, sanitizer report, disagreement between the engines on the
// validation result, or disagreement between a compiled program and the interpreter
// (value bit for bit, error flag, the floating-point exception flags raised) is a
// finding, as is a block evaluation of the double engine, by columns of vector code in
// each width the processor has, that differs from the interpreter's values point by
// point (NaN exactly where it faults). The same bytes, read as doubles and long doubles, are arguments of the
// double engine's fast SIN, COS, EXP and LOG: a value they settle that differs from the
// long double path's rounded to double, or that the variant with fused multiply-add
// gives otherwise, is a finding.

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "Aritmetica.h"
#include "Columnas.h"
#include "FuncionesRapidas.h"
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

// The double engine's block evaluation at many x, in every vector width, against the
// interpreter one point at a time.
void ComparaBloque(mathvyr::MotorExpresion<double>& motor)
{
    namespace columnas = mathvyr::columnas;
    double xs[70] = {0.0, -1.5, 2.0, 1e300, -1e-300, HUGE_VAL, -HUGE_VAL, std::nan(""), -0.0, 4.9e-324};
    for (int i = 10; i < 70; ++i) xs[i] = (i - 40) * 0.75;
    double esperado[70], y[70];
    for (int i = 0; i < 70; ++i) {
        motor.PonError(false);
        esperado[i] = motor.EvaluaInterpretando(motor.Posfija(), xs[i]);
        if (motor.Error()) esperado[i] = std::nan("");
    }
    motor.PonError(false);
    for (auto ancho : {columnas::Vectores::Sse2, columnas::Vectores::Avx2, columnas::Vectores::Avx512}) {
        if (!columnas::Usa(ancho)) continue;
        motor.EvaluaBloque(motor.Posfija(), xs, y, 70);
        for (int i = 0; i < 70; ++i)
            if (!MismosBits(y[i], esperado[i])) std::abort();
    }
    columnas::Usa(columnas::Preferidos());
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
        if constexpr (std::is_same_v<typename Motor::Numero, double>) {
            for (bool radianes : {true, false}) {
                motor.PonRadianes(radianes);
                ComparaBloque(motor);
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

// The fast value of letter L at x, where it is settled, against the long double path's;
// the variant with fused multiply-add, where the processor has it, settles the same
// arguments with the same doubles.
template <char L, typename T>
void ComparaRapida(T x)
{
    namespace rapidas = mathvyr::aritmetica::rapidas;
    for (bool radianes : {true, false}) {
        double r = 0;
        const bool dado = rapidas::ValorCon<L, false>(x, radianes, r);
        if (rapidas::FmaDisponible()) {
            double conFma = 0;
            if (rapidas::ValorConFma<L>(x, radianes, conFma) != dado || (dado && !MismosBits(conFma, r))) std::abort();
        }
        if (!dado) continue;
        if (!MismosBits(r, static_cast<double>(mathvyr::aritmetica::ValorDeFuncion<L>(x, radianes)))) std::abort();
    }
}

template <typename T>
void ComparaRapidas(T x)
{
    ComparaRapida<'B'>(x);
    ComparaRapida<'C'>(x);
    ComparaRapida<'E'>(x);
    ComparaRapida<'F'>(x);
}

// Every 8 bytes as a double, and as arguments where the fast functions work: random
// bits would mostly give magnitudes beyond their ranges. Every 10 bytes as a long
// double.
void ComparaRapidas(const std::uint8_t* datos, std::size_t tamano)
{
    for (std::size_t i = 0; i + 8 <= tamano; i += 8) {
        std::uint64_t bits;
        std::memcpy(&bits, datos + i, 8);
        const double x = std::bit_cast<double>(bits);
        const double fraccion = static_cast<double>(bits >> 11) * 0x1p-53;                  // [0, 1)
        const double cerca = std::ldexp(1 + fraccion, static_cast<int>(bits % 64) - 42);  // 2^-42 .. 2^22
        const double signo = (bits >> 6) & 1 ? -1 : 1;
        ComparaRapidas(x);
        ComparaRapidas(signo * cerca);
        ComparaRapidas(1500 * fraccion - 750);
        // The same with a long double tail of 11 bits, as a plot's abscissas have.
        ComparaRapidas(static_cast<long double>(signo * cerca) + std::ldexp(static_cast<long double>(bits & 2047), std::ilogb(cerca) - 64));
    }
    for (std::size_t i = 0; i + 10 <= tamano; i += 10) {
        long double x = 0;
        std::memcpy(&x, datos + i, 10);
        ComparaRapidas(x);
    }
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
    ComparaRapidas(datos, tamano);
    return 0;
}
