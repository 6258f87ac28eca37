/*
 * Turns a stock's layouts into numbered label rectangles and builds jobs on them. sheet_job walks
 * those numbers from the start position across as many pages as the quantity needs, and
 * sheet_job_pages counts the same pages without building them. automatic_grid makes a one-layout
 * sheet from a label size, roll_page gives the page and transform for one roll label, and
 * matching_sheets picks sheet stocks of a design's size.
 */
#include "stock/sheet_layout.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace stock {

// A roll, or a sheet with no layouts, yields its single label at (0, 0), so callers always get at
// least one rectangle.
std::vector<QRectF> label_rects_mm(const Template& stock) {
    std::vector<QRectF> rects;
    if (!stock.is_sheet() || stock.layouts.empty()) {
        rects.emplace_back(0, 0, stock.width_mm, stock.height_mm);
        return rects;
    }
    rects.reserve(static_cast<size_t>(stock.labels_per_sheet()));
    for (const SheetLayout& layout : stock.layouts)
        for (int row = 0; row < layout.rows; ++row)
            for (int col = 0; col < layout.cols; ++col)
                rects.emplace_back(layout.left_mm + col * layout.pitch_x_mm,
                                   layout.top_mm + row * layout.pitch_y_mm, stock.width_mm, stock.height_mm);
    // Several layouts interleave (staggered rows, a second block beside the
    // first): number across all of them as a person reads the sheet. Tops
    // closer than a hundredth of a millimetre count as one row.
    std::stable_sort(rects.begin(), rects.end(), [](const QRectF& a, const QRectF& b) {
        // Tops in hundredths, rounded: 12.7 and 12.704 both give 1270 and are then ordered by left
        // edge; stable_sort keeps layout order for equal keys.
        const double top_a = std::round(a.top() * 100.0);
        const double top_b = std::round(b.top() * 100.0);
        if (top_a != top_b) return top_a < top_b;
        return a.left() < b.left();
    });
    return rects;
}

std::vector<Placement> sheet_job(const Template& stock, int quantity, int start_at, QPointF offset_mm) {
    std::vector<Placement> placements;
    const std::vector<QRectF> rects = label_rects_mm(stock);
    const int per_sheet = static_cast<int>(rects.size());
    if (quantity <= 0 || per_sheet <= 0) return placements;
    // A start below 1 counts as 1, and one past the sheet counts as the last position. With 30 per
    // sheet, start_at 29 and quantity 4, the labels go to positions 28 and 29 on page 0, then 0
    // and 1 on page 1.
    int position = std::clamp(start_at, 1, per_sheet) - 1;
    int page = 0;
    placements.reserve(static_cast<size_t>(quantity));
    for (int copy = 0; copy < quantity; ++copy) {
        // The wrap is checked before placing, so no page is begun after the last label.
        if (position == per_sheet) {
            position = 0;
            ++page;
        }
        placements.push_back({page, rects[static_cast<size_t>(position)].translated(offset_mm)});
        ++position;
    }
    return placements;
}

// Counts skipped positions as used, matching sheet_job: 30 per sheet, start_at 29, quantity 4
// gives (28 + 4 + 29) / 30 = 2 pages.
int sheet_job_pages(const Template& stock, int quantity, int start_at) {
    if (quantity <= 0) return 0;
    const int per_sheet = stock.labels_per_sheet();
    const int skipped = std::clamp(start_at, 1, per_sheet) - 1;
    return (skipped + quantity + per_sheet - 1) / per_sheet;
}

Template automatic_grid(const QString& name, const QString& page, double page_w_mm, double page_h_mm,
                        double label_w_mm, double label_h_mm, double margin_mm, double gap_mm) {
    const double usable_w = page_w_mm - 2 * margin_mm;
    const double usable_h = page_h_mm - 2 * margin_mm;
    // n labels need n·w + (n−1)·gap ≤ usable, so n = (usable + gap) / (w + gap), truncated. For
    // Letter width 215.9, margin 8, gap 2 and a 66.7 label: 201.9 / 68.7 = 2.94, so 2 columns; a
    // label too wide still gets 1.
    const int cols = std::max(1, static_cast<int>((usable_w + gap_mm) / (label_w_mm + gap_mm)));
    const int rows = std::max(1, static_cast<int>((usable_h + gap_mm) / (label_h_mm + gap_mm)));
    Template grid(name, label_w_mm, label_h_mm, QStringLiteral("sheet"), cols, rows, margin_mm, page);
    grid.page_width_mm = page_w_mm;
    grid.page_height_mm = page_h_mm;
    // The grid starts at the margin on both axes, and the pitch is label plus gap.
    grid.layouts = {SheetLayout{cols, rows, margin_mm, margin_mm, label_w_mm + gap_mm, label_h_mm + gap_mm}};
    return grid;
}

RollPage roll_page(double label_w_mm, double label_h_mm, bool rotated, QPointF offset_mm) {
    RollPage roll;
    QTransform turn;
    if (rotated) {
        roll.page_mm = QSizeF(label_h_mm, label_w_mm);
        // A quarter turn clockwise: the label's top edge lies along the
        // page's right edge.
        turn = QTransform(0, 1, -1, 0, label_h_mm, 0);
    } else {
        roll.page_mm = QSizeF(label_w_mm, label_h_mm);
    }
    // Qt applies the left factor first, so the label is turned and then shifted; the offset is
    // therefore in page axes whatever the feed.
    roll.label_to_page = turn * QTransform::fromTranslate(offset_mm.x(), offset_mm.y());
    return roll;
}

bool label_size_matches(const Template& stock, double width_mm, double height_mm, double tolerance_mm) {
    return std::abs(stock.width_mm - width_mm) <= tolerance_mm &&
           std::abs(stock.height_mm - height_mm) <= tolerance_mm;
}

std::vector<Template> matching_sheets(const std::vector<Template>& catalogue, double width_mm,
                                      double height_mm) {
    std::vector<Template> found;
    QSet<QString> names;
    // Built-ins are visited first, so a catalogue sheet sharing a built-in's name is dropped.
    // Sheets without layouts are never offered.
    for (const std::vector<Template>* list : {&BUILTIN_TEMPLATES, &catalogue})
        for (const Template& s : *list)
            if (s.is_sheet() && !s.layouts.empty() && label_size_matches(s, width_mm, height_mm) &&
                !names.contains(s.name)) {
                names.insert(s.name);
                found.push_back(s);
            }
    return found;
}

}  // namespace stock
