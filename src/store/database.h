#pragma once
// The label store: one SQLite file ("orlimba.db") or a PostgreSQL database on
// a shop server, holding the saved designs, a product catalogue, templates,
// label layouts and settings, with the same behaviour on both. Every write is
// committed before it returns; every error reaches the caller as a
// DatabaseError carrying the engine's message.

#include "base/store_address.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// 5: designs and products carry a revision.
// 6: a trigram index of the products' folded name and code.
// 7: SQLite's trigram index keeps only which rows hold each trigram.
inline constexpr int SCHEMA_VERSION = 7;

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another program held the store's lock for longer than the wait
// (BUSY_TIMEOUT_MS); SQLite's message as the text.
class DatabaseBusy : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Saving with an expected revision found the row changed by someone else
// meanwhile, or deleted; the message says which.
class StoreConflict : public DatabaseError {
public:
    enum class Reason { Changed, Deleted };
    StoreConflict(Reason reason, const std::string& message, qint64 current_revision = 0)
        : DatabaseError(message), _reason(reason), _current_revision(current_revision) {}
    Reason reason() const { return _reason; }
    // The revision the store holds now (Changed), to save over it knowingly.
    qint64 current_revision() const { return _current_revision; }

private:
    Reason _reason;
    qint64 _current_revision;
};

// The file to open as it stands is not there; nothing was created.
class StoreMissing : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Whether opening a store may create its file and folder.
enum class StoreOpening { CreateWhenMissing, ExistingOnly };

// How long a statement waits for another program's lock before failing.
inline constexpr int BUSY_TIMEOUT_MS = 5000;

// All columns of a designs row. Times are whole seconds since the epoch.
struct DesignRow {
    qint64 id = 0;
    QString name;
    double width_mm = 0;
    double height_mm = 0;
    QString data;
    qint64 created_at = 0;
    qint64 updated_at = 0;
    qint64 revision = 0;  // 1 when created, one more on every change
};

// What a checked save stored: the design's id and its new revision.
struct SavedDesign {
    qint64 id = 0;
    qint64 revision = 0;
};

// A listing row: the design without its document.
struct DesignListing {
    qint64 id = 0;
    QString name;
    double width_mm = 0;
    double height_mm = 0;
    qint64 updated_at = 0;
    qint64 revision = 0;
};

// A product record. Required texts given as null QStrings are stored as
// empty text; nullopt in the optional fields is SQL NULL.
struct Product {
    std::optional<qint64> id;
    QString name;
    QString code;
    QString symbology;
    std::optional<double> price;
    std::optional<QString> category;
    std::optional<QString> notes;
    // The members below have initializers so that the brace lists of the
    // seven members above stay complete.
    // Net contents: an amount of `unit`, one of the codes "kg", "g", "l",
    // "ml", "m", "m²", "ud" (catalog/units.h reads and writes them).
    std::optional<double> net_quantity{};
    std::optional<QString> unit{};
    std::optional<int> best_before_days{};  // from the day it is packed
    std::optional<QString> lot{};
    std::optional<double> previous_price{};  // the price before an offer
    std::optional<QString> plu{};            // the till's item number, up to 5 digits
    // Milliseconds since the epoch, kept by the store (ignored on writes):
    // when a label of it was last printed (none: never) and when a value
    // its label shows (name, code, price, unit, net quantity, category)
    // last changed.
    std::optional<qint64> printed_at{};
    qint64 changed_at = 0;
    // The stored row's revision (1 when created, one more on every update);
    // 0 for a product not read from the store. update_product checks it.
    qint64 revision = 0;
};

// A product is pending when its label shows something it has not printed
// yet: never printed, or changed since.
bool is_pending(const Product& product);

// What a batch of products does with a code the store already holds.
enum class ExistingCode { Update, Skip };

// What one batch wrote: new rows, rows updated in place, and products left
// out because their code was stored already.
struct ProductBatchResult {
    int inserted = 0;
    int updated = 0;
    int skipped = 0;
};

// Columns a product listing can be ordered by, in the products table's order.
enum class ProductColumn { Name, Code, Symbology, Price, Category, Notes };

