/*
 * Runs a print job (a LabelSource, the design's size and a layout) to a preview, a PDF file, a
 * system printer, a label printer or a file in a label printer's language. run_print_job checks
 * the job with job_problem and then either hands it to run_label_job, which renders each label
 * 1-bit and streams it through a label_printer connection, or to draw, which feeds the labels in
 * order to output's sheet or roll printing through a callback that counts up its own index. The
 * page must be set with setup_job_page before draw, and set again after a print dialog has run.
 * The file also keeps per-user settings for the last export folder and the printer's resolution.
 */
#include "jobs/print_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "base/config.h"
#include "base/i18n.h"
#include "jobs/label_printer.h"
#include "render/label_language.h"
#include "store/database.h"
#include "render/stock_print.h"
#include "stock/print_settings.h"
#include "stock/sheet_layout.h"

namespace {

// A length as the messages write it: at most one decimal, in the language's
// decimal sign ("66,7"; "70" without one).
QString length(double mm) {
    // Rounding to tenths before the fmod test decides the decimals on the shown value: 66.66
    // becomes 66.7 and keeps one decimal, while 69.98 becomes 70.0 and prints as "70".
    const double tenths = std::round(mm * 10.0) / 10.0;
    QString text = QString::number(tenths, 'f', std::fmod(tenths, 1.0) == 0.0 ? 0 : 1);
    if (i18n::get_language() != QLatin1String("en")) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// draw, fit_notice, job_problem and run_print_job all decide "the stock is another size" through
// this one test, so the fitting, its notice and the refusal agree.
bool stock_differs(const Template& sheet, double label_w_mm, double label_h_mm) {
    return !stock::label_size_matches(sheet, label_w_mm, label_h_mm);
}

// The design's rectangle inside a stock label of another size: scaled to
// fit keeping its proportions, centred.
QRectF fitted(const QRectF& cell, double label_w_mm, double label_h_mm) {
    // Example: a 50 × 30 cell and a 100 × 40 design give scale min(0.5, 0.75) = 0.5, so a 50 × 20
    // rectangle centred in the cell, with 5 units free above and below.
    const double scale = std::min(cell.width() / label_w_mm, cell.height() / label_h_mm);
    QRectF rect(0, 0, label_w_mm * scale, label_h_mm * scale);
    rect.moveCenter(cell.center());
    return rect;
}

// `copies`: a roll of one label repeated may be drawn once and copied by
// the PDF file or the print system (not on a preview, which shows every page).
output::JobResult draw(const PrintJob& job, QPrinter& printer, QPointF offset_mm, bool copies = true) {
    const PrintLayout& layout = job.layout;
    const qint64 total = job.labels->count();
    // The printing functions ask for the labels in order: each call draws the next.
    qint64 next = 0;
    // Fitting applies only to a sheet with fit turned on whose labels differ from the design;
    // computed once for every cell.
    const bool fit = layout.sheet && layout.fit && stock_differs(*layout.sheet, job.label_w_mm, job.label_h_mm);
    const output::RenderCallback render = [&](QPainter* painter, const QRectF& target) {
        const qint64 index = next++;
        job.labels->draw(index, painter, fit ? fitted(target, job.label_w_mm, job.label_h_mm) : target);
        // on_label counts from 1, so the last call reports total of total.
        if (job.on_label) job.on_label(index + 1, total);
    };
    // job_problem keeps the count within an int.
    const int quantity = static_cast<int>(total);
    if (layout.sheet)
        return output::print_sheets(printer, quantity, *layout.sheet, render, layout.start_at, offset_mm,
                                    layout.cut_lines, job.progress);
    if (copies && job.labels->all_alike()) {
        // Only label 0 is drawn, and on_label reports 1 of total; the remaining copies come from
        // the PDF or the print system.
        const output::RenderCallback render_once = [&](QPainter* painter, const QRectF& target) {
            job.labels->draw(0, painter, target);
            if (job.on_label) job.on_label(1, total);
        };
        const output::Progress progress = [&](int done, int pages) {
            // Because render_once reports only the first label, the total is reported once the
            // last of several pages is done; with no progress callback the job never cancels.
            if (done == pages && pages > 1 && job.on_label) job.on_label(total, total);
            return !job.progress || job.progress(done, pages);
        };
        return output::print_roll_copies(printer, quantity, job.label_w_mm, job.label_h_mm, render_once,
                                         progress, layout.rotated, offset_mm);
    }
    return output::print_roll(printer, quantity, job.label_w_mm, job.label_h_mm, render, job.progress,
                              layout.rotated, offset_mm);
}

QPointF calibration(const PrintJob& job, const QPrinter& printer) {
    // Without a store there is no saved calibration to read, and the job prints with no offset.
    if (!job.store) return {};
    return stock::calibration_offset(stock::printer_key(printer));
}

// What the user reads after a job wrote (or did not write) the file `path`.
QString file_job_message(output::JobResult status, const QString& path) {
    // Cancelled gives an empty message, so the user reads nothing; NotStarted and Failed fall
    // through to the generic message after the switch.
    switch (status) {
        case output::JobResult::Done:
            return QCoreApplication::translate("PrintJob", "Exportado: %1").arg(path);
        case output::JobResult::Refused:
            return QCoreApplication::translate("PrintJob",
                                               "No se escribe %1: es un archivo que este trabajo lee.")
                .arg(path);
        case output::JobResult::Cancelled:
            return QString();
        case output::JobResult::NotStarted:
        case output::JobResult::Failed:
            break;
    }
    return QCoreApplication::translate("PrintJob", "No se pudo escribir el archivo %1.").arg(path);
}

// Key read by proposed_output_path and written by remember_output_folder.
const QString OUTPUT_FOLDER_SETTING = QStringLiteral("last_export_dir");

// Why a label printer cannot print the job as asked, or an empty text: it
// prints rolls, and its roll's labels must be the design's size as fed.
QString label_job_problem(const PrintJob& job, const config::LabelPrinter& printer, bool check_size) {
    // A sheet layout is refused before any size is compared.
    if (job.layout.sheet)
        return QCoreApplication::translate(
            "PrintJob", "Una impresora de etiquetas imprime en rollo; elija el rollo en vez de una hoja.");
    // Either the job's or the printer's rotation turns the label, and both together still mean one
    // quarter turn. Example: a 40 × 60 design turned is fed as 60 × 40 and matches a 60 × 40 roll.
    const bool rotated = job.layout.rotated || printer.rotated;
    const double fed_w = rotated ? job.label_h_mm : job.label_w_mm;
    const double fed_h = rotated ? job.label_w_mm : job.label_h_mm;
    // With 0.5 mm of slack, 40.4 mm against a 40 mm roll passes and 40.6 mm is refused. A file in
    // the printer's language skips the check (check_size false).
    constexpr double TOLERANCE_MM = 0.5;
    if (check_size && (std::abs(fed_w - printer.label_w_mm) > TOLERANCE_MM ||
                       std::abs(fed_h - printer.label_h_mm) > TOLERANCE_MM))
        return QCoreApplication::translate("PrintJob",
                                           "El diseño mide %1 × %2 mm y las etiquetas de «%3» %4 × %5 mm.")
            .arg(length(fed_w), length(fed_h), printer.name, length(printer.label_w_mm),
                 length(printer.label_h_mm));
    return QString();
}

// Two 1-bit labels of the same dots. Row by row: QImage's own comparison
// reads a 1-bit image dot by dot.
bool same_picture(const QImage& a, const QImage& b) {
    // Size, format, stride and colour table must match first, so that the rows can be compared
    // byte for byte over the same length.
    if (a.size() != b.size() || a.format() != b.format() || a.bytesPerLine() != b.bytesPerLine() ||
        a.colorTable() != b.colorTable())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.bytesPerLine())) != 0)
            return false;
    return true;
}

