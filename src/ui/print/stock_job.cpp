/*
 * Builds the batch dialog's real-stock controls and keeps them in step with the store. The
 * constructor fills the stock selector: catalogue sheet stocks cut for the label come first, then
 * two automatic grids for A4 and Letter. use_store then restores what was remembered, meaning the
 * design's stock or the shop's paper, plus the last printer's roll rotation. After that, layout()
 * turns the selections into a PrintLayout for each job, and remember() writes the choices back
 * once a job has finished.
 */
#include "ui/print/stock_job.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "store/database.h"
#include "base/i18n.h"
#include "stock/catalogue.h"
#include "stock/print_settings.h"
#include "render/stock_print.h"
#include "stock/sheet_layout.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"

namespace {

// These keys serve both as the automatic grids' template names and as their selector item data, so
// findData and the name comparisons below all match on them.
const QString AUTO_A4 = QStringLiteral("auto:A4");
const QString AUTO_LETTER = QStringLiteral("auto:LETTER");

// An automatic grid gets a fixed translated caption. A catalogue stock shows its display name,
// plus " — " and its description when it has one.
QString choice_text(const Template& stock) {
    if (stock.name == AUTO_A4) return QCoreApplication::translate("StockJob", "A4 — rejilla automática");
    if (stock.name == AUTO_LETTER)
        return QCoreApplication::translate("StockJob", "Carta — rejilla automática");
    if (stock.description.isEmpty()) return display_name(stock);
    return display_name(stock) + QStringLiteral(" — ") + stock.description;
}


}  // namespace

QString stock_key(const Template& stock) {
    return stock.name;
}

StockJobControls::StockJobControls(QWidget* dialog, double label_w_mm, double label_h_mm)
    : _dialog(dialog), _label_w_mm(label_w_mm), _label_h_mm(label_h_mm) {
    // The catalogue is read here, the first time a batch is printed, not at start-up.
    _choices = stock::matching_sheets(stock::installed_catalogue(), label_w_mm, label_h_mm);
    // _matched is taken before the grids are appended, so it counts only catalogue stocks that fit
    // the label.
    _matched = !_choices.empty();
    // The two grids are always appended, so _choices is never empty and current_stock's clamp
    // always lands on a real entry.
    _choices.push_back(output::automatic_sheet(*output::sheet_size_named(QStringLiteral("A4")), label_w_mm,
                                               label_h_mm, AUTO_A4));
    _choices.push_back(output::automatic_sheet(*output::sheet_size_named(QStringLiteral("Carta")), label_w_mm,
                                               label_h_mm, AUTO_LETTER));

    stock_combo = new QComboBox(dialog);
    // Each item's data is stock_key of the template at the same position, so combo index i is
    // _choices[i].
    for (const Template& choice : _choices) stock_combo->addItem(choice_text(choice), stock_key(choice));
    // A stock cut for this label first; otherwise the grid of the system's paper.
    if (_matched)
        stock_combo->setCurrentIndex(0);
    else
        _select_grid(stock::system_paper());
    start_spin = new QSpinBox(dialog);
    calibrate_btn = new QPushButton(QCoreApplication::translate("StockJob", "Calibrar…"), dialog);
    calibrate_btn->setEnabled(false);  // until there is a store to keep the offsets in
    rotate_check = new QCheckBox(QCoreApplication::translate("StockJob", "Girar 90°"), dialog);
    _stock_changed();

    // Using the dialog as the context object ends these connections when the dialog is destroyed.
    QObject::connect(stock_combo, &QComboBox::currentIndexChanged, dialog,
                     [this] { guarded([this] { _stock_changed(); }); });
    QObject::connect(calibrate_btn, &QPushButton::clicked, dialog,
                     [this] { guarded([this] { _calibrate(); }); });
}

