// SPDX-License-Identifier: GPL-3.0-or-later
#include "requests.h"

#include "cases.h"
#include "levora/distribution.h"
#include "levora/model_tables.h"
#include "levora/report/distribution_rows.h"

#include <string>
#include <utility>

namespace levora::cli {
namespace {

using report::ResultRow;

// The rows of a many-row command whose shared inputs were rejected: one a
// cell, each saying why, so that the output still has every row.
template <class Inputs>
std::vector<ResultRow> rejectedRows(const ResultRow& first, int count, Inputs inputsOf) {
    // Each of the count rows copies the first row's status and revenue text. inputsOf(i) supplies
    // the elasticity and range text of row i, so each row names the cell it stands for.
    std::vector<ResultRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto [elasticity, range] = inputsOf(i);
        rows.push_back(report::rejectedRow(first.status, first.revenue, std::move(elasticity), std::move(range)));
    }
    return rows;
}

// Revenue and elasticity are judged by deciding a single request with range "1". The rounded
// revenue then feeds distribution for all ranges. If the request is rejected, RangeCount rows are
// returned instead, with ranges numbered "1" upward.
std::vector<ResultRow> tableRows(const std::string& revenue, const std::string& elasticity) {
    const ResultRow first = decide(revenue, elasticity, "1");
    // A rejected first row has no estimation, so the error value is used here only to take the
    // rejected branch below.
    const auto ranges = first.estimation
                            ? distribution(first.roundedRevenue, first.elasticityPosition, ScriptFormat)
                            : Unexpected{EstimationError::NonFiniteValue};
    if (!ranges) {
        return rejectedRows(first, RangeCount, [&](int p) {
            return std::pair{elasticity, std::to_string(p + 1)};
        });
    }
    return report::distributionRows(first.revenue, first.roundedRevenue, *ranges);
}

std::vector<ResultRow> byElasticityRows(const std::string& revenue, const std::string& range) {
    // The first elasticity name is used only so that revenue and range can be judged. In rejected
    // rows the range is echoed as the user wrote it, for example "6000 to 6999".
    const ResultRow first = decide(revenue, ElasticityName(0), range);
    const auto profile = first.estimation ? byElasticity(first.roundedRevenue, first.rangePosition, ScriptFormat)
                                          : Unexpected{EstimationError::NonFiniteValue};
    if (!profile) {
        return rejectedRows(first, ElasticityCount, [&](int e) {
            return std::pair{std::string(ElasticityName(e)), range};
        });
    }
    return report::profileRows(first.revenue, first.roundedRevenue, *profile);
}

std::vector<ResultRow> gridRows(const std::string& revenue) {
    // Elasticity and range are fixed to valid values, so only the revenue can cause a rejection
    // here.
    const ResultRow first = decide(revenue, ElasticityName(0), "1");
    const auto all =
        first.estimation ? grid(first.roundedRevenue, ScriptFormat) : Unexpected{EstimationError::NonFiniteValue};
    if (!all) {
        // Cells are numbered elasticity-major. cell / RangeCount picks the elasticity and cell %
        // RangeCount the range, so cell RangeCount + 2 is the second elasticity with range "3".
        return rejectedRows(first, ElasticityCount * RangeCount, [](int cell) {
            return std::pair{std::string(ElasticityName(cell / RangeCount)),
                             std::to_string(cell % RangeCount + 1)};
        });
    }
    return report::gridRows(first.revenue, first.roundedRevenue, *all);
}

} // namespace

// The at() calls rely on parseOptions having checked the operand counts. Batch and the modes that
// print no rows get an empty vector here.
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

// Records the inputs exactly as given, in operand order. A batch read without a FILE is recorded
// as "-". Only batch output carries case ids.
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
    case Mode::Batch:
        info.inputs.emplace_back("batch", operands.empty() ? std::string("-") : operands.front());
        info.withId = true;
        break;
    default:
        break;
    }
    return info;
}

// Captions are padded to a common width so the values line up. An accepted row shows the range by
// its name taken from rangePosition, so "3" prints as the range text. A rejected row shows the
// range as typed, plus the problem message in place of the results.
std::string requestBlock(const ResultRow& row) {
    std::string out;
    const auto line = [&](std::string_view caption, std::string_view value) {
        out += caption;
        out += value;
        out += '\n';
    };
    const bool accepted = row.estimation.has_value();
    line("Tax revenue (WON100m.):       ", row.revenue);
    line("Tax elasticity:               ", row.elasticity);
    line("Income range (WON):           ",
         accepted ? RangeName(row.rangePosition + 1) : std::string_view(row.range));
    if (!accepted) {
        line("Input Problem:                ", report::statusMessage(row.status));
        return out;
    }
    line("The tax burden is (WON)       ", row.estimation->BurdenText);
    line("The progressivity is          ", row.estimation->ProgressivityText);
    line("The redistribution effect is  ", row.estimation->RedistributionText);
    return out;
}

} // namespace levora::cli
