/*
 * Holds the store's design listing in memory and shows, as a list model, the entries whose folded
 * names match the search text. `_all` keeps every listed design, `_shown` maps each shown row to
 * its index in `_all`, and `_shown_row_of` maps back the other way. Painting a row asks data() for
 * its DecorationRole, which queues that entry. A zero-interval single-shot timer then runs _work,
 * which reads each queued design from the store and hands it to the thumbnail cache, a slice at a
 * time. reload() rebuilds the queue and its flags along with `_all`, so queued indices always
 * point into the current listing.
 */
#include "jobs/library_model.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/search_text.h"
#include "base/guarded.h"

namespace {

// The size hint every entry reports (SizeHintRole), whatever its label's shape.
const QSize ENTRY_SIZE(220, 210);
// How long drawing pauses while files wait to be written.
constexpr int WRITE_WAIT_MS = 5;

}  // namespace

QString format_mm(double value_mm) {
    // nearbyint follows the floating-point rounding mode, which gives the ties-to-even result
    // under the default mode; the 'f', 0 format then prints the whole number without decimals.
    return QString::number(std::nearbyint(value_mm), 'f', 0);
}

QString format_date(qint64 epoch_seconds) {
    // Local time, so the same stored second can show as a different day on computers in different
    // time zones.
    return QDateTime::fromSecsSinceEpoch(epoch_seconds, Qt::LocalTime).toString(QStringLiteral("dd/MM/yyyy"));
}

// For example, "Queso" at 50.0 × 25.4 mm gives "Queso", a line break, then "50×25 mm · " and the
// date.
QString entry_text(const DesignListing& row) {
    return row.name + QLatin1Char('\n') + format_mm(row.width_mm) + QChar(0x00D7) + format_mm(row.height_mm) +
           QStringLiteral(" mm \u00B7 ") + format_date(row.updated_at);
}

LibraryModel::LibraryModel(Database& db, ThumbnailCache& thumbnails, QObject* parent)
    : QAbstractListModel(parent), _db(db), _thumbnails(thumbnails) {
    _timer.setSingleShot(true);
    // Zero: runs once the events waiting now (keys, scrolling, painting) are handled.
    _timer.setInterval(0);
    // A single-shot timer fires once per start; _work starts it again while work is left.
    connect(&_timer, &QTimer::timeout, this, [this] { guarded([this] { _work(); }); });
}

void LibraryModel::reload() {
    // The query runs before beginResetModel, so a store error thrown here leaves the model and its
    // views as they were.
    std::vector<DesignListing> rows = _db.list_designs();
    beginResetModel();
    _all.clear();
    _all.reserve(rows.size());
    for (DesignListing& row : rows) {
        Entry entry;
        // Folded before the row is moved out of `rows`, which would leave row.name empty.
        entry.folded_name = search_text::fold(row.name);
        entry.row = std::move(row);
        _all.push_back(std::move(entry));
    }
    // Old queued indices point into the previous listing, so the queue goes. The fresh entries
    // also start with `checked` false.
    _queue.clear();
    _queued.assign(_all.size(), false);
    _apply_filter();
    endResetModel();
}

void LibraryModel::set_filter(const QString& text) {
    const QString trimmed = text.trimmed();
    // An unchanged trimmed text, such as one more trailing space, returns without resetting the
    // view.
    if (trimmed == _filter) return;
    beginResetModel();
    _filter = trimmed;
    _apply_filter();
    endResetModel();
}

void LibraryModel::_apply_filter() {
    _folded_filter = search_text::fold(_filter);
    _shown.clear();
    // -1 marks an entry the filter hides; _work skips queued entries with it.
    _shown_row_of.assign(_all.size(), -1);
    for (int i = 0; i < int(_all.size()); ++i) {
        if (!search_text::matches(_all[std::size_t(i)].folded_name, _folded_filter)) continue;
        _shown_row_of[std::size_t(i)] = int(_shown.size());
        _shown.push_back(i);
    }
}

// A linear scan of the shown rows; -1 also when the design is stored but filtered out.
int LibraryModel::row_of(qint64 id) const {
    for (int row = 0; row < int(_shown.size()); ++row) {
        if (_all[std::size_t(_shown[std::size_t(row)])].row.id == id) return row;
    }
    return -1;
}

std::vector<qint64> LibraryModel::stored_ids() const {
    std::vector<qint64> ids;
    ids.reserve(_all.size());
    for (const Entry& entry : _all) ids.push_back(entry.row.id);
    return ids;
}

// Scans every stored entry, whatever the filter shows.
bool LibraryModel::is_stored(qint64 id) const {
    for (const Entry& entry : _all) {
        if (entry.row.id == id) return true;
    }
    return false;
}

