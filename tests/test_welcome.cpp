// The first-run dialog: its texts in both languages, the suggested folder,
// browsing, accepting (the folder is created and stored), a folder that
// cannot be created (the dialog stays open and says why) and rejecting.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QComboBox>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <memory>
#include <optional>

#include "pg_cluster.h"
#include "test_support.h"
#include "base/config.h"
#include "base/i18n.h"
#include "ui/common/dialogs.h"
#include "ui/app/welcome.h"
#include "ui/common/server_login.h"
#include "store/database.h"

namespace {

// The Spanish paragraph; it is also what the "de" row expects, since that language falls back to
// Spanish.
const QString PARAGRAPH = QStringLiteral(
    "Orlimba guardará aquí tu catálogo de códigos y etiquetas. Con un solo equipo, elige una carpeta fácil de "
    "recordar y respaldar (por ejemplo en Documentos). Si varios equipos de la tienda usan el mismo catálogo, "
    "elige un servidor de la tienda: una carpeta compartida en la red puede dañar los datos.");
const QString NETWORK_WARNING =
    QStringLiteral("La carpeta está en un disco de red; con varios equipos usa un servidor de la tienda.");
const QString CHOOSER_TITLE = QStringLiteral("Elegir carpeta para los códigos");

// Answers the folder chooser with a scripted folder and remembers how it was asked.
class ScriptedDialogs : public Dialogs {
public:
    QString folder;  // empty: the user cancels
    // Counts the chooser's calls; browsing expects exactly one, and pressing Enter expects none.
    int asked = 0;
    QWidget* parent = nullptr;
    QString title;
    QString start_dir;

    // Records the parent, title and starting folder the dialog passed, so tests can check them,
    // then answers with the scripted folder.
    QString existing_directory(QWidget* p, const QString& t, const QString& dir) override {
        ++asked;
        parent = p;
        title = t;
        start_dir = dir;
        return folder;
    }

    // The passwords typed, one per question; none left: cancelled.
    QStringList passwords;
    // One entry per question, holding the reason the dialog gave; an empty QString means the
    // first, unexplained question.
    QStringList password_reasons;
    std::optional<StoreAddress> server_password(QWidget*, const StoreAddress& address, const QString& reason) override {
        password_reasons << reason;
        // The nth question gets passwords[n-1]: with two passwords the first two are answered and
        // a third returns nullopt, as a cancel would.
        if (password_reasons.size() > passwords.size()) return std::nullopt;
        // The copy keeps host, database, user and the other fields; only the password is replaced.
        StoreAddress answered = address;
        answered.password = passwords[password_reasons.size() - 1];
        return answered;
    }
};

// The widget of layout item `index`, or null when the item is a spacer or a layout.
template <typename W>
W* widget_at(QLayout* layout, int index) {
    // itemAt gives null for an index past the end, and qobject_cast gives null for a widget of
    // another type, so both cases yield null.
    QLayoutItem* item = layout->itemAt(index);
    return item ? qobject_cast<W*>(item->widget()) : nullptr;
}

QPushButton* button_with_text(QWidget* parent, const QString& text) {
    // Returns the first button whose text matches exactly; texts follow the language, so callers
    // must pass the current language's wording.
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// The one label that is not part of the fixed texts: the failure line above the start button.
QLabel* error_label(WelcomeDialog& dialog) {
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    // Index 7 follows the order that layout_top_to_bottom checks: heading, paragraph, spacer,
    // this-computer radio, folder box, server radio, server form, failure line, spacer, start
    // button.
    return layout ? widget_at<QLabel>(layout, 7) : nullptr;
}

// The label above the folder field.
QLabel* field_label(WelcomeDialog& dialog) {
    // Searches the labels under the field's parent widget and skips the network line; whichever
    // label comes first after that is taken as the field label.
    for (QLabel* label : dialog.path_edit->parentWidget()->findChildren<QLabel*>())
        if (label != dialog.network_label) return label;
    return nullptr;
}

}  // namespace

class TestWelcome : public QObject {
    Q_OBJECT

private:
    // Not owning: set_dialogs owns the object. The pointer is valid only between init and cleanup,
    // where it is set and cleared.
    ScriptedDialogs* _dialogs = nullptr;
    std::unique_ptr<QTemporaryDir> _tmp;
    QString _old_cwd;

private slots:
    void init() {
        // Each test starts in Spanish; texts_follow_language switches to its own language after
        // this.
        i18n::set_language(QStringLiteral("es"));
        QFile::remove(config::config_file());
        // Emptying the home folder means no Documents folder or data folder is left by a previous
        // test, and suggested_folder sees only what its row creates.
        QDir(QDir::homePath()).removeRecursively();
        // Recreated empty because relative, empty and "~" paths all resolve inside it.
        QVERIFY(QDir().mkpath(QDir::homePath()));
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        // Relative folders land inside the temporary folder, never in the source tree.
        _old_cwd = QDir::currentPath();
        // The working directory is the temporary folder, so any relative text that wrongly
        // resolves against it shows up in that folder's listing.
        QVERIFY(QDir::setCurrent(_tmp->path()));
        auto scripted = std::make_unique<ScriptedDialogs>();
        _dialogs = scripted.get();
        // Ownership passes to the program's dialogs seam; the raw pointer kept above is how tests
        // script answers and read what was asked.
        set_dialogs(std::move(scripted));
    }

