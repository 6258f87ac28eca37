/*
 * Reads, writes and stores the shop's price format and reads typed prices. A format starts from
 * the system locale (price_format_from_locale), must pass price_format_problem, and on the first
 * load_price_format of a store is written by save_price_format, so later runs no longer depend on
 * the terminal's locale. format_price and plain_price turn values into text, and parse_price reads
 * one typed cell. For an imported column, column_price_format first picks a single decimal mark
 * from every cell, and each cell is then read with parse_price under that format.
 */
#include "catalog/price.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>
#include <vector>

#include "store/database.h"
#include "base/i18n.h"

namespace catalog {
namespace {

// load_price_format and save_price_format both use these keys; a key that reads back null counts
// as missing and makes load store the locale's format again.
const QString KEY_SYMBOL = QStringLiteral("price.symbol");
const QString KEY_BEFORE = QStringLiteral("price.symbol_before");
const QString KEY_SPACE = QStringLiteral("price.symbol_space");
const QString KEY_DECIMALS = QStringLiteral("price.decimals");
const QString KEY_DECIMAL_SEPARATOR = QStringLiteral("price.decimal_separator");
const QString KEY_THOUSANDS_SEPARATOR = QStringLiteral("price.thousands_separator");

// Used to find the space between symbol and number in a locale's currency sample, and to skip
// blanks inside typed prices.
bool is_blank(QChar c) {
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

PriceError not_a_price(const QString& text) {
    return PriceError(QCoreApplication::translate("Price", "«%1» no es un precio válido.").arg(text));
}

// Whether `digits_and_separators` groups its digits in threes after the first
// group of one to three, with `separator` between groups.
bool valid_grouping(const QString& integer_part, QChar separator) {
    // A text without the separator is one group and passes. "1.234.567" split on "." gives
    // 1/234/567 and passes; "12.34" fails on "34"; ".234" fails on its empty first group;
    // "1234.567" fails on a first group of four.
    const QStringList groups = integer_part.split(separator);
    if (groups.size() < 2) return true;
    if (groups.front().isEmpty() || groups.front().size() > 3) return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups[i].size() != 3) return false;
    }
    return true;
}

}  // namespace

bool PriceFormat::operator==(const PriceFormat& o) const {
    return symbol == o.symbol && symbol_before == o.symbol_before && symbol_space == o.symbol_space &&
           decimals == o.decimals && decimal_separator == o.decimal_separator &&
           thousands_separator == o.thousands_separator;
}

PriceFormat price_format_from_locale(const QLocale& locale) {
    PriceFormat format;
    format.symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    format.decimal_separator = locale.decimalPoint();
    format.thousands_separator = locale.groupSeparator();
    // Guards the single-character rule of price_format_problem.
    if (format.decimal_separator.isEmpty()) format.decimal_separator = QStringLiteral(".");
    // A locale whose grouping mark equals its decimal mark would otherwise fail
    // price_format_problem, so grouping is dropped instead.
    if (format.thousands_separator == format.decimal_separator) format.thousands_separator.clear();
    // The locale's own currency text tells the symbol's place and how many
    // decimals the currency shows (none for the Chilean peso).
    const QString sample = locale.toCurrencyString(1.5);
    // Counts the digits after the decimal mark in the sample: "$1.50" gives 2, while a currency
    // shown as "$2" has no mark and gives 0.
    const qsizetype point = sample.indexOf(format.decimal_separator);
    format.decimals = 0;
    if (point >= 0) {
        for (qsizetype i = point + 1; i < sample.size() && sample[i].isDigit(); ++i) ++format.decimals;
    }
    format.decimals = std::min(format.decimals, MAX_PRICE_DECIMALS);
    if (!format.symbol.isEmpty()) {
        const qsizetype at = sample.indexOf(format.symbol);
        // Before when found at the start or ahead of the "1". For "1,50 €" the symbol is at 5 and
        // the "1" at 0, so it goes after, and the blank at 4 sets symbol_space.
        format.symbol_before = at <= 0 || at < sample.indexOf(QLatin1Char('1'));
        if (format.symbol_before) {
            const qsizetype after = at + format.symbol.size();
            format.symbol_space = after < sample.size() && is_blank(sample[after]);
        } else {
            format.symbol_space = at > 0 && is_blank(sample[at - 1]);
        }
    }
    return format;
}

