#include "jobs/tag_print.h"

#include <QDateTime>
#include <memory>

#include "stock/print_settings.h"

namespace {

const QString KEY_DESIGN = QStringLiteral("tags.design");
const QString KEY_PRINTER = QStringLiteral("tags.printer");

}  // namespace

std::optional<TagSetup> load_tag_setup(Database& db) {
    bool ok = false;
    const qint64 design = db.get_setting(KEY_DESIGN).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return TagSetup{design, db.get_setting(KEY_PRINTER, QString())};
}

void save_tag_setup(Database& db, const TagSetup& setup) {
    db.set_settings({{KEY_DESIGN, QString::number(setup.design_id)}, {KEY_PRINTER, setup.printer}});
}

TagJob print_tags(Database& db, const DesignRow& design, std::vector<MergeEntry> entries,
                  const PrintTarget& target) {
    TagJob tag;
    auto renderer = std::make_unique<MergeRenderer>(design.data, design.width_mm, design.height_mm);
    tag.rejected = drop_unprintable(*renderer, entries);
    if (entries.empty()) {
        tag.result.status = output::JobResult::Refused;
        return tag;
    }
    tag.missing_quantity = missing_quantity_notice(*renderer, entries);
    std::vector<qint64> printed;
    for (const MergeEntry& entry : entries)
        if (entry.product.id) printed.push_back(*entry.product.id);
    MergeJobSource labels(std::move(renderer), std::move(entries));
    PrintJob job;
    job.labels = &labels;
    job.label_w_mm = design.width_mm;
    job.label_h_mm = design.height_mm;
    job.layout.rotated = !target.printer_name.isEmpty() && stock::roll_rotated(db, target.printer_name);
    job.store = &db;  // the printer's calibration
    // Changes made while the job runs are not on its labels: they stay pending.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    tag.result = run_print_job(job, target);
    if (tag.result.status == output::JobResult::Done) db.mark_printed(printed, started);
    return tag;
}
