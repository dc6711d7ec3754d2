// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/result_row.h"

#include "levora/model_tables.h"

#include <array>
#include <cstddef>
#include <utility>

namespace levora::report {

namespace {

// Gives each Status a short name and a message through a table read by the enum's value, and
// builds the two kinds of result row: an accepted one with parsed values and an estimation, and a
// rejected one that keeps only the status and the raw texts.
struct StatusTexts {
    std::string_view name;
    std::string_view message;
};

// In the order of Status.
constexpr std::array<StatusTexts, 9> statusTexts = {{
    {"ok", "accepted"},
    {"not_a_number", "the revenue is not a number"},
    {"zero", "the revenue rounds to zero"},
    {"too_large", "the revenue must be below 202.9414 in magnitude"},
    {"no_elasticity", "no elasticity was given"},
    {"unknown_elasticity",
     "the elasticity must be one of -0.9, -0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1, 0, "
     "0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9"},
    {"no_range", "no income range was given"},
    {"unknown_range", "the income range is neither 1..25 nor a range's text"},
    {"bad_row", "the row could not be read"},
}};

// at() throws std::out_of_range for a value past the table's nine entries.
const StatusTexts& textsOf(Status status) { return statusTexts.at(static_cast<std::size_t>(status)); }

} // namespace

std::string_view statusName(Status status) { return textsOf(status).name; }

std::string_view boundName(BurdenBound bound) {
    switch (bound) {
    case BurdenBound::Upper:
        return "upper";
    case BurdenBound::Lower:
        return "lower";
    case BurdenBound::None:
        break;
    }
    // None, and any other value, gives an empty view.
    return {};
}

std::string_view statusMessage(Status status) { return textsOf(status).message; }

ResultRow acceptedRow(std::string revenueInput, double R, int e, int p, Estimation estimation) {
    ResultRow row;
    row.status = Status::Ok;
    row.revenue = R;
    row.elasticityPosition = e;
    row.rangePosition = p;
    // The elasticity and range texts are left unset; callers such as decide add them.
    row.revenueInput = std::move(revenueInput);
    row.estimation = std::move(estimation);
    return row;
}

ResultRow rejectedRow(Status status, std::string revenue, std::string elasticity, std::string range) {
    ResultRow row;
    row.status = status;
    row.revenueInput = std::move(revenue);
    row.elasticityInput = std::move(elasticity);
    // No parsed values are set; decide adds the ones the inputs name on their own.
    row.rangeInput = std::move(range);
    return row;
}

} // namespace levora::report
