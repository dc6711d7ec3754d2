// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases.h"

#include "levora/comparison.h"
#include "levora/estimation_request.h"
#include "levora/model_tables.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

namespace levora::cli {
namespace {

report::Status revenueStatus(RequestVerdict verdict) {
    switch (verdict) {
    case RequestVerdict::RevenueZero:
        return report::Status::Zero;
    case RequestVerdict::RevenueTooLarge:
        return report::Status::TooLarge;
    default:
        return report::Status::NotANumber;
    }
}

} // namespace

report::ResultRow decide(std::string_view revenue, std::string_view elasticity, std::string_view range) {
    const Choice e = elasticityChoice(elasticity);
    const Choice p = rangeChoice(range);
    const auto position = [](const Choice& choice) {
        return choice.kind == Choice::Kind::Known ? choice.position : NoSelection;
    };
    auto outcome = requestEstimation(revenue, position(e), position(p), ScriptFormat);
    const auto rejected = [&](report::Status status) {
        auto row = report::rejectedRow(status, std::string(revenue), std::string(elasticity), std::string(range));
        // What the inputs name on their own is kept, so a rejected row still says which case it is.
        const bool revenueAccepted = status != report::Status::NotANumber && status != report::Status::Zero &&
                                     status != report::Status::TooLarge && status != report::Status::BadRow;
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
        return rejected(e.kind == Choice::Kind::Missing ? report::Status::NoElasticity
                                                        : report::Status::UnknownElasticity);
    case RequestVerdict::NoRange:
        return rejected(p.kind == Choice::Kind::Missing ? report::Status::NoRange : report::Status::UnknownRange);
    default:
        return rejected(revenueStatus(outcome.verdict));
    }
    if (!outcome.estimation || !*outcome.estimation) {
        // An accepted revenue is finite and below the limit, so the estimation
        // does not fail; should it ever, the case is reported, not dropped.
        return rejected(report::Status::BadRow);
    }
    auto row = report::acceptedRow(std::string(revenue), outcome.revenue.value_or(0), e.position, p.position,
                                   std::move(*outcome.estimation).value());
    row.elasticityInput = std::string(elasticity);
    row.rangeInput = std::string(range);
    return row;
}

report::ComparisonRow decideComparison(const report::ComparisonInputs& given, std::string_view range) {
    const report::ResultRow baseline = decide(given.revenue, given.elasticity, range);
    const report::ResultRow reform = decide(given.reformRevenue, given.reformElasticity, range);
    report::ComparisonRow row;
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
    if (baseline.status != report::Status::Ok || reform.status != report::Status::Ok) {
        row.status = baseline.status != report::Status::Ok ? baseline.status : reform.status;
        row.rejectedSide = baseline.status != report::Status::Ok ? report::Side::Baseline : report::Side::Reform;
        return row;
    }
    auto comparison = compare({*baseline.revenue, *baseline.elasticityPosition},
                              {*reform.revenue, *reform.elasticityPosition}, ScriptFormat);
    if (!comparison) {
        // Both scenarios were accepted, so the comparison does not fail; should
        // it ever, the case is reported, not dropped.
        row.status = report::Status::BadRow;
        return row;
    }
    row.comparison = std::make_shared<const Comparison>(std::move(comparison).value());
    return row;
}

std::string revenueHint(std::string_view revenue, const NumberFormat& userFormat) {
    if (textToNumber(revenue, ScriptFormat)) {
        return {};
    }
    const std::string_view text = trimmed(revenue);
    std::optional<double> value = textToNumber(text, userFormat);
    // A single comma that cannot be a thousands group is a decimal comma.
    const std::size_t comma = text.find(',');
    const bool decimalComma = comma != std::string_view::npos && std::ranges::count(text, ',') == 1 &&
                              text.find('.') == std::string_view::npos && text.size() - comma - 1 != 3;
    if (!value && decimalComma) {
        std::string point(text);
        point[comma] = '.';
        value = textToNumber(point, ScriptFormat);
    }
    std::string hint = "the revenue is read with \".\" as the decimal separator and no grouping";
    if (value) {
        return hint + ": write \"" + numberToText(*value, ScriptFormat) + "\" for \"" + std::string(text) + '"';
    }
    return comma != std::string_view::npos ? hint : std::string();
}

} // namespace levora::cli
