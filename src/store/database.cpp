#include "store/database.h"

#include "base/config.h"
#include "base/search_text.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace {

// Each statement creates its table or index only when it is missing, so the
// script also completes an older or half-created file without touching what
// is already there. QSqlQuery runs one statement at a time.
const char* const SCHEMA[] = {
    R"(CREATE TABLE IF NOT EXISTS products (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        code TEXT NOT NULL,
        symbology TEXT NOT NULL,
        price REAL,
        category TEXT,
        notes TEXT,
        created_at INTEGER NOT NULL,
        updated_at INTEGER NOT NULL
    ))",
    R"(CREATE INDEX IF NOT EXISTS idx_products_name ON products(name))",
    R"(CREATE INDEX IF NOT EXISTS idx_products_code ON products(code))",
    R"(CREATE TABLE IF NOT EXISTS templates (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        width_mm REAL NOT NULL,
        height_mm REAL NOT NULL,
        kind TEXT NOT NULL DEFAULT 'roll',
        cols INTEGER NOT NULL DEFAULT 1,
        rows INTEGER NOT NULL DEFAULT 1,
        margin_mm REAL NOT NULL DEFAULT 2.0,
        page TEXT,
        builtin INTEGER NOT NULL DEFAULT 0
    ))",
    R"(CREATE TABLE IF NOT EXISTS label_layouts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        product_id INTEGER NOT NULL REFERENCES products(id) ON DELETE CASCADE,
        template_id INTEGER REFERENCES templates(id) ON DELETE SET NULL,
        show_name INTEGER NOT NULL DEFAULT 1,
        show_price INTEGER NOT NULL DEFAULT 1,
        font_scale REAL NOT NULL DEFAULT 1.0,
        extra_text TEXT
    ))",
    R"(CREATE TABLE IF NOT EXISTS settings (
        key TEXT PRIMARY KEY,
        value TEXT
    ))",
    R"(CREATE TABLE IF NOT EXISTS designs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        width_mm REAL NOT NULL,
        height_mm REAL NOT NULL,
        data TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        updated_at INTEGER NOT NULL
    ))",
};

std::atomic<int> g_connection_counter{0};

[[noreturn]] void fail(const QSqlError& error) {
    // SQLite's own message ("database is locked", "file is not a database"...).
    QString message = error.databaseText();
    if (message.isEmpty()) message = error.text();
    // SQLITE_BUSY and SQLITE_LOCKED, with or without an extended code.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    if (numeric && ((code & 0xff) == 5 || (code & 0xff) == 6)) throw DatabaseBusy(message.toStdString());
    throw DatabaseError(message.toStdString());
}

// An SQLite URI that opens `path` only when it is there: a plain name would
// create the file.
QString existing_file_uri(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw");
}

qint64 now_seconds() { return QDateTime::currentSecsSinceEpoch(); }

