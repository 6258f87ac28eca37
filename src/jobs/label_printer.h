#pragma once
// The way to a label printer set up in Orlimba: a system print queue used
// raw (through libcups), a network address ("host:9100") or a device file
// ("/dev/usb/lp0"). Bytes go out as they are made, so a long job never sits
// whole in memory. Every failure comes back as a sentence that names the
// address. The jobs that use it are in jobs/print_job.h.

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>

#include "base/config.h"

namespace label_printer {

// How long a printer may keep us waiting to connect or to take more bytes.
inline constexpr int TIMEOUT_MS = 5000;
// The port a network printer listens on when the address names none.
inline constexpr int DEFAULT_PORT = 9100;

// One job on the way to a printer: opened, fed, closed.
class Connection {
public:
    virtual ~Connection() = default;
    // Reaches the printer; false (with error()) when it cannot be reached.
    virtual bool open() = 0;
    // Hands `bytes` on; false (with error()) when the printer stopped taking them.
    virtual bool send(const QByteArray& bytes) = 0;
    // Ends the job; false (with error()) when it could not be ended.
    virtual bool finish() = 0;
    // Drops an unfinished job.
    virtual void abort() = 0;
    // Why the last step failed, one sentence for the user naming the address.
    const QString& error() const { return _error; }
    // The job's name on the system queue (CUPS); ignored elsewhere.
    void set_title(const QString& title) { _title = title; }

protected:
    QString _error;
    QString _title;
};

// The connection `printer.connection` and `printer.address` describe, not yet opened.
std::unique_ptr<Connection> connection_for(const config::LabelPrinter& printer);

// A file that takes the job instead of a printer (written through
// user_file::write by the job, so this is the partial file beside the target).
std::unique_ptr<Connection> file_connection(const QString& path);

// The address as the messages show it: "host:9100", the queue's or the device's name.
QString address_text(const config::LabelPrinter& printer);

// Why `printer`'s settings cannot be used (no name, no address, a network
// address without a host or with a bad port), or an empty text.
QString settings_problem(const config::LabelPrinter& printer);

// The test label of a printer's settings: a millimetre ruler along its top
// and left edges, the printer's name and resolution, and a barcode, drawn
// into `target` (device coordinates) of a `label_w_mm` × `label_h_mm` label.
void draw_test_label(QPainter& painter, const QRectF& target, double label_w_mm, double label_h_mm,
                     const config::LabelPrinter& printer);

}  // namespace label_printer
