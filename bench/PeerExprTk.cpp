/*
 * Compiles an expression text once, then evaluates it by writing x and asking ExprTk for the
 * value. The symbol table holds a reference to the x inside Datos, so the compiled expression sees
 * each write without a lookup by name; Datos lives on the heap, which keeps that address fixed.
 */
#include "PeerExprTk.h"

// Only what the benchmark's expressions use; the rest of ExprTk is left out to keep the
// compilation short.
#define exprtk_disable_string_capabilities
#define exprtk_disable_rtl_io
#define exprtk_disable_rtl_io_file
#define exprtk_disable_rtl_vecops
#define exprtk_disable_caseinsensitivity
#include <exprtk.hpp>

namespace bench {

template <typename T>
struct ExprTk<T>::Datos {
    T x = 0;
    exprtk::symbol_table<T> simbolos;
    exprtk::expression<T> expresion;
    bool valida = false;
};

template <typename T>
ExprTk<T>::ExprTk(const char* texto) : FDatos(std::make_unique<Datos>())
{
    FDatos->simbolos.add_variable("x", FDatos->x);
    // The table must be registered before compile, or the parser would not know x.
    FDatos->expresion.register_symbol_table(FDatos->simbolos);
    exprtk::parser<T> compilador;
    FDatos->valida = compilador.compile(texto, FDatos->expresion);
}

// Defined here because unique_ptr needs the complete Datos to delete it.
template <typename T>
ExprTk<T>::~ExprTk() = default;

template <typename T>
bool ExprTk<T>::Valida() const
{
    return FDatos->valida;
}

template <typename T>
T ExprTk<T>::Suma(const T* xs, std::size_t n)
{
    T& x = FDatos->x;
    const exprtk::expression<T>& e = FDatos->expresion;
    T suma = 0;
    for (std::size_t i = 0; i < n; ++i) {
        x = xs[i];
        suma += e.value();
    }
    return suma;
}

template <typename T>
T ExprTk<T>::Evalua(T x)
{
    FDatos->x = x;
    return FDatos->expresion.value();
}

// The header declares these two instantiations extern, so their code must be generated here.
template class ExprTk<double>;
template class ExprTk<long double>;

} // namespace bench
