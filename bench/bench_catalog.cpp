// The product catalogue with 50 000 products. Targets (medians):
//   BM_import_50000         read, check and store a 50 000-row CSV file:          ≤ 2 s
//   BM_window_shown         products window built, shown and painted:              ≤ 300 ms
//   BM_search_keystroke/*   one keystroke in the search field, table repainted:    ≤ 50 ms
//   BM_window_memory        peak memory of the 50 000-product window above the
//                           window over an empty store (counter extra_MB):         ≤ 100 MB
// The shop's label loop, on a store of 500 000 products of which 5 000 changed
// since their last label:
//   BM_pending_filter_500000  count the pending products and read their first
//                             page of 200:                                        ≤ 100 ms
//   BM_mark_5000_printed      mark 5 000 products printed, one transaction:        ≤ 200 ms
//   BM_weighed_label_to_pdf   a weighed-goods label from "Enter" (its fields and
//                             code) to the job handed to a PDF target, written:    ≤ 50 ms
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
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>

#include "catalog/csv.h"
#include "catalog/weighed.h"
#include "jobs/tag_print.h"
#include "catalog/import.h"
#include "store/database.h"
#include "jobs/product_table_model.h"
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

constexpr int LOOP_PRODUCTS = 500000;
constexpr int LOOP_CHANGED = 5000;

// 500 000 products, all printed, then 5 000 of them changed.
struct LoopStore {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    std::vector<qint64> changed;
    LoopStore() {
        db = std::make_unique<Database>(dir.filePath(QStringLiteral("loop.db")));
        std::vector<Product> batch;
        batch.reserve(LOOP_PRODUCTS);
        for (int i = 0; i < LOOP_PRODUCTS; ++i) {
            Product p;
            p.name = QStringLiteral("Producto %1").arg(i);
            p.code = QStringLiteral("QX%1").arg(i);
            p.symbology = QStringLiteral("CODE128");
            p.price = 1 + i % 100;
            p.net_quantity = 500;
            p.unit = QStringLiteral("g");
            batch.push_back(std::move(p));
        }
        db->store_products(batch, ExistingCode::Update);
        ProductFilter all;
        std::vector<qint64> ids;
        for (const ProductListing& row : db->product_listing(all)) ids.push_back(row.id);
        db->mark_printed(ids, QDateTime::currentMSecsSinceEpoch() + 1);
        QThread::msleep(5);
        std::vector<Product> changes;
        for (int i = 0; i < LOOP_CHANGED; ++i) {
            Product p = batch[static_cast<std::size_t>(i) * (LOOP_PRODUCTS / LOOP_CHANGED)];
            p.price = *p.price + 0.5;
            changes.push_back(p);
        }
        db->store_products(changes, ExistingCode::Update);
        ProductFilter pending;
        pending.pending_only = true;
        for (const Product& p : db->product_page(pending, -1, 0)) changed.push_back(*p.id);
    }
};

std::unique_ptr<LoopStore> g_loop;
LoopStore& loop_store() {
    if (!g_loop) g_loop = std::make_unique<LoopStore>();
    return *g_loop;
}

void BM_pending_filter_500000(benchmark::State& state) {
    LoopStore& store = loop_store();
    ProductFilter pending;
    pending.pending_only = true;
    for (auto _ : state) {
        const qint64 count = store.db->count_products(pending);
        const std::vector<Product> page = store.db->product_page(pending, ProductTableModel::PAGE_ROWS, 0);
        if (count != LOOP_CHANGED || page.size() != std::size_t(ProductTableModel::PAGE_ROWS))
            state.SkipWithError("wrong pending products");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_pending_filter_500000)->Unit(benchmark::kMillisecond);

void BM_mark_5000_printed(benchmark::State& state) {
    LoopStore& store = loop_store();
    for (auto _ : state) store.db->mark_printed(store.changed, QDateTime::currentMSecsSinceEpoch() + 1);
}
BENCHMARK(BM_mark_5000_printed)->Unit(benchmark::kMillisecond);

void BM_weighed_label_to_pdf(benchmark::State& state) {
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("peso.db")));
    DesignRow design;
    design.id = 1;
    design.name = QStringLiteral("Balanza");
    design.width_mm = 50;
    design.height_mm = 30;
    design.data = QStringLiteral(
        R"({"items": [{"kind": "text", "x": 2.0, "y": 1.0, "w": 46.0, "h": 4.0, "rot": 0.0, )"
        R"("text": "{nombre} {peso} {importe} {precio_unidad}", "family": "DejaVu Sans", "bold": false, )"
        R"("color": "#ff111111", "role": "text"}, {"kind": "barcode", "x": 3.0, "y": 7.0, "w": 44.0, )"
        R"("h": 21.0, "rot": 0.0, "code": "{codigo_peso}", "symbology": "EAN13", "show_text": true}]})");
    Product cheese;
    cheese.id = 1;
    cheese.name = QStringLiteral("Queso curado");
    cheese.code = QStringLiteral("QX1");
    cheese.symbology = QStringLiteral("CODE128");
    cheese.price = 18.9;
    cheese.unit = QStringLiteral("kg");
    cheese.plu = QStringLiteral("123");
    const ShopFormats formats = load_shop_formats(db);
    const catalog::WeighedScheme scheme;
    PrintTarget target;
    target.kind = PrintTarget::Kind::Pdf;
    target.pdf_path = dir.filePath(QStringLiteral("peso.pdf"));
    int grams = 412;
    for (auto _ : state) {
        std::vector<MergeEntry> entries;
        entries.push_back(
            {cheese, weighing_fields(cheese, formats, QDate::currentDate(), ++grams / 1000.0, scheme, true), 1});
        const TagJob job = print_tags(db, design, std::move(entries), target);
        if (job.result.status != output::JobResult::Done) state.SkipWithError("the label was not written");
    }
}
BENCHMARK(BM_weighed_label_to_pdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_stores.reset();
    g_loop.reset();
    benchmark::Shutdown();
    return 0;
}
