// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown.h"

#include "ElasticityTableModel.h"
#include "RangeTableModel.h"

#include "levora/model_tables.h"

#include <QAbstractItemModel>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <string_view>

namespace levora::soak::distribution {

namespace {

using distribution_ui::ElasticityTableModel;
using distribution_ui::RangeTableModel;

// Half a unit of the last digit of a number written with `decimals` decimals.
double halfStepOf(qsizetype decimals) { return 0.5 * std::pow(10.0, -static_cast<double>(decimals)); }

// The text without what marks its unit or its bound: today's cells write a
// burden as the classic labels do ("<67.", "609.") and an hppm value with
// its unit ("1124 hppm.").
QString bareNumber(QString text, Quantity quantity, BurdenBound& bound) {
    text = text.trimmed();
    if (quantity == Quantity::Revenue) {
        // "Revenue used: 100"
        text = text.section(QLatin1Char(' '), -1);
    }
    if (quantity == Quantity::Hppm && text.endsWith(QLatin1String(" hppm."))) {
        text.chop(6);
    }
    if (quantity == Quantity::Burden) {
        if (text.startsWith(QLatin1Char('<'))) {
            bound = BurdenBound::Upper;
            text.remove(0, 1);
        } else if (text.startsWith(QLatin1Char('>'))) {
            bound = BurdenBound::Lower;
            text.remove(0, 1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text;
}

} // namespace

// Today's cells and labels hold texts only; where a cell also carries its
// exact number in a role of its own, the tables' checks may read that and
// this reading remains for what the user sees.
std::optional<ShownNumber> readNumber(const QString& text, Quantity quantity) {
    if (quantity == Quantity::Name) {
        return std::nullopt;
    }
    ShownNumber shown;
    const QString number = bareNumber(text, quantity, shown.bound);
    const QLocale locale;
    bool ok = false;
    shown.value = locale.toDouble(number, &ok);
    if (!ok || number.isEmpty()) {
        return std::nullopt;
    }
    const qsizetype point = number.indexOf(locale.decimalPoint());
    shown.halfStep = halfStepOf(point < 0 ? 0 : number.size() - point - locale.decimalPoint().size());
    return shown;
}

bool shows(const ShownNumber& shown, double exact, BurdenBound bound) {
    // The shown digits are the exact number rounded; the last bit of the
    // rounding may fall either way.
    const double allowed = shown.halfStep * (1 + 1e-9) + std::abs(exact) * 1e-15;
    return shown.bound == bound && std::abs(shown.value - exact) <= allowed;
}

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

Quantity quantityOf(Measure measure) {
    switch (measure) {
    case Measure::RangeName:
        return Quantity::Name;
    case Measure::Income:
        return Quantity::Income;
    case Measure::Burden:
        return Quantity::Burden;
    case Measure::TaxRate:
        return Quantity::TaxRate;
    case Measure::Elasticity:
        return Quantity::Elasticity;
    default:
        return Quantity::Hppm;
    }
}

// A copied cell holds what the cell shows.
std::optional<ShownNumber> readCopied(const QString& text, Quantity quantity) {
    return readNumber(text, quantity);
}

QString cellText(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

QString labelText(const QLabel& label) { return label.text(); }

bool labelShown(const QLabel& label) { return label.isVisibleTo(label.window()); }

QStringList titleParts(const QString& title) { return title.split(QStringLiteral(" · ")); }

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

ProfileChartShows profileChartShows(const QChartView& chart) {
    ProfileChartShows shows;
    shows.title = chart.chart()->title();
    const QList<QAbstractSeries*> series = chart.chart()->series();
    if (auto* line = qobject_cast<QLineSeries*>(series.value(0))) {
        shows.progressivity = line->points();
    }
    if (auto* line = qobject_cast<QLineSeries*>(series.value(1))) {
        shows.redistribution = line->points();
    }
    return shows;
}

double elasticityValue(int e) {
    const std::string_view name = ElasticityName(e);
    double value = 0;
    std::from_chars(name.data(), name.data() + name.size(), value);
    return value;
}

} // namespace levora::soak::distribution
