// The network-disk warning: which file systems count as network ones (by
// statfs's f_type through the probe seam), the warning given once per
// folder, and a real FUSE mount (bindfs) seen through statfs itself.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "base/config.h"
#include "base/i18n.h"
#include "base/network_disk.h"

class TestNetworkDisk : public QObject {
    Q_OBJECT

private slots:
    // run_isolated.sh gives the process its own HOME and configuration
    // folder; never run against a real user's config.json.
    void initTestCase() { QVERIFY2(QDir::homePath().contains(QLatin1String("orlimba-test")), "run through run_isolated.sh"); }
    // Deleting the configuration file before each test makes warned_network_folders start empty.
    // warned_once_per_folder depends on this for its isEmpty check and its exact two-entry list.
    void init() { QFile::remove(config::config_file()); }

    // Data-driven: file_system_types runs once for each row of file_system_types_data, fetching
    // f_type and the expected verdict.
    void file_system_types_data();
    void file_system_types();
    void missing_folder_is_judged_by_its_parent();
    void warned_once_per_folder();
    void fuse_mount_is_a_network_disk();
};

// Rows marked true must be judged network and those marked false local. Values travel as
// qlonglong, so the probe's long long receives them unchanged.
void TestNetworkDisk::file_system_types_data() {
    QTest::addColumn<qlonglong>("f_type");
    QTest::addColumn<bool>("network");
    QTest::newRow("nfs") << 0x6969LL << true;
    QTest::newRow("smb") << 0x517BLL << true;
    QTest::newRow("cifs") << 0xFF534D42LL << true;
    // statfs's f_type is signed: CIFS's magic comes back negative on 32-bit words.
    QTest::newRow("cifs as a negative word") << static_cast<qlonglong>(static_cast<int>(0xFF534D42U)) << true;
    QTest::newRow("smb2") << 0xFE534D42LL << true;
    QTest::newRow("fuse (sshfs)") << 0x65735546LL << true;
    QTest::newRow("9p") << 0x01021997LL << true;
    QTest::newRow("ceph") << 0x00C36400LL << true;
    // Local file systems, tmpfs and overlayfs included, must not raise the warning.
    QTest::newRow("ext4") << 0xEF53LL << false;
    QTest::newRow("btrfs") << 0x9123683ELL << false;
    QTest::newRow("xfs") << 0x58465342LL << false;
    QTest::newRow("tmpfs") << 0x01021994LL << false;
    QTest::newRow("overlayfs") << 0x794C7630LL << false;
}

// Checks the bare classifier, then is_on_network with an injected probe instead of real statfs.
// The probe records which path it was asked about.
void TestNetworkDisk::file_system_types() {
    QFETCH(qlonglong, f_type);
    QFETCH(bool, network);
    QCOMPARE(network_disk::is_network_type(f_type), network);
    QTemporaryDir dir;
    QString asked;
    const auto probe = [&](const QString& path) -> std::optional<long long> {
        asked = path;
        return f_type;
    };
    // An existing folder is probed at its own path, not at a parent.
    QCOMPARE(network_disk::is_on_network(dir.path(), probe), network);
    QCOMPARE(asked, dir.path());
}

void TestNetworkDisk::missing_folder_is_judged_by_its_parent() {
    QTemporaryDir dir;
    // Two missing levels below the temporary folder: is_on_network has to climb to the nearest
    // existing directory, and that is what the probe sees.
    const QString folder = dir.filePath(QStringLiteral("no/such/Orlimba"));
    QString asked;
    const auto probe = [&](const QString& path) -> std::optional<long long> {
        asked = path;
        return 0x6969;
    };
    // The probe answers NFS for any path, so this result alone does not show which path was
    // probed; the next comparison does.
    QVERIFY(network_disk::is_on_network(folder, probe));
    QCOMPARE(asked, dir.path());
    // statfs that cannot answer is no network disk.
    QVERIFY(!network_disk::is_on_network(dir.path(), [](const QString&) { return std::nullopt; }));
}

void TestNetworkDisk::warned_once_per_folder() {
    // Spanish is chosen so the returned text is checked in a translated language; English is set
    // briefly below and Spanish restored afterwards.
    i18n::set_language("es");
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("tienda"));
    const QString two = dir.filePath(QStringLiteral("otra"));
    const auto nfs = [](const QString&) -> std::optional<long long> { return 0x6969; };
    const auto local = [](const QString&) -> std::optional<long long> { return 0xEF53; };

    // A local verdict gives no warning and records nothing, so the same folder can still be warned
    // about once it is judged network.
    QVERIFY(!network_disk::warning_once(one, local).has_value());
    QVERIFY(config::warned_network_folders().isEmpty());

    QCOMPARE(network_disk::warning_once(one, nfs).value_or(QString()),
             QStringLiteral("La carpeta está en un disco de red; con varios equipos usa un servidor de la tienda."));
    // The same folder, also written with a trailing separator, is not warned again.
    QVERIFY(!network_disk::warning_once(one + QLatin1Char('/'), nfs).has_value());
    QVERIFY(!network_disk::warning_once(one, nfs).has_value());
    QVERIFY(network_disk::warning_once(two, nfs).has_value());
    // Only the two warned folders are stored, in the order they were warned; the trailing-slash
    // spelling added no entry of its own.
    QCOMPARE(config::warned_network_folders(), (QStringList{one, two}));

    i18n::set_language("en");
    // warning_text takes no folder and follows whichever language is current.
    QCOMPARE(network_disk::warning_text(),
             QStringLiteral("The folder is on a network disk; with several computers use a shop server."));
    i18n::set_language("es");
}

// Real statfs, no probe: bindfs mirrors a local folder through FUSE, and the mount point must
// still count as a network disk.
void TestNetworkDisk::fuse_mount_is_a_network_disk() {
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
    const QString fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount3")).isEmpty()
                                   ? QStandardPaths::findExecutable(QStringLiteral("fusermount"))
                                   : QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
    // Missing tools fail the test, while a missing /dev/fuse or a refused mount only skips it.
    QVERIFY2(!bindfs.isEmpty() && !fusermount.isEmpty(), "bindfs and fuse3 come from scripts/install-deps.sh");
    if (!QFile::exists(QStringLiteral("/dev/fuse")))
        QSKIP("this machine has no /dev/fuse (a container without it); the f_type table above still runs");

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    const QString mount = dir.filePath(QStringLiteral("mount"));
    QVERIFY(QDir().mkpath(source) && QDir().mkpath(mount));
    QProcess mounting;
    mounting.start(bindfs, {source, mount});
    QVERIFY(mounting.waitForFinished(20000));
    if (mounting.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("FUSE mounts are not allowed here: ") +
                         QString::fromLocal8Bit(mounting.readAllStandardError())));
    // The guard unmounts on every way out, failed checks included, so QTemporaryDir can then
    // remove the folders.
    const auto unmount = qScopeGuard([&] { QProcess::execute(fusermount, {QStringLiteral("-u"), mount}); });

    QVERIFY(network_disk::is_on_network(mount));
    // A path not yet created under the mount is judged by the mount itself.
    QVERIFY(network_disk::is_on_network(mount + QStringLiteral("/Orlimba")));  // not made yet
    QVERIFY(!network_disk::is_on_network(source));
    // The second call for the same mount stays silent, and the local source folder is never warned
    // about.
    QVERIFY(network_disk::warning_once(mount).has_value());
    QVERIFY(!network_disk::warning_once(mount).has_value());
    QVERIFY(!network_disk::warning_once(source).has_value());
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestNetworkDisk)
#include "test_network_disk.moc"
