// The library window over a store of 1000 designs of the default label
// (name text + Code 128 barcode, 50 × 30 mm), each with its own name and
// code, written by the real document writer. Targets (medians):
//   BM_first_fill           window built and filled, every thumbnail drawn: ≤ 1.5 s
//   BM_keystroke_reload/*   one search keystroke with the thumbnails known:  ≤ 50 ms
// "all" types keys that still match every design (the worst case), "narrow"
// keys that leave ten. Peak resident memory is reported as peak_rss_MB.
// Run it with
//   bench_library --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

#include "bench_support.h"
#include "db.h"
#include "ui/designer.h"
#include "ui/designer_window.h"
#include "document/items.h"
#include "ui/library.h"

namespace {

constexpr int DESIGNS = 1000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;

    Fixture() {
        db = std::make_unique<Database>(dir.filePath(QStringLiteral("orlimba.db")));
        // The designer's own default label, varied per design through its
        // name text and its barcode's code, then written by the real writer.
        DesignerWindow designer(*db);
        TextItem* name_text = nullptr;
        for (ResizableItem* item : designer.scene()->content_items()) {
            if (auto* text = qgraphicsitem_cast<TextItem*>(item)) name_text = text;
        }
        BarcodeItem* barcode = designer.barcode_item();
        if (!name_text || !barcode) qFatal("the default label has no name text or no barcode");
        for (int i = 1; i <= DESIGNS; ++i) {
            const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            name_text->set_text(QStringLiteral("Producto ") + number);
            barcode->set_code(QStringLiteral("ORL-") + number, QStringLiteral("CODE128"));
            db->save_design(QStringLiteral("Producto ") + number, 50, 30, designer._serialize());
        }
    }
};

// Built after the QApplication and destroyed before it.
std::unique_ptr<Fixture> g_fixture;

Fixture& fixture() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

std::unique_ptr<LibraryWindow> make_library() {
    return std::make_unique<LibraryWindow>(
        *fixture().db, [](qint64) {}, [] {});
}

double thumbnail_mb(const LibraryWindow& window) {
    double bytes = 0;
    for (int i = 0; i < window.list()->count(); ++i) {
        const QList<QSize> sizes = window.list()->item(i)->icon().availableSizes();
        if (!sizes.isEmpty()) bytes += 4.0 * sizes.first().width() * sizes.first().height();
    }
    return bytes / 1e6;
}

void BM_first_fill(benchmark::State& state) {
    fixture();
    double pixmaps = 0;
    for (auto _ : state) {
        auto window = make_library();
        if (window->list()->count() != DESIGNS) state.SkipWithError("not every design is listed");
        pixmaps = thumbnail_mb(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["thumbnails_MB"] = pixmaps;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

// Alternates between two search texts, one reload per keystroke, on the
// shown window with the list laid out and painted again each time. An even
// number of iterations ends on `shorter`, which lists `expected` designs.
void keystrokes(benchmark::State& state, const QString& shorter, const QString& longer, int expected) {
    fixture();
    auto window = make_library();
    window->show();
    QCoreApplication::processEvents();
    const qint64 drawn = window->thumbnail_cache().renders();
    QLineEdit* search = window->search_field();
    bool longer_next = true;
    for (auto _ : state) {
        search->setText(longer_next ? longer : shorter);
        QCoreApplication::processEvents();
        longer_next = !longer_next;
    }
    if (window->list()->count() != expected) state.SkipWithError("unexpected number of listed designs");
    state.counters["redrawn"] = double(window->thumbnail_cache().renders() - drawn);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}

void BM_keystroke_reload_all(benchmark::State& state) {
    keystrokes(state, QStringLiteral("p"), QStringLiteral("pr"), DESIGNS);
}

void BM_keystroke_reload_narrow(benchmark::State& state) {
    keystrokes(state, QStringLiteral("producto 010"), QStringLiteral("producto 0100"), 10);
}

}  // namespace

BENCHMARK(BM_first_fill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_keystroke_reload_all)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_keystroke_reload_narrow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The library's language menu reads (and creates) the configuration
    // folder: keep the benchmark out of the real user's one.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home.path()).filePath(QStringLiteral("config"))));

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture.reset();
    return 0;
}
