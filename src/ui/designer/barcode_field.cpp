#include "ui/designer/barcode_field.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <cmath>

#include "barcode/barcodes.h"
#include "base/i18n.h"
#include "catalog/code_suggestion.h"
#include "jobs/print_job.h"
#include "merge/fields.h"
#include "render/output.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "scene/label_scene.h"
#include "store/database.h"
#include "ui/common/qt_helpers.h"

namespace {

// One sentence when the module the symbol prints with in a `width_mm` ×
// `height_mm` box at `dpi` is below what scanners read reliably; empty
// otherwise. It names the box width that would be enough.
QString scan_warning(const VectorSymbol& symbol, double width_mm, double height_mm, int dpi) {
    const double minimum = min_reliable_module_mm(symbol.symbology);
    if (module_mm_in_box(symbol, width_mm, height_mm, dpi) >= minimum - 1e-9) return QString();
    // The whole number of dots that reaches the minimum, across the whole symbol.
    const double dots_per_mm = dpi / 25.4;
    const double module = std::ceil(minimum * dots_per_mm - 1e-9) / dots_per_mm;
    const double enough = std::ceil(module * symbol.width * 10.0 - 1e-9) / 10.0;
    return QCoreApplication::translate("BarcodeField",
                                       "Las barras son demasiado finas para leerse con seguridad: haz el "
                                       "código de al menos %1 mm de ancho.")
        .arg(QLocale(i18n::get_language()).toString(enough, 'f', 1));
}

}  // namespace

const QString BarcodeField::SAMPLE_CODE = QStringLiteral("4006381333931");

BarcodeField::BarcodeField(Database& db, LabelDocument& document, QWidget* parent)
    : QGroupBox(tr("Código de barras"), parent), _db(db), _document(document) {
    auto* form = new QFormLayout(this);
    _symbology_combo = new QComboBox(this);
    for (const auto& entry : SYMBOLOGIES)
        _symbology_combo->addItem(symbology_label(entry.first), entry.first);
    _symbology_combo->setCurrentIndex(0);
    _code_edit = new QLineEdit(SAMPLE_CODE, this);
    _autogenerate_btn = new QPushButton(tr("Autogenerar"), this);
    _code_error = new QLabel(this);
    _code_error->setStyleSheet(QStringLiteral("color:#c0392b;"));
    _code_error->setWordWrap(true);
    form->addRow(tr("Tipo"), _symbology_combo);
    form->addRow(tr("Datos"), _code_edit);
    form->addRow(QString(), _autogenerate_btn);
    // The resolution the warning judges the bars at, beside it.
    _dpi_note = new QLabel(this);
    _dpi_note->setStyleSheet(QStringLiteral("color:#c0392b;"));
    _dpi_note->hide();
    auto* error_row = new QHBoxLayout;
    error_row->setContentsMargins(0, 0, 0, 0);
    error_row->addWidget(_code_error, 1);
    error_row->addWidget(_dpi_note, 0, Qt::AlignTop);
    form->addRow(QString(), error_row);

    _debounce = new QTimer(this);
    _debounce->setSingleShot(true);
    _debounce->setInterval(DEBOUNCE_MS);

    // Only now that every widget holds its initial value: building runs no handler.
    connect(_symbology_combo, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { _apply(); }); });
    connect(_code_edit, &QLineEdit::textChanged, this, [this] { guarded([this] { _schedule(); }); });
    connect(_debounce, &QTimer::timeout, this, [this] { guarded([this] { _apply(); }); });
    connect(_autogenerate_btn, &QPushButton::clicked, this, [this] { guarded([this] { _autogenerate(); }); });
}

QString BarcodeField::symbology() const {
    return _symbology_combo->currentData().toString();
}

void BarcodeField::_schedule() {
    if (_syncing) return;
    _debounce->start();
}

void BarcodeField::apply_pending() {
    if (!_debounce->isActive()) return;
    _debounce->stop();
    _apply();
}

void BarcodeField::_apply() {
    if (_syncing) return;
    _debounce->stop();
    // The element keeps the text as typed; the check digit is added whenever it draws.
    _document.set_barcode(_code_edit->text().trimmed(), symbology());
    _show_validation();
}

