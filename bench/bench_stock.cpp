// Label stocks read from the installed label-template files (glabels-data).
// Targets (medians):
//   BM_read_catalogue      reading every installed file, equivalents resolved: ≤ 300 ms
//   BM_search_keystroke/*  one keystroke in the search of the whole catalogue:  ≤ 16 ms
// "first" is the first letter typed (most stocks still match), "narrow" a
// query that leaves a handful. Run it with
//   bench_stock --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include "bench_support.h"
#include "stock/catalogue.h"
#include "stock/search.h"

namespace {

void BM_read_catalogue(benchmark::State& state) {
    if (!QDir(stock::SYSTEM_TEMPLATE_DIR).exists()) {
        state.SkipWithError("glabels-data is not installed");
        return;
    }
    size_t count = 0;
    for (auto _ : state) {
        const std::vector<Template> stocks =
            stock::read_catalogue({stock::user_template_dir(), stock::SYSTEM_TEMPLATE_DIR});
        count = stocks.size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["stocks"] = static_cast<double>(count);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_read_catalogue)->Unit(benchmark::kMillisecond);

void BM_search_keystroke(benchmark::State& state, const char* query) {
    const std::vector<Template>& stocks = stock::installed_catalogue();
    const stock::StockSearch search(stocks);
    size_t found = 0;
    for (auto _ : state) {
        found = search.matching({QString::fromUtf8(query), stock::KindFilter::Any, QString()}).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_search_keystroke, first, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_search_keystroke, narrow, "avery 66.7x25.4")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
