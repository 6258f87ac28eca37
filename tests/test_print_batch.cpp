// Batch printing: the grid rule, the dialog's widgets and modes, and real
// print jobs written as PDF through the same code "Imprimir" runs, read back
// with poppler and, for the real label, rasterised and decoded.
#include "base/config.h"
#include "store/database.h"
#include "base/i18n.h"
#include "output_support.h"
#include "print_script.h"
#include "ui/designer/label_view.h"
#include "scene/design_renderer.h"
#include "ui/designer/designer_window.h"
#include "ui/designer/output_actions.h"
#include "ui/common/dialogs.h"
#include "scene/items.h"
#include "ui/common/label_printers.h"
#include "ui/print/print_batch.h"
#include "stock/print_settings.h"
#include "test_support.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QProgressDialog>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// QPrinter::HighResolution on a PDF printer.
constexpr double PDF_DPI = 1200.0;
// Printer pixels per millimetre at 1200 dpi, about 47.24. A 50 mm label is therefore expected to
// be about 2362 px wide in the render targets, and every expected target below is scaled by this
// value.
constexpr double NOMINAL_PX_PER_MM = PDF_DPI / 25.4;

// Matches the sheet's UTF-8 name exactly, so a data row must say "Carta (Letter)", not "Letter".
// An unknown name aborts the whole run through qFatal instead of returning, so a typo in a data
// row cannot pass quietly.
const SheetSize& sheet_named(const QString& name) {
    for (const SheetSize& sheet : SHEET_SIZES)
        if (QString::fromUtf8(sheet.name) == name) return sheet;
    qFatal("unknown sheet %s", qPrintable(name));
}

// Every call of the render callback, with a frame drawn so pages have content.
struct RenderLog {
    // The page-space rectangles passed to the callback, in call order. Tests count them as one per
    // drawn label and check the position and size of each one in printer pixels.
    QList<QRectF> targets;
    // Stays true only while every call so far got an active painter with both the antialiasing and
    // the smooth-pixmap hints set. A single bad call makes it false for the rest of the test.
    bool painter_ready = true;

    // The lambda captures `this`, so the RenderLog must outlive the dialog that keeps the
    // callback. Every test declares the log before the dialog for that reason.
    RenderCallback callback() {
        return [this](QPainter* painter, const QRectF& target) {
            targets << target;
            painter_ready = painter_ready && painter && painter->isActive() &&
                            painter->testRenderHint(QPainter::Antialiasing) &&
                            painter->testRenderHint(QPainter::SmoothPixmapTransform);
            // The null guard means a missing painter is only recorded as not ready, and the test
            // does not crash.
            if (painter) painter->drawRect(target);
        };
    }
};

// Converts to 8-bit gray and treats values of 250 and above as blank. Faint antialiasing haze
// therefore still counts as white, while any real ink fails. Used for the empty grid cells and the
// page margins.
bool all_white(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (line[x] < 250) return false;
    }
    return true;
}

// Counts raw byte matches over the whole file. It returns -1 when the file cannot be opened, so
// comparing the result with 0 still fails for an unreadable file.
int count_occurrences(const QString& path, const QByteArray& needle) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    return static_cast<int>(bytes.count(needle));
}

// Returns the first button in the box that has the role, or nullptr. Callers click the result
// directly, so the role must be present.
QAbstractButton* button_with_role(QDialogButtonBox* box, QDialogButtonBox::ButtonRole role) {
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role) return button;
    return nullptr;
}

// Roll (empty `sheet`) or the automatic grid on "Carta (Letter)" / "A4".
void set_mode(PrintBatchDialog& dialog, const QString& sheet) {
    // An empty name checks the roll option. Any other name besides "A4" selects the Letter grid,
    // which is how the "Carta (Letter)" rows reach it. If the key were absent, findData would
    // return -1, and setting that index clears the combo's selection.
    if (sheet.isEmpty()) {
        dialog.mode_roll->setChecked(true);
    } else {
        dialog.mode_sheet->setChecked(true);
        const QString key =
            sheet == QLatin1String("A4") ? QStringLiteral("auto:A4") : QStringLiteral("auto:LETTER");
        dialog.sheet_combo->setCurrentIndex(dialog.sheet_combo->findData(key));
    }
}

}  // namespace

// QtTest runs each private slot as a test, in declaration order, with init before and cleanup
// after each one. A slot ending in `_data` supplies the rows for the test of the same name, which
// runs once per row.
class TestPrintBatch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void grid_rule_data();
    void grid_rule();
    void sheet_count_rounds_up();

    void dialog_initial_state();
    void mode_switch_drives_sheet_selector();
    void english_texts_keep_sheet_names();
    void automatic_grid_is_the_shop_paper_data();
    void automatic_grid_is_the_shop_paper();
    void resolution_is_remembered_per_printer_data();
    void resolution_is_remembered_per_printer();
    void escape_and_cancel_reject_without_printing();

    void roll_prints_one_label_page_per_copy_data();
    void roll_prints_one_label_page_per_copy();
    void sheet_places_labels_row_by_row_data();
    void sheet_places_labels_row_by_row();
    void paper_survives_the_print_dialog_data();
    void paper_survives_the_print_dialog();
    void cancelled_system_dialog_keeps_settings();
    void painting_that_cannot_begin_is_reported_data();
    void painting_that_cannot_begin_is_reported();

    void designer_action_prints_the_live_label();
    void printed_sheet_decodes_in_every_cell();
    void no_image_in_the_pdf_data();
    void no_image_in_the_pdf();

    void save_pdf_writes_the_whole_job_data();
    void save_pdf_writes_the_whole_job();
    void cancel_in_the_progress_dialog_leaves_no_file();
    void progress_waits_for_the_print_dialog();
    void preview_draws_the_job_without_printing();
    void save_pdf_says_where_and_remembers_the_folder();
    void save_pdf_never_goes_over_the_store();
    void job_too_large_is_refused_with_its_count();
    void label_printer_takes_the_job_straight();
    void label_printers_window_keeps_this_machine_s_printers();

private:
    // Shared with the ScriptedPrintDialogs installed in init. Tests set what the fake dialogs
    // answer (accept, adjust, save_name, output) and read back what they were shown (print_calls,
    // warnings, offered page and margins, proposed_name).
    PrintScript _script;
    // A fresh folder for each test. Every file written goes into it through path(), and cleanup
    // deletes it.
    std::unique_ptr<QTemporaryDir> _dir;

    QString path(const QString& name) const { return _dir->filePath(name); }
    // Presses "Imprimir" on the dialog.
    static void press_print(PrintBatchDialog& dialog) {
        // Clicks the accept-role button, so it runs the same handler a user's click on "Imprimir"
        // runs.
        button_with_role(dialog.buttons, QDialogButtonBox::AcceptRole)->click();
    }
};

void TestPrintBatch::init() {
    // Printing settings are this computer's (config.json): each test starts without them.
    QFile::remove(config::config_file());
    // Created anew for each test so that files from one test never affect another's folder
    // listings.
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    // The whole script is reset before output is set, so counters, warnings and callbacks from the
    // previous test never leak in. The default print target is job.pdf in this test's folder.
    _script = PrintScript{};
    _script.output = path(QStringLiteral("job.pdf"));
    // Every dialog the code under test asks for goes through the script, so no real window blocks
    // the run.
    set_dialogs(std::make_unique<ScriptedPrintDialogs>(&_script));
    // The Spanish texts are the ones most expected strings assume.
    i18n::set_language(QStringLiteral("es"));
}

void TestPrintBatch::cleanup() {
    // The scripted dialogs are uninstalled first, then the language returns to Spanish because
    // some tests switch to English, and finally the folder and its files are removed.
    set_dialogs(nullptr);
    i18n::set_language(QStringLiteral("es"));
    _dir.reset();
}

