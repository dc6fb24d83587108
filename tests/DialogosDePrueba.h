#pragma once
// A dialog hook for tests: records every message box and answers it without showing
// anything. It installs itself for its lifetime.

#include <QColor>
#include <QString>
#include <vector>

#include "Dialogos.h"

struct CajaMostrada {
    QString mensaje;
    platform::TMsgDlgType tipo;
    platform::TMsgDlgButtons botones;
};

class DialogosDePrueba : public platform::ManejadorDialogos {
public:
    DialogosDePrueba() { platform::PonManejadorDialogos(this); }
    ~DialogosDePrueba() override { platform::PonManejadorDialogos(nullptr); }

    int MessageDlg(const QString& mensaje, platform::TMsgDlgType tipo, platform::TMsgDlgButtons botones) override
    {
        cajas.push_back({mensaje, tipo, botones});
        return platform::mrOk;
    }

    // The colour dialog: answered with `colorElegido` when set, cancelled otherwise.
    bool EligeColor(QColor& color) override
    {
        coloresIniciales.push_back(color);
        if (!colorElegido.isValid()) return false;
        color = colorElegido;
        return true;
    }

    std::vector<CajaMostrada> cajas;
    QColor colorElegido;
    std::vector<QColor> coloresIniciales;
};
