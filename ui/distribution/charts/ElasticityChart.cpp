// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElasticityChart.h"

#include "ChartLook.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QLegend>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace levora::distribution_ui {

namespace {

// The axis reaches a little beyond -0.9 and 0.9 so that the end markers are
// drawn whole.
constexpr qreal axisMargin = 0.1;

double elasticityValue(int e) { return detail::elasticityText(e).toDouble(); }

// The position (0..18) of the point of `series` nearest to x: the hovered
// position lies anywhere on the line, the tool tip names a point.
int nearestPoint(const QLineSeries& series, qreal x) {
    int nearest = 0;
    for (int i = 1; i < series.count(); ++i) {
        // Strict less-than keeps the earlier position on a tie, so an x exactly halfway between
        // two points names the lower one.
        if (std::abs(series.at(i).x() - x) < std::abs(series.at(nearest).x() - x)) {
            nearest = i;
        }
    }
    return nearest;
}

} // namespace

ElasticityChart::ElasticityChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Progressivity and redistribution effect by elasticity"));
    buildChart();
    // The look is applied after buildChart, so the chart and its axes already exist.
    detail::applyDesktopLook(*this);
    // clear dereferences the series and the value axis, so it must run after buildChart has
    // created them.
    clear();
}

void ElasticityChart::buildChart() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);

    progressivity_ = new QLineSeries;
    progressivity_->setName(tr("Progressivity"));
    redistribution_ = new QLineSeries;
    redistribution_->setName(tr("Redistribution effect"));

    // The elasticities are labelled with the engine's own texts at their values.
    elasticityAxis_ = new QCategoryAxis;
    elasticityAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Range and start value both extend by axisMargin on each side; for -0.9 and 0.9 the axis runs
    // from -1.0 to 1.0.
    elasticityAxis_->setRange(elasticityValue(0) - axisMargin, elasticityValue(ElasticityCount - 1) + axisMargin);
    elasticityAxis_->setStartValue(elasticityValue(0) - axisMargin);
    // An unbounded width is passed until plotAreaChanged reports the real plot width.
    fitElasticityLabels(std::numeric_limits<qreal>::max());
    elasticityAxis_->setTitleText(tr("Elasticity"));
    hppmAxis_ = new QValueAxis;
    hppmAxis_->setTitleText(tr("hppm"));
    chart->addAxis(elasticityAxis_, Qt::AlignBottom);
    chart->addAxis(hppmAxis_, Qt::AlignLeft);
    // The chart takes ownership of each series and axis it is given, so the raw pointers are never
    // deleted here.
    for (QLineSeries* series : {progressivity_, redistribution_}) {
        series->setPointsVisible(true);
        chart->addSeries(series);
        // attachAxis needs the series and the axis to be in the chart already, which fixes the
        // order of these calls.
        series->attachAxis(elasticityAxis_);
        series->attachAxis(hppmAxis_);
        // The lambda captures the series, so one handler serves both lines and the tool tip can
        // name the right one.
        connect(series, &QLineSeries::hovered, this,
                [this, series](const QPointF& point, bool hovered) { showPointToolTip(*series, point, hovered); });
    }
    detail::showChart(*this, chart);
    // Each change of the plot area refits the labels, thinning them to every third or ninth label
    // when the plot is narrow.
    connect(chart, &QChart::plotAreaChanged, this,
            [this](const QRectF& area) { fitElasticityLabels(area.width()); });
}

void ElasticityChart::fitElasticityLabels(qreal plotWidth) {
    QStringList labels;
    QList<qreal> values;
    for (int e = 0; e < ElasticityCount; ++e) {
        labels.append(detail::elasticityText(e));
        values.append(elasticityValue(e));
    }
    // Steps that divide 9 label -0.9, 0 and 0.9.
    detail::fitAxisLabels(*elasticityAxis_, labels, values, plotWidth, {1, 3, 9});
}

void ElasticityChart::showProfile(const levora::ElasticityProfile& profile) {
    QList<QPointF> progressivity;
    QList<QPointF> redistribution;
    progressivity.reserve(static_cast<qsizetype>(profile.rows.size()));
    redistribution.reserve(static_cast<qsizetype>(profile.rows.size()));
    // Both bounds start at 0, so the value axis always includes zero; G from 5 to 40 with D from 2
    // to 30 gives 0..40.
    double low = 0;
    double high = 0;
    for (std::size_t e = 0; e < profile.rows.size(); ++e) {
        const EstimationNumbers& numbers = profile.rows[e].numbers;
        // Position e in rows is taken as the elasticity index e.
        const double x = elasticityValue(static_cast<int>(e));
        progressivity.append({x, numbers.G});
        redistribution.append({x, numbers.D});
        low = std::min({low, numbers.G, numbers.D});
        high = std::max({high, numbers.G, numbers.D});
    }
    // One replace per series: the chart moves its points in one step.
    progressivity_->replace(progressivity);
    redistribution_->replace(redistribution);

    detail::showValueRange(*hppmAxis_, low, high);
    // RangePosition + 1 is passed, matching how the table's row headers number the ranges.
    chart()->setTitle(tr("Range %1").arg(detail::spacesKept(detail::rangeText(profile.RangePosition + 1))));
    describe(profile);
}

void ElasticityChart::clear() {
    progressivity_->clear();
    redistribution_->clear();
    detail::blankValueAxis(*hppmAxis_);
    chart()->setTitle({});
    setAccessibleDescription({});
}

void ElasticityChart::describe(const levora::ElasticityProfile& profile) {
    const auto& rows = profile.rows;
    // For an empty profile, minmax_element would return end(), which must not be dereferenced.
    if (rows.empty()) {
        setAccessibleDescription({});
        return;
    }
    // "from <lowest> (elasticity <e>) to <highest> (elasticity <e>)" for one measure.
    const auto extremes = [&rows](double EstimationNumbers::*measure) {
        const auto byMeasure = [measure](const Estimation& a, const Estimation& b) {
            return a.numbers.*measure < b.numbers.*measure;
        };
        // On ties, minmax_element returns the first smallest element and the last largest element.
        const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end(), byMeasure);
        return tr("from %1 hppm (elasticity %2) to %3 hppm (elasticity %4)")
            .arg(detail::formatWhole(lowest->numbers.*measure),
                 detail::elasticityText(static_cast<int>(lowest - rows.begin())),
                 detail::formatWhole(highest->numbers.*measure),
                 detail::elasticityText(static_cast<int>(highest - rows.begin())));
    };
    setAccessibleDescription(
        tr("Progressivity and redistribution effect by elasticity for range %1: progressivity %2; "
           "redistribution effect %3")
            .arg(detail::rangeText(profile.RangePosition + 1), extremes(&EstimationNumbers::G),
                 extremes(&EstimationNumbers::D)));
}

void ElasticityChart::showPointToolTip(const QLineSeries& series, const QPointF& point, bool hovered) {
    // Leaving the line hides the tool tip, and an empty series has no point to name.
    if (!hovered || series.count() == 0) {
        QToolTip::hideText();
        return;
    }
    const int e = nearestPoint(series, point.x());
    // QCursor::pos places the tip on screen, because the hovered point is in chart coordinates.
    QToolTip::showText(QCursor::pos(),
                       tr("%1 at elasticity %2: %3 hppm")
                           .arg(series.name(), detail::elasticityText(e), detail::formatWhole(series.at(e).y())),
                       this);
}

void ElasticityChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    // The base class handles the event first; changesLook decides which events call for restyling.
    if (detail::changesLook(*event)) {
        detail::applyDesktopLook(*this);
    }
}

} // namespace levora::distribution_ui
