/*
 * Lets the user pick a label design from the library and set how many copies each chosen product
 * gets, then hands the job to PrintBatchDialog. CopiesModel is a flat table over the products,
 * with a copy count kept in a parallel vector in which only the count column is editable, always
 * between 1 and MAX_COPIES. The dialog pairs a searchable icon list over LibraryModel with the
 * copies table and a spin box that sets every count at once. "Siguiente…" or a double click runs
 * open_batch: it reloads the design, builds one merge entry per product, drops and reports
 * products that cannot be printed, and opens the batch dialog without blocking. When the batch
 * dialog is accepted, the printer it used is saved for the design and this dialog accepts too.
 */
#include "ui/products/print_labels_dialog.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "model/records.h"
#include "scene/label_document.h"
#include "base/i18n.h"
#include "merge/fields.h"
#include "ui/common/dialogs.h"
#include "jobs/library_model.h"
#include "jobs/merge_job.h"
#include "jobs/tag_print.h"
#include "ui/print/print_batch.h"
#include "ui/common/qt_helpers.h"
#include "jobs/thumbnails.h"

namespace {

// Pixel size of the design thumbnails in the icon list.
const QSize ICON_SIZE(140, 105);
// Rejected products named in one warning; the rest are counted.
constexpr int NAMED_REJECTIONS = 15;

}  // namespace


// Every product starts with one copy; _copies[i] always belongs to _products[i].
CopiesModel::CopiesModel(std::vector<Product> products, const catalog::PriceFormat& format, QObject* parent)
    : QAbstractTableModel(parent),
      _products(std::move(products)),
      _copies(_products.size(), 1),
      _format(format) {}

// A flat table: a valid parent has no children.
int CopiesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_products.size());
}

int CopiesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The row check returns nothing for an index that points past the product list.
QVariant CopiesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const Product& product = _products[row];
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
            case NameColumn:
                return product.name;
            case CodeColumn:
                return product.code;
            case PriceColumn:
                // A product without a price shows an empty cell rather than zero.
                return product.price ? catalog::format_price(*product.price, _format) : QString();
            case CopiesColumn:
                return _copies[row];
            default:
                return {};
        }
    }
    // Price and copies are numbers, so they are right-aligned.
    if (role == Qt::TextAlignmentRole && (index.column() == PriceColumn || index.column() == CopiesColumn))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CopiesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers count from 1: row 0 shows "1".
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
        case NameColumn:
            return tr("Nombre");
        case CodeColumn:
            return tr("Código");
        case PriceColumn:
            return tr("Precio");
        case CopiesColumn:
            return tr("Copias");
        default:
            return {};
    }
}

Qt::ItemFlags CopiesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the copies column can be edited; the other columns stay read-only even with
    // AllEditTriggers on the view.
    if (index.isValid() && index.column() == CopiesColumn) flags |= Qt::ItemIsEditable;
    return flags;
}

// Input that is not an integer or falls outside 1..MAX_COPIES is refused and the old count stays:
// "0" or MAX_COPIES+1 returns false.
bool CopiesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != CopiesColumn) return false;
    bool ok = false;
    const int copies = value.toInt(&ok);
    if (!ok || copies < 1 || copies > MAX_COPIES) return false;
    _copies[static_cast<std::size_t>(index.row())] = copies;
    emit dataChanged(index, index);
    return true;
}

void CopiesModel::set_all(int copies) {
    // Values out of range are clamped, not refused: 0 becomes 1.
    copies = std::clamp(copies, 1, MAX_COPIES);
    std::fill(_copies.begin(), _copies.end(), copies);
    // One signal covers the whole column. It is skipped for an empty list, where rowCount() - 1
    // would be -1 and give an invalid index.
    if (!_products.empty()) emit dataChanged(index(0, CopiesColumn), index(rowCount() - 1, CopiesColumn));
}

