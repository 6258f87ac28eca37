/*
 * The start window shows the saved designs in a QListView backed by LibraryModel, with thumbnails
 * from a folder-backed ThumbnailCache. Search text goes to the model's filter. Model resets update
 * the empty-state text and the list's visibility, and selection changes enable the action buttons.
 * Duplicate, rename and delete ask through dialogs, turn a DatabaseError into a warning, then
 * reload and reselect. Store change notices reload while keeping the selection and scroll
 * position, and the status bar shows the count of pending labels.
 */
#include "ui/library/library.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>
#include <utility>

#include "jobs/product_table_model.h"
#include "store/database.h"
#include "base/i18n.h"
#include "ui/common/dialogs.h"
#include "ui/common/icons.h"
#include "ui/common/lang_menu.h"
#include "ui/common/qt_helpers.h"
#include "ui/common/store_refresh.h"
#include "store/store_notifier.h"

namespace {

const QSize ICON_SIZE(200, 150);
constexpr int LIST_SPACING_PX = 14;

// With ORLIMBA_TRACE_START set, the first showing of the library writes these
// lines to standard error, each with the wall clock in milliseconds since the
// Unix epoch, so a script can time the real program's start from outside:
//   orlimba-trace library-painted <ms>      the list (or the empty store's
//                                           text) was first painted
//   orlimba-trace library-thumbnails <ms>   every thumbnail then on screen is drawn
class StartTrace : public QObject {
public:
    // Parented to the list, so it is deleted along with it. It watches the list's viewport and the
    // empty-store label, whichever is painted first.
    StartTrace(QListView* list, QLabel* empty, LibraryModel* model) : QObject(list) {
        list->viewport()->installEventFilter(this);
        empty->installEventFilter(this);
        // The thumbnails line is written only after the first paint, and only once.
        connect(model, &LibraryModel::thumbnails_drawn, this, [this] {
            if (!_painted || _thumbnails_told) return;
            _thumbnails_told = true;
            write(QByteArrayLiteral("library-thumbnails"));
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first paint of either watched widget counts; later paints are ignored.
        if (event->type() == QEvent::Paint && !_painted) {
            _painted = true;
            // Told once this paint and its flush to the screen are done.
            QTimer::singleShot(0, this, [] { write(QByteArrayLiteral("library-painted")); });
        }
        // The event is always passed on, so watching never stops a paint.
        return QObject::eventFilter(watched, event);
    }

private:
    static void write(const QByteArray& what) {
        // The millisecond count is cast to long long to match %lld on every platform.
        std::fprintf(stderr, "orlimba-trace %s %lld\n", what.constData(),
                     static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        // Flushed so an outside reader sees each line as soon as it is written.
        std::fflush(stderr);
    }

    bool _painted = false;
    bool _thumbnails_told = false;
};

}  // namespace

// The model is built from *_thumbnails, so _thumbnails must be declared before _model for the
// member order to construct it first.
LibraryWindow::LibraryWindow(Database& db, OpenDesignCallback open_design_callback,
                             NewDesignCallback new_design_callback, QWidget* parent,
                             const QString& thumbnail_folder)
    : QMainWindow(parent),
      open_design_callback(std::move(open_design_callback)),
      new_design_callback(std::move(new_design_callback)),
      _db(db),
      _thumbnails(std::make_unique<ThumbnailCache>(thumbnail_folder)),
      _model(std::make_unique<LibraryModel>(db, *_thumbnails)) {
    setWindowTitle(tr("Orlimba — Mis etiquetas"));
    resize(860, 600);
    lang_menu::add_language_menu(this);
    // The label printers this machine sends to directly.
    QMenu* printers_menu = menuBar()->addMenu(tr("Impresoras"));
    _label_printers_action = printers_menu->addAction(tr("Impresoras de etiquetas…"));
    connect(_label_printers_action, &QAction::triggered, this,
            [this] { guarded([this] { dialogs().label_printers(this, &_db); }); });
    // Where the shop's store lives: from this computer to a shop server.
    QMenu* store_menu = menuBar()->addMenu(tr("Almacén"));
    _move_store_action = store_menu->addAction(tr("Pasar a un servidor…"));
    // Disabled when the store is already on a server.
    _move_store_action->setEnabled(!db.address().is_server());
    connect(_move_store_action, &QAction::triggered, this, [this] { guarded([this] { _move_store(); }); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout();
    auto* title =
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Mis etiquetas guardadas").toHtmlEscaped()), central);
    top->addWidget(title);
    top->addStretch(1);
    _search = new QLineEdit(central);
    _search->setPlaceholderText(tr("Buscar etiqueta por nombre…"));
    top->addWidget(_search, 2);
    _products_button = new QPushButton(tr("Productos…"), central);
    top->addWidget(_products_button);
    _new_button = new QPushButton(tr("＋ Nueva etiqueta"), central);
    top->addWidget(_new_button);
    layout->addLayout(top);

    _list = new QListView(central);
    _list->setViewMode(QListView::IconMode);
    _list->setIconSize(ICON_SIZE);
    _list->setResizeMode(QListView::Adjust);
    _list->setSpacing(LIST_SPACING_PX);
    // After the view mode: IconMode switches movement to Free.
    _list->setMovement(QListView::Static);
    _list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is 220 × 210: the view lays out thousands without asking each.
    _list->setUniformItemSizes(true);
    // setModel replaces the view's selection model, so the selectionChanged connection below must
    // come after it.
    _list->setModel(_model.get());
    layout->addWidget(_list, 1);
    // True when the row's rectangle overlaps the visible part of the viewport.
    _model->row_visible = [this](int row) {
        return _list->visualRect(_model->index(row)).intersects(_list->viewport()->rect());
    };

    _empty = new QLabel(central);
    // The search text is the user's: never read as markup.
    _empty->setTextFormat(Qt::PlainText);
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setStyleSheet(QStringLiteral("color:#888; font-size:14px;"));
    layout->addWidget(_empty);

    auto* actions = new QHBoxLayout();
    actions->addStretch();
    _open_button = new QPushButton(tr("Abrir"), central);
    _duplicate_button = new QPushButton(tr("Duplicar"), central);
    _rename_button = new QPushButton(tr("Renombrar"), central);
    _delete_button = new QPushButton(tr("Eliminar"), central);
    actions->addWidget(_open_button);
    actions->addWidget(_duplicate_button);
    actions->addWidget(_rename_button);
    actions->addWidget(_delete_button);
    layout->addLayout(actions);

    setCentralWidget(central);

    // Added to the window so F2 works wherever the focus is inside it.
    auto* rename_action = new QAction(this);
    rename_action->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(rename_action);

    // Icons from the desktop's theme; a button with a shortcut names it in its tooltip.
    const struct {
        QPushButton* button;
        const char* icon;
        QKeySequence shortcut;
    } themed[] = {{_products_button, "x-office-address-book", {}},
                  {_new_button, "document-new", {}},
                  {_open_button, "document-open", {}},
                  {_duplicate_button, "edit-copy", {}},
                  {_rename_button, "accessories-text-editor", rename_action->shortcut()},
                  {_delete_button, "edit-delete", {}}};
    for (const auto& entry : themed) {
        entry.button->setIcon(icons::themed(QString::fromLatin1(entry.icon)));
        entry.button->setToolTip(icons::tooltip(entry.button->text(), entry.shortcut));
    }

    connect(_search, &QLineEdit::textChanged, this,
            [this](const QString& text) { guarded([this, &text] { _model->set_filter(text); }); });
    // A model reset is what refreshes the empty-state text, the list's visibility and the buttons.
    connect(_model.get(), &QAbstractItemModel::modelReset, this,
            [this] { guarded([this] { _show_state(); }); });
    connect(_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { guarded([this] { _update_buttons(); }); });
    connect(_new_button, &QPushButton::clicked, this, [this] { guarded([this] { _create_new(); }); });
    connect(_products_button, &QPushButton::clicked, this, [this] {
        guarded([this] {
            if (products_callback) products_callback();
        });
    });
    connect(_list, &QListView::doubleClicked, this, [this] { guarded([this] { _open_selected(); }); });
    connect(_open_button, &QPushButton::clicked, this, [this] { guarded([this] { _open_selected(); }); });
    connect(_duplicate_button, &QPushButton::clicked, this,
            [this] { guarded([this] { _duplicate_selected(); }); });
    connect(_rename_button, &QPushButton::clicked, this, [this] { guarded([this] { _rename_selected(); }); });
    connect(rename_action, &QAction::triggered, this, [this] { guarded([this] { _rename_selected(); }); });
    connect(_delete_button, &QPushButton::clicked, this, [this] { guarded([this] { _delete_selected(); }); });

    // The pending count label lives in the status bar; both stay hidden until a positive count is
    // found.
    _pending = new QLabel(this);
    statusBar()->addWidget(_pending);
    _pending->hide();
    statusBar()->hide();

    // Runs after the connections, so the reset from this reload reaches _show_state.
    _reload();
    // The start trace is only built when the trace environment variable is set.
    if (qEnvironmentVariableIsSet("ORLIMBA_TRACE_START")) new StartTrace(_list, _empty, _model.get());
    // Another till's designs and pending labels, as a shop server announces them.
    new StoreRefresh(db, this, [this](const QSet<QString>& what) { _store_changed(what); });
}

void LibraryWindow::_move_store() {
    const std::optional<StoreAddress> moved = dialogs().move_store(this, _db);
    // Cancelled or failed: nothing changes.
    if (!moved) return;
    // The windows hold this run's store; the server is used from a new run.
    dialogs().choice(this, tr("Pasar a un servidor"),
                     tr("El almacén está ahora en %1. Orlimba se abre de nuevo para usarlo.").arg(moved->display()),
                     {tr("Aceptar")}, 0, 0);
    // Without a restart callback the program keeps running on this run's store.
    if (restart) restart();
}

void LibraryWindow::_store_changed(const QSet<QString>& what) {
    // A products-only change just refreshes the pending count. A designs change runs a full
    // reload, which refreshes the count too.
    if (!what.contains(QLatin1String(STORE_CHANGED_DESIGNS))) {
        if (what.contains(QLatin1String(STORE_CHANGED_PRODUCTS))) _update_pending();
        return;
    }
    // The user's place in the list stays: the same design selected (if it is
    // still there) and the list scrolled where it was; the search stays as typed.
    const std::optional<qint64> selected = selected_id();
    // The scroll position is saved before the reload, which resets the view.
    const int scroll = _list->verticalScrollBar()->value();
    _reload();
    if (selected) {
        const int row = _model->row_of(*selected);
        // row_of gives -1 when the design is gone or filtered out; then nothing is selected.
        if (row >= 0)
            _list->selectionModel()->setCurrentIndex(_model->index(row), QItemSelectionModel::ClearAndSelect);
    }
    _list->verticalScrollBar()->setValue(scroll);
}

LibraryWindow::~LibraryWindow() {
    // The view must not reach the model or its thumbnails while they go.
    _list->setModel(nullptr);
}

void LibraryWindow::refresh() {
    _reload();
}

void LibraryWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Each activation rereads the pending count, picking up changes made in other windows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) guarded([this] { _update_pending(); });
}

void LibraryWindow::_update_pending() {
    // Only a hint: the library itself does not need the products.
    const qint64 count = pending_label_count(_db);
    // %n picks the plural form from the count; the text is set only when it will show.
    if (count > 0) _pending->setText(tr("%n etiquetas pendientes", nullptr, static_cast<int>(count)));
    _pending->setVisible(count > 0);
    // The whole status bar is hidden when nothing is pending.
    statusBar()->setVisible(count > 0);
}

void LibraryWindow::_reload() {
    _update_pending();
    _model->reload();
    // Only a listing of every design tells which thumbnails belong to designs that are gone.
    _thumbnails->keep_only(_model->stored_ids());
}

void LibraryWindow::_show_state() {
    // An empty store and a search that matches nothing both count as empty here; the text below
    // tells them apart.
    const bool empty = _model->rowCount() == 0;
    // Its text only when it shows: Qt tells a screen reader of every change
    // to a label's text, hidden or not, and this runs on every keystroke.
    if (empty && _model->stored_count() == 0) {
        _empty->setText(
            tr("Todavía no tienes etiquetas guardadas.\nPulsa “＋ Nueva etiqueta” para crear la primera."));
    } else if (empty) {
        // The label is plain text, so the search text appears exactly as typed.
        _empty->setText(tr("Ninguna etiqueta coincide con “%1”.").arg(_model->filter()));
    }
    _empty->setVisible(empty);
    _list->setVisible(!empty);
    _update_buttons();
}

void LibraryWindow::_update_buttons() {
    const bool selected = selected_id().has_value();
    // These four need a selected design; New and Products stay enabled.
    for (QPushButton* button : {_open_button, _duplicate_button, _rename_button, _delete_button})
        button->setEnabled(selected);
}

std::optional<qint64> LibraryWindow::selected_id() const {
    const QModelIndexList selected = _list->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return std::nullopt;
    // At most one index is selected in single selection mode; its id comes from
    // LibraryModel::IdRole.
    return selected.first().data(LibraryModel::IdRole).value<qint64>();
}

bool LibraryWindow::select_design(qint64 id) {
    // Returns false for an id the store does not hold.
    if (!_model->is_stored(id)) return false;
    // The search is cleared when the filter hides the design; textChanged resets the filter before
    // the next lookup.
    if (_model->row_of(id) < 0) _search->clear();
    const int row = _model->row_of(id);
    if (row < 0) return false;
    const QModelIndex index = _model->index(row);
    _list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // Scrolls so the selected design is on screen.
    _list->scrollTo(index);
    return true;
}

void LibraryWindow::_open_selected() {
    const std::optional<qint64> id = selected_id();
    if (id && open_design_callback) open_design_callback(*id);
}

void LibraryWindow::_create_new() {
    if (new_design_callback) new_design_callback();
}

// Loops until the user cancels, leaves the name blank (both give nullopt), enters a name no other
// design has, or confirms a duplicate name. except_id leaves the design being renamed out of the
// clash check.
std::optional<QString> LibraryWindow::_ask_name(const QString& title, const QString& label,
                                                const QString& proposed, std::optional<qint64> except_id) {
    QString text = proposed;
    for (;;) {
        const std::optional<QString> answer = dialogs().text_input(this, title, label, text);
        if (!answer) return std::nullopt;
        const QString name = answer->trimmed();
        if (name.isEmpty()) return std::nullopt;
        if (!_db.other_design_named(name, except_id)) return name;
        const QMessageBox::StandardButton keep = dialogs().question(
            this, title, tr("Ya hay otra etiqueta llamada “%1”. ¿Usar este nombre igualmente?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // A No answer brings the input back with the trimmed name filled in.
        if (keep == QMessageBox::Yes) return name;
        text = name;
    }
}

void LibraryWindow::_warn(const QString& title, const QString& sentence, const std::exception& reason) {
    // A blank line separates the sentence from the error text.
    dialogs().warning(this, title, sentence + QStringLiteral("\n\n") + QString::fromUtf8(reason.what()));
}

void LibraryWindow::_duplicate_selected() {
    const std::optional<qint64> id = selected_id();
    if (!id) return;
    const QString title = tr("Duplicar");
    const QString sentence = tr("No se pudo duplicar la etiqueta.");
    // Declared outside the try so the reload and selection run only after a successful copy.
    std::optional<qint64> copy;
    try {
        const std::optional<DesignRow> design = _db.get_design(*id);
        if (!design) return;
        const std::optional<QString> name =
            _ask_name(title, tr("Nombre de la copia:"), design->name + tr(" (copia)"), std::nullopt);
        if (!name) return;
        copy = _db.duplicate_design(*id, *name);
    } catch (const DatabaseError& error) {
        _warn(title, sentence, error);
        return;
    }
    _reload();
    // The copy is selected, and the search is cleared if the copy's name falls outside it.
    if (copy) select_design(*copy);
}

void LibraryWindow::_rename_selected() {
    const std::optional<qint64> id = selected_id();
    if (!id) return;
    const QString title = tr("Renombrar");
    try {
        const std::optional<DesignRow> design = _db.get_design(*id);
        if (!design) return;
        const std::optional<QString> name = _ask_name(title, tr("Nuevo nombre:"), design->name, *id);
        // An unchanged name writes nothing and skips the reload.
        if (!name || *name == design->name) return;
        _db.rename_design(*id, *name);
    } catch (const DatabaseError& error) {
        _warn(title, tr("No se pudo cambiar el nombre de la etiqueta."), error);
        return;
    }
    _reload();
    // The reload clears the selection, so the renamed design is selected again. The search is
    // cleared if the new name no longer matches it.
    select_design(*id);
}

void LibraryWindow::_delete_selected() {
    const std::optional<qint64> id = selected_id();
    if (!id) return;
    const QString title = tr("Eliminar");
    try {
        const std::optional<DesignRow> design = _db.get_design(*id);
        if (!design) return;
        const QMessageBox::StandardButton answer =
            dialogs().question(this, title, tr("¿Eliminar la etiqueta “%1”?").arg(design->name),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) return;
        _db.delete_design(*id);
    } catch (const DatabaseError& error) {
        _warn(title, tr("No se pudo eliminar la etiqueta."), error);
        return;
    }
    // Reached only after a successful delete, since every failure returns from the catch.
    _thumbnails->forget(*id);
    _reload();
}

void LibraryWindow::closeEvent(QCloseEvent* event) {
    // Asks the event loop to exit; accepting still lets this window close.
    QCoreApplication::quit();
    event->accept();
}
