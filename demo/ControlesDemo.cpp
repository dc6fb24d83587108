#include "ControlesDemo.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

TPanelColor::TPanelColor(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
    setColor(FColor);
}

void TPanelColor::setColor(const QColor& color)
{
    FColor = color;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, color);
    setPalette(paleta);
}

void TPanelColor::mouseReleaseEvent(QMouseEvent* e)
{
    QFrame::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT OnClick(this);
}

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { Q_EMIT OnChange(this); });
}

int TSpinEdit::MaxLength() const { return lineEdit()->maxLength(); }

void TSpinEdit::setMaxLength(int n) { lineEdit()->setMaxLength(n); }

int TSpinEdit::Value() const
{
    bool bien = false;
    const int v = text().trimmed().toInt(&bien);
    return bien ? v : FMinimo;
}

void TSpinEdit::setValue(int v) { lineEdit()->setText(QString::number(v)); }

void TSpinEdit::stepBy(int pasos)
{
    const long long desde = std::clamp(Value(), FMinimo, FMaximo);
    setValue(static_cast<int>(std::clamp<long long>(desde + static_cast<long long>(pasos) * FPaso, FMinimo, FMaximo)));
}
