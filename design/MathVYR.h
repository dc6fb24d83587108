#pragma once
// The package: what a designer host loads. Registra runs the Register procedure of
// each unit once, in the order of the units; the palette bitmaps and the package's
// description and version come from here too.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

namespace MathVYR {

// Runs EvalVYR::Register and Graficas::Register, once per process.
void Registra();

// The palette bitmap of a component class, named after the class in capitals
// ("TEVALVYR", "TGRAPHVYR"): the stored device-independent bitmap (616 bytes), and
// the same as an image.
QByteArray RecursoDeMapa(const QString& nombre);
QImage MapaDePaleta(const QString& nombre);
// The same picture drawn at twice the resolution (64 x 64), for screens with a device
// pixel ratio above 1; and the icon that holds both, which Qt draws from the one that
// fits the screen.
QImage MapaDePaletaDoble(const QString& nombre);
QIcon IconoDePaleta(const QString& nombre);

// The package description of this build, and its version ("1.0.0.0"; empty for the
// build for the older designer generation, which carries none).
QString Descripcion();
QString Version();

} // namespace MathVYR
