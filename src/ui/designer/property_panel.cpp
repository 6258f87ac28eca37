/*
 * Shows and edits the designer's label size and the selected elements. The constructor builds
 * fixed groups: size, add buttons, selected element, text, box and line. It then sets the unit and
 * only afterwards connects the handlers. _show_selection and show_document copy the document into
 * the widgets with signals blocked or with clicked-only connections, so filling the widgets never
 * writes back. Each user edit becomes a LabelDocument::change with an undo name. Repeated edits of
 * one kind carry a merge key that includes _selection_run, so they join into one step until
 * selection_changed bumps that counter.
 */
#include "ui/designer/property_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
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

// Marked for the translation tools only; it is translated where used, as tr(HINT_TEXT) in the
// PropertyPanel context, and update_hint compares the label against that translated text.
const char* const HINT_TEXT = QT_TRANSLATE_NOOP(
    "PropertyPanel",
    "Arrastra para mover · tira de las esquinas para estirar · doble clic en Datos para cambiar el código.");

// How the hint line names an element: a text by its first line.
QString element_name(const ResizableItem* item) {
    // Dispatches on the exact type() value; any type not listed, including every image element,
    // falls to the default name.
    switch (item->type()) {
        case TextItem::Type: {
            // Only the first line of a multi-line text names it, with surrounding spaces removed.
            QString text =
                static_cast<const TextItem*>(item)->text().section(QLatin1Char('\n'), 0, 0).trimmed();
            constexpr int LONGEST = 24;
            // A 30-character first line becomes its first 23 characters, trimmed, plus the
            // ellipsis, so a shown name is at most 24 characters.
            if (text.size() > LONGEST) text = text.left(LONGEST - 1).trimmed() + QStringLiteral("…");
            // A free function has no tr(), so the PropertyPanel context is given by hand to share
            // that class's translations.
            return QCoreApplication::translate("PropertyPanel", "texto “%1”").arg(text);
        }
        case RectItem::Type:
            return QCoreApplication::translate("PropertyPanel", "cuadro de color");
        case LineItem::Type:
            return QCoreApplication::translate("PropertyPanel", "línea");
        case BarcodeItem::Type:
            return QCoreApplication::translate("PropertyPanel", "código de barras");
        default:
            return QCoreApplication::translate("PropertyPanel", "imagen");
    }
}

// A QFormLayout row whose label is empty.
void add_unlabelled_row(QFormLayout* form, QWidget* widget) {
    form->addRow(QString(), widget);
}

// Every argument is in millimetres; the unit shown to the user is set later by set_unit on the
// spinner, without changing the stored values.
LengthSpinBox* length_spin(double min_mm, double max_mm, int decimals, double step_mm, double value_mm,
                           QWidget* parent) {
    auto* spin = new LengthSpinBox(parent);
    // A length applies once typed (Enter, leaving the field) or stepped: the
    // digits on the way ("1" of "120") would squeeze the design onto a tiny label.
    spin->setKeyboardTracking(false);
    spin->set_range_mm(min_mm, max_mm);
    spin->set_mm_format(decimals, step_mm);
    spin->set_value_mm(value_mm);
    return spin;
}

// Spinner for a label side: 10 to 300 mm, one decimal, 1 mm per step.
LengthSpinBox* mm_spin(double value, QWidget* parent) {
    return length_spin(10.0, 300.0, 1, 1.0, value, parent);
}

// The selected elements of one kind.
template <typename T>
QList<ResizableItem*> of_kind(const QList<ResizableItem*>& items) {
    // Keeps the input's order and matches type() exactly, so only elements whose Type equals
    // T::Type are kept.
    QList<ResizableItem*> result;
    for (ResizableItem* item : items)
        if (item->type() == T::Type) result.append(item);
    return result;
}

}  // namespace

// Filters the scene's selected graphics items down to resizable elements. It then returns them in
// the document's stacking order, so callers never depend on the order the scene reports.
QList<ResizableItem*> selected_elements(const LabelDocument& document) {
    QList<ResizableItem*> selected;
    const QList<QGraphicsItem*> items = document.scene()->selectedItems();
    for (QGraphicsItem* item : items)
        if (ResizableItem* element = as_resizable(item)) selected.append(element);
    return in_stacking_order(document.elements(), selected);
}

// Picks the element the panel shows: the first text, box, line or barcode in the selection's
// order. For example, a selection of [image, text] shows the text. A selection of only images
// shows the first image, and an empty selection gives null.
ResizableItem* panel_element(const QList<ResizableItem*>& selection) {
    for (ResizableItem* item : selection) {
        const int type = item->type();
        if (type == TextItem::Type || type == RectItem::Type || type == LineItem::Type ||
            type == BarcodeItem::Type)
            return item;
    }
    // Reached when no element of the four kinds is selected: the first element, or null for an
    // empty selection.
    return selection.isEmpty() ? nullptr : selection.first();
}

