#pragma once
// "Pasar a un servidor…": asks a shop server's address, copies this
// computer's store into its empty database with a progress bar, and switches
// this computer over only once the copy is verified (jobs/store_move).

#include <QDialog>

#include "base/store_address.h"

class Database;
class QLabel;
class QProgressBar;
class QPushButton;
class ServerForm;

class MoveStoreDialog : public QDialog {
    Q_OBJECT

public:
    // `db` is this computer's store (SQLite); it must outlive the dialog.
    MoveStoreDialog(QWidget* parent, Database& db);

    ServerForm* server_form = nullptr;
    QProgressBar* progress_bar = nullptr;
    QPushButton* move_button = nullptr;
    // Why the last try failed; hidden until then.
    QLabel* error_label = nullptr;
    // The server the store was moved to, once it was (the dialog is then accepted).
    StoreAddress moved_to;

private:
    // Opens the server (asking its password when it wants one) and moves
    // the store there; on any failure the dialog stays with the reason.
    void _move();

    Database& _db;
};
