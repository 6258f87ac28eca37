#pragma once
// The designer's output: "Imprimir…", "Imprimir varias…", "Exportar PNG…"
// and "Exportar PDF…". Each draws the design as it stands on a private
// scene (never the scene being edited) and goes through the shared homes:
// output::render_image, the user-file writer and the print job.

#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "jobs/print_job.h"
#include "model/records.h"
#include "render/output.h"
#include "store/database.h"

class Database;
class LabelDocument;
class QPainter;
class QWidget;

class OutputActions {
public:
    // `window` parents the dialogs; `document` gives the design being edited
    // (the window may replace it); `flush_edits` applies pending field edits
    // before output; `show_status` puts a message on the window's status line
    // for that many milliseconds. `sample_code` is the code new designs start with.
    OutputActions(QWidget* window, Database& db, std::function<LabelDocument*()> document,
                  std::function<void()> flush_edits, std::function<void(const QString&, int)> show_status,
                  QString sample_code);

    // The label at `dpi`, white background, with `dpi` recorded. Throws
    // std::range_error for a size no image can have.
    QImage render_image(double dpi = 300);
    // "Exportar PNG…": an image at 300 dpi in the format its suffix names
    // (PNG when it names none).
    void export_png();
    // "Exportar PDF…": one vector page of the label's size, made for the
    // remembered PDF resolution.
    void export_pdf();
    // "Imprimir…": one label, through the system print dialog; when label
    // printers are set up on this machine, first a choice of one of them
    // (straight to it) or the system dialog, the printer of the last job first.
    void print();
    // "Imprimir varias…": the batch dialog for the design as it stands.
    void print_batch();

    // The product of "Vista con producto", when one is chosen: a design with
    // fields offers to print that product's label. Unset: none is offered.
    std::function<std::optional<Product>()> preview_product;
    // "Elegir productos…": the products choice of "Imprimir etiquetas…" for
    // this design. Unset: the choice is not offered.
    std::function<void()> choose_products;

    // Asks before output while the code is still the sample code (once per
    // design and session); false when the user declines.
    bool confirm_sample_code(const QString& title);
    // The design's name with `suffix`, in the folder of the last export.
    QString proposed_output_path(const QString& suffix) const;
    void remember_output_folder(const QString& path);
    // After an export: a warning with `failure` when the file was not written
    // (`failure` not empty), otherwise the remembered folder and "Exportado: …".
    void report_export(const QString& title, const QString& path, const QString& failure);

    // Draws the label into `target` (device coordinates) on an already active
    // painter, from the design's records on a private scene.
    void render_label(QPainter* painter, const QRectF& target);
    // The label's size and the records of its elements, topmost first.
    LabelDesign design();

private:
    LabelDocument& _document() const { return *_get_document(); }
    // Before output of a design with fields: prints it as it is (an empty
    // product), for the preview's product, or nothing (std::nullopt: the user
    // cancelled or went on to choose products). A design without fields asks nothing.
    std::optional<std::optional<Product>> _ask_fill(const QString& title);
    // Draws the design as it stands, or filled with `product`'s fields; the
    // callback owns its private scene. Null after telling the user why the
    // product cannot be printed with this design.
    output::RenderCallback _drawing(const std::optional<Product>& product, const QString& title);
    // Where "Imprimir…" sends the label: the system dialog, or the label
    // printer the user chooses; std::nullopt when the user cancels.
    std::optional<PrintTarget> _print_target(const QString& title);

    QWidget* _window;
    Database& _db;
    std::function<LabelDocument*()> _get_document;
    std::function<void()> _flush_edits;
    std::function<void(const QString&, int)> _show_status;
    QString _sample_code;
    bool _sample_code_confirmed = false;
};
