/*
 * Holds one label design: a LabelScene of elements plus a QUndoStack, and turns each edit (adding,
 * removing, restacking, property changes, barcode changes, label resizing) into a command pushed
 * on that stack, so undo and the stack's clean state follow it. A MouseRecorder watches the
 * scene's left-button presses and releases and records a whole drag or handle resize as one step
 * on release. The stacking order is the document order, written into z values by _apply_order with
 * index 0 on top. free_position searches for the spot where a new element covers the least of the
 * others, weighting a barcode's digits heavily. Clipboard data carries the document's uid, so a
 * paste back into the same document lands offset from the originals.
 */
#include "scene/label_document.h"

#include <QEvent>
#include <QGraphicsSceneMouseEvent>
#include <QJsonDocument>
#include <QLineF>
#include <QRectF>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "barcode/barcodes.h"
#include "base/json_writer.h"
#include "scene/commands.h"
#include "scene/items.h"
#include "scene/label_scene.h"

namespace {

// How far a paste into the design it was copied from (and a duplicate) lands
// from the originals, down and right.
constexpr double PASTE_OFFSET_MM = 2.0;
// New elements keep this far from the label's edges when they fit, and
// this much room around the elements already there.
constexpr double EDGE_MARGIN_MM = 1.5;
constexpr double ROOM_MM = 1.0;
// Covering a barcode's digits counts this many times its area: a new element
// lands on them only when every other place is worse by far.
constexpr double DIGITS_WEIGHT = 1000.0;
// Width to height of a barcode box leaving a matrix symbology for a linear one.
constexpr double LINEAR_ASPECT = 2.5;
// Rounding dust of scaled positions is no edge crossing.
constexpr double TOLERANCE_MM = 1e-3;

// True when rect lies on a label of the given size, with TOLERANCE_MM of slack on each side; a
// right edge at 50.0005 on a 50 mm label still counts as inside.
bool within(const QRectF& rect, double width_mm, double height_mm) {
    return rect.left() >= -TOLERANCE_MM && rect.top() >= -TOLERANCE_MM &&
           rect.right() <= width_mm + TOLERANCE_MM && rect.bottom() <= height_mm + TOLERANCE_MM;
}

// The range of a new element's near edge along one side of the label:
// inside the margin when it fits, else on the paper, else centred.
std::pair<double, double> axis_range(double label_mm, double size_mm) {
    // On a 50 mm side: size 20 gives {1.5, 28.5}; size 48 misses the margins but fits, giving {0,
    // 2}; size 60 gives {-5, -5}, centred and hanging 5 mm over both edges.
    if (size_mm + 2 * EDGE_MARGIN_MM <= label_mm)
        return {EDGE_MARGIN_MM, label_mm - size_mm - EDGE_MARGIN_MM};
    if (size_mm <= label_mm) return {0.0, label_mm - size_mm};
    const double centred = (label_mm - size_mm) / 2.0;
    return {centred, centred};
}

// The covered area is piecewise linear along each axis, bending only where
// an edge of the new element meets an edge of another: its least value is
// at one of these places (or an end of the range).
std::vector<double> axis_candidates(const std::pair<double, double>& range, double size_mm, double preferred,
                                    const std::vector<std::pair<double, double>>& spans) {
    // The range ends and the preferred point are always candidates; each span adds four: the new
    // far edge touching the span's start, near edges meeting, far edges meeting, and the near edge
    // at the span's end.
    std::vector<double> candidates{range.first, range.second, preferred};
    for (const auto& [from, to] : spans) {
        candidates.push_back(from - size_mm);
        candidates.push_back(from);
        candidates.push_back(to - size_mm);
        candidates.push_back(to);
    }
    // Clamping keeps every candidate a legal position, and sort plus unique drops the repeats that
    // clamping makes; with range {1.5, 28.5}, size 20 and span (10, 20), the candidates -10, 10,
    // 0, 20 become 1.5, 10, 1.5, 20.
    for (double& value : candidates) value = std::max(range.first, std::min(value, range.second));
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

std::vector<ElementRecord> records_of_list(const QList<ResizableItem*>& items) {
    return records_of(items);
}

// The scene's mouse presses and releases: a drag or a handle resize becomes
// one step, recorded on release from what the press saw.
class MouseRecorder : public QObject {
public:
    // Parented to the document, which therefore deletes the filter with itself.
    explicit MouseRecorder(LabelDocument* document) : QObject(document), _document(document) {}

protected:
    // On a left press, held-back edits are flushed first, then every element and its record are
    // snapshotted; on the matching release finish compares against that snapshot.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::GraphicsSceneMousePress) {
            if (static_cast<QGraphicsSceneMouseEvent*>(event)->button() == Qt::LeftButton) {
                // Held-back edits land first, as steps of their own, before the snapshot.
                emit _document->gesture_starting();
                // _before[i] is the record of _items[i]; finish relies on that pairing.
                _items = _document->elements();
                _before = records_of_list(_items);
                _pressed = true;
            }
        } else if (event->type() == QEvent::GraphicsSceneMouseRelease && _pressed) {
            if (static_cast<QGraphicsSceneMouseEvent*>(event)->button() == Qt::LeftButton) {
                _pressed = false;
                finish();
            }
        }
        // Never consumes the event: the scene still drags, resizes and selects as usual while the
        // recorder only watches.
        return false;
    }

private:
    // Keeps only the snapshotted elements still in the design whose record now differs, paired
    // with their old records, and hands them to record_change as one step.
    void finish() {
        // Only elements still in the design; nothing can leave it during a drag, but be sure.
        const QList<ResizableItem*> now = _document->elements();
        QList<ResizableItem*> items;
        std::vector<ElementRecord> before;
        bool resized = false;
        for (qsizetype i = 0; i < _items.size(); ++i) {
            if (!now.contains(_items[i])) continue;
            const ElementRecord& old = _before[static_cast<size_t>(i)];
            const ElementRecord current = _items[i]->to_record();
            if (current == old) continue;
            // One changed width or height names the whole step a resize; two elements dragged
            // while one also changed size still give "Cambiar tamaño".
            resized = resized || current.w != old.w || current.h != old.h;
            items.append(_items[i]);
            before.push_back(old);
        }
        // Cleared so no element pointers are kept between gestures.
        _items.clear();
        _before.clear();
        // A click that changed nothing pushes no empty step.
        if (items.isEmpty()) return;
        _document->record_change(items, before,
                                 resized ? QStringLiteral("Cambiar tamaño") : QStringLiteral("Mover"));
    }

