/*
 * Tests the label elements that sit on a LabelScene, which are text, boxes, lines, barcodes and
 * images: their sizes, rotation, corner handles, drawing and records. Scene units are millimetres.
 * Many tests render the label into a QImage at a chosen number of pixels per millimetre and
 * measure the dark pixels with ink_box or ink_rect. Others show a LabelView, wait for its window
 * to be exposed, and drive the handles with mouse events whose scene positions are mapped to
 * viewport pixels. Items added with addItem belong to the scene; items held on the stack or in a
 * unique_ptr are kept out of any scene, or removed from it before the scene is destroyed.
 */
#include <ZXing/ReadBarcode.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "output_support.h"
#include "barcode/barcodes.h"
#include "base/i18n.h"
#include "ui/designer/label_view.h"
#include "model/picture.h"
#include "scene/items.h"
#include "scene/label_scene.h"

// Registers both list types so QTest::addColumn and QFETCH can hold them in the data tables below.
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

// 4 × 2 pixel RGB PNG.
const char PNG_4X2_B64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAE0lEQVR42mP4z8DAAMMM//"
    "8juABnsgf5opK7rQAAAABJRU5ErkJggg==";

// Decodes the constant again on each call, so every caller gets its own bytes; the tests below
// rely on this picture having an aspect of 2.
QByteArray png_4x2() {
    return QByteArray::fromBase64(PNG_4X2_B64);
}

// Only the pixel size matters to the callers, which read w / h back as the aspect, so a 200 × 100
// image gives 2.0 and a 100 × 200 image gives 0.5.
QByteArray png_of_size(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// size_attrs lands in the root element's attribute list, so svg_doc("width=\"40\" height=\"20\"")
// declares a 40 × 20 picture and svg_doc("viewBox=\"0 0 10 40\"") declares only a view box; body
// defaults to one 20 × 20 rectangle.
QByteArray svg_doc(const QString& size_attrs,
                   const QString& body = QStringLiteral("<rect width=\"20\" height=\"20\"/>")) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" %1>%2</svg>")
        .arg(size_attrs, body)
        .toUtf8();
}

// Renders the scene's label area at `px_per_mm` onto a white image.
QImage render_scene(LabelScene& scene, double px_per_mm) {
    // The pixel size is rounded: a 50 mm label at 600 / 25.4 px/mm is 1181.1 px, so 1181 px.
    // render_label maps the whole label onto the image rectangle.
    QImage image(qRound(scene.width_mm() * px_per_mm), qRound(scene.height_mm() * px_per_mm),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render_label(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}

// The box of the pixels darker than mid-grey, in pixels; empty for none.
QRect ink_box(const QImage& image) {
    // A null QRect united with another rectangle gives that rectangle, so the first dark pixel
    // seeds the box and each later one widens it.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box = box.united(QRect(x, y, 1, 1));
    return box;
}

// The tolerance is inclusive: a difference equal to it still counts as near.
bool near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

}  // namespace

// Qt Test runs the slots in the order declared here, so the barcode resolution test runs first
// although it is defined last in the file.
class TestItems : public QObject {
    Q_OBJECT

private slots:
    void canvas_draws_barcodes_at_the_print_resolution_data();
    void canvas_draws_barcodes_at_the_print_resolution();
    // base geometry
    void set_box_mm_clamps_data();
    void set_box_mm_clamps();
    void construction_sizes_are_unclamped_data();
    void construction_sizes_are_unclamped();
    void rotate_by_data();
    void rotate_by();

    // handles
    void handles_follow_selection();
    void handle_settings();
    void handles_stay_nine_screen_pixels_data();
    void handles_stay_nine_screen_pixels();
    void handle_drag_data();
    void handle_drag();
    void handle_drag_in_own_frame_data();
    void handle_drag_in_own_frame();
    void body_drag_moves_without_resizing();
    void a_handle_wins_over_an_element_on_top_data();
    void a_handle_wins_over_an_element_on_top();
    void line_ends_follow_their_handles_data();
    void line_ends_follow_their_handles();

    // text
    void text_stays_inside_its_box_data();
    void text_stays_inside_its_box();
    void text_fitting_properties();
    void text_paints_its_layout();
    void empty_text_draws_only_outline();
    void text_setters_keep_box();

    // box
    void rect_border_data();
    void rect_border();
    void line_and_box_ink_data();
    void line_and_box_ink();
    void rect_outline_and_corners();

    // barcode
    void barcode_completes_check_digit_when_drawing();
    void barcode_placeholder_data();
    void barcode_placeholder();
    void barcode_qr_keeps_show_text();
    void barcode_show_text_changes_symbol();
    void barcode_set_code_rerenders();
    void barcode_stretches_over_box();

    // image
    void image_from_file_format_data();
    void image_from_file_format();
    void image_from_missing_file_throws();
    void image_sizes_data();
    void image_sizes();
    void image_aspect_zero_is_an_error();
    void svg_is_drawn_sharp_when_zoomed();
    void undecodable_image_draws_nothing();
    void large_photo_is_read_scaled();
    void unreadable_picture_is_refused();
    void photo_orientation_is_applied_data();
    void photo_orientation_is_applied();
    void copies_share_one_decoded_picture();
    void svg_is_drawn_once_per_zoom_on_screen();
    void image_corner_drag_keeps_proportions_data();
    void image_corner_drag_keeps_proportions();
};


// A JPEG of `width` × `height` whose left half is red and right half blue,
// with an Exif orientation tag when `orientation` is not 0.
QByteArray two_colour_jpeg(int width, int height, int orientation = 0) {
    // The image is filled blue and then painted red over its left width / 2 columns. JPEG blurs
    // colours at the seam, so reddish and bluish test with thresholds and not with exact colours.
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, width / 2, height), Qt::red);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    if (orientation == 0) return jpeg;
    // APP1 "Exif": a big-endian TIFF header and one IFD entry, Orientation (0x0112).
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif.append(char(0));
    // The value is stored big-endian, so its zero high byte comes before the orientation number.
    exif.append(char(orientation));
    exif.append(QByteArray(2, '\0'));  // the value's padding
    exif.append(QByteArray(4, '\0'));  // no next IFD
    QByteArray segment("\xff\xe1", 2);
    // The APP1 length counts its own two bytes plus the payload, but not the marker: a 32-byte
    // payload gives 34, written high byte first.
    const int length = static_cast<int>(exif.size()) + 2;
    segment.append(char(length >> 8));
    segment.append(char(length & 0xff));
    segment.append(exif);
    // left(2) is the start-of-image marker; the new segment must come directly after it, ahead of
    // every other segment of the stream.
    return jpeg.left(2) + segment + jpeg.mid(2);  // right after SOI
}

// Loose thresholds accept the colour shift JPEG adds, while still telling the red half from the
// blue half.
bool reddish(QRgb c) { return qRed(c) > 180 && qBlue(c) < 80; }
bool bluish(QRgb c) { return qBlue(c) > 180 && qRed(c) < 80; }

// Returns an empty string when the file cannot be opened or fewer bytes than given were written.
QString write_file(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
    return file.fileName();
}

// ---------------------------------------------------------------------------

void TestItems::set_box_mm_clamps_data() {
    // Each side is raised to at least 4 mm on its own: -5 becomes 4 and 3.9 becomes 4, while 12.5
    // and 7.25 are kept exactly.
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("expect_w");
    QTest::addColumn<double>("expect_h");
    QTest::newRow("narrow") << 1.0 << 50.0 << 4.0 << 50.0;
    QTest::newRow("zero") << 0.0 << 0.0 << 4.0 << 4.0;
    QTest::newRow("negative") << -5.0 << 3.9 << 4.0 << 4.0;
    QTest::newRow("exactly minimum") << 4.0 << 4.0 << 4.0 << 4.0;
    QTest::newRow("fractional") << 12.5 << 7.25 << 12.5 << 7.25;
}

void TestItems::set_box_mm_clamps() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, expect_w);
    QFETCH(double, expect_h);
    // The element is added to a scene and selected so that it has handles whose positions can be
    // checked after the resize.
    LabelScene scene;
    auto* item = new RectItem();
    scene.addItem(item);
    item->setSelected(true);
    item->set_box_mm(w, h);
    QCOMPARE(item->box_mm(), std::make_pair(expect_w, expect_h));
    QCOMPARE(item->boundingRect(), QRectF(0, 0, expect_w, expect_h));
    // The rotation origin follows the box's centre: for 12.5 × 7.25 it is (6.25, 3.625).
    QCOMPARE(item->transformOriginPoint(), QPointF(expect_w / 2, expect_h / 2));
    // The handles moved to the new corners.
    QCOMPARE(item->handles().size(), 4);
    // Handles are ordered tl, tr, bl, br, so index 3 is the bottom-right corner and index 1 the
    // top-right.
    QCOMPARE(item->handles().at(3)->pos(), QPointF(expect_w, expect_h));
    QCOMPARE(item->handles().at(1)->pos(), QPointF(expect_w, 0));
}

void TestItems::construction_sizes_are_unclamped_data() {
    // The constructors do not clamp: an explicit 2 × 2 box stays below the 4 mm minimum that
    // set_box_mm enforces. The default image box is 25 mm wide with its height taken from the
    // picture's aspect of 2, which gives 12.5.
    QTest::addColumn<int>("kind");  // 0 text, 1 rect, 2 barcode, 3 image
    QTest::addColumn<bool>("default_size");
    QTest::addColumn<double>("expect_w");
    QTest::addColumn<double>("expect_h");
    QTest::newRow("text default") << 0 << true << 40.0 << 6.0;
    QTest::newRow("rect default") << 1 << true << 30.0 << 15.0;
    QTest::newRow("barcode default") << 2 << true << 35.0 << 18.0;
    QTest::newRow("image default (4x2 px)") << 3 << true << 25.0 << 12.5;
    QTest::newRow("text 2x2") << 0 << false << 2.0 << 2.0;
    QTest::newRow("rect 2x2") << 1 << false << 2.0 << 2.0;
    QTest::newRow("barcode 2x2") << 2 << false << 2.0 << 2.0;
    QTest::newRow("image 2x2") << 3 << false << 2.0 << 2.0;
}

