/*
 * Copies a store from a SQLite file to a PostgreSQL server and checks the copy by summary.
 * summarize reads one table in key order and feeds each row, encoded by add_value, to a SHA-256
 * hash, so the same rows give the same row count and checksum from either engine; summarize_store
 * does this for each table of store_tables. copy_store first checks that both stores have the same
 * columns and summarizes the source. Then, inside one transaction on the target, it checks that
 * the target is empty, copies row by row, moves the id sequences past the copied ids, and commits
 * only when every target summary equals the source's.
 */
#include "store/store_copy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/i18n.h"

namespace {

// The key each table's rows are read in; every table but settings has an id.
QString key_of(const QString& table) {
    return table == QLatin1String("settings") ? QStringLiteral("key") : QStringLiteral("id");
}

[[noreturn]] void fail_copy(const QString& text) { throw StoreCopyError(text.toStdString()); }

[[noreturn]] void fail_sql(const QSqlError& error, const QString& what) {
    // Prefers the engine's own message, trimmed, and falls back to Qt's text when the engine gave
    // none.
    QString reason = error.databaseText().trimmed();
    if (reason.isEmpty()) reason = error.text();
    throw DatabaseError((what + QStringLiteral(": ") + reason).toStdString());
}

// One value as the checksum reads it, the same from either engine: SQLite
// gives INTEGER and REAL, PostgreSQL bigint and double precision, and a
// whole number may come as either.
void add_value(QByteArray& row, const QVariant& value) {
    if (value.isNull()) {
        row += 'N';
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            row += 'I' + QByteArray::number(value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double number = value.toDouble();
            // A whole double below 2^53 in magnitude is written as an integer, so 3.0 from one
            // engine and 3 from the other both give "I3"; 2.5 gives "D2.5", with 17 significant
            // digits so the exact double is kept.
            if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9007199254740992.0)
                row += 'I' + QByteArray::number(static_cast<qint64>(number));
            else
                row += 'D' + QByteArray::number(number, 'g', 17);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            // The byte-length prefix ("ab" gives "T2:ab") keeps separator bytes inside a text from
            // shifting the encoding.
            row += 'T' + QByteArray::number(text.size()) + ':' + text;
        }
        }
    }
    row += '\x1f';
}

// The columns of `table` on `db`, as its driver reports them.
QStringList columns_of(const QSqlDatabase& db, const QString& table) {
    const QSqlRecord record = db.record(table);
    QStringList names;
    for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
    return names;
}

TableSummary summarize(const QSqlDatabase& db, const QString& table, const QStringList& columns) {
    TableSummary summary;
    summary.table = table;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Names from the fixed table list and the driver's own record, never from user text.
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table) +
                        (table == QLatin1String("settings") ? QString() : QStringLiteral(" ORDER BY id"));
    if (!query.exec(sql)) fail_sql(query.lastError(), table);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Text keys order differently under each engine's collation: settings
    // (a few rows) are put in code-point order here instead.
    std::map<QString, QByteArray> by_key;
    // The column index is read only for settings, whose rows are keyed by text.
    const int key_column = static_cast<int>(columns.indexOf(key_of(table)));
    while (query.next()) {
        QByteArray row;
        for (int i = 0; i < columns.size(); ++i) add_value(row, query.value(i));
        // 0x1e ends each row, so two rows never hash like one longer row.
        row += '\x1e';
        ++summary.rows;
        if (table == QLatin1String("settings"))
            by_key.emplace(query.value(key_column).toString(), std::move(row));
        else
            hash.addData(row);
    }
    // A read that fails partway ends next() the same way the end of the rows does; only lastError
    // tells them apart.
    if (query.lastError().isValid()) fail_sql(query.lastError(), table);
    // std::map has already sorted the settings rows by key, so both engines feed them to the hash
    // in the same order.
    for (const auto& [key, row] : by_key) hash.addData(row);
    summary.checksum = hash.result().toHex();
    return summary;
}

}  // namespace

// Reaches the connections of both stores (the only SQL outside database.cpp
// that does, and still inside src/store).
struct StoreCopier {
    // Database's conn() is private; this friend is the way both stores' connections are reached
    // here.
    static QSqlDatabase conn(const Database& db) { return db.conn(); }
};

// copy_store indexes its column lists and expected summaries by this order, so the same position
// means the same table throughout.
const std::vector<QString>& store_tables() {
    static const std::vector<QString> tables = {QStringLiteral("products"), QStringLiteral("templates"),
                                                QStringLiteral("label_layouts"), QStringLiteral("settings"),
                                                QStringLiteral("designs")};
    return tables;
}

std::vector<TableSummary> summarize_store(Database& db) {
    const QSqlDatabase connection = StoreCopier::conn(db);
    std::vector<TableSummary> summaries;
    for (const QString& table : store_tables())
        summaries.push_back(summarize(connection, table, columns_of(connection, table)));
    return summaries;
}