QString price_format_problem(const PriceFormat& format) {
    // Checks run in order and the first failure is returned; an empty thousands separator is
    // allowed, an empty decimal separator is not.
    if (format.decimals < 0 || format.decimals > MAX_PRICE_DECIMALS) {
        return QCoreApplication::translate("Price", "Los decimales deben estar entre 0 y 4.");
    }
    if (format.decimal_separator.size() != 1 || format.decimal_separator[0].isDigit()) {
        return QCoreApplication::translate(
            "Price", "El separador decimal debe ser un solo carácter que no sea un dígito.");
    }
    if (format.thousands_separator.size() > 1 ||
        (format.thousands_separator.size() == 1 && format.thousands_separator[0].isDigit())) {
        return QCoreApplication::translate(
            "Price", "El separador de miles debe ser un solo carácter que no sea un dígito, o ninguno.");
    }
    if (format.thousands_separator == format.decimal_separator) {
        return QCoreApplication::translate("Price",
                                           "El separador de miles no puede ser igual al separador decimal.");
    }
    if (format.symbol.size() > 8)
        return QCoreApplication::translate("Price", "El símbolo de moneda puede tener hasta 8 caracteres.");
    for (const QChar c : format.symbol) {
        if (c.isDigit())
            return QCoreApplication::translate("Price", "El símbolo de moneda no puede tener dígitos.");
    }
    return QString();
}

PriceFormat load_price_format(Database& db) {
    const PriceFormat defaults = price_format_from_locale(QLocale::system());
    PriceFormat format = defaults;
    // A missing setting reads as null; a stored empty text does not.
    bool missing = false;
    // Falls back to the locale's part of the format and records that at least one key was missing,
    // which later triggers the save.
    const auto setting = [&](const QString& key, const QString& fallback) {
        const QString value = db.get_setting(key);
        if (value.isNull()) {
            missing = true;
            return fallback;
        }
        return value;
    };
    format.symbol = setting(KEY_SYMBOL, defaults.symbol);
    // Any stored text other than "0" puts the symbol before, while only "1" turns the space on.
    format.symbol_before = setting(KEY_BEFORE, defaults.symbol_before ? "1" : "0") != QLatin1String("0");
    format.symbol_space = setting(KEY_SPACE, defaults.symbol_space ? "1" : "0") == QLatin1String("1");
    bool ok = false;
    // A stored decimals value that is not an integer uses the locale's count; a number out of
    // range is caught by the check below.
    const int decimals = setting(KEY_DECIMALS, QString::number(defaults.decimals)).toInt(&ok);
    format.decimals = ok ? decimals : defaults.decimals;
    format.decimal_separator = setting(KEY_DECIMAL_SEPARATOR, defaults.decimal_separator);
    format.thousands_separator = setting(KEY_THOUSANDS_SEPARATOR, defaults.thousands_separator);
    // A locale with no symbol or grouping gives null texts; making them empty keeps them from
    // reading as missing once saved.
    if (format.symbol.isNull()) format.symbol = QStringLiteral("");
    if (format.thousands_separator.isNull()) format.thousands_separator = QStringLiteral("");
    // A damaged setting (edited by hand) falls back to the locale's format.
    if (!price_format_problem(format).isEmpty()) return defaults;
    if (missing) {
        // Chosen once: from now on the terminal's locale no longer matters.
        try {
            // Only DatabaseError is caught; the format in use is still returned.
            save_price_format(db, format);
        } catch (const DatabaseError&) {
            // A store opened read-only still prints with the format it would store.
        }
    }
    return format;
}

void save_price_format(Database& db, const PriceFormat& format) {
    // All six keys go in one call. Null texts become empty ones, so the stored key exists and the
    // next load does not treat it as missing.
    db.set_settings(
        {{KEY_SYMBOL, format.symbol.isNull() ? QStringLiteral("") : format.symbol},
         {KEY_BEFORE, format.symbol_before ? QStringLiteral("1") : QStringLiteral("0")},
         {KEY_SPACE, format.symbol_space ? QStringLiteral("1") : QStringLiteral("0")},
         {KEY_DECIMALS, QString::number(format.decimals)},
         {KEY_DECIMAL_SEPARATOR, format.decimal_separator},
         {KEY_THOUSANDS_SEPARATOR,
          format.thousands_separator.isNull() ? QStringLiteral("") : format.thousands_separator}});
}

