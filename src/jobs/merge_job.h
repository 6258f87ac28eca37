#pragma once
// A merge job: one design printed for many products. The design is read
// into a private scene once; for each label only the texts that hold fields
// and the barcode change, so a long job costs little more per label than
// drawing it.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "catalog/csv.h"
#include "catalog/import.h"
#include "catalog/price.h"
#include "store/database.h"
#include "merge/fields.h"
#include "stock/templates.h"
#include "jobs/label_source.h"

class BarcodeItem;
class LabelScene;
class QPainter;
class QPrinter;
class TextItem;
namespace output {
struct SheetSize;
}

// How the shop writes prices, dates and quantities on its labels.
struct ShopFormats {
    catalog::PriceFormat price;
    merge::ShopStyle style;
};

// The shop's formats as the store keeps them (stored the first time from the
// system locale). Store errors propagate.
ShopFormats load_shop_formats(Database& db);

// The fields of `product` on a label printed `today`, in the shop's formats.
merge::LabelFields shop_fields(const Product& product, const ShopFormats& formats, const QDate& today);

// One product of a job with its values and how many labels it gets.
struct MergeEntry {
    Product product;
    merge::LabelFields fields;
    int copies = 1;
    // The design's texts and codes as typed ("{nombre}" stays), for a job
    // without products.
    bool as_designed = false;
};

// A row left out of a job, with why (one sentence in the interface language).
struct RejectedEntry {
    int line = 0;  // the row's line in its file, or its place in the list from 1
    QString code;
    QString reason;
};

// The design of a job in a private scene, filled in label by label.
class MergeRenderer {
public:
    // Reads the design document into a scene of its own. Throws
    // DocumentError when the document cannot be read.
    MergeRenderer(const QString& document, double width_mm, double height_mm);
    ~MergeRenderer();
    MergeRenderer(const MergeRenderer&) = delete;
    MergeRenderer& operator=(const MergeRenderer&) = delete;

    double width_mm() const;
    double height_mm() const;
    // True when some barcode takes each product's own code.
    bool has_bound_barcode() const;
    // True when a text or a barcode of the design holds the field `name`
    // (any of its names: "{precio_unidad}", "{unit_price}").
    bool uses_field(const QString& name) const;

    // Fills the scene for one label (fields numbered by the caller).
    void apply(const Product& product, const merge::LabelFields& fields);
    // Puts back the texts and codes as designed (the raw fields).
    void reset();
    // Draws the label as it stands now into `target` (device coordinates),
    // straight onto the painter (LabelScene::draw_elements).
    void render(QPainter* painter, const QRectF& target);

    // The texts that change per label, with their record as designed.
    std::vector<std::pair<TextItem*, QString>> field_texts() const;

    // Why `product` cannot be printed with this design (its bound barcode's
    // code is not valid for its symbology), or an empty text.
    QString reject_reason(const Product& product, const merge::LabelFields& fields) const;

    LabelScene& scene() { return *_scene; }

private:
    struct TextSlot {
        TextItem* item;
        QString text;
    };
    struct CodeSlot {
        BarcodeItem* item;
        QString code;
        QString symbology;
    };

    std::unique_ptr<LabelScene> _scene;
    std::vector<TextSlot> _texts;
    std::vector<TextItem*> _offer_texts;  // printed only for products on offer
    std::vector<CodeSlot> _codes;
};

// The number of labels of a job: every entry's copies, in 64 bits (many
// products times many copies is more than an int holds).
qint64 label_count(const std::vector<MergeEntry>& entries);

// Takes out the entries the renderer cannot print (see reject_reason) and
// returns them. `lines` gives each entry's line in its file for the report;
// without it entries are numbered from 1.
std::vector<RejectedEntry> drop_unprintable(const MergeRenderer& renderer, std::vector<MergeEntry>& entries,
                                            std::vector<int>* lines = nullptr);

