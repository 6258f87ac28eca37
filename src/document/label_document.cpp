/*
 * Holds one editable label design, made of a LabelScene with its items, an undo stack and a
 * per-document uid. Each public edit builds a before-and-after snapshot and pushes it on the stack
 * as a command: StructureCommand for adding, removing and restacking, PropertyCommand for element
 * records, and LabelSizeCommand for the label size. Mouse drags and handle resizes change items
 * directly in the scene, so MouseRecorder snapshots records on press and turns the difference into
 * one step on release. The stack's clean state drives the modified flag. reset() rebuilds
 * everything from a LabelDesign and clears the history.
 */
#include "document/label_document.h"

#include <QEvent>
#include <QGraphicsSceneMouseEvent>
#include <QJsonDocument>
#include <QUndoStack>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "document/commands.h"
#include "document/items.h"
#include "document/label_scene.h"
#include "json_writer.h"

namespace {

// How far a paste into the design it was copied from (and a duplicate) lands
// from the originals, down and right.
constexpr double PASTE_OFFSET_MM = 2.0;

std::vector<ElementRecord> records_of_list(const QList<ResizableItem*>& items) {
    return records_of(items);
}

// The scene's mouse presses and releases: a drag or a handle resize becomes
// one step, recorded on release from what the press saw.
class MouseRecorder : public QObject {
public:
    // Parented to the document, so Qt deletes it along with the document.
    explicit MouseRecorder(LabelDocument* document) : QObject(document), _document(document) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::GraphicsSceneMousePress) {
            // Only the left button starts a step; other buttons are ignored on both press and
            // release.
            if (static_cast<QGraphicsSceneMouseEvent*>(event)->button() == Qt::LeftButton) {
                // Every element is snapshotted, because which ones a drag or resize touched is
                // only known at release.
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
        // Returning false lets the scene handle the event as usual; the filter only observes.
        return false;
    }

private:
    void finish() {
        // Only elements still in the design; nothing can leave it during a drag, but be sure.
        const QList<ResizableItem*> now = _document->elements();
        QList<ResizableItem*> items;
        std::vector<ElementRecord> before;
        bool resized = false;
        for (qsizetype i = 0; i < _items.size(); ++i) {
            // _items and _before were filled in parallel at press, so index i pairs an item with
            // its old record.
            if (!now.contains(_items[i])) continue;
            const ElementRecord& old = _before[static_cast<size_t>(i)];
            const ElementRecord current = _items[i]->to_record();
            if (current == old) continue;
            // Any width or height change names the whole step a resize, even if the other items
            // only moved.
            resized = resized || current.w != old.w || current.h != old.h;
            items.append(_items[i]);
            before.push_back(old);
        }
        _items.clear();
        _before.clear();
        if (items.isEmpty()) return;
        // The command's before records are the press snapshot, and its after records are what the
        // items hold now.
        _document->record_change(items, before,
                                 resized ? QStringLiteral("Cambiar tamaño") : QStringLiteral("Mover"));
    }

    LabelDocument* _document;
    QList<ResizableItem*> _items;
    std::vector<ElementRecord> _before;
    bool _pressed = false;
};

}  // namespace

const QString LabelDocument::MIME_TYPE = QStringLiteral("application/x-orlimba-elements+json");

// A new document starts as an empty 50 by 30 label with a clean stack and a fresh uid for
// clipboard tagging.
LabelDocument::LabelDocument(QObject* parent)
    : QObject(parent),
      _scene(std::make_unique<LabelScene>(50.0, 30.0)),
      _stack(std::make_unique<QUndoStack>()),
      _uid(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    _scene->installEventFilter(new MouseRecorder(this));
    connect(_stack.get(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        // cleanChanged can repeat a state, so modified_changed is only emitted on a real change.
        if (_modified == !clean) return;
        _modified = !clean;
        emit modified_changed(_modified);
    });
}

LabelDocument::~LabelDocument() {
    // Commands go before the scene (member order); nobody hears them go.
    _stack->blockSignals(true);
    _stack->clear();
    _scene->blockSignals(true);
}

bool LabelDocument::is_modified() const {
    return !_stack->isClean();
}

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

LabelDesign LabelDocument::design() const {
    return LabelDesign{_scene->width_mm(), _scene->height_mm(), records_of(_scene->content_items())};
}

QString LabelDocument::document_text() const {
    return write_document(_scene->content_items());
}

