// Barcode engine: validation tables, suggestions, and symbols read back with
// an independent decoder (zxing-cpp).
#define ZX_USE_UTF8 1

#include <ZXing/ReadBarcode.h>

#include <QBuffer>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "barcode/barcodes.h"
#include "base/i18n.h"

namespace {

// Keys that readback_data renders and decodes as plain text, each with at least 20 codes from
// readback_codes; suggestions_pass_normalize_unchanged also walks them together with GS1_KEYS.
const QStringList ALL_KEYS = {"CODE128", "EAN13", "EAN8", "UPCA", "CODE39", "ITF14", "QR"};
const QStringList LINEAR_KEYS = {"CODE128", "EAN13", "EAN8", "UPCA", "CODE39", "ITF14"};
// Keys whose codes are GS1 element strings in bracket form such as "(01)…(15)…". Tests read them
// back through gs1_bracketed, and normalize gives a zint-derived message for them instead of the
// plain-key ones.
const QStringList GS1_KEYS = {"GS1_128", "DATABAR_OMNI", "DATABAR_EXPANDED", "DATABAR_EXPANDED_STACKED",
                              "GS1_DATAMATRIX"};

// The message of the BarcodeError `f` throws, or a marker when it throws none.
QString barcode_error_of(const std::function<void()>& f) {
    // Only BarcodeError is caught. Any other exception leaves this function, and QtTest then fails
    // the test, so a wrong exception type cannot pass as a message mismatch.
    try {
        f();
    } catch (const BarcodeError& e) {
        return e.message();
    }
    // A marker that no real message matches, so QCOMPARE prints it next to the expected text and
    // the test fails readably when nothing was thrown.
    return QStringLiteral("<no BarcodeError>");
}

// Converts millimetres to whole dots at the given resolution, rounding to the nearest dot: px(2.0,
// 300) = 23.62 → 24, px(42.5, 300) = 501.97 → 502, px(14.4, 300) = 170.08 → 170.
int px(double mm, int dpi) {
    return static_cast<int>(std::lround(mm * dpi / 25.4));
}

// Chooses the one format the decoder is limited to for a key. GS1-128 is read as Code 128, and
// both DataBar Expanded keys as DataBarExpanded. Any key not listed, QR included, falls through to
// QRCode.
ZXing::BarcodeFormat zxing_format(const QString& key) {
    using F = ZXing::BarcodeFormat;
    if (key == "CODE128") return F::Code128;
    if (key == "EAN13") return F::EAN13;
    if (key == "EAN8") return F::EAN8;
    if (key == "UPCA") return F::UPCA;
    if (key == "CODE39") return F::Code39;
    if (key == "ITF14") return F::ITF;
    if (key == "GS1_128") return F::Code128;
    if (key == "DATABAR_OMNI") return F::DataBar;
    if (key == "DATABAR_EXPANDED" || key == "DATABAR_EXPANDED_STACKED") return F::DataBarExpanded;
    if (key == "GS1_DATAMATRIX") return F::DataMatrix;
    return F::QRCode;
}

// GS1 data as ZXing 1.4 reads it, in the bracket form people type. DataBar
// Expanded comes bracketed already and DataBar Omnidirectional as the GTIN's
// 14 digits; GS1-128 and GS1 DataMatrix come as AIs and data run together,
// with a GS (0x1D) after each field that is not of predefined length. The
// AIs of the fixtures below, with their data length (0: variable).
QString gs1_bracketed(const ZXing::Result& result) {
    const QString text = QString::fromStdString(result.text());
    // ZXing gives DataBar Omnidirectional as the bare 14 GTIN digits, so only the (01) in front is
    // added.
    if (result.format() == ZXing::BarcodeFormat::DataBar) return QStringLiteral("(01)") + text;
    if (result.format() == ZXing::BarcodeFormat::DataBarExpanded) return text;
    const std::string id = result.symbologyIdentifier();
    // ]C1 marks Code 128 with FNC1 first (GS1-128) and ]d2 marks GS1 DataMatrix. Any other
    // identifier means the symbol was not encoded as GS1, and the marker makes the comparison fail
    // with that identifier visible.
    if (id != "]C1" && id != "]d2") return QStringLiteral("<not GS1: %1>").arg(QString::fromStdString(id));
    // find_if takes the first row whose AI is a prefix of the remaining text. An AI added here
    // that is itself a prefix of another must therefore follow the longer one. A length of 0 means
    // the field runs to the next GS or to the end.
    static const std::vector<std::pair<QString, int>> ais = {{"00", 18},  {"01", 14}, {"10", 0}, {"11", 6},
                                                             {"15", 6},   {"17", 6},  {"21", 0}, {"3103", 6},
                                                             {"3922", 0}, {"8005", 6}};
    QString out;
    qsizetype i = 0;
    // Each pass consumes one AI and its data. Trace for "0108412345678905" "10ABC" GS "21XYZ":
    // (01) takes 14 digits to index 16, (10) runs to the GS, which is skipped, then (21) runs to
    // the end.
    while (i < text.size()) {
        const auto ai = std::find_if(ais.begin(), ais.end(), [&](const auto& row) {
            return QStringView(text).mid(i).startsWith(row.first);
        });
        // An AI missing from the table stops the parse. The result keeps what was parsed and shows
        // the unparsed rest, so the failing comparison points at the spot.
        if (ai == ais.end()) return out + QStringLiteral("<unknown AI at: %1>").arg(text.mid(i));
        i += ai->first.size();
        // Fixed-length fields end after their stated length. Variable ones end at the next GS, and
        // indexOf returns -1 when the field is the last one.
        qsizetype end = ai->second > 0 ? i + ai->second : text.indexOf(QChar(0x1D), i);
        // Clamping covers both the last variable field, with no GS after it, and a fixed-length
        // field cut short by a truncated text.
        if (end < 0 || end > text.size()) end = text.size();
        out += QLatin1Char('(') + ai->first + QLatin1Char(')') + text.mid(i, end - i);
        i = end;
        // The GS after a variable field is skipped here, and one after a fixed-length field is
        // skipped as well, so the next pass starts on an AI.
        if (i < text.size() && text.at(i) == QChar(0x1D)) ++i;
    }
    return out;
}

// Element strings every GS1 symbology here reads back; DataBar
// Omnidirectional holds the GTIN alone.
QStringList element_strings(const QString& key) {
    // DataBar Omnidirectional carries only (01) and its 14 digits, so only GTINs are listed, the
    // all-zero one among them.
    if (key == "DATABAR_OMNI")
        return {"(01)08412345678905", "(01)98412345678908", "(01)10084123456781", "(01)00000000000000"};
    // All of these pass normalize unchanged, which element_string_readback_data checks before
    // adding rows. Between them they cover fixed- and variable-length AIs and two variable fields
    // in a row.
    QStringList strings = {
        "(01)08412345678905(3103)000412(15)270131",  // weighed fresh food: weight, best before
        "(01)98412345678908(10)LOTE-7A(17)261231",
        "(01)08412345678905(10)ABC(21)XYZ",          // two variable fields: a separator between
        "(01)10084123456781(3922)0499(3103)001250",  // price to pay and weight
        "(00)084123450000000010",
        "(01)08412345678905(8005)000199(15)270131"};
    // ZXing 1.4 reads no DataBar Expanded of a lone GTIN (zbar reads zint's
    // symbol of it); the other symbologies carry it here.
    if (!key.startsWith("DATABAR_")) strings << "(01)08412345678905";
    // Non-DataBar keys get seven strings and DataBar Expanded six, each rendered with and without
    // text.
    return strings;
}

// A paint device that keeps what reaches its engine: every rectangle in
// device dots with the call it came in, and how often the pen or brush
// changed. Its resolution is that of a printer or a PDF page.
class RecordingEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating unsupported ones itself, so bars arrive
    // here as drawRects calls instead of being turned into paths or images first.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // begin must succeed, or QPainter::begin fails and the tests' QVERIFY on it stops the test.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // A single state update counts once even when pen and brush both changed. The count is only
    // ever compared with itself at different moments.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & (QPaintEngine::DirtyPen | QPaintEngine::DirtyBrush)) ++pen_or_brush_changes;
    }
    // One call is recorded per invocation, however many rectangles it carries, which lets the test
    // tell separate bars from a merged batch. Each rectangle is mapped by the painter's full
    // device transform, so millimetre coordinates become device dots.
    void drawRects(const QRectF* rects, int count) override {
        ++rect_calls;
        // Taking the change count as each call arrives lets a test check that the pen or brush did
        // not change between the first bar and the last.
        changes_at_rect.push_back(pen_or_brush_changes);
        for (int i = 0; i < count; ++i) {
            rects_in_dots.push_back(painter()->deviceTransform().mapRect(rects[i]));
            // The brush colour at the moment of drawing, one entry per rectangle, in step with
            // rects_in_dots.
            rect_brushes.push_back(painter()->brush().color());
        }
    }
    // Text and anything else: not what these checks are about.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}

    int pen_or_brush_changes = 0;
    int rect_calls = 0;
    std::vector<int> changes_at_rect;  // pen_or_brush_changes when each rectangle call came
    std::vector<QRectF> rects_in_dots;
    std::vector<QColor> rect_brushes;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(int dpi) : _dpi(dpi) {}
    // paintEngine is const in QPaintDevice, so the engine member is mutable in order to hand out a
    // non-const pointer to it.
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    // Reports a 100 mm square page at the given resolution. Width and height are truncated to int,
    // so 300 dpi gives 100 * 300 / 25.4 = 1181.1 → 1181 dots.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return 100 * _dpi / 25.4;
        case PdmHeight: return 100 * _dpi / 25.4;
        case PdmWidthMM:
        case PdmHeightMM: return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return _dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        // The scaled ratio is the ratio times devicePixelRatioFScale, so returning the scale
        // itself makes the ratio 1.
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: break;
        }
        // Metrics not listed report 0.
        return 0;
    }

