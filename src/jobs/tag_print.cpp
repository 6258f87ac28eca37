/*
 * Stores a shop's tag set-up, with the design id in the store and the printer in this computer's
 * local settings, and turns it into a print target. It also fills the weighed-product fields and
 * prints tags. print_tags drops unprintable entries, runs run_print_job and marks the products
 * printed only when the job is done.
 */
#include "jobs/tag_print.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPrinterInfo>
#include <cmath>
#include <memory>

#include "base/config.h"
#include "base/i18n.h"

#include "stock/print_settings.h"

namespace {

const QString KEY_DESIGN = QStringLiteral("tags.design");
const QString KEY_PRINTER = QStringLiteral("tags.printer");

}  // namespace

std::optional<TagSetup> load_tag_setup(Database& db) {
    bool ok = false;
    // A design setting that does not parse as a whole number means no set-up at all, whatever
    // printer is remembered.
    const qint64 design = db.get_setting(KEY_DESIGN).toLongLong(&ok);
    if (!ok) return std::nullopt;
    // The design is the shop's; the printer is this computer's.
    return TagSetup{design, config::local_setting(KEY_PRINTER)};
}

void save_tag_setup(Database& db, const TagSetup& setup) {
    config::set_local_settings({{KEY_PRINTER, setup.printer}});
    db.set_setting(KEY_DESIGN, QString::number(setup.design_id));
}

PrintTarget tag_target(const std::optional<TagSetup>& setup, std::function<bool(QPrinter&)> ask) {
    PrintTarget target;
    // The saved printer is used only if this computer still knows it by that name; otherwise
    // printer_name stays empty and the dialog callback chooses.
    if (setup && !QPrinterInfo::printerInfo(setup->printer).isNull())
        target.printer_name = setup->printer;
    else
        target.ask = std::move(ask);
    return target;
}

std::optional<double> price_per_kg(const Product& product) {
    // With a net quantity, the per-unit price counts only when its unit is "kg"; without one, the
    // price itself counts only when the unit is exactly "kg".
    if (!product.price || !product.unit) return std::nullopt;
    if (product.net_quantity) {
        const auto per_unit = merge::unit_price(product);
        if (per_unit && per_unit->second == QLatin1String("kg")) return per_unit->first;
        return std::nullopt;
    }
    if (*product.unit == QLatin1String("kg")) return *product.price;
    return std::nullopt;
}

merge::LabelFields weighing_fields(const Product& product, const ShopFormats& formats, const QDate& today,
                                   double kg, const catalog::WeighedScheme& scheme, bool with_code) {
    const std::optional<double> per_kg = price_per_kg(product);
    if (!per_kg)
        throw catalog::WeighedError(
            QCoreApplication::translate("TagPrint", "«%1» no se vende al peso: su unidad ha de ser kg o g.")
                .arg(product.name));
    merge::LabelFields fields = shop_fields(product, formats, today);
    const merge::PriceFormatter price = catalog::price_formatter(formats.price);
    // Cents as the till rounds them: halves up.
    const qint64 cents = std::llround(kg * *per_kg * 100.0);
    const qint64 grams = std::llround(kg * 1000.0);
    // The grams rounded above are shown with three decimals and the shop's separator, e.g. 346
    // gives "0,346 kg" with a comma.
    fields.set(QStringLiteral("peso"),
               QString::number(grams / 1000.0, 'f', 3).replace(QLatin1Char('.'), formats.style.decimal_separator) +
                   QStringLiteral(" kg"));
    // Zero-padded to six digits: 346 grams becomes "000346".
    fields.set(QStringLiteral("peso_g"), QStringLiteral("%1").arg(grams, 6, 10, QLatin1Char('0')));
    // The amount comes from the rounded cents, so the printed price and the weighed code carry the
    // same figure.
    fields.set(QStringLiteral("importe"), price(cents / 100.0));
    fields.set(QStringLiteral("precio_unidad"), price(*per_kg) + QStringLiteral("/kg"));
    if (with_code)
        fields.set(QStringLiteral("codigo_peso"),
                   catalog::weighed_code(scheme, product.plu.value_or(QString()), cents, grams));
    return fields;
}

TagJob print_tags(Database& db, const DesignRow& design, std::vector<MergeEntry> entries,
                  const PrintTarget& target) {
    TagJob tag;
    auto renderer = std::make_unique<MergeRenderer>(design.data, design.width_mm, design.height_mm);
    // When nothing printable is left, the job is refused before any printer is touched and carries
    // no message; the dropped entries are in tag.rejected.
    tag.rejected = drop_unprintable(*renderer, entries);
    if (entries.empty()) {
        tag.result.status = output::JobResult::Refused;
        return tag;
    }
    tag.missing_quantity = missing_quantity_notice(*renderer, entries);
    std::vector<qint64> printed;
    // Ids are collected before the entries move into the label source; entries without an id are
    // never marked.
    for (const MergeEntry& entry : entries)
        if (entry.product.id) printed.push_back(*entry.product.id);
    MergeJobSource labels(std::move(renderer), std::move(entries));
    PrintJob job;
    job.labels = &labels;
    job.label_w_mm = design.width_mm;
    job.label_h_mm = design.height_mm;
    // Rotation is looked up only for a printer named by the set-up; one chosen in the dialog
    // prints unrotated.
    job.layout.rotated = !target.printer_name.isEmpty() && stock::roll_rotated(target.printer_name);
    job.store = &db;  // the printer's calibration
    // Changes made while the job runs are not on its labels: they stay pending.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    tag.result = run_print_job(job, target);
    // A cancelled, refused or failed job leaves every product pending.
    if (tag.result.status == output::JobResult::Done) db.mark_printed(printed, started);
    return tag;
}
