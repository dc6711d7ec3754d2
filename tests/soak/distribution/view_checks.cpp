// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's checks of what Levora Distribution shows against the engine's
// answer for the inputs the window holds. What a view shows is read through
// shown.h; the numbers it must show come from the engine alone.
#include "distribution_soak.h"
#include "shown.h"

#include "levora/model_tables.h"
#include "levora/report/cells.h"

#include <QAbstractItemModel>
#include <QChartView>
#include <QFile>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace levora::soak::distribution {

namespace {

using Problems = std::vector<std::string>;

// Stands for a burden a file lacks or writes as no number: no engine burden is this low.
constexpr double NoBurden = -1e300;

std::string text(const QString& shown) { return quoted(shown); }

// The number a measure of range position p under elasticity position e is,
// in the unit of its column.
double exactOf(Measure measure, const Estimation& row, int p, int e) {
    // Positions are counted from 0, while RangeIncome takes p + 1, so position 0 is range 1.
    // TaxRate comes as a fraction and the columns show percent: 0.0734 becomes 7.34. RangeName has
    // no number; callers compare its text instead, so the default's 0 is never checked against a
    // cell.
    switch (measure) {
    case Measure::Income:
        return RangeIncome(p + 1);
    case Measure::Burden:
        return row.numbers.TaxBurden;
    case Measure::TaxRate:
        return row.numbers.TaxRate * 100;
    case Measure::Progressivity:
        // Progressivity and redistribution are compared as whole hppm, as report::wholeHppm gives
        // them, so a cell's value must equal that whole number exactly.
        return static_cast<double>(report::wholeHppm(row.numbers.G));
    case Measure::Redistribution:
        return static_cast<double>(report::wholeHppm(row.numbers.D));
    case Measure::Elasticity:
        return ElasticityValue(e);
    default:
        return 0;
    }
}

// Range names are likewise asked for by p + 1.
QString rangeName(int p) { return QString::fromUtf8(RangeName(p + 1)); }

// The estimation behind cell (row, column) of a view, with its range and
// elasticity positions and its measure.
struct CellSource {
    // Points into the Expected the cell was found from, so it is valid only while that Expected
    // lives.
    const Estimation* row = nullptr;
    int p = 0;
    int e = 0;
    Measure measure = Measure::Burden;
};

// Maps a view's cell to its estimation. View 0 has a row per range at the fixed elasticity, and
// view 1 a row per elasticity for the fixed range. In the grid the column is the elasticity, so
// cell (3, 2) is byElasticity[2].rows[3] with p 3 and e 2. The view's member of Expected must be
// present; at() throws std::out_of_range past the engine's rows.
CellSource sourceOf(int view, const Expected& expected, int row, int column) {
    switch (view) {
    case 0:
        return {&expected.ranges->rows.at(static_cast<std::size_t>(row)), row, expected.ranges->ElasticityPosition,
                rangeTableColumn(column)};
    case 1:
        return {&expected.profile->rows.at(static_cast<std::size_t>(row)), expected.profile->RangePosition, row,
                elasticityTableColumn(column)};
    default:
        return {&expected.grid->byElasticity.at(static_cast<std::size_t>(column))
                     .rows.at(static_cast<std::size_t>(row)),
                row, column, Measure::Burden};
    }
}

// Rows each view must have when the revenue is accepted, in the order of sourceOf's views.
constexpr std::array<int, 3> RowsOfView{RangeCount, ElasticityCount, RangeCount};

// A rejected revenue must leave the table empty. Otherwise each cell's ValueRole number must equal
// the engine's exactly, with no tolerance, because it carries the number rather than its text. An
// optional without a number never equals a double, so a missing value fails too. Only the first
// wrong cell is reported, so one table adds at most one problem.
void checkTable(int view, const QAbstractItemModel& model, const Expected& expected, bool accepted,
                Problems& problems) {
    static constexpr std::array<const char*, 3> names{"the range table", "the elasticity table", "the grid"};
    const std::string name = names.at(static_cast<std::size_t>(view));
    if (!accepted) {
        if (model.rowCount() != 0) {
            problems.push_back(name + " shows " + std::to_string(model.rowCount()) +
                               " rows for a rejected revenue");
        }
        return;
    }
    if (model.rowCount() != RowsOfView.at(static_cast<std::size_t>(view))) {
        problems.push_back(name + " has " + std::to_string(model.rowCount()) + " rows");
        return;
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const CellSource source = sourceOf(view, expected, row, column);
            const bool burden = source.measure == Measure::Burden;
            // Burden cells must carry the bound's text in BoundRole; every other cell must carry
            // an empty bound.
            const bool right =
                source.measure == Measure::RangeName
                    ? cellText(model, row, column) == rangeName(source.p)
                    : cellValue(model, row, column) == exactOf(source.measure, *source.row, source.p, source.e) &&
                          cellBound(model, row, column) ==
                              (burden ? boundText(source.row->numbers.Bound) : QString());
            if (!right) {
                problems.push_back(
                    name + "'s cell (" + std::to_string(row) + ", " + std::to_string(column) + ") shows " +
                    text(cellText(model, row, column)) + " where the engine gives " +
                    (burden ? source.row->BurdenText
                            : std::to_string(exactOf(source.measure, *source.row, source.p, source.e))));
                return;
            }
        }
    }
}

