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
// when it has AVX-512 too (measured slower here on every expression: on processors that
// run 512-bit vectors as two halves it gains nothing, and on others 512-bit code lowers
// the clock of the core), else SSE2.
Vectores Preferidos();
// The vectors in use.
Vectores EnUso();
// Uses v from now on, for every engine; false (and nothing changes) when the processor
// does not have it.
bool Usa(Vectores v);

} // namespace mathvyr::columnas
