// Suggested codes that avoid the codes already stored, against a real store.

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "barcode/barcodes.h"
#include "catalog/code_suggestion.h"
#include "store/database.h"

class TestCodeSuggestion : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<Database> _db;

    qint64 store(const QString& data) { return _db->save_design(QStringLiteral("D"), 50, 30, data); }
    static QString barcode(const QString& code, const QString& symbology) {
        return QStringLiteral(R"({"kind": "barcode", "code": "%1", "symbology": "%2"})").arg(code, symbology);
    }

private slots:
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        _db = std::make_unique<Database>(_tmp->filePath(QStringLiteral("orlimba.db")));
    }
    void cleanup() {
        _db.reset();
        _tmp.reset();
    }

    void skips_taken_codes_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("seed");
        QTest::addColumn<QList<qint64>>("taken_seeds");
        QTest::addColumn<qint64>("expected_seed");
        QTest::newRow("nothing taken") << "EAN13" << qint64(3) << QList<qint64>{} << qint64(3);
        QTest::newRow("seed taken") << "EAN13" << qint64(3) << QList<qint64>{3} << qint64(4);
        QTest::newRow("a run taken") << "EAN8" << qint64(1) << QList<qint64>{1, 2, 3, 5} << qint64(4);
        QTest::newRow("taken below the seed only")
            << "UPCA" << qint64(4) << QList<qint64>{1, 2, 3} << qint64(4);
        QTest::newRow("Code 128") << "CODE128" << qint64(2) << QList<qint64>{2, 3} << qint64(4);
        QTest::newRow("QR") << "QR" << qint64(7) << QList<qint64>{7} << qint64(8);
        QTest::newRow("ITF-14") << "ITF14" << qint64(1) << QList<qint64>{1} << qint64(2);
        // The last EAN-8 number wraps round to the first.
        QTest::newRow("EAN-8 wraps") << "EAN8" << qint64(999'999) << QList<qint64>{999'999} << qint64(0);
    }
    void skips_taken_codes() {
        QFETCH(QString, key);
        QFETCH(qint64, seed);
        QFETCH(QList<qint64>, taken_seeds);
        QFETCH(qint64, expected_seed);
        QSet<QString> taken;
        for (qint64 s : taken_seeds) taken.insert(suggest_code(key, s));
        const QString code = suggest_unused_code(key, seed, taken);
        QCOMPARE(code, suggest_code(key, expected_seed));
        QVERIFY(!taken.contains(code));
        // Deterministic: the same inputs, the same code.
        QCOMPARE(suggest_unused_code(key, seed, taken), code);
    }

    void every_code_taken_is_an_error() {
        // EAN-8 suggestions run out after a million numbers; with all of them
        // taken the function says so instead of looping or repeating a code.
        QSet<QString> all;
        for (qint64 s = 0; s < 1'000'000; ++s) all.insert(suggest_code(QStringLiteral("EAN8"), s));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, suggest_unused_code(QStringLiteral("EAN8"), 5, all));
    }

    void stored_codes_are_canonical_and_per_symbology() {
        store(QStringLiteral(R"({"items": [%1, %2, %3]})")
                  .arg(barcode(QStringLiteral("200000000001"), QStringLiteral("EAN13")),  // no check digit
                       barcode(QStringLiteral("qx-7"), QStringLiteral("CODE39")),
                       barcode(QStringLiteral("2000000000022"), QStringLiteral("QR"))));
        store(QStringLiteral(R"({"items": [%1, {"kind": "text", "text": "2000000000039"}]})")
                  .arg(barcode(QStringLiteral(" 2000000000039 "), QStringLiteral("EAN13"))));
        const QSet<QString> ean = stored_barcode_codes(*_db, QStringLiteral("EAN13"));
        QCOMPARE(ean, (QSet<QString>{QStringLiteral("2000000000015"), QStringLiteral("2000000000039")}));
        QCOMPARE(stored_barcode_codes(*_db, QStringLiteral("CODE39")), QSet<QString>{QStringLiteral("QX-7")});
        QCOMPARE(stored_barcode_codes(*_db, QStringLiteral("QR")),
                 QSet<QString>{QStringLiteral("2000000000022")});
        QVERIFY(stored_barcode_codes(*_db, QStringLiteral("UPCA")).isEmpty());
    }

    void damaged_documents_are_skipped() {
        // Each of these is stored beside one sound design; none may break the query.
        const QStringList damaged = {
            QStringLiteral("{items: oops"),
            QStringLiteral("[1, 2]"),
            QStringLiteral("7"),
            QStringLiteral(R"({"items": ["abc", 7, null, [1]]})"),
            QStringLiteral(R"({"items": {"kind": "barcode"}})"),
            QStringLiteral(R"({"items": [{"kind": "barcode", "symbology": "EAN13", "code": 5}]})"),
            QStringLiteral(R"({"items": [{"kind": "barcode", "symbology": "EAN13", "code": "12-34"}]})"),
            QStringLiteral(""),
        };
        for (const QString& data : damaged) store(data);
        store(QStringLiteral(R"({"items": [%1]})")
                  .arg(barcode(QStringLiteral("2000000000015"), QStringLiteral("EAN13"))));
        QCOMPARE(stored_barcode_codes(*_db, QStringLiteral("EAN13")),
                 QSet<QString>{QStringLiteral("2000000000015")});
    }

    void deleted_designs_free_their_codes() {
        const qint64 id = store(QStringLiteral(R"({"items": [%1]})")
                                    .arg(barcode(QStringLiteral("QX00000001"), QStringLiteral("CODE128"))));
        QCOMPARE(suggest_unused_code(QStringLiteral("CODE128"), 1,
                                     stored_barcode_codes(*_db, QStringLiteral("CODE128"))),
                 QStringLiteral("QX00000002"));
        _db->delete_design(id);
        QCOMPARE(suggest_unused_code(QStringLiteral("CODE128"), 1,
                                     stored_barcode_codes(*_db, QStringLiteral("CODE128"))),
                 QStringLiteral("QX00000001"));
    }
};

QTEST_GUILESS_MAIN(TestCodeSuggestion)
#include "test_code_suggestion.moc"
