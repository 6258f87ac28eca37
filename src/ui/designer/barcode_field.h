#pragma once
// The designer's "Código de barras" group: the symbology selector, the data
// field with its 180 ms pause before the barcode takes what was typed, the
// line under it (why a code is refused, too long, bound to the products, or
// too thin to scan) and "Autogenerar". It drives the document's barcode.

#include <QGroupBox>
#include <QString>

class Database;
class LabelDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class BarcodeField : public QGroupBox {
    Q_OBJECT

public:
    // The code a new label starts with.
    static const QString SAMPLE_CODE;
    // How long the data field waits after the last key before the barcode takes it.
    static constexpr int DEBOUNCE_MS = 180;

    // `db` (for "Autogenerar") and `document` must outlive the field.
    BarcodeField(Database& db, LabelDocument& document, QWidget* parent = nullptr);

    QComboBox* symbology_combo() const { return _symbology_combo; }
    QLineEdit* code_edit() const { return _code_edit; }
    QLabel* code_error() const { return _code_error; }
    // "a 203 ppp": the resolution the scan warning judges at, shown with it.
    QLabel* dpi_note() const { return _dpi_note; }
    QPushButton* autogenerate_button() const { return _autogenerate_btn; }
    // Single-shot; its timeout applies the data field to the barcode.
    QTimer* debounce_timer() const { return _debounce; }

    // The symbology key of the selector's current entry.
    QString symbology() const;

    // Runs a pending update now, so what is stored, printed, moved or undone
    // is what the field shows; nothing when no typing is on its way.
    void apply_pending();
    // Shows the document's barcode (after loading, undo or redo), unless the
    // user's typing is still on its way to it. Writes nothing into the design.
    void show_document();
    // After opening a design: shows its barcode; the line under "Datos"
    // follows after the usual pause, as for typing.
    void show_opened();
    // The line under "Datos" warns while the bars the barcode prints with at
    // the chosen resolution (printer_dpi) are too thin to scan reliably
    // (a validation message stays until the code changes); the symbol is
    // still drawn, laid out on that resolution's dots.
    void update_scan_warning();

private:
    void _schedule();
    // Validates the data field and hands it to the barcode.
    void _apply();
    void _show_validation();
    void _autogenerate();

    Database& _db;
    LabelDocument& _document;
    QComboBox* _symbology_combo = nullptr;
    QLineEdit* _code_edit = nullptr;
    QLabel* _code_error = nullptr;
    QLabel* _dpi_note = nullptr;
    QPushButton* _autogenerate_btn = nullptr;
    QTimer* _debounce = nullptr;
    bool _syncing = false;
    bool _scan_warning_shown = false;  // _code_error holds the scan warning
};
