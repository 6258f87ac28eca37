// Start-up of the real program, run as a child process with its own HOME and
// configuration folder: failures before and after the Qt application exists,
// a normal start on a stored data folder, and a first run that writes nothing
// before the welcome dialog is answered.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "store/database.h"
#include "test_support.h"

namespace {

// The user version of an SQLite file, or -1 when it is missing or unreadable.
// Opened read-only so polling never creates the file itself.
int user_version(const QString& path) {
    if (!QFileInfo(path).isFile()) return -1;
    int version = -1;
    const QString name = QStringLiteral("probe-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) version = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}

// The program's own lines on standard error; the offscreen platform adds
// notes of its own ("This plugin does not support raise()") that are not ours.
QList<QByteArray> own_lines(const QByteArray& err) {
    QList<QByteArray> lines;
    for (const QByteArray& line : err.split('\n'))
        if (line.startsWith("orlimba")) lines << line;
    return lines;
}

QStringList table_names(const QString& path) {
    QStringList tables;
    const QString name = QStringLiteral("tables-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) tables = db.tables();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // SQLite's own bookkeeping tables are not the program's.
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const QString& t) { return t.startsWith(QLatin1String("sqlite_")); }),
                 tables.end());
    tables.sort();
    return tables;
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<QProcess> _child;
    QByteArray _stderr;

    QString home() const { return _tmp->filePath(QStringLiteral("home")); }
    QString config_home() const { return _tmp->filePath(QStringLiteral("config")); }
    QString config_json() const { return config_home() + QStringLiteral("/Orlimba/config.json"); }

    // Starts the program with an empty HOME of its own. `config_home_value`
    // null: our XDG_CONFIG_HOME; otherwise that value (possibly empty).
    void start(const QString& working_dir = QString(), const QString& config_home_value = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"),
                   config_home_value.isNull() ? config_home() : config_home_value);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        _child = std::make_unique<QProcess>();
        _child->setProcessEnvironment(env);
        _child->setWorkingDirectory(working_dir.isEmpty() ? _tmp->filePath(QStringLiteral("cwd"))
                                                          : working_dir);
        _child->start(QStringLiteral(ORLIMBA_BINARY), QStringList());
        QVERIFY2(_child->waitForStarted(30000), qPrintable(_child->errorString()));
    }

    bool stderr_has_own_line() {
        _stderr += _child->readAllStandardError();
        const int end = _stderr.lastIndexOf('\n');
        return end >= 0 && !own_lines(_stderr.left(end)).isEmpty();
    }

