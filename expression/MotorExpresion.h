#pragma once
// The expression engine, written once over the number type T: long double in the
// evaluator component, double in the graph component.
//
// An expression in one variable x is accepted once (EsIncorrecta trims, encodes and
// checks it; InfijaAPosfija converts it to postfix form) and then evaluated for any
// number of x values by EvaluaExpresion, which runs the program's machine code
// (Compilador.h) or walks the postfix form once with a fixed-size stack; neither
// allocates. Arithmetic faults never throw: they set the
// error flag and the evaluation yields 0. Every evaluation runs under the engine's own
// floating-point settings, whatever the caller left set (EntornoFlotante.h).

#include <string>
#include <type_traits>

#include "CadLeer.h"
#include "Compilador.h"
#include "Diagnostico.h"
#include "EntornoFlotante.h"
#include "Funciones.h"
#include "Pilas.h"
#include "Posfija.h"

namespace mathvyr {

template <typename T>
class MotorExpresion {
public:
    using Numero = T;
    using Texto = CadLeerDe<T>;
    static constexpr int CapacidadNumeros = 51;
    static constexpr int CapacidadPosicionesX = 129;
    static constexpr std::size_t VentanaDeExploracion = 100;
    static constexpr std::size_t LiteralMasLargo = 20;
    // The operand that PI stands for: the nearest value of T to pi.
    static constexpr T Pi = std::is_same_v<T, double> ? T(PiDoble) : T(PiExtendido);

    // Result codes of EsIncorrecta, in the order of the rules that produce them.
    enum Resultado {
        Correcta = 0,
        Vacia = -1,
        FalloDeExploracion = 1,
        OperandosDescontados = 12,
        SoloUnSigno = 3,
        CaracterNoPermitido = 4,
        OperandoMalSeguido = 5,
        OperadorMalSeguido = 6,
        CierreMalSeguido = 7,
        AperturaMalSeguida = 8,
        FinalIncompleto = 9,
        CierreSinApertura = 10,
        AperturaSinCierre = 11,
    };

    // --- Validation and encoding ---
    // Trims s, encodes it in place and checks it; 0 when correct, else the code of
    // the first rule that failed. On 0, s holds the encoded expression.
    int EsIncorrecta(std::string& s);
    // Encodes s in place and fills the operand table; false when s cannot be encoded.
    bool SacarNumeros(std::string& s);
    // True when s has at most one each of '.', '-', '+' and only characters of
    // "+-0123456789." (the empty text included).
    static bool EsNumero(const std::string& s);

    // --- Conversion and evaluation ---
    // Converts the encoded infix text (consumed: empty afterwards) into postfix form.
    void InfijaAPosfija(std::string& infija, TPosfija& posfija);
    // The value of the postfix program p at x, or 0 with the error flag set. Runs p's
    // machine code when it has some, and the interpreter when that code does not
    // settle the evaluation.
    T EvaluaExpresion(const TPosfija& p, T x)
    {
        // A double comes in a register and is evaluated inline, one call into the code.
        // A long double is evaluated out of line, where the code can read x from the
        // argument memory instead of a copy just stored (an x87 store and load of 80
        // bits cost more than the call).
        if constexpr (std::is_same_v<T, double>) {
            const EntornoFlotante entorno;
            return EvaluaEnEntorno(p, x);
        } else {
            return EvaluaFueraDeLinea(p, x);
        }
    }
    // One evaluation of its own, for a public per-call path: an error flag set before
    // does not stop it (it is cleared for the evaluation and stays set after), and when
    // this evaluation sets the flag, alFallar(contexto) is called once it is over. The
    // caller can return this call's value as it is, with nothing left to do after it.
    T EvaluaAparte(const TPosfija& p, T x, void (*alFallar)(void*), void* contexto);
    // The same evaluation for a caller that already runs under the engine's settings:
    // one EntornoFlotante of its own around many evaluations (a plot's samples) instead
    // of one for each.
    T EvaluaEnEntorno(const TPosfija& p, T x)
    {
        T r;
        return EvaluaCompilado(p, x, r) ? r : EvaluaConInterprete(p, x);
    }
    // The same evaluation by the interpreter alone: the reference for compiled code.
    T EvaluaInterpretando(const TPosfija& p, T x);
    // Many evaluations in one call, under the engine's settings set once: y[i] is the
    // value EvaluaAparte gives at x[i], bit for bit, or a quiet NaN where that fails.
    // The error flag and the kind of the last fault are as they were before the call
    // (a block is a computation, not a write); returns how many failed. x and y may be
    // the same array.
    std::size_t EvaluaBloque(const TPosfija& p, const T* x, T* y, std::size_t n);
    // a c b for the right operand b, operator c and left operand a.
    T OperacionesBinarias(T b, char c, T a);
    // The named function with letter c applied to v.
    T OperacionesUnarias(T v, char c);

