// Batch printing of the designer's default label to a PDF printer, through
// the dialog's own "Imprimir" handler: roll (one label a page) and A4 sheets.
// Targets: 5000 copies in at most 2 s a job (median), the roll in at most
// 0.5 s (the label drawn once, every page of the file referring to it),
// peak resident memory at most 120 MB, roll PDF under 4 MB and sheet PDF
// under 1 MB (the barcode image is written once and referenced from every
// page). Run it with
//   bench_print --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and compare the time per copy across the copy counts: it must stay flat.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>

#include "bench_main.h"
#include "bench_support.h"
#include "store/database.h"
#include "render/output.h"
#include "ui/designer/label_view.h"
#include "scene/design_renderer.h"
#include "ui/designer/designer_window.h"
#include "ui/designer/output_actions.h"
#include "ui/common/dialogs.h"
#include "ui/print/print_batch.h"

namespace {

// Accepts the system print dialog, sending the job to a PDF file.
class PdfDialogs : public Dialogs {
public:
    explicit PdfDialogs(QString output) : _output(std::move(output)) {}
    bool print(QPrinter* printer, QWidget*) override {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(_output);
        return true;
    }

private:
    QString _output;
};

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<DesignerWindow> window;

    Fixture() {
        db = std::make_unique<Database>(dir.filePath(QStringLiteral("orlimba.db")));
        window = std::make_unique<DesignerWindow>(*db);
    }
    QString output() const { return dir.filePath(QStringLiteral("job.pdf")); }
};

// Built after the QApplication and destroyed before it.
std::unique_ptr<Fixture> g_fixture;

Fixture& fixture() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// One job of `copies`, exactly as a user pressing "Imprimir" runs it.
// `through_scene` draws each copy through the scene's own rendering, as
// output did before the lean page path (side-by-side figures).
void run_job(int copies, bool sheets, bool through_scene = false) {
    Fixture& f = fixture();
    DesignerWindow* window = f.window.get();
    // As the designer does: one private scene drawn for every copy.
    DesignRenderer renderer(window->output_actions().design());
    PrintBatchDialog dialog(window, renderer.width_mm(), renderer.height_mm(),
                            [&renderer, through_scene](QPainter* painter, const QRectF& target) {
                                if (through_scene)
                                    renderer.scene().render_label(painter, target, false);
                                else
                                    renderer.render(painter, target, false);
                            });
    dialog.qty->setValue(copies);
    if (sheets) {
        dialog.mode_sheet->setChecked(true);
        dialog.sheet_combo->setCurrentText(QStringLiteral("A4"));
    }
    for (QAbstractButton* button : dialog.buttons->buttons())
        if (dialog.buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
    if (dialog.result() != QDialog::Accepted) qFatal("the batch job was not drawn");
}

void print_job(benchmark::State& state, bool sheets, bool through_scene = false) {
    Fixture& f = fixture();
    set_dialogs(std::make_unique<PdfDialogs>(f.output()));
    const int copies = static_cast<int>(state.range(0));
    for (auto _ : state) run_job(copies, sheets, through_scene);
    set_dialogs(nullptr);

    state.counters["pdf_MB"] = QFileInfo(f.output()).size() / 1e6;
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["copies_per_s"] =
        benchmark::Counter(double(copies) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_roll(benchmark::State& state) {
    print_job(state, false);
}
void BM_roll_through_scene(benchmark::State& state) {
    print_job(state, false, true);
}
void BM_sheets_A4(benchmark::State& state) {
    print_job(state, true);
}

}  // namespace

BENCHMARK(BM_roll)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_roll_through_scene)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_sheets_A4)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

int main(int argc, char** argv) {
    output::tune_allocator_for_print_jobs();
    return run_benchmarks_in_app(argc, argv, [] { g_fixture.reset(); });
}
