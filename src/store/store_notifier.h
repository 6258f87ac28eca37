#pragma once
// Other programs' changes to a shared store, as the server announces them
// (PostgreSQL's LISTEN/NOTIFY on the channel "orlimba_changes"). A SQLite
// store never announces anything: its windows see another program's change
// on their next refresh.

#include <QObject>
#include <QString>

// The channel every write announces itself on, and what it names.
inline constexpr char STORE_CHANGES_CHANNEL[] = "orlimba_changes";
inline constexpr char STORE_CHANGED_DESIGNS[] = "designs";
inline constexpr char STORE_CHANGED_PRODUCTS[] = "products";
inline constexpr char STORE_CHANGED_SETTINGS[] = "settings";

class StoreNotifier : public QObject {
    Q_OBJECT
public:
    explicit StoreNotifier(QObject* parent = nullptr) : QObject(parent) {}

signals:
    // Another connection committed a change to `what`: "designs",
    // "products" or "settings". Delivered through the event loop; this
    // program's own writes are not announced back to it.
    void changed(const QString& what);
};
