// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Compare" table: one row per income range with its income, its own tax
// under the baseline A and the reform B, the change in tax, in the tax rate
// (percentage points) and in net income (%), in the user's locale, each
// number also under ValueRole (TableCells.h) with every digit. A range whose
// own tax exceeds its income is marked in that scenario's tax. It holds a
// copy of the engine's comparison and knows nothing of views.

#include "levora/comparison.h"

#include <QAbstractTableModel>

#include <optional>

namespace levora::distribution_ui {

class CompareTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        RangeColumn,
        IncomeColumn,
        TaxColumn,
        TaxReformColumn,
        TaxChangeColumn,
        TaxRateChangeColumn,
        NetIncomeChangeColumn,
        ColumnCount
    };

    explicit CompareTableModel(QObject* parent = nullptr);

    /// Shows the comparison's 25 ranges.
    void showComparison(const Comparison& comparison);
    /// Shows no rows.
    void clear();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    [[nodiscard]] static QVariant text(int p, int column, const RangeComparison& row);
    [[nodiscard]] static QVariant value(int p, int column, const RangeComparison& row);
    [[nodiscard]] static QVariant mark(int column, const RangeComparison& row, int role);

    std::optional<Comparison> comparison_;
};

} // namespace levora::distribution_ui