// A null QString would bind as SQL NULL; for a required text it stands for
// the empty text that Qt code routinely produces as a null string.
QVariant required_text(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

QVariant optional_text(const std::optional<QString>& text) {
    return text ? required_text(*text) : QVariant(QMetaType::fromType<QString>());
}

QVariant optional_real(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

// SQL NULL as a null QString; any stored text, even empty, as a non-null one.
QString column_text(const QSqlQuery& q, int column) {
    if (q.isNull(column)) return QString();
    const QString text = q.value(column).toString();
    return text.isNull() ? QStringLiteral("") : text;
}

std::optional<QString> optional_column_text(const QSqlQuery& q, int column) {
    if (q.isNull(column)) return std::nullopt;
    return column_text(q, column);
}

// The searchable forms of a product, stored beside it so the store filters
// on them and a listing needs no folding: search_text applies the same rules
// in memory, and the two must agree.
const char* const SEARCH_COLUMNS[][2] = {
    {"name_folded", "TEXT NOT NULL DEFAULT ''"},
    {"code_folded", "TEXT NOT NULL DEFAULT ''"},
    {"gtin", "TEXT"},  // NULL when the code is no GTIN
};

// The columns of the shop's label loop, added to stores made before them.
const char* const LABEL_LOOP_COLUMNS[][2] = {
    {"net_quantity", "REAL"},   {"unit", "TEXT"},       {"best_before_days", "INTEGER"},
    {"lot", "TEXT"},            {"previous_price", "REAL"}, {"plu", "TEXT"},
    {"printed_at", "INTEGER"},  {"changed_at", "INTEGER NOT NULL DEFAULT 0"},
};

QVariant gtin_value(const QString& code) {
    const QString gtin = search_text::gtin14(code);
    return gtin.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(gtin);
}

// `folded_query` (LIKE's "%" and "_", as search_text::matches) as a GLOB
// pattern anywhere in the text. GLOB, unlike LIKE, never folds ASCII case on
// its own; the characters GLOB gives a meaning are matched literally.
QString glob_pattern(const QString& folded_query) {
    QString pattern = QStringLiteral("*");
    for (const QChar c : folded_query) {
        if (c == QLatin1Char('%'))
            pattern += QLatin1Char('*');
        else if (c == QLatin1Char('_'))
            pattern += QLatin1Char('?');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern + QLatin1Char('*');
}

class Statement {
public:
    Statement(const QSqlDatabase& db, const QString& sql) : _query(db) {
        if (!_query.prepare(sql)) fail(_query.lastError());
    }
    Statement& bind(const QVariant& value) {
        _query.addBindValue(value);
        return *this;
    }
    QSqlQuery& run() {
        if (!_query.exec()) fail(_query.lastError());
        return _query;
    }

private:
    QSqlQuery _query;
};

// Every column a product is read with, in the order row_to_product reads them.
const QString SELECT_PRODUCT = QStringLiteral(
    "SELECT id, name, code, symbology, price, category, notes, net_quantity, unit, best_before_days, lot, "
    "previous_price, plu, printed_at, changed_at FROM products");

std::optional<double> optional_column_real(const QSqlQuery& q, int column) {
    if (q.isNull(column)) return std::nullopt;
    return q.value(column).toDouble();
}

Product row_to_product(const QSqlQuery& q) {
    // Columns as SELECT_PRODUCT names them.
    Product p;
    p.id = q.value(0).toLongLong();
    p.name = column_text(q, 1);
    p.code = column_text(q, 2);
    p.symbology = column_text(q, 3);
    p.price = optional_column_real(q, 4);
    p.category = optional_column_text(q, 5);
    p.notes = optional_column_text(q, 6);
    p.net_quantity = optional_column_real(q, 7);
    p.unit = optional_column_text(q, 8);
    if (!q.isNull(9)) p.best_before_days = q.value(9).toInt();
    p.lot = optional_column_text(q, 10);
    p.previous_price = optional_column_real(q, 11);
    p.plu = optional_column_text(q, 12);
    if (!q.isNull(13)) p.printed_at = q.value(13).toLongLong();
    p.changed_at = q.value(14).toLongLong();
    return p;
}

// The columns a product write sets, in the order bind_product binds them,
// then the change time and the row's own times.
const QString INSERT_PRODUCT = QStringLiteral(
    "INSERT INTO products (name, code, symbology, price, category, notes, net_quantity, unit, "
    "best_before_days, lot, previous_price, plu, name_folded, code_folded, gtin, changed_at, created_at, "
    "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString UPDATE_PRODUCT = QStringLiteral(
    "UPDATE products SET name = ?, code = ?, symbology = ?, price = ?, category = ?, notes = ?, "
    "net_quantity = ?, unit = ?, best_before_days = ?, lot = ?, previous_price = ?, plu = ?, "
    "name_folded = ?, code_folded = ?, gtin = ?, changed_at = ?, updated_at = ? WHERE id = ?");

// Binds what a product write stores, its searchable forms included, so no
// write can leave them behind.
void bind_product(Statement& statement, const Product& product) {
    statement.bind(required_text(product.name)).bind(required_text(product.code));
    statement.bind(required_text(product.symbology)).bind(optional_real(product.price));
    statement.bind(optional_text(product.category)).bind(optional_text(product.notes));
    statement.bind(optional_real(product.net_quantity)).bind(optional_text(product.unit));
    statement.bind(product.best_before_days ? QVariant(*product.best_before_days)
                                            : QVariant(QMetaType::fromType<int>()));
    statement.bind(optional_text(product.lot)).bind(optional_real(product.previous_price));
    statement.bind(optional_text(product.plu));
    statement.bind(search_text::fold(product.name)).bind(search_text::fold(product.code));
    statement.bind(gtin_value(product.code));
}

qint64 now_ms() { return QDateTime::currentMSecsSinceEpoch(); }

// The change time a write gives a stored product: unchanged unless a value
// its label shows changes; then now, and always after its last printing, so
// a change in the same millisecond as a printing still counts.
qint64 changed_at_after(const Product& stored, const Product& written, qint64 now) {
    const bool label_changed =
        stored.name != written.name || stored.code != written.code || stored.price != written.price ||
        stored.unit.value_or(QString()) != written.unit.value_or(QString()) ||
        stored.net_quantity != written.net_quantity ||
        stored.category.value_or(QString()) != written.category.value_or(QString());
    if (!label_changed) return stored.changed_at;
    return stored.printed_at ? std::max(now, *stored.printed_at + 1) : now;
}

// The pending rule of is_pending in SQL; the pending index is built on
// exactly this text, which lets SQLite use it.
const char* const PENDING_TERM = "(printed_at IS NULL OR changed_at > printed_at)";

// The WHERE clause of a product filter and the values it binds, in order:
// search_text::matches_product over the stored searchable forms.
std::pair<QString, QVariantList> product_where(const ProductFilter& filter) {
    QStringList terms;
    QVariantList values;
    if (!filter.query.isEmpty()) {
        const search_text::ProductQuery query = search_text::product_query(filter.query);
        const QString pattern = glob_pattern(query.folded);
        QString term = QStringLiteral("(name_folded GLOB ? OR code_folded GLOB ?");
        values << pattern << pattern;
        if (!query.gtin.isEmpty()) {
            term += QStringLiteral(" OR gtin = ?");
            values << query.gtin;
        }
        terms << term + QLatin1Char(')');
    }
    if (!filter.category.isEmpty()) {
        terms << QStringLiteral("category = ?");
        values << filter.category;
    }
    if (filter.pending_only) terms << QString::fromLatin1(PENDING_TERM);
    if (terms.isEmpty()) return {QString(), values};
    return {QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND ")), values};
}

}  // namespace

Database::Database(const QString& path, StoreOpening opening)
    : _path(config::normalize_path(path)),
      _connection_name(QStringLiteral("orlimba-db-%1").arg(++g_connection_counter)) {
    const bool existing_only = opening == StoreOpening::ExistingOnly;
    if (existing_only) {
        if (!QFileInfo(_path).isFile()) throw StoreMissing("No such store: " + _path.toStdString());
    } else {
        const QString parent = QFileInfo(_path).absolutePath();
        if (!QDir().mkpath(parent)) {
            throw DatabaseError("No se pudo crear la carpeta " + parent.toStdString());
        }
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _connection_name);
        // The check above and the opening are not one step: the URI keeps a
        // store removed in between from being created again.
        db.setDatabaseName(existing_only ? existing_file_uri(_path) : _path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BUSY_TIMEOUT_MS);
        if (existing_only) options += QStringLiteral(";QSQLITE_OPEN_URI");
        db.setConnectOptions(options);
        _open = true;
        if (!db.open()) {
            const QSqlError error = db.lastError();
            db = QSqlDatabase();
            close();
            fail(error);
        }
    }
    try {
        // Off by default and per connection: without it the cascades of
        // label_layouts would not run.
        Statement(conn(), QStringLiteral("PRAGMA foreign_keys = ON")).run();
        _migrate();
    } catch (...) {
        close();
        throw;
    }
}

Database::~Database() { close(); }

void Database::close() {
    if (!_open) return;
    _open = false;
    _get_design_query.reset();  // a live query would keep the connection in use
    {
        QSqlDatabase db = QSqlDatabase::database(_connection_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(_connection_name);
}

QSqlDatabase Database::conn() const {
    if (!_open) throw DatabaseError("Cannot operate on a closed database.");
    return QSqlDatabase::database(_connection_name, false);
}

template <typename Write>
auto Database::_in_transaction(Write&& write) {
    // IMMEDIATE takes the write lock at the start, waiting for it as long as
    // the busy timeout allows. A deferred BEGIN would read first and then
    // find the lock taken, and SQLite fails such an upgrade at once rather
    // than wait (waiting could deadlock).
    Statement(conn(), QStringLiteral("BEGIN IMMEDIATE")).run();
    try {
        if constexpr (std::is_void_v<decltype(write())>) {
            write();
            Statement(conn(), QStringLiteral("COMMIT")).run();
        } else {
            auto result = write();
            Statement(conn(), QStringLiteral("COMMIT")).run();
            return result;
        }
    } catch (...) {
        QSqlQuery rollback(conn());
        rollback.exec(QStringLiteral("ROLLBACK"));  // the first failure is the one reported
        throw;
    }
}

void Database::_migrate() {
    Statement read_version(conn(), QStringLiteral("PRAGMA user_version"));
    QSqlQuery& version_query = read_version.run();
    // Reading the header is where a file that is not SQLite fails.
    if (!version_query.next()) fail(version_query.lastError());
    const int version = version_query.value(0).toInt();
    version_query.finish();  // no statement left running while the schema changes
    if (version >= SCHEMA_VERSION) return;  // used as it is, even when newer
    // One transaction: an opening cut short leaves the file as it was, and
    // the version is marked only with everything done.
    _in_transaction([&] {
        for (const char* statement : SCHEMA) {
            Statement(conn(), QString::fromUtf8(statement)).run();
        }
        _add_search_columns();
        _add_label_loop_columns();
        Statement(conn(), QStringLiteral("PRAGMA user_version = %1").arg(SCHEMA_VERSION)).run();
    });
}

QStringList Database::_product_columns_present() {
    QStringList present;
    Statement columns(conn(), QStringLiteral("SELECT name FROM pragma_table_info('products')"));
    QSqlQuery& q = columns.run();
    while (q.next()) present << q.value(0).toString();
    if (q.lastError().isValid()) fail(q.lastError());
    return present;
}

void Database::_add_search_columns() {
    const QStringList present = _product_columns_present();
    for (const auto& [name, type] : SEARCH_COLUMNS) {
        if (present.contains(QLatin1String(name))) continue;
        Statement(conn(), QStringLiteral("ALTER TABLE products ADD COLUMN %1 %2")
                              .arg(QLatin1String(name), QLatin1String(type)))
            .run();
    }
    // Folded here, not in SQL: SQLite knows nothing of the program's folding.
    std::vector<std::tuple<qint64, QString, QString>> rows;
    {
        Statement read(conn(), QStringLiteral("SELECT id, name, code FROM products"));
        QSqlQuery& q = read.run();
        while (q.next()) rows.emplace_back(q.value(0).toLongLong(), column_text(q, 1), column_text(q, 2));
        if (q.lastError().isValid()) fail(q.lastError());
    }
    Statement write(
        conn(),
        QStringLiteral("UPDATE products SET name_folded = ?, code_folded = ?, gtin = ? WHERE id = ?"));
    for (const auto& [id, name, code] : rows) {
        write.bind(search_text::fold(name))
            .bind(search_text::fold(code))
            .bind(gtin_value(code))
            .bind(id)
            .run();
    }
}

void Database::_add_label_loop_columns() {
    const QStringList present = _product_columns_present();
    for (const auto& [name, type] : LABEL_LOOP_COLUMNS) {
        if (present.contains(QLatin1String(name))) continue;
        Statement(conn(), QStringLiteral("ALTER TABLE products ADD COLUMN %1 %2")
                              .arg(QLatin1String(name), QLatin1String(type)))
            .run();
    }
    if (!present.contains(QLatin1String("changed_at")) && present.contains(QLatin1String("updated_at"))) {
        // Products stored before have never been printed by this program;
        // their last change is the last time they were written.
        Statement(conn(), QStringLiteral("UPDATE products SET changed_at = updated_at * 1000")).run();
    }
    Statement(conn(), QStringLiteral("CREATE INDEX IF NOT EXISTS idx_products_pending ON products(id) WHERE ") +
                          QString::fromLatin1(PENDING_TERM))
        .run();
}

std::vector<DesignListing> Database::list_designs(const QString& query) {
    // Every name is read and matched here: SQLite's LIKE folds only ASCII letters.
    QSqlQuery q(conn());
    // Read once, front to back: Qt then keeps no copy of every row.
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT id, name, width_mm, height_mm, updated_at FROM designs "
                                  "ORDER BY updated_at DESC, id DESC")) ||
        !q.exec())
        fail(q.lastError());
    const QString folded_query = search_text::fold(query);
    std::vector<DesignListing> rows;
    while (q.next()) {
        DesignListing row;
        row.name = column_text(q, 1);
        if (!query.isEmpty() && !search_text::matches(search_text::fold(row.name), folded_query)) continue;
        row.id = q.value(0).toLongLong();
        row.width_mm = q.value(2).toDouble();
        row.height_mm = q.value(3).toDouble();
        row.updated_at = q.value(4).toLongLong();
        rows.push_back(std::move(row));
    }
    if (q.lastError().isValid()) fail(q.lastError());
    return rows;
}

std::optional<DesignRow> Database::get_design(qint64 design_id) {
    if (!_get_design_query) {
        auto query = std::make_unique<QSqlQuery>(conn());
        if (!query->prepare(QStringLiteral("SELECT id, name, width_mm, height_mm, data, created_at, updated_at "
                                           "FROM designs WHERE id = ?"))) {
            fail(query->lastError());
        }
        _get_design_query = std::move(query);
    }
    QSqlQuery& q = *_get_design_query;
    q.addBindValue(design_id);
    if (!q.exec()) fail(q.lastError());
    if (!q.next()) {
        if (q.lastError().isValid()) fail(q.lastError());
        q.finish();
        return std::nullopt;
    }
    DesignRow row;
    row.id = q.value(0).toLongLong();
    row.name = column_text(q, 1);
    row.width_mm = q.value(2).toDouble();
    row.height_mm = q.value(3).toDouble();
    row.data = column_text(q, 4);
    row.created_at = q.value(5).toLongLong();
    row.updated_at = q.value(6).toLongLong();
    // Release the read so the statement holds no lock between calls.
    q.finish();
    return row;
}

qint64 Database::save_design(const QString& name, double width_mm, double height_mm, const QString& data_json,
                             std::optional<qint64> design_id) {
    return _in_transaction([&]() -> qint64 {
        const qint64 now = now_seconds();
        if (!design_id) {
            Statement statement(conn(), QStringLiteral("INSERT INTO designs (name, width_mm, height_mm, data, "
                                                       "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)"));
            statement.bind(required_text(name)).bind(width_mm).bind(height_mm).bind(required_text(data_json));
            QSqlQuery& q = statement.bind(now).bind(now).run();
            return q.lastInsertId().toLongLong();
        }
        // An id that no row has writes nothing and is returned all the same.
        Statement statement(conn(), QStringLiteral("UPDATE designs SET name = ?, width_mm = ?, height_mm = ?, "
                                                   "data = ?, updated_at = ? WHERE id = ?"));
        statement.bind(required_text(name)).bind(width_mm).bind(height_mm).bind(required_text(data_json));
        statement.bind(now).bind(*design_id).run();
        return *design_id;
    });
}

void Database::delete_design(qint64 design_id) {
    _in_transaction([&] {
        Statement(conn(), QStringLiteral("DELETE FROM designs WHERE id = ?")).bind(design_id).run();
    });
}

std::optional<qint64> Database::duplicate_design(qint64 design_id, const QString& name) {
    return _in_transaction([&]() -> std::optional<qint64> {
        const qint64 now = now_seconds();
        // The document is copied inside the store, never read into the program.
        Statement statement(conn(), QStringLiteral("INSERT INTO designs (name, width_mm, height_mm, data, "
                                                   "created_at, updated_at) SELECT ?, width_mm, height_mm, data, "
                                                   "?, ? FROM designs WHERE id = ?"));
        QSqlQuery& q = statement.bind(required_text(name)).bind(now).bind(now).bind(design_id).run();
        if (q.numRowsAffected() < 1) return std::nullopt;
        return q.lastInsertId().toLongLong();
    });
}

bool Database::rename_design(qint64 design_id, const QString& name) {
    return _in_transaction([&]() -> bool {
        Statement statement(conn(), QStringLiteral("UPDATE designs SET name = ?, updated_at = ? WHERE id = ?"));
        return statement.bind(required_text(name)).bind(now_seconds()).bind(design_id).run().numRowsAffected() > 0;
    });
}

std::optional<qint64> Database::other_design_named(const QString& name, std::optional<qint64> except_id) {
    Statement statement(conn(), QStringLiteral("SELECT id, name FROM designs"));
    QSqlQuery& q = statement.run();
    const QString wanted = search_text::fold(name.trimmed());
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (except_id && id == *except_id) continue;
        if (search_text::fold(column_text(q, 1).trimmed()) == wanted) return id;
    }
    if (q.lastError().isValid()) fail(q.lastError());
    return std::nullopt;
}

