// Merge fields: substitution of "{field}" markers over a table of texts, the
// fields of a product and of a CSV row, and the bound barcode rule.

#include <QTest>

#include "catalog/price.h"
#include "store/database.h"
#include "merge/fields.h"
#include "model/records.h"

namespace {

// The print date for every label here: 7 March 2026 prints as "07/03/2026" under the default
// day/month/year order, and every date field below is counted from it.
const QDate TODAY(2026, 3, 7);

// Two shops through the catalogue's price format: a euro price after the
// number with a decimal comma, and a Chilean peso without decimals.
catalog::PriceFormat euro_format() {
    // Traced on 1234.5: two decimals with a comma give "234,50", the "." groups the thousands as
    // "1.234", and the symbol goes after a space, so the result is "1.234,50 €".
    catalog::PriceFormat format;
    format.symbol = QStringLiteral("€");
    format.symbol_before = false;
    format.symbol_space = true;
    format.decimals = 2;
    format.decimal_separator = QStringLiteral(",");
    format.thousands_separator = QStringLiteral(".");
    return format;
}
// With zero decimals, 1234.5 is expected as "1.235", so the value is rounded rather than cut off.
// The "$" comes first with no space, and "." still groups thousands, as in "$1.500.000".
catalog::PriceFormat peso_format() {
    catalog::PriceFormat format;
    format.symbol = QStringLiteral("$");
    format.symbol_before = true;
    format.symbol_space = false;
    format.decimals = 0;
    format.decimal_separator = QStringLiteral(",");
    format.thousands_separator = QStringLiteral(".");
    return format;
}
// These wrap the catalogue formatter as a one-argument price function, which is the form
// product_fields and row_fields take for formatting prices.
QString euro(double price) {
    return catalog::format_price(price, euro_format());
}
QString peso(double price) {
    return catalog::format_price(price, peso_format());
}

// The price 1234.5 needs a thousands separator and padded decimals. The notes are explicitly
// empty, so {notas} and {notes} must print nothing rather than stay as typed.
Product sample() {
    Product p;
    p.name = QStringLiteral("Queso fresco");
    p.code = QStringLiteral("7801234567892");
    p.symbology = QStringLiteral("EAN13");
    p.price = 1234.5;
    p.category = QStringLiteral("Lácteos");
    p.notes = std::nullopt;
    return p;
}

}  // namespace

// QTest::addColumn can only hold types known to the meta-type system, so design_fields_data needs
// this declaration to carry a vector of records.
Q_DECLARE_METATYPE(std::vector<ElementRecord>)

class TestMergeFields : public QObject {
    Q_OBJECT

private slots:
    void substitution_data();
    void substitution();
    void price_formats_data();
    void price_formats();
    void csv_row_fields();
    void shop_loop_fields_data();
    void shop_loop_fields();
    void fields_named_in_text();
    void bound_barcode_data();
    void bound_barcode();
    void barcode_templates_data();
    void barcode_templates();
    void design_fields_data();
    void design_fields();
};

// Each marker has a Spanish and an English name. Accents, letter case and spaces inside the braces
// are folded away. "{{" and "}}" print single braces. Unknown names, empty names and unclosed
// markers are left exactly as typed.
void TestMergeFields::substitution_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no field") << "Oferta"
                              << "Oferta";
    QTest::newRow("nombre") << "{nombre}"
                            << "Queso fresco";
    QTest::newRow("codigo") << "{codigo}"
                            << "7801234567892";
    QTest::newRow("precio") << "{precio}"
                            << "1.234,50 €";
    QTest::newRow("categoria") << "{categoria}"
                               << "Lácteos";
    QTest::newRow("notas without value") << "[{notas}]"
                                         << "[]";
    QTest::newRow("fecha") << "{fecha}"
                           << "07/03/2026";
    QTest::newRow("n") << "Nº {n}"
                       << "Nº 42";
    QTest::newRow("name") << "{name}"
                          << "Queso fresco";
    QTest::newRow("code") << "{code}"
                          << "7801234567892";
    QTest::newRow("price") << "{price}"
                           << "1.234,50 €";
    QTest::newRow("category") << "{category}"
                              << "Lácteos";
    QTest::newRow("notes") << "{notes}"
                           << "";
    QTest::newRow("date") << "{date}"
                          << "07/03/2026";
    QTest::newRow("accented alias") << "{código} {categoría}"
                                    << "7801234567892 Lácteos";
    QTest::newRow("case and spaces") << "{ Nombre }/{PRICE}"
                                     << "Queso fresco/1.234,50 €";
    QTest::newRow("several in lines") << "{nombre}\n{precio} ({n})"
                                      << "Queso fresco\n1.234,50 € (42)";
    // A doubled brace is an escape, so the inner name is never looked up.
    QTest::newRow("escaped braces") << "{{nombre}}"
                                    << "{nombre}";
    // Traced left to right, "{{" gives "{", then "{nombre}" is a real marker, then "}}" gives "}",
    // which yields "{Queso fresco}".
    QTest::newRow("escaped around a field") << "{{{nombre}}}"
                                            << "{Queso fresco}";
    QTest::newRow("lone braces") << "a } b { c"
                                 << "a } b { c";
    QTest::newRow("unknown field") << "{vence} {nombre}"
                                   << "{vence} Queso fresco";
    QTest::newRow("empty name") << "{}"
                                << "{}";
    QTest::newRow("unclosed") << "{nombre"
                              << "{nombre";
    // The first brace is not closed before the next one opens, so it stays literal and the marker
    // starts at the second brace.
    QTest::newRow("brace inside") << "{a{nombre}"
                                  << "{aQueso fresco";
    QTest::newRow("field at the end") << "Precio: {precio}"
                                      << "Precio: 1.234,50 €";
}