// Renders each label 1-bit at the printer's resolution and sends it in the
// printer's language as soon as it differs from the one before: a run of
// identical labels goes out once with its count, and nothing but the label
// being compared is held. Sets status and labels_sent; a failure's message
// is the connection's.
void stream_labels(const PrintJob& job, const config::LabelPrinter& printer, label_printer::Connection& out,
                   PrintResult& result) {
    const qint64 total = job.labels->count();
    const bool rotated = job.layout.rotated || printer.rotated;
    const QSizeF fed = rotated ? QSizeF(job.label_h_mm, job.label_w_mm) : QSizeF(job.label_w_mm, job.label_h_mm);
    // Calibration here is keyed by the label printer's configured name, and only read when the job
    // has a store.
    const QPointF offset = job.store ? stock::calibration_offset(printer.name) : QPointF();
    // The settings take the fed size, which is already turned when the label is rotated.
    const label_language::JobSettings settings = label_language::job_settings(printer, fed, offset);
    result.labels_sent = 0;
    // A connection that does not open gets no abort; the job counts as never started.
    if (!out.open()) {
        result.status = output::JobResult::NotStarted;
        return;
    }
    // The job header goes out before any label; if it fails, the connection is aborted.
    if (!out.send(label_language::job_start(settings))) {
        out.abort();
        result.status = output::JobResult::Failed;
        return;
    }
    QImage pending;
    qint64 copies = 0;
    // labels_sent grows only after a send succeeds, so after a failure it counts the labels that
    // actually went out. Nothing is sent when no label is pending.
    const auto flush = [&]() {
        if (copies == 0) return true;
        if (!out.send(label_language::label(settings, pending, copies))) return false;
        result.labels_sent += copies;
        copies = 0;
        return true;
    };
    const int progress_total = static_cast<int>(total);  // job_problem keeps it within an int
    const bool alike = job.labels->all_alike();
    for (qint64 index = 0; index < total; ++index) {
        // With all_alike, index 0 is rendered; the next pass sets copies to total, replacing the
        // 1, and jumps to the last index. Example: 500 labels give one render, then copies = 500,
        // index = 499, on_label(500, 500), and one send of the picture times 500.
        if (alike && index > 0) {
            // The same picture every time: drawn once, counted.
            copies = total;
            index = total - 1;
        } else {
            QImage mono = output::render_mono(
                job.label_w_mm, job.label_h_mm, printer.dpi,
                [&](QPainter* painter, const QRectF& target) { job.labels->draw(index, painter, target); },
                rotated);
            // A null image means the rendering could not be allocated; it is reported as bad_alloc
            // to the caller.
            if (mono.isNull()) throw std::bad_alloc();
            // copies > 0 keeps the first label from being compared with the empty pending image.
            if (copies > 0 && same_picture(mono, pending)) {
                ++copies;
            } else {
                if (!flush()) {
                    out.abort();
                    result.status = output::JobResult::Failed;
                    return;
                }
                // The new picture replaces the pending one only after the previous run was sent.
                pending = std::move(mono);
                copies = 1;
            }
        }
        if (job.on_label) job.on_label(index + 1, total);
        // A progress callback that returns false stops the job: the connection is aborted and the
        // status is Cancelled.
        if (job.progress && !job.progress(static_cast<int>(index + 1), progress_total)) {
            out.abort();
            result.status = output::JobResult::Cancelled;
            return;
        }
    }
    // The last run is still pending after the loop and goes out here.
    if (copies > 0 && !flush()) {
        out.abort();
        result.status = output::JobResult::Failed;
        return;
    }
    // Only a successful finish makes the job Done.
    result.status = out.finish() ? output::JobResult::Done : output::JobResult::Failed;
}

