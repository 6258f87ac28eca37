/*
 * Builds the main label-editing window, with a fixed-width side panel of Qt controls on the left
 * and a LabelScene/LabelView canvas on the right. Panel signals are wired through `guarded`
 * wrappers to private handlers, and those handlers edit the scene's items. The one barcode element
 * is remembered in `_barcode` and recreated on demand. Saving serialises the scene's content items
 * into the Database. Printing, batch printing and PNG export each draw from a `LabelDesign`
 * snapshot through DesignRenderer, not from the live scene. The constructor requires the scene to
 * exist before the panel is built and wired, and it loads or seeds the design only after that.
 */
#include "ui/designer_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "barcodes.h"
#include "code_suggestion.h"
#include "db.h"
#include "i18n.h"
#include "stock/print_settings.h"
#include "templates.h"
#include "document/design_renderer.h"
#include "ui/designer.h"
#include "ui/dialogs.h"
#include "document/items.h"
#include "ui/lang_menu.h"
#include "ui/qt_helpers.h"
#include "ui/print_batch.h"
#include "ui/stock_chooser.h"
#include "ui/stock_print.h"

namespace {

const QString SAMPLE_CODE = QStringLiteral("4006381333931");
const QString TOO_LONG_MESSAGE =
    QStringLiteral("El código es demasiado largo para este tipo de código de barras.");

// Works on a copy and returns it. QString::replace swaps every occurrence, so "Guardado: {name}"
// with "Caja" gives "Guardado: Caja".
QString with_placeholder(const QString& text, const QString& placeholder, const QString& value) {
    QString result = text;
    return result.replace(placeholder, value);
}

QString design_title(const QString& name) {
    return QStringLiteral("Orlimba — ") + name;
}

// A QFormLayout row whose label is empty.
void add_unlabelled_row(QFormLayout* form, QWidget* widget) {
    form->addRow(QString(), widget);
}

}  // namespace

DesignerWindow::DesignerWindow(Database& db, std::optional<qint64> design_id, QWidget* parent)
    : QMainWindow(parent), _db(db), _design_id(design_id) {
    _design_name = i18n::tr(QStringLiteral("Etiqueta sin titulo"));
    setWindowTitle(i18n::tr(QStringLiteral("Orlimba — Disenador de etiquetas")));
    resize(1120, 700);

    // The scene starts at 50 × 30 mm, which matches the spinner defaults set in `_build_panel`. It
    // is created before the panel, so any handler that fires while the panel is built or loaded
    // already has a scene.
    _scene = new LabelScene(50.0, 30.0, this);
    _view = new LabelView(_scene);
    connect(_scene, &QGraphicsScene::selectionChanged, this,
            [this] { guarded([this] { _on_selection(); }); });

    lang_menu::add_language_menu(this);
    _build_toolbar();
    _build_panel();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    // With an element and its text group showing, the panel is taller than
    // the window; it scrolls instead of stretching the window past a laptop screen.
    auto* panel_scroll = new QScrollArea(central);
    panel_scroll->setWidget(_panel);
    panel_scroll->setWidgetResizable(true);
    panel_scroll->setFrameShape(QFrame::NoFrame);
    panel_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adds the scroll bar's width to the panel's fixed 300 px, so a vertical scroll bar sits
    // beside the panel rather than over its controls.
    panel_scroll->setFixedWidth(_panel->width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    layout->addWidget(panel_scroll, 0);
    layout->addWidget(_view, 1);
    setCentralWidget(central);

    if (design_id) {
        try {
            // Runs after `_connect_panel`, so the spinner and code-field changes it makes go
            // through the normal handlers.
            _load_design(*design_id);
        } catch (...) {
            // The destructor will not run: cut the scene's signals before the
            // base classes tear the scene down under a half-built window.
            disconnect(_scene, nullptr, this, nullptr);
            // Setting the code text during the load may already have started the debounce timer. A
            // later timeout must not reach a window that is being torn down.
            _debounce->stop();
            throw;
        }
    } else {
        // A new window gets a name text and a centred barcode sized to the default 50 × 30 mm
        // label.
        _new_default_label();
    }

    // The coordinator shows the window right after construction; fit once it has its size.
    LabelView* view = _view;
    // The view is the context object, so the call is dropped if the view is destroyed before the
    // 60 ms elapse.
    QTimer::singleShot(60, view, [view] { guarded([view] { view->fit_label(); }); });

    // Sets the first visibility of the element, text and box groups from whatever is selected now.
    // After a new label nothing is selected, so all three start hidden.
    _on_selection();
}

DesignerWindow::~DesignerWindow() {
    // Destroying the scene deselects its items; no handler may run on a dying window.
    if (_scene) disconnect(_scene, nullptr, this, nullptr);
}

void DesignerWindow::_build_toolbar() {
    _toolbar = new QToolBar(this);
    _toolbar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, _toolbar);

    // Each action's handler runs inside `guarded`, so an exception thrown by a toolbar command
    // stays within that command. The action is returned so the window can keep a pointer to it.
    auto add = [this](const QString& text, auto handler) {
        QAction* action = _toolbar->addAction(i18n::tr(text));
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { handler(this); }); });
        return action;
    };

    // Closing goes through `closeEvent`, which hands the window to `on_close`.
    _back_action = add(QStringLiteral("← Mis etiquetas"), [](DesignerWindow* w) { w->close(); });
    _toolbar->addSeparator();
    _save_action = add(QStringLiteral("Guardar"), [](DesignerWindow* w) { w->_save(); });
    _save_as_action = add(QStringLiteral("Guardar como…"), [](DesignerWindow* w) { w->_save_as(); });
    _toolbar->addSeparator();
    _zoom_in_action = add(QStringLiteral("Acercar +"), [](DesignerWindow* w) { w->_view->zoom_in(); });
    _zoom_out_action = add(QStringLiteral("Alejar −"), [](DesignerWindow* w) { w->_view->zoom_out(); });
    _fit_action = add(QStringLiteral("Ajustar"), [](DesignerWindow* w) { w->_view->fit_label(); });
    _toolbar->addSeparator();
    _print_action = add(QStringLiteral("Imprimir…"), [](DesignerWindow* w) { w->_print(); });
    _print_batch_action =
        add(QStringLiteral("Imprimir varias…"), [](DesignerWindow* w) { w->_print_batch(); });
    _export_action = add(QStringLiteral("Exportar PNG…"), [](DesignerWindow* w) { w->_export_png(); });
}

