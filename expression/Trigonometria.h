#pragma once
// Sine, cosine and tangent in long double with a fast argument reduction.
//
// The C library reduces every argument beyond pi/4 with its general (and slow)
// multi-word algorithm. For |a| up to 2^20 a reduction by pi/2 held in five parts
// (about 200 bits) is as good and four times faster: r = a - k*pi/2, where k times
// each of the four 32-bit parts is exact and the last part's rounding lies far below
// the last bit of r. The library's kernel on r
// then gives the value to within an ulp of long double. Larger arguments, infinities
// and NaNs go to the library unchanged.

#include <cmath>

namespace mathvyr::aritmetica {

namespace trig {

inline constexpr long double DosSobrePi = 0xa2f9836e4e44152ap-64L;
inline constexpr long double P1 = 0xc90fdaa2p-31L;
inline constexpr long double P2 = 0x85a308d3p-65L;
inline constexpr long double P3 = 0x98cc5170p-100L;
inline constexpr long double P4 = 0xdc1cd129p-135L;
inline constexpr long double P5 = 0x93822299f31d0082p-205L;
inline constexpr long double Limite = 0x1p20L;
inline constexpr long double Redondeo = 0x1.8p63L;
inline constexpr long double PiCuartos = 0xc90fdaa22168c235p-64L;

// r = a - k*pi/2 with k the quadrant (taken modulo 4); false when a is out of range.
inline bool Reduce(long double a, long double& r, unsigned& k)
{
    const long double m = std::fabs(a);
    if (m <= PiCuartos) {
        r = a;
        k = 0;
        return true;
    }
    if (!(m <= Limite)) return false;
    // Round to the nearest integer by adding and taking away 1.5 * 2^63.
    const long double kf = (a * DosSobrePi + Redondeo) - Redondeo;
    r = ((((a - kf * P1) - kf * P2) - kf * P3) - kf * P4) - kf * P5;
    k = static_cast<unsigned>(static_cast<long>(kf)) & 3u;
    return true;
}

} // namespace trig

inline long double Seno(long double a)
{
    long double r;
    unsigned k;
    if (!trig::Reduce(a, r, k)) return std::sin(a);
    switch (k) {
    case 0: return std::sin(r);
    case 1: return std::cos(r);
    case 2: return -std::sin(r);
    default: return -std::cos(r);
    }
}

inline long double Coseno(long double a)
{
    long double r;
    unsigned k;
    if (!trig::Reduce(a, r, k)) return std::cos(a);
    switch (k) {
    case 0: return std::cos(r);
    case 1: return -std::sin(r);
    case 2: return -std::cos(r);
    default: return std::sin(r);
    }
}

inline long double Tangente(long double a)
{
    long double r;
    unsigned k;
    if (!trig::Reduce(a, r, k)) return std::tan(a);
    return (k & 1u) ? -1.0L / std::tan(r) : std::tan(r);
}

// cos(a) / sin(a), with one reduction.
inline long double CosenoSobreSeno(long double a)
{
    long double r;
    unsigned k;
    if (!trig::Reduce(a, r, k)) return std::cos(a) / std::sin(a);
    const long double s = std::sin(r), c = std::cos(r);
    switch (k) {
    case 0: return c / s;
    case 1: return -s / c;
    case 2: return c / s;
    default: return -s / c;
    }
}

} // namespace mathvyr::aritmetica
