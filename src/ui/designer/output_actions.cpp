/*
 * Turns the label being edited into PNG files, PDF files and printed labels. The four entry points
 * (export_png, export_pdf, print, print_batch) share one path: flush pending edits, ask whether a
 * design with merge fields is filled with a product, confirm a leftover sample barcode, then build
 * a render callback. That callback draws either the plain design or a merge renderer filled for
 * one product, and goes to an image writer, a print job or the batch dialog. The window supplies
 * the document, the flush and the status line as functions, so each call works on the document as
 * it is at that moment. Outcomes reach the user as a timed status message or a warning dialog.
 */
#include "ui/designer/output_actions.h"

#include <QDate>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/i18n.h"
#include "base/user_file.h"
#include "catalog/price.h"
#include "jobs/label_source.h"
#include "jobs/merge_job.h"
#include "jobs/print_job.h"
#include "merge/fields.h"
#include "render/label_language.h"
#include "render/output.h"
#include "scene/design_renderer.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "stock/print_settings.h"
#include "store/database.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"
#include "ui/print/print_batch.h"

namespace {

using i18n::tr;

// The text is translated while it still holds the {path} placeholder, and the path goes in only
// afterwards.
QString with_path(const QString& text, const QString& path) {
    return tr(text).replace(QStringLiteral("{path}"), path);
}

// The fields a question names: the first three, then "…".
constexpr int NAMED_FIELDS = 3;

}  // namespace

// The document is given as a function rather than a pointer, so it is asked for at use and never
// fixed at construction.
OutputActions::OutputActions(QWidget* window, Database& db, std::function<LabelDocument*()> document,
                             std::function<void()> flush_edits,
                             std::function<void(const QString&, int)> show_status, QString sample_code)
    : _window(window),
      _db(db),
      _get_document(std::move(document)),
      _flush_edits(std::move(flush_edits)),
      _show_status(std::move(show_status)),
      _sample_code(std::move(sample_code)) {}

// Every caller of design() (_ask_fill, the plain branch of _drawing, render_label) gets flushed
// records, even where its entry point has already flushed.
LabelDesign OutputActions::design() {
    // What is drawn is what the fields show.
    _flush_edits();
    return _document().design();
}

// Always the plain design at `dpi`: no product fill, no sample-code question, no file written.
QImage OutputActions::render_image(double dpi) {
    return output::render_image(_document().width_mm(), _document().height_mm(), dpi,
                                [this](QPainter* painter, const QRectF& target) { render_label(painter, target); });
}

