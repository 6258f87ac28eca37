// Output draws a design from its records on a scene of its own: the same
// pixels the edited scene gives, and the edited scene is never touched.
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "scene/design_renderer.h"
#include "scene/items.h"
#include "scene/label_scene.h"

namespace {

// Base64 text that mixed_document splices in as the data of the element whose fmt is "raster".
// Both drawing paths get the same bytes, so the tests compare how each places and scales the
// image, never its contents.
const char PNG_B64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAE0lEQVR42mP4z8DAAMMM//"
    "8juABnsgf5opK7rQAAAABJRU5ErkJggg==";

// Builds one document with every element kind these tests need: text rotated 15° with a non-ASCII
// letter and a line break, an EAN13 barcode and a QR barcode rotated 90°, a raster image and an
// SVG image rotated 30°, and two rectangles. The first rectangle is exactly as wide as the 66.7 mm
// label the tests use.
QString mixed_document() {
    // The SVG goes into the JSON as base64, like the raster image, so both image records carry
    // their bytes inline in a string field. Base64 is ASCII, so fromLatin1 loses nothing.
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
    // Fresh white paper under the label, so only what render_label draws can tell the two pictures
    // apart.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The target is the whole image, so the label is scaled to fill it. Callers pass the
    // renderer's image size so both pictures share one pixel grid.
    scene.render_label(&painter, QRectF(image.rect()));
    return image;
}

}  // namespace