// Which products a listing shows: `query` finds products as
// search_text::matches_product does (name or code, case and accents ignored,
// "%" and "_" as in LIKE, a GTIN in its 12-, 13- or 14-digit form), used
// verbatim; an empty category keeps every category, any other is compared
// exactly.
struct ProductFilter {
    QString query;
    QString category;
    ProductColumn sort = ProductColumn::Name;
    bool descending = false;
    // Only the pending products (is_pending).
    bool pending_only = false;
};

// A product's place in a listing: its id and the searchable (folded) forms
// of its name and code, as search_text::fold makes them, nothing else.
struct ProductListing {
    qint64 id = 0;
    QString folded_name;
    QString folded_code;
};

class QSqlQuery;
class StoreNotifier;
class StoreDialect;

class Database {
public:
    // Opens the file (creating it and its parent folder when missing, unless
    // `opening` is ExistingOnly: then StoreMissing and nothing created) and
    // migrates it to SCHEMA_VERSION. Throws DatabaseError.
    explicit Database(const QString& path, StoreOpening opening = StoreOpening::CreateWhenMissing);
    // A SQLite file as above, or a PostgreSQL database that must exist
    // (its tables are created when missing, unless `opening` is
    // ExistingOnly: then StoreMissing). Connection errors name the host and
    // the database, never the password. Throws DatabaseError.
    explicit Database(const StoreAddress& address, StoreOpening opening = StoreOpening::CreateWhenMissing);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Closes the connection; later operations throw DatabaseError. Safe to repeat.
    void close();
    // The SQLite file; empty for a server.
    const QString& path() const { return _path; }
    const StoreAddress& address() const { return _address; }
    // Tells of other programs' changes to this store (only a server can).
    StoreNotifier& notifier() { return *_notifier; }

    // Most recently saved first, the higher id first within one second. A
    // non-empty `query` keeps the names that search_text::matches (case and
    // accents ignored, "%" and "_" as in LIKE); it is used verbatim, not trimmed.
    std::vector<DesignListing> list_designs(const QString& query = QString());
    std::optional<DesignRow> get_design(qint64 design_id);
    // Inserts without an id, updates with one; returns the design's id.
    qint64 save_design(const QString& name, double width_mm, double height_mm, const QString& data_json,
                       std::optional<qint64> design_id = std::nullopt);
    // Updates `design_id` only while it is still at `expected_revision`, in
    // one statement; StoreConflict when it changed or was deleted meanwhile.
    // Without an id it inserts (the expected revision is not used).
    SavedDesign save_design_checked(const QString& name, double width_mm, double height_mm,
                                    const QString& data_json, std::optional<qint64> design_id,
                                    qint64 expected_revision);
    void delete_design(qint64 design_id);
    // A new design named `name` with the size and document of `design_id`,
    // created and changed now; its id, or nullopt when `design_id` is gone.
    std::optional<qint64> duplicate_design(qint64 design_id, const QString& name);
    // Renames the design and dates the change now; false when it is gone.
    bool rename_design(qint64 design_id, const QString& name);
    // The id of a design other than `except_id` whose name is `name`, both
    // trimmed and compared without regard to case or accents; nullopt when
    // no other design has that name.
    std::optional<qint64> other_design_named(const QString& name,
                                             std::optional<qint64> except_id = std::nullopt);

    // The product as stored: its id and revision set.
    Product add_product(Product product);
    // Throws std::invalid_argument("El producto no tiene id") without an id.
    // A product with a revision is updated only while the stored row is
    // still at it (StoreConflict otherwise); revision 0 updates whatever is
    // stored. Returns the new revision (0 when the product is gone and no
    // revision was given).
    qint64 update_product(const Product& product);
    void delete_product(qint64 product_id);
    std::optional<Product> get_product(qint64 product_id);
    // The products `query` finds (as ProductFilter's query) in `category`
    // (exactly; none or empty: every category), by name ignoring case.
    std::vector<Product> search_products(const QString& query = QString(),
                                         const std::optional<QString>& category = std::nullopt);
    QStringList categories();

