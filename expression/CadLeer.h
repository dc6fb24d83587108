#pragma once
/// @file CadLeer.h
/// The text type of the published expression properties.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace mathvyr {

/// An 8-bit text of at most 200 characters. A longer value is cut to its first 200
/// characters when it is assigned, so the property can never hold more. A cut that
/// would drop anything but blanks and control characters would change what the text
/// says: such a value is kept whole instead, and reads as too long (Mutilado()); no
/// component accepts it, so no property ever holds it.
///
/// Each component unit has its own text type with this definition: the tag makes
/// CadLeerDe<long double> (the evaluator's) and CadLeerDe<double> (the graph's)
/// distinct types, so that an editor bound to one never applies to the other.
template <typename Etiqueta>
class CadLeerDe {
public:
    /// The most characters a property holds.
    static constexpr std::size_t Capacidad = 200;

    /// The empty text.
    CadLeerDe() = default;
    /// `texto`, cut to 200 characters (see the class).
    CadLeerDe(std::string_view texto) { asigna(texto); }
    /// `texto`, cut to 200 characters (see the class).
    CadLeerDe(const char* texto) : CadLeerDe(std::string_view(texto)) {}
    /// `texto`, cut to 200 characters (see the class).
    CadLeerDe(const std::string& texto) : CadLeerDe(std::string_view(texto)) {}

    /// Assigns `texto`, cut to 200 characters (see the class).
    CadLeerDe& operator=(std::string_view texto)
    {
        asigna(texto);
        return *this;
    }
    /// Assigns `texto`, cut to 200 characters (see the class).
    CadLeerDe& operator=(const char* texto) { return *this = std::string_view(texto); }
    /// Assigns `texto`, cut to 200 characters (see the class).
    CadLeerDe& operator=(const std::string& texto) { return *this = std::string_view(texto); }

    /// The text.
    const std::string& str() const { return FTexto; }
    /// Its length in characters.
    std::size_t size() const { return FTexto.size(); }
    /// True when it holds no character.
    bool empty() const { return FTexto.empty(); }
    /// Empties it.
    void clear() { FTexto.clear(); }
    /// True when the value assigned is longer than 200 characters and cutting it would
    /// drop a character other than a blank or a control character: cut, it would say
    /// something else (196 blanks and `x+100` would read `x+10`).
    bool Mutilado() const { return FTexto.size() > Capacidad; }

    /// Equal texts.
    friend bool operator==(const CadLeerDe& a, const CadLeerDe& b) { return a.FTexto == b.FTexto; }
    /// Different texts.
    friend bool operator!=(const CadLeerDe& a, const CadLeerDe& b) { return a.FTexto != b.FTexto; }

private:
    void asigna(std::string_view texto)
    {
        std::size_t corte = std::min(texto.size(), Capacidad);
        for (std::size_t i = Capacidad; i < texto.size(); ++i)
            if (static_cast<unsigned char>(texto[i]) > ' ') corte = texto.size();
        FTexto.assign(texto.substr(0, corte));
    }

    std::string FTexto;
};

} // namespace mathvyr
