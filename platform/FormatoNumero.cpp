/*
 * Turns long doubles into text and back through std::to_chars and std::from_chars, which ignore
 * the process locale. Both formatters let to_chars do the rounding; the general one then takes the
 * digits and exponent apart and lays them out again with the caller's separator. The reader works
 * the other way, rewriting the separator as a point before parsing.
 */
#include "FormatoNumero.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {
inline namespace interno {

QString FormatoFijo(long double x, int decimales)
{
    char texto[128];
    const auto formato = std::fabs(x) < 1e18L || !std::isfinite(x) ? std::chars_format::fixed
                                                                      : std::chars_format::scientific;
    const auto r = std::to_chars(texto, texto + sizeof texto, x, formato, decimales);
    return QString::fromLatin1(texto, static_cast<int>(r.ptr - texto));
}

QString FormatoGeneral(long double x, int digitos, QChar separador)
{
    if (std::isnan(x)) return QStringLiteral("NAN");
    if (std::isinf(x)) return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Negative zero also compares equal to 0 here, so it is written without a sign.
    if (x == 0) return QStringLiteral("0");
    // Round once to the wanted significant digits: d.ddd...e+NN.
    char texto[64];
    // The precision counts digits after the point, hence digitos - 1. Rounding comes before the
    // choice of layout: 9.9996 with 4 digits becomes 1.000e+01, so it is laid out as 10.
    const auto r = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::scientific, digitos - 1);
    const std::string cientifico(texto, r.ptr);
    const auto e = cientifico.find('e');
    const bool negativo = cientifico[0] == '-';
    std::string cifras;
    for (std::size_t i = negativo ? 1 : 0; i < e; ++i)
        if (cientifico[i] != '.') cifras.push_back(cientifico[i]);
    const int exponente = std::stoi(cientifico.substr(e + 1));
    while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();

    QString salida = negativo ? QStringLiteral("-") : QString();
    // With 3 digits, 1234 rounds to 1.23e+03; its exponent 3 reaches digitos, giving 1.23E3.
    if (exponente < -4 || exponente >= digitos) {
        salida += QLatin1Char(cifras[0]);
        if (cifras.size() > 1) salida += separador + QString::fromLatin1(cifras.c_str() + 1);
        salida += QLatin1Char('E') + QString::number(exponente);
    } else if (exponente < 0) {
        // For 0.00123 the exponent is -3, so two zeros go between the separator and 123.
        salida += QLatin1Char('0') + QString(separador) + QString(-exponente - 1, QLatin1Char('0')) +
                  QString::fromLatin1(cifras.c_str());
    } else {
        const std::size_t enteras = static_cast<std::size_t>(exponente) + 1;
        // Stripped zeros that belong to the integer part come back: 1200 left 12 with four integer
        // places, so two are added.
        if (cifras.size() <= enteras) {
            salida += QString::fromLatin1(cifras.c_str()) + QString(static_cast<int>(enteras - cifras.size()), QLatin1Char('0'));
        } else {
            salida += QString::fromLatin1(cifras.c_str(), static_cast<int>(enteras)) + separador +
                      QString::fromLatin1(cifras.c_str() + enteras);
        }
    }
    return salida;
}

bool TextoANumero(const QString& texto, QChar separador, long double& valor)
{
    QString limpio = texto.trimmed();
    if (limpio.startsWith(QLatin1Char('+'))) limpio.remove(0, 1);
    std::string c;
    for (QChar q : limpio) {
        if (q == separador) {
            c.push_back('.');
        } else if ((q >= QLatin1Char('0') && q <= QLatin1Char('9')) || q == QLatin1Char('-') ||
                   q == QLatin1Char('e') || q == QLatin1Char('E')) {
            c.push_back(static_cast<char>(q.unicode()));
        } else {
            return false;  // letters (inf, nan), another separator, anything else
        }
    }
    if (c.empty()) return false;
    long double v = 0;
    const auto r = std::from_chars(c.data(), c.data() + c.size(), v);
    // from_chars stops at the first character it cannot use, so the end check refuses 1-2. On
    // failure valor keeps its old value.
    if (r.ec != std::errc() || r.ptr != c.data() + c.size() || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

} // namespace interno
} // namespace platform
