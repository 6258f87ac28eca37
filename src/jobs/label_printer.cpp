/*
 * Delivers raw bytes to a label printer over one of four transports behind the Connection
 * interface: a TCP socket, a device file, a CUPS queue in raw mode, or an ordinary file. Each
 * transport is driven as open, then any number of sends, then finish. abort drops a job, and the
 * descriptor and queue transports also call it from their destructors. On failure a method returns
 * false and leaves a translated message in _error. connection_for picks the transport from the
 * printer settings, settings_problem checks those settings beforehand, and draw_test_label paints
 * a calibration label (a millimetre ruler, the printer's name and a barcode) onto any QPainter.
 */
#include "jobs/label_printer.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <cerrno>
#include <cstring>

#include "barcode/barcodes.h"
#include "base/i18n.h"
#include "render/label_language.h"

namespace label_printer {

namespace {
using Connection_ = config::LabelPrinter::Connection;

// strerror's text is in the locale's 8-bit encoding, so it is decoded with fromLocal8Bit rather
// than as Latin-1.
QString system_reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why bytes stopped reaching the printer at `address`: a stall past the
// timeout, or `sentence` (%1 the address, %2 the reason) with the system's reason.
QString transfer_failure(const QString& address, int error, const QString& sentence) {
    // ETIMEDOUT is what wait_for sets when poll times out. A stall is therefore reported with its
    // own sentence rather than the system's wording for that error.
    if (error == ETIMEDOUT)
        return QCoreApplication::translate("LabelPrinter",
                                           "La impresora %1 dejó de recibir datos durante 5 segundos.")
            .arg(address);
    // Filling both placeholders in one arg call means a "%2" that happens to sit inside the
    // address is not itself replaced by the reason.
    return sentence.arg(address, system_reason(error));
}

// "host:port" (or "[v6]:port"); the port is DEFAULT_PORT when none is given.
bool split_address(const QString& address, QString* host, int* port) {
    // Surrounding blanks are dropped, so " host:9100 " parses as "host" and 9100.
    QString text = address.trimmed();
    *port = DEFAULT_PORT;
    // The bracket form exists because a bare IPv6 address is full of colons. Without brackets, the
    // split below would happen at its last colon.
    if (text.startsWith(QLatin1Char('['))) {
        const int close = static_cast<int>(text.indexOf(QLatin1Char(']')));
        if (close < 0) return false;
        *host = text.mid(1, close - 1);
        text = text.mid(close + 1);
        // A bracketed host with no port keeps DEFAULT_PORT. For example, "[fe80::1]" gives host
        // "fe80::1".
        if (text.isEmpty()) return !host->isEmpty();
        if (!text.startsWith(QLatin1Char(':'))) return false;
        bool ok = false;
        *port = text.mid(1).toInt(&ok);
        // The port must be a whole number from 1 to 65535. "[::1]:0", "[::1]:x" and "[::1]:" are
        // all rejected.
        return ok && *port > 0 && *port < 65536 && !host->isEmpty();
    }
    // The split is at the last colon. "lab:9100" gives "lab" and 9100, while "host:" fails because
    // the empty port does not convert.
    const int colon = static_cast<int>(text.lastIndexOf(QLatin1Char(':')));
    if (colon < 0) {
        *host = text;
        return !host->isEmpty();
    }
    *host = text.left(colon);
    bool ok = false;
    *port = text.mid(colon + 1).toInt(&ok);
    return ok && *port > 0 && *port < 65536 && !host->isEmpty();
}

// Waits until `fd` is ready for `events`; false on timeout (errno ETIMEDOUT) or error.
bool wait_for(int fd, short events) {
    // The descriptor is waited on alone. revents is not inspected: any ready state, including an
    // error or hang-up, returns true, and the next send or write then reports the actual error.
    pollfd p{fd, events, 0};
    for (;;) {
        // TIMEOUT_MS bounds each wait separately, not the whole job. After a signal interrupts the
        // wait, the full timeout starts again.
        const int n = ::poll(&p, 1, TIMEOUT_MS);
        if (n > 0) return true;
        if (n == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        // An interrupt by a signal is retried. Any other poll failure returns with poll's own
        // errno.
        if (errno != EINTR) return false;
    }
}

// Writes all of `bytes` to a non-blocking descriptor, waiting at most
// TIMEOUT_MS each time it takes nothing. False with errno set.
bool write_all(int fd, const QByteArray& bytes, bool socket) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // MSG_NOSIGNAL makes a peer that has closed the connection produce EPIPE here, instead of
        // a SIGPIPE that would end the process. Device files cannot take send flags, so they use
        // write.
        const ssize_t n = socket ? ::send(fd, data, static_cast<size_t>(left), MSG_NOSIGNAL)
                                 : ::write(fd, data, static_cast<size_t>(left));
        if (n > 0) {
            data += n;
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The descriptor is non-blocking. A full buffer therefore returns EAGAIN, and the loop
        // waits for room before retrying the same remaining bytes.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_for(fd, POLLOUT)) return false;
            continue;
        }
        // A zero-byte transfer sets no errno. EIO is set so the caller still has a reason to
        // report.
        if (n == 0) errno = EIO;
        return false;
    }
    return true;
}

// A printer reached through a file descriptor (a socket or a device file):
// bytes written whole, and a failure told with the printer's address.
class DescriptorConnection : public Connection {
public:
    // `socket`: the descriptor is a socket (sent without SIGPIPE);
    // `write_failed`: the sentence ("{address}", "{reason}") of a write that failed.
    DescriptorConnection(const QString& address, bool socket, QString write_failed)
        : _address(address), _socket(socket), _write_failed(std::move(write_failed)) {}
    // Closes any descriptor still open when a job is dropped without finish. Both finish methods
    // set _fd to -1, so a finished job is never closed twice.
    ~DescriptorConnection() override { abort(); }

