#include "store/dialect.h"

#include <QJsonArray>
#include <QJsonDocument>

QString StoreDialect::begin_write() const {
    // IMMEDIATE takes the write lock at the start, waiting for it as long as
    // the busy timeout allows. A deferred BEGIN would read first and then
    // find the lock taken, and SQLite fails such an upgrade at once rather
    // than wait (waiting could deadlock). PostgreSQL locks rows as it writes.
    return is_server() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE");
}

namespace {

bool has_wildcard(const QString& folded_query) {
    return folded_query.contains(QLatin1Char('%')) || folded_query.contains(QLatin1Char('_'));
}

}  // namespace

QString StoreDialect::text_match(const QString& column, const QString& folded_query) const {
    if (is_server()) return column + QStringLiteral(" LIKE ? ESCAPE '\\'");
    // Plain text is looked for as bytes (the connection's text_holds), far
    // faster than a pattern on a search that reads every product; GLOB,
    // unlike LIKE, never folds ASCII case.
    if (!has_wildcard(folded_query)) return QStringLiteral("text_holds(%1, ?)").arg(column);
    return column + QStringLiteral(" GLOB ?");
}

QString StoreDialect::match_pattern(const QString& folded_query) const {
    if (is_server()) {
        QString pattern = QStringLiteral("%");
        for (const QChar c : folded_query) {
            if (c == QLatin1Char('\\')) pattern += QLatin1Char('\\');
            pattern += c;
        }
        return pattern + QLatin1Char('%');
    }
    if (!has_wildcard(folded_query)) return folded_query;
    QString pattern = QStringLiteral("*");
    for (const QChar c : folded_query) {
        if (c == QLatin1Char('%'))
            pattern += QLatin1Char('*');
        else if (c == QLatin1Char('_'))
            pattern += QLatin1Char('?');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern + QLatin1Char('*');
}

QString StoreDialect::nocase(const QString& column) const {
    // Under the "C" collation lower() folds only ASCII letters, as NOCASE does.
    return is_server() ? QStringLiteral("lower(%1 COLLATE \"C\")").arg(column)
                       : column + QStringLiteral(" COLLATE NOCASE");
}

QString StoreDialect::binary(const QString& column) const {
    return is_server() ? column + QStringLiteral(" COLLATE \"C\"") : column;
}

QString StoreDialect::nulls_order(bool descending) const {
    if (!is_server()) return QString();
    return descending ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
}

QString StoreDialect::one_of(const QString& column, qsizetype count) const {
    if (!is_server()) return column + QStringLiteral(" IN (SELECT value FROM json_each(?))");
    Q_UNUSED(count);
    return column + QStringLiteral(" = ANY(?::text[])");
}

QVariantList StoreDialect::text_list(const QStringList& texts) const {
    QVariantList values;
    if (!is_server()) {
        values << QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
        return values;
    }
    ServerArray array(std::size_t(texts.size()));
    for (const QString& text : texts) array.add_text(text);
    values << array.take();
    return values;
}

QString StoreDialect::columns_of(const QString& table) const {
    if (is_server())
        return QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                              "current_schema() AND table_name = '%1'")
            .arg(table);
    return QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table);
}

QString StoreDialect::bigint() const { return is_server() ? QStringLiteral("bigint") : QStringLiteral("INTEGER"); }
