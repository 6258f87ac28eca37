#pragma once
// Prices as shops type them ("1,50", "1.50", "$ 1.234,50") and as labels and
// the products window show them, through one price format kept in the
// store's settings.

#include <QLocale>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class Database;

namespace catalog {

// A text that is not an acceptable price. message() is a sentence in the
// active language.
class PriceError : public std::runtime_error {
public:
    explicit PriceError(const QString& message)
        : std::runtime_error(message.toStdString()), _message(message) {}
    const QString& message() const noexcept { return _message; }

private:
    QString _message;
};

// Prices above this are taken for typing mistakes.
inline constexpr double MAX_PRICE = 999999999.0;
inline constexpr int MAX_PRICE_DECIMALS = 4;

struct PriceFormat {
    QString symbol = QStringLiteral("$");
    bool symbol_before = true;
    bool symbol_space = false;  // a space between the symbol and the number
    int decimals = 2;           // 0..MAX_PRICE_DECIMALS (0 for currencies such as the Chilean peso)
    QString decimal_separator = QStringLiteral(".");
    QString thousands_separator = QStringLiteral(",");  // may be empty

    bool operator==(const PriceFormat& other) const;
};

// The format `locale` uses for its currency: symbol, its place, the number of
// decimals it shows and its separators.
PriceFormat price_format_from_locale(const QLocale& locale);

// Empty text when `format` can be used, otherwise why not (in the active language).
QString price_format_problem(const PriceFormat& format);

// The shop's price format. The first time a store has none, the system
// locale's format is stored, so later runs under any locale format and read
// prices the same way (a store that cannot be written only answers it). A
// format damaged by hand gives the locale's format, not stored.
PriceFormat load_price_format(Database& db);
// Stores every part of the format in one transaction. Throws DatabaseError.
void save_price_format(Database& db, const PriceFormat& format);

// `value` as the format writes it: rounded to its decimals, thousands
// grouped, the symbol in its place ("$1,234.50", "1.235 $", "$1.235").
QString format_price(double value, const PriceFormat& format);

// format_price with `format` as a function, for everything that fills labels.
std::function<QString(double)> price_formatter(const PriceFormat& format);

// A typed price: nullopt for an empty text; otherwise its value. Either "."
// or "," may mark the decimals; thousands separators are accepted in groups of
// three; a currency symbol and blanks are ignored. A single separator followed
// by exactly three digits is read as a thousands separator when it is the
// format's thousands separator (or the format has no decimals), and as the
// decimal mark otherwise. Throws PriceError for a text that is not a number,
// a negative price and one above MAX_PRICE.
std::optional<double> parse_price(const QString& text, const PriceFormat& format);

// The price as an export writes it: every significant digit, the format's
// decimal separator, no thousands separator, so parse_price reads back the
// same value.
QString plain_price(double value, const PriceFormat& format);

// The format to read one column of typed prices with (`cells`: each cell
// with its line): the decimal mark is decided once from every cell ("1,25"
// shows a decimal comma, "1.250,00" too, "1,234,567" a grouping comma), the
// other of "." and "," then groups thousands ("1.250" is 1250 beside "1,25").
// A column that shows neither is read with `shop`. Throws PriceError naming
// the first line that contradicts an earlier one.
PriceFormat column_price_format(const std::vector<std::pair<int, QString>>& cells, const PriceFormat& shop);

}  // namespace catalog
