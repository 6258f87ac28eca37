#pragma once
// The small dialogs of the products window: one product, the price format and
// the export choices. Each is opened without blocking (QDialog::open) and
// stays open while what the user typed cannot be stored, saying why.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "catalog/price.h"
#include "store/database.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Nuevo" and "Editar": name, code, symbology, price, net quantity and unit,
// previous price, best-before days, lot, PLU, category and notes.
class ProductDialog : public QDialog {
    Q_OBJECT

public:
    // Stores the checked product (with its id when editing); throws
    // DatabaseError when the store refuses it.
    using SaveFunction = std::function<void(const Product&)>;

    // `product` is the product to edit, or nullopt for a new one.
    ProductDialog(const std::optional<Product>& product, const QStringList& categories,
                  const catalog::PriceFormat& format, SaveFunction save, QWidget* parent);

    // Checks the fields (the code through the barcode engine, stored in its
    // canonical form) and stores the product; on any problem the dialog stays
    // open with the reason under the fields.
    void accept() override;

    QLineEdit* name_field() const { return _name; }
    QLineEdit* code_field() const { return _code; }
    // Index 0 is "automatic": the symbology is guessed from the code.
    QComboBox* symbology_box() const { return _symbology; }
    QLineEdit* price_field() const { return _price; }
    QComboBox* category_box() const { return _category; }
    QPlainTextEdit* notes_field() const { return _notes; }
    // "500", or "500 g" (which sets the unit too).
    QLineEdit* quantity_field() const { return _quantity; }
    // Index 0 is no unit; then units::codes() in order, each as its data.
    QComboBox* unit_box() const { return _unit; }
    QLineEdit* previous_price_field() const { return _previous_price; }
    // Empty: none.
    QLineEdit* best_before_field() const { return _best_before; }
    QLineEdit* lot_field() const { return _lot; }
    QLineEdit* plu_field() const { return _plu; }
    QLabel* error_label() const { return _error; }
    QPushButton* save_button() const { return _save_button; }

private:
    // The net quantity and unit, previous price, best-before days, lot and
    // PLU into `product`; why they cannot be stored (the field focused), or
    // an empty text.
    QString _read_shop_loop_fields(Product& product);

    std::optional<qint64> _id;
    qint64 _revision = 0;  // the stored revision this edit is based on
    catalog::PriceFormat _format;
    SaveFunction _save;
    QLineEdit* _name = nullptr;
    QLineEdit* _code = nullptr;
    QComboBox* _symbology = nullptr;
    QLineEdit* _price = nullptr;
    QComboBox* _category = nullptr;
    QPlainTextEdit* _notes = nullptr;
    QLineEdit* _quantity = nullptr;
    QComboBox* _unit = nullptr;
    QLineEdit* _previous_price = nullptr;
    QLineEdit* _best_before = nullptr;
    QLineEdit* _lot = nullptr;
    QLineEdit* _plu = nullptr;
    QLabel* _error = nullptr;
    QPushButton* _save_button = nullptr;
};

// "Formato de precio…": symbol, its place, decimals and separators, with a sample.
class PriceFormatDialog : public QDialog {
    Q_OBJECT

public:
    // Stores the format; throws DatabaseError when the store refuses it.
    using SaveFunction = std::function<void(const catalog::PriceFormat&)>;

    PriceFormatDialog(const catalog::PriceFormat& format, SaveFunction save, QWidget* parent);

    // The format the fields describe.
    catalog::PriceFormat format() const;
    void accept() override;

    QLineEdit* symbol_field() const { return _symbol; }
    QComboBox* position_box() const { return _position; }
    QCheckBox* space_box() const { return _space; }
    QSpinBox* decimals_box() const { return _decimals; }
    QComboBox* decimal_box() const { return _decimal; }
    QComboBox* thousands_box() const { return _thousands; }
    QLabel* sample_label() const { return _sample; }
    QLabel* error_label() const { return _error; }

private:
    void _update_sample();

    SaveFunction _save;
    QLineEdit* _symbol = nullptr;
    QComboBox* _position = nullptr;
    QCheckBox* _space = nullptr;
    QSpinBox* _decimals = nullptr;
    QComboBox* _decimal = nullptr;
    QComboBox* _thousands = nullptr;
    QLabel* _sample = nullptr;
    QLabel* _error = nullptr;
};

// "Exportar CSV…": the whole catalogue or the rows shown, and the separator.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    // Asks for the file and writes it; false keeps the dialog open (the user
    // cancelled the file choice, or the writing failed and was reported).
    using ExportFunction = std::function<bool(bool shown_only, QChar separator)>;

    ExportDialog(qint64 all_rows, qint64 shown_rows, ExportFunction run, QWidget* parent);
    void accept() override;

    QRadioButton* all_button() const { return _all; }
    QRadioButton* shown_button() const { return _shown; }
    // Data: the separator character.
    QComboBox* separator_box() const { return _separator; }

private:
    ExportFunction _run;
    QRadioButton* _all = nullptr;
    QRadioButton* _shown = nullptr;
    QComboBox* _separator = nullptr;
};