// The spinners are unparented here; adding them to a form row reparents them. QDoubleSpinBox
// clamps any value set outside 10–300 mm, so a stored 5 mm shows as 10.0 mm. Only the spinner is
// clamped, because `_load_design` gives the scene the exact size.
QDoubleSpinBox* DesignerWindow::_mm_spin(double value) {
    auto* spin = new QDoubleSpinBox;
    spin->setRange(10.0, 300.0);
    spin->setDecimals(1);
    spin->setSuffix(QStringLiteral(" mm"));
    spin->setValue(value);
    return spin;
}

void DesignerWindow::_build_panel() {
    using i18n::tr;
    _panel = new QWidget;
    _panel->setFixedWidth(300);
    auto* column = new QVBoxLayout(_panel);

    // Label size.
    _size_box = new QGroupBox(tr(QStringLiteral("Tamano de la etiqueta")));
    auto* size_form = new QFormLayout(_size_box);
    _template_combo = new QComboBox;
    // The longest stock names would otherwise push the form's labels out of the 300 px panel.
    _template_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _template_combo->setMinimumContentsLength(12);
    _template_combo->addItem(tr(QStringLiteral("Personalizado")));
    // Index 0 is "Personalizado", which carries no data. Each built-in template carries its
    // Template as item data, which `_apply_template` reads back.
    for (const Template& stock : BUILTIN_TEMPLATES)
        _template_combo->addItem(stock.name, QVariant::fromValue(stock));
    add_more_templates_entry(_template_combo);
    _width_spin = _mm_spin(50.0);
    _height_spin = _mm_spin(30.0);
    size_form->addRow(tr(QStringLiteral("Plantilla")), _template_combo);
    size_form->addRow(tr(QStringLiteral("Ancho")), _width_spin);
    size_form->addRow(tr(QStringLiteral("Alto")), _height_spin);
    column->addWidget(_size_box);

    // Barcode.
    _barcode_box = new QGroupBox(tr(QStringLiteral("Codigo de barras")));
    auto* code_form = new QFormLayout(_barcode_box);
    _symbology_combo = new QComboBox;
    // The item data is the symbology key that `_symbology()` returns, and the shown text is the
    // translated label. The first entry is the default.
    for (const auto& [key, label] : SYMBOLOGIES) _symbology_combo->addItem(tr(label), key);
    _symbology_combo->setCurrentIndex(0);
    _code_edit = new QLineEdit(SAMPLE_CODE);
    _autogenerate_btn = new QPushButton(tr(QStringLiteral("Autogenerar")));
    _code_error = new QLabel;
    _code_error->setStyleSheet(QStringLiteral("color:#c0392b;"));
    _code_error->setWordWrap(true);
    code_form->addRow(tr(QStringLiteral("Tipo")), _symbology_combo);
    code_form->addRow(tr(QStringLiteral("Datos")), _code_edit);
    add_unlabelled_row(code_form, _autogenerate_btn);
    add_unlabelled_row(code_form, _code_error);
    column->addWidget(_barcode_box);

    // Adding to the canvas.
    auto* add_box = new QGroupBox(tr(QStringLiteral("Agregar al lienzo")));
    auto* add_column = new QVBoxLayout(add_box);
    _add_text_btn = new QPushButton(tr(QStringLiteral("＋ Texto")));
    _add_image_btn = new QPushButton(tr(QStringLiteral("＋ Logo / imagen…")));
    _add_rect_btn = new QPushButton(tr(QStringLiteral("＋ Cuadro de color")));
    _delete_btn = new QPushButton(tr(QStringLiteral("Eliminar seleccionado")));
    for (QPushButton* button : {_add_text_btn, _add_image_btn, _add_rect_btn, _delete_btn})
        add_column->addWidget(button);
    column->addWidget(add_box);

    // Selected element: rotate and centre.
    _element_box = new QGroupBox(tr(QStringLiteral("Elemento seleccionado")));
    auto* element_column = new QVBoxLayout(_element_box);
    _rotate_left_btn = new QPushButton(QStringLiteral("⟲ 90°"));
    _rotate_right_btn = new QPushButton(QStringLiteral("⟳ 90°"));
    _center_h_btn = new QPushButton(tr(QStringLiteral("Centrar ↔")));
    _center_v_btn = new QPushButton(tr(QStringLiteral("Centrar ↕")));
    auto* rotate_row = new QHBoxLayout;
    rotate_row->addWidget(_rotate_left_btn);
    rotate_row->addWidget(_rotate_right_btn);
    auto* center_row = new QHBoxLayout;
    center_row->addWidget(_center_h_btn);
    center_row->addWidget(_center_v_btn);
    element_column->addLayout(rotate_row);
    element_column->addLayout(center_row);
    column->addWidget(_element_box);

    // Selected text.
    _text_box = new QGroupBox(tr(QStringLiteral("Texto seleccionado")));
    auto* text_form = new QFormLayout(_text_box);
    _text_edit = new QPlainTextEdit;
    _text_edit->setFixedHeight(70);
    _text_edit->setPlaceholderText(
        tr(QStringLiteral("Escribe aquí (Enter = nueva línea, ideal para direcciones)")));
    _font_combo = new QFontComboBox;
    _bold_btn = new QPushButton(tr(QStringLiteral("Negrita")));
    _bold_btn->setCheckable(true);
    _text_color_btn = new QPushButton(tr(QStringLiteral("Color de letra")));
    text_form->addRow(tr(QStringLiteral("Texto")), _text_edit);
    text_form->addRow(tr(QStringLiteral("Fuente")), _font_combo);
    add_unlabelled_row(text_form, _bold_btn);
    add_unlabelled_row(text_form, _text_color_btn);
    column->addWidget(_text_box);

    // Selected box.
    _shape_box = new QGroupBox(tr(QStringLiteral("Cuadro seleccionado")));
    auto* shape_form = new QFormLayout(_shape_box);
    _fill_color_btn = new QPushButton(tr(QStringLiteral("Color de relleno")));
    _border_color_btn = new QPushButton(tr(QStringLiteral("Color de borde")));
    add_unlabelled_row(shape_form, _fill_color_btn);
    add_unlabelled_row(shape_form, _border_color_btn);
    column->addWidget(_shape_box);

    _hint_label =
        new QLabel(tr(QStringLiteral("Arrastra para mover · tira de las esquinas para estirar · doble clic "
                                     "en Datos para cambiar el codigo.")));
    _hint_label->setWordWrap(true);
    _hint_label->setStyleSheet(QStringLiteral("color:#666; font-size:11px;"));
    column->addWidget(_hint_label);
    column->addStretch(1);

    _debounce = new QTimer(this);
    _debounce->setSingleShot(true);
    // Single-shot and restarted on every keystroke, so the barcode is redrawn 180 ms after the
    // last edit in the code field.
    _debounce->setInterval(180);

    // Only now that every widget holds its initial value: building runs no handler.
    _connect_panel();
}