void LabelDocument::reset(const LabelDesign& design) {
    // The history goes first, so no command is left holding items that are deleted below.
    _stack->clear();
    _barcode = nullptr;
    const QList<ResizableItem*> old = _scene->content_items();
    for (ResizableItem* item : old) {
        item->setSelected(false);
        _scene->removeItem(item);
        // Takes ownership of the item removed from the scene; it is deleted at the end of the
        // iteration.
        std::unique_ptr<ResizableItem> doomed(item);
    }
    _scene->set_label_size(design.width_mm, design.height_mm);
    const QList<ResizableItem*> added = ::add_records(design.records, *_scene);
    for (ResizableItem* item : added)
        if (auto* barcode = qgraphicsitem_cast<BarcodeItem*>(item)) _barcode = barcode;
    _apply_order(added);
    // A freshly loaded design counts as unmodified.
    _stack->setClean();
    emit label_size_changed(design.width_mm, design.height_mm);
}

// The list runs front to back: for three items, z becomes 2, 1, 0, so index 0 is drawn on top.
void LabelDocument::_apply_order(const QList<ResizableItem*>& order) {
    // Distinct stacking values in list order: the order is the document order,
    // whatever was added when.
    const auto n = order.size();
    for (qsizetype i = 0; i < n; ++i) {
        const double z = static_cast<double>(n - 1 - i);
        // Only differing values are set, which avoids needless scene updates.
        if (order[i]->zValue() != z) order[i]->setZValue(z);
    }
}

void LabelDocument::_set_barcode_ref(BarcodeItem* barcode) {
    _barcode = barcode;
}

void LabelDocument::_apply_label_size(double width_mm, double height_mm) {
    _scene->set_label_size(width_mm, height_mm);
    emit label_size_changed(width_mm, height_mm);
}

QList<ResizableItem*> LabelDocument::add_records(const std::vector<ElementRecord>& records,
                                                 const QString& text, bool select, bool above_boxes) {
    std::vector<std::unique_ptr<ResizableItem>> items;
    items.reserve(records.size());
    for (const ElementRecord& record : records) items.push_back(item_from_record(record));
    return add_items(std::move(items), text, select, above_boxes);
}

QList<ResizableItem*> LabelDocument::add_items(std::vector<std::unique_ptr<ResizableItem>> items,
                                               const QString& text, bool select, bool above_boxes) {
    // An empty input pushes no command and returns an empty list.
    if (items.empty()) return {};
    StructureCommand::Change change;
    // Owned by the command from here on.
    for (auto& item : items) change.added.append(item.release());
    change.order_before = elements();
    change.order_after = change.order_before;
    // Index 0 is the front, so without above_boxes the new items go on top of everything.
    qsizetype at = 0;
    if (above_boxes) {
        // Just above the topmost box, or at the very bottom without one.
        at = change.order_after.size();
        // Example: for the order [text, box, barcode, box] the index is 1, so new items land
        // between the text and the first box.
        for (qsizetype i = 0; i < change.order_after.size(); ++i) {
            if (change.order_after[i]->type() == RectItem::Type) {
                at = i;
                break;
            }
        }
    }
    // The added items keep their relative order at the insertion point.
    for (qsizetype i = 0; i < change.added.size(); ++i) change.order_after.insert(at + i, change.added[i]);
    change.barcode_before = _barcode;
    change.barcode_after = _barcode;
    // An existing barcode stays the reference; only when there is none does the first added
    // barcode take that role.
    if (!_barcode) {
        for (ResizableItem* item : std::as_const(change.added)) {
            if (auto* barcode = qgraphicsitem_cast<BarcodeItem*>(item)) {
                change.barcode_after = barcode;
                break;
            }
        }
    }
    change.select_added = select;
    // Copied first, because the change is moved into the command on the next line.
    const QList<ResizableItem*> added = change.added;
    // QUndoStack::push runs the command's redo at once, so the items are in the scene when this
    // returns.
    _stack->push(new StructureCommand(this, std::move(change), text));
    return added;
}

void LabelDocument::remove(const QList<ResizableItem*>& items, const QString& text) {
    const QList<ResizableItem*> order = elements();
    StructureCommand::Change change;
    // Keeps only items in the design, in document order; if none are left, no step is pushed.
    change.removed = in_stacking_order(order, items);
    if (change.removed.isEmpty()) return;
    change.order_before = order;
    for (ResizableItem* item : order)
        if (!change.removed.contains(item)) change.order_after.append(item);
    change.barcode_before = _barcode;
    // When the referenced barcode is removed, the reference is cleared; barcode_before lets undo
    // bring it back.
    change.barcode_after =
        change.removed.contains(static_cast<ResizableItem*>(_barcode)) ? nullptr : _barcode;
    change.select_added = false;
    _stack->push(new StructureCommand(this, std::move(change), text));
}

