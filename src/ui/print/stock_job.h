#pragma once
// The batch dialog's controls for printing onto real stock: the sheet stock
// selector, the start position, the printer calibration and the sideways
// roll. They live here so the batch dialog only places them and hands its
// jobs over; what they remember goes to the store's settings table.

#include <QDialog>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "stock/templates.h"
#include "render/output.h"

class Database;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFormLayout;
class QPrinter;
class QPushButton;
class QSpinBox;


class StockJobControls {
public:
    // Widgets are created with `dialog` as their parent.
    StockJobControls(QWidget* dialog, double label_w_mm, double label_h_mm);

    // The store to remember choices in, and the design they belong to (none
    // for a design not saved yet). Without a store nothing is remembered and
    // no calibration applies.
    void use_store(Database* db, std::optional<qint64> design_id);

    // Enables the sheet-only and roll-only controls for the chosen mode.
    void set_sheet_mode(bool sheets);

    const Template& current_stock() const;
    // The calibration stored for the printer a job goes to.
    QPointF offset_for(const QPrinter& printer) const;

    void setup_sheet_printer(QPrinter& printer) const;
    void setup_roll_printer(QPrinter& printer) const;
    // Draw a job on a printer the user accepted, at the chosen stock's
    // positions and the printer's calibration. A finished job remembers its
    // choices (stock for the design, printer, sideways feed).
    output::JobResult print_sheets(QPrinter& printer, int quantity, const output::RenderCallback& render,
                                   bool cut_lines, const output::Progress& progress = {});
    output::JobResult print_roll(QPrinter& printer, int quantity, const output::RenderCallback& render,
                                 const output::Progress& progress = {});

    QComboBox* stock_combo = nullptr;  // matching stocks first, then the automatic grids
    QSpinBox* start_spin = nullptr;    // "Empezar en la etiqueta"
    QPushButton* calibrate_btn = nullptr;
    QCheckBox* rotate_check = nullptr;  // "Girar 90°", roll jobs

private:
    void _stock_changed();
    void _calibrate();

    QWidget* _dialog;
    double _label_w_mm;
    double _label_h_mm;
    std::vector<Template> _choices;  // in the selector's order
    Database* _db = nullptr;
    std::optional<qint64> _design_id;
};

// The settings key of an automatic grid ("auto:A4", "auto:LETTER"); stocks
// are remembered by their name.
QString stock_key(const Template& stock);
