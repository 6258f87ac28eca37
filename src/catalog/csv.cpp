/*
 * Turns the bytes of a catalogue CSV into a header and numbered rows, and writes cells back out.
 * read_csv_file reads a file or standard input up to MAX_CSV_BYTES; read_csv then runs decode_text
 * (binary check, then UTF-8, Windows-1252 or a line-by-line mix of both), detect_separator on the
 * first record and parse_csv, and refuses empty or header-only input with CsvError. csv_line
 * quotes cells for writing, and protect_cell and unprotect_cell add and remove the apostrophe that
 * keeps a spreadsheet from reading a cell as a formula.
 */
#include "catalog/csv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "base/i18n.h"

namespace catalog {
namespace {

// Bytes that Windows-1252 leaves undefined.
bool undefined_in_1252(uchar byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Control bytes that no text file holds (tab, line feed, form feed and
// carriage return are text).
bool binary_byte(uchar byte) {
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') || byte == 0x7F;
}

bool is_line_break(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

}  // namespace

QString decode_text(const QByteArray& bytes, QString* encoding) {
    // The binary check runs on the raw bytes before any decoding, so a NUL or other control byte
    // ends the read whatever the encoding.
    for (const char byte : bytes) {
        if (binary_byte(static_cast<uchar>(byte))) {
            throw CsvError(QCoreApplication::translate(
                "Csv", "El archivo no es un texto CSV: contiene datos binarios."));
        }
    }
    // A byte order mark is stripped before decoding; with one, the file must be UTF-8 throughout
    // or it is refused below.
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArray body = bom ? bytes.mid(3) : bytes;
    // A stateless decoder decodes the whole body in one call, and hasError then reports any
    // invalid sequence anywhere in it.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) {
        if (encoding) *encoding = QStringLiteral("UTF-8");
        return text;
    }
    if (bom)
        throw CsvError(
            QCoreApplication::translate("Csv", "El archivo dice ser UTF-8 pero tiene bytes que no lo son."));
    // No byte order mark is present here, so the reported position is the 1-based offset in the
    // file itself.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (undefined_in_1252(static_cast<uchar>(bytes[i]))) {
            throw CsvError(
                QCoreApplication::translate(
                    "Csv",
                    "El archivo no está en UTF-8 ni en Windows-1252 (byte no válido en la posición %1).")
                    .arg(QString::number(i + 1)));
        }
    }
    // Whether Windows-1252 can be decoded depends on the codecs Qt was built with; without it the
    // file cannot be read.
    QStringDecoder cp1252("Windows-1252");
    if (!cp1252.isValid())
        throw CsvError(QCoreApplication::translate(
            "Csv", "El archivo no está en UTF-8 y no se puede leer como Windows-1252."));
    // Files that several tills or spreadsheets appended to mix encodings: a
    // line that is valid UTF-8 with accents is UTF-8, the rest Windows-1252
    // (a line break is the same byte in both).
    const QList<QByteArray> lines = body.split('\n');
    std::vector<bool> is_utf8(static_cast<std::size_t>(lines.size()), false);
    bool mixed = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const bool multibyte = std::any_of(line.begin(), line.end(), [](char b) { return uchar(b) >= 0x80; });
        if (!multibyte) continue;
        QStringDecoder check(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = check.decode(line);  // decoding happens on conversion
        is_utf8[static_cast<std::size_t>(i)] = !check.hasError();
        mixed = mixed || is_utf8[static_cast<std::size_t>(i)];
    }
    // When no line with high bytes is valid UTF-8 the whole file is Windows-1252 and is decoded in
    // one go.
    if (!mixed) {
        text = cp1252.decode(bytes);
        if (encoding) *encoding = QStringLiteral("Windows-1252");
        return text;
    }
    text.clear();
    // Example: a line "Ñandú" saved as UTF-8 decodes cleanly and is read as UTF-8, while a line
    // "Berlín" saved as Windows-1252 has the lone byte 0xED, fails UTF-8 and is read as
    // Windows-1252.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i) text += QLatin1Char('\n');
        if (is_utf8[static_cast<std::size_t>(i)]) {
            QStringDecoder line_utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString decoded = line_utf8.decode(lines[i]);
            text += decoded;
        } else {
            QStringDecoder line_1252("Windows-1252");
            const QString decoded = line_1252.decode(lines[i]);
            text += decoded;
        }
    }
    if (encoding) *encoding = QStringLiteral("UTF-8 + Windows-1252");
    return text;
}

