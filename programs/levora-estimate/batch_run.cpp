// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_run.h"

#include "cases.h"

#include <algorithm>
#include <deque>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace levora::cli {
namespace {

// What one chunk's task hands back to the main thread: its rows already formatted by the writer,
// one message line per bad row, the count of rejected rows and the first revenue hint.
struct ChunkResult {
    std::string rows;
    std::string messages;
    std::size_t rejected = 0;
    std::string hint; // the first revenue hint of the chunk
};

// Counts a rejected row and keeps the chunk's first hint on a rejected revenue.
void tally(ChunkResult& result, report::Status status, const std::optional<std::string>& revenue,
           const NumberFormat& userFormat) {
    // Every status other than Ok counts, BadRow included, so the summary's rejected count covers
    // bad rows too.
    if (status != report::Status::Ok) {
        ++result.rejected;
    }
    if (status == report::Status::NotANumber && result.hint.empty()) {
        result.hint = revenueHint(revenue.value_or(""), userFormat);
    }
}

// The cases are taken by value so that the task owns them on its own thread. firstIndex is the
// batch-wide index of the chunk's first case, so row numbers run on across chunks. The writer and
// the number format are shared by reference with every task running at once.
ChunkResult runChunk(std::vector<BatchCase> cases, std::size_t firstIndex, const report::ResultWriter& writer,
                     const NumberFormat& userFormat, bool comparing) {
    ChunkResult result;
    // A CSV row is about 200 bytes: room for the chunk's rows at once spares
    // the copies of a growing buffer.
    constexpr std::size_t bytesPerRow = 256;
    result.rows.reserve(cases.size() * bytesPerRow);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        BatchCase& next = cases[i];
        if (next.bad()) {
            result.messages += "line " + std::to_string(next.line) + ": " + next.problem + '\n';
        }
        if (comparing) {
            const report::ComparisonRow row = comparisonRow(next);
            // The hint is drawn from the rejected side's revenue: the reform's when the reform was
            // rejected, else the current one.
            const bool reform = row.rejectedSide == report::Side::Reform;
            tally(result, row.status, reform ? row.reformRevenueInput : row.revenueInput, userFormat);
            writer.append(result.rows, row, firstIndex + i);
        } else {
            const report::ResultRow row = resultRow(next);
            tally(result, row.status, row.revenueInput, userFormat);
            writer.append(result.rows, row, firstIndex + i);
        }
    }
    return result;
}

// Zero asks for one worker per core; hardware_concurrency may report 0, so at least one is used.
unsigned workerCount(unsigned asked) {
    if (asked != 0) {
        return asked;
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace

report::ResultRow resultRow(BatchCase& next) {
    report::ResultRow row;
    // A bad row's inputs could not be read: they are absent, not empty texts.
    row.status = report::Status::BadRow;
    // The row starts as a bad row; a usable case replaces it wholly with the decided row, and only
    // then are the id and extras moved in, for either kind.
    if (!next.bad()) {
        row = decide(next.revenue, next.elasticity, next.range);
    }
    row.id = std::move(next.id);
    row.extras = std::move(next.extras);
    return row;
}

report::ComparisonRow comparisonRow(BatchCase& next) {
    report::ComparisonRow row;
    row.status = report::Status::BadRow;
    if (!next.bad()) {
        // The case's fields are moved, as the case is not used again; the range is passed as it
        // is.
        row = decideComparison({std::move(next.revenue), std::move(next.elasticity), std::move(next.reformRevenue),
                                std::move(next.reformElasticity)},
                               next.range);
    }
    row.id = std::move(next.id);
    row.extras = std::move(next.extras);
    return row;
}

BatchSummary runBatch(BatchInput& input, const report::ResultWriter& writer, const TextSink& out,
                      const TextSink& messages, const BatchSettings& settings) {
    const std::size_t chunkSize = std::max<std::size_t>(1, settings.casesPerChunk);
    // Two chunks a worker keep every core busy while the oldest is written.
    const std::size_t inFlightLimit = 2 * std::size_t{workerCount(settings.threads)};

    BatchSummary summary;
    std::string hint;
    std::deque<std::future<ChunkResult>> inFlight;
    // Waiting on the front future writes rows and messages in input order even when later chunks
    // finish first; get rethrows a task's exception. The first hint in input order is kept.
    const auto writeOldest = [&] {
        ChunkResult done = inFlight.front().get();
        inFlight.pop_front();
        if (!done.messages.empty()) {
            messages(done.messages);
        }
        if (hint.empty()) {
            hint = std::move(done.hint);
        }
        out(done.rows);
        summary.rejected += done.rejected;
    };

    out(writer.start());
    bool more = true;
    while (more) {
        std::vector<BatchCase> cases;
        cases.reserve(chunkSize);
        // A short final chunk is still sent; a false read ends the outer loop after it.
        while (cases.size() < chunkSize) {
            BatchCase next;
            more = input.read(next);
            if (!more) {
                break;
            }
            cases.push_back(std::move(next));
        }
        if (cases.empty()) {
            break;
        }
        const std::size_t firstIndex = summary.cases;
        summary.cases += cases.size();
        inFlight.push_back(std::async(std::launch::async, runChunk, std::move(cases), firstIndex,
                                      std::cref(writer), std::cref(settings.userFormat), input.comparing()));
        // Writing the oldest chunk here holds back reading, which is what keeps memory flat.
        if (inFlight.size() >= inFlightLimit) {
            writeOldest();
        }
    }
    while (!inFlight.empty()) {
        writeOldest();
    }
    out(writer.finish());
    // The hint is printed once, after the writer's finish.
    if (!hint.empty()) {
        messages(hint + '\n');
    }
    return summary;
}

} // namespace levora::cli