Product Database::add_product(Product product) {
    product.id = _in_transaction([&]() -> qint64 {
        const qint64 now = now_seconds();
        Statement statement(conn(), INSERT_PRODUCT);
        bind_product(statement, product);
        return statement.bind(now_ms()).bind(now).bind(now).run().lastInsertId().toLongLong();
    });
    return product;
}

void Database::update_product(const Product& product) {
    if (!product.id) throw std::invalid_argument("El producto no tiene id");
    _in_transaction([&] {
        Statement read(conn(), SELECT_PRODUCT + QStringLiteral(" WHERE id = ?"));
        QSqlQuery& found = read.bind(*product.id).run();
        if (!found.next()) {
            if (found.lastError().isValid()) fail(found.lastError());
            return;  // gone: nothing to update
        }
        const Product stored = row_to_product(found);
        found.finish();
        Statement statement(conn(), UPDATE_PRODUCT);
        bind_product(statement, product);
        statement.bind(changed_at_after(stored, product, now_ms())).bind(now_seconds()).bind(*product.id).run();
    });
}

void Database::delete_product(qint64 product_id) {
    _in_transaction([&] {
        // The product's label layouts go with it (ON DELETE CASCADE).
        Statement(conn(), QStringLiteral("DELETE FROM products WHERE id = ?")).bind(product_id).run();
    });
}

