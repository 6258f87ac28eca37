#include "barcode/barcodes.h"

#include <zint.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <set>

#include "base/i18n.h"

BarcodeError::BarcodeError(QString message)
    : _message(std::move(message)), _utf8(_message.toUtf8().toStdString()) {}

const std::vector<std::pair<QString, QString>> SYMBOLOGIES = {
    {QStringLiteral("CODE128"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "Code 128 (texto libre)"))},
    {QStringLiteral("EAN13"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "EAN-13"))},
    {QStringLiteral("EAN8"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "EAN-8"))},
    {QStringLiteral("UPCA"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "UPC-A"))},
    {QStringLiteral("CODE39"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "Code 39"))},
    {QStringLiteral("ITF14"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "ITF-14 (cajas)"))},
    {QStringLiteral("QR"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "Código QR"))},
    {QStringLiteral("GS1_128"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "GS1-128"))},
    {QStringLiteral("DATABAR_OMNI"),
     QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "GS1 DataBar omnidireccional"))},
    {QStringLiteral("DATABAR_EXPANDED"),
     QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "GS1 DataBar expandido"))},
    {QStringLiteral("DATABAR_EXPANDED_STACKED"),
     QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "GS1 DataBar expandido apilado"))},
    {QStringLiteral("GS1_DATAMATRIX"), QString::fromUtf8(QT_TRANSLATE_NOOP("Barcodes", "GS1 DataMatrix"))},
};

QString symbology_label(const QString& key) {
    for (const auto& [symbology, label] : SYMBOLOGIES) {
        if (symbology == key) return QCoreApplication::translate("Barcodes", label.toUtf8().constData());
    }
    return key;
}

const QString CODE39_ALLOWED = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");

const std::vector<std::pair<QString, QString>> ENCODER_NAMES = {
    {QStringLiteral("CODE128"), QStringLiteral("code128")},
    {QStringLiteral("EAN13"), QStringLiteral("ean13")},
    {QStringLiteral("EAN8"), QStringLiteral("ean8")},
    {QStringLiteral("UPCA"), QStringLiteral("upca")},
    {QStringLiteral("CODE39"), QStringLiteral("code39")},
    {QStringLiteral("ITF14"), QStringLiteral("itf")},
    {QStringLiteral("GS1_128"), QStringLiteral("gs1_128")},
    {QStringLiteral("DATABAR_OMNI"), QStringLiteral("databar_omni")},
    {QStringLiteral("DATABAR_EXPANDED"), QStringLiteral("databar_expanded")},
};

namespace {

// GS1 numbers: body length and the name the messages use (ITF-14 is not
// called by its display label there).
struct Gs1Kind {
    const char* key;
    int body_length;
    const char* label;
};

constexpr Gs1Kind GS1_KINDS[] = {
    {"EAN13", 12, "EAN-13"},
    {"EAN8", 7, "EAN-8"},
    {"UPCA", 11, "UPC-A"},
    {"ITF14", 13, "ITF-14"},
};

const Gs1Kind* gs1_kind(const QString& symbology) {
    for (const Gs1Kind& kind : GS1_KINDS) {
        if (symbology == QLatin1String(kind.key)) return &kind;
    }
    return nullptr;
}

bool is_ascii_digit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

BarcodeError unknown_symbology(const QString& symbology) {
    return BarcodeError(QCoreApplication::translate("Barcodes", "Simbología desconocida: %1").arg(symbology));
}

QString normalize_gs1(const QString& code, const Gs1Kind& kind) {
    const QString label = QString::fromUtf8(kind.label);
    // The digits test comes first, so "12-34" is a digits error whatever its length.
    if (!std::all_of(code.begin(), code.end(), is_ascii_digit)) {
        throw BarcodeError(QCoreApplication::translate("Barcodes", "%1 solo acepta dígitos.").arg(label));
    }
    const int n = kind.body_length;
    if (code.size() == n) return code + QString::number(gs1_check_digit(code));
    if (code.size() == n + 1) {
        const QString body = code.left(n);
        const int expected = gs1_check_digit(body);
        if (code.at(n).unicode() - '0' != expected) {
            throw BarcodeError(QCoreApplication::translate(
                                   "Barcodes", "Dígito verificador incorrecto: para %1 debería ser %2.")
                                   .arg(body, QString::number(expected)));
        }
        return code;
    }
    throw BarcodeError(QCoreApplication::translate("Barcodes", "%1 necesita %2 o %3 dígitos.")
                           .arg(label, QString::number(n), QString::number(n + 1)));
}

QString normalize_code39(const QString& code) {
    // Full case mapping: "ß" becomes "SS", which Code 39 can then carry.
    const QString upper = code.toUpper();
    // By code point, so a character outside the BMP is listed whole, not as
    // two surrogate halves.
    std::set<char32_t> rejected;
    for (char32_t cp : upper.toUcs4()) {
        if (cp > 0xFFFF || !CODE39_ALLOWED.contains(QChar(static_cast<char16_t>(cp)))) rejected.insert(cp);
    }
    if (rejected.empty()) return upper;
    QStringList listed;
    for (char32_t cp : rejected) listed << QString::fromUcs4(&cp, 1);
    throw BarcodeError(
        QCoreApplication::translate("Barcodes", "Code 39 no acepta: %1").arg(listed.join(QLatin1Char(' '))));
}

// The symbologies whose data is a GS1 element string, and zint's number for each.
struct ElementKind {
    const char* key;
    int zint;
};

constexpr ElementKind ELEMENT_KINDS[] = {
    {"GS1_128", BARCODE_GS1_128},           {"DATABAR_OMNI", BARCODE_DBAR_OMN},
    {"DATABAR_EXPANDED", BARCODE_DBAR_EXP}, {"DATABAR_EXPANDED_STACKED", BARCODE_DBAR_EXPSTK},
    {"GS1_DATAMATRIX", BARCODE_DATAMATRIX},
};

const ElementKind* element_kind(const QString& symbology) {
    for (const ElementKind& kind : ELEMENT_KINDS) {
        if (symbology == QLatin1String(kind.key)) return &kind;
    }
    return nullptr;
}

using SymbolPtr = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

// The one place a zint_symbol is created, so every path frees it.
SymbolPtr new_symbol() {
    SymbolPtr symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol) throw std::bad_alloc();
    return symbol;
}

