// The label store against real SQLite files in a temporary folder, or, with
// ORLIMBA_TEST_BACKEND=postgresql, against a fresh database of a throw-away
// PostgreSQL cluster per test (the same cases, a second ctest entry).

#include "base/search_text.h"
#include "store/database.h"
#include "pg_cluster.h"
#include "store/store_notifier.h"
#include "store_test_access.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace {

// A second, independent connection to a store file, as another program would
// have; used to build old files by hand and to look at what was committed.
class RawConnection {
public:
    // Each instance gets its own Qt connection name, "raw-1", "raw-2" and so on, from a shared
    // counter. Several raw connections can therefore live at once, even one per thread, without
    // replacing each other in Qt's registry. The constructor never throws; a failed open only
    // leaves ok() false.
    explicit RawConnection(const QString& path)
        : _name(QStringLiteral("raw-%1").arg(++counter())) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _name);
        db.setDatabaseName(path);
        // A busy timeout of zero makes any statement that meets a lock fail at once instead of
        // waiting. The lock cases rely on this: the holder's BEGIN EXCLUSIVE either succeeds
        // immediately or reports an error.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        // Callers check ok() after construction, because exec, scalar and column run on the named
        // connection whether or not it opened.
        _ok = db.open();
    }
    // The same store as `address`: the SQLite file or the server's database.
    explicit RawConnection(const StoreAddress& address)
        : _name(QStringLiteral("raw-%1").arg(++counter())) {
        // For a file address this branch does the same as the path constructor. It returns early
        // so that none of the server settings below are applied to a SQLite connection.
        if (!address.is_server()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _name);
            db.setDatabaseName(address.path);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            _ok = db.open();
            return;
        }
        // For a server, the driver is QPSQL and only the host, port, database name and user are
        // taken from the address.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), _name);
        db.setHostName(address.host);
        db.setPort(address.port);
        db.setDatabaseName(address.dbname);
        db.setUserName(address.user);
        _ok = db.open();
    }
    // The handle fetched for closing is a temporary that is gone before removeDatabase runs. Qt
    // needs every QSqlDatabase copy to be released before a named connection can be dropped
    // without a still-in-use warning.
    ~RawConnection() {
        { QSqlDatabase::database(_name, false).close(); }
        QSqlDatabase::removeDatabase(_name);
    }
    // Reports whether the constructor's open succeeded.
    bool ok() const { return _ok; }
    // Runs one statement; returns its error text, empty on success.
    QString exec(const QString& sql) {
        // database(_name, false) looks up the existing connection without trying to open it again.
        QSqlQuery q(QSqlDatabase::database(_name, false));
        return q.exec(sql) ? QString() : q.lastError().text();
    }
    // Returns the first column of the first row. When the query fails or returns no row, it
    // returns the text "<error: …>" instead, so a failing QCOMPARE prints the driver's message
    // next to the expected value. With no row and no error that message may be empty.
    QVariant scalar(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(_name, false));
        if (!q.exec(sql) || !q.next()) return QVariant(QStringLiteral("<error: %1>").arg(q.lastError().text()));
        return q.value(0);
    }
    // Collects the first column of every row as text, writing a SQL NULL as the literal "NULL" so
    // it can be told apart from an empty string. A failed query yields a one-element list holding
    // the error text, which then fails any comparison with expected rows.
    QStringList column(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(_name, false));
        QStringList out;
        if (!q.exec(sql)) return {QStringLiteral("<error: %1>").arg(q.lastError().text())};
        while (q.next()) out << (q.isNull(0) ? QStringLiteral("NULL") : q.value(0).toString());
        return out;
    }

    // SQLite's plan for `sql`, its steps joined.
    QString plan(const QString& sql) {
        // Each EXPLAIN QUERY PLAN row has the columns id, parent, notused and detail, and value(3)
        // is the detail text that names the table or index used. A failed statement returns its
        // error text, which then fails the contains() check of the caller.
        QSqlQuery q(QSqlDatabase::database(_name, false));
        if (!q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) return q.lastError().text();
        QStringList steps;
        while (q.next()) steps << q.value(3).toString();
        return steps.join(QStringLiteral("; "));
    }

private:
    // The counter is a function-local static, so one counter is shared by every RawConnection. It
    // is atomic because the lock case builds a RawConnection on a second thread while the main
    // thread may build others.
    static std::atomic<int>& counter() {
        static std::atomic<int> n{0};
        return n;
    }
    QString _name;
    bool _ok = false;
};

// Works like RawConnection::column, but on the store's own connection, reached through
// DatabaseTestAccess. What it reads is therefore seen under that connection's settings and open
// transaction, for example the foreign-key enforcement the cascade case depends on.
QStringList query_column(Database& db, const QString& sql) {
    QSqlQuery q(DatabaseTestAccess::conn(db));
    QStringList out;
    if (!q.exec(sql)) return {QStringLiteral("<error: %1>").arg(q.lastError().text())};
    while (q.next()) out << (q.isNull(0) ? QStringLiteral("NULL") : q.value(0).toString());
    return out;
}

// Runs raw SQL on the store's own connection and returns the error text, or an empty string on
// success. Cases use it to age rows, add refusing triggers or insert rows the public methods
// cannot write.
QString exec_on(Database& db, const QString& sql) {
    QSqlQuery q(DatabaseTestAccess::conn(db));
    return q.exec(sql) ? QString() : q.lastError().text();
}

// Returns entries of the form "type name", ordered by type and then by name, so the result can be
// compared directly with ALL_OBJECTS.
QStringList schema_objects(RawConnection& raw) {
    // SQLite's own automatic indexes (the settings key) are not part of the script.
    return raw.column("SELECT type || ' ' || name FROM sqlite_master "
                      "WHERE name NOT LIKE 'sqlite_autoindex_%' ORDER BY type, name");
}

// Keeps the listing order, because several cases compare the order itself.
QStringList listing_names(const std::vector<DesignListing>& rows) {
    QStringList names;
    for (const auto& r : rows) names << r.name;
    return names;
}

// Keeps the order in which the store returned the products.
QStringList product_names(const std::vector<Product>& products) {
    QStringList names;
    for (const auto& p : products) names << p.name;
    return names;
}

// Every product built here defaults to code "123" and symbology EAN13. add_product stores two
// products that share the code "123" as separate rows; only store_products looks products up by
// code.
Product product(const QString& name, const QString& code = "123", std::optional<QString> category = std::nullopt) {
    Product p;
    p.name = name;
    p.code = code;
    p.symbology = "EAN13";
    p.category = std::move(category);
    return p;
}

// The variable is read again on every call and compared byte for byte, so any value other than
// exactly "postgresql" selects SQLite.
bool on_server() { return qgetenv("ORLIMBA_TEST_BACKEND") == "postgresql"; }

// A case about the SQLite file itself (its header, its pragmas, its locks).
#define SQLITE_FILE_ONLY()                                                         \
    do {                                                                           \
        if (on_server()) QSKIP("about the SQLite file itself, not the store's behaviour"); \
    } while (false)

// Listed in the same order schema_objects produces: indexes, then tables, then triggers, each
// group by name. products_search_config, _data and _idx are the shadow tables FTS5 creates for
// products_search. There is no _content table because the index takes its content from products.
const QStringList ALL_OBJECTS = {
    "index idx_products_code", "index idx_products_folded", "index idx_products_name", "index idx_products_name_nocase",
    "index idx_products_pending", "table designs",
    "table label_layouts",     "table products",          "table products_search",
    "table products_search_config", "table products_search_data", "table products_search_idx", "table settings",          "table sqlite_sequence",      "table templates",
    "trigger products_search_delete", "trigger products_search_insert", "trigger products_search_update",
};

}  // namespace

// Each slot runs between init and cleanup. It therefore gets a new temporary folder and, on the
// server back end, a new database, so no case sees rows left by another.
class TestDb : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every case and cleanup after it, including after a case that
    // failed.
    void init();
    void cleanup();

    void new_file_has_full_schema();
    // A _data slot fills the rows that the slot of the same name without _data reads through
    // QFETCH, once per row.
    void columns_data();
    void columns();
    void creates_missing_parent_folders();
    void parent_that_cannot_be_created_fails();
    void not_a_database_fails_opening();
    void current_file_is_used_unchanged();
    void newer_store_is_refused();
    void version_2_file_gains_search_columns();
    void version_1_file_gains_only_missing_parts();
    void interrupted_migration_is_completed_next_time();
    void version_3_file_gains_label_loop_columns();

    void save_insert_then_update();
    void save_with_unknown_id_writes_nothing();
    void ids_are_never_reused();
    void times_are_whole_seconds();
    void writes_are_committed_on_return();
    void list_designs_order_and_columns();
    void duplicate_rename_and_names();
    void like_search_data();
    void like_search();
    void store_search_agrees_with_search_text_data();
    void store_search_agrees_with_search_text();
    void search_columns_follow_every_write();
    void version_5_store_gains_search_index();
    void version_6_store_gains_index_without_positions();
    void large_batch_keeps_search_index_in_step();
    void broad_and_narrow_searches_data();
    void broad_and_narrow_searches();
    void delete_missing_rows_is_harmless();
    void failing_write_reports_sqlite_message_and_changes_nothing();
    void lock_held_briefly_is_waited_for();
    void lock_held_too_long_fails();

    void product_round_trip();
    void update_product_without_id_fails();
    void label_loop_fields_round_trip();
    void batch_stores_what_single_writes_store_data();
    void batch_stores_what_single_writes_store();
    void pending_after_a_change_data();
    void pending_after_a_change();
    void marking_printed_keeps_changes_made_during_the_job();
    void search_products_filters_and_nocase_order();
    void categories_distinct_byte_order();
    void cascade_and_set_null_of_label_layouts();

    void settings_data();
    void settings();
    void closed_store_refuses_work();

    void revisions_count_every_change();
    void checked_saves_refuse_a_stale_revision();

    // Skipped unless the server back end is selected.
    void server_errors_name_the_server_never_the_password();

    void other_connections_hear_changes_data();
    void other_connections_hear_changes();

private:
    // The file name is fixed. A case that needs a second file names it separately inside _dir.
    QString db_path() const { return _dir->filePath("orlimba.db"); }
    // This case's store on the back end under test.
    StoreAddress store() const {
        // On the server this is the address of the database created for this case by init;
        // otherwise it is the SQLite file in the case's folder.
        return on_server() ? PgCluster::shared().address(_dbname) : StoreAddress::sqlite_file(db_path());
    }
    // Held by pointer so that init can create a new folder each time and cleanup can delete it,
    // together with every file inside, before the next case.
    std::unique_ptr<QTemporaryDir> _dir;
    // Stays empty on the SQLite back end.
    QString _dbname;
};

// A QVERIFY or QFAIL in init fails the case before its body runs.
void TestDb::init() {
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    if (on_server()) {
        try {
            // create_database reports failure by throwing. The catch turns the exception into a
            // failed case, so it does not escape into QtTest's runner.
            _dbname = PgCluster::shared().create_database();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }
}

// Resetting the pointer removes the folder. Every Database object is a local of the case function,
// so all of them are closed by then.
void TestDb::cleanup() { _dir.reset(); }

// Opening a path that does not exist creates the file with every table, index and trigger, the
// current user_version and UTF-8 text. path() returns the same path it was given.
void TestDb::new_file_has_full_schema() {
    SQLITE_FILE_ONLY();
    QVERIFY(!QFile::exists(db_path()));
    {
        // The store is closed at the end of this scope, before the raw connection inspects the
        // file.
        Database db(store());
        QCOMPARE(db.path(), db_path());
    }
    QVERIFY(QFile::exists(db_path()));
    RawConnection raw(db_path());
    QVERIFY(raw.ok());
    QCOMPARE(schema_objects(raw), ALL_OBJECTS);
    QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), SCHEMA_VERSION);
    QCOMPARE(raw.scalar("PRAGMA encoding").toString(), QStringLiteral("UTF-8"));
}

