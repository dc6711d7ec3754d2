// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the soak reads what Levora Distribution shows: the tables' cells (their
// numbers and bounds as the cells give them to code), the summary, a copied
// cell, the charts' series and titles, each as numbers to set against the
// engine's. Every reading of what a view shows lives in this
// file, so that a change of how the window shows its numbers is followed
// here alone.

#include "levora/estimation.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class QAbstractItemModel;
class QChartView;
class QLabel;

namespace levora::soak::distribution {

/// What a number in a label or a copy's title stands for; it decides how
/// far the exact number may lie from its text.
enum class Quantity {
    TaxRate,    ///< a tax rate in percent, rounded to the decimals shown
    Hppm,       ///< progressivity or redistribution, in whole hppm
    Elasticity, ///< an elasticity
    Revenue,    ///< the revenue, in hundreds of millions of won
};

/// A number read from a label's text: its value and how far the exact number
/// may lie from it (half a unit of its last shown digit; none for whole hppm).
struct ShownNumber {
    double value = 0;
    double halfStep = 0;
};

/// Reads a label's text, in the user's locale, as `quantity`; nothing when
/// it is no such number.
[[nodiscard]] std::optional<ShownNumber> readNumber(const QString& text, Quantity quantity);

/// Whether a shown number stands for `exact`.
[[nodiscard]] bool shows(const ShownNumber& shown, double exact);

/// What a column of a table shows of a range's estimation.
enum class Measure { RangeName, Income, Burden, TaxRate, Progressivity, Redistribution, Elasticity };

/// The measure of each column of the "By income range" and "By elasticity"
/// tables (every cell of the grid is a burden).
[[nodiscard]] Measure rangeTableColumn(int column);
[[nodiscard]] Measure elasticityTableColumn(int column);

/// A cell's text, as shown.
[[nodiscard]] QString cellText(const QAbstractItemModel& model, int row, int column);

/// A cell's number as the cell gives it to code (ValueRole), in its column's
/// unit; nothing for a cell without one.
[[nodiscard]] std::optional<double> cellValue(const QAbstractItemModel& model, int row, int column);

/// A burden cell's bound as the cell gives it (BoundRole): "upper", "lower" or "".
[[nodiscard]] QString cellBound(const QAbstractItemModel& model, int row, int column);

/// A bound as the cells, the copies and the exported files name it.
[[nodiscard]] QString boundText(BurdenBound bound);

/// Reads a copied number: the locale's decimal separator, no group separator.
[[nodiscard]] std::optional<double> readCopied(const QString& text);

/// A label's text, and whether it is shown in its window.
[[nodiscard]] QString labelText(const QLabel& label);
[[nodiscard]] bool labelShown(const QLabel& label);

/// The parts of a copied table's title ("Levora 1.01", the view, "revenue
/// 100", "elasticity 0.5"), each to be read for its inputs.
[[nodiscard]] QStringList titleParts(const QString& title);

/// What the "By income range" chart shows: each range's bar and the line of
/// the average tax rate, in percent.
struct RangeChartShows {
    QList<qreal> bars;
    QList<QPointF> average;
    QString title;
};

/// What the "By elasticity" chart shows: the progressivity and the
/// redistribution effect (hppm), and the chosen range's tax burden (won), at
/// each elasticity.
struct ProfileChartShows {
    QList<QPointF> progressivity;
    QList<QPointF> redistribution;
    QList<QPointF> burden;
    QString title;
};

[[nodiscard]] RangeChartShows rangeChartShows(const QChartView& chart);
[[nodiscard]] ProfileChartShows profileChartShows(const QChartView& chart);

} // namespace levora::soak::distribution
