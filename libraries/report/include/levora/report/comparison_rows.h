// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of a comparison, a reform against a baseline: one a range, or in
// a batch one a case, and the whole document `levora-estimate --compare`
// writes, which the window exports as it is.

#include "levora/comparison.h"
#include "levora/report/cells.h"
#include "levora/report/result_row.h"
#include "levora/report/writer.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace levora::report {

/// The four inputs of a comparison as given, in Levora's fixed notation.
struct ComparisonInputs {
    std::string revenue, elasticity, reformRevenue, reformElasticity;
};

/// The scenario whose input a rejected comparison was rejected for.
enum class Side { Baseline, Reform };

/// A comparison of one range, or why it was rejected. The numbers of the
/// inputs are there when the input on its own names a value, the inputs as
/// given when they were given.
struct ComparisonRow {
    std::optional<std::string> id; ///< the case's id, in a batch
    Status status = Status::Ok;
    Side rejectedSide = Side::Baseline; ///< when the status is not ok: whose input it is about
    std::optional<double> revenue;      ///< the baseline's rounded revenue, when it was accepted
    std::optional<double> reformRevenue;
    std::optional<int> elasticityPosition; ///< when the baseline's elasticity names an entry of the list
    std::optional<int> reformElasticityPosition;
    std::optional<int> rangePosition; ///< when the range names one of the list
    std::optional<std::string> revenueInput;
    std::optional<std::string> elasticityInput;
    std::optional<std::string> rangeInput; ///< absent where the request has none
    std::optional<std::string> reformRevenueInput;
    std::optional<std::string> reformElasticityInput;
    /// The whole comparison the row's range is one of; present exactly when the status is Ok.
    std::shared_ptr<const Comparison> comparison;
    std::vector<std::string> extras{}; ///< a batch's own columns, written back after the results
};

/// The number of columns of a comparison row with its id, a batch's own columns not counted.
inline constexpr std::size_t ComparisonColumnCount = 34;

/// The column names of a comparison row, in their order; the first, "id",
/// only in a batch. The results come first, the inputs as given after them.
inline constexpr std::array<std::string_view, ComparisonColumnCount> ComparisonColumnNames = {
    "id",
    "status",
    "range",
    "range_name",
    "range_income",
    "revenue",
    "elasticity",
    "revenue_reform",
    "elasticity_reform",
    "tax",
    "tax_reform",
    "tax_change",
    "tax_rate",
    "tax_rate_reform",
    "tax_rate_change",
    "net_income_change",
    "burden_text",
    "burden_text_reform",
    "average_tax_rate",
    "average_tax_rate_reform",
    "average_tax_rate_change",
    "progressivity_hppm",
    "progressivity_hppm_reform",
    "progressivity_hppm_change",
    "redistribution_hppm",
    "redistribution_hppm_reform",
    "redistribution_hppm_change",
    "tax_exceeds_income",
    "tax_exceeds_income_reform",
    "revenue_input",
    "elasticity_input",
    "range_input",
    "revenue_reform_input",
    "elasticity_reform_input"};

/// The row's cells in column order, the id cell empty outside a batch, then its own columns.
[[nodiscard]] std::vector<Cell> cells(const ComparisonRow& row);

/// Why a comparison was rejected, naming the side: "the reform revenue is not a number".
[[nodiscard]] std::string comparisonStatusMessage(Status status, Side side);

/// Who pays more and who pays less, in one English sentence: "Ranges 1 to 15
/// pay more, ranges 16 to 25 pay less.", "Every range pays more.", "No
/// range's tax changes."
[[nodiscard]] std::string whoPaysSentence(std::span<const RangeRun> runs);

/// One row per range (25) of an accepted comparison, echoing the inputs as given.
[[nodiscard]] std::vector<ComparisonRow> comparisonRows(const ComparisonInputs& given,
                                                        const std::shared_ptr<const Comparison>& comparison);

/// What a comparison document is of: the four inputs by name, the comparison's columns.
[[nodiscard]] DocumentInfo comparisonInfo(const ComparisonInputs& given);

/// The whole document of these rows, accepted or rejected; the text format
/// ends an accepted comparison with who pays more and who less.
[[nodiscard]] std::string comparisonDocument(Format format, const ComparisonInputs& given,
                                             std::span<const ComparisonRow> rows);

/// The whole document `levora-estimate --compare` writes for these inputs in this format.
[[nodiscard]] std::string comparisonDocument(Format format, const ComparisonInputs& given,
                                             const Comparison& comparison);

} // namespace levora::report
