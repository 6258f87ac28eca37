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
#include "jobs/print_job.h"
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

    // The design's own stock, by name: chosen in the selector when it is a
    // sheet stock cut for this label; false, and nothing changes, otherwise.
    bool use_design_stock(const QString& name);

    // Enables the sheet-only and roll-only controls for the chosen mode.
    void set_sheet_mode(bool sheets);

    const Template& current_stock() const;
    // The store given to use_store (may be null): the printers' calibration.
    Database* store() const { return _db; }
    // The chosen layout: the stock and start position for sheets, the
    // sideways feed for a roll.
    PrintLayout layout(bool sheets) const;
    // After a finished job on the printer `printer_key`: remembers the stock
    // for the design (sheets), the sideways feed (roll) and the printer.
    void remember(const QString& printer_key, bool sheets);

    QComboBox* stock_combo = nullptr;  // matching stocks first, then the automatic grids
    QSpinBox* start_spin = nullptr;    // "Empezar en la etiqueta"
    QPushButton* calibrate_btn = nullptr;
    QCheckBox* rotate_check = nullptr;  // "Girar 90°", roll jobs

private:
    void _stock_changed();
    // Selects the automatic grid of `paper` ("A4" or "LETTER").
    void _select_grid(const QString& paper);
    void _calibrate();

    QWidget* _dialog;
    double _label_w_mm;
    double _label_h_mm;
    std::vector<Template> _choices;  // in the selector's order
    bool _matched = false;           // a real stock is cut for this label
    Database* _db = nullptr;
    std::optional<qint64> _design_id;
};

// The settings key of an automatic grid ("auto:A4", "auto:LETTER"); stocks
// are remembered by their name.
QString stock_key(const Template& stock);