// The expected counts follow floor((usable + 2) / (size + 2)) on each axis, never below one. A4
// leaves 194 x 281 mm inside the 8 mm margins, so 50 x 25 gives 196 / 52 = 3 columns and 283 / 27
// = 10 rows. Letter leaves 199.9 x 263.4 mm, so 66.7 x 25.4 gives 2 columns and 9 rows.
void TestPrintBatch::grid_rule_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("A4 50x25") << "A4" << 50.0 << 25.0 << 3 << 10;
    QTest::newRow("Letter 66.7x25.4") << "Carta (Letter)" << 66.7 << 25.4 << 2 << 9;
    QTest::newRow("Letter 40x25") << "Carta (Letter)" << 40.0 << 25.0 << 4 << 9;
    // A 250 mm width cannot fit in 194 mm, yet the grid keeps one column. The rows are 283 / 42 =
    // 6.
    QTest::newRow("A4 wider than the sheet") << "A4" << 250.0 << 40.0 << 1 << 6;
    QTest::newRow("A4 100x150") << "A4" << 100.0 << 150.0 << 1 << 1;
    QTest::newRow("A4 larger both ways") << "A4" << 300.0 << 300.0 << 1 << 1;
    // (194 + 2) / (47 + 2) is exactly 4: a label that fits exactly fits.
    QTest::newRow("A4 exact fit across") << "A4" << 47.0 << 30.0 << 4 << 8;
    // 196 / 49.01 is just under 4, so one hundredth of a millimetre costs a column.
    QTest::newRow("A4 a hair too wide") << "A4" << 47.01 << 30.0 << 3 << 8;
    // (263.4 + 2) / (24.54 + 2) is exactly 10.
    QTest::newRow("Letter exact fit down") << "Carta (Letter)" << 50.0 << 24.54 << 3 << 10;
    // 265.4 / 26.55 is just under 10, so the exact-fit row count drops to 9.
    QTest::newRow("Letter a hair too tall") << "Carta (Letter)" << 50.0 << 24.55 << 3 << 9;
}

void TestPrintBatch::grid_rule() {
    QFETCH(QString, sheet);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, columns);
    QFETCH(int, rows);

    // The sheet is found by name, and the label size is given in millimetres. The cells come back
    // in millimetres as well.
    const output::SheetLayout grid = output::sheet_layout(sheet_named(sheet), w, h);
    QCOMPARE(grid.columns, columns);
    QCOMPARE(grid.rows, rows);
    QCOMPARE(grid.per_page(), columns * rows);
    // Row by row from the margin's corner, GAP_MM apart.
    QCOMPARE(grid.cells.first(), QRectF(8, 8, w, h));
    // For 3 x 10 labels of 50 x 25 mm, the last cell is at (8 + 2 * 52, 8 + 9 * 27) = (112, 251)
    // mm.
    QCOMPARE(grid.cells.last().topLeft(), QPointF(8 + (columns - 1) * (w + 2), 8 + (rows - 1) * (h + 2)));
    // This is only checked when a row holds two labels. With a single column, cells[1] starts the
    // next row.
    if (columns > 1) QCOMPARE(grid.cells[1].topLeft(), QPointF(8 + w + 2, 8));
}

void TestPrintBatch::sheet_count_rounds_up() {
    // 3 columns by 10 rows gives 30 per page.
    const output::SheetLayout grid = output::sheet_layout(sheet_named(QStringLiteral("A4")), 50, 25);  // 30 a sheet
    QCOMPARE(output::sheet_count(grid, 1), 1);
    QCOMPARE(output::sheet_count(grid, 30), 1);
    QCOMPARE(output::sheet_count(grid, 31), 2);
    // 5000 / 30 = 166.67, which rounds up to 167 sheets.
    QCOMPARE(output::sheet_count(grid, 5000), 167);
}

void TestPrintBatch::dialog_initial_state() {
    RenderLog log;
    // Constructed without a store, so nothing can be calibrated and no shop paper is read.
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback());

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Imprimir varias etiquetas"));
    QCOMPARE(dialog.minimumWidth(), 420);
    // The label size passed in is kept in millimetres on the dialog.
    QCOMPARE(dialog.label_w, 50.0);
    QCOMPARE(dialog.label_h, 30.0);

    QCOMPARE(dialog.qty->minimum(), 1);
    QCOMPARE(dialog.qty->maximum(), 5000);
    QCOMPARE(dialog.qty->value(), 10);

    QVERIFY(dialog.mode_roll->isChecked());
    QVERIFY(!dialog.mode_sheet->isChecked());
    QCOMPARE(dialog.mode_roll->text(), QStringLiteral("Una por página (impresora térmica / rollo)"));
    QCOMPARE(dialog.mode_sheet->text(), QStringLiteral("Llenar hoja (carta / A4, impresora normal)"));

    // Stocks cut for a 50 x 30 label (if the installed catalogue has any),
    // then the two automatic grids; a stock first when there is one, the
    // grid of the system's paper otherwise (automatic_grid_is_the_shop_paper).
    const int count = dialog.sheet_combo->count();
    // The two automatic grids are always present and always last. The catalogue's stocks, if any,
    // come before them.
    QVERIFY(count >= 2);
    QCOMPARE(dialog.sheet_combo->itemText(count - 2), QStringLiteral("A4 — rejilla automática"));
    QCOMPARE(dialog.sheet_combo->itemText(count - 1), QStringLiteral("Carta — rejilla automática"));
    // When there are catalogue stocks, the first one (a stock) is selected. Otherwise the selected
    // item is the grid of stock::system_paper(), whose key is "auto:" followed by the paper name.
    QCOMPARE(dialog.sheet_combo->currentIndex(),
             count > 2 ? 0 : dialog.sheet_combo->findData(QStringLiteral("auto:") + stock::system_paper()));
    // The dialog starts in roll mode, so the sheet selector and the start position are disabled
    // and rotation is available.
    QVERIFY(!dialog.sheet_combo->isEnabled());
    QVERIFY(!dialog.stock_job().start_spin->isEnabled());
    QVERIFY(dialog.stock_job().rotate_check->isEnabled());
    QVERIFY(!dialog.stock_job().rotate_check->isChecked());
    QVERIFY(!dialog.stock_job().calibrate_btn->isEnabled());  // no store to keep offsets in

    // The form, top to bottom.
    auto* form = dialog.findChild<QFormLayout*>();
    QVERIFY(form);
    // Eleven rows in total. Both lambdas return an empty text or a null widget for a row without
    // that role, so a misplaced widget fails its comparison instead of crashing.
    QCOMPARE(form->rowCount(), 11);
    auto label_text = [form](int row) {
        auto* item = form->itemAt(row, QFormLayout::LabelRole);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    auto spanning = [form](int row) {
        auto* item = form->itemAt(row, QFormLayout::SpanningRole);
        return item ? item->widget() : nullptr;
    };
    QCOMPARE(label_text(0), QStringLiteral("Cantidad de copias:"));
    QCOMPARE(form->itemAt(0, QFormLayout::FieldRole)->widget(), dialog.qty);
    auto* how = qobject_cast<QLabel*>(spanning(1));
    QVERIFY(how);
    QCOMPARE(how->text(), QStringLiteral("Cómo imprimir:"));
    QCOMPARE(spanning(2), dialog.mode_roll);
    // Row 3 holds only a field: the rotate check sits directly under the roll option it belongs
    // to.
    QCOMPARE(form->itemAt(3, QFormLayout::FieldRole)->widget(), dialog.stock_job().rotate_check);
    QCOMPARE(spanning(4), dialog.mode_sheet);
    QCOMPARE(label_text(5), QStringLiteral("Hoja:"));
    QCOMPARE(form->itemAt(5, QFormLayout::FieldRole)->widget(), dialog.sheet_combo);
    QCOMPARE(label_text(6), QStringLiteral("Empezar en la etiqueta:"));
    QCOMPARE(form->itemAt(6, QFormLayout::FieldRole)->widget(), dialog.stock_job().start_spin);
    QCOMPARE(spanning(7), dialog.cut_lines_check);
    QCOMPARE(dialog.cut_lines_check->text(), QStringLiteral("Imprimir líneas de corte"));
    QVERIFY(!dialog.cut_lines_check->isEnabled());
    QVERIFY(!dialog.cut_lines_check->isChecked());
    // The calibrate button has a row of its own, after the cut-line check.
    QCOMPARE(form->itemAt(8, QFormLayout::FieldRole)->widget(), dialog.stock_job().calibrate_btn);
    QCOMPARE(dialog.stock_job().rotate_check->text(), QStringLiteral("Girar 90°"));
    QCOMPARE(dialog.stock_job().calibrate_btn->text(), QStringLiteral("Calibrar…"));
    QCOMPARE(label_text(9), QStringLiteral("Resolución de la impresora:"));
    QCOMPARE(form->itemAt(9, QFormLayout::FieldRole)->widget(), dialog.dpi_combo);
    QCOMPARE(dialog.dpi_combo->count(), 3);
    // 300 dpi is the value shown when nothing is remembered, which init guarantees by removing the
    // config file.
    QCOMPARE(dialog.pdf_dpi(), 300);
    QCOMPARE(label_text(10), QStringLiteral("Impresora:"));
    QCOMPARE(form->itemAt(10, QFormLayout::FieldRole)->widget(), dialog.printer_combo);
    QCOMPARE(dialog.printer_combo->currentText(), QStringLiteral("Impresora del sistema"));

    auto* print = button_with_role(dialog.buttons, QDialogButtonBox::AcceptRole);
    auto* cancel = button_with_role(dialog.buttons, QDialogButtonBox::RejectRole);
    QVERIFY(print && cancel);
    QCOMPARE(print->text(), QStringLiteral("Imprimir"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
    QCOMPARE(dialog.preview_btn->text(), QStringLiteral("Vista previa…"));
    QCOMPARE(dialog.save_pdf_btn->text(), QStringLiteral("Guardar PDF…"));
    // "Guardar como ZPL…" is there, hidden until a label printer is chosen.
    QVERIFY(dialog.save_label_btn->isHidden());
    // Five buttons: print, cancel, preview, save PDF, and the hidden label-printer file button.
    QCOMPARE(dialog.buttons->buttons().size(), 5);

    // Building the dialog neither draws a label nor opens the system dialog.
    QVERIFY(log.targets.isEmpty());
    QCOMPARE(_script.print_calls, 0);
}

void TestPrintBatch::mode_switch_drives_sheet_selector() {
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback());

    // The radio pair switches the widgets: the sheet selector and start position work only on
    // sheets, and rotation only on rolls.
    dialog.mode_sheet->click();
    QVERIFY(dialog.mode_sheet->isChecked());
    QVERIFY(!dialog.mode_roll->isChecked());
    QVERIFY(dialog.sheet_combo->isEnabled());
    QVERIFY(dialog.stock_job().start_spin->isEnabled());
    QVERIFY(!dialog.stock_job().rotate_check->isEnabled());
    // Picks the A4 grid while it is enabled, so the next steps can check that the choice outlives
    // a mode switch.
    set_mode(dialog, QStringLiteral("A4"));

    dialog.mode_roll->click();
    QVERIFY(dialog.mode_roll->isChecked());
    QVERIFY(!dialog.mode_sheet->isChecked());
    QVERIFY(!dialog.sheet_combo->isEnabled());
    QVERIFY(!dialog.stock_job().start_spin->isEnabled());
    QVERIFY(dialog.stock_job().rotate_check->isEnabled());
    // The combo keeps its selection while disabled.
    QCOMPARE(dialog.sheet_combo->currentText(), QStringLiteral("A4 — rejilla automática"));

    // Clicking the selected button again must not leave both unselected.
    dialog.mode_roll->click();
    QVERIFY(dialog.mode_roll->isChecked());

    dialog.mode_sheet->click();
    QVERIFY(dialog.sheet_combo->isEnabled());
    // Back in sheet mode, the earlier choice is still the one shown.
    QCOMPARE(dialog.sheet_combo->currentText(), QStringLiteral("A4 — rejilla automática"));
}

void TestPrintBatch::english_texts_keep_sheet_names() {
    // The dialog reads the language when it is built, so the language is switched before
    // construction. cleanup restores Spanish afterwards.
    i18n::set_language(QStringLiteral("en"));
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback());

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print many labels"));
    QCOMPARE(dialog.mode_roll->text(), QStringLiteral("One per page (thermal / roll printer)"));
    QCOMPARE(dialog.mode_sheet->text(), QStringLiteral("Fill a sheet (Letter / A4, normal printer)"));
    QCOMPARE(button_with_role(dialog.buttons, QDialogButtonBox::AcceptRole)->text(), QStringLiteral("Print"));
    QCOMPARE(button_with_role(dialog.buttons, QDialogButtonBox::RejectRole)->text(),
             QStringLiteral("Cancel"));
    auto* form = dialog.findChild<QFormLayout*>();
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget())->text(),
             QStringLiteral("Number of copies:"));
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(1, QFormLayout::SpanningRole)->widget())->text(),
             QStringLiteral("How to print:"));
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(5, QFormLayout::LabelRole)->widget())->text(),
             QStringLiteral("Sheet:"));
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(6, QFormLayout::LabelRole)->widget())->text(),
             QStringLiteral("Start at label:"));
    QCOMPARE(dialog.stock_job().rotate_check->text(), QStringLiteral("Rotate 90°"));
    QCOMPARE(dialog.stock_job().calibrate_btn->text(), QStringLiteral("Calibrate…"));
    const int count = dialog.sheet_combo->count();
    // The paper names "A4" and "Letter" stay English on the grid entries.
    QCOMPARE(dialog.sheet_combo->itemText(count - 2), QStringLiteral("A4 — automatic grid"));
    QCOMPARE(dialog.sheet_combo->itemText(count - 1), QStringLiteral("Letter — automatic grid"));
}

