#pragma once
// Calibrating a printer for real stock: the name its settings are kept
// under, and a test page that shows the user how far the printer is off.
// The jobs themselves are in render/output.h.

#include <QPointF>
#include <QRectF>
#include <QString>

#include "stock/templates.h"

class QPainter;
class QPrinter;

namespace stock {

// The name a printer's settings are kept under: its system name, or "PDF"
// when the job is written to a file.
QString printer_key(const QPrinter& printer);

// One page with every label outline of `stock` and a millimetre cross at
// each label's centre, shifted by `offset_mm`: where the cross's centre sits
// against the die cut is the offset still to correct.
bool print_test_page(QPrinter& printer, const Template& stock, QPointF offset_mm);

}  // namespace stock
