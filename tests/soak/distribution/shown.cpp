// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown.h"

#include "ElasticityTableModel.h"
#include "RangeTableModel.h"
#include "TableCells.h"

#include <QAbstractItemModel>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>

#include <cmath>

namespace levora::soak::distribution {

namespace {

using distribution_ui::ElasticityTableModel;
using distribution_ui::RangeTableModel;

// Half a unit of the last digit of a number written with `decimals` decimals.
double halfStepOf(qsizetype decimals) { return 0.5 * std::pow(10.0, -static_cast<double>(decimals)); }

} // namespace

// Parses with the default QLocale; for Revenue only the last space-separated word counts. The half
// step follows the decimals shown: "12.35" has 2 decimals and gets 0.005, while "12" gets 0.5.
std::optional<ShownNumber> readNumber(const QString& text, Quantity quantity) {
    QString number = text.trimmed();
    if (quantity == Quantity::Revenue) {
        // "Revenue used: 100"
        number = number.section(QLatin1Char(' '), -1);
    }
    const QLocale locale;
    bool ok = false;
    ShownNumber shown;
    shown.value = locale.toDouble(number, &ok);
    if (!ok || number.isEmpty()) {
        return std::nullopt;
    }
    // Whole hppm are the engine's number rounded by the model itself: no step.
    const qsizetype point = number.indexOf(locale.decimalPoint());
    // Decimals are the characters after the locale's decimal point, whose own length is subtracted
    // because it is a string.
    shown.halfStep = quantity == Quantity::Hppm
                         ? 0
                         : halfStepOf(point < 0 ? 0 : number.size() - point - locale.decimalPoint().size());
    return shown;
}

// The allowance is the half step, widened by a relative 1e-9, plus 1e-15 of the exact value. For
// example, shown 12.35 with a half step of 0.005 matches an exact 12.347, since they differ by
// 0.003; with a half step of 0, as for hppm, only the 1e-15 term remains.
bool shows(const ShownNumber& shown, double exact) {
    // The shown digits are the exact number rounded; the last bit of the
    // rounding may fall either way.
    return std::abs(shown.value - exact) <= shown.halfStep * (1 + 1e-9) + std::abs(exact) * 1e-15;
}

// Any column not listed maps to TaxRate.
Measure rangeTableColumn(int column) {
    switch (column) {
    case RangeTableModel::RangeColumn:
        return Measure::RangeName;
    case RangeTableModel::IncomeColumn:
        return Measure::Income;
    case RangeTableModel::BurdenColumn:
        return Measure::Burden;
    default:
        return Measure::TaxRate;
    }
}

// Any column not listed maps to Burden.
Measure elasticityTableColumn(int column) {
    switch (column) {
    case ElasticityTableModel::ElasticityColumn:
        return Measure::Elasticity;
    case ElasticityTableModel::ProgressivityColumn:
        return Measure::Progressivity;
    case ElasticityTableModel::RedistributionColumn:
        return Measure::Redistribution;
    default:
        return Measure::Burden;
    }
}

QString cellText(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

// Reads ValueRole; an invalid variant from the model gives an empty optional.
std::optional<double> cellValue(const QAbstractItemModel& model, int row, int column) {
    const QVariant value = model.data(model.index(row, column), distribution_ui::ValueRole);
    return value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

QString cellBound(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column), distribution_ui::BoundRole).toString();
}

QString boundText(BurdenBound bound) { return distribution_ui::boundName(bound); }

// Copied text uses the locale's decimal point: it is turned into '.' and then parsed the C way, so
// in a comma locale "1,5" reads as 1.5.
std::optional<double> readCopied(const QString& text) {
    QString number = text;
    number.replace(QLocale().decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double value = number.toDouble(&ok); // the C locale's digits and point
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString labelText(const QLabel& label) { return label.text(); }

// isVisibleTo is true when the label would be shown along with its window, even if the window
// itself is hidden.
bool labelShown(const QLabel& label) { return label.isVisibleTo(label.window()); }

QStringList titleParts(const QString& title) { return title.split(QStringLiteral(" · ")); }

// Bars come from the first set of each bar series that has sets; when there are several line
// series, the last one becomes the average.
RangeChartShows rangeChartShows(const QChartView& chart) {
    RangeChartShows shows;
    shows.title = chart.chart()->title();
    for (QAbstractSeries* series : chart.chart()->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(series); bars != nullptr && !bars->barSets().isEmpty()) {
            const QBarSet* set = bars->barSets().constFirst();
            for (int i = 0; i < set->count(); ++i) {
                shows.bars.append(set->at(i));
            }
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            shows.average = line->points();
        }
    }
    return shows;
}

// Reads by position; QList::value gives null past the end, and qobject_cast of null is null, so a
// missing or non-line series leaves its field empty.
ProfileChartShows profileChartShows(const QChartView& chart) {
    ProfileChartShows shows;
    shows.title = chart.chart()->title();
    // The series in the order the chart adds them.
    const QList<QAbstractSeries*> series = chart.chart()->series();
    if (auto* line = qobject_cast<QLineSeries*>(series.value(0))) {
        shows.progressivity = line->points();
    }
    if (auto* line = qobject_cast<QLineSeries*>(series.value(1))) {
        shows.redistribution = line->points();
    }
    if (auto* line = qobject_cast<QLineSeries*>(series.value(2))) {
        shows.burden = line->points();
    }
    return shows;
}

} // namespace levora::soak::distribution
