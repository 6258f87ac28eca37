#pragma once
// "Imprimir etiqueta": a few labels printed at once with the design and the
// printer the shop last used for labels of products, without the steps of
// "Imprimir etiquetas…"; the weighed-goods label prints the same way.

#include <QString>
#include <optional>
#include <vector>

#include "catalog/weighed.h"
#include "jobs/merge_job.h"
#include "jobs/print_job.h"
#include "store/database.h"

// The design and printer (its system name, or "PDF" when the last job went
// to a file) of the last labels of products printed on a printer.
struct TagSetup {
    qint64 design_id = 0;
    QString printer;
};

// nullopt until a job of labels of products was printed on a printer. Store
// errors propagate.
std::optional<TagSetup> load_tag_setup(Database& db);
void save_tag_setup(Database& db, const TagSetup& setup);

// Where tags go: the set-up printer when it is still installed; otherwise
// (none yet, or gone) the one the user picks through `ask`.
PrintTarget tag_target(const std::optional<TagSetup>& setup, std::function<bool(QPrinter&)> ask);

// The price of one kilo of a product sold by weight: its price per unit
// when its net quantity is in kg or g, its price when it is sold by the kg
// (unit kg, no quantity); nullopt for any other product.
std::optional<double> price_per_kg(const Product& product);

// The fields of a weighed-goods label for `kg` of `product`: its own fields,
// "{peso}" ("0,412 kg"), "{peso_g}" (grams in six digits, for GS1's 3103),
// "{importe}" (the price of this weighing), "{precio_unidad}" (per kg) and
// "{codigo_peso}" (catalog::weighed_code; only when `with_code`). Throws
// catalog::WeighedError when the product is not sold by weight or the code
// cannot be made.
merge::LabelFields weighing_fields(const Product& product, const ShopFormats& formats, const QDate& today,
                                   double kg, const catalog::WeighedScheme& scheme, bool with_code);

struct TagJob {
    PrintResult result;
    // Products left out because their code cannot be printed with the design.
    std::vector<RejectedEntry> rejected;
    // missing_quantity_notice of the printed products, or empty.
    QString missing_quantity;
};

// Prints `entries` (one label each unless their copies say otherwise) with
// `design` on a roll on `target`, sideways when the printer's roll is, with
// its calibration. When the job finished without error the products printed
// are marked printed. Throws DocumentError when the design cannot be read,
// DatabaseError when the store fails.
TagJob print_tags(Database& db, const DesignRow& design, std::vector<MergeEntry> entries,
                  const PrintTarget& target);
