#pragma once
// Where the shop's store lives: one SQLite file on this computer, or a
// PostgreSQL database on a shop server. The password is only ever held in
// memory (asked at start, or left empty so libpq reads ~/.pgpass or
// PGPASSFILE itself); nothing here writes it anywhere.

#include <QString>

#include <optional>

struct StoreAddress {
    enum class Driver { SQLite, PostgreSQL };
    Driver driver = Driver::SQLite;
    QString path;      // SQLite: the store file
    QString host;      // PostgreSQL: a host name, an address, or a Unix-socket folder (starts with "/")
    int port = 5432;
    QString dbname;
    QString user;
    QString sslmode;   // empty: libpq's default
    QString password;  // memory only

    bool is_server() const { return driver == Driver::PostgreSQL; }
    // For messages: the file, or "dbname en host:port". Never the password.
    QString display() const;

    static StoreAddress sqlite_file(const QString& path);
};

// "postgresql://user@host:port/dbname?sslmode=require" (also "postgres://");
// a password in the URL is kept in memory like one typed in. A Unix-socket
// folder is given percent-encoded as the host ("%2Ftmp%2Fpg") as libpq
// accepts it. nullopt when `url` is not such an address.
std::optional<StoreAddress> parse_store_url(const QString& url);
// The address as a URL, without the password.
QString store_url(const StoreAddress& address);
