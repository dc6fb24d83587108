// The components' public surface and the caller's floating-point settings. Every
// public function that computes, converts or reads a number (writers, point functions,
// conversions to double, change signals' arguments, mouse positions, progress) gives
// the values of the default settings whatever rounding mode, x87 precision or SSE
// flush-to-zero the caller left set, gives those settings back, and survives the
// caller's traps on invalid operation, division by zero, overflow and underflow (in
// forked children). A test reads the public sections of the two headers and fails on a
// public function that is neither called here nor listed as touching no number, so a
// new one cannot slip past.

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cfloat>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AjustesFlotantes.h"
#include "EvalVYR.h"
#include "Graficas.h"
#include "Lienzo.h"

namespace {

using Valores = std::vector<long double>;

// A new evaluator and graph, with every number their signals carry recorded in order.
struct Componentes {
    TEvalVYR e;
    TGraphVYR g;
    Valores v;

    Componentes()
    {
        QObject::connect(&e, &TEvalVYR::OnExpresionResult, [this](long double& r) { v.push_back(r); });
        QObject::connect(&e, &TEvalVYR::OnErrorExecute, [this](QObject*) { v.push_back(-1001); });
        QObject::connect(&e, &TEvalVYR::OnErrorSyntax, [this](QObject*) { v.push_back(-1002); });
        QObject::connect(&e, &TEvalVYR::x_valueChanged, [this](double r) { v.push_back(r); });
        QObject::connect(&e, &TEvalVYR::_ResultChanged, [this](double r) { v.push_back(r); });
        QObject::connect(&g, &TGraphVYR::OnNotifyXY, [this](double x, double y) { v.insert(v.end(), {x, y}); });
        QObject::connect(&g, &TGraphVYR::OnNotifyProgress, [this](double p) { v.push_back(p); });
        g.resize(48, 36);
    }
    // The graph's picture, as numbers, after a write that plots.
    void Marca()
    {
        for (platform::TColor c : Marco(g)) v.push_back(c);
    }
    void Mueve(QPoint p)
    {
        QMouseEvent m(QEvent::MouseMove, QPointF(p), QPointF(g.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&g, &m);
    }
};

// One call of a public function with the arguments that matter for it.
struct Llamada {
    std::string funcion;  // the public function's name, as the header declares it
    std::function<void(Componentes&)> llama;
};

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double CercaDePiMedios = 1.57079632679489661926L;  // the long double nearest pi/2
constexpr long double Subnormal = 1e-320L;  // a double would be subnormal; below it, zero

// Arguments of the point functions: those that overflow, underflow, divide by zero or
// leave a domain, in long double or on the way to double, and those whose value a
// rounding mode or a precision would move.
const long double ArgumentosDePunto[] = {0,     -0.0L, 2,      -1, 90, Subnormal, 1e-4940L, 12000, -12000,
                                         11400, 710,   1e300L, CercaDePiMedios,    3.14159265358979323846L,
                                         Inf,   -Inf,  std::numeric_limits<long double>::quiet_NaN()};

// The same as doubles, converted once under the default settings (before main), so
// that no conversion of the test's own runs under the caller's settings.
const std::vector<double> ArgumentosDobles(std::begin(ArgumentosDePunto), std::end(ArgumentosDePunto));

// Texts whose literals a rounding mode would read one ulp off.
const char* const Literales[] = {"PI",           "sin(PI)+x", "x+0.7", "0.1", "1.1", ".3333333333333333333",
                                 "12345678901234567.8", "0.00001", "2.718281828459045235", "x/3+0.2"};

using PuntoDeGrafica = long double (TGraphVYR::*)(long double);
const std::pair<const char*, PuntoDeGrafica> PuntosDeGrafica[] = {
    {"senx", &TGraphVYR::senx},   {"cosx", &TGraphVYR::cosx},     {"tanx", &TGraphVYR::tanx},
    {"cotanx", &TGraphVYR::cotanx}, {"Secx", &TGraphVYR::Secx},   {"Cosecx", &TGraphVYR::Cosecx},
    {"Expx", &TGraphVYR::Expx},   {"Logx", &TGraphVYR::Logx},     {"Atnx", &TGraphVYR::Atnx},
    {"Asnx", &TGraphVYR::Asnx},   {"Acsx", &TGraphVYR::Acsx},     {"Absx", &TGraphVYR::Absx},
    {"Negx", &TGraphVYR::Negx},   {"Sqrx", &TGraphVYR::Sqrx},     {"Sqrtx", &TGraphVYR::Sqrtx},
    {"Sinhx", &TGraphVYR::Sinhx}, {"Coshx", &TGraphVYR::Coshx},   {"Tanhx", &TGraphVYR::Tanhx},
};

std::vector<Llamada> Llamadas()
{
    std::vector<Llamada> l;
    // ---- the evaluator
    for (const char* t : Literales)
        l.push_back({"NuevaExpresion", [t](Componentes& c) { c.e.NuevaExpresion(t); }});
    l.push_back({"set_Expresion", [](Componentes& c) { c.e.set_Expresion("x+0.7"); }});
    const struct {
        const char* texto;
        long double x;
    } evaluaciones[] = {{"exp(x)", 1000}, {"exp(x)", 12000}, {"x", Subnormal}, {"x", 1e4000L}, {"x/3", 1},
                        {"1/x", 0},       {"sqrt(x)", -1},   {"log(x)", 0},     {"x*x", 1e-200L}, {"x", Inf},
                        {"tan(x)", CercaDePiMedios}, {"x^2", 3}};
    for (const auto& ev : evaluaciones) {
        const std::string texto = ev.texto;
        const long double x = ev.x;
        l.push_back({"NuevaX", [texto, x](Componentes& c) {
                         c.e.NuevaExpresion(texto.c_str());
                         c.e.NuevaX(x);
                         c.v.insert(c.v.end(), {c.e._Result(), c.e.x_value(), static_cast<long double>(c.e._Error())});
                     }});
        l.push_back({"Evalua", [texto, x](Componentes& c) {
                         c.e.NuevaExpresion(texto.c_str());
                         c.v.push_back(c.e.Evalua(x));
                     }});
        l.push_back({"x_valueDouble", [texto, x](Componentes& c) {
                         c.e.NuevaExpresion(texto.c_str());
                         c.e.NuevaX(x);
                         c.v.insert(c.v.end(), {c.e.x_valueDouble(), c.e.resultDouble()});
                     }});
    }
    l.push_back({"resultDouble", [](Componentes& c) {
                     c.e.NuevaExpresion("exp(x)");
                     c.e.NuevaX(1000);
                     c.v.push_back(c.e.resultDouble());
                 }});
    l.push_back({"setX_value", [](Componentes& c) {
                     c.e.NuevaExpresion("x/3");
                     c.e.setX_value(1e-310);
                     c.e.setX_value(DBL_MAX);
                 }});
    l.push_back({"CambiaRadianes", [](Componentes& c) {
                     c.e.NuevaExpresion("sin(x)+cot(x)");
                     c.e.NuevaX(30);
                     c.e.CambiaRadianes(false);
                 }});
    l.push_back({"setWithRadians", [](Componentes& c) {
                     c.e.NuevaExpresion("tan(x)");
                     c.e.NuevaX(90);
                     c.e.setWithRadians(false);
                 }});
    l.push_back({"x_value", [](Componentes& c) { c.v.push_back(c.e.x_value()); }});
    l.push_back({"_Result", [](Componentes& c) { c.v.push_back(c.e._Result()); }});

    // ---- the graph
    for (const auto& [nombre, punto] : PuntosDeGrafica)
        for (bool radianes : {true, false})
            l.push_back({nombre, [p = punto, radianes](Componentes& c) {
                             c.g.CambiaRadianes(radianes);
                             for (long double x : ArgumentosDePunto) c.v.push_back((c.g.*p)(x));
                         }});
    for (const char* t : {"tan(x)", "x+0.7", "1/x", "x*x*x", "sqrt(x)", "exp(x)"})
        l.push_back({"Customx", [t](Componentes& c) {
                         c.g.NuevaExpresion(t);
                         for (long double x : ArgumentosDePunto) c.v.push_back(c.g.Customx(x));
                     }});
    for (int f : {TGraphVYR::_Cot, TGraphVYR::_Custom, TGraphVYR::_Sqrt, TGraphVYR::_Exp})
        l.push_back({"Evalua", [f](Componentes& c) {
                         c.g.NuevaExpresion("1/x+0.7");
                         c.g.NuevaFuncion(static_cast<TGraphVYR::TfuncionesVarias>(f));
                         for (long double x : ArgumentosDePunto) {
                             c.g.PonErrorPunto(false);
                             c.v.push_back(c.g.Evalua(x));
                             c.v.push_back(c.g.ErrorPunto());
                         }
                     }});
    // The writers that plot: the picture and the progress reports.
    const std::pair<const char*, std::function<void(TGraphVYR&)>> escrituras[] = {
        {"NuevaFuncion", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Tan); }},
        {"set_Function", [](TGraphVYR& g) { g.set_Function(TGraphVYR::_Log); }},
        {"NuevaExpresion", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Custom), g.NuevaExpresion("x/3+0.7"); }},
        {"setCustom", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Custom), g.setCustom("1/x-0.1"); }},
        {"CambiaRadianes", [](TGraphVYR& g) { g.CambiaRadianes(false); }},
        {"setWithRadians", [](TGraphVYR& g) { g.setWithRadians(false); }},
        {"PonEscala", [](TGraphVYR& g) { g.PonEscala(7); }},
        {"setScale", [](TGraphVYR& g) { g.setScale(3); }},
        {"PonPrecision", [](TGraphVYR& g) { g.PonPrecision(TGraphVYR::O_001); }},
        {"setPrecision", [](TGraphVYR& g) { g.setPrecision(TGraphVYR::O_1); }},
        {"PonGraficarCon", [](TGraphVYR& g) { g.PonGraficarCon(TGraphVYR::_Points); }},
        {"setDrawWith", [](TGraphVYR& g) { g.setDrawWith(TGraphVYR::_Points); }},
        {"PonMiddleLines", [](TGraphVYR& g) { g.PonMiddleLines(0x00FF00); }},
        {"PonDivLines", [](TGraphVYR& g) { g.PonDivLines(0x00FF00); }},
        {"PonBackground", [](TGraphVYR& g) { g.PonBackground(0x123456); }},
        {"PonPoints", [](TGraphVYR& g) { g.PonPoints(0x00FF00); }},
        {"setMiddleLines", [](TGraphVYR& g) { g.setMiddleLines(Qt::green); }},
        {"setDivLines", [](TGraphVYR& g) { g.setDivLines(Qt::green); }},
        {"setBackground", [](TGraphVYR& g) { g.setBackground(Qt::green); }},
        {"setPoints", [](TGraphVYR& g) { g.setPoints(Qt::green); }},
        {"MuestraGrafica", [](TGraphVYR& g) { g.MuestraGrafica(); }},
        // The free view: its rectangle, its curve and its labels.
        {"setViewRect", [](TGraphVYR& g) { g.NuevaFuncion(TGraphVYR::_Tan), g.setViewRect(QRectF(-1.1, -0.7, 5.3, 3.3)); }},
        {"resetView", [](TGraphVYR& g) { g.setViewRect(QRectF(-1.1, -0.7, 5.3, 3.3)), g.resetView(); }},
        {"setCurveWidth", [](TGraphVYR& g) { g.setViewRect(QRectF(-0.1, -1.3, 0.7, 2.9)), g.setCurveWidth(2.7); }},
        {"setShowLabels", [](TGraphVYR& g) { g.PonEscala(7), g.setShowLabels(true); }},
        {"fitToFunction", [](TGraphVYR& g) {
             g.NuevaFuncion(TGraphVYR::_Custom), g.NuevaExpresion("1/(x-0.3)+x/3"), g.fitToFunction();
         }},
        // The palette's colours.
        {"setUsePalette", [](TGraphVYR& g) { g.setUsePalette(true); }},
        // Plots in the background: turned off, the picture is made in the write.
        {"setAsynchronous", [](TGraphVYR& g) { g.setAsynchronous(true), g.PonEscala(3), g.setAsynchronous(false); }},
        {"paint", [](TGraphVYR& g) { g.paint(); }},
    };
    for (const auto& [nombre, escribe] : escrituras)
        l.push_back({nombre, [e = escribe](Componentes& c) {
                         c.g.PonEscala(40);
                         c.g.PonPrecision(TGraphVYR::O_01);
                         e(c.g);
                         c.Marca();
                     }});
    l.push_back({"Incremento", [](Componentes& c) { c.v.push_back(c.g.Incremento()); }});
    // Mouse moves: positions in graph units at scales that do not divide them.
    l.push_back({"OnNotifyXY", [](Componentes& c) {
                     for (int escala : {3, 7, 10, 499}) {
                         c.g.PonEscala(static_cast<TGraphVYR::TEscala>(escala));
                         for (QPoint p : {QPoint(0, 0), QPoint(25, 10), QPoint(47, 35), QPoint(1, 34)}) c.Mueve(p);
                     }
                 }});
    l.push_back({"OnNotifyXY", [](Componentes& c) {
                     c.g.setViewRect(QRectF(-0.1, 1.0 / 3, 0.7, 1e-3));
                     for (QPoint p : {QPoint(0, 0), QPoint(25, 10), QPoint(47, 35), QPoint(1, 34)}) c.Mueve(p);
                 }});
    // The rectangle shown, the mapping to and from the control, and the function's value.
    const auto vistas = [](Componentes& c, auto&& cada) {
        for (const QRectF& r : {QRectF(), QRectF(-0.1, 1.0 / 3, 0.7, 1e-3), QRectF(1e-7, -3e5, 3e-7, 7e5)}) {
            c.g.setViewRect(r);
            cada();
        }
    };
    l.push_back({"visibleRect", [vistas](Componentes& c) {
                     c.g.PonEscala(7);
                     vistas(c, [&] {
                         const QRectF r = c.g.visibleRect();
                         c.v.insert(c.v.end(), {r.left(), r.top(), r.width(), r.height()});
                     });
                 }});
    l.push_back({"viewRect", [](Componentes& c) {
                     c.g.setViewRect(QRectF(0.1, 0.7, 1.0 / 3, 2.0 / 3));
                     const QRectF r = c.g.viewRect();
                     c.v.insert(c.v.end(), {r.left(), r.top(), r.width(), r.height()});
                 }});
    l.push_back({"curveWidth", [](Componentes& c) {
                     c.g.setCurveWidth(0.1);
                     c.v.push_back(c.g.curveWidth());
                 }});
    for (const char* f : {"mapToGraph", "mapFromGraph"})
        l.push_back({f, [vistas, a = std::string(f) == "mapToGraph"](Componentes& c) {
                         c.g.PonEscala(7);
                         vistas(c, [&] {
                             for (const QPointF& p : {QPointF(0.3, 0.7), QPointF(47.9, -3.1), QPointF(1e-3, 1.0 / 3)}) {
                                 const QPointF q = a ? c.g.mapToGraph(p) : c.g.mapFromGraph(p);
                                 c.v.insert(c.v.end(), {q.x(), q.y()});
                             }
                         });
                     }});
    for (const char* t : {"tan(x)", "x+0.7", "1/x", "exp(x)"})
        l.push_back({"valueAt", [t](Componentes& c) {
                         c.g.NuevaExpresion(t);
                         for (int f : {TGraphVYR::_Custom, TGraphVYR::_Cot, TGraphVYR::_Exp}) {
                             c.g.NuevaFuncion(static_cast<TGraphVYR::TfuncionesVarias>(f));
                             for (double x : ArgumentosDobles) {
                                 bool ok = false;
                                 c.v.push_back(c.g.valueAt(x, &ok));
                                 c.v.push_back(ok);
                             }
                         }
                     }});
    // Export: the pictures made off the screen, as numbers (the file's bytes for SVG).
    const auto pixeles = [](Componentes& c, const QImage& i) {
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) c.v.push_back(i.pixel(x, y));
    };
    const auto ambas = [](Componentes& c, auto&& cada) {
        c.g.PonEscala(7);
        c.g.setShowLabels(true);
        for (const QRectF& r : {QRectF(), QRectF(-1.1, -0.7, 5.3, 3.3)}) {
            c.g.setViewRect(r);
            cada();
        }
    };
    l.push_back({"toImage", [pixeles, ambas](Componentes& c) {
                     ambas(c, [&] { pixeles(c, c.g.toImage(QSize(31, 23), 1.5)); });
                 }});
    l.push_back({"render", [pixeles, ambas](Componentes& c) {
                     ambas(c, [&] {
                         QImage i(53, 41, QImage::Format_RGB32);
                         i.fill(0);
                         QPainter p(&i);
                         c.g.render(&p, QRectF(0.3, 0.7, 51.3, 39.9));
                         p.end();
                         pixeles(c, i);
                     });
                 }});
    l.push_back({"saveImage", [pixeles, ambas](Componentes& c) {
                     QTemporaryDir dir;
                     ambas(c, [&] {
                         for (const char* nombre : {"g.png", "g.svg"}) {
                             const QString f = dir.filePath(QString::fromLatin1(nombre));
                             c.v.push_back(c.g.saveImage(f, QSize(37, 29)));
                             QFile leido(f);
                             if (leido.open(QIODevice::ReadOnly))
                                 for (const char b : leido.readAll()) c.v.push_back(b);
                         }
                     });
                 }});
    return l;
}