// A missing label is skipped without a problem. An empty exact means a rejected revenue, and the
// label must then be empty or hidden. Otherwise its text is read in the locale and may lie from
// the exact number by half its last shown digit.
void checkLabel(const QLabel* label, Quantity quantity, std::optional<double> exact, Problems& problems) {
    if (label == nullptr) {
        return;
    }
    const QString shown = labelText(*label);
    if (!exact) {
        if (!shown.isEmpty() && labelShown(*label)) {
            problems.push_back(label->objectName().toStdString() + " shows " + text(shown) +
                               " for a rejected revenue");
        }
        return;
    }
    const std::optional<ShownNumber> number = readNumber(shown, quantity);
    if (!number || !shows(*number, *exact)) {
        problems.push_back(label->objectName().toStdString() + " shows " + text(shown) +
                           " where the engine gives " + std::to_string(*exact));
    }
}

// The verdict's enum value, with a suffix when the box was blank: verdict 2 with a blank box gives
// "2 (blank box)", so a blank box and a typed text with the same verdict keep separate reasons.
std::string verdictKey(RequestVerdict verdict, bool blank) {
    return std::to_string(static_cast<int>(verdict)) + (blank ? " (blank box)" : "");
}

// messages belongs to the caller and outlives this call, so reasons are compared across every
// check of the run, not only within one. An accepted revenue must show the revenue used and no
// message; a rejected one must show no revenue used and a non-empty, visible reason.
void checkVerdictLine(const DistributionSoak& soak, const Expected& expected,
                      std::map<std::string, QString>& messages, Problems& problems) {
    const auto* used = soak.window().findChild<QLabel*>(QStringLiteral("revenueUsedValue"));
    const auto* message = soak.window().findChild<QLabel*>(QStringLiteral("inputMessage"));
    if (used == nullptr || message == nullptr) {
        problems.emplace_back("the verdict's line is missing");
        return;
    }
    if (expected.ranges) {
        checkLabel(used, Quantity::Revenue, expected.revenue, problems);
        if (labelShown(*message) && !labelText(*message).isEmpty()) {
            problems.push_back("an accepted revenue comes with the message " + text(labelText(*message)));
        }
        return;
    }
    if (labelShown(*used) && !labelText(*used).isEmpty()) {
        problems.push_back("a rejected revenue is shown as used: " + text(labelText(*used)));
    }
    const QString why = labelShown(*message) ? labelText(*message) : QString();
    if (why.isEmpty()) {
        problems.emplace_back("a rejected revenue comes without a reason");
        return;
    }
    // Each kind of rejection has its own reason, and keeps it.
    const std::string key = verdictKey(expected.verdict, soak.revenueEdit().text().trimmed().isEmpty());
    // emplace keeps any reason already stored for the key, so known then points at the earlier
    // reason to compare with.
    const auto [known, added] = messages.emplace(key, why);
    if (!added && known->second != why) {
        problems.push_back("the reason " + text(why) + " replaces " + text(known->second) +
                           " for the same verdict");
    }
    // A reason shared with any other key counts as a problem once for each such key.
    for (const auto& [other, said] : messages) {
        if (other != key && said == why) {
            problems.push_back("the reason " + text(why) + " is given for two different verdicts");
        }
    }
}

// A relative tolerance of 1e-12, floored at 1: for exact 250 the shown number may differ by
// 2.5e-10, and for any |exact| up to 1 by 1e-12. Charts hold the engine's doubles, so only
// rounding in transit is allowed.
bool near(double shown, double exact) { return std::abs(shown - exact) <= 1e-12 * std::max(1.0, std::abs(exact)); }

