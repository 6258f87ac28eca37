#pragma once
// "Autogenerar": a suggested code that no stored design already carries, so
// two products never scan as one at the till.

#include <QSet>
#include <QString>
#include <QtGlobal>

class Database;

// The canonical codes (as normalize() gives them) of every barcode element
// of type `symbology` in the stored design documents. Documents that are not
// JSON and codes the symbology refuses are skipped. Throws DatabaseError.
QSet<QString> stored_barcode_codes(Database& db, const QString& symbology);

// The first of suggest_code(symbology, seed), suggest_code(symbology,
// seed + 1), … whose canonical form is not in `taken` (canonical codes). The
// same inputs always give the same code. Throws std::runtime_error only when
// every code the suggestion scheme can make is taken.
QString suggest_unused_code(const QString& symbology, qint64 seed, const QSet<QString>& taken);
