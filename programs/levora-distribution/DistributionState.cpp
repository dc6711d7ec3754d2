// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistributionState.h"

#include "levora/toolkit/number_format.h"

namespace levora::distribution_ui {

namespace {

// An engine result as an optional: a failure (which an accepted revenue does
// not produce) leaves the view empty rather than showing old numbers.
template <class T>
std::optional<T> valueOf(Expected<T, EstimationError>&& result) {
    if (!result) {
        return std::nullopt;
    }
    return std::move(result).value();
}

} // namespace

DistributionState::DistributionState() {
    // Each setter recomputes the comparison, which needs both revenues, so the second of these two
    // calls is the one that fills it.
    setReformRevenueText("100");
    setRevenueText("100");
}

void DistributionState::setRevenueText(std::string_view text) {
    const NumberFormat& format = toolkit::userNumberFormat();
    // Any valid positions do: only the revenue's verdict is wanted here.
    const RequestOutcome outcome = requestEstimation(text, elasticity_, range_, format);
    verdict_ = outcome.verdict;
    // A rejected revenue leaves accepted_ empty, and every compute step below then empties its
    // view.
    accepted_ = outcome.rejected() ? std::nullopt : outcome.revenue;
    // The grid spans every range and every elasticity, so it depends on the revenue alone and is
    // recomputed only here.
    grid_ = accepted_ ? valueOf(levora::grid(*accepted_, format)) : std::nullopt;
    computeRanges();
    computeProfile();
    computeComparison();
}

void DistributionState::setReformRevenueText(std::string_view text) {
    const RequestOutcome outcome = requestEstimation(text, reformElasticity_, range_, toolkit::userNumberFormat());
    reformVerdict_ = outcome.verdict;
    reformAccepted_ = outcome.rejected() ? std::nullopt : outcome.revenue;
    computeComparison();
}

// The reform's elasticity feeds only the comparison; the baseline's views stay as they are.
void DistributionState::setReformElasticityPosition(int e) {
    reformElasticity_ = e;
    computeComparison();
}

// The profile and the grid cover every elasticity, so only the distribution and the comparison
// follow this position.
void DistributionState::setElasticityPosition(int e) {
    elasticity_ = e;
    computeRanges();
    computeComparison();
}

// The range drives only the profile.
void DistributionState::setRangePosition(int p) {
    range_ = p;
    computeProfile();
}

// Reports the revenue only when every view was computed, so an engine failure hides it even though
// accepted_ holds a value.
std::optional<double> DistributionState::revenue() const { return accepted() ? accepted_ : std::nullopt; }

void DistributionState::computeRanges() {
    ranges_ = accepted_ ? valueOf(levora::distribution(*accepted_, elasticity_, toolkit::userNumberFormat()))
                        : std::nullopt;
}

void DistributionState::computeProfile() {
    profile_ =
        accepted_ ? valueOf(levora::byElasticity(*accepted_, range_, toolkit::userNumberFormat())) : std::nullopt;
}

void DistributionState::computeComparison() {
    // Needs both revenues; if either was rejected, the comparison stays empty.
    comparison_ = accepted_ && reformAccepted_
                      ? valueOf(compare({*accepted_, elasticity_}, {*reformAccepted_, reformElasticity_},
                                        toolkit::userNumberFormat()))
                      : std::nullopt;
}

} // namespace levora::distribution_ui
