/*
 * Runs throwaway PostgreSQL clusters, each in its own /tmp folder with a fixed prefix. Each folder
 * holds owner.pid, the data directory, a server log and the Unix socket. The constructor clears
 * folders left by dead processes, makes and records its folder, runs initdb and starts the server.
 * remove stops the server and deletes the folder; it is reached from the destructor, from an
 * atexit handler over the registry of live clusters, or from a failed constructor. Signal handlers
 * send SIGQUIT to the last started server when the process dies without that cleanup. exec opens a
 * one-off Qt SQL connection over the socket, and create_database uses it to make uniquely named
 * databases.
 */
#include "pg_cluster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVersionNumber>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>

namespace {

// Only folders with this prefix are scanned as possibly stale by remove_stale_clusters.
const QString FOLDER_PREFIX = QStringLiteral("orlimba-pg-");

// Clusters still running, stopped at exit should a destructor not run.
std::mutex g_live_mutex;
// Function-local static so the set exists on first use from any constructor; every access holds
// g_live_mutex.
std::set<PgCluster*>& live_clusters() {
    static std::set<PgCluster*> clusters;
    return clusters;
}

// The newest installed server's programs (/usr/lib/postgresql/<version>/bin).
QString server_bin() {
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QString best;
    QVersionNumber best_version;
    // Entries that don't parse as a version or lack bin/initdb are skipped; among the rest the
    // highest version wins, so with 14 and 16 installed the 16/bin folder is chosen.
    for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QVersionNumber version = QVersionNumber::fromString(entry);
        if (version.isNull() || !QFile::exists(root.filePath(entry + QStringLiteral("/bin/initdb")))) continue;
        if (best.isEmpty() || version > best_version) {
            best = root.filePath(entry + QStringLiteral("/bin"));
            best_version = version;
        }
    }
    if (best.isEmpty())
        throw std::runtime_error("PostgreSQL is not installed (no /usr/lib/postgresql/<version>/bin/initdb); "
                                 "run scripts/install-deps.sh");
    return best;
}

bool running_as_root() { return geteuid() == 0; }

// Runs a server program, as "postgres" when we are root (the server refuses root).
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (running_as_root()) {
        // The program and its arguments follow "--", so runuser passes them on unchanged.
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} +
                          arguments);
    } else {
        process.start(program, arguments);
    }
    if (!process.waitForStarted(30000)) throw std::runtime_error("cannot start " + program.toStdString());
    // A program still running after two minutes is killed and reaped before throwing.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(program.toStdString() + " did not finish");
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    // Channels are merged, so the error text carries both stdout and stderr.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + output.toStdString());
    return output;
}

qint64 read_pid(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // Only the first line is read; a missing file or a non-number gives 0, which callers treat as
    // no process.
    return QString::fromLatin1(f.readLine()).trimmed().toLongLong();
}

// SIGQUIT is the server's immediate shutdown; its children follow it.
void quit_server(const QString& data_folder) {
    const qint64 pid = read_pid(data_folder + QStringLiteral("/postmaster.pid"));
    if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGQUIT);
    // Polls kill(pid, 0) every 50 ms for at most 100 rounds, about five seconds, until the process
    // is gone.
    for (int i = 0; i < 100 && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; ++i) usleep(50000);
}

