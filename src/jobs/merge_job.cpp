/*
 * Fills a label design with product values and prints the results. MergeRenderer reads the
 * document once and remembers the texts and barcodes that hold fields. apply() fills them for one
 * label, reset() restores the design, and the scene keeps whatever was last set between labels.
 * csv_merge builds entries from a table, and drop_unprintable removes entries whose barcode cannot
 * be encoded. share_text_sizes fixes the common font sizes. Labels are then drawn through
 * draw_entry, either by index through MergeJobSource or in order by print_merge.
 */
#include "jobs/merge_job.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <limits>

#include "barcode/barcodes.h"
#include "catalog/dates.h"
#include "scene/items.h"
#include "scene/text_layout.h"
#include "base/i18n.h"
#include "render/output.h"
#include "stock/sheet_layout.h"
#include "scene/label_scene.h"

ShopFormats load_shop_formats(Database& db) {
    ShopFormats formats;
    formats.price = catalog::load_price_format(db);
    formats.style.date_format = catalog::load_date_format(db);
    // Copied from the price format, so numbers in other fields use the same separator as prices.
    formats.style.decimal_separator = formats.price.decimal_separator;
    return formats;
}

merge::LabelFields shop_fields(const Product& product, const ShopFormats& formats, const QDate& today) {
    return merge::product_fields(product, catalog::price_formatter(formats.price), today, formats.style);
}

MergeRenderer::MergeRenderer(const QString& document, double width_mm, double height_mm)
    : _scene(std::make_unique<LabelScene>(width_mm, height_mm)) {
    const ReadResult read = read_document(document, *_scene);
    // An unreadable document throws, so no renderer exists half-read.
    if (read.error) throw DocumentError(read.error->toStdString());
    // Only the elements that can change per label are remembered; the rest
    // of the scene stays as read for the whole job.
    for (ResizableItem* item : _scene->content_items()) {
        if (auto* text = qgraphicsitem_cast<TextItem*>(item)) {
            // The designed text is kept, so every label substitutes into it and never into the
            // previous label's result.
            if (merge::has_fields(text->text())) _texts.push_back({text, text->text()});
            if (text->only_offer()) _offer_texts.push_back(text);
        } else if (auto* barcode = qgraphicsitem_cast<BarcodeItem*>(item)) {
            // The designed code and symbology are kept for barcode_for and for reset().
            if (merge::has_fields(barcode->code()))
                _codes.push_back({barcode, barcode->code(), barcode->symbology()});
        }
    }
}

MergeRenderer::~MergeRenderer() = default;

double MergeRenderer::width_mm() const {
    return _scene->width_mm();
}

double MergeRenderer::height_mm() const {
    return _scene->height_mm();
}

// True when any designed barcode is a bound code (merge::is_bound_code), whatever the current
// label holds.
bool MergeRenderer::has_bound_barcode() const {
    for (const CodeSlot& slot : _codes)
        if (merge::is_bound_code(slot.code)) return true;
    return false;
}

// Checks the designed texts and codes, so the answer does not depend on which label was filled
// last.
bool MergeRenderer::uses_field(const QString& name) const {
    const QString key = merge::field_key(name);
    const auto holds = [&](const QString& text) { return merge::fields_in(text).contains(key); };
    for (const TextSlot& slot : _texts)
        if (holds(slot.text)) return true;
    for (const CodeSlot& slot : _codes)
        if (holds(slot.code)) return true;
    return false;
}

void MergeRenderer::apply(const Product& product, const merge::LabelFields& fields) {
    // "{precio_anterior}" is filled only when the previous price is above the price.
    const bool on_offer = !fields.value(QStringLiteral("precio_anterior")).isEmpty();
    for (TextItem* text : _offer_texts) text->setVisible(on_offer);
    for (const TextSlot& slot : _texts) {
        const QString text = merge::substitute(slot.text, fields);
        // An unchanged text, as among copies of one product, leaves the item untouched.
        if (text != slot.item->text()) slot.item->set_text(text);
    }
    for (const CodeSlot& slot : _codes) {
        const auto [code, symbology] = merge::barcode_for(slot.code, slot.symbology, product, fields);
        // A symbol is encoded only when the code changes: copies of one
        // product reuse it.
        if (code != slot.item->code() || symbology != slot.item->symbology())
            slot.item->set_code(code, symbology);
    }
}

