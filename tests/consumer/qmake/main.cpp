// Built by qmake with PKGCONFIG += mathvyr: evaluates one expression; exits 0 when the
// value is right.

#include <MathVYR/EvalVYR.h>

#include <cstdio>

int main()
{
    TEvalVYR e;  // no owner: on the stack
    e.NuevaX(2);
    e.NuevaExpresion("x^3-1");
    std::printf("qmake consumer: x^3-1 at x = 2: %.1Lf\n", e._Result());
    return e._Result() == 7 ? 0 : 1;
}
