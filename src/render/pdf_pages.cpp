/*
 * Turns a one-page PDF into a PDF of `pages` pages that all show that page, without drawing it
 * again. write_repeated reads the single cross-reference section and the trailer to find each
 * object's byte span. It then checks that the page tree holds exactly one page with no
 * annotations. It writes every object back unchanged except the page tree, whose /Kids and /Count
 * are rewritten, and adds a copy of the page object under a new number for each extra page, so
 * every page shares one content stream and one set of resources. Writer buffers the output and
 * counts its bytes, which become the offsets in the new cross-reference table.
 */
#include "render/pdf_pages.h"

#include <QByteArrayView>
#include <QIODevice>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace pdf_pages {

namespace {

// Each entry is "oooooooooo ggggg k" plus a two-byte line end, so entry N starts at N * 20 bytes
// from the first entry.
constexpr qsizetype XREF_ENTRY_BYTES = 20;  // fixed by the PDF format, end of line included

// PDF white space; NUL counts as space in the format.
bool is_space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The unsigned integer at `at` after any white space; `at` moves past it. -1 without one.
qint64 read_number(QByteArrayView text, qsizetype& at) {
    while (at < text.size() && is_space(text[at])) ++at;
    // Stays -1 when no digit follows, so callers can tell a missing number from 0.
    qint64 value = -1;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = (value < 0 ? 0 : value * 10) + (text[at] - '0');
        // Gives up above 2^40 so the value can never overflow; such an offset or count is rejected
        // like a missing number.
        if (value > (qint64(1) << 40)) return -1;
        ++at;
    }
    return value;
}

// The object number of the reference "N 0 R" that follows `key` in the
// dictionary `text`, or -1.
qint64 reference_after(QByteArrayView text, QByteArrayView key) {
    // Only the first occurrence of `key` is tried.
    qsizetype at = text.indexOf(key);
    if (at < 0) return -1;
    at += key.size();
    const qint64 number = read_number(text, at);
    // The generation must be 0, so "5 0 R" gives 5 while "5 1 R" or "5 0 obj" gives -1.
    if (read_number(text, at) != 0) return -1;
    while (at < text.size() && is_space(text[at])) ++at;
    return at < text.size() && text[at] == 'R' ? number : -1;
}

// "/Type /Page" and not "/Type /Pages".
bool has_type(QByteArrayView text, QByteArrayView type) {
    // Tries every "/Type" in the text, because a dictionary may also hold nested ones.
    for (qsizetype at = text.indexOf("/Type"); at >= 0; at = text.indexOf("/Type", at + 1)) {
        qsizetype name = at + 5;
        while (name < text.size() && is_space(text[name])) ++name;
        if (text.sliced(name).startsWith(type)) {
            const qsizetype after = name + type.size();
            // The name must end here, so "/Page" does not match "/Pages" but does match
            // "/Page/Parent" or "/Page>>".
            if (after >= text.size() || is_space(text[after]) || text[after] == '/' || text[after] == '>')
                return true;
        }
    }
    return false;
}

// One indirect object's bytes in the input; `end` is filled only after the spans are sorted by
// offset.
struct Span {
    qint64 number = 0;
    qsizetype begin = 0;  // at "N 0 obj"
    qsizetype end = 0;    // after its "endobj" and line end
};

// Writes through a buffer, counting the bytes written so far.
class Writer {
public:
    // Reserving two chunks lets a put that crosses CHUNK append without growing the buffer.
    explicit Writer(QIODevice& out) : _out(out) { _buffer.reserve(CHUNK * 2); }
    void put(QByteArrayView bytes) {
        _buffer.append(bytes);
        // Counts bytes as they are put, not as they are flushed, so written() is the output offset
        // of the next byte even while data is still buffered.
        _written += bytes.size();
        if (_buffer.size() >= CHUNK) flush();
    }
    void put_number(qint64 value) {
        char digits[24];
        const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
        put(QByteArrayView(digits, length));
    }
    qint64 written() const { return _written; }
    // After one short write, every later flush drops its data and returns false, so the error
    // shows up at the final flush.
    bool flush() {
        if (_failed) return false;
        if (!_buffer.isEmpty() && _out.write(_buffer) != _buffer.size()) _failed = true;
        _buffer.clear();
        return !_failed;
    }

private:
    static constexpr qsizetype CHUNK = 1 << 20;
    QIODevice& _out;
    QByteArray _buffer;
    qint64 _written = 0;
    bool _failed = false;
};

}  // namespace

