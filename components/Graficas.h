#pragma once
/// @file Graficas.h
/// The graph control TGraphVYR and its unit's exported variables and procedure.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <cstddef>
#include <memory>

#include <MathVYR/CadLeer.h>
#include <MathVYR/Color.h>
#include <MathVYR/ConjuntoCaracteres.h>
#include <MathVYR/ControlGrafico.h>
#include <MathVYR/ExpressionError.h>
#include <MathVYR/mathvyr_export.h>

/// The unit of the graph control: its text type, its unit-level variables and About.
namespace Graficas {

/// The graph's custom expression text: 8-bit text of at most 200 characters, cut on
/// assignment. A type of its own, distinct from the evaluator's EvalVYR::TCadLeer.
using TCadLeer = mathvyr::CadLeerDe<double>;

/// The last Custom text accepted by any TGraphVYR of the process. Every new TGraphVYR
/// empties it; the designer's Custom editor opens with it. The graphs write it under a
/// lock; read it with LeeCustomActual() while another thread may write it.
MATHVYR_EXPORT extern TCadLeer CustomActual;

/// A copy of CustomActual, read under the lock that every graph takes to write it:
/// the way to read it while components in other threads accept expressions.
MATHVYR_EXPORT TCadLeer LeeCustomActual();

/// The letters 'B' to 'S' that stand for the eighteen named functions in an encoded
/// expression.
MATHVYR_EXPORT extern const mathvyr::ConjuntoCaracteres FuncionesUnarias;

/// Shows an information box that describes the graph component.
MATHVYR_EXPORT void About();

} // namespace Graficas

class TGraphVYR;

namespace platform {
inline namespace interno {
// How many threads the plots of a graph use (0: every core when it pays; 1: one core);
// for MathVYR's own tests and benchmarks.
MATHVYR_EXPORT void PonHilosDeTrazado(TGraphVYR& grafica, int hilos);
// Forgets the graph's last picture, so that its next plot samples the function again
// even when only colours changed; for MathVYR's own benchmarks.
MATHVYR_EXPORT void OlvidaImagen(TGraphVYR& grafica);
// The evaluations the graph's last free-view picture took; for MathVYR's benchmarks.
MATHVYR_EXPORT long MuestrasDeVista(const TGraphVYR& grafica);
} // namespace interno
} // namespace platform

/// A windowless control that plots y = f(x) over its whole area.
///
/// The origin lies at the centre of the control, x grows to the right and y upwards,
/// and one graph unit is Scale pixels on both axes. The two axes are drawn in
/// DivLines, the grid lines at whole units in MiddleLines, the curve in Points on a
/// Background. f is one of eighteen built-in functions, computed in `long double`, or
/// a custom expression in x (the language of TEvalVYR), computed by the control's own
/// `double` engine. The function is sampled once per increment of x that Precision
/// gives, and the samples are joined by lines or drawn as single points (DrawWith).
///
/// Every write of a property that changes the picture, and every paint request,
/// redraws the whole plot, synchronously: it samples the function again, unless only
/// the colours changed since the last plot (or nothing did, as in a repaint), where the
/// last picture is recoloured, with the same pixels and progress reports a new plot
/// would give. Colours are the 24-bit RGB values they draw: bits above RGB are dropped
/// when a colour is written. A sample that fails (an invalid operation, a
/// division by zero, a value beyond the range of `double`, an x or a value that is
/// infinite or NaN) is not drawn. The control reports the mouse position in graph units
/// (OnNotifyXY) and the progress of a plot (OnNotifyProgress).
///
/// **Size.** Given a parent while it is 0 wide or high, it becomes 200 x 200. In a
/// layout it asks for 200 x 200 (sizeHint()), takes no less than 50 x 50
/// (minimumSizeHint()) and grows in both directions (an expanding size policy).
///
/// **Many writes at once.** While Qt's updates are disabled (`setUpdatesEnabled(false)`)
/// writes are stored and the plot waits; re-enabling updates draws once, with its
/// progress signals, at the next paint. With updates enabled (the default), every
/// write redraws at once, as above. With `asynchronous` on, writes return at once and
/// the plot runs in the background (setAsynchronous()).
///
/// **High-DPI screens.** On a screen with a device pixel ratio above 1 the plot is
/// drawn at the device's resolution: the grid and the axes at the same logical places
/// and width, the curve's samples placed to the device pixel, lines and points about
/// one logical pixel thick. At ratio 1 every pixel is the one described above. Sizes,
/// mouse positions and progress stay in logical pixels.
///
/// **Values refused.** A Scale outside 1..500 and a _Function, Precision or DrawWith
/// outside its enumeration are ignored: the property keeps its value and nothing is
/// drawn (inside the form designer a box says "Invalid property value" for the
/// enumerations).
///
/// **Signals.** Every property has a change signal (`<property>Changed`, with the new
/// value), raised once per change after the write's work (its plot, its OnError) is
/// done, never for a write of the value already held; the arguments can be queued.
///
/// **Floating point.** Every public function that computes, converts or reads a number
/// runs under the engine's floating-point settings, whatever the caller left set, and
/// gives the caller's back (see the README).
///
/// **Threads.** A graph is a widget: it lives in the GUI thread. Large plots sample on
/// threads of their own and join them before the plot returns. Graphs write
/// Graficas::CustomActual under a lock (read it with Graficas::LeeCustomActual()).
class MATHVYR_EXPORT TGraphVYR : public platform::TGraphicControl {
    Q_OBJECT
public:
    /// Pixels per graph unit, 1 to 500.
    using TEscala = std::uint16_t;
    /// The smallest scale.
    static constexpr TEscala EscalaMinima = 1;
    /// The largest scale.
    static constexpr TEscala EscalaMaxima = 500;

