/*
 * Tests the label-stock code. It covers parsing lengths into millimetres, reading label-template
 * XML folders into Template values, placing labels on sheets and roll pages, building print jobs,
 * searching stocks and choosing the paper size from the locale and the shop database. Most reader
 * tests write fixture files into a temporary folder through read_files and compare what
 * stock::read_catalogue returns; layout tests then hand those templates to stock::label_rects_mm
 * or stock::sheet_job. Because init makes every warning fail, a test that expects a warning must
 * register it with QTest::ignoreMessage before the call that logs it.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "stock/catalogue.h"
#include "stock/print_settings.h"
#include "store/database.h"
#include "stock/search.h"
#include "stock/sheet_layout.h"
#include "stock/templates.h"
#include "test_support.h"

// Registers QRectF with the meta-type system so it can be a QTest data column and be fetched with
// QFETCH in reader and builtin_sheet_rects.
Q_DECLARE_METATYPE(QRectF)

using Files = QMap<QString, QByteArray>;  // file name → contents, written into one folder

// Label stocks: reading label-template files, and where labels land on a page.
class TestStock : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. The catch-all pattern fails a test on
    // any warning, so a reader that logs a warning the test did not announce with ignoreMessage
    // shows up as a failure rather than passing silently.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // Each *_data slot fills the table that QtTest feeds, one row at a time, into the slot of the
    // same name without the suffix.
    void lengths_data();
    void lengths();
    void reader_data();
    void reader();
    void equiv_copies_geometry();
    void two_layouts_numbered_row_by_row();
    void damaged_file_skips_only_itself();
    void user_folder_overrides_system();
    void package_absent_or_empty();
    void installed_catalogue();

    // From here on the tests cover where labels land on a page, how jobs span pages, roll pages,
    // size matching and search; the group from system_paper_data covers which paper is chosen.
    void builtin_sheet_rects_data();
    void builtin_sheet_rects();
    void sheet_job_pages_and_start();
    void sheet_job_offset();
    void automatic_grid_is_the_old_grid_data();
    void automatic_grid_is_the_old_grid();
    void roll_page_turns_sideways();
    void size_matching();
    void search_data();
    void search();

    void system_paper_data();
    void system_paper();
    void shop_paper_is_kept_once();
};

namespace {

// Wraps template elements in the XML declaration and the root element the reader looks for, so
// fixtures only spell out their Template entries. A file with another root is rejected as "not a
// label-template file", as damaged_file_skips_only_itself shows.
QByteArray templates_xml(const QByteArray& body) {
    return "<?xml version=\"1.0\"?>\n<Glabels-templates>\n" + body + "\n</Glabels-templates>\n";
}

// Writes each map entry as a file of that name into a fresh temporary folder and reads that folder
// as the only catalogue folder. Each QFile lives only inside one loop pass, so it is closed and
// flushed before reading starts. The catalogue is read inside the return expression, before the
// folder is removed with dir. A file that cannot be opened aborts the whole run through qFatal.
std::vector<Template> read_files(const Files& files) {
    QTemporaryDir dir;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(dir.filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write fixture");
        f.write(it.value());
    }
    return stock::read_catalogue({dir.path()});
}

// Linear search by full name. It returns the first match or nullptr. The pointer points into
// stocks and is valid only while that vector is alive and unchanged.
const Template* find(const std::vector<Template>& stocks, const QString& name) {
    for (const Template& s : stocks)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

// Each row gives the text, whether parsing must succeed and the expected millimetres. Worked
// conversions: 2.625 in × 25.4 = 66.675 mm; 72 pt is one inch, 25.4 mm; 6 pc is 72 pt; 1.5 cm is
// 15 mm.
void TestStock::lengths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("mm");
    QTest::newRow("inches") << "2.625in" << true << 66.675;
    QTest::newRow("millimetres") << "3.175mm" << true << 3.175;
    QTest::newRow("centimetres") << "1.5cm" << true << 15.0;
    QTest::newRow("points") << "72pt" << true << 25.4;
    QTest::newRow("picas") << "6pc" << true << 25.4;
    // A bare number is read as points: 36 / 72 × 25.4 = 12.7 mm.
    QTest::newRow("bare number is points") << "36" << true << 12.7;
    QTest::newRow("negative") << "-1.5mm" << true << -1.5;
    // Surrounding and inner spaces are accepted, so " 2 mm " parses to 2 mm.
    QTest::newRow("spaces") << " 2 mm " << true << 2.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("unit only") << "mm" << false << 0.0;
    QTest::newRow("unknown unit") << "3ft" << false << 0.0;
    QTest::newRow("not a number") << "abcmm" << false << 0.0;
    QTest::newRow("infinite") << "inf" << false << 0.0;
    // 1e308 inches times 25.4 exceeds the largest double, about 1.8e308, so the converted value
    // would not be finite; this row expects that input to be rejected like "inf".
    QTest::newRow("overflow") << "1e308in" << false << 0.0;
}

void TestStock::lengths() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, mm);
    // A sentinel far from every expected value, so a parser that reports success without writing
    // its output fails the comparison.
    double got = -12345;
    QCOMPARE(stock::parse_length_mm(text, &got), ok);
    // The 1e-9 tolerance absorbs rounding in the unit conversion. On failure, the message shows
    // the value with 12 significant digits.
    if (ok) QVERIFY2(std::abs(got - mm) < 1e-9, qPrintable(QString::number(got, 'g', 12)));
}

// One stock per fixture: what it reads as, or that it is skipped with a
// warning naming the reason.
void TestStock::reader_data() {
    QTest::addColumn<QByteArray>("body");
    // When the warning column is not empty, it is a regular expression that the reader's warning
    // must match; the row then expects count 0.
    QTest::addColumn<QString>("warning");  // regular expression; empty: none expected
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("page");
    QTest::addColumn<double>("page_w");
    QTest::addColumn<double>("page_h");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("radius");
    // first and last are the rectangles of labels number one and number per_sheet, in millimetres
    // from the page's top-left corner.
    QTest::addColumn<QRectF>("first");  // first label on the page
    QTest::addColumn<QRectF>("last");
    QTest::addColumn<int>("per_sheet");

    // US-Letter is 215.9 × 279.4 mm. x0 is 0.15625 in = 3.96875 mm and dx is 2.78125 in = 70.64375
    // mm, so the last label, in column 2 and row 9, starts at 3.96875 + 2 × 70.64375 mm and 12.7 +
    // 9 × 25.4 mm. The radius is 0.0625 in = 1.5875 mm.
    QTest::newRow("inches on Letter")
        << QByteArray(R"(<Template brand="B" part="1" size="US-Letter" _description="Address">
             <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in">
               <Layout nx="3" ny="10" x0="0.15625in" y0="0.5in" dx="2.78125in" dy="1in"/>
             </Label-rectangle></Template>)")
        << "" << 1 << "sheet"
        << "LETTER" << 215.9 << 279.4 << 66.675 << 25.4 << 1.5875 << QRectF(3.96875, 12.7, 66.675, 25.4)
        << QRectF(3.96875 + 2 * 70.64375, 12.7 + 9 * 25.4, 66.675, 25.4) << 30;
    QTest::newRow("millimetres on A4")
        << QByteArray(R"(<Template brand="B" part="1" size="A4" _description="x">
             <Label-rectangle id="0" width="70mm" height="37mm" round="0">
               <Layout nx="3" ny="8" x0="0mm" y0="0.5mm" dx="70mm" dy="37mm"/>
             </Label-rectangle></Template>)")
        << "" << 1 << "sheet"
        << "A4" << 210.0 << 297.0 << 70.0 << 37.0 << 0.0 << QRectF(0, 0.5, 70, 37)
        << QRectF(140, 0.5 + 7 * 37, 70, 37) << 24;
    QTest::newRow("centimetres") << QByteArray(R"(<Template brand="B" part="1" size="A4" description="x">
             <Label-rectangle id="0" width="10.5cm" height="4.2cm" round="0">
               <Layout nx="2" ny="7" x0="0cm" y0="0.15cm" dx="10.5cm" dy="4.2cm"/>
             </Label-rectangle></Template>)")
                                 << "" << 1 << "sheet"
                                 << "A4" << 210.0 << 297.0 << 105.0 << 42.0 << 0.0 << QRectF(0, 1.5, 105, 42)
                                 << QRectF(105, 1.5 + 6 * 42, 105, 42) << 14;
    // Points and bare numbers are the same unit: 144 pt = 50.8 mm, 72 = 25.4 mm, round 9 = 3.175
    // mm, dx 216 = 76.2 mm and dy 108 pt = 38.1 mm, which puts the last of the 2 × 2 labels at
    // 12.7 + 76.2 and 12.7 + 38.1.
    QTest::newRow("points and bare numbers")
        << QByteArray(R"(<Template brand="B" part="1" size="US-Letter" _description="x">
             <Label-rectangle id="0" width="144pt" height="72" round="9">
               <Layout nx="2" ny="2" x0="36" y0="36pt" dx="216" dy="108pt"/>
             </Label-rectangle></Template>)")
        << "" << 1 << "sheet"
        << "LETTER" << 215.9 << 279.4 << 50.8 << 25.4 << 3.175 << QRectF(12.7, 12.7, 50.8, 25.4)
        << QRectF(12.7 + 76.2, 12.7 + 38.1, 50.8, 25.4) << 4;
    // A size the reader does not know as a named paper takes its page from width and height: 60 pc
    // = 720 pt = 254 mm and 30 pc = 127 mm. The page name then stays empty.
    QTest::newRow("picas, custom page")
        << QByteArray(
               R"(<Template brand="B" part="1" size="Other" width="60pc" height="30pc" _description="x">
             <Label-rectangle id="0" width="24pc" height="12pc">
               <Layout nx="2" ny="2" x0="6pc" y0="3pc" dx="24pc" dy="12pc"/>
             </Label-rectangle></Template>)")
        << "" << 1 << "sheet"
        << "" << 254.0 << 127.0 << 101.6 << 50.8 << 0.0 << QRectF(25.4, 12.7, 101.6, 50.8)
        << QRectF(25.4 + 101.6, 12.7 + 50.8, 101.6, 50.8) << 4;
    // A round label is placed by its bounding square of 2 × 20 = 40 mm; waste does not enlarge it.
    // The corner radius is the circle's radius. The last label sits at 5 + 3 × 50 = 155 and 10 + 5
    // × 45 = 235.
    QTest::newRow("round label by its bounding square")
        << QByteArray(R"(<Template brand="B" part="1" size="A4" _description="x">
             <Label-round id="0" radius="20mm" waste="1mm">
               <Layout nx="4" ny="6" x0="5mm" y0="10mm" dx="50mm" dy="45mm"/>
             </Label-round></Template>)")
        << "" << 1 << "sheet"
        << "A4" << 210.0 << 297.0 << 40.0 << 40.0 << 20.0 << QRectF(5, 10, 40, 40) << QRectF(155, 235, 40, 40)
        << 24;
    // Explicit width and height override the 2 × 58.5 = 117 mm square, giving 117 × 100. The
    // second label is one dy lower: 33 + 131 = 164.
    QTest::newRow("CD cut square by width and height")
        << QByteArray(R"(<Template brand="B" part="1" size="A4" _description="x">
             <Label-cd id="0" radius="58.5mm" hole="20.5mm" width="117mm" height="100mm">
               <Layout nx="1" ny="2" x0="46.5mm" y0="33mm" dx="0" dy="131mm"/>
             </Label-cd></Template>)")
        << "" << 1 << "sheet"
        << "A4" << 210.0 << 297.0 << 117.0 << 100.0 << 58.5 << QRectF(46.5, 33, 117, 100)
        << QRectF(46.5, 164, 117, 100) << 2;
    // An ellipse reports a corner radius of 0 and is placed by its 2 × 1 inch bounding box.
    QTest::newRow("ellipse by its bounding rectangle")
        << QByteArray(R"(<Template brand="B" part="1" size="US-Letter" _description="x">
             <Label-ellipse id="0" width="2in" height="1in" waste="0.05in">
               <Layout nx="1" ny="1" x0="1in" y0="1in" dx="0" dy="0"/>
             </Label-ellipse></Template>)")
        << "" << 1 << "sheet"
        << "LETTER" << 215.9 << 279.4 << 50.8 << 25.4 << 0.0 << QRectF(25.4, 25.4, 50.8, 25.4)
        << QRectF(25.4, 25.4, 50.8, 25.4) << 1;
    // One label filling a page of its own size is read as a roll. The expected page name is empty
    // and the page size 0 × 0.
    QTest::newRow("one label its page's size is a roll")
        << QByteArray(
               R"(<Template brand="Dymo" part="11352" size="Other" width="25mm" height="54mm" _description="x">
             <Label-rectangle id="0" width="25mm" height="54mm" round="0pt">
               <Layout nx="1" ny="1" x0="0pt" y0="0pt" dx="25mm" dy="54mm"/>
             </Label-rectangle></Template>)")
        << "" << 1 << "roll"
        << "" << 0.0 << 0.0 << 25.0 << 54.0 << 0.0 << QRectF(0, 0, 25, 54) << QRectF(0, 0, 25, 54) << 1;
    // Missing x0 and y0 count as 0, so the last of the 4 × 10 labels starts at 3 × 52.5 = 157.5
    // and 9 × 29.7 mm.
    QTest::newRow("layout without offsets starts at the corner")
        << QByteArray(R"(<Template brand="B" part="1" size="A4" _description="x">
             <Label-rectangle id="0" width="52.5mm" height="29.7mm">
               <Layout nx="4" ny="10" dx="52.5mm" dy="29.7mm"/>
             </Label-rectangle></Template>)")
        << "" << 1 << "sheet"
        << "A4" << 210.0 << 297.0 << 52.5 << 29.7 << 0.0 << QRectF(0, 0, 52.5, 29.7)
        << QRectF(157.5, 9 * 29.7, 52.5, 29.7) << 40;
    // A5 is not built in here; it comes from the paper-sizes.xml that reader writes next to the
    // templates. The last label is at 10 + 65 = 75 and 10 + 5 × 32 = 170.
    QTest::newRow("paper size from paper-sizes.xml")
        << QByteArray(R"(<Template brand="B" part="1" size="A5" _description="x">
             <Label-rectangle id="0" width="60mm" height="30mm">
               <Layout nx="2" ny="6" x0="10mm" y0="10mm" dx="65mm" dy="32mm"/>
             </Label-rectangle></Template>)")
        << "" << 1 << "sheet"
        << "A5" << 148.0 << 210.0 << 60.0 << 30.0 << 0.0 << QRectF(10, 10, 60, 30) << QRectF(75, 170, 60, 30)
        << 12;

    // A null rectangle fills the unused columns of rejected rows; reader returns before fetching
    // them.
    const QRectF none;
    // Each rejected entry gives one warning that counts the skipped entries and then names the
    // entry, by brand and part, and the reason.
    QTest::newRow("label without height")
        << QByteArray(R"(<Template brand="B" part="1" size="A4" _description="x">
             <Label-rectangle id="0" width="60mm"><Layout nx="2" ny="2"/></Label-rectangle></Template>)")
        << "skipped 1 unusable entries.*B 1.*Label-rectangle" << 0 << ""
        << "" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << none << none << 0;
    QTest::newRow("unknown paper without size")
        << QByteArray(R"(<Template brand="B" part="1" size="Folio" _description="x">
             <Label-rectangle id="0" width="60mm" height="30mm"><Layout/></Label-rectangle></Template>)")
        << "skipped 1 unusable entries.*unknown paper size \"Folio\"" << 0 << ""
        << "" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << none << none << 0;
    QTest::newRow("no brand")
        << QByteArray(R"(<Template part="1" size="A4"><Label-rectangle id="0" width="60mm" height="30mm">
             <Layout/></Label-rectangle></Template>)")
        << "skipped 1 unusable entries.*without brand" << 0 << ""
        << "" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << none << none << 0;
    QTest::newRow("no layout")
        << QByteArray(
               R"(<Template brand="B" part="1" size="A4"><Label-rectangle id="0" width="60mm" height="30mm"/>
             </Template>)")
        << "skipped 1 unusable entries.*without a <Layout>" << 0 << ""
        << "" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << none << none << 0;
    // 1000 × 1000 is a million labels from one Layout; the reader refuses this grid and names
    // Layout in its warning.
    QTest::newRow("grid too large")
        << QByteArray(
               R"(<Template brand="B" part="1" size="A4"><Label-rectangle id="0" width="1mm" height="1mm">
             <Layout nx="1000" ny="1000"/></Label-rectangle></Template>)")
        << "skipped 1 unusable entries.*Layout" << 0 << ""
        << "" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << none << none << 0;
    QTest::newRow("unknown shape")
        << QByteArray(
               R"(<Template brand="B" part="1" size="A4"><Label-star id="0" points="5"><Layout/></Label-star>
             </Template>)")
        << "skipped 1 unusable entries.*unknown label shape <Label-star>" << 0 << ""
        << "" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << none << none << 0;
}

// Reads one template file, plus a paper-sizes file defining A5, and checks either the warning and
// an empty result, or every geometry field of the single stock read.
void TestStock::reader() {
    QFETCH(QByteArray, body);
    QFETCH(QString, warning);
    QFETCH(int, count);
    const QByteArray papers = R"(<?xml version="1.0"?><Glabels-paper-sizes>
        <Paper-size id="A5" _name="A5" width="148mm" height="210mm"/></Glabels-paper-sizes>)";
    // Must come before read_files, since the warning is logged while reading; otherwise the
    // failOnWarning set up in init would fail the row.
    if (!warning.isEmpty()) QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    const std::vector<Template> stocks =
        read_files({{QStringLiteral("paper-sizes.xml"), papers},
                    {QStringLiteral("b-templates.xml"), templates_xml(body)}});
    QCOMPARE(static_cast<int>(stocks.size()), count);
    // Rejected rows stop here, so their placeholder columns are never fetched.
    if (count == 0) return;

    QFETCH(QString, kind);
    QFETCH(QString, page);
    QFETCH(double, page_w);
    QFETCH(double, page_h);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, radius);
    QFETCH(QRectF, first);
    QFETCH(QRectF, last);
    QFETCH(int, per_sheet);
    const Template& s = stocks.front();
    // The 1e-6 mm tolerance covers rounding from inch and point conversions, such as 70.64375 mm
    // multiplied by 2.
    auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    QCOMPARE(s.kind, kind);
    // The page name is optional; an unset name compares as an empty string, which is how rolls and
    // custom pages are written in the data.
    QCOMPARE(s.page.value_or(QString()), page);
    QVERIFY2(near(s.page_width_mm, page_w), qPrintable(QString::number(s.page_width_mm)));
    QVERIFY2(near(s.page_height_mm, page_h), qPrintable(QString::number(s.page_height_mm)));
    QVERIFY2(near(s.width_mm, w), qPrintable(QString::number(s.width_mm)));
    QVERIFY2(near(s.height_mm, h), qPrintable(QString::number(s.height_mm)));
    QVERIFY2(near(s.corner_radius_mm, radius), qPrintable(QString::number(s.corner_radius_mm)));
    QCOMPARE(s.labels_per_sheet(), per_sheet);
    const std::vector<QRectF> rects = stock::label_rects_mm(s);
    // label_rects_mm yields one rectangle per label, in label-number order, so its front and back
    // are labels one and per_sheet.
    QCOMPARE(static_cast<int>(rects.size()), per_sheet);
    auto same = [&](const QRectF& a, const QRectF& b) {
        return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) &&
               near(a.height(), b.height());
    };
    QVERIFY(same(rects.front(), first));
    QVERIFY(same(rects.back(), last));
    // A stock's name is its brand and part joined by one space, such as "B 1".
    QCOMPARE(s.name, QStringLiteral("%1 %2").arg(s.brand, s.part));
}

void TestStock::equiv_copies_geometry() {
    // The equivalent may come before or after its original, and in another
    // file; a chain of equivalents reaches the original; an unknown one is
    // skipped with a warning; another brand's part of that number is not it.
    const Files files = {
        {QStringLiteral("a-templates.xml"), templates_xml(R"(
            <Template brand="Avery" part="8160" equiv="5160"/>
            <Template brand="Avery" part="18160" equiv="8160" _description="Clear"/>
            <Template brand="Avery" part="9999" equiv="0000"/>
            <Template brand="Other" part="5160b" equiv="5160"/>)")},
        {QStringLiteral("b-templates.xml"), templates_xml(R"(
            <Template brand="Avery" part="5160" size="US-Letter" _description="Address Labels">
              <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in">
                <Layout nx="3" ny="10" x0="0.15625in" y0="0.5in" dx="2.78125in" dy="1in"/>
              </Label-rectangle></Template>)")},
    };
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("skipped 2 entries whose equivalent is unknown.*Avery 9999")));
    const std::vector<Template> stocks = read_files(files);
    // Only three stocks survive: 5160, 8160 and 18160. Avery 9999 points at an unknown part, and
    // Other 5160b points at 5160 of its own brand, which does not exist, so both are counted in
    // the warning's "skipped 2".
    QCOMPARE(stocks.size(), size_t(3));
    const Template* original = find(stocks, QStringLiteral("Avery 5160"));
    const Template* copy = find(stocks, QStringLiteral("Avery 8160"));
    const Template* chained = find(stocks, QStringLiteral("Avery 18160"));
    QVERIFY(original && copy && chained);
    QCOMPARE(copy->part, QStringLiteral("8160"));
    // An equivalent with no description of its own takes the original's, while 18160 keeps its own
    // "Clear".
    QCOMPARE(copy->description, QStringLiteral("Address Labels"));
    QCOMPARE(chained->description, QStringLiteral("Clear"));
    QCOMPARE(copy->layouts, original->layouts);
    QCOMPARE(chained->layouts, original->layouts);
    QCOMPARE(copy->width_mm, original->width_mm);
    QCOMPARE(copy->page, original->page);
    QVERIFY(!find(stocks, QStringLiteral("Other 5160b")));
}

// Two layouts offset by 50 mm interleave, so label numbers go by position across each whole row
// rather than one layout after the other. For example, label 5 (index 5) is at left 60 mm, the
// second block's first column, and top 10 + 30 × 1 = 40 mm.
void TestStock::two_layouts_numbered_row_by_row() {
    // Two staggered blocks: numbers run across both on each row.
    const std::vector<Template> stocks = read_files({{QStringLiteral("x-templates.xml"), templates_xml(R"(
        <Template brand="B" part="2L" size="A4" _description="x">
          <Label-rectangle id="0" width="40mm" height="20mm">
            <Layout nx="2" ny="3" x0="10mm" y0="10mm" dx="100mm" dy="30mm"/>
            <Layout nx="2" ny="3" x0="60mm" y0="10mm" dx="100mm" dy="30mm"/>
          </Label-rectangle></Template>)")}});
    QCOMPARE(stocks.size(), size_t(1));
    const Template& s = stocks.front();
    QCOMPARE(s.layouts.size(), size_t(2));
    QCOMPARE(s.labels_per_sheet(), 12);
    const std::vector<QRectF> rects = stock::label_rects_mm(s);
    const QList<double> lefts = {10, 60, 110, 160};
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(rects[static_cast<size_t>(i)].left(), lefts[i % 4]);
        QCOMPARE(rects[static_cast<size_t>(i)].top(), 10.0 + 30.0 * (i / 4));
    }
}

void TestStock::damaged_file_skips_only_itself() {
    // One valid stock, G 1, that the damaged files are compared against.
    const QByteArray good = templates_xml(R"(
        <Template brand="G" part="1" size="A4"><Label-rectangle id="0" width="70mm" height="37mm">
          <Layout nx="3" ny="8" x0="0" y0="0.5mm" dx="70mm" dy="37mm"/></Label-rectangle></Template>)");
    QByteArray truncated = good;
    // Cutting the last 40 bytes removes the closing tags, so the XML parser fails and the warning
    // names a line. Renaming its brand to C means any stock leaking from this file would show as
    // "C 1".
    truncated.chop(40);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("skipped .*c-templates.xml: .*line")));
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("skipped .*d-templates.xml: not a label-template file")));
    // The byte array is built with an explicit length so that it starts with a NUL byte and
    // invalid UTF bytes, instead of ending at the NUL.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipped .*e-templates.xml: .*")));
    // A broken paper-sizes.xml is skipped with its own warning while the template files are still
    // read.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipped .*paper-sizes.xml: .*")));
    const std::vector<Template> stocks = read_files({
        {QStringLiteral("a-templates.xml"), good},
        {QStringLiteral("c-templates.xml"), truncated.replace("brand=\"G\"", "brand=\"C\"")},
        {QStringLiteral("d-templates.xml"), "<?xml version=\"1.0\"?><html><body/></html>"},
        {QStringLiteral("e-templates.xml"), QByteArray("\x00\xff\xfe garbage", 12)},
        {QStringLiteral("paper-sizes.xml"), "<Glabels-paper-sizes><Paper-size id=\"A5\""},
        {QStringLiteral("notes.txt"), "not a template file name: never read"},
    });
    // Of six files only a-templates.xml yields a stock; notes.txt is not read at all, since it
    // gives no warning, which init would turn into a failure.
    QCOMPARE(stocks.size(), size_t(1));
    QCOMPARE(stocks.front().name, QStringLiteral("G 1"));
}

void TestStock::user_folder_overrides_system() {
    QTemporaryDir user, system;
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(system.filePath(QStringLiteral("s-templates.xml")), templates_xml(R"(
        <Template brand="B" part="1" size="A4"><Label-rectangle id="0" width="70mm" height="37mm">
          <Layout nx="3" ny="8"/></Label-rectangle></Template>
        <Template brand="B" part="2" size="A4"><Label-rectangle id="0" width="70mm" height="37mm">
          <Layout nx="3" ny="8"/></Label-rectangle></Template>)"));
    // The user's folder holds single-template files, as the other program writes them.
    write(user.filePath(QStringLiteral("B_1.template")), templates_xml(R"(
        <Template brand="B" part="1" size="US-Letter"><Label-rectangle id="0" width="66mm" height="25mm">
          <Layout nx="3" ny="10"/></Label-rectangle></Template>)"));
    // The folders are given user first. The user's B 1 on Letter replaces the system's B 1 on A4,
    // while B 2, which the user does not define, still comes from the system folder. This also
    // shows that files ending in .template are read.
    const std::vector<Template> stocks = stock::read_catalogue({user.path(), system.path()});
    QCOMPARE(stocks.size(), size_t(2));
    QCOMPARE(stocks[0].name, QStringLiteral("B 1"));
    QCOMPARE(stocks[0].page.value_or(QString()), QStringLiteral("LETTER"));
    QCOMPARE(stocks[1].name, QStringLiteral("B 2"));
}

// An empty folder, a folder that does not exist and no folders at all each give an empty catalogue
// without a warning. The 13 built-in templates are kept apart from what read_catalogue returns.
void TestStock::package_absent_or_empty() {
    QTemporaryDir empty;
    QVERIFY(stock::read_catalogue({empty.path()}).empty());
    QVERIFY(stock::read_catalogue({empty.filePath(QStringLiteral("no/such/folder"))}).empty());
    QVERIFY(stock::read_catalogue({}).empty());
    QCOMPARE(BUILTIN_TEMPLATES.size(), size_t(13));
}

// Runs against the installed template data, if present, and checks only broad counts and one
// well-known stock, so it does not depend on the exact data version.
void TestStock::installed_catalogue() {
    if (!QDir(stock::SYSTEM_TEMPLATE_DIR).exists()) QSKIP("glabels-data is not installed");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!label templates:).*")));
    const std::vector<Template>& stocks = stock::installed_catalogue();
    QVERIFY2(stocks.size() > 1500, qPrintable(QString::number(stocks.size())));
    // The second call returns the very same vector, so the catalogue is read once and kept for the
    // process.
    QCOMPARE(&stock::installed_catalogue(), &stocks);  // read once
    int sheets = 0, rolls = 0, multi = 0;
    for (const Template& s : stocks) {
        QVERIFY2(s.width_mm > 0 && s.height_mm > 0, qPrintable(s.name));
        if (s.is_sheet()) {
            ++sheets;
            QVERIFY2(!s.layouts.empty() && s.page_width_mm > 0 && s.page_height_mm > 0, qPrintable(s.name));
            if (s.layouts.size() > 1) ++multi;
        } else {
            ++rolls;
        }
    }
    QVERIFY(sheets > 1000);
    QVERIFY(rolls > 10);
    QVERIFY(multi > 5);
    const Template* avery = find(stocks, QStringLiteral("Avery 5160"));
    QVERIFY(avery);
    QCOMPARE(avery->page.value_or(QString()), QStringLiteral("LETTER"));
    QCOMPARE(avery->labels_per_sheet(), 30);
    QVERIFY(std::abs(avery->width_mm - 66.675) < 1e-9);
    // Avery 5160's first layout starts 0.15625 in = 3.96875 mm from the left edge.
    QVERIFY(std::abs(avery->layouts.front().left_mm - 3.96875) < 1e-9);
}

// The index picks a built-in template, and last is where its final label must start. For example,
// carta 30 ends at 4.76 + 2 × 69.85 = 144.46 mm across and 12.7 + 9 × 25.4 = 241.3 mm down.
void TestStock::builtin_sheet_rects_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("page_w");
    QTest::addColumn<double>("page_h");
    QTest::addColumn<QRectF>("last");
    QTest::newRow("carta 30") << 9 << 215.9 << 279.4 << QRectF(4.76 + 2 * 69.85, 12.7 + 9 * 25.4, 66.7, 25.4);
    QTest::newRow("carta 24") << 10 << 215.9 << 279.4 << QRectF(4.76 + 2 * 69.85, 4.1 + 7 * 33.9, 66.7, 33.9);
    QTest::newRow("A4 24") << 11 << 210.0 << 297.0 << QRectF(140, 0.5 + 7 * 37, 70, 37);
    QTest::newRow("A4 40") << 12 << 210.0 << 297.0 << QRectF(157.5, 9 * 29.7, 52.5, 29.7);
}

// Checks, for each built-in sheet, that all labels lie on the page, follow the first layout's grid
// row by row and never overlap each other.
void TestStock::builtin_sheet_rects() {
    QFETCH(int, index);
    QFETCH(double, page_w);
    QFETCH(double, page_h);
    QFETCH(QRectF, last);
    const Template& s = BUILTIN_TEMPLATES.at(static_cast<size_t>(index));
    QCOMPARE(s.page_width_mm, page_w);
    QCOMPARE(s.page_height_mm, page_h);
    const std::vector<QRectF> rects = stock::label_rects_mm(s);
    QCOMPARE(static_cast<int>(rects.size()), s.cols * s.rows);
    QVERIFY(std::abs(rects.back().left() - last.left()) < 1e-9);
    QVERIFY(std::abs(rects.back().top() - last.top()) < 1e-9);
    const QRectF page(0, 0, page_w, page_h);
    for (size_t i = 0; i < rects.size(); ++i) {
        // The page is widened by 1e-9 mm so that a label edge falling exactly on the page edge,
        // after rounding, still counts as inside.
        QVERIFY2(page.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(rects[i]), qPrintable(QString::number(i)));
        // Row by row: number n sits in column n mod cols, row n div cols.
        QCOMPARE(rects[i].left(),
                 s.layouts[0].left_mm + static_cast<int>(i) % s.cols * s.layouts[0].pitch_x_mm);
        QCOMPARE(rects[i].top(),
                 s.layouts[0].top_mm + static_cast<int>(i) / s.cols * s.layouts[0].pitch_y_mm);
        // Each label is shrunk by 1e-6 mm before the test, so neighbours that only share an edge
        // do not count as overlapping. This is a quadratic pass, fine for 30 labels.
        for (size_t j = 0; j < i; ++j)
            QVERIFY(!rects[i].adjusted(1e-6, 1e-6, -1e-6, -1e-6).intersects(rects[j]));
    }
}

// A3 × 8 A4 sheet: a job is one placement per label, with a zero-based page number and a rectangle
// reused from the sheet's label positions.
void TestStock::sheet_job_pages_and_start() {
    const Template& a4_24 = BUILTIN_TEMPLATES.at(11);
    const std::vector<QRectF> rects = stock::label_rects_mm(a4_24);

    // One sheet plus three labels.
    std::vector<stock::Placement> job = stock::sheet_job(a4_24, 27);
    // 27 labels on a 24-label sheet fill page 0 and put labels 25 to 27 on page 1, at positions 1
    // to 3.
    QCOMPARE(job.size(), size_t(27));
    QCOMPARE(stock::sheet_job_pages(a4_24, 27), 2);
    for (int i = 0; i < 24; ++i) {
        QCOMPARE(job[static_cast<size_t>(i)].page, 0);
        QCOMPARE(job[static_cast<size_t>(i)].rect_mm, rects[static_cast<size_t>(i)]);
    }
    for (int i = 24; i < 27; ++i) {
        QCOMPARE(job[static_cast<size_t>(i)].page, 1);
        QCOMPARE(job[static_cast<size_t>(i)].rect_mm, rects[static_cast<size_t>(i - 24)]);
    }

    // Start at label 7 of a 3 × 8 sheet: positions 1–6 stay empty.
    job = stock::sheet_job(a4_24, 20, 7);
    QCOMPARE(job.front().rect_mm, rects[6]);
    QCOMPARE(job[17].page, 0);
    QCOMPARE(job[17].rect_mm, rects[23]);
    QCOMPARE(job[18].page, 1);
    QCOMPARE(job[18].rect_mm, rects[0]);
    QCOMPARE(stock::sheet_job_pages(a4_24, 20, 7), 2);
    QCOMPARE(stock::sheet_job_pages(a4_24, 18, 7), 1);

    // Out-of-range start positions are clamped to the sheet.
    QCOMPARE(stock::sheet_job(a4_24, 1, 0).front().rect_mm, rects[0]);
    QCOMPARE(stock::sheet_job(a4_24, 1, 99).front().rect_mm, rects[23]);
    // No labels give no placements and no pages.
    QVERIFY(stock::sheet_job(a4_24, 0).empty());
    QCOMPARE(stock::sheet_job_pages(a4_24, 0), 0);
}

// The calibration offset moves every label by +1.5 mm across and −0.7 mm down and keeps its size.
// 35 labels on a 30-label sheet wrap, so placement 30 reuses position 0 on the second page.
void TestStock::sheet_job_offset() {
    const Template& letter_30 = BUILTIN_TEMPLATES.at(9);
    const std::vector<QRectF> rects = stock::label_rects_mm(letter_30);
    const std::vector<stock::Placement> job = stock::sheet_job(letter_30, 35, 1, QPointF(1.5, -0.7));
    for (size_t i = 0; i < job.size(); ++i) {
        const QRectF& expected = rects[i % rects.size()];
        QVERIFY(std::abs(job[i].rect_mm.left() - expected.left() - 1.5) < 1e-9);
        QVERIFY(std::abs(job[i].rect_mm.top() - expected.top() + 0.7) < 1e-9);
        QCOMPARE(job[i].rect_mm.size(), expected.size());
    }
}

// Pages and label sizes for an automatic grid, with the column and row counts it must produce. The
// grid starts 8 mm in and adds 2 mm between labels. For Letter with 66.7 mm labels, a third column
// would end at 8 + 2 × 68.7 + 66.7 = 212.1 mm. That is within the 215.9 mm page but past its right
// 8 mm margin at 207.9 mm, so 2 columns is expected.
void TestStock::automatic_grid_is_the_old_grid_data() {
    QTest::addColumn<double>("page_w");
    QTest::addColumn<double>("page_h");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::newRow("50x25 A4") << 210.0 << 297.0 << 50.0 << 25.0 << 3 << 10;
    QTest::newRow("66.7x25.4 Letter") << 215.9 << 279.4 << 66.7 << 25.4 << 2 << 9;
    QTest::newRow("40x25 Letter") << 215.9 << 279.4 << 40.0 << 25.0 << 4 << 9;
    // A label wider than the page still gets one column rather than none.
    QTest::newRow("250x40 A4") << 210.0 << 297.0 << 250.0 << 40.0 << 1 << 6;
    QTest::newRow("100x150 A4") << 210.0 << 297.0 << 100.0 << 150.0 << 1 << 1;
}

void TestStock::automatic_grid_is_the_old_grid() {
    QFETCH(double, page_w);
    QFETCH(double, page_h);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, cols);
    QFETCH(int, rows);
    const Template grid =
        stock::automatic_grid(QStringLiteral("g"), QStringLiteral("A4"), page_w, page_h, w, h);
    QCOMPARE(grid.cols, cols);
    QCOMPARE(grid.rows, rows);
    QCOMPARE(grid.labels_per_sheet(), cols * rows);
    const std::vector<QRectF> rects = stock::label_rects_mm(grid);
    QCOMPARE(rects.front(), QRectF(8, 8, w, h));  // inside the 8 mm margin
    // The last label is one pitch of size plus 2 mm per column and per row from the 8 mm corner.
    // For 50 × 25 on A4 that is 8 + 2 × 52 = 112 and 8 + 9 × 27 = 251.
    QCOMPARE(rects.back().topLeft(), QPointF(8 + (cols - 1) * (w + 2), 8 + (rows - 1) * (h + 2)));
}

// For a roll, the page is the label itself. The transform carries label coordinates onto that
// page, plus the calibration offset.
void TestStock::roll_page_turns_sideways() {
    stock::RollPage straight = stock::roll_page(50, 30, false, QPointF(1.5, -0.7));
    QCOMPARE(straight.page_mm, QSizeF(50, 30));
    QCOMPARE(straight.label_to_page.map(QPointF(0, 0)), QPointF(1.5, -0.7));
    QCOMPARE(straight.label_to_page.map(QPointF(50, 30)), QPointF(51.5, 29.3));

    stock::RollPage turned = stock::roll_page(50, 30, true);
    // Turned sideways, the page swaps to 30 × 50 and a label point (x, y) lands at (30 − y, x): a
    // quarter turn clockwise followed by a shift of the page width.
    QCOMPARE(turned.page_mm, QSizeF(30, 50));
    // The label's top-left corner goes to the page's top-right corner, its
    // bottom-right corner to the page's bottom-left.
    QCOMPARE(turned.label_to_page.map(QPointF(0, 0)), QPointF(30, 0));
    QCOMPARE(turned.label_to_page.map(QPointF(50, 30)), QPointF(0, 50));
    QCOMPARE(turned.label_to_page.mapRect(QRectF(0, 0, 50, 30)), QRectF(0, 0, 30, 50));

    // The calibration offset is along the page, after turning.
    stock::RollPage turned_offset = stock::roll_page(50, 30, true, QPointF(1.5, -0.7));
    // The offset is added after turning, so (0, 0) goes to (30 + 1.5, 0 − 0.7).
    QCOMPARE(turned_offset.label_to_page.map(QPointF(0, 0)), QPointF(31.5, -0.7));
}

// A 70 × 37 stock accepts sizes within 0.5 mm in each direction and rejects 0.6 mm off. Swapping
// width and height does not match.
void TestStock::size_matching() {
    Template s(QStringLiteral("s"), 70, 37);
    QVERIFY(stock::label_size_matches(s, 70, 37));
    QVERIFY(stock::label_size_matches(s, 70.5, 36.5));
    QVERIFY(!stock::label_size_matches(s, 70.6, 37));
    QVERIFY(!stock::label_size_matches(s, 37, 70));
}

// Search rows give the query text, a kind filter passed as an int, a page filter and the expected
// names in catalogue order.
void TestStock::search_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("names");
    const QStringList all = {"Avery 5160", "Herma 4360", "Dymo 11352", "Acme X-1"};
    QTest::newRow("everything") << "" << int(stock::KindFilter::Any) << "" << all;
    QTest::newRow("brand, any case") << "aVERY" << int(stock::KindFilter::Any) << ""
                                     << QStringList{"Avery 5160"};
    QTest::newRow("part number") << "4360" << int(stock::KindFilter::Any) << "" << QStringList{"Herma 4360"};
    // All words must appear, in any order: "labels address" finds Avery's "Address Labels" but not
    // Dymo's "Return Address".
    QTest::newRow("description words in any order")
        << "labels address" << int(stock::KindFilter::Any) << "" << QStringList{"Avery 5160"};
    QTest::newRow("size with x") << "70x37" << int(stock::KindFilter::Any) << "" << QStringList{"Herma 4360"};
    QTest::newRow("size with times sign")
        << QStringLiteral("70\u00D737") << int(stock::KindFilter::Any) << "" << QStringList{"Herma 4360"};
    // A size query is matched against the size rounded to one decimal place, so 66.7 × 25.4 finds
    // the 66.675 mm Avery label.
    QTest::newRow("size with spaces")
        << "66.7 x 25.4" << int(stock::KindFilter::Any) << "" << QStringList{"Avery 5160"};
    QTest::newRow("no match") << "zebra" << int(stock::KindFilter::Any) << "" << QStringList{};
    QTest::newRow("rolls") << "" << int(stock::KindFilter::Roll) << "" << QStringList{"Dymo 11352"};
    QTest::newRow("sheets") << "" << int(stock::KindFilter::Sheet) << ""
                            << QStringList{"Avery 5160", "Herma 4360", "Acme X-1"};
    QTest::newRow("A4") << "" << int(stock::KindFilter::Any) << "A4" << QStringList{"Herma 4360"};
    QTest::newRow("Letter") << "" << int(stock::KindFilter::Sheet) << "LETTER" << QStringList{"Avery 5160"};
    // The "other pages" choice finds the US-Legal sheet but not the Dymo roll, which has no page
    // at all.
    QTest::newRow("other pages") << "" << int(stock::KindFilter::Any) << stock::OTHER_PAGES
                                 << QStringList{"Acme X-1"};
    // Text and page filters must both hold: the Avery stock is on Letter, so asking for A4 finds
    // nothing.
    QTest::newRow("text and page") << "avery" << int(stock::KindFilter::Any) << "A4" << QStringList{};
}

void TestStock::search() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, page);
    QFETCH(QStringList, names);
    // Builds a stock. A null page makes it a roll, "custom" makes a sheet with no page name, and
    // any other page makes a sheet on that named page. Sheets get a placeholder 200 mm page and
    // one default layout.
    auto make = [](const char* brand, const char* part, const char* description, double w, double h,
                   const char* page) {
        Template s(QStringLiteral("%1 %2").arg(QLatin1String(brand), QLatin1String(part)), w, h,
                   page ? QStringLiteral("sheet") : QStringLiteral("roll"));
        s.brand = QLatin1String(brand);
        s.part = QLatin1String(part);
        s.description = QLatin1String(description);
        if (page) {
            if (QLatin1String(page) != QLatin1String("custom")) s.page = QLatin1String(page);
            s.page_width_mm = 200;
            s.page_height_mm = 200;
            s.layouts = {SheetLayout{}};
        }
        return s;
    };
    const std::vector<Template> stocks = {
        make("Avery", "5160", "Address Labels", 66.675, 25.4, "LETTER"),
        make("Herma", "4360", "Etiketten", 70, 37, "A4"),
        make("Dymo", "11352", "Return Address", 25, 54, nullptr),
        make("Acme", "X-1", "Legal sheet", 100, 50, "US-Legal"),
    };
    const stock::StockSearch search(stocks);
    const stock::StockFilter filter{text, static_cast<stock::KindFilter>(kind), page};
    QStringList found;
    // matching returns indices into stocks in catalogue order. These are turned into names to
    // compare with the expected list.
    for (int i : search.matching(filter)) found << stocks[static_cast<size_t>(i)].name;
    QCOMPARE(found, names);
    // The single-stock test must agree with the bulk result for each stock.
    for (size_t i = 0; i < stocks.size(); ++i)
        QCOMPARE(search.matches(i, filter), names.contains(stocks[i].name));
    // size_text rounds to one decimal place and joins the sizes with the multiplication sign
    // U+00D7: 66.675 becomes 66.7.
    QCOMPARE(stock::size_text(66.675, 25.4),
             QStringLiteral("66.7") + QChar(0x00D7) + QStringLiteral("25.4 mm"));
}

void TestStock::system_paper_data() {
    // The three columns are the values for LC_ALL, LC_PAPER and LANG, in that order; an empty
    // array leaves that one empty.
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("paper");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");
    // What glibc's locale data gives, whether or not the locale is installed here.
    QTest::newRow("Spain") << QByteArray() << QByteArray() << QByteArray("es_ES.UTF-8") << "A4";
    QTest::newRow("Mexico") << QByteArray() << QByteArray() << QByteArray("es_MX.UTF-8") << "LETTER";
    QTest::newRow("Chile") << QByteArray() << QByteArray() << QByteArray("es_CL.UTF-8") << "LETTER";
    QTest::newRow("Argentina") << QByteArray() << QByteArray() << QByteArray("es_AR.UTF-8") << "A4";
    QTest::newRow("United States") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << "LETTER";
    QTest::newRow("United Kingdom") << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8") << "A4";
    QTest::newRow("French Canada") << QByteArray() << QByteArray() << QByteArray("fr_CA.UTF-8") << "LETTER";
    QTest::newRow("Philippines") << QByteArray() << QByteArray() << QByteArray("fil_PH") << "LETTER";
    QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << "A4";
    // LC_PAPER over LANG, LC_ALL over both.
    QTest::newRow("LC_PAPER over LANG") << QByteArray() << QByteArray("es_MX.UTF-8") << QByteArray("es_ES.UTF-8")
                                        << "LETTER";
    QTest::newRow("LC_ALL over LC_PAPER") << QByteArray("es_ES.UTF-8") << QByteArray("en_US.UTF-8")
                                          << QByteArray("en_US.UTF-8") << "A4";
}

// Sets the row's locale variables through LocaleEnvironment and checks that system_paper names A4
// or LETTER for them.
void TestStock::system_paper() {
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, paper);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    const LocaleEnvironment environment(all, paper, lang);
    QCOMPARE(stock::system_paper(), expected);
}

// The shop's paper comes from the database once it is set, and no longer follows the locale of
// whoever runs the program.
void TestStock::shop_paper_is_kept_once() {
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("orlimba.db")));
    {
        // Nothing printed yet: the system's paper, and nothing written.
        const LocaleEnvironment mexico({}, {}, "es_MX.UTF-8");
        // With no stored setting, shop_paper falls back to the system paper, here Letter for
        // Mexico, and writes nothing to the "paper" setting, as the next line checks.
        QCOMPARE(stock::shop_paper(db), QStringLiteral("LETTER"));
        QCOMPARE(db.get_setting(QStringLiteral("paper")), QString());
        stock::set_shop_paper(db, QStringLiteral("LETTER"));
        // After Letter is stored, this call does not change what shop_paper returns later, as
        // shown at the end of the test.
        stock::set_shop_paper(db, QStringLiteral("Folio"));  // no automatic grid of that paper
    }
    // Run later from a terminal of another country: the shop's paper stays.
    const LocaleEnvironment spain({}, {}, "es_ES.UTF-8");
    // Under a Spanish locale the system now says A4, yet the stored Letter wins.
    QCOMPARE(stock::system_paper(), QStringLiteral("A4"));
    QCOMPARE(stock::shop_paper(db), QStringLiteral("LETTER"));
}

// Generates main with a QCoreApplication, since these tests need no GUI. The moc file is included
// here because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStock)
#include "test_stock.moc"