std::optional<Product> Database::get_product(qint64 product_id) {
    Statement statement(conn(), SELECT_PRODUCT + QStringLiteral(" WHERE id = ?"));
    QSqlQuery& q = statement.bind(product_id).run();
    if (!q.next()) {
        if (q.lastError().isValid()) fail(q.lastError());
        return std::nullopt;
    }
    return row_to_product(q);
}

std::vector<Product> Database::search_products(const QString& query, const std::optional<QString>& category) {
    const auto [where, values] = product_where({query, category.value_or(QString())});
    Statement statement(conn(), SELECT_PRODUCT + where + QStringLiteral(" ORDER BY name COLLATE NOCASE"));
    for (const QVariant& value : values) statement.bind(value);
    QSqlQuery& q = statement.run();
    std::vector<Product> products;
    while (q.next()) products.push_back(row_to_product(q));
    if (q.lastError().isValid()) fail(q.lastError());
    return products;
}

QStringList Database::categories() {
    Statement statement(conn(), QStringLiteral("SELECT DISTINCT category FROM products "
                                               "WHERE category IS NOT NULL AND category <> '' ORDER BY category"));
    QSqlQuery& q = statement.run();
    QStringList names;
    while (q.next()) names.append(column_text(q, 0));
    if (q.lastError().isValid()) fail(q.lastError());
    return names;
}

