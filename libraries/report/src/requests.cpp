// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/requests.h"

#include "levora/comparison.h"
#include "levora/distribution.h"
#include "levora/estimation_request.h"
#include "levora/model_tables.h"
#include "levora/report/cells.h"
#include "levora/report/distribution_rows.h"
#include "levora/report/script_inputs.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace levora::report {
namespace {

// Turns the text inputs of a request into result rows and then a document. decide checks one
// revenue, elasticity and range through requestEstimation and returns an accepted row or a
// rejected one with a status. Many-row requests first call decide with the inputs they do not take
// filled by a valid value, then ask the model once for all rows; if either step fails, every row
// is a copy of the rejected first row. Comparisons run decide for both scenarios before compare.
Status revenueStatus(RequestVerdict verdict) {
    switch (verdict) {
    case RequestVerdict::RevenueZero:
        return Status::Zero;
    case RequestVerdict::RevenueTooLarge:
        return Status::TooLarge;
    default:
        return Status::NotANumber;
    }
}

// Missing or unknown choices pass NoSelection, so requestEstimation reports them through its
// verdict.
int positionOf(const Choice& choice) { return choice.kind == Choice::Kind::Known ? choice.position : NoSelection; }

// The rows of a many-row request whose shared inputs were rejected: one a
// cell, each saying why, so that the output still has every row.
template <class Position>
std::vector<ResultRow> rejectedRows(const ResultRow& first, int count, Position position) {
    std::vector<ResultRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows.push_back(first);
        // Each copy keeps first's status and inputs; position then sets the index that differs,
        // e.g. the range for row i.
        position(rows.back(), i);
    }
    return rows;
}

// The inputs the user gave for every row of a many-row request, as given.
std::vector<ResultRow> withInputs(std::vector<ResultRow> rows, const std::optional<std::string>& elasticity,
                                  const std::optional<std::string>& range) {
    for (ResultRow& row : rows) {
        row.elasticityInput = elasticity;
        row.rangeInput = range;
    }
    return rows;
}

std::vector<ResultRow> tableRows(const std::string& revenue, const std::string& elasticity) {
    // Range "1" is used so that the check turns on the revenue and the elasticity.
    const ResultRow first = decide(revenue, elasticity, "1");
    // When decide rejected, an error takes the place of the model call, so one branch below
    // handles both failures.
    const auto ranges = first.estimation ? distribution(*first.revenue, *first.elasticityPosition, ScriptFormat)
                                         : Unexpected{EstimationError::NonFiniteValue};
    if (!ranges) {
        // The rejected rows carry the user's elasticity text and no range input, as the request
        // gave no range.
        return withInputs(rejectedRows(first, RangeCount, [](ResultRow& row, int p) { row.rangePosition = p; }),
                          elasticity, std::nullopt);
    }
    return withInputs(distributionRows(revenue, *first.revenue, *ranges), elasticity, std::nullopt);
}

std::vector<ResultRow> byElasticityRows(const std::string& revenue, const std::string& range) {
    // ElasticityName(0) fills the elasticity, so the check turns on the revenue and the range.
    const ResultRow first = decide(revenue, ElasticityName(0), range);
    const auto profile = first.estimation ? byElasticity(*first.revenue, *first.rangePosition, ScriptFormat)
                                          : Unexpected{EstimationError::NonFiniteValue};
    if (!profile) {
        return withInputs(
            rejectedRows(first, ElasticityCount, [](ResultRow& row, int e) { row.elasticityPosition = e; }),
            std::nullopt, range);
    }
    return withInputs(profileRows(revenue, *first.revenue, *profile), std::nullopt, range);
}

