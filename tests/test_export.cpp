// The designer's outputs: the 300 dpi image, PNG/JPEG export and printing a
// single label. Exports are read back from disk, prints are written as PDF
// through the real QPrinter path and rasterised with poppler, and barcodes
// are checked by decoding them with ZXing.
#include "base/config.h"
#include "output_support.h"
#include "print_script.h"
#include "store/database.h"
#include "base/i18n.h"
#include "ui/designer/label_view.h"
#include "ui/designer/designer_window.h"
#include "ui/designer/output_actions.h"
#include "ui/common/dialogs.h"
#include "scene/items.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsRectItem>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolBar>
#include <QAction>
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

// The barcode value a fresh design window starts with; decoded outputs are compared against it,
// and the sample-code question quotes it.
const QString DEFAULT_CODE = QStringLiteral("4006381333931");

// The print dialog's script plus the save dialog's answer.
struct Script : PrintScript {
    QString save_answer;    // what the save dialog returns; empty = cancelled
    QStringList save_args;  // title, proposed name, filter of the last save dialog
};

// Adds a save dialog to the scripted print dialogs. It keeps only a pointer to the shared Script,
// so the Script must outlive it; TestExport does this by holding the Script as a member.
class ScriptedDialogs : public ScriptedPrintDialogs {
public:
    explicit ScriptedDialogs(Script* script) : ScriptedPrintDialogs(script), _s(script) {}

    // Records title, proposed name and filter so tests can check what the dialog was offered, then
    // answers with save_answer; the parent widget is ignored.
    QString save_file_name(QWidget*, const QString& title, const QString& proposed,
                           const QString& filter) override {
        _s->save_args = {title, proposed, filter};
        return _s->save_answer;
    }

private:
    // The same Script the base class was given, not owned here.
    Script* _s;
};

// Pixels that belong to the blue selection marks (#1e88e5 and its antialiased edges).
int selection_blue_pixels(const QImage& image) {
    // Converting to RGB32 lets each scanline be read as QRgb whatever the source format, and drops
    // alpha from the test.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        // A pixel counts when blue exceeds red by more than 60. For #1e88e5, red is 30 and blue is
        // 229, a difference of 199, so it counts. Black, white and grey have equal channels, so
        // barcode bars, text and the grey outline never count.
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qBlue(line[x]) - qRed(line[x]) > 60) ++count;
    }
    return count;
}

// Every channel must be at least 250. Pure white passes; the (120,120,120) on-screen outline
// fails.
bool is_white(QRgb c) {
    return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
}

}  // namespace

// Each test slot runs between init and cleanup with a fresh temporary folder, database and
// designer window. The matching _data slot supplies its rows.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void image_size_rounds_half_to_even_data();
    void image_size_rounds_half_to_even();
    void output_has_no_on_screen_frame();
    void selection_marks_never_reach_the_output();
    void elements_outside_the_label_are_cut_off();

    void export_writes_the_format_of_the_suffix_data();
    void export_writes_the_format_of_the_suffix();
    void exported_barcode_decodes_including_unsaved_edits();
    void cancelled_export_writes_nothing();
    void failed_export_warns_instead_of_success_data();
    void failed_export_warns_instead_of_success();
    void export_texts_in_english();
    void export_never_writes_over_the_store();

    void print_puts_the_label_on_its_own_page();
    void print_keeps_the_label_paper();
    void name_without_image_suffix_gets_png_data();
    void name_without_image_suffix_gets_png();
    void export_proposes_name_in_last_folder();
    void export_pdf_writes_one_vector_page();
    void sample_code_asks_once_before_output();
    void cancelled_print_prints_nothing();
    void print_that_cannot_begin_warns();

private:
    // The dialogs point at this object, so init resets it by assignment, which keeps its address,
    // rather than replacing it.
    Script _script;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Database> _db;
    std::unique_ptr<DesignerWindow> _window;

    // Every file a test writes or reads lives in the per-test temporary folder.
    QString path(const QString& name) const { return _dir->filePath(name); }
    // The status bar's current message. Tests treat an empty message as nothing having been
    // reported.
    QString status() const { return _window->statusBar()->currentMessage(); }
};

