/*
 * Reads label-stock catalogues from XML files into Template records: paper-size files are read
 * first, then template files, and entries that copy another part are resolved only after every
 * file is in. CatalogueReader keeps a paper table, seeded with A4 and US-Letter, that each
 * TemplateFileParser reads by reference, and it collects entries until finish() resolves and
 * deduplicates them. read_catalogue drives that order across folders. installed_catalogue and
 * all_stocks keep their results in function-local statics, so the files are read on the first call
 * only, and built-in templates come before installed ones.
 */
#include "stock/catalogue.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtDebug>
#include <cmath>

namespace stock {

namespace {

// 72 points per inch and 25.4 mm per inch, so 1 pt ≈ 0.3528 mm; used for bare numbers and "pt"
// lengths.
constexpr double MM_PER_PT = 25.4 / 72.0;
// Far beyond any real stock; keeps a hostile file from asking for millions
// of labels or sizes that overflow the layout arithmetic.
constexpr double MAX_LENGTH_MM = 10000.0;
// Counted across all <Layout> grids of one label element, not per grid.
constexpr int MAX_LABELS_PER_SHEET = 10000;
// Hops allowed when following "equiv" links in finish(); a longer chain or a cycle (A→B→A) runs
// out of hops and leaves the entry unresolved.
constexpr int MAX_EQUIV_CHAIN = 16;

// The tab keeps brand "Ab" with part "c" apart from brand "A" with part "bc", which plain
// concatenation would merge.
QString key_of(const QString& brand, const QString& part) {
    return brand + QLatin1Char('\t') + part;
}

// A label element's own attributes, reduced to its bounding rectangle.
struct Frame {
    double width_mm = 0;
    double height_mm = 0;
    double radius_mm = 0;
    // In file order; the first one supplies the stock's cols and rows.
    std::vector<SheetLayout> layouts;
};

// One-shot parser over one file's bytes. It holds a reference to the caller's paper table, so that
// table must outlive the parser.
class TemplateFileParser {
public:
    TemplateFileParser(const QByteArray& xml, const QHash<QString, QSizeF>& papers)
        : _xml(xml), _papers(papers) {}

    // When `equiv` is non-empty, `stock` carries only brand, part, name and description; finish()
    // takes the geometry from the target.
    struct Parsed {
        Template stock;
        QString equiv;
    };

    // False when the file is not a well-formed template file; `error` says why.
    bool parse(std::vector<Parsed>* out, QStringList* rejected, QString* error) {
        // The root must be the first start element; anything else fails the whole file before any
        // entry is read.
        if (!_xml.readNextStartElement()) return fail(error, QStringLiteral("no root element"));
        if (_xml.name() != QLatin1String("Glabels-templates"))
            return fail(error, QStringLiteral("not a label-template file (root <%1>)").arg(_xml.name()));
        // Elements other than <Template> are skipped. A rejected template only adds its reason,
        // and reading goes on with the next one.
        while (_xml.readNextStartElement()) {
            if (_xml.name() == QLatin1String("Template")) {
                Parsed parsed;
                QString why;
                if (read_template(&parsed, &why))
                    out->push_back(std::move(parsed));
                else
                    rejected->append(why);
            } else {
                _xml.skipCurrentElement();
            }
        }
        // A malformed file fails as a whole even after some good entries; read_templates then
        // drops them all.
        if (_xml.hasError())
            return fail(error,
                        QStringLiteral("%1 at line %2").arg(_xml.errorString()).arg(_xml.lineNumber()));
        return true;
    }

private:
    static bool fail(QString* error, const QString& why) {
        *error = why;
        return false;
    }