std::vector<ResultRow> wholeGridRows(const std::string& revenue) {
    const ResultRow first = decide(revenue, ElasticityName(0), "1");
    const auto all =
        first.estimation ? grid(*first.revenue, ScriptFormat) : Unexpected{EstimationError::NonFiniteValue};
    if (!all) {
        return withInputs(rejectedRows(first, ElasticityCount * RangeCount,
                                       [](ResultRow& row, int cell) {
                                           // The flat index splits into elasticity and range: with
                                           // 25 ranges, cell 30 is elasticity 1, range 5.
                                           row.elasticityPosition = cell / RangeCount;
                                           row.rangePosition = cell % RangeCount;
                                       }),
                          std::nullopt, std::nullopt);
    }
    // Grid rows get no input texts, since gridRows leaves them unset and no withInputs is applied.
    return gridRows(revenue, *first.revenue, *all);
}

} // namespace

ResultRow decide(std::string_view revenue, std::string_view elasticity, std::string_view range) {
    const Choice e = elasticityChoice(elasticity);
    const Choice p = rangeChoice(range);
    auto outcome = requestEstimation(revenue, positionOf(e), positionOf(p), ScriptFormat);
    const auto rejected = [&](Status status) {
        auto row = rejectedRow(status, std::string(revenue), std::string(elasticity), std::string(range));
        // What the inputs name on their own is kept, so a rejected row still says which case it is.
        const bool revenueAccepted = status != Status::NotANumber && status != Status::Zero &&
                                     status != Status::TooLarge && status != Status::BadRow;
        if (revenueAccepted) {
            row.revenue = outcome.revenue;
        }
        if (e.kind == Choice::Kind::Known) {
            row.elasticityPosition = e.position;
        }
        if (p.kind == Choice::Kind::Known) {
            row.rangePosition = p.position;
        }
        return row;
    };
    switch (outcome.verdict) {
    case RequestVerdict::Accepted:
        break;
    case RequestVerdict::NoElasticity:
        // Missing and unreadable inputs get different statuses, hence different messages.
        return rejected(e.kind == Choice::Kind::Missing ? Status::NoElasticity : Status::UnknownElasticity);
    case RequestVerdict::NoRange:
        return rejected(p.kind == Choice::Kind::Missing ? Status::NoRange : Status::UnknownRange);
    default:
        // Every other verdict is about the revenue and is mapped by revenueStatus, unmatched ones
        // becoming NotANumber.
        return rejected(revenueStatus(outcome.verdict));
    }
    if (!outcome.estimation || !*outcome.estimation) {
        // An accepted revenue is finite and below the limit, so the estimation
        // does not fail; should it ever, the case is reported, not dropped.
        return rejected(Status::BadRow);
    }
    auto row = acceptedRow(std::string(revenue), outcome.revenue.value_or(0), e.position, p.position,
                           std::move(*outcome.estimation).value());
    // The inputs are kept as typed, untrimmed, next to the parsed positions.
    row.elasticityInput = std::string(elasticity);
    row.rangeInput = std::string(range);
    return row;
}

ComparisonRow decideComparison(const ComparisonInputs& given, std::string_view range) {
    // Both sides are checked with the same range text.
    const ResultRow baseline = decide(given.revenue, given.elasticity, range);
    const ResultRow reform = decide(given.reformRevenue, given.reformElasticity, range);
    ComparisonRow row;
    row.revenue = baseline.revenue;
    row.elasticityPosition = baseline.elasticityPosition;
    row.reformRevenue = reform.revenue;
    row.reformElasticityPosition = reform.elasticityPosition;
    row.rangePosition = baseline.rangePosition;
    row.revenueInput = given.revenue;
    row.elasticityInput = given.elasticity;
    row.rangeInput = std::string(range);
    row.reformRevenueInput = given.reformRevenue;
    row.reformElasticityInput = given.reformElasticity;
    if (baseline.status != Status::Ok || reform.status != Status::Ok) {
        // A baseline rejection is reported before a reform one; rejectedSide records which side it
        // came from.
        row.status = baseline.status != Status::Ok ? baseline.status : reform.status;
        row.rejectedSide = baseline.status != Status::Ok ? Side::Baseline : Side::Reform;
        // A rejected row carries no comparison, and its revenues and elasticities hold whatever
        // each side's decide kept.
        return row;
    }
    // Both rows are Ok, so decide built them with acceptedRow and these optionals are set.
    auto comparison = compare({*baseline.revenue, *baseline.elasticityPosition},
                              {*reform.revenue, *reform.elasticityPosition}, ScriptFormat);
    if (!comparison) {
        // Both scenarios were accepted, so the comparison does not fail; should
        // it ever, the case is reported, not dropped.
        row.status = Status::BadRow;
        return row;
    }
    // The comparison is moved into shared ownership so every row of a document can point at it.
    row.comparison = std::make_shared<const Comparison>(std::move(comparison).value());
    return row;
}

