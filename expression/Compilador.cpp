#include "Compilador.h"

#include "Posfija.h"

#if MATHVYR_JIT

#include <asmjit/x86.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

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
// way out that hands the evaluation to the interpreter (a NaN result).
class Marco {
public:
    // x comes by address (long double, in rsi) or in xmm0 (double); radians follow.
    Marco(x86::Assembler& ensamblador, bool xPorDireccion, bool llamadas, int bytesDelMarco)
        : a(ensamblador), FLlamadas(llamadas), FXPorDireccion(xPorDireccion),
          FBytes(llamadas ? (bytesDelMarco + 15) / 16 * 16 + (xPorDireccion ? 0 : 8) : 0),
          numeros(llamadas ? x86::rbx : x86::rdi), direccionX(llamadas ? x86::r12 : x86::rsi),
          radianes(llamadas ? x86::r13d : (xPorDireccion ? x86::edx : x86::esi)), FFalla(ensamblador.newLabel())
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
};

// The steps that call out, the same for both emitters over their own registers. E
// provides Vigila(i) (the value i places below the top), Guarda(n) and Recupera(n)
// (the n values and what else lives in registers, to the frame and back) and
// Espera(i) (the frame slot of value i).
template <class E>
class Llamadas : public Marco {
public:
    using Marco::Marco;

    // The two top values a, b become a ^ b, by the power rule's code.
    void Potencia()
    {
        Propio().Vigila(0);
        Propio().Vigila(1);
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
        Propio().Vigila(0);
        Propio().Guarda(d);
        a.lea(x86::rdi, E::Espera(d - 1));
        a.lea(x86::rsi, b);
        Llama(reinterpret_cast<const void*>(&PotenciaEnSitio<typename E::Numero>));
        Propio().Recupera(d);
    }

    // The top value becomes the named function with letter l of it.
    void FuncionLlamada(char l)
    {
        Propio().Vigila(0);
        Propio().Guarda(d);
        a.lea(x86::rdi, E::Espera(d - 1));
        a.mov(x86::esi, radianes);
        Llama(reinterpret_cast<const void*>(Nombradas<typename E::Numero>[static_cast<std::size_t>(l - 'B')]));
        Propio().Recupera(d);
    }

    int d = 0;  // values on the evaluation stack

private:
    E& Propio() { return static_cast<E&>(*this); }
};

// How compiled code knows that no fault occurred: it sums v - v, which is 0 for a
// finite v and a NaN otherwise, over x, every divisor taken from the stack, every
// value handed to a named function or a power, and the result. Literals are finite,
// and + - * and the functions done in line keep an infinity or a NaN non-finite;
// only a division by it, or a function, can make it finite again, and those inputs
// are in the sum. A named function or power with finite inputs that succeeds gives a
// finite value. So a zero sum means every value was finite, and no fault occurred.

// long double on the x87 unit: the values are the register stack itself, above the
// sum. x is read where the caller holds it; the result goes back in st0.
class EmisorX87 : public Llamadas<EmisorX87> {
    friend class Llamadas<EmisorX87>;

public:
    using Numero = long double;
    static constexpr int Registros = 6;  // of eight: the sum and a copy of the top wait too
    static constexpr int Ancho = 16;     // sizeof(long double)
    static bool EnLinea(char l) { return l == 'J' || l == 'K' || l == 'O' || l == 'P'; }

    EmisorX87(x86::Assembler& ensamblador, const Escaneo<Numero>& e, int maxima, bool llamadas)
        : Llamadas(ensamblador, true, llamadas, (maxima + 1) * Ancho), FEscaneo(e), FVigia(maxima)
    {
    }

    void Entrada()
    {
        Prologo();
        a.fld(x86::tword_ptr(direccionX));
        a.fsub(x86::st0, x86::st0);
    }

    void Carga(int slot)
    {
        a.fld(Operando(slot));
        ++d;
    }

    void Opera(int op)
    {
        if (op == Cociente) Vigila(0);
        Aplica(op);
    }

    // The operand is a literal or x, both finite: the divisor needs no check.
    void OperaCon(int op, int slot)
    {
        Carga(slot);
        Aplica(op);
    }

    void PotenciaCon(int slot)
    {
        if (const int n = FEscaneo.ExponentePar(slot)) PotenciaPar(n);
        else PotenciaLlamada(Operando(slot));
    }

    void Funcion(char l)
    {
        switch (l) {
        case 'J': a.fabs(); return;
        case 'K': a.fchs(); return;
        case 'O': a.fmul(x86::st0, x86::st0); return;
        case 'P': a.fsqrt(); return;
        default: FuncionLlamada(l); return;
        }
    }

