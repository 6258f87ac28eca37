#pragma once
// A real print system for tests: a cupsd of the test's own on a Unix
// socket, with raw queues whose device is a socket to a Listener here.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <cups/cups.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// A listener on 127.0.0.1 in a thread of its own, as a network printer:
// it takes what comes, or stops reading after `read_limit` bytes (closing
// the connection, or keeping it open and never reading more).
class Listener {
public:
    enum class Mode { ReadAll, CloseAfter, StopReadingAfter };
    explicit Listener(Mode mode = Mode::ReadAll, qsizetype read_limit = 0) : _mode(mode), _limit(read_limit) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (mode == Mode::StopReadingAfter) {
            // A small window, so the sender's buffers fill soon.
            const int small = 4096;
            ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        ::listen(_fd, 1);
        _thread = std::thread([this] { run(); });
    }
    ~Listener() {
        _stop = true;
        ::shutdown(_fd, SHUT_RDWR);
        if (_thread.joinable()) _thread.join();
        ::close(_fd);
    }
    int port() const { return _port; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(_port); }
    // Waits for the connection to end (ReadAll) and returns what came.
    QByteArray received(int timeout_ms = 30000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (!_done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return _done ? _bytes : QByteArray();
    }

private:
    void run() {
        const int client = ::accept(_fd, nullptr, nullptr);
        if (client < 0) return;
        char buffer[65536];
        for (;;) {
            if (_mode != Mode::ReadAll && _bytes.size() >= _limit) break;
            const qsizetype want = _mode == Mode::ReadAll ? qsizetype(sizeof buffer)
                                                          : std::min<qsizetype>(sizeof buffer, _limit - _bytes.size());
            const ssize_t n = ::recv(client, buffer, static_cast<size_t>(want), 0);
            if (n <= 0) break;
            _bytes.append(buffer, n);
        }
        if (_mode == Mode::StopReadingAfter) {
            while (!_stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else if (_mode == Mode::CloseAfter) {
            // Reset at once, as a printer switched off mid-job.
            const linger reset{1, 0};
            ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        }
        ::close(client);
        _done = true;
    }

    Mode _mode;
    qsizetype _limit;
    int _fd = -1;
    int _port = 0;
    std::thread _thread;
    QByteArray _bytes;
    std::atomic<bool> _done{false};
    std::atomic<bool> _stop{false};
};

// cupsd started on a folder of its own, stopped when this goes. Points
// libcups (and so Qt's printing) at it, even after it has talked to another
// server in this process.
class CupsServer {
public:
    CupsServer() : _root(QDir::tempPath() + QStringLiteral("/orlimba-cups-XXXXXX")) {}
    ~CupsServer() {
        if (_cupsd.state() == QProcess::NotRunning) return;
        _cupsd.terminate();
        if (!_cupsd.waitForFinished(10000)) _cupsd.kill();
    }
    // False when cupsd did not start or its socket did not appear.
    bool start() {
        if (!_root.isValid()) return false;
        // cupsd runs the backend as its own user when started as root: the folders must let it in.
        if (!QFile::setPermissions(_root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther))
            return false;
        const QDir dir(_root.path());
        for (const char* sub : {"spool", "cache", "state", "tmp", "log"})
            if (!dir.mkpath(QLatin1String(sub))) return false;
        const auto write = [&dir](const char* name, const QString& text) {
            QFile file(dir.filePath(QLatin1String(name)));
            return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
        };
        if (!write("cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                                "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                                                "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                                "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                     .arg(socket())) ||
            !write("cups-files.conf",
                   QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                  "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                  "PageLog %1/log/page_log\n")
                       .arg(_root.path())))
            return false;
        _cupsd.setProcessChannelMode(QProcess::MergedChannels);
        _cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                     {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("cupsd.conf")),
                      QStringLiteral("-s"), dir.filePath(QStringLiteral("cups-files.conf"))});
        if (!_cupsd.waitForStarted(10000)) return false;
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket())) {
            if (waited.elapsed() > 10000 || _cupsd.state() == QProcess::NotRunning) return false;
            QThread::msleep(20);
        }
        qputenv("CUPS_SERVER", socket().toUtf8());
        cupsSetServer(socket().toLocal8Bit().constData());
        return true;
    }
    QString socket() const { return _root.filePath(QStringLiteral("cups.sock")); }
    // A raw queue `name` sending its jobs to `listener`; false when lpadmin refuses.
    bool add_raw_queue(const QString& name, const Listener& listener) {
        return QProcess::execute(QStringLiteral("/usr/sbin/lpadmin"),
                                 {QStringLiteral("-h"), socket(), QStringLiteral("-p"), name, QStringLiteral("-E"),
                                  QStringLiteral("-v"), QStringLiteral("socket://%1").arg(listener.address()),
                                  QStringLiteral("-m"), QStringLiteral("raw")}) == 0;
    }

private:
    QTemporaryDir _root;
    QProcess _cupsd;
};
