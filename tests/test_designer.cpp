/*
 * Tests LabelScene and LabelView on their own, without a document or a store. The scene tests
 * build items directly and add them with addItem. They cover the paper rectangle and the margin
 * around it, which items count as elements and in what order, and how render_label draws only the
 * label. The view tests cover the defaults, the stored zoom factor and its limits, fitting, the
 * wheel and rubber-band selection. Most view tests show the view and wait for it to be exposed
 * first, since mapping points, fitting and scroll ranges depend on a real viewport size.
 */
#include <QApplication>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "ui/designer/label_view.h"
#include "scene/items.h"

// Registers QList<double> with Qt's meta-type system so zoom_sequence_data can use it as a column
// type.
Q_DECLARE_METATYPE(QList<double>)

namespace {

// Sends one wheel event to the view's viewport, as a mouse wheel would.
void send_wheel(LabelView& view, QPoint angle, Qt::KeyboardModifiers modifiers) {
    // The wheel turns over the middle of the viewport; the global position is mapped from that
    // same point.
    const QPointF at = QPointF(view.viewport()->rect().center());
    // No pixel delta, the angle as angleDelta, no buttons, no scroll phase and not inverted: a
    // plain mouse-wheel notch with the given modifiers.
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once, so the zoom or scroll has happened when it returns.
    QApplication::sendEvent(view.viewport(), &event);
}

// Element kinds in content_items order, so two orders can be compared as strings.
QStringList kinds_of(const QList<ResizableItem*>& items) {
    QStringList kinds;
    for (const ResizableItem* item : items) kinds << item->kind();
    return kinds;
}

}  // namespace

class TestDesigner : public QObject {
    Q_OBJECT

private slots:
    // scene
    void new_scene_holds_only_the_label();
    void scene_rect_margin_data();
    void scene_rect_margin();
    void resizing_label_moves_no_element();
    void content_items_order();
    void content_items_skip_handles_and_children();
    void render_label_draws_the_label_only();
    void render_label_keeps_proportions();

    // view
    void view_settings();
    void zoom_sequence_data();
    void zoom_sequence();
    void fit_label_keeps_stored_factor();
    void wheel_data();
    void wheel();
    void wheel_without_ctrl_scrolls();
    void rubber_band_selects();
};

void TestDesigner::new_scene_holds_only_the_label() {
    LabelScene scene(50, 30);
    QCOMPARE(scene.items().size(), 1);
    QVERIFY(scene.content_items().isEmpty());
    QCOMPARE(scene.width_mm(), 50.0);
    QCOMPARE(scene.height_mm(), 30.0);

    QGraphicsRectItem* label = scene.label_rect();
    QCOMPARE(scene.items().first(), label);
    QCOMPARE(label->rect(), QRectF(0, 0, 50, 30));
    QCOMPARE(label->zValue(), -1000.0);
    QCOMPARE(label->brush().color(), QColor(Qt::white));
    QCOMPARE(label->brush().style(), Qt::SolidPattern);
    QCOMPARE(label->pen().color(), QColor(120, 120, 120));
    QCOMPARE(label->pen().widthF(), 0.2);
    QVERIFY(!label->pen().isCosmetic());
    QVERIFY(!(label->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!(label->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!as_resizable(label));
}

// The rows agree with a margin on every side of 3 mm plus 15 % of the longer side. For 50 × 30
// that is 3 + 7.5 = 10.5, so the rect starts at -10.5 and measures 50 + 21 = 71 by 30 + 21 = 51.
// For 300 × 300 it is 3 + 45 = 48.
void TestDesigner::scene_rect_margin_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<QRectF>("expect");
    QTest::newRow("50x30") << 50.0 << 30.0 << QRectF(-10.5, -10.5, 71, 51);
    QTest::newRow("100x150") << 100.0 << 150.0 << QRectF(-25.5, -25.5, 151, 201);
    QTest::newRow("10x10") << 10.0 << 10.0 << QRectF(-4.5, -4.5, 19, 19);
    QTest::newRow("300x300") << 300.0 << 300.0 << QRectF(-48, -48, 396, 396);
    // Decimal sides follow the same rule: 3 + 0.15 × 66.7 = 13.005, giving 66.7 + 26.01 = 92.71 by
    // 25.4 + 26.01 = 51.41.
    QTest::newRow("66.7x25.4") << 66.7 << 25.4 << QRectF(-13.005, -13.005, 92.71, 51.41);
}

void TestDesigner::scene_rect_margin() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(QRectF, expect);
    // Through the constructor and through a later resize alike.
    LabelScene built(w, h);
    QCOMPARE(built.sceneRect(), expect);
    LabelScene resized;
    resized.set_label_size(w, h);
    QCOMPARE(resized.sceneRect(), expect);
    QCOMPARE(resized.label_rect()->rect(), QRectF(0, 0, w, h));
    QCOMPARE(resized.width_mm(), w);
    QCOMPARE(resized.height_mm(), h);
}

