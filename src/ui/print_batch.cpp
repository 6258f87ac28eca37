/*
 * Lays out copies of one label, either one per label-sized page or as a grid on A4/Letter sheets,
 * and draws each copy through the render callback. The free functions compute the grid, the
 * printer page setup and the drawing loops. PrintBatchDialog collects the quantity, mode and
 * sheet, configures a QPrinter, shows the system print dialog, then draws and closes only when
 * drawing began. KeepFreedMemoryDuringJob wraps each drawing loop to change the glibc allocator
 * settings for the job's duration.
 */
#include "ui/print_batch.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "i18n.h"
#include "ui/dialogs.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Labels that fit along one side of the usable area, with a gap between
// neighbours but none after the last; at least one, even when it overhangs.
int fitting_count(double usable_mm, double label_mm) {
    // n labels need n·label + (n−1)·gap; adding one gap to both sides gives n ≤
    // (usable+gap)/(label+gap). Example: usable 200, label 50, gap 2 gives 202/52 = 3.88, so 3. A
    // 250 mm label gives 0, which is raised to 1.
    const double count = std::floor((usable_mm + GAP_MM) / (label_mm + GAP_MM));
    return std::max(1, static_cast<int>(count));
}

// Antialiasing and smooth pixmap scaling are switched on for every job's painter.
void begin_hints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace

// While the object is alive, glibc serves allocations under 32 MiB from the heap instead of mmap.
// It also keeps up to 256 MiB of free heap top before trimming, so pages rendered one after
// another reuse memory instead of mapping it again.
KeepFreedMemoryDuringJob::KeepFreedMemoryDuringJob() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

// Restores glibc's 128 KiB thresholds, then malloc_trim(0) returns the memory the job freed to the
// system.
KeepFreedMemoryDuringJob::~KeepFreedMemoryDuringJob() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    malloc_trim(0);
#endif
}

// The margins are subtracted on both sides, matching the margins setup_sheet_printer gives the
// printer.
double sheet_usable_width_mm(const SheetSize& sheet) {
    return sheet.width_mm - 2 * SHEET_MARGIN_MM;
}

double sheet_usable_height_mm(const SheetSize& sheet) {
    return sheet.height_mm - 2 * SHEET_MARGIN_MM;
}

SheetGrid sheet_grid(const SheetSize& sheet, double label_w_mm, double label_h_mm) {
    SheetGrid grid;
    grid.columns = fitting_count(sheet_usable_width_mm(sheet), label_w_mm);
    grid.rows = fitting_count(sheet_usable_height_mm(sheet), label_h_mm);
    return grid;
}

QRectF sheet_label_rect(const SheetGrid& grid, int index, double label_w_mm, double label_h_mm,
                        double px_per_mm) {
    // The grid fills row by row. With 3 columns, index 4 lands in column 1, row 1. Rectangles
    // start at the painter origin, which is already inside the margins.
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    return QRectF(column * (label_w_mm + GAP_MM) * px_per_mm, row * (label_h_mm + GAP_MM) * px_per_mm,
                  label_w_mm * px_per_mm, label_h_mm * px_per_mm);
}

// This is ceiling division. With 12 labels per page, 25 copies give (25+11)/12 = 3 sheets. A
// quantity of 0 or less gives 0.
int sheet_count(const SheetGrid& grid, int quantity) {
    if (quantity <= 0) return 0;
    return (quantity + grid.per_page() - 1) / grid.per_page();
}

