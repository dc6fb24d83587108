#include "EntornoFlotante.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace mathvyr {

const bool ConAvx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));

namespace {

constexpr std::uint16_t ResumenYOcupado = 0x8080;  // the x87 status word's ES and B bits

std::uint16_t EstadoX87()
{
    std::uint16_t estado;
    __asm__ volatile("fnstsw %0" : "=a"(estado));
    return estado;
}

// Sets the x87 exception flags to those of `banderas`, under the engine's control word
// (every exception masked, so that no summary bit is due). Only the status word's
// flags change; the environment round trip is the one way to write them.
void PonBanderasX87(std::uint16_t banderas)
{
    banderas &= EntornoFlotante::Banderas;
    if (banderas == 0) {
        __asm__ volatile("fnclex" ::: "memory");
        return;
    }
    // The 28-byte environment: control, status and tag words, each in 32 bits, then
    // the last instruction's and operand's addresses.
    std::uint32_t entorno[7];
    __asm__ volatile("fnstenv %0" : "=m"(entorno));
    entorno[1] = (entorno[1] & ~std::uint32_t(EntornoFlotante::Banderas | ResumenYOcupado)) | banderas;
    __asm__ volatile("fldenv %0" : : "m"(entorno) : "memory");
}

std::uint32_t Mxcsr()
{
    std::uint32_t mxcsr;
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
    return mxcsr;
}

void PonMxcsr(std::uint32_t mxcsr) { __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory"); }

} // namespace

void EntornoFlotante::Impone()
{
    FEstadoX87 = EstadoX87();
    const std::uint16_t control = ControlX87;
    __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
    PonMxcsr(ControlSse | (FMxcsr & Banderas));
    FPropio = true;
}

void EntornoFlotante::RestableceAjustes(std::uint32_t mxcsr)
{
    const std::uint16_t control = ControlX87;
    __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
    PonMxcsr(ControlSse | (mxcsr & Banderas));
}

void EntornoFlotante::Devuelve()
{
    // x87: the flags raised here whose exceptions the caller unmasked are lowered before
    // the caller's control word comes back, where they would trap at its next x87 step.
    const std::uint16_t estado = EstadoX87();
    const std::uint16_t atrapadas = estado & ~FEstadoX87 & ~FControlX87 & Banderas;
    if (atrapadas) PonBanderasX87(estado & ~atrapadas);
    __asm__ volatile("fldcw %0" : : "m"(FControlX87) : "memory");
    // SSE: the caller's control with every flag now raised, the caller's among them.
    PonMxcsr((FMxcsr & ~Banderas) | (Mxcsr() & Banderas));
}

} // namespace mathvyr

#endif

namespace mathvyr {

double ADoble(const long double& v)
{
    // The conversion is an x87 store: the x87 control word is all it depends on.
    const EntornoFlotante entorno(EntornoFlotante::Unidades::SoloX87);
    // v is read from where it is kept, after the settings (no 80-bit copy of it first).
#if defined(__GNUC__) || defined(__clang__)
    __asm__ volatile("" ::: "memory");
#endif
    double r = static_cast<double>(v);
    Fija(r);
    return r;
}

} // namespace mathvyr
