#pragma once
// The change signal of a published property: the value last announced, and the rule
// that a signal goes out once per change of the value. A writer compares every
// property once its work is done, so a value that changes twice inside one write (a
// handler writing it again) is announced as often as it really changed, never twice
// for one change. NaN equals NaN here: storing NaN again is no change. Rectangles
// compare exactly, to the last bit of each edge.

#include <QRectF>
#include <type_traits>
#include <utility>

namespace platform {

template <typename T>
class ValorAvisado {
public:
    explicit ValorAvisado(T inicial = T()) : FUltimo(std::move(inicial)) {}

    // Calls avisa(actual) when `actual` differs from the value announced last.
    template <typename Avisa>
    void Compara(const T& actual, Avisa&& avisa)
    {
        if (Iguales(actual, FUltimo)) return;
        FUltimo = actual;
        avisa(actual);
    }

private:
    static bool Iguales(const T& a, const T& b)
    {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (a != a && b != b);
        else if constexpr (std::is_same_v<T, QRectF>)  // exactly: QRectF's == is fuzzy
            return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
        else
            return a == b;
    }

    T FUltimo;
};

} // namespace platform
