#pragma once
// Printing onto real stock: every label at its die cut, measured from the
// paper's corner, shifted by the printer's calibration; roll labels on pages
// of their own size, turned when the printer feeds them sideways; and a test
// page that shows the user how far the printer is off.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

#include "templates.h"

class QPainter;
class QPrinter;

namespace stock {

// Draws one label into a target in the painter's device pixels (the batch
// dialog's render callback).
using LabelRenderer = std::function<void(QPainter*, const QRectF&)>;

// The name a printer's settings are kept under: its system name, or "PDF"
// when the job is written to a file.
QString printer_key(const QPrinter& printer);

// Sheet printing set-up before the system print dialog: the stock's paper
// (Qt's standard A4 / Letter when it is one of them), zero margins, and
// positions measured from the paper's corner.
void setup_sheet_job(QPrinter& printer, const Template& stock);
// Roll set-up: a page of the label's size, turned when `rotated`, zero margins.
void setup_roll_job(QPrinter& printer, double label_w_mm, double label_h_mm, bool rotated);

// Draws `quantity` labels on sheets of `stock` from position `start_at`
// (1-based), shifted by `offset_mm`. False when painting could not begin or
// a new page could not be started.
bool print_sheet_job(QPrinter& printer, const Template& stock, int quantity, int start_at, QPointF offset_mm,
                     const LabelRenderer& render);
// Draws `quantity` roll labels, one a page, turned when `rotated`, shifted
// by `offset_mm`.
bool print_roll_job(QPrinter& printer, double label_w_mm, double label_h_mm, int quantity, bool rotated,
                    QPointF offset_mm, const LabelRenderer& render);

// One page with every label outline of `stock` and a millimetre cross at
// each label's centre, shifted by `offset_mm`: where the cross's centre sits
// against the die cut is the offset still to correct.
bool print_test_page(QPrinter& printer, const Template& stock, QPointF offset_mm);

// Moves `painter` (already active on `printer`) by `offset_mm`, for jobs
// that draw the label at the page's corner (single labels).
void apply_offset(QPainter& painter, const QPrinter& printer, QPointF offset_mm);

}  // namespace stock
