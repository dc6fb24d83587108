#include "Compilador.h"

#include "Posfija.h"

#if MATHVYR_JIT

#include <asmjit/x86.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <type_traits>
#include <utility>
#include <vector>

#include "Aritmetica.h"

#if MATHVYR_ASMJIT_COPIA
// The copy of a static assembler in this build writes its diagnostics through this
// pointer (see expression/CMakeLists.txt).
extern "C" __attribute__((visibility("hidden"))) std::FILE* mathvyr_asmjit_stderr;
std::FILE* mathvyr_asmjit_stderr = stderr;
#endif

namespace mathvyr {

namespace {

using namespace asmjit;

// One runtime for the process. It is never destroyed, so that programs held by static
// objects can still give their code back while the process ends. Its memory is mapped
// twice, once writable and once executable, so that no page is ever both: the code is
// written through one view and run through the other, and a system that forbids
// writable executable memory still runs it. Where even that is refused, adding code
// fails and the interpreter evaluates everything.
JitRuntime& Entorno()
{
    static JitRuntime* const entorno = [] {
        JitAllocator::CreateParams parametros{};
        parametros.options = JitAllocatorOptions::kUseDualMapping;
        return new JitRuntime(&parametros);
    }();
    return *entorno;
}

// ------------------------------------------------------------ what the code calls

// The named function with letter L applied in place; 0 on a fault.
template <char L, typename T>
int FuncionNombrada(T* v, int radianes)
{
    T r;
    if (!aritmetica::Unaria<L>(*v, radianes != 0, r)) return 0;
    *v = r;
    return 1;
}

// a := a ^ b; 0 on a fault.
template <typename T>
int PotenciaEnSitio(T* a, const T* b)
{
    T r;
    if (!aritmetica::Potencia(*a, *b, r)) return 0;
    *a = r;
    return 1;
}

template <typename T>
using Nombrada = int (*)(T*, int);

template <typename T, std::size_t... I>
constexpr std::array<Nombrada<T>, sizeof...(I)> TablaDeNombradas(std::index_sequence<I...>)
{
    return {&FuncionNombrada<static_cast<char>('B' + I), T>...};
}

template <typename T>
constexpr auto Nombradas = TablaDeNombradas<T>(std::make_index_sequence<18>());

// The double engine's functions with a fast path, built for processors with fused
// multiply-add: the same doubles, fewer instructions (FuncionesRapidas.h).
template <char L>
MATHVYR_CON_FMA int FuncionNombradaConFma(double* v, int radianes)
{
    double r;
    if (!aritmetica::UnariaCon<L, true>(*v, radianes != 0, r)) return 0;
    *v = r;
    return 1;
}

// The function the code calls for letter l: the variant with fused multiply-add where
// there is one and the processor has it.
template <typename T>
Nombrada<T> NombradaPara(char l)
{
    if constexpr (std::is_same_v<T, double>) {
        if (aritmetica::rapidas::TieneRapida(l) && aritmetica::rapidas::FmaDisponible()) {
            switch (l) {
            case 'B': return &FuncionNombradaConFma<'B'>;
            case 'C': return &FuncionNombradaConFma<'C'>;
            case 'E': return &FuncionNombradaConFma<'E'>;
            default: return &FuncionNombradaConFma<'F'>;
            }
        }
    }
    return Nombradas<T>[static_cast<std::size_t>(l - 'B')];
}

// ------------------------------------------------------------ program shape

// Operator offsets, as TPosfija::IndiceOperador gives them.
constexpr int Suma = 0, Resta = 1, Producto = 2, Cociente = 3, Elevado = 4;

// What the compiler reads of the scan that produced the program: which slots hold x
// and the values of the others.
template <typename T>
struct Escaneo {
    const T* numeros;
    const int* posicionesX;
    int ultimaX;

    bool EsX(int slot) const { return std::find(posicionesX, posicionesX + ultimaX + 1, slot) != posicionesX + ultimaX + 1; }

