// What reaches paper and files: barcodes as vector bars on whole device dots
// (PDF at 203, 300 and 600 dpi and the 300 dpi PNG, rasterised 1-bit and read
// back bar by bar, decoded by ZXing and zbar), jobs that fail or are cancelled
// halfway, pictures that go into PDFs without loss, and a roll of identical
// copies whose PDF pages all share the one page drawn.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "barcode/barcodes.h"
#include "cups_support.h"
#include "jobs/label_source.h"
#include "jobs/print_job.h"
#include "output_support.h"
#include "render/output.h"
#include "render/pdf_pages.h"
#include "scene/design_renderer.h"
#include "scene/label_scene.h"
#include "scene/items.h"

namespace {

struct Case {
    const char* symbology;
    const char* code;
};

constexpr Case CASES[] = {
    {"EAN13", "4006381333931"},        {"EAN8", "96385074"},   {"UPCA", "036000291452"},
    {"CODE128", "SHOP-0042"},          {"CODE39", "HELLO-39"}, {"ITF14", "10012345678902"},
    {"QR", "https://example.com/p/1"},
};

// A 50 x 30 label holding one barcode element, as the designer lays it out.
struct Label {
    LabelScene scene{50, 30};
    BarcodeItem* barcode = nullptr;

    Label(const QString& code, const QString& symbology) {
        const bool qr = symbology == QLatin1String("QR");
        barcode = new BarcodeItem(code, symbology, qr ? 20 : 42.5, qr ? 20 : 14.4);
        scene.addItem(barcode);
        barcode->setPos(qr ? 15 : 3.75, qr ? 5 : 10.8);
    }
    output::RenderCallback callback() {
        return
            [this](QPainter* painter, const QRectF& target) { scene.render_label(painter, target, false); };
    }
};

// Dark and light runs along one row between the first and the last dark pixel.
QList<int> runs(const QImage& image, int y) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const uchar* line = gray.constScanLine(y);
    int first = -1, last = -1;
    for (int x = 0; x < gray.width(); ++x)
        if (line[x] < 128) {
            if (first < 0) first = x;
            last = x;
        }
    QList<int> result;
    if (first < 0) return result;
    bool dark = true;
    int length = 0;
    for (int x = first; x <= last; ++x) {
        const bool d = line[x] < 128;
        if (d != dark) {
            result << length;
            length = 0;
            dark = d;
        }
        ++length;
    }
    result << length;
    return result;
}

// The ideal runs, in modules, of the symbol's module row `row` (linear symbols: any row of the bars).
QList<double> ideal_runs(const VectorSymbol& symbol, double y_modules) {
    QList<QPair<double, double>> dark;
    for (const QRectF& bar : symbol.bars)
        if (bar.top() <= y_modules && bar.bottom() > y_modules) dark << qMakePair(bar.left(), bar.right());
    std::sort(dark.begin(), dark.end());
    QList<QPair<double, double>> merged;
    for (const auto& d : dark) {
        if (!merged.isEmpty() && d.first <= merged.last().second + 1e-6)
            merged.last().second = std::max(merged.last().second, d.second);
        else
            merged << d;
    }
    QList<double> result;
    for (int i = 0; i < merged.size(); ++i) {
        if (i > 0) result << merged[i].first - merged[i - 1].second;
        result << merged[i].second - merged[i].first;
    }
    return result;
}

QString zbar_read(const QString& image_path) {
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), image_path});
    if (!zbar.waitForFinished(60000)) return QString();
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

}  // namespace

class TestOutput : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bars_on_whole_dots_data();
    void bars_on_whole_dots();
    void failing_job_reports_failure_data();
    void failing_job_reports_failure();
    void cancelled_pdf_leaves_no_file();
    void roll_copies_share_one_page_data();
    void roll_copies_share_one_page();
    void roll_copies_refuse_other_files_data();
    void roll_copies_refuse_other_files();
    void roll_copies_by_the_print_system();
    void pictures_go_into_pdfs_without_loss();
    void lines_and_boxes_as_drawn_data();
    void lines_and_boxes_as_drawn();
    void mono_render_keeps_dark_colours_solid_data();
    void mono_render_keeps_dark_colours_solid();
    void mono_render_turns_sideways_labels();
    void mono_render_starts_each_label_on_blank_paper_data();
    void mono_render_starts_each_label_on_blank_paper();
    void threshold_weighs_every_dot_data();
    void threshold_weighs_every_dot();

private:
    std::unique_ptr<QTemporaryDir> _dir;
    QString path(const QString& name) const { return _dir->filePath(name); }
};

