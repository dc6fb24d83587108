// Compiles and links only against an asmjit whose interface is the one the expression
// compiler uses (expression/Compilador.cpp): the assembler, labels, x87 and SSE
// registers and operands, error handlers and the runtime with dual-mapped memory.
#include <asmjit/x86.h>

int main()
{
    using namespace asmjit;
    JitAllocator::CreateParams parametros{};
    parametros.options = JitAllocatorOptions::kUseDualMapping;
    JitRuntime entorno(&parametros);
    CodeHolder codigo;
    if (codigo.init(entorno.environment()) != kErrorOk) return 1;
    x86::Assembler a(&codigo);
    const Label fin = a.newLabel();
    const x86::Xmm x = x86::xmm0;
    a.addsd(x, x86::qword_ptr(x86::rdi, 8));
    a.fld(x86::tword_ptr(x86::rsi));
    a.fld(x86::st(1));
    a.faddp(x86::st(1));
    a.jmp(fin);
    a.bind(fin);
    a.ret();
    void* funcion = nullptr;
    if (entorno.add(&funcion, &codigo) != kErrorOk) return 1;
    entorno.release(funcion);
    return 0;
}
