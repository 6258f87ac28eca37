/*
 * Implements a dialog for picking a label stock from a catalogue vector that it references but
 * never copies. StockListModel shows each Template as a row, and StockFilterModel hides rows
 * according to a per-row visibility mask. StockChooser rebuilds that mask from stock::StockSearch
 * whenever the search text or either combo changes. The current row, mapped back through the
 * filter, is what OK, Enter or a double click stores in _chosen. The free functions link the
 * chooser to a template combo: a marker entry opens it, and the chosen stock is inserted or
 * reselected there with the combo's signals blocked.
 */
#include "ui/common/stock_chooser.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/i18n.h"
#include "stock/catalogue.h"
#include "stock/search.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"

// The catalogue as rows; the stocks are shown, never changed.
class StockListModel : public QAbstractTableModel {
public:
    // COLUMNS comes last so that its value is the number of real columns; a new column goes before
    // it and needs a case in data and headerData.
    enum Column { Brand, Part, Description, Size, Kind, COLUMNS };

    // Only a reference to `stocks` is kept, so the vector must outlive the model, as StockChooser
    // already requires of its caller.
    StockListModel(QObject* parent, const std::vector<Template>& stocks)
        : QAbstractTableModel(parent), _stocks(stocks) {}

    // A flat table: only the invalid root has rows, so no row has children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(_stocks.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : COLUMNS;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        // Model rows are always positions in `_stocks`; the filter maps the view's rows back to
        // these.
        const Template& s = _stocks.at(static_cast<size_t>(index.row()));
        switch (index.column()) {
            case Brand:
                // A stock without a brand shows display_name(s) in this column instead.
                return s.brand.isEmpty() ? display_name(s) : s.brand;
            case Part:
                return s.part;
            case Description:
                return s.description;
            case Size:
                return stock::size_text(s.width_mm, s.height_mm);
            case Kind:
                return kind_text(s);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
            case Brand:
                return QCoreApplication::translate("StockChooser", "Marca");
            case Part:
                return QCoreApplication::translate("StockChooser", "Referencia");
            case Description:
                return QCoreApplication::translate("StockChooser", "Descripción");
            case Size:
                return QCoreApplication::translate("StockChooser", "Tamaño");
            case Kind:
                return QCoreApplication::translate("StockChooser", "Tipo");
        }
        return {};
    }

    // "Hoja A4, 24 etiquetas" / "Rollo".
    static QString kind_text(const Template& s) {
        // A roll reads just "Rollo". For a sheet, LETTER is translated, any other named page is
        // shown as stored (A4 stays "A4"), and an unnamed page shows its width and height. The %n
        // plural takes labels_per_sheet(), so 24 labels on A4 reads "Hoja A4, 24 etiquetas".
        if (!s.is_sheet()) return QCoreApplication::translate("StockChooser", "Rollo");
        QString page = s.page.value_or(QString());
        if (page == QLatin1String("LETTER"))
            page = QCoreApplication::translate("StockChooser", "Carta");
        else if (page.isEmpty())
            page = stock::size_text(s.page_width_mm, s.page_height_mm);
        return QCoreApplication::translate("StockChooser", "Hoja %1, %n etiquetas", nullptr,
                                           s.labels_per_sheet())
            .arg(page);
    }

private:
    const std::vector<Template>& _stocks;
};

// Shows the rows the search left; the search itself runs once per keystroke
// over precomputed texts (stock::StockSearch), not once per row and column.
class StockFilterModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // `visible` holds one flag per source row; invalidateFilter makes the proxy ask
    // filterAcceptsRow again for every row.
    void set_visible(std::vector<char> visible) {
        _visible = std::move(visible);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex&) const override {
        // A row beyond the mask is hidden, so until the first set_visible call every row is
        // hidden.
        return source_row < static_cast<int>(_visible.size()) && _visible[static_cast<size_t>(source_row)];
    }

private:
    std::vector<char> _visible;
};

