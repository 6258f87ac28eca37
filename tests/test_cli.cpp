// The command line, run as the real program in a child process with its own
// HOME and configuration: each command's success path, usage errors (status
// 2), failures (status 1, nothing left behind) and the help.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <memory>

#include "base/config.h"
#include "store/database.h"
#include "output_support.h"
#include "test_support.h"

namespace {

// A design with the product's name and price and a barcode bound to its code.
const char* const PRICE_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 6.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 2.0, "y": 8.0, "w": 30.0, "h": 5.0, "rot": 0.0, "text": "{precio}", )"
    R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text"}, )"
    R"({"kind": "barcode", "x": 4.0, "y": 14.0, "w": 42.0, "h": 15.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

// A shelf label: the name, the price and the price per unit of measure.
const char* const SHELF_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 6.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 2.0, "y": 10.0, "w": 46.0, "h": 5.0, "rot": 0.0, )"
    R"("text": "{cantidad} {precio} [{precio_unidad}]", )"
    R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text"}]})";

// A product of shelf_shop(): name, price, net quantity, unit (0 and "" for none).
struct ShelfProduct {
    const char* name;
    double price;
    double quantity;
    const char* unit;
};

const char* const PLAIN_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 2.0, "w": 30.0, "h": 6.0, "rot": 0.0, "text": "Oferta", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "text"}]})";

}  // namespace

