/*
 * Edits the label printers from config::label_printers as a working copy in _printers, one printer
 * at a time, in a form beside a list whose rows follow the vector's order. _show copies a printer
 * into the form while _filling is set, and _take_form copies the form back into the printer at
 * _shown. Changing row, adding, testing and saving each call _take_form first, so edits in the
 * form are not lost. Nothing is written until Save: _problem checks every printer, then
 * config::save_label_printers stores the whole list, and a storage error keeps the dialog open.
 * Cancel discards the copy.
 */
#include "ui/common/label_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "base/guarded.h"
#include "base/i18n.h"
#include "jobs/label_printer.h"
#include "jobs/print_job.h"
#include "render/output.h"
#include "ui/common/dialogs.h"

namespace {

using Printer = config::LabelPrinter;

QString title_text() {
    return QCoreApplication::translate("LabelPrintersDialog", "Impresoras de etiquetas");
}

// A name not yet in `printers`: "Impresora de etiquetas", then "… 2", "… 3".
QString fresh_name(const std::vector<Printer>& printers) {
    const QString base = QCoreApplication::translate("LabelPrintersDialog", "Impresora de etiquetas");
    // Counts up from 1 until a name is free. For example, if the base name and "… 2" are taken, it
    // returns "… 3". The vector is finite, so some n is always free.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : QStringLiteral("%1 %2").arg(base).arg(n);
        if (std::none_of(printers.begin(), printers.end(), [&](const Printer& p) { return p.name == name; }))
            return name;
    }
}

}  // namespace