void DesignerWindow::_connect_panel() {
    // Wraps a `DesignerWindow*` action into a slot that runs it inside `guarded`.
    auto run = [this](auto action) { return [this, action] { guarded([this, action] { action(this); }); }; };

    connect(_template_combo, &QComboBox::currentIndexChanged, this,
            run([](DesignerWindow* w) { w->_apply_template(); }));
    // `valueChanged` also fires on programmatic `setValue` when the value changes, so templates
    // and loading resize the label through this same path.
    connect(_width_spin, &QDoubleSpinBox::valueChanged, this,
            run([](DesignerWindow* w) { w->_resize_label(); }));
    connect(_height_spin, &QDoubleSpinBox::valueChanged, this,
            run([](DesignerWindow* w) { w->_resize_label(); }));
    // A new symbology redraws at once; only typing in the code field is debounced.
    connect(_symbology_combo, &QComboBox::currentIndexChanged, this,
            run([](DesignerWindow* w) { w->_update_barcode(); }));
    connect(_code_edit, &QLineEdit::textChanged, this,
            run([](DesignerWindow* w) { w->_schedule_barcode(); }));
    connect(_debounce, &QTimer::timeout, this, run([](DesignerWindow* w) { w->_update_barcode(); }));
    connect(_autogenerate_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_autogenerate(); }));
    connect(_add_text_btn, &QPushButton::clicked, this, run([](DesignerWindow* w) {
                w->_add_text(i18n::tr(QStringLiteral("Texto")), 40.0, 6.0, true, QStringLiteral("text"));
            }));
    connect(_add_image_btn, &QPushButton::clicked, this, run([](DesignerWindow* w) { w->_add_image(); }));
    connect(_add_rect_btn, &QPushButton::clicked, this, run([](DesignerWindow* w) { w->_add_rect(); }));
    connect(_delete_btn, &QPushButton::clicked, this, run([](DesignerWindow* w) { w->_delete_selected(); }));
    connect(_rotate_left_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_rotate_selected(-90.0); }));
    connect(_rotate_right_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_rotate_selected(90.0); }));
    connect(_center_h_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_center_selected(true); }));
    connect(_center_v_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_center_selected(false); }));
    connect(_text_edit, &QPlainTextEdit::textChanged, this,
            run([](DesignerWindow* w) { w->_on_text_edited(); }));
    connect(_font_combo, &QFontComboBox::currentFontChanged, this,
            [this](const QFont& font) { guarded([this, &font] { _on_font_changed(font); }); });
    // clicked, not toggled: setting the check state from an element must not write back.
    connect(_bold_btn, &QPushButton::clicked, this,
            [this](bool checked) { guarded([this, checked] { _on_bold_toggled(checked); }); });
    connect(_text_color_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_pick_text_color(); }));
    connect(_fill_color_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_pick_fill_color(); }));
    connect(_border_color_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_pick_border_color(); }));
}

