/*
 * Implements the products window and its lazy table model. The model keeps a folded listing of
 * ids, names and codes for the current category and sort. It filters that listing in memory by the
 * search text into _shown, and reads full products from the store only a page at a time as the
 * view asks for rows, keeping a bounded number of pages. The window builds the widgets and routes
 * every button, shortcut and signal through guarded. It opens each dialog at most once through a
 * QPointer, and calls refresh after any change to the store so the format, categories and listing
 * are read again.
 */
#include "ui/products_window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "barcodes.h"
#include "catalog/csv.h"
#include "catalog/import.h"
#include "i18n.h"
#include "search_text.h"
#include "ui/dialogs.h"
#include "ui/import_dialog.h"
#include "ui/lang_menu.h"
#include "ui/print_labels_dialog.h"
#include "ui/product_dialogs.h"
#include "ui/qt_helpers.h"

namespace {

// Must match the ProductColumn cases, the header titles and the column widths below, which are all
// indexed by column number.
constexpr int COLUMNS = 6;

// Turns a stored symbology key into its translated label from SYMBOLOGIES; a key not in that table
// is shown exactly as stored.
QString symbology_label(const QString& key) {
    for (const auto& [symbology, label] : SYMBOLOGIES) {
        if (symbology == key) return i18n::tr(label);
    }
    return key;
}

}  // namespace

ProductTableModel::ProductTableModel(Database& db, const catalog::PriceFormat& format, QObject* parent)
    : QAbstractTableModel(parent), _db(db), _format(format) {
    // _filter is still default-constructed here, so the first listing uses whatever sort and empty
    // query that default holds.
    _reload(_filter);
}

int ProductTableModel::rowCount(const QModelIndex& parent) const {
    // Clamped to INT_MAX because Qt counts rows in int; a valid parent has no children because the
    // model is flat.
    return parent.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(_shown.size(), INT_MAX));
}

int ProductTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMNS;
}

void ProductTableModel::_reload(const ProductFilter& filter) {
    // Read before anything changes: a store error leaves the model as it was.
    const std::vector<ProductListing> rows = _db.product_listing(filter);
    // Names and codes are folded once here, so each keystroke in set_filter only compares prepared
    // strings.
    std::vector<Key> listing;
    listing.reserve(rows.size());
    for (const ProductListing& row : rows)
        listing.push_back({row.id, search_text::fold(row.name), search_text::fold(row.code)});
    beginResetModel();
    _filter = filter;
    _listing = std::move(listing);
    // Cached pages are indexed by position in _shown, which the new listing changes, so they are
    // dropped inside the reset.
    _pages.clear();
    _page_order.clear();
    _match();
    endResetModel();
}

void ProductTableModel::_match() {
    _shown.clear();
    // The query is folded the same way as the keys so case and accents are ignored on both sides;
    // a product is kept, in listing order, when either its name or its code matches.
    const QString folded = search_text::fold(_filter.query);
    for (const Key& key : _listing) {
        if (search_text::matches(key.folded_name, folded) || search_text::matches(key.folded_code, folded))
            _shown.push_back(key.id);
    }
}

// Returns the cached rows of page `page`, or reads them. Page p covers _shown positions
// p*PAGE_ROWS up to the next multiple, so page 2 is rows 400–599, and the last page may be
// shorter. nullptr means the page is past the end or the store failed. The pointer is only good
// until that page is evicted or the cache is cleared.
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
    // Walks ids and products together, relying on the store returning products in the order of
    // ids: with ids {5, 9, 12} and products {5, 12}, row 0 gets 5, row 1 stays empty and row 2
    // gets 12.
    std::size_t next = 0;
    for (std::size_t at = 0; at < ids.size() && next < products.size(); ++at) {
        if (*products[next].id == ids[at]) rows[at] = std::move(products[next++]);
    }
    // First in, first out: once CACHED_PAGES pages are held, the page read earliest is dropped
    // even if it was used since, because a cache hit does not reorder _page_order.
    if (static_cast<int>(_page_order.size()) >= CACHED_PAGES) {
        _pages.erase(_page_order.front());
        _page_order.erase(_page_order.begin());
    }
    _page_order.push_back(page);
    return &(_pages[page] = std::move(rows));
}

std::optional<Product> ProductTableModel::product_at(int row) const {
    if (row < 0 || row >= rowCount()) return std::nullopt;
    // Row 450 is index 50 of page 2; an empty result means the row is out of range, its page could
    // not be read, or its product was deleted.
    const std::vector<std::optional<Product>>* page = _page(row / PAGE_ROWS);
    const std::size_t at = static_cast<std::size_t>(row % PAGE_ROWS);
    if (!page || at >= page->size()) return std::nullopt;
    return (*page)[at];
}

