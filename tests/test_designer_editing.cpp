// Editing in the designer through its actions, widgets, mouse and keyboard:
// undo and redo, keyboard editing, the clipboard, stacking, and the
// designer's saving and closing rules. A real store in a temporary folder;
// modal dialogs are answered by a script.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <deque>
#include <memory>
#include <optional>

#include "store/database.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "base/config.h"
#include "base/i18n.h"
#include "stock/templates.h"
#include "ui/designer/label_view.h"
#include "ui/designer/designer_window.h"
#include "ui/designer/property_panel.h"
#include "ui/common/dialogs.h"

namespace {

// Answers the designer's modal dialogs from queues that each test fills, in order, before the
// action that opens one. An empty queue gives nullopt for a text, Cancel for a question and a
// default, invalid QColor for a colour. Questions and warnings are recorded, so tests can count
// how often the designer asked or warned and check what it said.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<std::optional<QString>> inputs;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QColor> colors;
    QStringList questions;
    QStringList warnings;
    // Counts every text prompt, including those that found no answer queued.
    int input_calls = 0;

    std::optional<QString> text_input(QWidget*, const QString&, const QString&, const QString&) override {
        ++input_calls;
        if (inputs.empty()) return std::nullopt;
        auto answer = inputs.front();
        inputs.pop_front();
        return answer;
    }
    QMessageBox::StandardButton question(QWidget*, const QString&, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override {
        questions << text;
        // With no queued answer a question gets Cancel, so an unexpected question neither saves
        // nor discards.
        if (answers.empty()) return QMessageBox::Cancel;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QColor color(QWidget*, const QColor&, const QString&, bool) override {
        // An empty queue returns an invalid colour, the value QColorDialog gives when a choice is
        // cancelled.
        if (colors.empty()) return {};
        const QColor c = colors.front();
        colors.pop_front();
        return c;
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        // Title and text in one string, joined by '|', so a single contains check can look at
        // either.
        warnings << title + QLatin1Char('|') + text;
    }
};

// Reads the status bar's current temporary message; a window without a status bar gives an empty
// string.
QString status_text(const DesignerWindow& window) {
    auto* bar = window.findChild<QStatusBar*>();
    return bar ? bar->currentMessage() : QString();
}

// Converts scene millimetres to viewport pixels, where the mouse events are sent.
QPoint view_point(const DesignerWindow& window, const QPointF& scene_mm) {
    return window.view()->mapFromScene(scene_mm);
}

// The centre of an element on the view's viewport.
QPoint centre_of(const DesignerWindow& window, ResizableItem* item) {
    // The centre in the element's own coordinates, mapped through its position and rotation, so a
    // rotated element is hit in its middle too.
    return view_point(window, item->mapToScene(QPointF(item->w() / 2, item->h() / 2)));
}

// Window shortcuts fire only in the active window.
void press_keys(QWidget* widget, const QKeySequence& keys) {
    // Making the widget's window active first is what lets QTest's keys reach shortcuts of window
    // scope.
    QApplication::setActiveWindow(widget->window());
    QTest::keySequence(widget, keys);
}

}  // namespace

class TestDesignerEditing : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<Database> _db;
    // Not owned: set_dialogs takes the object over through its unique_ptr. This pointer only lets
    // tests queue answers.
    ScriptedDialogs* _dialogs = nullptr;

