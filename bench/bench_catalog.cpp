// The product catalogue with 50 000 products. Targets (medians):
//   BM_import_50000        read, check and store a 50 000-row CSV file:   ≤ 2 s
// Run it with
//   bench_catalog --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench_support.h"
#include "catalog/csv.h"
#include "catalog/import.h"
#include "db.h"

namespace {

constexpr int PRODUCTS = 50000;

// A point-of-sale export: EAN-13 codes without check digit (completed on
// import), Spanish prices, categories and some notes.
QByteArray catalogue_csv() {
    QByteArray csv("Nombre;Código;Precio;Categoría;Notas\r\n");
    for (int i = 0; i < PRODUCTS; ++i) {
        csv += QStringLiteral("Producto %1 de prueba;2%2;%3,%4;Categoría %5;%6\r\n")
                   .arg(i)
                   .arg(i, 11, 10, QLatin1Char('0'))
                   .arg(i % 2000)
                   .arg(i % 100, 2, 10, QLatin1Char('0'))
                   .arg(i % 60)
                   .arg(i % 3 ? QString() : QStringLiteral("Nota del producto %1").arg(i))
                   .toUtf8();
    }
    return csv;
}

void BM_import_50000(benchmark::State& state) {
    const QByteArray csv = catalogue_csv();
    catalog::PriceFormat format;
    format.decimal_separator = QStringLiteral(",");
    format.thousands_separator = QStringLiteral(".");
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto db = std::make_unique<Database>(dir->filePath(QStringLiteral("orlimba.db")));
        state.ResumeTiming();
        const catalog::CsvTable table = catalog::read_csv(csv);
        const auto prepared = catalog::prepare_import(table, catalog::guess_mapping(table.header), format);
        const auto report = catalog::run_import(*db, prepared, ExistingCode::Update);
        if (report.imported != PRODUCTS) state.SkipWithError("not every row was imported");
        state.PauseTiming();
        db.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_import_50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
