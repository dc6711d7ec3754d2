// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompareChart.h"

#include "ChartLook.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace levora::distribution_ui {

namespace {

// Gains dark and solid, losses light and hatched: told apart by shade and
// pattern as well as by hue (blue against orange), in light and dark themes.
const QColor gainColour(0x1f, 0x5f, 0xa8);
const QColor lossColour(0xf0, 0x8a, 0x3c);
constexpr qreal zeroPenWidth = 1.5;

} // namespace

CompareChart::CompareChart(QWidget* parent) : ReadableChart(parent) {
    setAccessibleName(tr("Net income change by income range"));
    QChart* chart = buildChart();
    chart_ = chart;
    clear();
    showNewChart(chart);
    colourBars();
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) { fitRangeLabels(area.width()); });
}

QChart* CompareChart::buildChart() {
    QChart* chart = newChart();
    gains_ = new QBarSet(tr("Net income rises"));
    losses_ = new QBarSet(tr("Net income falls"));
    // Stacked, a range's bar stands in one of the two sets with nothing in
    // the other, whole and centred on its range.
    bars_ = new QStackedBarSeries;
    bars_->setBarWidth(detail::rangeBarWidth);
    bars_->append(gains_);
    bars_->append(losses_);
    zero_ = new QLineSeries;
    zero_->setName(tr("No change"));
    zero_->append({{detail::rangeAxisStart, 0}, {detail::rangeAxisEnd, 0}});
    chart->addSeries(bars_);
    chart->addSeries(zero_);
    // The line needs no entry of its own: the axis names it at 0.
    chart->legend()->markers(zero_).constFirst()->setVisible(false);

    rangeAxis_ = detail::newRangeAxis(tr("Income of the range (won)"));
    changeAxis_ = new QValueAxis;
    changeAxis_->setTitleText(tr("Net income change, B against A (%)"));
    // The zero line alone would leave the axis no height, and Qt Charts would
    // drop its title until the first numbers.
    changeAxis_->setRange(-1, 1);
    chart->addAxis(rangeAxis_, Qt::AlignBottom);
    chart->addAxis(changeAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(bars_), static_cast<QAbstractSeries*>(zero_)}) {
        series->attachAxis(rangeAxis_);
        series->attachAxis(changeAxis_);
    }
    connect(gains_, &QBarSet::hovered, this, &CompareChart::showBarToolTip);
    connect(losses_, &QBarSet::hovered, this, &CompareChart::showBarToolTip);
    return chart;
}

void CompareChart::colourBars() {
    // The theme of the desktop's look sets colours of its own; these follow it.
    gains_->setBrush(QBrush(gainColour));
    gains_->setPen(QPen(gainColour.darker(), 1));
    losses_->setBrush(QBrush(lossColour, Qt::BDiagPattern));
    losses_->setPen(QPen(lossColour, 2));
    zero_->setPen(QPen(palette().color(QPalette::WindowText), zeroPenWidth));
}

void CompareChart::changeEvent(QEvent* event) {
    ReadableChart::changeEvent(event);
    if (detail::changesLook(*event) && gains_ != nullptr) {
        colourBars();
    }
}

void CompareChart::fitRangeLabels(qreal plotWidth) { detail::fitRangeIncomeLabels(*rangeAxis_, plotWidth); }

void CompareChart::showComparison(const levora::Comparison& comparison) {
    double low = 0;
    double high = 0;
    QList<qreal> gains;
    QList<qreal> losses;
    for (std::size_t p = 0; p < comparison.rows.size(); ++p) {
        const std::optional<double>& change = comparison.rows[p].NetIncomeChange;
        changes_[p] = change ? std::optional<double>(*change * 100) : std::nullopt;
        const double value = changes_[p].value_or(0);
        gains.append(std::max(value, 0.0));
        losses.append(std::min(value, 0.0));
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Values are replaced in place, so that the chart only moves its bars.
    if (gains_->count() == RangeCount) {
        for (int i = 0; i < RangeCount; ++i) {
            gains_->replace(i, gains.at(i));
            losses_->replace(i, losses.at(i));
        }
    } else {
        gains_->append(gains);
        losses_->append(losses);
    }
    shown_ = true;
    detail::showValueRange(*changeAxis_, low, high);
    const QString title = tr("A: %1 at %2 · B: %3 at %4", "revenues at elasticities")
                              .arg(detail::localRevenue(comparison.Baseline.Revenue),
                                   detail::localElasticity(comparison.Baseline.ElasticityPosition),
                                   detail::localRevenue(comparison.Reform.Revenue),
                                   detail::localElasticity(comparison.Reform.ElasticityPosition));
    // A new title lays the whole chart out again, and its width may change the
    // chart's smallest size: both only when it changes.
    if (chart_->title() != title) {
        chart_->setTitle(title);
        updateGeometry();
    }
    setSummary(tr("Net income change by income range under B against A, from %1 % to %2 %")
                   .arg(detail::formatNumber(low), detail::formatNumber(high)));
}

void CompareChart::clear() {
    gains_->remove(0, gains_->count());
    losses_->remove(0, losses_->count());
    changes_.fill(std::nullopt);
    shown_ = false;
    detail::blankValueAxis(*changeAxis_);
    chart_->setTitle({});
    showPointerText({});
    setSummary({});
}

QString CompareChart::barText(int index) const {
    const std::optional<double>& change = changes_.at(static_cast<std::size_t>(index));
    const QString range = detail::rangeText(index + 1);
    const QString income = detail::localRangeIncome(index + 1);
    if (!change) {
        return tr("%1 (income %2 won): no net income change, as the tax under A reaches the income")
            .arg(range, income);
    }
    return tr("%1 (income %2 won): net income change %3 %").arg(range, income, detail::formatNumber(*change));
}

void CompareChart::showBarToolTip(bool hovered, int index) {
    showPointerText(hovered && shown_ && index >= 0 && index < RangeCount ? barText(index) : QString());
}

QList<ReadableChart::Reading> CompareChart::readings() const {
    QList<Reading> values;
    if (!shown_) {
        return values;
    }
    for (int i = 0; i < RangeCount; ++i) {
        values.append({QPointF(i, changes_.at(static_cast<std::size_t>(i)).value_or(0)), bars_, barText(i)});
    }
    return values;
}

} // namespace levora::distribution_ui