// --- Panel state -------------------------------------------------------------

QString DesignerWindow::_symbology() const {
    return _symbology_combo->currentData().toString();
}

// Items of any other type are skipped, so when only such items are selected the panel treats the
// selection as empty.
ResizableItem* DesignerWindow::_selected() const {
    // selectedItems() has no defined order; take the first that the panel can edit.
    const QList<QGraphicsItem*> selected = _scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        const int type = item->type();
        if (type == TextItem::Type || type == RectItem::Type || type == BarcodeItem::Type)
            return as_resizable(item);
    }
    return nullptr;
}

BarcodeItem* DesignerWindow::_ensure_barcode() {
    // Compare pointers only: a remembered element that left the scene must not be touched.
    if (_barcode && _scene->content_items().contains(static_cast<ResizableItem*>(_barcode))) return _barcode;
    const double w = _scene->width_mm();
    const double h = _scene->height_mm();
    auto barcode = std::make_unique<BarcodeItem>(_code_edit->text(), _symbology(), w * 0.85, h * 0.48);
    barcode->setPos(0.0, 0.0);
    _barcode = barcode.get();
    // Ownership passes to the scene; `_barcode` is a non-owning pointer into it.
    _scene->addItem(barcode.release());
    return _barcode;
}

void DesignerWindow::_on_selection() {
    ResizableItem* item = _selected();
    auto* text = item ? qgraphicsitem_cast<TextItem*>(item) : nullptr;
    auto* rect = item ? qgraphicsitem_cast<RectItem*>(item) : nullptr;
    // The element group shows for any editable item, the text group only for text, and the box
    // group only for a colour box.
    _element_box->setVisible(item != nullptr);
    _text_box->setVisible(text != nullptr);
    _shape_box->setVisible(rect != nullptr);
    if (!text) return;
    {
        // Blocked so that filling the panel from the item does not emit `textChanged` and write
        // the same text back into it.
        const QSignalBlocker block(_text_edit);
        _text_edit->setPlainText(text->text());
    }
    {
        const QSignalBlocker block(_font_combo);
        // Only the family is copied over; the combo is blocked so that `_on_font_changed` does not
        // run.
        _font_combo->setCurrentFont(QFont(text->family()));
    }
    _bold_btn->setChecked(text->bold());  // no handler: the button reacts to clicks only
}