void TestExport::init() {
    // Printing settings are this computer's (config.json): each test starts without them.
    QFile::remove(config::config_file());
    // The language is set before the window is built. export_texts_in_english shows a window keeps
    // the texts of the language active when it was made.
    i18n::set_language(QStringLiteral("es"));
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    // Clears the answers, counters and recorded calls left by the previous test.
    _script = Script{};
    // The scripted print writes its PDF here, where the print tests read it back.
    _script.output = path(QStringLiteral("print.pdf"));
    set_dialogs(std::make_unique<ScriptedDialogs>(&_script));
    // The database sits in a data/ subfolder. export_never_writes_over_the_store links to this
    // same path.
    _db = std::make_unique<Database>(path(QStringLiteral("data/orlimba.db")));
    _window = std::make_unique<DesignerWindow>(*_db);
}

// Teardown runs in reverse order of setup. The window goes before the database it was built on,
// and the temporary folder goes last so its files are removed after the database is closed.
void TestExport::cleanup() {
    _window.reset();
    _db.reset();
    set_dialogs(nullptr);
    // Some tests switch to English, so Spanish is restored for the next one.
    i18n::set_language(QStringLiteral("es"));
    _dir.reset();
}

// At 300 dpi a millimetre is 300/25.4 pixels. So 50 mm gives 590.55, rounded to 591, and 30 mm
// gives 354.33, rounded to 354. Likewise 150 mm gives 1771.65, rounded to 1772; 66.7 mm gives
// 787.80, rounded to 788; 25.4 mm gives exactly 300.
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

    // Setting the spin boxes is how the user resizes the label; the next two checks confirm the
    // scene follows.
    _window->width_spin()->setValue(w_mm);
    _window->height_spin()->setValue(h_mm);
    QCOMPARE(_window->scene()->width_mm(), w_mm);
    QCOMPARE(_window->scene()->height_mm(), h_mm);

    const QImage image = _window->output_actions().render_image();
    QCOMPARE(image.size(), size_px);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The image records its resolution, so a saved PNG says 300 dpi.
    QCOMPARE(image.dotsPerMeterX(), 11811);
    QCOMPARE(image.dotsPerMeterY(), 11811);

    // Half the resolution gives half the pixels, rounded the same way.
    const QImage half = _window->output_actions().render_image(150);
    // std::nearbyint rounds in the current rounding mode, which by default sends halves to the
    // even neighbour.
    QCOMPARE(half.width(), int(std::nearbyint(w_mm * 150 / 25.4)));
}

void TestExport::output_has_no_on_screen_frame() {
    // Default 50 x 30 label: nothing lies right of x = 47 mm or below y = 25.2 mm.
    // The grey outline that marks the label's edge on screen never reaches
    // an image; the canvas keeps it.
    const QImage image = _window->output_actions().render_image();
    QCOMPARE(image.size(), QSize(591, 354));
    const int w = image.width(), h = image.height();
    // 335 px times 25.4/300 is 28.36 mm, and 575 px is 48.68 mm. Both lie inside the label but
    // clear of its elements, so only a frame could colour them.
    const int mid_y = 335;  // 28.4 mm: below every element
    const int mid_x = 575;  // 48.7 mm: right of every element
    // The outermost row and column, plus the one just inside, are checked, so an outline drawn on
    // either side of the edge pixel would be caught.
    for (const QPoint& edge : {QPoint(0, mid_y), QPoint(w - 1, mid_y), QPoint(mid_x, 0), QPoint(mid_x, h - 1),
                               QPoint(1, mid_y), QPoint(mid_x, 1)}) {
        QVERIFY2(is_white(image.pixel(edge)), qPrintable(QStringLiteral("edge %1,%2 is %3")
                                                              .arg(edge.x())
                                                              .arg(edge.y())
                                                              .arg(QColor(image.pixel(edge)).name())));
    }
    // The outline is still on the canvas, grey and not NoPen. So the white edges come from the
    // output leaving it out, not from there being no outline.
    QCOMPARE(_window->scene()->label_rect()->pen().color(), QColor(120, 120, 120));
    QVERIFY(_window->scene()->label_rect()->pen().style() != Qt::NoPen);
}