// A rejected revenue must leave both series empty. Otherwise there must be one bar per range, in
// range order, at the range's tax rate in percent. The average line must have at least one point,
// and each point's y must be the average rate in percent; its x is not checked.
void checkRangeChart(const QChartView& chart, const Expected& expected, Problems& problems) {
    const RangeChartShows shown = rangeChartShows(chart);
    if (!expected.ranges) {
        if (!shown.bars.isEmpty() || !shown.average.isEmpty()) {
            problems.emplace_back("the range chart shows numbers for a rejected revenue");
        }
        return;
    }
    const Distribution& ranges = *expected.ranges;
    bool right = shown.bars.size() == RangeCount && !shown.average.isEmpty();
    for (int p = 0; right && p < RangeCount; ++p) {
        right = near(shown.bars.at(p), ranges.rows.at(static_cast<std::size_t>(p)).numbers.TaxRate * 100);
    }
    for (const QPointF& point : shown.average) {
        right = right && near(point.y(), ranges.AverageTaxRate * 100);
    }
    if (!right) {
        problems.emplace_back("the range chart's bars or average are not the engine's tax rates");
    }
}

// Each of the three series needs one point per elasticity, in elasticity order, with x at that
// elasticity. G and D are compared as the engine holds them, not rounded to whole hppm as the
// labels are; burden is compared in won.
void checkProfileChart(const QChartView& chart, const Expected& expected, Problems& problems) {
    const ProfileChartShows shown = profileChartShows(chart);
    if (!expected.profile) {
        if (!shown.progressivity.isEmpty() || !shown.redistribution.isEmpty() || !shown.burden.isEmpty()) {
            problems.emplace_back("the elasticity chart shows numbers for a rejected revenue");
        }
        return;
    }
    const auto& rows = expected.profile->rows;
    bool right = shown.progressivity.size() == ElasticityCount && shown.redistribution.size() == ElasticityCount &&
                 shown.burden.size() == ElasticityCount;
    for (int e = 0; right && e < ElasticityCount; ++e) {
        const EstimationNumbers& numbers = rows.at(static_cast<std::size_t>(e)).numbers;
        const QPointF g = shown.progressivity.at(e);
        const QPointF d = shown.redistribution.at(e);
        const QPointF b = shown.burden.at(e);
        right = near(g.x(), ElasticityValue(e)) && near(d.x(), ElasticityValue(e)) &&
                near(b.x(), ElasticityValue(e)) && near(g.y(), numbers.G) && near(d.y(), numbers.D) &&
                near(b.y(), numbers.TaxBurden);
    }
    if (!right) {
        // The range is named by RangePosition + 1, as the range names count.
        problems.push_back("the elasticity chart's points are not the engine's for range " +
                           std::to_string(expected.profile->RangePosition + 1));
    }
}

// A burden with its bound, as a file's columns `burden` and `bound` write it.
using Burden = std::pair<double, QString>;

// The burdens and bounds the current view's file must hold, sorted by burden and then bound text
// so the file's row order does not matter. The grid gives one pair per range at each elasticity.
// The view's member of Expected must be present.
std::vector<Burden> expectedBurdens(int view, const Expected& expected) {
    std::vector<Burden> burdens;
    const auto add = [&burdens](const std::vector<Estimation>& rows) {
        for (const Estimation& row : rows) {
            burdens.emplace_back(row.numbers.TaxBurden, boundText(row.numbers.Bound));
        }
    };
    if (view == 0) {
        add(expected.ranges->rows);
    } else if (view == 1) {
        add(expected.profile->rows);
    } else {
        for (const Distribution& ranges : expected.grid->byElasticity) {
            add(ranges.rows);
        }
    }
    std::sort(burdens.begin(), burdens.end());
    return burdens;
}

} // namespace

