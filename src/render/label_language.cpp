#include "render/label_language.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace label_language {

namespace {

using Language = config::LabelPrinter::Language;
using Media = config::LabelPrinter::Media;

constexpr double MM_PER_INCH = 25.4;
constexpr char HEX[] = "0123456789ABCDEF";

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

// One row in the ZPL compression scheme, appended to `out`; `previous` is
// null for the first row.
void append_zpl_row(QByteArray& out, const uchar* row, int bytes, const uchar* previous) {
    if (previous && std::memcmp(row, previous, static_cast<size_t>(bytes)) == 0) {
        out += ':';
        return;
    }
    const int digits = 2 * bytes;
    const auto digit = [row](int i) { return (i & 1) ? (row[i >> 1] & 0x0F) : (row[i >> 1] >> 4); };
    // A rest of the row that is all zeros or all ones is one character.
    int end = digits;
    char rest = 0;
    if (end > 0 && (digit(end - 1) == 0 || digit(end - 1) == 0xF)) {
        const int fill = digit(end - 1);
        while (end > 0 && digit(end - 1) == fill) --end;
        rest = fill == 0 ? ',' : '!';
    }
    for (int i = 0; i < end;) {
        const int d = digit(i);
        int run = 1;
        while (i + run < end && digit(i + run) == d) ++run;
        for (int left = run; left > 0;) {
            const int chunk = std::min(left, 419);
            if (chunk > 1) append_count(out, chunk);
            out += HEX[d];
            left -= chunk;
        }
        i += run;
    }
    if (rest) out += rest;
}

// The image drawn from the label's corner: the part a negative offset leaves on the label.
QImage shifted(const QImage& mono, QPoint offset_dots) {
    const int cut_x = std::max(0, -offset_dots.x());
    const int cut_y = std::max(0, -offset_dots.y());
    if (cut_x == 0 && cut_y == 0) return mono;
    return mono.copy(cut_x, cut_y, std::max(1, mono.width() - cut_x), std::max(1, mono.height() - cut_y));
}

bool black_is_one(const QImage& mono) {
    return mono.colorCount() < 2 || qGray(mono.color(1)) < qGray(mono.color(0));
}

// The image's rows one after another, (width + 7) / 8 bytes each, bit 1 for
// black whatever its colour table says, the bits past the right edge white.
QByteArray packed_rows(const QImage& mono) {
    const int row_len = (mono.width() + 7) / 8;
    const bool one_black = black_is_one(mono);
    const uchar edge = mono.width() % 8 ? static_cast<uchar>(0xFF << (8 - mono.width() % 8)) : 0xFF;
    QByteArray rows(qsizetype(row_len) * mono.height(), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(rows.data());
    for (int y = 0; y < mono.height(); ++y, out += row_len) {
        std::memcpy(out, mono.constScanLine(y), static_cast<size_t>(row_len));
        if (!one_black)
            for (int i = 0; i < row_len; ++i) out[i] = static_cast<uchar>(~out[i]);
        out[row_len - 1] &= edge;
    }
    return rows;
}

// The rows in the ZPL compression scheme; empty once it reaches `limit`
// characters (a shorter form is at hand).
QByteArray zpl_acs(const QByteArray& rows, int row_len, qsizetype limit) {
    QByteArray out;
    out.reserve(std::min(limit, rows.size()) + 2 * row_len);
    const auto* data = reinterpret_cast<const uchar*>(rows.constData());
    const int height = row_len > 0 ? static_cast<int>(rows.size() / row_len) : 0;
    for (int y = 0; y < height; ++y) {
        append_zpl_row(out, data + qsizetype(y) * row_len, row_len, y > 0 ? data + qsizetype(y - 1) * row_len : nullptr);
        if (out.size() >= limit) return {};
    }
    return out;
}

// On price labels at 203 dpi (Base64 bytes per label, measured): level 1
// 1963, 4 1774, 6 1700; level 4 keeps a label within 2 KB at about two
// thirds of the default level's time.
constexpr int Z64_LEVEL = 4;

// One deflate state per thread, reset between labels, rather than
// compress2() allocating and freeing its window and hash tables (a few
// hundred KB) for every label. A reset stream gives the same bytes as a
// fresh one.
class Deflater {
public:
    Deflater() { _ok = deflateInit(&_stream, Z64_LEVEL) == Z_OK; }
    ~Deflater() {
        if (_ok) deflateEnd(&_stream);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // The zlib stream of `data` (RFC 1950), or empty when zlib fails.
    QByteArray deflate_all(const QByteArray& data) {
        if (!_ok || deflateReset(&_stream) != Z_OK) return {};
        const uLong bound = deflateBound(&_stream, static_cast<uLong>(data.size()));
        QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        _stream.avail_in = static_cast<uInt>(data.size());
        _stream.next_out = reinterpret_cast<Bytef*>(out.data());
        _stream.avail_out = static_cast<uInt>(bound);
        if (::deflate(&_stream, Z_FINISH) != Z_STREAM_END) return {};
        out.truncate(static_cast<qsizetype>(_stream.total_out));
        return out;
    }

private:
    z_stream _stream{};
    bool _ok = false;
};

QByteArray deflated(const QByteArray& data) {
    thread_local Deflater deflater;
    return deflater.deflate_all(data);
}

// CRC-16 with the polynomial 0x1021, from 0, bits in order (the printer's
// check over the Base64 text of a Z64 graphic), a byte at a time from a table.
quint16 crc16(const char* data, qsizetype size) {
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t{};
        for (int byte = 0; byte < 256; ++byte) {
            auto crc = static_cast<quint16>(byte << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<quint16>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
            t[static_cast<size_t>(byte)] = crc;
        }
        return t;
    }();
    quint16 crc = 0;
    for (qsizetype i = 0; i < size; ++i)
        crc = static_cast<quint16>((crc << 8) ^ table[((crc >> 8) ^ static_cast<uchar>(data[i])) & 0xFF]);
    return crc;
}

// ":Z64:", the zlib stream in Base64, ':' and the CRC of that Base64 text in four hex digits.
QByteArray z64_data(const QByteArray& zlib_stream) {
    // Base64 written straight after the prefix, no intermediate text.
    constexpr char B64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto* in = reinterpret_cast<const uchar*>(zlib_stream.constData());
    const qsizetype n = zlib_stream.size();
    const qsizetype text_size = (n + 2) / 3 * 4;
    QByteArray out(5 + text_size + 5, Qt::Uninitialized);
    char* dst = out.data();
    std::memcpy(dst, ":Z64:", 5);
    char* text = dst + 5;
    char* o = text;
    qsizetype i = 0;
    for (; i + 3 <= n; i += 3) {
        const quint32 v = (quint32(in[i]) << 16) | (quint32(in[i + 1]) << 8) | in[i + 2];
        *o++ = B64[v >> 18];
        *o++ = B64[(v >> 12) & 63];
        *o++ = B64[(v >> 6) & 63];
        *o++ = B64[v & 63];
    }
    if (n - i == 1) {
        const quint32 v = quint32(in[i]) << 16;
        *o++ = B64[v >> 18];
        *o++ = B64[(v >> 12) & 63];
        *o++ = '=';
        *o++ = '=';
    } else if (n - i == 2) {
        const quint32 v = (quint32(in[i]) << 16) | (quint32(in[i + 1]) << 8);
        *o++ = B64[v >> 18];
        *o++ = B64[(v >> 12) & 63];
        *o++ = B64[(v >> 6) & 63];
        *o++ = '=';
    }
    const quint16 crc = crc16(text, text_size);
    *o++ = ':';
    for (int shift = 12; shift >= 0; shift -= 4) *o++ = HEX[(crc >> shift) & 0xF];
    return out;
}

QByteArray zpl_graphic(const QImage& image) {
    const int row_len = (image.width() + 7) / 8;
    const QByteArray rows = packed_rows(image);
    // The shorter of the two forms: Z64 wins on any label with text or a
    // barcode; a nearly blank one is shorter in the ZPL scheme, which stops
    // as soon as it is no longer the shorter.
    const QByteArray z = deflated(rows);
    if (z.isEmpty()) return zpl_acs(rows, row_len, std::numeric_limits<qsizetype>::max());
    QByteArray z64 = z64_data(z);
    QByteArray acs = zpl_acs(rows, row_len, z64.size());
    return acs.isEmpty() ? z64 : acs;
}

QByteArray zpl_label(const JobSettings& job, const QImage& image, qint64 copies) {
    const int row_len = (image.width() + 7) / 8;
    const qint64 total = static_cast<qint64>(row_len) * image.height();
    const QByteArray graphic = zpl_graphic(image);
    QByteArray out;
    out.reserve(192 + graphic.size());
    out += "^XA\n";
    out += "^PW" + QByteArray::number(dots(job.label_mm.width(), job.dpi)) + '\n';
    out += "^LL" + QByteArray::number(dots(job.label_mm.height(), job.dpi)) + '\n';
    out += job.media == Media::Gap ? "^MNY\n" : job.media == Media::Mark ? "^MNM\n" : "^MNN\n";
    out += "^PR" + QByteArray::number(job.speed) + '\n';
    out += "^LH" + QByteArray::number(std::max(0, job.offset_dots.x())) + ',' +
           QByteArray::number(std::max(0, job.offset_dots.y())) + '\n';
    out += "^FO0,0^GFA," + QByteArray::number(total) + ',' + QByteArray::number(total) + ',' +
           QByteArray::number(row_len) + ',';
    out += graphic;
    out += "^FS\n";
    out += "^PQ" + QByteArray::number(copies) + '\n';
    out += "^XZ\n";
    return out;
}

// TSPL has no compressed bitmap that the common printers take, so a label
// goes as what carries ink: blank rows are skipped, each band of inked rows
// is a BITMAP cut to its inked columns, and a run of identical rows (a
// barcode's bars) is a BAR per black run when that is shorter.
constexpr int MIN_BAR_ROWS = 8;
constexpr int BAR_BYTES = 24;  // "BAR xxx,yyy,www,hhh\r\n" at most, roughly

bool blank(const uchar* row, int row_len) {
    for (int i = 0; i < row_len; ++i)
        if (row[i]) return false;
    return true;
}

// Black runs of a row as [start, end) dots.
template <typename F>
void for_each_run(const uchar* row, int width, F&& f) {
    int x = 0;
    while (x < width) {
        while (x < width && !(row[x >> 3] & (0x80 >> (x & 7)))) ++x;
        if (x >= width) break;
        const int start = x;
        while (x < width && (row[x >> 3] & (0x80 >> (x & 7)))) ++x;
        f(start, x);
    }
}

void append_band(QByteArray& out, const uchar* data, int row_len, int y0, int y1) {
    int first = row_len, last = -1;
    for (int y = y0; y < y1; ++y) {
        const uchar* row = data + qsizetype(y) * row_len;
        for (int i = 0; i < row_len; ++i)
            if (row[i]) {
                first = std::min(first, i);
                break;
            }
        for (int i = row_len - 1; i >= 0; --i)
            if (row[i]) {
                last = std::max(last, i);
                break;
            }
    }
    if (last < first) return;
    const int width = last - first + 1;
    out += "BITMAP " + QByteArray::number(first * 8) + ',' + QByteArray::number(y0) + ',' +
           QByteArray::number(width) + ',' + QByteArray::number(y1 - y0) + ",0,";
    const qsizetype at = out.size();
    out.resize(at + qsizetype(width) * (y1 - y0));
    auto* dst = reinterpret_cast<uchar*>(out.data() + at);
    for (int y = y0; y < y1; ++y) {
        const uchar* row = data + qsizetype(y) * row_len + first;
        // TSPL prints a dot for bit 0.
        for (int i = 0; i < width; ++i) *dst++ = static_cast<uchar>(~row[i]);
    }
    out += "\r\n";
}

QByteArray tspl_label(const QImage& image, qint64 copies) {
    const int row_len = (image.width() + 7) / 8;
    const int height = image.height();
    const QByteArray rows = packed_rows(image);
    const auto* data = reinterpret_cast<const uchar*>(rows.constData());
    const auto row = [&](int y) { return data + qsizetype(y) * row_len; };
    QByteArray out;
    out.reserve(64 + rows.size() / 2);
    out += "CLS\r\n";
    int band = -1;  // first row of the open band of inked rows
    for (int y = 0; y < height;) {
        if (blank(row(y), row_len)) {
            if (band >= 0) append_band(out, data, row_len, band, y);
            band = -1;
            ++y;
            continue;
        }
        int same = 1;
        while (y + same < height && std::memcmp(row(y + same), row(y), static_cast<size_t>(row_len)) == 0) ++same;
        int bars = 0;
        if (same >= MIN_BAR_ROWS) for_each_run(row(y), image.width(), [&bars](int, int) { ++bars; });
        if (same >= MIN_BAR_ROWS && qsizetype(bars) * BAR_BYTES < qsizetype(same) * row_len) {
            if (band >= 0) append_band(out, data, row_len, band, y);
            band = -1;
            for_each_run(row(y), image.width(), [&](int start, int end) {
                out += "BAR " + QByteArray::number(start) + ',' + QByteArray::number(y) + ',' +
                       QByteArray::number(end - start) + ',' + QByteArray::number(same) + "\r\n";
            });
            y += same;
            continue;
        }
        if (band < 0) band = y;
        y += same;
    }
    if (band >= 0) append_band(out, data, row_len, band, height);
    out += "PRINT " + QByteArray::number(copies) + "\r\n";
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
    QByteArray out;
    out.reserve(row.size() * 2 + 1);
    append_zpl_row(out, reinterpret_cast<const uchar*>(row.constData()), static_cast<int>(row.size()),
                   previous.isEmpty() ? nullptr : reinterpret_cast<const uchar*>(previous.constData()));
    return out;
}

QString language_name(config::LabelPrinter::Language language) {
    return language == Language::Zpl ? QStringLiteral("ZPL II") : QStringLiteral("TSPL");
}

}  // namespace label_language