void BarcodeField::show_document() {
    // The data field follows the barcode unless the user's typing is still on its way to it.
    BarcodeItem* barcode = _document.barcode();
    if (!barcode || _debounce->isActive()) return;
    _syncing = true;
    const int index = _symbology_combo->findData(barcode->symbology());
    if (index >= 0 && index != _symbology_combo->currentIndex()) {
        const QSignalBlocker block(_symbology_combo);
        _symbology_combo->setCurrentIndex(index);
    }
    if (_code_edit->text().trimmed() != barcode->code()) {
        const QSignalBlocker block(_code_edit);
        _code_edit->setText(barcode->code());
    }
    _show_validation();
    _syncing = false;
}

void BarcodeField::show_opened() {
    BarcodeItem* barcode = _document.barcode();
    if (!barcode) return;
    const int index = _symbology_combo->findData(barcode->symbology());
    if (index >= 0) {
        // Opening writes nothing into any element: no immediate update here.
        const QSignalBlocker block(_symbology_combo);
        _symbology_combo->setCurrentIndex(index);
    }
    // The same code the barcode holds, so the update after the pause changes nothing.
    _code_edit->setText(barcode->code());
}

void BarcodeField::_show_validation() {
    BarcodeItem* barcode = _document.barcode();
    const QString text = barcode ? barcode->code() : _code_edit->text().trimmed();
    const QString key = barcode ? barcode->symbology() : symbology();
    // A bound barcode has no code of its own to check: each printed label
    // takes its product's code and symbology.
    const bool bound = merge::is_bound_code(text);
    _code_error->setStyleSheet(bound ? QStringLiteral("color:#2c6e49;") : QStringLiteral("color:#c0392b;"));
    if (bound) {
        _code_error->setText(tr(
            "Cada etiqueta usa el código y el tipo de su producto al imprimir desde el catálogo o un CSV."));
        _scan_warning_shown = false;
        _dpi_note->hide();
        return;
    }
    // An element string built from fields is checked label by label, once
    // the fields hold each product's values.
    const QStringList fields = takes_element_string(key) ? merge::field_names(text) : QStringList();
    if (!fields.isEmpty()) {
        QStringList markers;
        for (const QString& name : fields) markers << QLatin1Char('{') + name.trimmed() + QLatin1Char('}');
        markers.removeDuplicates();
        _code_error->setStyleSheet(QStringLiteral("color:#2c6e49;"));
        _code_error->setText(
            tr("Cada etiqueta completa %1 con los datos de su producto al imprimir desde el catálogo o "
               "un CSV.")
                .arg(markers.join(QStringLiteral(", "))));
        _scan_warning_shown = false;
        return;
    }
    bool valid = false;
    try {
        normalize(text, key);
        _code_error->clear();
        valid = true;
    } catch (const BarcodeError& error) {
        _code_error->setText(error.message());
    }
    // A valid code can still exceed what the symbol holds; say so instead of
    // leaving the grey placeholder unexplained.
    if (valid && barcode && barcode->is_placeholder())
        _code_error->setText(tr("El código es demasiado largo para este tipo de código de barras."));
    _scan_warning_shown = false;
    _dpi_note->hide();
    if (valid) update_scan_warning();
}

void BarcodeField::update_scan_warning() {
    BarcodeItem* barcode = _document.barcode();
    // The canvas lays the bars out on the dots of the chosen resolution, and
    // the warning judges the module those dots print.
    const int dpi = printer_dpi(QString());
    _document.scene()->set_print_dpi(dpi);
    const bool present = barcode && barcode->symbol() &&
                         _document.scene()->content_items().contains(static_cast<ResizableItem*>(barcode));
    // Only its own sentence is replaced: a validation message stays until the code changes.
    if (!_code_error->text().isEmpty() && !_scan_warning_shown) {
        _dpi_note->hide();
        return;
    }
    const QString warning =
        present ? scan_warning(*barcode->symbol(), barcode->w(), barcode->h(), dpi) : QString();
    if (warning != _code_error->text()) _code_error->setText(warning);
    _scan_warning_shown = !warning.isEmpty();
    _dpi_note->setText(tr("a %1 ppp").arg(QString::number(dpi)));
    _dpi_note->setVisible(_scan_warning_shown);
}

void BarcodeField::_autogenerate() {
    const auto seed = static_cast<qint64>(_db.list_designs().size()) + 1;
    const QString key = symbology();
    _code_edit->setText(suggest_unused_code(key, seed, stored_barcode_codes(_db, key)));
}
