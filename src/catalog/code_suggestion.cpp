#include "catalog/code_suggestion.h"

#include <algorithm>
#include <stdexcept>

#include "barcode/barcodes.h"
#include "store/database.h"

namespace {

// How many different seeds suggest_code turns into different codes: the
// digits after the GS1 prefix (longer seeds are cut), unlimited otherwise.
qint64 seed_space(const QString& symbology) {
    if (symbology == QLatin1String("EAN13")) return 1'000'000'000;
    if (symbology == QLatin1String("EAN8")) return 1'000'000;
    if (symbology == QLatin1String("UPCA")) return 10'000'000'000;
    if (symbology == QLatin1String("ITF14")) return 1'000'000'000;
    if (takes_element_string(symbology)) return 1'000'000'000;  // the GTIN's digits
    return 0;
}

}  // namespace

QSet<QString> stored_barcode_codes(Database& db, const QString& symbology) {
    QSet<QString> codes;
    for (const QString& code : db.barcode_codes_in_designs(symbology)) {
        try {
            codes.insert(normalize(code, symbology));
        } catch (const BarcodeError&) {
            // A code the symbology refuses cannot collide with a suggestion.
        }
    }
    return codes;
}

QString suggest_unused_code(const QString& symbology, qint64 seed, const QSet<QString>& taken) {
    seed = std::max<qint64>(seed, 0);
    const qint64 space = seed_space(symbology);
    // Among taken.size() + 1 different suggestions at least one is free.
    const qint64 tries = space > 0 ? std::min<qint64>(space, taken.size() + 1) : taken.size() + 1;
    for (qint64 k = 0; k < tries; ++k) {
        // Wrapping inside the space keeps every try a different code.
        const qint64 s = space > 0 ? (seed + k) % space : seed + k;
        const QString code = suggest_code(symbology, s);
        if (!taken.contains(normalize(code, symbology))) return code;
    }
    throw std::runtime_error("every code the suggestions can make is already in use");
}
