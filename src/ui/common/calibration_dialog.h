#pragma once
// The printer calibration dialog: the offsets of each printer, stored in the
// shop's settings, with a test page.

#include <QDialog>
#include <QString>

#include "stock/templates.h"

class Database;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QPushButton;

// Adjusts one printer's offset: horizontal and vertical millimetres, a test
// page that shows how far off the printer is, OK to store the values.
class CalibrationDialog : public QDialog {
    Q_OBJECT

public:
    // `stock` is what the test page outlines; `printer` the printer shown first.
    CalibrationDialog(QWidget* parent, Database& db, Template stock, const QString& printer);

    QComboBox* printer_combo = nullptr;  // item data: the printer's settings key
    QDoubleSpinBox* x_spin = nullptr;    // millimetres, positive to the right
    QDoubleSpinBox* y_spin = nullptr;    // millimetres, positive downwards
    QPushButton* test_page_btn = nullptr;
    QDialogButtonBox* buttons = nullptr;

    void accept() override;

private:
    void _load();
    void _print_test_page();

    Database& _db;
    Template _stock;
};
