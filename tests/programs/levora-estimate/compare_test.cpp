// SPDX-License-Identifier: GPL-3.0-or-later
// levora-estimate --compare and comparing batches, run as a script runs them.
#include "levora/comparison.h"
#include "levora/report/comparison_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace levora::cli {
namespace {

struct ProgramRun {
    // Exit status of the program, or -1 if it never ran.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments (each without a single quote), the input on standard input.
ProgramRun run(const std::string& arguments, const std::string& input = "") {
    // Standard input and standard error go through files in the test's temporary directory, while
    // standard output is read from the pipe. The program path and the files are in single quotes,
    // which is why arguments must contain none.
    const std::string dir = testing::TempDir();
    std::ofstream(dir + "compare-in") << input;
    const std::string command = std::string("'") + LEVORA_ESTIMATE + "' " + arguments + " <'" + dir +
                                "compare-in' 2>'" + dir + "compare-err'";
    ProgramRun done;
    std::FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    // fread returning 0 marks the end of the program's output.
    for (std::size_t n = 0; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        done.out.append(buffer.data(), n);
    }
    // pclose waits for the program, and WEXITSTATUS extracts its exit code from the wait status.
    done.status = WEXITSTATUS(pclose(pipe));
    // Standard error is read only after pclose, once the program has finished writing the file.
    done.err = (std::stringstream() << std::ifstream(dir + "compare-err").rdbuf()).str();
    return done;
}

// The parts of the text between separators, the empty ones too.
std::vector<std::string> split(const std::string& text, char separator) {
    // Starts with one empty part, so a text ending in a separator gets a final empty part. A CSV
    // with a header, 25 rows and a final line break thus splits into 27 parts.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

TEST(Compare, EveryNumberReadsBackToTheEnginesDouble) {
    const ProgramRun done = run("--compare 100 0.3 100 -0.4 --format csv");
    ASSERT_EQ(done.status, 0) << done.err;
    // The engine's own comparison for the same request, elasticity positions 12 and 5 standing for
    // the 0.3 and -0.4 on the command line.
    const auto expected = compare({100, 12}, {100, 5});
    ASSERT_TRUE(expected);
    const auto all = split(done.out, '\n');
    ASSERT_EQ(all.size(), 27U);
    // The CSV header must equal the comparison column names without the first one.
    const std::vector<std::string> names(report::ComparisonColumnNames.begin() + 1,
                                         report::ComparisonColumnNames.end());
    ASSERT_EQ(split(all.front(), ','), names);
    using R = RangeComparison;
    // Each checked column paired with the engine value for its row. The last three are
    // whole-comparison figures, repeated in every row.
    const std::vector<std::pair<std::string, std::function<double(const R&)>>> numbers = {
        {"tax", &R::Tax},
        {"tax_reform", &R::TaxReform},
        {"tax_change", &R::TaxChange},
        {"tax_rate", &R::TaxRate},
        {"tax_rate_reform", &R::TaxRateReform},
        {"tax_rate_change", &R::TaxRateChange},
        {"net_income_change", [](const R& r) { return r.NetIncomeChange.value_or(NAN); }},
        {"average_tax_rate_change", [&](const R&) { return expected->AverageTaxRateChange; }},
        {"progressivity_hppm_change", [&](const R&) { return double(expected->ProgressivityHppmChange); }},
        {"redistribution_hppm_reform", [&](const R&) { return double(expected->RedistributionHppmReform); }},
    };
    for (std::size_t p = 0; p < expected->rows.size(); ++p) {
        const auto row = split(all.at(p + 1), ',');
        ASSERT_EQ(row.size(), names.size()) << all.at(p + 1);
        for (const auto& [name, value] : numbers) {
            const std::string& cell =
                row.at(static_cast<std::size_t>(std::ranges::find(names, name) - names.begin()));
            // strtod must give back exactly the engine's double, so the CSV text must keep every
            // digit needed to round-trip.
            EXPECT_EQ(std::strtod(cell.c_str(), nullptr), value(expected->rows.at(p))) << name << " of " << p + 1;
        }
    }
}

TEST(Compare, AnswersEveryRequestAsAScriptExpects) {
    const std::string both = "id,revenue,elasticity,range,elasticity_reform,revenue_reform\n";
    // One invocation with its standard input, expected exit code, expected start of standard
    // error, and a line that must appear whole in standard output (empty to skip).
    const struct {
        std::string arguments;
        std::string input;
        int status;
        std::string err;  // the start of standard error
        std::string line; // a line of standard output
    } cases[] = {
        {"--compare 100 0.3 100 -0.4", "", 0, "", "Ranges 1 to 15 pay more, ranges 16 to 25 pay less."},
        {"--compare 100 0.3 150 0.3", "", 0, "", "Every range pays more."},
        {"--compare 100 0.3 100,5 -0.4 --format csv", "", 1,
         "levora-estimate: every row is rejected: the reform revenue is not a number\n"
         "levora-estimate: the revenue is read with \".\" as the decimal separator and no grouping: write "
         "\"100.5\"",
         "not_a_number,7,,,100,0.3,,-0.4,,,,,,,,,,,,,,,,,,,,,100,0.3,,\"100,5\",-0.4"},
        {"--compare abc 0.3 1e9 -0.4 --format csv", "", 1,
         "levora-estimate: every row is rejected: the baseline revenue is not a number", ""},
        {"--compare 100 0.35 100 -0.4 --format tsv", "", 1,
         "levora-estimate: every row is rejected: the baseline elasticity must be one of", ""},
        {"--batch --format csv", both + "a,100,0.3,16,-0.4,100\nb,100,0.3,1,0.3,0\n", 1, "",
         "b,zero,1,,,100,0.3,,0.3,,,,,,,,,,,,,,,,,,,,,100,0.3,1,0,0.3"},
        {"--batch", "id,revenue,elasticity,range,revenue_reform\n", 2,
         "levora-estimate: -: the first line must be a header naming the columns id, revenue, elasticity and "
         "range: a comparison needs both \"revenue_reform\" and \"elasticity_reform\"",
         ""},
    };
    // Exit 0 is success and 2 a refused header. Exit 1 comes when every row is rejected, and also
    // for a batch where one of its two rows has revenue 0. Standard error is compared by prefix
    // only.
    for (const auto& c : cases) {
        const ProgramRun done = run(c.arguments, c.input);
        EXPECT_EQ(done.status, c.status) << c.arguments;
        EXPECT_EQ(done.err.substr(0, c.err.size()), c.err) << c.arguments;
        const auto all = split(done.out, '\n');
        EXPECT_TRUE(c.line.empty() || std::find(all.begin(), all.end(), c.line) != all.end()) << done.out;
    }
    // A batch's case is the same comparison as --compare's row for its range.
    const auto table = split(run("--compare 100 0.3 100 -0.4 --format csv").out, '\n');
    const auto batch = split(run("--batch --format csv", both + "a,100,0.3,16,-0.4,100\n").out, '\n');
    ASSERT_EQ(batch.size(), 3U);
    const auto batchRow = split(batch.at(1), ',');
    const auto tableRow = split(table.at(16), ',');
    constexpr std::ptrdiff_t results = 28;
    // The batch row starts with the id, so its fields from index 1 must equal the table row's
    // first 28 fields.
    EXPECT_TRUE(std::equal(tableRow.begin(), tableRow.begin() + results, batchRow.begin() + 1)) << batch.at(1);
}

} // namespace
} // namespace levora::cli
