#pragma once
// What differs in SQL between the two back ends, kept in one place so the
// store's statements are written once. Internal to src/store.

#include <QString>
#include <QStringList>
#include <QVariantList>

class StoreDialect {
public:
    enum class Kind { SQLite, PostgreSQL };
    explicit StoreDialect(Kind kind) : _kind(kind) {}
    Kind kind() const { return _kind; }
    bool is_server() const { return _kind == Kind::PostgreSQL; }

    // Starts a write transaction (SQLite takes its write lock at once).
    QString begin_write() const;
    // `column` holds `folded_query` (LIKE's "%" and "_" as
    // search_text::matches), bound as the value match_pattern makes of it.
    QString text_match(const QString& column, const QString& folded_query) const;
    // The value text_match binds: a pattern found anywhere in the text, every
    // character but "%" and "_" literal (on SQLite, a query without either
    // is bound as it is).
    QString match_pattern(const QString& folded_query) const;
    // Ordering text as SQLite's NOCASE: ASCII letters folded, else by code point.
    QString nocase(const QString& column) const;
    // Ordering text by code point.
    QString binary(const QString& column) const;
    // NULL sorts first ascending and last descending, as on SQLite.
    QString nulls_order(bool descending) const;
    // `column` is one of `count` texts, bound as the values text_list makes.
    // SQLite takes them as one JSON array: Qt's driver makes up a named
    // placeholder for every "?", which costs more for a thousand of them
    // than the search itself.
    QString one_of(const QString& column, qsizetype count) const;
    QVariantList text_list(const QStringList& texts) const;
    // A query listing the column names of `table`.
    QString columns_of(const QString& table) const;
    // The 64-bit integer type of a column.
    QString bigint() const;

private:
    Kind _kind;
};
