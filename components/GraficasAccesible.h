#pragma once
// What the graph says about itself to assistive technology (its accessible name and
// description), and the colours it takes from a palette: shared by the widget
// (GraficasTema.cpp) and the Qt Quick item. Not installed.

#include <QPalette>
#include <QRectF>
#include <QString>

#include <MathVYR/Color.h>

class TGraphVYR;

namespace mathvyr {
inline namespace interno {

// The four colours of a picture (by NucleoGrafica::Capa: background, axes, grid, curve)
// from a palette: Base, Text, a quarter of Text blended into Base (a grid that stays
// faint on light and dark bases alike, where Mid may be darker than a dark Base) and
// Highlight.
inline void ColoresDePaleta(const QPalette& paleta, platform::TColor colores[4])
{
    const QColor base = paleta.color(QPalette::Base).toRgb(), texto = paleta.color(QPalette::Text).toRgb();
    const auto mezcla = [](int b, int t) { return (3 * b + t + 2) / 4; };
    colores[0] = platform::DeQColor(base);
    colores[1] = platform::DeQColor(texto);
    colores[2] = platform::RGB(static_cast<unsigned>(mezcla(base.red(), texto.red())),
                               static_cast<unsigned>(mezcla(base.green(), texto.green())),
                               static_cast<unsigned>(mezcla(base.blue(), texto.blue())));
    colores[3] = platform::DeQColor(paleta.color(QPalette::Highlight));
}

// "Graph of sin(x)": the function by its usual name (the custom expression as written,
// "Empty graph" without one), "in degrees" for the trigonometric ones when they are.
inline QString NombreDeGrafica(int funcion, const QString& expresion, bool radianes)
{
    static const char* const nombres[] = {"sin(x)",  "cos(x)", "tan(x)",  "cot(x)",  "sec(x)",  "csc(x)",  nullptr,
                                          "exp(x)",  "ln(x)",  "atan(x)", "asin(x)", "acos(x)", "abs(x)",  "-x",
                                          "x^2",     "sqrt(x)", "sinh(x)", "cosh(x)", "tanh(x)"};
    if (funcion < 0 || funcion >= static_cast<int>(sizeof nombres / sizeof *nombres)) return QString();
    if (!nombres[funcion])
        return expresion.isEmpty() ? QStringLiteral("Empty graph") : QStringLiteral("Graph of ") + expresion;
    QString nombre = QStringLiteral("Graph of ") + QLatin1String(nombres[funcion]);
    if (!radianes && (funcion <= 5 || (funcion >= 9 && funcion <= 11))) nombre += QStringLiteral(", x in degrees");
    return nombre;
}

// "x from -10 to 10, y from -5 to 5": the rectangle of the plane shown.
inline QString DescripcionDeGrafica(const QRectF& visible)
{
    const auto n = [](double v) { return QString::number(v, 'g', 6); };
    return QStringLiteral("x from %1 to %2, y from %3 to %4")
        .arg(n(visible.left()), n(visible.right()), n(visible.top()), n(visible.bottom()));
}

} // namespace interno
} // namespace mathvyr

// The widget's share: its palette followed while usePalette is on, and its accessible
// interface, hooked to the graph when it is made.
class TemaDeGrafica {
public:
    // Follows the graph's palette changes and tells assistive technology of changes to
    // what it plots; installs the accessible interface's factory once per process.
    static void Instala(TGraphVYR& grafica);
    // Hands the core the palette's colours while usePalette is on, or none; true when
    // the colours drawn changed.
    static bool Aplica(TGraphVYR& grafica);
};
