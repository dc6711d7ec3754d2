// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tax rate of each of the 25 income ranges as a bar, with the average tax
// rate as a line across them: bars that rise above the line towards the top
// ranges show a progressive tax. Each bar is labelled with its range's
// representative income, and the title names the revenue and the elasticity.
// The chart only shows a distribution the engine computed; reading the inputs
// and deciding when to clear is the window's work.

#include "levora/distribution.h"

#include "ReadableChart.h"

class QBarSet;
class QChart;
class QBarSeries;
class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace levora::distribution_ui {

class RangeChart : public ReadableChart {
    Q_OBJECT

public:
    /// Shows `first` from the start when given, else nothing.
    explicit RangeChart(QWidget* parent = nullptr, const levora::Distribution* first = nullptr);

    /// Replaces what is shown by the ranges' tax rates and the average (in %).
    void showDistribution(const levora::Distribution& ranges);
    /// Shows no value at all, as after a rejected input.
    void clear();

protected:
    [[nodiscard]] QList<Reading> readings() const override;

private:
    QChart* buildChart();
    void fitRangeLabels(qreal plotWidth);
    void showBarToolTip(bool hovered, int index);
    void showAverageToolTip(const QPointF& point, bool hovered);
    [[nodiscard]] QString barText(int index) const;
    [[nodiscard]] QString averageText() const;
    void describe(const levora::Distribution& ranges);

    QChart* chart_ = nullptr;
    QBarSet* rates_ = nullptr;
    QBarSeries* bars_ = nullptr;
    QLineSeries* average_ = nullptr;
    QCategoryAxis* rangeAxis_ = nullptr;
    QValueAxis* rateAxis_ = nullptr;
};

} // namespace levora::distribution_ui
