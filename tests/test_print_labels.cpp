// Printing labels for products through the windows, under the offscreen
// platform: "Imprimir etiquetas…" of the products window (design, copies,
// then the batch dialog) and "Desde CSV…" of the batch dialog. Every job is
// saved as a PDF through the real print path and read back with poppler and
// a real barcode decoder.

#include <QComboBox>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "barcode/barcodes.h"
#include "catalog/price.h"
#include "store/database.h"
#include "base/i18n.h"
#include "output_support.h"
#include "print_script.h"
#include "stock/sheet_layout.h"
#include "test_support.h"
#include "ui/common/csv_mapping.h"
#include "ui/print/print_batch.h"
#include "ui/products/print_labels_dialog.h"
#include "ui/products/products_window.h"
#include "ui/products/weighed_dialog.h"

namespace {

// Name, price with the label's number, and the bound barcode.
const char* const PRICE_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 4.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 2.0, "y": 7.0, "w": 46.0, "h": 4.0, "rot": 0.0, "text": "{precio} n{n} L{lote}", )"
    R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text"}, )"
    R"({"kind": "barcode", "x": 4.0, "y": 13.0, "w": 42.0, "h": 16.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

QString ean13_of(int i) {
    const QString body = QStringLiteral("780%1").arg(i, 9, 10, QLatin1Char('0'));
    return body + QString::number(gs1_check_digit(body));
}

// Distinct names that no other name contains.
QString name_of(int i) {
    return QStringLiteral("Queso nº %1.").arg(i, 2, 10, QLatin1Char('0'));
}

double price_of(int i) {
    return 1000 + i * 12.5;
}

// The shop's format: "$1,012.50".
QString price_text(double price) {
    catalog::PriceFormat format;
    format.symbol = QStringLiteral("$");
    format.decimals = 2;
    format.decimal_separator = QStringLiteral(".");
    format.thousands_separator = QStringLiteral(",");
    return catalog::format_price(price, format);
}

// Every barcode on one page image, read by zbar (zxing-cpp reads one
// linear symbol per image reliably; a sheet holds many).
QStringList decode_all(const QString& png) {
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png});
    if (!zbar.waitForFinished(60000)) return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each page of `pdf` rasterised at 300 dpi into `dir`, decoded.
QList<QStringList> page_codes(const QString& pdf, const QString& dir) {
    const QString prefix = dir + QStringLiteral("/p");
    QList<QStringList> pages;
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("300"), pdf, prefix}) != 0)
        return pages;
    QStringList files = QDir(dir).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files) pages << decode_all(dir + QLatin1Char('/') + file);
    return pages;
}

// Scripted answers: the print script's, and the file an open dialog answers.
class LabelDialogs : public ScriptedPrintDialogs {
public:
    LabelDialogs(PrintScript* script, QString* open_name)
        : ScriptedPrintDialogs(script), _open_name(open_name) {}
    QString open_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return *_open_name;
    }

private:
    QString* _open_name;
};

}  // namespace

class TestPrintLabels : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Database> _db;
    PrintScript _script;
    QString _open_name;
    qint64 _design = 0;

    // The products window's dialog with the design chosen.
    PrintLabelsDialog* open_print_labels(ProductsWindow& window) {
        window.print_labels_button()->click();
        PrintLabelsDialog* dialog = window.print_labels_dialog();
        if (!dialog) return nullptr;
        QListView* list = dialog->design_list();
        auto* designs = list->model();
        for (int row = 0; row < designs->rowCount(); ++row) {
            if (designs->index(row, 0).data(Qt::UserRole).toLongLong() == _design)
                list->selectionModel()->select(designs->index(row, 0), QItemSelectionModel::ClearAndSelect);
        }
        return dialog;
    }

    // "Imprimir pendientes…" of the products window, the design chosen,
    // `copies` of each, then "Siguiente…": the batch dialog.
    PrintBatchDialog* open_pending_batch(ProductsWindow& window, int copies = 1) {
        window.print_pending_button()->click();
        PrintLabelsDialog* dialog = window.print_labels_dialog();
        if (!dialog) return nullptr;
        QListView* list = dialog->design_list();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (list->model()->index(row, 0).data(Qt::UserRole).toLongLong() == _design)
                list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        }
        dialog->same_copies()->setValue(copies);
        dialog->next_button()->click();
        return dialog->batch_dialog();
    }

    // The names of the pending products, as the store has them.
    QStringList pending_names(Database& db) {
        ProductFilter filter;
        filter.pending_only = true;
        QStringList names;
        for (const Product& p : db.product_page(filter, -1, 0)) names << p.name;
        return names;
    }

    void change_price(int i, double price) {
        for (Product p : _db->search_products()) {
            if (p.name != name_of(i)) continue;
            p.price = price;
            _db->update_product(p);
        }
    }

    // "Imprimir" of the batch dialog: the system print dialog (scripted), then the job.
    static void click_print(PrintBatchDialog& batch) {
        for (QAbstractButton* button : batch.buttons->buttons())
            if (button->text() == QStringLiteral("Imprimir")) button->click();
    }

    QString save_pdf(PrintBatchDialog& batch, const QString& name) {
        const QString pdf = _dir->filePath(name);
        _script.save_name = pdf;
        batch.save_pdf_btn->click();
        return pdf;
    }