    LabelDocument* _document;
    QList<ResizableItem*> _items;
    std::vector<ElementRecord> _before;
    // Set only by a left press, so a release with no snapshot behind it is ignored.
    bool _pressed = false;
};

}  // namespace

// The type name under which clipboard_data's JSON is offered.
const QString LabelDocument::MIME_TYPE = QStringLiteral("application/x-orlimba-elements+json");

// Starts with a 50 by 30 mm label, an empty stack and a fresh uid that marks this document's
// clipboard data.
LabelDocument::LabelDocument(QObject* parent)
    : QObject(parent),
      _scene(std::make_unique<LabelScene>(50.0, 30.0)),
      _stack(std::make_unique<QUndoStack>()),
      _uid(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    _scene->installEventFilter(new MouseRecorder(this));
    // Mirrors the stack's clean state into _modified and emits modified_changed only when the
    // value actually flips.
    connect(_stack.get(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (_modified == !clean) return;
        _modified = !clean;
        emit modified_changed(_modified);
    });
}

LabelDocument::~LabelDocument() {
    // Commands go before the scene (member order); nobody hears them go.
    _stack->blockSignals(true);
    _stack->clear();
    // Scene signals are blocked as well, so signals sent while the scene is torn down reach no
    // one.
    _scene->blockSignals(true);
}

