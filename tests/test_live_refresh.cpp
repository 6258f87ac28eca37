// Two tills on one shop server: what one changes shows in the other's
// library, products window and pending count within 2 s, keeping the
// selection, the search and the scroll; a burst is read once; nothing is
// refreshed under an open dialog. The tills are two Database objects on one
// database of a throw-away PostgreSQL cluster.

#include <QDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "pg_cluster.h"
#include "store/database.h"
#include "ui/common/store_refresh.h"
#include "ui/library/library.h"
#include "ui/products/products_window.h"

namespace {

constexpr int WITHIN_MS = 2000;  // the refresh bound the shop is promised

Product product(const QString& name, const QString& code) {
    return Product{std::nullopt, name, code, QStringLiteral("CODE128"), 1.5, QStringLiteral("Granel"), std::nullopt};
}

}  // namespace

class TestLiveRefresh : public QObject {
    Q_OBJECT

private slots:
    void init() {
        PgCluster& cluster = PgCluster::shared();
        const StoreAddress address = cluster.address(cluster.create_database());
        _here = std::make_unique<Database>(address);
        _there = std::make_unique<Database>(address);
        _thumbs = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        _here.reset();
        _there.reset();
    }

    void library_follows_the_other_till();
    void products_window_follows_the_other_till();
    void burst_is_read_once();
    void nothing_changes_under_an_open_dialog();

private:
    std::unique_ptr<LibraryWindow> library() {
        auto window = std::make_unique<LibraryWindow>(
            *_here, [](qint64) {}, [] {}, nullptr, _thumbs->path());
        window->show();
        return window;
    }

    std::unique_ptr<Database> _here;   // this till's, under the windows
    std::unique_ptr<Database> _there;  // the other till's
    std::unique_ptr<QTemporaryDir> _thumbs;
};

void TestLiveRefresh::library_follows_the_other_till() {
    const QString doc = QStringLiteral("{\"items\": []}");
    for (int i = 0; i < 40; ++i) _here->save_design(QStringLiteral("Queso %1").arg(i), 50, 30, doc);
    const qint64 kept = _here->save_design(QStringLiteral("Queso elegido"), 50, 30, doc);
    auto window = library();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->search_field()->setText(QStringLiteral("queso"));
    QVERIFY(window->select_design(kept));
    window->list()->verticalScrollBar()->setValue(window->list()->verticalScrollBar()->maximum() / 2);
    const int scroll = window->list()->verticalScrollBar()->value();
    const int rows = window->model()->rowCount();

    // Another till saves a design the search finds, and one it does not.
    const qint64 added = _there->save_design(QStringLiteral("Queso de la caja 2"), 50, 30, doc);
    _there->save_design(QStringLiteral("Pan"), 50, 30, doc);
    QTRY_VERIFY_WITH_TIMEOUT(window->model()->is_stored(added), WITHIN_MS);
    QCOMPARE(window->model()->rowCount(), rows + 1);
    QCOMPARE(window->search_field()->text(), QStringLiteral("queso"));
    QCOMPARE(window->selected_id(), std::optional<qint64>(kept));
    QCOMPARE(window->list()->verticalScrollBar()->value(), scroll);

    // A deletion there takes the design away here.
    _there->delete_design(added);
    QTRY_VERIFY_WITH_TIMEOUT(!window->model()->is_stored(added), WITHIN_MS);
    QCOMPARE(window->selected_id(), std::optional<qint64>(kept));

    // A product there makes a pending label here.
    QVERIFY(window->pending_label()->isHidden());
    _there->add_product(product(QStringLiteral("Queso fresco"), QStringLiteral("Q1")));
    QTRY_VERIFY_WITH_TIMEOUT(window->pending_label()->isVisible(), WITHIN_MS);
    QCOMPARE(window->pending_label()->text(), QStringLiteral("1 etiqueta pendiente"));
}

void TestLiveRefresh::products_window_follows_the_other_till() {
    std::vector<Product> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(product(QStringLiteral("Producto %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("C%1").arg(i)));
    _here->store_products(many, ExistingCode::Update);
    ProductsWindow window(*_here);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.table()->selectRow(150);
    window.table()->scrollTo(window.model()->index(150, 0));
    const int scroll = window.table()->verticalScrollBar()->value();
    QVERIFY(scroll > 0);
    const int rows = window.model()->rowCount();

    const Product added = _there->add_product(product(QStringLiteral("Aceite"), QStringLiteral("A1")));
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), rows + 1, WITHIN_MS);
    QCOMPARE(window.table()->verticalScrollBar()->value(), scroll);
    const QModelIndexList selected = window.table()->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    // "Aceite" sorts first: the row picked is the same product one row lower.
    QCOMPARE(window.model()->data(window.model()->index(selected[0].row(), 0)).toString(),
             QStringLiteral("Producto 150"));

    // A price changed there shows here.
    Product oil = added;
    oil.price = 9.75;
    _there->update_product(oil);
    QTRY_VERIFY_WITH_TIMEOUT(window.model()->data(window.model()->index(0, 3)).toString().contains(QStringLiteral("9")),
                             WITHIN_MS);
}

void TestLiveRefresh::burst_is_read_once() {
    auto window = library();
    QSignalSpy resets(window->model(), &QAbstractItemModel::modelReset);
    const QString doc = QStringLiteral("{\"items\": []}");
    qint64 last = 0;
    for (int i = 0; i < 30; ++i) last = _there->save_design(QStringLiteral("Ráfaga %1").arg(i), 50, 30, doc);
    QTRY_VERIFY_WITH_TIMEOUT(window->model()->is_stored(last), WITHIN_MS);
    QTest::qWait(StoreRefresh::GATHER_MS * 2);
    // Thirty saves, announced one by one, read in one or two passes.
    QVERIFY2(resets.count() >= 1 && resets.count() <= 2, qPrintable(QString::number(resets.count())));
    QCOMPARE(window->model()->stored_count(), 30);
}

void TestLiveRefresh::nothing_changes_under_an_open_dialog() {
    auto window = library();
    QDialog editor(window.get());
    editor.setModal(true);
    qint64 added = 0;
    bool stored_while_open = true;
    QTimer::singleShot(0, &editor, [&] {
        added = _there->save_design(QStringLiteral("Mientras escribes"), 50, 30, QStringLiteral("{\"items\": []}"));
        // Well past the gathering: still not read while the dialog is open.
        QTimer::singleShot(StoreRefresh::GATHER_MS + StoreRefresh::RETRY_MS + 300, &editor, [&] {
            stored_while_open = window->model()->is_stored(added);
            editor.accept();
        });
    });
    editor.exec();
    QVERIFY(!stored_while_open);
    QTRY_VERIFY_WITH_TIMEOUT(window->model()->is_stored(added), WITHIN_MS);
}

QTEST_MAIN(TestLiveRefresh)
#include "test_live_refresh.moc"