// The number for {n} is not part of the product's fields. It is set afterwards, once per label,
// here as 42.
void TestMergeFields::substitution() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    merge::LabelFields fields = merge::product_fields(sample(), euro, TODAY);
    fields.set_number(42);
    QCOMPARE(merge::substitute(text, fields), expected);
}

// The chile column picks the peso formatter over the euro one. The same 1234.5 therefore prints
// with two decimals as euros and rounded to whole units as pesos.
void TestMergeFields::price_formats_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<bool>("chile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("euro") << 1234.5 << false << "1.234,50 €";
    QTest::newRow("peso") << 1234.5 << true << "$1.235";
    QTest::newRow("zero euro") << 0.0 << false << "0,00 €";
    QTest::newRow("big peso") << 1500000.0 << true << "$1.500.000";
}

void TestMergeFields::price_formats() {
    QFETCH(double, price);
    QFETCH(bool, chile);
    QFETCH(QString, expected);
    Product p = sample();
    p.price = price;
    // The formatter is chosen per row and passed in. The merge code itself holds no currency
    // rules.
    const merge::LabelFields fields =
        merge::product_fields(p, chile ? merge::PriceFormatter(peso) : merge::PriceFormatter(euro), TODAY);
    QCOMPARE(merge::substitute(QStringLiteral("{precio}"), fields), expected);

    // A product without a price prints nothing, not "0".
    p.price = std::nullopt;
    // The angle brackets show that a missing price leaves nothing between them. It does not leave
    // "0" or "0,00 €".
    QCOMPARE(merge::substitute(QStringLiteral("<{price}>"), merge::product_fields(p, euro, TODAY)),
             QStringLiteral("<>"));
}

// The CSV headers become extra field names, folded like the standard ones, and each cell is the
// value of its header. The standard fields still come from the product the row was mapped to.
void TestMergeFields::csv_row_fields() {
    const QStringList headers{
        QStringLiteral("Código"), QStringLiteral("Descripción"),          QStringLiteral("Precio"),
        QStringLiteral("Lote"),   QStringLiteral("Fecha de vencimiento"), QString()};
    // The sixth cell has an empty header, so "ignored" is never reachable through a marker.
    const QStringList cells{QStringLiteral("7801234567892"), QStringLiteral("Queso fresco"),
                            QStringLiteral("1234,5"),        QStringLiteral("L-07"),
                            QStringLiteral("31/12/2026"),    QStringLiteral("ignored")};
    // Short row: the missing column is empty, not absent.
    const QStringList short_cells = cells.mid(0, 4);

    // Mixed-case headers such as "Lote" and "Descripción" must match lower-case and upper-case
    // markers alike.
    merge::LabelFields fields = merge::row_fields(headers, cells, sample(), euro, TODAY);
    fields.set_number(3);
    // "{lote}" and "{LOTE}" both reach the "Lote" column. A header with spaces such as "Fecha de
    // vencimiento" is a valid field name too.
    QCOMPARE(merge::substitute(QStringLiteral("{lote}|{LOTE}|{fecha de vencimiento}|{Descripción}"), fields),
             QStringLiteral("L-07|L-07|31/12/2026|Queso fresco"));
    // The standard fields come from the mapped product: the price formatted,
    // the date today's even though a header starts with "Fecha".
    QCOMPARE(merge::substitute(QStringLiteral("{precio}|{fecha}|{n}|{codigo}"), fields),
             QStringLiteral("1.234,50 €|07/03/2026|3|7801234567892"));
    // A header without a name makes no field.
    QCOMPARE(merge::substitute(QStringLiteral("{}"), fields), QStringLiteral("{}"));

    // A row with only four cells still defines all five named headers, and the fifth has an empty
    // value. "{vence}" was never a header, so it stays literal.
    const merge::LabelFields short_fields = merge::row_fields(headers, short_cells, sample(), euro, TODAY);
    QCOMPARE(merge::substitute(QStringLiteral("[{fecha de vencimiento}] {lote}"), short_fields),
             QStringLiteral("[] L-07"));
    QCOMPARE(merge::substitute(QStringLiteral("{vence}"), short_fields), QStringLiteral("{vence}"));
}