std::vector<Product> ProductTableModel::shown_products() const {
    // Asks the store for every shown id in one call, bypassing the page cache.
    return _db.products_by_ids(_shown);
}

QVariant ProductTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    // Prices are right-aligned; every other column uses the view's default alignment.
    if (role == Qt::TextAlignmentRole) {
        return index.column() == int(ProductColumn::Price) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                           : QVariant();
    }
    // Each display or tooltip request may read a page through product_at, so the first paint of a
    // page costs one store query.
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
            // Formatted on every request with the current _format, so set_price_format needs no
            // reread of pages.
            return product->price ? catalog::format_price(*product->price, _format) : QString();
        case ProductColumn::Category:
            return product->category.value_or(QString());
        case ProductColumn::Notes: {
            const QString notes = product->notes.value_or(QString());
            // Line breaks become spaces in the single-line cell, while the tooltip keeps the notes
            // as written.
            return role == Qt::DisplayRole ? QString(notes).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                           : notes;
        }
    }
    return QVariant();
}

QVariant ProductTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    // Row headers are 1-based positions in the shown list, not product ids.
    if (orientation == Qt::Vertical) return section + 1;
    static const char* const titles[COLUMNS] = {"Nombre", "Código", "Tipo", "Precio", "Categoría", "Notas"};
    if (section < 0 || section >= COLUMNS) return QVariant();
    // The titles hold accented UTF-8 source text and are translated on every call.
    return i18n::tr(QString::fromUtf8(titles[section]));
}

void ProductTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= COLUMNS) return;
    // Runs guarded because the view calls sort from a header click, where a store error must not
    // escape; on failure _reload keeps the old listing and filter.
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
    // A new category needs a new listing from the store, which also takes the query; the store is
    // read before _filter changes, so an error keeps the old filter.
    if (category != _filter.category) {
        ProductFilter filtered = _filter;
        filtered.query = query;
        filtered.category = category;
        _reload(filtered);
        return;
    }
    // Same category and same query: nothing changes and no reset is emitted.
    if (query == _filter.query) return;
    // Only the search changed: the listing in memory answers it.
    beginResetModel();
    _filter.query = query;
    _pages.clear();
    _page_order.clear();
    _match();
    endResetModel();
}

void ProductTableModel::set_price_format(const catalog::PriceFormat& format) {
    _format = format;
    // Only repaints: the rows and cached products stay, since prices are formatted at display
    // time; nothing is emitted when no rows are shown.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, COLUMNS - 1));
}

void ProductTableModel::refresh() {
    _reload(_filter);
}

