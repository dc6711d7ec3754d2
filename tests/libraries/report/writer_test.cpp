// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/estimation.h"
#include "levora/model_tables.h"
#include "levora/report/cells.h"
#include "levora/report/utf8.h"
#include "levora/report/writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

namespace levora::report {
namespace {

// Builds an accepted row from a real estimate; the defaults 14 and 8 are the elasticity 0.5 and
// range 6000 to 6999 positions of positions.h. The input texts are then overwritten, so each row
// built here echoes "100.0", ".5" and "9" whatever R, e and p were. The "9" is range position 8
// written 1-based.
ResultRow accepted(std::string id, double R = 100, int e = 14, int p = 8) {
    auto estimation = estimate(R, e, p);
    EXPECT_TRUE(estimation);
    ResultRow row = acceptedRow("100.0", R, e, p, estimation.value());
    row.id = std::move(id);
    row.elasticityInput = ".5";
    row.rangeInput = "9";
    return row;
}

// Builds a row rejected for an unreadable revenue, which is kept verbatim. Setting
// elasticityPosition makes the elasticity column show 0.5 in the expected output even though the
// row was rejected, while the range column stays empty although its input is "9".
ResultRow rejected(std::string id, std::string revenue) {
    ResultRow row = rejectedRow(Status::NotANumber, std::move(revenue), "0.5", "9");
    row.id = std::move(id);
    row.elasticityPosition = 14;
    return row;
}

// Calls the writer in the order start, then append for each row with the row's index, then finish,
// and joins the pieces. The "batch" input shows up under "inputs" in JSON, withId decides whether
// an id column is written, and extras name the columns that follow the result columns.
std::string document(Format format, const std::vector<ResultRow>& rows, bool withId = true,
                     std::vector<std::string> extras = {}) {
    const ResultWriter writer(format, DocumentInfo{{{"batch", "cases.csv"}}, withId, std::move(extras)});
    std::string out = writer.start();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        writer.append(out, rows[i], i);
    }
    return out + writer.finish();
}

// The "about" object's members, as the notes give them.
std::string aboutNotes() {
    // The pairs are joined without any escaping, so the expected text matches only notes that need
    // no JSON escapes.
    std::string out;
    for (const auto& [name, note] : modelNotes()) {
        out += (out.empty() ? "\"" : ",\"") + std::string(name) + "\":\"" + std::string(note) + '"';
    }
    return out;
}

// These are the cells after the id of an accepted row. The range name keeps its padding spaces
// unquoted, and the bound is empty for this middle range. The tax_exceeds_income cell appears here
// as FALSE, while the cell text checked in the Cells tests is "false".
constexpr const char* acceptedFields =
    "ok,100,0.5,9, 6000 to  6999,6500,609,609.,0.09380341880341879,0.13298858436630887,0.11244140249594692,1124,"
    "1124 hppm.,0.01724708887618164,172,172 hppm.,,FALSE,100.0,.5,9";

struct DocumentCase {
    const char* name;
    Format format;
    std::vector<ResultRow> rows;
    std::string expected;
    std::vector<std::string> extras{};
};

class Documents : public testing::TestWithParam<DocumentCase> {};

TEST_P(Documents, WriteEveryRowInItsFormat) {
    EXPECT_EQ(document(GetParam().format, GetParam().rows, true, GetParam().extras), GetParam().expected);
}

// Holds 22 columns with id first. The Cells tests below index them in the same order: 9 tax_rate,
// 12 progressivity_hppm, 17 bound and 18 tax_exceeds_income.
const std::string csvHeader =
    "id,status,revenue,elasticity,range,range_name,range_income,burden,burden_text,tax_rate,average_tax_rate,"
    "progressivity,progressivity_hppm,progressivity_text,redistribution,redistribution_hppm,redistribution_text,"
    "bound,tax_exceeds_income,revenue_input,elasticity_input,range_input";

INSTANTIATE_TEST_SUITE_P(
    Formats, Documents,
    testing::Values(
        DocumentCase{"csv",
                     Format::Csv,
                     {accepted("a"), rejected("b,\"c\"\nd", "x y")},
                     csvHeader + "\na," + acceptedFields +
                         "\n\"b,\"\"c\"\"\nd\",not_a_number,,0.5,,,,,,,,,,,,,,,,x y,0.5,9\n"},
        // A batch's own columns follow every result column, also on a bad row.
        DocumentCase{"csv_extras",
                     Format::Csv,
                     {[] {
                          // Extras are written after the result columns and quoted by the same
                          // rules, as "x,y" and the header name "note,1" show.
                          ResultRow row = accepted("a");
                          row.extras = {"North", "x,y"};
                          return row;
                      }(),
                      [] {
                          // A default row with only BadRow set writes an empty id and an empty
                          // cell for each column, the extras included.
                          ResultRow row;
                          row.status = Status::BadRow;
                          return row;
                      }()},
                     csvHeader + ",label,\"note,1\"\na," + acceptedFields +
                         ",North,\"x,y\"\n,bad_row,,,,,,,,,,,,,,,,,,,,,,\n",
                     {"label", "note,1"}},
        DocumentCase{
            "tsv",
            Format::Tsv,
            {rejected("t\ta\\b\r\n", "1")},
            "id\tstatus\trevenue\telasticity\trange\trange_name\trange_income\tburden\tburden_text\ttax_rate\t"
            "average_tax_rate\tprogressivity\tprogressivity_hppm\tprogressivity_text\tredistribution\t"
            "redistribution_hppm\tredistribution_text"
            "\tbound\ttax_exceeds_income\trevenue_input\telasticity_input\trange_input\n"
            "t\\ta\\\\b\\r\\n\tnot_a_number\t\t0.5\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t1\t0.5\t9\n"},
        // Control characters are escaped, bytes that are not UTF-8 become U+FFFD.
        DocumentCase{
            "jsonl",
            Format::JsonLines,
            {rejected("q\"\\\x01\xC3\xA9\xFF\xED\xA0\x80", "1")},
            "{\"id\":\"q\\\"\\\\\\u0001\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\","
            "\"status\":\"not_a_number\",\"revenue\":null,\"elasticity\":0.5,\"range\":null,"
            "\"range_name\":null,\"range_income\":null,\"burden\":null,\"burden_text\":null,\"tax_rate\":null,"
            "\"average_tax_rate\":null,\"progressivity\":null,\"progressivity_hppm\":null,"
            "\"progressivity_text\":null,\"redistribution\":null,\"redistribution_hppm\":null,"
            "\"redistribution_text\":null,\"bound\":null,\"tax_exceeds_income\":null,\"revenue_input\":\"1\","
            "\"elasticity_input\":\"0.5\",\"range_input\":\"9\"}\n"},
        // A bad row's inputs were never read: they are absent, not empty.
        DocumentCase{
            "bad_row",
            Format::JsonLines,
            {[] {
                // The rejected rows above keep their inputs as strings; here the input columns and
                // the extra label are null.
                ResultRow row;
                row.status = Status::BadRow;
                row.id = "x";
                return row;
            }()},
            "{\"id\":\"x\",\"status\":\"bad_row\",\"revenue\":null,\"elasticity\":null,\"range\":null,"
            "\"range_name\":null,\"range_income\":null,\"burden\":null,\"burden_text\":null,\"tax_rate\":null,"
            "\"average_tax_rate\":null,\"progressivity\":null,\"progressivity_hppm\":null,"
            "\"progressivity_text\":null,\"redistribution\":null,\"redistribution_hppm\":null,"
            "\"redistribution_text\":null,\"bound\":null,\"tax_exceeds_income\":null,\"revenue_input\":null,"
            "\"elasticity_input\":null,\"range_input\":null,\"label\":null}\n",
            {"label"}},
        DocumentCase{"json_empty",
                     Format::Json,
                     {},
                     "{\"model\":\"Levora\",\"version\":\"1.01\",\"about\":{" + aboutNotes() +
                         "},\"inputs\":{\"batch\":\"cases.csv\"},\"rows\":[\n]}\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// Written without an id column, so no "id" key appears. Rows are objects joined by a comma and
// line break inside "rows", and numeric cells are bare JSON numbers while range_name and
// burden_text are strings.
TEST(Documents, JsonRowsAreSeparatedAndTyped) {
    const std::string out = document(Format::Json, {accepted("1"), accepted("2")}, false);
    EXPECT_NE(
        out.find(
            "\"rows\":[\n{\"status\":\"ok\",\"revenue\":100,\"elasticity\":0.5,\"range\":9,"
            "\"range_name\":\" 6000 to  6999\",\"range_income\":6500,\"burden\":609,\"burden_text\":\"609.\""),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("\"range_input\":\"9\"},\n{\"status\""), std::string::npos) << out;
    EXPECT_EQ(out.find("\"id\""), std::string::npos);
}

// The written text of each number column must parse back with strtod to exactly the double the
// estimate computed, so no digits may be lost; columns 11 and 14 hold g and d.
TEST(Cells, NumbersReadBackToTheSameDouble) {
    const auto estimation = estimate(150.1235, 3, 0);
    ASSERT_TRUE(estimation);
    const auto row = cells(acceptedRow("150.1235", 150.1235, 3, 0, estimation.value()));
    const EstimationNumbers& n = estimation->numbers;
    const std::array<std::pair<std::size_t, double>, 4> numbers = {
        {{9, n.TaxRate}, {10, n.AverageTaxRate}, {11, n.g}, {14, n.d}}};
    for (const auto& [column, value] : numbers) {
        EXPECT_EQ(row.at(column).kind, Cell::Kind::Number);
        EXPECT_EQ(std::strtod(row.at(column).text.c_str(), nullptr), value) << ColumnNames.at(column);
    }
}

// Covers four revenues, negative and tiny included, with every elasticity position at range
// position 8. For each, the hppm cell followed by " hppm." must equal the estimate's text.
TEST(Cells, HppmAreTheWholeNumbersOfTheTexts) {
    for (const double R : {100.0, -100.0, 0.0001, 202.9413}) {
        for (int e = 0; e < ElasticityCount; ++e) {
            const auto estimation = estimate(R, e, 8);
            ASSERT_TRUE(estimation);
            const auto row = cells(acceptedRow("", R, e, 8, estimation.value()));
            EXPECT_EQ(row.at(12).text + " hppm.", estimation->ProgressivityText) << R << ' ' << e;
            EXPECT_EQ(row.at(15).text + " hppm.", estimation->RedistributionText) << R << ' ' << e;
        }
    }
}

// Traced from the table: with R 100, position 0 is "upper" and 24 is "lower", and R -100 swaps
// them. Position 8 leaves the cell empty with kind Empty. With R 200 at elasticity position 0, the
// tax exceeds income at positions 0 and 1.
TEST(Cells, BoundAndTaxAboveIncomeAreColumnsOfTheirOwn) {
    // The revenue, elasticity and range position, and the two cells.
    const std::vector<std::tuple<double, int, int, const char*, const char*>> rows = {
        {100, 14, 0, "upper", "false"},   {100, 14, 24, "lower", "false"}, {-100, 14, 0, "lower", "false"},
        {-100, 14, 24, "upper", "false"}, {100, 14, 8, "", "false"},       {200, 0, 1, "", "true"},
        {200, 0, 0, "upper", "true"}};
    for (const auto& [R, e, p, bound, exceeds] : rows) {
        const auto row = cells(acceptedRow("", R, e, p, estimate(R, e, p).value()));
        EXPECT_EQ(row.at(17).text, bound) << R << ' ' << p;
        EXPECT_EQ(row.at(17).kind, *bound == '\0' ? Cell::Kind::Empty : Cell::Kind::Text);
        EXPECT_EQ(row.at(18).text, exceeds) << R << ' ' << e << ' ' << p;
    }
}

// Ids with wide CJK characters, a 30-character run and control characters must not shift columns.
// Each "609." burden must end at the same display width as the header's "Tax burden (won)", and no
// control byte may reach the output.
TEST(TextTable, KeepsColumnsAlignedForWideAndLongIds) {
    const std::string out = document(Format::Text, {accepted("a"), accepted("\xE4\xB8\xAD\xE6\x96\x87"),
                                                    accepted(std::string(30, 'x')),
                                                    accepted("\x1B]0;t\x07\tz\r\x7F"), rejected("b", "100,5")});
    EXPECT_EQ(out.find_first_of("\x1B\x07\t\r\x7F"), std::string::npos)
        << "a control character reaches the terminal";
    const std::size_t head = out.find("Id ");
    // 16 is the length of "Tax burden (won)", so the width runs from the header's "Id " to the end
    // of that title.
    const std::size_t burdenEnd = displayWidth(out.substr(head, out.find("Tax burden (won)") + 16 - head));
    std::size_t lines = 0;
    for (std::size_t at = out.find("609."); at != std::string::npos; at = out.find("609.", at + 1)) {
        // Measures the width from the start of the line holding this "609." to its end; the four
        // accepted rows give four matches.
        EXPECT_EQ(displayWidth(out.substr(out.rfind('\n', at) + 1, at + 4 - out.rfind('\n', at) - 1)), burdenEnd);
        ++lines;
    }
    EXPECT_EQ(lines, 4U);
    EXPECT_NE(
        out.find("b              100,5         0.5  9                   rejected: the revenue is not a number"),
        std::string::npos)
        << out;
}

// CJK and Hangul take 2 columns per character and a combining accent takes 0. Halfwidth katakana
// takes 1, each byte that is no UTF-8 takes 1, and the character beyond the BMP takes 2.
TEST(TextTable, CountsTheColumnsACharacterTakes) {
    // ASCII, CJK, a combining accent, Hangul, halfwidth katakana, bytes that are no UTF-8, CJK extension B.
    const std::array<std::string_view, 7> texts = {
        "abc",      "\xE4\xB8\xAD\xE6\x96\x87", "e\xCC\x81", "\xEA\xB0\x80", "\xEF\xBD\xB1",
        "\xFF\xFE", "\xF0\xA0\x80\x80"};
    const std::array<std::size_t, 7> widths = {3, 4, 1, 2, 1, 2, 2};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(displayWidth(texts.at(i)), widths.at(i)) << texts.at(i);
    }
}

// Whole numbers print as digits up to 99999, 100000 switches to the exponent form, and negative
// zero keeps its minus.
TEST(Cells, WholeNumbersAreTheirDigitsAndZeroKeepsItsSign) {
    EXPECT_EQ(shortestText(-610), "-610");
    EXPECT_EQ(shortestText(99999), "99999");
    EXPECT_EQ(shortestText(100000), "1e+05");
    EXPECT_EQ(shortestText(-0.0), "-0");
    EXPECT_EQ(shortestText(0.0), "0");
}

// The status values 0 to 8 map in declaration order to these names, and each has a non-empty
// message.
TEST(Statuses, AreWrittenInTheWindowsOrderOfChecks) {
    const std::array<std::string_view, 9> names = {"ok",        "not_a_number",  "zero",
                                                   "too_large", "no_elasticity", "unknown_elasticity",
                                                   "no_range",  "unknown_range", "bad_row"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(statusName(static_cast<Status>(i)), names.at(i));
        EXPECT_FALSE(statusMessage(static_cast<Status>(i)).empty());
    }
}

// Format names are matched exactly, so "CSV" in capitals and the empty name give no format.
TEST(Formats, AreNamed) {
    EXPECT_EQ(formatNamed("jsonl"), Format::JsonLines);
    EXPECT_EQ(formatNamed("text"), Format::Text);
    EXPECT_EQ(formatNamed("CSV"), std::nullopt);
    EXPECT_EQ(formatNamed(""), std::nullopt);
}

} // namespace
} // namespace levora::report
