// Which language the program starts in: config.json's "language" when it
// is one of the five (an unknown code means Spanish), and on a first start,
// without one, the system locale's language when it is one of them. Checked
// on the program itself (its help text, in the language it starts in) and
// on the windows built after start-up's choice.

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "base/config.h"
#include "base/i18n.h"
#include "store/database.h"
#include "test_support.h"
#include "ui/library/library.h"

namespace {

// French puts a no-break space before the colon, so the expected line needs it.
const char* const NBSP = "\u00a0";

// The first line of `orlimba --help` in each language.
QString usage_line(const QString& lang) {
    // Anything that is not one of the other four codes gets the Spanish line, matching the
    // program's fallback.
    if (lang == QLatin1String("en")) return QStringLiteral("Usage: orlimba [COMMAND] [OPTIONS]");
    if (lang == QLatin1String("ca")) return QStringLiteral("Ús: orlimba [ORDRE] [OPCIONS]");
    if (lang == QLatin1String("pt")) return QStringLiteral("Utilização: orlimba [COMANDO] [OPÇÕES]");
    if (lang == QLatin1String("fr"))
        return QStringLiteral("Utilisation") + QString::fromUtf8(NBSP) +
               QStringLiteral(": orlimba [COMMANDE] [OPTIONS]");
    return QStringLiteral("Uso: orlimba [ORDEN] [OPCIONES]");
}

}  // namespace

class TestLanguageChoice : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _tmp;

    // Passed to the child as XDG_CONFIG_HOME, so the program reads its configuration from inside
    // this test's temporary folder.
    QString config_home() const { return _tmp->filePath(QStringLiteral("config")); }

    // `orlimba --help` with our configuration folder, LANG set to `lang`
    // and every other locale variable removed.
    Run help(const QString& lang) {
        // LC_* and LANGUAGE would override LANG, so they are removed and LANG alone decides the
        // system language.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE")) env.remove(name);
        env.insert(QStringLiteral("LANG"), lang);
        // HOME is redirected too, keeping the child away from the real user folders.
        env.insert(QStringLiteral("HOME"), _tmp->filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_home());
        QProcess child;
        child.setProcessEnvironment(env);
        // Runs the built program, not this test binary.
        return run_program(child, QStringLiteral(ORLIMBA_BINARY), {QStringLiteral("--help")});
    }

    // Writes where the child looks: the Orlimba folder under config_home.
    void store(const QByteArray& language) {
        write_bytes(config_home() + QStringLiteral("/Orlimba/config.json"),
                    "{\n  \"language\": \"" + language + "\"\n}\n");
    }

