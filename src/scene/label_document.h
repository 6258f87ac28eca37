#pragma once
// One open label design: its scene, its place in the store (id and name), the
// barcode element the designer's panel drives, and the undo stack through
// which every change to the design goes. A window shows and edits a
// document; it keeps no design state of its own.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QUuid>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "model/records.h"

class BarcodeItem;
class LabelScene;
class QUndoStack;
class ResizableItem;

class LabelDocument : public QObject {
    Q_OBJECT

public:
    // An empty 50 × 30 mm label without elements, no id, an empty name.
    explicit LabelDocument(QObject* parent = nullptr);
    ~LabelDocument() override;

    // Owned by the document.
    LabelScene* scene() const { return _scene.get(); }
    QUndoStack* undo_stack() const { return _stack.get(); }

    // The stored design this document was loaded from or last saved as.
    std::optional<qint64> id() const { return _id; }
    void set_id(std::optional<qint64> id) { _id = id; }
    const QString& name() const { return _name; }
    void set_name(const QString& name) { _name = name; }
    // The store's revision of this design when it was loaded or last saved
    // here, to tell whether another copy of the program changed it since.
    const std::optional<qint64>& stored_revision() const { return _stored_revision; }
    void set_stored_revision(std::optional<qint64> revision) { _stored_revision = revision; }

    // A program-wide identity of this document, so pasted elements know
    // whether they were copied from it.
    const QString& uid() const { return _uid; }

    // The barcode element the panel drives: always an element of the scene,
    // or nullptr when the design has none.
    BarcodeItem* barcode() const { return _barcode; }

    // True when the design differs from the state last loaded or saved
    // (the undo stack is not at its clean index).
    bool is_modified() const;
    // The current state is the stored one.
    void set_saved();

    // The label's size and every element's record, topmost first.
    LabelDesign design() const;
    // The design document text of the current elements.
    QString document_text() const;
    double width_mm() const;
    double height_mm() const;
    // The stock the label is made for, by name, kept in the document text;
    // empty when none was chosen or the size was since set by hand.
    const QString& stock() const { return _stock; }

    // Replaces the whole design without an undo step (loading, a new label):
    // the stack is emptied and clean; the driving barcode becomes the last
    // barcode element in record order.
    // `stock` names the stock the label was made for (none: empty).
    void reset(const LabelDesign& design, const QString& stock = QString());

    // The elements, topmost first.
    QList<ResizableItem*> elements() const;

    // --- Edits: each pushes one command on the stack, or nothing when it would
    // change nothing. Elements passed in must belong to this document's scene.

    // Adds elements built from `records`, topmost first, on top of the others
    // (or, with `above_boxes`, just above the topmost box and below the rest),
    // selects them alone when `select`; returns them. A barcode becomes the
    // driving barcode when the design has none.
    QList<ResizableItem*> add_records(const std::vector<ElementRecord>& records, const QString& text,
                                      bool select = true, bool above_boxes = false);
    // The same for elements already built (not in any scene); the document takes them.
    QList<ResizableItem*> add_items(std::vector<std::unique_ptr<ResizableItem>> items, const QString& text,
                                    bool select = true, bool above_boxes = false);
    // Takes `items` out of the design; undo puts the same objects back at
    // their places in the stacking order.
    void remove(const QList<ResizableItem*>& items, const QString& text);
    // Brings `items` above (front) or below (!front) every other element,
    // keeping their order among themselves.
    void restack(const QList<ResizableItem*>& items, bool front);

    // Applies `after` to each item (same length as items), one step. Steps
    // with the same non-empty `merge_key` on the same items right after each
    // other are one step (an arrow-key run, typing in a field).
    void change(const QList<ResizableItem*>& items, const std::vector<ElementRecord>& after,
                const QString& text, const QString& merge_key = QString());
    // Records the change already made to `items` since `before` (a drag or a
    // handle resize, done by the scene): one step, nothing when nothing moved.
    void record_change(const QList<ResizableItem*>& items, const std::vector<ElementRecord>& before,
                       const QString& text);
    // Moves `items` by `delta` millimetres.
    void move_by(const QList<ResizableItem*>& items, const QPointF& delta,
                 const QString& merge_key = QString());

