// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_input.h"
#include "batch_run.h"
#include "cases.h"
#include "levora/report/cells.h"
#include "options.h"
#include "requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace levora::cli {
namespace {

using report::Status;

struct ParseCase {
    std::vector<std::string> arguments;
    // Empty means parseOptions must return Options; otherwise this exact UsageError message is
    // expected.
    std::string problem; // empty when the line is accepted
    Mode mode = Mode::Request;
    report::Format format = report::Format::Text;
    std::vector<std::string> operands;
};

class CommandLines : public testing::TestWithParam<ParseCase> {};

// parseOptions returns either Options or UsageError. For a refused line only the message is
// compared.
TEST_P(CommandLines, AreParsedOrRefused) {
    const ParseCase& c = GetParam();
    const auto parsed = parseOptions(c.arguments);
    if (!c.problem.empty()) {
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.problem);
        return;
    }
    // The streamed message is only evaluated when the assertion fails, that is when parsed holds
    // UsageError, so std::get cannot throw here.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
    const auto& options = std::get<Options>(parsed);
    EXPECT_EQ(options.mode, c.mode);
    EXPECT_EQ(options.format, c.format);
    EXPECT_EQ(options.operands, c.operands);
}

using F = report::Format;

ParseCase refused(std::vector<std::string> arguments, std::string problem) {
    return ParseCase{std::move(arguments), std::move(problem), Mode::Request, F::Text, {}};
}

// Leading "-" numbers such as "-100" are operands, not options. "--" ends option parsing, and
// "--format" works as a separate word or with "=". The operand counts are three for a plain
// request, two for --table, one for --grid, four for --compare, and at most one FILE for --batch.
// --delimiter applies to --batch only.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLines,
    testing::Values(ParseCase{{"-100", "-0.9", "1"}, "", Mode::Request, F::Text, {"-100", "-0.9", "1"}},
                    ParseCase{
                        {"--table", "100", "0.5", "--format", "csv"}, "", Mode::Table, F::Csv, {"100", "0.5"}},
                    ParseCase{{"--format=jsonl", "--grid", "1"}, "", Mode::Grid, F::JsonLines, {"1"}},
                    ParseCase{{"--batch"}, "", Mode::Batch, F::Text, {}},
                    ParseCase{{"--batch", "--", "--odd-name"}, "", Mode::Batch, F::Text, {"--odd-name"}},
                    refused({}, "no request given"), refused({"100", "0.5"}, "expected REVENUE ELASTICITY RANGE"),
                    refused({"--table", "100"}, "--table expects REVENUE ELASTICITY"),
                    refused({"--grid", "--table", "1", "2"}, "--grid and --table cannot be combined"),
                    refused({"--frobnicate"}, "unknown option --frobnicate"),
                    refused({"--format", "xml", "1", "0", "1"},
                            "unknown format \"xml\" (expected text, csv, tsv, json or jsonl)"),
                    refused({"1", "0", "1", "--format"}, "--format expects text, csv, tsv, json or jsonl"),
                    refused({"--lists", "--format", "csv"}, "--format does not apply to --lists"),
                    refused({"--batch", "a", "b"}, "--batch expects at most one FILE"),
                    ParseCase{{"-h"}, "", Mode::Help, F::Text, {}},
                    ParseCase{{"--delimiter=;", "--batch", "-"}, "", Mode::Batch, F::Text, {"-"}},
                    refused({"--delimiter", "|", "--batch"}, "unknown delimiter \"|\" (expected , ; or tab)"),
                    refused({"--delimiter", "tab", "1", "0", "1"}, "--delimiter applies to --batch only"),
                    refused({"--batch", "--delimiter"}, "--delimiter expects , ; or tab"),
                    ParseCase{{"--compare", "1", "0", "2", "9"}, "", Mode::Compare, F::Text, {"1", "0", "2", "9"}},
                    refused({"--compare", "1"}, "--compare expects REVENUE ELASTICITY REVENUE2 ELASTICITY2")));

