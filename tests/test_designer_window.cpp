// The designer window driven through its widgets over a real store in a
// temporary folder, under the offscreen platform. Modal dialogs are answered
// by a scripted Dialogs subclass.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "base/config.h"
#include "barcode/barcodes.h"
#include "base/config.h"
#include "store/database.h"
#include "scene/items.h"
#include "scene/label_scene.h"
#include "scene/label_document.h"
#include "base/i18n.h"
#include "ui/designer/label_view.h"
#include "ui/designer/barcode_field.h"
#include "ui/designer/designer_window.h"
#include "ui/designer/output_actions.h"
#include "ui/designer/property_panel.h"
#include "stock/catalogue.h"
#include "ui/common/dialogs.h"
#include "ui/print/print_batch.h"

namespace {

// The code a new label's barcode starts with. question() recognises the output confirmation about
// it by these same digits. Several tests expect the barcode to still hold it after actions that
// must not reach the element.
const QString SAMPLE = QStringLiteral("4006381333931");

// Answers every dialog from a script and records what was asked. Unscripted
// dialogs answer like a cancel.
class FakeDialogs : public Dialogs {
public:
    // One recorded dialog request. Each method packs its extra arguments into text, for example
    // the proposed name and the filter joined by a bar, so a test compares a single string.
    struct Call {
        QString title;
        QString text;  // label, proposed name or message
        QColor initial;
        bool alpha = false;
    };

    // Each queue is consumed front first, one answer per dialog. An empty queue gives that
    // dialog's cancel answer: an empty file name, an invalid colour, no text, or Cancel.
    std::deque<QString> save_names;
    std::deque<QString> open_names;
    std::deque<QColor> colors;
    std::deque<std::optional<QString>> inputs;
    std::deque<QMessageBox::StandardButton> answers;
    // While false, print() reports the system print dialog as cancelled and nothing is written.
    bool accept_print = false;
    std::optional<Template> stock;  // what the stock chooser answers; none: cancelled
    // Counted on every call whatever is answered, so a test can check that the stock chooser was
    // opened exactly once.
    int stock_calls = 0;
    QString pdf_path;   // where an accepted print job is written
    // check() makes every scripted dialog throw except warning(), which records without looking at
    // this flag. A test that sets it can therefore still see any warning a handler raised after
    // the failure.
    bool fail = false;  // every dialog throws

    // Every request is appended before its answer is taken, so a cancelled dialog is still
    // counted.
    QList<Call> save_calls, open_calls, color_calls, input_calls, warnings, questions;
    int print_calls = 0;
    // Copied from the printer before the accept check, so even a cancelled print shows the page
    // layout the window prepared.
    QPageLayout print_layout;

    QString save_file_name(QWidget*, const QString& title, const QString& proposed,
                           const QString& filter) override {
        check();
        // The proposed name and the filter are joined with a bar. The export test expects the
        // design name followed by ".png|Imagen PNG (*.png)".
        save_calls.append({title, proposed + QLatin1Char('|') + filter, {}, false});
        return take(save_names);
    }
    QString open_file_name(QWidget*, const QString& title, const QString&, const QString& filter) override {
        check();
        // Only the filter is kept as text; the starting-folder argument is dropped.
        open_calls.append({title, filter, {}, false});
        return take(open_names);
    }
    QColor color(QWidget*, const QColor& initial, const QString& title, bool alpha) override {
        check();
        color_calls.append({title, {}, initial, alpha});
        // An invalid QColor is what a cancelled colour dialog returns. The colour tests expect the
        // element to keep its colour in that case.
        if (colors.empty()) return {};
        QColor c = colors.front();
        colors.pop_front();
        return c;
    }
    std::optional<QString> text_input(QWidget*, const QString& title, const QString& label,
                                      const QString& text) override {
        check();
        // Stored as label|text, so a test can compare "Nombre del diseño:|Etiqueta sin título" in
        // one string.
        input_calls.append({title, label + QLatin1Char('|') + text, {}, false});
        // An empty queue answers like the user pressing Cancel. A queued empty or blank string is
        // returned as typed, and the save tests expect that to store nothing too.
        if (inputs.empty()) return std::nullopt;
        auto answer = inputs.front();
        inputs.pop_front();
        return answer;
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        warnings.append({title, text, {}, false});
    }
    // The sample-code question before output goes ahead unrecorded; other
    // questions take the queued answers, then Cancel.
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override {
        check();
        // The match is on the literal digits, whatever the title. Any question mentioning that
        // code answers Yes and is not recorded, so queued answers are left for the questions a
        // test scripts.
        if (text.contains(QStringLiteral("4006381333931"))) return QMessageBox::Yes;
        questions.append({title, text, {}, false});
        // Cancel by default: the unsaved-changes question on closing and the overwrite question on
        // saving both stop there unless a test queues another answer.
        if (answers.empty()) return QMessageBox::Cancel;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<Template> choose_stock(QWidget*, const std::vector<Template>&) override {
        check();
        ++stock_calls;
        // The same optional is returned on every call and is never consumed, so two calls get the
        // same stock.
        return stock;
    }
    // Choices take the queued answers (button indices), then what Escape answers.
    std::deque<int> choices;
    struct Choice {
        QString title, text;
        QStringList buttons;
        int default_index = -1;
    };
    QList<Choice> choice_calls;
    int choice(QWidget*, const QString& title, const QString& text, const QStringList& buttons, int default_index,
               int cancel_index) override {
        check();
        // The default index is kept so the print test can see which printer is offered first.
        choice_calls.append({title, text, buttons, default_index});
        if (choices.empty()) return cancel_index;
        const int answer = choices.front();
        choices.pop_front();
        return answer;
    }
    bool print(QPrinter* printer, QWidget*) override {
        check();
        ++print_calls;
        // Taken before the accept check so a cancelled dialog still shows the layout the window
        // set up.
        print_layout = printer->pageLayout();
        if (!accept_print) return false;
        // The user's printer path, redirected into a PDF file.
        printer->setOutputFormat(QPrinter::PdfFormat);
        // The file is the test's pdf_path. When that path lies below a regular file, the print
        // test expects painting to fail to begin.
        printer->setOutputFileName(pdf_path);
        // Set again after the format change, so the written PDF carries the page size and margins
        // the window gave the printer.
        printer->setPageLayout(print_layout);
        return true;
    }

private:
    void check() const {
        // The std::runtime_error is raised inside the window's own handler.
        // failing_dialogs_abandon_only_that_action expects the window to catch it there.
        if (fail) throw std::runtime_error("dialog failure");
    }
    // Pops one queued answer. An empty queue yields an empty string, which the window takes as a
    // cancelled file dialog.
    static QString take(std::deque<QString>& queue) {
        if (queue.empty()) return {};
        QString value = queue.front();
        queue.pop_front();
        return value;
    }
};

// Collects the content elements of one item type. qgraphicsitem_cast matches on type(), and the
// list keeps the scene's order, which new_window_state shows to be topmost first.
template <typename T>
QList<T*> elements(const DesignerWindow& window) {
    QList<T*> found;
    for (ResizableItem* item : window.scene()->content_items())
        if (auto* typed = qgraphicsitem_cast<T*>(item)) found.append(typed);
    return found;
}

// The element the panel shows: the topmost selected one that is no image.
ResizableItem* panel_element(const DesignerWindow& window) {
    // Null when nothing is selected or only images are. add_image relies on this to show that an
    // image leaves the text and box groups hidden.
    for (ResizableItem* item : window.scene()->content_items())
        if (item->isSelected() && item->type() != ImageItem::Type) return item;
    return nullptr;
}

QString symbology_of(const DesignerWindow& window) {
    // The item data is the symbology key such as "CODE128", not the translated name the user sees.
    return window.symbology_combo()->currentData().toString();
}

TextItem* name_text(const DesignerWindow& window) {
    // The name text is found by its role, not by position, because additions and deletions change
    // the stacking order.
    for (TextItem* text : elements<TextItem>(window))
        if (text->role() == QLatin1String("name")) return text;
    return nullptr;
}

QString status_text(const DesignerWindow& window) {
    // Uses findChild instead of QMainWindow::statusBar(), because statusBar() creates a bar when
    // there is none. new_window_state checks that a fresh window has no bar.
    auto* bar = window.findChild<QStatusBar*>();
    return bar ? bar->currentMessage() : QString();
}

void select_only(DesignerWindow& window, const QList<QGraphicsItem*>& items) {
    // Clears the selection first, so afterwards exactly the given items are selected.
    window.scene()->clearSelection();
    for (QGraphicsItem* item : items) item->setSelected(true);
}

void choose_symbology(DesignerWindow& window, const QString& key) {
    // findData looks up the key stored as item data. Setting the index emits the change, which the
    // window handles without waiting for the debounce.
    const int index = window.symbology_combo()->findData(key);
    QVERIFY(index >= 0);
    window.symbology_combo()->setCurrentIndex(index);
}

nlohmann::json parse(const QString& text) {
    // Throws nlohmann::json::parse_error on malformed text, which fails the running test.
    return nlohmann::json::parse(text.toStdString());
}

QString str(const nlohmann::json& value) {
    // get<std::string> throws when the value is not a string, for example a null read from a
    // missing key.
    return QString::fromStdString(value.get<std::string>());
}

// Builds one barcode element record as JSON text: a 30 × 10 mm unrotated box at x 1, y 2 by
// default, with show_text on. The two-argument arg() fills %3 with the code and %4 with the key.
QString barcode_record(const QString& code, const QString& key, double x = 1, double y = 2) {
    return QStringLiteral(
               R"({"kind": "barcode", "x": %1, "y": %2, "w": 30, "h": 10, "rot": 0, "code": "%3", )"
               R"("symbology": "%4", "show_text": true})")
        .arg(x)
        .arg(y)
        .arg(code, key);
}

// The area, in square millimetres, that `item` covers of the other elements.
double covered_mm2(const DesignerWindow& window, const ResizableItem* item) {
    // Sums the intersection of the item's axis-aligned scene bounding rect with each other
    // element's. Overlaps among the others are not counted. A 40 × 6 text sharing a 10 × 6 strip
    // with one box gives 60.
    double area = 0;
    const QRectF place = item->sceneBoundingRect();
    for (const ResizableItem* other : window.scene()->content_items()) {
        if (other == item) continue;
        const QRectF common = place.intersected(other->sceneBoundingRect());
        if (!common.isEmpty()) area += common.width() * common.height();
    }
    return area;
}

bool on_label(const DesignerWindow& window, const ResizableItem* item) {
    // The label rectangle starts at the scene origin. contains() demands the whole bounding rect,
    // so an element reaching past any edge is off the label.
    return QRectF(0, 0, window.scene()->width_mm(), window.scene()->height_mm())
        .contains(item->sceneBoundingRect());
}

bool is_white(QRgb pixel) {
    // Near-white rather than exactly 255, so antialiasing or JPEG rounding of the paper still
    // counts as white.
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

bool has_dark_pixel(const QImage& image) {
    // A gray value below 64 means a dark bar or text pixel was drawn. The scan stops at the first
    // one found.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64) return true;
    return false;
}

}  // namespace

// Each test gets a fresh temporary folder, store and scripted dialogs from init(), with the
// Spanish interface. The helpers below open windows on that store.
class TestDesignerWindow : public QObject {
    Q_OBJECT

private:
    // Owns the folder holding the store file and the images tests write. It is destroyed last in
    // cleanup.
    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<Database> _db;
    // Not owning: set_dialogs takes the object. The pointer is cleared in cleanup once the dialogs
    // are replaced.
    FakeDialogs* _fake = nullptr;

    std::unique_ptr<DesignerWindow> open(std::optional<qint64> id = std::nullopt) {
        // std::nullopt opens a new untitled label; an id loads that stored design. Building with
        // an unreadable design throws, as unreadable_design_fails_construction checks.
        auto window = std::make_unique<DesignerWindow>(*_db, id);
        window->show();
        // A window that is never exposed only warns, and the test goes on. The view fitting is
        // scheduled after showing.
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
        return window;
    }
    QString write_png(int w, int h, const QString& name) {
        // Solid red at the given pixel size. Only the aspect ratio matters to the image-sizing
        // expectations.
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = _tmp->filePath(name);
        image.save(path);
        return path;
    }
    qint64 store(const QString& items, double w = 50, double h = 30,
                 const QString& name = QStringLiteral("Stored")) {
        // Wraps the comma-joined records in an items list and returns the new design's id. An
        // empty string gives {"items": []}, which stored_size_round_trip expects back unchanged.
        // The size defaults to the 50 × 30 of a new label.
        return _db->save_design(name, w, h, QStringLiteral(R"({"items": [%1]})").arg(items));
    }

private slots:
    void init() {
        // Printing settings are this computer's (config.json): each test starts without them.
        QFile::remove(config::config_file());
        _tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(_tmp->isValid());
        // saving_over_another_copys_change_asks_first opens this same file with a second Database,
        // acting as another copy of the program.
        _db = std::make_unique<Database>(_tmp->filePath(QStringLiteral("orlimba.db")));
        auto fake = std::make_unique<FakeDialogs>();
        _fake = fake.get();
        set_dialogs(std::move(fake));
        // The assertions expect Spanish texts by default. Tests that switch language rely on
        // cleanup to switch back.
        i18n::set_language(QStringLiteral("es"));
    }
    void cleanup() {
        // The dialogs go first, before the store and folder, so no window code can reach the
        // scripted object after it is freed.
        set_dialogs(nullptr);
        _fake = nullptr;
        i18n::set_language(QStringLiteral("es"));
        // The store is closed before its folder is deleted.
        _db.reset();
        _tmp.reset();
    }

    // --- The window ------------------------------------------------------------