// The public functions that compute, convert and read no number: reads of texts, flags,
// enumerations, whole numbers and colours, and what they write. (The colours' QColor
// conversions are integer.)
const std::set<std::string> SinNumeros = {
    // the graph's palette and its plots in the background: flags
    "usePalette", "asynchronous", "busy",
    // the evaluator
    "_Expresion", "WithRadians", "_ErrorSyntax", "_ErrorExecute", "_Error", "About", "expresionTexto", "geometry",
    "setGeometry",
    // both: the error description (whole numbers and text)
    "errorCode", "errorPosition", "errorMessage",
    // the graph
    "_Function", "Custom", "MiddleLines", "DivLines", "Background", "Points", "Scale", "Precision", "DrawWith",
    "WithProgress", "setWithProgress", "ErrorPunto", "PonErrorPunto", "customTexto", "middleLinesColor",
    "divLinesColor", "backgroundColor", "pointsColor", "sizeHint", "minimumSizeHint", "showLabels", "interactive",
    "setInteractive",
    // the graph's export: the reason a file was not written
    "exportError"};

// The names of the public member functions that the header `ruta` declares for class
// `clase` (constructors and destructor aside; signals are not public functions here).
std::set<std::string> FuncionesPublicas(const std::string& ruta, const std::string& clase)
{
    std::ifstream f(ruta);
    std::string linea;
    bool dentro = false, publica = false;
    std::set<std::string> nombres;
    static const std::regex declaracion(R"(^\s+(?:Q_INVOKABLE\s+)?(?:[\w:<>]+[\s&*]+)+(\w+)\([^;{]*\)[^;{]*;\s*$)");
    static const std::regex seccion(R"(^\s*(public|protected|private|Q_SIGNALS|signals|public Q_SLOTS)\s*:)");
    while (std::getline(f, linea)) {
        if (!dentro) {
            dentro = linea.rfind("class MATHVYR_EXPORT " + clase + " ", 0) == 0;
            continue;
        }
        if (linea.rfind("};", 0) == 0) break;
        std::smatch m;
        if (std::regex_search(linea, m, seccion)) {
            publica = m[1] == "public";
            continue;
        }
        if (publica && std::regex_match(linea, m, declaracion) && m[1] != clase) nombres.insert(m[1]);
    }
    return nombres;
}