    bool send(const QByteArray& bytes) override {
        // write_all leaves errno set on failure. It must be read here, before any other call can
        // overwrite it.
        if (write_all(_fd, bytes, _socket)) return true;
        _error = failed(errno);
        return false;
    }

    void abort() override {
        if (_fd >= 0) ::close(_fd);
        _fd = -1;
    }

protected:
    QString failed(int error) const { return transfer_failure(_address, error, _write_failed); }

    QString _address;
    // -1 means no descriptor is open. open sets it, and finish and abort reset it.
    int _fd = -1;

private:
    bool _socket;
    QString _write_failed;
};

class NetworkConnection : public DescriptorConnection {
public:
    explicit NetworkConnection(const QString& address)
        : DescriptorConnection(
              address, true,
              QCoreApplication::translate("LabelPrinter", "La impresora %1 cortó la conexión: %2")) {}

    bool open() override {
        QString host;
        int port = 0;
        // The address is checked again here because open may run on settings that never went
        // through settings_problem.
        if (!split_address(_address, &host, &port)) {
            _error = QCoreApplication::translate("LabelPrinter",
                                                 "«%1» no es una dirección de red (anfitrión:puerto).")
                         .arg(_address);
            return false;
        }
        addrinfo hints{};
        // AF_UNSPEC lets the name resolve to both IPv4 and IPv6 addresses. The loop below tries
        // each one in order until one connects.
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        // getaddrinfo reports its failures through its return code, not errno, so every resolution
        // failure gets the same "not found" message.
        if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0 ||
            !found) {
            _error =
                QCoreApplication::translate("LabelPrinter", "No se encuentra la impresora %1.").arg(_address);
            return false;
        }
        int error = 0;
        for (addrinfo* a = found; a; a = a->ai_next) {
            // Non-blocking from the start, so the connect below cannot hang beyond the poll
            // timeout. SOCK_CLOEXEC keeps the socket from leaking into child processes.
            _fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (_fd < 0) {
                error = errno;
                continue;
            }
            // A non-blocking connect normally returns EINPROGRESS. wait_connected then waits and
            // reads the real outcome.
            if (::connect(_fd, a->ai_addr, a->ai_addrlen) == 0 || (errno == EINPROGRESS && wait_connected())) break;
            // The error is saved before close, which may change errno. It is what picks the
            // message below if every address fails.
            error = errno;
            ::close(_fd);
            _fd = -1;
        }
        ::freeaddrinfo(found);
        if (_fd >= 0) return true;
        if (error == ETIMEDOUT)
            _error =
                QCoreApplication::translate("LabelPrinter", "La impresora %1 no respondió en 5 segundos.")
                    .arg(_address);
        else if (error == ECONNREFUSED)
            _error = QCoreApplication::translate("LabelPrinter", "La impresora %1 rechazó la conexión.")
                         .arg(_address);
        else
            _error =
                QCoreApplication::translate("LabelPrinter", "No se pudo conectar con la impresora %1: %2")
                    .arg(_address, system_reason(error));
        return false;
    }

