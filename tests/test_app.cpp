/*
 * Drives OrlimbaApp end to end through its library and designer windows, over a new Database in a
 * temporary folder for each test, with every dialog answered by NamingDialogs so that save-as
 * names and question answers come from the test. init builds the store and installs the dialogs.
 * cleanup clears the language menu's exec function and any pending reopen request, puts "es" back
 * in both config and i18n, and removes the dialogs before closing the store. Each test function
 * and data row therefore starts from the same state. The tests check which window shows, that the
 * library reloads and selects after a designer closes, that a failed open leaves the library
 * usable, and that a language change restarts and reopens the design.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

#include "ui/app/app.h"
#include "base/config.h"
#include "store/database.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "base/i18n.h"
#include "library_support.h"
#include "ui/designer/label_view.h"
#include "ui/designer/designer_window.h"
#include "ui/common/dialogs.h"
#include "ui/common/lang_menu.h"
#include "ui/library/library.h"

namespace {

// Answers the save-as name question, and questions from a queue (then Cancel).
class NamingDialogs : public Dialogs {
public:
    // Returned unchanged by text_input; while it stays unset, every name question gets
    // std::nullopt.
    std::optional<QString> name;
    // Consumed front first, one answer per question; once it is empty, every further question gets
    // Cancel.
    std::deque<QMessageBox::StandardButton> answers;
    // The text of every question in the order asked, including the ones answered with Cancel from
    // the empty queue.
    QStringList questions;

    std::optional<QString> text_input(QWidget*, const QString&, const QString&, const QString&) override {
        return name;
    }
    QMessageBox::StandardButton question(QWidget*, const QString&, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) override {
        questions << text;
        if (answers.empty()) return QMessageBox::Cancel;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Looks one level deep only: the actions of each top-level menu in the menu bar. Returns the first
// action whose text matches exactly, or nullptr when none does.
QAction* language_action(QMainWindow& window, const QString& text) {
    for (QAction* menu : window.menuBar()->actions())
        if (menu->menu())
            for (QAction* action : menu->menu()->actions())
                if (action->text() == text) return action;
    return nullptr;
}

// The designer's own label drawn the way a thumbnail is drawn.
QImage render_like_thumbnail(LabelScene* scene) {
    // Sized by thumbnail_size from the label's millimetres, with the same white fill and render
    // hints, so the result can be compared pixel for pixel with the library's thumbnail. Example:
    // 89×28 mm gives the 220×69 image checked in typical_design_road.
    QImage image(thumbnail_size(scene->width_mm(), scene->height_mm()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    scene->render_label(&painter, QRectF(QPointF(0, 0), image.size()));
    // Ends the painter before the image is returned, while the painter would otherwise still be
    // active on it.
    painter.end();
    return image;
}

// Clicks first and then double-clicks, both at the centre of the row's rectangle, so both events
// land on the same entry.
void double_click(const LibraryWindow& library, int row) {
    QListView* list = library.list();
    const QPoint centre = list->visualRect(entry_index(library, row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

}  // namespace

class TestApp : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once; init and cleanup run around every test function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void starts_with_library_only();
    void designer_replaces_library();
    void closing_designer_brings_library_back_data();
    void closing_designer_brings_library_back();
    void saved_design_shown_past_search_data();
    void saved_design_shown_past_search();
    void failed_designer_keeps_library_data();
    void failed_designer_keeps_library();
    void typical_design_road();
    void language_change_reopens_the_design_data();
    void language_change_reopens_the_design();
    void start_without_a_reopen_request_shows_the_library();

private:
    // Holds the store's file. It is reset only after _db, so the file is closed before the folder
    // is removed.
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Database> _db;
    // Not owning: set_dialogs holds the object, and cleanup clears this pointer after
    // set_dialogs(nullptr).
    NamingDialogs* _dialogs = nullptr;
};

void TestApp::initTestCase() {
    // As start-up does: only the library's close ends the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestApp::init() {
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _db = std::make_unique<Database>(_dir->filePath(QStringLiteral("orlimba.db")));
    auto dialogs = std::make_unique<NamingDialogs>();
    _dialogs = dialogs.get();
    // After the move, _dialogs still points at the object that set_dialogs now holds.
    set_dialogs(std::move(dialogs));
}

void TestApp::cleanup() {
    // Undoes what language_change_reopens_the_design installs, including on its early return, so a
    // later test cannot trigger its restart stub.
    lang_menu::set_exec_function({});
    lang_menu::take_reopen_request();
    config::set_language(QStringLiteral("es"));
    i18n::set_language(QStringLiteral("es"));
    set_dialogs(nullptr);
    _dialogs = nullptr;
    // Closes the connection before the Database and then the folder go.
    if (_db) _db->close();
    _db.reset();
    _dir.reset();
}

void TestApp::starts_with_library_only() {
    // Saved before the app is built, so the hidden library already lists it (one entry) before
    // show().
    _db->save_design(QStringLiteral("Leche"), 50, 30, QStringLiteral("{\"items\": []}"));
    OrlimbaApp app(*_db);
    QVERIFY(app.library);
    // While no designer exists, the main window is the library itself.
    QCOMPARE(app.main_window(), static_cast<QMainWindow*>(app.library.get()));
    QVERIFY(!app.library->isVisible());  // the constructor shows nothing
    QCOMPARE(entry_count(*app.library), 1);
    QVERIFY(!app.designer());

    app.show();
    QVERIFY(app.library->isVisible());
    QVERIFY(!app.designer());
}

void TestApp::designer_replaces_library() {
    OrlimbaApp app(*_db);
    app.show();
    QTest::mouseClick(app.library->new_button(), Qt::LeftButton);

    QPointer<DesignerWindow> designer = app.designer();
    QVERIFY(designer);
    QVERIFY(designer->isVisible());
    QVERIFY(!app.library->isVisible());
    // A new design has no id until it is saved.
    QVERIFY(!designer->design_id());
    QVERIFY(designer->on_close);
}

void TestApp::closing_designer_brings_library_back_data() {
    QTest::addColumn<bool>("through_back_action");
    QTest::newRow("← Mis etiquetas") << true;
    QTest::newRow("window close button") << false;
}

void TestApp::closing_designer_brings_library_back() {
    QFETCH(bool, through_back_action);

    OrlimbaApp app(*_db);
    app.show();
    app.new_design();
    QPointer<DesignerWindow> designer = app.designer();
    QVERIFY(designer);
    _dialogs->name = QStringLiteral("Queso");
    designer->save_as_action()->trigger();
    QCOMPARE(entry_count(*app.library), 0);  // not reloaded while hidden

    if (through_back_action) {
        designer->back_action()->trigger();
    } else {
        QVERIFY(designer->close());
    }

    QVERIFY(!app.designer());
    QVERIFY(app.library->isVisible());
    QCOMPARE(entry_count(*app.library), 1);  // reloaded: the save is listed at once
    // The closed designer outlives its own close handling, then goes.
    QVERIFY(designer);
    QVERIFY(!designer->isVisible());
    // QTRY_VERIFY runs the event loop until the QPointer sees the window destroyed, up to the
    // macro's default timeout.
    QTRY_VERIFY(designer.isNull());

    // A later request builds a fresh designer.
    app.new_design();
    QVERIFY(app.designer());
    // The fresh designer is a new label again, not the one saved above.
    QVERIFY(!app.designer()->design_id());
}

void TestApp::saved_design_shown_past_search_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("after");
    // "pan" does not match "Queso", so the search has to be cleared for the entry to show; "que"
    // matches, so it stays.
    QTest::newRow("search hides it: cleared") << QStringLiteral("pan") << QString();
    QTest::newRow("search shows it: kept") << QStringLiteral("que") << QStringLiteral("que");
    QTest::newRow("no search") << QString() << QString();
}

void TestApp::saved_design_shown_past_search() {
    QFETCH(QString, search);
    QFETCH(QString, after);

    // Forty designs give the list more rows than it can show at once. The last check then needs
    // the new entry scrolled into the viewport.
    for (int i = 0; i < 40; ++i)
        _db->save_design(QStringLiteral("Pan %1").arg(i), 50, 30, QStringLiteral("{\"items\": []}"));
    OrlimbaApp app(*_db);
    app.show();
    app.library->search_field()->setText(search);
    app.new_design();
    QVERIFY(app.designer());
    _dialogs->name = QStringLiteral("Queso");
    app.designer()->save_as_action()->trigger();
    const std::optional<qint64> id = app.designer()->design_id();
    QVERIFY(id);
    app.designer()->back_action()->trigger();

    QVERIFY(app.library->isVisible());
    QCOMPARE(app.library->search_field()->text(), after);
    QCOMPARE(app.library->selected_id(), id);
    const int row = entry_row(*app.library, *id);
    QVERIFY(row >= 0);
    QVERIFY(entry_selected(*app.library, row));
    QVERIFY(app.library->open_button()->isEnabled());
    // Waits for the window to be exposed, so the list's geometry is real before visualRect is
    // compared with the viewport.
    QVERIFY(QTest::qWaitForWindowExposed(app.library.get()));
    QListView* list = app.library->list();
    QVERIFY(list->viewport()->rect().intersects(list->visualRect(entry_index(*app.library, row))));
}

void TestApp::failed_designer_keeps_library_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("exists");

    // Two rows store a broken document; the third asks for an id that has no row.
    QTest::newRow("not JSON") << QStringLiteral("{\"items\": [") << true;
    QTest::newRow("barcode without code") << QStringLiteral("{\"items\": [{\"kind\": \"barcode\"}]}") << true;
    QTest::newRow("no such design") << QString() << false;
}

void TestApp::failed_designer_keeps_library() {
    QFETCH(QString, data);
    QFETCH(bool, exists);

    const qint64 good = _db->save_design(QStringLiteral("Bueno"), 50, 30, QStringLiteral("{\"items\": []}"));
    // good is the only design in that row, so good + 100 names no stored design.
    const qint64 bad = exists ? _db->save_design(QStringLiteral("Roto"), 50, 30, data) : good + 100;
    OrlimbaApp app(*_db);
    app.show();
    // Counted after show(), so the comparison below shows the failed open neither added nor
    // removed entries.
    const int listed = entry_count(*app.library);

    app.open_design(bad);
    QVERIFY(!app.designer());
    QVERIFY(app.library->isVisible());
    QCOMPARE(entry_count(*app.library), listed);

    // Still usable: the good design opens.
    app.open_design(good);
    QVERIFY(app.designer());
    QCOMPARE(app.designer()->design_id(), std::optional<qint64>(good));
    QVERIFY(!app.library->isVisible());
}

void TestApp::typical_design_road() {
    OrlimbaApp app(*_db);
    app.show();
    LibraryWindow* library = app.library.get();
    QVERIFY(QTest::qWaitForWindowExposed(library));
    QVERIFY(library->empty_label()->isVisible());

    // 1-2. New label.
    QTest::mouseClick(library->new_button(), Qt::LeftButton);
    DesignerWindow* designer = app.designer();
    QVERIFY(designer);
    QVERIFY(!library->isVisible());

    // 3. Pick a template.
    const int dymo = designer->template_combo()->findText(QStringLiteral("DYMO 99010 (89×28 mm)"));
    // Asks for an index above 0, not merely found, so landing on the first entry of the combo does
    // not pass.
    QVERIFY(dymo > 0);
    designer->template_combo()->setCurrentIndex(dymo);
    QCOMPARE(designer->scene()->width_mm(), 89.0);
    QCOMPARE(designer->scene()->height_mm(), 28.0);

    // 4. Type a code; the barcode follows after the pause.
    designer->code_edit()->clear();
    QTest::keyClicks(designer->code_edit(), QStringLiteral("ORL-2024-77"));
    // QTRY is needed because the barcode takes the code only after the edit field's pause timer
    // fires.
    QTRY_COMPARE(designer->barcode_item()->code(), QStringLiteral("ORL-2024-77"));

    // 5. Add a text and a box, then save as.
    const int before = designer->scene()->content_items().size();
    QTest::mouseClick(designer->add_text_btn(), Qt::LeftButton);
    QTest::mouseClick(designer->add_rect_btn(), Qt::LeftButton);
    QCOMPARE(designer->scene()->content_items().size(), before + 2);
    _dialogs->name = QStringLiteral("Etiqueta de prueba");
    designer->save_as_action()->trigger();
    QVERIFY(designer->design_id());
    const qint64 id = *designer->design_id();
    const QString saved = designer->document()->document_text();
    // The stored data must equal the designer's document text character for character.
    QCOMPARE(_db->get_design(id)->data, saved);
    // Drawn while this designer still exists; it is compared later with the thumbnail the library
    // builds from the store.
    const QImage drawn = render_like_thumbnail(designer->scene());

    // 7. Back to the library: listed first, its thumbnail shows the label.
    QPointer<DesignerWindow> first = designer;
    designer->back_action()->trigger();
    QVERIFY(!app.designer());
    QVERIFY(library->isVisible());
    QVERIFY(library->list()->isVisible());
    QCOMPARE(entry_id(*library, 0), id);
    QVERIFY(entry_text_at(*library, 0).startsWith(QStringLiteral("Etiqueta de prueba\n89×28 mm · ")));
    // Selected: what was just saved is in sight.
    QCOMPARE(library->selected_id(), std::optional<qint64>(id));
    const QImage thumbnail = entry_thumbnail(*library, 0);
    // 220×69 is the thumbnail_size of an 89×28 mm label.
    QCOMPARE(thumbnail.size(), QSize(220, 69));
    QCOMPARE(thumbnail, drawn);
    // The thumbnail must differ from an empty label's, so the equality above cannot pass on a
    // blank picture.
    QVERIFY(thumbnail != make_thumbnail(89, 28, QStringLiteral("{\"items\": []}"))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32));
    QTRY_VERIFY(first.isNull());

    // Open it again: the same document.
    double_click(*library, 0);
    designer = app.designer();
    QVERIFY(designer);
    QVERIFY(!library->isVisible());
    QCOMPARE(designer->design_id(), std::optional<qint64>(id));
    QCOMPARE(designer->scene()->width_mm(), 89.0);
    QCOMPARE(designer->document()->document_text(), saved);

    // Back through the window's close button, then close the library: the
    // event loop ends with 0.
    QVERIFY(designer->close());
    QVERIFY(library->isVisible());
    // The close is queued with a zero timer, so it runs inside the exec() started below. Because
    // initTestCase turned off quitting on the last window, the exit code 0 must come from the
    // app's own handling of the close. The failsafe ends the loop with 99 after ten seconds, so
    // the test fails instead of hanging.
    QTimer::singleShot(0, library, [library] { library->close(); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    failsafe.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!library->isVisible());
}

void TestApp::language_change_reopens_the_design_data() {
    // The "new, Cancelar" case has no row.
    QTest::addColumn<bool>("stored");  // the design was saved before
    QTest::addColumn<int>("answer");   // to the unsaved-changes question
    QTest::addColumn<bool>("restarts");
    QTest::addColumn<bool>("edit_kept");
    QTest::newRow("stored, Guardar") << true << int(QMessageBox::Save) << true << true;
    QTest::newRow("stored, Descartar") << true << int(QMessageBox::Discard) << true << false;
    QTest::newRow("stored, Cancelar") << true << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("new, Guardar") << false << int(QMessageBox::Save) << true << true;
    QTest::newRow("new, Descartar") << false << int(QMessageBox::Discard) << true << false;
}

void TestApp::language_change_reopens_the_design() {
    QFETCH(bool, stored);
    QFETCH(int, answer);
    QFETCH(bool, restarts);
    QFETCH(bool, edit_kept);
    // The restart as the program would see it: what it was asked to reopen.
    int execs = 0;
    // The outer optional says whether a request was taken at all. For a new design that was
    // discarded, the inner value is empty, which reopens a new label.
    std::optional<std::optional<qint64>> request;
    // Stands in for the restart: counts the calls and takes the reopen request at that moment, as
    // the next process would find it.
    lang_menu::set_exec_function([&execs, &request](const QString&, const QStringList&) {
        ++execs;
        request = lang_menu::take_reopen_request();
    });

    const qint64 id = _db->save_design(QStringLiteral("Pan"), 60, 40, QStringLiteral(R"({"items": []})"));
    {
        OrlimbaApp app(*_db);
        app.show();
        if (stored)
            app.open_design(id);
        else
            app.new_design();
        DesignerWindow* designer = app.designer();
        QVERIFY(designer);
        QTest::mouseClick(designer->add_text_btn(), Qt::LeftButton);
        // The first answer goes to the restart question, the second to the unsaved-changes
        // question.
        _dialogs->answers = {QMessageBox::Yes, QMessageBox::StandardButton(answer)};
        // Taken as the name when a new design is saved before the restart.
        _dialogs->name = QStringLiteral("Queso");
        QAction* english = language_action(*designer, QStringLiteral("English"));
        QVERIFY(english);
        english->trigger();
        QCOMPARE(_dialogs->questions.size(), 2);
        QCOMPARE(_dialogs->questions[0], QStringLiteral("¿Cambiar el idioma ahora? La app se reiniciará."));
        QCOMPARE(_dialogs->questions[1],
                 QStringLiteral("¿Guardar los cambios de “%1”?")
                     .arg(stored ? QStringLiteral("Pan") : QStringLiteral("Etiqueta sin título")));
        QCOMPARE(execs, restarts ? 1 : 0);
        // The configured language changes only when the restart goes ahead.
        QCOMPARE(config::get_language(), restarts ? QStringLiteral("en") : QStringLiteral("es"));
        if (!restarts) {
            // Cancelled: the designer stays with its edit, nothing is reopened later.
            QCOMPARE(app.designer(), designer);
            QVERIFY(designer->isVisible());
            QVERIFY(!request);
            return;
        }
    }
    QVERIFY(request);

    // The next run: the library comes up and the same design opens in its place.
    lang_menu::reopen_after_restart(*request);
    OrlimbaApp app(*_db);
    app.show();
    app.reopen_after_restart();
    DesignerWindow* reopened = app.designer();
    QVERIFY(reopened);
    QVERIFY(reopened->isVisible());
    QVERIFY(!app.library->isVisible());
    if (stored) {
        QCOMPARE(reopened->design_id(), std::optional<qint64>(id));
    } else if (edit_kept) {
        QVERIFY(reopened->design_id());
        QCOMPARE(reopened->design_name(), QStringLiteral("Queso"));
    } else {
        QVERIFY(!reopened->design_id());  // a new label again
    }
    // The stored design starts with no items, so it has 1 with the added text kept and 0 after a
    // discard. A new label starts with 2 items, so it has 3 kept and 2 discarded.
    QCOMPARE(reopened->scene()->content_items().size(), stored ? (edit_kept ? 1 : 0) : (edit_kept ? 3 : 2));
    // Asked once: a later start opens the library only.
    QVERIFY(!lang_menu::take_reopen_request());
}

void TestApp::start_without_a_reopen_request_shows_the_library() {
    const qint64 id = _db->save_design(QStringLiteral("Pan"), 60, 40, QStringLiteral(R"({"items": []})"));
    // id + 100 matches no stored design, so the request refers to nothing.
    lang_menu::reopen_after_restart(id + 100);  // deleted meanwhile: nothing opens
    OrlimbaApp app(*_db);
    app.show();
    app.reopen_after_restart();
    QVERIFY(!app.designer());
    QVERIFY(app.library->isVisible());
    // The first call consumed the request, so a second call opens nothing.
    app.reopen_after_restart();  // no request left
    QVERIFY(!app.designer());
}

// QTEST_MAIN builds the QApplication and runs the private slots in order, each data row
// separately.
QTEST_MAIN(TestApp)
#include "test_app.moc"
