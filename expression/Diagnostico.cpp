#include "Diagnostico.h"

#include <cstdio>
#include <cstring>

#include "Funciones.h"

namespace mathvyr {

void RastroDeRechazo::Borra(std::size_t desde, std::size_t cuantos)
{
    if (cuantos == 0 || desde >= static_cast<std::size_t>(longitud)) return;
    const std::size_t resto = static_cast<std::size_t>(longitud) - desde - cuantos;
    std::memmove(origen + desde, origen + desde + cuantos, resto * sizeof(int));
    longitud -= static_cast<int>(cuantos);
}

void RastroDeRechazo::Guarda(const std::string& s)
{
    const std::size_t n = s.size() < static_cast<std::size_t>(Capacidad) ? s.size() : Capacidad;
    std::memcpy(codificado, s.data(), n);
    longitud = static_cast<int>(n) < longitud ? static_cast<int>(n) : longitud;
}

namespace {

bool EsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A character as a message shows it: itself when printable, else its code.
std::string Muestra(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if (u > 32 && u < 127) return std::string(1, c);
    char texto[16];
    std::snprintf(texto, sizeof texto, "U+%04X", u);
    return texto;
}

// The text that the encoded character k stands for: from its first character up to
// the next encoded character's (or the end of the trimmed text), blanks at the end
// left out. A name is the whole run of letters from its first one.
std::string Token(const std::string& texto, const RastroDeRechazo& r, int k)
{
    const int desde = r.origen[k];
    if (EsLetra(texto[static_cast<std::size_t>(desde)]) && r.codificado[k] != 'A') {
        int hasta = desde;
        while (hasta < r.fin && EsLetra(texto[static_cast<std::size_t>(hasta)])) ++hasta;
        return texto.substr(static_cast<std::size_t>(desde), static_cast<std::size_t>(hasta - desde));
    }
    int hasta = k + 1 < r.longitud ? r.origen[k + 1] : r.fin;
    while (hasta > desde + 1 && static_cast<unsigned char>(texto[static_cast<std::size_t>(hasta - 1)]) <= 32) --hasta;
    if (hasta == desde + 1) return Muestra(texto[static_cast<std::size_t>(desde)]);
    return texto.substr(static_cast<std::size_t>(desde), static_cast<std::size_t>(hasta - desde));
}

// The run of letters around index i of `texto`, and where it starts.
std::string Nombre(const std::string& texto, int i, int fin, int& inicio)
{
    inicio = i;
    while (inicio > 0 && EsLetra(texto[static_cast<std::size_t>(inicio - 1)])) --inicio;
    int hasta = i;
    while (hasta < fin && EsLetra(texto[static_cast<std::size_t>(hasta)])) ++hasta;
    return texto.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(hasta - inicio));
}

// The number literal that starts at index i of `texto` as written: its sign, digits,
// points and the blanks between them (the scan removes those), up to `fin`.
std::string Literal(const std::string& texto, int i, int fin)
{
    int hasta = i + 1;
    while (hasta < fin) {
        const char c = texto[static_cast<std::size_t>(hasta)];
        if (!(c == ' ' || c == '.' || (c >= '0' && c <= '9'))) break;
        ++hasta;
    }
    while (hasta > i + 1 && texto[static_cast<std::size_t>(hasta - 1)] == ' ') --hasta;
    return texto.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(hasta - i));
}

// Whether `nombre` is a function's name, in any case.
bool EsNombreDeFuncion(const std::string& nombre)
{
    std::string mayusculas;
    for (char c : nombre) mayusculas.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    int len = 0;
    return EsFuncion(mayusculas + "   ", 1, len) != 0 && len == static_cast<int>(nombre.size());
}

} // namespace

