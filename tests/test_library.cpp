#include <QAbstractItemView>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

#include "db.h"
#include "i18n.h"
#include "ui/dialogs.h"
#include "ui/library.h"

namespace {

// Answers the delete question with a scripted button and remembers what was asked.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        QWidget* parent;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    QMessageBox::StandardButton answer = QMessageBox::No;
    std::vector<Asked>* asked = nullptr;

    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton) override {
        if (asked) asked->push_back({parent, title, text, buttons});
        return answer;
    }
};

const QString EMPTY_DOC = QStringLiteral("{\"items\": []}");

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

QString doc_of(const QStringList& records) {
    return QStringLiteral("{\"items\": [%1]}").arg(records.join(QStringLiteral(", ")));
}

QImage image_of(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixmap a list entry's icon was made from, at its own size.
QImage icon_image(const QListWidgetItem* item) {
    const QIcon icon = item->icon();
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) return {};
    return image_of(icon.pixmap(sizes.first()));
}

QStringList first_lines(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text().section(QLatin1Char('\n'), 0, 0);
    return names;
}

void set_timezone(const QByteArray& tz) {
    if (tz.isNull()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", tz);
    }
    tzset();
}

}  // namespace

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
    void delete_answer_data();
    void delete_answer();
    void cached_thumbnail_matches_fresh_data();
    void cached_thumbnail_matches_fresh();
    void filtered_reload_keeps_thumbnails();
    void handler_errors_stay_inside();
    void closing_quits_event_loop();

private:
    std::unique_ptr<LibraryWindow> make_window();
    qint64 add(const QString& name, double w = 50, double h = 30, const QString& data = EMPTY_DOC);
    // The store gives no way to date a design; tests set the time column directly.
    void set_updated_at(qint64 id, qint64 epoch_seconds);

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Database> _db;
    std::vector<ScriptedDialogs::Asked> _asked;
    ScriptedDialogs* _dialogs = nullptr;
    std::vector<qint64> _opened;
    int _new_requests = 0;
};

void TestLibrary::init() {
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _db = std::make_unique<Database>(_dir->filePath(QStringLiteral("orlimba.db")));
    _asked.clear();
    _opened.clear();
    _new_requests = 0;
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->asked = &_asked;
    _dialogs = dialogs.get();
    set_dialogs(std::move(dialogs));
    i18n::set_language(QStringLiteral("es"));
}

void TestLibrary::cleanup() {
    set_dialogs(nullptr);
    _dialogs = nullptr;
    i18n::set_language(QStringLiteral("es"));
    if (_db) _db->close();
    _db.reset();
    _dir.reset();
}

std::unique_ptr<LibraryWindow> TestLibrary::make_window() {
    return std::make_unique<LibraryWindow>(
        *_db, [this](qint64 id) { _opened.push_back(id); }, [this] { ++_new_requests; });
}

qint64 TestLibrary::add(const QString& name, double w, double h, const QString& data) {
    return _db->save_design(name, w, h, data);
}

void TestLibrary::set_updated_at(qint64 id, qint64 epoch_seconds) {
    const QString connection = QStringLiteral("test_library_direct");
    {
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
    QSqlDatabase::removeDatabase(connection);
}

void TestLibrary::window_layout() {
    const auto window = make_window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Orlimba — Mis etiquetas"));
    QCOMPARE(window->size(), QSize(860, 600));
    const QList<QAction*> menus = window->menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus.first()->text(), QStringLiteral("Idioma"));

    const QListWidget* list = window->list();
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
    QCOMPARE(window->delete_button()->text(), QStringLiteral("Eliminar"));
    for (const QPushButton* button :
         {window->open_button(), window->duplicate_button(), window->delete_button()})
        QVERIFY(button->isEnabled());

    const QLabel* empty = window->empty_label();
    QCOMPARE(empty->text(), QStringLiteral("Todavía no tienes etiquetas guardadas.\n"
                                           "Pulsa “＋ Nueva etiqueta” para crear la primera."));
    QCOMPARE(empty->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(empty->styleSheet(), QStringLiteral("color:#888; font-size:14px;"));

    // The same window built in English.
    i18n::set_language(QStringLiteral("en"));
    const auto english = make_window();
    QCOMPARE(english->windowTitle(), QStringLiteral("Orlimba — My labels"));
    QCOMPARE(english->empty_label()->text(),
             QStringLiteral("You have no saved labels yet.\nClick “＋ New label” to create your first one."));
}

void TestLibrary::empty_state_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("empty");

    QTest::newRow("empty store") << QStringList() << QString() << true;
    QTest::newRow("no match") << QStringList{"Leche", "Pan"} << QStringLiteral("queso") << true;
    QTest::newRow("match") << QStringList{"Leche", "Pan"} << QStringLiteral("pan") << false;
    QTest::newRow("everything") << QStringList{"Leche", "Pan"} << QString() << false;
}

