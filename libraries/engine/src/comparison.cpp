// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/comparison.h"

#include "estimation_steps.h"
#include "model_data.h"

#include <cstddef>

namespace levora {
namespace {

// One scenario's steps, checked.
Expected<detail::ElasticityStep, EstimationError> scenarioStep(const Scenario& scenario,
                                                               const NumberFormat& format) {
    // The range position 0 is passed only to satisfy the check, so this tests the revenue and the
    // elasticity; each range is checked later by rangeStep.
    if (const auto error = detail::invalidInputs(scenario.Revenue, scenario.ElasticityPosition, 0)) {
        return Unexpected{*error};
    }
    // The step holds the work that does not depend on the range (r, t, G, D). It is computed once
    // per scenario and shared by all 25 rows.
    return detail::elasticityStep(scenario.Revenue, scenario.ElasticityPosition, format);
}

// A range's numbers under one scenario: the window's burden and the range's own tax.
struct RangeSide {
    EstimationNumbers numbers;
    double tax = 0;
};

// rangeStep checks p and gives the window's numbers. The range's own tax is formed separately,
// because TaxBurden is floored and may come from the burden range k rather than from p.
Expected<RangeSide, EstimationError> rangeSide(const detail::ElasticityStep& step, int e, int p) {
    auto numbers = detail::rangeStep(step, e, p);
    if (!numbers) {
        return Unexpected{numbers.error()};
    }
    const auto column = static_cast<std::size_t>(p);
    // Row e, column p of the coefficient table is c(p+1), the same term TaxRate uses.
    const double tax = step.r * detail::taxCoefficients[static_cast<std::size_t>(e)][column];
    return RangeSide{*numbers, tax};
}

Expected<RangeComparison, EstimationError> compareRange(const detail::ElasticityStep& a, const Scenario& baseline,
                                                        const detail::ElasticityStep& b, const Scenario& reform,
                                                        int p, const NumberFormat& format) {
    const auto before = rangeSide(a, baseline.ElasticityPosition, p);
    const auto after = rangeSide(b, reform.ElasticityPosition, p);
    // When both sides fail, the baseline's error is reported.
    if (!before || !after) {
        return Unexpected{before ? after.error() : before.error()};
    }
    const double income = detail::rangeIncomesAsDouble[static_cast<std::size_t>(p)];
    RangeComparison row;
    row.Tax = before->tax;
    row.TaxReform = after->tax;
    row.TaxChange = row.TaxReform - row.Tax;
    row.TaxRate = before->numbers.TaxRate;
    row.TaxRateReform = after->numbers.TaxRate;
    row.TaxRateChange = row.TaxRateReform - row.TaxRate;
    const double netIncome = income - row.Tax;
    const double netIncomeReform = income - row.TaxReform;
    // The ratio is formed only for a positive baseline net income, so NetIncomeChange stays empty
    // instead of dividing by zero or a negative. Example: income 1000, Tax 200, TaxReform 300
    // gives 700 / 800 − 1 = −0.125.
    if (netIncome > 0) {
        row.NetIncomeChange = (netIncomeReform / netIncome) - 1;
    }
    row.BurdenText = detail::burdenText(before->numbers, format);
    row.BurdenTextReform = detail::burdenText(after->numbers, format);
    row.TaxExceedsIncome = before->numbers.TaxExceedsIncome;
    row.TaxExceedsIncomeReform = after->numbers.TaxExceedsIncome;
    return row;
}

TaxMove moveOf(const RangeComparison& row) {
    if (row.TaxChange > 0) {
        return TaxMove::More;
    }
    return row.TaxChange < 0 ? TaxMove::Less : TaxMove::Same;
}

} // namespace

Expected<Comparison, EstimationError> compare(const Scenario& baseline, const Scenario& reform,
                                              const NumberFormat& format) {
    // The baseline is checked first, so its error wins when both scenarios are invalid.
    const auto a = scenarioStep(baseline, format);
    if (!a) {
        return Unexpected{a.error()};
    }
    const auto b = scenarioStep(reform, format);
    if (!b) {
        return Unexpected{b.error()};
    }
    Comparison result;
    result.Baseline = baseline;
    result.Reform = reform;
    // A failing row abandons the whole comparison; no partial result is returned.
    for (int p = 0; p < RangeCount; ++p) {
        auto row = compareRange(*a, baseline, *b, reform, p, format);
        if (!row) {
            return Unexpected{row.error()};
        }
        result.rows[static_cast<std::size_t>(p)] = std::move(row).value();
    }
    result.AverageTaxRate = a->t;
    result.AverageTaxRateReform = b->t;
    result.AverageTaxRateChange = b->t - a->t;
    // The changes are differences of the whole numbers the texts show, so baseline 1124 and reform
    // 1130 give a change of exactly 6.
    result.ProgressivityHppm = wholeHppm(a->G);
    result.ProgressivityHppmReform = wholeHppm(b->G);
    result.ProgressivityHppmChange = result.ProgressivityHppmReform - result.ProgressivityHppm;
    result.RedistributionHppm = wholeHppm(a->D);
    result.RedistributionHppmReform = wholeHppm(b->D);
    result.RedistributionHppmChange = result.RedistributionHppmReform - result.RedistributionHppm;
    return result;
}

std::vector<RangeRun> taxMoves(const Comparison& comparison) {
    std::vector<RangeRun> runs;
    for (int p = 0; p < RangeCount; ++p) {
        const int range = p + 1;
        const TaxMove move = moveOf(comparison.rows[static_cast<std::size_t>(p)]);
        // A range joins the last run when it moves the same way, otherwise it opens a new one.
        // Changes +, +, 0, − give {1,2,More}, {3,3,Same}, {4,…,Less}.
        if (!runs.empty() && runs.back().Move == move) {
            runs.back().Last = range;
        } else {
            runs.push_back({range, range, move});
        }
    }
    return runs;
}

} // namespace levora