    // The exponent of slot when it is a literal even whole number from 2 to 16: a
    // power the code computes by the multiplications the power rule makes (for such
    // exponents it never gives -0, and 0 to them is +0 either way).
    int ExponentePar(int slot) const
    {
        if (EsX(slot)) return 0;
        const T v = numeros[slot];
        for (int n = 2; n <= 16; n += 2)
            if (v == T(n)) return n;
        return 0;
    }
};

// Walks p as the code will, counting the values held at once (temporaries included).
// False when p uses a step that is not compiled, needs more than `registros` values,
// or does not leave exactly one value.
template <typename T>
bool Analiza(const TPosfija& p, const Escaneo<T>& e, int registros, bool (*enLinea)(char), int& maxima,
             bool& llamadas)
{
    int d = 0;
    maxima = 0;
    llamadas = false;
    for (const TPosfija::Paso& paso : p.Pasos()) {
        const int c = paso.codigo;
        int pico;
        if (c == TPosfija::Operando) {
            pico = ++d;
        } else if (c >= TPosfija::Binaria && c <= TPosfija::Binaria + Elevado) {
            if (d < 2) return false;
            pico = d--;
            llamadas |= c == TPosfija::Binaria + Elevado;
        } else if (c >= TPosfija::BinariaOperando && c <= TPosfija::BinariaOperando + Elevado) {
            if (d < 1) return false;
            pico = d + 1;
            llamadas |= c == TPosfija::BinariaOperando + Elevado && !e.ExponentePar(paso.slot);
        } else if (c >= TPosfija::OperandosBinaria && c <= TPosfija::OperandosBinaria + Elevado) {
            pico = d + 2;
            ++d;
            llamadas |= c == TPosfija::OperandosBinaria + Elevado && !e.ExponentePar(paso.slot2);
        } else if (c >= TPosfija::Unaria && c < TPosfija::Unaria + 18) {
            if (d < 1) return false;
            pico = d;
            llamadas |= !enLinea(static_cast<char>('B' + (c - TPosfija::Unaria)));
        } else {
            return false;
        }
        maxima = std::max(maxima, pico);
        if (maxima > registros) return false;
    }
    return d == 1;
}

// ------------------------------------------------------------ emitters

// What both emitters share: the argument registers, the frame in which values wait
// while a function is called, the power by multiplications on the x87 unit, and the
// way out that hands the evaluation to the interpreter (a NaN result, loaded from the
// constants after the code: a NaN computed as 0/0 would raise the invalid-operation
// flag).
class Marco {
public:
    // x comes by address (long double, in rsi) or in xmm0 (double); radians follow.
    Marco(x86::Assembler& ensamblador, bool xPorDireccion, bool llamadas, int bytesDelMarco)
        : a(ensamblador), FLlamadas(llamadas), FXPorDireccion(xPorDireccion),
          FBytes(llamadas ? (bytesDelMarco + 15) / 16 * 16 + (xPorDireccion ? 0 : 8) : 0),
          numeros(llamadas ? x86::rbx : x86::rdi), direccionX(llamadas ? x86::r12 : x86::rsi),
          radianes(llamadas ? x86::r13d : (xPorDireccion ? x86::edx : x86::esi)), FFalla(ensamblador.newLabel()),
          FConstantes(ensamblador.newLabel())
    {
    }

    // Keeps the arguments in callee-saved registers when the code calls out; the
    // pushes and the frame leave the stack 16-byte aligned for those calls.
    void Prologo()
    {
        if (!FLlamadas) return;
        a.push(x86::rbx);
        if (FXPorDireccion) a.push(x86::r12);
        a.push(x86::r13);
        a.mov(x86::rbx, x86::rdi);
        if (FXPorDireccion) {
            a.mov(x86::r12, x86::rsi);
            a.mov(x86::r13d, x86::edx);
        } else {
            a.mov(x86::r13d, x86::esi);
        }
        a.sub(x86::rsp, FBytes);
    }

    void Retorna()
    {
        if (FLlamadas) {
            a.add(x86::rsp, FBytes);
            a.pop(x86::r13);
            if (FXPorDireccion) a.pop(x86::r12);
            a.pop(x86::rbx);
        }
        a.ret();
    }

    // Calls fn (its pointer arguments already in rdi and rsi); leaves through the
    // failure exit when it returns 0.
    void Llama(const void* fn)
    {
        a.mov(x86::rax, reinterpret_cast<std::uint64_t>(fn));
        a.call(x86::rax);
        a.test(x86::eax, x86::eax);
        a.jz(FFalla);
    }

