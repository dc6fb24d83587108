#pragma once
// TGraphVYR: a windowless control that plots y = f(x) over its whole area on a
// cartesian grid centred in the control. f is one of eighteen built-in functions or a
// custom expression in x, evaluated by the control's own double-precision engine.
// Every write of a property that changes the picture, and every paint request,
// samples the function again and redraws the whole picture at once.

#include <QColor>
#include <QString>
#include <cstdint>

#include "Color.h"
#include "ControlGrafico.h"
#include "MotorExpresion.h"

namespace Graficas {

using TCadLeer = mathvyr::MotorExpresion<double>::Texto;

// The last Custom text accepted by any TGraphVYR; every new TGraphVYR empties it. The
// Custom editor of the designer opens with it.
extern TCadLeer CustomActual;

// The letters that stand for the eighteen named functions in an encoded expression.
extern const mathvyr::ConjuntoCaracteres FuncionesUnarias;

// Shows an information box that describes the graph component.
void About();

} // namespace Graficas

class TGraphVYR : public platform::TGraphicControl, protected mathvyr::MotorExpresion<double> {
    Q_OBJECT
public:
    // Pixels per graph unit, 1 to 500.
    using TEscala = std::uint16_t;
    static constexpr TEscala EscalaMinima = 1;
    static constexpr TEscala EscalaMaxima = 500;

    enum Tprecision { O_1, O_01, O_001, O_0001 };
    Q_ENUM(Tprecision)
    enum TGraficarCon { _Lines, _Points };
    Q_ENUM(TGraficarCon)
    enum TfuncionesVarias {
        _Sin, _Cos, _Tan, _Cot, _Sec, _Csc, _Custom, _Exp, _Log, _Atn,
        _Asn, _Acs, _Abs, _Neg, _Sqr, _Sqrt, _Sinh, _Cosh, _Tanh
    };
    Q_ENUM(TfuncionesVarias)

    // The bound point function: a value of x in, the function's value out.
    using TFuncionGrafica = long double (TGraphVYR::*)(long double x);

private:
    // Published in this order: a stored form restores them in this order.
    Q_PROPERTY(TfuncionesVarias _Function READ _Function WRITE set_Function)
    Q_PROPERTY(QByteArray Custom READ customTexto WRITE setCustom)
    Q_PROPERTY(bool WithRadians READ WithRadians WRITE setWithRadians)
    Q_PROPERTY(QColor MiddleLines READ middleLinesColor WRITE setMiddleLines)
    Q_PROPERTY(QColor DivLines READ divLinesColor WRITE setDivLines)
    Q_PROPERTY(QColor Background READ backgroundColor WRITE setBackground)
    Q_PROPERTY(QColor Points READ pointsColor WRITE setPoints)
    Q_PROPERTY(int Scale READ Scale WRITE setScale)
    Q_PROPERTY(Tprecision Precision READ Precision WRITE setPrecision)
    Q_PROPERTY(TGraficarCon DrawWith READ DrawWith WRITE setDrawWith)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool WithProgress READ WithProgress WRITE setWithProgress)

