#pragma once
// Output of labels: printer page set-up, roll, sheet and single jobs, PDF
// files and images. Every job draws through a render callback, so the
// designer, the batch dialog, tests and benchmarks share one printing path.
// Lengths are millimetres unless a name says otherwise.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>

#include "base/user_file.h"
#include "stock/sheet_layout.h"
#include "stock/templates.h"

class QPainter;
class QPrinter;

namespace output {

// Draws the label into `target` (device pixels of the painter's device) at
// the target's size; the painter is active and stays usable for the next copy.
using RenderCallback = std::function<void(QPainter*, const QRectF&)>;

// Told the pages drawn so far and the total after every page; returning
// false cancels the job.
using Progress = std::function<bool(int pages_done, int pages_total)>;

enum class JobResult {
    Done,
    NotStarted,  // painting could not begin on the device
    Failed,      // a page could not be started or the job could not be finished
    Cancelled,   // stopped through Progress; printer jobs are aborted
    Refused,     // not started: the job cannot be done as asked (its message says why)
};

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

// The automatic grid's spacing, as stock/sheet_layout.h defines it.
inline constexpr double SHEET_MARGIN_MM = stock::AUTO_GRID_MARGIN_MM;  // on all four sides of a sheet
inline constexpr double GAP_MM = stock::AUTO_GRID_GAP_MM;  // between neighbouring labels, across and down

// Where labels go on one sheet: the label rectangles in sheet millimetres
// (from the paper's top-left corner), in printing order.
struct SheetLayout {
    int columns = 1;
    int rows = 1;
    QList<QRectF> cells;
    int per_page() const { return static_cast<int>(cells.size()); }
};

// The automatic grid of a plain sheet for labels of `label_w` × `label_h`:
// as many as fit inside SHEET_MARGIN_MM, GAP_MM apart, never fewer than one
// column and one row (a label larger than the usable area overhangs). It is
// a stock like any other (stock/sheet_layout.h works it out), named `name`
// (the sheet's own name when empty).
Template automatic_sheet(const SheetSize& sheet, double label_w_mm, double label_h_mm,
                         const QString& name = QString());
// The sheet size that "A4", "Carta" or "Letter" (any letter case) names, or null.
const SheetSize* sheet_size_named(const QString& name);
// That grid's label rectangles in sheet millimetres, in printing order.
SheetLayout sheet_layout(const SheetSize& sheet, double label_w_mm, double label_h_mm);

// Number of sheets needed for `quantity` labels.
int sheet_count(const SheetLayout& layout, int quantity);

// Page set-up of a label job: the label's own page (roll and single
// labels), or the sheet's page; both in full-page mode with zero margins so
// the painter's origin is the paper's corner. Call again after the system
// print dialog: choosing a printer there resets the page.
// A roll fed sideways (`rotated`) gets the label's page turned.
void setup_label_page(QPrinter& printer, double label_w_mm, double label_h_mm, bool rotated = false);
void setup_sheet_page(QPrinter& printer, const SheetSize& sheet);
// The stock's paper: Qt's standard A4 / Letter when it is one of them, its
// own size otherwise.
void setup_sheet_page(QPrinter& printer, const Template& stock);

// Device pixels per millimetre of a printer.
double printer_px_per_mm(const QPrinter& printer);

// Jobs on a printer that is set up (and accepted by the system dialog).
// Labels are drawn at their real size, never scaled to the page.
// `offset_mm` is the printer's calibration (positive: right and down); a
// roll fed sideways draws each label turned a quarter clockwise.
JobResult print_roll(QPrinter& printer, int quantity, double label_w_mm, double label_h_mm,
                     const RenderCallback& render, const Progress& progress = {}, bool rotated = false,
                     QPointF offset_mm = QPointF());
// `quantity` copies of one label on a roll, the label drawn once (the
// render callback is called once): a PDF file gets one page whose content,
// resources and size every page of the file shares; a system printer that
// makes copies itself is sent one page with the copies (times those already
// asked for in its dialog). Anywhere else (a preview, a printer that cannot
// copy) every copy is drawn as print_roll draws it. Progress is told after
// the label is drawn and when the job is complete.
JobResult print_roll_copies(QPrinter& printer, int quantity, double label_w_mm, double label_h_mm,
                            const RenderCallback& render, const Progress& progress = {}, bool rotated = false,
                            QPointF offset_mm = QPointF());
// Every label at its die cut of `stock`, the first sheet starting at
// position `start_at` (1-based); whatever reaches past a label's edge is cut
// off there. Cut lines outline each label (plain paper).
JobResult print_sheets(QPrinter& printer, int quantity, const Template& stock, const RenderCallback& render,
                       int start_at = 1, QPointF offset_mm = QPointF(), bool cut_lines = false,
                       const Progress& progress = {});
// The automatic grid of a plain sheet.
JobResult print_sheets(QPrinter& printer, int quantity, const SheetSize& sheet, double label_w_mm,
                       double label_h_mm, const RenderCallback& render, bool cut_lines = false,
                       const Progress& progress = {});

// Resolutions a PDF can be made for (the printer that will print it).
inline constexpr std::array<int, 3> PDF_RESOLUTIONS{{203, 300, 600}};
inline constexpr int DEFAULT_PDF_DPI = 300;
// The settings key under which the chosen PDF resolution is remembered.
inline constexpr const char* PDF_DPI_SETTING = "pdf_dpi";

// A PDF printer writing to `path` at `dpi`.
void setup_pdf_printer(QPrinter& printer, const QString& path, int dpi);

// Writes the file the user named at `path` through user_file::write: `job`
// fills a file beside it, which is renamed over `path` only when the job is
// Done. Refused, and nothing written, when `path` is one of `inputs`.
JobResult write_job_file(const QString& path, const QStringList& inputs,
                         const std::function<JobResult(const QString& partial_path)>& job);

// Runs `job` on a PDF printer for `path` at `dpi` (set up by `page_setup`
// first). The file appears only when the job is Done: it is written beside
// `path` and renamed at the end, and removed when the job fails or is cancelled.
// The file is written through user_file::write: Refused, and nothing
// written, when `path` is one of `inputs` (the job's CSV, the store).
JobResult write_pdf(const QString& path, int dpi, const std::function<void(QPrinter&)>& page_setup,
                    const std::function<JobResult(QPrinter&)>& job, const QStringList& inputs = {});

// The label as an image: `size_px` on a white background, with `dpi`
// recorded as its physical resolution (dots per metre = round(dpi / 0.0254)),
// so a saved image says it is `dpi`. A null image when memory runs out.
// `format` is the image's (an opaque one paints fastest).
QImage render_image(const QSize& size_px, double dpi, const RenderCallback& render,
                    QImage::Format format = QImage::Format_ARGB32);
// The label at `dpi`: label_size_px() pixels. Throws std::range_error for a
// size no image can have (absurd label size or dpi).
QImage render_image(double label_w_mm, double label_h_mm, double dpi, const RenderCallback& render);

// The label as a thermal printer prints it: a 1-bit image at `dpi`
// (QImage::Format_Mono, colour 1 black, label_size_px() dots; turned a
// quarter clockwise for a roll fed sideways, as print_roll turns it). Every
// colour is thresholded at half brightness, never dithered, so dark text and
// bars print as solid dots. A null image when memory runs out; throws
// std::range_error like render_image.
QImage render_mono(double label_w_mm, double label_h_mm, double dpi, const RenderCallback& render,
                   bool rotated = false);
// The 1-bit image of `image` thresholded as render_mono does.
QImage threshold_mono(const QImage& image);

// The image format the suffix of `path` names ("png", "jpeg", …), or an empty
// array when Qt cannot write images of that kind (or there is no suffix).
QByteArray image_format(const QString& path);
// `path` with ".png" appended unless it already ends in a suffix Qt can write as an image.
QString with_image_suffix(const QString& path);
// Writes `image` in the format its suffix names through user_file::write.
user_file::Written write_image(const QString& path, const QImage& image, const QStringList& inputs = {});

// Process-wide allocator settings for print jobs, made once at start-up by
// the program (and by benchmarks that run its jobs): Qt's PDF engine (also
// behind CUPS printing) allocates and frees a 10 MB buffer for every page;
// with glibc's default thresholds that memory goes back to the system after
// each page and is faulted in again for the next, which makes a 5000-label
// roll job several times slower than drawing. A fixed 32 MB mmap threshold
// and a 256 MB trim threshold keep it in the heap. No-op elsewhere.
void tune_allocator_for_print_jobs();

}  // namespace output
