#pragma once
/// @file ConjuntoCaracteres.h
/// ConjuntoCaracteres: a set of 8-bit characters, usable in constant expressions. The
/// engine's validation tables are such sets, and so is each unit's FuncionesUnarias.

#include <cstdint>

namespace mathvyr {

/// A set of 8-bit characters, usable in constant expressions.
class ConjuntoCaracteres {
public:
    /// The empty set.
    constexpr ConjuntoCaracteres() = default;

    /// The characters `desde` to `hasta`, both included.
    static constexpr ConjuntoCaracteres Rango(unsigned char desde, unsigned char hasta)
    {
        ConjuntoCaracteres c;
        for (unsigned v = desde; v <= hasta; ++v) c.Incluye(static_cast<unsigned char>(v));
        return c;
    }
    /// The characters of the zero-terminated text `caracteres`.
    static constexpr ConjuntoCaracteres De(const char* caracteres)
    {
        ConjuntoCaracteres c;
        for (; *caracteres; ++caracteres) c.Incluye(static_cast<unsigned char>(*caracteres));
        return c;
    }

    /// True when `c` is in the set.
    constexpr bool Contiene(char c) const
    {
        const auto v = static_cast<unsigned char>(c);
        return (FBits[v >> 6] >> (v & 63)) & 1u;
    }
    /// The union of two sets.
    constexpr ConjuntoCaracteres operator+(const ConjuntoCaracteres& otro) const
    {
        ConjuntoCaracteres c;
        for (int i = 0; i < 4; ++i) c.FBits[i] = FBits[i] | otro.FBits[i];
        return c;
    }
    /// The same characters.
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

} // namespace mathvyr
