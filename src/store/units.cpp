/*
 * Unit codes and the reading and writing of quantities. from_text maps a typed spelling to a code
 * through a table built on first use. parse splits a leading number from the text and hands the
 * rest to from_text. format_amount writes an amount back with at most three decimals, and format
 * adds the unit. in_base_unit turns grams and millilitres into kilos and litres for price per
 * unit.
 */
#include "store/units.h"

#include <QHash>
#include <cmath>

namespace units {

const QStringList& codes() {
    static const QStringList list = {QStringLiteral("kg"), QStringLiteral("g"),  QStringLiteral("l"),
                                     QStringLiteral("ml"), QStringLiteral("m"),  QString::fromUtf8("m²"),
                                     QStringLiteral("ud")};
    return list;
}

QString from_text(const QString& text) {
    // Built once, on the first call; every key is lowercase with single spaces, to match the
    // normalised key below.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        const auto add = [&](const char* code, std::initializer_list<const char*> spellings) {
            for (const char* spelling : spellings) h.insert(QString::fromUtf8(spelling), QString::fromUtf8(code));
        };
        add("kg", {"kg", "kgs", "kilo", "kilos", "kilogramo", "kilogramos", "kilogram", "kilograms"});
        add("g", {"g", "gr", "grs", "gramo", "gramos", "gram", "grams"});
        add("l", {"l", "lt", "lts", "litro", "litros", "litre", "litres", "liter", "liters"});
        add("ml", {"ml", "mililitro", "mililitros", "millilitre", "millilitres", "milliliter", "milliliters"});
        add("m", {"m", "mt", "mts", "metro", "metros", "metre", "metres", "meter", "meters"});
        add("m²", {"m²", "m2", "m^2", "metro cuadrado", "metros cuadrados", "square metre", "square meter"});
        add("ud", {"ud", "uds", "u", "un", "und", "unidad", "unidades", "pieza", "piezas", "unit", "units",
                   "pc", "pcs", "piece", "pieces", "ea", "each"});
        return h;
    }();
    QString key = text.trimmed().toLower();
    // Only one trailing dot is removed, before the spaces are collapsed.
    if (key.endsWith(QLatin1Char('.'))) key.chop(1);  // "uds." and "gr." as abbreviations
    // simplified() collapses inner runs of whitespace, so "metros   cuadrados" finds the key
    // "metros cuadrados".
    return names.value(key.simplified());
}

std::optional<Quantity> parse(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    bool seen_mark = false;
    // Takes digits and at most one decimal mark. For "0,75l" the scan stops at 'l' with end = 4,
    // giving number "0,75" and rest "l".
    while (end < trimmed.size()) {
        const QChar c = trimmed.at(end);
        if (c.isDigit()) {
            ++end;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !seen_mark) {
            seen_mark = true;
            ++end;
        } else {
            break;
        }
    }
    // A text that does not start with a digit or a mark is not a quantity.
    if (end == 0) return std::nullopt;
    QString number = trimmed.left(end);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double amount = number.toDouble(&ok);
    // !(amount > 0) rejects zero, negatives and NaN alike.
    if (!ok || !(amount > 0) || !std::isfinite(amount)) return std::nullopt;
    const QString rest = trimmed.mid(end).trimmed();
    if (rest.isEmpty()) return Quantity{amount, QString()};
    const QString unit = from_text(rest);
    if (unit.isEmpty()) return std::nullopt;
    return Quantity{amount, unit};
}

// 0.75 becomes "0.750", then "0.75", then "0,75" with ","; 500 becomes "500.000", then "500.",
// then "500". The zero-chopping loop stops at the '.', so the integer's own zeros survive.
QString format_amount(double amount, const QString& decimal_separator) {
    QString digits = QString::number(amount, 'f', 3);
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    if (digits.endsWith(QLatin1Char('.'))) digits.chop(1);
    return digits.replace(QLatin1Char('.'), decimal_separator);
}

QString format(double amount, const QString& unit, const QString& decimal_separator) {
    return format_amount(amount, decimal_separator) + QLatin1Char(' ') + unit;
}

std::optional<BaseAmount> in_base_unit(double amount, const QString& unit) {
    // An empty unit, as parse returns for "1", is not in codes() and gives nullopt.
    if (!(amount > 0) || !codes().contains(unit)) return std::nullopt;
    // 500 g gives {kg, 0.5}.
    if (unit == QLatin1String("g")) return BaseAmount{QStringLiteral("kg"), amount / 1000.0};
    if (unit == QLatin1String("ml")) return BaseAmount{QStringLiteral("l"), amount / 1000.0};
    return BaseAmount{unit, amount};
}

}  // namespace units
