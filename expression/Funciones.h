#pragma once
// The table of the eighteen named functions: their names, codes and the letters
// that stand for them in an encoded expression, the set of those letters, and the
// angle factors used when trigonometric functions work in degrees.

#include <cstdint>
#include <string>

namespace mathvyr {

// A set of 8-bit characters, usable in constant expressions.
class ConjuntoCaracteres {
public:
    constexpr ConjuntoCaracteres() = default;

    static constexpr ConjuntoCaracteres Rango(unsigned char desde, unsigned char hasta)
    {
        ConjuntoCaracteres c;
        for (unsigned v = desde; v <= hasta; ++v) c.Incluye(static_cast<unsigned char>(v));
        return c;
    }
    static constexpr ConjuntoCaracteres De(const char* caracteres)
    {
        ConjuntoCaracteres c;
        for (; *caracteres; ++caracteres) c.Incluye(static_cast<unsigned char>(*caracteres));
        return c;
    }

    constexpr bool Contiene(char c) const
    {
        const auto v = static_cast<unsigned char>(c);
        return (FBits[v >> 6] >> (v & 63)) & 1u;
    }
    constexpr ConjuntoCaracteres operator+(const ConjuntoCaracteres& otro) const
    {
        ConjuntoCaracteres c;
        for (int i = 0; i < 4; ++i) c.FBits[i] = FBits[i] | otro.FBits[i];
        return c;
    }
    constexpr bool operator==(const ConjuntoCaracteres& otro) const
    {
        for (int i = 0; i < 4; ++i)
            if (FBits[i] != otro.FBits[i]) return false;
        return true;
    }

private:
    constexpr void Incluye(unsigned char v) { FBits[v >> 6] |= std::uint64_t{1} << (v & 63); }

    std::uint64_t FBits[4] = {0, 0, 0, 0};
};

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

} // namespace mathvyr
