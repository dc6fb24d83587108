#pragma once
// The floating-point settings an evaluation runs under, whatever the calling program
// left set: the x87 unit at 64-bit precision, rounding to nearest, every exception
// masked (control word 0x037F), and SSE rounding to nearest, every exception masked,
// neither flush-to-zero nor denormals-are-zero (MXCSR 0x1F80). The engine's values and
// faults rest on them: the integer test of the power needs the 64-bit precision, the
// tests of the results need the infinities and NaNs of masked exceptions, not a trap.
//
// An EntornoFlotante lives for one evaluation. It reads both control registers, and
// only when they differ from the engine's does it set them, and give the caller's back
// when it ends. Both engines need both: the long double engine computes on the x87
// unit, but the C library's handling of a domain error makes its NaN with SSE
// arithmetic, which traps when the caller enabled the invalid-operation trap there.
//
// The exception flags are the caller's, sticky: those raised before the evaluation stay
// raised, and those the evaluation raises stay as its arithmetic raised them, as they
// do under the engine's settings, with one exception: an x87 flag the evaluation raised
// whose exception the caller unmasked is lowered, because a raised and unmasked x87
// flag traps at the caller's next x87 instruction, far from the evaluation, which
// reports its faults through its own flag.
//
// An evaluation that computes on the x87 unit alone (ProgramaCompilado::SoloX87) is
// given Unidades::SoloX87: its values and faults depend on the x87 control word alone,
// so only that word is read, and MXCSR is neither read nor set while the word is the
// engine's. Reading MXCSR waits for the SSE operations in flight and is the costly part
// of the check on some processors (about 7 ns on an AMD EPYC, against under 1 for the
// x87 control word).
//
// Before SSE code runs, the upper halves of the AVX registers are cleared (vzeroupper,
// where the processor has AVX). A GUI application leaves them dirty, and every
// legacy-SSE instruction then pays for it until they are cleared: the engine's own
// arithmetic and the C library's would run many times slower in a Qt program than in a
// console one. One instruction, at the start of every public evaluation.
//
// Other processors, or other compilers, evaluate under the settings they find.

#include <cstdint>

namespace mathvyr {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

// Whether the processor has AVX registers, whose upper halves an evaluation clears.
extern const bool ConAvx;

class EntornoFlotante {
public:
    static constexpr std::uint16_t ControlX87 = 0x037F;
    static constexpr std::uint32_t ControlSse = 0x1F80;
    static constexpr std::uint32_t Banderas = 0x3F;  // the six exception flags, the same bits in both units

    enum class Unidades { Ambas, SoloX87 };

    explicit EntornoFlotante(Unidades unidades = Unidades::Ambas)
    {
        __asm__ volatile("fnstcw %0" : "=m"(FControlX87));
        if (unidades == Unidades::SoloX87 && FControlX87 == ControlX87) [[likely]] return;
        if (ConAvx) __asm__ volatile("vzeroupper" ::: "memory");
        __asm__ volatile("stmxcsr %0" : "=m"(FMxcsr));
        if (FControlX87 != ControlX87 || (FMxcsr & ~Banderas) != ControlSse) [[unlikely]] Impone();
    }
    ~EntornoFlotante()
    {
        if (FPropio) [[unlikely]] Devuelve();
    }
    EntornoFlotante(const EntornoFlotante&) = delete;
    EntornoFlotante& operator=(const EntornoFlotante&) = delete;

    // Sets the engine's settings again, keeping the flags, where code of the caller's (a
    // handler of a signal raised in the middle of the work) ran under them and may have
    // changed them. The caller's own settings still come back when the EntornoFlotante
    // that took them ends.
    static void Restablece()
    {
        std::uint16_t control;
        std::uint32_t mxcsr;
        __asm__ volatile("fnstcw %0" : "=m"(control));
        __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
        if (control == ControlX87 && (mxcsr & ~Banderas) == ControlSse) [[likely]] return;
        RestableceAjustes(mxcsr);
    }

private:
    static void RestableceAjustes(std::uint32_t mxcsr);

    // Sets the engine's settings, keeping the flags.
    void Impone();
    // Gives the caller's settings back.
    void Devuelve();

    std::uint16_t FControlX87;
    std::uint16_t FEstadoX87 = 0;  // read only when the settings are set
    std::uint32_t FMxcsr = 0;
    bool FPropio = false;  // the engine's settings were set here
};

#else

class EntornoFlotante {
public:
    enum class Unidades { Ambas, SoloX87 };
    explicit EntornoFlotante(Unidades = Unidades::Ambas) {}
    static void Restablece() {}
};

#endif

// Keeps the compiler from moving arithmetic on `v` across a change of the settings: the
// value is read from memory after the barrier and written to it before. An
// EntornoFlotante's change is an opaque call, but a computation on values the compiler
// holds in registers could still be scheduled before it, or after the caller's settings
// came back.
template <typename T>
inline void Fija(T& v)
{
#if defined(__GNUC__) || defined(__clang__)
    __asm__ volatile("" : "+m"(v));
#else
    (void)v;
#endif
}

// `v` rounded to double as the engine rounds, whatever the caller left set: to nearest,
// beyond the range of double to an infinity, below it to a subnormal or zero, and never
// a trap. The one way a long double becomes a double on its way out to a caller (a
// property read, a change signal's argument).
double ADoble(const long double& v);

} // namespace mathvyr