    // The result stays in st0 unless the sum under it is a NaN.
    void Salida()
    {
        const Label descarta = a.newLabel();
        Vigila(0);
        a.fxch(x86::st1);
        a.fucomip(x86::st0);
        a.jp(descarta);
        Retorna();
        a.bind(descarta);
        a.fstp(x86::st0);
        a.bind(FFalla);  // the register stack is empty here
        a.fldz();
        a.fdiv(x86::st0, x86::st0);
        Retorna();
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

    // sum += v - v for the value i places below the top; the sum lies under the d values.
    void Vigila(int i)
    {
        a.fld(x86::st(static_cast<std::uint32_t>(i)));
        a.fsub(x86::st0, x86::st0);
        a.faddp(x86::st(static_cast<std::uint32_t>(d + 1)));
    }

    // A call needs an empty register stack: the n values go to the frame, top last,
    // then the sum.
    void Guarda(int n)
    {
        for (int i = n - 1; i >= 0; --i) a.fstp(Espera(i));
        a.fstp(Espera(FVigia));
    }
    void Recupera(int n)
    {
        a.fld(Espera(FVigia));
        for (int i = 0; i < n; ++i) a.fld(Espera(i));
    }

    const Escaneo<Numero>& FEscaneo;
    int FVigia;  // the frame slot of the sum
};

// double on SSE2: value i of the stack lives in xmm i, x in xmm13 (it arrives in
// xmm0) and the sum in xmm15. The result goes back in xmm0.
class EmisorSse : public Llamadas<EmisorSse> {
    friend class Llamadas<EmisorSse>;

public:
    using Numero = double;
    static constexpr int Registros = 13;
    static constexpr int Ancho = 8;
    static bool EnLinea(char l) { return l == 'J' || l == 'K'; }

    EmisorSse(x86::Assembler& ensamblador, const Escaneo<Numero>& e, int maxima, bool llamadas)
        : Llamadas(ensamblador, false, llamadas, (maxima + 2) * Ancho), FEscaneo(e), FVigia(maxima)
    {
    }

    void Entrada()
    {
        Prologo();
        a.movapd(X, x86::xmm0);
        a.movapd(Vigia, X);
        a.subsd(Vigia, X);
    }

    void Carga(int slot)
    {
        if (FEscaneo.EsX(slot)) a.movapd(Valor(d), X);
        else a.movsd(Valor(d), Slot(slot));
        ++d;
    }

    void Opera(int op)
    {
        if (op == Cociente) Vigila(0);
        Aplica(op, Valor(d - 2), Valor(d - 1));
        --d;
    }

    // The operand is a literal or x, both finite: the divisor needs no check.
    void OperaCon(int op, int slot)
    {
        if (FEscaneo.EsX(slot)) Aplica(op, Valor(d - 1), X);
        else Aplica(op, Valor(d - 1), Slot(slot));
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
        } else {
            // x waits in the frame during the call, next to the sum.
            PotenciaLlamada(FEscaneo.EsX(slot) ? Espera(FVigia + 1) : Slot(slot));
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
        Vigila(0);
        a.ucomisd(Vigia, Vigia);
        a.jp(FFalla);
        Retorna();
        a.bind(FFalla);
        a.xorpd(x86::xmm0, x86::xmm0);
        a.divsd(x86::xmm0, x86::xmm0);
        Retorna();
    }

private:
    static inline const x86::Xmm X = x86::xmm13;
    static inline const x86::Xmm Auxiliar = x86::xmm14;
    static inline const x86::Xmm Vigia = x86::xmm15;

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

    // sum += v - v for the value i places below the top.
    void Vigila(int i)
    {
        const x86::Xmm v = Valor(d - 1 - i);
        a.movapd(Auxiliar, v);
        a.subsd(Auxiliar, v);
        a.addsd(Vigia, Auxiliar);
    }

    // Every xmm register is the callee's: the values, the sum and x wait in the frame.
    void Guarda(int n)
    {
        for (int i = 0; i < n; ++i) a.movsd(Espera(i), Valor(i));
        a.movsd(Espera(FVigia), Vigia);
        a.movsd(Espera(FVigia + 1), X);
    }
    void Recupera(int n)
    {
        for (int i = 0; i < n; ++i) a.movsd(Valor(i), Espera(i));
        a.movsd(Vigia, Espera(FVigia));
        a.movsd(X, Espera(FVigia + 1));
    }

    const Escaneo<Numero>& FEscaneo;
    int FVigia;  // the frame slots of the sum and of x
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
    return std::make_shared<const ProgramaCompilado>(funcion);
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