// Without a stored shop paper, the locale decides: es_ES gives A4 and es_MX gives Letter. A paper
// already stored in the store wins over the locale.
void TestPrintBatch::automatic_grid_is_the_shop_paper_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("stored");  // the shop's paper already in its data
    QTest::addColumn<bool>("with_store");
    QTest::addColumn<QString>("grid");
    QTest::newRow("Spain, no store") << QByteArray("es_ES.UTF-8") << QString() << false << "auto:A4";
    QTest::newRow("Mexico, no store") << QByteArray("es_MX.UTF-8") << QString() << false << "auto:LETTER";
    QTest::newRow("Mexico, new store") << QByteArray("es_MX.UTF-8") << QString() << true << "auto:LETTER";
    QTest::newRow("Spain, a shop on Letter") << QByteArray("es_ES.UTF-8") << "LETTER" << true << "auto:LETTER";
    QTest::newRow("Mexico, a shop on A4") << QByteArray("es_MX.UTF-8") << "A4" << true << "auto:A4";
}

void TestPrintBatch::automatic_grid_is_the_shop_paper() {
    // A label no stock is cut for: the selector starts on an automatic grid.
    QFETCH(QByteArray, lang);
    QFETCH(QString, stored);
    QFETCH(bool, with_store);
    QFETCH(QString, grid);
    const LocaleEnvironment environment({}, {}, lang);
    Database db(path(QStringLiteral("store.db")));
    // The shop paper is written only for rows that name one, so the other rows test the locale
    // fallback.
    if (!stored.isEmpty()) stock::set_shop_paper(db, stored);
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 41.3, 17.9, log.callback(), with_store ? &db : nullptr);
    if (with_store) dialog.use_store(&db, std::nullopt);
    // 41.3 x 17.9 mm is a size no catalogue stock is cut for, so only the two grids are listed.
    QCOMPARE(dialog.sheet_combo->count(), 2);
    QCOMPARE(dialog.sheet_combo->currentData().toString(), grid);
    // current_stock() names an automatic grid by its combo key.
    QCOMPARE(dialog.current_stock().name, grid);
    if (!with_store) return;
    // A job on the other grid makes its paper the shop's.
    const QString other = grid == QLatin1String("auto:A4") ? QStringLiteral("auto:LETTER") : QStringLiteral("auto:A4");
    dialog.mode_sheet->setChecked(true);
    dialog.sheet_combo->setCurrentIndex(dialog.sheet_combo->findData(other));
    _script.save_name = path(QStringLiteral("grid.pdf"));
    // Saving a PDF runs the job without the system print dialog. The other grid is what gets used.
    dialog.save_pdf_btn->click();
    QVERIFY(_script.warnings.isEmpty());
    // mid(5) drops the "auto:" prefix, so the stored shop paper is "A4" or "LETTER".
    QCOMPARE(stock::shop_paper(db), other.mid(5));
    // A new dialog on the same store starts on the other grid, which shows the choice was kept in
    // the database, not in the first dialog.
    PrintBatchDialog again(nullptr, 41.3, 17.9, log.callback(), &db);
    again.use_store(&db, std::nullopt);
    QCOMPARE(again.sheet_combo->currentData().toString(), other);
}

// "Nueva" has no entry of its own, so it shows the value stored under the empty name, which is
// 300. "no job yet" reads that empty name directly.
void TestPrintBatch::resolution_is_remembered_per_printer_data() {
    QTest::addColumn<QString>("printer");  // the last job's
    QTest::addColumn<int>("shown");
    QTest::newRow("label printer") << "Zebra" << 203;
    QTest::newRow("office printer") << "Oficina" << 600;
    QTest::newRow("a printer never chosen for") << "Nueva" << 300;  // the last chosen for any
    QTest::newRow("no job yet") << QString() << 300;
}