void DesignerWindow::_apply_template() {
    if (is_more_templates_entry(_template_combo)) {
        // The chooser is given the combo, and a cancelled choice changes nothing. Each `setValue`
        // resizes the label by itself, so one template change can resize twice.
        const std::optional<Template> chosen = choose_more_templates(_template_combo, this);
        if (!chosen) return;
        _width_spin->setValue(chosen->width_mm);
        _height_spin->setValue(chosen->height_mm);
        return;
    }
    const QVariant data = _template_combo->currentData();
    if (!data.isValid() || !data.canConvert<Template>()) return;  // "Personalizado"
    const Template stock = data.value<Template>();
    _width_spin->setValue(stock.width_mm);
    _height_spin->setValue(stock.height_mm);
}

// Runs on every width or height change; the view refits so the resized label stays fully in sight.
void DesignerWindow::_resize_label() {
    _scene->set_label_size(_width_spin->value(), _height_spin->value());
    _view->fit_label();
}

void DesignerWindow::_new_default_label() {
    const double w = _scene->width_mm();
    const double h = _scene->height_mm();
    // The product name stays Spanish in both languages: it is the label's content.
    _add_text(QStringLiteral("Nombre del producto"), w * 0.88, h * 0.16, true, QStringLiteral("name"),
              QPointF(w * 0.06, h * 0.06), false);
    BarcodeItem* barcode = _ensure_barcode();
    barcode->set_box_mm(w * 0.85, h * 0.48);
    // Horizontally centred under the name. With a 42.5 mm box on a 50 mm label this gives x = 3.75
    // and y = 10.8.
    barcode->setPos((w - barcode->w()) / 2.0, h * 0.36);
    // The default elements start unselected, which keeps the element groups hidden.
    _scene->clearSelection();
}

// --- Editing commands --------------------------------------------------------

void DesignerWindow::_schedule_barcode() {
    _debounce->start();
}

void DesignerWindow::_update_barcode() {
    // Only trimmed text is checked and stored; surrounding spaces in the field are ignored.
    const QString text = _code_edit->text().trimmed();
    const QString key = _symbology();
    bool valid = false;
    try {
        // Used only as a check. The normalised value is discarded, and a BarcodeError supplies the
        // message shown under the field.
        normalize(text, key);
        _code_error->clear();
        valid = true;
    } catch (const BarcodeError& error) {
        _code_error->setText(error.message());
    }
    // The element keeps the text as typed; the check digit is added whenever it draws.
    BarcodeItem* barcode = _ensure_barcode();
    // The element is updated even when the code is invalid, so the canvas always follows the
    // field.
    barcode->set_code(text, key);
    // A valid code can still exceed what the symbol holds; say so instead of
    // leaving the grey placeholder unexplained. Like the validation messages,
    // this sentence is shown in Spanish in both languages.
    if (valid && barcode->is_placeholder()) _code_error->setText(TOO_LONG_MESSAGE);
}

void DesignerWindow::_autogenerate() {
    // The seed is one more than the number of stored designs. The codes already stored for this
    // symbology are passed in along with it.
    const auto seed = static_cast<qint64>(_db.list_designs().size()) + 1;
    const QString symbology = _symbology();
    // Setting the text emits `textChanged`, so the barcode is redrawn through the debounce like
    // typed input.
    _code_edit->setText(suggest_unused_code(symbology, seed, stored_barcode_codes(_db, symbology)));
}

