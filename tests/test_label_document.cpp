// The document layer: every edit is one undo step, and undoing steps back
// through exactly the texts the design had, byte for byte.
#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "barcode/barcodes.h"
#include "scene/commands.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "scene/label_scene.h"

namespace {

// Base64 text that image_record decodes into the data bytes of every image element these tests
// create, so all image records carry the same bytes.
const char PNG_B64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAE0lEQVR42mP4z8DAAMMM//"
    "8juABnsgf5opK7rQAAAABJRU5ErkJggg==";

// Builds a text element record at (x, y) in millimetres and leaves every other field at the
// ElementRecord defaults. The scaling rows below expect those defaults to give a 40 x 6 box.
ElementRecord text_record(const QString& text, double x, double y) {
    ElementRecord r;
    r.kind = ElementRecord::Kind::Text;
    r.text = text;
    r.x = x;
    r.y = y;
    return r;
}

// The box is always 40 x 14 mm at (4, 10). Tests that expect a width of 40 for a linear symbol and
// 14 for a squared one depend on these two numbers.
ElementRecord barcode_record(const QString& code, const QString& symbology) {
    ElementRecord r;
    r.kind = ElementRecord::Kind::Barcode;
    r.code = code;
    r.symbology = symbology;
    r.x = 4;
    r.y = 10;
    r.w = 40;
    r.h = 14;
    return r;
}

// Rectangle record of 20 x 8 mm at (x, y).
ElementRecord rect_record(double x, double y) {
    ElementRecord r;
    r.kind = ElementRecord::Kind::Rect;
    r.x = x;
    r.y = y;
    r.w = 20;
    r.h = 8;
    return r;
}

// An 8 x 4 mm image, a 2:1 box. The scaling row "picture keeps its proportions" checks that this
// ratio survives.
ElementRecord image_record(double x, double y) {
    ElementRecord r;
    r.kind = ElementRecord::Kind::Image;
    r.data = QByteArray::fromBase64(PNG_B64);
    r.x = x;
    r.y = y;
    r.w = 8;
    r.h = 4;
    return r;
}

// A 50 x 30 mm label with four elements in this order: barcode, text, image, box. Tests index
// elements() by this order, e.g. [1] is the text at (3, 2) and [3] is the box, and the scaling
// test divides by 50 and 30 as the old size.
LabelDesign starting_design() {
    return LabelDesign{
        50.0,
        30.0,
        {barcode_record(QStringLiteral("4006381333931"), QStringLiteral("EAN13")),
         text_record(QStringLiteral("Nombre"), 3, 2), image_record(40, 20), rect_record(0, 0)}};
}

// What undo must give back: the label size and the document text.
QString state_of(const LabelDocument& document) {
    // Seventeen significant digits give distinct strings for any two distinct doubles, so an equal
    // string means undo restored the size exactly and not just to display precision.
    return QStringLiteral("%1x%2 ")
               .arg(document.width_mm(), 0, 'g', 17)
               .arg(document.height_mm(), 0, 'g', 17) +
           document.document_text();
}

}  // namespace

// Registering ElementRecord with Qt's meta-type system lets it be a QTest data column in
// scaled_record_follows_the_label_data.
Q_DECLARE_METATYPE(ElementRecord)