TEST(SuperficiePublica, CadaFuncionPublicaEstaClasificada)
{
    std::set<std::string> llamadas;
    for (const Llamada& l : Llamadas()) llamadas.insert(l.funcion);
    for (const auto& [cabecera, clase] : {std::pair{"EvalVYR.h", "TEvalVYR"}, std::pair{"Graficas.h", "TGraphVYR"}}) {
        const std::set<std::string> publicas =
            FuncionesPublicas(std::string(MATHVYR_COMPONENTES) + "/" + cabecera, clase);
        EXPECT_GT(publicas.size(), 10u) << cabecera << ": the header was not read";
        for (const std::string& f : publicas)
            EXPECT_TRUE(llamadas.count(f) + SinNumeros.count(f) == 1)
                << clase << "::" << f << " must be either called under the caller's settings here or listed in "
                << "SinNumeros (and not both)";
    }
}

// What each call gives under the default settings.
std::vector<Valores> Esperados(const std::vector<Llamada>& llamadas)
{
    std::vector<Valores> r;
    for (const Llamada& l : llamadas) {
        Componentes c;
        l.llama(c);
        r.push_back(c.v);
    }
    return r;
}

bool MismosValores(const Valores& a, const Valores& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!MismosBits(a[i], b[i])) return false;
    return true;
}