// The price, quantity, best-before days and previous price take a negative value to mean "not
// set", and the unit takes an empty string. The test function then leaves that product member at
// its default.
void TestMergeFields::shop_loop_fields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("price");          // < 0: none
    QTest::addColumn<double>("quantity");       // < 0: none
    QTest::addColumn<QString>("unit");          // empty: none
    QTest::addColumn<int>("best_before_days");  // < 0: none
    QTest::addColumn<double>("previous_price"); // < 0: none
    QTest::addColumn<QString>("date_format");
    QTest::addColumn<QString>("expected");
    // Day/month/year is the format for every row except the one that tests the shop's own format.
    const QString dmy = QStringLiteral("dd/MM/yyyy");
    // The price per kilo, litre or unit that EU shelves must show.
    QTest::newRow("500 g at 18,90") << "{precio_unidad}" << 18.9 << 500.0 << "g" << -1 << -1.0 << dmy
                                    << "37,80 €/kg";
    // Millilitres are scaled to litres: 750 ml is 0.75 l, and 4,50 / 0.75 gives "6,00 €/l". Grams
    // are scaled the same way to kilos, so 18,90 for 500 g is 37,80 €/kg.
    QTest::newRow("750 ml at 4,50") << "{unit_price}" << 4.5 << 750.0 << "ml" << -1 << -1.0 << dmy << "6,00 €/l";
    QTest::newRow("6 ud at 3,00") << "{precio_unidad}" << 3.0 << 6.0 << "ud" << -1 << -1.0 << dmy << "0,50 €/ud";
    // A quantity already in kg is not rescaled: 5 / 0.25 is 20. Units such as "ud" and "m²" are
    // divided as they stand, so 3 / 6 is 0,50 and 30 / 2 is 15.
    QTest::newRow("0,25 kg at 5") << "{precio_unidad}" << 5.0 << 0.25 << "kg" << -1 << -1.0 << dmy
                                  << "20,00 €/kg";
    QTest::newRow("1,5 l at 1,20") << "{precio_unidad}" << 1.2 << 1.5 << "l" << -1 << -1.0 << dmy << "0,80 €/l";
    QTest::newRow("2 m² at 30") << "{precio_unidad}" << 30.0 << 2.0 << "m²" << -1 << -1.0 << dmy
                                << "15,00 €/m²";
    // The unit price needs a quantity, a unit and a price. If any one of them is missing, the
    // marker prints empty.
    QTest::newRow("no quantity") << "[{precio_unidad}]" << 18.9 << -1.0 << "g" << -1 << -1.0 << dmy << "[]";
    QTest::newRow("no unit") << "[{precio_unidad}]" << 18.9 << 500.0 << "" << -1 << -1.0 << dmy << "[]";
    QTest::newRow("no price") << "[{precio_unidad}]" << -1.0 << 500.0 << "g" << -1 << -1.0 << dmy << "[]";
    // The quantity prints as the number, a space and the unit. A whole number has no decimals, so
    // 500 prints as "500".
    QTest::newRow("quantity") << "{cantidad}|{quantity}" << 1.0 << 500.0 << "g" << -1 << -1.0 << dmy
                              << "500 g|500 g";
    // The decimals take the shop style's decimal separator, so 0.75 prints as "0,75".
    QTest::newRow("quantity with decimals") << "{cantidad}" << 1.0 << 0.75 << "l" << -1 << -1.0 << dmy << "0,75 l";
    QTest::newRow("no quantity, no text") << "[{cantidad}]" << 1.0 << -1.0 << "" << -1 << -1.0 << dmy << "[]";
    // Dates count from the print date (7 March 2026), in the shop's format.
    QTest::newRow("best before") << "{caducidad}|{best_before}" << 1.0 << -1.0 << "" << 30 << -1.0 << dmy
                                 << "06/04/2026|06/04/2026";
    // March has 31 days, so 7 March plus 30 days is 6 April 2026. The GS1 variant prints it as
    // yymmdd, which is "260406".
    QTest::newRow("best before for GS1") << "{caducidad_gs1}" << 1.0 << -1.0 << "" << 30 << -1.0 << dmy
                                         << "260406";
    QTest::newRow("no best before") << "[{caducidad}][{caducidad_gs1}]" << 1.0 << -1.0 << "" << -1 << -1.0 << dmy
                                    << "[][]";
    // The packing date is the print date itself.
    QTest::newRow("packed") << "{envasado}|{packed}" << 1.0 << -1.0 << "" << -1 << -1.0 << dmy
                            << "07/03/2026|07/03/2026";
    // "{fecha+N}" adds N days to the print date. Traced: +3 gives 10 March, +365 gives 7 March
    // 2027 because February 2027 has 28 days, and +0 is the print date itself.
    QTest::newRow("any days on") << "{fecha+3}|{date+365}|{fecha+0}" << 1.0 << -1.0 << "" << -1 << -1.0 << dmy
                                 << "10/03/2026|07/03/2027|07/03/2026";
    // Only a number after "+" makes a date field. A letter, or nothing at all, leaves the marker
    // untouched.
    QTest::newRow("days that are not a number") << "{fecha+x}|{fecha+}" << 1.0 << -1.0 << "" << -1 << -1.0 << dmy
                                                << "{fecha+x}|{fecha+}";
    // The shop's format applies to every date field. With "yyyy-MM-dd", 2 best-before days give
    // 2026-03-09.
    QTest::newRow("shop's date format") << "{fecha}|{caducidad}|{fecha+1}" << 1.0 << -1.0 << "" << 2 << -1.0
                                        << "yyyy-MM-dd" << "2026-03-07|2026-03-09|2026-03-08";
    QTest::newRow("lot") << "{lote}|{lot}" << 1.0 << -1.0 << "" << -1 << -1.0 << dmy << "L-2026|L-2026";
    // An offer shows the previous price only when it is above today's.
    QTest::newRow("was price above") << "{precio_anterior}|{was_price}" << 4.5 << -1.0 << "" << -1 << 5.2 << dmy
                                     << "5,20 €|5,20 €";
    // An equal or lower previous price is not an offer, so the field stays empty.
    QTest::newRow("was price equal") << "[{precio_anterior}]" << 4.5 << -1.0 << "" << -1 << 4.5 << dmy << "[]";
    QTest::newRow("was price below") << "[{precio_anterior}]" << 4.5 << -1.0 << "" << -1 << 3.0 << dmy << "[]";
    // With no current price there is nothing to compare, so the previous price is not shown.
    QTest::newRow("was price without price") << "[{precio_anterior}]" << -1.0 << -1.0 << "" << -1 << 3.0 << dmy
                                             << "[]";
    // The code's 14-digit GTIN for GS1 element strings.
    QTest::newRow("gtin of an EAN-13") << "(01){gtin}" << 1.0 << -1.0 << "" << -1 << -1.0 << dmy
                                       << "(01)07801234567892";
    // Set only for a weighing; empty on a shelf label, never left as typed.
    QTest::newRow("weighing fields outside a weighing") << "[{peso}{importe}{codigo_peso}{peso_g}]" << 1.0 << -1.0
                                                        << "" << -1 << -1.0 << dmy << "[]";
}

