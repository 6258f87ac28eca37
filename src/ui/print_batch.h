#pragma once
// Batch printing: many copies of one label, one per label-sized page on a
// roll printer, or in a grid on Letter / A4 sheets. The dialog knows nothing
// of the label's contents; it draws every copy through a render callback.

#include <QDialog>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QPainter;
class QPrinter;
class QRadioButton;
class QSpinBox;

// Draws the current label into `target` (device pixels of the painter's
// device), keeping its proportions; the painter is already active and stays
// usable for the next copy.
using RenderCallback = std::function<void(QPainter*, const QRectF&)>;

struct SheetSize {
    const char* name;  // shown as it stands, never translated
    double width_mm;
    double height_mm;
};

// In the order of the sheet selector.
inline constexpr std::array<SheetSize, 2> SHEET_SIZES{{
    {"Carta (Letter)", 215.9, 279.4},
    {"A4", 210.0, 297.0},
}};

inline constexpr double SHEET_MARGIN_MM = 8.0;  // on all four sides of a sheet
inline constexpr double GAP_MM = 2.0;           // between neighbouring labels, across and down

inline constexpr int BATCH_MIN_COPIES = 1;
inline constexpr int BATCH_MAX_COPIES = 5000;
inline constexpr int BATCH_DEFAULT_COPIES = 10;

// How many labels fit on a sheet: never fewer than one column and one row,
// even for a label larger than the usable area.
struct SheetGrid {
    int columns = 1;
    int rows = 1;
    int per_page() const { return columns * rows; }
};

SheetGrid sheet_grid(const SheetSize& sheet, double label_w_mm, double label_h_mm);

// Usable width / height of a sheet: its size minus the margins.
double sheet_usable_width_mm(const SheetSize& sheet);
double sheet_usable_height_mm(const SheetSize& sheet);

// Target of label `index` (0-based, within one page) in printer coordinates:
// pages fill row by row, each row left to right.
QRectF sheet_label_rect(const SheetGrid& grid, int index, double label_w_mm, double label_h_mm,
                        double px_per_mm);

// Number of sheets needed for `quantity` labels.
int sheet_count(const SheetGrid& grid, int quantity);

// Printer set-up before the system print dialog runs.
// Roll: a custom label-sized page "Etiqueta" (fuzzy-matched), zero margins.
void setup_roll_printer(QPrinter& printer, double label_w_mm, double label_h_mm);
// Sheets: the standard Letter or A4 page, SHEET_MARGIN_MM margins.
void setup_sheet_printer(QPrinter& printer, const SheetSize& sheet);

// Qt's PDF engine, which the CUPS print path uses as well, allocates and frees
// a 10 MB buffer for every page's content stream. glibc returns that memory to
// the system after each page and faults it back in for the next, which made a
// 5000-page roll job about five times slower than the drawing itself. While a
// job runs, freed memory stays in the heap; afterwards glibc's default
// thresholds come back and the memory is released.
class KeepFreedMemoryDuringJob {
public:
    KeepFreedMemoryDuringJob();
    ~KeepFreedMemoryDuringJob();
    KeepFreedMemoryDuringJob(const KeepFreedMemoryDuringJob&) = delete;
    KeepFreedMemoryDuringJob& operator=(const KeepFreedMemoryDuringJob&) = delete;
};

// Draw the job on a printer that is set up and accepted (the same code the
// dialog's "Imprimir" runs). False when painting could not begin or a new
// page could not be started: the job is then incomplete.
bool print_roll(QPrinter& printer, int quantity, const RenderCallback& render);
bool print_sheets(QPrinter& printer, int quantity, const SheetSize& sheet, double label_w_mm,
                  double label_h_mm, const RenderCallback& render);

class PrintBatchDialog : public QDialog {
    Q_OBJECT

public:
    // The label's size is fixed for the dialog's life. The caller runs it
    // modally and may ignore the result; it ends accepted only after a job
    // has been drawn.
    PrintBatchDialog(QWidget* parent, double width_mm, double height_mm, RenderCallback render);
    PrintBatchDialog(QWidget* parent, RenderCallback render, double width_mm, double height_mm);

    RenderCallback render_source;
    const double label_w;
    const double label_h;

    // Widgets, owned by the dialog (Qt parents); public so callers and tests
    // can read and drive them.
    QSpinBox* qty = nullptr;
    QRadioButton* mode_roll = nullptr;
    QRadioButton* mode_sheet = nullptr;
    QComboBox* sheet_combo = nullptr;
    QDialogButtonBox* buttons = nullptr;

    // The sheet entry currently chosen in the selector.
    const SheetSize& current_sheet() const;

private:
    // "Imprimir": set up a printer for the chosen mode, ask the system print
    // dialog and draw the job; the dialog stays open when the user cancels
    // or printing cannot start.
    void _print();

    QButtonGroup* _mode_group = nullptr;
};
