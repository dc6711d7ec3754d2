// SPDX-License-Identifier: GPL-3.0-or-later
#include "positions.h"

#include "levora/estimation.h"
#include "levora/model_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace levora {
namespace {

// Records a non-fatal failure naming the inputs and returns a default Estimation, so a table test
// keeps running and its text comparisons fail visibly.
Estimation estimated(double R, int e, int p, const NumberFormat& format = {}) {
    const auto result = estimate(R, e, p, format);
    EXPECT_TRUE(result) << "R " << R << ", e " << e << ", p " << p;
    return result ? result.value() : Estimation{};
}

// Traces one estimate through every intermediate number for R 100, elasticity index 14 (0.5) and
// range position 8, so a change in any step shows up at that step.
TEST(Estimation, WorkedExampleStepByStep) {
    const auto result = estimate(100, elasticity0_5, range6000);
    ASSERT_TRUE(result);
    const EstimationNumbers& n = result->numbers;

    // The scaled revenue is R / 1.8: 100 / 1.8 = 55.5556.
    EXPECT_EQ(n.ScaledRevenue, 55.55555555555556);
    // A middle position p takes the burden of range p + 1, so position 8 uses range 9.
    EXPECT_EQ(n.BurdenRange, 9);
    EXPECT_EQ(n.ScaledRevenue * TaxCoefficient(9, elasticity0_5), 609.7222222222222);
    // The burden is the floor of the product checked above: 609.72 becomes 609.
    EXPECT_EQ(n.TaxBurden, 609.0);
    EXPECT_EQ(n.ElasticitySum, 2.9508790356052637);
    EXPECT_EQ(n.AverageTaxRate, 0.13298858436630887);
    // The rate times the number of ranges gives back the sum whose first and last terms the next
    // test checks.
    EXPECT_EQ(RangeCount * n.AverageTaxRate, 3.3247146091577218);
    // The numbers agree with g = 1 − ElasticitySum / (RangeCount × t): 1 − 2.95088 / 3.32471 ≈
    // 0.11244.
    EXPECT_EQ(n.g, 0.11244140249594692);
    // This is the denominator of the redistribution effect, which is why t = 1 fails below.
    EXPECT_EQ(1 - n.AverageTaxRate, 0.8670114156336911);
    // The numbers agree with d = g × t / (1 − t): 0.11244 × 0.13299 / 0.86701 ≈ 0.017247.
    EXPECT_EQ(n.d, 0.01724708887618164);
    // G and D are g and d rounded to four decimals and scaled by 10000: 0.1124 gives 1124 and
    // 0.0172 gives 172.
    EXPECT_EQ(n.G, 1124.0);
    EXPECT_EQ(n.D, 172.0);
    // Each text is the whole number followed by a period.
    EXPECT_EQ(result->BurdenText, "609.");
    EXPECT_EQ(result->ProgressivityText, "1124 hppm.");
    EXPECT_EQ(result->RedistributionText, "172 hppm.");
}

TEST(Estimation, SumRunsOverEveryRangeInOrder) {
    // The first and last terms of the worked example's sum.
    const double r = 100 / 1.8;
    EXPECT_NEAR(r * TaxCoefficient(1, elasticity0_5) / RangeIncome(1), 0.026, 1e-15);
    EXPECT_NEAR(r * TaxCoefficient(25, elasticity0_5) / RangeIncome(25), 0.304517, 1e-6);
}

// One input triple and the three texts it must produce.
struct ResultRow {
    double R;
    int e;
    int p;
    const char* burden;
    const char* progressivity;
    const char* redistribution;
};

class EstimationResults : public testing::TestWithParam<ResultRow> {};

TEST_P(EstimationResults, ShowTheExpectedTexts) {
    const ResultRow& row = GetParam();
    const Estimation result = estimated(row.R, row.e, row.p);
    EXPECT_EQ(result.BurdenText, row.burden);
    EXPECT_EQ(result.ProgressivityText, row.progressivity);
    EXPECT_EQ(result.RedistributionText, row.redistribution);
}

// Position 8 repeats the worked example, and positions 0 and 24 take a neighbour's burden with a
// bound sign. A negative R floors −609.72 to −610 and shrinks the redistribution. A tiny R gives
// burden 0.
INSTANTIATE_TEST_SUITE_P(Rows, EstimationResults,
                         testing::Values(ResultRow{100, 14, 8, "609.", "1124 hppm.", "172 hppm."},
                                         ResultRow{100, 14, 0, "<67.", "1124 hppm.", "172 hppm."},
                                         ResultRow{100, 14, 24, ">7782.", "1124 hppm.", "172 hppm."},
                                         ResultRow{-100, 14, 8, "-610.", "1124 hppm.", "-132 hppm."},
                                         ResultRow{100, 18, 12, "763.", "1571 hppm.", "241 hppm."},
                                         ResultRow{202.9413, 0, 24, ">2698.", "-7431 hppm.", "-2747 hppm."},
                                         ResultRow{0.0001, 18, 12, "0.", "1571 hppm.", "0 hppm."}));

// Each entry is the progressivity text for one elasticity index, running from −0.9 up. Index 9 is
// elasticity 0 and gives 0.
TEST(Estimation, ProgressivityDependsOnTheElasticityAlone) {
    const std::vector<std::string> expected = {"-7431", "-5885", "-4600", "-3533", "-2648", "-1912", "-1299",
                                               "-788",  "-360",  "0",     "304",   "561",   "779",   "965",
                                               "1124",  "1261",  "1379",  "1481",  "1571"};
    // Keeps the table in step with the number of elasticities.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(ElasticityCount));
    for (int e = 0; e < ElasticityCount; ++e) {
        for (const double R : {100.0, 0.0001, -150.1235, 202.9413}) {
            // Positions 0, 6, 12, 18 and 24 include both open-ended ranges.
            for (int p = 0; p < RangeCount; p += 6) {
                EXPECT_EQ(estimated(R, e, p).ProgressivityText, expected[static_cast<std::size_t>(e)] + " hppm.")
                    << "e " << e << ", R " << R << ", p " << p;
            }
        }
    }
}

TEST(Estimation, ProgressivityKeepsItsLastBitResidue) {
    // g rounds to -0.1299, which reads back and scales to just above -1299.
    const auto result = estimate(100, 6, range6000);
    ASSERT_TRUE(result);
    // The stored number keeps the residue, and only the text is rounded to a whole number.
    EXPECT_EQ(result->numbers.G, -1298.9999999999998);
    EXPECT_EQ(result->ProgressivityText, "-1299 hppm.");
}

TEST(Estimation, ZeroElasticityShowsZeroWithoutSign) {
    // Index 9 is elasticity 0, where g lands within half a final digit below zero. It must round
    // to positive zero, not show "-0".
    const auto result = estimate(100, 9, range6000);
    ASSERT_TRUE(result);
    EXPECT_LT(result->numbers.g, 0.0);
    EXPECT_GT(result->numbers.g, -0.00005);
    EXPECT_EQ(result->numbers.G, 0.0);
    EXPECT_EQ(result->ProgressivityText, "0 hppm.");
}

TEST(Estimation, BurdenComesFromTheNeighbourForTheOpenRanges) {
    // A tax's burdens rise with income, a subsidy's fall: range 2's burden
    // bounds range 1's from above for a tax and from below for a subsidy.
    struct Case {
        double R;
        char first, last;
        BurdenBound firstBound, lastBound;
    };
    for (const Case& given : {Case{100, '<', '>', BurdenBound::Upper, BurdenBound::Lower},
                              Case{-50, '>', '<', BurdenBound::Lower, BurdenBound::Upper}}) {
        for (int p = 0; p < RangeCount; ++p) {
            const auto result = estimate(given.R, elasticity0_5, p);
            ASSERT_TRUE(result);
            // Position 0 borrows range 2 and the last position borrows range 24; any other p uses
            // range p + 1, so p 8 uses range 9.
            const int expectedRange = p == 0 ? 2 : p == RangeCount - 1 ? RangeCount - 1 : p + 1;
            EXPECT_EQ(result->numbers.BurdenRange, expectedRange) << p;
            // Only the open-ended ends carry '<' or '>', and a middle text starts with a minus
            // sign or a digit.
            const char expectedPrefix = p == 0 ? given.first : p == RangeCount - 1 ? given.last : '\0';
            const BurdenBound expectedBound = p == 0                ? given.firstBound
                                              : p == RangeCount - 1 ? given.lastBound
                                                                    : BurdenBound::None;
            EXPECT_EQ(result->numbers.Bound, expectedBound) << p;
            const char prefix = result->BurdenText.front();
            if (expectedPrefix != '\0') {
                EXPECT_EQ(prefix, expectedPrefix) << p;
            } else {
                EXPECT_TRUE(prefix == '-' || std::isdigit(static_cast<unsigned char>(prefix))) << p;
            }
            const double r = given.R / 1.8;
            // The burden is floored for both signs, so a subsidy rounds away from zero.
            EXPECT_EQ(result->numbers.TaxBurden, std::floor(r * TaxCoefficient(expectedRange, elasticity0_5)))
                << p;
        }
    }
    // For a subsidy the first range's burden is a lower bound and the last range's an upper bound.
    EXPECT_EQ(estimate(-50, 12, 0)->BurdenText, ">-54.");
    EXPECT_EQ(estimate(-50, 12, RangeCount - 1)->BurdenText, "<-3245.");
}

TEST(Estimation, TaxExceedsIncomeWhereTheRangesOwnTaxIsAboveItsIncome) {
    // At 200 and -0.9 a person earning 1,500 won pays 1,938 won.
    const auto poorest = estimate(200, 0, 0);
    ASSERT_TRUE(poorest);
    EXPECT_TRUE(poorest->numbers.TaxExceedsIncome);
    EXPECT_GT(poorest->numbers.TaxRate, 3.4);
    // The same inputs at a middle range, the usual example at the poorest range and a subsidy all
    // stay below income.
    for (const auto& [R, e, p] : {std::tuple{100.0, 14, 0}, {200.0, 0, 12}, {-200.0, 0, 0}}) {
        EXPECT_FALSE(estimate(R, e, p)->numbers.TaxExceedsIncome) << R << ' ' << e << ' ' << p;
    }
}

TEST(Estimation, NegativeRevenueMirrorsTheBurden) {
    for (int e = 0; e < ElasticityCount; ++e) {
        const auto positive = estimate(150.1235, e, 12);
        const auto negative = estimate(-150.1235, e, 12);
        ASSERT_TRUE(positive && negative);
        EXPECT_EQ(negative->ProgressivityText, positive->ProgressivityText) << e;
        EXPECT_LT(negative->numbers.TaxBurden, 0.0);
        // A negative R reaches the same products with the opposite sign, so g and the
        // progressivity text are unchanged. Flooring moves the burden one below the mirrored
        // value, and d divides by 1 + t instead of 1 − t, so its magnitude shrinks.
        EXPECT_EQ(negative->numbers.TaxBurden, -positive->numbers.TaxBurden - 1) << e; // floored, not truncated
        EXPECT_EQ(negative->numbers.AverageTaxRate, -positive->numbers.AverageTaxRate);
        if (positive->numbers.D != 0) {
            EXPECT_LT(negative->numbers.D * positive->numbers.D, 0.0) << e;
            EXPECT_LT(std::fabs(negative->numbers.D), std::fabs(positive->numbers.D)) << e;
        }
    }
}

TEST(Estimation, TextsDoNotDependOnTheLocale) {
    // The format uses a comma as the decimal separator and a period for grouping. The texts must
    // still match the plain format exactly.
    const NumberFormat german{",", "."};
    for (int e = 0; e < ElasticityCount; ++e) {
        const Estimation plain = estimated(123.4567, e, 5);
        const Estimation localized = estimated(123.4567, e, 5, german);
        EXPECT_EQ(localized.BurdenText, plain.BurdenText);
        EXPECT_EQ(localized.ProgressivityText, plain.ProgressivityText);
        EXPECT_EQ(localized.RedistributionText, plain.RedistributionText);
        EXPECT_EQ(localized.numbers.G, plain.numbers.G);
    }
}

struct FailureCase {
    double R;
    int e;
    int p;
    EstimationError error;
};

class EstimationFailures : public testing::TestWithParam<FailureCase> {};

// Bad input comes back as an error value from both estimate and estimateNumbers; a thrown
// exception would fail the test.
TEST_P(EstimationFailures, AreReportedAsValues) {
    const auto& [R, e, p, error] = GetParam();
    const auto result = estimate(R, e, p);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), error);
    // The numbers-only entry point rejects the same inputs.
    EXPECT_FALSE(estimateNumbers(R, e, p));
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Cases, EstimationFailures,
                         testing::Values(FailureCase{100, -1, 8, EstimationError::ElasticityOutOfRange},
                                         FailureCase{100, ElasticityCount, 8,
                                                     EstimationError::ElasticityOutOfRange},
                                         FailureCase{100, 14, -1, EstimationError::RangeOutOfRange},
                                         FailureCase{100, 14, RangeCount, EstimationError::RangeOutOfRange},
                                         FailureCase{nan, 14, 8, EstimationError::NonFiniteValue},
                                         FailureCase{inf, 14, 8, EstimationError::NonFiniteValue},
                                         FailureCase{-inf, 14, 8, EstimationError::NonFiniteValue},
                                         // t = 0 makes the progressivity 0 / 0.
                                         FailureCase{0, 14, 8, EstimationError::NonFiniteValue},
                                         // t = 1 makes the redistribution effect divide by zero.
                                         FailureCase{IncomeBase * 1.8, 14, 8, EstimationError::NonFiniteValue},
                                         FailureCase{1e308, 18, 24, EstimationError::NonFiniteValue}));

// For every input that succeeds, including the smallest subnormal and huge magnitudes, no text
// spells a NaN or an infinity. Rejected inputs are skipped.
TEST(Estimation, NoTextEverShowsANonNumber) {
    for (const double R : {1e-300, 5e-324, 1e-5, 1e6, 1e15, 1e300, -1e300, 751.9, -751.9}) {
        for (int e = 0; e < ElasticityCount; e += 3) {
            const auto result = estimate(R, e, 12);
            if (!result) {
                continue;
            }
            for (const std::string& text :
                 {result->BurdenText, result->ProgressivityText, result->RedistributionText}) {
                EXPECT_EQ(text.find("nan"), std::string::npos) << text;
                EXPECT_EQ(text.find("inf"), std::string::npos) << text;
                EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
                EXPECT_EQ(text.find("Inf"), std::string::npos) << text;
            }
        }
    }
}

} // namespace
} // namespace levora