struct DecideCase {
    const char* revenue;
    const char* elasticity;
    const char* range;
    Status status;
    const char* revenueColumn; // the rounded revenue, or empty
    const char* burden;        // on acceptance
};

class Decisions : public testing::TestWithParam<DecideCase> {};

TEST_P(Decisions, FollowTheWindowsOrderOfChecks) {
    const DecideCase& c = GetParam();
    // decide takes the three input texts of one request and returns a row with status, rounded
    // revenue, estimation and the echoed inputs.
    const auto row = decide(c.revenue, c.elasticity, c.range);
    EXPECT_EQ(row.status, c.status);
    // A row without a revenue, as for NotANumber, must leave the revenue column empty.
    EXPECT_EQ(row.revenue ? report::shortestText(*row.revenue) : "", c.revenueColumn);
    // An estimation exists exactly when the status is Ok, so a rejected row never carries a
    // burden.
    ASSERT_EQ(row.estimation.has_value(), c.status == Status::Ok);
    if (row.estimation) {
        EXPECT_EQ(row.estimation->BurdenText, c.burden);
    }
    // The inputs are echoed verbatim, spaces included, whether or not the row is accepted.
    EXPECT_EQ(row.revenueInput, c.revenue);
    EXPECT_EQ(row.elasticityInput, c.elasticity);
    EXPECT_EQ(row.rangeInput, c.range);
}

// 150.123456 shows as 150.1235, and "09" is range 9. A range label matches despite extra or
// missing spaces around "to", and "LESS THAN 1000" in capitals. The check order: a bad revenue
// hides a bad elasticity and range ("abc", "x", ""), and a missing elasticity is reported before a
// bad range. "0", "26", "+9" and a range label not in the table are unknown.
INSTANTIATE_TEST_SUITE_P(Cases, Decisions,
                         testing::Values(DecideCase{"100", "0.5", "9", Status::Ok, "100", "609."},
                                         DecideCase{"100", " 0.5 ", " 6000 to  6999", Status::Ok, "100", "609."},
                                         DecideCase{"100", "0.5", "6000to6999", Status::Ok, "100", "609."},
                                         DecideCase{"100", "0.5", "LESS THAN 1000", Status::Ok, "100", "<67."},
                                         DecideCase{"100", "0.5", "25", Status::Ok, "100", ">7782."},
                                         DecideCase{"150.123456", "0.5", "09", Status::Ok, "150.1235", "915."},
                                         DecideCase{"-100", "0.5", "9", Status::Ok, "-100", "-610."},
                                         // "." is the decimal separator and there is no grouping, in every locale.
                                         DecideCase{"1,000", "0.5", "9", Status::NotANumber, "", ""},
                                         DecideCase{"100,5", "0.5", "9", Status::NotANumber, "", ""},
                                         DecideCase{"abc", "x", "", Status::NotANumber, "", ""},
                                         DecideCase{"0.00004", "", "", Status::Zero, "", ""},
                                         DecideCase{"202.94139", "0.5", "9", Status::TooLarge, "", ""},
                                         DecideCase{"100", "", "x", Status::NoElasticity, "100", ""},
                                         DecideCase{"100", "0.55", "", Status::UnknownElasticity, "100", ""},
                                         DecideCase{"100", "0.5", " ", Status::NoRange, "100", ""},
                                         DecideCase{"100", "0.5", "26", Status::UnknownRange, "100", ""},
                                         DecideCase{"100", "0.5", "0", Status::UnknownRange, "100", ""},
                                         DecideCase{"100", "0.5", "+9", Status::UnknownRange, "100", ""},
                                         DecideCase{"100", "0.5", "6000 to 7000", Status::UnknownRange, "100",
                                                    ""}));