    // --- State the owner reads and sets ---
    const Texto& Expresion() const { return FExpresion; }
    bool Error() const { return FError; }
    void PonError(bool valor) { FError = valor; }
    bool Radianes() const { return FRadianes; }
    void PonRadianes(bool valor) { FRadianes = valor; }
    const TPosfija& Posfija() const { return FPosfija; }

    // The operand table as the last scan left it; the x slots hold the x of the last
    // evaluation the interpreter made.
    const T* Numeros() const { return FNumeros; }
    int UltimoNumero() const { return FUltimoNumero; }
    const int* PosicionesX() const { return FPosicionesX; }
    int UltimaX() const { return FUltimaX; }

    // Accepts `texto` as the engine's expression: validates, encodes and converts it.
    // Returns the code of EsIncorrecta. On refusal the expression becomes empty and the
    // previous postfix form is kept (it is never evaluated while the text is empty).
    int Acepta(const Texto& texto);

    // --- What went wrong, beside the flags and codes (Diagnostico.h) ---
    // Where the last refusal of EsIncorrecta (code `codigo`, for the text `texto` as it
    // was given) happened: the code, the position in `texto` and the token there.
    // Computed from a trace that the validation leaves, never by judging again.
    Diagnostico DiagnosticoDeRechazo(const std::string& texto, int codigo) const
    {
        return Diagnostica(texto, codigo, FRastro);
    }
    // The kind of the last fault of an evaluation (set with the error flag).
    ClaseDeFalla UltimaFalla() const { return FUltimaFalla; }

protected:
    Texto FExpresion;  // the last accepted expression text, as given
    TPosfija FPosfija;
    bool FError = false;
    bool FRadianes = true;

    RastroDeRechazo FRastro;
    ClaseDeFalla FUltimaFalla = ClaseDeFalla::Ninguna;

    T FNumeros[CapacidadNumeros] = {};
    int FUltimoNumero = -1;
    int FPosicionesX[CapacidadPosicionesX] = {};
    int FUltimaX = -1;
    Tpila2<T> FPilaNumeros;

private:
    T Interpreta(const TPosfija& p);
    // EvaluaBloque's work under the settings it set: one point after another, or for
    // the double engine by columns of points with vector code (Columnas.cpp).
    std::size_t EvaluaPuntoAPunto(const TPosfija& p, const T* x, T* y, std::size_t n);
    std::size_t EvaluaColumnas(const TPosfija& p, const T* x, T* y, std::size_t n);
    T EvaluaFueraDeLinea(const TPosfija& p, T x);
    // Compiled code, or the interpreter where it does not settle the evaluation, under
    // the engine's settings (for an x87-only program, the x87 control word's alone).
    [[gnu::always_inline]] T EvaluaBajoSusAjustes(const TPosfija& p, const T& x)
    {
        const ProgramaCompilado* compilado = p.Compilado();
        const EntornoFlotante entorno(compilado && compilado->SoloX87() ? EntornoFlotante::Unidades::SoloX87
                                                                         : EntornoFlotante::Unidades::Ambas);
        T r;
        return EvaluaCompilado(p, x, r) ? r : EvaluaConInterprete(p, x);
    }
    // The interpreter's evaluation, under the settings the caller of this one set.
    T EvaluaConInterprete(const TPosfija& p, T x);
    // Runs p's machine code, which reads x where it is given (the x slots are written
    // only when the interpreter runs); false when there is none or it did not settle.
    bool EvaluaCompilado(const TPosfija& p, const T& x, T& r) const
    {
        const ProgramaCompilado* compilado = p.Compilado();
        return compilado && !FExpresion.empty() && !(FError && p.TieneOperaciones()) &&
               compilado->Evalua(FNumeros, x, FRadianes, r);
    }
    bool NuevoOperando(T valor);
    bool LeeLiteral(std::string& s, std::size_t& i);
    T Falla(ClaseDeFalla clase);
    // The rules of EsIncorrecta after the scan, on the encoded text.
    int Reglas(std::string& s);
    // The fault of the binary operator Op on a and b, or of the function L at v.
    template <char Op>
    T FallaBinaria(T a, T b);
    template <char L>
    T FallaUnaria(T v);
    // The refusal at index `indice` of the encoded text, for the scanner's `motivo`.
    int Rechaza(int codigo, int indice, MotivoDeExploracion motivo = MotivoDeExploracion::Ninguno);
};

template <>
std::size_t MotorExpresion<double>::EvaluaColumnas(const TPosfija& p, const double* x, double* y, std::size_t n);

extern template class MotorExpresion<long double>;
extern template class MotorExpresion<double>;

} // namespace mathvyr