// zint's text of a refused element string ("Warning 261: AI (01) position
// 14: Bad checksum '4', expected '5'") as one sentence in the interface
// language; a text not listed here keeps zint's words after a lead-in.
QString element_string_message(const QString& zint_text, const QString& code) {
    static const QRegularExpression numbered(QStringLiteral("^(?:Error|Warning) \\d+: "));
    QString text = zint_text;
    text.remove(numbered);
    // zint's lint names the AI first: "AI (15) position 3: Invalid month '13'".
    static const QRegularExpression lint(QStringLiteral("^AI \\((\\d+)\\) position \\d+: (.*)$"));
    if (const QRegularExpressionMatch m = lint.match(text); m.hasMatch()) {
        const QString ai = m.captured(1);
        const QString problem = m.captured(2);
        static const QRegularExpression checksum(QStringLiteral("^Bad checksum '.', expected '(.)'"));
        static const QRegularExpression charset(QStringLiteral("^Invalid CSET \\d+ character '(.+)'"));
        if (const QRegularExpressionMatch c = checksum.match(problem); c.hasMatch())
            return QCoreApplication::translate("Barcodes",
                                               "Dígito verificador incorrecto en (%1): debería ser %2.")
                .arg(ai, c.captured(1));
        if (problem.startsWith(QLatin1String("Non-numeric character")))
            return QCoreApplication::translate("Barcodes", "El dato de (%1) solo acepta dígitos.").arg(ai);
        if (const QRegularExpressionMatch c = charset.match(problem); c.hasMatch())
            return QCoreApplication::translate("Barcodes", "El dato de (%1) no acepta el carácter «%2».")
                .arg(ai, c.captured(1));
        if (problem.startsWith(QLatin1String("Invalid month")) ||
            problem.startsWith(QLatin1String("Invalid day")) ||
            problem.startsWith(QLatin1String("Invalid year")))
            return QCoreApplication::translate("Barcodes", "Fecha incorrecta en (%1): se escribe AAMMDD.")
                .arg(ai);
    }
    static const QRegularExpression length(QStringLiteral("^Invalid data length for AI \\((\\d+)\\)"));
    if (const QRegularExpressionMatch m = length.match(text); m.hasMatch())
        return QCoreApplication::translate("Barcodes", "Longitud incorrecta del dato de (%1).")
            .arg(m.captured(1));
    static const QRegularExpression unknown(QStringLiteral("^Invalid AI \\((\\d+)\\)$"));
    if (const QRegularExpressionMatch m = unknown.match(text); m.hasMatch())
        return QCoreApplication::translate("Barcodes", "Identificador de aplicación desconocido: (%1).")
            .arg(m.captured(1));
    if (text.startsWith(QLatin1String("Empty data field"))) {
        // zint does not say which AI: the first one followed by nothing is.
        static const QRegularExpression empty(QStringLiteral("\\((\\d+)\\)(?=\\(|$)"));
        if (const QRegularExpressionMatch m = empty.match(code); m.hasMatch())
            return QCoreApplication::translate("Barcodes", "Falta el dato de (%1).").arg(m.captured(1));
    }
    if (text.contains(QLatin1String("does not start with an AI")))
        return QCoreApplication::translate(
            "Barcodes",
            "Un código GS1 empieza por un identificador de aplicación entre paréntesis, como (01).");
    if (text.startsWith(QLatin1String("Extended ASCII")) ||
        text.startsWith(QLatin1String("Control characters")))
        return QCoreApplication::translate(
            "Barcodes", "Un código GS1 solo acepta letras sin acentos, cifras y algunos signos.");
    if (text.startsWith(QLatin1String("Malformed AI")) || text.startsWith(QLatin1String("Found nested")) ||
        text.startsWith(QLatin1String("Invalid AI in input data")))
        return QCoreApplication::translate(
            "Barcodes",
            "Identificador de aplicación mal escrito: va entre paréntesis y solo lleva cifras, como (01).");
    return QCoreApplication::translate("Barcodes", "Código GS1 no válido: %1").arg(text);
}

