// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers behind every view of Levora Distribution: the revenue request
// decided as the main window decides it, and, once accepted, the distribution
// for the chosen elasticity, the profile of the chosen range and the whole
// grid; and the comparison of a reform with these inputs as its baseline. It
// recomputes only what an input drives and knows nothing of widgets; the
// window shows what it holds.

#include "levora/comparison.h"
#include "levora/distribution.h"
#include "levora/estimation_request.h"

#include <optional>
#include <string>
#include <string_view>

namespace levora::distribution_ui {

class DistributionState {
public:
    /// Starts with the window's first inputs: revenue "100", elasticity "0.3", range " 6000 to  6999".
    DistributionState();

    /// Reads, rounds and checks the revenue in the user's number format, then recomputes every view.
    void setRevenueText(std::string_view text);
    /// Chooses elasticity position e (0..18) for the distribution.
    void setElasticityPosition(int e);
    /// Chooses range position p (0..24) for the profile.
    void setRangePosition(int p);

    /// Reads, rounds and checks the reform's revenue as the baseline's, then recomputes the comparison.
    void setReformRevenueText(std::string_view text);
    /// Chooses the reform's elasticity position e (0..18).
    void setReformElasticityPosition(int e);

    /// What the request decided about the revenue.
    [[nodiscard]] RequestVerdict verdict() const { return verdict_; }
    /// Whether every view has numbers to show.
    [[nodiscard]] bool accepted() const { return ranges_ && profile_ && grid_; }
    /// The revenue the estimations ran with, rounded to four decimals; absent when rejected.
    [[nodiscard]] std::optional<double> revenue() const;
    [[nodiscard]] int elasticityPosition() const { return elasticity_; }
    [[nodiscard]] int rangePosition() const { return range_; }
    /// What the request decided about the reform's revenue.
    [[nodiscard]] RequestVerdict reformVerdict() const { return reformVerdict_; }
    [[nodiscard]] int reformElasticityPosition() const { return reformElasticity_; }

    /// The reform against the baseline, or nothing when either revenue was rejected.
    [[nodiscard]] const Comparison* comparison() const { return comparison_ ? &*comparison_ : nullptr; }

    /// The views' numbers, or nothing when the revenue was rejected.
    [[nodiscard]] const Distribution* ranges() const { return ranges_ ? &*ranges_ : nullptr; }
    [[nodiscard]] const ElasticityProfile* profile() const { return profile_ ? &*profile_ : nullptr; }
    [[nodiscard]] const DistributionGrid* grid() const { return grid_ ? &*grid_ : nullptr; }

    /// The elasticity position the window starts at ("0.3").
    static constexpr int FirstElasticity = 12;
    /// The range position the window starts at (" 6000 to  6999").
    static constexpr int FirstRange = 8;
    /// The reform's elasticity position at the start ("-0.4", a sales tax).
    static constexpr int FirstReformElasticity = 5;

private:
    void computeRanges();
    void computeProfile();
    void computeComparison();

    RequestVerdict verdict_ = RequestVerdict::RevenueNotANumber;
    std::optional<double> accepted_;
    int elasticity_ = FirstElasticity;
    int range_ = FirstRange;
    std::optional<Distribution> ranges_;
    std::optional<ElasticityProfile> profile_;
    std::optional<DistributionGrid> grid_;
    RequestVerdict reformVerdict_ = RequestVerdict::RevenueNotANumber;
    std::optional<double> reformAccepted_;
    int reformElasticity_ = FirstReformElasticity;
    std::optional<Comparison> comparison_;
};

} // namespace levora::distribution_ui