// Folders of test processes that died without stopping their cluster.
void remove_stale_clusters() {
    QDir tmp(QStringLiteral("/tmp"));
    for (const QString& name : tmp.entryList({FOLDER_PREFIX + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)) {
        const QString folder = tmp.filePath(name);
        const qint64 owner = read_pid(folder + QStringLiteral("/owner.pid"));
        // A folder is kept when its owner is alive or kill fails for any reason but ESRCH (such as
        // EPERM); only an unreadable owner.pid or a dead owner leads to removal.
        if (owner > 0 && (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH)) continue;
        quit_server(folder + QStringLiteral("/data"));
        QDir(folder).removeRecursively();
    }
}

void stop_all_at_exit() {
    // Copies the set under the lock and calls remove outside it, because remove takes the same
    // lock to erase itself.
    std::set<PgCluster*> clusters;
    {
        std::lock_guard<std::mutex> lock(g_live_mutex);
        clusters = live_clusters();
    }
    for (PgCluster* cluster : clusters) cluster->remove();
}

std::atomic<int> g_admin_counter{0};

// The running server's process, for the crash handler below.
std::atomic<pid_t> g_postmaster{0};
// Indexed directly by signal number, filled by install_crash_handlers.
struct sigaction g_previous[32];
const int CRASH_SIGNALS[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGTERM, SIGINT};

// A test that aborts (an uncaught exception, a crash, ctest's timeout)
// runs no destructor and no atexit handler: stop the server here at least;
// the next run removes the folder.
void on_crash(int signal) {
    // The exchange lets only the first arriving signal send SIGQUIT.
    const pid_t pid = g_postmaster.exchange(0);
    if (pid > 0) ::kill(pid, SIGQUIT);
    // Restores the previous handler and re-raises, so the process ends as it would have without
    // this handler.
    sigaction(signal, &g_previous[signal], nullptr);
    raise(signal);
}

void install_crash_handlers() {
    // The static initialiser runs once per process, however many clusters start.
    static const bool installed = [] {
        for (const int signal : CRASH_SIGNALS) {
            struct sigaction action {};
            action.sa_handler = on_crash;
            sigemptyset(&action.sa_mask);
            sigaction(signal, &action, &g_previous[signal]);
        }
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

PgCluster::PgCluster(bool durable) : _bin(server_bin()), _durable(durable) {
    remove_stale_clusters();
    QByteArray pattern = QStringLiteral("/tmp/%1XXXXXX").arg(FOLDER_PREFIX).toLocal8Bit();
    // mkdtemp fills in the XXXXXX inside pattern, which then holds the real folder path used
    // below.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a cluster folder under /tmp");
    _folder = QString::fromLocal8Bit(pattern);
    {
        QFile owner(_folder + QStringLiteral("/owner.pid"));
        if (!owner.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write owner.pid");
        // Written first, so a later run's remove_stale_clusters can tell whether this process
        // still lives.
        owner.write(QByteArray::number(static_cast<qint64>(getpid())));
    }
    if (running_as_root()) {
        const passwd* postgres = getpwnam("postgres");
        // As root the folder goes to the postgres user, since run executes the server programs as
        // that user.
        if (!postgres || chown(pattern.constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
            remove();
            throw std::runtime_error("no \"postgres\" user to run the test server as");
        }
    }
    {
        std::lock_guard<std::mutex> lock(g_live_mutex);
        live_clusters().insert(this);
        // The atexit handler is registered once, with the first cluster.
        static const bool registered = [] { return std::atexit(stop_all_at_exit) == 0; }();
        Q_UNUSED(registered);
    }
    try {
        // No fsync for tests: a test cluster never outlives a crash.
        QStringList arguments{QStringLiteral("-D"),         _folder + QStringLiteral("/data"),
                              QStringLiteral("-U"),         QString::fromLatin1(user()),
                              QStringLiteral("--auth=trust"), QStringLiteral("-E"),
                              QStringLiteral("UTF8"),       QStringLiteral("--locale=C.UTF-8")};
        // The matching fsync and commit settings are turned off in start_server for the same
        // non-durable case.
        if (!_durable) arguments << QStringLiteral("--no-sync");
        run(_bin + QStringLiteral("/initdb"), arguments);
        start_server();
    } catch (...) {
        // Stops a started server and deletes the folder before the exception propagates.
        remove();
        throw;
    }
}

PgCluster::~PgCluster() { remove(); }

void PgCluster::remove() {
    {
        std::lock_guard<std::mutex> lock(g_live_mutex);
        live_clusters().erase(this);
    }
    // An empty _folder marks an already removed cluster, so a later call from the destructor or
    // atexit does nothing more.
    if (_folder.isEmpty()) return;
    if (_running) {
        try {
            // Immediate stop; if pg_ctl fails, SIGQUIT goes to the pid read from postmaster.pid
            // instead.
            run(_bin + QStringLiteral("/pg_ctl"), {QStringLiteral("-D"), _folder + QStringLiteral("/data"),
                                                   QStringLiteral("-m"), QStringLiteral("immediate"),
                                                   QStringLiteral("-w"), QStringLiteral("stop")});
        } catch (const std::exception&) {
            quit_server(_folder + QStringLiteral("/data"));
        }
        _running = false;
        g_postmaster = 0;
    }
    QDir(_folder).removeRecursively();
    _folder.clear();
}

void PgCluster::start_server() {
    // An empty listen_addresses disables TCP; -k puts the socket in the cluster folder, which is
    // why address and exec use the folder as host name and every cluster can use port 5432.
    QString options = QStringLiteral("-c listen_addresses='' -k %1 -p 5432").arg(_folder);
    if (!_durable) options += QStringLiteral(" -c fsync=off -c synchronous_commit=off -c full_page_writes=off");
    run(_bin + QStringLiteral("/pg_ctl"),
        {QStringLiteral("-D"), _folder + QStringLiteral("/data"), QStringLiteral("-l"),
         _folder + QStringLiteral("/server.log"), QStringLiteral("-o"), options, QStringLiteral("-w"),
         QStringLiteral("start")});
    _running = true;
    // One global for on_crash, so with several clusters it holds the server started last.
    g_postmaster = static_cast<pid_t>(read_pid(_folder + QStringLiteral("/data/postmaster.pid")));
    install_crash_handlers();
}

void PgCluster::stop_server() {
    // Fast mode, unlike remove's immediate mode; a failure throws from run and leaves _running
    // true.
    run(_bin + QStringLiteral("/pg_ctl"), {QStringLiteral("-D"), _folder + QStringLiteral("/data"),
                                           QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                                           QStringLiteral("stop")});
    _running = false;
    g_postmaster = 0;
}

PgCluster& PgCluster::shared() {
    // Built on the first call and destroyed during static destruction, one per process.
    static PgCluster cluster;
    return cluster;
}

StoreAddress PgCluster::address(const QString& dbname) const {
    StoreAddress address;
    address.driver = StoreAddress::Driver::PostgreSQL;
    address.host = _folder;
    address.port = 5432;
    address.dbname = dbname;
    address.user = QString::fromLatin1(user());
    return address;
}

bool PgCluster::exec(const QString& dbname, const QString& sql, QString* error) const {
    // A fresh connection name for every call, so a connection name is never reused while
    // registered.
    const QString name = QStringLiteral("pg-cluster-admin-%1").arg(++g_admin_counter);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(_folder);
        db.setPort(5432);
        db.setDatabaseName(dbname);
        db.setUserName(QString::fromLatin1(user()));
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(sql);
            if (!ok && error) *error = query.lastError().text();
        } else if (error) {
            *error = db.lastError().text();
        }
        // The QSqlDatabase handle leaves scope before removeDatabase, so the connection is no
        // longer in use when it is removed.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString PgCluster::create_database() {
    // Joins the process id and a per-cluster counter, e.g. t4321_1 then t4321_2, keeping names
    // apart between processes and calls.
    const QString name = QStringLiteral("t%1_%2").arg(getpid()).arg(++_next_database);
    QString error;
    if (!exec(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name), &error))
        throw std::runtime_error("CREATE DATABASE failed: " + error.toStdString());
    return name;
}
