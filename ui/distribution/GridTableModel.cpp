// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridTableModel.h"

#include "TableCells.h"

#include "levora/model_tables.h"

namespace levora::distribution_ui {

GridTableModel::GridTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridTableModel::showGrid(const DistributionGrid& grid) {
    // A reset rather than dataChanged, because the row count itself switches between 0 and
    // RangeCount when a grid appears or is cleared.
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
    // A flat table: children of a valid index get no rows. Without a grid the view has no rows but
    // keeps its ElasticityCount header columns.
    return parent.isValid() || !grid_ ? 0 : RangeCount;
}

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ElasticityCount; }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects indexes that are invalid or that fall outside this model's rows and
    // columns.
    if (!grid_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return numberAlignment();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // Columns select an elasticity and rows select an income range. at() throws if the grid holds
    // fewer entries than the counts claim.
    const Distribution& ranges = grid_->byElasticity.at(static_cast<std::size_t>(index.column()));
    return engineText(ranges.rows.at(static_cast<std::size_t>(index.row())).BurdenText);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) {
        return orientation == Qt::Horizontal ? numberAlignment() : textAlignment();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return section >= 0 && section < ElasticityCount ? engineText(ElasticityName(section)) : QVariant();
    }
    // RangeName is called with section + 1, so row 0 is labelled with range 1.
    return section >= 0 && section < RangeCount ? engineText(RangeName(section + 1)) : QVariant();
}

} // namespace levora::distribution_ui