// `barcode_field` and `product_preview` are placed between the size group and the add buttons; the
// panel only adds them to its column.
PropertyPanel::PropertyPanel(LabelDocument& document, QWidget* barcode_field, QWidget* product_preview,
                             QWidget* parent)
    : QWidget(parent), _document(document) {
    // The width the template combo's minimum-contents setting is sized against.
    setFixedWidth(300);
    auto* column = new QVBoxLayout(this);

    // Label size.
    _size_box = new QGroupBox(tr("Tamaño de la etiqueta"), this);
    auto* size_form = new QFormLayout(_size_box);
    _template_combo = new QComboBox(_size_box);
    // The longest stock names would otherwise push the form's labels out of the 300 px panel.
    _template_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _template_combo->setMinimumContentsLength(12);
    // Index 0 carries no data. _sync_template falls back to it and _apply_template ignores it,
    // because both tell entries apart by whether they hold a Template.
    _template_combo->addItem(tr("Personalizado"));
    // Each built-in stock carries its Template as item data; _sync_template finds stocks through
    // that data, not through the shown name.
    for (const Template& stock : BUILTIN_TEMPLATES)
        _template_combo->addItem(display_name(stock), QVariant::fromValue(stock));
    // Another stock with the design scaled to it, in one step.
    _template_combo->addItem(tr("Escalar el diseño…"), SCALE_ENTRY);
    // Appended after the scale entry; both open the stock chooser in _apply_template instead of
    // holding a Template.
    add_more_templates_entry(_template_combo);
    // Placeholder sides until show_document puts in the document's own size.
    _width_spin = mm_spin(50.0, _size_box);
    _height_spin = mm_spin(30.0, _size_box);
    _scale_check = new QCheckBox(tr("Escalar el diseño"), _size_box);
    _scale_check->setToolTip(
        tr("Al cambiar el tamaño, cada elemento cambia de lugar y de tamaño con la etiqueta."));
    size_form->addRow(tr("Plantilla"), _template_combo);
    size_form->addRow(tr("Ancho"), _width_spin);
    size_form->addRow(tr("Alto"), _height_spin);
    size_form->addRow(QString(), _scale_check);
    column->addWidget(_size_box);
    column->addWidget(barcode_field);
    column->addWidget(product_preview);

    // Adding to the canvas.
    auto* add_box = new QGroupBox(tr("Agregar al lienzo"), this);
    auto* add_column = new QVBoxLayout(add_box);
    _add_text_btn = new QPushButton(tr("＋ Texto"), add_box);
    _add_image_btn = new QPushButton(tr("＋ Logo / imagen…"), add_box);
    _add_rect_btn = new QPushButton(tr("＋ Cuadro de color"), add_box);
    _add_line_btn = new QPushButton(tr("＋ Línea"), add_box);
    _delete_btn = new QPushButton(tr("Eliminar seleccionado"), add_box);
    for (QPushButton* button : {_add_text_btn, _add_image_btn, _add_rect_btn, _add_line_btn, _delete_btn})
        add_column->addWidget(button);
    column->addWidget(add_box);

    // Selected element: rotate and centre.
    _element_box = new QGroupBox(tr("Elemento seleccionado"), this);
    auto* element_column = new QVBoxLayout(_element_box);
    _rotate_left_btn = new QPushButton(QStringLiteral("⟲ 90°"), _element_box);
    _rotate_right_btn = new QPushButton(QStringLiteral("⟳ 90°"), _element_box);
    _center_h_btn = new QPushButton(tr("Centrar ↔"), _element_box);
    _center_v_btn = new QPushButton(tr("Centrar ↕"), _element_box);
    auto* rotate_row = new QHBoxLayout;
    rotate_row->addWidget(_rotate_left_btn);
    rotate_row->addWidget(_rotate_right_btn);
    auto* center_row = new QHBoxLayout;
    center_row->addWidget(_center_h_btn);
    center_row->addWidget(_center_v_btn);
    _front_btn = new QPushButton(tr("Traer al frente"), _element_box);
    _back_btn = new QPushButton(tr("Enviar al fondo"), _element_box);
    auto* stack_row = new QHBoxLayout;
    stack_row->addWidget(_front_btn);
    stack_row->addWidget(_back_btn);
    // Place and size, typed in the user's unit.
    auto* place_row = new QHBoxLayout;
    // X and Y allow negative and larger-than-label values, so an element partly off the label can
    // still be placed by number.
    _x_spin = length_spin(-300.0, 600.0, 1, 0.5, 0.0, _element_box);
    _y_spin = length_spin(-300.0, 600.0, 1, 0.5, 0.0, _element_box);
    place_row->addWidget(new QLabel(tr("X"), _element_box));
    place_row->addWidget(_x_spin, 1);
    place_row->addWidget(new QLabel(tr("Y"), _element_box));
    place_row->addWidget(_y_spin, 1);
    _size_row = new QWidget(_element_box);
    auto* size_row = new QHBoxLayout(_size_row);
    size_row->setContentsMargins(0, 0, 0, 0);
    // Element sizes start at MIN_MM, the spinner's own minimum.
    _w_spin = length_spin(MIN_MM, 600.0, 1, 0.5, MIN_MM, _size_row);
    _h_spin = length_spin(MIN_MM, 600.0, 1, 0.5, MIN_MM, _size_row);
    size_row->addWidget(new QLabel(tr("Ancho"), _size_row));
    size_row->addWidget(_w_spin, 1);
    size_row->addWidget(new QLabel(tr("Alto"), _size_row));
    size_row->addWidget(_h_spin, 1);
    element_column->addLayout(place_row);
    element_column->addWidget(_size_row);
    element_column->addLayout(rotate_row);
    element_column->addLayout(center_row);
    element_column->addLayout(stack_row);
    column->addWidget(_element_box);

    // Selected text.
    _text_box = new QGroupBox(tr("Texto seleccionado"), this);
    auto* text_form = new QFormLayout(_text_box);
    _text_edit = new QPlainTextEdit(_text_box);
    _text_edit->setFixedHeight(70);
    _text_edit->setPlaceholderText(tr("Escribe aquí (Enter = nueva línea, ideal para direcciones)"));
    _font_combo = new QFontComboBox(_text_box);
    _bold_btn = new QPushButton(tr("Negrita"), _text_box);
    _bold_btn->setCheckable(true);
    _italic_btn = new QPushButton(tr("Cursiva"), _text_box);
    _italic_btn->setCheckable(true);
    _underline_btn = new QPushButton(tr("Subrayado"), _text_box);
    _underline_btn->setCheckable(true);
    auto* style_row = new QWidget(_text_box);
    auto* style_layout = new QHBoxLayout(style_row);
    style_layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {_bold_btn, _italic_btn, _underline_btn}) style_layout->addWidget(button);
    _text_color_btn = new QPushButton(tr("Color de letra"), _text_box);
    _size_spin = new QDoubleSpinBox(_text_box);
    // Point sizes, not lengths: this spinner is not in set_unit's list and always shows pt.
    _size_spin->setRange(MIN_SIZE_PT, MAX_SIZE_PT);
    _size_spin->setDecimals(1);
    _size_spin->setSingleStep(0.5);
    _size_spin->setSuffix(QStringLiteral(" pt"));
    // A size applies once typed or stepped, not at each digit on the way.
    _size_spin->setKeyboardTracking(false);
    _fit_check = new QCheckBox(tr("Ajustar al cuadro"), _text_box);
    _align_combo = new QComboBox(_text_box);
    for (const char* name : {QT_TR_NOOP("Izquierda"), QT_TR_NOOP("Centro"), QT_TR_NOOP("Derecha")})
        _align_combo->addItem(tr(name));
    _valign_combo = new QComboBox(_text_box);
    for (const char* name : {QT_TR_NOOP("Arriba"), QT_TR_NOOP("Centro"), QT_TR_NOOP("Abajo")})
        _valign_combo->addItem(tr(name));
    _lines_combo = new QComboBox(_text_box);
    _lines_combo->addItem(tr("Una línea"));
    _lines_combo->addItem(tr("Varias líneas"));
    _spacing_spin = new QDoubleSpinBox(_text_box);
    _spacing_spin->setRange(0.8, 2.0);
    _spacing_spin->setDecimals(2);
    _spacing_spin->setSingleStep(0.1);
    // Keyboard tracking off here too, so each committed spacing value makes one merged change
    // rather than one per digit.
    _spacing_spin->setKeyboardTracking(false);
    _same_size_check = new QCheckBox(tr("Mismo tamaño en todas las etiquetas"), _text_box);
    text_form->addRow(tr("Texto"), _text_edit);
    // Must run after _text_edit and _text_box exist, and before the next line adds
    // _insert_field_btn to the form.
    _build_insert_field();
    add_unlabelled_row(text_form, _insert_field_btn);
    text_form->addRow(tr("Fuente"), _font_combo);
    // Across the whole row: three buttons do not fit beside the labels' column.
    text_form->addRow(style_row);
    add_unlabelled_row(text_form, _text_color_btn);
    _only_offer_check = new QCheckBox(tr("Solo si hay oferta"), _text_box);
    _only_offer_check->setToolTip(
        tr("Se imprime solo en las etiquetas de productos con un precio anterior mayor que el precio."));
    add_unlabelled_row(text_form, _only_offer_check);
    text_form->addRow(tr("Tamaño de letra"), _size_spin);
    add_unlabelled_row(text_form, _fit_check);
    text_form->addRow(tr("Alineación"), _align_combo);
    text_form->addRow(tr("Vertical"), _valign_combo);
    text_form->addRow(tr("Líneas"), _lines_combo);
    text_form->addRow(tr("Interlineado"), _spacing_spin);
    text_form->addRow(_same_size_check);
    column->addWidget(_text_box);

    // Selected box.
    _shape_box = new QGroupBox(tr("Cuadro seleccionado"), this);
    auto* shape_form = new QFormLayout(_shape_box);
    _fill_color_btn = new QPushButton(tr("Color de relleno"), _shape_box);
    _border_color_btn = new QPushButton(tr("Color de borde"), _shape_box);
    add_unlabelled_row(shape_form, _fill_color_btn);
    add_unlabelled_row(shape_form, _border_color_btn);
    // Border width from 0 to 10 mm in 0.01 mm steps; 0 shows the special text.
    _outline_spin = length_spin(0.0, 10.0, 2, 0.1, 0.0, _shape_box);
    // At 0 the box keeps the thin border every box had before widths existed.
    _outline_spin->setSpecialValueText(tr("Fino"));
    _radius_spin = length_spin(0.0, 50.0, 1, 0.5, 0.0, _shape_box);
    shape_form->addRow(tr("Grosor del borde"), _outline_spin);
    shape_form->addRow(tr("Esquinas redondeadas"), _radius_spin);
    column->addWidget(_shape_box);

    // Selected line.
    _line_box = new QGroupBox(tr("Línea seleccionada"), this);
    auto* line_form = new QFormLayout(_line_box);
    // Line width from 0.1 to 10 mm, starting at 0.5 mm until a line is selected.
    _line_width_spin = length_spin(0.1, 10.0, 2, 0.1, 0.5, _line_box);
    _line_color_btn = new QPushButton(tr("Color de línea"), _line_box);
    line_form->addRow(tr("Grosor"), _line_width_spin);
    add_unlabelled_row(line_form, _line_color_btn);
    column->addWidget(_line_box);

    // Starts as the plain grey hint; update_hint swaps in red warnings and back.
    _hint_label = new QLabel(tr(HINT_TEXT), this);
    _hint_label->setWordWrap(true);
    _hint_label->setStyleSheet(QStringLiteral("color:#666; font-size:11px;"));
    column->addWidget(_hint_label);
    column->addStretch(1);

    // Applies the stored unit to every length spinner before any handler is connected.
    set_unit(units::stored());
    // Only now that every widget holds its initial value: building runs no handler.
    _connect();
}

