#pragma once
// The exponential and the natural logarithm in long double, faster than the C
// library's and as accurate.
//
// Logarithm: ln x = ln 2 * log2 x with the x87 instruction fyl2x, or fyl2xp1 on x - 1
// (exact there) when |x - 1| < 0.29, where fyl2x would lose the digits of a result near
// 0. The library does the same, behind a slower call: the values are the library's, bit
// for bit.
//
// Exponential: x = (64 m + j) ln2/64 + r with |r| <= ln2/128 (ln2/64 in two parts, the
// first short enough for n * part to be exact), so e^x = 2^m * 2^(j/64) * 2^(r/ln2).
// 2^(j/64) comes from a table in two parts (about 128 bits), e^r - 1, which is below
// 0.0055, from its Taylor polynomial to r^8 (the next term lies below 2^-70 of it),
// evaluated by Estrin's scheme. The sum is rounded once, then scaled by 2^m: by a
// product with a double power of two where the result stays normal, which is exact,
// else by the instruction fscale, which also gives the infinities beyond the range
// and the gradual underflow. Within one ulp of the library's value over the whole
// domain.
//
// Faults show in the values as with the library: an infinity from a finite argument
// (exp overflow, ln 0), a NaN from a non-NaN argument (ln of a negative number). Other
// processors, or other compilers, use the library.

#include <bit>
#include <cmath>
#include <limits>

