// The double engine's block evaluation by columns: the postfix program is walked once
// for up to Carril x values at a time, every stack entry a column of values, and the
// four arithmetic operators run as vector code (AVX-512, AVX2 or SSE2, chosen at run
// time). Each lane does the operations of a one-point evaluation in the same order,
// under the same settings and without fused multiply-add, so a lane whose values all
// stay finite holds the bits that the one-point evaluation gives, and that evaluation
// has no fault (a fault is always a non-finite result). A lane where anything was not
// finite is evaluated again on its own, the one-point way, which decides its value or
// its fault. The named functions and the power run lane by lane with the one-point
// code.
//
// Which intermediate values are checked: a non-finite value stays non-finite through
// + - * and as a dividend (inf * 0 and inf - inf are NaN), so only the final value, the
// divisors and the arguments of functions and powers need the test.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "Aritmetica.h"
#include "Columnas.h"
#include "FuncionesVectoriales.h"
#include "MotorExpresion.h"

namespace mathvyr {

namespace {

constexpr int Carril = columnas::Carril;

namespace vectoriales = aritmetica::rapidas::vectoriales;

// The vectors of a width: of doubles; of doubles read where they are aligned only as
// doubles (the caller's x values); of 64-bit lanes (the masks of comparisons).
template <int Bytes>
using VectorDe = typename vectoriales::Vector<Bytes>::D;
template <int Bytes>
using SueltoDe = typename vectoriales::Vector<Bytes>::Suelto;
template <int Bytes>
using EnterosDe = typename vectoriales::Vector<Bytes>::E;

// A column's storage, aligned for the widest vectors.
struct alignas(64) Columna {
    double v[Carril];
};

// The arithmetic of one operator over a column, in vectors of Bytes bytes. r may be a
// or b. `mancha` gathers b - b for the divisors: 0 where b is finite, NaN otherwise.
// a and b may be the caller's x values, aligned only as doubles.
template <int Bytes, char Op>
[[gnu::always_inline]] inline void Opera(const double* a, const double* b, double* r, double* mancha)
{
    using V = VectorDe<Bytes>;
    using Suelto = SueltoDe<Bytes>;
    constexpr int Ancho = Bytes / 8;
    for (int i = 0; i < Carril; i += Ancho) {
        const V x = *reinterpret_cast<const Suelto*>(a + i);
        const V y = *reinterpret_cast<const Suelto*>(b + i);
        V z;
        if constexpr (Op == '+') z = x + y;
        else if constexpr (Op == '-') z = x - y;
        else if constexpr (Op == '*') z = x * y;
        else {
            z = x / y;
            V* m = reinterpret_cast<V*>(mancha + i);
            *m = *m + (y - y);
        }
        *reinterpret_cast<V*>(r + i) = z;
    }
}

// The named function with letter L on a column, lane by lane with the one-point code:
// the value or the failure of each lane, or, with `hecho`, of the lanes a vector
// function left (hecho[i] not -1; 1 where the long double kernel is needed, which the
// one-point code would call after its fast function failed the same test). a holds the
// arguments, apart from r.
template <char L>
[[gnu::noinline]] void PorCarriles(const double* a, double* r, double* mancha, bool radianes,
                                   const std::int64_t* hecho = nullptr)
{
    for (int i = 0; i < Carril; ++i) {
        if (hecho && hecho[i] < 0) continue;
        double v;
        const bool bien = hecho && hecho[i] > 0
                              ? aritmetica::Guarda(aritmetica::ValorDeFuncion<L>(a[i], radianes), v, a[i])
                              : aritmetica::Unaria<L>(a[i], radianes, v);
        if (!bien || !std::isfinite(a[i]))
            mancha[i] = std::numeric_limits<double>::quiet_NaN();
        r[i] = v;
    }
}

// Whether every lane of a column was settled by vector code (hecho[i] -1 for all i), so
// that no lane is left to the one-point code.
template <int Bytes>
[[gnu::always_inline]] inline bool TodosHechos(const std::int64_t* hecho)
{
    using E = EnterosDe<Bytes>;
    E todos = *reinterpret_cast<const E*>(hecho);
    for (int i = Bytes / 8; i < Carril; i += Bytes / 8) todos &= *reinterpret_cast<const E*>(hecho + i);
    std::int64_t y = -1;
    for (int i = 0; i < Bytes / 8; ++i) y &= todos[i];
    return y == -1;
}

// A copy of column a, by vectors of the width that reads it next. The compiler turns a
// plain copy loop (or std::copy) into a copy by 16-byte pieces, and a vector read back
// from several narrower stores cannot be forwarded from them: the read waits for the
// stores to reach the cache. The empty statement keeps the loop a loop.
template <int Bytes>
[[gnu::always_inline]] inline void Copia(const double* a, double* destino)
{
    using V = VectorDe<Bytes>;
    using Suelto = SueltoDe<Bytes>;  // a may be the x values
    for (int i = 0; i < Carril; i += Bytes / 8) {
        *reinterpret_cast<V*>(destino + i) = *reinterpret_cast<const Suelto*>(a + i);
        __asm__("" ::: "memory");
    }
}

// A column of zeros: the tail of arguments given in radians.
alignas(64) constexpr double Ceros[Carril] = {};

// SIN, COS, EXP or LOG (letter L) of a column in vectors of Bytes bytes: the argument
// as the one-point code makes it (for SIN and COS in degrees, x * D2R in long double
// as a pair of doubles), the vector function, then the lanes it left. r may be a.
template <int Bytes, char L>
[[gnu::always_inline]] inline void Rapida(const double* a, double* r, double* mancha, bool radianes)
{
    alignas(64) double argumento[Carril];
    alignas(64) std::int64_t hecho[Carril];
    Copia<Bytes>(a, argumento);
    if constexpr (L == 'B' || L == 'C') {
        if (radianes) {
            vectoriales::Circular<Bytes>(argumento, Ceros, L == 'C', r, hecho, Carril);
        } else {
            alignas(64) double alto[Carril], bajo[Carril];
            for (int i = 0; i < Carril; ++i) {
                const long double v = static_cast<long double>(argumento[i]) * D2R;
                alto[i] = static_cast<double>(v);
                bajo[i] = static_cast<double>(v - alto[i]);
            }
            vectoriales::Circular<Bytes>(alto, bajo, L == 'C', r, hecho, Carril);
        }
    } else if constexpr (L == 'E') {
        vectoriales::Exponencial<Bytes>(argumento, r, hecho, Carril);
    } else {
        vectoriales::Logaritmo<Bytes>(argumento, r, hecho, Carril);
    }
    if (!TodosHechos<Bytes>(hecho)) PorCarriles<L>(argumento, r, mancha, radianes, hecho);
}


// a[i] to the even power n, lane by lane: the power rule's long double product rounded
// to double; with `hecho`, only the lanes a vector square left (hecho[i] 0).
void PotenciaPar(const double* a, int n, double* r, double* mancha, const std::int64_t* hecho = nullptr)
{
    for (int i = 0; i < Carril; ++i) {
        if (hecho && hecho[i]) continue;
        const double base = a[i];  // r may be a
        long double y;
        double v = 0;
        if (!aritmetica::PotenciaEntera(base, n, y) || !aritmetica::Guarda(y, v, base, static_cast<double>(n)) ||
            !std::isfinite(base))
            mancha[i] = std::numeric_limits<double>::quiet_NaN();
        r[i] = v;
    }
}

// Where rounding y + e first to long double (64 bits), then to double, gives y, as
// rounding it once does: y a double, |e| at most half an ulp of y. The two roundings
// differ only where the long double lands on the midpoint between y and its
// neighbour, which needs e within 2^-64 of the value of that half ulp; true (-1) where
// e is farther than 2^-62 from it and y is no power of two (whose neighbour below is
// nearer).
template <typename V, typename E>
[[gnu::always_inline]] inline E LejosDelPuntoMedio(V y, V e)
{
    const E bits = reinterpret_cast<E>(y);
    const V potencia = reinterpret_cast<V>(bits & 0x7FF0000000000000);  // 2^exponent of y
    const V distancia = vectoriales::Absoluto<V, E>(vectoriales::Absoluto<V, E>(e) - potencia * 0x1p-53);
    return ((bits & 0x000FFFFFFFFFFFFF) != 0) & (distancia > potencia * 0x1p-62);
}

// a[i]^2 as the power rule makes it: the exact square rounded to long double (64 bits),
// then to double. In vectors: the exact square is hi + lo (Dekker's product), which
// gives hi where LejosDelPuntoMedio says so. Left to the one-point code: the other
// lanes, and |a| outside [2^-400, 2^400] (where the square is not an exact pair, or
// overflows a double), NaN and the infinities among them.
template <int Bytes>
[[gnu::always_inline]] inline void Cuadrado(const double* a, double* r, std::int64_t* hecho)
{
    using V = VectorDe<Bytes>;
    using E = EnterosDe<Bytes>;
    for (int k = 0; k < Carril; k += vectoriales::Vector<Bytes>::Ancho) {
        const V x = *reinterpret_cast<const V*>(a + k);
        const V m = vectoriales::Absoluto<V, E>(x);
        V lo;
        const V hi = aritmetica::rapidas::ProductoExacto<vectoriales::Vector<Bytes>::ConFma>(x, x, lo);
        *reinterpret_cast<V*>(r + k) = hi;
        *reinterpret_cast<E*>(hecho + k) = (m >= 0x1p-400) & (m <= 0x1p400) & LejosDelPuntoMedio<V, E>(hi, lo);
    }
}

// The square root of a[i] as SQRT makes it: the long double root (64 bits) rounded to
// double. The exact root is q = s + (q - s) with s the correctly rounded double root,
// so s is the answer where LejosDelPuntoMedio says so. q - s is (a - s^2) / (q + s),
// with a - s^2 exact (Dekker's product, then a difference of near values) and the
// quotient by 2s good to far more than the margin. Left to the one-point code: the
// other lanes, and a outside [2^-900, 2^900] (zero, negatives, NaN and the infinities
// among them).
template <int Bytes>
[[gnu::always_inline]] inline void Raiz(const double* a, double* r, std::int64_t* hecho)
{
    using V = VectorDe<Bytes>;
    using E = EnterosDe<Bytes>;
    for (int k = 0; k < Carril; k += vectoriales::Vector<Bytes>::Ancho) {
        const V x = *reinterpret_cast<const V*>(a + k);
        const E vale = (x >= 0x1p-900) & (x <= 0x1p900);
        const V v = vale ? x : V{} + 1.0;  // no root of a negative or NaN is taken
        const V s = vectoriales::RaizCorrecta(v);
        V pe;
        const V p = aritmetica::rapidas::ProductoExacto<vectoriales::Vector<Bytes>::ConFma>(s, s, pe);
        const V diferencia = ((v - p) - pe) / (s + s);  // q - s
        *reinterpret_cast<V*>(r + k) = s;
        *reinterpret_cast<E*>(hecho + k) = vale & LejosDelPuntoMedio<V, E>(s, diferencia);
    }
}

// ABS and NEG, exact in every lane; a lane that is not finite is marked. r may be a.
template <int Bytes, char L>
[[gnu::always_inline]] inline void Signo(const double* a, double* r, double* mancha)
{
    using V = VectorDe<Bytes>;
    using E = EnterosDe<Bytes>;
    using Suelto = SueltoDe<Bytes>;  // a may be the x values
    for (int k = 0; k < Carril; k += vectoriales::Vector<Bytes>::Ancho) {
        const V x = *reinterpret_cast<const Suelto*>(a + k);
        V* m = reinterpret_cast<V*>(mancha + k);
        *m = *m + (x - x);
        *reinterpret_cast<V*>(r + k) = L == 'J' ? vectoriales::Absoluto<V, E>(x) : -x;
    }
}

// The named function with letter L on a column in vectors of Bytes bytes: vector code
// where there is some, then the lanes it left lane by lane; the one-point code for the
// other functions. r may be a.
template <int Bytes, char L>
[[gnu::always_inline]] inline void UnariaVectorial(const double* a, double* r, double* mancha, bool radianes)
{
    if constexpr (L == 'B' || L == 'C' || L == 'E' || L == 'F') {
        Rapida<Bytes, L>(a, r, mancha, radianes);
    } else if constexpr (L == 'J' || L == 'K') {
        Signo<Bytes, L>(a, r, mancha);
    } else if constexpr (L == 'O' || L == 'P') {
        alignas(64) double argumento[Carril];
        alignas(64) std::int64_t hecho[Carril];
        Copia<Bytes>(a, argumento);
        if constexpr (L == 'O') Cuadrado<Bytes>(argumento, r, hecho);
        else Raiz<Bytes>(argumento, r, hecho);
        if (!TodosHechos<Bytes>(hecho)) PorCarriles<L>(argumento, r, mancha, radianes, hecho);
    } else {
        PorCarriles<L>(a, r, mancha, radianes);
    }
}

// a[i]^2 for the power by a literal 2: the square of SQR, with the power rule's
// one-point code for the lanes it leaves.
template <int Bytes>
[[gnu::always_inline]] inline void PotenciaDos(const double* a, double* r, double* mancha)
{
    alignas(64) double base[Carril];
    alignas(64) std::int64_t hecho[Carril];
    Copia<Bytes>(a, base);
    Cuadrado<Bytes>(base, r, hecho);
    if (!TodosHechos<Bytes>(hecho)) PotenciaPar(base, 2, r, mancha, hecho);
}

// The marks of a column of x: NaN where x is not finite, +0 elsewhere (x - x).
template <int Bytes>
[[gnu::always_inline]] inline void Inicia(const double* x, double* mancha)
{
    using V = VectorDe<Bytes>;
    using Suelto = SueltoDe<Bytes>;  // the caller's x values
    for (int i = 0; i < Carril; i += Bytes / 8) {
        const V v = *reinterpret_cast<const Suelto*>(x + i);
        *reinterpret_cast<V*>(mancha + i) = v - v;
    }
}

// Marks the lanes where the final column r is not finite; true where no lane is marked
// (a mark is a NaN, an unmarked lane +0, all bits clear).
template <int Bytes>
[[gnu::always_inline]] inline bool Termina(const double* r, double* mancha)
{
    using V = VectorDe<Bytes>;
    using Suelto = SueltoDe<Bytes>;  // r may be the x values
    using E = EnterosDe<Bytes>;
    E bits = {};
    for (int i = 0; i < Carril; i += Bytes / 8) {
        const V v = *reinterpret_cast<const Suelto*>(r + i);
        V* m = reinterpret_cast<V*>(mancha + i);
        *m = *m + (v - v);
        bits |= reinterpret_cast<E>(*m);
    }
    std::int64_t todos = 0;
    for (int i = 0; i < Bytes / 8; ++i) todos |= bits[i];
    return todos == 0;
}

// Each width's code in functions of its own, each built for it.
struct DeSse2 {
    template <char Op>
    static void Opera(const double* a, const double* b, double* r, double* m) { mathvyr::Opera<16, Op>(a, b, r, m); }
    template <char L>
    static void Unaria(const double* a, double* r, double* m, bool rad) { UnariaVectorial<16, L>(a, r, m, rad); }
    static void PorDos(const double* a, double* r, double* m) { PotenciaDos<16>(a, r, m); }
    static void Inicia(const double* x, double* m) { mathvyr::Inicia<16>(x, m); }
    static bool Termina(const double* r, double* m) { return mathvyr::Termina<16>(r, m); }
};
struct DeAvx2 {
    template <char Op>
    [[gnu::target("avx2,fma")]] static void Opera(const double* a, const double* b, double* r, double* m)
    {
        mathvyr::Opera<32, Op>(a, b, r, m);
    }
    template <char L>
    [[gnu::target("avx2,fma")]] static void Unaria(const double* a, double* r, double* m, bool rad)
    {
        UnariaVectorial<32, L>(a, r, m, rad);
    }
    [[gnu::target("avx2,fma")]] static void PorDos(const double* a, double* r, double* m) { PotenciaDos<32>(a, r, m); }
    [[gnu::target("avx2,fma")]] static void Inicia(const double* x, double* m) { mathvyr::Inicia<32>(x, m); }
    [[gnu::target("avx2,fma")]] static bool Termina(const double* r, double* m) { return mathvyr::Termina<32>(r, m); }
};
struct DeAvx512 {
    template <char Op>
    [[gnu::target("avx512f,fma")]] static void Opera(const double* a, const double* b, double* r, double* m)
    {
        mathvyr::Opera<64, Op>(a, b, r, m);
    }
    template <char L>
    [[gnu::target("avx512f,fma")]] static void Unaria(const double* a, double* r, double* m, bool rad)
    {
        UnariaVectorial<64, L>(a, r, m, rad);
    }
    [[gnu::target("avx512f,fma")]] static void PorDos(const double* a, double* r, double* m)
    {
        PotenciaDos<64>(a, r, m);
    }
    [[gnu::target("avx512f,fma")]] static void Inicia(const double* x, double* m) { mathvyr::Inicia<64>(x, m); }
    [[gnu::target("avx512f,fma")]] static bool Termina(const double* r, double* m)
    {
        return mathvyr::Termina<64>(r, m);
    }
};

using FuncionDeColumna = void (*)(const double*, const double*, double*, double*);
using FuncionDeUnaColumna = void (*)(const double*, double*, double*, bool);

struct Operaciones {
    FuncionDeColumna op[4];          // + - * /
    FuncionDeUnaColumna unaria[18];  // the named functions, by letter from B
    void (*porDos)(const double*, double*, double*);  // the power by a literal 2
    void (*inicia)(const double*, double*);           // Inicia
    bool (*termina)(const double*, double*);          // Termina
};

template <typename W>
constexpr Operaciones TablaDe()
{
    return {{W::template Opera<'+'>, W::template Opera<'-'>, W::template Opera<'*'>, W::template Opera<'/'>},
            {W::template Unaria<'B'>, W::template Unaria<'C'>, W::template Unaria<'D'>, W::template Unaria<'E'>,
             W::template Unaria<'F'>, W::template Unaria<'G'>, W::template Unaria<'H'>, W::template Unaria<'I'>,
             W::template Unaria<'J'>, W::template Unaria<'K'>, W::template Unaria<'L'>, W::template Unaria<'M'>,
             W::template Unaria<'N'>, W::template Unaria<'O'>, W::template Unaria<'P'>, W::template Unaria<'Q'>,
             W::template Unaria<'R'>, W::template Unaria<'S'>},
            W::PorDos, W::Inicia, W::Termina};
}

constexpr Operaciones Sse2 = TablaDe<DeSse2>();
constexpr Operaciones Avx2 = TablaDe<DeAvx2>();
constexpr Operaciones Avx512 = TablaDe<DeAvx512>();

columnas::Vectores Detectados()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    // The wider vectors' code fuses its exact products: every such processor made so far
    // has fused multiply-add, but a virtual machine may hide it.
    if (!__builtin_cpu_supports("fma")) return columnas::Vectores::Sse2;
    if (__builtin_cpu_supports("avx512f")) return columnas::Vectores::Avx512;
    if (__builtin_cpu_supports("avx2")) return columnas::Vectores::Avx2;
#endif
    return columnas::Vectores::Sse2;
}

std::atomic<columnas::Vectores>& Elegidos()
{
    static std::atomic<columnas::Vectores> elegidos{columnas::Preferidos()};
    return elegidos;
}

const Operaciones& OperacionesElegidas()
{
    switch (Elegidos().load(std::memory_order_relaxed)) {
    case columnas::Vectores::Avx512: return Avx512;
    case columnas::Vectores::Avx2: return Avx2;
    default: return Sse2;
    }
}

// n when v is a literal even whole number from 2 to 16, else 0: powers the power rule
// computes by multiplications alone, which run here without its other tests (for such
// exponents the product of a zero is +0, as the rule's own answer for 0).
int ExponentePar(double v)
{
    for (int n = 2; n <= 16; n += 2)
        if (v == n) return n;
    return 0;
}

// The deepest the program's stack gets; a huge depth for a program that swaps its top
// values (an operator short of operands, which accepted expressions never make), left
// to the one-point evaluation.
int ProfundidadDe(const std::vector<TPosfija::Paso>& pasos)
{
    int d = 0, maxima = 0;
    for (const TPosfija::Paso& paso : pasos) {
        const int c = paso.codigo;
        if (c == TPosfija::Intercambia) return std::numeric_limits<int>::max() / 2;
        if (c == TPosfija::Operando || c == TPosfija::Cero || (c >= TPosfija::OperandosBinaria && c < TPosfija::Unaria))
            ++d;
        else if (c >= TPosfija::Binaria && c < TPosfija::BinariaOperando)
            --d;
        maxima = std::max(maxima, d);
    }
    return maxima;
}

} // namespace

