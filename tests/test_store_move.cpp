// Moving a store made by today's program (tests/data/store_v4.sql) to a
// throw-away PostgreSQL cluster: a server stopped halfway leaves both sides
// and config.json as they were; a non-empty database is refused; a clean move
// gives equal counts and checksums and switches config.json. Also through
// `orlimba move-store`.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "base/config.h"
#include "base/paths.h"
#include "jobs/store_move.h"
#include "pg_cluster.h"
#include "store/database.h"
#include "store/store_copy.h"

namespace {

// Gives an empty byte array when the file cannot be opened. A missing config.json before a move
// therefore compares equal to a still missing one after it.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestStoreMove : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void checksum_sees_one_changed_value();
    void server_stopped_halfway_then_moved();
    void non_empty_database_is_refused();
    void command_line_move();

private:
    // A data folder holding the store of today's program, stored as the
    // configured one; its store file's path.
    QString make_old_store(int extra_products);

    // Replaced in init() for every case, so each case gets a fresh folder and the previous one is
    // removed when the old pointer is destroyed.
    std::unique_ptr<QTemporaryDir> _dir;
};

void TestStoreMove::initTestCase() {
    // The cases delete and rewrite config::config_file() under the home folder, so they refuse to
    // run unless the home path marks an isolated run.
    QVERIFY2(QDir::homePath().contains(QLatin1String("orlimba-test")), "run through run_isolated.sh");
    PgCluster::shared();  // started once; a failure to start fails here with initdb's words
}

void TestStoreMove::init() {
    // Drops any configuration an earlier case left, so each case starts with no data folder and no
    // store server configured.
    QFile::remove(config::config_file());
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
}

QString TestStoreMove::make_old_store(int extra_products) {
    const QString folder = _dir->filePath(QStringLiteral("datos"));
    // set_data_dir makes this folder the configured one, and its result gives the store file's
    // path inside it.
    const QString path = paths::database_path_for(config::set_data_dir(folder));
    QProcess sqlite;
    // Pipes the SQL script into the sqlite3 tool. A failure stops the whole test program with
    // sqlite3's error text, not just the one case.
    sqlite.setStandardInputFile(QStringLiteral(ORLIMBA_TEST_DATA "/store_v4.sql"));
    sqlite.start(QStringLiteral("sqlite3"), {path});
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0)
        qFatal("sqlite3 could not load the fixture: %s", sqlite.readAllStandardError().constData());
    if (extra_products > 0) {
        Database db(path);
        std::vector<Product> products;
        // Example: i = 7 gives the name "Producto 7 ñ", the code "P000007" (zero-padded to six
        // digits) and 0.1 * 7 in the fifth field, so every extra row carries a non-ASCII character
        // through the copy.
        for (int i = 0; i < extra_products; ++i)
            products.push_back(Product{std::nullopt, QStringLiteral("Producto %1 ñ").arg(i),
                                       QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')),
                                       QStringLiteral("CODE128"), 0.1 * i, QStringLiteral("Granel"), std::nullopt});
        db.store_products(products, ExistingCode::Update);
    }
    return path;
}

void TestStoreMove::checksum_sees_one_changed_value() {
    const QString path = make_old_store(0);
    std::vector<TableSummary> before;
    {
        Database db(path);
        before = summarize_store(db);
        // There is one summary per table in store_tables(), with products first; the fixture holds
        // 4 products.
        QCOMPARE(before.size(), store_tables().size());
        QCOMPARE(before[0].table, QStringLiteral("products"));
        QCOMPARE(before[0].rows, qint64(4));
        Product cheese = *db.get_product(1);
        cheese.price = 18.900000000000002;  // one ulp away
        db.update_product(cheese);
    }
    // Reopened only after the first Database has gone out of scope, so the summary reads what
    // update_product wrote.
    Database db(path);
    const std::vector<TableSummary> after = summarize_store(db);
    QCOMPARE(after[0].rows, before[0].rows);
    // Only the products checksum may change and the row count stays the same, so the checksum
    // reflects values and not just counts.
    QVERIFY(after[0].checksum != before[0].checksum);
    // Every other table's summary must be unchanged by the edit.
    for (std::size_t i = 1; i < after.size(); ++i) QVERIFY(after[i] == before[i]);
}