    // Reads one <Template> up to its end tag; false (with the reason) when
    // the entry cannot describe a stock. The reader always ends on the
    // element's end tag, so the next entry reads normally.
    bool read_template(Parsed* parsed, QString* why) {
        // Copied up front because reading the children moves the reader off this element.
        const QXmlStreamAttributes attrs = _xml.attributes();
        QString brand = attrs.value(QLatin1String("brand")).toString().trimmed();
        QString part = attrs.value(QLatin1String("part")).toString().trimmed();
        // Example: name="Avery 5160" gives brand "Avery", part "5160"; "A B C" gives brand "A",
        // part "B C".
        if (brand.isEmpty() || part.isEmpty()) {
            // Old files name the stock in one attribute, "Brand Part".
            const QStringList fields =
                attrs.value(QLatin1String("name")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.size() >= 2) {
                brand = fields.first();
                part = fields.mid(1).join(QLatin1Char(' '));
            }
        }
        // Skipping to the end tag keeps the reader in step for the next <Template>.
        if (brand.isEmpty() || part.isEmpty()) {
            _xml.skipCurrentElement();
            *why = QStringLiteral("an entry without brand and part");
            return false;
        }
        Template& stock = parsed->stock;
        stock.brand = brand;
        stock.part = part;
        stock.name = brand + QLatin1Char(' ') + part;
        // "_description" wins over "description" when both are present.
        stock.description = attrs.hasAttribute(QLatin1String("_description"))
                                ? attrs.value(QLatin1String("_description")).toString()
                                : attrs.value(QLatin1String("description")).toString();
        parsed->equiv = attrs.value(QLatin1String("equiv")).toString().trimmed();
        // An equivalent needs no paper or shape of its own, so its children are skipped unread.
        if (!parsed->equiv.isEmpty()) {
            _xml.skipCurrentElement();
            return true;
        }

        const QString paper_id = attrs.value(QLatin1String("size")).toString();
        QSizeF page;
        bool custom_page = false;
        // A known paper id takes its size from the table; otherwise the <Template> must give width
        // and height itself.
        if (_papers.contains(paper_id)) {
            page = _papers.value(paper_id);
        } else {
            double w = 0, h = 0;
            if (!parse_length_mm(attrs.value(QLatin1String("width")).toString(), &w) ||
                !parse_length_mm(attrs.value(QLatin1String("height")).toString(), &h)) {
                _xml.skipCurrentElement();
                *why = QStringLiteral("%1: unknown paper size \"%2\"").arg(stock.name, paper_id);
                return false;
            }
            page = QSizeF(w, h);
            custom_page = true;
        }

        // The first Label-… child that reads without error is used; any that follow are skipped.
        // If every one fails, the last reason is kept.
        std::optional<Frame> frame;
        QString frame_error;
        while (_xml.readNextStartElement()) {
            if (_xml.name().startsWith(QLatin1String("Label-")) && !frame) {
                Frame f;
                if (read_frame(&f, &frame_error)) frame = std::move(f);
            } else {
                _xml.skipCurrentElement();
            }
        }
        // `why` stays empty here; parse() sees the same reader error and rejects the whole file.
        if (_xml.hasError()) return false;  // the caller reports the file
        if (!frame) {
            *why = QStringLiteral("%1: %2").arg(
                stock.name, frame_error.isEmpty() ? QStringLiteral("no label shape") : frame_error);
            return false;
        }
        // Checked here because a custom page came straight from attributes; table sizes were
        // already bounded when inserted.
        if (!valid_length(page.width()) || !valid_length(page.height())) {
            *why = QStringLiteral("%1: page size out of range").arg(stock.name);
            return false;
        }

        stock.width_mm = frame->width_mm;
        stock.height_mm = frame->height_mm;
        stock.corner_radius_mm = frame->radius_mm;
        // Sum of cols × rows over all grids, used only for the roll test below.
        int labels = 0;
        for (const SheetLayout& layout : frame->layouts) labels += layout.cols * layout.rows;
        // One label exactly the size of its own page is a roll label: each
        // one is its own page on a label printer.
        const bool roll = custom_page && labels == 1 && std::abs(page.width() - frame->width_mm) < 1.0 &&
                          std::abs(page.height() - frame->height_mm) < 1.0;
        if (roll) {
            stock.kind = QStringLiteral("roll");
            return true;
        }
        stock.kind = QStringLiteral("sheet");
        stock.page_width_mm = page.width();
        stock.page_height_mm = page.height();
        // A4 and US-Letter get fixed names, other table ids keep their id, and a custom page
        // leaves stock.page untouched.
        if (paper_id == QLatin1String("A4"))
            stock.page = QStringLiteral("A4");
        else if (paper_id == QLatin1String("US-Letter"))
            stock.page = QStringLiteral("LETTER");
        else if (!custom_page)
            stock.page = paper_id;
        stock.layouts = frame->layouts;
        // front() cannot fail: read_frame rejects a frame with no layout.
        stock.cols = frame->layouts.front().cols;
        stock.rows = frame->layouts.front().rows;
        stock.margin_mm = 0.0;
        return true;
    }

    // Accepts (0, MAX_LENGTH_MM]; zero, negative and oversized lengths fail.
    static bool valid_length(double mm) { return mm > 0 && mm <= MAX_LENGTH_MM; }

