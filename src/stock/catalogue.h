#pragma once
// Real label stocks read from gLabels 3 label-template files (XML): the
// folder the glabels-data package installs and the user's own folder. Only
// label sizes and layouts are read. A file that cannot be read whole is
// skipped with one warning line on standard error; nothing here throws.

#include <QByteArray>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "stock/templates.h"

namespace stock {

// Where the glabels-data package puts its templates.
inline const QString SYSTEM_TEMPLATE_DIR = QStringLiteral("/usr/share/libglabels-3.0/templates");
// The user's own templates: $XDG_CONFIG_HOME/libglabels/templates.
QString user_template_dir();

// A length attribute ("2.5in", "3.175mm", "5" in points) in millimetres;
// false for an empty, unknown-unit or non-finite value.
bool parse_length_mm(const QString& text, double* mm);

// Reads template files one by one, then resolves the `equiv` references
// (a part that is sold under several numbers) across all of them.
class CatalogueReader {
public:
    CatalogueReader();

    // Paper sizes by id from a paper-sizes.xml; A4 and US-Letter are always
    // known. False (and one warning) when the file is damaged.
    bool read_paper_sizes(const QByteArray& xml, const QString& source);
    // The stocks of one templates file. A damaged file adds nothing and
    // gives false with one warning; a file whose entries are partly unusable
    // keeps the good ones and warns once about the rest.
    bool read_templates(const QByteArray& xml, const QString& source);
    // Every stock read so far, `equiv` entries resolved, in reading order.
    std::vector<Template> finish();

private:
    struct Entry {
        Template stock;
        QString equiv;  // part number this entry copies; empty for a full entry
        QString source;
    };
    QHash<QString, QSizeF> _papers;  // by paper id, millimetres
    std::vector<Entry> _entries;
};

// Reads paper sizes, then every "*-templates.xml" and "*.template" file of
// each folder in order. A missing or empty folder adds nothing.
std::vector<Template> read_catalogue(const QStringList& folders);

// The user's folder, then the system folder, read once on first use (never
// at start-up); safe to call from any thread.
const std::vector<Template>& installed_catalogue();

// Every stock a shop can pick by name or part number: the built-ins, then
// installed_catalogue(); read once, like it.
const std::vector<Template>& all_stocks();

}  // namespace stock
