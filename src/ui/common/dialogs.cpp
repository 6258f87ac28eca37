/*
 * Default implementations of the Dialogs seam, each one wrapping the matching Qt dialog. The
 * active instance lives in a function-local static unique_ptr; dialogs() dereferences it and
 * set_dialogs replaces it, so a subclass can answer in place of the real dialogs. The message
 * boxes go through message_box, which forces plain text and maps an exec result of -1 to Cancel.
 */
#include "ui/common/dialogs.h"

#include "ui/common/qt_helpers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>


namespace {
// Created on first use, and set_dialogs never leaves it empty, so dialogs() can always dereference
// it.
std::unique_ptr<Dialogs>& active() {
    static std::unique_ptr<Dialogs> instance = std::make_unique<Dialogs>();
    return instance;
}

// What QMessageBox's static functions do, with the text always plain: boxes
// quote names and codes the user typed, and "<b>" there is part of a name.
QMessageBox::StandardButton message_box(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton default_button) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (default_button != QMessageBox::NoButton) box.setDefaultButton(default_button);
    // An exec result of -1 is answered as Cancel; otherwise the answer is the standard button that
    // was clicked.
    if (box.exec() == -1) return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

}  // namespace

Dialogs& dialogs() {
    return *active();
}

void set_dialogs(std::unique_ptr<Dialogs> replacement) {
    // A null argument installs a fresh default instance instead of an empty pointer. The previous
    // instance is destroyed here, so a reference taken from an earlier dialogs() call must not be
    // used after this.
    active() = replacement ? std::move(replacement) : std::make_unique<Dialogs>();
}

QString Dialogs::save_file_name(QWidget* parent, const QString& title, const QString& proposed,
                                const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
}

QString Dialogs::open_file_name(QWidget* parent, const QString& title, const QString& dir,
                                const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString Dialogs::existing_directory(QWidget* parent, const QString& title, const QString& dir) {
    return QFileDialog::getExistingDirectory(parent, title, dir);
}

QColor Dialogs::color(QWidget* parent, const QColor& initial, const QString& title, bool alpha) {
    // Without alpha, an empty option set is passed.
    const auto options = alpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions();
    return QColorDialog::getColor(initial, parent, title, options);
}

std::optional<QString> Dialogs::text_input(QWidget* parent, const QString& title, const QString& label,
                                           const QString& text) {
    bool ok = false;
    // `ok` tells a cancel apart from an accepted empty text, which the returned QString alone
    // cannot do.
    const QString value = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    if (!ok) return std::nullopt;
    return value;
}

QMessageBox::StandardButton Dialogs::question(QWidget* parent, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton default_button) {
    return message_box(QMessageBox::Question, parent, title, text, buttons, default_button);
}

int Dialogs::choice(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                    int default_index, int cancel_index) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> pushed;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        pushed << box.addButton(buttons[i], i == cancel_index ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    // Out-of-range indices such as -1 leave the default and escape buttons to Qt.
    if (default_index >= 0 && default_index < pushed.size()) box.setDefaultButton(pushed[default_index]);
    if (cancel_index >= 0 && cancel_index < pushed.size()) box.setEscapeButton(pushed[cancel_index]);
    box.exec();
    // If no listed button was clicked, indexOf gives -1 and the answer is cancel_index. For
    // example, with three buttons and cancel_index 2, closing the box returns 2.
    const auto index = pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return index >= 0 ? static_cast<int>(index) : cancel_index;
}

void Dialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    message_box(QMessageBox::Warning, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void Dialogs::critical(QWidget* parent, const QString& title, const QString& text) {
    message_box(QMessageBox::Critical, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

bool Dialogs::print(QPrinter* printer, QWidget* parent) {
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::print_preview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(printer, parent);
    // paintRequested can fire many times while the preview is open, and each call runs `paint`
    // under guarded. Capturing `paint` by reference holds because exec blocks until the dialog
    // closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* target) {
        guarded([&paint, target] { paint(target); });
    });
    dialog.exec();
}

