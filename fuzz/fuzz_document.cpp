// Arbitrary bytes as a design document, read into a label scene: reading
// never crashes, and a document that reads without error writes back to a
// text that reads again without error and writes to the same text.
#include "scene/label_scene.h"
#include "scene/items.h"

#include <QApplication>

#include <cstdlib>

namespace {
void ensure_app() {
    static int argc = 1;
    static char arg0[] = "fuzz_document";
    static char* argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);  // lives for the whole fuzzing run
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensure_app();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    LabelScene scene;
    const ReadResult first = read_document(text, scene);
    if (first.error) return 0;
    const QString written = write_document(scene.content_items());
    LabelScene again;
    const ReadResult second = read_document(written, again);
    if (second.error) std::abort();
    if (write_document(again.content_items()) != written) std::abort();
    return 0;
}
