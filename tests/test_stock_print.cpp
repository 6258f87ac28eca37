// Printing onto real stock through the real print path: the batch dialog
// (and the designer's single print) write a PDF through the scripted print
// dialog, which is rasterised at 300 dpi and measured. The design is one
// black box covering the label, so every label is a black rectangle whose
// edges can be found to a hundredth of a millimetre.
#include <QFile>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "base/config.h"
#include "store/database.h"
#include "output_support.h"
#include "print_script.h"
#include "stock/catalogue.h"
#include "stock/print_settings.h"
#include "stock/sheet_layout.h"
#include "ui/designer/label_view.h"
#include "ui/designer/designer_window.h"
#include "ui/designer/output_actions.h"
#include "scene/items.h"
#include "ui/print/print_batch.h"
#include "ui/common/calibration_dialog.h"
#include "ui/print/stock_job.h"

namespace {

constexpr int DPI = 300;
constexpr double PX_PER_MM = DPI / 25.4;
constexpr double TOLERANCE_MM = 0.2;

// One page of a PDF as an 8-bit gray image at DPI.
QImage gray_page(const QString& pdf, int page, const QString& dir) {
    const QString prefix = dir + QStringLiteral("/gray%1").arg(page);
    QProcess::execute(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"), QString::number(DPI),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

double darkness(const QImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0.0;
    return (255 - image.constScanLine(y)[x]) / 255.0;
}

// A label drawn as a black box: where each of its edges really is.
struct Edges {
    std::optional<double> left, top, right,
        bottom;  // mm; none where a neighbour or the paper's edge hides it
};

// Measures an edge along a line across it, from 1 mm inside the label to
// `outside_mm` beyond it (less at the paper's edge): the ink on that line,
// summed, puts the edge to a fraction of a pixel.
double measure(const QImage& image, bool vertical_edge, double expected_mm, double along_mm, bool ink_before,
               double outside_mm = 1.0) {
    const double lo_mm = ink_before ? expected_mm - 1.0 : expected_mm - outside_mm;
    const double hi_mm = ink_before ? expected_mm + outside_mm : expected_mm + 1.0;
    const int first = static_cast<int>(std::floor(lo_mm * PX_PER_MM));
    const int last = static_cast<int>(std::ceil(hi_mm * PX_PER_MM)) - 1;
    const int fixed = static_cast<int>(std::floor(along_mm * PX_PER_MM));
    double ink = 0;
    for (int i = first; i <= last; ++i)
        ink += vertical_edge ? darkness(image, i, fixed) : darkness(image, fixed, i);
    // Ink runs from `first` up to the edge, or from the edge to last + 1.
    return (ink_before ? first + ink : last + 1 - ink) / PX_PER_MM;
}

Edges measure_box(const QImage& image, const QRectF& rect, const std::vector<QRectF>& others, QSizeF page) {
    Edges edges;
    // An edge is measurable when the strip beyond it (1 mm, or up to the
    // paper's edge) is clear of every other label: tiled stocks touch.
    auto clear = [&](const QRectF& beyond) {
        for (const QRectF& other : others)
            if (other.adjusted(-0.3, -0.3, 0.3, 0.3).intersects(beyond)) return false;
        return true;
    };
    const double mid_y = rect.center().y();
    const double mid_x = rect.center().x();
    const double room_left = std::clamp(rect.left(), 0.0, 1.0);
    const double room_right = std::clamp(page.width() - rect.right(), 0.0, 1.0);
    const double room_top = std::clamp(rect.top(), 0.0, 1.0);
    const double room_bottom = std::clamp(page.height() - rect.bottom(), 0.0, 1.0);
    if (clear(QRectF(rect.left() - room_left, mid_y - 0.5, room_left, 1.0)))
        edges.left = measure(image, true, rect.left(), mid_y, false, room_left);
    if (clear(QRectF(rect.right(), mid_y - 0.5, room_right, 1.0)))
        edges.right = measure(image, true, rect.right(), mid_y, true, room_right);
    if (clear(QRectF(mid_x - 0.5, rect.top() - room_top, 1.0, room_top)))
        edges.top = measure(image, false, rect.top(), mid_x, false, room_top);
    if (clear(QRectF(mid_x - 0.5, rect.bottom(), 1.0, room_bottom)))
        edges.bottom = measure(image, false, rect.bottom(), mid_x, true, room_bottom);
    return edges;
}

bool inked(const QImage& image, QPointF mm) {
    return darkness(image, static_cast<int>(mm.x() * PX_PER_MM), static_cast<int>(mm.y() * PX_PER_MM)) > 0.8;
}

// Checks that every label of `printed` is a black box at its place within
// TOLERANCE_MM and that every position of `empty` is blank.
// Counts the edges it measured in `measured_x` / `measured_y`: a tiled sheet
// hides the edges between neighbours, the paper's edge the outer ones.
void check_page(const QImage& image, const std::vector<QRectF>& printed, const std::vector<QRectF>& empty,
                QSizeF page, const QString& what, int* measured_x = nullptr, int* measured_y = nullptr) {
    QVERIFY2(!image.isNull(), qPrintable(what));
    for (size_t i = 0; i < printed.size(); ++i) {
        const QRectF& rect = printed[i];
        std::vector<QRectF> others;
        for (size_t j = 0; j < printed.size(); ++j)
            if (j != i) others.push_back(printed[j]);
        const QString where = QStringLiteral("%1, label %2 at (%3, %4)")
                                  .arg(what)
                                  .arg(i + 1)
                                  .arg(rect.left(), 0, 'f', 2)
                                  .arg(rect.top(), 0, 'f', 2);
        QVERIFY2(inked(image, rect.center()), qPrintable(where + QStringLiteral(": no box")));
        const Edges e = measure_box(image, rect, others, page);
        const std::pair<const std::optional<double>&, double> pairs[] = {
            {e.left, rect.left()}, {e.right, rect.right()}, {e.top, rect.top()}, {e.bottom, rect.bottom()}};
        for (const auto& [got, expected] : pairs) {
            if (!got) continue;
            int* count = &got == &e.left || &got == &e.right ? measured_x : measured_y;
            if (count) ++*count;
            QVERIFY2(std::abs(*got - expected) <= TOLERANCE_MM,
                     qPrintable(where +
                                QStringLiteral(": edge at %1 mm, expected %2 mm").arg(*got).arg(expected)));
        }
    }

    for (const QRectF& rect : empty) {
        bool covered = false;
        for (const QRectF& p : printed) covered = covered || p.contains(rect.center());
        if (!covered)
            QVERIFY2(!inked(image, rect.center()),
                     qPrintable(what + QStringLiteral(": position at (%1, %2) should be empty")
                                           .arg(rect.left())
                                           .arg(rect.top())));
    }
}

// A label scene holding one black box over the whole label.
std::unique_ptr<LabelScene> black_box_scene(double w, double h, double box_w = -1) {
    auto scene = std::make_unique<LabelScene>(w, h);
    // No border: a border is drawn on the box's edge and half of it would reach past the label.
    auto* box = new RectItem(box_w > 0 ? box_w : w, h, Qt::black, Qt::transparent);
    box->setPos(0, 0);
    scene->addItem(box);
    return scene;
}

const Template* installed(const QString& name) {
    for (const Template& s : stock::installed_catalogue())
        if (s.name == name) return &s;
    return nullptr;
}

// Installed stocks the sheet check prints: A4 and Letter, one layout and
// several, every unit the files use (in, mm, cm, pt), rectangles, rounds,
// ellipses and CDs, and one that is another part's equivalent.
const QStringList INSTALLED_SHEETS = {
    QStringLiteral("Avery 5160"),                          // Letter, inches
    QStringLiteral("Avery 8160"),                          // equivalent of 5160
    QStringLiteral("Avery 3274.2"),                        // Letter, round, inches
    QStringLiteral("Avery 6570"),                          // Letter, points
    QStringLiteral("Online Labels OL9990"),                // Letter, CD, inches
    QStringLiteral("Neato HandiCD-R"),                     // Letter, CD, bare numbers (points)
    QStringLiteral("Begalabel V-100"),                     // Letter, ellipse
    QStringLiteral("SheetLabels SL10"),                    // Letter, millimetres
    QStringLiteral("SheetLabels SL113"),                   // Letter, centimetres, two layouts
    QStringLiteral("Online Labels OL5050 (case first)"),   // Letter, two layouts
    QStringLiteral("Online Labels OL9985 (case second)"),  // Letter, two layouts
    QStringLiteral("Meritline 176-020-001"),               // Letter, points, two layouts
    QStringLiteral("Stomper PRO Zip"),                     // Letter, points, two layouts
    QStringLiteral("Online Labels OL9600 (spin label)"),   // Letter, two layouts
    QStringLiteral("Avery L4730"),                         // A4, millimetres, 270 labels
    QStringLiteral("Avery 7160"),                          // A4, bare numbers (points)
    QStringLiteral("Avery 6121"),                          // A4, points
    QStringLiteral("Rayfilm SCD1"),                        // A4, CD
    QStringLiteral("Endisch 6406342x"),                    // A4, ellipse
    QStringLiteral("Endisch 6500012x"),                    // A4, round
    QStringLiteral("Desmat A4ST-3CD"),                     // A4, several layouts
    QStringLiteral("Rayfilm CD06 (box)"),                  // A4, two layouts
};

}  // namespace

class TestStockPrint : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Printing settings are this computer's (config.json): each test starts without them.
        QFile::remove(config::config_file());
        _dir = std::make_unique<QTemporaryDir>();
        _script = PrintScript{};
        _script.output = _dir->filePath(QStringLiteral("job.pdf"));
        set_dialogs(std::make_unique<ScriptedPrintDialogs>(&_script));
    }
    void cleanup() {
        set_dialogs(nullptr);
        _dir.reset();
    }