TextItem* DesignerWindow::_add_text(const QString& text, double w, double h, bool bold, const QString& role,
                                    std::optional<QPointF> at, bool select) {
    auto item = std::make_unique<TextItem>(text, w, h, QStringLiteral("Helvetica"), bold,
                                           QColor(0x11, 0x11, 0x11), role);
    TextItem* added = item.get();
    _scene->addItem(item.release());
    // Without an explicit position the item goes to 10 % of the label's width and height, which is
    // (5, 3) on 50 × 30 mm.
    added->setPos(at ? *at : QPointF(_scene->width_mm() * 0.1, _scene->height_mm() * 0.1));
    // Selecting the new item clears the old selection first, so the panel shows only the new text.
    if (select) {
        _scene->clearSelection();
        added->setSelected(true);
    }
    return added;
}

void DesignerWindow::_add_rect() {
    const double w = _scene->width_mm();
    const double h = _scene->height_mm();
    auto item = std::make_unique<RectItem>(w * 0.4, h * 0.3);
    RectItem* added = item.get();
    _scene->addItem(item.release());
    added->setPos(w * 0.1, h * 0.1);
    // Only the z value places the box, so boxes stack among themselves by insertion order.
    added->setZValue(-500.0);  // behind the text and barcode, above the paper
    _scene->clearSelection();
    added->setSelected(true);
}

void DesignerWindow::_add_image() {
    using i18n::tr;
    const QString path = dialogs().open_file_name(
        this, tr(QStringLiteral("Elegir logo, imagen o vector")), QString(),
        tr(QStringLiteral("Imágenes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)")));
    if (path.isEmpty()) return;

    std::unique_ptr<ImageItem> item;
    try {
        item = ImageItem::from_file(path);
        // A null result is turned into an ImageError, so it reaches the same warning dialog as a
        // thrown read error.
        if (!item) throw ImageError("No se pudo leer la imagen.");
    } catch (const std::exception& error) {
        dialogs().warning(this, tr(QStringLiteral("No se pudo importar")), QString::fromUtf8(error.what()));
        return;
    }

    const double w = _scene->width_mm();
    const double h = _scene->height_mm();
    const double target_w = w * 0.4;
    // A very tall picture is capped at ten times the width.
    item->set_box_mm(target_w, target_w / std::max(0.1, item->natural_aspect()));
    ImageItem* added = item.get();
    _scene->addItem(item.release());
    added->setPos(w * 0.1, h * 0.1);
    _scene->clearSelection();
    added->setSelected(true);
}

void DesignerWindow::_delete_selected() {
    const QList<QGraphicsItem*> selected = _scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        // Forgets the barcode pointer before deleting, so `_ensure_barcode` builds a new barcode
        // on the next code edit.
        if (item == static_cast<QGraphicsItem*>(_barcode)) _barcode = nullptr;
        if (ResizableItem* element = as_resizable(item)) element->_set_handles(false);
        // Each item is removed from the scene and then deleted by the unique_ptr at the end of the
        // iteration. The list was copied beforehand, so removal does not disturb the loop.
        _scene->removeItem(item);
        const std::unique_ptr<QGraphicsItem> doomed(item);
    }
}

void DesignerWindow::_rotate_selected(double degrees) {
    // Only the first editable selected item turns, even when several are selected.
    if (ResizableItem* item = _selected()) item->rotate_by(degrees);
}

// On a 50 mm label, a 20 mm wide item moves to x = 15; the other coordinate is kept.
void DesignerWindow::_center_selected(bool horizontal) {
    ResizableItem* item = _selected();
    if (!item) return;
    // Rotation is about the box centre, so centring the unrotated box centres the shape too.
    if (horizontal)
        item->setPos((_scene->width_mm() - item->w()) / 2.0, item->y());
    else
        item->setPos(item->x(), (_scene->height_mm() - item->h()) / 2.0);
}

void DesignerWindow::_on_text_edited() {
    // The text is replaced on every keystroke, without debounce.
    if (auto* text = qgraphicsitem_cast<TextItem*>(_selected())) text->set_text(_text_edit->toPlainText());
}

void DesignerWindow::_on_font_changed(const QFont& font) {
    if (auto* text = qgraphicsitem_cast<TextItem*>(_selected())) {
        text->set_family(font.family());
        text->update();
    }
}

