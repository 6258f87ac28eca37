/*
 * Builds the three small dialogs of the products window: one product, the price format and the
 * export choices. Each constructor lays out its form and sends the button box's accepted signal
 * through guarded to its own accept() override. That override reads and checks the fields, then
 * calls the save or run function its caller passed in. On a failed check or a refused save, the
 * reason goes into a red label and the dialog stays open. ProductDialog keeps the edited product's
 * id and revision, so the save knows which stored revision the edit started from.
 */
#include "ui/products/product_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "barcode/barcodes.h"
#include "catalog/import.h"
#include "store/units.h"
#include "base/i18n.h"
#include "ui/common/qt_helpers.h"

namespace {

// The label wraps long texts, shows them in dark red and starts hidden; show_error fills it later.
QLabel* make_error_label(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color:#b00020;"));
    label->hide();
    return label;
}

// An empty text hides the label, so show_error(label, QString()) is how a dialog clears an earlier
// error.
void show_error(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// The price as the user edits it: the format's decimals when that keeps the
// value, otherwise every digit; no symbol and no grouping.
QString editable_price(double value, const catalog::PriceFormat& format) {
    // Symbol and grouping are removed so the field holds only the number. Example with 2 decimals:
    // 3.5 gives scale 100, round(350)/100 = 3.5, and the difference is 0, so format_price is used.
    // 3.456 rounds to 3.46, the difference is 0.004, so plain_price keeps every digit rather than
    // hiding them.
    catalog::PriceFormat plain = format;
    plain.symbol.clear();
    plain.thousands_separator.clear();
    const double scale = std::pow(10.0, format.decimals);
    if (std::abs(std::round(value * scale) / scale - value) < 1e-9)
        return catalog::format_price(value, plain);
    return catalog::plain_price(value, format);
}

}  // namespace

// With a product, the fields are filled from it and its id and revision are kept; with nullopt the
// id stays empty, so the save function gets a product without id.
ProductDialog::ProductDialog(const std::optional<Product>& product, const QStringList& categories,
                             const catalog::PriceFormat& format, SaveFunction save, QWidget* parent)
    : QDialog(parent), _format(format), _save(std::move(save)) {
    setWindowTitle(product ? tr("Editar producto") : tr("Nuevo producto"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    _name = new QLineEdit(this);
    _code = new QLineEdit(this);
    _symbology = new QComboBox(this);
    // Item 0 carries empty data, which accept() passes to resolve_code as the symbology when the
    // user leaves it on automatic.
    _symbology->addItem(tr("Automático (según el código)"), QString());
    for (const auto& entry : SYMBOLOGIES) _symbology->addItem(symbology_label(entry.first), entry.first);
    _price = new QLineEdit(this);
    // The hint shows how a price looks in the current format, using 1234.5 as the sample value.
    _price->setPlaceholderText(catalog::format_price(1234.5, format));
    _category = new QComboBox(this);
    _category->setEditable(true);
    // The empty first item lets a product have no category; the box is editable, so a new category
    // can also be typed.
    _category->addItem(QString());
    _category->addItems(categories);
    _notes = new QPlainTextEdit(this);
    _notes->setTabChangesFocus(true);
    _notes->setFixedHeight(70);
    _quantity = new QLineEdit(this);
    _quantity->setPlaceholderText(QStringLiteral("500"));
    _unit = new QComboBox(this);
    // Index 0 carries empty data and means no unit; each unit code after it is both its text and
    // its data.
    _unit->addItem(QString(), QString());
    for (const QString& code : units::codes()) _unit->addItem(code, code);
    auto* quantity_row = new QHBoxLayout();
    quantity_row->addWidget(_quantity, 1);
    quantity_row->addWidget(_unit);
    _previous_price = new QLineEdit(this);
    _previous_price->setToolTip(
        tr("El precio antes de la oferta; se imprime solo si es mayor que el precio."));
    _best_before = new QLineEdit(this);
    // The validator restricts typing to whole numbers from 0 to MAX_BEST_BEFORE_DAYS, so
    // _read_shop_loop_fields can read the text with toInt.
    _best_before->setValidator(new QIntValidator(0, catalog::MAX_BEST_BEFORE_DAYS, _best_before));
    _lot = new QLineEdit(this);
    _plu = new QLineEdit(this);
    // The length cap stops typing past MAX_PLU_DIGITS; the digit check in _read_shop_loop_fields
    // still applies.
    _plu->setMaxLength(catalog::MAX_PLU_DIGITS);
    _plu->setToolTip(tr("El número del artículo en la balanza o la caja, hasta 5 cifras."));
    form->addRow(tr("Nombre"), _name);
    form->addRow(tr("Código"), _code);
    form->addRow(tr("Tipo"), _symbology);
    form->addRow(tr("Precio"), _price);
    form->addRow(tr("Cantidad neta"), quantity_row);
    form->addRow(tr("Precio anterior"), _previous_price);
    form->addRow(tr("Días de consumo preferente"), _best_before);
    form->addRow(tr("Lote"), _lot);
    form->addRow(tr("PLU"), _plu);
    form->addRow(tr("Categoría"), _category);
    form->addRow(tr("Notas"), _notes);
    layout->addLayout(form);
    _error = make_error_label(this);
    layout->addWidget(_error);
    auto* buttons = new QDialogButtonBox(this);
    _save_button = buttons->addButton(tr("Guardar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { accept(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The symbology and unit boxes fall back to index 0 (automatic, no unit) when the stored value
    // is not among their items.
    if (product) {
        _id = product->id;
        _revision = product->revision;
        _name->setText(product->name);
        _code->setText(product->code);
        const int index = _symbology->findData(product->symbology);
        _symbology->setCurrentIndex(index < 0 ? 0 : index);
        if (product->price) _price->setText(editable_price(*product->price, format));
        _category->setCurrentText(product->category.value_or(QString()));
        _notes->setPlainText(product->notes.value_or(QString()));
        if (product->net_quantity) _quantity->setText(units::format_amount(*product->net_quantity, format.decimal_separator));
        const int unit = _unit->findData(product->unit.value_or(QString()));
        _unit->setCurrentIndex(unit < 0 ? 0 : unit);
        if (product->previous_price) _previous_price->setText(editable_price(*product->previous_price, format));
        if (product->best_before_days) _best_before->setText(QString::number(*product->best_before_days));
        _lot->setText(product->lot.value_or(QString()));
        _plu->setText(product->plu.value_or(QString()));
    }
    // Fixed width of 420, with the height the laid-out form asks for.
    resize(420, sizeHint().height());
}

// Fields are checked in form order, and the first problem returns at once with its field focused.
// Values set into product before that point are lost, because accept() drops the product on any
// problem.
QString ProductDialog::_read_shop_loop_fields(Product& product) {
    const QString quantity = _quantity->text().trimmed();
    QString unit = _unit->currentData().toString();
    if (!quantity.isEmpty()) {
        const std::optional<units::Quantity> read = units::parse(quantity);
        if (!read) {
            _quantity->setFocus();
            return tr("«%1» no es una cantidad válida.").arg(quantity);
        }
        // "500 g" typed in the field says the unit too.
        if (!read->unit.isEmpty()) unit = read->unit;
        if (unit.isEmpty()) {
            _unit->setFocus();
            return tr("Elige la unidad de la cantidad neta.");
        }
        product.net_quantity = read->amount;
    }
    // A unit without a quantity is still stored.
    if (!unit.isEmpty()) product.unit = unit;
    try {
        // parse_price throws PriceError on text it cannot read; its message becomes the returned
        // problem.
        product.previous_price = catalog::parse_price(_previous_price->text(), _format);
    } catch (const catalog::PriceError& error) {
        _previous_price->setFocus();
        return error.message();
    }
    // Empty means no best-before days; the field's validator has already limited what the text can
    // be.
    if (!_best_before->text().trimmed().isEmpty()) product.best_before_days = _best_before->text().trimmed().toInt();
    const QString lot = _lot->text().trimmed();
    if (!lot.isEmpty()) product.lot = lot;
    const QString plu = _plu->text().trimmed();
    if (!plu.isEmpty()) {
        // Only ASCII 0–9 pass. "12a" fails, and so does anything longer than MAX_PLU_DIGITS.
        const bool digits = std::all_of(plu.begin(), plu.end(), [](QChar c) { return c >= '0' && c <= '9'; });
        if (!digits || plu.size() > catalog::MAX_PLU_DIGITS) {
            _plu->setFocus();
            return tr("El PLU tiene que ser de 1 a 5 cifras.");
        }
        product.plu = plu;
    }
    return QString();
}

// The order is name, code, price, the shop fields, then category and notes, then the save. Each
// failure shows its reason and returns before the save, so nothing is stored. Only a successful
// save clears the label and closes.
void ProductDialog::accept() {
    Product product;
    // The id (empty for a new product) and the revision go into the product so the save function
    // can update the right row and detect a concurrent change.
    product.id = _id;
    product.revision = _revision;
    product.name = _name->text().trimmed();
    if (product.name.isEmpty()) {
        show_error(_error, tr("Falta el nombre."));
        _name->setFocus();
        return;
    }
    try {
        // Nothing invalid is stored: the engine's canonical code or nothing.
        const catalog::ResolvedCode code =
            catalog::resolve_code(_code->text(), _symbology->currentData().toString());
        product.code = code.code;
        product.symbology = code.symbology;
    } catch (const BarcodeError& error) {
        show_error(_error, error.message());
        _code->setFocus();
        return;
    }
    try {
        product.price = catalog::parse_price(_price->text(), _format);
    } catch (const catalog::PriceError& error) {
        show_error(_error, error.message());
        _price->setFocus();
        return;
    }
    if (const QString problem = _read_shop_loop_fields(product); !problem.isEmpty()) {
        show_error(_error, problem);
        return;
    }
    const QString category = _category->currentText().trimmed();
    if (!category.isEmpty()) product.category = category;
    const QString notes = _notes->toPlainText().trimmed();
    if (!notes.isEmpty()) product.notes = notes;
    try {
        // The save function may throw StoreConflict or DatabaseError; either one keeps the dialog
        // open with the reason shown.
        _save(product);
    } catch (const StoreConflict& conflict) {
        // Another till saved it since this dialog opened: the fields keep
        // what was typed here, and a second "Guardar" overwrites knowingly.
        QString message = QString::fromUtf8(conflict.what());
        // Only a Changed conflict advances _revision to the stored one, which lets the next
        // "Guardar" overwrite. Other conflict reasons leave the revision as it was.
        if (conflict.reason() == StoreConflict::Reason::Changed) {
            _revision = conflict.current_revision();
            message += QLatin1Char(' ') + tr("Guarda otra vez para sobrescribir esos cambios, o cancela para dejarlos como están.");
        }
        show_error(_error, message);
        return;
    } catch (const DatabaseError& error) {
        show_error(_error, tr("No se pudo guardar el producto: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    show_error(_error, QString());
    QDialog::accept();
}

PriceFormatDialog::PriceFormatDialog(const catalog::PriceFormat& format, SaveFunction save, QWidget* parent)
    : QDialog(parent), _save(std::move(save)) {
    setWindowTitle(tr("Formato de precio"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    _symbol = new QLineEdit(format.symbol, this);
    _position = new QComboBox(this);
    // Each item's data is the symbol_before flag that format() reads back.
    _position->addItem(tr("Antes del número"), true);
    _position->addItem(tr("Después del número"), false);
    _position->setCurrentIndex(format.symbol_before ? 0 : 1);
    _space = new QCheckBox(tr("Espacio entre el símbolo y el número"), this);
    _space->setChecked(format.symbol_space);
    _decimals = new QSpinBox(this);
    // The spin box limits decimals to 0..MAX_PRICE_DECIMALS.
    _decimals->setRange(0, catalog::MAX_PRICE_DECIMALS);
    _decimals->setValue(format.decimals);
    _decimal = new QComboBox(this);
    _decimal->addItem(tr("Coma (,)"), QStringLiteral(","));
    _decimal->addItem(tr("Punto (.)"), QStringLiteral("."));
    _thousands = new QComboBox(this);
    _thousands->addItem(tr("Punto (.)"), QStringLiteral("."));
    _thousands->addItem(tr("Coma (,)"), QStringLiteral(","));
    _thousands->addItem(tr("Espacio"), QStringLiteral(" "));
    _thousands->addItem(tr("Apóstrofo (')"), QStringLiteral("'"));
    // "Ninguno" carries an empty separator, meaning the price has no grouping.
    _thousands->addItem(tr("Ninguno"), QStringLiteral(""));
    // Selects the item whose data equals the value. A value not in the list is added as its own
    // item, so format() returns it unchanged.
    const auto select = [](QComboBox* box, const QString& value) {
        int index = box->findData(value);
        // A locale's own separator (a narrow no-break space…) joins the list.
        if (index < 0) {
            box->addItem(value, value);
            index = box->count() - 1;
        }
        box->setCurrentIndex(index);
    };
    select(_decimal, format.decimal_separator);
    select(_thousands, format.thousands_separator);
    form->addRow(tr("Símbolo de moneda"), _symbol);
    form->addRow(tr("Posición del símbolo"), _position);
    form->addRow(QString(), _space);
    form->addRow(tr("Decimales"), _decimals);
    form->addRow(tr("Separador decimal"), _decimal);
    form->addRow(tr("Separador de miles"), _thousands);
    layout->addLayout(form);
    _sample = new QLabel(this);
    layout->addWidget(_sample);
    _error = make_error_label(this);
    layout->addWidget(_error);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Guardar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { accept(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Any field change rechecks the format and redraws the sample, using the same check that
    // accept() runs.
    const auto update = [this] { guarded([this] { _update_sample(); }); };
    connect(_symbol, &QLineEdit::textChanged, this, update);
    connect(_position, &QComboBox::currentIndexChanged, this, update);
    connect(_space, &QCheckBox::toggled, this, update);
    connect(_decimals, &QSpinBox::valueChanged, this, update);
    connect(_decimal, &QComboBox::currentIndexChanged, this, update);
    connect(_thousands, &QComboBox::currentIndexChanged, this, update);
    // Called once here so the sample or the problem shows before the first edit.
    _update_sample();
}

// Reads the format straight from the widgets; only the symbol is trimmed.
catalog::PriceFormat PriceFormatDialog::format() const {
    catalog::PriceFormat format;
    format.symbol = _symbol->text().trimmed();
    format.symbol_before = _position->currentData().toBool();
    format.symbol_space = _space->isChecked();
    format.decimals = _decimals->value();
    format.decimal_separator = _decimal->currentData().toString();
    format.thousands_separator = _thousands->currentData().toString();
    return format;
}

// A valid format shows 1234567.891 in it, which exercises both grouping and decimals. An invalid
// one shows the problem and leaves the sample empty.
void PriceFormatDialog::_update_sample() {
    const catalog::PriceFormat f = format();
    const QString problem = catalog::price_format_problem(f);
    show_error(_error, problem);
    _sample->setText(problem.isEmpty() ? tr("Ejemplo: %1").arg(catalog::format_price(1234567.891, f))
                                       : QString());
}

// The format is checked again here because the button is never disabled. An invalid format or a
// DatabaseError from the save keeps the dialog open.
void PriceFormatDialog::accept() {
    const catalog::PriceFormat f = format();
    const QString problem = catalog::price_format_problem(f);
    if (!problem.isEmpty()) {
        show_error(_error, problem);
        return;
    }
    try {
        _save(f);
    } catch (const DatabaseError& error) {
        show_error(_error, tr("No se pudo guardar el formato: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    QDialog::accept();
}

ExportDialog::ExportDialog(qint64 all_rows, qint64 shown_rows, ExportFunction run, QWidget* parent)
    : QDialog(parent), _run(std::move(run)) {
    setWindowTitle(tr("Exportar CSV"));
    auto* layout = new QVBoxLayout(this);
    // all_rows is narrowed to int for the %n plural form.
    _all = new QRadioButton(tr("Todo el catálogo (%n productos)", nullptr, static_cast<int>(all_rows)), this);
    _shown = new QRadioButton(tr("Solo las filas mostradas (%1)").arg(QString::number(shown_rows)), this);
    _all->setChecked(true);
    layout->addWidget(_all);
    layout->addWidget(_shown);
    auto* form = new QFormLayout();
    _separator = new QComboBox(this);
    _separator->addItem(tr("Punto y coma (;)"), QStringLiteral(";"));
    _separator->addItem(tr("Coma (,)"), QStringLiteral(","));
    form->addRow(tr("Separador"), _separator);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Exportar…"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { accept(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ExportDialog::accept() {
    // The run function gets the shown-rows choice and the separator's one character (";" or ",");
    // a false return keeps the dialog open.
    if (_run(_shown->isChecked(), _separator->currentData().toString().at(0))) QDialog::accept();
}