ProductsWindow::ProductsWindow(Database& db, QWidget* parent)
    : QMainWindow(parent), _db(db), _format(catalog::load_price_format(db)) {
    setWindowTitle(i18n::tr(QStringLiteral("Orlimba — Productos")));
    setWindowIcon(app_icon());
    resize(980, 620);
    lang_menu::add_language_menu(this);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout();
    _search = new QLineEdit(central);
    _search->setPlaceholderText(i18n::tr(QStringLiteral("Buscar por nombre o código…")));
    _search->setClearButtonEnabled(true);
    top->addWidget(_search, 2);
    _category = new QComboBox(central);
    _category->setMinimumContentsLength(16);
    top->addWidget(_category, 1);
    _new_button = new QPushButton(i18n::tr(QStringLiteral("Nuevo")), central);
    _edit_button = new QPushButton(i18n::tr(QStringLiteral("Editar")), central);
    _delete_button = new QPushButton(i18n::tr(QStringLiteral("Eliminar")), central);
    top->addWidget(_new_button);
    top->addWidget(_edit_button);
    top->addWidget(_delete_button);
    _print_labels_button = new QPushButton(i18n::tr(QStringLiteral("Imprimir etiquetas…")), central);
    top->addWidget(_print_labels_button);
    layout->addLayout(top);

    _model = new ProductTableModel(_db, _format, this);
    _table = new QTableView(central);
    _table->setModel(_model);
    _table->setSelectionBehavior(QAbstractItemView::SelectRows);
    _table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    _table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _table->setAlternatingRowColors(true);
    _table->setWordWrap(false);
    _table->verticalHeader()->setDefaultSectionSize(_table->fontMetrics().height() + 8);
    _table->horizontalHeader()->setStretchLastSection(true);
    // The indicator is set before sorting is enabled, since enabling sorting makes the view call
    // sort with this column and order.
    _table->horizontalHeader()->setSortIndicator(int(ProductColumn::Name), Qt::AscendingOrder);
    _table->setSortingEnabled(true);
    const int widths[COLUMNS] = {260, 140, 110, 90, 140, 160};
    for (int c = 0; c < COLUMNS; ++c) _table->setColumnWidth(c, widths[c]);
    layout->addWidget(_table, 1);

    auto* bottom = new QHBoxLayout();
    _count = new QLabel(central);
    bottom->addWidget(_count);
    bottom->addStretch();
    _price_format_button = new QPushButton(i18n::tr(QStringLiteral("Formato de precio…")), central);
    _import_button = new QPushButton(i18n::tr(QStringLiteral("Importar CSV…")), central);
    _export_button = new QPushButton(i18n::tr(QStringLiteral("Exportar CSV…")), central);
    bottom->addWidget(_price_format_button);
    bottom->addWidget(_import_button);
    bottom->addWidget(_export_button);
    layout->addLayout(bottom);
    setCentralWidget(central);

    // Called only after _model exists, because _fill_categories checks the model to keep the
    // filter in step with the box.
    _fill_categories();
    _update_count();

    // Typing and picking a category both go through _apply_filter, which reads both widgets, so
    // either change applies the pair together.
    connect(_search, &QLineEdit::textChanged, this, [this] { guarded([this] { _apply_filter(); }); });
    connect(_category, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { _apply_filter(); }); });
    connect(_new_button, &QPushButton::clicked, this, [this] { guarded([this] { _new_product(); }); });
    connect(_edit_button, &QPushButton::clicked, this, [this] { guarded([this] { _edit_current(); }); });
    connect(_table, &QTableView::doubleClicked, this, [this] { guarded([this] { _edit_current(); }); });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), _table);
    // WidgetWithChildrenShortcut limits F2 and Delete to when the table has focus, so Delete in
    // the search field still edits the text.
    f2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f2, &QShortcut::activated, this, [this] { guarded([this] { _edit_current(); }); });
    auto* del = new QShortcut(QKeySequence::Delete, _table);
    del->setContext(Qt::WidgetWithChildrenShortcut);
    connect(del, &QShortcut::activated, this, [this] { guarded([this] { _delete_selected(); }); });
    connect(_delete_button, &QPushButton::clicked, this, [this] { guarded([this] { _delete_selected(); }); });
    connect(_price_format_button, &QPushButton::clicked, this,
            [this] { guarded([this] { _edit_price_format(); }); });
    connect(_import_button, &QPushButton::clicked, this, [this] { guarded([this] { _import_csv(); }); });
    connect(_export_button, &QPushButton::clicked, this, [this] { guarded([this] { _export_csv(); }); });
    // Every reset, from the store or from a search in memory, updates the count label.
    connect(_model, &QAbstractItemModel::modelReset, this, [this] { _update_count(); });
    connect(_print_labels_button, &QPushButton::clicked, this,
            [this] { guarded([this] { _print_labels(); }); });
}

ProductsWindow::~ProductsWindow() = default;

// These return nullptr once their dialog has closed, because the QPointer fields clear when
// WA_DeleteOnClose deletes the dialog.
ProductDialog* ProductsWindow::product_dialog() const {
    return _product_dialog;
}
PriceFormatDialog* ProductsWindow::price_format_dialog() const {
    return _price_format_dialog;
}
ImportDialog* ProductsWindow::import_dialog() const {
    return _import_dialog;
}
ExportDialog* ProductsWindow::export_dialog() const {
    return _export_dialog;
}

void ProductsWindow::refresh() {
    // The format is applied first, so rows repainted by the resets below already use it.
    _format = catalog::load_price_format(_db);
    _model->set_price_format(_format);
    _fill_categories();  // may reset the filter, and so the model
    _model->refresh();
}

void ProductsWindow::_warn(const QString& title, const QString& text) {
    dialogs().warning(this, title, text);
}

void ProductsWindow::_apply_filter() {
    try {
        // The search is trimmed so surrounding spaces do not narrow the match; store errors become
        // a warning because this runs from widget signals.
        _model->set_filter(_search->text().trimmed(), _category->currentData().toString());
    } catch (const DatabaseError& error) {
        _warn(i18n::tr(QStringLiteral("Productos")),
              i18n::tr(QStringLiteral("No se pudo leer el catálogo: {reason}"))
                  .replace(QStringLiteral("{reason}"), QString::fromUtf8(error.what())));
    }
}

