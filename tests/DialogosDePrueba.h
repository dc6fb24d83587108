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
    DialogosDePrueba() : FAnterior(&platform::Dialogos()) { platform::PonManejadorDialogos(this); }
    ~DialogosDePrueba() override { platform::PonManejadorDialogos(FAnterior); }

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

    // The input dialog: answered with `respuesta` (or cancelled when `cancela`).
    bool InputQuery(const QString& titulo, const QString& indicacion, QString& valor) override
    {
        entradas.push_back({titulo, indicacion, valor});
        if (cancela) return false;
        valor = respuesta;
        return true;
    }

    struct Entrada {
        QString titulo, indicacion, inicial;
    };
    std::vector<CajaMostrada> cajas;
    std::vector<Entrada> entradas;
    QString respuesta;
    bool cancela = false;
    QColor colorElegido;
    std::vector<QColor> coloresIniciales;

private:
    platform::ManejadorDialogos* FAnterior;  // restored afterwards
};
