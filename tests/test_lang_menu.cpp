// The language menu: its entries and check marks, the change procedure
// (question in the target language, what is stored, when the program
// restarts), and the restart itself, which really replaces a child process.

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "test_support.h"
#include "base/config.h"
#include "base/i18n.h"
#include "ui/common/dialogs.h"
#include "ui/common/lang_menu.h"
#include "ui/app/welcome.h"

namespace {

// Child-process mode of this binary (see main): the first stage restarts,
// the second reports what it was started with.
const char* const PROBE_ENV = "ORLIMBA_RESTART_PROBE";
// Marks stage one of the child: the restart starts the executable again without arguments, so
// stage two never sees this argument.
const char* const PROBE_ARG = "--restart-probe";

// Stands in for the message boxes: every question and warning is recorded instead of shown, and
// each question returns `answer`, so the tests run unattended and can check the parent, title,
// text and buttons afterwards.
class ScriptedDialogs : public Dialogs {
public:
    // One recorded call; warnings reuse it with Ok as their buttons because warning() takes no
    // buttons.
    struct Asked {
        QWidget* parent;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    // Defaults to No, and the change rows answered No store nothing and restart nothing, so a test
    // that forgets to script the answer cannot restart.
    QMessageBox::StandardButton answer = QMessageBox::No;
    std::vector<Asked> asked;
    std::vector<Asked> warnings;

    // Recorded with Ok as its buttons: warning() passes none.
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        warnings.push_back({parent, title, text, QMessageBox::Ok});
    }

    // The default-button argument is ignored and the answer does not depend on the buttons
    // offered, so returning NoButton plays the user closing the box.
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton) override {
        asked.push_back({parent, title, text, buttons});
        return answer;
    }
};

// What restart_app would have executed, and the state at that moment.
struct Exec {
    QString program;
    QStringList argv;
    // Both languages are read inside the exec hook, so they show what was already switched and
    // stored when the process would have been replaced.
    QString active_language;
    QString stored_language;
};

// `stored` empty: no configuration file at all.
void store_language(const QString& stored) {
    // Removing first gives every row a clean start; with `stored` empty the file stays absent
    // rather than holding an empty code.
    QFile::remove(config::config_file());
    if (!stored.isEmpty())
        write_bytes(config::config_file(), "{\n  \"language\": \"" + stored.toUtf8() + "\"\n}");
}

// Returns the only submenu of the menu bar, or nullptr when there is none or more than one, so
// QVERIFY(menu) also fails if an extra menu appears.
QMenu* language_menu(QMainWindow& window) {
    QMenu* found = nullptr;
    for (QAction* a : window.menuBar()->actions()) {
        if (a->menu()) {
            if (found) return nullptr;  // exactly one menu expected
            found = a->menu();
        }
    }
    return found;
}

// The change question as expected in Spanish and in English.
const QString ASK_ES = QStringLiteral("¿Cambiar el idioma ahora? La app se reiniciará.");
const QString ASK_EN = QStringLiteral("Change the language now? The app will restart.");

}  // namespace

class TestLangMenu : public QObject {
    Q_OBJECT

private:
    // Not owned: it points at the ScriptedDialogs handed to set_dialogs, valid only between init
    // and cleanup.
    ScriptedDialogs* _dialogs = nullptr;
    // Each call to the exec hook, in order; an empty list means no restart was attempted.
    std::vector<Exec> _execs;

private slots:
    // Every test starts in Spanish with no configuration file, fresh scripted dialogs and an exec
    // hook that records instead of replacing the process.
    void init() {
        i18n::set_language(QStringLiteral("es"));
        QFile::remove(config::config_file());
        auto scripted = std::make_unique<ScriptedDialogs>();
        // Taken before the move: after std::move the unique_ptr is empty.
        _dialogs = scripted.get();
        set_dialogs(std::move(scripted));
        _execs.clear();
        // The hook returns normally, so in these tests restart_app comes back to its caller,
        // unlike the real exec.
        lang_menu::set_exec_function([this](const QString& program, const QStringList& argv) {
            _execs.push_back({program, argv, i18n::get_language(), config::get_language()});
        });
    }

