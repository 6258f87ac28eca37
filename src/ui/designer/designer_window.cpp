#include "ui/designer/designer_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFont>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "barcode/barcodes.h"
#include "catalog/code_suggestion.h"
#include "store/database.h"
#include "scene/design_renderer.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "base/i18n.h"
#include "merge/fields.h"
#include "render/output.h"
#include "render/stock_print.h"
#include "stock/print_settings.h"
#include "stock/templates.h"
#include "ui/designer/label_view.h"
#include "ui/designer/output_actions.h"
#include "ui/common/dialogs.h"
#include "ui/common/lang_menu.h"
#include "ui/print/print_batch.h"
#include "ui/designer/product_preview.h"
#include "ui/common/qt_helpers.h"
#include "ui/common/stock_chooser.h"

namespace {

const QString SAMPLE_CODE = QStringLiteral("4006381333931");
// Arrow keys move the selection by this much, with Shift by the larger step.
constexpr double NUDGE_MM = 0.5;
constexpr double NUDGE_SHIFT_MM = 5.0;
// Duplicates land this far down and right of their originals.
constexpr double DUPLICATE_OFFSET_MM = 2.0;
// New elements keep this far from the label's edges (the document's placement does too).
constexpr double NEW_ELEMENT_MARGIN_MM = 1.5;
const QString TOO_LONG_MESSAGE =
    QStringLiteral("El código es demasiado largo para este tipo de código de barras.");
const QString BOUND_CODE_MESSAGE = QStringLiteral(
    "Cada etiqueta usa el código y el tipo de su producto al imprimir desde el catálogo o un CSV.");

QString with_placeholder(const QString& text, const QString& placeholder, const QString& value) {
    QString result = text;
    return result.replace(placeholder, value);
}

QString design_title(const QString& name) {
    return QStringLiteral("Orlimba — ") + name;
}

// What a stored design row holds, change time included: another copy of the
// program saving it changes this, even within the same second.
QString stored_version(const DesignRow& row) {
    return QStringLiteral("%1|%2|%3|%4|").arg(row.updated_at).arg(row.width_mm, 0, 'g', 17).arg(row.height_mm, 0, 'g', 17).arg(row.name) +
           row.data;
}

// One sentence when the symbol's module in a `width_mm` × `height_mm` box,
// at the default output resolution, is below what scanners read reliably;
// empty otherwise. It names the box width that would be enough.
QString scan_warning(const VectorSymbol& symbol, double width_mm, double height_mm) {
    constexpr int DPI = output::DEFAULT_PDF_DPI;
    const double minimum = min_reliable_module_mm(symbol.symbology);
    if (module_mm_in_box(symbol, width_mm, height_mm, DPI) >= minimum - 1e-9) return QString();
    // The whole number of dots that reaches the minimum, across the whole symbol.
    const double dots_per_mm = DPI / 25.4;
    const double module = std::ceil(minimum * dots_per_mm - 1e-9) / dots_per_mm;
    const double enough = std::ceil(module * symbol.width * 10.0 - 1e-9) / 10.0;
    return i18n::tr(QStringLiteral("Las barras son demasiado finas para leerse con seguridad: haz el código de al "
                                   "menos {width} mm de ancho."))
        .replace(QStringLiteral("{width}"), QLocale(i18n::get_language() == QLatin1String("en")
                                                        ? QLocale::English
                                                        : QLocale::Spanish)
                                                .toString(enough, 'f', 1));
}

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

}  // namespace

