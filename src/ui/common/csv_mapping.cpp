/*
 * Builds the CSV mapping grid. Row 0 holds one combo box per file column listing every catalog
 * field, preset to catalog::guess_mapping's choice. The rows below preview at most PREVIEW_ROWS
 * data rows, each labelled with its line number in the file. mapping reads the boxes back in
 * column order, set_mapping overwrites them, and problem checks the current choice for a field
 * picked twice.
 */
#include "ui/common/csv_mapping.h"

#include <QComboBox>
#include <QHeaderView>
#include <algorithm>

#include "base/i18n.h"

namespace {

// A cell as the preview shows it: one line, cut when very long.
QString preview_text(const QString& cell) {
    QString text = cell;
    // Line breaks become spaces so each preview cell stays on one line. Text over 80 characters is
    // cut to 80 plus an ellipsis, so a 100-character cell shows 81 characters.
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.size() > 80 ? text.left(80) + QChar(0x2026) : text;
}

}  // namespace

CsvMappingTable::CsvMappingTable(const catalog::CsvTable& table, QWidget* parent) : QTableWidget(parent) {
    const int columns = static_cast<int>(table.header.size());
    const int shown = std::min<int>(PREVIEW_ROWS, static_cast<int>(table.rows.size()));
    // The extra top row holds the field boxes, so file row r sits in table row r + 1.
    setRowCount(shown + 1);
    setColumnCount(columns);
    setHorizontalHeaderLabels(table.header);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The empty first label belongs to the box row; the file line numbers follow it.
    QStringList row_labels{QString()};
    const std::vector<catalog::Field> guessed = catalog::guess_mapping(table.header, table.rows);
    for (int c = 0; c < columns; ++c) {
        auto* field_box = new QComboBox(this);
        for (catalog::Field field : catalog::all_fields())
            field_box->addItem(catalog::field_label(field), int(field));
        // Each column takes the guessed field at its own index. A field not among the box items
        // gives findData -1, which leaves the box with no selection.
        field_box->setCurrentIndex(field_box->findData(int(guessed[static_cast<std::size_t>(c)])));
        setCellWidget(0, c, field_box);
        _boxes.push_back(field_box);
    }
    for (int r = 0; r < shown; ++r) {
        const catalog::CsvRow& row = table.rows[static_cast<std::size_t>(r)];
        row_labels << QString::number(row.line);
        // A row shorter than the header leaves its last cells empty, and cells beyond the header
        // count are not shown.
        for (int c = 0; c < columns && c < row.cells.size(); ++c) {
            auto* item = new QTableWidgetItem(preview_text(row.cells[c]));
            // Only a cell whose preview differs from its text, because it was cut or had line
            // breaks, gets the full text as a tooltip.
            if (item->text() != row.cells[c]) item->setToolTip(row.cells[c]);
            setItem(r + 1, c, item);
        }
    }
    setVerticalHeaderLabels(row_labels);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    resizeColumnsToContents();
    // One long description must not push the other columns out of sight;
    // the user can still widen it by hand.
    setTextElideMode(Qt::ElideRight);
    for (int c = 0; c < columns; ++c)
        if (columnWidth(c) > MAX_COLUMN_PX) setColumnWidth(c, MAX_COLUMN_PX);
}

std::vector<catalog::Field> CsvMappingTable::mapping() const {
    std::vector<catalog::Field> fields;
    for (const QComboBox* field_box : _boxes)
        fields.push_back(static_cast<catalog::Field>(field_box->currentData().toInt()));
    return fields;
}

QString CsvMappingTable::problem() const {
    const std::vector<catalog::Field> fields = mapping();
    // Fields are checked in all_fields order, so the first duplicate in that order is the one
    // reported. Ignore may appear in any number of columns.
    for (catalog::Field field : catalog::all_fields()) {
        if (field != catalog::Field::Ignore && std::count(fields.begin(), fields.end(), field) > 1)
            return tr("Hay dos columnas para «%1»: elige solo una.").arg(catalog::field_label(field));
    }
    return QString();
}

void CsvMappingTable::set_mapping(const std::vector<catalog::Field>& mapping) {
    // Extra entries on either side are skipped, and a field missing from a box falls back to its
    // first item.
    for (std::size_t c = 0; c < _boxes.size() && c < mapping.size(); ++c)
        _boxes[c]->setCurrentIndex(std::max(0, _boxes[c]->findData(int(mapping[c]))));
}
