// The designer's merge-field widgets over a real store in a temporary
// folder, under the offscreen platform: a barcode bound to each product's
// code, "Insertar campo" and "Vista con producto".

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <deque>
#include <memory>

#include "barcode/barcodes.h"
#include "store/database.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "scene/label_scene.h"
#include "base/i18n.h"
#include "output_support.h"
#include "ui/common/dialogs.h"
#include "ui/designer/designer_window.h"
#include "ui/designer/output_actions.h"
#include "ui/designer/product_preview.h"
#include "ui/print/print_batch.h"

namespace {

// Saved design with two items that both carry field markers: a bold name text holding {nombre} and
// an EAN-13 barcode bound to {codigo}; the output question in fields_ask_before_output expects
// them named in that order, "({nombre}, {codigo})".
const char* const MERGE_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 5.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "barcode", "x": 3.0, "y": 9.0, "w": 44.0, "h": 19.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

// Appends the GS1 check digit to a twelve-digit body, so the product code is a valid EAN-13 that
// decode() can read back from a drawn label.
QString ean13(const QString& body) {
    return body + QString::number(gs1_check_digit(body));
}

// Returns the first text among the scene's content items, which on the default label is the
// product-name text; nullptr when the scene has none, so callers verify it before use.
TextItem* first_text(DesignerWindow& window) {
    for (ResizableItem* item : window.scene()->content_items())
        if (auto* text = qgraphicsitem_cast<TextItem*>(item)) return text;
    return nullptr;
}

// The menu entry of "Insertar campo" that inserts `marker`.
QAction* field_action(DesignerWindow& window, const QString& marker) {
    // Matches on the action's data rather than its visible text, so the same marker finds its
    // entry whatever the interface language.
    for (QAction* action : window.insert_field_btn()->menu()->actions())
        if (action->data().toString() == marker) return action;
    return nullptr;
}

// Answers the output's questions from a script and records them; a save
// dialog answers `save_name`, the print dialog prints into `print_path`.
class OutputDialogs : public Dialogs {
public:
    // One record per choice() call, keeping the default and cancel indexes so tests can check what
    // Enter and Escape would do.
    struct Asked {
        QString text;
        QStringList buttons;
        int default_index = -1;
        int cancel_index = -1;
    };
    QList<Asked> asked;
    QString answer;  // the button pressed; empty: Escape
    // Returned by every save dialog; the test points it inside the temporary folder and later
    // checks whether the file was written.
    QString save_name;
    QString print_path;
    // Counters let a test tell an output that reached its dialog from one stopped earlier by the
    // fields question.
    int save_calls = 0;
    int print_calls = 0;
    QStringList warnings;

    // Records the question, then answers by looking up `answer` among the buttons; an empty answer
    // or one not offered returns cancel_index, just as Escape would. Example: buttons {"Elegir
    // productos…", "Imprimir tal cual", "Cancelar"} with answer "Solo «Queso fresco»" returns 2.
    int choice(QWidget*, const QString&, const QString& text, const QStringList& buttons, int default_index,
               int cancel_index) override {
        asked.append({text, buttons, default_index, cancel_index});
        const auto index = buttons.indexOf(answer);
        // indexOf gives a qsizetype; it is narrowed to the int the override returns.
        return answer.isEmpty() || index < 0 ? cancel_index : static_cast<int>(index);
    }
    QString save_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        ++save_calls;
        return save_name;
    }
    // Turns the printer into a PDF writer aimed at print_path and accepts, so printing leaves a
    // file whose existence proves the print ran.
    bool print(QPrinter* printer, QWidget*) override {
        ++print_calls;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(print_path);
        return true;
    }
    // Warnings are only collected; every output test requires this list to stay empty.
    void warning(QWidget*, const QString&, const QString& text) override { warnings << text; }
};

}  // namespace

