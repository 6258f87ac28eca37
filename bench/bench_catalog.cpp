// The product catalogue with 50 000 products. Targets (medians):
//   BM_import_50000         read, check and store a 50 000-row CSV file:          ≤ 2 s
//   BM_window_shown         products window built, shown and painted:              ≤ 300 ms
//   BM_search_keystroke/*   one keystroke in the search field, table repainted:    ≤ 50 ms
//   BM_window_memory        peak memory of the 50 000-product window above the
//                           window over an empty store (counter extra_MB):         ≤ 100 MB
// "all" types keys that still match every product (the worst case), "narrow"
// keys that leave a few.
// Run it with
//   bench_catalog --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "catalog/csv.h"
#include "catalog/import.h"
#include "store/database.h"
#include "ui/products/products_window.h"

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

catalog::PriceFormat spanish_format() {
    catalog::PriceFormat format;
    format.decimal_separator = QStringLiteral(",");
    format.thousands_separator = QStringLiteral(".");
    return format;
}

// Stores built once: 50 000 products, and an empty one.
struct Stores {
    QTemporaryDir dir;
    std::unique_ptr<Database> full;
    std::unique_ptr<Database> empty;
    Stores() {
        full = std::make_unique<Database>(dir.filePath(QStringLiteral("full/orlimba.db")));
        empty = std::make_unique<Database>(dir.filePath(QStringLiteral("empty/orlimba.db")));
        const catalog::CsvTable table = catalog::read_csv(catalogue_csv());
        catalog::run_import(
            *full, catalog::prepare_import(table, catalog::guess_mapping(table.header), spanish_format()),
            ExistingCode::Update);
    }
};
std::unique_ptr<Stores> g_stores;
Stores& stores() {
    if (!g_stores) g_stores = std::make_unique<Stores>();
    return *g_stores;
}

// Linux: sets the process's peak resident memory (VmHWM) back to what is
// resident now, so the next reading is the peak of what follows only.
void reset_peak() {
    // Memory freed earlier (the stores' building) goes back to the system
    // first, so the reading starts from what is really in use.
    malloc_trim(0);
    // Plain write(2): QFile's write mode would truncate, which procfs refuses.
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0) return;
    if (::write(fd, "5", 1) != 1) std::fprintf(stderr, "could not reset the peak memory\n");
    ::close(fd);
}

// The peak resident memory since the last reset_peak(), in megabytes.
double peak_since_reset_mb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

void paint(QWidget& window) {
    QApplication::processEvents();
    window.repaint();  // synchronous: every visible widget is painted now
}

void BM_import_50000(benchmark::State& state) {
    const QByteArray csv = catalogue_csv();
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto db = std::make_unique<Database>(dir->filePath(QStringLiteral("orlimba.db")));
        state.ResumeTiming();
        const catalog::CsvTable table = catalog::read_csv(csv);
        const auto prepared =
            catalog::prepare_import(table, catalog::guess_mapping(table.header), spanish_format());
        const auto report = catalog::run_import(*db, prepared, ExistingCode::Update);
        if (report.imported != PRODUCTS) state.SkipWithError("not every row was imported");
        state.PauseTiming();
        db.reset();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_import_50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peak while the window over an empty store is built and shown, then the
// peak while the window over 50 000 products is built, shown and scrolled
// from top to bottom (every page read once); each from a fresh start.
void BM_window_memory(benchmark::State& state) {
    Stores& s = stores();
    double empty_mb = 0;
    double full_mb = 0;
    for (auto _ : state) {
        {
            reset_peak();
            ProductsWindow window(*s.empty);
            window.show();
            paint(window);
            empty_mb = peak_since_reset_mb();
        }
        reset_peak();
        ProductsWindow window(*s.full);
        window.show();
        paint(window);
        QScrollBar* bar = window.table()->verticalScrollBar();
        for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->pageStep() * 100)) {
            bar->setValue(value);
            paint(window);
        }
        full_mb = peak_since_reset_mb();
    }
    state.counters["empty_window_MB"] = empty_mb;
    state.counters["full_window_MB"] = full_mb;
    state.counters["extra_MB"] = full_mb - empty_mb;
}
BENCHMARK(BM_window_memory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_window_shown(benchmark::State& state) {
    Stores& s = stores();
    for (auto _ : state) {
        ProductsWindow window(*s.full);
        window.show();
        paint(window);
        if (window.model()->rowCount() != PRODUCTS)
            state.SkipWithError("the window does not show every product");
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_window_shown)->Unit(benchmark::kMillisecond);

void BM_search_keystroke(benchmark::State& state, const QStringList& keys) {
    Stores& s = stores();
    ProductsWindow window(*s.full);
    window.show();
    paint(window);
    int i = 0;
    for (auto _ : state) {
        window.search_field()->setText(keys[i++ % keys.size()]);
        paint(window);
    }
}
BENCHMARK_CAPTURE(BM_search_keystroke, all, QStringList{"P", "Pr", "Pro", "Prod", "Produ", "Produc"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_search_keystroke, narrow,
                  QStringList{"Producto 4", "Producto 42", "Producto 424", "Producto 4242"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_search_keystroke, code, QStringList{"2000", "20000", "200004", "2000042"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_stores.reset();
    benchmark::Shutdown();
    return 0;
}