    bool finish() override {
        // The printer reads to the end of the stream: closing our side ends the job.
        const bool ok = ::shutdown(_fd, SHUT_WR) == 0;
        if (!ok) _error = failed(errno);
        ::close(_fd);
        _fd = -1;
        return ok;
    }

private:
    bool wait_connected() {
        // Writability after a non-blocking connect only means the attempt has ended. SO_ERROR
        // tells success from failure.
        if (!wait_for(_fd, POLLOUT)) return false;
        int error = 0;
        socklen_t length = sizeof error;
        // Setting errno to the socket's pending error lets open record it, such as ECONNREFUSED,
        // exactly as it records an immediate connect failure.
        if (::getsockopt(_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return false;
        errno = error;
        return error == 0;
    }

};

class DeviceConnection : public DescriptorConnection {
public:
    explicit DeviceConnection(const QString& path)
        : DescriptorConnection(
              path, false,
              QCoreApplication::translate("LabelPrinter", "No se pudo escribir en la impresora %1: %2")) {}

    bool open() override {
        // Never created: a device file that is not there is a printer that is not plugged in.
        _fd = ::open(_address.toLocal8Bit().constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (_fd >= 0) return true;
        _error = QCoreApplication::translate("LabelPrinter", "No se pudo abrir la impresora %1: %2")
                     .arg(_address, system_reason(errno));
        return false;
    }

    bool finish() override {
        // The result of close is checked because a device may report a failed write only when the
        // descriptor is closed.
        const bool ok = ::close(_fd) == 0;
        if (!ok) _error = failed(errno);
        _fd = -1;
        return ok;
    }
};

// A system print queue taking the job raw: the bytes reach the printer as they are.
class QueueConnection : public Connection {
public:
    explicit QueueConnection(const QString& queue) : _queue(queue), _name(queue.toUtf8()) {}
    ~QueueConnection() override { abort(); }

    bool open() override {
        // Checks that the queue exists before creating a job. This gives a clearer message than a
        // refused job would, and the destination is freed at once because only its existence
        // matters.
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, _name.constData(), nullptr);
        if (!dest) {
            _error = QCoreApplication::translate("LabelPrinter",
                                                 "No hay ninguna cola de impresión llamada «%1»: %2")
                         .arg(_queue, QString::fromUtf8(cupsLastErrorString()));
            return false;
        }
        cupsFreeDests(1, dest);
        // An empty _title falls back to a fixed default, so the queue always receives a job name.
        const QByteArray title = (_title.isEmpty() ? QStringLiteral("Orlimba") : _title).toUtf8();
        _job = cupsCreateJob(CUPS_HTTP_DEFAULT, _name.constData(), title.constData(), 0, nullptr);
        // CUPS_FORMAT_RAW makes the queue pass the bytes through without filtering. The final 1
        // marks this document as the job's last.
        if (_job <= 0 || cupsStartDocument(CUPS_HTTP_DEFAULT, _name.constData(), _job, title.constData(),
                                           CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
            _error = refused();
            // Cancels the job if cupsCreateJob had given it an id, so a failed start leaves no
            // empty job waiting in the queue.
            abort();
            return false;
        }
        return true;
    }

    bool send(const QByteArray& bytes) override {
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), static_cast<size_t>(bytes.size())) ==
            HTTP_STATUS_CONTINUE)
            return true;
        _error = refused();
        return false;
    }

