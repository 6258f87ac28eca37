/*
 * Prints one saved label design for many products, changing only the texts and barcodes that
 * contain merge fields. MergeRenderer reads the document into its own scene and remembers each
 * field-bearing item with its designed text or code. apply() writes one label's values into those
 * items, and reset() puts the designed values back. drop_unprintable asks the renderer which
 * entries would produce a barcode that cannot be encoded and removes them before printing.
 * print_merge gives the shared roll or sheet printing code a callback that walks the entries and
 * their copies in order, numbering each label.
 */
#include "ui/merge_job.h"

#include <QPainter>
#include <QPrinter>

#include "barcodes.h"
#include "stock/sheet_layout.h"
#include "ui/designer.h"
#include "document/items.h"
#include "ui/print_batch.h"

// Throws DocumentError when the document cannot be read. The scene is sized in millimetres from
// the two arguments.
MergeRenderer::MergeRenderer(const QString& document, double width_mm, double height_mm)
    : _scene(std::make_unique<LabelScene>(width_mm, height_mm)) {
    const ReadResult read = read_document(document, *_scene);
    if (read.error) throw DocumentError(read.error->toStdString());
    // Only the elements that can change per label are remembered; the rest
    // of the scene stays as read for the whole job.
    for (ResizableItem* item : _scene->content_items()) {
        // Items with no merge field are never remembered, so apply and reset leave them untouched
        // for the whole job.
        if (auto* text = qgraphicsitem_cast<TextItem*>(item)) {
            if (merge::has_fields(text->text())) _texts.push_back({text, text->text()});
        } else if (auto* barcode = qgraphicsitem_cast<BarcodeItem*>(item)) {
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

// False when no remembered barcode is bound; this includes a design with no field-bearing barcodes
// at all.
bool MergeRenderer::has_bound_barcode() const {
    for (const CodeSlot& slot : _codes)
        if (merge::is_bound_code(slot.code)) return true;
    return false;
}

// Each substitution starts from the designed text kept in the slot, not from the item's current
// text, so one label's values never carry over into the next label.
void MergeRenderer::apply(const Product& product, const merge::LabelFields& fields) {
    for (const TextSlot& slot : _texts) {
        const QString text = merge::substitute(slot.text, fields);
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

// Restores the designed text, code and symbology. Only items that differ are rewritten, so a scene
// that is already as designed costs nothing.
void MergeRenderer::reset() {
    for (const TextSlot& slot : _texts)
        if (slot.item->text() != slot.text) slot.item->set_text(slot.text);
    for (const CodeSlot& slot : _codes)
        if (slot.item->code() != slot.code || slot.item->symbology() != slot.symbology)
            slot.item->set_code(slot.code, slot.symbology);
}

void MergeRenderer::render(QPainter* painter, const QRectF& target) {
    _scene->render_label(painter, target, false);  // output carries no on-screen frame
}

// Builds each barcode the way apply would and returns the message of the first code that normalize
// rejects. The result is empty when every code encodes, or when there is no field-bearing barcode.
// The scene is not changed.
QString MergeRenderer::reject_reason(const Product& product, const merge::LabelFields& fields) const {
    for (const CodeSlot& slot : _codes) {
        const auto [code, symbology] = merge::barcode_for(slot.code, slot.symbology, product, fields);
        try {
            normalize(code, symbology);
        } catch (const BarcodeError& error) {
            return error.message();
        }
    }
    return QString();
}

// Negative copy counts add nothing. For example, copies 3, -2 and 1 give 4 labels.
int label_count(const std::vector<MergeEntry>& entries) {
    int count = 0;
    for (const MergeEntry& entry : entries) count += std::max(0, entry.copies);
    return count;
}

std::vector<RejectedEntry> drop_unprintable(const MergeRenderer& renderer, std::vector<MergeEntry>& entries,
                                            std::vector<int>* lines) {
    std::vector<RejectedEntry> rejected;
    std::vector<MergeEntry> kept;
    std::vector<int> kept_lines;
    kept.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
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

// On a roll every label is its own page.
int merge_page_count(const MergeLayout& layout, int labels) {
    if (layout.sheet) return stock::sheet_job_pages(*layout.sheet, labels, layout.start_at);
    return labels;
}

bool print_merge(QPrinter& printer, MergeRenderer& renderer, const std::vector<MergeEntry>& entries,
                 const MergeLayout& layout, const MergeProgress& progress) {
    const int total = label_count(entries);
    size_t entry = 0;
    int copy = 0;
    int done = 0;
    // The shared printing code asks for the labels one by one, in order; each
    // call takes the next label of the job.
    const RenderCallback draw_next = [&](QPainter* painter, const QRectF& target) {
        // Moves past entries whose copies are used up, including entries with zero or negative
        // copies. With copies {0, 2}, the first call skips entry 0 and draws copy 0 of entry 1.
        while (entry < entries.size() && copy >= entries[entry].copies) {
            ++entry;
            copy = 0;
        }
        // A request past the last label draws nothing.
        if (entry >= entries.size()) return;
        // An as-designed entry prints the design unchanged, so the values left by the previous
        // entry are cleared first.
        if (entries[entry].as_designed) {
            renderer.reset();
        } else {
            merge::LabelFields fields = entries[entry].fields;
            // The number counts across the whole job, not within each entry. Entries with 2 and 1
            // copies are numbered 1, 2 and 3.
            fields.set_number(done + 1);
            renderer.apply(entries[entry].product, fields);
        }
        renderer.render(painter, target);
        ++copy;
        ++done;
        if (progress) progress(done, total);
    };
    const double w = renderer.width_mm();
    const double h = renderer.height_mm();
    const output::JobResult result =
        layout.sheet ? output::print_sheets(printer, total, *layout.sheet, draw_next, layout.start_at,
                                            layout.offset_mm)
                     : output::print_roll(printer, total, w, h, draw_next, {}, layout.rotated, layout.offset_mm);
    const bool ok = result == output::JobResult::Done;
    // The scene goes back to its designed values whether or not the job finished. Only a Done
    // result returns true.
    renderer.reset();
    return ok;
}
