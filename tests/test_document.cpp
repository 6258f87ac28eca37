/*
 * Checks the label document format end to end: write_document turns a scene's content elements
 * into JSON text, read_document parses such text into a LabelScene and returns a ReadResult with
 * the elements read and an optional error, and item_from_dict builds one element from a parsed
 * record, throwing DocumentError on a record it cannot use. Records are written in content_items
 * order, topmost first, and reading restores that stacking by order alone, leaving every z value
 * at 0. Golden strings pin the exact bytes, and round trips must reproduce them. Other cases cover
 * defaults for absent or mistyped members, strict Base64, rotation, and reading that stops at the
 * first bad record.
 */
#include <QTest>

#include "base/json_writer.h"
#include "scene/label_scene.h"
#include "scene/items.h"

namespace {

// 4 × 2 pixel RGB PNG and a 40 × 20 SVG, as they are stored in documents.
const char PNG_B64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAE0lEQVR42mP4z8DAAMMM//"
    "8juABnsgf5opK7rQAAAABJRU5ErkJggg==";
const char SVG_B64[] =
    "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI0MCIgaGVpZ2h0PSIyMCI+"
    "PHJlY3Qgd2lkdGg9IjIwIiBoZWlnaHQ9"
    "IjIwIiBmaWxsPSIjMDAwIi8+PC9zdmc+";

// One element of each kind: a rotated text with a line break and ñ, a box
// with a half-transparent fill and an invisible border (stacked at -500, as
// the panel makes it), a barcode, a PNG and an SVG.
const char GOLDEN[] =
    R"({"items": [)"
    R"({"kind": "image", "x": 60.125, "y": 20.0, "w": 10.0, "h": 5.0, "rot": 0.0, "fmt": "svg", "data": ")"
    "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI0MCIgaGVpZ2h0PSIyMCI+"
    "PHJlY3Qgd2lkdGg9IjIwIiBoZWlnaHQ9"
    "IjIwIiBmaWxsPSIjMDAwIi8+PC9zdmc+"
    R"("}, )"
    R"({"kind": "image", "x": 40.0, "y": 1.0, "w": 25.0, "h": 12.5, "rot": 0.0, "fmt": "raster", "data": ")"
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAE0lEQVR42mP4z8DAAMMM//8juABnsgf5opK7rQAAAABJRU5ErkJggg=="
    R"("}, )"
    R"({"kind": "barcode", "x": 5.0, "y": 10.25, "w": 35.0, "h": 18.0, "rot": 0.0, )"
    R"("code": "400638133393", "symbology": "EAN13", "show_text": false}, )"
    R"({"kind": "text", "x": 2.5, "y": 0.1, "w": 40.5, "h": 12.0, "rot": 270.0, )"
    R"("text": "Pi\u00f1a\nOferta 2\u00d71 \u20ac", "family": "Helvetica", "bold": false, "color": "#ff336699", )"
    R"("role": "name"}, )"
    R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#80ff0000", )"
    R"("border": "#00333333"}]})";

// Writes one element's record with the spelling a document uses, ", " between members and ": "
// after names, so record_defaults can compare it with literal strings.
QString record_text(const ResizableItem& item) {
    return QString::fromStdString(json_writer::write_compact(item.to_dict()));
}

QStringList kinds_of(const QList<ResizableItem*>& items) {
    QStringList kinds;
    for (const ResizableItem* item : items) kinds << item->kind();
    return kinds;
}

// Wraps a comma-separated list of records into a document; doc("") gives {"items": []}.
QString doc(const QString& items) {
    return QStringLiteral("{\"items\": [%1]}").arg(items);
}

}  // namespace

// Each _data slot fills the rows that the slot declared after it reads with QFETCH.
class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void golden_document();
    void golden_reads_back_identically();
    void empty_scene_writes_empty_items();
    void string_escapes_data();
    void string_escapes();
    void reading_cases_data();
    void reading_cases();
    void record_defaults_data();
    void record_defaults();
    void base64_strictness_data();
    void base64_strictness();
    void rotation_on_reading();
    void stacking_survives_reopening();
    void partial_read_keeps_stacking();
    void every_symbology_reads_back_identically_data();
    void every_symbology_reads_back_identically();
    void lines_and_box_borders_read_back_identically();
    void new_and_unknown_members_survive_the_scene();
};