void TestPrintBatch::resolution_is_remembered_per_printer() {
    QFETCH(QString, printer);
    QFETCH(int, shown);
    Database db(path(QStringLiteral("store.db")));
    // Three remembered resolutions in this machine's settings: one for each of two named printers,
    // and one under the empty name.
    remember_printer_dpi(QStringLiteral("Zebra"), 203);
    remember_printer_dpi(QStringLiteral("Oficina"), 600);
    remember_printer_dpi(QString(), 300);
    // The last printer is set only for rows that name one, so "no job yet" has no last printer.
    if (!printer.isEmpty()) stock::set_last_printer(printer);
    RenderLog log;
    {
        PrintBatchDialog dialog(nullptr, 50, 30, log.callback(), &db);
        QCOMPARE(dialog.pdf_dpi(), shown);
        // A choice is remembered for that printer alone.
        const int other = shown == 600 ? 203 : 600;
        dialog.dpi_combo->setCurrentIndex(dialog.dpi_combo->findData(other));
        // The change is stored at once, under the last printer's name, without waiting for the
        // dialog to be accepted.
        QCOMPARE(printer_dpi(printer), other);
    }
    // Only the value for the chosen printer changed; the other named printer keeps its own.
    QCOMPARE(printer_dpi(QStringLiteral("Zebra")), printer == QLatin1String("Zebra") ? 600 : 203);
    QCOMPARE(printer_dpi(QStringLiteral("Oficina")), printer == QLatin1String("Oficina") ? 203 : 600);
    PrintBatchDialog reopened(nullptr, 50, 30, log.callback(), &db);
    // A reopened dialog shows the value just chosen.
    QCOMPARE(reopened.pdf_dpi(), shown == 600 ? 203 : 600);
}

void TestPrintBatch::escape_and_cancel_reject_without_printing() {
    // Each way of rejecting gets a fresh dialog. The dialog is shown and exposed first because the
    // Escape key needs a visible dialog to act on.
    for (const bool by_escape : {true, false}) {
        RenderLog log;
        PrintBatchDialog dialog(nullptr, 50, 30, log.callback());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        if (by_escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            button_with_role(dialog.buttons, QDialogButtonBox::RejectRole)->click();
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(_script.print_calls, 0);
        QVERIFY(log.targets.isEmpty());
    }
    // Neither way of rejecting left a file behind.
    QVERIFY(!QFile::exists(_script.output));
}

void TestPrintBatch::roll_prints_one_label_page_per_copy_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QSizeF>("page_mm");
    QTest::addColumn<int>("page_id");

    // A roll page is the label's own size. No standard page matches it, so it stays custom.
    QTest::newRow("one copy") << 50.0 << 30.0 << 1 << QSizeF(50, 30) << int(QPageSize::Custom);
    QTest::newRow("ten copies") << 50.0 << 30.0 << 10 << QSizeF(50, 30) << int(QPageSize::Custom);
    QTest::newRow("tall label") << 100.0 << 150.0 << 3 << QSizeF(100, 150) << int(QPageSize::Custom);
    QTest::newRow("odd size") << 66.7 << 25.4 << 2 << QSizeF(66.7, 25.4) << int(QPageSize::Custom);
    // Fuzzy matching: a size a hair off a standard paper becomes that paper.
    QTest::newRow("near A6 snaps to A6") << 104.8 << 148.2 << 1 << QSizeF(105, 148) << int(QPageSize::A6);
}

void TestPrintBatch::roll_prints_one_label_page_per_copy() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, quantity);
    QFETCH(QSizeF, page_mm);
    QFETCH(int, page_id);

    RenderLog log;
    PrintBatchDialog dialog(nullptr, w, h, log.callback());
    dialog.qty->setValue(quantity);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    press_print(dialog);

    QCOMPARE(_script.print_calls, 1);
    // Roll pages are offered with zero margins, so the label starts at the paper's corner.
    QCOMPARE(_script.offered_margins_mm, QMarginsF(0, 0, 0, 0));
    QCOMPARE(int(_script.offered_page_id), page_id);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(_script.warnings.isEmpty());

    const PdfInfo pdf = read_pdf(_script.output);
    // One page for each copy, whatever the quantity.
    QCOMPARE(pdf.pages, quantity);
    QCOMPARE(pdf.page_mm.size(), quantity);
    // PDF pages are whole points, so within half a point (0.18 mm).
    for (const QSizeF& size : pdf.page_mm) {
        // A bound of 0.25 mm covers the rounding to whole points (up to 0.18 mm).
        QVERIFY2(std::abs(size.width() - page_mm.width()) < 0.25 &&
                     std::abs(size.height() - page_mm.height()) < 0.25,
                 qPrintable(QStringLiteral("page %1 x %2 mm").arg(size.width()).arg(size.height())));
    }

    // The copies are of one label: drawn once, at its own size from the
    // page's corner (the page itself is rounded to whole points), and every
    // page of the file shows it.
    QCOMPARE(log.targets.size(), 1);
    QVERIFY(log.painter_ready);
    // For 50 x 30 mm this is about 2362.2 x 1417.3 px. The 0.5 px bound allows for nothing more
    // than rounding.
    const QSizeF label_px = QSizeF(w, h) * NOMINAL_PX_PER_MM;
    for (const QRectF& target : log.targets) {
        QCOMPARE(target.topLeft(), QPointF(0, 0));
        QVERIFY2(std::abs(target.width() - label_px.width()) <= 0.5 &&
                     std::abs(target.height() - label_px.height()) <= 0.5,
                 qPrintable(QStringLiteral("target %1 x %2 px").arg(target.width()).arg(target.height())));
    }
}

void TestPrintBatch::sheet_places_labels_row_by_row_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("per_page");
    // Column and row of the last label printed, on the last page.
    QTest::addColumn<int>("last_column");
    QTest::addColumn<int>("last_row");

    // Expected last positions come from index (quantity - 1) % per_page. 10 labels on 3 x 10 puts
    // index 9 at column 0, row 3. 31 labels starts the second page at column 0, row 0.
    QTest::newRow("A4 50x25, 10") << "A4" << 50.0 << 25.0 << 10 << 1 << 30 << 0 << 3;
    QTest::newRow("A4 50x25, 31") << "A4" << 50.0 << 25.0 << 31 << 2 << 30 << 0 << 0;
    QTest::newRow("Letter 66.7x25.4, 18") << "Carta (Letter)" << 66.7 << 25.4 << 18 << 1 << 18 << 1 << 8;
    QTest::newRow("Letter 66.7x25.4, 19") << "Carta (Letter)" << 66.7 << 25.4 << 19 << 2 << 18 << 0 << 0;
    QTest::newRow("Letter 40x25, 36") << "Carta (Letter)" << 40.0 << 25.0 << 36 << 1 << 36 << 3 << 8;
    // Letter 40 x 25 mm is 4 x 9 = 36 a page. Label 39 is index 2 on page two, which is column 2,
    // row 0.
    QTest::newRow("Letter 40x25, 39") << "Carta (Letter)" << 40.0 << 25.0 << 39 << 2 << 36 << 2 << 0;
    // 6 a page, so 7 labels need two pages, and the seventh sits alone at the corner of the
    // second.
    QTest::newRow("A4 250x40, 7") << "A4" << 250.0 << 40.0 << 7 << 2 << 6 << 0 << 0;
    QTest::newRow("A4 100x150, 2") << "A4" << 100.0 << 150.0 << 2 << 2 << 1 << 0 << 0;
}

