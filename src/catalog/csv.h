#pragma once
// Reading and writing the CSV files that point-of-sale systems and
// spreadsheets exchange: UTF-8 (with or without BOM) or Windows-1252, the
// separators "," ";" and tab, and RFC 4180 quoting.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

namespace catalog {

// A file that cannot be read as CSV at all. message() is a complete sentence
// in the active language, fit to be shown to the user.
class CsvError : public std::runtime_error {
public:
    explicit CsvError(const QString& message)
        : std::runtime_error(message.toStdString()), _message(message) {}
    const QString& message() const noexcept { return _message; }

private:
    QString _message;
};

// One record and the physical line (from 1) where it begins.
struct CsvRow {
    int line = 0;
    QStringList cells;
};

struct CsvTable {
    QStringList header;
    std::vector<CsvRow> rows;  // blank lines are left out
    QChar separator;
    QString encoding;  // "UTF-8", "Windows-1252" or "UTF-8 + Windows-1252"
};

// Files larger than this are refused before they are decoded.
inline constexpr qint64 MAX_CSV_BYTES = 256LL * 1024 * 1024;

// The text of `bytes`: UTF-8 (a BOM is dropped) when they are valid UTF-8,
// otherwise Windows-1252, except that in a file mixing both each line that is
// valid UTF-8 with non-ASCII bytes is read as UTF-8 ("UTF-8 + Windows-1252"). Throws CsvError for binary data
// (NUL or other control bytes) and for bytes that are neither encoding. `encoding` receives the encoding's
// name.
QString decode_text(const QByteArray& bytes, QString* encoding = nullptr);

// The separator among "," ";" and tab that the first record uses most
// (outside quotes); "," when it holds none of them.
QChar detect_separator(const QString& text);

// Splits `text` into records (RFC 4180: quoted cells may hold separators,
// doubled quotes and line breaks). The first non-blank record is the header.
// Throws CsvError for a quote left open at the end of the text.
CsvTable parse_csv(const QString& text, QChar separator);

// decode_text + detect_separator + parse_csv. Throws CsvError for an empty
// file, a file of blank lines, and a header without rows.
CsvTable read_csv(const QByteArray& bytes);

// read_csv of the file's bytes; "-" reads standard input. Throws CsvError
// when the file is missing, cannot be read, or is larger than MAX_CSV_BYTES
// (pipes and devices are read in chunks up to that limit).
CsvTable read_csv_file(const QString& path);

// One record as a CSV line with its CRLF ending: cells holding the separator,
// a quote, a line break or blanks at either end are quoted.
QString csv_line(const QStringList& cells, QChar separator);

// A cell that a spreadsheet would run as a formula (it begins with = + - @,
// tab or carriage return, after any apostrophes) gets one apostrophe in
// front; unprotect_cell undoes exactly that, so protect → unprotect is the
// identity for every text.
QString protect_cell(const QString& cell);
QString unprotect_cell(const QString& cell);

}  // namespace catalog
