#pragma once
// A throw-away PostgreSQL cluster for the tests: initdb into a folder under
// /tmp, the server listening only on a Unix socket in that folder, run as
// the "postgres" system user when the tests run as root. Stopped and removed
// by the destructor, at exit, and by the next run when a test process was
// killed before either could.

#include "base/store_address.h"

#include <QString>
#include <QStringList>

#include <memory>

class PgCluster {
public:
    // Starts the cluster; throws std::runtime_error with initdb's or
    // pg_ctl's output when it cannot. Not `durable`, the server skips
    // fsync (tests); durable, it keeps the server's defaults (benchmarks).
    explicit PgCluster(bool durable = false);
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // One cluster per test process, started on first use.
    static PgCluster& shared();

    // A new empty database, its name unique within the cluster.
    QString create_database();
    // The address of `dbname` through the socket folder, as the test's user.
    StoreAddress address(const QString& dbname) const;
    // Runs one statement as the cluster's superuser in `dbname`; false
    // (and the server's message in `error`) when it fails.
    bool exec(const QString& dbname, const QString& sql, QString* error = nullptr) const;

    // Stops the server and starts it again in the same folder (for tests of
    // a server going away). Throws std::runtime_error.
    void stop_server();
    void start_server();
    bool running() const { return _running; }

    // Stops the server and deletes the folder; safe to repeat.
    void remove();

    const QString& folder() const { return _folder; }
    static const char* user() { return "orlimba_test"; }

private:
    QString _folder;
    QString _bin;
    bool _durable = false;
    bool _running = false;
    int _next_database = 0;
};