    // The empty function clears the hook; the configuration folder is wiped and recreated so the
    // next test's writes find an existing folder.
    void cleanup() {
        lang_menu::set_exec_function({});
        set_dialogs(nullptr);
        _dialogs = nullptr;
        QDir(config::config_dir()).removeRecursively();
        QVERIFY(QDir().mkpath(config::config_dir()));
    }

    // Entry order is Español 0, English 1, Català 2, Português 3, Français 4; the title follows
    // the active language, and codes outside the five leave Spanish active with no mark.
    void menu_entries_data() {
        QTest::addColumn<QString>("stored");  // "" = no configuration file
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("checked");  // the marked entry, -1 none
        QTest::newRow("nothing stored") << ""
                                        << "Idioma" << 0;
        QTest::newRow("es") << "es"
                            << "Idioma" << 0;
        QTest::newRow("en") << "en"
                            << "Language" << 1;
        QTest::newRow("ca") << "ca"
                            << "Idioma" << 2;
        QTest::newRow("pt") << "pt"
                            << "Idioma" << 3;
        QTest::newRow("fr") << "fr"
                            << "Langue" << 4;
        QTest::newRow("de: no mark") << "de"
                                     << "Idioma" << -1;
        // Codes are compared as written: "EN" is not "en", so it counts as unknown.
        QTest::newRow("EN by hand: no mark") << "EN"
                                             << "Idioma" << -1;
    }

    void menu_entries() {
        QFETCH(QString, stored);
        QFETCH(QString, title);
        QFETCH(int, checked);
        store_language(stored);
        // As start-up does: the active language comes from the stored one.
        i18n::set_language(config::get_language());

        QMainWindow window;
        // add_language_menu returns the menu it added; this must be the one found in the menu bar.
        QMenu* returned = lang_menu::add_language_menu(&window);
        QMenu* menu = language_menu(window);
        QVERIFY(menu);
        QCOMPARE(returned, menu);
        QCOMPARE(menu->title(), title);
        const QList<QAction*> actions = menu->actions();
        // Each language named in itself, whatever the current one.
        QStringList names;
        for (QAction* a : actions) names << a->text();
        QCOMPARE(names,
                 (QStringList{QStringLiteral("Español"), QStringLiteral("English"), QStringLiteral("Català"),
                              QStringLiteral("Português"), QStringLiteral("Français")}));
        for (QAction* a : actions) {
            // The actions belong to the window and share no action group, so Qt does not keep the
            // marks exclusive; change() relies on this.
            QCOMPARE(a->parent(), &window);
            QVERIFY(a->isCheckable());
            QCOMPARE(a->actionGroup(), nullptr);
            // Only the action whose index equals `checked` is marked; with -1, none is.
            QCOMPARE(a->isChecked(), actions.indexOf(a) == checked);
        }
        // Building the menu asks, stores and restarts nothing.
        QVERIFY(_dialogs->asked.empty());
        QVERIFY(_execs.empty());
    }

    // A choice counts as the same language exactly where menu_entries puts the mark: with no file
    // Español is marked and choosing it asks nothing, while "de" has no mark, so choosing Español
    // asks and stores "es".
    void change_data() {
        QTest::addColumn<QString>("stored");  // "" = no configuration file
        QTest::addColumn<int>("entry");       // 0 Español, 1 English
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");  // "" = nothing asked
        QTest::addColumn<QString>("stored_after");
        QTest::addColumn<bool>("restarts");
        // NoButton is what the scripted question returns for a box closed without a button; it
        // must act like No.
        const int yes = QMessageBox::Yes, no = QMessageBox::No, closed = QMessageBox::NoButton;
        // Asked in the language being left: the one the user reads now.
        QTest::newRow("es to en, yes") << "" << 1 << yes << ASK_ES << "en" << true;
        QTest::newRow("es to en, no") << "es" << 1 << no << ASK_ES << "es" << false;
        QTest::newRow("es to en, box closed") << "" << 1 << closed << ASK_ES << "" << false;
        QTest::newRow("en to es, yes") << "en" << 0 << yes << ASK_EN << "es" << true;
        QTest::newRow("en to es, no") << "en" << 0 << no << ASK_EN << "en" << false;
        QTest::newRow("same language, nothing stored") << "" << 0 << yes << ""
                                                       << "" << false;
        QTest::newRow("same language en") << "en" << 1 << yes << ""
                                          << "en" << false;
        QTest::newRow("de to es, yes") << "de" << 0 << yes << ASK_ES << "es" << true;
        QTest::newRow("de to en, no") << "de" << 1 << no << ASK_ES << "de" << false;
    }