class TestCli : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase and kept for the whole run. It holds the shared data folder, the
    // output folder, the CSV files and each case's own shops, so every store the child programs
    // touch lives under it.
    std::unique_ptr<QTemporaryDir> _tmp;
    // The number save_design gave "Precio góndola". Cases that name the design as "#N" or pass it
    // to --design-id build their arguments from it, and list_designs checks that it is printed.
    qint64 _price_id = 0;
    // Two designs saved under the same name "Gemela", 50×30 and 40×25 mm. Naming either one by
    // that name is ambiguous, so these numbers are what the error message must offer instead.
    qint64 _twin_ids[2] = {0, 0};

    // The shared store that run() passes with --data-dir by default. initTestCase fills it, and
    // print_from_csv and designs_by_name_or_number add designs to it later.
    QString data_dir() const { return _tmp->filePath(QStringLiteral("datos")); }
    // Every file a command is told to write goes here. cleanup empties it after each case, and
    // out_files lists it to prove that a failing run wrote nothing.
    QString out_dir() const { return _tmp->filePath(QStringLiteral("out")); }
    // Semicolons, a column that is no product field ("Lote"), a row whose
    // EAN-13 check digit is wrong (line 3) and one without a name (line 5).
    QString csv_path() const { return _tmp->filePath(QStringLiteral("lista.csv")); }

    // `lang`: the child's LANG with every other locale variable removed;
    // `input`: a file for its standard input.
    Run run(QStringList arguments, bool with_data_dir = true, const QString& lang = QString(),
            const QString& input = QString()) {
        // --data-dir is appended after the caller's arguments. A case that needs it before the
        // command, or that points at a different folder, passes false and adds the option itself.
        if (with_data_dir) arguments << QStringLiteral("--data-dir") << data_dir();
        QProcess child;
        // With no `lang` the child inherits the test's environment unchanged. With one, the
        // child's locale is decided by LANG alone.
        if (!lang.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const QString& name : environment.keys()) {
                // LC_* and LANGUAGE take precedence over LANG, so any left in place could override
                // the locale the case asked for.
                if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
                    environment.remove(name);
            }
            environment.insert(QStringLiteral("LANG"), lang);
            child.setProcessEnvironment(environment);
        }
        // The child then reads this file as its standard input. The import case with the file
        // argument "-" relies on this.
        if (!input.isEmpty()) child.setStandardInputFile(input);
        // run_program starts the binary the build names as ORLIMBA_BINARY and returns its status
        // and both outputs as a Run.
        return run_program(child, QStringLiteral(ORLIMBA_BINARY), arguments);
    }

    // As run(), with exactly `environment`, and no --data-dir added.
    Run run_in(const QProcessEnvironment& environment, const QStringList& arguments) {
        // Unlike run(), nothing is removed from or added to `environment`, and no --data-dir is
        // added. This lets a case strip display variables and still choose where its data folder
        // argument goes.
        QProcess child;
        child.setProcessEnvironment(environment);
        return run_program(child, QStringLiteral(ORLIMBA_BINARY), arguments);
    }

    // A store of its own with one product, for the cases that lock it.
    QString own_store(const QString& folder) {
        // Each folder gets its own store, so holding its write lock from another process cannot
        // disturb the shared data folder.
        const QString path = QDir(_tmp->filePath(folder)).filePath(QStringLiteral("orlimba.db"));
        Database db(path);
        Product product;
        product.name = QStringLiteral("Sal de mar");
        product.code = QStringLiteral("7807000000015");
        product.symbology = QStringLiteral("EAN13");
        // A single product is stored so locked_store can tell the outcomes apart: 1 product if the
        // import never ran, 3 after the two good CSV rows were added.
        db.add_product(product);
        // Closing the Database here means this test process holds no connection to the file while
        // the child and sqlite3 compete for its lock.
        db.close();
        return path;
    }

    QStringList out_files() const {
        // Hidden files are listed too. A failed write that left a temporary dot-file behind would
        // therefore still make a comparison with an empty list fail.
        return QDir(out_dir()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // A shop of its own with the euro written as Spanish shops write it and
    // a shelf design with `products`.
    QString shelf_shop(const QString& folder, std::initializer_list<ShelfProduct> products) {
        // The shop is a separate folder passed to the child with --data-dir. Its own price
        // settings therefore never reach the shared store's labels.
        const QString dir = _tmp->filePath(folder);
        Database db(QDir(dir).filePath(QStringLiteral("orlimba.db")));
        // Symbol after the number with a space, two decimals, a decimal comma and a dot for
        // thousands. With these settings a price of 18.9 is expected to print as "18,90 €".
        db.set_settings({{"price.symbol", "€"},
                         {"price.symbol_before", "0"},
                         {"price.symbol_space", "1"},
                         {"price.decimals", "2"},
                         {"price.decimal_separator", ","},
                         {"price.thousands_separator", "."}});
        // A 50×20 mm design whose second line shows quantity, price and, in brackets, the price
        // per unit of measure.
        db.save_design(QStringLiteral("Estante"), 50, 20, QString::fromUtf8(SHELF_LABEL));
        int n = 0;
        for (const ShelfProduct& p : products) {
            Product product;
            product.name = QString::fromUtf8(p.name);
            // Codes QX1, QX2 and so on follow the order of `products`. CODE128 accepts these
            // letters, where EAN-13 would need a valid check digit.
            product.code = QStringLiteral("QX%1").arg(++n);
            product.symbology = QStringLiteral("CODE128");
            product.price = p.price;
            // A quantity of 0 or an empty unit leaves the optional field unset, so the product
            // stores no net quantity or unit at all.
            if (p.quantity > 0) product.net_quantity = p.quantity;
            if (*p.unit) product.unit = QString::fromUtf8(p.unit);
            db.add_product(product);
        }
        return dir;
    }

private slots:
    void initTestCase() {
        // Qt Test calls initTestCase once before any case. Every later case depends on the
        // designs, products and CSV file created here.
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        QVERIFY(QDir().mkpath(out_dir()));
        Database db(QDir(data_dir()).filePath(QStringLiteral("orlimba.db")));
        // Sizes are in millimetres. The PNG and ZPL expectations later are derived from these 50 ×
        // 30 mm.
        _price_id = db.save_design(QStringLiteral("Precio góndola"), 50, 30, QString::fromUtf8(PRICE_LABEL));
        // Two designs share one name but differ in size (50×30 and 40×25). They exercise the
        // ambiguous-name failure and the --design-id hint.
        _twin_ids[0] = db.save_design(QStringLiteral("Gemela"), 50, 30, QString::fromUtf8(PLAIN_LABEL));
        _twin_ids[1] = db.save_design(QStringLiteral("Gemela"), 40, 25, QString::fromUtf8(PLAIN_LABEL));
        // Prices are plain numbers, and every code is a 13-digit EAN-13. The first code is the one
        // export_png decodes back from its PNG.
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
            // All three products go into the shared store. print_pdf's rows count pages from them:
            // 3 for all, 2 for the Lácteos category, 1 for a search on "pan".
            db.add_product(product);
        }
        db.close();
        // The CSV holds two good rows (Yogur, Miel) and two rejected ones. Both print_from_csv and
        // import_products expect exactly 2 products and the line numbers 3 and 5 in the report.
        write_bytes(csv_path(),
                    "Nombre;C\xc3\xb3"
                    "digo;Precio;Lote\n"
                    "Yogur natural;7804000000014;450;L-1\n"
                    "Malo;7804000000017;1;L-2\n"
                    "Miel de ulmo;7805000000011;3990;L-3\n"
                    ";7806000000018;10;L-4\n");
    }

    // Qt Test calls cleanup after each case and after each data row. Checks on out_files therefore
    // only see what that run wrote.
    void cleanup() {
        // Each case starts from an empty output folder.
        for (const QString& name : out_files()) QFile::remove(QDir(out_dir()).filePath(name));
    }

    void help_and_version() {
        // Help and version need no store, so no --data-dir is passed.
        Run r = run({QStringLiteral("--help")}, false);
        QCOMPARE(r.status, 0);
        // The general help must name every command and the --data-dir option. On failure the whole
        // help text is printed for diagnosis.
        for (const char* command : {"list-designs", "list-stocks", "export-png", "print", "--data-dir"})
            QVERIFY2(r.out.contains(QLatin1String(command)), qPrintable(r.out));
        r = run({QStringLiteral("print"), QStringLiteral("--help")}, false);
        QCOMPARE(r.status, 0);
        for (const char* option : {"--pdf", "--printer", "--copies", "--stock", "--category", "--data-dir"})
            QVERIFY2(r.out.contains(QLatin1String(option)), qPrintable(r.out));
        r = run({QStringLiteral("--version")}, false);
        QCOMPARE(r.status, 0);
        // The whole output must match exactly, with one trailing newline. ORLIMBA_VERSION comes
        // from the build.
        QCOMPARE(r.out, QStringLiteral("orlimba %1\n").arg(QStringLiteral(ORLIMBA_VERSION)));
    }

    // Each row is a command line the parser must reject before any work starts. usage_errors
    // expects status 2 for all of them.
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
        // Starting at position 25 is rejected on A4. This is consistent with the 24 labels (3 × 8)
        // a sheet holds for a 50×30 mm design, as the A4 row of print_pdf_data states.
        QTest::newRow("start beyond the sheet")
            << QStringList{"print", "Precio góndola", "--stock", "A4", "--start", "25", "--pdf", "x.pdf"};
        QTest::newRow("update and skip") << QStringList{"import-products", "lista.csv", "--update", "--skip"};
        QTest::newRow("import without file") << QStringList{"import-products"};
        QTest::newRow("zero copies") << QStringList{"print", "Precio góndola", "--copies",
                                                    "0",     "--pdf",          "x.pdf"};
        QTest::newRow("zpl and tspl")
            << QStringList{"print", "Precio góndola", "--zpl", "x.zpl", "--tspl", "x.tspl"};
        QTest::newRow("zpl and pdf") << QStringList{"print", "Precio góndola", "--zpl", "x.zpl", "--pdf", "x.pdf"};
        QTest::newRow("label printer and system printer")
            << QStringList{"print", "Precio góndola", "--label-printer", "Zebra", "--printer", "lp"};
        // ZPL accepts the 203 and 300 dpi rows of print_label_languages_data, while 250 must be
        // refused as a usage error.
        QTest::newRow("label printer resolution not offered")
            << QStringList{"print", "Precio góndola", "--zpl", "x.zpl", "--dpi", "250"};
    }

    void usage_errors() {
        QFETCH(QStringList, arguments);
        // Output paths ending in .png or .pdf are moved into the output folder, so any file
        // written by mistake would appear in out_files. A .csv name becomes the shared CSV.
        for (QString& argument : arguments) {
            if (argument.endsWith(QLatin1String(".png")) || argument.endsWith(QLatin1String(".pdf")))
                argument = QDir(out_dir()).filePath(argument);
            else if (argument.endsWith(QLatin1String(".csv")))
                argument = csv_path();
        }
        const Run r = run(arguments);
        // Usage errors exit with 2, separate from the 1 used for failures. The message on standard
        // error starts with the program name and standard output stays empty.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith(QLatin1String("orlimba: ")), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(out_files(), QStringList());
    }

    // Each row names a command that parses well but cannot complete, and the text its error must
    // contain. An empty `mentions` is contained in any message, so that row only checks the status
    // and the prefix.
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
        // After rewriting, this path lies under the output folder in subfolders that do not exist,
        // so the PDF cannot be created.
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
        // Written again for each row, at the path the .csv rewrite below produces. It gives the
        // "CSV without a code column" row a readable file that has a name and a price but no code.
        write_bytes(_tmp->filePath(QStringLiteral("sin-codigo.csv")), "Nombre;Precio\nQueso;10\n");
        // Unlike usage_errors, a .csv name becomes a file of that name in the temporary folder.
        // Missing names such as no-such.csv therefore stay missing.
        for (QString& argument : arguments) {
            if (argument.endsWith(QLatin1String(".png")) || argument.endsWith(QLatin1String(".pdf")))
                argument = QDir(out_dir()).filePath(argument);
            else if (argument.endsWith(QLatin1String(".csv")))
                argument = _tmp->filePath(argument);
        }
        const Run r = run(arguments);
        // Status 1 marks a failure found while working, as opposed to 2 for bad usage. The message
        // must name the design, product, stock or file it failed on.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QLatin1String("orlimba: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(mentions), qPrintable(r.err));
        // Nothing half-written, not even a temporary file.
        QCOMPARE(out_files(), QStringList());
    }

    void read_only_folder_leaves_nothing() {
        // The folder is inside the output folder. If this case failed before restoring
        // permissions, the next cleanup would still only see the folder as a directory and not as
        // a file.
        const QString locked = QDir(out_dir()).filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        // Owner read and search without write. Creating x.pdf, or any temporary file beside it,
        // inside the folder must then fail.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        // A user who can write anyway, such as root, would see the print succeed, so the case
        // cannot test anything and is skipped.
        if (QFileInfo(locked).isWritable()) QSKIP("running as a user who can write anywhere");
        const Run r =
            run({QStringLiteral("print"), QStringLiteral("Precio góndola"), QStringLiteral("--products"),
                 QStringLiteral("all"), QStringLiteral("--pdf"), locked + QStringLiteral("/x.pdf")});
        // Write permission is given back before any check can end the case early, so
        // removeRecursively and the temporary folder's own removal can delete it.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(r.status, 1);
        // Hidden files count as well: the failed job must not leave a temporary file behind in the
        // folder.
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList());
        QDir(locked).removeRecursively();
    }

    void list_designs() {
        // Qt Test runs cases in declaration order. This one comes before print_from_csv and
        // designs_by_name_or_number add designs to the shared store, which is why exactly 3 lines
        // are expected.
        const Run r = run({QStringLiteral("list-designs")});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        // Each line is number, name and size, separated by tabs. The size uses the multiplication
        // sign and the unit "mm".
        QVERIFY2(lines.contains(QStringLiteral("#%1\tPrecio góndola\t50×30 mm").arg(_price_id)),
                 qPrintable(r.out));
        // The second twin is checked by its own number and its 40×25 size, showing that both
        // designs of one name are listed separately.
        QVERIFY2(lines.contains(QStringLiteral("#%1\tGemela\t40×25 mm").arg(_twin_ids[1])),
                 qPrintable(r.out));
    }

    void list_stocks() {
        Run r = run({QStringLiteral("list-stocks")});
        QCOMPARE(r.status, 0);
        // The full catalogue of stocks must offer at least 13 entries.
        QVERIFY(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() >= 13);
        r = run({QStringLiteral("list-stocks"), QStringLiteral("--search"), QStringLiteral("a4")});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The number of newlines in the unfiltered listing, for comparing with the filtered one.
        const int all = run({QStringLiteral("list-stocks")}).out.count(QLatin1Char('\n'));
        // A search that finds something but less than everything shows the filter was applied.
        QVERIFY2(!lines.isEmpty() && lines.size() < all, qPrintable(r.out));
        // The search "a4" in lower case found this entry, whose name writes "A4". The line holds
        // the name, the label size, the kind "sheet", the labels per sheet and the page.
        QVERIFY(lines.contains(
            QStringLiteral("Hoja A4 — 40 etiquetas (52.5×29.7)\t52.5×29.7 mm\tsheet\t40\tA4")));
    }

    void export_png() {
        const QString png = QDir(out_dir()).filePath(QStringLiteral("queso.png"));
        // "#" followed by the number selects the design by number here. A design literally named
        // "#N" is only added later by designs_by_name_or_number, which then expects the name to
        // win.
        const Run r = run({QStringLiteral("export-png"), QStringLiteral("#%1").arg(_price_id),
                           QStringLiteral("-o"), png, QStringLiteral("--dpi"), QStringLiteral("600"),
                           QStringLiteral("--product"), QStringLiteral("7801234567894")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QImage image(png);
        // 50 mm at 600 dpi is 50 / 25.4 × 600 ≈ 1181.1, so 1181 pixels. 30 mm is ≈ 708.7, so 709.
        QCOMPARE(image.size(), QSize(1181, 709));  // 50 × 30 mm at 600 dpi
        // decode reads the barcode from the image. The EAN-13 bound to {codigo} must carry the
        // code of the product chosen with --product.
        QCOMPARE(decode(image), QStringLiteral("7801234567894"));
        // Only the requested PNG is in the folder: no temporary file is left beside it.
        QCOMPARE(out_files(), QStringList{QStringLiteral("queso.png")});
    }

    // Each row adds options to "print Precio góndola … --pdf", and gives the page count expected
    // and names that must appear in the PDF's text.
    void print_pdf_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all on a roll") << QStringList{"--products", "all"} << 3
                                       << QStringList{"Queso fresco", "Leche entera", "Pan amasado"};
        // 2 Lácteos products × 2 copies = 4 pages.
        QTest::newRow("category, two copies") << QStringList{"--category", "Lácteos", "--copies", "2"} << 4
                                              << QStringList{"Queso fresco", "Leche entera"};
        QTest::newRow("search") << QStringList{"--search", "pan"} << 1 << QStringList{"Pan amasado"};
        // 50 × 30 mm labels on A4 with the automatic grid: 3 × 8 a sheet.
        QTest::newRow("A4 sheets") << QStringList{"--products", "all", "--copies", "20", "--stock", "A4"} << 3
                                   << QStringList{"Queso fresco", "Leche entera", "Pan amasado"};
        // 52.5 × 29.7 mm labels for a 50 × 30 mm design: printed only when asked to fit.
        QTest::newRow("40-label A4 stock")
            << QStringList{"--products", "all",     "--copies",
                           "20",         "--stock", "Hoja A4 — 40 etiquetas (52.5×29.7)", "--fit"}
            << 2 << QStringList{"Queso fresco", "Leche entera", "Pan amasado"};
        // From position 31 the first sheet holds 10 labels, the second 40, the third 10.
        QTest::newRow("start position")
            << QStringList{"--products", "all",     "--copies",
                           "20",         "--stock", "Hoja A4 — 40 etiquetas (52.5×29.7)",
                           "--start",    "31",      "--fit"}
            << 3 << QStringList{"Queso fresco", "Pan amasado"};
        // With no product source only the design is printed, so its placeholder "{nombre}" appears
        // as written on each of the 5 pages.
        QTest::newRow("design alone") << QStringList{"--copies", "5"} << 5 << QStringList{"{nombre}"};
    }

    void print_pdf() {
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        QFETCH(QStringList, names);
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("job.pdf"));
        // The options go between the design and --pdf, and the shared --data-dir is appended after
        // everything by run().
        const Run r = run(QStringList{QStringLiteral("print"), QStringLiteral("Precio góndola")} + options +
                          QStringList{QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        // Standard error is no terminal here: no progress lines; a fitted job says so in one line.
        if (options.contains(QStringLiteral("--fit")))
            QVERIFY2(r.err.startsWith(QStringLiteral("orlimba: El diseño de 50 × 30 mm se ajusta")) &&
                         r.err.count(QLatin1Char('\n')) == 1,
                     qPrintable(r.err));
        else
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // read_pdf returns the page count, among other details, of the written file.
        QCOMPARE(read_pdf(pdf).pages, pages);
        QProcess text;
        // pdftotext with "-" writes the PDF's text to standard output. This lets the case check
        // which product names were printed.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& name : names) QVERIFY2(words.contains(name), qPrintable(words));
        // Only the PDF exists afterwards: no temporary file is left next to it.
        QCOMPARE(out_files(), QStringList{QStringLiteral("job.pdf")});
    }
    // --search finds what the products window's search shows: case and
    // accents ignored.
    void print_search_as_the_window_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        // "cafe" must find both the unaccented and the accented name, so the page count is 2.
        QTest::newRow("plain finds accented") << "cafe" << QStringList{"Cafe en grano", "Café molido"};
        QTest::newRow("n finds n-tilde") << "nandu" << QStringList{"Ñandú de peluche"};
        QTest::newRow("lower finds upper") << "añejo" << QStringList{"QUESO AÑEJO"};
    }
    void print_search_as_the_window() {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        // The shop folder is shared by the three data rows. Its design and products are only added
        // when the store has no design yet, so later rows reuse them.
        const QString shop = _tmp->filePath(QStringLiteral("tienda"));
        {
            Database db(QDir(shop).filePath(QStringLiteral("orlimba.db")));
            // The first row finds no designs and fills the store. The later rows find the design
            // and skip this block.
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
        // --data-dir is given inside the list and run() is told not to add the shared one, so only
        // the shop's store is searched.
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
        // With --rotate on a roll, each page is the label turned a quarter turn.
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("turned.pdf"));
        const Run r =
            run({QStringLiteral("print"), QStringLiteral("Precio góndola"), QStringLiteral("--products"),
                 QStringLiteral("all"), QStringLiteral("--rotate"), QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        const PdfInfo info = read_pdf(pdf);
        // 3 products on a roll with no copies give 3 pages.
        QCOMPARE(info.pages, 3);
        // The page is the label turned: 30 mm wide, 50 mm high.
        QVERIFY2(
            qAbs(info.page_mm[0].width() - 30) < 0.5 && qAbs(info.page_mm[0].height() - 50) < 0.5,
            qPrintable(QStringLiteral("%1 x %2").arg(info.page_mm[0].width()).arg(info.page_mm[0].height())));
        // Turned back, the barcode reads as the first product's.
        QTransform turn;
        // Rotating by −90 degrees undoes the quarter turn so decode sees the barcode upright.
        turn.rotate(-90);
        // rasterise renders page 1 at 300 dpi, using the output folder for its files.
        const QImage page = rasterise(pdf, 1, 300, out_dir()).transformed(turn);
        // Products come by name: "Leche entera" first.
        QCOMPARE(decode(page), QStringLiteral("7802000000010"));
    }

    // `option` picks the label language and `extra` adds options. `expected` holds lines the file
    // must contain and `labels` is the number of products printed.
    void print_label_languages_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("expected");  // lines the file holds
        QTest::addColumn<int>("labels");
        // At 203 dpi, 50 mm ≈ 399.6 dots gives ^PW400 and 30 mm ≈ 239.8 gives ^LL240. ^PQ1 is the
        // default single copy.
        QTest::newRow("ZPL 203 dpi") << "--zpl" << QStringList{}
                                     << QStringList{"^PW400", "^LL240", "^PQ1"} << 3;
        // At 300 dpi, 50 mm ≈ 590.6 dots gives ^PW591 and 30 mm ≈ 354.3 gives ^LL354. Two copies
        // appear as ^PQ2.
        QTest::newRow("ZPL 300 dpi, two copies") << "--zpl" << QStringList{"--dpi", "300", "--copies", "2"}
                                                 << QStringList{"^PW591", "^LL354", "^PQ2"} << 3;
        // Sideways, SIZE gives the turned label, 30 by 50 mm. The lines end in "\r" because the
        // file is split on "\n" only.
        QTest::newRow("TSPL sideways") << "--tspl" << QStringList{"--rotate"}
                                       << QStringList{"SIZE 30 mm,50 mm\r", "PRINT 1\r"} << 3;
    }
    void print_label_languages() {
        // The job written in a label printer's language, one graphic per product.
        QFETCH(QString, option);
        QFETCH(QStringList, extra);
        QFETCH(QStringList, expected);
        QFETCH(int, labels);
        // The name has no .zpl or .tspl ending: the format comes from the option and not from the
        // file name.
        const QString file = QDir(out_dir()).filePath(QStringLiteral("etiquetas.out"));
        const Run r = run(QStringList{QStringLiteral("print"), QStringLiteral("Precio góndola"),
                                      QStringLiteral("--products"), QStringLiteral("all"), option, file} +
                          extra);
        QCOMPARE(r.status, 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // Splitting on '\n' leaves the '\r' of each TSPL line in place, which is why those
        // expected lines end in "\r".
        const QList<QByteArray> lines = bytes.split('\n');
        for (const QString& line : expected)
            QCOMPARE(lines.count(line.toLatin1()), option == QLatin1String("--zpl") || line.startsWith(QLatin1String("PRINT")) ? labels : 1);
        // One ^GFA graphic per label in ZPL, and one CLS per label in TSPL.
        QCOMPARE(bytes.count(option == QLatin1String("--zpl") ? "^GFA," : "CLS\r\n"), labels);
    }

    void print_to_a_label_printer() {
        // A printer set up on this machine (config.json), here a device file.
        const QString device = QDir(out_dir()).filePath(QStringLiteral("lp0"));
        // The file must exist before the run.
        write_bytes(device, "");
        config::LabelPrinter printer;
        printer.name = QStringLiteral("Mostrador");
        printer.language = config::LabelPrinter::Language::Tspl;
        printer.connection = config::LabelPrinter::Connection::Device;
        printer.address = device;
        // This writes the configuration the child reads, so the printer name "Mostrador" is known
        // to the print command.
        config::save_label_printers({printer});
        Run r = run({QStringLiteral("print"), QStringLiteral("Precio góndola"), QStringLiteral("--products"),
                     QStringLiteral("all"), QStringLiteral("--label-printer"), QStringLiteral("Mostrador")});
        QCOMPARE(r.status, 0);
        QFile sent(device);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        const QByteArray bytes = sent.readAll();
        // The job starts with the label size of the design, in TSPL, ending in CR LF.
        QVERIFY(bytes.startsWith("SIZE 50 mm,30 mm\r\n"));
        QCOMPARE(bytes.count("CLS\r\n"), 3);
        // One PRINT per product for the 3 products printed.
        QCOMPARE(bytes.count("\r\nPRINT 1\r\n"), 3);
        // A name not set up, and a printer that is not there.
        r = run({QStringLiteral("print"), QStringLiteral("Precio góndola"), QStringLiteral("--label-printer"),
                 QStringLiteral("Bodega")});
        // A printer name absent from the configuration fails with status 1, and the message quotes
        // the name in «».
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("«Bodega»")), qPrintable(r.err));
        // The address now points into a "usb" subfolder that does not exist under the output
        // folder, so the device cannot be opened. The error must name that path.
        printer.address = QDir(out_dir()).filePath(QStringLiteral("usb/lp9"));
        config::save_label_printers({printer});
        r = run({QStringLiteral("print"), QStringLiteral("Precio góndola"), QStringLiteral("--label-printer"),
                 QStringLiteral("Mostrador")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(printer.address), qPrintable(r.err));
        // The saved printers are emptied again so later cases run with no label printers
        // configured.
        config::save_label_printers({});
    }

    void print_from_csv() {
        // A design with a column of the file as a field.
        {
            Database db(QDir(data_dir()).filePath(QStringLiteral("orlimba.db")));
            // "Lote" is the price label with {precio} replaced by {Lote}, the name of a CSV column
            // that is no product field. The column's value is printed in its place.
            db.save_design(
                QStringLiteral("Lote"), 50, 30,
                QString::fromUtf8(PRICE_LABEL).replace(QStringLiteral("{precio}"), QStringLiteral("{Lote}")));
            // Closing before the child runs keeps this process from holding the store open while
            // the command reads it.
            db.close();
        }
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("csv.pdf"));
        const Run r = run({QStringLiteral("print"), QStringLiteral("Lote"), QStringLiteral("--csv"),
                           csv_path(), QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.status, 0);
        // The two bad rows are reported with their lines and left out.
        QVERIFY2(r.err.contains(QStringLiteral("línea 3")) && r.err.contains(QStringLiteral("línea 5")),
                 qPrintable(r.err));
        // Exactly two lines on standard error: one for each rejected row, and nothing else.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 2);
        // Two valid rows, Yogur and Miel, on a roll give 2 pages.
        QCOMPARE(read_pdf(pdf).pages, 2);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QStringLiteral("Yogur natural")) && words.contains(QStringLiteral("L-1")) &&
                     words.contains(QStringLiteral("Miel de ulmo")) && words.contains(QStringLiteral("L-3")),
                 qPrintable(words));
        // The row with the wrong check digit ("Malo", L-2) and the row with no name (L-4) must not
        // have been printed at all.
        QVERIFY2(!words.contains(QStringLiteral("Malo")) && !words.contains(QStringLiteral("L-2")) &&
                     !words.contains(QStringLiteral("L-4")),
                 qPrintable(words));
        // Pages follow the rows of the file: page 1 is Yogur's code and page 2 is Miel's.
        for (int page = 1; page <= 2; ++page)
            QCOMPARE(decode(rasterise(pdf, page, 300, out_dir())),
                     page == 1 ? QStringLiteral("7804000000014") : QStringLiteral("7805000000011"));
    }

    void print_unit_prices() {
        // The names begin with A to E so that, with products in name order, each page matches the
        // expected entry with the same index. The last product has no quantity or unit.
        const QString shop = shelf_shop(QStringLiteral("kilos"), {{"A queso 500 g", 18.9, 500, "g"},
                                                                  {"B aceite 750 ml", 4.5, 750, "ml"},
                                                                  {"C huevos 6 ud", 3.0, 6, "ud"},
                                                                  {"D arroz 0,25 kg", 5.0, 0.25, "kg"},
                                                                  {"E jamón sin peso", 12.0, 0, ""}});
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("kilos.pdf"));
        // The shop's own folder is passed and the shared one is not, so its euro settings and
        // "Estante" design apply.
        const Run r = run({QStringLiteral("print"), QStringLiteral("Estante"), QStringLiteral("--products"),
                           QStringLiteral("all"), QStringLiteral("--pdf"), pdf, QStringLiteral("--data-dir"), shop},
                          false);
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // Listed before printing, so no shelf silently lacks its price per kilo.
        QCOMPARE(r.err, QStringLiteral("orlimba: Sin cantidad neta: E jamón sin peso\n"));
        const QStringList pages = page_texts(pdf);
        QCOMPARE(pages.size(), 5);
        // Worked prices: 18,90 for 500 g is 37,80 €/kg. 4,50 for 750 ml is 6,00 €/l. 3,00 for 6
        // units is 0,50 each. 5,00 for 0,25 kg is 20,00 €/kg. The product with no quantity leaves
        // the brackets empty.
        const QStringList expected = {"500 g 18,90 € [37,80 €/kg]", "750 ml 4,50 € [6,00 €/l]",
                                      "6 ud 3,00 € [0,50 €/ud]", "0,25 kg 5,00 € [20,00 €/kg]", "12,00 € []"};
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pages[i].simplified().contains(expected[i]), qPrintable(pages[i]));
    }

    // --pending prints the products changed since their last label;
    // --mark-printed marks them once the job is done.
    void print_pending_and_mark_printed() {
        // Three products, all pending at first because none has had a label printed.
        const QString shop = shelf_shop(QStringLiteral("pendientes"),
                                        {{"Aceite", 4.5, 750, "ml"}, {"Queso", 18.9, 500, "g"}, {"Sal", 1.0, 1, "kg"}});
        const QString pdf = QDir(out_dir()).filePath(QStringLiteral("pendientes.pdf"));
        // Each print writes to the same PDF in the shop's store. `options` chooses the source and
        // whether to mark.
        const auto print = [&](const QStringList& options) {
            return run(QStringList{QStringLiteral("print"), QStringLiteral("Estante"), QStringLiteral("--pdf"), pdf,
                                   QStringLiteral("--data-dir"), shop} +
                           options,
                       false);
        };
        // The pending products as the store sees them, read in a new connection each time. It
        // collects the names product_page returns for a pending-only filter.
        const auto pending = [&] {
            Database db(QDir(shop).filePath(QStringLiteral("orlimba.db")));
            ProductFilter filter;
            filter.pending_only = true;
            QStringList names;
            for (const Product& p : db.product_page(filter, -1, 0)) names << p.name;
            return names;
        };
        // Without --mark-printed a job leaves them pending.
        Run r = print({QStringLiteral("--pending")});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // --pending alone prints all three products.
        QCOMPARE(read_pdf(pdf).pages, 3);
        QCOMPARE(pending(), (QStringList{"Aceite", "Queso", "Sal"}));
        r = print({QStringLiteral("--pending"), QStringLiteral("--mark-printed")});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(pending(), QStringList());
        // Nothing pending: said, and no file written.
        QFile::remove(pdf);
        r = print({QStringLiteral("--pending")});
        QCOMPARE(r.status, 0);
        // With nothing pending the command still succeeds, but says so on standard error and
        // writes no file. That is why the old PDF was removed first.
        QCOMPARE(r.err, QStringLiteral("orlimba: no hay productos pendientes de imprimir.\n"));
        QVERIFY(!QFile::exists(pdf));
        // A new price: only that product comes back.
        {
            Database db(QDir(shop).filePath(QStringLiteral("orlimba.db")));
            // A price change through update_product makes this product pending again; the other
            // two stay printed.
            Product cheese = db.search_products(QStringLiteral("Queso")).front();
            cheese.price = 17.5;
            db.update_product(cheese);
        }
        QCOMPARE(pending(), QStringList{"Queso"});
        r = print({QStringLiteral("--pending"), QStringLiteral("--mark-printed")});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // page_texts reads the PDF again for each use. The job held only the one changed product.
        QCOMPARE(page_texts(pdf).size(), 1);
        QVERIFY2(page_texts(pdf).front().contains(QStringLiteral("Queso")), qPrintable(page_texts(pdf).front()));
        QCOMPARE(pending(), QStringList());
        // A job that fails marks nothing: the PDF would go over the store.
        {
            Database db(QDir(shop).filePath(QStringLiteral("orlimba.db")));
            Product salt = db.search_products(QStringLiteral("Sal")).front();
            salt.name = QStringLiteral("Sal marina");
            db.update_product(salt);
        }
        // The PDF path is the store file itself, so writing the job must fail. Products must not
        // be marked as printed by a job that failed.
        r = run({QStringLiteral("print"), QStringLiteral("Estante"), QStringLiteral("--pending"),
                 QStringLiteral("--mark-printed"), QStringLiteral("--pdf"),
                 QDir(shop).filePath(QStringLiteral("orlimba.db")), QStringLiteral("--data-dir"), shop},
                false);
        QVERIFY(r.status != 0);
        // The renamed product is still pending after the failed job.
        QCOMPARE(pending(), QStringList{"Sal marina"});
        // Marking needs products from the store.
        r = print({QStringLiteral("--mark-printed")});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QStringLiteral("--mark-printed es para productos guardados")), qPrintable(r.err));
    }

    void import_products() {
        const QString other = _tmp->filePath(QStringLiteral("otra"));
        // The command line fills a store; creating one is the first run's job.
        Database(QDir(other).filePath(QStringLiteral("orlimba.db"))).close();
        Run r =
            run({QStringLiteral("import-products"), csv_path(), QStringLiteral("--data-dir"), other}, false);
        QCOMPARE(r.status, 0);
        // The count of imported rows, 2, appears in the summary on standard output. The rejected
        // rows are reported on standard error.
        QVERIFY2(r.out.contains(QStringLiteral("2")), qPrintable(r.out));
        QVERIFY2(r.err.contains(QStringLiteral("línea 3")) && r.err.contains(QStringLiteral("línea 5")),
                 qPrintable(r.err));
        {
            Database db(QDir(other).filePath(QStringLiteral("orlimba.db")));
            const std::vector<Product> stored = db.search_products();
            QCOMPARE(stored.size(), size_t(2));
            // The expected order is Miel de ulmo, then the Yogur code, for the two stored
            // products.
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

    // Each row runs a command against a folder with no store. Most rows pass the folder with
    // --data-dir; the last row sets it as the configured folder.
    void folder_without_a_store_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");   // under the temporary folder
        QTest::addColumn<bool>("configured");  // the configured folder instead of --data-dir
        QTest::newRow("import into a mistyped folder")
            << QStringList{"import-products", "lista.csv"} << "Orlimbaa" << false;
        QTest::newRow("print from a mistyped folder")
            << QStringList{"print", "Precio góndola", "--products", "all", "--pdf", "x.pdf"} << "typo2"
            << false;
        QTest::newRow("list designs of a mistyped folder")
            << QStringList{"list-designs"} << "datoss" << false;
        QTest::newRow("configured folder without a store")
            << QStringList{"import-products", "lista.csv"} << "configurada" << true;
    }

    void folder_without_a_store() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(bool, configured);
        // The folder is under the temporary folder and does not exist at first.
        const QString dir = _tmp->filePath(folder);
        for (QString& argument : arguments) {
            if (argument.endsWith(QLatin1String(".pdf"))) argument = QDir(out_dir()).filePath(argument);
            if (argument.endsWith(QLatin1String(".csv"))) argument = csv_path();
        }
        // set_data_dir creates the folder and returns it, but not the store, so the folder exists
        // without an orlimba.db.
        if (configured) QCOMPARE(config::set_data_dir(dir), dir);  // creates the folder, not the store
        // Without --data-dir, the configured case reads its folder from the configuration file
        // that set_data_dir wrote.
        const Run r = configured ? run(arguments, false)
                                 : run(arguments + QStringList{QStringLiteral("--data-dir"), dir}, false);
        // The configuration file is removed again so later cases fall back to their own --data-dir
        // or default.
        if (configured) QVERIFY(QFile::remove(config::config_file()));
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("orlimba: No hay ningún almacén de Orlimba en «%1».\n").arg(dir));
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        // A failed command must not create a store in the folder it was given.
        QVERIFY(!QFileInfo::exists(QDir(dir).filePath(QStringLiteral("orlimba.db"))));
        // The folder exists afterwards only where set_data_dir created it. Naming a mistyped
        // folder must not create it.
        QCOMPARE(QFileInfo::exists(dir), configured);
        QCOMPARE(out_files(), QStringList());
    }

    void locked_store_data() {
        QTest::addColumn<bool>("released");  // the other program lets go a second after taking the lock
        QTest::newRow("held throughout") << false;
        QTest::newRow("released while waiting") << true;
    }

    void locked_store() {
        QFETCH(bool, released);
        // Each row gets its own store folder, so the lock held in one row cannot reach the other.
        const QString folder = released ? QStringLiteral("suelta") : QStringLiteral("bloqueada");
        const QString store = own_store(folder);
        // Another program in the middle of a write: sqlite3 holding the write
        // lock. Its own output waits in a buffer; the shell's echo does not.
        QProcess other;
        // BEGIN IMMEDIATE takes the write lock at once. The shell's echo then reports "held" as
        // soon as sqlite3 reaches that line.
        const QString take = QStringLiteral("BEGIN IMMEDIATE;\n.shell echo held\n");
        // In the released row the commands come through a pipe: sqlite3 takes the lock, holds it
        // for one second, then commits. The store path reaches the script as $0.
        if (released)
            other.start(QStringLiteral("sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("{ printf 'BEGIN IMMEDIATE;\\n.shell echo held\\n'; sleep 1; "
                                        "printf 'COMMIT;\\n'; } | sqlite3 \"$0\""),
                         store});
        else
            other.start(QStringLiteral("sqlite3"), {store});
        QVERIFY(other.waitForStarted());
        // In the held row the commands are written straight into sqlite3's input. The pipe stays
        // open, so the lock is held until the input is closed.
        if (!released) other.write(take.toUtf8());
        QVERIFY(other.waitForReadyRead(10000));
        // Reading "held" means the lock is taken, and only then does the import start.
        QCOMPARE(other.readAllStandardOutput(), QByteArray("held\n"));

        // The clock measures how long the import waits for the lock before giving up.
        QElapsedTimer clock;
        clock.start();
        const Run r = run({QStringLiteral("import-products"), csv_path(), QStringLiteral("--data-dir"),
                           _tmp->filePath(folder)},
                          false);
        const qint64 waited_ms = clock.elapsed();
        // Closing the input lets sqlite3 reach its end and exit, so waitForFinished can return in
        // both rows.
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
        if (released) {
            // The lock came free while the import waited. The import then succeeds, and the store
            // holds its 1 product plus the 2 good CSV rows.
            QCOMPARE(r.status, 0);
            Database db(store);
            QCOMPARE(db.search_products().size(), size_t(3));
            db.close();
            return;
        }
        // The import gave up with status 1 and added nothing.
        QCOMPARE(r.status, 1);
        // As long as the windows wait for a store in use, then why, naming it.
        QVERIFY2(waited_ms >= 4500, qPrintable(QString::number(waited_ms)));
        QCOMPARE(r.err, QStringLiteral("orlimba: El almacén %1 está ocupado por otro programa; vuelva a "
                                       "intentarlo cuando termine.\n")
                            .arg(store));
        Database db(store);
        // Still only the product own_store added: the refused import changed nothing.
        QCOMPARE(db.search_products().size(), size_t(1));
        db.close();
    }

    void designs_by_name_or_number_data() {
        // Each row gives the design arguments of export-png. The expected status is 0 for a
        // written PNG, 1 for a design not found and 2 for bad usage.
        QTest::addColumn<QStringList>("arguments");  // "{id}" stands for the price label's number
        QTest::addColumn<int>("status");
        QTest::addColumn<QSize>("size");  // of the PNG at 100 dpi; empty when none
        // At 100 dpi the 50×30 price label is 196.9 × 118.1 pixels, so 197×118. The 40×20 design
        // named "#N" is 157.5 × 78.7, so 157×79.
        const QSize price_label(197, 118), hash_named(157, 79);
        // Once a design is literally named "#N", that name is matched before any reading as a
        // number. The PNG then has the 40×20 size and not the price label's.
        QTest::newRow("a name that looks like a number is a name") << QStringList{"#{id}"} << 0 << hash_named;
        QTest::newRow("the number by --design-id") << QStringList{"--design-id", "{id}"} << 0 << price_label;
        QTest::newRow("by its name") << QStringList{"Precio góndola"} << 0 << price_label;
        // With a space or a sign after "#" the text is neither the name of a design nor a number,
        // so the design is not found (status 1).
        QTest::newRow("a space is no number") << QStringList{"# {id}"} << 1 << QSize();
        QTest::newRow("a sign is no number") << QStringList{"#+{id}"} << 1 << QSize();
        // --design-id takes only digits. A name or a signed number is a usage error.
        QTest::newRow("--design-id of a name") << QStringList{"--design-id", "Precio"} << 2 << QSize();
        QTest::newRow("--design-id of a sign") << QStringList{"--design-id", "+{id}"} << 2 << QSize();
        // Giving both a number and a name is a usage error.
        QTest::newRow("--design-id with a name too")
            << QStringList{"--design-id", "{id}", "Precio góndola"} << 2 << QSize();
        // A well-formed number with no design behind it is a failure (1), not a usage error.
        QTest::newRow("--design-id of no design") << QStringList{"--design-id", "99999"} << 1 << QSize();
    }

    void designs_by_name_or_number() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QSize, size);
        const QString id = QString::number(_price_id);
        {
            Database db(QDir(data_dir()).filePath(QStringLiteral("orlimba.db")));
            // The "#N" design is added only when other_design_named reports none, so it is saved
            // once and then shared by every data row.
            if (!db.other_design_named(QStringLiteral("#") + id))
                db.save_design(QStringLiteral("#") + id, 40, 20, QString::fromUtf8(PLAIN_LABEL));
            db.close();
        }
        // "{id}" in each argument becomes the price label's number.
        for (QString& argument : arguments) argument.replace(QStringLiteral("{id}"), id);
        const QString png = QDir(out_dir()).filePath(QStringLiteral("cual.png"));
        const Run r =
            run(QStringList{QStringLiteral("export-png")} + arguments +
                QStringList{QStringLiteral("-o"), png, QStringLiteral("--dpi"), QStringLiteral("100")});
        QCOMPARE(r.status, status);
        if (status != 0) {
            QVERIFY2(r.err.startsWith(QLatin1String("orlimba: ")), qPrintable(r.err));
            // A run that fails, for either reason, leaves no PNG and no temporary file.
            QCOMPARE(out_files(), QStringList());
            return;
        }
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // The size tells which of the two designs was exported.
        QCOMPARE(QImage(png).size(), size);
    }

    void twins_point_to_the_number_option() {
        const Run r = run({QStringLiteral("print"), QStringLiteral("Gemela"), QStringLiteral("--pdf"),
                           QDir(out_dir()).filePath(QStringLiteral("x.pdf"))});
        QCOMPARE(r.status, 1);
        // The ambiguity error points at the option that selects by number, naming the first twin's
        // number after it.
        QVERIFY2(r.err.contains(QStringLiteral("--design-id %1").arg(_twin_ids[0])), qPrintable(r.err));
    }

    void product_without_check_digit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");  // empty: no product
        // A typed code is matched whole against stored codes.
        QTest::newRow("as stored") << "7801234567894"
                                   << "7801234567894";
        // Twelve typed digits find the stored EAN-13 whose check digit completes them.
        QTest::newRow("EAN-13 without its check digit") << "780123456789"
                                                        << "7801234567894";
        // Twelve digits plus a check digit different from the stored one find nothing.
        QTest::newRow("another check digit") << "7801234567890"
                                             << "";
        // A prefix of a code does not select a product.
        QTest::newRow("a part of the code") << "78012345"
                                            << "";
    }

    void product_without_check_digit() {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        const QString png = QDir(out_dir()).filePath(QStringLiteral("codigo.png"));
        const Run r = run({QStringLiteral("export-png"), QStringLiteral("Precio góndola"),
                           QStringLiteral("-o"), png, QStringLiteral("--product"), typed});
        if (found.isEmpty()) {
            QCOMPARE(r.status, 1);
            // The failure message names the code exactly as typed.
            QVERIFY2(r.err.contains(typed), qPrintable(r.err));
            return;
        }
        QCOMPARE(r.status, 0);
        // The exported PNG carries the stored code, check digit included, whatever was typed.
        QCOMPARE(decode(QImage(png)), found);
    }

    // `present` and `absent` are searched in standard output and standard error together, so help
    // and error messages are covered alike.
    void interface_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("present");  // in what the run wrote
        QTest::addColumn<QStringList>("absent");
        // Words of the Spanish help that must not leak into the English texts.
        const QStringList spanish_names{"ARCHIVO", "DISEÑO", "TEXTO", "NOMBRE"};
        QTest::newRow("Spanish help") << "es" << QStringList{"print", "--help"} << 0
                                      << QStringList{"Uso: orlimba print [opciones] DISEÑO",
                                                     "Opciones:", "Argumentos:", "--pdf <ARCHIVO>", "DISEÑO"}
                                      << QStringList{"Usage:", "Options:", "Arguments:"};
        QTest::newRow("Spanish unknown option")
            << "es" << QStringList{"list-designs", "--bogus"} << 2
            << QStringList{"Opción desconocida «bogus»"} << QStringList{"Unknown option"};
        QTest::newRow("Spanish missing value")
            << "es" << QStringList{"list-stocks", "--search"} << 2
            << QStringList{"Falta valor tras «--search»"} << QStringList{"Missing value"};
        QTest::newRow("English help")
            << "en" << QStringList{"print", "--help"} << 0
            << QStringList{"Usage: orlimba print", "Options:", "--pdf <FILE>", "--printer <NAME>", "DESIGN"}
            << spanish_names;
        QTest::newRow("English list-stocks help") << "en" << QStringList{"list-stocks", "--help"} << 0
                                                  << QStringList{"--search <TEXT>"} << spanish_names;
        QTest::newRow("English import help") << "en" << QStringList{"import-products", "--help"} << 0
                                             << QStringList{"[options] FILE\n", "  FILE "} << spanish_names;
        QTest::newRow("English unknown option") << "en" << QStringList{"list-designs", "--bogus"} << 2
                                                << QStringList{"Unknown option 'bogus'"} << QStringList{};
    }

    void interface_language() {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // set_language writes the interface language into the configuration file the child reads.
        // The configuration file is removed right after the run.
        config::set_language(language);
        // The folder goes first: after the command it could be taken for a missing value.
        const Run r = run(QStringList{QStringLiteral("--data-dir"), data_dir()} + arguments, false);
        QVERIFY(QFile::remove(config::config_file()));
        QCOMPARE(r.status, status);
        const QString written = r.out + r.err;
        for (const QString& text : present)
            QVERIFY2(written.contains(text), qPrintable(text + "\n" + written));
        for (const QString& text : absent)
            QVERIFY2(!written.contains(text), qPrintable(text + "\n" + written));
        // Translated names keep the descriptions in one column.
        if (status == 0) {
            // For successful help runs, columns collects where the description starts on each
            // option line, to prove they all align.
            QList<qsizetype> columns;
            for (const QString& line : r.out.split(QLatin1Char('\n'))) {
                if (!line.startsWith(QLatin1String("  -"))) continue;
                // The first run of two spaces after the indent ends the option's name and value.
                // For example, in "  --pdf <ARCHIVO>   Escribe…" the gap starts right after the
                // closing ">".
                const qsizetype gap = line.indexOf(QLatin1String("  "), 2);
                if (gap < 0) continue;
                qsizetype column = gap;
                while (column < line.size() && line.at(column) == QLatin1Char(' ')) ++column;
                columns << column;
            }
            // At least two option lines are needed, or the alignment check would prove nothing.
            QVERIFY(columns.size() >= 2);
            // Every description starts in the first one's column, whatever the length of the
            // translated placeholder names.
            for (qsizetype column : columns) QCOMPARE(column, columns.first());
        }
    }

    void quiet_when_all_is_well_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("list-designs") << QStringList{"list-designs"};
        QTest::newRow("list-stocks") << QStringList{"list-stocks", "--search", "a4"};
        QTest::newRow("export-png") << QStringList{"export-png", "Precio góndola", "-o", "q.png"};
        QTest::newRow("print") << QStringList{"print", "Precio góndola", "--products",
                                              "all",   "--pdf",          "q.pdf"};
    }

    void quiet_when_all_is_well() {
        QFETCH(QStringList, arguments);
        // Only the names starting with "q." are output files; they are moved into the output
        // folder.
        for (QString& argument : arguments)
            if (argument.startsWith(QLatin1String("q."))) argument = QDir(out_dir()).filePath(argument);
        // As cron runs it: no runtime folder, no display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these variables removed the child has no runtime folder and no display to reach. It
        // must still finish with status 0 and write nothing to standard error.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // run_in adds no --data-dir, so the shared one is appended here.
        const Run r = run_in(environment, arguments + QStringList{QStringLiteral("--data-dir"), data_dir()});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    }

    void prices_do_not_follow_the_terminal_data() {
        QTest::addColumn<QString>("lang");
        // Each row imports under one locale. The data tag is also used in the store's folder name,
        // so every row gets a fresh store.
        for (const char* lang : {"C", "en_US.UTF-8", "es_ES.UTF-8"}) QTest::newRow(lang) << lang;
    }
    void prices_do_not_follow_the_terminal() {
        QFETCH(QString, lang);
        // A separate store for each row, so the three imports do not meet.
        const QString dir = _tmp->filePath(QStringLiteral("precios-") + QTest::currentDataTag());
        // Creating the store is the first run's job, never the command line's.
        Database(QDir(dir).filePath(QStringLiteral("orlimba.db"))).close();
        const QString csv = _tmp->filePath(QStringLiteral("precios.csv"));
        // "1,25" shows the decimal comma; the dot of "1.250" groups thousands.
        write_bytes(csv,
                    "Nombre;C\xc3\xb3"
                    "digo;Precio\n"
                    "Queso kilo;7801234567894;12,500\n"
                    "Pan;7803000000017;1,25\n"
                    "Vino;7802000000010;1.250\n");
        // The import runs under the row's LANG only. The parsed prices must not depend on it.
        Run r = run({QStringLiteral("import-products"), csv, QStringLiteral("--data-dir"), dir}, false, lang);
        QCOMPARE(r.status, 0);
        {
            Database db(QDir(dir).filePath(QStringLiteral("orlimba.db")));
            QStringList prices;
            for (const Product& p : db.search_products())
                prices << p.name + " " +
                              (p.price ? QString::number(*p.price, 'g', 12) : QStringLiteral("none"));
            // "12,500" read with a decimal comma is 12.5; "1,25" is 1.25; "1.250" with the dot
            // grouping thousands is 1250. This holds under every LANG.
            QCOMPARE(prices, (QStringList{"Pan 1.25", "Queso kilo 12.5", "Vino 1250"}));
            // The price label is saved into this store, so the prints below have a design.
            db.save_design(QStringLiteral("Precio góndola"), 50, 30, QString::fromUtf8(PRICE_LABEL));
            db.close();
        }
        // The same store prints the same price texts from any terminal.
        QStringList texts;
        // The same store is printed under each of the three locales. The PDF is removed after each
        // one so the next run writes afresh.
        for (const char* other : {"C", "en_US.UTF-8", "es_ES.UTF-8"}) {
            const QString pdf = QDir(out_dir()).filePath(QStringLiteral("precios.pdf"));
            r = run({QStringLiteral("print"), QStringLiteral("Precio góndola"), QStringLiteral("--products"),
                     QStringLiteral("all"), QStringLiteral("--pdf"), pdf, QStringLiteral("--data-dir"), dir},
                    false, QString::fromLatin1(other));
            QCOMPARE(r.status, 0);
            // The pages are joined with a form feed to give one text for each locale.
            texts << page_texts(pdf).join(QLatin1Char('\f'));
            QVERIFY(QFile::remove(pdf));
        }
        // The first text must contain a product name, so the equality checks compare real label
        // text.
        QVERIFY2(texts[0].contains(QStringLiteral("Queso kilo")), qPrintable(texts[0]));
        QCOMPARE(texts[1], texts[0]);
        QCOMPARE(texts[2], texts[0]);
    }

    void import_reports_what_changed() {
        const QString dir = _tmp->filePath(QStringLiteral("cambios"));
        // Creating the store is the first run's job, never the command line's.
        Database(QDir(dir).filePath(QStringLiteral("orlimba.db"))).close();
        const QString csv = _tmp->filePath(QStringLiteral("cambios.csv"));
        // The first import stores Yogur with the category Lácteos, and Miel at 3990 with no
        // category.
        write_bytes(
            csv,
            "Nombre;Código;Precio;Categoría\nYogur;7804000000014;450;Lácteos\nMiel;7805000000011;3990;\n");
        Run r = run({QStringLiteral("import-products"), csv, QStringLiteral("--data-dir"), dir}, false);
        QCOMPARE(r.status, 0);
        // The second file leaves Yogur's category empty and raises Miel's price to 4200.
        write_bytes(csv,
                    "Nombre;Código;Precio;Categoría\nYogur;7804000000014;450;\nMiel;7805000000011;4200;\n");
        // --update changes the products that already exist, and the report lists each changed
        // product with its code and the fields that changed.
        r = run({QStringLiteral("import-products"), csv, QStringLiteral("--update"),
                 QStringLiteral("--data-dir"), dir},
                false);
        QCOMPARE(r.status, 0);
        // Yogur's empty category is kept: that row changed nothing.
        QVERIFY2(r.out.contains(QStringLiteral("Cambiado: Miel (7805000000011): Precio\n")),
                 qPrintable(r.out));
        QVERIFY2(!r.out.contains(QStringLiteral("Cambiado: Yogur")), qPrintable(r.out));
        // One product updated, Miel, and one without changes, Yogur, whose empty cell left its
        // category alone.
        QVERIFY2(r.out.contains(QStringLiteral("actualizados: 1; sin cambios: 1;")), qPrintable(r.out));
        // --clear-empty: the empty cell clears the stored category.
        r = run({QStringLiteral("import-products"), csv, QStringLiteral("--update"),
                 QStringLiteral("--clear-empty"), QStringLiteral("--data-dir"), dir},
                false);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Cambiado: Yogur (7804000000014): Categoría\n")),
                 qPrintable(r.out));
        Database db(QDir(dir).filePath(QStringLiteral("orlimba.db")));
        // Neither product has a category left: Miel never had one and Yogur's was cleared.
        for (const Product& p : db.search_products()) QVERIFY(!p.category.has_value());
        db.close();
    }

    void import_restores_leading_zeros_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("report");
        // An 11-digit code gets a leading zero back, becoming 12 digits, and each code restored is
        // reported with its line.
        QTest::newRow("restored") << QStringList{} << "076169334256"
                                  << QString::fromUtf8(
                                         "Línea 2: el código 76169334256 se guarda como 076169334256 "
                                         "(ceros iniciales repuestos).\n");
        // With --keep-short-codes the report line and the total are absent, and the code is stored
        // as `stored` gives.
        QTest::newRow("kept short") << QStringList{"--keep-short-codes"} << "761693342562" << QString();
    }
    void import_restores_leading_zeros() {
        QFETCH(QStringList, options);
        QFETCH(QString, stored);
        QFETCH(QString, report);
        const QString dir = _tmp->filePath(QStringLiteral("ceros-") + QTest::currentDataTag());
        // Creating the store is the first run's job, never the command line's.
        Database(QDir(dir).filePath(QStringLiteral("orlimba.db"))).close();
        const QString csv = _tmp->filePath(QStringLiteral("ceros.csv"));
        write_bytes(csv, "Nombre;Código\nChocolate;76169334256\n");
        const Run r = run(
            QStringList{QStringLiteral("import-products"), csv, QStringLiteral("--data-dir"), dir} + options,
            false);
        QCOMPARE(r.status, 0);
        // An empty report is contained in any output, so that row only depends on the total below.
        QCOMPARE(r.out.contains(report), true);
        // The total of restored codes appears exactly when a report line is expected.
        QCOMPARE(r.out.contains(QStringLiteral("Ceros iniciales repuestos: 1\n")), !report.isEmpty());
        Database db(QDir(dir).filePath(QStringLiteral("orlimba.db")));
        QCOMPARE(db.search_products().at(0).code, stored);
        db.close();
    }

    void import_with_a_column_map() {
        const QString dir = _tmp->filePath(QStringLiteral("mapa"));
        // Creating the store is the first run's job, never the command line's.
        Database(QDir(dir).filePath(QStringLiteral("orlimba.db"))).close();
        const QString csv = _tmp->filePath(QStringLiteral("mapa.csv"));
        write_bytes(csv, "A;B;Importe;Sección\nYogur;7804000000014;450;Lácteos\n");
        // The map names columns by header text, matched regardless of case (a for "A", IMPORTE for
        // "Importe"), or by position (2 for the second column).
        Run r = run({QStringLiteral("import-products"), csv, QStringLiteral("--map"),
                     QStringLiteral("name=a,code=2,price=IMPORTE"), QStringLiteral("--data-dir"), dir},
                    false);
        QCOMPARE(r.status, 0);
        {
            Database db(QDir(dir).filePath(QStringLiteral("orlimba.db")));
            const std::vector<Product> stored = db.search_products();
            QCOMPARE(stored.size(), std::size_t(1));
            QCOMPARE(stored[0].name, QStringLiteral("Yogur"));
            QCOMPARE(stored[0].price, std::optional<double>(450));
            // "Sección" is not in the map and is still stored as the category.
            QCOMPARE(stored[0].category, std::optional<QString>(QStringLiteral("Lácteos")));
            db.close();
        }
        r = run({QStringLiteral("import-products"), csv, QStringLiteral("--map"), QStringLiteral("name=Z"),
                 QStringLiteral("--data-dir"), dir},
                false);
        // Mapping a field to a column the file lacks is a usage error, with the column named in
        // «».
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QStringLiteral("«Z»")), qPrintable(r.err));
    }

    void import_failures_and_inputs_data() {
        QTest::addColumn<QString>("file");
        // The file names in this column are names under the temporary folder, "-" for standard
        // input, or a path used as it is.
        QTest::addColumn<QByteArray>("bytes");  // written to a file read as standard input, when not empty
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");  // on standard output, or on standard error for a failure
        // The wrong check digit and the missing name reject both rows, and importing nothing is a
        // failure with status 1.
        QTest::newRow("every row rejected")
            << "todo-malo.csv" << QByteArray("Nombre;Código\nMalo;7804000000017\n;QX1\n") << 1
            << "importados: 0";
        // /dev/zero has no bytes to write, so it is read as given. Reading without end must stop
        // at the size limit and fail.
        QTest::newRow("a device has the same limit")
            << "/dev/zero" << QByteArray() << 1 << QString::fromUtf8("demasiado grande (más de 256 MB)");
        // "-" reads the file given to the child as its standard input, and the one row is
        // imported.
        QTest::newRow("standard input")
            << "-" << QByteArray("Nombre;Código\nYogur;7804000000014\n") << 0 << "Importados: 1;";
        // A code a spreadsheet turned into scientific notation is refused with advice to export it
        // as text.
        QTest::newRow("scientific code")
            << "cientifico.csv" << QByteArray("Nombre;Código\nYogur;7.80123E+12\n") << 1
            << QString::fromUtf8(
                   "La hoja de cálculo convirtió el código en un número; expórtalo como texto.");
    }
    void import_failures_and_inputs() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QString, output);
        // Each row has its own store, named after its data tag, so the product counts do not mix.
        const QString dir = _tmp->filePath(QStringLiteral("entradas-") + QTest::currentDataTag());
        // Creating the store is the first run's job, never the command line's.
        Database(QDir(dir).filePath(QStringLiteral("orlimba.db"))).close();
        QString input;
        QString path = file;
        // Rows with bytes write a file. For "-" the file becomes the child's standard input and
        // the argument stays "-"; otherwise the argument becomes the written file's path.
        if (!bytes.isEmpty()) {
            const QString written =
                _tmp->filePath(file == QLatin1String("-") ? QStringLiteral("entrada.csv") : file);
            write_bytes(written, bytes);
            if (file == QLatin1String("-"))
                input = written;
            else
                path = written;
        }
        const Run r = run({QStringLiteral("import-products"), path, QStringLiteral("--data-dir"), dir}, false,
                          QString(), input);
        QCOMPARE(r.status, status);
        // The expected text may be on either output, and case is ignored: "importados: 0" also
        // matches a capitalised summary.
        QVERIFY2((r.out + r.err).contains(output, Qt::CaseInsensitive), qPrintable(r.out + r.err));
        Database db(QDir(dir).filePath(QStringLiteral("orlimba.db")));
        // A successful row stores its one product, and a failed row stores nothing at all.
        QCOMPARE(db.search_products().size(), std::size_t(status == 0 ? 1 : 0));
        db.close();
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