LabelPrintersDialog::LabelPrintersDialog(QWidget* parent, Database* store)
    : QDialog(parent), _store(store), _printers(config::label_printers()) {
    setWindowTitle(title_text());

    list = new QListWidget(this);
    add_btn = new QPushButton(tr("Añadir"), this);
    remove_btn = new QPushButton(tr("Quitar"), this);

    name_edit = new QLineEdit(this);
    language_combo = new QComboBox(this);
    language_combo->addItem(tr("ZPL II (Zebra y compatibles)"), int(Printer::Language::Zpl));
    language_combo->addItem(tr("TSPL (TSC, Xprinter, Munbyn, Rollo…)"), int(Printer::Language::Tspl));
    dpi_combo = new QComboBox(this);
    // The resolution choices come from output::PDF_RESOLUTIONS, with the dpi number as item data.
    for (int dpi : output::PDF_RESOLUTIONS) dpi_combo->addItem(tr("%1 ppp").arg(QString::number(dpi)), dpi);
    width_spin = new QDoubleSpinBox(this);
    height_spin = new QDoubleSpinBox(this);
    // Both sizes share a range of 5 to 300 mm, then the height alone is raised to 1000 mm.
    for (QDoubleSpinBox* spin : {width_spin, height_spin}) {
        spin->setRange(5, 300);
        spin->setDecimals(1);
        spin->setSuffix(QStringLiteral(" mm"));
    }
    height_spin->setMaximum(1000);
    media_combo = new QComboBox(this);
    media_combo->addItem(tr("Separación entre etiquetas"), int(Printer::Media::Gap));
    media_combo->addItem(tr("Marca negra"), int(Printer::Media::Mark));
    media_combo->addItem(tr("Papel continuo"), int(Printer::Media::Continuous));
    gap_spin = new QDoubleSpinBox(this);
    gap_spin->setRange(0, 50);
    gap_spin->setDecimals(1);
    gap_spin->setSuffix(QStringLiteral(" mm"));
    // Its range is set per language in _show and _language_changed.
    darkness_spin = new QSpinBox(this);
    speed_spin = new QSpinBox(this);
    speed_spin->setRange(config::MIN_LABEL_SPEED, config::MAX_LABEL_SPEED);
    speed_spin->setSuffix(tr(" pulgadas/s"));
    rotated_check = new QCheckBox(tr("Las etiquetas entran de lado (cada una girada 90°)"), this);
    connection_combo = new QComboBox(this);
    connection_combo->addItem(tr("Red (dirección:9100)"), int(Printer::Connection::Network));
    connection_combo->addItem(tr("Cola del sistema, sin controlador"), int(Printer::Connection::Queue));
    connection_combo->addItem(tr("Archivo de dispositivo (USB)"), int(Printer::Connection::Device));
    address_edit = new QLineEdit(this);
    address_hint = new QLabel(this);
    address_hint->setWordWrap(true);
    // The dialog's height does not follow a wrapped text set later: room for
    // the longest hint, three lines in every language.
    address_hint->setMinimumHeight(3 * address_hint->fontMetrics().lineSpacing());
    test_btn = new QPushButton(tr("Imprimir una etiqueta de prueba"), this);

    auto* form = new QFormLayout;
    form->addRow(tr("Nombre:"), name_edit);
    form->addRow(tr("Lenguaje:"), language_combo);
    form->addRow(tr("Resolución:"), dpi_combo);
    auto* size_row = new QHBoxLayout;
    size_row->addWidget(width_spin);
    size_row->addWidget(new QLabel(QStringLiteral("×"), this));
    size_row->addWidget(height_spin);
    form->addRow(tr("Etiqueta del rollo:"), size_row);
    auto* media_row = new QHBoxLayout;
    media_row->addWidget(media_combo, 1);
    media_row->addWidget(gap_spin);
    form->addRow(tr("Entre etiquetas:"), media_row);
    form->addRow(tr("Oscuridad:"), darkness_spin);
    form->addRow(tr("Velocidad:"), speed_spin);
    form->addRow(QString(), rotated_check);
    form->addRow(tr("Conexión:"), connection_combo);
    form->addRow(tr("Dirección:"), address_edit);
    form->addRow(QString(), address_hint);
    form->addRow(QString(), test_btn);
    test_result = new QLabel(this);
    test_result->setWordWrap(true);
    form->addRow(QString(), test_result);

    auto* left = new QVBoxLayout;
    left->addWidget(list, 1);
    auto* list_buttons = new QHBoxLayout;
    list_buttons->addWidget(add_btn);
    list_buttons->addWidget(remove_btn);
    left->addLayout(list_buttons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(form, 2);

    buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(tr("Guardar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);

    for (const Printer& p : _printers) list->addItem(p.name);
    // The dialog starts on the first printer, or with an empty, disabled form when there are none.
    _show(_printers.empty() ? -1 : 0);
    if (!_printers.empty()) list->setCurrentRow(0);

    // Connected once the form holds its first values.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        // The form is first written into the printer still at _shown, then the newly selected row
        // is shown.
        guarded([this, row] {
            _take_form();
            _show(row);
        });
    });
    connect(add_btn, &QPushButton::clicked, this, [this] { guarded([this] { _add(); }); });
    connect(remove_btn, &QPushButton::clicked, this, [this] { guarded([this] { _remove(); }); });
    connect(language_combo, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { _language_changed(); }); });
    connect(connection_combo, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { _connection_changed(); }); });
    connect(media_combo, &QComboBox::currentIndexChanged, this, [this] {
        // Continuous paper has no gap, so the gap box is disabled for it.
        guarded([this] { gap_spin->setEnabled(media_combo->currentData().toInt() != int(Printer::Media::Continuous)); });
    });
    connect(name_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        guarded([this, &text] {
            // The list entry follows the name while it is typed. The trimmed name reaches
            // _printers only through _take_form.
            if (QListWidgetItem* item = list->item(_shown)) item->setText(text);
        });
    });
    connect(test_btn, &QPushButton::clicked, this, [this] { guarded([this] { _print_test(); }); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { _save(); }); });
    // Cancel closes without writing anything, so every edit in _printers is dropped.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void LabelPrintersDialog::_show(int row) {
    // While _filling is set, _take_form and _language_changed ignore the form's own change
    // signals. Without it, setting the language combo would rescale the darkness being loaded.
    _filling = true;
    _shown = row;
    test_result->clear();
    // An out-of-range row, such as -1 once the last printer is removed, disables the form and
    // fills it from a default Printer.
    const bool any = row >= 0 && row < static_cast<int>(_printers.size());
    for (QWidget* w : std::initializer_list<QWidget*>{name_edit, language_combo, dpi_combo, width_spin, height_spin,
                                                       media_combo, gap_spin, darkness_spin, speed_spin,
                                                       rotated_check, connection_combo, address_edit, test_btn,
                                                       remove_btn})
        w->setEnabled(any);
    const Printer p = any ? _printers[static_cast<std::size_t>(row)] : Printer();
    name_edit->setText(p.name);
    language_combo->setCurrentIndex(language_combo->findData(int(p.language)));
    // A dpi that is not among the choices falls back to the first resolution.
    dpi_combo->setCurrentIndex(std::max(0, dpi_combo->findData(p.dpi)));
    width_spin->setValue(p.label_w_mm);
    height_spin->setValue(p.label_h_mm);
    media_combo->setCurrentIndex(media_combo->findData(int(p.media)));
    gap_spin->setValue(p.gap_mm);
    gap_spin->setEnabled(any && p.media != Printer::Media::Continuous);
    // The range is set before the value, so the stored darkness is not clamped to the range of the
    // previously shown language.
    darkness_spin->setRange(config::min_darkness(p.language), config::max_darkness(p.language));
    darkness_spin->setValue(p.darkness);
    speed_spin->setValue(p.speed);
    rotated_check->setChecked(p.rotated);
    connection_combo->setCurrentIndex(connection_combo->findData(int(p.connection)));
    address_edit->setText(p.address);
    _filling = false;
    // Runs after _filling is cleared, so the placeholder and hint match the connection just shown.
    // It does not check _filling.
    _connection_changed();
}