    // A <Label-…> element and its <Layout> children. Rectangles keep their
    // corner radius; round, CD and elliptical labels become the rectangle
    // around them.
    bool read_frame(Frame* frame, QString* why) {
        const QXmlStreamAttributes attrs = _xml.attributes();
        const QString shape = _xml.name().toString();
        // Reads a required length attribute of the label element; false when absent or unparsable.
        auto length = [&](const char* name, double* mm) {
            return parse_length_mm(attrs.value(QLatin1String(name)).toString(), mm);
        };
        bool ok = true;
        if (shape == QLatin1String("Label-rectangle") || shape == QLatin1String("Label-ellipse")) {
            ok = length("width", &frame->width_mm) && length("height", &frame->height_mm);
            // The corner radius only describes the stock: a bad one (files in
            // the wild say round="in") is read as square corners.
            if (shape == QLatin1String("Label-rectangle") &&
                (!length("round", &frame->radius_mm) || frame->radius_mm < 0))
                frame->radius_mm = 0;
        } else if (shape == QLatin1String("Label-round")) {
            // A round label becomes its bounding square: radius="1in" gives 50.8 × 50.8 mm.
            ok = length("radius", &frame->radius_mm);
            frame->width_mm = frame->height_mm = 2 * frame->radius_mm;
        } else if (shape == QLatin1String("Label-cd")) {
            // The radius is the outer one; optional width and height then replace the square's
            // sides.
            ok = length("radius", &frame->radius_mm);
            frame->width_mm = frame->height_mm = 2 * frame->radius_mm;
            // A business-card CD is cut off square on two sides.
            if (ok && attrs.hasAttribute(QLatin1String("width"))) ok = length("width", &frame->width_mm);
            if (ok && attrs.hasAttribute(QLatin1String("height"))) ok = length("height", &frame->height_mm);
        } else {
            _xml.skipCurrentElement();
            *why = QStringLiteral("unknown label shape <%1>").arg(shape);
            return false;
        }
        // The width check also rejects a zero radius for round and CD labels, whose size is twice
        // the radius.
        if (!ok || !valid_length(frame->width_mm) || !valid_length(frame->height_mm) ||
            frame->radius_mm < 0) {
            _xml.skipCurrentElement();
            *why = QStringLiteral("<%1> without a usable size").arg(shape);
            return false;
        }

        // Running total that enforces MAX_LABELS_PER_SHEET across the grids.
        int labels = 0;
        bool layouts_ok = true;
        while (_xml.readNextStartElement()) {
            if (_xml.name() != QLatin1String("Layout")) {
                _xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes la = _xml.attributes();
            SheetLayout layout;
            bool nx_ok = true, ny_ok = true;
            // A missing nx or ny means 1; a non-numeric one clears its ok flag.
            layout.cols =
                la.hasAttribute(QLatin1String("nx")) ? la.value(QLatin1String("nx")).toInt(&nx_ok) : 1;
            layout.rows =
                la.hasAttribute(QLatin1String("ny")) ? la.value(QLatin1String("ny")).toInt(&ny_ok) : 1;
            // A length that is present must parse and stay within ±MAX_LENGTH_MM; negative offsets
            // are allowed. An empty one leaves the field's default.
            auto optional_length = [&](const char* name, double* mm) {
                // Absent or empty (x0="" occurs in the wild): 0, as the format says.
                if (la.value(QLatin1String(name)).trimmed().isEmpty()) return true;
                return parse_length_mm(la.value(QLatin1String(name)).toString(), mm) &&
                       std::abs(*mm) <= MAX_LENGTH_MM;
            };
            const bool lengths_ok =
                optional_length("x0", &layout.left_mm) && optional_length("y0", &layout.top_mm) &&
                optional_length("dx", &layout.pitch_x_mm) && optional_length("dy", &layout.pitch_y_mm);
            // Skipped before validation, so the reader sits on this <Layout>'s end tag whether it
            // is kept or not.
            _xml.skipCurrentElement();
            // Each side is capped before multiplying, so cols × rows stays at most 10⁸ and cannot
            // overflow an int. Example: nx=3, ny=10 adds 30 labels.
            if (!nx_ok || !ny_ok || !lengths_ok || layout.cols < 1 || layout.rows < 1 ||
                layout.cols > MAX_LABELS_PER_SHEET || layout.rows > MAX_LABELS_PER_SHEET ||
                labels + layout.cols * layout.rows > MAX_LABELS_PER_SHEET) {
                // One bad grid rejects the frame, but the loop continues so the reader still
                // reaches the label element's end tag.
                layouts_ok = false;
                continue;
            }
            labels += layout.cols * layout.rows;
            frame->layouts.push_back(layout);
        }
        if (!layouts_ok) {
            *why = QStringLiteral("a <Layout> without a usable grid");
            return false;
        }
        if (frame->layouts.empty()) {
            *why = QStringLiteral("<%1> without a <Layout>").arg(shape);
            return false;
        }
        return true;
    }

    QXmlStreamReader _xml;
    const QHash<QString, QSizeF>& _papers;
};

// One warning line per skipped file, naming its path.
void warn_skipped(const QString& source, const QString& why) {
    qWarning().noquote() << QStringLiteral("label templates: skipped %1: %2").arg(source, why);
}

}  // namespace

// Under Qt's generic config location, e.g. ~/.config/libglabels/templates on Linux.
QString user_template_dir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/libglabels/templates");
}

// Trailing letters are the unit and the rest the number. Example: "2.5 in" → 2.5 × 25.4 = 63.5 mm;
// "12" → 12 × 0.3528 ≈ 4.23 mm. Units are case-sensitive, so "MM" fails.
bool parse_length_mm(const QString& text, double* mm) {
    const QString t = text.trimmed();
    int unit_at = t.size();
    while (unit_at > 0 && t.at(unit_at - 1).isLetter()) --unit_at;
    const QString unit = t.mid(unit_at);
    bool ok = false;
    const double value = t.left(unit_at).trimmed().toDouble(&ok);
    // Rejects text that is not a number and any non-finite value.
    if (!ok || !std::isfinite(value)) return false;
    double factor = 0;
    if (unit.isEmpty() || unit == QLatin1String("pt"))
        factor = MM_PER_PT;  // a bare number is in points
    else if (unit == QLatin1String("mm"))
        factor = 1.0;
    else if (unit == QLatin1String("cm"))
        factor = 10.0;
    else if (unit == QLatin1String("in"))
        factor = 25.4;
    else if (unit == QLatin1String("pc"))
        factor = 12 * MM_PER_PT;
    else
        return false;
    *mm = value * factor;
    // A finite but huge value times the factor can overflow to infinity, which fails here.
    return std::isfinite(*mm);
}

// Seeded so these ids resolve without any paper-size file; a file that defines the same id
// replaces them.
CatalogueReader::CatalogueReader() {
    _papers.insert(QStringLiteral("A4"), QSizeF(A4_WIDTH_MM, A4_HEIGHT_MM));
    _papers.insert(QStringLiteral("US-Letter"), QSizeF(LETTER_WIDTH_MM, LETTER_HEIGHT_MM));
}

bool CatalogueReader::read_paper_sizes(const QByteArray& xml, const QString& source) {
    QXmlStreamReader reader(xml);
    // Collected apart and merged only after the whole file reads cleanly, so a broken file adds no
    // sizes.
    QHash<QString, QSizeF> found;
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("Glabels-paper-sizes")) {
        warn_skipped(source,
                     reader.hasError() ? reader.errorString() : QStringLiteral("not a paper-size file"));
        return false;
    }
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Paper-size")) {
            const QXmlStreamAttributes attrs = reader.attributes();
            double w = 0, h = 0;
            const QString id = attrs.value(QLatin1String("id")).toString();
            // Entries without an id or with an unusable or out-of-range size are dropped without a
            // warning.
            if (!id.isEmpty() && parse_length_mm(attrs.value(QLatin1String("width")).toString(), &w) &&
                parse_length_mm(attrs.value(QLatin1String("height")).toString(), &h) && w > 0 && h > 0 &&
                w <= MAX_LENGTH_MM && h <= MAX_LENGTH_MM)
                found.insert(id, QSizeF(w, h));
        }
        // Runs for every child, kept or not, so the reader moves on to the next sibling.
        reader.skipCurrentElement();
    }
    if (reader.hasError()) {
        warn_skipped(source,
                     QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber()));
        return false;
    }
    // A later file's size for an id replaces an earlier one.
    for (auto it = found.cbegin(); it != found.cend(); ++it) _papers.insert(it.key(), it.value());
    return true;
}

