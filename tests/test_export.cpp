// The designer's outputs: the 300 dpi image, PNG/JPEG export and printing a
// single label. Exports are read back from disk, prints are written as PDF
// through the real QPrinter path and rasterised with poppler, and barcodes
// are checked by decoding them with ZXing.
#include "output_support.h"
#include "print_script.h"
#include "db.h"
#include "i18n.h"
#include "ui/designer.h"
#include "ui/designer_window.h"
#include "ui/dialogs.h"
#include "document/items.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsRectItem>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

namespace {

const QString DEFAULT_CODE = QStringLiteral("4006381333931");

// The print dialog's script plus the save dialog's answer.
struct Script : PrintScript {
    QString save_answer;    // what the save dialog returns; empty = cancelled
    QStringList save_args;  // title, proposed name, filter of the last save dialog
};

class ScriptedDialogs : public ScriptedPrintDialogs {
public:
    explicit ScriptedDialogs(Script* script) : ScriptedPrintDialogs(script), _s(script) {}

    QString save_file_name(QWidget*, const QString& title, const QString& proposed,
                           const QString& filter) override {
        _s->save_args = {title, proposed, filter};
        return _s->save_answer;
    }

private:
    Script* _s;
};

// Pixels that belong to the blue selection marks (#1e88e5 and its antialiased edges).
int selection_blue_pixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qBlue(line[x]) - qRed(line[x]) > 60) ++count;
    }
    return count;
}

bool is_white(QRgb c) {
    return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
}
bool is_outline_grey(QRgb c) {
    // RGB (120, 120, 120) fully covering the pixel, give or take antialiasing.
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 110 && qRed(c) <= 160;
}

}  // namespace

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void image_size_rounds_half_to_even_data();
    void image_size_rounds_half_to_even();
    void image_shows_paper_and_inner_half_of_outline();
    void selection_marks_never_reach_the_output();
    void elements_outside_the_label_are_cut_off();

    void export_writes_the_format_of_the_suffix_data();
    void export_writes_the_format_of_the_suffix();
    void exported_barcode_decodes_including_unsaved_edits();
    void cancelled_export_writes_nothing();
    void failed_export_warns_instead_of_success_data();
    void failed_export_warns_instead_of_success();
    void export_texts_in_english();

    void print_puts_the_label_on_its_own_page();
    void print_scales_label_to_a_larger_page();
    void cancelled_print_prints_nothing();
    void print_that_cannot_begin_warns();

private:
    Script _script;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Database> _db;
    std::unique_ptr<DesignerWindow> _window;

    QString path(const QString& name) const { return _dir->filePath(name); }
    QString status() const { return _window->statusBar()->currentMessage(); }
};

void TestExport::init() {
    i18n::set_language(QStringLiteral("es"));
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _script = Script{};
    _script.output = path(QStringLiteral("print.pdf"));
    set_dialogs(std::make_unique<ScriptedDialogs>(&_script));
    _db = std::make_unique<Database>(path(QStringLiteral("data/orlimba.db")));
    _window = std::make_unique<DesignerWindow>(*_db);
}

void TestExport::cleanup() {
    _window.reset();
    _db.reset();
    set_dialogs(nullptr);
    i18n::set_language(QStringLiteral("es"));
    _dir.reset();
}

void TestExport::image_size_rounds_half_to_even_data() {
    QTest::addColumn<double>("w_mm");
    QTest::addColumn<double>("h_mm");
    QTest::addColumn<QSize>("size_px");

    QTest::newRow("50 x 30") << 50.0 << 30.0 << QSize(591, 354);
    QTest::newRow("100 x 150") << 100.0 << 150.0 << QSize(1181, 1772);
    QTest::newRow("66.7 x 25.4") << 66.7 << 25.4 << QSize(788, 300);
}