class TestLabelDocument : public QObject {
    Q_OBJECT

private slots:
    // Fixed seeds make each random run repeatable, and a failing row names the seed to replay.
    void random_edits_undo_and_redo_exactly_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    // Makes 300 random edits and records the expected state for each undo index. It then undoes
    // every step and checks each recorded state in turn, and finally redoes to the end.
    void random_edits_undo_and_redo_exactly() {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        LabelDocument document;
        // The equality check on the first edit below needs reset to leave the stack at zero steps
        // and the document unmodified.
        document.reset(starting_design());
        QUndoStack* stack = document.undo_stack();
        QVERIFY(!document.is_modified());

        // states[i] is the state expected when the stack index is i; states[0] is the freshly
        // reset design.
        QStringList states{state_of(document)};
        // Distinct edit names seen, so the run can prove at the end that every kind of edit
        // actually happened.
        std::set<QString> kinds_done;
        const QStringList symbologies{QStringLiteral("EAN13"), QStringLiteral("CODE128"),
                                      QStringLiteral("QR")};
        // Uniform choice from a non-empty list. When the design is empty only ops 0–3 run, and
        // none of them calls pick.
        auto pick = [&](const QList<ResizableItem*>& items) { return items[rng.bounded(int(items.size()))]; };
        // An element of one kind, when the design has one.
        auto pick_kind = [&](const QList<ResizableItem*>& items, int type) -> ResizableItem* {
            // Filters by QGraphicsItem type. An empty result returns nullptr, and the switch then
            // skips the whole step with continue, before any check.
            QList<ResizableItem*> of_kind;
            for (ResizableItem* item : items)
                if (item->type() == type) of_kind.append(item);
            return of_kind.isEmpty() ? nullptr : pick(of_kind);
        };
        // Each element is taken with chance 1 in 3. If none was taken, one random element is
        // added, so a non-empty design always yields a non-empty list.
        auto some = [&](const QList<ResizableItem*>& items) {
            QList<ResizableItem*> chosen;
            for (ResizableItem* item : items)
                if (rng.bounded(3) == 0) chosen.append(item);
            if (chosen.isEmpty() && !items.isEmpty()) chosen.append(pick(items));
            return chosen;
        };
        // Edits a copy of the element's record and applies it through change() as one step under
        // the given name, which is also recorded in kinds_done.
        auto with = [&](ResizableItem* item, const std::function<void(ElementRecord&)>& edit,
                        const QString& kind) {
            ElementRecord record = item->to_record();
            edit(record);
            document.change({item}, {record}, kind);
            kinds_done.insert(kind);
        };

        for (int step = 0; step < 300; ++step) {
            const QList<ResizableItem*> items = document.elements();
            // Ops 0–3 need no existing element. With elements present, op 18 falls to the default
            // branch.
            const int op = items.isEmpty() ? rng.bounded(4) : rng.bounded(19);
            // bounded(400) gives 0..399, so a runs from -5 to 44.875 in steps of 0.125, and b from
            // -5 to 32.375. Negative values put elements partly off the label.
            const double a = rng.bounded(400) / 8.0 - 5.0;
            const double b = rng.bounded(300) / 8.0 - 5.0;
            // Each case assigns kind inside the call argument, e.g. kind = "add", so the same
            // string names the undo step and is counted below.
            QString kind;
            switch (op) {
                case 0:
                    // The non-ASCII character checks that undo restores text byte for byte and not
                    // only in ASCII.
                    document.add_records({text_record(QStringLiteral("T%1 ñ").arg(step), a, b)},
                                         kind = "add");
                    break;
                case 1:
                    document.add_records({rect_record(a, b)}, kind = "add box", rng.bounded(2), true);
                    break;
                case 2:
                    document.add_records({image_record(a, b)}, kind = "add image");
                    break;
                case 3:
                    // Random numeric data and symbology. If the design has no barcode at this
                    // point, set_barcode adds one as a new step.
                    document.set_barcode(QString::number(rng.bounded(100000)), symbologies[rng.bounded(3)]);
                    kind = "barcode data";
                    break;
                case 4: {
                    // Deleting the barcode and images among others.
                    QList<ResizableItem*> doomed = some(items);
                    // Done one time in three when there is a driving barcode. If some() already
                    // chose it, the list then holds the barcode twice.
                    if (rng.bounded(3) == 0 && document.barcode()) doomed.append(document.barcode());
                    document.remove(doomed, kind = "delete");
                    break;
                }
                case 5:
                    // The flag picks the end of document order: true puts the elements first in
                    // elements(), false puts them last.
                    document.restack(some(items), rng.bounded(2));
                    kind = "stacking";
                    break;
                case 6:
                    with(
                        pick(items), [&](ElementRecord& r) { r.x = a, r.y = b; }, kind = "move");
                    break;
                case 7:
                    // The label is step / 5, so nudges in the same block of five steps share it
                    // and can merge into one undo step when no other step comes between. For
                    // example, nudges at steps 10 and 12 are both "run 2". This is why the stack
                    // may not grow, a case handled below.
                    document.move_by(some(items), QPointF(0.5, -0.5), QStringLiteral("run %1").arg(step / 5));
                    kind = "nudge";
                    break;
                case 8:
                    with(
                        pick(items), [&](ElementRecord& r) { r.w = 4 + a / 2, r.h = 4 + b / 3; },
                        kind = "resize");
                    break;
                case 9:
                    with(
                        pick(items), [&](ElementRecord& r) { r.rot = std::fmod(r.rot + 90, 360); },
                        kind = "rotate");
                    break;
                case 10:
                    with(
                        pick(items), [&](ElementRecord& r) { r.x = (document.width_mm() - r.w) / 2; },
                        kind = "centre");
                    break;
                case 11: {
                    ResizableItem* item = pick_kind(items, TextItem::Type);
                    if (!item) continue;
                    with(
                        item, [&](ElementRecord& r) { r.text += QStringLiteral("x\n"); }, kind = "text");
                    break;
                }
                case 12: {
                    ResizableItem* item = pick_kind(items, TextItem::Type);
                    if (!item) continue;
                    with(
                        item,
                        [&](ElementRecord& r) {
                            r.family =
                                rng.bounded(2) ? QStringLiteral("DejaVu Sans") : QStringLiteral("Helvetica");
                            r.bold = !r.bold;
                            // fromRgb gives an opaque colour, while fill and border below use
                            // fromRgba, so their alpha is random too.
                            r.color = QColor::fromRgb(rng.generate());
                        },
                        kind = "font, bold, colour");
                    break;
                }
                case 13: {
                    ResizableItem* item = pick_kind(items, RectItem::Type);
                    if (!item) continue;
                    with(
                        item,
                        [&](ElementRecord& r) {
                            r.fill = QColor::fromRgba(rng.generate());
                            r.border = QColor::fromRgba(rng.generate());
                        },
                        kind = "fill, border");
                    break;
                }
                case 14:
                    // Width 10 to 309 mm and height 10 to 43 mm, without the scaling flag that
                    // scaling_the_design_is_one_step passes.
                    document.set_label_size(10 + rng.bounded(300), 10 + rng.bounded(100) / 3.0);
                    kind = "label size";
                    break;
                case 15: {
                    // A drag: the scene moves the elements, the document records it on release.
                    const QList<ResizableItem*> moved = some(items);
                    const std::vector<ElementRecord> before = records_of(moved);
                    for (ResizableItem* item : moved) item->moveBy(a / 10, b / 10);
                    document.record_change(moved, before, kind = "drag");
                    break;
                }
                case 16: {
                    // Copy and paste into the same design. Per clipboard_records_travel, such a
                    // paste lands 2 mm down and right of the originals.
                    const QByteArray copied = document.clipboard_data(some(items));
                    document.add_records(document.records_from_clipboard(copied), kind = "paste");
                    break;
                }
                case 17: {
                    // Half the time there is a driving barcode, only its symbology changes and it
                    // keeps its current code, so the box may be squared or unsquared.
                    if (BarcodeItem* driving = document.barcode(); driving && rng.bounded(2) == 0) {
                        // Through the panel's path: QR squares the box, leaving QR unsquares it.
                        document.set_barcode(driving->code(), symbologies[rng.bounded(3)]);
                        kind = "symbology";
                        kinds_done.insert(kind);
                        break;
                    }
                    // Otherwise the symbology of a barcode element record changes directly,
                    // without the set_barcode path.
                    ResizableItem* item = pick_kind(items, BarcodeItem::Type);
                    if (!item) continue;
                    with(
                        item, [&](ElementRecord& r) { r.symbology = symbologies[rng.bounded(3)]; },
                        kind = "symbology");
                    break;
                }
                default:
                    // Fixed data. Once it is set, repeating it pushes nothing, as
                    // barcode_data_without_a_barcode_adds_one shows, so the stack count stays the
                    // same.
                    document.set_barcode(QStringLiteral("12345"), QStringLiteral("CODE128"));
                    kind = "barcode data";
                    break;
            }
            kinds_done.insert(kind);
            // Every step is at the top of the stack; a merged step replaces the last state.
            QCOMPARE(stack->index(), stack->count());
            const QString now = state_of(document);
            // One more step appends a new state. The same count means a merged or empty edit, so
            // the state overwrites the last one; an empty edit writes back an equal state.
            if (stack->count() == states.size())
                states.append(now);
            else if (stack->count() == states.size() - 1)
                states.last() = now;
            else
                QFAIL("one edit pushed more than one step");
        }
        // The kind names used above are exactly 18 distinct strings ("barcode data" appears
        // twice). This check therefore requires every kind to have run at least once in 300 steps.
        QVERIFY2(kinds_done.size() >= 18, qPrintable(QString::number(kinds_done.size())));
        QVERIFY(document.is_modified());

        // After undoing to index i the document must equal states[i], checked down to the reset
        // design at i = 0.
        for (int i = stack->count() - 1; i >= 0; --i) {
            stack->undo();
            QCOMPARE(state_of(document), states[i]);
            // The driving barcode is always an element of the design.
            if (document.barcode()) QVERIFY(document.elements().contains(document.barcode()));
        }
        // Back at the reset design, which is the clean state.
        QVERIFY(!document.is_modified());
        while (stack->canRedo()) stack->redo();
        // Redoing every step must land exactly on the last recorded state.
        QCOMPARE(state_of(document), states.last());
    }

