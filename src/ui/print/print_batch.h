#pragma once
// Batch printing: many copies of one label, one per label-sized page on a
// roll printer, or in a grid on Letter / A4 sheets, printed, previewed or
// saved as a PDF file. The dialog knows nothing of the label's contents; it
// draws every copy through a render callback (render/output.h does the jobs).

#include <QDialog>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/config.h"
#include "catalog/csv.h"
#include "catalog/import.h"
#include "jobs/label_source.h"
#include "jobs/print_job.h"
#include "render/output.h"
#include "ui/print/stock_job.h"

class CsvMappingTable;
class CsvMergeDialog;
class Database;
class QLabel;
class QTableWidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

using RenderCallback = output::RenderCallback;
using output::GAP_MM;
using output::SHEET_MARGIN_MM;
using output::SHEET_SIZES;
using output::SheetSize;

inline constexpr int BATCH_MIN_COPIES = 1;
inline constexpr int BATCH_MAX_COPIES = 5000;
inline constexpr int BATCH_DEFAULT_COPIES = 10;


class PrintBatchDialog : public QDialog {
    Q_OBJECT

public:
    // The label's size is fixed for the dialog's life. `settings` (may be
    // null) remembers the PDF resolution. The caller runs it modally and may
    // ignore the result; it ends accepted only after a job has been printed
    // or saved.
    PrintBatchDialog(QWidget* parent, double width_mm, double height_mm, RenderCallback render,
                     Database* settings = nullptr);
    PrintBatchDialog(QWidget* parent, RenderCallback render, double width_mm, double height_mm);

    RenderCallback render_source;
    const double label_w;
    const double label_h;

    // Widgets, owned by the dialog (Qt parents); public so callers and tests
    // can read and drive them.
    QSpinBox* qty = nullptr;
    QRadioButton* mode_roll = nullptr;
    QRadioButton* mode_sheet = nullptr;
    QComboBox* sheet_combo = nullptr;      // the stock selector of stock_job()
    QCheckBox* cut_lines_check = nullptr;  // sheet jobs only
    QComboBox* dpi_combo = nullptr;        // resolution a saved PDF is made for
    QPushButton* preview_btn = nullptr;
    QPushButton* save_pdf_btn = nullptr;
    QDialogButtonBox* buttons = nullptr;
    // "Impresora": the system's printers (through the system print dialog),
    // each label printer set up in Orlimba, and "Impresoras de etiquetas…".
    QComboBox* printer_combo = nullptr;
    // "Guardar como ZPL…" / "Guardar como TSPL…": the job in the chosen label
    // printer's language, into a file; shown while a label printer is chosen.
    QPushButton* save_label_btn = nullptr;

    // The label printer chosen in printer_combo; none for the system's printers.
    std::optional<config::LabelPrinter> label_printer() const;

    // The sheet stock currently chosen in the selector.
    const Template& current_stock() const;
    // Real stock: the sheet selector, the start position, calibration and
    // the sideways roll.
    StockJobControls& stock_job() { return *_stock_job; }
    // The store that remembers the stock per design and the printers'
    // calibration and feed (and the PDF resolution); without it nothing is
    // remembered.
    void use_store(Database* db, std::optional<qint64> design_id);
    // The stock the design was made for, by name: a sheet stock cut for the
    // label starts the dialog filling sheets of it. Anything else changes nothing.
    void use_design_stock(const QString& name);
    // The chosen PDF resolution in dots per inch.
    int pdf_dpi() const;
    // What the last finished job did, for the window's status line ("Exportado:
    // /ruta/etiquetas.pdf", "Enviado a la impresora"); empty until one finished.
    const QString& outcome() const { return _outcome; }
    // The printer (stock::printer_key) of the last job that finished on a
    // printer; empty until one did.
    const QString& printed_on() const { return _printed_on; }

