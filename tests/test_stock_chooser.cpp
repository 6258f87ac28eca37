// The stock chooser driven through its widgets, and the designer's
// "Más plantillas…" entry that opens it (answered by a scripted dialogs seam).
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <memory>

#include "store/database.h"
#include "base/i18n.h"
#include "stock/catalogue.h"
#include "ui/designer/label_view.h"
#include "ui/designer/designer_window.h"
#include "ui/common/dialogs.h"
#include "ui/common/stock_chooser.h"
#include "ui/print/stock_job.h"

namespace {

// Builds a sheet stock named "brand part" with kind "sheet". Whatever `page` says, the page is
// 210×297 mm and there is one 3×8 layout, so each stock built here has 24 labels. The Avery 5160
// row shows this as "Letter sheet, 24 labels".
Template sheet(const char* brand, const char* part, const char* description, double w, double h,
               const char* page) {
    Template s(QStringLiteral("%1 %2").arg(QLatin1String(brand), QLatin1String(part)), w, h,
               QStringLiteral("sheet"));
    s.brand = QLatin1String(brand);
    s.part = QLatin1String(part);
    s.description = QLatin1String(description);
    s.page = QLatin1String(page);
    s.page_width_mm = 210;
    s.page_height_mm = 297;
    s.layouts = {SheetLayout{3, 8, 0, 0.5, 70, 37}};
    s.cols = 3;
    s.rows = 8;
    return s;
}

// Uses the constructor without a kind. The Dymo case in confirm_by_ok_and_cancel expects kind
// "roll" from it, so that is this constructor's default.
Template roll(const char* brand, const char* part, double w, double h) {
    Template s(QStringLiteral("%1 %2").arg(QLatin1String(brand), QLatin1String(part)), w, h);
    s.brand = QLatin1String(brand);
    s.part = QLatin1String(part);
    s.description = QStringLiteral("Rollo");
    return s;
}

// Built once, in this order. The tests depend on the rows coming out as 5160, 4360, 4453, 11352,
// and on stocks()[2] being Herma 4453 at 105×48 mm.
const std::vector<Template>& stocks() {
    static const std::vector<Template> list = {
        sheet("Avery", "5160", "Address Labels", 66.675, 25.4, "LETTER"),
        sheet("Herma", "4360", "Etiketten", 70, 37, "A4"),
        sheet("Herma", "4453", "Etiketten", 105, 48, "A4"),
        roll("Dymo", "11352", 25, 54),
    };
    return list;
}

// Joins column 1 (the part) of every row the view's model shows, in row order. With no rows the
// result is an empty string, which compares equal to QString() in filters.
QString visible_parts(const StockChooser& chooser) {
    QStringList parts;
    const QAbstractItemModel* model = chooser.view->model();
    for (int row = 0; row < model->rowCount(); ++row) parts << model->index(row, 1).data().toString();
    return parts.join(QLatin1Char(','));
}

// Returns the first button with AcceptRole, or nullptr. Callers dereference the result directly,
// so the chooser must have one.
QPushButton* ok_button(const StockChooser& chooser) {
    for (QAbstractButton* b : chooser.buttons->buttons())
        if (chooser.buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

// Answers the chooser from a script and records how often it was asked.
class ChooserDialogs : public Dialogs {
public:
    // Left empty, it makes every call act as a cancelled chooser.
    std::optional<Template> answer;
    int calls = 0;
    size_t offered = 0;
    std::vector<Template> offered_list;
    // Keeps a copy of the offered list so a test can build its own chooser from exactly what the
    // designer passed in.
    std::optional<Template> choose_stock(QWidget*, const std::vector<Template>& list) override {
        ++calls;
        offered = list.size();
        offered_list = list;
        return answer;
    }
};

}  // namespace

class TestStockChooser : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test. It drops the scripted dialogs and puts Spanish back, because
    // english_texts and counts_of_one switch the language and most tests compare Spanish texts.
    void cleanup() {
        set_dialogs(nullptr);
        i18n::set_language(QStringLiteral("es"));
    }

    // keyClicks appends to the field, so the second call makes the text "herma 70x37": "her" keeps
    // both Herma stocks, and the size then narrows them to 4360. setText replaces the text, and
    // "address" finds 5160 through its description.
    void search_as_you_type() {
        StockChooser chooser(nullptr, stocks());
        QCOMPARE(chooser.visible_count(), 4);
        QCOMPARE(chooser.count_label->text(), QStringLiteral("4 de 4 plantillas"));
        QTest::keyClicks(chooser.search_edit, QStringLiteral("her"));
        QCOMPARE(visible_parts(chooser), QStringLiteral("4360,4453"));
        QTest::keyClicks(chooser.search_edit, QStringLiteral("ma 70x37"));
        QCOMPARE(visible_parts(chooser), QStringLiteral("4360"));
        QCOMPARE(chooser.count_label->text(), QStringLiteral("1 de 4 plantillas"));
        chooser.search_edit->setText(QStringLiteral("address"));
        QCOMPARE(visible_parts(chooser), QStringLiteral("5160"));
        chooser.search_edit->clear();
        QCOMPARE(chooser.visible_count(), 4);
    }

    // Combo indexes stand for the entries in the trailing comments. Every stock here is A4 or
    // LETTER, so "other sizes" leaves no rows, and with nothing to pick OK is disabled and
    // chosen() stays empty.
    void filters() {
        StockChooser chooser(nullptr, stocks());
        chooser.kind_combo->setCurrentIndex(2);  // rolls
        QCOMPARE(visible_parts(chooser), QStringLiteral("11352"));
        chooser.kind_combo->setCurrentIndex(1);  // sheets
        QCOMPARE(visible_parts(chooser), QStringLiteral("5160,4360,4453"));
        chooser.page_combo->setCurrentIndex(1);  // A4
        QCOMPARE(visible_parts(chooser), QStringLiteral("4360,4453"));
        chooser.page_combo->setCurrentIndex(2);  // Letter
        QCOMPARE(visible_parts(chooser), QStringLiteral("5160"));
        chooser.page_combo->setCurrentIndex(3);  // other sizes
        QCOMPARE(visible_parts(chooser), QString());
        QVERIFY(!ok_button(chooser)->isEnabled());  // nothing to confirm
        QVERIFY(!chooser.chosen());
    }

    // The dialog must be shown and exposed for key events to reach it. After typing "4453" one row
    // is left, and Return in the search field accepts it.
    void confirm_by_enter() {
        StockChooser chooser(nullptr, stocks());
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QTest::keyClicks(chooser.search_edit, QStringLiteral("4453"));
        QTest::keyClick(chooser.search_edit, Qt::Key_Return);
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QVERIFY(chooser.chosen());
        QCOMPARE(chooser.chosen()->name, QStringLiteral("Herma 4453"));
        QCOMPARE(chooser.chosen()->width_mm, 105.0);
    }

    // With no filter, row 2 is the third stock, Herma 4453. The click and the double click land on
    // the centre of its first cell.
    void confirm_by_double_click() {
        StockChooser chooser(nullptr, stocks());
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const QModelIndex third = chooser.view->model()->index(2, 0);
        const QRect rect = chooser.view->visualRect(third);
        QTest::mouseClick(chooser.view->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(chooser.view->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.chosen()->name, QStringLiteral("Herma 4453"));
    }

    // "dymo" leaves only the roll, so OK is enabled and accepts it. The second block cancels a
    // fresh chooser, which leaves no choice.
    void confirm_by_ok_and_cancel() {
        {
            StockChooser chooser(nullptr, stocks());
            chooser.search_edit->setText(QStringLiteral("dymo"));
            QVERIFY(ok_button(chooser)->isEnabled());
            ok_button(chooser)->click();
            QCOMPARE(chooser.result(), int(QDialog::Accepted));
            QCOMPARE(chooser.chosen()->name, QStringLiteral("Dymo 11352"));
            QCOMPARE(chooser.chosen()->kind, QStringLiteral("roll"));
        }
        {
            StockChooser chooser(nullptr, stocks());
            for (QAbstractButton* b : chooser.buttons->buttons())
                if (chooser.buttons->buttonRole(b) == QDialogButtonBox::RejectRole) b->click();
            QCOMPARE(chooser.result(), int(QDialog::Rejected));
            QVERIFY(!chooser.chosen());
        }
    }

    // Column 4 describes the kind. Row 0 (Avery 5160, LETTER, one 3×8 layout) reads "Letter sheet,
    // 24 labels", and row 3, the roll, reads "Roll".
    void english_texts() {
        i18n::set_language(QStringLiteral("en"));
        StockChooser chooser(nullptr, stocks());
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose template"));
        QCOMPARE(chooser.count_label->text(), QStringLiteral("4 of 4 templates"));
        QCOMPARE(chooser.view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Brand"));
        QCOMPARE(chooser.view->model()->index(0, 4).data().toString(),
                 QStringLiteral("Letter sheet, 24 labels"));
        QCOMPARE(chooser.view->model()->index(3, 4).data().toString(), QStringLiteral("Roll"));
        QCOMPARE(ok_button(chooser)->text(), QStringLiteral("OK"));
    }

    // Counts agree with their nouns: one template, one label a sheet.
    void counts_of_one_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("kind");
        QTest::newRow("es") << "es"
                            << "1 de 1 plantilla"
                            << "Hoja A4, 1 etiqueta";
        QTest::newRow("en") << "en"
                            << "1 of 1 template"
                            << "A4 sheet, 1 label";
    }
    // Only `layouts` is replaced with a 1×1 layout; cols and rows stay 3 and 8 from sheet(). The
    // expected "1 label" therefore ties the count in column 4 to the layouts.
    void counts_of_one() {
        QFETCH(QString, language);
        QFETCH(QString, count);
        QFETCH(QString, kind);
        i18n::set_language(language);
        Template whole_page = sheet("Herma", "4828", "Etiketten", 210, 297, "A4");
        whole_page.layouts = {SheetLayout{1, 1, 0, 0, 210, 297}};
        const std::vector<Template> one{whole_page};
        StockChooser chooser(nullptr, one);
        QCOMPARE(chooser.count_label->text(), count);
        QCOMPARE(chooser.view->model()->index(0, 4).data().toString(), kind);
    }

    // Skipped when the catalogue is empty. Column 3 shows the size to one decimal with a
    // multiplication sign: 66.675 mm appears as 66.7.
    void installed_catalogue_is_searchable() {
        if (stock::installed_catalogue().empty()) QSKIP("glabels-data is not installed");
        StockChooser chooser(nullptr, stock::installed_catalogue());
        QVERIFY(chooser.visible_count() > 1500);
        chooser.search_edit->setText(QStringLiteral("avery 5160"));
        QVERIFY(chooser.visible_count() >= 1);
        QCOMPARE(chooser.current()->name, QStringLiteral("Avery 5160"));
        QCOMPARE(chooser.view->model()->index(0, 3).data().toString(),
                 QStringLiteral("66.7") + QChar(0x00D7) + QStringLiteral("25.4 mm"));
    }

    // The built-in Letter sheet of 30 follows the published die cuts of these
    // parts; searching "Más plantillas…" for either finds it, its parts shown.
    void letter_sheet_found_by_its_parts_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("5160") << "5160";
        QTest::newRow("8160") << "8160";
    }
    // Opens the designer with the scripted dialogs. Picking the last combo entry asks the script
    // once; its empty answer cancels. A real chooser is then built from the list the designer
    // offered.
    void letter_sheet_found_by_its_parts() {
        QFETCH(QString, part);
        QTemporaryDir dir;
        Database db(dir.filePath(QStringLiteral("orlimba.db")));
        auto fake = std::make_unique<ChooserDialogs>();
        ChooserDialogs* script = fake.get();
        set_dialogs(std::move(fake));
        DesignerWindow window(db);
        QComboBox* combo = window.template_combo();
        // The script is called synchronously by the index change, so the count can be checked on
        // the next line.
        combo->setCurrentIndex(combo->count() - 1);  // "Más plantillas…"
        QCOMPARE(script->calls, 1);

        StockChooser chooser(nullptr, script->offered_list);
        chooser.search_edit->setText(part);
        const QAbstractItemModel* model = chooser.view->model();
        int row = 0;
        // Scans column 0 for the built-in Letter sheet's name. `row` ends at rowCount when it is
        // absent, and the message then lists the parts that were visible.
        while (row < model->rowCount() && model->index(row, 0).data().toString() !=
                                              QStringLiteral("Hoja carta — 30 etiquetas (66.7×25.4)"))
            ++row;
        QVERIFY2(row < model->rowCount(), qPrintable(visible_parts(chooser)));
        // Both column 1 and column 2 of that row must mention the searched part, so 5160 and 8160
        // each find the same sheet.
        QVERIFY(model->index(row, 1).data().toString().contains(part));
        QVERIFY(model->index(row, 2).data().toString().contains(part));
        QCOMPARE(model->index(row, 3).data().toString(),
                 QStringLiteral("66.7") + QChar(0x00D7) + QStringLiteral("25.4 mm"));
    }

    // The batch dialog offers it first for a label of its size, naming the parts.
    void letter_sheet_names_its_parts_in_the_batch() {
        // A 66.7×25.4 mm label: the stock combo's first item must be the built-in Letter sheet of
        // 30, naming both parts.
        QWidget dialog;
        StockJobControls controls(&dialog, 66.7, 25.4);
        const QString first = controls.stock_combo->itemText(0);
        QVERIFY2(first.startsWith(QStringLiteral("Hoja carta — 30 etiquetas")), qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("5160")) && first.contains(QStringLiteral("8160")),
                 qPrintable(first));
    }

