// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElasticityTableModel.h"

#include "TableCells.h"

namespace levora::distribution_ui {

ElasticityTableModel::ElasticityTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset around the copy makes attached views drop every row and ask for the rows of the new
// profile.
void ElasticityTableModel::showProfile(const ElasticityProfile& profile) {
    beginResetModel();
    profile_ = profile;
    endResetModel();
}

// With the profile gone, rowCount reports 0 and data returns nothing.
void ElasticityTableModel::clear() {
    beginResetModel();
    profile_.reset();
    endResetModel();
}

// A flat table: a valid parent has no children, and without a profile there are no rows.
int ElasticityTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !profile_ ? 0 : static_cast<int>(profile_->rows.size());
}

int ElasticityTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ElasticityTableModel::data(const QModelIndex& index, int role) const {
    if (!profile_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // Every column, the elasticity names included, takes the same alignment.
    if (role == Qt::TextAlignmentRole) {
        return numberAlignment();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // The row number doubles as the elasticity's index, so profile rows must stay in the order of
    // the elasticities.
    const int e = index.row();
    const Estimation& row = profile_->rows[static_cast<std::size_t>(e)];
    switch (index.column()) {
    case ElasticityColumn:
        return engineText(ElasticityName(e));
    case ProgressivityColumn:
        return engineText(row.ProgressivityText);
    case RedistributionColumn:
        return engineText(row.RedistributionText);
    case BurdenColumn:
        return engineText(row.BurdenText);
    default:
        return {};
    }
}

// Only the column headers have text; vertical headers get an empty QVariant.
QVariant ElasticityTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return numberAlignment();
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