void TestExport::selection_marks_never_reach_the_output() {
    auto* scene = _window->scene();
    // Selecting every selectable item puts selection marks on at least the barcode and one more
    // element.
    for (QGraphicsItem* item : scene->items())
        if (item->flags() & QGraphicsItem::ItemIsSelectable) item->setSelected(true);
    QVERIFY(scene->selectedItems().size() >= 2);

    const QImage image = _window->output_actions().render_image();
    QCOMPARE(selection_blue_pixels(image), 0);
    // The live scene keeps its selection: rendering neither clears it nor draws it.
    QVERIFY(scene->selectedItems().size() >= 2);  // output draws a scene of its own

    // The same through the render callback the batch dialog uses.
    _window->barcode_item()->setSelected(true);
    // The batch dialog's path draws the label into whatever rectangle it is given on the caller's
    // painter.
    QImage page(400, 240, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    _window->output_actions().render_label(&painter, QRectF(page.rect()));
    // The painter must end before the image's pixels are read.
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

    const QImage image = _window->output_actions().render_image();
    // The image keeps the label's size rather than growing to include the boxes.
    QCOMPARE(image.size(), QSize(591, 354));
    // The inside part is drawn up to the edge; nothing moved or shrank.
    QCOMPARE(qRed(image.pixel(int(46 * 300 / 25.4), int(4 * 300 / 25.4))), 0);
    // Pixel 588 is 49.78 mm, three pixels before the image's right edge, and is still black.
    QCOMPARE(qRed(image.pixel(588, int(4 * 300 / 25.4))), 0);
    // The box below the label leaves no trace inside it.
    QVERIFY(is_white(image.pixel(300, 335)));
}

void TestExport::export_writes_the_format_of_the_suffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");

    // The content format reported for JPEG is "jpeg", whichever suffix the name used. The
    // upper-case row shows suffix matching ignores case.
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

    // The dialog always proposes the design's name with .png and a PNG filter, whatever the user
    // then types.
    QCOMPARE(_script.save_args,
             QStringList({QStringLiteral("Exportar etiqueta"), _window->design_name() + QStringLiteral(".png"),
                          QStringLiteral("Imagen PNG (*.png)")}));
    QImageReader reader(file);
    // Reading the format from the bytes rather than the name catches a PNG written under a .jpg
    // name.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), QSize(591, 354));
    QCOMPARE(status(), QStringLiteral("Exportado: ") + file);
    QVERIFY(_script.warnings.isEmpty());
}

void TestExport::exported_barcode_decodes_including_unsaved_edits() {
    const QString file = path(QStringLiteral("etiqueta.png"));
    _script.save_answer = file;
    // A selected barcode must neither leave selection marks in the file nor lose its selection.
    _window->barcode_item()->setSelected(true);
    _window->export_action()->trigger();
    const QImage first(file);
    QVERIFY(!first.isNull());
    QCOMPARE(decode(first), DEFAULT_CODE);
    QCOMPARE(selection_blue_pixels(first), 0);
    QVERIFY(_window->barcode_item()->isSelected());  // output draws a scene of its own

    // An edit never saved is what the next export shows.
    // The export applies the pending update of the data field itself.
    _window->code_edit()->setText(QStringLiteral("SHOP-0042"));
    // Removing the first file ensures the next decode reads the new export, not the old image.
    QVERIFY(QFile::remove(file));
    _window->export_action()->trigger();
    QCOMPARE(decode(QImage(file)), QStringLiteral("SHOP-0042"));
}

void TestExport::cancelled_export_writes_nothing() {
    _script.save_answer.clear();
    _window->export_action()->trigger();
    // Three recorded arguments show the dialog did open. The empty answer then leads to no file,
    // no status and no warning.
    QCOMPARE(_script.save_args.size(), 3);
    QCOMPARE(QDir(_dir->path()).entryList(QStringList{QStringLiteral("*.png")}), QStringList());
    QVERIFY(status().isEmpty());
    QVERIFY(_script.warnings.isEmpty());
}

void TestExport::failed_export_warns_instead_of_success_data() {
    QTest::addColumn<QString>("relative");
    // Two ways writing can fail: the parent folder does not exist, or a folder already occupies
    // the chosen name.
    QTest::newRow("missing folder") << "no-such-folder/etiqueta.png";
    QTest::newRow("folder in the way") << "blocked";
}

