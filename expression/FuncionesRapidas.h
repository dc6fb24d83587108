#pragma once
// Sine, cosine, exponential and logarithm for the double engine at double speed, with
// the values of the long double kernels (Trigonometria.h, Exponencial.h) rounded to
// double, bit for bit.
//
// The double engine computes a named function in long double and rounds the result to
// double. These functions compute the same function of the same argument in pairs of
// doubles (about 106 bits), y = yh + yl with yh = round(y), together with a bound c for
// |y - f(a)| proven below for each function. The long double kernel's value v lies
// within K |f(a)| of f(a), K = 2^-61 (at least four of its ulps: the kernels are within
// about one and a half), so |v - y| <= c + K |y| (1 + 2^-60) = C. Rounding to nearest is
// monotonic, so when yh + (yl - C) and yh + (yl + C) both round to yh, every value in
// [y - C, y + C], v among them, rounds to yh: no halfway point between two doubles lies
// in that interval. The sums yl -+ C are rounded, by less than 2^-105 |y|, which the
// bound's extra 2^-96 |y| covers. When the test fails (about one argument in a hundred)
// or the argument is unusual (huge, near overflow or underflow, subnormal, infinite or
// NaN), the functions return false and the caller takes the long double path.
//
// The argument is a long double a (x itself, or x * D2R rounded to long double as the
// long double path rounds it for degrees) given exactly as alto + bajo, alto = round(a).
//
// Sine and cosine, |a| < 2^20 (where the long double reduction is the kernel's own):
// a = j pi/128 + r with |r| <= pi/256 (pi/128 in four parts, the first three of 27 bits
// so that j times each is exact for j < 2^26; the rest of pi/128 is below 2^-147),
// r = rh + rl from two exact sums and a rounded tail, which errs by at most
// 2^-104 (|a| + 1). For |j| < 2^20 (|a| below about 25,700) three parts do, with one
// exact sum less: the first two of 31 and 32 bits (j times each exact), the third
// rounded, the rest below 2^-128. Then j times the third (below 2^-54.7) is rounded by
// less than 2^-107.7 and j times the rest is below 2^-108.9; the long double tail of a
// (below 2^-53 |a|) plus the error of the exact sum (below 2^-59.3), and the tail made
// from them, are rounded by less than 2^-112.3 + 2^-106 |a| each: in all less than
// 2^-106.3 + 2^-105 |a|, within the same 2^-104 (|a| + 1).
// With theta = (j mod 64) pi/128 from a table of sin(i pi/128) as pairs, the quadrant
// picks A and B among +-sin theta, +-cos theta, and the value is
// +-(A cos r + B sin r) = +-(A + B rh + [A (cos r - 1) + B (sin r - rh)]): B rh is
// exact (Dekker's product), A + B rh an exact sum, and the bracket, below 2^-13 |A|
// + 2^-15 |B r|, comes from Taylor polynomials in rh (sin r - rh to r^7, its next term
// below 2^-69 |r|; cos r - 1 to r^6, its next term r^8/8! below 2^-66.07) with a
// relative error below 2^-52 * 6, so the value errs by less than (2^-64 + 2^-66.07)
// |A| + 2^-65 |B rh| plus the reduction's error; c is taken as 2^-63 (|A| + |B rh|)
// + 2^-104 (|a| + 1). Below 2^-32 the long double kernel returns a itself as the sine,
// and the cosine 1 - a^2/2 rounds to 1: both are returned as such.
//
// Exponential, |a| <= 708 (the result normal): a = (64 m + j) ln2/64 + r, |r| <= ln2/128,
// ln2/64 in three parts (two of 36 bits, exact times k = 64 m + j < 2^17);
// e^a = 2^m T (1 + rh + rl + q) with T = 2^(j/64) as a pair (from the long double
// kernel's table), q = e^rh - 1 - rh <= 2^-16 by its Taylor polynomial to rh^7 (the
// next term below 2^-75). T rh is exact, the rest below 2^-16 T is rounded with a
// relative error below 2^-50: c = 2^-64 |y|. The product by 2^m is exact. Below
// 2^-60 the value 1 is returned: e^a and the kernel's value lie within 2^-59 of 1.
//
// Logarithm, 2^-900 <= a <= 2^1000: a = 2^e m, m in [1, 2), and with c from a table by
// the top 8 bits of m (10 significant bits), u = m c - 1 is exact as a pair (m split
// after 43 bits so that both products are exact), |u| <= 2^-8. ln a = e ln2 - ln c +
// ln(1 + u), ln2 in two parts (the first of 42 bits, exact times e), -ln c as a pair,
// ln(1 + u) = uh - uh^2/2 (uh^2 exact) + [ul - uh ul + u^3 (1/3 - u/4 + ... + u^6/9)],
// the series' next term below 2^-72 |u|. The large terms are added exactly; the rest,
// rounded, errs by less than 2^-67 |u| + 2^-92 (|e ln2| + |ln c|) (the table's and ln2's
// parts included), with 2^-110 more for the long double tail of a: c is taken as
// 2^-66 |uh| + 2^-90 (|e ln2| + |ln c|) + 2^-108.

