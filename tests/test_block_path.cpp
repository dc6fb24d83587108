// Many values in one call: the graph's and the evaluator's block paths against their
// per-call paths, bit for bit, over a table of expressions and special arguments, with a
// NaN exactly where the per-call path fails, and nothing of the component's state or
// signals touched by a block.

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "EvalVYR.h"
#include "Graficas.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Pi = 3.141592653589793;

// Arguments where paths part: zeros, subnormals, the edges of double, poles of the
// table's functions, infinities and NaN, and ordinary values.
const std::vector<double> Argumentos = {0.0,  -0.0,   4.9e-324, -4.9e-324, 2.2250738585072014e-308, 1e-300,
                                        0.5,  -0.5,   1,        -1,        Pi / 2,                  -Pi / 2,
                                        Pi,   90,     180,      710,       -745,                    1e300,
                                        -1e308, 1.7976931348623157e308, Inf, -Inf, std::nan(""), 3.25,
                                        -7.75, 123.456};

const char* const Expresiones[] = {"2*x+1",    "sin(x)*x", "1/x",      "sqrt(x)",        "log(x)",
                                   "x^x",      "tan(x)",   "exp(x)",   "(x+1)*(x-1)/(x*x+1)",
                                   "x*x*x*x",  "atn(x)+abs(x)-x", "",  "2^x",            "x^0.5-cosh(x)"};

// The bits of a value, or "nan" for any NaN.
std::string Bits(long double v)
{
    if (std::isnan(v)) return "nan";
    unsigned char b[10];
    std::memcpy(b, &v, 10);
    std::string s;
    for (unsigned char c : b) s += std::to_string(c) + ",";
    return s;
}

} // namespace

// The graph: each expression and each built-in function, in both angle units; y[i] is
// the per-call value rounded to double, or NaN where the per-call path raises the
// point-failure flag, which the block leaves as it was.
TEST(CaminoDeBloque, LaGraficaDaLosBitsDeCadaLlamada)
{
    TGraphVYR g;
    g.resize(100, 100);
    struct Funcion {
        TGraphVYR::TfuncionesVarias funcion;
        const char* expresion;
    };
    std::vector<Funcion> funciones;
    for (const char* e : Expresiones) funciones.push_back({TGraphVYR::_Custom, e});
    for (auto f : {TGraphVYR::_Tan, TGraphVYR::_Log, TGraphVYR::_Sqrt, TGraphVYR::_Exp, TGraphVYR::_Cosh,
                   TGraphVYR::_Asn, TGraphVYR::_Cot})
        funciones.push_back({f, ""});
    for (bool radianes : {true, false})
        for (const Funcion& f : funciones) {
            g.CambiaRadianes(radianes);
            g.NuevaExpresion(f.expresion);
            g.NuevaFuncion(f.funcion);
            std::vector<double> esperado;
            std::size_t fallidos = 0;
            for (double x : Argumentos) {
                g.PonErrorPunto(false);
                const long double v = g.Evalua(static_cast<long double>(x));
                const bool fallo = g.ErrorPunto();
                fallidos += fallo;
                esperado.push_back(fallo ? std::nan("") : static_cast<double>(v));
            }
            for (bool bandera : {false, true}) {
                g.PonErrorPunto(bandera);
                std::vector<double> y(Argumentos.size(), 42);
                EXPECT_EQ(g.Evalua(Argumentos.data(), y.data(), y.size()), fallidos) << f.expresion << f.funcion;
                EXPECT_EQ(g.ErrorPunto(), bandera);
                for (std::size_t i = 0; i < y.size(); ++i)
                    EXPECT_EQ(Bits(y[i]), Bits(esperado[i]))
                        << f.expresion << " function " << f.funcion << " radians " << radianes << " at " << Argumentos[i];
            }
            // In place: x and y the same array.
            std::vector<double> mismo = Argumentos;
            g.Evalua(mismo.data(), mismo.data(), mismo.size());
            for (std::size_t i = 0; i < mismo.size(); ++i) EXPECT_EQ(Bits(mismo[i]), Bits(esperado[i]));
        }
}

// The evaluator: y[i] is Evalua(x[i]) bit for bit (80 bits), NaN where it fails; the
// block changes neither x_value, _Result, the flags nor the error description, and
// raises no signal.
TEST(CaminoDeBloque, ElEvaluadorDaLosBitsDeCadaLlamada)
{
    std::vector<long double> argumentos(Argumentos.begin(), Argumentos.end());
    argumentos.push_back(1e4000L);  // beyond double, finite in long double
    argumentos.push_back(-3.6e-4951L);
    for (bool radianes : {true, false})
        for (const char* e : Expresiones) {
            TEvalVYR ev;
            ev.CambiaRadianes(radianes);
            ev.NuevaExpresion(e);
            ev.NuevaX(0.75L);
            std::vector<long double> esperado;
            std::size_t fallidos = 0;
            for (long double x : argumentos) {
                // A fresh evaluator per x, its flag clear after an evaluation at 1 (where
                // every expression of the table but the empty one succeeds).
                TEvalVYR referencia;
                referencia.CambiaRadianes(radianes);
                referencia.NuevaExpresion(e);
                referencia.NuevaX(1);
                const bool antes = referencia._Error();
                ASSERT_TRUE(!antes || *e == '\0') << e;
                const long double v = referencia.Evalua(x);
                const bool fallo = antes || referencia._Error();
                fallidos += fallo;
                esperado.push_back(fallo ? std::numeric_limits<long double>::quiet_NaN() : v);
            }
            const long double resultado = ev._Result(), xValor = ev.x_value();
            const bool error = ev._Error(), sintaxis = ev._ErrorSyntax(), ejecucion = ev._ErrorExecute();
            const int codigo = ev.errorCode();
            std::vector<QSignalSpy*> espias;
            const QMetaObject* mo = ev.metaObject();
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
                if (mo->method(i).methodType() == QMetaMethod::Signal) espias.push_back(new QSignalSpy(&ev, mo->method(i)));
            std::vector<long double> y(argumentos.size());
            EXPECT_EQ(ev.Evalua(argumentos.data(), y.data(), y.size()), fallidos) << e;
            for (std::size_t i = 0; i < y.size(); ++i)
                EXPECT_EQ(Bits(y[i]), Bits(esperado[i])) << e << " radians " << radianes << " at " << static_cast<double>(argumentos[i]);
            EXPECT_EQ(Bits(ev._Result()), Bits(resultado));
            EXPECT_EQ(Bits(ev.x_value()), Bits(xValor));
            EXPECT_EQ(ev._Error(), error);
            EXPECT_EQ(ev._ErrorSyntax(), sintaxis);
            EXPECT_EQ(ev._ErrorExecute(), ejecucion);
            EXPECT_EQ(ev.errorCode(), codigo);
            for (QSignalSpy* s : espias) {
                EXPECT_EQ(s->count(), 0) << e << " " << s->signal().constData();
                delete s;
            }
        }
}