// An element string is checked by zint's own GS1 rules (known AIs, lengths,
// check digits, dates), through a Data Matrix: it holds far more than any
// label needs, so only the data is judged here and not the symbol's size.
QString normalize_element_string(const QString& code, const ElementKind& kind) {
    const QByteArray data = code.toUtf8();
    const SymbolPtr symbol = new_symbol();
    symbol->symbology = BARCODE_DATAMATRIX;
    symbol->input_mode = GS1_MODE | GS1PARENS_MODE;
    const int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<int>(data.size()));
    // A lint finding (wrong check digit, bad date) comes back as a warning
    // with the symbol drawn anyway: it is refused all the same.
    if (rc >= ZINT_WARN_NONCOMPLIANT)
        throw BarcodeError(element_string_message(QString::fromLatin1(symbol->errtxt), code));
    if (kind.zint == BARCODE_DBAR_OMN) {
        static const QRegularExpression gtin_only(QStringLiteral("^\\(01\\)\\d{14}$"));
        if (!gtin_only.match(code).hasMatch())
            throw BarcodeError(QCoreApplication::translate(
                "Barcodes", "GS1 DataBar omnidireccional solo lleva un GTIN: (01) y sus 14 dígitos."));
    }
    return code;
}

QString normalize_code128(const QString& code) {
    for (QChar c : code) {
        if (c.unicode() < 32 || c.unicode() > 126) {
            throw BarcodeError(
                QCoreApplication::translate("Barcodes", "Code 128 solo acepta texto ASCII imprimible."));
        }
    }
    return code;
}

// GS1 suggestion: prefix + seed zero-filled to `width`, cut to the body
// length, then the check digit.
QString suggest_gs1(const char* prefix, qint64 seed, int width, int body_length) {
    const QString body =
        (QLatin1String(prefix) + QString::number(seed).rightJustified(width, QLatin1Char('0')))
            .left(body_length);
    return body + QString::number(gs1_check_digit(body));
}

}  // namespace

