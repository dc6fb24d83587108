#pragma once
// The application-wide screen cursor: the busy cursor while a long operation runs,
// the default one after it. Set through a replaceable hook: the default uses Qt's
// override cursor, a test installs its own to record the sequence.

#include "ExportaPlataforma.h"

// Not API: declared in namespace platform::interno (inline, so MathVYR's own code
// writes platform::X), exported only for MathVYR's design-time library and tests, and
// not installed.
namespace platform {
inline namespace interno {

enum TCursor : int { crDefault = 0, crHourGlass = -11 };

class MATHVYR_PLATFORM_EXPORT ManejadorCursor {
public:
    virtual ~ManejadorCursor() = default;
    virtual void SetCursor(TCursor cursor);
};

// The hook in use; nullptr restores Qt's. The caller keeps ownership.
MATHVYR_PLATFORM_EXPORT void PonManejadorCursor(ManejadorCursor* manejador);

class MATHVYR_PLATFORM_EXPORT TScreen {
public:
    void SetCursor(TCursor cursor);
    TCursor Cursor() const { return FCursor; }

private:
    TCursor FCursor = crDefault;
};

MATHVYR_PLATFORM_EXPORT TScreen& Screen();

// The busy cursor for the lifetime of the object, the default cursor after it, on
// every way out of the scope.
class CursorOcupado {
public:
    CursorOcupado() { Screen().SetCursor(crHourGlass); }
    ~CursorOcupado() { Screen().SetCursor(crDefault); }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

} // namespace interno
} // namespace platform
