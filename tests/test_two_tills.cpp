// Two tills (this process and a child process) against one PostgreSQL store
// of a throw-away cluster: conflicting saves, a deletion seen by the other,
// and the other's change heard through the server's notifications.

#include "pg_cluster.h"
#include "store/database.h"
#include "store/store_notifier.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The child till: one command, one answer; the "heard" lines it prints
// whenever they come are kept apart.
class OtherTill {
public:
    explicit OtherTill(const StoreAddress& address) {
        _process.start(QStringLiteral(TILL_CHILD), {store_url(address)});
        _started = _process.waitForStarted(10000) && answer(30000) == QLatin1String("ready");
    }
    ~OtherTill() {
        _process.write("quit\n");
        if (!_process.waitForFinished(10000)) {
            _process.kill();
            _process.waitForFinished();
        }
    }
    bool started() const { return _started; }

    QString ask(const QString& command, int timeout_ms = 30000) {
        send(command);
        return answer(timeout_ms);
    }
    void send(const QString& command) { _process.write((command + QLatin1Char('\n')).toUtf8()); }
    // The next answer; empty when none came in time.
    QString answer(int timeout_ms) {
        QString line;
        const bool answered = QTest::qWaitFor(
            [&] {
                read_lines();
                if (_answers.isEmpty()) return false;
                line = _answers.takeFirst();
                return true;
            },
            timeout_ms);
        return answered ? line : QStringLiteral("<no answer>");
    }
    // Waits up to `timeout_ms` for a "heard WHAT" line naming `what`.
    bool heard(const QString& what, int timeout_ms) {
        return QTest::qWaitFor(
            [&] {
                read_lines();
                return _heard.contains(what);
            },
            timeout_ms);
    }
    QStringList heard_so_far() {
        read_lines();
        return _heard;
    }

private:
    void read_lines() {
        _process.waitForReadyRead(0);
        while (_process.canReadLine()) {
            const QString line = QString::fromUtf8(_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("heard ")))
                _heard << line.mid(6);
            else
                _answers << line;
        }
    }

    QProcess _process;
    bool _started = false;
    QStringList _answers;
    QStringList _heard;
};

Product bread() {
    Product p;
    p.name = QStringLiteral("Pan");
    p.code = QStringLiteral("96385074");
    p.symbology = QStringLiteral("EAN8");
    p.price = 1.0;
    return p;
}

}  // namespace

