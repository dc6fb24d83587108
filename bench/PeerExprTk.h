#pragma once
// ExprTk, the fastest of the per-call peers, behind a small interface: its header is
// large and slow to compile, so it is compiled once, in PeerExprTk.cpp, and only when
// ./run bench found it (MATHVYR_EXPRTK_DIR).

#include <cstddef>
#include <memory>

namespace bench {

template <typename T>
class ExprTk {
public:
    // Compiles `texto` with x as its one variable; Valida() says whether it compiled.
    explicit ExprTk(const char* texto);
    ~ExprTk();
    bool Valida() const;

    // Evaluates the expression once per x, as a program calls it (x written, the value
    // read), and returns the sum of the values. The loop is compiled with ExprTk's
    // code, so the call per value is ExprTk's own, not one through this interface.
    T Suma(const T* xs, std::size_t n);
    T Evalua(T x);

private:
    struct Datos;
    std::unique_ptr<Datos> FDatos;
};

extern template class ExprTk<double>;
extern template class ExprTk<long double>;

} // namespace bench
