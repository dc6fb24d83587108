// Components used from several threads at once, each by the thread that owns it: no
// data race (this suite also runs under ThreadSanitizer) and no result that depends on
// what the other threads do.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "EvalVYR.h"

namespace {

TEST(Hilos, DosEvaluadoresEnDosHilosNoSeEstorban)
{
    constexpr int Vueltas = 2000;
    std::atomic<bool> listos{false};
    std::vector<std::string> fallos(2);
    // Each thread creates its evaluator (the constructor empties CustomActual), writes
    // its own expressions (each accepted one is copied into CustomActual) and checks
    // every result against its own arithmetic.
    const auto trabajo = [&](int k) {
        while (!listos.load()) std::this_thread::yield();
        TEvalVYR e;
        long double suma = 0;
        QObject::connect(&e, &TEvalVYR::OnExpresionResult, [&suma](long double& r) { suma += r; });
        for (int i = 0; i < Vueltas; ++i) {
            const std::string expresion = "x*" + std::to_string(k + 1) + "+" + std::to_string(i);
            e.NuevaExpresion(expresion);
            e.NuevaX(i);
            if (e._Error() || e._Result() != static_cast<long double>(i) * (k + 1) + i)
                fallos[static_cast<std::size_t>(k)] = expresion;
            if (i % 100 == 0) TEvalVYR otro;  // another constructor empties CustomActual
        }
        if (suma == 0) fallos[static_cast<std::size_t>(k)] = "no result event";
    };
    std::thread a(trabajo, 0), b(trabajo, 1);
    // Meanwhile the GUI thread reads CustomActual, as the designer's editor does.
    listos.store(true);
    std::size_t leidos = 0;
    for (int i = 0; i < 20000; ++i) {
        const EvalVYR::TCadLeer texto = EvalVYR::LeeCustomActual();
        leidos += texto.size();
        // Whatever it holds is one whole expression one of the threads accepted.
        const std::string s = texto.str();
        if (!s.empty()) {
            ASSERT_EQ(s.rfind("x*", 0), 0u) << s;
        }
    }
    a.join();
    b.join();
    EXPECT_EQ(fallos[0], "");
    EXPECT_EQ(fallos[1], "");
    (void)leidos;
}

} // namespace
