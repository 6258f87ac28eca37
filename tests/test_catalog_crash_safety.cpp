// A child importing 100 000 products is killed with SIGKILL at random
// moments: the catalogue afterwards is the one before or the whole import,
// never a part of it, and the store file is sound.
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "store/database.h"
#include "test_support.h"

#include "kill_delays.h"

namespace {
constexpr int KILLS = 10;
constexpr int ROWS = 100000;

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

// Starts the child; once it says "ready" waits `delay_ms` and kills it (a
// negative delay lets it finish). Returns its output and how long the store
// write ran before the kill or the end.
QString run_child(const QString& store, const QString& csv, int delay_ms, qint64* write_ms) {
    QProcess child;
    child.start(QStringLiteral(CATALOG_CRASH_CHILD), {store, csv});
    if (!child.waitForStarted(10000)) return QStringLiteral("not started");
    QByteArray output;
    while (!output.contains("ready\n") && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        output += child.readAllStandardOutput();
    }
    QElapsedTimer timer;
    timer.start();
    if (delay_ms >= 0) {
        QTest::qWait(delay_ms);
        child.kill();  // SIGKILL
    }
    child.waitForFinished(60000);
    if (write_ms) *write_ms = timer.elapsed();
    return QString::fromUtf8(output + child.readAllStandardOutput());
}
}  // namespace

class TestCatalogCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void import_is_all_or_nothing_after_kills() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(QStringLiteral("products.csv"));
        QByteArray bytes("name,code,price,category\n");
        for (int i = 0; i < ROWS; ++i)
            bytes +=
                QStringLiteral("Producto %1,QX%1,%2.25,Cat %3\n").arg(i).arg(i % 500).arg(i % 40).toUtf8();
        write_bytes(csv, bytes);

        const QString baseline = dir.filePath(QStringLiteral("baseline.db"));
        {
            Database db(baseline);
            for (int i = 0; i < 3; ++i) {
                db.add_product({std::nullopt, QStringLiteral("Antes %1").arg(i),
                                QStringLiteral("QX%1").arg(i + ROWS), "CODE128", 1.0, std::nullopt,
                                std::nullopt});
            }
        }

        // One import to its end tells how long the store write takes here.
        const QString whole = dir.filePath(QStringLiteral("whole.db"));
        QVERIFY(QFile::copy(baseline, whole));
        qint64 write_ms = 0;
        QVERIFY(run_child(whole, csv, -1, &write_ms).contains(QStringLiteral("done %1").arg(ROWS)));
        qDebug() << "store write of" << ROWS << "rows:" << write_ms << "ms";

        int cut_short = 0;
        KillDelays delays;
        for (int round = 0; round < KILLS; ++round) {
            const QString store = dir.filePath(QStringLiteral("round%1.db").arg(round));
            QVERIFY(QFile::copy(baseline, store));
            const int delay = delays.next(0, static_cast<int>(qMax<qint64>(write_ms * 6 / 5, 20)));
            const QString output = run_child(store, csv, delay, nullptr);
            const bool finished = output.contains(QStringLiteral("done"));
            if (!finished) ++cut_short;
            QCOMPARE(integrity_check(store), QStringLiteral("ok"));
            Database db(store);
            const qint64 count = db.count_products({});
            QVERIFY2(count == 3 || count == 3 + ROWS,
                     qPrintable(QStringLiteral("round %1 (kill after %2 ms, seed %3): %4 products")
                                    .arg(round)
                                    .arg(delay)
                                    .arg(delays.seed())
                                    .arg(count)));
            // A child that said "done" had committed: its import must be there.
            if (finished) QCOMPARE(count, qint64(3 + ROWS));
            QCOMPARE(db.count_products({QStringLiteral("Antes"), QString()}), qint64(3));
            if (count == 3 + ROWS) {
                QCOMPARE(db.product_page({QStringLiteral("Producto 99999"), QString()}, 1, 0).at(0).code,
                         QStringLiteral("QX99999"));
            }
        }
        qDebug() << cut_short << "of" << KILLS << "kills landed before the import was committed";
        QVERIFY2(cut_short > 0, "no kill landed during the import");
    }
};

QTEST_GUILESS_MAIN(TestCatalogCrashSafety)
#include "test_catalog_crash_safety.moc"
