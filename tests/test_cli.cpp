// The command line, run as the real program in a child process with its own
// HOME and configuration: each command's success path, usage errors (status
// 2), failures (status 1, nothing left behind) and the help.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <memory>

#include "store/database.h"
#include "output_support.h"
#include "test_support.h"

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// A design with the product's name and price and a barcode bound to its code.
const char* const PRICE_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 6.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 2.0, "y": 8.0, "w": 30.0, "h": 5.0, "rot": 0.0, "text": "{precio}", )"
    R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text"}, )"
    R"({"kind": "barcode", "x": 4.0, "y": 14.0, "w": 42.0, "h": 15.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

const char* const PLAIN_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 2.0, "w": 30.0, "h": 6.0, "rot": 0.0, "text": "Oferta", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "text"}]})";

}  // namespace

class TestCli : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _tmp;
    qint64 _price_id = 0;
    qint64 _twin_ids[2] = {0, 0};

    QString data_dir() const { return _tmp->filePath(QStringLiteral("datos")); }
    QString out_dir() const { return _tmp->filePath(QStringLiteral("out")); }
    // Semicolons, a column that is no product field ("Lote"), a row whose
    // EAN-13 check digit is wrong (line 3) and one without a name (line 5).
    QString csv_path() const { return _tmp->filePath(QStringLiteral("lista.csv")); }

    Run run(QStringList arguments, bool with_data_dir = true) {
        if (with_data_dir) arguments << QStringLiteral("--data-dir") << data_dir();
        QProcess child;
        child.start(QStringLiteral(ORLIMBA_BINARY), arguments);
        Run result;
        if (!child.waitForStarted(30000) || !child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            return result;
        }
        result.status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        result.out = QString::fromUtf8(child.readAllStandardOutput());
        result.err = QString::fromUtf8(child.readAllStandardError());
        return result;
    }

    QStringList out_files() const {
        return QDir(out_dir()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase() {
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        QVERIFY(QDir().mkpath(out_dir()));
        Database db(QDir(data_dir()).filePath(QStringLiteral("orlimba.db")));
        _price_id = db.save_design(QStringLiteral("Precio góndola"), 50, 30, QString::fromUtf8(PRICE_LABEL));
        _twin_ids[0] = db.save_design(QStringLiteral("Gemela"), 50, 30, QString::fromUtf8(PLAIN_LABEL));
        _twin_ids[1] = db.save_design(QStringLiteral("Gemela"), 40, 25, QString::fromUtf8(PLAIN_LABEL));
        const struct {
            const char* name;
            const char* code;
            double price;
            const char* category;
        } products[] = {
            {"Queso fresco", "7801234567894", 1990, "Lácteos"},
            {"Leche entera", "7802000000010", 990, "Lácteos"},
            {"Pan amasado", "7803000000017", 1500, "Panadería"},
        };
        for (const auto& p : products) {
            Product product;
            product.name = QString::fromUtf8(p.name);
            product.code = QString::fromUtf8(p.code);
            product.symbology = QStringLiteral("EAN13");
            product.price = p.price;
            product.category = QString::fromUtf8(p.category);
            db.add_product(product);
        }
        db.close();
        write_bytes(csv_path(),
                    "Nombre;C\xc3\xb3"
                    "digo;Precio;Lote\n"
                    "Yogur natural;7804000000014;450;L-1\n"
                    "Malo;7804000000017;1;L-2\n"
                    "Miel de ulmo;7805000000011;3990;L-3\n"
                    ";7806000000018;10;L-4\n");
    }

    void cleanup() {
        // Each case starts from an empty output folder.
        for (const QString& name : out_files()) QFile::remove(QDir(out_dir()).filePath(name));
    }

    void help_and_version() {
        Run r = run({QStringLiteral("--help")}, false);
        QCOMPARE(r.status, 0);
        for (const char* command : {"list-designs", "list-stocks", "export-png", "print", "--data-dir"})
            QVERIFY2(r.out.contains(QLatin1String(command)), qPrintable(r.out));
        r = run({QStringLiteral("print"), QStringLiteral("--help")}, false);
        QCOMPARE(r.status, 0);
        for (const char* option : {"--pdf", "--printer", "--copies", "--stock", "--category", "--data-dir"})
            QVERIFY2(r.out.contains(QLatin1String(option)), qPrintable(r.out));
        r = run({QStringLiteral("--version")}, false);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("orlimba %1\n").arg(QStringLiteral(ORLIMBA_VERSION)));
    }

    void usage_errors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"imprimir"};
        QTest::newRow("unknown option") << QStringList{"list-designs", "--bogus"};
        QTest::newRow("option without its value") << QStringList{"list-stocks", "--search"};
        QTest::newRow("extra argument") << QStringList{"list-designs", "sobra"};
        QTest::newRow("export without design") << QStringList{"export-png", "-o", "x.png"};
        QTest::newRow("export without -o") << QStringList{"export-png", "Precio góndola"};
        QTest::newRow("export dpi not a number")
            << QStringList{"export-png", "Precio góndola", "-o", "x.png", "--dpi", "alto"};
        QTest::newRow("print without output") << QStringList{"print", "Precio góndola"};
        QTest::newRow("print with two outputs")
            << QStringList{"print", "Precio góndola", "--pdf", "x.pdf", "--printer", "lp"};
        QTest::newRow("two product sources") << QStringList{
            "print", "Precio góndola", "--products", "all", "--category", "Lácteos", "--pdf", "x.pdf"};
        QTest::newRow("products other than all")
            << QStringList{"print", "Precio góndola", "--products", "some", "--pdf", "x.pdf"};
        QTest::newRow("csv and products") << QStringList{
            "print", "Precio góndola", "--csv", "lista.csv", "--products", "all", "--pdf", "x.pdf"};
        QTest::newRow("rotate on sheets") << QStringList{
            "print", "Precio góndola", "--products", "all", "--rotate", "--stock", "A4", "--pdf", "x.pdf"};
        QTest::newRow("start without sheets")
            << QStringList{"print", "Precio góndola", "--start", "3", "--pdf", "x.pdf"};
        QTest::newRow("start beyond the sheet")
            << QStringList{"print", "Precio góndola", "--stock", "A4", "--start", "25", "--pdf", "x.pdf"};
        QTest::newRow("update and skip") << QStringList{"import-products", "lista.csv", "--update", "--skip"};
        QTest::newRow("import without file") << QStringList{"import-products"};
        QTest::newRow("zero copies") << QStringList{"print", "Precio góndola", "--copies",
                                                    "0",     "--pdf",          "x.pdf"};
    }

    void usage_errors() {
        QFETCH(QStringList, arguments);
        for (QString& argument : arguments) {
            if (argument.endsWith(QLatin1String(".png")) || argument.endsWith(QLatin1String(".pdf")))
                argument = QDir(out_dir()).filePath(argument);
            else if (argument.endsWith(QLatin1String(".csv")))
                argument = csv_path();
        }
        const Run r = run(arguments);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith(QLatin1String("orlimba: ")), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(out_files(), QStringList());
    }

    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("missing design")
            << QStringList{"export-png", "No existe", "-o", "x.png"} << "No existe";
        QTest::newRow("missing id") << QStringList{"print", "#9999", "--pdf", "x.pdf"} << "#9999";
        QTest::newRow("ambiguous name") << QStringList{"print", "Gemela", "--pdf", "x.pdf"}
                                        << QStringLiteral("#%1, #%2").arg(_twin_ids[0]).arg(_twin_ids[1]);
        QTest::newRow("unknown product")
            << QStringList{"export-png", "Precio góndola", "-o", "x.png", "--product", "123"} << "123";
        QTest::newRow("unknown stock")
            << QStringList{"print", "Precio góndola", "--stock", "Hoja B5", "--pdf", "x.pdf"} << "Hoja B5";
        QTest::newRow("no product in category")
            << QStringList{"print", "Precio góndola", "--category", "Frutas", "--pdf", "x.pdf"} << "";
        QTest::newRow("unwritable PDF folder")
            << QStringList{"print", "Precio góndola", "--products", "all", "--pdf", "no/such/folder/x.pdf"}
            << "x.pdf";
        QTest::newRow("unwritable PNG folder")
            << QStringList{"export-png", "Precio góndola", "-o", "no/such/folder/x.png"} << "x.png";
        QTest::newRow("unreadable CSV")
            << QStringList{"print", "Precio góndola", "--csv", "no-such.csv", "--pdf", "x.pdf"}
            << "no-such.csv";
        QTest::newRow("CSV without a code column")
            << QStringList{"print", "Precio góndola", "--csv", "sin-codigo.csv", "--pdf", "x.pdf"}
            << "sin-codigo.csv";
        QTest::newRow("import of a missing file")
            << QStringList{"import-products", "no-such.csv"} << "no-such.csv";
        QTest::newRow("unknown printer")
            << QStringList{"print", "Precio góndola", "--printer", "No hay tal"} << "No hay tal";
    }

    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        write_bytes(_tmp->filePath(QStringLiteral("sin-codigo.csv")), "Nombre;Precio\nQueso;10\n");
        for (QString& argument : arguments) {
            if (argument.endsWith(QLatin1String(".png")) || argument.endsWith(QLatin1String(".pdf")))
                argument = QDir(out_dir()).filePath(argument);
            else if (argument.endsWith(QLatin1String(".csv")))
                argument = _tmp->filePath(argument);
        }
        const Run r = run(arguments);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QLatin1String("orlimba: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(mentions), qPrintable(r.err));
        // Nothing half-written, not even a temporary file.
        QCOMPARE(out_files(), QStringList());
    }

    void read_only_folder_leaves_nothing() {
        const QString locked = QDir(out_dir()).filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(locked).isWritable()) QSKIP("running as a user who can write anywhere");
        const Run r =
            run({QStringLiteral("print"), QStringLiteral("Precio góndola"), QStringLiteral("--products"),
                 QStringLiteral("all"), QStringLiteral("--pdf"), locked + QStringLiteral("/x.pdf")});
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(r.status, 1);
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList());
        QDir(locked).removeRecursively();
    }

    void list_designs() {
        const Run r = run({QStringLiteral("list-designs")});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.contains(QStringLiteral("#%1\tPrecio góndola\t50×30 mm").arg(_price_id)),
                 qPrintable(r.out));
        QVERIFY2(lines.contains(QStringLiteral("#%1\tGemela\t40×25 mm").arg(_twin_ids[1])),
                 qPrintable(r.out));
    }

    void list_stocks() {
        Run r = run({QStringLiteral("list-stocks")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() >= 13);
        r = run({QStringLiteral("list-stocks"), QStringLiteral("--search"), QStringLiteral("a4")});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const int all = run({QStringLiteral("list-stocks")}).out.count(QLatin1Char('\n'));
        QVERIFY2(!lines.isEmpty() && lines.size() < all, qPrintable(r.out));
        QVERIFY(lines.contains(
            QStringLiteral("Hoja A4 — 40 etiquetas (52.5×29.7)\t52.5×29.7 mm\tsheet\t40\tA4")));
    }

    void export_png() {
        const QString png = QDir(out_dir()).filePath(QStringLiteral("queso.png"));
        const Run r = run({QStringLiteral("export-png"), QStringLiteral("#%1").arg(_price_id),
                           QStringLiteral("-o"), png, QStringLiteral("--dpi"), QStringLiteral("600"),
                           QStringLiteral("--product"), QStringLiteral("7801234567894")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1181, 709));  // 50 × 30 mm at 600 dpi
        QCOMPARE(decode(image), QStringLiteral("7801234567894"));
        QCOMPARE(out_files(), QStringList{QStringLiteral("queso.png")});
    }

    void print_pdf_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all on a roll") << QStringList{"--products", "all"} << 3
                                       << QStringList{"Queso fresco", "Leche entera", "Pan amasado"};
        QTest::newRow("category, two copies") << QStringList{"--category", "Lácteos", "--copies", "2"} << 4
                                              << QStringList{"Queso fresco", "Leche entera"};
        QTest::newRow("search") << QStringList{"--search", "pan"} << 1 << QStringList{"Pan amasado"};
        // 50 × 30 mm labels on A4 with the automatic grid: 3 × 8 a sheet.
        QTest::newRow("A4 sheets") << QStringList{"--products", "all", "--copies", "20", "--stock", "A4"} << 3
                                   << QStringList{"Queso fresco", "Leche entera", "Pan amasado"};
        QTest::newRow("40-label A4 stock")
            << QStringList{"--products", "all",     "--copies",
                           "20",         "--stock", "Hoja A4 — 40 etiquetas (52.5×29.7)"}
            << 2 << QStringList{"Queso fresco", "Leche entera", "Pan amasado"};
        // From position 31 the first sheet holds 10 labels, the second 40, the third 10.
        QTest::newRow("start position")
            << QStringList{"--products", "all",     "--copies",
                           "20",         "--stock", "Hoja A4 — 40 etiquetas (52.5×29.7)",
                           "--start",    "31"}
            << 3 << QStringList{"Queso fresco", "Pan amasado"};
        QTest::newRow("design alone") << QStringList{"--copies", "5"} << 5 << QStringList{"{nombre}"};
    }

    void print_pdf() {
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        QFETCH(QStringList, names);
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("job.pdf"));
        const Run r = run(QStringList{QStringLiteral("print"), QStringLiteral("Precio góndola")} + options +
                          QStringList{QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        // Standard error is no terminal here: no progress lines.
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QCOMPARE(read_pdf(pdf).pages, pages);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& name : names) QVERIFY2(words.contains(name), qPrintable(words));
        QCOMPARE(out_files(), QStringList{QStringLiteral("job.pdf")});
    }
    // --search finds what the products window's search shows: case and
    // accents ignored.
    void print_search_as_the_window_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain finds accented") << "cafe" << QStringList{"Cafe en grano", "Café molido"};
        QTest::newRow("n finds n-tilde") << "nandu" << QStringList{"Ñandú de peluche"};
        QTest::newRow("lower finds upper") << "añejo" << QStringList{"QUESO AÑEJO"};
    }
    void print_search_as_the_window() {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        const QString shop = _tmp->filePath(QStringLiteral("tienda"));
        {
            Database db(QDir(shop).filePath(QStringLiteral("orlimba.db")));
            if (db.list_designs().empty()) {
                db.save_design(QStringLiteral("Precio"), 50, 30, QString::fromUtf8(PRICE_LABEL));
                const char* const stored[][2] = {{"Café molido", "7801234567894"},
                                                 {"Cafe en grano", "7802000000010"},
                                                 {"Ñandú de peluche", "7803000000017"},
                                                 {"QUESO AÑEJO", "7804000000014"}};
                for (const auto& [name, code] : stored) {
                    Product product;
                    product.name = QString::fromUtf8(name);
                    product.code = QString::fromUtf8(code);
                    product.symbology = QStringLiteral("EAN13");
                    db.add_product(product);
                }
            }
        }
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("search.pdf"));
        const Run r = run({QStringLiteral("print"), QStringLiteral("Precio"), QStringLiteral("--search"),
                           search, QStringLiteral("--pdf"), pdf, QStringLiteral("--data-dir"), shop},
                          false);
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // One label a page on a roll: one page for each product found.
        QCOMPARE(read_pdf(pdf).pages, int(names.size()));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& name : names) QVERIFY2(words.contains(name), qPrintable(words));
    }

    void print_rotated_roll() {
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("turned.pdf"));
        const Run r =
            run({QStringLiteral("print"), QStringLiteral("Precio góndola"), QStringLiteral("--products"),
                 QStringLiteral("all"), QStringLiteral("--rotate"), QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        const PdfInfo info = read_pdf(pdf);
        QCOMPARE(info.pages, 3);
        // The page is the label turned: 30 mm wide, 50 mm high.
        QVERIFY2(
            qAbs(info.page_mm[0].width() - 30) < 0.5 && qAbs(info.page_mm[0].height() - 50) < 0.5,
            qPrintable(QStringLiteral("%1 x %2").arg(info.page_mm[0].width()).arg(info.page_mm[0].height())));
        // Turned back, the barcode reads as the first product's.
        QTransform turn;
        turn.rotate(-90);
        const QImage page = rasterise(pdf, 1, 300, out_dir()).transformed(turn);
        // Products come by name: "Leche entera" first.
        QCOMPARE(decode(page), QStringLiteral("7802000000010"));
    }

    void print_from_csv() {
        // A design with a column of the file as a field.
        {
            Database db(QDir(data_dir()).filePath(QStringLiteral("orlimba.db")));
            db.save_design(
                QStringLiteral("Lote"), 50, 30,
                QString::fromUtf8(PRICE_LABEL).replace(QStringLiteral("{precio}"), QStringLiteral("{Lote}")));
            db.close();
        }
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("csv.pdf"));
        const Run r = run({QStringLiteral("print"), QStringLiteral("Lote"), QStringLiteral("--csv"),
                           csv_path(), QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        // The two bad rows are reported with their lines and left out.
        QVERIFY2(r.err.contains(QStringLiteral("línea 3")) && r.err.contains(QStringLiteral("línea 5")),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 2);
        QCOMPARE(read_pdf(pdf).pages, 2);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QStringLiteral("Yogur natural")) && words.contains(QStringLiteral("L-1")) &&
                     words.contains(QStringLiteral("Miel de ulmo")) && words.contains(QStringLiteral("L-3")),
                 qPrintable(words));
        QVERIFY2(!words.contains(QStringLiteral("Malo")) && !words.contains(QStringLiteral("L-2")) &&
                     !words.contains(QStringLiteral("L-4")),
                 qPrintable(words));
        for (int page = 1; page <= 2; ++page)
            QCOMPARE(decode(rasterise(pdf, page, 300, out_dir())),
                     page == 1 ? QStringLiteral("7804000000014") : QStringLiteral("7805000000011"));
    }

    void import_products() {
        const QString other = _tmp->filePath(QStringLiteral("otra"));
        Run r =
            run({QStringLiteral("import-products"), csv_path(), QStringLiteral("--data-dir"), other}, false);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QStringLiteral("2")), qPrintable(r.out));
        QVERIFY2(r.err.contains(QStringLiteral("línea 3")) && r.err.contains(QStringLiteral("línea 5")),
                 qPrintable(r.err));
        {
            Database db(QDir(other).filePath(QStringLiteral("orlimba.db")));
            const std::vector<Product> stored = db.search_products();
            QCOMPARE(stored.size(), size_t(2));
            QCOMPARE(stored[0].name, QStringLiteral("Miel de ulmo"));
            QCOMPARE(stored[1].code, QStringLiteral("7804000000014"));
            db.close();
        }
        // Again with --skip: nothing new, nothing changed.
        r = run({QStringLiteral("import-products"), csv_path(), QStringLiteral("--skip"),
                 QStringLiteral("--data-dir"), other},
                false);
        QCOMPARE(r.status, 0);
        Database db(QDir(other).filePath(QStringLiteral("orlimba.db")));
        QCOMPARE(db.search_products().size(), size_t(2));
        db.close();
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