std::string Diferencia(const Valores& a, const Valores& b)
{
    std::ostringstream s;
    s.precision(21);
    if (a.size() != b.size()) return "got " + std::to_string(a.size()) + " values, " + std::to_string(b.size()) + " expected";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!MismosBits(a[i], b[i])) {
            s << "value " << i << ": " << a[i] << " instead of " << b[i];
            break;
        }
    return s.str();
}

TEST(SuperficiePublica, LosAjustesDelLlamadorNoCambianNadaYVuelven)
{
    const std::vector<Llamada> llamadas = Llamadas();
    const std::vector<Valores> esperados = Esperados(llamadas);
    for (const Ajuste& ajuste : Ajustes) {
        for (std::size_t i = 0; i < llamadas.size(); ++i) {
            Componentes c;  // made under the defaults: what is checked is the call
            std::uint16_t controlAntes, controlTras;
            unsigned mxcsrAntes, mxcsrTras;
            {
                const BajoAjuste bajo(ajuste);
                controlAntes = bajo.controlX87;
                mxcsrAntes = bajo.mxcsr;
                llamadas[i].llama(c);
                controlTras = ControlX87();
                mxcsrTras = _mm_getcsr() & ~0x3Fu;
            }
            const std::string donde = llamadas[i].funcion + " (call " + std::to_string(i) + "), " + ajuste.nombre;
            EXPECT_TRUE(MismosValores(c.v, esperados[i])) << donde << ": " << Diferencia(c.v, esperados[i]);
            EXPECT_EQ(controlTras, controlAntes) << donde;
            EXPECT_EQ(mxcsrTras, mxcsrAntes) << donde;
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(SuperficiePublica, ConTrampasNadaSeDetieneYLosValoresSonLosMismos)
{
    const std::vector<Llamada> llamadas = Llamadas();
    const std::vector<Valores> esperados = Esperados(llamadas);
    for (std::size_t i = 0; i < llamadas.size(); ++i) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const std::string final = EnUnHijo([&] {
            Componentes c;
            feenableexcept(Trampas);
            llamadas[i].llama(c);
            // An x87 flag left raised and unmasked would trap at the next x87 step here.
            volatile long double siguiente = 1.0L;
            siguiente = siguiente * 3.0L;
            const bool siguen = fegetexcept() == Trampas;
            fedisableexcept(Trampas);
            return siguen && MismosValores(c.v, esperados[i]);
        });
        EXPECT_EQ(final, "") << llamadas[i].funcion << " (call " << i << ") under traps";
    }
}

// A progress handler runs under the plot's settings; one that changes them changes
// nothing of the rest of the plot, and the caller's settings come back after it.
TEST(SuperficiePublica, UnManejadorDeProgresoQueCambiaElRedondeoNoCambiaElMarco)
{
    const auto traza = [](bool cambia) {
        Componentes c;
        c.g.PonEscala(40);
        c.g.PonPrecision(TGraphVYR::O_001);
        c.g.NuevaExpresion("x/3+sin(x*7)/7");
        c.g.NuevaFuncion(TGraphVYR::_Custom);
        QObject::connect(&c.g, &TGraphVYR::OnNotifyProgress, [cambia](double p) {
            if (cambia && p > 0) std::fesetround(static_cast<int>(p) % 2 ? FE_UPWARD : FE_DOWNWARD);
        });
        c.g.MuestraGrafica();
        const int redondeo = std::fegetround();
        std::fesetround(FE_TONEAREST);
        c.Marca();
        c.v.push_back(redondeo);
        return c.v;
    };
    const Valores normal = traza(false), cambiado = traza(true);
    EXPECT_TRUE(MismosValores(cambiado, normal)) << Diferencia(cambiado, normal);
}

} // namespace

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Whether the processor tells if the upper halves of its AVX registers are in use
// (XGETBV with ECX = 1, the XINUSE bitmap).
bool SabeSiHayEstadoVectorial()
{
    if (!__builtin_cpu_supports("avx")) return false;
    unsigned a, b, c, d;
    __asm__("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(0xD), "c"(1));
    return (a & 4) != 0;
}
bool EstadoVectorialSucio()
{
    unsigned bajo, alto;
    __asm__ volatile("xgetbv" : "=a"(bajo), "=d"(alto) : "c"(1));
    return (bajo & 4) != 0;  // bit 2: the upper halves of the YMM registers
}
void EnsuciaEstadoVectorial() { __asm__ volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15"); }
#endif

} // namespace

// A Qt program calls with the upper halves of the AVX registers dirty, which slows every
// legacy-SSE instruction until they are cleared: the per-call and block paths that run
// SSE code clear them first, and they are clean when the call returns.
TEST(SuperficiePublica, LasEvaluacionesLimpianElEstadoVectorial)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (!SabeSiHayEstadoVectorial()) GTEST_SKIP() << "the processor does not report its vector state";
    TGraphVYR g;
    g.NuevaExpresion("sin(x)*x");
    g.NuevaFuncion(TGraphVYR::_Custom);
    TGraphVYR seno;
    seno.NuevaFuncion(TGraphVYR::_Sin);
    double xs[4] = {0.5, 1.5, -2.25, 3}, ys[4];
    const std::pair<const char*, std::function<void()>> llamadas[] = {
        {"TGraphVYR::Evalua, custom", [&] { g.Evalua(0.75L); }},
        {"TGraphVYR::Evalua, block", [&] { g.Evalua(xs, ys, 4); }},
        {"TGraphVYR::Evalua, built-in block", [&] { seno.Evalua(xs, ys, 4); }},
        {"TGraphVYR::valueAt", [&] { g.valueAt(0.75); }},
    };
    for (const auto& [nombre, llamada] : llamadas) {
        EnsuciaEstadoVectorial();
        ASSERT_TRUE(EstadoVectorialSucio());
        llamada();
        EXPECT_FALSE(EstadoVectorialSucio()) << nombre;
    }
#else
    GTEST_SKIP() << "x86-64 only";
#endif
}