void LabelPrintersDialog::_take_form() {
    // Does nothing while _show fills the form, or when no printer is shown, for example after
    // _remove has set _shown to -1.
    if (_filling || _shown < 0 || _shown >= static_cast<int>(_printers.size())) return;
    Printer& p = _printers[static_cast<std::size_t>(_shown)];
    // The name and address are stored trimmed.
    p.name = name_edit->text().trimmed();
    p.language = Printer::Language(language_combo->currentData().toInt());
    p.dpi = dpi_combo->currentData().toInt();
    p.label_w_mm = width_spin->value();
    p.label_h_mm = height_spin->value();
    p.media = Printer::Media(media_combo->currentData().toInt());
    p.gap_mm = gap_spin->value();
    p.darkness = darkness_spin->value();
    p.speed = speed_spin->value();
    p.rotated = rotated_check->isChecked();
    p.connection = Printer::Connection(connection_combo->currentData().toInt());
    p.address = address_edit->text().trimmed();
}

void LabelPrintersDialog::_language_changed() {
    if (_filling) return;
    // The darkness keeps its place in the new language's range.
    const auto language = Printer::Language(language_combo->currentData().toInt());
    // The darkness keeps its relative position in the new range. For example, 20 in a range of 0
    // to 30 gives a share of 20/30, which becomes lround(10) = 10 in a range of 0 to 15.
    // std::max(1, …) avoids dividing by zero when the old range has a single value.
    const double share = double(darkness_spin->value() - darkness_spin->minimum()) /
                         std::max(1, darkness_spin->maximum() - darkness_spin->minimum());
    const int low = config::min_darkness(language);
    const int high = config::max_darkness(language);
    darkness_spin->setRange(low, high);
    darkness_spin->setValue(low + static_cast<int>(std::lround(share * (high - low))));
}

