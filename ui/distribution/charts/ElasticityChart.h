// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Progressivity and redistribution effect (hppm) across the 19 elasticities,
// for the income range the window has chosen: a line with a marker at each
// elasticity for each of the two measures. The chart only shows a profile the
// engine computed; the window decides what and when.

#include "levora/distribution.h"

#include <QChartView>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace levora::distribution_ui {

class ElasticityChart : public QChartView {
    Q_OBJECT

public:
    explicit ElasticityChart(QWidget* parent = nullptr);

    /// Replaces what is shown by the profile's progressivity and redistribution.
    void showProfile(const levora::ElasticityProfile& profile);
    /// Shows no value at all, as after a rejected input.
    void clear();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildChart();
    void fitElasticityLabels(qreal plotWidth);
    void showPointToolTip(const QLineSeries& series, const QPointF& point, bool hovered);
    void describe(const levora::ElasticityProfile& profile);

    QLineSeries* progressivity_ = nullptr;
    QLineSeries* redistribution_ = nullptr;
    QCategoryAxis* elasticityAxis_ = nullptr;
    QValueAxis* hppmAxis_ = nullptr;
};

} // namespace levora::distribution_ui
