// Writes the seed corpora of the fuzz targets with the program's own writers:
// make_seeds OUTDIR creates OUTDIR/config, OUTDIR/document, OUTDIR/barcode.
#include "barcode/barcodes.h"
#include "base/config.h"
#include "scene/label_scene.h"
#include "scene/items.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {
// Stops the whole program with status 1 at the first file that cannot be opened or fully written.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// A 4 × 2 red image encoded as PNG in memory, the raster content for the document seed's image
// item.
QByteArray tiny_png() {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}  // namespace

int main(int argc, char** argv) {
    // Set before the QApplication is built so the platform is chosen then and no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Exactly one argument, the output folder, is accepted; anything else prints the usage and
    // exits with status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* sub : {"config", "document", "barcode"}) out.mkpath(QString::fromLatin1(sub));

    // The three config seeds grow one object: "empty" has no keys, "first_run" only data_dir, and
    // "full" adds a language and a nested extra value with non-ASCII text.
    nlohmann::ordered_json cfg = nlohmann::ordered_json::object();
    write_file(out.filePath("config/empty"), QByteArray::fromStdString(config::serialize(cfg)));
    cfg["data_dir"] = "/home/tienda/Documents/Orlimba";
    write_file(out.filePath("config/first_run"), QByteArray::fromStdString(config::serialize(cfg)));
    cfg["language"] = "en";
    cfg["extra"] = {{"nested", {1, 2.5, true, nullptr}}, {"texto", "canción ☃ 😀"}};
    write_file(out.filePath("config/full"), QByteArray::fromStdString(config::serialize(cfg)));

    // The full document holds one item of each kind: multi-line non-ASCII text, a rotated
    // half-transparent rectangle, a barcode, a PNG image and an SVG image.
    LabelScene scene(50, 30);
    auto* name = new TextItem(QStringLiteral("Nombre del producto\nAño ñ"), 44, 4.8);
    name->setPos(3, 1.8);
    scene.addItem(name);
    auto* box = new RectItem(20, 8, QColor(255, 0, 0, 128), QColor(0, 0, 0, 0));
    box->setPos(1, 20);
    box->rotate_by(30);
    scene.addItem(box);
    auto* code = new BarcodeItem(QStringLiteral("750100000001"), QStringLiteral("EAN13"), 42.5, 14.4);
    code->setPos(3.75, 10.8);
    scene.addItem(code);
    auto* logo = new ImageItem(tiny_png(), QStringLiteral("raster"));
    scene.addItem(logo);
    auto* svg = new ImageItem(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='5'>"
                                         "<rect width='10' height='5' fill='blue'/></svg>"),
                              QStringLiteral("svg"));
    scene.addItem(svg);
    write_file(out.filePath("document/full"), write_document(scene.content_items()).toUtf8());
    write_file(out.filePath("document/empty"), write_document({}).toUtf8());

    // Each barcode seed starts with a key-selecting byte, which fuzz_barcode reduces modulo its
    // key table's length, followed by a code suggested for that symbology.
    int index = 0;
    for (const auto& [key, label] : SYMBOLOGIES) {
        QByteArray seed(1, static_cast<char>(index));
        seed += suggest_code(key, 7).toUtf8();
        write_file(out.filePath(QStringLiteral("barcode/%1").arg(key)), seed);
        ++index;
    }
    // Byte 6 picks "QR" in fuzz_barcode's key table, here with multi-line, non-ASCII text.
    write_file(out.filePath("barcode/qr_text"), QByteArray(1, 6) + QStringLiteral("Señal → ✓ 😀\nlínea").toUtf8());
    return 0;
}