    void change() {
        QFETCH(QString, stored);
        QFETCH(int, entry);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, stored_after);
        QFETCH(bool, restarts);
        store_language(stored);
        i18n::set_language(config::get_language());
        const QString active_before = i18n::get_language();
        // Only the first two entries are exercised: 0 means "es", anything else "en".
        const QString code = entry == 0 ? QStringLiteral("es") : QStringLiteral("en");
        _dialogs->answer = QMessageBox::StandardButton(answer);

        QMainWindow window;
        lang_menu::add_language_menu(&window);
        const QList<QAction*> actions = language_menu(window)->actions();
        // Marks are read before triggering so the check afterwards can tell Qt's own toggle from
        // any change made by the procedure.
        const bool chosen_was = actions[entry]->isChecked();
        const bool other_was = actions[1 - entry]->isChecked();

        // trigger() runs the whole procedure synchronously: question, store and exec have all
        // happened when it returns.
        actions[entry]->trigger();

        if (question.isEmpty()) {
            QVERIFY(_dialogs->asked.empty());
        } else {
            QCOMPARE(_dialogs->asked.size(), size_t(1));
            const auto& asked = _dialogs->asked.front();
            QCOMPARE(asked.parent, &window);
            QCOMPARE(asked.title, QStringLiteral("Orlimba"));
            QCOMPARE(asked.text, question);
            QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        }
        // An empty expectation means no file at all: declining or choosing the same language
        // writes nothing, not even a default.
        if (stored_after.isEmpty())
            QVERIFY(!QFileInfo::exists(config::config_file()));
        else
            QCOMPARE(config::get_language(), stored_after);