// Shrinking the label to 20 × 20 leaves the element at (70, 80) outside it. Nothing clamps or
// moves the element, and content_items still counts it.
void TestDesigner::resizing_label_moves_no_element() {
    LabelScene scene(100, 100);
    // RectItem(30, 20) is a 30 × 20 mm box, as box_mm confirms after the resize.
    auto* item = new RectItem(30, 20);
    scene.addItem(item);
    item->setPos(70, 80);
    scene.set_label_size(20, 20);
    QCOMPARE(item->pos(), QPointF(70, 80));
    QCOMPARE(item->box_mm(), std::make_pair(30.0, 20.0));
    QCOMPARE(scene.content_items().size(), 1);  // outside the label, still an element
}

// content_items lists the topmost element first. At equal z the later item stacks higher, so
// barcode comes before text, and rect's z of -500 puts it last. Raising text to z 5 then moves it
// ahead of barcode.
void TestDesigner::content_items_order() {
    LabelScene scene;
    auto* text = new TextItem();
    scene.addItem(text);
    auto* rect = new RectItem();
    scene.addItem(rect);
    rect->setZValue(-500);
    auto* barcode = new BarcodeItem(QStringLiteral("4006381333931"), QStringLiteral("EAN13"));
    scene.addItem(barcode);
    QCOMPARE(scene.content_items(), (QList<ResizableItem*>{barcode, text, rect}));

    // Stacking values decide before insertion order.
    text->setZValue(5);
    QCOMPARE(scene.content_items(), (QList<ResizableItem*>{text, barcode, rect}));
}

// Selected elements get handles as scene items: 1 label + 2 elements + 8 handles, four per
// element. content_items must skip the handles and any element parented to another.
void TestDesigner::content_items_skip_handles_and_children() {
    LabelScene scene;
    auto* text = new TextItem();
    scene.addItem(text);
    auto* rect = new RectItem();
    scene.addItem(rect);
    rect->setSelected(true);
    text->setSelected(true);
    QCOMPARE(scene.items().size(), 1 + 2 + 8);  // label, two elements, their handles
    // rect was added after text, so it is on top and listed first.
    QCOMPARE(kinds_of(scene.content_items()), QStringList({"rect", "text"}));

    // An element that is a child of another is not a top-level element.
    auto* nested = new RectItem(5, 5);
    nested->setParentItem(rect);
    QCOMPARE(scene.content_items().size(), 2);
}

