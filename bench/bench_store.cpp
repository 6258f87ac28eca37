// The store on both back ends side by side (argument 0: SQLite file,
// 1: PostgreSQL on a local socket of a throw-away cluster). Targets:
//   BM_import_500000/*       store 500 000 new products in one batch
//                            (store_products, what an import writes):  ≤ 10 s SQLite, ≤ 20 s PostgreSQL
//   BM_products_page/*       what the products window reads to show itself on
//                            500 000 products: the count and the first page:     ≤ 300 ms
//   BM_search_keystroke/*/*  one keystroke's query (count and first page);
//                            second argument 0 "narrow", 1 "all":                ≤ 50 ms
//   BM_window_shown/*        what the products window itself does to show
//                            500 000 products (its model reads the listing):    ≤ 300 ms
//   BM_window_keystroke/*/*  a keystroke in that window's search (the model
//                            matches its listing); second argument as above:   ≤ 50 ms
//   BM_library_20000/*       the library's listing of 20 000 designs:             ≤ 300 ms
//   BM_two_tills/*           two till processes saving 1000 products each,
//                            interleaved, retrying every conflict; counters:
//                            conflicts, and lost (must be 0)
// The PostgreSQL cluster runs with the server's default durability settings.
// Run it with
//   bench_store --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "pg_cluster.h"
#include "jobs/product_table_model.h"
#include "store/database.h"
#include "store_test_access.h"