Problems viewProblems(const DistributionSoak& soak, const Expected& expected,
                      std::map<std::string, QString>& messages) {
    Problems problems;
    // Accepted only when the engine gave all three views; with any one missing, every table must
    // be empty.
    const bool accepted = expected.ranges && expected.profile && expected.grid;
    // Every table is checked, including those of views not on screen.
    for (int view = 0; view < 3; ++view) {
        checkTable(view, *soak.table(view).model(), expected, accepted, problems);
    }
    const auto label = [&soak](const char* name) {
        return soak.window().findChild<QLabel*>(QString::fromLatin1(name));
    };
    // Gives no number for a rejected revenue, which checkLabel takes as "must show nothing".
    const auto summary = [&expected](auto measure) -> std::optional<double> {
        return expected.ranges ? std::optional<double>(measure(*expected.ranges)) : std::nullopt;
    };
    checkLabel(label("averageTaxRateValue"), Quantity::TaxRate,
               summary([](const Distribution& d) { return d.AverageTaxRate * 100; }), problems);
    checkLabel(label("progressivityValue"), Quantity::Hppm,
               summary([](const Distribution& d) { return static_cast<double>(report::wholeHppm(d.G)); }),
               problems);
    checkLabel(label("redistributionValue"), Quantity::Hppm,
               summary([](const Distribution& d) { return static_cast<double>(report::wholeHppm(d.D)); }),
               problems);
    checkVerdictLine(soak, expected, messages, problems);
    const bool taxExceedsIncome =
        expected.ranges && std::ranges::any_of(expected.ranges->rows,
                                               [](const Estimation& row) { return row.numbers.TaxExceedsIncome; });
    // A missing warning label counts as a problem too. The warning must be visible exactly when at
    // least one range's tax exceeds its income.
    if (const QLabel* warning = label("taxExceedsIncomeMessage");
        warning == nullptr || labelShown(*warning) != taxExceedsIncome) {
        problems.emplace_back(taxExceedsIncome ? "no warning says that a tax exceeds its income"
                                               : "a warning says that a tax exceeds its income");
    }
    // A chart out of sight may hold old numbers until its view is chosen.
    if (const QChartView* chart = soak.currentChart()) {
        if (soak.view() == 0) {
            checkRangeChart(*chart, expected, problems);
        } else {
            checkProfileChart(*chart, expected, problems);
        }
    }
    return problems;
}

