/*
 * Registers the editors of both units once and serves the palette pictures from Qt resources. A
 * stored bitmap is turned into a BMP file in memory, then into an image, then into one of the two
 * pictures of an icon. A missing resource travels on as an empty array or null image, which the
 * icon leaves out.
 */
#include "MathVYR.h"

#include <QFile>
#include <QPixmap>
#include <QtEndian>

#include <MathVYR/Version.h>

#include "EditoresMathVYR.h"

namespace MathVYR {

void Registra()
{
    static const bool registrado = [] {
        EvalVYR::Register();
        Graficas::Register();
        return true;
    }();
    (void)registrado;
}

QByteArray RecursoDeMapa(const QString& nombre)
{
    QFile archivo(QStringLiteral(":/MathVYR/%1.dib").arg(nombre));
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

QImage MapaDePaleta(const QString& nombre)
{
    const QByteArray dib = RecursoDeMapa(nombre);
    // The info header alone takes 40 bytes, so anything shorter, such as the empty array of a
    // missing resource, gives a null image.
    if (dib.size() < 40) return {};
    // A stored bitmap has no file header: Qt's reader wants one in front.
    QByteArray archivo("BM", 2);
    const auto pon32 = [&archivo](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        archivo.append(b, 4);
    };
    pon32(static_cast<quint32>(14 + dib.size()));
    pon32(0);
    // Offset of the pixels: file header, info header and 16 palette entries of 4 bytes, 118 in
    // all. Of the 616 stored bytes, 512 remain for 32 x 32 pixels at 4 bits.
    pon32(14 + 40 + 64);
    archivo.append(dib);
    return QImage::fromData(archivo, "BMP");
}

QImage MapaDePaletaDoble(const QString& nombre)
{
    return QImage(QStringLiteral(":/MathVYR/%1@2x.png").arg(nombre));
}

QIcon IconoDePaleta(const QString& nombre)
{
    QIcon icono;
    for (const QImage& mapa : {MapaDePaleta(nombre), MapaDePaletaDoble(nombre)})
        if (!mapa.isNull()) icono.addPixmap(QPixmap::fromImage(mapa));
    return icono;
}

QString Descripcion()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QStringLiteral("MathVYR Package for Qt Designer6");
#else
    return QStringLiteral("MathVYR Package for Qt Designer 5");
#endif
}

QString Version()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QStringLiteral(MATHVYR_VERSION_STR);
#else
    return QString();
#endif
}

} // namespace MathVYR