// The search is built once over `stocks` here. _refilter at the end needs the view, both combos,
// the count label and the buttons to exist already.
StockChooser::StockChooser(QWidget* parent, const std::vector<Template>& stocks)
    : QDialog(parent), _stocks(stocks), _search(std::make_unique<stock::StockSearch>(stocks)) {
    setWindowTitle(tr("Elegir plantilla"));
    resize(760, 480);
    auto* column = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout;
    search_edit = new QLineEdit(this);
    search_edit->setPlaceholderText(tr("Buscar marca, referencia, descripción o tamaño…"));
    search_edit->setClearButtonEnabled(true);
    kind_combo = new QComboBox(this);
    // Each kind entry carries its stock::KindFilter as an int, which _refilter casts back.
    kind_combo->addItem(tr("Hojas y rollos"), int(stock::KindFilter::Any));
    kind_combo->addItem(tr("Hojas"), int(stock::KindFilter::Sheet));
    kind_combo->addItem(tr("Rollos"), int(stock::KindFilter::Roll));
    page_combo = new QComboBox(this);
    // Each page entry carries the key that _refilter passes unchanged to stock::StockFilter.
    page_combo->addItem(tr("Cualquier papel"), QString());
    page_combo->addItem(QStringLiteral("A4"), QStringLiteral("A4"));
    page_combo->addItem(tr("Carta"), QStringLiteral("LETTER"));
    page_combo->addItem(tr("Otros tamaños"), stock::OTHER_PAGES);
    filters->addWidget(search_edit, 1);
    filters->addWidget(kind_combo);
    filters->addWidget(page_combo);
    column->addLayout(filters);

    _model = new StockListModel(this, stocks);
    _filter = new StockFilterModel(this);
    _filter->setSourceModel(_model);
    view = new QTreeView(this);
    view->setModel(_filter);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);  // keeps the view's layout cheap for thousands of rows
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    // Only Description stretches, so extra dialog width goes to it while the other columns keep
    // the widths set below.
    view->header()->setSectionResizeMode(StockListModel::Description, QHeaderView::Stretch);
    view->setColumnWidth(StockListModel::Brand, 110);
    view->setColumnWidth(StockListModel::Part, 110);
    view->setColumnWidth(StockListModel::Size, 110);
    view->setColumnWidth(StockListModel::Kind, 170);
    column->addWidget(view, 1);

    count_label = new QLabel(this);
    column->addWidget(count_label);

    buttons = new QDialogButtonBox(this);
    // The default button: Enter, in the search field or the list, confirms
    // the stock under the cursor, so a search that leaves one stock is
    // search, Enter.
    QPushButton* ok = buttons->addButton(tr("Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    column->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { accept(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { guarded([this] { reject(); }); });
    connect(search_edit, &QLineEdit::textChanged, this, [this] { guarded([this] { _refilter(); }); });
    connect(kind_combo, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { _refilter(); }); });
    connect(page_combo, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { _refilter(); }); });
    // A double click goes through the overridden accept, so it too needs a current row.
    connect(view, &QTreeView::doubleClicked, this, [this] { guarded([this] { accept(); }); });
    // OK follows the current index, not the selection, because current() and accept read the
    // current index.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { guarded([this] { _update_buttons(); }); });

    // Until this first pass, every row is hidden. The pass fills the mask, makes the first row
    // current, and sets the count and the state of OK before the dialog is shown.
    _refilter();
    search_edit->setFocus();
}

StockChooser::~StockChooser() = default;

std::optional<Template> StockChooser::current() const {
    // The view's current index belongs to the proxy; mapToSource turns it into a row of `_stocks`,
    // or an invalid index when nothing is current.
    const QModelIndex index = _filter->mapToSource(view->currentIndex());
    if (!index.isValid()) return std::nullopt;
    return _stocks.at(static_cast<size_t>(index.row()));
}

int StockChooser::visible_count() const {
    return _filter->rowCount();
}

// Every accepting path (the button, Enter through the default button, a double click) ends here.
// With no current stock, the dialog stays open and _chosen stays empty.
void StockChooser::accept() {
    const std::optional<Template> stock = current();
    if (!stock) return;  // nothing under the cursor: nothing to confirm
    _chosen = stock;
    QDialog::accept();
}

