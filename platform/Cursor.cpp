/*
 * Applies the screen cursor through a replaceable hook: TScreen records the value, then passes it
 * to the current handler. In the Qt handler, ocupadoEnQt limits the override stack to one busy
 * entry, so repeated busy requests do not pile up and the first crDefault ends them all.
 */
#include "Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {
inline namespace interno {

namespace {
ManejadorCursor manejadorQt;
ManejadorCursor* manejadorActual = &manejadorQt;
bool ocupadoEnQt = false;
} // namespace

void ManejadorCursor::SetCursor(TCursor cursor)
{
    // Qt keeps a stack of override cursors: one entry stands for the busy cursor.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (cursor == crHourGlass && !ocupadoEnQt) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        ocupadoEnQt = true;
    } else if (cursor == crDefault && ocupadoEnQt) {
        QGuiApplication::restoreOverrideCursor();
        ocupadoEnQt = false;
    }
}

void PonManejadorCursor(ManejadorCursor* manejador) { manejadorActual = manejador ? manejador : &manejadorQt; }

void TScreen::SetCursor(TCursor cursor)
{
    FCursor = cursor;
    manejadorActual->SetCursor(cursor);
}

TScreen& Screen()
{
    static TScreen pantalla;
    return pantalla;
}

} // namespace interno
} // namespace platform