    // The repeated squaring of the power rule for the even exponent n, on the x87
    // stack top: base squared while the exponent is even, the product taken when odd.
    void PotenciaPar(int n)
    {
        bool producto = false;  // the product sits above the base once taken
        for (unsigned y = static_cast<unsigned>(n); y > 0;) {
            while ((y & 1u) == 0) {
                y >>= 1;
                if (producto) a.fxch(x86::st1);
                a.fmul(x86::st0, x86::st0);
                if (producto) a.fxch(x86::st1);
            }
            --y;
            if (producto) a.fmul(x86::st0, x86::st1);
            else a.fld(x86::st0);
            producto = true;
        }
        a.fstp(x86::st1);
    }

    // The constants after the code, aligned to 16 bytes: the quiet NaN of the failure
    // exit first, in 16 bytes, then the emitter's `extra` 64-bit words.
    template <std::size_t N>
    void Constantes(const std::array<std::uint64_t, N>& extra)
    {
        a.align(AlignMode::kData, 16);
        a.bind(FConstantes);
        a.embedUInt64(NaN);
        a.embedUInt64(0);
        for (std::uint64_t palabra : extra) a.embedUInt64(palabra);
    }
    x86::Mem Constante(int palabra) const { return x86::qword_ptr(FConstantes, palabra * 8); }

    static constexpr std::uint64_t NaN = 0x7FF8000000000000;  // the double quiet NaN
    static constexpr int PalabrasPropias = 2;                  // the NaN, padded to 16 bytes

protected:
    x86::Assembler& a;
    bool FLlamadas;
    bool FXPorDireccion;
    int FBytes;

public:
    const x86::Gp numeros;
    const x86::Gp direccionX;
    const x86::Gp radianes;
    const Label FFalla;
    const Label FConstantes;
};

// The steps that call out, the same for both emitters over their own registers. E
// provides Guarda(n) and Recupera(n) (the n values and what else lives in registers,
// to the frame and back) and Espera(i) (the frame slot of value i).
template <class E>
class Llamadas : public Marco {
public:
    using Marco::Marco;

    // The two top values a, b become a ^ b, by the power rule's code.
    void Potencia()
    {
        Propio().Guarda(d);
        a.lea(x86::rdi, E::Espera(d - 2));
        a.lea(x86::rsi, E::Espera(d - 1));
        Llama(reinterpret_cast<const void*>(&PotenciaEnSitio<typename E::Numero>));
        --d;
        Propio().Recupera(d);
    }

protected:
    // The top value becomes top ^ b, where b is the operand at `b`.
    void PotenciaLlamada(const x86::Mem& b)
    {
        Propio().Guarda(d);
        a.lea(x86::rdi, E::Espera(d - 1));
        a.lea(x86::rsi, b);
        Llama(reinterpret_cast<const void*>(&PotenciaEnSitio<typename E::Numero>));
        Propio().Recupera(d);
    }

    // The top value becomes the named function with letter l of it.
    void FuncionLlamada(char l)
    {
        Propio().Guarda(d);
        a.lea(x86::rdi, E::Espera(d - 1));
        a.mov(x86::esi, radianes);
        Llama(reinterpret_cast<const void*>(NombradaPara<typename E::Numero>(l)));
        Propio().Recupera(d);
    }

    int d = 0;  // values on the evaluation stack

private:
    E& Propio() { return static_cast<E&>(*this); }
};

// How compiled code knows that no fault occurred: it checks x, and the value of every
// step that can turn finite values into an infinity or a NaN (+ - * /, the square, the
// square root and the power by multiplications), and leaves at the first that is not
// finite. Literals are finite; the magnitude and the negation keep a value finite; a
// named function or power called with finite inputs gives a finite value or reports
// its fault. So code that reaches its end computed finite values only, and no fault
// occurred. Stopping there is what the interpreter does at a fault, after the same
// steps in the same order: the code raises no floating-point flag that the interpreter
// does not raise too (going on, an infinity times 0 would raise the invalid-operation
// flag, a later step the inexact flag). The checks themselves are quiet: they compare
// or test bits, never compute with the value (v - v would raise the invalid-operation
// flag for an infinity).

// long double on the x87 unit: the values are the register stack itself. x, in memory,
// is checked by its exponent bits; a value on the stack by a quiet comparison of its
// magnitude with the infinity, equal to it or unordered when it is an infinity or a
// NaN. x is read where the caller holds it; the result goes
// back in st0.
class EmisorX87 : public Llamadas<EmisorX87> {
    friend class Llamadas<EmisorX87>;

public:
    using Numero = long double;
    static constexpr int Registros = 6;  // of eight: a check takes two more
    static constexpr int Ancho = 16;     // sizeof(long double)
    static bool EnLinea(char l) { return l == 'J' || l == 'K' || l == 'O' || l == 'P'; }