TEST(Elasticities, AreReadByTheirValue) {
    // Positions for equal values agree: "0.50", ".5" and "+0.5" all give 14, and "-0" gives 9.
    // Exponents, hex, inf, nan, decimal commas, doubled signs and inner spaces are unknown, while
    // surrounding spaces are allowed.
    const std::vector<std::pair<const char*, int>> texts = {
        {"0.50", 14}, {".5", 14}, {"+0.5", 14},  {" 0.30 ", 12}, {"-0", 9},     {"-.9", 0},  {"0.9000", 18},
        {"0.55", -1}, {"1", -1},  {"0.5e0", -1}, {"--0.5", -1},  {"+-0.5", -1}, {"0,5", -1}, {"inf", -1},
        {"nan", -1},  {".", -1},  {"+", -1},     {"0x0.8", -1},  {"0.5 0", -1}};
    for (const auto& [text, position] : texts) {
        const Choice choice = elasticityChoice(text);
        EXPECT_EQ(choice.kind, position < 0 ? Choice::Kind::Unknown : Choice::Kind::Known) << text;
        if (position >= 0) {
            EXPECT_EQ(choice.position, position) << text;
        }
    }
}

TEST(Revenues, WrittenWithADecimalCommaGetAHint) {
    // Only the decimal and group separators vary between the two formats, in that order.
    const NumberFormat german{",", "."};
    const NumberFormat english{".", ","};
    // The number to write, "" for the rule alone, null for no hint.
    const std::vector<std::tuple<const char*, NumberFormat, const char*>> revenues = {
        {"100,5", ScriptFormat, "100.5"}, {" -0,25 ", ScriptFormat, "-0.25"}, {"1.000,5", german, "1000.5"},
        {"1,000", german, "1"},           {"1,000", english, "1000"},         {"1,000", ScriptFormat, ""},
        {"1,0,0", ScriptFormat, ""},      {"100", german, nullptr},           {"abc", german, nullptr},
        {"1.000,5", ScriptFormat, ""}};
    for (const auto& [revenue, format, written] : revenues) {
        // "1,000" differs by format: 1 when the comma is decimal, 1000 when it groups. Under
        // ScriptFormat it is ambiguous and gets only the rule. A text with no comma, or no number,
        // gets no hint.
        const std::string hint = revenueHint(revenue, format);
        EXPECT_EQ(hint.empty(), written == nullptr) << revenue << ": " << hint;
        if (written != nullptr) {
            // With a suggested number the first "write" must be the quoted one. With the rule
            // alone "write" must not appear at all and "no grouping" must.
            EXPECT_EQ(hint.find("write"), *written == '\0' ? std::string::npos : hint.find("write \"")) << hint;
            EXPECT_NE(hint.find(*written == '\0' ? "no grouping" : std::string(written) + "\" for"),
                      std::string::npos)
                << hint;
        }
    }
}

TEST(RequestRows, CoverEveryCellAlsoWhenRejected) {
    // Each mode must yield one row per cell with the same status even when the request is
    // rejected. Table gives 25 rows, ByElasticity 19, and Grid 19 × 25 = 475.
    const auto count = [](Mode mode, std::vector<std::string> operands, Status status) {
        const auto rows = requestRows(Options{mode, report::Format::Csv, std::move(operands), {}});
        const bool all = std::ranges::all_of(rows, [&](const auto& row) { return row.status == status; });
        EXPECT_TRUE(all);
        return rows.size();
    };
    EXPECT_EQ(count(Mode::Table, {"100", "0.5"}, Status::Ok), 25U);
    EXPECT_EQ(count(Mode::Table, {"abc", "0.5"}, Status::NotANumber), 25U);
    EXPECT_EQ(count(Mode::Table, {"100", "2"}, Status::UnknownElasticity), 25U);
    EXPECT_EQ(count(Mode::ByElasticity, {"100", "6000 to 6999"}, Status::Ok), 19U);
    EXPECT_EQ(count(Mode::ByElasticity, {"100", "99"}, Status::UnknownRange), 19U);
    EXPECT_EQ(count(Mode::Grid, {"-202.9413"}, Status::Ok), 475U);
    EXPECT_EQ(count(Mode::Grid, {"0"}, Status::Zero), 475U);

    const auto grid = requestRows(Options{Mode::Grid, report::Format::Csv, {"100"}, {}});
    // Grid rows run elasticity-major, 25 ranges per elasticity, so index 14 * 25 + 8 is elasticity
    // position 14 and range position 8. That cell's burden matches decide's result for revenue
    // 100, elasticity 0.5 and range 9.
    EXPECT_EQ(grid.at(14 * 25 + 8).estimation->BurdenText, "609.");
    EXPECT_EQ(grid.at(14 * 25 + 8).rangePosition, 8);
    EXPECT_EQ(grid.at(14 * 25 + 8).elasticityPosition, 14);
    const auto rejected = requestRows(Options{Mode::Grid, report::Format::Csv, {"abc"}, {}});
    // A rejected grid keeps the same cell order and positions, so rejected rows still line up with
    // their cells.
    EXPECT_EQ(rejected.at(14 * 25 + 8).rangePosition, 8);
    EXPECT_EQ(rejected.at(14 * 25 + 8).elasticityPosition, 14);
}

