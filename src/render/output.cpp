#include "render/output.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "render/pdf_pages.h"
#include "scene/design_renderer.h"
#include "stock/sheet_layout.h"

namespace output {

namespace {

constexpr double MM_PER_INCH = 25.4;
constexpr double CUT_LINE_MM = 0.1;

void set_hints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Pictures go into PDFs and print jobs without JPEG loss.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

void set_full_page(QPrinter& printer, const QPageSize& size, QPageLayout::Orientation orientation) {
    printer.setFullPage(true);
    // setPageLayout sets size, orientation and margins in one go, whatever
    // the print dialog left behind.
    printer.setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

// Ends an unfinished job: aborts it on the printer and drops a half-written
// PDF file that the print dialog asked for.
void abandon(QPrinter& printer, QPainter& painter) {
    printer.abort();
    if (painter.isActive()) painter.end();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
}

JobResult finish(QPrinter& printer, QPainter& painter) {
    if (!painter.end()) return JobResult::Failed;
    return printer.printerState() == QPrinter::Error ? JobResult::Failed : JobResult::Done;
}

}  // namespace

Template automatic_sheet(const SheetSize& sheet, double label_w_mm, double label_h_mm, const QString& name) {
    const bool letter = QString::fromUtf8(sheet.name).startsWith(QStringLiteral("Carta"));
    return stock::automatic_grid(name.isEmpty() ? QString::fromUtf8(sheet.name) : name,
                                 letter ? QStringLiteral("LETTER") : QStringLiteral("A4"), sheet.width_mm,
                                 sheet.height_mm, label_w_mm, label_h_mm, SHEET_MARGIN_MM, GAP_MM);
}

const SheetSize* sheet_size_named(const QString& name) {
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0) return &SHEET_SIZES[1];
    if (name.compare(QLatin1String("Carta"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        return &SHEET_SIZES[0];
    return nullptr;
}

SheetLayout sheet_layout(const SheetSize& sheet, double label_w_mm, double label_h_mm) {
    const Template grid = automatic_sheet(sheet, label_w_mm, label_h_mm);
    SheetLayout layout;
    layout.columns = grid.layouts.empty() ? 1 : grid.layouts.front().cols;
    layout.rows = grid.layouts.empty() ? 1 : grid.layouts.front().rows;
    for (const QRectF& cell : stock::label_rects_mm(grid)) layout.cells.append(cell);
    return layout;
}

int sheet_count(const SheetLayout& layout, int quantity) {
    if (quantity <= 0 || layout.per_page() <= 0) return 0;
    return (quantity + layout.per_page() - 1) / layout.per_page();
}

void setup_label_page(QPrinter& printer, double label_w_mm, double label_h_mm, bool rotated) {
    // A page of the label's own size, width across as given (Qt keeps a
    // custom size as it is, so no orientation turns it); a size close to a
    // standard one is taken as that standard size.
    const QSizeF page = rotated ? QSizeF(label_h_mm, label_w_mm) : QSizeF(label_w_mm, label_h_mm);
    set_full_page(printer, QPageSize(page, QPageSize::Millimeter, QStringLiteral("Etiqueta"), QPageSize::FuzzyMatch),
                  QPageLayout::Portrait);
}

void setup_sheet_page(QPrinter& printer, const SheetSize& sheet) {
    const bool letter = QString::fromUtf8(sheet.name).startsWith(QStringLiteral("Carta"));
    set_full_page(printer, QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait);
}

void setup_sheet_page(QPrinter& printer, const Template& stock) {
    const QString page = stock.page.value_or(QString());
    const bool landscape = stock.page_width_mm > stock.page_height_mm;
    if (page == QLatin1String("A4") || page == QLatin1String("LETTER")) {
        set_full_page(printer, QPageSize(page == QLatin1String("A4") ? QPageSize::A4 : QPageSize::Letter),
                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        return;
    }
    // A custom sheet keeps its size as given, width across.
    set_full_page(printer,
                  QPageSize(QSizeF(stock.page_width_mm, stock.page_height_mm), QPageSize::Millimeter, QString(),
                            QPageSize::ExactMatch),
                  QPageLayout::Portrait);
}

double printer_px_per_mm(const QPrinter& printer) {
    return printer.resolution() / MM_PER_INCH;
}

JobResult print_roll(QPrinter& printer, int quantity, double label_w_mm, double label_h_mm,
                     const RenderCallback& render, const Progress& progress, bool rotated, QPointF offset_mm) {
    QPainter painter;
    if (!painter.begin(&printer)) return JobResult::NotStarted;
    set_hints(painter);
    // Full-page mode: the origin is the paper's corner, and the label keeps
    // its real size. It is drawn into its own rectangle in device pixels;
    // the painter turns and shifts it onto the page.
    const double px = printer_px_per_mm(printer);
    const QTransform to_device = QTransform::fromScale(px, px);
    const stock::RollPage roll = stock::roll_page(label_w_mm, label_h_mm, rotated, offset_mm);
    painter.setWorldTransform(to_device.inverted() * roll.label_to_page * to_device);
    const QRectF target(0, 0, label_w_mm * px, label_h_mm * px);
    for (int copy = 0; copy < quantity; ++copy) {
        if (copy > 0 && !printer.newPage()) {
            abandon(printer, painter);
            return JobResult::Failed;
        }
        render(&painter, target);
        if (progress && !progress(copy + 1, quantity)) {
            abandon(printer, painter);
            return JobResult::Cancelled;
        }
    }
    return finish(printer, painter);
}

JobResult print_roll_copies(QPrinter& printer, int quantity, double label_w_mm, double label_h_mm,
                            const RenderCallback& render, const Progress& progress, bool rotated,
                            QPointF offset_mm) {
    const bool pdf_file = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const bool system_copies = printer.outputFormat() == QPrinter::NativeFormat &&
                               printer.supportsMultipleCopies() &&
                               qint64(printer.copyCount()) * quantity <= std::numeric_limits<int>::max();
    if (quantity <= 1 || (!pdf_file && !system_copies))
        return print_roll(printer, quantity, label_w_mm, label_h_mm, render, progress, rotated, offset_mm);
    // The one page is drawn and finished before the copies are made:
    // cancelling after it leaves nothing behind.
    const Progress first_page = [&progress, quantity](int, int) { return !progress || progress(1, quantity); };
    if (system_copies) {
        const int asked = printer.copyCount();
        printer.setCopyCount(asked * quantity);
        const JobResult result = print_roll(printer, 1, label_w_mm, label_h_mm, render, first_page, rotated, offset_mm);
        printer.setCopyCount(asked);
        if (result == JobResult::Done && progress) progress(quantity, quantity);
        return result;
    }
    const JobResult drawn = print_roll(printer, 1, label_w_mm, label_h_mm, render, first_page, rotated, offset_mm);
    if (drawn != JobResult::Done) return drawn;
    const QString path = printer.outputFileName();
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly)) {
        QFile::remove(path);
        return JobResult::Failed;
    }
    const QByteArray one_page = page.readAll();
    page.close();
    QString problem;
    bool cancelled = false;
    const user_file::Written written = user_file::write_device(path, {}, [&](QIODevice& out) {
        problem = pdf_pages::write_repeated(one_page, quantity, out);
        cancelled = problem.isEmpty() && progress && !progress(quantity, quantity);
        return problem.isEmpty() && !cancelled;
    });
    if (!problem.isEmpty()) {
        // Not the file expected from Qt's engine: every copy drawn after all.
        qWarning("PDF copies drawn one by one: %s", qPrintable(problem));
        return print_roll(printer, quantity, label_w_mm, label_h_mm, render, progress, rotated, offset_mm);
    }
    if (written == user_file::Written::Done) return JobResult::Done;
    // Nothing half done stays under the name: not even the single page.
    QFile::remove(path);
    return cancelled ? JobResult::Cancelled : JobResult::Failed;
}

JobResult print_sheets(QPrinter& printer, int quantity, const Template& stock, const RenderCallback& render,
                       int start_at, QPointF offset_mm, bool cut_lines, const Progress& progress) {
    const std::vector<stock::Placement> labels = stock::sheet_job(stock, quantity, start_at, offset_mm);
    const int pages = labels.empty() ? 0 : labels.back().page + 1;
    QPainter painter;
    if (!painter.begin(&printer)) return JobResult::NotStarted;
    set_hints(painter);
    const double px = printer_px_per_mm(printer);
    auto to_device = [px](const QRectF& mm) {
        return QRectF(mm.x() * px, mm.y() * px, mm.width() * px, mm.height() * px);
    };
    int page = 0;
    for (std::size_t n = 0; n < labels.size(); ++n) {
        const stock::Placement& label = labels[n];
        if (label.page != page) {
            if (progress && !progress(page + 1, pages)) {
                abandon(printer, painter);
                return JobResult::Cancelled;
            }
            if (!printer.newPage()) {
                abandon(printer, painter);
                return JobResult::Failed;
            }
            page = label.page;
        }
        const QRectF target = to_device(label.rect_mm);
        // Whatever reaches past the label's edge is cut off there, as on a
        // label of its own, rather than drawn onto the neighbour's die cut.
        painter.save();
        painter.setClipRect(target);
        render(&painter, target);
        painter.restore();
        if (cut_lines) {
            painter.save();
            painter.setPen(QPen(QColor(160, 160, 160), CUT_LINE_MM * px));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(target);
            painter.restore();
        }
    }
    if (pages > 0 && progress && !progress(pages, pages)) {
        abandon(printer, painter);
        return JobResult::Cancelled;
    }
    return finish(printer, painter);
}

JobResult print_sheets(QPrinter& printer, int quantity, const SheetSize& sheet, double label_w_mm,
                       double label_h_mm, const RenderCallback& render, bool cut_lines,
                       const Progress& progress) {
    return print_sheets(printer, quantity, automatic_sheet(sheet, label_w_mm, label_h_mm), render, 1, QPointF(),
                        cut_lines, progress);
}

void setup_pdf_printer(QPrinter& printer, const QString& path, int dpi) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(dpi);
}

JobResult write_job_file(const QString& path, const QStringList& inputs,
                         const std::function<JobResult(const QString& partial_path)>& job) {
    JobResult result = JobResult::Failed;
    const user_file::Written written = user_file::write(path, inputs, [&](const QString& partial) {
        result = job(partial);
        switch (result) {
            case JobResult::Done:
                return user_file::Written::Done;
            case JobResult::Cancelled:
                return user_file::Written::Cancelled;
            default:
                return user_file::Written::Failed;
        }
    });
    switch (written) {
        case user_file::Written::Done:
            return JobResult::Done;
        case user_file::Written::IsInput:
            return JobResult::Refused;
        case user_file::Written::Cancelled:
            return JobResult::Cancelled;
        case user_file::Written::Failed:
            break;
    }
    // The job itself may have gone through and only the rename failed.
    return result == JobResult::Done ? JobResult::Failed : result;
}

JobResult write_pdf(const QString& path, int dpi, const std::function<void(QPrinter&)>& page_setup,
                    const std::function<JobResult(QPrinter&)>& job, const QStringList& inputs) {
    // Written beside the target and renamed when complete, so a cancelled or
    // failed job never leaves a half-written file under the chosen name.
    return write_job_file(path, inputs, [&](const QString& partial) {
        QPrinter printer(QPrinter::HighResolution);
        setup_pdf_printer(printer, partial, dpi);
        page_setup(printer);
        return job(printer);
    });
}

QImage render_image(const QSize& size_px, double dpi, const RenderCallback& render, QImage::Format format) {
    QImage image(size_px.expandedTo(QSize(1, 1)), format);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    // 1 inch = 0.0254 m.
    const int dots_per_metre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    QPainter painter;
    if (!painter.begin(&image)) return QImage();
    set_hints(painter);
    render(&painter, QRectF(image.rect()));
    if (!painter.end()) return QImage();
    return image;
}

QImage render_image(double label_w_mm, double label_h_mm, double dpi, const RenderCallback& render) {
    return render_image(label_size_px(label_w_mm, label_h_mm, dpi), dpi, render);
}

namespace {

#if defined(__SSE2__)
// Bit i set for each of the four opaque dots p[i] whose qGray() is under
// half: 11 r + 16 g + 5 b < 128 × 32.
int dark_of_four(__m128i p) {
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 16), byte);
    const __m128i g = _mm_and_si128(_mm_srli_epi32(p, 8), byte);
    const __m128i b = _mm_and_si128(p, byte);
    // Products of a byte and a small weight fit the low 16 bits of each lane.
    const __m128i weighed =
        _mm_add_epi32(_mm_add_epi32(_mm_mullo_epi16(r, _mm_set1_epi32(11)), _mm_slli_epi32(g, 4)),
                      _mm_mullo_epi16(b, _mm_set1_epi32(5)));
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(weighed, _mm_set1_epi32(128 * 32))));
}

