// Components used from several threads at once, each by the thread that owns it: no
// data race (this suite also runs under ThreadSanitizer) and no result that depends on
// what the other threads do.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EvalVYR.h"

namespace {

// The expression thread k accepts in round i: x*(k+1)+i+0*i, which names i twice, so
// a text made of parts of two writes shows it.
std::string Expresion(int k, int i)
{
    return "x*" + std::to_string(k + 1) + "+" + std::to_string(i) + "+0*" + std::to_string(i);
}

// True when `s` is one whole expression Expresion(k, i) for k in 0..1 and i below `vueltas`.
bool EsExpresionEntera(const std::string& s, int vueltas)
{
    for (int k = 0; k < 2; ++k) {
        const std::string cabeza = "x*" + std::to_string(k + 1) + "+";
        if (s.rfind(cabeza, 0) != 0) continue;
        const std::size_t mas = s.find("+0*", cabeza.size());
        if (mas == std::string::npos) return false;
        const std::string i = s.substr(cabeza.size(), mas - cabeza.size());
        if (i.empty() || i.size() > 9 || i.find_first_not_of("0123456789") != std::string::npos) return false;
        return std::stoi(i) < vueltas && s == Expresion(k, std::stoi(i));
    }
    return false;
}

TEST(Hilos, DosEvaluadoresEnDosHilosNoSeEstorban)
{
    constexpr int Vueltas = 2000;
    std::atomic<bool> listos{false};
    std::atomic<int> terminados{0};
    std::atomic<std::size_t> enteras{0};  // whole expressions the GUI thread read
    std::vector<std::string> fallos(2);
    // Each thread creates its evaluator (the constructor empties CustomActual), writes
    // its own expressions (each accepted one is copied into CustomActual) and checks
    // every result against its own arithmetic.
    const auto trabajo = [&](int k) {
        while (!listos.load()) std::this_thread::yield();
        {
            TEvalVYR e;
            long double suma = 0;
            QObject::connect(&e, &TEvalVYR::OnExpresionResult, [&suma](long double& r) { suma += r; });
            for (int i = 0; i < Vueltas; ++i) {
                const std::string expresion = Expresion(k, i);
                e.NuevaExpresion(expresion);
                e.NuevaX(i);
                if (e._Error() || e._Result() != static_cast<long double>(i) * (k + 1) + i)
                    fallos[static_cast<std::size_t>(k)] = expresion;
                // Halfway, wait (a few seconds at most) until the GUI thread has read a
                // whole expression, so that its reads overlap the writes however busy
                // the machine is.
                if (i == Vueltas / 2) {
                    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                    while (enteras.load() == 0 && std::chrono::steady_clock::now() < hasta) std::this_thread::yield();
                }
                if (i % 100 == 0) TEvalVYR otro;  // another constructor empties CustomActual
            }
            if (suma == 0) fallos[static_cast<std::size_t>(k)] = "no result event";
        }
        ++terminados;
    };
    std::thread a(trabajo, 0), b(trabajo, 1);
    // Meanwhile the GUI thread reads CustomActual, as the designer's editor does, until
    // both threads are done. Whatever it holds is empty or one whole expression one of
    // the threads accepted.
    listos.store(true);
    std::string rota;
    while (terminados.load() < 2) {
        const std::string s = EvalVYR::LeeCustomActual().str();
        if (s.empty()) continue;
        if (EsExpresionEntera(s, Vueltas)) ++enteras;
        else if (rota.empty()) rota = s;
    }
    a.join();
    b.join();
    EXPECT_EQ(rota, "");
    EXPECT_GT(enteras.load(), 0u);  // the reads ran while the threads wrote
    EXPECT_EQ(fallos[0], "");
    EXPECT_EQ(fallos[1], "");
}

} // namespace
