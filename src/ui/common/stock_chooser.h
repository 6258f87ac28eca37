#pragma once
// Choosing a real label stock from the catalogue: search as you type over
// brand, part number, description and size, filtered by sheet or roll and
// by page size. A choice is confirmed by double click, Enter or OK.

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "stock/templates.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTreeView;

namespace stock {
class StockSearch;
}
class StockListModel;
class StockFilterModel;

class StockChooser : public QDialog {
    Q_OBJECT

public:
    // `stocks` must outlive the dialog (the catalogue is read once and kept).
    StockChooser(QWidget* parent, const std::vector<Template>& stocks);
    ~StockChooser() override;

    // The stock confirmed with OK, Enter or a double click; none before.
    std::optional<Template> chosen() const { return _chosen; }
    // The stock under the cursor, whether confirmed or not.
    std::optional<Template> current() const;
    // Stocks the search and filters leave.
    int visible_count() const;

    // Widgets, owned by the dialog; public so tests can drive them.
    QLineEdit* search_edit = nullptr;
    QComboBox* kind_combo = nullptr;  // any / sheets / rolls
    QComboBox* page_combo = nullptr;  // any / A4 / Letter / other sizes
    QTreeView* view = nullptr;
    QLabel* count_label = nullptr;
    QDialogButtonBox* buttons = nullptr;

    void accept() override;

private:
    void _refilter();
    void _update_buttons();

    const std::vector<Template>& _stocks;
    std::unique_ptr<stock::StockSearch> _search;
    StockListModel* _model = nullptr;
    StockFilterModel* _filter = nullptr;
    std::optional<Template> _chosen;
};

// The designer's "Plantilla" selector ends with "Más plantillas…", which
// opens the chooser over the installed catalogue (read on first use).
void add_more_templates_entry(QComboBox* combo);
bool is_more_templates_entry(const QComboBox* combo);
// Runs the chooser (through the dialogs seam). A chosen stock becomes the
// selector's current entry, added after the selector's other stocks (above
// the entries that open the chooser) the first time,
// and is returned; a cancelled chooser puts the selector back on its first
// entry ("Personalizado", which changes nothing) and returns none.
std::optional<Template> choose_more_templates(QComboBox* combo, QWidget* parent);