int gs1_check_digit(const QString& digits) {
    int sum = 0;
    int weight = 3;  // the rightmost digit weighs 3, whatever the length
    for (auto it = digits.crbegin(); it != digits.crend(); ++it) {
        if (!is_ascii_digit(*it)) throw std::invalid_argument("gs1_check_digit: not an ASCII digit string");
        sum += (it->unicode() - '0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

QString normalize(const QString& code, const QString& symbology) {
    // QString::trimmed strips every Unicode White_Space character, not only ASCII ones.
    const QString stripped = code.trimmed();
    if (stripped.isEmpty())
        throw BarcodeError(QCoreApplication::translate("Barcodes", "El código no puede estar vacío."));

    if (const Gs1Kind* kind = gs1_kind(symbology)) return normalize_gs1(stripped, *kind);
    if (symbology == QLatin1String("CODE39")) return normalize_code39(stripped);
    if (symbology == QLatin1String("CODE128")) return normalize_code128(stripped);
    if (symbology == QLatin1String("QR")) return stripped;
    if (const ElementKind* kind = element_kind(symbology)) return normalize_element_string(stripped, *kind);
    throw unknown_symbology(symbology);
}

QString suggest_code(const QString& symbology, qint64 seed) {
    // The designer only passes positive seeds; a negative one would put a
    // minus sign into a GS1 body, so it counts as 0.
    seed = std::max<qint64>(seed, 0);
    if (symbology == QLatin1String("EAN13")) return suggest_gs1("200", seed, 9, 12);
    if (symbology == QLatin1String("EAN8")) return suggest_gs1("2", seed, 6, 7);
    if (symbology == QLatin1String("UPCA")) return suggest_gs1("4", seed, 10, 11);
    // ITF-14 takes a GTIN-14: packaging indicator 1 and the in-store prefix 200.
    if (symbology == QLatin1String("ITF14")) return suggest_gs1("1200", seed, 9, 13);
    // An element string starts with the GTIN: an in-store GTIN-13 written as GTIN-14.
    if (element_kind(symbology)) return QStringLiteral("(01)") + suggest_gs1("0200", seed, 9, 13);
    return QStringLiteral("QX") + QString::number(seed).rightJustified(8, QLatin1Char('0'));
}

bool takes_element_string(const QString& symbology) {
    return element_kind(symbology) != nullptr;
}

bool is_matrix(const QString& symbology) {
    return symbology == QLatin1String("QR") || symbology == QLatin1String("GS1_DATAMATRIX");
}

bool keeps_proportions(const QString& symbology) {
    return is_matrix(symbology) || symbology == QLatin1String("DATABAR_EXPANDED_STACKED");
}

namespace {

constexpr double MM_PER_INCH = 25.4;
constexpr double QUIET_ZONE_MM = 2.0;
constexpr double TEXT_ZONE_MM = 4.0;  // bottom of the bars to the bottom of the text line
constexpr double TEXT_SIZE_PT = 8.0;
constexpr int QR_MODULE_PX = 10;
constexpr int QR_BORDER_MODULES = 2;
constexpr int MAX_IMAGE_SIDE_PX = 32767;  // QPainter's raster engine limit

// Module widths at 300 dpi, scaled with dpi: 4 px is the GS1 nominal 0.33 mm
// for EAN/UPC; 3 px (0.254 mm) for the others.
constexpr double GS1_MODULE_PX_300 = 4.0;
constexpr double LINEAR_MODULE_PX_300 = 3.0;
// zint draws Code 39 at 2:1, which decoders stop reading once the canvas
// shrinks the symbol; 8:3 keeps it readable.
constexpr double CODE39_WIDE_PX_300 = 8.0;

[[noreturn]] void too_large() {
    throw EncoderError("symbol too large to draw at this resolution");
}

// A pixel count computed in double, turned into int only when it fits the
// largest image side, so no absurd dpi or height can overflow an int.
int checked_px(double px) {
    if (!(px <= MAX_IMAGE_SIDE_PX)) too_large();
    return static_cast<int>(std::lround(px));
}

int px_at(double px_at_300, int dpi) {
    return std::max(1, checked_px(px_at_300 * dpi / 300.0));
}
int mm_to_px(double mm, int dpi) {
    return checked_px(mm * dpi / MM_PER_INCH);
}

int zint_symbology(const QString& key) {
    if (key == QLatin1String("CODE128")) return BARCODE_CODE128;
    // The _CHK variants verify the check digit we hand over; plain EANX would
    // quietly turn 8 digits into an EAN-13.
    if (key == QLatin1String("EAN13") || key == QLatin1String("EAN8")) return BARCODE_EANX_CHK;
    if (key == QLatin1String("UPCA")) return BARCODE_UPCA_CHK;
    if (key == QLatin1String("CODE39")) return BARCODE_CODE39;
    if (key == QLatin1String("ITF14")) return BARCODE_C25INTER;
    if (const ElementKind* kind = element_kind(key)) return kind->zint;
    return BARCODE_QRCODE;
}

// EAN-13, EAN-8 and UPC-A: wider modules, guard bars and split digits.
bool is_ean_upc(const QString& key) {
    return gs1_kind(key) != nullptr && key != QLatin1String("ITF14");
}

// Encodes `data` and builds zint's vector output.
SymbolPtr encode(const QString& key, const QByteArray& data, bool show_text, bool utf8_eci,
                 bool quiet_zones = false) {
    SymbolPtr symbol = new_symbol();
    symbol->symbology = zint_symbology(key);
    symbol->show_hrt = show_text ? 1 : 0;
    if (quiet_zones) symbol->output_options |= BARCODE_QUIET_ZONES;
    symbol->input_mode = DATA_MODE;
    if (symbol->symbology == BARCODE_CODE39) symbol->option_2 = 0;  // no check character
    // DataBar Omnidirectional takes the GTIN's 14 digits; the others the
    // element string as typed, brackets and all.
    if (element_kind(key) && symbol->symbology != BARCODE_DBAR_OMN)
        symbol->input_mode = GS1_MODE | GS1PARENS_MODE;
    // Four segments a row: two rows that fit a label's barcode box.
    if (symbol->symbology == BARCODE_DBAR_EXPSTK) symbol->option_2 = 4;
    if (symbol->symbology == BARCODE_DATAMATRIX) symbol->option_3 = DM_SQUARE;
    if (symbol->symbology == BARCODE_QRCODE) {
        symbol->option_1 = 2;  // error correction level M
        if (utf8_eci) {
            // Without ECI 26 readers guess the character set and some
            // misread accented text.
            symbol->input_mode = UNICODE_MODE;
            symbol->eci = 26;
        }
    }
    int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                             static_cast<int>(data.size()));
    if (rc >= ZINT_ERROR) throw EncoderError(symbol->errtxt);
    rc = ZBarcode_Buffer_Vector(symbol.get(), 0);
    if (rc >= ZINT_ERROR) throw EncoderError(symbol->errtxt);
    if (!symbol->vector || !symbol->vector->rectangles) throw EncoderError("zint produced no symbol");
    return symbol;
}

// A white image with owned pixels; throws when it cannot be allocated.
QImage blank_image(qint64 width, qint64 height) {
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE_PX || height > MAX_IMAGE_SIDE_PX) {
        throw EncoderError("symbol too large to draw at this resolution");
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_Grayscale8);
    if (image.isNull()) throw std::bad_alloc();
    image.fill(255);
    return image;
}

void fill_black(QImage& image, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) std::memset(image.scanLine(row) + x, 0, static_cast<size_t>(w));
}

// zint's vector units per module. A symbol may start with a space (DataBar)
// but every one here has a bar or cell one module wide (a guard, a finder,
// a timing pattern), so the narrowest rectangle measures the module.
double vector_unit(const zint_symbol& symbol) {
    double unit = std::numeric_limits<double>::infinity();
    for (const zint_vector_rect* r = symbol.vector->rectangles; r; r = r->next) {
        if (r->width > 0) unit = std::min(unit, static_cast<double>(r->width));
    }
    if (!(unit > 0) || !std::isfinite(unit)) throw EncoderError("zint produced an empty symbol");
    return unit;
}

// QR, Data Matrix and stacked DataBar: square modules on a grid, rows of any height.
QImage render_matrix(const zint_symbol& symbol) {
    const int modules = symbol.width;
    const double unit = vector_unit(symbol);
    const int rows = static_cast<int>(std::lround(symbol.vector->height / unit));
    const int border_px = QR_BORDER_MODULES * QR_MODULE_PX;
    QImage image = blank_image(static_cast<qint64>(modules) * QR_MODULE_PX + 2 * border_px,
                               static_cast<qint64>(rows) * QR_MODULE_PX + 2 * border_px);
    for (const zint_vector_rect* r = symbol.vector->rectangles; r; r = r->next) {
        const int x = static_cast<int>(std::lround(r->x / unit));
        const int y = static_cast<int>(std::lround(r->y / unit));
        const int w = static_cast<int>(std::lround(r->width / unit));
        const int h = static_cast<int>(std::lround(r->height / unit));
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > modules || y + h > rows) continue;
        fill_black(image, border_px + x * QR_MODULE_PX, border_px + y * QR_MODULE_PX, w * QR_MODULE_PX,
                   h * QR_MODULE_PX);
    }
    return image;
}

