#pragma once
// One design's life in the store, without widgets: starting a new label,
// loading a stored design, saving it under its name or a new one, telling
// whether another copy of the program changed it since it was opened here,
// and whether it has unsaved changes. The window asks the user and reports;
// this class only reads and writes.

#include <QString>
#include <QtGlobal>
#include <optional>

class Database;
class LabelDocument;

// The name element's text on a new label, until the user writes the
// product's name: in the interface language.
QString new_label_name_text();

class DesignSession {
public:
    // `db` and `document` are shared and must outlive the session.
    DesignSession(Database& db, LabelDocument& document);

    Database& db() const { return _db; }
    LabelDocument& document() const { return _document; }

    // A new design (no id) on the document's label: the product name on top
    // and a barcode of `code` and `symbology` (its key) below, as the clean state.
    void start_new(const QString& code, const QString& symbology);

    // Loads the stored design `design_id` into the document as its clean
    // state. The driving barcode comes as the barcode field would write it
    // (the code without surrounding blanks, the symbology spelt as its key),
    // so opening a design never makes it unsaved. Throws std::exception
    // (what() says why) when the design does not exist or its document
    // cannot be read; the document is then left as it was.
    void load(qint64 design_id);

    // Where the stored design stands before saving over it.
    enum class Stored {
        AsOpened,          // as loaded or last saved here
        ChangedElsewhere,  // another copy of the program saved it since
        Missing,           // deleted meanwhile, or never stored (no id)
    };
    // Throws std::exception when the store cannot be read.
    Stored stored_state() const;

    // Takes what another copy saved as the state this one overwrites: the
    // next store() then saves over it (unless it changes again meanwhile).
    void overwrite_changes_elsewhere();

    // Writes the design under `name` (a new design without an id); the
    // document then has the stored id and name and no unsaved changes.
    // Saving over the document's own design checks, in the same statement,
    // that the store still holds the revision loaded or last saved here:
    // StoreConflict when another copy changed or deleted it since. Throws
    // std::exception when the store refuses; nothing changes then.
    void store(const QString& name, std::optional<qint64> id);

    // The design differs from what was loaded or last saved.
    bool has_unsaved_changes() const;

private:
    Database& _db;
    LabelDocument& _document;
};
