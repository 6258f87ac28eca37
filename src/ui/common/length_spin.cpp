/*
 * Keeps a length in millimetres inside a spin box that shows it in millimetres or inches. The
 * exact value lives in _value_mm. Every change of unit, range or format goes through _apply_unit,
 * which rebuilds decimals, range, step, suffix and the shown value with signals blocked, so only a
 * value the user changes reaches _on_value_changed, converts back and emits value_mm_changed. Text
 * read from or written to the field passes through _normalised, so either decimal mark is read as
 * the locale's.
 */
#include "ui/common/length_spin.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "base/config.h"
#include "base/guarded.h"
#include "base/i18n.h"

namespace units {

// Any stored text other than "in" counts as millimetres.
Unit stored() {
    return config::get_units() == QLatin1String("in") ? Unit::Inches : Unit::Mm;
}

void store(Unit unit) {
    config::set_units(unit == Unit::Inches ? QStringLiteral("in") : QStringLiteral("mm"));
}

double from_mm(double mm, Unit unit) {
    return unit == Unit::Inches ? mm / MM_PER_INCH : mm;
}

double to_mm(double value, Unit unit) {
    return unit == Unit::Inches ? value * MM_PER_INCH : value;
}

}  // namespace units

namespace {

constexpr int INCH_DECIMALS = 3;

}  // namespace

LengthSpinBox::LengthSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setGroupSeparatorShown(false);
    _apply_unit();
    connect(this, &QDoubleSpinBox::valueChanged, this,
            [this](double shown) { guarded([this, shown] { _on_value_changed(shown); }); });
}

void LengthSpinBox::set_range_mm(double min_mm, double max_mm) {
    _min_mm = min_mm;
    _max_mm = max_mm;
    // Clamping the kept millimetres lets the _apply_unit that follows show a value inside the new
    // range.
    _value_mm = std::clamp(_value_mm, _min_mm, _max_mm);
    _apply_unit();
}

void LengthSpinBox::set_mm_format(int decimals, double step_mm) {
    _mm_decimals = decimals;
    _mm_step = step_mm;
    _apply_unit();
}

void LengthSpinBox::set_unit(units::Unit unit) {
    if (unit == _unit) return;
    _unit = unit;
    _apply_unit();
}

void LengthSpinBox::set_value_mm(double mm) {
    _value_mm = mm;
    // Blocked so a value set by code never comes back as value_mm_changed; _value_mm keeps the
    // millimetres exactly even though the field rounds what it shows.
    const QSignalBlocker block(this);
    setValue(units::from_mm(mm, _unit));
}

void LengthSpinBox::_apply_unit() {
    const bool inches = _unit == units::Unit::Inches;
    const QSignalBlocker block(this);
    // Decimals first: QDoubleSpinBox rounds the range and the value to them.
    setDecimals(inches ? INCH_DECIMALS : _mm_decimals);
    setRange(units::from_mm(_min_mm, _unit), units::from_mm(_max_mm, _unit));
    // A fine millimetre step (under 1 mm, such as 0.1) becomes 0.01 in; any other step becomes 1/8
    // in (0.125).
    setSingleStep(inches ? (_mm_step < 1.0 ? 0.01 : 0.125) : _mm_step);
    setSuffix(inches ? tr(" pulg") : QStringLiteral(" mm"));
    setValue(units::from_mm(_value_mm, _unit));
}

void LengthSpinBox::_on_value_changed(double shown) {
    // The exact length stays while the field shows it (rounded to its decimals).
    const double factor = std::pow(10.0, decimals());
    // Example: 50 mm in inches has 3 decimals, so 1.9685… rounds to 1969 and a shown 1.969 also
    // gives 1969; nothing changes and 50 mm stays. Typing 2 gives 2000, which differs, so the
    // length becomes 50.8 mm.
    if (std::round(units::from_mm(_value_mm, _unit) * factor) == std::round(shown * factor)) return;
    _value_mm = units::to_mm(shown, _unit);
    emit value_mm_changed(_value_mm);
}

QString LengthSpinBox::_normalised(const QString& text) const {
    const QString mark = locale().decimalPoint();
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        // Each '.' or ',' becomes the locale's mark, so with a comma locale "66.7" is read as
        // "66,7".
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) result.replace(i, 1, mark);
    }
    return result;
}

QValidator::State LengthSpinBox::validate(QString& text, int& pos) const {
    QString normalised = _normalised(text);
    // The field keeps what the user typed; only its reading is normalised.
    return QDoubleSpinBox::validate(normalised, pos);
}

double LengthSpinBox::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(_normalised(text));
}

QString LengthSpinBox::textFromValue(double value) const {
    QString text = QDoubleSpinBox::textFromValue(value);
    if (_unit != units::Unit::Inches) return text;
    const QString mark = locale().decimalPoint();
    // Without the mark there is no fraction, so an integer such as "10" never loses its zero.
    if (!text.contains(mark)) return text;
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(mark)) text.chop(mark.size());
    return text;
}

void LengthSpinBox::fixup(QString& text) const {
    // fixup changes the text in place, so the field is left with the locale's mark.
    text = _normalised(text);
    QDoubleSpinBox::fixup(text);
}