void TestStoreMove::server_stopped_halfway_then_moved() {
    PgCluster& cluster = PgCluster::shared();
    // The 3000 extra rows plus the fixture's 4 make 3004 products, so stopping at 1500 falls in
    // the middle of that table.
    const QString path = make_old_store(3000);
    const QByteArray config_before = read_all(config::config_file());
    // A new database in the shared cluster for this case alone, so cases never see each other's
    // rows.
    const StoreAddress address = cluster.address(cluster.create_database());
    std::vector<TableSummary> original;
    {
        Database from(path);
        original = summarize_store(from);
    }
    QCOMPARE(original[0].rows, qint64(3004));

    // The server goes away in the middle of the products.
    {
        Database from(path);
        Database to(address);
        bool stopped = false;
        qint64 stopped_at = 0;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, move_store(from, to, [&](qint64 done, qint64 total) {
            // The total is the row count summed over all tables: 3004 products plus 1, 1, 8 and 3
            // (the designs) for the other tables. A finished move reports this same sum last.
            QCOMPARE(total, qint64(3004 + 1 + 1 + 8 + 3));
            // The flag stops the server only once, at the first report of at least 1500 rows done;
            // move_store must then throw DatabaseError.
            if (!stopped && done >= 1500) {
                stopped = true;
                stopped_at = done;
                cluster.stop_server();
            }
        }));
        QVERIFY(stopped);
        // Shows the failure struck while products were still being copied, not after the last
        // table.
        QVERIFY(stopped_at < 3004);
    }
    // Restarted so the target can be inspected and then moved into again.
    cluster.start_server();
    // Nothing switched, nothing lost, nothing half-copied.
    QCOMPARE(read_all(config::config_file()), config_before);
    QVERIFY(!config::store_server());
    {
        Database from(path);
        QVERIFY(summarize_store(from) == original);
        Database to(address);
        // Every table in the target must be empty after the failure, which is what lets the same
        // database take the second move instead of being refused as non-empty.
        for (const TableSummary& table : summarize_store(to))
            QVERIFY2(table.rows == 0, qPrintable(table.table));
    }

    // Again with the server up: every table equal, config.json switched.
    std::vector<TableSummary> moved;
    // Starts at -1 so a move that never reports progress fails the comparison below.
    qint64 last_done = -1;
    {
        Database from(path);
        Database to(address);
        moved = move_store(from, to, [&](qint64 done, qint64) { last_done = done; });
    }
    QCOMPARE(last_done, qint64(3004 + 1 + 1 + 8 + 3));
    // move_store returns summaries of what it wrote, and they must equal the source's.
    QVERIFY(moved == original);
    const std::optional<StoreAddress> stored = config::store_server();
    QVERIFY(stored);
    QCOMPARE(store_url(*stored), store_url(address));
    QVERIFY(config::get_data_dir());  // the folder stays named, for going back by hand

    Database server(address);
    QVERIFY(summarize_store(server) == original);
    // What the windows read is what the file held.
    const std::optional<Product> cheese = server.get_product(1);
    QVERIFY(cheese);
    QCOMPARE(cheese->name, QStringLiteral("Queso curado"));
    // An exact comparison: the double must come through the move with no rounding.
    QCOMPARE(cheese->price.value_or(0), 18.9);
    QCOMPARE(cheese->net_quantity.value_or(0), 0.25);
    QCOMPARE(cheese->plu.value_or(QString()), QStringLiteral("00042"));
    QVERIFY(!server.get_product(4));  // the gap stays a gap
    QCOMPARE(server.get_setting(QStringLiteral("price.symbol")), QStringLiteral("€"));
    QVERIFY(server.get_setting(QStringLiteral("alfa"), QStringLiteral("x")).isNull());
    QCOMPARE(server.list_designs().size(), std::size_t(3));
    QCOMPARE(server.get_design(3)->name, QStringLiteral("Código \"EAN\" ☕"));
    // New rows continue after the copied ids.
    const Product added = server.add_product(
        Product{std::nullopt, QStringLiteral("Nuevo"), QStringLiteral("N1"), QStringLiteral("CODE128"), 1.0,
                std::nullopt, std::nullopt});
    QVERIFY(added.id.value() > 3004);
    // save_design returns the new design's id, which must lie above the 3 copied ones.
    QVERIFY(server.save_design(QStringLiteral("Otra"), 10, 10, QStringLiteral("{}")) > 3);
}

