#include "ui/designer/designer_window.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "barcode/barcodes.h"
#include "store/database.h"
#include "scene/design_renderer.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "scene/label_scene.h"
#include "base/i18n.h"
#include "merge/fields.h"
#include "render/output.h"
#include "render/stock_print.h"
#include "stock/print_settings.h"
#include "ui/designer/barcode_field.h"
#include "ui/designer/design_session.h"
#include "ui/designer/label_view.h"
#include "ui/designer/output_actions.h"
#include "ui/designer/property_panel.h"
#include "ui/common/dialogs.h"
#include "ui/common/icons.h"
#include "ui/common/lang_menu.h"
#include "ui/print/print_batch.h"
#include "ui/designer/product_preview.h"
#include "ui/common/qt_helpers.h"

namespace {

const QString SAMPLE_CODE = QStringLiteral("4006381333931");
// Arrow keys move the selection by this much, with Shift by the larger step.
constexpr double NUDGE_MM = 0.5;
constexpr double NUDGE_SHIFT_MM = 5.0;
// Duplicates land this far down and right of their originals.
constexpr double DUPLICATE_OFFSET_MM = 2.0;
// New elements keep this far from the label's edges (the document's placement does too).
constexpr double NEW_ELEMENT_MARGIN_MM = 1.5;

QString design_title(const QString& name) {
    return QStringLiteral("Orlimba — ") + name;
}

}  // namespace

DesignerWindow::DesignerWindow(Database& db, std::optional<qint64> design_id, QWidget* parent)
    : QMainWindow(parent), _db(db) {
    _fit_to_screen();

    _document = new LabelDocument(this);
    _document->set_name(tr("Etiqueta sin título"));
    _session = std::make_unique<DesignSession>(_db, *_document);
    _update_title();
    _view = new LabelView(_document->scene());
    // Words typed on the canvas are one step, like any other change of the text.
    connect(_view, &LabelView::text_edited, this, [this](TextItem* text, const QString& words) {
        guarded([this, text, &words] {
            ElementRecord record = text->to_record();
            record.text = words;
            _document->change({text}, {record}, QStringLiteral("Texto"));
        });
    });
    _output = std::make_unique<OutputActions>(
        this, _db, [this] { return _document; }, [this] { _flush_barcode(); },
        [this](const QString& message, int timeout_ms) { _show_status(message, timeout_ms); }, SAMPLE_CODE);

    // The unsaved-changes question comes before a language restart, and the
    // restarted program opens this design again.
    lang_menu::add_language_menu(this, [this] { return _before_language_restart(); });
    _build_toolbar();
    _build_actions();
    _build_panel();
    _build_units_menu();
    _output->preview_product = [this] { return _product_preview->product(); };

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
            _session->load(*design_id);
        } catch (...) {
            // The destructor will not run: cut the document's signals before
            // the base classes tear it down under a half-built window.
            disconnect(_document, nullptr, this, nullptr);
            disconnect(_document->scene(), nullptr, this, nullptr);
            disconnect(_document->undo_stack(), nullptr, this, nullptr);
            _barcode_field->debounce_timer()->stop();
            throw;
        }
        _update_title();
        _panel->show_document();
        _barcode_field->show_opened();
    } else {
        _session->start_new(_barcode_field->code_edit()->text(), _barcode_field->symbology());
        _panel->show_document();  // the template names the new label's stock
    }

    // Connected once the design is there: building it is no edit.
    connect(_document->scene(), &QGraphicsScene::selectionChanged, this, [this] {
        guarded([this] {
            // A new selection starts a new run of arrow-key moves and typing.
            ++_nudge_run;
            _panel->selection_changed();
        });
    });
    connect(_document->undo_stack(), &QUndoStack::indexChanged, this, [this] { guarded([this] { _sync_panel(); }); });
    // A stretched barcode box can cross the scanners' limit either way; a
    // moved element can cross the label's edge.
    connect(_document->scene(), &QGraphicsScene::changed, this, [this] {
        guarded([this] {
            _barcode_field->update_scan_warning();
            _panel->update_hint();
        });
    });
    connect(_document, &LabelDocument::label_size_changed, this, [this] {
        guarded([this] {
            _sync_panel();
            _view->fit_label();
        });
    });
    // A drag or resize starting on the canvas takes the typed code first, as a step of its own.
    connect(_document, &LabelDocument::gesture_starting, this, [this] { guarded([this] { _flush_barcode(); }); });

    // The coordinator shows the window right after construction; fit once it has its size.
    LabelView* view = _view;
    // A zoom by hand in the meantime wins.
    QTimer::singleShot(60, view, [view] {
        guarded([view] {
            if (view->fits_on_resize()) view->fit_label();
        });
    });

    _panel->selection_changed();
    _panel->update_hint();
}

