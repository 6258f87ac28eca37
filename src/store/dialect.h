#pragma once
// What differs in SQL between the two back ends, kept in one place so the
// store's statements are written once. Internal to src/store.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cmath>
#include <optional>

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
    // One value: a JSON array on SQLite (Qt's driver makes up a named
    // placeholder for every "?", which costs more for a thousand of them
    // than the search itself), an array on the server.
    QString one_of(const QString& column, qsizetype count) const;
    QVariantList text_list(const QStringList& texts) const;
    // A query listing the column names of `table`.
    QString columns_of(const QString& table) const;
    // The 64-bit integer type of a column.
    QString bigint() const;

private:
    Kind _kind;
};

// The text form of a PostgreSQL array (what `?::text[]` binds), built one
// element at a time: a whole column of a chunk then binds as one value, and
// the server unpacks it with unnest(), instead of the driver formatting every
// value of every row.
class ServerArray {
public:
    explicit ServerArray(std::size_t count) { _text.reserve(qsizetype(count) * 24 + 2); }
    // SQL NULL for a null QString.
    void add_text(const QString& text) {
        _separate();
        if (text.isNull()) {
            _text += QStringLiteral("NULL");
            return;
        }
        _text += QLatin1Char('"');
        for (const QChar c : text) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\')) _text += QLatin1Char('\\');
            _text += c;
        }
        _text += QLatin1Char('"');
    }
    void add_real(const std::optional<double>& value) {
        _separate();
        if (!value)
            _text += QStringLiteral("NULL");
        else if (std::isnan(*value))
            _text += QStringLiteral("NaN");
        else if (std::isinf(*value))
            _text += *value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        else  // the shortest text that reads back as the same double
            _text += QString::number(*value, 'g', QLocale::FloatingPointShortest);
    }
    void add_integer(const std::optional<int>& value) {
        _separate();
        _text += value ? QString::number(*value) : QStringLiteral("NULL");
    }
    QString take() {
        _text += QLatin1Char('}');
        return std::move(_text);
    }

private:
    void _separate() { _text += _text.isEmpty() ? QLatin1Char('{') : QLatin1Char(','); }
    QString _text;
};
