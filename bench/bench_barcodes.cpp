// normalize + render + image_to_qpixmap for each symbology at 300 dpi with
// text: what the designer runs after each pause in typing.
#include "barcode/barcodes.h"
#include "ui/common/qt_helpers.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

struct Sample {
    const char* key;
    const char* code;
};

// Each entry pairs a symbology key with sample content. BM_symbol indexes this array by its range
// argument, and the range is sized from the array, so a new entry becomes a new benchmark
// instance.
constexpr Sample SAMPLES[] = {
    {"CODE128", "Hello, World 12345"},
    {"EAN13", "400638133393"},
    {"EAN8", "9638507"},
    {"UPCA", "03600029145"},
    {"CODE39", "code-39 $12"},
    {"ITF14", "1540014128876"},
    {"QR", "https://example.com/producto?id=4471&precio=12,50 €"},
};

void BM_symbol(benchmark::State& state) {
    const Sample& sample = SAMPLES[state.range(0)];
    const QString key = QString::fromLatin1(sample.key);
    // The code is read as UTF-8 because the QR sample holds a non-ASCII character (the euro sign),
    // while the keys are plain ASCII.
    const QString code = QString::fromUtf8(sample.code);
    state.SetLabel(sample.key);
    for (auto _ : state) {
        const QString canonical = normalize(code, key);
        const QImage image = render(canonical, key, 300, 12.0, true);
        QPixmap pixmap = image_to_qpixmap(image);
        // DoNotOptimize keeps the whole normalize, render and convert chain from being dropped as
        // unused.
        benchmark::DoNotOptimize(pixmap);
    }
}
// DenseRange runs from 0 to the last index of SAMPLES, so seven samples give the arguments 0 to 6.
BENCHMARK(BM_symbol)->DenseRange(0, static_cast<int>(std::size(SAMPLES)) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform is set to offscreen only when the caller has not chosen one, so the benchmark
    // runs without a display but can still be pointed at a real one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts and pixmaps need it
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
