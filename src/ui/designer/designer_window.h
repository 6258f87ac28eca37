#pragma once
// The designer window: one label design edited on a millimetre scene, with a
// toolbar, a property panel on the left and the zoomable view. Saves to and
// loads from the label store, exports PNG and prints.

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

#include "model/records.h"

class Database;
class LabelDocument;
class LabelScene;
class LabelView;
class ResizableItem;
class BarcodeItem;
class TextItem;

class QAction;
class QCloseEvent;
class QComboBox;
class QDoubleSpinBox;
class QFont;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;
class ProductPreview;
class OutputActions;

class DesignerWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds (does not show) the window. Without a design id it starts a new
    // design with the default label; with one it loads that design and throws
    // a std::exception (what() says why) when the design does not exist or its
    // document cannot be read, so no half-loaded designer is ever shown.
    // `db` is shared and must outlive the window.
    explicit DesignerWindow(Database& db, std::optional<qint64> design_id = std::nullopt,
                            QWidget* parent = nullptr);
    ~DesignerWindow() override;

    // Called with this window whenever it closes (toolbar "back" or the
    // window's own close button), before the close completes.
    std::function<void(DesignerWindow*)> on_close;

    Database& db() const { return _db; }
    // The design the window edits: scene, id, name, barcode and undo stack. Owned by the window.
    LabelDocument* document() const { return _document; }
    // No value until the first save as of a new design.
    std::optional<qint64> design_id() const;
    const QString& design_name() const;

    // The document's scene and the view that shows it.
    LabelScene* scene() const;
    LabelView* view() const { return _view; }
    // The barcode element the panel's barcode fields drive, or nullptr.
    BarcodeItem* barcode_item() const;

    QToolBar* toolbar() const { return _toolbar; }
    // Toolbar entries, in toolbar order.
    QAction* back_action() const { return _back_action; }
    QAction* save_action() const { return _save_action; }
    QAction* save_as_action() const { return _save_as_action; }
    QAction* undo_action() const { return _undo_action; }
    QAction* redo_action() const { return _redo_action; }
    QAction* zoom_in_action() const { return _zoom_in_action; }
    QAction* zoom_out_action() const { return _zoom_out_action; }
    QAction* fit_action() const { return _fit_action; }
    QAction* print_action() const { return _print_action; }
    QAction* print_batch_action() const { return _print_batch_action; }
    QAction* export_action() const { return _export_action; }
    QAction* export_pdf_action() const { return _export_pdf_action; }
    // Window actions reached by keyboard (and the stacking buttons).
    QAction* copy_action() const { return _copy_action; }
    QAction* cut_action() const { return _cut_action; }
    QAction* paste_action() const { return _paste_action; }
    QAction* duplicate_action() const { return _duplicate_action; }
    QAction* select_all_action() const { return _select_all_action; }
    QAction* front_action() const { return _front_action; }
    QAction* back_stack_action() const { return _back_stack_action; }

    // Panel widgets.
    QWidget* panel() const { return _panel; }
    QGroupBox* size_box() const { return _size_box; }
    QComboBox* template_combo() const { return _template_combo; }
    QDoubleSpinBox* width_spin() const { return _width_spin; }
    QDoubleSpinBox* height_spin() const { return _height_spin; }
    QGroupBox* barcode_box() const { return _barcode_box; }
    QComboBox* symbology_combo() const { return _symbology_combo; }
    QLineEdit* code_edit() const { return _code_edit; }
    QLabel* code_error() const { return _code_error; }
    QPushButton* autogenerate_btn() const { return _autogenerate_btn; }
    QPushButton* add_text_btn() const { return _add_text_btn; }
    QPushButton* add_image_btn() const { return _add_image_btn; }
    QPushButton* add_rect_btn() const { return _add_rect_btn; }
    QPushButton* delete_btn() const { return _delete_btn; }
    QGroupBox* element_box() const { return _element_box; }
    QPushButton* rotate_left_btn() const { return _rotate_left_btn; }
    QPushButton* rotate_right_btn() const { return _rotate_right_btn; }
    QPushButton* center_h_btn() const { return _center_h_btn; }
    QPushButton* center_v_btn() const { return _center_v_btn; }
    QPushButton* front_btn() const { return _front_btn; }
    QPushButton* back_btn() const { return _back_btn; }
    QGroupBox* text_box() const { return _text_box; }
    QPlainTextEdit* text_edit() const { return _text_edit; }
    // "Insertar campo": a menu of the merge fields, each inserted at the text's cursor.
    QToolButton* insert_field_btn() const { return _insert_field_btn; }
    // "Vista con producto": the design filled with a chosen product, beside the canvas.
    ProductPreview* product_preview() const { return _product_preview; }
    QFontComboBox* font_combo() const { return _font_combo; }
    QPushButton* bold_btn() const { return _bold_btn; }
    QPushButton* text_color_btn() const { return _text_color_btn; }
    QGroupBox* shape_box() const { return _shape_box; }
    QPushButton* fill_color_btn() const { return _fill_color_btn; }
    QPushButton* border_color_btn() const { return _border_color_btn; }
    QLabel* hint_label() const { return _hint_label; }
    // Single-shot, 180 ms; its timeout applies the data field to the barcode.
    QTimer* debounce_timer() const { return _debounce; }

    // --- Barcode fields ----------------------------------------------------
    // The debounced update: validates the data field and hands it to the barcode.
    void _update_barcode();
    // The line under "Datos" warns while the barcode's bars are too thin to
    // scan reliably at its box size; the symbol is still drawn.
    void _update_scan_warning();
    // The hint line names the elements lying outside the label or over its
    // edge; otherwise it shows the usage hint.
    void _update_hint();

    // --- Output ------------------------------------------------------------
    // Printing and export of the design being edited ("Imprimir…",
    // "Imprimir varias…", "Exportar PNG…", "Exportar PDF…").
    OutputActions& output_actions() const { return *_output; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // --- Panel state -------------------------------------------------------
    // The symbology key of the selector's current entry.
    QString _symbology() const;
    // The selected elements, topmost first.
    QList<ResizableItem*> _selection() const;
    // The first selected text, box or barcode element (never an image), or nullptr.
    ResizableItem* _selected() const;
    void _on_selection();
    // Shows what the document holds: size fields, template, barcode fields, element groups.
    void _sync_panel();
    void _sync_template();
    void _apply_template();
    void _on_width_changed();
    void _on_height_changed();

    // --- Editing -----------------------------------------------------------
    void _schedule_barcode();
    // Runs a pending debounced update now, so what is stored, printed or
    // undone is what the field shows.
    void _flush_barcode();
    void _show_code_validation();
    void _autogenerate();
    void _add_text();
    void _add_rect();
    void _add_image();
    void _delete_selected();
    void _rotate_selected(double degrees);
    void _center_selected(bool horizontal);
    void _nudge(double dx_mm, double dy_mm);
    void _restack(bool front);
    void _on_text_edited();
    void _on_font_changed(const QFont& font);
    void _on_bold_toggled(bool checked);
    void _pick_text_color();
    void _pick_fill_color();
    void _pick_border_color();
    void _undo();
    void _redo();
    void _copy();
    void _cut();
    void _paste();
    void _duplicate();
    void _select_all();

    // --- Saving ------------------------------------------------------------
    // True when the design is stored afterwards.
    bool _save();
    bool _save_as();
    // Writes the design under `name` (a new design without an id); false
    // after telling the user why it failed.
    bool _store(const QString& name, std::optional<qint64> id);
    // Closing with changes: asks whether to save; false when the window stays open.
    bool _confirm_close();
    // Before a language restart: the unsaved-changes question, then the
    // design to reopen; false keeps the program as it is.
    bool _before_language_restart();
    // The usual size, never larger than the screen's free area.
    void _fit_to_screen();

    void _build_toolbar();
    void _build_actions();
    void _build_panel();
    // The merge-field widgets of the panel, each built on its own.
    QWidget* _build_insert_field();
    QWidget* _build_product_preview();
    void _connect_panel();
    void _new_default_label();
    void _load_design(qint64 design_id);
    void _show_status(const QString& message, int timeout_ms);
    void _update_title();
    static QDoubleSpinBox* _mm_spin(double value);

    Database& _db;
    LabelDocument* _document = nullptr;
    LabelView* _view = nullptr;
    // Serial of the current arrow-key run: a run of nudges is one undo step.
    int _nudge_run = 0;
    QList<ResizableItem*> _nudge_items;
    bool _syncing = false;

    QToolBar* _toolbar = nullptr;
    QAction* _back_action = nullptr;
    QAction* _save_action = nullptr;
    QAction* _save_as_action = nullptr;
    QAction* _undo_action = nullptr;
    QAction* _redo_action = nullptr;
    QAction* _zoom_in_action = nullptr;
    QAction* _zoom_out_action = nullptr;
    QAction* _fit_action = nullptr;
    QAction* _print_action = nullptr;
    QAction* _print_batch_action = nullptr;
    QAction* _export_action = nullptr;
    QAction* _export_pdf_action = nullptr;
    QAction* _copy_action = nullptr;
    QAction* _cut_action = nullptr;
    QAction* _paste_action = nullptr;
    QAction* _duplicate_action = nullptr;
    QAction* _select_all_action = nullptr;
    QAction* _front_action = nullptr;
    QAction* _back_stack_action = nullptr;

    QWidget* _panel = nullptr;
    QGroupBox* _size_box = nullptr;
    QComboBox* _template_combo = nullptr;
    QDoubleSpinBox* _width_spin = nullptr;
    QDoubleSpinBox* _height_spin = nullptr;
    QGroupBox* _barcode_box = nullptr;
    QComboBox* _symbology_combo = nullptr;
    QLineEdit* _code_edit = nullptr;
    QLabel* _code_error = nullptr;
    QPushButton* _autogenerate_btn = nullptr;
    QPushButton* _add_text_btn = nullptr;
    QPushButton* _add_image_btn = nullptr;
    QPushButton* _add_rect_btn = nullptr;
    QPushButton* _delete_btn = nullptr;
    QGroupBox* _element_box = nullptr;
    QPushButton* _rotate_left_btn = nullptr;
    QPushButton* _rotate_right_btn = nullptr;
    QPushButton* _center_h_btn = nullptr;
    QPushButton* _center_v_btn = nullptr;
    QPushButton* _front_btn = nullptr;
    QPushButton* _back_btn = nullptr;
    QGroupBox* _text_box = nullptr;
    QPlainTextEdit* _text_edit = nullptr;
    QToolButton* _insert_field_btn = nullptr;
    ProductPreview* _product_preview = nullptr;
    QFontComboBox* _font_combo = nullptr;
    QPushButton* _bold_btn = nullptr;
    QPushButton* _text_color_btn = nullptr;
    QGroupBox* _shape_box = nullptr;
    QPushButton* _fill_color_btn = nullptr;
    QPushButton* _border_color_btn = nullptr;
    QLabel* _hint_label = nullptr;
    QTimer* _debounce = nullptr;
    std::unique_ptr<OutputActions> _output;
    bool _scan_warning_shown = false;  // _code_error holds the scan warning
};
