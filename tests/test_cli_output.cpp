// What the command line writes, run as the real program in a child process:
// the resolution an image records, the format its name asks for, files that
// are the job's own inputs, the permissions of a file written over, stocks
// of another size and jobs too large to count.

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "output_support.h"
#include "store/database.h"
#include "test_support.h"

namespace {

// Design used by "Precio" and "Grande": a bold name text and an EAN-13 barcode whose contents are
// the placeholders {nombre} and {codigo}. Every item fits inside 50 × 30; for example, the text
// spans x 2 to 48 and the barcode y 10 to 25.
const char* const PRICE_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 6.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "barcode", "x": 4.0, "y": 10.0, "w": 42.0, "h": 15.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

// SHA-256 of a file's bytes, used to show that an input was left untouched. An unreadable or
// missing file gives an empty array, so two missing files compare equal.
QByteArray digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Permission bits of a path, special bits included (mask 07777), or -1 when stat fails. stat
// follows symlinks, so a link reports its target's mode.
int mode_of(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

}  // namespace

// Each test starts the built program as a child process against a private data directory. It then
// checks the exit status, the standard error text and what lands in out/, which cleanup empties
// after every test and data row.
class TestCliOutput : public QObject {
    Q_OBJECT

private:
    // Holds datos/ with the store, out/ for every file the program is told to write, sub/ and the
    // CSV files. It is created once in initTestCase and shared by all tests.
    std::unique_ptr<QTemporaryDir> _tmp;

    QString data_dir() const { return _tmp->filePath(QStringLiteral("datos")); }
    QString store_path() const { return QDir(data_dir()).filePath(QStringLiteral("orlimba.db")); }
    QString out(const QString& name) const { return _tmp->filePath(QStringLiteral("out/") + name); }
    QString csv_path() const { return _tmp->filePath(QStringLiteral("lote.csv")); }

    // Appends --data-dir last so every child reads the temporary store, then runs the binary whose
    // path ORLIMBA_BINARY names.
    Run run(QStringList arguments) {
        arguments << QStringLiteral("--data-dir") << data_dir();
        QProcess child;
        return run_program(child, QStringLiteral(ORLIMBA_BINARY), arguments);
    }

    // Hidden and system entries are listed too, so a leftover dot file from a refused write still
    // makes the comparisons with an expected list fail.
    QStringList out_files() const {
        return QDir(_tmp->filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden | QDir::System |
                                                                     QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        // sub/ must exist for the path sub/../lote.csv in the refusal test to resolve to the CSV.
        QVERIFY(QDir().mkpath(_tmp->filePath(QStringLiteral("out"))));
        QVERIFY(QDir().mkpath(_tmp->filePath(QStringLiteral("sub"))));
        // The store and its designs are made once here; the tests only reach them through the
        // child.
        Database db(store_path());
        // The same design is saved at two sizes. "Grande" at 70 × 37 matches the A4 24-label stock
        // and is too large for the letter 30-label stock.
        db.save_design(QStringLiteral("Precio"), 50, 30, QString::fromUtf8(PRICE_LABEL));
        db.save_design(QStringLiteral("Grande"), 70, 37, QString::fromUtf8(PRICE_LABEL));
        // A shelf's names, one size on every label.
        db.save_design(QStringLiteral("Estante"), 50, 30,
                       QStringLiteral(R"({"items": [{"kind": "text", "x": 2.0, "y": 2.0, "w": 46.0, "h": 8.0, "rot": 0.0, )"
                                      R"("text": "{nombre}", "family": "DejaVu Sans", "bold": true, "color": "#ff111111", )"
                                      R"("role": "name", "same_size": true}]})"));
        // The one stored product: --products all prints it, and the fit test reads its code back
        // from the barcode.
        Product product;
        product.name = QStringLiteral("Queso fresco");
        product.code = QStringLiteral("7801234567894");
        product.symbology = QStringLiteral("EAN13");
        product.price = 1990;
        db.add_product(product);
        // Closed before any child is started on the same store file.
        db.close();
        // Eleven rows: with 100 000 copies each the job is above a million labels.
        QByteArray csv = "Nombre;C\xc3\xb3" "digo;Precio\n";
        for (int row = 0; row < 11; ++row) {
            // Distinct EAN-13 codes with their GS1 check digit.
            const QByteArray body = "780400000" + QByteArray::number(100 + row);
            int sum = 0;
            // EAN-13 weights alternate 1 and 3 from the left. For row 0 the body 780400000100 sums
            // 7+24+12+3 = 46, so the check digit is (10 − 6) % 10 = 4. The outer % 10 turns a 10
            // into 0 when the sum ends in 0.
            for (int i = 0; i < 12; ++i) sum += (body[i] - '0') * (i % 2 ? 3 : 1);
            csv += "Yogur " + QByteArray::number(row) + ";" + body + QByteArray::number((10 - sum % 10) % 10) +
                   ";450\n";
        }
        // lote.csv is the shared input of the refusal and job-size tests; the refusal test hashes
        // it to show that a refused write left it alone.
        write_bytes(csv_path(), csv);
    }

    // Runs after every test function and data row, so out/ starts empty for the next one and any
    // symlink made by a row is removed.
    void cleanup() {
        for (const QString& name : out_files()) QFile::remove(out(name));
    }

    // Expected pixel sizes are 50 × 30 mm times dpi / 25.4, rounded: at 203 dpi, 399.6 × 239.8
    // becomes 400 × 240. Dots per metre are dpi / 0.0254, so 300 dpi gives 11811.
    void png_records_its_resolution_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dots_per_metre");
        QTest::newRow("300 dpi") << 300 << QSize(591, 354) << 11811;
        QTest::newRow("203 dpi") << 203 << QSize(400, 240) << 7992;
        QTest::newRow("600 dpi") << 600 << QSize(1181, 709) << 23622;
    }