    bool finish() override {
        const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, _name.constData());
        // The id is cleared before the status is checked, so a later abort never cancels a job
        // that has already been submitted.
        _job = 0;
        // Statuses up to IPP_STATUS_OK_EVENTS_COMPLETE form IPP's successful range. Anything above
        // it is a failure.
        if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return true;
        _error = refused();
        return false;
    }

    void abort() override {
        if (_job > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, _name.constData(), _job, 0);
        _job = 0;
    }

private:
    // cupsLastErrorString describes the most recent CUPS call, so this must run straight after the
    // call that failed.
    QString refused() const {
        return QCoreApplication::translate("LabelPrinter",
                                           "La cola de impresión «%1» no aceptó el trabajo: %2")
            .arg(_queue, QString::fromUtf8(cupsLastErrorString()));
    }

    QString _queue;
    QByteArray _name;
    int _job = 0;
};

class FileConnection : public Connection {
public:
    explicit FileConnection(const QString& path) : _file(path) {}

    bool open() override {
        // Truncate replaces any earlier content of the file instead of appending to it.
        if (_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
        _error = failed();
        return false;
    }
    bool send(const QByteArray& bytes) override {
        // A short write counts as a failure, as does -1.
        if (_file.write(bytes) == bytes.size()) return true;
        _error = failed();
        return false;
    }
    // The file is closed on both paths. On failure, the message is built before close, while the
    // file name is still at hand.
    bool finish() override {
        if (_file.flush()) {
            _file.close();
            return true;
        }
        _error = failed();
        _file.close();
        return false;
    }
    // Closes without any flush check. Bytes already written stay in the file.
    void abort() override { _file.close(); }

private:
    QString failed() const {
        return QCoreApplication::translate("LabelPrinter", "No se pudo escribir el archivo %1.")
            .arg(_file.fileName());
    }
    QFile _file;
};

// Text of `size_mm` height at a baseline, in millimetre painter units.
void draw_text(QPainter& painter, const QPointF& baseline, double size_mm, const QString& text) {
    // The font is set at a large pixel size and then scaled down by the painter. Asking for a size
    // of a few millimetre units directly would round badly.
    QFont font(QStringLiteral("DejaVu Sans"));
    constexpr int REFERENCE_PX = 100;
    font.setPixelSize(REFERENCE_PX);
    painter.save();
    painter.translate(baseline);
    // For example, size_mm 2 gives s = 0.02, so the 100-pixel font renders 2 mm tall in the
    // painter's millimetre units.
    const double s = size_mm / REFERENCE_PX;
    painter.scale(s, s);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

}  // namespace

std::unique_ptr<Connection> file_connection(const QString& path) {
    return std::make_unique<FileConnection>(path);
}

std::unique_ptr<Connection> connection_for(const config::LabelPrinter& printer) {
    // Queue and Device return directly. Network, like any value not matched, falls through to the
    // socket transport below.
    switch (printer.connection) {
        case Connection_::Queue:
            return std::make_unique<QueueConnection>(printer.address.trimmed());
        case Connection_::Device:
            return std::make_unique<DeviceConnection>(printer.address.trimmed());
        case Connection_::Network:
            break;
    }
    return std::make_unique<NetworkConnection>(printer.address.trimmed());
}

QString address_text(const config::LabelPrinter& printer) {
    return printer.address.trimmed();
}

// Returns an empty string when the settings are usable, and otherwise the first problem found: the
// name, then the address, then the network address format. Queue and device addresses are only
// checked for being non-blank.
QString settings_problem(const config::LabelPrinter& printer) {
    if (printer.name.trimmed().isEmpty())
        return QCoreApplication::translate("LabelPrinter", "La impresora necesita un nombre.");
    if (printer.address.trimmed().isEmpty())
        return QCoreApplication::translate("LabelPrinter", "Indique dónde está la impresora «%1».")
            .arg(printer.name);
    if (printer.connection == Connection_::Network) {
        QString host;
        int port = 0;
        if (!split_address(printer.address, &host, &port))
            return QCoreApplication::translate("LabelPrinter",
                                               "«%1» no es una dirección de red (anfitrión:puerto).")
                .arg(printer.address.trimmed());
    }
    return QString();
}

void draw_test_label(QPainter& painter, const QRectF& target, double label_w_mm, double label_h_mm,
                     const config::LabelPrinter& printer) {
    painter.save();
    painter.translate(target.topLeft());
    // From here on, one painter unit is one millimetre of label. For example, a target 800 pixels
    // wide for a 100 mm label maps 1 mm to 8 pixels.
    painter.scale(target.width() / label_w_mm, target.height() / label_h_mm);
    // Antialiasing is off so that one-dot-wide ticks stay solid instead of spreading into grey.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The ruler: a tick each millimetre along the top and the left edge,
    // longer each 5 and 10, numbered each 10; a frame 1 mm inside the edge.
    const double line = 25.4 / printer.dpi;  // one dot
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The upper bound is truncated, so a 50.8 mm label gets ticks from 0 to 50.
    for (int mm = 0; mm <= static_cast<int>(label_w_mm); ++mm) {
        const double length = mm % 10 == 0 ? 3.0 : mm % 5 == 0 ? 2.0 : 1.0;
        painter.drawRect(QRectF(mm, 0, line, length));
        // Numbers are skipped at 0 and where they would run within 3 mm of the right edge. A 42 mm
        // label therefore shows only "10", "20" and "30".
        if (mm % 10 == 0 && mm > 0 && mm + 3 < label_w_mm)
            draw_text(painter, QPointF(mm + 0.5, 5.0), 2.0, QString::number(mm));
    }
    for (int mm = 0; mm <= static_cast<int>(label_h_mm); ++mm) {
        const double length = mm % 10 == 0 ? 3.0 : mm % 5 == 0 ? 2.0 : 1.0;
        painter.drawRect(QRectF(0, mm, length, line));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, line * 2));
    painter.drawRect(QRectF(1, 1, label_w_mm - 2, label_h_mm - 2));
    painter.setPen(Qt::black);
    // Text is capped at 3 mm and shrinks on short labels. For example, a 16 mm tall label gets 2
    // mm text.
    const double text_mm = std::min(3.0, label_h_mm / 8);
    draw_text(painter, QPointF(5, 6 + text_mm), text_mm, printer.name);
    draw_text(painter, QPointF(5, 7.5 + 2 * text_mm), text_mm,
              label_language::language_name(printer.language) + QStringLiteral(" · ") +
                  QCoreApplication::translate("LabelPrinter", "%1 ppp").arg(QString::number(printer.dpi)));
    // A barcode below, at the size scanners need, its bars on the printer's dots.
    const double top = 9 + 2 * text_mm;
    const QRectF box(5, top, label_w_mm - 10, label_h_mm - top - 3);
    // With 3 mm text, top is 15, so a 25 mm tall label leaves a 7 mm high box. Labels too small
    // for a readable barcode skip it.
    if (box.width() > 5 && box.height() > 3) {
        try {
            const VectorSymbol symbol = vector_symbol(QStringLiteral("ORLIMBA"), QStringLiteral("CODE128"), true);
            paint_symbol(painter, symbol, box, Qt::black, printer.dpi);
        } catch (const std::exception& e) {
            // A barcode that cannot be built or painted is only logged. The rest of the test label
            // still prints.
            qWarning("test label barcode not drawn: %s", e.what());
        }
    }
    painter.restore();
}

}  // namespace label_printer
