// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartLook.h"

#include "levora/model_tables.h"

#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLegend>
#include <QLocale>
#include <QPen>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

namespace levora::distribution_ui::detail {

namespace {

// Qt Charts gives each label of an axis the axis' width divided by the number
// of labels plus one, less this padding on either side; the slack covers the
// margin of the text item it draws the label with.
constexpr qreal axisLabelPadding = 4;
constexpr qreal axisLabelSlack = 4;

// A line is drawn heavier than the theme's default so that it stands out
// against the bars and its point markers.
constexpr qreal linePenWidth = 2.5;

// A narrow margin above and below the chart leaves its room to the plot; at
// the sides, half the widest axis label, centred on the first or last bar,
// stands out beyond the plot.
constexpr int chartMargin = 4;
constexpr QLatin1String widestSideLabel("000,000");

} // namespace

void showChart(QChartView& view, QChart* chart) {
    if (view.chart() == chart) {
        return;
    }
    const std::unique_ptr<QChart> previous(view.chart());
    view.setChart(chart);
}

void applyDesktopLook(QChartView& view) { applyDesktopLook(view, *view.chart()); }

void applyDesktopLook(QChartView& view, QChart& chart) {
    const QPalette& palette = view.palette();
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
    // A theme resets colours, fonts and pens: set it only when it changes,
    // and lay the desktop's colours and fonts over it every time.
    if (chart.theme() != theme) {
        chart.setTheme(theme);
    }
    const QColor text = palette.color(QPalette::WindowText);
    const QFont font = view.font();
    QFont titleFont = font;
    titleFont.setBold(true);

    const int side = std::max(chartMargin, QFontMetrics(font).horizontalAdvance(widestSideLabel) / 2);
    chart.setMargins(QMargins(side, chartMargin, side, chartMargin));
    chart.setBackgroundRoundness(0);
    chart.setBackgroundBrush(palette.brush(QPalette::Base));
    view.setBackgroundBrush(palette.brush(QPalette::Base));
    chart.setTitleFont(titleFont);
    chart.setTitleBrush(text);
    chart.legend()->setFont(font);
    chart.legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(font);
        axis->setLabelsBrush(text);
        axis->setTitleFont(font);
        axis->setTitleBrush(text);
    }
    for (QAbstractSeries* series : chart.series()) {
        if (auto* line = qobject_cast<QXYSeries*>(series)) {
            QPen pen = line->pen();
            pen.setWidthF(linePenWidth);
            line->setPen(pen);
        }
    }
    chart.setLocale(QLocale());
}

void fitAxisLabels(QCategoryAxis& axis, const QStringList& labels, const QList<qreal>& values, qreal plotWidth,
                   std::initializer_list<int> steps) {
    const QFontMetricsF metrics(axis.labelsFont());
    qreal widest = 0;
    for (const QString& label : labels) {
        widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    int chosen = *std::prev(steps.end());
    for (const int step : steps) {
        // Every step-th label from the first, plus one: the share of the width a label gets.
        const qsizetype shares = (labels.size() - 1) / step + 2;
        if (plotWidth / static_cast<qreal>(shares) - 2 * axisLabelPadding >= widest + axisLabelSlack) {
            chosen = step;
            break;
        }
    }
    QStringList wanted;
    for (qsizetype i = 0; i < labels.size(); i += chosen) {
        wanted.append(labels.at(i));
    }
    if (axis.categoriesLabels() == wanted) {
        return;
    }
    for (const QString& label : axis.categoriesLabels()) {
        axis.remove(label);
    }
    for (qsizetype i = 0; i < labels.size(); i += chosen) {
        axis.append(labels.at(i), values.at(i));
    }
}

void showValueRange(QValueAxis& axis, double low, double high) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (!(high > low)) {
        high = low + 1;
    }
    // About five intervals of 1, 2 or 5 times a power of ten. Every change of
    // the axis lays the whole chart out again, so the axis is touched only
    // where the new range differs from the one shown.
    constexpr double intervals = 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10((high - low) / intervals)));
    double step = 10 * magnitude;
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * magnitude * intervals >= high - low) {
            step = multiple * magnitude;
            break;
        }
    }
    const double niceLow = std::floor(low / step) * step;
    const double niceHigh = std::ceil(high / step) * step;
    const int ticks = static_cast<int>(std::lround((niceHigh - niceLow) / step)) + 1;
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
    const QString format = QStringLiteral("%.%1f").arg(decimals);
    if (axis.min() != niceLow || axis.max() != niceHigh) {
        axis.setRange(niceLow, niceHigh);
    }
    if (axis.tickCount() != ticks) {
        axis.setTickCount(ticks);
    }
    if (axis.labelFormat() != format) {
        axis.setLabelFormat(format);
    }
}

void blankValueAxis(QValueAxis& axis) {
    // A format without a conversion writes itself for every tick: blank labels
    // that keep the axis' width, where hidden labels would squeeze its title.
    axis.setLabelFormat(QStringLiteral(" "));
}

bool changesLook(const QEvent& event) {
    switch (event.type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::LocaleChange:
        return true;
    default:
        return false;
    }
}

QString formatNumber(double value) {
    constexpr int significantDigits = 4;
    constexpr int maxDecimals = 6;
    const double magnitude = std::abs(value);
    int decimals = 0;
    if (magnitude > 0 && std::isfinite(magnitude)) {
        const int leading = static_cast<int>(std::floor(std::log10(magnitude)));
        decimals = std::clamp(significantDigits - 1 - leading, 0, maxDecimals);
    }
    return QLocale().toString(value, 'f', decimals);
}

QString formatWhole(double value) { return QLocale().toString(value, 'f', 0); }

QString rangeText(int i) { return QString::fromLatin1(RangeName(i)); }

QString spacesKept(QString text) { return text.replace(QLatin1Char(' '), QChar::Nbsp); }

QString elasticityText(int e) { return QString::fromLatin1(ElasticityName(e)); }

QString localElasticity(int e) {
    return QLocale().toString(ElasticityValue(e), 'f', QLocale::FloatingPointShortest);
}

QString localRevenue(double revenue) {
    // The revenue is rounded to four decimals: its shortest text shows them
    // all and no more, and never an exponent.
    return QLocale().toString(revenue, 'f', QLocale::FloatingPointShortest);
}

QString localRangeIncome(int i) { return QLocale().toString(RangeIncome(i)); }

QCategoryAxis* newRangeAxis(const QString& title) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(rangeAxisStart, rangeAxisEnd);
    axis->setStartValue(rangeAxisStart);
    axis->setGridLineVisible(false);
    axis->setTitleText(title);
    fitRangeIncomeLabels(*axis, std::numeric_limits<qreal>::max());
    return axis;
}

void fitRangeIncomeLabels(QCategoryAxis& axis, qreal plotWidth) {
    QStringList labels;
    QList<qreal> values;
    for (int i = 1; i <= RangeCount; ++i) {
        labels.append(localRangeIncome(i));
        values.append(i - 1);
    }
    // Steps that divide 24 label both the first and the last range.
    fitAxisLabels(axis, labels, values, plotWidth, {1, 2, 3, 4, 6, 12});
}

} // namespace levora::distribution_ui::detail