// Elements are added as rect, text, barcode, PNG, SVG, yet GOLDEN lists them in reverse: the
// latest added is on top and written first, and the rect's z of -500 also keeps it last.
void TestDocument::golden_document() {
    LabelScene scene(80, 40);
    // Colours are written as #AARRGGBB: a fill of alpha 128 gives "#80ff0000", and a border of
    // alpha 0 keeps its RGB as "#00333333".
    auto* rect = new RectItem(30, 15, QColor(255, 0, 0, 128), QColor(0x33, 0x33, 0x33, 0));
    scene.addItem(rect);
    rect->setZValue(-500);
    // The colour is given without alpha, so it is written fully opaque as "#ff336699".
    auto* text = new TextItem(QString::fromUtf8("Piña\nOferta 2×1 €"), 40.5, 12, QStringLiteral("Helvetica"),
                              false, QColor(QStringLiteral("#336699")), QStringLiteral("name"));
    scene.addItem(text);
    text->setPos(2.5, 0.1);
    // Turning by -90 is written as "rot": 270.0, so rotate_by keeps the angle within one turn.
    text->rotate_by(-90);
    auto* barcode = new BarcodeItem(QStringLiteral("400638133393"), QStringLiteral("EAN13"), 35, 18, false);
    scene.addItem(barcode);
    barcode->setPos(5, 10.25);
    // No size is given, so the written 25 × 12.5 comes from the element itself; it keeps the
    // picture's 4 × 2 proportion.
    auto* png = new ImageItem(QByteArray::fromBase64(PNG_B64), QStringLiteral("raster"));
    scene.addItem(png);
    png->setPos(40, 1);
    auto* svg = new ImageItem(QByteArray::fromBase64(SVG_B64), QStringLiteral("svg"), 10, 5);
    scene.addItem(svg);
    svg->setPos(60.125, 20);
    // Selection and handles are not part of a document.
    text->setSelected(true);

    // The comparison is byte for byte, so member order, number spelling and escapes all count, and
    // the text's selection must not show.
    QCOMPARE(write_document(scene.content_items()), QString::fromLatin1(GOLDEN));
}

void TestDocument::golden_reads_back_identically() {
    LabelScene scene(80, 40);
    const ReadResult result = read_document(QString::fromLatin1(GOLDEN), scene);
    QVERIFY(!result.error);
    // Reading keeps document order both in the returned list and in the scene, so writing again
    // reproduces GOLDEN.
    QCOMPARE(kinds_of(result.items), QStringList({"image", "image", "barcode", "text", "rect"}));
    QCOMPARE(kinds_of(scene.content_items()), kinds_of(result.items));
    QCOMPARE(write_document(scene.content_items()), QString::fromLatin1(GOLDEN));

    // Member values, beyond their written form.
    auto* svg = static_cast<ImageItem*>(result.items.at(0));
    QCOMPARE(svg->fmt(), QStringLiteral("svg"));
    QCOMPARE(svg->raw(), QByteArray::fromBase64(SVG_B64));
    auto* png = static_cast<ImageItem*>(result.items.at(1));
    // The raster bytes decode to the 4 × 2 picture, and the barcode is a real one, not a
    // placeholder.
    QCOMPARE(png->pixmap().size(), QSize(4, 2));
    auto* barcode = static_cast<BarcodeItem*>(result.items.at(2));
    QVERIFY(!barcode->is_placeholder());
    QVERIFY(!barcode->show_text());
    auto* text = static_cast<TextItem*>(result.items.at(3));
    QCOMPARE(text->text(), QString::fromUtf8("Piña\nOferta 2×1 €"));
    QCOMPARE(text->rotation(), 270.0);
    // A rotated record turns about its centre: for the 40.5 × 12 text that is (40.5 / 2, 12 / 2) =
    // (20.25, 6).
    QCOMPARE(text->transformOriginPoint(), QPointF(20.25, 6));
    QCOMPARE(text->pos(), QPointF(2.5, 0.1));
    QVERIFY(!text->bold());
    QCOMPARE(text->role(), QStringLiteral("name"));
    auto* rect = static_cast<RectItem*>(result.items.at(4));
    QCOMPARE(rect->fill(), QColor(255, 0, 0, 128));
    QCOMPARE(rect->border().alpha(), 0);
    // Every element reads back at z 0, the rect included though it was written from -500; stacking
    // is carried by record order alone, and nothing comes back selected.
    for (ResizableItem* item : result.items) {
        QCOMPARE(item->zValue(), 0.0);
        QVERIFY(!item->isSelected());
        QCOMPARE(item->scene(), &scene);
    }
}

