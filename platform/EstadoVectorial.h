#pragma once
// Clears the upper halves of the AVX registers (vzeroupper) when the processor has
// them. Once a Qt GUI application has started they are left dirty, and every
// legacy-SSE instruction of the thread then pays for it (glibc's double sin: 5 ns before
// QApplication, 160 ns after, 8 ns after a vzeroupper); threads created from a dirty
// thread start dirty. A plot clears the state of each thread that samples it, and the
// benchmarks clear it before every timing so that all compared code is measured alike.

namespace platform {

inline void LimpiaEstadoVectorial()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace platform