Diagnostico Diagnostica(const std::string& texto, int codigo, const RastroDeRechazo& r)
{
    Diagnostico d;
    d.codigo = codigo;
    const auto en = [&](int k, Mensaje m) {
        d.posicion = r.origen[k] + 1;
        d.token = Token(texto, r, k);
        d.mensaje = m;
        return d;
    };
    // A name the language does not know; a function's name that ends the text lacks
    // its operand.
    const auto nombreEn = [&](int i) {
        int inicio = i;
        d.token = Nombre(texto, i, r.fin, inicio);
        d.posicion = inicio + 1;
        d.mensaje = EsNombreDeFuncion(d.token) ? Mensaje::Incompleta : Mensaje::NombreDesconocido;
        return d;
    };
    const auto literalEn = [&](int k, Mensaje m) {
        d.posicion = r.origen[k] + 1;
        d.token = Literal(texto, r.origen[k], r.fin);
        d.mensaje = m;
        return d;
    };
    const bool conIndice = r.indice >= 0 && r.indice < r.longitud;
    switch (codigo) {
    case codigo::Ninguno:
        return {};
    case codigo::Vacia:
        d.mensaje = Mensaje::Vacia;
        return d;
    case 1:
        switch (r.motivo) {
        case MotivoDeExploracion::Ventana:
            d.codigo = codigo::DemasiadoLarga;
            d.mensaje = Mensaje::DemasiadoLarga;
            return d;
        case MotivoDeExploracion::NombreDesconocido:
            if (conIndice) return nombreEn(r.origen[r.indice]);
            break;
        case MotivoDeExploracion::LiteralLargo:
            if (conIndice) return literalEn(r.indice, Mensaje::NumeroLargo);
            break;
        case MotivoDeExploracion::LiteralConPuntos:
            if (conIndice) return literalEn(r.indice, Mensaje::NumeroConPuntos);
            break;
        case MotivoDeExploracion::DemasiadosOperandos:
            if (conIndice) return en(r.indice, Mensaje::DemasiadosOperandos);
            break;
        case MotivoDeExploracion::Ninguno:
            break;
        }
        break;
    case 12:
        // A letter A that the user typed: an encoded A that came from an A.
        for (int k = 0; k < r.longitud; ++k) {
            const char c = texto[static_cast<std::size_t>(r.origen[k])];
            if (r.codificado[k] == 'A' && (c == 'a' || c == 'A')) return nombreEn(r.origen[k]);
        }
        break;
    case 3:
        return en(0, Mensaje::SoloUnSigno);
    case 4:
        if (!conIndice) break;
        if (EsLetra(texto[static_cast<std::size_t>(r.origen[r.indice])])) return nombreEn(r.origen[r.indice]);
        return en(r.indice, Mensaje::Inesperado);
    case 5:
        if (conIndice) return en(r.indice, r.indice == 0 ? Mensaje::Inesperado : Mensaje::FaltaOperador);
        break;
    case 7:
        if (conIndice) return en(r.indice, Mensaje::FaltaOperador);
        break;
    case 6:
    case 8:
    case 10:
        if (conIndice) return en(r.indice, Mensaje::Inesperado);
        break;
    case 9:
        if (conIndice) return en(r.indice, Mensaje::Incompleta);
        break;
    case 11:
        d.posicion = r.fin + 1;  // where the missing ')' would go
        d.mensaje = Mensaje::SinCerrar;
        return d;
    default:
        break;
    }
    // A refusal whose trace says nothing more: the code alone.
    d.mensaje = Mensaje::NoValida;
    return d;
}

Diagnostico DiagnosticoDeTextoCortado()
{
    Diagnostico d;
    d.codigo = codigo::TextoDemasiadoLargo;
    d.mensaje = Mensaje::TextoDemasiadoLargo;
    return d;
}

Diagnostico DiagnosticoDeFalla(ClaseDeFalla clase)
{
    Diagnostico d;
    switch (clase) {
    case ClaseDeFalla::Ninguna: return d;
    case ClaseDeFalla::ExpresionVacia: d.codigo = codigo::Vacia, d.mensaje = Mensaje::Vacia; break;
    case ClaseDeFalla::DivisionPorCero: d.codigo = codigo::DivisionPorCero, d.mensaje = Mensaje::DivisionPorCero; break;
    case ClaseDeFalla::OperacionInvalida:
        d.codigo = codigo::OperacionInvalida, d.mensaje = Mensaje::OperacionInvalida;
        break;
    case ClaseDeFalla::Desbordamiento: d.codigo = codigo::Desbordamiento, d.mensaje = Mensaje::Desbordamiento; break;
    }
    return d;
}

} // namespace mathvyr
