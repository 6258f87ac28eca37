#pragma once
// The designer's left column: the label's size and stock template, the
// barcode field and the product preview (given to it), the buttons that add
// elements, the groups of the selected element (turn, centre, stacking),
// text (words, merge fields, font, bold, colour) and box (fill and border
// colours), and the hint line. Size, text and box properties change the
// document through its edits; the add, delete and stacking buttons are the
// window's to connect.

#include <QList>
#include <QString>
#include <QWidget>

class LabelDocument;
class ResizableItem;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFont;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The selected elements of `document`, topmost first.
QList<ResizableItem*> selected_elements(const LabelDocument& document);
// The element the panel's groups show for `selection` (topmost first): the
// first text, box or barcode; an image (turned and centred only) when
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
    QDoubleSpinBox* width_spin() const { return _width_spin; }
    QDoubleSpinBox* height_spin() const { return _height_spin; }
    // "Escalar el diseño": a size or stock chosen scales every element with the label.
    QCheckBox* scale_check() const { return _scale_check; }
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
    QFontComboBox* font_combo() const { return _font_combo; }
    QPushButton* bold_btn() const { return _bold_btn; }
    QPushButton* text_color_btn() const { return _text_color_btn; }
    QGroupBox* shape_box() const { return _shape_box; }
    QPushButton* fill_color_btn() const { return _fill_color_btn; }
    QPushButton* border_color_btn() const { return _border_color_btn; }
    QLabel* hint_label() const { return _hint_label; }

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
    void _pick_text_color();
    void _pick_fill_color();
    void _pick_border_color();

    LabelDocument& _document;
    // Serial of the current selection: typing into one element is one undo step.
    int _selection_run = 0;

    QGroupBox* _size_box = nullptr;
    QComboBox* _template_combo = nullptr;
    QDoubleSpinBox* _width_spin = nullptr;
    QDoubleSpinBox* _height_spin = nullptr;
    QCheckBox* _scale_check = nullptr;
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
    QFontComboBox* _font_combo = nullptr;
    QPushButton* _bold_btn = nullptr;
    QPushButton* _text_color_btn = nullptr;
    QGroupBox* _shape_box = nullptr;
    QPushButton* _fill_color_btn = nullptr;
    QPushButton* _border_color_btn = nullptr;
    QLabel* _hint_label = nullptr;
};