    // The enumerations hold any int, so that a value written from outside them (through
    // Qt's property system, say) can be seen and refused.
    /// The sampling increment of x in graph units.
    enum Tprecision : int {
        O_1,    ///< 0.1
        O_01,   ///< 0.01
        O_001,  ///< 0.001
        O_0001  ///< 0.0001
    };
    Q_ENUM(Tprecision)
    /// How the samples are drawn.
    enum TGraficarCon : int {
        _Lines,  ///< each sample joined to the one before by a line
        _Points  ///< each sample as one pixel
    };
    Q_ENUM(TGraficarCon)
    /// The plotted function: a built-in one (in radians or degrees, see WithRadians),
    /// or _Custom, the expression of the Custom property.
    enum TfuncionesVarias : int {
        _Sin,     ///< sine
        _Cos,     ///< cosine
        _Tan,     ///< tangent
        _Cot,     ///< cotangent
        _Sec,     ///< secant
        _Csc,     ///< cosecant
        _Custom,  ///< the Custom expression
        _Exp,     ///< exponential
        _Log,     ///< natural logarithm
        _Atn,     ///< arc tangent
        _Asn,     ///< arc sine
        _Acs,     ///< arc cosine
        _Abs,     ///< absolute value
        _Neg,     ///< negation
        _Sqr,     ///< square
        _Sqrt,    ///< square root
        _Sinh,    ///< hyperbolic sine
        _Cosh,    ///< hyperbolic cosine
        _Tanh     ///< hyperbolic tangent
    };
    Q_ENUM(TfuncionesVarias)

