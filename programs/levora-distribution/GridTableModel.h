// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "All ranges and elasticities" table: the tax burden of one person, in
// won and in the user's locale, one row per income range (named in the row
// header) and one column per elasticity, each burden also under ValueRole
// (TableCells.h); a burden whose tax exceeds the range's income is marked. It
// holds a copy of the engine's grid and knows nothing of views.

#include "levora/distribution.h"

#include <QAbstractTableModel>

#include <optional>

namespace levora::distribution_ui {

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridTableModel(QObject* parent = nullptr);

    /// Shows the grid's 25 ranges by 19 elasticities.
    void showGrid(const DistributionGrid& grid);
    /// Shows no rows.
    void clear();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    [[nodiscard]] const EstimationNumbers& numbersAt(int row, int column) const;

    std::optional<DistributionGrid> grid_;
};

} // namespace levora::distribution_ui