// Each expected string follows the format "name type notnull default pk", in the table's
// declaration order. Defaults appear as written in the schema, with quotes kept, so "kind TEXT 1
// 'roll' 0" means NOT NULL with the default 'roll'.
void TestDb::columns_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");  // name type notnull default pk
    QTest::newRow("designs") << "designs"
                             << QStringList{"id INTEGER 0 NULL 1",    "name TEXT 1 NULL 0",
                                            "width_mm REAL 1 NULL 0", "height_mm REAL 1 NULL 0",
                                            "data TEXT 1 NULL 0",     "created_at INTEGER 1 NULL 0",
                                            "updated_at INTEGER 1 NULL 0", "revision INTEGER 1 1 0"};
    QTest::newRow("products") << "products"
                              << QStringList{"id INTEGER 0 NULL 1",         "name TEXT 1 NULL 0",
                                             "code TEXT 1 NULL 0",          "symbology TEXT 1 NULL 0",
                                             "price REAL 0 NULL 0",         "category TEXT 0 NULL 0",
                                             "notes TEXT 0 NULL 0",         "created_at INTEGER 1 NULL 0",
                                             "updated_at INTEGER 1 NULL 0", "name_folded TEXT 1 '' 0",
                                             "code_folded TEXT 1 '' 0",     "gtin TEXT 0 NULL 0",
                                             "net_quantity REAL 0 NULL 0",  "unit TEXT 0 NULL 0",
                                             "best_before_days INTEGER 0 NULL 0", "lot TEXT 0 NULL 0",
                                             "previous_price REAL 0 NULL 0", "plu TEXT 0 NULL 0",
                                             "printed_at INTEGER 0 NULL 0", "changed_at INTEGER 1 0 0",
                                             "revision INTEGER 1 1 0"};
    QTest::newRow("templates") << "templates"
                               << QStringList{"id INTEGER 0 NULL 1",       "name TEXT 1 NULL 0",
                                              "width_mm REAL 1 NULL 0",    "height_mm REAL 1 NULL 0",
                                              "kind TEXT 1 'roll' 0",      "cols INTEGER 1 1 0",
                                              "rows INTEGER 1 1 0",        "margin_mm REAL 1 2.0 0",
                                              "page TEXT 0 NULL 0",        "builtin INTEGER 1 0 0"};
    QTest::newRow("label_layouts") << "label_layouts"
                                   << QStringList{"id INTEGER 0 NULL 1",         "product_id INTEGER 1 NULL 0",
                                                  "template_id INTEGER 0 NULL 0", "show_name INTEGER 1 1 0",
                                                  "show_price INTEGER 1 1 0",     "font_scale REAL 1 1.0 0",
                                                  "extra_text TEXT 0 NULL 0"};
    QTest::newRow("settings") << "settings" << QStringList{"key TEXT 0 NULL 1", "value TEXT 0 NULL 0"};
}

void TestDb::columns() {
    SQLITE_FILE_ONLY();
    // The table name comes from the data rows only, so placing it in the SQL text with arg() is
    // enough here.
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    Database db(store());
    const QStringList actual =
        query_column(db, QStringLiteral("SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                                        "coalesce(dflt_value, 'NULL') || ' ' || pk FROM pragma_table_info('%1')")
                             .arg(table));
    QCOMPARE(actual, expected);
}

// Three folder levels, a/b/c, are missing; opening must create them all and then an empty store.
void TestDb::creates_missing_parent_folders() {
    SQLITE_FILE_ONLY();
    const QString path = _dir->filePath("a/b/c/orlimba.db");
    Database db(path);
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(db.list_designs().size(), size_t(0));
}

// A plain file named "file" sits where a folder would have to be created. Creating "file/sub" then
// fails, and the constructor reports this as DatabaseError instead of opening anything.
void TestDb::parent_that_cannot_be_created_fails() {
    SQLITE_FILE_ONLY();
    QFile blocker(_dir->filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Database{_dir->filePath("file/sub/orlimba.db")});
}

// The file holds nothing but repeated text, about five kilobytes of it. SQLite's own message,
// "file is not a database", must reach DatabaseError::what().
void TestDb::not_a_database_fails_opening() {
    SQLITE_FILE_ONLY();
    QFile f(db_path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("esto no es una base de datos SQLite, solo texto\n").repeated(100));
    f.close();
    try {
        Database db(store());
        QFAIL("opening a text file succeeded");
    } catch (const DatabaseError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("file is not a database"), e.what());
    }
    // The failed opening left no connection behind: another store opens fine.
    Database other(_dir->filePath("other.db"));
    QCOMPARE(other.list_designs().size(), size_t(0));
}

// A file already at SCHEMA_VERSION is opened as it is. The designs table dropped by hand is not
// created again, which shows that opening goes by user_version and does not re-check each object.
void TestDb::current_file_is_used_unchanged() {
    SQLITE_FILE_ONLY();
    { Database db(store()); }
    {
        RawConnection raw(db_path());
        QCOMPARE(raw.exec("DROP TABLE designs"), QString());
    }
    { Database db(store()); }
    RawConnection raw(db_path());
    QVERIFY(!schema_objects(raw).contains("table designs"));
    QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), SCHEMA_VERSION);
}

void TestDb::newer_store_is_refused() {
    qint64 kept = 0;
    {
        Database db(store());
        // The id of this design is kept to prove afterwards that the refused opening left the row
        // in place.
        kept = db.save_design("De la versión nueva", 10, 10, "{}");
    }
    {
        // What a later program would leave: a higher version and a table of its own.
        RawConnection raw(store());
        QVERIFY(raw.ok());
        QCOMPARE(raw.exec("CREATE TABLE future (x integer)"), QString());
        QCOMPARE(raw.exec(on_server()
                              ? QStringLiteral("UPDATE schema_version SET version = %1").arg(SCHEMA_VERSION + 1)
                              : QStringLiteral("PRAGMA user_version = %1").arg(SCHEMA_VERSION + 1)),
                 QString());
    }
    // The refusal message must carry the Spanish phrase for a newer version, the version number
    // found (SCHEMA_VERSION + 1) and the store's display() text.
    try {
        Database db(store());
        QFAIL("a store of a newer version was opened");
    } catch (const DatabaseError& e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.contains(QStringLiteral("versión más nueva")), e.what());
        QVERIFY2(message.contains(QStringLiteral("esquema %1").arg(SCHEMA_VERSION + 1)), e.what());
        QVERIFY2(message.contains(store().display()), e.what());
    }
    // Nothing was changed or dropped by the refusal.
    RawConnection raw(store());
    QCOMPARE(raw.scalar(on_server() ? QStringLiteral("SELECT max(version) FROM schema_version")
                                    : QStringLiteral("PRAGMA user_version"))
                 .toInt(),
             SCHEMA_VERSION + 1);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT name FROM designs WHERE id = %1").arg(kept)).toString(),
             QStringLiteral("De la versión nueva"));
    QCOMPARE(raw.scalar("SELECT count(*) FROM future").toInt(), 0);
}

// An older products table with an extra column "legacy", and no code index, is brought up to the
// current schema. Missing tables, columns and indexes are added, while the extra column and every
// stored value stay as they were.
void TestDb::version_1_file_gains_only_missing_parts() {
    SQLITE_FILE_ONLY();
    {
        RawConnection raw(db_path());
        // An older products table with a column of its own and no code index.
        QCOMPARE(raw.exec("CREATE TABLE products (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                          "code TEXT NOT NULL, symbology TEXT NOT NULL, price REAL, category TEXT, notes TEXT, "
                          "created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, legacy TEXT)"),
                 QString());
        QCOMPARE(raw.exec("CREATE INDEX idx_products_name ON products(name)"), QString());
        QCOMPARE(raw.exec("INSERT INTO products VALUES (7, 'Leche', '111', 'EAN13', 1.5, 'Lácteos', NULL, 10, 20, "
                          "'viejo')"),
                 QString());
        QCOMPARE(raw.exec("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)"), QString());
        QCOMPARE(raw.exec("INSERT INTO settings VALUES ('moneda', 'EUR')"), QString());
        QCOMPARE(raw.exec("PRAGMA user_version = 1"), QString());
    }
    {
        Database db(store());
        QCOMPARE(db.get_setting("moneda"), QStringLiteral("EUR"));
        const auto leche = db.get_product(7);
        QVERIFY(leche.has_value());
        QCOMPARE(leche->name, QStringLiteral("Leche"));
        QCOMPARE(leche->category.value_or("<none>"), QStringLiteral("Lácteos"));
        // The designs table did not exist before the migration, so its first id is 1.
        QCOMPARE(db.save_design("Nueva", 50, 30, "{}"), qint64(1));
        // Product ids continue after the highest id already in use, 7, so the next product gets 8.
        QCOMPARE(db.add_product(product("Pan")).id.value_or(-1), qint64(8));
    }
    RawConnection raw(db_path());
    QCOMPARE(schema_objects(raw), ALL_OBJECTS);
    QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), SCHEMA_VERSION);
    QCOMPARE(raw.scalar("SELECT legacy FROM products WHERE id = 7").toString(), QStringLiteral("viejo"));
    // The folded name is filled in for rows that existed before the migration: "Leche" becomes
    // "leche".
    QCOMPARE(raw.scalar("SELECT name_folded FROM products WHERE id = 7").toString(), QStringLiteral("leche"));
    QCOMPARE(raw.scalar("SELECT created_at FROM products WHERE id = 7").toInt(), 10);
}

// The migration fails part-way because products has no "code" column, so the code index cannot be
// built. user_version stays at 1, so the next opening runs the migration again, and once the
// column exists it reaches SCHEMA_VERSION.
void TestDb::interrupted_migration_is_completed_next_time() {
    SQLITE_FILE_ONLY();
    {
        RawConnection raw(db_path());
        // A products table without "code": the code index cannot be built.
        QCOMPARE(raw.exec("CREATE TABLE products (id INTEGER PRIMARY KEY, name TEXT)"), QString());
        QCOMPARE(raw.exec("PRAGMA user_version = 1"), QString());
    }
    // The path overload is used, so this opening always targets the SQLite file, which is the only
    // case this test runs for.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Database{db_path()});
    {
        RawConnection raw(db_path());
        QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), 1);  // not marked done
        QCOMPARE(raw.exec("ALTER TABLE products ADD COLUMN code TEXT"), QString());
    }
    { Database db(store()); }
    RawConnection raw(db_path());
    QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), SCHEMA_VERSION);
    QVERIFY(schema_objects(raw).contains("table designs"));
    QVERIFY(schema_objects(raw).contains("index idx_products_code"));
}

// A version 3 product gains the label columns as nulls. Its changed_at is taken from updated_at in
// milliseconds: updated_at 20 (seconds) becomes changed_at 20000. Because it has never been
// printed, it counts as pending.
void TestDb::version_3_file_gains_label_loop_columns() {
    SQLITE_FILE_ONLY();
    {
        RawConnection raw(db_path());
        for (const char* statement : {
                 "CREATE TABLE products (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                 "code TEXT NOT NULL, symbology TEXT NOT NULL, price REAL, category TEXT, notes TEXT, "
                 "created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, name_folded TEXT NOT NULL DEFAULT '', "
                 "code_folded TEXT NOT NULL DEFAULT '', gtin TEXT)",
                 "INSERT INTO products (id, name, code, symbology, price, created_at, updated_at, name_folded) "
                 "VALUES (4, 'Queso curado', '8412345678905', 'EAN13', 18.9, 10, 20, 'queso curado')",
                 "PRAGMA user_version = 3",
             }) {
            QCOMPARE(raw.exec(QString::fromUtf8(statement)), QString());
        }
    }
    {
        Database db(store());
        const std::optional<Product> cheese = db.get_product(4);
        QVERIFY(cheese.has_value());
        QCOMPARE(cheese->price.value_or(-1), 18.9);
        QVERIFY(!cheese->net_quantity && !cheese->unit && !cheese->best_before_days && !cheese->lot &&
                !cheese->previous_price && !cheese->plu && !cheese->printed_at);
        // Never printed by this program: pending, changed when last written.
        QCOMPARE(cheese->changed_at, qint64(20000));
        // printed_at is null after the migration, which alone makes the product pending.
        QVERIFY(is_pending(*cheese));
        ProductFilter pending;
        pending.pending_only = true;
        QCOMPARE(db.count_products(pending), qint64(1));
    }
    RawConnection raw(db_path());
    QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), SCHEMA_VERSION);
    QVERIFY(schema_objects(raw).contains("index idx_products_pending"));
    // The pending count reads the pending index, not the whole table.
    const QString plan = raw.plan("SELECT COUNT(*) FROM products WHERE "
                                  "(printed_at IS NULL OR changed_at > printed_at)");
    QVERIFY2(plan.contains("idx_products_pending"), qPrintable(plan));
}

