#pragma once
// The designer window: one label design edited on a millimetre scene, with a
// toolbar, a property panel on the left and the zoomable view. Saves to and
// loads from the label store, exports PNG and prints.

#include <QImage>
#include <QMainWindow>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "document/records.h"

class Database;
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
    // No value until the first save as of a new design.
    std::optional<qint64> design_id() const { return _design_id; }
    const QString& design_name() const { return _design_name; }

    // Owned by the window (Qt parent).
    LabelScene* scene() const { return _scene; }
    LabelView* view() const { return _view; }
    // The barcode element the panel's barcode fields drive; the scene owns it.
    BarcodeItem* barcode_item() const { return _barcode; }

    QToolBar* toolbar() const { return _toolbar; }
    // Toolbar entries, in toolbar order.
    QAction* back_action() const { return _back_action; }
    QAction* save_action() const { return _save_action; }
    QAction* save_as_action() const { return _save_as_action; }
    QAction* zoom_in_action() const { return _zoom_in_action; }
    QAction* zoom_out_action() const { return _zoom_out_action; }
    QAction* fit_action() const { return _fit_action; }
    QAction* print_action() const { return _print_action; }
    QAction* print_batch_action() const { return _print_batch_action; }
    QAction* export_action() const { return _export_action; }
    QAction* export_pdf_action() const { return _export_pdf_action; }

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
    QGroupBox* text_box() const { return _text_box; }
    QPlainTextEdit* text_edit() const { return _text_edit; }
    QFontComboBox* font_combo() const { return _font_combo; }
    QPushButton* bold_btn() const { return _bold_btn; }
    QPushButton* text_color_btn() const { return _text_color_btn; }
    QGroupBox* shape_box() const { return _shape_box; }
    QPushButton* fill_color_btn() const { return _fill_color_btn; }
    QPushButton* border_color_btn() const { return _border_color_btn; }
    QLabel* hint_label() const { return _hint_label; }
    // Single-shot, 180 ms; its timeout runs _update_barcode.
    QTimer* debounce_timer() const { return _debounce; }

    // --- Panel state -------------------------------------------------------
    // The symbology key of the selector's current entry.
    QString _symbology() const;
    // The first selected text, box or barcode element (never an image), or nullptr.
    ResizableItem* _selected() const;
    // The remembered barcode element, recreated at the scene origin when it
    // was deleted. Never nullptr.
    BarcodeItem* _ensure_barcode();
    void _on_selection();
    void _apply_template();
    void _resize_label();

    // --- Editing commands --------------------------------------------------
    void _schedule_barcode();
    void _update_barcode();
    // The line under "Datos" warns while the barcode's bars are too thin to
    // scan reliably at its box size; the symbol is still drawn.
    void _update_scan_warning();
    void _autogenerate();
    // Sizes in mm; without `at` the element goes to 10 % of the label's size.
    TextItem* _add_text(const QString& text, double w, double h, bool bold, const QString& role,
                        std::optional<QPointF> at = std::nullopt, bool select = true);
    void _add_rect();
    void _add_image();
    void _delete_selected();
    void _rotate_selected(double degrees);
    void _center_selected(bool horizontal);
    void _on_text_edited();
    void _on_font_changed(const QFont& font);
    void _on_bold_toggled(bool checked);
    void _pick_text_color();
    void _pick_fill_color();
    void _pick_border_color();

    // --- Saving ------------------------------------------------------------
    // The design document (compact JSON) of the current scene.
    QString _serialize() const;
    void _save();
    void _save_as();

    // --- Output ------------------------------------------------------------
    // (0, 0, label width, label height) in scene millimetres.
    QRectF _label_source() const;
    // The label's size and the records of its elements, topmost first.
    LabelDesign _design() const;
    // The label at `dpi`, white background, drawn on a private scene.
    QImage _render_image(double dpi = 300);
    void _export_png();
    // "Exportar PDF…": one vector page of the label's size, made for the
    // remembered PDF resolution.
    void _export_pdf();
    // Asks before output while the code is still the sample code (once per
    // design and session); false when the user declines.
    bool _confirm_sample_code(const QString& title);
    // The design's name with `suffix`, in the folder of the last export.
    QString _proposed_output_path(const QString& suffix) const;
    void _remember_output_folder(const QString& path);
    void _print();
    void _print_batch();
    // Draws the label into `target` (device coordinates) on an already active
    // painter, from the design's records on a private scene.
    void _render_label(QPainter* painter, const QRectF& target);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void _build_toolbar();
    void _build_panel();
    void _connect_panel();
    void _new_default_label();
    void _load_design(qint64 design_id);
    void _show_status(const QString& message, int timeout_ms);
    static QDoubleSpinBox* _mm_spin(double value);

    Database& _db;
    std::optional<qint64> _design_id;
    QString _design_name;

    LabelScene* _scene = nullptr;
    LabelView* _view = nullptr;
    BarcodeItem* _barcode = nullptr;  // not owning: the scene owns its elements

    QToolBar* _toolbar = nullptr;
    QAction* _back_action = nullptr;
    QAction* _save_action = nullptr;
    QAction* _save_as_action = nullptr;
    QAction* _zoom_in_action = nullptr;
    QAction* _zoom_out_action = nullptr;
    QAction* _fit_action = nullptr;
    QAction* _print_action = nullptr;
    QAction* _print_batch_action = nullptr;
    QAction* _export_action = nullptr;
    QAction* _export_pdf_action = nullptr;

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
    QGroupBox* _text_box = nullptr;
    QPlainTextEdit* _text_edit = nullptr;
    QFontComboBox* _font_combo = nullptr;
    QPushButton* _bold_btn = nullptr;
    QPushButton* _text_color_btn = nullptr;
    QGroupBox* _shape_box = nullptr;
    QPushButton* _fill_color_btn = nullptr;
    QPushButton* _border_color_btn = nullptr;
    QLabel* _hint_label = nullptr;
    QTimer* _debounce = nullptr;
    bool _sample_code_confirmed = false;
    bool _scan_warning_shown = false;  // _code_error holds the scan warning
};
