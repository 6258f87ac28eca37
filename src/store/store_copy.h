#pragma once
// Moving a shop's store from its SQLite file to a shop server: every row of
// every table copied in one transaction of the server, committed only once
// each table's row count and checksum, read back inside that transaction,
// equal the file's.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

#include "store/database.h"

// One table as both sides compare it.
struct TableSummary {
    QString table;
    qint64 rows = 0;
    // SHA-256 (hex) over every row's values, in the order of its key, each
    // value written in one form whichever engine it came from.
    QByteArray checksum;

    bool operator==(const TableSummary& other) const {
        return table == other.table && rows == other.rows && checksum == other.checksum;
    }
};

// The copy cannot be made or did not verify; nothing was committed.
class StoreCopyError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Rows copied so far, of `total`; called now and then during the copy.
using CopyProgress = std::function<void(qint64 done, qint64 total)>;

// The tables a store holds, in the order they are copied (a table before
// those that refer to it). Not the schema's version: each side keeps its own.
const std::vector<QString>& store_tables();

// Counts and checksums of every table of `db`, in store_tables() order.
std::vector<TableSummary> summarize_store(Database& db);

// Copies every row of `from` (a SQLite store) into `to` (a server store
// whose tables are empty) with the same ids, in ONE transaction of `to`.
// After the copy the counts and checksums are compared; only when all are
// equal is `before_commit` called (to switch the configuration over) and
// the transaction committed. Any failure — a non-empty target, a server
// gone halfway, a difference, `before_commit` throwing — rolls back and
// throws (StoreCopyError or DatabaseError); `from` is only read. Returns
// the summaries that matched.
std::vector<TableSummary> copy_store(Database& from, Database& to, const CopyProgress& progress,
                                     const std::function<void()>& before_commit);
