// A design's life in the store without any window: loading (what opening
// tidies is the opened state), saving under its name or a new one, the
// check against another copy of the program, unsaved changes.
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <stdexcept>

#include "model/records.h"
#include "scene/items.h"
#include "scene/label_document.h"
#include "store/database.h"
#include "ui/designer/design_session.h"

namespace {

// Writes one barcode element as JSON. arg(code, symbology) fills %1 and %2, then arg(x) fills the
// remaining %3, so codes can keep the surrounding blanks the loading tests need.
QString barcode_item(const QString& code, const QString& symbology, double x) {
    return QStringLiteral(R"({"kind": "barcode", "x": %3, "y": 8, "w": 30, "h": 14, "rot": 0, )"
                          R"("code": "%1", "symbology": "%2", "show_text": true})")
        .arg(code, symbology)
        .arg(x);
}

// Wraps ready-written items in the {"items": [...]} shape that the store keeps as design text.
QString document_of(const QStringList& items) {
    return QStringLiteral(R"({"items": [)") + items.join(QStringLiteral(", ")) + QStringLiteral("]}");
}

}  // namespace

class TestDesignSession : public QObject {
    Q_OBJECT

private:
    // A fresh folder and store for every test function; init and cleanup run around each one.
    std::unique_ptr<QTemporaryDir> _tmp;
    std::unique_ptr<Database> _db;

private slots:
    void init() {
        _tmp = std::make_unique<QTemporaryDir>();
        _db = std::make_unique<Database>(_tmp->filePath(QStringLiteral("orlimba.db")));
    }
    void cleanup() {
        // The store is destroyed before the folder that holds its file.
        _db.reset();
        _tmp.reset();
    }

    // The driving barcode (the last one) comes as the field writes it; the
    // others keep what is stored; the opened design has no unsaved changes.
    void loading_tidies_the_driving_barcode_only() {
        // Two barcodes, each with blanks or a lower-case symbology. The second is last, so it
        // drives the session and comes out as "96385074" and "EAN8". The first keeps " A1 " and
        // "qr" exactly as stored.
        const QString stored = document_of({barcode_item(QStringLiteral(" A1 "), QStringLiteral("qr"), 2),
                                            barcode_item(QStringLiteral(" 96385074 "), QStringLiteral("ean8"), 10)});
        const qint64 id = _db->save_design(QStringLiteral("Dos"), 50, 30, stored);
        LabelDocument document;
        DesignSession session(*_db, document);
        session.load(id);
        // load takes the document's id and name from the stored row.
        QCOMPARE(document.id(), std::optional<qint64>(id));
        QCOMPARE(document.name(), QStringLiteral("Dos"));
        // Tidying on load is not an edit: nothing is unsaved and the undo stack is empty.
        QVERIFY(!session.has_unsaved_changes());
        QCOMPARE(document.undo_stack()->count(), 0);
        const LabelDesign design = document.design();
        QCOMPARE(design.records.size(), size_t(2));
        QCOMPARE(design.records[1].code, QStringLiteral("96385074"));
        QCOMPARE(design.records[1].symbology, QStringLiteral("EAN8"));
        // document.barcode() is the driving barcode, and its code is the tidied one.
        QCOMPARE(document.barcode()->code(), QStringLiteral("96385074"));
        QCOMPARE(design.records[0].code, QStringLiteral(" A1 "));
        QCOMPARE(design.records[0].symbology, QStringLiteral("qr"));
        // Opening writes nothing into the store.
        QCOMPARE(_db->get_design(id)->data, stored);
        // Nothing was written, so the stored row is still the state the session opened.
        QCOMPARE(session.stored_state(), DesignSession::Stored::AsOpened);
    }

    void loading_what_cannot_be_opened_throws_and_keeps_the_document() {
        // The row's text is not JSON, so loading it must fail.
        const qint64 broken = _db->save_design(QStringLiteral("Rota"), 50, 30, QStringLiteral("{not json"));
        LabelDocument document;
        DesignSession session(*_db, document);
        // The design started here is what a failed load must leave untouched.
        session.start_new(QStringLiteral("4006381333931"), QStringLiteral("EAN13"));
        const QString before = document.document_text();
        // Only one design exists, so broken + 100 is an id with no row. Both a missing row and an
        // unreadable one throw; the document keeps its text and still has no id.
        QVERIFY_THROWS_EXCEPTION(std::exception, session.load(broken + 100));
        QVERIFY_THROWS_EXCEPTION(std::exception, session.load(broken));
        QCOMPARE(document.document_text(), before);
        QVERIFY(!document.id());
    }