    // The place a new element gets is as good as the best of a fine grid of
    // places (same measure: area covered of the others, each with 1 mm of
    // room, inside the label's 1.5 mm margin).
    void free_position_is_as_good_as_a_fine_search_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    // Random label of 30–99 x 20–59 mm holding 1–7 boxes of random size, each turned a quarter
    // with chance 1 in 4.
    void free_position_is_as_good_as_a_fine_search() {
        QFETCH(quint32, seed);
        QRandomGenerator rng(seed);
        LabelDocument document;
        const double label_w = 30 + rng.bounded(70);
        const double label_h = 20 + rng.bounded(40);
        LabelDesign design{label_w, label_h, {}};
        const int count = 1 + int(rng.bounded(7));
        for (int i = 0; i < count; ++i) {
            // Positions are anywhere on the label, so boxes may reach past its edge.
            ElementRecord box = rect_record(rng.bounded(label_w), rng.bounded(label_h));
            box.w = 3 + rng.bounded(label_w / 2);
            box.h = 3 + rng.bounded(label_h / 2);
            // A turned box's sceneBoundingRect covers the turned extent, and that extent is what
            // the measure below uses.
            if (rng.bounded(4) == 0) box.rot = 90;
            design.records.push_back(box);
        }
        document.reset(design);
        // The new element is 5 mm plus up to a third of the label wide, and 4 mm plus up to a
        // third of the label high.
        const double w = 5 + rng.bounded(label_w / 3);
        const double h = 4 + rng.bounded(label_h / 3);
        std::vector<QRectF> others;
        // Each existing element's scene box grown by 1 mm on every side, the room the measure
        // keeps around others.
        for (ResizableItem* item : document.elements())
            others.push_back(item->sceneBoundingRect().adjusted(-1, -1, 1, 1));
        // Sums the overlap area with each grown box. Where grown boxes overlap each other, the
        // shared part counts once per box.
        auto covered = [&](const QPointF& at) {
            double area = 0;
            for (const QRectF& other : others) {
                const QRectF common = QRectF(at, QSizeF(w, h)).intersected(other);
                if (!common.isEmpty()) area += common.width() * common.height();
            }
            return area;
        };
        // The result must keep the 1.5 mm margin on all four sides, within a rounding tolerance.
        const QPointF at = document.free_position(w, h);
        QVERIFY(at.x() >= 1.5 - 1e-9 && at.x() + w <= label_w - 1.5 + 1e-9);
        QVERIFY(at.y() >= 1.5 - 1e-9 && at.y() + h <= label_h - 1.5 + 1e-9);
        // Brute force over a 0.25 mm grid inside the margin. For example, a 30 mm label with w =
        // 10 tries x from 1.5 to 18.5, which is 69 columns. free_position must cover no more than
        // the best grid point, within 1e-6.
        double best = std::numeric_limits<double>::infinity();
        for (double y = 1.5; y <= label_h - 1.5 - h + 1e-9; y += 0.25)
            for (double x = 1.5; x <= label_w - 1.5 - w + 1e-9; x += 0.25)
                best = std::min(best, covered({x, y}));
        QVERIFY2(covered(at) <= best + 1e-6,
                 qPrintable(QStringLiteral("%1 > %2").arg(covered(at)).arg(best)));
    }