namespace mathvyr::aritmetica {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace kernel {

inline long double Fscale(long double y, long double n)
{
    long double r;
    __asm__("fscale" : "=t"(r) : "0"(y), "u"(n));
    return r;
}

// y * log2 x, and y * log2 (1 + x) for |x| < 1 - sqrt(2) / 2.
inline long double Fyl2x(long double x, long double y)
{
    long double r;
    __asm__("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

inline long double Fyl2xp1(long double x, long double y)
{
    long double r;
    __asm__("fyl2xp1" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

inline constexpr long double Ln2 = 0xb17217f7d1cf79acp-64L;
inline constexpr long double Log2e = 0xb8aa3b295c17f0bcp-63L;
inline constexpr long double Log2eX64 = 0xb8aa3b295c17f0bcp-57L;    // 64 / ln 2
inline constexpr long double Ln2Sobre64Alto = 0xb17217f7d2p-46L;  // 40 bits: n times it is exact
inline constexpr long double Ln2Sobre64Bajo = -0xc21950d871319ff0p-112L;
// Beyond these, e^x is infinite or below half the smallest subnormal.
inline constexpr long double DesbordeExp = 11357.0L;
inline constexpr long double SubdesbordeExp = -11400.0L;

inline constexpr long double Redondeo = 0x1.8p63L;

// 1/n! for n = 0..8, the coefficients of e^r.
inline constexpr long double E[] = {1.0L,        1.0L,         1.0L / 2,      1.0L / 6,    1.0L / 24,
                                    1.0L / 120, 1.0L / 720, 1.0L / 5040, 1.0L / 40320};

// 2^(j/64) for j = 0..63 as hi + lo.
struct Par {
    long double alto, bajo;
};
inline constexpr Par DosALaJ[64] = {
    {0x8000000000000000p-63L, 0.0L},
    {0x8164d1f3bc030773p-63L, 0xf7caca4f7a29bde9p-128L},
    {0x82cd8698ac2ba1d7p-63L, 0xf8a91d6d19482ffdp-129L},
    {0x843a28c3acde4046p-63L, 0xd7c976509fe8ac10p-130L},
    {0x85aac367cc487b15p-63L, -0xe8da91cf7aacf938p-129L},
    {0x871f61969e8d1010p-63L, 0xe85c9f15ed4aa559p-129L},
    {0x88980e8092da8527p-63L, 0xbbf1aed9318ceac6p-128L},
    {0x8a14d575496efd9ap-63L, 0x80ca1d92c3680c22p-131L},
    {0x8b95c1e3ea8bd6e7p-63L, -0x8373af14eb586dfdp-132L},
    {0x8d1adf5b7e5ba9e6p-63L, -0x967096d2e37ca594p-128L},
    {0x8ea4398b45cd53c0p-63L, 0xb70051321e0f5317p-129L},
    {0x9031dc431466b1dcp-63L, 0xeeb02950929d0fc5p-128L},
    {0x91c3d373ab11c336p-63L, 0xfd6d8e0ae5ac9d82p-131L},
    {0x935a2b2f13e6e92cp-63L, -0xb319afc589b6c463p-129L},
    {0x94f4efa8fef70961p-63L, 0xba2beb4495477951p-129L},
    {0x96942d3720185a00p-63L, 0x91d536d07538458ap-128L},
    {0x9837f0518db8a96fp-63L, 0x8d5a46305c85ededp-128L},
    {0x99e0459320b7fa65p-63L, -0xde7bc9a65a501a8cp-130L},
    {0x9b8d39b9d54e5539p-63L, -0xbaafd0bab86781c2p-128L},
    {0x9d3ed9a72cffb751p-63L, -0x86dacc3ebc5993d4p-129L},
    {0x9ef5326091a111aep-63L, -0xbeddc1ec288c045dp-128L},
    {0xa0b0510fb9714fc2p-63L, 0xc96e3cf6d87ecd4cp-130L},
    {0xa27043030c496819p-63L, -0xc90bf620fe6042b1p-128L},
    {0xa43515ae09e6809ep-63L, 0xd1db4831781e1eecp-131L},
    {0xa5fed6a9b15138eap-63L, 0xe5ebfb10b88380d9p-130L},
    {0xa7cd93b4e965356ap-63L, -0xc2749655f8c11aa2p-128L},
    {0xa9a15ab4ea7c0ef8p-63L, 0xa83c49d86a63f4e6p-128L},
    {0xab7a39b5a93ed337p-63L, 0xcb004764eb3c00f3p-128L},
    {0xad583eea42a14ac6p-63L, 0x93015191eb345d89p-128L},
    {0xaf3b78ad690a4375p-63L, -0x8367bf8cd132bf35p-129L},
    {0xb123f581d2ac2590p-63L, -0xf05f902d25bd44e3p-128L},
    {0xb311c412a9112489p-63L, 0xfb3c5371e6294670p-129L},
    {0xb504f333f9de6484p-63L, 0xb2fb1366ea957d3ep-128L},
    {0xb6fd91e328d17791p-63L, 0xe2cbe1bbaa834b3fp-132L},
    {0xb8fbaf4762fb9ee9p-63L, 0xdc3cbbc2b35b2d0dp-130L},
    {0xbaff5ab2133e45fbp-63L, 0xe9aa33a48b270718p-128L},
    {0xbd08a39f580c36bfp-63L, -0xaefdc09325e0a10cp-128L},
    {0xbf1799b67a731083p-63L, -0xbf517aa1a07a3d7bp-130L},
    {0xc12c4cca66709456p-63L, 0xf88afab34a010f6bp-128L},
    {0xc346ccda24976407p-63L, 0x83b21584a2e0e90ap-129L},
    {0xc5672a115506daddp-63L, 0xf8ab432593767cdep-129L},
    {0xc78d74c8abb9b15dp-63L, -0xfb17471a24ff6207p-129L},
    {0xc9b9bd866e2f27a3p-63L, -0xfe3c0dabf5dd2d04p-128L},
    {0xcbec14fef2727c5dp-63L, -0xb6f8370ba1409231p-131L},
    {0xce248c151f8480e4p-63L, -0xee53e3835069c895p-130L},
    {0xd06333daef2b2595p-63L, -0xa4ae8e6a996cabf8p-129L},
    {0xd2a81d91f12ae45ap-63L, 0x912472be1ef20143p-130L},
    {0xd4f35aabcfedfa1fp-63L, 0xb243bdff4c4c58b5p-128L},
    {0xd744fccad69d6af4p-63L, 0xe69a2ee640b4ff78p-129L},
    {0xd99d15c278afd7b6p-63L, -0xbc6109ae0f6a2a20p-134L},
    {0xdbfbb797daf23755p-63L, 0xf610356a78a6a991p-129L},
    {0xde60f4825e0e9124p-63L, -0x8be174985ee65e9cp-129L},
    {0xe0ccdeec2a94e111p-63L, 0xcb12a091ba667944p-132L},
    {0xe33f8972be8a5a51p-63L, 0x9bfe90795980eecfp-131L},
    {0xe5b906e77c8348a8p-63L, 0xf2f47a5276dd8765p-130L},
    {0xe8396a503c4bdc68p-63L, 0xf22f21a158e18fbcp-128L},
    {0xeac0c6e7dd24392fp-63L, -0xbf4a29323e46ac15p-129L},
    {0xed4f301ed9942b84p-63L, 0xc01a5b6d4c97f624p-128L},
    {0xefe4b99bdcdaf5cbp-63L, 0x8cac39ed291b7226p-128L},
    {0xf281773c59ffb13ap-63L, -0xbb3fab19b85c2da7p-130L},
    {0xf5257d152486cc2cp-63L, 0xf73a18f5db301f87p-128L},
    {0xf7d0df730ad13bb9p-63L, -0xb795b494f8248a8bp-134L},
    {0xfa83b2db722a033ap-63L, 0xf84b762862baff99p-128L},
    {0xfd3e0c0cf486c175p-63L, -0xf5818b4d9c3e23fap-128L},
};

} // namespace kernel

inline long double Exponencial(long double x)
{
    using namespace kernel;
    if (!(x == x)) return x + x;
    if (x > DesbordeExp) return std::numeric_limits<long double>::infinity();
    if (x < SubdesbordeExp) return 0.0L;
    // Round to the nearest integer by adding and taking away 1.5 * 2^63.
    const long double n = (x * Log2eX64 + Redondeo) - Redondeo;
    const long double r = (x - n * Ln2Sobre64Alto) - n * Ln2Sobre64Bajo;
    // Through double, which holds n exactly: a long double to integer conversion would
    // switch the x87 rounding mode twice.
    const long long k = static_cast<long long>(static_cast<double>(n));
    const int j = static_cast<int>(k & 63);
    const long double r2 = r * r, r4 = r2 * r2;
    const long double p =
        r + r2 * (((E[2] + r * E[3]) + r2 * (E[4] + r * E[5])) + r4 * ((E[6] + r * E[7]) + r2 * E[8]));
    const Par& t = DosALaJ[j];
    const long double v = t.alto + (t.bajo + t.alto * p);
    const long long m = (k - j) / 64;
    if (m > -1000 && m < 1000) return v * std::bit_cast<double>(static_cast<unsigned long long>(m + 1023) << 52);
    return Fscale(v, static_cast<long double>(m));
}

inline long double Logaritmo(long double x)
{
    using namespace kernel;
    if (x < 0) return std::numeric_limits<long double>::quiet_NaN();
    const long double d = x - 1.0L;
    if (std::fabs(d) < 0.29L) return d == 0 ? 0.0L : Fyl2xp1(d, Ln2);
    return Fyl2x(x, Ln2);
}

#else

inline long double Exponencial(long double x) { return std::exp(x); }
inline long double Logaritmo(long double x) { return std::log(x); }

#endif

} // namespace mathvyr::aritmetica