// "Sin cantidad neta: …" naming the products of `entries` whose labels need
// a net quantity they lack (the design shows the price per unit or the
// quantity), so no shelf silently misses its price per kilo; empty when
// none does.
QString missing_quantity_notice(const MergeRenderer& renderer, const std::vector<MergeEntry>& entries);

// What giving texts one size across a job ("Mismo tamaño en todas las
// etiquetas") costs in readability.
struct SharedSizeReport {
    // Values that at their element's shared size get letters below
    // READABLE_PT (each entry once per element).
    qint64 below_readable = 0;
    // The first products those values belong to, in job order.
    QStringList first_names;
    static constexpr double READABLE_PT = 6.0;
    static constexpr int NAMED = 5;
};

// For each text element of the design marked "same_size" that holds fields,
// finds the largest letter size at which every entry's value fits its box and
// sets the renderer to print every label at it. Call once the entries are
// final (after drop_unprintable), before printing.
SharedSizeReport share_text_sizes(MergeRenderer& renderer, const std::vector<MergeEntry>& entries);

// The warning for the user when `report` counts values below a readable
// size (one or two sentences, translated); empty otherwise.
QString shared_size_notice(const SharedSizeReport& report);

// The rows of a CSV file as a job, through the import's reader and mapping.
struct CsvMerge {
    std::vector<MergeEntry> entries;  // in the file's order
    std::vector<int> lines;           // each entry's line in the file
    // Rows the import would reject, with their line and reason, in file order.
    std::vector<RejectedEntry> rejected;
};

// One entry per row that the import accepts (`copies` labels each): every
// column is a field by its header, the mapped ones fill the standard fields.
// A row repeating an earlier row's code is left out like a rejected one.
// Throws catalog::CsvError when the mapping gives no column to the name or
// to the code, or the price column contradicts itself (catalog::prepare_import).
CsvMerge csv_merge(const catalog::CsvTable& table, const std::vector<catalog::Field>& mapping,
                   const catalog::PriceFormat& format, int copies, const QDate& today,
                   const catalog::ImportOptions& options = {}, const merge::ShopStyle& style = {});

// A merge job as the batch dialog prints it: label i is drawn from the entry
// it belongs to, numbered i + 1.
class MergeJobSource : public LabelSource {
public:
    MergeJobSource(std::unique_ptr<MergeRenderer> renderer, std::vector<MergeEntry> entries);

    qint64 count() const override;
    void draw(qint64 index, QPainter* painter, const QRectF& target) override;

    const std::vector<MergeEntry>& entries() const { return _entries; }
    MergeRenderer& renderer() { return *_renderer; }

private:
    std::unique_ptr<MergeRenderer> _renderer;
    std::vector<MergeEntry> _entries;
    std::vector<qint64> _first_label;  // per entry: the index of its first label
    qint64 _count = 0;
};

// Called after each label drawn with the labels done and the total.
using MergeProgress = std::function<void(qint64 done, qint64 total)>;

// How the labels of a job sit on the pages.
struct MergeLayout {
    // A sheet stock (built-in, from the catalogue or an automatic grid);
    // none: a roll, one label per label-sized page.
    std::optional<Template> sheet;
    // Position of the first label on the first sheet, from 1.
    int start_at = 1;
    // Roll fed sideways: the page is the label turned a quarter.
    bool rotated = false;
    // The printer's calibration, in millimetres.
    QPointF offset_mm;
};

// Sets the printer's page for the layout: the sheet's paper, or the label's
// (turned) size for a roll; no margins, every position is the stock's own.
void setup_merge_printer(QPrinter& printer, const MergeLayout& layout, double label_w_mm, double label_h_mm);

// Number of pages the job takes.
int merge_page_count(const MergeLayout& layout, int labels);

// Draws the job on a printer set up by setup_merge_printer: labels in entry
// order, each entry's copies together and numbered from 1 through "{n}".
// False when painting could not begin or a page could not be started: the
// job is then incomplete.
bool print_merge(QPrinter& printer, MergeRenderer& renderer, const std::vector<MergeEntry>& entries,
                 const MergeLayout& layout, const MergeProgress& progress = {});
