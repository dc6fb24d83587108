#pragma once
// The modal dialogs the components and the demonstration program show. All of them
// go through one replaceable hook: the default shows Qt dialogs, a test or a host
// installs its own to answer them and record what was shown.

#include <QColor>
#include <QString>
#include <QStringList>

#include "ExportaPlataforma.h"

// Not API: declared in namespace platform::interno (inline, so MathVYR's own code
// writes platform::X), exported only for MathVYR's design-time library and tests, and
// not installed.
namespace platform {
inline namespace interno {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
using TMsgDlgButtons = unsigned;

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class MATHVYR_PLATFORM_EXPORT ManejadorDialogos {
public:
    virtual ~ManejadorDialogos() = default;
    // A modal message box; returns the modal result of the button pressed.
    virtual int MessageDlg(const QString& mensaje, TMsgDlgType tipo, TMsgDlgButtons botones);
    // The colour dialog, opening with `color`; true and the chosen colour in `color`
    // when confirmed, false (and `color` unchanged) when cancelled.
    virtual bool EligeColor(QColor& color);
    // The input dialog: a caption, a prompt and an edit field opening with `valor`;
    // true and the typed text in `valor` when confirmed, false when cancelled.
    virtual bool InputQuery(const QString& titulo, const QString& indicacion, QString& valor);
    // The save-file dialog: a caption, the file types offered (Qt's name filters, such
    // as "PNG image (*.png)"), the one chosen at first in `filtro` and the name it
    // opens with in `fichero`. True, with the name given in `fichero` and the type
    // chosen in `filtro`, when confirmed; false (both unchanged) when cancelled.
    virtual bool NombreParaGuardar(const QString& titulo, const QStringList& filtros, QString& filtro, QString& fichero);
};

// The hook in use; nullptr restores the Qt dialogs. The caller keeps ownership.
MATHVYR_PLATFORM_EXPORT void PonManejadorDialogos(ManejadorDialogos* manejador);
MATHVYR_PLATFORM_EXPORT ManejadorDialogos& Dialogos();

// MessageDlg(text, kind, buttons, help context) through the hook.
MATHVYR_PLATFORM_EXPORT int MessageDlg(const QString& mensaje, TMsgDlgType tipo, TMsgDlgButtons botones, int contextoAyuda = 0);

} // namespace interno
} // namespace platform