void TestOutput::init() {
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
}

void TestOutput::cleanup() {
    _dir.reset();
}

void TestOutput::bars_on_whole_dots_data() {
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("png");
    for (const Case& c : CASES) {
        for (int dpi : {203, 300, 600})
            QTest::newRow(qPrintable(QStringLiteral("%1 PDF %2 dpi").arg(c.symbology).arg(dpi)))
                << c.symbology << c.code << dpi << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 PNG 300 dpi").arg(c.symbology)))
            << c.symbology << c.code << 300 << true;
    }
}

void TestOutput::bars_on_whole_dots() {
    QFETCH(QString, symbology);
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(bool, png);
    Label label(code, symbology);
    QVERIFY(label.barcode->symbol());
    const VectorSymbol& symbol = *label.barcode->symbol();

    // Rasterised 1-bit at the target resolution, as a thermal printer prints it.
    const QString raster = path(QStringLiteral("label.png"));
    if (png) {
        const QImage image = output::render_image(50, 30, dpi, label.callback());
        QVERIFY(image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).save(raster));
    } else {
        const QString pdf = path(QStringLiteral("label.pdf"));
        const output::JobResult result = output::write_pdf(
            pdf, dpi, [](QPrinter& printer) { output::setup_label_page(printer, 50, 30); },
            [&label](QPrinter& printer) { return output::print_roll(printer, 1, 50, 30, label.callback()); });
        QCOMPARE(int(result), int(output::JobResult::Done));
        QVERIFY(QProcess::execute(QStringLiteral("pdftoppm"),
                                  {QStringLiteral("-mono"), QStringLiteral("-r"), QString::number(dpi),
                                   QStringLiteral("-singlefile"), pdf, path(QStringLiteral("label"))}) == 0);
        QVERIFY(QImage(path(QStringLiteral("label.pbm"))).save(raster));
    }
    const QImage image(raster);
    QVERIFY(!image.isNull());

    // Module in dots, and where the symbol's rows lie, from the placement the element uses.
    const QRectF box(label.barcode->pos(), QSizeF(label.barcode->w(), label.barcode->h()));
    const SymbolPlacement place = place_symbol(symbol, box, dpi / 25.4);
    QVERIFY(place.whole_dots);
    const double module_dots = place.module * dpi / 25.4;
    QVERIFY2(std::abs(module_dots - std::round(module_dots)) < 1e-6,
             qPrintable(QString::number(module_dots)));

    const double row_modules = symbol.square ? 3.5 : symbol.bar_height / 2;
    const double y_mm = symbol.square ? place.origin.y() + row_modules * place.module
                                      : place.origin.y() + place.bar_height / 2;
    const QList<int> measured = runs(image, int(y_mm * dpi / 25.4));
    const QList<double> ideal = ideal_runs(symbol, row_modules);
    QCOMPARE(measured.size(), ideal.size());
    for (int i = 0; i < ideal.size(); ++i) {
        const double off = std::abs(measured[i] / module_dots - ideal[i]);
        QVERIFY2(off <= 0.1, qPrintable(QStringLiteral("run %1: %2 dots for %3 modules of %4 dots")
                                            .arg(i)
                                            .arg(measured[i])
                                            .arg(ideal[i])
                                            .arg(module_dots)));
    }
    const QString canonical = normalize(code, symbology);
    QCOMPARE(decode(image), canonical);
    // zbar reports UPC-A as the EAN-13 it is part of.
    QCOMPARE(zbar_read(raster),
             symbology == QLatin1String("UPCA") ? QLatin1Char('0') + canonical : canonical);
}

void TestOutput::failing_job_reports_failure_data() {
    QTest::addColumn<bool>("sheets");
    QTest::newRow("roll") << false;
    QTest::newRow("sheets") << true;
}