// Each test slot runs with a fresh store in its own temporary folder, a scripted Dialogs
// installed, and Spanish as the language unless a row switches it.
class TestDesignerMerge : public QObject {
    Q_OBJECT

private:
    // Declared before _db and reset after it in cleanup, so the store is gone before the folder
    // holding its file is removed.
    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<Database> _db;
    // Non-owning view of the object handed to set_dialogs; valid only between init() and
    // cleanup().
    OutputDialogs* _dialogs = nullptr;

    // Builds a designer over the test store, optionally on a saved design, and waits until it is
    // exposed so visibility checks and painting behave as on screen; failing to expose only warns.
    std::unique_ptr<DesignerWindow> open(std::optional<qint64> id = std::nullopt) {
        auto window = std::make_unique<DesignerWindow>(*_db, id);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
        return window;
    }

    // Stores the product and returns what the store gives back, which the tests later compare with
    // what the preview and outputs show.
    Product add_product(const QString& name, const QString& code, const QString& symbology, double price) {
        Product p;
        p.name = name;
        p.code = code;
        p.symbology = symbology;
        p.price = price;
        return _db->add_product(p);
    }

private slots:
    // Language is set before any window is built, because the expected strings are Spanish; the
    // scripted dialogs replace the real ones so no modal box blocks the run.
    void init() {
        i18n::set_language(QStringLiteral("es"));
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        _db = std::make_unique<Database>(_tmp->filePath(QStringLiteral("labels.db")));
        auto dialogs = std::make_unique<OutputDialogs>();
        _dialogs = dialogs.get();
        set_dialogs(std::move(dialogs));
    }

    // Removes the scripted dialogs before dropping the pointer to them, then restores Spanish
    // because some rows switch to English.
    void cleanup() {
        set_dialogs(nullptr);
        _dialogs = nullptr;
        _db.reset();
        _tmp.reset();
        i18n::set_language(QStringLiteral("es"));
    }

    // Each row types a code into the barcode's field under a symbology and expects the line shown
    // under the field after the debounce.
    void bound_barcode_line_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("symbology");
        QTest::addColumn<QString>("line");