void ProductsWindow::_fill_categories() {
    // The selected category is remembered by its data rather than its index, because the list is
    // rebuilt from the store.
    const QString current = _category->currentData().toString();
    const QStringList names = _db.categories();
    // Blocks currentIndexChanged while the box is rebuilt, so clearing and refilling it do not run
    // _apply_filter on a half-built list; the filter is synced once at the end instead.
    const QSignalBlocker block(_category);
    _category->clear();
    _category->addItem(i18n::tr(QStringLiteral("Todas las categorías")), QString());
    for (const QString& name : names) _category->addItem(name, name);
    const int index = _category->findData(current);
    // A category no longer in the store gives -1, which falls back to the all-categories item at
    // index 0, whose data is the empty string.
    _category->setCurrentIndex(index < 0 ? 0 : index);
    // The category shown may be gone: the filter follows the box.
    if (_model && _model->filter().category != _category->currentData().toString()) _apply_filter();
}

void ProductsWindow::_update_count() {
    const int shown = _model->rowCount();
    // Singular and plural are separate strings so translations can word them apart; the number is
    // the rows shown, not the catalogue size.
    _count->setText(shown == 1 ? i18n::tr(QStringLiteral("1 producto"))
                               : i18n::tr(QStringLiteral("{n} productos"))
                                     .replace(QStringLiteral("{n}"), QString::number(shown)));
}

std::vector<int> ProductsWindow::_selected_rows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : _table->selectionModel()->selectedRows()) rows.push_back(index.row());
    // Sorted ascending so the first entry is the topmost selected row, used as the edit fallback
    // and for the name in the delete question.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ProductsWindow::_new_product() {
    // Only one product dialog at a time, for new and edit alike; a second request raises the open
    // one.
    if (_product_dialog) {
        _product_dialog->raise();
        return;
    }
    // The dialog saves through this callback, and its accepted signal then refreshes the window so
    // the listing and categories are reread.
    auto* dialog = new ProductDialog(
        std::nullopt, _db.categories(), _format, [this](const Product& product) { _db.add_product(product); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] { guarded([this] { refresh(); }); });
    _product_dialog = dialog;
    dialog->open();
}

void ProductsWindow::_edit_current() {
    if (_product_dialog) {
        _product_dialog->raise();
        return;
    }
    const QModelIndex current = _table->currentIndex();
    const std::vector<int> rows = _selected_rows();
    // The current cell takes priority over the selection; the selection's top row is used only
    // when no cell is current.
    const int row = current.isValid() ? current.row() : (rows.empty() ? -1 : rows.front());
    if (row < 0) return;
    const std::optional<Product> product = _model->product_at(row);
    // A row whose page could not be read, or whose product was deleted, opens nothing.
    if (!product) return;
    auto* dialog = new ProductDialog(
        product, _db.categories(), _format, [this](const Product& edited) { _db.update_product(edited); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] { guarded([this] { refresh(); }); });
    _product_dialog = dialog;
    dialog->open();
}