void TestItems::construction_sizes_are_unclamped() {
    QFETCH(int, kind);
    QFETCH(bool, default_size);
    QFETCH(double, expect_w);
    QFETCH(double, expect_h);
    // The items never join a scene, so the unique_ptr owns and deletes them; ResizableItem is the
    // base type the four kinds share.
    std::unique_ptr<ResizableItem> item;
    switch (kind) {
        case 0:
            item = default_size ? std::make_unique<TextItem>()
                                : std::make_unique<TextItem>(QStringLiteral("Texto"), 2.0, 2.0);
            break;
        case 1:
            item = default_size ? std::make_unique<RectItem>() : std::make_unique<RectItem>(2.0, 2.0);
            break;
        case 2:
            item = default_size
                       ? std::make_unique<BarcodeItem>(QStringLiteral("ABC"), QStringLiteral("CODE128"))
                       : std::make_unique<BarcodeItem>(QStringLiteral("ABC"), QStringLiteral("CODE128"), 2.0,
                                                       2.0);
            break;
        default:
            item = default_size ? std::make_unique<ImageItem>(png_4x2(), QStringLiteral("raster"))
                                : std::make_unique<ImageItem>(png_4x2(), QStringLiteral("raster"), 2.0, 2.0);
            break;
    }
    // Right after construction the rotation origin is still (0, 0) and no handles exist, because
    // nothing has been selected yet.
    QCOMPARE(item->box_mm(), std::make_pair(expect_w, expect_h));
    QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(item->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QCOMPARE(item->transformOriginPoint(), QPointF(0, 0));
    QVERIFY(item->handles().isEmpty());
    QVERIFY(item->childItems().isEmpty());
}

// The angle is kept in [0, 360): -450 becomes 270 and 45 - 90 becomes 315. For -1e-20, adding 360
// in doubles rounds to 360, yet the expected result is 0, and positive zero too, as the signbit
// check requires.
void TestItems::rotate_by_data() {
    QTest::addColumn<QList<double>>("steps");
    QTest::addColumn<double>("expect");
    QTest::newRow("four quarter turns") << QList<double>{90, 90, 90, 90} << 0.0;
    QTest::newRow("back from zero") << QList<double>{-90} << 270.0;
    QTest::newRow("270 plus 90") << QList<double>{-90, 90} << 0.0;
    QTest::newRow("more than a turn") << QList<double>{450} << 90.0;
    QTest::newRow("less than minus a turn") << QList<double>{-450} << 270.0;
    QTest::newRow("mixed") << QList<double>{45, -90} << 315.0;
    QTest::newRow("tiny negative") << QList<double>{-1e-20} << 0.0;
}

void TestItems::rotate_by() {
    QFETCH(QList<double>, steps);
    QFETCH(double, expect);
    // The item is outside any scene; the final origin check of (10, 5), the centre of 20 × 10,
    // shows that rotate_by sets the origin, since construction leaves it at (0, 0).
    RectItem item(20, 10);
    for (double step : steps) {
        item.rotate_by(step);
        // Each step must already land in range, not only the final angle; the message prints the
        // angle that failed.
        QVERIFY2(item.rotation() >= 0 && item.rotation() < 360, qPrintable(QString::number(item.rotation())));
    }
    QCOMPARE(item.rotation(), expect);
    QVERIFY(!std::signbit(item.rotation()));
    QCOMPARE(item.transformOriginPoint(), QPointF(10, 5));
}

// ---------------------------------------------------------------------------

void TestItems::handles_follow_selection() {
    LabelScene scene;
    auto* item = new TextItem(QStringLiteral("Texto"), 20, 10);
    scene.addItem(item);
    // The handles are placed in the element's own coordinates, so moving it to (3, 4) does not
    // change their positions.
    item->setPos(3, 4);

    item->setSelected(true);
    QCOMPARE(item->handles().size(), 4);
    const QStringList corners{"tl", "tr", "bl", "br"};
    const QList<QPointF> positions{{0, 0}, {20, 0}, {0, 10}, {20, 10}};
    for (int i = 0; i < 4; ++i) {
        CornerHandle* handle = item->handles().at(i);
        QCOMPARE(handle->corner(), corners.at(i));
        QCOMPARE(handle->parentItem(), item);
        QCOMPARE(handle->pos(), positions.at(i));
        QCOMPARE(handle->scene(), &scene);
    }
    QCOMPARE(item->childItems().size(), 4);

    // Selecting again does not pile up handles.
    item->setSelected(false);
    QVERIFY(item->handles().isEmpty());
    QVERIFY(item->childItems().isEmpty());
    // Only the label rectangle and the element are left, so the removed handles left the scene as
    // well.
    QCOMPARE(scene.items().size(), 2);  // label rectangle and the element

    // A second setSelected(true) must not add a second set of four handles.
    item->setSelected(true);
    item->setSelected(true);
    QCOMPARE(item->childItems().size(), 4);
    scene.clearSelection();
    QVERIFY(item->childItems().isEmpty());
}

// Checks the look and behaviour every corner handle shares.
void TestItems::handle_settings() {
    LabelScene scene;
    auto* item = new RectItem();
    scene.addItem(item);
    item->setSelected(true);
    for (CornerHandle* handle : item->handles()) {
        // A 9 × 9 square centred on the handle's position; ItemIgnoresTransformations makes these
        // screen pixels rather than millimetres.
        QCOMPARE(handle->rect(), QRectF(-4.5, -4.5, 9, 9));
        QVERIFY(handle->flags() & QGraphicsItem::ItemIgnoresTransformations);
        QVERIFY(!(handle->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(handle->flags() & QGraphicsItem::ItemIsSelectable));
        QCOMPARE(handle->zValue(), 9999.0);
        QCOMPARE(handle->brush().color(), QColor(Qt::white));
        QCOMPARE(handle->pen().color(), QColor(QStringLiteral("#1e88e5")));
        QCOMPARE(handle->pen().widthF(), 1.2);
        // tl and br lie on the falling diagonal and take the matching resize cursor; tr and bl
        // take the other one.
        const bool falling = handle->corner() == "tl" || handle->corner() == "br";
        QCOMPARE(handle->cursor().shape(), falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    }
}

void TestItems::handles_stay_nine_screen_pixels_data() {
    QTest::addColumn<int>("zoom_steps");  // positive in, negative out
    QTest::addColumn<double>("rotation");
    QTest::newRow("default zoom") << 0 << 0.0;
    QTest::newRow("max zoom") << 12 << 0.0;
    QTest::newRow("min zoom") << -10 << 0.0;
    QTest::newRow("rotated 30") << 3 << 30.0;
}

// The rows reach the maximum and minimum zoom and a 30° turn; at each, every handle must map to
// the screen unscaled and unturned, centred on the element's corner.
void TestItems::handles_stay_nine_screen_pixels() {
    QFETCH(int, zoom_steps);
    QFETCH(double, rotation);
    LabelScene scene;
    LabelView view(&scene);
    auto* item = new RectItem(20, 10);
    scene.addItem(item);
    item->rotate_by(rotation);
    item->setSelected(true);
    // The conditional is used only for its side effect: one zoom step per iteration, in the
    // direction of the sign.
    for (int i = 0; i < std::abs(zoom_steps); ++i) zoom_steps > 0 ? view.zoom_in() : view.zoom_out();
    for (CornerHandle* handle : item->handles()) {
        const QTransform device = handle->deviceTransform(view.viewportTransform());
        QVERIFY(device.isAffine());
        QCOMPARE(device.m11(), 1.0);  // no scale, no rotation
        QCOMPARE(device.m12(), 0.0);
        QCOMPARE(device.m21(), 0.0);
        QCOMPARE(device.m22(), 1.0);
        const QRectF on_screen = device.mapRect(handle->rect());
        QCOMPARE(on_screen.size(), QSizeF(9, 9));
        // Centred on the element's corner as the view shows it.
        const QPointF corner = view.viewportTransform().map(handle->mapToScene(QPointF(0, 0)));
        QVERIFY(near(on_screen.center().x(), corner.x(), 1e-6));
        QVERIFY(near(on_screen.center().y(), corner.y(), 1e-6));
    }
}

// Each row gives the dragged corner, the path and the expected box; the corner opposite the
// dragged one stays fixed and the box spans from it to the pointer. For "br past tl", the fixed tl
// is at (10, 10) and the pointer at (4, 3), so the box becomes 6 × 7 at (4, 3).
void TestItems::handle_drag_data() {
    QTest::addColumn<QString>("corner");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QList<QPointF>>("via");  // pointer moves before the last one
    QTest::addColumn<QPointF>("target");      // pointer's scene position at the end of the drag
    QTest::addColumn<QPointF>("expect_pos");
    QTest::addColumn<QSizeF>("expect_box");
    // The element starts at (10, 10) with a 20 × 10 mm box.
    QTest::newRow("br outwards") << "br" << 0.0 << QList<QPointF>{} << QPointF(35, 25) << QPointF(10, 10)
                                 << QSizeF(25, 15);
    // The pointer at (12, 11) would give 2 × 1, so both sides are raised to 4 mm from the fixed
    // tl.
    QTest::newRow("br inside, below minimum")
        << "br" << 0.0 << QList<QPointF>{} << QPointF(12, 11) << QPointF(10, 10) << QSizeF(4, 4);
    QTest::newRow("br past tl") << "br" << 0.0 << QList<QPointF>{} << QPointF(4, 3) << QPointF(4, 3)
                                << QSizeF(6, 7);
    // Only x flips: the width runs 2 to 10, which gives 8, while the height of 2 is raised to 4,
    // so the position becomes (2, 10).
    QTest::newRow("br past left only")
        << "br" << 0.0 << QList<QPointF>{} << QPointF(2, 12) << QPointF(2, 10) << QSizeF(8, 4);
    // Held at the minimum, the box grows away from the fixed br corner (30, 20).
    QTest::newRow("tl toward br") << "tl" << 0.0 << QList<QPointF>{} << QPointF(28, 18) << QPointF(26, 16)
                                  << QSizeF(4, 4);
    QTest::newRow("tl outwards") << "tl" << 0.0 << QList<QPointF>{} << QPointF(5, 2) << QPointF(5, 2)
                                 << QSizeF(25, 18);
    // The fixed bl corner is at (10, 20): the pointer at (40, 5) gives 30 wide and 15 high, with
    // the top now at y 5.
    QTest::newRow("tr") << "tr" << 0.0 << QList<QPointF>{} << QPointF(40, 5) << QPointF(10, 5)
                        << QSizeF(30, 15);
    // The fixed tr corner is at (30, 10): the pointer at (0, 30) gives 30 × 20 with the left edge
    // at x 0.
    QTest::newRow("bl") << "bl" << 0.0 << QList<QPointF>{} << QPointF(0, 30) << QPointF(0, 10)
                        << QSizeF(30, 20);
    // Rotated 90° about (20, 15): the local corner (0, 0), opposite br, lies at
    // scene (25, 5) and stays there; the pointer at scene (10, 30) is 25 mm
    // along the element's own width and 15 mm along its height from it.
    QTest::newRow("rotated br") << "br" << 90.0 << QList<QPointF>{} << QPointF(10, 30) << QPointF(5, 10)
                                << QSizeF(25, 15);
    // The corner the drag started from stays fixed for the whole drag, also
    // once the box has flipped past it.
    QTest::newRow("br flips, then moves on")
        << "br" << 0.0 << QList<QPointF>{{5, 5}} << QPointF(4, 4) << QPointF(4, 4) << QSizeF(6, 6);
    // An intermediate move must not change the final result: from the fixed tl at (10, 10) to (40,
    // 25) is still 30 × 15.
    QTest::newRow("br in two steps") << "br" << 0.0 << QList<QPointF>{{20, 20}} << QPointF(40, 25)
                                     << QPointF(10, 10) << QSizeF(30, 15);
    // Local (20, 10), opposite tl, lies at scene (15, 25); the pointer is
    // 23 mm across and 13 mm up the element's own frame from it.
    QTest::newRow("rotated tl") << "tl" << 90.0 << QList<QPointF>{} << QPointF(28, 2) << QPointF(10, 7)
                                << QSizeF(23, 13);
}

void TestItems::handle_drag() {
    QFETCH(QString, corner);
    QFETCH(double, rotation);
    QFETCH(QList<QPointF>, via);
    QFETCH(QPointF, target);
    QFETCH(QPointF, expect_pos);
    QFETCH(QSizeF, expect_box);

    // A shown, exposed 900 × 900 view is needed for the mapping between scene and pixels and for
    // the mouse events to reach the handle.
    LabelScene scene(60, 60);
    LabelView view(&scene);
    view.resize(900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* item = new RectItem(20, 10);
    scene.addItem(item);
    item->setPos(10, 10);
    item->rotate_by(rotation);
    item->setSelected(true);
    view.centerOn(30, 30);

    CornerHandle* handle = nullptr;
    for (CornerHandle* h : item->handles())
        if (h->corner() == corner) handle = h;
    QVERIFY(handle);
    QWidget* port = view.viewport();
    // Both the press and the target must fall inside the viewport, or the events would miss the
    // scene.
    const QPoint press_px = view.mapFromScene(handle->scenePos());
    const QPoint target_px = view.mapFromScene(target);
    QVERIFY(port->rect().contains(press_px));
    QVERIFY(port->rect().contains(target_px));
    // The target after rounding to a pixel and mapping back; it is used only in the failure
    // message.
    const QPointF pointer = view.mapToScene(target_px);  // what the scene receives

    QTest::mousePress(port, Qt::LeftButton, {}, press_px);
    // The handle itself, not the element, must take the mouse grab.
    QCOMPARE(scene.mouseGrabberItem(), handle);
    for (const QPointF& p : via) QTest::mouseMove(port, view.mapFromScene(p));
    QTest::mouseMove(port, target_px);
    // A null rubber band shows that the press did not fall through to the view's rubber-band
    // selection.
    QVERIFY(view.rubberBandRect().isNull());
    QTest::mouseRelease(port, Qt::LeftButton, {}, target_px);

    // One pixel at 6 px/mm is 1/6 mm: allow for the pointer's rounding to pixels.
    const double tol = 0.2;
    const auto [w, h] = item->box_mm();
    QVERIFY2(near(item->pos().x(), expect_pos.x(), tol) && near(item->pos().y(), expect_pos.y(), tol),
             qPrintable(QStringLiteral("pos %1,%2 pointer %3,%4")
                            .arg(item->pos().x())
                            .arg(item->pos().y())
                            .arg(pointer.x())
                            .arg(pointer.y())));
    QVERIFY2(near(w, expect_box.width(), tol) && near(h, expect_box.height(), tol),
             qPrintable(QStringLiteral("box %1x%2").arg(w).arg(h)));
    // Whatever the path, the box never ends below MIN_MM on either side.
    QVERIFY(w >= MIN_MM && h >= MIN_MM);
    QCOMPARE(item->rotation(), rotation);
    // After the drag the rotation origin is re-centred on the new box and the br handle sits at
    // its new corner.
    QCOMPARE(item->transformOriginPoint(), QPointF(w / 2, h / 2));
    QVERIFY(item->isSelected());
    QCOMPARE(item->handles().size(), 4);
    QCOMPARE(item->handles().at(3)->pos(), QPointF(w, h));
}

void TestItems::handle_drag_in_own_frame_data() {
    QTest::addColumn<QString>("corner");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QPointF>("pull");  // in the element's own frame, millimetres
    QTest::addColumn<QSizeF>("expect_box");
    // 9 angles × 4 corners × 2 directions give 72 rows. Pulling outward adds 3 mm to the width and
    // 2 mm to the height, which gives 23 × 12; the negated pull gives 17 × 8.
    for (double rotation : {0.0, 30.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 333.0}) {
        // Every corner pulled outward 3 mm across and 2 mm along the element.
        const QList<std::pair<const char*, QPointF>> pulls = {
            {"tl", {-3, -2}}, {"tr", {3, -2}}, {"bl", {-3, 2}}, {"br", {3, 2}}};
        for (const auto& [corner, pull] : pulls) {
            QTest::addRow("%s at %g, outward", corner, rotation)
                << QString::fromLatin1(corner) << rotation << pull << QSizeF(23, 12);
            QTest::addRow("%s at %g, inward", corner, rotation)
                << QString::fromLatin1(corner) << rotation << -pull << QSizeF(17, 8);
        }
    }
}

// A 20 × 10 element at any angle: dragging a corner handle changes width and
// height along the element's own sides, and the opposite corner does not move.
void TestItems::handle_drag_in_own_frame() {
    QFETCH(QString, corner);
    QFETCH(double, rotation);
    QFETCH(QPointF, pull);
    QFETCH(QSizeF, expect_box);

    LabelScene scene(60, 60);
    LabelView view(&scene);
    view.resize(900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* item = new TextItem(QStringLiteral("Queso"), 20, 10, QStringLiteral("Helvetica"), false, Qt::black,
                              QStringLiteral("text"));
    scene.addItem(item);
    item->setPos(20, 25);
    item->rotate_by(rotation);
    item->setSelected(true);
    view.centerOn(30, 30);

    CornerHandle* handle = nullptr;
    for (CornerHandle* h : item->handles())
        if (h->corner() == corner) handle = h;
    QVERIFY(handle);
    // The opposite corner in local coordinates: corners ending in 'l' are across from x = 20,
    // corners starting with 't' are across from y = 10, so "tr" gives (0, 10), the bl corner.
    const QPointF opposite_local(corner.endsWith(QLatin1Char('l')) ? 20.0 : 0.0,
                                 corner.startsWith(QLatin1Char('t')) ? 10.0 : 0.0);
    const QPointF opposite_before = item->mapToScene(opposite_local);
    // The pull is added in the element's own frame before mapping to the scene, so it runs along
    // the element's sides at any angle.
    const QPointF target = item->mapToScene(handle->pos() + pull);

    QWidget* port = view.viewport();
    const QPoint press_px = view.mapFromScene(handle->scenePos());
    const QPoint target_px = view.mapFromScene(target);
    QTest::mousePress(port, Qt::LeftButton, {}, press_px);
    QCOMPARE(scene.mouseGrabberItem(), handle);
    // The midpoint gives the drag a second move event before the final position.
    QTest::mouseMove(port, (press_px + target_px) / 2);
    QTest::mouseMove(port, target_px);
    QTest::mouseRelease(port, Qt::LeftButton, {}, target_px);

    // A pixel is about 1/6 mm here; the pointer lands on whole pixels.
    const double tol = 0.25;
    const auto [w, h] = item->box_mm();
    QVERIFY2(near(w, expect_box.width(), tol) && near(h, expect_box.height(), tol),
             qPrintable(QStringLiteral("box %1 x %2").arg(w).arg(h)));
    QCOMPARE(item->rotation(), rotation);
    // The corner across from the handle is where it was on the label.
    const QPointF after =
        item->mapToScene(QPointF(opposite_local.x() ? w : 0.0, opposite_local.y() ? h : 0.0));
    QVERIFY2(near(after.x(), opposite_before.x(), 1e-6) && near(after.y(), opposite_before.y(), 1e-6),
             qPrintable(QStringLiteral("opposite corner moved from %1,%2 to %3,%4")
                            .arg(opposite_before.x())
                            .arg(opposite_before.y())
                            .arg(after.x())
                            .arg(after.y())));
    // The dragged corner follows the pointer.
    const QPointF dragged = item->mapToScene(handle->pos());
    // The dragged corner must land on the pixel-rounded pointer itself, so this check is far
    // tighter than the box tolerance.
    QVERIFY(near(dragged.x(), view.mapToScene(target_px).x(), 1e-3));
    QVERIFY(near(dragged.y(), view.mapToScene(target_px).y(), 1e-3));
}

// Pressing inside the body at (20, 15) selects the element and shows its handles; dragging by (10,
// 10) moves it to (20, 20) with its 20 × 10 box unchanged.
void TestItems::body_drag_moves_without_resizing() {
    LabelScene scene(60, 60);
    LabelView view(&scene);
    view.resize(900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* item = new RectItem(20, 10);
    scene.addItem(item);
    item->setPos(10, 10);
    QWidget* port = view.viewport();
    const QPoint from = view.mapFromScene(QPointF(20, 15));
    const QPoint to = view.mapFromScene(QPointF(30, 25));
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    QVERIFY(item->isSelected());
    QCOMPARE(item->handles().size(), 4);
    QTest::mouseMove(port, (from + to) / 2);
    QTest::mouseMove(port, to);
    QTest::mouseRelease(port, Qt::LeftButton, {}, to);
    QVERIFY(near(item->pos().x(), 20, 0.2));
    QVERIFY(near(item->pos().y(), 20, 0.2));
    QCOMPARE(item->box_mm(), std::make_pair(20.0, 10.0));
}

// ---------------------------------------------------------------------------

// Ink of an image: the rectangle of pixels darker than `level`, or a null rectangle.
static QRect ink_rect(const QImage& image, int level = 200) {
    // Unlike ink_box, the darkness level can be chosen, and the image is first converted to grey
    // so that one byte per pixel can be compared.
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    int top = gray.height(), bottom = -1, left = gray.width(), right = -1;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (line[x] < level) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    // A bottom still at -1 means no pixel passed. The corners are inclusive, so the width is right
    // - left + 1.
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void TestItems::text_stays_inside_its_box_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("h");
    QTest::addColumn<QString>("text");
    // The fonts the install script installs; "Helvetica" is Nimbus Sans.
    const QStringList families = {QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans"),
                                  QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("Liberation Serif")};
    const QStringList texts = {QStringLiteral("Queso fresco\n500 g"), QString::fromUtf8("ÉÑgpy Ápice"),
                               QStringLiteral("Uno\nDos\nTres"), QString::fromUtf8("HOLA\nÉXITO\nAÑO\njpgqy"),
                               QString::fromUtf8("Una línea bastante larga para la caja")};
    // 5 families × 2 weights × 4 heights × 5 texts give 200 rows, each named after its case.
    for (const QString& family : families)
        for (bool bold : {true, false})
            for (double h : {2.0, 6.0, 14.0, 30.0})
                for (int t = 0; t < texts.size(); ++t)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 h%3 text%4").arg(family, bold ? "bold" : "regular").arg(h).arg(t)))
                        << family << bold << h << texts[t];
}

void TestItems::text_stays_inside_its_box() {
    // At 600 dpi no ink lies outside the box, and the text is as large as
    // the box allows: capitals at 82 % of the line height (within 10 %),
    // unless the width or the lines with their accents and descenders fill
    // the box first.
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(double, h);
    QFETCH(QString, text);
    // PX is about 23.62 px/mm. The 5 mm margin around the box lets ink that overflows the box show
    // up inside the image instead of being cut off at its edge.
    constexpr double W = 40.0, MARGIN = 5.0, PX = 600 / 25.4;
    LabelScene scene(W + 2 * MARGIN, h + 2 * MARGIN);
    // Without the label outline, its grey border pixels would count as ink.
    scene.label_rect()->setPen(Qt::NoPen);
    auto* item = new TextItem(text, W, h, family, bold, Qt::black);
    scene.addItem(item);
    item->setPos(MARGIN, MARGIN);
    const QImage image = render_scene(scene, PX);
    // A level of 250 also counts the faintest antialiased pixels as ink.
    const QRect ink = ink_rect(image, 250);
    QVERIFY(!ink.isNull());
    // The box's pixels, one more pixel of antialiasing allowed at its edges.
    const QRectF box(QPointF(std::floor(MARGIN * PX) - 1, std::floor(MARGIN * PX) - 1),
                     QPointF(std::ceil((MARGIN + W) * PX) + 1, std::ceil((MARGIN + h) * PX) + 1));
    QVERIFY2(box.contains(QRectF(ink)),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside box %5,%6 %7x%8")
                            .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                            .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));

    // Capital height as drawn: a capital H set with the layout's font and scale.
    const TextItem::Layout& layout = item->layout();
    // The baseline sits 1.5 h mm down, with room for a capital up to that height above it; drawing
    // with the layout's scale and font reproduces the size the item draws at.
    QImage probe(int(W * PX), int(h * PX * 2 + 10), QImage::Format_ARGB32);
    probe.fill(Qt::white);
    {
        QPainter painter(&probe);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(PX, PX);
        painter.translate(1, h * 1.5);
        painter.scale(layout.scale, layout.scale);
        painter.setFont(layout.font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, 0), QStringLiteral("H"));
    }
    const QRect cap_ink = ink_rect(probe, 128);
    QVERIFY(!cap_ink.isNull());
    const double cap_mm = cap_ink.height() / PX;
    const double lines = text.count(QLatin1Char('\n')) + 1;
    // The capitals aim at 82 % of one line's share of the height: h = 6 with three lines gives
    // 0.82 × 6 / 3 = 1.64 mm.
    const double target = 0.82 * h / lines;
    // Two pixels, about 0.085 mm, allow for antialiasing at the top and bottom of the measured H.
    const double antialias_mm = 2 / PX;
    QVERIFY2(cap_mm <= target * 1.1 + antialias_mm, qPrintable(QStringLiteral("cap %1 mm, target %2").arg(cap_mm).arg(target)));
    // If the ink fills at least 90 % of the width or the height, that side limited the size, and
    // the lower bound on the capitals is waived.
    const bool width_limits = ink.width() >= 0.9 * W * PX;
    const bool height_limits = ink.height() >= 0.9 * h * PX;
    QVERIFY2(cap_mm >= target * 0.9 - antialias_mm || width_limits || height_limits,
             qPrintable(QStringLiteral("cap %1 mm, target %2, ink %3 x %4 px").arg(cap_mm).arg(target)
                            .arg(ink.width()).arg(ink.height())));
}

// Relations between cases that hold whatever the fonts are.
void TestItems::text_fitting_properties() {
    // Each call builds a fresh item outside any scene and reads only its computed cap height.
    const auto cap = [](const QString& text, double w, double h) {
        return TextItem(text, w, h).layout().cap_height_mm;
    };
    // A trailing line feed is an extra empty line: smaller letters.
    QVERIFY(cap("Texto\n", 40, 12) < cap("Texto", 40, 12));
    // A carriage return is no line separator.
    QCOMPARE(cap("Uno\rDos", 400, 12), cap("Uno Dos", 400, 12));
    // Tiny boxes still get letters, however small.
    QVERIFY(cap("Texto", 40, 0.01) > 0);
    // Even 2000 characters in a 4 mm box must give capitals taller than zero.
    QVERIFY(cap(QString(2000, QLatin1Char('W')), 4, 6) > 0);
    // A narrower box only ever shrinks the text.
    QVERIFY(cap("Texto largo", 10, 6) <= cap("Texto largo", 40, 6));
    // Fine steps: a box a tenth of a millimetre taller gives taller letters.
    QVERIFY(cap("Texto", 40, 6.1) > cap("Texto", 40, 6.0));
    // A line that fits keeps its capitals close to 82 % of the line height.
    QVERIFY2(near(cap("H", 200, 50), 50 * 0.82, 50 * 0.82 * 0.05), qPrintable(QString::number(cap("H", 200, 50))));
    // The share is the font's own: the same at any box size.
    QVERIFY(near(cap("H", 200, 5) * 10, cap("H", 2000, 50), 1e-6));
}

void TestItems::text_paints_its_layout() {
    // Capitals in a box 10 mm high rendered at 10 px/mm: the ink is as tall as
    // the layout's cap height and centred vertically.
    LabelScene scene(60, 20);
    // At 10 px/mm the box runs from pixel 50 to 550 across and from 50 to 150 down.
    auto* item = new TextItem(QStringLiteral("HHH"), 50, 10, QStringLiteral("Helvetica"), true, Qt::black);
    scene.addItem(item);
    item->setPos(5, 5);
    const QImage image = render_scene(scene, 10.0);
    const QRect ink = ink_rect(image, 100);
    QVERIFY(!ink.isNull());
    const double cap_px = item->layout().cap_height_mm * 10.0;
    // Three pixels allow for antialiasing and for rounding to the pixel grid.
    QVERIFY2(near(ink.height(), cap_px, 3.0), qPrintable(QStringLiteral("%1 vs %2").arg(ink.height()).arg(cap_px)));
    // The box spans rows 50..150; the capitals sit around its middle.
    QVERIFY(near((ink.top() + ink.bottom()) / 2.0, 100.0, 0.5 * cap_px));
    QVERIFY(ink.left() >= 50 && ink.left() < 70);  // left-aligned
}

void TestItems::empty_text_draws_only_outline() {
    LabelScene scene(40, 20);
    auto* item = new TextItem(QString(), 30, 10, QStringLiteral("Helvetica"), true, Qt::black);
    scene.addItem(item);
    item->setPos(5, 5);
    // The painter is scaled and moved as the scene would be, so the item's millimetres land on the
    // same pixels: the 30 × 10 box covers 50 to 350 across and 50 to 150 down.
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(10, 10);
        painter.translate(5, 5);
        item->paint(&painter, nullptr, nullptr);
    }
    // Unselected, empty text must leave every one of the 400 × 200 pixels white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));

    // Selected: the dashed blue outline along the box edges, nothing inside.
    item->setSelected(true);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(10, 10);
        painter.translate(5, 5);
        item->paint(&painter, nullptr, nullptr);
    }
    int blue_on_edge = 0;
    // Row 50 is the top edge of the box. Of its 300 pixels, more than 50 blue ones show a line is
    // there, and fewer than 290 show it has gaps.
    for (int x = 50; x < 350; ++x) {
        const QColor c = image.pixelColor(x, 50);
        if (c.blue() > 150 && c.red() < 150) ++blue_on_edge;
    }
    QVERIFY(blue_on_edge > 50);   // dashes...
    QVERIFY(blue_on_edge < 290);  // ...with gaps
    // The centre of the box stays white: the selection outline does not fill it.
    QCOMPARE(image.pixel(200, 100), qRgb(255, 255, 255));
}

void TestItems::text_setters_keep_box() {
    TextItem item(QStringLiteral("Texto"), 33, 7);
    item.set_text(QStringLiteral("Otro texto\nmás"));
    item.set_family(QStringLiteral("DejaVu Serif"));
    item.set_bold(false);
    item.set_color(QColor(10, 20, 30));
    // None of the setters changes the box; the layout follows the new family and weight.
    QCOMPARE(item.box_mm(), std::make_pair(33.0, 7.0));
    QCOMPARE(item.text(), QString::fromUtf8("Otro texto\nmás"));
    QCOMPARE(item.layout().font.family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(!item.layout().font.bold());
    // The "name" role draws exactly like "text".
    TextItem a(QStringLiteral("Nombre"), 40, 6, QStringLiteral("Helvetica"), true, Qt::black,
               QStringLiteral("name"));
    TextItem b(QStringLiteral("Nombre"), 40, 6, QStringLiteral("Helvetica"), true, Qt::black,
               QStringLiteral("text"));
    QCOMPARE(a.layout().font, b.layout().font);
    QCOMPARE(a.layout().scale, b.layout().scale);
    QCOMPARE(a.layout().baselines, b.layout().baselines);
}

// ---------------------------------------------------------------------------

void TestItems::rect_border_data() {
    // A fully transparent border draws nothing, but any non-zero alpha, even 1, counts as a line.
    QTest::addColumn<QColor>("border");
    QTest::addColumn<bool>("line_expected");
    QTest::newRow("opaque border") << QColor(0x33, 0x33, 0x33) << true;
    QTest::newRow("alpha 0 border") << QColor(0x33, 0x33, 0x33, 0) << false;
    QTest::newRow("alpha 1 border") << QColor(0, 0, 0, 1) << true;
}

void TestItems::rect_border() {
    QFETCH(QColor, border);
    QFETCH(bool, line_expected);
    LabelScene scene(30, 15);
    auto* item = new RectItem(20, 5, QColor(0xff, 0xd5, 0x4f), border);
    scene.addItem(item);
    item->setPos(5, 5);
    // At 10 px/mm the box covers pixels 50 to 250 across and 50 to 100 down, so (150, 75) is its
    // middle.
    const QImage image = render_scene(scene, 10.0);
    // Inside the box: the fill.
    QCOMPARE(image.pixelColor(150, 75), QColor(0xff, 0xd5, 0x4f));
    // On the left edge (x = 50 px), a 0.3 mm line is 3 px wide.
    const QColor edge = image.pixelColor(50, 75);
    if (line_expected) {
        QVERIFY(edge != QColor(0xff, 0xd5, 0x4f));
        // Only an opaque border is checked for darkness; a faint one only has to change the edge
        // pixel from the fill.
        if (border.alpha() == 255) QVERIFY(qGray(edge.rgb()) < 80);
    } else {
        QCOMPARE(edge, QColor(0xff, 0xd5, 0x4f));
        // Two pixels outside the left edge the paper is white, so no stroke was drawn beyond the
        // box either.
        QCOMPARE(image.pixelColor(48, 75), QColor(Qt::white));
    }
}


// A selected element's corner handle takes the press even where another
// element lies on top of it, whatever that element is.
void TestItems::a_handle_wins_over_an_element_on_top_data() {
    // Each row puts a different kind of element over the selected box's bottom-right corner at
    // (30, 20).
    QTest::addColumn<QString>("top_kind");
    QTest::newRow("text on top") << "text";
    QTest::newRow("box on top") << "rect";
    QTest::newRow("line on top") << "line";
}

void TestItems::a_handle_wins_over_an_element_on_top() {
    QFETCH(QString, top_kind);
    LabelScene scene(60, 60);
    LabelView view(&scene);
    view.resize(900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* below = new RectItem(20, 10);
    scene.addItem(below);
    below->setPos(10, 10);
    // Added later at the same stacking value: on top, covering the box's bottom-right corner.
    ResizableItem* top = nullptr;
    if (top_kind == QLatin1String("text"))
        top = new TextItem(QStringLiteral("Precio"), 20, 15);
    else if (top_kind == QLatin1String("rect"))
        top = new RectItem(20, 15);
    else
        top = new LineItem(20, 20, 2.0);
    scene.addItem(top);
    top->setPos(20, 10);
    below->setSelected(true);
    view.centerOn(30, 30);

    CornerHandle* handle = below->handles().at(3);
    QCOMPARE(handle->corner(), QStringLiteral("br"));
    QWidget* port = view.viewport();
    const QPoint press_px = view.mapFromScene(handle->scenePos());
    // The element on top is what lies under the pointer there.
    QCOMPARE(view.itemAt(press_px), static_cast<QGraphicsItem*>(top));
    const QPointF top_pos = top->pos();
    // From the fixed tl at (10, 10), dragging to (40, 25) should give 30 × 15.
    const QPoint target_px = view.mapFromScene(QPointF(40, 25));
    QTest::mousePress(port, Qt::LeftButton, {}, press_px);
    QCOMPARE(scene.mouseGrabberItem(), static_cast<QGraphicsItem*>(handle));
    QTest::mouseMove(port, view.mapFromScene(QPointF(35, 22)));
    QTest::mouseMove(port, target_px);
    QTest::mouseRelease(port, Qt::LeftButton, {}, target_px);

    // The element on top is neither moved nor selected by the press.
    QCOMPARE(top->pos(), top_pos);
    const auto [w, h] = below->box_mm();
    QVERIFY2(near(w, 30, 0.2) && near(h, 15, 0.2), qPrintable(QStringLiteral("box %1x%2").arg(w).arg(h)));
    QVERIFY(below->isSelected());
    QVERIFY(!top->isSelected());
}

// A line has a handle at each end; dragging one moves that end only, also
// on a turned line, and the line keeps its angle of turn.
void TestItems::line_ends_follow_their_handles_data() {
    // Targets are scene positions in millimetres; the turned rows check that the end follows the
    // pointer in scene space and not along the turned axis.
    QTest::addColumn<QString>("corner");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QPointF>("target");
    QTest::newRow("end, level") << "br" << 0.0 << QPointF(45, 20);
    QTest::newRow("start, level") << "tl" << 0.0 << QPointF(5, 40);
    QTest::newRow("end, turned 90") << "br" << 90.0 << QPointF(40, 45);
    QTest::newRow("start, turned 30") << "tl" << 30.0 << QPointF(12, 12);
}

void TestItems::line_ends_follow_their_handles() {
    QFETCH(QString, corner);
    QFETCH(double, rotation);
    QFETCH(QPointF, target);
    LabelScene scene(60, 60);
    LabelView view(&scene);
    view.resize(900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* line = new LineItem(30, 0, 0.5);
    scene.addItem(line);
    line->setPos(15, 30);
    line->rotate_by(rotation);
    line->setSelected(true);
    view.centerOn(30, 30);
    QCOMPARE(line->handles().size(), 2);

    CornerHandle* handle = nullptr;
    for (CornerHandle* h : line->handles())
        if (h->corner() == corner) handle = h;
    QVERIFY(handle);
    const bool start = corner == QLatin1String("tl");
    // The end that must not move is recorded before the drag.
    const QPointF fixed = start ? line->end_scene() : line->start_scene();
    QCOMPARE(handle->scenePos(), start ? line->start_scene() : line->end_scene());
    QWidget* port = view.viewport();
    const QPoint target_px = view.mapFromScene(target);
    const QPointF pointer = view.mapToScene(target_px);
    QTest::mousePress(port, Qt::LeftButton, {}, view.mapFromScene(handle->scenePos()));
    QTest::mouseMove(port, view.mapFromScene((handle->scenePos() + target) / 2));
    QTest::mouseMove(port, target_px);
    QTest::mouseRelease(port, Qt::LeftButton, {}, target_px);

    const QPointF moved = start ? line->start_scene() : line->end_scene();
    const QPointF kept = start ? line->end_scene() : line->start_scene();
    // The moved end must land on the pixel-rounded pointer, not on the exact target.
    QVERIFY2(QLineF(moved, pointer).length() < 1e-6,
             qPrintable(QStringLiteral("moved end at %1,%2").arg(moved.x()).arg(moved.y())));
    QVERIFY(QLineF(kept, fixed).length() < 1e-6);
    QCOMPARE(line->rotation(), rotation);
    // The record gives the same line back.
    const ElementRecord record = line->to_record();
    // The rebuilt copy is not in any scene, yet its ends must match in scene coordinates, so the
    // record carries the position, angle and both ends.
    auto rebuilt = item_from_record(record);
    auto* copy = qgraphicsitem_cast<LineItem*>(rebuilt.get());
    QVERIFY(copy);
    QVERIFY(QLineF(copy->start_scene(), line->start_scene()).length() < 1e-6);
    QVERIFY(QLineF(copy->end_scene(), line->end_scene()).length() < 1e-6);
}

// Lines and outlined or rounded boxes, drawn at 300 dpi: the ink lies where
// the record says, within one dot.
void TestItems::line_and_box_ink_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QRectF>("ink_mm");
    // A 1 mm line centred on y = 15 covers 14.5 to 15.5; with flat ends it covers x 5 to 45
    // exactly.
    QTest::newRow("level line, 1 mm, flat ends")
        << R"({"items": [{"kind": "line", "x": 5, "y": 15, "w": 40, "h": 0, "width_mm": 1, "color": "#000000"}]})"
        << QRectF(5, 14.5, 40, 1);
    // A 0.5 mm upright line centred on x = 25 covers 24.75 to 25.25.
    QTest::newRow("upright line, 0.5 mm")
        << R"({"items": [{"kind": "line", "x": 25, "y": 2, "w": 0, "h": 26, "width_mm": 0.5, "color": "#000000"}]})"
        << QRectF(24.75, 2, 0.5, 26);
    // The 30 mm line has its middle at (25, 15); turned 90° it becomes upright from y 0 to 30,
    // centred on x 25.
    QTest::newRow("level line turned 90 about its middle")
        << R"({"items": [{"kind": "line", "x": 10, "y": 15, "w": 30, "h": 0, "rot": 90, "width_mm": 1, "color": "#000000"}]})"
        << QRectF(24.5, 0, 1, 30);
    // The outline lies inside the box, so the ink covers the box exactly.
    QTest::newRow("box with a 1 mm outline inside it")
        << R"({"items": [{"kind": "rect", "x": 5, "y": 5, "w": 40, "h": 20, "fill": "#00ffffff", "border": "#000000", "outline_mm": 1}]})"
        << QRectF(5, 5, 40, 20);
}

void TestItems::line_and_box_ink() {
    QFETCH(QString, document);
    QFETCH(QRectF, ink_mm);
    LabelScene scene(50, 30);
    const ReadResult read = read_document(document, scene);
    QVERIFY(!read.error);
    // About 11.81 px/mm, so one dot is about 0.085 mm; that is the tolerance on each edge.
    const double px = 300 / 25.4;
    // As output draws it: without the grey outline of the label's edge.
    QImage image(qRound(50 * px), qRound(30 * px), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render_label(&painter, QRectF(image.rect()), false);
    painter.end();
    const QRect ink = ink_box(image);
    QVERIFY(!ink.isEmpty());
    // The pixel count includes both end pixels, so left plus width gives the outer edge of the
    // last pixel.
    const QRectF ink_mm_drawn(ink.left() / px, ink.top() / px, ink.width() / px, ink.height() / px);
    const double dot = 1 / px + 1e-9;
    QVERIFY2(near(ink_mm_drawn.left(), ink_mm.left(), dot) && near(ink_mm_drawn.top(), ink_mm.top(), dot) &&
                 near(ink_mm_drawn.right(), ink_mm.right(), dot) &&
                 near(ink_mm_drawn.bottom(), ink_mm.bottom(), dot),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 mm")
                            .arg(ink_mm_drawn.left())
                            .arg(ink_mm_drawn.top())
                            .arg(ink_mm_drawn.width())
                            .arg(ink_mm_drawn.height())));
}

// A box's outline is as wide as set, inside the box; its rounded corners
// leave the paper white where a square corner would be.
void TestItems::rect_outline_and_corners() {
    LabelScene scene(50, 30);
    auto* box = new RectItem(40, 20, QColor(0xff, 0xd5, 0x4f), QColor(0, 0, 0));
    box->set_outline_mm(2.0);
    box->set_radius_mm(5.0);
    scene.addItem(box);
    box->setPos(5, 5);
    const double px = 300 / 25.4;
    const QImage image = render_scene(scene, px);
    // The positions are truncated to whole pixels: 5.2 mm × 11.81 = 61.4 gives pixel 61.
    auto at = [&](double x_mm, double y_mm) { return image.pixelColor(int(x_mm * px), int(y_mm * px)); };
    // The left side: outline from 5 to 7 mm, fill after it.
    QVERIFY(qGray(at(5.2, 15).rgb()) < 40);
    QVERIFY(qGray(at(6.8, 15).rgb()) < 40);
    QCOMPARE(at(7.3, 15), QColor(0xff, 0xd5, 0x4f));
    QCOMPARE(at(4.8, 15), QColor(Qt::white));
    // The corner is cut round: white at the very corner, outline along the top.
    QCOMPARE(at(5.3, 5.3), QColor(Qt::white));
    QVERIFY(qGray(at(25, 5.3).rgb()) < 40);
    // Undone to the plain hairline box of before.
    box->set_outline_mm(0.0);
    box->set_radius_mm(0.0);
    const QImage plain = render_scene(scene, px);
    // Back to no outline and no radius: the hairline makes the square corner at pixel 59 dark, and
    // 5.5 mm in is already fill.
    QVERIFY(qGray(plain.pixelColor(int(5.0 * px), int(5.0 * px)).rgb()) < 128);
    QCOMPARE(plain.pixelColor(int(5.5 * px), int(15 * px)), QColor(0xff, 0xd5, 0x4f));
}

// ---------------------------------------------------------------------------

void TestItems::barcode_completes_check_digit_when_drawing() {
    // Twelve digits are given: the drawn symbol carries the completed check digit, while code()
    // and the record keep the twelve digits as entered.
    BarcodeItem item(QStringLiteral("400638133393"), QStringLiteral("EAN13"));
    QVERIFY(!item.is_placeholder());
    QCOMPARE(item.code(), QStringLiteral("400638133393"));
    QCOMPARE(decode(item.pixmap().toImage()), QStringLiteral("4006381333931"));
    QCOMPARE(QString::fromStdString(item.to_dict()["code"].get<std::string>()),
             QStringLiteral("400638133393"));
    // The natural aspect is taken from the drawn pixmap's width over its height.
    QCOMPARE(item.natural_aspect(), double(item.pixmap().width()) / item.pixmap().height());
}

void TestItems::barcode_placeholder_data() {
    // A wrong check digit, letters in EAN-8, an empty code and a symbology outside the list each
    // give a placeholder.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbology");
    QTest::newRow("bad check digit") << "4006381333932"
                                     << "EAN13";
    QTest::newRow("letters in EAN-8") << "ABCDEFG"
                                      << "EAN8";
    QTest::newRow("empty") << ""
                           << "CODE128";
    QTest::newRow("unknown symbology") << "12345"
                                       << "PDF417";
}

void TestItems::barcode_placeholder() {
    QFETCH(QString, code);
    QFETCH(QString, symbology);
    BarcodeItem item(code, symbology, 30, 10);
    QVERIFY(item.is_placeholder());
    // The placeholder pixmap is 300 × 120, with an aspect of 2.5, even for a 30 × 10 box;
    // barcode_stretches_over_box shows that it is stretched over the box when drawn.
    QCOMPARE(item.pixmap().size(), QSize(300, 120));
    const QImage image = item.pixmap().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(150, 60), QPoint(299, 119)})
        QCOMPARE(image.pixelColor(p), QColor(245, 245, 245));
    QCOMPARE(item.natural_aspect(), 2.5);
    // The fields stay exactly as given.
    QCOMPARE(item.code(), code);
    QCOMPARE(item.symbology(), symbology);
    const auto record = item.to_dict();
    QCOMPARE(QString::fromStdString(record["code"].get<std::string>()), code);
    QCOMPARE(QString::fromStdString(record["symbology"].get<std::string>()), symbology);
}

void TestItems::barcode_qr_keeps_show_text() {
    BarcodeItem item(QStringLiteral("https://example.com/p/1"), QStringLiteral("QR"), 20, 20, true);
    QVERIFY(!item.is_placeholder());
    // The show_text flag is stored and written to the record, but it does not change a QR symbol.
    QVERIFY(item.show_text());
    QCOMPARE(item.to_dict()["show_text"].get<bool>(), true);
    QCOMPARE(decode(item.pixmap().toImage()), QStringLiteral("https://example.com/p/1"));
    // A QR symbol is square: no text band was added under it.
    QCOMPARE(item.pixmap().width(), item.pixmap().height());
}

void TestItems::barcode_show_text_changes_symbol() {
    BarcodeItem with_text(QStringLiteral("4006381333931"), QStringLiteral("EAN13"), 35, 18, true);
    BarcodeItem without(QStringLiteral("4006381333931"), QStringLiteral("EAN13"), 35, 18, false);
    QVERIFY(!with_text.is_placeholder() && !without.is_placeholder());
    // The text band makes the pixmap taller, and without it the symbol still reads back the full
    // code.
    QVERIFY(without.pixmap().height() < with_text.pixmap().height());
    QCOMPARE(decode(without.pixmap().toImage()), QStringLiteral("4006381333931"));
}

void TestItems::barcode_set_code_rerenders() {
    BarcodeItem item(QStringLiteral("123"), QStringLiteral("EAN13"));
    QVERIFY(item.is_placeholder());
    item.set_code(QStringLiteral("4006381333931"), QStringLiteral("EAN13"));
    QVERIFY(!item.is_placeholder());
    QCOMPARE(decode(item.pixmap().toImage()), QStringLiteral("4006381333931"));
    // Setting the same code again draws a new pixmap, so its cache key changes.
    const qint64 before = item.pixmap().cacheKey();
    item.set_code(QStringLiteral("4006381333931"), QStringLiteral("EAN13"));
    QVERIFY(item.pixmap().cacheKey() != before);  // rendered again
    // Changing the symbology in the same call draws the code in the new one.
    item.set_code(QStringLiteral("HELLO-39"), QStringLiteral("CODE39"));
    QCOMPARE(item.symbology(), QStringLiteral("CODE39"));
    QCOMPARE(decode(item.pixmap().toImage()), QStringLiteral("HELLO-39"));
    // The box is untouched by a new code.
    QCOMPARE(item.box_mm(), std::make_pair(35.0, 18.0));
}

void TestItems::barcode_stretches_over_box() {
    // The placeholder covers the whole box, whatever the box's proportions.
    LabelScene scene(40, 40);
    // "x" cannot be EAN-13, so the box shows the placeholder. At 10 px/mm the 10 × 30 box covers
    // pixels 50 to 150 across and 50 to 350 down; the samples are 2 px inside and 3 px outside its
    // corners.
    auto* item = new BarcodeItem(QStringLiteral("x"), QStringLiteral("EAN13"), 10, 30);
    scene.addItem(item);
    item->setPos(5, 5);
    const QImage image = render_scene(scene, 10.0);
    QCOMPARE(image.pixelColor(52, 52), QColor(245, 245, 245));
    QCOMPARE(image.pixelColor(147, 347), QColor(245, 245, 245));
    QCOMPARE(image.pixelColor(153, 200), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 353), QColor(Qt::white));
}

// ---------------------------------------------------------------------------

void TestItems::image_from_file_format_data() {
    // Only a last suffix of "svg", in any letter case, selects SVG; "svgz" and a later ".png" both
    // give a raster picture.
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<bool>("svg");
    QTest::newRow("svg") << "logo.svg" << true;
    QTest::newRow("SVG") << "LOGO.SVG" << true;
    QTest::newRow("Svg") << "logo.Svg" << true;
    QTest::newRow("svgz") << "logo.svgz" << false;
    QTest::newRow("png") << "logo.png" << false;
    QTest::newRow("svg before another suffix") << "x.svg.png" << false;
}

void TestItems::image_from_file_format() {
    QFETCH(QString, file_name);
    QFETCH(bool, svg);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = svg ? svg_doc(QStringLiteral("width=\"40\" height=\"20\"")) : png_4x2();
    QFile file(dir.filePath(file_name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const auto item = ImageItem::from_file(file.fileName());
    QVERIFY(item);
    QCOMPARE(item->fmt(), svg ? QStringLiteral("svg") : QStringLiteral("raster"));
    // The file's bytes are kept as they are, not re-encoded.
    QCOMPARE(item->raw(), bytes);  // bytes kept unchanged
    // Both fixtures are twice as wide as high.
    QCOMPARE(item->natural_aspect(), 2.0);
    // The default box is 25 mm wide, and an aspect of 2 gives 12.5 mm high.
    QCOMPARE(item->box_mm(), std::make_pair(25.0, 12.5));
}

void TestItems::image_from_missing_file_throws() {
    // The text is shown in the import warning, in the active language.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no-such-logo.png"));
    const QList<std::pair<QString, QString>> languages{
        {QStringLiteral("es"), QStringLiteral("No se pudo leer el archivo %1.").arg(path)},
        {QStringLiteral("en"), QStringLiteral("Could not read the file %1.").arg(path)}};
    for (const auto& [language, message] : languages) {
        // The message is built in the language active when the error is thrown.
        i18n::set_language(language);
        try {
            ImageItem::from_file(path);
            QFAIL("no error for a missing file");
        } catch (const ImageError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }
    // Nothing else in this class resets the language, so Spanish is restored for the tests after
    // this one.
    i18n::set_language(QStringLiteral("es"));
}

void TestItems::image_sizes_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("fmt");
    QTest::addColumn<double>("w");  // < 0: not given
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<QSizeF>("box");
    // A single side is ignored: "only width given" and "only height given" still get the default
    // box, 25 wide with the height from the aspect, for example 25 × 50 for an aspect of 0.5. Only
    // both sides together are kept, unclamped.
    QTest::newRow("200x100 default") << png_of_size(200, 100) << "raster" << -1.0 << -1.0 << 2.0
                                     << QSizeF(25, 12.5);
    QTest::newRow("only width given")
        << png_of_size(200, 100) << "raster" << 10.0 << -1.0 << 2.0 << QSizeF(25, 12.5);
    QTest::newRow("only height given")
        << png_of_size(100, 200) << "raster" << -1.0 << 3.0 << 0.5 << QSizeF(25, 50);
    QTest::newRow("both given, unclamped")
        << png_of_size(200, 100) << "raster" << 2.0 << 3.0 << 2.0 << QSizeF(2, 3);
    // Bytes that cannot be decoded fall back to an aspect of 1 and a 25 × 25 box.
    QTest::newRow("undecodable bytes")
        << QByteArray("not an image") << "raster" << -1.0 << -1.0 << 1.0 << QSizeF(25, 25);
    // An unknown fmt is kept as given but decoded as raster.
    QTest::newRow("unknown fmt is raster")
        << png_of_size(200, 100) << "gif?" << -1.0 << -1.0 << 2.0 << QSizeF(25, 12.5);
    QTest::newRow("svg 40x20") << svg_doc("width=\"40\" height=\"20\"") << "svg" << -1.0 << -1.0 << 2.0
                               << QSizeF(25, 12.5);
    // With only a view box, its proportions give the aspect: 10 / 40 = 0.25, so the box becomes 25
    // × 100.
    QTest::newRow("svg viewBox only")
        << svg_doc("viewBox=\"0 0 10 40\"") << "svg" << -1.0 << -1.0 << 0.25 << QSizeF(25, 100);
    QTest::newRow("not an svg") << QByteArray("garbage") << "svg" << -1.0 << -1.0 << 1.0 << QSizeF(25, 25);
    // A zero height cannot give an aspect, so it falls back to 1.
    QTest::newRow("svg height 0") << svg_doc("width=\"10\" height=\"0\"") << "svg" << -1.0 << -1.0 << 1.0
                                  << QSizeF(25, 25);
    // An aspect of 0 is accepted when both sides are given; without them it throws, as the next
    // test shows.
    QTest::newRow("svg width 0 with size")
        << svg_doc("viewBox=\"0 0 0 10\"") << "svg" << 8.0 << 9.0 << 0.0 << QSizeF(8, 9);
}

void TestItems::image_sizes() {
    QFETCH(QByteArray, raw);
    QFETCH(QString, fmt);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, aspect);
    QFETCH(QSizeF, box);
    // A negative value in the table stands for a side that is not given.
    const auto opt = [](double v) { return v < 0 ? std::nullopt : std::optional<double>(v); };
    ImageItem item(raw, fmt, opt(w), opt(h));
    QCOMPARE(item.natural_aspect(), aspect);
    QCOMPARE(item.box_mm(), std::make_pair(box.width(), box.height()));
    QCOMPARE(item.raw(), raw);
    QCOMPARE(item.fmt(), fmt);
}

void TestItems::image_aspect_zero_is_an_error() {
    try {
        ImageItem item(svg_doc(QStringLiteral("viewBox=\"0 0 0 10\"")), QStringLiteral("svg"));
        QFAIL("an image of aspect 0 without a size was built");
    } catch (const ImageError& e) {
        // Only checks that the error carries more than a few characters of text.
        QVERIFY(std::string(e.what()).size() > 10);
    }
}

void TestItems::svg_is_drawn_sharp_when_zoomed() {
    // Left half black, right half white. Drawn 1000 px wide, the edge at the
    // middle stays one clean step; the same picture as a 2 × 1 pixel raster
    // would be smeared across hundreds of pixels.
    const QByteArray svg = svg_doc(QStringLiteral("width=\"2\" height=\"1\""),
                                   QStringLiteral("<rect width=\"1\" height=\"1\" fill=\"#000\"/>"));
    // The picture fills the 100 × 50 label at its origin; at 10 px/mm its middle is pixel 500, so
    // 495 and 505 lie just either side of it.
    LabelScene scene(100, 50);
    auto* item = new ImageItem(svg, QStringLiteral("svg"), 100, 50);
    scene.addItem(item);
    const QImage image = render_scene(scene, 10.0);
    QVERIFY(qGray(image.pixel(495, 250)) < 10);
    QVERIFY(qGray(image.pixel(505, 250)) > 245);
}

void TestItems::undecodable_image_draws_nothing() {
    LabelScene scene(40, 40);
    // The bytes cannot be decoded, so the pixmap is null and nothing is drawn for the element.
    auto* item = new ImageItem(QByteArray("garbage"), QStringLiteral("raster"), 20, 20);
    scene.addItem(item);
    item->setPos(10, 10);
    QVERIFY(item->pixmap().isNull());
    const QImage image = render_scene(scene, 5.0);
    // At 5 px/mm the box covers pixels 50 to 150. Sampling from 10 to 189 covers it and its
    // surroundings while staying clear of the label's edge outline.
    for (int y = 10; y < 190; y += 7)
        for (int x = 10; x < 190; x += 7) QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
}

// A photo whose decoded size passes the decoder's 128 MB limit (6000 × 6000
// colour pixels) used to become an element without a picture, printed blank.
void TestItems::large_photo_is_read_scaled() {
    QTemporaryDir dir;
    const QString path = write_file(dir, QStringLiteral("big.jpg"), two_colour_jpeg(6000, 6000));
    QVERIFY(!path.isEmpty());
    // The pixmap is decoded scaled down to at most MAX_DECODED_SIDE_PX per side, yet the aspect
    // stays 1 and the stored bytes are the whole file.
    const auto item = ImageItem::from_file(path);
    QVERIFY(!item->pixmap().isNull());
    QVERIFY(item->pixmap().width() <= picture::MAX_DECODED_SIDE_PX);
    QCOMPARE(item->natural_aspect(), 1.0);
    QCOMPARE(item->raw().size(), QFileInfo(path).size());  // the original bytes are kept
    // It prints: the left of the label is red, the right blue.
    LabelScene scene(40, 40);
    ImageItem* placed = item.get();
    scene.addItem(placed);
    placed->set_box_mm(40, 40);
    // The box fills the 40 mm label, drawn at 10 px/mm, so x = 100 lies in the red half and x =
    // 300 in the blue half.
    QImage out(400, 400, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    scene.render_label(&painter, QRectF(out.rect()));
    painter.end();
    // The scene is declared after the item and is destroyed first. Removing the item first keeps
    // the scene from deleting what the unique_ptr still owns.
    scene.removeItem(placed);
    QVERIFY(reddish(out.pixel(100, 200)));
    QVERIFY(bluish(out.pixel(300, 200)));
}

void TestItems::unreadable_picture_is_refused() {
    QTemporaryDir dir;
    // Cut to 30 bytes, the JPEG no longer holds a whole picture. Each of the three files has to
    // throw ImageError with a message.
    QByteArray broken = two_colour_jpeg(40, 20);
    broken.truncate(30);
    for (const auto& [name, bytes] : {std::make_pair(QStringLiteral("broken.jpg"), broken),
                                      std::make_pair(QStringLiteral("notes.png"), QByteArray("just text")),
                                      std::make_pair(QStringLiteral("broken.svg"), QByteArray("<svg"))}) {
        const QString path = write_file(dir, name, bytes);
        try {
            ImageItem::from_file(path);
            QFAIL(qPrintable(QStringLiteral("%1 was accepted").arg(name)));
        } catch (const ImageError& error) {
            QVERIFY2(!QString::fromUtf8(error.what()).isEmpty(), qPrintable(name));
        }
    }
}

void TestItems::photo_orientation_is_applied_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<QPoint>("red_at");   // where the red half lands, in a 100 × 100 drawing
    QTest::addColumn<QPoint>("blue_at");
    // The stored picture is 80 × 40 with red on the left. Tag 3 turns it upside down, putting red
    // on the right; tag 6 puts it on its side, which gives an aspect of 0.5 with red at the top.
    QTest::newRow("as stored") << 1 << 2.0 << QPoint(25, 50) << QPoint(75, 50);
    QTest::newRow("upside down (3)") << 3 << 2.0 << QPoint(75, 50) << QPoint(25, 50);
    QTest::newRow("on its side (6)") << 6 << 0.5 << QPoint(50, 25) << QPoint(50, 75);
}

// A phone photo taken upright carries an orientation tag instead of turned
// pixels: the canvas, the document reader and every output turn it.
void TestItems::photo_orientation_is_applied() {
    QFETCH(int, orientation);
    QFETCH(double, aspect);
    QFETCH(QPoint, red_at);
    QFETCH(QPoint, blue_at);
    QTemporaryDir dir;
    const QByteArray jpeg = two_colour_jpeg(80, 40, orientation);
    const auto item = ImageItem::from_file(write_file(dir, QStringLiteral("phone.jpg"), jpeg));
    QVERIFY(std::abs(item->natural_aspect() - aspect) < 0.01);

    // The document reader sizes a record without a box the same way.
    nlohmann::ordered_json record = record_to_json(item->to_record());
    record.erase("w");
    record.erase("h");
    const auto read = item_from_dict(record);
    const auto [w, h] = read->box_mm();
    QVERIFY2(std::abs(w / h - aspect) < 0.01, qPrintable(QString::number(w / h)));

    read->set_box_mm(100, 100);
    QImage out(100, 100, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    // Painted without a scene and without scaling, the 100 × 100 box fills the 100 × 100 image
    // pixel for pixel.
    read->paint(&painter, nullptr, nullptr);
    painter.end();
    QVERIFY(reddish(out.pixel(red_at)));
    QVERIFY(bluish(out.pixel(blue_at)));
}

// Duplicates, undo steps and outputs of one big picture share one decoding.
void TestItems::copies_share_one_decoded_picture() {
    const QByteArray jpeg = two_colour_jpeg(600, 400);
    ImageItem first(jpeg, QStringLiteral("raster"));
    // A copy made through the record shares the decoded pixmap: the same cache key, not a second
    // decoding.
    const auto copy = item_from_record(first.to_record());
    const auto* image_copy = qgraphicsitem_cast<const ImageItem*>(copy.get());
    QVERIFY(image_copy);
    QVERIFY(!first.pixmap().isNull());
    QCOMPARE(image_copy->pixmap().cacheKey(), first.pixmap().cacheKey());
    // Different bytes are a different picture.
    ImageItem other(two_colour_jpeg(600, 400, 3), QStringLiteral("raster"));
    QVERIFY(other.pixmap().cacheKey() != first.pixmap().cacheKey());
}

// A heavy SVG is drawn once per zoom on screen; output always gets the vector.
void TestItems::svg_is_drawn_once_per_zoom_on_screen() {
    LabelScene scene(60, 40);
    auto* item = new ImageItem(svg_doc(QStringLiteral("width=\"40\" height=\"20\"")), QStringLiteral("svg"), 40, 20);
    scene.addItem(item);
    LabelView view(&scene);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The first repaint draws the SVG at least once for the current zoom.
    view.viewport()->repaint();
    const int after_first = item->svg_draws();
    QVERIFY(after_first >= 1);
    // Repainting at the same zoom must reuse that drawing: the count stays the same.
    for (int i = 0; i < 5; ++i) {
        item->update();
        view.viewport()->repaint();
    }
    QCOMPARE(item->svg_draws(), after_first);
    // A new zoom needs exactly one new drawing.
    view.zoom_in();
    view.viewport()->repaint();
    QCOMPARE(item->svg_draws(), after_first + 1);
    // Drawing into an image (export, print) does not use the screen drawing.
    QImage out(300, 200, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    scene.render_label(&painter, QRectF(out.rect()));
    painter.end();
    // render_label into an image leaves the count alone, since output draws the vector picture
    // directly.
    QCOMPARE(item->svg_draws(), after_first + 1);
}

// The bottom-right handle goes from (30, 20) to (40, 50). Free, that gives 30 × 40; keeping the
// image's 2:1 shape, the 40 mm height wins and the width becomes 80.
void TestItems::image_corner_drag_keeps_proportions_data() {
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QSizeF>("expect_box");
    // The bottom-right handle of a 20 × 10 element at (10, 10) dragged to (40, 50).
    QTest::newRow("image keeps its shape") << true << false << QSizeF(80, 40);
    QTest::newRow("image with Shift stretches") << true << true << QSizeF(30, 40);
    QTest::newRow("box stretches") << false << false << QSizeF(30, 40);
}

void TestItems::image_corner_drag_keeps_proportions() {
    QFETCH(bool, image);
    QFETCH(bool, shift);
    QFETCH(QSizeF, expect_box);
    LabelScene scene(100, 100);
    LabelView view(&scene);
    view.resize(900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // fit_label brings the whole 100 mm label into the 900 px view, so the target (40, 50) can be
    // reached.
    view.fit_label();
    ResizableItem* item = image ? static_cast<ResizableItem*>(new ImageItem(png_4x2(), QStringLiteral("raster"), 20, 10))
                                : static_cast<ResizableItem*>(new RectItem(20, 10));
    scene.addItem(item);
    item->setPos(10, 10);
    item->setSelected(true);
    CornerHandle* handle = nullptr;
    for (CornerHandle* h : item->handles())
        if (h->corner() == QLatin1String("br")) handle = h;
    QVERIFY(handle);
    QWidget* port = view.viewport();
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    const QPoint press_px = view.mapFromScene(handle->scenePos());
    const QPoint target_px = view.mapFromScene(QPointF(40, 50));
    QTest::mousePress(port, Qt::LeftButton, modifiers, press_px);
    // QTest's moves carry no modifiers: send them as a held Shift would.
    for (const QPoint& at : {(press_px + target_px) / 2, target_px}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(port->mapToGlobal(at)), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, modifiers, target_px);
    const auto [w, h] = item->box_mm();
    QVERIFY2(std::abs(w - expect_box.width()) < 0.5 && std::abs(h - expect_box.height()) < 0.5,
             qPrintable(QStringLiteral("box %1 x %2").arg(w).arg(h)));
    // The top-left corner, opposite the dragged one, keeps its place.
    QCOMPARE(item->pos(), QPointF(10, 10));  // the opposite corner stays
}

void TestItems::canvas_draws_barcodes_at_the_print_resolution_data() {
    // A 40 mm EAN-13 box: the printer prints 2-dot modules at 203 dpi
    // (95 bars' modules 23.75 mm wide), 4 dots at 300 (32.17 mm), 8 at 600
    // (32.17 mm); the canvas shows the same width.
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("bars_mm");
    QTest::newRow("203 dpi") << 203 << 95 * 2 * 25.4 / 203;
    QTest::newRow("300 dpi") << 300 << 95 * 4 * 25.4 / 300;
    QTest::newRow("600 dpi") << 600 << 95 * 8 * 25.4 / 600;
}

void TestItems::canvas_draws_barcodes_at_the_print_resolution() {
    QFETCH(int, dpi);
    QFETCH(double, bars_mm);
    LabelScene scene(50, 30);
    // The scene is told the print resolution that its drawing must follow.
    scene.set_print_dpi(dpi);
    auto* barcode = new BarcodeItem(QStringLiteral("4006381333931"), QStringLiteral("EAN13"), 40, 15);
    scene.addItem(barcode);
    barcode->setPos(5, 5);
    // A zoom of 10 pixels per millimetre, as the canvas draws it (no device resolution to follow).
    constexpr int PX_PER_MM = 10;
    QImage image(50 * PX_PER_MM, 30 * PX_PER_MM, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render_label(&painter, QRectF(image.rect()), false);
    painter.end();
    // The barcode spans 5 to 20 mm down, so row 100 px, at 10 mm, crosses the bars. The first and
    // last dark pixels on it give the drawn width, for example 238 px making 23.8 mm.
    const int y = 10 * PX_PER_MM;  // through the bars
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) {
            if (first < 0) first = x;
            last = x;
        }
    QVERIFY(first >= 0);
    const double drawn_mm = double(last - first + 1) / PX_PER_MM;
    // 0.25 mm allows for the bars' ends falling inside a pixel at 10 px/mm.
    QVERIFY2(std::abs(drawn_mm - bars_mm) <= 0.25,
             qPrintable(QStringLiteral("%1 mm drawn, %2 mm printed").arg(drawn_mm).arg(bars_mm)));
}

// QTEST_MAIN creates a full QApplication, which the LabelView widgets shown above need.
QTEST_MAIN(TestItems)
#include "test_items.moc"
