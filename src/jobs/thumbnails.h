#pragma once
// Thumbnails of stored designs: drawn through a temporary LabelScene, kept in
// a memory cache of fixed size and in a folder of the user's cache, both keyed
// by the design's id and a hash of everything the drawing depends on.

#include <QByteArray>
#include <QCache>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <vector>

// Longer side of a thumbnail, in pixels.
constexpr int THUMBNAIL_MAX_PX = 220;

// The memory cache's cap, in bytes of pixels.
constexpr qint64 THUMBNAIL_MEMORY_BYTES = 64LL * 1024 * 1024;

// Pixel size of the thumbnail of a width_mm × height_mm label: the scale
// (pixels per millimetre) counts every side as at least 1 mm, the products are
// rounded half to even, and neither side is ever below 1 pixel.
QSize thumbnail_size(double width_mm, double height_mm, int max_px = THUMBNAIL_MAX_PX);

// Draws a design document into a fresh thumbnail through a temporary
// LabelScene. A document that cannot be read in full gives the elements read
// before the damage, or the white label alone; this never throws for a bad
// document.
QImage make_thumbnail_image(double width_mm, double height_mm, const QString& data_json,
                            int max_px = THUMBNAIL_MAX_PX);
QPixmap make_thumbnail(double width_mm, double height_mm, const QString& data_json,
                       int max_px = THUMBNAIL_MAX_PX);

// What a thumbnail is drawn from, as a hash: the size, the document and the
// version of the drawing. Two equal keys give the same pixels.
QByteArray thumbnail_key(double width_mm, double height_mm, const QString& data_json);

// Thumbnails already drawn. In memory: at most THUMBNAIL_MEMORY_BYTES of
// pixels, the least recently used going first. On disk: one PNG per design
// id in `folder`, holding its key; a file that cannot be read, is of the wrong
// size or holds another key is ignored and replaced. The folder may be deleted
// at any time. Files are written on a thread of their own.
class ThumbnailCache {
public:
    // `folder` empty: no disk cache.
    explicit ThumbnailCache(QString folder = default_folder(), qint64 memory_bytes = THUMBNAIL_MEMORY_BYTES);
    ~ThumbnailCache();
    ThumbnailCache(const ThumbnailCache&) = delete;
    ThumbnailCache& operator=(const ThumbnailCache&) = delete;

    // "thumbnails" in the user's cache folder (XDG cache on Linux).
    static QString default_folder();

    // The thumbnail of design `id` drawn from `width_mm`, `height_mm` and
    // `data_json`: from memory, else from disk, else drawn now (and written).
    QPixmap get(qint64 id, double width_mm, double height_mm, const QString& data_json);

    // The last thumbnail held in memory for `id`, whatever it was drawn
    // from, as an icon for a list; nullptr when none is held.
    const QIcon* icon(qint64 id) const;
    const QPixmap* pixmap(qint64 id) const;

    // Forgets the thumbnails in memory of every design not in `ids` (call it
    // after a listing that showed every stored design).
    void keep_only(const std::vector<qint64>& ids);
    void forget(qint64 id);

    // Thumbnails held in memory.
    std::size_t size() const { return std::size_t(_memory.count()); }
    // How many thumbnails were drawn (not found in memory or on disk).
    qint64 renders() const { return _renders; }
    // How many were read from disk.
    qint64 disk_reads() const { return _disk_reads; }
    const QString& folder() const { return _folder; }
    // The disk file of design `id`.
    QString file_of(qint64 id) const;
    // Blocks until every file write has finished.
    void wait_for_writes() const;
    // Whether enough files wait to be written that drawing more should wait:
    // each waiting file holds its pixels.
    bool writes_backlogged() const { return _pending_writes.load() >= MAX_PENDING_WRITES; }

private:
    struct Entry {
        QByteArray key;
        QPixmap pixmap;
        QIcon icon;
    };
    QImage _read_file(qint64 id, const QByteArray& key, const QSize& size);
    void _write_file(qint64 id, const QByteArray& key, const QImage& image);

    QString _folder;
    // QCache's lookups count as use, so they need a non-const cache.
    mutable QCache<qint64, Entry> _memory;
    mutable QThreadPool _writer;
    static constexpr int MAX_PENDING_WRITES = 16;
    std::shared_ptr<std::atomic<int>> _pending = std::make_shared<std::atomic<int>>(0);
    std::atomic<int>& _pending_writes = *_pending;
    qint64 _renders = 0;
    qint64 _disk_reads = 0;
};
