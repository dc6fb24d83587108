#pragma once
// The text type of the published expression properties: an 8-bit text of at
// most 200 characters. A longer value is cut to its first 200 characters when
// it is assigned, so the property can never hold more.

#include <cstddef>
#include <string>
#include <string_view>

namespace mathvyr {

class CadLeer {
public:
    static constexpr std::size_t Capacidad = 200;

    CadLeer() = default;
    CadLeer(std::string_view texto) { asigna(texto); }
    CadLeer(const char* texto) : CadLeer(std::string_view(texto)) {}
    CadLeer(const std::string& texto) : CadLeer(std::string_view(texto)) {}

    CadLeer& operator=(std::string_view texto) { asigna(texto); return *this; }

    const std::string& str() const { return FTexto; }
    std::size_t size() const { return FTexto.size(); }
    bool empty() const { return FTexto.empty(); }
    void clear() { FTexto.clear(); }

    friend bool operator==(const CadLeer& a, const CadLeer& b) { return a.FTexto == b.FTexto; }
    friend bool operator!=(const CadLeer& a, const CadLeer& b) { return a.FTexto != b.FTexto; }

private:
    void asigna(std::string_view texto) { FTexto.assign(texto.substr(0, Capacidad)); }

    std::string FTexto;
};

} // namespace mathvyr