    EmisorX87(x86::Assembler& ensamblador, const Escaneo<Numero>& e, int maxima, bool llamadas)
        : Llamadas(ensamblador, true, llamadas, maxima * Ancho), FEscaneo(e)
    {
        // FSalidas[n] leaves with n values on the register stack, popping them.
        FSalidas.push_back(FFalla);
        for (int n = 1; n <= maxima; ++n) FSalidas.push_back(a.newLabel());
    }

    void Entrada()
    {
        Prologo();
        a.movzx(x86::eax, x86::word_ptr(direccionX, 8));
        a.and_(x86::eax, 0x7FFF);
        a.cmp(x86::eax, 0x7FFF);
        a.je(FFalla);
    }

    void Carga(int slot)
    {
        a.fld(Operando(slot));
        ++d;
    }

    void Opera(int op)
    {
        Aplica(op);
        Vigila();
    }

    void OperaCon(int op, int slot)
    {
        Carga(slot);
        Aplica(op);
        Vigila();
    }

    void PotenciaCon(int slot)
    {
        if (const int n = FEscaneo.ExponentePar(slot)) {
            PotenciaPar(n);
            Vigila();
        } else {
            PotenciaLlamada(Operando(slot));
        }
    }

    void Funcion(char l)
    {
        switch (l) {
        case 'J': a.fabs(); return;
        case 'K': a.fchs(); return;
        case 'O': a.fmul(x86::st0, x86::st0); Vigila(); return;
        case 'P': a.fsqrt(); Vigila(); return;
        default: FuncionLlamada(l); return;
        }
    }

    // The result in st0; the ways out with values left pop them and reach the failure
    // exit, where the register stack is empty.
    void Salida()
    {
        Retorna();
        for (int n = static_cast<int>(FSalidas.size()) - 1; n >= 1; --n) {
            a.bind(FSalidas[static_cast<std::size_t>(n)]);
            a.fstp(x86::st0);
        }
        a.bind(FFalla);
        a.fld(Constante(0));
        Retorna();
        // The double infinity, which the x87 unit loads exactly.
        Constantes(std::array<std::uint64_t, 1>{0x7FF0000000000000});
    }

private:
    x86::Mem Operando(int slot) const
    {
        if (FEscaneo.EsX(slot)) return x86::tword_ptr(direccionX);
        return x86::tword_ptr(numeros, slot * Ancho);
    }
    static x86::Mem Espera(int i) { return x86::tword_ptr(x86::rsp, i * Ancho); }

    // st1 := st1 op st0, popping st0.
    void Aplica(int op)
    {
        switch (op) {
        case Suma: a.faddp(x86::st1); break;
        case Resta: a.fsubp(x86::st1); break;
        case Producto: a.fmulp(x86::st1); break;
        default: a.fdivp(x86::st1); break;
        }
        --d;
    }

    // Leaves, with the d values, unless the top value is finite: its magnitude compared
    // with the infinity sets the zero flag when equal or unordered.
    void Vigila()
    {
        a.fld(x86::st0);
        a.fabs();
        a.fld(Constante(Infinito));
        a.fucomip(x86::st1);
        a.fstp(x86::st0);
        a.je(FSalidas[static_cast<std::size_t>(d)]);
    }

    // A call needs an empty register stack: the n values go to the frame, top last.
    void Guarda(int n)
    {
        for (int i = n - 1; i >= 0; --i) a.fstp(Espera(i));
    }
    void Recupera(int n)
    {
        for (int i = 0; i < n; ++i) a.fld(Espera(i));
    }

    static constexpr int Infinito = PalabrasPropias;  // the word of the constants that holds it

