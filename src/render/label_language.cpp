#include "render/label_language.h"

#include <algorithm>
#include <cmath>

namespace label_language {

namespace {

using Language = config::LabelPrinter::Language;
using Media = config::LabelPrinter::Media;

constexpr double MM_PER_INCH = 25.4;

int dots(double mm, int dpi) {
    return static_cast<int>(std::lround(mm * dpi / MM_PER_INCH));
}

// A length for TSPL's "mm" arguments: two decimals at most, a point as the decimal sign.
QByteArray mm_text(double mm) {
    QByteArray text = QByteArray::number(std::round(mm * 100.0) / 100.0, 'f', 2);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

// The ZPL repeat count of `n` (1 … 419) hex digits: 'z' for 400, 'g'…'y' for
// 20…380 and 'G'…'Y' for 1…19, added together.
void append_count(QByteArray& out, int n) {
    if (n >= 400) {
        out += 'z';
        n -= 400;
    }
    if (n >= 20) {
        out += static_cast<char>('g' + n / 20 - 1);
        n %= 20;
    }
    if (n > 0) out += static_cast<char>('G' + n - 1);
}

// The image drawn from the label's corner: the part a negative offset leaves on the label.
QImage shifted(const QImage& mono, QPoint offset_dots) {
    const int cut_x = std::max(0, -offset_dots.x());
    const int cut_y = std::max(0, -offset_dots.y());
    if (cut_x == 0 && cut_y == 0) return mono;
    return mono.copy(cut_x, cut_y, std::max(1, mono.width() - cut_x), std::max(1, mono.height() - cut_y));
}

// Each row's bytes with bit 1 for black, whatever the image's colour table says.
QByteArray row_bytes(const QImage& mono, int y, bool one_is_black) {
    const int bytes = (mono.width() + 7) / 8;
    QByteArray row(reinterpret_cast<const char*>(mono.constScanLine(y)), bytes);
    if (!one_is_black) {
        for (char& c : row) c = static_cast<char>(~c);
        // The bits past the right edge stay white.
        if (mono.width() % 8) row[bytes - 1] = static_cast<char>(row[bytes - 1] & (0xFF << (8 - mono.width() % 8)));
    }
    return row;
}

bool black_is_one(const QImage& mono) {
    return mono.colorCount() < 2 || qGray(mono.color(1)) < qGray(mono.color(0));
}

QByteArray zpl_label(const JobSettings& job, const QImage& image, qint64 copies) {
    const bool one_black = black_is_one(image);
    const int row_len = (image.width() + 7) / 8;
    const qint64 total = static_cast<qint64>(row_len) * image.height();
    QByteArray out;
    out.reserve(256 + row_len * 2 * image.height() / 4);
    out += "^XA\n";
    out += "^PW" + QByteArray::number(dots(job.label_mm.width(), job.dpi)) + '\n';
    out += "^LL" + QByteArray::number(dots(job.label_mm.height(), job.dpi)) + '\n';
    out += job.media == Media::Gap ? "^MNY\n" : job.media == Media::Mark ? "^MNM\n" : "^MNN\n";
    out += "^PR" + QByteArray::number(job.speed) + '\n';
    out += "^LH" + QByteArray::number(std::max(0, job.offset_dots.x())) + ',' +
           QByteArray::number(std::max(0, job.offset_dots.y())) + '\n';
    out += "^FO0,0^GFA," + QByteArray::number(total) + ',' + QByteArray::number(total) + ',' +
           QByteArray::number(row_len) + ',';
    QByteArray previous;
    for (int y = 0; y < image.height(); ++y) {
        const QByteArray row = row_bytes(image, y, one_black);
        out += zpl_row(row, previous);
        previous = row;
    }
    out += "^FS\n";
    out += "^PQ" + QByteArray::number(copies) + '\n';
    out += "^XZ\n";
    return out;
}

QByteArray tspl_label(const QImage& image, qint64 copies) {
    const bool one_black = black_is_one(image);
    const int row_len = (image.width() + 7) / 8;
    QByteArray out;
    out.reserve(64 + row_len * image.height());
    out += "CLS\r\n";
    out += "BITMAP 0,0," + QByteArray::number(row_len) + ',' + QByteArray::number(image.height()) + ",0,";
    for (int y = 0; y < image.height(); ++y) {
        // TSPL prints a dot for bit 0.
        QByteArray row = row_bytes(image, y, one_black);
        for (char& c : row) c = static_cast<char>(~c);
        out += row;
    }
    out += "\r\nPRINT " + QByteArray::number(copies) + "\r\n";
    return out;
}

}  // namespace

JobSettings job_settings(const config::LabelPrinter& printer, QSizeF label_mm, QPointF offset_mm) {
    JobSettings job;
    job.language = printer.language;
    job.label_mm = label_mm;
    job.gap_mm = printer.media == Media::Continuous ? 0.0 : printer.gap_mm;
    job.media = printer.media;
    job.dpi = printer.dpi;
    job.darkness = std::clamp(printer.darkness, config::min_darkness(printer.language),
                              config::max_darkness(printer.language));
    job.speed = std::clamp(printer.speed, config::MIN_LABEL_SPEED, config::MAX_LABEL_SPEED);
    job.offset_dots = QPoint(dots(offset_mm.x(), printer.dpi), dots(offset_mm.y(), printer.dpi));
    return job;
}

QByteArray job_start(const JobSettings& job) {
    if (job.language == Language::Zpl) {
        // Darkness for the whole job; the rest goes with each label's format.
        return "~SD" + QByteArray::number(job.darkness).rightJustified(2, '0') + '\n';
    }
    QByteArray out;
    out += "SIZE " + mm_text(job.label_mm.width()) + " mm," + mm_text(job.label_mm.height()) + " mm\r\n";
    if (job.media == Media::Mark)
        out += "BLINE " + mm_text(job.gap_mm) + " mm,0 mm\r\n";
    else
        out += "GAP " + mm_text(job.gap_mm) + " mm,0 mm\r\n";
    out += "DENSITY " + QByteArray::number(job.darkness) + "\r\n";
    out += "SPEED " + QByteArray::number(job.speed) + "\r\n";
    out += "REFERENCE " + QByteArray::number(std::max(0, job.offset_dots.x())) + ',' +
           QByteArray::number(std::max(0, job.offset_dots.y())) + "\r\n";
    return out;
}

QByteArray label(const JobSettings& job, const QImage& mono, qint64 copies) {
    const QImage image = shifted(mono, job.offset_dots);
    return job.language == Language::Zpl ? zpl_label(job, image, copies) : tspl_label(image, copies);
}

QByteArray zpl_row(const QByteArray& row, const QByteArray& previous) {
    if (!previous.isEmpty() && row == previous) return QByteArrayLiteral(":");
    const QByteArray hex = row.toHex().toUpper();
    // A rest of the row that is all zeros or all ones is one character.
    int end = static_cast<int>(hex.size());
    char rest = 0;
    if (end > 0 && (hex.back() == '0' || hex.back() == 'F')) {
        const char fill = hex.back();
        while (end > 0 && hex[end - 1] == fill) --end;
        rest = fill == '0' ? ',' : '!';
    }
    QByteArray out;
    out.reserve(end + 1);
    for (int i = 0; i < end;) {
        int run = 1;
        while (i + run < end && hex[i + run] == hex[i]) ++run;
        for (int left = run; left > 0;) {
            const int chunk = std::min(left, 419);
            if (chunk > 1) append_count(out, chunk);
            out += hex[i];
            left -= chunk;
        }
        i += run;
    }
    if (rest) out += rest;
    return out;
}

QString language_name(config::LabelPrinter::Language language) {
    return language == Language::Zpl ? QStringLiteral("ZPL II") : QStringLiteral("TSPL");
}

}  // namespace label_language