#include <bit>
#include <cmath>
#include <cstdint>

#include "Exponencial.h"
#include "Funciones.h"
#include "TablasRapidas.h"

// Marks the variant of a function built for processors with fused multiply-add, to be
// called only where FmaDisponible() holds; a plain function where no such build exists.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MATHVYR_CON_FMA [[gnu::target("fma")]]
#else
#define MATHVYR_CON_FMA
#endif

namespace mathvyr::aritmetica::rapidas {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

// True where the long double kernels whose values these reproduce are in use.
inline constexpr bool Disponibles = true;

// The long double kernels' error bound, relative to the value.
inline constexpr double CotaExtendida = 0x1p-61;

// x + y = s + e exactly (Knuth's two-sum); returns s. D is double or a vector of
// doubles (FuncionesVectoriales.h), lane by lane the same operations.
template <typename D>
[[gnu::always_inline]] inline D SumaExacta(D x, D y, D& e)
{
    const D s = x + y;
    const D yVirtual = s - x;
    e = (x - (s - yVirtual)) + (y - yVirtual);
    return s;
}

// The same when x is 0 or not below y in magnitude (Dekker's fast two-sum).
template <typename D>
[[gnu::always_inline]] inline D SumaExactaRapida(D x, D y, D& e)
{
    const D s = x + y;
    e = y - (s - x);
    return s;
}

// x y = p + e exactly; returns p. With a fused multiply-add in the variant built for
// processors that have it, else by Dekker's product on halves of 26 bits: both give the
// same exact pair for every product made here (none comes near overflow, and none has
// an error term near underflow), so the two variants of each function return the same
// doubles. Nothing else is fused: the library is compiled with -ffp-contract=off.
// Both work on vectors of doubles too, lane by lane; the fused one is a single vector
// instruction where the code it is inlined into is built for fused multiply-add (and a
// call to the library's fma per lane elsewhere: the same value, slowly).
template <bool ConFma, typename D = double>
[[gnu::always_inline]] inline D ProductoExacto(D x, D y, D& e)
{
    const D p = x * y;
    if constexpr (ConFma) {
        if constexpr (sizeof(D) == sizeof(double)) {
            e = __builtin_fma(x, y, -p);
        } else {
            for (int i = 0; i < static_cast<int>(sizeof(D) / sizeof(double)); ++i)
                e[i] = __builtin_fma(x[i], y[i], -p[i]);
        }
    } else {
        constexpr double Partidor = 134217729.0;  // 2^27 + 1
        const D cx = Partidor * x, cy = Partidor * y;
        const D xa = cx - (cx - x), xb = x - xa;
        const D ya = cy - (cy - y), yb = y - ya;
        e = ((xa * ya - p) + xa * yb + xb * ya) + xb * yb;
    }
    return p;
}

// True where the processor has fused multiply-add (checked once), or the build assumes it.
inline bool FmaDisponible()
{
#if defined(__FMA__)
    return true;
#else
    static const bool disponible = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("fma") != 0;
    }();
    return disponible;
#endif
}

