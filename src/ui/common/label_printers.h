#pragma once
// "Impresoras de etiquetas": the label printers Orlimba speaks to directly,
// set up on this machine (config.json): name, language, resolution, the
// roll's labels, darkness, speed, sideways feed and where the printer is; a
// test label from the settings as they stand in the window.

#include <QDialog>
#include <vector>

#include "base/config.h"

class Database;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class LabelPrintersDialog : public QDialog {
    Q_OBJECT

public:
    // `store` (may be null) holds the printers' calibration the test label uses.
    explicit LabelPrintersDialog(QWidget* parent, Database* store = nullptr);

    // The list as edited so far (saved to config.json by "Guardar").
    const std::vector<config::LabelPrinter>& printers() const { return _printers; }

    // Widgets, owned by the dialog; public so tests can drive them.
    QListWidget* list = nullptr;
    QPushButton* add_btn = nullptr;
    QPushButton* remove_btn = nullptr;
    QLineEdit* name_edit = nullptr;
    QComboBox* language_combo = nullptr;  // data: int(config::LabelPrinter::Language)
    QComboBox* dpi_combo = nullptr;       // data: dots per inch
    QDoubleSpinBox* width_spin = nullptr;
    QDoubleSpinBox* height_spin = nullptr;
    QComboBox* media_combo = nullptr;     // data: int(config::LabelPrinter::Media)
    QDoubleSpinBox* gap_spin = nullptr;
    QSpinBox* darkness_spin = nullptr;
    QSpinBox* speed_spin = nullptr;
    QCheckBox* rotated_check = nullptr;
    QComboBox* connection_combo = nullptr;  // data: int(config::LabelPrinter::Connection)
    QLineEdit* address_edit = nullptr;
    QLabel* address_hint = nullptr;
    QPushButton* test_btn = nullptr;      // "Imprimir una etiqueta de prueba"
    QLabel* test_result = nullptr;        // where the last test label went
    QDialogButtonBox* buttons = nullptr;

private:
    void _add();
    void _remove();
    void _show(int row);
    // The form into the selected printer of the list.
    void _take_form();
    void _language_changed();
    void _connection_changed();
    void _print_test();
    void _save();
    // Why the list cannot be saved (a printer without a name or address, two
    // with one name), or an empty text.
    QString _problem() const;

    Database* _store = nullptr;
    std::vector<config::LabelPrinter> _printers;
    int _shown = -1;
    bool _filling = false;
};