    void new_window_state() {
        DesignerWindow window(*_db);  // not shown: building alone must run no handler
        QCOMPARE(window.windowTitle(), QStringLiteral("Orlimba — Diseñador de etiquetas"));
        // 1120 × 700 where the screen has room, never wider or taller than its free area.
        const QRect free = window.screen()->availableGeometry();
        QCOMPARE(window.height(), 700);
        // The width is capped at two pixels less than the screen's free width. Wherever the free
        // width is 1122 or more, the window is exactly 1120 wide.
        QCOMPARE(window.width(), std::min(1120, free.width() - 2));
        QVERIFY(window.width() <= free.width());
        QCOMPARE(window.design_name(), QStringLiteral("Etiqueta sin título"));
        QVERIFY(!window.design_id());
        QCOMPARE(window.scene()->width_mm(), 50.0);
        QCOMPARE(window.scene()->height_mm(), 30.0);
        QVERIFY(window.scene()->selectedItems().isEmpty());
        // No status bar exists until a message is shown, and status_text returns an empty string
        // then.
        QVERIFY(window.findChild<QStatusBar*>() == nullptr);

        // Barcode (added later, so topmost) first, then the name text.
        const QList<ResizableItem*> items = window.scene()->content_items();
        QCOMPARE(items.size(), 2);
        auto* barcode = qgraphicsitem_cast<BarcodeItem*>(items[0]);
        auto* name = qgraphicsitem_cast<TextItem*>(items[1]);
        QVERIFY(barcode && name);
        QCOMPARE(window.barcode_item(), barcode);
        QCOMPARE(name->text(), QStringLiteral("Nombre del producto"));
        QCOMPARE(name->role(), QStringLiteral("name"));
        QVERIFY(name->bold());
        // The name text spans 44 of the label's 50 mm from x = 3, leaving 3 mm on each side. The
        // barcode, 42.5 wide at x = 3.75, leaves 3.75 mm on each side, so both are centred across.
        QCOMPARE(name->w(), 44.0);
        QCOMPARE(name->h(), 4.8);
        QCOMPARE(name->pos(), QPointF(3.0, 1.8));
        QCOMPARE(barcode->code(), SAMPLE);
        QCOMPARE(barcode->symbology(), QStringLiteral("CODE128"));
        QCOMPARE(barcode->w(), 42.5);
        QCOMPARE(barcode->h(), 14.4);
        QCOMPARE(barcode->pos(), QPointF(3.75, 10.8));
        QVERIFY(!barcode->is_placeholder());

        QVERIFY(window.element_box()->isHidden());
        QVERIFY(window.text_box()->isHidden());
        QVERIFY(window.shape_box()->isHidden());
        QVERIFY(!window.size_box()->isHidden());
        QVERIFY(!window.barcode_box()->isHidden());
        QVERIFY(window.code_error()->text().isEmpty());
        // A new 50 x 30 label names the stock of its size.
        QCOMPARE(window.template_combo()->currentText(), QStringLiteral("Térmica 50×30 mm"));
        QCOMPARE(window.template_combo()->itemText(0), QStringLiteral("Personalizado"));
        QVERIFY(!window.template_combo()->itemData(0).isValid());
        // Sixteen entries: "Personalizado" with no data, thirteen stocks at indices 1 to 13, then
        // the two entries that open the stock chooser.
        QCOMPARE(window.template_combo()->count(), 16);
        QCOMPARE(window.template_combo()->itemText(1), QStringLiteral("Térmica 40×25 mm"));
        QCOMPARE(window.template_combo()->itemText(14), QStringLiteral("Escalar el diseño…"));
        QCOMPARE(window.template_combo()->itemText(15), QStringLiteral("Más plantillas…"));
        QVERIFY(!window.property_panel()->scale_check()->isChecked());
        QCOMPARE(symbology_of(window), QStringLiteral("CODE128"));
        // Twelve symbologies. The keys are the item data and the translated names are the item
        // text.
        QCOMPARE(window.symbology_combo()->count(), 12);
        QCOMPARE(window.symbology_combo()->itemData(6).toString(), QStringLiteral("QR"));
        QCOMPARE(window.symbology_combo()->itemData(7).toString(), QStringLiteral("GS1_128"));
        QCOMPARE(window.symbology_combo()->itemText(8), QStringLiteral("GS1 DataBar omnidireccional"));
        QCOMPARE(window.symbology_combo()->itemData(11).toString(), QStringLiteral("GS1_DATAMATRIX"));
        QCOMPARE(window.code_edit()->text(), SAMPLE);
        QCOMPARE(window.width_spin()->value(), 50.0);
        QCOMPARE(window.height_spin()->value(), 30.0);
        QCOMPARE(window.width_spin()->suffix(), QStringLiteral(" mm"));
        QCOMPARE(window.width_spin()->decimals(), 1);
        QCOMPARE(window.width_spin()->minimum(), 10.0);
        QCOMPARE(window.width_spin()->maximum(), 300.0);
        QCOMPARE(window.panel()->minimumWidth(), 300);
        QCOMPARE(window.panel()->maximumWidth(), 300);
        // Single-shot at 180 ms. Keystrokes leave it running, and only its one timeout updates the
        // barcode.
        QVERIFY(!window.debounce_timer()->isActive());
        QVERIFY(window.debounce_timer()->isSingleShot());
        QCOMPARE(window.debounce_timer()->interval(), 180);
        // The language menu and the units of lengths.
        QCOMPARE(window.menuBar()->actions().size(), 2);
        QCOMPARE(window.menuBar()->actions().at(0)->text(), QStringLiteral("Idioma"));
        QCOMPARE(window.menuBar()->actions().at(1)->text(), QStringLiteral("Unidades"));
    }

    void toolbar_entries() {
        DesignerWindow window(*_db);
        QToolBar* bar = window.toolbar();
        QVERIFY(!bar->isMovable());
        QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
        QStringList entries;
        for (QAction* action : bar->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
            // Every entry shows an icon of the desktop's theme (or the bundled copy).
            QVERIFY(action->isSeparator() || !action->icon().isNull());
        }
        // Standard key sequences resolve per platform. Fitting has no standard sequence, so it is
        // compared as Ctrl+0.
        QCOMPARE(window.save_action()->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(window.undo_action()->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(window.print_action()->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(window.zoom_in_action()->shortcut(), QKeySequence(QKeySequence::ZoomIn));
        QCOMPARE(window.zoom_out_action()->shortcut(), QKeySequence(QKeySequence::ZoomOut));
        QCOMPARE(window.fit_action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
        QCOMPARE(entries,
                 QStringList({QStringLiteral("← Mis etiquetas"), QStringLiteral("|"),
                              QStringLiteral("Guardar"), QStringLiteral("Guardar como…"),
                              QStringLiteral("Deshacer"), QStringLiteral("Rehacer"), QStringLiteral("|"),
                              QStringLiteral("Acercar +"), QStringLiteral("Alejar −"),
                              QStringLiteral("Ajustar"), QStringLiteral("|"), QStringLiteral("Imprimir…"),
                              QStringLiteral("Imprimir varias…"), QStringLiteral("Exportar PNG…"),
                              QStringLiteral("Exportar PDF…")}));

        // The zoom entries reach the view.
        window.zoom_in_action()->trigger();
        // Each zoom step multiplies or divides by 1.25. From 6.0, zooming in gives 7.5, and two
        // steps out give 7.5 / 1.25 / 1.25 = 4.8.
        QCOMPARE(window.view()->zoom(), 7.5);
        window.zoom_out_action()->trigger();
        window.zoom_out_action()->trigger();
        QCOMPARE(window.view()->zoom(), 4.8);
    }

    // A new label's own texts (the name placeholder, the stock names) are in
    // the interface language too.
    void english_interface_and_new_label_texts() {
        // Set before the window is built, so every text it makes during construction comes out in
        // English.
        i18n::set_language(QStringLiteral("en"));
        auto window = open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Orlimba — Label designer"));
        QCOMPARE(window->back_action()->text(), QStringLiteral("← My labels"));
        QCOMPARE(window->design_name(), QStringLiteral("Untitled label"));
        QCOMPARE(window->add_text_btn()->text(), QStringLiteral("＋ Text"));
        QCOMPARE(window->rotate_left_btn()->text(), QStringLiteral("⟲ 90°"));
        QCOMPARE(window->template_combo()->itemText(0), QStringLiteral("Custom"));
        QCOMPARE(window->template_combo()->itemText(1), QStringLiteral("Thermal 40×25 mm"));
        QCOMPARE(window->template_combo()->itemText(14), QStringLiteral("Scale the design…"));
        QCOMPARE(window->template_combo()->itemText(15), QStringLiteral("More templates…"));
        QCOMPARE(window->property_panel()->scale_check()->text(), QStringLiteral("Scale the design"));
        QCOMPARE(window->symbology_combo()->itemText(0), QStringLiteral("Code 128 (free text)"));
        QCOMPARE(name_text(*window)->text(), QStringLiteral("Product name"));

        // A new text element holds the translated word "Text", not "Texto".
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        auto* added = qgraphicsitem_cast<TextItem*>(panel_element(*window));
        QVERIFY(added);
        QCOMPARE(added->text(), QStringLiteral("Text"));

        // The colour dialog's title is in the interface language, like its button.
        QCOMPARE(window->text_color_btn()->text(), QStringLiteral("Text color"));
        QTest::mouseClick(window->text_color_btn(), Qt::LeftButton);
        QCOMPARE(_fake->color_calls.size(), 1);
        QCOMPARE(_fake->color_calls[0].title, QStringLiteral("Text color"));

        // Save as proposes the English untitled name.
        window->save_action()->trigger();
        QCOMPARE(_fake->input_calls.size(), 1);
        QCOMPARE(_fake->input_calls[0].title, QStringLiteral("Save design"));
        QCOMPARE(_fake->input_calls[0].text, QStringLiteral("Design name:|Untitled label"));
    }

    void closing_calls_on_close_once_data() {
        QTest::addColumn<bool>("through_toolbar");
        QTest::addColumn<bool>("with_callback");
        QTest::newRow("back entry") << true << true;
        QTest::newRow("close button") << false << true;
        QTest::newRow("back entry, no callback") << true << false;
        QTest::newRow("close button, no callback") << false << false;
    }
    void closing_calls_on_close_once() {
        QFETCH(bool, through_toolbar);
        QFETCH(bool, with_callback);
        auto window = open();
        // Discard is queued before closing. Without it question() answers Cancel and the window
        // would stay open.
        window->add_rect_btn()->click();  // an unsaved edit: the question comes, "Descartar" closes
        _fake->answers.push_back(QMessageBox::Discard);
        QList<DesignerWindow*> calls;
        // Left unset in two rows to show that closing works without a callback.
        if (with_callback) window->on_close = [&calls](DesignerWindow* w) { calls.append(w); };
        if (through_toolbar)
            window->back_action()->trigger();
        else
            QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QCOMPARE(calls.size(), with_callback ? 1 : 0);
        if (with_callback) QCOMPARE(calls[0], window.get());
        // No name prompt: discarding does not save.
        QVERIFY(_fake->input_calls.isEmpty());
        QCOMPARE(_fake->questions.size(), 1);
        // Nothing reaches the store when the edit is discarded.
        QVERIFY(_db->list_designs().empty());
    }

    void failing_close_callback_still_closes() {
        auto window = open();
        int calls = 0;
        // The callback throws. Closing must catch the exception and still hide the window.
        window->on_close = [&calls](DesignerWindow*) {
            ++calls;
            throw std::runtime_error("coordinator failure");
        };
        try {
            window->back_action()->trigger();
        } catch (...) {
            QFAIL("an exception escaped the close handling");
        }
        QCOMPARE(calls, 1);
        QVERIFY(!window->isVisible());
    }

    void fit_runs_after_opening() {
        DesignerWindow window(*_db);
        // Before it is shown, the view uses the stored zoom factor of 6 as its scale. The fit that
        // changes the scale is scheduled only after showing.
        QCOMPARE(window.view()->transform().m11(), 6.0);
        window.show();
        // 60 ms later the view is fitted; the stored zoom factor stays.
        QTRY_VERIFY(window.view()->transform().m11() != 6.0);
        // zoom() reports the factor the zoom buttons step from. Fitting leaves it at 6 even though
        // the transform changed.
        QCOMPARE(window.view()->zoom(), 6.0);
    }

    // --- Panel synchronisation, templates, resizing ------------------------------

    void panel_follows_selection_data() {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("element_group");
        QTest::addColumn<bool>("text_group");
        QTest::addColumn<bool>("box_group");
        QTest::newRow("nothing") << QStringList() << false << false << false;
        QTest::newRow("barcode") << QStringList{"barcode"} << true << false << false;
        QTest::newRow("text") << QStringList{"text"} << true << true << false;
        QTest::newRow("box") << QStringList{"rect"} << true << false << true;
        // An image has no properties of its own, but turns and centres.
        QTest::newRow("image only") << QStringList{"image"} << true << false << false;
        QTest::newRow("image and text") << QStringList{"image", "text"} << true << true << false;
    }
    void panel_follows_selection() {
        QFETCH(QStringList, selected);
        QFETCH(bool, element_group);
        QFETCH(bool, text_group);
        QFETCH(bool, box_group);
        auto window = open();
        auto* rect = new RectItem(10, 5);
        // These bytes are not a decodable image, yet the item is still added. The selection panel
        // is tested without loading a picture.
        auto* image = new ImageItem(QByteArray("not an image"), QStringLiteral("raster"), 10.0, 10.0);
        window->scene()->addItem(rect);
        window->scene()->addItem(image);
        // Two lines, to show that the panel's text field takes the whole multi-line text.
        name_text(*window)->set_text(QStringLiteral("Leche\nentera"));
        const QMap<QString, QGraphicsItem*> by_kind{{"barcode", window->barcode_item()},
                                                    {"text", name_text(*window)},
                                                    {"rect", rect},
                                                    {"image", image}};
        QList<QGraphicsItem*> items;
        // Rows name their elements by kind, and the map turns each kind into the item created
        // above.
        for (const QString& kind : selected) items.append(by_kind.value(kind));
        window->add_text_btn()->click();  // selection changes twice
        select_only(*window, items);

        // isVisible rather than isHidden: the window is shown, so visible means on screen.
        QCOMPARE(window->element_box()->isVisible(), element_group);
        QCOMPARE(window->text_box()->isVisible(), text_group);
        QCOMPARE(window->shape_box()->isVisible(), box_group);
        QVERIFY(window->size_box()->isVisible());
        QVERIFY(window->barcode_box()->isVisible());
        if (text_group) QCOMPARE(window->text_edit()->toPlainText(), QStringLiteral("Leche\nentera"));
        // Selecting the barcode loads nothing into the barcode fields.
        QCOMPARE(window->code_edit()->text(), SAMPLE);
        QCOMPARE(symbology_of(*window), QStringLiteral("CODE128"));
        // Selecting writes nothing back, so no update is scheduled.
        QVERIFY(!window->debounce_timer()->isActive());
    }

    void selecting_another_text_writes_nothing_back() {
        auto window = open();
        TextItem* name = name_text(*window);
        window->add_text_btn()->click();
        auto* other = qgraphicsitem_cast<TextItem*>(panel_element(*window));
        QVERIFY(other);
        // Set directly on the item, past the panel, so the panel must read these values when this
        // text is selected.
        other->set_text(QStringLiteral("Precio"));
        other->set_bold(false);
        other->set_family(QStringLiteral("DejaVu Serif"));
        select_only(*window, {name});
        QCOMPARE(window->text_edit()->toPlainText(), QStringLiteral("Nombre del producto"));
        QVERIFY(window->bold_btn()->isChecked());
        select_only(*window, {other});
        QCOMPARE(window->text_edit()->toPlainText(), QStringLiteral("Precio"));
        QVERIFY(!window->bold_btn()->isChecked());
        // Neither element was written to by the panel filling itself.
        QCOMPARE(name->text(), QStringLiteral("Nombre del producto"));
        QCOMPARE(other->text(), QStringLiteral("Precio"));
        QVERIFY(name->bold());
        QVERIFY(!other->bold());
        QCOMPARE(other->family(), QStringLiteral("DejaVu Serif"));
        // The name keeps its default family: the panel did not carry DejaVu Serif across when the
        // selection switched.
        QCOMPARE(name->family(), QStringLiteral("Helvetica"));
    }

    // Any size that is a stock's exactly names it; another size is "Personalizado".
    void template_names_the_stock_of_the_size_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("named");
        QTest::newRow("a new label") << 50.0 << 30.0 << "Térmica 50×30 mm";
        QTest::newRow("DYMO") << 89.0 << 36.0 << "DYMO 99012 (89×36 mm)";
        QTest::newRow("A4 sheet") << 70.0 << 37.0 << "Hoja A4 — 24 etiquetas (70×37)";
        QTest::newRow("Letter sheet") << 66.7 << 25.4 << "Hoja carta — 30 etiquetas (66.7×25.4)";
        QTest::newRow("no stock of that size") << 51.0 << 30.0 << "Personalizado";
    }
    void template_names_the_stock_of_the_size() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QString, named);
        auto window = open();
        // The selector is read once both sides match the row's size.
        window->width_spin()->setValue(w);
        window->height_spin()->setValue(h);
        QCOMPARE(window->template_combo()->currentText(), named);
        // Stored and opened again: the same name.
        _fake->inputs.push_back(QStringLiteral("Tamaño"));
        window->save_action()->trigger();
        QVERIFY(window->design_id());
        auto reopened = open(window->design_id());
        QCOMPARE(reopened->template_combo()->currentText(), named);
    }

    // A stock chosen in "Más plantillas…" goes with the design: saved in
    // its document, shown again when it is opened, undone with the size.
    void chosen_stock_is_kept_with_the_design() {
        std::optional<Template> chosen;
        // The loop keeps the last matching sheet. The chosen stock can therefore differ from the
        // built-in entry of that size, which is what the reopening check relies on.
        for (const Template& stock : stock::installed_catalogue())
            if (stock.is_sheet() && stock.width_mm == 70.0 && stock.height_mm == 37.0) chosen = stock;
        QVERIFY2(chosen, "the catalogue of glabels-data has 70 x 37 mm sheets");
        auto window = open();
        // Counted from whatever the new window starts with, so only the step this choice adds is
        // measured.
        const int steps = window->document()->undo_stack()->count();
        _fake->stock = chosen;
        // Selecting this entry calls choose_stock, which answers with the chosen stock.
        window->template_combo()->setCurrentIndex(window->template_combo()->findText(QStringLiteral("Más plantillas…")));
        QCOMPARE(_fake->stock_calls, 1);
        QCOMPARE(window->template_combo()->currentText(), chosen->name);
        QCOMPARE(window->document()->stock(), chosen->name);
        QCOMPARE(window->scene()->width_mm(), 70.0);
        QCOMPARE(window->document()->undo_stack()->count(), steps + 1);

        _fake->inputs.push_back(QStringLiteral("Hoja"));
        window->save_action()->trigger();
        QVERIFY(window->design_id());
        const QString stored = _db->get_design(*window->design_id())->data;
        // The stock is stored under its own key beside the items.
        QCOMPARE(str(parse(stored)["stock"]), chosen->name);
        // Opened again: that stock, not the first stock of its size.
        auto reopened = open(window->design_id());
        QCOMPARE(reopened->template_combo()->currentText(), chosen->name);
        // Reopening rebuilds exactly the stored text and counts as unmodified.
        QCOMPARE(reopened->document()->document_text(), stored);
        QVERIFY(!reopened->document()->is_modified());

        // Undone with the size; a size typed by hand leaves no stock.
        window->undo_action()->trigger();
        QCOMPARE(window->document()->stock(), QString());
        QCOMPARE(window->template_combo()->currentText(), QStringLiteral("Térmica 50×30 mm"));
        window->redo_action()->trigger();
        QCOMPARE(window->template_combo()->currentText(), chosen->name);
        // 71 mm wide matches no stock, and a size typed by hand clears the remembered one.
        window->width_spin()->setValue(71);
        QCOMPARE(window->document()->stock(), QString());
        QCOMPARE(window->template_combo()->currentText(), QStringLiteral("Personalizado"));
    }

    // "Escalar el diseño": every element's place and size follow the label,
    // in one step; without it, elements that still fit stay where they are.
    void scale_design_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("check box, built-in stock") << "check";
        QTest::newRow("selector entry, chosen stock") << "entry";
        QTest::newRow("check box, size by hand") << "spin";
        QTest::newRow("not scaled") << "none";
    }
    void scale_design() {
        QFETCH(QString, how);
        auto window = open();
        const std::vector<ElementRecord> before = window->document()->design().records;
        const int steps = window->document()->undo_stack()->count();
        // Worked example: the name text, 44 wide at x = 3, becomes 44 × 1.4 = 61.6 wide. Its
        // centre moves to (3 + 22) × 1.4 = 35, so x = 35 − 30.8 = 4.2.
        const double sx = 70.0 / 50.0;
        const double sy = 37.0 / 30.0;
        // The check box is on for "check" and "spin". "entry" scales through the selector entry
        // with the box off, and "none" resizes with it off.
        window->property_panel()->scale_check()->setChecked(how == QLatin1String("check") ||
                                                            how == QLatin1String("spin"));
        if (how == QLatin1String("entry")) {
            _fake->stock = Template(QStringLiteral("Hoja A4 — 24 etiquetas (70×37)"), 70, 37);
            window->template_combo()->setCurrentIndex(
                window->template_combo()->findText(QStringLiteral("Escalar el diseño…")));
            QCOMPARE(_fake->stock_calls, 1);
        } else if (how == QLatin1String("spin")) {
            window->width_spin()->setValue(70);
            window->height_spin()->setValue(37);
        } else {
            // Shared by "check" and "none": the same built-in stock entry, with the check box on
            // or off.
            window->template_combo()->setCurrentIndex(
                window->template_combo()->findText(QStringLiteral("Hoja A4 — 24 etiquetas (70×37)")));
        }
        QCOMPARE(window->scene()->width_mm(), 70.0);
        QCOMPARE(window->scene()->height_mm(), 37.0);
        // One step (a size by hand takes one per side).
        QCOMPARE(window->document()->undo_stack()->count(), steps + (how == QLatin1String("spin") ? 2 : 1));
        const std::vector<ElementRecord> after = window->document()->design().records;
        QCOMPARE(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (how == QLatin1String("none")) {
                // Unscaled, every record, positions included, is unchanged, because all elements
                // of the 50 × 30 label still fit on 70 × 37.
                QCOMPARE(after[i], before[i]);
                continue;
            }
            // Sizes scale per axis. The centre scales rather than the corner, so the position
            // checks use x + w / 2 and y + h / 2.
            QVERIFY(qAbs(after[i].w - before[i].w * sx) < 1e-6);
            QVERIFY(qAbs(after[i].h - before[i].h * sy) < 1e-6);
            QVERIFY(qAbs(after[i].x + after[i].w / 2 - (before[i].x + before[i].w / 2) * sx) < 1e-6);
            QVERIFY(qAbs(after[i].y + after[i].h / 2 - (before[i].y + before[i].h / 2) * sy) < 1e-6);
        }
        // Undone at once: size and elements as they were.
        window->undo_action()->trigger();
        // The spinner path took two steps, one per side, so it needs two undos.
        if (how == QLatin1String("spin")) window->undo_action()->trigger();
        QCOMPARE(window->scene()->width_mm(), 50.0);
        QCOMPARE(window->document()->design().records, before);
    }

