// Label printers spoken to directly: the ZPL and TSPL streams read back by
// a reader of our own (checked first against the programming manuals'
// published examples, copied by hand into small fixtures, so it cannot
// merely mirror the writer), the images equal to the program's own 1-bit
// render dot for dot, their barcodes decoded by ZXing and zbar; identical
// labels sent once with a count; jobs sent to a listener on 127.0.0.1, to a
// device file and through a real cupsd started here with a raw queue.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "barcode/barcodes.h"
#include "base/config.h"
#include "cups_support.h"
#include "jobs/label_printer.h"
#include "jobs/merge_job.h"
#include "jobs/print_job.h"
#include "merge/fields.h"
#include "output_support.h"
#include "render/label_language.h"
#include "render/output.h"
#include "stock/print_settings.h"
#include "store/database.h"

namespace {

using Language = config::LabelPrinter::Language;

// --- The reader ------------------------------------------------------------------

// One printed label as the stream describes it.
struct ReadLabel {
    QImage image;  // Format_Mono, colour 1 black; rows as wide as the data's bytes
    QPoint at;     // where the graphic starts (^FO / BITMAP x,y), in dots
    qint64 copies = 0;
    QString form;  // ZPL: "Z64" or "ACS" (the ZPL compression scheme)
    QMap<QString, QString> commands;  // command → its arguments, as last given in the label
};

struct ReadJob {
    bool ok = false;
    QString error;
    QMap<QString, QString> commands;  // job-wide commands (TSPL's set-up, ZPL's ~ commands)
    QList<ReadLabel> labels;
};

QImage mono_image(const QList<QByteArray>& rows, int row_bytes) {
    QImage image(row_bytes * 8, static_cast<int>(rows.size()), QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < rows.size(); ++y) memcpy(image.scanLine(y), rows[y].constData(), row_bytes);
    return image;
}

// The ZPL compression scheme: G…Y repeat the next hex digit 1…19 times,
// g…z 20…400 times (added up), ',' fills the row with zeros, '!' with ones,
// ':' repeats the row before. Null when the data does not make `total` bytes
// in rows of `row_bytes`.
// CRC-16 of Z64 (polynomial x^16 + x^12 + x^5 + 1, from 0) worked out as
// the long division of the message followed by sixteen zero bits, bit by
// bit: another route than the writer's.
quint16 crc_by_division(const QByteArray& text) {
    quint32 remainder = 0;
    const auto shift_in = [&remainder](int bit) {
        remainder = (remainder << 1) | quint32(bit);
        if (remainder & 0x10000) remainder ^= 0x11021;
    };
    for (char c : text)
        for (int i = 7; i >= 0; --i) shift_in((static_cast<uchar>(c) >> i) & 1);
    for (int i = 0; i < 16; ++i) shift_in(0);
    return static_cast<quint16>(remainder);
}

// ":Z64:" Base64 of a zlib stream, ':' and four hex digits of the CRC of the
// Base64 text. The bytes, or empty when the CRC or the stream is wrong.
QByteArray read_z64(const QByteArray& data, int total) {
    const QByteArray body = data.mid(5);
    const qsizetype colon = body.lastIndexOf(':');
    if (colon < 0 || body.size() - colon - 1 != 4) return {};
    QByteArray text = body.left(colon);
    text.replace('\n', QByteArray()).replace('\r', QByteArray());
    bool ok = false;
    const uint crc = body.mid(colon + 1).toUInt(&ok, 16);
    if (!ok || crc != crc_by_division(text)) return {};
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return {};
    // qUncompress wants the size ahead of the zlib stream.
    QByteArray sized(4, '\0');
    for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>((quint32(total) >> (24 - 8 * i)) & 0xFF);
    const QByteArray bytes = qUncompress(sized + *decoded);
    return bytes.size() == total ? bytes : QByteArray();
}

QImage read_zpl_graphic(const QByteArray& data, int total, int row_bytes) {
    if (row_bytes <= 0 || total % row_bytes != 0) return {};
    if (data.startsWith(":Z64:")) {
        const QByteArray bytes = read_z64(data, total);
        if (bytes.isEmpty()) return {};
        QList<QByteArray> rows;
        for (int y = 0; y < total / row_bytes; ++y) rows << bytes.mid(qsizetype(y) * row_bytes, row_bytes);
        return mono_image(rows, row_bytes);
    }
    const int width = 2 * row_bytes;
    QList<QByteArray> rows;
    QByteArray row, previous;
    int count = 0;
    const auto end_row = [&] {
        rows << QByteArray::fromHex(row);
        previous = row;
        row.clear();
    };
    for (char c : data) {
        if (c == '\n' || c == '\r' || c == ' ') continue;
        if (c >= 'G' && c <= 'Y') {
            count += c - 'G' + 1;
        } else if (c >= 'g' && c <= 'z') {
            count += (c - 'g' + 1) * 20;
        } else if (c == ',' || c == '!') {
            row.append(width - row.size(), c == ',' ? '0' : 'F');
            end_row();
            count = 0;
        } else if (c == ':') {
            if (!row.isEmpty() || previous.isEmpty()) return {};
            row = previous;
            end_row();
        } else if (std::isxdigit(static_cast<unsigned char>(c))) {
            row.append(count > 0 ? count : 1, static_cast<char>(std::toupper(c)));
            count = 0;
            if (row.size() > width) return {};
            if (row.size() == width) end_row();
        } else {
            return {};
        }
    }
    if (!row.isEmpty() || rows.size() * row_bytes != total) return {};
    return mono_image(rows, row_bytes);
}

ReadJob read_zpl(const QByteArray& stream) {
    ReadJob job;
    ReadLabel label;
    bool open = false;
    // Commands start with ^ or ~ and a two-letter name; the graphic's data holds neither.
    static const QRegularExpression command(QStringLiteral("([\\^~])([A-Za-z][A-Za-z0-9@])([^\\^~]*)"));
    const QString text = QString::fromLatin1(stream);
    for (auto it = command.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1) + m.captured(2).toUpper();
        const QString args = m.captured(3).trimmed();
        if (name == QLatin1String("^XA")) {
            label = ReadLabel();
            label.copies = 1;
            open = true;
        } else if (name == QLatin1String("^XZ")) {
            if (!open) return job.error = QStringLiteral("^XZ without ^XA"), job;
            job.labels << label;
            open = false;
        } else if (name == QLatin1String("^GF")) {
            const QStringList parts = args.split(QLatin1Char(','));
            if (parts.size() < 5 || parts[0] != QLatin1String("A")) return job.error = QStringLiteral("^GF"), job;
            const QString data = args.section(QLatin1Char(','), 4);
            label.image = read_zpl_graphic(data.toLatin1(), parts[1].toInt(), parts[3].toInt());
            label.form = data.startsWith(QLatin1String(":Z64:")) ? QStringLiteral("Z64") : QStringLiteral("ACS");
            if (label.image.isNull() || parts[1] != parts[2])
                return job.error = QStringLiteral("^GFA data"), job;
            const QStringList at = label.commands.value(QStringLiteral("^FO")).split(QLatin1Char(','));
            label.at = QPoint(at.value(0).toInt(), at.value(1).toInt());
        } else if (name == QLatin1String("^PQ")) {
            label.copies = args.section(QLatin1Char(','), 0, 0).toLongLong();
        } else if (open) {
            label.commands[name] = args;
        } else {
            job.commands[name] = args;
        }
    }
    if (open) return job.error = QStringLiteral("^XA without ^XZ"), job;
    job.ok = true;
    return job;
}

