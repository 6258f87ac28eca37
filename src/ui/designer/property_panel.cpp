#include "ui/designer/property_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "base/i18n.h"
#include "merge/fields.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "scene/label_scene.h"
#include "stock/catalogue.h"
#include "stock/templates.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"
#include "ui/common/stock_chooser.h"
#include "ui/designer/label_view.h"

namespace {

// The data of the selector's "Escalar el diseño…" entry.
const QString SCALE_ENTRY = QStringLiteral("scale-design");

const QString HINT_TEXT = QStringLiteral(
    "Arrastra para mover · tira de las esquinas para estirar · doble clic en Datos para cambiar el código.");

// How the hint line names an element: a text by its first line.
QString element_name(const ResizableItem* item) {
    using i18n::tr;
    switch (item->type()) {
        case TextItem::Type: {
            QString text =
                static_cast<const TextItem*>(item)->text().section(QLatin1Char('\n'), 0, 0).trimmed();
            constexpr int LONGEST = 24;
            if (text.size() > LONGEST) text = text.left(LONGEST - 1).trimmed() + QStringLiteral("…");
            return tr(QStringLiteral("texto “{text}”")).replace(QStringLiteral("{text}"), text);
        }
        case RectItem::Type:
            return tr(QStringLiteral("cuadro de color"));
        case BarcodeItem::Type:
            return tr(QStringLiteral("código de barras"));
        default:
            return tr(QStringLiteral("imagen"));
    }
}

// A QFormLayout row whose label is empty.
void add_unlabelled_row(QFormLayout* form, QWidget* widget) {
    form->addRow(QString(), widget);
}

QDoubleSpinBox* mm_spin(double value, QWidget* parent) {
    auto* spin = new MmSpinBox(parent);
    // A size applies once typed (Enter, leaving the field) or stepped: the
    // digits on the way ("1" of "120") would squeeze the design onto a tiny label.
    spin->setKeyboardTracking(false);
    spin->setRange(10.0, 300.0);
    spin->setDecimals(1);
    spin->setSuffix(QStringLiteral(" mm"));
    spin->setValue(value);
    return spin;
}

// The selected elements of one kind.
template <typename T>
QList<ResizableItem*> of_kind(const QList<ResizableItem*>& items) {
    QList<ResizableItem*> result;
    for (ResizableItem* item : items)
        if (item->type() == T::Type) result.append(item);
    return result;
}

}  // namespace

QList<ResizableItem*> selected_elements(const LabelDocument& document) {
    QList<ResizableItem*> selected;
    const QList<QGraphicsItem*> items = document.scene()->selectedItems();
    for (QGraphicsItem* item : items)
        if (ResizableItem* element = as_resizable(item)) selected.append(element);
    return in_stacking_order(document.elements(), selected);
}

ResizableItem* panel_element(const QList<ResizableItem*>& selection) {
    for (ResizableItem* item : selection) {
        const int type = item->type();
        if (type == TextItem::Type || type == RectItem::Type || type == BarcodeItem::Type) return item;
    }
    return selection.isEmpty() ? nullptr : selection.first();
}

