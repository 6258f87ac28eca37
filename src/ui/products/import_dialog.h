#pragma once
// "Importar CSV…": a preview of the file's first rows with the field each
// column fills (guessed from the headers, each one changeable or ignorable),
// the choice for codes already stored, then the report: imported, updated,
// unchanged, skipped, duplicate and rejected rows with their line and
// reason, the codes given their zeros back and the products that changed.

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "catalog/csv.h"
#include "catalog/import.h"
#include "catalog/price.h"
#include "ui/common/csv_mapping.h"

class Database;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

class ImportDialog : public QDialog {
    Q_OBJECT

public:
    // Rows shown in the preview.
    static constexpr int PREVIEW_ROWS = CsvMappingTable::PREVIEW_ROWS;

    // `table` is the file as read; `file_name` names it in the texts. `db`
    // must outlive the dialog.
    ImportDialog(Database& db, catalog::CsvTable table, const QString& file_name,
                 const catalog::PriceFormat& format, QWidget* parent);

    // The mapping the boxes show, one field per column.
    std::vector<catalog::Field> mapping() const;
    // Imports with the chosen mapping and choice: a failure of the store is
    // reported and nothing is stored; success shows the report.
    void run_import();
    // Asks for a file and writes the rejected rows to it as CSV.
    void save_rejected();

    QTableWidget* preview() const { return _preview; }
    // The field box of column `column` (data: the catalog::Field as int).
    QComboBox* mapping_box(int column) const;
    QRadioButton* update_button() const { return _update; }
    QRadioButton* skip_button() const { return _skip; }
    // "Vaciar los campos vacíos" (off): a mapped column's empty cell clears the stored value.
    QCheckBox* clear_empty_box() const { return _clear_empty; }
    // "Restaurar ceros iniciales" (on): shortened UPC-A codes get their zeros back.
    QCheckBox* restore_zeros_box() const { return _restore_zeros; }
    QPushButton* import_button() const { return _import_button; }
    QLabel* message_label() const { return _message; }
    QLabel* report_label() const { return _report_label; }
    // Rejected rows, then rows repeating an earlier code.
    QTableWidget* rejected_table() const { return _rejected; }
    // The restored codes and the changed products, one per line.
    QListWidget* details_list() const { return _details; }
    QPushButton* save_rejected_button() const { return _save_rejected_button; }
    QPushButton* close_button() const { return _close_button; }
    // The last import's report, once one has run.
    const std::optional<catalog::ImportReport>& report() const { return _report; }

signals:
    // The store's catalogue changed.
    void imported();

private:
    void _show_report();

    Database& _db;
    catalog::CsvTable _table;
    QString _file_name;
    catalog::PriceFormat _format;
    std::optional<catalog::ImportReport> _report;
    QStackedWidget* _pages = nullptr;
    CsvMappingTable* _preview = nullptr;
    QRadioButton* _update = nullptr;
    QRadioButton* _skip = nullptr;
    QCheckBox* _clear_empty = nullptr;
    QCheckBox* _restore_zeros = nullptr;
    QListWidget* _details = nullptr;
    QPushButton* _import_button = nullptr;
    QLabel* _message = nullptr;
    QLabel* _report_label = nullptr;
    QTableWidget* _rejected = nullptr;
    QPushButton* _save_rejected_button = nullptr;
    QPushButton* _close_button = nullptr;
};
