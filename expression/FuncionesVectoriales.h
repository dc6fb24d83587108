#pragma once
// The sine, cosine, exponential and logarithm of FuncionesRapidas.h on several
// arguments at once, in vectors of Bytes bytes (16: SSE2, 32: AVX2, 64: AVX-512), with
// its exact sums and products. Each lane makes the operations of the one-argument
// function in the same order (the exact products fused or by Dekker's splitting, which
// give the same pair), so a lane it settles holds the double that function returns,
// and it settles only what that function settles. It leaves to the one-argument code
// the lanes that take the other branches: |a| below 2^-32, |a| of 2^20 or more, and a
// quotient j of 2^20 or more (|a| beyond about 25,700), with NaN and the infinities.

#include <cstdint>

#include "FuncionesRapidas.h"

namespace mathvyr::aritmetica::rapidas::vectoriales {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

template <int Bytes>
struct Vector {
    typedef double D __attribute__((vector_size(Bytes), may_alias));
    // The same read from or written to memory aligned only as doubles.
    typedef double Suelto __attribute__((vector_size(Bytes), may_alias, aligned(8)));
    typedef std::int64_t E __attribute__((vector_size(Bytes), may_alias));
    static constexpr int Ancho = Bytes / 8;
    // Whether the exact products are fused: the code for vectors wider than SSE2's is
    // built for processors with AVX2 and fused multiply-add (the values are the same).
    static constexpr bool ConFma = Bytes > 16;
};

template <typename V, typename E>
[[gnu::always_inline]] inline V Absoluto(V x)
{
    return reinterpret_cast<V>(reinterpret_cast<E>(x) & 0x7FFFFFFFFFFFFFFF);
}

// The whole number k held by r = k + Redondeo52 (|k| below 2^51), read from its bits,
// plus `mas`: the vector conversion to 64-bit integers needs AVX-512DQ, and without it
// the compiler converts lane by lane. The arithmetic wraps (unsigned): the lanes that
// are left to the one-argument code hold anything there, and only need an index in the
// table's range.
template <typename V, typename E>
[[gnu::always_inline]] inline E EnteroDe(V r, std::uint64_t mas = 0)
{
    typedef std::uint64_t U __attribute__((vector_size(sizeof(V)), may_alias));
    return reinterpret_cast<E>(reinterpret_cast<U>(r) - reinterpret_cast<U>(V{} + Redondeo52) + mas);
}

// The correctly rounded square root in every lane, by the instruction itself: the
// vector types have no operator for it, and neither an intrinsic nor a register operand
// of the vector's size is accepted in these templates, which are built for a width only
// where their caller is. So the operands go through memory.
template <typename V>
[[gnu::always_inline]] inline V RaizCorrecta(V x)
{
    V r;
    if constexpr (sizeof(V) == 16)
        __asm__("sqrtpd %1, %%xmm0\n\tmovupd %%xmm0, %0" : "=m"(r) : "m"(x) : "xmm0");
    else if constexpr (sizeof(V) == 32)
        __asm__("vsqrtpd %1, %%ymm0\n\tvmovupd %%ymm0, %0" : "=m"(r) : "m"(x) : "xmm0");
    else
        __asm__("vsqrtpd %1, %%zmm0\n\tvmovupd %%zmm0, %0" : "=m"(r) : "m"(x) : "xmm0");
    return r;
}

// The rounding test of Redondea in every lane: true (-1) where every value within cota
// of yh + yl, the long double kernel's bound added, rounds to yh.
template <typename V, typename E>
[[gnu::always_inline]] inline E Redondean(V yh, V yl, V cota)
{
    const V margen = cota + (CotaExtendida + 0x1p-96) * Absoluto<V, E>(yh);
    return (yh + (yl + margen) == yh) & (yh + (yl - margen) == yh);
}

// sin (desfase 0) or cos (desfase 1) of alto[i] + bajo[i] for i < n (a multiple of the
// width): r[i] is the value where hecho[i] is -1. The other lanes are left to the
// one-argument code: hecho[i] is 1 where only the rounding test failed (the one-argument
// function makes the same test, so the lane needs the long double kernel), 0 otherwise.
template <int Bytes>
[[gnu::always_inline]] inline void Circular(const double* alto, const double* bajo, unsigned desfase, double* r,
                                            std::int64_t* hecho, int n)
{
    using V = typename Vector<Bytes>::D;
    using E = typename Vector<Bytes>::E;
    constexpr int Ancho = Vector<Bytes>::Ancho;
    for (int k = 0; k < n; k += Ancho) {
        const V a = *reinterpret_cast<const V*>(alto + k);
        const V b = *reinterpret_cast<const V*>(bajo + k);
        const V m = Absoluto<V, E>(a);
        const V redondeado = a * CientoVeintiochoSobrePi + Redondeo52;
        const V cociente = redondeado - Redondeo52;
        E vale = (m < 0x1p20) & (m >= 0x1p-32) & (Absoluto<V, E>(cociente) < 0x1p20);
        const V jf = vale ? cociente : V{};  // a whole number that converts exactly in every lane

        V e1, rl;
        const V t = a - jf * PiSobre128Corto[0];
        const V th = SumaExacta(t, -jf * PiSobre128Corto[1], e1);
        const V rh = SumaExacta(th, (e1 + b) - jf * PiSobre128Corto[2], rl);

        // The whole number in the low bits of the rounded sum (exact in the lanes that
        // are kept; the others only need an index in the table's range).
        const E j = EnteroDe<V, E>(redondeado, 64u * desfase);
        const E indice = j & 63, cuadrante = (j >> 6) & 3;
        V sAlto, sBajo, cAlto, cBajo;
        for (int i = 0; i < Ancho; ++i) {
            const Par& s = SenoDeOctavo[indice[i]];
            const Par& c = SenoDeOctavo[64 - indice[i]];
            sAlto[i] = s.alto;
            sBajo[i] = s.bajo;
            cAlto[i] = c.alto;
            cBajo[i] = c.bajo;
        }
        const E impar = (cuadrante & 1) != 0;
        const V aAlto = impar ? cAlto : sAlto, aBajo = impar ? cBajo : sBajo;
        const V bAlto = impar ? -sAlto : cAlto, bBajo = impar ? -sBajo : cBajo;

        const V z = rh * rh;
        const V senoMenosR = (rh * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040))) - rl * z * 0.5) + rl;
        const V cosenoMenosUno = z * (-0.5 + z * (1.0 / 24 + z * (-1.0 / 720))) - rh * rl;

        V pe, t1, yl;
        const V p = ProductoExacto<Vector<Bytes>::ConFma>(bAlto, rh, pe);
        const V h = SumaExacta(aAlto, p, t1);
        const V l = ((((t1 + pe) + aBajo) + bBajo * rh) + bAlto * senoMenosR) + aAlto * cosenoMenosUno;
        const V yh = SumaExactaRapida(h, l, yl);
        const E redondea =
            Redondean<V, E>(yh, yl, 0x1p-63 * (Absoluto<V, E>(aAlto) + Absoluto<V, E>(p)) + 0x1p-104 * (m + 1));
        *reinterpret_cast<V*>(r + k) = ((cuadrante & 2) != 0) ? -yh : yh;
        *reinterpret_cast<E*>(hecho + k) = vale & (redondea | 1);
    }
}

