#pragma once
// A cursor hook for tests: records every change of the screen cursor. Each plot sets
// the busy cursor once, so the busy entries count the plots.

#include <algorithm>
#include <vector>

#include "Cursor.h"

class CursorDePrueba : public platform::ManejadorCursor {
public:
    CursorDePrueba() { platform::PonManejadorCursor(this); }
    ~CursorDePrueba() override { platform::PonManejadorCursor(nullptr); }

    void SetCursor(platform::TCursor cursor) override { cambios.push_back(cursor); }

    long Trazados() const { return std::count(cambios.begin(), cambios.end(), platform::crHourGlass); }
    void Olvida() { cambios.clear(); }

    std::vector<platform::TCursor> cambios;
};
