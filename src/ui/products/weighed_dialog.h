#pragma once
// "Etiqueta de peso…" of the products window: a product sold by weight, a
// weight (or a price) typed or pasted at the counter, Imprimir: one label
// of this weighing on the tag printer. Enter prints, and the weight field is
// ready for the next one, so the counter works from the keyboard.

#include <QDialog>
#include <QString>

#include "catalog/weighed.h"
#include "store/database.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class WeighedLabelDialog : public QDialog {
    Q_OBJECT

public:
    // `db` must outlive the dialog. Store errors while building propagate.
    WeighedLabelDialog(Database& db, QWidget* parent);

    // The products sold by the kilo (unit kg, no net quantity, a price), by name; data: the id.
    QComboBox* product_box() const { return _product; }
    // The library's designs; data: the id. The last one used for weighings first.
    QComboBox* design_box() const { return _design; }
    // The weight in kg ("0,412", "412 g"), or the price with price_button.
    QLineEdit* amount_field() const { return _amount; }
    QRadioButton* weight_button() const { return _by_weight; }
    QRadioButton* price_button() const { return _by_price; }
    // The code layout (catalog::weighed_layout_names), its prefix and the price check digit.
    QComboBox* layout_box() const { return _layout; }
    QSpinBox* prefix_box() const { return _prefix; }
    QCheckBox* price_check_box() const { return _price_check; }
    QPushButton* print_button() const { return _print; }
    // What the last weighing printed, or why it could not.
    QLabel* status_label() const { return _status; }

    // Prints one label of the weighing typed; on success the amount field is
    // emptied for the next one. False (the reason in status_label) otherwise.
    bool print_weighing();

private:
    catalog::WeighedScheme _scheme() const;
    void _save_scheme();
    void _show(const QString& text, bool problem);

    Database& _db;
    QComboBox* _product = nullptr;
    QComboBox* _design = nullptr;
    QLineEdit* _amount = nullptr;
    QRadioButton* _by_weight = nullptr;
    QRadioButton* _by_price = nullptr;
    QComboBox* _layout = nullptr;
    QSpinBox* _prefix = nullptr;
    QCheckBox* _price_check = nullptr;
    QPushButton* _print = nullptr;
    QLabel* _status = nullptr;
};
