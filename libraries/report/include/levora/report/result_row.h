// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One result row: the inputs of a request as they were given, what was
// decided about them and, when they were accepted, the estimation.

#include "levora/estimation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levora::report {

/// What was decided about a request, in the order the checks are made.
enum class Status {
    Ok,
    NotANumber,        ///< the revenue is not a number (or beyond the currency range)
    Zero,              ///< the revenue rounds to zero
    TooLarge,          ///< the rounded revenue reaches the limit
    NoElasticity,      ///< no elasticity was given
    UnknownElasticity, ///< the elasticity is not one of the list's texts
    NoRange,           ///< no income range was given
    UnknownRange,      ///< the range is neither a range number nor a range's text
    BadRow,            ///< a batch record that could not be read as a case
};

/// The status as it is written in a row: "ok", "not_a_number", …
[[nodiscard]] std::string_view statusName(Status status);

/// A burden's bound as the column `bound` writes it: "upper", "lower" or "".
[[nodiscard]] std::string_view boundName(BurdenBound bound);

/// The status in words, for a person: "the revenue is not a number", …
[[nodiscard]] std::string_view statusMessage(Status status);

/// A request and its result. The numbers of the inputs are there when the
/// input on its own names a value (the revenue: when it was accepted), the
/// inputs as given when they were given.
struct ResultRow {
    std::optional<std::string> id; ///< the case's id, in a batch
    Status status = Status::Ok;
    std::optional<double> revenue;              ///< the rounded revenue, when the revenue was accepted
    std::optional<int> elasticityPosition;      ///< when the elasticity names an entry of the list
    std::optional<int> rangePosition;           ///< when the range names one of the list
    std::optional<std::string> revenueInput;    ///< as given
    std::optional<std::string> elasticityInput; ///< as given; absent where the request has none
    std::optional<std::string> rangeInput;      ///< as given; absent where the request has none
    std::optional<Estimation> estimation;       ///< present exactly when the status is Ok
    std::vector<std::string> extras{};          ///< a batch's own columns, written back after the results
};

/// An accepted request of revenue R, given as `revenueInput`, elasticity
/// position e and range position p. The elasticity and range inputs are left
/// for the caller to name.
[[nodiscard]] ResultRow acceptedRow(std::string revenueInput, double R, int e, int p, Estimation estimation);

/// A rejected request, its inputs as given.
[[nodiscard]] ResultRow rejectedRow(Status status, std::string revenue, std::string elasticity, std::string range);

/// The number of columns of a row with its id, a batch's own columns not counted.
inline constexpr std::size_t ColumnCount = 22;

/// The column names, in their order; the first, "id", only in a batch. The
/// result columns come first, the inputs as given after them.
inline constexpr std::array<std::string_view, ColumnCount> ColumnNames = {"id",
                                                                          "status",
                                                                          "revenue",
                                                                          "elasticity",
                                                                          "range",
                                                                          "range_name",
                                                                          "range_income",
                                                                          "burden",
                                                                          "burden_text",
                                                                          "tax_rate",
                                                                          "average_tax_rate",
                                                                          "progressivity",
                                                                          "progressivity_hppm",
                                                                          "progressivity_text",
                                                                          "redistribution",
                                                                          "redistribution_hppm",
                                                                          "redistribution_text",
                                                                          "bound",
                                                                          "tax_exceeds_income",
                                                                          "revenue_input",
                                                                          "elasticity_input",
                                                                          "range_input"};

} // namespace levora::report
