// Merge printing through the shared printing code into PDF, read back with
// poppler and a real barcode decoder: 200 products on a roll and on sheets
// with copies, each label with its own name, price and barcode; products
// whose code cannot be printed are reported and left out.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "base/i18n.h"
#include "catalog/dates.h"

#include "barcode/barcodes.h"
#include "jobs/merge_job.h"
#include "jobs/print_job.h"
#include "render/output.h"
#include "scene/label_scene.h"
#include "merge/fields.h"
#include "output_support.h"
#include "stock/sheet_layout.h"
#include "stock/templates.h"
#include "store/database.h"

namespace {

// This design is used by most jobs here: the bold name, then the price followed by the label
// number, then a barcode bound to the product's code.
const char* const PRICE_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 4.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 2.0, "y": 8.0, "w": 46.0, "h": 4.0, "rot": 0.0, "text": "{precio} n{n}", )"
    R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text"}, )"
    R"({"kind": "barcode", "x": 4.0, "y": 14.0, "w": 42.0, "h": 15.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

// Every element kind output draws: fitted texts (one turned), a rounded
// box with a set border, a hairline box, a line, the bound barcode.
const char* const EVERY_KIND_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 40.0, "h": 4.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 2.0, "y": 8.0, "w": 30.0, "h": 4.0, "rot": 0.0, "text": "{precio} n{n}", )"
    R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text"}, )"
    R"({"kind": "text", "x": 38.0, "y": 7.0, "w": 14.0, "h": 3.0, "rot": 90.0, "text": "{codigo}", )"
    R"("family": "DejaVu Serif", "bold": false, "color": "#ff000000", "role": "text"}, )"
    R"({"kind": "barcode", "x": 4.0, "y": 14.0, "w": 36.0, "h": 15.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}, )"
    R"({"kind": "line", "x": 1.0, "y": 6.5, "w": 40.0, "h": 0.0, "rot": 0.0, "width_mm": 0.4, "color": "#ff000000"}, )"
    R"({"kind": "rect", "x": 1.0, "y": 7.5, "w": 32.0, "h": 5.0, "rot": 0.0, "fill": "#00ffffff", )"
    R"("border": "#ff000000", "outline_mm": 0.5, "radius_mm": 1.5}, )"
    R"({"kind": "rect", "x": 42.0, "y": 20.0, "w": 6.0, "h": 8.0, "rot": 0.0, "fill": "#ff202020", "border": "#ff333333"}]})";

// The number of products in each large job, and the page count of a roll job with one copy each.
constexpr int PRODUCTS = 200;

// Prices print as "$" with two decimals and a "." from QString::number, for example 107.25 as
// "$107.25".
QString price_text(double price) {
    return QStringLiteral("$") + QString::number(price, 'f', 2);
}

// Distinct names that no other name contains ("Queso nº 7." is not inside "Queso nº 17.").
QString name_of(int i) {
    return QStringLiteral("Queso nº %1.").arg(i);
}

// Traced for i = 7: the 12-digit body is "780000000007", and the GS1 check digit is appended to
// make a valid 13-digit EAN.
QString ean13_of(int i) {
    const QString body = QStringLiteral("780%1").arg(i, 9, 10, QLatin1Char('0'));
    return body + QString::number(gs1_check_digit(body));
}

// Every entry gets its fields built for 2 January 2026 and the same number of copies. The label
// number is left to the print job.
std::vector<MergeEntry> entries_for(const std::vector<Product>& products, int copies) {
    std::vector<MergeEntry> entries;
    for (const Product& product : products)
        entries.push_back({product, merge::product_fields(product, price_text, QDate(2026, 1, 2)), copies});
    return entries;
}

}  // namespace