// save_design without an id inserts a row and returns the new id. With an id it updates that row
// in place, keeping created_at and renewing updated_at.
void TestDb::save_insert_then_update() {
    Database db(store());
    const qint64 id = db.save_design("Leche", 50, 30, "{\"items\": []}");
    auto row = db.get_design(id);
    QVERIFY(row.has_value());
    QCOMPARE(row->id, id);
    QCOMPARE(row->name, QStringLiteral("Leche"));
    QCOMPARE(row->width_mm, 50.0);
    QCOMPARE(row->height_mm, 30.0);
    QCOMPARE(row->data, QStringLiteral("{\"items\": []}"));
    QCOMPARE(row->created_at, row->updated_at);

    // Age the row so the update's new time is visible without sleeping.
    QCOMPARE(exec_on(db, "UPDATE designs SET created_at = 1000, updated_at = 1000"), QString());
    // Taken just before the update, so the new updated_at must fall between this second and the
    // second read after the save.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(db.save_design("Leche entera", 62.5, 29, "{\"items\": [1]}", id), id);
    row = db.get_design(id);
    QVERIFY(row.has_value());
    QCOMPARE(row->name, QStringLiteral("Leche entera"));
    QCOMPARE(row->width_mm, 62.5);
    QCOMPARE(row->height_mm, 29.0);
    QCOMPARE(row->data, QStringLiteral("{\"items\": [1]}"));
    QCOMPARE(row->created_at, qint64(1000));
    QVERIFY(row->updated_at >= before && row->updated_at <= QDateTime::currentSecsSinceEpoch());
    QCOMPARE(db.list_designs().size(), size_t(1));
    QVERIFY(!db.get_design(id + 1).has_value());
}

// Saving with an id that no row has returns that id but writes nothing.
void TestDb::save_with_unknown_id_writes_nothing() {
    Database db(store());
    const qint64 id = db.save_design("A", 10, 10, "{}");
    db.delete_design(id);
    QCOMPARE(db.save_design("B", 10, 10, "{}", id), id);
    // The fifth argument is given explicitly as 0, so this is an update of row 0, not an insert.
    QCOMPARE(db.save_design("C", 10, 10, "{}", qint64(0)), qint64(0));  // 0 is an id, not "none"
    QCOMPARE(db.list_designs().size(), size_t(0));
    QVERIFY(!db.get_design(id).has_value());
    QVERIFY(!db.get_design(0).has_value());
}

// A deleted row's id is not handed out again. After ids 3 and 4 are deleted, the next design gets
// 5, and this holds across closing and reopening the store. Product ids behave the same way.
void TestDb::ids_are_never_reused() {
    {
        Database db(store());
        QCOMPARE(db.save_design("1", 10, 10, "{}"), qint64(1));
        QCOMPARE(db.save_design("2", 10, 10, "{}"), qint64(2));
        QCOMPARE(db.save_design("3", 10, 10, "{}"), qint64(3));
        db.delete_design(3);
        QCOMPARE(db.save_design("4", 10, 10, "{}"), qint64(4));
        db.delete_design(4);

        const qint64 p1 = db.add_product(product("x")).id.value_or(-1);
        db.delete_product(p1);
        QCOMPARE(db.add_product(product("y")).id.value_or(-1), p1 + 1);
    }
    // The highest id handed out survives closing the file.
    Database db(store());
    QCOMPARE(db.save_design("5", 10, 10, "{}"), qint64(5));
}

// Both timestamps are stored as integers: "integer" under SQLite's typeof, "bigint" under
// PostgreSQL. Each lies within the seconds read before and after the writes.
void TestDb::times_are_whole_seconds() {
    Database db(store());
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 id = db.save_design("A", 10, 10, "{}");
    const Product p = db.add_product(product("Pan"));
    db.update_product(p);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    for (const QString& table : {QStringLiteral("designs"), QStringLiteral("products")}) {
        // Runs once for designs and once for products; each table holds exactly one row at this
        // point, so a single line is expected.
        QCOMPARE(query_column(db, (on_server() ? QStringLiteral("SELECT pg_typeof(created_at)::text || ' ' || pg_typeof(updated_at)::text FROM %1")
                                         : QStringLiteral("SELECT typeof(created_at) || ' ' || typeof(updated_at) FROM %1"))
                                      .arg(table)),
                 QStringList{on_server() ? "bigint bigint" : "integer integer"});
        for (const QString& column : {QStringLiteral("created_at"), QStringLiteral("updated_at")}) {
            const qint64 t = query_column(db, QStringLiteral("SELECT %1 FROM %2").arg(column, table)).value(0).toLongLong();
            QVERIFY2(t >= before && t <= after, qPrintable(table + "." + column));
        }
    }
    QVERIFY(db.get_design(id)->created_at >= before);
}

// A second connection sees every write as soon as the method returns, so no write is held back in
// an open transaction.
void TestDb::writes_are_committed_on_return() {
    Database db(store());
    RawConnection other(store());
    const qint64 id = db.save_design("Visible", 10, 10, "{}");
    QCOMPARE(other.scalar(QStringLiteral("SELECT name FROM designs WHERE id = %1").arg(id)).toString(),
             QStringLiteral("Visible"));
    db.set_setting("k", "v");
    QCOMPARE(other.scalar("SELECT value FROM settings WHERE key = 'k'").toString(), QStringLiteral("v"));
    db.delete_design(id);
    QCOMPARE(other.scalar("SELECT count(*) FROM designs").toInt(), 0);
    // No transaction is left open: the other connection can write at once.
    QCOMPARE(other.exec("INSERT INTO settings VALUES ('x', 'y')"), QString());
}

// Designs are listed by updated_at, newest first. Given A=300, C=200 and B=100, the order is A, C,
// B.
void TestDb::list_designs_order_and_columns() {
    Database db(store());
    const qint64 a = db.save_design("A", 40, 20, "{\"doc\": \"a\"}");
    const qint64 b = db.save_design("B", 50, 30, "{\"doc\": \"b\"}");
    const qint64 c = db.save_design("C", 60, 40, "{\"doc\": \"c\"}");
    QCOMPARE(exec_on(db, QStringLiteral("UPDATE designs SET updated_at = 300 WHERE id = %1").arg(a)), QString());
    QCOMPARE(exec_on(db, QStringLiteral("UPDATE designs SET updated_at = 100 WHERE id = %1").arg(b)), QString());
    QCOMPARE(exec_on(db, QStringLiteral("UPDATE designs SET updated_at = 200 WHERE id = %1").arg(c)), QString());
    const auto rows = db.list_designs();
    QCOMPARE(listing_names(rows), (QStringList{"A", "C", "B"}));
    QCOMPARE(rows[1].id, c);
    QCOMPARE(rows[1].width_mm, 60.0);
    QCOMPARE(rows[1].height_mm, 40.0);
    QCOMPARE(rows[1].updated_at, qint64(200));

    // Within one second the later design (higher id) comes first.
    const qint64 d = db.save_design("D", 10, 10, "{}");
    const qint64 e = db.save_design("E", 10, 10, "{}");
    for (const qint64 id : {c, d, e})
        QCOMPARE(exec_on(db, QStringLiteral("UPDATE designs SET updated_at = 200 WHERE id = %1").arg(id)),
                 QString());
    QCOMPARE(listing_names(db.list_designs()), (QStringList{"A", "E", "D", "C", "B"}));
}

// Duplicating copies the name given, the size and the data into a new row. The copy gets new,
// equal created and updated times, and the source's updated_at of 5 is left alone. A missing
// source gives nullopt; renaming a missing design gives false.
void TestDb::duplicate_rename_and_names() {
    Database db(store());
    const qint64 leche = db.save_design("Leche", 66.7, 25.4, "{\"doc\": \"leche\"}");
    QCOMPARE(exec_on(db, QStringLiteral("UPDATE designs SET created_at = 5, updated_at = 5 WHERE id = %1")
                             .arg(leche)),
             QString());

    const std::optional<qint64> copy = db.duplicate_design(leche, "Leche (copia)");
    QVERIFY(copy && *copy != leche);
    const DesignRow row = *db.get_design(*copy);
    QCOMPARE(row.name, QStringLiteral("Leche (copia)"));
    QCOMPARE(row.width_mm, 66.7);
    QCOMPARE(row.height_mm, 25.4);
    QCOMPARE(row.data, QStringLiteral("{\"doc\": \"leche\"}"));
    QVERIFY(row.created_at > 5);
    QCOMPARE(row.created_at, row.updated_at);
    QCOMPARE(db.get_design(leche)->updated_at, qint64(5));
    QCOMPARE(db.duplicate_design(999, "X"), std::nullopt);
    QCOMPARE(db.list_designs().size(), size_t(2));

    QVERIFY(db.rename_design(leche, "Leche entera"));
    QCOMPARE(db.get_design(leche)->name, QStringLiteral("Leche entera"));
    QVERIFY(db.get_design(leche)->updated_at > 5);
    QCOMPARE(db.get_design(leche)->data, QStringLiteral("{\"doc\": \"leche\"}"));
    QVERIFY(!db.rename_design(999, "X"));

    // Names compared trimmed, without regard to case or accents; a design never clashes with itself.
    QCOMPARE(db.other_design_named(" LECHE ENTERA "), std::optional<qint64>(leche));
    QCOMPARE(db.other_design_named("leche (cópia)"), copy);
    QCOMPARE(db.other_design_named("Leche entera", leche), std::nullopt);
    QCOMPARE(db.other_design_named("Leche"), std::nullopt);
}

// The query is used as the body of a LIKE pattern. % stands for any run and _ for any one
// character; case and accents are folded, so "ano " finds "Año nuevo". The query is not trimmed,
// and a quote is matched as an ordinary character.
void TestDb::like_search_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");  // sorted names, of designs and of products alike
    const QStringList all{"100 gramos",      "100% algodón", "AÑO viejo",   "Año nuevo",
                          "LECHE desnatada", "Leche entera", "Pan integral", "Pan_integral"};
    QTest::newRow("empty lists all") << "" << all;
    QTest::newRow("ascii ignores case") << "leche" << QStringList{"LECHE desnatada", "Leche entera"};
    QTest::newRow("lower n-tilde") << "año" << QStringList{"AÑO viejo", "Año nuevo"};
    QTest::newRow("upper n-tilde") << "AÑO" << QStringList{"AÑO viejo", "Año nuevo"};
    QTest::newRow("plain n finds n-tilde") << "ano " << QStringList{"AÑO viejo", "Año nuevo"};
    QTest::newRow("accented letter case") << "ALGODÓN" << QStringList{"100% algodón"};
    QTest::newRow("underscore is any one char") << "Pan_i" << QStringList{"Pan integral", "Pan_integral"};
    QTest::newRow("percent is any run") << "100%gr" << QStringList{"100 gramos"};
    QTest::newRow("not trimmed") << " leche" << QStringList{};
    QTest::newRow("quote is just a char") << "' OR 1=1 --" << QStringList{};
}

