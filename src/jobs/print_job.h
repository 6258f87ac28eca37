#pragma once
// One print job, whoever starts it (the designer, the batch dialog, the
// products' labels, the command line): page set-up, the system print dialog
// (handed in by the windows, so no widget is needed here), the page set
// again, the printer's calibration, the run and one message for the user.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "base/config.h"
#include "jobs/label_source.h"
#include "render/output.h"
#include "stock/templates.h"

class Database;
class QPrinter;

// The most labels one job prints; a larger job is refused with its count.
inline constexpr qint64 MAX_JOB_LABELS = 1000000;

// How the labels sit on the pages.
struct PrintLayout {
    // A sheet stock (built-in, from the catalogue or an automatic grid);
    // none: a roll, one label per label-sized page.
    std::optional<Template> sheet;
    int start_at = 1;        // position of the first label on the first sheet, from 1
    bool rotated = false;    // a roll fed sideways: the page is the label turned a quarter
    bool cut_lines = false;  // sheets: each label outlined (plain paper)
    // A sheet whose labels are of another size: the design scaled to them
    // keeping its proportions, centred. Without it such a job is refused.
    bool fit = false;
};

// Where the job goes.
struct PrintTarget {
    // LabelPrinter: straight to a label printer set up in Orlimba, in its
    // own language; LabelFile: that job written to a file instead.
    enum class Kind { Printer, Pdf, Preview, LabelPrinter, LabelFile };
    Kind kind = Kind::Printer;
    // Printer: by its system name (empty: the default, or whatever `ask` chooses).
    QString printer_name;
    // Printer: the system print dialog on the set-up printer; false when the
    // user cancels. None: printed without asking.
    std::function<bool(QPrinter&)> ask;
    // Pdf: the file (written beside, then renamed), and the resolution it is made for.
    QString pdf_path;
    // Pdf and Printer: dots per inch; 0 keeps the printer's own.
    int dpi = 0;
    // Preview: the printer the preview draws on (set up by the job).
    QPrinter* preview = nullptr;
    // Files the job reads (a CSV file, the store): a PDF never goes over one.
    QStringList inputs;
    // LabelPrinter and LabelFile: the printer's language, resolution,
    // media, darkness and speed, and where it is. Its name keys the
    // calibration in the store; its `rotated` turns every label as
    // PrintLayout::rotated does.
    std::optional<config::LabelPrinter> label_printer;
    // LabelFile: the file (written beside, then renamed; never over one of `inputs`).
    QString label_path;
};

struct PrintJob {
    LabelSource* labels = nullptr;  // not owned; drawn in order
    double label_w_mm = 0;
    double label_h_mm = 0;
    PrintLayout layout;
    // The printers' calibration is read from here; none: no offset.
    Database* store = nullptr;
    // After every page with pages done and total; false cancels.
    output::Progress progress;
    // After every label drawn, with labels done and total.
    std::function<void(qint64 done, qint64 total)> on_label;
};

struct PrintResult {
    output::JobResult status = output::JobResult::NotStarted;
    // For the user: where the job went, or why it was not done; empty when cancelled.
    QString message;
    // The printer's settings key ("PDF" for files), once a printer was chosen.
    QString printer_key;
    // The job drew its labels scaled to the stock (PrintLayout::fit).
    bool fitted = false;
    // Label printers: the labels handed to the printer (or file) whole.
    qint64 labels_sent = 0;
};

// Why the job cannot be printed as asked, or an empty text: more than
// MAX_JOB_LABELS labels, a sheet whose labels are not the design's size
// (stock::label_size_matches) without `fit`, a start position on a roll or
// past the sheet.
QString job_problem(const PrintJob& job);

// What a job with `fit` does to the design, as one sentence; empty when its
// stock's labels are the design's size.
QString fit_notice(const PrintJob& job);

// Sets up the page of `layout` on `printer`: the sheet's paper, or the
// label's (turned) size for a roll; no margins.
void setup_job_page(QPrinter& printer, const PrintLayout& layout, double label_w_mm, double label_h_mm);

// Where a window proposes to write `file_name`: in the folder the user last
// wrote output to on this computer (config.json), or `file_name` alone when
// none is remembered or the folder is gone.
QString proposed_output_path(const QString& file_name);
// Remembers the folder of `path` (a file just written) for the next proposal.
void remember_output_folder(const QString& path);

// The resolution in dots per inch a job for `printer` (its settings key,
// stock::printer_key) is made at: the one remembered for that printer, else
// the one last chosen for any, else output::DEFAULT_PDF_DPI; always one of
// output::PDF_RESOLUTIONS. Kept in this computer's config.json.
int printer_dpi(const QString& printer);
// Remembers `dpi` for `printer` (none: only as the last chosen for any).
// A config.json that cannot be written keeps what it had, with a warning line.
void remember_printer_dpi(const QString& printer, int dpi);


// The test label of a label printer (label_printer::draw_test_label), one
// copy at the printer's label size, sent as run_print_job sends a job.
PrintResult print_test_label(const config::LabelPrinter& printer, Database* store);

// Runs the job on `target`. Refused (with job_problem's text, or when the
// PDF would go over one of the inputs) before anything is drawn.
PrintResult run_print_job(const PrintJob& job, const PrintTarget& target);