    // Shows a designer for a new design or for the stored id, and waits until it is on screen so
    // mapping and mouse events work. It then fits the label into the view, so every element can be
    // reached with the mouse.
    std::unique_ptr<DesignerWindow> open(std::optional<qint64> id = std::nullopt) {
        auto window = std::make_unique<DesignerWindow>(*_db, id);
        window->show();
        // A window that never gets exposed only warns here; the test then fails on its own checks.
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
        window->view()->fit_label();
        return window;
    }

private slots:
    // Each test gets a new store, new scripted dialogs and Spanish words, the language the text
    // comparisons below are written in.
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        _db = std::make_unique<Database>(_tmp->filePath(QStringLiteral("orlimba.db")));
        auto dialogs = std::make_unique<ScriptedDialogs>();
        _dialogs = dialogs.get();
        set_dialogs(std::move(dialogs));
        i18n::set_language(QStringLiteral("es"));
        // Each test starts in millimetres, whatever the one before chose.
        config::set_units(QStringLiteral("mm"));
    }
    void cleanup() {
        // The dialogs go first, so no queued answer from this test reaches the next one. Then the
        // store is destroyed before its folder.
        set_dialogs(nullptr);
        _db.reset();
        _tmp.reset();
    }

    // Undo sits right after "Guardar como…" on the toolbar, and redo right after undo. Both start
    // disabled, and redo has Ctrl+Shift+Z first and Ctrl+Y second.
    void undo_redo_entries() {
        auto window = open();
        QStringList entries;
        for (QAction* action : window->toolbar()->actions()) entries << action->text();
        QCOMPARE(entries.indexOf(QStringLiteral("Deshacer")), entries.indexOf(QStringLiteral("Guardar como…")) + 1);
        QCOMPARE(entries.indexOf(QStringLiteral("Rehacer")), entries.indexOf(QStringLiteral("Deshacer")) + 1);
        QVERIFY(!window->undo_action()->isEnabled());
        QVERIFY(!window->redo_action()->isEnabled());
        QCOMPARE(window->redo_action()->shortcuts(),
                 QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));

        // The text of the design a new designer starts with, kept to compare after undo.
        const QString before = window->document()->document_text();
        // Adding a text is the first step, which enables undo.
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        QVERIFY(window->undo_action()->isEnabled());
        // The entries keep their plain words, whatever the step is called.
        QCOMPARE(window->undo_action()->text(), QStringLiteral("Deshacer"));
        QCOMPARE(window->undo_action()->toolTip(), QStringLiteral("Deshacer (Ctrl+Z)"));
        const QString after = window->document()->document_text();
        // press_keys makes the window active so the shortcut fires.
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(window->document()->document_text(), before);
        QVERIFY(!window->undo_action()->isEnabled());
        QVERIFY(window->redo_action()->isEnabled());
        QCOMPARE(window->redo_action()->text(), QStringLiteral("Rehacer"));
        QCOMPARE(window->redo_action()->toolTip(), QStringLiteral("Rehacer (Ctrl+Shift+Z)"));
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(window->document()->document_text(), after);
        // Undo again, then Ctrl+Y, the second redo shortcut, which must give the same text as
        // Ctrl+Shift+Z did.
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+Y")));
        QCOMPARE(window->document()->document_text(), after);

        // A designer built after switching language shows the English words.
        i18n::set_language(QStringLiteral("en"));
        DesignerWindow english(*_db);
        QCOMPARE(english.undo_action()->text(), QStringLiteral("Undo"));
        QCOMPARE(english.redo_action()->text(), QStringLiteral("Redo"));
    }

    // Five mouse moves during one press end as a single undo step. Undoing it puts the text back,
    // and the design counts as unmodified because that is the state the designer opened in.
    void a_drag_is_one_step() {
        auto window = open();
        // elements()[1] is the starting design's text, "Nombre del producto".
        ResizableItem* text = window->document()->elements()[1];
        const QPointF start = text->pos();
        QWidget* viewport = window->view()->viewport();
        const QPoint from = centre_of(*window, text);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // Moves in steps of 6 and 3 px, ending at (30, 15), where the button is released.
        for (int i = 1; i <= 5; ++i) QTest::mouseMove(viewport, from + QPoint(6 * i, 3 * i));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 15));
        QVERIFY(text->pos() != start);
        QCOMPARE(window->document()->undo_stack()->count(), 1);
        window->undo_action()->trigger();
        QCOMPARE(text->pos(), start);
        QVERIFY(!window->document()->is_modified());
    }

    // A code still on its way to the barcode when a drag starts is a step of
    // its own: one undo takes back the move and keeps the typed code.
    void a_code_typed_before_a_drag_is_its_own_step() {
        auto window = open();
        BarcodeItem* barcode = window->barcode_item();
        const QString sample = barcode->code();
        const QPointF start = barcode->pos();
        // setText leaves the code waiting to be applied; the press on the barcode must neither
        // lose it nor fold it into the move.
        window->code_edit()->setText(QStringLiteral("ABC123"));
        QWidget* viewport = window->view()->viewport();
        const QPoint from = centre_of(*window, barcode);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // However long the button is held, the typed code reaches the barcode.
        QTRY_COMPARE(barcode->code(), QStringLiteral("ABC123"));
        for (int i = 1; i <= 5; ++i) QTest::mouseMove(viewport, from + QPoint(4 * i, 2 * i));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from + QPoint(20, 10));
        QVERIFY(barcode->pos() != start);
        // Two steps: the code, then the move.
        QCOMPARE(window->document()->undo_stack()->count(), 2);
        window->undo_action()->trigger();
        QCOMPARE(barcode->pos(), start);
        // The first undo takes back only the move; the barcode and the field keep ABC123.
        QCOMPARE(barcode->code(), QStringLiteral("ABC123"));
        QCOMPARE(window->code_edit()->text(), QStringLiteral("ABC123"));
        // The second undo takes back the code, and the field follows the barcode.
        window->undo_action()->trigger();
        QCOMPARE(barcode->code(), sample);
        QCOMPARE(window->code_edit()->text(), sample);
    }

    // Ten Right presses at 0.5 mm each move the text 5 mm; one Shift+Down moves it 5 mm at once.
    // Undo then takes the whole nudge back.
    void arrow_keys_nudge_and_delete_acts_on_the_view() {
        auto window = open();
        ResizableItem* text = window->document()->elements()[1];
        const QPointF start = text->pos();
        text->setSelected(true);
        window->view()->setFocus();
        for (int i = 0; i < 10; ++i) QTest::keyClick(window->view(), Qt::Key_Right);
        QCOMPARE(text->x(), start.x() + 5.0);
        QTest::keyClick(window->view(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(text->y(), start.y() + 5.0);
        // The whole run of presses is one step.
        QCOMPARE(window->document()->undo_stack()->count(), 1);
        window->undo_action()->trigger();
        QCOMPARE(text->pos(), start);

        // Arrow keys in a text field stay the field's.
        text->setSelected(true);
        window->text_edit()->setFocus();
        QTest::keyClick(window->text_edit(), Qt::Key_Left);
        QCOMPARE(text->pos(), start);

        window->view()->setFocus();
        // Delete with the view focused removes the selected text, leaving one element. Undo brings
        // back the same item at the same place in the order, and Backspace deletes just as Delete
        // does.
        QTest::keyClick(window->view(), Qt::Key_Delete);
        QCOMPARE(window->document()->elements().size(), 1);
        window->undo_action()->trigger();
        QCOMPARE(window->document()->elements()[1], text);
        text->setSelected(true);
        QTest::keyClick(window->view(), Qt::Key_Backspace);
        QCOMPARE(window->document()->elements().size(), 1);
    }

    // Deleting the selected barcode leaves barcode_item null; undo brings back the very same item,
    // not a copy.
    void deleting_the_barcode_and_typing_a_code() {
        auto window = open();
        BarcodeItem* barcode = window->barcode_item();
        barcode->setSelected(true);
        QTest::mouseClick(window->delete_btn(), Qt::LeftButton);
        QVERIFY(!window->barcode_item());
        window->undo_action()->trigger();
        QCOMPARE(window->barcode_item(), barcode);
        // After deleting it again, typing makes a new one, and undo takes that away.
        barcode->setSelected(true);
        QTest::mouseClick(window->delete_btn(), Qt::LeftButton);
        window->code_edit()->setText(QStringLiteral("12345"));
        window->undo_action()->trigger();  // the pending code first becomes a step, then that step goes
        QVERIFY(!window->barcode_item());
        window->undo_action()->trigger();
        QCOMPARE(window->barcode_item(), barcode);
        // The code field shows the restored barcode's code again.
        QCOMPARE(window->code_edit()->text(), barcode->code());
    }

    // Typing " fresco" key by key, seven characters, into the panel's text field makes one undo
    // step, not seven.
    void text_typing_is_one_step_and_the_panel_follows_undo() {
        auto window = open();
        auto* name = qgraphicsitem_cast<TextItem*>(window->document()->elements()[1]);
        name->setSelected(true);
        window->text_edit()->setFocus();
        window->text_edit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(window->text_edit(), QStringLiteral(" fresco"));
        QCOMPARE(name->text(), QStringLiteral("Nombre del producto fresco"));
        QCOMPARE(window->document()->undo_stack()->count(), 1);
        // In the field, Ctrl+Z is the field's own undo, not the design's.
        press_keys(window->text_edit(), QKeySequence(QStringLiteral("Ctrl+Z")));
        // The index is still 1: the design's step was not undone by the field's own Ctrl+Z.
        QCOMPARE(window->document()->undo_stack()->index(), 1);
        window->undo_action()->trigger();
        QCOMPARE(name->text(), QStringLiteral("Nombre del producto"));
        // After the design's undo, the panel field shows the element's restored text too.
        QCOMPARE(window->text_edit()->toPlainText(), QStringLiteral("Nombre del producto"));
    }

    // Each text property of the panel: one step that reaches the element and
    // its record, undone back to the very document text before it.
    void text_properties_are_one_undo_step_each_data() {
        // One row per text property the panel offers; the test below picks the control by the
        // row's name.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("written");  // what the record then holds
        for (const char* row : {"size", "fit", "align", "valign", "lines", "spacing", "italic", "underline", "same_size"})
            QTest::newRow(row) << QString::fromLatin1(row) << QString::fromLatin1(row);
    }
    void text_properties_are_one_undo_step_each() {
        QFETCH(QString, property);
        auto window = open();
        auto* name = qgraphicsitem_cast<TextItem*>(window->document()->elements()[1]);
        QVERIFY(name);
        name->setSelected(true);
        PropertyPanel* panel = window->property_panel();
        QUndoStack* stack = window->document()->undo_stack();
        const QString before = window->document()->document_text();
        const int steps = stack->count();
        // Each branch changes one control the way a user would: a value, an index or a click.
        if (property == QLatin1String("size")) {
            panel->size_spin()->setValue(9.5);
        } else if (property == QLatin1String("fit")) {
            QTest::mouseClick(panel->fit_check(), Qt::LeftButton);
        } else if (property == QLatin1String("align")) {
            // Index 2 of the horizontal alignment is Right, as checked below.
            panel->align_combo()->setCurrentIndex(2);
        } else if (property == QLatin1String("valign")) {
            // Index 2 of the vertical alignment is Bottom.
            panel->valign_combo()->setCurrentIndex(2);
        } else if (property == QLatin1String("lines")) {
            // Index 1 of the lines selector turns wrapping on.
            panel->lines_combo()->setCurrentIndex(1);
        } else if (property == QLatin1String("spacing")) {
            panel->spacing_spin()->setValue(1.5);
        } else if (property == QLatin1String("italic")) {
            QTest::mouseClick(panel->italic_btn(), Qt::LeftButton);
        } else if (property == QLatin1String("underline")) {
            QTest::mouseClick(panel->underline_btn(), Qt::LeftButton);
        } else {
            QTest::mouseClick(panel->same_size_check(), Qt::LeftButton);
        }
        // Exactly one new step, whatever the control.
        QCOMPARE(stack->count(), steps + 1);
        const ElementRecord r = name->to_record();
        const QString after = window->document()->document_text();
        if (property == QLatin1String("size")) QCOMPARE(r.size_pt, std::optional<double>(9.5));
        // Leaving fitting keeps the size shown, so nothing on the label jumps.
        if (property == QLatin1String("fit")) {
            QVERIFY(!r.fit);
            // The stored size is the value the field shows, within 1e-9.
            QVERIFY(r.size_pt && std::abs(*r.size_pt - panel->size_spin()->value()) < 1e-9);
        }
        if (property == QLatin1String("align")) QCOMPARE(r.align, ElementRecord::Align::Right);
        if (property == QLatin1String("valign")) QCOMPARE(r.valign, ElementRecord::VAlign::Bottom);
        if (property == QLatin1String("lines")) QVERIFY(r.wrap);
        if (property == QLatin1String("spacing")) QCOMPARE(r.spacing, 1.5);
        // Italic and underline must reach both the record and the font the layout draws with.
        if (property == QLatin1String("italic")) QVERIFY(r.italic && name->layout().font.italic());
        if (property == QLatin1String("underline")) QVERIFY(r.underline && name->layout().font.underline());
        if (property == QLatin1String("same_size")) QVERIFY(r.same_size);
        QVERIFY(after != before);
        window->undo_action()->trigger();
        // Undo restores the document text exactly, not just the one property.
        QCOMPARE(window->document()->document_text(), before);
        QVERIFY(name->to_record() != r);
        window->redo_action()->trigger();
        // Redo gives the changed text back exactly.
        QCOMPARE(window->document()->document_text(), after);
    }

    // Two Down presses on the size field merge into one step, and the record then holds the
    // stepped size. An alignment change is a second step. Undoing both drops the text's own size,
    // and the field again shows the size the box gives.
    void size_steps_are_one_step_and_the_panel_follows_undo() {
        auto window = open();
        auto* name = qgraphicsitem_cast<TextItem*>(window->document()->elements()[1]);
        name->setSelected(true);
        PropertyPanel* panel = window->property_panel();
        QUndoStack* stack = window->document()->undo_stack();
        // Without a size of its own the field shows the size the box gives.
        QVERIFY(std::abs(panel->size_spin()->value() - name->layout().size_pt) < 0.051);
        const int steps = stack->count();
        panel->size_spin()->setFocus();
        QTest::keyClick(panel->size_spin(), Qt::Key_Down);
        QTest::keyClick(panel->size_spin(), Qt::Key_Down);
        QCOMPARE(stack->count(), steps + 1);
        const double stepped = panel->size_spin()->value();
        // The record takes the stepped value as the text's own size.
        QCOMPARE(name->to_record().size_pt, std::optional<double>(stepped));
        panel->align_combo()->setCurrentIndex(1);
        QCOMPARE(stack->count(), steps + 2);
        window->undo_action()->trigger();
        // The panel follows undo: the alignment selector is back at index 0.
        QCOMPARE(panel->align_combo()->currentIndex(), 0);
        window->undo_action()->trigger();
        QVERIFY(!name->to_record().size_pt);
        QVERIFY(std::abs(panel->size_spin()->value() - name->layout().size_pt) < 0.051);
    }

    // A 30 pt text with fitting off does not fit its box. The layout says so, the scene lists the
    // text in texts_not_fitting, and the panel's hint shows the message.
    void a_text_that_does_not_fit_is_marked() {
        auto window = open();
        auto* name = qgraphicsitem_cast<TextItem*>(window->document()->elements()[1]);
        name->setSelected(true);
        PropertyPanel* panel = window->property_panel();
        panel->size_spin()->setValue(30);
        QTest::mouseClick(panel->fit_check(), Qt::LeftButton);
        QVERIFY(!name->to_record().fit);
        QVERIFY(!name->layout().fits);
        QCOMPARE(window->document()->scene()->texts_not_fitting(), QList<ResizableItem*>({name}));
        // QTRY_VERIFY lets pending events run until the hint carries the message.
        QTRY_VERIFY(panel->hint_label()->text().contains(QStringLiteral("No cabe en su cuadro")));
        // Red on the canvas, on screen only.
        QImage shot = window->view()->viewport()->grab().toImage();
        const QRect box = window->view()->mapFromScene(name->sceneBoundingRect()).boundingRect();
        int red = 0;
        // Scans the top row of the text's box in the grab, clamped into the image, counting
        // strongly red pixels (red above 180, green and blue below 110). More than a third of the
        // box's width must be red.
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = shot.pixelColor(x, std::clamp(box.top(), 0, shot.height() - 1));
            if (c.red() > 180 && c.green() < 110 && c.blue() < 110) ++red;
        }
        QVERIFY2(red > box.width() / 3, qPrintable(QString::number(red)));
        // Fitting again takes the mark away.
        QTest::mouseClick(panel->fit_check(), Qt::LeftButton);
        // Turning fitting back on empties texts_not_fitting, and the hint loses the message.
        QVERIFY(window->document()->scene()->texts_not_fitting().isEmpty());
        QTRY_VERIFY(!panel->hint_label()->text().contains(QStringLiteral("No cabe en su cuadro")));
    }

    // Double-click on a text edits it on the label, with real keys.
    void editing_a_text_on_the_canvas_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Ctrl+Enter commits") << "ctrl+enter" << true;
        QTest::newRow("a click outside commits") << "click" << true;
        QTest::newRow("Escape cancels") << "escape" << false;
    }
    // A double-click on the text opens an in-place editor with all its text selected, and the
    // element changes only when editing ends. Ctrl+Enter, or focus moving elsewhere, keeps the new
    // text as one step. Escape leaves the text, the stack and the document as they were.
    void editing_a_text_on_the_canvas() {
        QFETCH(QString, ending);
        QFETCH(bool, kept);
        auto window = open();
        auto* name = qgraphicsitem_cast<TextItem*>(window->document()->elements()[1]);
        const QString before = window->document()->document_text();
        const QString words = name->text();
        QUndoStack* stack = window->document()->undo_stack();
        const int steps = stack->count();
        QWidget* viewport = window->view()->viewport();
        // The window must be active for the editor to take keyboard focus.
        QApplication::setActiveWindow(window.get());
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, centre_of(*window, name));
        InPlaceTextEditor* editor = window->view()->text_editor();
        QVERIFY(editor);
        // Focus arrives through events, so QTRY waits for it.
        QTRY_VERIFY(editor->hasFocus());
        QCOMPARE(editor->toPlainText(), words);
        // Everything is selected: typing replaces it; Enter is a new line.
        QTest::keyClicks(editor, QStringLiteral("Queso"));
        // Plain Return inserts a line break, which is why the kept text is "Queso\ncurado".
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("curado"));
        QCOMPARE(name->text(), words);  // nothing changes on the label while typing
        if (ending == QLatin1String("ctrl+enter")) {
            QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        } else if (ending == QLatin1String("escape")) {
            QTest::keyClick(editor, Qt::Key_Escape);
        } else {
            // Giving the panel field focus, as a mouse click would, ends the edit on the canvas.
            window->text_edit()->setFocus(Qt::MouseFocusReason);
        }
        // The editor goes away in all three endings.
        QTRY_VERIFY(!window->view()->text_editor());
        if (!kept) {
            QCOMPARE(name->text(), words);
            QCOMPARE(stack->count(), steps);
            QCOMPARE(window->document()->document_text(), before);
            return;
        }
        QCOMPARE(name->text(), QStringLiteral("Queso\ncurado"));
        // One step for the whole edit, however many keys were typed.
        QCOMPARE(stack->count(), steps + 1);
        window->undo_action()->trigger();
        QCOMPARE(name->text(), words);
        QCOMPARE(window->document()->document_text(), before);
    }

    // Inserting a field from the menu hands focus back to the text field, with the cursor at the
    // end just after the inserted marker, so typing carries on there.
    void inserting_a_field_gives_the_focus_back_after_it() {
        auto window = open();
        auto* name = qgraphicsitem_cast<TextItem*>(window->document()->elements()[1]);
        name->setSelected(true);
        QApplication::setActiveWindow(window.get());
        QPlainTextEdit* edit = window->text_edit();
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        // A space first, so the marker's place can be checked right after it.
        QTest::keyClicks(edit, QStringLiteral(" "));
        QToolButton* insert = window->property_panel()->insert_field_btn();
        // The menu takes the focus away, as a click on the button does.
        insert->setFocus(Qt::MouseFocusReason);
        QVERIFY(!edit->hasFocus());
        QAction* first = insert->menu()->actions().first();
        // Each menu action carries its field marker as data, and that marker is what lands in the
        // text.
        const QString marker = first->data().toString();
        first->trigger();
        QTRY_VERIFY(edit->hasFocus());
        // The cursor sits at the very end of the field's text.
        QCOMPARE(edit->textCursor().position(), int(edit->toPlainText().size()));
        QVERIFY(name->text().endsWith(QLatin1Char(' ') + marker));
        // Typing goes on right after the field.
        QTest::keyClicks(edit, QStringLiteral("x"));
        QVERIFY(name->text().endsWith(marker + QLatin1Char('x')));
    }

    void copy_in_one_designer_paste_in_another() {
        auto first = open();
        auto second = open();
        first->view()->setFocus();
        // With the view focused, Ctrl+A selects both elements of the starting design.
        press_keys(first.get(), QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(first->scene()->selectedItems().size(), 2);
        press_keys(first.get(), QKeySequence(QStringLiteral("Ctrl+C")));
        // The copy travels under the designer's own MIME type.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(LabelDocument::MIME_TYPE));

        // Into another design: the same records, where they were, on top.
        const std::vector<ElementRecord> copied = first->document()->design().records;
        second->view()->setFocus();
        second->scene()->clearSelection();
        press_keys(second.get(), QKeySequence(QStringLiteral("Ctrl+V")));
        // The pasted elements are on top, so they are the first two records; resize(2) drops the
        // rest before their written form is compared.
        std::vector<ElementRecord> pasted = second->document()->design().records;
        pasted.resize(2);
        QCOMPARE(write_records(pasted), write_records(copied));
        QCOMPARE(second->scene()->selectedItems().size(), 2);

        // Into the same design: 2 mm down and right.
        press_keys(first.get(), QKeySequence(QStringLiteral("Ctrl+V")));
        const std::vector<ElementRecord> again = first->document()->design().records;
        QCOMPARE(again.size(), size_t(4));
        // Pasted into the design they came from, the copies are offset 2 mm right and down:
        // copied[0].x + 2.
        QCOMPARE(again[0].x, copied[0].x + 2.0);
        QCOMPARE(again[1].y, copied[1].y + 2.0);

        // Cut takes them out; undo puts them back.
        press_keys(first.get(), QKeySequence(QStringLiteral("Ctrl+X")));
        // Cut takes out the two pasted elements, still selected, leaving the two original ones.
        QCOMPARE(first->document()->elements().size(), 2);
    }

    // Ctrl+V in the panel's text field is the field's own paste. With elements on the clipboard,
    // it adds no element and puts no record text, recognised by '{', into the field. Plain text
    // replaces the field's selection and reaches the element.
    void paste_into_a_text_field_pastes_text() {
        auto window = open();
        auto* name = qgraphicsitem_cast<TextItem*>(window->document()->elements()[1]);
        name->setSelected(true);
        // Elements on the clipboard: the field gets no element records as text.
        window->view()->setFocus();
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+C")));
        window->text_edit()->setFocus();
        window->text_edit()->selectAll();
        press_keys(window->text_edit(), QKeySequence(QStringLiteral("Ctrl+V")));
        QCOMPARE(window->document()->elements().size(), 2);
        QVERIFY(!window->text_edit()->toPlainText().contains(QLatin1Char('{')));
        // Text on the clipboard goes into the field and on to the element.
        QGuiApplication::clipboard()->setText(QStringLiteral("Queso fresco"));
        window->text_edit()->selectAll();
        press_keys(window->text_edit(), QKeySequence(QStringLiteral("Ctrl+V")));
        QCOMPARE(window->text_edit()->toPlainText(), QStringLiteral("Queso fresco"));
        QCOMPARE(name->text(), QStringLiteral("Queso fresco"));
        QCOMPARE(window->document()->elements().size(), 2);
    }

    // Ctrl+D puts a copy 2 mm right and down on top of the stack, selected in place of the
    // original.
    void duplicate_and_stacking() {
        auto window = open();
        const QList<ResizableItem*> items = window->document()->elements();
        items[1]->setSelected(true);
        window->view()->setFocus();
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+D")));
        QList<ResizableItem*> now = window->document()->elements();
        QCOMPARE(now.size(), 3);
        // The copy is first in elements(), which is the top.
        QCOMPARE(now[0]->pos(), items[1]->pos() + QPointF(2, 2));
        QVERIFY(now[0]->isSelected() && !items[1]->isSelected());

        window->scene()->clearSelection();
        items[1]->setSelected(true);
        // With the text selected, Ctrl+Shift+Up brings it to the front and Ctrl+Shift+Down sends
        // it to the back. The front button then brings it forward again.
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+Shift+Up")));
        QCOMPARE(window->document()->elements().first(), items[1]);
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+Shift+Down")));
        QCOMPARE(window->document()->elements().last(), items[1]);
        QTest::mouseClick(window->front_btn(), Qt::LeftButton);
        QCOMPARE(window->document()->elements().first(), items[1]);

        // Saved as document order, and opened in that order again.
        _dialogs->inputs.push_back(QStringLiteral("Orden"));
        window->save_action()->trigger();
        auto reopened = open(window->design_id());
        // Reopening from the store gives the same text and the same order, with the text on top.
        QCOMPARE(reopened->document()->document_text(), window->document()->document_text());
        QCOMPARE(reopened->document()->elements().first()->kind(), QStringLiteral("text"));
    }

    // Resets to an empty 50 × 30 design and adds two boxes, moving the first to (25, 15). The drag
    // from (-2, -2) to (49, 29) covers both, and one fill colour then reaches both as a single
    // step.
    void rubber_band_selects_several_and_colours_reach_all() {
        auto window = open();
        window->document()->reset(LabelDesign{50, 30, {}});
        QTest::mouseClick(window->add_rect_btn(), Qt::LeftButton);
        QTest::mouseClick(window->add_rect_btn(), Qt::LeftButton);
        QList<ResizableItem*> boxes = window->document()->elements();
        boxes[0]->setPos(25, 15);
        // Cleared so that only the drag decides the selection.
        window->scene()->clearSelection();
        QWidget* viewport = window->view()->viewport();
        const QPoint from = view_point(*window, QPointF(-2, -2));
        const QPoint to = view_point(*window, QPointF(49, 29));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(viewport, (from + to) / 2);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(window->scene()->selectedItems().size(), 2);
        // The colour the dialog will answer with.
        _dialogs->colors.push_back(QColor(0, 128, 0));
        QTest::mouseClick(window->fill_color_btn(), Qt::LeftButton);
        for (ResizableItem* box : window->document()->elements())
            QCOMPARE(qgraphicsitem_cast<RectItem*>(box)->fill(), QColor(0, 128, 0));
        // One step for both, undone at once.
        window->undo_action()->trigger();
        for (ResizableItem* box : window->document()->elements())
            QVERIFY(qgraphicsitem_cast<RectItem*>(box)->fill() != QColor(0, 128, 0));
    }

    // Records the document text after each widget action. It then presses Ctrl+Z once per step,
    // expecting every earlier text back exactly and the design to end unmodified.
    void a_short_script_through_widgets_undoes_byte_for_byte() {
        auto window = open();
        QStringList states{window->document()->document_text()};
        // Appends the current text after each action.
        auto step = [&] { states << window->document()->document_text(); };
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        step();
        window->text_edit()->setFocus();
        QTest::keyClicks(window->text_edit(), QStringLiteral("x"));
        step();
        QTest::mouseClick(window->rotate_right_btn(), Qt::LeftButton);
        step();
        QTest::mouseClick(window->center_v_btn(), Qt::LeftButton);
        step();
        QTest::mouseClick(window->bold_btn(), Qt::LeftButton);
        step();
        QApplication::setActiveWindow(window.get());
        window->view()->setFocus();
        // Shift+Up with the view focused moves the selected element up, the counterpart of the 5
        // mm Shift+Down nudge.
        QTest::keyClick(window->view(), Qt::Key_Up, Qt::ShiftModifier);
        step();
        window->code_edit()->setText(QStringLiteral("ABC-1"));
        window->save_as_action();  // no effect: reading the action only
        window->undo_action()->trigger();  // the pending code is a step, undone at once
        window->redo_action()->trigger();
        step();
        // findData picks CODE39 by the entry's data, not by its position.
        window->symbology_combo()->setCurrentIndex(window->symbology_combo()->findData(QStringLiteral("CODE39")));
        step();
        QTest::mouseClick(window->add_rect_btn(), Qt::LeftButton);
        step();
        // Delete with the view focused removes the box just added, which is selected.
        QTest::keyClick(window->view(), Qt::Key_Delete);
        step();
        QTest::mouseClick(window->back_btn(), Qt::LeftButton);  // nothing selected: no step
        // One step per recorded state after the first.
        QCOMPARE(window->document()->undo_stack()->count(), states.size() - 1);
        // Walks back from the second-to-last state to the first, one undo at a time.
        for (int i = states.size() - 2; i >= 0; --i) {
            press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
            QCOMPARE(window->document()->document_text(), states[i]);
        }
        QVERIFY(!window->document()->is_modified());
    }

    // --- Saving and closing --------------------------------------------------

    void saving_right_after_typing_stores_the_typed_code() {
        // The code is typed and still waiting on the debounce timer when Save runs; the stored
        // record must already hold it.
        auto window = open();
        // The name for the first save of the new design.
        _dialogs->inputs.push_back(QStringLiteral("Rápida"));
        window->code_edit()->setFocus();
        window->code_edit()->selectAll();
        QTest::keyClicks(window->code_edit(), QStringLiteral("5901234123457"));
        QVERIFY(window->debounce_timer()->isActive());
        window->save_action()->trigger();  // no event-loop wait in between
        const auto row = _db->get_design(*window->design_id());
        // The written record holds "code" with the full typed value.
        QVERIFY(row->data.contains(QStringLiteral("\"code\": \"5901234123457\"")));
        // Again with Ctrl+S on a stored design.
        QTest::keyClicks(window->code_edit(), QStringLiteral("9"));
        // Ctrl+S on a stored design asks for no name, so nothing is queued.
        press_keys(window.get(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(_db->get_design(*window->design_id())->data.contains(QStringLiteral("\"code\": \"59012341234579\"")));
        QVERIFY(!window->document()->is_modified());
    }

    // Rows are named after the Spanish entries: Guardar on a design already stored, Guardar como…
    // on a new one.
    void store_failures_are_told_and_change_nothing_data() {
        QTest::addColumn<bool>("stored_first");
        QTest::newRow("Guardar") << true;
        QTest::newRow("Guardar como…") << false;
    }
    // A save refused by the store must warn once and show no "Guardado". It must leave the id,
    // name, text, modified state and open window as they were.
    void store_failures_are_told_and_change_nothing() {
        QFETCH(bool, stored_first);
        auto window = open();
        if (stored_first) {
            _dialogs->inputs.push_back(QStringLiteral("Primera"));
            window->save_action()->trigger();
            QVERIFY(window->design_id());
        }
        const auto id = window->design_id();
        const QString name = window->design_name();
        // Cleared so that a "Guardado" from the first save cannot be read as this save's.
        window->statusBar()->clearMessage();
        // An edit, so there is something to save.
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        const QString text = window->document()->document_text();

        // Another connection holds the store's write lock.
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            other.setDatabaseName(_db->path());
            // A busy timeout of 0 for this connection: its own lock attempt fails at once rather
            // than waiting.
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            // A name ready in case the action asks for one, as Guardar como… does.
            _dialogs->inputs.push_back(QStringLiteral("Otra"));
            if (stored_first)
                window->save_action()->trigger();
            else
                window->save_as_action()->trigger();
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            other.close();
        }
        // removeDatabase runs only after the handle has left scope, as Qt requires.
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        QCOMPARE(_dialogs->warnings.size(), 1);
        QVERIFY(_dialogs->warnings[0].contains(QStringLiteral("No se pudo guardar la etiqueta.")));
        QVERIFY(!status_text(*window).contains(QStringLiteral("Guardado")));
        QCOMPARE(window->design_id(), id);
        QCOMPARE(window->design_name(), name);
        QCOMPARE(window->document()->document_text(), text);
        QVERIFY(window->document()->is_modified());
        QVERIFY(window->isVisible());
    }

    // After the stored row is deleted, Save warns that it no longer exists. It then stores under a
    // new id with the name asked for, holding the current text.
    void saving_a_design_deleted_meanwhile_saves_as() {
        auto window = open();
        _dialogs->inputs.push_back(QStringLiteral("Queso"));
        window->save_action()->trigger();
        const qint64 first = *window->design_id();
        _db->delete_design(first);
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        _dialogs->inputs.push_back(QStringLiteral("Queso otra vez"));
        window->save_action()->trigger();
        QCOMPARE(_dialogs->warnings.size(), 1);
        QVERIFY(_dialogs->warnings[0].contains(QStringLiteral("ya no existe")));
        QVERIFY(window->design_id() && *window->design_id() != first);
        QCOMPARE(_db->get_design(*window->design_id())->name, QStringLiteral("Queso otra vez"));
        QCOMPARE(_db->get_design(*window->design_id())->data, window->document()->document_text());
    }

    // Yes overwrites the changed row, leaving one design. No saves as a new design named "Mi
    // copia", making two. Cancel stores nothing and keeps the other change.
    void saving_over_a_change_made_elsewhere_asks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("designs");
        QTest::addColumn<bool>("overwritten");
        QTest::newRow("overwrite") << int(QMessageBox::Yes) << 1 << true;
        QTest::newRow("save as new") << int(QMessageBox::No) << 2 << false;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << 1 << false;
    }
    void saving_over_a_change_made_elsewhere_asks() {
        QFETCH(int, answer);
        QFETCH(int, designs);
        QFETCH(bool, overwritten);
        const qint64 id = _db->save_design(QStringLiteral("Compartida"), 50, 30, QStringLiteral(R"({"items": []})"));
        auto window = open(id);
        // The other copy saves a change, within the same second.
        _db->save_design(QStringLiteral("Compartida"), 50, 30,
                         QStringLiteral(R"({"items": [{"kind": "rect"}]})"), id);
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        _dialogs->answers.push_back(QMessageBox::StandardButton(answer));
        // The name for the save-as answer; no other answer asks for it.
        _dialogs->inputs.push_back(QStringLiteral("Mi copia"));
        window->save_action()->trigger();
        // Exactly one question, however it is answered.
        QCOMPARE(_dialogs->questions.size(), 1);
        QCOMPARE(int(_db->list_designs().size()), designs);
        // The row holds this window's text only when it was overwritten.
        QCOMPARE(_db->get_design(id)->data == window->document()->document_text(), overwritten);
        // Saving again after overwriting asks nothing: the change time is ours now.
        if (overwritten) {
            window->save_action()->trigger();
            QCOMPARE(_dialogs->questions.size(), 1);
        }
    }

    // Save closes and stores; Discard closes without storing; Cancel keeps the window open.
    void closing_with_changes_asks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("stored");
        QTest::newRow("Guardar") << int(QMessageBox::Save) << true << true;
        QTest::newRow("Descartar") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel) << false << false;
    }
    void closing_with_changes_asks() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, stored);
        const qint64 id = _db->save_design(QStringLiteral("Pan"), 50, 30, QStringLiteral(R"({"items": []})"));
        auto window = open(id);
        int closed = 0;
        // Counts how often the window reports that it closed.
        window->on_close = [&closed](DesignerWindow*) { ++closed; };
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        _dialogs->answers.push_back(QMessageBox::StandardButton(answer));
        // Leaving through the back action with an unsaved change asks once, naming the design.
        window->back_action()->trigger();
        QCOMPARE(_dialogs->questions, QStringList{QStringLiteral("¿Guardar los cambios de “Pan”?")});
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(closed, closes ? 1 : 0);
        QCOMPARE(_db->get_design(id)->data == window->document()->document_text(), stored);
    }

    void closing_unchanged_asks_nothing() {
        auto fresh = open();
        // close returns true when the window agreed to close.
        QVERIFY(fresh->close());
        // Edited and undone back to the loaded state counts as unchanged.
        auto edited = open();
        QTest::mouseClick(edited->add_text_btn(), Qt::LeftButton);
        edited->undo_action()->trigger();
        QVERIFY(edited->close());
        QVERIFY(_dialogs->questions.isEmpty());
    }

    // What opening tidies in a stored barcode (the symbology's spelling, blanks
    // around the code) is the opened state: an untouched design closes without
    // asking, the store keeps its text, and the panel shows the tidied values.
    void opening_and_closing_untouched_asks_nothing_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("symbology");
        QTest::addColumn<QString>("shown_code");
        QTest::addColumn<QString>("shown_symbology");
        QTest::newRow("symbology in small letters") << "ABC123" << "code128" << "ABC123" << "CODE128";
        QTest::newRow("blanks around the code") << " 4006381333931 " << "EAN13" << "4006381333931" << "EAN13";
        QTest::newRow("both") << "12345670 " << "ean8" << "12345670" << "EAN8";
    }
    void opening_and_closing_untouched_asks_nothing() {
        QFETCH(QString, code);
        QFETCH(QString, symbology);
        QFETCH(QString, shown_code);
        QFETCH(QString, shown_symbology);
        // The stored text keeps the untidy spelling; the check at the end shows that opening and
        // closing wrote nothing.
        const QString data =
            QStringLiteral(R"({"items": [{"kind": "barcode", "x": 4, "y": 8, "w": 40, "h": 14, "rot": 0, )"
                           R"("code": "%1", "symbology": "%2", "show_text": true}]})")
                .arg(code, symbology);
        const qint64 id = _db->save_design(QStringLiteral("Pan"), 50, 30, data);
        auto window = open(id);
        QCOMPARE(window->code_edit()->text(), shown_code);
        QCOMPARE(window->symbology_combo()->currentData().toString(), shown_symbology);
        QCOMPARE(window->barcode_item()->code(), shown_code);
        // The tidied values are the opened state, so nothing counts as modified.
        QVERIFY(!window->document()->is_modified());
        QVERIFY(window->close());
        QVERIFY(_dialogs->questions.isEmpty());
        QCOMPARE(_db->get_design(id)->data, data);
    }

    // --- Label size ----------------------------------------------------------

    void the_template_never_names_another_size() {
        auto window = open();
        const int index = 1;  // the first stock template
        // Each template is carried as item data; value<Template>() reads it back to compare
        // widths.
        const Template stock = window->template_combo()->itemData(index).value<Template>();
        window->template_combo()->setCurrentIndex(index);
        QCOMPARE(window->document()->width_mm(), stock.width_mm);
        // Typing another width puts the selector back on index 0, since the size no longer matches
        // the template.
        window->width_spin()->setValue(stock.width_mm + 7);
        QCOMPARE(window->template_combo()->currentIndex(), 0);
        // Choosing it again applies it again.
        window->template_combo()->setCurrentIndex(index);
        QCOMPARE(window->document()->width_mm(), stock.width_mm);
        // Undo gives the hand-made size back, and the selector follows.
        window->undo_action()->trigger();
        QCOMPARE(window->document()->width_mm(), stock.width_mm + 7);
        QCOMPARE(window->template_combo()->currentIndex(), 0);
        QCOMPARE(window->width_spin()->value(), stock.width_mm + 7);
    }

    // A 400 × 5 strip: the height field shows 10 while the document keeps 5. Changing the width
    // must not write the shown 10 as the height, and two undos return to 400 × 5.
    void editing_one_side_keeps_the_other() {
        const qint64 id = _db->save_design(QStringLiteral("Tira"), 400, 5, QStringLiteral(R"({"items": []})"));
        auto window = open(id);
        QCOMPARE(window->height_spin()->value(), 10.0);  // clamped display only
        window->width_spin()->setValue(120);
        QCOMPARE(window->document()->width_mm(), 120.0);
        QCOMPARE(window->document()->height_mm(), 5.0);
        // Changing the height leaves the width as typed.
        window->height_spin()->setValue(40);
        QCOMPARE(window->document()->width_mm(), 120.0);
        window->undo_action()->trigger();
        window->undo_action()->trigger();
        QCOMPARE(window->document()->width_mm(), 400.0);
        QCOMPARE(window->document()->height_mm(), 5.0);
    }

    // "＋ Línea" adds a level line on the label, selected with its own group;
    // thickness and colour are a step each, undone to the very text.
    void a_line_and_its_properties_undo() {
        auto window = open();
        PropertyPanel* panel = window->property_panel();
        const QString start = window->document()->document_text();
        QTest::mouseClick(panel->add_line_btn(), Qt::LeftButton);
        const QList<ResizableItem*> selected = selected_elements(*window->document());
        QCOMPARE(selected.size(), 1);
        auto* line = qgraphicsitem_cast<LineItem*>(selected.first());
        QVERIFY(line);
        // h of 0: the line is level.
        QCOMPARE(line->h(), 0.0);
        // The line is added inside the label, so nothing lies off it.
        QVERIFY(window->scene()->elements_off_label().isEmpty());
        // Only the line's group is shown in the panel.
        QVERIFY(panel->line_box()->isVisibleTo(window.get()));
        QVERIFY(!panel->shape_box()->isVisibleTo(window.get()));
        QVERIFY(!panel->text_box()->isVisibleTo(window.get()));
        const QString added = window->document()->document_text();
        QVERIFY(added.contains(QStringLiteral("\"kind\": \"line\"")));

        panel->line_width_spin()->setValue(1.5);
        QCOMPARE(line->width_mm(), 1.5);
        _dialogs->colors.push_back(QColor(0xc6, 0x28, 0x28));
        QTest::mouseClick(panel->line_color_btn(), Qt::LeftButton);
        QCOMPARE(line->color(), QColor(0xc6, 0x28, 0x28));
        const QString done = window->document()->document_text();

        window->undo_action()->trigger();
        // Undoing the colour restores the starting colour 0x111111 and keeps the new width.
        QCOMPARE(line->color(), QColor(0x11, 0x11, 0x11));
        QCOMPARE(line->width_mm(), 1.5);
        window->undo_action()->trigger();
        QCOMPARE(window->document()->document_text(), added);
        // The width field is back at 0.5 mm, the new line's width.
        QCOMPARE(panel->line_width_spin()->value_mm(), 0.5);
        window->undo_action()->trigger();
        QCOMPARE(window->document()->document_text(), start);
        // Three redos: the add, the width, the colour.
        for (int i = 0; i < 3; ++i) window->redo_action()->trigger();
        QCOMPARE(window->document()->document_text(), done);
    }

    // The selected element's place and size typed in the panel, in inches
    // too: a step each; the fields follow undo and a drag.
    void place_and_size_typed() {
        auto window = open();
        PropertyPanel* panel = window->property_panel();
        QTest::mouseClick(window->add_text_btn(), Qt::LeftButton);
        ResizableItem* text = selected_elements(*window->document()).first();
        const ElementRecord added = text->to_record();
        // The fields show the new text's place and size in millimetres.
        QCOMPARE(panel->x_spin()->value_mm(), added.x);
        QCOMPARE(panel->w_spin()->value_mm(), added.w);
        QVERIFY(panel->w_spin()->isVisibleTo(window.get()));

        panel->x_spin()->setValue(5.0);
        QCOMPARE(text->to_record().x, 5.0);
        // From here on the fields take inches and store millimetres: 0.25 in is 6.35 mm, and 1.5
        // in is 38.1 mm.
        window->inch_units_action()->trigger();
        panel->y_spin()->setValue(0.25);
        panel->w_spin()->setValue(1.5);
        const ElementRecord typed = text->to_record();
        QCOMPARE(typed.y, 0.25 * 25.4);
        QCOMPARE(typed.w, 1.5 * 25.4);
        // h is untouched, and x keeps the 5 mm typed before the switch.
        QCOMPARE(typed.h, added.h);
        QCOMPARE(typed.x, 5.0);

        // Undo runs in reverse order (width, then y, then x), and the width field follows.
        window->undo_action()->trigger();
        QCOMPARE(text->to_record().w, added.w);
        QCOMPARE(panel->w_spin()->value_mm(), added.w);
        window->undo_action()->trigger();
        window->undo_action()->trigger();
        QVERIFY(text->to_record() == added);
        QCOMPARE(panel->x_spin()->value_mm(), added.x);

        // A line's size is its ends: only its place is typed.
        QTest::mouseClick(panel->add_line_btn(), Qt::LeftButton);
        QVERIFY(panel->x_spin()->isVisibleTo(window.get()));
        QVERIFY(!panel->w_spin()->isVisibleTo(window.get()));
    }

    // Pulling a line's end on the canvas is one step; undo puts the end back.
    void a_line_end_pulled_is_one_step() {
        auto window = open();
        QTest::mouseClick(window->property_panel()->add_line_btn(), Qt::LeftButton);
        auto* line = qgraphicsitem_cast<LineItem*>(selected_elements(*window->document()).first());
        QVERIFY(line);
        const QString before = window->document()->document_text();
        const int steps = window->document()->undo_stack()->count();
        const QPointF start = line->start_scene();
        const QPointF end = line->end_scene();
        QWidget* viewport = window->view()->viewport();
        // The press lands on the line's end point.
        const QPoint from = view_point(*window, end);
        const QPoint to = view_point(*window, end + QPointF(-5, 6));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(viewport, (from + to) / 2);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(QLineF(line->start_scene(), start).length() < 1e-6);
        // 0.5 mm allows for mapping the pointer through whole pixels.
        QVERIFY(QLineF(line->end_scene(), end + QPointF(-5, 6)).length() < 0.5);
        QVERIFY(line->h() > 5);  // now falling to the right
        QCOMPARE(window->document()->undo_stack()->count(), steps + 1);
        window->undo_action()->trigger();
        QCOMPARE(window->document()->document_text(), before);
        QVERIFY(QLineF(line->end_scene(), end).length() < 1e-6);
    }

    // A box's border width and rounded corners: a step each, shown back by
    // the panel on undo; a width of 0 reads "Fino" (the hairline of before).
    void a_box_outline_and_corners_undo() {
        auto window = open();
        PropertyPanel* panel = window->property_panel();
        QTest::mouseClick(window->add_rect_btn(), Qt::LeftButton);
        auto* box = qgraphicsitem_cast<RectItem*>(selected_elements(*window->document()).first());
        QVERIFY(box);
        QVERIFY(panel->shape_box()->isVisibleTo(window.get()));
        QCOMPARE(panel->outline_spin()->text(), QStringLiteral("Fino"));
        const QString added = window->document()->document_text();
        // A new box's record has no outline_mm key at all.
        QVERIFY(!added.contains(QStringLiteral("outline_mm")));

        panel->outline_spin()->setValue(0.8);
        panel->radius_spin()->setValue(3.0);
        QCOMPARE(box->outline_mm(), 0.8);
        QCOMPARE(box->radius_mm(), 3.0);
        const QString done = window->document()->document_text();
        // Once set, both keys are written, in this order.
        QVERIFY(done.contains(QStringLiteral("\"outline_mm\": 0.8, \"radius_mm\": 3.0")));

        window->undo_action()->trigger();
        // Undo takes back the radius first, and the field follows.
        QCOMPARE(box->radius_mm(), 0.0);
        QCOMPARE(panel->radius_spin()->value_mm(), 0.0);
        window->undo_action()->trigger();
        QCOMPARE(window->document()->document_text(), added);
        QCOMPARE(panel->outline_spin()->text(), QStringLiteral("Fino"));
        window->redo_action()->trigger();
        window->redo_action()->trigger();
        QCOMPARE(window->document()->document_text(), done);
    }

    // "Unidades": every length field of the designer shows and takes inches;
    // documents keep millimetres, and a length not typed again stays exact.
    void lengths_in_inches() {
        auto window = open();
        PropertyPanel* panel = window->property_panel();
        QVERIFY(window->mm_units_action()->isChecked());
        LengthSpinBox* width = panel->width_spin();
        window->inch_units_action()->trigger();
        QVERIFY(window->inch_units_action()->isChecked());
        QCOMPARE(config::get_units(), QStringLiteral("in"));
        // Every length field gets the inch suffix and three decimals.
        for (LengthSpinBox* spin : {panel->width_spin(), panel->height_spin(), panel->outline_spin(),
                                    panel->radius_spin(), panel->line_width_spin()}) {
            QCOMPARE(spin->suffix(), QStringLiteral(" pulg"));
            QCOMPARE(spin->decimals(), 3);
        }
        // The 50 mm width shows as 1.969: 50 / 25.4 = 1.9685, rounded to three decimals.
        QCOMPARE(width->value(), 1.969);

        // Avery 5160 measured with a ruler: 2 5/8 inches, typed with either decimal mark.
        width->setFocus();
        width->selectAll();
        // "2,625" uses a comma as the decimal mark and is read as 2.625.
        QTest::keyClicks(width, QStringLiteral("2,625"));
        QTest::keyClick(width, Qt::Key_Return);
        // Stored as 2.625 × 25.4 = 66.675 mm; the height stays 30 mm.
        QCOMPARE(window->document()->width_mm(), 2.625 * 25.4);
        QCOMPARE(window->document()->height_mm(), 30.0);
        // Up to three decimals, no trailing zeros.
        QCOMPARE(width->text(), QStringLiteral("2.625 pulg"));
        panel->height_spin()->setValue(1.0);
        QCOMPARE(window->document()->height_mm(), 25.4);
        QCOMPARE(panel->height_spin()->text(), QStringLiteral("1 pulg"));

        // A line's thickness too: 1/32 inch.
        QTest::mouseClick(panel->add_line_btn(), Qt::LeftButton);
        auto* line = qgraphicsitem_cast<LineItem*>(selected_elements(*window->document()).first());
        QVERIFY(line);
        // The new line's 0.5 mm shows as 0.02: 0.5 / 25.4 = 0.0197.
        QCOMPARE(panel->line_width_spin()->value(), 0.02);
        panel->line_width_spin()->setValue(0.031);
        // 0.031 in is stored as 0.031 × 25.4 = 0.7874 mm.
        QCOMPARE(line->width_mm(), 0.031 * 25.4);

        // The next designer starts in inches; back in millimetres the label is still 2 5/8 inches.
        DesignerWindow other(*_db);
        // The unit choice lives in config, so the new designer starts in inches.
        QVERIFY(other.inch_units_action()->isChecked());
        QCOMPARE(other.property_panel()->width_spin()->suffix(), QStringLiteral(" pulg"));
        window->mm_units_action()->trigger();
        QCOMPARE(width->suffix(), QStringLiteral(" mm"));
        // Back in millimetres, 66.675 shows rounded to 66.7, while the document keeps 66.675.
        QCOMPARE(width->value(), 66.7);
        QCOMPARE(window->document()->width_mm(), 2.625 * 25.4);
        QCOMPARE(config::get_units(), QStringLiteral("mm"));
    }

    // Every toolbar entry shows an icon, and the tooltip of one with a shortcut names it.
    void toolbar_icons_and_shortcuts_in_tooltips() {
        auto window = open();
        int with_shortcut = 0;
        for (QAction* action : window->toolbar()->actions()) {
            // Separators carry no icon and are skipped.
            if (action->isSeparator()) continue;
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
            // Either a null icon or one that gives no 24 px pixmap fails, naming the entry.
            QVERIFY2(!action->icon().pixmap(24, 24).isNull(), qPrintable(action->text()));
            if (action->shortcut().isEmpty()) continue;
            ++with_shortcut;
            // NativeText writes the shortcut as the platform shows it; the tooltip is the entry's
            // text followed by that shortcut in parentheses.
            QCOMPARE(action->toolTip(), action->text() + QStringLiteral(" (") +
                                            action->shortcut().toString(QKeySequence::NativeText) +
                                            QLatin1Char(')'));
        }
        // At least six entries carry a shortcut.
        QVERIFY(with_shortcut >= 6);
        QCOMPARE(window->save_action()->toolTip(), QStringLiteral("Guardar (Ctrl+S)"));
        QCOMPARE(window->print_action()->toolTip(), QStringLiteral("Imprimir… (Ctrl+P)"));
        // The "+" in the entry's own words stays, and the shortcut Ctrl++ is added after it.
        QCOMPARE(window->zoom_in_action()->toolTip(), QStringLiteral("Acercar + (Ctrl++)"));
    }
};

QTEST_MAIN(TestDesignerEditing)
#include "test_designer_editing.moc"
