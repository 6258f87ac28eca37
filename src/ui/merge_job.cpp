#include "ui/merge_job.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "barcodes.h"
#include "document/items.h"
#include "stock/sheet_layout.h"
#include "ui/designer.h"
#include "ui/print_batch.h"

MergeRenderer::MergeRenderer(const QString& document, double width_mm, double height_mm)
    : _scene(std::make_unique<LabelScene>(width_mm, height_mm)) {
    const ReadResult read = read_document(document, *_scene);
    if (read.error) throw DocumentError(read.error->toStdString());
    // Only the elements that can change per label are remembered; the rest
    // of the scene stays as read for the whole job.
    for (ResizableItem* item : _scene->content_items()) {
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

bool MergeRenderer::has_bound_barcode() const {
    for (const CodeSlot& slot : _codes)
        if (merge::is_bound_code(slot.code)) return true;
    return false;
}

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

void MergeRenderer::reset() {
    for (const TextSlot& slot : _texts)
        if (slot.item->text() != slot.text) slot.item->set_text(slot.text);
    for (const CodeSlot& slot : _codes)
        if (slot.item->code() != slot.code || slot.item->symbology() != slot.symbology)
            slot.item->set_code(slot.code, slot.symbology);
}

void MergeRenderer::render(QPainter* painter, const QRectF& target) {
    _scene->render_label(painter, target);
}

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
    QSizeF page_mm;
    if (layout.sheet) {
        page_mm = QSizeF(layout.sheet->page_width_mm, layout.sheet->page_height_mm);
    } else {
        page_mm = stock::roll_page(label_w_mm, label_h_mm, layout.rotated).page_mm;
    }
    const QString page = layout.sheet ? layout.sheet->page.value_or(QString()) : QString();
    if (page == QLatin1String("A4"))
        printer.setPageSize(QPageSize(QPageSize::A4));
    else if (page == QLatin1String("LETTER"))
        printer.setPageSize(QPageSize(QPageSize::Letter));
    else
        printer.setPageSize(
            QPageSize(page_mm, QPageSize::Millimeter, QStringLiteral("Etiqueta"), QPageSize::FuzzyMatch));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

int merge_page_count(const MergeLayout& layout, int labels) {
    if (layout.sheet) return stock::sheet_job_pages(*layout.sheet, labels, layout.start_at);
    return labels;
}

bool print_merge(QPrinter& printer, MergeRenderer& renderer, const std::vector<MergeEntry>& entries,
                 const MergeLayout& layout, const MergeProgress& progress) {
    const int total = label_count(entries);
    const double w = renderer.width_mm();
    const double h = renderer.height_mm();
    std::vector<stock::Placement> placements;
    if (layout.sheet) placements = stock::sheet_job(*layout.sheet, total, layout.start_at, layout.offset_mm);
    const stock::RollPage roll = stock::roll_page(w, h, layout.rotated, layout.offset_mm);

    const KeepFreedMemoryDuringJob keep_memory;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Millimetres from the paper's corner, whatever the printer's resolution.
    const double px_per_mm = printer.resolution() / 25.4;
    const QTransform to_device = QTransform::fromScale(px_per_mm, px_per_mm);
    bool ok = true;
    int page = 0;
    int done = 0;
    for (size_t entry = 0; entry < entries.size() && ok; ++entry) {
        for (int copy = 0; copy < entries[entry].copies; ++copy) {
            const int label_page = layout.sheet ? placements[static_cast<size_t>(done)].page : done;
            if (label_page != page) {
                if (!printer.newPage()) {
                    ok = false;
                    break;
                }
                page = label_page;
            }
            if (entries[entry].as_designed) {
                renderer.reset();
            } else {
                merge::LabelFields fields = entries[entry].fields;
                fields.set_number(done + 1);
                renderer.apply(entries[entry].product, fields);
            }
            if (layout.sheet) {
                const QRectF rect = placements[static_cast<size_t>(done)].rect_mm;
                painter.setTransform(to_device);
                renderer.render(&painter, rect);
            } else {
                painter.setTransform(roll.label_to_page * to_device);
                renderer.render(&painter, QRectF(0, 0, w, h));
            }
            ++done;
            if (progress) progress(done, total);
        }
    }
    painter.end();
    renderer.reset();
    return ok;
}
