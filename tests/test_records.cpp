// Design documents as plain records: read and written with no scene, no
// element and no QGuiApplication, giving the very bytes the scene writes.
#include <QCoreApplication>
#include <QTest>

#include "model/records.h"

namespace {

// This is the Base64 payload for image records. The tests only compare its decoded bytes and never
// inspect the image it encodes.
const char PNG_B64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAE0lEQVR42mP4z8DAAMMM//"
    "8juABnsgf5opK7rQAAAABJRU5ErkJggg==";

// Every kind with every member away from its default, a rotation outside
// [0, 360), non-ASCII text and colours with alpha.
QString full_document() {
    return QStringLiteral(
               R"({"items": [)"
               R"({"kind": "image", "x": 60.125, "y": 20.0, "w": 10.0, "h": 5.0, "rot": 0.0, "fmt": "raster", "data": "%1"}, )"
               R"({"kind": "barcode", "x": 5.0, "y": 10.25, "w": 35.0, "h": 18.0, "rot": 450.0, )"
               R"("code": "400638133393", "symbology": "EAN13", "show_text": false}, )"
               R"({"kind": "text", "x": -2.5, "y": 0.1, "w": 40.5, "h": 12.0, "rot": 270.0, )"
               R"("text": "Pi\u00f1a\nOferta 2\u00d71 \u20ac \ud83d\ude00", "family": "DejaVu Sans", "bold": false, )"
               R"("color": "#ff336699", "role": "name"}, )"
               R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 1.0, "h": 15.0, "rot": 0.0, "fill": "#80ff0000", )"
               R"("border": "#00333333"}]})")
        .arg(QLatin1String(PNG_B64));
}

}  // namespace

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is what no_gui_application checks.
class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void no_gui_application() {
        // The point of records: nothing here may need a window system.
        QVERIFY(qobject_cast<QCoreApplication*>(QCoreApplication::instance()));
        // The check uses the class name as a string, so the test needs no GUI headers.
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
    }

    void written_as_read() {
        const QString text = full_document();
        // read_records returns the records together with an optional error message. On an error,
        // the records read before the failure are still returned.
        const RecordsRead read = read_records(text);
        QVERIFY2(!read.error, qPrintable(read.error.value_or(QString())));
        QCOMPARE(read.records.size(), size_t(4));
        // Whole-string equality means that any change in key order, number format or escaping
        // fails this test.
        QCOMPARE(write_records(read.records), text);
    }

    // Documents holding the text members that are written only away from
    // their defaults, and members this version does not know, on every kind.
    void new_members_written_as_read_data() {
        QTest::addColumn<QString>("text");
        // Every optional text member is set away from its default, so every one is written. The
        // key order in this row is the writer's order.
        QTest::newRow("every text member") << QStringLiteral(
            R"({"items": [{"kind": "text", "x": 1.0, "y": 2.0, "w": 46.0, "h": 8.0, "rot": 0.0, )"
            R"("text": "{nombre}", "family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name", )"
            R"("size": 9.5, "fit": false, "align": "right", "valign": "bottom", "wrap": true, "spacing": 1.25, )"
            R"("italic": true, "underline": true, "same_size": true}]})");
        // Left and Auto are the defaults, so an explicit "center" differs from them and is written
        // back.
        QTest::newRow("centred, explicit centre") << QStringLiteral(
            R"({"items": [{"kind": "text", "x": 0.0, "y": 0.0, "w": 40.0, "h": 6.0, "rot": 0.0, )"
            R"("text": "Texto", "family": "Helvetica", "bold": true, "color": "#ff111111", "role": "text", )"
            R"("align": "center", "valign": "center"}]})");
        // Keys the reader does not know, such as shadow, quiet_zone and size on an image, are kept
        // with their nested arrays and null values. They are written back after the known members.
        // The unknown symbology "nope" also survives unchanged.
        QTest::newRow("unknown members on every kind") << QStringLiteral(
            R"({"items": [{"kind": "text", "x": 0.0, "y": 0.0, "w": 40.0, "h": 6.0, "rot": 0.0, )"
            R"("text": "Texto", "family": "Helvetica", "bold": true, "color": "#ff111111", "role": "text", )"
            R"("valign": "top", "only_offer": true, "shadow": {"dx": 0.5, "colors": ["#ff000000", 2]}}, )"
            R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#ffffd54f", )"
            R"("border": "#ff333333", "outline_mm": 0.5, "radius_mm": 2.0}, )"
            R"({"kind": "barcode", "x": 0.0, "y": 0.0, "w": 35.0, "h": 18.0, "rot": 0.0, "code": "x", )"
            R"("symbology": "nope", "show_text": true, "quiet_zone": null}, )"
            R"({"kind": "image", "x": 0.0, "y": 0.0, "w": 10.0, "h": 5.0, "rot": 0.0, "fmt": "raster", )"
            R"("data": "%1", "size": "grande"}]})")
            .arg(QLatin1String(PNG_B64));
        // Lines and the box's outline and corners.
        QTest::newRow("line across, rising, turned")
            << R"({"items": [{"kind": "line", "x": 2.0, "y": 20.0, "w": 46.0, "h": -3.5, "rot": 90.0, "width_mm": 0.35, "color": "#ffc62828"}]})";
        // A zero width is accepted, and the colour keeps its partial alpha.
        QTest::newRow("line upright, no height")
            << R"({"items": [{"kind": "line", "x": 25.0, "y": 1.0, "w": 0.0, "h": 28.0, "rot": 0.0, "width_mm": 1.0, "color": "#80000000"}]})";
        // A fully transparent fill is still written as a full eight-digit colour.
        QTest::newRow("box with outline and radius")
            << R"({"items": [{"kind": "rect", "x": 1.0, "y": 1.0, "w": 48.0, "h": 28.0, "rot": 0.0, "fill": "#00ffffff", "border": "#ff1565c0", "outline_mm": 0.8, "radius_mm": 3.0}]})";
        // With an outline of 0, outline_mm is left out and only radius_mm is written.
        QTest::newRow("box with radius only")
            << R"({"items": [{"kind": "rect", "x": 1.0, "y": 1.0, "w": 48.0, "h": 28.0, "rot": 0.0, "fill": "#ffffd54f", "border": "#ff333333", "radius_mm": 2.5}]})";
    }
    void new_members_written_as_read() {
        QFETCH(QString, text);
        const RecordsRead read = read_records(text);
        // Each row must read without error and then write back identically.
        QVERIFY2(!read.error, qPrintable(read.error.value_or(QString())));
        QVERIFY(!read.records.empty());
        QCOMPARE(write_records(read.records), text);
    }

    void text_members_read() {
        const RecordsRead read = read_records(QStringLiteral(
            R"({"items": [{"kind": "text", "size": 9.5, "fit": false, "align": "right", "valign": "bottom", )"
            R"("wrap": true, "spacing": 1.25, "italic": true, "underline": true, "same_size": true, "x2": 1}, )"
            R"({"kind": "text", "align": "justify", "valign": 3, "size": "big"}]})"));
        QCOMPARE(read.records.size(), size_t(2));
        const ElementRecord& r = read.records[0];
        // size_pt is optional. It stays unset when the member is missing or not a number, as the
        // second record shows.
        QCOMPARE(r.size_pt, std::optional<double>(9.5));
        QCOMPARE(r.fit, false);
        QCOMPARE(r.align, ElementRecord::Align::Right);
        QCOMPARE(r.valign, ElementRecord::VAlign::Bottom);
        QCOMPARE(r.wrap, true);
        QCOMPARE(r.spacing, 1.25);
        QCOMPARE(r.italic, true);
        QCOMPARE(r.underline, true);
        QCOMPARE(r.same_size, true);
        // The unknown key "x2" goes into extra, which dumps as compact JSON.
        QCOMPARE(QString::fromStdString(r.extra.dump()), QStringLiteral(R"({"x2":1})"));
        // Values of a known member it cannot read take the defaults, like the older members.
        const ElementRecord& d = read.records[1];
        QCOMPARE(d.align, ElementRecord::Align::Left);
        QCOMPARE(d.valign, ElementRecord::VAlign::Auto);
        QVERIFY(!d.size_pt);
        QVERIFY(d.extra.empty());
    }

    // The stock a label was made for follows its items, only when one was chosen.
    void stock_written_as_read_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("written");
        const QString items = QStringLiteral(R"({"items": [{"kind": "rect", "x": 0.0, "y": 0.0, "w": 1.0, "h": 15.0, )"
                                             R"("rot": 0.0, "fill": "#80ff0000", "border": "#00333333"}])");
        // With no stock, read.stock is empty and nothing follows the items array.
        QTest::newRow("none") << items + QLatin1Char('}') << QString() << items + QLatin1Char('}');
        const QString with_stock = items + QStringLiteral(R"json(, "stock": "Hoja A4 \u2014 24 etiquetas (70\u00d737)"})json");
        QTest::newRow("a built-in sheet") << with_stock << QStringLiteral("Hoja A4 — 24 etiquetas (70×37)") << with_stock;
        // A stock that is not a string reads as empty, so it is dropped on writing.
        QTest::newRow("not a text") << items + QStringLiteral(R"(, "stock": 12})") << QString()
                                    << items + QLatin1Char('}');
    }
    void stock_written_as_read() {
        QFETCH(QString, text);
        QFETCH(QString, stock);
        QFETCH(QString, written);
        const RecordsRead read = read_records(text);
        QVERIFY2(!read.error, qPrintable(read.error.value_or(QString())));
        QCOMPARE(read.stock, stock);
        // The stock is passed to write_records as a second argument, which places it after the
        // items.
        QCOMPARE(write_records(read.records, read.stock), written);
    }

    void members_read() {
        const RecordsRead read = read_records(full_document());
        // Records keep their document order.
        const ElementRecord& image = read.records[0];
        QCOMPARE(image.kind, ElementRecord::Kind::Image);
        // data holds the decoded bytes, not the Base64 text.
        QCOMPARE(image.data, QByteArray::fromBase64(PNG_B64));
        const ElementRecord& barcode = read.records[1];
        QCOMPARE(barcode.kind_name(), QStringLiteral("barcode"));
        // The rotation is kept as read, with no reduction into [0, 360).
        QCOMPARE(barcode.rot, 450.0);
        QCOMPARE(barcode.show_text, false);
        const ElementRecord& text = read.records[2];
        QCOMPARE(text.text, QStringLiteral("Piña\nOferta 2×1 € ") + QString::fromUtf8("\xF0\x9F\x98\x80"));
        // "#ff336699" is read as alpha ff followed by red 33, green 66 and blue 99. It therefore
        // equals the opaque QColor(0x33, 0x66, 0x99).
        QCOMPARE(text.color, QColor(0x33, 0x66, 0x99));
        QCOMPARE(text.x, -2.5);
        const ElementRecord& rect = read.records[3];
        // The fill "#80ff0000" carries alpha 0x80, and the border "#00333333" carries alpha 0.
        QCOMPARE(rect.fill.alpha(), 0x80);
        QCOMPARE(rect.border.alpha(), 0);
        QCOMPARE(rect.w, 1.0);  // never clamped on reading
    }

    void line_and_box_members_read() {
        // Integer numbers are accepted where decimals are written. A six-digit colour reads as
        // opaque, and members left out take their defaults.
        const RecordsRead read = read_records(QStringLiteral(
            R"({"items": [{"kind": "line", "x": 2, "y": 20, "w": 46, "h": -3.5, "width_mm": 0.35, "color": "#c62828"}, )"
            R"({"kind": "rect", "outline_mm": 0.8, "radius_mm": 3}]})"));
        QVERIFY(!read.error);
        QCOMPARE(read.records.size(), size_t(2));
        const ElementRecord& line = read.records[0];
        QCOMPARE(line.kind, ElementRecord::Kind::Line);
        QCOMPARE(line.kind_name(), QStringLiteral("line"));
        QCOMPARE(line.h, -3.5);  // a rising line keeps its sign
        QCOMPARE(line.width_mm, 0.35);
        QCOMPARE(line.color, QColor(0xc6, 0x28, 0x28));
        const ElementRecord& box = read.records[1];
        QCOMPARE(box.outline_mm, 0.8);
        QCOMPARE(box.radius_mm, 3.0);
    }

    // "Solo si hay oferta" is written only when set, so every document
    // without it is written as before.
    void offer_only_text_is_written_only_when_set() {
        ElementRecord text;
        QVERIFY(!text.only_offer);
        // A default record has only_offer false, and the writer leaves the key out.
        QVERIFY(!write_records({text}).contains(QStringLiteral("only_offer")));
        ElementRecord offer = text;
        offer.only_offer = true;
        // only_offer takes part in equality.
        QVERIFY(!(offer == text));
        const QString written = write_records({offer});
        QVERIFY2(written.contains(QStringLiteral(R"("only_offer": true)")), qPrintable(written));
        const RecordsRead read = read_records(written);
        QVERIFY(!read.error);
        QCOMPARE(read.records.size(), size_t(1));
        QVERIFY(read.records.front().only_offer);
        // Writing the read-back record reproduces the same text.
        QCOMPARE(write_records(read.records), written);
        // A record written without the key reads back with only_offer false.
        QVERIFY(!read_records(write_records({text})).records.front().only_offer);
    }

    void defaults_and_skips_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // A missing items member reads as no records, and writing gives an empty array.
        QTest::newRow("no items") << "{}"
                                  << R"({"items": []})";
        QTest::newRow("unknown kind skipped")
            << R"({"items": [{"kind": "ellipse"}, {"kind": "rect"}]})"
            << R"({"items": [{"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#ffffd54f", "border": "#ff333333"}]})";
        QTest::newRow("text defaults")
            << R"({"items": [{"kind": "text", "color": "no colour", "bold": "yes"}]})"
            << R"({"items": [{"kind": "text", "x": 0.0, "y": 0.0, "w": 40.0, "h": 6.0, "rot": 0.0, "text": "Texto", "family": "Helvetica", "bold": true, "color": "#ff111111", "role": "text"}]})";
        QTest::newRow("text members at their defaults are not written")
            << R"({"items": [{"kind": "text", "fit": true, "align": "left", "wrap": false, "spacing": 1.0, "italic": false, "same_size": false}]})"
            << R"({"items": [{"kind": "text", "x": 0.0, "y": 0.0, "w": 40.0, "h": 6.0, "rot": 0.0, "text": "Texto", "family": "Helvetica", "bold": true, "color": "#ff111111", "role": "text"}]})";
        QTest::newRow("barcode defaults")
            << R"({"items": [{"kind": "barcode", "code": "x", "symbology": "nope"}]})"
            << R"({"items": [{"kind": "barcode", "x": 0.0, "y": 0.0, "w": 35.0, "h": 18.0, "rot": 0.0, "code": "x", "symbology": "nope", "show_text": true}]})";
        QTest::newRow("line defaults: 30 mm across, 0.5 mm thick")
            << R"({"items": [{"kind": "line", "width_mm": -1, "color": 7}]})"
            << R"({"items": [{"kind": "line", "x": 0.0, "y": 0.0, "w": 30.0, "h": 0.0, "rot": 0.0, "width_mm": 0.5, "color": "#ff111111"}]})";
        QTest::newRow("box outline and radius at 0 are not written")
            << R"({"items": [{"kind": "rect", "outline_mm": 0, "radius_mm": -2}]})"
            << R"({"items": [{"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#ffffd54f", "border": "#ff333333"}]})";
        QTest::newRow("image without height: 25 mm wide, aspect 2")
            << QStringLiteral(R"({"items": [{"kind": "image", "w": 3, "fmt": "png", "data": "%1"}]})")
                   .arg(PNG_B64)
            << QStringLiteral(
                   R"({"items": [{"kind": "image", "x": 0.0, "y": 0.0, "w": 25.0, "h": 12.5, "rot": 0.0, "fmt": "raster", "data": "%1"}]})")
                   .arg(PNG_B64);
    }
    void defaults_and_skips() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const RecordsRead read = read_records(text);
        QVERIFY(!read.error);
        QCOMPARE(write_records(read.records), written);
    }

    void errors_keep_what_came_before_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kept");
        // A JSON parse failure keeps nothing.
        QTest::newRow("not JSON") << "{\"items\": [" << 0;
        QTest::newRow("not an object") << "[]" << 0;
        QTest::newRow("items not an array") << R"({"items": 3})" << 0;
        // The record 5 is not an object, so reading stops there with only the first rect kept.
        QTest::newRow("record not an object") << R"({"items": [{"kind": "rect"}, 5, {"kind": "rect"}]})" << 1;
        QTest::newRow("barcode without code")
            << R"({"items": [{"kind": "rect"}, {"kind": "barcode", "symbology": "EAN13"}])"
               "}"
            << 1;
        QTest::newRow("image with bad Base64")
            << R"({"items": [{"kind": "text"}, {"kind": "rect"}, {"kind": "image", "data": "@@@"}]})" << 2;
        QTest::newRow("svg of aspect 0 without size")
            << QStringLiteral(R"({"items": [{"kind": "image", "fmt": "svg", "data": "%1"}]})")
                   .arg(QString::fromLatin1(
                       QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 0 10'/>").toBase64()))
            << 0;
    }
    void errors_keep_what_came_before() {
        QFETCH(QString, text);
        QFETCH(int, kept);
        const RecordsRead read = read_records(text);
        QVERIFY(read.error);
        // The kept count is the number of records that came before the failing one.
        QCOMPARE(int(read.records.size()), kept);
    }

    void equality_follows_what_is_written() {
        const RecordsRead read = read_records(full_document());
        // Equality compares only the members written for a record's kind.
        std::vector<ElementRecord> copy = read.records;
        for (size_t i = 0; i < copy.size(); ++i) QVERIFY(copy[i] == read.records[i]);
        // A member of another kind is not written, so it does not count.
        copy[3].text = QStringLiteral("ignored");
        QVERIFY(copy[3] == read.records[3]);
        copy[3].fill = Qt::blue;
        QVERIFY(copy[3] != read.records[3]);
        // Appending one byte to the image data makes the records unequal.
        copy[0].data.append('x');
        QVERIFY(copy[0] != read.records[0]);
        // The box's new members are written, so they count.
        copy[3] = read.records[3];
        copy[3].outline_mm = 1.0;
        QVERIFY(copy[3] != read.records[3]);
        copy[3] = read.records[3];
        copy[3].radius_mm = 1.0;
        QVERIFY(copy[3] != read.records[3]);
        // A default record whose kind is set to Line compares width_mm and color.
        ElementRecord line;
        line.kind = ElementRecord::Kind::Line;
        ElementRecord other = line;
        other.width_mm = 2.0;
        QVERIFY(line != other);
        other = line;
        other.color = Qt::red;
        QVERIFY(line != other);
        // The new text members and unknown members are written, so they count.
        copy[2].wrap = true;
        QVERIFY(copy[2] != read.records[2]);
        copy[2] = read.records[2];
        copy[2].size_pt = 8.0;
        QVERIFY(copy[2] != read.records[2]);
        // Anything added to extra is written, so it changes equality too.
        copy[1].extra["later"] = 1;
        QVERIFY(copy[1] != read.records[1]);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