void TestOutput::failing_job_reports_failure() {
    // The device stops taking pages after the third label (its job is
    // ended under the painter, as when a printer goes away): the job says it
    // failed, never that it was done.
    QFETCH(bool, sheets);
    int calls = 0;
    const output::RenderCallback render = [&calls](QPainter* painter, const QRectF& target) {
        painter->fillRect(target, Qt::black);
        if (++calls == 3) painter->end();
    };
    const QString pdf = path(QStringLiteral("job.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    output::setup_pdf_printer(printer, pdf, 300);
    const output::SheetSize& a4 = output::SHEET_SIZES[1];
    if (sheets) {
        output::setup_sheet_page(printer, a4);
        QCOMPARE(int(output::print_sheets(printer, 200, a4, 50, 30, render)), int(output::JobResult::Failed));
    } else {
        output::setup_label_page(printer, 50, 30);
        QCOMPARE(int(output::print_roll(printer, 10, 50, 30, render)), int(output::JobResult::Failed));
    }
    QCOMPARE(calls, sheets ? 24 : 3);  // the sheet in progress is drawn to its end
}

void TestOutput::cancelled_pdf_leaves_no_file() {
    // Cancelled halfway through a 5000-copy roll: the file does not exist afterwards.
    Label label(QStringLiteral("4006381333931"), QStringLiteral("EAN13"));
    const QString pdf = path(QStringLiteral("job.pdf"));
    int last = 0;
    const output::JobResult result = output::write_pdf(
        pdf, 300, [](QPrinter& printer) { output::setup_label_page(printer, 50, 30); },
        [&](QPrinter& printer) {
            return output::print_roll(printer, 5000, 50, 30, label.callback(), [&last](int done, int total) {
                last = done;
                return done < total / 2;
            });
        });
    QCOMPARE(int(result), int(output::JobResult::Cancelled));
    QCOMPARE(last, 2500);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(QDir(_dir->path()).entryList(QDir::Files), QStringList());

    // The same job run to the end leaves the whole file.
    QCOMPARE(
        int(output::write_pdf(
            pdf, 300, [](QPrinter& printer) { output::setup_label_page(printer, 50, 30); },
            [&](QPrinter& printer) { return output::print_roll(printer, 20, 50, 30, label.callback()); })),
        int(output::JobResult::Done));
    QCOMPARE(read_pdf(pdf).pages, 20);
    QCOMPARE(QDir(_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("job.pdf")});

    // Copies made from one page, cancelled when told they are all written:
    // neither the copies nor the single page stay, whether the file is the
    // job's own or one a print dialog named.
    QVERIFY(QFile::remove(pdf));
    const output::Progress cancel_at_end = [](int done, int total) { return done < total; };
    QCOMPARE(int(output::write_pdf(
                 pdf, 300, [](QPrinter& printer) { output::setup_label_page(printer, 50, 30); },
                 [&](QPrinter& printer) {
                     return output::print_roll_copies(printer, 5000, 50, 30, label.callback(), cancel_at_end);
                 })),
             int(output::JobResult::Cancelled));
    QPrinter named(QPrinter::HighResolution);
    output::setup_pdf_printer(named, pdf, 300);
    output::setup_label_page(named, 50, 30);
    QCOMPARE(int(output::print_roll_copies(named, 5000, 50, 30, label.callback(), cancel_at_end)),
             int(output::JobResult::Cancelled));
    QCOMPARE(QDir(_dir->path()).entryList(QDir::Files), QStringList());
}

namespace {

// What a command prints on its standard output, or a null string when it fails.
QString run_tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo's line for `key` ("Title", "Producer", "Page size").
QString pdfinfo_line(const QString& pdf, const QString& key) {
    for (const QString& line : run_tool(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
    return QString();
}

// A label with a text (an embedded font), an EAN-13 and a picture.
struct CopiedLabel : Label {
    CopiedLabel() : Label(QStringLiteral("4006381333931"), QStringLiteral("EAN13")) {
        auto* text = new TextItem(QStringLiteral("Queso fresco 500 g"), 44, 5);
        scene.addItem(text);
        text->setPos(3, 2);
        QImage dots(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) dots.setPixel(x, y, (x + y) % 2 ? qRgb(200, 30, 30) : qRgb(20, 20, 220));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        dots.save(&buffer, "PNG");
        auto* image = new ImageItem(bytes, QStringLiteral("raster"), 4, 4);
        scene.addItem(image);
        image->setPos(44, 24);
    }
};

}  // namespace

// A roll of identical copies to a PDF draws the label once and writes every
// page as a reference to it: the file checks out with qpdf, and its pages,
// texts, fonts, page size, title and producer are those of the same job drawn
// copy by copy; the barcode of the last page decodes.
void TestOutput::roll_copies_share_one_page_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<QPointF>("offset_mm");
    QTest::newRow("three copies") << 3 << false << QPointF();
    QTest::newRow("sideways, calibrated") << 4 << true << QPointF(0.7, -0.4);
    QTest::newRow("one copy") << 1 << false << QPointF();
}

void TestOutput::roll_copies_share_one_page() {
    QFETCH(int, copies);
    QFETCH(bool, rotated);
    QFETCH(QPointF, offset_mm);
    CopiedLabel label;
    int drawn = 0;
    const output::RenderCallback render = [&](QPainter* painter, const QRectF& target) {
        ++drawn;
        label.callback()(painter, target);
    };
    const auto job = [&](const QString& pdf, bool once) {
        QPrinter printer(QPrinter::HighResolution);
        output::setup_pdf_printer(printer, pdf, 300);
        printer.setDocName(QStringLiteral("Etiquetas de queso"));
        output::setup_label_page(printer, 50, 30, rotated);
        QList<int> told;
        const output::Progress progress = [&told](int done, int total) {
            told << done << total;
            return true;
        };
        const output::JobResult result =
            once ? output::print_roll_copies(printer, copies, 50, 30, render, progress, rotated, offset_mm)
                 : output::print_roll(printer, copies, 50, 30, render, {}, rotated, offset_mm);
        if (once && told.mid(told.size() - 2) != QList<int>{copies, copies}) return output::JobResult::Failed;
        return result;
    };
    const QString shared = path(QStringLiteral("shared.pdf"));
    const QString each = path(QStringLiteral("each.pdf"));
    QCOMPARE(int(job(shared, true)), int(output::JobResult::Done));
    QCOMPARE(drawn, 1);
    QCOMPARE(int(job(each, false)), int(output::JobResult::Done));
    QCOMPARE(drawn, 1 + copies);

    QVERIFY2(!run_tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), shared}).isNull(),
             "qpdf --check fails (Debian package qpdf)");
    QCOMPARE(read_pdf(shared).pages, copies);
    QCOMPARE(read_pdf(shared).page_mm, read_pdf(each).page_mm);
    for (const QString& key : {QStringLiteral("Title"), QStringLiteral("Producer"), QStringLiteral("Creator")})
        QCOMPARE(pdfinfo_line(shared, key), pdfinfo_line(each, key));
    QCOMPARE(pdfinfo_line(shared, QStringLiteral("Title")), QStringLiteral("Etiquetas de queso"));
    const QString fonts = run_tool(QStringLiteral("pdffonts"), {shared});
    QVERIFY(!fonts.isEmpty());
    QCOMPARE(fonts, run_tool(QStringLiteral("pdffonts"), {each}));
    QVERIFY2(fonts.contains(QStringLiteral(" yes ")), qPrintable(fonts));  // embedded
    const QStringList texts = page_texts(shared);
    QCOMPARE(texts.size(), copies);
    QVERIFY2(texts.first().contains(QStringLiteral("Queso fresco")), qPrintable(texts.first()));
    QCOMPARE(texts, page_texts(each));
    if (copies > 1) QVERIFY(QFileInfo(shared).size() < QFileInfo(each).size());

    // Every page as raster print filters see it: 300 dpi, no anti-aliasing.
    QStringList pages[2];
    const QString pdfs[2] = {shared, each};
    for (int side = 0; side < 2; ++side) {
        const QString dir = path(QStringLiteral("pages%1").arg(side));
        QVERIFY(QDir().mkpath(dir));
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-aa"),
                                    QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                    pdfs[side], dir + QStringLiteral("/page")}),
                 0);
        for (const QString& name : QDir(dir).entryList({QStringLiteral("*.ppm")}, QDir::Files, QDir::Name))
            pages[side] << dir + QLatin1Char('/') + name;
        QCOMPARE(pages[side].size(), copies);
    }
    for (int i = 0; i < copies; ++i)
        QVERIFY2(QImage(pages[0][i]) == QImage(pages[1][i]), qPrintable(pages[0][i]));
    QImage last(pages[0].last());
    if (rotated) last = last.transformed(QTransform().rotate(-90));
    QCOMPARE(decode(last), QStringLiteral("4006381333931"));
}