// The job on a label printer or into a file in its language.
PrintResult run_label_job(const PrintJob& job, const PrintTarget& target, PrintResult result) {
    const config::LabelPrinter& printer = *target.label_printer;
    const bool to_file = target.kind == PrintTarget::Kind::LabelFile;
    // A file has no loaded roll to measure, so only a real printer gets the size check and
    // label_printer::settings_problem.
    QString problem = label_job_problem(job, printer, !to_file);
    if (problem.isEmpty() && !to_file) problem = label_printer::settings_problem(printer);
    if (!problem.isEmpty()) {
        result.status = output::JobResult::Refused;
        result.message = problem;
        return result;
    }
    result.printer_key = printer.name;
    if (to_file) {
        const QString path = target.label_path;
        // Labels stream into a connection on the partial path write_job_file gives, and the
        // stream's status is returned to it. Refused reaches file_job_message, whose text says the
        // job reads that file.
        result.status = output::write_job_file(path, target.inputs, [&](const QString& partial) {
            const auto file = label_printer::file_connection(partial);
            stream_labels(job, printer, *file, result);
            return result.status;
        });
        // A file that could not even be opened is a failed export, not a job never started.
        if (result.status == output::JobResult::NotStarted) result.status = output::JobResult::Failed;
        result.message = file_job_message(result.status, path);
        return result;
    }
    const auto connection = label_printer::connection_for(printer);
    connection->set_title(QStringLiteral("Orlimba"));
    stream_labels(job, printer, *connection, result);
    // The total goes into the failure message beside labels_sent, e.g. "Se enviaron 120 etiquetas
    // de 500."
    const qint64 total = job.labels->count();
    // Cancelled leaves the message empty; Refused cannot come from stream_labels.
    switch (result.status) {
        case output::JobResult::Done:
            result.message = QCoreApplication::translate("PrintJob", "Enviado a la impresora");
            break;
        case output::JobResult::NotStarted:
            result.message = connection->error();
            break;
        case output::JobResult::Failed:
            // Cut halfway: how far it got, so the rest can be printed again.
            result.message = connection->error() + QLatin1Char(' ') +
                             QCoreApplication::translate("PrintJob", "Se enviaron %n etiquetas de %1.",
                                                         nullptr, int(result.labels_sent))
                                 .arg(total);
            break;
        case output::JobResult::Cancelled:
        case output::JobResult::Refused:
            break;
    }
    return result;
}

}  // namespace