// r := alto when every value within cota of alto + bajo rounds to alto (alto being
// round(alto + bajo)), the long double kernel's bound added; false otherwise.
inline bool Redondea(double alto, double bajo, double cota, double& r)
{
    const double margen = cota + (CotaExtendida + 0x1p-96) * std::fabs(alto);
    if (alto + (bajo + margen) != alto || alto + (bajo - margen) != alto) return false;
    r = alto;
    return true;
}

inline constexpr double Redondeo52 = 0x1.8p52;  // adding and taking it away rounds to an integer

// ------------------------------------------------------------ sine and cosine

inline constexpr double CientoVeintiochoSobrePi = 0x1.45f306dc9c883p+5;
inline constexpr double PiSobre128[4] = {0x1.921fb54000000p-6, 0x1.10b4610000000p-36, 0x1.a626330000000p-64,
                                         0x1.45c06e0e68948p-92};
// pi/128 in three parts for |j| < 2^20, the first two of 31 and 32 bits (j times each
// exact), the third rounded; the rest of pi/128 is below 2^-128.
inline constexpr double PiSobre128Corto[3] = {0x1.921fb54400000p-6, 0x1.0b4611a600000p-40, 0x1.3198a2e037073p-75};

// sin (desfase 0) or cos (desfase 1) of alto + bajo.
template <bool ConFma>
[[gnu::always_inline]] inline bool Circular(double alto, double bajo, unsigned desfase, double& resultado)
{
    const double m = std::fabs(alto);
    if (!(m < 0x1p20)) return false;
    if (m < 0x1p-32) {
        resultado = desfase ? 1.0 : alto;
        return true;
    }
    const double jf = (alto * CientoVeintiochoSobrePi + Redondeo52) - Redondeo52;
    double rh, rl;
    if (std::fabs(jf) < 0x1p20) {
        double e1;
        const double t = alto - jf * PiSobre128Corto[0];  // exact, as below
        const double th = SumaExacta(t, -jf * PiSobre128Corto[1], e1);
        rh = SumaExacta(th, (e1 + bajo) - jf * PiSobre128Corto[2], rl);
    } else {
        double e1, e2;
        const double t = alto - jf * PiSobre128[0];  // exact: jf P0 has 53 bits and lies within a factor 2 of alto
        const double th = SumaExacta(t, -jf * PiSobre128[1], e1);
        const double rAlto = SumaExacta(th, -jf * PiSobre128[2], e2);
        rh = SumaExacta(rAlto, ((e1 + e2) + bajo) - jf * PiSobre128[3], rl);
    }

    // The quadrant and the table entry of j + 64 desfase, modulo 256.
    const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(jf)) + 64u * desfase;
    const unsigned i = static_cast<unsigned>(n & 63u), cuadrante = static_cast<unsigned>(n >> 6) & 3u;
    const Par& s = SenoDeOctavo[i];
    const Par& c = SenoDeOctavo[64 - i];
    const bool impar = cuadrante & 1u;
    const Par a = impar ? c : s;
    const Par b = impar ? Par{-s.alto, -s.bajo} : c;

    const double z = rh * rh;
    // sin r - rh and cos r - 1, r = rh + rl.
    const double senoMenosR =
        (rh * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040))) - rl * z * 0.5) + rl;
    const double cosenoMenosUno =
        z * (-0.5 + z * (1.0 / 24 + z * (-1.0 / 720))) - rh * rl;

    double pe, t1, yl;
    const double p = ProductoExacto<ConFma>(b.alto, rh, pe);
    const double h = SumaExacta(a.alto, p, t1);
    const double l = ((((t1 + pe) + a.bajo) + b.bajo * rh) + b.alto * senoMenosR) + a.alto * cosenoMenosUno;
    const double yh = SumaExactaRapida(h, l, yl);
    double r;
    if (!Redondea(yh, yl, 0x1p-63 * (std::fabs(a.alto) + std::fabs(p)) + 0x1p-104 * (m + 1), r)) return false;
    resultado = (cuadrante & 2u) ? -r : r;
    return true;
}