// A 20 × 10 label drawn into 200 × 100 px is 10 px per mm. The 4 × 4 element at (8, 3) covers px
// 80 to 120 across and 30 to 70 down, so (100, 50) and its corner (80, 30) are blue. (20, 50) is
// paper, and the black box at x -15 lies in the margin and must not appear.
void TestDesigner::render_label_draws_the_label_only() {
    LabelScene scene(20, 10);
    auto* outside = new RectItem(10, 10, Qt::black, Qt::black);
    scene.addItem(outside);
    outside->setPos(-15, 0);  // in the margin: not part of the picture
    auto* inside = new RectItem(4, 4, QColor(0, 0, 255), QColor(0, 0, 255, 0));
    scene.addItem(inside);
    inside->setPos(8, 3);
    inside->setSelected(true);
    // Counting selectionChanged shows that render_label itself clears the selection, exactly once.
    QSignalSpy selection(&scene, &QGraphicsScene::selectionChanged);

    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render_label(&painter, QRectF(image.rect()));
    // render_label leaves antialiasing and smooth pixmap transforms switched on in the painter it
    // was given.
    QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
    QVERIFY(painter.testRenderHint(QPainter::SmoothPixmapTransform));
    painter.end();

    // The selection is cleared first: no outline, no handles in the picture.
    QVERIFY(scene.selectedItems().isEmpty());
    QVERIFY(inside->handles().isEmpty());
    QCOMPARE(selection.count(), 1);
    // White paper, the element, and the inner half of the grey outline at the edges.
    QCOMPARE(image.pixelColor(20, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 50), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(80, 30), QColor(0, 0, 255));  // a corner of the element: no blue dashes
    // The 0.2 mm outline is centred on the label's edge, so 0.1 mm, one pixel here, falls inside.
    // Column 0 is therefore an even grey darker than 220, while column 2 is plain paper.
    const QColor edge = image.pixelColor(0, 50);
    QVERIFY2(edge.red() < 220 && edge.red() == edge.green() && edge.green() == edge.blue(),
             qPrintable(edge.name(QColor::HexArgb)));
    const QColor inner = image.pixelColor(2, 50);
    QCOMPARE(inner, QColor(Qt::white));
}

