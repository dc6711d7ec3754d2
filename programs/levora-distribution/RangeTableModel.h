// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "By income range" table: one row per income range with its income, the
// tax burden of one person in it and the range's own tax rate, in the user's
// locale, each number also under ValueRole (TableCells.h). A range whose own
// tax exceeds its income is marked. It holds a copy of the engine's
// distribution and knows nothing of views.

#include "levora/distribution.h"

#include <QAbstractTableModel>

#include <optional>

namespace levora::distribution_ui {

class RangeTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { RangeColumn, IncomeColumn, BurdenColumn, TaxRateColumn, ColumnCount };

    explicit RangeTableModel(QObject* parent = nullptr);

    /// Shows the distribution's 25 ranges.
    void showDistribution(const Distribution& ranges);
    /// Shows no rows.
    void clear();

    /// A tax rate (a share) as a percentage in the user's locale, with the
    /// decimals the shown rates need: at least two, more for tiny rates.
    [[nodiscard]] QString percentText(double rate) const { return percentText(rate, rateDecimals_); }
    /// The rate as a percentage with the given decimals.
    [[nodiscard]] static QString percentText(double rate, int decimals);
    /// The decimals the rates of the distribution are shown with.
    [[nodiscard]] static int rateDecimals(const Distribution& ranges);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    [[nodiscard]] QVariant text(int p, int column, const EstimationNumbers& numbers) const;
    [[nodiscard]] static QVariant value(int p, int column, const EstimationNumbers& numbers);

    std::optional<Distribution> ranges_;
    int rateDecimals_ = 2;
};

} // namespace levora::distribution_ui