struct Bar {
    int x_px;
    int width_px;
    bool guard;  // EAN/UPC guard bar, reaching down into the text line
};

struct Label {
    double x_px;  // anchor relative to the left end of the bars
    int halign;   // zint's: 0 centre, 1 left, 2 right
    double size_ratio;
    QString text;
};

// The human-readable font: a Helvetica-compatible sans at 8 pt for `dpi`.
QFont text_font(int dpi, double ratio) {
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(TEXT_SIZE_PT * dpi / 72.0 * ratio))));
    return font;
}

QImage render_linear(const zint_symbol& symbol, const QString& key, int dpi, double module_height_mm,
                     bool show_text) {
    // Bars in whole modules, from zint's rectangles (sorted by x, left end at 0).
    struct ModuleBar {
        int x, w;
        float height;
    };
    std::vector<ModuleBar> module_bars;
    float x0 = symbol.vector->rectangles->x;
    float x1 = x0;
    float short_height = symbol.vector->rectangles->height;
    for (const zint_vector_rect* r = symbol.vector->rectangles; r; r = r->next) {
        x0 = std::min(x0, r->x);
        x1 = std::max(x1, r->x + r->width);
        short_height = std::min(short_height, r->height);
    }
    const double unit = vector_unit(symbol);
    for (const zint_vector_rect* r = symbol.vector->rectangles; r; r = r->next) {
        module_bars.push_back({static_cast<int>(std::lround((r->x - x0) / unit)),
                               static_cast<int>(std::lround(r->width / unit)), r->height});
    }
    std::sort(module_bars.begin(), module_bars.end(),
              [](const ModuleBar& a, const ModuleBar& b) { return a.x < b.x; });

    const bool ean_upc = is_ean_upc(key);
    const bool code39 = key == QLatin1String("CODE39");
    const int module_px = px_at(ean_upc ? GS1_MODULE_PX_300 : LINEAR_MODULE_PX_300, dpi);
    const int wide_px = std::max(2 * module_px, px_at(CODE39_WIDE_PX_300, dpi));
    // Code 39 elements are 1 (narrow) or 2 (wide) modules in zint; every
    // other symbology keeps zint's widths.
    // In 64 bits, checked against the image limit before anything is drawn.
    auto run_px = [&](int modules) -> qint64 {
        if (!code39) return qint64(modules) * module_px;
        return modules <= 1 ? module_px : qint64(wide_px) * (modules / 2) + qint64(module_px) * (modules % 2);
    };

    std::vector<Bar> bars;
    bars.reserve(module_bars.size());
    qint64 pos_px = 0;
    int end_modules = 0;
    for (const ModuleBar& mb : module_bars) {
        if (mb.w <= 0) continue;
        if (mb.x > end_modules) pos_px += run_px(mb.x - end_modules);
        const qint64 width_px = run_px(mb.w);
        if (pos_px + width_px > MAX_IMAGE_SIDE_PX) too_large();
        bars.push_back({static_cast<int>(pos_px), static_cast<int>(width_px),
                        mb.height > short_height + 0.5f * static_cast<float>(unit)});
        pos_px += width_px;
        end_modules = mb.x + mb.w;
    }
    const int symbol_px = static_cast<int>(pos_px);
    auto module_to_px = [&](double modules) { return modules * symbol_px / symbol.width; };

    std::vector<Label> labels;
    if (show_text) {
        float max_size = 0;
        for (const zint_vector_string* s = symbol.vector->strings; s; s = s->next)
            max_size = std::max(max_size, s->fsize);
        for (const zint_vector_string* s = symbol.vector->strings; s; s = s->next) {
            if (s->length <= 0 || s->rotation != 0) continue;
            labels.push_back({module_to_px((s->x - x0) / unit), s->halign,
                              max_size > 0 ? s->fsize / max_size : 1.0,
                              QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length)});
        }
    }

    // Text outside the bars (EAN-13's leading digit, UPC-A's outer digits)
    // widens the margins beyond the quiet zone rather than being clipped.
    const int quiet_px = mm_to_px(QUIET_ZONE_MM, dpi);
    int left_px = quiet_px;
    int right_px = quiet_px;
    std::vector<QFont> fonts;
    for (const Label& label : labels) {
        fonts.push_back(text_font(dpi, label.size_ratio));
        const double w = QFontMetricsF(fonts.back()).horizontalAdvance(label.text);
        const double start = label.halign == 1   ? label.x_px
                             : label.halign == 2 ? label.x_px - w
                                                 : label.x_px - w / 2;
        left_px = std::max(left_px, checked_px(std::ceil(-start)));
        right_px = std::max(right_px, checked_px(std::ceil(start + w - symbol_px)));
    }

    const int bars_px = std::max(1, mm_to_px(module_height_mm, dpi));
    const int text_zone_px = show_text ? mm_to_px(TEXT_ZONE_MM, dpi) : 0;
    const int guard_px = show_text && ean_upc ? checked_px(std::round(symbol.guard_descent) * module_px) : 0;
    QImage image = blank_image(static_cast<qint64>(left_px) + symbol_px + right_px,
                               static_cast<qint64>(bars_px) + text_zone_px);

    // One black-and-white row, copied down the bar height.
    uchar* first_row = image.scanLine(0);
    for (const Bar& bar : bars)
        std::memset(first_row + left_px + bar.x_px, 0, static_cast<size_t>(bar.width_px));
    const auto row_bytes = static_cast<size_t>(image.width());
    for (int y = 1; y < bars_px; ++y) std::memcpy(image.scanLine(y), first_row, row_bytes);
    for (const Bar& bar : bars) {
        if (bar.guard)
            fill_black(image, left_px + bar.x_px, bars_px, bar.width_px, std::min(guard_px, text_zone_px));
    }

    if (!labels.empty()) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            throw std::logic_error("drawing barcode text needs a QGuiApplication");
        }
        QPainter painter(&image);
        painter.setPen(Qt::black);
        const QFont main_font = text_font(dpi, 1.0);
        const double baseline = image.height() - QFontMetricsF(main_font).descent();
        for (size_t i = 0; i < labels.size(); ++i) {
            const Label& label = labels[i];
            painter.setFont(fonts[i]);
            const double w = QFontMetricsF(fonts[i]).horizontalAdvance(label.text);
            const double start = label.halign == 1   ? label.x_px
                                 : label.halign == 2 ? label.x_px - w
                                                     : label.x_px - w / 2;
            painter.drawText(QPointF(left_px + start, baseline), label.text);
        }
    }
    return image;
}

}  // namespace

