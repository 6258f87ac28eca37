// Laying out one text element: a product name of 40 characters wrapped and
// shrunk into a 46 × 8 mm box, each time a different name (as a merge job
// lays out every label's own value). Target: at most 50 µs median per layout.
// Run it with
//   bench_text_layout --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "bench_main.h"
#include "model/records.h"
#include "scene/text_layout.h"

namespace {

// 40 characters each, different on every call so no layout is reused.
std::vector<QString> names(int count) {
    std::vector<QString> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name = QStringLiteral("Jamón ibérico de bellota %1 g loncheado").arg(100 + i);
        result.push_back(name.left(40).leftJustified(40, QLatin1Char('x')));
    }
    return result;
}

void layout_one(benchmark::State& state, bool wrap) {
    const std::vector<QString> values = names(4096);
    ElementRecord record;
    record.kind = ElementRecord::Kind::Text;
    record.family = QStringLiteral("Helvetica");
    record.w = 46.0;
    record.h = 8.0;
    record.wrap = wrap;
    std::size_t i = 0;
    for (auto _ : state) {
        record.text = values[i++ % values.size()];
        const TextLayout layout = layout_text(record);
        benchmark::DoNotOptimize(layout.scale);
    }
}

void BM_layout_wrap_and_shrink(benchmark::State& state) {
    layout_one(state, true);
}
BENCHMARK(BM_layout_wrap_and_shrink)->Unit(benchmark::kMicrosecond);

void BM_layout_one_line(benchmark::State& state) {
    layout_one(state, false);
}
BENCHMARK(BM_layout_one_line)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return run_benchmarks_in_app(argc, argv);
}
