#pragma once
// The first-run dialog: asks where the data folder should live, creates the
// chosen folder and stores it in the bootstrap configuration.

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class WelcomeDialog : public QDialog {
    Q_OBJECT

public:
    explicit WelcomeDialog(QWidget* parent = nullptr);

    // None until the dialog is accepted; then the folder stored as "data_dir".
    std::optional<QString> chosen_dir;
    // The data folder's path as the user sees and edits it.
    QLineEdit* path_edit = nullptr;

private:
    void _browse();
    // Resolves the typed folder (relative and "~" against the home folder),
    // creates it, opens the label store in it and stores it; on any failure
    // the dialog stays open with the reason under the field.
    void _accept();
    void _show_error(const QString& text);

    QPushButton* _browse_button = nullptr;
    QPushButton* _start_button = nullptr;
    // Why the folder could not be used; hidden until that happens.
    QLabel* _error_label = nullptr;
};