    const Escaneo<Numero>& FEscaneo;
    std::vector<Label> FSalidas;
};

// double on SSE2: value i of the stack lives in xmm i, x in xmm13 (it arrives in
// xmm0). A check tests the value's bits as an integer: without the sign, they are at
// least those of the infinity exactly when the value is an infinity or a NaN. Integer
// steps raise no flag. The result goes back in xmm0.
class EmisorSse : public Llamadas<EmisorSse> {
    friend class Llamadas<EmisorSse>;

public:
    using Numero = double;
    static constexpr int Registros = 13;
    static constexpr int Ancho = 8;
    static bool EnLinea(char l) { return l == 'J' || l == 'K'; }

    EmisorSse(x86::Assembler& ensamblador, const Escaneo<Numero>& e, int maxima, bool llamadas)
        : Llamadas(ensamblador, false, llamadas, (maxima + 1) * Ancho), FEscaneo(e), FEsperaX(maxima)
    {
    }

    void Entrada()
    {
        Prologo();
        a.movapd(X, x86::xmm0);
        Vigila(X);
    }

    void Carga(int slot)
    {
        if (FEscaneo.EsX(slot)) a.movapd(Valor(d), X);
        else a.movsd(Valor(d), Slot(slot));
        ++d;
    }

    void Opera(int op)
    {
        Aplica(op, Valor(d - 2), Valor(d - 1));
        --d;
        Vigila(Valor(d - 1));
    }

    void OperaCon(int op, int slot)
    {
        if (FEscaneo.EsX(slot)) Aplica(op, Valor(d - 1), X);
        else Aplica(op, Valor(d - 1), Slot(slot));
        Vigila(Valor(d - 1));
    }

    // An even literal exponent goes through the x87 unit, in the red zone under the
    // stack pointer: the long double product rounded to double, as the power rule does.
    void PotenciaCon(int slot)
    {
        if (const int n = FEscaneo.ExponentePar(slot)) {
            const x86::Xmm tope = Valor(d - 1);
            const x86::Mem temporal = x86::qword_ptr(x86::rsp, -8);
            a.movsd(temporal, tope);
            a.fld(temporal);
            PotenciaPar(n);
            a.fstp(temporal);
            a.movsd(tope, temporal);
            Vigila(tope);
        } else {
            // x waits in the frame during the call, above the values.
            PotenciaLlamada(FEscaneo.EsX(slot) ? Espera(FEsperaX) : Slot(slot));
        }
    }

    void Funcion(char l)
    {
        if (l != 'J' && l != 'K') {
            FuncionLlamada(l);
            return;
        }
        // Sign bit only, as the long double negation and magnitude rounded back.
        const x86::Xmm tope = Valor(d - 1);
        a.movq(x86::rax, tope);
        if (l == 'J') a.btr(x86::rax, 63);
        else a.btc(x86::rax, 63);
        a.movq(tope, x86::rax);
    }

    void Salida()
    {
        Retorna();
        a.bind(FFalla);
        a.movsd(x86::xmm0, Constante(0));
        Retorna();
        // The bits of the infinity, shifted left by one (the sign out).
        Constantes(std::array<std::uint64_t, 1>{0xFFE0000000000000});
    }

private:
    static inline const x86::Xmm X = x86::xmm13;

    static x86::Xmm Valor(int i) { return x86::xmm(static_cast<std::uint32_t>(i)); }
    x86::Mem Slot(int slot) const { return x86::qword_ptr(numeros, slot * Ancho); }
    static x86::Mem Espera(int i) { return x86::qword_ptr(x86::rsp, i * Ancho); }

    template <typename Derecho>
    void Aplica(int op, const x86::Xmm& izquierdo, const Derecho& derecho)
    {
        switch (op) {
        case Suma: a.addsd(izquierdo, derecho); break;
        case Resta: a.subsd(izquierdo, derecho); break;
        case Producto: a.mulsd(izquierdo, derecho); break;
        default: a.divsd(izquierdo, derecho); break;
        }
    }

    // Leaves unless v is finite.
    void Vigila(const x86::Xmm& v)
    {
        a.movq(x86::rax, v);
        a.add(x86::rax, x86::rax);
        a.cmp(x86::rax, Constante(Infinito));
        a.jae(FFalla);
    }