DesignerWindow::DesignerWindow(Database& db, std::optional<qint64> design_id, QWidget* parent)
    : QMainWindow(parent), _db(db) {
    _fit_to_screen();

    _document = new LabelDocument(this);
    _document->set_name(i18n::tr(QStringLiteral("Etiqueta sin título")));
    _update_title();
    _view = new LabelView(_document->scene());
    _output = std::make_unique<OutputActions>(
        this, _db, [this] { return _document; }, [this] { _flush_barcode(); },
        [this](const QString& message, int timeout_ms) { _show_status(message, timeout_ms); }, SAMPLE_CODE);

    // The unsaved-changes question comes before a language restart, and the
    // restarted program opens this design again.
    lang_menu::add_language_menu(this, [this] { return _before_language_restart(); });
    _build_toolbar();
    _build_actions();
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
    panel_scroll->setFixedWidth(_panel->width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    layout->addWidget(panel_scroll, 0);
    layout->addWidget(_view, 1);
    setCentralWidget(central);

    if (design_id) {
        try {
            _load_design(*design_id);
        } catch (...) {
            // The destructor will not run: cut the document's signals before
            // the base classes tear it down under a half-built window.
            disconnect(_document, nullptr, this, nullptr);
            disconnect(_document->scene(), nullptr, this, nullptr);
            disconnect(_document->undo_stack(), nullptr, this, nullptr);
            _debounce->stop();
            throw;
        }
    } else {
        _new_default_label();
    }

    // Connected once the design is there: building it is no edit.
    connect(_document->scene(), &QGraphicsScene::selectionChanged, this, [this] {
        guarded([this] {
            // A new selection starts a new run of arrow-key moves and typing.
            ++_nudge_run;
            _on_selection();
        });
    });
    connect(_document->undo_stack(), &QUndoStack::indexChanged, this,
            [this] { guarded([this] { _sync_panel(); }); });
    // A stretched barcode box can cross the scanners' limit either way; a
    // moved element can cross the label's edge.
    connect(_document->scene(), &QGraphicsScene::changed, this, [this] {
        guarded([this] {
            _update_scan_warning();
            _update_hint();
        });
    });
    connect(_document, &LabelDocument::label_size_changed, this, [this] {
        guarded([this] {
            _sync_panel();
            _view->fit_label();
        });
    });

    // The coordinator shows the window right after construction; fit once it has its size.
    LabelView* view = _view;
    // A zoom by hand in the meantime wins.
    QTimer::singleShot(60, view, [view] {
        guarded([view] {
            if (view->fits_on_resize()) view->fit_label();
        });
    });

    _on_selection();
    _update_hint();
}

DesignerWindow::~DesignerWindow() {
    // Destroying the document deselects its items; no handler may run on a dying window.
    disconnect(_document, nullptr, this, nullptr);
    disconnect(_document->scene(), nullptr, this, nullptr);
    disconnect(_document->undo_stack(), nullptr, this, nullptr);
}

void DesignerWindow::_fit_to_screen() {
    const QSize wanted(1120, 700);
    const QScreen* shown_on = screen();
    if (!shown_on) {
        resize(wanted);
        return;
    }
    // Room for the window manager's title bar and borders, which the window
    // does not know before it is shown.
    const QSize frame(2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth),
                      style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                          2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const QSize room = shown_on->availableGeometry().size() - frame;
    resize(wanted.boundedTo(room));
    // On a small screen (a netbook) it fills the screen's free area instead.
    if (wanted.width() > room.width() || wanted.height() > room.height())
        setWindowState(windowState() | Qt::WindowMaximized);
}

std::optional<qint64> DesignerWindow::design_id() const {
    return _document->id();
}

const QString& DesignerWindow::design_name() const {
    return _document->name();
}

LabelScene* DesignerWindow::scene() const {
    return _document->scene();
}

BarcodeItem* DesignerWindow::barcode_item() const {
    return _document->barcode();
}

void DesignerWindow::_update_title() {
    setWindowTitle(_document->id() ? design_title(_document->name())
                                   : i18n::tr(QStringLiteral("Orlimba — Diseñador de etiquetas")));
}

void DesignerWindow::_build_toolbar() {
    _toolbar = new QToolBar(this);
    _toolbar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, _toolbar);

    auto add = [this](const QString& text, auto handler) {
        QAction* action = _toolbar->addAction(i18n::tr(text));
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { handler(this); }); });
        return action;
    };

    _back_action = add(QStringLiteral("← Mis etiquetas"), [](DesignerWindow* w) { w->close(); });
    _toolbar->addSeparator();
    _save_action = add(QStringLiteral("Guardar"), [](DesignerWindow* w) { w->_save(); });
    _save_action->setShortcut(QKeySequence::Save);
    _save_as_action = add(QStringLiteral("Guardar como…"), [](DesignerWindow* w) { w->_save_as(); });
    _save_as_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    _undo_action = add(QStringLiteral("Deshacer"), [](DesignerWindow* w) { w->_undo(); });
    _undo_action->setShortcut(QKeySequence::Undo);
    _undo_action->setEnabled(false);
    _redo_action = add(QStringLiteral("Rehacer"), [](DesignerWindow* w) { w->_redo(); });
    _redo_action->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    _redo_action->setEnabled(false);
    connect(_document->undo_stack(), &QUndoStack::canUndoChanged, _undo_action, &QAction::setEnabled);
    connect(_document->undo_stack(), &QUndoStack::canRedoChanged, _redo_action, &QAction::setEnabled);
    _toolbar->addSeparator();
    _zoom_in_action = add(QStringLiteral("Acercar +"), [](DesignerWindow* w) { w->_view->zoom_in(); });
    _zoom_out_action = add(QStringLiteral("Alejar −"), [](DesignerWindow* w) { w->_view->zoom_out(); });
    _fit_action = add(QStringLiteral("Ajustar"), [](DesignerWindow* w) { w->_view->fit_label(); });
    _toolbar->addSeparator();
    _print_action = add(QStringLiteral("Imprimir…"), [](DesignerWindow* w) { w->_output->print(); });
    _print_action->setShortcut(QKeySequence::Print);
    _print_batch_action =
        add(QStringLiteral("Imprimir varias…"), [](DesignerWindow* w) { w->_output->print_batch(); });
    _export_action = add(QStringLiteral("Exportar PNG…"), [](DesignerWindow* w) { w->_output->export_png(); });
    _export_pdf_action = add(QStringLiteral("Exportar PDF…"), [](DesignerWindow* w) { w->_output->export_pdf(); });
}

