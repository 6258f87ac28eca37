/*
 * Shows the product catalogue in a table filtered by search text and category, and opens the
 * product, import, export, price-format, weighed and print dialogs from it. The ids of the picked
 * products live in _chosen, which survives model resets. Selection changes add and remove ids
 * there, and each reset selects again the shown rows whose ids are in it. Each dialog is opened
 * without blocking and with delete-on-close, and is kept in a member; while that member is set,
 * another click raises the dialog instead of opening a second one. refresh() reloads the price
 * format, the categories, the model and the pending count. It runs after a dialog stores something
 * and, through _store_changed, when StoreRefresh reports another till's changes.
 */
#include "ui/common/store_refresh.h"
#include "ui/products/products_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPrinter>
#include <QStatusBar>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QScreen>
#include <QStyle>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "barcode/barcodes.h"
#include "catalog/csv.h"
#include "catalog/import.h"
#include "base/i18n.h"
#include "base/user_file.h"
#include "base/search_text.h"
#include "ui/common/dialogs.h"
#include "ui/products/import_dialog.h"
#include "ui/common/lang_menu.h"
#include "jobs/tag_print.h"
#include "scene/label_document.h"
#include "ui/products/print_labels_dialog.h"
#include "ui/products/product_dialogs.h"
#include "ui/products/weighed_dialog.h"
#include "ui/common/qt_helpers.h"