// Paper ids resolve against the table as it stands now, so paper-size files must be read before
// template files.
bool CatalogueReader::read_templates(const QByteArray& xml, const QString& source) {
    std::vector<TemplateFileParser::Parsed> parsed;
    QStringList rejected;
    QString error;
    TemplateFileParser parser(xml, _papers);
    if (!parser.parse(&parsed, &rejected, &error)) {
        warn_skipped(source, error);
        return false;
    }
    if (!rejected.isEmpty())
        qWarning().noquote() << QStringLiteral("label templates: %1: skipped %2 unusable entries (first: %3)")
                                    .arg(source)
                                    .arg(rejected.size())
                                    .arg(rejected.first());
    // The source path is kept for the unresolved-equivalent warning in finish().
    for (TemplateFileParser::Parsed& p : parsed) _entries.push_back({std::move(p.stock), p.equiv, source});
    return true;
}

// The first pass indexes full entries and equivalents by brand and part. The second emits one
// stock per key in read order, copying geometry into equivalents.
std::vector<Template> CatalogueReader::finish() {
    // Full entries by brand and part; the first one read wins, so the user's
    // own folder (read first) overrides the system's.
    QHash<QString, int> full;
    QHash<QString, QString> equiv_of;  // by brand and part: the part it copies
    for (int i = 0; i < static_cast<int>(_entries.size()); ++i) {
        const Entry& e = _entries[static_cast<size_t>(i)];
        const QString key = key_of(e.stock.brand, e.stock.part);
        if (e.equiv.isEmpty()) {
            // For equivalents, too, the first one read for a key is the one followed.
            if (!full.contains(key)) full.insert(key, i);
        } else if (!equiv_of.contains(key)) {
            equiv_of.insert(key, e.equiv);
        }
    }
    std::vector<Template> stocks;
    stocks.reserve(_entries.size());
    QSet<QString> seen;
    QStringList unresolved;
    for (const Entry& e : _entries) {
        const QString key = key_of(e.stock.brand, e.stock.part);
        // Only the first entry emitted for a key counts, whether it is full or an equivalent.
        if (seen.contains(key)) continue;
        if (e.equiv.isEmpty()) {
            seen.insert(key);
            stocks.push_back(e.stock);
            continue;
        }
        // Follow the chain of equivalents to a full entry of the same brand.
        QString target = e.equiv;
        const Entry* resolved = nullptr;
        for (int hop = 0; hop < MAX_EQUIV_CHAIN; ++hop) {
            const QString target_key = key_of(e.stock.brand, target);
            if (full.contains(target_key)) {
                resolved = &_entries[static_cast<size_t>(full.value(target_key))];
                break;
            }
            if (!equiv_of.contains(target_key)) break;
            target = equiv_of.value(target_key);
        }
        if (!resolved) {
            unresolved.append(QStringLiteral("%1 (%2)").arg(e.stock.name, e.source));
            continue;
        }
        // Geometry, kind, page and brand come from the target. Part and name stay the entry's own,
        // and so does its description when it has one.
        Template copy = resolved->stock;
        copy.part = e.stock.part;
        copy.name = e.stock.name;
        if (!e.stock.description.isEmpty()) copy.description = e.stock.description;
        seen.insert(key);
        stocks.push_back(std::move(copy));
    }
    if (!unresolved.isEmpty())
        qWarning().noquote() << QStringLiteral(
                                    "label templates: skipped %1 entries whose equivalent is unknown "
                                    "(first: %2)")
                                    .arg(unresolved.size())
                                    .arg(unresolved.first());
    // The reader starts empty again, so a second finish() returns nothing; the paper table is
    // kept.
    _entries.clear();
    return stocks;
}