// Each byte with its bits in reverse order.
constexpr std::array<uchar, 256> REVERSED = [] {
    std::array<uchar, 256> table{};
    for (int i = 0; i < 256; ++i) {
        int r = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (i & (1 << bit)) r |= 0x80 >> bit;
        table[static_cast<size_t>(i)] = static_cast<uchar>(r);
    }
    return table;
}();
#endif

// One row of opaque dots into 1-bit bytes, leftmost dot highest; `out`
// holds `line_bytes` bytes, those past the last dot cleared.
void threshold_opaque_row(const QRgb* in, int width, uchar* out, int line_bytes, std::vector<uchar>& dark) {
    int x = 0;
    int i = 0;
#if defined(__SSE2__)
    // Eight dots at a time; white paper (all bits set, as RGB32 keeps its
    // alpha at 255) is a zero byte without weighing.
    const __m128i white = _mm_set1_epi32(-1);
    for (; x + 8 <= width; x += 8, ++i) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 4));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(a, b), white)) == 0xFFFF) {
            out[i] = 0;
            continue;
        }
        out[i] = REVERSED[static_cast<size_t>(dark_of_four(a) | (dark_of_four(b) << 4))];
    }
#endif
    // The rest one byte per dot first (a loop the compiler can turn into
    // vector code), then eight of them packed into one byte.
    std::fill(dark.begin(), dark.begin() + qsizetype(line_bytes - i) * 8, uchar(0));
    for (int d = 0; x < width; ++x, ++d) {
        // qGray() < 128, that is 11 r + 16 g + 5 b < 128 × 32.
        const QRgb p = in[x];
        dark[size_t(d)] = ((p >> 16) & 0xFF) * 11 + ((p >> 8) & 0xFF) * 16 + (p & 0xFF) * 5 < 128 * 32;
    }
    for (int d = 0; i < line_bytes; ++i, d += 8) {
        // Eight bytes of 0 or 1, read with the leftmost dot lowest, into
        // one byte with the leftmost dot highest.
        const quint64 eight = qFromLittleEndian<quint64>(dark.data() + d);
        out[i] = static_cast<uchar>((eight * 0x8040201008040201ULL) >> 56);
    }
}

}  // namespace

