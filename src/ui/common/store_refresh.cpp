/*
 * Collects a window's store change announcements into one set and hands it to the refresh callback
 * after a single-shot timer, postponing while any modal dialog is open.
 */
#include "ui/common/store_refresh.h"

#include <QApplication>
#include <QWidget>

#include <utility>

#include "base/guarded.h"
#include "store/database.h"
#include "store/store_notifier.h"

StoreRefresh::StoreRefresh(Database& db, QObject* parent, std::function<void(const QSet<QString>&)> refresh)
    : QObject(parent), _refresh(std::move(refresh)) {
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, [this] { guarded([this] { _run(); }); });
    connect(&db.notifier(), &StoreNotifier::changed, this,
            [this](const QString& what) { guarded([this, &what] { _changed(what); }); });
}

void StoreRefresh::_changed(const QString& what) {
    _pending.insert(what);
    // The first announcement of a burst starts the clock; later ones ride along.
    if (!_timer.isActive()) _timer.start(GATHER_MS);
}

void StoreRefresh::_run() {
    if (_pending.isEmpty()) return;
    if (QApplication::activeModalWidget()) {
        _timer.start(RETRY_MS);
        return;
    }
    // std::exchange empties _pending before the callback runs, so announcements that arrive during
    // the refresh start a new gathering.
    const QSet<QString> what = std::exchange(_pending, {});
    _refresh(what);
}
