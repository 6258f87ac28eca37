/*
 * Lets the user pick a printer, adjust its horizontal and vertical offset in millimetres, print a
 * test page with those values and store them on OK. The constructor fills the printer combo with
 * the system's printers plus a PDF entry keyed by PDF_PRINTER. _load then reads the stored offset
 * for the selected key into the two spin boxes, and switching printer reloads them. accept writes
 * the offset through stock::set_calibration_offset and closes only if that does not throw.
 * Dialogs::calibrate at the end opens the dialog modally.
 */
#include "ui/common/calibration_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/i18n.h"
#include "render/output.h"
#include "render/stock_print.h"
#include "stock/print_settings.h"
#include "store/database.h"
#include "ui/common/dialogs.h"
#include "ui/common/qt_helpers.h"

namespace {

// The printer entry that stands for PDF files.
const QString PDF_PRINTER = QStringLiteral("PDF");

// Both offset boxes share this setup: a symmetric range of plus or minus
// stock::MAX_CALIBRATION_MM, steps of stock::CALIBRATION_STEP_MM and one decimal, so values are
// kept to tenths of a millimetre.
QDoubleSpinBox* offset_spin(QWidget* parent) {
    auto* spin = new QDoubleSpinBox(parent);
    spin->setRange(-stock::MAX_CALIBRATION_MM, stock::MAX_CALIBRATION_MM);
    spin->setSingleStep(stock::CALIBRATION_STEP_MM);
    spin->setDecimals(1);
    spin->setSuffix(QStringLiteral(" mm"));
    return spin;
}

}  // namespace

CalibrationDialog::CalibrationDialog(QWidget* parent, Database& db, Template stock, const QString& printer)
    : QDialog(parent), _db(db), _stock(std::move(stock)) {
    setWindowTitle(tr("Calibrar impresora"));
    auto* form = new QFormLayout;
    printer_combo = new QComboBox(this);
    // Each item's data is the printer name itself, so for system printers the text shown and the
    // calibration key are the same.
    for (const QString& name : QPrinterInfo::availablePrinterNames()) printer_combo->addItem(name, name);
    // The PDF entry shows a translated label, but its data is PDF_PRINTER, so its calibration key
    // does not depend on the language.
    printer_combo->addItem(tr("Archivo PDF"), PDF_PRINTER);
    // An empty `printer` falls back to the system's default printer. If that name is not listed,
    // findData returns -1 and std::max selects the first item instead.
    const int shown =
        printer_combo->findData(printer.isEmpty() ? QPrinterInfo::defaultPrinterName() : printer);
    printer_combo->setCurrentIndex(std::max(0, shown));
    x_spin = offset_spin(this);
    y_spin = offset_spin(this);
    test_page_btn = new QPushButton(tr("Imprimir página de prueba"), this);
    form->addRow(tr("Impresora:"), printer_combo);
    form->addRow(tr("Desplazamiento horizontal (→):"), x_spin);
    form->addRow(tr("Desplazamiento vertical (↓):"), y_spin);
    form->addRow(test_page_btn);

    buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Aceptar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);

    // The index is set above, before the spin boxes exist. currentIndexChanged is connected only
    // after this first load, so setting the index cannot make _load touch null spin boxes.
    _load();
    // Switching printer replaces both values with that printer's stored offset, so unsaved edits
    // to the previous printer are dropped.
    connect(printer_combo, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { _load(); }); });
    connect(test_page_btn, &QPushButton::clicked, this, [this] { guarded([this] { _print_test_page(); }); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { guarded([this] { accept(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { guarded([this] { reject(); }); });
}

void CalibrationDialog::_load() {
    // The key is the item data, not the shown text, so the PDF entry reads the offset stored under
    // PDF_PRINTER.
    const QPointF offset = stock::calibration_offset(printer_combo->currentData().toString());
    x_spin->setValue(offset.x());
    y_spin->setValue(offset.y());
}

void CalibrationDialog::accept() {
    // On a storage error the warning is shown and the dialog stays open with the values still in
    // the boxes, so the user can retry or cancel.
    try {
        stock::set_calibration_offset(printer_combo->currentData().toString(),
                                      QPointF(x_spin->value(), y_spin->value()));
    } catch (const std::exception& e) {
        dialogs().warning(this, windowTitle(),
                          tr("No se pudo guardar la calibración: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    QDialog::accept();
}

void CalibrationDialog::_print_test_page() {
    // The test page uses the offsets now in the boxes, saved or not, so values can be tried before
    // pressing OK.
    QPrinter printer(QPrinter::HighResolution);
    const QString key = printer_combo->currentData().toString();
    // For the PDF entry no printer name is set, and the QPrinter keeps its default until the print
    // dialog chooses.
    if (key != PDF_PRINTER) printer.setPrinterName(key);
    // Sheet stock gets a full page setup from the template. Other stock gets a page the size of
    // one label.
    const auto setup = [this](QPrinter& target) {
        if (_stock.is_sheet())
            output::setup_sheet_page(target, _stock);
        else
            output::setup_label_page(target, _stock.width_mm, _stock.height_mm);
    };
    // The first setup makes the print dialog open on the stock's page; the second one restores
    // that page after the dialog has reset it.
    setup(printer);
    if (!dialogs().print(&printer, this)) return;
    // Choosing a printer or a file in the dialog resets the page.
    setup(printer);
    if (!stock::print_test_page(printer, _stock, QPointF(x_spin->value(), y_spin->value())))
        dialogs().warning(this, windowTitle(), tr("No se pudo iniciar la impresión."));
}


// The seam's real calibration lives beside the dialog it opens.
void Dialogs::calibrate(QWidget* parent, Database& db, const Template& stock, const QString& printer) {
    // No result is returned, because accept stores the offset itself before closing.
    CalibrationDialog dialog(parent, db, stock, printer);
    dialog.exec();
}