    void template_resizes_label_and_custom_keeps_it() {
        auto window = open();
        const QList<QPointF> before{window->barcode_item()->pos(), name_text(*window)->pos()};
        // Counts scene rectangle changes, to show that both sides are applied in a single resize.
        QSignalSpy rects(window->scene(), &QGraphicsScene::sceneRectChanged);
        const int index = window->template_combo()->findText(QStringLiteral("Térmica 100×50 mm"));
        QVERIFY(index > 0);
        window->template_combo()->setCurrentIndex(index);
        QCOMPARE(window->width_spin()->value(), 100.0);
        QCOMPARE(window->height_spin()->value(), 50.0);
        QCOMPARE(window->scene()->width_mm(), 100.0);
        QCOMPARE(window->scene()->height_mm(), 50.0);
        // Both sides at once: one step, one new scene rectangle.
        QCOMPARE(rects.size(), 1);
        // The 100 × 50 label with 18 mm around it: from −18 to 118 across and from −18 to 68 down.
        QCOMPARE(rects[0][0].toRectF(), QRectF(-18, -18, 136, 86));
        // Growing the label moves no element.
        QCOMPARE((QList<QPointF>{window->barcode_item()->pos(), name_text(*window)->pos()}), before);

        // "Personalizado" carries no size and changes nothing.
        window->template_combo()->setCurrentIndex(0);
        QCOMPARE(window->scene()->width_mm(), 100.0);
        QCOMPARE(window->scene()->height_mm(), 50.0);
        QCOMPARE(rects.size(), 1);

        // A spinner edit resizes on its own and leaves the selector alone.
        window->height_spin()->setValue(40.0);
        QCOMPARE(window->scene()->height_mm(), 40.0);
        QCOMPARE(window->template_combo()->currentIndex(), 0);
    }

    // --- Layout help -----------------------------------------------------------------

    void qr_makes_the_barcode_square_and_back() {
        auto window = open();
        BarcodeItem* barcode = window->barcode_item();
        // Kept so the whole record can be compared after two undos.
        const ElementRecord linear = barcode->to_record();  // 42.5 × 14.4 at (3.75, 10.8)
        const QPointF centre = barcode->sceneBoundingRect().center();
        const int steps = window->document()->undo_stack()->count();
        // The box becomes a square whose side is the old height, 14.4, around the same centre. The
        // original centre is 3.75 + 21.25 = 25 across, so the square starts at x = 25 − 7.2 =
        // 17.8.
        choose_symbology(*window, QStringLiteral("QR"));
        QCOMPARE(barcode->symbology(), QStringLiteral("QR"));
        QCOMPARE(barcode->w(), 14.4);
        QCOMPARE(barcode->h(), 14.4);
        QCOMPARE(barcode->sceneBoundingRect().center(), centre);
        QCOMPARE(window->document()->undo_stack()->count(), steps + 1);  // one step with the symbology

        // Back to a linear symbology: the width it had.
        choose_symbology(*window, QStringLiteral("EAN13"));
        QCOMPARE(barcode->symbology(), QStringLiteral("EAN13"));
        QCOMPARE(barcode->w(), linear.w);
        QCOMPARE(barcode->h(), linear.h);
        QCOMPARE(barcode->sceneBoundingRect().center(), centre);

        // One undo gives back the square QR box, a second the first box.
        window->undo_action()->trigger();
        QCOMPARE(barcode->symbology(), QStringLiteral("QR"));
        QCOMPARE(barcode->w(), 14.4);
        window->undo_action()->trigger();
        QCOMPARE(barcode->to_record(), linear);
        // The panel's selector follows the undo back to the symbology the element first had.
        QCOMPARE(symbology_of(*window), QStringLiteral("CODE128"));
    }

    void a_stored_qr_turns_linear_in_proportion() {
        // A QR box that was not squared here (a stored design) gets a
        // linear proportion of its own, kept on the label.
        const qint64 id = store(QStringLiteral(
            R"({"kind": "barcode", "x": 30, "y": 5, "w": 16, "h": 16, "rot": 0, "code": "A1", "symbology": "QR", "show_text": true})"));
        auto window = open(id);
        BarcodeItem* barcode = window->barcode_item();
        QCOMPARE(symbology_of(*window), QStringLiteral("QR"));
        choose_symbology(*window, QStringLiteral("CODE128"));
        QCOMPARE(barcode->h(), 16.0);
        // A linear proportion here means at least twice as wide as high.
        QVERIFY2(barcode->w() >= 2 * barcode->h(), qPrintable(QString::number(barcode->w())));
        QVERIFY(on_label(*window, barcode));
    }

    void shrinking_the_label_brings_elements_back_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("template") << "template";
        QTest::newRow("width field") << "width";
    }
    void shrinking_the_label_brings_elements_back() {
        QFETCH(QString, how);
        // Template for a box record. Fill and border are written as #AARRGGBB hex.
        const QString box = QStringLiteral(
            R"({"kind": "rect", "x": %1, "y": %2, "w": %3, "h": %4, "rot": 0, "fill": "#ffffd54f", "border": "#ff333333"})");
        // On a 100 × 50 label: a box at the right edge, one wider than the
        // small label, one near the origin, and one already hanging over the edge.
        const qint64 id = store(box.arg(70).arg(30).arg(25).arg(15) + QLatin1Char(',') +
                                    box.arg(5).arg(20).arg(60).arg(10) + QLatin1Char(',') +
                                    box.arg(2).arg(2).arg(10).arg(5) + QLatin1Char(',') +
                                    box.arg(-5).arg(40).arg(10).arg(20),
                                100, 50);
        auto window = open(id);
        const QList<ResizableItem*> items = window->scene()->content_items();
        QCOMPARE(items.size(), 4);
        const QString before = window->document()->document_text();
        if (how == QLatin1String("template")) {
            const int index = window->template_combo()->findText(QStringLiteral("Térmica 40×25 mm"));
            QVERIFY(index > 0);
            // One selector change resizes both sides at once, in one undo step.
            window->template_combo()->setCurrentIndex(index);
        } else {
            // Two spinner edits make two resizes and two undo steps, with a 40 × 50 label in
            // between.
            window->width_spin()->setValue(40);
            window->height_spin()->setValue(25);
        }
        QCOMPARE(window->scene()->width_mm(), 40.0);
        QCOMPARE(window->scene()->height_mm(), 25.0);
        // The edge box keeps its place in proportion: 70 × 0.4 = 28, pulled back to 40 − 25.
        QCOMPARE(items[0]->pos(), QPointF(15, 10));
        // The y goes the same way: 30 × 0.5 = 15, pulled back to 25 − 15 = 10. The 25 × 15 size
        // fits and is kept.
        QCOMPARE(items[0]->w(), 25.0);
        // The wide one shrinks to the label's width, keeping its proportion.
        QCOMPARE(items[1]->w(), 40.0);
        // 60 × 10 scaled to 40 wide keeps its 6 : 1 ratio, so it becomes 10 × 40 / 60 = 40 / 6
        // high.
        QCOMPARE(items[1]->h(), 40.0 / 6);
        QCOMPARE(items[1]->x(), 0.0);
        // Inside both labels: untouched. Already over the edge: left where the user put it.
        QCOMPARE(items[2]->pos(), QPointF(2, 2));
        QCOMPARE(items[3]->pos(), QPointF(-5, 40));
        // Only the first three are checked: the fourth started off the label and stays off.
        for (int i = 0; i < 3; ++i) QVERIFY2(on_label(*window, items[i]), qPrintable(QString::number(i)));

        // Undone in as many steps as the size took, the design is back byte for byte.
        const int steps = how == QLatin1String("template") ? 1 : 2;
        for (int i = 0; i < steps; ++i) window->undo_action()->trigger();
        QCOMPARE(window->document()->document_text(), before);
        QCOMPARE(window->scene()->width_mm(), 100.0);
        // The stack is empty again, so the resizes were the only steps since opening.
        QVERIFY(!window->undo_action()->isEnabled());
    }

    void elements_off_the_label_are_marked_and_named_data() {
        QTest::addColumn<QString>("language");
        // The expected hint names each off-label element, topmost first, and shows only a text's
        // first line, between curly quotes.
        QTest::addColumn<QString>("hint");
        // Topmost first: the barcode lies above the name.
        QTest::newRow("es") << "es"
                            << QStringLiteral(
                                   "Fuera de la etiqueta o sobre su borde: código de barras, "
                                   "texto “Precio 4,99 €”.");
        QTest::newRow("en") << "en"
                            << QStringLiteral(
                                   "Outside the label or over its edge: barcode, text “Precio 4,99 €”.");
    }
    void elements_off_the_label_are_marked_and_named() {
        QFETCH(QString, language);
        QFETCH(QString, hint);
        i18n::set_language(language);
        auto window = open();
        // The usual hint, compared again once the elements are back on the label.
        const QString usual = window->hint_label()->text();
        QVERIFY(!usual.isEmpty());
        const QImage clean = window->view()->viewport()->grab().toImage();
        // Counts strongly red pixels. The clean canvas has none, so any found are the off-label
        // marks.
        auto red_pixels = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++count;
                }
            return count;
        };
        QCOMPARE(red_pixels(clean), 0);