    void png_records_its_resolution() {
        QFETCH(int, dpi);
        QFETCH(QSize, size);
        QFETCH(int, dots_per_metre);
        // Every row writes this same name; cleanup removes it between rows, so each row checks a
        // fresh file.
        const QString png = out(QStringLiteral("precio.png"));
        const Run r = run({QStringLiteral("export-png"), QStringLiteral("Precio"), QStringLiteral("-o"), png,
                           QStringLiteral("--dpi"), QString::number(dpi)});
        QCOMPARE(r.status, 0);
        const QImage image(png);
        QCOMPARE(image.size(), size);  // 50 × 30 mm at `dpi`
        QCOMPARE(image.dotsPerMeterX(), dots_per_metre);
        QCOMPARE(image.dotsPerMeterY(), dots_per_metre);
    }

    // An empty format marks names the program must refuse: a suffix that is not an image, or no
    // suffix at all.
    void image_format_follows_the_name_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");  // empty: refused
        QTest::newRow("png") << "a.png" << QByteArray("png");
        QTest::newRow("jpg") << "a.jpg" << QByteArray("jpeg");
        QTest::newRow("JPEG in capitals") << "a.JPEG" << QByteArray("jpeg");
        QTest::newRow("pdf is no image") << "a.pdf" << QByteArray();
        QTest::newRow("text") << "a.txt" << QByteArray();
        QTest::newRow("no suffix") << "etiqueta" << QByteArray();
    }