        if (restarts) {
            QCOMPARE(_execs.size(), size_t(1));
            const Exec& exec = _execs.front();
            // The restart runs this test binary's own path.
            QCOMPARE(exec.program, QCoreApplication::applicationFilePath());
            // Argument zero only: this run's own arguments are not passed on.
            QCOMPARE(exec.argv, QStringList{QCoreApplication::applicationFilePath()});
            // Stored and active before the process is replaced.
            QCOMPARE(exec.stored_language, code);
            QCOMPARE(exec.active_language, code);
        } else {
            QVERIFY(_execs.empty());
            // Without a restart the active language stays as it was before the click.
            QCOMPARE(i18n::get_language(), active_before);
        }
        // Qt toggles the triggered entry; the procedure never touches the marks.
        QCOMPARE(actions[entry]->isChecked(), !chosen_was);
        QCOMPARE(actions[1 - entry]->isChecked(), other_was);
    }

    // The window's last word before the restart: its refusal stores nothing
    // and restarts nothing; it runs only after the user agreed.
    void window_can_hold_the_restart_data() {
        // hook_calls is 0 for No: the window hook is consulted only after the user agreed.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("window_agrees");
        QTest::addColumn<int>("hook_calls");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("no: the window is not asked") << int(QMessageBox::No) << true << 0 << false;
        QTest::newRow("yes, window agrees") << int(QMessageBox::Yes) << true << 1 << true;
        QTest::newRow("yes, window refuses") << int(QMessageBox::Yes) << false << 1 << false;
    }
    // The second argument of add_language_menu is a hook returning whether the restart may go on;
    // a refusal must keep "es" stored and skip exec.
    void window_can_hold_the_restart() {
        QFETCH(int, answer);
        QFETCH(bool, window_agrees);
        QFETCH(int, hook_calls);
        QFETCH(bool, restarts);
        store_language(QStringLiteral("es"));
        _dialogs->answer = QMessageBox::StandardButton(answer);
        QMainWindow window;
        int calls = 0;
        // The hook captures `calls` by reference, which holds because trigger() runs it before
        // this function returns.
        lang_menu::add_language_menu(&window, [&calls, window_agrees] {
            ++calls;
            // The reopen request is registered only when the window agrees; the final check shows
            // it is dropped either way once exec returns.
            if (window_agrees) lang_menu::reopen_after_restart(42);
            return window_agrees;
        });
        // Index 1 is English; with "es" stored this is a real change and asks the question.
        language_menu(window)->actions()[1]->trigger();
        QCOMPARE(calls, hook_calls);
        QCOMPARE(_execs.size(), size_t(restarts ? 1 : 0));
        QCOMPARE(config::get_language(), restarts ? QStringLiteral("en") : QStringLiteral("es"));
        // The restart failed here (the test's exec returns): this run reopens nothing later.
        QVERIFY(!lang_menu::take_reopen_request());
    }

    // take_reopen_request gives an empty outer optional when nothing was requested and an empty
    // inner one for a request without an id; each request is handed out once.
    void reopen_request_is_taken_once() {
        lang_menu::reopen_after_restart(7);
        QCOMPARE(lang_menu::take_reopen_request(), std::optional<std::optional<qint64>>(7));
        QVERIFY(!lang_menu::take_reopen_request());
        lang_menu::reopen_after_restart(std::nullopt);
        const auto fresh = lang_menu::take_reopen_request();
        QVERIFY(fresh && !*fresh);  // a new design
    }

    // Checks the exact bytes after the welcome dialog stores data_dir and a language change adds
    // language: unknown members stay ahead, malformed contents do not survive.
    void first_run_then_language_change_bytes_data() {
        QTest::addColumn<QByteArray>("before");  // the file before the first run; empty = none
        QTest::addColumn<QByteArray>("prefix");  // members expected ahead of the program's own
        QTest::newRow("no file") << QByteArray() << QByteArray();
        QTest::newRow("unknown member first")
            << QByteArray("{\n  \"theme\": \"dark\"\n}") << QByteArray("  \"theme\": \"dark\",\n");
        // A truncated file contributes nothing: the rewritten file holds only the program's
        // members.
        QTest::newRow("malformed file") << QByteArray("{\"data_dir\": ") << QByteArray();
    }

    void first_run_then_language_change_bytes() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, prefix);
        // An empty `before` leaves the file absent; cleanup already wiped the folder.
        if (!before.isEmpty()) write_bytes(config::config_file(), before);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString folder = tmp.filePath(QStringLiteral("datos"));
        _dialogs->answer = QMessageBox::Yes;

        // The dialog is in Spanish because init set it, so its start button is found by the label
        // "Comenzar".
        WelcomeDialog welcome;
        welcome.path_edit->setText(folder);
        for (QPushButton* b : welcome.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Comenzar")) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(welcome.result(), int(QDialog::Accepted));

        QMainWindow window;
        lang_menu::add_language_menu(&window);
        language_menu(window)->actions()[1]->trigger();

        QCOMPARE(_execs.size(), size_t(1));
        // Exact bytes: two-space indent, data_dir before language, and no newline after the
        // closing brace.
        QCOMPARE(read_bytes(config::config_file()),
                 "{\n" + prefix + "  \"data_dir\": \"" + folder.toUtf8() + "\",\n  \"language\": \"en\"\n}");
    }

    void configuration_that_cannot_be_written() {
        // A folder standing where the file goes: reading gives nothing, writing fails.
        QVERIFY(QDir().mkpath(config::config_file()));
        _dialogs->answer = QMessageBox::Yes;
        QMainWindow window;
        lang_menu::add_language_menu(&window);

        // Called directly, _change lets the failure escape as an exception and shows no warning;
        // reporting belongs to the menu's handler.
        QVERIFY_THROWS_EXCEPTION(std::exception, lang_menu::_change(&window, QStringLiteral("en")));
        QVERIFY(_dialogs->warnings.empty());
        // Through the menu the failure is told: one sentence, then the reason
        // naming the file and the system's words; no restart, same language.
        language_menu(window)->actions()[1]->trigger();
        // Two questions: one from the direct _change call, one from the menu; in both the failure
        // comes after the user agreed.
        QCOMPARE(_dialogs->asked.size(), size_t(2));
        QCOMPARE(_dialogs->warnings.size(), size_t(1));
        QCOMPARE(_dialogs->warnings[0].parent, &window);
        // The warning is titled with the menu's Spanish name.
        QCOMPARE(_dialogs->warnings[0].title, QStringLiteral("Idioma"));
        const QString prefix =
            QStringLiteral("No se pudo cambiar el idioma.\nNo se pudo escribir la configuración ") +
            config::config_file() + QStringLiteral(": ");
        const QString text = _dialogs->warnings[0].text;
        // Something must follow the prefix: the system's reason for the failure.
        QVERIFY2(text.startsWith(prefix) && text.size() > prefix.size(), qPrintable(text));
        QVERIFY(_execs.empty());
        QCOMPARE(i18n::get_language(), QStringLiteral("es"));
        QVERIFY(QFileInfo(config::config_file()).isDir());
    }

    // Starts this binary as a child with PROBE_ENV set; main sends it to restart_probe, which
    // restarts through the real restart_app and prints what the new image received.
    void restart_replaces_the_process() {
        QTemporaryDir cwd;
        QVERIFY(cwd.isValid());
        // A per-run token from the parent's pid; seeing it printed by stage two shows the
        // environment survived the restart.
        const QString token = QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-token");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(PROBE_ENV), token);
        child.setProcessEnvironment(env);
        // A fresh temporary working directory and the extra arguments let the output show the
        // folder is kept and the arguments are dropped.
        child.setWorkingDirectory(cwd.path());
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(PROBE_ARG), QStringLiteral("extra"), QStringLiteral("args")});
        QVERIFY(child.waitForStarted());
        // Read while the child runs; both stages must print this same pid.
        const QString pid = QString::number(child.processId());
        QVERIFY(child.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // Exit code 3 means restart_app returned; stderr holds the child's explanation.
        QVERIFY2(child.exitCode() == 0, qPrintable(err));

        // SkipEmptyParts drops the empty piece after the final newline.
        const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString self = QCoreApplication::applicationFilePath();
        // The same process (same pid) runs the same executable again, started
        // with argument zero only, in the same folder and environment.
        const QStringList expected = {
            QStringLiteral("stage1 pid=") + pid,
            QStringLiteral("stage2 pid=") + pid,
            QStringLiteral("argc=1"),
            QStringLiteral("argv0=") + self,
            QStringLiteral("cwd=") + QFileInfo(cwd.path()).canonicalFilePath(),
            QStringLiteral("env=") + token,
        };
        QCOMPARE(lines, expected);
    }
};