    /// The bound point function: a value of x in, the function's value out.
    using TFuncionGrafica = long double (TGraphVYR::*)(long double x);

private:
    // Published in this order: a stored form restores them in this order.
    /// The plotted function (see NuevaFuncion()).
    Q_PROPERTY(TfuncionesVarias _Function READ _Function WRITE set_Function NOTIFY _FunctionChanged)
    /// The custom expression, as 8-bit text (see NuevaExpresion()).
    Q_PROPERTY(QByteArray Custom READ customTexto WRITE setCustom NOTIFY CustomChanged)
    /// Whether angles are in radians (true) or degrees (see CambiaRadianes()).
    Q_PROPERTY(bool WithRadians READ WithRadians WRITE setWithRadians NOTIFY WithRadiansChanged)
    /// The colour of the grid lines at whole units.
    Q_PROPERTY(QColor MiddleLines READ middleLinesColor WRITE setMiddleLines NOTIFY MiddleLinesChanged)
    /// The colour of the two axes.
    Q_PROPERTY(QColor DivLines READ divLinesColor WRITE setDivLines NOTIFY DivLinesChanged)
    /// The background colour.
    Q_PROPERTY(QColor Background READ backgroundColor WRITE setBackground NOTIFY BackgroundChanged)
    /// The colour of the curve.
    Q_PROPERTY(QColor Points READ pointsColor WRITE setPoints NOTIFY PointsChanged)
    /// Pixels per graph unit, 1 to 500 (see PonEscala()).
    Q_PROPERTY(int Scale READ Scale WRITE setScale NOTIFY ScaleChanged)
    /// The sampling increment (see PonPrecision()).
    Q_PROPERTY(Tprecision Precision READ Precision WRITE setPrecision NOTIFY PrecisionChanged)
    /// Lines or points.
    Q_PROPERTY(TGraficarCon DrawWith READ DrawWith WRITE setDrawWith NOTIFY DrawWithChanged)
    /// Whether the control shows its tool tip.
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)
    /// Whether a plot reports its progress.
    Q_PROPERTY(bool WithProgress READ WithProgress WRITE setWithProgress NOTIFY WithProgressChanged)
    // The free view and its exploration, added in the class's second revision: stored in
    // a form only when changed.
    /// The rectangle of the plane shown, in graph units; null for the centred picture
    /// (see setViewRect()).
    Q_PROPERTY(QRectF viewRect READ viewRect WRITE setViewRect RESET resetView NOTIFY viewRectChanged REVISION 1)
    /// The width of the free view's curve in logical pixels.
    Q_PROPERTY(double curveWidth READ curveWidth WRITE setCurveWidth NOTIFY curveWidthChanged REVISION 1)
    /// Whether the centred picture carries tick labels (the free view always has them).
    Q_PROPERTY(bool showLabels READ showLabels WRITE setShowLabels NOTIFY showLabelsChanged REVISION 1)
    /// Whether the wheel, the mouse and the keyboard explore the view.
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged REVISION 1)
    /// Whether the picture takes its colours from the control's palette (see setUsePalette()).
    Q_PROPERTY(bool usePalette READ usePalette WRITE setUsePalette NOTIFY usePaletteChanged REVISION 1)
    /// Whether writes return at once and the picture is made in the background (see
    /// setAsynchronous()).
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged REVISION 1)
    /// Whether a picture is being made in the background.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged STORED false DESIGNABLE false REVISION 1)
    // What is wrong with Custom, and where: not published in a form.
    /// What is wrong with the last Custom text written (MathVYR::ExpressionError); 0
    /// when it was accepted.
    Q_PROPERTY(int errorCode READ errorCode NOTIFY errorCodeChanged DESIGNABLE false STORED false)
    /// Where the refused Custom text went wrong: the 1-based position in the text as
    /// written; 0 where no single character is to blame.
    Q_PROPERTY(int errorPosition READ errorPosition NOTIFY errorPositionChanged DESIGNABLE false STORED false)
    /// errorCode in words, in the application's language ("unexpected ')' at 7").
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged DESIGNABLE false STORED false)