// The price format is loaded before anything else because the model, the placeholders and every
// dialog take it.
ProductsWindow::ProductsWindow(Database& db, QWidget* parent)
    : QMainWindow(parent), _db(db), _format(catalog::load_price_format(db)) {
    setWindowTitle(tr("Orlimba — Productos"));
    setWindowIcon(app_icon());
    // On a netbook (1024 × 600) the window takes the screen's free area
    // instead, or the buttons at its foot fall off the screen's edge.
    fit_to_screen(this, QSize(980, 620), false);
    lang_menu::add_language_menu(this);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout();
    _search = new QLineEdit(central);
    _search->setPlaceholderText(tr("Buscar por nombre o código…"));
    _search->setClearButtonEnabled(true);
    top->addWidget(_search, 2);
    _category = new QComboBox(central);
    _category->setMinimumContentsLength(16);
    top->addWidget(_category, 1);
    layout->addLayout(top);
    // The actions get a row of their own, so the search field keeps room for
    // its hint in every language.
    auto* actions = new QHBoxLayout();
    _new_button = new QPushButton(tr("Nuevo"), central);
    _edit_button = new QPushButton(tr("Editar"), central);
    _delete_button = new QPushButton(tr("Eliminar"), central);
    actions->addWidget(_new_button);
    actions->addWidget(_edit_button);
    actions->addWidget(_delete_button);
    _print_tag_button = new QPushButton(tr("Imprimir etiqueta"), central);
    _print_tag_button->setToolTip(
        tr("Una etiqueta de cada producto elegido, ya, con el último diseño e impresora (Ctrl+P)"));
    actions->addWidget(_print_tag_button);
    _weighed_button = new QPushButton(tr("Etiqueta de peso…"), central);
    actions->addWidget(_weighed_button);
    _print_labels_button = new QPushButton(tr("Imprimir etiquetas…"), central);
    actions->addWidget(_print_labels_button);
    actions->addStretch();
    layout->addLayout(actions);

    // The model is created after _category. _fill_categories, called later, checks that _model
    // exists before it filters.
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
    // The indicator is set before sorting is enabled, so enabling it sorts by name ascending from
    // the start.
    _table->horizontalHeader()->setSortIndicator(int(ProductColumn::Name), Qt::AscendingOrder);
    _table->setSortingEnabled(true);
    // One width for each of the model's COLUMNS columns, in column order.
    const int widths[ProductTableModel::COLUMNS] = {260, 140, 110, 90, 140, 160};
    for (int c = 0; c < ProductTableModel::COLUMNS; ++c) _table->setColumnWidth(c, widths[c]);
    layout->addWidget(_table, 1);

    auto* bottom = new QHBoxLayout();
    _count = new QLabel(central);
    bottom->addWidget(_count);
    _pending_filter = new QCheckBox(central);
    _print_pending_button = new QPushButton(tr("Imprimir pendientes…"), central);
    bottom->addWidget(_pending_filter);
    bottom->addWidget(_print_pending_button);
    bottom->addStretch();
    _price_format_button = new QPushButton(tr("Formato de precio…"), central);
    _import_button = new QPushButton(tr("Importar CSV…"), central);
    _export_button = new QPushButton(tr("Exportar CSV…"), central);
    bottom->addWidget(_price_format_button);
    bottom->addWidget(_import_button);
    bottom->addWidget(_export_button);
    layout->addLayout(bottom);
    setCentralWidget(central);

    // These first fills run before any signal below is connected, so they start no filtering or
    // other handlers.
    _fill_categories();
    _update_count();
    _update_pending_count();

    connect(_search, &QLineEdit::textChanged, this, [this] { guarded([this] { _apply_filter(); }); });
    connect(_category, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { _apply_filter(); }); });
    connect(_new_button, &QPushButton::clicked, this, [this] { guarded([this] { _new_product(); }); });
    connect(_edit_button, &QPushButton::clicked, this, [this] { guarded([this] { _edit_current(); }); });
    connect(_table, &QTableView::doubleClicked, this, [this] { guarded([this] { _edit_current(); }); });
    // F2 and Delete act only while the table or one of its children has focus, so Delete typed in
    // the search field still edits the text.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), _table);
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
    // A reset drops the view's selection, so the count is updated and the rows of the ids in
    // _chosen are selected again.
    connect(_model, &QAbstractItemModel::modelReset, this, [this] {
        guarded([this] {
            _update_count();
            _restore_selection();
        });
    });
    // Each selection change records its ids in _chosen; _note_selection ignores the changes that
    // _restore_selection makes itself.
    connect(_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                guarded([&] { _note_selection(selected, deselected); });
            });
    // Return in the search field picks the product only when exactly one row is shown, for example
    // after a scanned code.
    connect(_search, &QLineEdit::returnPressed, this, [this] { guarded([this] { _pick_only_product(); }); });
    connect(_print_labels_button, &QPushButton::clicked, this,
            [this] { guarded([this] { _print_labels(); }); });
    // A read failure while switching to pending-only is reported; the check box keeps its new
    // state.
    connect(_pending_filter, &QCheckBox::toggled, this, [this](bool pending) {
        guarded([this, pending] {
            try {
                _model->set_pending_only(pending);
            } catch (const DatabaseError& error) {
                _warn(tr("Productos"),
                      tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
            }
        });
    });
    connect(_print_pending_button, &QPushButton::clicked, this,
            [this] { guarded([this] { _print_pending(); }); });
    connect(_print_tag_button, &QPushButton::clicked, this, [this] { guarded([this] { _print_tag(); }); });
    connect(_weighed_button, &QPushButton::clicked, this, [this] { guarded([this] { _weigh(); }); });
    // From the search field too: a scanned code, then Ctrl+P.
    auto* print_tag = new QShortcut(QKeySequence::Print, this);
    print_tag->setContext(Qt::WindowShortcut);
    connect(print_tag, &QShortcut::activated, this, [this] { guarded([this] { _print_tag(); }); });
    // Another till's products and price format, as a shop server announces them.
    new StoreRefresh(db, this, [this](const QSet<QString>&) { _store_changed(); });
}

ProductsWindow::~ProductsWindow() = default;

// The scroll position is read before refresh and written back afterwards, because the model's
// reset moves it.
void ProductsWindow::_store_changed() {
    // The picked products stay picked (the model's reset restores them) and
    // the table stays scrolled where it was; the search stays as typed.
    const int scroll = _table->verticalScrollBar()->value();
    refresh();
    _table->verticalScrollBar()->setValue(scroll);
}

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