namespace {

void check_known(const QString& symbology) {
    const bool known = std::any_of(SYMBOLOGIES.begin(), SYMBOLOGIES.end(),
                                   [&](const auto& row) { return row.first == symbology; });
    if (!known) throw unknown_symbology(symbology);
}

// zint "repairs" what it is given (zero padding, add-ons after '+', lower
// case), which would draw a different code than the one shown: only
// canonical codes reach it.
SymbolPtr encode_canonical(const QString& code, const QString& symbology, bool show_text, bool quiet_zones) {
    QString canonical;
    try {
        canonical = normalize(code, symbology);
    } catch (const BarcodeError& e) {
        throw EncoderError(std::string("code not accepted: ") + e.what());
    }
    if (canonical != code) throw EncoderError("code is not in canonical form; normalize it first");

    // Matrix and stacked symbols carry no text line.
    const bool text = show_text && !keeps_proportions(symbology);
    // DataBar Omnidirectional holds nothing but the GTIN: its 14 digits go to zint.
    const QByteArray data =
        symbology == QLatin1String("DATABAR_OMNI") ? code.mid(4).toLatin1() : code.toUtf8();
    const bool non_ascii = std::any_of(data.begin(), data.end(), [](char c) { return (c & 0x80) != 0; });
    return encode(symbology, data, text, non_ascii, quiet_zones);
}

}  // namespace

QImage render(const QString& code, const QString& symbology, int dpi, double module_height_mm,
              bool show_text) {
    check_known(symbology);
    if (dpi <= 0) throw std::invalid_argument("render: dpi must be positive");
    if (!(module_height_mm > 0) || !std::isfinite(module_height_mm)) {
        throw std::invalid_argument("render: module_height_mm must be a positive number");
    }
    const SymbolPtr symbol = encode_canonical(code, symbology, show_text, false);
    return keeps_proportions(symbology) ? render_matrix(*symbol)
                                        : render_linear(*symbol, symbology, dpi, module_height_mm, show_text);
}

QByteArray render_png_bytes(const QString& code, const QString& symbology, int dpi, double module_height_mm,
                            bool show_text) {
    const QImage image = render(code, symbology, dpi, module_height_mm, show_text);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("PNG encoding failed");
    return bytes;
}

// ---------------------------------------------------------------------------
// Vector symbols

