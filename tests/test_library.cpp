/*
 * Exercises the design library window against a real SQLite store kept in a fresh temporary folder
 * for each test. It covers listing, searching, the entry text, thumbnails with their memory and
 * disk caches, and the open, new, duplicate, rename and delete actions. init builds the store and
 * installs a ScriptedDialogs object through set_dialogs. The questions, name prompts and warnings
 * the window raises through it are then answered from that object's fields and recorded for
 * checking. Windows come from make_window, whose callbacks append opened ids to _opened and count
 * requests for a new design. set_updated_at rewrites the time column over a second connection,
 * which fixes the listing order and the dates shown.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <vector>

#include "store/database.h"
#include "base/i18n.h"
#include "library_support.h"
#include "test_support.h"
#include "ui/common/dialogs.h"
#include "ui/library/library.h"

namespace {

// Answers the delete question with a scripted button and remembers what was asked.
class ScriptedDialogs : public Dialogs {
public:
    // One call to question() as it arrived; buttons keeps the offered flags so a test can check
    // that only Yes and No were given.
    struct Asked {
        QWidget* parent;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    // Returned by every question() call; it starts as No, so a question the test did not script is
    // refused.
    QMessageBox::StandardButton answer = QMessageBox::No;
    // Points at the fixture's _asked vector once init sets it; while it is null, questions are
    // still answered but not recorded.
    std::vector<Asked>* asked = nullptr;
    // Overwritten by each question() with the default the window proposed, so it holds only the
    // most recent one.
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;

    // Records the call when asked is set and keeps the proposed default, then returns answer
    // whatever buttons were offered; a test that scripts NoButton therefore stands for Escape or a
    // closed box.
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_answer) override {
        // Only parent, title, text and buttons are recorded; the default goes to default_button
        // instead.
        if (asked) asked->push_back({parent, title, text, buttons});
        default_button = default_answer;
        return answer;
    }

    // Name questions: each answer in turn (nullopt: Cancel); once they run
    // out, the proposed text is accepted as it stands.
    struct NameAsked {
        QString title;
        QString label;
        QString proposed;
    };
    // Every name prompt in call order, whether it was answered from the script or fell through to
    // the proposed text.
    std::vector<NameAsked> names_asked;
    // Replies indexed by call number; tests may append to this between clicks to script later
    // prompts.
    std::vector<std::optional<QString>> name_answers;

    // names_asked grows before the lookup, so its size is the 1-based number of this call. With
    // name_answers {"A", nullopt}, call 1 returns "A", call 2 returns nullopt (Cancel), and call 3
    // returns text unchanged.
    std::optional<QString> text_input(QWidget*, const QString& title, const QString& label,
                                      const QString& text) override {
        names_asked.push_back({title, label, text});
        // Past the scripted replies, the proposed text comes back as if accepted, so a test with
        // no script accepts every proposal.
        if (names_asked.size() > name_answers.size()) return text;
        return name_answers[names_asked.size() - 1];
    }

    // One warning as shown; failure tests check its title and how the text begins.
    struct Warned {
        QString title;
        QString text;
    };
    std::vector<Warned> warnings;
    // Only records the warning; nothing waits for a button, so the window carries on at once.
    void warning(QWidget*, const QString& title, const QString& text) override {
        warnings.push_back({title, text});
    }
};

// A document with no records; add() uses it by default, and the damaged-document tests compare
// against its thumbnail as the blank label.
const QString EMPTY_DOC = QStringLiteral("{\"items\": []}");

// Builds one rectangle record as JSON text, positions and sizes in millimetres. The colours are
// hex with alpha first, as "#ffff0000" drawing red shows, so the "#00000000" border is fully
// transparent and only the fill shows in pixel checks.
QString rect_record(double x, double y, double w, double h, const QString& fill) {
    return QStringLiteral(
               "{\"kind\": \"rect\", \"x\": %1, \"y\": %2, \"w\": %3, \"h\": %4, \"rot\": 0, "
               "\"fill\": \"%5\", \"border\": \"#00000000\"}")
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(fill);
}

// Joins the records with ", " inside the items array; a record need not be an object, so damaged
// entries such as "7" can be spliced between good ones.
QString doc_of(const QStringList& records) {
    return QStringLiteral("{\"items\": [%1]}").arg(records.join(QStringLiteral(", ")));
}

// Converts to ARGB32 so that pixelColor and whole-image comparisons do not depend on the pixmap's
// native format.
QImage image_of(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A null array unsets TZ, which returns to the system zone; tzset makes the C library reread TZ so
// that later local-time conversions in this process use the new zone.
void set_timezone(const QByteArray& tz) {
    if (tz.isNull()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", tz);
    }
    tzset();
}

}  // namespace

// Qt Test fixture: each private slot is a test, a slot named X_data supplies the rows of X, and
// init and cleanup run around each test function and each data row, so every row starts with an
// empty store and fresh dialogs.
class TestLibrary : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window_layout();
    void empty_state_data();
    void empty_state();
    void search_data();
    void search();
    void typing_tells_nothing_of_hidden_label_data();
    void typing_tells_nothing_of_hidden_label();
    void search_folds_case_and_accents_data();
    void search_folds_case_and_accents();
    void entry_text_sizes_data();
    void entry_text_sizes();
    void dates_follow_time_zone_data();
    void dates_follow_time_zone();
    void thumbnail_sizes_data();
    void thumbnail_sizes();
    void thumbnail_draws_document();
    void damaged_document_data();
    void damaged_document();
    void damaged_design_is_listed();
    void nothing_selected_does_nothing();
    void open_and_new_call_back();
    void duplicate_data();
    void duplicate();
    void duplicate_asks_for_the_name_data();
    void duplicate_asks_for_the_name();
    void rename_data();
    void rename();
    void delete_answer_data();
    void delete_answer();
    void cached_thumbnail_matches_fresh_data();
    void cached_thumbnail_matches_fresh();
    void filtered_reload_keeps_thumbnails();
    void thumbnails_only_when_seen();
    void memory_cache_is_capped();
    void disk_cache_data();
    void disk_cache();
    void edited_design_is_drawn_again_from_disk();
    void same_second_newest_first();
    void select_design_shows_hidden_design();
    void store_failures_are_shown_data();
    void store_failures_are_shown();
    void handler_errors_stay_inside();
    void closing_quits_event_loop();

private:
    // Without a folder, thumbnails are kept in memory only.
    std::unique_ptr<LibraryWindow> make_window(const QString& thumbnail_folder = QString());
    // Saves through the store's own save call and returns the new id; the defaults give a blank 50
    // × 30 mm design, whose thumbnail is 220 × 132 pixels.
    qint64 add(const QString& name, double w = 50, double h = 30, const QString& data = EMPTY_DOC);
    // The store gives no way to date a design; tests set the time column directly.
    void set_updated_at(qint64 id, qint64 epoch_seconds);

    // Recreated in init, so each test gets its own database file; destroying it deletes the folder
    // and everything inside, disk thumbnail caches included.
    std::unique_ptr<QTemporaryDir> _dir;
    // The real store on that file; cleanup closes it and resets it before the folder is deleted.
    std::unique_ptr<Database> _db;
    // Questions recorded by the scripted dialogs, which hold a pointer to this vector.
    std::vector<ScriptedDialogs::Asked> _asked;
    // Non-owning: set_dialogs holds the object, and cleanup nulls this pointer when it resets the
    // global.
    ScriptedDialogs* _dialogs = nullptr;
    // Ids handed to the open callback, in the order opened.
    std::vector<qint64> _opened;
    // Counts calls of the new-design callback.
    int _new_requests = 0;
};

void TestLibrary::init() {
    // QVERIFY returns from init on failure, so no store is built in an invalid folder.
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    // The database file lives inside the temporary folder, which is why cleanup must close it
    // before that folder goes.
    _db = std::make_unique<Database>(_dir->filePath(QStringLiteral("orlimba.db")));
    _asked.clear();
    _opened.clear();
    _new_requests = 0;
    // The raw pointer is taken before the move, which empties the unique_ptr, so _dialogs keeps
    // reaching the object that set_dialogs now holds.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->asked = &_asked;
    _dialogs = dialogs.get();
    set_dialogs(std::move(dialogs));
    // Spanish is the starting language of every test; most expected texts below are the Spanish
    // ones.
    i18n::set_language(QStringLiteral("es"));
}

void TestLibrary::cleanup() {
    // The global dialogs and the raw pointer are cleared together, so no later test can reach this
    // test's scripted object.
    set_dialogs(nullptr);
    _dialogs = nullptr;
    // Undoes any switch to English a test made, so the next test starts from the same language.
    i18n::set_language(QStringLiteral("es"));
    // The null check covers an init that failed before the store was made; closing comes before
    // _dir.reset(), which deletes the file.
    if (_db) _db->close();
    _db.reset();
    _dir.reset();
}

// Both callbacks capture this, so a window must not outlive the test that made it; an empty folder
// keeps the thumbnail cache in memory only.
std::unique_ptr<LibraryWindow> TestLibrary::make_window(const QString& thumbnail_folder) {
    return std::make_unique<LibraryWindow>(
        *_db, [this](qint64 id) { _opened.push_back(id); }, [this] { ++_new_requests; }, nullptr,
        thumbnail_folder);
}

qint64 TestLibrary::add(const QString& name, double w, double h, const QString& data) {
    return _db->save_design(name, w, h, data);
}

// Opens a second named QSQLITE connection on the store's file, runs one bound UPDATE and insists
// that exactly one row changed, so a wrong id fails the test instead of dating nothing.
void TestLibrary::set_updated_at(qint64 id, qint64 epoch_seconds) {
    const QString connection = QStringLiteral("test_library_direct");
    {
        // The inner block ends the query and this handle before removeDatabase, which Qt needs so
        // the connection is released while nothing still uses it.
        QSqlDatabase direct = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        direct.setDatabaseName(_db->path());
        QVERIFY(direct.open());
        QSqlQuery query(direct);
        QVERIFY(query.prepare(QStringLiteral("UPDATE designs SET updated_at = ? WHERE id = ?")));
        query.addBindValue(epoch_seconds);
        query.addBindValue(id);
        QVERIFY(query.exec());
        QCOMPARE(query.numRowsAffected(), 1);
    }
    // Removing the connection lets the same fixed name be registered again on the next call.
    QSqlDatabase::removeDatabase(connection);
}

void TestLibrary::window_layout() {
    const auto window = make_window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Orlimba — Mis etiquetas"));
    QCOMPARE(window->size(), QSize(860, 600));
    const QList<QAction*> menus = window->menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus.first()->text(), QStringLiteral("Idioma"));

    // Icon mode with uniform, statically placed items and single selection is the grid the later
    // layout and thumbnail tests rely on.
    const QListView* list = window->list();
    QVERIFY(list->uniformItemSizes());
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QCOMPARE(list->iconSize(), QSize(200, 150));
    QCOMPARE(list->resizeMode(), QListView::Adjust);
    QCOMPARE(list->spacing(), 14);
    QCOMPARE(list->movement(), QListView::Static);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);

    QCOMPARE(window->search_field()->placeholderText(), QStringLiteral("Buscar etiqueta por nombre…"));
    QCOMPARE(window->new_button()->text(), QStringLiteral("＋ Nueva etiqueta"));
    QCOMPARE(window->open_button()->text(), QStringLiteral("Abrir"));
    QCOMPARE(window->duplicate_button()->text(), QStringLiteral("Duplicar"));
    QCOMPARE(window->rename_button()->text(), QStringLiteral("Renombrar"));
    QCOMPARE(window->delete_button()->text(), QStringLiteral("Eliminar"));
    // Nothing is selected in a new window: the actions on a selection wait.
    for (const QPushButton* button : {window->open_button(), window->duplicate_button(),
                                      window->rename_button(), window->delete_button()})
        QVERIFY(!button->isEnabled());
    QVERIFY(window->new_button()->isEnabled());
    // Every button shows an icon of the desktop's theme (or the bundled copy);
    // the one with a key names it in its tooltip.
    for (const QPushButton* button : {window->new_button(), window->products_button(), window->open_button(),
                                      window->duplicate_button(), window->rename_button(), window->delete_button()})
        QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(button->text()));
    // Only the rename button's tooltip is checked against its F2 shortcut.
    QCOMPARE(window->rename_button()->toolTip(), QStringLiteral("Renombrar (F2)"));

    const QLabel* empty = window->empty_label();
    QCOMPARE(empty->text(), QStringLiteral("Todavía no tienes etiquetas guardadas.\n"
                                           "Pulsa “＋ Nueva etiqueta” para crear la primera."));
    QCOMPARE(empty->alignment(), Qt::Alignment(Qt::AlignCenter));
    // The empty label's look is fixed by a style sheet, compared here as exact text.
    QCOMPARE(empty->styleSheet(), QStringLiteral("color:#888; font-size:14px;"));

    // The same window built in English.
    i18n::set_language(QStringLiteral("en"));
    // Built after the switch, so this window's texts are checked in English.
    const auto english = make_window();
    QCOMPARE(english->windowTitle(), QStringLiteral("Orlimba — My labels"));
    QCOMPARE(english->rename_button()->text(), QStringLiteral("Rename"));
    QCOMPARE(english->empty_label()->text(),
             QStringLiteral("You have no saved labels yet.\nClick “＋ New label” to create your first one."));
}

// Rows give stored names and a search; empty says whether the empty label replaces the list, and
// text and english are the label's expected texts in each language.
void TestLibrary::empty_state_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");

    // With nothing stored, the invitation to create a first label shows even while searching.
    const QString none = QStringLiteral(
        "Todavía no tienes etiquetas guardadas.\nPulsa “＋ Nueva etiqueta” para crear la primera.");
    const QString none_en =
        QStringLiteral("You have no saved labels yet.\nClick “＋ New label” to create your first one.");
    QTest::newRow("empty store") << QStringList() << QString() << true << none << none_en;
    QTest::newRow("empty store, searching")
        << QStringList() << QStringLiteral("queso") << true << none << none_en;
    // The blanks around " queso " do not appear in the message; the search is trimmed before it is
    // quoted.
    QTest::newRow("no match") << QStringList{"Leche", "Pan"} << QStringLiteral(" queso ") << true
                              << QStringLiteral("Ninguna etiqueta coincide con “queso”.")
                              << QStringLiteral("No label matches “queso”.");
    // Markup typed into the search is quoted literally; the test also checks that the label's
    // format is PlainText, so it is never rendered.
    QTest::newRow("no match, markup shown as typed")
        << QStringList{"Leche"} << QStringLiteral("<b>x</b>") << true
        << QStringLiteral("Ninguna etiqueta coincide con “<b>x</b>”.")
        << QStringLiteral("No label matches “<b>x</b>”.");
    QTest::newRow("match") << QStringList{"Leche", "Pan"} << QStringLiteral("pan") << false << QString()
                           << QString();
    QTest::newRow("everything") << QStringList{"Leche", "Pan"} << QString() << false << QString()
                                << QString();
}

void TestLibrary::empty_state() {
    QFETCH(QStringList, names);
    QFETCH(QString, search);
    QFETCH(bool, empty);
    QFETCH(QString, text);
    QFETCH(QString, english);

    // Names are added once per row and both language passes read the same store.
    for (const QString& name : names) add(name);
    for (const QString& language : {QStringLiteral("es"), QStringLiteral("en")}) {
        i18n::set_language(language);
        const auto window = make_window();
        // isVisible is false for any child of a hidden window, so show() must come before the
        // visibility checks.
        window->show();
        window->search_field()->setText(search);

        QCOMPARE(window->empty_label()->isVisible(), empty);
        QCOMPARE(window->list()->isVisible(), !empty);
        // The model must agree with the widgets: no entries exactly when the empty label shows.
        QCOMPARE(entry_count(*window) == 0, empty);
        if (empty) {
            QCOMPARE(window->empty_label()->text(), language == QLatin1String("es") ? text : english);
            QCOMPARE(window->empty_label()->textFormat(), Qt::PlainText);
        }
    }
}

// Expected lists are newest first: search() dates the names in increasing order, so "Leche
// entera", added last, leads.
void TestLibrary::search_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    // Case and accents never count; "_" stands for any one character, as in LIKE.
    QTest::newRow("nothing") << QString() << QStringList{"Leche entera", "Lechera", "Pan de leche", "Pan"};
    QTest::newRow("blanks around ignored")
        << QStringLiteral("  leche \t") << QStringList{"Leche entera", "Lechera", "Pan de leche"};
    // Only "Leche entera" has an e, a blank and another e in a row ("Lech|e e|ntera").
    QTest::newRow("blank inside counts") << QStringLiteral("e e") << QStringList{"Leche entera"};
    QTest::newRow("blank inside, trimmed around")
        << QStringLiteral(" de leche ") << QStringList{"Pan de leche"};
    // No stored name has two blanks together, so nothing matches.
    QTest::newRow("two blanks inside count") << QStringLiteral("leche  entera") << QStringList();
    QTest::newRow("only blanks lists all")
        << QStringLiteral("   ") << QStringList{"Leche entera", "Lechera", "Pan de leche", "Pan"};
    // "p_n" matches the "Pan" in both Pan names; "Lechera" has no p.
    QTest::newRow("underscore wildcard") << QStringLiteral("p_n") << QStringList{"Pan de leche", "Pan"};
    // "l%ra" needs an l followed later by "ra"; "Pan de leche" has an l but no "ra" after it.
    QTest::newRow("percent wildcard") << QStringLiteral("l%ra") << QStringList{"Leche entera", "Lechera"};
    QTest::newRow("upper case") << QStringLiteral("LECHE E") << QStringList{"Leche entera"};
}

void TestLibrary::search() {
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    const QStringList names{"Pan", "Pan de leche", "Lechera", "Leche entera"};
    // Strictly rising times fix the order: 1700000000 for "Pan" up to 1700000003 for "Leche
    // entera", listed in reverse.
    for (int i = 0; i < names.size(); ++i) set_updated_at(add(names[i]), 1700000000 + i);

    const auto window = make_window();
    window->search_field()->setText(search);
    QCOMPARE(entry_names(*window), expected);
}

// Rows give keystrokes in order, whether the empty label shows after the last one, and its text
// then.
void TestLibrary::typing_tells_nothing_of_hidden_label_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("shown_at_end");
    QTest::addColumn<QString>("text_at_end");

    // Every step matches something, so the label stays hidden throughout.
    QTest::newRow("narrowing") << QStringList{"l", "le", "lec", "lech", "leche"} << false << QString();
    QTest::newRow("widening") << QStringList{"leche", "lech", "le", ""} << false << QString();
    // Only "panx" matches nothing, so the label shows at the end with that search quoted.
    QTest::newRow("to no match")
        << QStringList{"p", "pa", "pan", "panx"} << true
        << QStringLiteral("Ninguna etiqueta coincide con “panx”.");
    // "q" and "qu" match nothing and show the label; the later steps hide it again.
    QTest::newRow("through no match and back")
        << QStringList{"q", "qu", "", "l", "le"} << false << QString();
}

// Qt tells the accessibility bridge (and so a screen reader) of every change
// to a label's text, hidden or not: the hidden "no match" text must not follow
// each keystroke while entries are listed, only be right once it shows.
void TestLibrary::typing_tells_nothing_of_hidden_label() {
    QFETCH(QStringList, typed);
    QFETCH(bool, shown_at_end);
    QFETCH(QString, text_at_end);

    // "Lechuga" shares "lech" with "Leche entera", so narrowing to "leche" still leaves one entry.
    for (const char* name : {"Leche entera", "Lechuga", "Pan"}) add(QString::fromUtf8(name));
    const auto window = make_window();
    // Shown so isVisible reports the label's real state.
    window->show();
    QLabel* empty = window->empty_label();
    QVERIFY(!empty->isVisible());

    for (const QString& text : typed) {
        const bool was_hidden = !empty->isVisible();
        const QString before = empty->text();
        window->search_field()->setText(text);
        // Only steps where the label stays hidden are checked: its text must not move at all then.
        if (was_hidden && !empty->isVisible()) QCOMPARE(empty->text(), before);
    }
    QCOMPARE(window->empty_label()->isVisible(), shown_at_end);
    QCOMPARE(window->list()->isVisible(), !shown_at_end);
    if (shown_at_end) QCOMPARE(window->empty_label()->text(), text_at_end);
}

void TestLibrary::search_folds_case_and_accents_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("berlin") << QStringLiteral("berlin") << QStringList{"Berlín"};
    QTest::newRow("Berlin") << QStringLiteral("Berlin") << QStringList{"Berlín"};
    QTest::newRow("BERLÍN") << QStringLiteral("BERLÍN") << QStringList{"Berlín"};
    QTest::newRow("nandu") << QStringLiteral("nandu") << QStringList{"Ñandú"};
    QTest::newRow("ÑANDÚ") << QStringLiteral("ÑANDÚ") << QStringList{"Ñandú"};
    // An n followed by a combining tilde must find "Ñandú" just as the precomposed letter does.
    QTest::newRow("n + combining tilde") << QStringLiteral("n\u0303and") << QStringList{"Ñandú"};
    // Both spellings match, newest first: "AÑO viejo" was dated one second after "Año nuevo".
    QTest::newRow("año finds both cases") << QStringLiteral("año") << QStringList{"AÑO viejo", "Año nuevo"};
    QTest::newRow("crème brûlée") << QStringLiteral("CREME BRULEE") << QStringList{"Crème brûlée"};
    // Accents are dropped, not spelled out: "gruss" finds "Grüss" and "facon" finds "façon".
    QTest::newRow("umlaut and cedilla") << QStringLiteral("gruss facon") << QStringList{"Grüss façon"};
    // One letter too many matches nothing.
    QTest::newRow("no hit") << QStringLiteral("berlinn") << QStringList();
}

void TestLibrary::search_folds_case_and_accents() {
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    const QStringList names{"Grüss façon", "Crème brûlée", "Año nuevo", "AÑO viejo", "Ñandú", "Berlín"};
    for (int i = 0; i < names.size(); ++i) set_updated_at(add(names[i]), 1700000000 + i);
    const auto window = make_window();
    window->search_field()->setText(search);
    QCOMPARE(entry_names(*window), expected);
    // The store lists by the same rules.
    QStringList stored;
    // The store's own filtered listing must give the same names in the same order as the window.
    for (const DesignListing& row : _db->list_designs(search)) stored << row.name;
    QCOMPARE(stored, expected);
}

void TestLibrary::entry_text_sizes_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("size_text");

    // Sizes are shown in whole millimetres, with halves going to the even neighbour: 52.5 becomes
    // 52, 53.5 becomes 54 and 0.5 becomes 0, while 29.7 rounds to 30.
    QTest::newRow("52.5 x 29.7") << 52.5 << 29.7 << QStringLiteral("52×30");
    QTest::newRow("66.7 x 25.4") << 66.7 << 25.4 << QStringLiteral("67×25");
    QTest::newRow("53.5 x 0.5") << 53.5 << 0.5 << QStringLiteral("54×0");
    QTest::newRow("whole") << 50.0 << 25.0 << QStringLiteral("50×25");
}

void TestLibrary::entry_text_sizes() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, size_text);

    // UTC makes the shown date the same on any machine.
    set_timezone("UTC");
    // 14 December 2024, 12:00 UTC.
    set_updated_at(add(QStringLiteral("Leche"), width, height), 1734177600);
    const auto window = make_window();
    QCOMPARE(entry_count(*window), 1);
    const QString text = entry_text_at(*window, 0);
    // The zone is restored before any QCOMPARE, because a failed compare returns from the test and
    // would leave TZ set for later tests.
    set_timezone(QByteArray());

    // Entry text is the name, a line break, then the size and the date day first, separated by a
    // middle dot.
    QCOMPARE(text, QStringLiteral("Leche\n") + size_text + QStringLiteral(" mm · 14/12/2024"));
    const QModelIndex index = entry_index(*window, 0);
    QCOMPARE(index.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));
    // Each entry asks for 220 × 210, room for a 220-pixel thumbnail plus the two text lines.
    QCOMPARE(index.data(Qt::SizeHintRole).toSize(), QSize(220, 210));
    // The view lays every entry out at that size.
    window->show();
    // The view lays items out only once the window is exposed, so visualRect is read after that.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->list()->visualRect(index).size(), QSize(220, 210));
}

// Rows pair a TZ value and a moment with the date expected in that zone; each moment sits near
// midnight so the zone decides the day.
void TestLibrary::dates_follow_time_zone_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("date");

    // 2024-03-01 02:30 UTC: still the last of February west of Greenwich.
    QTest::newRow("UTC") << QByteArray("UTC") << qint64(1709260200) << QStringLiteral("01/03/2024");
    QTest::newRow("New York") << QByteArray("America/New_York") << qint64(1709260200)
                              << QStringLiteral("29/02/2024");
    // 2023-12-31 20:00 UTC: already the new year in Auckland.
    QTest::newRow("UTC new year's eve")
        << QByteArray("UTC") << qint64(1704052800) << QStringLiteral("31/12/2023");
    QTest::newRow("Auckland") << QByteArray("Pacific/Auckland") << qint64(1704052800)
                              << QStringLiteral("01/01/2024");
}

void TestLibrary::dates_follow_time_zone() {
    QFETCH(QByteArray, tz);
    QFETCH(qint64, seconds);
    QFETCH(QString, date);

    // The zone must be set before the window is built and its text read.
    set_timezone(tz);
    set_updated_at(add(QStringLiteral("Pan"), 40, 25), seconds);
    const auto window = make_window();
    const QString text = entry_text_at(*window, 0);
    // format_date is called while the zone is still set, so it must agree with the entry text.
    const QString direct = format_date(seconds);
    set_timezone(QByteArray());

    QCOMPARE(direct, date);
    QCOMPARE(text, QStringLiteral("Pan\n40×25 mm · ") + date);
}

// The longer side becomes 220 pixels and the other scales with it: 100 × 150 gives 220 × 100 / 150
// = 146.67, so 147 wide.
void TestLibrary::thumbnail_sizes_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSize>("size");

    QTest::newRow("50 x 25") << 50.0 << 25.0 << QSize(220, 110);
    QTest::newRow("100 x 150") << 100.0 << 150.0 << QSize(147, 220);
    // 220 × 25 / 40 = 137.5, and the half goes to the even 138.
    QTest::newRow("40 x 25, 137.5 to even") << 40.0 << 25.0 << QSize(220, 138);
    // 220 × 25 / 88 = 62.5, and the half goes to the even 62.
    QTest::newRow("88 x 25, 62.5 to even") << 88.0 << 25.0 << QSize(220, 62);
    // 220 × 0.5 / 25 = 4.4, giving 4 pixels wide.
    QTest::newRow("0.5 x 25, 1 mm floor") << 0.5 << 25.0 << QSize(4, 220);
    // Neither side may drop below one pixel, however small the design.
    QTest::newRow("tiny, 1 pixel floor") << 0.001 << 0.001 << QSize(1, 1);
    QTest::newRow("square") << 30.0 << 30.0 << QSize(220, 220);
}

void TestLibrary::thumbnail_sizes() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSize, size);

    // The size is checked three ways: as computed, as drawn, and as it reaches the list entry's
    // icon.
    QCOMPARE(thumbnail_size(width, height), size);
    const QPixmap pixmap = make_thumbnail(width, height, EMPTY_DOC);
    QCOMPARE(pixmap.size(), size);

    // The same size reaches the list entry's icon.
    add(QStringLiteral("x"), width, height);
    const auto window = make_window();
    QCOMPARE(entry_thumbnail(*window, 0).size(), size);
}

void TestLibrary::thumbnail_draws_document() {
    // 50 × 25 mm at 4.4 px/mm: a red box over a blue one, the red one listed
    // first (topmost), overlapping on x 20..30 mm.
    const QString doc = doc_of({rect_record(20, 5, 20, 10, QStringLiteral("#ffff0000")),
                                rect_record(10, 5, 20, 10, QStringLiteral("#ff0000ff"))});
    // 50 mm over 220 pixels is 4.4 px/mm; row 44 is 10 mm down, inside both boxes, which span 5 to
    // 15 mm.
    const QImage image = image_of(make_thumbnail(50, 25, doc));
    QCOMPARE(image.size(), QSize(220, 110));
    QCOMPARE(image.pixelColor(66, 44), QColor(Qt::blue));    // 15 mm: blue only
    QCOMPARE(image.pixelColor(110, 44), QColor(Qt::red));    // 25 mm: both, red on top
    QCOMPARE(image.pixelColor(154, 44), QColor(Qt::red));    // 35 mm: red only
    // Row 90 is about 20.5 mm down, below both boxes.
    QCOMPARE(image.pixelColor(110, 90), QColor(Qt::white));  // below both: the white label
    // The label's grey outline along its edge, no selection blue anywhere.
    const QColor edge = image.pixelColor(110, 0);
    // Equal red and blue parts rule out the red and blue fills and any bluish tint, while the
    // white check proves an outline is drawn.
    QVERIFY2(edge != QColor(Qt::white) && edge.red() == edge.blue(), qPrintable(edge.name()));
}

// Rows give a document text and which of the two boxes must show; a document that cannot be read
// at all leaves the blank label.
void TestLibrary::damaged_document_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("red_shown");
    QTest::addColumn<bool>("blue_shown");

    const QString red = rect_record(5, 5, 10, 10, QStringLiteral("#ffff0000"));
    const QString blue = rect_record(30, 5, 10, 10, QStringLiteral("#ff0000ff"));
    // A barcode record carrying only its symbology.
    const QString no_code = QStringLiteral("{\"kind\": \"barcode\", \"symbology\": \"EAN13\"}");

    QTest::newRow("intact") << doc_of({red, blue}) << true << true;
    QTest::newRow("not JSON") << QStringLiteral("{\"items\": [") << false << false;
    QTest::newRow("top level an array") << QStringLiteral("[1, 2]") << false << false;
    QTest::newRow("empty text") << QString() << false << false;
    QTest::newRow("no items member") << QStringLiteral("{\"other\": 1}") << false << false;
    // Drawing stops at the damaged record: the red box before it shows, and the blue box after it
    // does not.
    QTest::newRow("damage after red") << doc_of({red, no_code, blue}) << true << false;
    // A record that is not an object stops drawing in the same way.
    QTest::newRow("record not an object") << doc_of({red, QStringLiteral("7"), blue}) << true << false;
    // A record of an unknown kind is skipped, and drawing goes on to the blue box.
    QTest::newRow("unknown kind skipped")
        << doc_of({red, QStringLiteral("{\"kind\": \"line\"}"), blue}) << true << true;
}

void TestLibrary::damaged_document() {
    QFETCH(QString, data);
    QFETCH(bool, red_shown);
    QFETCH(bool, blue_shown);

    // 50 × 25 mm at 4.4 px/mm: red box centred at 10 mm, blue one at 35 mm.
    const QImage image = image_of(make_thumbnail(50, 25, data));
    QCOMPARE(image.size(), QSize(220, 110));
    QCOMPARE(image.pixelColor(44, 44), red_shown ? QColor(Qt::red) : QColor(Qt::white));
    QCOMPARE(image.pixelColor(154, 44), blue_shown ? QColor(Qt::blue) : QColor(Qt::white));
    // With neither box, the whole picture must equal the blank label, outline included.
    if (!red_shown && !blue_shown) QCOMPARE(image, image_of(make_thumbnail(50, 25, EMPTY_DOC)));
}

void TestLibrary::damaged_design_is_listed() {
    // Text that is not JSON must still be listed, with a blank thumbnail.
    add(QStringLiteral("Roto"), 50, 25, QStringLiteral("esto no es JSON"));
    const auto window = make_window();
    QCOMPARE(entry_names(*window), QStringList{"Roto"});
    QCOMPARE(entry_thumbnail(*window, 0), image_of(make_thumbnail(50, 25, EMPTY_DOC)));
}

void TestLibrary::nothing_selected_does_nothing() {
    add(QStringLiteral("Leche"));
    add(QStringLiteral("Pan"));
    const auto window = make_window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // An empty optional: nothing is selected after loading.
    QVERIFY(!window->selected_id());
    // Yes is scripted so that any delete question would be accepted; only its absence proves that
    // nothing ran.
    _dialogs->answer = QMessageBox::Yes;

    const std::vector<QPushButton*> buttons{window->open_button(), window->duplicate_button(),
                                            window->rename_button(), window->delete_button()};
    for (QPushButton* button : buttons) {
        QVERIFY(!button->isEnabled());
        // Clicks on disabled buttons are not delivered, so nothing may happen.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // F2 is sent to the list itself, the other route to renaming.
    QTest::keyClick(window->list(), Qt::Key_F2);

    QVERIFY(_opened.empty());
    QVERIFY(_asked.empty());
    QVERIFY(_dialogs->names_asked.empty());
    // Both designs remain, in the store and in the list.
    QCOMPARE(_db->list_designs().size(), std::size_t(2));
    QCOMPARE(entry_count(*window), 2);

    // A selection enables them; a search that hides everything disables them again.
    select_entry(*window, 1);
    for (QPushButton* button : buttons) QVERIFY(button->isEnabled());
    window->search_field()->setText(QStringLiteral("queso"));
    for (QPushButton* button : buttons) QVERIFY(!button->isEnabled());
    // Clearing the search brings the entries back but not the selection, so the buttons stay
    // disabled.
    window->search_field()->clear();
    for (QPushButton* button : buttons) QVERIFY(!button->isEnabled());
}

void TestLibrary::open_and_new_call_back() {
    const qint64 older = add(QStringLiteral("Leche"));
    const qint64 newer = add(QStringLiteral("Pan"));
    set_updated_at(older, 1700000000);
    set_updated_at(newer, 1700000100);
    const auto window = make_window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QListView* list = window->list();
    // Newest first, so the older design is row 1.
    QCOMPARE(entry_id(*window, 1), older);

    select_entry(*window, 1);
    QTest::mouseClick(window->open_button(), Qt::LeftButton);
    QCOMPARE(_opened, std::vector<qint64>{older});

    // A double click as the system delivers it: press and release, then the second press.
    const QPoint centre = list->visualRect(entry_index(*window, 0)).center();
    // A single click on row 0 selects it but must not open it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(_opened.size(), std::size_t(1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    // Only the double click opens row 0, the newer design.
    QCOMPARE(_opened, (std::vector<qint64>{older, newer}));

    QCOMPARE(_new_requests, 0);
    QTest::mouseClick(window->new_button(), Qt::LeftButton);
    QCOMPARE(_new_requests, 1);
    // The new button must not also open anything.
    QCOMPARE(_opened.size(), std::size_t(2));
}

// Rows give the language and the proposed names for a copy and a copy of that copy; the suffix is
// appended once more each time.
void TestLibrary::duplicate_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("Leche (copia)")
                             << QStringLiteral("Leche (copia) (copia)");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Leche (copy)")
                             << QStringLiteral("Leche (copy) (copy)");
}

void TestLibrary::duplicate() {
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);

    i18n::set_language(language);
    // A half-transparent fill and an odd size check that the copy keeps the document text and the
    // measures exactly.
    const QString data = doc_of({rect_record(1, 2, 3, 4, QStringLiteral("#80112233"))});
    const qint64 original = add(QStringLiteral("Leche"), 66.7, 25.4, data);
    // Pan is dated later, so Leche is row 1.
    set_updated_at(add(QStringLiteral("Pan")), 1700000100);
    set_updated_at(original, 1700000000);
    const auto window = make_window();
    QCOMPARE(entry_names(*window), (QStringList{"Pan", "Leche"}));

    select_entry(*window, 1);
    QTest::mouseClick(window->duplicate_button(), Qt::LeftButton);
    // The copy's name is asked for, proposing the original's name with the suffix.
    QCOMPARE(_dialogs->names_asked.size(), std::size_t(1));
    QCOMPARE(_dialogs->names_asked[0].title,
             language == QLatin1String("es") ? QStringLiteral("Duplicar") : QStringLiteral("Duplicate"));
    QCOMPARE(_dialogs->names_asked[0].label, language == QLatin1String("es")
                                                 ? QStringLiteral("Nombre de la copia:")
                                                 : QStringLiteral("Name of the copy:"));
    QCOMPARE(_dialogs->names_asked[0].proposed, first);
    // No name was scripted, so the proposal is accepted and the copy lists first as the newest.
    QCOMPARE(entry_names(*window), (QStringList{first, "Pan", "Leche"}));
    // The copy is the selected entry.
    QVERIFY(entry_selected(*window, 0));

    const qint64 copy = entry_id(*window, 0);
    QVERIFY(copy != original);
    const std::optional<DesignRow> row = _db->get_design(copy);
    QVERIFY(row);
    QCOMPARE(row->width_mm, 66.7);
    QCOMPARE(row->height_mm, 25.4);
    QCOMPARE(row->data, data);
    // The copy is a new row: created and updated at the same moment.
    QCOMPARE(row->created_at, row->updated_at);
    QCOMPARE(_db->get_design(original)->name, QStringLiteral("Leche"));

    // The copy of the copy; push the first copy into the past so the order is certain.
    set_updated_at(copy, 1700000200);
    // The time was changed behind the window's back, so it must reload to see it.
    window->refresh();
    select_entry(*window, 0);
    // Again unscripted, so the proposed "first + suffix" name is accepted.
    QTest::mouseClick(window->duplicate_button(), Qt::LeftButton);
    QCOMPARE(entry_names(*window), (QStringList{second, first, "Pan", "Leche"}));
}

// Rows script the name replies and the answer to the name-taken question; listed is the expected
// list, and questions is how many times that question came up.
void TestLibrary::duplicate_asks_for_the_name_data() {
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    QTest::addColumn<int>("keep_answer");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("questions");

    using Answers = QList<std::optional<QString>>;
    // Cancelling the first prompt makes no copy and asks nothing more.
    QTest::newRow("cancelled") << Answers{std::nullopt} << int(QMessageBox::No) << QStringList{"Leche"} << 0;
    // A name that is only blanks is dropped without a question.
    QTest::newRow("blank") << Answers{QStringLiteral("   ")} << int(QMessageBox::No) << QStringList{"Leche"}
                           << 0;
    // The reply is trimmed before use, and a new name needs no question.
    QTest::newRow("own name, trimmed") << Answers{QStringLiteral("  Leche semi ")} << int(QMessageBox::No)
                                       << QStringList{"Leche semi", "Leche"} << 0;
    // A name another design has: the question, then the name asked again.
    QTest::newRow("taken, changed") << Answers{QStringLiteral("leche"), QStringLiteral("Leche 2")}
                                    << int(QMessageBox::No) << QStringList{"Leche 2", "Leche"} << 1;
    // "LECHE" collides with "Leche" case-insensitively; No leads to a second prompt, which is
    // cancelled.
    QTest::newRow("taken, changed, cancelled") << Answers{QStringLiteral("LECHE"), std::nullopt}
                                               << int(QMessageBox::No) << QStringList{"Leche"} << 1;
    // Yes keeps the taken name, so two designs named Leche exist.
    QTest::newRow("taken, kept") << Answers{QStringLiteral("Leche")} << int(QMessageBox::Yes)
                                 << QStringList{"Leche", "Leche"} << 1;
}

void TestLibrary::duplicate_asks_for_the_name() {
    using Answers = QList<std::optional<QString>>;
    QFETCH(Answers, answers);
    QFETCH(int, keep_answer);
    QFETCH(QStringList, listed);
    QFETCH(int, questions);

    add(QStringLiteral("Leche"));
    const auto window = make_window();
    select_entry(*window, 0);
    // QList is copied into the std::vector the scripted dialogs read.
    _dialogs->name_answers.assign(answers.begin(), answers.end());
    _dialogs->answer = QMessageBox::StandardButton(keep_answer);
    QTest::mouseClick(window->duplicate_button(), Qt::LeftButton);

    // Every scripted reply is used and no prompt is left over.
    QCOMPARE(_dialogs->names_asked.size(), std::size_t(answers.size()));
    QCOMPARE(_dialogs->names_asked[0].proposed, QStringLiteral("Leche (copia)"));
    QCOMPARE(int(_asked.size()), questions);
    if (questions > 0) {
        // The question quotes the trimmed reply, which in Spanish is the language init set.
        QCOMPARE(_asked[0].text,
                 QStringLiteral("Ya hay otra etiqueta llamada “%1”. ¿Usar este nombre igualmente?")
                     .arg(answers[0]->trimmed()));
        // Keeping a taken name is never the default.
        QCOMPARE(_dialogs->default_button, QMessageBox::No);
        // Asked again with the name that was taken.
        if (answers.size() > 1) QCOMPARE(_dialogs->names_asked[1].proposed, answers[0]->trimmed());
    }
    QCOMPARE(entry_names(*window), listed);
    QStringList stored;
    // The store must list the same names, in the same order, as the window.
    for (const DesignListing& row : _db->list_designs()) stored << row.name;
    QCOMPARE(stored, listed);
}

// Rows choose the button or the F2 key, and a search active when renaming.
void TestLibrary::rename_data() {
    QTest::addColumn<bool>("by_key");
    QTest::addColumn<QString>("search");
    QTest::newRow("button") << false << QString();
    QTest::newRow("F2") << true << QString();
    // Renamed out of the search: the search goes so the design stays in sight.
    QTest::newRow("out of the search") << false << QStringLiteral("pan");
}

void TestLibrary::rename() {
    QFETCH(bool, by_key);
    QFETCH(QString, search);

    const qint64 pan = add(QStringLiteral("Pan"));
    set_updated_at(pan, 1700000000);
    set_updated_at(add(QStringLiteral("Pan de leche")), 1700000100);
    // Times rise from Pan to Queso, so Queso lists before Pan de leche before Pan.
    set_updated_at(add(QStringLiteral("Queso")), 1700000200);
    const auto window = make_window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->search_field()->setText(search);
    // Rows move with the search, so Pan's row is looked up by id.
    const int row = entry_row(*window, pan);
    select_entry(*window, row);
    // The blanks around the reply check that the new name is trimmed.
    _dialogs->name_answers = {QStringLiteral(" Queso azul ")};

    if (by_key) {
        QTest::keyClick(window->list(), Qt::Key_F2);
    } else {
        QTest::mouseClick(window->rename_button(), Qt::LeftButton);
    }

    QCOMPARE(_dialogs->names_asked.size(), std::size_t(1));
    QCOMPARE(_dialogs->names_asked[0].title, QStringLiteral("Renombrar"));
    QCOMPARE(_dialogs->names_asked[0].label, QStringLiteral("Nuevo nombre:"));
    QCOMPARE(_dialogs->names_asked[0].proposed, QStringLiteral("Pan"));
    // Stored trimmed.
    QCOMPARE(_db->get_design(pan)->name, QStringLiteral("Queso azul"));
    // Renaming is a change: listed first, and still selected.
    QCOMPARE(entry_names(*window), (QStringList{"Queso azul", "Queso", "Pan de leche"}));
    QVERIFY(entry_selected(*window, 0));
    QCOMPARE(window->selected_id(), std::optional<qint64>(pan));
    // "pan" would no longer match "Queso azul", so the search is cleared.
    QCOMPARE(window->search_field()->text(), QString());

    // The same name again, or cancelling, changes nothing.
    const qint64 updated = _db->get_design(pan)->updated_at;
    // Set back 100 seconds so that any later write would show as a changed time.
    set_updated_at(pan, updated - 100);
    // Replies 2 and 3: the unchanged name, then Cancel.
    _dialogs->name_answers.push_back(QStringLiteral("Queso azul"));
    _dialogs->name_answers.push_back(std::nullopt);
    QTest::mouseClick(window->rename_button(), Qt::LeftButton);
    QTest::mouseClick(window->rename_button(), Qt::LeftButton);
    QCOMPARE(_dialogs->names_asked.size(), std::size_t(3));
    // Neither click wrote to the store.
    QCOMPARE(_db->get_design(pan)->updated_at, updated - 100);
    // Its own name never counts as taken, so no question was asked.
    QVERIFY(_asked.empty());
}

void TestLibrary::delete_answer_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    // NoButton is what question() yields when the box is escaped or closed.
    QTest::newRow("escape or closed") << int(QMessageBox::NoButton) << false;
}

void TestLibrary::delete_answer() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    const qint64 leche = add(QStringLiteral("Leche"));
    set_updated_at(add(QStringLiteral("Pan")), 1700000100);
    set_updated_at(leche, 1700000000);
    const auto window = make_window();
    // Leche is older, hence row 1.
    select_entry(*window, 1);
    _dialogs->answer = QMessageBox::StandardButton(answer);

    QTest::mouseClick(window->delete_button(), Qt::LeftButton);

    QCOMPARE(_asked.size(), std::size_t(1));
    // The question is parented to the library window.
    QCOMPARE(_asked[0].parent, static_cast<QWidget*>(window.get()));
    QCOMPARE(_asked[0].title, QStringLiteral("Eliminar"));
    QCOMPARE(_asked[0].text, QStringLiteral("¿Eliminar la etiqueta “Leche”?"));
    QCOMPARE(_asked[0].buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    // Destroying is never the default.
    QCOMPARE(_dialogs->default_button, QMessageBox::No);

    QCOMPARE(_db->get_design(leche).has_value(), !deleted);
    if (deleted) {
        QCOMPARE(entry_names(*window), QStringList{"Pan"});
    } else {
        QCOMPARE(entry_names(*window), (QStringList{"Pan", "Leche"}));
        // Refusing keeps both entries and the selection.
        QVERIFY(entry_selected(*window, 1));
    }
}

// Rows name what changes in Leche before a reload, and whether that forces a new drawing.
void TestLibrary::cached_thumbnail_matches_fresh_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("redrawn");

    QTest::newRow("nothing changed") << QStringLiteral("none") << false;
    QTest::newRow("document changed") << QStringLiteral("document") << true;
    QTest::newRow("width changed") << QStringLiteral("width") << true;
    QTest::newRow("height changed") << QStringLiteral("height") << true;
    // A new name alone must reuse the cached thumbnail.
    QTest::newRow("name changed only") << QStringLiteral("name") << false;
}

void TestLibrary::cached_thumbnail_matches_fresh() {
    QFETCH(QString, change);
    QFETCH(bool, redrawn);

    const QString before = doc_of({rect_record(5, 5, 20, 10, QStringLiteral("#ffff0000"))});
    const qint64 id = add(QStringLiteral("Leche"), 50, 30, before);
    add(QStringLiteral("Pan"), 40, 25, doc_of({rect_record(1, 1, 5, 5, QStringLiteral("#ff00ff00"))}));
    const auto window = make_window();
    // Nothing is drawn before the window is on screen.
    QCOMPARE(window->thumbnail_cache().renders(), qint64(0));
    // Reading an entry's thumbnail gets it drawn on demand.
    QVERIFY(!entry_thumbnail(*window, 0).isNull());
    QVERIFY(!entry_thumbnail(*window, 1).isNull());
    QCOMPARE(window->thumbnail_cache().renders(), qint64(2));

    QString name = QStringLiteral("Leche");
    double width = 50;
    double height = 30;
    QString data = before;
    if (change == QLatin1String("document"))
        data = doc_of({rect_record(5, 5, 20, 10, QStringLiteral("#ff0000ff"))});
    if (change == QLatin1String("width")) width = 60;
    if (change == QLatin1String("height")) height = 20;
    if (change == QLatin1String("name")) name = QStringLiteral("Leche entera");
    // Saving with the existing id overwrites Leche instead of adding a design.
    _db->save_design(name, width, height, data, id);
    set_updated_at(id, 4000000000);  // listed first

    window->refresh();
    QCOMPARE(entry_id(*window, 0), id);
    const QImage shown = entry_thumbnail(*window, 0);
    QVERIFY(!entry_thumbnail(*window, 1).isNull());
    // Nothing may still be waiting to be drawn before the counters are read.
    QVERIFY(thumbnails_settled(*window));
    // Only a changed document or size draws Leche again: 3 renders, not 2.
    QCOMPARE(window->thumbnail_cache().renders(), qint64(redrawn ? 3 : 2));
    // The new drawing replaces Leche's old entry, so the cache still holds two.
    QCOMPARE(window->thumbnail_cache().size(), std::size_t(2));

    QCOMPARE(shown, image_of(make_thumbnail(width, height, data)));
    // Checks that each changed case really looks different from the old picture.
    if (redrawn) QVERIFY(shown != image_of(make_thumbnail(50, 30, before)));
}

void TestLibrary::filtered_reload_keeps_thumbnails() {
    const qint64 leche = add(QStringLiteral("Leche"));
    add(QStringLiteral("Pan"));
    const qint64 queso = add(QStringLiteral("Queso"));
    const auto window = make_window();
    // Each of the three thumbnails is drawn once.
    for (int row = 0; row < 3; ++row) QVERIFY(!entry_thumbnail(*window, row).isNull());
    QCOMPARE(window->thumbnail_cache().renders(), qint64(3));

    // Keystrokes filter the listing in memory; nothing unchanged is drawn again.
    for (const char* text : {"p", "pa", "pan", "pa", "p", ""}) {
        window->search_field()->setText(QString::fromUtf8(text));
        QVERIFY(thumbnails_settled(*window));
    }
    QCOMPARE(entry_count(*window), 3);
    QCOMPARE(window->thumbnail_cache().renders(), qint64(3));
    QCOMPARE(window->thumbnail_cache().size(), std::size_t(3));

    // Designs gone from the store leave the list and the memory at the next reload.
    _db->delete_design(leche);
    _db->delete_design(queso);
    window->search_field()->setText(QStringLiteral("pan"));
    // The reload runs with "pan" in the search field.
    window->refresh();
    QCOMPARE(entry_names(*window), QStringList{"Pan"});
    // Leche and Queso are gone from the store, so their cached pictures go too.
    QCOMPARE(window->thumbnail_cache().size(), std::size_t(1));
    window->search_field()->clear();
    // Clearing the search reloads nothing new: only Pan remains.
    QCOMPARE(entry_names(*window), QStringList{"Pan"});
    QVERIFY(!entry_thumbnail(*window, 0).isNull());
    // Pan's picture survived the reload, so the count is still 3.
    QCOMPARE(window->thumbnail_cache().renders(), qint64(3));
}

void TestLibrary::thumbnails_only_when_seen() {
    // Far more entries than one screen holds: only what is seen is drawn.
    for (int i = 0; i < 60; ++i) set_updated_at(add(QStringLiteral("Etiqueta %1").arg(i)), 1700000000 + i);
    const auto window = make_window();
    QCOMPARE(window->thumbnail_cache().renders(), qint64(0));
    // Placeholders stand in until then, already of the thumbnail's size.
    const QIcon placeholder = entry_index(*window, 0).data(Qt::DecorationRole).value<QIcon>();
    // The placeholder already has the 220 × 132 size of a 50 × 30 mm thumbnail, so the layout does
    // not shift once the picture arrives.
    QCOMPARE(placeholder.availableSizes().value(0), QSize(220, 132));
    // ThumbnailRole stays empty until a real picture is drawn.
    QVERIFY(entry_index(*window, 0).data(LibraryModel::ThumbnailRole).value<QPixmap>().isNull());

    QVERIFY(!entry_thumbnail(*window, 0).isNull());
    QVERIFY(thumbnails_settled(*window));
    const qint64 first_screen = window->thumbnail_cache().renders();
    // At least the first few and fewer than half the entries count as one screen; the bounds are
    // loose so they hold for any window height.
    QVERIFY2(first_screen >= 3 && first_screen < 30, qPrintable(QString::number(first_screen)));
    // The bottom entry is still undrawn.
    QVERIFY(entry_index(*window, 59).data(LibraryModel::ThumbnailRole).value<QPixmap>().isNull());

    // Scrolled to the end: the last entries are drawn then.
    QCOMPARE(entry_thumbnail(*window, 59), image_of(make_thumbnail(50, 30, EMPTY_DOC)));
    QVERIFY(window->thumbnail_cache().renders() > first_screen);
    // Entries in between were never seen, so fewer than 60 were drawn.
    QVERIFY(window->thumbnail_cache().renders() < 60);
}

void TestLibrary::memory_cache_is_capped() {
    // Room for about two 220 × 132 thumbnails (116 KB each).
    ThumbnailCache cache(QString(), 250 * 1000);
    // Five different ids give five drawings, and only the last two, 4 and 5, remain.
    for (qint64 id = 1; id <= 5; ++id) cache.get(id, 50, 30, EMPTY_DOC);
    QCOMPARE(cache.renders(), qint64(5));
    QCOMPARE(cache.size(), std::size_t(2));
    // The most recent stay; an older one is drawn again.
    cache.get(5, 50, 30, EMPTY_DOC);
    QCOMPARE(cache.renders(), qint64(5));
    // Id 1 was evicted, so it is drawn again.
    cache.get(1, 50, 30, EMPTY_DOC);
    QCOMPARE(cache.renders(), qint64(6));
}

// Rows name the damage done to Leche's cache file between two starts, and whether the second start
// may still read it.
void TestLibrary::disk_cache_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("read_from_disk");

    QTest::newRow("intact") << QStringLiteral("none") << true;
    QTest::newRow("not a PNG") << QStringLiteral("garbage") << false;
    QTest::newRow("cut short") << QStringLiteral("truncated") << false;
    QTest::newRow("empty file") << QStringLiteral("empty") << false;
    // Pan's valid file copied over Leche's: its key does not match, so it is refused.
    QTest::newRow("another design's key") << QStringLiteral("stale") << false;
    // Leche's own key on a 10 × 10 picture: refused as well.
    QTest::newRow("wrong size, right key") << QStringLiteral("size") << false;
    // With the folder gone, both designs must be drawn again.
    QTest::newRow("folder deleted") << QStringLiteral("deleted") << false;
}

void TestLibrary::disk_cache() {
    QFETCH(QString, damage);
    QFETCH(bool, read_from_disk);

    const QString doc = doc_of({rect_record(5, 5, 20, 10, QStringLiteral("#ffff0000"))});
    const qint64 id = add(QStringLiteral("Leche"), 50, 30, doc);
    const qint64 other = add(QStringLiteral("Pan"), 40, 25, EMPTY_DOC);
    // The nested folder does not exist yet; the cache must create it.
    const QString folder = _dir->filePath(QStringLiteral("cache/thumbnails"));
    const QImage expected = image_of(make_thumbnail(50, 30, doc));
    QString file;
    {
        const auto first = make_window(folder);
        QCOMPARE(entry_thumbnail(*first, entry_row(*first, id)), expected);
        QVERIFY(!entry_thumbnail(*first, entry_row(*first, other)).isNull());
        QCOMPARE(first->thumbnail_cache().renders(), qint64(2));
        // The path is taken while the first window's cache still exists.
        file = first->thumbnail_cache().file_of(id);
    }
    QVERIFY(file.startsWith(folder + QLatin1Char('/')));
    QVERIFY(QFile::exists(file));
    // Bytes of the sound file, compared after the second start rewrites it.
    const QByteArray intact = read_bytes(file);

    if (damage == QLatin1String("garbage")) write_bytes(file, QByteArray("this is not a picture"));
    if (damage == QLatin1String("truncated")) write_bytes(file, intact.left(intact.size() / 2));
    if (damage == QLatin1String("empty")) write_bytes(file, QByteArray());
    if (damage == QLatin1String("stale")) {
        QVERIFY(QFile::remove(file));
        // A throwaway cache on the same folder is only used to find Pan's file path.
        QVERIFY(QFile::copy(ThumbnailCache(folder).file_of(other), file));
    }
    if (damage == QLatin1String("size")) {
        // The right key over a picture of another size: not taken either.
        QImage wrong(10, 10, QImage::Format_ARGB32);
        wrong.fill(Qt::green);
        // Hex of the key for Leche's size and document, written into the PNG's text chunk that the
        // cache checks.
        wrong.setText(QStringLiteral("orlimba-key"), QString::fromLatin1(thumbnail_key(50, 30, doc).toHex()));
        QVERIFY(wrong.save(file, "png"));
    }
    if (damage == QLatin1String("deleted")) QVERIFY(QDir(folder).removeRecursively());

    // A second start: from disk when the file is sound, drawn and written again when not.
    const auto second = make_window(folder);
    QCOMPARE(entry_thumbnail(*second, entry_row(*second, id)), expected);
    QVERIFY(!entry_thumbnail(*second, entry_row(*second, other)).isNull());
    // The other design's file is sound unless the whole folder went.
    const bool deleted = damage == QLatin1String("deleted");
    // Worked counts: intact gives 0 renders, garbage gives 1 (Leche), deleted gives 2 (both).
    QCOMPARE(second->thumbnail_cache().renders(), qint64((read_from_disk ? 0 : 1) + (deleted ? 1 : 0)));
    // Disk reads: intact gives 2, garbage gives 1 (Pan only), deleted gives 0.
    QCOMPARE(second->thumbnail_cache().disk_reads(), qint64((read_from_disk ? 1 : 0) + (deleted ? 0 : 1)));
    // The rewrite is awaited before the bytes are compared; drawing is repeatable, so the new file
    // must equal the first one byte for byte.
    second->thumbnail_cache().wait_for_writes();
    QCOMPARE(read_bytes(file), intact);
}

void TestLibrary::edited_design_is_drawn_again_from_disk() {
    const QString folder = _dir->filePath(QStringLiteral("cache/thumbnails"));
    const QString red = doc_of({rect_record(5, 5, 20, 10, QStringLiteral("#ffff0000"))});
    const QString blue = doc_of({rect_record(5, 5, 20, 10, QStringLiteral("#ff0000ff"))});
    const qint64 id = add(QStringLiteral("Leche"), 50, 30, red);
    {
        const auto first = make_window(folder);
        QCOMPARE(entry_thumbnail(*first, 0), image_of(make_thumbnail(50, 30, red)));
    }
    // Changed while the program was not running, within the same second.
    _db->save_design(QStringLiteral("Leche"), 50, 30, blue, id);
    const auto second = make_window(folder);
    QCOMPARE(entry_thumbnail(*second, 0), image_of(make_thumbnail(50, 30, blue)));
    QCOMPARE(second->thumbnail_cache().renders(), qint64(1));
    // The old file's key no longer matches, so it is not read; one drawing replaces it.
    QCOMPARE(second->thumbnail_cache().disk_reads(), qint64(0));
}

void TestLibrary::same_second_newest_first() {
    // Saved within one second: the later one (higher id) first.
    const qint64 a = add(QStringLiteral("A"));
    const qint64 b = add(QStringLiteral("B"));
    const qint64 c = add(QStringLiteral("C"));
    // All three share one time, so only the id decides the order, highest first.
    for (const qint64 id : {a, b, c}) set_updated_at(id, 1700000000);
    const auto window = make_window();
    QCOMPARE(entry_names(*window), (QStringList{"C", "B", "A"}));

    // A fresh copy of the oldest is listed first.
    select_entry(*window, 2);
    // The reply gives the copy a name that is not taken, so no question intervenes.
    _dialogs->name_answers = {QStringLiteral("A2")};
    QTest::mouseClick(window->duplicate_button(), Qt::LeftButton);
    // The copy, though made from the oldest, is newest and lists first.
    QCOMPARE(entry_names(*window), (QStringList{"A2", "C", "B", "A"}));
}

void TestLibrary::select_design_shows_hidden_design() {
    const qint64 pan = add(QStringLiteral("Pan"));
    add(QStringLiteral("Queso"));
    const auto window = make_window();
    window->search_field()->setText(QStringLiteral("queso"));
    QCOMPARE(entry_names(*window), QStringList{"Queso"});

    // Pan is hidden by the search, so selecting it clears the search and returns true.
    QVERIFY(window->select_design(pan));
    QCOMPARE(window->search_field()->text(), QString());
    QCOMPARE(window->selected_id(), std::optional<qint64>(pan));
    QVERIFY(window->open_button()->isEnabled());
    // One the search shows keeps the search.
    window->search_field()->setText(QStringLiteral("pa"));
    QVERIFY(window->select_design(pan));
    QCOMPARE(window->search_field()->text(), QStringLiteral("pa"));
    // An id that matches no listed design returns false.
    QVERIFY(!window->select_design(pan + 100));
}

// Rows give the action to attempt while the store is locked, the language, and the warning's
// expected title and first sentence.
void TestLibrary::store_failures_are_shown_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("duplicate") << QStringLiteral("duplicate") << QStringLiteral("es")
                               << QStringLiteral("Duplicar")
                               << QStringLiteral("No se pudo duplicar la etiqueta.");
    QTest::newRow("delete") << QStringLiteral("delete") << QStringLiteral("es") << QStringLiteral("Eliminar")
                            << QStringLiteral("No se pudo eliminar la etiqueta.");
    QTest::newRow("rename") << QStringLiteral("rename") << QStringLiteral("es") << QStringLiteral("Renombrar")
                            << QStringLiteral("No se pudo cambiar el nombre de la etiqueta.");
    QTest::newRow("delete, English") << QStringLiteral("delete") << QStringLiteral("en")
                                     << QStringLiteral("Delete")
                                     << QStringLiteral("Could not delete the label.");
}

void TestLibrary::store_failures_are_shown() {
    QFETCH(QString, action);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, sentence);

    i18n::set_language(language);
    // Leche is older, so it is row 1 and the one acted on.
    set_updated_at(add(QStringLiteral("Leche")), 1700000000);
    set_updated_at(add(QStringLiteral("Pan")), 1700000100);
    const auto window = make_window();
    select_entry(*window, 1);
    // Yes lets delete go on to the store.
    _dialogs->answer = QMessageBox::Yes;

    // Another connection holds the write lock for longer than the store waits.
    const QString connection = QStringLiteral("test_library_lock");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        other.setDatabaseName(_db->path());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store's writes during the
        // click fail as locked.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        QPushButton* button = action == QLatin1String("duplicate") ? window->duplicate_button()
                              : action == QLatin1String("delete")  ? window->delete_button()
                                                                   : window->rename_button();
        // The reply used by the rename and duplicate prompts; delete does not prompt for a name.
        _dialogs->name_answers = {QStringLiteral("Leche nueva")};
        QTest::mouseClick(button, Qt::LeftButton);

        // Rolling back releases the lock; the block ends the query and handle before
        // removeDatabase.
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(connection);

    // Exactly one warning per failed action.
    QCOMPARE(_dialogs->warnings.size(), std::size_t(1));
    QCOMPARE(_dialogs->warnings[0].title, title);
    // One sentence, then SQLite's own reason.
    QVERIFY2(_dialogs->warnings[0].text.startsWith(sentence + QStringLiteral("\n\n")),
             qPrintable(_dialogs->warnings[0].text));
    // SQLite's own reason for the failure mentions the lock.
    QVERIFY2(_dialogs->warnings[0].text.contains(QStringLiteral("locked")),
             qPrintable(_dialogs->warnings[0].text));
    // Nothing changed, in the store or in the list; the selection stays.
    QStringList stored;
    for (const DesignListing& row : _db->list_designs()) stored << row.name;
    QCOMPARE(stored, (QStringList{"Pan", "Leche"}));
    QCOMPARE(entry_names(*window), (QStringList{"Pan", "Leche"}));
    // Leche stays selected at row 1 after the failure.
    QVERIFY(entry_selected(*window, 1));
}

void TestLibrary::handler_errors_stay_inside() {
    add(QStringLiteral("Leche"));
    // Built on the stack with both callbacks throwing; the thumbnail folder takes its default.
    LibraryWindow window(
        *_db, [](qint64) { throw std::runtime_error("no se pudo abrir"); },
        [] { throw std::runtime_error("no se pudo crear"); });
    select_entry(window, 0);

    QTest::mouseClick(window.open_button(), Qt::LeftButton);
    QTest::mouseClick(window.new_button(), Qt::LeftButton);

    // The window goes on working after both failures.
    QTest::mouseClick(window.duplicate_button(), Qt::LeftButton);
    QCOMPARE(entry_count(window), 2);
}

void TestLibrary::closing_quits_event_loop() {
    // As at start-up: closing a last window does not quit by itself, so only
    // the library's own close can end the loop here.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto window = make_window();
    window->show();
    // Fires once exec is running; the window is captured by reference and lives until this
    // function returns.
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // After 10 seconds the loop ends with code 99, so a close that fails to quit fails the compare
    // instead of hanging the run.
    connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    failsafe.start(10000);
    // Exit code 0 can only come from the window's close, since the failsafe uses 99.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

// QTEST_MAIN creates the QApplication and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLibrary)
#include "test_library.moc"