void TestLibrary::empty_state() {
    QFETCH(QStringList, names);
    QFETCH(QString, search);
    QFETCH(bool, empty);

    for (const QString& name : names) add(name);
    const auto window = make_window();
    window->show();
    window->search_field()->setText(search);

    QCOMPARE(window->empty_label()->isVisible(), empty);
    QCOMPARE(window->list()->isVisible(), !empty);
    QCOMPARE(window->list()->count() == 0, empty);
}

void TestLibrary::search_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    // The store's LIKE: ASCII letters without regard to case, "_" any one character.
    QTest::newRow("nothing") << QString() << QStringList{"Leche entera", "Lechera", "Pan de leche", "Pan"};
    QTest::newRow("blanks around ignored")
        << QStringLiteral("  leche \t") << QStringList{"Leche entera", "Lechera", "Pan de leche"};
    QTest::newRow("blank inside counts") << QStringLiteral("e e") << QStringList{"Leche entera"};
    QTest::newRow("blank inside, trimmed around")
        << QStringLiteral(" de leche ") << QStringList{"Pan de leche"};
    QTest::newRow("two blanks inside count") << QStringLiteral("leche  entera") << QStringList();
    QTest::newRow("only blanks lists all")
        << QStringLiteral("   ") << QStringList{"Leche entera", "Lechera", "Pan de leche", "Pan"};
    QTest::newRow("underscore wildcard") << QStringLiteral("p_n") << QStringList{"Pan de leche", "Pan"};
}

void TestLibrary::search() {
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    const QStringList names{"Pan", "Pan de leche", "Lechera", "Leche entera"};
    for (int i = 0; i < names.size(); ++i) set_updated_at(add(names[i]), 1700000000 + i);

    const auto window = make_window();
    window->search_field()->setText(search);
    QCOMPARE(first_lines(window->list()), expected);
}

void TestLibrary::entry_text_sizes_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("size_text");

    QTest::newRow("52.5 x 29.7") << 52.5 << 29.7 << QStringLiteral("52×30");
    QTest::newRow("66.7 x 25.4") << 66.7 << 25.4 << QStringLiteral("67×25");
    QTest::newRow("53.5 x 0.5") << 53.5 << 0.5 << QStringLiteral("54×0");
    QTest::newRow("whole") << 50.0 << 25.0 << QStringLiteral("50×25");
}

void TestLibrary::entry_text_sizes() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, size_text);

    set_timezone("UTC");
    // 14 December 2024, 12:00 UTC.
    set_updated_at(add(QStringLiteral("Leche"), width, height), 1734177600);
    const auto window = make_window();
    set_timezone(QByteArray());

    QCOMPARE(window->list()->count(), 1);
    const QListWidgetItem* item = window->list()->item(0);
    QCOMPARE(item->text(), QStringLiteral("Leche\n") + size_text + QStringLiteral(" mm · 14/12/2024"));
    QCOMPARE(item->textAlignment(), int(Qt::AlignHCenter));
    QCOMPARE(item->sizeHint(), QSize(220, 210));
}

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

    set_timezone(tz);
    set_updated_at(add(QStringLiteral("Pan"), 40, 25), seconds);
    const auto window = make_window();
    const QString text = window->list()->item(0)->text();
    const QString direct = format_date(seconds);
    set_timezone(QByteArray());

    QCOMPARE(direct, date);
    QCOMPARE(text, QStringLiteral("Pan\n40×25 mm · ") + date);
}

