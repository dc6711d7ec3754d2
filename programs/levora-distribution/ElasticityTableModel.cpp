// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElasticityTableModel.h"

#include "TableCells.h"

namespace levora::distribution_ui {

ElasticityTableModel::ElasticityTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Replaces the shown copy between beginResetModel and endResetModel, so attached views drop their
// old rows and query every row and column again rather than reading the old profile during the
// swap.
void ElasticityTableModel::showProfile(const ElasticityProfile& profile) {
    beginResetModel();
    profile_ = profile;
    endResetModel();
}

void ElasticityTableModel::clear() {
    beginResetModel();
    profile_.reset();
    endResetModel();
}

int ElasticityTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children, and with no profile there are no rows;
    // otherwise there is one row per entry of the profile's rows.
    return parent.isValid() || !profile_ ? 0 : static_cast<int>(profile_->rows.size());
}

int ElasticityTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ElasticityTableModel::data(const QModelIndex& index, int role) const {
    // checkIndex with IndexIsValid confirms that the row and column lie within rowCount and
    // columnCount, which keeps the unchecked rows[] lookup below in bounds.
    if (!profile_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // Alignment is the same for every cell, so it is answered before any numbers are read.
    if (role == Qt::TextAlignmentRole) {
        return numberAlignment();
    }
    const int e = index.row();
    const int column = index.column();
    const EstimationNumbers& numbers = profile_->rows[static_cast<std::size_t>(e)].numbers;
    // Only the burden is the chosen range's own; the other columns hold for every range.
    if (column == BurdenColumn && numbers.TaxExceedsIncome) {
        // The mark answers only some roles; for the others it is invalid, and the cell gives its
        // usual content below.
        if (QVariant mark = taxExceedsIncomeMark(role); mark.isValid()) {
            return mark;
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(e, column, numbers);
    case ValueRole:
        return value(e, column, numbers);
    case BoundRole:
        // Only the burden column carries a bound name; the other columns give an empty variant for
        // this role.
        return column == BurdenColumn ? QVariant(boundName(numbers.Bound)) : QVariant();
    default:
        return {};
    }
}

// The row index e doubles as the elasticity's position, so row 0 is the first elasticity that
// elasticityText knows.
QVariant ElasticityTableModel::text(int e, int column, const EstimationNumbers& numbers) {
    switch (column) {
    case ElasticityColumn:
        return elasticityText(e);
    case ProgressivityColumn:
        return hppmCellText(numbers.G);
    case RedistributionColumn:
        return hppmCellText(numbers.D);
    case BurdenColumn:
        return burdenCellText(numbers);
    default:
        return {};
    }
}

QVariant ElasticityTableModel::value(int e, int column, const EstimationNumbers& numbers) {
    switch (column) {
    case ElasticityColumn:
        return ElasticityValue(e);
    case ProgressivityColumn:
        // ValueRole carries each number as a double, so the progressivity and the redistribution
        // effect give the whole hppm from wholeHppm rather than the cell's text.
        return static_cast<double>(report::wholeHppm(numbers.G));
    case RedistributionColumn:
        return static_cast<double>(report::wholeHppm(numbers.D));
    case BurdenColumn:
        return numbers.TaxBurden;
    default:
        return {};
    }
}

// Row headers are empty. Under BoundRole a column header answers a bool that is true only for the
// burden column, the one column whose cells give a bound name.
QVariant ElasticityTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return numberAlignment();
    }
    if (role == BoundRole) {
        return section == BurdenColumn;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case ElasticityColumn:
        return tr("Elasticity");
    case ProgressivityColumn:
        return tr("Progressivity (hppm)");
    case RedistributionColumn:
        return tr("Redistribution effect (hppm)");
    case BurdenColumn:
        return tr("Tax burden (won)");
    default:
        return {};
    }
}

} // namespace levora::distribution_ui