// `row` must be a shown row, from 0 to rowCount() - 1; it is not checked here.
qint64 LibraryModel::id_at(int row) const {
    return _all[std::size_t(_shown[std::size_t(row)])].row.id;
}

int LibraryModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no entry has children.
    return parent.isValid() ? 0 : int(_shown.size());
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(_shown.size())) return {};
    const int at = _shown[std::size_t(index.row())];
    const Entry& entry = _all[std::size_t(at)];
    switch (role) {
        case Qt::DisplayRole:
            if (entry.text.isNull()) entry.text = entry_text(entry.row);
            return entry.text;
        case IdRole:
            return QVariant::fromValue<qint64>(entry.row.id);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignHCenter);
        case Qt::SizeHintRole:
            return ENTRY_SIZE;
        case Qt::DecorationRole: {
            // Asked for when the entry is painted: the time to draw it.
            const QIcon* icon = _thumbnails.icon(entry.row.id);
            // Queued while no cached icon exists or it has not been checked since the last reload;
            // _request ignores repeats.
            if (!icon || !entry.checked) _request(at);
            // Until checked, the last thumbnail drawn stands in: most often it is still right.
            return icon ? *icon : _placeholder(entry.row);
        }
        case ThumbnailRole: {
            // A pixmap only after the check, so users of this role never get a thumbnail that may
            // be stale.
            const QPixmap* pixmap = entry.checked ? _thumbnails.pixmap(entry.row.id) : nullptr;
            return pixmap ? *pixmap : QPixmap();
        }
        default:
            return {};
    }
}

// Const because data() calls it; the queue, flags and timer are mutable.
void LibraryModel::_request(int at) const {
    if (_queued[std::size_t(at)]) return;
    _queued[std::size_t(at)] = true;
    _queue.push_back(at);
    // An active timer is left alone, so a pending WRITE_WAIT_MS wait is not cut short to zero.
    if (!_timer.isActive()) _timer.start(0);
}

void LibraryModel::_work() {
    QElapsedTimer clock;
    clock.start();
    while (!_queue.empty() && clock.elapsed() < slice_ms) {
        if (_thumbnails.writes_backlogged()) {
            // Drawing waits for the disk: every file waiting holds its pixels.
            _timer.start(WRITE_WAIT_MS);
            return;
        }
        const int at = _queue.front();
        _queue.pop_front();
        // Cleared on leaving the queue, so the entry can be queued again when it is shown later.
        _queued[std::size_t(at)] = false;
        const int row = _shown_row_of[std::size_t(at)];
        // Filtered out or scrolled away since: drawn when it is shown again.
        if (row < 0 || (row_visible && !row_visible(row))) continue;
        Entry& entry = _all[std::size_t(at)];
        // Marked first: a store error must not ask for the same entry forever.
        entry.checked = true;
        std::optional<DesignRow> design;
        try {
            design = _db.get_design(entry.row.id);
        } catch (const DatabaseError& error) {
            // A store busy elsewhere: the entry keeps what it shows now.
            std::fprintf(stderr, "orlimba: thumbnail of design %lld: %s\n", entry.row.id, error.what());
            continue;
        }
        // Gone since the listing: it keeps its placeholder until the next reload.
        if (!design) continue;
        _thumbnails.get(entry.row.id, design->width_mm, design->height_mm, design->data);
        const QModelIndex changed = index(row);
        // The view asks again; with `checked` now set, data() returns the cache's icon and
        // ThumbnailRole its pixmap.
        emit dataChanged(changed, changed, {Qt::DecorationRole, ThumbnailRole});
    }
    if (!_queue.empty()) {
        // The slice ran out with work left: waiting events are handled before the next slice.
        _timer.start(0);
        return;
    }
    // Only when the queue is empty; a pause for writes returns earlier without this signal.
    emit thumbnails_drawn();
}

const QIcon& LibraryModel::_placeholder(const DesignListing& row) const {
    const QSize size = thumbnail_size(row.width_mm, row.height_mm);
    // Width in the high 32 bits and height in the low 32 bits, so each thumbnail size shares one
    // placeholder; 120 × 60 gives (120 << 32) | 60.
    const quint64 key = (quint64(quint32(size.width())) << 32) | quint32(size.height());
    auto found = _placeholders.find(key);
    if (found != _placeholders.end()) return *found;
    // The label's shape in a pale grey, until its drawing is ready.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0xf2, 0xf2, 0xf2));
    {
        QPainter painter(&image);
        painter.setPen(QColor(0xd0, 0xd0, 0xd0));
        // Shrunk by one pixel so the one-pixel outline lies inside the image on the right and
        // bottom.
        painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    }
    return *_placeholders.insert(key, QIcon(QPixmap::fromImage(image)));
}
