// Merge printing: N distinct products, each label with its own name, price
// and bound EAN-13, to a roll PDF and to A4 sheets, through the same code the
// command line and the batch dialog run. Targets (roll): at most 150 µs per
// label for 5000 records, at most 200 MB peak for 50 000 with the time per
// label flat from 500 on, PDF at most 1.1 KB per label; against
// glabels-3-batch see bench/merge_vs_glabels.sh.
// Run it with
//   bench_merge --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
// BM_merge_roll_stages splits the roll job's time per label into its stages
// (fields, layout, encode, paint, page finish), so a slower job names the
// stage that got slower. For side-by-side figures in one run, the stages'
// second argument 1 and BM_merge_roll_through_scene draw each label through
// the scene's own rendering, the path before the lean one. `bench_merge --write-pdf=FILE` writes the first 200
// labels of the roll job to FILE and exits: bench/compare_merge_pages.sh
// compares two builds' pages with it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <array>
#include <cstring>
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
#include "scene/items.h"
#include "scene/label_scene.h"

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

// `today` is fixed for --write-pdf, so two runs draw the same pages.
std::vector<MergeEntry> entries(int count, const QDate& today = QDate::currentDate()) {
    std::vector<MergeEntry> result;
    result.reserve(count);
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

// The roll job drawn as output drew it before the lean page path: through
// the scene's own rendering (paper fill, clip, per-item state), for the
// side-by-side figures in one run.
void BM_merge_roll_through_scene(benchmark::State& state) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("job.pdf"));
    const int count = static_cast<int>(state.range(0));
    const std::vector<MergeEntry> job = entries(count);
    double elapsed_us = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        MergeRenderer renderer(QString::fromUtf8(PRICE_LABEL), 50, 30);
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        setup_merge_printer(printer, MergeLayout(), 50, 30);
        int done = 0;
        const output::RenderCallback draw = [&](QPainter* painter, const QRectF& target) {
            const MergeEntry& entry = job[static_cast<size_t>(done)];
            merge::LabelFields fields = entry.fields;
            fields.set_number(++done);
            renderer.apply(entry.product, fields);
            renderer.scene().render_label(painter, target, false);
        };
        if (output::print_roll(printer, count, 50, 30, draw) != output::JobResult::Done)
            state.SkipWithError("the job could not be drawn");
        elapsed_us += timer.nsecsElapsed() / 1000.0;
    }
    state.counters["pdf_KB_per_label"] = QFileInfo(output).size() / 1024.0 / count;
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["us_per_label"] = elapsed_us / (double(count) * state.iterations());
}
void BM_merge_sheets_A4(benchmark::State& state) {
    merge_job(state, true);
}

enum Stage { FIELDS, LAYOUT, ENCODE, PAINT, PAGE_FINISH, STAGES };

// The roll job of print_merge, through the same printing code, with a lap
// timer between its stages. The bound barcode is encoded before
// MergeRenderer::apply, which then finds the code in place and fills in only
// the texts.
void BM_merge_roll_stages(benchmark::State& state) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("job.pdf"));
    const int count = static_cast<int>(state.range(0));
    // 1: drawn through the scene's own rendering, as before the lean page path.
    const bool through_scene = state.range(1) != 0;
    const std::vector<MergeEntry> job = entries(count);
    std::array<double, STAGES> ns{};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 mark = 0;
        const auto lap = [&](Stage stage) {
            const qint64 now = clock.nsecsElapsed();
            ns[stage] += double(now - mark);
            mark = now;
        };
        MergeRenderer renderer(QString::fromUtf8(PRICE_LABEL), 50, 30);
        BarcodeItem* barcode = nullptr;
        for (ResizableItem* item : renderer.scene().content_items())
            if (auto* found = qgraphicsitem_cast<BarcodeItem*>(item)) barcode = found;
        if (!barcode) {
            state.SkipWithError("the design has no barcode");
            return;
        }
        const QString data = barcode->code();
        const QString symbology = barcode->symbology();
        lap(FIELDS);  // reading the design: not a stage of its own, and small
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        setup_merge_printer(printer, MergeLayout(), 50, 30);
        int done = 0;
        const output::RenderCallback draw = [&](QPainter* painter, const QRectF& target) {
            // Before the first label: the painter's start and the page set-up;
            // between labels: the page just drawn is finished. Both are the PDF engine's.
            lap(PAGE_FINISH);
            const MergeEntry& entry = job[static_cast<size_t>(done)];
            merge::LabelFields fields = entry.fields;
            fields.set_number(done + 1);
            const auto [code, code_symbology] = merge::barcode_for(data, symbology, entry.product, fields);
            lap(FIELDS);
            barcode->set_code(code, code_symbology);
            lap(ENCODE);
            renderer.apply(entry.product, fields);
            lap(FIELDS);
            // Texts are laid out when first drawn; asked here, so that paint is drawing only.
            for (const auto& [text, as_designed] : renderer.field_texts()) text->layout();
            lap(LAYOUT);
            if (through_scene)
                renderer.scene().render_label(painter, target, false);
            else
                renderer.render(painter, target);
            lap(PAINT);
            ++done;
        };
        if (output::print_roll(printer, count, 50, 30, draw) != output::JobResult::Done)
            state.SkipWithError("the job could not be drawn");
        lap(PAGE_FINISH);  // the last page and the file's trailer
    }
    const double labels = double(count) * double(state.iterations());
    const char* const names[STAGES] = {"fields_us", "layout_us", "encode_us", "paint_us", "page_finish_us"};
    double total = 0;
    for (int stage = 0; stage < STAGES; ++stage) {
        state.counters[names[stage]] = ns[stage] / 1000.0 / labels;
        total += ns[stage];
    }
    state.counters["us_per_label"] = total / 1000.0 / labels;
}

// The first 200 labels of the roll job as a PDF at `path`; false when it
// could not be written.
bool write_roll_pdf(const QString& path) {
    const std::vector<MergeEntry> job = entries(200, QDate(2026, 1, 15));
    MergeRenderer renderer(QString::fromUtf8(PRICE_LABEL), 50, 30);
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setup_merge_printer(printer, MergeLayout(), 50, 30);
    return print_merge(printer, renderer, job, MergeLayout());
}

}  // namespace

BENCHMARK(BM_merge_roll_stages)
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_merge_roll_through_scene)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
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
    constexpr const char WRITE_PDF[] = "--write-pdf=";
    if (argc == 2 && std::strncmp(argv[1], WRITE_PDF, std::strlen(WRITE_PDF)) == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const QString path = QString::fromLocal8Bit(argv[1] + std::strlen(WRITE_PDF));
        if (write_roll_pdf(path)) return 0;
        std::fprintf(stderr, "bench_merge: could not write %s\n", qPrintable(path));
        return 1;
    }
    return run_benchmarks_in_app(argc, argv);
}