bool LabelDocument::is_modified() const {
    return !_stack->isClean();
}

// Marks the current stack index as the saved one; the cleanChanged handler then clears _modified.
void LabelDocument::set_saved() {
    _stack->setClean();
}

double LabelDocument::width_mm() const {
    return _scene->width_mm();
}

double LabelDocument::height_mm() const {
    return _scene->height_mm();
}

QList<ResizableItem*> LabelDocument::elements() const {
    return _scene->content_items();
}

// Size plus each element's record, in the order content_items gives.
LabelDesign LabelDocument::design() const {
    return LabelDesign{_scene->width_mm(), _scene->height_mm(), records_of(_scene->content_items())};
}

QString LabelDocument::document_text() const {
    return write_records(records_of(_scene->content_items()), _stock);
}

// Replaces the whole design with no undo step: the history is cleared first because its commands
// hold pointers to the items deleted below.
void LabelDocument::reset(const LabelDesign& design, const QString& stock) {
    _stack->clear();
    _barcode = nullptr;
    const QList<ResizableItem*> old = _scene->content_items();
    for (ResizableItem* item : old) {
        // Deselected and taken out of the scene, which hands ownership back; the unique_ptr
        // deletes the item at the end of the iteration.
        item->setSelected(false);
        _scene->removeItem(item);
        std::unique_ptr<ResizableItem> doomed(item);
    }
    _scene->set_label_size(design.width_mm, design.height_mm);
    _stock = stock;
    // The free ::add_records puts items straight into the scene, bypassing the stack.
    const QList<ResizableItem*> added = ::add_records(design.records, *_scene);
    for (ResizableItem* item : added)
        if (auto* barcode = qgraphicsitem_cast<BarcodeItem*>(item)) _barcode = barcode;
    _apply_order(added);
    // A freshly loaded design counts as unmodified.
    _stack->setClean();
    emit label_size_changed(design.width_mm, design.height_mm);
}

// Index 0 is topmost: three elements get z values 2, 1, 0. Only values that differ are set.
void LabelDocument::_apply_order(const QList<ResizableItem*>& order) {
    // Distinct stacking values in list order: the order is the document order,
    // whatever was added when.
    const auto n = order.size();
    for (qsizetype i = 0; i < n; ++i) {
        const double z = static_cast<double>(n - 1 - i);
        if (order[i]->zValue() != z) order[i]->setZValue(z);
    }
}

void LabelDocument::_set_barcode_ref(BarcodeItem* barcode) {
    _barcode = barcode;
}

// Sets stock and size directly, without a command, and tells listeners the new size.
void LabelDocument::_apply_label_size(double width_mm, double height_mm, const QString& stock) {
    _stock = stock;
    _scene->set_label_size(width_mm, height_mm);
    emit label_size_changed(width_mm, height_mm);
}

// Builds one item per record, then adds them all through add_items as a single undo step.
QList<ResizableItem*> LabelDocument::add_records(const std::vector<ElementRecord>& records,
                                                 const QString& text, bool select, bool above_boxes) {
    std::vector<std::unique_ptr<ResizableItem>> items;
    items.reserve(records.size());
    for (const ElementRecord& record : records) items.push_back(item_from_record(record));
    return add_items(std::move(items), text, select, above_boxes);
}