        TextItem* name = name_text(*window);
        select_only(*window, {name});
        // Two lines, so the hint must show only "Precio 4,99 €".
        window->text_edit()->setPlainText(QStringLiteral("Precio 4,99 €\nIVA incluido"));
        // Nudged over the right edge, and the barcode over the bottom one.
        name->setPos(10, 1.8);
        window->barcode_item()->setPos(3.75, 20);
        window->scene()->clearSelection();
        // QTRY, because the hint and the marks update only once the event loop runs.
        QTRY_COMPARE(window->hint_label()->text(), hint);
        QTRY_VERIFY(red_pixels(window->view()->viewport()->grab().toImage()) > 50);
        // Output never carries the marks.
        const QImage output = window->output_actions().render_image(100);
        QCOMPARE(red_pixels(output), 0);

        // Back on the label: the usual hint, no marks.
        window->undo_action()->trigger();  // the text
        name->setPos(3, 1.8);
        window->barcode_item()->setPos(3.75, 10.8);
        QTRY_COMPARE(window->hint_label()->text(), usual);
        QTRY_COMPARE(red_pixels(window->view()->viewport()->grab().toImage()), 0);
    }

    void the_view_refits_until_zoomed_by_hand() {
        auto window = open();
        LabelView* view = window->view();
        // True when the whole scene rectangle is visible, within a pixel, and it fills the
        // viewport across or down within 5 pixels.
        auto fills_view = [view, &window] {
            // The whole scene rectangle is seen and fills one direction.
            const QRectF seen = view->mapToScene(view->viewport()->rect()).boundingRect();
            const QRectF scene = window->scene()->sceneRect();
            const double scale = view->transform().m11();
            return seen.adjusted(-1, -1, 1, 1).contains(scene) &&
                   (qAbs(scene.width() * scale - view->viewport()->width()) < 5 ||
                    qAbs(scene.height() * scale - view->viewport()->height()) < 5);
        };
        QTRY_VERIFY(fills_view());
        // Leaves any maximised state so that resize() takes effect.
        window->setWindowState(Qt::WindowNoState);
        window->resize(700, 500);
        QTRY_VERIFY(fills_view());
        const double small = view->transform().m11();
        window->resize(1000, 680);
        QTRY_VERIFY(fills_view());
        // A larger window gives a larger fitted scale.
        QVERIFY(view->transform().m11() > small);

        // Zoomed by hand: resizing leaves the zoom alone.
        window->zoom_in_action()->trigger();
        QCOMPARE(view->transform().m11(), 7.5);
        const QSize zoomed_size = view->size();
        window->resize(750, 520);
        // Waits until the resize has reached the view, so an unchanged scale shows that the refit
        // was skipped.
        QTRY_VERIFY(view->size() != zoomed_size);
        QCOMPARE(view->transform().m11(), 7.5);
        // "Ajustar" fits and follows the window again.
        window->fit_action()->trigger();
        // Fitting takes effect at once, with no wait, and resizes are followed again afterwards.
        QVERIFY(fills_view());
        window->resize(900, 600);
        QTRY_VERIFY(fills_view());
    }

