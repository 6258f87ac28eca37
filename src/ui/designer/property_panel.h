#pragma once
// The designer's left column: the label's size and stock template, the
// barcode field and the product preview (given to it), the buttons that add
// elements, the groups of the selected element (turn, centre, stacking),
// text (words, merge fields, font, style, colour, size, alignment, lines), box (fill and border
// colours, border width, rounded corners) and line (thickness, colour), and
// the hint line. Every length shows in the user's unit (mm or inches). Size, text and box properties change the
// document through its edits; the add, delete and stacking buttons are the
// window's to connect.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/common/length_spin.h"

class LabelDocument;
class ResizableItem;
class QCheckBox;
class QComboBox;
struct ElementRecord;
class QDoubleSpinBox;
class QFont;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QCheckBox;
class QPushButton;
class QToolButton;

// The selected elements of `document`, topmost first.
QList<ResizableItem*> selected_elements(const LabelDocument& document);
// The element the panel's groups show for `selection` (topmost first): the
// first text, box, line or barcode; an image (turned and centred only) when
// nothing else is selected; nullptr for an empty selection.
ResizableItem* panel_element(const QList<ResizableItem*>& selection);

class PropertyPanel : public QWidget {
    Q_OBJECT

public:
    // `document` must outlive the panel; `barcode_field` and
    // `product_preview` are placed under the size group and adopted.
    PropertyPanel(LabelDocument& document, QWidget* barcode_field, QWidget* product_preview,
                  QWidget* parent = nullptr);

    QGroupBox* size_box() const { return _size_box; }
    QComboBox* template_combo() const { return _template_combo; }
    LengthSpinBox* width_spin() const { return _width_spin; }
    LengthSpinBox* height_spin() const { return _height_spin; }
    // "Escalar el diseño": a size or stock chosen scales every element with the label.
    QCheckBox* scale_check() const { return _scale_check; }
    QPushButton* add_text_btn() const { return _add_text_btn; }
    QPushButton* add_image_btn() const { return _add_image_btn; }
    QPushButton* add_rect_btn() const { return _add_rect_btn; }
    // "＋ Línea".
    QPushButton* add_line_btn() const { return _add_line_btn; }
    QPushButton* delete_btn() const { return _delete_btn; }
    QGroupBox* element_box() const { return _element_box; }
    QPushButton* rotate_left_btn() const { return _rotate_left_btn; }
    QPushButton* rotate_right_btn() const { return _rotate_right_btn; }
    QPushButton* center_h_btn() const { return _center_h_btn; }
    QPushButton* center_v_btn() const { return _center_v_btn; }
    QPushButton* front_btn() const { return _front_btn; }
    QPushButton* back_btn() const { return _back_btn; }
    // The selected element's place (its unturned box's top-left corner) and
    // size; the size fields are hidden for a line, whose ends are its handles.
    LengthSpinBox* x_spin() const { return _x_spin; }
    LengthSpinBox* y_spin() const { return _y_spin; }
    LengthSpinBox* w_spin() const { return _w_spin; }
    LengthSpinBox* h_spin() const { return _h_spin; }
    QGroupBox* text_box() const { return _text_box; }
    QPlainTextEdit* text_edit() const { return _text_edit; }
    // "Insertar campo": a menu of the merge fields, each inserted at the text's cursor.
    QToolButton* insert_field_btn() const { return _insert_field_btn; }
    QFontComboBox* font_combo() const { return _font_combo; }
    QPushButton* bold_btn() const { return _bold_btn; }
    // "Solo si hay oferta": the text prints only on labels of products on offer.
    QCheckBox* only_offer_check() const { return _only_offer_check; }
    QPushButton* text_color_btn() const { return _text_color_btn; }
    QPushButton* italic_btn() const { return _italic_btn; }
    QPushButton* underline_btn() const { return _underline_btn; }
    // "Tamaño de letra" in points: the record's size, or the size fitting
    // gives the text now when it has none.
    QDoubleSpinBox* size_spin() const { return _size_spin; }
    QCheckBox* fit_check() const { return _fit_check; }
    // Izquierda / Centro / Derecha.
    QComboBox* align_combo() const { return _align_combo; }
    // Arriba / Centro / Abajo.
    QComboBox* valign_combo() const { return _valign_combo; }
    // Una línea / Varias líneas.
    QComboBox* lines_combo() const { return _lines_combo; }
    QDoubleSpinBox* spacing_spin() const { return _spacing_spin; }
    QCheckBox* same_size_check() const { return _same_size_check; }
    QGroupBox* shape_box() const { return _shape_box; }
    QPushButton* fill_color_btn() const { return _fill_color_btn; }
    QPushButton* border_color_btn() const { return _border_color_btn; }
    // The box's border width (0 shows "Fino", the standard hairline) and corner radius.
    LengthSpinBox* outline_spin() const { return _outline_spin; }
    LengthSpinBox* radius_spin() const { return _radius_spin; }
    // The selected line: its thickness and colour.
    QGroupBox* line_box() const { return _line_box; }
    LengthSpinBox* line_width_spin() const { return _line_width_spin; }
    QPushButton* line_color_btn() const { return _line_color_btn; }
    QLabel* hint_label() const { return _hint_label; }