    // Where nothing is free, a new element covers the bars before it covers
    // the digits a shop reads when the scanner fails.
    void new_elements_keep_off_the_barcode_digits_data() {
        QTest::addColumn<QString>("symbology");
        QTest::addColumn<QString>("code");
        QTest::newRow("EAN-13") << "EAN13" << "4006381333931";
        QTest::newRow("Code 128") << "CODE128" << "ORLIMBA-2026";
    }
    void new_elements_keep_off_the_barcode_digits() {
        QFETCH(QString, symbology);
        QFETCH(QString, code);
        // A barcode filling the label but for a strip below it, too low for the new element.
        ElementRecord barcode = barcode_record(code, symbology);
        barcode.x = 5;
        barcode.y = 2;
        barcode.w = 40;
        barcode.h = 30;
        LabelDocument document;
        document.reset(LabelDesign{50, 40, {barcode}});
        // The digits' strip as the barcode paints it: below the bars, across the box.
        const VectorSymbol symbol = vector_symbol(normalize(code, symbology), symbology, true);
        QVERIFY(!symbol.texts.empty());
        const SymbolPlacement place = place_symbol(symbol, QRectF(0, 0, barcode.w, barcode.h), 300 / 25.4);
        // The digits strip in label coordinates: from the bottom of the bars to the bottom of the
        // box, across the box's full width.
        const QRectF digits(barcode.x, barcode.y + place.bar_height, barcode.w, barcode.h - place.bar_height);
        QVERIFY(digits.height() > 1);
        const double w = 30, h = 8;
        const QPointF at = document.free_position(w, h);
        const QRectF placed(at, QSizeF(w, h));
        QVERIFY(placed.left() >= 1.5 - 1e-9 && placed.right() <= 50 - 1.5 + 1e-9);
        QVERIFY(placed.top() >= 1.5 - 1e-9 && placed.bottom() <= 40 - 1.5 + 1e-9);
        // The element may cover bars but must not touch the strip of digits.
        QVERIFY2(!placed.intersects(digits),
                 qPrintable(QStringLiteral("placed at %1,%2; digits from %3 mm down")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(digits.top())));
    }

