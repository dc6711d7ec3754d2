// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElasticityChart.h"

#include "ChartLook.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace levora::distribution_ui {

namespace {

// The axis reaches a little beyond -0.9 and 0.9 so that the end markers are
// drawn whole.
constexpr qreal axisMargin = 0.1;

// The position (0..18) of the point of `series` nearest to x: the hovered
// position lies anywhere on the line, the tool tip names a point.
int nearestPoint(const QLineSeries& series, qreal x) {
    int nearest = 0;
    for (int i = 1; i < series.count(); ++i) {
        if (std::abs(series.at(i).x() - x) < std::abs(series.at(nearest).x() - x)) {
            nearest = i;
        }
    }
    return nearest;
}

// A range's text without the blanks that align it in a list.
QString plainRangeText(int i) { return detail::rangeText(i).simplified(); }

} // namespace

ElasticityChart::ElasticityChart(QWidget* parent) : ReadableChart(parent) {
    setAccessibleName(tr("Progressivity and redistribution effect by elasticity"));
    showNewChart(buildChart());
    clear();
}

QChart* ElasticityChart::buildChart() {
    QChart* chart = newChart();
    progressivity_ = new QLineSeries;
    progressivity_->setName(tr("Progressivity"));
    redistribution_ = new QLineSeries;
    redistribution_->setName(tr("Redistribution effect"));
    burden_ = new QLineSeries;

    // The elasticities are labelled in the user's locale at their values.
    elasticityAxis_ = new QCategoryAxis;
    elasticityAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    elasticityAxis_->setRange(ElasticityValue(0) - axisMargin, ElasticityValue(ElasticityCount - 1) + axisMargin);
    elasticityAxis_->setStartValue(ElasticityValue(0) - axisMargin);
    fitElasticityLabels(std::numeric_limits<qreal>::max());
    elasticityAxis_->setTitleText(tr("Elasticity"));
    hppmAxis_ = new QValueAxis;
    // Short units, which fit beside the lowest plot; the legend names the lines.
    hppmAxis_->setTitleText(tr("hppm"));
    burdenAxis_ = new QValueAxis;
    burdenAxis_->setTitleText(tr("won"));
    burdenAxis_->setGridLineVisible(false);
    chart->addAxis(elasticityAxis_, Qt::AlignBottom);
    chart->addAxis(hppmAxis_, Qt::AlignLeft);
    chart->addAxis(burdenAxis_, Qt::AlignRight);
    for (QLineSeries* series : {progressivity_, redistribution_, burden_}) {
        series->setPointsVisible(true);
        chart->addSeries(series);
        series->attachAxis(elasticityAxis_);
        series->attachAxis(series == burden_ ? burdenAxis_ : hppmAxis_);
        connect(series, &QLineSeries::hovered, this,
                [this, series](const QPointF& point, bool hovered) { showPointToolTip(*series, point, hovered); });
    }
    // The burden's line is dashed, so that it is not taken for a third measure in hppm.
    QPen dashed = burden_->pen();
    dashed.setStyle(Qt::DashLine);
    burden_->setPen(dashed);
    connect(chart, &QChart::plotAreaChanged, this,
            [this](const QRectF& area) { fitElasticityLabels(area.width()); });
    return chart;
}

void ElasticityChart::fitElasticityLabels(qreal plotWidth) {
    QStringList labels;
    QList<qreal> values;
    for (int e = 0; e < ElasticityCount; ++e) {
        labels.append(detail::localElasticity(e));
        values.append(ElasticityValue(e));
    }
    // Steps that divide 9 label -0.9, 0 and 0.9.
    detail::fitAxisLabels(*elasticityAxis_, labels, values, plotWidth, {1, 3, 9});
}