// The same eight names are stored both as designs and as products, and each listing must give the
// same sorted result for the query.
void TestDb::like_search() {
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    Database db(store());
    const QStringList names = {"Leche entera", "LECHE desnatada", "Año nuevo",    "AÑO viejo",
                               "Pan_integral", "Pan integral",    "100% algodón", "100 gramos"};
    {
        // Seeded in one transaction: a commit per row would make the table slow.
        QSqlDatabase conn = DatabaseTestAccess::conn(db);
        QVERIFY(conn.transaction());
        for (const QString& name : names) {
            QSqlQuery q(conn);
            QVERIFY(q.prepare("INSERT INTO designs (name, width_mm, height_mm, data, created_at, updated_at) "
                              "VALUES (?, 10, 10, '{}', 1, 1)"));
            q.addBindValue(name);
            QVERIFY(q.exec());
        }
        QVERIFY(conn.commit());
    }
    // The same names as products: search_products applies the same rules.
    std::vector<Product> stored;
    // The code is built before push_back, so the codes are "C-0" to "C-7". Since every code is
    // different, ExistingCode::Update inserts all eight products instead of merging any of them.
    for (const QString& name : names) stored.push_back(product(name, "C-" + QString::number(stored.size())));
    db.store_products(stored, ExistingCode::Update);
    QStringList designs = listing_names(db.list_designs(query));
    designs.sort();
    QCOMPARE(designs, expected);
    QStringList products = product_names(db.search_products(query));
    products.sort();
    QCOMPARE(products, expected);
}

// A version 2 file gains the folded columns and gtin for the rows it already has, and every
// original column keeps its values. A 13-digit code gets one leading zero ("07801234567894"), a
// 12-digit UPC-A gets two, and an empty code gets a NULL gtin.
void TestDb::version_2_file_gains_search_columns() {
    SQLITE_FILE_ONLY();
    // The products as version 2 stored them, with what hangs on them.
    const QString v2_dump = QStringLiteral(
        "SELECT id || '|' || name || '|' || code || '|' || symbology || '|' || "
        "coalesce(price, 'NULL') || '|' || coalesce(category, 'NULL') || '|' || coalesce(notes, 'NULL') || "
        "'|' || created_at || '|' || updated_at FROM products ORDER BY id");
    // The dump is taken before the migration so it can be compared with the same dump afterwards.
    QStringList before;
    {
        RawConnection raw(db_path());
        QVERIFY(raw.ok());
        for (const char* statement : {
                 "CREATE TABLE products (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                 "code TEXT NOT NULL, symbology TEXT NOT NULL, price REAL, category TEXT, notes TEXT, "
                 "created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL)",
                 "CREATE INDEX idx_products_name ON products(name)",
                 "CREATE INDEX idx_products_code ON products(code)",
                 "CREATE TABLE templates (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                 "width_mm REAL NOT NULL, height_mm REAL NOT NULL, kind TEXT NOT NULL DEFAULT 'roll', "
                 "cols INTEGER NOT NULL DEFAULT 1, rows INTEGER NOT NULL DEFAULT 1, "
                 "margin_mm REAL NOT NULL DEFAULT 2.0, page TEXT, builtin INTEGER NOT NULL DEFAULT 0)",
                 "CREATE TABLE label_layouts (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "product_id INTEGER NOT NULL REFERENCES products(id) ON DELETE CASCADE, "
                 "template_id INTEGER REFERENCES templates(id) ON DELETE SET NULL, "
                 "show_name INTEGER NOT NULL DEFAULT 1, show_price INTEGER NOT NULL DEFAULT 1, "
                 "font_scale REAL NOT NULL DEFAULT 1.0, extra_text TEXT)",
                 "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)",
                 "CREATE TABLE designs (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                 "width_mm REAL NOT NULL, height_mm REAL NOT NULL, data TEXT NOT NULL, "
                 "created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL)",
                 "INSERT INTO products VALUES (3, 'Café molido', '7801234567894', 'EAN13', 2.5, 'Bebidas', "
                 "'Tostado', 10, 20)",
                 "INSERT INTO products VALUES (5, 'Ñandú de peluche', '052238500203', 'UPCA', "
                 "NULL, NULL, NULL, 11, 21)",
                 "INSERT INTO products VALUES (8, 'QUESO AÑEJO', '', 'CODE128', 7, '', '', 12, 22)",
                 "INSERT INTO label_layouts (product_id, extra_text) VALUES (5, 'juguete')",
                 "INSERT INTO designs VALUES (1, 'Góndola', 50, 30, '{}', 1, 2)",
                 "INSERT INTO settings VALUES ('moneda', 'EUR')",
                 "PRAGMA user_version = 2",
             }) {
            QCOMPARE(raw.exec(QString::fromUtf8(statement)), QString());
        }
        before = raw.column(v2_dump);
        QCOMPARE(before.size(), 3);
    }
    {
        Database db(store());
        QCOMPARE(product_names(db.search_products("nandu")), QStringList{"Ñandú de peluche"});
        // The EAN-13 form of the stored UPC-A code, with one extra leading zero, finds the product
        // through its gtin.
        QCOMPARE(product_names(db.search_products("0052238500203")), QStringList{"Ñandú de peluche"});
        QCOMPARE(product_names(db.search_products("cafe")), QStringList{"Café molido"});
        QCOMPARE(product_names(db.search_products("anejo")), QStringList{"QUESO AÑEJO"});
        QCOMPARE(db.get_setting("moneda"), QStringLiteral("EUR"));
        QCOMPARE(listing_names(db.list_designs()), QStringList{"Góndola"});
    }
    RawConnection raw(db_path());
    QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), SCHEMA_VERSION);
    QCOMPARE(raw.column(v2_dump), before);
    QCOMPARE(raw.column("SELECT name_folded || '|' || code_folded || '|' || coalesce(gtin, 'NULL') "
                        "FROM products ORDER BY id"),
             (QStringList{"cafe molido|7801234567894|07801234567894",
                          "nandu de peluche|052238500203|00052238500203", "queso anejo||NULL"}));
    // The label layout that depended on product 5 is still there after the migration.
    QCOMPARE(raw.column("SELECT product_id || ' ' || extra_text FROM label_layouts"),
             QStringList{"5 juguete"});
    QCOMPARE(schema_objects(raw), ALL_OBJECTS);
}

// Names and codes where case, accents, GTIN forms and the characters LIKE
// and GLOB give a meaning all matter.
const QList<QPair<QString, QString>> SEARCHED = {
    {"Café molido", "7801234567894"}, {"Cafe en grano", "7801234567900"},
    {"Ñandú de peluche", "052238500203"}, {"QUESO AÑEJO", "Q-AÑ-1"},
    {"100% algodón", "ALG-1"}, {"100 gramos", "GR-100"},
    {"Pan_integral", "PAN-1"}, {"Pan integral", "PAN-2"},
    {"Oferta 2*1", "OF-2X1"}, {"¿Qué?", "QUE-1"},
    {"[Promo] Té", "00012345600012"},
    {"Leche entera", "ABC-999"}, {"Manzanas 🍎🍏", "FR-1"},
    {"Say \"cheese\" now", "QT-1"},
};

// In these rows % and _ act as LIKE wildcards, while *, ?, [ and backslash stand only for
// themselves. A code written as UPC-A, EAN-13 or GTIN-14 matches any of its other lengths, but a
// GTIN that differs, or a piece of a code, does not. "%" alone matches every product.
void TestDb::store_search_agrees_with_search_text_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plain finds accented") << "cafe" << QStringList{"Cafe en grano", "Café molido"};
    QTest::newRow("accented finds plain") << "CAFÉ" << QStringList{"Cafe en grano", "Café molido"};
    QTest::newRow("n finds n-tilde") << "nandu" << QStringList{"Ñandú de peluche"};
    QTest::newRow("n-tilde in lower case") << "añejo" << QStringList{"QUESO AÑEJO"};
    QTest::newRow("folded code") << "q-an" << QStringList{"QUESO AÑEJO"};
    QTest::newRow("percent is any run") << "100%gr" << QStringList{"100 gramos"};
    QTest::newRow("underscore is any one") << "Pan_i" << QStringList{"Pan integral", "Pan_integral"};
    QStringList all;
    for (const auto& [name, code] : SEARCHED) all << name;
    QTest::newRow("percent alone") << "%" << all;
    QTest::newRow("star is itself") << "2*1" << QStringList{"Oferta 2*1"};
    QTest::newRow("lone star") << "*" << QStringList{"Oferta 2*1"};
    QTest::newRow("question mark is itself") << "?" << QStringList{"¿Qué?"};
    QTest::newRow("bracket is itself") << "[promo]" << QStringList{"[Promo] Té"};
    QTest::newRow("lone bracket") << "[" << QStringList{"[Promo] Té"};
    QTest::newRow("backslash is itself") << "\\" << QStringList{};
    QTest::newRow("UPC-A as typed") << "052238500203" << QStringList{"Ñandú de peluche"};
    QTest::newRow("UPC-A as EAN-13") << "0052238500203" << QStringList{"Ñandú de peluche"};
    QTest::newRow("UPC-A as GTIN-14") << "00052238500203" << QStringList{"Ñandú de peluche"};
    QTest::newRow("EAN-13 as GTIN-14") << "07801234567894" << QStringList{"Café molido"};
    QTest::newRow("GTIN-14 as UPC-A") << "012345600012" << QStringList{"[Promo] Té"};
    QTest::newRow("GTIN-14 as EAN-13") << "0012345600012" << QStringList{"[Promo] Té"};
    QTest::newRow("other GTIN") << "0052238500210" << QStringList{};
    QTest::newRow("part of a code") << "380123" << QStringList{};
    QTest::newRow("quote is just a char") << "' OR 1=1 --" << QStringList{};
    // Runs of three or more characters go through the trigram index; the
    // answer must be the same as without it.
    QTest::newRow("runs around percent") << "caf%grano" << QStringList{"Cafe en grano"};
    QTest::newRow("runs around underscore") << "pan_int" << QStringList{"Pan integral", "Pan_integral"};
    QTest::newRow("runs in name and code apart") << "leche%999" << QStringList{};
    QTest::newRow("run only in the code") << "abc-99" << QStringList{"Leche entera"};
    QTest::newRow("two characters of four units") << "🍎🍏" << QStringList{"Manzanas 🍎🍏"};
    QTest::newRow("double quote in a run") << "\"cheese\"" << QStringList{"Say \"cheese\" now"};
    QTest::newRow("two characters") << "de" << QStringList{"Ñandú de peluche"};
    QTest::newRow("two characters, accent") << "ñe" << QStringList{"QUESO AÑEJO"};
    QTest::newRow("no run of three") << "a_e" << QStringList{"Cafe en grano", "Café molido", "QUESO AÑEJO"};
    QTest::newRow("one character of two units") << "🍏" << QStringList{"Manzanas 🍎🍏"};
    // Text without "%" and "_" is looked for as bytes: where its first byte
    // comes earlier, at the very end, only in the code, longer than any name.
    QTest::newRow("first letter earlier in the name") << "en grano" << QStringList{"Cafe en grano"};
    QTest::newRow("at the end of the name") << "peluche" << QStringList{"Ñandú de peluche"};
    QTest::newRow("two characters, only in the code") << "x1" << QStringList{"Oferta 2*1"};
    QTest::newRow("starts with a two-byte character") << "¿qu" << QStringList{"¿Qué?"};
    QTest::newRow("longer than every name") << "cafe molido de colombia en grano" << QStringList{};
    QTest::newRow("a run no product has") << "zzz" << QStringList{};
}

