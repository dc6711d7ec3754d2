// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two taxes side by side: a reform against a baseline, range by range. For
// each income range the change in its own tax, in its tax rate and in its
// net income, and for the whole the change in the average tax rate, the
// progressivity and the redistribution effect. Every value is the very
// double a distribution of each scenario gives or is formed from them, in
// one fixed order, so that every front end shows the same bits.

#include "levora/conversions.h"
#include "levora/estimation.h"
#include "levora/expected.h"
#include "levora/model_tables.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace levora {

/// One tax: an accepted revenue R and an elasticity position e (0..18).
struct Scenario {
    double Revenue = 0;
    int ElasticityPosition = 0;
};

/// One income range under both scenarios, the baseline's value first.
struct RangeComparison {
    double Tax = 0; ///< r × c(i): the range's own tax at its income, not floored
    double TaxReform = 0;
    double TaxChange = 0; ///< TaxReform − Tax
    double TaxRate = 0;   ///< (r × c(i)) / y(i), the distribution's range rate
    double TaxRateReform = 0;
    double TaxRateChange = 0;              ///< TaxRateReform − TaxRate
    std::optional<double> NetIncomeChange; ///< (y − TaxReform) / (y − Tax) − 1; none where y − Tax ≤ 0
    std::string BurdenText;                ///< the burden as the main window shows it: "609.", "<67."
    std::string BurdenTextReform;
    bool TaxExceedsIncome = false; ///< the range's own tax is above its income
    bool TaxExceedsIncomeReform = false;
};

/// A reform against a baseline.
struct Comparison {
    Scenario Baseline;
    Scenario Reform;
    /// One row per range position p (0..24), in that order.
    std::array<RangeComparison, RangeCount> rows{};
    double AverageTaxRate = 0; ///< t of the baseline
    double AverageTaxRateReform = 0;
    double AverageTaxRateChange = 0;
    /// The progressivity and the redistribution effect as the whole numbers of
    /// hppm their texts show, and their changes.
    long long ProgressivityHppm = 0;
    long long ProgressivityHppmReform = 0;
    long long ProgressivityHppmChange = 0;
    long long RedistributionHppm = 0;
    long long RedistributionHppmReform = 0;
    long long RedistributionHppmChange = 0;
};

/// Compares the reform with the baseline. The numbers are written and read
/// in the given format where the model rounds through text.
[[nodiscard]] Expected<Comparison, EstimationError> compare(const Scenario& baseline, const Scenario& reform,
                                                            const NumberFormat& format = {});

/// Which way a range's tax moves under the reform.
enum class TaxMove { Same, More, Less };

/// Consecutive ranges whose tax moves the same way, by range number (1..25).
struct RangeRun {
    int First = 1;
    int Last = 1;
    TaxMove Move = TaxMove::Same;
};

/// Who pays more, who pays less: the ranges in runs, range 1 first. A range
/// pays more when its tax change is above zero, less when below, the same
/// when it is zero. The runs cover 1..25 without gaps.
[[nodiscard]] std::vector<RangeRun> taxMoves(const Comparison& comparison);

} // namespace levora