// The roll, sheet and rejection tests share one temporary folder and one list of products made
// once.
class TestMergePrint : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _tmp;
    std::vector<Product> _products;

    // The printer is set up for the layout and the 50 × 30 label before print_merge runs. The
    // result is print_merge's own success flag.
    bool print_to(const QString& pdf, const std::vector<MergeEntry>& entries, const MergeLayout& layout) {
        MergeRenderer renderer(QString::fromUtf8(PRICE_LABEL), 50, 30);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        setup_merge_printer(printer, layout, 50, 30);
        return print_merge(printer, renderer, entries, layout);
    }

private slots:
    // The shop's stored date format prints the date, whatever the interface language.
    void dates_follow_the_shop_not_the_interface_data() {
        // Each interface language is paired with both shop formats. Only the shop's locale should
        // decide the day/month order.
        QTest::addColumn<QString>("shop");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("printed");
        for (const QString& lang : i18n::languages()) {
            QTest::addRow("US shop, %s", qPrintable(lang)) << "en_US" << lang << "12/22/2026";
            QTest::addRow("Spanish shop, %s", qPrintable(lang)) << "es_ES" << lang << "22/12/2026";
        }
    }
    void dates_follow_the_shop_not_the_interface() {
        QFETCH(QString, shop);
        QFETCH(QString, lang);
        QFETCH(QString, printed);
        QTemporaryDir dir;
        Database db(dir.filePath(QStringLiteral("orlimba.db")));
        catalog::save_date_format(db, catalog::date_format_from_locale(QLocale(shop)));
        // The interface language is switched before the shop formats are loaded and the fields are
        // built.
        i18n::set_language(lang);
        const ShopFormats formats = load_shop_formats(db);
        Product product;
        product.name = QStringLiteral("Pan");
        product.code = QStringLiteral("4006381333931");
        const merge::LabelFields fields = shop_fields(product, formats, QDate(2026, 12, 22));
        // Spanish is set again before substituting. The printed date must still be the shop's, and
        // the next row starts from Spanish.
        i18n::set_language(QStringLiteral("es"));
        QCOMPARE(merge::substitute(QStringLiteral("{fecha}"), fields), printed);
        QCOMPARE(merge::substitute(QStringLiteral("{date}"), fields), printed);
        // The database is closed before the temporary folder that holds it is removed.
        db.close();
    }

    // Product i gets id i + 1 and the price 100 + 7.25 × i, for example 121.75 for i = 3. Its code
    // comes from ean13_of(i).
    void initTestCase() {
        QVERIFY(_tmp.isValid());
        for (int i = 0; i < PRODUCTS; ++i) {
            Product p;
            p.id = i + 1;
            p.name = name_of(i);
            p.code = ean13_of(i);
            p.symbology = QStringLiteral("EAN13");
            p.price = 100 + i * 7.25;
            _products.push_back(p);
        }
    }

    // On a roll with one copy each, page i holds product i and nothing else.
    void roll_each_label_its_own_product() {
        const QString pdf = _tmp.filePath(QStringLiteral("roll.pdf"));
        QVERIFY(print_to(pdf, entries_for(_products, 1), MergeLayout()));
        QCOMPARE(read_pdf(pdf).pages, PRODUCTS);

        const QStringList pages = page_texts(pdf);
        QCOMPARE(pages.size(), PRODUCTS);
        for (int i = 0; i < PRODUCTS; ++i) {
            const QString expected_price = price_text(_products[i].price.value());
            QVERIFY2(pages[i].contains(name_of(i)), qPrintable(pages[i]));
            // The label number is 1-based, so product i prints "n" followed by i + 1.
            QVERIFY2(pages[i].contains(expected_price + QStringLiteral(" n%1").arg(i + 1)),
                     qPrintable(pages[i]));
        }

        // Every barcode read back from the printed pages is its own product's.
        const QString prefix = _tmp.filePath(QStringLiteral("roll"));
        // pdftoppm writes one PNG per page at 300 dpi, named from the prefix and the page number.
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                                QStringLiteral("300"), pdf, prefix}),
                 0);
        for (int i = 0; i < PRODUCTS; ++i) {
            // With 200 pages, pdftoppm pads page numbers to three digits, as in "roll-001.png".
            const QImage page(QStringLiteral("%1-%2.png").arg(prefix).arg(i + 1, 3, 10, QLatin1Char('0')));
            QVERIFY2(!page.isNull(), qPrintable(QString::number(i)));
            QCOMPARE(decode(page), ean13_of(i));
        }
    }

    // Output draws the records straight onto each page, no scene render: every
    // page of a 200-product job rasterised as raster print filters do (300
    // dpi, no anti-aliasing) is the page the scene draws and, where kept
    // under tests/data/lean_before, the page output drew before the lean
    // path (scene render, bars in millimetres under a matrix, a clip per
    // symbol); the texts read back alike, and every barcode decodes with
    // ZXing and zbar to its product.
    void lean_pages_are_the_scene_pages_data() {
        // Each row gives a design, a stock, the roll's feed and a calibration offset. It may also
        // give a PDF printed earlier, to compare with as a third side.
        QTest::addColumn<QString>("design");
        QTest::addColumn<int>("sheet");  // 0: roll, 1: A4 grid of 50 × 30 labels, 2: 70 × 37 die cuts (scaled)
        QTest::addColumn<bool>("rotated");
        QTest::addColumn<QPointF>("offset_mm");
        QTest::addColumn<QString>("before");  // a PDF under tests/data/lean_before, or none
        QTest::newRow("price label, roll")
            << QString::fromUtf8(PRICE_LABEL) << 0 << false << QPointF() << QStringLiteral("price_label_roll.pdf");
        QTest::newRow("every kind, roll") << QString::fromUtf8(EVERY_KIND_LABEL) << 0 << false << QPointF()
                                          << QString();
        QTest::newRow("every kind, roll fed sideways, calibrated")
            << QString::fromUtf8(EVERY_KIND_LABEL) << 0 << true << QPointF(0.7, -0.4) << QString();
        QTest::newRow("every kind, A4 sheets") << QString::fromUtf8(EVERY_KIND_LABEL) << 1 << false << QPointF()
                                               << QStringLiteral("every_kind_a4_sheets.pdf");
        QTest::newRow("every kind, scaled into larger die cuts")
            << QString::fromUtf8(EVERY_KIND_LABEL) << 2 << false << QPointF() << QString();
    }
    // Each row prints the same job twice, once through print_merge and once through the scene's
    // rendering. It then compares the text and the pixels of every page, and decodes every
    // barcode.
    void lean_pages_are_the_scene_pages() {
        QFETCH(QString, design);
        QFETCH(int, sheet);
        QFETCH(bool, rotated);
        QFETCH(QPointF, offset_mm);
        QFETCH(QString, before);
        MergeLayout layout;
        layout.rotated = rotated;
        layout.offset_mm = offset_mm;
        // This automatic grid divides A4 into 50 × 30 mm cells. The check below expects 24 labels
        // per sheet from it.
        if (sheet == 1)
            layout.sheet = stock::automatic_grid(QStringLiteral("A4"), QStringLiteral("A4"), A4_WIDTH_MM,
                                                 A4_HEIGHT_MM, 50, 30);
        // This picks the built-in 24-label A4 stock. If several match, the loop keeps the last
        // one.
        if (sheet == 2) {
            for (const Template& stock : BUILTIN_TEMPLATES)
                if (stock.is_sheet() && stock.page == QStringLiteral("A4") && stock.labels_per_sheet() == 24)
                    layout.sheet = stock;
            QVERIFY(layout.sheet);
        }
        // Both sheet rows must hold 24 labels per page, because the page count checked below
        // relies on it.
        QCOMPARE(layout.sheet ? layout.sheet->labels_per_sheet() : 1, sheet ? 24 : 1);
        const std::vector<MergeEntry> entries = entries_for(_products, 1);
        // Both the lean job and the scene job use the same renderer settings, printer resolution
        // and layout. Only the drawing path differs.
        const auto job = [&](const QString& pdf, bool lean) {
            MergeRenderer renderer(design, 50, 30);
            QPrinter printer(QPrinter::HighResolution);
            printer.setResolution(300);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            setup_merge_printer(printer, layout, 50, 30);
            if (lean) return print_merge(printer, renderer, entries, layout);
            // The same job drawn through the scene's own rendering.
            size_t next = 0;
            const output::RenderCallback through_scene = [&](QPainter* painter, const QRectF& target) {
                // The entry's fields are copied, so setting the number does not change the shared
                // entries.
                merge::LabelFields fields = entries[next].fields;
                fields.set_number(static_cast<int>(next) + 1);
                renderer.apply(entries[next].product, fields);
                renderer.scene().render_label(painter, target, false);
                ++next;
            };
            // Sheets take one copy per label and the calibration offset. The roll also takes the
            // sideways feed.
            const output::JobResult result =
                layout.sheet ? output::print_sheets(printer, PRODUCTS, *layout.sheet, through_scene, 1, offset_mm)
                             : output::print_roll(printer, PRODUCTS, 50, 30, through_scene, {}, rotated, offset_mm);
            return result == output::JobResult::Done;
        };
        // The data tag has its spaces replaced with underscores so it can name files and folders.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QStringList pdfs = {_tmp.filePath(tag + QStringLiteral("-lean.pdf")),
                            _tmp.filePath(tag + QStringLiteral("-scene.pdf"))};
        QVERIFY(job(pdfs[0], true));
        QVERIFY(job(pdfs[1], false));
        // A PDF printed earlier becomes a third side, and every side is checked against the lean
        // one.
        if (!before.isEmpty()) pdfs << QStringLiteral(ORLIMBA_TEST_DATA "/lean_before/") + before;

        const QStringList lean_texts = page_texts(pdfs[0]);
        // A 24-label sheet holds (200 + 23) / 24 = 9 pages, with 8 labels on the last one. A roll
        // holds one page per product.
        QCOMPARE(lean_texts.size(), sheet ? (PRODUCTS + 23) / 24 : PRODUCTS);
        // Every other side must yield the same list of page texts as the lean job.
        for (qsizetype side = 1; side < pdfs.size(); ++side) QCOMPARE(page_texts(pdfs[side]), lean_texts);

        // Grey pages (the designs are black on white) are as strict and quicker to write than PNG.
        std::vector<QStringList> pages(pdfs.size());
        // Each side is rasterised to grey PGM files at 300 dpi with no anti-aliasing for text or
        // vectors, in a folder of its own.
        for (qsizetype side = 0; side < pdfs.size(); ++side) {
            const QString dir = _tmp.filePath(tag + QString::number(side));
            QVERIFY(QDir().mkpath(dir));
            QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                       {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("300"),
                                        QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                        QStringLiteral("no"), pdfs[side], dir + QStringLiteral("/page")}),
                     0);
            // Sorting by name gives page order, because pdftoppm pads the page numbers.
            for (const QString& name : QDir(dir).entryList({QStringLiteral("*.pgm")}, QDir::Files, QDir::Name))
                pages[side] << dir + QLatin1Char('/') + name;
            QCOMPARE(pages[side].size(), lean_texts.size());
        }
        // Every lean page must equal the same page from each other side, pixel for pixel.
        for (qsizetype i = 0; i < pages[0].size(); ++i) {
            const QImage lean(pages[0][i]);
            QVERIFY2(!lean.isNull(), qPrintable(pages[0][i]));
            for (size_t side = 1; side < pages.size(); ++side)
                QVERIFY2(lean == QImage(pages[side][i]),
                         qPrintable(QStringLiteral("page %1 differs from %2").arg(i + 1).arg(pdfs[side])));
            // Only a roll page has a single barcode that decode can tie to one product.
            if (!sheet) QCOMPARE(decode(lean), ean13_of(static_cast<int>(i)));
        }
        // zbar reads every symbol of the lean job, in order.
        QProcess zbar;
        // zbarimg with --raw and -q prints only each symbol's data, one per line.
        zbar.start(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--raw"), QStringLiteral("-q")} + pages[0]);
        // The wait is 300000 ms, which is five minutes for 200 symbols.
        QVERIFY(zbar.waitForFinished(300000));
        QStringList read = QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList expected;
        for (int i = 0; i < PRODUCTS; ++i) expected << ean13_of(i);
        if (sheet) {
            // A sheet's symbols are read in zbar's own order.
            read.sort();
            expected.sort();
        }
        QCOMPARE(read, expected);
    }

    // With two copies of each of the 200 products, 400 labels at 24 per page fill (400 + 23) / 24
    // = 17 pages.
    void sheets_with_copies() {
        const QString pdf = _tmp.filePath(QStringLiteral("sheets.pdf"));
        // The 24-label A4 stock (70 × 37 mm, 3 × 8), holding 50 × 30 mm labels.
        MergeLayout layout;
        for (const Template& stock : BUILTIN_TEMPLATES)
            if (stock.is_sheet() && stock.page == QStringLiteral("A4") && stock.labels_per_sheet() == 24)
                layout.sheet = stock;
        QVERIFY(layout.sheet);
        QVERIFY(print_to(pdf, entries_for(_products, 2), layout));
        const int per_page = 24;
        // The page count rounds up, so a part-filled last page still counts.
        const int pages_expected = (2 * PRODUCTS + per_page - 1) / per_page;
        QCOMPARE(read_pdf(pdf).pages, pages_expected);
        const QStringList pages = page_texts(pdf);
        QCOMPARE(pages.size(), pages_expected);
        // Each product's two copies sit together: labels 2i and 2i + 1.
        for (int i = 0; i < PRODUCTS; ++i) {
            for (int copy = 0; copy < 2; ++copy) {
                // Traced for product 12, copy 1: label 25 sits on page 25 / 24 = 1 and prints
                // "n26".
                const int label = 2 * i + copy;
                const QString& page = pages[label / per_page];
                QVERIFY2(page.contains(name_of(i)), qPrintable(name_of(i)));
                QVERIFY2(page.contains(price_text(_products[i].price.value()) +
                                       QStringLiteral(" n%1").arg(label + 1)),
                         qPrintable(page));
            }
        }
    }

    void unprintable_codes_reported_and_absent() {
        // The bad products are inserted among the first ten products. With the lines counted from
        // 2, their rejected lines are checked exactly.
        std::vector<Product> products(_products.begin(), _products.begin() + 10);
        // A wrong check digit, letters in an EAN-13, an unknown symbology.
        Product bad = products[3];
        // Adding 1 to the real check digit, modulo 10, always makes the check digit wrong.
        bad.code = ean13_of(3).left(12) + QString::number((ean13_of(3).right(1).toInt() + 1) % 10);
        bad.name = QStringLiteral("Malo uno");
        products.insert(products.begin() + 2, bad);
        bad.code = QStringLiteral("78012345ABCDE");
        bad.name = QStringLiteral("Malo dos");
        products.insert(products.begin() + 5, bad);
        // The digits form a valid EAN-13, so only the EAN14 symbology makes this product
        // unprintable.
        bad.code = ean13_of(4);
        bad.symbology = QStringLiteral("EAN14");
        bad.name = QStringLiteral("Malo tres");
        products.push_back(bad);

        MergeRenderer renderer(QString::fromUtf8(PRICE_LABEL), 50, 30);
        std::vector<MergeEntry> entries = entries_for(products, 1);
        std::vector<int> lines;
        for (size_t i = 0; i < entries.size(); ++i)
            lines.push_back(static_cast<int>(i) + 2);  // after a header
        // drop_unprintable removes the rejected entries and their line numbers together, and
        // returns each one with its line and a reason.
        const std::vector<RejectedEntry> rejected = drop_unprintable(renderer, entries, &lines);
        QCOMPARE(rejected.size(), size_t(3));
        QCOMPARE(rejected[0].line, 4);
        QCOMPARE(rejected[1].line, 7);
        QCOMPARE(rejected[2].line, 14);
        for (const RejectedEntry& r : rejected) QVERIFY2(!r.reason.isEmpty(), qPrintable(r.code));
        QCOMPARE(entries.size(), size_t(10));
        QCOMPARE(lines.size(), size_t(10));
        // Product 0 stays first, so its line number is unchanged after the drop.
        QCOMPARE(lines.front(), 2);

        const QString pdf = _tmp.filePath(QStringLiteral("kept.pdf"));
        // Only the ten good products print, one page each, with none of the rejected names.
        QVERIFY(print_to(pdf, entries, MergeLayout()));
        QCOMPARE(read_pdf(pdf).pages, 10);
        const QString all = page_texts(pdf).join(QLatin1Char('\n'));
        QVERIFY(!all.contains(QLatin1String("Malo")));
        for (int i = 0; i < 10; ++i) QVERIFY(all.contains(name_of(i)));
    }

    void element_string_built_from_columns() {
        // Weighed goods print a GS1-128 whose GTIN and batch come from the file's columns.
        const char* const design =
            R"({"items": [{"kind": "barcode", "x": 2.0, "y": 2.0, "w": 56.0, "h": 20.0, "rot": 0.0, )"
            R"("code": "(01){gtin}(10){lote}", "symbology": "GS1_128", "show_text": true}]})";
        // The renderer is given a 60 × 25 mm label, which matches the image rendered below.
        MergeRenderer renderer(QString::fromUtf8(design), 60, 25);
        const QStringList headers{QStringLiteral("GTIN"), QStringLiteral("Lote")};
        struct Row {
            QString gtin, lote;
            QString printed;  // as ZXing reads GS1-128: AIs and data run together
            QString reason;
        };
        // The expected data starts with the AI "01" and the GTIN, then "10" and the lot. An empty
        // lot, or a GTIN with a wrong check digit, is rejected with the reason given and never
        // rendered.
        const std::vector<Row> rows = {
            {"08412345678905", "L7", "010841234567890510L7", ""},
            {"98412345678908", "A-12", "019841234567890810A-12", ""},
            {"08412345678905", "", "", "El código de barras usa el campo {lote}, que no tiene valor."},
            {"08412345678904", "L7", "", "Dígito verificador incorrecto en (01): debería ser 5."},
        };
        for (const Row& row : rows) {
            const merge::LabelFields fields =
                merge::row_fields(headers, {row.gtin, row.lote}, _products[0], price_text, QDate(2026, 1, 2));
            // An empty reason means the row can print. Otherwise it must be this exact message.
            QCOMPARE(renderer.reject_reason(_products[0], fields), row.reason);
            if (!row.reason.isEmpty()) continue;
            renderer.apply(_products[0], fields);
            QImage image(709, 295, QImage::Format_RGB32);  // 60 × 25 mm at 300 dpi
            // 11811 dots per metre is 300 dpi, since 300 / 0.0254 ≈ 11811.
            image.setDotsPerMeterX(11811);
            image.setDotsPerMeterY(11811);
            image.fill(Qt::white);
            QPainter painter;
            QVERIFY(painter.begin(&image));
            // The renderer paints into the whole image. That image is what the decoder reads.
            renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
            QVERIFY(painter.end());
            QCOMPARE(decode(image), row.printed);
        }
    }

    // A text marked "Solo si hay oferta" prints only on the labels of
    // products whose previous price is above their price; the rest of the
    // label prints on every one.
    void offer_texts_only_on_offers() {
        const QString offer_label = QStringLiteral(
            R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 4.0, "rot": 0.0, "text": "{nombre}", )"
            R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
            R"({"kind": "text", "x": 2.0, "y": 8.0, "w": 46.0, "h": 4.0, "rot": 0.0, "text": "OFERTA antes {precio_anterior}", )"
            R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text", "only_offer": true}]})");
        std::vector<Product> products(4);
        // Against the price of 3, only the first product's previous price of 5 makes an offer.
        const double previous[] = {5.0, 3.0, -1.0, 2.0};  // above, equal, none, below the price of 3
        for (int i = 0; i < 4; ++i) {
            products[i].id = i + 1;
            products[i].name = name_of(i);
            products[i].code = ean13_of(i);
            products[i].symbology = QStringLiteral("EAN13");
            products[i].price = 3.0;
            // A negative value leaves the previous price unset.
            if (previous[i] >= 0) products[i].previous_price = previous[i];
        }
        // The offer first and last: the text must come back after being left out.
        products.push_back(products[0]);
        MergeRenderer renderer(offer_label, 50, 30);
        const QString pdf = _tmp.filePath(QStringLiteral("ofertas.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // A default MergeLayout prints to a roll.
        const MergeLayout roll;
        setup_merge_printer(printer, roll, 50, 30);
        QVERIFY(print_merge(printer, renderer, entries_for(products, 1), roll));
        const QStringList pages = page_texts(pdf);
        QCOMPARE(pages.size(), 5);
        // Pages 1 and 5 are both product 0. The offer text must appear on both pages, even though
        // the three pages between them leave it out.
        const bool on_offer[] = {true, false, false, false, true};
        for (int i = 0; i < 5; ++i) {
            QVERIFY2(pages[i].contains(products[i].name), qPrintable(pages[i]));
            // The previous price is formatted by price_text, so 5 prints as "$5.00".
            QCOMPARE(pages[i].contains(QStringLiteral("OFERTA antes $5.00")), on_offer[i]);
            // A page that is not an offer must contain no "OFERTA" at all, not just a different
            // price.
            QVERIFY2(on_offer[i] || !pages[i].contains(QStringLiteral("OFERTA")), qPrintable(pages[i]));
        }
    }

    void huge_jobs_are_counted_and_refused() {
        // 50 000 products × 42 950 copies is 2 147 500 000 labels: more than an int holds.
        std::vector<MergeEntry> entries(50000);
        // These entries have no product or fields. The job is refused on its label count alone.
        for (MergeEntry& entry : entries) entry.copies = 42950;
        // Traced: 50000 × 42950 = 2147500000, which is above the largest int, 2147483647.
        // label_count must add the labels up in 64 bits.
        QCOMPARE(label_count(entries), qint64(2147500000));
        auto renderer = std::make_unique<MergeRenderer>(QString::fromUtf8(PRICE_LABEL), 50, 30);
        // The source takes ownership of the renderer and the entries, and reports the same 64-bit
        // count.
        MergeJobSource source(std::move(renderer), std::move(entries));
        QCOMPARE(source.count(), qint64(2147500000));
        PrintJob job;
        job.labels = &source;
        job.label_w_mm = 50;
        job.label_h_mm = 30;
        PrintTarget target;
        target.kind = PrintTarget::Kind::Pdf;
        target.pdf_path = _tmp.filePath(QStringLiteral("huge.pdf"));
        // The job is refused, not cut short. The message names the full count, and no PDF file is
        // created.
        const PrintResult result = run_print_job(job, target);
        QCOMPARE(result.status, output::JobResult::Refused);
        QVERIFY2(result.message.contains(QStringLiteral("2147500000")), qPrintable(result.message));
        QVERIFY(!QFile::exists(target.pdf_path));
    }
};

// Unlike the GUI-less test file above, this one starts with QTEST_MAIN, which creates a GUI
// application for the painting and printing below.
QTEST_MAIN(TestMergePrint)
#include "test_merge_print.moc"