void TestDocument::empty_scene_writes_empty_items() {
    LabelScene scene;
    // content_items leaves out the label rectangle, so an empty scene and an empty list write the
    // same text.
    QCOMPARE(write_document(scene.content_items()), QStringLiteral("{\"items\": []}"));
    QCOMPARE(write_document({}), QStringLiteral("{\"items\": []}"));
}

void TestDocument::string_escapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("quote, backslash, slash")
        << QStringLiteral("a\"b\\c/d") << QStringLiteral(R"("a\"b\\c/d")");
    QTest::newRow("control escapes") << QStringLiteral("\t\b\f\r\n") << QStringLiteral(R"("\t\b\f\r\n")");
    QTest::newRow("other control") << QStringLiteral("\x01") << QStringLiteral(R"("\u0001")");
    QTest::newRow("delete") << QStringLiteral("\x7f") << QStringLiteral(R"("\u007f")");
    QTest::newRow("latin letters") << QString::fromUtf8("ñÑ") << QStringLiteral(R"("\u00f1\u00d1")");
    QTest::newRow("euro") << QString::fromUtf8("€") << QStringLiteral(R"("\u20ac")");
    QTest::newRow("beyond the BMP") << QString::fromUtf8("😀") << QStringLiteral(R"("\ud83d\ude00")");
}

void TestDocument::string_escapes() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    LabelScene scene;
    auto* item = new TextItem(text);
    scene.addItem(item);
    const QString document = write_document(scene.content_items());
    // The "text" member is followed by a comma because "family" comes after it in a text record.
    QVERIFY2(document.contains(QStringLiteral("\"text\": ") + written + ","), qPrintable(document));
    // Every character lies between space and '~', so no raw control or non-ASCII character slips
    // through.
    for (const QChar c : document) QVERIFY(c.unicode() >= 32 && c.unicode() <= 126);

    LabelScene again;
    const ReadResult result = read_document(document, again);
    QVERIFY(!result.error);
    QCOMPARE(result.items.size(), 1);
    // Reading undoes each escape and gives back the exact string, surrogate pairs included.
    QCOMPARE(static_cast<TextItem*>(result.items.first())->text(), text);
}

void TestDocument::reading_cases_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("kinds");  // elements read, in document order
    QTest::addColumn<bool>("error");

    const QString text = QStringLiteral(R"({"kind": "text"})");
    const QString rect = QStringLiteral(R"({"kind": "rect"})");
    const QString png = QStringLiteral(R"({"kind": "image", "data": "%1"})").arg(QLatin1String(PNG_B64));

    // Documents with no items member, or only other members, read as empty without error.
    QTest::newRow("no items member") << "{}" << QStringList() << false;
    QTest::newRow("other members only") << R"({"version": 3})" << QStringList() << false;
    QTest::newRow("empty items") << doc("") << QStringList() << false;
    // A record with an unknown kind, no kind, a kind that is not a string or one differing in case
    // is skipped silently, and reading goes on to the next record.
    QTest::newRow("unknown kind between good records")
        << doc(text + R"(, {"kind": "ellipse", "x": 1}, )" + rect) << QStringList({"text", "rect"}) << false;
    QTest::newRow("record without kind") << doc(R"({"x": 1}, )" + rect) << QStringList({"rect"}) << false;
    QTest::newRow("kind of the wrong type")
        << doc(R"({"kind": 5}, )" + rect) << QStringList({"rect"}) << false;
    QTest::newRow("kind in another case")
        << doc(R"({"kind": "Text"}, )" + rect) << QStringList({"rect"}) << false;
    // A barcode without code or symbology is an error that stops reading: the text before it is
    // kept, the rect after it is never read.
    QTest::newRow("barcode without code")
        << doc(text + R"(, {"kind": "barcode", "symbology": "EAN13"}, )" + rect) << QStringList({"text"})
        << true;
    QTest::newRow("barcode without symbology")
        << doc(text + R"(, {"kind": "barcode", "code": "123"}, )" + rect) << QStringList({"text"}) << true;
    QTest::newRow("barcode code not a string")
        << doc(R"({"kind": "barcode", "code": 4006381333931, "symbology": "EAN13"})") << QStringList()
        << true;
    // An unknown symbology with an unusable code is still built as a barcode and is no error.
    QTest::newRow("invalid barcode is built")
        << doc(R"({"kind": "barcode", "code": "x", "symbology": "NOPE"})") << QStringList({"barcode"})
        << false;
    // Image data that is absent, not valid Base64 or not a string stops reading with an error.
    QTest::newRow("image without data")
        << doc(text + R"(, {"kind": "image", "fmt": "raster"})") << QStringList({"text"}) << true;
    QTest::newRow("image with bad Base64")
        << doc(text + R"(, {"kind": "image", "data": "@@@@"}, )" + rect) << QStringList({"text"}) << true;
    QTest::newRow("image data not a string")
        << doc(R"({"kind": "image", "data": 12})") << QStringList() << true;
    // Bytes that decode to no picture still build an image without error.
    QTest::newRow("image of no readable picture")
        << doc(R"({"kind": "image", "data": "AAEC"})") << QStringList({"image"}) << false;
    // An SVG of aspect 0 is refused only when the record gives no w and h; the PNG read before it
    // stays in the result.
    QTest::newRow("svg of aspect 0 without size")
        << doc(png +
               R"(, {"kind": "image", "fmt": "svg", "data": "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHZpZXdCb3g9IjAgMCAwIDEwIi8+"})")
        << QStringList({"image"}) << true;
    QTest::newRow("svg of aspect 0 with size")
        << doc(R"({"kind": "image", "fmt": "svg", "w": 3, "h": 4, "data": "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHZpZXdCb3g9IjAgMCAwIDEwIi8+"})")
        << QStringList({"image"}) << false;
    // Text that is not a JSON object with an array under items fails as a whole, and nothing is
    // read.
    QTest::newRow("not JSON") << "{\"items\": [" << QStringList() << true;
    QTest::newRow("empty text") << "" << QStringList() << true;
    QTest::newRow("top level array") << "[]" << QStringList() << true;
    QTest::newRow("top level string") << "\"items\"" << QStringList() << true;
    QTest::newRow("items not an array") << R"({"items": {"kind": "text"}})" << QStringList() << true;
    QTest::newRow("items null") << R"({"items": null})" << QStringList() << true;
    // A non-object entry stops reading like a bad record: the text before it is kept, the rect
    // after it is not read.
    QTest::newRow("entry not an object") << doc(text + ", 5, " + rect) << QStringList({"text"}) << true;
    // Text after the closing brace makes the whole parse fail, so not even the valid record inside
    // is read.
    QTest::newRow("trailing garbage") << doc(text) + "x" << QStringList() << true;
}