// Only one page of Qt's own output is multiplied: anything else is refused
// with a reason, and the job then draws every copy.
void TestOutput::roll_copies_refuse_other_files_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("two pages") << 2 << QByteArray();
    QTest::newRow("not a PDF") << 1 << QByteArray("%PDF-");
    QTest::newRow("no cross-reference table") << 1 << QByteArray("startxref");
    QTest::newRow("cut short") << 1 << QByteArray("trailer");
}

void TestOutput::roll_copies_refuse_other_files() {
    QFETCH(int, pages);
    QFETCH(QByteArray, damage);
    Label label(QStringLiteral("4006381333931"), QStringLiteral("EAN13"));
    const QString pdf = path(QStringLiteral("qt.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        output::setup_pdf_printer(printer, pdf, 300);
        output::setup_label_page(printer, 50, 30);
        QCOMPARE(int(output::print_roll(printer, pages, 50, 30, label.callback())), int(output::JobResult::Done));
    }
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    if (damage == "trailer")
        bytes.truncate(bytes.lastIndexOf("trailer"));
    else if (!damage.isEmpty())
        bytes.replace(damage, QByteArray(damage.size(), 'x'));
    QByteArray written;
    QBuffer out(&written);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(!pdf_pages::write_repeated(bytes, 5, out).isEmpty());

    // The same one-page file, whole, is taken.
    QBuffer whole(&written);
    written.clear();
    QVERIFY(whole.open(QIODevice::WriteOnly));
    if (pages == 1) {
        QFile again(pdf);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(pdf_pages::write_repeated(again.readAll(), 5, whole), QString());
        QVERIFY(written.contains("/Count 5"));
    }
}

// A system printer makes a roll's copies of one label itself: a raw queue
// of a real cupsd is sent one single-page PDF of the label's size, which the
// print system hands to the printer once per copy.
void TestOutput::roll_copies_by_the_print_system() {
    CupsServer cups;
    QVERIFY2(cups.start(), "cupsd (Debian package cups) did not start");
    Listener listener;
    QVERIFY(cups.add_raw_queue(QStringLiteral("rollo"), listener));
    CopiedLabel label;
    int drawn = 0;
    RepeatedLabel copies(
        [&](QPainter* painter, const QRectF& target) {
            ++drawn;
            label.callback()(painter, target);
        },
        3);
    PrintJob job;
    job.labels = &copies;
    job.label_w_mm = 50;
    job.label_h_mm = 30;
    PrintTarget target;
    target.kind = PrintTarget::Kind::Printer;
    target.printer_name = QStringLiteral("rollo");
    target.dpi = 300;
    const PrintResult result = run_print_job(job, target);
    QVERIFY2(result.status == output::JobResult::Done, qPrintable(result.message));
    QCOMPARE(drawn, 1);

    const QByteArray received = listener.received(60000);
    QList<QByteArray> documents;
    for (qsizetype at = received.indexOf("%PDF-"); at >= 0;) {
        const qsizetype next = received.indexOf("%PDF-", at + 1);
        documents << received.mid(at, next < 0 ? -1 : next - at);
        at = next;
    }
    QCOMPARE(documents.size(), 3);
    QCOMPARE(documents[1], documents[0]);
    QCOMPARE(documents[2], documents[0]);
    const QString pdf = path(QStringLiteral("sent.pdf"));
    QFile sent(pdf);
    QVERIFY(sent.open(QIODevice::WriteOnly));
    QCOMPARE(sent.write(documents[0]), documents[0].size());
    sent.close();
    const PdfInfo info = read_pdf(pdf);
    QCOMPARE(info.pages, 1);
    QCOMPARE(info.page_mm.size(), 1);
    QVERIFY2(std::abs(info.page_mm[0].width() - 50) < 0.5 && std::abs(info.page_mm[0].height() - 30) < 0.5,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(info.page_mm[0].width()).arg(info.page_mm[0].height())));
    QCOMPARE(decode(rasterise(pdf, 1, 300, _dir->path())), QStringLiteral("4006381333931"));
}

