/*
 * Reaches the designer flags behind a plain QObject through a run-time cross-cast; a null pointer
 * also gives false.
 */
#include "EstadoComponente.h"

#include <QObject>

namespace platform {

bool interno::PonEstadoComponente(QObject* componente, bool disenando, bool cargando)
{
    auto* estado = dynamic_cast<EstadoComponente*>(componente);
    if (!estado) return false;
    estado->SetDesigning(disenando);
    estado->SetLoading(cargando);
    return true;
}

} // namespace platform
