// The document layer's undo stack on the designer's default label. Targets:
// pushing a move command and undoing it at most 1 ms each; undoing the
// deletion of a 2000 × 2000 image element at most 5 ms (the element comes
// back as the same object: no decoding again). Run it with
//   bench_document --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QUndoStack>
#include <memory>

#include "scene/items.h"
#include "scene/label_document.h"

namespace {

// The designer's default 50 × 30 mm label: the product name and the barcode.
LabelDesign default_label() {
    ElementRecord name;
    name.kind = ElementRecord::Kind::Text;
    name.text = QStringLiteral("Nombre del producto");
    name.x = 3.0;
    name.y = 1.8;
    name.w = 44.0;
    name.h = 4.8;
    name.role = QStringLiteral("name");
    ElementRecord barcode;
    barcode.kind = ElementRecord::Kind::Barcode;
    barcode.code = QStringLiteral("4006381333931");
    barcode.symbology = QStringLiteral("CODE128");
    barcode.x = 3.75;
    barcode.y = 10.8;
    barcode.w = 42.5;
    barcode.h = 14.4;
    return LabelDesign{50.0, 30.0, {barcode, name}};
}

void BM_MovePush(benchmark::State& state) {
    LabelDocument document;
    document.reset(default_label());
    const QList<ResizableItem*> barcode{document.elements()[0]};
    double dx = 0.5;
    for (auto _ : state) {
        document.move_by(barcode, QPointF(dx, 0.0));
        state.PauseTiming();
        document.undo_stack()->undo();
        dx = -dx;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MovePush)->Unit(benchmark::kMicrosecond);

void BM_MoveUndo(benchmark::State& state) {
    LabelDocument document;
    document.reset(default_label());
    const QList<ResizableItem*> barcode{document.elements()[0]};
    for (auto _ : state) {
        state.PauseTiming();
        document.move_by(barcode, QPointF(0.5, 0.0));
        state.ResumeTiming();
        document.undo_stack()->undo();
    }
}
BENCHMARK(BM_MoveUndo)->Unit(benchmark::kMicrosecond);

void BM_UndoDeleteLargeImage(benchmark::State& state) {
    QImage picture(2000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    ElementRecord image;
    image.kind = ElementRecord::Kind::Image;
    image.data = png;
    image.w = 20.0;
    image.h = 20.0;
    LabelDesign design = default_label();
    design.records.insert(design.records.begin(), image);

    LabelDocument document;
    document.reset(design);
    ResizableItem* element = document.elements()[0];
    for (auto _ : state) {
        state.PauseTiming();
        document.remove({element}, QStringLiteral("delete"));
        state.ResumeTiming();
        document.undo_stack()->undo();
    }
}
BENCHMARK(BM_UndoDeleteLargeImage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return run_benchmarks_in_app(argc, argv);
}