void ElasticityChart::showProfile(const levora::ElasticityProfile& profile) {
    QList<QPointF> progressivity;
    QList<QPointF> redistribution;
    QList<QPointF> burden;
    const auto count = static_cast<qsizetype>(profile.rows.size());
    progressivity.reserve(count);
    redistribution.reserve(count);
    burden.reserve(count);
    bounds_.clear();
    double low = 0;
    double high = 0;
    double lowBurden = 0;
    double highBurden = 0;
    for (std::size_t e = 0; e < profile.rows.size(); ++e) {
        const EstimationNumbers& numbers = profile.rows[e].numbers;
        const double x = ElasticityValue(static_cast<int>(e));
        progressivity.append({x, numbers.G});
        redistribution.append({x, numbers.D});
        burden.append({x, numbers.TaxBurden});
        bounds_.push_back(numbers.Bound);
        low = std::min({low, numbers.G, numbers.D});
        high = std::max({high, numbers.G, numbers.D});
        lowBurden = std::min(lowBurden, numbers.TaxBurden);
        highBurden = std::max(highBurden, numbers.TaxBurden);
    }
    rangePosition_ = profile.RangePosition;
    burden_->setName(tr("Tax burden in %1").arg(plainRangeText(rangePosition_ + 1)));
    // One replace per series: the chart moves its points in one step.
    progressivity_->replace(progressivity);
    redistribution_->replace(redistribution);
    burden_->replace(burden);

    detail::showValueRange(*hppmAxis_, low, high);
    detail::showValueRange(*burdenAxis_, lowBurden, highBurden);
    // Progressivity and redistribution hold for every range: the title names
    // the revenue alone, the legend the range of the burden.
    chart()->setTitle(tr("By elasticity at revenue %1").arg(detail::localRevenue(profile.Revenue)));
    // The chart's smallest width follows its title and its legend.
    updateGeometry();
    describe(profile);
}

void ElasticityChart::clear() {
    progressivity_->clear();
    redistribution_->clear();
    burden_->clear();
    bounds_.clear();
    burden_->setName(tr("Tax burden"));
    detail::blankValueAxis(*hppmAxis_);
    detail::blankValueAxis(*burdenAxis_);
    chart()->setTitle({});
    showPointerText({});
    setSummary({});
}

void ElasticityChart::describe(const levora::ElasticityProfile& profile) {
    const auto& rows = profile.rows;
    if (rows.empty()) {
        setSummary({});
        return;
    }
    // "from <lowest> <unit> (elasticity <e>) to <highest> <unit> (elasticity <e>)" for one measure.
    const auto extremes = [&rows](double EstimationNumbers::*measure, const QString& unit) {
        const auto byMeasure = [measure](const Estimation& a, const Estimation& b) {
            return a.numbers.*measure < b.numbers.*measure;
        };
        const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end(), byMeasure);
        return tr("from %1 %2 (elasticity %3) to %4 %2 (elasticity %5)")
            .arg(detail::formatWhole(lowest->numbers.*measure), unit,
                 detail::localElasticity(static_cast<int>(lowest - rows.begin())),
                 detail::formatWhole(highest->numbers.*measure),
                 detail::localElasticity(static_cast<int>(highest - rows.begin())));
    };
    const QString hppm = tr("hppm");
    setSummary(tr("By elasticity: progressivity %1; redistribution effect %2; tax burden of one person in "
                  "range %3 %4")
                   .arg(extremes(&EstimationNumbers::G, hppm), extremes(&EstimationNumbers::D, hppm),
                        detail::rangeText(profile.RangePosition + 1),
                        extremes(&EstimationNumbers::TaxBurden, tr("won"))));
}

QString ElasticityChart::pointText(const QLineSeries& series, int e) const {
    const QString elasticity = detail::localElasticity(e);
    const QString value = detail::formatWhole(series.at(e).y());
    if (&series != burden_) {
        return tr("%1 at elasticity %2: %3 hppm").arg(series.name(), elasticity, value);
    }
    const QString range = plainRangeText(rangePosition_ + 1);
    switch (bounds_.at(static_cast<std::size_t>(e))) {
    case BurdenBound::Upper:
        return tr("Tax burden in %1 at elasticity %2: at most %3 won").arg(range, elasticity, value);
    case BurdenBound::Lower:
        return tr("Tax burden in %1 at elasticity %2: at least %3 won").arg(range, elasticity, value);
    default:
        return tr("Tax burden in %1 at elasticity %2: %3 won").arg(range, elasticity, value);
    }
}

void ElasticityChart::showPointToolTip(const QLineSeries& series, const QPointF& point, bool hovered) {
    showPointerText(hovered && series.count() > 0 ? pointText(series, nearestPoint(series, point.x()))
                                                  : QString());
}

QList<ReadableChart::Reading> ElasticityChart::readings() const {
    QList<Reading> values;
    for (QLineSeries* series : {progressivity_, redistribution_, burden_}) {
        for (int e = 0; e < series->count(); ++e) {
            values.append({series->at(e), series, pointText(*series, e)});
        }
    }
    return values;
}

} // namespace levora::distribution_ui