void DesignerWindow::_on_bold_toggled(bool checked) {
    if (auto* text = qgraphicsitem_cast<TextItem*>(_selected())) {
        text->set_bold(checked);
        text->update();
    }
}

void DesignerWindow::_pick_text_color() {
    auto* text = qgraphicsitem_cast<TextItem*>(_selected());
    if (!text) return;
    // The dialog titles stay Spanish in both languages.
    const QColor color = dialogs().color(this, text->color(), QStringLiteral("Color de letra"), false);
    if (!color.isValid()) return;
    text->set_color(color);
    text->update();
}

void DesignerWindow::_pick_fill_color() {
    auto* rect = qgraphicsitem_cast<RectItem*>(_selected());
    if (!rect) return;
    const QColor color = dialogs().color(this, rect->fill(), QStringLiteral("Color de relleno"), true);
    if (!color.isValid()) return;
    rect->set_fill(color);
    rect->update();
}

void DesignerWindow::_pick_border_color() {
    auto* rect = qgraphicsitem_cast<RectItem*>(_selected());
    if (!rect) return;
    const QColor color = dialogs().color(this, rect->border(), QStringLiteral("Color de borde"), true);
    if (!color.isValid()) return;
    rect->set_border(color);
    rect->update();
}

// --- Saving and loading ------------------------------------------------------

QString DesignerWindow::_serialize() const {
    // Only the content items are written; the label size is stored separately as width and height.
    return write_document(_scene->content_items());
}

void DesignerWindow::_show_status(const QString& message, int timeout_ms) {
    statusBar()->showMessage(message, timeout_ms);
}

void DesignerWindow::_save() {
    // A design that was never stored has no id, so the first save asks for a name.
    if (!_design_id) {
        _save_as();
        return;
    }
    // Overwrites the stored design with this id, keeping the current name.
    _db.save_design(_design_name, _scene->width_mm(), _scene->height_mm(), _serialize(), _design_id);
    _show_status(with_placeholder(i18n::tr(QStringLiteral("Guardado: {name}")), QStringLiteral("{name}"),
                                  _design_name),
                 3000);
}

void DesignerWindow::_save_as() {
    using i18n::tr;
    const std::optional<QString> answer = dialogs().text_input(
        this, tr(QStringLiteral("Guardar diseno")), tr(QStringLiteral("Nombre del diseno:")), _design_name);
    if (!answer) return;
    const QString name = answer->trimmed();
    // A cancelled dialog or an all-blank name leaves the name, id and title unchanged.
    if (name.isEmpty()) return;
    _design_name = name;
    // Always a new design; the id changes only once the store has it.
    _design_id =
        _db.save_design(_design_name, _scene->width_mm(), _scene->height_mm(), _serialize(), std::nullopt);
    // The title changes from the generic designer title to the design's name only once it has been
    // saved.
    setWindowTitle(design_title(_design_name));
    _show_status(
        with_placeholder(tr(QStringLiteral("Guardado: {name}")), QStringLiteral("{name}"), _design_name),
        3000);
}

void DesignerWindow::_load_design(qint64 design_id) {
    const std::optional<DesignRow> row = _db.get_design(design_id);
    // A missing design fails like an unreadable one: no designer opens on nothing.
    if (!row) throw std::runtime_error("design " + std::to_string(design_id) + " does not exist");

    _design_name = row->name;
    setWindowTitle(design_title(_design_name));
    // The spinners resize the scene through their handlers, possibly to clamped values, before the
    // next line sets the exact size.
    _width_spin->setValue(row->width_mm);
    _height_spin->setValue(row->height_mm);
    // The spinners show one decimal; the label keeps the stored size exactly.
    _scene->set_label_size(row->width_mm, row->height_mm);

    const ReadResult read = read_document(row->data, *_scene);
    // A document error also aborts construction; items already read may be left in the scene.
    if (read.error) throw DocumentError(read.error->toStdString());

    // If the document holds several barcodes, the last one read becomes `_barcode` and sets the
    // panel's symbology and code.
    for (ResizableItem* item : read.items) {
        auto* barcode = qgraphicsitem_cast<BarcodeItem*>(item);
        if (!barcode) continue;
        _barcode = barcode;
        const int index = _symbology_combo->findData(barcode->symbology());
        // An unknown symbology key leaves the combo where it is.
        if (index >= 0) {
            // Loading writes nothing into any element: no immediate update here.
            const QSignalBlocker block(_symbology_combo);
            _symbology_combo->setCurrentIndex(index);
        }
        // Not blocked: `textChanged` starts the 180 ms debounce, after which `_update_barcode`
        // writes the same code into `_barcode` and refreshes the error line.
        _code_edit->setText(barcode->code());
    }
}

