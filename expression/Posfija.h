#pragma once
// The postfix form of an accepted expression: its text (operands `A`, function
// letters and the five operators) and, beside it, the same program decoded once into
// steps, so that an evaluation reads no characters, finds every operand slot without
// counting, and never tests the stack bounds.
//
// The decoding keeps the evaluation rules exactly, including those for malformed
// texts: an operator that finds too few values on the stack reads 0 for each missing
// one, an operand beyond the 51 slots reads 0, a push onto a full stack is dropped,
// and the program ends at the first `)`.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mathvyr {

class ProgramaCompilado;

class TPosfija {
public:
    // Step codes. Operands that meet a binary operator at once are fused with it:
    // two operands and their operator become one step, and an operand followed by an
    // operator becomes one step that combines the stack top with the operand's slot.
    enum Codigo : std::uint8_t {
        Operando,       // push slot
        Cero,           // push 0
        Intercambia,    // swap the two top values
        Binaria,        // + 0 .. 5 (+ - * / ^ other): pop b, pop a, push a op b
        BinariaOperando = Binaria + 6,          // + 0 .. 5: top := top op slot
        OperandosBinaria = BinariaOperando + 6, // + 0 .. 5: push slot op slot2
        Unaria = OperandosBinaria + 6,          // + 0 .. 17 (letters B..S): top := f(top)
    };
    struct Paso {
        std::uint8_t codigo;
        std::uint8_t slot;
        std::uint8_t slot2;
    };

    TPosfija() = default;
    explicit TPosfija(std::string texto);

    const std::string& Texto() const { return FTexto; }
    bool empty() const { return FTexto.empty(); }

    const std::vector<Paso>& Pasos() const { return FPasos; }
    // True when the program applies at least one operator or function.
    bool TieneOperaciones() const { return FTieneOperaciones; }

    // The same program as machine code, when the engine compiled it (Compilador.h).
    const ProgramaCompilado* Compilado() const { return FCompilado.get(); }
    void PonCompilado(std::shared_ptr<const ProgramaCompilado> compilado) { FCompilado = std::move(compilado); }

    // The offset of an operator character among + - * / ^ (5 for any other).
    static int IndiceOperador(char c);

private:
    void Decodifica();

    std::string FTexto;
    std::vector<Paso> FPasos;
    bool FTieneOperaciones = false;
    std::shared_ptr<const ProgramaCompilado> FCompilado;  // shared by copies of the program
};

} // namespace mathvyr
