// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/comparison.h"
#include "levora/distribution.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace levora {
namespace {

// Compares two doubles through their 64-bit patterns, so a recomputed value must match exactly: a
// differing last bit, or 0 against -0, fails. The text of the first argument is printed with the
// failure.
#define EXPECT_SAME_BITS(a, b) EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << #a

// Positions in the elasticity list, used as the elasticity of the scenarios in the cases below.
constexpr int elasticityMinus0_4 = 5;
constexpr int elasticity0_3 = 12;

// Every value of the comparison formed again, step by step, from the two
// scenarios' distributions.
void expectFormedFromDistributions(const Comparison& got, const Distribution& a, const Distribution& b) {
    // The index p counts from zero, while TaxCoefficient and RangeIncome take the range number p +
    // 1. So the first row is built from range 1.
    for (int p = 0; p < RangeCount; ++p) {
        SCOPED_TRACE("range " + std::to_string(p + 1));
        const auto i = static_cast<std::size_t>(p);
        const RangeComparison& row = got.rows.at(i);
        // Each scenario's tax for a range is its scaled revenue times the coefficient for that
        // range and elasticity position. TaxChange is reform minus baseline, so a positive value
        // means the reform taxes more.
        const double tax = a.rows[i].numbers.ScaledRevenue * TaxCoefficient(p + 1, a.ElasticityPosition);
        const double taxReform = b.rows[i].numbers.ScaledRevenue * TaxCoefficient(p + 1, b.ElasticityPosition);
        EXPECT_SAME_BITS(row.Tax, tax);
        EXPECT_SAME_BITS(row.TaxReform, taxReform);
        EXPECT_SAME_BITS(row.TaxChange, taxReform - tax);
        EXPECT_SAME_BITS(row.TaxRate, a.rows[i].numbers.TaxRate);
        EXPECT_SAME_BITS(row.TaxRateReform, b.rows[i].numbers.TaxRate);
        EXPECT_SAME_BITS(row.TaxRateChange, b.rows[i].numbers.TaxRate - a.rows[i].numbers.TaxRate);
        const double income = RangeIncome(p + 1);
        // The change is the ratio of net incomes minus one. For example, income 100, tax 10 and
        // reform tax 19 give 81/90 - 1 = -0.1. It is formed only when the baseline's net income is
        // positive, so the division never has a zero or negative divisor.
        if (income - tax > 0) {
            ASSERT_TRUE(row.NetIncomeChange.has_value());
            EXPECT_SAME_BITS(*row.NetIncomeChange, ((income - taxReform) / (income - tax)) - 1);
        } else {
            EXPECT_FALSE(row.NetIncomeChange.has_value());
        }
        EXPECT_EQ(row.BurdenText, a.rows[i].BurdenText);
        EXPECT_EQ(row.BurdenTextReform, b.rows[i].BurdenText);
        EXPECT_EQ(row.TaxExceedsIncome, a.rows[i].numbers.TaxExceedsIncome);
        EXPECT_EQ(row.TaxExceedsIncomeReform, b.rows[i].numbers.TaxExceedsIncome);
    }
    // These figures belong to the whole distribution, not to one range. Each scenario's G and D
    // goes through wholeHppm before subtracting, so the change is the difference of the converted
    // values.
    EXPECT_SAME_BITS(got.AverageTaxRate, a.AverageTaxRate);
    EXPECT_SAME_BITS(got.AverageTaxRateChange, b.AverageTaxRate - a.AverageTaxRate);
    EXPECT_EQ(got.ProgressivityHppm, wholeHppm(a.G));
    EXPECT_EQ(got.ProgressivityHppmChange, wholeHppm(b.G) - wholeHppm(a.G));
    EXPECT_EQ(got.RedistributionHppm, wholeHppm(a.D));
    EXPECT_EQ(got.RedistributionHppmChange, wholeHppm(b.D) - wholeHppm(a.D));
}

// The parameter is the pair of baseline revenue and reform revenue.
class ComparisonTest : public testing::TestWithParam<std::pair<double, double>> {};

TEST_P(ComparisonTest, EveryPairOfElasticitiesIsFormedFromItsDistributions) {
    const auto [R, reformR] = GetParam();
    // Every baseline elasticity is paired with every reform elasticity, which gives
    // ElasticityCount squared comparisons per revenue pair. The baseline distribution is built
    // once for each outer step.
    for (int e = 0; e < ElasticityCount; ++e) {
        const auto a = distribution(R, e);
        ASSERT_TRUE(a);
        for (int reformE = 0; reformE < ElasticityCount; ++reformE) {
            SCOPED_TRACE("elasticities " + std::to_string(e) + " and " + std::to_string(reformE));
            const auto b = distribution(reformR, reformE);
            const auto got = compare({R, e}, {reformR, reformE});
            ASSERT_TRUE(b && got);
            expectFormedFromDistributions(*got, *a, *b);
        }
    }
}

// The pairs cover equal revenues, a rise, a reform near zero, a negative baseline and two equal
// negative revenues. 202.9413 is the largest four-decimal revenue the request tests accept.
INSTANTIATE_TEST_SUITE_P(Revenues, ComparisonTest,
                         testing::Values(std::pair{100.0, 100.0}, std::pair{100.0, 150.0},
                                         std::pair{202.9413, 1e-4}, std::pair{-50.5, 120.25},
                                         std::pair{-202.9413, -202.9413}));

// Flattens the RangeRun values from taxMoves into tuples, so whole run lists compare with a single
// EXPECT_EQ and print readably.
std::vector<std::tuple<int, int, TaxMove>> runsOf(const Comparison& comparison) {
    std::vector<std::tuple<int, int, TaxMove>> runs;
    for (const RangeRun& run : taxMoves(comparison)) {
        runs.emplace_back(run.First, run.Last, run.Move);
    }
    return runs;
}

TEST(Comparison, SaysWhichRangesPayMoreAndWhichLess) {
    using Runs = std::vector<std::tuple<int, int, TaxMove>>;
    struct Case {
        Scenario baseline;
        Scenario reform;
        Runs runs;
    };
    // Runs give first and last range numbers, inclusive and counted from 1. Changing only the
    // elasticity splits the ranges into ones paying more and ones paying less. Raising or lowering
    // the revenue moves all 25 together, and identical scenarios give one Same run.
    const std::vector<Case> cases = {
        {{100, elasticity0_3}, {100, elasticityMinus0_4}, {{1, 15, TaxMove::More}, {16, 25, TaxMove::Less}}},
        {{100, elasticity0_3}, {150, elasticity0_3}, {{1, 25, TaxMove::More}}},
        {{150, elasticity0_3}, {100, elasticity0_3}, {{1, 25, TaxMove::Less}}},
        {{100, elasticity0_3}, {100, elasticity0_3}, {{1, 25, TaxMove::Same}}},
    };
    for (const auto& c : cases) {
        const auto got = compare(c.baseline, c.reform);
        ASSERT_TRUE(got);
        EXPECT_EQ(runsOf(*got), c.runs);
    }
}

TEST(Comparison, LeavesNetIncomeChangeEmptyWhereTheBaselinesTaxReachesTheIncome) {
    // At this revenue and elasticity position 0, the first range's baseline tax reaches its
    // income, so no net income change is formed and TaxExceedsIncome is set. The row at index 12
    // still has a positive net income.
    const auto got = compare({202.9413, 0}, {100, elasticity0_3});
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->rows.front().NetIncomeChange.has_value());
    EXPECT_TRUE(got->rows.front().TaxExceedsIncome);
    EXPECT_TRUE(got->rows.at(12).NetIncomeChange.has_value());
}

TEST(Comparison, RejectsTheBaselineFirst) {
    // Both scenarios are invalid here, and the error returned is the baseline's, so the baseline
    // is validated before the reform.
    EXPECT_EQ(compare({100, ElasticityCount}, {100, -1}).error(), EstimationError::ElasticityOutOfRange);
    // With a valid baseline, the reform's NaN revenue is what gets reported.
    EXPECT_EQ(compare({100, 0}, {std::nan(""), 0}).error(), EstimationError::NonFiniteValue);
}

} // namespace
} // namespace levora