void StockChooser::_refilter() {
    // The typed text, the kind cast back from the combo's int data, and the page key together make
    // a single filter.
    const stock::StockFilter filter{search_edit->text(),
                                    static_cast<stock::KindFilter>(kind_combo->currentData().toInt()),
                                    page_combo->currentData().toString()};
    // The matching source rows become a mask with one flag per stock. For example, 3 stocks with
    // matches {0, 2} give {1, 0, 1}, so the proxy tests each row by a single lookup.
    std::vector<char> visible(_stocks.size(), 0);
    for (int i : _search->matching(filter)) visible[static_cast<size_t>(i)] = 1;
    _filter->set_visible(std::move(visible));
    // When no row is current after filtering but some remain visible, the first visible row
    // becomes current, so Enter has a stock to confirm.
    if (!view->currentIndex().isValid() && _filter->rowCount() > 0)
        view->setCurrentIndex(_filter->index(0, 0));
    // The plural takes the catalogue's size and %1 the visible rows: 12 shown out of 3000 reads
    // "12 de 3000 plantillas".
    count_label->setText(
        QCoreApplication::translate("StockChooser", "%1 de %n plantillas", nullptr, int(_stocks.size()))
            .arg(_filter->rowCount()));
    // This also runs after each filter pass, since a filter that empties the list leaves OK with
    // nothing to confirm.
    _update_buttons();
}

void StockChooser::_update_buttons() {
    // OK is found by its role rather than kept in a member. It is enabled exactly when a row is
    // current.
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->setEnabled(current().has_value());
}

namespace {
// Marks the selector's last entry; a stock never carries a QString.
const QString MORE_TEMPLATES_MARK = QStringLiteral("more-templates");
}  // namespace

// The entry's data is the marker string; is_more_templates_entry uses it to tell this entry from
// entries that hold a Template.
void add_more_templates_entry(QComboBox* combo) {
    combo->addItem(QCoreApplication::translate("StockChooser", "Más plantillas…"), MORE_TEMPLATES_MARK);
}

bool is_more_templates_entry(const QComboBox* combo) {
    const QVariant data = combo->currentData();
    // Checking the type id first means only string data is compared with the marker.
    return data.typeId() == QMetaType::QString && data.toString() == MORE_TEMPLATES_MARK;
}

std::optional<Template> choose_more_templates(QComboBox* combo, QWidget* parent) {
    // The catalogue is passed to the chooser through the dialogs() seam.
    const std::optional<Template> chosen = dialogs().choose_stock(parent, stock::all_stocks());
    // The blocker lasts until return, so neither resetting, inserting nor selecting below emits
    // the combo's change signals; the caller learns the result from the return value.
    const QSignalBlocker block(combo);
    if (!chosen) {
        combo->setCurrentIndex(0);  // "Personalizado": the size stays as it is
        return std::nullopt;
    }
    // Looks for an entry holding an equal Template. canConvert skips entries holding other data,
    // and when several match, the last one wins.
    int at = -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if (data.canConvert<Template>() && data.value<Template>() == *chosen) at = i;
    }
    if (at < 0) {
        // A stock chosen once stays in the selector, after the other stocks
        // and above the entries that open the chooser ("Más plantillas…").
        at = 1;
        while (at < combo->count() && combo->itemData(at).canConvert<Template>()) ++at;
        // The scan starts after the first entry. With Personalizado, two stocks, then Más
        // plantillas…, the scan stops at 3, so the new stock goes between the last stock and the
        // marker.
        combo->insertItem(at, chosen->name, QVariant::fromValue(*chosen));
    }
    combo->setCurrentIndex(at);
    return chosen;
}

// The seam's real chooser lives beside the dialog it opens.
std::optional<Template> Dialogs::choose_stock(QWidget* parent, const std::vector<Template>& stocks) {
    // The chooser lives on the stack for one modal exec. chosen() is read before it is destroyed
    // and is empty unless accept found a current stock.
    StockChooser chooser(parent, stocks);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.chosen();
}