    void sheet_jobs_land_on_the_stock_data() {
        QTest::addColumn<QString>("name");
        for (int i = 9; i < 13; ++i) {
            const QString name = BUILTIN_TEMPLATES.at(static_cast<size_t>(i)).name;
            QTest::newRow(qPrintable(name)) << name;
        }
        for (const QString& name : INSTALLED_SHEETS) QTest::newRow(qPrintable(name)) << name;
    }

    // One sheet plus three labels: every box at its die cut, three on page 2.
    void sheet_jobs_land_on_the_stock() {
        QFETCH(QString, name);
        Template stock;
        bool found = false;
        for (const Template& b : BUILTIN_TEMPLATES)
            if (b.name == name) stock = b, found = true;
        if (!found) {
            const Template* s = installed(name);
            if (!s && stock::installed_catalogue().empty()) QSKIP("glabels-data is not installed");
            QVERIFY2(s, qPrintable(name + QStringLiteral(" is not in the installed catalogue")));
            stock = *s;
        }
        QVERIFY(stock.is_sheet());
        QVERIFY2(stock.labels_per_sheet() >= 3, "page 2 must hold three labels");
        const auto scene = black_box_scene(stock.width_mm, stock.height_mm);
        PrintBatchDialog dialog(
            nullptr, stock.width_mm, stock.height_mm,
            [&scene](QPainter* p, const QRectF& target) { scene->render_label(p, target); });
        dialog.mode_sheet->setChecked(true);
        const int index = dialog.sheet_combo->findData(name);
        QVERIFY2(index >= 0, qPrintable(name + QStringLiteral(" is not offered for its own label size")));
        dialog.sheet_combo->setCurrentIndex(index);
        const int per_sheet = stock.labels_per_sheet();
        QCOMPARE(dialog.stock_job().start_spin->maximum(), per_sheet);
        dialog.qty->setValue(per_sheet + 3);
        press_print(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const PdfInfo info = read_pdf(_script.output);
        QCOMPARE(info.pages, 2);
        const QSizeF page(stock.page_width_mm, stock.page_height_mm);
        QVERIFY2(
            std::abs(info.page_mm[0].width() - page.width()) < 0.5 &&
                std::abs(info.page_mm[0].height() - page.height()) < 0.5,
            qPrintable(
                QStringLiteral("page %1 x %2").arg(info.page_mm[0].width()).arg(info.page_mm[0].height())));
        const std::vector<QRectF> rects = stock::label_rects_mm(stock);
        int across = 0, down = 0;
        check_page(gray_page(_script.output, 1, _dir->path()), rects, {}, page,
                   name + QStringLiteral(" page 1"), &across, &down);
        const std::vector<QRectF> three(rects.begin(), rects.begin() + 3);
        const std::vector<QRectF> rest(rects.begin() + 3, rects.end());
        check_page(gray_page(_script.output, 2, _dir->path()), three, rest, page,
                   name + QStringLiteral(" page 2"), &across, &down);
        // Both directions were measured somewhere in the job.
        QVERIFY2(across > 0 && down > 0,
                 qPrintable(QStringLiteral("edges measured: %1, %2").arg(across).arg(down)));
    }

    // Start at label 7 of a 3 × 8 sheet: positions 1–6 stay empty.
    void start_position_leaves_earlier_labels_empty() {
        const Template& stock = BUILTIN_TEMPLATES.at(11);  // A4, 3 × 8
        const auto scene = black_box_scene(stock.width_mm, stock.height_mm);
        PrintBatchDialog dialog(
            nullptr, stock.width_mm, stock.height_mm,
            [&scene](QPainter* p, const QRectF& target) { scene->render_label(p, target); });
        dialog.mode_sheet->setChecked(true);
        dialog.sheet_combo->setCurrentIndex(dialog.sheet_combo->findData(stock.name));
        dialog.stock_job().start_spin->setValue(7);
        dialog.qty->setValue(20);
        press_print(dialog);
        QCOMPARE(read_pdf(_script.output).pages, 2);
        const std::vector<QRectF> rects = stock::label_rects_mm(stock);
        const QSizeF page(stock.page_width_mm, stock.page_height_mm);
        check_page(gray_page(_script.output, 1, _dir->path()), {rects.begin() + 6, rects.end()},
                   {rects.begin(), rects.begin() + 6}, page, QStringLiteral("page 1"));
        check_page(gray_page(_script.output, 2, _dir->path()), {rects.begin(), rects.begin() + 2},
                   {rects.begin() + 2, rects.end()}, page, QStringLiteral("page 2"));
    }

    // The automatic grid is the grid of before: 8 mm margins, 2 mm gaps.
    void automatic_grid_is_the_default_without_a_matching_stock() {
        const auto scene = black_box_scene(45, 20);
        PrintBatchDialog dialog(
            nullptr, 45, 20, [&scene](QPainter* p, const QRectF& target) { scene->render_label(p, target); });
        QCOMPARE(dialog.sheet_combo->count(), 2);
        QCOMPARE(dialog.sheet_combo->itemText(0), QStringLiteral("A4 — rejilla automática"));
        QCOMPARE(dialog.sheet_combo->itemText(1), QStringLiteral("Carta — rejilla automática"));
        // The grid of the system's paper first (test_print_batch's automatic_grid_is_the_shop_paper).
        QCOMPARE(dialog.sheet_combo->currentData().toString(), QStringLiteral("auto:") + stock::system_paper());
        dialog.mode_sheet->setChecked(true);
        dialog.sheet_combo->setCurrentIndex(0);
        dialog.qty->setValue(5);
        press_print(dialog);
        QCOMPARE(_script.offered_page_id, QPageSize::A4);
        std::vector<QRectF> expected;
        for (int i = 0; i < 5; ++i) expected.emplace_back(8 + i % 4 * 47.0, 8 + i / 4 * 22.0, 45, 20);
        check_page(gray_page(_script.output, 1, _dir->path()), expected, {}, QSizeF(210, 297),
                   QStringLiteral("automatic A4"));
    }

    // Calibration (1.5, −0.7) moves the labels of sheet, roll and single
    // jobs by exactly that; it is kept per printer and survives a restart.
    void calibration_moves_every_job() {
        const QString db_path = _dir->filePath(QStringLiteral("orlimba.db"));
        const QPointF offset(1.5, -0.7);
        {
            Database db(db_path);
            stock::set_calibration_offset(QStringLiteral("PDF"), offset);
            stock::set_calibration_offset(QStringLiteral("Zebra"), QPointF(-3, 2));
        }
        Database db(db_path);  // reopened, as after a restart
        QCOMPARE(stock::calibration_offset(QStringLiteral("PDF")), offset);
        QCOMPARE(stock::calibration_offset(QStringLiteral("Zebra")), QPointF(-3, 2));
        QCOMPARE(stock::calibration_offset(QStringLiteral("Other")), QPointF(0, 0));

        // Sheets.
        const Template& stock = BUILTIN_TEMPLATES.at(10);  // Letter, 3 × 8
        auto scene = black_box_scene(stock.width_mm, stock.height_mm);
        {
            PrintBatchDialog dialog(nullptr, stock.width_mm, stock.height_mm,
                                    [&scene](QPainter* p, const QRectF& t) { scene->render_label(p, t); });
            dialog.use_store(&db, std::nullopt);
            dialog.mode_sheet->setChecked(true);
            dialog.sheet_combo->setCurrentIndex(dialog.sheet_combo->findData(stock.name));
            dialog.qty->setValue(27);
            press_print(dialog);
            std::vector<QRectF> rects = stock::label_rects_mm(stock);
            for (QRectF& r : rects) r.translate(offset);
            const QSizeF page(stock.page_width_mm, stock.page_height_mm);
            check_page(gray_page(_script.output, 1, _dir->path()), rects, {}, page,
                       QStringLiteral("calibrated"));
            check_exact_shift(gray_page(_script.output, 1, _dir->path()), stock::label_rects_mm(stock)[0],
                              offset);
        }

        // Roll: the label-sized page, the box moved by the offset.
        scene = black_box_scene(50, 30);
        {
            PrintBatchDialog dialog(nullptr, 50, 30,
                                    [&scene](QPainter* p, const QRectF& t) { scene->render_label(p, t); });
            dialog.use_store(&db, std::nullopt);
            dialog.qty->setValue(3);
            press_print(dialog);
            QCOMPARE(read_pdf(_script.output).pages, 3);
            for (int page = 1; page <= 3; ++page) {
                const QImage image = gray_page(_script.output, page, _dir->path());
                // Left edge at 1.5 mm, bottom edge at 29.3 mm; the rest is off the page.
                const double left = measure(image, true, 1.5, 15, false);
                QVERIFY2(std::abs(left - 1.5) < 0.05, qPrintable(QString::number(left)));
                const double bottom = measure(image, false, 29.3, 25, true);
                QVERIFY2(std::abs(bottom - 29.3) < 0.05, qPrintable(QString::number(bottom)));
                QVERIFY(!inked(image, QPointF(0.7, 15)));
            }
        }

        // A single label from the designer: a saved design holding one black
        // box 5 mm from the label's corner.
        const QString box_only = QStringLiteral(
            "{\"items\": [{\"kind\": \"rect\", \"x\": 5.0, \"y\": 5.0, \"w\": 30.0, \"h\": 15.0, "
            "\"rot\": 0.0, \"fill\": \"#ff000000\", \"border\": \"#00000000\"}]}");
        const QString plain = _dir->filePath(QStringLiteral("plain.pdf"));
        {
            // The same printer without its calibration (it is this computer's,
            // whatever the store), then calibrated again.
            stock::set_calibration_offset(QStringLiteral("PDF"), QPointF(0, 0));
            Database other(_dir->filePath(QStringLiteral("other.db")));
            DesignerWindow uncalibrated(other, other.save_design(QStringLiteral("box"), 50, 30, box_only));
            _script.output = plain;
            uncalibrated.output_actions().print();
            stock::set_calibration_offset(QStringLiteral("PDF"), offset);
        }
        DesignerWindow window(db, db.save_design(QStringLiteral("box"), 50, 30, box_only));
        _script.output = _dir->filePath(QStringLiteral("single.pdf"));
        window.output_actions().print();
        const QImage before = gray_page(plain, 1, _dir->path());
        const QImage after = gray_page(_script.output, 1, _dir->path());
        QVERIFY(std::abs(measure(before, true, 5, 12, false) - 5) < 0.05);
        QVERIFY(std::abs(measure(before, false, 5, 20, false) - 5) < 0.05);
        const double left = measure(after, true, 6.5, 12, false);
        const double top = measure(after, false, 4.3, 20, false);
        QVERIFY2(std::abs(left - 6.5) < 0.05 && std::abs(top - 4.3) < 0.05,
                 qPrintable(QStringLiteral("box at (%1, %2)").arg(left).arg(top)));
    }

    // "Girar 90°": a page of the label's size turned, the label turned a
    // quarter clockwise onto it; remembered for the printer.
    void sideways_roll() {
        const QString db_path = _dir->filePath(QStringLiteral("orlimba.db"));
        // The label's left third is black: turned clockwise, it is the page's top third.
        const auto scene = black_box_scene(60, 30, 20);
        {
            Database db(db_path);
            PrintBatchDialog dialog(nullptr, 60, 30,
                                    [&scene](QPainter* p, const QRectF& t) { scene->render_label(p, t); });
            dialog.use_store(&db, std::nullopt);
            QVERIFY(!dialog.stock_job().rotate_check->isChecked());
            QVERIFY(dialog.stock_job().rotate_check->isEnabled());
            dialog.stock_job().rotate_check->setChecked(true);
            dialog.qty->setValue(2);
            press_print(dialog);
            const PdfInfo info = read_pdf(_script.output);
            QCOMPARE(info.pages, 2);
            QVERIFY(std::abs(info.page_mm[0].width() - 30) < 0.5 &&
                    std::abs(info.page_mm[0].height() - 60) < 0.5);
            const QImage image = gray_page(_script.output, 2, _dir->path());
            QVERIFY(std::abs(measure(image, false, 20, 15, true) - 20) < TOLERANCE_MM);
            QVERIFY(inked(image, QPointF(15, 10)));
            QVERIFY(!inked(image, QPointF(15, 40)));
        }
        Database db(db_path);
        QVERIFY(stock::roll_rotated(QStringLiteral("PDF")));
        QVERIFY(!stock::roll_rotated(QStringLiteral("Zebra")));
        PrintBatchDialog again(nullptr, 60, 30, [](QPainter*, const QRectF&) {});
        again.use_store(&db, std::nullopt);
        QVERIFY(again.stock_job().rotate_check->isChecked());
        again.mode_sheet->setChecked(true);
        QVERIFY(!again.stock_job().rotate_check->isEnabled());
    }

    // The selector offers stocks cut for the label first and remembers the
    // choice per design.
    void stock_choice_per_design() {
        Database db(_dir->filePath(QStringLiteral("orlimba.db")));
        const Template& a4_24 = BUILTIN_TEMPLATES.at(11);
        PrintBatchDialog dialog(nullptr, 70.3, 36.8, [](QPainter*, const QRectF&) {});  // within 0.5 mm
        dialog.use_store(&db, 7);
        QCOMPARE(dialog.sheet_combo->itemData(0).toString(), a4_24.name);
        QCOMPARE(dialog.sheet_combo->currentIndex(), 0);
        QCOMPARE(dialog.sheet_combo->itemText(dialog.sheet_combo->count() - 2),
                 QStringLiteral("A4 — rejilla automática"));
        for (int i = 0; i < dialog.sheet_combo->count() - 2; ++i) {
            const QString key = dialog.sheet_combo->itemData(i).toString();
            const Template* s = installed(key);
            if (key != a4_24.name) QVERIFY2(s && stock::label_size_matches(*s, 70.3, 36.8), qPrintable(key));
        }
        QVERIFY(!dialog.sheet_combo->isEnabled());
        QVERIFY(!dialog.stock_job().start_spin->isEnabled());
        dialog.mode_sheet->setChecked(true);
        QVERIFY(dialog.sheet_combo->isEnabled());
        dialog.sheet_combo->setCurrentIndex(dialog.sheet_combo->count() - 2);  // A4 automatic
        dialog.qty->setValue(1);
        press_print(dialog);
        QCOMPARE(stock::design_stock(db, 7), QStringLiteral("auto:A4"));
        QVERIFY(stock::design_stock(db, 8).isEmpty());

        PrintBatchDialog again(nullptr, 70.3, 36.8, [](QPainter*, const QRectF&) {});
        again.use_store(&db, 7);
        QCOMPARE(again.sheet_combo->currentIndex(), again.sheet_combo->count() - 2);
        PrintBatchDialog other(nullptr, 70.3, 36.8, [](QPainter*, const QRectF&) {});
        other.use_store(&db, 8);
        QCOMPARE(other.sheet_combo->currentIndex(), 0);
    }

    void calibration_dialog() {
        Database db(_dir->filePath(QStringLiteral("orlimba.db")));
        stock::set_calibration_offset(QStringLiteral("PDF"), QPointF(0.4, 0.2));
        const Template& stock = BUILTIN_TEMPLATES.at(9);
        CalibrationDialog dialog(nullptr, db, stock, QStringLiteral("PDF"));
        QCOMPARE(dialog.printer_combo->currentData().toString(), QStringLiteral("PDF"));
        QCOMPARE(dialog.x_spin->value(), 0.4);
        QCOMPARE(dialog.y_spin->value(), 0.2);
        QCOMPARE(dialog.x_spin->minimum(), -10.0);
        QCOMPARE(dialog.x_spin->maximum(), 10.0);
        QCOMPARE(dialog.y_spin->singleStep(), 0.1);
        dialog.x_spin->setValue(1.5);
        dialog.y_spin->setValue(-0.7);

        // The test page: every outline of the stock, shifted, with a cross in each.
        dialog.test_page_btn->click();
        QCOMPARE(_script.print_calls, 1);
        QCOMPARE(read_pdf(_script.output).pages, 1);
        const QImage image = gray_page(_script.output, 1, _dir->path());
        for (const QRectF& r : stock::label_rects_mm(stock)) {
            const QRectF s = r.translated(1.5, -0.7);
            QVERIFY(darkness(image, int(s.center().x() * PX_PER_MM), int(s.center().y() * PX_PER_MM)) > 0.3 ||
                    darkness(image, int(s.center().x() * PX_PER_MM) + 1, int(s.center().y() * PX_PER_MM)) >
                        0.3);
            // Outline: ink on the left edge, none 1 mm inside it away from the cross.
            double edge = 0;
            for (int dx = -2; dx <= 2; ++dx)
                edge += darkness(image, int(s.left() * PX_PER_MM) + dx, int((s.top() + 3) * PX_PER_MM));
            QVERIFY(edge > 0.3);
            QVERIFY(darkness(image, int((s.left() + 1) * PX_PER_MM), int((s.top() + 3) * PX_PER_MM)) < 0.1);
        }
        QCOMPARE(stock::calibration_offset(QStringLiteral("PDF")), QPointF(0.4, 0.2));  // not yet stored

        for (QAbstractButton* b : dialog.buttons->buttons())
            if (dialog.buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) b->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(stock::calibration_offset(QStringLiteral("PDF")), QPointF(1.5, -0.7));
    }

    void calibration_values_are_kept_in_range() {
        Database db(_dir->filePath(QStringLiteral("orlimba.db")));
        stock::set_calibration_offset(QStringLiteral("P"), QPointF(12.34, -0.06));
        QCOMPARE(stock::calibration_offset(QStringLiteral("P")), QPointF(10, -0.1));
        config::set_local_settings({{QStringLiteral("printer/Q/offset_mm"), QStringLiteral("bad")}});
        QCOMPARE(stock::calibration_offset(QStringLiteral("Q")), QPointF(0, 0));
    }

private:
    static void press_print(PrintBatchDialog& dialog) {
        for (QAbstractButton* b : dialog.buttons->buttons())
            if (dialog.buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) b->click();
    }

    // A free-standing label's left and top edges are moved by exactly `offset`.
    static void check_exact_shift(const QImage& image, const QRectF& uncalibrated, QPointF offset) {
        const double left =
            measure(image, true, uncalibrated.left() + offset.x(), uncalibrated.center().y(), false);
        const double top =
            measure(image, false, uncalibrated.top() + offset.y(), uncalibrated.center().x(), false);
        QVERIFY2(std::abs(left - uncalibrated.left() - offset.x()) < 0.05, qPrintable(QString::number(left)));
        QVERIFY2(std::abs(top - uncalibrated.top() - offset.y()) < 0.05, qPrintable(QString::number(top)));
    }

    std::unique_ptr<QTemporaryDir> _dir;
    PrintScript _script;
};

QTEST_MAIN(TestStockPrint)
#include "test_stock_print.moc"