QString format_price(double value, const PriceFormat& format) {
    const int decimals = std::clamp(format.decimals, 0, MAX_PRICE_DECIMALS);
    // Halves away from zero, as shops round, not to the binary neighbour.
    const double scale = std::pow(10.0, decimals);
    // The 1e-9 nudge lifts values stored just below a half: 2.675 is held as 2.67499…, times 100
    // is 267.4999…, plus 1e-7 rounds to 268, giving "2.68". The sign is taken off here and put
    // back after grouping.
    const double rounded = std::round(std::abs(value) * scale + 1e-9 * scale) / scale;
    const QString digits = QString::number(rounded, 'f', decimals);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? digits : digits.left(point);
    QString grouped;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // "1234567" becomes "1,234,567". An empty separator adds nothing.
        if (i > 0 && (integer.size() - i) % 3 == 0) grouped += format.thousands_separator;
        grouped += integer[i];
    }
    if (point >= 0) grouped += format.decimal_separator + digits.mid(point + 1);
    // -0.001 at 2 decimals rounds to 0 and shows "0.00", not "-0.00". The sign ends up after a
    // leading symbol ("$-1.00").
    if (value < 0 && rounded != 0) grouped.prepend(QLatin1Char('-'));
    if (format.symbol.isEmpty()) return grouped;
    const QString space = format.symbol_space ? QStringLiteral(" ") : QString();
    return format.symbol_before ? format.symbol + space + grouped : grouped + space + format.symbol;
}

std::function<QString(double)> price_formatter(const PriceFormat& format) {
    // The lambda keeps its own copy of the format, so later edits to the caller's format do not
    // change the labels it fills.
    return [format](double value) { return format_price(value, format); };
}

std::optional<double> parse_price(const QString& text, const PriceFormat& format) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    QString s = trimmed;
    // Every occurrence of the format's symbol is removed; "$", "€" and "£" are skipped below even
    // when the format uses another symbol.
    if (!format.symbol.isEmpty()) s.remove(format.symbol);
    QString kept;
    for (const QChar c : s) {
        if (is_blank(c) || c == QLatin1Char('$') || c == QChar(0x20AC) || c == QChar(0x00A3)) continue;
        // A thousands separator other than "." or "," (an apostrophe) only groups.
        if (format.thousands_separator.size() == 1 && c == format.thousands_separator[0] &&
            c != QLatin1Char('.') && c != QLatin1Char(',')) {
            continue;
        }
        kept += c;
    }
    // A minus before digits and marks only ("-1,50" or "−3") is reported as negative. A lone "-"
    // or "-abc" falls through to the general "not a price" error.
    if (kept.startsWith(QLatin1Char('-')) || kept.startsWith(QChar(0x2212))) {
        bool number = true;
        for (const QChar c : kept.mid(1))
            number = number && (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(','));
        if (number && kept.size() > 1)
            throw PriceError(QCoreApplication::translate("Price", "El precio no puede ser negativo."));
    }
    bool any_digit = false;
    for (const QChar c : kept) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            any_digit = true;
        } else if (c != QLatin1Char('.') && c != QLatin1Char(',')) {
            throw not_a_price(trimmed);
        }
    }
    if (!any_digit) throw not_a_price(trimmed);

    const qsizetype last_dot = kept.lastIndexOf(QLatin1Char('.'));
    const qsizetype last_comma = kept.lastIndexOf(QLatin1Char(','));
    const int dots = static_cast<int>(kept.count(QLatin1Char('.')));
    const int commas = static_cast<int>(kept.count(QLatin1Char(',')));
    QChar decimal;    // null: no decimals
    QChar thousands;  // null: no grouping
    // With both marks the last one is the decimal mark: "1.234,50" gives decimal "," and grouping
    // ".". "1.2,3.4" is refused because its "." appears twice.
    if (dots && commas) {
        decimal = last_dot > last_comma ? QLatin1Char('.') : QLatin1Char(',');
        thousands = last_dot > last_comma ? QLatin1Char(',') : QLatin1Char('.');
        if (kept.count(decimal) != 1) throw not_a_price(trimmed);
    } else if (dots + commas > 1) {
        thousands = dots ? QLatin1Char('.') : QLatin1Char(',');
    } else if (dots + commas == 1) {
        // With "." as decimal mark, "," as grouping mark and 2 decimals, "1,250" reads as 1250:
        // three digits follow, "," is the grouping mark and not the first character. "1.250" reads
        // as 1.25, because "." is the decimal mark. ",250" reads as 0.25.
        const QChar separator = dots ? QLatin1Char('.') : QLatin1Char(',');
        const qsizetype at = kept.indexOf(separator);
        const bool three_after = kept.size() - at - 1 == 3;
        const bool groups = format.decimals == 0 || QString(separator) == format.thousands_separator;
        if (three_after && groups && at > 0 && QString(separator) != format.decimal_separator) {
            thousands = separator;
        } else {
            decimal = separator;
        }
    }
    QString integer = kept;
    QString fraction;
    if (!decimal.isNull()) {
        const qsizetype at = kept.lastIndexOf(decimal);
        integer = kept.left(at);
        fraction = kept.mid(at + 1);
        if (fraction.isEmpty() && integer.isEmpty()) throw not_a_price(trimmed);
    }
    if (!thousands.isNull()) {
        // Only the integer part is checked: "12,34,567" is refused, since "34" is not a group of
        // three.
        if (!valid_grouping(integer, thousands)) throw not_a_price(trimmed);
        integer.remove(thousands);
    }
    bool ok = false;
    const double value = QString(QStringLiteral("%1.%2"))
                             .arg(integer.isEmpty() ? QStringLiteral("0") : integer,
                                  fraction.isEmpty() ? QStringLiteral("0") : fraction)
                             .toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw not_a_price(trimmed);
    if (value > MAX_PRICE)
        throw PriceError(
            QCoreApplication::translate("Price", "El precio es demasiado grande (el máximo es 999999999)."));
    return value;
}