// --- Output --------------------------------------------------------------------

QRectF DesignerWindow::_label_source() const {
    // The whole label in scene millimetres, from the origin.
    return QRectF(0.0, 0.0, _scene->width_mm(), _scene->height_mm());
}

LabelDesign DesignerWindow::_design() const {
    // A snapshot of the size and the items' records; later edits do not change it.
    return LabelDesign{_scene->width_mm(), _scene->height_mm(), records_of(_scene->content_items())};
}

QImage DesignerWindow::_render_image(double dpi) {
    // Drawn from the design's records on a scene of its own: the user's
    // selection and the live scene stay untouched.
    return DesignRenderer(_design()).image(dpi);
}

void DesignerWindow::_export_png() {
    using i18n::tr;
    const QString title = tr(QStringLiteral("Exportar etiqueta"));
    const QString path = dialogs().save_file_name(this, title, QStringLiteral("etiqueta.png"),
                                                  tr(QStringLiteral("Imagen PNG (*.png)")));
    if (path.isEmpty()) return;
    // 300 dpi; a 50 × 30 mm label comes out at about 591 × 354 pixels.
    const QImage image = _render_image(300);
    // The suffix picks the format. A failed write is reported, never shown as success.
    if (!image.save(path)) {
        dialogs().warning(this, title,
                          with_placeholder(tr(QStringLiteral("No se pudo escribir el archivo {path}.")),
                                           QStringLiteral("{path}"), path));
        return;
    }
    _show_status(with_placeholder(tr(QStringLiteral("Exportado: {path}")), QStringLiteral("{path}"), path),
                 4000);
}

void DesignerWindow::_print() {
    using i18n::tr;
    QPrinter printer(QPrinter::HighResolution);
    // The page is the label itself, in millimetres. FuzzyMatch lets Qt take a standard size close
    // to it.
    printer.setPageSize(QPageSize(QSizeF(_scene->width_mm(), _scene->height_mm()), QPageSize::Millimeter,
                                  QStringLiteral("Etiqueta"), QPageSize::FuzzyMatch));
    printer.setPageMargins(QMarginsF(0.0, 0.0, 0.0, 0.0), QPageLayout::Millimeter);
    // A cancelled print dialog returns before anything is painted or reported.
    if (!dialogs().print(&printer, this)) return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        dialogs().warning(this, tr(QStringLiteral("Imprimir")),
                          tr(QStringLiteral("No se pudo iniciar la impresión.")));
        return;
    }
    // The painter's origin is the page rectangle's corner; with zero margins that is the whole page.
    const QRectF target(QPointF(0.0, 0.0), printer.pageRect(QPrinter::DevicePixel).size());
    // The printer's calibration moves single labels as it moves batches.
    stock::apply_offset(painter, printer, stock::calibration_offset(_db, stock::printer_key(printer)));
    DesignRenderer(_design()).render(&painter, target);
    painter.end();
    _show_status(tr(QStringLiteral("Enviado a la impresora")), 3000);
}

void DesignerWindow::_print_batch() {
    // One private scene for every copy: the design as it was when the dialog opened.
    auto renderer = std::make_shared<DesignRenderer>(_design());
    PrintBatchDialog dialog(this, _scene->width_mm(), _scene->height_mm(),
                            [renderer](QPainter* painter, const QRectF& target) {
                                // Each render runs inside `guarded`, so a failure while drawing
                                // one copy stays inside the callback.
                                guarded([&renderer, painter, &target] { renderer->render(painter, target); });
                            });
    // The design id may be empty for a design that was never saved.
    dialog.use_store(&_db, _design_id);
    dialog.exec();
}

void DesignerWindow::_render_label(QPainter* painter, const QRectF& target) {
    // Builds a fresh snapshot on every call, so it draws the design as it stands at that moment.
    DesignRenderer(_design()).render(painter, target);
}

// --- Closing -----------------------------------------------------------------

void DesignerWindow::closeEvent(QCloseEvent* event) {
    // `on_close` is optional. Any exception it raises is contained, so the close still goes ahead.
    guarded([this] {
        if (on_close) on_close(this);
    });
    // Always accepted: unsaved changes never stop the window from closing.
    event->accept();
}