// Three paths must agree with the expected names: the in-memory matcher the products window uses,
// search_products, and the count and first page of the same filter.
void TestDb::store_search_agrees_with_search_text() {
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    expected.sort();
    Database db(store());
    // Each product is added one at a time with add_product, so the search columns come from single
    // writes.
    for (const auto& [name, code] : SEARCHED) db.add_product(product(name, code));
    // In memory, as the products window matches.
    const search_text::ProductQuery folded = search_text::product_query(query);
    QStringList in_memory;
    for (const auto& [name, code] : SEARCHED) {
        if (search_text::matches_product(search_text::fold(name), search_text::fold(code), folded))
            in_memory << name;
    }
    in_memory.sort();
    QCOMPARE(in_memory, expected);
    // The store: a search, a count and a page of the same filter.
    QStringList stored = product_names(db.search_products(query));
    stored.sort();
    QCOMPARE(stored, expected);
    // The filter is built from the query text plus an empty second field, the same filter that the
    // page below uses.
    QCOMPARE(db.count_products({query, QString()}), qint64(expected.size()));
    QStringList paged = product_names(db.product_page({query, QString()}, 100, 0));
    paged.sort();
    QCOMPARE(paged, expected);
}

// The search columns follow each kind of write. After update_product the old name is no longer
// found. After a batch matches the existing code "052238500203", its new name replaces "Ñoquis"
// and every GTIN form finds "Té verde".
void TestDb::search_columns_follow_every_write() {
    Database db(store());
    Product ham = db.add_product(product("Jamón serrano", "JAM-Ó"));
    QCOMPARE(product_names(db.search_products("jamon")), QStringList{"Jamón serrano"});
    QCOMPARE(product_names(db.search_products("jam-o")), QStringList{"Jamón serrano"});
    ham.name = "Ñoquis";
    ham.code = "052238500203";
    db.update_product(ham);
    QCOMPARE(product_names(db.search_products("jamon")), QStringList{});
    QCOMPARE(product_names(db.search_products("noquis")), QStringList{"Ñoquis"});
    QCOMPARE(product_names(db.search_products("0052238500203")), QStringList{"Ñoquis"});
    // A batch updating that code and adding another product.
    const ProductBatchResult result =
        db.store_products({product("Té verde", "052238500203"), product("Pollo asado", "QÜ-9")},
                          ExistingCode::Update);
    QCOMPARE(result.updated, 1);
    QCOMPARE(result.inserted, 1);
    QCOMPARE(product_names(db.search_products("noquis")), QStringList{});
    QCOMPARE(product_names(db.search_products("te verde")), QStringList{"Té verde"});
    QCOMPARE(product_names(db.search_products("00052238500203")), QStringList{"Té verde"});
    QCOMPARE(product_names(db.search_products("qu-9")), QStringList{"Pollo asado"});
}

void TestDb::broad_and_narrow_searches_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("every product") << "de prueb";
    QTest::newRow("many, a one and a run") << "_ de prueba";
    QTest::newRow("few") << "producto 12";
    QTest::newRow("few, runs apart") << "ducto 7%prueba";
    QTest::newRow("one") << "producto 5999 ";
    QTest::newRow("a code") << "00004321";
    QTest::newRow("a GTIN form") << "0200000004321";
}

// Codes are "2" followed by i padded to eleven digits, so i=4321 gives "200000004321". That is why
// "00004321" finds one product and "0200000004321", the 13-digit form of the same code, finds it
// too.
void TestDb::broad_and_narrow_searches() {
    // Enough products that a broad query reads the table and a narrow one
    // the trigram index: both must answer as search_text does.
    QFETCH(QString, query);
    constexpr int COUNT = 6000;
    std::vector<Product> products;
    for (int i = 0; i < COUNT; ++i)
        products.push_back(product(QStringLiteral("Producto %1 de prueba").arg(i),
                                   QStringLiteral("2%1").arg(i, 11, 10, QLatin1Char('0'))));
    Database db(store());
    QCOMPARE(db.store_products(products, ExistingCode::Update).inserted, COUNT);
    const search_text::ProductQuery folded = search_text::product_query(query);
    QStringList expected;
    for (const Product& p : products) {
        if (search_text::matches_product(search_text::fold(p.name), search_text::fold(p.code), folded))
            expected << p.name;
    }
    // Ensures the query matches something; otherwise the comparisons below would pass without
    // checking anything.
    QVERIFY(!expected.isEmpty());
    // The names are ASCII only, so ordering them by their lower-case form gives the same order as
    // the store's case-insensitive order.
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    QCOMPARE(db.count_products({query, QString()}), qint64(expected.size()));
    // The two pages of 200 at offsets 0 and 200 must be consecutive slices of the same ordering.
    QCOMPARE(product_names(db.product_page({query, QString()}, 200, 0)), expected.mid(0, 200));
    QCOMPARE(product_names(db.product_page({query, QString()}, 200, 200)), expected.mid(200, 200));
    QCOMPARE(product_names(db.search_products(query)), expected);
}

// Takes the store back to version 5 by removing the trigram index: on the server its two trgm
// indexes, on SQLite the FTS table and its triggers. A row is then written behind the index's
// back. Reopening must rebuild the index so that the row can be found as well.
void TestDb::version_5_store_gains_search_index() {
    {
        Database db(store());
        db.add_product(product("Jamón serrano", "JAM-1"));
    }
    {
        // The store as version 5 left it, and a product a version 5 program
        // wrote without the index.
        RawConnection raw(store());
        QVERIFY(raw.ok());
        // SQLite's version 5 had no products_search at all, so the table and all three triggers
        // go.
        const QStringList statements =
            on_server() ? QStringList{"DROP INDEX idx_products_name_folded_trgm",
                                      "DROP INDEX idx_products_code_folded_trgm",
                                      "UPDATE schema_version SET version = 5"}
                        : QStringList{"DROP TRIGGER products_search_insert", "DROP TRIGGER products_search_delete",
                                      "DROP TRIGGER products_search_update", "DROP TABLE products_search",
                                      "PRAGMA user_version = 5"};
        for (const QString& statement : statements) QCOMPARE(raw.exec(statement), QString());
        // The folded columns are written by hand here, because no store code runs for this insert.
        QCOMPARE(raw.exec("INSERT INTO products (name, code, symbology, created_at, updated_at, name_folded, "
                          "code_folded) VALUES ('Queso añejo', 'QA-1', 'EAN13', 1, 1, 'queso anejo', 'qa-1')"),
                 QString());
    }
    Database db(store());
    QCOMPARE(product_names(db.search_products("queso ane")), QStringList{"Queso añejo"});
    QCOMPARE(product_names(db.search_products("jamon")), QStringList{"Jamón serrano"});
    QCOMPARE(db.count_products({"serrano", QString()}), qint64(1));
    RawConnection raw(store());
    if (on_server()) {
        QCOMPARE(raw.scalar("SELECT max(version) FROM schema_version").toInt(), SCHEMA_VERSION);
        QCOMPARE(raw.column("SELECT indexname FROM pg_indexes WHERE tablename = 'products' AND indexname "
                            "LIKE '%trgm' ORDER BY indexname"),
                 (QStringList{"idx_products_code_folded_trgm", "idx_products_name_folded_trgm"}));
    } else {
        QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), SCHEMA_VERSION);
        QVERIFY(schema_objects(raw).contains("trigger products_search_update"));
        // The index is in step with the table, the row written without it included.
        QCOMPARE(raw.exec("INSERT INTO products_search(products_search) VALUES ('integrity-check')"), QString());
        // "ues" and "eso" are trigrams of "queso", and only the row written by hand contains both.
        QCOMPARE(raw.scalar("SELECT count(*) FROM products_search WHERE products_search MATCH '\"ues\" AND \"eso\"'").toInt(),
                 1);
    }
}

// Recreates the version 6 index: FTS5 with its default positional detail and only an insert
// trigger. The upgrade must rebuild it with detail=none and keep it in step on updates, so
// "serrano" disappears once the ham is renamed.
void TestDb::version_6_store_gains_index_without_positions() {
    SQLITE_FILE_ONLY();
    {
        Database db(store());
        db.add_product(product("Jamón serrano", "JAM-1"));
    }
    {
        // The index as version 6 made it (with positions), and a product
        // written through its triggers.
        RawConnection raw(store());
        QVERIFY(raw.ok());
        // "rebuild" fills the recreated index from products, so the ham added earlier is indexed
        // before the queso row is added through the insert trigger.
        for (const char* statement : {
                 "DROP TRIGGER products_search_insert", "DROP TRIGGER products_search_delete",
                 "DROP TRIGGER products_search_update", "DROP TABLE products_search",
                 "CREATE VIRTUAL TABLE products_search USING fts5(name_folded, code_folded, content='products', "
                 "content_rowid='id', tokenize='trigram case_sensitive 1')",
                 "CREATE TRIGGER products_search_insert AFTER INSERT ON products BEGIN INSERT INTO "
                 "products_search(rowid, name_folded, code_folded) VALUES (new.id, new.name_folded, "
                 "new.code_folded); END",
                 "INSERT INTO products_search(products_search) VALUES ('rebuild')",
                 "INSERT INTO products (name, code, symbology, created_at, updated_at, name_folded, code_folded) "
                 "VALUES ('Queso añejo', 'QA-1', 'EAN13', 1, 1, 'queso anejo', 'qa-1')",
                 "PRAGMA user_version = 6"})
            QCOMPARE(raw.exec(statement), QString());
    }
    Database db(store());
    QCOMPARE(product_names(db.search_products("queso ane")), QStringList{"Queso añejo"});
    QCOMPARE(product_names(db.search_products("jamon")), QStringList{"Jamón serrano"});
    // The product read back carries its current revision, so the update below is not refused as
    // stale.
    Product changed = db.search_products("jamon").front();
    changed.name = "Jamón ibérico";
    db.update_product(changed);
    QCOMPARE(product_names(db.search_products("iberico")), QStringList{"Jamón ibérico"});
    QCOMPARE(product_names(db.search_products("serrano")), QStringList{});
    RawConnection raw(store());
    QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), SCHEMA_VERSION);
    QCOMPARE(schema_objects(raw), ALL_OBJECTS);
    QVERIFY(raw.scalar("SELECT sql FROM sqlite_master WHERE name = 'products_search'").toString().contains("detail=none"));
    QCOMPARE(raw.exec("INSERT INTO products_search(products_search) VALUES ('integrity-check')"), QString());
}

