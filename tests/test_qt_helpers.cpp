// The image-to-pixmap bridge: exact pixels, odd row lengths, owned data.
#include <unistd.h>

#include <QtTest>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <vector>

#include "ui/common/qt_helpers.h"

namespace {

// A pattern that shears visibly if any row starts at the wrong offset.
uchar pattern(int x, int y) {
    // The factors 7 and 13 make neighbouring pixels and neighbouring rows differ, so a row read
    // from the wrong start offset shows up as mismatches; the modulo keeps every value in 0..255.
    // For example, (x=2, y=1) gives (14 + 13) % 256 = 27.
    return static_cast<uchar>((x * 7 + y * 13) % 256);
}

// Everything `work` writes to standard error, read back from a temporary file.
template <typename Work>
QByteArray captured_stderr(Work&& work) {
    // The temporary file is deleted when it goes out of scope, which happens after its contents
    // have been read back.
    QTemporaryFile file;
    if (!file.open()) return "<no temporary file>";
    // Flushing before the redirect keeps anything already buffered for the real standard error out
    // of the file.
    std::fflush(stderr);
    // The original descriptor is duplicated so that dup2 can point standard error back at it once
    // `work` returns.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    work();
    // Flushing again makes output that `work` buffered reach the file before standard error is
    // restored.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // Rewinding before readAll makes the read return everything written since the redirect.
    file.seek(0);
    return file.readAll();
}

}  // namespace

// QTest runs each private slot as a test, and a slot ending in `_data` supplies the rows for the
// slot of the same name without that suffix.
class TestQtHelpers : public QObject {
    Q_OBJECT

private slots:
    void grayscale_pixels_survive_data();
    void grayscale_pixels_survive();
    void rgb_from_external_buffer_outlives_it();
    void null_image_gives_null_pixmap();
    void app_icon_is_compiled_in();
    void guarded_reports_the_reason_data();
    void guarded_reports_the_reason();
    void guarded_success_is_silent();
};

void TestQtHelpers::grayscale_pixels_survive_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // QImage pads each scan line to a multiple of 4 bytes, so 301 one-byte pixels leave padding at
    // the end of every row. A conversion that ignored bytesPerLine would shear the pattern.
    QTest::newRow("301 wide, rows not a multiple of 4 bytes") << 301 << 37;
    QTest::newRow("1 x 1") << 1 << 1;
    QTest::newRow("odd RGB row length") << 3 << 5;
    QTest::newRow("aligned") << 400 << 20;
}

void TestQtHelpers::grayscale_pixels_survive() {
    QFETCH(int, width);
    QFETCH(int, height);
    // Each row is filled through scanLine, so only the visible pixels carry the pattern and the
    // row padding is left as it is.
    QImage gray(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar* row = gray.scanLine(y);
        for (int x = 0; x < width; ++x) row[x] = pattern(x, y);
    }
    const QPixmap pixmap = image_to_qpixmap(gray);
    // Dropping the source before reading back shows that the pixmap holds its own pixel data.
    gray = QImage();  // the pixmap must not depend on it
    QCOMPARE(pixmap.size(), QSize(width, height));
    const QImage back = pixmap.toImage();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int g = pattern(x, y);
            // A gray value g reads back through pixel() as the opaque triple (g, g, g).
            if (back.pixel(x, y) != qRgb(g, g, g)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected gray %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(back.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(g)));
            }
        }
    }
}

void TestQtHelpers::rgb_from_external_buffer_outlives_it() {
    const int width = 301;
    const int height = 9;
    // Rows of 903 bytes are not a multiple of 4, so this image depends on the stride passed
    // explicitly below.
    const int stride = 3 * width;  // 903 bytes: no padding between rows
    // The buffer is held by a unique_ptr so that it can be freed at a chosen point, after the
    // conversion.
    auto buffer = std::make_unique<std::vector<uchar>>(static_cast<size_t>(stride * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uchar* p = buffer->data() + y * stride + 3 * x;
            // Red, green and blue take different values (green uses the transposed pattern), so
            // swapped channels or shifted rows fail the comparison.
            p[0] = pattern(x, y);
            p[1] = pattern(y, x);
            p[2] = static_cast<uchar>(x % 256);
        }
    }
    QPixmap pixmap;
    {
        // This QImage constructor wraps the caller's buffer without copying it. The scope ends
        // here so that the view is gone before the buffer is cleared.
        const QImage view(buffer->data(), width, height, stride, QImage::Format_RGB888);
        pixmap = image_to_qpixmap(view);
    }
    // Scribble over the buffer, then free it: the pixmap keeps its own copy.
    std::fill(buffer->begin(), buffer->end(), uchar(0));
    // After the buffer is zeroed and freed, a pixmap that still shared it would read zeros or
    // freed memory instead of the pattern.
    buffer.reset();
    QCOMPARE(pixmap.size(), QSize(width, height));
    const QImage back = pixmap.toImage();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            QCOMPARE(back.pixel(x, y), qRgb(pattern(x, y), pattern(y, x), x % 256));
        }
    }
}

void TestQtHelpers::null_image_gives_null_pixmap() {
    // A default-constructed QImage is null.
    QVERIFY(image_to_qpixmap(QImage()).isNull());
}

void TestQtHelpers::app_icon_is_compiled_in() {
    const QIcon icon = app_icon();
    QVERIFY(!icon.isNull());
    // Every shipped size is there, drawn (not transparent) in its middle.
    for (int size : {16, 48, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) > 0);
    }
}

void TestQtHelpers::guarded_reports_the_reason_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("expected");
    // Each row expects one line on standard error: a fixed prefix, the exception's reason, and a
    // newline.
    QTest::newRow("runtime_error") << 0 << QByteArray("orlimba: an action failed: disk on fire\n");
    QTest::newRow("line breaks become blanks")
        << 1 << QByteArray("orlimba: an action failed: first line second line\n");
    QTest::newRow("bad_alloc") << 2 << QByteArray("orlimba: an action failed: std::bad_alloc\n");
    // An int is thrown, which is not a std::exception, so no what() text is available.
    QTest::newRow("not a std::exception")
        << 3 << QByteArray("orlimba: an action failed: unknown exception\n");
}

void TestQtHelpers::guarded_reports_the_reason() {
    QFETCH(int, kind);
    QFETCH(QByteArray, expected);
    // This flag stays false because control leaves the lambda at the throw. The test only
    // completes because the exception did not escape guarded.
    bool after_throw = false;
    const QByteArray written = captured_stderr([&] {
        guarded([&] {
            switch (kind) {
                case 0:
                    throw std::runtime_error("disk on fire");
                case 1:
                    throw std::runtime_error("first line\nsecond line");
                case 2:
                    throw std::bad_alloc();
                default:
                    throw 42;
            }
            // This line is reached only if a case returns without throwing.
            after_throw = true;
        });
    });
    QCOMPARE(written, expected);
    QVERIFY(!after_throw);
}

void TestQtHelpers::guarded_success_is_silent() {
    int runs = 0;
    // On success the callable runs exactly once and nothing is written to standard error.
    QCOMPARE(captured_stderr([&] { guarded([&] { ++runs; }); }), QByteArray());
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestQtHelpers)
#include "test_qt_helpers.moc"
