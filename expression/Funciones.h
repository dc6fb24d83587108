#pragma once
// The table of the eighteen named functions: their names, codes and the letters
// that stand for them in an encoded expression, the set of those letters, and the
// angle factors used when trigonometric functions work in degrees.

#include <string>

#include "ConjuntoCaracteres.h"

namespace mathvyr {

// The letters B..S: the function with code n is written as the character 65 + n.
inline constexpr ConjuntoCaracteres LetrasDeFuncion = ConjuntoCaracteres::Rango('B', 'S');

// The letter of NEG, also written for every unary minus that is not part of a literal.
inline constexpr char LetraNegacion = 'K';

// The long double values nearest to pi/180 and 180/pi (0.017453292519943295769 and
// 57.295779513082320877), written exactly.
inline constexpr long double D2R = 0x8EFA351294E9C8AEp-69L;
inline constexpr long double R2D = 0xE52EE0D31E0FBDC3p-58L;

// Pi as the nearest long double (significand C90FDAA22168C235) and the nearest double.
inline constexpr long double PiExtendido = 0xC90FDAA22168C235p-62L;
inline constexpr double PiDoble = 0x1.921FB54442D18p+1;

// The function code (1..18) of the name that starts at the 1-based position i of s,
// with its length in len (4 or 3), or 0 when no name starts there. Names are compared
// exactly, four-letter names first; nothing is written to len when fewer than four
// characters remain from i.
int EsFuncion(const std::string& s, int i, int& len);

// The upper-case letters that the language spells somewhere: in the functions' names,
// in PI and in X. Any other letter can never be part of an accepted expression.
ConjuntoCaracteres LetrasDelLenguaje();

} // namespace mathvyr