DesignerWindow::~DesignerWindow() {
    // Destroying the document deselects its items; no handler may run on a dying window.
    disconnect(_document, nullptr, this, nullptr);
    disconnect(_document->scene(), nullptr, this, nullptr);
    disconnect(_document->undo_stack(), nullptr, this, nullptr);
}

void DesignerWindow::_fit_to_screen() {
    // On a small screen (a netbook) it fills the screen's free area instead.
    fit_to_screen(this, QSize(1120, 700), true);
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

QWidget* DesignerWindow::panel() const { return _panel; }
QGroupBox* DesignerWindow::size_box() const { return _panel->size_box(); }
QComboBox* DesignerWindow::template_combo() const { return _panel->template_combo(); }
QDoubleSpinBox* DesignerWindow::width_spin() const { return _panel->width_spin(); }
QDoubleSpinBox* DesignerWindow::height_spin() const { return _panel->height_spin(); }
QGroupBox* DesignerWindow::barcode_box() const { return _barcode_field; }
QComboBox* DesignerWindow::symbology_combo() const { return _barcode_field->symbology_combo(); }
QLineEdit* DesignerWindow::code_edit() const { return _barcode_field->code_edit(); }
QLabel* DesignerWindow::code_error() const { return _barcode_field->code_error(); }
QPushButton* DesignerWindow::autogenerate_btn() const { return _barcode_field->autogenerate_button(); }
QPushButton* DesignerWindow::add_text_btn() const { return _panel->add_text_btn(); }
QPushButton* DesignerWindow::add_image_btn() const { return _panel->add_image_btn(); }
QPushButton* DesignerWindow::add_rect_btn() const { return _panel->add_rect_btn(); }
QPushButton* DesignerWindow::delete_btn() const { return _panel->delete_btn(); }
QGroupBox* DesignerWindow::element_box() const { return _panel->element_box(); }
QPushButton* DesignerWindow::rotate_left_btn() const { return _panel->rotate_left_btn(); }
QPushButton* DesignerWindow::rotate_right_btn() const { return _panel->rotate_right_btn(); }
QPushButton* DesignerWindow::center_h_btn() const { return _panel->center_h_btn(); }
QPushButton* DesignerWindow::center_v_btn() const { return _panel->center_v_btn(); }
QPushButton* DesignerWindow::front_btn() const { return _panel->front_btn(); }
QPushButton* DesignerWindow::back_btn() const { return _panel->back_btn(); }
QGroupBox* DesignerWindow::text_box() const { return _panel->text_box(); }
QPlainTextEdit* DesignerWindow::text_edit() const { return _panel->text_edit(); }
QToolButton* DesignerWindow::insert_field_btn() const { return _panel->insert_field_btn(); }
QFontComboBox* DesignerWindow::font_combo() const { return _panel->font_combo(); }
QPushButton* DesignerWindow::bold_btn() const { return _panel->bold_btn(); }
QPushButton* DesignerWindow::text_color_btn() const { return _panel->text_color_btn(); }
QGroupBox* DesignerWindow::shape_box() const { return _panel->shape_box(); }
QPushButton* DesignerWindow::fill_color_btn() const { return _panel->fill_color_btn(); }
QPushButton* DesignerWindow::border_color_btn() const { return _panel->border_color_btn(); }
QLabel* DesignerWindow::hint_label() const { return _panel->hint_label(); }
QTimer* DesignerWindow::debounce_timer() const { return _barcode_field->debounce_timer(); }

void DesignerWindow::_update_title() {
    setWindowTitle(_document->id() ? design_title(_document->name())
                                   : tr("Orlimba — Diseñador de etiquetas"));
}

void DesignerWindow::_build_toolbar() {
    _toolbar = new QToolBar(this);
    _toolbar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, _toolbar);

    auto add = [this](const QString& text, auto handler) {
        QAction* action = _toolbar->addAction(text);
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { handler(this); }); });
        return action;
    };

    _back_action = add(tr("← Mis etiquetas"), [](DesignerWindow* w) { w->close(); });
    _toolbar->addSeparator();
    _save_action = add(tr("Guardar"), [](DesignerWindow* w) { w->_save(); });
    _save_action->setShortcut(QKeySequence::Save);
    _save_as_action = add(tr("Guardar como…"), [](DesignerWindow* w) { w->_save_as(); });
    _save_as_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    _undo_action = _add_stack_action(true);
    _undo_action->setShortcut(QKeySequence::Undo);
    _redo_action = _add_stack_action(false);
    _redo_action->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    _toolbar->addSeparator();
    _zoom_in_action = add(tr("Acercar +"), [](DesignerWindow* w) { w->_view->zoom_in(); });
    _zoom_out_action = add(tr("Alejar −"), [](DesignerWindow* w) { w->_view->zoom_out(); });
    _fit_action = add(tr("Ajustar"), [](DesignerWindow* w) { w->_view->fit_label(); });
    _toolbar->addSeparator();
    _print_action = add(tr("Imprimir…"), [](DesignerWindow* w) { w->_output->print(); });
    _print_action->setShortcut(QKeySequence::Print);
    _print_batch_action = add(tr("Imprimir varias…"), [](DesignerWindow* w) { w->_output->print_batch(); });
    _export_action = add(tr("Exportar PNG…"), [](DesignerWindow* w) { w->_output->export_png(); });
    _export_pdf_action = add(tr("Exportar PDF…"), [](DesignerWindow* w) { w->_output->export_pdf(); });
    _zoom_in_action->setShortcut(QKeySequence::ZoomIn);
    _zoom_out_action->setShortcut(QKeySequence::ZoomOut);
    _fit_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    // Icons from the desktop's theme, each entry's word under its icon; the
    // tooltip names the shortcut.
    _toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct {
        QAction* action;
        const char* icon;
    } themed[] = {{_back_action, "go-previous"},         {_save_action, "document-save"},
                  {_save_as_action, "document-save-as"}, {_undo_action, "edit-undo"},
                  {_redo_action, "edit-redo"},           {_zoom_in_action, "zoom-in"},
                  {_zoom_out_action, "zoom-out"},        {_fit_action, "zoom-fit-best"},
                  {_print_action, "document-print"},     {_print_batch_action, "x-office-spreadsheet"},
                  {_export_action, "image-x-generic"},   {_export_pdf_action, "x-office-document"}};
    for (const auto& entry : themed) {
        entry.action->setIcon(icons::themed(QString::fromLatin1(entry.icon)));
        icons::keep_tooltip(entry.action);
    }
}

