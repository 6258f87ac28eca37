#pragma once
// The products window: the store's product catalogue in a table that reads
// only the rows on screen, with search, a category filter, editing, the price
// format, and CSV import and export.

#include <QAbstractTableModel>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "catalog/price.h"
#include "db.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ProductDialog;
class PriceFormatDialog;
class ImportDialog;
class ExportDialog;
class PrintLabelsDialog;

// The products a filter shows. The listing (id, name and code of every
// product of the category, in the sort order) is read from the store when the
// category, the order or the store changes; the search text is matched
// against it in memory, ignoring case and accents as the library's search
// does, so a keystroke costs no store query over the whole catalogue. The
// other columns are read a page at a time as the view asks for rows, so a
// catalogue of 50 000 products costs a few pages of memory.
class ProductTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Rows read per store query; at most CACHED_PAGES pages are kept.
    static constexpr int PAGE_ROWS = 200;
    static constexpr int CACHED_PAGES = 8;

    // `db` must outlive the model. Reads the listing at once (store errors propagate).
    ProductTableModel(Database& db, const catalog::PriceFormat& format, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Shows the products whose name or code holds `query` (case and accents
    // ignored; "%" and "_" as in LIKE) in `category` (empty: every category).
    // Store errors propagate.
    void set_filter(const QString& query, const QString& category);
    const ProductFilter& filter() const { return _filter; }
    void set_price_format(const catalog::PriceFormat& format);
    // Reads the listing again and forgets every cached page (after a change to the store).
    void refresh();

    // The product on `row`, read from the store when its page is not cached.
    std::optional<Product> product_at(int row) const;
    // Every product shown, in the shown order, read from the store now
    // (store errors propagate); products deleted meanwhile are left out.
    std::vector<Product> shown_products() const;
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

class ProductsWindow : public QMainWindow {
    Q_OBJECT

public:
    // `db` must outlive the window, which never closes it. Store errors while
    // building propagate.
    explicit ProductsWindow(Database& db, QWidget* parent = nullptr);
    ~ProductsWindow() override;

    // Reads the products, categories and price format again.
    void refresh();

    QTableView* table() const { return _table; }
    ProductTableModel* model() const { return _model; }
    QLineEdit* search_field() const { return _search; }
    QComboBox* category_filter() const { return _category; }
    QLabel* count_label() const { return _count; }
    QPushButton* new_button() const { return _new_button; }
    QPushButton* edit_button() const { return _edit_button; }
    QPushButton* delete_button() const { return _delete_button; }
    QPushButton* import_button() const { return _import_button; }
    QPushButton* export_button() const { return _export_button; }
    QPushButton* price_format_button() const { return _price_format_button; }
    // "Imprimir etiquetas…": the selected rows (or every row shown) on a design.
    QPushButton* print_labels_button() const { return _print_labels_button; }
    PrintLabelsDialog* print_labels_dialog() const;
    // The dialogs this window has open, or nullptr.
    ProductDialog* product_dialog() const;
    PriceFormatDialog* price_format_dialog() const;
    ImportDialog* import_dialog() const;
    ExportDialog* export_dialog() const;
    const catalog::PriceFormat& price_format() const { return _format; }

private:
    void _apply_filter();
    void _fill_categories();
    void _update_count();
    std::vector<int> _selected_rows() const;
    void _new_product();
    void _edit_current();
    void _delete_selected();
    void _edit_price_format();
    void _import_csv();
    void _export_csv();
    void _print_labels();
    // Shows `text` in a warning box titled `title`.
    void _warn(const QString& title, const QString& text);

    Database& _db;
    catalog::PriceFormat _format;
    ProductTableModel* _model = nullptr;
    QTableView* _table = nullptr;
    QLineEdit* _search = nullptr;
    QComboBox* _category = nullptr;
    QLabel* _count = nullptr;
    QPushButton* _new_button = nullptr;
    QPushButton* _edit_button = nullptr;
    QPushButton* _delete_button = nullptr;
    QPushButton* _import_button = nullptr;
    QPushButton* _export_button = nullptr;
    QPushButton* _price_format_button = nullptr;
    QPushButton* _print_labels_button = nullptr;
    QPointer<PrintLabelsDialog> _print_labels_dialog;
    QPointer<ProductDialog> _product_dialog;
    QPointer<PriceFormatDialog> _price_format_dialog;
    QPointer<ImportDialog> _import_dialog;
    QPointer<ExportDialog> _export_dialog;
};
