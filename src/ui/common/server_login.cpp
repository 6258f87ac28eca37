/*
 * Gathers what is needed to reach a PostgreSQL store. ServerForm edits host, port, database, user
 * and sslmode and returns them as a StoreAddress. ServerPasswordDialog asks for the password and
 * sslmode of an address the server refused. open_store_asking ties the two together: it retries
 * the opening with each answered password until it succeeds, the user cancels or the error is not
 * about a password. fill_sslmodes fills both sslmode lists, and without_password keeps a typed
 * password out of shown messages.
 */
#include "ui/common/server_login.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/i18n.h"
#include "ui/common/dialogs.h"

ServerForm::ServerForm(QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    host_edit = new QLineEdit(this);
    host_edit->setPlaceholderText(QStringLiteral("servidor.tienda.local"));
    form->addRow(tr("Servidor:"), host_edit);
    port_spin = new QSpinBox(this);
    port_spin->setRange(1, 65535);
    // 5432 is PostgreSQL's usual port.
    port_spin->setValue(5432);
    form->addRow(tr("Puerto:"), port_spin);
    dbname_edit = new QLineEdit(QStringLiteral("orlimba"), this);
    form->addRow(tr("Base de datos:"), dbname_edit);
    user_edit = new QLineEdit(QStringLiteral("orlimba"), this);
    form->addRow(tr("Usuario:"), user_edit);
    sslmode_combo = new QComboBox(this);
    // An empty mode selects "Por omisión", whose item data is an empty string.
    fill_sslmodes(sslmode_combo, QString());
    form->addRow(tr("Cifrado (sslmode):"), sslmode_combo);
}

StoreAddress ServerForm::address() const {
    StoreAddress address;
    address.driver = StoreAddress::Driver::PostgreSQL;
    address.host = host_edit->text().trimmed();
    address.port = port_spin->value();
    address.dbname = dbname_edit->text().trimmed();
    address.user = user_edit->text().trimmed();
    // Read from the item data, not its text, so "Por omisión" gives an empty sslmode rather than
    // the translated label.
    address.sslmode = sslmode_combo->currentData().toString();
    return address;
}

void ServerForm::set_address(const StoreAddress& address) {
    host_edit->setText(address.host);
    port_spin->setValue(address.port);
    dbname_edit->setText(address.dbname);
    user_edit->setText(address.user);
    // The list is refilled rather than only selected, so a mode it does not know falls back to
    // "Por omisión".
    fill_sslmodes(sslmode_combo, address.sslmode);
}

void fill_sslmodes(QComboBox* combo, const QString& mode) {
    combo->clear();
    combo->addItem(QCoreApplication::translate("ServerForm", "Por omisión"), QString());
    for (const char* value : {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"})
        combo->addItem(QString::fromLatin1(value), QString::fromLatin1(value));
    const int index = combo->findData(mode);
    // Any mode not among the item data falls back to the first entry.
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

ServerPasswordDialog::ServerPasswordDialog(QWidget* parent, const StoreAddress& address, const QString& reason)
    : QDialog(parent), _address(address) {
    setWindowTitle(tr("Contraseña del servidor"));
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("El servidor %1 pide la contraseña del usuario «%2».").arg(address.display(), address.user),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    // The reason line appears only when one is given, for example after a refused password.
    if (!reason.isEmpty()) {
        auto* why = new QLabel(reason, this);
        why->setWordWrap(true);
        why->setTextFormat(Qt::PlainText);
        why->setStyleSheet(QStringLiteral("color: #555;"));
        layout->addWidget(why);
    }
    auto* form = new QFormLayout();
    password_edit = new QLineEdit(this);
    password_edit->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Contraseña:"), password_edit);
    sslmode_combo = new QComboBox(this);
    fill_sslmodes(sslmode_combo, address.sslmode);
    form->addRow(tr("Cifrado (sslmode):"), sslmode_combo);
    layout->addLayout(form);
    auto* note = new QLabel(
        tr("La contraseña solo se guarda en la memoria mientras Orlimba está abierto; para no escribirla cada vez, ponla en el archivo ~/.pgpass."),
        this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #555;"));
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    password_edit->setFocus();
}

StoreAddress ServerPasswordDialog::address() const {
    // Starts from the address that was asked for, so host, port, database and user are kept; only
    // the password and sslmode come from the dialog.
    StoreAddress address = _address;
    address.password = password_edit->text();
    address.sslmode = sslmode_combo->currentData().toString();
    return address;
}

std::optional<StoreAddress> Dialogs::server_password(QWidget* parent, const StoreAddress& address,
                                                     const QString& reason) {
    ServerPasswordDialog dialog(parent, address, reason);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.address();
}

bool needs_password(const DatabaseError& error) {
    // libpq's own words: the server asked for a password and none was given,
    // or the one given was refused.
    const QString text = QString::fromUtf8(error.what());
    // Only these two phrases count. A refusal worded any other way is not taken for a password
    // request, and open_store_asking rethrows it.
    return text.contains(QLatin1String("no password supplied")) ||
           text.contains(QLatin1String("password authentication failed"));
}

QString without_password(QString text, const StoreAddress& address) {
    // Every occurrence of the password is masked. With no password there is nothing to mask, and
    // the text is returned unchanged.
    if (!address.password.isEmpty()) text.replace(address.password, QStringLiteral("••••"));
    return text;
}

// `address` is updated in place with each answer, so the caller gets back the password and sslmode
// that finally worked.
std::unique_ptr<Database> open_store_asking(QWidget* parent, StoreAddress& address, StoreOpening opening) {
    for (;;) {
        try {
            return std::make_unique<Database>(address, opening);
        } catch (const DatabaseError& error) {
            // Local stores, and errors other than a password request, go straight to the caller.
            if (!address.is_server() || !needs_password(error)) throw;
            // An empty password means this is the first time the server asked, so no reason is
            // shown; a non-empty password is one the server refused.
            const QString reason = address.password.isEmpty()
                                       ? QString()
                                       : QCoreApplication::translate("ServerForm", "El servidor no aceptó la contraseña.");
            const std::optional<StoreAddress> answered = dialogs().server_password(parent, address, reason);
            // Cancelling returns null instead of throwing; the caller treats that as giving up
            // quietly.
            if (!answered) return nullptr;
            address = *answered;
        }
    }
}