    void cleanup() {
        // Drops the scripted dialogs before clearing the raw pointer that pointed into them.
        set_dialogs(nullptr);
        _dialogs = nullptr;
        // The working directory goes back first, because the temporary folder about to be deleted
        // is the current one.
        QDir::setCurrent(_old_cwd);
        _tmp.reset();
    }

    void layout_top_to_bottom() {
        WelcomeDialog dialog;
        QCOMPARE(dialog.parent(), nullptr);
        QCOMPARE(dialog.minimumWidth(), 560);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bienvenido a Orlimba"));

        auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
        QVERIFY(layout);
        // Ten items; error_label's index 7 and the widget_at indices below depend on this exact
        // order.
        QCOMPARE(layout->count(), 10);

        auto* heading = widget_at<QLabel>(layout, 0);
        QVERIFY(heading);
        QCOMPARE(heading->text(), QStringLiteral("¿Dónde quieres guardar tus códigos de barras?"));
        QCOMPARE(heading->styleSheet(), QStringLiteral("font-size: 16px; font-weight: bold;"));

        auto* paragraph = widget_at<QLabel>(layout, 1);
        QVERIFY(paragraph);
        QCOMPARE(paragraph->text(), PARAGRAPH);
        QVERIFY(paragraph->wordWrap());
        QCOMPARE(paragraph->styleSheet(), QStringLiteral("color: #555;"));

        QVERIFY(layout->itemAt(2)->spacerItem());
        // The spacer's size hint is 8 pixels high, the same as the one before the start button.
        QCOMPARE(layout->itemAt(2)->sizeHint().height(), 8);

        // The two choices, this computer first and chosen.
        QCOMPARE(widget_at<QRadioButton>(layout, 3), dialog.this_computer_radio);
        QCOMPARE(dialog.this_computer_radio->text(), QStringLiteral("Este equipo"));
        QVERIFY(dialog.this_computer_radio->isChecked());

        QWidget* folder_box = widget_at<QWidget>(layout, 4);
        QVERIFY(folder_box);
        QVERIFY(folder_box->isEnabled());
        auto* folder_layout = qobject_cast<QVBoxLayout*>(folder_box->layout());
        QVERIFY(folder_layout);
        QCOMPARE(folder_layout->count(), 3);
        auto* label = widget_at<QLabel>(folder_layout, 0);
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Carpeta de datos:"));
        auto* row = qobject_cast<QHBoxLayout*>(folder_layout->itemAt(1)->layout());
        QVERIFY(row);
        QCOMPARE(row->count(), 2);
        QCOMPARE(widget_at<QLineEdit>(row, 0), dialog.path_edit);
        auto* browse = widget_at<QPushButton>(row, 1);
        QVERIFY(browse);
        QCOMPARE(browse->text(), QStringLiteral("Examinar…"));
        // The network-disk line under the field, hidden for a local folder.
        QCOMPARE(widget_at<QLabel>(folder_layout, 2), dialog.network_label);
        QCOMPARE(dialog.network_label->text(), NETWORK_WARNING);

        QCOMPARE(widget_at<QRadioButton>(layout, 5), dialog.server_radio);
        QCOMPARE(dialog.server_radio->text(), QStringLiteral("Un servidor de la tienda (PostgreSQL)"));
        QVERIFY(!dialog.server_radio->isChecked());
        QCOMPARE(widget_at<ServerForm>(layout, 6), dialog.server_form);
        QVERIFY(!dialog.server_form->isEnabled());  // until the server is chosen
        QCOMPARE(dialog.server_form->port_spin->value(), 5432);
        // Seven SSL mode choices in the combo.
        QCOMPARE(dialog.server_form->sslmode_combo->count(), 7);

        // The failure line sits above the button and is hidden until needed.
        QLabel* error = error_label(dialog);
        QVERIFY(error);
        QVERIFY(error->isHidden());

        QVERIFY(layout->itemAt(8)->spacerItem());
        QCOMPARE(layout->itemAt(8)->sizeHint().height(), 8);

        auto* start = widget_at<QPushButton>(layout, 9);
        QVERIFY(start);
        QCOMPARE(start->text(), QStringLiteral("Comenzar"));
        QVERIFY(start->isDefault());
        // The start button sits alone on the right; its default state makes Enter press it.
        QCOMPARE(layout->itemAt(9)->alignment(), Qt::AlignRight);

        // Choosing the server turns the folder off and the server's fields on.
        dialog.server_radio->setChecked(true);
        QVERIFY(!folder_box->isEnabled());
        QVERIFY(dialog.server_form->isEnabled());

        // No cancel button: Esc and the window's close button reject.
        QCOMPARE(dialog.findChildren<QPushButton*>().size(), 2);
        // Nothing is chosen until the dialog is accepted.
        QVERIFY(!dialog.chosen_dir.has_value());
    }

