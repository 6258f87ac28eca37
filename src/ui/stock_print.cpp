/*
 * Prints labels onto physical stock through QPrinter, working in millimetres and converting to
 * device pixels with a scale taken from the printer's resolution. The setup functions set page
 * size, orientation and zero margins before the system dialog. The print functions then set
 * full-page mode again and open one QPainter. From there they either walk the placements from
 * sheet_job, draw each roll copy on its own page, or outline each label with a measuring cross.
 * Each print function returns false when painting cannot begin or a new page fails, ending the
 * painter first in the latter case.
 */
#include "ui/stock_print.h"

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

// Device pixels per millimetre: at 600 dpi this is 600 / 25.4 ≈ 23.62.
double px_per_mm(const QPrinter& printer) {
    return printer.resolution() / MM_PER_INCH;
}

// Pure scale with no translation, so millimetre (0,0) maps to device (0,0); that is the paper's
// corner only because full-page mode is set before painting.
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

// An absent or unrecognised page name falls back to a custom size from the stock's width and
// height, with ExactMatch so Qt does not snap it to a nearby standard size.
QPageSize page_size_of(const Template& stock) {
    const QString page = stock.page.value_or(QString());
    if (page == QLatin1String("A4")) return QPageSize(QPageSize::A4);
    if (page == QLatin1String("LETTER")) return QPageSize(QPageSize::Letter);
    return QPageSize(QSizeF(stock.page_width_mm, stock.page_height_mm), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

void draw_cross(QPainter& painter, QPointF centre_mm) {
    // Ticks every millimetre, longer every fifth, so the offset reads to 0.5 mm.
    painter.drawLine(centre_mm - QPointF(CROSS_HALF_MM, 0), centre_mm + QPointF(CROSS_HALF_MM, 0));
    painter.drawLine(centre_mm - QPointF(0, CROSS_HALF_MM), centre_mm + QPointF(0, CROSS_HALF_MM));
    // Runs from -10 to 10, skipping 0 where the arms cross, so each arm gets 20 ticks; ±5 and ±10
    // satisfy mm % 5 == 0 and get the 1.5 mm half-length, the rest 0.75.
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
    // An empty name and PDF output both give "PDF", so every file job shares one key.
    return name.isEmpty() || printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : name;
}

void setup_sheet_job(QPrinter& printer, const Template& stock) {
    printer.setFullPage(true);
    printer.setPageSize(page_size_of(stock));
    // A square page (width equal to height) counts as portrait.
    printer.setPageOrientation(stock.page_width_mm > stock.page_height_mm ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void setup_roll_job(QPrinter& printer, double label_w_mm, double label_h_mm, bool rotated) {
    const QSizeF page = rotated ? QSizeF(label_h_mm, label_w_mm) : QSizeF(label_w_mm, label_h_mm);
    printer.setFullPage(true);
    printer.setPageSize(
        QPageSize(page, QPageSize::Millimeter, QStringLiteral("Etiqueta"), QPageSize::FuzzyMatch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool print_sheet_job(QPrinter& printer, const Template& stock, int quantity, int start_at, QPointF offset_mm,
                     const LabelRenderer& render) {
    // The painter's origin must be the paper's corner, whatever the
    // system print dialog did with the margins.
    printer.setFullPage(true);
    QPainter painter;
    if (!begin(painter, printer)) return false;
    const QTransform to_device = mm_to_device(printer);
    int page = 0;
    // A new page starts whenever a placement's page differs from the last one seen; placements on
    // page 0 use the page opened by begin, and a jump from page 0 straight to 2 still starts only
    // one new page.
    for (const Placement& label : sheet_job(stock, quantity, start_at, offset_mm)) {
        if (label.page != page) {
            if (!printer.newPage()) {
                painter.end();
                return false;
            }
            page = label.page;
        }
        // Whatever reaches past the label's edge is cut off there, as on a
        // label of its own, rather than drawn onto the neighbour's die cut.
        const QRectF target = to_device.mapRect(label.rect_mm);
        painter.save();
        painter.setClipRect(target);
        render(&painter, target);
        painter.restore();
    }
    return painter.end();
}

bool print_roll_job(QPrinter& printer, double label_w_mm, double label_h_mm, int quantity, bool rotated,
                    QPointF offset_mm, const LabelRenderer& render) {
    printer.setFullPage(true);
    QPainter painter;
    if (!begin(painter, printer)) return false;
    const RollPage roll = roll_page(label_w_mm, label_h_mm, rotated, offset_mm);
    const QTransform to_device = mm_to_device(printer);
    // The label is drawn into its own rectangle in device pixels; the
    // painter turns and shifts it onto the page.
    painter.setWorldTransform(to_device.inverted() * roll.label_to_page * to_device);
    // The unrotated label at the origin, e.g. 50×30 mm at 300 dpi is about 590.6×354.3 px; any
    // turn comes only from the world transform.
    const QRectF target = to_device.mapRect(QRectF(0, 0, label_w_mm, label_h_mm));
    for (int copy = 0; copy < quantity; ++copy) {
        // The first copy uses the page opened by begin; each later copy needs newPage, and on
        // failure the painter is ended before returning false.
        if (copy > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        render(&painter, target);
    }
    return painter.end();
}

bool print_test_page(QPrinter& printer, const Template& stock, QPointF offset_mm) {
    printer.setFullPage(true);
    QPainter painter;
    if (!begin(painter, printer)) return false;
    // Unlike the label jobs, this painter works directly in millimetres, so the 0.15 pen width
    // below is 0.15 mm.
    painter.setWorldTransform(mm_to_device(printer));
    painter.setPen(QPen(Qt::black, 0.15));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& rect : label_rects_mm(stock)) {
        // Outline and cross move together by offset_mm, so on paper the cross stays centred in its
        // printed outline.
        const QRectF shifted = rect.translated(offset_mm);
        painter.drawRoundedRect(shifted, stock.corner_radius_mm, stock.corner_radius_mm);
        draw_cross(painter, shifted.center());
    }
    return painter.end();
}

void apply_offset(QPainter& painter, const QPrinter& printer, QPointF offset_mm) {
    const double px = px_per_mm(printer);
    // Assumes the painter is still in device pixels; e.g. 1.5 mm at 300 dpi moves about 17.7 px.
    painter.translate(offset_mm.x() * px, offset_mm.y() * px);
}

}  // namespace stock