void TestLibrary::thumbnail_sizes_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSize>("size");

    QTest::newRow("50 x 25") << 50.0 << 25.0 << QSize(220, 110);
    QTest::newRow("100 x 150") << 100.0 << 150.0 << QSize(147, 220);
    QTest::newRow("40 x 25, 137.5 to even") << 40.0 << 25.0 << QSize(220, 138);
    QTest::newRow("88 x 25, 62.5 to even") << 88.0 << 25.0 << QSize(220, 62);
    QTest::newRow("0.5 x 25, 1 mm floor") << 0.5 << 25.0 << QSize(4, 220);
    QTest::newRow("tiny, 1 pixel floor") << 0.001 << 0.001 << QSize(1, 1);
    QTest::newRow("square") << 30.0 << 30.0 << QSize(220, 220);
}

void TestLibrary::thumbnail_sizes() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSize, size);

    QCOMPARE(thumbnail_size(width, height), size);
    const QPixmap pixmap = make_thumbnail(width, height, EMPTY_DOC);
    QCOMPARE(pixmap.size(), size);

    // The same size reaches the list entry's icon.
    add(QStringLiteral("x"), width, height);
    const auto window = make_window();
    QCOMPARE(icon_image(window->list()->item(0)).size(), size);
}

void TestLibrary::thumbnail_draws_document() {
    // 50 × 25 mm at 4.4 px/mm: a red box over a blue one, the red one listed
    // first (topmost), overlapping on x 20..30 mm.
    const QString doc = doc_of({rect_record(20, 5, 20, 10, QStringLiteral("#ffff0000")),
                                rect_record(10, 5, 20, 10, QStringLiteral("#ff0000ff"))});
    const QImage image = image_of(make_thumbnail(50, 25, doc));
    QCOMPARE(image.size(), QSize(220, 110));
    QCOMPARE(image.pixelColor(66, 44), QColor(Qt::blue));    // 15 mm: blue only
    QCOMPARE(image.pixelColor(110, 44), QColor(Qt::red));    // 25 mm: both, red on top
    QCOMPARE(image.pixelColor(154, 44), QColor(Qt::red));    // 35 mm: red only
    QCOMPARE(image.pixelColor(110, 90), QColor(Qt::white));  // below both: the white label
    // The label's grey outline along its edge, no selection blue anywhere.
    const QColor edge = image.pixelColor(110, 0);
    QVERIFY2(edge != QColor(Qt::white) && edge.red() == edge.blue(), qPrintable(edge.name()));
}

void TestLibrary::damaged_document_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("red_shown");
    QTest::addColumn<bool>("blue_shown");

    const QString red = rect_record(5, 5, 10, 10, QStringLiteral("#ffff0000"));
    const QString blue = rect_record(30, 5, 10, 10, QStringLiteral("#ff0000ff"));
    const QString no_code = QStringLiteral("{\"kind\": \"barcode\", \"symbology\": \"EAN13\"}");

    QTest::newRow("intact") << doc_of({red, blue}) << true << true;
    QTest::newRow("not JSON") << QStringLiteral("{\"items\": [") << false << false;
    QTest::newRow("top level an array") << QStringLiteral("[1, 2]") << false << false;
    QTest::newRow("empty text") << QString() << false << false;
    QTest::newRow("no items member") << QStringLiteral("{\"other\": 1}") << false << false;
    QTest::newRow("damage after red") << doc_of({red, no_code, blue}) << true << false;
    QTest::newRow("record not an object") << doc_of({red, QStringLiteral("7"), blue}) << true << false;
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
    if (!red_shown && !blue_shown) QCOMPARE(image, image_of(make_thumbnail(50, 25, EMPTY_DOC)));
}

void TestLibrary::damaged_design_is_listed() {
    add(QStringLiteral("Roto"), 50, 25, QStringLiteral("esto no es JSON"));
    const auto window = make_window();
    QCOMPARE(first_lines(window->list()), QStringList{"Roto"});
    QCOMPARE(icon_image(window->list()->item(0)), image_of(make_thumbnail(50, 25, EMPTY_DOC)));
}

