#include "Compilador.h"

#include <asmjit/x86.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "Aritmetica.h"
#include "Posfija.h"

// The assembler's copy in this build writes its diagnostics through this pointer
// (see expression/CMakeLists.txt).
extern "C" __attribute__((visibility("hidden"))) std::FILE* mathvyr_asmjit_stderr;
std::FILE* mathvyr_asmjit_stderr = stderr;

namespace mathvyr {

namespace {

using namespace asmjit;

// One runtime for the process. It is never destroyed, so that programs held by static
// objects can still give their code back while the process ends.
JitRuntime& Entorno()
{
    static JitRuntime* const entorno = new JitRuntime();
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

// Walks p as the code will, counting the values held at once (a temporary operand
// included). False when p uses a step that is not compiled, needs more than
// `registros` values, or does not leave exactly one value.
bool Analiza(const TPosfija& p, int registros, bool (*enLinea)(char), int& maxima, bool& llamadas)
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
            llamadas |= c == TPosfija::BinariaOperando + Elevado;
        } else if (c >= TPosfija::OperandosBinaria && c <= TPosfija::OperandosBinaria + Elevado) {
            pico = d + 2;
            ++d;
            llamadas |= c == TPosfija::OperandosBinaria + Elevado;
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

// What both emitters share: the registers of the three arguments, the frame in which
// values wait while a function is called, and the two ways out.
class Marco {
public:
    Marco(x86::Assembler& a, bool llamadas, int bytesDelMarco)
        : a(a), FLlamadas(llamadas), FBytes((bytesDelMarco + 15) / 16 * 16),
          numeros(llamadas ? x86::rbx : x86::rdi), resultado(llamadas ? x86::r12 : x86::rsi),
          radianes(llamadas ? x86::r13d : x86::edx), FFalla(a.newLabel())
    {
    }

    // Keeps the arguments in callee-saved registers when the code calls out; the three
    // pushes leave the stack 16-byte aligned for those calls.
    void Prologo()
    {
        if (!FLlamadas) return;
        a.push(x86::rbx);
        a.push(x86::r12);
        a.push(x86::r13);
        a.mov(x86::rbx, x86::rdi);
        a.mov(x86::r12, x86::rsi);
        a.mov(x86::r13d, x86::edx);
        if (FBytes > 0) a.sub(x86::rsp, FBytes);
    }

    void Retorna(int valor)
    {
        if (valor) a.mov(x86::eax, 1);
        else a.xor_(x86::eax, x86::eax);
        if (FLlamadas) {
            if (FBytes > 0) a.add(x86::rsp, FBytes);
            a.pop(x86::r13);
            a.pop(x86::r12);
            a.pop(x86::rbx);
        }
        a.ret();
    }

    // Calls fn with the stack slot of the given value (and a second pointer already in
    // rsi when the callee takes one); leaves through the failure exit when it returns 0.
    void Llama(const void* fn)
    {
        a.mov(x86::rax, reinterpret_cast<std::uint64_t>(fn));
        a.call(x86::rax);
        a.test(x86::eax, x86::eax);
        a.jz(FFalla);
    }

    // The failure exit, bound once at the end.
    void Falla()
    {
        a.bind(FFalla);
        Retorna(0);
    }

protected:
    x86::Assembler& a;
    bool FLlamadas;
    int FBytes;

public:
    const x86::Gp numeros;
    const x86::Gp resultado;
    const x86::Gp radianes;
    const Label FFalla;
};

// long double on the x87 unit: the values are the register stack itself, above a
// running sum of v - v over every value computed, which stays 0 unless one of them
// was an infinity or a NaN.
class EmisorX87 : public Marco {
public:
    using Numero = long double;
    static constexpr int Registros = 6;  // of eight: the sum and a copy of the top wait too
    static constexpr int Ancho = 16;     // sizeof(long double)
    static bool EnLinea(char l) { return l == 'J' || l == 'K' || l == 'O' || l == 'P'; }

    EmisorX87(x86::Assembler& a, int maxima, bool llamadas) : Marco(a, llamadas, (maxima + 1) * Ancho), FVigia(maxima) {}

    void Entrada()
    {
        Prologo();
        a.fldz();
    }

    void Carga(int slot)
    {
        a.fld(Slot(slot));
        ++d;
    }

    // st1 := st1 op st0, popping st0.
    void Opera(int op)
    {
        switch (op) {
        case Suma: a.faddp(x86::st1); break;
        case Resta: a.fsubp(x86::st1); break;
        case Producto: a.fmulp(x86::st1); break;
        default: a.fdivp(x86::st1); break;
        }
        --d;
        Vigila();
    }

    void OperaCon(int op, int slot)
    {
        Carga(slot);
        Opera(op);
    }

    void Potencia()
    {
        Guarda(d);
        a.lea(x86::rdi, Espera(d - 2));
        a.lea(x86::rsi, Espera(d - 1));
        Llama(reinterpret_cast<const void*>(&PotenciaEnSitio<Numero>));
        --d;
        Recupera(d);
        Vigila();
    }

    void PotenciaCon(int slot)
    {
        Guarda(d);
        a.lea(x86::rdi, Espera(d - 1));
        a.lea(x86::rsi, Slot(slot));
        Llama(reinterpret_cast<const void*>(&PotenciaEnSitio<Numero>));
        Recupera(d);
        Vigila();
    }

    void Funcion(char l)
    {
        switch (l) {
        case 'J': a.fabs(); return;
        case 'K': a.fchs(); return;
        case 'O': a.fmul(x86::st0, x86::st0); Vigila(); return;
        case 'P': a.fsqrt(); Vigila(); return;
        default: break;
        }
        Guarda(d);
        a.lea(x86::rdi, Espera(d - 1));
        a.mov(x86::esi, radianes);
        Llama(reinterpret_cast<const void*>(Nombradas<Numero>[static_cast<std::size_t>(l - 'B')]));
        Recupera(d);
        Vigila();
    }

    // The result goes out unless the sum (the last register left) is a NaN.
    void Salida()
    {
        Vigila();
        a.fstp(x86::tword_ptr(resultado));
        a.fucomip(x86::st0);
        a.jp(FFalla);
        Retorna(1);
        Falla();
    }

private:
    x86::Mem Slot(int slot) const { return x86::tword_ptr(numeros, slot * Ancho); }
    static x86::Mem Espera(int i) { return x86::tword_ptr(x86::rsp, i * Ancho); }

    // sum += top - top; the sum lies under the d values.
    void Vigila()
    {
        a.fld(x86::st0);
        a.fsub(x86::st0, x86::st0);
        a.faddp(x86::st(static_cast<std::uint32_t>(d + 1)));
    }

    // A call needs an empty register stack: the n values go to the frame, top last,
    // then the sum. The failure exit expects the stack empty.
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

    int d = 0;
    int FVigia;  // the frame slot of the running sum
};

// double on SSE2: value i of the stack lives in xmm i. xmm15 sums v - v over every
// value computed, which is 0 unless one of them was an infinity or a NaN.
class EmisorSse : public Marco {
public:
    using Numero = double;
    static constexpr int Registros = 14;
    static constexpr int Ancho = 8;
    static bool EnLinea(char l) { return l == 'J' || l == 'K'; }

    EmisorSse(x86::Assembler& a, int maxima, bool llamadas)
        : Marco(a, llamadas, (maxima + 1) * Ancho), FVigia(maxima)
    {
    }

    void Entrada()
    {
        Prologo();
        a.xorpd(Vigia, Vigia);
    }

    void Carga(int slot)
    {
        a.movsd(x86::xmm(static_cast<std::uint32_t>(d)), Slot(slot));
        ++d;
    }

    void Opera(int op)
    {
        const x86::Xmm izquierdo = Valor(d - 2), derecho = Valor(d - 1);
        switch (op) {
        case Suma: a.addsd(izquierdo, derecho); break;
        case Resta: a.subsd(izquierdo, derecho); break;
        case Producto: a.mulsd(izquierdo, derecho); break;
        default: a.divsd(izquierdo, derecho); break;
        }
        --d;
        Vigila(izquierdo);
    }

    void OperaCon(int op, int slot)
    {
        const x86::Xmm tope = Valor(d - 1);
        switch (op) {
        case Suma: a.addsd(tope, Slot(slot)); break;
        case Resta: a.subsd(tope, Slot(slot)); break;
        case Producto: a.mulsd(tope, Slot(slot)); break;
        default: a.divsd(tope, Slot(slot)); break;
        }
        Vigila(tope);
    }

    void Potencia()
    {
        Guarda(d);
        a.lea(x86::rdi, Espera(d - 2));
        a.lea(x86::rsi, Espera(d - 1));
        Llama(reinterpret_cast<const void*>(&PotenciaEnSitio<Numero>));
        --d;
        Recupera(d);
        Vigila(Valor(d - 1));
    }

    void PotenciaCon(int slot)
    {
        Guarda(d);
        a.lea(x86::rdi, Espera(d - 1));
        a.lea(x86::rsi, Slot(slot));
        Llama(reinterpret_cast<const void*>(&PotenciaEnSitio<Numero>));
        Recupera(d);
        Vigila(Valor(d - 1));
    }

    void Funcion(char l)
    {
        const x86::Xmm tope = Valor(d - 1);
        if (l == 'J' || l == 'K') {
            // Sign bit only, as the long double negation and magnitude rounded back.
            a.movq(x86::rax, tope);
            if (l == 'J') a.btr(x86::rax, 63);
            else a.btc(x86::rax, 63);
            a.movq(tope, x86::rax);
            return;
        }
        Guarda(d);
        a.lea(x86::rdi, Espera(d - 1));
        a.mov(x86::esi, radianes);
        Llama(reinterpret_cast<const void*>(Nombradas<Numero>[static_cast<std::size_t>(l - 'B')]));
        Recupera(d);
        Vigila(tope);
    }

    void Salida()
    {
        Vigila(Valor(0));
        a.ucomisd(Vigia, Vigia);
        a.jp(FFalla);
        a.movsd(x86::qword_ptr(resultado), Valor(0));
        Retorna(1);
        Falla();
    }

private:
    static inline const x86::Xmm Vigia = x86::xmm15;
    static inline const x86::Xmm Auxiliar = x86::xmm14;

    static x86::Xmm Valor(int i) { return x86::xmm(static_cast<std::uint32_t>(i)); }
    x86::Mem Slot(int slot) const { return x86::qword_ptr(numeros, slot * Ancho); }
    static x86::Mem Espera(int i) { return x86::qword_ptr(x86::rsp, i * Ancho); }

    void Vigila(const x86::Xmm& v)
    {
        a.movapd(Auxiliar, v);
        a.subsd(Auxiliar, v);
        a.addsd(Vigia, Auxiliar);
    }

    // Every xmm register is the callee's: the values and the running sum wait in the frame.
    void Guarda(int n)
    {
        for (int i = 0; i < n; ++i) a.movsd(Espera(i), Valor(i));
        a.movsd(Espera(FVigia), Vigia);
    }
    void Recupera(int n)
    {
        for (int i = 0; i < n; ++i) a.movsd(Valor(i), Espera(i));
        a.movsd(Vigia, Espera(FVigia));
    }

    int d = 0;
    int FVigia;  // the frame slot of the running sum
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
std::shared_ptr<const ProgramaCompilado> CompilaCon(const TPosfija& p)
{
    int maxima = 0;
    bool llamadas = false;
    if (!Analiza(p, Emisor::Registros, &Emisor::EnLinea, maxima, llamadas)) return nullptr;

    CodeHolder codigo;
    Registro registro;
    if (codigo.init(Entorno().environment()) != kErrorOk) return nullptr;
    codigo.setErrorHandler(&registro);
    x86::Assembler a(&codigo);
    Emisor e(a, maxima, llamadas);
    e.Entrada();
    Genera(e, p);
    e.Salida();
    if (registro.fallo) return nullptr;

    ProgramaCompilado::Funcion funcion = nullptr;
    if (Entorno().add(&funcion, &codigo) != kErrorOk) return nullptr;
    return std::make_shared<const ProgramaCompilado>(funcion);
}

} // namespace

ProgramaCompilado::~ProgramaCompilado() { Entorno().release(FFuncion); }

template <>
std::shared_ptr<const ProgramaCompilado> Compila<long double>(const TPosfija& p)
{
    return CompilaCon<EmisorX87>(p);
}

template <>
std::shared_ptr<const ProgramaCompilado> Compila<double>(const TPosfija& p)
{
    return CompilaCon<EmisorSse>(p);
}

} // namespace mathvyr
