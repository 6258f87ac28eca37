/*
 * Builds and reads store addresses: a SQLite file address from a path, a short label for messages,
 * and the conversion between a PostgreSQL connection URL and the address's fields. parse_store_url
 * takes the URL apart from the outside in (scheme, query, database name, credentials, then host
 * and port), percent-decodes each piece, and gives nullopt as soon as one part is malformed.
 * store_url writes the fields back in the same shape, without the password.
 */
#include "base/store_address.h"

#include <QUrl>
#include <QUrlQuery>

StoreAddress StoreAddress::sqlite_file(const QString& path) {
    StoreAddress address;
    address.driver = Driver::SQLite;
    address.path = path;
    return address;
}

QString StoreAddress::display() const {
    if (!is_server()) return path;
    // The two-argument arg fills %1 and %2 in one pass, so a database name holding "%2" is not
    // filled again; dbname "tienda", host "db", port 5433 gives "tienda en db:5433".
    return QStringLiteral("%1 en %2:%3").arg(dbname, host).arg(port);
}

std::optional<StoreAddress> parse_store_url(const QString& url) {
    const QString trimmed = url.trimmed();
    const int scheme_end = trimmed.indexOf(QStringLiteral("://"));
    if (scheme_end < 0) return std::nullopt;
    const QString scheme = trimmed.left(scheme_end).toLower();
    if (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres")) return std::nullopt;
    QString rest = trimmed.mid(scheme_end + 3);

    StoreAddress address;
    address.driver = StoreAddress::Driver::PostgreSQL;
    // The query is cut off first so that a "/" or "@" inside it is not taken for the path or the
    // credentials; only sslmode is read, any other parameter is dropped.
    const int query_start = rest.indexOf(QLatin1Char('?'));
    if (query_start >= 0) {
        const QUrlQuery query(rest.mid(query_start + 1));
        address.sslmode = query.queryItemValue(QStringLiteral("sslmode"), QUrl::FullyDecoded);
        rest.truncate(query_start);
    }
    // Everything after the first "/" is the database name; a URL without one has no database and
    // is refused.
    const int path_start = rest.indexOf(QLatin1Char('/'));
    if (path_start < 0) return std::nullopt;
    address.dbname = QUrl::fromPercentEncoding(rest.mid(path_start + 1).toUtf8());
    QString authority = rest.left(path_start);
    // The last "@" ends the credentials, so an unencoded "@" in a password stays with them.
    // Without a colon, left(-1) gives the whole text: "ana@db" gives user "ana" and no password.
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString credentials = authority.left(at);
        authority = authority.mid(at + 1);
        const int colon = credentials.indexOf(QLatin1Char(':'));
        address.user = QUrl::fromPercentEncoding(credentials.left(colon).toUtf8());
        if (colon >= 0) address.password = QUrl::fromPercentEncoding(credentials.mid(colon + 1).toUtf8());
    }
    // An IPv6 address is written in brackets; a port follows the last colon.
    QString host = authority;
    if (authority.startsWith(QLatin1Char('['))) {
        const int close = authority.indexOf(QLatin1Char(']'));
        if (close < 0) return std::nullopt;
        host = authority.mid(1, close - 1);
        const QString after = authority.mid(close + 1);
        if (after.startsWith(QLatin1Char(':'))) {
            bool ok = false;
            address.port = after.mid(1).toInt(&ok);
            if (!ok) return std::nullopt;
        }
    } else {
        // Without brackets the port follows the last colon: "db:5433" gives host "db" and port
        // 5433; "db:" or "db:x" fails toInt and is refused.
        const int colon = authority.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            bool ok = false;
            address.port = authority.mid(colon + 1).toInt(&ok);
            if (!ok) return std::nullopt;
            host = authority.left(colon);
        }
    }
    address.host = QUrl::fromPercentEncoding(host.toUtf8());
    if (address.host.isEmpty()) address.host = QStringLiteral("localhost");
    if (address.port <= 0 || address.port > 65535 || address.dbname.isEmpty()) return std::nullopt;
    return address;
}

QString store_url(const StoreAddress& address) {
    // A SQLite address becomes a file URL of its path.
    if (!address.is_server()) return QUrl::fromLocalFile(address.path).toString();
    // A socket folder is percent-encoded whole ("/tmp/pg" becomes "%2Ftmp%2Fpg") so its slashes do
    // not end the authority; a host with a colon is an IPv6 address and goes in brackets, as
    // parse_store_url expects.
    const QString host = address.host.startsWith(QLatin1Char('/'))
                             ? QString::fromUtf8(QUrl::toPercentEncoding(address.host))
                         : address.host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(address.host)
                                                                   : address.host;
    QString url = QStringLiteral("postgresql://");
    // Only the user is written, so parsing the result gives back an empty password.
    if (!address.user.isEmpty()) url += QString::fromUtf8(QUrl::toPercentEncoding(address.user)) + QLatin1Char('@');
    // The port is always written, even the default 5432.
    url += host + QLatin1Char(':') + QString::number(address.port) + QLatin1Char('/') +
           QString::fromUtf8(QUrl::toPercentEncoding(address.dbname));
    if (!address.sslmode.isEmpty()) url += QStringLiteral("?sslmode=") + address.sslmode;
    return url;
}