    // Deletes the barcode (index 0) and the image (index 2). Undo must restore the very same item
    // pointers at the same indices and the same driving barcode, not rebuilt copies.
    void delete_gives_back_the_same_object_in_its_place() {
        LabelDocument document;
        document.reset(starting_design());
        const QList<ResizableItem*> before = document.elements();
        const QString text = document.document_text();
        BarcodeItem* barcode = document.barcode();
        QVERIFY(barcode);
        // The driving barcode was deleted, so barcode() must become null.
        document.remove({before[0], before[2]}, QStringLiteral("delete"));
        QCOMPARE(document.elements().size(), 2);
        QVERIFY(!document.barcode());
        document.undo_stack()->undo();
        QCOMPARE(document.elements(), before);
        QCOMPARE(document.barcode(), barcode);
        QCOMPARE(document.document_text(), text);
    }

    // A design with only text, on a 60 mm wide label.
    void barcode_data_without_a_barcode_adds_one() {
        LabelDocument document;
        document.reset(LabelDesign{60, 40, {text_record(QStringLiteral("a"), 1, 1)}});
        QVERIFY(!document.barcode());
        document.set_barcode(QStringLiteral("123"), QStringLiteral("CODE128"));
        QVERIFY(document.barcode());
        QCOMPARE(document.barcode()->code(), QStringLiteral("123"));
        // The added barcode takes 85% of the label width: 0.85 × 60 = 51 mm.
        QCOMPARE(document.barcode()->w(), 60 * 0.85);
        QCOMPARE(document.undo_stack()->count(), 1);
        // The same data again changes nothing and pushes nothing.
        document.set_barcode(QStringLiteral("123"), QStringLiteral("CODE128"));
        QCOMPARE(document.undo_stack()->count(), 1);
        // The single step undoes the addition, leaving only the text element.
        document.undo_stack()->undo();
        QVERIFY(!document.barcode());
        QCOMPARE(document.elements().size(), 1);
    }