void TestDocument::reading_cases() {
    QFETCH(QString, document);
    QFETCH(QStringList, kinds);
    QFETCH(bool, error);
    LabelScene scene;
    const ReadResult result = read_document(document, scene);
    QCOMPARE(result.error.has_value(), error);
    // An error always carries a non-empty message.
    if (error) QVERIFY(!result.error->isEmpty());
    QCOMPARE(kinds_of(result.items), kinds);
    // Everything read before an error is in the scene, stacked as listed.
    QCOMPARE(kinds_of(scene.content_items()), kinds);
    // scene.items() also holds the label rectangle, hence one more than the elements read.
    QCOMPARE(scene.items().size(), kinds.size() + 1);  // plus the label rectangle
}

// Each row gives a record and how its element writes it back: absent or mistyped members take
// defaults instead of failing, and integers come back with a decimal point, 3 as 3.0.
void TestDocument::record_defaults_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("written");
    const QString png = QLatin1String(PNG_B64);

    QTest::newRow("text defaults")
        << R"({"kind": "text"})"
        << R"({"kind": "text", "x": 0.0, "y": 0.0, "w": 40.0, "h": 6.0, "rot": 0.0, "text": "Texto", )"
           R"("family": "Helvetica", "bold": true, "color": "#ff111111", "role": "text"})";
    // Nothing is coerced: the string "3", 1 for bold, null for h and the rest are all treated as
    // absent, so the output equals the plain defaults.
    QTest::newRow("text members of the wrong type")
        << R"({"kind": "text", "x": "3", "w": "12", "h": null, "rot": true, "text": 7, "family": [], "bold": 1, )"
           R"("color": 5, "role": {}})"
        << R"({"kind": "text", "x": 0.0, "y": 0.0, "w": 40.0, "h": 6.0, "rot": 0.0, "text": "Texto", )"
           R"("family": "Helvetica", "bold": true, "color": "#ff111111", "role": "text"})";
    QTest::newRow("text in raw UTF-8")
        << QString::fromUtf8(R"({"kind": "text", "text": "Año", "bold": false, "w": 1, "h": 0.5})")
        << R"({"kind": "text", "x": 0.0, "y": 0.0, "w": 1.0, "h": 0.5, "rot": 0.0, "text": "A\u00f1o", )"
           R"("family": "Helvetica", "bold": false, "color": "#ff111111", "role": "text"})";
    QTest::newRow("rect defaults")
        << R"({"kind": "rect"})"
        << R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#ffffd54f", )"
           R"("border": "#ff333333"})";
    // Colour strings go through QColor: names it rejects fall back to the defaults, while "red",
    // short "#0f0" and "transparent" are accepted and written as full #AARRGGBB.
    QTest::newRow("rect colours QColor rejects")
        << R"({"kind": "rect", "fill": "notacolor", "border": "#12"})"
        << R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#ffffd54f", )"
           R"("border": "#ff333333"})";
    QTest::newRow("rect colour names QColor accepts")
        << R"({"kind": "rect", "x": 3, "y": -2, "fill": "red", "border": "#0f0"})"
        << R"({"kind": "rect", "x": 3.0, "y": -2.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#ffff0000", )"
           R"("border": "#ff00ff00"})";
    QTest::newRow("rect with alpha")
        << R"({"kind": "rect", "fill": "#80112233", "border": "transparent"})"
        << R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#80112233", )"
           R"("border": "#00000000"})";
    // The code keeps its spaces, and "yes" is not a boolean, so show_text keeps its default of
    // true.
    QTest::newRow("barcode defaults")
        << R"({"kind": "barcode", "code": " 123 ", "symbology": "EAN13", "show_text": "yes"})"
        << R"({"kind": "barcode", "x": 0.0, "y": 0.0, "w": 35.0, "h": 18.0, "rot": 0.0, "code": " 123 ", )"
           R"("symbology": "EAN13", "show_text": true})";
    // Small sizes are kept as read, 1 × 2.5 here.
    QTest::newRow("barcode sizes below the minimum")
        << R"({"kind": "barcode", "code": "A", "symbology": "CODE39", "w": 1, "h": 2.5, "show_text": false})"
        << R"({"kind": "barcode", "x": 0.0, "y": 0.0, "w": 1.0, "h": 2.5, "rot": 0.0, "code": "A", )"
           R"("symbology": "CODE39", "show_text": false})";
    QTest::newRow("image default size")
        << QStringLiteral(R"({"kind": "image", "data": "%1"})").arg(png)
        << QStringLiteral(R"({"kind": "image", "x": 0.0, "y": 0.0, "w": 25.0, "h": 12.5, "rot": 0.0, )"
                          R"("fmt": "raster", "data": "%1"})")
               .arg(png);
    // An image uses a size only when both w and h are given; with w alone the default 25 × 12.5
    // applies, and a format that is not a string becomes "raster".
    QTest::newRow("image with w but no h")
        << QStringLiteral(R"({"kind": "image", "w": 7, "fmt": 3, "data": "%1"})").arg(png)
        << QStringLiteral(R"({"kind": "image", "x": 0.0, "y": 0.0, "w": 25.0, "h": 12.5, "rot": 0.0, )"
                          R"("fmt": "raster", "data": "%1"})")
               .arg(png);
    QTest::newRow("image with size")
        << QStringLiteral(R"({"kind": "image", "w": 7, "h": 0.1, "fmt": "raster", "data": "%1"})").arg(png)
        << QStringLiteral(R"({"kind": "image", "x": 0.0, "y": 0.0, "w": 7.0, "h": 0.1, "rot": 0.0, )"
                          R"("fmt": "raster", "data": "%1"})")
               .arg(png);
    // A "png" format is written as "raster".
    QTest::newRow("other image formats are written as raster")
        << QStringLiteral(R"({"kind": "image", "w": 7, "h": 2, "fmt": "png", "data": "%1"})").arg(png)
        << QStringLiteral(R"({"kind": "image", "x": 0.0, "y": 0.0, "w": 7.0, "h": 2.0, "rot": 0.0, )"
                          R"("fmt": "raster", "data": "%1"})")
               .arg(png);
    // Rotation is stored as read, even past a full turn: 450 stays 450.0.
    QTest::newRow("rotation kept as read")
        << R"({"kind": "rect", "rot": 450})"
        << R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 450.0, "fill": "#ffffd54f", )"
           R"("border": "#ff333333"})";
}