// e to alto[i] (a double: no tail) for i < n, as Circular reports. Left to the
// one-argument code: |a| below 2^-60 or beyond 708, NaN and the infinities.
template <int Bytes>
[[gnu::always_inline]] inline void Exponencial(const double* alto, double* r, std::int64_t* hecho, int n)
{
    using V = typename Vector<Bytes>::D;
    using E = typename Vector<Bytes>::E;
    constexpr int Ancho = Vector<Bytes>::Ancho;
    for (int k = 0; k < n; k += Ancho) {
        const V a = *reinterpret_cast<const V*>(alto + k);
        const V m = Absoluto<V, E>(a);
        E vale = (m <= 708.0) & (m >= 0x1p-60);
        const V redondeado = a * SesentaYCuatroSobreLn2 + Redondeo52;
        const V kf = vale ? redondeado - Redondeo52 : V{};
        V e, rl;
        const V t = a - kf * Ln2Sobre64[0];
        const V rAlto = SumaExacta(t, -kf * Ln2Sobre64[1], e);
        const V cero = a - a;  // the argument's tail, 0 (NaN where a is not finite: such lanes are left)
        const V rh = SumaExacta(rAlto, e + (cero - kf * Ln2Sobre64[2]), rl);
        const E entero = EnteroDe<V, E>(redondeado);
        const E j = entero & 63;
        const E potencia = (entero - j) >> 6;  // exact: a multiple of 64

        const V q = rh * rh *
                    (0.5 + rh * (1.0 / 6 + rh * (1.0 / 24 + rh * (1.0 / 120 + rh * (1.0 / 720 + rh * (1.0 / 5040))))));
        V dAlto, dBajo;
        for (int i = 0; i < Ancho; ++i) {
            const Par& d = DosALaJ.p[j[i]];
            dAlto[i] = d.alto;
            dBajo[i] = d.bajo;
        }
        V pe, t1, yl;
        const V p = ProductoExacto<Vector<Bytes>::ConFma>(dAlto, rh, pe);
        const V h = SumaExactaRapida(dAlto, p, t1);
        const V l = (((t1 + pe) + dBajo) + dBajo * rh) + dAlto * (rl + q);
        const V yh = SumaExactaRapida(h, l, yl);
        const E redondea = Redondean<V, E>(yh, yl, 0x1p-64 * Absoluto<V, E>(yh));
        const E escala = ((potencia + 1023) & 2047) << 52;  // in range where the lane is valid
        *reinterpret_cast<V*>(r + k) = yh * reinterpret_cast<V>(escala);
        *reinterpret_cast<E*>(hecho + k) = vale & (redondea | 1);
    }
}

