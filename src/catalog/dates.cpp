#include "catalog/dates.h"

#include <QDate>
#include <QRegularExpression>

#include "store/database.h"

namespace catalog {
namespace {

const QString KEY_DATE_FORMAT = QStringLiteral("date.format");

// A format that writes a day, a month and a year.
bool usable(const QString& format) {
    return format.contains(QLatin1Char('d')) && format.contains(QLatin1Char('M')) &&
           format.contains(QLatin1Char('y')) && QDate(2026, 1, 31).toString(format).contains(QLatin1String("31"));
}

}  // namespace

QString date_format_from_locale(const QLocale& locale) {
    if (locale.language() == QLocale::Spanish) return QStringLiteral("dd/MM/yyyy");
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Labels want fixed widths and a year that cannot be misread.
    static const QRegularExpression day(QStringLiteral("(?<![d])d(?![d])"));
    static const QRegularExpression month(QStringLiteral("(?<![M])M(?![M])"));
    static const QRegularExpression year(QStringLiteral("(?<![y])yy(?![y])"));
    format.replace(day, QStringLiteral("dd")).replace(month, QStringLiteral("MM")).replace(year, QStringLiteral("yyyy"));
    return usable(format) ? format : QStringLiteral("dd/MM/yyyy");
}

QString load_date_format(Database& db) {
    const QString stored = db.get_setting(KEY_DATE_FORMAT);
    if (!stored.isNull() && usable(stored)) return stored;
    const QString format = date_format_from_locale(QLocale::system());
    if (stored.isNull()) {
        try {
            save_date_format(db, format);
        } catch (const DatabaseError&) {
            // A store opened read-only still prints with the format it would store.
        }
    }
    return format;
}

void save_date_format(Database& db, const QString& format) {
    db.set_setting(KEY_DATE_FORMAT, format);
}

}  // namespace catalog
