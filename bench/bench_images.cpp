// Big pictures on the canvas. Run it with
//   bench_images --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
// - DuplicateBigPhoto: a 5000 × 5000 JPEG element; each iteration is one
//   duplicate / undo / redo / delete cycle on the document. Counters: the
//   resident memory above the first add after five cycles (target ≤ 150 MB)
//   and the time of one duplicate (target ≤ 50 ms).
// - RepaintNearHeavySvg: an SVG of 60 000 circles on screen; each iteration
//   nudges a text element beside it and repaints the canvas.
#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "bench_support.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QUndoStack>
#include <memory>

#include "scene/items.h"
#include "scene/label_document.h"
#include "ui/designer/label_view.h"

namespace {

// The picture is filled from its coordinates, and the casts wrap each channel at 256. For example,
// x = 40 gives a red value of 280, which is stored as 24.
QByteArray big_jpeg() {
    QImage picture(5000, 5000, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        // Bytes are written through scanLine: three bytes per pixel in Format_RGB888, with red at
        // 3x, green at 3x+1 and blue at 3x+2.
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            line[3 * x] = static_cast<uchar>(x * 7);
            line[3 * x + 1] = static_cast<uchar>(y * 3);
            line[3 * x + 2] = static_cast<uchar>((x ^ y) & 0xff);
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 85);
    return jpeg;
}

// The 60 000 circles fill 600 columns. Row i/600 times 3, modulo 300, gives cy; for example, i =
// 59 999 falls in row 99, so cy is 297. Each fill colour is padded to six hex digits.
QByteArray heavy_svg() {
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='300'>";
    for (int i = 0; i < 60000; ++i)
        svg += QStringLiteral("<circle cx='%1' cy='%2' r='3' fill='#%3'/>")
                   .arg(i % 600)
                   .arg((i / 600) * 3 % 300)
                   .arg(0x102030 + i % 0xefcfaf, 6, 16, QLatin1Char('0'))
                   .toLatin1();
    return svg + "</svg>";
}

void BM_DuplicateBigPhoto(benchmark::State& state) {
    const QByteArray jpeg = big_jpeg();
    LabelDocument document;
    document.reset(LabelDesign{50.0, 30.0, {}});
    ElementRecord image;
    image.kind = ElementRecord::Kind::Image;
    image.data = jpeg;
    image.w = 20.0;
    image.h = 20.0;
    // Memory is read right after this first add, so rss_above_add_mb counts only what the
    // duplicate cycles leave behind.
    const QList<ResizableItem*> first = document.add_records({image}, QStringLiteral("add"));
    const double after_add_mb = current_rss_mb();
    double duplicate_ms = 0;
    int cycles = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The copy is made from the original's record, so it carries the same encoded JPEG bytes.
        const QList<ResizableItem*> copy =
            document.add_records({first.front()->to_record()}, QStringLiteral("duplicate"));
        // Only the duplicate is timed here; the undo, redo and delete that follow still count in
        // the benchmark's own iteration time.
        duplicate_ms += timer.nsecsElapsed() / 1e6;
        document.undo_stack()->undo();
        document.undo_stack()->redo();
        document.remove(copy, QStringLiteral("delete"));
        ++cycles;
    }
    // std::max guards the division when no iteration ran.
    state.counters["duplicate_ms"] = duplicate_ms / std::max(1, cycles);
    state.counters["rss_above_add_mb"] = current_rss_mb() - after_add_mb;
}
// Five fixed iterations give the five cycles that the memory target refers to.
BENCHMARK(BM_DuplicateBigPhoto)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_RepaintNearHeavySvg(benchmark::State& state) {
    LabelDocument document;
    ElementRecord logo;
    logo.kind = ElementRecord::Kind::Image;
    logo.fmt = QStringLiteral("svg");
    logo.data = heavy_svg();
    logo.x = 2;
    logo.y = 2;
    logo.w = 30;
    logo.h = 15;
    ElementRecord text;
    text.kind = ElementRecord::Kind::Text;
    text.text = QStringLiteral("Precio");
    text.x = 33;
    text.y = 2;
    text.w = 15;
    text.h = 6;
    // The text record is listed first, so elements().front() below is the text element beside the
    // SVG.
    document.reset(LabelDesign{50.0, 30.0, {text, logo}});
    LabelView view(document.scene());
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    ResizableItem* moving = document.elements().front();
    // One paint before the loop keeps the first paint of the SVG out of the measured iterations.
    view.viewport()->repaint();
    double dx = 0.1;
    for (auto _ : state) {
        // The sign of dx flips each time, so the text moves between two positions instead of
        // drifting.
        moving->moveBy(dx, 0);
        dx = -dx;
        view.viewport()->repaint();
    }
}
BENCHMARK(BM_RepaintNearHeavySvg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return run_benchmarks_in_app(argc, argv);
}