QString proposed_output_path(const QString& file_name) {
    const QString folder = config::local_setting(OUTPUT_FOLDER_SETTING);
    // A bare file name is proposed when no folder is stored or the stored one no longer exists.
    return folder.isEmpty() || !QDir(folder).exists() ? file_name : QDir(folder).filePath(file_name);
}

void remember_output_folder(const QString& path) {
    // Only the file's folder is stored. A store error is logged, not thrown, so it does not turn a
    // finished export into a failure.
    try {
        config::set_local_settings({{OUTPUT_FOLDER_SETTING, QFileInfo(path).absolutePath()}});
    } catch (const std::exception& e) {
        qWarning("last output folder not stored: %s", e.what());
    }
}

namespace {

QString printer_dpi_setting(const QString& printer) {
    // One key per printer name, so each printer keeps its own resolution.
    return QStringLiteral("printer/%1/dpi").arg(printer);
}

bool offered_dpi(int dpi) {
    // Only resolutions in PDF_RESOLUTIONS count; any other stored value, such as the 0 that toInt
    // gives for an empty setting, is ignored.
    return std::find(output::PDF_RESOLUTIONS.begin(), output::PDF_RESOLUTIONS.end(), dpi) !=
           output::PDF_RESOLUTIONS.end();
}

}  // namespace

int printer_dpi(const QString& printer) {
    // Lookup order: this printer's remembered resolution, then the last one used for a PDF, then
    // DEFAULT_PDF_DPI.
    if (!printer.isEmpty()) {
        const int remembered = config::local_setting(printer_dpi_setting(printer)).toInt();
        if (offered_dpi(remembered)) return remembered;
    }
    const int last = config::local_setting(QString::fromLatin1(output::PDF_DPI_SETTING)).toInt();
    if (offered_dpi(last)) return last;
    return output::DEFAULT_PDF_DPI;
}

void remember_printer_dpi(const QString& printer, int dpi) {
    // A resolution outside the offered list is not stored. Otherwise it becomes the last PDF
    // resolution and, with a printer name, that printer's own.
    if (!offered_dpi(dpi)) return;
    try {
        std::vector<std::pair<QString, QString>> settings{
            {QString::fromLatin1(output::PDF_DPI_SETTING), QString::number(dpi)}};
        if (!printer.isEmpty()) settings.emplace_back(printer_dpi_setting(printer), QString::number(dpi));
        config::set_local_settings(settings);
    } catch (const std::exception& e) {
        qWarning("printer resolution not stored: %s", e.what());
    }
}