// Draws `part` (colour 1 black) onto `canvas` at `at`, black over white.
void draw_black(QImage& canvas, const QImage& part, QPoint at) {
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (part.pixelIndex(x, y) == 1 && canvas.rect().contains(at + QPoint(x, y)))
                canvas.setPixel(at + QPoint(x, y), 1);
}

QImage blank_mono(QSize size) {
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

// TSPL: commands one a line ending in CR LF; BITMAP x,y,width bytes,height
// dots,mode, then width × height bytes of raw data, where a 0 bit prints
// (mode 0 OVERWRITE: the box's white bits clear what was drawn there before;
// 1 OR: only its dots are added); BAR x,y,width,height a black rectangle. A
// label that is one BITMAP and no BAR reads as that bitmap at its place;
// otherwise its BITMAPs and BARs are drawn in their order onto a white
// `canvas` (of that size, in dots from the label's corner; empty: as large
// as what is drawn).
ReadJob read_tspl(const QByteArray& stream, QSize canvas = QSize()) {
    ReadJob job;
    ReadLabel label;
    bool drawn = false;
    struct Part {
        QImage image;
        QPoint at;
        bool overwrite = false;
    };
    QList<Part> parts;
    const auto compose = [&]() {
        if (parts.size() == 1 && !canvas.isValid()) {
            label.image = parts[0].image;
            label.at = parts[0].at;
            return;
        }
        QSize size = canvas;
        if (!size.isValid()) {
            size = QSize(1, 1);
            for (const Part& part : parts) size = size.expandedTo(QSize(part.at.x() + part.image.width(),
                                                                        part.at.y() + part.image.height()));
        }
        label.image = blank_mono(size);
        label.at = QPoint(0, 0);
        for (const Part& part : parts) {
            if (part.overwrite) {
                const QRect box(part.at, part.image.size());
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        if (label.image.rect().contains(x, y)) label.image.setPixel(x, y, 0);
            }
            draw_black(label.image, part.image, part.at);
        }
    };
    qsizetype at = 0;
    while (at < stream.size()) {
        const qsizetype end_of_name = stream.indexOf(' ', at);
        const qsizetype end_of_line = stream.indexOf("\r\n", at);
        if (end_of_line < 0) return job.error = QStringLiteral("line without CR LF"), job;
        if (end_of_line == at) {
            at += 2;
            continue;
        }
        const bool has_args = end_of_name >= 0 && end_of_name < end_of_line;
        const QString name = QString::fromLatin1(stream.mid(at, (has_args ? end_of_name : end_of_line) - at));
        if (name == QLatin1String("BITMAP")) {
            // Five numbers, then the data.
            qsizetype p = end_of_name + 1;
            QList<int> numbers;
            while (numbers.size() < 5) {
                const qsizetype comma = stream.indexOf(',', p);
                if (comma < 0) return job.error = QStringLiteral("BITMAP header"), job;
                numbers << stream.mid(p, comma - p).trimmed().toInt();
                p = comma + 1;
            }
            const int row_bytes = numbers[2];
            const int height = numbers[3];
            if (numbers[4] < 0 || numbers[4] > 1 || p + qsizetype(row_bytes) * height > stream.size())
                return job.error = QStringLiteral("BITMAP data"), job;
            QList<QByteArray> rows;
            for (int y = 0; y < height; ++y) {
                QByteArray row = stream.mid(p + qsizetype(y) * row_bytes, row_bytes);
                for (char& c : row) c = static_cast<char>(~c);
                rows << row;
            }
            parts << Part{mono_image(rows, row_bytes), QPoint(numbers[0], numbers[1]), numbers[4] == 0};
            drawn = true;
            at = p + qsizetype(row_bytes) * height;
            continue;
        }
        const QString args = has_args ? QString::fromLatin1(stream.mid(end_of_name + 1, end_of_line - end_of_name - 1))
                                      : QString();
        if (name == QLatin1String("CLS")) {
            label = ReadLabel();
            parts.clear();
            drawn = false;
        } else if (name == QLatin1String("BAR")) {
            QList<int> numbers;
            for (const QString& number : args.split(QLatin1Char(','))) {
                bool ok = false;
                numbers << number.trimmed().toInt(&ok);
                if (!ok) return job.error = QStringLiteral("BAR"), job;
            }
            if (numbers.size() != 4) return job.error = QStringLiteral("BAR"), job;
            QImage bar = blank_mono(QSize(numbers[2], numbers[3]));
            if (bar.isNull()) return job.error = QStringLiteral("BAR size"), job;
            bar.fill(1);
            parts << Part{bar, QPoint(numbers[0], numbers[1])};
            drawn = true;
        } else if (name == QLatin1String("PRINT")) {
            if (!drawn && !canvas.isValid()) return job.error = QStringLiteral("PRINT without BITMAP"), job;
            compose();
            label.copies = args.section(QLatin1Char(','), 0, 0).trimmed().toLongLong();
            job.labels << label;
        } else {
            job.commands[name] = args;
        }
        at = end_of_line + 2;
    }
    job.ok = true;
    return job;
}

ReadJob read_job(Language language, const QByteArray& stream, QSize canvas = QSize()) {
    return language == Language::Zpl ? read_zpl(stream) : read_tspl(stream, canvas);
}

// The first `width` × image height dots of `read` equal `expected`, and the
// dots past its right edge (the last byte's padding) are white.
bool same_dots(const QImage& read, const QImage& expected, QString* why) {
    if (read.height() != expected.height() || read.width() < expected.width() || read.width() - expected.width() >= 8) {
        *why = QStringLiteral("size %1×%2, expected %3×%4")
                   .arg(read.width()).arg(read.height()).arg(expected.width()).arg(expected.height());
        return false;
    }
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x) {
            const int want = x < expected.width() ? (qGray(expected.pixel(x, y)) < 128 ? 1 : 0) : 0;
            if (read.pixelIndex(x, y) != want) {
                *why = QStringLiteral("dot %1,%2 differs").arg(x).arg(y);
                return false;
            }
        }
    return true;
}