// Brings back the designed texts and codes and shows the offer-only texts again, touching only
// items that differ.
void MergeRenderer::reset() {
    for (TextItem* text : _offer_texts) text->setVisible(true);
    for (const TextSlot& slot : _texts)
        if (slot.item->text() != slot.text) slot.item->set_text(slot.text);
    for (const CodeSlot& slot : _codes)
        if (slot.item->code() != slot.code || slot.item->symbology() != slot.symbology)
            slot.item->set_code(slot.code, slot.symbology);
}

void MergeRenderer::render(QPainter* painter, const QRectF& target) {
    _scene->draw_elements(painter, target);
}

std::vector<std::pair<TextItem*, QString>> MergeRenderer::field_texts() const {
    std::vector<std::pair<TextItem*, QString>> texts;
    texts.reserve(_texts.size());
    for (const TextSlot& slot : _texts) texts.emplace_back(slot.item, slot.text);
    return texts;
}

// The reason the first failing barcode gives, or an empty text when every barcode can be encoded;
// text elements are not checked.
QString MergeRenderer::reject_reason(const Product& product, const merge::LabelFields& fields) const {
    for (const CodeSlot& slot : _codes) {
        const auto [code, symbology] = merge::barcode_for(slot.code, slot.symbology, product, fields);
        // A field the label has no value for stays as typed, and a marker is no code to print.
        QString missing = BarcodeItem::is_field(code) ? code.trimmed() : QString();
        // An element string built from fields, "(01){gtin}(10){lote}", names the
        // field that left a gap rather than the AI zint finds without data.
        if (missing.isEmpty() && takes_element_string(symbology) && !merge::is_bound_code(slot.code))
            missing = merge::missing_field(slot.code, fields);
        if (!missing.isEmpty())
            return QCoreApplication::translate("MergeJob",
                                               "El código de barras usa el campo %1, que no tiene valor.")
                .arg(missing);
        try {
            // Called only for its error: the normalized code is dropped.
            normalize(code, symbology);
        } catch (const BarcodeError& error) {
            return error.message();
        }
    }
    return QString();
}

namespace {

// Fills the renderer for label `number` (from 1) of `entry` and draws it.
void draw_entry(MergeRenderer& renderer, const MergeEntry& entry, int number, QPainter* painter,
                const QRectF& target) {
    // An entry printed as designed gets no substitution at all.
    if (entry.as_designed) {
        renderer.reset();
    } else {
        // A copy, so the label number set here never changes the entry itself.
        merge::LabelFields fields = entry.fields;
        fields.set_number(number);
        renderer.apply(entry.product, fields);
    }
    renderer.render(painter, target);
}

}  // namespace

// Only designs that use "precio_unidad" or "cantidad" can yield a notice. For example, 18 entries
// lacking a net quantity or a unit give 15 names and "… y 3 más."; a repeated name is counted once
// per entry.
QString missing_quantity_notice(const MergeRenderer& renderer, const std::vector<MergeEntry>& entries) {
    if (!renderer.uses_field(QStringLiteral("precio_unidad")) && !renderer.uses_field(QStringLiteral("cantidad")))
        return QString();
    constexpr qsizetype NAMED = 15;  // the rest are counted
    QStringList names;
    qsizetype more = 0;
    for (const MergeEntry& entry : entries) {
        if (entry.as_designed) continue;
        const Product& product = entry.product;
        // A unit that is present but empty counts as missing.
        if (product.net_quantity && product.unit && !product.unit->isEmpty()) continue;
        if (names.size() < NAMED)
            names << product.name;
        else
            ++more;
    }
    if (names.isEmpty()) return QString();
    QString notice = QCoreApplication::translate("MergeJob", "Sin cantidad neta: %1")
                         .arg(names.join(QStringLiteral(", ")));
    if (more > 0)
        notice += QLatin1Char(' ') +
                  QCoreApplication::translate("MergeJob", "… y %1 más.").arg(QString::number(more));
    return notice;
}