QString fit_notice(const PrintJob& job) {
    const PrintLayout& layout = job.layout;
    // The same condition that makes draw fit the design; empty whenever nothing is fitted.
    if (!layout.sheet || !layout.fit || !stock_differs(*layout.sheet, job.label_w_mm, job.label_h_mm))
        return QString();
    return QCoreApplication::translate(
               "PrintJob",
               "El diseño de %1 × %2 mm se ajusta a las etiquetas de «%3», %4 × %5 mm, sin deformarlo.")
        .arg(length(job.label_w_mm), length(job.label_h_mm), display_name(*layout.sheet),
             length(layout.sheet->width_mm), length(layout.sheet->height_mm));
}

QString job_problem(const PrintJob& job) {
    // With no labels the count is 0, so only the layout is checked.
    const qint64 labels = job.labels ? job.labels->count() : 0;
    // Checks run in order: the label limit, then start_at for a roll, then start_at within the
    // sheet, then the size unless fitting. Example: start_at 25 on a sheet of 24 is refused with
    // "de 1 a 24".
    if (labels > MAX_JOB_LABELS)
        return QCoreApplication::translate("PrintJob", "El trabajo tiene %1 etiquetas; el máximo es %2.")
            .arg(QString::number(labels), QString::number(MAX_JOB_LABELS));
    const PrintLayout& layout = job.layout;
    if (!layout.sheet) {
        if (layout.start_at != 1)
            return QCoreApplication::translate(
                "PrintJob", "Empezar en otra etiqueta es para hojas; un rollo empieza en la primera.");
        return QString();
    }
    if (layout.start_at < 1 || layout.start_at > layout.sheet->labels_per_sheet())
        return QCoreApplication::translate("PrintJob", "La primera etiqueta va de 1 a %1 en ese formato.")
            .arg(QString::number(layout.sheet->labels_per_sheet()));
    if (!layout.fit && stock_differs(*layout.sheet, job.label_w_mm, job.label_h_mm))
        return QCoreApplication::translate("PrintJob",
                                           "El diseño mide %1 × %2 mm y las etiquetas de «%3» %4 × %5 mm.")
            .arg(length(job.label_w_mm), length(job.label_h_mm), display_name(*layout.sheet),
                 length(layout.sheet->width_mm), length(layout.sheet->height_mm));
    return QString();
}

// A sheet sets the sheet's paper; a roll sets a page of the label's size, turned when the layout
// is rotated.
void setup_job_page(QPrinter& printer, const PrintLayout& layout, double label_w_mm, double label_h_mm) {
    if (layout.sheet)
        output::setup_sheet_page(printer, *layout.sheet);
    else
        output::setup_label_page(printer, label_w_mm, label_h_mm, layout.rotated);
}

