#pragma once
// The library's list: the store's listing (id, name, size, date; never the
// documents) filtered in memory by the search text, with thumbnails drawn
// only for the entries a view shows, a few at a time while the program is idle.

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "store/database.h"
#include "jobs/thumbnails.h"

// A size in millimetres as shown in the library: the nearest whole number,
// halves going to the even neighbour (52.5 → "52", 29.7 → "30").
QString format_mm(double value_mm);

// Seconds since the Unix epoch as the local date "dd/mm/yyyy".
QString format_date(qint64 epoch_seconds);

// The two lines under a thumbnail: the name, then "50×25 mm · 14/12/2024".
QString entry_text(const DesignListing& row);

class LibraryModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        // The design's id (qint64); also under Qt::UserRole.
        IdRole = Qt::UserRole,
        // The design's current thumbnail (QPixmap), or a null pixmap while it
        // is not drawn or not checked against the store yet.
        ThumbnailRole = Qt::UserRole + 1,
    };

    // `db` and `thumbnails` must outlive the model.
    LibraryModel(Database& db, ThumbnailCache& thumbnails, QObject* parent = nullptr);

    // Reads the listing again (one query; store errors propagate) and
    // applies the current filter. Thumbnails are checked again as they are shown.
    void reload();
    // Shows only the designs whose names match `text` (trimmed; case and
    // accents ignored, as the store matches).
    void set_filter(const QString& text);
    const QString& filter() const { return _filter; }

    // Designs in the store at the last reload, and how many are shown.
    int stored_count() const { return int(_all.size()); }
    // The shown row of design `id`, or -1.
    int row_of(qint64 id) const;
    // The ids of every design in the store at the last reload.
    std::vector<qint64> stored_ids() const;
    // Whether design `id` was in the store at the last reload.
    bool is_stored(qint64 id) const;
    qint64 id_at(int row) const;

    // Tells whether a shown row is on screen now; thumbnails are drawn only
    // for rows it accepts. Without it every requested row is drawn.
    std::function<bool(int row)> row_visible;
    // Longest time one idle slice spends on thumbnails, in milliseconds.
    int slice_ms = 5;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Thumbnails asked for and not drawn yet.
    int pending_thumbnails() const { return int(_queue.size()); }

signals:
    // Every thumbnail asked for so far is drawn (or found gone): the queue ran empty.
    void thumbnails_drawn();

private:
    struct Entry {
        DesignListing row;
        QString folded_name;
        // Built when first shown: the date follows the time zone of then.
        mutable QString text;
        // The memory cache's thumbnail was checked against the stored
        // document since the last reload.
        mutable bool checked = false;
    };

    void _request(int row) const;
    void _work();
    void _apply_filter();
    const QIcon& _placeholder(const DesignListing& row) const;

    Database& _db;
    ThumbnailCache& _thumbnails;
    std::vector<Entry> _all;
    std::vector<int> _shown;         // indices into _all
    std::vector<int> _shown_row_of;  // by index into _all: its shown row, or -1
    QString _filter;
    QString _folded_filter;

    // Entries asked for by the view (indices into _all), oldest first, each once.
    mutable std::deque<int> _queue;
    mutable std::vector<bool> _queued;
    mutable QTimer _timer;
    mutable QHash<quint64, QIcon> _placeholders;
};
