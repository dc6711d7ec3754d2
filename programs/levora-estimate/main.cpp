// SPDX-License-Identifier: GPL-3.0-or-later
// levora-estimate: Levora's tax model from the command line. One request, a
// table of every income range or every elasticity, the whole grid, a reform
// compared with a baseline range by range, or a batch
// of cases read as CSV, written as text, CSV, TSV, JSON or JSON lines.
// Exit status: 0 every case accepted, 1 some case rejected (the output is
// still complete), 2 a usage error, 3 the input could not be read or the
// output written. See levora-estimate(1).

#include "batch_input.h"
#include "batch_run.h"
#include "levora/model_tables.h"
#include "levora/report/comparison_rows.h"
#include "levora/report/writer.h"
#include "options.h"
#include "requests.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <langinfo.h>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace levora::cli {
namespace {

// The statuses that run and its helpers return; main also gives 3 itself when flushing fails or an
// exception escapes.
constexpr int exitAccepted = 0;
constexpr int exitRejected = 1;
constexpr int exitUsage = 2;
constexpr int exitFailure = 3;

// Empty text writes nothing. A short write throws, and main turns the exception into status 3.
void writeTo(std::FILE* stream, std::string_view text) {
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
        throw std::runtime_error(std::string("cannot write the output: ") + std::strerror(errno));
    }
}

// No newline is added here, so every caller ends its text with one.
void message(std::string_view text) {
    writeTo(stderr, "levora-estimate: ");
    writeTo(stderr, text);
}

// Writes the one-line problem, then the whole usage text, both to standard error, and gives status
// 2.
int usageError(std::string_view problem) {
    message(std::string(problem) + '\n');
    writeTo(stderr, usageText());
    return exitUsage;
}

// Range numbers below 10 get one more leading space so their names line up with two-digit ones: "
// 7  name" against "  12  name".
std::string lists() {
    std::string out = "Elasticities:\n";
    for (int e = 0; e < ElasticityCount; ++e) {
        out += "  " + std::string(ElasticityName(e)) + '\n';
    }
    out += "Income ranges (won):\n";
    for (int i = 1; i <= RangeCount; ++i) {
        out += (i < 10 ? "   " : "  ") + std::to_string(i) + "  " + std::string(RangeName(i)) + '\n';
    }
    return out;
}

// The number format of the user's locale (LC_ALL, LC_NUMERIC, LANG), read
// without changing the program's own locale, for the hint on a revenue
// written in it.
class UserNumberFormat {
public:
    // newlocale with "" takes the numeric category from the environment. When it fails, the
    // defaults "." and no grouping stay. The strings from nl_langinfo_l are copied into the
    // members before freelocale.
    UserNumberFormat() {
        const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
        if (locale == nullptr) {
            return;
        }
        decimal_ = nl_langinfo_l(RADIXCHAR, locale);
        group_ = nl_langinfo_l(THOUSEP, locale);
        freelocale(locale);
    }
    [[nodiscard]] NumberFormat format() const { return {decimal_, group_}; }

private:
    std::string decimal_ = ".";
    std::string group_;
};

// The static locals mean the locale is read once, on the first call, and every later hint shares
// that format.
const NumberFormat& userFormat() {
    static const UserNumberFormat user;
    static const NumberFormat format = user.format();
    return format;
}

// Each line of the note, prefixed with the program's name.
void tell(std::string_view lines) {
    // end is the newline's index, or the last character when none is left. For "a\nb", the first
    // pass writes "a\n". The second finds no newline, so end is 0 and it writes "b". Each piece
    // gets its own prefix.
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size() - 1);
        message(lines.substr(0, end + 1));
        lines.remove_prefix(end + 1);
    }
}

// The note goes to standard error before the document goes to standard output. The status is
// judged by the first row alone, as rejectionNote judges it.
int runComparison(const Options& options) {
    const report::ComparisonInputs given = comparisonInputs(options);
    const auto rows = compareRows(given);
    tell(rejectionNote(rows, userFormat()));
    writeTo(stdout, report::comparisonDocument(options.format, given, rows));
    return rows.front().status == report::Status::Ok ? exitAccepted : exitRejected;
}