    // Every length field shows and takes `unit` from now on.
    void set_unit(units::Unit unit);
    units::Unit unit() const { return _unit; }

    // Shows what the document holds: size fields, template, element groups.
    void show_document();
    // The selection changed: the element groups follow it, and typing into
    // the new selection is a new undo step.
    void selection_changed();
    // The hint line names the elements lying outside the label or over its
    // edge; otherwise it shows the usage hint.
    void update_hint();

private:
    void _build_insert_field();
    void _show_selection();
    void _connect();
    void _sync_template();
    void _apply_template();
    void _on_width_changed();
    void _on_height_changed();
    void _on_text_edited();
    void _on_font_changed(const QFont& font);
    void _on_bold_toggled(bool checked);
    void _on_only_offer_toggled(bool checked);
    void _pick_text_color();
    // Every selected text's record changed by `edit`, as one undo step named
    // `name`; steps with the same non-empty `merge_key` become one.
    void _change_texts(const QString& name, const std::function<void(ElementRecord&)>& edit,
                       const QString& merge_key = QString());
    void _on_size_changed(double size_pt);
    void _on_fit_toggled(bool checked);
    void _pick_fill_color();
    void _pick_border_color();
    // A typed place or size of the panel's element: "x", "y", "w" or "h".
    void _on_geometry_changed(char member, double mm);
    void _on_outline_changed(double mm);
    void _on_radius_changed(double mm);
    void _on_line_width_changed(double mm);
    void _pick_line_color();

    LabelDocument& _document;
    units::Unit _unit = units::Unit::Mm;
    // Serial of the current selection: typing into one element is one undo step.
    int _selection_run = 0;

    QGroupBox* _size_box = nullptr;
    QComboBox* _template_combo = nullptr;
    LengthSpinBox* _width_spin = nullptr;
    LengthSpinBox* _height_spin = nullptr;
    QCheckBox* _scale_check = nullptr;
    QPushButton* _add_text_btn = nullptr;
    QPushButton* _add_image_btn = nullptr;
    QPushButton* _add_rect_btn = nullptr;
    QPushButton* _add_line_btn = nullptr;
    QPushButton* _delete_btn = nullptr;
    QGroupBox* _element_box = nullptr;
    QPushButton* _rotate_left_btn = nullptr;
    QPushButton* _rotate_right_btn = nullptr;
    QPushButton* _center_h_btn = nullptr;
    QPushButton* _center_v_btn = nullptr;
    QPushButton* _front_btn = nullptr;
    QPushButton* _back_btn = nullptr;
    LengthSpinBox* _x_spin = nullptr;
    LengthSpinBox* _y_spin = nullptr;
    LengthSpinBox* _w_spin = nullptr;
    LengthSpinBox* _h_spin = nullptr;
    QWidget* _size_row = nullptr;
    QGroupBox* _text_box = nullptr;
    QPlainTextEdit* _text_edit = nullptr;
    QToolButton* _insert_field_btn = nullptr;
    QFontComboBox* _font_combo = nullptr;
    QPushButton* _bold_btn = nullptr;
    QCheckBox* _only_offer_check = nullptr;
    QPushButton* _text_color_btn = nullptr;
    QPushButton* _italic_btn = nullptr;
    QPushButton* _underline_btn = nullptr;
    QDoubleSpinBox* _size_spin = nullptr;
    QCheckBox* _fit_check = nullptr;
    QComboBox* _align_combo = nullptr;
    QComboBox* _valign_combo = nullptr;
    QComboBox* _lines_combo = nullptr;
    QDoubleSpinBox* _spacing_spin = nullptr;
    QCheckBox* _same_size_check = nullptr;
    QGroupBox* _shape_box = nullptr;
    QPushButton* _fill_color_btn = nullptr;
    QPushButton* _border_color_btn = nullptr;
    LengthSpinBox* _outline_spin = nullptr;
    LengthSpinBox* _radius_spin = nullptr;
    QGroupBox* _line_box = nullptr;
    LengthSpinBox* _line_width_spin = nullptr;
    QPushButton* _line_color_btn = nullptr;
    QLabel* _hint_label = nullptr;
};
