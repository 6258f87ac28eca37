#include "ui/designer/design_session.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "barcode/barcodes.h"
#include "model/records.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "store/database.h"

namespace {

// The key the barcode field writes for a stored symbology: the table's own
// spelling, whatever the case; an unknown one becomes the field's first entry.
QString symbology_key(const QString& stored) {
    for (const auto& entry : SYMBOLOGIES)
        if (entry.first.compare(stored, Qt::CaseInsensitive) == 0) return entry.first;
    return SYMBOLOGIES.front().first;
}

}  // namespace

QString new_label_name_text() {
    return QCoreApplication::translate("DesignSession", "Nombre del producto");
}

DesignSession::DesignSession(Database& db, LabelDocument& document) : _db(db), _document(document) {}

void DesignSession::start_new(const QString& code, const QString& symbology) {
    const double w = _document.width_mm();
    const double h = _document.height_mm();
    ElementRecord name;
    name.kind = ElementRecord::Kind::Text;
    name.text = new_label_name_text();
    name.x = w * 0.06;
    name.y = h * 0.06;
    name.w = w * 0.88;
    name.h = h * 0.16;
    name.role = QStringLiteral("name");
    ElementRecord barcode;
    barcode.kind = ElementRecord::Kind::Barcode;
    barcode.code = code;
    barcode.symbology = symbology;
    barcode.w = std::max(MIN_MM, w * 0.85);
    barcode.h = std::max(MIN_MM, h * 0.48);
    barcode.x = (w - barcode.w) / 2.0;
    barcode.y = h * 0.36;
    // The barcode was added last, so it lies on top.
    _document.reset(LabelDesign{w, h, {barcode, name}});
}

void DesignSession::load(qint64 design_id) {
    const std::optional<DesignRow> row = _db.get_design(design_id);
    // A missing design fails like an unreadable one: no designer opens on nothing.
    if (!row) throw std::runtime_error("design " + std::to_string(design_id) + " does not exist");

    RecordsRead read = read_records(row->data);
    if (read.error) throw DocumentError(read.error->toStdString());
    // The driving barcode (the last one in record order) as the field shows
    // it and would write it back: tidied here, it is part of the opened state.
    const auto driving = std::find_if(read.records.rbegin(), read.records.rend(), [](const ElementRecord& r) {
        return r.kind == ElementRecord::Kind::Barcode;
    });
    if (driving != read.records.rend()) {
        driving->code = driving->code.trimmed();
        driving->symbology = symbology_key(driving->symbology);
    }
    // The label keeps the stored size exactly; the spinners show one decimal.
    _document.reset(LabelDesign{row->width_mm, row->height_mm, std::move(read.records)}, read.stock);
    _document.set_id(design_id);
    _document.set_name(row->name);
    _document.set_stored_revision(row->revision);
}

DesignSession::Stored DesignSession::stored_state() const {
    const std::optional<qint64> id = _document.id();
    if (!id) return Stored::Missing;
    const std::optional<DesignRow> stored = _db.get_design(*id);
    if (!stored) return Stored::Missing;
    if (_document.stored_revision() && stored->revision != *_document.stored_revision())
        return Stored::ChangedElsewhere;
    return Stored::AsOpened;
}

void DesignSession::overwrite_changes_elsewhere() {
    const std::optional<qint64> id = _document.id();
    if (!id) return;
    if (const std::optional<DesignRow> stored = _db.get_design(*id)) _document.set_stored_revision(stored->revision);
}

void DesignSession::store(const QString& name, std::optional<qint64> id) {
    const qint64 expected = id && *id == _document.id() ? _document.stored_revision().value_or(0) : 0;
    SavedDesign saved;
    if (id && expected == 0) {
        // A design whose revision this document never read: saved as it is.
        saved.id = _db.save_design(name, _document.width_mm(), _document.height_mm(), _document.document_text(), id);
        if (const std::optional<DesignRow> row = _db.get_design(saved.id)) saved.revision = row->revision;
    } else {
        saved = _db.save_design_checked(name, _document.width_mm(), _document.height_mm(),
                                        _document.document_text(), id, expected);
    }
    _document.set_id(saved.id);
    _document.set_name(name);
    _document.set_stored_revision(saved.revision);
    _document.set_saved();
}

bool DesignSession::has_unsaved_changes() const {
    return _document.is_modified();
}
