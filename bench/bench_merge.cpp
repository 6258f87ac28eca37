// Merge printing: N distinct products, each label with its own name, price
// and bound EAN-13, to a roll PDF and to A4 sheets, through the same code the
// command line and the batch dialog run. Targets (5000 records on a roll):
// the whole command in at most 3 s including start-up (see
// bench/merge_vs_glabels.sh), peak resident memory at most 150 MB, PDF at most
// 1.5 KB per label; the time per label must stay flat from 500 to 50 000.
// Run it with
//   bench_merge --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "barcode/barcodes.h"
#include "bench_main.h"
#include "bench_support.h"
#include "store/database.h"
#include "merge/fields.h"
#include "render/output.h"
#include "stock/sheet_layout.h"
#include "stock/templates.h"
#include "jobs/merge_job.h"

namespace {

// The designer's default label for a 50 × 30 mm stock, its texts turned into
// fields and its barcode bound to the product's code.
const char* const PRICE_LABEL =
    R"({"items": [{"kind": "text", "x": 3.0, "y": 1.8, "w": 44.0, "h": 4.8, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "Helvetica", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 3.0, "y": 7.2, "w": 30.0, "h": 3.6, "rot": 0.0, "text": "{precio}", )"
    R"("family": "Helvetica", "bold": false, "color": "#ff111111", "role": "text"}, )"
    R"({"kind": "barcode", "x": 3.75, "y": 10.8, "w": 42.5, "h": 14.4, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

std::vector<MergeEntry> entries(int count) {
    std::vector<MergeEntry> result;
    result.reserve(count);
    const QDate today = QDate::currentDate();
    const auto price = [](double value) { return QStringLiteral("$ ") + QString::number(value, 'f', 2); };
    for (int i = 0; i < count; ++i) {
        Product p;
        p.name = QStringLiteral("Producto número %1").arg(i + 1);
        const QString body = QStringLiteral("780%1").arg(i, 9, 10, QLatin1Char('0'));
        p.code = body + QString::number(gs1_check_digit(body));
        p.symbology = QStringLiteral("EAN13");
        p.price = 100 + (i % 997) * 1.5;
        merge::LabelFields fields = merge::product_fields(p, price, today);
        result.push_back({std::move(p), std::move(fields), 1});
    }
    return result;
}

void merge_job(benchmark::State& state, bool sheets) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("job.pdf"));
    const int count = static_cast<int>(state.range(0));
    const std::vector<MergeEntry> job = entries(count);
    double elapsed_us = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The design is read once per job, as the command line does.
        MergeRenderer renderer(QString::fromUtf8(PRICE_LABEL), 50, 30);
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        MergeLayout layout;
        if (sheets)
            layout.sheet = stock::automatic_grid(QStringLiteral("A4"), QStringLiteral("A4"), A4_WIDTH_MM,
                                                 A4_HEIGHT_MM, 50, 30);
        setup_merge_printer(printer, layout, 50, 30);
        if (!print_merge(printer, renderer, job, layout)) state.SkipWithError("the job could not be drawn");
        elapsed_us += timer.nsecsElapsed() / 1000.0;
    }
    state.counters["pdf_KB_per_label"] = QFileInfo(output).size() / 1024.0 / count;
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["us_per_label"] = elapsed_us / (double(count) * state.iterations());
}

void BM_merge_roll(benchmark::State& state) {
    merge_job(state, false);
}
void BM_merge_sheets_A4(benchmark::State& state) {
    merge_job(state, true);
}

}  // namespace

BENCHMARK(BM_merge_roll)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_merge_sheets_A4)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

int main(int argc, char** argv) {
    // As the program does at start-up: print jobs keep freed memory in the heap.
    output::tune_allocator_for_print_jobs();
    return run_benchmarks_in_app(argc, argv);
}