void TestPrintBatch::sheet_places_labels_row_by_row() {
    QFETCH(QString, sheet);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, quantity);
    QFETCH(int, pages);
    QFETCH(int, per_page);
    QFETCH(int, last_column);
    QFETCH(int, last_row);

    RenderLog log;
    PrintBatchDialog dialog(nullptr, w, h, log.callback());
    set_mode(dialog, sheet);
    dialog.qty->setValue(quantity);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    press_print(dialog);

    QCOMPARE(accepted.count(), 1);
    const SheetSize& chosen = sheet_named(sheet);
    // Full-page mode: the margins are the layout's, not the printer's.
    QCOMPARE(_script.offered_margins_mm, QMarginsF(0, 0, 0, 0));
    // The offered page is the chosen sheet's size, not a label-sized page.
    QVERIFY(std::abs(_script.offered_page_mm.width() - chosen.width_mm) < 0.5);

    const PdfInfo pdf = read_pdf(_script.output);
    QCOMPARE(pdf.pages, pages);
    for (const QSizeF& size : pdf.page_mm) {
        QVERIFY(std::abs(size.width() - chosen.width_mm) < 0.5);
        QVERIFY(std::abs(size.height() - chosen.height_mm) < 0.5);
    }

    // Sheet mode draws every copy in its own cell, one call per label, unlike a roll.
    QCOMPARE(log.targets.size(), quantity);
    QVERIFY(log.painter_ready);
    // Whole-point page sizes make the scale differ from the nominal one by a
    // fraction of a percent; a misplaced label is off by a whole label.
    auto near = [](double a, double b) { return std::abs(a - b) <= 3.0 + 0.005 * std::abs(b); };
    // Every label: its place on its page from the row-by-row order, its size
    // the label's in printer pixels.
    const int columns = output::sheet_layout(chosen, w, h).columns;
    // Each target is checked against the row-by-row position of its index.
    for (int i = 0; i < log.targets.size(); ++i) {
        // The index on its own page: n % columns gives the column and n / columns the row. Index
        // 37 on Letter 40 x 25 (36 a page) is n = 1, so column 1, row 0.
        const int n = i % per_page;
        // Measured from the paper's corner: the 8 mm margin, then the grid.
        const QRectF expected((8 + (n % columns) * (w + 2)) * NOMINAL_PX_PER_MM,
                              (8 + (n / columns) * (h + 2)) * NOMINAL_PX_PER_MM, w * NOMINAL_PX_PER_MM,
                              h * NOMINAL_PX_PER_MM);
        const QRectF& got = log.targets[i];
        QVERIFY2(near(got.left(), expected.left()) && near(got.top(), expected.top()) &&
                     near(got.width(), expected.width()) && near(got.height(), expected.height()),
                 qPrintable(QStringLiteral("label %1 at %2,%3").arg(i).arg(got.left()).arg(got.top())));
    }
    // The last label, by the table's own reckoning.
    const QRectF& last = log.targets.last();
    // The table's last_column and last_row are an independent reckoning that checks the loop's
    // formula.
    QVERIFY(near(last.left(), (8 + last_column * (w + 2)) * NOMINAL_PX_PER_MM));
    QVERIFY(near(last.top(), (8 + last_row * (h + 2)) * NOMINAL_PX_PER_MM));
}

void TestPrintBatch::paper_survives_the_print_dialog_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<QSizeF>("paper_mm");
    // A roll's paper must stay the label's size, even though the adjust callback switches the
    // printer to Letter.
    QTest::newRow("roll 58x40, dialog picks Letter") << QString() << 58.0 << 40.0 << QSizeF(58, 40);
    QTest::newRow("roll 40x60, dialog picks Letter") << QString() << 40.0 << 60.0 << QSizeF(40, 60);
    QTest::newRow("Letter sheets, dialog picks A4") << QStringLiteral("Carta (Letter)") << 66.7 << 25.4
                                                    << QSizeF(215.9, 279.4);
    QTest::newRow("A4 sheets, dialog picks Letter") << QStringLiteral("A4") << 50.0 << 30.0 << QSizeF(210, 297);
}

void TestPrintBatch::paper_survives_the_print_dialog() {
    // Choosing a printer or "Print to File" in the real dialog resets the
    // page to the printer's default paper with its margins; the job still
    // gets the label's (or the sheet's) paper and draws labels at their size.
    QFETCH(QString, sheet);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(QSizeF, paper_mm);
    // Mimics what the real dialog does: it turns off full-page mode and sets portrait with 20 mm
    // margins. It also picks a different paper, Letter for roll and A4 rows, and A4 for the Letter
    // row.
    _script.adjust = [&sheet](QPrinter* printer) {
        printer->setFullPage(false);
        printer->setPageSize(QPageSize(sheet == QLatin1String("A4") || sheet.isEmpty() ? QPageSize::Letter
                                                                                         : QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    };
    RenderLog log;
    PrintBatchDialog dialog(nullptr, w, h, log.callback());
    set_mode(dialog, sheet);
    dialog.qty->setValue(3);
    press_print(dialog);

    const PdfInfo pdf = read_pdf(_script.output);
    // Three labels fit on one sheet in both sheet rows: Letter holds 18 of 66.7 x 25.4, and A4
    // holds 24 of 50 x 30.
    QCOMPARE(pdf.pages, sheet.isEmpty() ? 3 : 1);
    for (const QSizeF& size : pdf.page_mm)
        QVERIFY2(std::abs(size.width() - paper_mm.width()) < 0.5 && std::abs(size.height() - paper_mm.height()) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(size.width()).arg(size.height())));
    // A roll of copies draws its one label once.
    QCOMPARE(log.targets.size(), sheet.isEmpty() ? 1 : 3);
    // The first label sits at the corner on a roll page and at the 8 mm margin on a sheet. If the
    // adjust callback's 20 mm margins had been kept, the label would have moved by over 500 px.
    const QPointF first = sheet.isEmpty() ? QPointF(0, 0) : QPointF(8, 8) * NOMINAL_PX_PER_MM;
    QVERIFY(std::abs(log.targets[0].left() - first.x()) < 1 && std::abs(log.targets[0].top() - first.y()) < 1);
    for (const QRectF& target : log.targets) {
        QVERIFY(std::abs(target.width() - w * NOMINAL_PX_PER_MM) < 1);
        QVERIFY(std::abs(target.height() - h * NOMINAL_PX_PER_MM) < 1);
    }
}

void TestPrintBatch::cancelled_system_dialog_keeps_settings() {
    // The scripted system dialog answers as if the user cancelled it.
    _script.accept = false;
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    set_mode(dialog, QStringLiteral("A4"));
    dialog.qty->setValue(7);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    press_print(dialog);

    // The system dialog was asked once and refused, so nothing was drawn or written.
    QCOMPARE(_script.print_calls, 1);
    QVERIFY(log.targets.isEmpty());
    QVERIFY(!QFile::exists(_script.output));
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(rejected.count(), 0);
    // The batch dialog stays open with the quantity and sheet the user chose, ready for another
    // try.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.qty->value(), 7);
    QVERIFY(dialog.mode_sheet->isChecked());
    QVERIFY(dialog.sheet_combo->isEnabled());
    QCOMPARE(dialog.sheet_combo->currentText(), QStringLiteral("A4 — rejilla automática"));

    // Then "Cancelar": still nothing printed.
    button_with_role(dialog.buttons, QDialogButtonBox::RejectRole)->click();
    QCOMPARE(rejected.count(), 1);
    // Cancelling afterwards does not ask the system dialog again.
    QCOMPARE(_script.print_calls, 1);
    QVERIFY(log.targets.isEmpty());
    QVERIFY(!QFile::exists(_script.output));
}

void TestPrintBatch::painting_that_cannot_begin_is_reported_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("warning");
    // Scripted warnings are recorded as the title and the text joined by "|", as these rows show.
    QTest::newRow("roll") << QString() << "es"
                          << "Imprimir varias etiquetas|No se pudo iniciar la impresión.";
    QTest::newRow("sheet") << QStringLiteral("A4") << "es"
                           << "Imprimir varias etiquetas|No se pudo iniciar la impresión.";
    QTest::newRow("sheet, English") << QStringLiteral("A4") << "en"
                                    << "Print many labels|Printing could not be started.";
}

void TestPrintBatch::painting_that_cannot_begin_is_reported() {
    QFETCH(QString, sheet);
    QFETCH(QString, language);
    QFETCH(QString, warning);
    i18n::set_language(language);
    // A path inside a folder that does not exist, so QPainter::begin on the PDF printer fails.
    _script.output = path(QStringLiteral("missing-folder/job.pdf"));
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    set_mode(dialog, sheet);
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    // Qt's begin warning is expected and absorbed. The test fails if Qt never emits it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
    press_print(dialog);

    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
    QVERIFY(log.targets.isEmpty());
    // Exactly one warning, in the dialog's language, and the dialog stays open for another try.
    QCOMPARE(_script.warnings, QStringList{warning});
    QVERIFY(!QFile::exists(_script.output));
}