private slots:
    void init() {
        i18n::set_language(QStringLiteral("es"));
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        _db = std::make_unique<Database>(_dir->filePath(QStringLiteral("orlimba.db")));
        catalog::PriceFormat format;
        format.symbol = QStringLiteral("$");
        format.decimals = 2;
        format.decimal_separator = QStringLiteral(".");
        format.thousands_separator = QStringLiteral(",");
        catalog::save_price_format(*_db, format);
        // Inserted out of name order: the table (sorted by name) sets the labels' order.
        for (int i : {5, 0, 9, 2, 7, 1, 8, 3, 6, 4}) {
            Product p;
            p.name = name_of(i);
            p.code = ean13_of(i);
            p.symbology = QStringLiteral("EAN13");
            p.price = price_of(i);
            p.category = i % 2 == 0 ? QStringLiteral("Pares") : QStringLiteral("Impares");
            _db->add_product(p);
        }
        _design = _db->save_design(QStringLiteral("Precios"), 50, 30, QString::fromUtf8(PRICE_LABEL));
        _script = PrintScript();
        _open_name.clear();
        set_dialogs(std::make_unique<LabelDialogs>(&_script, &_open_name));
    }

    void cleanup() {
        set_dialogs(nullptr);
        _db.reset();
        _dir.reset();
    }

    // Only a job that finished without error marks its products printed: a
    // printer's job, or a PDF with "Marcar como impresos" ticked; a cancelled
    // or refused job leaves them pending, also for the store opened again.
    void pending_products_are_marked_only_by_a_finished_job() {
        ProductsWindow window(*_db);
        window.show();
        QCOMPARE(window.pending_filter()->text(), QStringLiteral("Pendientes de imprimir (10)"));
        QCOMPARE(pending_names(*_db).size(), 10);

        // Every product, to the printer.
        PrintBatchDialog* batch = open_pending_batch(window);
        QVERIFY(batch);
        QVERIFY(batch->mark_print_check->isVisible() && batch->mark_print_check->isChecked());
        QVERIFY(batch->mark_pdf_check->isVisible() && !batch->mark_pdf_check->isChecked());
        QCOMPARE(batch->qty->value(), 10);
        _script.output = _dir->filePath(QStringLiteral("impresora.pdf"));
        click_print(*batch);
        QTRY_VERIFY(window.print_labels_dialog() == nullptr);
        QCOMPARE(read_pdf(_script.output).pages, 10);
        QCOMPARE(pending_names(*_db), QStringList());
        QCOMPARE(window.pending_filter()->text(), QStringLiteral("Pendientes de imprimir (0)"));
        QVERIFY(!window.print_pending_button()->isEnabled());

        // Two prices change: exactly those two are pending, in the window too.
        change_price(3, 5.0);
        change_price(7, 9.0);
        window.refresh();
        QCOMPARE(window.pending_filter()->text(), QStringLiteral("Pendientes de imprimir (2)"));
        window.pending_filter()->setChecked(true);
        QCOMPARE(window.model()->rowCount(), 2);
        QCOMPARE(window.model()->index(0, 0).data().toString(), name_of(3));
        QCOMPARE(window.model()->index(1, 0).data().toString(), name_of(7));
        const QStringList changed = {name_of(3), name_of(7)};
        QCOMPARE(pending_names(*_db), changed);

        // The system print dialog cancelled: nothing printed, nothing marked.
        batch = open_pending_batch(window);
        QVERIFY(batch);
        _script.accept = false;
        click_print(*batch);
        QCOMPARE(pending_names(*_db), changed);
        _script.accept = true;
        QVERIFY(batch->isVisible());
        window.print_labels_dialog()->reject();
        QTRY_VERIFY(window.print_labels_dialog() == nullptr);

        // Cancelled halfway through a long job.
        batch = open_pending_batch(window, 3000);
        QVERIFY(batch);
        bool cancelled = false;
        QTimer canceller;
        connect(&canceller, &QTimer::timeout, this, [&] {
            auto* progress = batch->findChild<QProgressDialog*>();
            if (!cancelled && progress && progress->isVisible()) {
                progress->cancel();
                cancelled = true;
            }
        });
        canceller.start(10);
        _script.output = _dir->filePath(QStringLiteral("largo.pdf"));
        click_print(*batch);
        canceller.stop();
        QVERIFY(cancelled);
        QVERIFY(batch->isVisible());
        QCOMPARE(pending_names(*_db), changed);
        window.print_labels_dialog()->reject();
        QTRY_VERIFY(window.print_labels_dialog() == nullptr);

        // A PDF without "Marcar como impresos": the file, not the shelf.
        batch = open_pending_batch(window);
        QVERIFY(batch);
        QCOMPARE(read_pdf(save_pdf(*batch, QStringLiteral("sin_marcar.pdf"))).pages, 2);
        QTRY_VERIFY(window.print_labels_dialog() == nullptr);
        QCOMPARE(pending_names(*_db), changed);

        // Reopened, the store has the same pending list.
        _db.reset();
        _db = std::make_unique<Database>(_dir->filePath(QStringLiteral("orlimba.db")));
        QCOMPARE(pending_names(*_db), changed);
        ProductsWindow again(*_db);
        again.show();
        QCOMPARE(again.pending_filter()->text(), QStringLiteral("Pendientes de imprimir (2)"));

        // A PDF with it ticked marks them.
        batch = open_pending_batch(again);
        QVERIFY(batch);
        batch->mark_pdf_check->setChecked(true);
        QCOMPARE(read_pdf(save_pdf(*batch, QStringLiteral("marcado.pdf"))).pages, 2);
        QTRY_VERIFY(again.print_labels_dialog() == nullptr);
        QCOMPARE(pending_names(*_db), QStringList());
        QCOMPARE(again.pending_filter()->text(), QStringLiteral("Pendientes de imprimir (0)"));
    }

    // "Imprimir etiqueta" (Ctrl+P): the first time through "Imprimir
    // etiquetas…", then at once with the same design and printer, for the
    // picked product or the one a scanned code finds.
    void one_tag_now() {
        ProductsWindow window(*_db);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.print_tag_button()->text(), QStringLiteral("Imprimir etiqueta"));
        // Nothing picked and many products shown: nothing to print, and said so.
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(_script.warnings, QStringList{"Imprimir etiqueta|Elige el producto o escanea su código."});
        _script.warnings.clear();

        // The first time: the full dialog, with the picked product.
        window.table()->selectionModel()->select(window.model()->index(2, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        PrintLabelsDialog* dialog = window.print_labels_dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->copies_model()->rowCount(), 1);
        QListView* list = dialog->design_list();
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 0).data(Qt::UserRole).toLongLong() == _design)
                list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        dialog->next_button()->click();
        QVERIFY(dialog->batch_dialog());
        _script.output = _dir->filePath(QStringLiteral("primera.pdf"));
        click_print(*dialog->batch_dialog());
        QTRY_VERIFY(window.print_labels_dialog() == nullptr);
        QCOMPARE(page_texts(_script.output).size(), 1);
        const int asked = _script.print_calls;

        // Then a scanned code and Ctrl+P: one label at once, no dialog of steps.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.table()->clearSelection();
        window.search_field()->setFocus();
        QTest::keyClicks(window.search_field(), ean13_of(7));
        QCOMPARE(window.model()->rowCount(), 1);
        _script.output = _dir->filePath(QStringLiteral("escaneada.pdf"));
        QTest::keyClick(window.search_field(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(window.print_labels_dialog() == nullptr);
        QVERIFY2(_script.warnings.isEmpty(), qPrintable(_script.warnings.join('\n')));
        // The printer stand-in prints to a file, a printer this machine does not have: asked again.
        QCOMPARE(_script.print_calls, asked + 1);
        const QStringList pages = page_texts(_script.output);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages.front().contains(name_of(7)), qPrintable(pages.front()));
        const QList<QStringList> codes = page_codes(_script.output, _dir->path());
        QCOMPARE(codes, QList<QStringList>{QStringList{ean13_of(7)}});
        // Both printed products are no longer pending.
        const QStringList still = pending_names(*_db);
        QCOMPARE(still.size(), 8);
        QVERIFY(!still.contains(name_of(7)) && !still.contains(name_of(2)));
    }

    // A weighed-goods label for both code layouts: 0,412 kg of a cheese at
    // 18,90 €/kg with PLU 123; the code read by two decoders, the texts by poppler.
    void weighed_goods_label_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("by_price");  // the price typed instead of the weight
        QTest::addColumn<QString>("body");   // the code without its check digit
        QTest::newRow("price in the code") << "2 + PLU 5 + importe 5" << false << "210012300779";
        QTest::newRow("weight in the code") << "2 + PLU 5 + peso 5" << false << "210012300412";
        QTest::newRow("price typed, weight in the code") << "2 + PLU 5 + peso 5" << true << "210012300412";
    }
    void weighed_goods_label() {
        QFETCH(QString, layout);
        QFETCH(bool, by_price);
        QFETCH(QString, body);
        catalog::PriceFormat euro;
        euro.symbol = QStringLiteral("€");
        euro.symbol_before = false;
        euro.symbol_space = true;
        euro.decimal_separator = QStringLiteral(",");
        euro.thousands_separator = QStringLiteral(".");
        catalog::save_price_format(*_db, euro);
        Product cheese;
        cheese.name = QStringLiteral("Queso curado");
        cheese.code = ean13_of(42);
        cheese.symbology = QStringLiteral("EAN13");
        cheese.price = 18.9;
        cheese.unit = QStringLiteral("kg");
        cheese.plu = QStringLiteral("123");
        _db->add_product(cheese);
        const qint64 scale_design = _db->save_design(
            QStringLiteral("Balanza"), 50, 30,
            QStringLiteral(
                R"({"items": [{"kind": "text", "x": 2.0, "y": 1.0, "w": 46.0, "h": 4.0, "rot": 0.0, )"
                R"("text": "{nombre} {peso} {importe} {precio_unidad}", "family": "DejaVu Sans", "bold": false, )"
                R"("color": "#ff111111", "role": "text"}, {"kind": "barcode", "x": 3.0, "y": 7.0, "w": 44.0, )"
                R"("h": 21.0, "rot": 0.0, "code": "{codigo_peso}", "symbology": "EAN13", "show_text": true}]})"));
        ProductsWindow window(*_db);
        window.show();
        window.weighed_button()->click();
        WeighedLabelDialog* dialog = window.weighed_dialog();
        QVERIFY(dialog);
        // Only the products sold by weight.
        QCOMPARE(dialog->product_box()->count(), 1);
        QCOMPARE(dialog->product_box()->currentText(), QStringLiteral("Queso curado"));
        dialog->design_box()->setCurrentIndex(dialog->design_box()->findData(scale_design));
        dialog->layout_box()->setCurrentText(layout);
        dialog->prefix_box()->setValue(21);
        QCOMPARE(catalog::weighed_layout_name(catalog::load_weighed_scheme(*_db)), layout);
        if (by_price) dialog->price_button()->setChecked(true);
        QTest::keyClicks(dialog->amount_field(), by_price ? QStringLiteral("7,79") : QStringLiteral("0,412"));
        _script.output = _dir->filePath(QStringLiteral("peso.pdf"));
        // Enter prints.
        QTest::keyClick(dialog->amount_field(), Qt::Key_Return);
        QVERIFY2(_script.warnings.isEmpty(), qPrintable(_script.warnings.join('\n')));
        QCOMPARE(dialog->status_label()->text(), QStringLiteral("Impreso: Queso curado, 0,412 kg, 7,79 €"));
        // Ready for the next weighing.
        QVERIFY(dialog->amount_field()->text().isEmpty());
        const QString code = body + QString::number(gs1_check_digit(body));
        const QStringList pages = page_texts(_script.output);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages.front().simplified().contains(QStringLiteral("Queso curado 0,412 kg 7,79 € 18,90 €/kg")),
                 qPrintable(pages.front()));
        QCOMPARE(decode(rasterise(_script.output, 1, 300, _dir->path())), code);      // ZXing
        QCOMPARE(page_codes(_script.output, _dir->path()), QList<QStringList>{{code}});  // zbar
        // A product without a PLU cannot carry a weighing code: said, nothing printed.
        Product ham = cheese;
        ham.name = QStringLiteral("Jamón");
        ham.code = ean13_of(43);
        ham.plu.reset();
        _db->add_product(ham);
        dialog->reject();
        QTRY_VERIFY(window.weighed_dialog() == nullptr);
        window.weighed_button()->click();
        dialog = window.weighed_dialog();
        QVERIFY(dialog);
        dialog->product_box()->setCurrentText(QStringLiteral("Jamón"));
        dialog->design_box()->setCurrentIndex(dialog->design_box()->findData(scale_design));
        QTest::keyClicks(dialog->amount_field(), QStringLiteral("0,2"));
        const int calls = _script.print_calls;
        QVERIFY(!dialog->print_weighing());
        QCOMPARE(dialog->status_label()->text(),
                 QStringLiteral("El producto necesita un PLU de 1 a 5 cifras para el código de peso."));
        QCOMPARE(_script.print_calls, calls);
    }

    void selected_rows_on_a_roll_with_copies() {
        ProductsWindow window(*_db);
        window.show();
        // Rows 1, 3 and 6 of the table (by name: products 1, 3, 6), selected out of order.
        window.table()->clearSelection();
        for (int row : {6, 1, 3})
            window.table()->selectionModel()->select(window.model()->index(row, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        PrintLabelsDialog* dialog = open_print_labels(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Imprimir etiquetas"));
        QVERIFY(dialog->next_button()->isEnabled());
        CopiesModel* copies = dialog->copies_model();
        QCOMPARE(copies->rowCount(), 3);
        QCOMPARE(copies->headerData(CopiesModel::CopiesColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Copias"));
        const int order[] = {1, 3, 6};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(copies->index(row, CopiesModel::NameColumn).data().toString(), name_of(order[row]));
            QCOMPARE(copies->index(row, CopiesModel::CopiesColumn).data().toInt(), 1);
        }
        // Copies are whole numbers from 1.
        QVERIFY(copies->setData(copies->index(1, CopiesModel::CopiesColumn), 3));
        QVERIFY(!copies->setData(copies->index(0, CopiesModel::CopiesColumn), 0));
        QVERIFY(!copies->setData(copies->index(0, CopiesModel::NameColumn), QStringLiteral("x")));
        QCOMPARE(copies->total(), 5);

        dialog->next_button()->click();
        PrintBatchDialog* batch = dialog->batch_dialog();
        QVERIFY(batch);
        QCOMPARE(batch->qty->value(), 5);
        QVERIFY(!batch->qty->isEnabled());
        QVERIFY(batch->source_label->text().contains(QStringLiteral("3 productos, 5 etiquetas")));
        QVERIFY(batch->mode_roll->isChecked());

        // A preview runs the whole job; the next run starts again from the first label.
        _script.output = _dir->filePath(QStringLiteral("preview"));
        batch->preview_btn->click();
        QCOMPARE(read_pdf(_script.preview_file).pages, 5);
        const QString pdf = save_pdf(*batch, QStringLiteral("roll.pdf"));
        QVERIFY2(_script.warnings.isEmpty(), qPrintable(_script.warnings.join(QLatin1Char('\n'))));
        QCOMPARE(read_pdf(pdf).pages, 5);

        // Each product's copies together, numbered through the job.
        const int product_of_label[] = {1, 3, 3, 3, 6};
        const QStringList pages = page_texts(pdf);
        QCOMPARE(pages.size(), 5);
        for (int label = 0; label < 5; ++label) {
            const int i = product_of_label[label];
            QVERIFY2(pages[label].contains(name_of(i)), qPrintable(pages[label]));
            QVERIFY2(pages[label].contains(price_text(price_of(i)) + QStringLiteral(" n%1").arg(label + 1)),
                     qPrintable(pages[label]));
        }
        const QList<QStringList> codes = page_codes(pdf, _dir->path());
        QCOMPARE(codes.size(), 5);
        for (int label = 0; label < 5; ++label)
            QCOMPARE(codes[label], QStringList{ean13_of(product_of_label[label])});
        // Done: the batch dialog and the products dialog close.
        QTRY_VERIFY(window.print_labels_dialog() == nullptr);
    }

    void shown_rows_on_sheets_same_copies_for_all() {
        ProductsWindow window(*_db);
        window.show();
        // No selection: every row the category filter shows (products 0, 2, 4, 6, 8).
        window.category_filter()->setCurrentIndex(
            window.category_filter()->findData(QStringLiteral("Pares")));
        QCOMPARE(window.model()->rowCount(), 5);
        window.table()->clearSelection();
        PrintLabelsDialog* dialog = open_print_labels(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->copies_model()->rowCount(), 5);
        dialog->same_copies()->setValue(3);
        for (int row = 0; row < 5; ++row)
            QCOMPARE(dialog->copies_model()->index(row, CopiesModel::CopiesColumn).data().toInt(), 3);

        dialog->next_button()->click();
        PrintBatchDialog* batch = dialog->batch_dialog();
        QVERIFY(batch);
        QCOMPARE(batch->qty->value(), 15);
        batch->mode_sheet->click();
        // The A4 automatic grid of 50 x 30 labels, starting at its fifth position.
        const int a4 = batch->sheet_combo->findText(QStringLiteral("A4 — rejilla automática"));
        QVERIFY(a4 >= 0);
        batch->sheet_combo->setCurrentIndex(a4);
        batch->stock_job().start_spin->setValue(5);
        const int per_sheet = batch->current_stock().labels_per_sheet();
        QVERIFY(per_sheet > 5);
        const QString pdf = save_pdf(*batch, QStringLiteral("sheets.pdf"));
        QVERIFY2(_script.warnings.isEmpty(), qPrintable(_script.warnings.join(QLatin1Char('\n'))));
        const int pages_expected = (4 + 15 + per_sheet - 1) / per_sheet;
        QCOMPARE(read_pdf(pdf).pages, pages_expected);

        const QString all = page_texts(pdf).join(QLatin1Char('\n'));
        for (int i : {0, 2, 4, 6, 8}) {
            QCOMPARE(all.count(name_of(i)), 3);
            QCOMPARE(all.count(price_text(price_of(i)) + QStringLiteral(" n")), 3);
        }
        QVERIFY(!all.contains(name_of(1)));
        // Each label at its die cut, from the fifth position on, holds its
        // own product's barcode: products in table order, copies together.
        const std::vector<stock::Placement> placements = stock::sheet_job(batch->current_stock(), 15, 5);
        QCOMPARE(placements.size(), std::size_t(15));
        const QString prefix = _dir->filePath(QStringLiteral("s"));
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                                QStringLiteral("300"), pdf, prefix}),
                 0);
        constexpr double PX_PER_MM = 300 / 25.4;
        const int shown[] = {0, 2, 4, 6, 8};
        for (int label = 0; label < 15; ++label) {
            const stock::Placement& at = placements[static_cast<std::size_t>(label)];
            const QString file = QStringLiteral("%1-%2.png").arg(prefix).arg(at.page + 1);
            const QImage page(file);
            QVERIFY2(!page.isNull(), qPrintable(file));
            const QRectF cell(at.rect_mm.x() * PX_PER_MM, at.rect_mm.y() * PX_PER_MM,
                              at.rect_mm.width() * PX_PER_MM, at.rect_mm.height() * PX_PER_MM);
            QCOMPARE(decode(page.copy(cell.toRect())), ean13_of(shown[label / 3]));
        }
    }

    // What the table shows for a search is what the dialog prints.
    void shown_rows_are_what_prints_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("plain finds accented") << "cafe" << QStringList{"Cafe en grano", "Café molido"};
        QTest::newRow("n finds n-tilde") << "nandu" << QStringList{"Ñandú de peluche"};
        QTest::newRow("lower finds upper") << "añejo" << QStringList{"QUESO AÑEJO"};
        QTest::newRow("wildcard") << "caf%o" << QStringList{"Cafe en grano", "Café molido"};
    }
    void shown_rows_are_what_prints() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        int next = 20;
        for (const char* name : {"Café molido", "Cafe en grano", "Ñandú de peluche", "QUESO AÑEJO"}) {
            Product p;
            p.name = QString::fromUtf8(name);
            p.code = ean13_of(next++);
            p.symbology = QStringLiteral("EAN13");
            _db->add_product(p);
        }
        ProductsWindow window(*_db);
        window.show();
        window.search_field()->setText(typed);
        QStringList table;
        for (int row = 0; row < window.model()->rowCount(); ++row)
            table << window.model()->index(row, 0).data().toString();
        QCOMPARE(table, shown);
        window.table()->clearSelection();
        PrintLabelsDialog* dialog = open_print_labels(window);
        QVERIFY(dialog);
        QStringList printed;
        for (int row = 0; row < dialog->copies_model()->rowCount(); ++row)
            printed << dialog->copies_model()->index(row, CopiesModel::NameColumn).data().toString();
        QCOMPARE(printed, shown);
        QVERIFY(dialog->hidden_note()->isHidden());
    }

    // Products picked and then hidden by the search are printed too, and the
    // dialog says how many of them the table does not show.
    void chosen_products_hidden_by_the_search_data() {
        QTest::addColumn<QList<int>>("picked");  // table rows, products by number
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("printed");
        QTest::addColumn<QString>("note");
        QTest::newRow("two hidden") << QList<int>{6, 1, 3} << "nº 03" << QList<int>{3, 1, 6}
                                    << "2 productos elegidos no se ven con esta búsqueda.";
        QTest::newRow("one hidden") << QList<int>{1, 3} << "Nº 03" << QList<int>{3, 1}
                                    << "1 producto elegido no se ve con esta búsqueda.";
        QTest::newRow("every one hidden")
            << QList<int>{8} << "nº 03" << QList<int>{8} << "1 producto elegido no se ve con esta búsqueda.";
        QTest::newRow("none hidden") << QList<int>{1, 3} << "nº 0" << QList<int>{1, 3} << "";
        QTest::newRow("none picked") << QList<int>{} << "nº 03" << QList<int>{3} << "";
    }
    void chosen_products_hidden_by_the_search() {
        QFETCH(QList<int>, picked);
        QFETCH(QString, typed);
        QFETCH(QList<int>, printed);
        QFETCH(QString, note);
        ProductsWindow window(*_db);
        window.show();
        window.table()->clearSelection();
        for (int row : picked)
            window.table()->selectionModel()->select(window.model()->index(row, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClicks(window.search_field(), typed);
        PrintLabelsDialog* dialog = open_print_labels(window);
        QVERIFY(dialog);
        QStringList names;
        for (int row = 0; row < dialog->copies_model()->rowCount(); ++row)
            names << dialog->copies_model()->index(row, CopiesModel::NameColumn).data().toString();
        QStringList expected;
        for (int i : printed) expected << name_of(i);
        QCOMPARE(names, expected);
        QCOMPARE(dialog->hidden_note()->isHidden(), note.isEmpty());
        if (!note.isEmpty()) QCOMPARE(dialog->hidden_note()->text(), note);
    }

    void design_that_cannot_be_read_is_told() {
        _db->save_design(QStringLiteral("Dañado"), 50, 30, QStringLiteral("{not json"), _design);
        ProductsWindow window(*_db);
        PrintLabelsDialog* dialog = open_print_labels(window);
        QVERIFY(dialog);
        dialog->next_button()->click();
        QVERIFY(!dialog->batch_dialog());
        QCOMPARE(_script.warnings.size(), 1);
        QVERIFY2(_script.warnings.first().contains(QStringLiteral("No se pudo leer el diseño «Dañado»")),
                 qPrintable(_script.warnings.first()));
    }

    // The designer's "Elegir productos…": the products window's next
    // "Imprimir etiquetas…" starts on that design, even past a search that hides it.
    void designer_choice_starts_on_its_design() {
        const qint64 other = _db->save_design(QStringLiteral("Ofertas"), 50, 30, QString::fromUtf8(PRICE_LABEL));
        ProductsWindow window(*_db);
        window.show();
        window.print_with_design(other);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Elige los productos y pulsa «Imprimir etiquetas…»."));
        window.print_labels_button()->click();
        PrintLabelsDialog* dialog = window.print_labels_dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->chosen_design(), std::optional<qint64>(other));
        QVERIFY(dialog->next_button()->isEnabled());
        // A search that hides the design is cleared to show it.
        dialog->design_search()->setText(QStringLiteral("Precios"));
        QVERIFY(!dialog->chosen_design());
        QVERIFY(dialog->select_design(other));
        QVERIFY(dialog->design_search()->text().isEmpty());
        QCOMPARE(dialog->chosen_design(), std::optional<qint64>(other));
        // A design no longer in the library chooses nothing.
        QVERIFY(!dialog->select_design(other + 100));
        QCOMPARE(dialog->chosen_design(), std::optional<qint64>(other));
    }

    // A design made for a sheet stock starts the batch dialog filling that
    // stock's sheets; one made for a roll, or with no stock, one per page.
    void design_stock_sets_the_batch_mode_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("sheets");
        QTest::newRow("A4 sheet") << "Hoja A4 — 24 etiquetas (70×37)" << 70.0 << 37.0 << true;
        QTest::newRow("Letter sheet") << "Hoja carta — 30 etiquetas (66.7×25.4)" << 66.7 << 25.4 << true;
        QTest::newRow("roll") << "Térmica 50×30 mm" << 50.0 << 30.0 << false;
        QTest::newRow("no stock") << QString() << 70.0 << 37.0 << false;
        QTest::newRow("sheet of another size") << "Hoja A4 — 24 etiquetas (70×37)" << 50.0 << 30.0 << false;
    }
    void design_stock_sets_the_batch_mode() {
        QFETCH(QString, stock);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(bool, sheets);
        QString document = QString::fromUtf8(PRICE_LABEL);
        if (!stock.isEmpty())
            document.replace(document.size() - 1, 1, QStringLiteral(", \"stock\": \"%1\"}").arg(stock));
        _db->save_design(QStringLiteral("Precios"), w, h, document, _design);
        ProductsWindow window(*_db);
        PrintLabelsDialog* dialog = open_print_labels(window);
        QVERIFY(dialog);
        dialog->next_button()->click();
        PrintBatchDialog* batch = dialog->batch_dialog();
        QVERIFY(batch);
        QCOMPARE(batch->mode_sheet->isChecked(), sheets);
        QCOMPARE(batch->mode_roll->isChecked(), !sheets);
        QCOMPARE(batch->sheet_combo->isEnabled(), sheets);
        if (sheets) QCOMPARE(batch->current_stock().name, stock);
    }

    void csv_rows_without_importing() {
        // ";" separated, Windows line ends, a column that is only a field
        // ("Lote"); two rows with codes their symbology refuses.
        QByteArray csv = "Producto;EAN;Precio;Lote\r\n";
        const int good[] = {11, 12, 13, 14, 15, 16};
        int line = 2;
        QList<int> bad_lines;
        for (int k = 0; k < 6; ++k) {
            const int i = good[k];
            csv += QStringLiteral("%1;%2;%3;L-%4\r\n")
                       .arg(name_of(i), ean13_of(i), QString::number(price_of(i), 'f', 2))
                       .arg(i)
                       .toUtf8();
            ++line;
            if (k == 1) {
                csv += "Malo uno;7801234567899;2.00;X\r\n";  // wrong check digit
                bad_lines << line++;
            }
            if (k == 4) {
                csv += "Malo dos;78012340;2.00;Y\r\n";  // EAN-8 with a wrong check digit
                bad_lines << line++;
            }
        }
        const QString path = _dir->filePath(QStringLiteral("lista.csv"));
        write_bytes(path, csv);
        const std::vector<Product> before = _db->search_products();

        const std::optional<DesignRow> design = _db->get_design(_design);
        PrintBatchDialog batch(nullptr, 50, 30, RenderCallback(), _db.get());
        QVERIFY(batch.csv_btn->isHidden());
        batch.enable_csv(design->data);
        QVERIFY(!batch.csv_btn->isHidden());
        QCOMPARE(batch.csv_btn->text(), QStringLiteral("Desde CSV…"));
        _open_name = path;
        batch.csv_btn->click();
        CsvMergeDialog* mapping = batch.csv_dialog();
        QVERIFY(mapping);
        // The import's guesses; "Lote" fills no product field.
        QCOMPARE(mapping->mapping_table()->mapping(),
                 (std::vector<catalog::Field>{catalog::Field::Name, catalog::Field::Code,
                                              catalog::Field::Price, catalog::Field::Ignore}));

        // Without a code column the step stays open and says why.
        QComboBox* code_box = mapping->mapping_table()->box(1);
        code_box->setCurrentIndex(code_box->findData(int(catalog::Field::Ignore)));
        mapping->use_button()->click();
        QVERIFY(batch.csv_dialog());
        QVERIFY(!mapping->message_label()->isHidden());
        QVERIFY(!mapping->message_label()->text().isEmpty());
        QVERIFY(!batch.source());
        code_box->setCurrentIndex(code_box->findData(int(catalog::Field::Code)));
        mapping->use_button()->click();
        QTRY_VERIFY(!batch.csv_dialog());

        QVERIFY(batch.source());
        QCOMPARE(batch.qty->value(), 6);
        QVERIFY(batch.source_label->text().contains(QStringLiteral("lista.csv")));
        // The bad rows are listed with their lines and the engine's reasons.
        QVERIFY(!batch.skipped_table->isHidden());
        QCOMPARE(batch.skipped_table->rowCount(), 2);
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(batch.skipped_table->item(r, 0)->text(), QString::number(bad_lines[r]));
            QVERIFY(!batch.skipped_table->item(r, 1)->text().isEmpty());
        }

        const QString pdf = save_pdf(batch, QStringLiteral("csv.pdf"));
        QVERIFY2(_script.warnings.isEmpty(), qPrintable(_script.warnings.join(QLatin1Char('\n'))));
        const QStringList pages = page_texts(pdf);
        QCOMPARE(pages.size(), 6);
        const QList<QStringList> codes = page_codes(pdf, _dir->path());
        QCOMPARE(codes.size(), 6);
        for (int k = 0; k < 6; ++k) {
            const int i = good[k];
            QVERIFY2(pages[k].contains(name_of(i)), qPrintable(pages[k]));
            // A column of the file is a field by its header.
            QVERIFY2(
                pages[k].contains(price_text(price_of(i)) + QStringLiteral(" n%1 LL-%2").arg(k + 1).arg(i)),
                qPrintable(pages[k]));
            QCOMPARE(codes[k], QStringList{ean13_of(i)});
        }
        QVERIFY(!pages.join(QString()).contains(QStringLiteral("Malo")));
        // Nothing was imported.
        QCOMPARE(_db->search_products().size(), before.size());
    }

    void csv_that_cannot_be_read_is_told() {
        const QString path = _dir->filePath(QStringLiteral("vacio.csv"));
        write_bytes(path, QByteArray());
        PrintBatchDialog batch(nullptr, 50, 30, RenderCallback(), _db.get());
        batch.enable_csv(_db->get_design(_design)->data);
        _open_name = path;
        batch.csv_btn->click();
        QVERIFY(!batch.csv_dialog());
        QCOMPARE(_script.warnings.size(), 1);
        QVERIFY(!batch.source());
        QCOMPARE(batch.qty->value(), BATCH_DEFAULT_COPIES);
    }
};

QTEST_MAIN(TestPrintLabels)
#include "test_print_labels.moc"
