#include "scene/text_layout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

namespace {

// Share of the line height that the capital letters fill.
constexpr double CAP_SHARE = 0.82;
// At most this many halvings of the size range while searching the largest
// size at which a wrapped text fits.
constexpr int WRAP_SEARCH_STEPS = 40;
// The search stops once the range is this small a part of the size: the
// breaks found are then set at the exact largest size they allow.
constexpr double WRAP_SEARCH_PRECISION = 1e-4;
// What a size may overshoot its box by and still count as fitting, in mm
// (rounding in the arithmetic, far below a printer's dot).
constexpr double FIT_SLACK_MM = 1e-6;

// The font-wide figures the layout uses, at the reference size.
struct FontFigures {
    double cap = 0;
    double pitch = 0;  // one line to the next at spacing 1
    double underline_pos = 0;
    double line_width = 0;
};

QFont reference_font(const ElementRecord& r) {
    QFont font(r.family);
    font.setBold(r.bold);
    if (r.italic) font.setItalic(true);
    if (r.underline) font.setUnderline(true);
    // Unhinted outlines at a large size: the proportions are the font's own,
    // the same on every machine and at every zoom.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(static_cast<int>(TextLayout::REFERENCE_PX));
    return font;
}

const FontFigures& figures_of(const QFont& font) {
    // Font metrics take a font engine lookup each time; a shelf of labels uses few fonts.
    thread_local QHash<QString, FontFigures> cache;
    const QString key = font.key();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    const QFontMetricsF metrics(font);
    FontFigures f;
    f.cap = metrics.capHeight();
    if (!(f.cap > 0)) f.cap = metrics.ascent();
    if (!(f.cap > 0)) f.cap = TextLayout::REFERENCE_PX * 0.7;
    f.pitch = std::max(metrics.lineSpacing(), f.cap);
    f.underline_pos = metrics.underlinePos();
    f.line_width = metrics.lineWidth();
    return *cache.insert(key, f);
}

// The outline bounds of the glyphs of one font, relative to their origin:
// what a path of the glyph would measure, read once per glyph and font.
QHash<quint32, QRectF>& glyph_bounds_of(const QRawFont& font) {
    thread_local QHash<QString, QHash<quint32, QRectF>> cache;
    const QString key = font.familyName() + QLatin1Char('\x1f') + font.styleName() + QLatin1Char('\x1f') +
                        QString::number(font.pixelSize()) + QLatin1Char('\x1f') +
                        QString::number(font.weight()) + QLatin1Char('\x1f') +
                        QString::number(static_cast<int>(font.style()));
    return cache[key];
}

QRectF glyph_bounds(QHash<quint32, QRectF>& bounds, const QRawFont& font, quint32 glyph) {
    const auto found = bounds.constFind(glyph);
    if (found != bounds.constEnd()) return *found;
    return *bounds.insert(glyph, font.pathForGlyph(glyph).boundingRect());
}

// One paragraph (text without "\n") shaped once on one line, at the reference size.
class Paragraph {
public:
    Paragraph(const QFont& font, const QString& text) : _text(text), _layout(text, font) {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        _layout.setTextOption(option);
        _layout.setCacheEnabled(true);
        _layout.beginLayout();
        _line = _layout.createLine();
        _layout.endLayout();
        if (!_line.isValid()) return;
        const double baseline = _line.ascent();
        for (const QGlyphRun& run : _layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            QHash<quint32, QRectF>& bounds = glyph_bounds_of(raw);
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
                const QRectF ink = glyph_bounds(bounds, raw, indexes[i]);
                if (ink.isNull()) continue;  // a space: no outline, so no ink
                const QPointF at(positions[i].x(), positions[i].y() - baseline);
                _glyphs.push_back({at.x(), ink.translated(at)});
            }
        }
    }

