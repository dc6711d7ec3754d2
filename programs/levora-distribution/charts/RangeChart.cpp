// SPDX-License-Identifier: GPL-3.0-or-later
#include "RangeChart.h"

#include "ChartLook.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace levora::distribution_ui {

namespace {

double percent(double rate) { return rate * 100; }

} // namespace

RangeChart::RangeChart(QWidget* parent, const levora::Distribution* first) : ReadableChart(parent) {
    setAccessibleName(tr("Tax rate by income range"));
    // The chart gets its numbers and its look before the view shows it: a
    // chart in a view is laid out anew at every change of either.
    QChart* chart = buildChart();
    chart_ = chart;
    if (first != nullptr) {
        showDistribution(*first);
    } else {
        clear();
    }
    showNewChart(chart);
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) { fitRangeLabels(area.width()); });
}

QChart* RangeChart::buildChart() {
    QChart* chart = newChart();
    rates_ = new QBarSet(tr("Tax rate of the range"));
    bars_ = new QBarSeries;
    bars_->setBarWidth(detail::rangeBarWidth);
    bars_->append(rates_);
    average_ = new QLineSeries;
    average_->setName(tr("Average tax rate"));
    chart->addSeries(bars_);
    chart->addSeries(average_);

    // Each bar is labelled with its range's representative income, which
    // reads without the table; the tool tip and the accessible description
    // give the range's text too. Range i's bar stands at x = i - 1.
    rangeAxis_ = detail::newRangeAxis(tr("Income of the range (won)"));
    rateAxis_ = new QValueAxis;
    rateAxis_->setTitleText(tr("Tax rate (%)"));
    chart->addAxis(rangeAxis_, Qt::AlignBottom);
    chart->addAxis(rateAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(bars_), static_cast<QAbstractSeries*>(average_)}) {
        series->attachAxis(rangeAxis_);
        series->attachAxis(rateAxis_);
    }
    connect(rates_, &QBarSet::hovered, this, &RangeChart::showBarToolTip);
    connect(average_, &QLineSeries::hovered, this, &RangeChart::showAverageToolTip);
    return chart;
}

void RangeChart::fitRangeLabels(qreal plotWidth) { detail::fitRangeIncomeLabels(*rangeAxis_, plotWidth); }

void RangeChart::showDistribution(const levora::Distribution& ranges) {
    const auto count = static_cast<int>(ranges.rows.size());
    double low = 0;
    double high = 0;
    QList<qreal> values;
    values.reserve(count);
    for (const Estimation& row : ranges.rows) {
        const double value = percent(row.numbers.TaxRate);
        values.append(value);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Values are replaced in place, so that the chart only moves its bars;
    // after a clear the bars are made anew, all at once.
    if (rates_->count() == count) {
        for (int i = 0; i < count; ++i) {
            rates_->replace(i, values.at(i));
        }
    } else {
        rates_->remove(0, rates_->count());
        rates_->append(values);
    }
    const double average = percent(ranges.AverageTaxRate);
    low = std::min(low, average);
    high = std::max(high, average);
    average_->replace(QList<QPointF>{{detail::rangeAxisStart, average}, {detail::rangeAxisEnd, average}});

    detail::showValueRange(*rateAxis_, low, high);
    chart_->setTitle(
        tr("Revenue %1, elasticity %2")
            .arg(detail::localRevenue(ranges.Revenue), detail::localElasticity(ranges.ElasticityPosition)));
    // The chart's smallest width follows its title.
    updateGeometry();
    describe(ranges);
}

void RangeChart::clear() {
    rates_->remove(0, rates_->count());
    average_->clear();
    // The axis keeps a range, but none of its numbers may stay on screen.
    detail::blankValueAxis(*rateAxis_);
    chart_->setTitle({});
    showPointerText({});
    setSummary({});
}

void RangeChart::describe(const levora::Distribution& ranges) {
    const auto& rows = ranges.rows;
    if (rows.empty()) {
        setSummary({});
        return;
    }
    const auto byRate = [](const Estimation& a, const Estimation& b) {
        return a.numbers.TaxRate < b.numbers.TaxRate;
    };
    const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end(), byRate);
    const int lowRange = static_cast<int>(lowest - rows.begin()) + 1;
    const int highRange = static_cast<int>(highest - rows.begin()) + 1;
    setSummary(tr("Tax rate by income range, from %1 % (%2) to %3 % (%4); average %5 %")
                   .arg(detail::formatNumber(percent(lowest->numbers.TaxRate)), detail::rangeText(lowRange),
                        detail::formatNumber(percent(highest->numbers.TaxRate)), detail::rangeText(highRange),
                        detail::formatNumber(percent(ranges.AverageTaxRate))));
}

QString RangeChart::barText(int index) const {
    return tr("%1 (income %2 won): tax rate %3 %")
        .arg(detail::rangeText(index + 1), detail::localRangeIncome(index + 1),
             detail::formatNumber(rates_->at(index)));
}

QString RangeChart::averageText() const {
    return tr("Average tax rate: %1 %").arg(detail::formatNumber(average_->at(0).y()));
}

void RangeChart::showBarToolTip(bool hovered, int index) {
    showPointerText(hovered && index >= 0 && index < rates_->count() ? barText(index) : QString());
}

void RangeChart::showAverageToolTip(const QPointF& /*point*/, bool hovered) {
    showPointerText(hovered && average_->count() > 0 ? averageText() : QString());
}

QList<ReadableChart::Reading> RangeChart::readings() const {
    QList<Reading> values;
    for (int i = 0; i < rates_->count(); ++i) {
        values.append({QPointF(i, rates_->at(i)), bars_, barText(i)});
    }
    // The average last, read where the line crosses the middle range.
    constexpr int middleRange = (RangeCount - 1) / 2;
    if (average_->count() > 0) {
        values.append({QPointF(middleRange, average_->at(0).y()), average_, averageText()});
    }
    return values;
}

} // namespace levora::distribution_ui