// The format goes to the model before its refresh so the rows are drawn with it. _fill_categories
// runs before _model->refresh() because it may already have refiltered.
void ProductsWindow::refresh() {
    _format = catalog::load_price_format(_db);
    _model->set_price_format(_format);
    _fill_categories();  // may reset the filter, and so the model
    _model->refresh();
    // Not on every keystroke of the search: only the store's changes move it.
    _update_pending_count();
}

void ProductsWindow::_warn(const QString& title, const QString& text) {
    dialogs().warning(this, title, text);
}

void ProductsWindow::_apply_filter() {
    try {
        _model->set_filter(_search->text().trimmed(), _category->currentData().toString());
    } catch (const DatabaseError& error) {
        _warn(tr("Productos"), tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
    }
}

// Signals are blocked while the box is rebuilt, so clear() and addItem() do not refilter on each
// step. Example: the shown category "Frutas" is deleted on another till. The box falls back to
// "Todas las categorías", the model's filter still says "Frutas", and so _apply_filter runs.
void ProductsWindow::_fill_categories() {
    const QString current = _category->currentData().toString();
    const QStringList names = _db.categories();
    const QSignalBlocker block(_category);
    _category->clear();
    _category->addItem(tr("Todas las categorías"), QString());
    for (const QString& name : names) _category->addItem(name, name);
    const int index = _category->findData(current);
    _category->setCurrentIndex(index < 0 ? 0 : index);
    // The category shown may be gone: the filter follows the box.
    if (_model && _model->filter().category != _category->currentData().toString()) _apply_filter();
}

void ProductsWindow::_update_count() {
    const int shown = _model->rowCount();
    _count->setText(tr("%n productos", nullptr, shown));
}

// pending_label_count is called without a try, so a read error there goes to whatever catches it
// higher up.
void ProductsWindow::_update_pending_count() {
    // The count is a hint; the table above already says what could be read.
    const qint64 count = pending_label_count(_db);
    _pending_filter->setText(tr("Pendientes de imprimir (%1)").arg(QString::number(count)));
    _print_pending_button->setEnabled(count > 0);
}

// Rows come back sorted ascending, so front() is the topmost selected row.
std::vector<int> ProductsWindow::_selected_rows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : _table->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Rows are turned into ids through shown_ids(), and rows outside it are skipped. Deselected ids
// are erased before selected ones are inserted, so an id in both sets stays chosen. Chosen
// products that the search hides are never deselected, so they stay in _chosen.
void ProductsWindow::_note_selection(const QItemSelection& selected, const QItemSelection& deselected) {
    if (_restoring) return;
    const std::vector<qint64>& ids = _model->shown_ids();
    const auto in_rows = [&ids](const QItemSelection& selection, auto&& each) {
        for (const QItemSelectionRange& range : selection) {
            for (int row = range.top(); row <= range.bottom(); ++row)
                if (row >= 0 && static_cast<std::size_t>(row) < ids.size())
                    each(ids[static_cast<std::size_t>(row)]);
        }
    };
    in_rows(deselected, [this](qint64 id) { _chosen.erase(id); });
    in_rows(selected, [this](qint64 id) { _chosen.insert(id); });
}

// The loop runs one step past the last row so that a run reaching the end is closed too. Example:
// ids [7,8,9,4] with _chosen {8,9}. The run opens at row 1, and row 3 is not chosen, which closes
// it as rows 1–2. A chosen id 4 would open a run at row 3, closed by the extra step at row 4.
void ProductsWindow::_restore_selection() {
    if (_chosen.empty()) return;
    const std::vector<qint64>& ids = _model->shown_ids();
    QItemSelection selection;
    // Runs of neighbouring rows as one range each: a few ranges, not one per row.
    int first = -1;
    for (int row = 0; row <= static_cast<int>(ids.size()); ++row) {
        const bool chosen =
            row < static_cast<int>(ids.size()) && _chosen.count(ids[static_cast<std::size_t>(row)]) > 0;
        if (chosen && first < 0) first = row;
        if (!chosen && first >= 0) {
            selection.select(_model->index(first, 0), _model->index(row - 1, ProductTableModel::COLUMNS - 1));
            first = -1;
        }
    }
    // _restoring stays true only during select(), which keeps _note_selection from recording this
    // selection change; QScopedValueRollback puts it back at scope exit.
    const QScopedValueRollback<bool> restoring(_restoring, true);
    _table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// setCurrentIndex with Select|Rows also adds the row to the selection, so _note_selection adds its
// id to _chosen.
void ProductsWindow::_pick_only_product() {
    if (_model->rowCount() != 1) return;
    const QModelIndex only = _model->index(0, 0);
    _table->selectionModel()->setCurrentIndex(only, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    _table->scrollTo(only);
}

// The save function adds the product to the store; acceptance then refreshes so the new row and
// any new category appear.
void ProductsWindow::_new_product() {
    if (_product_dialog) {
        _product_dialog->raise();
        return;
    }
    auto* dialog = new ProductDialog(
        std::nullopt, _db.categories(), _format, [this](const Product& product) { _db.add_product(product); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] { guarded([this] { refresh(); }); });
    _product_dialog = dialog;
    dialog->open();
}

// The current row comes first, then the topmost selected row. A row with no product (product_at
// returns nullopt) opens nothing.
void ProductsWindow::_edit_current() {
    if (_product_dialog) {
        _product_dialog->raise();
        return;
    }
    const QModelIndex current = _table->currentIndex();
    const std::vector<int> rows = _selected_rows();
    const int row = current.isValid() ? current.row() : (rows.empty() ? -1 : rows.front());
    if (row < 0) return;
    const std::optional<Product> product = _model->product_at(row);
    if (!product) return;
    auto* dialog = new ProductDialog(
        product, _db.categories(), _format, [this](const Product& edited) { _db.update_product(edited); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] { guarded([this] { refresh(); }); });
    _product_dialog = dialog;
    dialog->open();
}

// Rows without a product or without an id are skipped, and the first kept name goes into a
// one-product question. "No" is the default answer. After deletion the ids leave _chosen as well,
// so the reset that refresh() causes does not try to select them again.
void ProductsWindow::_delete_selected() {
    std::vector<qint64> ids;
    QString first_name;
    for (int row : _selected_rows()) {
        const std::optional<Product> product = _model->product_at(row);
        if (!product || !product->id) continue;
        if (ids.empty()) first_name = product->name;
        ids.push_back(*product->id);
    }
    if (ids.empty()) return;
    const QString text = ids.size() == 1
                             ? tr("¿Eliminar el producto “%1”?").arg(first_name)
                             : tr("¿Eliminar %n productos?", nullptr, static_cast<int>(ids.size()));
    const QMessageBox::StandardButton answer =
        dialogs().question(this, tr("Eliminar"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    try {
        _db.delete_products(ids);
    } catch (const DatabaseError& error) {
        _warn(tr("Eliminar"), tr("No se pudo eliminar: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    _table->clearSelection();
    for (const qint64 id : ids) _chosen.erase(id);
    refresh();
}

// Once saved, refresh() reloads the format from the store, so the table and later dialogs use it.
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

// The file is chosen and read before the dialog opens. A CSV read error is reported and no dialog
// opens.
void ProductsWindow::_import_csv() {
    if (_import_dialog) {
        _import_dialog->raise();
        return;
    }
    const QString path = dialogs().open_file_name(this, tr("Importar CSV"), QString(),
                                                  tr("Archivos CSV (*.csv *.txt);;Todos los archivos (*)"));
    if (path.isEmpty()) return;
    catalog::CsvTable table;
    try {
        table = catalog::read_csv_file(path);
    } catch (const catalog::CsvError& error) {
        _warn(tr("Importar CSV"), error.message() + QLatin1Char('\n') + tr("No se ha importado nada."));
        return;
    }
    auto* dialog = new ImportDialog(_db, std::move(table), QFileInfo(path).fileName(), _format, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ImportDialog::imported, this, [this] { guarded([this] { refresh(); }); });
    _import_dialog = dialog;
    dialog->open();
}

// "all" counts the catalogue with an empty filter, while the second number is the table's current
// row count.
void ProductsWindow::_export_csv() {
    if (_export_dialog) {
        _export_dialog->raise();
        return;
    }
    const qint64 all = _db.count_products({});
    auto* dialog = new ExportDialog(
        all, _model->rowCount(),
        [this](bool shown_only, QChar separator) {
            const QString path = dialogs().save_file_name(this, tr("Exportar CSV"), tr("productos.csv"),
                                                          tr("Archivos CSV (*.csv)"));
            // An empty path means the file choice was cancelled; returning false keeps the export
            // dialog open.
            if (path.isEmpty()) return false;
            try {
                const ProductFilter& filter = _model->filter();
                const std::vector<Product> products =
                    shown_only
                        ? _model->shown_products()
                        : _db.product_page({QString(), QString(), filter.sort, filter.descending}, -1, 0);
                const QByteArray bytes = catalog::export_csv(products, separator, _format);
                // Beside, then renamed; never over the store the products come from.
                const user_file::Written written = user_file::write_bytes(path, {_db.path()}, bytes);
                if (written != user_file::Written::Done) {
                    _warn(tr("Exportar CSV"),
                          (written == user_file::Written::IsInput
                               ? tr("No se escribe %1: es un archivo que este trabajo lee.")
                               : tr("No se pudo escribir el archivo %1."))
                              .arg(path));
                    return false;
                }
            } catch (const DatabaseError& error) {
                _warn(tr("Exportar CSV"),
                      tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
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

// The design is only remembered here; _open_print_labels preselects it each time it opens the
// print dialog.
void ProductsWindow::print_with_design(qint64 design_id) {
    _print_design = design_id;
    statusBar()->showMessage(tr("Elige los productos y pulsa «Imprimir etiquetas…»."));
}

// products_to_print builds the list from _chosen and counts the chosen products the search hides;
// that count goes to the dialog's note.
void ProductsWindow::_print_labels() {
    if (_print_labels_dialog) {
        _print_labels_dialog->raise();
        return;
    }
    const QString title = tr("Imprimir etiquetas");
    PrintChoice choice;
    try {
        choice = products_to_print(_db, *_model, _chosen);
    } catch (const DatabaseError& error) {
        _warn(title, tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    if (choice.products.empty()) {
        _warn(title, tr("No hay productos que imprimir."));
        return;
    }
    _open_print_labels(std::move(choice.products), choice.hidden);
}

// Pending products are listed in the table's sort order, regardless of its search and category;
// none are hidden, so the count passed is 0.
void ProductsWindow::_print_pending() {
    if (_print_labels_dialog) {
        _print_labels_dialog->raise();
        return;
    }
    const QString title = tr("Imprimir etiquetas");
    std::vector<Product> pending;
    try {
        ProductFilter filter;
        filter.sort = _model->filter().sort;
        filter.descending = _model->filter().descending;
        filter.pending_only = true;
        pending = _db.product_page(filter, -1, 0);
    } catch (const DatabaseError& error) {
        _warn(title, tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    if (pending.empty()) {
        _warn(title, tr("No hay productos pendientes de imprimir."));
        return;
    }
    _open_print_labels(std::move(pending), 0);
}

// Prints one label per product without asking, using the remembered design and printer. The
// products are the chosen ones, or else the only shown row. If the print dialog is already open it
// is raised instead.
void ProductsWindow::_print_tag() {
    const QString title = tr("Imprimir etiqueta");
    if (_print_labels_dialog) {
        _print_labels_dialog->raise();
        return;
    }
    std::vector<Product> products;
    try {
        if (!_chosen.empty())
            products = products_to_print(_db, *_model, _chosen).products;
        else if (_model->rowCount() == 1)
            products = _db.products_by_ids({_model->shown_ids().front()});
    } catch (const DatabaseError& error) {
        _warn(title, tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    if (products.empty()) {
        _warn(title, tr("Elige el producto o escanea su código."));
        return;
    }
    std::optional<DesignRow> design;
    std::optional<TagSetup> setup;
    ShopFormats formats;
    try {
        setup = load_tag_setup(_db);
        // With no saved setup, or a saved design the store no longer has, design stays empty.
        if (setup) design = _db.get_design(setup->design_id);
        formats = load_shop_formats(_db);
    } catch (const DatabaseError& error) {
        _warn(title, tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    // The first time (or with the design gone) the full dialog asks for the design and printer.
    if (!design) {
        _open_print_labels(std::move(products), 0);
        return;
    }
    std::vector<MergeEntry> entries;
    const QDate today = QDate::currentDate();
    for (Product& product : products) {
        merge::LabelFields fields = shop_fields(product, formats, today);
        // Each product is merged with one copy, its shop fields filled for today's date.
        entries.push_back({std::move(product), std::move(fields), 1});
    }
    // A printer that is gone is chosen again in the system dialog.
    const PrintTarget target =
        tag_target(setup, [this](QPrinter& printer) { return dialogs().print(&printer, this); });
    TagJob job;
    try {
        job = print_tags(_db, *design, std::move(entries), target);
    } catch (const DocumentError& error) {
        _warn(title,
              tr("No se pudo leer el diseño «%1»: %2").arg(design->name, QString::fromUtf8(error.what())));
        // Per its message, a DatabaseError here means the labels were printed but not marked as
        // printed, so refresh() still runs to show the current state.
        return;
    } catch (const DatabaseError& error) {
        _warn(title, tr("Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1")
                         .arg(QString::fromUtf8(error.what())));
        refresh();
        return;
    }
    QStringList notes;
    // Each rejected product becomes a note like "code: reason", and the missing-quantity text
    // follows.
    for (const RejectedEntry& rejected : job.rejected) notes << QStringLiteral("%1: %2").arg(rejected.code, rejected.reason);
    if (!job.missing_quantity.isEmpty()) notes << job.missing_quantity;
    switch (job.result.status) {
        case output::JobResult::Done:
            try {
                // The design and the printer actually used are saved for the next Ctrl+P; failing
                // to save is only logged.
                save_tag_setup(_db, {design->id, job.result.printer_key});
            } catch (const DatabaseError& error) {
                qWarning("Printer for tags not remembered: %s", error.what());
            }
            statusBar()->showMessage(job.result.message, 5000);
            if (!notes.isEmpty()) _warn(title, notes.join(QLatin1Char('\n')));
            refresh();
            return;
        case output::JobResult::Cancelled:
            return;
        case output::JobResult::Refused:
            // Refused with no message means every product was rejected, so the notes explain why.
            if (job.result.message.isEmpty()) {
                _warn(title, tr("Ningún producto se puede imprimir con este diseño:") + QLatin1Char('\n') +
                                 notes.join(QLatin1Char('\n')));
                return;
            }
            [[fallthrough]];
        case output::JobResult::NotStarted:
        case output::JobResult::Failed:
            _warn(title, job.result.message);
            return;
    }
}

WeighedLabelDialog* ProductsWindow::weighed_dialog() const {
    return _weighed_dialog;
}

void ProductsWindow::_weigh() {
    if (_weighed_dialog) {
        _weighed_dialog->raise();
        return;
    }
    WeighedLabelDialog* dialog = nullptr;
    try {
        // The dialog's constructor can throw DatabaseError; in that case nothing opens and the
        // member stays unset.
        dialog = new WeighedLabelDialog(_db, this);
    } catch (const DatabaseError& error) {
        _warn(tr("Etiqueta de peso"),
              tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Weighed products are printed: the pending count follows.
    connect(dialog, &QDialog::finished, this, [this] { guarded([this] { refresh(); }); });
    _weighed_dialog = dialog;
    dialog->open();
}

void ProductsWindow::_open_print_labels(std::vector<Product> products, int hidden) {
    auto* dialog = new PrintLabelsDialog(_db, std::move(products), hidden, _format, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A finished job may have marked products printed.
    connect(dialog, &QDialog::accepted, this, [this] { guarded([this] { refresh(); }); });
    // The design from print_with_design is preselected. If the library has no such design,
    // select_design returns false and the list is left as it is.
    if (_print_design) dialog->select_design(*_print_design);
    _print_labels_dialog = dialog;
    dialog->open();
}