void TestDocument::record_defaults() {
    QFETCH(QString, record);
    QFETCH(QString, written);
    const auto parsed = nlohmann::ordered_json::parse(record.toStdString());
    // The record goes straight to item_from_dict; the element returned is owned by the unique_ptr
    // and, as checked last, belongs to no scene.
    const std::unique_ptr<ResizableItem> item = item_from_dict(parsed);
    QVERIFY(item);
    QCOMPARE(record_text(*item), written);
    QVERIFY(!item->scene());
}

// PNG_B64 ends in two '=', so unpadded drops both and "half the padding" leaves one. Padding may
// be left out but, if present, must be complete; whitespace, the URL-safe alphabet, '=' inside and
// non-ASCII characters are all refused.
void TestDocument::base64_strictness_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("accepted");
    const QString png = QLatin1String(PNG_B64);
    QString unpadded = png;
    while (unpadded.endsWith('=')) unpadded.chop(1);
    QTest::newRow("padded") << png << true;
    QTest::newRow("without padding") << unpadded << true;
    QTest::newRow("half the padding") << unpadded + "=" << false;
    QTest::newRow("too much padding") << png + "=" << false;
    QTest::newRow("space inside") << png.left(8) + " " + png.mid(8) << false;
    QTest::newRow("line break inside") << png.left(8) + "\n" + png.mid(8) << false;
    QTest::newRow("url-safe alphabet") << QString(png).replace('/', '_') << false;
    QTest::newRow("padding inside") << png.left(8) + "=" + png.mid(8) << false;
    // left(8), one character, then mid(9) replaces the ninth character instead of inserting one,
    // so the length is unchanged and only the alphabet is wrong.
    QTest::newRow("non-ASCII letter") << png.left(8) + QString::fromUtf8("é") + png.mid(9) << false;
    QTest::newRow("non-Latin-1 letter") << png.left(8) + QString::fromUtf8("€") + png.mid(9) << false;
}