void DesignerWindow::_build_actions() {
    // Window-wide shortcuts; a focused text field takes its own undo, copy,
    // paste and select-all first (it claims them through ShortcutOverride).
    auto add = [this](QWidget* owner, const QString& text, const QList<QKeySequence>& keys,
                      Qt::ShortcutContext context, auto handler) {
        auto* action = new QAction(text.isEmpty() ? QString() : i18n::tr(text), owner);
        action->setShortcuts(keys);
        action->setShortcutContext(context);
        owner->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { handler(this); }); });
        return action;
    };
    const auto window = Qt::WindowShortcut;
    _copy_action = add(this, QString(), {QKeySequence::Copy}, window, [](DesignerWindow* w) { w->_copy(); });
    _cut_action = add(this, QString(), {QKeySequence::Cut}, window, [](DesignerWindow* w) { w->_cut(); });
    _paste_action = add(this, QString(), {QKeySequence::Paste}, window, [](DesignerWindow* w) { w->_paste(); });
    _duplicate_action = add(this, QString(), {QKeySequence(Qt::CTRL | Qt::Key_D)}, window,
                            [](DesignerWindow* w) { w->_duplicate(); });
    _select_all_action =
        add(this, QString(), {QKeySequence::SelectAll}, window, [](DesignerWindow* w) { w->_select_all(); });
    _front_action = add(this, QStringLiteral("Traer al frente"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)},
                        window, [](DesignerWindow* w) { w->_restack(true); });
    _back_stack_action =
        add(this, QStringLiteral("Enviar al fondo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)}, window,
            [](DesignerWindow* w) { w->_restack(false); });

    // Keys that act on elements only while the label view has the focus.
    const auto view = Qt::WidgetWithChildrenShortcut;
    add(_view, QString(), {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)}, view,
        [](DesignerWindow* w) { w->_delete_selected(); });
    const struct {
        Qt::Key key;
        double dx;
        double dy;
    } arrows[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    for (const auto& arrow : arrows) {
        const double dx = arrow.dx;
        const double dy = arrow.dy;
        add(_view, QString(), {QKeySequence(arrow.key)}, view,
            [dx, dy](DesignerWindow* w) { w->_nudge(dx * NUDGE_MM, dy * NUDGE_MM); });
        add(_view, QString(), {QKeySequence(Qt::SHIFT | arrow.key)}, view,
            [dx, dy](DesignerWindow* w) { w->_nudge(dx * NUDGE_SHIFT_MM, dy * NUDGE_SHIFT_MM); });
    }
}

QDoubleSpinBox* DesignerWindow::_mm_spin(double value) {
    auto* spin = new MmSpinBox;
    // A size applies once typed (Enter, leaving the field) or stepped: the
    // digits on the way ("1" of "120") would squeeze the design onto a tiny label.
    spin->setKeyboardTracking(false);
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
    _size_box = new QGroupBox(tr(QStringLiteral("Tamaño de la etiqueta")));
    auto* size_form = new QFormLayout(_size_box);
    _template_combo = new QComboBox;
    // The longest stock names would otherwise push the form's labels out of the 300 px panel.
    _template_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _template_combo->setMinimumContentsLength(12);
    _template_combo->addItem(tr(QStringLiteral("Personalizado")));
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
    _barcode_box = new QGroupBox(tr(QStringLiteral("Código de barras")));
    auto* code_form = new QFormLayout(_barcode_box);
    _symbology_combo = new QComboBox;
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
    column->addWidget(_build_product_preview());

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
    _front_btn = new QPushButton(tr(QStringLiteral("Traer al frente")));
    _back_btn = new QPushButton(tr(QStringLiteral("Enviar al fondo")));
    auto* stack_row = new QHBoxLayout;
    stack_row->addWidget(_front_btn);
    stack_row->addWidget(_back_btn);
    element_column->addLayout(rotate_row);
    element_column->addLayout(center_row);
    element_column->addLayout(stack_row);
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
    add_unlabelled_row(text_form, _build_insert_field());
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

    _hint_label = new QLabel(tr(HINT_TEXT));
    _hint_label->setWordWrap(true);
    _hint_label->setStyleSheet(QStringLiteral("color:#666; font-size:11px;"));
    column->addWidget(_hint_label);
    column->addStretch(1);

    _debounce = new QTimer(this);
    _debounce->setSingleShot(true);
    _debounce->setInterval(180);

    // Only now that every widget holds its initial value: building runs no handler.
    _connect_panel();
}

