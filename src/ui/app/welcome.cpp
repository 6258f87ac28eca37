#include "ui/app/welcome.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <system_error>

#include "base/config.h"
#include "store/database.h"
#include "base/i18n.h"
#include "base/paths.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"

WelcomeDialog::WelcomeDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Bienvenido a Orlimba"));
    setMinimumWidth(560);

    auto* layout = new QVBoxLayout(this);

    auto* heading = new QLabel(tr("¿Dónde quieres guardar tus códigos de barras?"), this);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    layout->addWidget(heading);

    auto* paragraph = new QLabel(
        tr("Orlimba guardará aquí tu catálogo de códigos y etiquetas. Elige una carpeta fácil de recordar y "
           "respaldar (por ejemplo en Documentos o en un disco compartido de tu negocio)."),
        this);
    paragraph->setWordWrap(true);
    paragraph->setStyleSheet(QStringLiteral("color: #555;"));
    layout->addWidget(paragraph);

    layout->addSpacing(8);
    layout->addWidget(new QLabel(tr("Carpeta de datos:"), this));

    auto* row = new QHBoxLayout();
    path_edit = new QLineEdit(QDir::toNativeSeparators(config::default_data_dir()), this);
    row->addWidget(path_edit);
    _browse_button = new QPushButton(tr("Examinar…"), this);
    // Enter must keep pressing the start button even while this one has focus.
    _browse_button->setAutoDefault(false);
    row->addWidget(_browse_button);
    layout->addLayout(row);

    _error_label = new QLabel(this);
    _error_label->setStyleSheet(QStringLiteral("color: #c62828;"));
    _error_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _error_label->hide();
    layout->addWidget(_error_label);

    layout->addSpacing(8);
    _start_button = new QPushButton(tr("Comenzar"), this);
    _start_button->setDefault(true);
    layout->addWidget(_start_button, 0, Qt::AlignRight);

    connect(_browse_button, &QPushButton::clicked, this, [this] { guarded([this] { _browse(); }); });
    connect(_start_button, &QPushButton::clicked, this, [this] { guarded([this] { _accept(); }); });
}

namespace {

// The system's own words for why `path` cannot be made a folder, or an empty
// text when it can (the failure was then elsewhere, e.g. writing the file).
// The configuration's error names the folder but not the cause, so we ask
// the system once more.
QString system_reason(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
}

}  // namespace

void WelcomeDialog::_browse() {
    const QString folder =
        dialogs().existing_directory(this, tr("Elegir carpeta para los códigos"), path_edit->text());
    if (folder.isEmpty()) return;
    // The subfolder is added whatever the chosen folder is called, so the
    // program's files never spread over a folder the user already uses.
    path_edit->setText(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("Orlimba"))));
}

void WelcomeDialog::_accept() {
    const QString dir = config::resolve_data_dir(path_edit->text().trimmed());
    QString reason;
    if (!QDir().mkpath(dir)) {
        reason = config::data_dir_error(dir);
        const QString system = system_reason(dir);
        if (!system.isEmpty()) reason += QStringLiteral(" (") + system + QLatin1Char(')');
    } else {
        // A folder that exists can still refuse the store (/proc, read-only
        // media): open it now, so no later start fails the same way.
        const QString store = paths::database_path_for(dir);
        try {
            Database probe(store);
        } catch (const DatabaseError& error) {
            reason = tr("No se pudo crear el almacén de etiquetas %1: %2")
                         .arg(store, QString::fromUtf8(error.what()));
        }
    }
    if (reason.isEmpty()) {
        try {
            chosen_dir = config::set_data_dir(dir);
        } catch (const config::ConfigError& error) {
            reason = QString::fromUtf8(error.what());
        }
    }
    if (!reason.isEmpty()) {
        _show_error(reason);
        return;
    }
    _error_label->hide();
    accept();
}

void WelcomeDialog::_show_error(const QString& text) {
    // The dialog stays open with the same text; one line says why.
    const QString reason = text.simplified();
    _error_label->setText(reason);
    _error_label->setToolTip(reason);
    _error_label->show();
    // A dialog on screen keeps its size; grow it so the new line does not
    // squeeze the wrapped paragraph.
    layout()->activate();
    const int needed = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    if (needed > height()) resize(width(), needed);
}
