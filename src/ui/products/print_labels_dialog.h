#pragma once
// "Imprimir etiquetas…" of the products window: the products chosen there,
// a design from the library (names with thumbnails) and the copies of each
// product; "Siguiente…" then opens the batch dialog on the merge job, with
// everything it offers (roll or sheets, stock, start, preview, PDF).

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "catalog/price.h"
#include "store/database.h"
#include "jobs/product_table_model.h"
#include "ui/print/print_batch.h"

class LibraryModel;
class QLabel;
class ProductTableModel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;
class QTableView;
class ThumbnailCache;


// The products of a job in their order, with the copies of each (editable).
class CopiesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int MAX_COPIES = 9999;
    enum Column { NameColumn, CodeColumn, PriceColumn, CopiesColumn, ColumnCount };

    CopiesModel(std::vector<Product> products, const catalog::PriceFormat& format, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Every product gets `copies` (clamped to 1..MAX_COPIES).
    void set_all(int copies);
    const std::vector<Product>& products() const { return _products; }
    const std::vector<int>& copies() const { return _copies; }
    // The labels of the whole job.
    int total() const;

private:
    std::vector<Product> _products;
    std::vector<int> _copies;
    catalog::PriceFormat _format;
};

class PrintLabelsDialog : public QDialog {
    Q_OBJECT

public:
    // `products` in the products window's order, `hidden_chosen` of them
    // picked there but hidden by its search; `db` must outlive the dialog.
    PrintLabelsDialog(Database& db, std::vector<Product> products, int hidden_chosen,
                      const catalog::PriceFormat& format, QWidget* parent);
    ~PrintLabelsDialog() override;

    QLineEdit* design_search() const { return _design_search; }
    // The library's designs with their thumbnails; one is chosen.
    QListView* design_list() const { return _design_list; }
    QTableView* copies_table() const { return _copies_table; }
    // How many products picked in the products window its search hides;
    // hidden when none is.
    QLabel* hidden_note() const { return _hidden_note; }
    CopiesModel* copies_model() const { return _copies; }
    // "Las mismas copias para todos": setting it sets every product's copies.
    QSpinBox* same_copies() const { return _same_copies; }
    QPushButton* next_button() const { return _next_button; }
    // The batch dialog of the job, once "Siguiente…" opened it.
    PrintBatchDialog* batch_dialog() const { return _batch; }

    // The design chosen in the list, if any.
    std::optional<qint64> chosen_design() const;
    // Chooses the design `design_id` in the list (clearing the search when
    // it hides it); false when the library has no such design.
    bool select_design(qint64 design_id);
    // Opens the batch dialog on the chosen design and the products with
    // their copies; a design that cannot be read or a job without a
    // printable product is told in a warning box.
    void open_batch();

private:
    void _update_next();

    Database& _db;
    catalog::PriceFormat _format;
    std::unique_ptr<ThumbnailCache> _thumbnails;
    LibraryModel* _designs = nullptr;
    QLineEdit* _design_search = nullptr;
    QListView* _design_list = nullptr;
    CopiesModel* _copies = nullptr;
    QTableView* _copies_table = nullptr;
    QLabel* _hidden_note = nullptr;
    QSpinBox* _same_copies = nullptr;
    QPushButton* _next_button = nullptr;
    QPointer<PrintBatchDialog> _batch;
};