QImage threshold_mono(const QImage& image) {
    const bool opaque = image.format() == QImage::Format_RGB32;
    const QImage colour = opaque ? image : image.convertToFormat(QImage::Format_ARGB32);
    QImage mono(colour.size(), QImage::Format_Mono);
    if (colour.isNull() || mono.isNull()) return QImage();
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.setDotsPerMeterX(colour.dotsPerMeterX());
    mono.setDotsPerMeterY(colour.dotsPerMeterY());
    const int width = colour.width();
    const int line_bytes = static_cast<int>(mono.bytesPerLine());
    std::vector<uchar> dark(static_cast<size_t>(line_bytes) * 8, 0);
    for (int y = 0; y < colour.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        uchar* out = mono.scanLine(y);
        if (opaque) {
            threshold_opaque_row(in, width, out, line_bytes, dark);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // Over white: a half-transparent dot counts as its blend with the paper.
            const QRgb p = in[x];
            const int alpha = qAlpha(p);
            dark[x] = (qGray(p) * alpha + 255 * (255 - alpha)) / 255 < 128;
        }
        for (int i = 0; i < line_bytes; ++i) {
            const quint64 eight = qFromLittleEndian<quint64>(dark.data() + 8 * i);
            out[i] = static_cast<uchar>((eight * 0x8040201008040201ULL) >> 56);
        }
    }
    return mono;
}

