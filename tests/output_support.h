#pragma once
// Reading back what the program wrote: barcodes in images (zxing-cpp), page
// counts and sizes of PDFs (poppler's pdfinfo) and PDF pages as images (pdftoppm).

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <ZXing/ReadBarcode.h>

// The text of the one barcode zxing-cpp finds in `image`, empty when none.
inline QString decode(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view);
    if (!result.isValid()) return QString();
#ifdef ZX_USE_UTF8
    return QString::fromStdString(result.text());
#else
    return QString::fromStdWString(result.text());
#endif
}

struct PdfInfo {
    int pages = -1;
    QList<QSizeF> page_mm;  // one per page
};

// The text of each page (pdftotext separates pages with form feeds).
inline QStringList page_texts(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(120000)) return {};
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

inline PdfInfo read_pdf(const QString& path) {
    constexpr double MM_PER_PT = 25.4 / 72.0;
    PdfInfo info;
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("100000"), path});
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0) return info;
    const QString out = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const QRegularExpression pages_re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpression size_re(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                     QRegularExpression::MultilineOption);
    const auto pages = pages_re.match(out);
    if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
    for (auto it = size_re.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        info.page_mm << QSizeF(m.captured(1).toDouble() * MM_PER_PT, m.captured(2).toDouble() * MM_PER_PT);
    }
    return info;
}

// One page of a PDF as an image, `dpi` dots per inch; the PNG is written into `dir`.
inline QImage rasterise(const QString& pdf, int page, int dpi, const QString& dir) {
    const QString prefix = dir + QStringLiteral("/page%1").arg(page);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                       QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}
