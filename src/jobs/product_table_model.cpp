/*
 * Backs a flat Qt table of products with two levels of data: a listing of ids with folded names
 * and codes, read from the store for the filter's category, order and pending flag, and the full
 * rows, read lazily a page at a time. _reload reads a new listing and rebuilds everything inside
 * one model reset, while set_filter skips the store when only the search text changes and just
 * reruns _match. data and product_at reach rows through _page, which keeps at most CACHED_PAGES
 * pages. The free functions choose what a print job prints and count pending labels.
 */
#include "jobs/product_table_model.h"

#include <QCoreApplication>
#include <algorithm>

#include "barcode/barcodes.h"
#include "base/guarded.h"
#include "base/search_text.h"

ProductTableModel::ProductTableModel(Database& db, const catalog::PriceFormat& format, QObject* parent)
    : QAbstractTableModel(parent), _db(db), _format(format) {
    // _filter is still default-constructed here, so the first listing uses the default filter; a
    // store error propagates out of the constructor.
    _reload(_filter);
}

int ProductTableModel::rowCount(const QModelIndex& parent) const {
    // Qt counts rows in int, so a larger listing is clamped to INT_MAX; any valid parent gets 0
    // because the table has no children.
    return parent.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(_shown.size(), INT_MAX));
}

int ProductTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMNS;
}

void ProductTableModel::_reload(const ProductFilter& filter) {
    // Read before anything changes: a store error leaves the model as it was.
    std::vector<ProductListing> rows = _db.product_listing(filter);
    std::vector<Key> listing;
    listing.reserve(rows.size());
    // The store keeps the folded forms beside each product: folding half a
    // million names again here took longer than reading them.
    for (ProductListing& row : rows)
        listing.push_back({row.id, std::move(row.folded_name), std::move(row.folded_code)});
    beginResetModel();
    _filter = filter;
    _listing = std::move(listing);
    // Pages are keyed by position in _shown, so a new listing invalidates every cached page.
    _pages.clear();
    _page_order.clear();
    _match();
    endResetModel();
}

// The query is parsed once and each key is then tested against it; _shown keeps the listing's
// order, so the store's sort survives the search.
void ProductTableModel::_match() {
    _shown.clear();
    const search_text::ProductQuery query = search_text::product_query(_filter.query);
    for (const Key& key : _listing) {
        if (search_text::matches_product(key.folded_name, key.folded_code, query))
            _shown.push_back(key.id);
    }
}

// Page p covers rows p*PAGE_ROWS up to the next PAGE_ROWS, e.g. page 2 is rows 400 to 599; the
// last page may be shorter and a page past the end gives nullptr. The pointer refers into _pages
// and lasts until that page is evicted.
const std::vector<std::optional<Product>>* ProductTableModel::_page(int page) const {
    const auto found = _pages.find(page);
    if (found != _pages.end()) return &found->second;
    const std::size_t first = static_cast<std::size_t>(page) * PAGE_ROWS;
    const std::size_t last = std::min(_shown.size(), first + PAGE_ROWS);
    if (first >= last) return nullptr;
    const std::vector<qint64> ids(_shown.begin() + std::ptrdiff_t(first),
                                  _shown.begin() + std::ptrdiff_t(last));
    std::vector<Product> products;
    try {
        products = _db.products_by_ids(ids);
    } catch (const DatabaseError&) {
        // A view asking for data cannot be told; the rows stay blank and
        // the next refresh tries again.
        return nullptr;
    }
    ++_pages_read;
    // By row: a product deleted since the listing was read leaves its row blank.
    std::vector<std::optional<Product>> rows(ids.size());
    std::size_t next = 0;
    // Walks ids and the returned products side by side, advancing in products only on a match, so
    // it depends on the products coming back in the order of ids. For example, ids 5, 7, 9 with 7
    // deleted give products 5 and 9 in rows 0 and 2, and row 1 stays empty.
    for (std::size_t at = 0; at < ids.size() && next < products.size(); ++at) {
        if (*products[next].id == ids[at]) rows[at] = std::move(products[next++]);
    }
    // Eviction follows read order, not use: a cache hit returns early and never moves its page, so
    // the ninth distinct page read drops the first one read.
    if (static_cast<int>(_page_order.size()) >= CACHED_PAGES) {
        _pages.erase(_page_order.front());
        _page_order.erase(_page_order.begin());
    }
    _page_order.push_back(page);
    return &(_pages[page] = std::move(rows));
}

// Row 450 is page 2, position 50; the product comes back as a copy of the cached one.
std::optional<Product> ProductTableModel::product_at(int row) const {
    if (row < 0 || row >= rowCount()) return std::nullopt;
    const std::vector<std::optional<Product>>* page = _page(row / PAGE_ROWS);
    const std::size_t at = static_cast<std::size_t>(row % PAGE_ROWS);
    if (!page || at >= page->size()) return std::nullopt;
    return (*page)[at];
}