// Builds the "Insertar campo" menu with one action per merge field. Each action shows the
// translated field label followed by the marker text it inserts.
void PropertyPanel::_build_insert_field() {
    _insert_field_btn = new QToolButton(_text_box);
    _insert_field_btn->setText(tr("Insertar campo"));
    _insert_field_btn->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(_insert_field_btn);
    for (const merge::FieldChoice& field : merge::field_choices()) {
        // The Spanish marker for Spanish, the English one for every other
        // language; both spellings fill the same field.
        const QString marker = field.marker(i18n::get_language() != QLatin1String("es"));
        QAction* action =
            menu->addAction(QCoreApplication::translate("Fields", field.label.toUtf8().constData()) +
                            QStringLiteral("   ") + marker);
        // The marker is also kept as the action's data.
        action->setData(marker);
        // The marker is captured by value in the slot; the inner guarded call runs at once, so
        // taking it by reference there is enough.
        connect(action, &QAction::triggered, this, [this, marker] {
            // Through the editor: its change signal makes the edit, one undo step like typing.
            guarded([this, &marker] {
                // Inserting at the cursor fires textChanged, so _on_text_edited records the new
                // text exactly as typing would.
                _text_edit->insertPlainText(marker);
                // Back to the words, the cursor right after the field, to go on typing.
                _text_edit->setFocus(Qt::OtherFocusReason);
            });
        });
    }
    _insert_field_btn->setMenu(menu);
}