// Of the 2500 rows, three are updates: batch[10] matches the stored ACE-1, batch[20] repeats
// batch[5]'s code GAL-5, and batch[2400] repeats batch[7]'s GAL-7. That leaves 2497 inserts, and
// the store ends with 1 + 2497 + 1 = 2499 products.
void TestDb::large_batch_keeps_search_index_in_step() {
    // A batch large enough to be indexed chunk by chunk, with a code stored
    // before it and codes repeated within it (in the same chunk and in a
    // later one), so rows it inserted are updated by it too.
    Database db(store());
    db.add_product(product("Aceite de oliva", "ACE-1"));
    std::vector<Product> batch;
    for (int i = 0; i < 2500; ++i)
        batch.push_back(product(QStringLiteral("Galleta %1 de avena").arg(i), QStringLiteral("GAL-%1").arg(i)));
    batch[10] = product("Aceite de girasol", "ACE-1");
    batch[20] = product("Galleta 5 sin azúcar", "GAL-5");
    batch[2400] = product("Turrón de Jijona", "GAL-7");
    const ProductBatchResult result = db.store_products(batch, ExistingCode::Update);
    QCOMPARE(result.inserted, 2497);
    QCOMPARE(result.updated, 3);
    // A product written one by one afterwards is indexed as before.
    db.add_product(product("Turrón de Alicante", "TUR-2"));
    // Called without arguments, so every product is listed.
    const std::vector<Product> stored = db.search_products();
    QCOMPARE(stored.size(), size_t(2499));
    // For each query, the store's count and its list must both equal the in-memory matcher's
    // answer over all stored products, in the store's own order.
    for (const char* query : {"aceite de", "oliva", "sin azucar", "galleta 5 ", "turron de", "jijona",
                                 "alicante", "gal-7", "galleta 7 de", "galleta 1%avena"}) {
        const search_text::ProductQuery folded = search_text::product_query(query);
        QStringList expected;
        for (const Product& p : stored)
            if (search_text::matches_product(search_text::fold(p.name), search_text::fold(p.code), folded))
                expected << p.name;
        QCOMPARE(db.count_products({query, QString()}), qint64(expected.size()));
        QCOMPARE(product_names(db.search_products(query)), expected);
    }
    QCOMPARE(product_names(db.search_products("turron de")), (QStringList{"Turrón de Alicante", "Turrón de Jijona"}));
    // The oil product's name was replaced by "Aceite de girasol" through its code, so "oliva" no
    // longer finds anything.
    QCOMPARE(product_names(db.search_products("oliva")), QStringList{});
    if (!on_server()) {
        RawConnection raw(store());
        QCOMPARE(schema_objects(raw), ALL_OBJECTS);
        QCOMPARE(raw.exec("INSERT INTO products_search(products_search) VALUES ('integrity-check')"), QString());
    }
    // A large batch that fails half-way leaves the store, its index and its
    // triggers as they were.
    if (on_server()) {
        // Refuses only a product named 'boom', so the failure happens in the middle of the batch,
        // after 1200 rows have already been written.
        QCOMPARE(exec_on(db, "CREATE FUNCTION refuse_boom() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN IF "
                             "NEW.name = 'boom' THEN RAISE EXCEPTION 'disco lleno'; END IF; RETURN NEW; END$$"),
                 QString());
        QCOMPARE(exec_on(db, "CREATE TRIGGER refuse_boom AFTER INSERT ON products FOR EACH ROW EXECUTE FUNCTION "
                             "refuse_boom()"),
                 QString());
    } else {
        QCOMPARE(exec_on(db, "CREATE TRIGGER refuse_boom AFTER INSERT ON products WHEN new.name = 'boom' "
                             "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"),
                 QString());
    }
    std::vector<Product> failing;
    for (int i = 0; i < 1500; ++i)
        failing.push_back(product(QStringLiteral("Bizcocho %1").arg(i), QStringLiteral("BIZ-%1").arg(i)));
    // Row 1200 of 1500 fails, which falls within a later part of a batch of this size.
    failing[1200] = product("boom", "BOOM");
    try {
        db.store_products(failing, ExistingCode::Update);
        QFAIL("the batch was stored");
    } catch (const DatabaseError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("disco lleno"), e.what());
    }
    // The count is still 2499 and no "bizcocho" is found, so the 1200 rows before the failing one
    // were undone along with it.
    QCOMPARE(db.count_products({}), qint64(2499));
    QCOMPARE(db.count_products({"bizcocho", QString()}), qint64(0));
    db.add_product(product("Bizcocho de limón", "BIZ-X"));
    QCOMPARE(product_names(db.search_products("bizcocho de")), QStringList{"Bizcocho de limón"});
    if (!on_server()) {
        RawConnection raw(store());
        QCOMPARE(schema_objects(raw).filter("trigger products_search"),
                 (QStringList{"trigger products_search_delete", "trigger products_search_insert",
                              "trigger products_search_update"}));
        QCOMPARE(raw.exec("INSERT INTO products_search(products_search) VALUES ('integrity-check')"), QString());
    }
}

// Deleting ids that do not exist raises nothing and leaves the existing rows in place.
void TestDb::delete_missing_rows_is_harmless() {
    Database db(store());
    db.save_design("A", 10, 10, "{}");
    db.add_product(product("P"));
    db.delete_design(99);
    db.delete_product(99);
    QCOMPARE(db.list_designs().size(), size_t(1));
    QCOMPARE(db.search_products().size(), size_t(1));
}

// An insert refused by the engine surfaces as DatabaseError carrying the engine's own message
// ("disco lleno"), and the listing is unchanged afterwards.
void TestDb::failing_write_reports_sqlite_message_and_changes_nothing() {
    Database db(store());
    db.save_design("Antes", 10, 10, "{}");
    // A trigger stands in for a full disk: the engine refuses the write with its own message.
    if (on_server()) {
        QCOMPARE(exec_on(db, "CREATE FUNCTION full_disk() RETURNS trigger LANGUAGE plpgsql AS "
                             "$$BEGIN RAISE EXCEPTION 'disco lleno'; END$$"),
                 QString());
        QCOMPARE(exec_on(db, "CREATE TRIGGER full_disk AFTER INSERT ON designs FOR EACH ROW EXECUTE FUNCTION full_disk()"),
                 QString());
    } else {
        QCOMPARE(exec_on(db, "CREATE TRIGGER full_disk AFTER INSERT ON designs BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"),
                 QString());
    }
    try {
        db.save_design("Después", 10, 10, "{}");
        QFAIL("the write succeeded");
    } catch (const DatabaseError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("disco lleno"), e.what());
    }
    QCOMPARE(listing_names(db.list_designs()), QStringList{"Antes"});
    // The failure left no transaction open.
    QCOMPARE(exec_on(db, on_server() ? "DROP TRIGGER full_disk ON designs" : "DROP TRIGGER full_disk"), QString());
    // With the trigger gone the same save succeeds, and a separate connection counts both rows.
    db.save_design("Después", 10, 10, "{}");
    RawConnection other(store());
    QCOMPARE(other.scalar("SELECT count(*) FROM designs").toInt(), 2);
}

// Another connection holds an exclusive lock for 800 ms. The store's save must wait for it and
// succeed instead of failing. The promise makes sure the lock is held before the save starts.
void TestDb::lock_held_briefly_is_waited_for() {
    SQLITE_FILE_ONLY();
    Database db(store());
    std::promise<bool> locked;
    auto locked_future = locked.get_future();
    std::thread holder([path = db_path(), &locked] {
        RawConnection other(path);
        // The result is reported before the sleep, so the main thread can go on while the lock is
        // still held. A failed BEGIN sends false and is checked only after the join.
        locked.set_value(other.exec("BEGIN EXCLUSIVE").isEmpty());
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        other.exec("COMMIT");
    });
    const bool got_lock = locked_future.get();
    qint64 id = -1;
    QString error;
    try {
        // Any failure is kept in error instead of being checked here, so that the thread is always
        // joined first.
        id = db.save_design("Espera", 10, 10, "{}");
    } catch (const DatabaseError& e) {
        error = QString::fromUtf8(e.what());
    }
    // Joined before any check: a failing QVERIFY returns from the function, and destroying a
    // joinable std::thread calls std::terminate.
    holder.join();
    QVERIFY(got_lock);
    QCOMPARE(error, QString());
    // This is the store's first design, so it gets id 1.
    QCOMPARE(id, qint64(1));
}

// The exclusive lock is held for the whole save, which must fail with SQLite's "database is
// locked", and only after waiting at least four seconds.
void TestDb::lock_held_too_long_fails() {
    SQLITE_FILE_ONLY();
    Database db(store());
    db.save_design("Antes", 10, 10, "{}");
    RawConnection other(db_path());
    QCOMPARE(other.exec("BEGIN EXCLUSIVE"), QString());
    QElapsedTimer waited;
    waited.start();
    QString error;
    try {
        db.save_design("Bloqueada", 10, 10, "{}");
    } catch (const DatabaseError& e) {
        error = QString::fromUtf8(e.what());
    }
    const qint64 waited_ms = waited.elapsed();
    // Committed before the checks, so the lock is released and list_designs below can read the
    // file.
    QCOMPARE(other.exec("COMMIT"), QString());
    QVERIFY2(error.contains("database is locked"), qPrintable(error));
    // It waited for the lock before giving up (a lower bound only).
    QVERIFY2(waited_ms >= 4000, qPrintable(QString::number(waited_ms)));
    QCOMPARE(listing_names(db.list_designs()), QStringList{"Antes"});
}

// An id set by the caller is ignored and replaced. An empty notes string comes back empty, not
// null. An update that clears the optional fields stores NULLs and keeps created_at.
void TestDb::product_round_trip() {
    Database db(store());
    Product p = product("Café molido", "8412345678905", QStringLiteral("Despensa"));
    p.id = 42;  // ignored and overwritten
    p.price = 3.75;
    p.notes = QStringLiteral("");
    const Product added = db.add_product(p);
    QVERIFY(added.id.has_value());
    QVERIFY(*added.id != 42);
    QCOMPARE(added.name, p.name);

    auto got = db.get_product(*added.id);
    QVERIFY(got.has_value());
    QCOMPARE(got->id, added.id);
    QCOMPARE(got->name, QStringLiteral("Café molido"));
    QCOMPARE(got->code, QStringLiteral("8412345678905"));
    QCOMPARE(got->symbology, QStringLiteral("EAN13"));
    QCOMPARE(got->price.value_or(-1), 3.75);
    QCOMPARE(got->category.value_or("<none>"), QStringLiteral("Despensa"));
    QVERIFY(got->notes.has_value());  // empty text is not null
    QCOMPARE(*got->notes, QString(""));

    QCOMPARE(exec_on(db, "UPDATE products SET created_at = 5"), QString());
    Product changed = *got;
    changed.name = "Café en grano";
    changed.price = std::nullopt;
    changed.category = std::nullopt;
    changed.notes = QStringLiteral("tostado");
    db.update_product(changed);
    got = db.get_product(*added.id);
    QVERIFY(got.has_value());
    QCOMPARE(got->name, QStringLiteral("Café en grano"));
    QVERIFY(!got->price.has_value());
    QVERIFY(!got->category.has_value());
    QCOMPARE(got->notes.value_or("<none>"), QStringLiteral("tostado"));
    QCOMPARE(query_column(db, "SELECT created_at FROM products"), QStringList{"5"});

    // Updating an id that no row has changes nothing: without a revision
    // it raises nothing, with one it tells that the product is gone.
    changed.id = 999;
    changed.revision = 0;
    // With revision 0 and no such row, the update returns 0 and raises nothing.
    QCOMPARE(db.update_product(changed), qint64(0));
    changed.revision = 1;
    try {
        db.update_product(changed);
        QFAIL("updating a deleted product at a revision succeeded");
    } catch (const StoreConflict& e) {
        QCOMPARE(e.reason(), StoreConflict::Reason::Deleted);
    }
    QCOMPARE(db.search_products().size(), size_t(1));
    QVERIFY(!db.get_product(999).has_value());
}

// update_product with no id throws std::invalid_argument with a Spanish message, and the stored
// product is left as it was.
void TestDb::update_product_without_id_fails() {
    Database db(store());
    db.add_product(product("Pan"));
    Product p = product("Otro");
    try {
        db.update_product(p);
        QFAIL("no error");
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("El producto no tiene id"));
    }
    QCOMPARE(product_names(db.search_products()), QStringList{"Pan"});
}

void TestDb::batch_stores_what_single_writes_store_data() {
    // Texts that are syntax in an array's or a statement's text form, and
    // numbers whose text must read back as the same double.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("array syntax") << QStringLiteral("{a,b},\"x\\\"y\\\\ \\") << 0.1;
    QTest::newRow("the word NULL") << QStringLiteral("NULL") << 1e-300;
    QTest::newRow("quotes and dollars") << QStringLiteral("it's $1 ?::text[] --") << -2.5e15;
    QTest::newRow("spaces only") << QStringLiteral("   ") << 123456789.123456789;
    // 3.0000000000000004 is the double right after 3.0, so it reads back equal only if its text
    // form keeps every significant digit.
    QTest::newRow("accents and emoji") << QStringLiteral("Ñandú 🍎 año\tcafé\nnueva línea") << 3.0000000000000004;
    QTest::newRow("empty") << QStringLiteral("") << 0.0;
}

