#pragma once
// The text type of the published expression properties: an 8-bit text of at
// most 200 characters. A longer value is cut to its first 200 characters when
// it is assigned, so the property can never hold more.
//
// Each component unit has its own text type with this definition: the tag makes
// CadLeerDe<long double> (the evaluator's) and CadLeerDe<double> (the graph's)
// distinct types, so that an editor bound to one never applies to the other.

#include <cstddef>
#include <string>
#include <string_view>

namespace mathvyr {

template <typename Etiqueta>
class CadLeerDe {
public:
    static constexpr std::size_t Capacidad = 200;

    CadLeerDe() = default;
    CadLeerDe(std::string_view texto) { asigna(texto); }
    CadLeerDe(const char* texto) : CadLeerDe(std::string_view(texto)) {}
    CadLeerDe(const std::string& texto) : CadLeerDe(std::string_view(texto)) {}

    CadLeerDe& operator=(std::string_view texto)
    {
        asigna(texto);
        return *this;
    }
    CadLeerDe& operator=(const char* texto) { return *this = std::string_view(texto); }
    CadLeerDe& operator=(const std::string& texto) { return *this = std::string_view(texto); }

    const std::string& str() const { return FTexto; }
    std::size_t size() const { return FTexto.size(); }
    bool empty() const { return FTexto.empty(); }
    void clear() { FTexto.clear(); }

    friend bool operator==(const CadLeerDe& a, const CadLeerDe& b) { return a.FTexto == b.FTexto; }
    friend bool operator!=(const CadLeerDe& a, const CadLeerDe& b) { return a.FTexto != b.FTexto; }

private:
    void asigna(std::string_view texto) { FTexto.assign(texto.substr(0, Capacidad)); }

    std::string FTexto;
};

} // namespace mathvyr