    // The width a QR box gives back on leaving QR follows undo and redo: going
    // back to linear after undoing the way back finds the same width again.
    void leaving_qr_after_undo_gives_back_the_same_width() {
        // The box goes from 40 wide to a 14 x 14 square for QR and back to 40. After undoing to
        // the square, leaving QR again must still find 40, so the width to give back is carried by
        // the undo state.
        LabelDocument document;
        document.reset(LabelDesign{50, 30, {barcode_record(QStringLiteral("A1"), QStringLiteral("CODE128"))}});
        BarcodeItem* barcode = document.barcode();
        QCOMPARE(barcode->w(), 40.0);
        document.set_barcode(QStringLiteral("A1"), QStringLiteral("QR"));
        QCOMPARE(barcode->w(), 14.0);
        document.set_barcode(QStringLiteral("A1"), QStringLiteral("CODE128"));
        QCOMPARE(barcode->w(), 40.0);
        document.undo_stack()->undo();
        QCOMPARE(barcode->w(), 14.0);
        document.set_barcode(QStringLiteral("A1"), QStringLiteral("CODE128"));
        QCOMPARE(barcode->w(), 40.0);
        // Undoing into the first box and redoing both steps finds it as well.
        document.undo_stack()->undo();
        document.undo_stack()->undo();
        QCOMPARE(barcode->w(), 40.0);
        document.undo_stack()->redo();
        QCOMPARE(barcode->w(), 14.0);
        document.set_barcode(QStringLiteral("A1"), QStringLiteral("EAN13"));
        QCOMPARE(barcode->w(), 40.0);
    }

