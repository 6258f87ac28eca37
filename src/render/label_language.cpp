#include "render/label_language.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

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
char* write_count(char* out, int n) {
    if (n >= 400) {
        *out++ = 'z';
        n -= 400;
    }
    if (n >= 20) {
        *out++ = static_cast<char>('g' + n / 20 - 1);
        n %= 20;
    }
    if (n > 0) *out++ = static_cast<char>('G' + n - 1);
    return out;
}

// One row in the ZPL compression scheme written at `out`, which has room
// for 2 × bytes + 1 characters (no row takes more); returns its end.
// `previous` is null for the first row.
char* write_zpl_row(char* out, const uchar* row, int bytes, const uchar* previous) {
    if (previous && std::memcmp(row, previous, static_cast<size_t>(bytes)) == 0) {
        *out++ = ':';
        return out;
    }
    const int digits = 2 * bytes;
    const auto digit = [row](int i) { return (i & 1) ? (row[i >> 1] & 0x0F) : (row[i >> 1] >> 4); };
    // A rest of the row that is all zeros or all ones is one character.
    int end = digits;
    char rest = 0;
    if (end > 0 && (digit(end - 1) == 0 || digit(end - 1) == 0xF)) {
        const uchar fill = digit(end - 1) == 0 ? 0x00 : 0xFF;
        // Whole bytes first, then a last half byte.
        int byte_end = bytes;
        while (byte_end > 0 && row[byte_end - 1] == fill) --byte_end;
        end = 2 * byte_end;
        if (end > 0 && digit(end - 1) == (fill & 0x0F)) --end;
        rest = fill == 0 ? ',' : '!';
    }
    for (int i = 0; i < end;) {
        const int d = digit(i);
        int run = 1;
        while (i + run < end && digit(i + run) == d) ++run;
        for (int left = run; left > 0;) {
            const int chunk = std::min(left, 419);
            if (chunk > 1) out = write_count(out, chunk);
            *out++ = HEX[d];
            left -= chunk;
        }
        i += run;
    }
    if (rest) *out++ = rest;
    return out;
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
    const auto* data = reinterpret_cast<const uchar*>(rows.constData());
    const int height = row_len > 0 ? static_cast<int>(rows.size() / row_len) : 0;
    // Room for the limit and one more row, written in place.
    QByteArray out(std::min(limit, 2 * rows.size() + height) + 2 * qsizetype(row_len) + 1, Qt::Uninitialized);
    char* const begin = out.data();
    char* end = begin;
    for (int y = 0; y < height; ++y) {
        end = write_zpl_row(end, data + qsizetype(y) * row_len, row_len,
                            y > 0 ? data + qsizetype(y - 1) * row_len : nullptr);
        if (end - begin >= limit) return {};
    }
    out.truncate(end - begin);
    return out;
}

// libdeflate's level for Z64. On two price labels at 203 dpi (Base64
// characters, then microseconds with the caches cold as in a job): zlib at
// level 4, as before, 1720 in about 105 µs; libdeflate level 1 1740 in 35 µs,
// 3 1714 in 47 µs, 6 1660 in 62 µs.
constexpr int Z64_LEVEL = 3;

// One compressor per thread rather than one per label: libdeflate allocates
// its hash tables (a few hundred KB) with it.
QByteArray deflated(const QByteArray& data) {
    struct Free {
        void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
    };
    thread_local const std::unique_ptr<libdeflate_compressor, Free> compressor(
        libdeflate_alloc_compressor(Z64_LEVEL));
    if (!compressor) return {};
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), static_cast<size_t>(data.size()));
    QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
    const size_t size = libdeflate_zlib_compress(compressor.get(), data.constData(),
                                                 static_cast<size_t>(data.size()), out.data(), bound);
    // 0: it did not fit the bound, which libdeflate guarantees it does.
    if (size == 0) return {};
    out.truncate(static_cast<qsizetype>(size));
    return out;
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

