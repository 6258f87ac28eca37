#pragma once
// The undo commands of a label document. Every change to a design is one of
// these on the document's QUndoStack (LabelDocument pushes them).

#include <QList>
#include <QString>
#include <QUndoCommand>
#include <vector>

#include "model/records.h"
#include "scene/label_document.h"

class BarcodeItem;
class LabelDocument;
class ResizableItem;

// Elements entering or leaving the design, or the stacking order changing.
// `added` are owned by the command while it is undone (outside the scene),
// `removed` while it is done, so undo gives back the very same objects.
class StructureCommand : public QUndoCommand {
public:
    struct Change {
        QList<ResizableItem*> added;
        QList<ResizableItem*> removed;
        QList<ResizableItem*> order_before;  // topmost first
        QList<ResizableItem*> order_after;
        BarcodeItem* barcode_before = nullptr;
        BarcodeItem* barcode_after = nullptr;
        bool select_added = true;
    };

    StructureCommand(LabelDocument* document, Change change, const QString& text);
    ~StructureCommand() override;

    void redo() override;
    void undo() override;

private:
    LabelDocument* _document;
    Change _change;
    bool _done = false;
};

// Members of existing elements changing: each element goes from its record
// `before` to `after`. Steps with the same merge key on the same elements,
// pushed right after each other, become one.
class PropertyCommand : public QUndoCommand {
public:
    static constexpr int MERGE_ID = 1;

    // With a `parent`, the step is part of the parent's (which owns it).
    PropertyCommand(QList<ResizableItem*> items, std::vector<ElementRecord> before,
                    std::vector<ElementRecord> after, const QString& text, const QString& merge_key,
                    QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;
    int id() const override { return _merge_key.isEmpty() ? -1 : MERGE_ID; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    QList<ResizableItem*> _items;
    std::vector<ElementRecord> _before;
    std::vector<ElementRecord> _after;
    QString _merge_key;
};

// The label's size and stock changing; child commands (elements brought
// back onto a smaller label) are done after the size and undone before it.
class LabelSizeCommand : public QUndoCommand {
public:
    LabelSizeCommand(LabelDocument* document, double width_before, double height_before,
                     const QString& stock_before, double width_after, double height_after,
                     const QString& stock_after, const QString& text = QStringLiteral("Tamaño de la etiqueta"));

    void redo() override;
    void undo() override;

private:
    LabelDocument* _document;
    double _width_before;
    double _height_before;
    QString _stock_before;
    double _width_after;
    double _height_after;
    QString _stock_after;
};

// "Escalar el diseño": the label's size and stock changing with every one
// of `items` scaled with it, its centre and box by the label's change across
// and down, in one step. Pictures keep their proportions (the smaller
// factor); a box turned a quarter takes the factors crosswise.
class ScaleDesignCommand : public LabelSizeCommand {
public:
    ScaleDesignCommand(LabelDocument* document, const QList<ResizableItem*>& items, double width_after,
                       double height_after, const QString& stock_after);
};

// `record` with its centre and box scaled by `sx` across and `sy` down, as
// ScaleDesignCommand scales each element.
ElementRecord scaled_record(const ElementRecord& record, double sx, double sy);

// The driving barcode's data changing (one PropertyCommand child), together
// with the width its box gives back on leaving QR, so undo and redo restore
// that memory along with the box.
class BarcodeCommand : public QUndoCommand {
public:
    using Squared = LabelDocument::SquaredBarcode;

    BarcodeCommand(LabelDocument* document, Squared before, Squared after, const QString& text);

    void redo() override;
    void undo() override;

private:
    LabelDocument* _document;
    Squared _before;
    Squared _after;
};