// Every product gets the lot "L-2026", so {lote} always has a value. The other members are set
// only when the data row provides them.
void TestMergeFields::shop_loop_fields() {
    QFETCH(QString, text);
    QFETCH(double, price);
    QFETCH(double, quantity);
    QFETCH(QString, unit);
    QFETCH(int, best_before_days);
    QFETCH(double, previous_price);
    QFETCH(QString, date_format);
    QFETCH(QString, expected);
    Product p = sample();
    // A negative price is turned into an empty optional, so the "no price" rows really have no
    // price.
    p.price = price < 0 ? std::nullopt : std::optional<double>(price);
    if (quantity >= 0) p.net_quantity = quantity;
    if (!unit.isEmpty()) p.unit = unit;
    if (best_before_days >= 0) p.best_before_days = best_before_days;
    if (previous_price >= 0) p.previous_price = previous_price;
    p.lot = QStringLiteral("L-2026");
    // The shop style carries the date format and the decimal separator used for quantities.
    merge::ShopStyle style;
    style.date_format = date_format;
    style.decimal_separator = QStringLiteral(",");
    // The style argument is passed here, and the other tests leave it out.
    QCOMPARE(merge::substitute(text, merge::product_fields(p, euro, TODAY, style)), expected);
}

// fields_in returns each marker's folded name, in order and with repeats. The English "unit_price"
// maps to the Spanish "precio_unidad", the escaped "{{cantidad}}" is skipped, and the unknown
// "vence" is still reported.
void TestMergeFields::fields_named_in_text() {
    QCOMPARE(merge::fields_in(QStringLiteral("{unit_price} y {Precio_Unidad} {{cantidad}} {vence}")),
             (QStringList{"precio_unidad", "precio_unidad", "vence"}));
    // A marker holding only a space folds to one empty name. This differs from substitute, which
    // leaves "{}" as typed.
    QCOMPARE(merge::fields_in(QStringLiteral("sin campos { }")), QStringList{""});
}