    // The designer starts on "Térmica 50×30 mm", and the last combo entry opens the chooser with
    // all_stocks().
    void designer_more_templates() {
        QTemporaryDir dir;
        Database db(dir.filePath(QStringLiteral("orlimba.db")));
        auto fake = std::make_unique<ChooserDialogs>();
        ChooserDialogs* script = fake.get();
        set_dialogs(std::move(fake));
        DesignerWindow window(db);
        QComboBox* combo = window.template_combo();
        const int more = combo->count() - 1;
        QCOMPARE(combo->itemText(more), QStringLiteral("Más plantillas…"));

        // Cancelled: the size unchanged, and the selector names the stock of
        // that size again.
        combo->setCurrentIndex(more);
        QCOMPARE(script->calls, 1);
        QCOMPARE(script->offered, stock::all_stocks().size());
        // After a cancel the selector returns to the stock of the unchanged 50×30 label, not to
        // "Más plantillas…".
        QCOMPARE(combo->currentText(), QStringLiteral("Térmica 50×30 mm"));
        QCOMPARE(window.scene()->width_mm(), 50.0);
        QCOMPARE(window.scene()->height_mm(), 30.0);

        // Chosen: the label takes the stock's size, and the stock stays in
        // the selector above "Más plantillas…".
        script->answer = stocks()[2];
        // Answering Herma 4453 resizes the label to 105×48. It inserts one entry before "Más
        // plantillas…", so the count becomes more + 2.
        combo->setCurrentIndex(more);
        QCOMPARE(script->calls, 2);
        QCOMPARE(window.scene()->width_mm(), 105.0);
        QCOMPARE(window.scene()->height_mm(), 48.0);
        QCOMPARE(combo->currentText(), QStringLiteral("Herma 4453"));
        QCOMPARE(combo->count(), more + 2);
        QCOMPARE(combo->itemText(combo->count() - 1), QStringLiteral("Más plantillas…"));

        // Choosing the same stock again does not add it twice; a built-in
        // entry still works as before.
        combo->setCurrentIndex(1);
        QCOMPARE(window.scene()->width_mm(), 40.0);
        combo->setCurrentIndex(combo->count() - 1);
        QCOMPARE(combo->count(), more + 2);
        QCOMPARE(combo->currentText(), QStringLiteral("Herma 4453"));
        QCOMPARE(window.scene()->width_mm(), 105.0);
    }
};

QTEST_MAIN(TestStockChooser)
#include "test_stock_chooser.moc"