QWidget* DesignerWindow::_build_insert_field() {
    _insert_field_btn = new QToolButton;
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
    return _insert_field_btn;
}

QWidget* DesignerWindow::_build_product_preview() {
    _product_preview = new ProductPreview(_db, *_document);
    return _product_preview;
}

void DesignerWindow::_connect_panel() {
    auto run = [this](auto action) { return [this, action] { guarded([this, action] { action(this); }); }; };

    connect(_template_combo, &QComboBox::currentIndexChanged, this,
            run([](DesignerWindow* w) { w->_apply_template(); }));
    connect(_width_spin, &QDoubleSpinBox::valueChanged, this,
            run([](DesignerWindow* w) { w->_on_width_changed(); }));
    connect(_height_spin, &QDoubleSpinBox::valueChanged, this,
            run([](DesignerWindow* w) { w->_on_height_changed(); }));
    connect(_symbology_combo, &QComboBox::currentIndexChanged, this,
            run([](DesignerWindow* w) { w->_update_barcode(); }));
    connect(_code_edit, &QLineEdit::textChanged, this,
            run([](DesignerWindow* w) { w->_schedule_barcode(); }));
    connect(_debounce, &QTimer::timeout, this, run([](DesignerWindow* w) { w->_update_barcode(); }));
    connect(_autogenerate_btn, &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_autogenerate(); }));
    connect(_add_text_btn, &QPushButton::clicked, this, run([](DesignerWindow* w) { w->_add_text(); }));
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
    connect(_front_btn, &QPushButton::clicked, _front_action, &QAction::trigger);
    connect(_back_btn, &QPushButton::clicked, _back_stack_action, &QAction::trigger);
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

QList<ResizableItem*> DesignerWindow::_selection() const {
    QList<ResizableItem*> selected;
    const QList<QGraphicsItem*> items = _document->scene()->selectedItems();
    for (QGraphicsItem* item : items)
        if (ResizableItem* element = as_resizable(item)) selected.append(element);
    return in_stacking_order(_document->elements(), selected);
}

ResizableItem* DesignerWindow::_selected() const {
    // The topmost selected element with properties in the panel; an image
    // (turned and centred only) when nothing else is selected.
    const QList<ResizableItem*> selected = _selection();
    for (ResizableItem* item : selected) {
        const int type = item->type();
        if (type == TextItem::Type || type == RectItem::Type || type == BarcodeItem::Type) return item;
    }
    return selected.isEmpty() ? nullptr : selected.first();
}