void TestPrintBatch::designer_action_prints_the_live_label() {
    Database db(path(QStringLiteral("orlimba.db")));
    DesignerWindow window(db);
    window.width_spin()->setValue(60);
    window.height_spin()->setValue(40);
    // A change in the spin boxes reaches the scene at once, so the action sees 60 x 40 mm.
    QCOMPARE(window.scene()->width_mm(), 60.0);

    // With the barcode selected, no selection mark may reach the printout.
    window.barcode_item()->setSelected(true);

    // The modal dialog is driven from the event loop it runs.
    PrintBatchDialog* seen = nullptr;
    QWidget* seen_parent = nullptr;
    QSizeF seen_size;
    // A zero-delay timer fires inside the modal dialog's own event loop, once the dialog is the
    // active modal widget. Any other modal dialog is rejected so its loop ends, and the test then
    // fails on `seen` instead of hanging.
    QTimer::singleShot(0, &window, [&] {
        seen = qobject_cast<PrintBatchDialog*>(QApplication::activeModalWidget());
        if (!seen) {
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
            return;
        }
        seen_parent = seen->parentWidget();
        seen_size = QSizeF(seen->label_w, seen->label_h);
        seen->qty->setValue(3);
        press_print(*seen);
    });
    // trigger() returns only after the modal dialog has closed.
    window.print_batch_action()->trigger();
    QVERIFY(seen);
    QCOMPARE(seen_parent, &window);
    QCOMPARE(seen_size, QSizeF(60, 40));
    QVERIFY(window.barcode_item()->isSelected());  // output draws a scene of its own

    const PdfInfo pdf = read_pdf(_script.output);
    QCOMPARE(pdf.pages, 3);
    // The third page, checking the last copy and not just the first.
    QVERIFY(std::abs(pdf.page_mm[2].width() - 60) < 0.25 && std::abs(pdf.page_mm[2].height() - 40) < 0.25);

    // Page 3 rasterised at 300 dpi: 60 mm is 708.7 px, about 709, and 40 mm is 472.4 px, about
    // 472.
    const QImage page = rasterise(_script.output, 3, 300, _dir->path());
    QVERIFY(std::abs(page.width() - 709) <= 2 && std::abs(page.height() - 472) <= 2);
    // The printed barcode must read back through ZXing as the label's value.
    QCOMPARE(decode(page), QStringLiteral("4006381333931"));
    // No dashed blue selection outline anywhere.
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    int blue = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            // A pixel counts as blue when its blue channel beats red by more than 60; black, grey
            // and white never do.
            if (c.blue() - c.red() > 60) ++blue;
        }
    QCOMPARE(blue, 0);
}

void TestPrintBatch::printed_sheet_decodes_in_every_cell() {
    // 31 copies of the default 50 x 30 label on A4: 3 x 8 = 24 a sheet.
    Database db(path(QStringLiteral("orlimba.db")));
    DesignerWindow window(db);
    PrintBatchDialog dialog(&window, window.scene()->width_mm(), window.scene()->height_mm(),
                            [&window](QPainter* p, const QRectF& r) { window.output_actions().render_label(p, r); });
    set_mode(dialog, QStringLiteral("A4"));
    dialog.qty->setValue(31);
    press_print(dialog);
    // 3 x 8 = 24 a sheet, so 31 copies take two pages: 24 and 7.
    QCOMPARE(read_pdf(_script.output).pages, 2);

    // At 300 dpi, A4 is 210 / 25.4 * 300 = 2480.3 px by 3507.9 px.
    const int dpi = 300;
    const double px = dpi / 25.4;
    auto cell = [px](const QImage& page, int column, int row) {
        // Each cell is cut out in millimetres from the 8 mm margin, with a pitch of 52 and 32 mm
        // (the label plus a 2 mm gap), then scaled to pixels.
        const QRectF mm(8 + column * 52.0, 8 + row * 32.0, 50, 30);
        return page.copy(QRectF(mm.left() * px, mm.top() * px, mm.width() * px, mm.height() * px).toRect());
    };
    for (int page_no = 1; page_no <= 2; ++page_no) {
        const QImage page = rasterise(_script.output, page_no, dpi, _dir->path());
        QVERIFY(std::abs(page.width() - 2480) <= 2 && std::abs(page.height() - 3508) <= 2);
        // Page one is full. Page two has labels in cells 0 to 6, and cells 7 to 23 must stay
        // blank.
        const int on_page = page_no == 1 ? 24 : 7;
        for (int n = 0; n < 24; ++n) {
            const QImage label = cell(page, n % 3, n / 3);
            if (n < on_page)
                QVERIFY2(decode(label) == QStringLiteral("4006381333931"),
                         qPrintable(QStringLiteral("page %1 label %2").arg(page_no).arg(n)));
            else
                QVERIFY2(all_white(label),
                         qPrintable(QStringLiteral("page %1 cell %2 not empty").arg(page_no).arg(n)));
        }
        // The margins stay blank.
        QVERIFY(all_white(page.copy(0, 0, page.width(), int(7.5 * px))));
        QVERIFY(all_white(page.copy(0, 0, int(7.5 * px), page.height())));
    }
}

void TestPrintBatch::no_image_in_the_pdf_data() {
    QTest::addColumn<QString>("sheet");
    QTest::newRow("roll") << QString();
    QTest::newRow("sheet") << QStringLiteral("A4");
}

void TestPrintBatch::no_image_in_the_pdf() {
    // The default label has no picture: its barcode and text are vectors,
    // so the PDF holds no image at all.
    QFETCH(QString, sheet);
    Database db(path(QStringLiteral("orlimba.db")));
    DesignerWindow window(db);
    PrintBatchDialog dialog(&window, window.scene()->width_mm(), window.scene()->height_mm(),
                            [&window](QPainter* p, const QRectF& r) { window.output_actions().render_label(p, r); });
    // Both modes run, because roll and sheet jobs draw through different paths.
    set_mode(dialog, sheet);
    dialog.qty->setValue(5);
    press_print(dialog);
    // A raw search for image objects in the file, cross-checked by poppler's pdfimages below.
    QCOMPARE(count_occurrences(_script.output, "/Subtype /Image"), 0);
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), _script.output});
    // Sixty seconds for the external tool before the test gives up.
    QVERIFY(pdfimages.waitForFinished(60000));
    const QStringList lines =
        QString::fromUtf8(pdfimages.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);  // the two header lines only
}

void TestPrintBatch::save_pdf_writes_the_whole_job_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("start_at");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSizeF>("page_mm");
    QTest::addColumn<int>("dpi_index");
    // The roll row uses the first resolution and the A4 row the third, so two stored values are
    // exercised.
    QTest::newRow("roll, 7 copies") << QString() << 7 << 1 << 7 << QSizeF(50, 30) << 0;
    // 3 x 8 on A4: from position 20, five fill the first sheet and two go on the second.
    QTest::newRow("A4 from position 20") << QStringLiteral("A4") << 7 << 20 << 2 << QSizeF(210, 297) << 2;
}

void TestPrintBatch::save_pdf_writes_the_whole_job() {
    // "Guardar PDF…" writes the job to the chosen file without the system
    // print dialog, at the chosen resolution, and closes the dialog.
    QFETCH(QString, sheet);
    QFETCH(int, quantity);
    QFETCH(int, start_at);
    QFETCH(int, pages);
    QFETCH(QSizeF, page_mm);
    QFETCH(int, dpi_index);
    Database db(path(QStringLiteral("store.db")));
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback(), &db);
    set_mode(dialog, sheet);
    dialog.qty->setValue(quantity);
    // The start position is set only for sheets, where the spin box is enabled.
    if (!sheet.isEmpty()) dialog.stock_job().start_spin->setValue(start_at);
    dialog.dpi_combo->setCurrentIndex(dpi_index);
    _script.save_name = path(QStringLiteral("etiquetas"));  // no suffix: ".pdf" is added
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.save_pdf_btn->click();

    QCOMPARE(_script.print_calls, 0);
    QVERIFY(_script.warnings.isEmpty());
    QCOMPARE(accepted.count(), 1);
    // The name proposed after ".pdf" was added to the bare name the user gave.
    QCOMPARE(_script.proposed_name, QStringLiteral("etiquetas.pdf"));
    const QString file = path(QStringLiteral("etiquetas.pdf"));
    const PdfInfo pdf = read_pdf(file);
    QCOMPARE(pdf.pages, pages);
    for (const QSizeF& size : pdf.page_mm)
        QVERIFY2(std::abs(size.width() - page_mm.width()) < 0.5 && std::abs(size.height() - page_mm.height()) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(size.width()).arg(size.height())));
    // A roll of copies draws its one label once.
    QCOMPARE(log.targets.size(), sheet.isEmpty() ? 1 : quantity);
    // The chosen resolution is the job's and is remembered.
    const int dpi = output::PDF_RESOLUTIONS[static_cast<std::size_t>(dpi_index)];
    const double px_per_mm = dpi / 25.4;
    QVERIFY(std::abs(log.targets.first().width() - 50 * px_per_mm) < 1);
    // Remembered in this machine's settings as a decimal string.
    QCOMPARE(config::local_setting(QString::fromLatin1(output::PDF_DPI_SETTING)), QString::number(dpi));
    if (!sheet.isEmpty()) {
        // Position 20 of 3 x 8 is column 2, row 7 (counting from 1).
        QVERIFY(std::abs(log.targets.first().left() - (8 + 52) * px_per_mm) < 1);
        QVERIFY(std::abs(log.targets.first().top() - (8 + 6 * 32) * px_per_mm) < 1);
    }
    // Nothing but the file (and the store) is left in the folder.
    QStringList files = QDir(_dir->path()).entryList(QDir::Files);
    files.removeAll(QStringLiteral("store.db"));
    QCOMPARE(files, QStringList{QStringLiteral("etiquetas.pdf")});
}

