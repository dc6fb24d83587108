#pragma once
// A dialog hook for tests: records every message box and answers it without showing
// anything. It installs itself for its lifetime.

#include <QColor>
#include <QString>
#include <QStringList>
#include <algorithm>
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

    // The save-file dialog: answered with the name `guardarComo` and the type whose
    // filter holds `tipoElegido` (when set; the one it opened with otherwise), cancelled
    // when `guardarComo` is empty.
    bool NombreParaGuardar(const QString& titulo, const QStringList& filtros, QString& filtro, QString& fichero) override
    {
        guardados.push_back({titulo, filtros, filtro, fichero});
        if (guardarComo.isEmpty()) return false;
        if (!tipoElegido.isEmpty()) {
            // The type offered whose filter holds `tipoElegido` ("*.pdf"); one not
            // offered cannot be chosen, and the dialog is cancelled.
            const auto tipo = std::find_if(filtros.begin(), filtros.end(),
                                           [this](const QString& f) { return f.contains(tipoElegido); });
            if (tipo == filtros.end()) return false;
            filtro = *tipo;
        }
        fichero = guardarComo;
        return true;
    }

    struct Entrada {
        QString titulo, indicacion, inicial;
    };
    struct Guardado {
        QString titulo;
        QStringList filtros;
        QString filtroInicial, nombreInicial;
    };
    std::vector<CajaMostrada> cajas;
    std::vector<Entrada> entradas;
    QString respuesta;
    bool cancela = false;
    QColor colorElegido;
    std::vector<QColor> coloresIniciales;
    std::vector<Guardado> guardados;
    QString guardarComo, tipoElegido;

private:
    platform::ManejadorDialogos* FAnterior;  // restored afterwards
};
