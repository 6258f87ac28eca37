#include "ui/print_batch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "db.h"
#include "i18n.h"
#include "ui/dialogs.h"
#include "ui/qt_helpers.h"

namespace {

// Jobs shorter than this finish without a progress dialog.
constexpr int PROGRESS_AFTER_MS = 500;

QString pdf_path(QString path) {
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    return path;
}

}  // namespace

PrintBatchDialog::PrintBatchDialog(QWidget* parent, double width_mm, double height_mm, RenderCallback render,
                                   Database* settings)
    : QDialog(parent),
      render_source(std::move(render)),
      label_w(width_mm),
      label_h(height_mm),
      _settings(settings) {
    setWindowTitle(i18n::tr("Imprimir varias etiquetas"));
    setMinimumWidth(420);

    qty = new QSpinBox(this);
    qty->setRange(BATCH_MIN_COPIES, BATCH_MAX_COPIES);
    qty->setValue(BATCH_DEFAULT_COPIES);

    mode_roll = new QRadioButton(i18n::tr("Una por página (impresora térmica / rollo)"), this);
    mode_sheet = new QRadioButton(i18n::tr("Llenar hoja (carta / A4, impresora normal)"), this);
    mode_roll->setChecked(true);
    _mode_group = new QButtonGroup(this);
    _mode_group->setExclusive(true);
    _mode_group->addButton(mode_roll);
    _mode_group->addButton(mode_sheet);

    // The sheet selector lists real stocks cut for this label, then the automatic grids.
    _stock_job = std::make_unique<StockJobControls>(this, label_w, label_h);
    sheet_combo = _stock_job->stock_combo;
    _stock_job->set_sheet_mode(false);
    if (_settings) _stock_job->use_store(_settings, std::nullopt);

    cut_lines_check = new QCheckBox(i18n::tr(QStringLiteral("Imprimir líneas de corte")), this);
    cut_lines_check->setEnabled(false);

    dpi_combo = new QComboBox(this);
    for (int dpi : output::PDF_RESOLUTIONS) dpi_combo->addItem(QStringLiteral("%1 dpi").arg(dpi), dpi);
    int remembered = output::DEFAULT_PDF_DPI;
    if (_settings) {
        try {
            remembered = _settings->get_setting(QString::fromLatin1(output::PDF_DPI_SETTING)).toInt();
        } catch (const std::exception& e) {
            // An unreadable setting keeps the default resolution.
            qWarning("PDF resolution setting not read: %s", e.what());
        }
    }
    const int dpi_index = dpi_combo->findData(remembered);
    dpi_combo->setCurrentIndex(dpi_index >= 0 ? dpi_index : dpi_combo->findData(output::DEFAULT_PDF_DPI));

    auto* form = new QFormLayout;
    form->addRow(i18n::tr("Cantidad de copias:"), qty);
    form->addRow(new QLabel(i18n::tr("Cómo imprimir:"), this));
    form->addRow(mode_roll);
    form->addRow(QString(), _stock_job->rotate_check);
    form->addRow(mode_sheet);
    form->addRow(i18n::tr(QStringLiteral("Hoja:")), sheet_combo);
    form->addRow(i18n::tr(QStringLiteral("Empezar en la etiqueta:")), _stock_job->start_spin);
    form->addRow(cut_lines_check);
    form->addRow(QString(), _stock_job->calibrate_btn);
    form->addRow(i18n::tr(QStringLiteral("Resolución de la impresora:")), dpi_combo);

    buttons = new QDialogButtonBox(this);
    preview_btn = buttons->addButton(i18n::tr(QStringLiteral("Vista previa…")), QDialogButtonBox::ActionRole);
    save_pdf_btn = buttons->addButton(i18n::tr(QStringLiteral("Guardar PDF…")), QDialogButtonBox::ActionRole);
    buttons->addButton(i18n::tr("Imprimir"), QDialogButtonBox::AcceptRole);
    buttons->addButton(i18n::tr("Cancelar"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected after the initial values, so building the dialog runs no handler.
    connect(mode_sheet, &QRadioButton::toggled, this,
            [this](bool sheets) { guarded([this, sheets] { _stock_job->set_sheet_mode(sheets); }); });
    connect(mode_sheet, &QRadioButton::toggled, cut_lines_check, &QWidget::setEnabled);
    connect(dpi_combo, &QComboBox::currentIndexChanged, this, [this] {
        guarded([this] {
            if (_settings)
                _settings->set_setting(QString::fromLatin1(output::PDF_DPI_SETTING),
                                       QString::number(pdf_dpi()));
        });
    });
    // "Imprimir" prints; only a drawn job closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { _print(); }); });
    connect(preview_btn, &QPushButton::clicked, this, [this] { guarded([this] { _preview(); }); });
    connect(save_pdf_btn, &QPushButton::clicked, this, [this] { guarded([this] { _save_pdf(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PrintBatchDialog::PrintBatchDialog(QWidget* parent, RenderCallback render, double width_mm, double height_mm)
    : PrintBatchDialog(parent, width_mm, height_mm, std::move(render)) {}

const Template& PrintBatchDialog::current_stock() const {
    return _stock_job->current_stock();
}

void PrintBatchDialog::use_store(Database* db, std::optional<qint64> design_id) {
    _stock_job->use_store(db, design_id);
}

int PrintBatchDialog::pdf_dpi() const {
    return dpi_combo->currentData().toInt();
}

void PrintBatchDialog::_setup_page(QPrinter& printer) const {
    if (mode_sheet->isChecked())
        _stock_job->setup_sheet_printer(printer);
    else
        _stock_job->setup_roll_printer(printer);
}

output::JobResult PrintBatchDialog::_run(QPrinter& printer, bool with_progress) {
    const int quantity = qty->value();
    std::unique_ptr<QProgressDialog> progress_dialog;
    output::Progress progress;
    if (with_progress) {
        progress_dialog = std::make_unique<QProgressDialog>(this);
        progress_dialog->setWindowTitle(windowTitle());
        progress_dialog->setCancelButtonText(i18n::tr(QStringLiteral("Cancelar")));
        progress_dialog->setWindowModality(Qt::WindowModal);
        progress_dialog->setMinimumDuration(PROGRESS_AFTER_MS);
        progress_dialog->setAutoClose(false);
        progress_dialog->setAutoReset(false);
        progress_dialog->setRange(0, 1);
        progress_dialog->setValue(0);  // starts the clock that decides whether it shows
        QProgressDialog* shown = progress_dialog.get();
        progress = [shown](int done, int total) {
            shown->setMaximum(total);
            shown->setLabelText(i18n::tr(QStringLiteral("Página {page} de {total}"))
                                    .replace(QStringLiteral("{page}"), QString::number(done))
                                    .replace(QStringLiteral("{total}"), QString::number(total)));
            shown->setValue(done);  // a modal progress dialog handles events here: Cancel works
            return !shown->wasCanceled();
        };
    }
    // Every label at its stock position, moved by the printer's calibration.
    if (mode_sheet->isChecked())
        return _stock_job->print_sheets(printer, quantity, render_source, cut_lines_check->isChecked(), progress);
    return _stock_job->print_roll(printer, quantity, render_source, progress);
}

void PrintBatchDialog::_print() {
    QPrinter printer(QPrinter::HighResolution);
    _setup_page(printer);
    // Cancelled: nothing printed, the dialog stays open with its settings.
    if (!dialogs().print(&printer, this)) return;
    // Choosing a printer or a file in the dialog resets the page: the label's
    // (or the sheet's) paper is set again, so nothing is scaled to another page.
    _setup_page(printer);
    switch (_run(printer, true)) {
        case output::JobResult::Done:
            accept();
            return;
        case output::JobResult::NotStarted:
            dialogs().warning(this, windowTitle(),
                              i18n::tr(QStringLiteral("No se pudo iniciar la impresión.")));
            return;
        case output::JobResult::Failed:
            dialogs().warning(this, windowTitle(),
                              i18n::tr(QStringLiteral("No se pudo terminar la impresión.")));
            return;
        case output::JobResult::Cancelled:
            return;  // aborted at the user's request; the dialog stays open
    }
}

void PrintBatchDialog::_save_pdf() {
    using i18n::tr;
    const QString title = tr(QStringLiteral("Guardar PDF"));
    QString path = dialogs().save_file_name(this, title, QStringLiteral("etiquetas.pdf"),
                                            tr(QStringLiteral("Documento PDF (*.pdf)")));
    if (path.isEmpty()) return;
    path = pdf_path(path);
    const output::JobResult result = output::write_pdf(
        path, pdf_dpi(), [this](QPrinter& printer) { _setup_page(printer); },
        [this](QPrinter& printer) { return _run(printer, true); });
    switch (result) {
        case output::JobResult::Done:
            accept();
            return;
        case output::JobResult::Cancelled:
            return;
        case output::JobResult::NotStarted:
        case output::JobResult::Failed:
            dialogs().warning(this, title,
                              tr(QStringLiteral("No se pudo escribir el archivo {path}."))
                                  .replace(QStringLiteral("{path}"), path));
            return;
    }
}

void PrintBatchDialog::_preview() {
    QPrinter printer(QPrinter::HighResolution);
    _setup_page(printer);
    dialogs().print_preview(&printer, this, [this](QPrinter* target) {
        // The preview may change the page while it shows it; the job's paper comes back.
        _setup_page(*target);
        _run(*target, false);
    });
}