private:
    int _dpi;
};

// Decodes a grayscale image; returns the text, normalised so that an EAN-13
// read as UPC-A (same bars, leading 0 dropped) compares as the EAN-13.
QString decode(const QImage& image, const QString& key, std::string* ec_level = nullptr) {
    // Converted to one byte per pixel so that the Lum view below matches the buffer. bytesPerLine
    // is passed as the stride because QImage rows may be padded beyond the width.
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                          static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    ZXing::BarcodeFormats formats = zxing_format(key);
    // An EAN-13 whose first digit is 0 can be reported as UPC-A. Allowing both formats lets such
    // codes decode, and the leading 0 is restored below.
    if (key == "EAN13") formats |= ZXing::BarcodeFormat::UPCA;
    hints.setFormats(formats);
    // Try-harder makes the reader search more thoroughly, which helps with the stretched, smoothed
    // images that readback feeds it.
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    // Marker text that matches no real code, so the comparison fails and shows it.
    if (!result.isValid()) return QStringLiteral("<unreadable>");
    if (ec_level) *ec_level = result.ecLevel();
    QString text = QString::fromStdString(result.text());
    // UPC-A text is the EAN-13 without its leading 0. For example, 036000291452 read as UPC-A
    // corresponds to the EAN-13 0036000291452.
    if (key == "EAN13" && result.format() == ZXing::BarcodeFormat::UPCA) text.prepend(QLatin1Char('0'));
    return text;
}

// Deterministic digit strings for the GS1 read-back rows.
QStringList digit_bodies(int count, int length, quint32 seed) {
    QStringList out;
    for (int i = 0; i < count; ++i) {
        QString s;
        for (int d = 0; d < length; ++d) {
            // A linear congruential step on quint32, wrapping modulo 2^32. The same seed gives the
            // same lists on every run, and the state carries over from one string to the next.
            seed = seed * 1664525u + 1013904223u;
            // The top byte is the best-mixed part of the state. Taken modulo 10, it gives one
            // digit.
            s += QChar('0' + (seed >> 24) % 10);
        }
        out << s;
    }
    return out;
}

// clang-format off
// Canonical codes per key: varied content, at least 20 each, all short
// enough to stay readable when stretched into the default barcode box.
QStringList readback_codes(const QString& key) {
    // Six printable-ASCII chunks (starting at 33, 49, 65, 81, 97 and 113, the last only 14 long
    // and ending at '~') plus 18 texts: 24 codes in all.
    if (key == "CODE128") {
        // The printable range 33..126 in chunks of at most 16 characters.
        QStringList codes;
        for (int first = 33; first <= 126; first += 16) {
            QString chunk;
            // The upper limit of 127 stops the last chunk at '~' (126), leaving out DEL, which
            // normalize refuses for Code 128.
            for (int c = first; c < std::min(first + 16, 127); ++c) chunk += QLatin1Char(char(c));
            codes << chunk;
        }
        return codes + QStringList{"Hello, World!", "precio $12.50", "A-1 b_2 {c} [d]", "~!@#$%^&*()",
                                   "\"quoted\" 'single'", "back\\slash|pipe", "0", "1234567890",
                                   "12345678901234567890", "x", "QX00000001", "a  b  c", "ref #4471/B",
                                   "lower case words", "MiXeD 42 CaSe", "`grave` ^caret^", "SKU:000-123-XYZ",
                                   "email@example.com"};
    }
    if (key == "CODE39") {
        // Twenty-one codes built only from characters in CODE39_ALLOWED, the special ones among
        // them, and with no asterisk.
        return {"0123456789", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "-. $/+%", "QX00000001", "HELLO WORLD", "A",
                "9", "CODE-39", "PRICE $12.50", "A/B/C", "50%", "1+1", "SKU 000 123", "ZZZZZZ", "X.Y.Z",
                "ABC-123/456", "QUICK BROWN FOX", "%%%", "$", "0-0"};
    }
    // The numeric keys take bodies without their check digit. Each seed differs per key, and each
    // list is topped up with fixed bodies, the all-zero body included, to reach 21.
    QStringList bodies;
    if (key == "EAN13") {
        bodies = digit_bodies(16, 12, 13);
        bodies << "400638133393" << "590123412345" << "012345678905" << "200000000001" << "000000000000";
    } else if (key == "EAN8") {
        bodies = digit_bodies(17, 7, 8);
        bodies << "9638507" << "1234567" << "2000001" << "0000000";
    } else if (key == "UPCA") {
        bodies = digit_bodies(17, 11, 12);
        bodies << "03600029145" << "12345678901" << "40000000001" << "00000000000";
    } else if (key == "ITF14") {
        bodies = digit_bodies(17, 13, 14);
        bodies << "1540014128876" << "1200000000001" << "0000000000000" << "9999999999999";
    } else if (key == "QR") {
        QString long_text;
        while (long_text.size() < 299) long_text += QStringLiteral("Texto largo con acentos: áéíóú ñ ü; ");
        long_text.truncate(299);
        long_text += QLatin1Char('.');
        return {"hola", "Café con leche y ñandú", "línea 1\nlínea 2", long_text, "https://example.com/p?id=42&x=ü",
                "日本語のテキスト", "😀 emoji", "QX00000001", "a", "0123456789012345", "HELLO WORLD $%*+-./:",
                "Ärger über Öl", "ÇÀÉÎÕÜ çàéîõü", "tab\tinside", "Привет мир", "€ 12,50", "«comillas»",
                "multi\nline\ntext\nhere", "{\"json\": true}", "spaced   inside   text", "ß and ẞ"};
    }
    QStringList codes;
    // normalize appends the check digit to each body, so the codes are full numbers. For example,
    // 400638133393 becomes 4006381333931.
    for (const QString& body : bodies) codes << normalize(body, key);
    return codes;
}

// Codes too long for the default box (its modules would be under 0.17 mm),
// read back at full size only.
QStringList long_codes(const QString& key) {
    if (key == "CODE128") {
        QString printable;
        for (int c = 33; c <= 126; ++c) printable += QLatin1Char(char(c));
        // The 94 printable characters split into two halves of 47. The pangram and the 40 nines
        // are other long forms.
        return {printable.left(47), printable.mid(47), "The quick brown fox jumps over the lazy dog 0123",
                QString(40, QLatin1Char('9'))};
    }
    // The full Code 39 set with the spaces trimmed off its ends.
    if (key == "CODE39") return {"THE QUICK BROWN FOX JUMPS OVER", CODE39_ALLOWED.trimmed()};
    // 1000 'é' characters (2000 bytes in UTF-8) and 2331 'q' characters, large QR codes checked
    // only at full size.
    if (key == "QR") return {QString(1000, QChar(0x00E9)), QString(2331, QLatin1Char('q'))};
    // The numeric keys have a fixed length, so none of them has a long form.
    return {};
}

// clang-format on

}  // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix.
// QtTest runs that slot once per row and runs the slots in declaration order.
class TestBarcodes : public QObject {
    Q_OBJECT

private slots:
    void tables();
    void barcode_error_carries_message();
    void gs1_check_digit_values_data();
    void gs1_check_digit_values();
    void gs1_check_digit_rejects_non_digits();
    void normalize_accepts_data();
    void normalize_accepts();
    void normalize_rejects_data();
    void normalize_rejects();
    void suggest_code_values_data();
    void suggest_code_values();
    void suggestions_pass_normalize_unchanged();

    void readback_data();
    void readback();
    void element_string_readback_data();
    void element_string_readback();
    void element_string_in_a_box_data();
    void element_string_in_a_box();
    void element_string_messages_in_english();
    void element_string_unlisted_message_passes_through();
    void qr_geometry_data();
    void qr_geometry();
    void qr_ignores_linear_options();
    void linear_layout_data();
    void linear_layout();
    void bar_widths_data();
    void bar_widths();
    void code39_has_no_check_character();
    void render_unknown_key_data();
    void render_unknown_key();
    void render_refuses_data();
    void render_refuses();
    void render_rejects_bad_options();
    void render_refuses_absurd_sizes_data();
    void render_refuses_absurd_sizes();
    void png_bytes_hold_the_rendered_image_data();
    void png_bytes_hold_the_rendered_image();
    void painted_bars_share_one_brush_data();
    void painted_bars_share_one_brush();
    void printed_module_data();
    void printed_module();
};