// The same product is written once through add_product and again inside a large batch. Every
// field, the folded name and the gtin must read back identical from both, for a product full of
// awkward text and for a bare one.
void TestDb::batch_stores_what_single_writes_store() {
    QFETCH(QString, text);
    QFETCH(double, number);
    Product p = product(text, text + QStringLiteral("-C"), text);
    p.symbology = text;
    p.price = number;
    p.notes = text;
    p.net_quantity = -number;
    p.unit = text;
    p.best_before_days = -7;
    p.lot = text;
    p.previous_price = number * 3;
    p.plu = text;
    // The bare product has a null name and symbology and leaves every optional field unset.
    Product bare = product(QString(), QStringLiteral("BARE"));  // null texts, no optional value
    bare.symbology = QString();
    Database db(store());
    const Product single = db.add_product(p);
    const Product single_bare = db.add_product(bare);
    // More rows than one statement of the server's batch holds, so the
    // rows checked come from a later chunk than the first.
    constexpr int FILLER = 10050;
    std::vector<Product> batch;
    for (int i = 0; i < FILLER; ++i) batch.push_back(product(QStringLiteral("Relleno %1").arg(i), QStringLiteral("F%1").arg(i)));
    Product again = p;
    again.code = text + QStringLiteral("-B");
    batch.push_back(again);
    Product again_bare = bare;
    again_bare.code = QStringLiteral("BARE#2");
    batch.push_back(again_bare);
    const ProductBatchResult result = db.store_products(batch, ExistingCode::Update);
    // Every code in the batch is new, so all FILLER + 2 rows are inserted.
    QCOMPARE(result.inserted, FILLER + 2);
    const QString forms = QStringLiteral("SELECT name_folded || '|' || coalesce(gtin, '-') FROM products WHERE id = %1");
    // Finds the batch row by its unique code and compares it field by field with the row written
    // alone. The batch row has the higher id because it was written later.
    const auto compare = [&](const Product& stored_alone, const QString& batch_code) {
        const std::vector<Product> found = db.search_products(batch_code);
        QCOMPARE(found.size(), std::size_t(1));
        const Product from_batch = found.front();
        const Product alone = *db.get_product(*stored_alone.id);
        QVERIFY(*from_batch.id > *alone.id);
        QCOMPARE(from_batch.name, alone.name);
        QCOMPARE(from_batch.symbology, alone.symbology);
        QCOMPARE(from_batch.price, alone.price);
        QCOMPARE(from_batch.category, alone.category);
        QCOMPARE(from_batch.notes, alone.notes);
        QCOMPARE(from_batch.net_quantity, alone.net_quantity);
        QCOMPARE(from_batch.unit, alone.unit);
        QCOMPARE(from_batch.best_before_days, alone.best_before_days);
        QCOMPARE(from_batch.lot, alone.lot);
        QCOMPARE(from_batch.previous_price, alone.previous_price);
        QCOMPARE(from_batch.plu, alone.plu);
        QCOMPARE(from_batch.revision, qint64(1));
        QVERIFY(is_pending(from_batch));
        QCOMPARE(query_column(db, forms.arg(*from_batch.id)), query_column(db, forms.arg(*alone.id)));
    };
    compare(single, again.code);
    // A QCOMPARE that fails inside the lambda only returns from the lambda, so the case checks for
    // failure here and stops itself.
    if (QTest::currentTestFailed()) return;
    compare(single_bare, again_bare.code);
    if (QTest::currentTestFailed()) return;
    // The single write keeps the double exactly, with the same value for the negated net quantity.
    QCOMPARE(db.get_product(*single.id)->price, std::optional<double>(number));
    QCOMPARE(db.get_product(*single.id)->net_quantity, std::optional<double>(-number));
    // The batch's rows take their ids in the batch's order.
    const QStringList codes =
        query_column(db, QStringLiteral("SELECT code FROM products WHERE code LIKE 'F%' ORDER BY id"));
    QCOMPARE(codes.size(), FILLER);
    // Codes F0 to F10049, read in id order, must come back in batch order, so ids follow the
    // batch's order.
    for (int i = 0; i < FILLER; ++i) {
        if (codes[i] != QStringLiteral("F%1").arg(i)) QFAIL(qPrintable(QStringLiteral("row %1 is %2").arg(i).arg(codes[i])));
    }
}

// printed_at and changed_at set by the caller are ignored. printed_at comes back null and
// changed_at is set by the store to a time after 78 ms.
void TestDb::label_loop_fields_round_trip() {
    Database db(store());
    Product p = product("Jamón loncheado", "8412345678905");
    p.price = 4.5;
    p.net_quantity = 0.25;
    p.unit = QString::fromUtf8("m²");
    p.best_before_days = 21;
    p.lot = QStringLiteral("L-2612");
    p.previous_price = 5.2;
    p.plu = QStringLiteral("00123");
    p.printed_at = 77;  // the store keeps these itself
    p.changed_at = 78;
    const qint64 id = *db.add_product(p).id;
    std::optional<Product> got = db.get_product(id);
    QVERIFY(got.has_value());
    QCOMPARE(got->net_quantity.value_or(-1), 0.25);
    QCOMPARE(got->unit.value_or(""), QString::fromUtf8("m²"));
    QCOMPARE(got->best_before_days.value_or(-1), 21);
    QCOMPARE(got->lot.value_or(""), QStringLiteral("L-2612"));
    QCOMPARE(got->previous_price.value_or(-1), 5.2);
    QCOMPARE(got->plu.value_or(""), QStringLiteral("00123"));
    QVERIFY(!got->printed_at.has_value());
    QVERIFY(got->changed_at > 78);
    // Cleared again, through an update and through every reading path.
    Product cleared = *got;
    cleared.net_quantity.reset();
    cleared.previous_price.reset();
    cleared.unit.reset();
    cleared.lot.reset();
    cleared.plu.reset();
    cleared.best_before_days.reset();
    db.update_product(cleared);
    // Each of the four reading paths must turn the cleared columns into empty optionals.
    for (const Product& read : {*db.get_product(id), db.products_by_ids({id}).front(), db.search_products().front(),
                                db.product_page({}, 10, 0).front()}) {
        QVERIFY(!read.net_quantity && !read.unit && !read.best_before_days && !read.lot && !read.previous_price &&
                !read.plu);
    }
}

// Fields the label shows (name, code, price, unit, quantity, category) make a printed product
// pending again when they change; the other fields do not.
void TestDb::pending_after_a_change_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("pending");
    // What the label shows makes it pending; the rest does not.
    QTest::newRow("name") << "name" << true;
    QTest::newRow("code") << "code" << true;
    QTest::newRow("price") << "price" << true;
    QTest::newRow("price cleared") << "price cleared" << true;
    QTest::newRow("unit") << "unit" << true;
    QTest::newRow("net quantity") << "net_quantity" << true;
    QTest::newRow("category") << "category" << true;
    QTest::newRow("notes") << "notes" << false;
    QTest::newRow("symbology") << "symbology" << false;
    QTest::newRow("lot") << "lot" << false;
    QTest::newRow("best before") << "best_before_days" << false;
    QTest::newRow("previous price") << "previous_price" << false;
    QTest::newRow("plu") << "plu" << false;
    QTest::newRow("nothing") << "" << false;
}

// A product is marked printed, then one field is changed, through update_product and then through
// a batch. Pending status, the count, the page and the listing must all agree with the expected
// row.
void TestDb::pending_after_a_change() {
    QFETCH(QString, field);
    QFETCH(bool, pending);
    const auto change = [&](Product p) {
        if (field == "name") p.name += "!";
        if (field == "code") p.code = "8412345678912";
        if (field == "price") p.price = 2.0;
        if (field == "price cleared") p.price = std::nullopt;
        if (field == "unit") p.unit = "kg";
        if (field == "net_quantity") p.net_quantity = 0.5;
        if (field == "category") p.category = "Quesos";
        if (field == "notes") p.notes = "curado";
        if (field == "symbology") p.symbology = "CODE128";
        if (field == "lot") p.lot = "L1";
        if (field == "best_before_days") p.best_before_days = 30;
        if (field == "previous_price") p.previous_price = 3.0;
        if (field == "plu") p.plu = "12";
        return p;
    };
    // Both ways a product is written: the products window and an import.
    for (const bool batch : {false, true}) {
        if (batch && field == "code") continue;  // a batch finds products by their code
        QTemporaryDir dir;
        // Each pass uses its own temporary SQLite file, whatever back end is selected, so the two
        // passes never share rows.
        Database db(dir.filePath("orlimba.db"));
        Product p = product("Queso", "8412345678905");
        p.price = 1.5;
        p.unit = "g";
        p.net_quantity = 250;
        p.category = "Lácteos";
        const qint64 id = *db.add_product(p).id;
        QVERIFY(is_pending(*db.get_product(id)));  // never printed
        // Marked now; a change later in the same millisecond must still count.
        db.mark_printed({id}, QDateTime::currentMSecsSinceEpoch() + 1);
        const Product printed = *db.get_product(id);
        QVERIFY(!is_pending(printed));
        if (batch)
            db.store_products({change(printed)}, ExistingCode::Update);
        else
            db.update_product(change(printed));
        const Product after = *db.get_product(id);
        QCOMPARE(is_pending(after), pending);
        ProductFilter filter;
        filter.pending_only = true;
        QCOMPARE(db.count_products(filter), qint64(pending ? 1 : 0));
        QCOMPARE(db.product_page(filter, 10, 0).size(), size_t(pending ? 1 : 0));
        QCOMPARE(db.product_listing(filter).size(), size_t(pending ? 1 : 0));
    }
}

// The job is marked with its start time. Cheese and bread were last changed before it, but the ham
// was changed 5 ms after it. mark_printed leaves the ham pending, skips the unknown id 4242, and
// leaves the unmarked bread pending too.
void TestDb::marking_printed_keeps_changes_made_during_the_job() {
    Database db(store());
    const qint64 cheese = *db.add_product(product("Queso", "1")).id;
    const qint64 ham = *db.add_product(product("Jamón", "2")).id;
    const qint64 bread = *db.add_product(product("Pan", "3")).id;
    const qint64 job_started = QDateTime::currentMSecsSinceEpoch() + 1;
    // The ham's price changes while its label is being printed.
    QTest::qWait(5);
    Product changed = *db.get_product(ham);
    changed.price = 9.99;
    db.update_product(changed);
    QVERIFY(db.get_product(ham)->changed_at > job_started);
    db.mark_printed({cheese, ham, 4242}, job_started);
    QCOMPARE(db.get_product(cheese)->printed_at.value_or(-1), job_started);
    QVERIFY(!is_pending(*db.get_product(cheese)));
    QVERIFY(is_pending(*db.get_product(ham)));
    QVERIFY(is_pending(*db.get_product(bread)));
    // Closed and reopened below to show that the pending status is what was stored.
    db.close();
    // As stored, after reopening.
    Database again(store());
    ProductFilter filter;
    filter.pending_only = true;
    QCOMPARE(product_names(again.product_page(filter, 10, 0)), (QStringList{"Jamón", "Pan"}));
}

// Products are ordered ASCII case-insensitively, so "Apple" comes before "apricot". The category
// filter matches case exactly. "a" with category "Otra" finds banana, Zeta through its code
// "C-ZETA", and Árbol through its folded name, but not cherry.
void TestDb::search_products_filters_and_nocase_order() {
    Database db(store());
    for (const QString name : {"banana", "Zeta", "Árbol", "apricot", "Apple", "cherry"}) {
        db.add_product(product(name, "C-" + name.toUpper(), name.startsWith('a', Qt::CaseInsensitive)
                                                                ? std::optional<QString>("Fruta")
                                                                : std::optional<QString>("Otra")));
    }
    // NOCASE folds ASCII letters only; "Á" sorts by its bytes, after every ASCII letter.
    QCOMPARE(product_names(db.search_products()),
             (QStringList{"Apple", "apricot", "banana", "cherry", "Zeta", "Árbol"}));
    QCOMPARE(product_names(db.search_products("", QString())), product_names(db.search_products()));
    QCOMPARE(product_names(db.search_products("", QStringLiteral("Fruta"))), (QStringList{"Apple", "apricot"}));
    QCOMPARE(product_names(db.search_products("", QStringLiteral("fruta"))), QStringList{});
    // The code is searched too ("C-BANANA"), and the text and category filters combine;
    // "a" finds "Árbol" as it finds "banana".
    QCOMPARE(product_names(db.search_products("c-b")), QStringList{"banana"});
    QCOMPARE(product_names(db.search_products("a", QStringLiteral("Otra"))),
             (QStringList{"banana", "Zeta", "Árbol"}));
}