std::vector<Template> read_catalogue(const QStringList& folders) {
    CatalogueReader reader;
    // A file that cannot be opened is warned about and skipped.
    auto read_file = [](const QString& path, QByteArray* bytes) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            warn_skipped(path, file.errorString());
            return false;
        }
        *bytes = file.readAll();
        return true;
    };
    // Reused for every file and overwritten by each read.
    QByteArray bytes;
    // Paper sizes first: any templates file may use any of them.
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QStringLiteral("paper-sizes.xml"));
        // A failed paper file is warned about inside read_paper_sizes; the other folders still
        // count.
        if (QFile::exists(path) && read_file(path, &bytes)) reader.read_paper_sizes(bytes, path);
    }
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Files are taken in name order within each folder and folder by folder, so for duplicates
        // an earlier folder wins.
        const QStringList names = dir.entryList(
            {QStringLiteral("*-templates.xml"), QStringLiteral("*.template")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            if (read_file(path, &bytes)) reader.read_templates(bytes, path);
        }
    }
    return reader.finish();
}

const std::vector<Template>& installed_catalogue() {
    // The user folder comes first so its entries win over the system's. The static is built on the
    // first call, and C++ makes that initialisation run once even across threads.
    static const std::vector<Template> stocks = read_catalogue({user_template_dir(), SYSTEM_TEMPLATE_DIR});
    return stocks;
}

const std::vector<Template>& all_stocks() {
    // Built-ins come first and installed stocks follow; no duplicates are removed between the two.
    static const std::vector<Template> stocks = [] {
        std::vector<Template> all = BUILTIN_TEMPLATES;
        const std::vector<Template>& installed = installed_catalogue();
        all.insert(all.end(), installed.begin(), installed.end());
        return all;
    }();
    return stocks;
}

}  // namespace stock
