#pragma once
// The labels of a job that differ label by label.

#include <QRectF>

class QPainter;

// What a batch prints when its labels differ (a merge job): how many, and
// each one by its place in the job. The dialog asks for them in order, once
// per label per run (print, PDF and every preview pass).
class LabelSource {
public:
    virtual ~LabelSource() = default;
    virtual int count() const = 0;
    // Draws label `index` (from 0) into `target` (device coordinates).
    virtual void draw(int index, QPainter* painter, const QRectF& target) = 0;
};