// clang-format off
void TestBarcodes::tables() {
    // Compared as vectors, so the order of the keys matters as well as their labels.
    const std::vector<std::pair<QString, QString>> symbologies = {
        {"CODE128", "Code 128 (texto libre)"}, {"EAN13", "EAN-13"}, {"EAN8", "EAN-8"},   {"UPCA", "UPC-A"},
        {"CODE39", "Code 39"},                 {"ITF14", "ITF-14 (cajas)"}, {"QR", "Código QR"},
        {"GS1_128", "GS1-128"},                {"DATABAR_OMNI", "GS1 DataBar omnidireccional"},
        {"DATABAR_EXPANDED", "GS1 DataBar expandido"},
        {"DATABAR_EXPANDED_STACKED", "GS1 DataBar expandido apilado"},
        {"GS1_DATAMATRIX", "GS1 DataMatrix"}};
    QCOMPARE(SYMBOLOGIES, symbologies);
    const std::vector<std::pair<QString, QString>> encoders = {{"CODE128", "code128"}, {"EAN13", "ean13"},
                                                               {"EAN8", "ean8"},       {"UPCA", "upca"},
                                                               {"CODE39", "code39"},   {"ITF14", "itf"},
                                                               {"GS1_128", "gs1_128"},
                                                               {"DATABAR_OMNI", "databar_omni"},
                                                               {"DATABAR_EXPANDED", "databar_expanded"}};
    // Only nine keys have an encoder name here: QR, DataBar Expanded Stacked and GS1 DataMatrix
    // are absent from this table.
    QCOMPARE(ENCODER_NAMES, encoders);
    // 43 characters, all of them distinct. Together with the check below, this fixes the set that
    // normalize accepts for Code 39.
    QCOMPARE(CODE39_ALLOWED.size(), 43);
    QCOMPARE(QSet<QChar>(CODE39_ALLOWED.begin(), CODE39_ALLOWED.end()).size(), 43);
    // The asterisk is the Code 39 start and stop character, so it must never be accepted as data.
    QVERIFY(!CODE39_ALLOWED.contains('*'));
}
// clang-format on

void TestBarcodes::barcode_error_carries_message() {
    // A non-ASCII message, so that what() is checked to carry the same text in UTF-8.
    const BarcodeError error(QStringLiteral("Simbología desconocida: ñ"));
    QCOMPARE(error.message(), QStringLiteral("Simbología desconocida: ñ"));
    QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Simbología desconocida: ñ"));
}

// clang-format off
void TestBarcodes::gs1_check_digit_values_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("expected");
    // Weights 3 and 1 alternate from the rightmost digit. For 400638133393 the sum is 89, and (10
    // - 89 % 10) % 10 = 1.
    QTest::newRow("ean13 worked example") << "400638133393" << 1;
    QTest::newRow("ean8") << "9638507" << 4;
    QTest::newRow("upca") << "03600029145" << 2;
    QTest::newRow("itf14") << "1540014128876" << 3;
    QTest::newRow("sum multiple of 10, ean13") << "123456789018" << 0;
    QTest::newRow("sum multiple of 10, ean8") << "1234567" << 0;
    // A single digit has weight 3: 7 × 3 = 21, and (10 - 1) % 10 = 9.
    QTest::newRow("single digit weighs 3") << "7" << 9;
    // The empty string and all zeros both sum to 0, which gives a check digit of 0 rather than 10.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("all zeros") << "000000000000" << 0;
}
// clang-format on

void TestBarcodes::gs1_check_digit_values() {
    QFETCH(QString, digits);
    QFETCH(int, expected);
    QCOMPARE(gs1_check_digit(digits), expected);
}

void TestBarcodes::gs1_check_digit_rejects_non_digits() {
    // Bad input here is a std::invalid_argument, not a BarcodeError like normalize's messages.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, gs1_check_digit(QStringLiteral("12a4")));
    // An Arabic-Indic digit is a digit to Unicode, not to GS1.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, gs1_check_digit(QStringLiteral("12\u0663")));
}

// clang-format off
void TestBarcodes::normalize_accepts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("expected");
    // White space at the ends is trimmed, and a 12-digit body gets its check digit. A full
    // 13-digit number whose check digit is right passes unchanged.
    QTest::newRow("ean13 body with spaces is completed") << " 400638133393 " << "EAN13" << "4006381333931";
    QTest::newRow("ean13 full number unchanged") << "4006381333931" << "EAN13" << "4006381333931";
    // When the weighted sum is already a multiple of 10, the appended digit is 0, not 10.
    QTest::newRow("ean13 check digit 0") << "400638133303" << "EAN13" << "4006381333030";
    // Em space, tab, ideographic space, no-break space and newline all count as white space to
    // trim.
    QTest::newRow("ean13 unicode spaces stripped")
        << "\u2003\t400638133393\u3000\u00a0\n" << "EAN13" << "4006381333931";
    QTest::newRow("ean8 body") << "9638507" << "EAN8" << "96385074";
    QTest::newRow("ean8 full") << "96385074" << "EAN8" << "96385074";
    QTest::newRow("upca body") << "03600029145" << "UPCA" << "036000291452";
    QTest::newRow("upca full") << "036000291452" << "UPCA" << "036000291452";
    QTest::newRow("itf14 body") << "1540014128876" << "ITF14" << "15400141288763";
    QTest::newRow("itf14 full") << "15400141288763" << "ITF14" << "15400141288763";
    QTest::newRow("code39 lower case upper-cased") << "abc-12 x" << "CODE39" << "ABC-12 X";
    // Upper-casing turns ß into the two letters SS, so the code grows by one character.
    QTest::newRow("code39 sharp s becomes SS") << "straße" << "CODE39" << "STRASSE";
    QTest::newRow("code39 whole set") << CODE39_ALLOWED.trimmed() << "CODE39" << CODE39_ALLOWED.trimmed();
    // Only the ends are trimmed; the inner space in "ABC-12 X" above is kept.
    QTest::newRow("code39 strips line breaks at the ends") << "\n ab \r\n" << "CODE39" << "AB";
    QTest::newRow("code128 punctuation and spaces") << "Hello, World! ~{}" << "CODE128" << "Hello, World! ~{}";
    QTest::newRow("code128 tab and newline at the ends") << "\tABC\n" << "CODE128" << "ABC";
    QTest::newRow("code128 keeps case") << "aBc" << "CODE128" << "aBc";
    QTest::newRow("qr line break and accents") << "  línea 1\nlínea 2  " << "QR" << "línea 1\nlínea 2";
    QTest::newRow("qr emoji") << "😀" << "QR" << "😀";
    const QString fresh = QStringLiteral("(01)08412345678905(3103)000412(15)270131");
    // DataBar Omnidirectional is skipped because it holds only the GTIN and would refuse the extra
    // AIs. It has its own row below.
    for (const QString& key : GS1_KEYS) {
        if (key == "DATABAR_OMNI") continue;
        QTest::newRow(qPrintable(key + " fresh food, spaces at the ends")) << " " + fresh + "\n" << key << fresh;
    }
    // A day of 00 in (15) is accepted, while month 13 is refused in normalize_rejects_data.
    QTest::newRow("gs1-128 day 00 of a best-before date") << "(01)08412345678905(15)270100" << "GS1_128"
                                                          << "(01)08412345678905(15)270100";
    QTest::newRow("databar omni gtin") << "(01)08412345678905" << "DATABAR_OMNI" << "(01)08412345678905";
}
// clang-format on

void TestBarcodes::normalize_accepts() {
    QFETCH(QString, code);
    QFETCH(QString, symbology);
    QFETCH(QString, expected);
    QCOMPARE(normalize(code, symbology), expected);
}

