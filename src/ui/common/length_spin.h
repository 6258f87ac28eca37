#pragma once
// The one field for a length in the designer: it holds millimetres (what
// documents store) and shows and takes them in the unit the user chose,
// millimetres or inches.

#include <QDoubleSpinBox>
#include <QString>

namespace units {

enum class Unit { Mm, Inches };

constexpr double MM_PER_INCH = 25.4;

// The user's choice, stored per user in the configuration ("mm" when none
// or when it cannot be read).
Unit stored();
// Stores the choice; throws config::ConfigError when it cannot be written.
void store(Unit unit);

// A length in millimetres as a number of `unit`, and back.
double from_mm(double mm, Unit unit);
double to_mm(double value, Unit unit);

}  // namespace units

// A length field. value_mm() is exact: a length set in millimetres and shown
// in inches (50 mm as "1.969 in") comes back as 50 mm unless the user types
// another value. It takes both "66.7" and "66,7" whatever the language:
// lengths never need a thousands separator, so either mark is the decimal one.
class LengthSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    // Millimetres with one decimal, 0–300 mm, until told otherwise.
    explicit LengthSpinBox(QWidget* parent = nullptr);

    // The range in millimetres; the value is brought inside it.
    void set_range_mm(double min_mm, double max_mm);
    // Decimals and step in millimetres; inches show up to three decimals
    // and step by 1/8 inch, or by 1/100 inch for a step under 1 mm.
    void set_mm_format(int decimals, double step_mm);
    // A text shown instead of the value at the range's minimum ("Fino").
    using QDoubleSpinBox::setSpecialValueText;

    units::Unit unit() const { return _unit; }
    // Shows the same length in `unit`; emits nothing.
    void set_unit(units::Unit unit);

    double value_mm() const { return _value_mm; }
    // Shows `mm`; emits nothing.
    void set_value_mm(double mm);

    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    // Inches without trailing zeros ("2.625", "1.5", "1"); millimetres with their decimals.
    QString textFromValue(double value) const override;
    void fixup(QString& text) const override;

signals:
    // The user changed the length (typed and confirmed, or stepped).
    void value_mm_changed(double mm);

private:
    // `text` with either decimal mark turned into the locale's own.
    QString _normalised(const QString& text) const;
    // Range, decimals, step and suffix for the current unit.
    void _apply_unit();
    void _on_value_changed(double shown);

    units::Unit _unit = units::Unit::Mm;
    double _value_mm = 0.0;
    double _min_mm = 0.0;
    double _max_mm = 300.0;
    int _mm_decimals = 1;
    double _mm_step = 1.0;
};