    // Prints the labels of `source` instead of copies of one label; the
    // copies field then shows their number and `description` says what they are.
    void set_source(std::unique_ptr<LabelSource> source, const QString& description);
    LabelSource* source() const { return _source.get(); }
    // After a job that finished without error, marks `product_ids` printed in
    // `db` (Database::mark_printed): a printer's job when mark_print_check is
    // ticked (it is at first), a PDF when mark_pdf_check is (it is not at
    // first: a file is not yet a label on the shelf). Shows both boxes.
    void mark_printed_after(Database* db, std::vector<qint64> product_ids);
    QCheckBox* mark_print_check = nullptr;  // "Marcar como impresos" for printers
    QCheckBox* mark_pdf_check = nullptr;    // "Marcar como impresos" for PDF files

    // Offers "Desde CSV…": the rows of a CSV file printed with the design
    // `document` (the design document's text), without importing them.
    void enable_csv(const QString& document);

    QLabel* source_label = nullptr;         // what a source prints; hidden without one
    QPushButton* csv_btn = nullptr;         // "Desde CSV…"; hidden until enable_csv
    QTableWidget* skipped_table = nullptr;  // CSV rows left out: line and reason
    // The mapping step of the CSV file being chosen, while it is open.
    CsvMergeDialog* csv_dialog() const { return _csv_dialog; }

private:
    // "Imprimir": the system print dialog, then the job on the chosen
    // printer; the dialog stays open when the user cancels or printing fails.
    void _print();
    // "Guardar PDF…": the whole job into a PDF file, without the print dialog.
    void _save_pdf();
    // "Vista previa…": the job's pages in Qt's print preview.
    void _preview();
    // Runs the job as the dialog is set on `target`, with a progress dialog for long jobs.
    PrintResult _run(const PrintTarget& target, bool with_progress);
    // A finished job closes the dialog; a failed one says why and leaves it open.
    void _finish(const QString& title, const PrintResult& result);

    // Lists the label printers of this machine, choosing `select` (a name) when it is one.
    void _fill_printers(const QString& select);
    // A label printer prints rolls at its own resolution; "Impresoras de
    // etiquetas…" opens their settings.
    void _printer_changed();
    // "Guardar como ZPL…" / "Guardar como TSPL…".
    void _save_label_file();

    // "Desde CSV…": asks for the file and opens its mapping step.
    void _choose_csv();
    // The mapping step was accepted: the file's rows become the job. Returns
    // why they cannot (no name or code column, no printable row), or an empty text.
    QString _use_csv(const catalog::CsvTable& table, const std::vector<catalog::Field>& mapping,
                     const QString& file_name);

    Database* _settings = nullptr;
    QString _dpi_printer;  // the printer the resolution shown is remembered for
    QButtonGroup* _mode_group = nullptr;
    std::unique_ptr<StockJobControls> _stock_job;
    std::unique_ptr<LabelSource> _source;
    QString _csv_document;
    QString _csv_path;  // the CSV file the job prints, an input a PDF must not replace
    QString _outcome;
    QString _printed_on;
    QPointer<CsvMergeDialog> _csv_dialog;
    std::vector<config::LabelPrinter> _label_printers;
    Database* _mark_store = nullptr;
    QLabel* _mark_labels[2] = {nullptr, nullptr};
    std::vector<qint64> _mark_ids;
};

// The mapping step of printing from a CSV file: the import's mapping table
// and "Imprimir"/"Cancelar"; a mapping that cannot be used keeps it open
// with the reason.
class CsvMergeDialog : public QDialog {
    Q_OBJECT

public:
    // `use` takes the mapping and returns false (after showing why through
    // message()) when it cannot be used.
    CsvMergeDialog(const catalog::CsvTable& table, const QString& file_name,
                   std::function<QString(const std::vector<catalog::Field>&)> use, QWidget* parent);

    CsvMappingTable* mapping_table() const { return _mapping; }
    QPushButton* use_button() const { return _use_button; }
    QLabel* message_label() const { return _message; }

private:
    void _use();

    std::function<QString(const std::vector<catalog::Field>&)> _use_mapping;
    CsvMappingTable* _mapping = nullptr;
    QPushButton* _use_button = nullptr;
    QLabel* _message = nullptr;
};