    // Stores every product of `products` in ONE transaction: on any failure
    // (a lock held too long, a full disk, the process killed) nothing of the
    // batch is stored. A product whose code is already stored (or came
    // earlier in the batch) updates the first product with that code, or is
    // skipped, as `existing` says.
    ProductBatchResult store_products(const std::vector<Product>& products, ExistingCode existing);
    // Deletes all of them in one transaction; unknown ids are ignored.
    void delete_products(const std::vector<qint64>& ids);
    // How many products `filter` shows, and one page of them (its order is
    // total: equal sort values are ordered by id).
    qint64 count_products(const ProductFilter& filter);
    std::vector<Product> product_page(const ProductFilter& filter, int limit, qint64 offset);
    // Every product of `filter`'s category in `filter`'s order (total, as
    // product_page), as ids, names and codes; `filter.query` is not applied.
    std::vector<ProductListing> product_listing(const ProductFilter& filter);
    // The products with these ids, in the order given; ids not stored are left out.
    std::vector<Product> products_by_ids(const std::vector<qint64>& ids);
    // Marks the products printed by a job that began at `job_started_ms`
    // (milliseconds since the epoch), in one transaction. A product changed
    // after the job began stays pending: its label printed older values.
    void mark_printed(const std::vector<qint64>& ids, qint64 job_started_ms);

    // The codes typed into the stored designs' barcodes of `symbology`, as
    // typed, in the order of the designs; entries that are not barcodes or
    // documents that are not JSON are passed over.
    QStringList barcode_codes_in_designs(const QString& symbology);

    // A null QString (isNull()) stands for SQL NULL / none.
    QString get_setting(const QString& key, const QString& default_value = QString());
    void set_setting(const QString& key, const QString& value);
    // Several settings in one transaction: all of them are stored, or none.
    void set_settings(const std::vector<std::pair<QString, QString>>& pairs);
    // Every stored setting in key order; a stored NULL is a null QString.
    std::vector<std::pair<QString, QString>> all_settings();
    // Deletes these settings in one transaction; keys not stored are ignored.
    void delete_settings(const QStringList& keys);

private:
    friend struct DatabaseTestAccess;  // tests/store_test_access.h
    friend struct StoreCopier;         // store/store_copy.cpp
    // The open connection (throws DatabaseError after close). Let every copy
    // go before close(), or Qt warns that the connection is still in use.
    QSqlDatabase conn() const;
    void _open_sqlite(StoreOpening opening);
    void _open_server(StoreOpening opening);
    void _migrate();
    int _schema_version();
    // Tells the server's listeners what a write changed, on commit; nothing on SQLite.
    void _notify(const char* what);
    // Adds the folded search columns of products that are missing and fills
    // them for every stored product.
    void _add_search_columns();
    // Adds the missing columns of the shop's label loop (net quantity, unit,
    // dates, offers, PLU, printed and changed times) and the pending index.
    void _add_label_loop_columns();
    // Adds the trigram index the product search narrows its rows with.
    void _add_search_index();
    QStringList _product_columns_present();
    // The ids (a JSON array) SQLite's trigram index leaves for a search of
    // `filter`, which the search then checks row by row; empty when the
    // search reads the table instead (always on a server).
    QString _search_candidates(const ProductFilter& filter);
    // store_products's writes, in chunks of rows per statement; inside the
    // caller's transaction.
    ProductBatchResult _store_products_in_chunks(const std::vector<Product>& products, ExistingCode existing);
    // Runs `write` in one transaction, committed before returning; rolled
    // back and rethrown on failure.
    template <typename Write>
    auto _in_transaction(Write&& write);

    StoreAddress _address;
    std::unique_ptr<StoreDialect> _dialect;
    std::unique_ptr<StoreNotifier> _notifier;
    QString _path;
    QString _connection_name;  // Qt's per-connection registry key
    bool _open = false;
    // get_design runs once per listed design on every library reload, so its
    // statement is prepared once per connection.
    std::unique_ptr<QSqlQuery> _get_design_query;
};
