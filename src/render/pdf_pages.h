#pragma once
// Page trees of the PDF files Qt's PDF engine writes (one classic
// cross-reference table, no object streams, no incremental updates).

#include <QByteArray>
#include <QString>

class QIODevice;

namespace pdf_pages {

// Writes to `out` the one-page PDF `one_page` with that page `pages` times:
// every page object refers to the first page's content stream, resources
// and media box, so the label is in the file once. The document's
// information, fonts and images are `one_page`'s own. Returns an empty text
// when done, else why not: a file that is not one page of Qt's regular
// output (then nothing useful is in `out`), or a write error.
QString write_repeated(const QByteArray& one_page, qint64 pages, QIODevice& out);

}  // namespace pdf_pages