QString Database::get_setting(const QString& key, const QString& default_value) {
    Statement statement(conn(), QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    QSqlQuery& q = statement.bind(required_text(key)).run();
    if (!q.next()) {
        if (q.lastError().isValid()) fail(q.lastError());
        return default_value;
    }
    return column_text(q, 0);  // a stored null answers null, not the default
}

void Database::set_setting(const QString& key, const QString& value) {
    set_settings({{key, value}});
}

void Database::set_settings(const std::vector<std::pair<QString, QString>>& pairs) {
    _in_transaction([&] {
        Statement statement(conn(), QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?) "
                                                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
        for (const auto& [key, value] : pairs) {
            statement.bind(required_text(key))
                .bind(value.isNull() ? QVariant(QMetaType::fromType<QString>()) : value);
            statement.run();
        }
    });
}

std::vector<std::pair<QString, QString>> Database::all_settings() {
    Statement statement(conn(), QStringLiteral("SELECT key, value FROM settings ORDER BY key"));
    QSqlQuery& q = statement.run();
    std::vector<std::pair<QString, QString>> settings;
    while (q.next()) settings.emplace_back(column_text(q, 0), column_text(q, 1));
    if (q.lastError().isValid()) fail(q.lastError());
    return settings;
}

void Database::delete_settings(const QStringList& keys) {
    _in_transaction([&] {
        Statement statement(conn(), QStringLiteral("DELETE FROM settings WHERE key = ?"));
        for (const QString& key : keys) {
            statement.bind(required_text(key));
            statement.run();
        }
    });
}

ProductBatchResult Database::store_products(const std::vector<Product>& products, ExistingCode existing) {
    return _in_transaction([&] {
        ProductBatchResult result;
        const qint64 now = now_seconds();
        const qint64 now_millis = now_ms();
        // Prepared once for the whole batch: tens of thousands of rows.
        Statement find(conn(), SELECT_PRODUCT + QStringLiteral(" WHERE code = ? ORDER BY id LIMIT 1"));
        Statement insert(conn(), INSERT_PRODUCT);
        Statement update(conn(), UPDATE_PRODUCT);
        for (const Product& product : products) {
            QSqlQuery& found = find.bind(required_text(product.code)).run();
            std::optional<Product> stored;
            if (found.next()) stored = row_to_product(found);
            if (found.lastError().isValid()) fail(found.lastError());
            found.finish();
            if (stored && existing == ExistingCode::Skip) {
                ++result.skipped;
                continue;
            }
            Statement& write = stored ? update : insert;
            bind_product(write, product);
            if (stored) {
                write.bind(changed_at_after(*stored, product, now_millis)).bind(now).bind(stored->id.value_or(0)).run();
                ++result.updated;
            } else {
                write.bind(now_millis).bind(now).bind(now).run();
                ++result.inserted;
            }
        }
        return result;
    });
}

void Database::delete_products(const std::vector<qint64>& ids) {
    _in_transaction([&] {
        Statement statement(conn(), QStringLiteral("DELETE FROM products WHERE id = ?"));
        for (qint64 id : ids) statement.bind(id).run();
    });
}

namespace {

QString product_order(const ProductFilter& filter) {
    QString column;
    switch (filter.sort) {
        case ProductColumn::Name:
            column = QStringLiteral("name COLLATE NOCASE");
            break;
        case ProductColumn::Code:
            column = QStringLiteral("code");
            break;
        case ProductColumn::Symbology:
            column = QStringLiteral("symbology");
            break;
        case ProductColumn::Price:
            column = QStringLiteral("price");
            break;
        case ProductColumn::Category:
            column = QStringLiteral("category COLLATE NOCASE");
            break;
        case ProductColumn::Notes:
            column = QStringLiteral("notes COLLATE NOCASE");
            break;
    }
    const QString direction = filter.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    return QStringLiteral(" ORDER BY ") + column + direction + QStringLiteral(", id") + direction;
}

}  // namespace

qint64 Database::count_products(const ProductFilter& filter) {
    const auto [where, values] = product_where(filter);
    Statement statement(conn(), QStringLiteral("SELECT COUNT(*) FROM products") + where);
    for (const QVariant& value : values) statement.bind(value);
    QSqlQuery& q = statement.run();
    if (!q.next()) fail(q.lastError());
    return q.value(0).toLongLong();
}

std::vector<Product> Database::product_page(const ProductFilter& filter, int limit, qint64 offset) {
    const auto [where, values] = product_where(filter);
    Statement statement(conn(), SELECT_PRODUCT + where + product_order(filter) + QStringLiteral(" LIMIT ? OFFSET ?"));
    for (const QVariant& value : values) statement.bind(value);
    QSqlQuery& q = statement.bind(limit).bind(offset).run();
    std::vector<Product> products;
    while (q.next()) products.push_back(row_to_product(q));
    if (q.lastError().isValid()) fail(q.lastError());
    return products;
}

std::vector<ProductListing> Database::product_listing(const ProductFilter& filter) {
    const ProductFilter by_category{QString(), filter.category, filter.sort, filter.descending,
                                    filter.pending_only};
    const auto [where, values] = product_where(by_category);
    QSqlQuery q(conn());
    // Read once, front to back: Qt then keeps no copy of every row.
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT id, name, code FROM products") + where +
                   product_order(by_category)))
        fail(q.lastError());
    for (const QVariant& value : values) q.addBindValue(value);
    if (!q.exec()) fail(q.lastError());
    std::vector<ProductListing> rows;
    while (q.next()) rows.push_back({q.value(0).toLongLong(), column_text(q, 1), column_text(q, 2)});
    if (q.lastError().isValid()) fail(q.lastError());
    return rows;
}