PropertyPanel::PropertyPanel(LabelDocument& document, QWidget* barcode_field, QWidget* product_preview,
                             QWidget* parent)
    : QWidget(parent), _document(document) {
    using i18n::tr;
    setFixedWidth(300);
    auto* column = new QVBoxLayout(this);

    // Label size.
    _size_box = new QGroupBox(tr(QStringLiteral("Tamaño de la etiqueta")), this);
    auto* size_form = new QFormLayout(_size_box);
    _template_combo = new QComboBox(_size_box);
    // The longest stock names would otherwise push the form's labels out of the 300 px panel.
    _template_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _template_combo->setMinimumContentsLength(12);
    _template_combo->addItem(tr(QStringLiteral("Personalizado")));
    for (const Template& stock : BUILTIN_TEMPLATES) _template_combo->addItem(stock.name, QVariant::fromValue(stock));
    // Another stock with the design scaled to it, in one step.
    _template_combo->addItem(tr(QStringLiteral("Escalar el diseño…")), SCALE_ENTRY);
    add_more_templates_entry(_template_combo);
    _width_spin = mm_spin(50.0, _size_box);
    _height_spin = mm_spin(30.0, _size_box);
    _scale_check = new QCheckBox(tr(QStringLiteral("Escalar el diseño")), _size_box);
    _scale_check->setToolTip(
        tr(QStringLiteral("Al cambiar el tamaño, cada elemento cambia de lugar y de tamaño con la etiqueta.")));
    size_form->addRow(tr(QStringLiteral("Plantilla")), _template_combo);
    size_form->addRow(tr(QStringLiteral("Ancho")), _width_spin);
    size_form->addRow(tr(QStringLiteral("Alto")), _height_spin);
    size_form->addRow(QString(), _scale_check);
    column->addWidget(_size_box);
    column->addWidget(barcode_field);
    column->addWidget(product_preview);

    // Adding to the canvas.
    auto* add_box = new QGroupBox(tr(QStringLiteral("Agregar al lienzo")), this);
    auto* add_column = new QVBoxLayout(add_box);
    _add_text_btn = new QPushButton(tr(QStringLiteral("＋ Texto")), add_box);
    _add_image_btn = new QPushButton(tr(QStringLiteral("＋ Logo / imagen…")), add_box);
    _add_rect_btn = new QPushButton(tr(QStringLiteral("＋ Cuadro de color")), add_box);
    _delete_btn = new QPushButton(tr(QStringLiteral("Eliminar seleccionado")), add_box);
    for (QPushButton* button : {_add_text_btn, _add_image_btn, _add_rect_btn, _delete_btn})
        add_column->addWidget(button);
    column->addWidget(add_box);

    // Selected element: rotate and centre.
    _element_box = new QGroupBox(tr(QStringLiteral("Elemento seleccionado")), this);
    auto* element_column = new QVBoxLayout(_element_box);
    _rotate_left_btn = new QPushButton(QStringLiteral("⟲ 90°"), _element_box);
    _rotate_right_btn = new QPushButton(QStringLiteral("⟳ 90°"), _element_box);
    _center_h_btn = new QPushButton(tr(QStringLiteral("Centrar ↔")), _element_box);
    _center_v_btn = new QPushButton(tr(QStringLiteral("Centrar ↕")), _element_box);
    auto* rotate_row = new QHBoxLayout;
    rotate_row->addWidget(_rotate_left_btn);
    rotate_row->addWidget(_rotate_right_btn);
    auto* center_row = new QHBoxLayout;
    center_row->addWidget(_center_h_btn);
    center_row->addWidget(_center_v_btn);
    _front_btn = new QPushButton(tr(QStringLiteral("Traer al frente")), _element_box);
    _back_btn = new QPushButton(tr(QStringLiteral("Enviar al fondo")), _element_box);
    auto* stack_row = new QHBoxLayout;
    stack_row->addWidget(_front_btn);
    stack_row->addWidget(_back_btn);
    element_column->addLayout(rotate_row);
    element_column->addLayout(center_row);
    element_column->addLayout(stack_row);
    column->addWidget(_element_box);

    // Selected text.
    _text_box = new QGroupBox(tr(QStringLiteral("Texto seleccionado")), this);
    auto* text_form = new QFormLayout(_text_box);
    _text_edit = new QPlainTextEdit(_text_box);
    _text_edit->setFixedHeight(70);
    _text_edit->setPlaceholderText(tr(QStringLiteral("Escribe aquí (Enter = nueva línea, ideal para direcciones)")));
    _font_combo = new QFontComboBox(_text_box);
    _bold_btn = new QPushButton(tr(QStringLiteral("Negrita")), _text_box);
    _bold_btn->setCheckable(true);
    _text_color_btn = new QPushButton(tr(QStringLiteral("Color de letra")), _text_box);
    text_form->addRow(tr(QStringLiteral("Texto")), _text_edit);
    _build_insert_field();
    add_unlabelled_row(text_form, _insert_field_btn);
    text_form->addRow(tr(QStringLiteral("Fuente")), _font_combo);
    add_unlabelled_row(text_form, _bold_btn);
    add_unlabelled_row(text_form, _text_color_btn);
    column->addWidget(_text_box);

    // Selected box.
    _shape_box = new QGroupBox(tr(QStringLiteral("Cuadro seleccionado")), this);
    auto* shape_form = new QFormLayout(_shape_box);
    _fill_color_btn = new QPushButton(tr(QStringLiteral("Color de relleno")), _shape_box);
    _border_color_btn = new QPushButton(tr(QStringLiteral("Color de borde")), _shape_box);
    add_unlabelled_row(shape_form, _fill_color_btn);
    add_unlabelled_row(shape_form, _border_color_btn);
    column->addWidget(_shape_box);

    _hint_label = new QLabel(tr(HINT_TEXT), this);
    _hint_label->setWordWrap(true);
    _hint_label->setStyleSheet(QStringLiteral("color:#666; font-size:11px;"));
    column->addWidget(_hint_label);
    column->addStretch(1);

    // Only now that every widget holds its initial value: building runs no handler.
    _connect();
}