void TestDocument::base64_strictness() {
    QFETCH(QString, data);
    QFETCH(bool, accepted);
    nlohmann::ordered_json record;
    record["kind"] = "image";
    // toStdString gives UTF-8, so é and € reach the decoder as several bytes each.
    record["data"] = data.toStdString();
    if (!accepted) {
        // A refused record throws DocumentError rather than returning null.
        QVERIFY_THROWS_EXCEPTION(DocumentError, item_from_dict(record));
        return;
    }
    const auto item = item_from_dict(record);
    QVERIFY(item);
    QCOMPARE(static_cast<ImageItem*>(item.get())->raw(), QByteArray::fromBase64(PNG_B64));
    // Written back always padded.
    QCOMPARE(QString::fromStdString(item->to_dict()["data"].get<std::string>()), QLatin1String(PNG_B64));
}

void TestDocument::rotation_on_reading() {
    // rot 0: the transform origin stays at (0, 0).
    auto plain =
        item_from_dict(nlohmann::ordered_json::parse(R"({"kind": "rect", "w": 20, "h": 10, "rot": 0})"));
    // With rot 0 the origin is left at the corner.
    QCOMPARE(plain->transformOriginPoint(), QPointF(0, 0));
    QCOMPARE(plain->rotation(), 0.0);

    // rot 450: applied unchanged about the centre, until the designer rotates it.
    auto turned = item_from_dict(
        nlohmann::ordered_json::parse(R"({"kind": "rect", "x": 1, "y": 2, "w": 20, "h": 10, "rot": 450})"));
    QCOMPARE(turned->rotation(), 450.0);
    // With a rotation the origin moves to the centre of the 20 × 10 box, (10, 5), and the angle is
    // not reduced.
    QCOMPARE(turned->transformOriginPoint(), QPointF(10, 5));
    QCOMPARE(turned->to_dict()["rot"].get<double>(), 450.0);
    // Turning about the centre keeps the centre in place: (1 + 10, 2 + 5).
    QCOMPARE(turned->mapToScene(QPointF(10, 5)), QPointF(11, 7));
    // rotate_by reduces the total to one turn: 450 + 90 = 540, less 360, gives 180.
    turned->rotate_by(90);
    QCOMPARE(turned->rotation(), 180.0);

    auto negative = item_from_dict(nlohmann::ordered_json::parse(R"({"kind": "text", "rot": -30.5})"));
    QCOMPARE(negative->rotation(), -30.5);
    // Negative angles are kept as read; the text has no size, so its default 40 × 6 puts the
    // centre at (20, 3).
    QCOMPARE(negative->transformOriginPoint(), QPointF(20, 3));
}

