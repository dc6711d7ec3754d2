// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/estimation_request.h"

#include <cmath>

namespace levora {
namespace {

// Sets the verdict on the outcome as filled in so far, so a rejection keeps the revenue text and
// any revenue already read.
RequestOutcome rejectedAs(RequestVerdict verdict, RequestOutcome outcome) {
    outcome.verdict = verdict;
    return outcome;
}

} // namespace

// The checks run in this order, and the first one that fails gives the verdict.
RequestOutcome requestEstimation(std::string_view revenueText, int elasticityPosition, int rangePosition,
                                 const NumberFormat& format) {
    RequestOutcome outcome;
    outcome.revenueText = std::string(revenueText);

    const auto typed = textToNumber(revenueText, format);
    // A text that reads as a number but that toCurrency refuses is also rejected as not a number.
    const auto R = typed ? toCurrency(*typed) : std::nullopt;
    if (!R) {
        return rejectedAs(RequestVerdict::RevenueNotANumber, std::move(outcome));
    }
    outcome.revenue = *R;
    // From here on, the text is the revenue written back in the format, not as it was typed.
    outcome.revenueText = numberToText(*R, format);

    if (*R == 0) {
        return rejectedAs(RequestVerdict::RevenueZero, std::move(outcome));
    }
    if (std::fabs(*R) >= RevenueLimit) {
        return rejectedAs(RequestVerdict::RevenueTooLarge, std::move(outcome));
    }
    if (elasticityPosition == NoSelection) {
        return rejectedAs(RequestVerdict::NoElasticity, std::move(outcome));
    }
    if (rangePosition == NoSelection) {
        return rejectedAs(RequestVerdict::NoRange, std::move(outcome));
    }

    // Accepted means only that the inputs passed these checks: estimate may still fail, and its
    // error is then held in estimation.
    outcome.verdict = RequestVerdict::Accepted;
    outcome.estimation = estimate(*R, elasticityPosition, rangePosition, format);
    return outcome;
}

} // namespace levora