// clang-format off
void TestBarcodes::normalize_rejects_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("message");
    // Blank input gets this message before the key is checked, even when the key is unknown.
    const QString empty = "El código no puede estar vacío.";
    QTest::newRow("empty code128") << "" << "CODE128" << empty;
    QTest::newRow("blank ean13") << " \t\n " << "EAN13" << empty;
    QTest::newRow("unicode blanks qr") << "\u3000\u00a0\u2028" << "QR" << empty;
    QTest::newRow("blank with unknown key") << "   " << "FOO" << empty;
    QTest::newRow("blank with lower-case key") << "\t" << "qr" << empty;
    // Keys are compared as they stand: lower case, encoder names and display labels are all
    // unknown.
    QTest::newRow("unknown key") << "ABC" << "FOO" << "Simbología desconocida: FOO";
    QTest::newRow("lower-case qr") << "ABC" << "qr" << "Simbología desconocida: qr";
    QTest::newRow("lower-case ean13") << "400638133393" << "ean13" << "Simbología desconocida: ean13";
    QTest::newRow("encoder name is no key") << "1234" << "itf" << "Simbología desconocida: itf";
    QTest::newRow("display label is no key") << "1234" << "EAN-13" << "Simbología desconocida: EAN-13";
    // The message names the body and the check digit it should have, 1 for this body.
    QTest::newRow("ean13 wrong check digit")
        << "4006381333932" << "EAN13" << "Dígito verificador incorrecto: para 400638133393 debería ser 1.";
    QTest::newRow("ean13 expected 0")
        << "4006381333039" << "EAN13" << "Dígito verificador incorrecto: para 400638133303 debería ser 0.";
    QTest::newRow("ean13 11 digits") << "40063813339" << "EAN13" << "EAN-13 necesita 12 o 13 dígitos.";
    QTest::newRow("ean13 14 digits") << "40063813339311" << "EAN13" << "EAN-13 necesita 12 o 13 dígitos.";
    // A wrong length with non-digits gets the digits message, so the digit check comes first.
    QTest::newRow("ean13 hyphen, wrong length") << "4006-38" << "EAN13" << "EAN-13 solo acepta dígitos.";
    // Inner space is not trimmed and counts as a non-digit.
    QTest::newRow("ean13 inner space") << "400638 133393" << "EAN13" << "EAN-13 solo acepta dígitos.";
    QTest::newRow("ean13 arabic-indic digits")
        << QString::fromUtf8("٤٠٠٦٣٨١٣٣٣٩٣") << "EAN13" << "EAN-13 solo acepta dígitos.";
    // Fullwidth and Arabic-Indic digits are digits to Unicode but are refused here, as with
    // gs1_check_digit.
    QTest::newRow("ean13 fullwidth digits") << "４００６３８１３３３９３" << "EAN13" << "EAN-13 solo acepta dígitos.";
    // U+200B is not white space, so it is not trimmed and counts as a non-digit.
    QTest::newRow("ean13 zero-width space is not white space")
        << "\u200b400638133393" << "EAN13" << "EAN-13 solo acepta dígitos.";
    QTest::newRow("ean8 wrong check digit")
        << "96385075" << "EAN8" << "Dígito verificador incorrecto: para 9638507 debería ser 4.";
    QTest::newRow("ean8 length") << "123" << "EAN8" << "EAN-8 necesita 7 o 8 dígitos.";
    QTest::newRow("ean8 letters") << "12345AB" << "EAN8" << "EAN-8 solo acepta dígitos.";
    QTest::newRow("upca wrong check digit")
        << "036000291453" << "UPCA" << "Dígito verificador incorrecto: para 03600029145 debería ser 2.";
    QTest::newRow("upca length") << "0360002914" << "UPCA" << "UPC-A necesita 11 o 12 dígitos.";
    QTest::newRow("upca letters") << "O36000291452" << "UPCA" << "UPC-A solo acepta dígitos.";
    QTest::newRow("itf14 wrong check digit")
        << "15400141288760" << "ITF14" << "Dígito verificador incorrecto: para 1540014128876 debería ser 3.";
    QTest::newRow("itf14 length names ITF-14") << "154001412887" << "ITF14" << "ITF-14 necesita 13 o 14 dígitos.";
    QTest::newRow("itf14 digits names ITF-14") << "QX00000001" << "ITF14" << "ITF-14 solo acepta dígitos.";
    // Refused characters are listed once each, in code point order, separated by spaces: '#'
    // (0x23) comes before '*' (0x2A).
    QTest::newRow("code39 hash before asterisk") << "A*B#" << "CODE39" << "Code 39 no acepta: # *";
    QTest::newRow("code39 each once") << "a*b*c*" << "CODE39" << "Code 39 no acepta: *";
    // Letters are upper-cased before the check, so é is reported as É.
    QTest::newRow("code39 accented lower case listed upper") << "café" << "CODE39" << "Code 39 no acepta: É";
    // Sorted by code point: ! (0x21), _ (0x5F), ~ (0x7E), É (0xC9).
    QTest::newRow("code39 code point order") << "x_y!z~é" << "CODE39" << "Code 39 no acepta: ! _ ~ É";
    QTest::newRow("code39 inner tab") << "A\tB" << "CODE39" << "Code 39 no acepta: \t";
    // The emoji is a surrogate pair in UTF-16, yet it is listed once as one character.
    QTest::newRow("code39 emoji listed whole") << "A😀B😀" << "CODE39" << "Code 39 no acepta: 😀";
    // Every character outside printable ASCII, whether accented, a tab, a line break, a no-break
    // space or DEL, gets this one message.
    QTest::newRow("code128 accented") << "café" << "CODE128" << "Code 128 solo acepta texto ASCII imprimible.";
    QTest::newRow("code128 inner tab") << "A\tB" << "CODE128" << "Code 128 solo acepta texto ASCII imprimible.";
    QTest::newRow("code128 inner line break")
        << "A\nB" << "CODE128" << "Code 128 solo acepta texto ASCII imprimible.";
    QTest::newRow("code128 inner no-break space")
        << "A\u00a0B" << "CODE128" << "Code 128 solo acepta texto ASCII imprimible.";
    // The literal is split so the hex escape stops at 7f. Otherwise 'B', itself a hex digit, would
    // be read into the escape.
    QTest::newRow("code128 DEL") << "A\x7f" "B" << "CODE128" << "Code 128 solo acepta texto ASCII imprimible.";
    // GS1 element strings: zint's findings in the interface language.
    const QString wrong_check = "Dígito verificador incorrecto en (01): debería ser 5.";
    // The same wrong GTIN is used for every GS1 key. DataBar Omnidirectional gets it alone because
    // a second AI would draw a different message.
    for (const QString& key : GS1_KEYS) {
        QTest::newRow(qPrintable(key + " wrong check digit in (01)"))
            << (key == "DATABAR_OMNI" ? "(01)08412345678904" : "(01)08412345678904(3103)000412(15)270131") << key
            << wrong_check;
    }
    QTest::newRow("gs1-128 unknown AI") << "(01)08412345678905(23)12" << "GS1_128"
                                        << "Identificador de aplicación desconocido: (23).";
    QTest::newRow("gs1-128 gtin one digit short") << "(01)0841234567890(15)270131" << "GS1_128"
                                                  << "Longitud incorrecta del dato de (01).";
    QTest::newRow("gs1-128 weight one digit long") << "(01)08412345678905(3103)0004120" << "GS1_128"
                                                   << "Longitud incorrecta del dato de (3103).";
    QTest::newRow("databar expanded letter in a weight") << "(01)08412345678905(3103)00041A" << "DATABAR_EXPANDED"
                                                         << "El dato de (3103) solo acepta dígitos.";
    QTest::newRow("gs1 datamatrix missing data in the middle") << "(01)08412345678905(15)(10)A1" << "GS1_DATAMATRIX"
                                                               << "Falta el dato de (15).";
    QTest::newRow("gs1-128 missing data at the end") << "(01)08412345678905(10)" << "GS1_128"
                                                     << "Falta el dato de (10).";
    QTest::newRow("gs1-128 month 13") << "(01)08412345678905(15)271331" << "GS1_128"
                                      << "Fecha incorrecta en (15): se escribe AAMMDD.";
    QTest::newRow("gs1-128 space in a batch") << "(01)08412345678905(10)A B" << "GS1_128"
                                              << "El dato de (10) no acepta el carácter « ».";
    // A bare GTIN without "(01)" gets this message. The same holds for DataBar Omnidirectional
    // below.
    QTest::newRow("gs1-128 no AI first") << "08412345678905" << "GS1_128"
                                         << "Un código GS1 empieza por un identificador de aplicación entre "
                                            "paréntesis, como (01).";
    QTest::newRow("gs1-128 accented batch") << "(01)08412345678905(10)AÑO" << "GS1_128"
                                            << "Un código GS1 solo acepta letras sin acentos, cifras y algunos signos.";
    QTest::newRow("gs1-128 unclosed bracket") << "(01)08412345678905(10" << "GS1_128"
                                              << "Identificador de aplicación mal escrito: va entre paréntesis y solo "
                                                 "lleva cifras, como (01).";
    QTest::newRow("databar omni with a second AI") << "(01)08412345678905(15)270131" << "DATABAR_OMNI"
                                                   << "GS1 DataBar omnidireccional solo lleva un GTIN: (01) y sus 14 "
                                                      "dígitos.";
    QTest::newRow("databar omni without the AI") << "08412345678905" << "DATABAR_OMNI"
                                                 << "Un código GS1 empieza por un identificador de aplicación entre "
                                                    "paréntesis, como (01).";
    // Blank GS1 input gets the same message as any other blank code.
    QTest::newRow("blank gs1-128") << "  " << "GS1_128" << empty;
}
// clang-format on

void TestBarcodes::normalize_rejects() {
    QFETCH(QString, code);
    QFETCH(QString, symbology);
    QFETCH(QString, message);
    // The exact text is compared, so any change in wording or in the interface language fails
    // these rows.
    QCOMPARE(barcode_error_of([&] { normalize(code, symbology); }), message);
}

// clang-format off
void TestBarcodes::suggest_code_values_data() {
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<qint64>("seed");
    QTest::addColumn<QString>("expected");
    // For seed 1 the numeric suggestions are EAN-13 2000000000015, EAN-8 20000011, UPC-A
    // 400000000015 and ITF-14 12000000000012. The ITF-14 body is a 1 before the EAN-13 body, and
    // the GS1 forms are (01), then 0, then the EAN-13.
    QTest::newRow("ean13 1") << "EAN13" << qint64(1) << "2000000000015";
    QTest::newRow("ean8 1") << "EAN8" << qint64(1) << "20000011";
    QTest::newRow("upca 1") << "UPCA" << qint64(1) << "400000000015";
    QTest::newRow("itf14 1") << "ITF14" << qint64(1) << "12000000000012";
    QTest::newRow("code128 1") << "CODE128" << qint64(1) << "QX00000001";
    QTest::newRow("code39 1") << "CODE39" << qint64(1) << "QX00000001";
    QTest::newRow("qr 1") << "QR" << qint64(1) << "QX00000001";
    // The body becomes 200123456789, so the seed's tenth digit, 0, does not appear. The text forms
    // below keep every digit instead.
    QTest::newRow("ean13 long seed keeps leading digits") << "EAN13" << qint64(1234567890) << "2001234567893";
    QTest::newRow("ean8 long seed") << "EAN8" << qint64(1234567890) << "21234569";
    QTest::newRow("upca long seed") << "UPCA" << qint64(1234567890) << "412345678903";
    // Text forms pad the seed to eight digits after QX and grow with longer seeds: 1 gives
    // QX00000001, and 1234567890 gives QX1234567890.
    QTest::newRow("text form grows") << "QR" << qint64(1234567890) << "QX1234567890";
    QTest::newRow("ean13 0") << "EAN13" << qint64(0) << "2000000000008";
    QTest::newRow("text form 0") << "CODE128" << qint64(0) << "QX00000000";
    QTest::newRow("text form max") << "CODE39" << std::numeric_limits<qint64>::max() << "QX9223372036854775807";
    // Negative seeds give the same suggestions as seed 0.
    QTest::newRow("negative seed counts as 0") << "EAN13" << qint64(-5) << "2000000000008";
    QTest::newRow("negative seed, text form") << "QR" << qint64(-5) << "QX00000000";
    QTest::newRow("gs1-128 1") << "GS1_128" << qint64(1) << "(01)02000000000015";
    QTest::newRow("gs1 datamatrix long seed") << "GS1_DATAMATRIX" << qint64(1234567890) << "(01)02001234567893";
}
// clang-format on

