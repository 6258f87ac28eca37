#pragma once
// The shop's date format for labels, kept in the store's settings like the
// price format, so a label prints the same date under any terminal locale.

#include <QLocale>
#include <QString>

class Database;

namespace catalog {

// The date format (QDate's) `locale` writes short dates with, with two-digit
// days and months and a four-digit year: "dd/MM/yyyy" for Spanish.
QString date_format_from_locale(const QLocale& locale);

// The shop's date format. The first time a store has none, the system
// locale's is stored (a store that cannot be written only answers it); an
// empty or damaged setting gives the locale's format, not stored.
QString load_date_format(Database& db);
// Throws DatabaseError.
void save_date_format(Database& db, const QString& format);

}  // namespace catalog
