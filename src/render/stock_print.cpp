/*
 * Prints a stock calibration page and names the key a printer's settings are kept under. The world
 * transform scales millimetres by the printer's resolution, so all coordinates, pen widths and
 * ticks below are millimetres. Each label rectangle is shifted by the offset, outlined with the
 * stock's corner radius and marked at its centre with a ruled cross.
 */
#include "render/stock_print.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <cmath>

#include "stock/sheet_layout.h"

namespace stock {

namespace {

constexpr double MM_PER_INCH = 25.4;
constexpr double CROSS_HALF_MM = 10.0;  // the cross's arms reach ±10 mm, the largest offset

double px_per_mm(const QPrinter& printer) {
    return printer.resolution() / MM_PER_INCH;
}

QTransform mm_to_device(const QPrinter& printer) {
    const double px = px_per_mm(printer);
    return QTransform::fromScale(px, px);
}

bool begin(QPainter& painter, QPrinter& printer) {
    if (!painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return true;
}

void draw_cross(QPainter& painter, QPointF centre_mm) {
    // Ticks every millimetre, longer every fifth, so the offset reads to 0.5 mm.
    painter.drawLine(centre_mm - QPointF(CROSS_HALF_MM, 0), centre_mm + QPointF(CROSS_HALF_MM, 0));
    painter.drawLine(centre_mm - QPointF(0, CROSS_HALF_MM), centre_mm + QPointF(0, CROSS_HALF_MM));
    // Runs from −10 to 10 and skips the centre, giving 20 ticks per line; mm % 5 is also 0 for −5
    // and −10, so ±5 and ±10 reach 1.5 mm either side instead of 0.75.
    for (int mm = -static_cast<int>(CROSS_HALF_MM); mm <= static_cast<int>(CROSS_HALF_MM); ++mm) {
        if (mm == 0) continue;
        const double tick = mm % 5 == 0 ? 1.5 : 0.75;
        painter.drawLine(centre_mm + QPointF(mm, -tick), centre_mm + QPointF(mm, tick));
        painter.drawLine(centre_mm + QPointF(-tick, mm), centre_mm + QPointF(tick, mm));
    }
}

}  // namespace

QString printer_key(const QPrinter& printer) {
    const QString name = printer.printerName();
    // An empty system name and file output both give "PDF", so all PDF jobs share one key.
    return name.isEmpty() || printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : name;
}

bool print_test_page(QPrinter& printer, const Template& stock, QPointF offset_mm) {
    // Full page puts the origin at the paper's corner rather than the printable area's, so offsets
    // are measured from the paper edge.
    printer.setFullPage(true);
    QPainter painter;
    if (!begin(painter, printer)) return false;
    painter.setWorldTransform(mm_to_device(printer));
    // A non-cosmetic pen, so the transform turns its width into 0.15 mm.
    painter.setPen(QPen(Qt::black, 0.15));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& rect : label_rects_mm(stock)) {
        const QRectF shifted = rect.translated(offset_mm);
        painter.drawRoundedRect(shifted, stock.corner_radius_mm, stock.corner_radius_mm);
        draw_cross(painter, shifted.center());
    }
    return painter.end();
}

}  // namespace stock