QList<ResizableItem*> LabelDocument::add_items(std::vector<std::unique_ptr<ResizableItem>> items,
                                               const QString& text, bool select, bool above_boxes) {
    // Empty input pushes nothing and returns an empty list.
    if (items.empty()) return {};
    StructureCommand::Change change;
    // Owned by the command from here on.
    for (auto& item : items) change.added.append(item.release());
    change.order_before = elements();
    change.order_after = change.order_before;
    // Without above_boxes the new items go at index 0, on top of everything.
    qsizetype at = 0;
    // For order [text, box, image, box] the insertion point is 1, just above the first box; with
    // no box it is the end, under everything.
    if (above_boxes) {
        // Just above the topmost box, or at the very bottom without one.
        at = change.order_after.size();
        for (qsizetype i = 0; i < change.order_after.size(); ++i) {
            if (change.order_after[i]->type() == RectItem::Type) {
                at = i;
                break;
            }
        }
    }
    // The added items keep their own relative order from the insertion point on.
    for (qsizetype i = 0; i < change.added.size(); ++i) change.order_after.insert(at + i, change.added[i]);
    change.barcode_before = _barcode;
    change.barcode_after = _barcode;
    // An already tracked barcode stays tracked; only without one does the first added barcode take
    // its place.
    if (!_barcode) {
        for (ResizableItem* item : std::as_const(change.added)) {
            if (auto* barcode = qgraphicsitem_cast<BarcodeItem*>(item)) {
                change.barcode_after = barcode;
                break;
            }
        }
    }
    change.select_added = select;
    // Copied before change is moved into the command, so the caller still gets the added pointers.
    const QList<ResizableItem*> added = change.added;
    // QUndoStack::push runs the command's redo immediately.
    _stack->push(new StructureCommand(this, std::move(change), text));
    return added;
}

// Items not in the design are dropped by in_stacking_order; when none remain nothing is pushed.
// Removing the tracked barcode clears the tracked reference in the same step.
void LabelDocument::remove(const QList<ResizableItem*>& items, const QString& text) {
    const QList<ResizableItem*> order = elements();
    StructureCommand::Change change;
    change.removed = in_stacking_order(order, items);
    if (change.removed.isEmpty()) return;
    change.order_before = order;
    for (ResizableItem* item : order)
        if (!change.removed.contains(item)) change.order_after.append(item);
    change.barcode_before = _barcode;
    change.barcode_after =
        change.removed.contains(static_cast<ResizableItem*>(_barcode)) ? nullptr : _barcode;
    change.select_added = false;
    _stack->push(new StructureCommand(this, std::move(change), text));
}

// The moving items keep their relative order and go first (front) or last; for [a, b, c], bringing
// c to the front gives [c, a, b]. An order that would not change pushes no step.
void LabelDocument::restack(const QList<ResizableItem*>& items, bool front) {
    const QList<ResizableItem*> order = elements();
    const QList<ResizableItem*> moving = in_stacking_order(order, items);
    if (moving.isEmpty()) return;
    QList<ResizableItem*> rest;
    for (ResizableItem* item : order)
        if (!moving.contains(item)) rest.append(item);
    const QList<ResizableItem*> after = front ? moving + rest : rest + moving;
    if (after == order) return;
    StructureCommand::Change change;
    change.order_before = order;
    change.order_after = after;
    change.barcode_before = _barcode;
    change.barcode_after = _barcode;
    change.select_added = false;
    _stack->push(
        new StructureCommand(this, std::move(change),
                             front ? QStringLiteral("Traer al frente") : QStringLiteral("Enviar al fondo")));
}

// after is parallel to items, after[i] describing items[i], so it needs at least items.size()
// entries. Pairs already equal are skipped; when all are, nothing is pushed.
void LabelDocument::change(const QList<ResizableItem*>& items, const std::vector<ElementRecord>& after,
                           const QString& text, const QString& merge_key) {
    QList<ResizableItem*> changed;
    std::vector<ElementRecord> before_records;
    std::vector<ElementRecord> after_records;
    for (qsizetype i = 0; i < items.size(); ++i) {
        ElementRecord before = items[i]->to_record();
        const ElementRecord& wanted = after[static_cast<size_t>(i)];
        if (before == wanted) continue;
        changed.append(items[i]);
        before_records.push_back(std::move(before));
        after_records.push_back(wanted);
    }
    if (changed.isEmpty()) return;
    _stack->push(
        new PropertyCommand(changed, std::move(before_records), std::move(after_records), text, merge_key));
}

