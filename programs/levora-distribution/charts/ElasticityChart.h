// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Progressivity and redistribution effect (hppm) across the 19 elasticities,
// which hold for every income range, and against a second axis the tax burden
// (won) of one person in the range the window has chosen: a line with a marker
// at each elasticity for each. The chart only shows a profile the engine
// computed; the window decides what and when.

#include "levora/distribution.h"

#include <vector>

#include "ReadableChart.h"

class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;

namespace levora::distribution_ui {

class ElasticityChart : public ReadableChart {
    Q_OBJECT

public:
    explicit ElasticityChart(QWidget* parent = nullptr);

    /// Replaces what is shown by the profile's progressivity, redistribution and tax burden.
    void showProfile(const levora::ElasticityProfile& profile);
    /// Shows no value at all, as after a rejected input.
    void clear();

protected:
    [[nodiscard]] QList<Reading> readings() const override;

private:
    QChart* buildChart();
    void fitElasticityLabels(qreal plotWidth);
    void showPointToolTip(const QLineSeries& series, const QPointF& point, bool hovered);
    [[nodiscard]] QString pointText(const QLineSeries& series, int e) const;
    void describe(const levora::ElasticityProfile& profile);

    QLineSeries* progressivity_ = nullptr;
    QLineSeries* redistribution_ = nullptr;
    QLineSeries* burden_ = nullptr;
    QCategoryAxis* elasticityAxis_ = nullptr;
    QValueAxis* hppmAxis_ = nullptr;
    QValueAxis* burdenAxis_ = nullptr;
    /// How each shown burden relates to its range's own burden (a bound for ranges 1 and 25).
    std::vector<levora::BurdenBound> bounds_;
    int rangePosition_ = 0;
};

} // namespace levora::distribution_ui
