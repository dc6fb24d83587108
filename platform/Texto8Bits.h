#pragma once
/// @file Texto8Bits.h
/// Conversions between Qt's text and the 8-bit texts of the components. A character
/// that has no 8-bit (Latin-1) form becomes '?', which no expression accepts: such a
/// text is refused, never turned into a different valid expression.

#include <QByteArray>
#include <QString>
#include <string>

#include <MathVYR/CadLeer.h>

namespace platform {

/// `texto` as 8-bit (Latin-1) text.
inline std::string A8Bits(const QString& texto)
{
    const QByteArray latin1 = texto.toLatin1();
    return std::string(latin1.constData(), static_cast<std::size_t>(latin1.size()));
}

/// 8-bit (Latin-1) text as a QString.
inline QString DeTexto8Bits(const std::string& texto)
{
    return QString::fromLatin1(texto.data(), static_cast<int>(texto.size()));
}

/// `texto` as an expression text: its first 200 characters, marked as cut when the
/// rest said something (see mathvyr::CadLeerDe::Mutilado()).
template <typename CadLeer>
CadLeer ACadLeer(const QString& texto)
{
    return CadLeer(A8Bits(texto));
}

/// The expression text as bytes.
template <typename CadLeer>
QByteArray ABytes(const CadLeer& texto)
{
    return QByteArray(texto.str().data(), static_cast<int>(texto.str().size()));
}

/// Bytes as an expression text (cut to its capacity, and marked when the cut mattered).
template <typename CadLeer>
CadLeer DeBytes(const QByteArray& bytes)
{
    return CadLeer(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

/// The expression text as a QString.
template <typename CadLeer>
QString DeCadLeer(const CadLeer& texto)
{
    return DeTexto8Bits(texto.str());
}

} // namespace platform
