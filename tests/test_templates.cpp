#include <QTest>

#include "templates.h"

// The built-in label stocks, checked character for character: the names are
// shown untranslated, so a wrong sign (x for ×, - for —) would reach the user.
class TestTemplates : public QObject {
    Q_OBJECT

private slots:
    void builtin_rows_data();
    void builtin_rows();
    void builtin_count_and_order();
    void defaults_and_equality();
    void carried_in_qvariant();
};

void TestTemplates::builtin_rows_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("width_mm");
    QTest::addColumn<double>("height_mm");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("margin_mm");
    QTest::addColumn<QString>("page");  // empty: no value

    // Names written with escapes so the check does not depend on this file's encoding.
    const QString x = QString(QChar(0x00D7));
    const QString dash = QString(QChar(0x2014));
    const QString e_acute = QString(QChar(0x00E9));
    const QString i_acute = QString(QChar(0x00ED));
    const QString t = QStringLiteral("T") + e_acute + QStringLiteral("rmica ");
    QTest::newRow("1") << 0 << t + "40" + x + "25 mm" << 40.0 << 25.0 << "roll" << 1 << 1 << 2.0 << "";
    QTest::newRow("2") << 1 << t + "50" + x + "25 mm" << 50.0 << 25.0 << "roll" << 1 << 1 << 2.0 << "";
    QTest::newRow("3") << 2 << t + "50" + x + "30 mm" << 50.0 << 30.0 << "roll" << 1 << 1 << 2.0 << "";
    QTest::newRow("4") << 3 << t + "58" + x + "40 mm" << 58.0 << 40.0 << "roll" << 1 << 1 << 2.0 << "";
    QTest::newRow("5") << 4 << t + "60" + x + "40 mm" << 60.0 << 40.0 << "roll" << 1 << 1 << 2.0 << "";
    QTest::newRow("6") << 5 << t + "100" + x + "50 mm" << 100.0 << 50.0 << "roll" << 1 << 1 << 2.0 << "";
    QTest::newRow("7") << 6 << t + "100" + x + "150 mm (env" + i_acute + "os)" << 100.0 << 150.0 << "roll"
                       << 1 << 1 << 2.0 << "";
    QTest::newRow("8") << 7 << "DYMO 99010 (89" + x + "28 mm)" << 89.0 << 28.0 << "dymo" << 1 << 1 << 2.0
                       << "";
    QTest::newRow("9") << 8 << "DYMO 99012 (89" + x + "36 mm)" << 89.0 << 36.0 << "dymo" << 1 << 1 << 2.0
                       << "";
    QTest::newRow("10") << 9 << "Hoja carta " + dash + " 30 etiquetas (66.7" + x + "25.4)" << 66.7 << 25.4
                        << "sheet" << 3 << 10 << 4.0 << "LETTER";
    QTest::newRow("11") << 10 << "Hoja carta " + dash + " 24 etiquetas (66.7" + x + "33.9)" << 66.7 << 33.9
                        << "sheet" << 3 << 8 << 4.0 << "LETTER";
    QTest::newRow("12") << 11 << "Hoja A4 " + dash + " 24 etiquetas (70" + x + "37)" << 70.0 << 37.0
                        << "sheet" << 3 << 8 << 3.0 << "A4";
    QTest::newRow("13") << 12 << "Hoja A4 " + dash + " 40 etiquetas (52.5" + x + "29.7)" << 52.5 << 29.7
                        << "sheet" << 4 << 10 << 3.0 << "A4";
}

void TestTemplates::builtin_rows() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, width_mm);
    QFETCH(double, height_mm);
    QFETCH(QString, kind);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(double, margin_mm);
    QFETCH(QString, page);

    QVERIFY(index < static_cast<int>(BUILTIN_TEMPLATES.size()));
    const Template& tpl = BUILTIN_TEMPLATES.at(static_cast<size_t>(index));
    QCOMPARE(tpl.name, name);
    QCOMPARE(tpl.width_mm, width_mm);
    QCOMPARE(tpl.height_mm, height_mm);
    QCOMPARE(tpl.kind, kind);
    QCOMPARE(tpl.cols, cols);
    QCOMPARE(tpl.rows, rows);
    QCOMPARE(tpl.margin_mm, margin_mm);
    if (page.isEmpty())
        QVERIFY(!tpl.page.has_value());
    else
        QCOMPARE(tpl.page.value_or(QString()), page);
}

void TestTemplates::builtin_count_and_order() {
    QCOMPARE(BUILTIN_TEMPLATES.size(), size_t(13));
    // No two entries of the selector may look alike.
    for (size_t i = 0; i < BUILTIN_TEMPLATES.size(); ++i)
        for (size_t j = i + 1; j < BUILTIN_TEMPLATES.size(); ++j)
            QVERIFY2(BUILTIN_TEMPLATES[i].name != BUILTIN_TEMPLATES[j].name,
                     qPrintable(BUILTIN_TEMPLATES[i].name));
}

void TestTemplates::defaults_and_equality() {
    const Template a(QStringLiteral("A"), 10, 20);
    QCOMPARE(a.kind, QStringLiteral("roll"));
    QCOMPARE(a.cols, 1);
    QCOMPARE(a.rows, 1);
    QCOMPARE(a.margin_mm, 2.0);
    QVERIFY(!a.page.has_value());

    QVERIFY(a == Template(QStringLiteral("A"), 10, 20));
    // Every field takes part in equality.
    QVERIFY(a != Template(QStringLiteral("B"), 10, 20));
    QVERIFY(a != Template(QStringLiteral("A"), 11, 20));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 21));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 20, QStringLiteral("dymo")));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 20, QStringLiteral("roll"), 2));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 20, QStringLiteral("roll"), 1, 2));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 20, QStringLiteral("roll"), 1, 1, 3.0));
    QVERIFY(a !=
            Template(QStringLiteral("A"), 10, 20, QStringLiteral("roll"), 1, 1, 2.0, QStringLiteral("A4")));
}

void TestTemplates::carried_in_qvariant() {
    // The designer's selector carries the record itself in its item data.
    const Template& sheet = BUILTIN_TEMPLATES.at(12);
    const QVariant v = QVariant::fromValue(sheet);
    QVERIFY(v.canConvert<Template>());
    QCOMPARE(v.value<Template>(), sheet);
}

QTEST_GUILESS_MAIN(TestTemplates)
#include "test_templates.moc"