void TestExport::failed_export_warns_instead_of_success() {
    QFETCH(QString, relative);
    const QString file = path(relative);
    if (relative == QLatin1String("blocked"))
        QVERIFY(QDir(_dir->path()).mkdir(relative + QStringLiteral(".png")));
    // The blocked case answers with the .png name itself. A bare "blocked" would have .png
    // appended, as name_without_image_suffix_gets_png shows, so the answer matches the path
    // actually written.
    _script.save_answer = relative == QLatin1String("blocked") ? file + QStringLiteral(".png") : file;

    _window->export_action()->trigger();

    QCOMPARE(_script.warnings.size(), 1);
    // Recorded warnings hold the title and the text joined by '|'.
    const QStringList parts = _script.warnings[0].split(QLatin1Char('|'));
    QCOMPARE(parts[0], QStringLiteral("Exportar etiqueta"));
    QVERIFY2(parts[1].contains(_script.save_answer), qPrintable(parts[1]));
    // Nothing was written: the missing folder was not created, and the blocking directory is still
    // a directory.
    QVERIFY(!QFileInfo(_script.save_answer).isFile());
    QVERIFY2(!status().startsWith(QStringLiteral("Exportado")), qPrintable(status()));
}

void TestExport::export_texts_in_english() {
    // The window is rebuilt after the language changes so it picks up English texts, including the
    // design name "Untitled label".
    _window.reset();
    i18n::set_language(QStringLiteral("en"));
    _window = std::make_unique<DesignerWindow>(*_db);
    const QString file = path(QStringLiteral("label.png"));
    _script.save_answer = file;

    _window->export_action()->trigger();
    QCOMPARE(_script.save_args, QStringList({QStringLiteral("Export label"), QStringLiteral("Untitled label.png"),
                                             QStringLiteral("PNG image (*.png)")}));
    // The path is filled in after translation.
    QCOMPARE(status(), QCoreApplication::translate("OutputActions", "Exportado: %1").arg(file));
    // Confirms an English translation exists, rather than the Spanish source text showing through.
    QVERIFY(!status().startsWith(QStringLiteral("Exportado")));

    // The failure message is translated too.
    _script.save_answer = path(QStringLiteral("no-such-folder/label.png"));
    _window->export_action()->trigger();
    QCOMPARE(_script.warnings.size(), 1);
    QVERIFY(_script.warnings[0].startsWith(QStringLiteral("Export label|")));
    // section from index 1 keeps everything after the first '|', even if the message itself
    // contains one.
    const QString text = _script.warnings[0].section(QLatin1Char('|'), 1);
    QVERIFY2(!text.startsWith(QStringLiteral("No se pudo")), qPrintable(text));
}

void TestExport::print_puts_the_label_on_its_own_page() {
    _window->barcode_item()->setSelected(true);
    // The system dialog is offered a custom page of the label's size with no margins.
    _window->print_action()->trigger();

    QCOMPARE(_script.print_calls, 1);
    QCOMPARE(_script.offered_margins_mm, QMarginsF(0, 0, 0, 0));
    QCOMPARE(_script.offered_page_id, QPageSize::Custom);
    // Sizes are compared within 0.25 mm rather than exactly.
    QVERIFY(std::abs(_script.offered_page_mm.width() - 50) < 0.25);
    QCOMPARE(status(), QStringLiteral("Enviado a la impresora"));
    QVERIFY(_window->barcode_item()->isSelected());  // output draws a scene of its own

    const PdfInfo pdf = read_pdf(_script.output);
    QCOMPARE(pdf.pages, 1);
    QVERIFY2(std::abs(pdf.page_mm.value(0).width() - 50) < 0.25 && std::abs(pdf.page_mm.value(0).height() - 30) < 0.25,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(pdf.page_mm.value(0).width()).arg(pdf.page_mm.value(0).height())));

    // Page 1 is rasterised at 300 dpi and allowed to differ by up to 2 px from the 591 x 354
    // export size.
    const QImage page = rasterise(_script.output, 1, 300, _dir->path());
    QVERIFY(std::abs(page.width() - 591) <= 2 && std::abs(page.height() - 354) <= 2);
    QCOMPARE(decode(page), DEFAULT_CODE);
    QCOMPARE(selection_blue_pixels(page), 0);
    // No on-screen frame along the page's edges.
    QVERIFY(is_white(page.pixel(0, 335)));
    QVERIFY(is_white(page.pixel(1, 335)));
}