    // Square matrix symbols get a square box, whichever they come from or go
    // to; the stacked DataBar keeps a linear box and fits its symbol inside.
    void matrix_symbologies_square_the_box_data() {
        // The width expected after the switch. The height must stay 14 in every row.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("width");
        QTest::newRow("code 128 to gs1 datamatrix") << "CODE128"
                                                    << "GS1_DATAMATRIX" << 14.0;
        QTest::newRow("gs1-128 to qr") << "GS1_128"
                                       << "QR" << 14.0;
        QTest::newRow("code 128 to stacked databar") << "CODE128"
                                                     << "DATABAR_EXPANDED_STACKED" << 40.0;
        QTest::newRow("gs1-128 to databar expanded") << "GS1_128"
                                                     << "DATABAR_EXPANDED" << 40.0;
    }
    void matrix_symbologies_square_the_box() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, width);
        const QString code = QStringLiteral("(01)08412345678905");
        LabelDocument document;
        document.reset(LabelDesign{50, 30, {barcode_record(code, from)}});
        BarcodeItem* barcode = document.barcode();
        QCOMPARE(barcode->w(), 40.0);
        document.set_barcode(code, to);
        QCOMPARE(barcode->w(), width);
        QCOMPARE(barcode->h(), 14.0);
        QVERIFY(!barcode->is_placeholder());
        // Between two matrix symbologies the square box stays as it is.
        document.set_barcode(code, QStringLiteral("GS1_DATAMATRIX"));
        document.set_barcode(code, QStringLiteral("QR"));
        QCOMPARE(barcode->w(), 14.0);
        document.set_barcode(code, from);
        QCOMPARE(barcode->w(), 40.0);
    }

    // Four signals are expected: modified after the move, unmodified after set_saved, modified
    // after undoing past the saved point, unmodified after redoing to it.
    void modified_follows_the_clean_state() {
        LabelDocument document;
        document.reset(starting_design());
        QSignalSpy spy(&document, &LabelDocument::modified_changed);
        document.move_by(document.elements(), QPointF(1, 0));
        QVERIFY(document.is_modified());
        document.set_saved();
        QVERIFY(!document.is_modified());
        document.undo_stack()->undo();
        QVERIFY(document.is_modified());
        document.undo_stack()->redo();
        QVERIFY(!document.is_modified());
        QCOMPARE(spy.size(), 4);
    }

    // "Escalar el diseño" on one element: the centre follows the label, the
    // box takes the factors along its own sides, a picture keeps its proportions.
    void scaled_record_follows_the_label_data() {
        // Usable as a column only because of the Q_DECLARE_METATYPE registration above.
        QTest::addColumn<ElementRecord>("record");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::addColumn<QRectF>("box");  // x, y, w, h expected
        const ElementRecord text = text_record(QStringLiteral("Nombre"), 10, 6);  // 40 x 6 at (10, 6)
        // Text 40 x 6 at (10, 6) has its centre at (30, 9), which moves to (42, 13.5). The box
        // becomes 56 x 9, so x = 42 − 28 = 14 and y = 13.5 − 4.5 = 9.
        QTest::newRow("text, wider and taller") << text << 1.4 << 1.5 << QRectF(14, 9, 56, 9);
        ElementRecord turned = text;
        turned.rot = 90;
        // Turned a quarter, its own width runs along the label's height, so w = 40 × 1.5 = 60 and
        // h = 6 × 1.4 = 8.4. The centre is still (42, 13.5), giving x = 12 and y = 13.5 − 4.2 =
        // 9.3. The 270 row expects the same.
        QTest::newRow("text turned a quarter") << turned << 1.4 << 1.5 << QRectF(12, 9.3, 60, 8.4);
        turned.rot = 270;
        QTest::newRow("text turned three quarters") << turned << 1.4 << 1.5 << QRectF(12, 9.3, 60, 8.4);
        const ElementRecord picture = image_record(40, 20);  // 8 x 4 at (40, 20)
        // An 8 x 4 image at (40, 20) has its centre at (44, 22), which moves to (61.6, 33). Both
        // sides scale by 1.4, the smaller factor here, to 11.2 x 5.6, so x = 56 and y = 30.2.
        QTest::newRow("picture keeps its proportions") << picture << 1.4 << 1.5 << QRectF(56, 30.2, 11.2, 5.6);
        // The centre (30, 9) becomes (15, 4.5), and the width becomes 20. The height 6 × 0.5 = 3
        // is raised to 4, so y = 4.5 − 2 = 2.5.
        QTest::newRow("smaller, never below the least box") << text << 0.5 << 0.5 << QRectF(5, 2.5, 20, 4);
    }
    void scaled_record_follows_the_label() {
        QFETCH(ElementRecord, record);
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(QRectF, box);
        const ElementRecord scaled = scaled_record(record, sx, sy);
        const QRectF got(scaled.x, scaled.y, scaled.w, scaled.h);
        // A tolerance is used because products like 42 − 28 are computed in floating point and
        // need not be exact.
        QVERIFY2(std::abs(got.x() - box.x()) < 1e-9 && std::abs(got.y() - box.y()) < 1e-9 &&
                     std::abs(got.width() - box.width()) < 1e-9 && std::abs(got.height() - box.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
        QCOMPARE(scaled.rot, record.rot);
        QCOMPARE(scaled.text, record.text);
    }

    void scaling_the_design_is_one_step() {
        LabelDocument document;
        document.reset(starting_design());
        const QString before = state_of(document);
        const std::vector<ElementRecord> records = document.design().records;
        // A new size together with a stock name and the scaling flag must make exactly one undo
        // step.
        document.set_label_size(70, 37, QStringLiteral("Hoja A4 — 24 etiquetas (70×37)"), true);
        QCOMPARE(document.undo_stack()->count(), 1);
        QCOMPARE(document.stock(), QStringLiteral("Hoja A4 — 24 etiquetas (70×37)"));
        const std::vector<ElementRecord> after = document.design().records;
        // Every element is scaled by the label's own factors: 70 / 50 = 1.4 across and 37 / 30
        // down.
        for (std::size_t i = 0; i < records.size(); ++i)
            QCOMPARE(after[i], scaled_record(records[i], 70.0 / 50.0, 37.0 / 30.0));
        // The stock name is written into the document text and read back by read_records.
        QCOMPARE(read_records(document.document_text()).stock, document.stock());
        document.undo_stack()->undo();
        QCOMPARE(state_of(document), before);
        // Undoing the step also clears the stock name.
        QCOMPARE(document.stock(), QString());
    }

    void nudges_of_one_run_are_one_step() {
        LabelDocument document;
        document.reset(starting_design());
        // elements()[1] is the text at x = 3.
        const QList<ResizableItem*> items{document.elements()[1]};
        const QString before = document.document_text();
        // Ten nudges of 0.5 mm under one label merge into a single step and move the text 5 mm, to
        // x = 8.
        for (int i = 0; i < 10; ++i) document.move_by(items, QPointF(0.5, 0), QStringLiteral("run 1"));
        QCOMPARE(document.undo_stack()->count(), 1);
        QCOMPARE(items[0]->x(), 3.0 + 5.0);
        // A different label starts a new step instead of merging.
        document.move_by(items, QPointF(0.5, 0), QStringLiteral("run 2"));
        QCOMPARE(document.undo_stack()->count(), 2);
        document.undo_stack()->undo();
        document.undo_stack()->undo();
        QCOMPARE(document.document_text(), before);
    }

    void stacking_is_document_order() {
        LabelDocument document;
        document.reset(starting_design());
        const QList<ResizableItem*> items = document.elements();
        // Moves the box (index 3) to the front, which also puts it first in the document text.
        document.restack({items[3]}, true);
        QCOMPARE(document.elements().first(), items[3]);
        QVERIFY(document.document_text().startsWith(QStringLiteral("{\"items\": [{\"kind\": \"rect\"")));
        document.restack({items[0]}, false);
        QCOMPARE(document.elements().last(), items[0]);
        // Bringing the topmost element to the front changes nothing.
        const int steps = document.undo_stack()->count();
        // The box is already first, so no step is pushed.
        document.restack({items[3]}, true);
        QCOMPARE(document.undo_stack()->count(), steps);
        // A new box lands just above the topmost box, below the rest.
        LabelDocument boxes;
        boxes.reset(starting_design());
        // Per the comment above, the new box goes just above the box at the back and below the
        // barcode, text and image, so it sits at index 3 of the five.
        const QList<ResizableItem*> added =
            boxes.add_records({rect_record(1, 1)}, QStringLiteral("box"), true, true);
        QCOMPARE(boxes.elements().indexOf(added[0]), 3);
    }

    void clipboard_records_travel() {
        LabelDocument first;
        first.reset(starting_design());
        LabelDocument second;
        // Copies all four elements of the starting design.
        const QByteArray data = first.clipboard_data(first.elements());
        // Into another design: where they were.
        std::vector<ElementRecord> there = second.records_from_clipboard(data);
        QCOMPARE(write_records(there), first.document_text());
        // Into the same design: 2 mm down and right.
        std::vector<ElementRecord> here = first.records_from_clipboard(data);
        QCOMPARE(here.size(), size_t(4));
        QCOMPARE(here[1].x, 5.0);
        QCOMPARE(here[1].y, 4.0);
        // Data that is not JSON, and JSON whose "items" is not a list, both give no records.
        QVERIFY(first.records_from_clipboard("not json").empty());
        QVERIFY(first.records_from_clipboard(R"({"items": 5})").empty());
    }

    void a_drag_is_recorded_on_release() {
        LabelDocument document;
        document.reset(starting_design());
        ResizableItem* text = document.elements()[1];
        const QPointF start = text->pos();
        // The press and release carry only the left button, with no positions. The item is moved
        // by setPos in between, as a drag would move it.
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        QApplication::sendEvent(document.scene(), &press);
        text->setPos(start + QPointF(3, 1));
        text->setPos(start + QPointF(6, 2));
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        QApplication::sendEvent(document.scene(), &release);
        // Both intermediate positions collapse into the one step recorded on release, so undo
        // returns straight to the start.
        QCOMPARE(document.undo_stack()->count(), 1);
        document.undo_stack()->undo();
        QCOMPARE(text->pos(), start);
    }
};

// QTEST_MAIN creates the application object that the scene and the events sent to it need.
QTEST_MAIN(TestLabelDocument)
#include "test_label_document.moc"