VectorSymbol vector_symbol(const QString& code, const QString& symbology, bool show_text) {
    check_known(symbology);
    const SymbolPtr symbol = encode_canonical(code, symbology, show_text, true);
    const zint_vector& vector = *symbol->vector;

    float top = vector.rectangles->y;
    float short_height = vector.rectangles->height;
    for (const zint_vector_rect* r = vector.rectangles; r; r = r->next) {
        top = std::min(top, r->y);
        short_height = std::min(short_height, r->height);
    }
    const double unit = vector_unit(*symbol);

    VectorSymbol result;
    result.symbology = symbology;
    result.square = keeps_proportions(symbology);
    result.width = vector.width / unit;
    result.height = vector.height / unit;
    result.bar_height = result.square ? result.height : short_height / unit;
    result.bars.reserve(64);
    for (const zint_vector_rect* r = vector.rectangles; r; r = r->next) {
        result.bars.emplace_back(r->x / unit, (r->y - top) / unit, r->width / unit, r->height / unit);
    }
    for (const zint_vector_string* s = vector.strings; s; s = s->next) {
        if (s->length <= 0 || s->rotation != 0) continue;
        result.texts.push_back({QPointF(s->x / unit, (s->y - top) / unit), s->halign, s->fsize / unit,
                                QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length)});
    }
    if (result.texts.empty()) result.height = result.square ? result.height : result.bar_height;
    return result;
}

SymbolPlacement place_symbol(const VectorSymbol& symbol, const QRectF& box, double dots_per_unit) {
    SymbolPlacement placement;
    // A square symbol fits the box both ways; a stacked one is wider than tall.
    const double across =
        symbol.square ? std::min(box.width(), box.height() * symbol.width / symbol.height) : box.width();
    // The whole number of dots nearest to what the box asks for; one dot
    // less when that symbol, quiet zones included, would overrun the box.
    const double asked = across * dots_per_unit / symbol.width;
    double dots = std::round(asked);
    if (dots * symbol.width > across * dots_per_unit * (1 + 1e-9)) dots -= 1.0;
    placement.whole_dots = dots >= 1.0;
    placement.module = placement.whole_dots ? dots / dots_per_unit : across / symbol.width;
    const double w = symbol.width * placement.module;
    if (symbol.square) {
        placement.bar_height = symbol.height * placement.module;
        placement.origin =
            QPointF(box.x() + (box.width() - w) / 2, box.y() + (box.height() - placement.bar_height) / 2);
        return placement;
    }
    // Text under the bars keeps the module's scale while at least half the
    // box is left for the bars; a lower box shrinks the text with it.
    const double text_zone = (symbol.height - symbol.bar_height) * placement.module;
    const double text_room = std::min(text_zone, box.height() / 2);
    placement.text_scale = text_zone > 0 ? text_room / text_zone : 1.0;
    placement.bar_height = box.height() - text_room;
    placement.origin = QPointF(box.x() + (box.width() - w) / 2, box.y());
    return placement;
}

double module_mm_in_box(const VectorSymbol& symbol, double width_mm, double height_mm, int dpi) {
    return place_symbol(symbol, QRectF(0, 0, width_mm, height_mm), dpi / MM_PER_INCH).module;
}

namespace {

// Moves `value` (painter units along the item's x or y axis) onto the nearest
// device dot boundary when that axis maps onto one device axis.
double snap_axis(const QTransform& t, double value, bool along_x) {
    const double a = along_x ? t.m11() : t.m21();  // to device x
    const double b = along_x ? t.m12() : t.m22();  // to device y
    constexpr double EPS = 1e-9;
    if (std::abs(b) < EPS && std::abs(a) > EPS) {
        const double device = a * value + t.dx();
        return value + (std::round(device) - device) / a;
    }
    if (std::abs(a) < EPS && std::abs(b) > EPS) {
        const double device = b * value + t.dy();
        return value + (std::round(device) - device) / b;
    }
    return value;  // turned by an odd angle: no dot grid to follow
}

}  // namespace