// Connects every widget to its handler, each wrapped in guarded(). It is called once, at the end
// of the constructor.
void PropertyPanel::_connect() {
    // Turns a callable taking the panel into a slot with no arguments that runs it inside
    // guarded(); handlers that need the signal's value are written out in full instead.
    auto run = [this](auto action) { return [this, action] { guarded([this, action] { action(this); }); }; };
    connect(_template_combo, &QComboBox::currentIndexChanged, this,
            run([](PropertyPanel* p) { p->_apply_template(); }));
    connect(_width_spin, &LengthSpinBox::value_mm_changed, this,
            run([](PropertyPanel* p) { p->_on_width_changed(); }));
    connect(_height_spin, &LengthSpinBox::value_mm_changed, this,
            run([](PropertyPanel* p) { p->_on_height_changed(); }));
    // Each textChanged of the editor, whether typed, pasted or inserted from the field menu,
    // re-reads the whole text.
    connect(_text_edit, &QPlainTextEdit::textChanged, this, run([](PropertyPanel* p) { p->_on_text_edited(); }));
    connect(_font_combo, &QFontComboBox::currentFontChanged, this,
            [this](const QFont& font) { guarded([this, &font] { _on_font_changed(font); }); });
    // clicked, not toggled: setting the check state from an element must not write back.
    connect(_only_offer_check, &QCheckBox::clicked, this,
            [this](bool checked) { guarded([this, checked] { _on_only_offer_toggled(checked); }); });
    // clicked carries the new checked state; _show_selection sets this button with setChecked,
    // which does not emit clicked.
    connect(_bold_btn, &QPushButton::clicked, this,
            [this](bool checked) { guarded([this, checked] { _on_bold_toggled(checked); }); });
    connect(_text_color_btn, &QPushButton::clicked, this, run([](PropertyPanel* p) { p->_pick_text_color(); }));
    // Each of these reacts to the user only: _show_selection sets them with signals blocked.
    connect(_italic_btn, &QPushButton::clicked, this, [this](bool checked) {
        guarded([this, checked] { _change_texts(QStringLiteral("Cursiva"), [checked](ElementRecord& r) { r.italic = checked; }); });
    });
    connect(_underline_btn, &QPushButton::clicked, this, [this](bool checked) {
        guarded([this, checked] {
            _change_texts(QStringLiteral("Subrayado"), [checked](ElementRecord& r) { r.underline = checked; });
        });
    });
    // valueChanged is blocked while _show_selection fills the spinner, so only user steps and
    // typed values reach _on_size_changed.
    connect(_size_spin, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { guarded([this, value] { _on_size_changed(value); }); });
    // toggled, not clicked, is used here; _show_selection blocks it with a QSignalBlocker instead.
    connect(_fit_check, &QCheckBox::toggled, this,
            [this](bool checked) { guarded([this, checked] { _on_fit_toggled(checked); }); });
    connect(_align_combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        guarded([this, index] {
            // Combo index maps one to one onto Align: 0 "Izquierda", 1 "Centro", 2 "Derecha".
            _change_texts(QStringLiteral("Alineación"),
                          [index](ElementRecord& r) { r.align = static_cast<ElementRecord::Align>(index); });
        });
    });
    connect(_valign_combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        guarded([this, index] {
            // The VAlign value is index + 1: "Arriba" (0) writes 1 and "Abajo" (2) writes 3. Enum
            // value 0, Auto, has no entry of its own.
            _change_texts(QStringLiteral("Vertical"),
                          [index](ElementRecord& r) { r.valign = static_cast<ElementRecord::VAlign>(index + 1); });
        });
    });
    connect(_lines_combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index 1, "Varias líneas", turns wrapping on; index 0 turns it off.
        guarded([this, index] { _change_texts(QStringLiteral("Líneas"), [index](ElementRecord& r) { r.wrap = index == 1; }); });
    });
    connect(_spacing_spin, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        guarded([this, value] {
            // The merge key includes _selection_run, so steps of the spacing on one selection join
            // into one undo step.
            _change_texts(QStringLiteral("Interlineado"), [value](ElementRecord& r) { r.spacing = value; },
                          QStringLiteral("spacing %1").arg(_selection_run));
        });
    });
    connect(_same_size_check, &QCheckBox::toggled, this, [this](bool checked) {
        guarded([this, checked] {
            _change_texts(QStringLiteral("Mismo tamaño en todas las etiquetas"),
                          [checked](ElementRecord& r) { r.same_size = checked; });
        });
    });
    connect(_fill_color_btn, &QPushButton::clicked, this, run([](PropertyPanel* p) { p->_pick_fill_color(); }));
    connect(_border_color_btn, &QPushButton::clicked, this,
            run([](PropertyPanel* p) { p->_pick_border_color(); }));
    // Pairs each geometry spinner with the letter _on_geometry_changed switches on.
    const struct {
        LengthSpinBox* spin;
        char member;
    } geometry[] = {{_x_spin, 'x'}, {_y_spin, 'y'}, {_w_spin, 'w'}, {_h_spin, 'h'}};
    for (const auto& field : geometry) {
        const char member = field.member;
        // The letter is captured per connection; the spinner's value arrives in millimetres.
        connect(field.spin, &LengthSpinBox::value_mm_changed, this, [this, member](double mm) {
            guarded([this, member, mm] { _on_geometry_changed(member, mm); });
        });
    }
    connect(_outline_spin, &LengthSpinBox::value_mm_changed, this,
            [this](double mm) { guarded([this, mm] { _on_outline_changed(mm); }); });
    connect(_radius_spin, &LengthSpinBox::value_mm_changed, this,
            [this](double mm) { guarded([this, mm] { _on_radius_changed(mm); }); });
    connect(_line_width_spin, &LengthSpinBox::value_mm_changed, this,
            [this](double mm) { guarded([this, mm] { _on_line_width_changed(mm); }); });
    connect(_line_color_btn, &QPushButton::clicked, this,
            run([](PropertyPanel* p) { p->_pick_line_color(); }));
}

