// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/comparison_rows.h"

#include "comparison_cell_visit.h"
#include "levora/model_tables.h"
#include "levora/number_chars.h"

#include <array>
#include <charconv>
#include <utility>

namespace levora::report {
namespace {

// "range 7 pays more", "ranges 1 to 15 pay the same".
std::string runWords(const RangeRun& run) {
    // Builds the rows of a baseline-against-reform comparison, one per income range, all sharing
    // one Comparison, and writes them out. comparisonDocument runs the rows through a ResultWriter
    // (start, one append per row, finish) and, for text output only, adds a summary of the
    // averages and a sentence naming which ranges pay more, less or the same. Rejected inputs that
    // belong to one scenario get their messages marked as baseline or reform.
    const bool one = run.First == run.Last;
    std::string words = one ? "range " + std::to_string(run.First)
                            : "ranges " + std::to_string(run.First) + " to " + std::to_string(run.Last);
    // A single-range run takes the singular verb: First 7, Last 7, Move More gives "range 7 pays
    // more".
    words += one ? " pays " : " pay ";
    switch (run.Move) {
    case TaxMove::More:
        return words + "more";
    case TaxMove::Less:
        return words + "less";
    case TaxMove::Same:
        break;
    }
    return words + "the same";
}

// True for the statuses about a revenue or an elasticity, which each scenario has its own of;
// range statuses, Ok and the rest get no side word.
bool isSideInput(Status status) {
    switch (status) {
    case Status::NotANumber:
    case Status::Zero:
    case Status::TooLarge:
    case Status::NoElasticity:
    case Status::UnknownElasticity:
        return true;
    default:
        return false;
    }
}

// A text right-aligned in `width` columns (the texts here are ASCII).
std::string padded(const std::string& text, std::size_t width) {
    // A text longer than the width is kept whole, not cut.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto result = chars::writeFixed(buffer.data(), buffer.data() + buffer.size(), value, decimals);
    // Only the characters written, up to result.ptr, make up the string.
    return {buffer.data(), result.ptr};
}

// The summary under the text table: A, B and the change of the average tax
// rate, the progressivity and the redistribution.
std::string summaryLines(const Comparison& c) {
    constexpr std::size_t labelWidth = 16;
    constexpr std::size_t width = 13;
    const auto line = [&](std::string label, const std::array<std::string, 3>& values) {
        // resize pads a short label with spaces and cuts a long one; "Average tax rate" fills the
        // 16 exactly.
        label.resize(labelWidth, ' ');
        return label + padded(values[0], width) + padded(values[1], width) + padded(values[2], width) + '\n';
    };
    // Rates are fractions: 0.1234 is shown as "12.34 %", and their change in percentage points.
    const auto percent = [](double rate) { return fixed(rate * 100, 2) + " %"; };
    const auto hppm = [](long long value) { return std::to_string(value) + " hppm"; };
    return line("", {"A", "B", "Change"}) +
           line("Average tax rate", {percent(c.AverageTaxRate), percent(c.AverageTaxRateReform),
                                     fixed(c.AverageTaxRateChange * 100, 2) + " pp"}) +
           line("Progressivity",
                {hppm(c.ProgressivityHppm), hppm(c.ProgressivityHppmReform), hppm(c.ProgressivityHppmChange)}) +
           line("Redistribution",
                {hppm(c.RedistributionHppm), hppm(c.RedistributionHppmReform), hppm(c.RedistributionHppmChange)});
}

} // namespace

std::vector<Cell> cells(const ComparisonRow& row) {
    std::vector<Cell> out(ComparisonColumnCount + row.extras.size());
    // As for result rows, without an id column 0 stays a default Cell.
    std::size_t column = row.id ? 0 : 1;
    detail::visitCells(row, row.id.has_value(), row.extras.size(), [&](Cell::Kind kind, std::string_view text) {
        out.at(column++) = Cell{kind, std::string(text)};
    });
    return out;
}

std::string comparisonStatusMessage(Status status, Side side) {
    std::string message(statusMessage(status));
    if (isSideInput(status)) {
        // "the revenue …" becomes "the reform revenue …", "no elasticity …" "no baseline elasticity …".
        message.insert(message.find(' ') + 1, side == Side::Reform ? "reform " : "baseline ");
    }
    return message;
}

std::string whoPaysSentence(std::span<const RangeRun> runs) {
    if (runs.empty()) {
        return {};
    }
    // One run from the first to the last range covers every range and gets a sentence of its own.
    if (runs.size() == 1 && runs.front().First == 1 && runs.front().Last == RangeCount) {
        switch (runs.front().Move) {
        case TaxMove::More:
            return "Every range pays more.";
        case TaxMove::Less:
            return "Every range pays less.";
        case TaxMove::Same:
            break;
        }
        return "No range's tax changes.";
    }
    std::string sentence;
    for (const RangeRun& run : runs) {
        // Runs are joined by commas, e.g. "range 1 pays less, ranges 2 to 25 pay more".
        sentence += sentence.empty() ? "" : ", ";
        sentence += runWords(run);
    }
    // Each run's words begin with "range", so this upper-cases that r.
    sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    return sentence + '.';
}

std::vector<ComparisonRow> comparisonRows(const ComparisonInputs& given,
                                          const std::shared_ptr<const Comparison>& comparison) {
    // One row per range, each pointing at the same comparison; rangeInput is left unset.
    std::vector<ComparisonRow> rows(RangeCount);
    for (std::size_t p = 0; p < rows.size(); ++p) {
        ComparisonRow& row = rows[p];
        row.revenue = comparison->Baseline.Revenue;
        row.elasticityPosition = comparison->Baseline.ElasticityPosition;
        row.reformRevenue = comparison->Reform.Revenue;
        row.reformElasticityPosition = comparison->Reform.ElasticityPosition;
        row.rangePosition = static_cast<int>(p);
        row.revenueInput = given.revenue;
        row.elasticityInput = given.elasticity;
        row.reformRevenueInput = given.reformRevenue;
        row.reformElasticityInput = given.reformElasticity;
        row.comparison = comparison;
    }
    return rows;
}

DocumentInfo comparisonInfo(const ComparisonInputs& given) {
    DocumentInfo info;
    // The names the document lists the four inputs under, each with its text as given.
    info.inputs = {{"revenue", given.revenue},
                   {"elasticity", given.elasticity},
                   {"revenue_reform", given.reformRevenue},
                   {"elasticity_reform", given.reformElasticity}};
    info.columns = Columns::Comparison;
    return info;
}

std::string comparisonDocument(Format format, const ComparisonInputs& given, std::span<const ComparisonRow> rows) {
    const ResultWriter writer(format, comparisonInfo(given));
    std::string out = writer.start();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        writer.append(out, rows[i], i);
    }
    out += writer.finish();
    // The summary is read from the first row's comparison, which comparisonRows shares among all
    // rows; rows without one, as when the inputs were rejected, get no summary.
    if (format == Format::Text && !rows.empty() && rows.front().comparison) {
        const Comparison& comparison = *rows.front().comparison;
        out += '\n' + summaryLines(comparison) + '\n' + whoPaysSentence(taxMoves(comparison)) + '\n';
    }
    return out;
}

std::string comparisonDocument(Format format, const ComparisonInputs& given, const Comparison& comparison) {
    // make_shared copies the comparison so the rows can share ownership of it.
    const auto rows = comparisonRows(given, std::make_shared<const Comparison>(comparison));
    return comparisonDocument(format, given, rows);
}

} // namespace levora::report
