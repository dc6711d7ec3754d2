// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The requests a script makes of Levora's model: one case, every range,
// every elasticity, the whole grid or a comparison, each decided from its
// inputs as text exactly as a press of "GO" decides them, and each as the
// rows and the whole document levora-estimate writes for it. Every front end
// that hands out levora-estimate's documents builds them here.

#include "levora/report/comparison_rows.h"
#include "levora/report/result_row.h"
#include "levora/report/writer.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace levora::report {

/// The result row of one case. The revenue is checked first, then the
/// elasticity, then the range, as the window checks them.
[[nodiscard]] ResultRow decide(std::string_view revenue, std::string_view elasticity, std::string_view range);

/// The comparison row of one range: the baseline's inputs and the range are
/// checked first, as decide() checks them, then the reform's. An accepted row
/// holds the whole comparison.
[[nodiscard]] ComparisonRow decideComparison(const ComparisonInputs& given, std::string_view range);

/// What a request asks for: one case, every range under one elasticity,
/// every elasticity for one range, or all of them.
enum class RequestKind { Single, Table, ByElasticity, Grid };

/// A request and its operands as given, in Levora's fixed notation: REVENUE
/// ELASTICITY RANGE, REVENUE ELASTICITY, REVENUE RANGE or REVENUE.
struct Request {
    RequestKind kind = RequestKind::Single;
    std::vector<std::string> operands;
};

/// The request's rows in the order they are written: ranges within
/// elasticities. A request whose shared inputs were rejected still has every
/// row, each saying why.
[[nodiscard]] std::vector<ResultRow> requestRows(const Request& request);

/// What the request's document says it is of: the operands by name.
[[nodiscard]] DocumentInfo requestInfo(const Request& request);

/// The text a person reads for a single case: the window's captions and results.
[[nodiscard]] std::string requestBlock(const ResultRow& row);

/// The whole document of the request's rows, as levora-estimate writes it;
/// a single case in the text format is its block.
[[nodiscard]] std::string requestDocument(Format format, const Request& request, std::span<const ResultRow> rows);
[[nodiscard]] std::string requestDocument(Format format, const Request& request);

/// The rows of a comparison: one a range (25), the comparison's, or each
/// saying why the comparison was rejected.
[[nodiscard]] std::vector<ComparisonRow> compareRows(const ComparisonInputs& given);

/// The whole document `levora-estimate --compare` writes for these inputs as given.
[[nodiscard]] std::string comparisonDocument(Format format, const ComparisonInputs& given);

/// The largest revenue a request accepts, at the four decimals it rounds to (202.9413).
[[nodiscard]] double largestRevenue();

} // namespace levora::report