// TSPL's pictures are raw (TSC's TSPL/TSPL2 programming manual, BITMAP:
// "BITMAP X, Y, width, height, mode, bitmap data", width in bytes, a 0 bit
// prints; BAR: "BAR x, y, width, height", a black rectangle); no compressed
// form is documented. So a label goes as little area as carries its ink:
// a barcode's bars (rows repeated many times) are BARs, each stretched up and
// down through the rows it keeps filling (an EAN's guard bars beside its
// digits), and the rest is cut into BITMAP boxes wherever a cut saves more
// than a command costs (blank rows and columns between lines and words, a
// descender below a wide line). The BITMAPs go first in OVERWRITE mode and
// the BARs after them, so no white bit of a box erases a bar.
constexpr int MIN_BAR_ROWS = 8;
constexpr int BAR_BYTES = 20;     // "BAR xxx,yyy,ww,hhh\r\n", about
constexpr int BITMAP_BYTES = 24;  // "BITMAP xxx,yyy,ww,hh,0," and "\r\n", about

bool dot(const uchar* row, int x) {
    return row[x >> 3] & (0x80 >> (x & 7));
}

bool blank(const uchar* row, int row_len) {
    for (int i = 0; i < row_len; ++i)
        if (row[i]) return false;
    return true;
}

// Whether dots [start, end) of a row are all black.
bool all_black(const uchar* row, int start, int end) {
    for (int x = start; x < end; ++x)
        if (!dot(row, x)) return false;
    return true;
}

// Black runs of a row as [start, end) dots.
template <typename F>
void for_each_run(const uchar* row, int width, F&& f) {
    int x = 0;
    while (x < width) {
        while (x < width && !dot(row, x)) ++x;
        if (x >= width) break;
        const int start = x;
        while (x < width && dot(row, x)) ++x;
        f(start, x);
    }
}