// Only the length spinners follow the unit; the point-size and spacing spinners keep their own
// scales.
void PropertyPanel::set_unit(units::Unit unit) {
    _unit = unit;
    for (LengthSpinBox* spin : {_width_spin, _height_spin, _x_spin, _y_spin, _w_spin, _h_spin, _outline_spin,
                                _radius_spin, _line_width_spin})
        spin->set_unit(unit);
}

// Bumping the counter before showing the selection means edits after it use new merge keys. Typing
// or stepping on the new selection therefore starts a fresh undo step.
void PropertyPanel::selection_changed() {
    ++_selection_run;
    _show_selection();
}

// Copies the panel element's state into the widgets and shows only the groups for its kind; it
// writes nothing to the document.
void PropertyPanel::_show_selection() {
    ResizableItem* item = panel_element(selected_elements(_document));
    // At most one of these three casts is non-null, since they test the same element's exact type.
    auto* text = item ? qgraphicsitem_cast<TextItem*>(item) : nullptr;
    auto* rect = item ? qgraphicsitem_cast<RectItem*>(item) : nullptr;
    auto* line = item ? qgraphicsitem_cast<LineItem*>(item) : nullptr;
    // With nothing selected, every element group is hidden.
    _element_box->setVisible(item != nullptr);
    _text_box->setVisible(text != nullptr);
    _shape_box->setVisible(rect != nullptr);
    _line_box->setVisible(line != nullptr);
    // The fields emit nothing when set from an element.
    if (item) {
        // Geometry comes from the element's record, in millimetres; set_value_mm on these spinners
        // does not reach the geometry handlers.
        const ElementRecord record = item->to_record();
        _x_spin->set_value_mm(record.x);
        _y_spin->set_value_mm(record.y);
        _w_spin->set_value_mm(record.w);
        _h_spin->set_value_mm(record.h);
        // A line shows place only; its width and height fields are hidden.
        _size_row->setVisible(!line);
    }
    if (rect) {
        // Box border and corner spinners follow the selected box.
        _outline_spin->set_value_mm(rect->outline_mm());
        _radius_spin->set_value_mm(rect->radius_mm());
    }
    if (line) _line_width_spin->set_value_mm(line->width_mm());
    // The text group is tall: grow at once rather than at the next layout
    // pass, so its lower buttons are where they show for a click right away.
    if (QLayout* column = layout()) {
        // activate() recomputes the layout now so minimumSizeHint reflects the groups just shown
        // or hidden.
        column->activate();
        const int needed = minimumSizeHint().height();
        if (height() < needed) resize(width(), needed);
    }
    // Everything below fills the text group, only for a text element.
    if (!text) return;
    // Only when it differs: rewriting the field would move its cursor and reset its own undo.
    if (_text_edit->toPlainText() != text->text()) {
        const QSignalBlocker block(_text_edit);
        _text_edit->setPlainText(text->text());
    }
    {
        const QSignalBlocker block(_font_combo);
        // Only the family is taken; style and size have their own controls.
        _font_combo->setCurrentFont(QFont(text->family()));
    }
    _bold_btn->setChecked(text->bold());  // no handler: the button reacts to clicks only
    _only_offer_check->setChecked(text->only_offer());  // likewise
    const ElementRecord record = text->to_record();
    // Set without blockers: these buttons are connected to clicked, which setChecked does not
    // emit.
    _italic_btn->setChecked(record.italic);
    _underline_btn->setChecked(record.underline);
    // These blockers last until the function returns, covering every setter below.
    const QSignalBlocker block_size(_size_spin);
    const QSignalBlocker block_fit(_fit_check);
    const QSignalBlocker block_align(_align_combo);
    const QSignalBlocker block_valign(_valign_combo);
    const QSignalBlocker block_lines(_lines_combo);
    const QSignalBlocker block_spacing(_spacing_spin);
    const QSignalBlocker block_same(_same_size_check);
    // Without a size of its own the field shows the size the box gives now.
    _size_spin->setValue(record.size_pt.value_or(text->layout().size_pt));
    _fit_check->setChecked(record.fit);
    _align_combo->setCurrentIndex(static_cast<int>(record.align));
    // The placement texts always had is the centred one.
    _valign_combo->setCurrentIndex(record.valign == ElementRecord::VAlign::Auto ? 1 : static_cast<int>(record.valign) - 1);
    _lines_combo->setCurrentIndex(record.wrap ? 1 : 0);
    // Spacing comes straight from the record; the spinner's 0.8 to 2.0 range limits what is shown.
    _spacing_spin->setValue(record.spacing);
    _same_size_check->setChecked(record.same_size);
}

