#pragma once
// Barcode engine: the symbology table, validation into canonical codes,
// suggested codes, and rendering of a canonical code to a grayscale image.
// zint is wrapped here and nowhere else.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class QPainter;
// A code the chosen symbology does not accept, or an unknown symbology key.
// message() is one complete sentence in the interface language (translated
// when the error is raised), shown to the user unchanged.
class BarcodeError : public std::exception {
public:
    explicit BarcodeError(QString message);
    const QString& message() const noexcept { return _message; }
    const char* what() const noexcept override { return _utf8.c_str(); }

private:
    QString _message;
    std::string _utf8;
};

// The encoder refused a code (too long for the symbol, etc.). Carries zint's
// own text; callers that draw turn it into a placeholder.
class EncoderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Key → display label (Spanish source text), in the designer selector's order.
extern const std::vector<std::pair<QString, QString>> SYMBOLOGIES;
// The display label of a key in the interface language; the key itself when unknown.
QString symbology_label(const QString& key);
// The 43 characters Code 39 accepts after upper-casing.
extern const QString CODE39_ALLOWED;
// Key → linear encoder name (matrix and stacked symbologies have no row).
extern const std::vector<std::pair<QString, QString>> ENCODER_NAMES;

// True for GS1-128, GS1 DataBar and GS1 DataMatrix: their data is a GS1
// element string in the bracket form, "(01)08412345678905(15)270131".
bool takes_element_string(const QString& symbology);
// True for QR and GS1 DataMatrix: square symbols in a square box.
bool is_matrix(const QString& symbology);
// True for the matrix symbols and stacked DataBar: square modules at the
// symbol's own proportions and no text line, fitted into a box, never stretched.
bool keeps_proportions(const QString& symbology);

// GS1 check digit (0..9) of a body of ASCII digits, weights 3,1,… from the right.
int gs1_check_digit(const QString& digits);

// Canonical code for `symbology`, or throws BarcodeError with the exact message.
// An element string is checked by zint's GS1 rules; its findings (wrong check
// digit, unknown AI, wrong length, …) come back in the interface language.
QString normalize(const QString& code, const QString& symbology);

// A code for the data field derived from `seed` (≥ 0); never throws.
QString suggest_code(const QString& symbology, qint64 seed);

// Symbol image (QImage::Format_Grayscale8) of a canonical code. Throws
// BarcodeError for an unknown key and EncoderError when zint refuses the code.
QImage render(const QString& code, const QString& symbology, int dpi = 300, double module_height_mm = 12.0,
              bool show_text = true);

// The image of render() encoded as PNG bytes.
QByteArray render_png_bytes(const QString& code, const QString& symbology, int dpi = 300,
                            double module_height_mm = 12.0, bool show_text = true);

// Human-readable text of a vector symbol, in modules.
struct SymbolText {
    QPointF anchor;     // on the baseline; from the symbol's top-left corner
    int halign = 0;     // zint's: 0 centre, 1 left, 2 right
    double size = 0.0;  // font pixel size
    QString text;
};

// A symbol as zint lays it out for its vector output, measured in modules
// (the narrowest bar is 1 wide) from the top-left corner of the symbol with
// its quiet zones. Painted at any size by paint_symbol.
struct VectorSymbol {
    QString symbology;
    double width = 0.0;        // quiet zones included
    double bar_height = 0.0;   // the ordinary bars (guard bars reach further down)
    double height = 0.0;       // bars and text
    bool square = false;       // keeps_proportions(): modules stay square
    std::vector<QRectF> bars;  // dark modules
    std::vector<SymbolText> texts;
};

// The vector symbol of a canonical code. Throws like render(): BarcodeError
// for an unknown key, EncoderError when zint refuses the code.
VectorSymbol vector_symbol(const QString& code, const QString& symbology, bool show_text);

// Where a symbol goes in a box: module size and the symbol's top-left corner.
struct SymbolPlacement {
    double module = 0.0;      // box units per module
    QPointF origin;           // top-left corner of the symbol (quiet zone included)
    double bar_height = 0.0;  // box units, the ordinary bars
    double text_scale = 1.0;  // text zone shrunk when the box is too low for it
    bool whole_dots = false;  // module is a whole number of dots
};

// The module that is the whole number of dots at `dots_per_unit` nearest to
// the box's share, one dot less when that would not fit `box` (in the box's
// units, quiet zones included), the symbol centred across the box; bars
// fill the box height above the text (square-module symbols fit both ways and
// are centred both ways).
// When not even one dot fits, the module is the box width's share.
SymbolPlacement place_symbol(const VectorSymbol& symbol, const QRectF& box, double dots_per_unit);

// Module size, in millimetres, of a symbol in a box `width_mm` × `height_mm` at `dpi`.
double module_mm_in_box(const VectorSymbol& symbol, double width_mm, double height_mm, int dpi);

// Paints the symbol as filled rectangles and text (as zint's own Qt backend
// does) into `box`, in the painter's current coordinates. The module is a
// whole number of device dots when the painter draws at the device's own
// resolution (a printer, a PDF page or an image with its dpi set), and the
// bars then start on a dot; otherwise (screen, thumbnails) the layout of
// `fallback_dpi` is drawn.
void paint_symbol(QPainter& painter, const VectorSymbol& symbol, const QRectF& box, const QColor& color,
                  int fallback_dpi = 300);

// The smallest module, in millimetres, that scanners read reliably for a
// symbology (EAN/UPC 80 % size, ITF-14, Code 128 / 39, QR).
double min_reliable_module_mm(const QString& symbology);
