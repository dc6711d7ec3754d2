// SPDX-License-Identifier: GPL-3.0-or-later
#include "requests.h"

#include "cases.h"
#include "levora/distribution.h"
#include "levora/model_tables.h"
#include "levora/report/cells.h"
#include "levora/report/distribution_rows.h"

#include <optional>
#include <string>
#include <utility>

namespace levora::cli {
namespace {

using report::ResultRow;

// The rows of a many-row command whose shared inputs were rejected: one a
// cell, each saying why, so that the output still has every row.
template <class Position>
std::vector<ResultRow> rejectedRows(const ResultRow& first, int count, Position position) {
    std::vector<ResultRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows.push_back(first);
        position(rows.back(), i);
    }
    return rows;
}

// The inputs the user gave for every row of a many-row command, as given.
std::vector<ResultRow> withInputs(std::vector<ResultRow> rows, const std::optional<std::string>& elasticity,
                                  const std::optional<std::string>& range) {
    for (ResultRow& row : rows) {
        row.elasticityInput = elasticity;
        row.rangeInput = range;
    }
    return rows;
}

std::vector<ResultRow> tableRows(const std::string& revenue, const std::string& elasticity) {
    const ResultRow first = decide(revenue, elasticity, "1");
    const auto ranges = first.estimation ? distribution(*first.revenue, *first.elasticityPosition, ScriptFormat)
                                         : Unexpected{EstimationError::NonFiniteValue};
    if (!ranges) {
        return withInputs(rejectedRows(first, RangeCount, [](ResultRow& row, int p) { row.rangePosition = p; }),
                          elasticity, std::nullopt);
    }
    return withInputs(report::distributionRows(revenue, *first.revenue, *ranges), elasticity, std::nullopt);
}

std::vector<ResultRow> byElasticityRows(const std::string& revenue, const std::string& range) {
    const ResultRow first = decide(revenue, ElasticityName(0), range);
    const auto profile = first.estimation ? byElasticity(*first.revenue, *first.rangePosition, ScriptFormat)
                                          : Unexpected{EstimationError::NonFiniteValue};
    if (!profile) {
        return withInputs(
            rejectedRows(first, ElasticityCount, [](ResultRow& row, int e) { row.elasticityPosition = e; }),
            std::nullopt, range);
    }
    return withInputs(report::profileRows(revenue, *first.revenue, *profile), std::nullopt, range);
}

std::vector<ResultRow> gridRows(const std::string& revenue) {
    const ResultRow first = decide(revenue, ElasticityName(0), "1");
    const auto all =
        first.estimation ? grid(*first.revenue, ScriptFormat) : Unexpected{EstimationError::NonFiniteValue};
    if (!all) {
        return withInputs(rejectedRows(first, ElasticityCount * RangeCount,
                                       [](ResultRow& row, int cell) {
                                           row.elasticityPosition = cell / RangeCount;
                                           row.rangePosition = cell % RangeCount;
                                       }),
                          std::nullopt, std::nullopt);
    }
    return report::gridRows(revenue, *first.revenue, *all);
}

} // namespace

std::vector<ResultRow> requestRows(const Options& options) {
    const auto& operands = options.operands;
    switch (options.mode) {
    case Mode::Request: {
        std::vector<ResultRow> rows;
        rows.push_back(decide(operands.at(0), operands.at(1), operands.at(2)));
        return rows;
    }
    case Mode::Table:
        return tableRows(operands.at(0), operands.at(1));
    case Mode::ByElasticity:
        return byElasticityRows(operands.at(0), operands.at(1));
    case Mode::Grid:
        return gridRows(operands.at(0));
    default:
        return {};
    }
}

report::ComparisonInputs comparisonInputs(const Options& options) {
    const auto& operands = options.operands;
    return {operands.at(0), operands.at(1), operands.at(2), operands.at(3)};
}

