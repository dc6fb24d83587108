// The memory that holds compiled expressions: never writable and executable at once, so
// that a system that forbids such memory still runs compiled code; and where executable
// memory is refused altogether, the interpreter evaluates everything with the same
// results. Each policy is tried in a fresh process (this program again, with one test
// and a variable that lets it run), because a policy cannot be lifted once it is set.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

#include "Motores.h"

namespace {

#ifndef PR_SET_MDWE
#define PR_SET_MDWE 65
#define PR_MDWE_REFUSE_EXEC_GAIN 1
#endif

// Exit codes of a policy's process.
constexpr int Bien = 0, Mal = 1, SinPolitica = 77;

const char* const Politica = "MATHVYR_POLITICA_MEMORIA";

// Whether any mapping of this process is writable and executable.
bool HayMemoriaEscribibleYEjecutable()
{
    std::ifstream mapas("/proc/self/maps");
    std::string linea;
    while (std::getline(mapas, linea)) {
        const std::size_t espacio = linea.find(' ');
        const std::string permisos = linea.substr(espacio + 1, 4);
        if (permisos.find('w') != std::string::npos && permisos.find('x') != std::string::npos) return true;
    }
    return false;
}

// Runs the test `prueba` of this program in a new process under `politica`; its exit code.
int EnOtroProceso(const char* prueba, const char* politica)
{
    const pid_t hijo = fork();
    if (hijo == 0) {
        setenv(Politica, politica, 1);
        const std::string filtro = std::string("--gtest_filter=") + prueba;
        execl("/proc/self/exe", "test_executable_memory", filtro.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
        _exit(Mal);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : Mal;
}

// Evaluations of the double and long double engines: each gives the interpreter's
// result (which compiled code must match) and the exact value, within a few ulps of each
// type, or the fault of 1/0 (which holds when the interpreter evaluates everything).
// Returns whether all are right; `compilados` tells whether each program was compiled.
bool Evaluaciones(bool& compilados)
{
    struct Caso {
        const char* texto;
        double x;
        long double exacto;  // NAN: a fault
    };
    const Caso casos[] = {
        {"2*x+1", 0, 1},
        {"2*x+1", 0.5, 2},
        {"2*x+1", 3, 7},
        {"sin(x)*x+x^2", 0, 0},
        {"sin(x)*x+x^2", 0.5, 0.489712769302101500136643967607785694L},
        {"sin(x)*x+x^2", 3, 9.42336002417960166630223440842433084L},
        {"1/x", 0, NAN},
        {"1/x", 0.5, 2},
        {"1/x", 3, 0.333333333333333333333333333333333333L},
    };
    MotorDoble d;
    MotorExtendido e;
    compilados = true;
    bool bien = true;
    for (const Caso& c : casos) {
        if (d.Acepta(c.texto) != 0 || e.Acepta(c.texto) != 0) return false;
        compilados = compilados && d.Posfija().Compilado() && e.Posfija().Compilado();
        d.PonError(false);
        e.PonError(false);
        const double vd = d.EvaluaExpresion(d.Posfija(), c.x);
        const long double ve = e.EvaluaExpresion(e.Posfija(), c.x);
        const bool errores = d.Error() && e.Error();
        const bool aciertos = !d.Error() && !e.Error();
        if (std::isnan(c.exacto)) bien = bien && errores && vd == 0 && ve == 0;
        else
            bien = bien && aciertos && std::fabs(vd - static_cast<double>(c.exacto)) <= 4e-16 * std::fabs(vd) &&
                   std::fabs(ve - c.exacto) <= 4e-19L * std::fabs(ve);
        d.PonError(false);
        e.PonError(false);
        bien = bien && vd == d.EvaluaInterpretando(d.Posfija(), c.x) && ve == e.EvaluaInterpretando(e.Posfija(), c.x);
    }
    return bien;
}

// ---------------------------------------------------------------- in this process

TEST(MemoriaEjecutable, NadaEsEscribibleYEjecutableAlaVez)
{
    MotorDoble d;
    ASSERT_EQ(d.Acepta("sin(x)*x+1"), 0);
    if (!d.Posfija().Compilado()) GTEST_SKIP() << "built without compiled expressions";
    EXPECT_FALSE(HayMemoriaEscribibleYEjecutable());
}

// Under the kernel's memory-deny-write-execute policy compiled code still runs, and gives
// the interpreter's results and the exact values. Kernels before 6.3 lack the policy:
// the test is then skipped, saying so.
TEST(MemoriaEjecutable, BajoLaPoliticaSinEscrituraEjecutableElCodigoCompiladoCorre)
{
    if (std::getenv(Politica)) GTEST_SKIP();
    const int resultado = EnOtroProceso("MemoriaEjecutable.Hijo", "sin-escritura-ejecutable");
    if (resultado == SinPolitica)
        GTEST_SKIP() << "this kernel has no memory-deny-write-execute policy (prctl PR_SET_MDWE, Linux 6.3)";
    EXPECT_EQ(resultado, Bien) << "under a policy that forbids writable executable memory";
}

// Where executable memory is refused (a seccomp filter fails every mmap and mprotect
// asking for it), compiling gives up without harm: nothing is compiled, so the
// interpreter evaluates everything, and its results are the exact values and faults.
TEST(MemoriaEjecutable, SinMemoriaEjecutableElInterpreteEvaluaTodo)
{
    if (std::getenv(Politica)) GTEST_SKIP();
    EXPECT_EQ(EnOtroProceso("MemoriaEjecutable.Hijo", "sin-memoria-ejecutable"), Bien)
        << "with executable memory refused";
}

// ---------------------------------------------------------------- in a policy's process

// A seccomp filter that fails every mmap and mprotect asking for executable memory.
bool RechazaMemoriaEjecutable()
{
    sock_filter filtro[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_mmap, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_mprotect, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, PROT_EXEC, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog programa{static_cast<unsigned short>(sizeof filtro / sizeof filtro[0]), filtro};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) == 0;
}

TEST(MemoriaEjecutable, Hijo)
{
    const char* politica = std::getenv(Politica);
    if (!politica) GTEST_SKIP() << "runs in a policy's process only";
    bool compilados = false;
    if (std::string(politica) == "sin-escritura-ejecutable") {
        // The kernel's memory-deny-write-execute: no mapping may be writable and
        // executable, nor become executable after being writable.
        if (prctl(PR_SET_MDWE, PR_MDWE_REFUSE_EXEC_GAIN, 0, 0, 0) != 0) std::exit(SinPolitica);
        const bool bien = Evaluaciones(compilados);
#if MATHVYR_JIT
        std::exit(bien && compilados ? Bien : Mal);  // compiled code runs under the policy
#else
        std::exit(bien ? Bien : Mal);
#endif
    }
    if (!RechazaMemoriaEjecutable()) std::exit(Mal);
    const bool bien = Evaluaciones(compilados);
    std::exit(bien && !compilados ? Bien : Mal);  // nothing compiled, the same results
}

} // namespace