void paint_symbol(QPainter& painter, const VectorSymbol& symbol, const QRectF& box, const QColor& color,
                  int fallback_dpi) {
    if (symbol.width <= 0 || box.isEmpty()) return;
    // Device dots per painter unit, and whether this painter draws at the
    // device's own resolution (output) or at some zoom (screen, thumbnails).
    QTransform t = painter.deviceTransform();
    // Only the translation to the box's corner matters for snapping.
    const double scale_x = std::hypot(t.m11(), t.m12());
    const QPaintDevice* device = painter.device();
    const double device_dpmm = device ? device->logicalDpiX() / MM_PER_INCH : 0.0;
    // Painter units are millimetres for every caller, so at the device's
    // resolution one unit spans device_dpmm dots.
    const bool at_device_size = device_dpmm > 0 && std::abs(scale_x - device_dpmm) <= 0.005 * device_dpmm;
    const double dots_per_unit = at_device_size ? scale_x : fallback_dpi / MM_PER_INCH;
    const SymbolPlacement place = place_symbol(symbol, box, dots_per_unit);

    QPointF origin = place.origin;
    if (at_device_size) {
        origin.setX(snap_axis(t, origin.x(), true));
        if (symbol.square) origin.setY(snap_axis(t, origin.y(), false));
    }

    // The caller's state is set back by hand, not saved and restored: on a
    // PDF page every save and restore writes out the state it passes
    // through, drawn with or not. Only a clip needs the painter's own.
    const QPen caller_pen = painter.pen();
    const QBrush caller_brush = painter.brush();
    const QFont caller_font = painter.font();
    const QTransform caller_world = painter.worldTransform();
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    const double m = place.module;
    // The box cuts off only what reaches past it: snapping moves the symbol
    // by less than a dot, which its quiet zones absorb, so most symbols need
    // no clip (and a PDF page no clip path).
    const double dot = dots_per_unit > 0 ? 1.0 / dots_per_unit : 0.0;
    const QRectF extent(origin.x() - dot, origin.y(), symbol.width * m + 2 * dot,
                        symbol.square ? place.bar_height + dot : box.bottom() - origin.y());
    const bool clipped = !box.contains(extent);
    if (clipped) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    // At the device's resolution, upright and unmirrored, the bars go in
    // device dots with no transform: the PDF engine then writes each bar as
    // a bare rectangle instead of wrapping it in its own matrix.
    const bool in_dots = at_device_size && t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0 &&
                         painter.worldTransform() == t;
    // One pen and brush for the whole symbol: fillRect per bar sets and
    // restores them each time, which the PDF engine writes out per bar.
    // Each bar stays a rectangle of its own (no drawRects): rasterisers
    // without anti-aliasing widen every rectangle of a batch by a dot.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (in_dots) painter.setWorldTransform(QTransform());
    for (const QRectF& bar : symbol.bars) {
        double left = origin.x() + bar.x() * m;
        double right = left + bar.width() * m;
        double top = origin.y() + bar.y() * m;
        double bottom = top + bar.height() * m;
        if (!symbol.square) {
            // Ordinary bars fill the bar height; guard bars reach into the text zone as far as zint has them.
            const double extra = std::max(0.0, bar.height() - symbol.bar_height) * m * place.text_scale;
            bottom = top + place.bar_height + extra;
        }
        if (at_device_size) {
            // Whole dots: the sums above drift by rounding errors off the
            // dot grid the module and origin were placed on.
            left = snap_axis(t, left, true);
            right = snap_axis(t, right, true);
            if (symbol.square) {
                top = snap_axis(t, top, false);
                bottom = snap_axis(t, bottom, false);
            }
        }
        if (in_dots) {
            // Whole dots across (and down for square symbols, which snap both ways).
            double y0 = t.m22() * top + t.dy();
            double y1 = t.m22() * bottom + t.dy();
            if (symbol.square) {
                y0 = std::round(y0);
                y1 = std::round(y1);
            }
            painter.drawRect(QRectF(QPointF(std::round(t.m11() * left + t.dx()), y0),
                                    QPointF(std::round(t.m11() * right + t.dx()), y1)));
        } else {
            painter.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
        }
    }
    if (in_dots) painter.setWorldTransform(t);
    if (!symbol.texts.empty()) {
        QFont font(QStringLiteral("Helvetica"));
        font.setStyleHint(QFont::SansSerif);
        font.setHintingPreference(QFont::PreferNoHinting);
        constexpr double REFERENCE_PX = 100.0;
        font.setPixelSize(static_cast<int>(REFERENCE_PX));
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(color);
        // Text is drawn with the pen: a brush left from the bars would only
        // be written out again with every group's transform.
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const double text_top = origin.y() + place.bar_height;
        // Each group's transform is set outright rather than saved and
        // restored: the PDF engine writes out every state it passes through.
        const QTransform base = painter.worldTransform();
        for (const SymbolText& text : symbol.texts) {
            // Drawn at a reference size through a scaled painter: any size, not whole pixels.
            const double s = text.size * m * place.text_scale / REFERENCE_PX;
            const double w = metrics.horizontalAdvance(text.text) * s;
            double x = origin.x() + text.anchor.x() * m;
            if (text.halign == 0) x -= w / 2;
            if (text.halign == 2) x -= w;
            const double baseline = text_top + (text.anchor.y() - symbol.bar_height) * m * place.text_scale;
            QTransform group = base;
            group.translate(x, baseline);
            group.scale(s, s);
            painter.setWorldTransform(group);
            painter.drawText(QPointF(0, 0), text.text);
        }
    }
    if (clipped) {
        painter.restore();
        return;
    }
    painter.setWorldTransform(caller_world);
    painter.setPen(caller_pen);
    painter.setBrush(caller_brush);
    painter.setFont(caller_font);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

double min_reliable_module_mm(const QString& symbology) {
    if (is_ean_upc(symbology)) return 0.264;
    if (symbology == QLatin1String("ITF14")) return 0.495;
    if (symbology == QLatin1String("QR")) return 0.25;
    // DataBar is scanned at the till like EAN/UPC; GS1 DataMatrix as QR.
    if (symbology.startsWith(QLatin1String("DATABAR_"))) return 0.264;
    if (symbology == QLatin1String("GS1_DATAMATRIX")) return 0.25;
    if (symbology == QLatin1String("GS1_128")) return 0.25;
    return 0.19;  // Code 128, Code 39
}
