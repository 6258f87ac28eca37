#pragma once
// A shop server's address as the windows ask it (host, port, database, user,
// sslmode), the password asked when the server wants one (kept in memory
// only), and opening a store with that question in the loop.

#include <QDialog>
#include <QWidget>

#include <memory>

#include "base/store_address.h"
#include "store/database.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The fields of a server's address, laid out as a form.
class ServerForm : public QWidget {
    Q_OBJECT

public:
    explicit ServerForm(QWidget* parent = nullptr);

    // A PostgreSQL address of the fields (trimmed); no password.
    StoreAddress address() const;
    void set_address(const StoreAddress& address);

    QLineEdit* host_edit = nullptr;
    QSpinBox* port_spin = nullptr;
    QLineEdit* dbname_edit = nullptr;
    QLineEdit* user_edit = nullptr;
    // libpq's sslmode values; the first item (empty data) leaves libpq's default.
    QComboBox* sslmode_combo = nullptr;
};

// Fills `combo` with the sslmode choices and selects `mode`.
void fill_sslmodes(QComboBox* combo, const QString& mode);

// "Contraseña del servidor": why it is asked, the password (hidden while
// typed) and the sslmode.
class ServerPasswordDialog : public QDialog {
    Q_OBJECT

public:
    ServerPasswordDialog(QWidget* parent, const StoreAddress& address, const QString& reason);

    // The address given, with the typed password and the chosen sslmode.
    StoreAddress address() const;

    QLineEdit* password_edit = nullptr;
    QComboBox* sslmode_combo = nullptr;

private:
    StoreAddress _address;
};

// Whether the server refused `error`'s connection for want of a (right) password.
bool needs_password(const DatabaseError& error);

// `text` with `address`'s password, if any, blotted out: messages may
// quote what they were given.
QString without_password(QString text, const StoreAddress& address);

// Opens `address`; while the server answers that a password is needed, asks
// it (dialogs().server_password) and tries again; the password and sslmode
// typed are left in `address` (memory only). nullptr when the user cancels
// the question; DatabaseError for any other failure.
std::unique_ptr<Database> open_store_asking(QWidget* parent, StoreAddress& address,
                                            StoreOpening opening = StoreOpening::CreateWhenMissing);
