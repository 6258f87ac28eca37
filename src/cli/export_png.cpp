/*
 * Implements the export-png command, which turns one design into a single image file. It checks
 * the options first and only then opens the store, finds the design and prepares its renderer.
 * With --product, the design's fields are filled from that stored product. The label is then
 * rendered at the chosen resolution and written to the named file. Usage problems raise
 * UsageError; a missing product, an image too large for memory or a failed write raise Failure;
 * writing over a file the job reads raises Refusal. Otherwise it returns EXIT_DONE, as it also
 * does when parse_command returns false.
 */
#include "cli/common.h"

#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "barcode/barcodes.h"
#include "catalog/csv.h"
#include "catalog/import.h"
#include "catalog/price.h"
#include "base/config.h"
#include "store/database.h"
#include "scene/items.h"
#include "base/i18n.h"
#include "merge/fields.h"
#include "base/paths.h"
#include "render/stock_print.h"
#include "stock/print_settings.h"
#include "stock/catalogue.h"
#include "stock/search.h"
#include "stock/sheet_layout.h"
#include "stock/templates.h"
#include "jobs/merge_job.h"
#include "render/output.h"

namespace cli {

int export_png(const QStringList& arguments, const StoreOptions& global) {
    QCommandLineParser parser;
    const QCommandLineOption output_file({QStringLiteral("o"), QStringLiteral("output")},
                                         QCoreApplication::translate("Cli", "Archivo PNG que se escribe."),
                                         QStringLiteral("ARCHIVO"));
    const QCommandLineOption dpi(
        QStringLiteral("dpi"), QCoreApplication::translate("Cli", "Resolución en puntos por pulgada (300)."),
        QStringLiteral("N"));
    const QCommandLineOption product(
        QStringLiteral("product"),
        QCoreApplication::translate("Cli", "Rellena los campos con el producto de ese código."),
        QStringLiteral("CODIGO"));
    parser.addOptions({output_file, dpi, product});
    parser.addPositionalArgument(QStringLiteral("DISEÑO"),
                                 QCoreApplication::translate("Cli", "Nombre exacto del diseño o #número."));
    parser.addOption(design_id_option());
    if (!parse_command(parser, QStringLiteral("export-png"), arguments,
                       QCoreApplication::translate("Cli", "Exporta un diseño como imagen PNG.")))
        return EXIT_DONE;
    expect_design(parser, 1);
    // -o is required, and an empty value such as -o "" counts as missing; both cases are usage
    // errors.
    if (!parser.isSet(output_file) || parser.value(output_file).isEmpty())
        throw UsageError(QCoreApplication::translate("Cli", "Falta -o ARCHIVO."));
    // --dpi is an integer between 30 and 2400, and 300 when it is not given.
    const int resolution = int_value(parser, QStringLiteral("dpi"), 30, 2400, 300);
    const QString path = parser.value(output_file);
    // The suffix names the format (.png, .jpg, …); a name Qt cannot write as an image is refused.
    if (output::image_format(path).isEmpty())
        throw UsageError(
            QCoreApplication::translate("Cli", "%1 no termina en .png, .jpg u otro formato de imagen.")
                .arg(path));

    // The store is opened only after every option check has passed, so a usage error never touches
    // it.
    const auto db = open_store(parser, global);
    const DesignRow design = find_design(*db, parser);
    const auto renderer = prepare(design);
    // With --product, the fields come from the product with exactly that code, dated today. The
    // label number is fixed at 1 because one image is one label.
    if (parser.isSet(product)) {
        const std::optional<Product> found = product_by_code(*db, parser.value(product));
        if (!found)
            throw Failure(QCoreApplication::translate("Cli", "No hay ningún producto con el código %1.")
                              .arg(parser.value(product)));
        merge::LabelFields fields = shop_fields(*found, load_shop_formats(*db), QDate::currentDate());
        fields.set_number(1);
        // A non-empty reason means this product cannot go on this design. It is reported as a
        // Failure before anything is rendered or applied.
        const QString reason = renderer->reject_reason(*found, fields);
        if (!reason.isEmpty()) throw Failure(reason);
        renderer->apply(*found, fields);
    }
    QImage image;
    // render_image may throw std::range_error. Here that becomes a null image, so both outcomes
    // end in the same out-of-memory message below.
    try {
        image = output::render_image(renderer->width_mm(), renderer->height_mm(), resolution,
                                     [&renderer](QPainter* painter, const QRectF& target) {
                                         renderer->render(painter, target);
                                     });
    } catch (const std::range_error&) {
        image = QImage();
    }
    if (image.isNull())
        throw Failure(QCoreApplication::translate("Cli", "La imagen es demasiado grande para la memoria."));

    // Written beside the target and moved into place, so a failure leaves
    // no half-written file and an older file stays as it was.
    switch (output::write_image(path, image, {db->path()})) {
        // Only the store's own file is passed as an input, so IsInput means the path names that
        // file. Failed and Cancelled share one message.
        case user_file::Written::Done:
            break;
        case user_file::Written::IsInput:
            throw Refusal(
                QCoreApplication::translate("Cli", "No se escribe %1: es un archivo que este trabajo lee.")
                    .arg(path));
        case user_file::Written::Failed:
        case user_file::Written::Cancelled:
            throw Failure(QCoreApplication::translate("Cli", "No se pudo escribir el archivo %1.").arg(path));
    }
    return EXIT_DONE;
}

}  // namespace cli