// For edits already applied: before holds the old records, and the new ones are read from the
// items as they stand.
void LabelDocument::record_change(const QList<ResizableItem*>& items,
                                  const std::vector<ElementRecord>& before, const QString& text) {
    if (items.isEmpty()) return;
    // Pushing runs redo, which applies what the elements already hold.
    _stack->push(new PropertyCommand(items, before, records_of(items), text, QString()));
}

// Shifts each element's record by delta, e.g. x 5 with delta (1, 0) becomes 6; a zero delta
// changes nothing and so pushes no step.
void LabelDocument::move_by(const QList<ResizableItem*>& items, const QPointF& delta,
                            const QString& merge_key) {
    std::vector<ElementRecord> after = records_of(items);
    for (ElementRecord& record : after) {
        record.x += delta.x();
        record.y += delta.y();
    }
    change(items, after, QStringLiteral("Mover"), merge_key);
}

// With a tracked barcode, edits it in place; without one, adds a new barcode element instead.
void LabelDocument::set_barcode(const QString& code, const QString& symbology) {
    if (_barcode) {
        const SquaredBarcode squared_before = _squared;
        ElementRecord record = _barcode->to_record();
        const bool was_matrix = is_matrix(record.symbology);
        const bool to_matrix = is_matrix(symbology);
        record.code = code;
        record.symbology = symbology;
        // Crossing between matrix and linear symbologies resizes the box around its horizontal
        // centre.
        if (to_matrix != was_matrix) {
            const double centre_x = record.x + record.w / 2.0;
            // The square's side and the linear width are remembered with the item so a later
            // switch back can restore that width.
            if (to_matrix) {
                _squared = {_barcode, record.h, record.w};
                record.w = record.h;
            } else {
                // Only a box still exactly the square made from this barcode gets its old width
                // back; otherwise the width is 2.5 times the height, kept between the height and
                // the label width minus margins: h 14.4 on a 50 mm label gives min(36, 47) = 36.
                const bool ours = _squared.item == _barcode &&
                                  std::abs(record.w - _squared.side) < TOLERANCE_MM &&
                                  std::abs(record.h - _squared.side) < TOLERANCE_MM;
                record.w = ours ? _squared.width : record.h * LINEAR_ASPECT;
                // Wider than the label's usable width it would only hang over the edge.
                if (!ours) record.w = std::max(record.h, std::min(record.w, width_mm() - 2 * EDGE_MARGIN_MM));
                _squared = {};
            }
            // Re-centred on the old centre: centre 25 with width 36 gives x 7.
            record.x = centre_x - record.w / 2.0;
            // An unturned box that was on the label stays on it.
            if (record.rot == 0.0 && record.w <= width_mm() &&
                _scene->on_label(_barcode->sceneBoundingRect()))
                record.x = std::max(0.0, std::min(record.x, width_mm() - record.w));
        }
        // Read fresh; when code, symbology and box all match, no step is pushed.
        const ElementRecord before = _barcode->to_record();
        if (before == record) return;
        // The remembered width is undone and redone with the box it belongs to.
        auto command = std::make_unique<BarcodeCommand>(this, squared_before, _squared,
                                                        QStringLiteral("Código de barras"));
        // Created with the BarcodeCommand as its parent, which owns it, so the property change and
        // the remembered width form one step.
        new PropertyCommand({_barcode}, {before}, {record}, QStringLiteral("Código de barras"), QString(),
                            command.get());
        _stack->push(command.release());
        return;
    }
    // A new barcode is 48% of the label's height high; a 50 by 30 mm label gives h 14.4 and width
    // 42.5 for a linear code or 14.4 for a matrix one.
    ElementRecord record;
    record.kind = ElementRecord::Kind::Barcode;
    record.code = code;
    record.symbology = symbology;
    record.h = height_mm() * 0.48;
    record.w = is_matrix(symbology) ? record.h : width_mm() * 0.85;
    add_records({record}, QStringLiteral("Código de barras"), false);
}

