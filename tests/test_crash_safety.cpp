// A child process writes in a loop and is killed with SIGKILL at random
// moments; afterwards nothing it had finished writing may be lost or damaged.
#include "base/config.h"
#include "store/database.h"
#include "test_support.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

#include "kill_delays.h"

namespace {
constexpr int KILLS = 50;

// Starts the child, lets it run a random 30..400 ms (after its first
// reported write), kills it and returns every line it printed.
QStringList run_and_kill(const QStringList& args, const QProcessEnvironment& env) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(CRASH_CHILD), args);
    if (!child.waitForStarted(10000)) return {QStringLiteral("not started")};
    // Kill only once at least one write has gone through, then at a random moment.
    child.waitForReadyRead(10000);
    static KillDelays delays;
    QTest::qWait(delays.next(30, 400));
    child.kill();  // SIGKILL
    child.waitForFinished(10000);
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}


QString integrity_check(const QString& path) {
    QString answer;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next()) answer = q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
    return answer;
}
}  // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void store_survives_kills() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("orlimba.db"));
        std::map<qint64, int> saved;  // id -> sequence number of its document
        int reports = 0;
        for (int round = 0; round < KILLS; ++round) {
            const QStringList lines = run_and_kill({QStringLiteral("store"), path}, QProcessEnvironment::systemEnvironment());
            for (const QString& line : lines) {
                const QStringList parts = line.split(QLatin1Char(' '));
                QCOMPARE(parts.value(0), QStringLiteral("saved"));
                saved[parts.value(1).toLongLong()] = parts.value(2).toInt();
                ++reports;
            }
            QCOMPARE(integrity_check(path), QStringLiteral("ok"));
        }
        QVERIFY2(reports >= KILLS, "the child should have finished writes before each kill");

        // The program's own store opens the file normally and every write that
        // had returned is there, whole.
        Database db(path);
        for (const auto& [id, n] : saved) {
            const auto row = db.get_design(id);
            QVERIFY2(row.has_value(), qPrintable(QStringLiteral("design %1 lost").arg(id)));
            QCOMPARE(row->name, QStringLiteral("Diseño %1").arg(n));
            QCOMPARE(row->data, crash_document(n));
        }
        QVERIFY(db.list_designs().size() >= saved.size());
        const qint64 next = db.save_design(QStringLiteral("después"), 50, 30, QStringLiteral("{\"items\": []}"));
        QVERIFY(next > saved.rbegin()->first);
        db.close();
    }

    void config_is_old_or_new_after_kills() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        env.insert(QStringLiteral("HOME"), dir.path());
        const QString file = QDir(dir.path()).filePath(QStringLiteral("Orlimba/config.json"));
        int last_reported = -1;
        for (int round = 0; round < KILLS; ++round) {
            const QStringList lines = run_and_kill({QStringLiteral("config")}, env);
            QVERIFY(!lines.isEmpty());
            last_reported = lines.last().split(QLatin1Char(' ')).value(1).toInt();

            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const auto parsed = nlohmann::ordered_json::parse(bytes.toStdString(), nullptr, false);
            QVERIFY2(!parsed.is_discarded() && parsed.is_object(), "config.json is cut or empty");
            const int counter = parsed.value("counter", -1);
            // The write in progress at the kill may or may not have landed.
            QVERIFY2(counter == last_reported || counter == last_reported + 1,
                     qPrintable(QStringLiteral("counter %1 after report %2").arg(counter).arg(last_reported)));
            QCOMPARE(bytes.toStdString(), config::serialize(parsed));
        }
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "test_crash_safety.moc"