void TestBarcodes::suggest_code_values() {
    QFETCH(QString, symbology);
    QFETCH(qint64, seed);
    QFETCH(QString, expected);
    QCOMPARE(suggest_code(symbology, seed), expected);
}

// Every suggestion, for every key and across seeds of 1 to 19 digits, must already be in
// normalize's canonical form.
void TestBarcodes::suggestions_pass_normalize_unchanged() {
    // clang-format off
    const qint64 seeds[] = {0, 1, 9, 10, 99, 12345, 999999999, 1000000000, 1234567890, 98765432109876,
                            std::numeric_limits<qint64>::max()};
    // clang-format on
    for (const QString& key : ALL_KEYS + GS1_KEYS) {
        for (qint64 seed : seeds) {
            const QString code = suggest_code(key, seed);
            QCOMPARE(normalize(code, key), code);
        }
    }
}

// ---------------------------------------------------------------------------

// clang-format off
void TestBarcodes::readback_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("show_text");
    QTest::addColumn<bool>("scaled");
    for (const QString& key : ALL_KEYS) {
        const QStringList codes = readback_codes(key);
        // A failed check in a _data function stops the row generation and fails the test, so a key
        // with too few codes cannot go unnoticed.
        QVERIFY2(codes.size() >= 20, qPrintable(key));
        for (const QString& code : codes) {
            // If normalize changed a code, comparing the decoded text with the input would test
            // something other than the canonical form.
            QCOMPARE(normalize(code, key), code);  // the fixtures are canonical
            for (bool show_text : {true, false}) {
                for (bool scaled : {false, true}) {
                    // The code itself is in the row name so a failing row can be identified; long
                    // codes below use only their first 40 characters.
                    const QString name = QStringLiteral("%1 %2%3 [%4]")
                                             .arg(key, show_text ? "text" : "bars", scaled ? " scaled" : "", code);
                    QTest::newRow(qPrintable(name)) << key << code << show_text << scaled;
                }
            }
        }
        for (const QString& code : long_codes(key)) {
            QCOMPARE(normalize(code, key), code);
            for (bool show_text : {true, false}) {
                const QString name = QStringLiteral("%1 %2 long [%3]").arg(key, show_text ? "text" : "bars", code.left(40));
                // Long codes are rendered only at full size, never stretched into the box.
                QTest::newRow(qPrintable(name)) << key << code << show_text << false;
            }
        }
    }
}
// clang-format on

void TestBarcodes::readback() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(bool, show_text);
    QFETCH(bool, scaled);
    // Rendered at 300 dpi with 12 mm bars. show_text adds the human-readable line below the bars.
    QImage image = render(code, key, 300, 12.0, show_text);
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    if (scaled) {
        // The designer's default barcode box, 42.5 x 14.4 mm, stretched at 300 dpi.
        image = image.scaled(px(42.5, 300), px(14.4, 300), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QCOMPARE(decode(image, key), code);
}

// clang-format off
void TestBarcodes::element_string_readback_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("show_text");
    for (const QString& key : GS1_KEYS) {
        for (const QString& code : element_strings(key)) {
            QCOMPARE(normalize(code, key), code);  // the fixtures are canonical
            for (bool show_text : {true, false}) {
                const QString name = QStringLiteral("%1 %2 [%3]").arg(key, show_text ? "text" : "bars", code);
                QTest::newRow(qPrintable(name)) << key << code << show_text;
            }
        }
    }
}
// clang-format on

void TestBarcodes::element_string_readback() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(bool, show_text);
    const QImage image = render(code, key, 300, 12.0, show_text);
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    // The image is read without conversion because the format was checked to be Grayscale8 just
    // above. bytesPerLine is again passed as the stride.
    const ZXing::Result result =
        ZXing::ReadBarcode({image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                            static_cast<int>(image.bytesPerLine())},
                           ZXing::DecodeHints().setFormats(zxing_format(key)).setTryHarder(true));
    QVERIFY2(result.isValid(), qPrintable(key));
    // Compared in bracket form, so the AIs, the field boundaries and the separators of variable
    // fields must all read back as given.
    QCOMPARE(gs1_bracketed(result), code);
}

// clang-format off
void TestBarcodes::element_string_in_a_box_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("dpi");
    // The 2 mm offset of each box and the two 203 dpi rows make the placement deal with offsets
    // and resolutions other than the defaults.
    const QString fresh = QStringLiteral("(01)08412345678905(3103)000412(15)270131");
    QTest::newRow("gs1-128 in a wide box") << "GS1_128" << fresh << QRectF(2, 2, 80, 20) << 300;
    QTest::newRow("databar omni") << "DATABAR_OMNI" << "(01)08412345678905" << QRectF(2, 2, 40, 15) << 300;
    QTest::newRow("databar expanded") << "DATABAR_EXPANDED" << fresh << QRectF(2, 2, 90, 15) << 300;
    QTest::newRow("databar expanded stacked, box lower than the symbol")
        << "DATABAR_EXPANDED_STACKED" << fresh << QRectF(2, 2, 70, 15) << 300;
    QTest::newRow("databar expanded stacked, box narrower than the symbol")
        << "DATABAR_EXPANDED_STACKED" << fresh << QRectF(2, 2, 45, 40) << 203;
    QTest::newRow("gs1 datamatrix in a wide box") << "GS1_DATAMATRIX" << fresh << QRectF(2, 2, 40, 16) << 300;
    QTest::newRow("gs1 datamatrix in a tall box") << "GS1_DATAMATRIX" << fresh << QRectF(2, 2, 12, 30) << 203;
}
// clang-format on

void TestBarcodes::element_string_in_a_box() {
    // Painted from vectors as the label scene draws into output, and read back.
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(QRectF, box);
    QFETCH(int, dpi);
    // Built with the same third argument that every call in these tests passes.
    const VectorSymbol symbol = vector_symbol(code, key, true);
    // Dots per millimetre, about 11.81 at 300 dpi.
    const double dpmm = dpi / 25.4;
    // The right and bottom margins equal the box's left and top offsets. The box (2, 2, 80, 20) at
    // 300 dpi gives 84 × 24 mm, or 992 × 283 dots.
    QImage image(px(box.right() + box.left(), dpi), px(box.bottom() + box.top(), dpi),
                 QImage::Format_Grayscale8);
    image.setDotsPerMeterX(std::lround(dpi / 0.0254));
    image.setDotsPerMeterY(std::lround(dpi / 0.0254));
    // White background, since the symbol paints only its dark modules.
    image.fill(255);
    QPainter painter;
    QVERIFY(painter.begin(&image));
    // Painter units become millimetres, so the box and the symbol are given in millimetres.
    painter.scale(dpmm, dpmm);
    paint_symbol(painter, symbol, box, Qt::black);
    QVERIFY(painter.end());
    const ZXing::Result result =
        ZXing::ReadBarcode({image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                            static_cast<int>(image.bytesPerLine())},
                           ZXing::DecodeHints().setFormats(zxing_format(key)).setTryHarder(true));
    QVERIFY2(result.isValid(), qPrintable(key));
    QCOMPARE(gs1_bracketed(result), code);

    // Symbols with square modules must be exactly the keys that keep their proportions.
    QCOMPARE(symbol.square, keeps_proportions(key));
    // Stretchable symbols fill the box in some other way, so the placement checks below apply only
    // to square ones.
    if (!symbol.square) return;
    // Square modules at the symbol's own proportions, as large as whole dots
    // allow: one dot more per module would overflow the box one way.
    const SymbolPlacement place = place_symbol(symbol, box, dpmm);
    // A whole number of dots per module must fit in every box listed here.
    QVERIFY(place.whole_dots);
    const double w = symbol.width * place.module;
    const double h = symbol.height * place.module;
    QVERIFY(w <= box.width() + 1e-9 && h <= box.height() + 1e-9);
    // One dot larger per module must no longer fit, either across or down, so the module is the
    // largest whole-dot size.
    const double larger = place.module + 1.0 / dpmm;
    QVERIFY2(larger * symbol.width > box.width() || larger * symbol.height > box.height(),
             qPrintable(QStringLiteral("module %1 mm leaves room").arg(place.module)));
    // Centred both ways.
    QVERIFY(std::abs(place.origin.x() - (box.x() + (box.width() - w) / 2)) < 1e-9);
    // The symbol is centred in the leftover space both ways, to within 1e-9 mm.
    QVERIFY(std::abs(place.origin.y() - (box.y() + (box.height() - h) / 2)) < 1e-9);
}

void TestBarcodes::element_string_messages_in_english() {
    // The messages are captured while English is active, because the language applies when
    // normalize throws.
    i18n::set_language("en");
    const QString wrong_check = barcode_error_of([] { normalize("(01)08412345678904", "GS1_128"); });
    const QString unknown_ai =
        barcode_error_of([] { normalize("(01)08412345678905(23)12", "GS1_DATAMATRIX"); });
    const QString missing = barcode_error_of([] { normalize("(01)08412345678905(10)", "DATABAR_EXPANDED"); });
    // Switched back before comparing so that later tests, which expect Spanish messages, still get
    // them even if a comparison below fails.
    i18n::set_language("es");
    QCOMPARE(wrong_check, QStringLiteral("Wrong check digit in (01): it should be 5."));
    QCOMPARE(unknown_ai, QStringLiteral("Unknown application identifier: (23)."));
    QCOMPARE(missing, QStringLiteral("The data of (10) is missing."));
}