QString plain_price(double value, const PriceFormat& format) {
    // The shortest text that reads back as the same double, with no grouping: 1234.5 with "," as
    // decimal mark gives "1234,5".
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (format.decimal_separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), format.decimal_separator);
    return text;
}

namespace {

// The decimal mark one price cell shows, or a null QChar when it could be
// either ("1.250", "12", "gratis").
QChar decimal_mark_shown(const QString& text) {
    // One pass, no copies: a column holds tens of thousands of cells.
    int dots = 0;
    int commas = 0;
    int digits_after_last = 0;  // digits after the last mark
    bool digit_before_first = false;
    QChar last;
    // Letters and symbols are skipped and only digits and marks count: "$1,25" shows ",",
    // "1.250,00" shows ",", and "1,234,567" shows ".".
    for (const QChar c : text) {
        if (c.isDigit()) {
            ++digits_after_last;
            if (last.isNull()) digit_before_first = true;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            c == QLatin1Char('.') ? ++dots : ++commas;
            last = c;
            digits_after_last = 0;
        }
    }
    if (dots && commas) return last;
    // A mark used twice groups; the other one is then the decimal mark.
    if (dots > 1) return QLatin1Char(',');
    if (commas > 1) return QLatin1Char('.');
    if (dots + commas == 1) {
        // Three digits after a single mark may be thousands: no evidence.
        if (digit_before_first && digits_after_last == 3) return QChar();
        return last;
    }
    return QChar();
}

}  // namespace

PriceFormat column_price_format(const std::vector<std::pair<int, QString>>& cells, const PriceFormat& shop) {
    QChar decimal;
    int decided_at = 0;
    QString decided_text;
    // Cells that give no evidence are skipped, and the first cell that shows a mark decides the
    // column. A later cell showing the other mark aborts the whole column, naming both lines.
    for (const auto& [line, text] : cells) {
        const QChar mark = decimal_mark_shown(text);
        if (mark.isNull()) continue;
        if (decimal.isNull()) {
            decimal = mark;
            decided_at = line;
            decided_text = text.trimmed();
        } else if (mark != decimal) {
            throw PriceError(
                QCoreApplication::translate(
                    "Price",
                    "La columna de precios usa «,» y «.» como separador decimal: la línea %1 («%2») "
                    "contradice la línea %3 («%4»). No se ha importado nada.")
                    .arg(QString::number(line), text.trimmed(), QString::number(decided_at), decided_text));
        }
    }
    // The shop's format is returned unchanged, including its own decimal mark.
    if (decimal.isNull()) return shop;
    PriceFormat format = shop;
    format.decimal_separator = QString(decimal);
    // The grouping mark is always set to the other of "." and ",", even when the shop's format has
    // none or uses an apostrophe. So beside "1,25", a cell "1.250" reads as 1250.
    format.thousands_separator = decimal == QLatin1Char(',') ? QStringLiteral(".") : QStringLiteral(",");
    return format;
}

}  // namespace catalog