// Each test builds its own DesignRenderer from records (read_records or records_of), so no state
// passes from one test to the next.
class TestDesignRenderer : public QObject {
    Q_OBJECT

private slots:
    // Rows: the mixed document at printer resolution and at 60 dpi, and "{}", a document with no
    // items list, on a 50 × 30 label. The last row checks that an empty design still draws the
    // editor's picture.
    void same_pixels_as_the_edited_scene_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width_mm");
        QTest::addColumn<double>("height_mm");
        QTest::addColumn<double>("dpi");
        QTest::newRow("every kind, 300 dpi") << mixed_document() << 66.7 << 35.4 << 300.0;
        QTest::newRow("every kind, thumbnail scale") << mixed_document() << 66.7 << 35.4 << 60.0;
        QTest::newRow("empty label") << QStringLiteral("{}") << 50.0 << 30.0 << 300.0;
    }
    // Reads the same text twice: once into a LabelScene through read_document, as the editor does,
    // and once as plain records for DesignRenderer. The renderer's image must then equal the live
    // scene's render_label picture at the same size.
    void same_pixels_as_the_edited_scene() {
        QFETCH(QString, text);
        QFETCH(double, width_mm);
        QFETCH(double, height_mm);
        QFETCH(double, dpi);
        LabelScene live(width_mm, height_mm);
        // read_document reports failure through its error member. A document that failed to load
        // would leave the live scene empty, and the comparison would prove nothing.
        QVERIFY(!read_document(text, live).error);
        const RecordsRead read = read_records(text);
        DesignRenderer renderer(LabelDesign{width_mm, height_mm, read.records});
        const QImage drawn = renderer.image(dpi);
        // The renderer sizes its image with label_size_px, so the live picture below is drawn at
        // exactly that size for a pixel-by-pixel comparison.
        QCOMPARE(drawn.size(), label_size_px(width_mm, height_mm, dpi));
        // QImage equality is pixel-exact: any shift in placement, scaling or antialiasing fails
        // the row.
        QCOMPARE(drawn, live_image(live, drawn.size()));
    }

    // Output draws the elements straight onto the painter (no scene render,
    // no paper fill, no clip unless something reaches past the edge): the
    // same pixels as the scene's own rendering, at printer resolutions and
    // at thumbnail scale, into a target larger than the label and offset.
    void lean_path_same_pixels_as_the_scene_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QRectF>("target");  // empty: the whole image
        // Three printer resolutions and a 37 dpi thumbnail, each drawn into the whole image, catch
        // rounding that shows only at some scales.
        QTest::newRow("every kind, 300 dpi") << mixed_document() << 300.0 << QRectF();
        QTest::newRow("every kind, 203 dpi") << mixed_document() << 203.0 << QRectF();
        QTest::newRow("every kind, 600 dpi") << mixed_document() << 600.0 << QRectF();
        QTest::newRow("every kind, thumbnail scale") << mixed_document() << 37.0 << QRectF();
        // This target sits at fractional offsets (13.5, 7.25) inside a 900 × 600 image. Its
        // proportion (500 × 180) differs from the label's (66.7 × 35.4), which checks placement
        // and scaling away from the image origin.
        QTest::newRow("offset, wider target") << mixed_document() << 150.0 << QRectF(13.5, 7.25, 500, 180);
        // A box over the right edge and a line off the top: cut at the label's edge.
        QTest::newRow("over the edge")
            << QStringLiteral(R"({"items": [{"kind": "rect", "x": 50.0, "y": 5.0, "w": 30.0, "h": 10.0, )"
                              R"("rot": 10.0, "fill": "#ff000000", "border": "#ff333333", "outline_mm": 1.0, "radius_mm": 2.0}, )"
                              R"({"kind": "line", "x": 5.0, "y": 3.0, "w": 20.0, "h": -8.0, "rot": 0.0, "width_mm": 1.5, "color": "#ff101010"}]})")
            << 300.0 << QRectF(40, 30, 800, 500);
    }
    // Draws one design twice on fresh white paper: once with draw_elements and once with
    // render_label with its third argument false. The two results must be identical and not all
    // white. DesignRenderer::render must then give the same pixels, and with an explicit target no
    // ink may land outside it.
    void lean_path_same_pixels_as_the_scene() {
        QFETCH(QString, text);
        QFETCH(double, dpi);
        QFETCH(QRectF, target);
        // The label size is fixed for every row. In the over-the-edge row, the rectangle starting
        // at x 50 with width 30 reaches x 80, past 66.7. The line from y 3 with h -8 rises to y
        // -5, above the top.
        constexpr double W = 66.7;
        constexpr double H = 35.4;
        DesignRenderer renderer(LabelDesign{W, H, read_records(text).records});
        // Without a target the image is exactly the label at dpi. With a target, a fixed 900 × 600
        // image leaves room around it: the largest target ends at 840 × 530 (40 + 800, 30 + 500).
        const QSize size = target.isEmpty() ? label_size_px(W, H, dpi) : QSize(900, 600);
        const QRectF into = target.isEmpty() ? QRectF(QPointF(0, 0), QSizeF(size)) : target;
        // Each call paints a new white image, so the two ways of drawing never see each other's
        // ink.
        const auto draw = [&](bool lean) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            if (lean)
                renderer.scene().draw_elements(&painter, into);
            else
                renderer.scene().render_label(&painter, into, false);
            return image;
        };
        const QImage lean = draw(true);
        const QImage scene = draw(false);
        QCOMPARE(lean, scene);
        // Not two blank pictures: the elements were drawn.
        QImage white(size, QImage::Format_ARGB32);
        white.fill(Qt::white);
        QVERIFY(lean != white);
        // The output path goes the lean way: DesignRenderer::render without a frame.
        QImage through(size, QImage::Format_ARGB32);
        through.fill(Qt::white);
        {
            QPainter painter(&through);
            renderer.render(&painter, into, false);
        }
        QCOMPARE(through, lean);
        if (!target.isEmpty()) {
            // Whatever reaches past the label is cut off at the target's edge.
            const QRect inside = into.toAlignedRect();
            // Every pixel of the image is checked. The first non-white one outside the target
            // fails the row with its coordinates.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (!inside.contains(x, y) && lean.pixel(x, y) != qRgb(255, 255, 255))
                        QFAIL(qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
        }
    }

    // A selection in the live scene acts as a witness: render_label clears it
    // (render_label_draws_the_label_only checks that). If the selection survives, the renderer
    // drew its own scene and not the user's.
    void the_edited_scene_is_left_alone() {
        LabelScene live(66.7, 35.4);
        const ReadResult read = read_document(mixed_document(), live);
        read.items[1]->setSelected(true);
        // The written text of the live elements is the baseline; any moved or changed element
        // would show in it.
        const QString before = write_document(live.content_items());
        DesignRenderer renderer(LabelDesign{66.7, 35.4, records_of(live.content_items())});
        renderer.image(150.0);
        QVERIFY(read.items[1]->isSelected());
        QCOMPARE(write_document(live.content_items()), before);
        // The private scene holds copies, not the user's elements.
        QCOMPARE(renderer.scene().content_items().size(), live.content_items().size());
        // No element of the renderer's scene belongs to the live scene, because the renderer built
        // its own items from the records.
        for (ResizableItem* item : renderer.scene().content_items()) QVERIFY(!live.items().contains(item));
        // Writing the copies back gives the very same text, so records_of and the rebuild lose
        // nothing for this document.
        QCOMPARE(write_document(renderer.scene().content_items()), before);
    }

    // Drawing twice with one renderer gives equal images. A render therefore leaves the private
    // scene as it found it, and one scene can serve many copies.
    void one_scene_draws_many_copies() {
        DesignRenderer renderer(LabelDesign{50, 30, read_records(mixed_document()).records});
        const QImage first = renderer.image(100.0);
        QCOMPARE(renderer.image(100.0), first);
    }

    // Each row makes label_size_px throw std::range_error instead of returning a size: a pixel
    // count far too large at 1e12 dpi, a NaN width, and a zero width.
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
