// The graph without a widget: its state, its writers' rules and the evaluation of one
// point (the picture is drawn in GraficasDibujo.cpp).

#include "NucleoGrafica.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "CustomActual.h"
#include "Graficas.h"
#include "GraficasDatos.h"
#include "NucleoGraficaDatos.h"

namespace mathvyr {
inline namespace interno {

static_assert(std::size(FuncionesPuras) == NucleoGrafica::NumeroDeFunciones);
static_assert(TGraphVYR::_Custom == NucleoGrafica::FuncionCustom);
static_assert(TGraphVYR::O_0001 == NucleoGrafica::PrecisionMaxima);
static_assert(TGraphVYR::_Points == NucleoGrafica::ModoPuntos);

NucleoGrafica::NucleoGrafica() : FDatos(std::make_unique<Datos>()) {}
NucleoGrafica::~NucleoGrafica() = default;

int NucleoGrafica::Funcion() const { return FDatos->FFuncion; }
const CadLeerDe<double>& NucleoGrafica::Expresion() const { return FDatos->FMotor.Expresion(); }
bool NucleoGrafica::Radianes() const { return FDatos->FMotor.Radianes(); }
platform::TColor NucleoGrafica::Color(Capa capa) const { return FDatos->FColores[capa]; }
int NucleoGrafica::Escala() const { return FDatos->FEscala; }
int NucleoGrafica::Precision() const { return FDatos->FPrecision; }
double NucleoGrafica::Incremento() const { return FDatos->FIncremento; }
int NucleoGrafica::Modo() const { return FDatos->FModo; }
bool NucleoGrafica::ConProgreso() const { return FDatos->FConProgreso; }
unsigned long NucleoGrafica::Cambios() const { return FDatos->FCambios; }

bool NucleoGrafica::PonFuncion(int funcion)
{
    if (funcion < 0 || funcion >= NumeroDeFunciones) return false;
    FDatos->FFuncion = funcion;
    FDatos->FPura = FuncionesPuras[funcion];
    ++FDatos->FCambios;
    return true;
}

bool NucleoGrafica::AceptaExpresion(const CadLeerDe<double>& texto)
{
    const CadLeerDe<double> copia = texto;  // the text may be CustomActual itself
    if (const int codigo = FDatos->FMotor.Acepta(copia); codigo != MotorExpresion<double>::Correcta) {
        ++FDatos->FCambios;  // the engine holds no text now
        FDatos->FRechazo = copia.Mutilado() ? DiagnosticoDeTextoCortado()
                                            : FDatos->FMotor.DiagnosticoDeRechazo(copia.str(), codigo);
        return false;
    }
    FDatos->FRechazo = {};
    ++FDatos->FCambios;
    EscribeCustomActual(Graficas::CustomActual, copia);
    return true;
}

const Diagnostico& NucleoGrafica::UltimoRechazo() const { return FDatos->FRechazo; }

void NucleoGrafica::PonRadianes(bool radianes)
{
    FDatos->FMotor.PonRadianes(radianes);
    ++FDatos->FCambios;
}
// A colour is the 24-bit RGB value it draws: bits above it are dropped, so that a colour
// is stored, compared, announced and drawn as one value.
void NucleoGrafica::PonColor(Capa capa, platform::TColor color)
{
    FDatos->FColores[capa] = color & 0xFFFFFFu;
    ++FDatos->FCambios;
}

bool NucleoGrafica::PonEscala(int escala)
{
    // The scale divides every sample: 0 would never advance the sampling.
    if (escala < EscalaMinima || escala > EscalaMaxima) return false;
    FDatos->FEscala = escala;
    ++FDatos->FCambios;
    return true;
}

bool NucleoGrafica::PonPrecision(int precision)
{
    static constexpr double Incrementos[] = {0.1, 0.01, 0.001, 0.0001};
    if (precision < 0 || precision > PrecisionMaxima) return false;
    FDatos->FPrecision = precision;
    FDatos->FIncremento = Incrementos[precision];
    ++FDatos->FCambios;
    return true;
}

bool NucleoGrafica::PonModo(int modo)
{
    if (modo < 0 || modo > ModoPuntos) return false;
    FDatos->FModo = modo;
    ++FDatos->FCambios;
    return true;
}

void NucleoGrafica::PonConProgreso(bool conProgreso) { FDatos->FConProgreso = conProgreso; }
void NucleoGrafica::PonHilos(int hilos) { FDatos->FHilos = hilos < 0 ? 0 : hilos; }

long double NucleoGrafica::Evalua(long double x)
{
    Datos& d = *FDatos;
    const EntornoFlotante entorno;  // the engine's floating-point settings, whatever the caller's
    MotorExpresion<double>& motor = d.FMotor;
    if (!d.FPura) {
        // The custom expression computes in doubles: x converted once, and its value
        // checked as the double it is, with no long double round trip. The engine
        // starts with its flag clear (a flag set stops it at once) and the owner's
        // flag comes back after.
        const bool antes = motor.Error();
        motor.PonError(false);
        const double v = motor.EvaluaEnEntorno(motor.Posfija(), static_cast<double>(x));
        if (!motor.Error() && std::isfinite(v) && ExtendidoFinito(x)) [[likely]] {
            motor.PonError(antes);
            return v;
        }
        motor.PonError(true);
        return 0;
    }
    const long double v = d.FPura(x, motor.Radianes());
    if (PuntoFallido(v, x)) {
        motor.PonError(true);
        return 0;
    }
    return v;
}

std::size_t NucleoGrafica::EvaluaBloque(const double* x, double* y, std::size_t n)
{
    Datos& d = *FDatos;
    MotorExpresion<double>& motor = d.FMotor;
    // The custom expression: the engine fails exactly where Evalua does (a fault, a
    // value or an x that is not finite).
    if (!d.FPura) return motor.EvaluaBloque(motor.Posfija(), x, y, n);
    const EntornoFlotante entorno;
    const FuncionPura f = d.FPura;
    const bool radianes = motor.Radianes();
    std::size_t fallos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const long double xi = x[i];
        const long double v = f(xi, radianes);
        if (PuntoFallido(v, xi)) [[unlikely]] {
            y[i] = std::numeric_limits<double>::quiet_NaN();
            ++fallos;
        } else {
            y[i] = static_cast<double>(v);
        }
    }
    return fallos;
}

long double NucleoGrafica::EvaluaCustom(long double x)
{
    const EntornoFlotante entorno;  // x is converted under the engine's settings too
    Fija(x);
    MotorExpresion<double>& motor = FDatos->FMotor;
    const bool antes = motor.Error();
    motor.PonError(false);
    double v = motor.EvaluaEnEntorno(motor.Posfija(), static_cast<double>(x));
    Fija(v);
    motor.PonError(antes || motor.Error());
    return v;
}

long double NucleoGrafica::Punto(int funcion, long double x) const
{
    const EntornoFlotante entorno;
    Fija(x);
    long double v = FuncionesPuras[funcion](x, FDatos->FMotor.Radianes());
    Fija(v);
    return v;
}

void NucleoGrafica::Coordenadas(int X, int Y, int W, int H, double& x, double& y) const
{
    const EntornoFlotante entorno;
    Fija(X);
    Fija(Y);
    if (!FDatos->FVista.isNull()) {
        // The free view: its own rectangle on the control.
        const QPointF g = AGrafica(QPointF(X, Y), W, H);
        x = g.x();
        y = g.y();
        return;
    }
    const int cx = W / 2, cy = H / 2;
    double u = static_cast<double>(X - cx) / FDatos->FEscala, v = static_cast<double>(cy - Y) / FDatos->FEscala;
    Fija(u);
    Fija(v);
    x = u;
    y = v;
}

bool NucleoGrafica::ErrorPunto() const { return FDatos->FMotor.Error(); }
void NucleoGrafica::PonErrorPunto(bool error) { FDatos->FMotor.PonError(error); }

} // namespace interno
} // namespace mathvyr

// TGraphVYR's point evaluation is defined here, next to the core's, so that the call
// from one to the other is inlined: it is the public path of every point.
long double TGraphVYR::Evalua(long double x) { return FDatos->FNucleo.Evalua(x); }
std::size_t TGraphVYR::Evalua(const double* x, double* y, std::size_t n)
{
    if (n == 0) return 0;
    return FDatos->FNucleo.EvaluaBloque(x, y, n);
}