std::vector<Product> Database::products_by_ids(const std::vector<qint64>& ids) {
    // Few enough per statement to stay far below SQLite's limit of bound values.
    constexpr std::size_t CHUNK = 500;
    std::unordered_map<qint64, Product> found;
    found.reserve(ids.size());
    for (std::size_t first = 0; first < ids.size(); first += CHUNK) {
        const std::size_t count = std::min(CHUNK, ids.size() - first);
        QString marks = QStringLiteral("?");
        for (std::size_t i = 1; i < count; ++i) marks += QStringLiteral(",?");
        Statement statement(conn(), SELECT_PRODUCT + QStringLiteral(" WHERE id IN (") + marks + QLatin1Char(')'));
        for (std::size_t i = 0; i < count; ++i) statement.bind(ids[first + i]);
        QSqlQuery& q = statement.run();
        while (q.next()) {
            Product product = row_to_product(q);
            found.emplace(*product.id, std::move(product));
        }
        if (q.lastError().isValid()) fail(q.lastError());
    }
    std::vector<Product> products;
    products.reserve(found.size());
    for (const qint64 id : ids) {
        const auto at = found.find(id);
        if (at != found.end()) products.push_back(at->second);
    }
    return products;
}

void Database::mark_printed(const std::vector<qint64>& ids, qint64 job_started_ms) {
    // Many ids per statement: a job of thousands of labels is marked at once.
    constexpr std::size_t CHUNK = 500;
    _in_transaction([&] {
        for (std::size_t first = 0; first < ids.size(); first += CHUNK) {
            const std::size_t count = std::min(CHUNK, ids.size() - first);
            QString marks = QStringLiteral("?");
            for (std::size_t i = 1; i < count; ++i) marks += QStringLiteral(",?");
            Statement statement(conn(), QStringLiteral("UPDATE products SET printed_at = ? WHERE changed_at <= ? "
                                                       "AND id IN (") +
                                            marks + QLatin1Char(')'));
            statement.bind(job_started_ms).bind(job_started_ms);
            for (std::size_t i = 0; i < count; ++i) statement.bind(ids[first + i]);
            statement.run();
        }
    });
}

bool is_pending(const Product& product) {
    return !product.printed_at || product.changed_at > *product.printed_at;
}

QStringList Database::barcode_codes_in_designs(const QString& symbology) {
    // The CASE keeps json_extract away from list entries that are not
    // objects (a bare string there would be read as malformed JSON).
    QSqlQuery query(conn());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral(
            "SELECT CASE WHEN entry.type = 'object' THEN json_extract(entry.value, '$.code') END "
            "FROM designs, json_each(CASE WHEN json_valid(designs.data) THEN designs.data ELSE '{}' END, "
            "                        '$.items') AS entry "
            "WHERE CASE WHEN entry.type = 'object' "
            "           THEN json_extract(entry.value, '$.kind') = 'barcode' "
            "                AND json_extract(entry.value, '$.symbology') = ? "
            "      END "
            "ORDER BY designs.id"))) {
        throw DatabaseError(query.lastError().text().toStdString());
    }
    query.addBindValue(symbology);
    if (!query.exec()) throw DatabaseError(query.lastError().text().toStdString());
    QStringList codes;
    while (query.next()) {
        const QVariant code = query.value(0);
        if (code.typeId() == QMetaType::QString) codes.append(code.toString());
    }
    return codes;
}
