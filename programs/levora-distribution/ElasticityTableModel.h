// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "By elasticity" table: one row per elasticity with the progressivity,
// the redistribution effect and the tax burden of the chosen income range, in
// the user's locale, each number also under ValueRole (TableCells.h); a
// burden whose tax exceeds the range's income is marked. It holds a copy of
// the engine's profile and knows nothing of views.

#include "levora/distribution.h"

#include <QAbstractTableModel>

#include <optional>

namespace levora::distribution_ui {

class ElasticityTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ElasticityColumn, ProgressivityColumn, RedistributionColumn, BurdenColumn, ColumnCount };

    explicit ElasticityTableModel(QObject* parent = nullptr);

    /// Shows the profile's 19 elasticities.
    void showProfile(const ElasticityProfile& profile);
    /// Shows no rows.
    void clear();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    [[nodiscard]] static QVariant text(int e, int column, const EstimationNumbers& numbers);
    [[nodiscard]] static QVariant value(int e, int column, const EstimationNumbers& numbers);

    std::optional<ElasticityProfile> profile_;
};

} // namespace levora::distribution_ui
