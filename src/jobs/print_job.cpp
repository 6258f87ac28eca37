#include "jobs/print_job.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "base/i18n.h"
#include "store/database.h"
#include "render/stock_print.h"
#include "stock/print_settings.h"
#include "stock/sheet_layout.h"

namespace {

using i18n::tr;

// A length as the messages write it: at most one decimal, in the language's
// decimal sign ("66,7"; "70" without one).
QString length(double mm) {
    const double tenths = std::round(mm * 10.0) / 10.0;
    QString text = QString::number(tenths, 'f', std::fmod(tenths, 1.0) == 0.0 ? 0 : 1);
    if (i18n::get_language() != QLatin1String("en")) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool stock_differs(const Template& sheet, double label_w_mm, double label_h_mm) {
    return !stock::label_size_matches(sheet, label_w_mm, label_h_mm);
}

// The design's rectangle inside a stock label of another size: scaled to
// fit keeping its proportions, centred.
QRectF fitted(const QRectF& cell, double label_w_mm, double label_h_mm) {
    const double scale = std::min(cell.width() / label_w_mm, cell.height() / label_h_mm);
    QRectF rect(0, 0, label_w_mm * scale, label_h_mm * scale);
    rect.moveCenter(cell.center());
    return rect;
}

output::JobResult draw(const PrintJob& job, QPrinter& printer, QPointF offset_mm) {
    const PrintLayout& layout = job.layout;
    const qint64 total = job.labels->count();
    // The printing functions ask for the labels in order: each call draws the next.
    qint64 next = 0;
    const bool fit = layout.sheet && layout.fit && stock_differs(*layout.sheet, job.label_w_mm, job.label_h_mm);
    const output::RenderCallback render = [&](QPainter* painter, const QRectF& target) {
        const qint64 index = next++;
        job.labels->draw(index, painter, fit ? fitted(target, job.label_w_mm, job.label_h_mm) : target);
        if (job.on_label) job.on_label(index + 1, total);
    };
    // job_problem keeps the count within an int.
    const int quantity = static_cast<int>(total);
    if (layout.sheet)
        return output::print_sheets(printer, quantity, *layout.sheet, render, layout.start_at, offset_mm,
                                    layout.cut_lines, job.progress);
    return output::print_roll(printer, quantity, job.label_w_mm, job.label_h_mm, render, job.progress,
                              layout.rotated, offset_mm);
}

QPointF calibration(const PrintJob& job, const QPrinter& printer) {
    if (!job.store) return {};
    return stock::calibration_offset(*job.store, stock::printer_key(printer));
}

QString file_message(const QString& text, const QString& path) {
    return tr(text).replace(QStringLiteral("{path}"), path);
}

const QString OUTPUT_FOLDER_SETTING = QStringLiteral("last_export_dir");

}  // namespace

QString proposed_output_path(Database* store, const QString& file_name) {
    QString folder;
    if (store) {
        try {
            folder = store->get_setting(OUTPUT_FOLDER_SETTING);
        } catch (const std::exception& e) {
            qWarning("last output folder not read: %s", e.what());
        }
    }
    return folder.isEmpty() || !QDir(folder).exists() ? file_name : QDir(folder).filePath(file_name);
}

void remember_output_folder(Database* store, const QString& path) {
    if (!store) return;
    try {
        store->set_setting(OUTPUT_FOLDER_SETTING, QFileInfo(path).absolutePath());
    } catch (const std::exception& e) {
        qWarning("last output folder not stored: %s", e.what());
    }
}

namespace {

QString printer_dpi_setting(const QString& printer) {
    return QStringLiteral("printer/%1/dpi").arg(printer);
}

bool offered_dpi(int dpi) {
    return std::find(output::PDF_RESOLUTIONS.begin(), output::PDF_RESOLUTIONS.end(), dpi) !=
           output::PDF_RESOLUTIONS.end();
}

}  // namespace

int printer_dpi(Database* store, const QString& printer) {
    if (!store) return output::DEFAULT_PDF_DPI;
    try {
        if (!printer.isEmpty()) {
            const int remembered = store->get_setting(printer_dpi_setting(printer)).toInt();
            if (offered_dpi(remembered)) return remembered;
        }
        const int last = store->get_setting(QString::fromLatin1(output::PDF_DPI_SETTING)).toInt();
        if (offered_dpi(last)) return last;
    } catch (const std::exception& e) {
        qWarning("printer resolution not read: %s", e.what());
    }
    return output::DEFAULT_PDF_DPI;
}

void remember_printer_dpi(Database* store, const QString& printer, int dpi) {
    if (!store || !offered_dpi(dpi)) return;
    try {
        std::vector<std::pair<QString, QString>> settings{
            {QString::fromLatin1(output::PDF_DPI_SETTING), QString::number(dpi)}};
        if (!printer.isEmpty()) settings.emplace_back(printer_dpi_setting(printer), QString::number(dpi));
        store->set_settings(settings);
    } catch (const std::exception& e) {
        qWarning("printer resolution not stored: %s", e.what());
    }
}

QString fit_notice(const PrintJob& job) {
    const PrintLayout& layout = job.layout;
    if (!layout.sheet || !layout.fit || !stock_differs(*layout.sheet, job.label_w_mm, job.label_h_mm))
        return QString();
    return tr(QStringLiteral("El diseño de {w} × {h} mm se ajusta a las etiquetas de «{stock}», {sw} × {sh} mm, "
                             "sin deformarlo."))
        .replace(QStringLiteral("{w}"), length(job.label_w_mm))
        .replace(QStringLiteral("{h}"), length(job.label_h_mm))
        .replace(QStringLiteral("{stock}"), layout.sheet->name)
        .replace(QStringLiteral("{sw}"), length(layout.sheet->width_mm))
        .replace(QStringLiteral("{sh}"), length(layout.sheet->height_mm));
}

QString job_problem(const PrintJob& job) {
    const qint64 labels = job.labels ? job.labels->count() : 0;
    if (labels > MAX_JOB_LABELS)
        return tr(QStringLiteral("El trabajo tiene {n} etiquetas; el máximo es {max}."))
            .replace(QStringLiteral("{n}"), QString::number(labels))
            .replace(QStringLiteral("{max}"), QString::number(MAX_JOB_LABELS));
    const PrintLayout& layout = job.layout;
    if (!layout.sheet) {
        if (layout.start_at != 1)
            return tr(QStringLiteral("Empezar en otra etiqueta es para hojas; un rollo empieza en la primera."));
        return QString();
    }
    if (layout.start_at < 1 || layout.start_at > layout.sheet->labels_per_sheet())
        return tr(QStringLiteral("La primera etiqueta va de 1 a {max} en ese formato."))
            .replace(QStringLiteral("{max}"), QString::number(layout.sheet->labels_per_sheet()));
    if (!layout.fit && stock_differs(*layout.sheet, job.label_w_mm, job.label_h_mm))
        return tr(QStringLiteral("El diseño mide {w} × {h} mm y las etiquetas de «{stock}» {sw} × {sh} mm."))
            .replace(QStringLiteral("{w}"), length(job.label_w_mm))
            .replace(QStringLiteral("{h}"), length(job.label_h_mm))
            .replace(QStringLiteral("{stock}"), layout.sheet->name)
            .replace(QStringLiteral("{sw}"), length(layout.sheet->width_mm))
            .replace(QStringLiteral("{sh}"), length(layout.sheet->height_mm));
    return QString();
}

void setup_job_page(QPrinter& printer, const PrintLayout& layout, double label_w_mm, double label_h_mm) {
    if (layout.sheet)
        output::setup_sheet_page(printer, *layout.sheet);
    else
        output::setup_label_page(printer, label_w_mm, label_h_mm, layout.rotated);
}

PrintResult run_print_job(const PrintJob& job, const PrintTarget& target) {
    PrintResult result;
    result.fitted = job.layout.sheet && job.layout.fit &&
                    stock_differs(*job.layout.sheet, job.label_w_mm, job.label_h_mm);
    const QString problem = job.labels ? job_problem(job) : tr(QStringLiteral("Nada que imprimir."));
    if (!problem.isEmpty()) {
        result.status = output::JobResult::Refused;
        result.message = problem;
        return result;
    }
    const auto setup = [&job](QPrinter& printer) {
        setup_job_page(printer, job.layout, job.label_w_mm, job.label_h_mm);
    };
    switch (target.kind) {
        case PrintTarget::Kind::Preview: {
            if (!target.preview) return result;
            // The preview may change the page while it shows it; the job's paper comes back.
            setup(*target.preview);
            result.printer_key = stock::printer_key(*target.preview);
            result.status = draw(job, *target.preview, calibration(job, *target.preview));
            return result;
        }
        case PrintTarget::Kind::Pdf: {
            const QString path = target.pdf_path;
            const int dpi = target.dpi > 0 ? target.dpi : output::DEFAULT_PDF_DPI;
            result.status = output::write_pdf(
                path, dpi, setup,
                [&](QPrinter& printer) {
                    result.printer_key = stock::printer_key(printer);
                    return draw(job, printer, calibration(job, printer));
                },
                target.inputs);
            switch (result.status) {
                case output::JobResult::Done:
                    result.message = file_message(QStringLiteral("Exportado: {path}"), path);
                    break;
                case output::JobResult::Refused:
                    result.message = file_message(
                        QStringLiteral("No se escribe {path}: es un archivo que este trabajo lee."), path);
                    break;
                case output::JobResult::Cancelled:
                    break;
                case output::JobResult::NotStarted:
                case output::JobResult::Failed:
                    result.message = file_message(QStringLiteral("No se pudo escribir el archivo {path}."), path);
                    break;
            }
            return result;
        }
        case PrintTarget::Kind::Printer:
            break;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!target.printer_name.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(target.printer_name);
        if (info.isNull()) {
            result.status = output::JobResult::NotStarted;
            result.message = tr(QStringLiteral("No hay ninguna impresora llamada «{name}»."))
                                 .replace(QStringLiteral("{name}"), target.printer_name);
            return result;
        }
        printer.setPrinterName(info.printerName());
    }
    if (target.dpi > 0) printer.setResolution(target.dpi);
    setup(printer);
    if (target.ask) {
        if (!target.ask(printer)) {
            result.status = output::JobResult::Cancelled;
            return result;
        }
        // Choosing a printer or a file in the dialog resets the page: the
        // label's (or the sheet's) paper is set again, so nothing is scaled.
        setup(printer);
    }
    result.printer_key = stock::printer_key(printer);
    // The printer's calibration moves every job it prints.
    result.status = draw(job, printer, calibration(job, printer));
    switch (result.status) {
        case output::JobResult::Done:
            result.message = tr(QStringLiteral("Enviado a la impresora"));
            break;
        case output::JobResult::NotStarted:
            result.message = tr(QStringLiteral("No se pudo iniciar la impresión."));
            break;
        case output::JobResult::Failed:
            result.message = tr(QStringLiteral("No se pudo terminar la impresión."));
            break;
        case output::JobResult::Cancelled:
        case output::JobResult::Refused:
            break;
    }
    return result;
}
