// The product catalogue's core: the CSV reader, column mapping, symbology
// guessing, prices, and import/export against real store files.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "base/search_text.h"
#include "barcode/barcodes.h"
#include "catalog/csv.h"
#include "catalog/dates.h"
#include "catalog/weighed.h"
#include "catalog/import.h"
#include "catalog/price.h"
#include "store/database.h"
#include "base/i18n.h"
#include "pg_cluster.h"
#include "test_support.h"

#include <map>

using namespace catalog;

namespace {

// "header" on the first line, then one "line:cell|cell" per row.
QString dump(const CsvTable& table) {
    // The header row joins its cells with "|" and carries no line number; each data row gets the
    // source line read_csv recorded, so a row after a quoted line break or skipped blank lines
    // shows the jump in numbering.
    QStringList lines{table.header.join(QLatin1Char('|'))};
    for (const CsvRow& row : table.rows)
        lines << QStringLiteral("%1:%2").arg(row.line).arg(row.cells.join(QLatin1Char('|')));
    return lines.join(QLatin1Char('\n'));
}

// Spanish display "1.234,50 €": the symbol comes after the amount with a space, a comma marks
// decimals and a dot groups thousands. The data tables reach it through the name "es".
PriceFormat spanish_format() {
    PriceFormat f;
    f.symbol = QStringLiteral("€");
    f.symbol_before = false;
    f.symbol_space = true;
    f.decimals = 2;
    f.decimal_separator = QStringLiteral(",");
    f.thousands_separator = QStringLiteral(".");
    return f;
}

// A default-constructed PriceFormat, whose output the trailing comment shows. The tables reach it
// through "en" or through any name format_named does not know.
PriceFormat english_format() {
    return PriceFormat{};
}  // $1,234.50

// Peso display with no decimals. format_price rounds 12990.5 to "$12.991", and parse_price reads
// "$ 12.990" as 12990 because the dot groups thousands.
PriceFormat peso_format() {
    PriceFormat f;
    f.symbol = QStringLiteral("$");
    f.decimals = 0;
    f.decimal_separator = QStringLiteral(",");
    f.thousands_separator = QStringLiteral(".");
    return f;
}

// Turns the short names in the data tables into a PriceFormat. Any name other than "es" or "clp",
// "en" included, falls back to english_format().
PriceFormat format_named(const QString& name) {
    if (name == QLatin1String("es")) return spanish_format();
    if (name == QLatin1String("clp")) return peso_format();
    return english_format();
}

// Every product of the store as one comparable line, ordered by code.
QStringList catalogue(Database& db) {
    QStringList lines;
    // Each product becomes name / code / symbology / price / category / notes. Prices are printed
    // with 17 significant digits, so two catalogues compare equal only when their stored doubles
    // do; "none" marks an unset optional.
    for (const Product& p : db.search_products()) {
        lines << QStringList{p.name,
                             p.code,
                             p.symbology,
                             p.price ? QString::number(*p.price, 'g', 17) : "none",
                             p.category.value_or("none"),
                             p.notes.value_or("none")}
                     .join(QStringLiteral(" / "));
    }
    // Sorting the joined lines orders them by name first and then by code, so comparisons do not
    // depend on the order search_products returns.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// catalogue() with the net quantity, unit, best-before days, lot, previous price and PLU.
QStringList shop_loop_catalogue(Database& db) {
    // Unlike catalogue(), this leaves out symbology, category and notes and adds the shop-loop
    // fields. It is used where those fields must survive an export and a re-import.
    QStringList lines;
    for (const Product& p : db.search_products()) {
        lines << QStringList{p.name,
                             p.code,
                             p.price ? QString::number(*p.price, 'g', 17) : "none",
                             p.net_quantity ? QString::number(*p.net_quantity, 'g', 17) : "none",
                             p.unit.value_or("none"),
                             p.best_before_days ? QString::number(*p.best_before_days) : "none",
                             p.lot.value_or("none"),
                             p.previous_price ? QString::number(*p.previous_price, 'g', 17) : "none",
                             p.plu.value_or("none")}
                     .join(QStringLiteral(" / "));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Reads the bytes, lets the header alone decide the mapping, then parses every row with the given
// price format. A CsvError thrown by read_csv reaches the caller.
PreparedImport prepare(const QByteArray& csv, const PriceFormat& format = english_format()) {
    const CsvTable table = read_csv(csv);
    return prepare_import(table, guess_mapping(table.header), format);
}

// The guessed mapping with the column headed "Lote" mapped by hand to the lot.
std::vector<Field> mapping_with_lot(const CsvTable& table) {
    // guess_mapping leaves a "Lote" header ignored, as the mapping rows show, so the shop-loop
    // tests set Field::Lot here by column index. The guessed vector has one entry per header cell,
    // so column c indexes it directly.
    std::vector<Field> mapping = guess_mapping(table.header);
    for (qsizetype c = 0; c < table.header.size(); ++c)
        if (table.header[c] == QLatin1String("Lote")) mapping[std::size_t(c)] = Field::Lot;
    return mapping;
}

// The backend is chosen once per run through the ORLIMBA_TEST_BACKEND environment variable; any
// value other than "postgresql" keeps SQLite.
bool on_server() { return qgetenv("ORLIMBA_TEST_BACKEND") == "postgresql"; }

// The store a test keeps at `path`: that SQLite file, or with
// ORLIMBA_TEST_BACKEND=postgresql a fresh database of the test cluster, the
// same one for every opening of the same path.
StoreAddress test_store(const QString& path) {
    if (!on_server()) return StoreAddress::sqlite_file(path);
    // The map lives for the whole run and is keyed by path. A second Database opened on the same
    // path reaches the database created the first time, while each QTemporaryDir brings new paths
    // and so a fresh database.
    static std::map<QString, QString> databases;
    auto& name = databases[path];
    if (name.isEmpty()) name = PgCluster::shared().create_database();
    return PgCluster::shared().address(name);
}

}  // namespace

// Qt Test runs each private slot as a test function. A slot named X_data supplies the rows that X
// is run once for, and X reads the current row's columns with QFETCH.
class TestCatalog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function. Each one therefore starts in Spanish, the
    // language of most expected messages, even after an earlier function switched to English.
    void init() { i18n::set_language(QStringLiteral("es")); }

    // Each row gives raw bytes, then the separator, encoding name and dump() text that read_csv
    // must produce. The reader chooses the separator and the encoding by itself, with no hints.
    void csv_reader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("expected");
        QTest::newRow("utf-8 comma") << QByteArray("nombre,codigo\nPan,123\nLeche,456\n") << ","
                                     << "UTF-8"
                                     << "nombre|codigo\n2:Pan|123\n3:Leche|456";
        // The UTF-8 byte order mark is consumed and does not become part of the first header cell;
        // the two-byte sequences decode to the accented letters.
        QTest::newRow("utf-8 bom semicolon accents")
            << QByteArray(
                   "\xEF\xBB\xBFNombre;C\xC3\xB3"
                   "digo\nA\xC3\xB1"
                   "ejo;1\n")
            << ";"
            << "UTF-8" << QString::fromUtf8("Nombre|Código\n2:Añejo|1");
        // Byte 0x80 is the euro sign in Windows-1252. These bytes are not valid UTF-8, so the
        // reader decodes them as Windows-1252 and names that encoding.
        QTest::newRow("windows-1252") << QByteArray(
                                             "Nombre;C\xF3"
                                             "digo\nA\xF1"
                                             "ejo \x80;1\n")
                                      << ";"
                                      << "Windows-1252" << QString::fromUtf8("Nombre|Código\n2:Añejo €|1");
        // The last row has no line end and is still read.
        QTest::newRow("tab") << QByteArray("a\tb\tc\n1\t2\t3") << "\t"
                             << "UTF-8"
                             << "a|b|c\n2:1|2|3";
        // Inside quotes the separator is plain text, and a doubled quote stands for one quote
        // character, so "12""3" reads as 12"3.
        QTest::newRow("quoted separators and quotes")
            << QByteArray("name;code\n\"Pan; grande\";\"12\"\"3\"\n") << ";"
            << "UTF-8"
            << "name|code\n2:Pan; grande|12\"3";
        QTest::newRow("line break inside quotes moves the line count")
            << QByteArray("name,notes\r\nPan,\"una\r\ndos\"\r\nLeche,x\r\n") << ","
            << "UTF-8"
            << "name|notes\n2:Pan|una\r\ndos\n4:Leche|x";
        QTest::newRow("blank lines and separator-only lines are skipped")
            << QByteArray("\nname,code\n\nPan,1\n,,\n\nLeche,2") << ","
            << "UTF-8"
            << "name|code\n4:Pan|1\n7:Leche|2";
        // A lone CR also ends a line, so the three lines give the header and rows 2 and 3.
        QTest::newRow("old mac line ends") << QByteArray("a;b\r1;2\r3;4") << ";"
                                           << "UTF-8"
                                           << "a|b\n2:1|2\n3:3|4";
        // Only separators outside quotes count when the separator is chosen, so the comma wins
        // here over the two quoted semicolons.
        QTest::newRow("separator inside a quoted header does not count")
            << QByteArray("\"a;b;c\",d\n1,2\n") << ","
            << "UTF-8"
            << "a;b;c|d\n2:1|2";
        // Row lengths are not checked at this stage. A one-cell row and a three-cell row under a
        // two-cell header both come through, and prepare_import later rejects them with a
        // column-count reason.
        QTest::newRow("ragged rows are kept for the import to judge") << QByteArray("a,b\n1\n1,2,3\n") << ","
                                                                      << "UTF-8"
                                                                      << "a|b\n2:1\n3:1|2|3";
        // "" is an empty quoted cell, so the row reads as empty, x, empty.
        QTest::newRow("empty quoted cells") << QByteArray("a,b,c\n\"\",x,\"\"\n") << ","
                                            << "UTF-8"
                                            << "a|b|c\n2:|x|";
    }
    void csv_reader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, separator);
        QFETCH(QString, encoding);
        QFETCH(QString, expected);
        const CsvTable table = read_csv(bytes);
        // table.separator is a single character; it is wrapped in a QString to compare it with the
        // data column.
        QCOMPARE(QString(table.separator), separator);
        QCOMPARE(table.encoding, encoding);
        QCOMPARE(dump(table), expected);
    }

    // Each row gives bytes that read_csv must refuse with a CsvError carrying exactly that Spanish
    // message.
    void csv_errors_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << QString::fromUtf8("El archivo está vacío.");
        // Blank lines count as an empty file, including a line that holds only a space or a CRLF.
        QTest::newRow("blank lines only")
            << QByteArray("\n \r\n\n") << QString::fromUtf8("El archivo está vacío.");
        // A header alone parses, yet it is refused because it holds no product to import.
        QTest::newRow("header without rows")
            << QByteArray("nombre;codigo\r\n")
            << "El archivo solo tiene la fila de encabezados: no hay productos.";
        // QByteArray::fromBase64 turns the printable text into binary bytes, which the reader must
        // refuse as binary data.
        QTest::newRow("binary png") << QByteArray::fromBase64(
                                           "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAA"
                                           "gABSK+kcQAAAABJRU5ErkJggg==")
                                    << QString::fromUtf8(
                                           "El archivo no es un texto CSV: contiene datos binarios.");
        // Bytes 0x81 and 0x9D are undefined in Windows-1252 and invalid as UTF-8 here.
        // "nombre\nPan" is 10 bytes, so the first bad byte sits at zero-based index 10, and the
        // message counts from 1, giving position 11.
        QTest::newRow("neither utf-8 nor windows-1252")
            << QByteArray("nombre\nPan\x81\x9d\n")
            << QString::fromUtf8(
                   "El archivo no está en UTF-8 ni en Windows-1252 (byte no válido en la posición 11).");
        // A BOM holds the file to UTF-8. Byte 0xF1 followed by "o" is not valid UTF-8, and instead
        // of falling back to Windows-1252 the reader reports the contradiction.
        QTest::newRow("bom but not utf-8")
            << QByteArray("\xEF\xBB\xBFnombre\nA\xF1o\n")
            << QString::fromUtf8("El archivo dice ser UTF-8 pero tiene bytes que no lo son.");
        QTest::newRow("quote left open")
            << QByteArray("a,b\n1,2\n\"x,y\nz\n")
            << QString::fromUtf8("Hay unas comillas sin cerrar desde la línea 3.");
    }
    // QFAIL runs only if read_csv returns normally. A thrown CsvError skips it and its message is
    // compared; an exception of any other type is not caught here.
    void csv_errors() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        try {
            read_csv(bytes);
            QFAIL("read_csv accepted the bytes");
        } catch (const CsvError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    // Switches to English for this function only, since init() sets Spanish again before the next
    // one. The same empty-file error must then come back in English.
    void csv_errors_in_english() {
        i18n::set_language(QStringLiteral("en"));
        try {
            read_csv(QByteArray());
            QFAIL("an empty file was accepted");
        } catch (const CsvError& error) {
            QCOMPARE(error.message(), QStringLiteral("The file is empty."));
        }
    }

    // read_csv_file reports file-system failures as CsvError, the same type used for malformed
    // content.
    void unreadable_files() {
        QTemporaryDir dir;
        // Missing (a file that vanished after it was chosen) and a folder.
        for (const QString& path : {dir.filePath(QStringLiteral("gone.csv")), dir.path()}) {
            try {
                read_csv_file(path);
                QFAIL(qPrintable(QStringLiteral("read %1").arg(path)));
            } catch (const CsvError& error) {
                // The message starts with a fixed Spanish prefix, followed by the path.
                QVERIFY2(error.message().startsWith(QStringLiteral("No se pudo leer el archivo ")),
                         qPrintable(error.message()));
            }
        }
        const QString locked = dir.filePath(QStringLiteral("locked.csv"));
        write_bytes(locked, "nombre,codigo\nPan,1\n");
        // Only the owner's write bit is left, so opening the file for reading should fail. The
        // probe checks that first, because a user with override rights, such as root on Unix,
        // would still read it.
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        QFile probe(locked);
        if (probe.open(QIODevice::ReadOnly)) QSKIP("this user reads files without read permission");
        try {
            read_csv_file(locked);
            QFAIL("read a file without read permission");
        } catch (const CsvError& error) {
            // The error message must contain the file name.
            QVERIFY2(error.message().contains(QStringLiteral("locked.csv")), qPrintable(error.message()));
        }
    }

    // Cells starting with =, +, - or @ get a leading apostrophe, which spreadsheet programs take
    // as "show as text". A cell that already starts with an apostrophe gets a second one only when
    // one of those characters follows it.
    void csv_line_and_formula_protection_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Pan"
                               << "Pan";
        QTest::newRow("equals") << "=1+2"
                                << "'=1+2";
        QTest::newRow("plus") << "+34 600"
                              << "'+34 600";
        QTest::newRow("minus") << "-5"
                               << "'-5";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("apostrophe then formula") << "'=x"
                                                 << "''=x";
        QTest::newRow("apostrophe alone stays") << "'hola"
                                                << "'hola";
        QTest::newRow("minus inside") << "a-b"
                                      << "a-b";
    }
    void csv_line_and_formula_protection() {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(protect_cell(cell), written);
        // This is the round trip: unprotect_cell must remove exactly the apostrophe protect_cell
        // added. So "'hola", which protect_cell leaves alone, must come back unchanged.
        QCOMPARE(unprotect_cell(protect_cell(cell)), cell);
    }

    void csv_line_quotes_what_needs_it() {
        // Cells holding the separator, a quote, a line break or a leading blank are quoted, with
        // inner quotes doubled. The empty last cell leaves a trailing ";", and the line ends with
        // CRLF.
        QCOMPARE(csv_line({"a", "b;c", "say \"hi\"", "two\nlines", " pad", ""}, QLatin1Char(';')),
                 QStringLiteral("a;\"b;c\";\"say \"\"hi\"\"\";\"two\nlines\";\" pad\";\r\n"));
        // Quoting depends on the separator in use: under a comma, "b;c" stays plain and "1,5" is
        // quoted.
        QCOMPARE(csv_line({"b;c", "1,5"}, QLatin1Char(',')), QStringLiteral("b;c,\"1,5\"\r\n"));
    }

    // Fields travel as ints because QTest data columns need a type Qt's meta-type system knows.
    // Each row lists the header and the Field that guess_mapping must give each cell, in order.
    void mapping_data() {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QList<int>>("fields");
        const int ignore = int(Field::Ignore), name = int(Field::Name), code = int(Field::Code),
                  price = int(Field::Price), category = int(Field::Category), notes = int(Field::Notes),
                  symbology = int(Field::Symbology);
        QTest::newRow("spanish") << QStringList{"Nombre", "Código", "Precio", "Categoría", "Notas", "Tipo"}
                                 << QList<int>{name, code, price, category, notes, symbology};
        QTest::newRow("english") << QStringList{"name", "barcode", "price", "category", "notes", "symbology"}
                                 << QList<int>{name, code, price, category, notes, symbology};
        // Matching ignores case, accents and surrounding blanks. Each field goes to one column
        // only: with PRODUCTO already the name and EAN the code, "Descripción" and "codigo" stay
        // ignored, although each maps on its own in the next row.
        QTest::newRow("synonyms, case, accents, blanks")
            << QStringList{" PRODUCTO ", "EAN", "Descripción", "codigo", "SIMBOLOGÍA", "sku"}
            << QList<int>{name, code, ignore, ignore, symbology, ignore};
        QTest::newRow("unknown columns ignored") << QStringList{"lote", "descripcion", "stock", "codigo", ""}
                                                 << QList<int>{ignore, name, ignore, code, ignore};
        // Till exports use names such as "Cód." and "PVP". "Referencia" is ignored while a barcode
        // column exists, but becomes the code in the next row, where there is none.
        QTest::newRow("spanish till")
            << QStringList{"Cód.", "Artículo", "PVP", "Familia", "Observaciones", "Referencia"}
            << QList<int>{code, name, price, category, notes, ignore};
        QTest::newRow("reference without barcode column")
            << QStringList{"Referencia", "Descripción", "Precio venta", "Sección"}
            << QList<int>{code, name, price, category};
        QTest::newRow("cod. barras, departamento")
            << QStringList{"Nombre", "Cod. barras", "Departamento"} << QList<int>{name, code, category};
        // "SKU" stands before "Barcode", yet the barcode column takes the code, so the choice is
        // not simply the first match. A price header with a store name in brackets still maps to
        // the price.
        QTest::newRow("loyverse") << QStringList{"Handle",   "SKU",     "Name",
                                                 "Category", "Barcode", "Price [Tienda centro]"}
                                  << QList<int>{ignore, ignore, name, category, code, price};
        QTest::newRow("square") << QStringList{"Item Name", "Category", "Price", "GTIN", "SKU"}
                                << QList<int>{name, category, price, code, ignore};
        QTest::newRow("shopify") << QStringList{"Handle",      "Title",         "Product Category",
                                                "Variant SKU", "Variant Price", "Variant Barcode"}
                                 << QList<int>{ignore, name, category, ignore, price, code};
        // With no barcode column, SKU becomes the code.
        QTest::newRow("sku alone") << QStringList{"Name", "SKU", "Price"} << QList<int>{name, code, price};
        const int quantity = int(Field::Quantity), unit = int(Field::Unit), days = int(Field::BestBeforeDays),
                  previous = int(Field::PreviousPrice), plu = int(Field::Plu);
        // "Lote" stays ignored here; the shop-loop tests map it by hand through mapping_with_lot.
        QTest::newRow("shop loop, spanish")
            << QStringList{"Nombre", "Código", "Cantidad", "Unidad", "Días de consumo preferente", "Lote",
                           "Precio anterior", "PLU"}
            << QList<int>{name, code, quantity, unit, days, ignore, previous, plu};
        // "Contenido" and "Formato" map to quantity and unit, and "PVP anterior" maps to the
        // previous price.
        QTest::newRow("contents and format") << QStringList{"Artículo", "EAN", "Contenido", "Formato", "PVP anterior"}
                                             << QList<int>{name, code, quantity, unit, previous};
        QTest::newRow("net weight") << QStringList{"Nombre", "Código", "Peso neto"} << QList<int>{name, code, quantity};
        QTest::newRow("shopify compare at price")
            << QStringList{"Title", "Variant Barcode", "Variant Price", "Variant Compare At Price"}
            << QList<int>{name, code, price, previous};
    }
    void mapping() {
        QFETCH(QStringList, header);
        QFETCH(QList<int>, fields);
        QList<int> got;
        for (Field f : guess_mapping(header)) got << int(f);
        QCOMPARE(got, fields);
    }

    // Passing the rows lets guess_mapping look at cell values. A type column becomes the symbology
    // only when its values name symbologies, and an empty value such as Sal's does not stop that.
    void type_column_is_the_symbology_only_when_it_names_them() {
        // A web shop's "Type" is a kind of product, not a barcode's.
        CsvTable table = read_csv("Title,Type,Variant Barcode\nPan,Bakery,QX1\n");
        QCOMPARE(guess_mapping(table.header, table.rows),
                 (std::vector<Field>{Field::Name, Field::Ignore, Field::Code}));
        table = read_csv("Nombre,Tipo,Código\nPan,Code 128,QX1\nSal,,QX2\n");
        QCOMPARE(guess_mapping(table.header, table.rows),
                 (std::vector<Field>{Field::Name, Field::Symbology, Field::Code}));
    }

    // Columns: the code as typed; the symbology asked for, where empty lets resolve_code guess;
    // then either the canonical code and symbology key, or the BarcodeError message.
    void symbology_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("symbology");
        QTest::addColumn<QString>("error");
        QTest::newRow("13 digits ean-13") << "4006381333931"
                                          << ""
                                          << "4006381333931"
                                          << "EAN13"
                                          << "";
        // The GS1 mod-10 check of 400638133393, with weights 3, 1, 3, … counted from the rightmost
        // digit: 4+0+0+18+3+24+1+9+3+9+9+9 = 89, so 10 − 9 gives 1, not the 2 written.
        QTest::newRow("13 digits wrong check")
            << "4006381333932"
            << ""
            << ""
            << "" << QString::fromUtf8("Dígito verificador incorrecto: para 400638133393 debería ser 1.");
        // Twelve digits can be a full UPC-A or an EAN-13 body. Here the last digit checks as
        // UPC-A, so the code is kept as typed.
        QTest::newRow("12 digits valid upc-a") << "036000291452"
                                               << ""
                                               << "036000291452"
                                               << "UPCA"
                                               << "";
        // Here the last digit does not check as UPC-A, so the twelve digits are an EAN-13 body and
        // the check digit 1 is appended.
        QTest::newRow("12 digits ean-13 body") << "400638133393"
                                               << ""
                                               << "4006381333931"
                                               << "EAN13"
                                               << "";
        // Eleven digits are a UPC-A body, and the check digit 2 is appended.
        QTest::newRow("11 digits upc-a body") << "03600029145"
                                              << ""
                                              << "036000291452"
                                              << "UPCA"
                                              << "";
        QTest::newRow("8 digits ean-8") << "96385074"
                                        << ""
                                        << "96385074"
                                        << "EAN8"
                                        << "";
        // Body 9638507 with weights 3, 1, 3, 1, 3, 1, 3: 27+6+9+8+15+0+21 = 86, so the check digit
        // is 4.
        QTest::newRow("8 digits wrong check")
            << "96385075"
            << ""
            << ""
            << "" << QString::fromUtf8("Dígito verificador incorrecto: para 9638507 debería ser 4.");
        // Blanks are trimmed before the length is judged, so seven digits make an EAN-8 body.
        QTest::newRow("7 digits ean-8 body") << " 9638507 "
                                             << ""
                                             << "96385074"
                                             << "EAN8"
                                             << "";
        QTest::newRow("14 digits itf-14") << "15400141288763"
                                          << ""
                                          << "15400141288763"
                                          << "ITF14"
                                          << "";
        // 1540014128876 with weights 3, 1, … from the left: 3+5+12+0+0+1+12+1+6+8+24+7+18 = 97, so
        // the check digit is 3.
        QTest::newRow("14 digits wrong check")
            << "15400141288764"
            << ""
            << ""
            << "" << QString::fromUtf8("Dígito verificador incorrecto: para 1540014128876 debería ser 3.");
        // Six digits fit no retail length, so the code falls to Code 128 unchanged.
        QTest::newRow("6 digits code 128") << "123456"
                                           << ""
                                           << "123456"
                                           << "CODE128"
                                           << "";
        QTest::newRow("letters code 128") << "ABC-123"
                                          << ""
                                          << "ABC-123"
                                          << "CODE128"
                                          << "";
        // With no symbology given, the accented text is refused under Code 128 rather than guessed
        // as QR.
        QTest::newRow("accent refused by code 128") << QString::fromUtf8("Ñandú") << ""
                                                    << ""
                                                    << ""
                                                    << "Code 128 solo acepta texto ASCII imprimible.";
        QTest::newRow("given qr takes accents")
            << QString::fromUtf8("Ñandú") << "QR" << QString::fromUtf8("Ñandú") << "QR"
            << "";
        // Code 39 has no lower case, so the given symbology upper-cases the text instead of
        // refusing it.
        QTest::newRow("given code 39 upper-cases") << "abc"
                                                   << "CODE39"
                                                   << "ABC"
                                                   << "CODE39"
                                                   << "";
        // A given symbology is enforced: eight digits that would be a valid EAN-8 are refused
        // under EAN-13.
        QTest::newRow("given ean-13 refuses 8 digits")
            << "96385074"
            << "EAN13"
            << ""
            << "" << QString::fromUtf8("EAN-13 necesita 12 o 13 dígitos.");
        QTest::newRow("empty code") << "  "
                                    << ""
                                    << ""
                                    << "" << QString::fromUtf8("El código no puede estar vacío.");
        // Text of the form (AI)value is read as a GS1 element string: it is trimmed, checked and
        // kept with its brackets as GS1-128.
        QTest::newRow("element string gs1-128") << " (01)08412345678905(10)L7 "
                                                << ""
                                                << "(01)08412345678905(10)L7"
                                                << "GS1_128"
                                                << "";
        // The GTIN inside (01) is checked like any other. 0841234567890 weighted 3, 1, … from the
        // left sums to 105, so its digit is 5, not 4.
        QTest::newRow("element string wrong check digit")
            << "(01)08412345678904"
            << ""
            << ""
            << "" << QString::fromUtf8("Dígito verificador incorrecto en (01): debería ser 5.");
        QTest::newRow("given databar expanded") << "(01)08412345678905(3103)000412"
                                                << "DATABAR_EXPANDED"
                                                << "(01)08412345678905(3103)000412"
                                                << "DATABAR_EXPANDED"
                                                << "";
        // "A" is no application identifier, so the brackets are plain text and Code 128 takes the
        // code.
        QTest::newRow("bracketed text is no element string") << "(A)12"
                                                             << ""
                                                             << "(A)12"
                                                             << "CODE128"
                                                             << "";
    }
    void symbology() {
        QFETCH(QString, code);
        QFETCH(QString, given);
        QFETCH(QString, canonical);
        QFETCH(QString, symbology);
        QFETCH(QString, error);
        // A row expecting an error must throw: if resolve_code returns, QVERIFY2 fails and shows
        // the accepted code. A row expecting success that throws fails the comparison with the
        // empty error.
        try {
            const ResolvedCode r = resolve_code(code, given);
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("accepted as %1").arg(r.code)));
            QCOMPARE(r.code, canonical);
            QCOMPARE(r.symbology, symbology);
        } catch (const BarcodeError& e) {
            QCOMPARE(e.message(), error);
        }
    }

    // symbology_from_text accepts a key, a display label with a hyphen or a note in brackets, or a
    // loose English or Spanish name, in any case. Text it does not know gives an empty key.
    void symbology_names_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("key") << "EAN13"
                             << "EAN13";
        QTest::newRow("label") << "EAN-13"
                               << "EAN13";
        QTest::newRow("lower with space") << "ean 8"
                                          << "EAN8";
        QTest::newRow("upc-a") << "UPC-A"
                               << "UPCA";
        QTest::newRow("itf label") << "ITF-14 (cajas)"
                                   << "ITF14";
        QTest::newRow("code 128 label") << "Code 128 (texto libre)"
                                        << "CODE128";
        QTest::newRow("code 128 short") << "code 128"
                                        << "CODE128";
        QTest::newRow("qr spanish") << QString::fromUtf8("Código QR") << "QR";
        QTest::newRow("qr english") << "QR code"
                                    << "QR";
        QTest::newRow("unknown") << "PDF417"
                                 << "";
        QTest::newRow("gs1-128 label") << "GS1-128"
                                       << "GS1_128";
        QTest::newRow("gs1-128 key") << "GS1_128"
                                     << "GS1_128";
        QTest::newRow("ean-128 alias") << "EAN-128"
                                       << "GS1_128";
        QTest::newRow("databar spanish") << "GS1 DataBar omnidireccional"
                                         << "DATABAR_OMNI";
        QTest::newRow("databar english") << "GS1 DataBar Omnidirectional"
                                         << "DATABAR_OMNI";
        QTest::newRow("databar expanded key in lower case") << "databar_expanded"
                                                            << "DATABAR_EXPANDED";
        QTest::newRow("databar expanded stacked english") << "GS1 DataBar Expanded Stacked"
                                                          << "DATABAR_EXPANDED_STACKED";
        QTest::newRow("gs1 datamatrix") << "gs1 datamatrix"
                                        << "GS1_DATAMATRIX";
    }
    void symbology_names() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(symbology_from_text(text), key);
    }

    // One mark followed by two digits reads as decimals under either format, so "1,50" and "1.50"
    // both give 1.5. Only cases that stay ambiguous, such as three digits after a single mark,
    // follow the format.
    void price_parser_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");  // -1: no price
        QTest::addColumn<QString>("error");
        QTest::newRow("comma decimals, en") << "en"
                                            << "1,50" << 1.5 << "";
        QTest::newRow("dot decimals, en") << "en"
                                          << "1.50" << 1.5 << "";
        QTest::newRow("comma decimals, es") << "es"
                                            << "1,50" << 1.5 << "";
        QTest::newRow("dot decimals, es") << "es"
                                          << "1.50" << 1.5 << "";
        QTest::newRow("es thousands and decimals") << "es" << QString::fromUtf8("1.234,50 €") << 1234.5 << "";
        QTest::newRow("en thousands and decimals") << "en"
                                                   << "$1,234.50" << 1234.5 << "";
        // In es the dot groups thousands, so "1.500" is 1500; in en the dot is the decimal mark
        // and gives 1.5, while "1,500" is again thousands.
        QTest::newRow("es single dot with three digits is thousands") << "es"
                                                                      << "1.500" << 1500.0 << "";
        QTest::newRow("en single dot with three digits is decimal") << "en"
                                                                    << "1.500" << 1.5 << "";
        QTest::newRow("en single comma with three digits is thousands") << "en"
                                                                        << "1,500" << 1500.0 << "";
        QTest::newRow("peso thousands") << "clp"
                                        << "$ 12.990" << 12990.0 << "";
        QTest::newRow("many groups") << "en"
                                     << "1,234,567" << 1234567.0 << "";
        // A non-breaking space groups thousands too.
        QTest::newRow("non-breaking space groups")
            << "es" << QString::fromUtf8("1\u00a0234,5") << 1234.5 << "";
        QTest::newRow("integer") << "en"
                                 << "  42 " << 42.0 << "";
        QTest::newRow("leading decimal") << "en"
                                         << ".5" << 0.5 << "";
        QTest::newRow("zero") << "en"
                              << "0" << 0.0 << "";
        // Blanks alone mean no price at all, marked −1 in the table, which is neither zero nor an
        // error.
        QTest::newRow("empty is no price") << "en"
                                           << "   " << -1.0 << "";
        QTest::newRow("word") << "en"
                              << "gratis" << 0.0 << QString::fromUtf8("«gratis» no es un precio válido.");
        // Groups after the first must have three digits, so "1,23,4" is refused instead of being
        // read as 1234.
        QTest::newRow("bad grouping")
            << "en"
            << "1,23,4" << 0.0 << QString::fromUtf8("«1,23,4» no es un precio válido.");
        QTest::newRow("two decimal marks")
            << "en"
            << "1.2.3,4" << 0.0 << QString::fromUtf8("«1.2.3,4» no es un precio válido.");
        QTest::newRow("separators only") << "en"
                                         << ".," << 0.0 << QString::fromUtf8("«.,» no es un precio válido.");
        QTest::newRow("negative") << "en"
                                  << "-3.50" << 0.0 << "El precio no puede ser negativo.";
        // 12345678901 exceeds the 999999999 limit named in the message.
        QTest::newRow("absurd") << "en"
                                << "12345678901" << 0.0
                                << QString::fromUtf8(
                                       "El precio es demasiado grande (el máximo es 999999999).");
        // Exponent and infinity spellings, which a plain floating-point conversion would accept,
        // are refused.
        QTest::newRow("exponent") << "en"
                                  << "1e5" << 0.0 << QString::fromUtf8("«1e5» no es un precio válido.");
        QTest::newRow("infinity word") << "en"
                                       << "inf" << 0.0 << QString::fromUtf8("«inf» no es un precio válido.");
    }
    void price_parser() {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, error);
        try {
            const std::optional<double> parsed = parse_price(text, format_named(format));
            QVERIFY2(error.isEmpty(), "an invalid price was accepted");
            // −1 in the value column means parse_price must return an empty optional. Any other
            // value must come back equal, and QCOMPARE compares doubles with qFuzzyCompare.
            if (value < 0) {
                QVERIFY(!parsed.has_value());
            } else {
                QVERIFY(parsed.has_value());
                QCOMPARE(*parsed, value);
            }
        } catch (const PriceError& e) {
            QCOMPARE(e.message(), error);
        }
    }

    // The double nearest 1.005 lies slightly below it, yet the expected text is $1.01, so
    // format_price must round as if the value were exactly 1.005, half away from zero.
    void price_formatter_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << 1234.5 << "$1,234.50";
        QTest::newRow("es") << "es" << 1234.5 << QString::fromUtf8("1.234,50 €");
        // 12990.5 with no decimals rounds up to 12991, and the dot groups the thousands.
        QTest::newRow("peso rounds half up") << "clp" << 12990.5 << "$12.991";
        QTest::newRow("small") << "en" << 0.5 << "$0.50";
        QTest::newRow("half cent away from zero") << "en" << 1.005 << "$1.01";
        QTest::newRow("millions") << "es" << 1234567.0 << QString::fromUtf8("1.234.567,00 €");
        // Grouping starts only above three integer digits.
        QTest::newRow("three digits no group") << "en" << 999.0 << "$999.00";
    }
    void price_formatter() {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(format_price(value, format_named(format)), text);
    }

    // The locale supplies the symbol, its position, the marks and the decimals. Chile's format has
    // no decimals, so 1234.5 rounds to $1.235.
    void price_format_from_locales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("sample");
        QTest::newRow("spain") << "es_ES" << QString::fromUtf8("1.234,50 €");
        QTest::newRow("chile") << "es_CL"
                               << "$1.235";
        QTest::newRow("united states") << "en_US"
                                       << "$1,234.50";
    }
    void price_format_from_locales() {
        QFETCH(QString, locale);
        QFETCH(QString, sample);
        QCOMPARE(format_price(1234.5, price_format_from_locale(QLocale(locale))), sample);
    }

    void price_format_is_stored() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        // Nothing stored: the system locale's format.
        QCOMPARE(load_price_format(db), price_format_from_locale(QLocale::system()));
        save_price_format(db, peso_format());
        QCOMPARE(load_price_format(db), peso_format());
        PriceFormat no_symbol = spanish_format();
        no_symbol.symbol.clear();
        no_symbol.thousands_separator.clear();
        save_price_format(db, no_symbol);
        QCOMPARE(load_price_format(db), no_symbol);
        // With the symbol and the thousands separator both empty, 1234.5 prints as a bare
        // "1234,50".
        QCOMPARE(format_price(1234.5, load_price_format(db)), QStringLiteral("1234,50"));
        // A setting damaged by hand gives the locale's format, not a broken one.
        db.set_setting(QStringLiteral("price.decimals"), QStringLiteral("99"));
        // A stored price.decimals of 99 is outside the 0 to 4 that price_format_problem allows, so
        // the stored format is set aside and the locale's is returned.
        QCOMPARE(load_price_format(db), price_format_from_locale(QLocale::system()));
    }

    void price_format_problems() {
        PriceFormat f = english_format();
        // price_format_problem returns an empty string for a usable format and one message for the
        // first problem found.
        QVERIFY(price_format_problem(f).isEmpty());
        f.thousands_separator = QStringLiteral(".");
        f.decimal_separator = QStringLiteral(".");
        QCOMPARE(price_format_problem(f),
                 QStringLiteral("El separador de miles no puede ser igual al separador decimal."));
        f = english_format();
        f.decimals = 7;
        QCOMPARE(price_format_problem(f), QStringLiteral("Los decimales deben estar entre 0 y 4."));
    }

    void import_accepts_and_rejects_rows() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        // The existing product holds the full EAN-13 that row 2's twelve-digit body resolves to,
        // so that row updates it instead of adding a second product.
        db.add_product(
            {std::nullopt, "Pan viejo", "4006381333931", "EAN13", 1.0, QString("Panadería"), std::nullopt});
        const QByteArray huge(1024 * 1024, 'x');
        const QByteArray csv =
            QByteArray("Nombre;Código;Precio;Categoría;Notas;Lote\n") +
            "Pan;400638133393;1,50;Panadería;fresco;L1\n" +                 // 2: updates Pan viejo
            "Leche;96385074;$0,99;Lácteos;;L2\n" +                          // 3: new
            "Caja;15400141288764;10;;;L3\n" +                               // 4: wrong check digit
            "Queso;ABC-1;gratis;;;L4\n" +                                   // 5: bad price
            "Vino;XYZ;-3;;;L5\n" +                                          // 6: negative price
            ";1234567;1;;;L6\n" +                                           // 7: no name
            "Corto;1\n" +                                                   // 8: ragged
            "Largo;QX1;1;;" + huge + ";L9\n" +                              // 9: 1 MB field
            "Agua;036000291452;99999999999;;;L10\n" +                       // 10: absurd price
            "\"Salsa; picante\";03600029145;2.500;Salsas;\"=1+1\";L11\n" +  // 11: new, UPC-A body
            "Sal;QX2;;;;\n";                                                // 12: new, no price
        // Under the Spanish format, "1,50" is 1.5, "$0,99" is 0.99 although the symbol differs,
        // and "2.500" is 2500 because the dot groups thousands.
        const PreparedImport prepared = prepare(csv, spanish_format());
        QStringList rejected;
        for (const RejectedRow& r : prepared.rejected)
            rejected << QStringLiteral("%1 %2").arg(r.line).arg(r.reason);
        QCOMPARE(rejected,
                 (QStringList{
                     QString::fromUtf8("4 Dígito verificador incorrecto: para 1540014128876 debería ser 3."),
                     QString::fromUtf8("5 «gratis» no es un precio válido."),
                     QString::fromUtf8("6 El precio no puede ser negativo."),
                     QString::fromUtf8("7 Falta el nombre."),
                     QString::fromUtf8("8 La fila tiene 2 columnas y el encabezado 6."),
                     QString::fromUtf8("9 Un campo tiene más de 10000 caracteres."),
                     QString::fromUtf8("10 El precio es demasiado grande (el máximo es 999999999)."),
                 }));
        // Update mode overwrites Pan viejo's name and price and adds its notes. That gives one
        // update and three new products (Leche, Salsa, Sal), and the seven rejected rows travel in
        // the report.
        const ImportReport report = run_import(db, prepared, ExistingCode::Update);
        QCOMPARE(report.imported, 3);
        QCOMPARE(report.updated, 1);
        QCOMPARE(report.skipped, 0);
        QCOMPARE(report.rejected.size(), std::size_t(7));
        // The 17-digit price shows the double nearest 0.99. Sal's empty price cell leaves the
        // price unset, and the "=1+1" notes are stored as read, with no apostrophe added or
        // removed on import.
        QCOMPARE(catalogue(db),
                 (QStringList{
                     QString::fromUtf8("Leche / 96385074 / EAN8 / 0.98999999999999999 / Lácteos / none"),
                     QString::fromUtf8("Pan / 4006381333931 / EAN13 / 1.5 / Panadería / fresco"),
                     QString::fromUtf8("Sal / QX2 / CODE128 / none / none / none"),
                     QString::fromUtf8("Salsa; picante / 036000291452 / UPCA / 2500 / Salsas / =1+1"),
                 }));

        // The same file again with "skip": every accepted row is now known.
        const ImportReport again = run_import(db, prepare(csv, spanish_format()), ExistingCode::Skip);
        QCOMPARE(again.imported, 0);
        QCOMPARE(again.updated, 0);
        QCOMPARE(again.skipped, 4);
        QCOMPARE(db.search_products().size(), std::size_t(4));

        // The rejected rows saved as CSV read back with their line and reason.
        const CsvTable saved =
            read_csv(rejected_csv(read_csv(csv).header, prepared.rejected, QLatin1Char(';')));
        // The source header has six cells, so mid(5) shows the last original column and the two
        // added ones.
        QCOMPARE(saved.header.mid(5), (QStringList{"Lote", QString::fromUtf8("Línea"), "Motivo"}));
        QCOMPARE(saved.rows.size(), std::size_t(7));
        QCOMPARE(saved.rows[0].cells.value(1), QStringLiteral("15400141288764"));
        // Cell 6 is the first added column, the line number: 4 for the row with the wrong check
        // digit.
        QCOMPARE(saved.rows[0].cells.value(6), QStringLiteral("4"));
        QCOMPARE(saved.rows[3].cells.value(7), QString::fromUtf8("Falta el nombre."));
        // The ragged row keeps only its own two cells and is not padded to six, so its line and
        // reason land in cells 2 and 3.
        QCOMPARE(saved.rows[4].cells,
                 (QStringList{"Corto", "1", "8",
                              QString::fromUtf8("La fila tiene 2 columnas y el encabezado 6.")}));
    }

    // A count agrees with its noun: one column is "columna", in both languages.
    void ragged_row_counts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("reason");
        QTest::newRow("one column") << "es" << QByteArray("name,code,price\nSolo\n")
                                    << QString::fromUtf8("La fila tiene 1 columna y el encabezado 3.");
        QTest::newRow("two columns") << "es" << QByteArray("name,code,price\nPan,QX1\n")
                                     << QString::fromUtf8("La fila tiene 2 columnas y el encabezado 3.");
        QTest::newRow("one column, English") << "en" << QByteArray("name,code,price\nSolo\n")
                                             << QStringLiteral("The row has 1 column and the header 3.");
        QTest::newRow("four columns, English") << "en" << QByteArray("name,code,price\nPan,QX1,1,2\n")
                                               << QStringLiteral("The row has 4 columns and the header 3.");
    }
    void ragged_row_counts() {
        QFETCH(QString, language);
        QFETCH(QByteArray, csv);
        QFETCH(QString, reason);
        i18n::set_language(language);
        const PreparedImport prepared = prepare(csv);
        QCOMPARE(prepared.rejected.size(), std::size_t(1));
        QCOMPARE(prepared.rejected[0].reason, reason);
    }

    void duplicate_codes_inside_one_file() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        // A till's weekly file repeating a code: the first row is kept, each
        // later one is reported with the line it repeats and counted apart.
        const QByteArray csv("name,code,price\nA,QX1,1\nB,QX1,2\nC,QX2,3\nD,QX1,4\n");
        const ImportReport update = run_import(db, prepare(csv), ExistingCode::Update);
        QCOMPARE(update.imported, 2);
        QCOMPARE(update.updated, 0);
        QCOMPARE(update.rejected.size(), std::size_t(0));
        QStringList duplicates;
        for (const DuplicateRow& row : update.duplicates)
            duplicates << QStringLiteral("%1 %2 %3").arg(row.line).arg(row.first_line).arg(row.code);
        // Each entry reads "line first_line code".
        QCOMPARE(duplicates, (QStringList{"3 2 QX1", "5 2 QX1"}));
        QCOMPARE(duplicate_reason(update.duplicates[0]),
                 QString::fromUtf8("El código QX1 repite el de la línea 2."));
        QCOMPARE(catalogue(db),
                 (QStringList{"A / QX1 / CODE128 / 1 / none / none", "C / QX2 / CODE128 / 3 / none / none"}));
    }

    void price_format_is_chosen_once() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        QVERIFY(db.get_setting(QStringLiteral("price.decimal_separator")).isNull());
        // The first load with no settings stores the format derived from the system locale, so the
        // get_setting calls just below find it.
        const PriceFormat first = load_price_format(db);
        // Stored at once: another run, under any locale, reads the same format.
        QCOMPARE(db.get_setting(QStringLiteral("price.decimal_separator")), first.decimal_separator);
        QCOMPARE(db.get_setting(QStringLiteral("price.symbol")), first.symbol);
        QCOMPARE(db.get_setting(QStringLiteral("price.decimals")), QString::number(first.decimals));
        // A store with only part of a format keeps that part and stores the rest.
        QTemporaryDir other_dir;
        Database other(test_store(other_dir.filePath(QStringLiteral("orlimba.db"))));
        other.set_setting(QStringLiteral("price.symbol"), QStringLiteral("CLP"));
        // The stored symbol wins; the missing keys are filled from the locale and written, so
        // thousands_separator is no longer null.
        QCOMPARE(load_price_format(other).symbol, QStringLiteral("CLP"));
        QVERIFY(!other.get_setting(QStringLiteral("price.thousands_separator")).isNull());
    }

    // Each price becomes one row of a Nombre;Código;Precio file. The expected text is the prices
    // read, separated by blanks, or the CsvError message when the column contradicts itself.
    void price_column_decides_its_decimal_mark_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("prices");  // one cell a row
        QTest::addColumn<QString>("expected");   // the prices read, or the error
        // "1,25" shows a decimal comma: "12,500" is 12.5 and "1.250" 1250,
        // whatever the shop's own format.
        for (const char* format : {"en", "es", "clp"}) {
            // Within one column, "1,25" can only use a decimal comma, and the other cells follow
            // that reading: "12,500" is 12.5 and "1.250" is 1250, under all three shop formats.
            QTest::addRow("comma shown, shop %s", format)
                << format << QByteArray("12,500\n1,25\n1.250\n") << "12.5 1.25 1250";
        }
        QTest::newRow("dot shown") << "es" << QByteArray("12.500\n1.25\n1,250\n") << "12.5 1.25 1250";
        // "1.234.567" repeats the dot, so the dot groups thousands and the comma is the decimal
        // mark: "2,500" becomes 2.5 although the shop format is en.
        QTest::newRow("grouping twice shows the other")
            << "en" << QByteArray("1.234.567\n2,500\n") << "1234567 2.5";
        // "1.234,50" shows both marks with the last one as the decimal, so "7,000" reads as 7.
        QTest::newRow("both marks in one cell") << "en" << QByteArray("1.234,50\n7,000\n") << "1234.5 7";
        // No cell settles the question, so the shop format decides, and es reads "1.250" as 1250.
        QTest::newRow("nothing shown: the shop's format") << "es" << QByteArray("1.250\n3\n") << "1250 3";
        QTest::newRow("nothing shown, english shop") << "en" << QByteArray("1,250\n3\n") << "1250 3";
        QTest::newRow("contradiction")
            << "es" << QByteArray("3\n1,25\n7\n1.25\n")
            << QString::fromUtf8(
                   "La columna de precios usa «,» y «.» como separador decimal: la línea 5 "
                   "(«1.25») contradice la línea 3 («1,25»). No se ha importado nada.");
        QTest::newRow("contradiction across both-mark cells")
            << "en" << QByteArray("1.234,50\n1,234.50\n")
            << QString::fromUtf8(
                   "La columna de precios usa «,» y «.» como separador decimal: la línea 3 "
                   "(«1,234.50») contradice la línea 2 («1.234,50»). No se ha importado nada.");
    }
    void price_column_decides_its_decimal_mark() {
        QFETCH(QString, format);
        QFETCH(QByteArray, prices);
        QFETCH(QString, expected);
        QByteArray csv("Nombre;Código;Precio\n");
        int n = 0;
        for (const QByteArray& price : prices.split('\n')) {
            if (price.isEmpty()) continue;
            csv += "P" + QByteArray::number(n) + ";QX" + QByteArray::number(n) + ";" + price + "\n";
            ++n;
        }
        QStringList read;
        try {
            const PreparedImport prepared = prepare(csv, format_named(format));
            for (const RejectedRow& row : prepared.rejected) read << row.reason;
            // Rejection reasons come first, then accepted prices at 12 significant digits, so 1.25
            // prints as 1.25 and not as its binary expansion.
            for (const ImportRow& row : prepared.accepted)
                read << (row.product.price ? QString::number(*row.product.price, 'g', 12) : "none");
        } catch (const CsvError& e) {
            read << e.message();
        }
        QCOMPARE(read.join(QLatin1Char(' ')), expected);
    }

    void reimport_keeps_what_the_file_does_not_carry() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        db.add_product({std::nullopt, "Pan", "QX1", "CODE128", 1.0, QString("Panadería"), QString("fresco")});
        db.add_product({std::nullopt, "Sal", "QX2", "CODE128", 2.0, QString("Despensa"), QString("fina")});
        // "Proveedor" names no field: ignored. The notes column is empty on Sal's row.
        const CsvTable table = read_csv(
            "Nombre;Código;Precio;Proveedor;Notas\n"
            "Pan;QX1;1,5;Otra;fresco\n"
            "Sal;QX2;2;Otra;\n");
        const std::vector<Field> mapping = guess_mapping(table.header);
        QCOMPARE(mapping[3], Field::Ignore);
        ImportReport report =
            run_import(db, prepare_import(table, mapping, spanish_format()), ExistingCode::Update);
        // Sal's empty notes cell leaves "fina" stored, because by default an empty mapped cell
        // changes nothing. Pan's price moves from 1 to 1.5.
        QCOMPARE(catalogue(db), (QStringList{"Pan / QX1 / CODE128 / 1.5 / Panadería / fresco",
                                             "Sal / QX2 / CODE128 / 2 / Despensa / fina"}));
        // Only Pan's price changed: Sal's row changed nothing and is counted apart.
        QCOMPARE(report.updated, 1);
        QCOMPARE(report.unchanged, 1);
        QCOMPARE(report.changed.size(), std::size_t(1));
        QCOMPARE(report.changed[0].name, QStringLiteral("Pan"));
        QCOMPARE(report.changed[0].code, QStringLiteral("QX1"));
        // Changed fields are named by their Spanish column label, and report_details renders the
        // change as a single readable line.
        QCOMPARE(report.changed[0].fields, QStringList{"Precio"});
        QCOMPARE(report_details(report), QStringList{"Cambiado: Pan (QX1): Precio"});
        // The same file again: nothing changes, and the report says so.
        report = run_import(db, prepare_import(table, mapping, spanish_format()), ExistingCode::Update);
        QCOMPARE(report.updated, 0);
        QCOMPARE(report.unchanged, 2);
        QVERIFY(report.changed.empty());
        // Asked to, an empty mapped cell clears the stored value.
        ImportOptions clear;
        // clear_empty is an option of prepare_import, so the same table is prepared again for it
        // to take effect.
        clear.clear_empty = true;
        report =
            run_import(db, prepare_import(table, mapping, spanish_format(), clear), ExistingCode::Update);
        QCOMPARE(report.updated, 1);
        // Only Sal changes, with its notes now cleared; all of Pan's cells are filled and equal
        // the stored values.
        QCOMPARE(report.changed[0].fields, QStringList{"Notas"});
        QCOMPARE(catalogue(db), (QStringList{"Pan / QX1 / CODE128 / 1.5 / Panadería / fresco",
                                             "Sal / QX2 / CODE128 / 2 / Despensa / none"}));
    }

    void mixed_encodings_are_read_line_by_line() {
        // A UTF-8 header and row, then a row a Windows-1252 till appended.
        const CsvTable table = read_csv(
            "Nombre;C\xc3\xb3"
            "digo\nCaf\xc3\xa9;QX1\nNi\xf1o;QX2\n");
        // The encoding is judged line by line. The header and first row decode as UTF-8, while
        // 0xF1 on the last line is invalid UTF-8, so that line alone is read as Windows-1252 and
        // the label names both.
        QCOMPARE(table.encoding, QStringLiteral("UTF-8 + Windows-1252"));
        QCOMPARE(guess_mapping(table.header), (std::vector<Field>{Field::Name, Field::Code}));
        QCOMPARE(table.rows.at(0).cells.at(0), QString::fromUtf8("Café"));
        QCOMPARE(table.rows.at(1).cells.at(0), QString::fromUtf8("Niño"));
        // A file that is Windows-1252 throughout stays so.
        QCOMPARE(read_csv("Nombre;Codigo\nNi\xf1o;QX2\n").rows.at(0).cells.at(0), QString::fromUtf8("Niño"));
    }

    // restore=true asks prepare_import to put back leading zeros a spreadsheet dropped from a
    // numeric code. Expected is code / symbology, followed by " / " and the text as read when a
    // zero was restored.
    void codes_a_spreadsheet_damaged_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("expected");  // code / symbology, or the reason
        const QString scientific =
            QString::fromUtf8("La hoja de cálculo convirtió el código en un número; expórtalo como texto.");
        // A code in scientific notation, with either decimal mark, has lost digits for good, so
        // the row is refused with advice.
        QTest::newRow("scientific") << "7.80123E+12" << true << scientific;
        QTest::newRow("scientific, comma") << "7,80123E+12" << true << scientific;
        // 76169334256 with one zero back is 076169334256, a valid UPC-A, so the padded code is
        // used and the text as read is reported.
        QTest::newRow("zeros lost") << "76169334256" << true << "076169334256 / UPCA / 76169334256";
        QTest::newRow("two zeros lost") << "7616933425" << true << "007616933425 / UPCA / 7616933425";
        // Padding 3600029145 to 003600029145 fails the UPC-A check, so the ten digits stay as
        // typed and Code 128 takes them.
        QTest::newRow("10 digits failing the padding") << "3600029145" << true << "3600029145 / CODE128";
        QTest::newRow("nine digits") << "360002914" << true << "360002914 / CODE128";
        // Without restoring, eleven digits are a UPC-A body and get the check digit 2 appended.
        QTest::newRow("kept short") << "76169334256" << false << "761693342562 / UPCA";
        QTest::newRow("EAN-8 stays") << "96385074" << true << "96385074 / EAN8";
        // 003600029145 fails the check, so the eleven digits are taken as a UPC-A body, as in the
        // symbology table, and nothing is reported as restored.
        QTest::newRow("11 digits failing the padding") << "03600029145" << true << "036000291452 / UPCA";
    }
    void codes_a_spreadsheet_damaged() {
        QFETCH(QString, code);
        QFETCH(bool, restore);
        QFETCH(QString, expected);
        ImportOptions options;
        options.restore_zeros = restore;
        const CsvTable table = read_csv(("Nombre;Código\nP;" + code + "\n").toUtf8());
        const PreparedImport prepared =
            prepare_import(table, guess_mapping(table.header), spanish_format(), options);
        QString got;
        if (!prepared.rejected.empty()) got = prepared.rejected[0].reason;
        for (const ImportRow& row : prepared.accepted) got = row.product.code + " / " + row.product.symbology;
        for (const RestoredCode& r : prepared.restored) {
            QCOMPARE(r.line, 2);
            QCOMPARE(r.code, prepared.accepted.at(0).product.code);
            got += " / " + r.as_read;
        }
        QCOMPARE(got, expected);
    }

    // Shopify's variant rows leave the title empty and repeat the handle:
    // each takes the name of its product's first row; a row without a name
    // or a known handle is still refused.
    void shopify_variants_take_their_product_name() {
        const CsvTable table = read_csv(
            "Handle,Title,Variant Barcode,Variant Price\n"
            "alicates,Alicates de punta,4006381333931,12.50\n"
            "alicates,,4006381333948,13.50\n"
            "martillo,Martillo,4006381333955,9.90\n"
            "alicates,,4006381333962,14.50\n"
            "sierra,,4006381333979,20.00\n");
        const PreparedImport prepared = prepare_import(table, guess_mapping(table.header), english_format());
        QStringList names;
        // Variant rows 3 and 5 take the title of the first "alicates" row, the one with a name.
        for (const ImportRow& row : prepared.accepted) names << row.product.code + " " + row.product.name;
        QCOMPARE(names, (QStringList{"4006381333931 Alicates de punta", "4006381333948 Alicates de punta",
                                     "4006381333955 Martillo", "4006381333962 Alicates de punta"}));
        QCOMPARE(prepared.rejected.size(), std::size_t(1));
        QCOMPARE(prepared.rejected[0].line, 6);
    }

    void mapping_can_be_changed() {
        const CsvTable table = read_csv("detalle,clave,importe,extra\nPan,QX1,3,x\n");
        std::vector<Field> mapping = guess_mapping(table.header);
        // None of these headers is known, so every column is ignored.
        QVERIFY(std::all_of(mapping.begin(), mapping.end(), [](Field f) { return f == Field::Ignore; }));
        // prepare_import refuses, by throwing CsvError, a mapping that lacks a name column or a
        // code column.
        try {
            prepare_import(table, mapping, english_format());
            QFAIL("an import without name and code columns was accepted");
        } catch (const CsvError& e) {
            QCOMPARE(e.message(), QString::fromUtf8("Elige la columna del nombre y la del código."));
        }
        // A hand-made mapping has one entry per header cell; ignoring "extra" leaves the notes
        // unset.
        mapping = {Field::Name, Field::Code, Field::Price, Field::Ignore};
        const PreparedImport prepared = prepare_import(table, mapping, english_format());
        QCOMPARE(prepared.accepted.size(), std::size_t(1));
        QCOMPARE(prepared.accepted[0].product.name, QStringLiteral("Pan"));
        QCOMPARE(prepared.accepted[0].product.price, std::optional<double>(3.0));
        QVERIFY(!prepared.accepted[0].product.notes.has_value());
    }

    void bad_files_leave_the_catalogue_alone() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        db.add_product({std::nullopt, "Pan", "QX1", "CODE128", 1.0, std::nullopt, std::nullopt});
        const QStringList before = catalogue(db);
        // The five files are empty, header only, binary bytes with NULs (the explicit length 10
        // keeps them), invalid in both encodings, and an unclosed quote. Each must fail with
        // CsvError.
        const QList<QByteArray> files = {
            QByteArray(), QByteArray("nombre;codigo\n"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10),
            QByteArray("nombre\n\x81\n"), QByteArray("nombre,codigo\n\"Pan,QX9\n")};
        for (const QByteArray& bytes : files) {
            const QString path = dir.filePath(QStringLiteral("bad.csv"));
            write_bytes(path, bytes);
            try {
                const CsvTable table = read_csv_file(path);
                run_import(db, prepare_import(table, guess_mapping(table.header), english_format()),
                           ExistingCode::Update);
                // Reaching this line means a bad file went through; the hex dump names which one.
                QFAIL(bytes.toHex().constData());
            } catch (const CsvError& e) {
                QVERIFY(!e.message().isEmpty());
            }
            // The catalogue is compared after every file, so a file that left even part of its
            // rows in the store shows here.
            QCOMPARE(catalogue(db), before);
        }
    }

    void locked_store_rolls_back() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("orlimba.db"));
        // The address is kept so the second connection can reach the same store, file or server
        // database.
        const StoreAddress address = test_store(path);
        Database db(address);
        db.add_product({std::nullopt, "Pan", "QX1", "CODE128", 1.0, std::nullopt, std::nullopt});
        const QStringList before = catalogue(db);
        QString rows = QStringLiteral("name,code\n");
        // Five hundred new codes, QX100 to QX599, none equal to the existing QX1, so a complete
        // import adds every one.
        for (int i = 0; i < 500; ++i) rows += QStringLiteral("P%1,QX%1\n").arg(i + 100);
        // Prepared once and used for both runs, so the run after the lock imports exactly the rows
        // the failed run did not keep.
        const PreparedImport prepared = prepare(rows.toUtf8());
        {
            // Another program holds the write lock through the whole import.
            QSqlDatabase other = QSqlDatabase::addDatabase(
                address.is_server() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), QStringLiteral("other"));
            if (address.is_server()) {
                other.setHostName(address.host);
                other.setPort(address.port);
                other.setDatabaseName(address.dbname);
                other.setUserName(address.user);
            } else {
                other.setDatabaseName(path);
            }
            QVERIFY(other.open());
            QSqlQuery lock(other);
            if (address.is_server()) {
                // The server's equivalent: the table locked against every writer.
                QVERIFY(lock.exec(QStringLiteral("BEGIN")));
                // EXCLUSIVE mode lets other sessions read the table but not write it until this
                // transaction ends.
                QVERIFY(lock.exec(QStringLiteral("LOCK TABLE products IN EXCLUSIVE MODE")));
            } else {
                // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until the
                // ROLLBACK.
                QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            }
            try {
                run_import(db, prepared, ExistingCode::Update);
                QFAIL("the import went through a lock held by another program");
            } catch (const DatabaseBusy& e) {
                // The DatabaseBusy text must mention "lock".
                QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("lock")), e.what());
            }
            // The connection is rolled back and closed inside the block, so no QSqlDatabase object
            // for "other" is left when removeDatabase runs.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QCOMPARE(catalogue(db), before);
        // The store is usable at once, and the same import then goes through whole.
        QCOMPARE(run_import(db, prepared, ExistingCode::Update).imported, 500);
        // The one product from before plus the 500 imported.
        QCOMPARE(db.search_products().size(), std::size_t(501));
    }

    void hundred_thousand_rows() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        QByteArray csv("Nombre;Código;Precio;Categoría\n");
        for (int i = 0; i < 100000; ++i) {
            // i padded to eleven digits after a leading 2 gives a twelve-digit EAN-13 body, for
            // example 200000099999 for i = 99999, which the import completes with its check digit.
            const QString body = QStringLiteral("2%1").arg(i, 11, 10, QLatin1Char('0'));
            // The price is i % 1000, a comma and i % 100 padded to two digits: for i = 99999 that
            // is "999,99", read as 999.99 under the Spanish format.
            csv += QStringLiteral("Producto %1;%2;%3,%4;Cat %5\n")
                       .arg(i)
                       .arg(body)
                       .arg(i % 1000)
                       .arg(i % 100, 2, 10, QLatin1Char('0'))
                       .arg(i % 50)
                       .toUtf8();
        }
        const PreparedImport prepared = prepare(csv, spanish_format());
        QCOMPARE(prepared.rejected.size(), std::size_t(0));
        QCOMPARE(run_import(db, prepared, ExistingCode::Update).imported, 100000);
        // An empty filter counts every product.
        QCOMPARE(db.count_products({}), qint64(100000));
        // The search text matches only "Producto 99999"; the call asks for at most 10 rows from
        // offset 0.
        const Product p = db.product_page({QStringLiteral("Producto 99999"), QString()}, 10, 0).at(0);
        QCOMPARE(p.code, QStringLiteral("2000000999990").left(12) +
                             QString::number(gs1_check_digit(QStringLiteral("200000099999"))));
        QCOMPARE(p.price, std::optional<double>(999.99));
        // Categories run from "Cat 0" to "Cat 49", from i % 50.
        QCOMPARE(db.categories().size(), 50);
    }

    void export_then_import_gives_the_same_catalogue_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("format");
        QTest::newRow("semicolon, es") << ";"
                                       << "es";
        // With a comma separator and the es format, prices such as "1.234,50" contain the
        // separator and must be quoted to survive the round trip.
        QTest::newRow("comma, es (decimal commas quoted)") << ","
                                                           << "es";
        QTest::newRow("comma, en") << ","
                                   << "en";
        QTest::newRow("semicolon, peso") << ";"
                                         << "clp";
    }
    void export_then_import_gives_the_same_catalogue() {
        QFETCH(QString, separator);
        QFETCH(QString, format);
        QTemporaryDir dir;
        // The separate paths a/ and b/ give two independent stores, as SQLite files or, through
        // test_store's map, as two server databases.
        Database source(test_store(dir.filePath(QStringLiteral("a/orlimba.db"))));
        // The products exercise quoting (quotes, separators, line breaks), formula characters at
        // the start of names, codes, categories and notes, apostrophes already present, an unset
        // price, and prices such as 0.1 + 0.2 and 1.005 that no double holds exactly.
        const std::vector<Product> products = {
            {std::nullopt, QString::fromUtf8("Añejo \"reserva\"; 1 L"), "4006381333931", "EAN13", 1234.5,
             QString::fromUtf8("Vinos y licores"), QString("dos\nlíneas")},
            {std::nullopt, "=HYPERLINK(\"x\")", "+34", "CODE128", 0.1 + 0.2, QString("@cat"), QString("-5")},
            {std::nullopt, "Caja", "15400141288763", "ITF14", std::nullopt, std::nullopt, std::nullopt},
            {std::nullopt, "Leche, entera", "96385074", "EAN8", 1.005, QString("'=x"), QString("a,b;c")},
            {std::nullopt, "Barra", "036000291452", "UPCA", 1000000.0, std::nullopt, QString("'hola")},
            {std::nullopt, QString::fromUtf8("Ñandú"), QString::fromUtf8("Ñandú"), "QR", 12.0, std::nullopt,
             std::nullopt},
            {std::nullopt, "Tornillo", "AB-12", "CODE39", 0.0, QString("Ferretería"), std::nullopt},
        };
        for (const Product& p : products) source.add_product(p);
        const PriceFormat price_format = format_named(format);
        const QByteArray bytes = export_csv(source.search_products(), separator[0], price_format);
        // The export starts with a UTF-8 byte order mark.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Cells starting with =, +, @ or - are written with the apostrophe protect_cell adds; the
        // import must remove it again for the catalogues to match.
        QVERIFY2(bytes.contains("'=HYPERLINK"), bytes.constData());
        QVERIFY(bytes.contains("'+34"));
        QVERIFY(bytes.contains("'@cat"));
        QVERIFY(bytes.contains("'-5"));

        Database copy(test_store(dir.filePath(QStringLiteral("b/orlimba.db"))));
        const CsvTable table = read_csv(bytes);
        QCOMPARE(QString(table.separator), separator);
        // The header export_csv writes must map back through guess_mapping with no manual changes.
        const PreparedImport prepared = prepare_import(table, guess_mapping(table.header), price_format);
        QCOMPARE(prepared.rejected.size(), std::size_t(0));
        run_import(copy, prepared, ExistingCode::Update);
        QCOMPARE(catalogue(copy), catalogue(source));
    }

    void shop_loop_columns_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("expected");  // quantity unit days lot previous plu, or "rejected: reason"
        const QByteArray head = "Nombre;Código;Cantidad;Unidad;Días de consumo preferente;Lote;Precio anterior;PLU\n";
        // Amount and unit in one cell are split apart.
        QTest::newRow("500 g in one cell") << head + "Queso;QX1;500 g;;;;;\n" << "500 g - - - -";
        // Under the Spanish format the comma is the decimal mark: 0.75.
        QTest::newRow("0,75 l") << head + "Vino;QX1;0,75 l;;;;;\n" << "0.75 l - - - -";
        QTest::newRow("1 kg, no blank") << head + "Arroz;QX1;1kg;;;;;\n" << "1 kg - - - -";
        // Unit words are normalised: "litros" becomes l, and in the rows below "m2" becomes m² and
        // "uds" becomes ud.
        QTest::newRow("amount and unit apart") << head + "Leche;QX1;1,5;litros;;;;\n" << "1.5 l - - - -";
        // A quantity with its unit, given in the Unidad column alone, fills both fields.
        QTest::newRow("a format cell fills both") << head + "Jamón;QX1;;250 g;;;;\n" << "250 g - - - -";
        QTest::newRow("square metres") << head + "Tela;QX1;2;m2;;;;\n" << "2 m² - - - -";
        QTest::newRow("pieces") << head + "Huevos;QX1;6;uds;;;;\n" << "6 ud - - - -";
        // Under the Spanish format "2,10" is 2.1 for the previous price, and the lot is kept as
        // text.
        QTest::newRow("dates, lot, offer, PLU") << head + "Pan;QX1;;;5;L-26;2,10;123\n" << "- - 5 L-26 2.1 123";
        QTest::newRow("unknown unit") << head + "Queso;QX1;500;libras;;;;\n" << "rejected: Unidad desconocida: libras";
        QTest::newRow("not a quantity") << head + "Queso;QX1;mucho;;;;;\n"
                                        << "rejected: «mucho» no es una cantidad válida.";
        // A zero quantity is refused with the same message as text that is no number.
        QTest::newRow("zero quantity") << head + "Queso;QX1;0 g;;;;;\n" << "rejected: «0 g» no es una cantidad válida.";
        QTest::newRow("days not a number") << head + "Pan;QX1;;;cinco;;;\n"
                                           << "rejected: «cinco» no es un número de días válido.";
        QTest::newRow("bad previous price") << head + "Pan;QX1;;;;;gratis;\n"
                                            << "rejected: «gratis» no es un precio válido.";
        // A PLU must be one to five digits.
        QTest::newRow("PLU too long") << head + "Pan;QX1;;;;;;123456\n"
                                      << "rejected: El PLU tiene que ser de 1 a 5 cifras.";
        QTest::newRow("PLU not digits") << head + "Pan;QX1;;;;;;A1\n" << "rejected: El PLU tiene que ser de 1 a 5 cifras.";
    }
    void shop_loop_columns() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, expected);
        const CsvTable table = read_csv(csv);
        // mapping_with_lot maps the Lote column, which guess_mapping leaves ignored.
        const PreparedImport prepared = prepare_import(table, mapping_with_lot(table), spanish_format());
        // A row naming a reason must be the only rejection, with nothing accepted; mid(10) drops
        // the "rejected: " prefix.
        if (expected.startsWith("rejected: ")) {
            QCOMPARE(prepared.accepted.size(), std::size_t(0));
            QCOMPARE(prepared.rejected.size(), std::size_t(1));
            QCOMPARE(prepared.rejected.front().reason, expected.mid(10));
            return;
        }
        QCOMPARE(prepared.rejected.size(), std::size_t(0));
        QCOMPARE(prepared.accepted.size(), std::size_t(1));
        const Product& p = prepared.accepted.front().product;
        // One helper serves all six optionals: empty gives "-", a QString is used as is, and
        // numbers go through QString::number. The if constexpr keeps the number branch from being
        // compiled for strings, which QString::number does not take.
        const auto text = [](const auto& value) -> QString {
            if (!value) return QStringLiteral("-");
            if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>)
                return *value;
            else
                return QString::number(*value);
        };
        const QString got = QStringList{text(p.net_quantity), text(p.unit), text(p.best_before_days), text(p.lot),
                                        text(p.previous_price), text(p.plu)}
                                .join(' ');
        QCOMPARE(got, expected);
    }

    void shop_loop_columns_update_only_what_the_file_gives() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        // The aggregate's leading members are id, name, code, symbology, price, category and
        // notes, in the order catalogue() prints them; the shop-loop fields are set one by one
        // below.
        Product cheese{std::nullopt, "Queso", "QX1", "CODE128", 18.9, std::nullopt, std::nullopt};
        cheese.net_quantity = 500;
        cheese.unit = "g";
        cheese.lot = "L-1";
        cheese.plu = "123";
        db.add_product(cheese);
        // The weekly file carries only the price and the offer.
        const ImportReport report = run_import(
            db, prepare("Nombre;Código;Precio;Precio anterior\nQueso;QX1;16,90;18,90\n", spanish_format()),
            ExistingCode::Update);
        QCOMPARE(report.updated, 1);
        // Only the two value columns the file carries can change, and both did.
        QCOMPARE(report.changed.front().fields, (QStringList{"Precio", "Precio anterior"}));
        const Product stored = db.search_products().front();
        // value_or gives a sentinel that cannot match the expected value if the field was cleared;
        // the quantity, unit, lot and PLU checks below show that fields absent from the file keep
        // their stored values.
        QCOMPARE(stored.price.value_or(-1), 16.9);
        QCOMPARE(stored.previous_price.value_or(-1), 18.9);
        QCOMPARE(stored.net_quantity.value_or(-1), 500.0);
        QCOMPARE(stored.unit.value_or(""), QStringLiteral("g"));
        QCOMPARE(stored.lot.value_or(""), QStringLiteral("L-1"));
        QCOMPARE(stored.plu.value_or(""), QStringLiteral("123"));
    }

    void export_carries_the_shop_loop_columns_only_when_used() {
        QTemporaryDir dir;
        Database source(test_store(dir.filePath(QStringLiteral("a/orlimba.db"))));
        Product cheese{std::nullopt, "Queso", "QX1", "CODE128", 18.9, std::nullopt, std::nullopt};
        cheese.net_quantity = 0.4125;
        cheese.unit = QString::fromUtf8("m²");
        cheese.best_before_days = 21;
        cheese.lot = "=L1";
        cheese.previous_price = 21.5;
        cheese.plu = "00123";
        source.add_product(cheese);
        source.add_product({std::nullopt, "Pan", "QX2", "CODE128", 1.0, std::nullopt, std::nullopt});
        const QByteArray bytes = export_csv(source.search_products(), QLatin1Char(';'), spanish_format());
        // The shop-loop headers follow the six base ones because the cheese uses them, and
        // guess_mapping must read these Spanish labels back.
        QVERIFY2(bytes.startsWith("\xEF\xBB\xBFNombre;Código;Tipo;Precio;Categoría;Notas;Cantidad;Unidad;"
                                  "Días de consumo preferente;Lote;Precio anterior;PLU\r\n"),
                 bytes.constData());
        // The lot "=L1" is protected like any other cell.
        QVERIFY2(bytes.contains("'=L1"), bytes.constData());
        Database copy(test_store(dir.filePath(QStringLiteral("b/orlimba.db"))));
        const CsvTable table = read_csv(bytes);
        const PreparedImport prepared = prepare_import(table, mapping_with_lot(table), spanish_format());
        QCOMPARE(prepared.rejected.size(), std::size_t(0));
        run_import(copy, prepared, ExistingCode::Update);
        QCOMPARE(shop_loop_catalogue(copy), shop_loop_catalogue(source));
        // Pan, with none of the shop-loop fields, sorts first and shows "none" for each of them;
        // its price is 1.
        QCOMPARE(shop_loop_catalogue(copy).front(), QString::fromUtf8("Pan / QX2 / 1 / none / none / none / none / none / none"));
        // Only the columns some product uses.
        Product bread = source.search_products().front();
        // Confirms that front() is Pan before its lot is changed for the next export.
        QCOMPARE(bread.name, QStringLiteral("Pan"));
        bread.lot = "L-9";
        // Of the shop-loop columns only Lote is used, so only Lote is appended. The price is
        // written as "1", with no decimals.
        QCOMPARE(export_csv({bread}, QLatin1Char(';'), spanish_format()),
                 QByteArray("\xEF\xBB\xBFNombre;Código;Tipo;Precio;Categoría;Notas;Lote\r\nPan;QX2;CODE128;1;;;L-9\r\n"));
    }

    // Each row gives a layout name, the two-digit prefix, whether a check digit guards the price,
    // the PLU, the price in cents and the weight in grams, and then the expected EAN-13 or the
    // WeighedError message.
    void weighed_codes_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<bool>("price_check");
        QTest::addColumn<QString>("plu");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<qint64>("grams");
        QTest::addColumn<QString>("expected");  // the code, or the refusal
        // Price layout: prefix 21, PLU 123 padded to 00123 and the price 779 cents as 00779, then
        // the GS1 check digit. The weighted sum is 2+3+0+0+1+6+3+0+0+21+7+27 = 70, which gives 0.
        QTest::newRow("price") << "2 + PLU 5 + importe 5" << 21 << false << "123" << qint64(779) << qint64(412)
                               << "2100123007790";
        // The same PLU with the weight, 412 g, in the last five digits; the weighted sum 34 gives
        // the check digit 6.
        QTest::newRow("weight") << "2 + PLU 5 + peso 5" << 21 << false << "123" << qint64(779) << qint64(412)
                                << "2100123004126";
        // Prefix 20 with PLU 5 padded to 00005; the weighted sum 26 gives the check digit 4.
        QTest::newRow("prefix 20, five-digit PLU") << "2 + PLU 5 + peso 5" << 20 << false << "5" << qint64(1)
                                                   << qint64(412) << "2000005004124";
        // With price_check the price loses a digit: 21, then 00123, then the price check digit 5,
        // then four price digits 0779, then the code's own check digit 5.
        QTest::newRow("price with its check digit") << "2 + PLU 5 + importe 5" << 21 << true << "123" << qint64(779)
                                                    << qint64(412) << "2100123507795";
        QTest::newRow("no PLU") << "2 + PLU 5 + importe 5" << 21 << false << "" << qint64(779) << qint64(412)
                                << "El producto necesita un PLU de 1 a 5 cifras para el código de peso.";
        QTest::newRow("PLU too long") << "2 + PLU 5 + importe 5" << 21 << false << "123456" << qint64(779)
                                      << qint64(412) << "El producto necesita un PLU de 1 a 5 cifras para el código de peso.";
        // Five digits hold at most 99999 cents, so 100000 does not fit.
        QTest::newRow("price too large") << "2 + PLU 5 + importe 5" << 21 << false << "1" << qint64(100000)
                                         << qint64(1) << "El importe no cabe en el código de peso.";
        // Next to its check digit the price has only four digits, so 10000 cents is already too
        // large.
        QTest::newRow("price too large beside its check digit") << "2 + PLU 5 + importe 5" << 21 << true << "1"
                                                                << qint64(10000) << qint64(1)
                                                                << "El importe no cabe en el código de peso.";
        // Five weight digits hold at most 99999 grams.
        QTest::newRow("weight too large") << "2 + PLU 5 + peso 5" << 21 << false << "1" << qint64(1)
                                          << qint64(100000) << "El peso no cabe en el código de peso.";
    }
    void weighed_codes() {
        QFETCH(QString, layout);
        QFETCH(int, prefix);
        QFETCH(bool, price_check);
        QFETCH(QString, plu);
        QFETCH(qint64, cents);
        QFETCH(qint64, grams);
        QFETCH(QString, expected);
        // weighed_layout returns no scheme for a name it does not know; the price-check flag is
        // then set on the returned copy.
        std::optional<WeighedScheme> scheme = weighed_layout(layout, prefix);
        QVERIFY(scheme);
        scheme->price_check_digit = price_check;
        QString got;
        try {
            got = weighed_code(*scheme, plu, cents, grams);
        } catch (const WeighedError& error) {
            got = error.message();
        }
        QCOMPARE(got, expected);
    }

    void price_check_digit_follows_gs1_weights() {
        // Weights 2-, 2-, 3, 5-: 2→4, 8→5, 7→1, 5→3; 13 × 3 = 39.
        QCOMPARE(price_check_digit(QStringLiteral("2875")), 9);
        // Four zeros sum to zero, so the digit is 0.
        QCOMPARE(price_check_digit(QStringLiteral("0000")), 0);
    }

    void weighed_scheme_is_stored() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        // With nothing stored, the price layout is the one loaded.
        QCOMPARE(weighed_layout_name(load_weighed_scheme(db)), QStringLiteral("2 + PLU 5 + importe 5"));
        WeighedScheme scheme = *weighed_layout(QStringLiteral("2 + PLU 5 + peso 5"), 27);
        scheme.price_check_digit = true;
        save_weighed_scheme(db, scheme);
        // The prefix 27 and the price-check flag survive the save and load together with the
        // layout.
        QVERIFY(load_weighed_scheme(db) == scheme);
        QCOMPARE(weighed_layout_names(), (QStringList{"2 + PLU 5 + importe 5", "2 + PLU 5 + peso 5"}));
    }

    void weights_as_typed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("kg");  // < 0: refused
        // Plain numbers are kilograms with either decimal mark, and grams are divided by 1000. A
        // volume unit, zero and words give no value.
        QTest::newRow("decimal comma") << "0,412" << 0.412;
        QTest::newRow("decimal point and kg") << "0.412 kg" << 0.412;
        QTest::newRow("grams") << "412 g" << 0.412;
        QTest::newRow("litres are no weight") << "1 l" << -1.0;
        QTest::newRow("zero") << "0" << -1.0;
        QTest::newRow("words") << "medio" << -1.0;
    }
    void weights_as_typed() {
        QFETCH(QString, text);
        QFETCH(double, kg);
        const std::optional<double> read = parse_weight_kg(text);
        // value_or(-1.0) turns a refusal into the table's −1 mark.
        QCOMPARE(read.value_or(-1.0), kg);
    }

    void date_format_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        // Each format is numeric with two-digit day and month and a four-digit year, in the
        // locale's order and with its separator.
        QTest::newRow("Spanish") << "es_ES" << "dd/MM/yyyy";
        QTest::newRow("Mexican Spanish") << "es_MX" << "dd/MM/yyyy";
        QTest::newRow("US English") << "en_US" << "MM/dd/yyyy";
        QTest::newRow("German") << "de_DE" << "dd.MM.yyyy";
    }
    void date_format() {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QCOMPARE(date_format_from_locale(QLocale(locale)), format);
    }

    void date_format_is_stored_once() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        QVERIFY(db.get_setting(QStringLiteral("date.format")).isNull());
        // The first load stores the locale's format at once, as get_setting then shows.
        const QString first = load_date_format(db);
        QCOMPARE(db.get_setting(QStringLiteral("date.format")), first);
        save_date_format(db, QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(load_date_format(db), QStringLiteral("yyyy-MM-dd"));
        // A setting damaged by hand falls back without being stored.
        db.set_setting(QStringLiteral("date.format"), QStringLiteral("hola"));
        QCOMPARE(load_date_format(db), date_format_from_locale(QLocale::system()));
        // The damaged value stays stored, untouched by the fallback.
        QCOMPARE(db.get_setting(QStringLiteral("date.format")), QStringLiteral("hola"));
    }

    void export_headers_follow_the_language() {
        i18n::set_language(QStringLiteral("en"));
        // With no products, the export is just the BOM and the English header line.
        const QByteArray bytes = export_csv({}, QLatin1Char(','), english_format());
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBFName,Code,Type,Price,Category,Notes\r\n"));
        // One data row is appended because read_csv refuses a header alone; the English header
        // must map back to the six fields.
        QCOMPARE(guess_mapping(read_csv(bytes + "a,QX1,,,,\r\n").header),
                 (std::vector<Field>{Field::Name, Field::Code, Field::Symbology, Field::Price,
                                     Field::Category, Field::Notes}));
    }

    void product_pages_filter_and_sort() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        std::vector<Product> batch;
        for (int i = 0; i < 30; ++i) {
            // Names run from "item 00" to "item 29", codes from QX0 to QX29, and the price is 30 −
            // i, so price order is the reverse of name order; even i fall in "even".
            batch.push_back({std::nullopt, QStringLiteral("item %1").arg(i, 2, 10, QLatin1Char('0')),
                             QStringLiteral("QX%1").arg(i), "CODE128", double(30 - i),
                             QString(i % 2 ? "odd" : "even"), std::nullopt});
        }
        // store_products reports how many rows it inserted.
        QCOMPARE(db.store_products(batch, ExistingCode::Update).inserted, 30);
        QCOMPARE(db.count_products({}), qint64(30));
        // Search ignores case: "ITEM 1" matches item 10 to item 19.
        QCOMPARE(db.count_products({QStringLiteral("ITEM 1"), QString()}), qint64(10));
        // "qx2" matches QX2 and QX20 to QX29, and "odd" keeps QX21, 23, 25, 27 and 29: five.
        QCOMPARE(db.count_products({QStringLiteral("qx2"), QStringLiteral("odd")}), qint64(5));
        ProductFilter by_price{QString(), QStringLiteral("even"), ProductColumn::Price, false};
        // Ascending price among even items gives item 28 (2), item 26 (4), item 24 (6), item 22
        // (8). The third argument is a row offset: skipping one row gives 26, 24, 22.
        const auto page = db.product_page(by_price, 3, 1);
        QCOMPARE(page.size(), std::size_t(3));
        QCOMPARE(page[0].name, QStringLiteral("item 26"));
        QCOMPARE(page[2].name, QStringLiteral("item 22"));
        ProductFilter by_name_desc{QString(), QString(), ProductColumn::Name, true};
        // Name descending with a limit of 1 gives item 29.
        QCOMPARE(db.product_page(by_name_desc, 1, 0).at(0).name, QStringLiteral("item 29"));
        std::vector<qint64> ids;
        // "item 0" matches item 00 to item 09, ten ids; deleting them leaves 20.
        for (const Product& p : db.product_page({QStringLiteral("item 0"), QString()}, 100, 0))
            ids.push_back(*p.id);
        db.delete_products(ids);
        QCOMPARE(db.count_products({}), qint64(20));
    }

    // The listing the products window matches in memory, and the rows it
    // reads by id: the category and the order apply, the search text not;
    // rows come back in the order asked, across the statements a long list
    // is split into, without ids that are not stored.
    void product_listing_and_rows_by_id() {
        QTemporaryDir dir;
        Database db(test_store(dir.filePath(QStringLiteral("orlimba.db"))));
        std::vector<Product> batch;
        for (int i = 0; i < 1200; ++i) {
            // 1200 rows: names padded to four digits, price i % 7, and the category "tercios" for
            // i divisible by 3, which gives 400 such rows.
            batch.push_back({std::nullopt, QStringLiteral("item %1").arg(i, 4, 10, QLatin1Char('0')),
                             QStringLiteral("QX%1").arg(i), "CODE128", double(i % 7),
                             QString(i % 3 ? "otros" : "tercios"), std::nullopt});
        }
        QCOMPARE(db.store_products(batch, ExistingCode::Update).inserted, 1200);

        // The search text matches nothing but is not applied, so all 400 "tercios" rows come back,
        // name descending; item 1197 is the largest multiple of 3 below 1200.
        const std::vector<ProductListing> thirds = db.product_listing(
            {QStringLiteral("no such text"), QStringLiteral("tercios"), ProductColumn::Name, true});
        QCOMPARE(thirds.size(), std::size_t(400));
        QCOMPARE(thirds.front().folded_name, QStringLiteral("item 1197"));
        // Folded forms are lower-cased: QX1197 becomes qx1197.
        QCOMPARE(thirds.front().folded_code, QStringLiteral("qx1197"));
        QCOMPARE(thirds.back().folded_name, QStringLiteral("item 0000"));
        const std::vector<ProductListing> all =
            db.product_listing({QString(), QString(), ProductColumn::Price, false});
        QCOMPARE(all.size(), std::size_t(1200));
        // Equal prices in id order.
        QCOMPARE(all[0].folded_name, QStringLiteral("item 0000"));
        // Price 0 belongs to i = 0, 7, 14, …, and ties in id order put item 0000 and then item
        // 0007 first.
        QCOMPARE(all[1].folded_name, QStringLiteral("item 0007"));

        std::vector<qint64> ids;
        // Ids in reverse listing order, with an unknown id inserted at position 600.
        // products_by_ids must return 1200 rows in the requested order, without that id.
        for (auto it = all.rbegin(); it != all.rend(); ++it) ids.push_back(it->id);
        ids.insert(ids.begin() + 600, 999999);  // not stored
        const std::vector<Product> rows = db.products_by_ids(ids);
        QCOMPARE(rows.size(), std::size_t(1200));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows after the gap are compared with the id one place further on.
            const std::size_t at = i < 600 ? i : i + 1;
            QCOMPARE(*rows[i].id, ids[at]);
        }
        // The listing's folded forms are those of the stored product.
        QCOMPARE(search_text::fold(rows.front().name), all.back().folded_name);
        QCOMPARE(search_text::fold(rows.front().code), all.back().folded_code);
        QVERIFY(rows.front().price && *rows.front().price == 6.0);
        // An empty id list yields no rows.
        QVERIFY(db.products_by_ids({}).empty());
    }
};

// QTEST_GUILESS_MAIN runs every slot under a QCoreApplication with no GUI; the .moc include
// supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCatalog)
#include "test_catalog.moc"