void DesignerWindow::_on_selection() {
    ResizableItem* item = _selected();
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

void DesignerWindow::_sync_panel() {
    _syncing = true;
    {
        const QSignalBlocker block_w(_width_spin);
        const QSignalBlocker block_h(_height_spin);
        _width_spin->setValue(_document->width_mm());
        _height_spin->setValue(_document->height_mm());
    }
    _sync_template();
    // The data field follows the barcode unless the user's typing is still on its way to it.
    BarcodeItem* barcode = _document->barcode();
    if (barcode && !_debounce->isActive()) {
        const int index = _symbology_combo->findData(barcode->symbology());
        if (index >= 0 && index != _symbology_combo->currentIndex()) {
            const QSignalBlocker block(_symbology_combo);
            _symbology_combo->setCurrentIndex(index);
        }
        if (_code_edit->text().trimmed() != barcode->code()) {
            const QSignalBlocker block(_code_edit);
            _code_edit->setText(barcode->code());
        }
        _show_code_validation();
    }
    _syncing = false;
    _on_selection();
}

void DesignerWindow::_sync_template() {
    // The selector never names a size the label does not have.
    const QVariant data = _template_combo->currentData();
    if (!data.isValid() || !data.canConvert<Template>()) return;
    const Template stock = data.value<Template>();
    if (stock.width_mm == _document->width_mm() && stock.height_mm == _document->height_mm()) return;
    const QSignalBlocker block(_template_combo);
    _template_combo->setCurrentIndex(0);
}

void DesignerWindow::_apply_template() {
    if (is_more_templates_entry(_template_combo)) {
        const std::optional<Template> chosen = choose_more_templates(_template_combo, this);
        if (!chosen) return;
        _document->set_label_size(chosen->width_mm, chosen->height_mm);
        return;
    }
    const QVariant data = _template_combo->currentData();
    if (!data.isValid() || !data.canConvert<Template>()) return;  // "Personalizado"
    const Template stock = data.value<Template>();
    _document->set_label_size(stock.width_mm, stock.height_mm);
}

void DesignerWindow::_on_width_changed() {
    // Only the side edited: a stored side outside the spinner's range stays as it is.
    _document->set_label_size(_width_spin->value(), _document->height_mm());
}

void DesignerWindow::_on_height_changed() {
    _document->set_label_size(_document->width_mm(), _height_spin->value());
}

void DesignerWindow::_new_default_label() {
    const double w = _document->width_mm();
    const double h = _document->height_mm();
    ElementRecord name;
    name.kind = ElementRecord::Kind::Text;
    // The product name stays Spanish in both languages: it is the label's content.
    name.text = QStringLiteral("Nombre del producto");
    name.x = w * 0.06;
    name.y = h * 0.06;
    name.w = w * 0.88;
    name.h = h * 0.16;
    name.role = QStringLiteral("name");
    ElementRecord barcode;
    barcode.kind = ElementRecord::Kind::Barcode;
    barcode.code = _code_edit->text();
    barcode.symbology = _symbology();
    barcode.w = std::max(MIN_MM, w * 0.85);
    barcode.h = std::max(MIN_MM, h * 0.48);
    barcode.x = (w - barcode.w) / 2.0;
    barcode.y = h * 0.36;
    // The barcode was added last, so it lies on top.
    _document->reset(LabelDesign{w, h, {barcode, name}});
}

// --- Editing commands --------------------------------------------------------

void DesignerWindow::_schedule_barcode() {
    if (_syncing) return;
    _debounce->start();
}

void DesignerWindow::_flush_barcode() {
    if (!_debounce->isActive()) return;
    _debounce->stop();
    _update_barcode();
}

void DesignerWindow::_show_code_validation() {
    BarcodeItem* barcode = _document->barcode();
    const QString text = barcode ? barcode->code() : _code_edit->text().trimmed();
    const QString key = barcode ? barcode->symbology() : _symbology();
    // A bound barcode has no code of its own to check: each printed label
    // takes its product's code and symbology.
    const bool bound = merge::is_bound_code(text);
    _code_error->setStyleSheet(bound ? QStringLiteral("color:#2c6e49;") : QStringLiteral("color:#c0392b;"));
    if (bound) {
        _code_error->setText(i18n::tr(BOUND_CODE_MESSAGE));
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
    if (valid && barcode && barcode->is_placeholder()) _code_error->setText(i18n::tr(TOO_LONG_MESSAGE));
    _scan_warning_shown = false;
    if (valid) _update_scan_warning();
}

void DesignerWindow::_update_scan_warning() {
    BarcodeItem* barcode = _document->barcode();
    const bool present = barcode && barcode->symbol() &&
                         _document->scene()->content_items().contains(static_cast<ResizableItem*>(barcode));
    // Only its own sentence is replaced: a validation message stays until the code changes.
    if (!_code_error->text().isEmpty() && !_scan_warning_shown) return;
    const QString warning = present ? scan_warning(*barcode->symbol(), barcode->w(), barcode->h()) : QString();
    if (warning != _code_error->text()) _code_error->setText(warning);
    _scan_warning_shown = !warning.isEmpty();
}

void DesignerWindow::_update_hint() {
    using i18n::tr;
    const QList<ResizableItem*> off = _document->scene()->elements_off_label();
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

void DesignerWindow::_update_barcode() {
    if (_syncing) return;
    _debounce->stop();
    // The element keeps the text as typed; the check digit is added whenever it draws.
    _document->set_barcode(_code_edit->text().trimmed(), _symbology());
    _show_code_validation();
}

void DesignerWindow::_autogenerate() {
    const auto seed = static_cast<qint64>(_db.list_designs().size()) + 1;
    const QString symbology = _symbology();
    _code_edit->setText(suggest_unused_code(symbology, seed, stored_barcode_codes(_db, symbology)));
}

void DesignerWindow::_add_text() {
    ElementRecord record;
    record.kind = ElementRecord::Kind::Text;
    record.text = i18n::tr(QStringLiteral("Texto"));
    // 40 × 6 mm, narrower on a label that could not hold it.
    record.w = std::max(MIN_MM, std::min(40.0, _document->width_mm() - 2 * NEW_ELEMENT_MARGIN_MM));
    record.h = 6.0;
    const QPointF at = _document->free_position(record.w, record.h);
    record.x = at.x();
    record.y = at.y();
    _document->add_records({record}, QStringLiteral("Añadir texto"));
    // The new element is selected: Delete and the arrow keys act on it next.
    _view->setFocus();
}

void DesignerWindow::_add_rect() {
    const double w = _document->width_mm();
    const double h = _document->height_mm();
    ElementRecord record;
    record.kind = ElementRecord::Kind::Rect;
    record.w = w * 0.4;
    record.h = h * 0.3;
    const QPointF at = _document->free_position(record.w, record.h);
    record.x = at.x();
    record.y = at.y();
    // Behind the texts and the barcode, above the boxes already there.
    _document->add_records({record}, QStringLiteral("Añadir cuadro"), true, true);
    // The new element is selected: Delete and the arrow keys act on it next.
    _view->setFocus();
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
        if (!item) throw ImageError("No se pudo leer la imagen.");
    } catch (const std::exception& error) {
        dialogs().warning(this, tr(QStringLiteral("No se pudo importar")), QString::fromUtf8(error.what()));
        return;
    }

    const double w = _document->width_mm();
    const double h = _document->height_mm();
    // A logo arrives at most a third of the label's width and no taller than
    // the label; a very tall picture is capped at ten times the width.
    const double aspect = std::max(0.1, item->natural_aspect());
    double target_w = w / 3.0;
    double target_h = target_w / aspect;
    const double room_h = std::max(MIN_MM, h - 2 * NEW_ELEMENT_MARGIN_MM);
    if (target_h > room_h) {
        target_h = room_h;
        target_w = target_h * aspect;
    }
    item->set_box_mm(target_w, target_h);
    item->setPos(_document->free_position(item->w(), item->h()));
    std::vector<std::unique_ptr<ResizableItem>> items;
    items.push_back(std::move(item));
    _document->add_items(std::move(items), QStringLiteral("Añadir imagen"));
    // The new element is selected: Delete and the arrow keys act on it next.
    _view->setFocus();
}

void DesignerWindow::_delete_selected() {
    _flush_barcode();
    _document->remove(_selection(), QStringLiteral("Eliminar"));
}

void DesignerWindow::_rotate_selected(double degrees) {
    ResizableItem* item = _selected();
    if (!item) return;
    // Turned on a record: rotate_by's own rule brings the angle into [0, 360).
    ElementRecord record = item->to_record();
    double r = std::fmod(record.rot + degrees, 360.0);
    if (r < 0) r += 360.0;
    if (r >= 360.0) r = 0.0;
    record.rot = r + 0.0;
    _document->change({item}, {record}, QStringLiteral("Girar"));
}

void DesignerWindow::_center_selected(bool horizontal) {
    ResizableItem* item = _selected();
    if (!item) return;
    // Rotation is about the box centre, so centring the unrotated box centres the shape too.
    ElementRecord record = item->to_record();
    if (horizontal)
        record.x = (_document->width_mm() - record.w) / 2.0;
    else
        record.y = (_document->height_mm() - record.h) / 2.0;
    _document->change({item}, {record}, QStringLiteral("Centrar"));
}

void DesignerWindow::_nudge(double dx_mm, double dy_mm) {
    const QList<ResizableItem*> items = _selection();
    if (items.isEmpty()) return;
    _document->move_by(items, QPointF(dx_mm, dy_mm), QStringLiteral("nudge %1").arg(_nudge_run));
}

void DesignerWindow::_restack(bool front) {
    _document->restack(_selection(), front);
}

namespace {

// The selected elements of one kind.
template <typename T>
QList<ResizableItem*> of_kind(const QList<ResizableItem*>& items) {
    QList<ResizableItem*> result;
    for (ResizableItem* item : items)
        if (item->type() == T::Type) result.append(item);
    return result;
}

}  // namespace

void DesignerWindow::_on_text_edited() {
    auto* text = qgraphicsitem_cast<TextItem*>(_selected());
    if (!text) return;
    ElementRecord record = text->to_record();
    record.text = _text_edit->toPlainText();
    // Typing into one element is one step until the selection changes.
    _document->change({text}, {record}, QStringLiteral("Texto"), QStringLiteral("text %1").arg(_nudge_run));
}

void DesignerWindow::_on_font_changed(const QFont& font) {
    const QList<ResizableItem*> texts = of_kind<TextItem>(_selection());
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.family = font.family();
    _document->change(texts, records, QStringLiteral("Fuente"));
}

void DesignerWindow::_on_bold_toggled(bool checked) {
    const QList<ResizableItem*> texts = of_kind<TextItem>(_selection());
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.bold = checked;
    _document->change(texts, records, QStringLiteral("Negrita"));
}

void DesignerWindow::_pick_text_color() {
    auto* text = qgraphicsitem_cast<TextItem*>(_selected());
    if (!text) return;
    // The dialog titles stay Spanish in both languages.
    const QColor color = dialogs().color(this, text->color(), QStringLiteral("Color de letra"), false);
    if (!color.isValid()) return;
    const QList<ResizableItem*> texts = of_kind<TextItem>(_selection());
    std::vector<ElementRecord> records = records_of(texts);
    for (ElementRecord& record : records) record.color = color;
    _document->change(texts, records, QStringLiteral("Color de letra"));
}

void DesignerWindow::_pick_fill_color() {
    auto* rect = qgraphicsitem_cast<RectItem*>(_selected());
    if (!rect) return;
    const QColor color = dialogs().color(this, rect->fill(), QStringLiteral("Color de relleno"), true);
    if (!color.isValid()) return;
    const QList<ResizableItem*> rects = of_kind<RectItem>(_selection());
    std::vector<ElementRecord> records = records_of(rects);
    for (ElementRecord& record : records) record.fill = color;
    _document->change(rects, records, QStringLiteral("Color de relleno"));
}

void DesignerWindow::_pick_border_color() {
    auto* rect = qgraphicsitem_cast<RectItem*>(_selected());
    if (!rect) return;
    const QColor color = dialogs().color(this, rect->border(), QStringLiteral("Color de borde"), true);
    if (!color.isValid()) return;
    const QList<ResizableItem*> rects = of_kind<RectItem>(_selection());
    std::vector<ElementRecord> records = records_of(rects);
    for (ElementRecord& record : records) record.border = color;
    _document->change(rects, records, QStringLiteral("Color de borde"));
}

void DesignerWindow::_undo() {
    // Typing still on its way to the barcode is a step of its own, undone first.
    _flush_barcode();
    _document->undo_stack()->undo();
}

void DesignerWindow::_redo() {
    _flush_barcode();
    _document->undo_stack()->redo();
}

void DesignerWindow::_copy() {
    _flush_barcode();
    const QList<ResizableItem*> items = _selection();
    if (items.isEmpty()) return;
    auto mime = std::make_unique<QMimeData>();
    mime->setData(LabelDocument::MIME_TYPE, _document->clipboard_data(items));
    QGuiApplication::clipboard()->setMimeData(mime.release());  // the clipboard owns it
}

void DesignerWindow::_cut() {
    _copy();
    _document->remove(_selection(), QStringLiteral("Cortar"));
}

void DesignerWindow::_paste() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(LabelDocument::MIME_TYPE)) return;
    _document->add_records(_document->records_from_clipboard(mime->data(LabelDocument::MIME_TYPE)),
                           QStringLiteral("Pegar"));
}

