#pragma once
// The two stacks of the engine: characters for the postfix conversion and numbers
// for the evaluation. Both keep the index of their top element, -1 when empty.

namespace mathvyr {

struct Tpila {
    // An encoded expression has at most 100 characters; the conversion holds at most
    // those and its opening bracket.
    static constexpr int Capacidad = 128;
    char elementos[Capacidad] = {};
    int tope = -1;
};

template <typename T>
struct Tpila2 {
    static constexpr int Capacidad = 129;
    T elementos[Capacidad] = {};
    int tope = -1;
};

// Stack operations. A push onto a full stack is ignored, so that no input, however
// malformed, writes outside the stack.

inline void PilaVacia(Tpila& p) { p.tope = -1; }

inline void PilaMete(char c, Tpila& p)
{
    if (p.tope + 1 < Tpila::Capacidad) p.elementos[++p.tope] = c;
}

inline char PilaTope(const Tpila& p) { return p.tope < 0 ? '\0' : p.elementos[p.tope]; }

inline bool PilaSaca(Tpila& p)
{
    if (p.tope < 0) return false;
    p.elementos[p.tope--] = '\0';
    return true;
}

template <typename T>
void PilaVaciaDouble(Tpila2<T>& p) { p.tope = -1; }

template <typename T>
void MeteDouble(T v, Tpila2<T>& p)
{
    if (p.tope + 1 < Tpila2<T>::Capacidad) p.elementos[++p.tope] = v;
}

template <typename T>
T TopeDouble(const Tpila2<T>& p) { return p.tope < 0 ? T(0) : p.elementos[p.tope]; }

template <typename T>
bool SacaDouble(Tpila2<T>& p)
{
    if (p.tope < 0) return false;
    --p.tope;
    return true;
}

} // namespace mathvyr
