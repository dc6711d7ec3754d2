// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the soak reads what Levora Distribution shows: the tables' cells, the
// summary, a copied cell, the charts' series and titles, each as numbers to
// set against the engine's. Every reading of what a view shows lives in this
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

/// What a number on screen stands for; it decides how its text is read.
enum class Quantity {
    Name,       ///< a range's name: a text, no number
    Income,     ///< a range's income, in won
    Burden,     ///< a tax burden in won, perhaps a bound
    TaxRate,    ///< a tax rate in percent
    Hppm,       ///< progressivity or redistribution, in hppm
    Elasticity, ///< an elasticity
    Revenue,    ///< the revenue, in hundreds of millions of won
};

/// A number read from a view: its value, how far the exact number may lie
/// from it (half a unit of its last shown digit), and whether it is a bound.
struct ShownNumber {
    double value = 0;
    double halfStep = 0;
    BurdenBound bound = BurdenBound::None;
};

/// Reads a text shown as `quantity`; nothing when it is no such number.
[[nodiscard]] std::optional<ShownNumber> readNumber(const QString& text, Quantity quantity);

/// Whether a shown number stands for `exact` (and its bound, for a burden).
[[nodiscard]] bool shows(const ShownNumber& shown, double exact, BurdenBound bound = BurdenBound::None);

/// What a column of a table shows of a range's estimation.
enum class Measure { RangeName, Income, Burden, TaxRate, Progressivity, Redistribution, Elasticity };

/// The measure of each column of the "By income range" and "By elasticity"
/// tables (every cell of the grid is a burden), and how its text is read.
[[nodiscard]] Measure rangeTableColumn(int column);
[[nodiscard]] Measure elasticityTableColumn(int column);
[[nodiscard]] Quantity quantityOf(Measure measure);

/// Reads a cell as a spreadsheet gets it from the clipboard.
[[nodiscard]] std::optional<ShownNumber> readCopied(const QString& text, Quantity quantity);

/// A cell's text, as shown and as copied.
[[nodiscard]] QString cellText(const QAbstractItemModel& model, int row, int column);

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
/// redistribution effect (hppm) at each elasticity.
struct ProfileChartShows {
    QList<QPointF> progressivity;
    QList<QPointF> redistribution;
    QString title;
};

[[nodiscard]] RangeChartShows rangeChartShows(const QChartView& chart);
[[nodiscard]] ProfileChartShows profileChartShows(const QChartView& chart);

/// The x value of elasticity position e on the elasticity chart's axis.
[[nodiscard]] double elasticityValue(int e);

} // namespace levora::soak::distribution