std::vector<report::ComparisonRow> compareRows(const report::ComparisonInputs& given) {
    report::ComparisonRow first = decideComparison(given, "1");
    if (first.comparison) {
        return report::comparisonRows(given, first.comparison);
    }
    // The request names no range: the rows have none as given.
    first.rangeInput.reset();
    std::vector<report::ComparisonRow> rows(RangeCount, first);
    for (std::size_t p = 0; p < rows.size(); ++p) {
        rows[p].rangePosition = static_cast<int>(p);
    }
    return rows;
}

report::DocumentInfo documentInfo(const Options& options) {
    report::DocumentInfo info;
    const auto& operands = options.operands;
    const auto add = [&](const char* name, std::size_t index) {
        info.inputs.emplace_back(name, operands.at(index));
    };
    switch (options.mode) {
    case Mode::Request:
        add("revenue", 0);
        add("elasticity", 1);
        add("range", 2);
        break;
    case Mode::Table:
        add("revenue", 0);
        add("elasticity", 1);
        break;
    case Mode::ByElasticity:
        add("revenue", 0);
        add("range", 1);
        break;
    case Mode::Grid:
        add("revenue", 0);
        break;
    case Mode::Compare:
        info = report::comparisonInfo(comparisonInputs(options));
        break;
    case Mode::Batch:
        info.inputs.emplace_back("batch", operands.empty() ? std::string("-") : operands.front());
        info.withId = true;
        break;
    default:
        break;
    }
    return info;
}

std::string requestBlock(const ResultRow& row) {
    std::string out;
    const auto line = [&](std::string_view caption, std::string_view value) {
        out += caption;
        out += value;
        out += '\n';
    };
    const bool accepted = row.estimation.has_value();
    line("Tax revenue (WON100m.):       ",
         accepted ? report::shortestText(*row.revenue) : row.revenueInput.value_or(""));
    line("Tax elasticity:               ",
         accepted ? ElasticityName(*row.elasticityPosition) : std::string_view(row.elasticityInput.value_or("")));
    line("Income range (WON):           ",
         accepted ? RangeName(*row.rangePosition + 1) : std::string_view(row.rangeInput.value_or("")));
    if (!accepted) {
        line("Input Problem:                ", report::statusMessage(row.status));
        return out;
    }
    line("The tax burden is (WON)       ", row.estimation->BurdenText);
    line("The progressivity is          ", row.estimation->ProgressivityText);
    line("The redistribution effect is  ", row.estimation->RedistributionText);
    if (row.estimation->numbers.TaxExceedsIncome) {
        line("Note:                         ", "the range's own tax exceeds its income");
    }
    return out;
}

std::string rejectionNote(const Options& options, const std::vector<ResultRow>& rows,
                          const NumberFormat& userFormat) {
    if (rows.empty() || rows.front().status == report::Status::Ok) {
        return {};
    }
    const ResultRow& first = rows.front();
    std::string note;
    // The text for a single request says why itself; a table of rejected rows says it once here.
    if (options.mode != Mode::Request || options.format != report::Format::Text) {
        note = (rows.size() > 1 ? "every row is rejected: " : "rejected: ") +
               std::string(report::statusMessage(first.status)) + '\n';
    }
    if (first.status == report::Status::NotANumber) {
        if (const std::string hint = revenueHint(first.revenueInput.value_or(""), userFormat); !hint.empty()) {
            note += hint + '\n';
        }
    }
    return note;
}

std::string rejectionNote(const std::vector<report::ComparisonRow>& rows, const NumberFormat& userFormat) {
    if (rows.empty() || rows.front().status == report::Status::Ok) {
        return {};
    }
    const report::ComparisonRow& first = rows.front();
    std::string note =
        "every row is rejected: " + report::comparisonStatusMessage(first.status, first.rejectedSide) + '\n';
    const auto& revenue =
        first.rejectedSide == report::Side::Reform ? first.reformRevenueInput : first.revenueInput;
    if (first.status == report::Status::NotANumber) {
        if (const std::string hint = revenueHint(revenue.value_or(""), userFormat); !hint.empty()) {
            note += hint + '\n';
        }
    }
    return note;
}

} // namespace levora::cli