// Precedence runs as follows. A stock remembered for this design wins. Otherwise, with no matching
// catalogue stock, the shop's paper picks a grid. Otherwise the first matching stock stays
// selected. findData gives -1 for a remembered name no longer listed.
void StockJobControls::use_store(Database* db, std::optional<qint64> design_id) {
    _db = db;
    _design_id = design_id;
    calibrate_btn->setEnabled(_db != nullptr);
    if (!_db) return;
    const int remembered = _design_id ? stock_combo->findData(stock::design_stock(*_db, *_design_id)) : -1;
    if (remembered >= 0)
        stock_combo->setCurrentIndex(remembered);
    else if (!_matched)
        _select_grid(stock::shop_paper(*_db));  // the shop's paper, kept in its data
    rotate_check->setChecked(stock::roll_rotated(stock::last_printer()));
}

bool StockJobControls::use_design_stock(const QString& name) {
    // The automatic grids are the dialog's own, never a design's stock.
    if (name.isEmpty() || name == AUTO_A4 || name == AUTO_LETTER) return false;
    // The selector lists only sheet stocks cut for this label.
    const int at = stock_combo->findData(name);
    if (at < 0) return false;
    stock_combo->setCurrentIndex(at);
    return true;
}

// Any paper other than "LETTER" selects the A4 grid, including an empty text.
void StockJobControls::_select_grid(const QString& paper) {
    const int at = stock_combo->findData(paper == QLatin1String("LETTER") ? AUTO_LETTER : AUTO_A4);
    if (at >= 0) stock_combo->setCurrentIndex(at);
}

// The calibration button is not touched here; it depends only on whether a store was given.
void StockJobControls::set_sheet_mode(bool sheets) {
    stock_combo->setEnabled(sheets);
    start_spin->setEnabled(sheets);
    rotate_check->setEnabled(!sheets);
}

// currentIndex is -1 when nothing is selected; the clamp maps that to the first choice.
const Template& StockJobControls::current_stock() const {
    const int index = std::clamp(stock_combo->currentIndex(), 0, static_cast<int>(_choices.size()) - 1);
    return _choices[static_cast<size_t>(index)];
}

// Only the fields of the chosen mode are set; the others keep PrintLayout's defaults.
PrintLayout StockJobControls::layout(bool sheets) const {
    PrintLayout layout;
    if (sheets) {
        layout.sheet = current_stock();
        layout.start_at = start_spin->value();
    } else {
        layout.rotated = rotate_check->isChecked();
    }
    return layout;
}

// For example, a sheet job on the A4 grid for design 7 stores "auto:A4" for that design and the
// template's page as the shop's paper. A later use_store for design 7 then finds "auto:A4" again.
// A roll job instead stores the rotation under printer_key.
void StockJobControls::remember(const QString& printer_key, bool sheets) {
    if (!_db) return;
    if (sheets && _design_id) stock::set_design_stock(*_db, *_design_id, stock_key(current_stock()));
    // An automatic grid printed is the shop's paper from now on.
    if (sheets && (current_stock().name == AUTO_A4 || current_stock().name == AUTO_LETTER))
        stock::set_shop_paper(*_db, current_stock().page.value_or(QString()));
    if (!sheets) stock::set_roll_rotated(printer_key, rotate_check->isChecked());
    stock::set_last_printer(printer_key);
}

// With a 24-label sheet, the start position ranges from 1 to 24. QSpinBox clamps a value that
// falls above a new, smaller maximum.
void StockJobControls::_stock_changed() {
    const int per_sheet = current_stock().labels_per_sheet();
    start_spin->setRange(1, per_sheet);
}

// The selector's enabled state stands for the mode, since set_sheet_mode disables it for rolls. A
// roll is calibrated as a template named "roll" at the label's size.
void StockJobControls::_calibrate() {
    if (!_db) return;
    const Template stock = stock_combo->isEnabled()
                               ? current_stock()
                               : Template(QStringLiteral("roll"), _label_w_mm, _label_h_mm);
    dialogs().calibrate(_dialog, *_db, stock, stock::last_printer());
}
