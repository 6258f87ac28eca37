#pragma once
// What is remembered about printing onto stock: in the shop's store, the
// stock chosen for each design's sheets and the paper of automatic grids;
// in this computer's config.json (printers belong to the computer), each
// printer's calibration offset, whether its roll labels are fed sideways and
// the printer last used.

#include <QPointF>
#include <QString>

class Database;

namespace stock {

inline constexpr double MAX_CALIBRATION_MM = 10.0;  // either way, on both axes
inline constexpr double CALIBRATION_STEP_MM = 0.1;

// The stock a design's sheets print on, as `stock_key` gives it; empty when
// none was chosen yet.
QString design_stock(Database& db, qint64 design_id);
void set_design_stock(Database& db, qint64 design_id, const QString& key);

// How the printer must be moved to land on the die cuts, in millimetres
// (positive: right and down); (0, 0) for a printer never calibrated. Values
// are clamped to ±MAX_CALIBRATION_MM and rounded to CALIBRATION_STEP_MM.
QPointF calibration_offset(const QString& printer);
// Throws config::ConfigError when config.json cannot be written.
void set_calibration_offset(const QString& printer, QPointF offset_mm);

// Whether roll labels are fed sideways on that printer.
bool roll_rotated(const QString& printer);
void set_roll_rotated(const QString& printer, bool rotated);

// The paper of the system: "LETTER" or "A4". glibc's paper height and
// width for LC_PAPER (LC_ALL over it, then LANG) when that locale is
// installed, otherwise the territory that variable names: Letter where
// glibc's locale data gives it (the United States, Canada, Mexico, the
// Philippines and most of Central and South America), A4 elsewhere.
QString system_paper();
// The paper of the shop's automatic grids: the one it last printed an
// automatic grid on, kept in the store so it never changes with the
// terminal; system_paper() until then.
QString shop_paper(Database& db);
void set_shop_paper(Database& db, const QString& paper);

// The printer of the last job, so the dialogs open on it; empty at first.
QString last_printer();
void set_last_printer(const QString& printer);

}  // namespace stock