void TestExport::image_size_rounds_half_to_even() {
    QFETCH(double, w_mm);
    QFETCH(double, h_mm);
    QFETCH(QSize, size_px);

    _window->width_spin()->setValue(w_mm);
    _window->height_spin()->setValue(h_mm);
    QCOMPARE(_window->scene()->width_mm(), w_mm);
    QCOMPARE(_window->scene()->height_mm(), h_mm);

    const QImage image = _window->_render_image();
    QCOMPARE(image.size(), size_px);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // No physical resolution recorded: Qt's defaults stay.
    const QImage plain(1, 1, QImage::Format_ARGB32);
    QCOMPARE(image.dotsPerMeterX(), plain.dotsPerMeterX());
    QCOMPARE(image.dotsPerMeterY(), plain.dotsPerMeterY());

    // Half the resolution gives half the pixels, rounded the same way.
    const QImage half = _window->_render_image(150);
    QCOMPARE(half.width(), int(std::nearbyint(w_mm * 150 / 25.4)));
}

void TestExport::image_shows_paper_and_inner_half_of_outline() {
    // Default 50 x 30 label: nothing lies right of x = 47 mm or below y = 25.2 mm.
    const QImage image = _window->_render_image();
    QCOMPARE(image.size(), QSize(591, 354));
    const int w = image.width(), h = image.height();
    const int mid_y = 335;  // 28.4 mm: below every element
    const int mid_x = 575;  // 48.7 mm: right of every element

    QVERIFY(is_white(image.pixel(300, mid_y)));
    QVERIFY(is_white(image.pixel(mid_x, 300)));
    // Outline, 0.1 mm (1.2 px) inside each edge, then paper.
    struct Probe {
        QPoint edge, inside;
    };
    const Probe probes[] = {
        {{0, mid_y}, {3, mid_y}},
        {{w - 1, mid_y}, {w - 4, mid_y}},
        {{mid_x, 0}, {mid_x, 3}},
        {{mid_x, h - 1}, {mid_x, h - 4}},
    };
    for (const Probe& p : probes) {
        QVERIFY2(is_outline_grey(image.pixel(p.edge)),
                 qPrintable(QStringLiteral("edge %1,%2 is %3")
                                .arg(p.edge.x())
                                .arg(p.edge.y())
                                .arg(QColor(image.pixel(p.edge)).name())));
        QVERIFY(is_white(image.pixel(p.inside)));
    }
}

void TestExport::selection_marks_never_reach_the_output() {
    auto* scene = _window->scene();
    for (QGraphicsItem* item : scene->items())
        if (item->flags() & QGraphicsItem::ItemIsSelectable) item->setSelected(true);
    QVERIFY(scene->selectedItems().size() >= 2);

    const QImage image = _window->_render_image();
    QCOMPARE(selection_blue_pixels(image), 0);
    QVERIFY(scene->selectedItems().size() >= 2);  // output draws a scene of its own

    // The same through the render callback the batch dialog uses.
    _window->barcode_item()->setSelected(true);
    QImage page(400, 240, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    _window->_render_label(&painter, QRectF(page.rect()));
    painter.end();
    QCOMPARE(selection_blue_pixels(page), 0);
    QVERIFY(scene->selectedItems().size() >= 2);  // output draws a scene of its own
    QCOMPARE(decode(page), DEFAULT_CODE);
}

void TestExport::elements_outside_the_label_are_cut_off() {
    // A black box straddling the right edge and one wholly below the label.
    auto* straddling = new RectItem(20, 4, Qt::black, Qt::black);
    straddling->setPos(45, 2);
    _window->scene()->addItem(straddling);
    auto* outside = new RectItem(50, 10, Qt::black, Qt::black);
    outside->setPos(0, 40);
    _window->scene()->addItem(outside);

    const QImage image = _window->_render_image();
    QCOMPARE(image.size(), QSize(591, 354));
    // The inside part is drawn up to the edge; nothing moved or shrank.
    QCOMPARE(qRed(image.pixel(int(46 * 300 / 25.4), int(4 * 300 / 25.4))), 0);
    QCOMPARE(qRed(image.pixel(588, int(4 * 300 / 25.4))), 0);
    QVERIFY(is_white(image.pixel(300, 335)));
}

void TestExport::export_writes_the_format_of_the_suffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("proposed png") << "etiqueta.png" << QByteArray("png");
    QTest::newRow("jpg") << "label.jpg" << QByteArray("jpeg");
    QTest::newRow("upper-case JPG") << "LABEL.JPG" << QByteArray("jpeg");
    QTest::newRow("bmp") << "label.bmp" << QByteArray("bmp");
}