void PropertyPanel::_build_insert_field() {
    _insert_field_btn = new QToolButton(_text_box);
    _insert_field_btn->setText(i18n::tr(QStringLiteral("Insertar campo")));
    _insert_field_btn->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(_insert_field_btn);
    for (const merge::FieldChoice& field : merge::field_choices()) {
        // The marker in the language the user works in; both spellings fill the same field.
        const QString marker = field.marker(i18n::get_language() == QLatin1String("en"));
        QAction* action = menu->addAction(i18n::tr(field.label) + QStringLiteral("   ") + marker);
        action->setData(marker);
        connect(action, &QAction::triggered, this, [this, marker] {
            // Through the editor: its change signal makes the edit, one undo step like typing.
            guarded([this, &marker] { _text_edit->insertPlainText(marker); });
        });
    }
    _insert_field_btn->setMenu(menu);
}

void PropertyPanel::_connect() {
    auto run = [this](auto action) { return [this, action] { guarded([this, action] { action(this); }); }; };
    connect(_template_combo, &QComboBox::currentIndexChanged, this,
            run([](PropertyPanel* p) { p->_apply_template(); }));
    connect(_width_spin, &QDoubleSpinBox::valueChanged, this, run([](PropertyPanel* p) { p->_on_width_changed(); }));
    connect(_height_spin, &QDoubleSpinBox::valueChanged, this,
            run([](PropertyPanel* p) { p->_on_height_changed(); }));
    connect(_text_edit, &QPlainTextEdit::textChanged, this, run([](PropertyPanel* p) { p->_on_text_edited(); }));
    connect(_font_combo, &QFontComboBox::currentFontChanged, this,
            [this](const QFont& font) { guarded([this, &font] { _on_font_changed(font); }); });
    // clicked, not toggled: setting the check state from an element must not write back.
    connect(_bold_btn, &QPushButton::clicked, this,
            [this](bool checked) { guarded([this, checked] { _on_bold_toggled(checked); }); });
    connect(_text_color_btn, &QPushButton::clicked, this, run([](PropertyPanel* p) { p->_pick_text_color(); }));
    connect(_fill_color_btn, &QPushButton::clicked, this, run([](PropertyPanel* p) { p->_pick_fill_color(); }));
    connect(_border_color_btn, &QPushButton::clicked, this,
            run([](PropertyPanel* p) { p->_pick_border_color(); }));
}

void PropertyPanel::selection_changed() {
    ++_selection_run;
    _show_selection();
}