void TestDocument::stacking_survives_reopening() {
    // The designer's default label plus a box from the panel (-500): the box
    // stays below the text and barcode when the design is reopened.
    LabelScene scene;
    scene.addItem(new TextItem());
    auto* rect = new RectItem(20, 9);
    scene.addItem(rect);
    rect->setZValue(-500);
    scene.addItem(new BarcodeItem(QStringLiteral("4006381333931"), QStringLiteral("EAN13")));
    // The barcode is added last, so it tops the text at the same z; the rect at -500 lies under
    // both, giving barcode, text, rect.
    QCOMPARE(kinds_of(scene.content_items()), QStringList({"barcode", "text", "rect"}));
    const QString saved = write_document(scene.content_items());

    LabelScene reopened;
    const ReadResult result = read_document(saved, reopened);
    QVERIFY(!result.error);
    QCOMPARE(kinds_of(reopened.content_items()), QStringList({"barcode", "text", "rect"}));
    QCOMPARE(write_document(reopened.content_items()), saved);
    // What the user sees: at a point covered by all three, the barcode is on top.
    const QList<QGraphicsItem*> at = reopened.items(QPointF(2, 2));
    QCOMPARE(at.size(), 4);
    QCOMPARE(as_resizable(at.at(0))->kind(), QStringLiteral("barcode"));
    QCOMPARE(as_resizable(at.at(2))->kind(), QStringLiteral("rect"));
    QCOMPARE(at.at(3), reopened.label_rect());

    // A second round trip changes nothing either.
    LabelScene third;
    // The result is not checked here; only the written text must stay the same.
    read_document(write_document(reopened.content_items()), third);
    QCOMPARE(write_document(third.content_items()), saved);
}

void TestDocument::partial_read_keeps_stacking() {
    LabelScene scene;
    // The third record, a barcode without code, stops reading: the two records before it are read,
    // the last text is not, and the error is reported with them.
    const ReadResult result = read_document(
        doc(R"({"kind": "text", "text": "arriba"}, {"kind": "rect"}, {"kind": "barcode"}, {"kind": "text"})"),
        scene);
    QVERIFY(result.error);
    QCOMPARE(result.items.size(), 2);
    const QList<ResizableItem*> stacked = scene.content_items();
    // Scene order equals the returned order, so even a partial read puts its first record on top.
    QCOMPARE(stacked, result.items);  // the first record stays on top
    QCOMPARE(static_cast<TextItem*>(stacked.first())->text(), QStringLiteral("arriba"));
}

void TestDocument::every_symbology_reads_back_identically_data() {
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("code");
    // The seven first symbologies, then the GS1 ones under their stored names.
    QTest::newRow("code 128") << "CODE128"
                              << "Hola 128";
    QTest::newRow("ean-13") << "EAN13"
                            << "400638133393";
    QTest::newRow("ean-8") << "EAN8"
                           << "96385074";
    QTest::newRow("upc-a") << "UPCA"
                           << "03600029145";
    QTest::newRow("code 39") << "CODE39"
                             << "abc-39";
    QTest::newRow("itf-14") << "ITF14"
                            << "15400141288763";
    QTest::newRow("qr") << "QR"
                        << "https://example.com/p/1";
    QTest::newRow("gs1-128") << "GS1_128"
                             << "(01)08412345678905(3103)000412(15)270131";
    QTest::newRow("databar omni") << "DATABAR_OMNI"
                                  << "(01)08412345678905";
    QTest::newRow("databar expanded") << "DATABAR_EXPANDED"
                                      << "(01)08412345678905(3103)000412(15)270131";
    QTest::newRow("databar expanded stacked") << "DATABAR_EXPANDED_STACKED"
                                              << "(01)08412345678905(10)L7";
    QTest::newRow("gs1 datamatrix") << "GS1_DATAMATRIX"
                                    << "(01)08412345678905(17)270131(10)L7";
}

void TestDocument::every_symbology_reads_back_identically() {
    QFETCH(QString, symbology);
    QFETCH(QString, code);
    // Every member is spelled out, show_text true included, so the written document must equal the
    // input exactly.
    const QString text =
        doc(QStringLiteral(R"({"kind": "barcode", "x": 5.0, "y": 10.25, "w": 35.0, "h": 18.0, "rot": 0.0, )"
                           R"("code": "%1", "symbology": "%2", "show_text": true})")
                .arg(code, symbology));
    LabelScene scene(80, 40);
    const ReadResult result = read_document(text, scene);
    QVERIFY(!result.error);
    QCOMPARE(write_document(scene.content_items()), text);
    // The stored name is one the barcode draws.
    auto* barcode = static_cast<BarcodeItem*>(result.items.at(0));
    // The symbology name is kept as stored, and the code draws as a real barcode, not a
    // placeholder.
    QCOMPARE(barcode->symbology(), symbology);
    QVERIFY(!barcode->is_placeholder());
}

