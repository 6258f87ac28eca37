#pragma once
// The first-run dialog: asks where the shop's store should live — this
// computer's data folder, or a shop server (PostgreSQL) — proves that it can
// be used, and stores the choice in the bootstrap configuration.

#include <QDialog>
#include <QString>
#include <optional>

#include "base/network_disk.h"
#include "base/store_address.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ServerForm;

class WelcomeDialog : public QDialog {
    Q_OBJECT

public:
    explicit WelcomeDialog(QWidget* parent = nullptr);

    // None until the dialog is accepted with "Este equipo"; then the folder
    // stored as "data_dir".
    std::optional<QString> chosen_dir;
    // None until the dialog is accepted with a server; then its address,
    // with the password typed for this run (config.json never holds it).
    std::optional<StoreAddress> chosen_server;

    QRadioButton* this_computer_radio = nullptr;
    QRadioButton* server_radio = nullptr;
    // The data folder's path as the user sees and edits it.
    QLineEdit* path_edit = nullptr;
    ServerForm* server_form = nullptr;
    // Under the folder: the network-disk warning, shown while the folder
    // typed lies on one.
    QLabel* network_label = nullptr;
    // How the folder's file system is told (statfs; tests give their own).
    network_disk::FsTypeProbe network_probe = network_disk::statfs_type;

private:
    void _browse();
    void _choice_changed();
    void _check_network();
    // Resolves the typed folder (relative and "~" against the home folder),
    // creates it, opens the label store in it and stores it; on any failure
    // the dialog stays open with the reason under the field.
    void _accept();
    void _accept_folder();
    // Connects to the server (asking its password when it wants one),
    // creates the store's tables there when missing, and stores the address.
    void _accept_server();
    void _show_error(const QString& text);

    QWidget* _folder_box = nullptr;
    QPushButton* _browse_button = nullptr;
    QPushButton* _start_button = nullptr;
    // Why the folder could not be used; hidden until that happens.
    QLabel* _error_label = nullptr;
};
