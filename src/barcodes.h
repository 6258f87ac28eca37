#pragma once
// Barcode engine: the symbology table, validation into canonical codes,
// suggested codes, and rendering of a canonical code to a grayscale image.
// zint is wrapped here and nowhere else.

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A code the chosen symbology does not accept, or an unknown symbology key.
// message() is one complete Spanish sentence shown to the user unchanged
// (never through tr).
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

// Key → display label, in the designer selector's order.
extern const std::vector<std::pair<QString, QString>> SYMBOLOGIES;
// The 43 characters Code 39 accepts after upper-casing.
extern const QString CODE39_ALLOWED;
// Key → linear encoder name ("QR" has no row).
extern const std::vector<std::pair<QString, QString>> ENCODER_NAMES;

// GS1 check digit (0..9) of a body of ASCII digits, weights 3,1,… from the right.
int gs1_check_digit(const QString& digits);

// Canonical code for `symbology`, or throws BarcodeError with the exact message.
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
