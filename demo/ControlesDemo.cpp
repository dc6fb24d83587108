/*
 * Both controls turn user input into a signal that carries the sender. The swatch raises OnClick
 * from its mouse and key handlers, and keeps FColor and the window palette in step so the fill
 * matches. The spin box stores no number: its text is the value, parsed again at each read.
 */
#include "ControlesDemo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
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
    // Releasing outside the panel cancels the click, as with a button.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT OnClick(this);
}

void TPanelColor::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT OnClick(this);
        break;
    default:
        QFrame::keyPressEvent(e);
    }
}

void TPanelColor::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (!hasFocus()) return;
    // The style's focus mark inside the frame, drawn in a colour that stands out on the
    // swatch whatever its colour.
    QStyleOptionFocusRect opcion;
    opcion.initFrom(this);
    opcion.rect = contentsRect().adjusted(2, 2, -2, -2);
    opcion.backgroundColor = FColor;
    QPainter pintor(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opcion, &pintor, this);
    // Lightness runs from 0 to 255, so black (0) gets white dots and white (255) gets black ones.
    pintor.setPen(QPen(FColor.lightness() < 128 ? Qt::white : Qt::black, 1, Qt::DotLine));
    pintor.drawRect(opcion.rect.adjusted(0, 0, -1, -1));
}

void TPanelColor::focusInEvent(QFocusEvent* e)
{
    QFrame::focusInEvent(e);
    // paintEvent draws the mark according to hasFocus(), so each focus change needs a repaint.
    update();
}

void TPanelColor::focusOutEvent(QFocusEvent* e)
{
    QFrame::focusOutEvent(e);
    update();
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
    // An empty text or a number too large for an int also ends here.
    return bien ? v : FMinimo;
}

void TSpinEdit::setValue(int v) { lineEdit()->setText(QString::number(v)); }

void TSpinEdit::stepBy(int pasos)
{
    // Clamping first brings an out-of-range text back: with 0..100, "250" stepped down once gives
    // 99. The sum is 64-bit so a large step cannot overflow, and FMinimo must not exceed FMaximo.
    const long long desde = std::clamp(Value(), FMinimo, FMaximo);
    setValue(static_cast<int>(std::clamp<long long>(desde + static_cast<long long>(pasos) * FPaso, FMinimo, FMaximo)));
}
