#pragma once
/// @file CadLeer.h
/// The text type of the published expression properties.

#include <cstddef>
#include <string>
#include <string_view>

namespace mathvyr {

/// An 8-bit text of at most 200 characters. A longer value is cut to its first 200
/// characters when it is assigned, so the property can never hold more.
///
/// Each component unit has its own text type with this definition: the tag makes
/// CadLeerDe<long double> (the evaluator's) and CadLeerDe<double> (the graph's)
/// distinct types, so that an editor bound to one never applies to the other.
template <typename Etiqueta>
class CadLeerDe {
public:
    /// The most characters the text holds.
    static constexpr std::size_t Capacidad = 200;

    /// The empty text.
    CadLeerDe() = default;
    /// The first 200 characters of `texto`.
    CadLeerDe(std::string_view texto) { asigna(texto); }
    /// The first 200 characters of `texto`.
    CadLeerDe(const char* texto) : CadLeerDe(std::string_view(texto)) {}
    /// The first 200 characters of `texto`.
    CadLeerDe(const std::string& texto) : CadLeerDe(std::string_view(texto)) {}

    /// Assigns the first 200 characters of `texto`.
    CadLeerDe& operator=(std::string_view texto)
    {
        asigna(texto);
        return *this;
    }
    /// Assigns the first 200 characters of `texto`.
    CadLeerDe& operator=(const char* texto) { return *this = std::string_view(texto); }
    /// Assigns the first 200 characters of `texto`.
    CadLeerDe& operator=(const std::string& texto) { return *this = std::string_view(texto); }

    /// The text.
    const std::string& str() const { return FTexto; }
    /// Its length in characters.
    std::size_t size() const { return FTexto.size(); }
    /// True when it holds no character.
    bool empty() const { return FTexto.empty(); }
    /// Empties it.
    void clear() { FTexto.clear(); }

    /// Equal texts.
    friend bool operator==(const CadLeerDe& a, const CadLeerDe& b) { return a.FTexto == b.FTexto; }
    /// Different texts.
    friend bool operator!=(const CadLeerDe& a, const CadLeerDe& b) { return a.FTexto != b.FTexto; }

private:
    void asigna(std::string_view texto) { FTexto.assign(texto.substr(0, Capacidad)); }

    std::string FTexto;
};

} // namespace mathvyr