QString zbar_read(const QImage& image, const QString& path) {
    if (!image.save(path)) return QString();
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    if (!zbar.waitForFinished(60000)) return QString();
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// --- Jobs ------------------------------------------------------------------------

const char* const PRICE_LABEL =
    R"({"items": [{"kind": "text", "x": 2.0, "y": 1.5, "w": 46.0, "h": 5.0, "rot": 0.0, "text": "{nombre}", )"
    R"("family": "DejaVu Sans", "bold": true, "color": "#ff111111", "role": "name"}, )"
    R"({"kind": "text", "x": 2.0, "y": 7.0, "w": 46.0, "h": 5.0, "rot": 0.0, "text": "{precio}", )"
    R"("family": "DejaVu Sans", "bold": false, "color": "#ff111111", "role": "text"}, )"
    R"({"kind": "barcode", "x": 2.0, "y": 13.0, "w": 46.0, "h": 16.0, "rot": 0.0, "code": "{codigo}", )"
    R"("symbology": "EAN13", "show_text": true}]})";

QString ean13_of(int i) {
    const QString body = QStringLiteral("780%1").arg(i, 9, 10, QLatin1Char('0'));
    return body + QString::number(gs1_check_digit(body));
}

std::unique_ptr<MergeJobSource> price_labels(int products, int copies) {
    std::vector<MergeEntry> entries;
    for (int i = 0; i < products; ++i) {
        Product p;
        p.id = i + 1;
        p.name = QStringLiteral("Queso nº %1").arg(i);
        p.code = ean13_of(i);
        p.symbology = QStringLiteral("EAN13");
        p.price = 10 + i * 0.25;
        const auto price = [](double value) { return QStringLiteral("$") + QString::number(value, 'f', 2); };
        entries.push_back({p, merge::product_fields(p, price, QDate(2026, 1, 2)), copies});
    }
    return std::make_unique<MergeJobSource>(
        std::make_unique<MergeRenderer>(QString::fromUtf8(PRICE_LABEL), 50, 30), std::move(entries));
}

// Labels of random dots that no compression shrinks: large jobs for the transport tests.
class NoiseLabels : public LabelSource {
public:
    explicit NoiseLabels(qint64 count) : _count(count) {}
    qint64 count() const override { return _count; }
    void draw(qint64 index, QPainter* painter, const QRectF& target) override {
        QImage noise(target.size().toSize(), QImage::Format_Mono);
        noise.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        QRandomGenerator random(static_cast<quint32>(index + 1));
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int i = 0; i < noise.bytesPerLine() / 4; ++i) line[i] = random.generate();
        }
        painter->drawImage(target.topLeft(), noise);
    }

private:
    qint64 _count;
};

config::LabelPrinter printer_of(Language language, int dpi) {
    config::LabelPrinter p;
    p.name = QStringLiteral("Zebra del mostrador");
    p.language = language;
    p.dpi = dpi;
    p.label_w_mm = 50;
    p.label_h_mm = 30;
    p.gap_mm = 3;
    p.darkness = language == Language::Zpl ? 22 : 9;
    p.speed = 3;
    p.connection = config::LabelPrinter::Connection::Network;
    return p;
}

}  // namespace

class TestLabelPrinter : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Database> _db;
    QString path(const QString& name) const { return _dir->filePath(name); }

    // The job's bytes as a file of the printer's language.
    QByteArray file_of(LabelSource& labels, const config::LabelPrinter& printer, PrintResult* result = nullptr) {
        PrintJob job;
        job.labels = &labels;
        job.label_w_mm = 50;
        job.label_h_mm = 30;
        job.store = _db.get();
        PrintTarget target;
        target.kind = PrintTarget::Kind::LabelFile;
        target.label_printer = printer;
        target.label_path = path(QStringLiteral("job.out"));
        const PrintResult done = run_print_job(job, target);
        if (result) *result = done;
        QFile file(target.label_path);
        if (done.status != output::JobResult::Done || !file.open(QIODevice::ReadOnly)) return QByteArray();
        return file.readAll();
    }
    PrintResult send(LabelSource& labels, const config::LabelPrinter& printer) {
        PrintJob job;
        job.labels = &labels;
        job.label_w_mm = 50;
        job.label_h_mm = 30;
        job.store = _db.get();
        PrintTarget target;
        target.kind = PrintTarget::Kind::LabelPrinter;
        target.label_printer = printer;
        return run_print_job(job, target);
    }

