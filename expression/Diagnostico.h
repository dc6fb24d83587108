#pragma once
// What went wrong with an expression, and where: the code of the rule that refused a
// text (EsIncorrecta's, or a code of its own for a text too long), the 1-based position
// in the text as it was given (before trimming and encoding) of the character where
// the rule looked, and the token there; or the kind of fault that ended an evaluation.
//
// The validation itself decides nothing here: it leaves a trace (RastroDeRechazo) as it
// refuses, and the diagnosis reads the trace. The components turn a Diagnostico into a
// message in the user's language.

#include <cstddef>
#include <string>

namespace mathvyr {

// Why the scanner refused a text (EsIncorrecta's code 1).
enum class MotivoDeExploracion {
    Ninguno,
    Ventana,             // longer than the scan window (after trimming)
    LiteralLargo,        // a number literal longer than 20 characters
    LiteralConPuntos,    // a number literal with more than one point
    NombreDesconocido,   // a letter B to S where no function name or PI starts
    DemasiadosOperandos  // a 52nd operand
};

// Why an evaluation failed.
enum class ClaseDeFalla { Ninguna, ExpresionVacia, DivisionPorCero, OperacionInvalida, Desbordamiento };

// The codes a diagnosis gives: EsIncorrecta's own (-1, 1 to 12), and these beyond them.
namespace codigo {
inline constexpr int Ninguno = 0;
inline constexpr int Vacia = -1;
inline constexpr int DemasiadoLarga = 13;       // longer than the scan window
inline constexpr int TextoDemasiadoLargo = 14;  // cut by the property's 200 characters
inline constexpr int DivisionPorCero = 20;
inline constexpr int OperacionInvalida = 21;
inline constexpr int Desbordamiento = 22;
} // namespace codigo

// The trace a refusal leaves in the engine: where the failing rule looked, the
// scanner's reason, and for each character of the encoded text the index, in the text
// as given, of the character it came from. Kept up to date by every edit of the scan.
struct RastroDeRechazo {
    static constexpr int Capacidad = 100;  // the scan window

    int indice = -1;  // index in the encoded text where the failing rule looked; -1: none
    MotivoDeExploracion motivo = MotivoDeExploracion::Ninguno;
    int inicio = 0, fin = 0;  // the trimmed text is [inicio, fin) of the text as given
    int longitud = 0;         // characters of the encoded text traced
    char codificado[Capacidad] = {};
    int origen[Capacidad] = {};

    // Removes `cuantos` traced characters from `desde` on, as the scan removes them.
    void Borra(std::size_t desde, std::size_t cuantos);
    // Keeps the encoded text `s` as it stood at the refusal.
    void Guarda(const std::string& s);
};

// Which message a diagnosis calls for (the components word it).
enum class Mensaje {
    Ninguno,
    Vacia,                // the expression is empty
    DemasiadoLarga,       // longer than 100 characters
    TextoDemasiadoLargo,  // longer than 200 characters
    NombreDesconocido,    // unknown name 'token' at position
    NumeroLargo,          // the number 'token' at position is longer than 20 characters
    NumeroConPuntos,      // the number 'token' at position has more than one point
    DemasiadosOperandos,  // more than 51 operands
    SoloUnSigno,          // 'token' alone is not an expression
    Inesperado,           // unexpected 'token' at position
    FaltaOperador,        // missing operator before 'token' at position
    Incompleta,           // an operand is missing after 'token' at position
    SinCerrar,            // a '(' is never closed
    NoValida,             // the expression is not valid (no more is known)
    DivisionPorCero,
    OperacionInvalida,
    Desbordamiento
};

struct Diagnostico {
    int codigo = codigo::Ninguno;
    int posicion = 0;   // 1-based, in the text as given; 0 where no character is to blame
    std::string token;  // the text the message names
    Mensaje mensaje = Mensaje::Ninguno;
};

// The diagnosis of EsIncorrecta's refusal `codigo` of `texto` (the text as given),
// from the trace the refusal left.
Diagnostico Diagnostica(const std::string& texto, int codigo, const RastroDeRechazo& rastro);
// The diagnosis of a text refused because the property cut it.
Diagnostico DiagnosticoDeTextoCortado();
// The diagnosis of an evaluation that ended with a fault of the given kind.
Diagnostico DiagnosticoDeFalla(ClaseDeFalla clase);

} // namespace mathvyr