namespace {

constexpr int PRODUCTS = 500000;
constexpr int DESIGNS = 20000;

std::unique_ptr<PgCluster>& cluster() {
    static std::unique_ptr<PgCluster> the_cluster;
    return the_cluster;
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// A fresh, empty store on the back end.
StoreAddress fresh_store(int backend, const QString& name) {
    if (backend == 0) {
        const QString path = folder().filePath(name + QStringLiteral(".db"));
        QFile::remove(path);
        return StoreAddress::sqlite_file(path);
    }
    if (!cluster()) cluster() = std::make_unique<PgCluster>(/*durable=*/true);
    return cluster()->address(cluster()->create_database());
}

std::vector<Product> catalogue() {
    std::vector<Product> products;
    products.reserve(PRODUCTS);
    for (int i = 0; i < PRODUCTS; ++i) {
        Product p;
        p.name = QStringLiteral("Producto %1 de prueba").arg(i);
        p.code = QStringLiteral("2%1").arg(i, 11, 10, QLatin1Char('0'));
        p.symbology = QStringLiteral("EAN13");
        p.price = (i % 2000) + (i % 100) / 100.0;
        p.category = QStringLiteral("Categoría %1").arg(i % 60);
        if (i % 3 == 0) p.notes = QStringLiteral("Nota del producto %1").arg(i);
        products.push_back(std::move(p));
    }
    return products;
}

// One store of 500 000 products per back end, shared by the reading benchmarks.
Database& full_store(int backend) {
    static std::map<int, std::unique_ptr<Database>> stores;
    auto& db = stores[backend];
    if (!db) {
        db = std::make_unique<Database>(fresh_store(backend, QStringLiteral("full")));
        db->store_products(catalogue(), ExistingCode::Update);
    }
    return *db;
}

void BM_import_500000(benchmark::State& state) {
    const int backend = static_cast<int>(state.range(0));
    const std::vector<Product> products = catalogue();
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<Database>(fresh_store(backend, QStringLiteral("import")));
        state.ResumeTiming();
        const ProductBatchResult result = db->store_products(products, ExistingCode::Update);
        if (result.inserted != PRODUCTS) state.SkipWithError("not every product was stored");
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_import_500000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_products_page(benchmark::State& state) {
    Database& db = full_store(static_cast<int>(state.range(0)));
    const ProductFilter filter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.count_products(filter));
        benchmark::DoNotOptimize(db.product_page(filter, 200, 0));
    }
}
BENCHMARK(BM_products_page)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

QString keystroke_query(const benchmark::State& state) {
    return state.range(1) == 0 ? QStringLiteral("producto 12345") : QStringLiteral("de prueb");
}

// Both back ends, each with the narrow query (0) and the one matching all (1).
void keystrokes(benchmark::internal::Benchmark* b) {
    b->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_search_keystroke(benchmark::State& state) {
    Database& db = full_store(static_cast<int>(state.range(0)));
    ProductFilter filter;
    filter.query = keystroke_query(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.count_products(filter));
        benchmark::DoNotOptimize(db.product_page(filter, 200, 0));
    }
}
BENCHMARK(BM_search_keystroke)->Apply(keystrokes);

// The products window's own model, as the window builds it and as it
// answers a keystroke: the figures a shop sees, beside the store's queries.
void BM_window_shown(benchmark::State& state) {
    Database& db = full_store(static_cast<int>(state.range(0)));
    const catalog::PriceFormat format;
    for (auto _ : state) {
        ProductTableModel model(db, format);
        if (model.rowCount() != PRODUCTS) state.SkipWithError("the window does not list every product");
        benchmark::DoNotOptimize(model.data(model.index(0, 0), Qt::DisplayRole));
    }
}
BENCHMARK(BM_window_shown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_window_keystroke(benchmark::State& state) {
    Database& db = full_store(static_cast<int>(state.range(0)));
    const catalog::PriceFormat format;
    ProductTableModel model(db, format);
    const QString query = keystroke_query(state);
    for (auto _ : state) {
        // The keystroke before it, then this one: each is a new search.
        state.PauseTiming();
        model.set_filter(query.chopped(1), QString());
        state.ResumeTiming();
        model.set_filter(query, QString());
        benchmark::DoNotOptimize(model.data(model.index(0, 0), Qt::DisplayRole));
    }
}
BENCHMARK(BM_window_keystroke)->Apply(keystrokes);

void BM_library_20000(benchmark::State& state) {
    const int backend = static_cast<int>(state.range(0));
    Database db(fresh_store(backend, QStringLiteral("library")));
    {
        // Seeded in one transaction: 20 000 commits would take minutes.
        QSqlDatabase conn = DatabaseTestAccess::conn(db);
        QSqlQuery begin(conn);
        begin.exec(QStringLiteral("BEGIN"));
        QSqlQuery insert(conn);
        insert.prepare(QStringLiteral("INSERT INTO designs (name, width_mm, height_mm, data, created_at, updated_at) "
                                      "VALUES (?, 50, 30, ?, ?, ?)"));
        for (int i = 0; i < DESIGNS; ++i) {
            insert.addBindValue(QStringLiteral("Diseño %1").arg(i));
            insert.addBindValue(QStringLiteral(R"({"items": [{"kind": "text", "text": "Producto"}]})"));
            insert.addBindValue(1700000000 + i);
            insert.addBindValue(1700000000 + i);
            if (!insert.exec()) state.SkipWithError("the designs could not be seeded");
        }
        QSqlQuery commit(conn);
        if (!commit.exec(QStringLiteral("COMMIT"))) state.SkipWithError("the designs could not be seeded");
    }
    if (db.list_designs().size() != std::size_t(DESIGNS)) state.SkipWithError("not every design was seeded");
    for (auto _ : state) benchmark::DoNotOptimize(db.list_designs());
}
BENCHMARK(BM_library_20000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

QString till_answer(QProcess& till) {
    while (!till.canReadLine())
        if (!till.waitForReadyRead(600000)) return QString();
    return QString::fromUtf8(till.readLine()).trimmed();
}

void BM_two_tills(benchmark::State& state) {
    const int backend = static_cast<int>(state.range(0));
    constexpr int SAVES = 1000;
    constexpr int SHARED = 20;  // products both tills keep changing
    double conflicts = 0;
    double lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const StoreAddress address = fresh_store(backend, QStringLiteral("tills"));
        Database db(address);
        QString ids;
        for (int i = 0; i < SHARED; ++i) {
            Product p;
            p.name = QStringLiteral("Compartido %1").arg(i);
            p.code = QStringLiteral("QX%1").arg(i);
            p.symbology = QStringLiteral("CODE128");
            p.price = 0;
            ids += QLatin1Char(' ') + QString::number(*db.add_product(p).id);
        }
        const QString where = address.is_server() ? store_url(address) : address.path;
        QProcess first;
        QProcess second;
        for (QProcess* till : {&first, &second}) {
            till->start(QStringLiteral(TILL_CHILD), {where});
            if (till_answer(*till) != QLatin1String("ready")) state.SkipWithError("a till did not start");
        }
        state.ResumeTiming();
        const QByteArray command = (QStringLiteral("race %1").arg(SAVES) + ids + QLatin1Char('\n')).toUtf8();
        first.write(command);
        second.write(command);
        for (QProcess* till : {&first, &second}) {
            QString line;
            do line = till_answer(*till);
            while (line.startsWith(QLatin1String("heard ")));
            if (!line.startsWith(QLatin1String("raced "))) {
                state.SkipWithError(qPrintable(QStringLiteral("a till failed: ") + line));
                break;
            }
            conflicts += line.mid(6).toDouble();
        }
        state.PauseTiming();
        double total = 0;
        for (const Product& p : db.search_products()) total += p.price.value_or(0);
        lost += 2 * SAVES - total;
        for (QProcess* till : {&first, &second}) {
            till->write("quit\n");
            till->waitForFinished(10000);
        }
        state.ResumeTiming();
    }
    state.counters["conflicts"] = benchmark::Counter(conflicts, benchmark::Counter::kAvgIterations);
    state.counters["lost"] = benchmark::Counter(lost, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_two_tills)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cluster().reset();
    return 0;
}
