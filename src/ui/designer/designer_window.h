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

class BarcodeField;
class Database;
class DesignSession;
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
class PropertyPanel;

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
    // Offers "Elegir productos…" before printing a design with fields:
    // `choose` gets the design's id once it is stored (saved first when it
    // is new or changed).
    void set_choose_products(std::function<void(qint64 design_id)> choose);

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
    // "Unidades": lengths in millimetres or in inches (checkable, one checked).
    QAction* mm_units_action() const { return _mm_units_action; }
    QAction* inch_units_action() const { return _inch_units_action; }

    // The panels: the left column, the barcode group inside it, and the
    // design's life in the store.
    PropertyPanel* property_panel() const { return _panel; }
    BarcodeField* barcode_field() const { return _barcode_field; }
    DesignSession& session() const { return *_session; }

    // Panel widgets.
    QWidget* panel() const;
    QGroupBox* size_box() const;
    QComboBox* template_combo() const;
    QDoubleSpinBox* width_spin() const;
    QDoubleSpinBox* height_spin() const;
    QGroupBox* barcode_box() const;
    QComboBox* symbology_combo() const;
    QLineEdit* code_edit() const;
    QLabel* code_error() const;
    QPushButton* autogenerate_btn() const;
    QPushButton* add_text_btn() const;
    QPushButton* add_image_btn() const;
    QPushButton* add_rect_btn() const;
    QPushButton* delete_btn() const;
    QGroupBox* element_box() const;
    QPushButton* rotate_left_btn() const;
    QPushButton* rotate_right_btn() const;
    QPushButton* center_h_btn() const;
    QPushButton* center_v_btn() const;
    QPushButton* front_btn() const;
    QPushButton* back_btn() const;
    QGroupBox* text_box() const;
    QPlainTextEdit* text_edit() const;
    // "Insertar campo": a menu of the merge fields, each inserted at the text's cursor.
    QToolButton* insert_field_btn() const;
    // "Vista con producto": the design filled with a chosen product, beside the canvas.
    ProductPreview* product_preview() const { return _product_preview; }
    QFontComboBox* font_combo() const;
    QPushButton* bold_btn() const;
    QPushButton* text_color_btn() const;
    QGroupBox* shape_box() const;
    QPushButton* fill_color_btn() const;
    QPushButton* border_color_btn() const;
    QLabel* hint_label() const;
    // Single-shot, 180 ms; its timeout applies the data field to the barcode.
    QTimer* debounce_timer() const;

    // --- Output ------------------------------------------------------------
    // Printing and export of the design being edited ("Imprimir…",
    // "Imprimir varias…", "Exportar PNG…", "Exportar PDF…").
    OutputActions& output_actions() const { return *_output; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // --- Editing -----------------------------------------------------------
    // Runs a pending barcode update now, so what is stored, printed or
    // undone is what the field shows.
    void _flush_barcode();
    void _add_text();
    void _add_rect();
    void _add_line();
    void _add_image();
    void _delete_selected();
    void _rotate_selected(double degrees);
    void _center_selected(bool horizontal);
    void _nudge(double dx_mm, double dy_mm);
    void _restack(bool front);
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
    // The name "Guardar" proposes: the design's own, or for a label never
    // saved the plain text of its name element.
    QString _proposed_name() const;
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
    // The "Unidades" menu; the choice is stored per user.
    void _build_units_menu();
    void _set_unit(bool inches);
    // Qt's undo or redo entry of the document's stack, on the toolbar.
    QAction* _add_stack_action(bool undo);
    void _build_actions();
    void _build_panel();
    void _connect_panel();
    // Everything the panels show, from the document.
    void _sync_panel();
    void _show_status(const QString& message, int timeout_ms);
    void _update_title();

    Database& _db;
    LabelDocument* _document = nullptr;
    std::unique_ptr<DesignSession> _session;
    LabelView* _view = nullptr;
    // Serial of the current arrow-key run: a run of nudges is one undo step.
    int _nudge_run = 0;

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
    QAction* _mm_units_action = nullptr;
    QAction* _inch_units_action = nullptr;

    PropertyPanel* _panel = nullptr;
    BarcodeField* _barcode_field = nullptr;
    ProductPreview* _product_preview = nullptr;
    std::unique_ptr<OutputActions> _output;
};