    void texts_follow_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("field_label");
        QTest::addColumn<QString>("browse");
        QTest::addColumn<QString>("start");
        // Indices 0 to 4 follow the columns title, heading, field label, browse and start, so the
        // "es" and "de" rows reuse them in that order.
        const QStringList spanish = {QStringLiteral("Bienvenido a Orlimba"),
                                     QStringLiteral("¿Dónde quieres guardar tus códigos de barras?"),
                                     QStringLiteral("Carpeta de datos:"), QStringLiteral("Examinar…"),
                                     QStringLiteral("Comenzar")};
        QTest::newRow("es") << "es" << spanish[0] << spanish[1] << spanish[2] << spanish[3] << spanish[4];
        QTest::newRow("en") << "en"
                            << "Welcome to Orlimba"
                            << "Where do you want to save your barcodes?"
                            << "Data folder:"
                            << "Browse…"
                            << "Start";
        QTest::newRow("fr") << "fr"
                            << "Bienvenue dans Orlimba"
                            << "Où voulez-vous enregistrer vos codes-barres\u00a0?"
                            << "Dossier de données\u00a0:"
                            << "Parcourir…"
                            << "Commencer";
        // "de" has no translation, so every text falls back to Spanish.
        QTest::newRow("de is Spanish")
            << "de" << spanish[0] << spanish[1] << spanish[2] << spanish[3] << spanish[4];
    }

