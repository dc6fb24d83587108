#pragma once
// GraphVYR: the graph as a Qt Quick item. It keeps the graph without a widget
// (NucleoGrafica) that TGraphVYR keeps, so it draws the widget's pixels for the same
// properties and size, by the same rules at any device pixel ratio, with the same
// sampling, failed points and progress; it needs Qt Quick and Qt Gui only.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace mathvyr {
inline namespace interno {
class NucleoGrafica;
}
} // namespace mathvyr
namespace platform {
inline namespace interno {
class TBitmap;
}
} // namespace platform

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
    // The free view and its exploration (as TGraphVYR's).
    Q_PROPERTY(QRectF viewRect READ viewRect WRITE setViewRect RESET resetView NOTIFY viewRectChanged)
    Q_PROPERTY(double curveWidth READ curveWidth WRITE setCurveWidth NOTIFY curveWidthChanged)
    Q_PROPERTY(bool showLabels READ showLabels WRITE setShowLabels NOTIFY showLabelsChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    // The application's palette in place of the four colours (as TGraphVYR's usePalette).
    Q_PROPERTY(bool usePalette READ usePalette WRITE setUsePalette NOTIFY usePaletteChanged)
    // Plots off the GUI thread (as TGraphVYR's asynchronous and busy).
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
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
    QRectF viewRect() const;
    double curveWidth() const;
    bool showLabels() const;
    bool interactive() const;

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
    // The free view as the widget's: a rectangle in graph units (left() the smallest x,
    // top() the smallest y), null for the centred picture; a rectangle the widget
    // refuses is ignored. The last one the program sets is where exploring returns to.
    void setViewRect(const QRectF& value);
    // The free view's curve width in logical pixels; a value not above 0 or above 100
    // is ignored.
    void setCurveWidth(double value);
    // Tick labels over the centred picture (the free view always has them).
    void setShowLabels(bool value);
    // When true the wheel or a two-finger pinch zooms about the pointer (Ctrl: x only,
    // Shift: y only), a left drag pans, a double-click or Home returns to where the
    // view started, + - and the arrows zoom and pan; a press gives the item the active
    // focus. The mouse signals are raised either way.
    void setInteractive(bool value);

    // Back to the centred picture (a null viewRect).
    Q_INVOKABLE void resetView();
    // Keeps the x range shown and frames y on the function's finite values over it;
    // false, with nothing changed, when there are fewer than two of them.
    Q_INVOKABLE bool fitToFunction();
    // The rectangle of the plane shown now: viewRect, or the centred picture's.
    Q_INVOKABLE QRectF visibleRect() const;
    // A logical position of the item in graph units, and back.
    Q_INVOKABLE QPointF mapToGraph(const QPointF& pos) const;
    Q_INVOKABLE QPointF mapFromGraph(const QPointF& point) const;
    // The plotted function at x as the pictures compute it; NaN where the point fails.
    Q_INVOKABLE double valueAt(double x);
    // The plotted function at every x of `xs`, in one call (TGraphVYR's block path): as
    // the widget's Evalua(x, y, n), NaN where a point fails.
    Q_INVOKABLE QList<double> valuesAt(const QList<double>& xs);

    // Export (as TGraphVYR::saveImage): writes the picture of the item's size to the
    // local file `url` names, in the format of its suffix (.png, .jpg, .jpeg, .bmp, .pdf,
    // .svg when MathVYR has Qt Svg); false, with the reason in exportError(), otherwise.
    // grabToImage() gives the picture as the scene graph shows it.
    Q_INVOKABLE bool saveImage(const QUrl& url);
    // Why the last saveImage() failed; empty after one that succeeded.
    Q_INVOKABLE QString exportError() const;

    // The last picture made, in device pixels (for tests and image providers).
    QImage image() const;

    // Palette, transparency and accessibility. With usePalette the picture is drawn in
    // the application's palette (QGuiApplication::palette(): Base, Text, a grid a
    // quarter of the way from Base to Text, Highlight), recoloured without sampling
    // again when that palette changes; the colour properties keep their values. A
    // colour's alpha is kept and drawn: the pixels of a layer whose colour is not
    // opaque let what lies beneath the item show through. The item's Accessible.role
    // is Chart, its Accessible.name says what is plotted ("Graph of sin(x)") and its
    // Accessible.description the rectangle shown, unless the program set them.
    bool usePalette() const;
    void setUsePalette(bool value);

    // Drawing. Writes mark the picture out of date and it is made once, in the polish
    // step before the next frame, however many writes came first; a hidden item is
    // drawn when shown. With asynchronous (default false) the picture is made on a
    // thread of its own (as TGraphVYR's: the last picture stays until the new one is
    // complete, a newer write cancels a plot running, notifyProgress arrives while it
    // runs); busy says when one is running.
    bool asynchronous() const;
    void setAsynchronous(bool value);
    bool busy() const;

Q_SIGNALS:
    void error();
    void notifyXY(qreal x, qreal y);
    void notifyProgress(qreal percent);
    // The pointer left the item.
    void pointerLeft();
    // The widget's mouse events, at logical positions of the item: a button went down
    // (any button), up, the left one was pressed and released over the item, the item
    // was double-clicked with the left one.
    void pressed(qreal x, qreal y);
    void released(qreal x, qreal y);
    void clicked(qreal x, qreal y);
    void doubleClicked(qreal x, qreal y);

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
    void viewRectChanged();
    void curveWidthChanged();
    void showLabelsChanged();
    void interactiveChanged();
    void usePaletteChanged();
    void asynchronousChanged();
    void busyChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& nueva, const QRectF& anterior) override;
    void itemChange(ItemChange cambio, const ItemChangeData& dato) override;
    QSGNode* updatePaintNode(QSGNode* nodo, UpdatePaintNodeData* datos) override;
    void updatePolish() override;
    void hoverMoveEvent(QHoverEvent* e) override;
    void hoverLeaveEvent(QHoverEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* e) override;

private:
    // Draws the picture again when the item is complete and has a window, then raises
    // the change signals.
    void Redibuja();
    // Asks for a picture in the next frame (Qt Quick's polish step), made by Dibuja.
    void Programa();
    void Dibuja();
    void AvisaCambios();
    // Hands a picture of the core (device pixels) to the scene graph.
    void Muestra(const platform::TBitmap* b, double razon);
    // Shows a rectangle chosen by exploring: viewRect changes, where the view started
    // does not.
    void MuestraVista(const QRectF& rect);
    // The pointer at logical position p: notifyXY, and the read-out while the hint is
    // on over the free view and the left button is up.
    void Apunta(const QPointF& p, bool izquierdo);
    // A button goes down at p, the pointer moves with `botones` held, a button comes up:
    // the mouse signals, then the exploration's share (for the mouse and one finger).
    void AlPulsar(const QPointF& p, Qt::MouseButton boton);
    void AlMover(const QPointF& p, Qt::MouseButtons botones);
    void AlSoltar(const QPointF& p, Qt::MouseButton boton);
    // Palette, transparency and accessibility: the core's colours from the palette, the
    // window's palette changes followed, the layers' alpha given to a picture, the
    // attached Accessible texts written.
    void AplicaPaleta();
    void VigilaVentana(QQuickWindow* ventana);
    void Transparenta(QImage& imagen) const;
    void Accesible();

    struct Datos;
    std::unique_ptr<Datos> FDatos;
};