void TestLibrary::nothing_selected_does_nothing() {
    add(QStringLiteral("Leche"));
    add(QStringLiteral("Pan"));
    const auto window = make_window();
    window->show();
    QVERIFY(window->list()->selectedItems().isEmpty());
    _dialogs->answer = QMessageBox::Yes;

    for (QPushButton* button : {window->open_button(), window->duplicate_button(), window->delete_button()})
        QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(_opened.empty());
    QVERIFY(_asked.empty());
    QCOMPARE(_db->list_designs().size(), std::size_t(2));
    QCOMPARE(window->list()->count(), 2);
}

void TestLibrary::open_and_new_call_back() {
    const qint64 older = add(QStringLiteral("Leche"));
    const qint64 newer = add(QStringLiteral("Pan"));
    set_updated_at(older, 1700000000);
    set_updated_at(newer, 1700000100);
    const auto window = make_window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QListWidget* list = window->list();
    QCOMPARE(list->item(1)->data(Qt::UserRole).value<qint64>(), older);

    list->item(1)->setSelected(true);
    QTest::mouseClick(window->open_button(), Qt::LeftButton);
    QCOMPARE(_opened, std::vector<qint64>{older});

    // A double click as the system delivers it: press and release, then the second press.
    const QPoint centre = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(_opened.size(), std::size_t(1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(_opened, (std::vector<qint64>{older, newer}));

    QCOMPARE(_new_requests, 0);
    QTest::mouseClick(window->new_button(), Qt::LeftButton);
    QCOMPARE(_new_requests, 1);
    QCOMPARE(_opened.size(), std::size_t(2));
}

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
    const QString data = doc_of({rect_record(1, 2, 3, 4, QStringLiteral("#80112233"))});
    const qint64 original = add(QStringLiteral("Leche"), 66.7, 25.4, data);
    set_updated_at(add(QStringLiteral("Pan")), 1700000100);
    set_updated_at(original, 1700000000);
    const auto window = make_window();
    QCOMPARE(first_lines(window->list()), (QStringList{"Pan", "Leche"}));

    window->list()->item(1)->setSelected(true);
    QTest::mouseClick(window->duplicate_button(), Qt::LeftButton);
    QCOMPARE(first_lines(window->list()), (QStringList{first, "Pan", "Leche"}));
    QVERIFY(window->list()->selectedItems().isEmpty());

    const qint64 copy = window->list()->item(0)->data(Qt::UserRole).value<qint64>();
    QVERIFY(copy != original);
    const std::optional<DesignRow> row = _db->get_design(copy);
    QVERIFY(row);
    QCOMPARE(row->width_mm, 66.7);
    QCOMPARE(row->height_mm, 25.4);
    QCOMPARE(row->data, data);
    QCOMPARE(row->created_at, row->updated_at);
    QCOMPARE(_db->get_design(original)->name, QStringLiteral("Leche"));

    // The copy of the copy; push the first copy into the past so the order is certain.
    set_updated_at(copy, 1700000200);
    window->refresh();
    window->list()->item(0)->setSelected(true);
    QTest::mouseClick(window->duplicate_button(), Qt::LeftButton);
    QCOMPARE(first_lines(window->list()), (QStringList{second, first, "Pan", "Leche"}));
}

void TestLibrary::delete_answer_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("escape or closed") << int(QMessageBox::NoButton) << false;
}

void TestLibrary::delete_answer() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    const qint64 leche = add(QStringLiteral("Leche"));
    set_updated_at(add(QStringLiteral("Pan")), 1700000100);
    set_updated_at(leche, 1700000000);
    const auto window = make_window();
    window->list()->item(1)->setSelected(true);
    _dialogs->answer = QMessageBox::StandardButton(answer);

    QTest::mouseClick(window->delete_button(), Qt::LeftButton);

    QCOMPARE(_asked.size(), std::size_t(1));
    QCOMPARE(_asked[0].parent, static_cast<QWidget*>(window.get()));
    QCOMPARE(_asked[0].title, QStringLiteral("Eliminar"));
    QCOMPARE(_asked[0].text, QStringLiteral("¿Eliminar la etiqueta “Leche”?"));
    QCOMPARE(_asked[0].buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));

    QCOMPARE(_db->get_design(leche).has_value(), !deleted);
    if (deleted) {
        QCOMPARE(first_lines(window->list()), QStringList{"Pan"});
    } else {
        QCOMPARE(first_lines(window->list()), (QStringList{"Pan", "Leche"}));
        QVERIFY(window->list()->item(1)->isSelected());
    }
}