void TestOutput::pictures_go_into_pdfs_without_loss() {
    // A noisy 64 x 48 picture placed at exactly its pixel size on a 300 dpi
    // PDF page comes back pixel for pixel: no JPEG on the way.
    QImage picture(64, 48, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            picture.setPixel(x, y, qRgb(seed >> 24, (seed >> 16) & 0xff, (seed >> 8) & 0xff));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(picture.save(&buffer, "PNG"));

    LabelScene scene(50, 30);
    auto* image = new ImageItem(bytes, QStringLiteral("raster"), 64 * 25.4 / 300, 48 * 25.4 / 300);
    scene.addItem(image);
    image->setPos(10 * 25.4 / 300, 10 * 25.4 / 300);
    const QString pdf = path(QStringLiteral("picture.pdf"));
    QCOMPARE(int(output::write_pdf(
                 pdf, 300, [](QPrinter& printer) { output::setup_label_page(printer, 50, 30); },
                 [&scene](QPrinter& printer) {
                     return output::print_roll(printer, 1, 50, 30, [&scene](QPainter* p, const QRectF& r) {
                         scene.render_label(p, r, false);
                     });
                 })),
             int(output::JobResult::Done));

    QVERIFY(QProcess::execute(QStringLiteral("pdfimages"),
                              {QStringLiteral("-png"), pdf, path(QStringLiteral("extracted"))}) == 0);
    const QImage extracted(path(QStringLiteral("extracted-000.png")));
    QCOMPARE(extracted.size(), picture.size());
    const QImage a = extracted.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY2(a.pixel(x, y) == picture.pixel(x, y),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(list.waitForFinished(60000));
    QVERIFY2(!QString::fromUtf8(list.readAllStandardOutput()).contains(QStringLiteral("jpeg")),
             "a JPEG image");
}

// A line and an outlined, rounded box reach the PNG and the PDF where the
// records put them: the ink's box within one dot at 300 dpi, a rounded corner
// left white, a thick outline drawn inside its box.
void TestOutput::lines_and_boxes_as_drawn_data() {
    QTest::addColumn<bool>("png");
    QTest::newRow("PNG") << true;
    QTest::newRow("PDF") << false;
}

void TestOutput::lines_and_boxes_as_drawn() {
    QFETCH(bool, png);
    LabelScene scene(50, 30);
    const ReadResult read = read_document(
        QStringLiteral(
            R"({"items": [{"kind": "line", "x": 4, "y": 26, "w": 42, "h": 0, "width_mm": 0.8, "color": "#000000"}, )"
            R"({"kind": "rect", "x": 5, "y": 3, "w": 40, "h": 20, "fill": "#00ffffff", "border": "#000000", "outline_mm": 1, "radius_mm": 4}]})"),
        scene);
    QVERIFY(!read.error);
    const int dpi = 300;
    auto callback = [&scene](QPainter* painter, const QRectF& target) { scene.render_label(painter, target, false); };
    QImage image;
    if (png) {
        image = output::render_image(50, 30, dpi, callback);
    } else {
        const QString pdf = path(QStringLiteral("shapes.pdf"));
        const output::JobResult result = output::write_pdf(
            pdf, dpi, [](QPrinter& printer) { output::setup_label_page(printer, 50, 30); },
            [&callback](QPrinter& printer) { return output::print_roll(printer, 1, 50, 30, callback); });
        QCOMPARE(int(result), int(output::JobResult::Done));
        image = rasterise(pdf, 1, dpi, _dir->path());
    }
    QVERIFY(!image.isNull());
    const double px = dpi / 25.4;
    const double dot = 1.0 / px + 1e-9;
    // The ink of one region of the label, in millimetres.
    auto ink_in = [&](const QRectF& region_mm) {
        QRect box;
        const QRect region(int(region_mm.left() * px), int(region_mm.top() * px), int(region_mm.width() * px),
                           int(region_mm.height() * px));
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) box = box.united(QRect(x, y, 1, 1));
        return QRectF(box.left() / px, box.top() / px, box.width() / px, box.height() / px);
    };
    auto expect = [&](const QRectF& ink, const QRectF& want) {
        return std::abs(ink.left() - want.left()) <= dot && std::abs(ink.top() - want.top()) <= dot &&
               std::abs(ink.right() - want.right()) <= dot && std::abs(ink.bottom() - want.bottom()) <= dot;
    };
    const QRectF line = ink_in(QRectF(0, 24.5, 50, 3));
    QVERIFY2(expect(line, QRectF(4, 25.6, 42, 0.8)),
             qPrintable(QStringLiteral("line %1,%2 %3x%4").arg(line.x()).arg(line.y()).arg(line.width()).arg(line.height())));
    const QRectF box = ink_in(QRectF(0, 0, 50, 24));
    QVERIFY2(expect(box, QRectF(5, 3, 40, 20)),
             qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    auto gray_at = [&](double x_mm, double y_mm) { return qGray(image.pixel(int(x_mm * px), int(y_mm * px))); };
    QVERIFY(gray_at(5.5, 13) < 128);   // the outline, 1 mm inside the left edge
    QVERIFY(gray_at(6.5, 13) > 200);   // the box's clear inside
    QVERIFY(gray_at(5.4, 3.4) > 200);  // the rounded corner
}


void TestOutput::mono_render_keeps_dark_colours_solid_data() {
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("black");  // prints as solid dots, or not at all
    QTest::newRow("default text colour 203 dpi") << "#111111" << 203 << true;
    QTest::newRow("default text colour 300 dpi") << "#111111" << 300 << true;
    QTest::newRow("dark red 203 dpi") << "#7a1010" << 203 << true;
    QTest::newRow("dark grey 600 dpi") << "#555555" << 600 << true;
    QTest::newRow("light grey 203 dpi") << "#cccccc" << 203 << false;
    QTest::newRow("yellow 203 dpi") << "#ffd700" << 203 << false;
}

void TestOutput::mono_render_keeps_dark_colours_solid() {
    // A price in a colour and a filled box: a 1-bit render thresholds each
    // colour, so a dark one prints as solid dots (no halftone speckles in
    // the glyphs or the box) and a light one leaves the paper white.
    QFETCH(QString, colour);
    QFETCH(int, dpi);
    QFETCH(bool, black);
    const QColor ink(colour);
    const QRectF box_mm(5, 18, 20, 8);
    const output::RenderCallback render = [&](QPainter* painter, const QRectF& target) {
        const double px = target.width() / 50.0;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(int(10 * px));
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(ink);
        painter->drawText(QPointF(5 * px, 14 * px), QStringLiteral("$14.25"));
        painter->fillRect(QRectF(box_mm.x() * px, box_mm.y() * px, box_mm.width() * px, box_mm.height() * px), ink);
    };
    const QImage mono = output::render_mono(50, 30, dpi, render);
    QCOMPARE(mono.format(), QImage::Format_Mono);
    QCOMPARE(mono.size(), label_size_px(50, 30, dpi));
    QCOMPARE(mono.dotsPerMeterX(), int(std::lround(dpi / 0.0254)));
    QCOMPARE(QColor(mono.color(1)), QColor(Qt::black));
    const auto dark = [&mono](int x, int y) { return mono.pixelIndex(x, y) == 1; };

    const double px = dpi / 25.4;
    int box_dots = 0;
    for (int y = int(std::ceil(box_mm.top() * px)); y < int(box_mm.bottom() * px); ++y)
        for (int x = int(std::ceil(box_mm.left() * px)); x < int(box_mm.right() * px); ++x) box_dots += dark(x, y);
    const int box_area = (int(box_mm.bottom() * px) - int(std::ceil(box_mm.top() * px))) *
                         (int(box_mm.right() * px) - int(std::ceil(box_mm.left() * px)));
    QCOMPARE(box_dots, black ? box_area : 0);

    // In the text: no white dot with dark dots all round it (a dither's speckle).
    int text_dots = 0, speckles = 0;
    for (int y = 1; y < int(16 * px); ++y)
        for (int x = 1; x + 1 < mono.width(); ++x) {
            text_dots += dark(x, y);
            if (dark(x, y)) continue;
            bool surrounded = true;
            for (int dy = -1; dy <= 1 && surrounded; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && !dark(x + dx, y + dy)) {
                        surrounded = false;
                        break;
                    }
            speckles += surrounded;
        }
    QCOMPARE(speckles, 0);
    QCOMPARE(text_dots > 0, black);
}

void TestOutput::mono_render_turns_sideways_labels() {
    // A roll fed sideways gets the label turned a quarter clockwise, as
    // print_roll turns it: the label's top-left corner lands top right.
    const output::RenderCallback render = [](QPainter* painter, const QRectF& target) {
        const double px = target.width() / 40.0;
        painter->fillRect(QRectF(0, 0, 5 * px, 3 * px), Qt::black);
    };
    const int dpi = 203;
    const QImage upright = output::render_mono(40, 20, dpi, render);
    const QImage turned = output::render_mono(40, 20, dpi, render, true);
    QCOMPARE(turned.size(), upright.size().transposed());
    const double px = dpi / 25.4;
    QCOMPARE(upright.pixelIndex(int(2 * px), int(1 * px)), 1);
    QCOMPARE(turned.pixelIndex(turned.width() - 1 - int(1 * px), int(2 * px)), 1);
    QCOMPARE(turned.pixelIndex(int(1 * px), int(2 * px)), 0);
    // Every dark dot of the upright label is dark in the turned one.
    for (int y = 0; y < upright.height(); ++y)
        for (int x = 0; x < upright.width(); ++x)
            QCOMPARE(turned.pixelIndex(turned.width() - 1 - y, x), upright.pixelIndex(x, y));
}

void TestOutput::mono_render_starts_each_label_on_blank_paper_data() {
    QTest::addColumn<double>("w_mm");
    QTest::addColumn<double>("h_mm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("rotated");
    QTest::newRow("50×30 at 203 dpi") << 50.0 << 30.0 << 203 << false;
    QTest::newRow("40×20 at 203 dpi, sideways") << 40.0 << 20.0 << 203 << true;
    QTest::newRow("50×30 at 300 dpi") << 50.0 << 30.0 << 300 << false;
    // Larger than the canvas a thread keeps between labels.
    QTest::newRow("80×60 at 600 dpi") << 80.0 << 60.0 << 600 << false;
}

void TestOutput::mono_render_starts_each_label_on_blank_paper() {
    // Labels of a job come one after another: whatever the label before
    // inked (here all of it, at another size), the next is dot for dot what
    // a fresh white image thresholded gives.
    QFETCH(double, w_mm);
    QFETCH(double, h_mm);
    QFETCH(int, dpi);
    QFETCH(bool, rotated);
    const output::RenderCallback ink_all = [](QPainter* painter, const QRectF& target) {
        painter->fillRect(target, Qt::black);
    };
    const output::RenderCallback box = [w_mm](QPainter* painter, const QRectF& target) {
        const double px = target.width() / w_mm;
        painter->fillRect(QRectF(3 * px, 2 * px, 7.3 * px, 4.1 * px), QColor(QStringLiteral("#333333")));
        painter->drawLine(QPointF(12 * px, 1 * px), QPointF(20 * px, 9 * px));
    };
    const QSize label_px = label_size_px(w_mm, h_mm, dpi);
    const QSize page_px = rotated ? label_px.transposed() : label_px;
    const QImage expected = output::threshold_mono(output::render_image(page_px, dpi, [&](QPainter* painter, const QRectF&) {
        if (rotated) {
            painter->translate(page_px.width(), 0);
            painter->rotate(90);
        }
        box(painter, QRectF(QPointF(0, 0), QSizeF(label_px)));
    }, QImage::Format_RGB32));
    QVERIFY(!expected.isNull());

    for (const QSizeF before : {QSizeF(w_mm, h_mm), QSizeF(w_mm + 10, h_mm)}) {
        const QImage black = output::render_mono(before.width(), before.height(), dpi, ink_all, rotated);
        QCOMPARE(black.pixelIndex(black.width() / 2, black.height() / 2), 1);
        const QImage mono = output::render_mono(w_mm, h_mm, dpi, box, rotated);
        QCOMPARE(mono.size(), page_px);
        QCOMPARE(mono.dotsPerMeterY(), int(std::lround(dpi / 0.0254)));
        int inked = 0;
        for (int y = 0; y < mono.height(); ++y)
            for (int x = 0; x < mono.width(); ++x) {
                inked += mono.pixelIndex(x, y);
                if (mono.pixelIndex(x, y) != expected.pixelIndex(x, y))
                    QFAIL(qPrintable(QStringLiteral("dot %1,%2 differs").arg(x).arg(y)));
            }
        // The box and the line, not an empty or a full label.
        QVERIFY(inked > 0);
        QVERIFY(inked < mono.width() * mono.height() / 4);
        // The black label before it is untouched by the next one.
        QCOMPARE(black.pixelIndex(black.width() / 2, black.height() / 2), 1);
    }
}

void TestOutput::threshold_weighs_every_dot_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("whole bytes") << 64;
    QTest::newRow("a part byte at the edge") << 61;
    QTest::newRow("narrower than a byte") << 5;
}

void TestOutput::threshold_weighs_every_dot() {
    // Paper with grey and colour dots scattered on it, some alone in a run
    // of white and some at the right edge: each dot is dark exactly when its
    // grey is under half, opaque or not (over white).
    QFETCH(int, width);
    const int height = 23;
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage image(width, height, format);
        image.fill(Qt::white);
        quint32 seed = 12345;
        const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const quint32 r = next();
                if (r % 5 == 0 || x == width - 1)
                    image.setPixel(x, y, qRgba(int(next() % 256), int(next() % 256), int(next() % 256),
                                               format == QImage::Format_RGB32 ? 255 : int(next() % 256)));
            }
        const QImage mono = output::threshold_mono(image);
        QCOMPARE(mono.size(), image.size());
        int dark_dots = 0, light_dots = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb p = image.pixel(x, y);
                const int alpha = qAlpha(p);
                const bool dark = (qGray(p) * alpha + 255 * (255 - alpha)) / 255 < 128;
                (dark ? dark_dots : light_dots) += 1;
                if (mono.pixelIndex(x, y) != (dark ? 1 : 0))
                    QFAIL(qPrintable(QStringLiteral("dot %1,%2 (#%3)").arg(x).arg(y).arg(p, 8, 16)));
            }
        QVERIFY(dark_dots > 0);
        QVERIFY(light_dots > 0);
        // Bits past the right edge stay clear: the label languages read whole bytes.
        const int used = width % 8;
        if (used)
            for (int y = 0; y < height; ++y)
                QCOMPARE(mono.constScanLine(y)[width / 8] & (0xFF >> used), 0);
    }
}

QTEST_MAIN(TestOutput)
#include "test_output.moc"
