/*
 * Turns a postfix text into steps in one left-to-right pass, tracking the stack depth an
 * evaluation would have at each point. Because that depth is known here, missing values become
 * explicit zero pushes and excess pushes are left out. The constructor stores the text first,
 * since the decoding reads it.
 */
#include "Posfija.h"

#include "Funciones.h"
#include "Pilas.h"

namespace mathvyr {

namespace {
constexpr int CapacidadOperandos = 51;
constexpr int CapacidadPila = Tpila2<double>::Capacidad;
} // namespace

TPosfija::TPosfija(std::string texto) : FTexto(std::move(texto)) { Decodifica(); }

int TPosfija::IndiceOperador(char c)
{
    switch (c) {
    case '+': return 0;
    case '-': return 1;
    case '*': return 2;
    case '/': return 3;
    case '^': return 4;
    default: return 5;
    }
}

void TPosfija::Decodifica()
{
    FPasos.clear();
    FTieneOperaciones = false;
    int operando = -1;  // the operand index of the last `A` read
    int profundidad = 0;
    auto mete = [&](Paso paso) {
        if (profundidad == CapacidadPila) return;  // a full stack drops the push
        FPasos.push_back(paso);
        ++profundidad;
    };
    for (char c : FTexto) {
        if (c == ')') break;
        if (c == 'A') {
            // Counts even when the push is dropped, so later operands keep their own slots.
            ++operando;
            if (operando < CapacidadOperandos)
                mete({Operando, static_cast<std::uint8_t>(operando), 0});
            else
                mete({Cero, 0, 0});
            continue;
        }
        FTieneOperaciones = true;
        if (LetrasDeFuncion.Contiene(c)) {
            // A function on an empty stack applies to 0; otherwise the depth stays as it was.
            if (profundidad == 0) mete({Cero, 0, 0});
            FPasos.push_back({static_cast<std::uint8_t>(Unaria + (c - 'B')), 0, 0});
            continue;
        }
        const auto operador = static_cast<std::uint8_t>(IndiceOperador(c));
        if (profundidad >= 2) {
            const std::size_t n = FPasos.size();
            Paso& ultimo = FPasos[n - 1];
            // Two trailing pushes are exactly the two top values, so `AA+A*` becomes slot 0 + slot
            // 1, then top * slot 2.
            if (ultimo.codigo == Operando && n >= 2 && FPasos[n - 2].codigo == Operando) {
                Paso& penultimo = FPasos[n - 2];
                penultimo = {static_cast<std::uint8_t>(OperandosBinaria + operador), penultimo.slot, ultimo.slot};
                FPasos.pop_back();
            } else if (ultimo.codigo == Operando) {
                ultimo.codigo = static_cast<std::uint8_t>(BinariaOperando + operador);
            } else {
                FPasos.push_back({static_cast<std::uint8_t>(Binaria + operador), 0, 0});
            }
            --profundidad;
            continue;
        }
        // Too few values: the missing ones read as 0, the left one first.
        if (profundidad == 1) {
            // The zero lands above the existing value, so the swap makes it the left operand: `A-`
            // gives 0 - A.
            mete({Cero, 0, 0});
            FPasos.push_back({Intercambia, 0, 0});
        } else {
            mete({Cero, 0, 0});
            mete({Cero, 0, 0});
        }
        FPasos.push_back({static_cast<std::uint8_t>(Binaria + operador), 0, 0});
        // Both branches reached depth 2, and the operator leaves one result.
        --profundidad;
    }
}

} // namespace mathvyr