// Trailing empty lines are dropped, so a final newline does not count as a row. The copy covers
// every row and every column touched by the selection, so selecting (0,1) and (2,3) copies rows
// {0,2} by columns {1,3}, and the cells not selected in that block must be empty. With nothing
// selected, the whole table is copied.
Problems copyProblems(const DistributionSoak& soak, const Expected& expected, const QString& copied) {
    Problems problems;
    QStringList lines = copied.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    const int view = soak.view();
    const QTableView& table = soak.currentTable();
    std::set<int> rows;
    std::set<int> columns;
    std::set<std::pair<int, int>> cells;
    for (const QModelIndex& index : table.selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
        cells.emplace(index.row(), index.column());
    }
    if (cells.empty()) {
        for (int row = 0; row < table.model()->rowCount(); ++row) {
            rows.insert(row);
        }
        for (int column = 0; column < table.model()->columnCount(); ++column) {
            columns.insert(column);
        }
    }
    // The title, one more line the check skips, and one line per row; rows start at the third
    // line.
    if (lines.size() != static_cast<qsizetype>(rows.size()) + 2) {
        problems.push_back("the copy has " + std::to_string(lines.size()) + " lines for " +
                           std::to_string(rows.size()) + " rows");
        return problems;
    }
    // The title names the revenue, and the elasticity or the range the view is for.
    bool namesRevenue = false;
    bool namesInput = view == 2;
    for (const QString& part : titleParts(lines.constFirst())) {
        const QString last = part.section(QLatin1Char(' '), -1);
        const std::optional<ShownNumber> number = readNumber(last, Quantity::Revenue);
        namesRevenue = namesRevenue || (number && shows(*number, *expected.revenue));
        if (view == 0) {
            const std::optional<ShownNumber> elasticity = readNumber(last, Quantity::Elasticity);
            namesInput = namesInput ||
                         (elasticity && shows(*elasticity, ElasticityValue(expected.ranges->ElasticityPosition)));
        } else if (view == 1) {
            namesInput =
                namesInput || part.endsWith(QString::fromUtf8(RangeName(expected.profile->RangePosition + 1)));
        }
    }
    if (!namesRevenue || !namesInput) {
        problems.push_back("the copy's title " + quoted(lines.constFirst()) + " does not name its inputs");
    }
    // The grid's rows begin with the range's name and the bound of its
    // burdens; elsewhere a bound column follows the burden column.
    const bool rowHeaders = view == 2;
    // Only burden columns of views 0 and 1 carry an extra bound cell in the copy. For view 0 with
    // columns {2, 3}, where 2 is the burden, each row has 3 cells.
    const auto bounded = [view](int column) {
        return view != 2 &&
               (view == 0 ? rangeTableColumn(column) : elasticityTableColumn(column)) == Measure::Burden;
    };
    const auto boundColumns = std::ranges::count_if(columns, bounded);
    auto line = std::next(lines.cbegin(), 2);
    for (const int row : rows) {
        const QStringList copiedCells = (line++)->split(QLatin1Char('\t'));
        if (copiedCells.size() != static_cast<qsizetype>(columns.size()) + boundColumns + (rowHeaders ? 2 : 0)) {
            problems.push_back("copied row " + std::to_string(row) + " has " + std::to_string(copiedCells.size()) +
                               " cells");
            return problems;
        }
        if (rowHeaders) {
            // One bound for the row, which must hold for its burden at every elasticity.
            const bool oneBound =
                std::ranges::all_of(expected.grid->byElasticity, [&](const Distribution& ranges) {
                    return copiedCells.at(1) ==
                           boundText(ranges.rows.at(static_cast<std::size_t>(row)).numbers.Bound);
                });
            if (copiedCells.constFirst() != rangeName(row) || !oneBound) {
                problems.push_back("copied row " + std::to_string(row) + " is headed " +
                                   quoted(copiedCells.mid(0, 2).join(QLatin1Char('\t'))));
            }
        }
        // Walks the copied cells in step with the columns; a bounded column takes two cells, its
        // number and then its bound.
        int at = rowHeaders ? 2 : 0;
        for (const int column : columns) {
            const QString& cell = copiedCells.at(at++);
            const QString bound = bounded(column) ? copiedCells.at(at++) : QString();
            const bool selected = cells.empty() || cells.contains({row, column});
            const CellSource source = sourceOf(view, expected, row, column);
            const bool right =
                !selected ? cell.isEmpty() && bound.isEmpty()
                : source.measure == Measure::RangeName
                    ? cell == rangeName(source.p)
                    : readCopied(cell) == exactOf(source.measure, *source.row, source.p, source.e) &&
                          bound == (bounded(column) ? boundText(source.row->numbers.Bound) : QString());
            if (!right) {
                problems.push_back("copied cell (" + std::to_string(row) + ", " + std::to_string(column) +
                                   ") holds " + quoted(cell) + (bounded(column) ? " " + quoted(bound) : ""));
                return problems;
            }
        }
    }
    return problems;
}

// Reads only the burden and bound of each row, from JSON or CSV, and compares them as a sorted
// multiset with the current view's expected pairs, under exact double equality.
Problems tableFileProblems(const DistributionSoak& soak, const Expected& expected, const QString& path,
                           bool json) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {"the table file " + quoted(path) + " was not written"};
    }
    const QByteArray content = file.readAll();
    std::vector<Burden> burdens;
    if (json) {
        const QJsonArray rows = QJsonDocument::fromJson(content).object().value(QStringLiteral("rows")).toArray();
        for (const QJsonValue row : rows) {
            // A missing or non-numeric burden becomes NoBurden, so it can never match.
            burdens.emplace_back(row.toObject().value(QStringLiteral("burden")).toDouble(NoBurden),
                                 row.toObject().value(QStringLiteral("bound")).toString());
        }
    } else {
        QList<QByteArray> lines = content.split('\n');
        while (!lines.isEmpty() && lines.constLast().isEmpty()) {
            lines.removeLast();
        }
        // The first line names the columns. With no "burden" column, no row is read, and the empty
        // list then fails against the engine's.
        const QList<QByteArray> names = lines.isEmpty() ? QList<QByteArray>() : lines.constFirst().split(',');
        const qsizetype column = names.indexOf("burden");
        for (qsizetype i = 1; column >= 0 && i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).split(',');
            bool ok = false;
            const double burden = fields.value(column).toDouble(&ok);
            burdens.emplace_back(ok ? burden : NoBurden, QString::fromUtf8(fields.value(names.indexOf("bound"))));
        }
    }
    std::sort(burdens.begin(), burdens.end());
    if (burdens != expectedBurdens(soak.view(), expected)) {
        return {"the table file " + quoted(path) + " holds " + std::to_string(burdens.size()) +
                " burdens and bounds that are not the engine's"};
    }
    return {};
}

} // namespace levora::soak::distribution
