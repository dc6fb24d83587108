#pragma once
// The vector code of the double engine's block evaluation (Columnas.cpp): which vector
// instructions it uses, chosen once at start from what the processor has. Tests force a
// narrower choice to compare every width with the others; the values never depend on it.

#include <atomic>

namespace mathvyr::columnas {

// x values evaluated together: the length of a column.
inline constexpr int Carril = 32;

enum class Vectores { Sse2, Avx2, Avx512 };

// The widest vectors the processor has (SSE2 where it lacks fused multiply-add).
Vectores Disponibles();
// The vectors used unless Usa chooses others: AVX2 where the processor has it, even
// when it has AVX-512 too, else SSE2. The 512-bit code was measured slower on the named
// functions: GCC 12 makes each comparison of two 512-bit vectors of doubles lane by lane
// (the functions' range and rounding tests are such comparisons), and on processors
// that run 512-bit vectors as two halves it gains nothing on the rest.
Vectores Preferidos();
// The vectors in use.
Vectores EnUso();
// Uses v from now on, for every engine; false (and nothing changes) when the processor
// does not have it.
bool Usa(Vectores v);

} // namespace mathvyr::columnas
