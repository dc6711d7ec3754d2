// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/comparison_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace levora::report {
namespace {

// Each case pairs runs of consecutive ranges (first, last, how the tax moves) with the sentence
// expected. A single run from 1 to 25 is worded as "Every range" or "No range", and a run of one
// range takes the singular, as range 7 and range 1 show. Runs are joined by commas in the order
// given.
TEST(WhoPays, IsOneSentenceFromTheRuns) {
    using M = TaxMove;
    const std::vector<std::pair<std::vector<RangeRun>, std::string>> cases = {
        {{{1, 15, M::More}, {16, 25, M::Less}}, "Ranges 1 to 15 pay more, ranges 16 to 25 pay less."},
        {{{1, 25, M::More}}, "Every range pays more."},
        {{{1, 25, M::Less}}, "Every range pays less."},
        {{{1, 25, M::Same}}, "No range's tax changes."},
        {{{1, 6, M::Less}, {7, 7, M::Same}, {8, 25, M::More}},
         "Ranges 1 to 6 pay less, range 7 pays the same, ranges 8 to 25 pay more."},
        {{{1, 1, M::More}, {2, 25, M::Less}}, "Range 1 pays more, ranges 2 to 25 pay less."},
    };
    for (const auto& [runs, sentence] : cases) {
        EXPECT_EQ(whoPaysSentence(runs), sentence);
    }
}

TEST(ComparisonDocuments, HaveEveryColumnAndEndTheTableWithWhoPays) {
    const auto comparison = compare({100, 12}, {100, 5});
    ASSERT_TRUE(comparison);
    // The inputs are kept as typed: the JSON check below expects "100.0" and "-.4" echoed
    // unchanged, not rewritten as numbers.
    const ComparisonInputs given{"100.0", "0.3", "100", "-.4"};
    const std::string csv = comparisonDocument(Format::Csv, given, *comparison);
    std::string header;
    // Names start at column 1, so column 0's name is left out of the CSV header, and each name
    // after the first is preceded by a comma. The first data row therefore begins with the status,
    // as "\nok,1," expects.
    for (std::size_t i = 1; i < ComparisonColumnCount; ++i) {
        header += std::string(i > 1 ? "," : "") + std::string(ComparisonColumnNames.at(i));
    }
    EXPECT_EQ(csv.substr(0, csv.find('\n')), header);
    // The 26 line ends are the header plus one row per range, 25 ranges as in the sentence checked
    // below.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 26);
    EXPECT_NE(csv.find("\nok,1,"), std::string::npos);
    const std::string json = comparisonDocument(Format::Json, given, *comparison);
    EXPECT_NE(json.find(R"("inputs":{"revenue":"100.0","elasticity":"0.3","revenue_reform":"100",)"
                        R"("elasticity_reform":"-.4"})"),
              std::string::npos);
    const std::string text = comparisonDocument(Format::Text, given, *comparison);
    EXPECT_TRUE(text.ends_with("\n\nRanges 1 to 15 pay more, ranges 16 to 25 pay less.\n")) << text;
}

// Range position 6 is written as "7" because ranges are shown 1-based. Column 9 stays empty on a
// rejected row, and column 32 keeps the reform revenue input verbatim. The messages name the side
// for a bad number or a missing elasticity, while UnknownRange gets the same message as the
// one-sided statusMessage.
TEST(ComparisonRows, RejectedSayWhichSide) {
    ComparisonRow row;
    row.status = Status::NotANumber;
    row.rejectedSide = Side::Reform;
    row.rangePosition = 6;
    row.reformRevenueInput = "100,5";
    const auto written = cells(row);
    ASSERT_EQ(written.size(), ComparisonColumnCount);
    EXPECT_EQ(written.at(1).text, "not_a_number");
    EXPECT_EQ(written.at(2).text, "7");
    EXPECT_EQ(written.at(9).kind, Cell::Kind::Empty);
    EXPECT_EQ(written.at(32).text, "100,5");
    EXPECT_EQ(comparisonStatusMessage(row.status, row.rejectedSide), "the reform revenue is not a number");
    EXPECT_EQ(comparisonStatusMessage(Status::NoElasticity, Side::Baseline), "no baseline elasticity was given");
    EXPECT_EQ(comparisonStatusMessage(Status::UnknownRange, Side::Reform), statusMessage(Status::UnknownRange));
}

} // namespace
} // namespace levora::report