void TestLibrary::cached_thumbnail_matches_fresh_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("redrawn");

    QTest::newRow("nothing changed") << QStringLiteral("none") << false;
    QTest::newRow("document changed") << QStringLiteral("document") << true;
    QTest::newRow("width changed") << QStringLiteral("width") << true;
    QTest::newRow("height changed") << QStringLiteral("height") << true;
    QTest::newRow("name changed only") << QStringLiteral("name") << false;
}

void TestLibrary::cached_thumbnail_matches_fresh() {
    QFETCH(QString, change);
    QFETCH(bool, redrawn);

    const QString before = doc_of({rect_record(5, 5, 20, 10, QStringLiteral("#ffff0000"))});
    const qint64 id = add(QStringLiteral("Leche"), 50, 30, before);
    add(QStringLiteral("Pan"), 40, 25, doc_of({rect_record(1, 1, 5, 5, QStringLiteral("#ff00ff00"))}));
    const auto window = make_window();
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
    _db->save_design(name, width, height, data, id);
    set_updated_at(id, 4000000000);  // listed first

    window->refresh();
    QCOMPARE(window->thumbnail_cache().renders(), qint64(redrawn ? 3 : 2));
    QCOMPARE(window->thumbnail_cache().size(), std::size_t(2));

    const QImage shown = icon_image(window->list()->item(0));
    QCOMPARE(shown, image_of(make_thumbnail(width, height, data)));
    if (redrawn) QVERIFY(shown != image_of(make_thumbnail(50, 30, before)));
}

void TestLibrary::filtered_reload_keeps_thumbnails() {
    const qint64 leche = add(QStringLiteral("Leche"));
    add(QStringLiteral("Pan"));
    const qint64 queso = add(QStringLiteral("Queso"));
    const auto window = make_window();
    QCOMPARE(window->thumbnail_cache().renders(), qint64(3));

    // Each keystroke reloads; nothing unchanged is drawn again.
    for (const char* text : {"p", "pa", "pan", "pa", "p", ""})
        window->search_field()->setText(QString::fromUtf8(text));
    QCOMPARE(window->list()->count(), 3);
    QCOMPARE(window->thumbnail_cache().renders(), qint64(3));
    QCOMPARE(window->thumbnail_cache().size(), std::size_t(3));

    // Designs gone from the store leave the cache at the next full listing,
    // not at a filtered one.
    _db->delete_design(leche);
    _db->delete_design(queso);
    window->search_field()->setText(QStringLiteral("pan"));
    QCOMPARE(window->thumbnail_cache().size(), std::size_t(3));
    window->search_field()->clear();
    QCOMPARE(window->thumbnail_cache().size(), std::size_t(1));
    QCOMPARE(window->thumbnail_cache().renders(), qint64(3));
}

void TestLibrary::handler_errors_stay_inside() {
    add(QStringLiteral("Leche"));
    LibraryWindow window(
        *_db, [](qint64) { throw std::runtime_error("no se pudo abrir"); },
        [] { throw std::runtime_error("no se pudo crear"); });
    window.list()->item(0)->setSelected(true);

    QTest::mouseClick(window.open_button(), Qt::LeftButton);
    QTest::mouseClick(window.new_button(), Qt::LeftButton);

    // The window goes on working after both failures.
    QTest::mouseClick(window.duplicate_button(), Qt::LeftButton);
    QCOMPARE(window.list()->count(), 2);
}

void TestLibrary::closing_quits_event_loop() {
    // As at start-up: closing a last window does not quit by itself, so only
    // the library's own close can end the loop here.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto window = make_window();
    window->show();
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    failsafe.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestLibrary)
#include "test_library.moc"
