// The parent's program: an evaluator and a graph from the subproject's library.
#include <MathVYR/EvalVYR.h>
#include <MathVYR/Graficas.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TEvalVYR eval;
    eval.NuevaExpresion("2*x+1");
    eval.NuevaX(3);
    TGraphVYR graph;
    graph.resize(100, 100);
    graph.NuevaFuncion(TGraphVYR::_Cos);
    const bool bien = !eval._Error() && eval._Result() == 7 && graph.sizeHint() == QSize(200, 200);
    std::printf("subproject: %s\n", bien ? "ok" : "WRONG");
    return bien ? 0 : 1;
}