void PropertyPanel::_show_selection() {
    ResizableItem* item = panel_element(selected_elements(_document));
    auto* text = item ? qgraphicsitem_cast<TextItem*>(item) : nullptr;
    auto* rect = item ? qgraphicsitem_cast<RectItem*>(item) : nullptr;
    _element_box->setVisible(item != nullptr);
    _text_box->setVisible(text != nullptr);
    _shape_box->setVisible(rect != nullptr);
    if (!text) return;
    // Only when it differs: rewriting the field would move its cursor and reset its own undo.
    if (_text_edit->toPlainText() != text->text()) {
        const QSignalBlocker block(_text_edit);
        _text_edit->setPlainText(text->text());
    }
    {
        const QSignalBlocker block(_font_combo);
        _font_combo->setCurrentFont(QFont(text->family()));
    }
    _bold_btn->setChecked(text->bold());  // no handler: the button reacts to clicks only
}

void PropertyPanel::show_document() {
    {
        const QSignalBlocker block_w(_width_spin);
        const QSignalBlocker block_h(_height_spin);
        _width_spin->setValue(_document.width_mm());
        _height_spin->setValue(_document.height_mm());
    }
    _sync_template();
    _show_selection();
}

void PropertyPanel::update_hint() {
    using i18n::tr;
    const QList<ResizableItem*> off = _document.scene()->elements_off_label();
    QString text = tr(HINT_TEXT);
    if (!off.isEmpty()) {
        QStringList names;
        for (const ResizableItem* item : off) names.append(element_name(item));
        text = tr(QStringLiteral("Fuera de la etiqueta o sobre su borde: {names}."))
                   .replace(QStringLiteral("{names}"), names.join(QStringLiteral(", ")));
    }
    if (text == _hint_label->text()) return;
    _hint_label->setText(text);
    _hint_label->setStyleSheet(off.isEmpty() ? QStringLiteral("color:#666; font-size:11px;")
                                             : QStringLiteral("color:#c62828; font-size:11px;"));
}

void PropertyPanel::_sync_template() {
    // The selector names the stock the label was made for, else the first
    // stock of the label's size, else "Personalizado"; never another size.
    const double w = _document.width_mm();
    const double h = _document.height_mm();
    const QString& chosen = _document.stock();
    auto stock_at = [this](int i) {
        const QVariant data = _template_combo->itemData(i);
        return data.isValid() && data.canConvert<Template>() ? std::optional<Template>(data.value<Template>())
                                                             : std::nullopt;
    };
    auto fits = [w, h](const Template& stock) { return stock.width_mm == w && stock.height_mm == h; };
    int best = -1;
    for (int i = 0; i < _template_combo->count() && best < 0; ++i) {
        const std::optional<Template> stock = stock_at(i);
        if (stock && fits(*stock) && !chosen.isEmpty() && stock->name == chosen) best = i;
    }
    if (best < 0 && !chosen.isEmpty()) {
        // Chosen in "Más plantillas…" in an earlier session: it comes back into the selector.
        for (const Template& stock : stock::all_stocks()) {
            if (stock.name != chosen || !fits(stock)) continue;
            // After the other stocks, above the entries that open the chooser.
            best = 1;
            while (best < _template_combo->count() && stock_at(best)) ++best;
            _template_combo->insertItem(best, stock.name, QVariant::fromValue(stock));
            break;
        }
    }
    const std::optional<Template> current = stock_at(_template_combo->currentIndex());
    if (best < 0 && current && fits(*current)) best = _template_combo->currentIndex();
    for (int i = 0; i < _template_combo->count() && best < 0; ++i) {
        const std::optional<Template> stock = stock_at(i);
        if (stock && fits(*stock)) best = i;
    }
    const QSignalBlocker block(_template_combo);
    _template_combo->setCurrentIndex(std::max(0, best));
}

