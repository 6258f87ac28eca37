/*
 * Prints one label for a product sold by the kilo, from a typed weight or from the amount to pay.
 * The constructor lists only kg-priced products with no pack size, puts the remembered design
 * first, and loads the scale-code scheme (layout, prefix, price check digit); _save_scheme writes
 * each later change to those three back to the store at once. print_weighing reads the product,
 * design, shop formats and tag setup afresh, turns the typed text into kilograms, builds one merge
 * entry and hands it to print_tags, reporting any failure in the status line. After a finished job
 * it remembers the design and, when no tag setup existed, the printer, then clears the amount for
 * the next weighing.
 */
#include "ui/products/weighed_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/guarded.h"
#include "base/i18n.h"
#include "catalog/price.h"
#include "jobs/tag_print.h"
#include "scene/label_document.h"
#include "ui/common/dialogs.h"

namespace {

// Setting that holds the id of the design last printed here; the constructor puts that design
// first in the list.
const QString KEY_DESIGN = QStringLiteral("weighed.design");

}  // namespace

WeighedLabelDialog::WeighedLabelDialog(Database& db, QWidget* parent) : QDialog(parent), _db(db) {
    setWindowTitle(tr("Etiqueta de peso"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    _product = new QComboBox(this);
    // Sold by the kilo: priced per kg, with no pack size (a 100 g pack is not weighed at the counter).
    for (const Product& product : _db.search_products())
        if (product.unit == QStringLiteral("kg") && !product.net_quantity && product.price)
            _product->addItem(product.name, QVariant::fromValue(product.id.value_or(0)));
    _design = new QComboBox(this);
    bool ok = false;
    // A missing or non-numeric setting leaves ok false, so no design is moved and the store's
    // order stands.
    const qint64 remembered = _db.get_setting(KEY_DESIGN).toLongLong(&ok);
    for (const DesignListing& design : _db.list_designs()) {
        if (ok && design.id == remembered)
            _design->insertItem(0, design.name, design.id);
        else
            _design->addItem(design.name, design.id);
    }
    // Index 0 is the remembered design when one matched, else the first listed; with no designs
    // there is no current item, which print_weighing reports.
    _design->setCurrentIndex(0);
    _amount = new QLineEdit(this);
    _amount->setPlaceholderText(QStringLiteral("0,412"));
    _by_weight = new QRadioButton(tr("Peso (kg)"), this);
    _by_price = new QRadioButton(tr("Importe"), this);
    _by_weight->setChecked(true);
    auto* kind = new QHBoxLayout();
    kind->addWidget(_by_weight);
    kind->addWidget(_by_price);
    kind->addStretch();
    const catalog::WeighedScheme scheme = catalog::load_weighed_scheme(_db);
    _layout = new QComboBox(this);
    _layout->addItems(catalog::weighed_layout_names());
    _layout->setCurrentText(catalog::weighed_layout_name(scheme));
    _prefix = new QSpinBox(this);
    // setValue clamps a loaded prefix outside 20..29 into that range.
    _prefix->setRange(20, 29);
    _prefix->setValue(scheme.prefix);
    _price_check = new QCheckBox(tr("Con dígito de control del importe"), this);
    _price_check->setChecked(scheme.price_check_digit);
    auto* code_row = new QHBoxLayout();
    code_row->addWidget(_layout, 1);
    code_row->addWidget(new QLabel(tr("Prefijo:"), this));
    code_row->addWidget(_prefix);
    form->addRow(tr("Producto"), _product);
    form->addRow(tr("Diseño"), _design);
    form->addRow(QString(), kind);
    form->addRow(tr("Cantidad"), _amount);
    form->addRow(tr("Código de balanza"), code_row);
    form->addRow(QString(), _price_check);
    layout->addLayout(form);
    _status = new QLabel(this);
    _status->setWordWrap(true);
    layout->addWidget(_status);
    auto* buttons = new QDialogButtonBox(this);
    _print = buttons->addButton(tr("Imprimir"), QDialogButtonBox::ActionRole);
    // Enter anywhere in the dialog prints: the counter works from the keyboard.
    _print->setDefault(true);
    buttons->addButton(tr("Cerrar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Without a weighable product the dialog still opens, but printing only repeats the
    // missing-product message.
    if (_product->count() == 0)
        _show(tr("Ningún producto se vende al peso: pon «kg» como unidad a los que se pesan."), true);

    connect(_print, &QPushButton::clicked, this, [this] { guarded([this] { print_weighing(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after every widget holds the loaded values, so filling them in does not write
    // the scheme back.
    connect(_layout, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { _save_scheme(); }); });
    connect(_prefix, &QSpinBox::valueChanged, this, [this] { guarded([this] { _save_scheme(); }); });
    connect(_price_check, &QCheckBox::toggled, this, [this] { guarded([this] { _save_scheme(); }); });
    _amount->setFocus();
}

// An unknown layout name falls back to a default-built scheme; the check-digit box always
// overrides whatever the layout carried.
catalog::WeighedScheme WeighedLabelDialog::_scheme() const {
    catalog::WeighedScheme scheme =
        catalog::weighed_layout(_layout->currentText(), _prefix->value()).value_or(catalog::WeighedScheme());
    scheme.price_check_digit = _price_check->isChecked();
    return scheme;
}

// A store error is shown rather than thrown; the widgets keep the new values, so the next change
// tries to save again.
void WeighedLabelDialog::_save_scheme() {
    try {
        catalog::save_weighed_scheme(_db, _scheme());
    } catch (const DatabaseError& error) {
        _show(tr("No se pudo guardar el código de balanza: %1").arg(QString::fromUtf8(error.what())), true);
    }
}

void WeighedLabelDialog::_show(const QString& text, bool problem) {
    _status->setText(text);
    // A problem shows in red; any other message clears the colour.
    _status->setStyleSheet(problem ? QStringLiteral("color: #b00020;") : QString());
}

// Returns true only when the print job finished; every other path leaves a reason in the status
// line.
bool WeighedLabelDialog::print_weighing() {
    const QString typed = _amount->text().trimmed();
    std::optional<Product> product;
    std::optional<DesignRow> design;
    ShopFormats formats;
    std::optional<TagSetup> setup;
    try {
        if (_product->currentIndex() >= 0) product = _db.get_product(_product->currentData().toLongLong());
        if (_design->currentIndex() >= 0) design = _db.get_design(_design->currentData().toLongLong());
        formats = load_shop_formats(_db);
        setup = load_tag_setup(_db);
    } catch (const DatabaseError& error) {
        _show(tr("No se pudo leer el catálogo: %1").arg(QString::fromUtf8(error.what())), true);
        return false;
    }
    if (!product) {
        _show(tr("Elige un producto que se venda al peso."), true);
        return false;
    }
    if (!design) {
        _show(tr("Elige el diseño de la etiqueta."), true);
        return false;
    }
    std::optional<double> kg;
    // By amount, kilograms are the amount over the price per kg: 2,06 at 5,00 per kg gives 0,412
    // kg. A missing price or a per-kg price of zero leaves kg empty instead of dividing.
    if (_by_price->isChecked()) {
        try {
            const std::optional<double> price = catalog::parse_price(typed, formats.price);
            const std::optional<double> per_kg = price_per_kg(*product);
            if (price && per_kg && *per_kg > 0) kg = *price / *per_kg;
        } catch (const catalog::PriceError& error) {
            _show(error.message(), true);
            return false;
        }
    } else {
        kg = catalog::parse_weight_kg(typed);
    }
    // Covers empty or unreadable text, a zero or negative weight, and an amount that could not be
    // converted.
    if (!kg || *kg <= 0) {
        _show(tr("Escribe el peso (0,412) o el importe."), true);
        _amount->setFocus();
        return false;
    }
    std::vector<MergeEntry> entries;
    try {
        // The design is only parsed here to learn whether it uses the codigo_peso field, which
        // weighing_fields is told; the entry asks for a single copy.
        MergeRenderer probe(design->data, design->width_mm, design->height_mm);
        const bool with_code = probe.uses_field(QStringLiteral("codigo_peso"));
        entries.push_back({*product,
                           weighing_fields(*product, formats, QDate::currentDate(), *kg, _scheme(), with_code), 1});
    } catch (const catalog::WeighedError& error) {
        _show(error.message(), true);
        return false;
    } catch (const DocumentError& error) {
        _show(tr("No se pudo leer el diseño «%1»: %2").arg(design->name, QString::fromUtf8(error.what())),
              true);
        return false;
    }
    // Read before the entries are moved into print_tags, for the success message.
    const QString weight = entries.front().fields.value(QStringLiteral("peso"));
    const QString amount = entries.front().fields.value(QStringLiteral("importe"));
    // The tag printer; one that is gone (or none yet) is chosen in the system dialog.
    const PrintTarget target =
        tag_target(setup, [this](QPrinter& printer) { return dialogs().print(&printer, this); });
    TagJob job;
    try {
        job = print_tags(_db, *design, std::move(entries), target);
    } catch (const std::exception& error) {
        _show(QString::fromUtf8(error.what()), true);
        return false;
    }
    // A cancelled job clears the status without blaming anything; a refusal shows the first
    // rejected entry's reason, or else falls through to the job's own message like a job that
    // failed or never started.
    switch (job.result.status) {
        case output::JobResult::Done:
            break;
        case output::JobResult::Cancelled:
            _show(QString(), false);
            return false;
        case output::JobResult::Refused:
            if (!job.rejected.empty()) {
                _show(job.rejected.front().reason, true);
                return false;
            }
            [[fallthrough]];
        case output::JobResult::NotStarted:
        case output::JobResult::Failed:
            _show(job.result.message, true);
            return false;
    }
    // Reached only after a finished job: the label is already out, so a failure to remember is
    // logged, not shown.
    try {
        _db.set_setting(KEY_DESIGN, QString::number(design->id));
        // The printer used is stored with this design only when no tag setup existed, so a setup
        // chosen elsewhere is never overwritten here.
        if (!setup) save_tag_setup(_db, {design->id, job.result.printer_key});
    } catch (const DatabaseError& error) {
        qWarning("Weighing design not remembered: %s", error.what());
    }
    _show(tr("Impreso: %1, %2, %3").arg(product->name, weight, amount), false);
    // Ready for the next weighing.
    _amount->clear();
    _amount->setFocus();
    return true;
}