QAction* DesignerWindow::_add_stack_action(bool undo) {
    QUndoStack* stack = _document->undo_stack();
    const QString text = undo ? tr("Deshacer") : tr("Rehacer");
    // Enabled with the stack. Qt names the step after the prefix; the entry
    // keeps the plain word, so the toolbar does not change width with each step.
    QAction* action = undo ? stack->createUndoAction(this, text) : stack->createRedoAction(this, text);
    action->setText(text);
    connect(stack, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged, action,
            [action, text] { action->setText(text); });
    // Typing still on its way to the barcode becomes a step of its own first.
    if (!disconnect(action, &QAction::triggered, stack, undo ? &QUndoStack::undo : &QUndoStack::redo))
        qWarning("undo entry: Qt's own connection not found");
    connect(action, &QAction::triggered, this, [this, undo] { guarded([this, undo] { undo ? _undo() : _redo(); }); });
    _toolbar->addAction(action);
    return action;
}

void DesignerWindow::_build_actions() {
    // Window-wide shortcuts; a focused text field takes its own undo, copy,
    // paste and select-all first (it claims them through ShortcutOverride).
    auto add = [this](QWidget* owner, const QString& text, const QList<QKeySequence>& keys,
                      Qt::ShortcutContext context, auto handler) {
        auto* action = new QAction(text, owner);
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
    _front_action = add(this, tr("Traer al frente"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)},
                        window, [](DesignerWindow* w) { w->_restack(true); });
    _back_stack_action = add(this, tr("Enviar al fondo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)},
                             window, [](DesignerWindow* w) { w->_restack(false); });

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


void DesignerWindow::_build_units_menu() {
    QMenu* menu = menuBar()->addMenu(tr("Unidades"));
    auto* group = new QActionGroup(menu);
    _mm_units_action = menu->addAction(tr("mm"));
    _inch_units_action = menu->addAction(tr("pulgadas"));
    for (QAction* action : {_mm_units_action, _inch_units_action}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    const bool inches = _panel->unit() == units::Unit::Inches;
    (inches ? _inch_units_action : _mm_units_action)->setChecked(true);
    connect(_mm_units_action, &QAction::triggered, this, [this] { guarded([this] { _set_unit(false); }); });
    connect(_inch_units_action, &QAction::triggered, this, [this] { guarded([this] { _set_unit(true); }); });
}

void DesignerWindow::_set_unit(bool inches) {
    const units::Unit unit = inches ? units::Unit::Inches : units::Unit::Mm;
    // The fields change even when the choice cannot be stored: it holds for this window.
    _panel->set_unit(unit);
    try {
        units::store(unit);
    } catch (const std::exception& error) {
        dialogs().warning(this, tr("Unidades"),
                          tr("No se pudo guardar la unidad elegida; vale solo para esta ventana.") +
                              QLatin1Char('\n') + QString::fromUtf8(error.what()));
    }
}

void DesignerWindow::_build_panel() {
    // Created with the window as parent; the panel's layout and the scroll area adopt them.
    _barcode_field = new BarcodeField(_db, *_document, this);
    _product_preview = new ProductPreview(_db, *_document, this);
    _panel = new PropertyPanel(*_document, _barcode_field, _product_preview, this);
    _connect_panel();
}

void DesignerWindow::_connect_panel() {
    auto run = [this](auto action) { return [this, action] { guarded([this, action] { action(this); }); }; };
    connect(_panel->add_text_btn(), &QPushButton::clicked, this, run([](DesignerWindow* w) { w->_add_text(); }));
    connect(_panel->add_image_btn(), &QPushButton::clicked, this, run([](DesignerWindow* w) { w->_add_image(); }));
    connect(_panel->add_rect_btn(), &QPushButton::clicked, this, run([](DesignerWindow* w) { w->_add_rect(); }));
    connect(_panel->add_line_btn(), &QPushButton::clicked, this, run([](DesignerWindow* w) { w->_add_line(); }));
    connect(_panel->delete_btn(), &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_delete_selected(); }));
    connect(_panel->rotate_left_btn(), &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_rotate_selected(-90.0); }));
    connect(_panel->rotate_right_btn(), &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_rotate_selected(90.0); }));
    connect(_panel->center_h_btn(), &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_center_selected(true); }));
    connect(_panel->center_v_btn(), &QPushButton::clicked, this,
            run([](DesignerWindow* w) { w->_center_selected(false); }));
    connect(_panel->front_btn(), &QPushButton::clicked, _front_action, &QAction::trigger);
    connect(_panel->back_btn(), &QPushButton::clicked, _back_stack_action, &QAction::trigger);
}