private slots:
    // A new temporary folder per test, so first-start rows find no config.json.
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
    }
    // Restores Spanish because the window test switches this process's language.
    void cleanup() { i18n::set_language(QStringLiteral("es")); }

    // Each of the five stored codes beats both systems; an unknown stored code gives Spanish even
    // when the system language is one of the five, and "FR" counts as unknown.
    void stored_language_wins_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        for (const char* code : {"es", "en", "ca", "pt", "fr"}) {
            QTest::addRow("%s on a Spanish system", code)
                << QByteArray(code) << "es_ES.UTF-8" << QString::fromLatin1(code);
            QTest::addRow("%s on a US system", code)
                << QByteArray(code) << "en_US.UTF-8" << QString::fromLatin1(code);
        }
        QTest::newRow("de: Spanish, on a German system") << QByteArray("de") << "de_DE.UTF-8"
                                                         << "es";
        QTest::newRow("de: Spanish, even on a French system") << QByteArray("de") << "fr_FR.UTF-8"
                                                              << "es";
        QTest::newRow("capitals are another code") << QByteArray("FR") << "fr_FR.UTF-8"
                                                   << "es";
    }
    void stored_language_wins() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        store(stored);
        const Run run = help(system);
        QCOMPARE(run.status, 0);
        // Only the first output line, the usage line, is compared.
        QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), usage_line(expected));
    }

    // Only the language part of the locale counts: en_GB and pt_BR map like en_US and pt_PT, while
    // de_DE and C fall back to Spanish.
    void first_start_follows_the_system_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_US") << "en_US.UTF-8"
                               << "en";
        QTest::newRow("en_GB") << "en_GB.UTF-8"
                               << "en";
        QTest::newRow("fr_FR") << "fr_FR.UTF-8"
                               << "fr";
        QTest::newRow("fr_CA") << "fr_CA.UTF-8"
                               << "fr";
        QTest::newRow("ca_ES") << "ca_ES.UTF-8"
                               << "ca";
        QTest::newRow("pt_PT") << "pt_PT.UTF-8"
                               << "pt";
        QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                               << "pt";
        QTest::newRow("es_MX") << "es_MX.UTF-8"
                               << "es";
        QTest::newRow("de_DE: Spanish") << "de_DE.UTF-8"
                                        << "es";
        QTest::newRow("C: Spanish") << "C"
                                    << "es";
    }
    void first_start_follows_the_system() {
        QFETCH(QString, system);
        QFETCH(QString, expected);
        const Run run = help(system);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), usage_line(expected));
        // Nothing is written: the next start asks the system again until the user chooses.
        QVERIFY(!QFileInfo::exists(config_home() + QStringLiteral("/Orlimba/config.json")));
    }

    // The windows, built after start-up's choice, speak the stored language;
    // the language menu marks it.
    void windows_follow_the_stored_language_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("checked");  // index in the menu, -1 none
        QTest::newRow("es") << "es"
                            << "Orlimba — Mis etiquetas"
                            << "Idioma" << 0;
        QTest::newRow("en") << "en"
                            << "Orlimba — My labels"
                            << "Language" << 1;
        QTest::newRow("ca") << "ca"
                            << "Orlimba — Les meves etiquetes"
                            << "Idioma" << 2;
        QTest::newRow("pt") << "pt"
                            << "Orlimba — As minhas etiquetas"
                            << "Idioma" << 3;
        QTest::newRow("fr") << "fr"
                            << "Orlimba — Mes étiquettes"
                            << "Langue" << 4;
        QTest::newRow("de") << "de"
                            << "Orlimba — Mis etiquetas"
                            << "Idioma" << -1;
    }
    void windows_follow_the_stored_language() {
        QFETCH(QString, stored);
        QFETCH(QString, title);
        QFETCH(QString, menu);
        QFETCH(int, checked);
        // This test works inside this process, so it writes the path config reports rather than
        // config_home.
        write_bytes(config::config_file(), "{\n  \"language\": \"" + stored.toUtf8() + "\"\n}\n");
        // As start-up does.
        i18n::set_language(config::get_language());
        Database db(_tmp->filePath(QStringLiteral("orlimba.db")));
        {
            // Built in an inner scope so the window is destroyed before the database closes.
            LibraryWindow window(
                db, [](qint64) {}, [] {}, nullptr, QString());
            QCOMPARE(window.windowTitle(), title);
            QMenu* languages = nullptr;
            // The language menu is found by its title in the stored language.
            for (QAction* action : window.menuBar()->actions())
                if (action->menu() && action->text() == menu) languages = action->menu();
            QVERIFY(languages);
            QStringList names;
            for (QAction* action : languages->actions()) {
                names << action->text();
                // names.size() - 1 is this action's index, so only the entry at `checked` may be
                // marked.
                QCOMPARE(action->isChecked(), names.size() - 1 == checked);
            }
            QCOMPARE(names, (QStringList{QStringLiteral("Español"), QStringLiteral("English"),
                                         QStringLiteral("Català"), QStringLiteral("Português"),
                                         QStringLiteral("Français")}));
        }
        db.close();
    }
};

QTEST_MAIN(TestLanguageChoice)
#include "test_language_choice.moc"
