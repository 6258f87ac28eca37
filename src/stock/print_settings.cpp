#include "stock/print_settings.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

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

}  // namespace

QString design_stock(Database& db, qint64 design_id) {
    return db.get_setting(design_key(design_id));
}

void set_design_stock(Database& db, qint64 design_id, const QString& key) {
    db.set_setting(design_key(design_id), key);
}

QPointF calibration_offset(Database& db, const QString& printer) {
    // "x y" in millimetres with a dot, whatever the interface language.
    const QStringList parts =
        db.get_setting(printer_setting(printer, "offset_mm")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2) return {};
    bool x_ok = false, y_ok = false;
    const double x = parts[0].toDouble(&x_ok);
    const double y = parts[1].toDouble(&y_ok);
    if (!x_ok || !y_ok) return {};
    return {clamp_offset(x), clamp_offset(y)};
}

void set_calibration_offset(Database& db, const QString& printer, QPointF offset_mm) {
    db.set_setting(printer_setting(printer, "offset_mm"), QStringLiteral("%1 %2")
                                                              .arg(clamp_offset(offset_mm.x()), 0, 'f', 1)
                                                              .arg(clamp_offset(offset_mm.y()), 0, 'f', 1));
}

bool roll_rotated(Database& db, const QString& printer) {
    return db.get_setting(printer_setting(printer, "roll_rotated")) == QLatin1String("1");
}

void set_roll_rotated(Database& db, const QString& printer, bool rotated) {
    db.set_setting(printer_setting(printer, "roll_rotated"),
                   rotated ? QStringLiteral("1") : QStringLiteral("0"));
}

QString last_printer(Database& db) {
    return db.get_setting(QStringLiteral("printer/last"));
}

void set_last_printer(Database& db, const QString& printer) {
    db.set_setting(QStringLiteral("printer/last"), printer);
}

}  // namespace stock