void ProductsWindow::_delete_selected() {
    std::vector<qint64> ids;
    QString first_name;
    for (int row : _selected_rows()) {
        const std::optional<Product> product = _model->product_at(row);
        // Rows without a loaded product or without an id are skipped, so the question counts only
        // products that can be deleted.
        if (!product || !product->id) continue;
        if (ids.empty()) first_name = product->name;
        ids.push_back(*product->id);
    }
    if (ids.empty()) return;
    const QString text = ids.size() == 1 ? i18n::tr(QStringLiteral("¿Eliminar el producto “{name}”?"))
                                               .replace(QStringLiteral("{name}"), first_name)
                                         : i18n::tr(QStringLiteral("¿Eliminar {n} productos?"))
                                               .replace(QStringLiteral("{n}"), QString::number(ids.size()));
    // No is the default button, so pressing Enter does not delete.
    const QMessageBox::StandardButton answer =
        dialogs().question(this, i18n::tr(QStringLiteral("Eliminar")), text,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    try {
        _db.delete_products(ids);
    } catch (const DatabaseError& error) {
        _warn(i18n::tr(QStringLiteral("Eliminar")),
              i18n::tr(QStringLiteral("No se pudo eliminar: {reason}"))
                  .replace(QStringLiteral("{reason}"), QString::fromUtf8(error.what())));
        return;
    }
    // This is reached only after the store deleted the products; on an error the selection and
    // rows stay as they were.
    _table->clearSelection();
    refresh();
}

void ProductsWindow::_edit_price_format() {
    if (_price_format_dialog) {
        _price_format_dialog->raise();
        return;
    }
    auto* dialog = new PriceFormatDialog(
        _format, [this](const catalog::PriceFormat& format) { catalog::save_price_format(_db, format); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] { guarded([this] { refresh(); }); });
    _price_format_dialog = dialog;
    dialog->open();
}

void ProductsWindow::_import_csv() {
    if (_import_dialog) {
        _import_dialog->raise();
        return;
    }
    const QString path = dialogs().open_file_name(
        this, i18n::tr(QStringLiteral("Importar CSV")), QString(),
        i18n::tr(QStringLiteral("Archivos CSV (*.csv *.txt);;Todos los archivos (*)")));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    catalog::CsvTable table;
    try {
        // The whole file is parsed before any dialog opens; a CsvError stops here, so nothing
        // reaches the store.
        table = catalog::read_csv_file(path);
    } catch (const catalog::CsvError& error) {
        _warn(i18n::tr(QStringLiteral("Importar CSV")),
              error.message() + QLatin1Char('\n') + i18n::tr(QStringLiteral("No se ha importado nada.")));
        return;
    }
    // Only the file name, not the full path, goes to the dialog for display.
    auto* dialog = new ImportDialog(_db, std::move(table), QFileInfo(path).fileName(), _format, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The refresh follows the dialog's imported signal rather than its acceptance, so the window
    // rereads the store after rows were written.
    connect(dialog, &ImportDialog::imported, this, [this] { guarded([this] { refresh(); }); });
    _import_dialog = dialog;
    dialog->open();
}

void ProductsWindow::_export_csv() {
    if (_export_dialog) {
        _export_dialog->raise();
        return;
    }
    // The dialog is offered both counts: the whole catalogue, counted with an empty filter, and
    // the rows the search currently shows.
    const qint64 all = _db.count_products({});
    auto* dialog = new ExportDialog(
        all, _model->rowCount(),
        [this](bool shown_only, QChar separator) {
            const QString path = dialogs().save_file_name(this, i18n::tr(QStringLiteral("Exportar CSV")),
                                                          i18n::tr(QStringLiteral("productos.csv")),
                                                          i18n::tr(QStringLiteral("Archivos CSV (*.csv)")));
            if (path.isEmpty()) return false;
            try {
                const ProductFilter& filter = _model->filter();
                // Shown rows come from _shown in the table's order; otherwise the store is queried
                // again with the query and category emptied but the table's sort and direction
                // kept.
                const std::vector<Product> products =
                    shown_only
                        ? _model->shown_products()
                        : _db.product_page({QString(), QString(), filter.sort, filter.descending}, -1, 0);
                const QByteArray bytes = catalog::export_csv(products, separator, _format);
                // QSaveFile writes to a temporary file and replaces the target only on commit, so
                // a failed or short write leaves any existing file as it was.
                QSaveFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
                    _warn(i18n::tr(QStringLiteral("Exportar CSV")),
                          i18n::tr(QStringLiteral("No se pudo escribir el archivo {path}."))
                                  .replace(QStringLiteral("{path}"), path) +
                              QLatin1Char('\n') + file.errorString());
                    return false;
                }
            } catch (const DatabaseError& error) {
                _warn(i18n::tr(QStringLiteral("Exportar CSV")),
                      i18n::tr(QStringLiteral("No se pudo leer el catálogo: {reason}"))
                          .replace(QStringLiteral("{reason}"), QString::fromUtf8(error.what())));
                return false;
            }
            return true;
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    _export_dialog = dialog;
    dialog->open();
}

PrintLabelsDialog* ProductsWindow::print_labels_dialog() const {
    return _print_labels_dialog;
}

void ProductsWindow::_print_labels() {
    if (_print_labels_dialog) {
        _print_labels_dialog->raise();
        return;
    }
    const QString title = i18n::tr(QStringLiteral("Imprimir etiquetas"));
    std::vector<Product> products;
    try {
        // Store errors while gathering the products become a warning, and no dialog opens.
        products = products_to_print(_db, *_model, _selected_rows());
    } catch (const DatabaseError& error) {
        _warn(title, i18n::tr(QStringLiteral("No se pudo leer el catálogo: {reason}"))
                         .replace(QStringLiteral("{reason}"), QString::fromUtf8(error.what())));
        return;
    }
    // An empty list is reported instead of opening the dialog.
    if (products.empty()) {
        _warn(title, i18n::tr(QStringLiteral("No hay productos que imprimir.")));
        return;
    }
    // The products are moved into the dialog together with the store and the window's current
    // price format.
    auto* dialog = new PrintLabelsDialog(_db, std::move(products), _format, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    _print_labels_dialog = dialog;
    dialog->open();
}