struct Bar {
    int x, y, width, height;  // dots
    bool operator==(const Bar& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// Bytes [x0, x1) of rows [y0, y1) of the packed image.
struct Box {
    int x0, x1, y0, y1;
    qsizetype cost() const { return BITMAP_BYTES + qsizetype(x1 - x0) * (y1 - y0); }
};

class TsplPicture {
public:
    TsplPicture(QByteArray rows, int width, int height)
        : _ink(std::move(rows)), _width(width), _height(height), _row_len((width + 7) / 8) {}

    // The BARs of the repeated rows; their dots leave the picture.
    std::vector<Bar> take_bars() {
        std::vector<Bar> bars;
        const QByteArray original = _ink;
        const auto row = [&](int y) {
            return reinterpret_cast<const uchar*>(original.constData()) + qsizetype(y) * _row_len;
        };
        for (int y = 0; y < _height;) {
            if (blank(row(y), _row_len)) {
                ++y;
                continue;
            }
            int same = 1;
            while (y + same < _height &&
                   std::memcmp(row(y + same), row(y), static_cast<size_t>(_row_len)) == 0)
                ++same;
            if (same >= MIN_BAR_ROWS) {
                int runs = 0;
                for_each_run(row(y), _width, [&runs](int, int) { ++runs; });
                int first = 0, last = _row_len - 1;
                while (!row(y)[first]) ++first;
                while (!row(y)[last]) --last;
                if (qsizetype(runs) * BAR_BYTES < qsizetype(same) * (last - first + 1)) {
                    for_each_run(row(y), _width, [&](int start, int end) {
                        int top = y, bottom = y + same;
                        while (top > 0 && all_black(row(top - 1), start, end)) --top;
                        while (bottom < _height && all_black(row(bottom), start, end)) ++bottom;
                        const Bar bar{start, top, end - start, bottom - top};
                        if (std::find(bars.begin(), bars.end(), bar) == bars.end()) bars.push_back(bar);
                    });
                }
            }
            y += same;
        }
        for (const Bar& bar : bars)
            for (int y = bar.y; y < bar.y + bar.height; ++y) clear(y, bar.x, bar.x + bar.width);
        return bars;
    }

    // What is left as boxes that hold all its ink, none overlapping.
    std::vector<Box> boxes() const {
        std::vector<Box> out;
        if (const auto whole = trimmed(Box{0, _row_len, 0, _height})) cut(*whole, out);
        return out;
    }

    const uchar* row(int y) const {
        return reinterpret_cast<const uchar*>(_ink.constData()) + qsizetype(y) * _row_len;
    }

private:
    void clear(int y, int start, int end) {
        auto* r = reinterpret_cast<uchar*>(_ink.data()) + qsizetype(y) * _row_len;
        for (int x = start; x < end; ++x) r[x >> 3] &= static_cast<uchar>(~(0x80 >> (x & 7)));
    }

    // Calls f(i) for each inked byte i of bytes [x0, x1) of a row, stepping
    // over blank stretches eight bytes at a time (most of a label is blank).
    template <typename F>
    static void for_each_inked(const uchar* row, int x0, int x1, F&& f) {
        for (int i = x0; i < x1;) {
            if (i + 8 <= x1) {
                quint64 eight;
                std::memcpy(&eight, row + i, sizeof eight);
                if (!eight) {
                    i += 8;
                    continue;
                }
            }
            if (row[i]) f(i);
            ++i;
        }
    }

    // `box` shrunk to its inked rows and bytes; nothing when it holds no ink.
    std::optional<Box> trimmed(Box box) const {
        int x0 = box.x1, x1 = box.x0, y0 = box.y1, y1 = box.y0;
        for (int y = box.y0; y < box.y1; ++y) {
            bool inked = false;
            for_each_inked(row(y), box.x0, box.x1, [&](int i) {
                x0 = std::min(x0, i);
                x1 = std::max(x1, i + 1);
                inked = true;
            });
            if (!inked) continue;
            y0 = std::min(y0, y);
            y1 = y + 1;
        }
        if (y1 <= y0) return std::nullopt;
        return Box{x0, x1, y0, y1};
    }

    // Splits a trimmed box at the one row or byte column that saves most,
    // again in each part, as long as a cut saves bytes.
    void cut(const Box& box, std::vector<Box>& out) const {
        const int h = box.y1 - box.y0;
        const int w = box.x1 - box.x0;
        // The inked extent of each row and of each byte column (-1: none).
        std::vector<int> row_first(static_cast<size_t>(h), -1), row_last(static_cast<size_t>(h), -1);
        std::vector<int> col_first(static_cast<size_t>(w), -1), col_last(static_cast<size_t>(w), -1);
        for (int y = 0; y < h; ++y) {
            for_each_inked(row(box.y0 + y) + box.x0, 0, w, [&](int i) {
                if (row_first[size_t(y)] < 0) row_first[size_t(y)] = i;
                row_last[size_t(y)] = i;
                if (col_first[size_t(i)] < 0) col_first[size_t(i)] = y;
                col_last[size_t(i)] = y;
            });
        }
        qsizetype best_cost = box.cost();
        int best_at = -1;
        bool best_rows = true;
        // Cutting between lines: [0, k) and [k, h), each trimmed.
        const auto try_cuts = [&](const std::vector<int>& first, const std::vector<int>& last, int n,
                                  bool rows) {
            // Extent of the parts before and after each cut: the span of
            // inked lines along the cut and the width across it.
            std::vector<qsizetype> before(static_cast<size_t>(n) + 1, 0),
                after(static_cast<size_t>(n) + 1, 0);
            int lo = INT_MAX, hi = -1, start = -1, end = -1;
            for (int k = 0; k < n; ++k) {
                if (first[size_t(k)] >= 0) {
                    lo = std::min(lo, first[size_t(k)]);
                    hi = std::max(hi, last[size_t(k)]);
                    if (start < 0) start = k;
                    end = k;
                }
                before[size_t(k) + 1] =
                    start < 0 ? 0 : BITMAP_BYTES + qsizetype(end - start + 1) * (hi - lo + 1);
            }
            lo = INT_MAX, hi = -1, start = -1, end = -1;
            for (int k = n - 1; k >= 0; --k) {
                if (first[size_t(k)] >= 0) {
                    lo = std::min(lo, first[size_t(k)]);
                    hi = std::max(hi, last[size_t(k)]);
                    if (end < 0) end = k;
                    start = k;
                }
                after[size_t(k)] = end < 0 ? 0 : BITMAP_BYTES + qsizetype(end - start + 1) * (hi - lo + 1);
            }
            for (int k = 1; k < n; ++k) {
                const qsizetype cost = before[size_t(k)] + after[size_t(k)];
                if (cost < best_cost) {
                    best_cost = cost;
                    best_at = k;
                    best_rows = rows;
                }
            }
        };
        try_cuts(row_first, row_last, h, true);
        try_cuts(col_first, col_last, w, false);
        if (best_at < 0) {
            out.push_back(box);
            return;
        }
        // Each part trimmed from the extents at hand, without reading it again.
        const auto part = [&](int from, int to) -> std::optional<Box> {
            const std::vector<int>& first = best_rows ? row_first : col_first;
            const std::vector<int>& last = best_rows ? row_last : col_last;
            int lo = INT_MAX, hi = -1, start = -1, end = -1;
            for (int k = from; k < to; ++k) {
                if (first[size_t(k)] < 0) continue;
                lo = std::min(lo, first[size_t(k)]);
                hi = std::max(hi, last[size_t(k)]);
                if (start < 0) start = k;
                end = k;
            }
            if (start < 0) return std::nullopt;
            return best_rows ? Box{box.x0 + lo, box.x0 + hi + 1, box.y0 + start, box.y0 + end + 1}
                             : Box{box.x0 + start, box.x0 + end + 1, box.y0 + lo, box.y0 + hi + 1};
        };
        const int n = best_rows ? h : w;
        if (const auto a = part(0, best_at)) cut(*a, out);
        if (const auto b = part(best_at, n)) cut(*b, out);
    }

    QByteArray _ink;
    int _width;
    int _height;
    int _row_len;
};

void append_number(QByteArray& out, qint64 n) {
    out += QByteArray::number(n);
}

QByteArray tspl_label(const QImage& image, qint64 copies) {
    TsplPicture picture(packed_rows(image), image.width(), image.height());
    const std::vector<Bar> bars = picture.take_bars();
    const std::vector<Box> boxes = picture.boxes();
    qsizetype size = 64 + qsizetype(bars.size()) * BAR_BYTES;
    for (const Box& box : boxes) size += box.cost();
    QByteArray out;
    out.reserve(size);
    out += "CLS\r\n";
    for (const Box& box : boxes) {
        const int width = box.x1 - box.x0;
        out += "BITMAP ";
        append_number(out, qint64(box.x0) * 8);
        out += ',';
        append_number(out, box.y0);
        out += ',';
        append_number(out, width);
        out += ',';
        append_number(out, box.y1 - box.y0);
        out += ",0,";
        const qsizetype at = out.size();
        out.resize(at + qsizetype(width) * (box.y1 - box.y0));
        auto* dst = reinterpret_cast<uchar*>(out.data() + at);
        for (int y = box.y0; y < box.y1; ++y) {
            const uchar* r = picture.row(y) + box.x0;
            // TSPL prints a dot for bit 0.
            for (int i = 0; i < width; ++i) *dst++ = static_cast<uchar>(~r[i]);
        }
        out += "\r\n";
    }
    for (const Bar& bar : bars) {
        out += "BAR ";
        append_number(out, bar.x);
        out += ',';
        append_number(out, bar.y);
        out += ',';
        append_number(out, bar.width);
        out += ',';
        append_number(out, bar.height);
        out += "\r\n";
    }
    out += "PRINT ";
    append_number(out, copies);
    out += "\r\n";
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
    QByteArray out(row.size() * 2 + 1, Qt::Uninitialized);
    char* end = write_zpl_row(
        out.data(), reinterpret_cast<const uchar*>(row.constData()), static_cast<int>(row.size()),
        previous.isEmpty() ? nullptr : reinterpret_cast<const uchar*>(previous.constData()));
    out.truncate(end - out.data());
    return out;
}

QString language_name(config::LabelPrinter::Language language) {
    return language == Language::Zpl ? QStringLiteral("ZPL II") : QStringLiteral("TSPL");
}

}  // namespace label_language