void LabelDocument::restack(const QList<ResizableItem*>& items, bool front) {
    const QList<ResizableItem*> order = elements();
    const QList<ResizableItem*> moving = in_stacking_order(order, items);
    if (moving.isEmpty()) return;
    QList<ResizableItem*> rest;
    for (ResizableItem* item : order)
        if (!moving.contains(item)) rest.append(item);
    // Moving items keep their relative order and go to the front (start of the list) or to the
    // back.
    const QList<ResizableItem*> after = front ? moving + rest : rest + moving;
    // A restack that changes nothing, such as bringing the front item forward, adds no undo step.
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

// items and after are paired by index, and after must be at least as long as items. Only pairs
// whose record actually differs are put in the command.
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

void LabelDocument::record_change(const QList<ResizableItem*>& items,
                                  const std::vector<ElementRecord>& before, const QString& text) {
    if (items.isEmpty()) return;
    // Pushing runs redo, which applies what the elements already hold.
    _stack->push(new PropertyCommand(items, before, records_of(items), text, QString()));
}

void LabelDocument::move_by(const QList<ResizableItem*>& items, const QPointF& delta,
                            const QString& merge_key) {
    // The offset is added to each record's x and y; unchanged records are then dropped by
    // change().
    std::vector<ElementRecord> after = records_of(items);
    for (ElementRecord& record : after) {
        record.x += delta.x();
        record.y += delta.y();
    }
    change(items, after, QStringLiteral("Mover"), merge_key);
}

void LabelDocument::set_barcode(const QString& code, const QString& symbology) {
    if (_barcode) {
        ElementRecord record = _barcode->to_record();
        record.code = code;
        record.symbology = symbology;
        // An existing barcode keeps its position and size; only its code and symbology change.
        change({_barcode}, {record}, QStringLiteral("Código de barras"));
        return;
    }
    ElementRecord record;
    record.kind = ElementRecord::Kind::Barcode;
    record.code = code;
    record.symbology = symbology;
    // Sized from the label, e.g. a 50 by 30 label gives a 42.5 by 14.4 barcode; it is added
    // without being selected.
    record.w = width_mm() * 0.85;
    record.h = height_mm() * 0.48;
    add_records({record}, QStringLiteral("Código de barras"), false);
}

void LabelDocument::set_label_size(double width_mm, double height_mm) {
    // Exact comparison, so setting the current size pushes nothing.
    if (width_mm == _scene->width_mm() && height_mm == _scene->height_mm()) return;
    _stack->push(new LabelSizeCommand(this, _scene->width_mm(), _scene->height_mm(), width_mm, height_mm));
}

QByteArray LabelDocument::clipboard_data(const QList<ResizableItem*>& items) const {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    // Elements are written in front-to-back document order, whatever order the selection list has.
    for (ResizableItem* item : in_stacking_order(elements(), items)) array.push_back(item->to_dict());
    nlohmann::ordered_json data;
    // The uid lets records_from_clipboard tell whether a paste comes from this document.
    data["source"] = _uid.toStdString();
    data["items"] = std::move(array);
    return QByteArray::fromStdString(json_writer::write_compact(data));
}

std::vector<ElementRecord> LabelDocument::records_from_clipboard(const QByteArray& data) const {
    std::vector<ElementRecord> records;
    try {
        // parse throws on malformed text; the catch below turns that into an empty result.
        const auto parsed = nlohmann::ordered_json::parse(data.toStdString());
        if (!parsed.is_object()) return records;
        const auto items = parsed.find("items");
        if (items == parsed.end() || !items->is_array()) return records;
        for (const auto& object : *items)
            if (auto record = record_from_json(object)) records.push_back(std::move(*record));
        const auto source = parsed.find("source");
        const bool here = source != parsed.end() && source->is_string() &&
                          QString::fromStdString(source->get<std::string>()) == _uid;
        // Only pastes into the source document are shifted. The offset is applied to the clipboard
        // data each time, so pasting the same data again lands at the same spot.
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

// Returns the members of list in the order they have in elements; entries not in elements are
// dropped, and duplicates in list count once.
QList<ResizableItem*> in_stacking_order(const QList<ResizableItem*>& elements,
                                        const QList<ResizableItem*>& list) {
    QList<ResizableItem*> result;
    for (ResizableItem* item : elements)
        if (list.contains(item)) result.append(item);
    return result;
}