    // Every xmm register is the callee's: the values and x wait in the frame.
    void Guarda(int n)
    {
        for (int i = 0; i < n; ++i) a.movsd(Espera(i), Valor(i));
        a.movsd(Espera(FEsperaX), X);
    }
    void Recupera(int n)
    {
        for (int i = 0; i < n; ++i) a.movsd(Valor(i), Espera(i));
        a.movsd(X, Espera(FEsperaX));
    }

    static constexpr int Infinito = PalabrasPropias;  // the word of the constants that holds it

    const Escaneo<Numero>& FEscaneo;
    int FEsperaX;  // the frame slot of x
};

template <class Emisor>
void Genera(Emisor& e, const TPosfija& p)
{
    for (const TPosfija::Paso& paso : p.Pasos()) {
        const int c = paso.codigo;
        if (c == TPosfija::Operando) {
            e.Carga(paso.slot);
        } else if (c >= TPosfija::Unaria) {
            e.Funcion(static_cast<char>('B' + (c - TPosfija::Unaria)));
        } else if (c >= TPosfija::OperandosBinaria) {
            e.Carga(paso.slot);
            if (c - TPosfija::OperandosBinaria == Elevado) e.PotenciaCon(paso.slot2);
            else e.OperaCon(c - TPosfija::OperandosBinaria, paso.slot2);
        } else if (c >= TPosfija::BinariaOperando) {
            if (c - TPosfija::BinariaOperando == Elevado) e.PotenciaCon(paso.slot);
            else e.OperaCon(c - TPosfija::BinariaOperando, paso.slot);
        } else {
            if (c - TPosfija::Binaria == Elevado) e.Potencia();
            else e.Opera(c - TPosfija::Binaria);
        }
    }
}

// Records that the assembler refused an instruction.
class Registro : public ErrorHandler {
public:
    void handleError(Error, const char*, BaseEmitter*) override { fallo = true; }
    bool fallo = false;
};

template <class Emisor>
std::shared_ptr<const ProgramaCompilado> CompilaCon(const TPosfija& p, const Escaneo<typename Emisor::Numero>& escaneo)
{
    int maxima = 0;
    bool llamadas = false;
    if (!Analiza(p, escaneo, Emisor::Registros, &Emisor::EnLinea, maxima, llamadas)) return nullptr;

    CodeHolder codigo;
    Registro registro;
    if (codigo.init(Entorno().environment()) != kErrorOk) return nullptr;
    codigo.setErrorHandler(&registro);
    x86::Assembler a(&codigo);
    Emisor e(a, escaneo, maxima, llamadas);
    e.Entrada();
    Genera(e, p);
    e.Salida();
    if (registro.fallo) return nullptr;

    void* funcion = nullptr;
    if (Entorno().add(&funcion, &codigo) != kErrorOk) return nullptr;
    // Nothing called, and no square root, whose fault the interpreter hands to the C
    // library (which may make its NaN with SSE arithmetic).
    const bool soloX87 = std::is_same_v<typename Emisor::Numero, long double> && !llamadas &&
                         std::none_of(p.Pasos().begin(), p.Pasos().end(), [](const TPosfija::Paso& paso) {
                             return paso.codigo == TPosfija::Unaria + ('P' - 'B');
                         });
    return std::make_shared<const ProgramaCompilado>(funcion, soloX87);
}

} // namespace

ProgramaCompilado::~ProgramaCompilado() { Entorno().release(FCodigo); }

template <>
std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija& p, const long double* numeros, const int* posicionesX,
                                                 int ultimaX)
{
    return CompilaCon<EmisorX87>(p, {numeros, posicionesX, ultimaX});
}

template <>
std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija& p, const double* numeros, const int* posicionesX,
                                                 int ultimaX)
{
    return CompilaCon<EmisorSse>(p, {numeros, posicionesX, ultimaX});
}

} // namespace mathvyr

#else  // no assembler in this build: nothing is compiled, the interpreter evaluates

namespace mathvyr {

ProgramaCompilado::~ProgramaCompilado() = default;

template <>
std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija&, const long double*, const int*, int)
{
    return nullptr;
}

template <>
std::shared_ptr<const ProgramaCompilado> Compila(const TPosfija&, const double*, const int*, int)
{
    return nullptr;
}

} // namespace mathvyr

#endif