    void image_format_follows_the_name() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const Run r = run({QStringLiteral("export-png"), QStringLiteral("Precio"), QStringLiteral("-o"),
                           out(name), QStringLiteral("--dpi"), QStringLiteral("300")});
        // A refusal must exit with 2, name the file on standard error and leave out/ empty.
        if (format.isEmpty()) {
            QCOMPARE(r.status, 2);
            QVERIFY2(r.err.contains(name), qPrintable(r.err));
            QCOMPARE(out_files(), QStringList());
            return;
        }
        QCOMPARE(r.status, 0);
        QImageReader reader(out(name));
        // The format is read from the bytes, not the suffix, so a PNG written under a .jpg name
        // fails here.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        // Same size and resolution as the 300 dpi row of the resolution test, whatever the format.
        QCOMPARE(image.size(), QSize(591, 354));
        QCOMPARE(image.dotsPerMeterX(), 11811);
        QCOMPARE(decode(image), QString());  // drawn: the design alone has "{codigo}", no code
        // Exactly one file is written, so no temporary or sibling file is left behind.
        QCOMPARE(out_files(), QStringList{name});
    }

    // Arguments that begin with @ are placeholders: @csv and @store stand for the two inputs, and
    // any other @path is relative to the temporary directory. Each row's last argument is the
    // output.
    void output_over_an_input_is_refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");  // "csv" or "store"
        QTest::addColumn<QString>("link");   // made in out/ first, pointing at the input
        QTest::newRow("PDF over the CSV")
            << QStringList{"print", "Precio", "--csv", "@csv", "--pdf", "@csv"} << "csv" << "";
        QTest::newRow("PDF over the CSV through ..")
            << QStringList{"print", "Precio", "--csv", "@csv", "--pdf", "@sub/../lote.csv"} << "csv" << "";
        QTest::newRow("PDF over the CSV through a link")
            << QStringList{"print", "Precio", "--csv", "@csv", "--pdf", "@out/enlace.pdf"} << "csv"
            << "enlace.pdf";
        QTest::newRow("PDF over the store")
            << QStringList{"print", "Precio", "--products", "all", "--pdf", "@store"} << "store" << "";
        QTest::newRow("PNG over the store through a link")
            << QStringList{"export-png", "Precio", "-o", "@out/tienda.png"} << "store" << "tienda.png";
    }

    void output_over_an_input_is_refused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(QString, link);
        // input picks which file the row tries to write over; that file's digest before and after
        // the run must match.
        const QString input_path = input == QLatin1String("csv") ? csv_path() : store_path();
        // The link is made before the run, so the output path reaches the input only through it.
        if (!link.isEmpty()) QVERIFY(QFile::link(input_path, out(link)));
        for (QString& argument : arguments) {
            if (argument == QLatin1String("@csv"))
                argument = csv_path();
            else if (argument == QLatin1String("@store"))
                argument = store_path();
            else if (argument.startsWith(QLatin1Char('@')))
                argument = _tmp->filePath(argument.mid(1));
        }
        const QByteArray before = digest(input_path);
        const Run r = run(arguments);
        QCOMPARE(r.status, 2);
        // One sentence naming the file.
        QVERIFY2(r.err.startsWith(QLatin1String("orlimba: ")) && r.err.count(QLatin1Char('\n')) == 1,
                 qPrintable(r.err));
        // For "@sub/../lote.csv" the expected name is lote.csv; for a link row it is the link's
        // own name.
        QVERIFY2(r.err.contains(QFileInfo(arguments.last()).fileName()), qPrintable(r.err));
        QCOMPARE(digest(input_path), before);
        QCOMPARE(out_files(), link.isEmpty() ? QStringList() : QStringList{link});
        // The link must still be a link and not a written file. With no link, out("") is out/
        // itself, and the || makes the check pass.
        QVERIFY(QFileInfo(out(link)).isSymLink() || link.isEmpty());
    }

    // An existing file keeps its mode whatever the umask, so 0664 survives umask 077. A new file
    // gets 0666 minus the umask: 0666 & ~027 = 0640 and 0666 & ~077 = 0600.
    void written_file_keeps_its_mode_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("old_mode");  // -1: no file before
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("mode");
        const QStringList pdf{"print", "Precio", "--products", "all", "--pdf", "@out/x.pdf"};
        const QStringList png{"export-png", "Precio", "-o", "@out/x.png"};
        QTest::newRow("PDF over a private file") << pdf << 0600 << 022 << 0600;
        QTest::newRow("PDF over a group file") << pdf << 0664 << 077 << 0664;
        QTest::newRow("new PDF") << pdf << -1 << 027 << 0640;
        QTest::newRow("PNG over a private file") << png << 0600 << 022 << 0600;
        QTest::newRow("new PNG") << png << -1 << 077 << 0600;
    }

    void written_file_keeps_its_mode() {
        QFETCH(QStringList, arguments);
        QFETCH(int, old_mode);
        QFETCH(int, umask);
        QFETCH(int, mode);
        for (QString& argument : arguments)
            if (argument.startsWith(QLatin1Char('@'))) argument = _tmp->filePath(argument.mid(1));
        const QString target = arguments.last();
        // The old file holds "viejo" and the given mode, so the checks below can tell that it was
        // rewritten and that its mode was kept.
        if (old_mode >= 0) {
            write_bytes(target, "viejo");
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), static_cast<mode_t>(old_mode)), 0);
        }
        // The child inherits the umask.
        const mode_t previous = ::umask(static_cast<mode_t>(umask));
        // The umask is process-wide. It is put back right after the run so that later tests create
        // their files under the previous one.
        const Run r = run(arguments);
        ::umask(previous);
        QCOMPARE(r.status, 0);
        // The content must no longer be "viejo"; for a new file this holds trivially.
        QVERIFY(digest(target) != QCryptographicHash::hash("viejo", QCryptographicHash::Sha256));
        QCOMPARE(mode_of(target), mode);
        // Only the target is in out/, so no temporary file is left beside it.
        QCOMPARE(out_files(), QStringList{QFileInfo(target).fileName()});
    }

    // When the expected err begins with the program's prefix, it is compared whole; otherwise it
    // is a substring, and an empty one matches any output. The message writes sizes with a decimal
    // comma, while the stock's name uses a point.
    void stock_of_another_size_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");  // the whole of standard error, or a part of it when status is 0
        const QString letter30 = QStringLiteral("Hoja carta — 30 etiquetas (66.7×25.4)");
        QTest::newRow("smaller labels")
            << QStringList{"--stock", letter30} << 2
            << QStringLiteral("orlimba: El diseño mide 70 × 37 mm y las etiquetas de «%1» 66,7 × 25,4 mm.\n")
                   .arg(letter30);
        QTest::newRow("fitted") << QStringList{"--stock", letter30, "--fit"} << 0 << QStringLiteral("66,7 × 25,4");
        QTest::newRow("labels of its size")
            << QStringList{"--stock", "Hoja A4 — 24 etiquetas (70×37)"} << 0 << QString();
        // Roll stock with --start is refused with status 2, and the message must mention --start.
        QTest::newRow("roll stock with a start position")
            << QStringList{"--stock", "Térmica 50×30 mm", "--start", "2"} << 2 << QStringLiteral("--start");
    }

    void stock_of_another_size() {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, err);
        const QString pdf = out(QStringLiteral("grande.pdf"));
        // The options go between the design and --pdf. No row names products or a CSV, and a
        // successful run must give one page.
        const Run r =
            run(QStringList{QStringLiteral("print"), QStringLiteral("Grande")} + options + QStringList{"--pdf", pdf});
        QCOMPARE(r.status, status);
        // A refused run must write no PDF.
        if (status == 2) {
            if (err.startsWith(QLatin1String("orlimba: ")))
                QCOMPARE(r.err, err);
            else
                QVERIFY2(r.err.contains(err), qPrintable(r.err));
            QCOMPARE(out_files(), QStringList());
            return;
        }
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
        QCOMPARE(read_pdf(pdf).pages, 1);
    }

    void fitted_labels_keep_their_proportions() {
        // 70 × 37 into 66.7 × 25.4: the height decides, 25.4 / 37 of the size, centred across.
        const QString pdf = out(QStringLiteral("fit.pdf"));
        const Run r = run({QStringLiteral("print"), QStringLiteral("Grande"), QStringLiteral("--products"),
                           QStringLiteral("all"), QStringLiteral("--stock"),
                           QStringLiteral("Hoja carta — 30 etiquetas (66.7×25.4)"), QStringLiteral("--fit"),
                           QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        // Page 1 is rendered at 300 dpi into out/.
        const QImage page = rasterise(pdf, 1, 300, _tmp->filePath(QStringLiteral("out")));
        QVERIFY(!page.isNull());
        // The first label's die cut: 4.76 mm from the left, 12.7 mm from the top.
        const double px = 300 / 25.4;
        // px = 300 / 25.4 ≈ 11.81 pixels per mm, so the crop is about 56, 150, 788 × 300 px. With
        // a scale of 25.4 / 37 ≈ 0.686 the 70 mm design is about 48.1 mm wide, which leaves about
        // 9.3 mm on each side within the cut.
        const QImage label = page.copy(QRectF(4.76 * px, 12.7 * px, 66.7 * px, 25.4 * px).toRect());
        // The barcode must be readable inside the first cut, which shows that the scaled label
        // sits there whole.
        QCOMPARE(decode(label), QStringLiteral("7801234567894"));
        // The page image is removed here as well, though cleanup would also catch it.
        QFile::remove(out(QStringLiteral("page1.png")));
    }

    // "Mismo tamaño en todas las etiquetas": every product's name printed
    // whole at one size (the PDF's word boxes are equally tall), and the
    // names that would need letters below 6 pt told on standard error first.
    void same_size_across_the_job_data() {
        // Each row's names become one CSV. A warning is expected only when a name would need
        // letters under 6 pt.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("warned");
        QTest::newRow("all readable") << QStringList{QStringLiteral("Arzúa-Ulloa"), QStringLiteral("Pan"),
                                                     QStringLiteral("Queso manchego curado 250 g")}
                                      << false;
        QTest::newRow("one too long")
            << QStringList{QStringLiteral("Pan"),
                           QStringLiteral("Jamón ibérico de bellota 100% (loncheado 100 g) con pan de cristal y tomate "
                                          "rallado de la huerta")}
            << true;
    }
    void same_size_across_the_job() {
        QFETCH(QStringList, names);
        QFETCH(bool, warned);
        // Codes start at 780400000200 so they differ from those in lote.csv; the check digit is
        // computed as in initTestCase.
        QByteArray csv = "Nombre;C\xc3\xb3" "digo;Precio\n";
        for (int row = 0; row < names.size(); ++row) {
            const QByteArray body = "780400000" + QByteArray::number(200 + row);
            int sum = 0;
            for (int i = 0; i < 12; ++i) sum += (body[i] - '0') * (i % 2 ? 3 : 1);
            csv += names[row].toUtf8() + ";" + body + QByteArray::number((10 - sum % 10) % 10) + ";450\n";
        }
        const QString list = _tmp->filePath(QStringLiteral("estante.csv"));
        write_bytes(list, csv);
        const QString pdf = out(QStringLiteral("estante.pdf"));
        const Run r = run({QStringLiteral("print"), QStringLiteral("Estante"), QStringLiteral("--csv"), list,
                           QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err.contains(QStringLiteral("por debajo de 6 pt")), warned);
        // In the warned row the too-long name is the second one, and the warning must quote it.
        if (warned) QVERIFY2(r.err.contains(names[1]), qPrintable(r.err));

        QProcess layout;
        // -layout keeps the page's arrangement, and "-" sends the text to standard output.
        layout.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(layout.waitForFinished(30000));
        const QString text = QString::fromUtf8(layout.readAllStandardOutput());
        // simplified() joins lines and collapses runs of spaces, so a name wrapped across lines
        // still matches whole.
        const QString flat = text.simplified();
        for (const QString& name : names) QVERIFY2(flat.contains(name), qPrintable(name + QStringLiteral(" | ") + flat));

        // One word box per word; their heights follow the letter size.
        QProcess boxes;
        boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(boxes.waitForFinished(30000));
        const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
        // Captures xMin, yMin, xMax and yMax of each word element in the -bbox HTML; a box's
        // height is yMax − yMin.
        static const QRegularExpression word(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re"));
        // "Estante" holds only the name text, so every word box belongs to a name.
        QList<double> heights;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            heights << m.captured(4).toDouble() - m.captured(2).toDouble();
        }
        // There must be at least one box per space-separated word of all names. For example, the
        // three names of the first row total 7 words, so they need 7 boxes.
        QVERIFY(heights.size() >= names.join(QLatin1Char(' ')).split(QLatin1Char(' ')).size());
        // Every box must be within 0.01 of the first, which is what one letter size across the job
        // looks like.
        for (double h : heights) QVERIFY2(std::abs(h - heights.first()) < 0.01, qPrintable(QStringLiteral("%1 vs %2").arg(h).arg(heights.first())));
    }

    // 11 CSV rows × 100000 copies = 1100000 labels. The job must be refused with that count on
    // standard error and no PDF written.
    void job_too_large_is_refused() {
        const QString pdf = out(QStringLiteral("enorme.pdf"));
        const Run r = run({QStringLiteral("print"), QStringLiteral("Precio"), QStringLiteral("--csv"), csv_path(),
                           QStringLiteral("--copies"), QStringLiteral("100000"), QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QStringLiteral("1100000")), qPrintable(r.err));
        QCOMPARE(out_files(), QStringList());
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestCliOutput)
#include "test_cli_output.moc"