    const QString& text() const { return _text; }
    int length() const { return static_cast<int>(_text.size()); }
    // The pen position before character `i` (0..length).
    double x_at(int i) const {
        if (!_line.isValid()) return 0.0;
        if (i >= length()) return _line.horizontalAdvance();
        if (i <= 0) return _line.cursorToX(0);
        // Each cursorToX walks the line: wrapping asks for every position, many times.
        if (_x.empty()) {
            _x.resize(static_cast<size_t>(length()));
            for (int k = 0; k < length(); ++k) _x[static_cast<size_t>(k)] = _line.cursorToX(k);
        }
        return _x[static_cast<size_t>(i)];
    }
    bool is_cursor_position(int i) const { return _layout.isValidCursorPosition(i); }

    // The ink of the characters [from, to), relative to the pen at `from`;
    // a null rectangle when they draw nothing.
    QRectF ink(int from, int to) const {
        const double x0 = x_at(from);
        const double x1 = to >= length() ? std::numeric_limits<double>::infinity() : x_at(to);
        QRectF united;
        for (const Glyph& glyph : _glyphs) {
            if (glyph.x < x0 || glyph.x >= x1) continue;
            united = united.isNull() ? glyph.ink : united.united(glyph.ink);
        }
        return united.isNull() ? QRectF() : united.translated(-x0, 0);
    }

private:
    struct Glyph {
        double x;  // pen position of the glyph
        QRectF ink;
    };
    QString _text;
    QTextLayout _layout;
    QTextLine _line;
    std::vector<Glyph> _glyphs;
    mutable std::vector<double> _x;  // x_at of every position, once wrapping needs them
};

// One line as set: a piece of a paragraph and what it measures at the reference size.
struct SetLine {
    QString text;
    double advance = 0;
    QRectF ink;  // relative to the line's pen origin; null when it draws nothing
};

SetLine piece(const Paragraph& p, int from, int to) {
    SetLine line;
    line.text = p.text().mid(from, to - from);
    line.advance = p.x_at(to) - p.x_at(from);
    line.ink = p.ink(from, to);
    return line;
}

// The vertical and horizontal extent of a block of lines `pitch` apart. A
// line's top is never taken below the capitals, so lower-case text sits
// like text with capitals.
struct Block {
    double top = 0;
    double bottom = 0;
    double widest = 0;
    double height() const { return std::max(bottom - top, 1e-9); }
};

Block block_of(const std::vector<SetLine>& lines, const FontFigures& f, double pitch, bool underline) {
    Block b;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SetLine& line = lines[i];
        const bool empty = line.text.isEmpty();
        const double baseline = static_cast<double>(i) * pitch;
        const double top = baseline - std::max(f.cap, empty ? 0.0 : -line.ink.top());
        double bottom = baseline + (empty ? 0.0 : std::max(0.0, line.ink.bottom()));
        // The painter strokes the underline centred on its position.
        if (underline && !empty) bottom = std::max(bottom, baseline + f.underline_pos + f.line_width / 2);
        if (i == 0 || top < b.top) b.top = top;
        if (i == 0 || bottom > b.bottom) b.bottom = bottom;
        const double left = empty ? 0.0 : std::min(0.0, line.ink.left());
        const double right = empty ? 0.0 : std::max(line.advance, line.ink.right());
        b.widest = std::max(b.widest, right - left);
    }
    return b;
}

// A paragraph cut into words: each word with the spaces after it.
struct Word {
    int from = 0;     // first character
    int ink_end = 0;  // end of the word itself
    int end = 0;      // end of its trailing spaces
    double x = 0;     // pen position at `from`
    double x_ink_end = 0;
};

std::vector<Word> words_of(const Paragraph& p) {
    std::vector<Word> words;
    const QString& t = p.text();
    int i = 0;
    const int n = p.length();
    while (i < n) {
        Word w;
        w.from = i;
        while (i < n && !t.at(i).isSpace()) ++i;
        w.ink_end = i;
        while (i < n && t.at(i).isSpace()) ++i;
        w.end = i;
        w.x = p.x_at(w.from);
        w.x_ink_end = p.x_at(w.ink_end);
        words.push_back(w);
    }
    return words;
}