// Returns true without asking when there is no barcode, its trimmed code is not the sample, or the
// barcode is no longer among the scene's content items.
bool OutputActions::confirm_sample_code(const QString& title) {
    BarcodeItem* barcode = _document().barcode();
    if (!barcode || barcode->code().trimmed() != _sample_code) return true;
    if (!_document().scene()->content_items().contains(static_cast<ResizableItem*>(barcode))) return true;
    // Asked once per design and session: saved designs by store and id, a new one by its window.
    static QSet<QString> confirmed_designs;
    const std::optional<qint64> id = _document().id();
    // A design never stored gets an empty key, so only this object's own flag remembers its
    // answer.
    const QString key = id ? _db.path() + QLatin1Char('#') + QString::number(*id) : QString();
    if (_sample_code_confirmed || (!key.isEmpty() && confirmed_designs.contains(key))) return true;
    const QMessageBox::StandardButton answer = dialogs().question(
        _window, title,
        tr(QStringLiteral("La etiqueta todavía tiene el código de ejemplo 4006381333931. ¿Imprimir igualmente?")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // No, or Escape on the default No, returns false and remembers nothing, so the next attempt
    // asks again.
    if (answer != QMessageBox::Yes) return false;
    _sample_code_confirmed = true;
    if (!key.isEmpty()) confirmed_designs.insert(key);
    return true;
}

// Three outcomes: nullopt stops the output (cancelled, or handed to the product chooser); an empty
// inner value prints the design as is, which is also the result when it has no fields; a Product
// fills the design with it.
std::optional<std::optional<Product>> OutputActions::_ask_fill(const QString& title) {
    const QStringList fields = merge::design_fields(design().records);
    if (fields.isEmpty()) return std::optional<Product>();
    QString named = fields.mid(0, NAMED_FIELDS).join(QStringLiteral(", "));
    if (fields.size() > NAMED_FIELDS) named += QStringLiteral("…");
    const QString text = tr(QStringLiteral("Esta etiqueta tiene campos ({fields}). ¿Imprimirla para productos?"))
                             .replace(QStringLiteral("{fields}"), named);
    // Buttons left to right; "Cancelar" is what Enter and Escape answer.
    QStringList buttons;
    // Buttons that are absent keep the index -1. The extra checks on choose_products and preview
    // below stop a -1 answer from matching them. With neither, the buttons are "Imprimir tal cual"
    // (0) and "Cancelar" (1).
    int choose = -1;
    if (choose_products) {
        choose = static_cast<int>(buttons.size());
        buttons << tr(QStringLiteral("Elegir productos…"));
    }
    const std::optional<Product> preview = preview_product ? preview_product() : std::nullopt;
    int only = -1;
    if (preview) {
        only = static_cast<int>(buttons.size());
        buttons << tr(QStringLiteral("Solo «{producto}»")).replace(QStringLiteral("{producto}"), preview->name);
    }
    const int as_is = static_cast<int>(buttons.size());
    buttons << tr(QStringLiteral("Imprimir tal cual"));
    const int cancel = static_cast<int>(buttons.size());
    buttons << tr(QStringLiteral("Cancelar"));
    const int answer = dialogs().choice(_window, title, text, buttons, cancel, cancel);
    if (answer == as_is) return std::optional<Product>();
    if (answer == only && preview) return preview;
    // After handing over to the chooser this output itself stops, so nothing is printed from this
    // dialog.
    if (answer == choose && choose_products) choose_products();
    return std::nullopt;
}

// An empty callback means refusal, and the user has already been warned; every caller returns on
// it. The renderer is held by shared_ptr so the returned callback can be copied and keeps it
// alive.
output::RenderCallback OutputActions::_drawing(const std::optional<Product>& product, const QString& title) {
    if (!product) {
        auto renderer = std::make_shared<DesignRenderer>(design());
        return [renderer](QPainter* painter, const QRectF& target) { renderer->render(painter, target, false); };
    }
    // The label as "Vista con producto" shows it: the merge job's renderer of the design's text.
    _flush_edits();
    auto renderer = std::make_shared<MergeRenderer>(_document().document_text(), _document().width_mm(),
                                                    _document().height_mm());
    // Fields come from the product, the price format loaded from the store, and today's date.
    merge::LabelFields fields =
        merge::product_fields(*product, catalog::price_formatter(catalog::load_price_format(_db)),
                              QDate::currentDate());
    fields.set_number(1);
    // A product the merge renderer rejects is named in a warning together with the renderer's
    // reason, and no drawing is made.
    const QString problem = renderer->reject_reason(*product, fields);
    if (!problem.isEmpty()) {
        dialogs().warning(_window, title,
                          tr(QStringLiteral("No se puede imprimir «{name}» con esta etiqueta: {reason}"))
                              .replace(QStringLiteral("{name}"), product->name)
                              .replace(QStringLiteral("{reason}"), problem));
        return {};
    }
    renderer->apply(*product, fields);
    return [renderer](QPainter* painter, const QRectF& target) { renderer->render(painter, target); };
}

// Example: the name "Caja 3/4: A" becomes "Caja 3_4_ A.png". A blank name gives "etiqueta.png".
// The free function then places the file name.
QString OutputActions::proposed_output_path(const QString& suffix) const {
    QString name = _document().name();
    // Characters that folders cannot hold in a file name become "_".
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) c = QLatin1Char('_');
    const QString file = name.trimmed().isEmpty() ? QStringLiteral("etiqueta") + suffix : name.trimmed() + suffix;
    return ::proposed_output_path(file);
}

void OutputActions::remember_output_folder(const QString& path) {
    ::remember_output_folder(path);
}

// An empty failure means success: the folder is remembered and the status shows for 4 s. A failure
// only warns, and the folder is not remembered.
void OutputActions::report_export(const QString& title, const QString& path, const QString& failure) {
    if (!failure.isEmpty()) {
        dialogs().warning(_window, title, failure);
        return;
    }
    remember_output_folder(path);
    _show_status(with_path(QStringLiteral("Exportado: {path}"), path), 4000);
}

void OutputActions::export_png() {
    _flush_edits();
    const QString title = tr(QStringLiteral("Exportar etiqueta"));
    const std::optional<std::optional<Product>> fill = _ask_fill(title);
    if (!fill || !confirm_sample_code(title)) return;
    const output::RenderCallback drawing = _drawing(*fill, title);
    if (!drawing) return;
    QString path = dialogs().save_file_name(_window, title, proposed_output_path(QStringLiteral(".png")),
                                            tr(QStringLiteral("Imagen PNG (*.png)")));
    if (path.isEmpty()) return;
    // A name without an image suffix becomes a PNG file; the suffix picks the format.
    path = output::with_image_suffix(path);
    // PNG output is always 300 dpi, whatever printer was last used.
    const QImage image = output::render_image(_document().width_mm(), _document().height_mm(), 300, drawing);
    // Never over the store this design lives in.
    const user_file::Written written =
        image.isNull() ? user_file::Written::Failed : output::write_image(path, image, {_db.path()});
    QString failure;
    if (written == user_file::Written::IsInput)
        failure = with_path(QStringLiteral("No se escribe {path}: es un archivo que este trabajo lee."), path);
    else if (written != user_file::Written::Done)
        failure = with_path(QStringLiteral("No se pudo escribir el archivo {path}."), path);
    report_export(title, path, failure);
}

void OutputActions::export_pdf() {
    _flush_edits();
    const QString title = tr(QStringLiteral("Exportar PDF"));
    const std::optional<std::optional<Product>> fill = _ask_fill(title);
    if (!fill || !confirm_sample_code(title)) return;
    const output::RenderCallback drawing = _drawing(*fill, title);
    if (!drawing) return;
    QString path = dialogs().save_file_name(_window, title, proposed_output_path(QStringLiteral(".pdf")),
                                            tr(QStringLiteral("Documento PDF (*.pdf)")));
    if (path.isEmpty()) return;
    // The suffix is added only when missing, compared without case, so "a.PDF" is kept as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    // Made for the printer of the last job, at the resolution remembered for it.
    QString printer;
    // An unreadable last printer is only logged; an empty name then goes to printer_dpi.
    try {
        printer = stock::last_printer();
    } catch (const std::exception& e) {
        qWarning("last printer not read: %s", e.what());
    }
    const int dpi = printer_dpi(printer);
    // One private scene for the page: the design as it is now.
    RepeatedLabel label(drawing, 1);
    PrintJob job;
    job.labels = &label;
    job.label_w_mm = _document().width_mm();
    job.label_h_mm = _document().height_mm();
    PrintTarget target;
    target.kind = PrintTarget::Kind::Pdf;
    target.pdf_path = path;
    target.dpi = dpi;
    // The store is listed as an input of the job, so the PDF cannot be written over it.
    target.inputs << _db.path();
    const PrintResult result = run_print_job(job, target);
    // A cancelled job ends silently. Any status other than Done reports the job's own message.
    if (result.status == output::JobResult::Cancelled) return;
    report_export(title, path, result.status == output::JobResult::Done ? QString() : result.message);
}

void OutputActions::print() {
    _flush_edits();
    const QString title = tr(QStringLiteral("Imprimir"));
    const std::optional<std::optional<Product>> fill = _ask_fill(title);
    if (!fill || !confirm_sample_code(title)) return;
    const output::RenderCallback drawing = _drawing(*fill, title);
    if (!drawing) return;
    std::optional<PrintTarget> target = _print_target(title);
    if (!target) return;
    RepeatedLabel label(drawing, 1);
    PrintJob job;
    job.labels = &label;
    job.label_w_mm = _document().width_mm();
    job.label_h_mm = _document().height_mm();
    // The printer's calibration moves single labels as it moves batches.
    job.store = &_db;
    const PrintResult result = run_print_job(job, *target);
    switch (result.status) {
        case output::JobResult::Done:
            try {
                // The printer is remembered only after a Done job. Failing to store it is logged
                // and does not turn the print into a failure.
                stock::set_last_printer(result.printer_key);
            } catch (const std::exception& e) {
                qWarning("last printer not stored: %s", e.what());
            }
            _show_status(result.message, 3000);
            return;
        case output::JobResult::Cancelled:
            return;
        case output::JobResult::NotStarted:
        case output::JobResult::Failed:
        case output::JobResult::Refused:
            dialogs().warning(_window, title, result.message);
            return;
    }
}

// With no configured label printers the system printer's dialog is used directly, without a
// choice.
std::optional<PrintTarget> OutputActions::_print_target(const QString& title) {
    PrintTarget system;
    system.ask = [this](QPrinter& printer) { return dialogs().print(&printer, _window); };
    const std::vector<config::LabelPrinter> printers = config::label_printers();
    if (printers.empty()) return system;
    // The printer of the last job is offered first; at first, the first label printer.
    QString last;
    try {
        last = stock::last_printer();
    } catch (const std::exception& e) {
        qWarning("last printer not read: %s", e.what());
    }
    QStringList buttons;
    // Default button: the last printer when it is in the list; the first one when none was
    // recorded. Example: printers A and B with last "C" leave -1, so "Impresora del sistema…"
    // (index 2) becomes the default.
    int preferred = last.isEmpty() ? 0 : -1;
    for (const config::LabelPrinter& p : printers) {
        if (p.name == last) preferred = static_cast<int>(buttons.size());
        buttons << p.name + QStringLiteral(" (") + label_language::language_name(p.language) + QLatin1Char(')');
    }
    const int system_index = static_cast<int>(buttons.size());
    buttons << tr(QStringLiteral("Impresora del sistema…"));
    const int cancel = static_cast<int>(buttons.size());
    buttons << tr(QStringLiteral("Cancelar"));
    const int answer = dialogs().choice(_window, title, tr(QStringLiteral("¿En qué impresora se imprime la etiqueta?")),
                                        buttons, preferred >= 0 ? preferred : system_index, cancel);
    if (answer == system_index) return system;
    // Cancel, a negative answer or anything past the system button returns nullopt. The remaining
    // indices match the printers list one to one.
    if (answer < 0 || answer >= system_index) return std::nullopt;
    PrintTarget target;
    target.kind = PrintTarget::Kind::LabelPrinter;
    target.label_printer = printers[static_cast<std::size_t>(answer)];
    return target;
}

void OutputActions::print_batch() {
    _flush_edits();
    const QString title = tr(QStringLiteral("Imprimir varias etiquetas"));
    const std::optional<std::optional<Product>> fill = _ask_fill(title);
    if (!fill || !confirm_sample_code(title)) return;
    // One private scene for every copy: the design as it was when the dialog opened.
    const output::RenderCallback drawing = _drawing(*fill, title);
    if (!drawing) return;
    // The drawing is built once, before the dialog opens, so edits made while it is open do not
    // reach the copies.
    PrintBatchDialog dialog(
        _window, _document().width_mm(), _document().height_mm(),
        [drawing](QPainter* painter, const QRectF& target) {
            guarded([&drawing, painter, &target] { drawing(painter, target); });
        },
        &_db);
    // The dialog gets the store and design id, the design's stock and its document text for CSV
    // input. An empty outcome leaves the status line untouched.
    dialog.use_store(&_db, _document().id());
    dialog.use_design_stock(_document().stock());
    dialog.enable_csv(_document().document_text());
    dialog.exec();
    // Where the job went, as the exports say it.
    if (!dialog.outcome().isEmpty()) _show_status(dialog.outcome(), 4000);
}

void OutputActions::render_label(QPainter* painter, const QRectF& target) {
    // Drawn from the design's records on a scene of its own, so the user's
    // selection and the live scene stay untouched; output carries no
    // on-screen frame.
    DesignRenderer(design()).render(painter, target, false);
}
