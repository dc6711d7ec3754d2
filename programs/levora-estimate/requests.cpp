// SPDX-License-Identifier: GPL-3.0-or-later
#include "requests.h"

#include "cases.h"

#include <optional>
#include <string>

namespace levora::cli {
namespace {

using report::ResultRow;

// Null for Compare, Batch, Lists, Help and Version. The functions below use that to tell request
// commands from the rest.
std::optional<report::RequestKind> requestKind(Mode mode) {
    switch (mode) {
    case Mode::Request:
        return report::RequestKind::Single;
    case Mode::Table:
        return report::RequestKind::Table;
    case Mode::ByElasticity:
        return report::RequestKind::ByElasticity;
    case Mode::Grid:
        return report::RequestKind::Grid;
    default:
        return std::nullopt;
    }
}

} // namespace

report::Request request(const Options& options) {
    // Modes without a request kind still get a Single request built from their operands.
    return {requestKind(options.mode).value_or(report::RequestKind::Single), options.operands};
}

std::vector<ResultRow> requestRows(const Options& options) {
    // A mode that is not a request command gets no rows rather than a request decided from its
    // operands.
    if (!requestKind(options.mode)) {
        return {};
    }
    return report::requestRows(request(options));
}

report::ComparisonInputs comparisonInputs(const Options& options) {
    const auto& operands = options.operands;
    // at() throws when fewer than four operands are given. parseOptions requires exactly four for
    // --compare.
    return {operands.at(0), operands.at(1), operands.at(2), operands.at(3)};
}

report::DocumentInfo documentInfo(const Options& options) {
    if (requestKind(options.mode)) {
        return report::requestInfo(request(options));
    }
    report::DocumentInfo info;
    switch (options.mode) {
    case Mode::Compare:
        info = report::comparisonInfo(comparisonInputs(options));
        break;
    case Mode::Batch:
        // The batch is named "-" when it is read from standard input, and its rows carry their id.
        info.inputs.emplace_back("batch", options.operands.empty() ? std::string("-") : options.operands.front());
        info.withId = true;
        break;
    default:
        break;
    }
    return info;
}

std::string rejectionNote(const Options& options, const std::vector<ResultRow>& rows,
                          const NumberFormat& userFormat) {
    // Only the first row is looked at. Its status stands for the rows that follow.
    if (rows.empty() || rows.front().status == report::Status::Ok) {
        return {};
    }
    const ResultRow& first = rows.front();
    std::string note;
    // The text for a single request says why itself; a table of rejected rows says it once here.
    if (options.mode != Mode::Request || options.format != report::Format::Text) {
        // More than one row is reported as "every row is rejected", one row as "rejected",
        // followed by the first row's status message.
        note = (rows.size() > 1 ? "every row is rejected: " : "rejected: ") +
               std::string(report::statusMessage(first.status)) + '\n';
    }
    if (first.status == report::Status::NotANumber) {
        // A row without a revenue input is treated as an empty revenue.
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
    // The message names which side's input was rejected.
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