// Refreshes the panel after the whole document changes.
void PropertyPanel::show_document() {
    {
        const QSignalBlocker block_w(_width_spin);
        const QSignalBlocker block_h(_height_spin);
        // Blocked so that showing the stored size does not call set_label_size with the same
        // values.
        _width_spin->set_value_mm(_document.width_mm());
        _height_spin->set_value_mm(_document.height_mm());
    }
    // The template is synced after the sides are set, then the selection is shown.
    _sync_template();
    _show_selection();
}

// Shows either the usage hint or red warnings naming elements off or over the label edge and texts
// that do not fit their box.
void PropertyPanel::update_hint() {
    const QList<ResizableItem*> off = _document.scene()->elements_off_label();
    const QList<ResizableItem*> overflowing = _document.scene()->texts_not_fitting();
    QString text = tr(HINT_TEXT);
    QStringList warnings;
    if (!off.isEmpty()) {
        QStringList names;
        for (const ResizableItem* item : off) names.append(element_name(item));
        warnings << tr("Fuera de la etiqueta o sobre su borde: %1.").arg(names.join(QStringLiteral(", ")));
    }
    if (!overflowing.isEmpty()) {
        QStringList names;
        for (const ResizableItem* item : overflowing) names.append(element_name(item));
        warnings << tr("No cabe en su cuadro: %1.").arg(names.join(QStringLiteral(", ")));
    }
    // Any warning replaces the hint entirely; the two kinds of warning go on separate lines.
    if (!warnings.isEmpty()) text = warnings.join(QLatin1Char('\n'));
    // Nothing is reset when the text is unchanged, so repeated calls with no new warnings leave
    // the label as it is.
    if (text == _hint_label->text()) return;
    _hint_label->setText(text);
    _hint_label->setStyleSheet(warnings.isEmpty() ? QStringLiteral("color:#666; font-size:11px;")
                                                  : QStringLiteral("color:#c62828; font-size:11px;"));
}

// Chooses the selector entry for the label's current size in four passes, stopping at the first
// that finds one.
void PropertyPanel::_sync_template() {
    // The selector names the stock the label was made for, else the first
    // stock of the label's size, else "Personalizado"; never another size.
    const double w = _document.width_mm();
    const double h = _document.height_mm();
    const QString& chosen = _document.stock();
    // Gives the Template at an index, or nullopt for entries without one ("Personalizado", the
    // scale entry and the more-stocks entry).
    auto stock_at = [this](int i) {
        const QVariant data = _template_combo->itemData(i);
        return data.isValid() && data.canConvert<Template>() ? std::optional<Template>(data.value<Template>())
                                                             : std::nullopt;
    };
    // Sizes are compared exactly, so a stock fits only when both sides equal the label's to the
    // last digit.
    auto fits = [w, h](const Template& stock) { return stock.width_mm == w && stock.height_mm == h; };
    int best = -1;
    // First pass: an entry with the stored stock name and the label's size.
    for (int i = 0; i < _template_combo->count() && best < 0; ++i) {
        const std::optional<Template> stock = stock_at(i);
        if (stock && fits(*stock) && !chosen.isEmpty() && stock->name == chosen) best = i;
    }
    // Second pass: the stored stock is looked up among all stocks and inserted when it fits the
    // size.
    if (best < 0 && !chosen.isEmpty()) {
        // Chosen in "Más plantillas…" in an earlier session: it comes back into the selector.
        for (const Template& stock : stock::all_stocks()) {
            if (stock.name != chosen || !fits(stock)) continue;
            // After the other stocks, above the entries that open the chooser.
            best = 1;
            while (best < _template_combo->count() && stock_at(best)) ++best;
            _template_combo->insertItem(best, display_name(stock), QVariant::fromValue(stock));
            break;
        }
    }
    // Third pass: the current entry stays when its stock fits, so a user's choice among same-size
    // stocks is kept.
    const std::optional<Template> current = stock_at(_template_combo->currentIndex());
    if (best < 0 && current && fits(*current)) best = _template_combo->currentIndex();
    // Fourth pass: the first stock entry whose size fits.
    for (int i = 0; i < _template_combo->count() && best < 0; ++i) {
        const std::optional<Template> stock = stock_at(i);
        if (stock && fits(*stock)) best = i;
    }
    // Blocked so selecting the entry does not run _apply_template; with no match, max() falls back
    // to index 0, "Personalizado".
    const QSignalBlocker block(_template_combo);
    _template_combo->setCurrentIndex(std::max(0, best));
}

