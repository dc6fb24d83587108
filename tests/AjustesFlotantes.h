#pragma once
// The floating-point settings a calling program may leave in force, applied around a
// step of a test, and forked children for steps that run under enabled traps (where a
// SIGFPE is a failure, not the end of the suite). Shared by the engine's tests and the
// components' public surface's.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#include <xmmintrin.h>

namespace {

// Whether two values have the same bits (any two NaNs are the same).
template <typename T>
bool MismosBits(T a, T b)
{
    constexpr std::size_t bytes = sizeof(T) == 16 ? 10 : sizeof(T);  // long double: 10 of 16
    return std::memcmp(&a, &b, bytes) == 0 || (std::isnan(a) && std::isnan(b));
}

// ---------------------------------------------------------------- the caller's settings

inline std::uint16_t ControlX87()
{
    std::uint16_t c;
    __asm__ volatile("fnstcw %0" : "=m"(c));
    return c;
}
inline void PonControlX87(std::uint16_t c) { __asm__ volatile("fldcw %0" : : "m"(c) : "memory"); }

constexpr std::uint16_t ControlX87Normal = 0x037F;
constexpr unsigned MxcsrNormal = 0x1F80;
constexpr unsigned Ftz = 0x8000, Daz = 0x0040, SseHaciaArriba = 0x4000;
constexpr std::uint16_t Precision53 = 0x027F, Precision24 = 0x007F;

// A setting a program may leave in force when it evaluates; applied around each step.
struct Ajuste {
    const char* nombre;
    int redondeo;           // fesetround mode
    std::uint16_t controlX87;  // the x87 control word's precision and masks
    unsigned mxcsr;         // added to MXCSR's control bits after the rounding is set
};
const Ajuste Ajustes[] = {
    {"rounding up", FE_UPWARD, ControlX87Normal, 0},
    {"rounding down", FE_DOWNWARD, ControlX87Normal, 0},
    {"rounding toward zero", FE_TOWARDZERO, ControlX87Normal, 0},
    {"x87 precision 53 bits", FE_TONEAREST, Precision53, 0},
    {"x87 precision 24 bits", FE_TONEAREST, Precision24, 0},
    {"SSE flush-to-zero and denormals-are-zero", FE_TONEAREST, ControlX87Normal, Ftz | Daz},
    {"SSE alone rounding up, with flush-to-zero and denormals-are-zero", FE_TONEAREST, ControlX87Normal,
     SseHaciaArriba | Ftz | Daz},
    {"all of them", FE_DOWNWARD, Precision53, Ftz | Daz},
};

// Applies the setting while alive; the defaults come back after.
class BajoAjuste {
public:
    explicit BajoAjuste(const Ajuste& a)
    {
        PonControlX87(a.controlX87);
        _mm_setcsr(MxcsrNormal);
        std::fesetround(a.redondeo);  // both units' rounding bits
        _mm_setcsr(_mm_getcsr() | a.mxcsr);
        controlX87 = ControlX87();
        mxcsr = _mm_getcsr() & ~0x3Fu;
    }
    ~BajoAjuste()
    {
        PonControlX87(ControlX87Normal);
        _mm_setcsr(MxcsrNormal);
    }
    std::uint16_t controlX87;  // the settings as applied, flags aside
    unsigned mxcsr;
};

// ---------------------------------------------------------------- forked children

// Runs `prueba` in a forked child; an empty text when it returned true, else how it ended.
inline std::string EnUnHijo(const std::function<bool()>& prueba)
{
    const pid_t hijo = fork();
    if (hijo == 0) _exit(prueba() ? 0 : 1);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (WIFSIGNALED(estado)) return "killed by signal " + std::to_string(WTERMSIG(estado));
    if (WEXITSTATUS(estado) != 0) return "a result differed";
    return "";
}

// Traps that a program may enable; the inexact one would stop the test's own steps.
constexpr int Trampas = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

} // namespace
