// This computer's settings (printers, calibration, resolutions, the last
// output folder) live in config.json; a store that still holds them from
// before gives them up at start.

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QTemporaryDir>
#include <QTest>

#include "base/config.h"
#include "jobs/local_settings.h"
#include "jobs/print_job.h"
#include "jobs/tag_print.h"
#include "stock/print_settings.h"
#include "store/database.h"

class TestLocalSettings : public QObject {
    Q_OBJECT

private slots:
    // run_isolated.sh gives the process its own HOME and configuration
    // folder; never run against a real user's config.json.
    void initTestCase() { QVERIFY2(QDir::homePath().contains(QLatin1String("orlimba-test")), "run through run_isolated.sh"); }
    void init() { QFile::remove(config::config_file()); }

    void printing_settings_stay_out_of_the_store();
    void old_store_settings_move_to_config();
};

void TestLocalSettings::printing_settings_stay_out_of_the_store() {
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("orlimba.db")));
    stock::set_calibration_offset(QStringLiteral("Zebra"), QPointF(1.2, -0.5));
    stock::set_roll_rotated(QStringLiteral("Zebra"), true);
    stock::set_last_printer(QStringLiteral("Zebra"));
    remember_printer_dpi(QStringLiteral("Zebra"), 600);
    remember_output_folder(dir.filePath(QStringLiteral("etiquetas.pdf")));
    save_tag_setup(db, TagSetup{7, QStringLiteral("Zebra")});

    // The shop keeps only the tag's design.
    const auto stored = db.all_settings();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].first, QStringLiteral("tags.design"));
    QCOMPARE(stored[0].second, QStringLiteral("7"));

    QCOMPARE(stock::calibration_offset(QStringLiteral("Zebra")), QPointF(1.2, -0.5));
    QVERIFY(stock::roll_rotated(QStringLiteral("Zebra")));
    QCOMPARE(stock::last_printer(), QStringLiteral("Zebra"));
    QCOMPARE(printer_dpi(QStringLiteral("Zebra")), 600);
    QCOMPARE(proposed_output_path(QStringLiteral("a.png")), dir.filePath(QStringLiteral("a.png")));
    const std::optional<TagSetup> tag = load_tag_setup(db);
    QVERIFY(tag);
    QCOMPARE(tag->design_id, qint64(7));
    QCOMPARE(tag->printer, QStringLiteral("Zebra"));
}

void TestLocalSettings::old_store_settings_move_to_config() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orlimba.db"));
    {
        // What an earlier version left in the store.
        Database old(path);
        old.set_settings({{QStringLiteral("printer/Zebra/offset_mm"), QStringLiteral("0.4 0.2")},
                          {QStringLiteral("printer/Zebra/dpi"), QStringLiteral("300")},
                          {QStringLiteral("printer/last"), QStringLiteral("Zebra")},
                          {QStringLiteral("pdf_dpi"), QStringLiteral("150")},
                          {QStringLiteral("last_export_dir"), dir.path()},
                          {QStringLiteral("tags.printer"), QStringLiteral("Mostrador")},
                          {QStringLiteral("tags.design"), QStringLiteral("3")},
                          {QStringLiteral("price.decimals"), QStringLiteral("2")},
                          {QStringLiteral("stock/design/3"), QStringLiteral("avery-l7160")}});
    }
    // This computer already chose its PDF resolution: its own value wins.
    config::set_local_settings({{QStringLiteral("pdf_dpi"), QStringLiteral("600")}});

    Database db(path);
    QCOMPARE(move_local_settings(db), 6);
    QCOMPARE(stock::calibration_offset(QStringLiteral("Zebra")), QPointF(0.4, 0.2));
    QCOMPARE(printer_dpi(QStringLiteral("Zebra")), 300);
    QCOMPARE(printer_dpi(QStringLiteral("Otra")), 600);
    QCOMPARE(stock::last_printer(), QStringLiteral("Zebra"));
    QCOMPARE(proposed_output_path(QStringLiteral("a.pdf")), dir.filePath(QStringLiteral("a.pdf")));
    QCOMPARE(load_tag_setup(db)->printer, QStringLiteral("Mostrador"));

    // The shop-wide ones stay in the store; the computer's are gone from it.
    QStringList keys;
    for (const auto& [key, value] : db.all_settings()) keys << key;
    QCOMPARE(keys, (QStringList{QStringLiteral("price.decimals"), QStringLiteral("stock/design/3"),
                                QStringLiteral("tags.design")}));
    // Nothing left to move on the next start.
    QCOMPARE(move_local_settings(db), 0);
}

QTEST_GUILESS_MAIN(TestLocalSettings)
#include "test_local_settings.moc"
