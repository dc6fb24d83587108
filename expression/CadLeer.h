#pragma once
/// @file CadLeer.h
/// The text type of the published expression properties.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace mathvyr {

/// An 8-bit text of at most 200 characters. A longer value is cut to its first 200
/// characters when it is assigned, so the property can never hold more. A cut that
/// drops anything but blanks and control characters changes what the text says: the
/// text remembers it (Mutilado()), and the engine refuses such a text as a whole.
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
    void clear()
    {
        FTexto.clear();
        FMutilado = false;
    }
    /// True when the value assigned was longer than 200 characters and the cut dropped
    /// a character other than a blank or a control character: the text kept is not the
    /// text given (196 blanks and `x+100` would read `x+10`).
    bool Mutilado() const { return FMutilado; }

    /// Equal texts.
    friend bool operator==(const CadLeerDe& a, const CadLeerDe& b) { return a.FTexto == b.FTexto; }
    /// Different texts.
    friend bool operator!=(const CadLeerDe& a, const CadLeerDe& b) { return a.FTexto != b.FTexto; }

private:
    void asigna(std::string_view texto)
    {
        FTexto.assign(texto.substr(0, Capacidad));
        FMutilado = false;
        for (std::size_t i = Capacidad; i < texto.size(); ++i)
            if (static_cast<unsigned char>(texto[i]) > ' ') FMutilado = true;
    }

    std::string FTexto;
    bool FMutilado = false;
};

/// A text that every component of a unit shares (a unit's CustomActual), safe to write
/// and read from any thread: each operation takes a lock, and reading gives a copy.
template <typename CadLeer>
class CadLeerCompartida {
public:
    /// The empty text.
    CadLeerCompartida() = default;
    CadLeerCompartida(const CadLeerCompartida&) = delete;
    CadLeerCompartida& operator=(const CadLeerCompartida&) = delete;

    /// Replaces the text.
    CadLeerCompartida& operator=(const CadLeer& texto)
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        FTexto = texto;
        return *this;
    }
    /// Empties the text.
    void clear()
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        FTexto.clear();
    }
    /// A copy of the text.
    CadLeer Lee() const
    {
        const std::lock_guard<std::mutex> cerrojo(FCerrojo);
        return FTexto;
    }
    /// A copy of the text.
    operator CadLeer() const { return Lee(); }
    /// The characters of the text.
    std::string str() const { return Lee().str(); }
    /// Its length in characters.
    std::size_t size() const { return Lee().size(); }
    /// True when it holds no character.
    bool empty() const { return Lee().empty(); }

private:
    mutable std::mutex FCerrojo;
    CadLeer FTexto;
};

} // namespace mathvyr
