// Uses the installed package the way an application does, through every public header,
// compiled with QT_NO_KEYWORDS and strict warnings; exits 0 when the values are right
// and the signals fired.

#include <MathVYR/EvalVYR.h>
#include <MathVYR/Graficas.h>
#include <MathVYR/Texto8Bits.h>
#include <MathVYR/Version.h>

#include <QApplication>
#include <cstdio>

static_assert(MATHVYR_VERSION_MAJOR >= 1, "the version header gives the version");

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget ventana;

    // With an owner, the evaluator is created with new: the owner frees it.
    auto* e = new TEvalVYR(&ventana);
    long double recibido = 0;
    QObject::connect(e, &TEvalVYR::OnExpresionResult, [&recibido](long double& x) { recibido = x; });
    e->NuevaX(3);
    e->NuevaExpresion(platform::ACadLeer<EvalVYR::TCadLeer>(QStringLiteral("2*x+1")));
    std::printf("MathVYR %s: 2*x+1 at x = 3: %.1Lf\n", MATHVYR_VERSION_STR, e->_Result());

    auto* g = new TGraphVYR(&ventana);
    bool refusado = false;
    QObject::connect(g, &TGraphVYR::OnError, [&refusado](QObject*) { refusado = true; });
    g->NuevaExpresion("2*x+");
    g->NuevaExpresion("x*x");
    g->NuevaFuncion(TGraphVYR::_Custom);
    const bool grafica = refusado && g->Custom().str() == "x*x" && g->Width() == 200 && g->Evalua(3) == 9;
    std::printf("graph: %s\n", grafica ? "ok" : "WRONG");
    return e->_Result() == 7 && recibido == 7 && grafica ? 0 : 1;
}