// ------------------------------------------------------------ exponential

inline constexpr double SesentaYCuatroSobreLn2 = 0x1.71547652b82fep+6;
inline constexpr double Ln2Sobre64[3] = {0x1.62e42fefa0000p-7, 0x1.cf79abc9e0000p-46, 0x1.d9cc01f97b57ap-85};

// 2^(j/64) as pairs of doubles, from the long double kernel's pairs (128 bits).
inline constexpr auto DosALaJ = [] {
    struct Tabla {
        Par p[64];
    } t{};
    for (int j = 0; j < 64; ++j) {
        const long double alto = kernel::DosALaJ[j].alto;
        const double a = static_cast<double>(alto);
        t.p[j] = {a, static_cast<double>((alto - a) + kernel::DosALaJ[j].bajo)};
    }
    return t;
}();

template <bool ConFma>
[[gnu::always_inline]] inline bool Exponencial(double alto, double bajo, double& resultado)
{
    const double m = std::fabs(alto);
    if (!(m <= 708.0)) return false;
    if (m < 0x1p-60) {
        resultado = 1.0;
        return true;
    }
    const double kf = (alto * SesentaYCuatroSobreLn2 + Redondeo52) - Redondeo52;
    double e;
    const double t = alto - kf * Ln2Sobre64[0];  // exact, as for the sine
    const double rAlto = SumaExacta(t, -kf * Ln2Sobre64[1], e);
    double rl;
    const double rh = SumaExacta(rAlto, e + (bajo - kf * Ln2Sobre64[2]), rl);
    const auto k = static_cast<std::int64_t>(kf);
    const int j = static_cast<int>(k & 63);
    const std::int64_t potencia = (k - j) / 64;

    // e^rh - 1 - rh
    const double q = rh * rh *
                     (0.5 + rh * (1.0 / 6 + rh * (1.0 / 24 + rh * (1.0 / 120 + rh * (1.0 / 720 + rh * (1.0 / 5040))))));
    const Par& d = DosALaJ.p[j];
    double pe, t1, yl;
    const double p = ProductoExacto<ConFma>(d.alto, rh, pe);
    const double h = SumaExactaRapida(d.alto, p, t1);
    const double l = (((t1 + pe) + d.bajo) + d.bajo * rh) + d.alto * (rl + q);
    const double yh = SumaExactaRapida(h, l, yl);
    double r;
    if (!Redondea(yh, yl, 0x1p-64 * std::fabs(yh), r)) return false;
    resultado = r * std::bit_cast<double>(static_cast<std::uint64_t>(potencia + 1023) << 52);
    return true;
}

// ------------------------------------------------------------ logarithm

inline constexpr double Ln2Alto = 0x1.62e42fefa3800p-1, Ln2Bajo = 0x1.ef35793c76730p-45;

