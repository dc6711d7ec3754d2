// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two charts share: their look follows the desktop (light or dark
// palette, the application's font), and their numbers are written in the
// user's locale with about four significant digits.

#include "levora/model_tables.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QCategoryAxis;
class QChart;
class QChartView;
class QEvent;
class QValueAxis;

namespace levora::distribution_ui::detail {

/// Gives the view's chart the light or dark theme that matches the view's
/// palette, the palette's colours for its background and texts, and the
/// view's font. Called at construction and whenever palette or font change.
void applyDesktopLook(QChartView& view);
/// The same for a chart that the view is about to show: a chart not yet
/// shown takes its look without being laid out again.
void applyDesktopLook(QChartView& view, QChart& chart);

/// Shows the chart in the view, which takes it, and deletes the chart the
/// view showed before: a view only lets go of a chart it is given another for.
void showChart(QChartView& view, QChart* chart);

/// Whether the event changes what applyDesktopLook reads (palette, font or
/// locale), so that the look must be applied again.
[[nodiscard]] bool changesLook(const QEvent& event);

/// Labels the axis with every step-th of `labels`, each at its value in
/// `values`, taking the smallest of `steps` at which the labels fit whole in
/// a plot `plotWidth` wide: Qt Charts cuts a label that does not fit to an
/// ellipsis. Called again whenever the plot's width changes.
void fitAxisLabels(QCategoryAxis& axis, const QStringList& labels, const QList<qreal>& values, qreal plotWidth,
                   std::initializer_list<int> steps);

/// The range axis of a chart with a bar per income range: the bar of range
/// position p stands at x = p, and a line across the plot spans it from the
/// left edge of the first bar to the right edge of the last. The bars are
/// wide enough to compare at a glance, with a gap that keeps them apart.
inline constexpr qreal rangeAxisStart = -0.5;
inline constexpr qreal rangeAxisEnd = RangeCount - 0.5;
inline constexpr qreal rangeBarWidth = 0.75;

/// A new axis of the 25 ranges for such a chart, titled `title`, spanning
/// rangeAxisStart..rangeAxisEnd and labelled with as many incomes as fit.
[[nodiscard]] QCategoryAxis* newRangeAxis(const QString& title);

/// Labels an axis of the 25 ranges (at 0..24) with their incomes, as many as
/// fit a plot `plotWidth` wide, always the first and the last.
void fitRangeIncomeLabels(QCategoryAxis& axis, qreal plotWidth);

/// Lets the axis cover low..high (and zero) in round steps, its labels with
/// as many decimals as the step needs.
void showValueRange(QValueAxis& axis, double low, double high);

/// Leaves the axis with no number on it, yet with room for its title.
void blankValueAxis(QValueAxis& axis);

/// The number in the default locale with four significant digits, but never
/// in exponent notation and with no more than six decimals.
[[nodiscard]] QString formatNumber(double value);

/// A whole number (hppm) in the default locale.
[[nodiscard]] QString formatWhole(double value);

/// Range i (1..25) as the engine writes it.
[[nodiscard]] QString rangeText(int i);

/// The text with its spaces made non-breaking, so that a chart title, which
/// is rich text, shows a range's text with all of its spaces.
[[nodiscard]] QString spacesKept(QString text);

/// Elasticity position e (0..18) as the engine writes it.
[[nodiscard]] QString elasticityText(int e);

/// Elasticity position e (0..18) in the default locale ("-0,4" in German).
[[nodiscard]] QString localElasticity(int e);

/// A revenue in the default locale, with as many decimals as it has.
[[nodiscard]] QString localRevenue(double revenue);

/// The representative income of range i (1..25), in won, in the default locale.
[[nodiscard]] QString localRangeIncome(int i);

} // namespace levora::distribution_ui::detail
