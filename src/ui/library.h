#pragma once
// The start window: the saved designs as a grid of thumbnails, newest first,
// filtered by name while the user types, with open, duplicate, delete and new.

#include <QByteArray>
#include <QMainWindow>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class Database;
struct DesignListing;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Longer side of a thumbnail, in pixels.
constexpr int THUMBNAIL_MAX_PX = 220;

// Pixel size of the thumbnail of a width_mm × height_mm label: the scale
// (pixels per millimetre) counts every side as at least 1 mm, the products are
// rounded half to even, and neither side is ever below 1 pixel.
QSize thumbnail_size(double width_mm, double height_mm, int max_px = THUMBNAIL_MAX_PX);

// Draws a design document into a fresh thumbnail through a temporary
// LabelScene. A document that cannot be read in full gives the elements read
// before the damage, or the white label alone; this never throws for a bad
// document.
QPixmap make_thumbnail(double width_mm, double height_mm, const QString& data_json,
                       int max_px = THUMBNAIL_MAX_PX);

// A size in millimetres as shown in the library: the nearest whole number,
// halves going to the even neighbour (52.5 → "52", 29.7 → "30").
QString format_mm(double value_mm);

// Seconds since the Unix epoch as the local date "dd/mm/yyyy".
QString format_date(qint64 epoch_seconds);

// The two lines under a thumbnail: the name, then "50×25 mm · 14/12/2024".
QString entry_text(const DesignListing& row);

// Thumbnails already drawn, one per design id. A stored thumbnail is reused
// only while the design's size and document (by its SHA-256) are the ones it
// was drawn from, so a reused thumbnail is the very pixmap a fresh drawing
// gives. Memory: at most one pixmap per stored design, shared (not copied)
// with the list's icons.
class ThumbnailCache {
public:
    // The thumbnail of design `id`, drawn now only when not stored yet for
    // this size and document.
    QPixmap get(qint64 id, double width_mm, double height_mm, const QString& data_json);

    // Forgets the thumbnails of every design not in `ids` (call it after a
    // listing that showed every stored design).
    void keep_only(const std::vector<qint64>& ids);
    void forget(qint64 id);
    void clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    // How many thumbnails were drawn (not reused) since construction.
    qint64 renders() const { return _renders; }

private:
    struct Entry {
        double width_mm = 0;
        double height_mm = 0;
        QByteArray doc_hash;
        QPixmap pixmap;
    };
    std::unordered_map<qint64, Entry> _entries;
    qint64 _renders = 0;
};

class LibraryWindow : public QMainWindow {
    Q_OBJECT

public:
    using OpenDesignCallback = std::function<void(qint64 design_id)>;
    using NewDesignCallback = std::function<void()>;

    // Builds the window and fills the list once (store errors propagate).
    // `db` must outlive the window, which never closes it.
    LibraryWindow(Database& db, OpenDesignCallback open_design_callback,
                  NewDesignCallback new_design_callback, QWidget* parent = nullptr);

    // Reloads the list from the store; store errors propagate.
    void refresh();

    QLineEdit* search_field() const { return _search; }
    QListWidget* list() const { return _list; }
    QLabel* empty_label() const { return _empty; }
    QPushButton* new_button() const { return _new_button; }
    QPushButton* open_button() const { return _open_button; }
    QPushButton* duplicate_button() const { return _duplicate_button; }
    QPushButton* delete_button() const { return _delete_button; }
    const ThumbnailCache& thumbnail_cache() const { return _thumbnails; }

    // Called with the id of the design the user opens.
    OpenDesignCallback open_design_callback;
    // Called when the user asks for a new label.
    NewDesignCallback new_design_callback;

protected:
    // Any close of the library ends the program: asks the application to
    // quit, then lets the window close.
    void closeEvent(QCloseEvent* event) override;

private:
    void _reload();
    QPixmap _thumbnail(qint64 design_id, double width_mm, double height_mm, const QString& data_json);
    std::optional<qint64> _selected_id() const;
    void _open_selected();
    void _create_new();
    void _duplicate_selected();
    void _delete_selected();

    Database& _db;
    ThumbnailCache _thumbnails;

    QLineEdit* _search = nullptr;
    QListWidget* _list = nullptr;
    QLabel* _empty = nullptr;
    QPushButton* _new_button = nullptr;
    QPushButton* _open_button = nullptr;
    QPushButton* _duplicate_button = nullptr;
    QPushButton* _delete_button = nullptr;
};