// A barcode is bound when its data is only the product's code marker, with or without surrounding
// spaces. It then takes the product's code and symbology (EAN13), whatever the element was set to.
void TestMergeFields::bound_barcode_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected_symbology");
    QTest::newRow("codigo") << "{codigo}"
                            << "CODE128" << true << "7801234567892"
                            << "EAN13";
    QTest::newRow("code") << "{code}"
                          << "QR" << true << "7801234567892"
                          << "EAN13";
    QTest::newRow("surrounding spaces") << " {codigo} "
                                        << "CODE128" << true << "7801234567892"
                                        << "EAN13";
    // Fixed data, and data where the code marker sits among other text, are filled in as text and
    // keep the element's own symbology.
    QTest::newRow("fixed code") << "12345"
                                << "CODE128" << false << "12345"
                                << "CODE128";
    QTest::newRow("field among text") << "P{codigo}"
                                      << "CODE128" << false << "P7801234567892"
                                      << "CODE128";
    QTest::newRow("other field") << "{nombre}"
                                 << "QR" << false << "Queso fresco"
                                 << "QR";
}

// The bound check and the code and symbology used for printing are asserted for the same data, so
// both must agree.
void TestMergeFields::bound_barcode() {
    QFETCH(QString, data);
    QFETCH(QString, symbology);
    QFETCH(bool, bound);
    QFETCH(QString, code);
    QFETCH(QString, expected_symbology);
    QCOMPARE(merge::is_bound_code(data), bound);
    const merge::LabelFields fields = merge::product_fields(sample(), euro, TODAY);
    // The product is passed separately from the fields, because a bound barcode takes the
    // product's symbology.
    const auto [got_code, got_symbology] = merge::barcode_for(data, symbology, sample(), fields);
    QCOMPARE(got_code, code);
    QCOMPARE(got_symbology, expected_symbology);
}

// field_names returns markers as written, keeping the spaces and case of " GTIN ". missing_field
// returns the first marker with no value, with its braces. That is either an unknown name, left
// literal in the code, or an empty value, which prints nothing.
void TestMergeFields::barcode_templates_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("missing");  // the first marker without a value
    QTest::addColumn<QString>("code");     // what the label prints
    QTest::newRow("gtin and batch from columns")
        << "(01){gtin}(10){lote}" << QStringList{"gtin", "lote"} << ""
        << "(01)08412345678905(10)L-07";
    QTest::newRow("column names fold") << "(01){ GTIN }(10){Lote}" << QStringList{" GTIN ", "Lote"} << ""
                                       << "(01)08412345678905(10)L-07";
    QTest::newRow("standard field in an element string")
        << "(01){gtin}(21){n}" << QStringList{"gtin", "n"} << ""
        << "(01)08412345678905(21)5";
    QTest::newRow("unknown field") << "(01){gtin}(15){vence}" << QStringList{"gtin", "vence"}
                                   << "{vence}"
                                   << "(01)08412345678905(15){vence}";
    QTest::newRow("empty column") << "(01){gtin}(10){envase}" << QStringList{"gtin", "envase"} << "{envase}"
                                  << "(01)08412345678905(10)";
    QTest::newRow("empty standard field")
        << "(01){gtin}(10){notas}" << QStringList{"gtin", "notas"} << "{notas}"
        << "(01)08412345678905(10)";
    QTest::newRow("escaped braces are no field") << "{{gtin}}" << QStringList{} << ""
                                                 << "{gtin}";
    QTest::newRow("brace inside") << "{a{lote}" << QStringList{"lote"} << ""
                                  << "{aL-07";
    QTest::newRow("no field") << "(01)08412345678905" << QStringList{} << ""
                              << "(01)08412345678905";
}