public:
    Q_INVOKABLE explicit TGraphVYR(QWidget* parent = nullptr);

    // Writers. Each one redraws at once, except where noted.
    void NuevaFuncion(TfuncionesVarias value);
    void NuevaExpresion(const Graficas::TCadLeer& value);  // redraws only while _Function is _Custom
    void CambiaRadianes(bool value);                         // redraws only when the value changes
    void PonMiddleLines(platform::TColor value);
    void PonDivLines(platform::TColor value);
    void PonBackground(platform::TColor value);
    void PonPoints(platform::TColor value);
    void PonEscala(TEscala value);  // a value outside 1..500 is ignored
    void PonPrecision(Tprecision value);
    void PonGraficarCon(TGraficarCon value);

    TfuncionesVarias _Function() const { return F_Function; }
    const Graficas::TCadLeer& Custom() const { return Expresion(); }
    bool WithRadians() const { return Radianes(); }
    platform::TColor MiddleLines() const { return FMiddleLines; }
    platform::TColor DivLines() const { return FDivLines; }
    platform::TColor Background() const { return FBackground; }
    platform::TColor Points() const { return FPoints; }
    TEscala Scale() const { return FScale; }
    Tprecision Precision() const { return FPrecision; }
    TGraficarCon DrawWith() const { return FDrawWith; }
    bool WithProgress() const { return FWithProgress; }
    void setWithProgress(bool value) { FWithProgress = value; }  // draws nothing

    // The sampling increment in graph units that Precision stands for.
    double Incremento() const { return FIncremento; }

    // Redraws the whole picture now.
    void MuestraGrafica();
    // Draws the picture: runs the inherited paint, then MuestraGrafica.
    Q_INVOKABLE void paint();

    // The bound function at x; 0 with the point-failure flag set when it fails.
    long double Evalua(long double x);
    // The point-failure flag: set by a failed point, cleared only by its owner.
    bool ErrorPunto() const { return Error(); }
    void PonErrorPunto(bool value) { FError = value; }

    // The point functions that _Function binds.
    long double senx(long double x);
    long double cosx(long double x);
    long double tanx(long double x);
    long double cotanx(long double x);
    long double Secx(long double x);
    long double Cosecx(long double x);
    long double Customx(long double x);
    long double Expx(long double x);
    long double Logx(long double x);
    long double Atnx(long double x);
    long double Asnx(long double x);
    long double Acsx(long double x);
    long double Absx(long double x);
    long double Negx(long double x);
    long double Sqrx(long double x);
    long double Sqrtx(long double x);
    long double Sinhx(long double x);
    long double Coshx(long double x);
    long double Tanhx(long double x);

    // The same properties in the types Qt's property system, uic and Designer use.
    void set_Function(TfuncionesVarias value) { NuevaFuncion(value); }
    // The custom expression is 8-bit text: a QByteArray, which forms store untranslated.
    QByteArray customTexto() const;
    void setCustom(const QByteArray& value);
    void setWithRadians(bool value) { CambiaRadianes(value); }
    QColor middleLinesColor() const { return platform::AQColor(FMiddleLines); }
    QColor divLinesColor() const { return platform::AQColor(FDivLines); }
    QColor backgroundColor() const { return platform::AQColor(FBackground); }
    QColor pointsColor() const { return platform::AQColor(FPoints); }
    void setMiddleLines(const QColor& value) { PonMiddleLines(platform::DeQColor(value)); }
    void setDivLines(const QColor& value) { PonDivLines(platform::DeQColor(value)); }
    void setBackground(const QColor& value) { PonBackground(platform::DeQColor(value)); }
    void setPoints(const QColor& value) { PonPoints(platform::DeQColor(value)); }
    void setScale(int value);
    void setPrecision(Tprecision value) { PonPrecision(value); }
    void setDrawWith(TGraficarCon value) { PonGraficarCon(value); }

signals:
    void OnError(QObject* sender);
    void OnNotifyXY(double x, double y);
    void OnNotifyProgress(double porciento);

protected:
    void SetParent(QWidget* padre) override;
    void Paint() override;
    void MouseMove(platform::TShiftState shift, int X, int Y) override;

private:
    // Stores a property's new value and redraws: what every plain setter does.
    template <typename T>
    void GuardaYMuestra(T& campo, T valor)
    {
        campo = valor;
        MuestraGrafica();
    }
    // Draws background, axes, grid and the curve with scale s, increment d and mode.
    void graficar(double s, double d, TGraficarCon modo);

    TfuncionesVarias F_Function = _Sin;
    TFuncionGrafica FFuncion = &TGraphVYR::senx;
    platform::TColor FMiddleLines = 0xFF0000;
    platform::TColor FDivLines = 0x0000FF;
    platform::TColor FBackground = 0x000000;
    platform::TColor FPoints = 0xFFFFFF;
    TEscala FScale = 10;
    Tprecision FPrecision = O_01;
    double FIncremento = 0.01;
    TGraficarCon FDrawWith = _Lines;
    bool FWithProgress = true;
};
