/*
 * A dialog that prints many labels: either copies of one rendered label, or a job from a
 * LabelSource such as CSV rows merged into a design. The user picks roll or sheet layout (through
 * StockJobControls), a resolution, and either the system printer or a configured label printer.
 * The user can then preview, save a PDF, save a label-printer file or print. Each of these builds
 * a PrintTarget and runs it through _run, which assembles the PrintJob, shows progress only for
 * slow jobs, remembers the choices after success and marks stored products printed when asked.
 * _finish turns the result into closing the dialog, staying open or showing a warning.
 */
#include "ui/print/print_batch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

#include "catalog/price.h"
#include "render/label_language.h"
#include "stock/print_settings.h"
#include "store/database.h"
#include "base/i18n.h"
#include "ui/common/csv_mapping.h"
#include "ui/common/dialogs.h"
#include "jobs/merge_job.h"
#include "stock/print_settings.h"
#include "ui/common/qt_helpers.h"

namespace {

// The file name, without its extension, proposed for a job's PDF or label-printer file.
QString labels_file_name() {
    //: A file name without its extension: keep it short and without spaces.
    return QCoreApplication::translate("PrintBatchDialog", "etiquetas");
}

// Jobs shorter than this finish without a progress dialog.
constexpr int PROGRESS_AFTER_MS = 500;

// The check ignores case: "x.PDF" stays as it is, "x" becomes "x.pdf" and "x.txt" becomes
// "x.txt.pdf".
QString pdf_path(QString path) {
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    return path;
}

}  // namespace

