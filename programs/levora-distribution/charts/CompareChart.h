// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The change in net income of each of the 25 income ranges under a reform B
// against a baseline A, as bars about a zero line: gains above it, losses
// below, in two colours that differ in shade and pattern too (gains solid and
// dark, losses hatched and light), so that they read apart without colour.
// Each bar is labelled with its range's income, and the title names both
// scenarios. A range without a net income change (its tax under A reaches its
// income) has no bar. The chart only shows what the engine computed.

#include "levora/comparison.h"

#include "ReadableChart.h"

#include <array>
#include <optional>

class QBarSet;
class QChart;
class QStackedBarSeries;
class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace levora::distribution_ui {

class CompareChart : public ReadableChart {
    Q_OBJECT

public:
    explicit CompareChart(QWidget* parent = nullptr);

    /// Replaces what is shown by the ranges' net income changes (in %).
    void showComparison(const levora::Comparison& comparison);
    /// Shows no value at all, as after a rejected input.
    void clear();

protected:
    [[nodiscard]] QList<Reading> readings() const override;
    void changeEvent(QEvent* event) override;

private:
    QChart* buildChart();
    void colourBars();
    void fitRangeLabels(qreal plotWidth);
    void showBarToolTip(bool hovered, int index);
    [[nodiscard]] QString barText(int index) const;

    QChart* chart_ = nullptr;
    QBarSet* gains_ = nullptr;
    QBarSet* losses_ = nullptr;
    QStackedBarSeries* bars_ = nullptr;
    QLineSeries* zero_ = nullptr;
    QCategoryAxis* rangeAxis_ = nullptr;
    QValueAxis* changeAxis_ = nullptr;
    // The net income change of each range, in %; none where it has none.
    std::array<std::optional<double>, levora::RangeCount> changes_{};
    bool shown_ = false;
};

} // namespace levora::distribution_ui