void TestDesigner::render_label_keeps_proportions() {
    // A 20 × 10 label in a square target: 100 × 50 px at the target's top,
    // where QGraphicsScene::render puts it; the rest stays untouched.
    LabelScene scene(20, 10);
    // A red box exactly the size of the label fills the part of the image the label maps to.
    auto* fill = new RectItem(20, 10, Qt::red, QColor(0, 0, 0, 0));
    scene.addItem(fill);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render_label(&painter, QRectF(image.rect()));
    painter.end();
    // Rows 10 and 45 lie in the top 50 px band, which is the label; rows 55 and 90 lie below it
    // and keep the transparent start.
    QCOMPARE(image.pixelColor(50, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(50, 45), QColor(Qt::red));
    QCOMPARE(image.pixelColor(50, 55).alpha(), 0);
    QCOMPARE(image.pixelColor(50, 90).alpha(), 0);
}

// ---------------------------------------------------------------------------

void TestDesigner::view_settings() {
    // A new view's transform is exactly its stored zoom of 6 and nothing else. Rubber-band drag is
    // the mode rubber_band_selects relies on.
    LabelScene scene;
    LabelView view(&scene);
    QCOMPARE(view.scene(), &scene);
    QCOMPARE(view.zoom(), 6.0);
    QCOMPARE(view.transform(), QTransform::fromScale(6, 6));
    QCOMPARE(view.backgroundBrush().color(), QColor(0xe4, 0xe8, 0xec));
    QCOMPARE(view.dragMode(), QGraphicsView::RubberBandDrag);
    QVERIFY(view.renderHints() & QPainter::Antialiasing);
    QVERIFY(view.renderHints() & QPainter::SmoothPixmapTransform);
}

void TestDesigner::zoom_sequence_data() {
    QTest::addColumn<QList<int>>("steps");  // +1 in, -1 out
    QTest::addColumn<QList<double>>("factors");
    QTest::newRow("in to the limit") << QList<int>(10, 1) << QList<double>{7.5,
                                                                           9.375,
                                                                           11.71875,
                                                                           14.6484375,
                                                                           18.310546875,
                                                                           22.88818359375,
                                                                           28.6102294921875,
                                                                           35.762786865234375,
                                                                           40,
                                                                           40};
    QTest::newRow("out to the limit")
        << QList<int>(8, -1) << QList<double>{4.8, 3.84, 3.072, 2.4576, 1.96608, 1.572864, 1.5, 1.5};
    // Steps back start from the clamped value: 40 / 1.25 = 32, then 25.6.
    QTest::newRow("back from the top") << (QList<int>(9, 1) << -1 << -1) << QList<double>{7.5,
                                                                                          9.375,
                                                                                          11.71875,
                                                                                          14.6484375,
                                                                                          18.310546875,
                                                                                          22.88818359375,
                                                                                          28.6102294921875,
                                                                                          35.762786865234375,
                                                                                          40,
                                                                                          32,
                                                                                          25.6};
    // Likewise from the bottom: 1.5 × 1.25 = 1.875.
    QTest::newRow("back from the bottom")
        << (QList<int>(7, -1) << 1) << QList<double>{4.8, 3.84, 3.072, 2.4576, 1.96608, 1.572864, 1.5, 1.875};
    QTest::newRow("in and out") << QList<int>{1, -1, -1, 1} << QList<double>{7.5, 6, 4.8, 6};
}

void TestDesigner::zoom_sequence() {
    QFETCH(QList<int>, steps);
    QFETCH(QList<double>, factors);
    LabelScene scene;
    LabelView view(&scene);
    for (int i = 0; i < steps.size(); ++i) {
        steps.at(i) > 0 ? view.zoom_in() : view.zoom_out();
        QCOMPARE(view.zoom(), factors.at(i));
        // Rebuilt from the identity every time: exactly a scale by the factor.
        QCOMPARE(view.transform(), QTransform::fromScale(view.zoom(), view.zoom()));
    }
}

// fit_label changes only the transform. The stored zoom stays 6 while the scale grows to show the
// whole scene rect, and the next zoom step starts from 6 again.
void TestDesigner::fit_label_keeps_stored_factor() {
    LabelScene scene(100, 50);
    LabelView view(&scene);
    view.resize(1000, 700);
    view.show();
    // Fitting and mapping depend on the viewport's real size, so the window must be shown and
    // exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.fit_label();
    QCOMPARE(view.zoom(), 6.0);
    // The whole scene rectangle is visible and fills one direction.
    const double scale = view.transform().m11();
    QVERIFY(scale > 6.0);
    // Fitting keeps the scale the same in both directions.
    QCOMPARE(view.transform().m22(), scale);
    const QRectF seen = view.mapToScene(view.viewport()->rect()).boundingRect();
    // One millimetre of slack on each side allows for rounding when the viewport is mapped back to
    // the scene. The fitted scene must also fill the viewport in at least one direction, to within
    // 5 px.
    QVERIFY(seen.adjusted(-1, -1, 1, 1).contains(scene.sceneRect()));
    QVERIFY(qAbs(scene.sceneRect().width() * scale - view.viewport()->width()) < 5 ||
            qAbs(scene.sceneRect().height() * scale - view.viewport()->height()) < 5);

    // The next step starts from the stored factor, not from the fitted scale.
    view.zoom_out();
    QCOMPARE(view.zoom(), 4.8);
    QCOMPARE(view.transform(), QTransform::fromScale(4.8, 4.8));
    // Fitting between steps leaves the stored factor alone, so zooming in from 4.8 gives 4.8 ×
    // 1.25 = 6.
    view.fit_label();
    view.zoom_in();
    QCOMPARE(view.zoom(), 6.0);
}

// 120 is one notch. With Ctrl, any vertical turn is exactly one 1.25 step, whether a tenth of a
// notch or ten notches: in for up, out otherwise. A purely horizontal turn therefore zooms out.
// Shift beside Ctrl changes nothing, and without Ctrl the zoom stays 6.
void TestDesigner::wheel_data() {
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("expect");
    QTest::newRow("ctrl up") << QPoint(0, 120) << int(Qt::ControlModifier) << 7.5;
    QTest::newRow("ctrl down") << QPoint(0, -120) << int(Qt::ControlModifier) << 4.8;
    QTest::newRow("ctrl big turn is one step") << QPoint(0, 1200) << int(Qt::ControlModifier) << 7.5;
    QTest::newRow("ctrl tiny turn is one step") << QPoint(0, 1) << int(Qt::ControlModifier) << 7.5;
    QTest::newRow("ctrl horizontal zooms out") << QPoint(120, 0) << int(Qt::ControlModifier) << 4.8;
    QTest::newRow("ctrl shift up") << QPoint(0, 120) << int(Qt::ControlModifier | Qt::ShiftModifier) << 7.5;
    QTest::newRow("plain up") << QPoint(0, 120) << int(Qt::NoModifier) << 6.0;
    QTest::newRow("shift up") << QPoint(0, 120) << int(Qt::ShiftModifier) << 6.0;
}

void TestDesigner::wheel() {
    QFETCH(QPoint, angle);
    QFETCH(int, modifiers);
    QFETCH(double, expect);
    LabelScene scene;
    LabelView view(&scene);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The transform left by showing the view, kept to check that a plain turn does not touch it.
    const QTransform fitted = view.transform();
    send_wheel(view, angle, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(view.zoom(), expect);
    // A zoom step replaces the fit that showing the view made; scrolling keeps it.
    QCOMPARE(view.transform(),
             (modifiers & Qt::ControlModifier) ? QTransform::fromScale(expect, expect) : fitted);
}

// Four steps in, 6 × 1.25⁴ ≈ 14.65, make the 100 mm label far taller than the 300 px view, so the
// vertical bar has a range. One notch down without Ctrl then scrolls forward and leaves the zoom
// as it was.
void TestDesigner::wheel_without_ctrl_scrolls() {
    LabelScene scene(100, 100);
    LabelView view(&scene);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (int i = 0; i < 4; ++i) view.zoom_in();  // larger than the viewport
    QScrollBar* bar = view.verticalScrollBar();
    QVERIFY(bar->maximum() > bar->minimum());
    // Starting in the middle of the range leaves room to scroll either way.
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
    const int before = bar->value();
    const double zoom = view.zoom();
    send_wheel(view, QPoint(0, -120), Qt::NoModifier);
    QVERIFY(bar->value() > before);
    QCOMPARE(view.zoom(), zoom);

    // The same turn with Ctrl zooms instead.
    send_wheel(view, QPoint(0, -120), Qt::ControlModifier);
    QCOMPARE(view.zoom(), zoom / 1.25);
}

// The drag from (2, 30) to (8, 8) in scene mm starts on empty paper and sweeps over part of the
// left box, which spans (5, 5) to (15, 15). Partial overlap is enough to select it. The right box
// at x 40 is out of reach, and the press moves nothing.
void TestDesigner::rubber_band_selects() {
    LabelScene scene(60, 40);
    LabelView view(&scene);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* left = new RectItem(10, 10);
    scene.addItem(left);
    left->setPos(5, 5);
    auto* right = new RectItem(10, 10);
    scene.addItem(right);
    right->setPos(40, 5);

    // Drag from empty paper across part of the left element only.
    QWidget* port = view.viewport();
    const QPoint from = view.mapFromScene(QPointF(2, 30));
    const QPoint to = view.mapFromScene(QPointF(8, 8));
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    QTest::mouseMove(port, (from + to) / 2);
    QTest::mouseMove(port, to);
    // The band is checked while the button is still held, since the view reports a null rubber
    // band once dragging ends.
    QVERIFY(!view.rubberBandRect().isNull());
    QTest::mouseRelease(port, Qt::LeftButton, {}, to);

    QVERIFY(left->isSelected());
    QVERIFY(!right->isSelected());
    // A selected element shows four handles, matching the count in
    // content_items_skip_handles_and_children.
    QCOMPARE(left->handles().size(), 4);
    QCOMPARE(left->pos(), QPointF(5, 5));  // selected, not moved
}

QTEST_MAIN(TestDesigner)
#include "test_designer.moc"
