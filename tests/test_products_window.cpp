// The products window driven through its widgets under the offscreen
// platform: editing, deleting, searching, filtering, importing with the
// mapping step and its report, exporting and importing again.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "base/i18n.h"
#include "catalog/csv.h"
#include "catalog/price.h"
#include "store/database.h"
#include "test_support.h"
#include "ui/app/app.h"
#include "ui/common/csv_mapping.h"
#include "ui/common/dialogs.h"
#include "ui/library/library.h"
#include "ui/products/import_dialog.h"
#include "ui/products/product_dialogs.h"
#include "ui/products/products_window.h"

namespace {

// Answers every modal question from a script and keeps what was shown.
class ScriptedDialogs : public Dialogs {
public:
    // The path every open-file request receives. The scripted dialogs never look at the caption,
    // folder or filter passed in, so one value serves every import in a test.
    QString open_path;
    // Returned for every save request, which is how export and the rejected-rows file choose where
    // they write. Tests set it just before the click that asks.
    QString save_path;
    // The button every question gets back. It starts as No, so an unscripted confirmation refuses;
    // the delete test flips it to Yes between clicks.
    QMessageBox::StandardButton answer = QMessageBox::No;
    // Each question text in the order asked, so a test can check both the wording and how many
    // confirmations were raised.
    QStringList questions;
    // Warnings and critical messages land here alike, so a test that expects no trouble only has
    // to check that this one list is empty.
    QStringList warnings;

    QString open_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return open_path;
    }
    QString save_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return save_path;
    }
    // Records the text and answers from the script. The buttons and default passed in are ignored,
    // so the answer field alone decides.
    QMessageBox::StandardButton question(QWidget*, const QString&, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override {
        questions << text;
        return answer;
    }
    void warning(QWidget*, const QString&, const QString& text) override { warnings << text; }
    // Critical messages share the warnings list, so a failed import or write shows up wherever the
    // tests read warnings.
    void critical(QWidget*, const QString&, const QString& text) override { warnings << text; }
};

// The shop's price format for every test: symbol before the number, two decimals, comma for
// decimals and dot for thousands. So 1234.5 shows as "$1.234,50" and 12990.5 as "$12.990,50".
catalog::PriceFormat test_format() {
    catalog::PriceFormat f;
    f.symbol = QStringLiteral("$");
    f.symbol_before = true;
    f.decimals = 2;
    f.decimal_separator = QStringLiteral(",");
    f.thousands_separator = QStringLiteral(".");
    return f;
}

// The texts of one column of the table as shown.
QStringList column_texts(const ProductsWindow& window, int column) {
    QStringList texts;
    const QAbstractItemModel* model = window.table()->model();
    // Reads the model's display data row by row, so it sees the rows in their current sorted and
    // filtered order. A row whose product can no longer be read comes back as an empty string.
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
    return texts;
}

