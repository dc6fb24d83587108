/*
 * Collects time and allocations per item as the benchmarks report, then prints them as one table
 * at the end. ReportRuns fills maps keyed by the full "group/variant" name and keeps groups and
 * variants in the order first seen. Finalize walks that order and forms the ratios only then,
 * since a reference variant may be measured after the row that divides by it.
 */
#include "InformeRazones.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void InformeRazones::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        const std::string nombre = run.run_name.function_name;
        // Splitting at the last slash lets a group hold slashes itself:
        // "(x+1)*(x-1)/(x*x+1)/muparser" gives the variant "muparser".
        const auto barra = nombre.rfind('/');
        if (barra == std::string::npos) continue;
        const std::string grupo = nombre.substr(0, barra), variante = nombre.substr(barra + 1);
        const auto elementos = run.counters.find("items");
        if (elementos == run.counters.end() || run.iterations == 0) continue;
        // The adjusted time is per iteration, in the run's own unit: 5 ms over 1,000,000 items
        // gives 5 * 1e9 / 1e3 / 1e6 = 5 ns.
        const double ns = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit) /
                          elementos->second.value;
        if (std::find(FGrupos.begin(), FGrupos.end(), grupo) == FGrupos.end()) FGrupos.push_back(grupo);
        auto& variantes = FVariantes[grupo];
        if (std::find(variantes.begin(), variantes.end(), variante) == variantes.end()) variantes.push_back(variante);
        // Repetitions keep their best time: noise only ever adds.
        const auto previo = FNsPorElemento.find(nombre);
        if (previo == FNsPorElemento.end() || ns < previo->second) FNsPorElemento[nombre] = ns;
        const auto asignaciones = run.counters.find("allocs/item");
        // -1 marks a run without the counter; Finalize then leaves the cell out.
        FAsignaciones[nombre] = asignaciones == run.counters.end() ? -1 : asignaciones->second.value;
    }
}

void InformeRazones::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-40s %-16s %10s", "group", "variant", "ns/item");
    for (const Columna& c : FColumnas) std::printf(" %14s", c.titulo.c_str());
    std::printf(" %12s\n", "allocs/item");
    for (const std::string& grupo : FGrupos) {
        for (const std::string& variante : FVariantes[grupo]) {
            const std::string nombre = grupo + "/" + variante;
            std::printf("%-40s %-16s %10.2f", grupo.c_str(), variante.c_str(), FNsPorElemento[nombre]);
            for (const Columna& c : FColumnas) {
                const std::string ref = grupo + "/" + c.referencia(variante);
                const auto it = FNsPorElemento.find(ref);
                // An empty reference looks up "group/" and finds no time, and a reference's own
                // row would only show 1.00x: both get a blank of the same width.
                if (it != FNsPorElemento.end() && ref != nombre)
                    std::printf(" %13.2fx", FNsPorElemento[nombre] / it->second);
                else
                    std::printf(" %14s", "");
            }
            const double a = FAsignaciones[nombre];
            if (a >= 0) std::printf(" %12.4f", a);
            std::printf("\n");
        }
    }
    std::fflush(stdout);
}

} // namespace bench
