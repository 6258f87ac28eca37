/*
 * Checks the built-in label stock table BUILTIN_TEMPLATES against fixed expected values. Each of
 * its 13 entries is compared field by field, and the test also checks their count, that their
 * names differ, and the page size and single grid of the four sheet stocks. It further checks the
 * defaults of a Template built from a name and size only, that every field takes part in equality,
 * and that a Template comes back equal from a QVariant. Each data function adds columns and rows
 * that Qt Test feeds, one row per run, to the test function of the same name, where QFETCH reads
 * them.
 */
#include <QTest>

#include "stock/templates.h"

// The built-in label stocks, checked character for character: the names are
// shown untranslated, so a wrong sign (x for ×, - for —) would reach the user.
class TestTemplates : public QObject {
    Q_OBJECT

private slots:
    void builtin_rows_data();
    void builtin_rows();
    void builtin_count_and_order();
    void builtin_sheet_geometry_data();
    void builtin_sheet_geometry();
    void defaults_and_equality();
    void carried_in_qvariant();
};

// Each row's index is a position in BUILTIN_TEMPLATES, so the rows also fix the table's order.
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
    // All seven thermal roll names share this prefix; row 1 then adds "40", the multiplication
    // sign and "25 mm".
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
    // Sheets are the only rows with several columns and rows and a page name; the letter sheets
    // use a 4.0 mm margin and the A4 sheets 3.0.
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

    // Guards the at() below, so an index past the end fails as a check instead of throwing
    // out_of_range.
    QVERIFY(index < static_cast<int>(BUILTIN_TEMPLATES.size()));
    const Template& tpl = BUILTIN_TEMPLATES.at(static_cast<size_t>(index));
    QCOMPARE(tpl.name, name);
    QCOMPARE(tpl.width_mm, width_mm);
    QCOMPARE(tpl.height_mm, height_mm);
    QCOMPARE(tpl.kind, kind);
    QCOMPARE(tpl.cols, cols);
    QCOMPARE(tpl.rows, rows);
    QCOMPARE(tpl.margin_mm, margin_mm);
    // An empty page column means the stock has no page value at all, rather than an empty string.
    if (page.isEmpty())
        QVERIFY(!tpl.page.has_value());
    else
        QCOMPARE(tpl.page.value_or(QString()), page);
}

void TestTemplates::builtin_count_and_order() {
    // Compares each pair once (j starts after i), so 13 entries make 78 comparisons.
    QCOMPARE(BUILTIN_TEMPLATES.size(), size_t(13));
    // No two entries of the selector may look alike.
    for (size_t i = 0; i < BUILTIN_TEMPLATES.size(); ++i)
        for (size_t j = i + 1; j < BUILTIN_TEMPLATES.size(); ++j)
            QVERIFY2(BUILTIN_TEMPLATES[i].name != BUILTIN_TEMPLATES[j].name,
                     qPrintable(BUILTIN_TEMPLATES[i].name));
}

// The published die-cut layouts of the four built-in sheets.
void TestTemplates::builtin_sheet_geometry_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("page_w");
    QTest::addColumn<double>("page_h");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("pitch_x");
    QTest::addColumn<double>("pitch_y");
    QTest::newRow("carta 30") << 9 << 215.9 << 279.4 << 4.76 << 12.7 << 69.85 << 25.4;
    QTest::newRow("carta 24") << 10 << 215.9 << 279.4 << 4.76 << 4.1 << 69.85 << 33.9;
    QTest::newRow("A4 24") << 11 << 210.0 << 297.0 << 0.0 << 0.5 << 70.0 << 37.0;
    QTest::newRow("A4 40") << 12 << 210.0 << 297.0 << 0.0 << 0.0 << 52.5 << 29.7;
}