// Returns an empty string on success, otherwise a message naming the first thing in the input it
// cannot handle.
QString write_repeated(const QByteArray& one_page, qint64 pages, QIODevice& out) {
    const QByteArrayView pdf(one_page);
    if (pages < 1) return QStringLiteral("no pages to write");
    if (!pdf.startsWith("%PDF-")) return QStringLiteral("not a PDF file");

    // The cross-reference table that the last "startxref" points at.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return QStringLiteral("no startxref");
    // Skips the nine characters of "startxref" to reach the table's offset.
    qsizetype at = startxref + 9;
    const qint64 xref = read_number(pdf, at);
    if (xref <= 0 || xref >= startxref || !pdf.sliced(xref).startsWith("xref"))
        return QStringLiteral("no cross-reference table where startxref points");
    at = xref + 4;
    // The section must start at object 0 and cover every object, since the entries are indexed by
    // object number alone.
    if (read_number(pdf, at) != 0) return QStringLiteral("a cross-reference table in several sections");
    const qint64 size = read_number(pdf, at);
    while (at < pdf.size() && is_space(pdf[at])) ++at;
    // All `size` entries must fit before startxref; at least object 0 and one object in use.
    if (size < 2 || at + size * XREF_ENTRY_BYTES > startxref) return QStringLiteral("a cut cross-reference table");
    std::vector<Span> objects;
    objects.reserve(static_cast<size_t>(size));
    for (qint64 number = 0; number < size; ++number) {
        const QByteArrayView entry = pdf.sliced(at + number * XREF_ENTRY_BYTES, XREF_ENTRY_BYTES);
        qsizetype field = 0;
        const qint64 offset = read_number(entry, field);
        const qint64 generation = read_number(entry, field);
        while (field < entry.size() && is_space(entry[field])) ++field;
        const char kind = field < entry.size() ? entry[field] : '?';
        if (number == 0) {
            if (kind != 'f') return QStringLiteral("object 0 is not free");
            continue;
        }
        // Qt numbers its objects without gaps and never reuses one.
        if (kind != 'n' || generation != 0 || offset <= 0 || offset >= xref)
            return QStringLiteral("object %1 is not a plain object in use").arg(number);
        // `end` is left 0 until the spans are sorted below.
        objects.push_back({number, static_cast<qsizetype>(offset), 0});
    }
    // Searched only after the last entry, so bytes inside the table cannot be taken for the
    // keyword.
    const qsizetype trailer = pdf.indexOf("trailer", at + size * XREF_ENTRY_BYTES);
    if (trailer < 0 || trailer > startxref) return QStringLiteral("no trailer");
    const QByteArrayView trailer_text = pdf.sliced(trailer, startxref - trailer);

    // Each object runs from its "N 0 obj" to the next one (or the table).
    std::vector<Span> by_offset = objects;
    std::sort(by_offset.begin(), by_offset.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    for (size_t i = 0; i < by_offset.size(); ++i) {
        Span& span = by_offset[i];
        // Object spans do not overlap and lie in file order, so each one ends where the next
        // begins; the last one ends at the table.
        span.end = i + 1 < by_offset.size() ? by_offset[i + 1].begin : static_cast<qsizetype>(xref);
        qsizetype field = span.begin;
        if (read_number(pdf, field) != span.number || read_number(pdf, field) != 0 ||
            !pdf.sliced(field).startsWith(" obj"))
            return QStringLiteral("object %1 is not where the table says").arg(span.number);
    }
    // Stores the completed spans back by number; index number - 1 because object 0 is free and has
    // no span.
    for (const Span& span : by_offset) objects[static_cast<size_t>(span.number - 1)] = span;
    const auto body = [&](qint64 number) {
        const Span& span = objects[static_cast<size_t>(number - 1)];
        return pdf.sliced(span.begin, span.end - span.begin);
    };
    // Only numbers that have an entry in the table are in range.
    const auto known = [&](qint64 number) { return number >= 1 && number < size; };

    const qint64 root = reference_after(trailer_text, "/Root");
    if (!known(root)) return QStringLiteral("no document catalogue");
    const qint64 tree = reference_after(body(root), "/Pages");
    if (!known(tree) || !has_type(body(tree), "/Pages")) return QStringLiteral("no page tree");
    const QByteArrayView tree_text = body(tree);
    const qsizetype kids_key = tree_text.indexOf("/Kids");
    const qsizetype kids_open = kids_key < 0 ? -1 : tree_text.indexOf('[', kids_key);
    const qsizetype kids_close = kids_open < 0 ? -1 : tree_text.indexOf(']', kids_open);
    if (kids_close < 0) return QStringLiteral("a page tree without kids");
    qsizetype kid_at = kids_open + 1;
    const qint64 page = read_number(tree_text, kid_at);
    // The only kid must be a single "N 0 R"; any other text before the closing bracket rejects the
    // file.
    if (read_number(tree_text, kid_at) != 0) return QStringLiteral("a page tree that is not one page");
    while (kid_at < kids_close && is_space(tree_text[kid_at])) ++kid_at;
    if (kid_at >= kids_close || tree_text[kid_at] != 'R') return QStringLiteral("a page tree that is not one page");
    ++kid_at;
    while (kid_at < kids_close && is_space(tree_text[kid_at])) ++kid_at;
    if (kid_at != kids_close || !known(page) || !has_type(body(page), "/Page"))
        return QStringLiteral("a page tree that is not one page");
    const qsizetype count_key = tree_text.indexOf("/Count");
    qsizetype count_end = count_key + 6;
    // /Count is looked for after /Kids, since the rewrite below copies the text between them and
    // would go wrong if it came first.
    if (count_key < 0 || count_key < kids_close || read_number(tree_text, count_end) != 1)
        return QStringLiteral("a page tree that does not count one page");
    // An annotation belongs to one page: only an empty list can be shared.
    const qint64 annotations = reference_after(body(page), "/Annots");
    if (annotations >= 0) {
        if (!known(annotations)) return QStringLiteral("annotations that are not in the file");
        QByteArrayView list = body(annotations);
        // Skips the "N 0 obj" header before looking for the list's brackets.
        list = list.sliced(list.indexOf("obj") + 3);
        const qsizetype open = list.indexOf('['), close = list.indexOf(']');
        if (open < 0 || close < open) return QStringLiteral("annotations that are not a list");
        for (qsizetype i = open + 1; i < close; ++i)
            if (!is_space(list[i])) return QStringLiteral("a page with annotations");
    }
    // The trailer as it was, with the new count of objects.
    const qsizetype size_key = trailer_text.indexOf("/Size");
    qsizetype size_end = size_key + 5;
    if (size_key < 0 || read_number(trailer_text, size_end) != size) return QStringLiteral("a trailer without /Size");
    // Skips the space after "/Size" so the trailer prefix ends right where the old number began.
    qsizetype size_begin = size_key + 5;
    while (is_space(trailer_text[size_begin])) ++size_begin;

    // The copies are the objects after Qt's last one.
    const qint64 total = size + pages - 1;
    // Indexed by object number; with size 8 and pages 3, total is 10 and the copies are objects 8
    // and 9.
    std::vector<qint64> offsets(static_cast<size_t>(total), 0);
    Writer writer(out);
    // The header and any comment lines before the first object are copied as they are.
    writer.put(pdf.first(by_offset.front().begin));
    const QByteArrayView page_text = body(page);
    // From the first space, i.e. " 0 obj <<…>> endobj", so each copy only needs its new number in
    // front.
    const QByteArrayView page_after_number = page_text.sliced(page_text.indexOf(' '));
    for (const Span& span : by_offset) {
        // Objects keep their original numbers and order; only their offsets shift, because the
        // page tree grows.
        offsets[static_cast<size_t>(span.number)] = writer.written();
        if (span.number != tree) {
            writer.put(pdf.sliced(span.begin, span.end - span.begin));
            continue;
        }
        // The tree text up to and including "[", then the original page and one reference per
        // copy, in page order.
        writer.put(tree_text.first(kids_open + 1));
        writer.put("\n");
        writer.put_number(page);
        writer.put(" 0 R\n");
        for (qint64 copy = size; copy < total; ++copy) {
            writer.put_number(copy);
            writer.put(" 0 R\n");
        }
        // From "]" through the "/Count" key; the old count's digits are then replaced by `pages`.
        writer.put(tree_text.sliced(kids_close, count_key + 6 - kids_close));
        writer.put(" ");
        writer.put_number(pages);
        writer.put(tree_text.sliced(count_end));
    }
    // The copies come after the last original object and are numbered from the old /Size upward.
    for (qint64 copy = size; copy < total; ++copy) {
        offsets[static_cast<size_t>(copy)] = writer.written();
        writer.put_number(copy);
        writer.put(page_after_number);
    }
    const qint64 table = writer.written();
    writer.put("xref\n0 ");
    writer.put_number(total);
    writer.put("\n0000000000 65535 f \n");
    // Entry 0 was written above as the free entry; every other object is in use with generation 0.
    for (qint64 number = 1; number < total; ++number) {
        char entry[XREF_ENTRY_BYTES + 1];
        // Ten-digit offset, generation 00000 and " n \n" make exactly 20 bytes; the extra byte of
        // the buffer holds snprintf's terminating NUL.
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets[size_t(number)]));
        writer.put(QByteArrayView(entry, XREF_ENTRY_BYTES));
    }
    // The trailer is copied as it was except for the /Size value.
    writer.put(trailer_text.first(size_begin));
    writer.put_number(total);
    writer.put(trailer_text.sliced(size_end));
    writer.put("startxref\n");
    writer.put_number(table);
    writer.put("\n%%EOF\n");
    // The last flush reports any earlier failed write, and the device's own message is returned.
    if (!writer.flush()) return out.errorString();
    return QString();
}

}  // namespace pdf_pages