std::vector<ResultRow> requestRows(const Request& request) {
    const auto& operands = request.operands;
    switch (request.kind) {
    case RequestKind::Single:
        // Operands are read by position, revenue first; at() throws if a request has too few.
        return {decide(operands.at(0), operands.at(1), operands.at(2))};
    case RequestKind::Table:
        return tableRows(operands.at(0), operands.at(1));
    case RequestKind::ByElasticity:
        return byElasticityRows(operands.at(0), operands.at(1));
    case RequestKind::Grid:
        return wholeGridRows(operands.at(0));
    }
    // Reached only for a kind outside the four handled above.
    return {};
}

DocumentInfo requestInfo(const Request& request) {
    DocumentInfo info;
    // Inputs are listed under fixed names in operand order; a grid lists only the revenue.
    const auto add = [&](const char* name, std::size_t index) {
        info.inputs.emplace_back(name, request.operands.at(index));
    };
    add("revenue", 0);
    switch (request.kind) {
    case RequestKind::Single:
        add("elasticity", 1);
        add("range", 2);
        break;
    case RequestKind::Table:
        add("elasticity", 1);
        break;
    case RequestKind::ByElasticity:
        add("range", 1);
        break;
    case RequestKind::Grid:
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
    // An accepted row shows the parsed values in their canonical form, a rejected one the text as
    // typed.
    const bool accepted = row.estimation.has_value();
    line("Tax revenue (WON100m.):       ", accepted ? shortestText(*row.revenue) : row.revenueInput.value_or(""));
    line("Tax elasticity:               ",
         accepted ? ElasticityName(*row.elasticityPosition) : std::string_view(row.elasticityInput.value_or("")));
    line("Income range (WON):           ",
         accepted ? RangeName(*row.rangePosition + 1) : std::string_view(row.rangeInput.value_or("")));
    if (!accepted) {
        // The rejected block ends with the status message and shows no results.
        line("Input Problem:                ", statusMessage(row.status));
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

std::string requestDocument(Format format, const Request& request, std::span<const ResultRow> rows) {
    // A single request in text format gets this labelled block instead of a table; every other
    // case goes through the ResultWriter.
    if (request.kind == RequestKind::Single && format == Format::Text && !rows.empty()) {
        return requestBlock(rows.front());
    }
    const ResultWriter writer(format, requestInfo(request));
    std::string out = writer.start();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        writer.append(out, rows[i], i);
    }
    out += writer.finish();
    return out;
}

std::string requestDocument(Format format, const Request& request) {
    return requestDocument(format, request, requestRows(request));
}

std::vector<ComparisonRow> compareRows(const ComparisonInputs& given) {
    // One check of both scenarios decides for all ranges, since the comparison covers every range
    // at once.
    ComparisonRow first = decideComparison(given, "1");
    if (first.comparison) {
        return comparisonRows(given, first.comparison);
    }
    // The request names no range: the rows have none as given.
    first.rangeInput.reset();
    // Every rejected row is a copy of first, told apart only by its range position.
    std::vector<ComparisonRow> rows(RangeCount, first);
    for (std::size_t p = 0; p < rows.size(); ++p) {
        rows[p].rangePosition = static_cast<int>(p);
    }
    return rows;
}

std::string comparisonDocument(Format format, const ComparisonInputs& given) {
    return comparisonDocument(format, given, compareRows(given));
}

double largestRevenue() {
    constexpr double decimals = 10000;
    // Rounded down to four decimals, so the figure shown never exceeds the limit: 12.345678 gives
    // floor(123456.78) / 10000 = 12.3456.
    return std::floor(RevenueLimit * decimals) / decimals;
}

} // namespace levora::report
