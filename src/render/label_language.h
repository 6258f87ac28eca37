#pragma once
// The byte streams label printers understand, made from 1-bit label images
// (output::render_mono): ZPL II (each label a ^GFA graphic, Z64 — zlib and
// Base64 with its CRC — or the ZPL compression scheme, whichever is shorter)
// and TSPL (a barcode's bars as BARs, the rest of the ink in BITMAP boxes).
// The printer's media, darkness, speed and calibration offset go with the
// job; identical labels are sent once with a quantity.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "base/config.h"

namespace label_language {

// What a job stream needs besides its label images.
struct JobSettings {
    config::LabelPrinter::Language language = config::LabelPrinter::Language::Zpl;
    QSizeF label_mm;        // the label as it is fed: across the head × along the feed
    double gap_mm = 0.0;    // gap or black mark between labels
    config::LabelPrinter::Media media = config::LabelPrinter::Media::Gap;
    int dpi = 203;
    int darkness = 15;      // in the language's own range (config::min_darkness … max_darkness)
    int speed = 4;          // inches per second
    QPoint offset_dots;     // the printer's calibration: positive moves the print right and down
};

// The settings of `printer` for a job whose labels are `label_mm` as fed
// (turned already for a roll fed sideways), with the calibration
// `offset_mm` (millimetres, positive right and down).
JobSettings job_settings(const config::LabelPrinter& printer, QSizeF label_mm, QPointF offset_mm);

// The commands that open a job: media size and kind, darkness, speed and
// the calibration offset (TSPL sets them once; ZPL sets darkness once and
// repeats the rest in every label's format).
QByteArray job_start(const JobSettings& job);

// One label printed `copies` times. `mono` is a 1-bit image whose colour 1
// is black (output::render_mono); it is drawn from the label's top-left
// corner (a negative calibration offset cuts off its first dots).
QByteArray label(const JobSettings& job, const QImage& mono, qint64 copies);

// A row of a 1-bit image as ZPL's compressed hexadecimal (each byte two hex
// digits, runs as repeat counts, ',' for a rest of zeros, '!' for a rest of
// ones, ':' for a row equal to `previous`). `previous` is empty for the first row.
QByteArray zpl_row(const QByteArray& row, const QByteArray& previous);

// "ZPL II" or "TSPL", as the windows and the command line name them.
QString language_name(config::LabelPrinter::Language language);

}  // namespace label_language
