/*
 * Finds function names inside a string by trying two fixed tables in turn, and builds the
 * language's letter set from the same tables.
 */
#include "Funciones.h"

#include <cstring>

namespace mathvyr {

namespace {

struct Nombre {
    const char* texto;
    int codigo;
};

// In the order in which they are tried.
constexpr Nombre NombresDeCuatro[] = {{"SQRT", 15}, {"SINH", 16}, {"COSH", 17}, {"TANH", 18}};
constexpr Nombre NombresDeTres[] = {
    {"SIN", 1}, {"COS", 2},  {"TAN", 3},  {"EXP", 4},  {"LOG", 5},  {"ATN", 6},  {"ASN", 7},
    {"ACS", 8}, {"ABS", 9},  {"NEG", 10}, {"COT", 11}, {"SEC", 12}, {"CSC", 13}, {"SQR", 14}};

} // namespace

int EsFuncion(const std::string& s, int i, int& len)
{
    // Widening to 64 bits keeps i + 3 from overflowing when i is near the largest int.
    const long long n = static_cast<long long>(s.size());
    // Four characters must exist from i on, also for a three-letter name.
    if (i < 1 || n < static_cast<long long>(i) + 3) return 0;
    const char* desde = s.data() + (i - 1);
    // Longer names go first because SINH begins with SIN: the reverse order would return 1 instead
    // of 16.
    len = 4;
    for (const Nombre& nombre : NombresDeCuatro)
        if (std::memcmp(desde, nombre.texto, 4) == 0) return nombre.codigo;
    len = 3;
    for (const Nombre& nombre : NombresDeTres)
        if (std::memcmp(desde, nombre.texto, 3) == 0) return nombre.codigo;
    // len is left at 3 here, so only the 0 tells that nothing matched.
    return 0;
}

ConjuntoCaracteres LetrasDelLenguaje()
{
    // PI and X are in neither table, so their letters start the set.
    ConjuntoCaracteres letras = ConjuntoCaracteres::De("PIX");
    for (const Nombre& nombre : NombresDeCuatro) letras = letras + ConjuntoCaracteres::De(nombre.texto);
    for (const Nombre& nombre : NombresDeTres) letras = letras + ConjuntoCaracteres::De(nombre.texto);
    return letras;
}

} // namespace mathvyr