void DesignerWindow::_duplicate() {
    _flush_barcode();
    std::vector<ElementRecord> records = records_of(_selection());
    for (ElementRecord& record : records) {
        record.x += DUPLICATE_OFFSET_MM;
        record.y += DUPLICATE_OFFSET_MM;
    }
    _document->add_records(records, QStringLiteral("Duplicar"));
}

void DesignerWindow::_select_all() {
    const QList<ResizableItem*> items = _document->elements();
    for (ResizableItem* item : items) item->setSelected(true);
}

// --- Saving and loading ------------------------------------------------------

void DesignerWindow::_show_status(const QString& message, int timeout_ms) {
    statusBar()->showMessage(message, timeout_ms);
}

bool DesignerWindow::_store(const QString& name, std::optional<qint64> id) {
    using i18n::tr;
    qint64 stored_id = 0;
    std::optional<QString> version;
    try {
        stored_id = _db.save_design(name, _document->width_mm(), _document->height_mm(),
                                    _document->document_text(), id);
        if (const std::optional<DesignRow> row = _db.get_design(stored_id)) version = stored_version(*row);
    } catch (const std::exception& error) {
        dialogs().warning(this, tr(QStringLiteral("Guardar")),
                          tr(QStringLiteral("No se pudo guardar la etiqueta.")) + QLatin1Char('\n') +
                              QString::fromUtf8(error.what()));
        return false;
    }
    _document->set_id(stored_id);
    _document->set_name(name);
    _document->set_stored_version(version);
    _document->set_saved();
    _update_title();
    _show_status(with_placeholder(tr(QStringLiteral("Guardado: {name}")), QStringLiteral("{name}"), name), 3000);
    return true;
}

