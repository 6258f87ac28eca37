// Design documents as plain records: read and written with no scene, no
// element and no QGuiApplication, giving the very bytes the scene writes.
#include <QCoreApplication>
#include <QTest>

#include "model/records.h"

namespace {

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

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void no_gui_application() {
        // The point of records: nothing here may need a window system.
        QVERIFY(qobject_cast<QCoreApplication*>(QCoreApplication::instance()));
        QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
    }

    void written_as_read() {
        const QString text = full_document();
        const RecordsRead read = read_records(text);
        QVERIFY2(!read.error, qPrintable(read.error.value_or(QString())));
        QCOMPARE(read.records.size(), size_t(4));
        QCOMPARE(write_records(read.records), text);
    }

    // The stock a label was made for follows its items, only when one was chosen.
    void stock_written_as_read_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("written");
        const QString items = QStringLiteral(R"({"items": [{"kind": "rect", "x": 0.0, "y": 0.0, "w": 1.0, "h": 15.0, )"
                                             R"("rot": 0.0, "fill": "#80ff0000", "border": "#00333333"}])");
        QTest::newRow("none") << items + QLatin1Char('}') << QString() << items + QLatin1Char('}');
        const QString with_stock = items + QStringLiteral(R"json(, "stock": "Hoja A4 \u2014 24 etiquetas (70\u00d737)"})json");
        QTest::newRow("a built-in sheet") << with_stock << QStringLiteral("Hoja A4 — 24 etiquetas (70×37)") << with_stock;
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
        QCOMPARE(write_records(read.records, read.stock), written);
    }

    void members_read() {
        const RecordsRead read = read_records(full_document());
        const ElementRecord& image = read.records[0];
        QCOMPARE(image.kind, ElementRecord::Kind::Image);
        QCOMPARE(image.data, QByteArray::fromBase64(PNG_B64));
        const ElementRecord& barcode = read.records[1];
        QCOMPARE(barcode.kind_name(), QStringLiteral("barcode"));
        QCOMPARE(barcode.rot, 450.0);
        QCOMPARE(barcode.show_text, false);
        const ElementRecord& text = read.records[2];
        QCOMPARE(text.text, QStringLiteral("Piña\nOferta 2×1 € ") + QString::fromUtf8("\xF0\x9F\x98\x80"));
        QCOMPARE(text.color, QColor(0x33, 0x66, 0x99));
        QCOMPARE(text.x, -2.5);
        const ElementRecord& rect = read.records[3];
        QCOMPARE(rect.fill.alpha(), 0x80);
        QCOMPARE(rect.border.alpha(), 0);
        QCOMPARE(rect.w, 1.0);  // never clamped on reading
    }

    void defaults_and_skips_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("no items") << "{}"
                                  << R"({"items": []})";
        QTest::newRow("unknown kind skipped")
            << R"({"items": [{"kind": "line"}, {"kind": "rect"}]})"
            << R"({"items": [{"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#ffffd54f", "border": "#ff333333"}]})";
        QTest::newRow("text defaults")
            << R"({"items": [{"kind": "text", "color": "no colour", "bold": "yes"}]})"
            << R"({"items": [{"kind": "text", "x": 0.0, "y": 0.0, "w": 40.0, "h": 6.0, "rot": 0.0, "text": "Texto", "family": "Helvetica", "bold": true, "color": "#ff111111", "role": "text"}]})";
        QTest::newRow("barcode defaults")
            << R"({"items": [{"kind": "barcode", "code": "x", "symbology": "nope"}]})"
            << R"({"items": [{"kind": "barcode", "x": 0.0, "y": 0.0, "w": 35.0, "h": 18.0, "rot": 0.0, "code": "x", "symbology": "nope", "show_text": true}]})";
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
        QTest::newRow("not JSON") << "{\"items\": [" << 0;
        QTest::newRow("not an object") << "[]" << 0;
        QTest::newRow("items not an array") << R"({"items": 3})" << 0;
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
        QCOMPARE(int(read.records.size()), kept);
    }

    void equality_follows_what_is_written() {
        const RecordsRead read = read_records(full_document());
        std::vector<ElementRecord> copy = read.records;
        for (size_t i = 0; i < copy.size(); ++i) QVERIFY(copy[i] == read.records[i]);
        // A member of another kind is not written, so it does not count.
        copy[3].text = QStringLiteral("ignored");
        QVERIFY(copy[3] == read.records[3]);
        copy[3].fill = Qt::blue;
        QVERIFY(copy[3] != read.records[3]);
        copy[0].data.append('x');
        QVERIFY(copy[0] != read.records[0]);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
