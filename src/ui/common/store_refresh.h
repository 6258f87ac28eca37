#pragma once
// Refreshes a window when another computer changes the shared store: the
// store's notifier's announcements (only a server makes them) are gathered
// for a short while, so a burst (an import of thousands of products) reads
// the store once. On a SQLite store nothing is announced and nothing changes:
// the windows see another program's change on their next refresh.

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

class Database;

class StoreRefresh : public QObject {
    Q_OBJECT

public:
    // How long announcements are gathered before one refresh.
    static constexpr int GATHER_MS = 300;
    // How long a refresh waits while a modal dialog (an editor, a question)
    // is open, so nothing under it changes while the user types.
    static constexpr int RETRY_MS = 500;

    // Calls `refresh` with what changed ("designs", "products", "settings")
    // after the gathering; `parent` owns this object (the window). An
    // exception from `refresh` is written to standard error (guarded) and the
    // window keeps what it showed.
    StoreRefresh(Database& db, QObject* parent, std::function<void(const QSet<QString>& what)> refresh);

private:
    void _changed(const QString& what);
    void _run();

    std::function<void(const QSet<QString>&)> _refresh;
    QSet<QString> _pending;
    QTimer _timer;
};