// Lines (level, rising, turned) and boxes with border widths and rounded
// corners go through the scene's elements and come back as the same bytes.
void TestDocument::lines_and_box_borders_read_back_identically() {
    // The first line has a negative h and a turn of 90, the second a w of 0; both come back
    // unchanged, as do the first box's outline_mm and radius_mm, while the second box, which has
    // neither, is written without them.
    const QString text = QStringLiteral(
        R"({"items": [)"
        R"({"kind": "line", "x": 2.0, "y": 20.0, "w": 46.0, "h": -3.5, "rot": 90.0, "width_mm": 0.35, "color": "#ffc62828"}, )"
        R"({"kind": "line", "x": 25.0, "y": 1.0, "w": 0.0, "h": 28.0, "rot": 0.0, "width_mm": 1.0, "color": "#80000000"}, )"
        R"({"kind": "text", "x": 3.0, "y": 2.0, "w": 44.0, "h": 8.0, "rot": 0.0, "text": "Queso", "family": "Helvetica", "bold": true, "color": "#ff111111", "role": "name"}, )"
        R"({"kind": "rect", "x": 1.0, "y": 1.0, "w": 48.0, "h": 28.0, "rot": 0.0, "fill": "#00ffffff", "border": "#ff1565c0", "outline_mm": 0.8, "radius_mm": 3.0}, )"
        R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 10.0, "h": 5.0, "rot": 0.0, "fill": "#ffffd54f", "border": "#ff333333"}]})");
    LabelScene scene(50, 30);
    const ReadResult result = read_document(text, scene);
    QVERIFY(!result.error);
    QCOMPARE(kinds_of(result.items), QStringList({"line", "line", "text", "rect", "rect"}));
    QCOMPARE(write_document(scene.content_items()), text);
    // qgraphicsitem_cast returns null for an element of another class, which QVERIFY catches
    // before its members are read.
    auto* line = qgraphicsitem_cast<LineItem*>(result.items.at(0));
    QVERIFY(line);
    QCOMPARE(line->width_mm(), 0.35);
    auto* box = qgraphicsitem_cast<RectItem*>(result.items.at(3));
    QVERIFY(box);
    QCOMPARE(box->outline_mm(), 0.8);
    QCOMPARE(box->radius_mm(), 3.0);
}

void TestDocument::new_and_unknown_members_survive_the_scene() {
    // Read into elements, edited by record (as undo does), written again:
    // the text's layout members and members no element knows come back unchanged.
    const QString text = doc(
        R"({"kind": "text", "x": 1.0, "y": 2.0, "w": 46.0, "h": 8.0, "rot": 0.0, "text": "{nombre}", )"
        R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name", "size": 9.5, "fit": false, )"
        R"("align": "center", "valign": "top", "wrap": true, "spacing": 1.2, "italic": true, "underline": true, )"
        R"("same_size": true, "only_offer": true}, )"
        R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 30.0, "h": 15.0, "rot": 0.0, "fill": "#ffffd54f", )"
        R"("border": "#ff333333", "radius_mm": 2.0}, )"
        R"({"kind": "barcode", "x": 0.0, "y": 0.0, "w": 35.0, "h": 18.0, "rot": 0.0, "code": "4006381333931", )"
        R"("symbology": "EAN13", "show_text": true, "later": [1, 2]})");
    LabelScene scene;
    const ReadResult result = read_document(text, scene);
    QVERIFY(!result.error);
    // Members no element knows, such as "later", are written back in place.
    QCOMPARE(write_document(scene.content_items()), text);
    auto* item = static_cast<TextItem*>(result.items.at(0));
    // to_record gives the layout members as typed fields; wrap is turned off and on again through
    // apply_record, as undo would do it.
    ElementRecord record = item->to_record();
    QCOMPARE(record.align, ElementRecord::Align::Center);
    QVERIFY(record.wrap);
    record.wrap = false;
    item->apply_record(record);
    QVERIFY(!item->to_record().wrap);
    record.wrap = true;
    item->apply_record(record);
    // After that round trip the document is byte-identical, so apply_record loses none of the
    // members it was not asked to change.
    QCOMPARE(write_document(scene.content_items()), text);
}

// QTEST_MAIN supplies main and the application object the scenes and pictures need; the moc
// include serves the Q_OBJECT class declared here.
QTEST_MAIN(TestDocument)
#include "test_document.moc"