template <bool ConFma>
[[gnu::always_inline]] inline bool Logaritmo(double alto, double bajo, double& resultado)
{
    if (!(alto >= 0x1p-900 && alto <= 0x1p1000)) return false;
    const auto bits = std::bit_cast<std::uint64_t>(alto);
    const int e = static_cast<int>(bits >> 52) - 1023;
    const FilaLog& f = Logaritmos[(bits >> 44) & 255u];
    const std::uint64_t mantisa = (bits & 0x000FFFFFFFFFFFFFu) | 0x3FF0000000000000u;
    const double m = std::bit_cast<double>(mantisa);
    const double mAlto = std::bit_cast<double>(mantisa & ~std::uint64_t{0x3FF});
    double ul;
    // mAlto c has at most 53 bits and lies within 2^-8 of 1; (m - mAlto) c has 20.
    double uh = SumaExacta(mAlto * f.c - 1.0, (m - mAlto) * f.c, ul);
    if (bajo != 0) {
        // The tail of a long double argument, scaled as m is (exact) and times c.
        const double cola = bajo * std::bit_cast<double>(static_cast<std::uint64_t>(1023 - e) << 52) * f.c;
        double t;
        uh = SumaExacta(uh, cola, t);
        uh = SumaExacta(uh, ul + t, ul);
    }
    double sl;
    const double sh = ProductoExacto<ConFma>(uh, uh, sl);
    const double serie =
        uh * sh *
        (1.0 / 3 + uh * (-0.25 + uh * (0.2 + uh * (-1.0 / 6 + uh * (1.0 / 7 + uh * (-0.125 + uh * (1.0 / 9)))))));
    const double a = e * Ln2Alto;  // exact
    double t1, t2, t3, yl;
    const double s1 = SumaExacta(a, f.alto, t1);
    const double s2 = SumaExacta(s1, uh, t2);
    const double s3 = SumaExacta(s2, -0.5 * sh, t3);
    const double l =
        ((((t1 + t2) + t3) + (e * Ln2Bajo + f.bajo)) + ((ul - 0.5 * sl) - uh * ul)) + serie;
    const double yh = SumaExacta(s3, l, yl);
    return Redondea(yh, yl, 0x1p-66 * std::fabs(uh) + 0x1p-90 * (std::fabs(a) + std::fabs(f.alto)) + 0x1p-108,
                    resultado);
}

#else

inline constexpr bool Disponibles = false;

inline bool FmaDisponible() { return false; }
template <bool>
inline bool Circular(double, double, unsigned, double&) { return false; }
template <bool>
inline bool Exponencial(double, double, double&) { return false; }
template <bool>
inline bool Logaritmo(double, double, double&) { return false; }

#endif

// ------------------------------------------------------------ the engine's letters

// True for the letters done here: SIN, COS, EXP and LOG.
constexpr bool TieneRapida(char l) { return Disponibles && (l == 'B' || l == 'C' || l == 'E' || l == 'F'); }

// The named function with letter L at x (in degrees when radianes is false, for SIN
// and COS), as the long double path gives it rounded to double; false when that path
// must be taken. T is double (the engine's operands) or long double (the graph's
// sample abscissas). ConFma picks the variant with fused multiply-add (ValorConFma).
// The function with letter L of the long double argument alto + bajo (in radians for
// SIN and COS), alto = round(alto + bajo).
template <char L, bool ConFma>
[[gnu::always_inline]] inline bool ValorDePartes(double alto, double bajo, double& r)
{
    static_assert(TieneRapida(L) || !Disponibles, "no double-precision version of this function");
    if constexpr (L == 'B' || L == 'C') return Circular<ConFma>(alto, bajo, L == 'C', r);
    else if constexpr (L == 'E') return Exponencial<ConFma>(alto, bajo, r);
    else return Logaritmo<ConFma>(alto, bajo, r);
}

template <char L, bool ConFma, typename T>
[[gnu::always_inline]] inline bool ValorCon(T x, bool radianes, double& r)
{
    double alto, bajo = 0;
    if ((L == 'B' || L == 'C') && !radianes) {
        const long double a = static_cast<long double>(x) * D2R;
        alto = static_cast<double>(a);
        bajo = static_cast<double>(a - alto);
    } else {
        alto = static_cast<double>(x);
        if constexpr (sizeof(T) != sizeof(double)) bajo = static_cast<double>(x - alto);
    }
    return ValorDePartes<L, ConFma>(alto, bajo, r);
}

// The variant compiled for processors with fused multiply-add, where its one exact
// product per call is two instructions instead of seventeen; call it only where
// FmaDisponible() holds.
template <char L, typename T>
MATHVYR_CON_FMA inline bool ValorConFma(T x, bool radianes, double& r)
{
    return ValorCon<L, true>(x, radianes, r);
}

// The same with the variant this processor runs best.
template <char L, typename T>
inline bool Valor(T x, bool radianes, double& r)
{
    if (FmaDisponible()) return ValorConFma<L>(x, radianes, r);
    return ValorCon<L, false>(x, radianes, r);
}

} // namespace mathvyr::aritmetica::rapidas