void TestBarcodes::element_string_unlisted_message_passes_through() {
    // More data than any symbol holds: zint's words, after a lead-in and
    // without its message number.
    QString code = QStringLiteral("(01)08412345678905");
    // 150 repeats of a 24-character field, 3600 characters in all, far beyond what GS1-128 holds.
    for (int i = 0; i < 150; ++i) code += QStringLiteral("(10)ABCDEFGHIJKLMNOPQRST");
    const QString message = barcode_error_of([&] { normalize(code, "GS1_128"); });
    const QString lead_in = QStringLiteral("Código GS1 no válido: ");
    QVERIFY2(message.startsWith(lead_in), qPrintable(message));
    // There must be some text after the lead-in, not just the lead-in itself.
    QVERIFY2(message.size() > lead_in.size() + 5, qPrintable(message));
    // zint's own "Error" and "Warning" labels must not appear in the message shown to the user.
    QVERIFY2(!message.contains(QLatin1String("Error")) && !message.contains(QLatin1String("Warning")),
             qPrintable(message));
}

// clang-format off
void TestBarcodes::qr_geometry_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("min_modules");
    // QR sizes are 17 + 4 × version modules: 21 is version 1, 57 is version 10 and 177 is version
    // 40.
    QTest::newRow("short, version 1") << "hola" << 21;
    QTest::newRow("accented") << "Café con leche" << 21;
    QTest::newRow("300 characters") << QString(300, QLatin1Char('x')) << 57;
    QTest::newRow("near capacity") << QString(2300, QLatin1Char('z')) << 177;
}
// clang-format on

void TestBarcodes::qr_geometry() {
    QFETCH(QString, code);
    QFETCH(int, min_modules);
    // Default options: QR ignores resolution, bar height and text, as qr_ignores_linear_options
    // checks.
    const QImage image = render(code, "QR");
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    QCOMPARE(image.width(), image.height());
    // Every module is 10 × 10 pixels.
    QCOMPARE(image.width() % 10, 0);
    // Four extra modules in width: a border of two modules, or 20 pixels, on each side. A
    // 250-pixel image gives 25 - 4 = 21 modules.
    const int modules = image.width() / 10 - 4;
    QVERIFY(modules >= min_modules);
    QCOMPARE((modules - 21) % 4, 0);  // a real QR size, 21 + 4k

    // Pure black and white in whole 10 x 10 cells, inside a white 20 px border.
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        // The first row of the 10-pixel cell that holds this row.
        const uchar* cell_row = image.constScanLine(y - y % 10);
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY(row[x] == 0 || row[x] == 255);
            // Every pixel must equal the top-left pixel of its cell, so modules are solid squares
            // aligned to the 10-pixel grid.
            QCOMPARE(row[x], cell_row[x - x % 10]);
            const bool border = x < 20 || y < 20 || x >= image.width() - 20 || y >= image.height() - 20;
            if (border) QCOMPARE(row[x], uchar(255));
        }
    }
    // The three finder patterns start right at the border.
    QCOMPARE(image.pixelColor(20, 20), QColor(Qt::black));
    QCOMPARE(image.pixelColor(image.width() - 21, 20), QColor(Qt::black));
    QCOMPARE(image.pixelColor(20, image.height() - 21), QColor(Qt::black));

    std::string ec_level;
    QCOMPARE(decode(image, "QR", &ec_level), code);
    // The error correction level read back must be M.
    QCOMPARE(QString::fromStdString(ec_level), QStringLiteral("M"));
}

void TestBarcodes::qr_ignores_linear_options() {
    const QImage reference = render("Código QR ñ", "QR");
    // 250 pixels is 21 modules plus a 2-module border on each side at 10 pixels each, so the text
    // fits in version 1.
    QCOMPARE(reference.size(), QSize(250, 250));
    // Rendered at a very different resolution, bar height and text setting, the image must still
    // be identical pixel for pixel.
    QCOMPARE(render("Código QR ñ", "QR", 72, 30.0, true), reference);
    QCOMPARE(render("Código QR ñ", "QR", 600, 5.0, false), reference);
}

// clang-format off
void TestBarcodes::linear_layout_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("module_height_mm");
    const QList<std::pair<QString, QString>> samples = {{"CODE128", "Hello 128"},  {"EAN13", "4006381333931"},
                                                        {"EAN8", "96385074"},      {"UPCA", "036000291452"},
                                                        {"CODE39", "CODE-39"},     {"ITF14", "15400141288763"}};
    // Three resolution and bar-height pairs per linear key, chosen so rounding differs between
    // them.
    for (const auto& [key, code] : samples) {
        QTest::newRow(qPrintable(key + " 300 dpi 12 mm")) << key << code << 300 << 12.0;
        QTest::newRow(qPrintable(key + " 600 dpi 8 mm")) << key << code << 600 << 8.0;
        QTest::newRow(qPrintable(key + " 150 dpi 20 mm")) << key << code << 150 << 20.0;
    }
}
// clang-format on

void TestBarcodes::linear_layout() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(double, module_height_mm);
    // At 300 dpi, 12 mm gives 142 dots of bars and 2 mm gives 24 dots of quiet zone. At 600 dpi, 8
    // mm gives 189 and 2 mm gives 47.
    const int bars_px = px(module_height_mm, dpi);
    const int quiet_px = px(2.0, dpi);

    // Without text: exactly the bars, every row the same, 2 mm of white each side.
    const QImage bars = render(code, key, dpi, module_height_mm, false);
    QCOMPARE(bars.format(), QImage::Format_Grayscale8);
    QCOMPARE(bars.height(), bars_px);
    const QByteArray first(reinterpret_cast<const char*>(bars.constScanLine(0)), bars.width());
    // Every row must equal the first, so bars run the full height and nothing else is drawn.
    for (int y = 1; y < bars.height(); ++y) {
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bars.constScanLine(y)), bars.width()), first);
    }
    QVERIFY(std::all_of(first.begin(), first.end(), [](char c) { return uchar(c) == 0 || uchar(c) == 255; }));
    // The first dark pixel comes right after the left quiet zone, and the last one right before
    // the right quiet zone.
    QCOMPARE(first.indexOf(char(0)), quiet_px);
    QCOMPARE(first.lastIndexOf(char(0)), bars.width() - 1 - quiet_px);

    // With text: the same bars, then a 4 mm zone whose text sits on a
    // baseline one font descent (about 0.3 of the 8 pt size) above the bottom.
    const QImage text = render(code, key, dpi, module_height_mm, true);
    // At 300 dpi and 12 mm: 142 + 47 = 189 rows.
    QCOMPARE(text.height(), bars_px + px(4.0, dpi));
    // The text line may be wider than the bars, which can widen the image.
    QVERIFY(text.width() >= bars.width());
    const int symbol_px = bars.width() - 2 * quiet_px;
    const QByteArray text_first(reinterpret_cast<const char*>(text.constScanLine(0)), text.width());
    const int text_left = text_first.indexOf(char(0));
    QVERIFY(text_left >= quiet_px);
    // Wherever the text has pushed the bars sideways, the bar pattern in the top row must be
    // unchanged.
    QCOMPARE(text_first.mid(text_left, symbol_px), first.mid(quiet_px, symbol_px));
    // 8 pt in pixels: 33.3 at 300 dpi.
    const double font_px = 8.0 * dpi / 72.0;
    int lowest_dark = -1;
    for (int y = bars_px; y < text.height(); ++y) {
        const uchar* row = text.constScanLine(y);
        for (int x = 0; x < text.width(); ++x) {
            // Text is anti-aliased, so only pixels darker than mid-grey count as ink.
            if (row[x] >= 128) continue;
            lowest_dark = y;
            // Just under the bars only guard bars (dark in the bar rows too) may be dark.
            if (y < bars_px + px(0.5, dpi)) QCOMPARE(text_first.at(x), char(0));
        }
    }
    // At 300 dpi and 12 mm the lowest ink must lie between rows 175.3 and 184 of 189, so the
    // baseline sits 0.15 to 0.35 of the font size above the bottom, with 2 pixels of slack.
    QVERIFY2(lowest_dark >= text.height() - 0.35 * font_px - 2, qPrintable(QString::number(lowest_dark)));
    QVERIFY2(lowest_dark < text.height() - 0.15 * font_px, qPrintable(QString::number(lowest_dark)));
}

// clang-format off
void TestBarcodes::bar_widths_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dpi");
    // The set of distinct widths in ascending order. EAN at 300 dpi uses a 4-pixel module, so its
    // bars and spaces are 1 to 4 modules wide; ITF and Code 39 have only a narrow and a wide
    // width.
    QTest::addColumn<QList<int>>("widths");  // every bar and space width, in pixels
    QTest::newRow("ean13 300") << "EAN13" << "4006381333931" << 300 << QList<int>{4, 8, 12, 16};
    QTest::newRow("ean13 600") << "EAN13" << "4006381333931" << 600 << QList<int>{8, 16, 24, 32};
    QTest::newRow("upca 300") << "UPCA" << "036000291452" << 300 << QList<int>{4, 8, 12, 16};
    QTest::newRow("ean8 300") << "EAN8" << "96385074" << 300 << QList<int>{4, 8, 12, 16};
    QTest::newRow("code128 300") << "CODE128" << "Hello, World" << 300 << QList<int>{3, 6, 9, 12};
    QTest::newRow("itf 300") << "ITF14" << "15400141288763" << 300 << QList<int>{3, 9};
    QTest::newRow("code39 300") << "CODE39" << "AB-1 $/+%" << 300 << QList<int>{3, 8};
    QTest::newRow("code39 600") << "CODE39" << "AB-1 $/+%" << 600 << QList<int>{6, 16};
}
// clang-format on