// Each field text set to one size for all labels is laid out once per distinct value, with the
// label number set to 1. It then gets the smallest size any entry reaches. Field texts without
// that setting have their shared size cleared. The report counts entries, not values, below
// READABLE_PT.
SharedSizeReport share_text_sizes(MergeRenderer& renderer, const std::vector<MergeEntry>& entries) {
    SharedSizeReport report;
    for (const auto& [item, designed] : renderer.field_texts()) {
        ElementRecord record = item->to_record();
        if (!record.same_size) {
            item->set_shared_size_pt(std::nullopt);
            continue;
        }
        record.text = designed;
        // Many products share a value (a price, a category): each is laid out once.
        QHash<QString, double> sizes;
        std::optional<double> smallest;
        for (const MergeEntry& entry : entries) {
            // Entries that print no label do not limit the size.
            if (entry.copies <= 0) continue;
            QString value = designed;
            if (!entry.as_designed) {
                merge::LabelFields fields = entry.fields;
                fields.set_number(1);
                value = merge::substitute(designed, fields);
            }
            auto found = sizes.constFind(value);
            if (found == sizes.constEnd()) {
                ElementRecord filled = record;
                filled.text = value;
                // The size layout_text reaches for the element's record holding this value.
                found = sizes.insert(value, layout_text(filled).size_pt);
            }
            const double size_pt = *found;
            if (!smallest || size_pt < *smallest) smallest = size_pt;
            if (size_pt < SharedSizeReport::READABLE_PT) {
                ++report.below_readable;
                if (report.first_names.size() < SharedSizeReport::NAMED &&
                    !report.first_names.contains(entry.product.name))
                    report.first_names.append(entry.product.name);
            }
        }
        // Stays empty when no entry prints a label.
        item->set_shared_size_pt(smallest);
    }
    return report;
}

// below_readable counts entries and the names are capped, so an ellipsis follows when more entries
// fell below than are named.
QString shared_size_notice(const SharedSizeReport& report) {
    if (report.below_readable == 0) return QString();
    QString names = report.first_names.join(QStringLiteral(", "));
    if (report.below_readable > report.first_names.size()) names += QStringLiteral("…");
    return QCoreApplication::translate("MergeJob",
                                       "Con «Mismo tamaño en todas las etiquetas», %n valores dejan la letra "
                                       "por debajo de 6 pt: %1.",
                                       nullptr, int(report.below_readable))
        .arg(names);
}

// Rows refused by prepare_import and duplicate rows are merged into one rejected list. Each
// accepted row becomes an entry with `copies` labels. `lines` runs parallel to `entries` and holds
// each entry's CSV line.
CsvMerge csv_merge(const catalog::CsvTable& table, const std::vector<catalog::Field>& mapping,
                   const catalog::PriceFormat& format, int copies, const QDate& today,
                   const catalog::ImportOptions& options, const merge::ShopStyle& style) {
    catalog::PreparedImport prepared = catalog::prepare_import(table, mapping, format, options);
    CsvMerge merge;
    for (const catalog::RejectedRow& row : prepared.rejected) {
        const auto code_column =
            std::find(mapping.begin(), mapping.end(), catalog::Field::Code) - mapping.begin();
        const QString code = code_column < row.cells.size() ? row.cells[code_column] : QString();
        merge.rejected.push_back({row.line, code, row.reason});
    }
    QHash<int, const QStringList*> cells_by_line;
    // Pointers into `table.rows`, used only while `table` lives in this call.
    for (const catalog::CsvRow& row : table.rows) cells_by_line.insert(row.line, &row.cells);
    for (const catalog::DuplicateRow& row : prepared.duplicates) {
        merge.rejected.push_back({row.line, row.code, catalog::duplicate_reason(row)});
    }
    // In file order, as the rows come.
    std::sort(merge.rejected.begin(), merge.rejected.end(),
              [](const RejectedEntry& a, const RejectedEntry& b) { return a.line < b.line; });
    const merge::PriceFormatter price = catalog::price_formatter(format);
    merge.entries.reserve(prepared.accepted.size());
    merge.lines.reserve(prepared.accepted.size());
    for (catalog::ImportRow& row : prepared.accepted) {
        // A line without cells yields an empty list.
        const QStringList* cells = cells_by_line.value(row.line);
        merge::LabelFields fields =
            merge::row_fields(table.header, cells ? *cells : QStringList(), row.product, price, today, style);
        merge.entries.push_back({std::move(row.product), std::move(fields), copies});
        merge.lines.push_back(row.line);
    }
    return merge;
}

// `_first_label[i]` is the number of labels before entry i, and negative copies count as none.
// Copies 2, 0, 3 give first labels 0, 2, 2 and a count of 5.
MergeJobSource::MergeJobSource(std::unique_ptr<MergeRenderer> renderer, std::vector<MergeEntry> entries)
    : _renderer(std::move(renderer)), _entries(std::move(entries)) {
    _first_label.reserve(_entries.size());
    for (const MergeEntry& entry : _entries) {
        _first_label.push_back(_count);
        _count += std::max(0, entry.copies);
    }
}

