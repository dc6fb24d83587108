// TGraphVYR: the colours of its palette (usePalette) and its accessible interface.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

#include "Graficas.h"
#include "GraficasAccesible.h"
#include "GraficasDatos.h"
#include "Texto8Bits.h"

namespace {

// The graph as assistive technology sees it: a chart named after what it plots and
// described by the rectangle it shows; a name or description the program set wins.
class GraficaAccesible : public QAccessibleWidget {
public:
    explicit GraficaAccesible(TGraphVYR* grafica) : QAccessibleWidget(grafica, QAccessible::Chart) {}

    // Both texts are built from the graph's current state at every query, so nothing here can go
    // stale; the notices connected in Instala only tell clients to ask again. The cast holds
    // because the constructor accepts nothing but a TGraphVYR.
    QString text(QAccessible::Text t) const override
    {
        const auto* g = static_cast<const TGraphVYR*>(widget());
        if (t == QAccessible::Name && g->accessibleName().isEmpty())
            return mathvyr::NombreDeGrafica(g->_Function(), QString::fromLatin1(g->customTexto()), g->WithRadians());
        if (t == QAccessible::Description && g->accessibleDescription().isEmpty())
            return mathvyr::DescripcionDeGrafica(g->visibleRect());
        return QAccessibleWidget::text(t);
    }
};

// Qt asks with the class names up the object's hierarchy, so a class derived from the graph gets
// this interface too. Null leaves the object to other factories.
QAccessibleInterface* FabricaAccesible(const QString& clase, QObject* objeto)
{
    if (clase == QLatin1String("TGraphVYR"))
        if (auto* g = qobject_cast<TGraphVYR*>(objeto)) return new GraficaAccesible(g);
    return nullptr;
}

// Watches the graph's events: a palette change recolours it, a resize changes the
// rectangle it shows.
class Vigilante : public QObject {
public:
    // The graph is also the parent, so it deletes its watcher and FGrafica stays valid for the
    // watcher's life.
    explicit Vigilante(TGraphVYR* grafica) : QObject(grafica), FGrafica(grafica) {}

    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto == FGrafica) {
            if (e->type() == QEvent::PaletteChange) {
                // Only the colours change: the core recolours its last picture.
                if (TemaDeGrafica::Aplica(*FGrafica)) FGrafica->MuestraGrafica();
            } else if (e->type() == QEvent::Resize) {
                Avisa(FGrafica, QAccessible::DescriptionChanged);
            }
        }
        // False lets the graph handle the event itself as well.
        return false;
    }

    static void Avisa(TGraphVYR* grafica, QAccessible::Event que)
    {
        QAccessibleEvent evento(grafica, que);
        QAccessible::updateAccessibility(&evento);
    }

private:
    TGraphVYR* FGrafica;
};

} // namespace

// Each call adds another watcher and another set of connections, so a graph needs exactly one
// call; a second would double every notice.
void TemaDeGrafica::Instala(TGraphVYR& grafica)
{
    // The static initialiser registers the factory once per process, however many graphs are
    // installed.
    static const bool fabrica = (QAccessible::installFactory(FabricaAccesible), true);
    Q_UNUSED(fabrica);
    auto* vigilante = new Vigilante(&grafica);
    grafica.installEventFilter(vigilante);
    TGraphVYR* g = &grafica;
    const auto nombre = [g] { Vigilante::Avisa(g, QAccessible::NameChanged); };
    const auto descripcion = [g] { Vigilante::Avisa(g, QAccessible::DescriptionChanged); };
    // The watcher is the context object of these connections, so they end with it and the captured
    // pointer is not used afterwards.
    QObject::connect(g, &TGraphVYR::_FunctionChanged, vigilante, nombre);
    QObject::connect(g, &TGraphVYR::CustomChanged, vigilante, nombre);
    QObject::connect(g, &TGraphVYR::WithRadiansChanged, vigilante, nombre);
    QObject::connect(g, &TGraphVYR::viewRectChanged, vigilante, descripcion);
    // Without a free view the rectangle follows from the scale: 400 pixels at 40 per unit span 10
    // units, at 80 only 5.
    QObject::connect(g, &TGraphVYR::ScaleChanged, vigilante, descripcion);
}

// Returns whether any of the four shown colours differs afterwards, which lets the palette event
// skip drawing when nothing visible changed.
bool TemaDeGrafica::Aplica(TGraphVYR& grafica)
{
    mathvyr::NucleoGrafica& nucleo = grafica.FDatos->FNucleo;
    platform::TColor antes[4];
    // Read before either branch below replaces them, or there would be nothing to compare with.
    for (int i = 0; i < 4; ++i) antes[i] = nucleo.ColorMostrado(static_cast<mathvyr::NucleoGrafica::Capa>(i));
    if (grafica.FDatos->FUsaPaleta) {
        platform::TColor colores[4];
        mathvyr::ColoresDePaleta(grafica.palette(), colores);
        nucleo.PonColoresMostrados(colores);
    } else {
        nucleo.PonColoresMostrados(nullptr);
    }
    for (int i = 0; i < 4; ++i)
        if (antes[i] != nucleo.ColorMostrado(static_cast<mathvyr::NucleoGrafica::Capa>(i))) return true;
    return false;
}

bool TGraphVYR::usePalette() const { return FDatos->FUsaPaleta; }

void TGraphVYR::setUsePalette(bool on)
{
    // Setting the same value again emits no signal, which also stops two properties bound to each
    // other from looping.
    if (on == FDatos->FUsaPaleta) return;
    // Stored first because Aplica reads it to choose the colours; the signal comes last, so its
    // receivers find the new state in place.
    FDatos->FUsaPaleta = on;
    TemaDeGrafica::Aplica(*this);
    Redibuja();
    Q_EMIT usePaletteChanged(on);
}
