#pragma once
// The state every component carries: whether it lives inside the form designer
// (csDesigning) and whether its properties are being restored from a stored form
// (csLoading). Components read it to choose between message boxes and events.

#include <QFlags>

class QObject;

namespace platform {

enum TComponentStateFlag { csLoading = 0x1, csDesigning = 0x2 };
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

class EstadoComponente {
public:
    TComponentState ComponentState() const { return FEstado; }
    bool Disenando() const { return FEstado.testFlag(csDesigning); }
    bool Cargando() const { return FEstado.testFlag(csLoading); }

    // Set by the designer host (and by tests).
    void SetDesigning(bool valor) { FEstado.setFlag(csDesigning, valor); }
    void SetLoading(bool valor) { FEstado.setFlag(csLoading, valor); }

protected:
    virtual ~EstadoComponente() = default;

private:
    TComponentState FEstado;
};

// Sets the designer state of any component (a QObject that carries a component
// state); false when `componente` carries none. Hosts in other modules use it, as it
// needs no knowledge of the component's class.
bool PonEstadoComponente(QObject* componente, bool disenando, bool cargando);

} // namespace platform
