// Evaluates one expression through the installed package; exits 0 when the value is
// right and the result event fired.

#include <MathVYR/EvalVYR.h>

#include <cstdio>

int main()
{
    TEvalVYR e;
    long double recibido = 0;
    QObject::connect(&e, &TEvalVYR::OnExpresionResult, [&](long double& x) { recibido = x; });
    e.NuevaX(3);
    e.NuevaExpresion("2*x+1");
    std::printf("2*x+1 at x = 3: %.1Lf\n", e._Result());
    return e._Result() == 7 && recibido == 7 ? 0 : 1;
}
