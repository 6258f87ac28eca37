/*
 * Undo commands that change a label document through its private hooks. StructureCommand moves the
 * same element objects in and out of the scene and deletes, when destroyed, those left outside it.
 * PropertyCommand sets elements to recorded states, pairing items and records by index.
 * LabelSizeCommand sets the label size, runs its children after it on redo and before it on undo.
 * ScaleDesignCommand precomputes scaled records into a child PropertyCommand, and BarcodeCommand
 * sets the document's squared-barcode memory after its children.
 */
#include "scene/commands.h"

#include <QGraphicsScene>
#include <algorithm>
#include <cmath>
#include <memory>

#include "scene/items.h"
#include "scene/label_document.h"
#include "scene/label_scene.h"

namespace {

void take_out(QGraphicsScene* scene, ResizableItem* item) {
    // Deselecting first removes the handles, as the element expects.
    item->setSelected(false);
    scene->removeItem(item);
}

}  // namespace

StructureCommand::StructureCommand(LabelDocument* document, Change change, const QString& text)
    : QUndoCommand(text), _document(document), _change(std::move(change)) {}

StructureCommand::~StructureCommand() {
    // Whatever is outside the scene in the command's current state is the command's.
    const QList<ResizableItem*>& owned = _done ? _change.removed : _change.added;
    for (ResizableItem* item : owned) std::unique_ptr<ResizableItem> doomed(item);
}

void StructureCommand::redo() {
    LabelScene* scene = _document->scene();
    // Selection is cleared only when the added items are about to become the selection.
    if (_change.select_added && !_change.added.isEmpty()) scene->clearSelection();
    for (ResizableItem* item : std::as_const(_change.removed)) take_out(scene, item);
    for (ResizableItem* item : std::as_const(_change.added)) scene->addItem(item);
    _document->_apply_order(_change.order_after);
    _document->_set_barcode_ref(_change.barcode_after);
    if (_change.select_added)
        for (ResizableItem* item : std::as_const(_change.added)) item->setSelected(true);
    _done = true;
}

void StructureCommand::undo() {
    LabelScene* scene = _document->scene();
    for (ResizableItem* item : std::as_const(_change.added)) take_out(scene, item);
    // The restored items then end up as the whole selection.
    if (!_change.removed.isEmpty()) scene->clearSelection();
    for (ResizableItem* item : std::as_const(_change.removed)) scene->addItem(item);
    _document->_apply_order(_change.order_before);
    _document->_set_barcode_ref(_change.barcode_before);
    for (ResizableItem* item : std::as_const(_change.removed)) item->setSelected(true);
    _done = false;
}

// ---------------------------------------------------------------------------

PropertyCommand::PropertyCommand(QList<ResizableItem*> items, std::vector<ElementRecord> before,
                                 std::vector<ElementRecord> after, const QString& text,
                                 const QString& merge_key, QUndoCommand* parent)
    : QUndoCommand(text, parent),
      _items(std::move(items)),
      _before(std::move(before)),
      _after(std::move(after)),
      _merge_key(merge_key) {}

void PropertyCommand::redo() {
    // _items[i] takes _after[i], so both record vectors must be at least as long as _items.
    for (qsizetype i = 0; i < _items.size(); ++i) _items[i]->apply_record(_after[static_cast<size_t>(i)]);
}

void PropertyCommand::undo() {
    for (qsizetype i = 0; i < _items.size(); ++i) _items[i]->apply_record(_before[static_cast<size_t>(i)]);
}

bool PropertyCommand::mergeWith(const QUndoCommand* other) {
    // QUndoStack calls this only for a newly pushed command with the same id(), here MERGE_ID.
    const auto* next = static_cast<const PropertyCommand*>(other);
    if (next->_merge_key != _merge_key || next->_items != _items) return false;
    // The merged step keeps this one's _before and takes the newer _after, so one undo goes back
    // past both.
    _after = next->_after;
    return true;
}

// ---------------------------------------------------------------------------

LabelSizeCommand::LabelSizeCommand(LabelDocument* document, double width_before, double height_before,
                                   const QString& stock_before, double width_after, double height_after,
                                   const QString& stock_after, const QString& text)
    : QUndoCommand(text),
      _document(document),
      _width_before(width_before),
      _height_before(height_before),
      _stock_before(stock_before),
      _width_after(width_after),
      _height_after(height_after),
      _stock_after(stock_after) {}

void LabelSizeCommand::redo() {
    // The size is set before QUndoCommand::redo runs the children, and undo undoes them before the
    // old size returns.
    _document->_apply_label_size(_width_after, _height_after, _stock_after);
    QUndoCommand::redo();
}

void LabelSizeCommand::undo() {
    QUndoCommand::undo();
    _document->_apply_label_size(_width_before, _height_before, _stock_before);
}

// Example: x 10, y 5, w 20, h 10, unrotated, sx 2, sy 0.5 gives centre (40, 5), box 40 × 5 and
// corner (20, 2.5), when MIN_MM is at most 5.
ElementRecord scaled_record(const ElementRecord& record, double sx, double sy) {
    ElementRecord scaled = record;
    const double cx = (record.x + record.w / 2.0) * sx;
    const double cy = (record.y + record.h / 2.0) * sy;
    // The box's own sides lie across the label's when it is turned a quarter.
    const double turn = std::fmod(std::abs(record.rot), 180.0);
    // Angles within 45° of 90 modulo 180 swap the factors: 90, −90 and 270 do, 45 and 135 do not.
    const bool crosswise = std::abs(turn - 90.0) < 45.0;
    double fw = crosswise ? sy : sx;
    double fh = crosswise ? sx : sy;
    if (record.kind == ElementRecord::Kind::Image) fw = fh = std::min(sx, sy);
    scaled.w = std::max(MIN_MM, record.w * fw);
    scaled.h = std::max(MIN_MM, record.h * fh);
    // The centre is kept even when MIN_MM enlarged the box.
    scaled.x = cx - scaled.w / 2.0;
    scaled.y = cy - scaled.h / 2.0;
    return scaled;
}

ScaleDesignCommand::ScaleDesignCommand(LabelDocument* document, const QList<ResizableItem*>& items,
                                       double width_after, double height_after, const QString& stock_after)
    : LabelSizeCommand(document, document->width_mm(), document->height_mm(), document->stock(), width_after,
                       height_after, stock_after, QStringLiteral("Escalar el diseño")) {
    // Factors against the current size: a 50 mm width going to 100 mm gives sx 2.
    const double sx = width_after / document->width_mm();
    const double sy = height_after / document->height_mm();
    std::vector<ElementRecord> before;
    std::vector<ElementRecord> after;
    for (const ResizableItem* item : items) {
        before.push_back(item->to_record());
        after.push_back(scaled_record(before.back(), sx, sy));
    }
    // The child belongs to this command and runs after the size change; with no items there is
    // none.
    if (!items.isEmpty())
        new PropertyCommand(items, std::move(before), std::move(after), QStringLiteral("Escalar"), QString(), this);
}

// ---------------------------------------------------------------------------

BarcodeCommand::BarcodeCommand(LabelDocument* document, Squared before, Squared after, const QString& text)
    : QUndoCommand(text), _document(document), _before(before), _after(after) {}

void BarcodeCommand::redo() {
    QUndoCommand::redo();
    _document->_squared = _after;
}

void BarcodeCommand::undo() {
    QUndoCommand::undo();
    _document->_squared = _before;
}