void TestStoreMove::non_empty_database_is_refused() {
    PgCluster& cluster = PgCluster::shared();
    const QString path = make_old_store(0);
    const QByteArray config_before = read_all(config::config_file());
    const StoreAddress address = cluster.address(cluster.create_database());
    {
        // A design saved straight into the target makes it non-empty before the move.
        Database other_shop(address);
        other_shop.save_design(QStringLiteral("De otra tienda"), 20, 10, QStringLiteral("{}"));
    }
    Database from(path);
    Database to(address);
    try {
        move_store(from, to, {});
        QFAIL("a database holding a design was written into");
    } catch (const StoreCopyError& error) {
        const QString text = QString::fromUtf8(error.what());
        // The refusal text must say the database is not empty, name the table holding rows and
        // name the database.
        QVERIFY2(text.contains(QStringLiteral("no está vacía")) && text.contains(QStringLiteral("designs")) &&
                     text.contains(address.dbname),
                 qPrintable(text));
    }
    // After the refusal, config.json is unchanged and the target keeps exactly its one design and
    // no products.
    QCOMPARE(read_all(config::config_file()), config_before);
    const std::vector<DesignListing> designs = to.list_designs();
    QCOMPARE(designs.size(), std::size_t(1));
    QCOMPARE(designs[0].name, QStringLiteral("De otra tienda"));
    QCOMPARE(to.search_products().size(), std::size_t(0));
}

void TestStoreMove::command_line_move() {
    PgCluster& cluster = PgCluster::shared();
    make_old_store(0);
    const StoreAddress address = cluster.address(cluster.create_database());
    const QString url = store_url(address);
    // Returns the program's exit code, or -1 if it does not finish within two minutes; in that
    // case out and err keep their previous contents.
    const auto run = [](const QStringList& arguments, QByteArray* out, QByteArray* err) {
        QProcess orlimba;
        orlimba.start(QStringLiteral(ORLIMBA_BINARY), arguments);
        if (!orlimba.waitForFinished(120000)) return -1;
        *out = orlimba.readAllStandardOutput();
        *err = orlimba.readAllStandardError();
        return orlimba.exitCode();
    };
    QByteArray out, err;
    // Missing --to is a usage error, exit code 2, and the message names the option.
    QCOMPARE(run({QStringLiteral("move-store")}, &out, &err), 2);
    QVERIFY2(err.contains("--to"), err.constData());

    QCOMPARE(run({QStringLiteral("move-store"), QStringLiteral("--to"), url}, &out, &err), 0);
    const QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Six lines: one per table, starting with the tab-separated name and row count, and a last
    // line naming the target database.
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines[0].startsWith(QStringLiteral("products\t4\t")), qPrintable(lines[0]));
    QVERIFY2(lines[4].startsWith(QStringLiteral("designs\t3\t")), qPrintable(lines[4]));
    QVERIFY2(lines[5].contains(address.dbname), qPrintable(lines[5]));
    QCOMPARE(store_url(config::store_server().value()), url);

    // The configured store is now the server: the command line reads it.
    QCOMPARE(run({QStringLiteral("list-designs")}, &out, &err), 0);
    QVERIFY2(out.contains("Etiqueta de queso"), out.constData());
    // A second move into the now-filled database is refused and says why.
    QCOMPARE(run({QStringLiteral("move-store"), QStringLiteral("--to"), url}, &out, &err), 1);
    QVERIFY2(QString::fromUtf8(err).contains(QStringLiteral("no está vacía")), err.constData());
    // --store names a server for one command.
    config::set_store_server(StoreAddress::sqlite_file(QString()));
    QCOMPARE(run({QStringLiteral("list-designs"), QStringLiteral("--store"), url}, &out, &err), 0);
    QVERIFY2(out.contains("Etiqueta de queso"), out.constData());
    QCOMPARE(run({QStringLiteral("--store"), QStringLiteral("mysql://x/y"), QStringLiteral("list-designs")}, &out, &err), 2);
}

QTEST_GUILESS_MAIN(TestStoreMove)
#include "test_store_move.moc"