    // Gives the driving barcode `code` and `symbology`; creates a barcode
    // element (at the label's origin, 85 % × 48 % of the label, square for
    // a matrix symbology: QR, GS1 DataMatrix) when there is none. A change to
    // a matrix symbology makes the box square (its height, about the same
    // centre); a change from one back to a linear
    // symbology gives it a linear proportion again (the width it had before
    // it was squared, when it was squared here and not resized since), in
    // the same step.
    void set_barcode(const QString& code, const QString& symbology);

    // The label's size, exactly as given, one step. Elements wholly on the
    // label that would end off the new one come back onto it in the same
    // step: their places scale with the label, and one larger than the
    // label shrinks to fit. Elements already off the label stay put.
    // A size by hand leaves no stock; `stock` names the one chosen (same
    // step, so undo gives back the stock too). With `scale`, every element's
    // place and size scale with the label instead ("Escalar el diseño").
    void set_label_size(double width_mm, double height_mm, const QString& stock = QString(),
                        bool scale = false);

    // Where a new element of `width_mm` × `height_mm` (unturned) covers the
    // least of the elements already there, each taken with a millimetre of
    // room around it: the top-left corner, inside the label (and a small
    // margin when it fits). The digits under a linear barcode count a
    // thousand times their area, so they are covered only when no other
    // place exists. Among equally good places, the one nearest 10 % of the
    // label from its top-left corner.
    QPointF free_position(double width_mm, double height_mm) const;

    // Copies for the clipboard: {"source": uid, "items": [records]} as JSON.
    QByteArray clipboard_data(const QList<ResizableItem*>& items) const;
    // The records a clipboard text holds, moved 2 mm down and right when it
    // came from this document; empty when it holds none.
    std::vector<ElementRecord> records_from_clipboard(const QByteArray& data) const;

    // MIME type of the elements on the clipboard.
    static const QString MIME_TYPE;

signals:
    // The design became modified (true) or matches the stored state again (false).
    void modified_changed(bool modified);
    // The label size changed (an edit, undo or redo).
    void label_size_changed(double width_mm, double height_mm);
    // A left press on the scene is about to start recording a drag or a
    // handle resize: whoever holds back an edit (the barcode field's typing)
    // applies it now, so it stays a step of its own and is not folded into the move.
    void gesture_starting();

private:
    // The commands apply their steps through these.
    friend class StructureCommand;
    friend class LabelSizeCommand;
    friend class BarcodeCommand;
    // Applies an order (topmost first), the driving barcode, the label's size.
    void _apply_order(const QList<ResizableItem*>& order);
    void _set_barcode_ref(BarcodeItem* barcode);
    void _apply_label_size(double width_mm, double height_mm, const QString& stock);
    std::unique_ptr<LabelScene> _scene;
    // Declared after the scene so it goes first: commands hold elements.
    std::unique_ptr<QUndoStack> _stack;
    std::optional<qint64> _id;
    QString _name;
    QString _stock;
    std::optional<qint64> _stored_revision;
    QString _uid;
    BarcodeItem* _barcode = nullptr;  // not owning
    // The linear width of the barcode last squared for a matrix symbology, to give it back.
    // Part of the undo state: the barcode's steps carry it before and after.
    struct SquaredBarcode {
        const BarcodeItem* item = nullptr;  // compared only, never used
        double side = 0.0;
        double width = 0.0;
    } _squared;
    bool _modified = false;
};

// The items of `list` in the order `elements` has them (topmost first).
QList<ResizableItem*> in_stacking_order(const QList<ResizableItem*>& elements,
                                        const QList<ResizableItem*>& list);