namespace columnas {

Vectores Disponibles() { return Detectados(); }
Vectores Preferidos() { return Detectados() == Vectores::Sse2 ? Vectores::Sse2 : Vectores::Avx2; }
Vectores EnUso() { return Elegidos().load(std::memory_order_relaxed); }
bool Usa(Vectores v)
{
    if (static_cast<int>(v) > static_cast<int>(Detectados())) return false;
    Elegidos().store(v, std::memory_order_relaxed);
    return true;
}

} // namespace columnas

template <>
std::size_t MotorExpresion<double>::EvaluaColumnas(const TPosfija& p, const double* x, double* y, std::size_t n)
{
    const Operaciones& ops = OperacionesElegidas();
    const auto& pasos = p.Pasos();
    // An entry of the stack is a column of its own (propia[depth]), the column of x or a
    // constant's column; an operation on two slots leaves its value one depth above the
    // top.
    constexpr int Profundidad = Tpila2<double>::Capacidad + 3;
    if (ProfundidadDe(pasos) + 2 > Profundidad) [[unlikely]] return EvaluaPuntoAPunto(p, x, y, n);
    Columna propia[Profundidad];
    Columna copiaX, mancha;
    const double* pila[Profundidad];
    bool esX[CapacidadNumeros] = {};
    for (int i = 0; i <= FUltimaX; ++i) esX[FPosicionesX[i]] = true;
    // The column of each constant slot, filled the first time a column uses it.
    Columna constante[CapacidadNumeros];
    bool llena[CapacidadNumeros] = {};

    const bool antes = FError;
    const ClaseDeFalla fallaAntes = FUltimaFalla;
    std::size_t fallos = 0;
    for (std::size_t inicio = 0; inicio < n; inicio += Carril) {
        const int k = static_cast<int>(std::min<std::size_t>(Carril, n - inicio));
        // A whole column of x is read where it is; the last, shorter one is copied and
        // padded with zeros.
        const double* columnaX = x + inicio;
        if (k < Carril) {
            std::copy(x + inicio, x + inicio + k, copiaX.v);
            std::fill(copiaX.v + k, copiaX.v + Carril, 0.0);
            columnaX = copiaX.v;
        }
        ops.inicia(columnaX, mancha.v);

        int tope = -1;
        // The column of slot s: x's, or the constant's, which no operation writes.
        auto operando = [&](int s) -> const double* {
            if (esX[s]) return columnaX;
            if (!llena[s]) {
                std::fill(constante[s].v, constante[s].v + Carril, FNumeros[s]);
                llena[s] = true;
            }
            return constante[s].v;
        };
        // a Op b into the column of depth d. `par`: the exponent of a power by a literal
        // even whole number from 2 to 16, else 0.
        auto binaria = [&](int indice, const double* a, const double* b, int d, int par) {
            double* r = propia[d].v;
            if (indice < 4) {
                ops.op[indice](a, b, r, mancha.v);
                return;
            }
            if (par == 2) {
                ops.porDos(a, r, mancha.v);
                return;
            }
            if (par) {
                PotenciaPar(a, par, r, mancha.v);
                return;
            }
            for (int i = 0; i < Carril; ++i) {
                double v;
                const bool bien = indice == 4 ? aritmetica::Binaria<'^'>(a[i], b[i], v)
                                              : aritmetica::Binaria<'?'>(a[i], b[i], v);
                if (!bien || !std::isfinite(a[i]) || !std::isfinite(b[i])) mancha.v[i] = std::numeric_limits<double>::quiet_NaN();
                r[i] = v;
            }
        };
        auto par = [&](int indice, int slot) { return indice == 4 && !esX[slot] ? ExponentePar(FNumeros[slot]) : 0; };
        for (const TPosfija::Paso& paso : pasos) {
            const int c = paso.codigo;
            if (c == TPosfija::Operando) {
                ++tope;
                pila[tope] = operando(paso.slot);
            } else if (c == TPosfija::Cero) {
                ++tope;
                std::fill(propia[tope].v, propia[tope].v + Carril, 0.0);
                pila[tope] = propia[tope].v;
            } else if (c < TPosfija::BinariaOperando) {
                binaria(c - TPosfija::Binaria, pila[tope - 1], pila[tope], tope - 1, 0);
                --tope;
                pila[tope] = propia[tope].v;
            } else if (c < TPosfija::OperandosBinaria) {
                const double* b = operando(paso.slot);
                binaria(c - TPosfija::BinariaOperando, pila[tope], b, tope, par(c - TPosfija::BinariaOperando, paso.slot));
                pila[tope] = propia[tope].v;
            } else if (c < TPosfija::Unaria) {
                const double* a = operando(paso.slot);
                const double* b = operando(paso.slot2);
                binaria(c - TPosfija::OperandosBinaria, a, b, tope + 1, par(c - TPosfija::OperandosBinaria, paso.slot2));
                ++tope;
                pila[tope] = propia[tope].v;
            } else {
                const double* a = pila[tope];
                double* r = propia[tope].v;
                const int letra = c - TPosfija::Unaria;
                ops.unaria[letra](a, r, mancha.v, FRadianes);
                pila[tope] = r;
            }
        }
        // y may be x: each lane reads its x before its y is written.
        if (ops.termina(pila[tope], mancha.v)) [[likely]] {
            std::memmove(y + inicio, pila[tope], sizeof(double) * static_cast<std::size_t>(k));
            continue;
        }
        for (int i = 0; i < k; ++i) {
            double r = pila[tope][i];
            if (std::isnan(mancha.v[i])) [[unlikely]] {
                FError = false;
                const double xi = columnaX[i];
                if (!EvaluaCompilado(p, xi, r)) r = EvaluaConInterprete(p, xi);
                if (FError) {
                    r = std::numeric_limits<double>::quiet_NaN();
                    ++fallos;
                }
            }
            y[inicio + i] = r;
        }
    }
    FError = antes;
    FUltimaFalla = fallaAntes;
    // The compiler clears the upper halves of the vector registers when a function built
    // for AVX returns only when it optimises: without optimisation (a debug build) they
    // stay dirty, and the caller's SSE code would run at a fraction of its speed.
    if (&ops != &Sse2) __asm__ volatile("vzeroupper" ::: "memory");
    return fallos;
}

} // namespace mathvyr