void setup_roll_printer(QPrinter& printer, double label_w_mm, double label_h_mm) {
    printer.setPageSize(QPageSize(QSizeF(label_w_mm, label_h_mm), QPageSize::Millimeter,
                                  QStringLiteral("Etiqueta"), QPageSize::FuzzyMatch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void setup_sheet_printer(QPrinter& printer, const SheetSize& sheet) {
    // Only sheet names starting with "Carta" get Letter paper; every other sheet gets A4.
    const bool letter = QString::fromUtf8(sheet.name).startsWith(QStringLiteral("Carta"));
    printer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageMargins(QMarginsF(SHEET_MARGIN_MM, SHEET_MARGIN_MM, SHEET_MARGIN_MM, SHEET_MARGIN_MM),
                           QPageLayout::Millimeter);
}

bool print_roll(QPrinter& printer, int quantity, const RenderCallback& render) {
    // Declared before the painter, so it is destroyed after the painter. The trim therefore runs
    // once the painter's resources are gone.
    const KeepFreedMemoryDuringJob keep_memory;
    QPainter painter;
    // When the printer cannot be started, nothing is drawn and the caller shows the failure.
    if (!painter.begin(&printer)) return false;
    begin_hints(painter);
    // The painter's origin is the page rectangle's top-left corner; with zero
    // margins that rectangle is the whole label-sized page.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QRectF target(0, 0, page.width(), page.height());
    for (int copy = 0; copy < quantity; ++copy) {
        // The first page exists once the painter has begun, so newPage comes only between copies.
        if (copy > 0) printer.newPage();
        render(&painter, target);
    }
    painter.end();
    return true;
}

bool print_sheets(QPrinter& printer, int quantity, const SheetSize& sheet, double label_w_mm,
                  double label_h_mm, const RenderCallback& render) {
    const SheetGrid grid = sheet_grid(sheet, label_w_mm, label_h_mm);
    const KeepFreedMemoryDuringJob keep_memory;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    begin_hints(painter);
    // The grid follows the sheet chosen here; only the scale follows the
    // printer, so the usable width spans whatever printable width it has.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // Example: a printable width of 4800 px over 190 mm usable gives about 25.3 px per mm. Rows
    // use the same scale.
    const double px_per_mm = page.width() / sheet_usable_width_mm(sheet);
    int printed = 0;
    while (printed < quantity) {
        if (printed > 0) printer.newPage();
        // n restarts on each sheet while printed counts across sheets, so the last sheet can be
        // partly filled.
        for (int n = 0; n < grid.per_page() && printed < quantity; ++n, ++printed)
            render(&painter, sheet_label_rect(grid, n, label_w_mm, label_h_mm, px_per_mm));
    }
    painter.end();
    return true;
}

PrintBatchDialog::PrintBatchDialog(QWidget* parent, double width_mm, double height_mm, RenderCallback render)
    : QDialog(parent), render_source(std::move(render)), label_w(width_mm), label_h(height_mm) {
    setWindowTitle(i18n::tr("Imprimir varias etiquetas"));
    setMinimumWidth(420);

    qty = new QSpinBox(this);
    qty->setRange(BATCH_MIN_COPIES, BATCH_MAX_COPIES);
    qty->setValue(BATCH_DEFAULT_COPIES);

    // Roll mode is preselected, and the sheet selector starts disabled to match it.
    mode_roll = new QRadioButton(i18n::tr("Una por pagina (impresora termica / rollo)"), this);
    mode_sheet = new QRadioButton(i18n::tr("Llenar hoja (carta / A4, impresora normal)"), this);
    mode_roll->setChecked(true);
    // The group keeps the two modes exclusive, so the toggled signal below tracks sheet mode.
    _mode_group = new QButtonGroup(this);
    _mode_group->setExclusive(true);
    _mode_group->addButton(mode_roll);
    _mode_group->addButton(mode_sheet);

    sheet_combo = new QComboBox(this);
    for (const SheetSize& sheet : SHEET_SIZES) sheet_combo->addItem(QString::fromUtf8(sheet.name));
    sheet_combo->setCurrentIndex(0);
    sheet_combo->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(i18n::tr("Cantidad de copias:"), qty);
    form->addRow(new QLabel(i18n::tr("Como imprimir:"), this));
    form->addRow(mode_roll);
    form->addRow(mode_sheet);
    form->addRow(i18n::tr("Tamano de hoja:"), sheet_combo);

    buttons = new QDialogButtonBox(this);
    buttons->addButton(i18n::tr("Imprimir"), QDialogButtonBox::AcceptRole);
    buttons->addButton(i18n::tr("Cancelar"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected after the initial values, so building the dialog runs no handler.
    connect(mode_sheet, &QRadioButton::toggled, sheet_combo, &QWidget::setEnabled);
    // "Imprimir" prints; only a drawn job closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintBatchDialog::_print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Takes the same arguments in a different order and delegates to the main constructor.
PrintBatchDialog::PrintBatchDialog(QWidget* parent, RenderCallback render, double width_mm, double height_mm)
    : PrintBatchDialog(parent, width_mm, height_mm, std::move(render)) {}

const SheetSize& PrintBatchDialog::current_sheet() const {
    // The clamp maps the combo's -1 (no selection) to the first sheet size.
    const int index = std::clamp(sheet_combo->currentIndex(), 0, static_cast<int>(SHEET_SIZES.size()) - 1);
    return SHEET_SIZES[static_cast<std::size_t>(index)];
}

void PrintBatchDialog::_print() {
    try {
        const bool sheets = mode_sheet->isChecked();
        const int quantity = qty->value();
        const SheetSize& sheet = current_sheet();

        // The page is set up before the system dialog opens, so that dialog starts with the
        // label-sized or sheet paper for the chosen mode.
        QPrinter printer(QPrinter::HighResolution);
        if (sheets)
            setup_sheet_printer(printer, sheet);
        else
            setup_roll_printer(printer, label_w, label_h);
        // Cancelled: nothing printed, the dialog stays open with its settings.
        if (!dialogs().print(&printer, this)) return;

        // The sheet is read in both modes but used only for sheet jobs.
        const bool drawn = sheets ? print_sheets(printer, quantity, sheet, label_w, label_h, render_source)
                                  : print_roll(printer, quantity, render_source);
        if (!drawn) {
            dialogs().warning(this, windowTitle(),
                              i18n::tr(QStringLiteral("No se pudo iniciar la impresión.")));
            return;
        }
        // The dialog is accepted only after drawing has run. A cancelled or failed start returns
        // above and leaves it open.
        accept();
    } catch (const std::exception&) {
    } catch (...) {
    }
}