class TestTwoTills : public QObject {
    Q_OBJECT

private slots:
    void init() {
        try {
            _address = PgCluster::shared().address(PgCluster::shared().create_database());
            _db = std::make_unique<Database>(_address);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }
    void cleanup() { _db.reset(); }

    void conflicting_product_saves() {
        const Product mine = _db->add_product(bread());
        OtherTill other(_address);
        QVERIFY(other.started());
        const QString id = QString::number(*mine.id);
        QCOMPARE(other.ask(QStringLiteral("get-product ") + id), QStringLiteral("product 1 1"));
        // Both read revision 1; the other till saves first.
        QCOMPARE(other.ask(QStringLiteral("save-product %1 1 2.5").arg(id)), QStringLiteral("saved 2"));
        Product stale = mine;
        stale.price = 3.0;
        try {
            _db->update_product(stale);
            QFAIL("the stale save overwrote the other till's");
        } catch (const StoreConflict& conflict) {
            QCOMPARE(conflict.reason(), StoreConflict::Reason::Changed);
            QCOMPARE(conflict.current_revision(), qint64(2));
        }
        QCOMPARE(_db->get_product(*mine.id)->price.value_or(-1), 2.5);
        // Saved knowingly over revision 2; now the other till is the stale one.
        stale.revision = 2;
        QCOMPARE(_db->update_product(stale), qint64(3));
        QCOMPARE(other.ask(QStringLiteral("save-product %1 2 9").arg(id)), QStringLiteral("conflict changed"));
        QCOMPARE(_db->get_product(*mine.id)->price.value_or(-1), 3.0);
    }

    void conflicting_design_saves() {
        const qint64 id = _db->save_design(QStringLiteral("Compartido"), 50, 30, QStringLiteral("{}"));
        OtherTill other(_address);
        QVERIFY(other.started());
        QCOMPARE(other.ask(QStringLiteral("get-design %1").arg(id)), QStringLiteral("design 1 {}"));
        QCOMPARE(_db->save_design_checked(QStringLiteral("Compartido"), 50, 30, QStringLiteral("{\"a\":1}"), id, 1)
                     .revision,
                 qint64(2));
        QCOMPARE(other.ask(QStringLiteral("save-design %1 1 {\"b\":2}").arg(id)), QStringLiteral("conflict changed"));
        QCOMPARE(_db->get_design(id)->data, QStringLiteral("{\"a\":1}"));
    }

    void a_deletion_is_seen_by_the_other() {
        const Product mine = _db->add_product(bread());
        OtherTill other(_address);
        QVERIFY(other.started());
        const QString id = QString::number(*mine.id);
        QCOMPARE(other.ask(QStringLiteral("get-product ") + id), QStringLiteral("product 1 1"));
        _db->delete_product(*mine.id);
        QCOMPARE(other.ask(QStringLiteral("get-product ") + id), QStringLiteral("missing"));
        // Its save of what it read before is refused, and nothing comes back.
        QCOMPARE(other.ask(QStringLiteral("save-product %1 1 4").arg(id)), QStringLiteral("conflict deleted"));
        QVERIFY(!_db->get_product(*mine.id));
        // And the other way round.
        const qint64 design = _db->save_design(QStringLiteral("Borrable"), 50, 30, QStringLiteral("{}"));
        OtherTill deleter(_address);
        QVERIFY(deleter.started());
        QCOMPARE(deleter.ask(QStringLiteral("get-design %1").arg(design)), QStringLiteral("design 1 {}"));
        _db->delete_design(design);
        QCOMPARE(deleter.ask(QStringLiteral("get-design %1").arg(design)), QStringLiteral("missing"));
        QCOMPARE(deleter.ask(QStringLiteral("save-design %1 1 {}").arg(design)), QStringLiteral("conflict deleted"));
    }

    void each_till_hears_the_others_changes() {
        const Product mine = _db->add_product(bread());
        OtherTill other(_address);
        QVERIFY(other.started());
        QSignalSpy heard(&_db->notifier(), &StoreNotifier::changed);
        // The other till's save reaches this one within the refresh time.
        QCOMPARE(other.ask(QStringLiteral("save-product %1 1 2").arg(*mine.id)), QStringLiteral("saved 2"));
        // (It may have come already while the answer was awaited.)
        QTRY_COMPARE_WITH_TIMEOUT(heard.count(), 1, 2000);
        QCOMPARE(heard.takeFirst().at(0).toString(), QStringLiteral("products"));
        // This till's writes reach the other.
        _db->save_design(QStringLiteral("Nueva"), 50, 30, QStringLiteral("{}"));
        QVERIFY(other.heard(QStringLiteral("designs"), 2000));
        _db->set_setting(QStringLiteral("moneda"), QStringLiteral("EUR"));
        QVERIFY(other.heard(QStringLiteral("settings"), 2000));
        QCOMPARE(other.heard_so_far(), (QStringList{"designs", "settings"}));
        // Its own save is not announced back to it.
        QTest::qWait(300);
        QVERIFY(heard.isEmpty());
    }

    void interleaved_saves_lose_nothing() {
        // Three products, each raised by 1 per save by both tills at once:
        // every conflict is retried, so the sums must come out exact.
        std::vector<qint64> ids;
        QString id_list;
        for (int i = 0; i < 3; ++i) {
            Product p = bread();
            p.code = QStringLiteral("QX%1").arg(i);
            p.symbology = QStringLiteral("CODE128");
            p.price = 0;
            ids.push_back(*_db->add_product(p).id);
            id_list += QLatin1Char(' ') + QString::number(ids.back());
        }
        OtherTill first(_address);
        OtherTill second(_address);
        QVERIFY(first.started() && second.started());
        const int rounds = 150;
        // Both start before either answers.
        const QString command = QStringLiteral("race %1").arg(rounds) + id_list;
        first.send(command);
        second.send(command);
        const QString a = first.answer(120000);
        const QString b = second.answer(120000);
        QVERIFY2(a.startsWith(QLatin1String("raced ")), qPrintable(a));
        QVERIFY2(b.startsWith(QLatin1String("raced ")), qPrintable(b));
        double total = 0;
        qint64 revisions = 0;
        for (const qint64 id : ids) {
            const Product p = *_db->get_product(id);
            total += p.price.value_or(0);
            revisions += p.revision - 1;
        }
        QCOMPARE(total, double(2 * rounds));
        QCOMPARE(revisions, qint64(2 * rounds));
    }

private:
    StoreAddress _address;
    std::unique_ptr<Database> _db;
};

QTEST_GUILESS_MAIN(TestTwoTills)
#include "test_two_tills.moc"