PrintResult run_print_job(const PrintJob& job, const PrintTarget& target) {
    PrintResult result;
    // Set before the job is checked, so a refused result still says whether the design would have
    // been fitted.
    result.fitted = job.layout.sheet && job.layout.fit &&
                    stock_differs(*job.layout.sheet, job.label_w_mm, job.label_h_mm);
    const QString problem =
        job.labels ? job_problem(job) : QCoreApplication::translate("PrintJob", "Nada que imprimir.");
    if (!problem.isEmpty()) {
        result.status = output::JobResult::Refused;
        result.message = problem;
        return result;
    }
    // Both label targets need a chosen label printer before anything is checked further.
    if (target.kind == PrintTarget::Kind::LabelPrinter || target.kind == PrintTarget::Kind::LabelFile) {
        if (!target.label_printer) {
            result.status = output::JobResult::Refused;
            result.message = QCoreApplication::translate("PrintJob", "Elija una impresora de etiquetas.");
            return result;
        }
        return run_label_job(job, target, result);
    }
    const auto setup = [&job](QPrinter& printer) {
        setup_job_page(printer, job.layout, job.label_w_mm, job.label_h_mm);
    };
    switch (target.kind) {
        case PrintTarget::Kind::Preview: {
            // Without a preview printer the result goes back as it is, with no message.
            if (!target.preview) return result;
            // The preview may change the page while it shows it; the job's paper comes back.
            setup(*target.preview);
            result.printer_key = stock::printer_key(*target.preview);
            // copies is false so the preview draws every label rather than one page to be copied.
            result.status = draw(job, *target.preview, calibration(job, *target.preview), false);
            return result;
        }
        case PrintTarget::Kind::Pdf: {
            const QString path = target.pdf_path;
            // A resolution of 0 or below falls back to DEFAULT_PDF_DPI.
            const int dpi = target.dpi > 0 ? target.dpi : output::DEFAULT_PDF_DPI;
            result.status = output::write_pdf(
                path, dpi, setup,
                [&](QPrinter& printer) {
                    // The printer key comes from the PDF's own printer, and so does the
                    // calibration.
                    result.printer_key = stock::printer_key(printer);
                    return draw(job, printer, calibration(job, printer));
                },
                target.inputs);
            result.message = file_job_message(result.status, path);
            return result;
        }
        case PrintTarget::Kind::Printer:
        case PrintTarget::Kind::LabelPrinter:
        case PrintTarget::Kind::LabelFile:
            break;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!target.printer_name.isEmpty()) {
        // A named printer that does not exist stops the job as NotStarted before any page is set.
        const QPrinterInfo info = QPrinterInfo::printerInfo(target.printer_name);
        if (info.isNull()) {
            result.status = output::JobResult::NotStarted;
            result.message = QCoreApplication::translate("PrintJob", "No hay ninguna impresora llamada «%1».")
                                 .arg(target.printer_name);
            return result;
        }
        printer.setPrinterName(info.printerName());
    }
    // The resolution is set before the page, so setup works at that resolution.
    if (target.dpi > 0) printer.setResolution(target.dpi);
    setup(printer);
    if (target.ask) {
        // Closing the dialog without accepting cancels the job with no message.
        if (!target.ask(printer)) {
            result.status = output::JobResult::Cancelled;
            return result;
        }
        // Choosing a printer or a file in the dialog resets the page: the
        // label's (or the sheet's) paper is set again, so nothing is scaled.
        setup(printer);
    }
    // Read after the dialog, so it names the printer the user finally chose.
    result.printer_key = stock::printer_key(printer);
    // The printer's calibration moves every job it prints.
    result.status = draw(job, printer, calibration(job, printer));
    switch (result.status) {
        case output::JobResult::Done:
            result.message = QCoreApplication::translate("PrintJob", "Enviado a la impresora");
            break;
        case output::JobResult::NotStarted:
            result.message = QCoreApplication::translate("PrintJob", "No se pudo iniciar la impresión.");
            break;
        case output::JobResult::Failed:
            result.message = QCoreApplication::translate("PrintJob", "No se pudo terminar la impresión.");
            break;
        case output::JobResult::Cancelled:
        case output::JobResult::Refused:
            break;
    }
    return result;
}

PrintResult print_test_label(const config::LabelPrinter& printer, Database* store) {
    // At the roll's own size, as it is fed: the test label is never turned.
    config::LabelPrinter upright = printer;
    upright.rotated = false;
    // A job of one label: run_print_job checks it and hands it to run_label_job.
    RepeatedLabel label(
        [&upright](QPainter* painter, const QRectF& target) {
            label_printer::draw_test_label(*painter, target, upright.label_w_mm, upright.label_h_mm, upright);
        },
        1);
    PrintJob job;
    job.labels = &label;
    // The roll's own size, so with rotation cleared the size check compares the roll with itself.
    job.label_w_mm = printer.label_w_mm;
    job.label_h_mm = printer.label_h_mm;
    job.store = store;
    PrintTarget target;
    target.kind = PrintTarget::Kind::LabelPrinter;
    target.label_printer = upright;
    return run_print_job(job, target);
}
