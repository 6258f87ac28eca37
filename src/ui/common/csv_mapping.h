#pragma once
// The mapping step of a CSV file: the first rows of the file under a box per
// column naming the product field it fills (guessed from the headers, each
// changeable or ignorable). The import and printing from a CSV file share it.

#include <QString>
#include <QTableWidget>
#include <vector>

#include "catalog/csv.h"
#include "catalog/import.h"

class QComboBox;

class CsvMappingTable : public QTableWidget {
    Q_OBJECT

public:
    // Rows of the file shown under the boxes.
    static constexpr int PREVIEW_ROWS = 20;
    // Widest a column starts: a long cell is elided, its whole text in its tooltip.
    static constexpr int MAX_COLUMN_PX = 260;

    CsvMappingTable(const catalog::CsvTable& table, QWidget* parent);

    // The field box of column `column` (data: the catalog::Field as int).
    QComboBox* box(int column) const { return _boxes.at(static_cast<std::size_t>(column)); }
    // One field per column, as the boxes show them.
    std::vector<catalog::Field> mapping() const;
    // Shows `mapping` (one field per column) instead of the guessed one.
    void set_mapping(const std::vector<catalog::Field>& mapping);
    // Why the mapping cannot be used (two columns for one field), or an
    // empty text. A missing name or code column is prepare_import's to tell.
    QString problem() const;

private:
    std::vector<QComboBox*> _boxes;
};