void DesignerWindow::_sync_panel() {
    _panel->show_document();
    _barcode_field->show_document();
}

// --- Editing commands --------------------------------------------------------

void DesignerWindow::_flush_barcode() {
    _barcode_field->apply_pending();
}

void DesignerWindow::_add_text() {
    ElementRecord record;
    record.kind = ElementRecord::Kind::Text;
    record.text = tr("Texto");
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

void DesignerWindow::_add_line() {
    ElementRecord record;
    record.kind = ElementRecord::Kind::Line;
    // A level separator, 40 mm long or as long as the label allows.
    record.w = std::max(MIN_MM, std::min(40.0, _document->width_mm() - 2 * NEW_ELEMENT_MARGIN_MM));
    record.h = 0.0;
    // Placed as a thin strip, the line along its middle.
    const double strip = 2.0;
    const QPointF at = _document->free_position(record.w, strip);
    record.x = at.x();
    record.y = at.y() + strip / 2.0;
    _document->add_records({record}, QStringLiteral("Añadir línea"));
    // The new element is selected: Delete and the arrow keys act on it next.
    _view->setFocus();
}

void DesignerWindow::_add_image() {
    const QString path =
        dialogs().open_file_name(this, tr("Elegir logo, imagen o vector"), QString(),
                                 tr("Imágenes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)"));
    if (path.isEmpty()) return;

    std::unique_ptr<ImageItem> item;
    try {
        item = ImageItem::from_file(path);
        if (!item) throw ImageError("No se pudo leer la imagen.");
    } catch (const std::exception& error) {
        dialogs().warning(this, tr("No se pudo importar"), QString::fromUtf8(error.what()));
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
    _document->remove(selected_elements(*_document), QStringLiteral("Eliminar"));
}

void DesignerWindow::_rotate_selected(double degrees) {
    ResizableItem* item = panel_element(selected_elements(*_document));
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
    ResizableItem* item = panel_element(selected_elements(*_document));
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
    const QList<ResizableItem*> items = selected_elements(*_document);
    if (items.isEmpty()) return;
    _document->move_by(items, QPointF(dx_mm, dy_mm), QStringLiteral("nudge %1").arg(_nudge_run));
}

void DesignerWindow::_restack(bool front) {
    _document->restack(selected_elements(*_document), front);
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
    const QList<ResizableItem*> items = selected_elements(*_document);
    if (items.isEmpty()) return;
    auto mime = std::make_unique<QMimeData>();
    mime->setData(LabelDocument::MIME_TYPE, _document->clipboard_data(items));
    QGuiApplication::clipboard()->setMimeData(mime.release());  // the clipboard owns it
}

void DesignerWindow::_cut() {
    _copy();
    _document->remove(selected_elements(*_document), QStringLiteral("Cortar"));
}

void DesignerWindow::_paste() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(LabelDocument::MIME_TYPE)) return;
    _document->add_records(_document->records_from_clipboard(mime->data(LabelDocument::MIME_TYPE)),
                           QStringLiteral("Pegar"));
}

