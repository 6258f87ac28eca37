/*
 * Builds the dialog that moves this computer's store to a server, and runs the move when "Pasar"
 * is clicked. _move reads the address from ServerForm and opens the server through
 * open_store_asking, which may ask for a password. It then calls move_store with a progress
 * callback that redraws the bar. Success records moved_to and accepts the dialog; failure shows
 * the reason with the password masked. Dialogs::move_store returns moved_to only when the dialog
 * was accepted.
 */
#include "ui/common/move_store_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>

#include "base/guarded.h"
#include "base/i18n.h"
#include "jobs/store_move.h"
#include "store/database.h"
#include "ui/common/dialogs.h"
#include "ui/common/server_login.h"

MoveStoreDialog::MoveStoreDialog(QWidget* parent, Database& db) : QDialog(parent), _db(db) {
    setWindowTitle(tr("Pasar a un servidor"));
    setMinimumWidth(520);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        tr("Copia todas las etiquetas, productos y ajustes de este equipo en una base de datos vacía del servidor de la tienda. Este equipo sigue usando su carpeta hasta que la copia esté comprobada; después Orlimba se abre de nuevo con el servidor."),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    server_form = new ServerForm(this);
    layout->addWidget(server_form);
    progress_bar = new QProgressBar(this);
    // The bar stays hidden at 0–1 until a move starts; the 0–0 range set then shows a busy bar
    // until the first progress report.
    progress_bar->setRange(0, 1);
    progress_bar->setValue(0);
    progress_bar->hide();
    layout->addWidget(progress_bar);
    error_label = new QLabel(this);
    error_label->setWordWrap(true);
    error_label->setTextFormat(Qt::PlainText);
    error_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    error_label->setStyleSheet(QStringLiteral("color: #c62828;"));
    error_label->hide();
    layout->addWidget(error_label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    move_button = buttons->addButton(tr("Pasar"), QDialogButtonBox::AcceptRole);
    move_button->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(move_button, &QPushButton::clicked, this, [this] { guarded([this] { _move(); }); });
}

void MoveStoreDialog::_move() {
    StoreAddress address = server_form->address();
    // Port, user and sslmode always carry a value from their widgets; only the host and the
    // database name can be left empty.
    if (address.host.isEmpty() || address.dbname.isEmpty()) {
        error_label->setText(tr("Escribe el servidor y la base de datos."));
        error_label->show();
        return;
    }
    error_label->hide();
    // Disabled while the move runs; it is enabled again below whatever the outcome.
    move_button->setEnabled(false);
    progress_bar->setRange(0, 0);
    progress_bar->show();
    QString reason;
    try {
        std::unique_ptr<Database> server = open_store_asking(this, address);
        // A null server means the password question was cancelled: no reason is set, moved_to is
        // left as it was and the dialog stays open without a message.
        if (server) {
            move_store(_db, *server, [this](qint64 done, qint64 total) {
                // The bar takes int, so both counts are capped at 2^30 (1073741824).
                progress_bar->setRange(0, static_cast<int>(std::min<qint64>(total, 1 << 30)));
                progress_bar->setValue(static_cast<int>(std::min<qint64>(done, 1 << 30)));
                // The copy runs here, in the window's thread: keep the bar drawn.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            // Open_store_asking may have filled in the password and sslmode that worked, so
            // moved_to records the address as it was finally used.
            moved_to = address;
        }
    } catch (const std::exception& error) {
        // The error text may repeat the typed password, so it is masked before being shown.
        reason = without_password(tr("No se pasó el almacén a %1; este equipo sigue usando su carpeta: %2").arg(address.display(), QString::fromUtf8(error.what())),
                                  address);
    }
    move_button->setEnabled(true);
    progress_bar->hide();
    if (!reason.isEmpty()) {
        error_label->setText(reason);
        error_label->show();
        // Grow for the reason's lines instead of squeezing the fields.
        layout()->activate();
        // The dialog only ever grows here; it is never shrunk.
        if (sizeHint().height() > height()) resize(width(), sizeHint().height());
        return;
    }
    if (moved_to.is_server()) accept();
}

std::optional<StoreAddress> Dialogs::move_store(QWidget* parent, Database& db) {
    MoveStoreDialog dialog(parent, db);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.moved_to;
}