// Runs a batch from text, in pieces of the given size, on the given threads.
std::string runText(const std::string& input, std::size_t piece, unsigned threads, std::size_t chunk,
                    std::string* messages = nullptr) {
    std::size_t offset = 0;
    // offset is captured by reference and advanced on each read; the reader does not outlive this
    // function.
    BatchInput batch([&](std::span<char> buffer) {
        const std::size_t count = std::min({piece, buffer.size(), input.size() - offset});
        std::memcpy(buffer.data(), input.data() + offset, count);
        offset += count;
        return count;
    });
    EXPECT_EQ(batch.readHeader(), "");
    const report::ResultWriter writer(report::Format::Csv, report::DocumentInfo{{}, true, {}});
    std::string out;
    std::string said;
    // Result text and messages go to separate sinks; BatchSettings gives the thread count and the
    // chunk size of cases handed out.
    runBatch(
        batch, writer, [&](std::string_view text) { out += text; }, [&](std::string_view text) { said += text; },
        BatchSettings{threads, chunk});
    if (messages != nullptr) {
        *messages = said;
    }
    return out;
}

TEST(Batch, KeepsTheInputOrderOnEveryThread) {
    std::string input = "id,revenue,elasticity,range\r\n";
    std::string expectedIds;
    for (int i = 0; i < 1000; ++i) {
        // Every seventh record (i % 7 == 0) has three fields and is bad, so good and bad rows are
        // mixed within and across chunks.
        input += std::to_string(i) + (i % 7 == 0 ? ",100,0.5\n" : ",100,0.5,9\n");
        expectedIds += std::to_string(i) + '\n';
    }
    // The reference uses one thread, one chunk of 1000 and 64 KiB reads. Other thread counts,
    // chunk sizes and odd 13-byte reads must give identical bytes.
    const std::string reference = runText(input, 1 << 16, 1, 1000);
    for (const auto& [threads, chunk] : {std::pair{2U, std::size_t{1}}, std::pair{4U, std::size_t{7}}}) {
        EXPECT_EQ(runText(input, 13, threads, chunk), reference);
    }
    std::string ids;
    // Takes the first CSV field after the header line; all 1000 ids must appear in input order, so
    // bad rows are written to the output too.
    std::size_t lineStart = reference.find('\n') + 1;
    while (lineStart < reference.size()) {
        ids += reference.substr(lineStart, reference.find(',', lineStart) - lineStart) + '\n';
        lineStart = reference.find('\n', lineStart) + 1;
    }
    EXPECT_EQ(ids, expectedIds);
    std::string messages;
    runText("id,revenue,elasticity,range\n1,100,0.5,9\n2,100\n", 64, 2, 1, &messages);
    EXPECT_EQ(messages, "line 3: 2 fields, expected 4\n");
}

} // namespace
} // namespace levora::cli
