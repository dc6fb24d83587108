#pragma once
// Two standard controls of the demonstration form that Qt has no exact match for:
// a panel used as a colour swatch that reacts to a click, and an integer spin box
// that reports every change of its text and reads its value as the text says.

#include <QAbstractSpinBox>
#include <QColor>
#include <QFrame>

// A panel filled with one colour; a click raises OnClick, and so do Space and Enter
// while it has the keyboard focus, which it shows with a focus mark.
class TPanelColor : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    explicit TPanelColor(QWidget* parent = nullptr);

    QColor Color() const { return FColor; }
    void setColor(const QColor& color);

Q_SIGNALS:
    void OnClick(QObject* Sender);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QColor FColor = Qt::white;
};

// An integer spin box. Value() reads the text as an integer, whatever the range says,
// and gives MinValue for a text that is not one; the arrows step from that value
// within MinValue..MaxValue. Every change of the text raises OnChange.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(int Value READ Value WRITE setValue)
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return FMinimo; }
    void setMinValue(int v) { FMinimo = v; }
    int MaxValue() const { return FMaximo; }
    void setMaxValue(int v) { FMaximo = v; }
    int Increment() const { return FPaso; }
    void setIncrement(int v) { FPaso = v; }
    int MaxLength() const;
    void setMaxLength(int n);
    int Value() const;
    void setValue(int v);

    void stepBy(int pasos) override;

Q_SIGNALS:
    void OnChange(QObject* Sender);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    int FMinimo = 0;
    int FMaximo = 100;
    int FPaso = 1;
};