void TestBarcodes::bar_widths() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(QList<int>, widths);
    const QImage image = render(code, key, dpi, 10.0, false);
    // One row is enough, since linear_layout shows that every row is the same.
    const uchar* row = image.constScanLine(0);
    const int quiet_px = px(2.0, dpi);
    std::set<int> seen;
    int run = 1;
    // The run starts at the first dark pixel, which lies at quiet_px as linear_layout checks. Each
    // change of colour ends a bar or a space.
    for (int x = quiet_px + 1; x < image.width() - quiet_px; ++x) {
        if (row[x] == row[x - 1]) {
            ++run;
        } else {
            seen.insert(run);
            run = 1;
        }
    }
    // The last run is closed here because no change of colour follows it inside the symbol.
    seen.insert(run);
    // A std::set keeps its widths sorted, so it compares with the ascending list.
    QCOMPARE(QList<int>(seen.begin(), seen.end()), widths);
}

void TestBarcodes::code39_has_no_check_character() {
    // Decoded without check-digit validation, an appended check character
    // would show up as one more character.
    const QImage image = render("ABC", "CODE39", 300, 12.0, false);
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code39);
    // With validation off, a check character the encoder appended would be returned as text rather
    // than stripped.
    hints.setValidateCode39CheckSum(false);
    const ZXing::Result result =
        ZXing::ReadBarcode({gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                            static_cast<int>(gray.bytesPerLine())},
                           hints);
    QVERIFY(result.isValid());
    QCOMPARE(QString::fromStdString(result.text()), QStringLiteral("ABC"));
    // 3 characters and the two asterisks, each 3 wide + 6 narrow elements
    // and a narrow gap between characters.
    QCOMPARE(image.width(), 2 * px(2.0, 300) + 5 * (3 * 8 + 6 * 3) + 4 * 3);
}

// clang-format off
void TestBarcodes::render_unknown_key_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("lower-case qr") << "qr";
    QTest::newRow("encoder name") << "code128";
    QTest::newRow("encoder name itf") << "itf";
    QTest::newRow("encoder name gs1_128") << "gs1_128";
    QTest::newRow("display label") << "EAN-13";
    QTest::newRow("empty") << "";
}
// clang-format on

void TestBarcodes::render_unknown_key() {
    QFETCH(QString, key);
    // With the empty key the message ends right after the colon and space.
    const QString expected = QStringLiteral("Simbología desconocida: ") + key;
    QCOMPARE(barcode_error_of([&] { render("12345", key); }), expected);
    // The PNG path must refuse an unknown key with the same message as render.
    QCOMPARE(barcode_error_of([&] { render_png_bytes("12345", key); }), expected);
}

// clang-format off
void TestBarcodes::render_refuses_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    // Codes zint would otherwise "repair" into a different symbol.
    QTest::newRow("ean13 body only") << "EAN13" << "400638133393";
    QTest::newRow("ean13 short, zero padded by zint") << "EAN13" << "123";
    QTest::newRow("ean13 add-on") << "EAN13" << "4006381333931+12";
    QTest::newRow("ean13 wrong check digit") << "EAN13" << "4006381333932";
    QTest::newRow("ean8 as ean13") << "EAN13" << "96385074";
    QTest::newRow("code39 lower case") << "CODE39" << "abc";
    QTest::newRow("code39 asterisk") << "CODE39" << "A*B";
    QTest::newRow("code128 surrounding space") << "CODE128" << " ABC";
    QTest::newRow("code128 non-ascii") << "CODE128" << "café";
    QTest::newRow("qr empty") << "QR" << "";
    QTest::newRow("qr surrounding line break") << "QR" << "hola\n";
    // Canonical, but beyond what the symbol can hold.
    QTest::newRow("code128 too long") << "CODE128" << QString(200, QLatin1Char('A'));
    QTest::newRow("code39 too long") << "CODE39" << QString(120, QLatin1Char('A'));
    QTest::newRow("qr too long") << "QR" << QString(3000, QLatin1Char('z'));
    QTest::newRow("qr too long in utf-8") << "QR" << QString(1200, QChar(0x00F1));
    QTest::newRow("gs1-128 wrong check digit") << "GS1_128" << "(01)08412345678904";
    QTest::newRow("databar omni two AIs") << "DATABAR_OMNI" << "(01)08412345678905(15)270131";
    QTest::newRow("gs1 datamatrix surrounding space") << "GS1_DATAMATRIX" << "(01)08412345678905 ";
    // Valid element strings beyond what GS1-128 and DataBar Expanded hold.
    const QString long_string =
        "(01)08412345678905(10)ABCDEFGHIJKLMNOPQRST(21)ABCDEFGHIJKLMNOPQRST(240)ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    QTest::newRow("gs1-128 too long") << "GS1_128" << long_string;
    QTest::newRow("databar expanded too long") << "DATABAR_EXPANDED" << long_string;
}
// clang-format on

void TestBarcodes::render_refuses() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    // Only EncoderError counts as a refusal. Any other exception leaves the test function and
    // fails it.
    bool refused = false;
    try {
        render(code, key);
    } catch (const EncoderError& e) {
        refused = true;
        // The refusal must carry some explanation.
        QVERIFY(std::strlen(e.what()) > 0);
    }
    QVERIFY(refused);
}

void TestBarcodes::render_rejects_bad_options() {
    // A resolution of 0 or below, a bar height of 0 and a NaN bar height are argument errors, not
    // encoder refusals.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, render("ABC", "CODE128", 0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, render("ABC", "CODE128", -300));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, render("ABC", "CODE128", 300, 0.0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             render("ABC", "CODE128", 300, std::numeric_limits<double>::quiet_NaN()));
    // An image too large to allocate is refused, not attempted.
    QVERIFY_THROWS_EXCEPTION(EncoderError, render("ABC", "CODE128", 1000000));
}

// clang-format off
void TestBarcodes::render_refuses_absurd_sizes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("module_height_mm");
    QTest::addColumn<bool>("show_text");
    // At these resolutions one module is millions of pixels, and the bars'
    // positions passed int before the image's size was ever checked.
    const int max_dpi = std::numeric_limits<int>::max();
    QTest::newRow("code128 at the largest dpi") << "CODE128" << "ABC" << max_dpi << 12.0 << true;
    QTest::newRow("code39 wide bars at the largest dpi") << "CODE39" << "ABC" << max_dpi << 12.0 << false;
    QTest::newRow("ean13 at the largest dpi") << "EAN13" << "4006381333931" << max_dpi << 12.0 << true;
    QTest::newRow("itf14 at 100 million dpi") << "ITF14" << "15400141288763" << 100'000'000 << 12.0 << false;
    QTest::newRow("qr at the largest dpi") << "QR" << "hola" << max_dpi << 12.0 << true;
    // One kilometre and the largest double push only the image height past what can be allocated.
    QTest::newRow("bars a kilometre high") << "CODE128" << "ABC" << 300 << 1e6 << true;
    QTest::newRow("bars of the largest double") << "EAN8" << "96385074" << 300
                                                << std::numeric_limits<double>::max() << true;
    // 60000 dpi makes even this short Code 128 too large to allocate.
    QTest::newRow("just past the image limit") << "CODE128" << "ABC" << 60000 << 12.0 << false;
}
// clang-format on

void TestBarcodes::render_refuses_absurd_sizes() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(double, module_height_mm);
    QFETCH(bool, show_text);
    // QR ignores the dpi and bar height, so here it must draw an image of the default size rather
    // than be refused.
    if (key == QLatin1String("QR")) {
        // QR modules have a fixed pixel size: any dpi draws the same image.
        QCOMPARE(render(code, key, dpi, module_height_mm, show_text).size(), render(code, key).size());
        return;
    }
    QVERIFY_THROWS_EXCEPTION(EncoderError, render(code, key, dpi, module_height_mm, show_text));
}

// clang-format off
void TestBarcodes::png_bytes_hold_the_rendered_image_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("show_text");
    QTest::newRow("ean13 with text") << "EAN13" << "4006381333931" << true;
    QTest::newRow("code39 without text") << "CODE39" << "PNG-1" << false;
    QTest::newRow("qr") << "QR" << "png ñ" << true;
}
// clang-format on

void TestBarcodes::png_bytes_hold_the_rendered_image() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(bool, show_text);
    const QByteArray bytes = render_png_bytes(code, key, 300, 10.0, show_text);
    // The eight-byte PNG signature.
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    // Converted so that both sides of the comparison are Grayscale8 like render's output, whatever
    // format the PNG decodes to.
    const QImage decoded = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(decoded, render(code, key, 300, 10.0, show_text));
}

void TestBarcodes::painted_bars_share_one_brush_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QRectF>("box");
    // The boxes sit at fractional millimetre offsets, so bars would fall between dots unless the
    // placement snaps them.
    QTest::newRow("EAN-13 at 300 dpi") << "EAN13" << "4006381333931" << 300 << QRectF(3.75, 10.8, 42.5, 14.4);
    QTest::newRow("Code 128 at 203 dpi") << "CODE128" << "ABC-123" << 203 << QRectF(1.3, 2.7, 40.1, 12.2);
    QTest::newRow("ITF-14 at 600 dpi") << "ITF14" << "12001234567890" << 600 << QRectF(0.35, 0.9, 60, 20);
    QTest::newRow("QR at 300 dpi") << "QR" << "https://example.com/p/1" << 300 << QRectF(2.2, 3.3, 20, 20);
    QTest::newRow("GS1 DataMatrix at 203 dpi")
        << "GS1_DATAMATRIX"
        << "(01)08412345678905(15)270131" << 203 << QRectF(1.1, 2.3, 15, 15);
    QTest::newRow("DataBar Expanded Stacked at 300 dpi")
        << "DATABAR_EXPANDED_STACKED"
        << "(01)08412345678905(3103)000412(15)270131" << 300 << QRectF(0.7, 1.9, 50, 18);
}