// The natural logarithm of alto[i] (a double: no tail) for i < n, as Circular reports.
// Left to the one-argument code: arguments outside [2^-900, 2^1000], NaN among them.
template <int Bytes>
[[gnu::always_inline]] inline void Logaritmo(const double* alto, double* r, std::int64_t* hecho, int n)
{
    using V = typename Vector<Bytes>::D;
    using E = typename Vector<Bytes>::E;
    constexpr int Ancho = Vector<Bytes>::Ancho;
    for (int k = 0; k < n; k += Ancho) {
        const V x = *reinterpret_cast<const V*>(alto + k);
        E vale = (x >= 0x1p-900) & (x <= 0x1p1000);
        const E bits = reinterpret_cast<E>(x);
        const E fila = (bits >> 44) & 255;
        V c, fAlto, fBajo;
        for (int i = 0; i < Ancho; ++i) {
            const FilaLog& f = Logaritmos[fila[i]];
            c[i] = f.c;
            fAlto[i] = f.alto;
            fBajo[i] = f.bajo;
        }
        const E mantisa = (bits & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000;
        const V m = reinterpret_cast<V>(mantisa);
        const V mAlto = reinterpret_cast<V>(mantisa & ~std::int64_t{0x3FF});
        V ul, sl;
        const V uh = SumaExacta(mAlto * c - 1.0, (m - mAlto) * c, ul);
        const V sh = ProductoExacto<Vector<Bytes>::ConFma>(uh, uh, sl);
        const V serie =
            uh * sh *
            (1.0 / 3 + uh * (-0.25 + uh * (0.2 + uh * (-1.0 / 6 + uh * (1.0 / 7 + uh * (-0.125 + uh * (1.0 / 9)))))));
        // The exponent as a double, from the biased exponent placed in the low bits of
        // 2^52 (the vector conversion from 64-bit integers needs AVX-512DQ).
        const V e = reinterpret_cast<V>(((bits >> 52) & 2047) | 0x4330000000000000) - (0x1p52 + 1023.0);
        const V a = e * Ln2Alto;  // exact
        V t1, t2, t3, yl;
        const V s1 = SumaExacta(a, fAlto, t1);
        const V s2 = SumaExacta(s1, uh, t2);
        const V s3 = SumaExacta(s2, -0.5 * sh, t3);
        const V l = ((((t1 + t2) + t3) + (e * Ln2Bajo + fBajo)) + ((ul - 0.5 * sl) - uh * ul)) + serie;
        const V yh = SumaExacta(s3, l, yl);
        const V cota = 0x1p-66 * Absoluto<V, E>(uh) + 0x1p-90 * (Absoluto<V, E>(a) + Absoluto<V, E>(fAlto)) + 0x1p-108;
        const E redondea = Redondean<V, E>(yh, yl, cota);
        *reinterpret_cast<V*>(r + k) = yh;
        *reinterpret_cast<E*>(hecho + k) = vale & (redondea | 1);
    }
}

inline constexpr bool Disponibles = true;

#else

inline constexpr bool Disponibles = false;

#endif

} // namespace mathvyr::aritmetica::rapidas::vectoriales