    // Walks the stored states in order: Missing before any save, and AsOpened after storing. It
    // becomes ChangedElsewhere once a second connection saves over the row, and Missing after that
    // connection deletes it.
    void saving_and_the_check_against_another_copy() {
        LabelDocument document;
        DesignSession session(*_db, document);
        session.start_new(QStringLiteral("4006381333931"), QStringLiteral("EAN13"));
        QCOMPARE(session.stored_state(), DesignSession::Stored::Missing);  // never stored
        // Moving every element 1 mm right is a real edit, so there is something unsaved to store.
        document.move_by(document.elements(), QPointF(1, 0));
        QVERIFY(session.has_unsaved_changes());

        // std::nullopt stores a new design and gives the document its id; passing that id later
        // saves over the same row.
        session.store(QStringLiteral("Queso"), std::nullopt);
        QVERIFY(document.id());
        const qint64 id = *document.id();
        QCOMPARE(document.name(), QStringLiteral("Queso"));
        QVERIFY(!session.has_unsaved_changes());
        QCOMPARE(_db->get_design(id)->data, document.document_text());
        QCOMPARE(session.stored_state(), DesignSession::Stored::AsOpened);

        // Another copy of the program saves the same design: never overwritten unasked.
        Database other(_db->path());
        other.save_design(QStringLiteral("Queso"), 50, 30, QStringLiteral(R"({"items": []})"), id);
        QCOMPARE(session.stored_state(), DesignSession::Stored::ChangedElsewhere);
        // The save itself checks the revision: not asked, it changes nothing.
        document.move_by(document.elements(), QPointF(1, 0));
        // Without overwrite_changes_elsewhere, store throws StoreConflict. The row keeps the other
        // connection's empty design, and the move stays unsaved.
        QVERIFY_THROWS_EXCEPTION(StoreConflict, session.store(QStringLiteral("Queso"), id));
        QCOMPARE(_db->get_design(id)->data, QStringLiteral(R"({"items": []})"));
        QVERIFY(session.has_unsaved_changes());
        // Told to overwrite, saving here takes that change as the stored state.
        session.overwrite_changes_elsewhere();
        session.store(QStringLiteral("Queso"), id);
        QCOMPARE(_db->get_design(id)->data, document.document_text());
        QCOMPARE(session.stored_state(), DesignSession::Stored::AsOpened);

        other.delete_design(id);
        QCOMPARE(session.stored_state(), DesignSession::Stored::Missing);
    }

    // A save refused by the store leaves everything as it was: no id, no name, changes still
    // unsaved, and no design listed.
    void a_refused_save_changes_nothing() {
        LabelDocument document;
        DesignSession session(*_db, document);
        session.start_new(QStringLiteral("4006381333931"), QStringLiteral("EAN13"));
        document.move_by(document.elements(), QPointF(1, 0));
        {
            // Another connection holds the store's write lock.
            QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            locker.setDatabaseName(_db->path());
            // A busy timeout of 0 makes this connection fail at once, instead of waiting, if the
            // file is busy when it takes its lock.
            locker.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(locker.open());
            QSqlQuery lock(locker);
            // BEGIN EXCLUSIVE takes the write lock, so the session's store call below cannot write
            // and must throw.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY_THROWS_EXCEPTION(std::exception, session.store(QStringLiteral("Pan"), std::nullopt));
            // The lock is released inside the block so the connection can be closed before the
            // handle leaves scope.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            locker.close();
        }
        // removeDatabase runs only after the QSqlDatabase handle has left scope, because Qt warns
        // when a connection is removed while still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        QVERIFY(!document.id());
        QVERIFY(document.name().isEmpty());
        QVERIFY(session.has_unsaved_changes());
        QVERIFY(_db->list_designs().empty());
    }
};

QTEST_MAIN(TestDesignSession)
#include "test_design_session.moc"
