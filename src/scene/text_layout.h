#pragma once
// The one layout of a text element: which lines, at which letter size, where
// in the box. The canvas item draws it and every output draws the item, and
// print jobs ask it for the size a value gets, so a text is set the same
// everywhere. Measured from the glyphs' outline bounds, cached per font.

#include <QFont>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <optional>

#include "model/records.h"

// How a text is set in its box: one font at a reference pixel size drawn
// through a painter scaled by `scale`, so sizes step finely.
struct TextLayout {
    // The pixel size of `font`; the letter size on the label is REFERENCE_PX × scale mm.
    static constexpr double REFERENCE_PX = 200.0;

    QFont font;                // family, weight, slant and underline at REFERENCE_PX
    double scale = 1.0;        // millimetres per reference pixel
    QStringList lines;         // split at "\n", and at word boundaries when wrapping
    QList<QPointF> baselines;  // left end of each line's baseline, in mm
    double cap_height_mm = 0;  // height of the capitals as drawn
    double size_pt = 0;        // the letter size drawn, in points
    // False when the lines run out of the box: a size the box does not shrink
    // ("fit" off) that is too large for it, or a size too small to draw.
    bool fits = true;
};

// Points per millimetre, for letter sizes.
constexpr double PT_PER_MM = 72.0 / 25.4;
// Letter sizes a user can type.
constexpr double MIN_SIZE_PT = 4.0;
constexpr double MAX_SIZE_PT = 200.0;

// The layout of a text record in its box (record.w × record.h mm). Without a
// size the box decides: capitals at most 82 % of the line height, every line
// with its accents and descenders inside the box, the widest line within the
// width. A size is the largest used while "fit" is on and the size used
// when it is off. `shared_size_pt`, when given, replaces the record's size
// (one size for an element across a print job). Needs a QGuiApplication.
TextLayout layout_text(const ElementRecord& record, std::optional<double> shared_size_pt = std::nullopt);
