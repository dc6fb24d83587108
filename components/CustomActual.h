#pragma once
// The units' CustomActual texts, shared by every component of a unit and by the
// designer's editors: the components write them, and LeeCustomActual reads them, under
// one lock, so that components in several threads may accept expressions at once.

#include <mutex>

namespace mathvyr {

std::mutex& CerrojoCustomActual();

// texto := valor, under the lock.
template <typename CadLeer>
void EscribeCustomActual(CadLeer& texto, const CadLeer& valor)
{
    const std::lock_guard<std::mutex> cerrojo(CerrojoCustomActual());
    texto = valor;
}

// A copy of texto, read under the lock.
template <typename CadLeer>
CadLeer LeeCustomActual(const CadLeer& texto)
{
    const std::lock_guard<std::mutex> cerrojo(CerrojoCustomActual());
    return texto;
}

} // namespace mathvyr