void LabelPrintersDialog::_connection_changed() {
    const auto connection = Printer::Connection(connection_combo->currentData().toInt());
    switch (connection) {
        case Printer::Connection::Network:
            address_edit->setPlaceholderText(QStringLiteral("192.168.1.50:9100"));
            address_hint->setText(
                tr("La dirección de la impresora en la red y su puerto, casi siempre 9100 (la hoja de "
                   "configuración de la impresora la muestra)."));
            break;
        case Printer::Connection::Queue: {
            address_edit->setPlaceholderText(tr("nombre de la cola"));
            // The hint lists the system's print queues as they are when this runs: when the
            // connection changes or a printer is shown.
            const QStringList queues = QPrinterInfo::availablePrinterNames();
            address_hint->setText(
                queues.isEmpty() ? tr("Este equipo no tiene colas de impresión.")
                                 : tr("Colas de este equipo: %1").arg(queues.join(QStringLiteral(", "))));
            break;
        }
        case Printer::Connection::Device:
            address_edit->setPlaceholderText(QStringLiteral("/dev/usb/lp0"));
            address_hint->setText(
                tr("El archivo de la impresora conectada por USB, como /dev/usb/lp0; su usuario necesita "
                   "permiso para escribir en él."));
            break;
    }
}

void LabelPrintersDialog::_add() {
    // Saves the current printer's edits before the new printer takes over the form.
    _take_form();
    Printer p;
    p.name = fresh_name(_printers);
    _printers.push_back(p);
    list->addItem(p.name);
    // Selecting the new row fires currentRowChanged, which shows the new printer in the form.
    list->setCurrentRow(list->count() - 1);
    name_edit->setFocus();
    name_edit->selectAll();
}

void LabelPrintersDialog::_remove() {
    const int row = _shown;
    if (row < 0 || row >= static_cast<int>(_printers.size())) return;
    _printers.erase(_printers.begin() + row);
    _shown = -1;  // the form no longer belongs to a printer
    // _shown was cleared first because takeItem can change the current row. The row-change handler
    // then runs _take_form, which would otherwise write the form into the printer that moved into
    // the erased index.
    delete list->takeItem(row);
    // Shows whichever row the list now selects, or an empty form when no printer is left.
    _show(list->currentRow());
}

QString LabelPrintersDialog::_problem() const {
    // Problems are reported printer by printer: a settings problem first, then a name clash. Each
    // name is compared only with the names before it, so the first repeated name in list order is
    // reported.
    for (std::size_t i = 0; i < _printers.size(); ++i) {
        const QString problem = label_printer::settings_problem(_printers[i]);
        if (!problem.isEmpty()) return problem;
        for (std::size_t j = 0; j < i; ++j)
            if (_printers[j].name == _printers[i].name)
                return tr("Hay dos impresoras llamadas «%1».").arg(_printers[i].name);
    }
    return QString();
}

void LabelPrintersDialog::_print_test() {
    _take_form();
    // Without a shown printer there is nothing to test.
    if (_shown < 0) return;
    const Printer& printer = _printers[static_cast<std::size_t>(_shown)];
    const QString title = tr("Imprimir una etiqueta de prueba");
    test_result->clear();
    // The test uses the form's current values, saved or not, with calibration from _store, which
    // may be null.
    const PrintResult result = print_test_label(printer, _store);
    // Any status other than Done shows the result's message as a warning and leaves test_result
    // empty.
    if (result.status != output::JobResult::Done) {
        dialogs().warning(this, title, result.message);
        return;
    }
    test_result->setText(tr("Etiqueta de prueba enviada a %1.").arg(label_printer::address_text(printer)));
}

void LabelPrintersDialog::_save() {
    // Taking the form first means the printer on screen is checked and saved with its latest
    // edits.
    _take_form();
    const QString problem = _problem();
    if (!problem.isEmpty()) {
        dialogs().warning(this, title_text(), problem);
        return;
    }
    try {
        // Only config::ConfigError is caught here. On that error the dialog stays open with the
        // edits intact.
        config::save_label_printers(_printers);
    } catch (const config::ConfigError& error) {
        dialogs().warning(
            this, title_text(),
            tr("No se pudieron guardar las impresoras: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    accept();
}

bool Dialogs::label_printers(QWidget* parent, Database* store) {
    LabelPrintersDialog dialog(parent, store);
    // True only after a successful save, since accept is reached only when storing the list did
    // not throw.
    return dialog.exec() == QDialog::Accepted;
}