void TestBarcodes::painted_bars_share_one_brush() {
    QFETCH(QString, key);
    QFETCH(QString, code);
    QFETCH(int, dpi);
    QFETCH(QRectF, box);
    const VectorSymbol symbol = vector_symbol(code, key, true);
    // A device of the given resolution that records what reaches its engine instead of rasterising
    // it.
    RecordingDevice device(dpi);
    QPainter painter;
    QVERIFY(painter.begin(&device));
    // Painter units are millimetres, as the label scene draws into output.
    painter.scale(dpi / 25.4, dpi / 25.4);
    // A colour that differs from the default black, so the brush check below cannot pass by
    // accident.
    const QColor color(0x11, 0x22, 0x33);
    paint_symbol(painter, symbol, box, color);
    QVERIFY(painter.end());
    const RecordingEngine& engine = device.engine;

    // Every bar is its own rectangle: one call each, none merged into a
    // batch that rasterisers without anti-aliasing would widen.
    QCOMPARE(engine.rects_in_dots.size(), symbol.bars.size());
    QCOMPARE(engine.rect_calls, static_cast<int>(symbol.bars.size()));
    for (const QColor& brush : engine.rect_brushes) QCOMPARE(brush, color);
    // The pen and brush are set for the symbol, not again for each bar.
    QCOMPARE(engine.changes_at_rect.back(), engine.changes_at_rect.front());
    // Bars start and end on whole device dots (both ways for square modules).
    const bool square = keeps_proportions(key);
    for (const QRectF& bar : engine.rects_in_dots) {
        // Left and right edges must lie within 1e-6 of a whole dot in device coordinates.
        for (double edge : {bar.left(), bar.right()})
            QVERIFY2(std::abs(edge - std::round(edge)) < 1e-6, qPrintable(QString::number(edge, 'f', 9)));
        // Only square-module symbols must also snap their top and bottom edges; bars of linear
        // symbols only need whole-dot widths.
        if (!square) continue;
        for (double edge : {bar.top(), bar.bottom()})
            QVERIFY2(std::abs(edge - std::round(edge)) < 1e-6, qPrintable(QString::number(edge, 'f', 9)));
    }
}

// clang-format off
void TestBarcodes::printed_module_data() {
    // Dots per module worked out by hand: the box's share of the symbol's
    // width (quiet zones included: EAN-13 and UPC-A 113 modules, EAN-8 81,
    // Code 128 "SHOP-0042" 143, ITF-14 155, this QR 33) in printer dots,
    // to the nearest whole dot, one less when that would not fit the box;
    // 0 when not even one dot fits. `warned`: the printed module is below
    // what scanners read reliably.
    QTest::addColumn<QString>("symbology");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("box_mm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dots");
    QTest::addColumn<bool>("warned");
    // Worked example: 45 / 113 = 0.398 mm per module, × 7.99 dots per mm = 3.18 → 3. Then 3 × 113
    // = 339 dots = 42.4 mm, which fits in 45 mm.
    QTest::newRow("EAN-13 45 mm 203 dpi") << "EAN13" << "4006381333931" << 45.0 << 203 << 3 << false;
    // 40 / 113 × 7.99 = 2.83 → 3, but 339 dots = 42.4 mm overflows 40 mm, so the module drops to 2
    // dots.
    QTest::newRow("EAN-13 40 mm 203 dpi, 2.83 asked") << "EAN13" << "4006381333931" << 40.0 << 203 << 2 << true;
    QTest::newRow("EAN-13 40 mm 300 dpi") << "EAN13" << "4006381333931" << 40.0 << 300 << 4 << false;
    QTest::newRow("EAN-13 40 mm 600 dpi") << "EAN13" << "4006381333931" << 40.0 << 600 << 8 << false;
    QTest::newRow("EAN-13 30 mm 300 dpi") << "EAN13" << "4006381333931" << 30.0 << 300 << 3 << true;
    QTest::newRow("EAN-13 30 mm 600 dpi") << "EAN13" << "4006381333931" << 30.0 << 600 << 6 << true;
    QTest::newRow("EAN-13 34 mm 600 dpi") << "EAN13" << "4006381333931" << 34.0 << 600 << 7 << false;
    // A box exactly 339 dots wide, so 3 dots per module fits with nothing to spare.
    QTest::newRow("EAN-13 exactly 3 dots 203 dpi") << "EAN13" << "4006381333931" << 339 * 25.4 / 203 << 203 << 3 << false;
    // 10 / 113 × 7.99 = 0.71 → 1, but 113 dots = 14.1 mm overflows 10 mm, and one dot less is 0,
    // so no whole-dot module fits.
    QTest::newRow("EAN-13 10 mm 203 dpi, under a dot") << "EAN13" << "4006381333931" << 10.0 << 203 << 0 << true;
    QTest::newRow("UPC-A 40 mm 203 dpi") << "UPCA" << "036000291452" << 40.0 << 203 << 2 << true;
    QTest::newRow("EAN-8 25 mm 203 dpi") << "EAN8" << "96385074" << 25.0 << 203 << 2 << true;
    QTest::newRow("EAN-8 25 mm 300 dpi, 3.65 asked") << "EAN8" << "96385074" << 25.0 << 300 << 3 << true;
    QTest::newRow("EAN-8 30 mm 300 dpi") << "EAN8" << "96385074" << 30.0 << 300 << 4 << false;
    QTest::newRow("Code 128 30 mm 203 dpi") << "CODE128" << "SHOP-0042" << 30.0 << 203 << 1 << true;
    QTest::newRow("Code 128 40 mm 203 dpi") << "CODE128" << "SHOP-0042" << 40.0 << 203 << 2 << false;
    QTest::newRow("Code 128 30 mm 300 dpi") << "CODE128" << "SHOP-0042" << 30.0 << 300 << 2 << true;
    QTest::newRow("Code 128 30 mm 600 dpi, 4.96 asked") << "CODE128" << "SHOP-0042" << 30.0 << 600 << 4 << true;
    QTest::newRow("ITF-14 80 mm 203 dpi") << "ITF14" << "10012345678902" << 80.0 << 203 << 4 << false;
    QTest::newRow("ITF-14 75 mm 203 dpi") << "ITF14" << "10012345678902" << 75.0 << 203 << 3 << true;
    QTest::newRow("ITF-14 80 mm 300 dpi") << "ITF14" << "10012345678902" << 80.0 << 300 << 6 << false;
    // 20 / 33 × 7.99 = 4.84 → 5, but 165 dots = 20.6 mm overflows 20 mm, so the module is 4 dots.
    QTest::newRow("QR 20 mm 203 dpi") << "QR" << "https://example.com/p/1" << 20.0 << 203 << 4 << false;
    QTest::newRow("QR 8 mm 203 dpi") << "QR" << "https://example.com/p/1" << 8.0 << 203 << 1 << true;
    QTest::newRow("QR 8 mm 600 dpi") << "QR" << "https://example.com/p/1" << 8.0 << 600 << 5 << true;
    QTest::newRow("QR 10 mm 600 dpi") << "QR" << "https://example.com/p/1" << 10.0 << 600 << 7 << false;
}
// clang-format on

void TestBarcodes::printed_module() {
    QFETCH(QString, symbology);
    QFETCH(QString, code);
    QFETCH(double, box_mm);
    QFETCH(int, dpi);
    QFETCH(int, dots);
    QFETCH(bool, warned);
    const VectorSymbol symbol = vector_symbol(code, symbology, true);
    const bool square = symbol.square;
    // Square symbols get a square box. Linear ones get a fixed 15 mm height, so only the width
    // limits them.
    const QRectF box(0, 0, box_mm, square ? box_mm : 15.0);
    const double dots_per_mm = dpi / 25.4;
    const SymbolPlacement place = place_symbol(symbol, box, dots_per_mm);
    // A whole-dot module exists exactly when the expected dot count is above 0.
    QCOMPARE(place.whole_dots, dots > 0);
    if (dots > 0) {
        // Converting the module back to dots must give the expected whole number within 1e-6.
        const double measured = place.module * dots_per_mm;
        QVERIFY2(std::abs(measured - dots) < 1e-6, qPrintable(QString::number(measured)));
    } else {
        // When no whole dot fits, the module is the box width divided by the symbol width in
        // modules, with no snapping.
        QVERIFY(std::abs(place.module - box_mm / symbol.width) < 1e-9);
    }
    // The symbol with its quiet zones stays inside the box.
    QVERIFY(symbol.width * place.module <= box_mm + 1e-9);
    const double printed = module_mm_in_box(symbol, box.width(), box.height(), dpi);
    // module_mm_in_box must reach the same module as place_symbol for the same box and resolution.
    QCOMPARE(printed, place.module);
    // The 1e-9 margin keeps a module exactly at the reliable minimum from being warned about
    // through rounding.
    QCOMPARE(printed < min_reliable_module_mm(symbology) - 1e-9, warned);
}

// Supplies main, which creates the Qt application object that QImage and QPainter use and then
// runs every slot.
QTEST_MAIN(TestBarcodes)
#include "test_barcodes.moc"