bool DesignerWindow::_save() {
    using i18n::tr;
    _flush_barcode();
    const std::optional<qint64> id = _document->id();
    if (!id) return _save_as();
    std::optional<DesignRow> stored;
    try {
        stored = _db.get_design(*id);
    } catch (const std::exception& error) {
        dialogs().warning(this, tr(QStringLiteral("Guardar")),
                          tr(QStringLiteral("No se pudo guardar la etiqueta.")) + QLatin1Char('\n') +
                              QString::fromUtf8(error.what()));
        return false;
    }
    if (!stored) {
        // Deleted meanwhile (another copy of the program): keep the work under a name.
        dialogs().warning(this, tr(QStringLiteral("Guardar")),
                          with_placeholder(tr(QStringLiteral("La etiqueta “{name}” ya no existe en la biblioteca; "
                                                             "guárdala con un nombre.")),
                                           QStringLiteral("{name}"), _document->name()));
        return _save_as();
    }
    if (_document->stored_version() && stored_version(*stored) != *_document->stored_version()) {
        // Changed by another copy since it was opened or saved here: never overwrite it silently.
        const auto answer = dialogs().question(
            this, tr(QStringLiteral("Guardar")),
            with_placeholder(tr(QStringLiteral("Otra copia del programa cambió “{name}” después de abrirla aquí. "
                                               "¿Sobrescribir esos cambios? (No: guardarla como una etiqueta nueva)")),
                             QStringLiteral("{name}"), _document->name()),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) return false;
        if (answer == QMessageBox::No) return _save_as();
    }
    return _store(_document->name(), id);
}

