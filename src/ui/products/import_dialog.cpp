/*
 * Builds a two-page import dialog in one stacked widget: a mapping page (file summary, column
 * preview, the choice for codes already stored, two options and an error line) and a report page.
 * "Importar" runs run_import, which checks the mapping, prepares the rows, writes them to the
 * store, remembers the mapping for these headers, emits imported and switches to the report page.
 * Cancel rejects the dialog and "Cerrar" accepts it, so the dialog ends accepted only from the
 * report page, after an import succeeded. save_rejected works only once a report with rejected
 * rows exists.
 */
#include "ui/products/import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/i18n.h"
#include "base/user_file.h"
#include "store/database.h"
#include "ui/common/csv_mapping.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"

ImportDialog::ImportDialog(Database& db, catalog::CsvTable table, const QString& file_name,
                           const catalog::PriceFormat& format, QWidget* parent)
    : QDialog(parent), _db(db), _table(std::move(table)), _file_name(file_name), _format(format) {
    setWindowTitle(tr("Importar CSV"));
    resize(820, 560);
    auto* layout = new QVBoxLayout(this);
    _pages = new QStackedWidget(this);
    layout->addWidget(_pages);

    // Page 1: the mapping.
    auto* mapping_page = new QWidget(_pages);
    auto* mapping_layout = new QVBoxLayout(mapping_page);
    // A tab is named in words; any other separator is shown between curly quotes, so ';' reads as
    // “;”.
    const QString separator = _table.separator == QLatin1Char('\t')
                                  ? tr("tabulador")
                                  : QStringLiteral("“%1”").arg(_table.separator);
    // %n takes its plural form from the row count; the single arg call fills %1 to %3 with the
    // name, the encoding and the separator text.
    auto* info =
        new QLabel(tr("%1: %n filas, %2, separador %3.", nullptr, static_cast<int>(_table.rows.size()))
                       .arg(_file_name, _table.encoding, separator),
                   mapping_page);
    info->setWordWrap(true);
    mapping_layout->addWidget(info);
    mapping_layout->addWidget(new QLabel(
        tr("Elige qué guarda cada columna (las columnas ignoradas no se importan):"), mapping_page));

    _preview = new CsvMappingTable(_table, mapping_page);
    // The mapping confirmed last time for these headers comes back as it was.
    try {
        // The mapping is looked up by the file's header. When none is stored, the boxes keep what
        // CsvMappingTable set when it was built.
        if (const auto remembered = catalog::remembered_mapping(_db, _table.header)) _preview->set_mapping(*remembered);
    } catch (const DatabaseError& error) {
        report_failed_action(error.what());  // the guessed mapping stays
    }
    mapping_layout->addWidget(_preview, 1);

    mapping_layout->addWidget(new QLabel(tr("Si el código ya está en el catálogo:"), mapping_page));
    _update = new QRadioButton(tr("Actualizar ese producto"), mapping_page);
    _skip = new QRadioButton(tr("Saltar la fila"), mapping_page);
    // The two radio buttons share a parent, so they are exclusive. Update is the default, so
    // stored codes are overwritten unless Skip is chosen.
    _update->setChecked(true);
    auto* choice = new QHBoxLayout();
    choice->addWidget(_update);
    choice->addWidget(_skip);
    choice->addStretch();
    mapping_layout->addLayout(choice);
    _clear_empty = new QCheckBox(tr("Vaciar los campos vacíos"), mapping_page);
    _clear_empty->setToolTip(tr("Sin marcar, una celda vacía deja el dato guardado como está."));
    _restore_zeros = new QCheckBox(tr("Restaurar ceros iniciales"), mapping_page);
    _restore_zeros->setToolTip(
        tr("Los códigos UPC-A a los que la hoja de cálculo quitó los ceros iniciales los recuperan."));
    // Defaults: empty cells leave stored values alone, and zero restoring is on.
    _restore_zeros->setChecked(true);
    auto* options = new QHBoxLayout();
    options->addWidget(_clear_empty);
    options->addWidget(_restore_zeros);
    options->addStretch();
    mapping_layout->addLayout(options);
    // One hidden error line serves mapping problems, CSV errors and store failures; run_import
    // hides it at each start.
    _message = new QLabel(mapping_page);
    _message->setWordWrap(true);
    _message->setStyleSheet(QStringLiteral("color:#b00020;"));
    _message->hide();
    mapping_layout->addWidget(_message);
    auto* mapping_buttons = new QHBoxLayout();
    mapping_buttons->addStretch();
    _import_button = new QPushButton(tr("Importar"), mapping_page);
    // Enter on the mapping page runs the import.
    _import_button->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancelar"), mapping_page);
    mapping_buttons->addWidget(_import_button);
    mapping_buttons->addWidget(cancel);
    mapping_layout->addLayout(mapping_buttons);
    // The mapping page is index 0 and the report page index 1; _show_report switches by that
    // index.
    _pages->addWidget(mapping_page);

    // Page 2: the report.
    auto* report_page = new QWidget(_pages);
    auto* report_layout = new QVBoxLayout(report_page);
    _report_label = new QLabel(report_page);
    _report_label->setWordWrap(true);
    report_layout->addWidget(_report_label);
    // Starts empty; _show_report sizes it and fills the line number and reason columns.
    _rejected = new QTableWidget(0, 2, report_page);
    _rejected->setHorizontalHeaderLabels({tr("Línea"), tr("Motivo")});
    _rejected->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _rejected->verticalHeader()->hide();
    _rejected->horizontalHeader()->setStretchLastSection(true);
    report_layout->addWidget(_rejected, 1);
    _details = new QListWidget(report_page);
    report_layout->addWidget(_details, 1);
    auto* report_buttons = new QHBoxLayout();
    _save_rejected_button = new QPushButton(tr("Guardar filas rechazadas…"), report_page);
    _close_button = new QPushButton(tr("Cerrar"), report_page);
    report_buttons->addWidget(_save_rejected_button);
    report_buttons->addStretch();
    report_buttons->addWidget(_close_button);
    report_layout->addLayout(report_buttons);
    _pages->addWidget(report_page);

    connect(_import_button, &QPushButton::clicked, this, [this] { guarded([this] { run_import(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_save_rejected_button, &QPushButton::clicked, this,
            [this] { guarded([this] { save_rejected(); }); });
    connect(_close_button, &QPushButton::clicked, this, &QDialog::accept);
}

std::vector<catalog::Field> ImportDialog::mapping() const {
    return _preview->mapping();
}

QComboBox* ImportDialog::mapping_box(int column) const {
    return _preview->box(column);
}

// Nothing touches the store until the mapping has no problem and the rows have been prepared; each
// failure shows its text and leaves the dialog on the mapping page so the user can retry.
void ImportDialog::run_import() {
    _message->hide();
    const std::vector<catalog::Field> fields = mapping();
    // A non-empty problem text means the mapping cannot be used as chosen.
    if (const QString problem = _preview->problem(); !problem.isEmpty()) {
        _message->setText(problem);
        _message->show();
        return;
    }
    catalog::PreparedImport prepared;
    try {
        catalog::ImportOptions options;
        options.clear_empty = _clear_empty->isChecked();
        options.restore_zeros = _restore_zeros->isChecked();
        // prepare_import signals bad content by throwing CsvError, whose message goes to the error
        // line.
        prepared = catalog::prepare_import(_table, fields, _format, options);
    } catch (const catalog::CsvError& error) {
        _message->setText(error.message());
        _message->show();
        return;
    }
    const ExistingCode existing = _skip->isChecked() ? ExistingCode::Skip : ExistingCode::Update;
    try {
        // _report is assigned only on success, so a failed attempt keeps any earlier report.
        _report = catalog::run_import(_db, prepared, existing);
    } catch (const DatabaseError& error) {
        // One transaction: nothing of this import is in the store.
        const QString text = tr("No se pudo importar: %1\nNo se ha guardado ningún producto del archivo.")
                                 .arg(QString::fromUtf8(error.what()));
        _message->setText(text);
        _message->show();
        dialogs().warning(this, tr("Importar CSV"), text);
        return;
    }
    try {
        // The mapping is remembered only after the products are stored, so a mapping from a failed
        // import is never offered again.
        catalog::remember_mapping(_db, _table.header, fields);
    } catch (const DatabaseError& error) {
        // The products are stored; only the offer for next time is lost.
        report_failed_action(error.what());
    }
    // Listeners learn of the change before the report page appears.
    emit imported();
    _show_report();
}

void ImportDialog::_show_report() {
    // Only called right after _report is assigned, so it holds a value here.
    const catalog::ImportReport& report = *_report;
    _report_label->setText(
        tr("Importados: %1\nActualizados: %2\nSaltados (código ya existente): %3\nRechazados: %4")
            .arg(QString::number(report.imported), QString::number(report.updated),
                 QString::number(report.skipped), QString::number(report.rejected.size())) +
        QLatin1Char('\n') +
        tr("Sin cambios: %1\nRepetidos en el archivo: %2\nCeros iniciales repuestos: %3")
            .arg(QString::number(report.unchanged), QString::number(report.duplicates.size()),
                 QString::number(report.restored.size())));
    // Rejected rows come first, then duplicates after them: with 3 rejected and 2 duplicates the
    // table has 5 rows, and the duplicates sit in rows 3 and 4.
    const int rejected = static_cast<int>(report.rejected.size());
    _rejected->setRowCount(rejected + static_cast<int>(report.duplicates.size()));
    for (int r = 0; r < rejected; ++r) {
        const catalog::RejectedRow& row = report.rejected[static_cast<std::size_t>(r)];
        _rejected->setItem(r, 0, new QTableWidgetItem(QString::number(row.line)));
        _rejected->setItem(r, 1, new QTableWidgetItem(row.reason));
    }
    for (int r = 0; r < static_cast<int>(report.duplicates.size()); ++r) {
        const catalog::DuplicateRow& row = report.duplicates[static_cast<std::size_t>(r)];
        _rejected->setItem(rejected + r, 0, new QTableWidgetItem(QString::number(row.line)));
        _rejected->setItem(rejected + r, 1, new QTableWidgetItem(catalog::duplicate_reason(row)));
    }
    // The table is hidden when the import had neither rejected nor duplicate rows.
    _rejected->setVisible(_rejected->rowCount() > 0);
    // Only rejected rows can be saved; rejected_csv below takes no duplicates.
    _save_rejected_button->setEnabled(!report.rejected.empty());
    _details->clear();
    _details->addItems(catalog::report_details(report));
    _details->setVisible(_details->count() > 0);
    // After the switch, Enter closes the dialog instead of importing again.
    _pages->setCurrentIndex(1);
    _close_button->setDefault(true);
}

void ImportDialog::save_rejected() {
    // Without a report, or with no rejected rows, there is nothing to write.
    if (!_report || _report->rejected.empty()) return;
    // completeBaseName drops only the last suffix: "precios.v2.csv" proposes
    // "precios.v2-rechazadas.csv" (the suffix text is translatable).
    const QString proposed = QFileInfo(_file_name).completeBaseName() + tr("-rechazadas.csv");
    const QString path =
        dialogs().save_file_name(this, tr("Guardar filas rechazadas"), proposed, tr("Archivos CSV (*.csv)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) return;
    // The file's own header and separator are reused, so the saved rows keep the input's layout.
    const QByteArray bytes = catalog::rejected_csv(_table.header, _report->rejected, _table.separator);
    // Beside, then renamed; never over the store.
    const user_file::Written written = user_file::write_bytes(path, {_db.path()}, bytes);
    // IsInput gets its own message; any other result except Done gets the generic write failure.
    if (written != user_file::Written::Done) {
        dialogs().warning(this, tr("Guardar filas rechazadas"),
                          (written == user_file::Written::IsInput
                               ? tr("No se escribe %1: es un archivo que este trabajo lee.")
                               : tr("No se pudo escribir el archivo %1."))
                              .arg(path));
    }
}