    void write_config(const QByteArray& members) { write_bytes(config_json(), "{\n" + members + "\n}"); }

private slots:
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        QVERIFY(QDir().mkpath(home()));
        QVERIFY(QDir().mkpath(config_home()));
        QVERIFY(QDir().mkpath(_tmp->filePath(QStringLiteral("cwd"))));
        _stderr.clear();
    }

    void cleanup() {
        if (_child && _child->state() != QProcess::NotRunning) {
            _child->kill();
            _child->waitForFinished(30000);
        }
        _child.reset();
        _tmp.reset();
    }

    void configuration_folder_unusable_data() {
        QTest::addColumn<QString>("blocker");  // file put in the folder's way, relative to the temp dir
        QTest::addColumn<QString>("config_home_value");  // "@" stands for the temp dir; null = ours
        QTest::newRow("file named Orlimba") << "config/Orlimba" << QString();
        QTest::newRow("XDG_CONFIG_HOME below a file") << "blocked"
                                                      << "@/blocked/cfg";
        QTest::newRow("empty XDG_CONFIG_HOME, ~/.config is a file") << "home/.config"
                                                                    << "";
    }

    void configuration_folder_unusable() {
        QFETCH(QString, blocker);
        QFETCH(QString, config_home_value);
        write_bytes(_tmp->filePath(blocker), "in the way");
        if (!config_home_value.isNull()) config_home_value.replace(QLatin1Char('@'), _tmp->path());

        start(QString(), config_home_value);
        // It fails before the Qt application exists, so no box waits for anyone.
        QVERIFY(_child->waitForFinished(60000));
        QCOMPARE(_child->exitStatus(), QProcess::NormalExit);
        QVERIFY(_child->exitCode() != 0);
        const QByteArray err = _child->readAllStandardError();
        QVERIFY2(err.startsWith("orlimba: ") && err.endsWith('\n') && err.count('\n') == 1, err.constData());
        QCOMPARE(read_bytes(_tmp->filePath(blocker)), QByteArray("in the way"));
        QVERIFY(QDir(home()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden) ==
                (blocker.startsWith(QLatin1String("home/")) ? QStringList{QStringLiteral(".config")}
                                                            : QStringList{}));
    }

    void data_folder_or_store_unusable_data() {
        QTest::addColumn<QString>("data_dir");  // "@" stands for the temp dir
        QTest::addColumn<QString>("prepare");   // "file:<rel>" or "folder:<rel>" to put in the way
        QTest::addColumn<QString>("mentions");  // text the reason must hold ("@" as above)
        QTest::newRow("data folder below a file") << "@/plain/datos"
                                                  << "file:plain"
                                                  << "@/plain/datos";
        // The message names the store's file and the data folder as config.json has it.
        QTest::newRow("store is not SQLite") << "@/datos"
                                             << "file:datos/orlimba.db"
                                             << "@/datos/orlimba.db|“@/datos”|config.json";
        QTest::newRow("store is a folder") << "@/datos"
                                           << "folder:datos/orlimba.db"
                                           << "@/datos/orlimba.db|“@/datos”";
        QTest::newRow("folder that takes no files") << "/proc"
                                                    << "folder:unused"
                                                    << "/proc/orlimba.db|“/proc”";
    }

    void data_folder_or_store_unusable() {
        QFETCH(QString, data_dir);
        QFETCH(QString, prepare);
        QFETCH(QString, mentions);
        data_dir.replace(QLatin1Char('@'), _tmp->path());
        mentions.replace(QLatin1Char('@'), _tmp->path());
        const QString in_the_way = _tmp->filePath(prepare.section(QLatin1Char(':'), 1));
        const QByteArray junk(4096, 'j');
        if (prepare.startsWith(QLatin1String("file:")))
            write_bytes(in_the_way, junk);
        else
            QVERIFY(QDir().mkpath(in_the_way));
        write_config("  \"data_dir\": \"" + data_dir.toUtf8() + "\"");
        const QByteArray config_before = read_bytes(config_json());

        start();
        // One line on standard error, then a message box that keeps the
        // program waiting for the user instead of going on or vanishing.
        QTRY_VERIFY_WITH_TIMEOUT(stderr_has_own_line(), 60000);
        QVERIFY(!_child->waitForFinished(1500));
        QCOMPARE(_child->state(), QProcess::Running);
        _stderr += _child->readAllStandardError();
        const QList<QByteArray> lines = own_lines(_stderr);
        QVERIFY2(lines.size() == 1 && lines[0].startsWith("orlimba: "), _stderr.constData());
        for (const QString& part : mentions.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            QVERIFY2(lines[0].contains(part.toUtf8()), _stderr.constData());

        // Nothing was repaired, replaced or written.
        if (prepare.startsWith(QLatin1String("file:")))
            QCOMPARE(read_bytes(in_the_way), junk);
        else
            QVERIFY(QDir(in_the_way).isEmpty());
        QCOMPARE(read_bytes(config_json()), config_before);
    }

    void starts_on_stored_folder_data() {
        QTest::addColumn<QString>("data_dir");  // "@" stands for the temp dir
        QTest::addColumn<QString>("expected");  // where the store must appear
        QTest::addColumn<QByteArray>("extra");  // more members after data_dir
        QTest::newRow("folder deleted since") << "@/gone/datos"
                                              << "@/gone/datos/orlimba.db" << QByteArray();
        // Relative folders are taken inside the home folder, whatever the working directory.
        QTest::newRow("relative to home") << "rel/datos"
                                          << "@/home/rel/datos/orlimba.db" << QByteArray();
        QTest::newRow("dot is home") << "."
                                     << "@/home/orlimba.db" << QByteArray();
        QTest::newRow("tilde is home") << "~/datos"
                                       << "@/home/datos/orlimba.db" << QByteArray();
        QTest::newRow("English") << "@/datos"
                                 << "@/datos/orlimba.db" << QByteArray(",\n  \"language\": \"en\"");
        // A number beyond a double's range spoils no other member.
        QTest::newRow("number beyond a double") << "@/datos"
                                                << "@/datos/orlimba.db" << QByteArray(",\n  \"zoom\": 1e400");
        QTest::newRow("unknown language") << "@/datos"
                                          << "@/datos/orlimba.db" << QByteArray(",\n  \"language\": \"fr\"");
    }

    void starts_on_stored_folder() {
        QFETCH(QString, data_dir);
        QFETCH(QString, expected);
        QFETCH(QByteArray, extra);
        data_dir.replace(QLatin1Char('@'), _tmp->path());
        expected.replace(QLatin1Char('@'), _tmp->path());
        write_config("  \"data_dir\": \"" + data_dir.toUtf8() + "\"" + extra);
        const QByteArray config_before = read_bytes(config_json());

        start();
        QTRY_COMPARE_WITH_TIMEOUT(user_version(expected), SCHEMA_VERSION, 60000);
        QCOMPARE(table_names(expected),
                 (QStringList{QStringLiteral("designs"), QStringLiteral("label_layouts"),
                              QStringLiteral("products"), QStringLiteral("products_search"),
                              QStringLiteral("products_search_config"), QStringLiteral("products_search_data"),
                              QStringLiteral("products_search_idx"),
                              QStringLiteral("settings"), QStringLiteral("templates")}));
        // Running, with no complaint, and the configuration left as it was.
        QVERIFY(!_child->waitForFinished(1000));
        QCOMPARE(own_lines(_child->readAllStandardError()), QList<QByteArray>());
        QCOMPARE(read_bytes(config_json()), config_before);
        // The default data folder was not touched, nor the working directory.
        QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/Orlimba")));
        QVERIFY(QDir(_tmp->filePath(QStringLiteral("cwd"))).isEmpty());
    }

    void first_run_waits_for_welcome_data() {
        QTest::addColumn<QByteArray>("config");  // "" = no file
        QTest::newRow("no configuration") << QByteArray();
        QTest::newRow("empty data_dir") << QByteArray("{\n  \"data_dir\": \"\"\n}");
        QTest::newRow("malformed configuration") << QByteArray("{ not json");
        // Deeper than the reader's limit: read as unreadable, never a crash.
        QByteArray deep = "{\n  \"data_dir\": \"/srv/datos\",\n  \"deep\": ";
        deep += QByteArray(99'999, '[') + QByteArray(99'999, ']') + "\n}";
        QTest::newRow("nested 100 000 levels") << deep;
    }

    void first_run_waits_for_welcome() {
        QFETCH(QByteArray, config);
        if (!config.isEmpty()) write_bytes(config_json(), config);
        QVERIFY(QDir().mkpath(home() + QStringLiteral("/Documents")));

        start();
        // The configuration folder is made first; then the dialog waits for an answer.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(config_home() + QStringLiteral("/Orlimba")).isDir(), 60000);
        QVERIFY(!_child->waitForFinished(3000));
        QCOMPARE(_child->state(), QProcess::Running);
        QCOMPARE(read_bytes(config_json()), config.isEmpty() ? QByteArray("<missing>") : config);
        QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/Documents/Orlimba")));
        QVERIFY(!QFileInfo::exists(home() + QStringLiteral("/Orlimba")));
        QVERIFY(!QFileInfo::exists(_tmp->filePath(QStringLiteral("cwd/orlimba.db"))));
        QCOMPARE(own_lines(_child->readAllStandardError()), QList<QByteArray>());
    }

    void relative_config_home_is_ignored_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("relative") << "rel/cfg";
        QTest::newRow("dot") << ".";
    }

    void relative_config_home_is_ignored() {
        QFETCH(QString, value);
        start(QString(), value);
        // As if XDG_CONFIG_HOME were unset: ~/.config, and nothing below the working directory.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(home() + QStringLiteral("/.config/Orlimba")).isDir(), 60000);
        QVERIFY(!_child->waitForFinished(2000));
        QCOMPARE(_child->state(), QProcess::Running);
        QVERIFY(QDir(_tmp->filePath(QStringLiteral("cwd"))).isEmpty());
        QVERIFY(!QFileInfo::exists(config_home() + QStringLiteral("/Orlimba")));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_support.h"
#include "test_startup.moc"
