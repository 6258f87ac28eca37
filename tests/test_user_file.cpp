// Writing a file the user named: the same file under another spelling is
// recognised, the old file stays whole until the new one is complete, and
// nothing partial is left when writing fails or is cancelled.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "base/user_file.h"

namespace {

// Returns the whole content, or an empty array when the file cannot be opened, so a missing file
// and an empty file compare alike.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or truncates the file; the QVERIFY and QCOMPARE macros return only from this void
// helper, so a failure here marks the test failed while the caller keeps running.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Keeps the permission bits, including setuid, setgid and sticky, and drops the file type: a
// regular file with st_mode 0100640 gives 0640. Returns -1 when stat fails, e.g. for a missing
// file.
int mode_of(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

}  // namespace

class TestUserFile : public QObject {
    Q_OBJECT

private:
    // Replaced in each init; the old QTemporaryDir is destroyed then, and that removes the
    // previous test's folder with everything in it.
    std::unique_ptr<QTemporaryDir> _dir;
    QString path(const QString& name) const { return _dir->filePath(name); }
    QStringList files() const {
        // Lists plain files at the top level, hidden ones included, so a leftover dot-named
        // partial file would show up; the "sub" folder is not listed.
        return QDir(_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    void init() {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        QVERIFY(QDir().mkpath(path(QStringLiteral("sub"))));
        // Both CSV files hold the same bytes, so telling them apart needs file identity, not
        // content.
        put(path(QStringLiteral("lote.csv")), "a;b\n");
        put(path(QStringLiteral("otro.csv")), "a;b\n");
    }

    void same_file_sees_through_spellings_data() {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("itself") << "lote.csv" << true;
        QTest::newRow("through ..") << "sub/../lote.csv" << true;
        QTest::newRow("through ./") << "./lote.csv" << true;
        // "@enlace" and "@duro" are markers; the test replaces them with a symbolic or hard link
        // to lote.csv made on the spot.
        QTest::newRow("symbolic link") << "@enlace" << true;
        QTest::newRow("hard link") << "@duro" << true;
        QTest::newRow("another file, same bytes") << "otro.csv" << false;
        QTest::newRow("no such file") << "nuevo.pdf" << false;
    }

    void same_file_sees_through_spellings() {
        QFETCH(QString, other);
        QFETCH(bool, same);
        const QString csv = path(QStringLiteral("lote.csv"));
        if (other == QLatin1String("@enlace")) {
            other = path(QStringLiteral("enlace.pdf"));
            QVERIFY(QFile::link(csv, other));
        } else if (other == QLatin1String("@duro")) {
            other = path(QStringLiteral("duro.pdf"));
            QCOMPARE(::link(QFile::encodeName(csv).constData(), QFile::encodeName(other).constData()), 0);
        } else {
            // Joined with '/' without cleaning, so the ".." and "./" spellings reach same_file
            // exactly as written.
            other = _dir->path() + QLatin1Char('/') + other;
        }
        QCOMPARE(user_file::same_file(other, csv), same);
        // The candidate list holds the "sub" folder and the CSV; only the CSV may come back, and
        // only in rows marked same.
        QCOMPARE(user_file::input_at(other, {path(QStringLiteral("sub")), csv}), same ? csv : QString());
    }

    void input_is_never_written() {
        const QString csv = path(QStringLiteral("lote.csv"));
        bool called = false;
        // The target names lote.csv through "sub/..", so write must answer IsInput before calling
        // the writer; `called` stays false and the bytes stay "a;b\n".
        const user_file::Written written =
            user_file::write(path(QStringLiteral("sub/../lote.csv")), {csv}, [&called](const QString&) {
                called = true;
                return user_file::Written::Done;
            });
        QCOMPARE(written, user_file::Written::IsInput);
        QVERIFY(!called);
        QCOMPARE(read_all(csv), QByteArray("a;b\n"));
    }

    void unfinished_write_leaves_the_old_file_data() {
        QTest::addColumn<int>("outcome");
        QTest::newRow("failed") << int(user_file::Written::Failed);
        QTest::newRow("cancelled") << int(user_file::Written::Cancelled);
    }

    void unfinished_write_leaves_the_old_file() {
        QFETCH(int, outcome);
        const QString target = path(QStringLiteral("salida.pdf"));
        put(target, "viejo");
        // The writer gets a partial path, not the target; it writes half the data there and then
        // reports the row's outcome instead of Done.
        const user_file::Written written = user_file::write(target, {}, [outcome](const QString& partial) {
            QFile file(partial);
            if (!file.open(QIODevice::WriteOnly)) return user_file::Written::Failed;
            file.write("a medias");
            return static_cast<user_file::Written>(outcome);
        });
        QCOMPARE(int(written), outcome);
        QCOMPARE(read_all(target), QByteArray("viejo"));
        // Exactly the three files from before: no partial file is left beside the target.
        QCOMPARE(files(), QStringList({QStringLiteral("lote.csv"), QStringLiteral("otro.csv"),
                                       QStringLiteral("salida.pdf")}));
    }

    void written_file_gets_the_right_mode_data() {
        QTest::addColumn<int>("old_mode");  // -1: new file
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("mode");
        // An existing file keeps its own mode whatever the umask: 0600 under umask 022 stays 0600,
        // and 0664 under 077 stays 0664. A new file gets 0666 & ~027 = 0640.
        QTest::newRow("keeps a private file private") << 0600 << 022 << 0600;
        QTest::newRow("keeps a shared file shared") << 0664 << 077 << 0664;
        QTest::newRow("new file: what the umask leaves") << -1 << 027 << 0640;
    }

    void written_file_gets_the_right_mode() {
        QFETCH(int, old_mode);
        QFETCH(int, umask);
        QFETCH(int, mode);
        const QString target = path(QStringLiteral("salida.png"));
        if (old_mode >= 0) {
            put(target, "viejo");
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), static_cast<mode_t>(old_mode)), 0);
        }
        // The umask belongs to the whole process, so it is set only around the write and the
        // previous value goes back right after.
        const mode_t previous = ::umask(static_cast<mode_t>(umask));
        const user_file::Written written = user_file::write_bytes(target, {}, "nuevo");
        ::umask(previous);
        QCOMPARE(written, user_file::Written::Done);
        QCOMPARE(read_all(target), QByteArray("nuevo"));
        QCOMPARE(mode_of(target), mode);
    }
};

QTEST_GUILESS_MAIN(TestUserFile)
#include "test_user_file.moc"