// Where the lines of a paragraph start and end ([from, to) without the
// spaces at a break), broken greedily at spaces to lines of at most `width`
// reference pixels. A word longer than a line gets a line of its own, or with
// `break_words` is cut where the line ends. False when some line is wider
// than `width`.
bool break_paragraph(const Paragraph& p, const std::vector<Word>& words, double width, bool break_words,
                     std::vector<std::pair<int, int>>& out) {
    out.clear();
    if (words.empty()) {
        out.push_back({0, p.length()});
        return true;
    }
    bool within = true;
    size_t i = 0;
    while (i < words.size()) {
        // The first word of the line, cut while it alone is too wide.
        int from = words[i].from;
        if (words[i].x_ink_end - p.x_at(from) > width) {
            if (!break_words) {
                within = false;
                out.push_back({from, words[i].ink_end});
                ++i;
                continue;
            }
            while (p.x_at(words[i].ink_end) - p.x_at(from) > width) {
                int cut = from + 1;
                for (int k = from + 1; k < words[i].ink_end; ++k) {
                    if (!p.is_cursor_position(k)) continue;
                    if (p.x_at(k) - p.x_at(from) > width) break;
                    cut = k;
                }
                while (cut < words[i].ink_end && !p.is_cursor_position(cut)) ++cut;
                if (p.x_at(cut) - p.x_at(from) > width) within = false;  // one letter wider than the line
                out.push_back({from, cut});
                from = cut;
            }
        }
        size_t j = i + 1;
        while (j < words.size() && words[j].x_ink_end - p.x_at(from) <= width) ++j;
        out.push_back({from, words[j - 1].ink_end});
        i = j;
    }
    return within;
}

double to_scale(double size_pt) {
    return size_pt / PT_PER_MM / TextLayout::REFERENCE_PX;
}

}  // namespace