std::vector<TableSummary> copy_store(Database& from, Database& to, const CopyProgress& progress,
                                     const std::function<void()>& before_commit) {
    // Only the direction from a local file to a server is accepted; any other pairing fails before
    // anything is read.
    if (from.address().is_server() || !to.address().is_server())
        fail_copy(QCoreApplication::translate("StoreCopy", "Solo se pasa un almacén de este equipo a un servidor de la tienda."));
    const QSqlDatabase source = StoreCopier::conn(from);
    QSqlDatabase target = StoreCopier::conn(to);

    // The target's columns decide what is copied; the file must have each of
    // them, and the target each of the file's, or something would be lost.
    std::vector<QStringList> columns;
    qint64 total = 0;
    for (const QString& table : store_tables()) {
        const QStringList wanted = columns_of(target, table);
        const QStringList present = columns_of(source, table);
        if (wanted.isEmpty()) fail_copy(QCoreApplication::translate("StoreCopy", "El servidor no tiene la tabla %1.").arg(table));
        // Checking the union both ways fails on a column present in only one store, in either
        // direction.
        for (const QString& column : present + wanted) {
            if (!wanted.contains(column) || !present.contains(column))
                fail_copy(QCoreApplication::translate("StoreCopy", "La columna %1 de la tabla %2 no está en los dos almacenes.").arg(column, table));
        }
        columns.push_back(wanted);
        QSqlQuery count(source);
        if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !count.next())
            fail_sql(count.lastError(), table);
        // total is the source's row count over all tables, the denominator the progress callback
        // receives.
        total += count.value(0).toLongLong();
    }
    // The source summary uses the target's column list, the same list that the later target
    // summary uses, and it is taken before any write.
    const std::vector<TableSummary> expected = [&] {
        std::vector<TableSummary> summaries;
        for (std::size_t i = 0; i < store_tables().size(); ++i)
            summaries.push_back(summarize(source, store_tables()[i], columns[i]));
        return summaries;
    }();

    // The emptiness check, the inserts, the sequence updates and the verification all happen
    // inside this one target transaction.
    if (!target.transaction()) fail_sql(target.lastError(), QStringLiteral("BEGIN"));
    try {
        for (const QString& table : store_tables()) {
            QSqlQuery count(target);
            if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !count.next())
                fail_sql(count.lastError(), table);
            // A target table that already holds rows aborts the copy; the catch below rolls the
            // transaction back.
            if (count.value(0).toLongLong() > 0)
                fail_copy(QCoreApplication::translate("StoreCopy", "La base de datos %1 no está vacía: la tabla %2 tiene %3 filas. Pase el almacén a una base de datos nueva.").arg(to.address().display(), table, QString::number(count.value(0).toLongLong())));
        }
        qint64 done = 0;
        // Progress is reported at 0, after every 500 rows, and once at the end with the final
        // count.
        if (progress) progress(done, total);
        for (std::size_t t = 0; t < store_tables().size(); ++t) {
            const QString& table = store_tables()[t];
            const QStringList& names = columns[t];
            QSqlQuery read(source);
            read.setForwardOnly(true);
            if (!read.exec(QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), table)))
                fail_sql(read.lastError(), table);
            QSqlQuery write(target);
            const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "));
            if (!write.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, names.join(QStringLiteral(", ")), marks)))
                fail_sql(write.lastError(), table);
            while (read.next()) {
                // Values are bound by position; the SELECT and the INSERT list the same names in
                // the same order.
                for (int i = 0; i < names.size(); ++i) write.bindValue(i, read.value(i));
                if (!write.exec()) fail_sql(write.lastError(), table);
                ++done;
                // Often enough for a bar, seldom enough to cost nothing.
                if (progress && done % 500 == 0) progress(done, total);
            }
            if (read.lastError().isValid()) fail_sql(read.lastError(), table);
            // Settings has no id sequence. With a highest id of 42, setval(seq, 42, true) makes
            // the next id 43; on an empty table, setval(seq, 1, false) makes it 1.
            if (key_of(table) == QLatin1String("id")) {
                // New rows on the server continue after the copied ids.
                QSqlQuery sequence(target);
                if (!sequence.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'id'), "
                                                  "COALESCE(MAX(id), 1), MAX(id) IS NOT NULL) FROM %1")
                                       .arg(table)))
                    fail_sql(sequence.lastError(), table);
            }
        }
        if (progress) progress(done, total);

        for (std::size_t t = 0; t < store_tables().size(); ++t) {
            const TableSummary copied = summarize(target, store_tables()[t], columns[t]);
            // Any difference in row count or checksum throws, which rolls back the whole copy.
            if (!(copied == expected[t]))
                fail_copy(QCoreApplication::translate("StoreCopy", "La copia de la tabla %1 no coincide con el original (%2 filas de %3); no se ha cambiado nada.").arg(copied.table, QString::number(copied.rows), QString::number(expected[t].rows)));
        }
        // before_commit runs while the transaction is still open; an exception from it rolls the
        // copy back as well.
        if (before_commit) before_commit();
        if (!target.commit()) fail_sql(target.lastError(), QStringLiteral("COMMIT"));
    } catch (...) {
        // A server gone away cannot roll back; it drops the transaction itself.
        target.rollback();
        throw;
    }
    // These are the source summaries, which the loop above has found equal to the committed
    // target's.
    return expected;
}
