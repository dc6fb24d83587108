#include "FormatoNumero.h"

#include <charconv>
#include <cmath>

namespace platform {

QString FormatoFijo(long double x, int decimales)
{
    char texto[128];
    const auto formato = std::fabs(x) < 1e18L || !std::isfinite(x) ? std::chars_format::fixed
                                                                      : std::chars_format::scientific;
    const auto r = std::to_chars(texto, texto + sizeof texto, x, formato, decimales);
    return QString::fromLatin1(texto, static_cast<int>(r.ptr - texto));
}

} // namespace platform
