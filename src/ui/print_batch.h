#pragma once
// Batch printing: many copies of one label, one per label-sized page on a
// roll printer, or in a grid on Letter / A4 sheets, printed, previewed or
// saved as a PDF file. The dialog knows nothing of the label's contents; it
// draws every copy through a render callback (render/output.h does the jobs).

#include <QDialog>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

#include "render/output.h"
#include "ui/stock_job.h"

class Database;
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
    QComboBox* sheet_combo = nullptr;  // the stock selector of stock_job()
    QCheckBox* cut_lines_check = nullptr;  // sheet jobs only
    QComboBox* dpi_combo = nullptr;        // resolution a saved PDF is made for
    QPushButton* preview_btn = nullptr;
    QPushButton* save_pdf_btn = nullptr;
    QDialogButtonBox* buttons = nullptr;

    // The sheet stock currently chosen in the selector.
    const Template& current_stock() const;
    // Real stock: the sheet selector, the start position, calibration and
    // the sideways roll.
    StockJobControls& stock_job() { return *_stock_job; }
    // The store that remembers the stock per design and the printers'
    // calibration and feed (and the PDF resolution); without it nothing is
    // remembered.
    void use_store(Database* db, std::optional<qint64> design_id);
    // The chosen PDF resolution in dots per inch.
    int pdf_dpi() const;

private:
    // "Imprimir": the system print dialog, then the job on the chosen
    // printer; the dialog stays open when the user cancels or printing fails.
    void _print();
    // "Guardar PDF…": the whole job into a PDF file, without the print dialog.
    void _save_pdf();
    // "Vista previa…": the job's pages in Qt's print preview.
    void _preview();
    // Page set-up of the chosen mode.
    void _setup_page(QPrinter& printer) const;
    // Draws the job on `printer`, with a progress dialog for long jobs.
    output::JobResult _run(QPrinter& printer, bool with_progress);

    Database* _settings = nullptr;
    QButtonGroup* _mode_group = nullptr;
    std::unique_ptr<StockJobControls> _stock_job;
};
