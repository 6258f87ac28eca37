#include "stock/print_settings.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <langinfo.h>
#include <string>

#include "base/config.h"
#include "store/database.h"

namespace stock {

namespace {

QString design_key(qint64 design_id) {
    return QStringLiteral("stock/design/%1").arg(design_id);
}
QString printer_setting(const QString& printer, const char* what) {
    return QStringLiteral("printer/%1/%2").arg(printer, QLatin1String(what));
}

double clamp_offset(double mm) {
    if (!std::isfinite(mm)) return 0.0;
    const double stepped = std::round(mm / CALIBRATION_STEP_MM) * CALIBRATION_STEP_MM;
    return std::clamp(stepped, -MAX_CALIBRATION_MM, MAX_CALIBRATION_MM);
}

const QString PAPER_SETTING = QStringLiteral("paper");
const QString LETTER = QStringLiteral("LETTER");
const QString A4 = QStringLiteral("A4");

// What glibc's locale data says for the locale the environment names, or
// an empty text when that locale is not installed here.
QString glibc_paper() {
#if defined(__GLIBC__) && defined(_NL_PAPER_HEIGHT)
    const char* current = std::setlocale(LC_PAPER, nullptr);
    const std::string previous = current ? current : "C";
    if (!std::setlocale(LC_PAPER, "")) return {};
    // glibc answers these two with the number itself in place of a pointer.
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    std::setlocale(LC_PAPER, previous.c_str());
    if (height == 279 && width == 216) return LETTER;
    if (height == 297 && width == 210) return A4;
#endif
    return {};
}

// The locale the environment names for paper, as POSIX ranks the variables.
QString paper_locale_name() {
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value;
    }
    return {};
}

}  // namespace

QString system_paper() {
    const QString glibc = glibc_paper();
    if (!glibc.isEmpty()) return glibc;
    // "es_MX.UTF-8@euro" names the territory before the dot.
    QString name = paper_locale_name();
    name = name.left(name.indexOf(QLatin1Char('.'))).section(QLatin1Char('@'), 0, 0);
    const QLocale locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    // The territories whose locales take Letter in glibc's data.
    static const QList<QLocale::Territory> letter = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Philippines,
        QLocale::PuertoRico,   QLocale::Bolivia,    QLocale::Chile,     QLocale::Colombia,
        QLocale::CostaRica,    QLocale::Guatemala,  QLocale::Nicaragua, QLocale::Panama,
        QLocale::ElSalvador,   QLocale::Venezuela,
    };
    // A name QLocale does not know comes back as "C": no territory, A4.
    if (locale.language() == QLocale::C) return A4;
    return letter.contains(locale.territory()) ? LETTER : A4;
}

QString shop_paper(Database& db) {
    const QString stored = db.get_setting(PAPER_SETTING);
    if (stored == LETTER || stored == A4) return stored;
    return system_paper();
}

void set_shop_paper(Database& db, const QString& paper) {
    if (paper == LETTER || paper == A4) db.set_setting(PAPER_SETTING, paper);
}

QString design_stock(Database& db, qint64 design_id) {
    return db.get_setting(design_key(design_id));
}

void set_design_stock(Database& db, qint64 design_id, const QString& key) {
    db.set_setting(design_key(design_id), key);
}

QPointF calibration_offset(const QString& printer) {
    // "x y" in millimetres with a dot, whatever the interface language.
    const QStringList parts =
        config::local_setting(printer_setting(printer, "offset_mm")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2) return {};
    bool x_ok = false, y_ok = false;
    const double x = parts[0].toDouble(&x_ok);
    const double y = parts[1].toDouble(&y_ok);
    if (!x_ok || !y_ok) return {};
    return {clamp_offset(x), clamp_offset(y)};
}

void set_calibration_offset(const QString& printer, QPointF offset_mm) {
    config::set_local_settings({{printer_setting(printer, "offset_mm"),
                                 QStringLiteral("%1 %2")
                                     .arg(clamp_offset(offset_mm.x()), 0, 'f', 1)
                                     .arg(clamp_offset(offset_mm.y()), 0, 'f', 1)}});
}

bool roll_rotated(const QString& printer) {
    return config::local_setting(printer_setting(printer, "roll_rotated")) == QLatin1String("1");
}

void set_roll_rotated(const QString& printer, bool rotated) {
    config::set_local_settings(
        {{printer_setting(printer, "roll_rotated"), rotated ? QStringLiteral("1") : QStringLiteral("0")}});
}

QString last_printer() {
    return config::local_setting(QStringLiteral("printer/last"));
}

void set_last_printer(const QString& printer) {
    config::set_local_settings({{QStringLiteral("printer/last"), printer}});
}

}  // namespace stock
