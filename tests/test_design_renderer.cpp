// Output draws a design from its records on a scene of its own: the same
// pixels the edited scene gives, and the edited scene is never touched.
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "scene/design_renderer.h"
#include "scene/items.h"
#include "scene/label_scene.h"

namespace {

const char PNG_B64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAE0lEQVR42mP4z8DAAMMM//"
    "8juABnsgf5opK7rQAAAABJRU5ErkJggg==";

QString mixed_document() {
    const QString svg = QString::fromLatin1(
        QByteArray(
            "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='20' height='10' "
            "fill='#c02020'/><circle cx='10' cy='5' r='4' fill='#2020c0'/></svg>")
            .toBase64());
    return QStringLiteral(
               R"({"items": [{"kind": "text", "x": 3.0, "y": 2.0, "w": 40.0, "h": 8.0, "rot": 15.0, "text": "Queso \u00f1\nfresco", "bold": false, "color": "#ff204080"}, )"
               R"({"kind": "barcode", "x": 5.0, "y": 12.0, "w": 40.0, "h": 15.0, "rot": 0.0, "code": "4006381333931", "symbology": "EAN13", "show_text": true}, )"
               R"({"kind": "barcode", "x": 48.0, "y": 2.0, "w": 15.0, "h": 15.0, "rot": 90.0, "code": "hola", "symbology": "QR", "show_text": true}, )"
               R"({"kind": "image", "x": 50.0, "y": 20.0, "w": 10.0, "h": 10.0, "rot": 0.0, "fmt": "raster", "data": "%1"}, )"
               R"({"kind": "image", "x": 30.0, "y": 25.0, "w": 20.0, "h": 10.0, "rot": 30.0, "fmt": "svg", "data": "%2"}, )"
               R"({"kind": "rect", "x": 0.0, "y": 0.0, "w": 66.7, "h": 12.0, "rot": 0.0, "fill": "#80ffd54f", "border": "#00333333"}, )"
               R"({"kind": "rect", "x": 1.0, "y": 28.0, "w": 20.0, "h": 5.0, "rot": 0.0, "fill": "#ff00ff00"}]})")
        .arg(QLatin1String(PNG_B64), svg);
}

// The label as the edited scene draws it, at `size`.
QImage live_image(LabelScene& scene, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render_label(&painter, QRectF(image.rect()));
    return image;
}

}  // namespace

class TestDesignRenderer : public QObject {
    Q_OBJECT

private slots:
    void same_pixels_as_the_edited_scene_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width_mm");
        QTest::addColumn<double>("height_mm");
        QTest::addColumn<double>("dpi");
        QTest::newRow("every kind, 300 dpi") << mixed_document() << 66.7 << 35.4 << 300.0;
        QTest::newRow("every kind, thumbnail scale") << mixed_document() << 66.7 << 35.4 << 60.0;
        QTest::newRow("empty label") << QStringLiteral("{}") << 50.0 << 30.0 << 300.0;
    }
    void same_pixels_as_the_edited_scene() {
        QFETCH(QString, text);
        QFETCH(double, width_mm);
        QFETCH(double, height_mm);
        QFETCH(double, dpi);
        LabelScene live(width_mm, height_mm);
        QVERIFY(!read_document(text, live).error);
        const RecordsRead read = read_records(text);
        DesignRenderer renderer(LabelDesign{width_mm, height_mm, read.records});
        const QImage drawn = renderer.image(dpi);
        QCOMPARE(drawn.size(), label_size_px(width_mm, height_mm, dpi));
        QCOMPARE(drawn, live_image(live, drawn.size()));
    }

    void the_edited_scene_is_left_alone() {
        LabelScene live(66.7, 35.4);
        const ReadResult read = read_document(mixed_document(), live);
        read.items[1]->setSelected(true);
        const QString before = write_document(live.content_items());
        DesignRenderer renderer(LabelDesign{66.7, 35.4, records_of(live.content_items())});
        renderer.image(150.0);
        QVERIFY(read.items[1]->isSelected());
        QCOMPARE(write_document(live.content_items()), before);
        // The private scene holds copies, not the user's elements.
        QCOMPARE(renderer.scene().content_items().size(), live.content_items().size());
        for (ResizableItem* item : renderer.scene().content_items()) QVERIFY(!live.items().contains(item));
        QCOMPARE(write_document(renderer.scene().content_items()), before);
    }

    void one_scene_draws_many_copies() {
        DesignRenderer renderer(LabelDesign{50, 30, read_records(mixed_document()).records});
        const QImage first = renderer.image(100.0);
        QCOMPARE(renderer.image(100.0), first);
    }

    void absurd_sizes_refused_data() {
        QTest::addColumn<double>("width_mm");
        QTest::addColumn<double>("dpi");
        QTest::newRow("huge dpi") << 50.0 << 1e12;
        QTest::newRow("NaN") << qQNaN() << 300.0;
        QTest::newRow("zero") << 0.0 << 300.0;
    }
    void absurd_sizes_refused() {
        QFETCH(double, width_mm);
        QFETCH(double, dpi);
        QVERIFY_THROWS_EXCEPTION(std::range_error, label_size_px(width_mm, 30.0, dpi));
    }
};

QTEST_MAIN(TestDesignRenderer)
#include "test_design_renderer.moc"