public:
    /// Creates a graph of sin x at Scale 10, Precision O_01, in radians, with lines, a
    /// blue grid, red axes, a white curve on black and progress reports on. It starts
    /// 0 x 0 and draws nothing until it has a size. Empties Graficas::CustomActual.
    Q_INVOKABLE explicit TGraphVYR(QWidget* parent = nullptr);
    ~TGraphVYR() override;

    /// Writes _Function: binds the point function and redraws; a value outside the
    /// enumeration is ignored.
    void NuevaFuncion(TfuncionesVarias value);
    /// Writes Custom: checks and converts the expression. A refused text empties
    /// Custom and raises OnError; an accepted one is copied into
    /// Graficas::CustomActual. Redraws only while _Function is _Custom.
    void NuevaExpresion(const Graficas::TCadLeer& value);
    /// Writes WithRadians (true: radians, false: degrees); redraws only when it changes.
    void CambiaRadianes(bool value);
    /// Writes the colour of the grid lines and redraws.
    void PonMiddleLines(platform::TColor value);
    /// Writes the colour of the two axes and redraws.
    void PonDivLines(platform::TColor value);
    /// Writes the background colour and redraws.
    void PonBackground(platform::TColor value);
    /// Writes the colour of the curve and redraws.
    void PonPoints(platform::TColor value);
    /// Writes the scale and redraws; a value outside 1..500 is ignored.
    void PonEscala(TEscala value);
    /// Writes the precision (and with it Incremento()) and redraws; a value outside the
    /// enumeration is ignored.
    void PonPrecision(Tprecision value);
    /// Writes the drawing style and redraws; a value outside the enumeration is ignored.
    void PonGraficarCon(TGraficarCon value);

    /// The plotted function.
    TfuncionesVarias _Function() const;
    /// The accepted custom expression; empty after a refusal.
    const Graficas::TCadLeer& Custom() const;
    /// True when angles are in radians, false when in degrees.
    bool WithRadians() const;
    /// The colour of the grid lines.
    platform::TColor MiddleLines() const;
    /// The colour of the two axes.
    platform::TColor DivLines() const;
    /// The background colour.
    platform::TColor Background() const;
    /// The colour of the curve.
    platform::TColor Points() const;
    /// Pixels per graph unit.
    TEscala Scale() const;
    /// The sampling increment's setting.
    Tprecision Precision() const;
    /// Lines or points.
    TGraficarCon DrawWith() const;
    /// Whether a plot reports its progress through OnNotifyProgress.
    bool WithProgress() const;
    /// Writes WithProgress; draws nothing, the next plot reads it.
    void setWithProgress(bool value);

    /// The sampling increment in graph units that Precision stands for.
    double Incremento() const;

    /// What is wrong with the last Custom text written: a MathVYR::ExpressionError, 0
    /// when it was accepted. (A failed point of a plot is not an error of the text: see
    /// ErrorPunto().)
    int errorCode() const;
    /// The 1-based position in the refused Custom text, as written, of the character
    /// where it went wrong; 0 where no single character is to blame.
    int errorPosition() const;
    /// errorCode() in words, translated by the application's QTranslator (context
    /// "MathVYR"); empty when nothing is wrong.
    QString errorMessage() const;

    /// Redraws the whole plot now.
    void MuestraGrafica();
    /// Draws the control: the inherited paint, then MuestraGrafica().
    Q_INVOKABLE void paint();

    /// The bound function at `x`; 0, with the point-failure flag set, when it fails or
    /// when `x` or its value is not finite. Each call evaluates at its own x: a flag
    /// left set by an earlier point does not change its value (the flag stays set until
    /// its owner clears it).
    long double Evalua(long double x);
    /// The plotted function at the `n` values of `x`, into `y` (which may be `x`): in one
    /// call, under the engine's settings set once, as the plot samples it. `y[i]` is
    /// Evalua(x[i]) rounded to double, bit for bit, or a quiet NaN where that point
    /// fails. A block is a computation, not a write: the point-failure flag is not
    /// touched and no signal is raised. Returns how many points failed. Safe on distinct
    /// graphs in distinct threads, as the rest.
    std::size_t Evalua(const double* x, double* y, std::size_t n);
    /// The point-failure flag: set by a failed point, cleared only by its owner.
    bool ErrorPunto() const;
    /// Sets or clears the point-failure flag.
    void PonErrorPunto(bool value);

    // The point functions that _Function binds, at x (in radians or degrees, as
    // WithRadians says). Each returns a non-finite value where it fails.
    /// The sine at `x`.
    long double senx(long double x);
    /// The cosine at `x`.
    long double cosx(long double x);
    /// The tangent at `x`.
    long double tanx(long double x);
    /// The cotangent at `x`.
    long double cotanx(long double x);
    /// The secant at `x`.
    long double Secx(long double x);
    /// The cosecant at `x`.
    long double Cosecx(long double x);
    /// The Custom expression, in the control's double engine at `x`.
    long double Customx(long double x);
    /// The exponential at `x`.
    long double Expx(long double x);
    /// The natural logarithm at `x`.
    long double Logx(long double x);
    /// The arc tangent at `x`.
    long double Atnx(long double x);
    /// The arc sine at `x`.
    long double Asnx(long double x);
    /// The arc cosine at `x`.
    long double Acsx(long double x);
    /// The absolute value at `x`.
    long double Absx(long double x);
    /// The negation at `x`.
    long double Negx(long double x);
    /// The square at `x`.
    long double Sqrx(long double x);
    /// The square root at `x`.
    long double Sqrtx(long double x);
    /// The hyperbolic sine at `x`.
    long double Sinhx(long double x);
    /// The hyperbolic cosine at `x`.
    long double Coshx(long double x);
    /// The hyperbolic tangent at `x`.
    long double Tanhx(long double x);

    // The same properties in the types that Qt's property system, uic and Qt Designer
    // use; each writer acts as the writer it forwards to.
    /// Writes _Function, as NuevaFuncion() does.
    void set_Function(TfuncionesVarias value);
    /// The custom expression as 8-bit text: a QByteArray, which forms store untranslated.
    QByteArray customTexto() const;
    /// Writes Custom given as 8-bit text, as NuevaExpresion() does.
    void setCustom(const QByteArray& value);
    /// Writes WithRadians, as CambiaRadianes() does.
    void setWithRadians(bool value);
    /// The colour of the grid lines as a QColor.
    QColor middleLinesColor() const;
    /// The colour of the axes as a QColor.
    QColor divLinesColor() const;
    /// The background colour as a QColor.
    QColor backgroundColor() const;
    /// The colour of the curve as a QColor.
    QColor pointsColor() const;
    /// Writes the colour of the grid lines, as PonMiddleLines() does.
    void setMiddleLines(const QColor& value);
    /// Writes the colour of the axes, as PonDivLines() does.
    void setDivLines(const QColor& value);
    /// Writes the background colour, as PonBackground() does.
    void setBackground(const QColor& value);
    /// Writes the colour of the curve, as PonPoints() does.
    void setPoints(const QColor& value);
    /// Writes the scale, as PonEscala() does; a value outside 1..500 is ignored.
    void setScale(int value);
    /// Writes the precision, as PonPrecision() does.
    void setPrecision(Tprecision value);
    /// Writes the drawing style, as PonGraficarCon() does.
    void setDrawWith(TGraficarCon value);

    /// @name The free view, its exploration and the read-out
    /// Beside the centred picture the graph draws a free view: any rectangle of the
    /// plane, with independent scales on the two axes. Its curve is sampled for the
    /// screen (at least once per device pixel column, more where it is steep or turns),
    /// broken where a point fails or the function jumps (a pole, a step), clipped at the
    /// edges and antialiased; its grid falls on steps of 1, 2 or 5 times a power of ten
    /// and its axes carry labels in the control's font and the DivLines colour, the axes
    /// kept at the border when the origin is out of view. The values are the centred
    /// picture's: the same engine and built-in functions, sampled at other x. A free-view
    /// picture does not touch the point-failure flag, and reports progress 0 and 100.
    /// @{
    /// The rectangle shown in graph units: left() is the smallest x, top() the
    /// smallest y, so QRectF(-10, -5, 20, 10) shows x from -10 to 10 and y from -5 to 5.
    /// Null (the default) for the centred picture.
    QRectF viewRect() const;
    /// Shows `rect` in the free view, or the centred picture for a null rectangle. A
    /// rectangle that is not finite, has no positive width and height, is larger than
    /// 1e100 or finer than a millionth of a millionth of its distance from the origin
    /// is ignored.
    void setViewRect(const QRectF& rect);
    /// Returns to the centred picture (a null viewRect).
    Q_INVOKABLE void resetView();
    /// Keeps the x range shown and frames y on the function's finite values over it,
    /// poles left out; shows the result in the free view. False, with nothing changed,
    /// when the function has fewer than two finite values there.
    Q_INVOKABLE bool fitToFunction();
    /// The rectangle of the plane shown now: viewRect(), or the centred picture's.
    Q_INVOKABLE QRectF visibleRect() const;
    /// The free view's curve width in logical pixels (default 1).
    double curveWidth() const;
    /// Sets the curve width; a value not above 0 or above 100 is ignored.
    void setCurveWidth(double width);
    /// Whether the centred picture carries tick labels (default false).
    bool showLabels() const;
    /// Adds or removes tick labels on the centred picture, drawn over it: its pixels
    /// stay as they are where no label is.
    void setShowLabels(bool show);
    /// Whether the control can be explored (default false).
    bool interactive() const;
    /// When true the wheel or a pinch zooms about the pointer (Ctrl: x only, Shift: y
    /// only), a left drag pans, a double-click or Home returns to where the view started
    /// (the last viewRect the program set), and +, - and the arrow keys zoom and pan; the
    /// control takes the focus on a click. The first step turns the centred picture into
    /// the free view of the same rectangle. The events of the mouse are raised as always.
    void setInteractive(bool on);
    /// The point in graph units under the logical position `pos` of the control.
    Q_INVOKABLE QPointF mapToGraph(const QPointF& pos) const;
    /// The logical position in the control of the point `point` in graph units.
    Q_INVOKABLE QPointF mapFromGraph(const QPointF& point) const;
    /// The plotted function at `x` as the pictures compute it (the control's double
    /// engine; a built-in function's value rounded to double); NaN, with `*ok` false,
    /// where the point fails. The point-failure flag is not touched.
    double valueAt(double x, bool* ok = nullptr);
    /// @}

    /// @name The palette
    /// @{
    /// Whether the picture is drawn in the colours of the control's palette (default
    /// false).
    bool usePalette() const;
    /// When true the picture's background is the palette's Base, its axes Text, its
    /// curve Highlight and its grid a quarter of the way from Base to Text; a change of
    /// the palette recolours the picture at once without sampling the function again.
    /// The colour properties keep their values (and forms store them): they are drawn
    /// again when `on` is false.
    void setUsePalette(bool on);
    /// @}
    friend class TemaDeGrafica;

    /// @name Plots in the background
    /// @{
    /// Whether the picture is made off the GUI thread (default false).
    bool asynchronous() const;
    /// When true, a write stores its value and returns at once, and so does a paint:
    /// the picture is made on a thread of its own (sampling on every core as usual)
    /// while the control goes on showing its last picture, and is shown when complete,
    /// with exactly the pixels a plot in the write would give. OnNotifyProgress is raised
    /// in the GUI thread while the plot runs. A newer write cancels a plot still running
    /// (its progress stops, its picture is never shown). A hidden control is not plotted
    /// until it is shown. A write that changes only the colours of the centred picture
    /// recolours it at once, as always. The point-failure flag is the finished plot's,
    /// set when its picture is shown. When false, every write plots before it returns.
    void setAsynchronous(bool on);
    /// Whether a picture is being made in the background (from the write that asked for
    /// it until it is shown, or cancelled without a newer one).
    bool busy() const;
    /// @}

    /// @name Export and print
    /// The picture drawn off the screen, at any size and resolution: into an image, onto
    /// any paint device as vector drawing, or into a file. None of these changes the
    /// graph: its last picture, its point-failure flag and its properties stay as they
    /// are, and no signal is raised. A read-out on the screen is not part of the picture.
    /// @{
    /// The picture of a control of `size` logical pixels (an invalid or empty size: the
    /// control's own) at device pixel ratio `ratio`: what the control shows at that
    /// size and ratio, pixel for pixel, in an image of size x ratio device pixels whose
    /// device pixel ratio is `ratio`. A null image when there is nothing to draw (no
    /// area, a ratio not above 0, more than 2^28 device pixels).
    QImage toImage(QSize size = QSize(), qreal ratio = 1);
    /// Draws the picture with `painter` as vector drawing (fills, lines and text), the
    /// control's area stretched over `target`: sharp on QPdfWriter, QSvgGenerator or
    /// QPrinter. The centred picture's curve joins the samples of the raster picture;
    /// the free view's is sampled for the device. The painter's state is given back.
    void render(QPainter* painter, const QRectF& target);
    using platform::TGraphicControl::render;
    /// Writes the picture of a control of `size` logical pixels (an invalid or empty
    /// size: the control's own) to `fileName`, in the format its suffix names: .png,
    /// .jpg, .jpeg or .bmp (toImage() at ratio 1), .pdf (a page of the picture's size,
    /// as vector drawing), .svg (vector drawing; when MathVYR is built with Qt Svg).
    /// False, with the reason in exportError(), for another suffix, a file that cannot
    /// be written or a picture that cannot be drawn.
    bool saveImage(const QString& fileName, QSize size = QSize());
    /// Why the last saveImage() failed, in words; empty after one that succeeded.
    QString exportError() const;
    /// @}

    /// The size the control asks for in a layout: 200 x 200, as when it is dropped.
    QSize sizeHint() const override;
    /// The smallest size a layout gives it: 50 x 50.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The Custom expression written was refused.
    void OnError(QObject* sender);
    /// The mouse moved to (`x`, `y`) in graph units.
    void OnNotifyXY(double x, double y);
    /// A plot has reached `porciento` per cent of the control's width: 0 at the start,
    /// then once each time the integer part changes.
    void OnNotifyProgress(double porciento);

    /// _Function changed to `value`.
    void _FunctionChanged(TGraphVYR::TfuncionesVarias value);
    /// Custom changed to `value` (an accepted text, or empty after a refusal).
    void CustomChanged(const QByteArray& value);
    /// WithRadians changed to `value`.
    void WithRadiansChanged(bool value);
    /// MiddleLines changed to `value`.
    void MiddleLinesChanged(const QColor& value);
    /// DivLines changed to `value`.
    void DivLinesChanged(const QColor& value);
    /// Background changed to `value`.
    void BackgroundChanged(const QColor& value);
    /// Points changed to `value`.
    void PointsChanged(const QColor& value);
    /// Scale changed to `value`.
    void ScaleChanged(int value);
    /// Precision changed to `value`.
    void PrecisionChanged(TGraphVYR::Tprecision value);
    /// DrawWith changed to `value`.
    void DrawWithChanged(TGraphVYR::TGraficarCon value);
    /// WithProgress changed to `value`.
    void WithProgressChanged(bool value);
    /// errorCode changed to `value`.
    void errorCodeChanged(int value);
    /// errorPosition changed to `value`.
    void errorPositionChanged(int value);
    /// errorMessage changed to `value`.
    void errorMessageChanged(const QString& value);
    /// viewRect changed to `value`.
    void viewRectChanged(const QRectF& value);
    /// curveWidth changed to `value`.
    void curveWidthChanged(double value);
    /// showLabels changed to `value`.
    void showLabelsChanged(bool value);
    /// interactive changed to `value`.
    void interactiveChanged(bool value);
    /// usePalette changed to `value`.
    void usePaletteChanged(bool value);
    /// asynchronous changed to `value`.
    void asynchronousChanged(bool value);
    /// busy changed to `value`: a background plot started, or its picture is shown (or
    /// it was cancelled).
    void busyChanged(bool value);
    /// The pointer left the control.
    Q_REVISION(1) void pointerLeft();