// Categories are distinct and ordered byte by byte, so upper case comes before lower case:
// "Bebidas" comes first and "bebidas" last. The empty and null categories are left out.
void TestDb::categories_distinct_byte_order() {
    Database db(store());
    QCOMPARE(db.categories(), QStringList{});
    for (const std::optional<QString>& category :
         {std::optional<QString>("Lácteos"), std::optional<QString>("bebidas"), std::optional<QString>("Bebidas"),
          std::optional<QString>(""), std::optional<QString>(), std::optional<QString>("Lácteos"),
          std::optional<QString>("Zumo")}) {
        db.add_product(product("p", "1", category));
    }
    QCOMPARE(db.categories(), (QStringList{"Bebidas", "Lácteos", "Zumo", "bebidas"}));
}

// Deleting a template sets template_id to NULL in its layouts. Deleting a product removes its
// layouts and nothing belonging to the other product.
void TestDb::cascade_and_set_null_of_label_layouts() {
    Database db(store());
    const qint64 p = *db.add_product(product("P")).id;
    const qint64 q = *db.add_product(product("Q")).id;
    QCOMPARE(exec_on(db, "INSERT INTO templates (id, name, width_mm, height_mm) VALUES (1, 'T', 50, 30)"), QString());
    QCOMPARE(exec_on(db, QStringLiteral("INSERT INTO label_layouts (id, product_id, template_id) VALUES "
                                        "(1, %1, 1), (2, %1, NULL), (3, %2, 1)")
                             .arg(p)
                             .arg(q)),
             QString());
    // Foreign keys are enforced on the store's connection.
    QVERIFY(exec_on(db, "INSERT INTO label_layouts (id, product_id) VALUES (4, 999)").contains("FOREIGN KEY", Qt::CaseInsensitive));

    QCOMPARE(exec_on(db, "DELETE FROM templates WHERE id = 1"), QString());
    QCOMPARE(query_column(db, "SELECT id || ':' || coalesce(CAST(template_id AS TEXT), 'NULL') FROM label_layouts ORDER BY id"),
             (QStringList{"1:NULL", "2:NULL", "3:NULL"}));

    db.delete_product(p);
    QCOMPARE(query_column(db, "SELECT id FROM label_layouts ORDER BY id"), QStringList{"3"});
    QVERIFY(db.get_product(q).has_value());
}

// Each row writes "clave" up to twice and reads it with a fallback. In the columns, "-" means no
// write and "NULL" means a null QString.
void TestDb::settings_data() {
    QTest::addColumn<QString>("first");   // "-" = no write
    QTest::addColumn<QString>("second");  // "-" = no write; "NULL" = null value
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");  // "NULL" = null answer
    QTest::newRow("missing gives default") << "-" << "-" << "def" << "def";
    QTest::newRow("missing without default is null") << "-" << "-" << "NULL" << "NULL";
    QTest::newRow("stored") << "v1" << "-" << "def" << "v1";
    QTest::newRow("upsert keeps second") << "v1" << "v2" << "def" << "v2";
    QTest::newRow("stored null answers null") << "v1" << "NULL" << "def" << "NULL";
    QTest::newRow("empty text is not null") << "" << "-" << "def" << "";
}

// A null value stored under a key is returned as null; the fallback does not replace it. The row
// count shows that a second write replaces the row instead of adding one.
void TestDb::settings() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    // QString() is null, while "" is empty but not null; the store must keep the two apart.
    const auto value = [](const QString& v) { return v == QLatin1String("NULL") ? QString() : v; };
    Database db(store());
    // An unrelated key is written first, to show that the writes to "clave" do not touch it.
    db.set_setting("otra", "x");
    if (first != QLatin1String("-")) db.set_setting("clave", value(first));
    if (second != QLatin1String("-")) db.set_setting("clave", value(second));
    const QString got = db.get_setting("clave", value(fallback));
    if (expected == QLatin1String("NULL")) {
        QVERIFY2(got.isNull(), qPrintable(got));
    } else {
        QVERIFY(!got.isNull());
        QCOMPARE(got, expected);
    }
    const int rows = query_column(db, "SELECT count(*) FROM settings WHERE key = 'clave'").value(0).toInt();
    QCOMPARE(rows, first == QLatin1String("-") ? 0 : 1);
    QCOMPARE(db.get_setting("otra"), QStringLiteral("x"));
}

// Closing twice raises nothing. After closing, every call throws DatabaseError, and a new store on
// the same address still reads the committed row.
void TestDb::closed_store_refuses_work() {
    Database db(store());
    db.save_design("A", 10, 10, "{}");
    db.close();
    db.close();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.list_designs());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, db.save_design("B", 10, 10, "{}"));
    // Closing released the file: another store sees the committed row.
    Database again(store());
    QCOMPARE(listing_names(again.list_designs()), QStringList{"A"});
}

// The main defined here runs every private slot declared in the class, including those whose
// definitions follow.
QTEST_GUILESS_MAIN(TestDb)
void TestDb::other_connections_hear_changes_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("a design saved") << "designs";
    QTest::newRow("a product stored") << "products";
    QTest::newRow("a setting set") << "settings";
}

// Two stores on the same address. On the server, a write by one makes the other's notifier emit
// changed once, with the table name, while the writer hears nothing. A SQLite store emits nothing.
void TestDb::other_connections_hear_changes() {
    QFETCH(QString, what);
    Database till(store());
    Database other(store());
    QSignalSpy heard(&other.notifier(), &StoreNotifier::changed);
    QSignalSpy own(&till.notifier(), &StoreNotifier::changed);
    if (what == QLatin1String("designs"))
        till.save_design("Oferta", 50, 30, "{}");
    else if (what == QLatin1String("products"))
        till.add_product(product("Leche", "8410000000001"));
    else
        till.set_setting("moneda", "EUR");
    if (!on_server()) {
        // A SQLite store announces nothing: the other copy sees the change on its next refresh.
        QTest::qWait(200);
        QCOMPARE(heard.count(), 0);
        return;
    }
    // wait() runs the event loop for up to five seconds until the signal arrives.
    QVERIFY(heard.wait(5000));
    QCOMPARE(heard.count(), 1);
    QCOMPARE(heard.at(0).at(0).toString(), what);
    // The writer is not told of its own change.
    QTest::qWait(200);
    QCOMPARE(own.count(), 0);
}

// A new design starts at revision 1, and each save or rename adds one (1, 2, 3). A copy starts
// again at 1. update_product returns the product's new revision, and an import that updates the
// product adds one more.
void TestDb::revisions_count_every_change() {
    Database db(store());
    const qint64 id = db.save_design("A", 10, 10, "{}");
    QCOMPARE(db.get_design(id)->revision, qint64(1));
    db.save_design("A", 10, 10, "{\"x\": 1}", id);
    QVERIFY(db.rename_design(id, "B"));
    QCOMPARE(db.get_design(id)->revision, qint64(3));
    QCOMPARE(db.list_designs().at(0).revision, qint64(3));
    const std::optional<qint64> copy = db.duplicate_design(id, "C");
    QVERIFY(copy);
    QCOMPARE(db.get_design(*copy)->revision, qint64(1));

    Product p = db.add_product(product("Pan", "1"));
    QCOMPARE(p.revision, qint64(1));
    p.price = 1.5;
    QCOMPARE(db.update_product(p), qint64(2));
    QCOMPARE(db.get_product(*p.id)->revision, qint64(2));
    // An import updating the product moves its revision on too.
    Product imported = product("Pan", "1");
    imported.price = 2.0;
    QCOMPARE(db.store_products({imported}, ExistingCode::Update).updated, 1);
    QCOMPARE(db.get_product(*p.id)->revision, qint64(3));
}

// A checked save states the revision it read. If the stored revision has moved on,
// StoreConflict::Changed is thrown, naming the design or product in «»; if the row is gone,
// StoreConflict::Deleted is thrown. Nothing is written in either case.
void TestDb::checked_saves_refuse_a_stale_revision() {
    Database mine(store());
    Database theirs(store());
    // Designs: both read revision 1; the other till saves first.
    const qint64 id = mine.save_design("Oferta", 50, 30, "{\"v\": 0}");
    const SavedDesign saved = theirs.save_design_checked("Oferta", 50, 30, "{\"v\": \"suyo\"}", id, 1);
    QCOMPARE(saved.id, id);
    QCOMPARE(saved.revision, qint64(2));
    try {
        mine.save_design_checked("Oferta", 50, 30, "{\"v\": \"mio\"}", id, 1);
        QFAIL("a stale design save succeeded");
    } catch (const StoreConflict& e) {
        QCOMPARE(e.reason(), StoreConflict::Reason::Changed);
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("«Oferta»")), e.what());
    }
    QCOMPARE(mine.get_design(id)->data, QStringLiteral("{\"v\": \"suyo\"}"));
    // Revision 2 is the one stored now, so this save passes and moves the design to 3.
    QCOMPARE(mine.save_design_checked("Oferta", 50, 30, "{\"v\": \"mio\"}", id, 2).revision, qint64(3));
    theirs.delete_design(id);
    try {
        mine.save_design_checked("Oferta", 50, 30, "{}", id, 3);
        QFAIL("saving a deleted design succeeded");
    } catch (const StoreConflict& e) {
        QCOMPARE(e.reason(), StoreConflict::Reason::Deleted);
    }
    QVERIFY(!mine.get_design(id));

    // Products: the same through update_product.
    Product read_by_me = mine.add_product(product("Leche", "2"));
    Product read_by_them = *theirs.get_product(*read_by_me.id);
    read_by_them.price = 0.99;
    theirs.update_product(read_by_them);
    read_by_me.price = 1.20;
    try {
        // read_by_me still carries revision 1 while the store already holds 2, so the update is
        // refused.
        mine.update_product(read_by_me);
        QFAIL("a stale product update succeeded");
    } catch (const StoreConflict& e) {
        QCOMPARE(e.reason(), StoreConflict::Reason::Changed);
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("«Leche»")), e.what());
    }
    QCOMPARE(mine.get_product(*read_by_me.id)->price.value_or(-1), 0.99);
    theirs.delete_product(*read_by_me.id);
    // Revision 2 was current before the deletion, so the only remaining reason to refuse is that
    // the product is gone.
    read_by_me.revision = 2;
    QVERIFY_THROWS_EXCEPTION(StoreConflict, mine.update_product(read_by_me));
}

// An opening that fails must name the database and host:port (the expected text assumes port 5432)
// and must never include the password.
void TestDb::server_errors_name_the_server_never_the_password() {
    if (!on_server()) QSKIP("about a server's connection");
    StoreAddress wrong = store();
    wrong.dbname = QStringLiteral("no_existe");
    wrong.password = QStringLiteral("s3creta-clave");
    try {
        Database db(wrong);
        QFAIL("a database that does not exist was opened");
    } catch (const DatabaseError& e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.contains(QStringLiteral("no_existe")), e.what());
        QVERIFY2(message.contains(QStringLiteral("no_existe en %1:5432").arg(wrong.host)), e.what());
        QVERIFY2(!message.contains(QStringLiteral("s3creta")), e.what());
    }
    // An empty database is no store when only an existing one may be opened.
    QVERIFY_THROWS_EXCEPTION(StoreMissing, Database(store(), StoreOpening::ExistingOnly));
    { Database created(store()); }
    // One ordinary opening created the schema, so opening with ExistingOnly now succeeds and finds
    // no designs.
    Database existing(store(), StoreOpening::ExistingOnly);
    QCOMPARE(existing.list_designs().size(), size_t(0));
}

#include "test_db.moc"
