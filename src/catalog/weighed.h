#pragma once
// Weighed goods at the counter: the in-store EAN-13 of GS1's restricted
// range 20–29 that a scale or a till reads back (prefix, the product's PLU,
// the price or the weight of this weighing, check digit), the shop's choice
// of layout kept in the store, and reading a typed weight or price.

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class Database;

namespace catalog {

// Which amount the code carries.
enum class WeighedAmount { Price, Weight };

// A code layout: "2 + PLU 5 + importe 5" is prefix 20–29, five digits of
// PLU, the price in cents in five digits and the EAN check digit;
// "2 + PLU 5 + peso 5" the weight in grams instead. With a price check
// digit the amount keeps four digits after it.
struct WeighedScheme {
    int prefix = 21;  // 20..29
    WeighedAmount amount = WeighedAmount::Price;
    bool price_check_digit = false;

    bool operator==(const WeighedScheme& other) const;
};

// The layouts Spanish tills use, by name, in the order a window offers them.
QStringList weighed_layout_names();
// The layout of `name` with `prefix`; nullopt for an unknown name.
std::optional<WeighedScheme> weighed_layout(const QString& name, int prefix);
// The name weighed_layout_names gives `scheme`'s layout.
QString weighed_layout_name(const WeighedScheme& scheme);

// The shop's scheme (the price layout with prefix 21 until one is saved).
WeighedScheme load_weighed_scheme(Database& db);
// Throws DatabaseError.
void save_weighed_scheme(Database& db, const WeighedScheme& scheme);

// Why a weighing cannot be coded, in the active language.
class WeighedError : public std::runtime_error {
public:
    explicit WeighedError(const QString& message) : std::runtime_error(message.toStdString()), _message(message) {}
    const QString& message() const noexcept { return _message; }

private:
    QString _message;
};

// GS1's check digit of a four-digit price (weights 2-, 2-, 3, 5-).
int price_check_digit(const QString& four_digits);

// The 13 digits for a weighing: `plu` (1 to 5 digits), `cents` the price
// and `grams` the weight; the scheme says which one the code carries.
// Throws WeighedError for a missing PLU or an amount too large for its
// digits.
QString weighed_code(const WeighedScheme& scheme, const QString& plu, qint64 cents, qint64 grams);

// A typed weight in kilograms: "0,412", "0.412 kg", "412 g"; nullopt when
// it is not one above zero.
std::optional<double> parse_weight_kg(const QString& text);

}  // namespace catalog