// Any rejected row makes the status 1, but the document is still written with every row.
int runRequests(const Options& options) {
    const auto rows = requestRows(options);
    tell(rejectionNote(options, rows, userFormat()));
    int status = exitAccepted;
    for (const auto& row : rows) {
        if (row.status != report::Status::Ok) {
            status = exitRejected;
        }
    }
    writeTo(stdout, report::requestDocument(options.format, request(options), rows));
    return status;
}

// The deleter lets the unique_ptr close an opened batch file on every return and on exceptions.
// Standard input is never put in it, so it is never closed.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// No operand, or the operand "-", reads standard input.
int runBatchCommand(const Options& options) {
    const std::string name = options.operands.empty() ? std::string("-") : options.operands.front();
    std::unique_ptr<std::FILE, FileCloser> opened;
    std::FILE* file = stdin;
    if (name != "-") {
        opened.reset(std::fopen(name.c_str(), "rb"));
        if (!opened) {
            message("cannot read " + name + ": " + std::strerror(errno) + '\n');
            return exitFailure;
        }
        file = opened.get();
    }
    // The reader returns 0 at the end of the file. A read error that yields no bytes throws
    // instead, which main reports with status 3.
    BatchInput input(
        [file](std::span<char> buffer) {
            const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file);
            if (count == 0 && std::ferror(file) != 0) {
                throw std::runtime_error(std::string("cannot read the batch: ") + std::strerror(errno));
            }
            return count;
        },
        options.delimiter);
    // A header that cannot be used is a usage error (status 2), prefixed with the file name.
    if (const std::string problem = input.readHeader(); !problem.empty()) {
        return usageError(name + ": " + problem);
    }
    report::DocumentInfo info = documentInfo(options);
    // Columns the header names beyond the known ones are written back after the results. A header
    // with reform columns switches the writer to comparison columns.
    info.extraColumns = input.extraColumns();
    info.columns = input.comparing() ? report::Columns::Comparison : report::Columns::Results;
    const report::ResultWriter writer(options.format, std::move(info));
    // Results go straight to standard output and notes through tell. The settings keep the default
    // number of cases per chunk and pass the user's number format for hints.
    const auto summary = runBatch(
        input, writer, [](std::string_view text) { writeTo(stdout, text); }, tell,
        BatchSettings{0, BatchSettings{}.casesPerChunk, userFormat()});
    // Status 1 when at least one case in the batch was rejected.
    return summary.rejected == 0 ? exitAccepted : exitRejected;
}

int run(std::span<const std::string> arguments) {
    const auto parsed = parseOptions(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return usageError(error->message);
    }
    const auto& options = std::get<Options>(parsed);
    switch (options.mode) {
    case Mode::Help:
        writeTo(stdout, usageText());
        return exitAccepted;
    case Mode::Version:
        writeTo(stdout, "levora-estimate " + std::string(report::modelVersion()) + '\n');
        return exitAccepted;
    case Mode::Lists:
        writeTo(stdout, lists());
        return exitAccepted;
    case Mode::Batch:
        return runBatchCommand(options);
    case Mode::Compare:
        return runComparison(options);
    // Request, Table, ByElasticity and Grid all end here.
    default:
        return runRequests(options);
    }
}

} // namespace
} // namespace levora::cli

int main(int argc, char** argv) {
    try {
        const std::span<char*> given(argv, static_cast<std::size_t>(argc));
        // argv[0], the program's name, is skipped.
        const std::vector<std::string> arguments(given.begin() + 1, given.end());
        int status = levora::cli::run(arguments);
        // A write error on buffered output may only appear at the flush, so it is checked here and
        // turns even a successful run into status 3.
        if (std::fflush(stdout) != 0) {
            std::fprintf(stderr, "levora-estimate: cannot write the output: %s\n", std::strerror(errno));
            status = 3;
        }
        return status;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "levora-estimate: %s\n", failure.what());
    } catch (...) {
        std::fputs("levora-estimate: unexpected failure\n", stderr);
    }
    return 3;
}
