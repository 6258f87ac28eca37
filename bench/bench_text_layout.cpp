// Laying out one text element: a product name of 40 characters wrapped and
// shrunk into a 46 × 8 mm box, each time a different name (as a merge job
// lays out every label's own value). Target: at most 50 µs median per layout.
// BM_share_sizes_5000: what "Mismo tamaño en todas las etiquetas" adds to a
// 5000-label merge job (its pre-pass over every product's name); target at
// most 0.5 s.
// Run it with
//   bench_text_layout --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>
#include <vector>

#include "bench_main.h"
#include "jobs/merge_job.h"
#include "merge/fields.h"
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

void BM_share_sizes_5000(benchmark::State& state) {
    const QString design = QStringLiteral(
        R"({"items": [{"kind": "text", "x": 3.0, "y": 1.8, "w": 44.0, "h": 8.0, "rot": 0.0, "text": "{nombre}", )"
        R"("family": "Helvetica", "bold": true, "color": "#ff111111", "role": "name", "wrap": true, "same_size": true}]})");
    const std::vector<QString> values = names(5000);
    std::vector<MergeEntry> entries;
    entries.reserve(values.size());
    const auto price = [](double value) { return QString::number(value, 'f', 2); };
    for (const QString& name : values) {
        Product p;
        p.name = name;
        merge::LabelFields fields = merge::product_fields(p, price, QDate(2026, 1, 1));
        entries.push_back({std::move(p), std::move(fields), 1});
    }
    MergeRenderer renderer(design, 50, 30);
    for (auto _ : state) {
        const SharedSizeReport report = share_text_sizes(renderer, entries);
        benchmark::DoNotOptimize(report.below_readable);
    }
}
BENCHMARK(BM_share_sizes_5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return run_benchmarks_in_app(argc, argv);
}