        // Shared by every row whose typed text, once trimmed, is exactly the code field ({codigo}
        // or its alias {code}), whatever the symbology.
        const QString bound_es = QStringLiteral(
            "Cada etiqueta usa el código y el tipo de su producto al imprimir desde el catálogo o un CSV.");
        QTest::newRow("codigo, EAN-13") << "es"
                                        << "{codigo}"
                                        << "EAN13" << bound_es;
        QTest::newRow("code, Code 128") << "es"
                                        << "{code}"
                                        << "CODE128" << bound_es;
        QTest::newRow("blanks around") << "es"
                                       << "  {codigo} "
                                       << "EAN8" << bound_es;
        QTest::newRow("English line")
            << "en"
            << "{codigo}"
            << "EAN13"
            << "Each label takes its product's code and type when printing from the "
               "catalogue or a CSV file.";
        // Only the code field binds; any other field is data to check like any other.
        QTest::newRow("other field") << "es"
                                     << "{lote}"
                                     << "EAN13"
                                     << "EAN-13 solo acepta dígitos.";
        // Extra text after the marker stops it from binding, so the whole string is validated as
        // EAN-13 and rejected for its non-digits.
        QTest::newRow("code inside text") << "es"
                                          << "{codigo}1"
                                          << "EAN13"
                                          << "EAN-13 solo acepta dígitos.";
        // An element string built from fields is filled in label by label.
        QTest::newRow("gs1-128 from fields") << "es"
                                             << "(01){gtin}(10){lote}"
                                             << "GS1_128"
                                             << "Cada etiqueta completa {gtin}, {lote} con los datos de su "
                                                "producto al imprimir desde el catálogo o "
                                                "un CSV.";
        // "{ gtin }" and "{gtin}" count as one field: the line names {gtin} once, so blanks inside
        // the braces are ignored and repeats are merged.
        QTest::newRow("gs1 datamatrix, a field twice, English")
            << "en"
            << "(01){ gtin }(21){gtin}"
            << "GS1_DATAMATRIX"
            << "Each label fills in {gtin} with its product's data when printing from the catalogue or a CSV "
               "file.";
        // An element string without fields is validated at once, here reporting a wrong check
        // digit in the (01) element.
        QTest::newRow("gs1 without fields is checked")
            << "es"
            << "(01)08412345678904"
            << "DATABAR_EXPANDED"
            << "Dígito verificador incorrecto en (01): debería ser 5.";
    }

    // Checks the message under the code field and that a bound barcode keeps the typed text as its
    // code while drawing no symbol.
    void bound_barcode_line() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, symbology);
        QFETCH(QString, line);
        i18n::set_language(language);
        auto window = open();
        // The symbology is chosen before typing so the validation after the pause uses it.
        window->symbology_combo()->setCurrentIndex(window->symbology_combo()->findData(symbology));
        // The spy is attached before setText so the debounce timeout that follows the edit cannot
        // be missed.
        QSignalSpy updates(window->debounce_timer(), &QTimer::timeout);
        window->code_edit()->setText(typed);
        QVERIFY(updates.wait(1000));
        QCOMPARE(window->code_error()->text(), line);
        // The stored code is trimmed: "  {codigo} " becomes "{codigo}".
        QCOMPARE(window->barcode_item()->code(), typed.trimmed());
        // No symbol of its own: the canvas shows the field's name in the grey box.
        QVERIFY(window->barcode_item()->is_placeholder());
    }

    void bound_barcode_box_names_the_field() {
        // The grey box of a bound barcode carries its marker in darker grey;
        // a box that is just invalid stays plain.
        const std::pair<QString, QString> barcodes[] = {
            {QStringLiteral("{codigo}"), QStringLiteral("EAN13")},
            {QStringLiteral("12"), QStringLiteral("EAN13")},
            {QStringLiteral("(01){gtin}"), QStringLiteral("GS1_128")},
            {QStringLiteral("(01)123"), QStringLiteral("GS1_128")}};
        // Each barcode is drawn alone on a fresh scene; pixels with grey below 180 count as dark,
        // so a bound box must show over 200 of them from its marker text, while an invalid plain
        // box draws nothing that dark.
        for (const auto& [code, symbology] : barcodes) {
            LabelScene scene(50, 30);
            auto* barcode = new BarcodeItem(code, symbology, 40, 20);
            scene.addItem(barcode);
            // 500×300 pixels for a 50×30 scene gives ten pixels per scene unit.
            QImage image(500, 300, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            scene.render_label(&painter, QRectF(image.rect()), false);
            painter.end();
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 180) ++dark;
            if (code.contains(QLatin1Char('{')))
                QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
            else
                QCOMPARE(dark, 0);
        }
    }

    // Rows give a language, the field to insert, a cursor position in the name text (-1 for its
    // end) and the text expected afterwards.
    void insert_field_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("expected");

        // The default label's name text is "Nombre del producto" ("Product name" in English).
        QTest::newRow("price at the end") << "es"
                                          << "{precio}" << -1 << "Nombre del producto{precio}";
        QTest::newRow("name at the start") << "es"
                                           << "{nombre}" << 0 << "{nombre}Nombre del producto";
        // Position 7 falls just after "Nombre " (six letters and a blank), so the marker lands
        // before "del".
        QTest::newRow("number inside") << "es"
                                       << "{n}" << 7 << "Nombre {n}del producto";
        // In English the menu offers the alias {price}; position 8 is after "Product ", before
        // "name".
        QTest::newRow("English alias") << "en"
                                       << "{price}" << 8 << "Product {price}name";
    }

    // Inserts a field at the cursor of the selected text's editor and checks it lands in both the
    // item and the editor as one undoable step.
    void insert_field() {
        QFETCH(QString, language);
        QFETCH(QString, marker);
        QFETCH(int, cursor);
        QFETCH(QString, expected);
        i18n::set_language(language);
        auto window = open();
        TextItem* text = first_text(*window);
        QVERIFY(text);
        // Only the name text is selected, so the text editor shows and edits that item.
        window->scene()->clearSelection();
        text->setSelected(true);
        const QString start = language == QLatin1String("en") ? QStringLiteral("Product name")
                                                              : QStringLiteral("Nombre del producto");
        QCOMPARE(window->text_edit()->toPlainText(), start);
        QTextCursor at = window->text_edit()->textCursor();
        // -1 maps to the text's length: 19 for "Nombre del producto", putting the marker at the
        // end.
        at.setPosition(cursor < 0 ? window->text_edit()->toPlainText().size() : cursor);
        window->text_edit()->setTextCursor(at);

        QUndoStack* stack = window->document()->undo_stack();
        // The count before the insert lets the test demand exactly one new undo step.
        const int steps = stack->count();
        QAction* action = field_action(*window, marker);
        QVERIFY2(action, qPrintable(marker));
        // Every standard field is offered, each once: the seven of every
        // label, those of units, dates, offers and weighings, and the GTIN.
        QCOMPARE(window->insert_field_btn()->menu()->actions().size(), 19);
        action->trigger();

        QCOMPARE(text->text(), expected);
        QCOMPARE(window->text_edit()->toPlainText(), expected);
        QCOMPARE(stack->count(), steps + 1);
        QVERIFY(window->document()->is_modified());
        // A single undo brings back the original text, showing the insertion is one step.
        stack->undo();
        QCOMPARE(text->text(), start);
    }

    // With nothing selected there is no text to insert into, so the action must leave both the
    // document and the undo stack as they were.
    void insert_field_without_text_does_nothing() {
        auto window = open();
        window->scene()->clearSelection();
        const QString before = window->document()->document_text();
        const int steps = window->document()->undo_stack()->count();
        field_action(*window, QStringLiteral("{nombre}"))->trigger();
        QCOMPARE(window->document()->document_text(), before);
        QCOMPARE(window->document()->undo_stack()->count(), steps);
    }

    void preview_with_product() {
        // One product with a valid EAN-13 and one with a free-text Code 128, so each selection
        // decodes to a distinct symbol.
        const Product cheese =
            add_product(QStringLiteral("Queso fresco"), ean13(QStringLiteral("780123456789")),
                        QStringLiteral("EAN13"), 4.5);
        const Product milk = add_product(QStringLiteral("Leche entera"), QStringLiteral("LECHE-001"),
                                         QStringLiteral("CODE128"), 1.25);
        const qint64 id = _db->save_design(QStringLiteral("Precios"), 50, 30, QString::fromUtf8(MERGE_LABEL));
        auto window = open(id);
        ProductPreview* preview = window->product_preview();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        // No product: the raw fields, so the bound barcode draws no symbol.
        QCOMPARE(preview->product_combo()->count(), 3);
        QCOMPARE(preview->product_combo()->currentIndex(), 0);
        QVERIFY(!preview->image().isNull());
        // Without a product the bound barcode stays a placeholder, so nothing decodes from the
        // preview.
        QCOMPARE(decode(preview->image()), QString());

        const QString document = window->document()->document_text();
        const int steps = window->document()->undo_stack()->count();
        // Listed by name: "Leche entera" first, then "Queso fresco".
        preview->product_combo()->setCurrentIndex(2);
        QCOMPARE(preview->product()->name, cheese.name);
        QCOMPARE(decode(preview->image()), cheese.code);
        preview->product_combo()->setCurrentIndex(1);
        QCOMPARE(decode(preview->image()), milk.code);

        // The design is as it was: no step, no change, the canvas shows the fields.
        QCOMPARE(window->document()->document_text(), document);
        QCOMPARE(window->document()->undo_stack()->count(), steps);
        QVERIFY(!window->document()->is_modified());
        QCOMPARE(first_text(*window)->text(), QStringLiteral("{nombre}"));
        QVERIFY(window->barcode_item()->is_placeholder());

        // An edit of the design shows in the preview once the edits pause.
        const QImage before = preview->image();
        // The barcode is selected so the symbology combo and code field act on it; the symbology
        // goes first so the new code validates as EAN-13.
        window->scene()->clearSelection();
        window->barcode_item()->setSelected(true);
        window->symbology_combo()->setCurrentIndex(
            window->symbology_combo()->findData(QStringLiteral("EAN13")));
        window->code_edit()->setText(ean13(QStringLiteral("400638133393")));
        // setText has just restarted the debounce timer, so its timeout is still ahead and the spy
        // catches it.
        QSignalSpy updates(window->debounce_timer(), &QTimer::timeout);
        QVERIFY(updates.wait(1000));
        // QTRY_COMPARE polls, since the preview may redraw some time after the timeout fires.
        QTRY_COMPARE(decode(preview->image()), ean13(QStringLiteral("400638133393")));
        QVERIFY(preview->image() != before);

        // The search narrows the list and shows the first product found.
        preview->search_field()->setText(QStringLiteral("queso"));
        QCOMPARE(preview->product_combo()->count(), 2);
        QCOMPARE(preview->product()->code, cheese.code);
    }

    // The preview's search finds products as the products window does.
    void preview_search_ignores_case_and_accents_data() {
        // Rows give a typed search and the product names expected in the list, in order.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("plain finds accented") << "jamon" << QStringList{"Jamón serrano"};
        QTest::newRow("upper finds lower") << "ÑANDÚ" << QStringList{"Pluma de ñandú"};
        // The UPC-A code 052238500203 is found when typed as the 13-digit EAN with a leading zero.
        QTest::newRow("UPC-A as EAN-13") << "0052238500203" << QStringList{"Pluma de ñandú"};
        // '_' and '%' act as SQL LIKE wildcards, one character and any run, so "j_m%serr" matches
        // "Jamón serrano".
        QTest::newRow("wildcard") << "j_m%serr" << QStringList{"Jamón serrano"};
    }
    void preview_search_ignores_case_and_accents() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        add_product(QStringLiteral("Jamón serrano"), ean13(QStringLiteral("780123456789")),
                    QStringLiteral("EAN13"), 9.5);
        add_product(QStringLiteral("Pluma de ñandú"), QStringLiteral("052238500203"), QStringLiteral("UPCA"),
                    2);
        add_product(QStringLiteral("Leche entera"), QStringLiteral("LECHE-001"), QStringLiteral("CODE128"),
                    1.25);
        const qint64 id = _db->save_design(QStringLiteral("Precios"), 50, 30, QString::fromUtf8(MERGE_LABEL));
        auto window = open(id);
        ProductPreview* preview = window->product_preview();
        QVERIFY(preview);
        preview->search_field()->setText(typed);
        QStringList names;
        // The first entry is "no product".
        for (int i = 1; i < preview->product_combo()->count(); ++i)
            names << preview->product_combo()->itemText(i);
        QCOMPARE(names.size(), listed.size());
        // Containment rather than equality, so an entry's text may carry more than the product's
        // name.
        for (int i = 0; i < names.size(); ++i) QVERIFY2(names[i].contains(listed[i]), qPrintable(names[i]));
        // The first listed product becomes the shown one; value_or keeps a missing product from
        // aborting the test, failing on the name instead.
        QCOMPARE(preview->product().value_or(Product()).name, listed.first());
    }

    // --- Output of a design with fields ------------------------------------------

    void fields_ask_before_output_data() {
        // Each row picks an output action, whether the design has fields, whether the preview
        // shows a product, the button answered, and the expected outcome.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("fields");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("outcome");  // "design", "product", "nothing" or "choose"
        const QString as_is = QStringLiteral("Imprimir tal cual");
        const QString only = QStringLiteral("Solo «Queso fresco»");
        const QString cancel = QStringLiteral("Cancelar");
        const QString choose = QStringLiteral("Elegir productos…");
        // The button labels below are Spanish because init() sets the language to Spanish.
        QTest::newRow("PNG as it is") << "png" << true << false << as_is << "design";
        QTest::newRow("PNG for the preview's product") << "png" << true << true << only << "product";
        QTest::newRow("PNG cancelled") << "png" << true << true << cancel << "nothing";
        // An empty answer makes the scripted choice() return the cancel index, as Escape would.
        QTest::newRow("PNG, Escape") << "png" << true << false << QString() << "nothing";
        QTest::newRow("PNG, choose products") << "png" << true << false << choose << "choose";
        // The preview's product is set, yet a design without fields must still go out without
        // asking.
        QTest::newRow("PNG without fields asks nothing") << "png" << false << true << QString() << "design";
        QTest::newRow("PDF for the preview's product") << "pdf" << true << true << only << "product";
        QTest::newRow("PDF cancelled") << "pdf" << true << false << cancel << "nothing";
        QTest::newRow("print as it is") << "print" << true << false << as_is << "design";
        QTest::newRow("print cancelled") << "print" << true << true << cancel << "nothing";
        QTest::newRow("print, choose products") << "print" << true << true << choose << "choose";
        QTest::newRow("batch as it is") << "batch" << true << false << as_is << "design";
        QTest::newRow("batch for the preview's product") << "batch" << true << true << only << "product";
        QTest::newRow("batch cancelled") << "batch" << true << true << cancel << "nothing";
        QTest::newRow("batch without fields asks nothing") << "batch" << false << false << QString() << "design";
    }
    // Runs one output action on a saved design and checks the question asked, the callback for
    // choosing products, the files written and what was drawn.
    void fields_ask_before_output() {
        QFETCH(QString, action);
        QFETCH(bool, fields);
        QFETCH(bool, preview);
        QFETCH(QString, answer);
        QFETCH(QString, outcome);
        const Product cheese = add_product(QStringLiteral("Queso fresco"), ean13(QStringLiteral("780123456789")),
                                           QStringLiteral("EAN13"), 4.5);
        // Without fields: the same label with a fixed name and code.
        const QString document = fields ? QString::fromUtf8(MERGE_LABEL)
                                        : QString::fromUtf8(MERGE_LABEL)
                                              .replace(QStringLiteral("{nombre}"), QStringLiteral("Pan"))
                                              .replace(QStringLiteral("{codigo}"), cheese.code);
        const qint64 id = _db->save_design(QStringLiteral("Precios"), 50, 30, document);
        auto window = open(id);
        const QString opened = window->document()->document_text();
        QList<qint64> chosen_for;
        // Records the design id instead of opening a product chooser, so the "choose" outcome can
        // be checked.
        window->set_choose_products([&chosen_for](qint64 design) { chosen_for << design; });
        // Index 1 is the cheese, the only product, which makes the question offer "Solo «Queso
        // fresco»".
        if (preview) window->product_preview()->product_combo()->setCurrentIndex(1);
        _dialogs->answer = answer;
        // PDF export gets a .pdf name; PNG export gets a .png name that is read back later for
        // decoding.
        _dialogs->save_name = _tmp->filePath(action == QLatin1String("pdf") ? QStringLiteral("out.pdf")
                                                                             : QStringLiteral("out.png"));
        _dialogs->print_path = _tmp->filePath(QStringLiteral("printed.pdf"));

        // The batch dialog's copies, drawn as the dialog would draw them.
        QImage copy;
        bool batch_opened = false;
        // The batch dialog is modal; the zero-delay timer runs once its event loop starts, draws
        // its source into a 591×354 image and rejects the dialog so trigger() returns.
        if (action == QLatin1String("batch")) {
            QTimer::singleShot(0, this, [&] {
                auto* dialog = qobject_cast<PrintBatchDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                batch_opened = true;
                copy = QImage(591, 354, QImage::Format_ARGB32);
                copy.fill(Qt::white);
                QPainter painter(&copy);
                dialog->render_source(&painter, QRectF(copy.rect()));
                painter.end();
                dialog->reject();
            });
        }
        if (action == QLatin1String("png")) window->export_action()->trigger();
        if (action == QLatin1String("pdf")) window->export_pdf_action()->trigger();
        if (action == QLatin1String("print")) window->print_action()->trigger();
        if (action == QLatin1String("batch")) window->print_batch_action()->trigger();
        QTest::qWait(10);  // a batch dialog never opened leaves its timer behind

        // A design without fields must not be asked about; one with fields is asked exactly once.
        if (!fields) {
            QVERIFY(_dialogs->asked.isEmpty());
        } else {
            QCOMPARE(_dialogs->asked.size(), 1);
            const OutputDialogs::Asked& asked = _dialogs->asked.front();
            QCOMPARE(asked.text, QStringLiteral("Esta etiqueta tiene campos ({nombre}, {codigo}). "
                                                "¿Imprimirla para productos?"));
            // "Elegir productos…" always comes first, "Solo «…»" only when the preview has a
            // product, and "Cancelar" always last.
            QStringList buttons{QStringLiteral("Elegir productos…")};
            if (preview) buttons << QStringLiteral("Solo «Queso fresco»");
            buttons << QStringLiteral("Imprimir tal cual") << QStringLiteral("Cancelar");
            QCOMPARE(asked.buttons, buttons);
            // Enter and Escape both cancel.
            QCOMPARE(asked.default_index, buttons.size() - 1);
            QCOMPARE(asked.cancel_index, buttons.size() - 1);
        }
        // Only "design" and "product" send anything to a file, printer or batch dialog; "nothing"
        // and "choose" stop before any output dialog.
        const bool goes_out = outcome == QLatin1String("design") || outcome == QLatin1String("product");
        // The chooser callback runs only for "choose", and with this design's id.
        QCOMPARE(chosen_for, outcome == QLatin1String("choose") ? QList<qint64>{id} : QList<qint64>{});
        QVERIFY(_dialogs->warnings.isEmpty());
        if (action == QLatin1String("png") || action == QLatin1String("pdf")) {
            // Save dialog reached and file written only when the output went ahead.
            QCOMPARE(_dialogs->save_calls, goes_out ? 1 : 0);
            QCOMPARE(QFile::exists(_dialogs->save_name), goes_out);
        }
        if (action == QLatin1String("print")) {
            QCOMPARE(_dialogs->print_calls, goes_out ? 1 : 0);
            QCOMPARE(QFile::exists(_dialogs->print_path), goes_out);
        }
        if (action == QLatin1String("batch")) QCOMPARE(batch_opened, goes_out);
        // What was drawn: the product's own code, or the design's placeholder (no symbol).
        QImage drawn;
        // The PNG is read back from disk; the batch copy is the image drawn inside the dialog
        // timer.
        if (action == QLatin1String("png") && goes_out) drawn = QImage(_dialogs->save_name);
        if (action == QLatin1String("batch") && goes_out) drawn = copy;
        if (!drawn.isNull()) {
            // A product output or a field-free design decodes to the cheese's code; a design with
            // fields printed as it is shows the placeholder and decodes to nothing.
            const QString expected = outcome == QLatin1String("product") || !fields ? cheese.code : QString();
            QCOMPARE(decode(drawn), expected);
        }
        // The design itself is untouched.
        QCOMPARE(window->document()->document_text(), opened);
        // Even an output for a product must not mark the design as modified.
        QVERIFY(!window->document()->is_modified());
    }
};

// QTEST_MAIN supplies main() with a QApplication; the moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestDesignerMerge)
#include "test_designer_merge.moc"
