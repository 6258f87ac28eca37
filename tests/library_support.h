#pragma once
// The library's entries as a test reaches them: through the list's model and
// view, as the user sees them.

#include <QAbstractItemModel>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QListView>
#include <QPixmap>
#include <QStringList>
#include <QTest>

#include "ui/library/library.h"

inline int entry_count(const LibraryWindow& library) {
    return library.list()->model()->rowCount();
}

inline QModelIndex entry_index(const LibraryWindow& library, int row) {
    return library.list()->model()->index(row, 0);
}

inline QString entry_text_at(const LibraryWindow& library, int row) {
    return entry_index(library, row).data(Qt::DisplayRole).toString();
}

inline qint64 entry_id(const LibraryWindow& library, int row) {
    return entry_index(library, row).data(Qt::UserRole).value<qint64>();
}

// The row of design `id`, or -1 when it is not listed.
inline int entry_row(const LibraryWindow& library, qint64 id) {
    for (int row = 0; row < entry_count(library); ++row) {
        if (entry_id(library, row) == id) return row;
    }
    return -1;
}

// The first line (the name) of every entry, in order.
inline QStringList entry_names(const LibraryWindow& library) {
    QStringList names;
    for (int row = 0; row < entry_count(library); ++row)
        names << entry_text_at(library, row).section(QLatin1Char('\n'), 0, 0);
    return names;
}

// Selects entry `row` as a click does (the only selected entry).
inline void select_entry(const LibraryWindow& library, int row) {
    library.list()->selectionModel()->setCurrentIndex(entry_index(library, row),
                                                      QItemSelectionModel::ClearAndSelect);
}

inline bool entry_selected(const LibraryWindow& library, int row) {
    return library.list()->selectionModel()->isSelected(entry_index(library, row));
}

// The image of the icon entry `row` shows once its thumbnail is drawn: shows
// the window, scrolls the entry into view and waits for the drawing. A null
// image when it is not drawn within 10 s.
inline QImage entry_thumbnail(LibraryWindow& library, int row) {
    if (!library.isVisible()) library.show();
    if (!QTest::qWaitForWindowExposed(&library)) return {};
    const QModelIndex index = entry_index(library, row);
    library.list()->scrollTo(index);
    const bool drawn = QTest::qWaitFor(
        [&] { return !index.data(LibraryModel::ThumbnailRole).value<QPixmap>().isNull(); }, 10000);
    if (!drawn) return {};
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) return {};
    return icon.pixmap(sizes.first()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Lets the library draw every thumbnail it has been asked for.
inline bool thumbnails_settled(const LibraryWindow& library) {
    return QTest::qWaitFor([&] { return library.model()->pending_thumbnails() == 0; }, 10000);
}
