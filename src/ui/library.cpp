/*
 * Draws design thumbnails, caches them, and fills the start window's icon grid. _reload lists the
 * designs matching the trimmed search text and loads each one's document. It gets the thumbnail
 * from ThumbnailCache, which redraws only when the size or the document's SHA-256 has changed, and
 * adds an item that carries the design id. The open, duplicate and delete actions read that id
 * from the single selected item; duplicate and delete write to the database and then reload. The
 * cache is pruned only after an unfiltered listing, and a deleted id is forgotten directly.
 */
#include "ui/library.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>
#include <utility>

#include "db.h"
#include "i18n.h"
#include "ui/designer.h"
#include "ui/dialogs.h"
#include "document/design_renderer.h"
#include "document/items.h"
#include "ui/lang_menu.h"
#include "ui/qt_helpers.h"

namespace {

// nearbyint rounds half to even under the default rounding mode. NaN,
// negative and tiny products all end as the 1-pixel minimum.
int to_px(double value) {
    // The negated comparison also catches NaN, which fails every comparison. For example 0.4 and
    // NaN both give 1.
    if (!(value >= 1.0)) return 1;
    // nearbyint sends halves to even, so 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(value));
}

const QSize ICON_SIZE(200, 150);
const QSize ENTRY_SIZE(220, 210);
constexpr int LIST_SPACING_PX = 14;

QByteArray document_hash(const QString& data_json) {
    // Hash the UTF-16 text as it is held: no conversion per design and reload.
    const QByteArrayView bytes(reinterpret_cast<const char*>(data_json.utf16()),
                               data_json.size() * qsizetype(sizeof(char16_t)));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

QSize thumbnail_size(double width_mm, double height_mm, int max_px) {
    // The scale is the smaller of the two pixels-per-millimetre ratios, so the longer side fills
    // max_px. For 50×25 mm at 220: min(4.4, 8.8) = 4.4, which gives 220×110. For a 0 mm height:
    // min(4.4, 220) = 4.4, and 0×4.4 is raised to 1 pixel.
    const double scale = std::min(max_px / std::max(width_mm, 1.0), max_px / std::max(height_mm, 1.0));
    return QSize(to_px(width_mm * scale), to_px(height_mm * scale));
}

QPixmap make_thumbnail(double width_mm, double height_mm, const QString& data_json, int max_px) {
    // A damaged document stops the reading; what was read before is drawn.
    LabelDesign design{width_mm, height_mm, read_records(data_json).records};
    // The image is rendered directly at the thumbnail's pixel size, then converted to a pixmap.
    return QPixmap::fromImage(DesignRenderer(design).image(thumbnail_size(width_mm, height_mm, max_px)));
}

QString format_mm(double value_mm) {
    // The rounding is done before formatting, and 'f' with 0 decimals prints just the whole
    // number.
    return QString::number(std::nearbyint(value_mm), 'f', 0);
}

QString format_date(qint64 epoch_seconds) {
    // The timestamp is read in the machine's local time zone, so the day shown depends on it.
    return QDateTime::fromSecsSinceEpoch(epoch_seconds, Qt::LocalTime).toString(QStringLiteral("dd/MM/yyyy"));
}

QString entry_text(const DesignListing& row) {
    return row.name + QLatin1Char('\n') + format_mm(row.width_mm) + QChar(0x00D7) + format_mm(row.height_mm) +
           QStringLiteral(" mm \u00B7 ") + format_date(row.updated_at);
}

QPixmap ThumbnailCache::get(qint64 id, double width_mm, double height_mm, const QString& data_json) {
    // The hash is needed for the comparison below, so every call hashes the document, even on a
    // hit.
    QByteArray hash = document_hash(data_json);
    const auto found = _entries.find(id);
    // The sizes are compared exactly, so any change in either dimension forces a redraw.
    if (found != _entries.end() && found->second.width_mm == width_mm &&
        found->second.height_mm == height_mm && found->second.doc_hash == hash) {
        return found->second.pixmap;
    }
    QPixmap pixmap = make_thumbnail(width_mm, height_mm, data_json);
    // Only misses are counted, so renders() minus the calls shows how many thumbnails were reused.
    ++_renders;
    // One entry per id: a changed design replaces its old thumbnail.
    _entries[id] = Entry{width_mm, height_mm, std::move(hash), pixmap};
    return pixmap;
}

void ThumbnailCache::keep_only(const std::vector<qint64>& ids) {
    // A set makes each membership check constant time; duplicate ids in `ids` do no harm.
    const std::unordered_set<qint64> keep(ids.begin(), ids.end());
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (keep.count(it->first) == 0) {
            // erase returns the next iterator, so the loop must not also advance after erasing.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void ThumbnailCache::forget(qint64 id) {
    // Erasing an id that is not stored does nothing.
    _entries.erase(id);
}

// Builds the widgets, connects each signal through guarded, then fills the list once. Store errors
// from that first fill leave the constructor.
LibraryWindow::LibraryWindow(Database& db, OpenDesignCallback open_design_callback,
                             NewDesignCallback new_design_callback, QWidget* parent)
    : QMainWindow(parent),
      open_design_callback(std::move(open_design_callback)),
      new_design_callback(std::move(new_design_callback)),
      _db(db) {
    setWindowTitle(i18n::tr(QStringLiteral("Orlimba — Mis etiquetas")));
    resize(860, 600);
    lang_menu::add_language_menu(this);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout();
    // The translated title is HTML-escaped because it is placed inside <b> markup.
    auto* title = new QLabel(
        QStringLiteral("<b>%1</b>").arg(i18n::tr(QStringLiteral("Mis etiquetas guardadas")).toHtmlEscaped()),
        central);
    top->addWidget(title);
    top->addStretch(1);
    _search = new QLineEdit(central);
    _search->setPlaceholderText(i18n::tr(QStringLiteral("Buscar etiqueta por nombre…")));
    // Stretch 2 against the title's stretch of 1 gives the search field most of the free width.
    top->addWidget(_search, 2);
    _new_button = new QPushButton(i18n::tr(QStringLiteral("＋ Nueva etiqueta")), central);
    top->addWidget(_new_button);
    layout->addLayout(top);

    _list = new QListWidget(central);
    _list->setViewMode(QListView::IconMode);
    _list->setIconSize(ICON_SIZE);
    _list->setResizeMode(QListView::Adjust);
    _list->setSpacing(LIST_SPACING_PX);
    // After the view mode: IconMode switches movement to Free.
    _list->setMovement(QListView::Static);
    _list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(_list, 1);

    _empty = new QLabel(
        i18n::tr(QStringLiteral(
            "Todavía no tienes etiquetas guardadas.\nPulsa “＋ Nueva etiqueta” para crear la primera.")),
        central);
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setStyleSheet(QStringLiteral("color:#888; font-size:14px;"));
    layout->addWidget(_empty);

    auto* actions = new QHBoxLayout();
    actions->addStretch();
    _open_button = new QPushButton(i18n::tr(QStringLiteral("Abrir")), central);
    _duplicate_button = new QPushButton(i18n::tr(QStringLiteral("Duplicar")), central);
    _delete_button = new QPushButton(i18n::tr(QStringLiteral("Eliminar")), central);
    actions->addWidget(_open_button);
    actions->addWidget(_duplicate_button);
    actions->addWidget(_delete_button);
    layout->addLayout(actions);

    setCentralWidget(central);

    // Every keystroke runs a full reload: a new database query and one document fetch per row.
    // Unchanged thumbnails come from the cache.
    connect(_search, &QLineEdit::textChanged, this, [this] { guarded([this] { _reload(); }); });
    connect(_new_button, &QPushButton::clicked, this, [this] { guarded([this] { _create_new(); }); });
    // Double-click opens through the current selection, not the clicked item passed by the signal.
    connect(_list, &QListWidget::itemDoubleClicked, this, [this] { guarded([this] { _open_selected(); }); });
    connect(_open_button, &QPushButton::clicked, this, [this] { guarded([this] { _open_selected(); }); });
    connect(_duplicate_button, &QPushButton::clicked, this,
            [this] { guarded([this] { _duplicate_selected(); }); });
    connect(_delete_button, &QPushButton::clicked, this, [this] { guarded([this] { _delete_selected(); }); });

    // Initial fill; the search field is still empty, so this listing also prunes the cache.
    _reload();
}

void LibraryWindow::refresh() {
    _reload();
}

void LibraryWindow::_reload() {
    // clear() deletes the previous items, so no item pointer survives a reload.
    _list->clear();
    // Trimming makes a search of spaces only count as no filter, which also enables the pruning
    // below.
    const QString query = _search->text().trimmed();
    const std::vector<DesignListing> rows = _db.list_designs(query);

    const bool empty = rows.empty();
    _empty->setVisible(empty);
    _list->setVisible(!empty);

    std::vector<qint64> listed;
    listed.reserve(rows.size());
    for (const DesignListing& row : rows) {
        // A second query per row fetches the document text that the listing does not carry.
        const std::optional<DesignRow> design = _db.get_design(row.id);
        // Gone since the listing (another process deleted it): nothing to show or open.
        if (!design) continue;
        auto* entry = new QListWidgetItem(
            QIcon(_thumbnail(row.id, row.width_mm, row.height_mm, design->data)), entry_text(row));
        // The id rides in Qt::UserRole, where _selected_id reads it back.
        entry->setData(Qt::UserRole, QVariant::fromValue<qint64>(row.id));
        entry->setTextAlignment(Qt::AlignHCenter);
        // A fixed size hint gives every cell the same 220×210 box, with room for the icon and the
        // two text lines.
        entry->setSizeHint(ENTRY_SIZE);
        _list->addItem(entry);
        listed.push_back(row.id);
    }
    // Only a listing of every design tells which thumbnails belong to designs
    // that are gone; a filtered one keeps the others for when the filter goes.
    if (query.isEmpty()) _thumbnails.keep_only(listed);
}

QPixmap LibraryWindow::_thumbnail(qint64 design_id, double width_mm, double height_mm,
                                  const QString& data_json) {
    return _thumbnails.get(design_id, width_mm, height_mm, data_json);
}

std::optional<qint64> LibraryWindow::_selected_id() const {
    const QList<QListWidgetItem*> selected = _list->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    // Single selection mode allows at most one selected item, so the first is the only one.
    return selected.first()->data(Qt::UserRole).value<qint64>();
}

void LibraryWindow::_open_selected() {
    const std::optional<qint64> id = _selected_id();
    // With no selection or no callback set, nothing happens.
    if (id && open_design_callback) open_design_callback(*id);
}

void LibraryWindow::_create_new() {
    if (new_design_callback) new_design_callback();
}

void LibraryWindow::_duplicate_selected() {
    const std::optional<qint64> id = _selected_id();
    if (!id) return;
    const std::optional<DesignRow> design = _db.get_design(*id);
    // The design may have been deleted since the listing; then there is nothing to copy.
    if (!design) return;
    // The copy gets the translated suffix and the same size and document under a new id. Its
    // thumbnail is drawn on the reload.
    _db.save_design(design->name + i18n::tr(QStringLiteral(" (copia)")), design->width_mm, design->height_mm,
                    design->data);
    _reload();
}

void LibraryWindow::_delete_selected() {
    const std::optional<qint64> id = _selected_id();
    if (!id) return;
    const std::optional<DesignRow> design = _db.get_design(*id);
    if (!design) return;
    // The placeholder is replaced after translation, so a translation must keep "{name}" intact.
    const QString text = i18n::tr(QStringLiteral("¿Eliminar la etiqueta “{name}”?"))
                             .replace(QStringLiteral("{name}"), design->name);
    const QMessageBox::StandardButton answer =
        dialogs().question(this, i18n::tr(QStringLiteral("Eliminar")), text,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Any answer other than Yes, including closing the dialog, keeps the design.
    if (answer != QMessageBox::Yes) return;
    _db.delete_design(*id);
    // Forgotten directly because a filtered reload does not prune the cache.
    _thumbnails.forget(*id);
    _reload();
}

void LibraryWindow::closeEvent(QCloseEvent* event) {
    // Asks the event loop to exit; accepting still lets this window close.
    QCoreApplication::quit();
    event->accept();
}