void TestTemplates::builtin_sheet_geometry() {
    QFETCH(int, index);
    QFETCH(double, page_w);
    QFETCH(double, page_h);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, pitch_x);
    QFETCH(double, pitch_y);
    const Template& tpl = BUILTIN_TEMPLATES.at(static_cast<size_t>(index));
    QVERIFY(tpl.is_sheet());
    QCOMPARE(tpl.page_width_mm, page_w);
    QCOMPARE(tpl.page_height_mm, page_h);
    QCOMPARE(tpl.corner_radius_mm, 0.0);
    QCOMPARE(tpl.layouts.size(), size_t(1));
    // Takes columns and rows from the template itself, since builtin_rows already fixes them; this
    // row checks the offsets and pitches.
    const SheetLayout expected{tpl.cols, tpl.rows, left, top, pitch_x, pitch_y};
    QCOMPARE(tpl.layouts.front(), expected);
    // For example, 4 × 10 = 40 labels for index 12.
    QCOMPARE(tpl.labels_per_sheet(), tpl.cols * tpl.rows);
    // The last column and row stay on the paper.
    QVERIFY(left + (tpl.cols - 1) * pitch_x + tpl.width_mm <= page_w + 1e-9);
    QVERIFY(top + (tpl.rows - 1) * pitch_y + tpl.height_mm <= page_h + 1e-9);
}

void TestTemplates::defaults_and_equality() {
    const Template a(QStringLiteral("A"), 10, 20);
    QCOMPARE(a.kind, QStringLiteral("roll"));
    QCOMPARE(a.cols, 1);
    QCOMPARE(a.rows, 1);
    QCOMPARE(a.margin_mm, 2.0);
    QVERIFY(!a.page.has_value());
    QVERIFY(a.layouts.empty());
    QCOMPARE(a.page_width_mm, 0.0);
    // A roll with no layouts still counts one label per sheet.
    QCOMPARE(a.labels_per_sheet(), 1);

    QVERIFY(a == Template(QStringLiteral("A"), 10, 20));
    // Every field takes part in equality.
    QVERIFY(a != Template(QStringLiteral("B"), 10, 20));
    QVERIFY(a != Template(QStringLiteral("A"), 11, 20));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 21));
    // The constructor's later parameters are kind, cols, rows, margin and page, in that order.
    // Each line below changes exactly one of them from its default.
    QVERIFY(a != Template(QStringLiteral("A"), 10, 20, QStringLiteral("dymo")));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 20, QStringLiteral("roll"), 2));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 20, QStringLiteral("roll"), 1, 2));
    QVERIFY(a != Template(QStringLiteral("A"), 10, 20, QStringLiteral("roll"), 1, 1, 3.0));
    QVERIFY(a !=
            Template(QStringLiteral("A"), 10, 20, QStringLiteral("roll"), 1, 1, 2.0, QStringLiteral("A4")));
    // So does the sheet geometry and the origin of a stock read from a file.
    const auto changed = [&a](auto change) {
        Template b = a;
        change(b);
        return a != b;
    };
    QVERIFY(changed([](Template& t) { t.page_width_mm = 1; }));
    QVERIFY(changed([](Template& t) { t.page_height_mm = 1; }));
    QVERIFY(changed([](Template& t) { t.corner_radius_mm = 1; }));
    QVERIFY(changed([](Template& t) { t.layouts.push_back(SheetLayout{}); }));
    QVERIFY(changed([](Template& t) { t.brand = QStringLiteral("x"); }));
    QVERIFY(changed([](Template& t) { t.part = QStringLiteral("x"); }));
    QVERIFY(changed([](Template& t) { t.description = QStringLiteral("x"); }));
    const SheetLayout grid{3, 8, 0, 0.5, 70, 37};
    // Each of the six layouts differs from grid in exactly one of its six members, taken in member
    // order.
    for (SheetLayout other : {SheetLayout{4, 8, 0, 0.5, 70, 37}, SheetLayout{3, 9, 0, 0.5, 70, 37},
                              SheetLayout{3, 8, 1, 0.5, 70, 37}, SheetLayout{3, 8, 0, 1, 70, 37},
                              SheetLayout{3, 8, 0, 0.5, 71, 37}, SheetLayout{3, 8, 0, 0.5, 70, 38}})
        QVERIFY(grid != other);
}

void TestTemplates::carried_in_qvariant() {
    // The designer's selector carries the record itself in its item data.
    const Template& sheet = BUILTIN_TEMPLATES.at(12);
    const QVariant v = QVariant::fromValue(sheet);
    QVERIFY(v.canConvert<Template>());
    // Equality after the round trip covers every field, as defaults_and_equality shows.
    QCOMPARE(v.value<Template>(), sheet);
}

QTEST_GUILESS_MAIN(TestTemplates)
#include "test_templates.moc"