// Counts ";", "," and tab outside quotes in the first non-blank record, where a quoted line break
// does not end the record. Only a strictly higher count replaces the current best, which starts at
// ",": "a;b,c" gives "," and "nombre;precio;codigo" gives ";".
QChar detect_separator(const QString& text) {
    const QChar candidates[] = {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t')};
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    bool seen_content = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && is_line_break(c)) {
            if (seen_content) break;  // the first non-blank record only
            continue;
        }
        seen_content = true;
        if (quoted) continue;
        for (int i = 0; i < 3; ++i) {
            if (c == candidates[i]) ++counts[i];
        }
    }
    int best = 1;  // "," when nothing is found
    for (int i = 0; i < 3; ++i) {
        if (counts[i] > counts[best]) best = i;
    }
    return candidates[best];
}

// `line` counts physical lines, including those inside quoted cells; `record_line` keeps the line
// where a record's first content appeared, so a row with a multi-line cell is numbered from its
// start.
CsvTable parse_csv(const QString& text, QChar separator) {
    CsvTable table;
    table.separator = separator;
    QStringList cells;
    QString cell;
    bool quoted = false;        // inside a quoted cell
    bool cell_started = false;  // the record has content (blank lines are skipped)
    int line = 1;
    int record_line = 1;
    int quote_line = 0;
    // The first record that is not blank becomes the header and the later ones rows; a blank
    // record is dropped, while the line count still advances past it.
    auto end_record = [&] {
        cells.append(cell);
        // A line of separators only (";;;") is as blank as an empty line.
        const bool blank =
            std::all_of(cells.cbegin(), cells.cend(), [](const QString& c) { return c.trimmed().isEmpty(); });
        if (cell_started && !blank) {
            if (table.header.isEmpty()) {
                table.header = cells;
            } else {
                table.rows.push_back({record_line, cells});
            }
        }
        cells.clear();
        cell.clear();
        cell_started = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes a doubled quote is one literal quote; a single one closes the
                // cell.
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    cell.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // A CRLF inside a quoted cell counts as one line: the "\r" is skipped for counting
                // and the "\n" after it counts.
                if (c == QLatin1Char('\n') ||
                    (c == QLatin1Char('\r') && !(i + 1 < n && text[i + 1] == QLatin1Char('\n')))) {
                    ++line;
                }
                cell.append(c);
            }
            continue;
        }
        // A quote opens a quoted cell only at the start of a cell.
        if (c == QLatin1Char('"') && cell.isEmpty()) {
            if (!cell_started) record_line = line;
            quoted = true;
            cell_started = true;
            quote_line = line;
        } else if (c == separator) {
            if (!cell_started) record_line = line;
            cell_started = true;
            cells.append(cell);
            cell.clear();
        } else if (is_line_break(c)) {
            // A CRLF pair is consumed as one break, so it does not end a second, empty record.
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            end_record();
            ++line;
        } else {
            // A quote inside an unquoted cell is taken as a character, as
            // spreadsheets do.
            if (!cell_started) record_line = line;
            cell_started = true;
            cell.append(c);
        }
    }
    // `quote_line` is where the unclosed quote opened, which is where the user has to look.
    if (quoted) {
        throw CsvError(QCoreApplication::translate("Csv", "Hay unas comillas sin cerrar desde la línea %1.")
                           .arg(QString::number(quote_line)));
    }
    // The last record may have no line break after it; when the text does end in one, the record
    // here is empty and end_record drops it.
    end_record();
    return table;
}