private slots:
    void init() {
        // Printing settings are this computer's (config.json): each test starts without them.
        QFile::remove(config::config_file());
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
        _db = std::make_unique<Database>(path(QStringLiteral("orlimba.db")));
    }
    void cleanup() {
        _db.reset();
        _dir.reset();
    }

    // --- The reader against the manuals --------------------------------------------

    void zpl_reader_reads_the_manuals_examples_data() {
        // The compression examples of the ZPL II programming guide, copied by
        // hand: "M6" is seven 6s (M = 7); "vMB" and "MvB" are 327 Bs (v = 320,
        // M = 7); a comma fills the rest of the row with zeros, an exclamation
        // mark with ones, a colon repeats the row before.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("row_bytes");
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::newRow("M6: seven sixes") << QByteArray("M6F") << 4 << QList<QByteArray>{"6666666F"};
        QTest::newRow("vMB: 327 Bs") << QByteArray("vMB0") << 164
                                     << QList<QByteArray>{QByteArray(327, 'B') + '0'};
        QTest::newRow("MvB: the same 327 Bs") << QByteArray("MvB0") << 164
                                              << QList<QByteArray>{QByteArray(327, 'B') + '0'};
        QTest::newRow("comma: zeros to the end") << QByteArray("FF,") << 4 << QList<QByteArray>{"FF000000"};
        QTest::newRow("exclamation: ones to the end") << QByteArray("0!") << 4 << QList<QByteArray>{"0FFFFFFF"};
        QTest::newRow("colon: the row again") << QByteArray("A5A5A5A5\n:\n,") << 4
                                              << QList<QByteArray>{"A5A5A5A5", "A5A5A5A5", "00000000"};
        QTest::newRow("uncompressed hex") << QByteArray("FFAA5500FFAA5500") << 2
                                          << QList<QByteArray>{"FFAA", "5500", "FFAA", "5500"};
    }
    void zpl_reader_reads_the_manuals_examples() {
        QFETCH(QByteArray, data);
        QFETCH(int, row_bytes);
        QFETCH(QList<QByteArray>, rows);
        const QImage image = read_zpl_graphic(data, row_bytes * static_cast<int>(rows.size()), row_bytes);
        QVERIFY(!image.isNull());
        QCOMPARE(image.height(), int(rows.size()));
        for (int y = 0; y < rows.size(); ++y)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.constScanLine(y)), row_bytes).toHex().toUpper(),
                     rows[y]);
        // One byte too few or too many is not a graphic.
        QVERIFY(read_zpl_graphic(data, row_bytes * (static_cast<int>(rows.size()) + 1), row_bytes).isNull());
    }

    void zpl_reader_reads_a_whole_format() {
        // A format in the guide's form: field origin, graphic field with its
        // byte counts, print quantity.
        const QByteArray format = "^XA\n^PW400\n^LL240\n^FO10,20^GFA,8,8,2,G0!,:I0F^FS\n^PQ3\n^XZ\n";
        const ReadJob job = read_zpl(format);
        QVERIFY2(job.ok, qPrintable(job.error));
        QCOMPARE(job.labels.size(), 1);
        const ReadLabel& label = job.labels[0];
        QCOMPARE(label.copies, qint64(3));
        QCOMPARE(label.at, QPoint(10, 20));
        QCOMPARE(label.commands.value(QStringLiteral("^PW")), QStringLiteral("400"));
        QCOMPARE(label.image.size(), QSize(16, 4));
        const QList<QByteArray> rows{"0FFF", "0000", "0000", "000F"};
        for (int y = 0; y < 4; ++y)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(label.image.constScanLine(y)), 2).toHex().toUpper(),
                     rows[y]);
    }

    void zpl_reader_reads_a_published_z64_graphic() {
        // A Z64 graphic field as a label program wrote it, posted publicly
        // (BinaryKits.Zpl, discussion 178), copied by hand: 2560 bytes in
        // rows of 20. What it holds was read independently with Python's
        // zlib and base64: 2839 black dots, row 7 the first with ink.
        const QByteArray format =
            "^FO768,64^GFA,02560,02560,00020,:Z64:"
            "eJztVT2OEzEUtmMiF1OMkEApKHyEbRFI6xQcYA+AlCtwAjwl0l5ia66wRYYbQEFviSalkSIxSiZ+vGfP2J6ZQEFFsY6SsT5/+d57fj/D2H+1"
            "ni0+f118B9/nWAUAzYxmEOuXNPBT4g6+Pd+Bm2BwwJ/HroQkvMPfDWwLrD5F9kOBmai0KwX30WJVCEqIzzUU2HhehKJGHdUm7O14XNlsdvRL"
            "HhPmx41Ihnm6EH5ZnrLb5Ep2PynX2Vo9ehC82rI79iI7SO6tLLPsNRPjXwx+N1a6dZ8d/IhfbW+s6JML5B43zjjVZ1fxjO8tON2HfeA5usFf"
            "4EwfdSgMtFXDD3DgUyACeQoww4BGdebp7tVJnNFPNYSLvpujOYasDFiNGFht6y4HjBiH1rQhK0PAdAQNNNpmniIeh62xg3g8Ep57FngyXgya"
            "kj0HZtrMU5QR4WMRiIInEWvzf2+pYGY8HXikOAQfeXWHF1zyMB31VR6WILCJHmIDj0fem1GPTfSyXVnq/cG/ZmJ3EUfUgyHexBNeDHdQ3Atc"
            "uT/Ph3yINvPWmDk3yQcPeSOsbnPevkCr+oyF/D5M6yDUizPHGliqg1hXmkLOdUX1d1EgyekBI151vkfTh3CZtNbHWM8XgFTPVOsCTtBpn1o5"
            "9Af8NL2C3B/0JMOVT/0R+m3nNj2Ol9TK1BOiW3W4SX2pMB7+gb1nm8yrGsbmW2kTlvpcZEyPm2K+mHTaXdmlU5lHtB6tFZNGfZ1virGXBmGW"
            "KefpeGvCZ4ibqKPK4a4P4bG3BRYnfUhcWisgxk0hR4KXO/Zy9v6ozqfPj+dmgq3p3TN5fZAWQnYKEfHCFuvTEnpaT+uf1m+WdlzV:D069";
        const ReadJob job = read_zpl("^XA" + format + "^FS^XZ");
        QVERIFY2(job.ok, qPrintable(job.error));
        QCOMPARE(job.labels.size(), 1);
        const ReadLabel& label = job.labels[0];
        QCOMPARE(label.form, QStringLiteral("Z64"));
        QCOMPARE(label.at, QPoint(768, 64));
        QCOMPARE(label.image.size(), QSize(160, 128));
        int black = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 160; ++x) black += label.image.pixelIndex(x, y);
        QCOMPARE(black, 2839);
        const auto row = [&label](int y) {
            return QByteArray(reinterpret_cast<const char*>(label.image.constScanLine(y)), 20).toHex().toUpper();
        };
        QCOMPARE(row(6), QByteArray(40, '0'));
        QCOMPARE(row(7), QByteArray("0000000400040004000400040004000400040004"));
        QCOMPARE(row(64), QByteArray("00000000000F800001FF80FF803FF00000000FC0"));
        // A wrong check digit, or one character of the data changed, is refused.
        QByteArray wrong_crc = format;
        wrong_crc.replace(":D069", ":D068");
        QVERIFY(!read_zpl("^XA" + wrong_crc + "^FS^XZ").ok);
        QByteArray wrong_data = format;
        wrong_data.replace("eJztVT2O", "eJztVT2P");
        QVERIFY(!read_zpl("^XA" + wrong_data + "^FS^XZ").ok);
    }

    void tspl_reader_reads_the_manuals_example() {
        // The BITMAP example of the TSPL programming manual in its form:
        // SIZE, GAP, CLS, "BITMAP 200,200,2,16,0," and 2 × 16 bytes of raw
        // data in which a 0 bit prints a dot, then PRINT 1,1. The data here is
        // a hand-made 16 × 16 frame with a diagonal.
        QByteArray data;
        for (int y = 0; y < 16; ++y) {
            quint16 dark = (y == 0 || y == 15) ? 0xFFFF : quint16(0x8001 | (0x8000 >> y));
            const quint16 bits = static_cast<quint16>(~dark);
            data.append(static_cast<char>(bits >> 8));
            data.append(static_cast<char>(bits & 0xFF));
        }
        const QByteArray stream = "SIZE 4,2.5\r\nGAP 0 mm,0\r\nCLS\r\nBITMAP 200,200,2,16,0," + data + "\r\nPRINT 1,1\r\n";
        const ReadJob job = read_tspl(stream);
        QVERIFY2(job.ok, qPrintable(job.error));
        QCOMPARE(job.commands.value(QStringLiteral("SIZE")), QStringLiteral("4,2.5"));
        QCOMPARE(job.labels.size(), 1);
        const ReadLabel& label = job.labels[0];
        QCOMPARE(label.at, QPoint(200, 200));
        QCOMPARE(label.copies, qint64(1));
        QCOMPARE(label.image.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool dark = y == 0 || y == 15 || x == 0 || x == 15 || x == y;
                QCOMPARE(label.image.pixelIndex(x, y), dark ? 1 : 0);
            }
    }

    void tspl_reader_reads_the_manuals_bar_example() {
        // The BAR example of the TSPL programming manual as printed there,
        // spaces after the commas: a 300 × 200 dot rectangle at 100,100.
        const QByteArray stream =
            "SIZE 4,2.5\r\nGAP 0,0\r\nSPEED 6\r\nDENSITY 8\r\nDIRECTION 0\r\nREFERENCE 0,0\r\n"
            "CLS\r\nBAR 100, 100, 300, 200\r\nPRINT 1,1\r\n";
        const ReadJob job = read_tspl(stream, QSize(500, 400));
        QVERIFY2(job.ok, qPrintable(job.error));
        QCOMPARE(job.labels.size(), 1);
        const QImage& image = job.labels[0].image;
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= 100 && x < 400 && y >= 100 && y < 300;
                QCOMPARE(image.pixelIndex(x, y), inside ? 1 : 0);
                dark += inside;
            }
        QCOMPARE(dark, 300 * 200);
    }

    void tspl_reader_overwrites_or_adds_as_the_mode_says() {
        // Mode 0 (OVERWRITE) writes the box's white dots too, mode 1 (OR)
        // only adds its black ones: a BITMAP over a BAR shows the difference.
        const QByteArray stream = QByteArray("CLS\r\nBAR 0,0,16,4\r\nBITMAP 0,0,1,2,0,") +
                                  QByteArray("\xFF\x00", 2) +
                                  QByteArray("\r\nBITMAP 8,2,1,1,1,\xFF\r\nPRINT 1\r\n");
        const ReadJob job = read_tspl(stream, QSize(16, 4));
        QVERIFY2(job.ok, qPrintable(job.error));
        const QImage& image = job.labels[0].image;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 16; ++x) QCOMPARE(image.pixelIndex(x, y), (y == 0 && x < 8) ? 0 : 1);
        // A mode the manual does not give is refused.
        QVERIFY(
            !read_tspl(QByteArray("CLS\r\nBITMAP 0,0,1,1,5,") + '\0' + "\r\nPRINT 1\r\n", QSize(8, 1)).ok);
    }

    // --- The writer --------------------------------------------------------------------

    void zpl_rows_are_compressed_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("blank row") << QByteArray(4, '\0') << QByteArray() << QByteArray(",");
        QTest::newRow("black row") << QByteArray(4, '\xFF') << QByteArray() << QByteArray("!");
        QTest::newRow("same as before") << QByteArray("\x12\x34", 2) << QByteArray("\x12\x34", 2) << QByteArray(":");
        QTest::newRow("no runs") << QByteArray("\x12\x34", 2) << QByteArray() << QByteArray("1234");
        QTest::newRow("run then zeros") << QByteArray("\xFF\xFF\x00\x00", 4) << QByteArray() << QByteArray("JF,");
        QTest::newRow("seven sixes") << QByteArray::fromHex("66666660") << QByteArray() << QByteArray("M6,");
        QTest::newRow("ones from half a byte")
            << QByteArray::fromHex("123FFF") << QByteArray() << QByteArray("123!");
        QTest::newRow("zeros from half a byte")
            << QByteArray::fromHex("A100") << QByteArray() << QByteArray("A1,");
        QTest::newRow("one digit then zeros")
            << QByteArray::fromHex("1000") << QByteArray() << QByteArray("1,");
        QTest::newRow("327 Bs") << QByteArray::fromHex(QByteArray(327, 'B') + "A") << QByteArray()
                                << QByteArray("vMBA");
        QTest::newRow("419 then 1") << QByteArray::fromHex(QByteArray(420, 'C') + "1" + "5") << QByteArray()
                                    << QByteArray("zYCC15");
    }
    void zpl_rows_are_compressed() {
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, previous);
        QFETCH(QByteArray, expected);
        const QByteArray written = label_language::zpl_row(row, previous);
        QCOMPARE(written, expected);
        // The reader gives the row back.
        const int bytes = static_cast<int>(row.size());
        const QByteArray data = previous.isEmpty() ? written : previous.toHex().toUpper() + written;
        const QImage image = read_zpl_graphic(data, bytes * (previous.isEmpty() ? 1 : 2), bytes);
        QVERIFY(!image.isNull());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.constScanLine(image.height() - 1)), bytes), row);
    }

    void tspl_pictures_read_back_dot_for_dot_data() {
        // Pictures that take each of the writer's paths, with the BITMAPs and
        // BARs each one needs.
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("bitmaps");
        QTest::addColumn<int>("bars");
        const auto blank = [](int w, int h) { return blank_mono(QSize(w, h)); };
        // Dots that never repeat a row, so they never make bars.
        const auto checker = [](QImage& image, QRect area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) image.setPixel(x, y, (x + y) % 2);
        };
        const auto fill = [](QImage& image, QRect area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) image.setPixel(x, y, 1);
        };
        {
            // A barcode: its guard bars reach down beside the digits, one of
            // which shares a byte with the centre guard.
            QImage image = blank(120, 110);
            for (const int x : {14, 20}) fill(image, QRect(x, 10, x == 14 ? 4 : 2, 80));
            for (const int x : {4, 8, 60, 64, 100, 104}) fill(image, QRect(x, 10, 2, 90));
            checker(image, QRect(24, 92, 35, 8));
            checker(image, QRect(70, 92, 28, 8));
            QTest::newRow("barcode with guard bars") << image << 1 << 8;
        }
        {
            QImage image = blank(400, 40);
            checker(image, QRect(0, 5, 16, 20));
            checker(image, QRect(300, 10, 16, 20));
            QTest::newRow("two words far apart") << image << 2 << 0;
        }
        {
            // A descender below a wide line, with no blank row between them.
            QImage image = blank(200, 40);
            checker(image, QRect(0, 0, 200, 20));
            checker(image, QRect(0, 20, 8, 10));
            QTest::newRow("descender below a wide line") << image << 2 << 0;
        }
        {
            QImage image = blank(40, 30);
            fill(image, image.rect());
            QTest::newRow("all black") << image << 0 << 1;
        }
        {
            // Odd width, dots everywhere up to the right edge.
            QImage image = blank(61, 37);
            quint32 seed = 7;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    image.setPixel(x, y, (seed >> 28) < 5 || x == 60 ? 1 : 0);
                }
            QTest::newRow("scattered dots") << image << 1 << 0;
        }
    }
    void tspl_pictures_read_back_dot_for_dot() {
        QFETCH(QImage, picture);
        QFETCH(int, bitmaps);
        QFETCH(int, bars);
        label_language::JobSettings job;
        job.language = Language::Tspl;
        const QByteArray stream = label_language::label(job, picture, 3);
        const ReadJob read = read_tspl(stream, picture.size());
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.labels.size(), 1);
        QCOMPARE(read.labels[0].copies, qint64(3));
        QString why;
        QVERIFY2(same_dots(read.labels[0].image, picture, &why), qPrintable(why));
        QCOMPARE(int(stream.count("\r\nBITMAP ")), bitmaps);
        QCOMPARE(int(stream.count("\r\nBAR ")), bars);
        // Never more than the inked area as one box.
        QRect inked;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelIndex(x, y)) inked |= QRect(x / 8, y, 1, 1);
        QVERIFY2(stream.size() <= 40 + inked.width() * inked.height(), stream.left(200).constData());
    }

    void labels_read_back_as_rendered_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("rotated");
        QTest::addColumn<QPointF>("offset_mm");
        QTest::newRow("ZPL 203 dpi") << int(Language::Zpl) << 203 << false << QPointF(1.0, 0.5);
        QTest::newRow("ZPL 300 dpi sideways") << int(Language::Zpl) << 300 << true << QPointF(0, 0);
        QTest::newRow("ZPL 203 dpi offset up and left") << int(Language::Zpl) << 203 << false << QPointF(-1.0, -0.5);
        QTest::newRow("TSPL 203 dpi") << int(Language::Tspl) << 203 << false << QPointF(1.0, 0.5);
        QTest::newRow("TSPL 300 dpi sideways") << int(Language::Tspl) << 300 << true << QPointF(0.2, 0);
        QTest::newRow("TSPL 600 dpi") << int(Language::Tspl) << 600 << false << QPointF(0, 2.0);
    }
    void labels_read_back_as_rendered() {
        // Three products, two labels each: three images, each sent with a
        // count of two, dot for dot the program's own 1-bit render, its
        // barcode the product's code; the set-up commands as configured.
        QFETCH(int, language);
        QFETCH(int, dpi);
        QFETCH(bool, rotated);
        QFETCH(QPointF, offset_mm);
        config::LabelPrinter printer = printer_of(Language(language), dpi);
        printer.rotated = rotated;
        if (rotated) std::swap(printer.label_w_mm, printer.label_h_mm);
        stock::set_calibration_offset(printer.name, offset_mm);
        auto labels = price_labels(3, 2);
        PrintResult result;
        const QByteArray stream = file_of(*labels, printer, &result);
        QVERIFY2(!stream.isEmpty(), qPrintable(result.message));
        QCOMPARE(result.labels_sent, qint64(6));
        const auto dots = [dpi](double mm) { return int(std::lround(mm * dpi / 25.4)); };
        const QPoint offset(dots(offset_mm.x()), dots(offset_mm.y()));
        QList<QImage> expected_images;
        for (int i = 0; i < 3; ++i) {
            // The program's own render of the same label (the job draws label 2i for product i).
            const QImage expected = output::render_mono(
                50, 30, dpi,
                [&labels, i](QPainter* painter, const QRectF& target) { labels->draw(2 * i, painter, target); },
                rotated);
            // A calibration up or left cuts off the first dots instead.
            expected_images << expected.copy(std::max(0, -offset.x()), std::max(0, -offset.y()),
                                             expected.width() - std::max(0, -offset.x()),
                                             expected.height() - std::max(0, -offset.y()));
        }
        // TSPL: the text goes as bands of BITMAP and, upright, the barcode's
        // bars as BARs; both are drawn onto a label of the render's size.
        if (Language(language) == Language::Tspl) {
            QCOMPARE(stream.contains("\r\nBAR "), !rotated);
            QVERIFY(stream.contains("\r\nBITMAP "));
        }
        const ReadJob job = read_job(Language(language), stream, expected_images[0].size());
        QVERIFY2(job.ok, qPrintable(job.error));
        QCOMPARE(job.labels.size(), 3);

        const QSize fed(dots(printer.label_w_mm), dots(printer.label_h_mm));
        if (Language(language) == Language::Zpl) {
            QCOMPARE(job.commands.value(QStringLiteral("~SD")), QStringLiteral("22"));
        } else {
            QCOMPARE(job.commands.value(QStringLiteral("SIZE")),
                     QStringLiteral("%1 mm,%2 mm").arg(printer.label_w_mm).arg(printer.label_h_mm));
            QCOMPARE(job.commands.value(QStringLiteral("GAP")), QStringLiteral("3 mm,0 mm"));
            QCOMPARE(job.commands.value(QStringLiteral("DENSITY")), QStringLiteral("9"));
            QCOMPARE(job.commands.value(QStringLiteral("SPEED")), QStringLiteral("3"));
            QCOMPARE(job.commands.value(QStringLiteral("REFERENCE")),
                     QStringLiteral("%1,%2").arg(std::max(0, offset.x())).arg(std::max(0, offset.y())));
        }
        for (int i = 0; i < 3; ++i) {
            const ReadLabel& label = job.labels[i];
            QCOMPARE(label.copies, qint64(2));
            QCOMPARE(label.at, QPoint(0, 0));
            if (Language(language) == Language::Zpl) {
                QCOMPARE(label.commands.value(QStringLiteral("^PW")), QString::number(fed.width()));
                QCOMPARE(label.commands.value(QStringLiteral("^LL")), QString::number(fed.height()));
                QCOMPARE(label.commands.value(QStringLiteral("^PR")), QStringLiteral("3"));
                QCOMPARE(label.commands.value(QStringLiteral("^MN")), QStringLiteral("Y"));  // gaps between labels
                // Text and a barcode: zlib's form is the shorter.
                QCOMPARE(label.form, QStringLiteral("Z64"));
                QCOMPARE(label.commands.value(QStringLiteral("^LH")),
                         QStringLiteral("%1,%2").arg(std::max(0, offset.x())).arg(std::max(0, offset.y())));
            }
            const QImage& expected = expected_images[i];
            QString why;
            QVERIFY2(same_dots(label.image, expected, &why), qPrintable(why));
            QImage upright = label.image;
            if (rotated) upright = upright.transformed(QTransform().rotate(-90));
            QCOMPARE(decode(upright), ean13_of(i));
            QCOMPARE(zbar_read(upright, path(QStringLiteral("label%1.png").arg(i))), ean13_of(i));
        }
    }

    void identical_labels_go_once_with_a_count_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("ZPL") << int(Language::Zpl);
        QTest::newRow("TSPL") << int(Language::Tspl);
    }
    void identical_labels_go_once_with_a_count() {
        // 5000 copies of one label: drawn once, one image and a count.
        QFETCH(int, language);
        int drawn = 0;
        RepeatedLabel copies(
            [&drawn](QPainter* painter, const QRectF& target) {
                ++drawn;
                painter->fillRect(QRectF(target.x() + 10, target.y() + 10, 80, 40), QColor("#111111"));
            },
            5000);
        const QByteArray stream = file_of(copies, printer_of(Language(language), 203));
        const ReadJob job = read_job(Language(language), stream);
        QVERIFY2(job.ok, qPrintable(job.error));
        QCOMPARE(job.labels.size(), 1);
        QCOMPARE(job.labels[0].copies, qint64(5000));
        QCOMPARE(drawn, 1);
        // A merge job repeats each product's picture: a run of equal labels is one image too.
        const QByteArray merged = file_of(*price_labels(2, 4), printer_of(Language(language), 203));
        const ReadJob merge_job = read_job(Language(language), merged);
        QVERIFY2(merge_job.ok, qPrintable(merge_job.error));
        QCOMPARE(merge_job.labels.size(), 2);
        QCOMPARE(merge_job.labels[0].copies, qint64(4));
        QCOMPARE(merge_job.labels[1].copies, qint64(4));
    }

    void refuses_what_the_roll_cannot_print() {
        // A sheet stock, or a design that is not the roll's label size.
        auto labels = price_labels(1, 1);
        config::LabelPrinter printer = printer_of(Language::Zpl, 203);
        printer.label_w_mm = 100;
        printer.label_h_mm = 50;
        printer.address = QStringLiteral("127.0.0.1:9");
        const PrintResult wrong_size = send(*labels, printer);
        QCOMPARE(int(wrong_size.status), int(output::JobResult::Refused));
        QCOMPARE(wrong_size.message,
                 QStringLiteral("El diseño mide 50 × 30 mm y las etiquetas de «Zebra del mostrador» 100 × 50 mm."));
        PrintJob job;
        job.labels = labels.get();
        job.label_w_mm = 50;
        job.label_h_mm = 30;
        job.layout.sheet = output::automatic_sheet(output::SHEET_SIZES[1], 50, 30);
        PrintTarget target;
        target.kind = PrintTarget::Kind::LabelPrinter;
        target.label_printer = printer_of(Language::Zpl, 203);
        target.label_printer->address = QStringLiteral("127.0.0.1:9");
        const PrintResult sheet = run_print_job(job, target);
        QCOMPARE(int(sheet.status), int(output::JobResult::Refused));
        QVERIFY2(sheet.message.contains(QStringLiteral("rollo")), qPrintable(sheet.message));
    }

    // --- Where the bytes go --------------------------------------------------------------

    void network_job_arrives_whole_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("ZPL") << int(Language::Zpl);
        QTest::newRow("TSPL") << int(Language::Tspl);
    }
    void network_job_arrives_whole() {
        QFETCH(int, language);
        config::LabelPrinter printer = printer_of(Language(language), 203);
        const QByteArray expected = file_of(*price_labels(5, 1), printer);
        QVERIFY(!expected.isEmpty());
        Listener listener;
        printer.address = listener.address();
        auto labels = price_labels(5, 1);
        const PrintResult result = send(*labels, printer);
        QCOMPARE(int(result.status), int(output::JobResult::Done));
        QCOMPARE(result.message, QStringLiteral("Enviado a la impresora"));
        QCOMPARE(result.labels_sent, qint64(5));
        QCOMPARE(listener.received(), expected);
    }

    void network_failures_are_told_with_the_address() {
        config::LabelPrinter printer = printer_of(Language::Zpl, 203);
        // Nobody listens: refused.
        int port = 0;
        {
            Listener closed;
            port = closed.port();
        }
        printer.address = QStringLiteral("127.0.0.1:%1").arg(port);
        NoiseLabels few(3);
        PrintResult result = send(few, printer);
        QCOMPARE(int(result.status), int(output::JobResult::NotStarted));
        QCOMPARE(result.message, QStringLiteral("La impresora 127.0.0.1:%1 rechazó la conexión.").arg(port));

        // The printer goes away after 50 KB: the job says how far it got.
        {
            Listener cut(Listener::Mode::CloseAfter, 50000);
            printer.address = cut.address();
            NoiseLabels many(300);
            result = send(many, printer);
            QCOMPARE(int(result.status), int(output::JobResult::Failed));
            QVERIFY2(result.message.startsWith(QStringLiteral("La impresora %1 cortó la conexión").arg(cut.address())),
                     qPrintable(result.message));
            const QRegularExpression sent(QStringLiteral("Se enviaron (\\d+) etiquetas de 300\\.$"));
            const auto match = sent.match(result.message);
            QVERIFY2(match.hasMatch(), qPrintable(result.message));
            QCOMPARE(match.captured(1).toLongLong(), result.labels_sent);
            QVERIFY(result.labels_sent < 300);
        }

        // The printer takes 20 KB and then nothing more: 5 seconds, then the timeout.
        {
            Listener stuck(Listener::Mode::StopReadingAfter, 20000);
            printer.address = stuck.address();
            NoiseLabels many(400);
            QElapsedTimer clock;
            clock.start();
            result = send(many, printer);
            QCOMPARE(int(result.status), int(output::JobResult::Failed));
            QVERIFY2(result.message.startsWith(
                         QStringLiteral("La impresora %1 dejó de recibir datos durante 5 segundos.").arg(stuck.address())),
                     qPrintable(result.message));
            QVERIFY(result.message.contains(QStringLiteral("de 400.")));
            QVERIFY(clock.elapsed() >= label_printer::TIMEOUT_MS);
        }
    }

    void device_file_takes_the_job() {
        config::LabelPrinter printer = printer_of(Language::Tspl, 203);
        printer.connection = config::LabelPrinter::Connection::Device;
        const QByteArray expected = file_of(*price_labels(2, 1), printer);
        printer.address = path(QStringLiteral("lp0"));
        {
            QFile device(printer.address);
            QVERIFY(device.open(QIODevice::WriteOnly));
        }
        auto labels = price_labels(2, 1);
        PrintResult result = send(*labels, printer);
        QCOMPARE(int(result.status), int(output::JobResult::Done));
        QFile device(printer.address);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(device.readAll(), expected);
        // A printer that is not plugged in: its device file is missing, and none is made.
        printer.address = path(QStringLiteral("usb/lp9"));
        result = send(*labels, printer);
        QCOMPARE(int(result.status), int(output::JobResult::NotStarted));
        QVERIFY2(result.message.startsWith(QStringLiteral("No se pudo abrir la impresora %1: ").arg(printer.address)),
                 qPrintable(result.message));
        QVERIFY(!QFile::exists(printer.address));
    }

    void test_label_prints_ruler_name_and_barcode() {
        config::LabelPrinter printer = printer_of(Language::Zpl, 203);
        printer.connection = config::LabelPrinter::Connection::Device;
        printer.address = path(QStringLiteral("lp0"));
        {
            QFile device(printer.address);
            QVERIFY(device.open(QIODevice::WriteOnly));
        }
        const PrintResult result = print_test_label(printer, _db.get());
        QCOMPARE(int(result.status), int(output::JobResult::Done));
        QFile device(printer.address);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const ReadJob job = read_zpl(device.readAll());
        QVERIFY2(job.ok, qPrintable(job.error));
        QCOMPARE(job.labels.size(), 1);
        const QImage& image = job.labels[0].image;
        // The ruler's ticks along the top: a long one at 0 and 10 mm, a short one at 1 mm.
        // A dark dot within a dot of that place.
        const auto dark = [&image](double x_mm, double y_mm) {
            const int x = int(std::lround(x_mm * 203 / 25.4));
            const int y = int(std::lround(y_mm * 203 / 25.4));
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && image.pixelIndex(x + dx, y) == 1) return true;
            return false;
        };
        QVERIFY(dark(0, 2.5));
        QVERIFY(dark(10, 2.5));
        QVERIFY(dark(2, 0.5));
        QVERIFY(!dark(2, 2.5));
        QCOMPARE(decode(image), QStringLiteral("ORLIMBA"));
    }

    void raw_queue_of_a_real_cupsd() {
        // A cupsd of our own on a Unix socket, a raw queue whose device is a
        // socket to a listener here; the job goes through libcups.
        CupsServer cups;
        QVERIFY2(cups.start(), "cupsd (Debian package cups) did not start");

        Listener listener;
        QVERIFY(cups.add_raw_queue(QStringLiteral("etiquetas"), listener));

        config::LabelPrinter printer = printer_of(Language::Zpl, 203);
        const QByteArray expected = file_of(*price_labels(3, 1), printer);
        printer.connection = config::LabelPrinter::Connection::Queue;
        printer.address = QStringLiteral("etiquetas");
        auto labels = price_labels(3, 1);
        PrintResult result = send(*labels, printer);
        QCOMPARE(int(result.status), int(output::JobResult::Done));
        QCOMPARE(listener.received(60000), expected);

        // A queue that is not there.
        printer.address = QStringLiteral("no_existe");
        result = send(*labels, printer);
        QCOMPARE(int(result.status), int(output::JobResult::NotStarted));
        QVERIFY2(result.message.startsWith(QStringLiteral("No hay ninguna cola de impresión llamada «no_existe»")),
                 qPrintable(result.message));
    }
};

QTEST_MAIN(TestLabelPrinter)
#include "test_label_printer.moc"