// Nothing happens when size and stock are unchanged. With scale, ScaleDesignCommand scales the
// whole design; otherwise elements on the old label that would leave the new one are moved and
// shrunk onto it within the same step.
void LabelDocument::set_label_size(double width_mm, double height_mm, const QString& stock, bool scale) {
    const double old_w = _scene->width_mm();
    const double old_h = _scene->height_mm();
    if (width_mm == old_w && height_mm == old_h && stock == _stock) return;
    if (scale) {
        _stack->push(new ScaleDesignCommand(this, elements(), width_mm, height_mm, stock));
        return;
    }
    auto command = std::make_unique<LabelSizeCommand>(this, old_w, old_h, _stock, width_mm, height_mm, stock);
    QList<ResizableItem*> moved;
    std::vector<ElementRecord> before;
    std::vector<ElementRecord> after;
    const QList<ResizableItem*> items = elements();
    for (ResizableItem* item : items) {
        const QRectF bounds = item->sceneBoundingRect();
        // Off the label already: the user put it there (a bleed); leave it.
        if (!within(bounds, old_w, old_h) || within(bounds, width_mm, height_mm)) continue;
        ElementRecord record = item->to_record();
        // Shrinks only boxes bigger than the new label: a 40 by 10 mm box on a 30 by 20 mm label
        // gets fit 0.75, becoming 30 by 7.5.
        const double fit = std::min({1.0, width_mm / bounds.width(), height_mm / bounds.height()});
        const double bw = bounds.width() * fit;
        const double bh = bounds.height() * fit;
        // The left edge keeps its proportional place, clamped so the box stays on: left 20 on 50
        // mm becomes 12 on 30 mm, then 0 when the box is 30 wide.
        const double left = std::max(0.0, std::min(bounds.left() * width_mm / old_w, width_mm - bw));
        const double top = std::max(0.0, std::min(bounds.top() * height_mm / old_h, height_mm - bh));
        // Turned about its box centre: place the centre, then the box around it.
        record.w *= fit;
        record.h *= fit;
        record.x = left + bw / 2.0 - record.w / 2.0;
        record.y = top + bh / 2.0 - record.h / 2.0;
        moved.append(item);
        // Read from the item again, since record has already been changed.
        before.push_back(item->to_record());
        after.push_back(std::move(record));
    }
    // Children of the size command, so one undo restores both the size and the moves.
    if (!moved.isEmpty())
        new PropertyCommand(moved, std::move(before), std::move(after), QStringLiteral("Mover"), QString(),
                            command.get());
    // Pushed even when no element moved.
    _stack->push(command.release());
}