TextLayout layout_text(const ElementRecord& r, std::optional<double> shared_size_pt) {
    TextLayout layout;
    layout.font = reference_font(r);
    const FontFigures& f = figures_of(layout.font);
    const double spacing = std::clamp(r.spacing, 0.8, 2.0);
    const double pitch = f.pitch * spacing;
    const double w = r.w;
    const double h = r.h;

    std::optional<double> size_pt = shared_size_pt ? shared_size_pt : r.size_pt;
    if (size_pt && !shared_size_pt) size_pt = std::clamp(*size_pt, MIN_SIZE_PT, MAX_SIZE_PT);
    // Without a size there is nothing to hold on to: the box decides.
    const bool fit = r.fit || !size_pt;

    // QString::split keeps empty parts: "" is one empty line, a trailing
    // "\n" adds an empty last line.
    const QStringList paragraphs = r.text.split(QLatin1Char('\n'));
    std::deque<Paragraph> shaped;  // a QTextLayout does not move
    for (const QString& text : paragraphs) shaped.emplace_back(layout.font, text);

    std::vector<SetLine> lines;
    // The lines of the text with every paragraph on one line.
    const auto unbroken = [&] {
        lines.clear();
        for (const Paragraph& p : shaped) lines.push_back(piece(p, 0, p.length()));
    };
    // The largest scale at which `lines` fit: the capitals within their share
    // of the line (only while the box decides the size), the block within
    // the height and the widest line within the width.
    const auto largest_scale = [&](const Block& b) {
        double s = size_pt ? to_scale(*size_pt) : CAP_SHARE * h / static_cast<double>(lines.size()) / f.cap;
        s = std::min(s, h / b.height());
        if (b.widest > 0) s = std::min(s, w / b.widest);
        return s;
    };

    double scale = 0;
    Block block;
    if (!r.wrap) {
        unbroken();
        block = block_of(lines, f, pitch, r.underline);
        scale = fit ? largest_scale(block) : to_scale(*size_pt);
    } else {
        std::vector<std::vector<Word>> words;
        for (const Paragraph& p : shaped) words.push_back(words_of(p));
        std::vector<std::pair<int, int>> cuts;
        // The lines of every paragraph broken at `width` reference pixels; false when one is wider.
        const auto wrap_at = [&](double width, bool break_words) {
            lines.clear();
            bool within = true;
            for (size_t k = 0; k < shaped.size(); ++k) {
                within = break_paragraph(shaped[k], words[k], width, break_words, cuts) && within;
                for (const auto& [from, to] : cuts) lines.push_back(piece(shaped[k], from, to));
            }
            return within;
        };
        if (!fit) {
            scale = to_scale(*size_pt);
            wrap_at(w / scale, true);
            block = block_of(lines, f, pitch, r.underline);
        } else {
            // Every paragraph on one line always fits at its own largest
            // scale; wrapping can only allow a larger one, up to the size asked
            // for (or, without one, the capitals filling a single line).
            unbroken();
            const double low_bound = largest_scale(block_of(lines, f, pitch, r.underline));
            const double high_bound =
                size_pt ? to_scale(*size_pt) : CAP_SHARE * h / static_cast<double>(lines.size()) / f.cap;
            const auto fits_at = [&](double s) {
                if (!wrap_at(w / s, false)) return false;
                return largest_scale(block_of(lines, f, pitch, r.underline)) >= s * (1 - 1e-12);
            };
            double lo = low_bound;
            double hi = std::max(high_bound, low_bound);
            if (fits_at(hi)) {
                lo = hi;
            } else {
                for (int step = 0; step < WRAP_SEARCH_STEPS && hi - lo > lo * WRAP_SEARCH_PRECISION; ++step) {
                    const double mid = (lo + hi) / 2;
                    (fits_at(mid) ? lo : hi) = mid;
                }
            }
            // The breaks found at `lo`, set at the largest scale they allow.
            wrap_at(w / lo, false);
            block = block_of(lines, f, pitch, r.underline);
            scale = std::max(lo, largest_scale(block));
            if (size_pt) scale = std::min(scale, to_scale(*size_pt));
        }
    }
    if (!(scale > 0) || !std::isfinite(scale)) {
        scale = 1e-6;
        layout.fits = false;
    }
    if (!fit) {
        layout.fits = block.height() * scale <= h + FIT_SLACK_MM && block.widest * scale <= w + FIT_SLACK_MM;
    }
    layout.scale = scale;
    layout.cap_height_mm = f.cap * scale;
    layout.size_pt = scale * TextLayout::REFERENCE_PX * PT_PER_MM;

    const double block_h = block.height() * scale;
    double top_mm = (h - block_h) / 2.0;
    if (r.valign == ElementRecord::VAlign::Top)
        top_mm = 0;
    else if (r.valign == ElementRecord::VAlign::Bottom)
        top_mm = h - block_h;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SetLine& line = lines[i];
        const bool ink = !line.text.isEmpty() && !line.ink.isNull();
        double x;
        if (r.align == ElementRecord::Align::Left || !ink) {
            // The pen at the left edge, or the ink where it starts left of the pen.
            x = -(line.text.isEmpty() ? 0.0 : std::min(0.0, line.ink.left())) * scale;
            if (r.align == ElementRecord::Align::Right) x = w - line.advance * scale;
            if (r.align == ElementRecord::Align::Center) x = (w - line.advance * scale) / 2;
        } else if (r.align == ElementRecord::Align::Right) {
            x = w - line.ink.right() * scale;
        } else {
            x = w / 2 - line.ink.center().x() * scale;
        }
        layout.lines.append(line.text);
        layout.baselines.append(QPointF(x, top_mm + (static_cast<double>(i) * pitch - block.top) * scale));
    }
    return layout;
}
