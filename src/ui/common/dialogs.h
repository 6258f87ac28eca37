#pragma once
// Every modal dialog the program opens (file, folder, colour, text input,
// message boxes, the system print dialog) goes through this seam, so tests
// can answer them without a person. The default implementation opens the
// real Qt dialogs.

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/store_address.h"
#include "stock/templates.h"

class Database;
class QPrinter;
class QWidget;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Empty text when the user cancels.
    virtual QString save_file_name(QWidget* parent, const QString& title, const QString& proposed,
                                   const QString& filter);
    virtual QString open_file_name(QWidget* parent, const QString& title, const QString& dir,
                                   const QString& filter);
    virtual QString existing_directory(QWidget* parent, const QString& title, const QString& dir);

    // An invalid QColor when the user cancels; `alpha` offers the alpha channel.
    virtual QColor color(QWidget* parent, const QColor& initial, const QString& title, bool alpha);

    // std::nullopt when the user cancels.
    virtual std::optional<QString> text_input(QWidget* parent, const QString& title, const QString& label,
                                              const QString& text);

    // Message boxes show `text` as plain text, never as markup. `default_button`
    // is what Enter presses (NoButton: Qt's choice); a question that destroys
    // something passes No or Cancel. Closing the box answers Cancel.
    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton default_button);
    // A question answered by one of `buttons` (their texts, left to right);
    // returns the index of the one pressed. `default_index` is what Enter
    // presses; `cancel_index` is what Escape or closing the box answers.
    virtual int choice(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                       int default_index, int cancel_index);
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    virtual void critical(QWidget* parent, const QString& title, const QString& text);

    // The system print dialog for `printer`; true when the user accepts.
    virtual bool print(QPrinter* printer, QWidget* parent);

    // The label-stock chooser over `stocks`; std::nullopt when the user cancels.
    virtual std::optional<Template> choose_stock(QWidget* parent, const std::vector<Template>& stocks);
    // Qt's print preview of what `paint` draws on `printer` (called again
    // whenever the preview needs the pages); nothing is printed.
    virtual void print_preview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint);
    // The printer calibration dialog (offsets stored in `db`), its test page
    // outlining `stock`, opened on `printer`.
    virtual void calibrate(QWidget* parent, Database& db, const Template& stock, const QString& printer);
    // "Impresoras de etiquetas": the label printers of this machine
    // (calibration from `store`, may be null); true when the user saved them.
    virtual bool label_printers(QWidget* parent, Database* store);
    // The password of the shop server `address` (and its sslmode), asked
    // when the server wants one; `reason` says why it is asked again (empty
    // the first time). The address with them, or nullopt when cancelled.
    virtual std::optional<StoreAddress> server_password(QWidget* parent, const StoreAddress& address,
                                                        const QString& reason);
    // "Pasar a un servidor…" for this computer's store `db`: the server it
    // was moved to, or nullopt when it was not (cancelled).
    virtual std::optional<StoreAddress> move_store(QWidget* parent, Database& db);
};

// The active dialogs; never null.
Dialogs& dialogs();

// Replaces the active dialogs (tests); nullptr restores the real ones.
void set_dialogs(std::unique_ptr<Dialogs> replacement);