// Summed in long long and capped at INT_MAX, so many rows at MAX_COPIES cannot overflow int.
int CopiesModel::total() const {
    long long total = 0;
    for (int copies : _copies) total += copies;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

PrintLabelsDialog::PrintLabelsDialog(Database& db, std::vector<Product> products, int hidden_chosen,
                                     const catalog::PriceFormat& format, QWidget* parent)
    : QDialog(parent), _db(db), _format(format), _thumbnails(std::make_unique<ThumbnailCache>()) {
    setWindowTitle(tr("Imprimir etiquetas"));
    resize(980, 600);
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout();
    layout->addLayout(columns, 1);

    // The design, from the library: the same listing and thumbnails.
    auto* design_column = new QVBoxLayout();
    design_column->addWidget(new QLabel(tr("1. Elige el diseño:"), this));
    _design_search = new QLineEdit(this);
    _design_search->setPlaceholderText(tr("Buscar etiqueta por nombre…"));
    _design_search->setClearButtonEnabled(true);
    design_column->addWidget(_design_search);
    _designs = new LibraryModel(_db, *_thumbnails, this);
    // Filled before the view gets the model.
    _designs->reload();
    _design_list = new QListView(this);
    _design_list->setViewMode(QListView::IconMode);
    _design_list->setIconSize(ICON_SIZE);
    _design_list->setResizeMode(QListView::Adjust);
    _design_list->setSpacing(8);
    _design_list->setMovement(QListView::Static);
    _design_list->setSelectionMode(QAbstractItemView::SingleSelection);
    _design_list->setUniformItemSizes(true);
    _design_list->setWordWrap(true);
    _design_list->setModel(_designs);
    // Lets the model ask whether a row is on screen: true when the row's rectangle meets the
    // list's viewport.
    _designs->row_visible = [this](int row) {
        return _design_list->visualRect(_designs->index(row)).intersects(_design_list->viewport()->rect());
    };
    design_column->addWidget(_design_list, 1);
    columns->addLayout(design_column, 3);

    // The products and their copies.
    auto* copies_column = new QVBoxLayout();
    copies_column->addWidget(new QLabel(
        tr("2. Copias de cada producto (%n productos):", nullptr, static_cast<int>(products.size())), this));
    // Printing products the user no longer sees must not come as a surprise.
    _hidden_note =
        new QLabel(tr("%n productos elegidos no se ven con esta búsqueda.", nullptr, hidden_chosen), this);
    _hidden_note->setWordWrap(true);
    // The note appears only when some chosen products are hidden by the search.
    _hidden_note->setVisible(hidden_chosen > 0);
    copies_column->addWidget(_hidden_note);
    // The products are moved into the model here, so their count has to be read before this line,
    // as the heading above does.
    _copies = new CopiesModel(std::move(products), _format, this);
    _copies_table = new QTableView(this);
    _copies_table->setModel(_copies);
    _copies_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Any click or keystroke on a copies cell starts editing it.
    _copies_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    _copies_table->horizontalHeader()->setSectionResizeMode(CopiesModel::NameColumn, QHeaderView::Stretch);
    _copies_table->verticalHeader()->setDefaultSectionSize(24);
    copies_column->addWidget(_copies_table, 1);
    auto* same_row = new QHBoxLayout();
    same_row->addWidget(new QLabel(tr("Las mismas copias para todos:"), this));
    _same_copies = new QSpinBox(this);
    _same_copies->setRange(1, CopiesModel::MAX_COPIES);
    // Set before the valueChanged connection below, so building the dialog does not reset the
    // counts. Any later change overwrites every per-row count.
    _same_copies->setValue(1);
    same_row->addWidget(_same_copies);
    same_row->addStretch();
    copies_column->addLayout(same_row);
    columns->addLayout(copies_column, 4);

    auto* buttons = new QDialogButtonBox(this);
    _next_button = buttons->addButton(tr("Siguiente…"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Nothing is selected yet, so "Siguiente…" starts disabled.
    _update_next();

    connect(_design_search, &QLineEdit::textChanged, this,
            [this](const QString& text) { guarded([this, &text] { _designs->set_filter(text); }); });
    connect(_design_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { guarded([this] { _update_next(); }); });
    connect(_designs, &QAbstractItemModel::modelReset, this, [this] { guarded([this] { _update_next(); }); });
    connect(_design_list, &QListView::doubleClicked, this, [this] { guarded([this] { open_batch(); }); });
    connect(_same_copies, &QSpinBox::valueChanged, this,
            [this](int copies) { guarded([this, copies] { _copies->set_all(copies); }); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { open_batch(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PrintLabelsDialog::~PrintLabelsDialog() {
    // The view must not reach the model or its thumbnails while they go.
    _design_list->setModel(nullptr);
}

// Single selection, so the first selected index is the chosen design.
std::optional<qint64> PrintLabelsDialog::chosen_design() const {
    const QModelIndexList rows = _design_list->selectionModel()->selectedIndexes();
    if (rows.isEmpty()) return std::nullopt;
    return _designs->id_at(rows.front().row());
}

// When the design exists but the current search hides it, clearing the search resets the filter
// synchronously through the textChanged connection, so the second row_of sees the full list.
// Returns false if the design is not stored or is still not listed.
bool PrintLabelsDialog::select_design(qint64 design_id) {
    if (!_designs->is_stored(design_id)) return false;
    if (_designs->row_of(design_id) < 0) _design_search->clear();
    const int row = _designs->row_of(design_id);
    if (row < 0) return false;
    const QModelIndex index = _designs->index(row);
    _design_list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    _design_list->setCurrentIndex(index);
    _design_list->scrollTo(index);
    return true;
}

void PrintLabelsDialog::_update_next() {
    // The job needs both a design and at least one product.
    _next_button->setEnabled(chosen_design().has_value() && _copies->rowCount() > 0);
}

// Each early return leaves this dialog open with its state unchanged.
void PrintLabelsDialog::open_batch() {
    const QString title = tr("Imprimir etiquetas");
    const std::optional<qint64> id = chosen_design();
    if (!id) return;
    // The design is read again by id because it may have been deleted since the list was loaded.
    const std::optional<DesignRow> design = _db.get_design(*id);
    if (!design) {
        dialogs().warning(this, title, tr("El diseño ya no existe."));
        return;
    }
    std::unique_ptr<MergeRenderer> renderer;
    try {
        // The MergeRenderer constructor reports unreadable design data by throwing DocumentError.
        renderer = std::make_unique<MergeRenderer>(design->data, design->width_mm, design->height_mm);
    } catch (const DocumentError& error) {
        dialogs().warning(
            this, title,
            tr("No se pudo leer el diseño «%1»: %2").arg(design->name, QString::fromUtf8(error.what())));
        return;
    }
    // Each product's copies together, in the products window's order.
    ShopFormats formats = load_shop_formats(_db);
    // The shop's stored formats are used, but the price format comes from this dialog so labels
    // match the prices in the table.
    formats.price = _format;
    // The date is read once, so every entry in the job gets the same day.
    const QDate today = QDate::currentDate();
    std::vector<MergeEntry> entries;
    entries.reserve(_copies->products().size());
    for (std::size_t i = 0; i < _copies->products().size(); ++i) {
        const Product& product = _copies->products()[i];
        entries.push_back({product, shop_fields(product, formats, today), _copies->copies()[i]});
    }
    // The entries shrink to those the renderer can print; the removed ones come back with a code
    // and a reason.
    const std::vector<RejectedEntry> rejected = drop_unprintable(*renderer, entries);
    if (!rejected.empty()) {
        QStringList lines;
        // At most NAMED_REJECTIONS are named: with 20 rejected, 15 lines are listed, then "… y 5
        // más."
        for (std::size_t i = 0; i < rejected.size() && i < NAMED_REJECTIONS; ++i)
            lines << QStringLiteral("%1: %2").arg(rejected[i].code, rejected[i].reason);
        if (rejected.size() > NAMED_REJECTIONS)
            lines << tr("… y %1 más.").arg(QString::number(rejected.size() - NAMED_REJECTIONS));
        const QString head =
            entries.empty()
                ? tr("Ningún producto se puede imprimir con este diseño:")
                : tr("Estos productos se omiten: su código no se puede imprimir con este diseño.");
        dialogs().warning(this, title, head + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')));
        // When nothing is left to print, the warning above is the only result.
        if (entries.empty()) return;
    }
    // Counted now, because the entries are moved into the job source below.
    const int products = static_cast<int>(entries.size());
    // Shown before printing: a shelf label without its legal price per kilo must not go unnoticed.
    const QString missing_quantity = missing_quantity_notice(*renderer, entries);
    // The products left out above are not printed, and stay pending.
    std::vector<qint64> printed;
    printed.reserve(entries.size());
    // Only products with a stored id can be marked as printed afterwards.
    for (const MergeEntry& entry : entries)
        if (entry.product.id) printed.push_back(*entry.product.id);
    // Texts sized alike across the job: the size is settled, and any cost told, before printing.
    const QString small = shared_size_notice(share_text_sizes(*renderer, entries));
    // The renderer and entries are moved away here, so every use of them has to come before this
    // line.
    auto source = std::make_unique<MergeJobSource>(std::move(renderer), std::move(entries));
    QString description = tr("«%1»: %2, %3.")
                              .arg(design->name, tr("%n productos", nullptr, static_cast<int>(products)),
                                   tr("%n etiquetas", nullptr, static_cast<int>(source->count())));
    if (!missing_quantity.isEmpty()) description += QLatin1Char('\n') + missing_quantity;
    if (!small.isEmpty()) description += QLatin1Char(' ') + small;
    auto* batch = new PrintBatchDialog(this, design->width_mm, design->height_mm, RenderCallback(), &_db);
    // The batch dialog deletes itself when closed; this dialog does not own it.
    batch->setAttribute(Qt::WA_DeleteOnClose);
    batch->use_store(&_db, design->id);
    batch->use_design_stock(read_records(design->data).stock);
    batch->set_source(std::move(source), description);
    batch->mark_printed_after(&_db, std::move(printed));
    // Labels printed on a printer set what "Imprimir etiqueta" uses next.
    connect(batch, &QDialog::accepted, this, [this, batch, id = design->id] {
        guarded([&] {
            // Nothing is saved when the batch dialog reports no printer.
            if (!batch->printed_on().isEmpty()) save_tag_setup(_db, {id, batch->printed_on()});
        });
    });
    // Printing or saving the job ends this dialog too.
    connect(batch, &QDialog::accepted, this, &QDialog::accept);
    // The two accepted connections above run in the order they were made, so the printer setup is
    // saved before this dialog accepts.
    _batch = batch;
    // open() shows the batch dialog and returns at once, so open_batch ends before anything
    // prints; the accepted handlers run later.
    batch->open();
}