void TestExport::print_keeps_the_label_paper() {
    // The user picks another printer or A4 in the system dialog: the job
    // still prints on the label's own 50 x 30 page, at the label's size.
    _script.adjust = [](QPrinter* printer) {
        printer->setFullPage(false);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    };
    _window->print_action()->trigger();

    // Despite the A4 choice and margins, the PDF still has one page of 50 x 30 mm.
    const PdfInfo pdf = read_pdf(_script.output);
    QCOMPARE(pdf.pages, 1);
    QVERIFY2(std::abs(pdf.page_mm.value(0).width() - 50) < 0.25 && std::abs(pdf.page_mm.value(0).height() - 30) < 0.25,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(pdf.page_mm.value(0).width()).arg(pdf.page_mm.value(0).height())));
    const QImage page = rasterise(_script.output, 1, 300, _dir->path());
    QCOMPARE(decode(page), DEFAULT_CODE);
    QCOMPARE(status(), QStringLiteral("Enviado a la impresora"));
}

void TestExport::name_without_image_suffix_gets_png_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A suffix is kept only when it is a known image format. "queso.v2" and an unknown suffix both
    // get .png added.
    QTest::newRow("no suffix") << "queso_gouda" << "queso_gouda.png";
    QTest::newRow("dot in the name") << "queso.v2" << "queso.v2.png";
    QTest::newRow("unknown suffix") << "etiqueta.unknownformat" << "etiqueta.unknownformat.png";
    QTest::newRow("known suffix stays") << "queso.jpg" << "queso.jpg";
}

void TestExport::name_without_image_suffix_gets_png() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    _script.save_answer = path(typed);
    _window->export_action()->trigger();
    QVERIFY(_script.warnings.isEmpty());
    QVERIFY(QFileInfo(path(written)).isFile());
    QCOMPARE(status(), QStringLiteral("Exportado: ") + path(written));
    // Only the PNG rows check the resolution; the JPEG row is not read back.
    if (written.endsWith(QLatin1String(".png"))) {
        // The PNG records 300 dpi (pHYs), so viewers show it at its real size.
        const QImage read(path(written));
        QCOMPARE(read.dotsPerMeterX(), 11811);
    }
}

void TestExport::export_proposes_name_in_last_folder() {
    const QString folder = path(QStringLiteral("exports"));
    // The folder is created first, because exporting into a missing folder warns and writes
    // nothing.
    QVERIFY(QDir().mkpath(folder));
    _script.save_answer = folder + QStringLiteral("/first.png");
    _window->export_action()->trigger();
    QVERIFY(QFileInfo(_script.save_answer).isFile());

    // The next export, also of another design window, opens in that folder
    // with the design's name.
    _window.reset();
    _window = std::make_unique<DesignerWindow>(*_db);
    // With an empty answer these exports cancel; only the proposed names are checked.
    _script.save_answer.clear();
    _window->export_action()->trigger();
    QCOMPARE(_script.save_args.value(1), folder + QLatin1Char('/') + _window->design_name() + QStringLiteral(".png"));
    _window->export_pdf_action()->trigger();
    QCOMPARE(_script.save_args.value(1), folder + QLatin1Char('/') + _window->design_name() + QStringLiteral(".pdf"));
}