// Applies the selector's entry. The scale entry and the more-stocks entry open the chooser, a
// stock entry sets its size, and "Personalizado" changes nothing.
void PropertyPanel::_apply_template() {
    const bool scale_entry = _template_combo->currentData().toString() == SCALE_ENTRY;
    if (scale_entry || is_more_templates_entry(_template_combo)) {
        // The chooser is shown for both entries; nullopt means the user cancelled.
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
    // The stock's name goes with the size, so _sync_template can find this stock again later.
    _document.set_label_size(stock.width_mm, stock.height_mm, stock.name, _scale_check->isChecked());
}

void PropertyPanel::_on_width_changed() {
    // Only the side edited: a stored side outside the spinner's range stays as it is.
    _document.set_label_size(_width_spin->value_mm(), _document.height_mm(), QString(), _scale_check->isChecked());
}

void PropertyPanel::_on_height_changed() {
    _document.set_label_size(_document.width_mm(), _height_spin->value_mm(), QString(), _scale_check->isChecked());
}

// Applies the editor's text to the panel's element only, and only when that element is a text.
void PropertyPanel::_on_text_edited() {
    auto* text = qgraphicsitem_cast<TextItem*>(panel_element(selected_elements(_document)));
    if (!text) return;
    ElementRecord record = text->to_record();
    record.text = _text_edit->toPlainText();
    // Typing into one element is one step until the selection changes.
    _document.change({text}, {record}, QStringLiteral("Texto"), QStringLiteral("text %1").arg(_selection_run));
}

// A new family goes to every selected text, not only the shown one; without a merge key each
// change stands as its own step.
void PropertyPanel::_on_font_changed(const QFont& font) {
    const QList<ResizableItem*> texts = of_kind<TextItem>(selected_elements(_document));
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.family = font.family();
    _document.change(texts, records, QStringLiteral("Fuente"));
}

// Bold goes to every selected text; the button's new state is applied to all of them.
void PropertyPanel::_on_bold_toggled(bool checked) {
    const QList<ResizableItem*> texts = of_kind<TextItem>(selected_elements(_document));
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.bold = checked;
    _document.change(texts, records, QStringLiteral("Negrita"));
}

void PropertyPanel::_on_only_offer_toggled(bool checked) {
    const QList<ResizableItem*> texts = of_kind<TextItem>(selected_elements(_document));
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.only_offer = checked;
    _document.change(texts, records, QStringLiteral("Solo si hay oferta"));
}

// Applies `edit` to the records of all selected texts. It returns with no step when no text is
// selected or when nothing changed.
void PropertyPanel::_change_texts(const QString& name, const std::function<void(ElementRecord&)>& edit,
                                  const QString& merge_key) {
    const QList<ResizableItem*> texts = of_kind<TextItem>(selected_elements(_document));
    if (texts.isEmpty()) return;
    std::vector<ElementRecord> records = records_of(texts);
    // A copy taken before editing, compared below to detect a choice that changes nothing.
    const std::vector<ElementRecord> before = records;
    for (ElementRecord& record : records) edit(record);
    if (records == before) return;  // choosing what the text already has is no step
    _document.change(texts, records, name, merge_key);
}

// Example: stepping 10 → 10.5 → 11 pt on one selection uses one key, "size N", and so makes one
// step.
void PropertyPanel::_on_size_changed(double size_pt) {
    // Steps of the spinner on one selection are one undo step.
    _change_texts(QStringLiteral("Tamaño de letra"), [size_pt](ElementRecord& r) { r.size_pt = size_pt; },
                  QStringLiteral("size %1").arg(_selection_run));
}

// Applies the fit check box to all selected texts.
void PropertyPanel::_on_fit_toggled(bool checked) {
    // Leaving fitting keeps the size the text has now: nothing jumps.
    const double shown = _size_spin->value();
    _change_texts(QStringLiteral("Ajustar al cuadro"), [checked, shown](ElementRecord& r) {
        r.fit = checked;
        // Only a text without its own size gets the shown size; one that already has a size keeps
        // it.
        if (!checked && !r.size_pt) r.size_pt = shown;
    });
}

// The colour dialog opens with the panel element's colour, and the choice goes to every selected
// text; an invalid colour from the dialog ends with no change.
void PropertyPanel::_pick_text_color() {
    const QList<ResizableItem*> selection = selected_elements(_document);
    auto* text = qgraphicsitem_cast<TextItem*>(panel_element(selection));
    if (!text) return;
    const QColor color = dialogs().color(window(), text->color(), tr("Color de letra"), false);
    if (!color.isValid()) return;
    const QList<ResizableItem*> texts = of_kind<TextItem>(selection);
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.color = color;
    _document.change(texts, records, QStringLiteral("Color de letra"));
}

// Like _pick_text_color, for the fill of every selected box.
void PropertyPanel::_pick_fill_color() {
    const QList<ResizableItem*> selection = selected_elements(_document);
    auto* rect = qgraphicsitem_cast<RectItem*>(panel_element(selection));
    if (!rect) return;
    const QColor color = dialogs().color(window(), rect->fill(), tr("Color de relleno"), true);
    if (!color.isValid()) return;
    const QList<ResizableItem*> rects = of_kind<RectItem>(selection);
    std::vector<ElementRecord> records = records_of(rects);
    for (ElementRecord& record : records) record.fill = color;
    _document.change(rects, records, QStringLiteral("Color de relleno"));
}

// Like _pick_fill_color, for the border of every selected box.
void PropertyPanel::_pick_border_color() {
    const QList<ResizableItem*> selection = selected_elements(_document);
    auto* rect = qgraphicsitem_cast<RectItem*>(panel_element(selection));
    if (!rect) return;
    const QColor color = dialogs().color(window(), rect->border(), tr("Color de borde"), true);
    if (!color.isValid()) return;
    const QList<ResizableItem*> rects = of_kind<RectItem>(selection);
    std::vector<ElementRecord> records = records_of(rects);
    for (ElementRecord& record : records) record.border = color;
    _document.change(rects, records, QStringLiteral("Color de borde"));
}

// Sets the border width on every selected box; steps on one selection merge under "outline N".
void PropertyPanel::_on_outline_changed(double mm) {
    const QList<ResizableItem*> rects = of_kind<RectItem>(selected_elements(_document));
    std::vector<ElementRecord> records = records_of(rects);
    for (ElementRecord& record : records) record.outline_mm = mm;
    // Stepping through widths on one selection is one step.
    _document.change(rects, records, QStringLiteral("Grosor del borde"),
                     QStringLiteral("outline %1").arg(_selection_run));
}

// Corner radius for every selected box, merged per selection under "radius N".
void PropertyPanel::_on_radius_changed(double mm) {
    const QList<ResizableItem*> rects = of_kind<RectItem>(selected_elements(_document));
    std::vector<ElementRecord> records = records_of(rects);
    for (ElementRecord& record : records) record.radius_mm = mm;
    _document.change(rects, records, QStringLiteral("Esquinas redondeadas"),
                     QStringLiteral("radius %1").arg(_selection_run));
}

// Width for every selected line, merged per selection under "line width N".
void PropertyPanel::_on_line_width_changed(double mm) {
    const QList<ResizableItem*> lines = of_kind<LineItem>(selected_elements(_document));
    std::vector<ElementRecord> records = records_of(lines);
    for (ElementRecord& record : records) record.width_mm = mm;
    _document.change(lines, records, QStringLiteral("Grosor"),
                     QStringLiteral("line width %1").arg(_selection_run));
}

// Line colour starts from the panel element and is applied to every selected line.
void PropertyPanel::_pick_line_color() {
    const QList<ResizableItem*> selection = selected_elements(_document);
    auto* line = qgraphicsitem_cast<LineItem*>(panel_element(selection));
    if (!line) return;
    const QColor color = dialogs().color(window(), line->color(), tr("Color de línea"), true);
    if (!color.isValid()) return;
    const QList<ResizableItem*> lines = of_kind<LineItem>(selection);
    std::vector<ElementRecord> records = records_of(lines);
    for (ElementRecord& record : records) record.color = color;
    _document.change(lines, records, QStringLiteral("Color de línea"));
}

// Applies one typed geometry value to the panel's element only, in millimetres.
void PropertyPanel::_on_geometry_changed(char member, double mm) {
    ResizableItem* item = panel_element(selected_elements(_document));
    if (!item) return;
    ElementRecord record = item->to_record();
    // A picture keeps its proportions, as when its corner is pulled.
    const bool keep = item->type() == ImageItem::Type && record.w > 0 && record.h > 0;
    const double aspect = keep ? record.w / record.h : 0.0;
    switch (member) {
        case 'x':
            record.x = mm;
            break;
        case 'y':
            record.y = mm;
            break;
        case 'w':
            record.w = mm;
            // Example: a 40 × 20 mm image (ratio 2) given width 30 gets height 15.
            if (keep) record.h = mm / aspect;
            break;
        default:
            record.h = mm;
            // Example: the same image given height 10 gets width 20.
            if (keep) record.w = mm * aspect;
            break;
    }
    // A turned element turns about its box centre: a new size keeps that centre.
    if ((member == 'w' || member == 'h') && record.rot != 0) {
        // The old record is read again because `record` already holds the new size.
        const ElementRecord old = item->to_record();
        // Example: old x = 10, w = 40 and new w = 30 give x = 15, so the centre stays at 30 mm.
        record.x = old.x + (old.w - record.w) / 2.0;
        record.y = old.y + (old.h - record.h) / 2.0;
    }
    // The undo name tells moving from resizing. The merge key holds the member letter and the
    // selection run, so steps of one field on one selection join.
    _document.change(
        {item}, {record},
        member == 'x' || member == 'y' ? QStringLiteral("Mover") : QStringLiteral("Cambiar tamaño"),
        QStringLiteral("geometry %1 %2").arg(QLatin1Char(member)).arg(_selection_run));
}