    void size_fields_take_a_point_or_a_comma_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        for (const char* language : {"es", "en"}) {
            // Four rows: each language, with a decimal point and with a comma.
            for (const char* typed : {"66.7", "66,7"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, typed)))
                    << QString::fromLatin1(language) << QString::fromLatin1(typed);
        }
    }
    void size_fields_take_a_point_or_a_comma() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        // The field reads with the locale of the interface's language, as a user's desktop has it.
        const QLocale saved;
        // Set only while the window is built, then restored, so the rest of the run keeps its own
        // default locale.
        QLocale::setDefault(
            QLocale(language == QLatin1String("en") ? QLocale::English : QLocale::Spanish,
                    language == QLatin1String("en") ? QLocale::UnitedStates : QLocale::Spain));
        i18n::set_language(language);
        auto window = open();
        QLocale::setDefault(saved);
        for (QDoubleSpinBox* spin : {window->width_spin(), window->height_spin()}) {
            spin->setFocus();
            // Selecting first makes typing replace the current value instead of adding to it.
            spin->selectAll();
            QTest::keyClicks(spin, typed);
            QTest::keyClick(spin, Qt::Key_Return);
            QCOMPARE(spin->value(), 66.7);
        }
        QCOMPARE(window->scene()->width_mm(), 66.7);
        QCOMPARE(window->scene()->height_mm(), 66.7);
        // Typing goes through the label only once the value is entered: one step per field.
        QCOMPARE(window->document()->undo_stack()->count(), 2);
    }

    // --- Barcode data path --------------------------------------------------------

    void typing_within_debounce_updates_once() {
        auto window = open();
        BarcodeItem* barcode = window->barcode_item();
        QSignalSpy updates(window->debounce_timer(), &QTimer::timeout);
        window->code_edit()->selectAll();
        // Key clicks without Shift type lower-case letters, hence "abc".
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) {
            QTest::keyClick(window->code_edit(), key);
            QVERIFY(window->debounce_timer()->isActive());
        }
        QCOMPARE(window->code_edit()->text(), QStringLiteral("abc"));
        QCOMPARE(updates.size(), 0);
        QCOMPARE(barcode->code(), SAMPLE);  // nothing reaches the element before the pause
        // Waits up to a second for the single timeout.
        QVERIFY(updates.wait(1000));
        QCOMPARE(barcode->code(), QStringLiteral("abc"));
        // Single-shot and not started again: no second update can follow.
        QVERIFY(!window->debounce_timer()->isActive());
        QCOMPARE(updates.size(), 1);
        // The code change is a single undo step.
        QCOMPARE(window->document()->undo_stack()->count(), 1);
    }

    void validation_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("placeholder");
        // Rows: blanks around a valid EAN-13 are trimmed, leaving the sample. A 12-digit body is
        // kept as typed. A wrong check digit, empty input and a short EAN-8 give a message and
        // mark the barcode as a placeholder, while still holding what was typed.
        QTest::newRow("EAN-13 with blanks around") << "EAN13"
                                                   << " 4006381333931 "
                                                   << "" << SAMPLE << false;
        QTest::newRow("EAN-13 body of 12 digits") << "EAN13"
                                                  << "400638133393"
                                                  << ""
                                                  << "400638133393" << false;
        QTest::newRow("EAN-13 wrong check digit")
            << "EAN13"
            << "4006381333932"
            << "Dígito verificador incorrecto: para 400638133393 debería ser 1."
            << "4006381333932" << true;
        QTest::newRow("empty") << "CODE128"
                               << ""
                               << "El código no puede estar vacío."
                               << "" << true;
        QTest::newRow("blanks only") << "QR"
                                     << "   "
                                     << "El código no puede estar vacío."
                                     << "" << true;
        QTest::newRow("Code 39 lower case") << "CODE39"
                                            << "abc-1"
                                            << ""
                                            << "abc-1" << false;
        QTest::newRow("EAN-8 too short") << "EAN8"
                                         << "123"
                                         << "EAN-8 necesita 7 o 8 dígitos."
                                         << "123" << true;
    }
    void validation() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QString, held);
        QFETCH(bool, placeholder);
        auto window = open();
        choose_symbology(*window, key);
        QSignalSpy updates(window->debounce_timer(), &QTimer::timeout);
        // setText fires the text change as typing does, so the debounce timer starts.
        window->code_edit()->setText(typed);
        QVERIFY(updates.wait(1000));
        QCOMPARE(window->code_error()->text(), error);
        BarcodeItem* barcode = window->barcode_item();
        QCOMPARE(barcode->code(), held);
        QCOMPARE(barcode->symbology(), key);
        QCOMPARE(barcode->is_placeholder(), placeholder);
        // A later valid code clears the message.
        window->code_edit()->setText(QStringLiteral("12345670"));  // valid for EAN-8 and QR alike
        // Switches to a symbology other than the row's, because choosing the current one again
        // would emit no change. The switch validates at once, so the message is checked without
        // waiting.
        choose_symbology(*window, key == QLatin1String("QR") ? QStringLiteral("EAN8") : QStringLiteral("QR"));
        QVERIFY(window->code_error()->text().isEmpty());
    }

    void symbology_change_validates_at_once() {
        auto window = open();
        QSignalSpy updates(window->debounce_timer(), &QTimer::timeout);
        // Code 128 accepts letters, so there is no message after the pause.
        window->code_edit()->setText(QStringLiteral("ABC"));
        QVERIFY(updates.wait(1000));
        QVERIFY(window->code_error()->text().isEmpty());
        choose_symbology(*window, QStringLiteral("EAN13"));
        // No event loop has run: the update happened inside the selector change.
        QCOMPARE(window->code_error()->text(), QStringLiteral("EAN-13 solo acepta dígitos."));
        QCOMPARE(window->barcode_item()->symbology(), QStringLiteral("EAN13"));
        QCOMPARE(window->barcode_item()->code(), QStringLiteral("ABC"));
        QVERIFY(window->barcode_item()->is_placeholder());
    }

    void deleted_barcode_comes_back_at_origin_data() {
        QTest::addColumn<bool>("through_selector");
        QTest::newRow("symbology change") << true;
        QTest::newRow("data field after the pause") << false;
    }
    void deleted_barcode_comes_back_at_origin() {
        QFETCH(bool, through_selector);
        auto window = open();
        // Deleting the barcode leaves the window with none to drive.
        select_only(*window, {window->barcode_item()});
        QTest::mouseClick(window->delete_btn(), Qt::LeftButton);
        QVERIFY(window->barcode_item() == nullptr);
        QCOMPARE(elements<BarcodeItem>(*window).size(), 0);
        QVERIFY(window->element_box()->isHidden());

        // Either path recreates a barcode when the panel has none.
        if (through_selector) {
            choose_symbology(*window, QStringLiteral("EAN13"));
        } else {
            QSignalSpy updates(window->debounce_timer(), &QTimer::timeout);
            window->code_edit()->setText(QStringLiteral("Z-9"));
            QCOMPARE(elements<BarcodeItem>(*window).size(), 0);
            // The new element appears only when the pause ends, not on the edit itself.
            QVERIFY(updates.wait(1000));
        }
        const QList<BarcodeItem*> barcodes = elements<BarcodeItem>(*window);
        QCOMPARE(barcodes.size(), 1);
        BarcodeItem* barcode = barcodes[0];
        QCOMPARE(window->barcode_item(), barcode);
        // The recreated barcode goes to the origin at the default 42.5 × 14.4, unselected, with
        // the panel's current code and symbology.
        QCOMPARE(barcode->pos(), QPointF(0, 0));
        QCOMPARE(barcode->w(), 42.5);
        QCOMPARE(barcode->h(), 14.4);
        QVERIFY(!barcode->isSelected());
        QCOMPARE(barcode->code(), through_selector ? SAMPLE : QStringLiteral("Z-9"));
        QCOMPARE(barcode->symbology(),
                 through_selector ? QStringLiteral("EAN13") : QStringLiteral("CODE128"));
        // The panel drives that same element from now on.
        choose_symbology(*window, QStringLiteral("CODE39"));
        QCOMPARE(elements<BarcodeItem>(*window), QList<BarcodeItem*>{barcode});
        QCOMPARE(barcode->symbology(), QStringLiteral("CODE39"));
    }

    void autogenerate_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("expected");
        // The expected codes follow the number of stored designs. No designs gives the first
        // suggestion, one design the second, three designs the fourth.
        QTest::newRow("EAN-13, empty store") << "EAN13" << 0 << "2000000000015";
        QTest::newRow("EAN-8, empty store") << "EAN8" << 0 << "20000011";
        QTest::newRow("UPC-A, empty store") << "UPCA" << 0 << "400000000015";
        QTest::newRow("Code 128, empty store") << "CODE128" << 0 << "QX00000001";
        QTest::newRow("EAN-13, one design") << "EAN13" << 1 << "2000000000022";
        QTest::newRow("QR, three designs") << "QR" << 3 << "QX00000004";
    }
    void autogenerate() {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(QString, expected);
        // store(QString()) saves designs without elements; only how many there are matters.
        for (int i = 0; i < stored; ++i) store(QString());
        auto window = open();
        choose_symbology(*window, key);
        QSignalSpy updates(window->debounce_timer(), &QTimer::timeout);
        QTest::mouseClick(window->autogenerate_btn(), Qt::LeftButton);
        QCOMPARE(window->code_edit()->text(), expected);
        QVERIFY(updates.wait(1000));  // through the debounce, like typing
        QCOMPARE(window->barcode_item()->code(), expected);
        QVERIFY(window->code_error()->text().isEmpty());
        // Pressing again gives the same code: the field does not change, nothing is scheduled.
        QTest::mouseClick(window->autogenerate_btn(), Qt::LeftButton);
        QVERIFY(!window->debounce_timer()->isActive());
    }

    void autogenerate_avoids_stored_codes_data() {
        QTest::addColumn<QString>("key");
        // SYMBOLOGIES pairs each key with its label; there is one row per key.
        for (const auto& [key, label] : SYMBOLOGIES) QTest::newRow(qPrintable(key)) << key;
    }
    void autogenerate_avoids_stored_codes() {
        QFETCH(QString, key);
        // Five designs hold the first five suggestions (EAN-13 typed without
        // its check digit, Code 39 in lower case: the same codes to a
        // scanner); deleting two makes the design count point at a stored code.
        QSet<QString> stored;
        std::vector<qint64> ids;
        for (int seed = 1; seed <= 5; ++seed) {
            // suggest_code(key, seed) is the seed-th suggestion. normalize gives the form codes
            // are compared in, so the set holds the stored codes in that form.
            const QString code = suggest_code(key, seed);
            stored.insert(normalize(code, key));
            QString typed = code;
            if (key == QLatin1String("EAN13")) typed.chop(1);
            if (key == QLatin1String("CODE39")) typed = typed.toLower();
            ids.push_back(store(QStringLiteral(R"({"kind": "barcode", "x": 1, "y": 1, "w": 30, "h": 12, )"
                                               R"("rot": 0, "code": "%1", "symbology": "%2"})")
                                    .arg(typed, key)));
        }
        // Trace, using the rule from autogenerate that n stored designs point at suggestion n + 1.
        // Three of the five remain, and the design added below makes four, which points at
        // suggestion five. Suggestions three to five are stored, so the window must step on to
        // six.
        _db->delete_design(ids[0]);
        _db->delete_design(ids[1]);
        // A design of another symbology carrying the next free code does not block it.
        const QString other = key == QLatin1String("QR") ? QStringLiteral("CODE128") : QStringLiteral("QR");
        store(QStringLiteral(R"({"kind": "barcode", "x": 1, "y": 1, "w": 30, "h": 12, "rot": 0, )"
                             R"("code": "%1", "symbology": "%2"})")
                  .arg(suggest_code(key, 6), other));
        // Suggestions one and two went with their designs and no longer block.
        stored.remove(normalize(suggest_code(key, 1), key));
        stored.remove(normalize(suggest_code(key, 2), key));

        auto window = open();
        choose_symbology(*window, key);
        QTest::mouseClick(window->autogenerate_btn(), Qt::LeftButton);
        const QString first = window->code_edit()->text();
        QVERIFY2(!stored.contains(normalize(first, key)), qPrintable(first));
        // The end of the trace: suggestion six, which only a design of another symbology carries.
        QCOMPARE(first, suggest_code(key, 6));
        // The same store gives the same suggestion.
        window->code_edit()->clear();
        QTest::mouseClick(window->autogenerate_btn(), Qt::LeftButton);
        QCOMPARE(window->code_edit()->text(), first);
    }

    // --- Adding, deleting, rotating, centring ----------------------------------------

    void add_text_on_large_label() {
        auto window = open();
        // On 300 × 300 the 10 % spot at (30, 30) is clear of the default elements, which lie in
        // the top-left corner.
        window->width_spin()->setValue(300);
        window->height_spin()->setValue(300);
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        auto* text = qgraphicsitem_cast<TextItem*>(panel_element(*window));
        QVERIFY(text);
        QCOMPARE(window->scene()->selectedItems().size(), 1);
        QCOMPARE(text->text(), QStringLiteral("Texto"));
        // A new text is 40 × 6, bold Helvetica in #111111, with the role "text" rather than
        // "name".
        QCOMPARE(text->w(), 40.0);
        QCOMPARE(text->h(), 6.0);
        QCOMPARE(text->pos(), QPointF(30, 30));
        QVERIFY(text->bold());
        QCOMPARE(text->role(), QStringLiteral("text"));
        QCOMPARE(text->family(), QStringLiteral("Helvetica"));
        QCOMPARE(text->color(), QColor(QStringLiteral("#111111")));
        // static_cast because the list holds ResizableItem pointers.
        QCOMPARE(window->scene()->content_items().first(), static_cast<ResizableItem*>(text));  // on top
        QVERIFY(window->text_box()->isVisible());
        QCOMPARE(window->text_edit()->toPlainText(), QStringLiteral("Texto"));
    }

    void add_box() {
        auto window = open();
        // An element is selected beforehand, so the check below shows that adding replaces the
        // selection.
        select_only(*window, {name_text(*window)});
        QTest::mouseClick(window->add_rect_btn(), Qt::LeftButton);
        auto* first = qgraphicsitem_cast<RectItem*>(panel_element(*window));
        QVERIFY(first);
        QTest::mouseClick(window->add_rect_btn(), Qt::LeftButton);
        auto* rect = qgraphicsitem_cast<RectItem*>(panel_element(*window));
        QVERIFY(rect && rect != first);
        QCOMPARE(window->scene()->selectedItems().size(), 1);
        QCOMPARE(rect->w(), 20.0);
        QCOMPARE(rect->h(), 9.0);
        QVERIFY(on_label(*window, rect));
        // The second box does not land on the first.
        QVERIFY(rect->pos() != first->pos());
        QCOMPARE(rect->fill(), QColor(QStringLiteral("#ffd54f")));
        QCOMPARE(rect->border(), QColor(QStringLiteral("#333333")));
        // Added last, yet stacked above the earlier box and below the texts and the barcode.
        QCOMPARE(window->scene()->content_items(),
                 (QList<ResizableItem*>{window->barcode_item(), name_text(*window), rect, first}));
        QVERIFY(window->shape_box()->isVisible());
        QVERIFY(window->text_box()->isHidden());
    }

    // A label whose left half is taken by a box leaves the right half free.
    void new_elements_land_where_they_cover_least_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << "text";
        QTest::newRow("box") << "rect";
        QTest::newRow("logo") << "image";
    }
    void new_elements_land_where_they_cover_least() {
        QFETCH(QString, kind);
        auto window = open();
        window->width_spin()->setValue(100);
        window->height_spin()->setValue(50);
        // Select all, then delete, empties the label, so only the half box below remains to avoid.
        window->select_all_action()->trigger();
        window->delete_btn()->click();
        QVERIFY(window->scene()->content_items().isEmpty());
        ElementRecord half;
        half.kind = ElementRecord::Kind::Rect;
        half.w = 50;
        half.h = 50;
        // Added through the document rather than the panel. The 50 × 50 box at the origin covers
        // the left half of the 100 × 50 label.
        window->document()->add_records({half}, QStringLiteral("half"), false);

        // Queued in every row, but read only when the image button asks for a file.
        _fake->open_names.push_back(write_png(300, 200, QStringLiteral("logo.png")));
        QPushButton* button = kind == QLatin1String("text")   ? window->add_text_btn()
                              : kind == QLatin1String("rect") ? window->add_rect_btn()
                                                              : window->add_image_btn();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window->scene()->content_items().size(), 2);
        ResizableItem* added = window->scene()->selectedItems().size() == 1
                                   ? as_resizable(window->scene()->selectedItems().first())
                                   : nullptr;
        QVERIFY(added);
        QCOMPARE(added->kind(), kind);
        QVERIFY(on_label(*window, added));
        QCOMPARE(covered_mm2(*window, added), 0.0);
        // Clear of the box, with room to spare.
        QVERIFY(added->x() >= 51.0);

        // On an empty label the first element goes to 10 % / 10 %, as before.
        window->select_all_action()->trigger();
        window->delete_btn()->click();
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        // 10 % of 100 × 50 is (10, 5).
        QCOMPARE(panel_element(*window)->pos(), QPointF(10, 5));
    }

    void repeated_adds_do_not_pile_up() {
        auto window = open();
        // A 100 × 60 label leaves room beside the default name and barcode, which keep their
        // places.
        window->width_spin()->setValue(100);
        window->height_spin()->setValue(60);
        QList<ResizableItem*> added;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
            added.append(panel_element(*window));
        }
        QTest::mouseClick(window->add_rect_btn(), Qt::LeftButton);
        added.append(panel_element(*window));
        // The default name and barcode kept their 50 × 30 places: there is room for all.
        for (ResizableItem* item : added) {
            QVERIFY(on_label(*window, item));
            QCOMPARE(covered_mm2(*window, item), 0.0);
        }
    }

    void new_element_on_a_full_label_covers_less_than_the_old_spot() {
        // The default 50 × 30 label has no free 40 × 6 strip: the text goes
        // where it hides least, which is less than at 10 % / 10 %.
        auto window = open();
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        ResizableItem* text = panel_element(*window);
        QVERIFY(on_label(*window, text));
        const double here = covered_mm2(*window, text);
        // (5, 3) is 10 % of the 50 × 30 label, the spot used on an empty label.
        text->setPos(5, 3);
        QVERIFY2(here < covered_mm2(*window, text), qPrintable(QString::number(here)));
    }

    void add_image_data() {
        QTest::addColumn<int>("px_w");
        QTest::addColumn<int>("px_h");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        // A third of the 50 mm label's width at most, and never taller than
        // the label within its 1.5 mm margins.
        QTest::newRow("wide logo 400x200") << 400 << 200 << 50.0 / 3 << 50.0 / 6;
        QTest::newRow("square logo") << 100 << 100 << 50.0 / 3 << 50.0 / 3;
        // 100 × 300 at a third of the width would be 50/3 wide and 50 high, past 30 − 2 × 1.5 =
        // 27. So the height becomes 27 and the width 27 / 3 = 9.
        QTest::newRow("tall portrait 100x300: label height") << 100 << 300 << 9.0 << 27.0;
        // 1 × 100 at 27 high would be 0.27 wide. That is raised to the 4 mm minimum and the height
        // stays 27.
        QTest::newRow("tall sliver 1x100: minimum side") << 1 << 100 << 4.0 << 27.0;
        // 1000 × 10 at 50/3 wide would be about 0.17 high, raised to the 4 mm minimum.
        QTest::newRow("very wide 1000x10: minimum side") << 1000 << 10 << 50.0 / 3 << 4.0;
    }
    void add_image() {
        QFETCH(int, px_w);
        QFETCH(int, px_h);
        QFETCH(double, w);
        QFETCH(double, h);
        auto window = open();
        const QString path = write_png(px_w, px_h, QStringLiteral("logo.png"));
        _fake->open_names.push_back(path);
        QTest::mouseClick(window->add_image_btn(), Qt::LeftButton);
        QCOMPARE(_fake->open_calls.size(), 1);
        // open_calls keeps the dialog title and the filter.
        QCOMPARE(_fake->open_calls[0].title, QStringLiteral("Elegir logo, imagen o vector"));
        QCOMPARE(_fake->open_calls[0].text,
                 QStringLiteral("Imágenes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)"));
        const QList<ImageItem*> images = elements<ImageItem>(*window);
        QCOMPARE(images.size(), 1);
        ImageItem* image = images[0];
        QCOMPARE(image->w(), w);
        QCOMPARE(image->h(), h);
        QVERIFY(on_label(*window, image));
        QCOMPARE(window->scene()->content_items().first(), static_cast<ResizableItem*>(image));  // on top
        QVERIFY(image->isSelected());
        QCOMPARE(window->scene()->selectedItems().size(), 1);
        // An image has no text or box properties; it turns, centres and restacks.
        QVERIFY(panel_element(*window) == nullptr);
        QVERIFY(window->element_box()->isVisible());
        QVERIFY(window->text_box()->isHidden());
        QVERIFY(window->shape_box()->isHidden());
        QVERIFY(_fake->warnings.isEmpty());
    }

    void add_image_failures_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("warned");
        // A cancelled file dialog gives an empty name and no warning. A path to a file that does
        // not exist warns.
        QTest::newRow("cancelled") << QString() << false;
        QTest::newRow("missing file") << QStringLiteral("missing.png") << true;
    }
    void add_image_failures() {
        QFETCH(QString, answer);
        QFETCH(bool, warned);
        auto window = open();
        select_only(*window, {name_text(*window)});
        if (!answer.isEmpty()) _fake->open_names.push_back(_tmp->filePath(answer));
        window->add_image_btn()->click();
        QCOMPARE(elements<ImageItem>(*window).size(), 0);
        QCOMPARE(window->scene()->content_items().size(), 2);
        // The name text stays selected: a failed import changes nothing.
        QCOMPARE(window->scene()->selectedItems().size(), 1);  // selection unchanged
        QCOMPARE(_fake->warnings.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(_fake->warnings[0].title, QStringLiteral("No se pudo importar"));
            QVERIFY(!_fake->warnings[0].text.isEmpty());
        }
    }

    void delete_removes_every_selected_item() {
        auto window = open();
        // "x" is not a decodable image, yet the item is still an element that can be deleted.
        auto* image = new ImageItem(QByteArray("x"), QStringLiteral("raster"), 5.0, 5.0);
        window->scene()->addItem(image);
        window->add_rect_btn()->click();
        auto* rect = qgraphicsitem_cast<RectItem*>(panel_element(*window));
        select_only(*window, {image, name_text(*window), window->barcode_item()});
        QTest::mouseClick(window->delete_btn(), Qt::LeftButton);
        // Only the box remains. Deleting the barcode also clears the window's barcode reference.
        QCOMPARE(window->scene()->content_items(), QList<ResizableItem*>{rect});
        QVERIFY(window->barcode_item() == nullptr);
        QVERIFY(window->scene()->selectedItems().isEmpty());
        QVERIFY(window->element_box()->isHidden());
        // Only the image selected: it is deleted too.
        select_only(*window, {rect});
        window->delete_btn()->click();
        QVERIFY(window->scene()->content_items().isEmpty());
    }

    void rotate_and_centre_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("start_rot");
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("rot");
        QTest::addColumn<QPointF>("pos");
        // Every element starts at (1, 2) on the 50 × 30 label.
        const QPointF start(1, 2);
        QTest::newRow("left turn of unrotated text") << "text" << 44.0 << 0.0 << "left" << 270.0 << start;
        // Right turns add 90° and wrap at 360, so 270 + 90 gives 0. A left turn from 0 gives 270.
        QTest::newRow("right turn from 270 wraps to 0") << "text" << 44.0 << 270.0 << "right" << 0.0 << start;
        QTest::newRow("right turn of a box") << "rect" << 10.0 << 0.0 << "right" << 90.0 << start;
        QTest::newRow("image only turns") << "image" << 10.0 << 0.0 << "left" << 270.0 << start;
        // Centring across gives (50 − 44) / 2 = 3. A box wider than the label gets (50 − 60) / 2 =
        // −5. y stays 2.
        QTest::newRow("centre 44 wide") << "text" << 44.0 << 0.0 << "h" << 0.0 << QPointF(3, 2);
        QTest::newRow("centre 60 wide: negative x") << "text" << 60.0 << 0.0 << "h" << 0.0 << QPointF(-5, 2);
        // Centring down gives (30 − 6) / 2 = 12. The barcode turned 90° keeps its angle and gets
        // the same y as the unturned image further down.
        QTest::newRow("centre rotated barcode vertically")
            << "barcode" << 20.0 << 90.0 << "v" << 90.0 << QPointF(1, 12);
        QTest::newRow("image only centres") << "image" << 44.0 << 0.0 << "h" << 0.0 << QPointF(3, 2);
        QTest::newRow("image centres vertically") << "image" << 20.0 << 0.0 << "v" << 0.0 << QPointF(1, 12);
    }
    void rotate_and_centre() {
        QFETCH(QString, kind);
        QFETCH(double, width);
        QFETCH(double, start_rot);
        QFETCH(QString, button);
        QFETCH(double, rot);
        QFETCH(QPointF, pos);
        auto window = open();
        std::unique_ptr<ResizableItem> made;
        if (kind == QLatin1String("text"))
            made = std::make_unique<TextItem>(QStringLiteral("T"), width, 6.0);
        else if (kind == QLatin1String("rect"))
            made = std::make_unique<RectItem>(width, 6.0);
        else if (kind == QLatin1String("barcode"))
            made = std::make_unique<BarcodeItem>(QStringLiteral("A1"), QStringLiteral("CODE128"), width, 6.0);
        else
            made = std::make_unique<ImageItem>(QByteArray("x"), QStringLiteral("raster"), width, 6.0);
        ResizableItem* item = made.get();
        // The scene takes ownership; item stays as a plain pointer for the checks.
        window->scene()->addItem(made.release());
        item->setPos(1, 2);
        if (start_rot != 0) item->rotate_by(start_rot);
        select_only(*window, {item});
        const QMap<QString, QPushButton*> buttons{{"left", window->rotate_left_btn()},
                                                  {"right", window->rotate_right_btn()},
                                                  {"h", window->center_h_btn()},
                                                  {"v", window->center_v_btn()}};
        buttons.value(button)->click();
        QCOMPARE(item->rotation(), rot);
        QCOMPARE(item->pos(), pos);
        // None of the four buttons changes the width.
        QCOMPARE(item->w(), width);  // neither command resizes
    }

    void rotate_turns_only_one_of_several() {
        auto window = open();
        TextItem* name = name_text(*window);
        BarcodeItem* barcode = window->barcode_item();
        select_only(*window, {name, barcode});
        // Whichever element the panel shows is the one turned; the other must stay at 0.
        ResizableItem* chosen = panel_element(*window);
        QVERIFY(chosen == name || chosen == barcode);
        QTest::mouseClick(window->rotate_right_btn(), Qt::LeftButton);
        QCOMPARE(chosen->rotation(), 90.0);
        ResizableItem* other = chosen == name ? static_cast<ResizableItem*>(barcode) : name;
        QCOMPARE(other->rotation(), 0.0);
    }

    // --- Text and colour edits ----------------------------------------------------------

    void text_edits_reach_the_selected_text() {
        auto window = open();
        TextItem* name = name_text(*window);
        select_only(*window, {name});
        window->text_edit()->setPlainText(QStringLiteral("Línea uno\nLínea dos"));
        QCOMPARE(name->text(), QStringLiteral("Línea uno\nLínea dos"));
        // A key typed into the field reaches the element at once, with no debounce.
        QTest::keyClick(window->text_edit(), Qt::Key_X);
        QCOMPARE(name->text(), window->text_edit()->toPlainText());

        QFontComboBox* fonts = window->font_combo();
        QVERIFY(fonts->count() > 1);
        // Picks an entry other than the current one, so a change is emitted.
        fonts->setCurrentIndex(fonts->currentIndex() == 0 ? 1 : 0);
        QCOMPARE(name->family(), fonts->currentFont().family());
        QVERIFY(name->family() != QLatin1String("Helvetica"));

        QTest::mouseClick(window->bold_btn(), Qt::LeftButton);
        // The name starts bold, so one click turns bold off.
        QVERIFY(!window->bold_btn()->isChecked());
        QVERIFY(!name->bold());
        QTest::mouseClick(window->bold_btn(), Qt::LeftButton);
        QVERIFY(name->bold());
        QCOMPARE(name->w(), 44.0);  // text edits leave the box alone

        // With a box selected the text commands do nothing.
        window->add_rect_btn()->click();
        const QString before = name->text();
        window->text_edit()->setPlainText(QStringLiteral("not for a box"));
        window->bold_btn()->click();
        window->text_color_btn()->click();
        QCOMPARE(name->text(), before);
        QVERIFY(name->bold());
        // With a box selected, the text colour button opens no dialog.
        QVERIFY(_fake->color_calls.isEmpty());
    }

    void colour_dialogs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QColor>("answer");
        const QColor half_red(255, 0, 0, 128);
        // Text colour is asked without alpha; fill and border are asked with alpha. That allows a
        // half-transparent fill and a fully transparent border.
        QTest::newRow("text colour") << "text"
                                     << "text"
                                     << "Color de letra" << false << QColor(Qt::blue);
        QTest::newRow("text colour cancelled") << "text"
                                               << "text"
                                               << "Color de letra" << false << QColor();
        QTest::newRow("fill with alpha") << "rect"
                                         << "fill"
                                         << "Color de relleno" << true << half_red;
        QTest::newRow("fill cancelled") << "rect"
                                        << "fill"
                                        << "Color de relleno" << true << QColor();
        QTest::newRow("border transparent") << "rect"
                                            << "border"
                                            << "Color de borde" << true << QColor(0, 0, 0, 0);
        QTest::newRow("border cancelled") << "rect"
                                          << "border"
                                          << "Color de borde" << true << QColor();
    }
    void colour_dialogs() {
        QFETCH(QString, kind);
        QFETCH(QString, which);
        QFETCH(QString, title);
        QFETCH(bool, alpha);
        QFETCH(QColor, answer);
        auto window = open();
        TextItem* text = name_text(*window);
        window->add_rect_btn()->click();
        auto* rect = qgraphicsitem_cast<RectItem*>(panel_element(*window));
        select_only(*window, {kind == QLatin1String("text") ? static_cast<QGraphicsItem*>(text) : rect});
        auto current = [&]() -> QColor {
            if (which == QLatin1String("text")) return text->color();
            return which == QLatin1String("fill") ? rect->fill() : rect->border();
        };
        const QColor initial = current();
        _fake->colors.push_back(answer);
        QPushButton* button = which == QLatin1String("text")   ? window->text_color_btn()
                              : which == QLatin1String("fill") ? window->fill_color_btn()
                                                               : window->border_color_btn();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(_fake->color_calls.size(), 1);
        QCOMPARE(_fake->color_calls[0].title, title);
        QCOMPARE(_fake->color_calls[0].alpha, alpha);
        // The dialog starts from the element's current colour.
        QCOMPARE(_fake->color_calls[0].initial, initial);
        // An invalid answer, as from Cancel, leaves the colour as it was.
        QCOMPARE(current(), answer.isValid() ? answer : initial);
    }

    // --- Saving ----------------------------------------------------------------------

    void save_as_cancel_or_blank_stores_nothing_data() {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("cancelled") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
        // Blank input counts as no name. Nothing is stored, and the window keeps its untitled name
        // and title.
        QTest::newRow("blanks only") << std::optional<QString>(QStringLiteral("  \t "));
    }
    void save_as_cancel_or_blank_stores_nothing() {
        QFETCH(std::optional<QString>, answer);
        auto window = open();
        _fake->inputs.push_back(answer);
        window->save_action()->trigger();  // a new design: save runs save as
        QCOMPARE(_fake->input_calls.size(), 1);
        QCOMPARE(_fake->input_calls[0].title, QStringLiteral("Guardar diseño"));
        QCOMPARE(_fake->input_calls[0].text, QStringLiteral("Nombre del diseño:|Etiqueta sin título"));
        QVERIFY(_db->list_designs().empty());
        QVERIFY(!window->design_id());
        QCOMPARE(window->design_name(), QStringLiteral("Etiqueta sin título"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Orlimba — Diseñador de etiquetas"));
        QVERIFY(status_text(*window).isEmpty());
    }

    // "Guardar" of a label never saved proposes the plain text of its name element.
    void save_proposes_the_name_element_data() {
        // Lines of the name are trimmed and joined with single spaces. A text holding a {field}
        // falls back to the untitled name.
        QTest::addColumn<QString>("text");  // empty: the new label's own
        QTest::addColumn<QString>("proposed");
        QTest::newRow("new label") << QString() << "Etiqueta sin título";
        QTest::newRow("plain name") << "Queso fresco" << "Queso fresco";
        QTest::newRow("two lines") << "  Queso\n fresco " << "Queso fresco";
        QTest::newRow("a field") << "{nombre}" << "Etiqueta sin título";
        QTest::newRow("text and a field") << "Oferta {precio}" << "Etiqueta sin título";
    }
    void save_proposes_the_name_element() {
        QFETCH(QString, text);
        QFETCH(QString, proposed);
        auto window = open();
        TextItem* name = name_text(*window);
        QVERIFY(name);
        if (!text.isEmpty()) {
            ElementRecord record = name->to_record();
            record.text = text;
            // Changed through the document, so the name record is what the proposal reads.
            window->document()->change({name}, {record}, QStringLiteral("Texto"));
        }
        window->save_action()->trigger();  // cancelled
        QCOMPARE(_fake->input_calls.size(), 1);
        QCOMPARE(_fake->input_calls[0].text, QStringLiteral("Nombre del diseño:|") + proposed);
        // Saved once, it proposes its own name.
        _fake->inputs.push_back(QStringLiteral("Guardada"));
        // The first save as stores under "Guardada". The second has no queued answer, so it is
        // cancelled after showing what it proposed.
        window->save_as_action()->trigger();
        window->save_as_action()->trigger();
        // Three prompts: the cancelled save, the storing save as, and the cancelled save as.
        QCOMPARE(_fake->input_calls.size(), 3);
        QCOMPARE(_fake->input_calls[2].text, QStringLiteral("Nombre del diseño:|Guardada"));
    }

    void save_as_then_save() {
        auto window = open();
        // Blanks around the name are trimmed before it is stored and put in the title.
        _fake->inputs.push_back(QStringLiteral("  Leche entera  "));
        window->save_as_action()->trigger();
        const std::vector<DesignListing> listed = _db->list_designs();
        QCOMPARE(listed.size(), size_t(1));
        QCOMPARE(listed[0].name, QStringLiteral("Leche entera"));
        QCOMPARE(window->design_id(), std::optional<qint64>(listed[0].id));
        QCOMPARE(window->design_name(), QStringLiteral("Leche entera"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Orlimba — Leche entera"));
        QCOMPARE(status_text(*window), QStringLiteral("Guardado: Leche entera"));

        // Right after construction: the barcode record first, then the name text.
        const QString first = _db->get_design(listed[0].id)->data;
        const nlohmann::json doc = parse(first);
        // A new label's document holds only the "items" key.
        QCOMPARE(doc.size(), size_t(1));
        QCOMPARE(doc["items"].size(), size_t(2));
        QCOMPARE(str(doc["items"][0]["kind"]), QStringLiteral("barcode"));
        QCOMPARE(str(doc["items"][0]["code"]), SAMPLE);
        QCOMPARE(str(doc["items"][1]["role"]), QStringLiteral("name"));
        QCOMPARE(first, window->document()->document_text());

        // A second save updates the same design with the same document.
        window->statusBar()->clearMessage();
        window->save_action()->trigger();
        QCOMPARE(_fake->input_calls.size(), 1);
        QCOMPARE(_db->list_designs().size(), size_t(1));
        QCOMPARE(_db->get_design(listed[0].id)->data, first);
        QCOMPARE(status_text(*window), QStringLiteral("Guardado: Leche entera"));

        // An edit reaches the store with the next save; the title stays.
        window->add_rect_btn()->click();
        window->save_action()->trigger();
        // Three items: the barcode, the name and the new box.
        QCOMPARE(parse(_db->get_design(listed[0].id)->data)["items"].size(), size_t(3));
        QCOMPARE(window->windowTitle(), QStringLiteral("Orlimba — Leche entera"));
    }

    void saving_over_another_copys_change_asks_first() {
        const qint64 id = store(barcode_record(QStringLiteral("A-1"), QStringLiteral("CODE39")), 50, 30,
                                QStringLiteral("Compartida"));
        auto window = open(id);
        window->add_rect_btn()->click();
        // Another copy of the program (another till) saves the same design meanwhile.
        Database other(_tmp->filePath(QStringLiteral("orlimba.db")));
        const QString theirs = QStringLiteral(R"({"items": []})");
        // The other store saves over the design and returns revision 2. The window opened at an
        // earlier revision, so its copy is now stale.
        QCOMPARE(other.save_design_checked(QStringLiteral("Compartida"), 50, 30, theirs, id, 1).revision, qint64(2));

        const QString question = QStringLiteral("Otra copia del programa cambió “Compartida” después de abrirla "
                                                "aquí. ¿Sobrescribir esos cambios? (No: guardarla como una "
                                                "etiqueta nueva)");
        // Cancel: nothing is written.
        _fake->answers.push_back(QMessageBox::Cancel);
        window->save_action()->trigger();
        QCOMPARE(_fake->questions.size(), 1);
        QCOMPARE(_fake->questions[0].text, question);
        QCOMPARE(_db->get_design(id)->data, theirs);
        // Yes: this copy's design overwrites theirs, knowingly.
        _fake->answers.push_back(QMessageBox::Yes);
        window->save_action()->trigger();
        QCOMPARE(_fake->questions.size(), 2);
        QCOMPARE(_db->get_design(id)->data, window->document()->document_text());
        // Overwriting adds one revision, making 3.
        QCOMPARE(_db->get_design(id)->revision, qint64(3));
        QVERIFY(_fake->warnings.isEmpty());
        // Saved again with nothing changed elsewhere: no question.
        window->save_action()->trigger();
        QCOMPARE(_fake->questions.size(), 2);
        QCOMPARE(_db->get_design(id)->revision, qint64(4));
    }

    void save_as_of_opened_design_adds_second() {
        const qint64 first_id = store(barcode_record(QStringLiteral("A-1"), QStringLiteral("CODE39")), 50, 30,
                                      QStringLiteral("Original"));
        const QString original = _db->get_design(first_id)->data;
        auto window = open(first_id);
        QCOMPARE(window->design_name(), QStringLiteral("Original"));
        window->add_rect_btn()->click();
        _fake->inputs.push_back(QStringLiteral("Copia"));
        window->save_as_action()->trigger();
        // Save as proposes the opened design's name.
        QCOMPARE(_fake->input_calls[0].text, QStringLiteral("Nombre del diseño:|Original"));
        QCOMPARE(_db->list_designs().size(), size_t(2));
        QVERIFY(window->design_id() && *window->design_id() != first_id);
        // The original design keeps both its document and its name.
        QCOMPARE(_db->get_design(first_id)->data, original);
        QCOMPARE(_db->get_design(first_id)->name, QStringLiteral("Original"));
        // Later saves go to the new design.
        window->add_rect_btn()->click();
        window->save_action()->trigger();
        QCOMPARE(_db->get_design(first_id)->data, original);
        QCOMPARE(parse(_db->get_design(*window->design_id())->data)["items"].size(), size_t(3));
    }

    // --- Loading -------------------------------------------------------------------

    void loading_sets_panel_without_touching_elements() {
        // The EAN-13 record comes first (topmost), the Code 39 one last.
        const qint64 id = store(
            barcode_record(QStringLiteral("400638133393"), QStringLiteral("EAN13")) + QStringLiteral(", ") +
            barcode_record(QStringLiteral("abc-1"), QStringLiteral("CODE39"), 5, 6) +
            QStringLiteral(R"(, {"kind": "line", "x": 0}, {"kind": "text", "text": "Hola"})"));
        auto window = open(id);
        QCOMPARE(window->windowTitle(), QStringLiteral("Orlimba — Stored"));
        const QList<BarcodeItem*> barcodes = elements<BarcodeItem>(*window);
        QCOMPARE(barcodes.size(), 2);
        // The text record has only a kind and a text, and it still loads.
        QCOMPARE(elements<TextItem>(*window).size(), 1);  // the unknown "line" is skipped
        QCOMPARE(barcodes[0]->code(), QStringLiteral("400638133393"));
        QCOMPARE(barcodes[0]->symbology(), QStringLiteral("EAN13"));
        QCOMPARE(barcodes[1]->code(), QStringLiteral("abc-1"));
        QCOMPARE(barcodes[1]->symbology(), QStringLiteral("CODE39"));
        // The panel drives the last barcode record, the Code 39 one, and loads its code and
        // symbology.
        QCOMPARE(window->barcode_item(), barcodes[1]);
        QCOMPARE(symbology_of(*window), QStringLiteral("CODE39"));
        QCOMPARE(window->code_edit()->text(), QStringLiteral("abc-1"));
        QVERIFY(window->scene()->selectedItems().isEmpty());
        QVERIFY(window->element_box()->isHidden());
        // Stored at 50 x 30 mm: the stock of that size.
        QCOMPARE(window->template_combo()->currentText(), QStringLiteral("Térmica 50×30 mm"));

        // The pending update validates and hands the same values back.
        QTRY_VERIFY(!window->debounce_timer()->isActive());
        QVERIFY(window->code_error()->text().isEmpty());
        QCOMPARE(barcodes[1]->code(), QStringLiteral("abc-1"));
        QCOMPARE(barcodes[0]->code(), QStringLiteral("400638133393"));

        // Only the remembered element follows the panel.
        QSignalSpy updates(window->debounce_timer(), &QTimer::timeout);
        window->code_edit()->setText(QStringLiteral("XYZ"));
        QVERIFY(updates.wait(1000));
        QCOMPARE(barcodes[1]->code(), QStringLiteral("XYZ"));
        QCOMPARE(barcodes[0]->code(), QStringLiteral("400638133393"));
        QCOMPARE(barcodes[0]->symbology(), QStringLiteral("EAN13"));
    }

    void loading_invalid_code_shows_message_after_pause() {
        const qint64 id = store(barcode_record(QStringLiteral("4006381333932"), QStringLiteral("EAN13")));
        auto window = open(id);
        // No message right after opening: validation waits for the pending update.
        QVERIFY(window->code_error()->text().isEmpty());
        QTRY_COMPARE(window->code_error()->text(),
                     QStringLiteral("Dígito verificador incorrecto: para 400638133393 debería ser 1."));
        // The invalid code is kept as stored; only the message reports it.
        QCOMPARE(window->barcode_item()->code(), QStringLiteral("4006381333932"));
    }

    void loading_without_barcode_keeps_sample() {
        const qint64 id = store(QStringLiteral(R"({"kind": "rect", "x": 2, "y": 3})"));
        auto window = open(id);
        QVERIFY(window->barcode_item() == nullptr);
        // With no barcode, the fields keep the new label's sample code and Code 128, and no update
        // is pending.
        QCOMPARE(window->code_edit()->text(), SAMPLE);
        QCOMPARE(symbology_of(*window), QStringLiteral("CODE128"));
        QCOMPARE(window->scene()->content_items().size(), 1);
        QVERIFY(!window->debounce_timer()->isActive());
        // Choosing a symbology creates the barcode, at the origin.
        choose_symbology(*window, QStringLiteral("QR"));
        QCOMPARE(elements<BarcodeItem>(*window).size(), 1);
        QCOMPARE(window->barcode_item()->pos(), QPointF(0, 0));
    }

    void stored_size_round_trip_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::newRow("letter sheet 66.7 x 25.4") << 66.7 << 25.4;
        QTest::newRow("A4 sheet 52.5 x 29.7") << 52.5 << 29.7;
        // The one-decimal spinner shows 52.55 within 0.05 of the stored value.
        QTest::newRow("two decimals 52.55 x 29.75") << 52.55 << 29.75;
    }
    void stored_size_round_trip() {
        QFETCH(double, w);
        QFETCH(double, h);
        const qint64 id = store(QString(), w, h);
        auto window = open(id);
        QVERIFY(qAbs(window->width_spin()->value() - w) <= 0.05 + 1e-9);
        QVERIFY(qAbs(window->height_spin()->value() - h) <= 0.05 + 1e-9);
        // The label keeps the stored size exactly, not the spinners' rounding.
        QVERIFY(window->scene()->width_mm() == w);
        QVERIFY(window->scene()->height_mm() == h);
        // Saving a design that already exists writes without asking, and the stored size must stay
        // exact.
        window->save_action()->trigger();
        const DesignRow row = *_db->get_design(id);
        QVERIFY(row.width_mm == w);
        QVERIFY(row.height_mm == h);
        QCOMPARE(row.data, QStringLiteral(R"({"items": []})"));
    }

    void open_then_save_keeps_document() {
        // Build a design with every element kind, save it, reopen and save again.
        QString first;
        qint64 id = 0;
        {
            auto window = open();
            window->width_spin()->setValue(70);
            window->add_rect_btn()->click();
            // The answer for the fill dialog: an ARGB colour with alpha 40.
            _fake->colors.push_back(QColor(10, 20, 30, 40));
            window->fill_color_btn()->click();
            window->add_text_btn()->click();
            window->text_edit()->setPlainText(QStringLiteral("Año\nPrecio: 2,50 €"));
            window->bold_btn()->click();
            auto* text = qgraphicsitem_cast<TextItem*>(panel_element(*window));
            QVERIFY(text);
            // Set directly on the item, to give the text a size and place other than the defaults.
            text->set_box_mm(30, 10);
            text->setPos(2, 3);
            window->rotate_left_btn()->click();
            _fake->open_names.push_back(write_png(40, 20, QStringLiteral("logo.png")));
            window->add_image_btn()->click();
            choose_symbology(*window, QStringLiteral("EAN13"));
            _fake->inputs.push_back(QStringLiteral("Completo"));
            window->save_as_action()->trigger();
            id = *window->design_id();
            first = _db->get_design(id)->data;
        }
        const nlohmann::json doc = parse(first);
        // Five items: barcode, name, box, text and image. The box stacks below all the others, so
        // it comes last.
        QCOMPARE(doc["items"].size(), size_t(5));
        QCOMPARE(str(doc["items"][4]["kind"]), QStringLiteral("rect"));

        auto reopened = open(id);
        // Waits for the update scheduled by opening, which must change nothing.
        QTRY_VERIFY(!reopened->debounce_timer()->isActive());
        QCOMPARE(reopened->document()->document_text(), first);
        reopened->save_action()->trigger();
        QCOMPARE(_db->get_design(id)->data, first);
        QCOMPARE(_db->list_designs().size(), size_t(1));
    }

    void unreadable_design_fails_construction_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("exists");
        QTest::newRow("not JSON") << "{items: oops" << true;
        QTest::newRow("top level not an object") << "[1, 2]" << true;
        QTest::newRow("items not a list") << R"({"items": {"kind": "text"}})" << true;
        QTest::newRow("record not an object") << R"({"items": [{"kind": "text"}, 7]})" << true;
        QTest::newRow("barcode without code")
            << R"({"items": [{"kind": "barcode", "symbology": "QR"}]})" << true;
        QTest::newRow("image without data") << R"({"items": [{"kind": "image", "fmt": "raster"}]})" << true;
        QTest::newRow("design that does not exist") << QString() << false;
    }
    void unreadable_design_fails_construction() {
        QFETCH(QString, data);
        QFETCH(bool, exists);
        // 4242 is an id never created in this store.
        const qint64 id = exists ? _db->save_design(QStringLiteral("Roto"), 50, 30, data) : 4242;
        // Counts open designer windows, to show that a failed construction leaves none behind.
        const auto designers = [] {
            int count = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<DesignerWindow*>(widget)) ++count;
            return count;
        };
        const int before = designers();
        // The window is built inside a lambda, so it is destroyed as the exception leaves.
        QVERIFY_THROWS_EXCEPTION(std::exception, [&] { DesignerWindow window(*_db, id); }());
        QCOMPARE(designers(), before);
        QTest::qWait(100);  // no timer of the failed window may fire into freed memory
        // A failed load does not rewrite the stored text.
        if (exists) QCOMPARE(_db->get_design(id)->data, data);
    }

    // --- Output ---------------------------------------------------------------------

    void export_png_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QByteArray>("format");
        // The sizes match 300 dpi rounded to whole pixels. 50 mm is 50 / 25.4 × 300 ≈ 590.6, so
        // 591; 30 mm ≈ 354.3, so 354; 66.7 mm ≈ 787.8, so 788; 25.4 mm is exactly 300.
        QTest::newRow("50 x 30") << 50.0 << 30.0 << "etiqueta.png" << QSize(591, 354) << QByteArray("png");
        QTest::newRow("100 x 150") << 100.0 << 150.0 << "big.png" << QSize(1181, 1772) << QByteArray("png");
        QTest::newRow("66.7 x 25.4") << 66.7 << 25.4 << "sheet.png" << QSize(788, 300) << QByteArray("png");
        // The format follows the chosen file's suffix, so a .jpg name writes JPEG.
        QTest::newRow("suffix jpg") << 50.0 << 30.0 << "photo.jpg" << QSize(591, 354) << QByteArray("jpeg");
    }
    void export_png() {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QString, file);
        QFETCH(QSize, pixels);
        QFETCH(QByteArray, format);
        auto window = open();
        window->width_spin()->setValue(w);
        window->height_spin()->setValue(h);
        select_only(*window, {window->barcode_item()});
        const QString path = _tmp->filePath(file);
        _fake->save_names.push_back(path);
        window->export_action()->trigger();
        QCOMPARE(_fake->save_calls.size(), 1);
        QCOMPARE(_fake->save_calls[0].title, QStringLiteral("Exportar etiqueta"));
        // The proposed file name is the design name with .png, whatever file the user then picks.
        QCOMPARE(_fake->save_calls[0].text, window->design_name() + QStringLiteral(".png|Imagen PNG (*.png)"));
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QCOMPARE(image.size(), pixels);
        // Half-way across and two pixels down lies in the blank top margin, so the pixel must be
        // paper white.
        QVERIFY(is_white(image.pixel(pixels.width() / 2, 2)));
        QVERIFY(has_dark_pixel(image));  // the barcode is drawn
        QVERIFY(!window->scene()->selectedItems().isEmpty());  // output draws a scene of its own
        QCOMPARE(status_text(*window), QStringLiteral("Exportado: ") + path);
        QVERIFY(_fake->warnings.isEmpty());
    }

    void render_image_has_no_selection_marks() {
        auto window = open();
        const QImage plain = window->output_actions().render_image(300);
        select_only(*window, {name_text(*window), window->barcode_item()});
        const QImage marked = window->output_actions().render_image(300);
        QCOMPARE(window->scene()->selectedItems().size(), 2);  // output draws a scene of its own
        QVERIFY(marked == plain);
        QCOMPARE(marked.format(), QImage::Format_ARGB32);
        // At 25.4 dpi there is one pixel per millimetre, giving 50 × 30.
        QCOMPARE(window->output_actions().render_image(25.4).size(), QSize(50, 30));
    }

    void render_image_refuses_absurd_sizes_data() {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("dpi");
        // 50 mm at 1e9 dpi is about 2e9 pixels: past int, where a cast would overflow.
        QTest::newRow("huge dpi") << 50.0 << 1e9;
        // 50 mm at 16 700 dpi is about 32 874 pixels wide. The 16 600 dpi drawn below gives 32
        // 677.
        QTest::newRow("dpi past the image limit") << 50.0 << 16700.0;
        QTest::newRow("infinite dpi") << 50.0 << std::numeric_limits<double>::infinity();
        QTest::newRow("NaN dpi") << 50.0 << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("negative dpi") << 50.0 << -300.0;
        // 1e6 mm at 300 dpi is about 11.8 million pixels across.
        QTest::newRow("stored size of a kilometre") << 1e6 << 300.0;
    }
    void render_image_refuses_absurd_sizes() {
        QFETCH(double, w);
        QFETCH(double, dpi);
        auto window = open();
        // Set straight on the scene, past the spinners' 300 mm maximum.
        window->scene()->set_label_size(w, 30);
        QVERIFY_THROWS_EXCEPTION(std::range_error, window->output_actions().render_image(dpi));
        // The widest image that fits is still drawn (1 mm high keeps it small in memory).
        window->scene()->set_label_size(50, 1);
        // 50 / 25.4 × 16 600 ≈ 32 677.2, which gives 32 677 pixels.
        QCOMPARE(window->output_actions().render_image(16600).width(), 32677);
    }

    void export_failures_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("folder cannot be written") << false;
    }
    void export_failures() {
        QFETCH(bool, cancel);
        auto window = open();
        // A regular file where a folder should be: nothing can be written below it, even as root.
        QFile blocker(_tmp->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = _tmp->filePath(QStringLiteral("blocker/etiqueta.png"));
        // Cancelled rows leave the queue empty, so the dialog returns an empty name.
        if (!cancel) _fake->save_names.push_back(path);
        window->export_action()->trigger();
        QVERIFY(!QFile::exists(path));
        QVERIFY(status_text(*window).isEmpty());
        // A write failure warns, naming the path; a cancel stays silent.
        QCOMPARE(_fake->warnings.size(), cancel ? 0 : 1);
        if (!cancel) {
            QCOMPARE(_fake->warnings[0].title, QStringLiteral("Exportar etiqueta"));
            QVERIFY(_fake->warnings[0].text.contains(path));
        }
    }

    void print_single_label_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("printed");
        QTest::newRow("accepted") << true << true << true;
        QTest::newRow("cancelled") << false << true << false;
        QTest::newRow("painting cannot begin") << true << false << false;
    }
    void print_single_label() {
        QFETCH(bool, accept);
        QFETCH(bool, writable);
        QFETCH(bool, printed);
        auto window = open();
        select_only(*window, {name_text(*window)});
        // A regular file called blocker, so a path below it cannot be opened for writing.
        QFile blocker(_tmp->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        _fake->accept_print = accept;
        _fake->pdf_path =
            _tmp->filePath(writable ? QStringLiteral("label.pdf") : QStringLiteral("blocker/label.pdf"));
        window->print_action()->trigger();

        QCOMPARE(_fake->print_calls, 1);
        // The printer handed to the dialog: a 50 x 30 mm page without margins.
        const QSizeF page = _fake->print_layout.pageSize().size(QPageSize::Millimeter);
        QVERIFY(qAbs(page.width() - 50) < 0.1 && qAbs(page.height() - 30) < 0.1);
        // Zero margins: the label fills the page.
        QCOMPARE(_fake->print_layout.margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));

        QCOMPARE(QFile::exists(_fake->pdf_path), printed);
        QCOMPARE(status_text(*window), printed ? QStringLiteral("Enviado a la impresora") : QString());
        // Only the failed painting warns.
        QCOMPARE(_fake->warnings.size(), accept && !writable ? 1 : 0);
        if (printed) {
            QVERIFY(!window->scene()->selectedItems().isEmpty());  // output draws a scene of its own
            QFile pdf(_fake->pdf_path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF"));
            // One label-sized page: 50 x 30 mm is 141.7 x 85.0 points.
            const QRegularExpression media(
                QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
            const auto match = media.match(QString::fromLatin1(bytes));
            QVERIFY(match.hasMatch());
            QVERIFY(qAbs(match.captured(1).toDouble() - 141.73) < 1.0);
            QVERIFY(qAbs(match.captured(2).toDouble() - 85.04) < 1.0);
            // Matches /Type /Page but not /Pages or longer names, so only page objects are
            // counted.
            const QRegularExpression page_object(QStringLiteral(R"(/Type\s*/Page(?![s\w]))"));
            QCOMPARE(QString::fromLatin1(bytes).count(page_object), 1);
        } else if (accept) {
            QCOMPARE(_fake->warnings[0].title, QStringLiteral("Imprimir"));
            QCOMPARE(_fake->warnings[0].text, QStringLiteral("No se pudo iniciar la impresión."));
        }
    }

    void print_offers_the_label_printers_data() {
        QTest::addColumn<int>("answer");  // the button pressed: 0 the label printer, 1 the system dialog, 2 cancel
        QTest::newRow("label printer") << 0;
        QTest::newRow("system dialog") << 1;
        QTest::newRow("cancelled") << 2;
    }
    void print_offers_the_label_printers() {
        // A label printer set up on this machine (here a device file): "Imprimir…"
        // asks where, sends the label in the printer's language through the
        // job runner, and offers the printer of that job first next time.
        QFETCH(int, answer);
        config::LabelPrinter printer;
        printer.name = QStringLiteral("Mostrador");
        printer.language = config::LabelPrinter::Language::Zpl;
        printer.dpi = 203;
        printer.label_w_mm = 50;
        printer.label_h_mm = 30;
        printer.connection = config::LabelPrinter::Connection::Device;
        // A plain file in the temporary folder receives what the device connection sends.
        printer.address = _tmp->filePath(QStringLiteral("lp0"));
        {
            QFile device(printer.address);
            QVERIFY(device.open(QIODevice::WriteOnly));
        }
        config::save_label_printers({printer});
        // qScopeGuard clears the saved printers when the test ends, even on failure.
        const auto forget = qScopeGuard([] { config::save_label_printers({}); });
        auto window = open();
        _fake->accept_print = true;
        _fake->pdf_path = _tmp->filePath(QStringLiteral("label.pdf"));
        _fake->choices.push_back(answer);
        window->print_action()->trigger();

        QCOMPARE(_fake->choice_calls.size(), 1);
        const FakeDialogs::Choice asked = _fake->choice_calls[0];
        QCOMPARE(asked.title, QStringLiteral("Imprimir"));
        QCOMPARE(asked.text, QStringLiteral("¿En qué impresora se imprime la etiqueta?"));
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("Mostrador (ZPL II)"),
                                             QStringLiteral("Impresora del sistema…"), QStringLiteral("Cancelar")}));
        QCOMPARE(asked.default_index, 0);  // nothing printed yet: the label printer
        QFile device(printer.address);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const QByteArray sent = device.readAll();
        // Only the system-dialog path calls print(); the label printer path writes to the device
        // file.
        QCOMPARE(_fake->print_calls, answer == 1 ? 1 : 0);
        QCOMPARE(QFile::exists(_fake->pdf_path), answer == 1);
        QCOMPARE(status_text(*window), answer == 2 ? QString() : QStringLiteral("Enviado a la impresora"));
        QVERIFY(_fake->warnings.isEmpty());
        if (answer == 0) {
            // One 50 × 30 mm label at 203 dpi, printed once.
            QVERIFY(sent.startsWith("~SD"));
            QCOMPARE(sent.count("^XA"), 1);
            // At 203 dpi, 50 mm is 399.6, so 400 dots across, and 30 mm is 239.8, so 240 dots
            // down. These are the ZPL print width and label length.
            QVERIFY(sent.contains("^PW400\n^LL240\n"));
            QVERIFY(sent.contains("^GFA,"));
            QVERIFY(sent.contains("^PQ1\n"));
        } else {
            QVERIFY(sent.isEmpty());
        }

        // The next "Imprimir…" offers the printer that printed last; a
        // cancelled one leaves the first label printer first.
        window->print_action()->trigger();
        QCOMPARE(_fake->choice_calls.size(), 2);
        // After the system dialog printed, its button at index 1 is offered first. After the label
        // printer or a cancel, index 0 is.
        QCOMPARE(_fake->choice_calls[1].default_index, answer == 1 ? 1 : 0);
    }

    void print_refuses_a_label_printer_of_another_size() {
        config::LabelPrinter printer;
        printer.name = QStringLiteral("Rollo grande");
        printer.label_w_mm = 100;
        printer.label_h_mm = 50;
        printer.connection = config::LabelPrinter::Connection::Device;
        printer.address = _tmp->filePath(QStringLiteral("lp0"));
        // No device file is created, so its absence afterwards shows nothing was sent.
        config::save_label_printers({printer});
        const auto forget = qScopeGuard([] { config::save_label_printers({}); });
        auto window = open();
        // Picks the label printer, which is then refused because of its size.
        _fake->choices.push_back(0);
        window->print_action()->trigger();
        QCOMPARE(_fake->warnings.size(), 1);
        QCOMPARE(_fake->warnings[0].text,
                 QStringLiteral("El diseño mide 50 × 30 mm y las etiquetas de «Rollo grande» 100 × 50 mm."));
        QVERIFY(!QFile::exists(printer.address));
    }

    void print_batch_hands_over_size_and_render_callback() {
        auto window = open();
        window->width_spin()->setValue(66.7);
        window->height_spin()->setValue(25.4);
        select_only(*window, {window->barcode_item()});
        double seen_w = 0, seen_h = 0;
        bool saw_dialog = false;
        QImage drawn(400, 160, QImage::Format_ARGB32);
        drawn.fill(Qt::blue);
        // singleShot(0) fires inside the modal dialog's own event loop, where the dialog is the
        // active modal widget. reject() ends that loop so trigger() returns.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<PrintBatchDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            saw_dialog = true;
            seen_w = dialog->label_w;
            seen_h = dialog->label_h;
            QPainter painter(&drawn);
            // The dialog draws the label into the whole 400 × 160 rectangle through render_source.
            dialog->render_source(&painter, QRectF(0, 0, 400, 160));
            painter.end();
            dialog->reject();
        });
        window->print_batch_action()->trigger();
        QVERIFY(saw_dialog);
        QCOMPARE(seen_w, 66.7);
        QCOMPARE(seen_h, 25.4);
        QVERIFY(window->barcode_item()->isSelected());  // output draws a scene of its own
        // Right of the barcode the device shows through: output draws the
        // elements only, never a paper fill (every output device starts white).
        QCOMPARE(drawn.pixel(360, 76), QColor(Qt::blue).rgb());
        QVERIFY(has_dark_pixel(drawn));
        // The batch dialog was rejected, so there is no status message.
        QVERIFY(status_text(*window).isEmpty());
    }

    // --- Errors stay inside their handler ----------------------------------------------

    void failing_dialogs_abandon_only_that_action_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("save") << "save";
        QTest::newRow("save as") << "save as";
        QTest::newRow("export") << "export";
        QTest::newRow("print") << "print";
        QTest::newRow("add image") << "image";
        QTest::newRow("text colour") << "colour";
    }
    void failing_dialogs_abandon_only_that_action() {
        QFETCH(QString, entry);
        auto window = open();
        select_only(*window, {name_text(*window)});
        // From here on every scripted dialog throws, except warning().
        _fake->fail = true;
        const QString before = window->document()->document_text();
        try {
            // Only the matching entry runs. Its handler must catch the throw.
            if (entry == QLatin1String("save")) window->save_action()->trigger();
            if (entry == QLatin1String("save as")) window->save_as_action()->trigger();
            if (entry == QLatin1String("export")) window->export_action()->trigger();
            if (entry == QLatin1String("print")) window->print_action()->trigger();
            if (entry == QLatin1String("image")) QTest::mouseClick(window->add_image_btn(), Qt::LeftButton);
            if (entry == QLatin1String("colour")) QTest::mouseClick(window->text_color_btn(), Qt::LeftButton);
        } catch (...) {
            QFAIL("an exception escaped a handler");
        }
        // The document is unchanged, with no warning, no status message and nothing stored.
        QCOMPARE(window->document()->document_text(), before);
        QVERIFY(status_text(*window).isEmpty());
        QVERIFY(_fake->warnings.isEmpty());
        QVERIFY(_db->list_designs().empty());
        // The window goes on working.
        _fake->fail = false;
        _fake->inputs.push_back(QStringLiteral("Sigue"));
        window->save_action()->trigger();
        QCOMPARE(_db->list_designs().size(), size_t(1));
    }

    // --- Scannability ----------------------------------------------------------------

    void scan_warning_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        // threshold_mm is the narrowest module width the row expects to pass without a warning.
        QTest::addColumn<double>("threshold_mm");
        QTest::newRow("EAN-13") << "EAN13" << "4006381333931" << 0.264;
        QTest::newRow("EAN-8") << "EAN8" << "96385074" << 0.264;
        QTest::newRow("UPC-A") << "UPCA" << "036000291452" << 0.264;
        QTest::newRow("ITF-14") << "ITF14" << "10012345678902" << 0.495;
        QTest::newRow("Code 128") << "CODE128" << "SHOP-0042-ABCDEFGHIJKLMNOP" << 0.19;
        QTest::newRow("Code 39") << "CODE39" << "HELLO-39" << 0.19;
        QTest::newRow("QR") << "QR" << "https://example.com/p/1" << 0.25;
    }
    void scan_warning() {
        // A box just below the width the scanners need: the line under
        // "Datos" says so and names a width that is enough; at that width the
        // line is empty. The symbol is drawn either way.
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(double, threshold_mm);
        auto window = open();
        window->symbology_combo()->setCurrentIndex(window->symbology_combo()->findData(key));
        window->code_edit()->setText(code);
        // apply_pending runs the waiting update now instead of after the debounce.
        window->barcode_field()->apply_pending();
        BarcodeItem* barcode = window->barcode_item();
        QVERIFY(barcode->symbol());
        // symbol()->width is the symbol's width in modules.
        const double modules = barcode->symbol()->width;
        const bool square = key == QLatin1String("QR");
        // Whole dots at 300 dpi: the smallest module at or above the threshold.
        const double dots = std::ceil(threshold_mm * 300 / 25.4 - 1e-9);
        // The box width for modules of that many dots, plus 0.05 mm. below uses one dot fewer per
        // module, just under the threshold.
        const double enough = dots * 25.4 / 300 * modules + 0.05;
        const double below = (dots - 1) * 25.4 / 300 * modules + 0.05;

        // Linear symbols keep a 15 mm height; the QR box stays square.
        barcode->set_box_mm(below, square ? below : 15);
        window->barcode_field()->update_scan_warning();
        const QString warning = window->code_error()->text();
        QVERIFY2(warning.startsWith(QStringLiteral("Las barras son demasiado finas")), qPrintable(warning));
        // The named width has a decimal comma and one decimal, for example "40,7".
        const QRegularExpression number(QStringLiteral("(\\d+),(\\d)"));
        const auto match = number.match(warning);
        QVERIFY(match.hasMatch());
        const double named = match.captured(1).toDouble() + match.captured(2).toDouble() / 10;
        // The named width may lie 0.1 below to 0.15 above the computed enough width.
        QVERIFY2(named >= enough - 0.1 && named <= enough + 0.15, qPrintable(warning));
        QVERIFY(barcode->symbol());  // still drawn

        // At the width the warning named, the warning must go away.
        barcode->set_box_mm(named, square ? named : 15);
        window->barcode_field()->update_scan_warning();
        QCOMPARE(window->code_error()->text(), QString());

        // English row.
        i18n::set_language(QStringLiteral("en"));
        barcode->set_box_mm(below, square ? below : 15);
        window->barcode_field()->update_scan_warning();
        QVERIFY2(window->code_error()->text().startsWith(QStringLiteral("The bars are too thin")),
                 qPrintable(window->code_error()->text()));
        i18n::set_language(QStringLiteral("es"));
    }

    void scan_warning_judges_the_print_resolution_data() {
        // An EAN-13 box at the resolution the shop prints at: 40 mm prints
        // 2-dot modules at 203 dpi (0.25 mm, below 0.264 mm), 4 dots at
        // 300 dpi (0.34 mm); 45 mm prints 3 dots at 203 dpi (0.375 mm).
        QTest::addColumn<QString>("stored_dpi");
        QTest::addColumn<double>("width_mm");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("dpi");
        QTest::newRow("40 mm at 203 dpi") << "203" << 40.0 << true << 203;
        QTest::newRow("40 mm at 300 dpi") << "300" << 40.0 << false << 300;
        QTest::newRow("45 mm at 203 dpi") << "203" << 45.0 << false << 203;
        QTest::newRow("30 mm at 600 dpi") << "600" << 30.0 << true << 600;
        QTest::newRow("30 mm, nothing chosen: 300 dpi") << "" << 30.0 << true << 300;
    }
    void scan_warning_judges_the_print_resolution() {
        QFETCH(QString, stored_dpi);
        QFETCH(double, width_mm);
        QFETCH(bool, warned);
        QFETCH(int, dpi);
        // The resolution is read from the local settings under pdf_dpi. An empty row saves
        // nothing, and the expected fallback is 300.
        if (!stored_dpi.isEmpty()) config::set_local_settings({{QStringLiteral("pdf_dpi"), stored_dpi}});
        auto window = open();
        window->symbology_combo()->setCurrentIndex(window->symbology_combo()->findData(QStringLiteral("EAN13")));
        window->code_edit()->setText(QStringLiteral("4006381333931"));
        window->barcode_field()->apply_pending();
        BarcodeItem* barcode = window->barcode_item();
        barcode->set_box_mm(width_mm, 15);
        window->barcode_field()->update_scan_warning();
        const QString warning = window->code_error()->text();
        QCOMPARE(warning.startsWith(QStringLiteral("Las barras son demasiado finas")), warned);
        QLabel* note = window->barcode_field()->dpi_note();
        // The resolution note is shown only together with the warning.
        QCOMPARE(note->isVisible(), warned);
        if (warned) QCOMPARE(note->text(), QStringLiteral("a %1 ppp").arg(dpi));
        // The canvas draws the bars on that resolution's dots.
        QCOMPARE(static_cast<LabelScene*>(barcode->scene())->print_dpi(), dpi);
        if (warned) {
            i18n::set_language(QStringLiteral("en"));
            window->barcode_field()->update_scan_warning();
            QCOMPARE(note->text(), QStringLiteral("at %1 dpi").arg(dpi));
            i18n::set_language(QStringLiteral("es"));
        }
    }

    void validation_message_is_not_replaced_by_scan_warning() {
        auto window = open();
        // A long Code 128 in the default 42.5 mm box makes bars too thin, so the message line
        // carries the scan warning.
        window->code_edit()->setText(QStringLiteral("SHOP-0042-ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        window->barcode_field()->apply_pending();
        QVERIFY(window->code_error()->text().startsWith(QStringLiteral("Las barras son demasiado finas")));
        // EAN-13 rejects letters, so the validation message replaces the scan warning.
        window->symbology_combo()->setCurrentIndex(window->symbology_combo()->findData(QStringLiteral("EAN13")));
        const QString invalid = window->code_error()->text();
        QVERIFY(!invalid.isEmpty());
        QVERIFY(!invalid.startsWith(QStringLiteral("Las barras")));
        // A 10 mm box would give a scan warning, yet the invalid-code message must stay.
        window->barcode_item()->set_box_mm(10, 10);
        window->barcode_field()->update_scan_warning();
        QCOMPARE(window->code_error()->text(), invalid);
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test, with init and
// cleanup around each one and each data row.
QTEST_MAIN(TestDesignerWindow)
#include "test_designer_window.moc"