// One store query for every shown id, bypassing the page cache.
std::vector<Product> ProductTableModel::shown_products() const {
    return _db.products_by_ids(_shown);
}

QVariant ProductTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    // Alignment is answered before any product lookup, so it never costs a page read.
    if (role == Qt::TextAlignmentRole) {
        return index.column() == int(ProductColumn::Price) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                           : QVariant();
    }
    // Only these two roles read a page; every other role returns empty without touching the store.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return QVariant();
    const std::optional<Product> product = product_at(index.row());
    if (!product) return QVariant();
    switch (static_cast<ProductColumn>(index.column())) {
        case ProductColumn::Name:
            return product->name;
        case ProductColumn::Code:
            return product->code;
        case ProductColumn::Symbology:
            return symbology_label(product->symbology);
        case ProductColumn::Price:
            return product->price ? catalog::format_price(*product->price, _format) : QString();
        case ProductColumn::Category:
            return product->category.value_or(QString());
        case ProductColumn::Notes: {
            const QString notes = product->notes.value_or(QString());
            // The cell flattens line breaks so the notes fit one line, while the tooltip shows
            // them whole.
            return role == Qt::DisplayRole ? QString(notes).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                           : notes;
        }
    }
    return QVariant();
}

QVariant ProductTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Vertical) return section + 1;
    // Titles are indexed by section, the same number data and sort cast to ProductColumn, so their
    // order follows that enum's.
    static const char* const titles[COLUMNS] = {QT_TR_NOOP("Nombre"),    QT_TR_NOOP("Código"),
                                                QT_TR_NOOP("Tipo"),      QT_TR_NOOP("Precio"),
                                                QT_TR_NOOP("Categoría"), QT_TR_NOOP("Notas")};
    if (section < 0 || section >= COLUMNS) return QVariant();
    return tr(titles[section]);
}

void ProductTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= COLUMNS) return;
    guarded([&] {
        ProductFilter sorted = _filter;
        sorted.sort = static_cast<ProductColumn>(column);
        sorted.descending = order == Qt::DescendingOrder;
        // The view asks for the order it already has when sorting is turned on.
        if (sorted.sort == _filter.sort && sorted.descending == _filter.descending) return;
        _reload(sorted);
    });
}

void ProductTableModel::set_filter(const QString& query, const QString& category) {
    // A new category needs a new listing from the store, so the query goes into the same reload.
    if (category != _filter.category) {
        ProductFilter filtered = _filter;
        filtered.query = query;
        filtered.category = category;
        _reload(filtered);
        return;
    }
    if (query == _filter.query) return;
    // Only the search changed: the listing in memory answers it.
    beginResetModel();
    _filter.query = query;
    _pages.clear();
    _page_order.clear();
    _match();
    endResetModel();
}

void ProductTableModel::set_pending_only(bool pending) {
    if (pending == _filter.pending_only) return;
    ProductFilter filtered = _filter;
    filtered.pending_only = pending;
    _reload(filtered);
}

void ProductTableModel::set_price_format(const catalog::PriceFormat& format) {
    _format = format;
    // Prices are formatted in data, so repainting every cell is enough and no reload is needed.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, COLUMNS - 1));
}

void ProductTableModel::refresh() {
    _reload(_filter);
}

PrintChoice products_to_print(Database& db, const ProductTableModel& model, const std::set<qint64>& chosen) {
    // No choice means exactly what is shown, with none hidden.
    if (chosen.empty()) return {model.shown_products(), 0};
    std::vector<qint64> ids;
    ids.reserve(chosen.size());
    // Erasing each shown id leaves the hidden ones behind. For example, with 9, 3 and 5 shown and
    // {3, 4, 9} chosen, the ids become 9, 3, 4 and only 4 is hidden; hidden ids follow in
    // ascending order because std::set keeps them sorted.
    std::set<qint64> hidden = chosen;
    for (const qint64 id : model.shown_ids()) {
        if (hidden.erase(id) > 0) ids.push_back(id);
    }
    ids.insert(ids.end(), hidden.begin(), hidden.end());
    PrintChoice choice{db.products_by_ids(ids), 0};
    // Counted after reading: a hidden product deleted meanwhile is not printed, nor counted.
    for (const Product& product : choice.products)
        if (hidden.count(*product.id) > 0) ++choice.hidden;
    return choice;
}

qint64 pending_label_count(Database& db) {
    // Only pending_only is set, so the count covers every category and ignores any search.
    ProductFilter pending;
    pending.pending_only = true;
    try {
        return db.count_products(pending);
    } catch (const DatabaseError& error) {
        qWarning("Pending labels not counted: %s", error.what());
        return 0;
    }
}
