// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridTableModel.h"

#include "TableCells.h"

#include "levora/model_tables.h"

namespace levora::distribution_ui {

GridTableModel::GridTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridTableModel::showGrid(const DistributionGrid& grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

void GridTableModel::clear() {
    beginResetModel();
    grid_.reset();
    endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    // The row count is the fixed RangeCount whatever the grid holds; numbersAt reads through .at,
    // which checks each lookup against the stored sizes.
    return parent.isValid() || !grid_ ? 0 : RangeCount;
}

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ElasticityCount; }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return numberAlignment();
    }
    // A row is an income range and a column an elasticity; each cell is one burden.
    const EstimationNumbers& numbers = numbersAt(index.row(), index.column());
    // Every cell here is a burden, so any cell whose tax exceeds its income takes the mark, unlike
    // the elasticity table, where only one column does.
    if (numbers.TaxExceedsIncome) {
        if (QVariant mark = taxExceedsIncomeMark(role); mark.isValid()) {
            return mark;
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return burdenCellText(numbers);
    case ValueRole:
        return numbers.TaxBurden;
    case BoundRole:
        return boundName(numbers.Bound);
    default:
        return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    // The valid sections differ by orientation: ElasticityCount for columns and RangeCount for
    // rows. Any other section gets an empty variant.
    if (section < 0 || section >= (horizontal ? ElasticityCount : RangeCount)) {
        return {};
    }
    switch (role) {
    case Qt::TextAlignmentRole:
        return horizontal ? numberAlignment() : textAlignment();
    case Qt::DisplayRole:
        // RangeName counts from 1, so section 0 shows range 1.
        return horizontal ? elasticityText(section) : QString::fromUtf8(RangeName(section + 1));
    case Qt::ToolTipRole:
        // simplified() trims the range's name and folds its inner whitespace, so the tooltip's
        // sentence reads on one line.
        return horizontal ? tr("Tax burden of one person (won) at elasticity %1").arg(elasticityText(section))
                          : tr("Tax burden of one person (won) in the income range %1")
                                .arg(QString::fromUtf8(RangeName(section + 1)).simplified());
    case ValueRole:
        // Only column headers carry a number, the elasticity's value; row headers give none.
        return horizontal ? QVariant(ElasticityValue(section)) : QVariant();
    case BoundRole:
        // A range's bound follows the revenue's sign alone, so a row has one bound.
        return horizontal || !grid_ ? QVariant() : QVariant(boundName(numbersAt(section, 0).Bound));
    default:
        return {};
    }
}

// The grid is stored elasticity first, so the column picks the distribution and the row picks the
// range within it. grid_ must be set before this is called.
const EstimationNumbers& GridTableModel::numbersAt(int row, int column) const {
    const Distribution& ranges = grid_->byElasticity.at(static_cast<std::size_t>(column));
    return ranges.rows.at(static_cast<std::size_t>(row)).numbers;
}

} // namespace levora::distribution_ui
