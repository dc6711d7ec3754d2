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

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether two texts are the same when blanks and the case of ASCII letters are not counted.
bool sameWithoutBlanks(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        while (i < a.size() && isBlank(a[i])) {
            ++i;
        }
        while (j < b.size() && isBlank(b[j])) {
            ++j;
        }
        if (i == a.size() || j == b.size()) {
            return i == a.size() && j == b.size();
        }
        if (lowerAscii(a[i]) != lowerAscii(b[j])) {
            return false;
        }
        ++i;
        ++j;
    }
}

std::optional<int> rangeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool digitsOnly = !text.empty() && text.front() != '-';
    if (!digitsOnly || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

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

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

Choice elasticityChoice(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return {};
    }
    // A plus sign is allowed where a minus is; from_chars takes neither blanks nor a plus.
    std::string_view digits = text;
    if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return {Choice::Kind::Unknown, 0};
    }
    for (int e = 0; e < ElasticityCount; ++e) {
        // -0 equals 0: it names the proportional tax too.
        if (value == ElasticityValue(e)) {
            return {Choice::Kind::Known, e};
        }
    }
    return {Choice::Kind::Unknown, 0};
}

Choice rangeChoice(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return {};
    }
    if (const auto number = rangeNumber(text)) {
        if (*number >= 1 && *number <= RangeCount) {
            return {Choice::Kind::Known, *number - 1};
        }
        return {Choice::Kind::Unknown, 0};
    }
    for (int i = 1; i <= RangeCount; ++i) {
        if (sameWithoutBlanks(text, RangeName(i))) {
            return {Choice::Kind::Known, i - 1};
        }
    }
    return {Choice::Kind::Unknown, 0};
}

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
