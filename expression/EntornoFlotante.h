#pragma once
// The floating-point settings an evaluation runs under, whatever the calling program
// left set: the x87 unit at 64-bit precision, rounding to nearest, every exception
// masked (control word 0x037F), and SSE rounding to nearest, every exception masked,
// neither flush-to-zero nor denormals-are-zero (MXCSR 0x1F80). The engine's values and
// faults rest on them: the integer test of the power needs the 64-bit precision, the
// tests of the results need the infinities and NaNs of masked exceptions, not a trap.
//
// An EntornoFlotante lives for one evaluation. It reads both control registers, a few
// cycles; only when they differ from the engine's does it set them, and it gives the
// caller's back when it ends. The exception flags are the caller's, sticky: those
// raised before the evaluation stay raised, and those the evaluation raises stay as its
// arithmetic raised them, as they do under the engine's settings, with one exception:
// an x87 flag the evaluation raised whose exception the caller unmasked is lowered,
// because a raised and unmasked x87 flag traps at the caller's next x87 instruction,
// far from the evaluation that reports its faults through its own flag.
//
// It also records the flags at the start, so that a first attempt whose flags must not
// show (compiled code that hands the evaluation to the interpreter) can be forgotten.
//
// Other processors, or other compilers, evaluate under the settings they find.

#include <cstdint>

namespace mathvyr {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

class EntornoFlotante {
public:
    static constexpr std::uint16_t ControlX87 = 0x037F;
    static constexpr std::uint32_t ControlSse = 0x1F80;
    static constexpr std::uint32_t Banderas = 0x3F;  // the six exception flags, the same bits in both units

    EntornoFlotante()
    {
        __asm__ volatile("fnstcw %0" : "=m"(FControlX87));
        __asm__ volatile("fnstsw %0" : "=a"(FEstadoX87));
        __asm__ volatile("stmxcsr %0" : "=m"(FMxcsr));
        if (FControlX87 != ControlX87 || (FMxcsr & ~Banderas) != ControlSse) [[unlikely]] Impone();
    }
    ~EntornoFlotante()
    {
        if (FPropio) [[unlikely]] Devuelve();
    }
    EntornoFlotante(const EntornoFlotante&) = delete;
    EntornoFlotante& operator=(const EntornoFlotante&) = delete;

    // Lowers every flag raised since the start: the flags are again what they were.
    void OlvidaBanderas() const;

private:
    void Impone();
    void Devuelve();

    std::uint16_t FControlX87;
    std::uint16_t FEstadoX87;
    std::uint32_t FMxcsr;
    bool FPropio = false;  // the engine's settings were set here
};

#else

class EntornoFlotante {
public:
    void OlvidaBanderas() const {}
};

#endif

} // namespace mathvyr
