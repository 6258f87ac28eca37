// Arbitrary text and any symbology key through validation: normalize either
// accepts or raises BarcodeError, an accepted code is stable under a second
// normalize, and rendering an accepted code gives an image or, past the
// symbol's capacity, a clear EncoderError.
#include "barcode/barcodes.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {
void ensure_app() {
    static int argc = 1;
    static char arg0[] = "fuzz_barcode";
    static char* argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);  // fonts for the human-readable text
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensure_app();
    if (size == 0) return 0;
    // The first byte picks the key; a few keys outside the table are included.
    static const char* const KEYS[] = {"CODE128", "EAN13", "EAN8", "UPCA", "CODE39", "ITF14", "QR", "qr", ""};
    const QString key = QString::fromLatin1(KEYS[data[0] % (sizeof KEYS / sizeof *KEYS)]);
    const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QString canonical;
    try {
        canonical = normalize(code, key);
    } catch (const BarcodeError& e) {
        if (e.message().isEmpty()) std::abort();
        return 0;
    }
    if (normalize(canonical, key) != canonical) std::abort();
    try {
        const QImage image = render(canonical, key, 300, 12.0, (data[0] & 0x80) != 0);
        if (image.isNull() || image.format() != QImage::Format_Grayscale8) std::abort();
    } catch (const EncoderError& e) {
        if (std::string(e.what()).empty()) std::abort();
    }
    return 0;
}
