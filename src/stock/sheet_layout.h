#pragma once
// Where labels land on the page: by number on a sheet stock, for a whole
// job (start position, calibration offset), and on a roll page that may be
// fed sideways. Everything is in millimetres from the page's top-left corner.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <vector>

#include "stock/templates.h"

namespace stock {

// Every label of one sheet by number (0-based): row by row from the top,
// each row left to right, over all of the stock's layouts. A roll stock
// gives its one label at the page's corner.
std::vector<QRectF> label_rects_mm(const Template& stock);

// One label of a job: the page (0-based) and its rectangle on that page.
struct Placement {
    int page = 0;
    QRectF rect_mm;
};

// The labels of a job of `quantity` copies on sheets of `stock`. The first
// sheet starts at position `start_at` (1-based, clamped to the sheet), so a
// partly used sheet leaves its earlier positions empty; every label is then
// shifted by `offset_mm` (the printer's calibration).
std::vector<Placement> sheet_job(const Template& stock, int quantity, int start_at = 1,
                                 QPointF offset_mm = QPointF());

// Number of sheets that job needs.
int sheet_job_pages(const Template& stock, int quantity, int start_at = 1);

// The automatic grid's margin on every side of the sheet and gap between
// neighbouring labels, across and down.
inline constexpr double AUTO_GRID_MARGIN_MM = 8.0;
inline constexpr double AUTO_GRID_GAP_MM = 2.0;

// The grid worked out from the label size alone for a page of
// `page_w_mm` × `page_h_mm`: as many labels as fit inside `margin_mm` on
// every side with `gap_mm` between neighbours, at least one. Used when no
// real stock matches the design.
Template automatic_grid(const QString& name, const QString& page, double page_w_mm, double page_h_mm,
                        double label_w_mm, double label_h_mm, double margin_mm = AUTO_GRID_MARGIN_MM,
                        double gap_mm = AUTO_GRID_GAP_MM);

// One label on a roll page. Fed straight, the page is the label's size;
// fed sideways (`rotated`), the page is the label's size turned and the
// label is drawn turned a quarter clockwise onto it. `label_to_page` maps
// label millimetres to page millimetres, calibration offset included.
struct RollPage {
    QSizeF page_mm;
    QTransform label_to_page;
};
RollPage roll_page(double label_w_mm, double label_h_mm, bool rotated, QPointF offset_mm = QPointF());

// Whether a stock's label is the design's size within `tolerance_mm` on
// both sides (never turned).
bool label_size_matches(const Template& stock, double width_mm, double height_mm, double tolerance_mm = 0.5);

// The sheet stocks a design of `width_mm` × `height_mm` can print on, best
// first: the built-in sheets, then `catalogue`'s sheets, whose label is that
// size within 0.5 mm. No two share a name.
std::vector<Template> matching_sheets(const std::vector<Template>& catalogue, double width_mm,
                                      double height_mm);

}  // namespace stock
