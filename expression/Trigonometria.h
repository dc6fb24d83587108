#pragma once
// Sine, cosine and tangent in long double with a fast argument reduction and our own
// sine and cosine kernels.
//
// Reduction: the C library reduces every argument beyond pi/4 with its general (and
// slow) multi-word algorithm. For |a| up to 2^20 a reduction by pi/2 held in five parts
// (about 200 bits) is as good and four times faster: r = a - k*pi/2, where k times
// each of the four 32-bit parts is exact and the last part's rounding lies far below
// the last bit of r. Larger arguments, infinities and NaNs go to the library unchanged.
//
// Kernels, for |r| <= pi/4 (and a little beyond), on r and the reduction's error c:
// the Taylor polynomials to r^19 and r^20, whose next terms lie below 2^-72 of the
// result, evaluated by Estrin's scheme so that the x87 unit works on several products
// at once. sin r = r + r^3 P(r^2), the second term below a tenth of the first.
// cos r = 1 - r^2/2 + r^4 Q(r^2), where r^2/2 is taken exactly in two parts (r split
// into halves of 32 bits) and the rounding of 1 - r^2/2 is recovered, so that the
// result is rounded essentially once. c enters to first order. Both stay within one
// ulp of the C library's sinl and cosl (the tests check millions of arguments) in
// about 60% of the time of the library's kernels.
#include <array>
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

// x - y as a rounded difference plus its exact rounding error (Knuth's two-sum).
inline long double Resta(long double x, long double y, long double& error)
{
    const long double d = x - y;
    const long double yVirtual = x - d;
    error = (x - (d + yVirtual)) + (yVirtual - y);
    return d;
}

// r + c = a - k*pi/2 with k the quadrant (taken modulo 4); false when a is out of
// range. c holds the rounding errors of the second and third subtractions, the ones
// that lose most when r is small; compensating the last two as well costs a third
// more time and does not change the worst case, one ulp from the C library, over
// millions of arguments near multiples of pi/2 (tests/test_functions.cpp).
inline bool Reduce(long double a, long double& r, long double& c, unsigned& k)
{
    const long double m = std::fabs(a);
    if (m <= PiCuartos) {
        r = a;
        c = 0;
        k = 0;
        return true;
    }
    if (!(m <= Limite)) return false;
    // Round to the nearest integer by adding and taking away 1.5 * 2^63.
    const long double kf = (a * DosSobrePi + Redondeo) - Redondeo;
    long double e2, e3;
    r = (Resta(Resta(a - kf * P1, kf * P2, e2), kf * P3, e3) - kf * P4) - kf * P5;
    c = e2 + e3;
    // Through double, which holds kf exactly: a long double to integer conversion would
    // switch the x87 rounding mode twice.
    k = static_cast<unsigned>(static_cast<long>(static_cast<double>(kf))) & 3u;
    return true;
}

// 1/n! as the nearest long double (n! is exact in long double up to 25!).
constexpr long double InversoFactorial(int n)
{
    long double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return 1 / f;
}

// The coefficients (-1)^k / (Primero + 2k)!, k = 0..8.
template <int Primero>
inline constexpr std::array<long double, 9> Coeficientes = [] {
    std::array<long double, 9> c{};
    for (int k = 0; k < 9; ++k) c[k] = (k % 2 ? -1 : 1) * InversoFactorial(Primero + 2 * k);
    return c;
}();

// The sum of Coeficientes<Primero>[k] z^k by Estrin's scheme. Primero 3 gives
// (r - sin r) / r^3 and Primero 4 gives (cos r - 1 + r^2/2) / r^4, with z = r^2.
template <int Primero>
inline long double Polinomio(long double z)
{
    constexpr auto& c = Coeficientes<Primero>;
    const long double z2 = z * z, z4 = z2 * z2;
    const long double a = c[0] + z * c[1], b = c[2] + z * c[3], d = c[4] + z * c[5], e = c[6] + z * c[7];
    return (a + z2 * b) + z4 * ((d + z2 * e) + z4 * c[8]);
}

// sin (r + c) for |r| <= pi/4 and c below half an ulp of r: sin r + c cos r.
inline long double SenoNucleo(long double r, long double c)
{
    // Below 2^-32 the cube lies below half an ulp: sin r rounds to r + c (and sin -0
    // is -0, which adding a zero c would lose).
    if (std::fabs(r) < 0x1p-32L) return c == 0 ? r : r + c;
    const long double z = r * r;
    return r + (r * z * -Polinomio<3>(z) + (c - c * z * 0.5L));
}

// cos (r + c) for |r| <= pi/4 and c below half an ulp of r: cos r - c sin r.
inline long double CosenoNucleo(long double r, long double c)
{
    constexpr long double Partido = 0x1.8p31L;  // rounds |r| < 2 to a multiple of 2^-32
    const long double alto = (r + Partido) - Partido, bajo = r - alto;
    const long double medioAlto = alto * alto * 0.5L;       // exact: 32 by 32 bits
    const long double medioBajo = (alto + r) * bajo * 0.5L;  // r^2/2 - medioAlto
    const long double z = r * r;
    const long double uno = 1.0L - medioAlto;
    const long double redondeo = (1.0L - uno) - medioAlto;  // exact: 1 - medioAlto - uno
    return uno + ((z * z * Polinomio<4>(z) - medioBajo - c * r) + redondeo);
}

} // namespace trig

inline long double Seno(long double a)
{
    long double r, cola;
    unsigned k;
    if (!trig::Reduce(a, r, cola, k)) return std::sin(a);
    switch (k) {
    case 0: return trig::SenoNucleo(r, cola);
    case 1: return trig::CosenoNucleo(r, cola);
    case 2: return -trig::SenoNucleo(r, cola);
    default: return -trig::CosenoNucleo(r, cola);
    }
}

inline long double Coseno(long double a)
{
    long double r, cola;
    unsigned k;
    if (!trig::Reduce(a, r, cola, k)) return std::cos(a);
    switch (k) {
    case 0: return trig::CosenoNucleo(r, cola);
    case 1: return -trig::SenoNucleo(r, cola);
    case 2: return -trig::CosenoNucleo(r, cola);
    default: return trig::SenoNucleo(r, cola);
    }
}

inline long double Tangente(long double a)
{
    long double r, cola;
    unsigned k;
    if (!trig::Reduce(a, r, cola, k)) return std::tan(a);
    return (k & 1u) ? -1.0L / std::tan(r) : std::tan(r);
}

// cos(a) / sin(a), with one reduction.
inline long double CosenoSobreSeno(long double a)
{
    long double r, cola;
    unsigned k;
    if (!trig::Reduce(a, r, cola, k)) return std::cos(a) / std::sin(a);
    const long double s = trig::SenoNucleo(r, cola), c = trig::CosenoNucleo(r, cola);
    switch (k) {
    case 0: return c / s;
    case 1: return -s / c;
    case 2: return c / s;
    default: return -s / c;
    }
}

} // namespace mathvyr::aritmetica