void TestExport::export_writes_the_format_of_the_suffix() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString file = path(name);
    _script.save_answer = file;

    _window->export_action()->trigger();

    QCOMPARE(_script.save_args,
             QStringList({QStringLiteral("Exportar etiqueta"), QStringLiteral("etiqueta.png"),
                          QStringLiteral("Imagen PNG (*.png)")}));
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), QSize(591, 354));
    QCOMPARE(status(), QStringLiteral("Exportado: ") + file);
    QVERIFY(_script.warnings.isEmpty());
}

void TestExport::exported_barcode_decodes_including_unsaved_edits() {
    const QString file = path(QStringLiteral("etiqueta.png"));
    _script.save_answer = file;
    _window->barcode_item()->setSelected(true);
    _window->export_action()->trigger();
    const QImage first(file);
    QVERIFY(!first.isNull());
    QCOMPARE(decode(first), DEFAULT_CODE);
    QCOMPARE(selection_blue_pixels(first), 0);
    QVERIFY(_window->barcode_item()->isSelected());  // output draws a scene of its own

    // An edit never saved is what the next export shows.
    _window->code_edit()->setText(QStringLiteral("SHOP-0042"));
    _window->_update_barcode();
    QVERIFY(QFile::remove(file));
    _window->export_action()->trigger();
    QCOMPARE(decode(QImage(file)), QStringLiteral("SHOP-0042"));
}

void TestExport::cancelled_export_writes_nothing() {
    _script.save_answer.clear();
    _window->export_action()->trigger();
    QCOMPARE(_script.save_args.size(), 3);
    QCOMPARE(QDir(_dir->path()).entryList(QStringList{QStringLiteral("*.png")}), QStringList());
    QVERIFY(status().isEmpty());
    QVERIFY(_script.warnings.isEmpty());
}

void TestExport::failed_export_warns_instead_of_success_data() {
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing folder") << "no-such-folder/etiqueta.png";
    QTest::newRow("unknown suffix") << "etiqueta.unknownformat";
    QTest::newRow("folder in the way") << "blocked";
}

void TestExport::failed_export_warns_instead_of_success() {
    QFETCH(QString, relative);
    const QString file = path(relative);
    if (relative == QLatin1String("blocked"))
        QVERIFY(QDir(_dir->path()).mkdir(relative + QStringLiteral(".png")));
    _script.save_answer = relative == QLatin1String("blocked") ? file + QStringLiteral(".png") : file;

    _window->export_action()->trigger();

    QCOMPARE(_script.warnings.size(), 1);
    const QStringList parts = _script.warnings[0].split(QLatin1Char('|'));
    QCOMPARE(parts[0], QStringLiteral("Exportar etiqueta"));
    QVERIFY2(parts[1].contains(_script.save_answer), qPrintable(parts[1]));
    QVERIFY(!QFileInfo(_script.save_answer).isFile());
    QVERIFY2(!status().startsWith(QStringLiteral("Exportado")), qPrintable(status()));
}

void TestExport::export_texts_in_english() {
    _window.reset();
    i18n::set_language(QStringLiteral("en"));
    _window = std::make_unique<DesignerWindow>(*_db);
    const QString file = path(QStringLiteral("label.png"));
    _script.save_answer = file;

    _window->export_action()->trigger();
    QCOMPARE(_script.save_args, QStringList({QStringLiteral("Export label"), QStringLiteral("etiqueta.png"),
                                             QStringLiteral("PNG image (*.png)")}));
    // The path is filled in after translation.
    QCOMPARE(status(), i18n::tr(QStringLiteral("Exportado: {path}")).replace(QStringLiteral("{path}"), file));
    QVERIFY(!status().startsWith(QStringLiteral("Exportado")));

    // The failure message is translated too.
    _script.save_answer = path(QStringLiteral("no-such-folder/label.png"));
    _window->export_action()->trigger();
    QCOMPARE(_script.warnings.size(), 1);
    QVERIFY(_script.warnings[0].startsWith(QStringLiteral("Export label|")));
    const QString text = _script.warnings[0].section(QLatin1Char('|'), 1);
    QVERIFY2(!text.startsWith(QStringLiteral("No se pudo")), qPrintable(text));
}