void PropertyPanel::_apply_template() {
    const bool scale_entry = _template_combo->currentData().toString() == SCALE_ENTRY;
    if (scale_entry || is_more_templates_entry(_template_combo)) {
        const std::optional<Template> chosen = choose_more_templates(_template_combo, window());
        if (!chosen) {
            _sync_template();  // the selector goes back to what the label is
            return;
        }
        _document.set_label_size(chosen->width_mm, chosen->height_mm, chosen->name,
                                 scale_entry || _scale_check->isChecked());
        return;
    }
    const QVariant data = _template_combo->currentData();
    if (!data.isValid() || !data.canConvert<Template>()) return;  // "Personalizado"
    const Template stock = data.value<Template>();
    _document.set_label_size(stock.width_mm, stock.height_mm, stock.name, _scale_check->isChecked());
}

void PropertyPanel::_on_width_changed() {
    // Only the side edited: a stored side outside the spinner's range stays as it is.
    _document.set_label_size(_width_spin->value(), _document.height_mm(), QString(), _scale_check->isChecked());
}

void PropertyPanel::_on_height_changed() {
    _document.set_label_size(_document.width_mm(), _height_spin->value(), QString(), _scale_check->isChecked());
}

void PropertyPanel::_on_text_edited() {
    auto* text = qgraphicsitem_cast<TextItem*>(panel_element(selected_elements(_document)));
    if (!text) return;
    ElementRecord record = text->to_record();
    record.text = _text_edit->toPlainText();
    // Typing into one element is one step until the selection changes.
    _document.change({text}, {record}, QStringLiteral("Texto"), QStringLiteral("text %1").arg(_selection_run));
}

void PropertyPanel::_on_font_changed(const QFont& font) {
    const QList<ResizableItem*> texts = of_kind<TextItem>(selected_elements(_document));
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.family = font.family();
    _document.change(texts, records, QStringLiteral("Fuente"));
}

void PropertyPanel::_on_bold_toggled(bool checked) {
    const QList<ResizableItem*> texts = of_kind<TextItem>(selected_elements(_document));
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.bold = checked;
    _document.change(texts, records, QStringLiteral("Negrita"));
}

void PropertyPanel::_pick_text_color() {
    const QList<ResizableItem*> selection = selected_elements(_document);
    auto* text = qgraphicsitem_cast<TextItem*>(panel_element(selection));
    if (!text) return;
    // The dialog titles stay Spanish in both languages.
    const QColor color = dialogs().color(window(), text->color(), QStringLiteral("Color de letra"), false);
    if (!color.isValid()) return;
    const QList<ResizableItem*> texts = of_kind<TextItem>(selection);
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.color = color;
    _document.change(texts, records, QStringLiteral("Color de letra"));
}

void PropertyPanel::_pick_fill_color() {
    const QList<ResizableItem*> selection = selected_elements(_document);
    auto* rect = qgraphicsitem_cast<RectItem*>(panel_element(selection));
    if (!rect) return;
    const QColor color = dialogs().color(window(), rect->fill(), QStringLiteral("Color de relleno"), true);
    if (!color.isValid()) return;
    const QList<ResizableItem*> rects = of_kind<RectItem>(selection);
    std::vector<ElementRecord> records = records_of(rects);
    for (ElementRecord& record : records) record.fill = color;
    _document.change(rects, records, QStringLiteral("Color de relleno"));
}

void PropertyPanel::_pick_border_color() {
    const QList<ResizableItem*> selection = selected_elements(_document);
    auto* rect = qgraphicsitem_cast<RectItem*>(panel_element(selection));
    if (!rect) return;
    const QColor color = dialogs().color(window(), rect->border(), QStringLiteral("Color de borde"), true);
    if (!color.isValid()) return;
    const QList<ResizableItem*> rects = of_kind<RectItem>(selection);
    std::vector<ElementRecord> records = records_of(rects);
    for (ElementRecord& record : records) record.border = color;
    _document.change(rects, records, QStringLiteral("Color de borde"));
}
