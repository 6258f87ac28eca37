// Typing into the products window's search over 50 000 products, with and
// without the accessibility bridge. Target (median):
//   BM_products_type_narrowing   "lote 07" typed key by key into the empty
//                                search, each key handled and painted:      ≤ 1 s
// Names are "Producto 00042 lote 42": "lote 07" lists exactly 1 %.
// Counter bridge: 1 when Qt's accessibility bridge was active. Run it with
// the bridge on through
//   bench/with_a11y_bridge.sh build/bench/bench_products_typing
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "store/database.h"
#include "ui/products/products_window.h"

namespace {

constexpr int PRODUCTS = 50000;

struct Store {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Store() {
        db = std::make_unique<Database>(dir.filePath(QStringLiteral("orlimba.db")));
        std::vector<Product> products;
        products.reserve(PRODUCTS);
        for (int i = 1; i <= PRODUCTS; ++i) {
            Product product;
            const QString number = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            product.name = QStringLiteral("Producto %1 lote %2").arg(number).arg(i % 100, 2, 10, QLatin1Char('0'));
            product.code = QStringLiteral("ORL-") + number;
            product.symbology = QStringLiteral("CODE128");
            product.price = 1.5;
            products.push_back(std::move(product));
        }
        db->store_products(products, ExistingCode::Update);
    }
};
std::unique_ptr<Store> g_store;

void paint(QWidget& window) {
    QApplication::processEvents();
    window.repaint();
}

void BM_products_type_narrowing(benchmark::State& state) {
    if (!g_store) g_store = std::make_unique<Store>();
    ProductsWindow window(*g_store->db);
    window.show();
    // As for the user: the window active, the keys going to the search field.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    window.search_field()->setFocus();
    paint(window);
    const QString typed = QStringLiteral("lote 07");
    for (auto _ : state) {
        for (int length = 1; length <= typed.size(); ++length) {
            window.search_field()->setText(typed.left(length));
            paint(window);
        }
        state.PauseTiming();
        if (window.model()->rowCount() != PRODUCTS / 100) state.SkipWithError("unexpected number of listed products");
        window.search_field()->clear();
        paint(window);
        state.ResumeTiming();
    }
    state.counters["bridge"] = QAccessible::isActive() ? 1 : 0;
    window.close();
}
BENCHMARK(BM_products_type_narrowing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads (and creates) the configuration folder: keep out of the user's.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home.path()).filePath(QStringLiteral("config"))));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_store.reset();
    return 0;
}