// `settings` may be null. Then no last printer is read, the store comes from the stock controls,
// and CSV prices follow the system locale.
PrintBatchDialog::PrintBatchDialog(QWidget* parent, double width_mm, double height_mm, RenderCallback render,
                                   Database* settings)
    : QDialog(parent),
      render_source(std::move(render)),
      label_w(width_mm),
      label_h(height_mm),
      _settings(settings) {
    setWindowTitle(tr("Imprimir varias etiquetas"));
    setMinimumWidth(420);

    qty = new QSpinBox(this);
    qty->setRange(BATCH_MIN_COPIES, BATCH_MAX_COPIES);
    qty->setValue(BATCH_DEFAULT_COPIES);

    mode_roll = new QRadioButton(tr("Una por página (impresora térmica / rollo)"), this);
    mode_sheet = new QRadioButton(tr("Llenar hoja (carta / A4, impresora normal)"), this);
    // Roll is the starting mode, matching set_sheet_mode(false) below. The handlers that follow
    // sheet mode are connected only at the end of the constructor.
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

    cut_lines_check = new QCheckBox(tr("Imprimir líneas de corte"), this);
    // Cut lines apply only to sheets. The box is enabled by toggling sheet mode, but keeps its
    // check mark while disabled.
    cut_lines_check->setEnabled(false);

    dpi_combo = new QComboBox(this);
    for (int dpi : output::PDF_RESOLUTIONS) dpi_combo->addItem(tr("%1 ppp").arg(dpi), dpi);
    if (_settings) {
        try {
            // The resolution of the printer the dialog opens on (the last job's).
            _dpi_printer = stock::last_printer();
        } catch (const std::exception& e) {
            qWarning("last printer not read: %s", e.what());
        }
    }
    // Falls back to the DEFAULT_PDF_DPI entry when the remembered resolution is not one of the
    // listed resolutions.
    const int dpi_index = dpi_combo->findData(printer_dpi(_dpi_printer));
    dpi_combo->setCurrentIndex(dpi_index >= 0 ? dpi_index : dpi_combo->findData(output::DEFAULT_PDF_DPI));

    printer_combo = new QComboBox(this);

    // A job of different labels (products, a CSV file) says what it prints.
    source_label = new QLabel(this);
    source_label->setWordWrap(true);
    source_label->hide();
    csv_btn = new QPushButton(tr("Desde CSV…"), this);
    csv_btn->setToolTip(tr("Una etiqueta por fila de un archivo CSV, sin importarlo"));
    csv_btn->hide();
    skipped_table = new QTableWidget(0, 2, this);
    skipped_table->setHorizontalHeaderLabels({tr("Línea"), tr("Motivo")});
    skipped_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    skipped_table->verticalHeader()->hide();
    skipped_table->horizontalHeader()->setStretchLastSection(true);
    skipped_table->setMaximumHeight(140);
    skipped_table->hide();

    // Only jobs of stored products offer them (mark_printed_after).
    mark_print_check = new QCheckBox(tr("Marcar como impresos"), this);
    // By default printing marks products as printed and saving a PDF does not.
    mark_print_check->setChecked(true);
    mark_print_check->setToolTip(tr("Al terminar de imprimir, estos productos dejan de estar pendientes."));
    mark_pdf_check = new QCheckBox(tr("Marcar como impresos"), this);
    mark_pdf_check->setChecked(false);
    mark_pdf_check->setToolTip(tr("Al guardar el PDF, estos productos dejan de estar pendientes."));
    mark_print_check->hide();
    mark_pdf_check->hide();

    auto* form = new QFormLayout;
    form->addRow(tr("Cantidad de copias:"), qty);
    form->addRow(new QLabel(tr("Cómo imprimir:"), this));
    form->addRow(mode_roll);
    form->addRow(QString(), _stock_job->rotate_check);
    form->addRow(mode_sheet);
    form->addRow(tr("Hoja:"), sheet_combo);
    form->addRow(tr("Empezar en la etiqueta:"), _stock_job->start_spin);
    form->addRow(cut_lines_check);
    form->addRow(QString(), _stock_job->calibrate_btn);
    form->addRow(tr("Resolución de la impresora:"), dpi_combo);
    form->addRow(tr("Impresora:"), printer_combo);

    // Below the form, shown only for jobs of stored products.
    _mark_labels[0] = new QLabel(tr("Al imprimir:"), this);
    _mark_labels[1] = new QLabel(tr("Al guardar PDF:"), this);
    auto* mark_row = new QHBoxLayout;
    mark_row->addWidget(_mark_labels[0]);
    mark_row->addWidget(mark_print_check);
    mark_row->addSpacing(12);
    mark_row->addWidget(_mark_labels[1]);
    mark_row->addWidget(mark_pdf_check);
    mark_row->addStretch();
    // These stay hidden until mark_printed_after passes a store.
    for (QLabel* label : _mark_labels) label->hide();

    buttons = new QDialogButtonBox(this);
    preview_btn = buttons->addButton(tr("Vista previa…"), QDialogButtonBox::ActionRole);
    save_pdf_btn = buttons->addButton(tr("Guardar PDF…"), QDialogButtonBox::ActionRole);
    save_label_btn = buttons->addButton(tr("Guardar como ZPL…"), QDialogButtonBox::ActionRole);
    // Shown only while a label printer is chosen; _printer_changed sets its text for the printer's
    // language.
    save_label_btn->hide();
    buttons->addButton(tr("Imprimir"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    // What the job prints, above the form: the source, the rows it leaves out.
    auto* source_row = new QHBoxLayout;
    source_row->addWidget(source_label, 1);
    source_row->addWidget(csv_btn, 0, Qt::AlignTop);
    layout->addLayout(source_row);
    layout->addWidget(skipped_table);
    layout->addLayout(form);
    layout->addLayout(mark_row);
    layout->addWidget(buttons);

    // A failed read leaves the name empty, and _fill_printers then selects the system printer.
    QString last_printer;
    if (_settings) {
        try {
            last_printer = stock::last_printer();
        } catch (const std::exception& e) {
            qWarning("last printer not read: %s", e.what());
        }
    }
    // Runs before the connections, so a remembered label printer switches to roll mode and its
    // resolution without storing that resolution again.
    _fill_printers(last_printer);
    _printer_changed();

    // Connected after the initial values, so building the dialog runs no handler.
    connect(mode_sheet, &QRadioButton::toggled, this,
            [this](bool sheets) { guarded([this, sheets] { _stock_job->set_sheet_mode(sheets); }); });
    connect(mode_sheet, &QRadioButton::toggled, cut_lines_check, &QWidget::setEnabled);
    connect(dpi_combo, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { remember_printer_dpi(_dpi_printer, pdf_dpi()); }); });
    // "Imprimir" prints; only a drawn job closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { _print(); }); });
    connect(preview_btn, &QPushButton::clicked, this, [this] { guarded([this] { _preview(); }); });
    connect(save_pdf_btn, &QPushButton::clicked, this, [this] { guarded([this] { _save_pdf(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(csv_btn, &QPushButton::clicked, this, [this] { guarded([this] { _choose_csv(); }); });
    connect(printer_combo, &QComboBox::activated, this, [this] { guarded([this] { _printer_changed(); }); });
    connect(save_label_btn, &QPushButton::clicked, this, [this] { guarded([this] { _save_label_file(); }); });
}

// Finds the configured printer whose name is the current item's data. Returns nullopt when no
// configured printer has that name.
std::optional<config::LabelPrinter> PrintBatchDialog::label_printer() const {
    const QString name = printer_combo->currentData().toString();
    for (const config::LabelPrinter& p : _label_printers)
        if (p.name == name) return p;
    return std::nullopt;
}

// Reloads the configured printers from the saved settings. The system printer is always item 0,
// the label printers follow, and the settings entry is always last. The blocker keeps the rebuild
// from emitting combo signals.
void PrintBatchDialog::_fill_printers(const QString& select) {
    _label_printers = config::label_printers();
    const QSignalBlocker block(printer_combo);
    printer_combo->clear();
    printer_combo->addItem(tr("Impresora del sistema"), QString());
    for (const config::LabelPrinter& p : _label_printers)
        printer_combo->addItem(p.name + QStringLiteral(" (") + label_language::language_name(p.language) +
                                   QLatin1Char(')'),
                               p.name);
    // Last: "Impresoras de etiquetas…", with no printer's name as its data.
    printer_combo->addItem(tr("Impresoras de etiquetas…"));
    const int index = select.isEmpty() ? -1 : printer_combo->findData(select);
    // A result of -1, or of 0 (the system entry), both select the system printer.
    printer_combo->setCurrentIndex(index > 0 ? index : 0);
}

void PrintBatchDialog::_printer_changed() {
    // Choosing the last entry opens the label printer settings instead of selecting a printer. The
    // list is then rebuilt and selects the first saved label printer, or else the system printer,
    // which is item 0's data.
    if (printer_combo->currentIndex() == printer_combo->count() - 1) {
        const QString before = printer_combo->itemData(0).toString();
        dialogs().label_printers(this, _settings ? _settings : _stock_job->store());
        // The printers as saved; the first label printer when there is one.
        const std::vector<config::LabelPrinter> now = config::label_printers();
        _fill_printers(now.empty() ? before : now.front().name);
    }
    const std::optional<config::LabelPrinter> chosen = label_printer();
    // A label printer prints rolls, at its own resolution.
    if (chosen) {
        mode_roll->setChecked(true);
        const int dpi_index = dpi_combo->findData(chosen->dpi);
        if (dpi_index >= 0) dpi_combo->setCurrentIndex(dpi_index);
        save_label_btn->setText(chosen->language == config::LabelPrinter::Language::Zpl
                                    ? tr("Guardar como ZPL…")
                                    : tr("Guardar como TSPL…"));
    }
    // A label printer cannot fill sheets, so sheet mode stays unavailable until the system printer
    // is chosen again.
    mode_sheet->setEnabled(!chosen);
    save_label_btn->setVisible(chosen.has_value());
}

// Writes the job as a file in the chosen printer's language. A name without a suffix gets one: "x"
// becomes "x.zpl", while "x.prn" stays as it is.
void PrintBatchDialog::_save_label_file() {
    const std::optional<config::LabelPrinter> printer = label_printer();
    if (!printer) return;
    const bool zpl = printer->language == config::LabelPrinter::Language::Zpl;
    const QString title = zpl ? tr("Guardar como ZPL") : tr("Guardar como TSPL");
    const QString suffix = zpl ? QStringLiteral(".zpl") : QStringLiteral(".tspl");
    QString path =
        dialogs().save_file_name(this, title, proposed_output_path(labels_file_name() + suffix),
                                 zpl ? tr("Archivo ZPL (*.zpl)") : tr("Archivo TSPL (*.tspl *.prn)"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += suffix;
    PrintTarget target;
    target.kind = PrintTarget::Kind::LabelFile;
    target.label_printer = printer;
    target.label_path = path;
    // As with the PDF, the store file and the CSV file are listed as inputs, so the output never
    // replaces a file the job reads.
    if (_settings) target.inputs << _settings->path();
    if (!_csv_path.isEmpty()) target.inputs << _csv_path;
    const PrintResult result = _run(target, true);
    if (result.status == output::JobResult::Done) remember_output_folder(path);
    _finish(title, result);
}

// Delegates with no settings store.
PrintBatchDialog::PrintBatchDialog(QWidget* parent, RenderCallback render, double width_mm, double height_mm)
    : PrintBatchDialog(parent, width_mm, height_mm, std::move(render)) {}

const Template& PrintBatchDialog::current_stock() const {
    return _stock_job->current_stock();
}

void PrintBatchDialog::use_store(Database* db, std::optional<qint64> design_id) {
    _stock_job->use_store(db, design_id);
}

// Sheet mode is turned on only when the design's stock is found and taken.
void PrintBatchDialog::use_design_stock(const QString& name) {
    // The mode's handlers enable the sheet controls.
    if (_stock_job->use_design_stock(name)) mode_sheet->setChecked(true);
}

int PrintBatchDialog::pdf_dpi() const {
    return dpi_combo->currentData().toInt();
}

// A null source restores the default count and lets the user edit it. With a 300-label source, the
// maximum becomes max(BATCH_MAX_COPIES, 300), the value becomes 300, and the field is disabled.
// Counts beyond the int range show as the int maximum.
void PrintBatchDialog::set_source(std::unique_ptr<LabelSource> source, const QString& description) {
    _source = std::move(source);
    const qint64 labels = _source ? _source->count() : BATCH_DEFAULT_COPIES;
    // The field shows the job's size; its range must not clip a long job
    // (one too large to print is refused when it runs, with its count).
    const int shown = static_cast<int>(std::min<qint64>(labels, std::numeric_limits<int>::max()));
    qty->setMaximum(std::max(BATCH_MAX_COPIES, shown));
    qty->setValue(std::max(BATCH_MIN_COPIES, shown));
    qty->setEnabled(!_source);
    source_label->setText(description);
    source_label->setVisible(_source != nullptr);
}

// The ids replace any earlier ones. A null store hides all four marking widgets, and _run then
// marks nothing.
void PrintBatchDialog::mark_printed_after(Database* db, std::vector<qint64> product_ids) {
    _mark_store = db;
    _mark_ids = std::move(product_ids);
    const bool shown = db != nullptr;
    for (QWidget* widget : {static_cast<QWidget*>(mark_print_check), static_cast<QWidget*>(mark_pdf_check),
                            static_cast<QWidget*>(_mark_labels[0]), static_cast<QWidget*>(_mark_labels[1])})
        widget->setVisible(shown);
}

// `document` is the design that each CSV row is merged into; _use_csv builds a renderer from it.
void PrintBatchDialog::enable_csv(const QString& document) {
    _csv_document = document;
    csv_btn->show();
}

void PrintBatchDialog::_choose_csv() {
    // A second click brings the open CSV dialog to the front instead of opening another one.
    if (_csv_dialog) {
        _csv_dialog->raise();
        return;
    }
    const QString title = tr("Desde CSV");
    const QString path = dialogs().open_file_name(this, title, QString(),
                                                  tr("Archivos CSV (*.csv *.txt);;Todos los archivos (*)"));
    if (path.isEmpty()) return;
    catalog::CsvTable table;
    try {
        table = catalog::read_csv_file(path);
    } catch (const catalog::CsvError& error) {
        dialogs().warning(this, title, error.message());
        return;
    }
    const QString file_name = QFileInfo(path).fileName();
    // The callback returns the problem text, so the mapping dialog stays open and shows it. The
    // file path is kept for the output-overwrite check only once the rows were used.
    auto* dialog = new CsvMergeDialog(
        table, file_name,
        [this, table, file_name, path](const std::vector<catalog::Field>& mapping) {
            const QString problem = _use_csv(table, mapping, file_name);
            if (problem.isEmpty()) _csv_path = path;
            return problem;
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    _csv_dialog = dialog;
    dialog->open();
}

// Returns an empty string on success, or a message for the mapping dialog. On failure the previous
// source and skipped table stay as they were.
QString PrintBatchDialog::_use_csv(const catalog::CsvTable& table, const std::vector<catalog::Field>& mapping,
                                   const QString& file_name) {
    ShopFormats formats;
    if (_settings) {
        formats = load_shop_formats(*_settings);
    } else {
        formats.price = catalog::price_format_from_locale(QLocale());
        formats.style.decimal_separator = formats.price.decimal_separator;
    }
    CsvMerge merge;
    try {
        merge = csv_merge(table, mapping, formats.price, 1, QDate::currentDate(), {}, formats.style);
    } catch (const catalog::CsvError& error) {
        return error.message();
    }
    auto renderer = std::make_unique<MergeRenderer>(_csv_document, label_w, label_h);
    // Rows whose code the design cannot print are left out like the rows
    // the import rejects: never printed as a wrong barcode.
    std::vector<RejectedEntry> skipped = merge.rejected;
    for (RejectedEntry& entry : drop_unprintable(*renderer, merge.entries, &merge.lines))
        skipped.push_back(std::move(entry));
    // When no row remains the job is left unchanged, and this message appears in the CSV dialog.
    if (merge.entries.empty()) return tr("Ninguna fila del archivo se puede imprimir.");
    std::stable_sort(skipped.begin(), skipped.end(),
                     [](const RejectedEntry& a, const RejectedEntry& b) { return a.line < b.line; });
    const int rows = static_cast<int>(merge.entries.size());
    QString description =
        QCoreApplication::translate("PrintBatchDialog", "%1: %n filas, una etiqueta por fila.", nullptr, rows)
            .arg(file_name);
    if (!skipped.empty())
        description +=
            QLatin1Char(' ') + QCoreApplication::translate("PrintBatchDialog", "Se omiten %n filas:", nullptr,
                                                           int(skipped.size()));
    // Texts sized alike across the job: the size is settled, and any cost told, before printing.
    const QString small = shared_size_notice(share_text_sizes(*renderer, merge.entries));
    if (!small.isEmpty()) description += QLatin1Char(' ') + small;
    // Replaces the job's source: the copies field now shows the row count and cannot be edited.
    set_source(std::make_unique<MergeJobSource>(std::move(renderer), std::move(merge.entries)), description);
    skipped_table->setRowCount(static_cast<int>(skipped.size()));
    for (int r = 0; r < static_cast<int>(skipped.size()); ++r) {
        const RejectedEntry& entry = skipped[static_cast<std::size_t>(r)];
        skipped_table->setItem(r, 0, new QTableWidgetItem(QString::number(entry.line)));
        skipped_table->setItem(r, 1, new QTableWidgetItem(entry.reason));
    }
    skipped_table->setVisible(!skipped.empty());
    return QString();
}

// "Usar estas filas" first checks the mapping table's own problem, then the callback's. Any
// problem shows in red below the table and keeps the dialog open; otherwise the dialog is
// accepted.
CsvMergeDialog::CsvMergeDialog(const catalog::CsvTable& table, const QString& file_name,
                               std::function<QString(const std::vector<catalog::Field>&)> use,
                               QWidget* parent)
    : QDialog(parent), _use_mapping(std::move(use)) {
    setWindowTitle(tr("Desde CSV"));
    resize(820, 520);
    auto* layout = new QVBoxLayout(this);
    auto* info = new QLabel(tr("%1: %n filas. Elige qué guarda cada columna; cada columna es también un "
                               "campo con el nombre de su "
                               "encabezado.",
                               nullptr, static_cast<int>(table.rows.size()))
                                .arg(file_name),
                            this);
    info->setWordWrap(true);
    layout->addWidget(info);
    _mapping = new CsvMappingTable(table, this);
    layout->addWidget(_mapping, 1);
    _message = new QLabel(this);
    _message->setWordWrap(true);
    _message->setStyleSheet(QStringLiteral("color:#b00020;"));
    _message->hide();
    layout->addWidget(_message);
    auto* buttons = new QDialogButtonBox(this);
    _use_button = buttons->addButton(tr("Usar estas filas"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { _use(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CsvMergeDialog::_use() {
    QString problem = _mapping->problem();
    if (problem.isEmpty()) problem = _use_mapping(_mapping->mapping());
    if (!problem.isEmpty()) {
        _message->setText(problem);
        _message->show();
        return;
    }
    accept();
}

// Every output path goes through here. `with_progress` is false only for the preview, whose
// redraws show no progress dialog.
PrintResult PrintBatchDialog::_run(const PrintTarget& target, bool with_progress) {
    const bool sheets = mode_sheet->isChecked();
    // Without a source the job is copies of the one label.
    RepeatedLabel copies(render_source, qty->value());
    PrintJob job;
    job.labels = _source ? _source.get() : &copies;
    job.label_w_mm = label_w;
    job.label_h_mm = label_h;
    job.layout = _stock_job->layout(sheets);
    // The check box keeps its state in roll mode, so cut lines also require sheet mode.
    job.layout.cut_lines = sheets && cut_lines_check->isChecked();
    job.store = _stock_job->store();
    std::unique_ptr<QProgressDialog> progress_dialog;
    // Creates the progress dialog. It appears only if the job is still running PROGRESS_AFTER_MS
    // after setValue(0), and it stays open until this function returns.
    const auto start_progress = [this, &progress_dialog] {
        progress_dialog = std::make_unique<QProgressDialog>(this);
        progress_dialog->setWindowTitle(windowTitle());
        progress_dialog->setCancelButtonText(tr("Cancelar"));
        progress_dialog->setWindowModality(Qt::WindowModal);
        progress_dialog->setMinimumDuration(PROGRESS_AFTER_MS);
        progress_dialog->setAutoClose(false);
        progress_dialog->setAutoReset(false);
        progress_dialog->setRange(0, 1);
        progress_dialog->setValue(0);  // starts the clock that decides whether it shows
    };
    PrintTarget run_target = target;
    if (with_progress) {
        if (target.ask) {
            // The clock starts once the system print dialog is answered: the
            // progress must never cover that dialog while the user reads it.
            run_target.ask = [ask = target.ask, &start_progress](QPrinter& printer) {
                if (!ask(printer)) return false;
                start_progress();
                return true;
            };
        } else {
            start_progress();
        }
        // Returning false asks the job to stop. Before the progress dialog exists, for example
        // while the system print dialog is open, progress is ignored and the job continues.
        job.progress = [&progress_dialog](int done, int total) {
            QProgressDialog* shown = progress_dialog.get();
            if (!shown) return true;
            shown->setMaximum(total);
            shown->setLabelText(tr("Página %1 de %2").arg(QString::number(done), QString::number(total)));
            shown->setValue(done);  // a modal progress dialog handles events here: Cancel works
            return !shown->wasCanceled();
        };
    }
    // Changes made while the job runs are not on its labels: they stay pending.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    PrintResult result = run_print_job(job, run_target);
    // A finished job remembers its choices (stock for the design, printer, sideways feed).
    if (result.status == output::JobResult::Done && target.kind != PrintTarget::Kind::Preview) {
        _stock_job->remember(result.printer_key, sheets);
        remember_printer_dpi(result.printer_key, pdf_dpi());
    }
    if (result.status == output::JobResult::Done && target.kind == PrintTarget::Kind::Printer)
        _printed_on = result.printer_key;
    // Only system-printer jobs and PDF jobs can mark products. Label-printer, label-file and
    // preview jobs never do.
    const bool mark = (target.kind == PrintTarget::Kind::Printer && mark_print_check->isChecked()) ||
                      (target.kind == PrintTarget::Kind::Pdf && mark_pdf_check->isChecked());
    if (result.status == output::JobResult::Done && _mark_store && mark) {
        try {
            _mark_store->mark_printed(_mark_ids, started);
        } catch (const DatabaseError& error) {
            // The labels are out; only the record of it failed, and the user must know.
            dialogs().warning(this, windowTitle(),
                              tr("Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1")
                                  .arg(QString::fromUtf8(error.what())));
        }
    }
    return result;
}

// Done keeps the result's message and closes the dialog. NotStarted, Failed and Refused show the
// message in a warning and leave the dialog open.
void PrintBatchDialog::_finish(const QString& title, const PrintResult& result) {
    switch (result.status) {
        case output::JobResult::Done:
            _outcome = result.message;
            accept();
            return;
        case output::JobResult::Cancelled:
            return;  // at the user's request; the dialog stays open with its settings
        case output::JobResult::NotStarted:
        case output::JobResult::Failed:
        case output::JobResult::Refused:
            dialogs().warning(this, title, result.message);
            return;
    }
}

// A label printer gets the job directly, in its own language, with no system dialog.
void PrintBatchDialog::_print() {
    if (const std::optional<config::LabelPrinter> printer = label_printer()) {
        // Straight to the label printer in its own language: no system dialog.
        PrintTarget target;
        target.kind = PrintTarget::Kind::LabelPrinter;
        target.label_printer = printer;
        _finish(windowTitle(), _run(target, true));
        return;
    }
    PrintTarget target;
    // Without a label printer, the system print dialog asks for the printer. A cancelled dialog
    // ends in _finish without closing this dialog.
    target.ask = [this](QPrinter& printer) { return dialogs().print(&printer, this); };
    _finish(windowTitle(), _run(target, true));
}

void PrintBatchDialog::_save_pdf() {
    const QString title = tr("Guardar PDF");
    const QString path = dialogs().save_file_name(
        this, title, proposed_output_path(labels_file_name() + QStringLiteral(".pdf")),
        tr("Documento PDF (*.pdf)"));
    if (path.isEmpty()) return;
    PrintTarget target;
    target.kind = PrintTarget::Kind::Pdf;
    // The extension is added after the file dialog, and the folder is remembered from that final
    // path.
    target.pdf_path = pdf_path(path);
    target.dpi = pdf_dpi();
    // The file never goes over what the job reads.
    if (_settings) target.inputs << _settings->path();
    if (!_csv_path.isEmpty()) target.inputs << _csv_path;
    const PrintResult result = _run(target, true);
    if (result.status == output::JobResult::Done) remember_output_folder(target.pdf_path);
    _finish(title, result);
}

// Sets up the page for the current layout and mode. The preview calls _run again for each redraw,
// with a Preview target: no progress, no remembered choices, no marking. The result is ignored, so
// the dialog stays open.
void PrintBatchDialog::_preview() {
    QPrinter printer(QPrinter::HighResolution);
    setup_job_page(printer, _stock_job->layout(mode_sheet->isChecked()), label_w, label_h);
    dialogs().print_preview(&printer, this, [this](QPrinter* preview) {
        PrintTarget target;
        target.kind = PrintTarget::Kind::Preview;
        target.preview = preview;
        _run(target, false);
    });
}