void TestExport::print_puts_the_label_on_its_own_page() {
    _window->barcode_item()->setSelected(true);
    _window->print_action()->trigger();

    QCOMPARE(_script.print_calls, 1);
    QCOMPARE(_script.offered_margins_mm, QMarginsF(0, 0, 0, 0));
    QCOMPARE(_script.offered_page_id, QPageSize::Custom);
    QVERIFY(std::abs(_script.offered_page_mm.width() - 50) < 0.25);
    QCOMPARE(status(), QStringLiteral("Enviado a la impresora"));
    QVERIFY(_window->barcode_item()->isSelected());  // output draws a scene of its own

    const PdfInfo pdf = read_pdf(_script.output);
    QCOMPARE(pdf.pages, 1);
    QVERIFY2(std::abs(pdf.page_mm.value(0).width() - 50) < 0.25 && std::abs(pdf.page_mm.value(0).height() - 30) < 0.25,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(pdf.page_mm.value(0).width()).arg(pdf.page_mm.value(0).height())));

    const QImage page = rasterise(_script.output, 1, 300, _dir->path());
    QVERIFY(std::abs(page.width() - 591) <= 2 && std::abs(page.height() - 354) <= 2);
    QCOMPARE(decode(page), DEFAULT_CODE);
    QCOMPARE(selection_blue_pixels(page), 0);
    // The label fills the page: its outline runs along the page's left edge.
    QVERIFY(!is_white(page.pixel(0, 335)));
    QVERIFY(is_white(page.pixel(4, 335)));
}

void TestExport::print_scales_label_to_a_larger_page() {
    // The user picks A4 in the system dialog: the label is scaled to the
    // page width (210 mm), so its bottom edge lies at 210 × 30 / 50 = 126 mm.
    _script.adjust = [](QPrinter* printer) { printer->setPageSize(QPageSize(QPageSize::A4)); };
    _window->print_action()->trigger();

    const PdfInfo pdf = read_pdf(_script.output);
    QCOMPARE(pdf.pages, 1);
    QVERIFY(std::abs(pdf.page_mm.value(0).width() - 210) < 0.5);

    const double px = 100 / 25.4;  // rasterised at 100 dpi
    const QImage page = rasterise(_script.output, 1, 100, _dir->path());
    const int x = int(200 * px);  // right of every element, inside the label
    QVERIFY(is_white(page.pixel(x, int(120 * px))));
    bool outline_found = false;
    for (int y = int(124 * px); y <= int(128 * px); ++y) outline_found |= !is_white(page.pixel(x, y));
    QVERIFY(outline_found);
    QVERIFY(is_white(page.pixel(x, int(131 * px))));
    QVERIFY(is_white(page.pixel(x, int(250 * px))));
    QCOMPARE(decode(page.copy(0, 0, page.width(), int(130 * px))), DEFAULT_CODE);
}

void TestExport::cancelled_print_prints_nothing() {
    _script.accept = false;
    _window->print_action()->trigger();
    QCOMPARE(_script.print_calls, 1);
    QVERIFY(!QFile::exists(_script.output));
    QVERIFY(status().isEmpty());
    QVERIFY(_script.warnings.isEmpty());
}

void TestExport::print_that_cannot_begin_warns() {
    _script.output = path(QStringLiteral("no-such-folder/print.pdf"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
    _window->print_action()->trigger();

    QCOMPARE(_script.print_calls, 1);
    QCOMPARE(_script.warnings.size(), 1);
    QVERIFY(status().isEmpty());
    QVERIFY(!QFile::exists(_script.output));
}

QTEST_MAIN(TestExport)
#include "test_export.moc"