    void texts_follow_language() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, field_label);
        QFETCH(QString, browse);
        QFETCH(QString, start);

        i18n::set_language(language);
        WelcomeDialog dialog;
        auto* layout = dialog.layout();
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(widget_at<QLabel>(layout, 0)->text(), heading);
        // The leading :: picks the helper function, because the fetched QString local named
        // field_label hides it.
        QCOMPARE(::field_label(dialog)->text(), field_label);
        QVERIFY(button_with_text(&dialog, start));
        QPushButton* browse_button = button_with_text(&dialog, browse);
        QVERIFY(browse_button);
        // The paragraph and the chooser's title follow the language too.
        const bool english = language == QLatin1String("en");
        const bool french = language == QLatin1String("fr");
        QCOMPARE(widget_at<QLabel>(layout, 1)->text(),
                 english
                     ? QStringLiteral("Orlimba will keep your catalogue of codes and labels here. With a single "
                                      "computer, choose a folder that is easy to remember and back up (for "
                                      "example in Documents). If several computers of the shop use the same "
                                      "catalogue, choose a shop server: a folder shared over the network can "
                                      "damage the data.")
                 : french
                     ? QStringLiteral("Orlimba enregistrera ici votre catalogue de codes et d'étiquettes. Avec un "
                                      "seul ordinateur, choisissez un dossier facile à retrouver et à sauvegarder "
                                      "(par exemple dans Documents). Si plusieurs ordinateurs du commerce "
                                      "utilisent le même catalogue, choisissez un serveur du commerce\u00a0: un "
                                      "dossier partagé sur le réseau peut abîmer les données.")
                     : PARAGRAPH);
        // The scripted folder is empty, so the chooser returns as cancelled; only the title it was
        // asked with matters here.
        QTest::mouseClick(browse_button, Qt::LeftButton);
        QCOMPARE(_dialogs->asked, 1);
        QCOMPARE(_dialogs->title, english  ? QStringLiteral("Choose a folder for the codes")
                                  : french ? QStringLiteral("Choisir un dossier pour les codes")
                                           : CHOOSER_TITLE);
    }

    void suggested_folder_data() {
        QTest::addColumn<QString>("documents");  // what stands at ~/Documents: "", "dir" or "file"
        QTest::addColumn<QString>("expected");   // relative to the home folder
        QTest::newRow("Documents folder") << "dir"
                                          << "Documents/Orlimba";
        QTest::newRow("no Documents") << ""
                                      << "Orlimba";
        // When Documents is a plain file, the suggestion is still Documents/Orlimba; only a
        // missing Documents entry changes it.
        QTest::newRow("Documents is a file") << "file"
                                             << "Documents/Orlimba";
    }

    void suggested_folder() {
        QFETCH(QString, documents);
        QFETCH(QString, expected);
        const QString home = QDir::homePath();
        const QString entry = home + QStringLiteral("/Documents");
        if (documents == QLatin1String("dir")) QVERIFY(QDir().mkpath(entry));
        // Puts a plain file where the Documents folder would be.
        if (documents == QLatin1String("file")) write_bytes(entry, "x");

        WelcomeDialog dialog;
        // Compared in native separators, e.g. on Unix "<home>/Documents/Orlimba".
        QCOMPARE(dialog.path_edit->text(), QDir::toNativeSeparators(home + QLatin1Char('/') + expected));
        // Suggesting creates nothing.
        QVERIFY(!QFileInfo::exists(home + QLatin1Char('/') + expected));
    }

    void browse_data() {
        QTest::addColumn<QString>("chosen");  // what the chooser returns; empty = cancelled
        QTest::addColumn<QString>("expected");
        // Cancelling keeps the hand-typed text. A chosen folder always gets "/Orlimba" appended,
        // even when it is already named Orlimba, and "/" becomes "/Orlimba" with no double slash.
        QTest::newRow("cancelled keeps field") << ""
                                               << "/typed/by/hand";
        QTest::newRow("plain folder") << "/srv/shop"
                                      << "/srv/shop/Orlimba";
        QTest::newRow("folder already named Orlimba") << "/srv/Orlimba"
                                                      << "/srv/Orlimba/Orlimba";
        QTest::newRow("root") << "/"
                              << "/Orlimba";
        QTest::newRow("non-ASCII") << "/home/ana/Códigos ñ"
                                   << "/home/ana/Códigos ñ/Orlimba";
    }

    void browse() {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        WelcomeDialog dialog;
        // The typed text is also the folder the chooser must open at, as start_dir shows below.
        dialog.path_edit->setText(QStringLiteral("/typed/by/hand"));
        _dialogs->folder = chosen;

        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Examinar…")), Qt::LeftButton);

        QCOMPARE(_dialogs->asked, 1);
        QCOMPARE(_dialogs->parent, &dialog);
        QCOMPARE(_dialogs->start_dir, QStringLiteral("/typed/by/hand"));
        QCOMPARE(dialog.path_edit->text(), expected);
        // Browsing only fills the field: nothing is stored, created or accepted.
        QVERIFY(!QFileInfo::exists(config::config_file()));
        QVERIFY(!dialog.chosen_dir.has_value());
        // result() is still Rejected because the dialog was never accepted.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void accept_stores_and_creates_data() {
        QTest::addColumn<QString>("typed");     // "@" stands for a fresh temporary folder
        QTest::addColumn<QString>("expected");  // the stored data folder; "~" is the home folder
        QTest::newRow("missing nested folders") << "@/a/b/c"
                                                << "@/a/b/c";
        QTest::newRow("existing folder") << "@"
                                         << "@";
        // Blanks and tabs around the text are trimmed, and "@//y/./z/" is stored in clean form as
        // "@/y/z".
        QTest::newRow("surrounding blanks") << "  \t@/x  "
                                            << "@/x";
        QTest::newRow("normal form") << "@//y/./z/"
                                     << "@/y/z";
        QTest::newRow("non-ASCII") << "@/Café ñandú"
                                   << "@/Café ñandú";
        // Relative text is taken inside the home folder, never the working directory.
        QTest::newRow("empty is the home folder") << ""
                                                  << "~";
        QTest::newRow("blank is the home folder") << "   "
                                                  << "~";
        QTest::newRow("relative") << "Mi Negocio"
                                  << "~/Mi Negocio";
        QTest::newRow("dot relative") << "./datos/"
                                      << "~/datos";
        QTest::newRow("tilde is the home folder") << "~/Documentos/Mi Negocio"
                                                  << "~/Documentos/Mi Negocio";
    }

    void accept_stores_and_creates() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // '@' becomes the temporary folder in both columns; a leading '~' is expanded only in the
        // expected value, e.g. "~/datos" becomes "<home>/datos", and the typed '~' is left for the
        // dialog to handle.
        typed.replace(QLatin1Char('@'), _tmp->path());
        expected.replace(QLatin1Char('@'), _tmp->path());
        if (expected.startsWith(QLatin1Char('~'))) expected = QDir::homePath() + expected.mid(1);

        WelcomeDialog dialog;
        dialog.path_edit->setText(typed);
        // Run it the way start-up does: modally, answered from inside its loop.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);
        });
        const int result = dialog.exec();

        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(dialog.chosen_dir.has_value());
        QCOMPARE(*dialog.chosen_dir, expected);
        // Accepting stores the folder and ends the first run.
        QCOMPARE(config::get_data_dir(), std::optional<QString>(expected));
        QVERIFY(QFileInfo(expected).isDir());
        // The working-directory listing below is checked only for relative rows; absolute rows lie
        // inside the temporary folder, which is also the working directory, so its listing would
        // not be empty.
        QVERIFY(!config::is_first_run());
        // The store was opened there once, to prove the folder can hold it.
        QVERIFY(QFileInfo(expected + QStringLiteral("/orlimba.db")).isFile());
        // Relative text landed nowhere in the working directory (the temporary folder).
        if (!typed.trimmed().startsWith(_tmp->path()))
            QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());
    }

    void enter_presses_start_data() {
        QTest::addColumn<bool>("focus_on_browse");
        QTest::newRow("focus in field") << false;
        QTest::newRow("focus on browse button") << true;
    }

    void enter_presses_start() {
        QFETCH(bool, focus_on_browse);
        const QString folder = _tmp->filePath(QStringLiteral("entered"));
        WelcomeDialog dialog;
        dialog.path_edit->setText(folder);
        dialog.show();
        // Key presses reach the default button only in a shown, exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* target = focus_on_browse
                              ? static_cast<QWidget*>(button_with_text(&dialog, QStringLiteral("Examinar…")))
                              : dialog.path_edit;
        target->setFocus();

        // With asked still at 0 afterwards, the key did not press Browse even when Browse had the
        // focus; Start took it instead.
        QTest::keyClick(target, Qt::Key_Return);

        QCOMPARE(_dialogs->asked, 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(config::get_data_dir(), std::optional<QString>(folder));
    }

    void folder_that_cannot_be_created_data() {
        QTest::addColumn<QString>("typed");  // "@" stands for a temporary folder holding a file "plain"
        QTest::newRow("an existing file") << "@/plain";
        QTest::newRow("below a file") << "@/plain/sub";
        // Blanks around the text must survive in the field as typed, as checked below.
        QTest::newRow("blanks kept in field") << "  @/plain/sub/deeper ";
    }

    void folder_that_cannot_be_created() {
        QFETCH(QString, typed);
        typed.replace(QLatin1Char('@'), _tmp->path());
        // The file "plain" blocks both the folder at its own path and any path below it.
        write_bytes(_tmp->filePath(QStringLiteral("plain")), "not a folder");
        // A member the program does not know, so an unwanted write would show.
        const QByteArray before = "{\n  \"zeta\": 1\n}";
        write_bytes(config::config_file(), before);

        WelcomeDialog dialog;
        dialog.path_edit->setText(typed);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);

        // Still open, same text, nothing stored.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.path_edit->text(), typed);
        QVERIFY(!dialog.chosen_dir.has_value());
        // The config bytes are unchanged, so nothing at all was written.
        QCOMPARE(read_bytes(config::config_file()), before);
        QVERIFY(config::is_first_run());

        // One red line under the field names the folder and the system's reason.
        QLabel* error = error_label(dialog);
        QVERIFY(error);
        QVERIFY(error->isVisible());
        // A single line naming the folder, with one of the two system reasons the failing rows can
        // give.
        QVERIFY(!error->text().contains(QLatin1Char('\n')));
        QVERIFY2(error->text().contains(_tmp->path()), qPrintable(error->text()));
        QVERIFY2(error->text().contains(QStringLiteral("Not a directory")) ||
                     error->text().contains(QStringLiteral("File exists")),
                 qPrintable(error->text()));
        QVERIFY(error->styleSheet().contains(QStringLiteral("color")));
        // The dialog grew for the line instead of squeezing the wrapped paragraph.
        QLabel* paragraph = widget_at<QLabel>(dialog.layout(), 1);
        // QTRY_ waits for the layout to settle; the paragraph must be at least as tall as its
        // wrapped text needs at its current width.
        QTRY_VERIFY(paragraph->height() >= paragraph->heightForWidth(paragraph->width()));

        // The user corrects the text and goes on; the line goes away.
        const QString corrected = _tmp->filePath(QStringLiteral("fine"));
        // The dialog is shown but not run with exec, so clicking Start just sets result() to
        // Accepted.
        dialog.path_edit->setText(corrected);
        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(error->isHidden());
        QCOMPARE(dialog.chosen_dir, std::optional<QString>(corrected));
        // The unknown "zeta" member survives in first place, and data_dir is added after it, with
        // two-space indentation and a comma after the earlier member.
        QCOMPARE(read_bytes(config::config_file()),
                 QByteArray("{\n  \"zeta\": 1,\n  \"data_dir\": \"") + corrected.toUtf8() + "\"\n}");
    }

    void folder_that_cannot_hold_the_store_data() {
        QTest::addColumn<QString>("typed");    // "@" stands for a temporary folder
        QTest::addColumn<QString>("prepare");  // what is put in the way inside it
        // /proc takes no new files; in the other rows a 2048-byte junk file, or a folder, sits
        // where the store file would go.
        QTest::newRow("a system folder that takes no files") << "/proc"
                                                             << "";
        QTest::newRow("store that is not SQLite") << "@/datos"
                                                  << "junk";
        QTest::newRow("store that is a folder") << "@/datos"
                                                << "folder";
    }

    void folder_that_cannot_hold_the_store() {
        QFETCH(QString, typed);
        QFETCH(QString, prepare);
        typed.replace(QLatin1Char('@'), _tmp->path());
        const QString store = typed + QStringLiteral("/orlimba.db");
        const QByteArray junk(2048, 'j');
        if (prepare == QLatin1String("junk")) write_bytes(store, junk);
        if (prepare == QLatin1String("folder")) QVERIFY(QDir().mkpath(store));
        const QByteArray before = "{\n  \"zeta\": 1\n}";
        write_bytes(config::config_file(), before);

        WelcomeDialog dialog;
        dialog.path_edit->setText(typed);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);

        // Still open, nothing stored, and the line under the field says why.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.chosen_dir.has_value());
        QCOMPARE(read_bytes(config::config_file()), before);
        QLabel* error = error_label(dialog);
        QVERIFY(error && error->isVisible());
        // The message is the fixed text, then the store path, then ": " and the reason.
        QVERIFY2(error->text().startsWith(QStringLiteral("No se pudo crear el almacén de etiquetas ") +
                                          store + ": "),
                 qPrintable(error->text()));
        // The message must be longer than the fixed text plus the path, so the reason after the
        // colon is not empty.
        QVERIFY2(error->text().size() >
                     QStringLiteral("No se pudo crear el almacén de etiquetas : ").size() + store.size(),
                 qPrintable(error->text()));
        // A failed opening leaves the junk bytes as they were and the folder empty.
        if (prepare == QLatin1String("junk")) QCOMPARE(read_bytes(store), junk);
        if (prepare == QLatin1String("folder")) QVERIFY(QDir(store).isEmpty());
    }

    // A folder on a network disk is warned about under the field as it is
    // typed; accepting it records the warning, so the start does not repeat it.
    void network_folder_is_warned_about() {
        const QString share = _tmp->filePath(QStringLiteral("red"));
        const QString local = _tmp->filePath(QStringLiteral("local"));
        QVERIFY(QDir().mkpath(share));
        WelcomeDialog dialog;
        // The probe decides by path prefix, so no real network disk is needed: only paths under
        // `share` count as a network disk.
        dialog.network_probe = [share](const QString& path) -> std::optional<long long> {
            return path.startsWith(share) ? 0xFF534D42 : 0xEF53;  // CIFS below `share`, ext4 elsewhere
        };
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Each setText changes the text, so the warning line is updated as the text is typed,
        // without clicking Start.
        dialog.path_edit->setText(local);
        QVERIFY(dialog.network_label->isHidden());
        dialog.path_edit->setText(share + QStringLiteral("/Orlimba"));
        QVERIFY(dialog.network_label->isVisible());
        QCOMPARE(dialog.network_label->text(), NETWORK_WARNING);

        // Still a folder the user may choose.
        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Accepting records the folder as already warned about, so warning_once then answers false
        // for it.
        QCOMPARE(config::warned_network_folders(), QStringList{share + QStringLiteral("/Orlimba")});
        QVERIFY(!network_disk::warning_once(share + QStringLiteral("/Orlimba"), dialog.network_probe));
    }

    // A server that cannot be reached keeps the dialog open with a line that
    // names the host and the database (never the password) and stores nothing.
    void unreachable_server_is_said() {
        WelcomeDialog dialog;
        dialog.server_radio->setChecked(true);
        // A socket folder with no server in it: libpq fails at once.
        dialog.server_form->host_edit->setText(_tmp->filePath(QStringLiteral("sin-servidor")));
        // The host is a folder with no server in it, so the connection fails at once whatever the
        // port.
        dialog.server_form->port_spin->setValue(5499);
        dialog.server_form->dbname_edit->setText(QStringLiteral("tienda_central"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.chosen_server);
        QVERIFY(config::is_first_run());
        QLabel* error = error_label(dialog);
        QVERIFY(error && error->isVisible());
        // The line names the database and, below, the socket folder used as the host.
        QVERIFY2(error->text().startsWith(QStringLiteral("No se pudo conectar con tienda_central en ")),
                 qPrintable(error->text()));
        QVERIFY2(error->text().contains(_tmp->filePath(QStringLiteral("sin-servidor"))), qPrintable(error->text()));

        // Without a server or a database there is nothing to try.
        dialog.server_form->dbname_edit->clear();
        // With the database name cleared, the dialog asks for both fields instead of trying to
        // connect.
        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);
        QCOMPARE(error->text(), QStringLiteral("Escribe el servidor y la base de datos."));
    }

    // A server that wants a password: asked through the dialogs seam until
    // the server takes it (a wrong one is said), kept in memory only.
    void server_password_is_asked_and_never_written() {
        PgCluster& cluster = PgCluster::shared();
        const QString dbname = cluster.create_database();
        QString error;
        // The cluster is shared, so the role may exist from an earlier run; an "already exists"
        // error is accepted.
        QVERIFY2(cluster.exec(dbname, QStringLiteral("CREATE ROLE caja LOGIN PASSWORD 'clave-secreta-7'"), &error) ||
                     error.contains(QStringLiteral("already exists")),
                 qPrintable(error));
        // Lets "caja" create the store's tables in the public schema.
        QVERIFY2(cluster.exec(dbname, QStringLiteral("GRANT CREATE, USAGE ON SCHEMA public TO caja"), &error),
                 qPrintable(error));
        // "caja" must give its password on the socket; everyone else is trusted.
        const QString hba = cluster.folder() + QStringLiteral("/data/pg_hba.conf");
        const QByteArray trusted = read_bytes(hba);
        // Lines are tried in order and the first match wins, so "caja" must give a password while
        // every other role stays trusted.
        write_bytes(hba, "local all caja scram-sha-256\nlocal all all trust\n");
        QVERIFY(cluster.exec(dbname, QStringLiteral("SELECT pg_reload_conf()")));
        // Puts the trusted file back and reloads even when a check fails and returns early.
        const auto restore = qScopeGuard([&] {
            write_bytes(hba, trusted);
            cluster.exec(dbname, QStringLiteral("SELECT pg_reload_conf()"));
        });

        WelcomeDialog dialog;
        dialog.server_radio->setChecked(true);
        dialog.server_form->host_edit->setText(cluster.folder());
        dialog.server_form->dbname_edit->setText(dbname);
        dialog.server_form->user_edit->setText(QStringLiteral("caja"));
        // The choice is found by its item data, not its shown text.
        dialog.server_form->sslmode_combo->setCurrentIndex(dialog.server_form->sslmode_combo->findData(QStringLiteral("disable")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Cancelling the question keeps the dialog, stores nothing, says nothing.
        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);
        // No passwords are scripted, so the first question is answered as cancelled; it came with
        // an empty reason.
        QCOMPARE(_dialogs->password_reasons, QStringList{QString()});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(error_label(dialog)->isHidden());
        QVERIFY(config::is_first_run());

        // A wrong password, then the right one.
        _dialogs->password_reasons.clear();
        _dialogs->passwords = {QStringLiteral("mala"), QStringLiteral("clave-secreta-7")};
        QTest::mouseClick(button_with_text(&dialog, QStringLiteral("Comenzar")), Qt::LeftButton);
        // The wrong password leads to a second question that carries the server's refusal as its
        // reason; the right one answers it.
        QCOMPARE(_dialogs->password_reasons,
                 (QStringList{QString(), QStringLiteral("El servidor no aceptó la contraseña.")}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.chosen_server);
        // The password stays in chosen_server for this run only; the stored bytes below must hold
        // neither password.
        QCOMPARE(dialog.chosen_server->password, QStringLiteral("clave-secreta-7"));  // for this run
        QVERIFY(!config::is_first_run());
        const QByteArray stored = read_bytes(config::config_file());
        QVERIFY2(!stored.contains("clave-secreta-7") && !stored.contains("mala"), stored.constData());
        // The stored address has user, SSL mode and database but no password.
        const std::optional<StoreAddress> server = config::store_server();
        QVERIFY(server);
        QCOMPARE(server->user, QStringLiteral("caja"));
        QCOMPARE(server->sslmode, QStringLiteral("disable"));
        QCOMPARE(server->dbname, dbname);
        // The store's tables were made there.
        StoreAddress with_password = *server;
        with_password.password = QStringLiteral("clave-secreta-7");
        // The password is added back because the stored address has none; ExistingOnly with an
        // empty design list shows that the store was already set up on the server.
        Database opened(with_password, StoreOpening::ExistingOnly);
        QCOMPARE(opened.list_designs().size(), std::size_t(0));
    }

    void rejecting_stores_nothing_data() {
        QTest::addColumn<bool>("escape");  // false: the window's close button
        QTest::newRow("Esc") << true;
        QTest::newRow("close button") << false;
    }

    void rejecting_stores_nothing() {
        QFETCH(bool, escape);
        const QString folder = _tmp->filePath(QStringLiteral("never"));
        WelcomeDialog dialog;
        dialog.path_edit->setText(folder);
        // Esc is sent to the field, or close() is called as the window's close button would; both
        // run inside exec's loop.
        QTimer::singleShot(0, &dialog, [&dialog, escape] {
            if (escape)
                QTest::keyClick(dialog.path_edit, Qt::Key_Escape);
            else
                dialog.close();
        });
        const int result = dialog.exec();

        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!dialog.chosen_dir.has_value());
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(config::config_file()));
        // Neither the typed folder, nor the config file, nor the default data folder is created.
        QVERIFY(!QFileInfo::exists(config::default_data_dir()));
    }
};

QTEST_MAIN(TestWelcome)
#include "test_welcome.moc"