QImage render_mono(double label_w_mm, double label_h_mm, double dpi, const RenderCallback& render, bool rotated) {
    const QSize label_px = label_size_px(label_w_mm, label_h_mm, dpi);
    const QSize page_px = (rotated ? label_px.transposed() : label_px).expandedTo(QSize(1, 1));
    // A label printer job renders thousands of labels of one size: the colour
    // canvas of a label-sized image is kept per thread and painted over,
    // white again each time, instead of a fresh image for every label. Only
    // the 1-bit image leaves. A large one is not kept once the label is done.
    constexpr qint64 KEPT_CANVAS_BYTES = 8 * 1024 * 1024;
    thread_local QImage kept;
    QImage single;
    const bool keep = qint64(page_px.width()) * page_px.height() * 4 <= KEPT_CANVAS_BYTES;
    QImage& canvas = keep ? kept : single;
    if (canvas.size() != page_px || canvas.format() != QImage::Format_RGB32) {
        canvas = QImage();
        canvas = QImage(page_px, QImage::Format_RGB32);
        if (canvas.isNull()) return QImage();
    }
    canvas.fill(Qt::white);
    // 1 inch = 0.0254 m.
    const int dots_per_metre = static_cast<int>(std::lround(dpi / 0.0254));
    canvas.setDotsPerMeterX(dots_per_metre);
    canvas.setDotsPerMeterY(dots_per_metre);
    {
        QPainter painter;
        if (!painter.begin(&canvas)) return QImage();
        set_hints(painter);
        if (rotated) {
            // A quarter clockwise (stock::roll_page): the label's top edge along the page's right edge.
            painter.translate(page_px.width(), 0);
            painter.rotate(90);
        }
        render(&painter, QRectF(QPointF(0, 0), QSizeF(label_px)));
        if (!painter.end()) return QImage();
    }
    return threshold_mono(canvas);
}

QByteArray image_format(const QString& path) {
    QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix == "jpg") suffix = "jpeg";
    if (suffix == "tif") suffix = "tiff";
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix)) return {};
    return suffix;
}

QString with_image_suffix(const QString& path) {
    if (!image_format(path).isEmpty()) return path;
    return path + QStringLiteral(".png");
}

user_file::Written write_image(const QString& path, const QImage& image, const QStringList& inputs) {
    const QByteArray format = image_format(path);
    if (image.isNull() || format.isEmpty()) return user_file::Written::Failed;
    return user_file::write_device(path, inputs, [&image, &format](QIODevice& device) {
        QImageWriter writer(&device, format);
        return writer.write(image);
    });
}

void tune_allocator_for_print_jobs() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace output
