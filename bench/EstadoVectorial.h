#pragma once
// Clears the upper halves of the AVX registers (vzeroupper) when the processor has
// them. Once a Qt GUI application has started, they are left dirty, and every
// legacy-SSE instruction of the thread pays a transition penalty until a vzeroupper
// runs (glibc's double sin: 5 ns before QApplication, 160 ns after, 8 ns after a
// vzeroupper, on this project's machines). Every timing starts from clean state so that
// all the compared code, peers included, is measured alike.

namespace bench {

inline void LimpiaEstadoVectorial()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx")) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace bench