void TestPrintBatch::progress_waits_for_the_print_dialog() {
    // A user who takes a while in the system print dialog must not get the
    // job's progress window on top of it: it may only appear once the
    // dialog is answered.
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.qty->setValue(3);
    bool covered = false;
    bool asked = false;
    // Runs while the scripted system dialog is "open". qWait keeps the event loop turning for 900
    // ms, so a progress window on a timer would get its chance to appear.
    _script.adjust = [&](QPrinter*) {
        asked = true;
        QTest::qWait(900);  // longer than the progress window's delay
        for (QProgressDialog* progress : dialog.findChildren<QProgressDialog*>())
            covered = covered || progress->isVisible();
    };
    press_print(dialog);
    QVERIFY(asked);
    // No progress window became visible before the system dialog was answered.
    QVERIFY(!covered);
    // The job itself still ran in full afterwards.
    QCOMPARE(read_pdf(_script.output).pages, 3);
}

void TestPrintBatch::cancel_in_the_progress_dialog_leaves_no_file() {
    // A long job shows the progress dialog after about half a second; its
    // "Cancelar" stops the job, the half-written PDF is removed, and the
    // batch dialog stays open without a warning. On sheets: a roll of copies
    // draws its one label once and is never long.
    QProgressDialog* seen = nullptr;
    bool clicked = false;
    int drawn = 0;
    PrintBatchDialog* batch = nullptr;
    // Sleeping 2 ms per label makes 5000 labels take over ten seconds, long enough for the
    // progress window. Cancel is clicked from inside the drawing, the first time the window is
    // seen visible.
    const RenderCallback slow = [&](QPainter* painter, const QRectF& target) {
        painter->drawRect(target);
        ++drawn;
        QTest::qSleep(2);
        auto* progress = batch->findChild<QProgressDialog*>();
        if (!clicked && progress && progress->isVisible()) {
            seen = progress;
            QCOMPARE(progress->labelText().startsWith(QStringLiteral("Página ")), true);
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
            QTest::mouseClick(cancel, Qt::LeftButton);
            clicked = true;
        }
    };
    PrintBatchDialog dialog(nullptr, 50, 30, slow);
    // Set before the save click, which is the only thing that makes the callback run.
    batch = &dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    set_mode(dialog, QStringLiteral("A4"));
    // 5000 copies at 24 a sheet is 209 pages.
    dialog.qty->setValue(5000);
    _script.save_name = path(QStringLiteral("largo.pdf"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.save_pdf_btn->click();

    QVERIFY(seen);
    QVERIFY(clicked);
    // Fewer than all 5000 drawn shows that the job stopped on cancel.
    QVERIFY2(drawn < 5000, qPrintable(QString::number(drawn)));
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
    QVERIFY(_script.warnings.isEmpty());
    // No store is opened here, so an empty folder shows that the partial PDF was removed.
    QCOMPARE(QDir(_dir->path()).entryList(QDir::Files), QStringList());
}

void TestPrintBatch::preview_draws_the_job_without_printing() {
    // "Vista previa…" draws the pages of the job as they will print (here
    // into the preview's printer) and neither prints nor closes the dialog.
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback());
    set_mode(dialog, QStringLiteral("A4"));
    // 30 copies at 24 a sheet gives two pages.
    dialog.qty->setValue(30);  // 24 a sheet
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.preview_btn->click();

    QCOMPARE(_script.print_calls, 0);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(_script.preview_pages, 0);
    QCOMPARE(log.targets.size(), 30);
    // The scripted preview writes its printer's pages to preview_file, which is read back as a
    // PDF.
    const PdfInfo pdf = read_pdf(_script.preview_file);
    QCOMPARE(pdf.pages, 2);
    QVERIFY(std::abs(pdf.page_mm.first().width() - 210) < 0.5);
    // The preview never writes the print output.
    QVERIFY(!QFile::exists(_script.output));
}

// Generates main(), which creates the application and runs every private slot of TestPrintBatch.
QTEST_MAIN(TestPrintBatch)
void TestPrintBatch::save_pdf_says_where_and_remembers_the_folder() {
    // "Guardar PDF…" tells where the file went (for the window's status line,
    // as the exports do) and proposes that folder the next time.
    Database db(path(QStringLiteral("store.db")));
    // Shared by both dialogs below, which are never alive at the same time.
    RenderLog log;
    const QString folder = path(QStringLiteral("salida"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("lote.pdf"));
    {
        PrintBatchDialog dialog(nullptr, 50, 30, log.callback(), &db);
        // No outcome is reported before a job has run.
        QVERIFY(dialog.outcome().isEmpty());
        dialog.qty->setValue(2);
        _script.save_name = file;
        dialog.save_pdf_btn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The outcome names the full path of the written file.
        QCOMPARE(dialog.outcome(), QStringLiteral("Exportado: ") + file);
        QCOMPARE(read_pdf(file).pages, 2);
    }
    PrintBatchDialog again(nullptr, 50, 30, log.callback(), &db);
    // An empty save name is how the script cancels the save dialog.
    _script.save_name = QString();  // cancels
    again.save_pdf_btn->click();
    // The next proposal combines the folder of the last save with the default name
    // "etiquetas.pdf".
    QCOMPARE(_script.proposed_name, QDir(folder).filePath(QStringLiteral("etiquetas.pdf")));
    // A cancelled save leaves no outcome.
    QVERIFY(again.outcome().isEmpty());
}

void TestPrintBatch::save_pdf_never_goes_over_the_store() {
    // A name that is the store under another spelling (here a link to it) is
    // refused with a warning naming it; the store and the link stay as they were.
    Database db(path(QStringLiteral("store.db")));
    // Writing a setting makes sure store.db has content whose bytes can be compared afterwards.
    db.set_setting(QStringLiteral("probe"), QStringLiteral("1"));
    QFile store(path(QStringLiteral("store.db")));
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();
    // enlace.pdf is a symbolic link that resolves to store.db.
    QVERIFY(QFile::link(path(QStringLiteral("store.db")), path(QStringLiteral("enlace.pdf"))));
    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback(), &db);
    dialog.qty->setValue(2);
    _script.save_name = path(QStringLiteral("enlace.pdf"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.save_pdf_btn->click();
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(_script.warnings.size(), 1);
    // The warning names the file the user picked.
    QVERIFY2(_script.warnings[0].contains(QStringLiteral("enlace.pdf")), qPrintable(_script.warnings[0]));
    QVERIFY(QFileInfo(path(QStringLiteral("enlace.pdf"))).isSymLink());
    QVERIFY(store.open(QIODevice::ReadOnly));
    // The store's bytes are unchanged.
    QCOMPARE(store.readAll(), before);
    // Nothing was drawn, so the refusal came before the job began.
    QVERIFY(log.targets.isEmpty());
}

namespace {

// A job of `count` labels that draws nothing.
class CountedSource : public LabelSource {
public:
    // Reports any 64-bit count and only tallies calls to draw, so a huge job can be set up without
    // real labels.
    explicit CountedSource(qint64 count) : _count(count) {}
    qint64 count() const override { return _count; }
    void draw(qint64, QPainter*, const QRectF&) override { ++drawn; }
    // How many labels were asked to draw.
    int drawn = 0;

private:
    qint64 _count;
};

}  // namespace

void TestPrintBatch::job_too_large_is_refused_with_its_count() {
    // More than a million labels (many products times many copies) is refused
    // before the system dialog opens, with the count in the message.
    PrintBatchDialog dialog(nullptr, 50, 30, RenderCallback());
    // 50000 * 42950 = 2,147,500,000, just above the 32-bit int maximum of 2,147,483,647. It is
    // built as qint64 so the full count can appear in the warning.
    auto source = std::make_unique<CountedSource>(qint64(50000) * 42950);
    CountedSource* counted = source.get();
    dialog.set_source(std::move(source), QStringLiteral("muchos"));
    press_print(dialog);
    QCOMPARE(_script.print_calls, 0);
    // Nothing was drawn and the system dialog was not asked, so the refusal came first.
    QCOMPARE(counted->drawn, 0);
    QCOMPARE(_script.warnings.size(), 1);
    QVERIFY2(_script.warnings[0].contains(QStringLiteral("2147500000")), qPrintable(_script.warnings[0]));
    // The dialog does not accept a job it refused.
    QVERIFY(dialog.result() != QDialog::Accepted);
}

void TestPrintBatch::label_printer_takes_the_job_straight() {
    // A label printer set up on this machine (a TSPL printer on a device
    // file): chosen under "Impresora", it prints rolls at its resolution,
    // "Imprimir" sends it the job without the system dialog (7 copies: one
    // picture and a count), and "Guardar como TSPL…" writes the same job to a file.
    Database db(path(QStringLiteral("store.db")));
    // An empty file at the device path. Bytes sent to the printer are read back from it.
    const QString device = path(QStringLiteral("lp0"));
    {
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    config::LabelPrinter printer;
    printer.name = QStringLiteral("Mostrador");
    printer.language = config::LabelPrinter::Language::Tspl;
    printer.dpi = 300;
    printer.connection = config::LabelPrinter::Connection::Device;
    printer.address = device;
    // Saved to this machine's settings. The guard below clears the list when the test ends,
    // whether it passes or fails.
    config::save_label_printers({printer});
    const auto forget = qScopeGuard([] { config::save_label_printers({}); });

    RenderLog log;
    PrintBatchDialog dialog(nullptr, 50, 30, log.callback(), &db);
    // The system printer, each configured printer with its language, then an entry that opens the
    // label printers window.
    QCOMPARE(dialog.printer_combo->count(), 3);
    QCOMPARE(dialog.printer_combo->itemText(0), QStringLiteral("Impresora del sistema"));
    QCOMPARE(dialog.printer_combo->itemText(1), QStringLiteral("Mostrador (TSPL)"));
    QCOMPARE(dialog.printer_combo->itemText(2), QStringLiteral("Impresoras de etiquetas…"));
    QVERIFY(!dialog.label_printer());
    QVERIFY(dialog.save_label_btn->isHidden());

    dialog.mode_sheet->setChecked(true);
    dialog.printer_combo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the signal
    // is emitted by hand to run the dialog's handler.
    emit dialog.printer_combo->activated(1);
    QVERIFY(dialog.label_printer());
    // Choosing a label printer forces roll mode, disables sheets, and takes the printer's 300 dpi.
    QVERIFY(dialog.mode_roll->isChecked());
    QVERIFY(!dialog.mode_sheet->isEnabled());
    QCOMPARE(dialog.pdf_dpi(), 300);
    QVERIFY(!dialog.save_label_btn->isHidden());
    QCOMPARE(dialog.save_label_btn->text(), QStringLiteral("Guardar como TSPL…"));

    dialog.qty->setValue(7);
    _script.save_name = path(QStringLiteral("lote"));
    // The bare name "lote" is saved with ".tspl" added.
    dialog.save_label_btn->click();
    QCOMPARE(dialog.outcome(), QStringLiteral("Exportado: ") + path(QStringLiteral("lote.tspl")));
    QFile saved(path(QStringLiteral("lote.tspl")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray file_bytes = saved.readAll();
    // One label's picture (its bands of ink), printed seven times.
    QCOMPARE(file_bytes.count("CLS\r\n"), 1);
    QVERIFY(file_bytes.contains("BITMAP "));
    // A count of 7 on one PRINT command, not seven separate pictures.
    QVERIFY(file_bytes.contains("\r\nPRINT 7\r\n"));

    PrintBatchDialog again(nullptr, 50, 30, log.callback(), &db);
    // The printer of the last job is chosen again.
    QCOMPARE(again.printer_combo->currentIndex(), 1);
    again.qty->setValue(7);
    press_print(again);
    QCOMPARE(again.result(), int(QDialog::Accepted));
    // The system print dialog is never asked.
    QCOMPARE(_script.print_calls, 0);
    QCOMPARE(again.outcome(), QStringLiteral("Enviado a la impresora"));
    QFile sent(device);
    QVERIFY(sent.open(QIODevice::ReadOnly));
    // The bytes sent to the device equal the saved file, so both paths build the same job.
    QCOMPARE(sent.readAll(), file_bytes);
    QVERIFY(_script.warnings.isEmpty());
}

void TestPrintBatch::label_printers_window_keeps_this_machine_s_printers() {
    // "Añadir" makes a printer, the form edits it, "Guardar" writes the list
    // to config.json; settings that cannot work keep the window open and say
    // why; the test label goes to the printer as the form stands.
    config::save_label_printers({});
    const auto forget = qScopeGuard([] { config::save_label_printers({}); });
    const QString device = path(QStringLiteral("lp0"));
    {
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    LabelPrintersDialog dialog(nullptr);
    QCOMPARE(dialog.list->count(), 0);
    // The form stays disabled until there is a printer to edit.
    QVERIFY(!dialog.name_edit->isEnabled());
    dialog.add_btn->click();
    QCOMPARE(dialog.list->count(), 1);
    QCOMPARE(dialog.name_edit->text(), QStringLiteral("Impresora de etiquetas"));
    dialog.name_edit->setText(QStringLiteral("Bodega"));
    // Languages are found by their enum value stored as item data.
    dialog.language_combo->setCurrentIndex(dialog.language_combo->findData(int(config::LabelPrinter::Language::Tspl)));
    // The darkness follows the language's range.
    QCOMPARE(dialog.darkness_spin->minimum(), 1);
    // TSPL's darkness runs from 1 to 15.
    QCOMPARE(dialog.darkness_spin->maximum(), 15);
    dialog.connection_combo->setCurrentIndex(
        dialog.connection_combo->findData(int(config::LabelPrinter::Connection::Network)));
    // This address is refused on accept, with the message below.
    dialog.address_edit->setText(QStringLiteral("impresora:puerto"));
    button_with_role(dialog.buttons, QDialogButtonBox::AcceptRole)->click();
    // The result stays Rejected: the window did not accept the settings.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(_script.warnings,
             QStringList{QStringLiteral("Impresoras de etiquetas|«impresora:puerto» no es una dirección de red "
                                        "(anfitrión:puerto).")});
    // Nothing reached the settings file.
    QVERIFY(config::label_printers().empty());

    dialog.connection_combo->setCurrentIndex(
        dialog.connection_combo->findData(int(config::LabelPrinter::Connection::Device)));
    dialog.address_edit->setText(device);
    // The test label uses the form as it stands, although the saved list is still empty.
    dialog.test_btn->click();
    QFile sent(device);
    QVERIFY(sent.open(QIODevice::ReadOnly));
    const QByteArray bytes = sent.readAll();
    // The test label is 50 x 30 mm.
    QVERIFY2(bytes.startsWith("SIZE 50 mm,30 mm\r\n"), bytes.left(40).constData());
    QVERIFY(bytes.contains("\r\nPRINT 1\r\n"));
    // Still only the earlier warning; sending the test label added none.
    QCOMPARE(_script.warnings.size(), 1);
    QCOMPARE(dialog.test_result->text(), QStringLiteral("Etiqueta de prueba enviada a %1.").arg(device));

    button_with_role(dialog.buttons, QDialogButtonBox::AcceptRole)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The list is written only on accept, and holds the one printer as edited.
    const std::vector<config::LabelPrinter> saved = config::label_printers();
    QCOMPARE(saved.size(), std::size_t(1));
    QCOMPARE(saved[0].name, QStringLiteral("Bodega"));
    QCOMPARE(int(saved[0].language), int(config::LabelPrinter::Language::Tspl));
    QCOMPARE(int(saved[0].connection), int(config::LabelPrinter::Connection::Device));
    QCOMPARE(saved[0].address, device);
}

#include "test_print_batch.moc"
