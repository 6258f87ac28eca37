#include "jobs/thumbnails.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>
#include <unordered_set>
#include <utility>

#include "render/output.h"
#include "scene/design_renderer.h"
#include "model/records.h"

namespace {

// Raised whenever the drawing of labels changes, so files drawn the old way
// are not taken for current ones.
constexpr char DRAWING_VERSION[] = "orlimba-thumbnail-1";

// The PNG text chunk that holds a file's key.
const QString KEY_TEXT = QStringLiteral("orlimba-key");

// nearbyint rounds half to even under the default rounding mode. NaN,
// negative and tiny products all end as the 1-pixel minimum.
int to_px(double value) {
    if (!(value >= 1.0)) return 1;
    return static_cast<int>(std::nearbyint(value));
}

void add_double(QCryptographicHash& hash, double value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    hash.addData(QByteArrayView(bytes, sizeof bytes));
}

qint64 pixel_bytes(const QPixmap& pixmap) {
    return qint64(pixmap.width()) * pixmap.height() * 4;
}

// A cache that cannot be written only costs drawing again next time, so
// failures here are not reported.
void write_png(const QString& folder, const QString& path, const QString& hex, const QImage& image) {
    if (!QDir().mkpath(folder)) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    QImageWriter writer(&file, "png");
    writer.setText(KEY_TEXT, hex);
    // Qt maps 80 to zlib level 1, the fastest that compresses: thumbnails are
    // mostly white and shrink well even so.
    writer.setQuality(80);
    if (!writer.write(image)) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

}  // namespace

QSize thumbnail_size(double width_mm, double height_mm, int max_px) {
    const double scale = std::min(max_px / std::max(width_mm, 1.0), max_px / std::max(height_mm, 1.0));
    return QSize(to_px(width_mm * scale), to_px(height_mm * scale));
}

QImage make_thumbnail_image(double width_mm, double height_mm, const QString& data_json, int max_px) {
    // A damaged document stops the reading; what was read before is drawn.
    const LabelDesign design{width_mm, height_mm, read_records(data_json).records};
    DesignRenderer renderer(design);
    const QSize size = thumbnail_size(width_mm, height_mm, max_px);
    // The resolution the thumbnail is drawn at, recorded like any label image's.
    const double dpi = size.width() / std::max(width_mm, 1.0) * 25.4;
    QImage image = output::render_image(size, dpi, [&renderer](QPainter* painter, const QRectF& target) {
        renderer.render(painter, target);
    });
    if (image.isNull()) throw std::bad_alloc();
    return image;
}

QPixmap make_thumbnail(double width_mm, double height_mm, const QString& data_json, int max_px) {
    return QPixmap::fromImage(make_thumbnail_image(width_mm, height_mm, data_json, max_px));
}

QByteArray thumbnail_key(double width_mm, double height_mm, const QString& data_json) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(DRAWING_VERSION));
    add_double(hash, width_mm);
    add_double(hash, height_mm);
    // The UTF-16 text as it is held: no conversion per design.
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(data_json.utf16()),
                                data_json.size() * qsizetype(sizeof(char16_t))));
    return hash.result();
}

ThumbnailCache::ThumbnailCache(QString folder, qint64 memory_bytes) : _folder(std::move(folder)) {
    _memory.setMaxCost(memory_bytes);
    // One writer: files of one id are never written by two threads at once.
    _writer.setMaxThreadCount(1);
}

ThumbnailCache::~ThumbnailCache() {
    wait_for_writes();
}

QString ThumbnailCache::default_folder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty()) return {};
    return QDir(base).filePath(QStringLiteral("thumbnails"));
}

QString ThumbnailCache::file_of(qint64 id) const {
    return QDir(_folder).filePath(QString::number(id) + QStringLiteral(".png"));
}

void ThumbnailCache::wait_for_writes() const {
    _writer.waitForDone();
}

QPixmap ThumbnailCache::get(qint64 id, double width_mm, double height_mm, const QString& data_json) {
    QByteArray key = thumbnail_key(width_mm, height_mm, data_json);
    if (const Entry* held = _memory.object(id); held && held->key == key) return held->pixmap;

    const QSize size = thumbnail_size(width_mm, height_mm);
    QImage image = _read_file(id, key, size);
    if (image.isNull()) {
        image = make_thumbnail_image(width_mm, height_mm, data_json);
        ++_renders;
        _write_file(id, key, image);
    } else {
        ++_disk_reads;
    }
    auto entry = std::make_unique<Entry>();
    entry->key = std::move(key);
    entry->pixmap = QPixmap::fromImage(image);
    entry->icon = QIcon(entry->pixmap);
    QPixmap pixmap = entry->pixmap;
    // One entry per id: a changed design replaces its old thumbnail.
    _memory.insert(id, entry.release(), std::max<qint64>(1, pixel_bytes(pixmap)));
    return pixmap;
}

const QIcon* ThumbnailCache::icon(qint64 id) const {
    const Entry* held = _memory.object(id);
    return held ? &held->icon : nullptr;
}

const QPixmap* ThumbnailCache::pixmap(qint64 id) const {
    const Entry* held = _memory.object(id);
    return held ? &held->pixmap : nullptr;
}

void ThumbnailCache::keep_only(const std::vector<qint64>& ids) {
    const std::unordered_set<qint64> keep(ids.begin(), ids.end());
    for (const qint64 id : _memory.keys()) {
        if (keep.count(id) == 0) _memory.remove(id);
    }
}

void ThumbnailCache::forget(qint64 id) {
    _memory.remove(id);
    if (_folder.isEmpty()) return;
    const QString path = file_of(id);
    _writer.start([path] { QFile::remove(path); });
}

QImage ThumbnailCache::_read_file(qint64 id, const QByteArray& key, const QSize& size) {
    if (_folder.isEmpty()) return {};
    QImageReader reader(file_of(id), "png");
    // The key and the size come from the header: a stale file is not decoded.
    if (!reader.canRead() || reader.text(KEY_TEXT) != QString::fromLatin1(key.toHex()) ||
        reader.size() != size)
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.size() != size) return {};
    return image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
}

void ThumbnailCache::_write_file(qint64 id, const QByteArray& key, const QImage& image) {
    if (_folder.isEmpty()) return;
    const QString folder = _folder;
    const QString path = file_of(id);
    const QString hex = QString::fromLatin1(key.toHex());
    ++_pending_writes;
    // The image is shared, not copied; nothing writes to it afterwards.
    _writer.start([folder, path, hex, image, pending = _pending] {
        write_png(folder, path, hex, image);
        --*pending;
    });
}