protected:
    void SetParent(QWidget* padre) override;
    void Paint() override;
    void MouseMove(platform::TShiftState shift, int X, int Y) override;
    /// Passes the wheel, the mouse, the keys and pinches to the exploration when
    /// interactive; the mouse events are raised first as always.
    bool event(QEvent* e) override;
    /// Raises pointerLeft() and takes the read-out away.
    void leaveEvent(QEvent* e) override;

private:
    // Draws background, axes, grid and the curve (with the graph's own scale, increment
    // and style, which every caller passes).
    void graficar(double s, double d, TGraficarCon modo);
    // Raises the change signal of every property whose value differs from the one
    // announced last.
    void AvisaCambios();
    // A write of a value outside its enumeration: kept out, and said so in the designer.
    void RechazaValor();
    // Redraws and announces the changes: what every writer does once it has stored.
    void Redibuja();
    // Shows a rectangle chosen by exploring: viewRect changes, where the view started
    // does not.
    void MuestraVista(const QRectF& rect);
    // The exploration's share of an event; true when it took it.
    bool Explora(QEvent* e);
    // Shows a picture on the control, with the read-out when it is on the screen.
    void MuestraImagen(const platform::TBitmap* imagen);
    // MuestraGrafica while asynchronous: the picture if current, a background plot of it
    // otherwise.
    void MuestraDeFondo();
    // Whether OnNotifyProgress is raised for the plots.
    bool ConAvisosDeProgreso() const;

    friend void platform::interno::PonHilosDeTrazado(TGraphVYR& grafica, int hilos);
    friend void platform::interno::OlvidaImagen(TGraphVYR& grafica);
    friend long platform::interno::MuestrasDeVista(const TGraphVYR& grafica);

    struct Datos;
    std::unique_ptr<Datos> FDatos;
};