void TestExport::export_pdf_writes_one_vector_page() {
    // A name without a suffix is written as label.pdf.
    _script.save_answer = path(QStringLiteral("label"));
    _window->export_pdf_action()->trigger();
    const QString file = path(QStringLiteral("label.pdf"));
    QVERIFY(_script.warnings.isEmpty());
    QCOMPARE(status(), QStringLiteral("Exportado: ") + file);
    const PdfInfo pdf = read_pdf(file);
    QCOMPARE(pdf.pages, 1);
    QVERIFY(std::abs(pdf.page_mm.value(0).width() - 50) < 0.25 && std::abs(pdf.page_mm.value(0).height() - 30) < 0.25);
    QProcess pdfimages;
    // pdfimages -list prints two header lines and then one line per embedded image. Exactly two
    // non-empty lines means the barcode is drawn as vectors, not as a raster image.
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    QVERIFY(pdfimages.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(pdfimages.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(),
             2);  // headers only: no image
    QCOMPARE(decode(rasterise(file, 1, 300, _dir->path())), DEFAULT_CODE);
    // The toolbar entry follows "Exportar PNG…".
    const QList<QAction*> actions = _window->toolbar()->actions();
    QCOMPARE(actions.indexOf(_window->export_pdf_action()), actions.indexOf(_window->export_action()) + 1);
    QCOMPARE(_window->export_pdf_action()->text(), QStringLiteral("Exportar PDF…"));
}

void TestExport::sample_code_asks_once_before_output() {
    // A new label still carries the sample code: the first output asks.
    _script.answer = QMessageBox::No;
    _script.save_answer = path(QStringLiteral("a.png"));
    _window->export_action()->trigger();
    QCOMPARE(_script.questions.size(), 1);
    // endsWith allows for text before the question, such as the title.
    QVERIFY(_script.questions[0].endsWith(
        QStringLiteral("La etiqueta todavía tiene el código de ejemplo 4006381333931. ¿Imprimir igualmente?")));
    QVERIFY(!QFile::exists(path(QStringLiteral("a.png"))));
    // A No is not remembered: printing asks again and prints nothing.
    _window->print_action()->trigger();
    QCOMPARE(_script.print_calls, 0);
    QCOMPARE(_script.questions.size(), 2);

    // Yes once: no further question for this design in this session.
    _script.answer = QMessageBox::Yes;
    // This third question is answered Yes, so the print goes ahead. The export and PDF export that
    // follow ask nothing, and the count stays at 3.
    _window->print_action()->trigger();
    QCOMPARE(_script.print_calls, 1);
    _window->export_action()->trigger();
    _window->export_pdf_action()->trigger();
    QCOMPARE(_script.questions.size(), 3);
    QVERIFY(QFile::exists(path(QStringLiteral("a.png"))));

    // Another code: no question at all.
    auto other = std::make_unique<DesignerWindow>(*_db);
    other->code_edit()->setText(QStringLiteral("SHOP-1"));
    other->print_action()->trigger();
    QCOMPARE(_script.questions.size(), 3);

    // English row.
    i18n::set_language(QStringLiteral("en"));
    // A new window on the sample code asks again. The earlier Yes was not global, and this time
    // the question is in English.
    auto english = std::make_unique<DesignerWindow>(*_db);
    english->print_action()->trigger();
    QCOMPARE(_script.questions.size(), 4);
    QVERIFY(_script.questions[3].endsWith(
        QStringLiteral("The label still has the sample code 4006381333931. Print anyway?")));
}

void TestExport::cancelled_print_prints_nothing() {
    // The dialog opens, since print_calls is 1, but it is declined: no PDF, no status, no warning.
    _script.accept = false;
    _window->print_action()->trigger();
    QCOMPARE(_script.print_calls, 1);
    QVERIFY(!QFile::exists(_script.output));
    QVERIFY(status().isEmpty());
    QVERIFY(_script.warnings.isEmpty());
}

void TestExport::print_that_cannot_begin_warns() {
    // A printer output inside a missing folder makes painting on the printer fail to begin.
    _script.output = path(QStringLiteral("no-such-folder/print.pdf"));
    // Qt's QPainter::begin warning is expected here, and QTest reports a failure if that expected
    // message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
    _window->print_action()->trigger();

    QCOMPARE(_script.print_calls, 1);
    QCOMPARE(_script.warnings.size(), 1);
    QVERIFY(status().isEmpty());
    QVERIFY(!QFile::exists(_script.output));
}

// Expands to a main that creates the application and runs TestExport's private slots.
// export_never_writes_over_the_store is declared among them, so it runs even though it is defined
// below.
QTEST_MAIN(TestExport)
void TestExport::export_never_writes_over_the_store() {
    // A name that reaches the store (here through a link) is refused with a
    // warning naming it; written in place, the image would replace the store.
    const QString store = path(QStringLiteral("data/orlimba.db"));
    // A setting is written first so the store file has content to snapshot.
    _db->set_setting(QStringLiteral("probe"), QStringLiteral("1"));
    QFile file(store);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QString link = path(QStringLiteral("tienda.png"));
    // The link's .png name keeps the export from appending a suffix, so the write would go through
    // the link itself.
    QVERIFY(QFile::link(store, link));
    _script.save_answer = link;

    _window->export_action()->trigger();

    QCOMPARE(_script.warnings.size(), 1);
    QVERIFY2(_script.warnings[0].contains(link), qPrintable(_script.warnings[0]));
    // The link is still a symbolic link, not replaced by a regular file, and the store's bytes are
    // unchanged.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY2(!status().startsWith(QStringLiteral("Exportado")), qPrintable(status()));
}

#include "test_export.moc"