// The CSV holds a GTIN, a lot and an empty "Envase" column. The product has no notes, so both
// {envase} and {notas} count as missing.
void TestMergeFields::barcode_templates() {
    QFETCH(QString, data);
    QFETCH(QStringList, names);
    QFETCH(QString, missing);
    QFETCH(QString, code);
    const QStringList headers{QStringLiteral("GTIN"), QStringLiteral("Lote"), QStringLiteral("Envase")};
    const QStringList cells{QStringLiteral("08412345678905"), QStringLiteral("L-07"), QString()};
    Product product = sample();
    product.notes = std::nullopt;
    merge::LabelFields fields = merge::row_fields(headers, cells, product, euro, TODAY);
    // The number 5 fills "(21){n}" in the standard-field row.
    fields.set_number(5);
    QCOMPARE(merge::field_names(data), names);
    // An empty string means every marker has a value.
    QCOMPARE(merge::missing_field(data, fields), missing);
    // A barcode holding a template takes its own symbology with the fields filled in.
    const auto [got_code, got_symbology] =
        merge::barcode_for(data, QStringLiteral("GS1_128"), product, fields);
    // A template barcode is never bound, so it keeps the element's GS1_128 and only its text is
    // filled in.
    QCOMPARE(got_code, code);
    QCOMPARE(got_symbology, QStringLiteral("GS1_128"));
}

namespace {

// This builds a text element holding only the given text.
ElementRecord text_record(const QString& text) {
    ElementRecord record;
    record.kind = ElementRecord::Kind::Text;
    record.text = text;
    return record;
}

// This builds a barcode element whose data is the given code, with a fixed CODE128 symbology.
ElementRecord barcode_record(const QString& code) {
    ElementRecord record;
    record.kind = ElementRecord::Kind::Barcode;
    record.code = code;
    record.symbology = QStringLiteral("CODE128");
    return record;
}

}  // namespace

// design_fields lists the markers of text and barcode elements in order of appearance, each as it
// was first written. A later marker that folds to the same field is dropped.
void TestMergeFields::design_fields_data() {
    QTest::addColumn<std::vector<ElementRecord>>("records");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("no fields") << std::vector<ElementRecord>{text_record("Queso"), barcode_record("12345")}
                               << QStringList();
    QTest::newRow("texts then bound barcode")
        << std::vector<ElementRecord>{text_record("{nombre}"), text_record("Precio: {precio} / kg"),
                                      barcode_record("{codigo}")}
        << QStringList{"{nombre}", "{precio}", "{codigo}"};
    // "{Name}" folds to the same field as "{nombre}", and "{price}" to the same field as
    // "{precio}". Only the first spelling is kept.
    QTest::newRow("one field named once, as first written")
        << std::vector<ElementRecord>{text_record("{Name} {nombre}"), text_record("{precio}{price}")}
        << QStringList{"{Name}", "{precio}"};
    // A name that is not a standard field, such as a CSV column, still counts as a field of the
    // design.
    QTest::newRow("own columns count") << std::vector<ElementRecord>{text_record("Lote {lote}")}
                                       << QStringList{"{lote}"};
    QTest::newRow("escaped and unclosed braces are no field")
        << std::vector<ElementRecord>{text_record("{{nombre}} y {precio"), text_record("a}b")}
        << QStringList();
    // This lambda is called at once, so the row gets a rectangle with text that design_fields must
    // ignore.
    QTest::newRow("a box's and an image's data are no text")
        << [] {
               ElementRecord box;
               box.kind = ElementRecord::Kind::Rect;
               box.text = QStringLiteral("{nombre}");  // not used by a box
               return std::vector<ElementRecord>{box};
           }()
        << QStringList();
}

// The list is compared as a whole, so both order and spelling matter.
void TestMergeFields::design_fields() {
    QFETCH(std::vector<ElementRecord>, records);
    QFETCH(QStringList, fields);
    QCOMPARE(merge::design_fields(records), fields);
}

// These tests only substitute text, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestMergeFields)
#include "test_merge_fields.moc"
