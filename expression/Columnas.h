#pragma once
// The vector code of the double engine's block evaluation (Columnas.cpp): which vector
// instructions it uses, chosen once at start from what the processor has. Tests force a
// narrower choice to compare every width with the others; the values never depend on it.

#include <atomic>

namespace mathvyr::columnas {

// x values evaluated together: the length of a column.
inline constexpr int Carril = 32;

enum class Vectores { Sse2, Avx2, Avx512 };

// The widest vectors the processor has.
Vectores Disponibles();
// The vectors in use.
Vectores EnUso();
// Uses v from now on, for every engine; false (and nothing changes) when the processor
// does not have it.
bool Usa(Vectores v);

} // namespace mathvyr::columnas