void DesignerWindow::_duplicate() {
    _flush_barcode();
    std::vector<ElementRecord> records = records_of(selected_elements(*_document));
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
    try {
        _session->store(name, id);
    } catch (const StoreConflict&) {
        // Changed or deleted by another copy between the question and the
        // save: ask again with what the store holds now.
        return _save();
    } catch (const std::exception& error) {
        dialogs().warning(
            this, tr("Guardar"),
            tr("No se pudo guardar la etiqueta.") + QLatin1Char('\n') + QString::fromUtf8(error.what()));
        return false;
    }
    _update_title();
    _show_status(tr("Guardado: %1").arg(name), 3000);
    return true;
}

bool DesignerWindow::_save() {
    _flush_barcode();
    const std::optional<qint64> id = _document->id();
    if (!id) return _save_as();
    DesignSession::Stored stored = DesignSession::Stored::AsOpened;
    try {
        stored = _session->stored_state();
    } catch (const std::exception& error) {
        dialogs().warning(
            this, tr("Guardar"),
            tr("No se pudo guardar la etiqueta.") + QLatin1Char('\n') + QString::fromUtf8(error.what()));
        return false;
    }
    if (stored == DesignSession::Stored::Missing) {
        // Deleted meanwhile (another copy of the program): keep the work under a name.
        dialogs().warning(this, tr("Guardar"),
                          tr("La etiqueta “%1” ya no existe en la biblioteca; guárdala con un nombre.")
                              .arg(_document->name()));
        return _save_as();
    }
    if (stored == DesignSession::Stored::ChangedElsewhere) {
        // Changed by another copy since it was opened or saved here: never overwrite it silently.
        const auto answer =
            dialogs().question(this, tr("Guardar"),
                               tr("Otra copia del programa cambió “%1” después de abrirla aquí. "
                                  "¿Sobrescribir esos cambios? (No: guardarla como una etiqueta nueva)")
                                   .arg(_document->name()),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) return false;
        if (answer == QMessageBox::No) return _save_as();
        try {
            _session->overwrite_changes_elsewhere();
        } catch (const std::exception& error) {
            dialogs().warning(this, tr("Guardar"),
                              tr("No se pudo guardar la etiqueta.") + QLatin1Char('\n') +
                                  QString::fromUtf8(error.what()));
            return false;
        }
    }
    return _store(_document->name(), id);
}

QString DesignerWindow::_proposed_name() const {
    if (_document->id()) return _document->name();
    for (const ElementRecord& record : _document->design().records) {
        if (record.kind != ElementRecord::Kind::Text || record.role != QLatin1String("name")) continue;
        // A name made of fields names every product, not this design; a new
        // label's own text names nothing yet.
        const QString text = record.text.simplified();
        if (!text.isEmpty() && text != new_label_name_text() && merge::fields_in(record.text).isEmpty())
            return text;
    }
    return _document->name();
}

void DesignerWindow::set_choose_products(std::function<void(qint64 design_id)> choose) {
    if (!choose) {
        _output->choose_products = nullptr;
        return;
    }
    _output->choose_products = [this, choose = std::move(choose)] {
        // The products print the stored design: it is saved first.
        if ((!_document->id() || _session->has_unsaved_changes()) && !_save()) return;
        if (const std::optional<qint64> id = _document->id()) choose(*id);
    };
}

bool DesignerWindow::_save_as() {
    _flush_barcode();
    const std::optional<QString> answer =
        dialogs().text_input(this, tr("Guardar diseño"), tr("Nombre del diseño:"), _proposed_name());
    if (!answer) return false;
    const QString name = answer->trimmed();
    if (name.isEmpty()) return false;
    // Always a new design; name and id change only once the store has it.
    return _store(name, std::nullopt);
}

// --- Output --------------------------------------------------------------------
// In ui/designer/output_actions.cpp.

// --- Closing -----------------------------------------------------------------

bool DesignerWindow::_confirm_close() {
    _flush_barcode();
    if (!_session->has_unsaved_changes()) return true;
    const auto answer = dialogs().question(
        this, QStringLiteral("Orlimba"), tr("¿Guardar los cambios de “%1”?").arg(_document->name()),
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