// Scores every candidate pair of x and y by the area it covers of other elements, each grown by
// ROOM_MM, plus DIGITS_WEIGHT times any area over a barcode's digit band; the lowest score wins,
// ties within 1e-9 going to the one nearest the preferred point. On an empty label every score is
// zero, so the preferred point itself is returned.
QPointF LabelDocument::free_position(double width_mm, double height_mm) const {
    const double label_w = _scene->width_mm();
    const double label_h = _scene->height_mm();
    std::vector<QRectF> taken;
    std::vector<std::pair<double, double>> spans_x;
    std::vector<std::pair<double, double>> spans_y;
    // The digits under a linear barcode: what a shop reads when the scanner fails.
    std::vector<QRectF> digits;
    const QList<ResizableItem*> items = elements();
    for (ResizableItem* item : items) {
        const QRectF rect = item->sceneBoundingRect().adjusted(-ROOM_MM, -ROOM_MM, ROOM_MM, ROOM_MM);
        taken.push_back(rect);
        spans_x.emplace_back(rect.left(), rect.right());
        spans_y.emplace_back(rect.top(), rect.bottom());
        const auto* barcode = qgraphicsitem_cast<const BarcodeItem*>(item);
        // Only barcodes with a digit band add one; its edges also become candidate spans.
        const std::optional<QRectF> zone = barcode ? barcode->digits_rect() : std::nullopt;
        if (!zone) continue;
        const QRectF band = item->mapRectToScene(*zone).adjusted(-ROOM_MM, -ROOM_MM, ROOM_MM, ROOM_MM);
        digits.push_back(band);
        spans_x.emplace_back(band.left(), band.right());
        spans_y.emplace_back(band.top(), band.bottom());
    }
    const auto range_x = axis_range(label_w, width_mm);
    const auto range_y = axis_range(label_h, height_mm);
    // The preferred spot is 10% of the label in from the top left, clamped into range: a 20 by 10
    // mm element on a 50 by 30 mm label prefers (5, 3).
    const QPointF preferred(std::max(range_x.first, std::min(label_w * 0.1, range_x.second)),
                            std::max(range_y.first, std::min(label_h * 0.1, range_y.second)));
    const std::vector<double> xs = axis_candidates(range_x, width_mm, preferred.x(), spans_x);
    const std::vector<double> ys = axis_candidates(range_y, height_mm, preferred.y(), spans_y);
    QPointF best = preferred;
    double best_area = std::numeric_limits<double>::infinity();
    double best_distance = std::numeric_limits<double>::infinity();
    for (double y : ys) {
        for (double x : xs) {
            const QRectF place(x, y, width_mm, height_mm);
            double area = 0.0;
            for (const QRectF& rect : taken) {
                const QRectF common = place.intersected(rect);
                if (!common.isEmpty()) area += common.width() * common.height();
            }
            for (const QRectF& band : digits) {
                const QRectF common = place.intersected(band);
                if (!common.isEmpty()) area += DIGITS_WEIGHT * common.width() * common.height();
            }
            const double distance = QLineF(place.topLeft(), preferred).length();
            // Starting from infinity, the first candidate always becomes the best.
            if (area < best_area - 1e-9 || (area < best_area + 1e-9 && distance < best_distance)) {
                best = place.topLeft();
                best_area = area;
                best_distance = distance;
            }
        }
    }
    return best;
}

// The chosen elements in stacking order, each as its dict, plus this document's uid as the source,
// written as compact JSON.
QByteArray LabelDocument::clipboard_data(const QList<ResizableItem*>& items) const {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (ResizableItem* item : in_stacking_order(elements(), items)) array.push_back(item->to_dict());
    nlohmann::ordered_json data;
    data["source"] = _uid.toStdString();
    data["items"] = std::move(array);
    return QByteArray::fromStdString(json_writer::write_compact(data));
}

// Anything but an object with an items array gives no records, entries that record_from_json
// rejects are skipped, and data from this same document moves 2 mm down and right so a paste does
// not sit exactly on the originals.
std::vector<ElementRecord> LabelDocument::records_from_clipboard(const QByteArray& data) const {
    std::vector<ElementRecord> records;
    try {
        const auto parsed = nlohmann::ordered_json::parse(data.toStdString());
        if (!parsed.is_object()) return records;
        const auto items = parsed.find("items");
        if (items == parsed.end() || !items->is_array()) return records;
        for (const auto& object : *items)
            if (auto record = record_from_json(object)) records.push_back(std::move(*record));
        const auto source = parsed.find("source");
        const bool here = source != parsed.end() && source->is_string() &&
                          QString::fromStdString(source->get<std::string>()) == _uid;
        if (here) {
            for (ElementRecord& record : records) {
                record.x += PASTE_OFFSET_MM;
                record.y += PASTE_OFFSET_MM;
            }
        }
    } catch (const std::exception&) {
        // Not ours or damaged: nothing to paste.
        records.clear();
    }
    return records;
}

// Keeps the members of list that are in elements, in elements' order; duplicates in list and items
// outside elements drop out.
QList<ResizableItem*> in_stacking_order(const QList<ResizableItem*>& elements,
                                        const QList<ResizableItem*>& list) {
    QList<ResizableItem*> result;
    for (ResizableItem* item : elements)
        if (list.contains(item)) result.append(item);
    return result;
}
