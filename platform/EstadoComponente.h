#pragma once
/// @file EstadoComponente.h
/// The designer state that every component carries.

#include <QFlags>

#include <MathVYR/mathvyr_export.h>

class QObject;

namespace platform {

/// The component state flags.
enum TComponentStateFlag {
    csLoading = 0x1,   ///< its properties are being restored from a stored form
    csDesigning = 0x2  ///< it lives inside a form designer
};
/// A combination of TComponentStateFlag values.
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

/// The state every component carries: whether it lives inside the form designer
/// (csDesigning) and whether its properties are being restored from a stored form
/// (csLoading). Components read it to choose between message boxes and signals; in
/// a program both flags stay clear.
class MATHVYR_EXPORT EstadoComponente {
public:
    /// The current state.
    TComponentState ComponentState() const { return FEstado; }
    /// True inside a form designer.
    bool Disenando() const { return FEstado.testFlag(csDesigning); }
    /// True while a stored form restores the properties.
    bool Cargando() const { return FEstado.testFlag(csLoading); }

    /// Sets or clears csDesigning; done by a designer host.
    void SetDesigning(bool valor) { FEstado.setFlag(csDesigning, valor); }
    /// Sets or clears csLoading; done by a designer host.
    void SetLoading(bool valor) { FEstado.setFlag(csLoading, valor); }

protected:
    virtual ~EstadoComponente() = default;

private:
    TComponentState FEstado;
};

/// MathVYR's internals: exported for its design-time library and its tests. Not part of
/// the API.
inline namespace interno {
// Sets the designer state of any component (a QObject that carries a component
// state); false when `componente` carries none. The Designer plugin uses it, as it
// needs no knowledge of the component's class.
MATHVYR_EXPORT bool PonEstadoComponente(QObject* componente, bool disenando, bool cargando);
} // namespace interno

} // namespace platform
