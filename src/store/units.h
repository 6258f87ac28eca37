#pragma once
// A product's net contents: the unit codes it is stored with, reading them
// as shops type them ("500 g", "0,75 l", "1 kg") and the unit its price per
// unit is given in (grams are priced per kilo, millilitres per litre).

#include <QString>
#include <QStringList>
#include <optional>

namespace units {

// Every unit code, in the order the products window offers them.
const QStringList& codes();

// The code `text` names ("Kg", "gramos", "m2", "uds", "litros"), or an
// empty text when it names none.
QString from_text(const QString& text);

struct Quantity {
    double amount = 0;
    QString unit;  // a code, or empty when the text gave none
};

// A typed quantity: a number ("," or "." as the decimal mark) followed by
// an optional unit ("500 g", "0,75l", "6 ud", "1"). nullopt for a text that
// is not one, or an amount that is not above zero.
std::optional<Quantity> parse(const QString& text);

// The amount with at most three decimals and no trailing zeros, with
// `decimal_separator`, then the unit: "500 g", "0,75 l".
QString format(double amount, const QString& unit, const QString& decimal_separator);

// The amount as a number only ("0,75"), as format writes it.
QString format_amount(double amount, const QString& decimal_separator);

// What one unit of price per unit is: the base unit ("kg" for "g" and
// "kg", "l" for "ml" and "l", the unit itself otherwise) and how many base
// units `amount` of `unit` is. nullopt for an unknown unit or an amount
// that is not above zero.
struct BaseAmount {
    QString unit;
    double amount = 0;
};
std::optional<BaseAmount> in_base_unit(double amount, const QString& unit);

}  // namespace units
