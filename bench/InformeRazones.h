#pragma once
// A console reporter that, after the usual table, prints for every group of
// benchmarks named "<group>/<variant>" the time of each variant in ns per item and its
// ratio to chosen reference variants of the same group.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class InformeRazones : public benchmark::ConsoleReporter {
public:
    // Each ratio column divides a variant's time by the time of the variant named by
    // `referencia(variant)` (empty: no ratio) and is headed `titulo`.
    struct Columna {
        std::string titulo;
        std::string (*referencia)(const std::string& variante);
    };
    explicit InformeRazones(std::vector<Columna> columnas) : FColumnas(std::move(columnas)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Columna> FColumnas;
    std::vector<std::string> FGrupos;
    std::map<std::string, std::vector<std::string>> FVariantes;
    std::map<std::string, double> FNsPorElemento;      // "group/variant" -> ns per item
    std::map<std::string, double> FAsignaciones;       // "group/variant" -> allocations per item
};

} // namespace bench