bool DesignerWindow::_save_as() {
    using i18n::tr;
    _flush_barcode();
    const std::optional<QString> answer = dialogs().text_input(
        this, tr(QStringLiteral("Guardar diseño")), tr(QStringLiteral("Nombre del diseño:")), _document->name());
    if (!answer) return false;
    const QString name = answer->trimmed();
    if (name.isEmpty()) return false;
    // Always a new design; name and id change only once the store has it.
    return _store(name, std::nullopt);
}

void DesignerWindow::_load_design(qint64 design_id) {
    const std::optional<DesignRow> row = _db.get_design(design_id);
    // A missing design fails like an unreadable one: no designer opens on nothing.
    if (!row) throw std::runtime_error("design " + std::to_string(design_id) + " does not exist");

    RecordsRead read = read_records(row->data);
    if (read.error) throw DocumentError(read.error->toStdString());
    // The label keeps the stored size exactly; the spinners show one decimal.
    _document->reset(LabelDesign{row->width_mm, row->height_mm, std::move(read.records)});
    _document->set_id(design_id);
    _document->set_name(row->name);
    _document->set_stored_version(stored_version(*row));
    _update_title();
    {
        const QSignalBlocker block_w(_width_spin);
        const QSignalBlocker block_h(_height_spin);
        _width_spin->setValue(row->width_mm);
        _height_spin->setValue(row->height_mm);
    }

    if (BarcodeItem* barcode = _document->barcode()) {
        const int index = _symbology_combo->findData(barcode->symbology());
        if (index >= 0) {
            // Loading writes nothing into any element: no immediate update here.
            const QSignalBlocker block(_symbology_combo);
            _symbology_combo->setCurrentIndex(index);
        }
        _code_edit->setText(barcode->code());
    }
}

// --- Output --------------------------------------------------------------------
// In ui/designer/output_actions.cpp.

// --- Closing -----------------------------------------------------------------

bool DesignerWindow::_confirm_close() {
    using i18n::tr;
    _flush_barcode();
    if (!_document->is_modified()) return true;
    const auto answer = dialogs().question(
        this, QStringLiteral("Orlimba"),
        with_placeholder(tr(QStringLiteral("¿Guardar los cambios de “{name}”?")), QStringLiteral("{name}"),
                         _document->name()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return _save();
    return answer == QMessageBox::Discard;
}

bool DesignerWindow::_before_language_restart() {
    if (!_confirm_close()) return false;
    // Discarded changes reopen the stored design as it was saved; a new
    // design that was never saved reopens as a new label.
    lang_menu::reopen_after_restart(_document->id());
    return true;
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
    bool close = true;
    guarded([this, &close] {
        close = false;
        close = _confirm_close();
    });
    if (!close) {
        event->ignore();
        return;
    }
    guarded([this] {
        if (on_close) on_close(this);
    });
    event->accept();
}