CsvTable read_csv(const QByteArray& bytes) {
    if (bytes.isEmpty()) throw CsvError(QCoreApplication::translate("Csv", "El archivo está vacío."));
    QString encoding;
    const QString text = decode_text(bytes, &encoding);
    CsvTable table = parse_csv(text, detect_separator(text));
    table.encoding = encoding;
    // Text made only of blank lines or separators decodes fine but yields no header, and is
    // reported as empty.
    if (table.header.isEmpty()) throw CsvError(QCoreApplication::translate("Csv", "El archivo está vacío."));
    if (table.rows.empty())
        throw CsvError(QCoreApplication::translate(
            "Csv", "El archivo solo tiene la fila de encabezados: no hay productos."));
    return table;
}

CsvTable read_csv_file(const QString& path) {
    // "-" is standard input, read under the same limit as a file.
    const bool standard_input = path == QLatin1String("-");
    // With "-" the QFile has no name and is opened on the C stdin stream instead.
    QFile file(standard_input ? QString() : path);
    const QString name = standard_input ? QCoreApplication::translate("Csv", "la entrada estándar")
                                        : QFileInfo(path).fileName();
    const auto unreadable = [&] {
        return CsvError(QCoreApplication::translate("Csv", "No se pudo leer el archivo %1: %2")
                            .arg(name, file.errorString()));
    };
    const auto too_large = [&] {
        return CsvError(
            QCoreApplication::translate("Csv", "El archivo %1 es demasiado grande (más de 256 MB).")
                .arg(name));
    };
    const bool opened =
        standard_input ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened) throw unreadable();
    // A regular file is refused by its size before any of it is read.
    if (!file.isSequential() && file.size() > MAX_CSV_BYTES) throw too_large();
    QByteArray bytes;
    if (!file.isSequential()) {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) throw unreadable();
        if (bytes.size() > MAX_CSV_BYTES) throw too_large();  // grew while being read
    } else {
        // A pipe or a device has no size: read it in chunks straight into
        // one buffer, and stop at the limit.
        constexpr qint64 CHUNK = 1024 * 1024;
        // Each pass grows the buffer by a chunk, reads into its end and shrinks it to what was
        // read; a read of 0 bytes is the end of input. The limit is checked after each chunk, so
        // at most one chunk beyond it is ever held.
        for (;;) {
            const qint64 had = bytes.size();
            bytes.resize(had + CHUNK);
            const qint64 got = file.read(bytes.data() + had, CHUNK);
            if (got < 0) throw unreadable();
            bytes.resize(had + got);
            if (got == 0) break;
            if (bytes.size() > MAX_CSV_BYTES) throw too_large();
        }
    }
    return read_csv(bytes);
}

QString csv_line(const QStringList& cells, QChar separator) {
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i) line.append(separator);
        const QString& cell = cells[i];
        // A cell is quoted when it holds the separator, a quote or a line break, or starts or ends
        // with white space that a reader might trim; "5" tubo" becomes ""5"" tubo"".
        const bool quote = cell.contains(separator) || cell.contains(QLatin1Char('"')) ||
                           cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r')) ||
                           (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()));
        if (quote) {
            QString escaped = cell;
            escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            line.append(QLatin1Char('"') + escaped + QLatin1Char('"'));
        } else {
            line.append(cell);
        }
    }
    // Every line ends in CRLF, the last one included.
    line.append(QStringLiteral("\r\n"));
    return line;
}

namespace {

// Whether the cell, after any leading apostrophes, begins with a character
// that spreadsheets take as the start of a formula.
bool formula_after_apostrophes(const QString& cell, qsizetype from) {
    // Example: protect_cell("=SUM(A1)") gives "'=SUM(A1)"; protect_cell("'=x") also looks past the
    // apostrophe and gives "''=x", and unprotect_cell removes exactly one, giving "'=x" back. A
    // cell such as "'abc" is left alone both ways.
    qsizetype i = from;
    while (i < cell.size() && cell[i] == QLatin1Char('\'')) ++i;
    if (i >= cell.size()) return false;
    const QChar c = cell[i];
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
           c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

}  // namespace

QString protect_cell(const QString& cell) {
    return formula_after_apostrophes(cell, 0) ? QLatin1Char('\'') + cell : cell;
}

QString unprotect_cell(const QString& cell) {
    if (cell.startsWith(QLatin1Char('\'')) && formula_after_apostrophes(cell, 1)) return cell.mid(1);
    return cell;
}

}  // namespace catalog
