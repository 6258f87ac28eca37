#pragma once
// The labels of a job, drawn one by one by their place in it.

#include <QRectF>
#include <QtGlobal>
#include <functional>
#include <utility>

class QPainter;

// What a job prints: how many labels, and each one by its place in the job.
// A print job asks for them in order, once per label per run (print, PDF
// and every preview pass). Counted in 64 bits: a count too large to print
// is refused by the job, never wrapped around.
class LabelSource {
public:
    virtual ~LabelSource() = default;
    virtual qint64 count() const = 0;
    // Draws label `index` (from 0) into `target` (device coordinates).
    virtual void draw(qint64 index, QPainter* painter, const QRectF& target) = 0;
    // True when every label is the same picture: a label printer is sent it
    // once with a count, and a roll for a PDF file or a system printer is
    // drawn once (output::print_roll_copies).
    virtual bool all_alike() const { return false; }
};

// `copies` of one label: the single label of the designer, or its copies in
// the batch dialog.
class RepeatedLabel : public LabelSource {
public:
    using Draw = std::function<void(QPainter*, const QRectF&)>;
    RepeatedLabel(Draw draw, qint64 copies) : _draw(std::move(draw)), _copies(copies) {}

    qint64 count() const override { return _copies; }
    void draw(qint64, QPainter* painter, const QRectF& target) override { _draw(painter, target); }
    bool all_alike() const override { return true; }

private:
    Draw _draw;
    qint64 _copies;
};
