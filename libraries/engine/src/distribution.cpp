// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/distribution.h"

#include "estimation_steps.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace levora {
namespace {

// Makes `added` the row of range position p: the range's numbers and the
// three texts, the two shared ones written once by the caller. The row is
// made in place, in its list, since a grid makes hundreds of them. Returns
// why it cannot be made, if it cannot.
std::optional<EstimationError> fillRow(Estimation& added, const detail::ElasticityStep& step, int e, int p,
                                       const Distribution& shared, const NumberFormat& format) {
    auto numbers = detail::rangeStep(step, e, p);
    if (!numbers) {
        return numbers.error();
    }
    added.numbers = *numbers;
    added.BurdenText = detail::burdenText(added.numbers, format);
    added.ProgressivityText = shared.ProgressivityText;
    added.RedistributionText = shared.RedistributionText;
    return std::nullopt;
}

// The distribution summary of one elasticity, without its rows.
Expected<std::pair<detail::ElasticityStep, Distribution>, EstimationError> summary(double R, int e,
                                                                                   const NumberFormat& format) {
    auto step = detail::elasticityStep(R, e, format);
    if (!step) {
        return Unexpected{step.error()};
    }
    Distribution result;
    result.Revenue = R;
    result.ElasticityPosition = e;
    result.AverageTaxRate = step->t;
    result.g = step->g;
    result.d = step->d;
    result.G = step->G;
    result.D = step->D;
    result.ProgressivityText = detail::hppmText(step->G, format);
    result.RedistributionText = detail::hppmText(step->D, format);
    return std::pair{*step, std::move(result)};
}

Expected<Distribution, EstimationError> checkedDistribution(double R, int e, const NumberFormat& format) {
    auto shared = summary(R, e, format);
    if (!shared) {
        return Unexpected{shared.error()};
    }
    std::pair<detail::ElasticityStep, Distribution> made = std::move(shared).value();
    Distribution& result = made.second;
    result.rows.reserve(static_cast<std::size_t>(RangeCount));
    for (int p = 0; p < RangeCount; ++p) {
        if (const auto error = fillRow(result.rows.emplace_back(), made.first, e, p, result, format)) {
            return Unexpected{*error};
        }
    }
    // Moved out of the pair: the rows are not copied.
    return std::move(result);
}

} // namespace

Expected<Distribution, EstimationError> distribution(double R, int e, const NumberFormat& format) {
    if (const auto error = detail::invalidInputs(R, e, 0)) {
        return Unexpected{*error};
    }
    return checkedDistribution(R, e, format);
}

Expected<ElasticityProfile, EstimationError> byElasticity(double R, int p, const NumberFormat& format) {
    if (const auto error = detail::invalidInputs(R, 0, p)) {
        return Unexpected{*error};
    }
    ElasticityProfile result;
    result.Revenue = R;
    result.RangePosition = p;
    result.rows.reserve(static_cast<std::size_t>(ElasticityCount));
    for (int e = 0; e < ElasticityCount; ++e) {
        auto shared = summary(R, e, format);
        if (!shared) {
            return Unexpected{shared.error()};
        }
        if (const auto error = fillRow(result.rows.emplace_back(), shared->first, e, p, shared->second, format)) {
            return Unexpected{*error};
        }
    }
    return result;
}

Expected<DistributionGrid, EstimationError> grid(double R, const NumberFormat& format) {
    if (const auto error = detail::invalidInputs(R, 0, 0)) {
        return Unexpected{*error};
    }
    DistributionGrid result;
    result.Revenue = R;
    result.byElasticity.reserve(static_cast<std::size_t>(ElasticityCount));
    for (int e = 0; e < ElasticityCount; ++e) {
        auto estimations = checkedDistribution(R, e, format);
        if (!estimations) {
            return Unexpected{estimations.error()};
        }
        result.byElasticity.push_back(std::move(estimations).value());
    }
    return result;
}

} // namespace levora
