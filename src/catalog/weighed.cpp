/*
 * Builds the in-store codes for weighed goods and keeps the shop's chosen layout for them. A
 * WeighedScheme holds the prefix, whether the code carries a price or a weight, and whether a
 * price check digit comes before the amount. Layout names map to schemes and back, and the scheme
 * is stored as three text settings. weighed_code turns a PLU and an amount into 13 digits and ends
 * them with gs1_check_digit. parse_weight_kg reads a typed weight through units::parse.
 */
#include "catalog/weighed.h"

#include <QCoreApplication>
#include <cmath>

#include "barcode/barcodes.h"
#include "base/i18n.h"
#include "store/database.h"
#include "store/units.h"

namespace catalog {
namespace {

// Setting keys; the values written under them are plain text: the prefix as a number, "weight" or
// "price", and "1" or "0".
const QString KEY_PREFIX = QStringLiteral("weighed.prefix");
const QString KEY_AMOUNT = QStringLiteral("weighed.amount");
const QString KEY_PRICE_CHECK = QStringLiteral("weighed.price_check");

// The layout names are the tills' own words: the same in every language.
const QString PRICE_LAYOUT = QStringLiteral("2 + PLU 5 + importe 5");
const QString WEIGHT_LAYOUT = QStringLiteral("2 + PLU 5 + peso 5");

// True only for a non-empty run of ASCII 0–9, so "", "-5", " 12" and other scripts' digits are all
// rejected.
bool digits_only(const QString& text) {
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !text.isEmpty();
}

}  // namespace

bool WeighedScheme::operator==(const WeighedScheme& o) const {
    return prefix == o.prefix && amount == o.amount && price_check_digit == o.price_check_digit;
}

QStringList weighed_layout_names() {
    return {PRICE_LAYOUT, WEIGHT_LAYOUT};
}

// The prefix is taken as given and never range-checked here, and price_check_digit stays false.
// weighed_layout_name ignores both, so naming a scheme and reading the name back loses the check
// digit.
std::optional<WeighedScheme> weighed_layout(const QString& name, int prefix) {
    WeighedScheme scheme;
    scheme.prefix = prefix;
    if (name == PRICE_LAYOUT) return scheme;
    if (name == WEIGHT_LAYOUT) {
        scheme.amount = WeighedAmount::Weight;
        return scheme;
    }
    return std::nullopt;
}

QString weighed_layout_name(const WeighedScheme& scheme) {
    return scheme.amount == WeighedAmount::Price ? PRICE_LAYOUT : WEIGHT_LAYOUT;
}

WeighedScheme load_weighed_scheme(Database& db) {
    WeighedScheme scheme;
    bool ok = false;
    const int prefix = db.get_setting(KEY_PREFIX).toInt(&ok);
    // A stored prefix that is not a number or lies outside 20..29 is ignored, leaving 21. The
    // amount is weight only for "weight" and the check digit is on only for "1", so an empty store
    // yields the price layout.
    if (ok && prefix >= 20 && prefix <= 29) scheme.prefix = prefix;
    if (db.get_setting(KEY_AMOUNT) == QLatin1String("weight")) scheme.amount = WeighedAmount::Weight;
    scheme.price_check_digit = db.get_setting(KEY_PRICE_CHECK) == QLatin1String("1");
    return scheme;
}

void save_weighed_scheme(Database& db, const WeighedScheme& scheme) {
    db.set_settings({{KEY_PREFIX, QString::number(scheme.prefix)},
                     {KEY_AMOUNT, scheme.amount == WeighedAmount::Weight ? QStringLiteral("weight")
                                                                         : QStringLiteral("price")},
                     {KEY_PRICE_CHECK, scheme.price_check_digit ? QStringLiteral("1") : QStringLiteral("0")}});
}

int price_check_digit(const QString& four_digits) {
    // GS1's weighting tables: "2-", "3" and "5-" give each digit's product.
    static const int two_minus[] = {0, 2, 4, 6, 8, 9, 1, 3, 5, 7};
    static const int three[] = {0, 3, 6, 9, 2, 5, 8, 1, 4, 7};
    static const int five_minus[] = {0, 5, 9, 4, 8, 3, 7, 2, 6, 1};
    const auto d = [&](int i) { return four_digits.at(i).digitValue(); };
    const int sum = two_minus[d(0)] + two_minus[d(1)] + three[d(2)] + five_minus[d(3)];
    // The weighted sum is tripled and its last digit kept: a sum of 17 gives 51 % 10 = 1.
    return (sum * 3) % 10;
}

QString weighed_code(const WeighedScheme& scheme, const QString& plu, qint64 cents, qint64 grams) {
    const QString item = plu.trimmed();
    if (!digits_only(item) || item.size() > 5)
        throw WeighedError(QCoreApplication::translate(
            "Weighed", "El producto necesita un PLU de 1 a 5 cifras para el código de peso."));
    // Only the amount the scheme carries is range-checked and coded; the other argument is
    // ignored.
    const qint64 amount = scheme.amount == WeighedAmount::Price ? cents : grams;
    const int digits = scheme.price_check_digit ? 4 : 5;
    // The bound is 10^digits: five digits allow 0..99999, and with a check digit four digits allow
    // 0..9999 (99.99 in cents).
    if (amount < 0 || amount >= static_cast<qint64>(std::pow(10, digits)))
        throw WeighedError(
            scheme.amount == WeighedAmount::Price
                ? QCoreApplication::translate("Weighed", "El importe no cabe en el código de peso.")
                : QCoreApplication::translate("Weighed", "El peso no cabe en el código de peso."));
    QString amount_digits = QStringLiteral("%1").arg(amount, digits, 10, QLatin1Char('0'));
    if (scheme.price_check_digit) amount_digits.prepend(QString::number(price_check_digit(amount_digits)));
    // Prefix 21, PLU "123" and 1250 cents without a check digit give "21" + "00123" + "01250", 12
    // digits; the GS1 check digit makes 13.
    const QString body = QString::number(scheme.prefix) + item.rightJustified(5, QLatin1Char('0')) + amount_digits;
    return body + QString::number(gs1_check_digit(body));
}

std::optional<double> parse_weight_kg(const QString& text) {
    const std::optional<units::Quantity> read = units::parse(text);
    if (!read) return std::nullopt;
    // A bare number counts as kilograms and grams are divided by 1000, so "412 g" gives 0.412; any
    // other unit gives nullopt.
    if (read->unit.isEmpty() || read->unit == QLatin1String("kg")) return read->amount;
    if (read->unit == QLatin1String("g")) return read->amount / 1000.0;
    return std::nullopt;
}

}  // namespace catalog