qint64 MergeJobSource::count() const {
    return _count;
}

void MergeJobSource::draw(qint64 index, QPainter* painter, const QRectF& target) {
    if (index < 0 || index >= _count) return;
    // The last entry whose first label is at or before `index`; entries
    // without copies share their first label with the next and are skipped.
    const auto it = std::upper_bound(_first_label.begin(), _first_label.end(), index);
    // With first labels 0, 2, 2: index 2 finds the end, which is position 3, so entry 2; index 1
    // finds position 1, so entry 0.
    const auto entry = static_cast<std::size_t>(it - _first_label.begin() - 1);
    // The label number runs from 1 across the whole job.
    draw_entry(*_renderer, _entries[entry], static_cast<int>(index + 1), painter, target);
}

// The same total the MergeJobSource constructor counts.
qint64 label_count(const std::vector<MergeEntry>& entries) {
    qint64 count = 0;
    for (const MergeEntry& entry : entries) count += std::max(0, entry.copies);
    return count;
}

// Keeps the order of the entries it keeps, and rewrites `entries` and `lines` together so they
// stay parallel.
std::vector<RejectedEntry> drop_unprintable(const MergeRenderer& renderer, std::vector<MergeEntry>& entries,
                                            std::vector<int>* lines) {
    std::vector<RejectedEntry> rejected;
    std::vector<MergeEntry> kept;
    std::vector<int> kept_lines;
    kept.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Without lines, or past their end, the 1-based position in `entries` stands in for the
        // line.
        const int line = lines && i < lines->size() ? (*lines)[i] : static_cast<int>(i) + 1;
        const QString reason = renderer.reject_reason(entries[i].product, entries[i].fields);
        if (reason.isEmpty()) {
            kept.push_back(std::move(entries[i]));
            kept_lines.push_back(line);
        } else {
            rejected.push_back({line, entries[i].product.code, reason});
        }
    }
    entries = std::move(kept);
    if (lines) *lines = std::move(kept_lines);
    return rejected;
}

void setup_merge_printer(QPrinter& printer, const MergeLayout& layout, double label_w_mm, double label_h_mm) {
    if (layout.sheet)
        output::setup_sheet_page(printer, *layout.sheet);
    else
        output::setup_label_page(printer, label_w_mm, label_h_mm, layout.rotated);
}

// A roll prints one page per label.
int merge_page_count(const MergeLayout& layout, int labels) {
    if (layout.sheet) return stock::sheet_job_pages(*layout.sheet, labels, layout.start_at);
    return labels;
}

// Walks the entries in order: copy counts through each entry, and done through the whole job.
// progress is called after each label. The renderer is reset however the job ends.
bool print_merge(QPrinter& printer, MergeRenderer& renderer, const std::vector<MergeEntry>& entries,
                 const MergeLayout& layout, const MergeProgress& progress) {
    const qint64 total = label_count(entries);
    // Beyond an int no page grid is counted; print jobs refuse such a job before this.
    if (total > std::numeric_limits<int>::max()) return false;
    size_t entry = 0;
    int copy = 0;
    qint64 done = 0;
    // The shared printing code asks for the labels one by one, in order; each
    // call takes the next label of the job.
    const output::RenderCallback draw_next = [&](QPainter* painter, const QRectF& target) {
        // Also skips entries with zero or negative copies, since copy starts at 0.
        while (entry < entries.size() && copy >= entries[entry].copies) {
            ++entry;
            copy = 0;
        }
        // Calls after the last label draw nothing.
        if (entry >= entries.size()) return;
        draw_entry(renderer, entries[entry], static_cast<int>(done + 1), painter, target);
        ++copy;
        ++done;
        if (progress) progress(done, total);
    };
    const double w = renderer.width_mm();
    const double h = renderer.height_mm();
    const output::JobResult result =
        layout.sheet
            ? output::print_sheets(printer, static_cast<int>(total), *layout.sheet, draw_next, layout.start_at,
                                   layout.offset_mm)
            : output::print_roll(printer, static_cast<int>(total), w, h, draw_next, {}, layout.rotated,
                                 layout.offset_mm);
    const bool ok = result == output::JobResult::Done;
    // Done whatever the result, so the scene shows the design again.
    renderer.reset();
    return ok;
}