// Flattens the whole store into "name / code / type / price / category / notes" lines, with "none"
// for absent values and QString::number for the price (1234.5 reads "1234.5", 2.0 reads "2"). The
// lines are sorted so two stores compare equal whatever order they list in.
QStringList catalogue(Database& db) {
    QStringList lines;
    for (const Product& p : db.search_products()) {
        lines << QStringList{p.name,
                             p.code,
                             p.symbology,
                             p.price ? QString::number(*p.price) : "none",
                             p.category.value_or("none"),
                             p.notes.value_or("none")}
                     .join(QStringLiteral(" / "));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Replaces the table's selection with whole rows at the given view positions; an empty list just
// clears it.
void select_rows(ProductsWindow& window, const QList<int>& rows) {
    // Clearing first makes the result exactly the rows passed, rather than an addition to what an
    // earlier step picked.
    window.table()->clearSelection();
    for (int row : rows) {
        window.table()->selectionModel()->select(window.table()->model()->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The current index moves to the first picked row with NoUpdate, so the selection built above
    // stays exactly as it is.
    if (!rows.isEmpty()) {
        window.table()->selectionModel()->setCurrentIndex(window.table()->model()->index(rows.first(), 0),
                                                          QItemSelectionModel::NoUpdate);
    }
}

// The names of the rows selected in the table, sorted.
QStringList selected_names(const ProductsWindow& window) {
    QStringList names;
    // selectedRows() yields column 0 of each fully picked row, which is the name column.
    for (const QModelIndex& index : window.table()->selectionModel()->selectedRows())
        names << index.data().toString();
    names.sort();
    return names;
}

// Waits until the dialog has closed and been deleted.
template <typename T>
bool gone(const QPointer<T>& dialog) {
    // QPointer turns null once the dialog object is deleted, and a deferred deletion only runs
    // while qWaitFor spins the event loop. False after two seconds means the dialog was kept.
    return QTest::qWaitFor([&] { return dialog.isNull(); }, 2000);
}

}  // namespace

class TestProductsWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: Spanish texts, a fresh temporary folder and store, the test price
    // format saved in that store, and scripted dialogs installed.
    void init() {
        i18n::set_language(QStringLiteral("es"));
        _dir = std::make_unique<QTemporaryDir>();
        _db = std::make_unique<Database>(_dir->filePath(QStringLiteral("orlimba.db")));
        catalog::save_price_format(*_db, test_format());
        // Ownership moves into set_dialogs, so only a raw pointer is kept here to script answers
        // and read what was shown.
        auto dialogs = std::make_unique<ScriptedDialogs>();
        _dialogs = dialogs.get();
        set_dialogs(std::move(dialogs));
    }
    // The dialogs are removed before the store closes, and the store closes before its folder is
    // deleted. Resetting the folder first would remove the database file from under the open
    // connection.
    void cleanup() {
        set_dialogs(nullptr);
        _db.reset();
        _dir.reset();
        // Tests that switch to English leave the language changed, so it is set back for whatever
        // runs next.
        i18n::set_language(QStringLiteral("es"));
    }

    void window_texts() {
        ProductsWindow window(*_db);
        QCOMPARE(window.windowTitle(), QStringLiteral("Orlimba — Productos"));
        QCOMPARE(window.menuBar()->actions().first()->text(), QStringLiteral("Idioma"));
        QCOMPARE(window.table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
        // The Spanish count uses the plural form for zero.
        QCOMPARE(window.count_label()->text(), QStringLiteral("0 productos"));
        // The language is read when a window is built. The Spanish window above keeps its texts,
        // and a window built after the switch shows English.
        i18n::set_language(QStringLiteral("en"));
        ProductsWindow english(*_db);
        QCOMPARE(english.windowTitle(), QStringLiteral("Orlimba — Products"));
        QStringList headers;
        // Six columns in view order, matching ProductColumn, with Price at 3 as the sort tests
        // use.
        for (int c = 0; c < 6; ++c)
            headers << english.table()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Name", "Code", "Type", "Price", "Category", "Notes"}));
        QCOMPARE(english.import_button()->text(), QStringLiteral("Import CSV…"));
        QCOMPARE(english.count_label()->text(), QStringLiteral("0 products"));
    }

    void opens_from_the_library_beside_it() {
        _db->add_product({std::nullopt, "Pan", "QX1", "CODE128", 1.0, std::nullopt, std::nullopt});
        OrlimbaApp app(*_db);
        app.show();
        // Nothing is built before the button is pressed: the app returns null for the products
        // window until then.
        QVERIFY(!app.products());
        QCOMPARE(app.library->products_button()->text(), QStringLiteral("Productos…"));
        QTest::mouseClick(app.library->products_button(), Qt::LeftButton);
        ProductsWindow* window = app.products();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The library stays visible beside the products window rather than being replaced by it.
        QVERIFY(app.library->isVisible());
        QCOMPARE(column_texts(*window, 0), QStringList{"Pan"});
        // Closed and opened again: the same window, showing what the store holds now.
        window->close();
        // Added straight to the store while the window is closed. The reopened window must still
        // list it, so reopening reads the store again.
        _db->add_product({std::nullopt, "Leche", "QX2", "CODE128", 1.0, std::nullopt, std::nullopt});
        QTest::mouseClick(app.library->products_button(), Qt::LeftButton);
        // The same pointer comes back, so the button reuses the window it built the first time.
        QCOMPARE(app.products(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(column_texts(*window, 0), (QStringList{"Leche", "Pan"}));
        i18n::set_language(QStringLiteral("en"));
        OrlimbaApp english(*_db);
        QCOMPARE(english.library->products_button()->text(), QStringLiteral("Products…"));
    }

    // The library's status bar counts the labels still to print; the pending
    // filter of the products window shows just those products.
    void pending_labels_in_the_library_and_the_filter() {
        OrlimbaApp app(*_db);
        app.show();
        // An empty store has nothing pending, so the label is hidden rather than showing zero.
        QVERIFY(!app.library->pending_label()->isVisible());
        const qint64 cheese = *_db->add_product({std::nullopt, "Queso", "QX1", "CODE128", 1.0, std::nullopt, std::nullopt}).id;
        const qint64 ham = *_db->add_product({std::nullopt, "Jamón", "QX2", "CODE128", 2.0, std::nullopt, std::nullopt}).id;
        // The library counts only on refresh; without these calls the label would keep its older
        // count.
        app.library->refresh();
        QVERIFY(app.library->pending_label()->isVisible());
        // Two new products, neither printed yet, so both are pending and the plural wording is
        // used.
        QCOMPARE(app.library->pending_label()->text(), QStringLiteral("2 etiquetas pendientes"));
        // Marking the cheese printed leaves only the ham pending, and the singular wording
        // follows.
        _db->mark_printed({cheese}, QDateTime::currentMSecsSinceEpoch() + 1);
        app.library->refresh();
        QCOMPARE(app.library->pending_label()->text(), QStringLiteral("1 etiqueta pendiente"));

        ProductsWindow window(*_db);
        // Built after the cheese was printed, the window puts one pending product in the filter's
        // label. It still lists both products until the filter is ticked.
        QCOMPARE(window.pending_filter()->text(), QStringLiteral("Pendientes de imprimir (1)"));
        QCOMPARE(column_texts(window, 0), (QStringList{"Jamón", "Queso"}));
        // Ticking the filter leaves only the ham, the one product not yet printed.
        window.pending_filter()->setChecked(true);
        QCOMPARE(column_texts(window, 0), QStringList{"Jamón"});
        // With the search too; unticked, every product again.
        window.search_field()->setText(QStringLiteral("queso"));
        QCOMPARE(column_texts(window, 0), QStringList());
        window.search_field()->clear();
        window.pending_filter()->setChecked(false);
        QCOMPARE(column_texts(window, 0), (QStringList{"Jamón", "Queso"}));

        // With both printed, the library hides its pending label altogether. The English window
        // still puts the zero in the filter's label.
        _db->mark_printed({ham}, QDateTime::currentMSecsSinceEpoch() + 1);
        app.library->refresh();
        QVERIFY(!app.library->pending_label()->isVisible());
        i18n::set_language(QStringLiteral("en"));
        ProductsWindow english(*_db);
        QCOMPARE(english.pending_filter()->text(), QStringLiteral("Pending printing (0)"));
        QCOMPARE(english.print_pending_button()->text(), QStringLiteral("Print pending…"));
    }

    void add_product() {
        ProductsWindow window(*_db);
        window.show();
        QTest::mouseClick(window.new_button(), Qt::LeftButton);
        // The window keeps a pointer to the dialog it opened; the QPointer goes null once that
        // dialog is deleted.
        QPointer<ProductDialog> dialog = window.product_dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QTest::keyClicks(dialog->name_field(), QStringLiteral("Leche entera"));
        QTest::keyClicks(dialog->code_field(),
                         QStringLiteral("400638133393"));  // body: check digit completed
        // The price is typed in the shop format, dot for thousands and comma for decimals, and is
        // stored as 1234.5.
        QTest::keyClicks(dialog->price_field(), QStringLiteral("1.234,5"));
        // A category typed into the editable box is new to the store. After saving it becomes the
        // filter's second entry.
        dialog->category_box()->setCurrentText(QStringLiteral("Lácteos"));
        dialog->notes_field()->setPlainText(QStringLiteral("sin lactosa"));
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        QVERIFY(gone(dialog));
        // The twelve-digit body gains its check digit 1 and is recognised as EAN13. It is stored
        // under the type "EAN13" but shown as "EAN-13" in the table.
        QCOMPARE(catalogue(*_db),
                 QStringList{"Leche entera / 4006381333931 / EAN13 / 1234.5 / Lácteos / sin lactosa"});
        QCOMPARE(column_texts(window, 0), QStringList{"Leche entera"});
        QCOMPARE(column_texts(window, 1), QStringList{"4006381333931"});
        QCOMPARE(column_texts(window, 2), QStringList{"EAN-13"});
        // Shown back through the price format with two decimals: 1234.5 becomes "$1.234,50".
        QCOMPARE(column_texts(window, 3), QStringList{"$1.234,50"});
        QCOMPARE(window.count_label()->text(), QStringLiteral("1 producto"));
        // Index 0 of the category filter holds an entry besides the categories, so the single new
        // category sits at 1.
        QCOMPARE(window.category_filter()->itemText(1), QStringLiteral("Lácteos"));
    }

    // Each row fills the shop fields. The outcome is either the stored values joined by spaces,
    // with "-" for an empty one, or the error sentence the dialog must show.
    void shop_loop_fields_in_the_product_dialog_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unit");  // the box's data
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("plu");
        QTest::addColumn<QString>("outcome");  // what is stored, or the error shown
        // "2,10" is read with the comma as decimal and stored as 2.1; QString::number prints it
        // without the trailing zero.
        QTest::newRow("amount and unit") << "500" << "g" << "2,10" << "21" << "123" << "500 g 2.1 21 123";
        // The unit can come with the typed amount: "0,75 l" stores 0.75 and "l" even though the
        // unit box is left empty.
        QTest::newRow("unit typed with the amount") << "0,75 l" << "" << "" << "" << "" << "0.75 l - - -";
        // A unit with no amount is accepted, for products sold by weight.
        QTest::newRow("unit alone: sold by the kilo") << "" << "kg" << "" << "" << "" << "- kg - - -";
        QTest::newRow("nothing") << "" << "" << "" << "" << "" << "- - - - -";
        // An amount needs a unit, either chosen in the box or typed with it; otherwise the save is
        // refused.
        QTest::newRow("amount without unit") << "500" << "" << "" << "" << ""
                                             << "Elige la unidad de la cantidad neta.";
        QTest::newRow("not an amount") << "mucho" << "g" << "" << "" << "" << "«mucho» no es una cantidad válida.";
        QTest::newRow("bad previous price") << "" << "" << "gratis" << "" << "" << "«gratis» no es un precio válido.";
        QTest::newRow("PLU with letters") << "" << "" << "" << "" << "12A" << "El PLU tiene que ser de 1 a 5 cifras.";
    }
    void shop_loop_fields_in_the_product_dialog() {
        QFETCH(QString, quantity);
        QFETCH(QString, unit);
        QFETCH(QString, previous);
        QFETCH(QString, days);
        QFETCH(QString, plu);
        QFETCH(QString, outcome);
        ProductsWindow window(*_db);
        window.show();
        QTest::mouseClick(window.new_button(), Qt::LeftButton);
        QPointer<ProductDialog> dialog = window.product_dialog();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->name_field(), QStringLiteral("Queso"));
        QTest::keyClicks(dialog->code_field(), QStringLiteral("QX1"));
        QTest::keyClicks(dialog->price_field(), QStringLiteral("1,50"));
        QTest::keyClicks(dialog->quantity_field(), quantity);
        // findData looks up the unit by the box's data, not its text, so the rows name units by
        // the stored value.
        dialog->unit_box()->setCurrentIndex(dialog->unit_box()->findData(unit));
        QTest::keyClicks(dialog->previous_price_field(), previous);
        QTest::keyClicks(dialog->best_before_field(), days);
        QTest::keyClicks(dialog->lot_field(), QStringLiteral("L-7"));
        QTest::keyClicks(dialog->plu_field(), plu);
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        const std::vector<Product> stored = _db->search_products();
        // Refusals are told apart from stored outcomes by the trailing full stop; a stored outcome
        // ends in a value or "-", never a dot.
        if (outcome.endsWith('.')) {  // a refusal is a sentence
            // A refused save keeps the dialog open with the message, and nothing reaches the
            // store.
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->error_label()->text(), outcome);
            QVERIFY(stored.empty());
            return;
        }
        // An accepted save closes the dialog and deletes it.
        QVERIFY(gone(dialog));
        QCOMPARE(stored.size(), std::size_t(1));
        const Product& p = stored.front();
        // Renders one optional field: "-" when empty, a QString as it is, and a number through
        // QString::number. The five fields then join into the outcome string.
        const auto text = [](const auto& value) -> QString {
            if (!value) return QStringLiteral("-");
            if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>)
                return *value;
            else
                return QString::number(*value);
        };
        QCOMPARE(QStringList({text(p.net_quantity), text(p.unit), text(p.previous_price), text(p.best_before_days),
                              text(p.plu)})
                     .join(' '),
                 outcome);
        // The lot is typed in every row and is stored whatever the other fields did.
        QCOMPARE(p.lot.value_or(""), QStringLiteral("L-7"));
        // Editing shows what is stored, and saving it unchanged keeps it.
        select_rows(window, {0});
        QTest::mouseClick(window.edit_button(), Qt::LeftButton);
        // Selecting the only row and pressing edit opens the dialog on the stored product.
        QPointer<ProductDialog> edit = window.product_dialog();
        QVERIFY(edit);
        // The edit dialog must select the stored unit in the box, or the empty one when none was
        // stored.
        QCOMPARE(edit->unit_box()->currentData().toString(), p.unit.value_or(QString()));
        QCOMPARE(edit->lot_field()->text(), QStringLiteral("L-7"));
        QTest::mouseClick(edit->save_button(), Qt::LeftButton);
        QVERIFY(gone(edit));
        // Saving unchanged must write back exactly what was read, so every shop field is compared
        // with the first save.
        const Product again = _db->search_products().front();
        QCOMPARE(again.net_quantity, p.net_quantity);
        QCOMPARE(again.unit, p.unit);
        QCOMPARE(again.previous_price, p.previous_price);
        QCOMPARE(again.best_before_days, p.best_before_days);
        QCOMPARE(again.plu, p.plu);
    }

    // Each row is one bad entry and the message the dialog must show. An empty symbology leaves
    // the type at the box's first entry.
    void invalid_input_keeps_the_dialog_open_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("symbology");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("message");
        // The body 400638133393 has check digit 1, so a code ending in 2 is refused and the
        // message spells out the expected digit.
        QTest::newRow("wrong check digit")
            << "4006381333932"
            << ""
            << "1"
            << "Dígito verificador incorrecto: para 400638133393 debería ser 1.";
        // "ABC" under a forced EAN13 type is refused for its letters rather than guessed to
        // another type.
        QTest::newRow("letters for ean-13") << "ABC"
                                            << "EAN13"
                                            << "1"
                                            << "EAN-13 solo acepta dígitos.";
        QTest::newRow("empty code") << ""
                                    << ""
                                    << "1"
                                    << "El código no puede estar vacío.";
        QTest::newRow("price not a number") << "QX1"
                                            << ""
                                            << "caro"
                                            << "«caro» no es un precio válido.";
        QTest::newRow("negative price") << "QX1"
                                        << ""
                                        << "-2"
                                        << "El precio no puede ser negativo.";
    }
    void invalid_input_keeps_the_dialog_open() {
        QFETCH(QString, code);
        QFETCH(QString, symbology);
        QFETCH(QString, price);
        QFETCH(QString, message);
        ProductsWindow window(*_db);
        window.show();
        QTest::mouseClick(window.new_button(), Qt::LeftButton);
        QPointer<ProductDialog> dialog = window.product_dialog();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->name_field(), QStringLiteral("Pan"));
        QTest::keyClicks(dialog->code_field(), code);
        // findData returns -1 when no item carries that data; std::max turns that into index 0,
        // the first entry.
        dialog->symbology_box()->setCurrentIndex(std::max(0, dialog->symbology_box()->findData(symbology)));
        QTest::keyClicks(dialog->price_field(), price);
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        // Gives a dialog that wrongly closes time to do so through the event loop before the
        // checks below.
        QTest::qWait(50);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->error_label()->text(), message);
        QVERIFY(catalogue(*_db).isEmpty());
        // Mended, the same dialog stores the product.
        dialog->code_field()->setText(QStringLiteral("4006381333931"));
        // Back to the first type, as the empty-symbology rows used, so the valid EAN-13 is
        // accepted.
        dialog->symbology_box()->setCurrentIndex(0);
        dialog->price_field()->setText(QStringLiteral("2"));
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        QVERIFY(gone(dialog));
        // The same dialog object stores the product on the second try, with the type guessed from
        // the code.
        QCOMPARE(catalogue(*_db), QStringList{"Pan / 4006381333931 / EAN13 / 2 / none / none"});
    }

    void edit_with_f2_and_double_click() {
        _db->add_product({std::nullopt, "Arroz", "QX1", "CODE128", 1.5, QString("Granos"), std::nullopt});
        _db->add_product({std::nullopt, "Pan", "96385074", "EAN8", 0.5, std::nullopt, std::nullopt});
        ProductsWindow window(*_db);
        window.show();
        // Mouse and key events need the window on screen before they can reach the table.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sorted by name, row 1 is Pan. F2 on the focused table opens the editor for the current
        // row that select_rows set.
        select_rows(window, {1});
        window.table()->setFocus();
        QTest::keyClick(window.table(), Qt::Key_F2);
        QPointer<ProductDialog> dialog = window.product_dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->name_field()->text(), QStringLiteral("Pan"));
        QCOMPARE(dialog->code_field()->text(), QStringLiteral("96385074"));
        QCOMPARE(dialog->symbology_box()->currentData().toString(), QStringLiteral("EAN8"));
        // The stored 0.5 is shown in the shop format, with two decimals and a comma.
        QCOMPARE(dialog->price_field()->text(), QStringLiteral("0,50"));
        dialog->name_field()->setText(QStringLiteral("Pan integral"));
        // A dot-decimal price is accepted here too; it is stored as 0.75 and shown afterwards as
        // "$0,75".
        dialog->price_field()->setText(QStringLiteral("0.75"));
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        QVERIFY(gone(dialog));
        QCOMPARE(catalogue(*_db), (QStringList{"Arroz / QX1 / CODE128 / 1.5 / Granos / none",
                                               "Pan integral / 96385074 / EAN8 / 0.75 / none / none"}));
        QCOMPARE(column_texts(window, 3), (QStringList{"$1,50", "$0,75"}));

        // The centre of the first row's name cell, where both the press and the double click land.
        const QRect cell = window.table()->visualRect(window.table()->model()->index(0, 0));
        QSignalSpy spy(window.table(), &QAbstractItemView::doubleClicked);
        // A double click begins with a press on the row.
        QTest::mouseClick(window.table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(window.table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // Exactly one doubleClicked signal, so the table saw one double click on that row.
        QCOMPARE(spy.count(), 1);
        dialog = window.product_dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->name_field()->text(), QStringLiteral("Arroz"));
        // The editor fills the category box from the stored category.
        QCOMPARE(dialog->category_box()->currentText(), QStringLiteral("Granos"));
        dialog->reject();
        // Cancelling writes nothing, so both products stay as they were.
        QVERIFY(gone(dialog));
        QCOMPARE(catalogue(*_db).size(), 2);
    }

    void an_edit_never_overwrites_another_tills_change_unasked() {
        const Product pan = _db->add_product({std::nullopt, "Pan", "96385074", "EAN8", 0.5, std::nullopt, std::nullopt});
        ProductsWindow window(*_db);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        select_rows(window, {0});
        QTest::mouseClick(window.edit_button(), Qt::LeftButton);
        QPointer<ProductDialog> dialog = window.product_dialog();
        QVERIFY(dialog);
        // Another till changes the price while this dialog is open.
        Database other(_dir->filePath(QStringLiteral("orlimba.db")));
        Product theirs = *other.get_product(*pan.id);
        theirs.price = 0.6;
        other.update_product(theirs);

        dialog->price_field()->setText(QStringLiteral("0.75"));
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        // The first save finds a newer revision and refuses, leaving the other till's 0.6 in the
        // store.
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->error_label()->text(),
                 QStringLiteral("El producto «Pan» ha cambiado en otro equipo. Guarda otra vez para sobrescribir "
                                "esos cambios, o cancela para dejarlos como están."));
        // The store still holds the other till's price after the refused save.
        QCOMPARE(_db->get_product(*pan.id)->price.value_or(-1), 0.6);
        QCOMPARE(dialog->price_field()->text(), QStringLiteral("0.75"));  // what was typed is kept
        // Saving again, knowingly, overwrites that change (and only that one).
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        QVERIFY(gone(dialog));
        QCOMPARE(_db->get_product(*pan.id)->price.value_or(-1), 0.75);
        // The test expects revision 3 after the insert, the other till's update and this forced
        // save, so the second click wrote exactly once.
        QCOMPARE(_db->get_product(*pan.id)->revision, qint64(3));

        // Deleted by the other till meanwhile: said, and nothing comes back.
        select_rows(window, {0});
        QTest::mouseClick(window.edit_button(), Qt::LeftButton);
        dialog = window.product_dialog();
        QVERIFY(dialog);
        // Deleted after the dialog opened; the save must not bring the product back.
        other.delete_product(*pan.id);
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->error_label()->text(), QStringLiteral("El producto «Pan» se ha borrado en otro equipo."));
        // A second click does not become a forced write: the same message comes back and the store
        // stays empty.
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        QCOMPARE(dialog->error_label()->text(), QStringLiteral("El producto «Pan» se ha borrado en otro equipo."));
        QVERIFY(_db->search_products().empty());
        dialog->reject();
        QVERIFY(gone(dialog));
    }

    void delete_with_no_and_yes() {
        // Four products with no price, codes "QXA" to "QXD", listed by name A to D.
        for (const char* name : {"A", "B", "C", "D"}) {
            _db->add_product({std::nullopt, name, QStringLiteral("QX") + name, "CODE128", std::nullopt,
                              std::nullopt, std::nullopt});
        }
        ProductsWindow window(*_db);
        window.show();
        // Rows 1 and 3, that is B and D.
        select_rows(window, {1, 3});
        _dialogs->answer = QMessageBox::No;
        QTest::mouseClick(window.delete_button(), Qt::LeftButton);
        // With several rows picked, the question counts them. Answering No leaves all four.
        QCOMPARE(_dialogs->questions, QStringList{"¿Eliminar 2 productos?"});
        QCOMPARE(column_texts(window, 0), (QStringList{"A", "B", "C", "D"}));
        _dialogs->answer = QMessageBox::Yes;
        // Same selection, answered Yes: B and D leave the store and the table at once.
        QTest::mouseClick(window.delete_button(), Qt::LeftButton);
        QCOMPARE(column_texts(window, 0), (QStringList{"A", "C"}));
        QCOMPARE(_db->search_products().size(), std::size_t(2));
        select_rows(window, {0});
        QTest::mouseClick(window.delete_button(), Qt::LeftButton);
        // With one row picked, the question names the product instead of counting.
        QCOMPARE(_dialogs->questions.last(), QStringLiteral("¿Eliminar el producto “A”?"));
        QCOMPARE(column_texts(window, 0), QStringList{"C"});
        QCOMPARE(window.count_label()->text(), QStringLiteral("1 producto"));
    }

    void search_category_and_sort() {
        std::vector<Product> products;
        // Thirty products, "Item 00" to "Item 29", with codes QX1000 to QX1029 and a price equal
        // to the index. Every third one (0, 3, … 27) is in "Tercios" and the rest are in "Otros".
        for (int i = 0; i < 30; ++i) {
            products.push_back({std::nullopt, QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')),
                                QStringLiteral("QX%1").arg(1000 + i), "CODE128", double(i),
                                QString(i % 3 ? "Otros" : "Tercios"), std::nullopt});
        }
        _db->store_products(products, ExistingCode::Update);
        ProductsWindow window(*_db);
        window.show();
        QCOMPARE(window.count_label()->text(), QStringLiteral("30 productos"));
        // Case is ignored: "item 2" matches "Item 20" to "Item 29", ten rows. "Item 02" does not
        // contain it.
        QTest::keyClicks(window.search_field(), QStringLiteral("item 2"));
        QCOMPARE(window.count_label()->text(), QStringLiteral("10 productos"));
        window.search_field()->clear();
        QTest::keyClicks(window.search_field(), QStringLiteral("QX1029"));  // the code too
        // The search also matches codes, so the full code leaves a single product.
        QCOMPARE(column_texts(window, 0), QStringList{"Item 29"});
        window.search_field()->clear();
        // Two categories plus the filter's other entry give three items.
        QCOMPARE(window.category_filter()->count(), 3);
        window.category_filter()->setCurrentIndex(
            window.category_filter()->findData(QStringLiteral("Tercios")));
        // The indexes divisible by three are 0, 3, … 27: ten products.
        QCOMPARE(window.count_label()->text(), QStringLiteral("10 productos"));
        QTest::keyClicks(window.search_field(), QStringLiteral("Item 1"));
        // Within "Tercios", "Item 1" matches only 12, 15 and 18, the indexes from 10 to 19
        // divisible by three.
        QCOMPARE(column_texts(window, 0), (QStringList{"Item 12", "Item 15", "Item 18"}));
        // Sorting by price, highest first, through the header.
        window.table()->sortByColumn(int(ProductColumn::Price), Qt::DescendingOrder);
        // Prices equal the index, so descending price reverses the three rows, and the price
        // column shows each formatted with two decimals.
        QCOMPARE(column_texts(window, 0), (QStringList{"Item 18", "Item 15", "Item 12"}));
        QCOMPARE(column_texts(window, 3), (QStringList{"$18,00", "$15,00", "$12,00"}));
    }

    // The search ignores case and accents in names and codes, as the
    // library's search does; "%" and "_" still stand for any run and any one.
    void search_ignores_case_and_accents_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // Both coffee names match "cafe" whatever their case or accent.
        QTest::newRow("plain finds accented") << "cafe" << QStringList{"CAFÉ MOLIDO", "Café de Jaén"};
        QTest::newRow("upper accented finds lower") << "JAÉN" << QStringList{"Café de Jaén"};
        // "nandu" finds "ñandú": the tilde on ñ is ignored like the accent on ú.
        QTest::newRow("ñ without tilde") << "nandu" << QStringList{"Pluma de ñandú"};
        QTest::newRow("Ñ upper with accents") << "ÑANDÚ" << QStringList{"Pluma de ñandú"};
        QTest::newRow("code in other case") << "qx-be" << QStringList{"Té verde"};
        // "%" stands for any run: "caf", then anything, then "lido" matches "CAFÉ MOLIDO" only.
        QTest::newRow("run wildcard") << "caf%lido" << QStringList{"CAFÉ MOLIDO"};
        // "_" stands for exactly one character, here the "é" of "Té".
        QTest::newRow("one-letter wildcard") << "t_ v" << QStringList{"Té verde"};
        QTest::newRow("no product") << "cafeina" << QStringList{};
    }
    void search_ignores_case_and_accents() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        // Four products in two categories. Update makes store_products overwrite a code that
        // already exists, though none does here.
        _db->store_products({{std::nullopt, "Café de Jaén", "QX-1", "CODE128", 1.0, QString("Bebidas"), {}},
                             {std::nullopt, "CAFÉ MOLIDO", "QX-2", "CODE128", 2.0, QString("Bebidas"), {}},
                             {std::nullopt, "Pluma de ñandú", "QX-3", "CODE128", 3.0, QString("Otros"), {}},
                             {std::nullopt, "Té verde", "QX-BE", "CODE128", 4.0, QString("Bebidas"), {}}},
                            ExistingCode::Update);
        ProductsWindow window(*_db);
        window.show();
        QTest::keyClicks(window.search_field(), typed);
        QStringList names = column_texts(window, 0);
        names.sort();
        QCOMPARE(names, shown);
        // The count follows the rows shown, and uses the singular for one.
        QCOMPARE(window.count_label()->text(), shown.size() == 1
                                                   ? QStringLiteral("1 producto")
                                                   : QStringLiteral("%1 productos").arg(shown.size()));

        // Exporting the shown rows writes exactly those.
        if (shown.isEmpty()) return;
        // The export dialog's shown option writes only the rows the search leaves. With none left
        // there is nothing to check, so the empty row returns above.
        QTest::mouseClick(window.export_button(), Qt::LeftButton);
        QPointer<ExportDialog> dialog = window.export_dialog();
        QVERIFY(dialog);
        dialog->shown_button()->setChecked(true);
        _dialogs->save_path = _dir->filePath(QStringLiteral("shown.csv"));
        dialog->accept();
        QVERIFY(gone(dialog));
        QStringList exported;
        // Column 0 of each exported row is the name, since the exported header starts with
        // "Nombre".
        for (const auto& row : catalog::read_csv_file(_dialogs->save_path).rows)
            exported << row.cells.value(0);
        exported.sort();
        QCOMPARE(exported, shown);
        QVERIFY(_dialogs->warnings.isEmpty());
    }

    // The products picked stay picked (by product) while a search hides
    // them, after it is cleared, and when the order changes.
    void selection_survives_the_search() {
        std::vector<Product> products;
        // Twelve cheeses, "Queso 00" to "Queso 11", priced 1 to 12, plus two coffees priced 2 and
        // 3: fourteen in all.
        for (int i = 0; i < 12; ++i)
            products.push_back({std::nullopt,
                                QStringLiteral("Queso %1").arg(i, 2, 10, QLatin1Char('0')),
                                QStringLiteral("Q-%1").arg(i),
                                "CODE128",
                                1.0 + i,
                                {},
                                {}});
        products.push_back({std::nullopt, "Café molido", "CAF-1", "CODE128", 2.0, {}, {}});
        products.push_back({std::nullopt, "Cafe en grano", "CAF-2", "CODE128", 3.0, {}, {}});
        _db->store_products(products, ExistingCode::Update);
        ProductsWindow window(*_db);
        window.show();
        // By name: the two coffees, then "Queso 00" to "Queso 11".
        select_rows(window, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        QStringList ten;
        for (int i = 0; i < 10; ++i) ten << QStringLiteral("Queso %1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(selected_names(window), ten);

        QTest::keyClicks(window.search_field(), "cafe");
        QCOMPARE(window.model()->rowCount(), 2);
        // Neither coffee was picked, so the two rows left show no selection, yet the hidden
        // cheeses are not forgotten.
        QCOMPARE(selected_names(window), QStringList{});
        window.search_field()->clear();
        // Once the search is cleared, all fourteen rows come back with the ten cheeses still
        // picked.
        QCOMPARE(window.model()->rowCount(), 14);
        QCOMPARE(selected_names(window), ten);

        // Picked while others are hidden, kept with them.
        QTest::keyClicks(window.search_field(), "queso 1");
        QCOMPARE(column_texts(window, 0), (QStringList{"Queso 10", "Queso 11"}));
        QCOMPARE(selected_names(window), QStringList{});
        // Row 1 of this view is "Queso 11", picked while the other picks are hidden.
        window.table()->selectionModel()->select(window.model()->index(1, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        window.search_field()->clear();
        QCOMPARE(selected_names(window), ten + QStringList{"Queso 11"});

        // Unpicked while shown, gone for good.
        QTest::keyClicks(window.search_field(), "queso 05");
        QCOMPARE(selected_names(window), QStringList{"Queso 05"});
        // Row 0 is the only row shown, "Queso 05". Deselecting it while it is shown removes it
        // from the kept picks.
        window.table()->selectionModel()->select(window.model()->index(0, 0),
                                                 QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        window.search_field()->clear();
        QStringList kept = ten + QStringList{"Queso 11"};
        kept.removeOne("Queso 05");
        QCOMPARE(selected_names(window), kept);

        // Another order reads the listing again: the same products stay picked.
        window.table()->sortByColumn(int(ProductColumn::Price), Qt::DescendingOrder);
        // Queso 11 has the highest price, 12, so it leads. The picks follow their products to
        // their new rows.
        QCOMPARE(column_texts(window, 0).first(), QStringLiteral("Queso 11"));
        QCOMPARE(selected_names(window), kept);
    }

    // A scanner types the code and Enter: with one product left it is picked,
    // as the products picked before stay.
    void enter_with_one_product_left_selects_it_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("picked");
        // The stored code is the twelve-digit UPC-A. The scanner sends it with one leading zero as
        // EAN-13, and in the next row with two as GTIN-14; both reach the same product.
        QTest::newRow("UPC-A scanned as EAN-13")
            << "0052238500203" << QStringList{"Leche", "Ñandú de peluche"};
        QTest::newRow("UPC-A as GTIN-14") << "00052238500203" << QStringList{"Leche", "Ñandú de peluche"};
        // An EAN-13 read as GTIN-14 with one leading zero finds the coffee with that code.
        QTest::newRow("EAN-13 as GTIN-14") << "07801234567894" << QStringList{"Café molido", "Leche"};
        QTest::newRow("name") << "nandu" << QStringList{"Leche", "Ñandú de peluche"};
        // Two products are left, so Enter picks neither and only the earlier pick stays.
        QTest::newRow("two left") << "cafe" << QStringList{"Leche"};
        // A code that matches nothing leaves the earlier pick alone.
        QTest::newRow("none left") << "0052238500210" << QStringList{"Leche"};
    }
    void enter_with_one_product_left_selects_it() {
        QFETCH(QString, typed);
        QFETCH(QStringList, picked);
        _db->store_products({{std::nullopt, "Café molido", "7801234567894", "EAN13", 2.0, {}, {}},
                             {std::nullopt, "Cafe en grano", "7801234567900", "EAN13", 3.0, {}, {}},
                             {std::nullopt, "Ñandú de peluche", "052238500203", "UPCA", 4.0, {}, {}},
                             {std::nullopt, "Leche", "LECHE-1", "CODE128", 1.0, {}, {}}},
                            ExistingCode::Update);
        ProductsWindow window(*_db);
        window.show();
        // By name: "Cafe en grano", "Café molido", "Leche", "Ñandú de peluche".
        select_rows(window, {2});
        QTest::keyClicks(window.search_field(), typed);
        // Enter acts on what the search leaves. Clearing afterwards shows every row, so all picks
        // can be read.
        QTest::keyClick(window.search_field(), Qt::Key_Return);
        window.search_field()->clear();
        QCOMPARE(selected_names(window), picked);
    }

    // The listing is read again when the category or the order changes and
    // after changes to the store; a keystroke only matches it again.
    void search_follows_category_order_and_changes() {
        _db->store_products({{std::nullopt, "Café de Jaén", "QX-1", "CODE128", 3.0, QString("Bebidas"), {}},
                             {std::nullopt, "Cafetera", "QX-2", "CODE128", 30.0, QString("Cocina"), {}},
                             {std::nullopt, "Café molido", "QX-3", "CODE128", 2.0, QString("Bebidas"), {}}},
                            ExistingCode::Update);
        ProductsWindow window(*_db);
        window.show();
        // "CAFE" matches all three products; the test expects "Cafetera" listed before the two
        // "Café" names.
        QTest::keyClicks(window.search_field(), QStringLiteral("CAFE"));
        QCOMPARE(column_texts(window, 0), (QStringList{"Cafetera", "Café de Jaén", "Café molido"}));
        window.category_filter()->setCurrentIndex(
            window.category_filter()->findData(QStringLiteral("Bebidas")));
        QCOMPARE(column_texts(window, 0), (QStringList{"Café de Jaén", "Café molido"}));
        // Sorting by ascending price keeps the search text and category: molido at 2 comes before
        // Jaén at 3.
        window.table()->sortByColumn(int(ProductColumn::Price), Qt::AscendingOrder);
        QCOMPARE(column_texts(window, 0), (QStringList{"Café molido", "Café de Jaén"}));
        QCOMPARE(window.search_field()->text(), QStringLiteral("CAFE"));

        // A product added elsewhere is found after a refresh; one deleted
        // elsewhere before its row is read leaves a blank row, not a crash.
        _db->add_product({std::nullopt, "Cafe con leche", "QX-4", "CODE128", 1.0, QString("Bebidas"), {}});
        window.refresh();
        // The new product is in Bebidas and priced 1, so it leads the ascending list.
        QCOMPARE(column_texts(window, 0), (QStringList{"Cafe con leche", "Café molido", "Café de Jaén"}));
        const std::optional<Product> first = window.model()->product_at(0);
        QVERIFY(first && first->id);
        _db->delete_product(*first->id);
        window.refresh();
        // After the delete and a refresh, only the other two rows remain.
        QCOMPARE(window.model()->rowCount(), 2);
        // Row 1 is "Café de Jaén"; its id is kept before it is deleted.
        const qint64 second = *window.model()->product_at(1)->id;
        // A keystroke only matches the listing again and does not read the store. So the product
        // deleted next keeps its row, and reading that row gives a blank name instead of a crash.
        QTest::keyClick(window.search_field(), Qt::Key_Backspace);
        _db->delete_product(second);
        QCOMPARE(window.model()->rowCount(), 2);
        QCOMPARE(column_texts(window, 0), (QStringList{"Café molido", QString()}));
    }

    void large_catalogue_is_read_lazily() {
        std::vector<Product> products;
        // Twenty thousand products, with names padded to five digits so that name order equals
        // number order.
        for (int i = 0; i < 20000; ++i) {
            products.push_back({std::nullopt, QStringLiteral("Producto %1").arg(i, 5, 10, QLatin1Char('0')),
                                QStringLiteral("QX%1").arg(i), "CODE128", 1.0, std::nullopt, std::nullopt});
        }
        _db->store_products(products, ExistingCode::Update);
        ProductsWindow window(*_db);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The row count is known up front, without reading every product.
        QCOMPARE(window.model()->rowCount(), 20000);
        QCOMPARE(window.count_label()->text(), QStringLiteral("20000 productos"));
        // Only the page on screen has been read.
        QVERIFY2(window.model()->pages_read() <= 2,
                 qPrintable(QString::number(window.model()->pages_read())));
        window.table()->scrollToBottom();
        // Lets the view ask for the rows now in sight before the counter is checked.
        QApplication::processEvents();
        // The last row reads correctly after the jump, and at most five pages have been read in
        // all, so the rows in between were skipped.
        QCOMPARE(window.model()->index(19999, 0).data().toString(), QStringLiteral("Producto 19999"));
        QVERIFY(window.model()->pages_read() <= 5);
    }

    // A very long cell starts in a column of bounded width, elided, its
    // whole text in the tooltip; short cells keep their own width.
    void mapping_preview_bounds_long_cells() {
        catalog::CsvTable table;
        table.header = {QStringLiteral("nombre"), QStringLiteral("notas")};
        // One long sentence repeated eight times, far wider than the column bound.
        const QString notes = QStringLiteral("Queso de oveja curado en cueva durante doce meses, ").repeated(8);
        table.rows.push_back({2, {QStringLiteral("Queso"), notes}});
        // No parent is given, so the mapping table is shown as its own window.
        CsvMappingTable mapping(table, nullptr);
        mapping.resize(800, 300);
        mapping.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mapping));
        // Row 0 of the mapping table holds the field choices, so the data row is row 1.
        QVERIFY2(mapping.columnWidth(1) <= CsvMappingTable::MAX_COLUMN_PX,
                 qPrintable(QString::number(mapping.columnWidth(1))));
        QVERIFY(mapping.columnWidth(0) < CsvMappingTable::MAX_COLUMN_PX);
        QCOMPARE(mapping.item(1, 1)->toolTip(), notes);
        // The shown text is elided and shorter than the notes, while the tooltip keeps all of it.
        // The short name cell gets no tooltip.
        QVERIFY(mapping.item(1, 1)->text().size() < notes.size());
        QVERIFY(mapping.item(1, 0)->toolTip().isEmpty());
    }

    void import_with_mapping_and_report() {
        _db->add_product({std::nullopt, "Viejo", "QX-OLD", "CODE128", 9.0, std::nullopt, std::nullopt});
        const QString csv = _dir->filePath(QStringLiteral("tienda.csv"));
        // Headers that name no field: every column is mapped by hand.
        write_bytes(csv,
                    "detalle;clave;importe;lote\r\n"
                    "Pan;400638133393;1,50;L1\r\n"
                    "Nuevo nombre;QX-OLD;2;L2\r\n"
                    "Caja;15400141288764;3;L3\r\n"
                    ";QX9;1;L4\r\n"
                    "Sal;QX10;barato;L5\r\n");
        _dialogs->open_path = csv;
        ProductsWindow window(*_db);
        // The window must be shown so the import dialog can be opened from its button.
        window.show();
        QTest::mouseClick(window.import_button(), Qt::LeftButton);
        QPointer<ImportDialog> dialog = window.import_dialog();
        QVERIFY(dialog);
        // Row 0 of the preview is the mapping row, so five file rows give six.
        QCOMPARE(dialog->preview()->rowCount(), 6);  // the mapping row and five rows
        QCOMPARE(dialog->preview()->item(1, 0)->text(), QStringLiteral("Pan"));
        QCOMPARE(dialog->preview()->verticalHeaderItem(5)->text(), QStringLiteral("6"));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(dialog->mapping_box(c)->currentData().toInt(), int(catalog::Field::Ignore));
        // With every column ignored, the import is refused until name and code are chosen.
        QTest::mouseClick(dialog->import_button(), Qt::LeftButton);
        QCOMPARE(dialog->message_label()->text(),
                 QStringLiteral("Elige la columna del nombre y la del código."));
        const auto map = [&](int column, catalog::Field field) {
            QComboBox* box = dialog->mapping_box(column);
            box->setCurrentIndex(box->findData(int(field)));
        };
        // Column 2 is also mapped to Name to provoke the duplicate refusal, and is corrected to
        // Price afterwards.
        map(0, catalog::Field::Name);
        map(1, catalog::Field::Code);
        map(2, catalog::Field::Name);
        QTest::mouseClick(dialog->import_button(), Qt::LeftButton);
        QCOMPARE(dialog->message_label()->text(),
                 QStringLiteral("Hay dos columnas para «Nombre»: elige solo una."));
        map(2, catalog::Field::Price);
        // With the skip option, an existing code is left alone: "Nuevo nombre" on QX-OLD counts as
        // skipped, and "Viejo" keeps its name and price.
        dialog->skip_button()->setChecked(true);
        QTest::mouseClick(dialog->import_button(), Qt::LeftButton);
        QVERIFY(dialog->report());
        // Of the five rows, Pan is imported, QX-OLD is skipped and three are rejected; the "lote"
        // column stays ignored.
        QCOMPARE(dialog->report_label()->text(),
                 QStringLiteral(
                     "Importados: 1\nActualizados: 0\nSaltados (código ya existente): 1\nRechazados: 3\n"
                     "Sin cambios: 0\nRepetidos en el archivo: 0\nCeros iniciales repuestos: 0"));
        QCOMPARE(dialog->rejected_table()->rowCount(), 3);
        QStringList rejected;
        for (int r = 0; r < 3; ++r) {
            rejected << dialog->rejected_table()->item(r, 0)->text() + " " +
                            dialog->rejected_table()->item(r, 1)->text();
        }
        QCOMPARE(rejected, (QStringList{"4 Dígito verificador incorrecto: para 1540014128876 debería ser 3.",
                                        "5 Falta el nombre.", "6 «barato» no es un precio válido."}));
        // The window shows the import at once.
        QCOMPARE(column_texts(window, 0), (QStringList{"Pan", "Viejo"}));
        // Pan's twelve-digit code gains the check digit 1 and is stored as EAN13. Viejo keeps its
        // price 9 because its row was skipped.
        QCOMPARE(catalogue(*_db), (QStringList{"Pan / 4006381333931 / EAN13 / 1.5 / none / none",
                                               "Viejo / QX-OLD / CODE128 / 9 / none / none"}));

        _dialogs->save_path = _dir->filePath(QStringLiteral("rechazadas.csv"));
        // The rejected rows are saved with their original cells, followed by two columns: the line
        // number and the reason.
        QTest::mouseClick(dialog->save_rejected_button(), Qt::LeftButton);
        const catalog::CsvTable saved = catalog::read_csv_file(_dialogs->save_path);
        QCOMPARE(saved.header, (QStringList{"detalle", "clave", "importe", "lote", "Línea", "Motivo"}));
        QCOMPARE(saved.rows.size(), std::size_t(3));
        QCOMPARE(saved.rows[1].cells, (QStringList{"", "QX9", "1", "L4", "5", "Falta el nombre."}));
        QTest::mouseClick(dialog->close_button(), Qt::LeftButton);
        QVERIFY(gone(dialog));
        // Neither a warning nor an error was raised through the whole import.
        QVERIFY(_dialogs->warnings.isEmpty());
    }

    // A till's weekly file is mapped once: the mapping confirmed for its
    // headers is offered again, also when the headers differ in case or
    // accents; another set of headers gets the guess.
    void confirmed_mapping_comes_back_for_the_same_headers() {
        const QString first = _dir->filePath(QStringLiteral("semana1.csv"));
        const QString again = _dir->filePath(QStringLiteral("semana2.csv"));
        const QString other = _dir->filePath(QStringLiteral("otro.csv"));
        // "Clave" in the first file has no guess. The second file only changes the case and
        // accents of the same headers. The third adds a "Notas" column, so its headers differ.
        write_bytes(first, "Nombre;Código;Clave;Precio\r\nPan;QX1;P-1;1,00\r\n");
        write_bytes(again, "NOMBRE;Codigo;clave;Precio\r\nSal;QX2;S-2;2,00\r\n");
        write_bytes(other, "Nombre;Código;Clave;Precio;Notas\r\nMiel;QX3;M-3;3,00;x\r\n");
        ProductsWindow window(*_db);
        window.show();

        _dialogs->open_path = first;
        QTest::mouseClick(window.import_button(), Qt::LeftButton);
        QPointer<ImportDialog> dialog = window.import_dialog();
        QVERIFY(dialog);
        // "Clave" is nothing the guess knows; the shop keeps it as the notes.
        QCOMPARE(dialog->mapping_box(2)->currentData().toInt(), int(catalog::Field::Ignore));
        QComboBox* box = dialog->mapping_box(2);
        // Confirming an import with this mapping is what stores it for these headers.
        box->setCurrentIndex(box->findData(int(catalog::Field::Notes)));
        QTest::mouseClick(dialog->import_button(), Qt::LeftButton);
        QVERIFY(dialog->report());
        dialog->close();
        QTRY_VERIFY(!dialog);  // gone, so the next click reads the next file

        _dialogs->open_path = again;
        QTest::mouseClick(window.import_button(), Qt::LeftButton);
        dialog = window.import_dialog();
        QVERIFY(dialog);
        // The second file's headers differ only in case and accents, so the stored choice of Notes
        // for "Clave" is offered again.
        QCOMPARE(dialog->mapping_box(2)->currentData().toInt(), int(catalog::Field::Notes));
        dialog->close();
        QTRY_VERIFY(!dialog);  // gone, so the next click reads the next file

        _dialogs->open_path = other;
        QTest::mouseClick(window.import_button(), Qt::LeftButton);
        dialog = window.import_dialog();
        QVERIFY(dialog);
        // A fifth header makes this another set, so column 2 gets the guess again.
        QCOMPARE(dialog->mapping_box(2)->currentData().toInt(), int(catalog::Field::Ignore));
        dialog->close();
        QTRY_VERIFY(!dialog);  // gone, so the next click reads the next file
    }

    void reimport_keeps_unmapped_and_empty_values() {
        _db->add_product(
            {std::nullopt, "Pan", "QX1", "CODE128", 1.0, QString("Panadería"), QString("fresco")});
        _db->add_product({std::nullopt, "Sal", "QX2", "CODE128", 2.0, QString("Despensa"), QString("fina")});
        const QString csv = _dir->filePath(QStringLiteral("semanal.csv"));
        // The till's "Proveedor" is no field of ours; Pan's notes cell is empty.
        write_bytes(
            csv,
            "Nombre;Código;Proveedor;Notas;Precio\r\nPan;QX1;Varios;;1,00\r\nSal;QX2;Varios;fina;2,50\r\n");
        _dialogs->open_path = csv;
        ProductsWindow window(*_db);
        window.show();
        // The same file is imported twice: first keeping stored values where a cell is empty, then
        // emptying them.
        for (bool clear : {false, true}) {
            QTest::mouseClick(window.import_button(), Qt::LeftButton);
            QPointer<ImportDialog> dialog = window.import_dialog();
            QVERIFY(dialog);
            // "Proveedor" names no field, so it is ignored, and neither pass touches the stored
            // categories.
            QCOMPARE(dialog->mapping_box(2)->currentData().toInt(), int(catalog::Field::Ignore));
            QCOMPARE(dialog->clear_empty_box()->text(), QStringLiteral("Vaciar los campos vacíos"));
            QVERIFY(!dialog->clear_empty_box()->isChecked());
            QCOMPARE(dialog->restore_zeros_box()->text(), QStringLiteral("Restaurar ceros iniciales"));
            // Each pass opens with the same defaults: clearing empty fields off, restoring leading
            // zeros on, updating existing codes on.
            QVERIFY(dialog->restore_zeros_box()->isChecked());
            QVERIFY(dialog->update_button()->isChecked());
            dialog->clear_empty_box()->setChecked(clear);
            QTest::mouseClick(dialog->import_button(), Qt::LeftButton);
            QVERIFY(dialog->report());
            QStringList details;
            for (int i = 0; i < dialog->details_list()->count(); ++i)
                details << dialog->details_list()->item(i)->text();
            if (!clear) {
                // Only Sal's price changed; Pan's row leaves everything as stored.
                QVERIFY2(dialog->report_label()->text().contains("Actualizados: 1\n"),
                         qPrintable(dialog->report_label()->text()));
                QVERIFY2(dialog->report_label()->text().contains("Sin cambios: 1\n"),
                         qPrintable(dialog->report_label()->text()));
                // The details list each changed product with the fields that changed.
                QCOMPARE(details, QStringList{"Cambiado: Sal (QX2): Precio"});
                QCOMPARE(catalogue(*_db), (QStringList{"Pan / QX1 / CODE128 / 1 / Panadería / fresco",
                                                       "Sal / QX2 / CODE128 / 2.5 / Despensa / fina"}));
            } else {
                // On the second pass Sal already holds 2.5, so only Pan changes: its notes are
                // emptied by the empty cell.
                QCOMPARE(details, QStringList{"Cambiado: Pan (QX1): Notas"});
                QCOMPARE(catalogue(*_db), (QStringList{"Pan / QX1 / CODE128 / 1 / Panadería / none",
                                                       "Sal / QX2 / CODE128 / 2.5 / Despensa / fina"}));
            }
            QTest::mouseClick(dialog->close_button(), Qt::LeftButton);
            QVERIFY(gone(dialog));
        }
        QVERIFY(_dialogs->warnings.isEmpty());
    }

    // Each row gives the file's bytes and the expected warning; "<gone>" marks a file that is
    // never written.
    void import_of_bad_files_is_refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << "El archivo está vacío.";
        QTest::newRow("header only") << QByteArray("nombre,codigo\n")
                                     << "El archivo solo tiene la fila de encabezados: no hay productos.";
        // The explicit length of 16 keeps the embedded NUL bytes, which would otherwise end the
        // literal.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << "El archivo no es un texto CSV: contiene datos binarios.";
        // The byte "\x90" follows "nombre,codigo\nPan" at zero-based offset 17, which the message
        // reports as position 18, counting from 1.
        QTest::newRow("not a text encoding")
            << QByteArray("nombre,codigo\nPan\x90,1\n")
            << "El archivo no está en UTF-8 ni en Windows-1252 (byte no válido en la posición 18).";
        // The message includes the file name and the system's error text for a missing file.
        QTest::newRow("vanished") << QByteArray("<gone>")
                                  << "No se pudo leer el archivo tienda.csv: No such file or directory";
    }
    void import_of_bad_files_is_refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        _db->add_product({std::nullopt, "Pan", "QX1", "CODE128", 1.0, std::nullopt, std::nullopt});
        const QStringList before = catalogue(*_db);
        const QString csv = _dir->filePath(QStringLiteral("tienda.csv"));
        if (bytes != "<gone>") write_bytes(csv, bytes);
        _dialogs->open_path = csv;
        ProductsWindow window(*_db);
        QTest::mouseClick(window.import_button(), Qt::LeftButton);
        // A refused file opens no import dialog.
        QVERIFY(!window.import_dialog());
        // A single warning ends with the note that nothing was imported, and the catalogue is
        // unchanged.
        QCOMPARE(_dialogs->warnings, QStringList{message + "\nNo se ha importado nada."});
        QCOMPARE(catalogue(*_db), before);
    }

    void import_into_a_locked_store_is_rolled_back() {
        _db->add_product({std::nullopt, "Pan", "QX1", "CODE128", 1.0, std::nullopt, std::nullopt});
        const QStringList before = catalogue(*_db);
        const QString csv = _dir->filePath(QStringLiteral("tienda.csv"));
        // Two rows: Leche on a new code and "Pan nuevo" on the existing QX1.
        write_bytes(csv, "nombre,codigo\nLeche,QX2\nPan nuevo,QX1\n");
        _dialogs->open_path = csv;
        ProductsWindow window(*_db);
        QTest::mouseClick(window.import_button(), Qt::LeftButton);
        QPointer<ImportDialog> dialog = window.import_dialog();
        QVERIFY(dialog);
        {
            // A second connection on the same file, given its own name so it stays apart from the
            // default connection.
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(_db->path());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // The exclusive transaction holds the file while the import button is clicked, so the
            // import's write fails.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QTest::mouseClick(dialog->import_button(), Qt::LeftButton);
            // Rolled back and closed inside the block, so the QSqlDatabase handle is destroyed
            // before removeDatabase, as Qt expects for a connection no longer in use.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QCOMPARE(_dialogs->warnings.size(), 1);
        QVERIFY2(_dialogs->warnings[0].startsWith("No se pudo importar: database is locked"),
                 qPrintable(_dialogs->warnings[0]));
        // The warning starts with the SQLite error and ends by saying no product was saved. The
        // catalogue matches its earlier copy, so nothing from the file was kept.
        QVERIFY(_dialogs->warnings[0].endsWith("No se ha guardado ningún producto del archivo."));
        QVERIFY(!dialog->report());
        // There is no report, and the import button is still there for another try.
        QVERIFY(dialog->import_button()->isVisible());
        QCOMPARE(catalogue(*_db), before);
        // Once the lock is gone the same dialog imports.
        QTest::mouseClick(dialog->import_button(), Qt::LeftButton);
        // With the lock released, Leche is imported and Pan on QX1 is updated, under the default
        // update mode.
        QCOMPARE(dialog->report()->imported, 1);
        QCOMPARE(dialog->report()->updated, 1);
    }

    void export_and_import_again() {
        // Values that test quoting and formulas: a quote and a semicolon in the name, a newline in
        // the notes, cells starting with "=", "+" and "@", and a product with no price.
        _db->add_product({std::nullopt, "Añejo \"reserva\"; 1 L", "4006381333931", "EAN13", 1234.5,
                          QString("Vinos"), QString("dos\nlíneas")});
        _db->add_product({std::nullopt, "=SUMA(A1)", "+34", "CODE128", 0.3, QString("@otros"), std::nullopt});
        _db->add_product(
            {std::nullopt, "Caja", "15400141288763", "ITF14", std::nullopt, QString("Vinos"), std::nullopt});
        ProductsWindow window(*_db);
        window.show();

        // The rows shown: the category "Vinos" only, with commas.
        window.category_filter()->setCurrentIndex(
            window.category_filter()->findData(QStringLiteral("Vinos")));
        QTest::mouseClick(window.export_button(), Qt::LeftButton);
        QPointer<ExportDialog> dialog = window.export_dialog();
        QVERIFY(dialog);
        dialog->shown_button()->setChecked(true);
        // The separator is chosen by its data, and the file read back reports a comma as its
        // separator.
        dialog->separator_box()->setCurrentIndex(dialog->separator_box()->findData(QStringLiteral(",")));
        _dialogs->save_path = _dir->filePath(QStringLiteral("vinos.csv"));
        dialog->accept();
        QVERIFY(gone(dialog));
        const catalog::CsvTable shown = catalog::read_csv_file(_dialogs->save_path);
        QCOMPARE(shown.separator, QLatin1Char(','));
        QCOMPARE(shown.rows.size(), std::size_t(2));

        // The whole catalogue with semicolons, then into a new store.
        QTest::mouseClick(window.export_button(), Qt::LeftButton);
        dialog = window.export_dialog();
        QVERIFY(dialog);
        // The export dialog opens with "all" chosen, and with the semicolon separator, as the
        // header checked below shows.
        QVERIFY(dialog->all_button()->isChecked());
        _dialogs->save_path = _dir->filePath(QStringLiteral("todo.csv"));
        dialog->accept();
        QVERIFY(gone(dialog));
        const QByteArray bytes = read_bytes(_dialogs->save_path);
        // The file starts with the UTF-8 byte-order mark, then the Spanish header row ending in
        // CRLF.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFNombre;Código;Tipo;Precio;Categoría;Notas\r\n"));
        // Cells beginning with "=" or "@" are written with a leading apostrophe.
        QVERIFY(bytes.contains("'=SUMA(A1)"));
        QVERIFY(bytes.contains("'@otros"));

        // A separate store in a subfolder, given the same price format.
        Database copy(_dir->filePath(QStringLiteral("copia/orlimba.db")));
        catalog::save_price_format(copy, test_format());
        ProductsWindow other(copy);
        _dialogs->open_path = _dialogs->save_path;
        QTest::mouseClick(other.import_button(), Qt::LeftButton);
        QPointer<ImportDialog> import = other.import_dialog();
        QVERIFY(import);
        // The default mapping of the exported header is enough, and all three products import.
        QTest::mouseClick(import->import_button(), Qt::LeftButton);
        QVERIFY(import->report());
        QCOMPARE(import->report()->imported, 3);
        // The two stores match line for line, so quotes, newlines, the apostrophe-guarded cells
        // and the missing price all come back as stored.
        QCOMPARE(catalogue(copy), catalogue(*_db));
        QVERIFY(_dialogs->warnings.isEmpty());
    }

    void unwritable_export_is_reported() {
        _db->add_product({std::nullopt, "Pan", "QX1", "CODE128", 1.0, std::nullopt, std::nullopt});
        ProductsWindow window(*_db);
        QTest::mouseClick(window.export_button(), Qt::LeftButton);
        QPointer<ExportDialog> dialog = window.export_dialog();
        _dialogs->save_path = _dir->filePath(QStringLiteral("no/existe/productos.csv"));
        // A plain file named "no" takes the place of the first folder in the path, so the export
        // cannot be written there.
        QFile blocker(_dir->filePath(QStringLiteral("no")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        blocker.close();
        dialog->accept();
        // One warning that names the path, and the dialog stays open for another choice.
        QCOMPARE(_dialogs->warnings.size(), 1);
        QVERIFY2(_dialogs->warnings[0].startsWith("No se pudo escribir el archivo " + _dialogs->save_path),
                 qPrintable(_dialogs->warnings[0]));
        QVERIFY(dialog && dialog->isVisible());
    }

    void price_format_dialog() {
        _db->add_product({std::nullopt, "Pan", "QX1", "CODE128", 12990.5, std::nullopt, std::nullopt});
        ProductsWindow window(*_db);
        QCOMPARE(column_texts(window, 3), QStringList{"$12.990,50"});
        QTest::mouseClick(window.price_format_button(), Qt::LeftButton);
        QPointer<PriceFormatDialog> dialog = window.price_format_dialog();
        QVERIFY(dialog);
        // Zero decimals, with "CLP" placed after the number and a space; the sample label follows
        // each change at once.
        dialog->decimals_box()->setValue(0);
        dialog->symbol_field()->setText(QStringLiteral("CLP"));
        dialog->position_box()->setCurrentIndex(1);
        dialog->space_box()->setChecked(true);
        QCOMPARE(dialog->sample_label()->text(), QStringLiteral("Ejemplo: 1.234.568 CLP"));
        // Both separators the same: refused, the dialog stays.
        dialog->thousands_box()->setCurrentIndex(dialog->thousands_box()->findData(QStringLiteral(",")));
        dialog->accept();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->error_label()->text(),
                 QStringLiteral("El separador de miles no puede ser igual al separador decimal."));
        // With "." restored the format is valid, and it is saved.
        dialog->thousands_box()->setCurrentIndex(dialog->thousands_box()->findData(QStringLiteral(".")));
        dialog->accept();
        QVERIFY(gone(dialog));
        // With zero decimals, 12990.5 rounds to 12.991, and the symbol follows after a space.
        QCOMPARE(column_texts(window, 3), QStringList{"12.991 CLP"});
        QCOMPARE(catalog::load_price_format(*_db).symbol, QStringLiteral("CLP"));
        // The window keeps the new format as well as the store.
        QCOMPARE(window.price_format().decimals, 0);
    }

private:
    // Each test gets its own folder, created in init and removed in cleanup.
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Database> _db;
    // A non-owning pointer: the scripted dialogs belong to set_dialogs from init to cleanup.
    ScriptedDialogs* _dialogs = nullptr;
};

// QTEST_MAIN builds a QApplication and runs every private slot. init and cleanup wrap each test,
// and each _data slot supplies the rows for the slot of the same name.
QTEST_MAIN(TestProductsWindow)
#include "test_products_window.moc"