// The child side of restart_replaces_the_process: stage 1 (started with
// PROBE_ARG) restarts through the real restart_app; stage 2 (what execv
// started, recognised by the inherited environment variable and the missing
// arguments) prints what it received.
static int restart_probe(int argc, char** argv) {
    const qint64 pid = ::getpid();
    if (argc > 1 && qstrcmp(argv[1], PROBE_ARG) == 0) {
        std::printf("stage1 pid=%lld\n", static_cast<long long>(pid));
        // Flushed now because buffered stdout would be lost when exec replaces the process image.
        std::fflush(stdout);
        // restart_app takes the program path from the application, as the exec hook's program
        // shows, so an application object must exist.
        QCoreApplication app(argc, argv);
        lang_menu::restart_app();
        // Reached only if the process was not replaced; the parent reports this stderr.
        std::fprintf(stderr, "restart_app returned: the process was not replaced\n");
        return 3;
    }
    // The canonical path matches the parent's canonical form of the temporary folder even if it is
    // reached through a symlink.
    std::printf("stage2 pid=%lld\nargc=%d\nargv0=%s\ncwd=%s\nenv=%s\n", static_cast<long long>(pid), argc,
                argv[0], qPrintable(QFileInfo(QDir::currentPath()).canonicalFilePath()),
                qgetenv(PROBE_ENV).constData());
    return 0;
}

int main(int argc, char** argv) {
    // Checked before any QApplication: both child stages inherit the variable and must never build
    // a GUI application or run the tests.
    if (qEnvironmentVariableIsSet(PROBE_ENV)) return restart_probe(argc, argv);
    QApplication app(argc, argv);
    TestLangMenu test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_lang_menu.moc"
