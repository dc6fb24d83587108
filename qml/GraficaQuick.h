#pragma once
// GraphVYR: the graph as a Qt Quick item. It keeps the graph without a widget
// (NucleoGrafica) that TGraphVYR keeps, so it draws the widget's pixels for the same
// properties and size, by the same rules at any device pixel ratio, with the same
// sampling, failed points and progress; it needs Qt Quick and Qt Gui only.

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace mathvyr {
inline namespace interno {
class NucleoGrafica;
}
} // namespace mathvyr

class GraficaQuick : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphVYR)
    Q_PROPERTY(FunctionKind functionKind READ functionKind WRITE setFunctionKind NOTIFY functionKindChanged)
    Q_PROPERTY(QString expression READ expression WRITE setExpression NOTIFY expressionChanged)
    Q_PROPERTY(bool radians READ radians WRITE setRadians NOTIFY radiansChanged)
    Q_PROPERTY(QColor middleLinesColor READ middleLinesColor WRITE setMiddleLinesColor NOTIFY middleLinesColorChanged)
    Q_PROPERTY(QColor divLinesColor READ divLinesColor WRITE setDivLinesColor NOTIFY divLinesColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor pointsColor READ pointsColor WRITE setPointsColor NOTIFY pointsColorChanged)
    Q_PROPERTY(int pixelsPerUnit READ pixelsPerUnit WRITE setPixelsPerUnit NOTIFY pixelsPerUnitChanged)
    Q_PROPERTY(Precision precision READ precision WRITE setPrecision NOTIFY precisionChanged)
    Q_PROPERTY(DrawStyle drawWith READ drawWith WRITE setDrawWith NOTIFY drawWithChanged)
    Q_PROPERTY(bool showHint READ showHint WRITE setShowHint NOTIFY showHintChanged)
    Q_PROPERTY(bool withProgress READ withProgress WRITE setWithProgress NOTIFY withProgressChanged)
    // What is wrong with the last expression written, and where (as TGraphVYR's).
    Q_PROPERTY(int errorCode READ errorCode NOTIFY errorCodeChanged)
    Q_PROPERTY(int errorPosition READ errorPosition NOTIFY errorPositionChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    // The widget's TfuncionesVarias, TGraphVYR::Tprecision and TGraficarCon, value for value.
    enum FunctionKind : int {
        Sin, Cos, Tan, Cot, Sec, Csc, Custom, Exp, Log, Atn, Asn, Acs, Abs, Neg, Sqr, Sqrt, Sinh, Cosh, Tanh
    };
    Q_ENUM(FunctionKind)
    enum Precision : int { O_1, O_01, O_001, O_0001 };
    Q_ENUM(Precision)
    enum DrawStyle : int { Lines, Points };
    Q_ENUM(DrawStyle)

    explicit GraficaQuick(QQuickItem* parent = nullptr);
    ~GraficaQuick() override;

    FunctionKind functionKind() const;
    QString expression() const;
    bool radians() const;
    QColor middleLinesColor() const;
    QColor divLinesColor() const;
    QColor backgroundColor() const;
    QColor pointsColor() const;
    int pixelsPerUnit() const;
    Precision precision() const;
    DrawStyle drawWith() const;
    bool showHint() const;
    bool withProgress() const;
    int errorCode() const;
    int errorPosition() const;
    QString errorMessage() const;

    // Each writer acts as the widget's: a value outside its range is ignored, a
    // refused expression empties `expression` and raises error(), and every accepted
    // write draws the graph again (once the item is complete) and raises the change
    // signal of each property it changed.
    void setFunctionKind(FunctionKind value);
    void setExpression(const QString& value);
    void setRadians(bool value);
    void setMiddleLinesColor(const QColor& value);
    void setDivLinesColor(const QColor& value);
    void setBackgroundColor(const QColor& value);
    void setPointsColor(const QColor& value);
    void setPixelsPerUnit(int value);
    void setPrecision(Precision value);
    void setDrawWith(DrawStyle value);
    void setShowHint(bool value);
    void setWithProgress(bool value);

    // The last picture made, in device pixels (for tests and image providers).
    QImage image() const;

Q_SIGNALS:
    void error();
    void notifyXY(qreal x, qreal y);
    void notifyProgress(qreal percent);

    void functionKindChanged();
    void expressionChanged();
    void radiansChanged();
    void middleLinesColorChanged();
    void divLinesColorChanged();
    void backgroundColorChanged();
    void pointsColorChanged();
    void pixelsPerUnitChanged();
    void precisionChanged();
    void drawWithChanged();
    void showHintChanged();
    void withProgressChanged();
    void errorCodeChanged();
    void errorPositionChanged();
    void errorMessageChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& nueva, const QRectF& anterior) override;
    void itemChange(ItemChange cambio, const ItemChangeData& dato) override;
    QSGNode* updatePaintNode(QSGNode* nodo, UpdatePaintNodeData* datos) override;
    void hoverMoveEvent(QHoverEvent* e) override;

private:
    // Draws the picture again when the item is complete and has a window, then raises
    // the change signals.
    void Redibuja();
    void Dibuja();
    void AvisaCambios();

    struct Datos;
    std::unique_ptr<Datos> FDatos;
};
