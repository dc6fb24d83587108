#pragma once
// TColorDialog: the standard colour dialog as a non-visual part of a form. It keeps
// the colour, shows the dialog through the platform's dialog hook, and accepts the
// geometry a form description gives its parts (the design position only).

#include <QColor>
#include <QObject>
#include <QRect>

#include "Dialogos.h"

class TColorDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    explicit TColorDialog(QObject* owner = nullptr) : QObject(owner) {}

    QColor Color() const { return FColor; }
    void setColor(const QColor& color) { FColor = color; }

    // Shows the dialog with the current colour; true, with the chosen colour kept,
    // when the user confirms.
    bool Execute() { return platform::Dialogos().EligeColor(FColor); }

    QRect geometry() const { return FPosicion; }
    void setGeometry(const QRect& posicion) { FPosicion = posicion; }

private:
    QColor FColor = Qt::black;
    QRect FPosicion;
};
