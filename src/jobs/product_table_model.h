#pragma once
// The products a listing shows, for the products window and every job that
// prints what it shows.

#include <QAbstractTableModel>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "catalog/price.h"
#include "store/database.h"

// The products a filter shows. The listing (id, name and code of every
// product of the category, in the sort order) is read from the store when the
// category, the order or the store changes; the search text is matched
// against it in memory by search_text::matches_product, the rules of the
// store's own search, so a keystroke costs no store query over the whole
// catalogue. The other columns are read a page at a time as the view asks
// for rows, so a catalogue of 50 000 products costs a few pages of memory.
class ProductTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Rows read per store query; at most CACHED_PAGES pages are kept.
    static constexpr int PAGE_ROWS = 200;
    static constexpr int CACHED_PAGES = 8;
    // Name, code, symbology, price, category, notes.
    static constexpr int COLUMNS = 6;

    // `db` must outlive the model. Reads the listing at once (store errors propagate).
    ProductTableModel(Database& db, const catalog::PriceFormat& format, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Shows the products `query` finds (search_text::matches_product: name
    // or code, case and accents ignored, "%" and "_" as in LIKE, a GTIN in
    // any of its forms) in `category` (empty: every category).
    // Store errors propagate.
    void set_filter(const QString& query, const QString& category);
    // Shows only the pending products (is_pending) when `pending`. Store
    // errors propagate.
    void set_pending_only(bool pending);
    const ProductFilter& filter() const { return _filter; }
    void set_price_format(const catalog::PriceFormat& format);
    // Reads the listing again and forgets every cached page (after a change to the store).
    void refresh();

    // The product on `row`, read from the store when its page is not cached.
    std::optional<Product> product_at(int row) const;
    // Every product shown, in the shown order, read from the store now
    // (store errors propagate); products deleted meanwhile are left out.
    std::vector<Product> shown_products() const;
    // The ids of the products shown, in the shown order (no store query).
    const std::vector<qint64>& shown_ids() const { return _shown; }
    // How many store queries have read pages (to see that the model stays lazy).
    int pages_read() const { return _pages_read; }

private:
    struct Key {
        qint64 id = 0;
        QString folded_name;
        QString folded_code;
    };
    // Reads the listing of `filter` and shows what it matches; store errors
    // propagate and leave everything as it was.
    void _reload(const ProductFilter& filter);
    // Fills _shown from the listing and the search text.
    void _match();
    const std::vector<std::optional<Product>>* _page(int page) const;

    Database& _db;
    catalog::PriceFormat _format;
    ProductFilter _filter;
    // The category's products in the sort order, and the ids of those the search shows.
    std::vector<Key> _listing;
    std::vector<qint64> _shown;
    mutable std::map<int, std::vector<std::optional<Product>>> _pages;
    mutable std::vector<int> _page_order;  // oldest first
    mutable int _pages_read = 0;
};

// What "Imprimir etiquetas…" prints, and how many of them the table hides.
struct PrintChoice {
    std::vector<Product> products;
    int hidden = 0;
};

// The products `chosen` (by id): those `model` shows in the table's order,
// then those its filter hides, by id; or, when none is chosen, exactly the
// products it shows. Chosen products deleted meanwhile are left out. Store
// errors propagate.
PrintChoice products_to_print(Database& db, const ProductTableModel& model, const std::set<qint64>& chosen);

// How many products wait for their label to be printed again (their label's
// values changed since it was last printed, or it never was). Only a hint for
// the windows: a store that cannot be read counts 0, with a warning line.
qint64 pending_label_count(Database& db);
