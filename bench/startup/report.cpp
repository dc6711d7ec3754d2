// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include <iomanip>
#include <sstream>

namespace levora::bench {

namespace {

// Column widths for std::setw. A longer name or figure pushes the columns after it to the right;
// it is not cut.
constexpr int nameWidth = 40;
constexpr int figureWidth = 26;

// "-" marks a side that has no samples.
std::string describeSamples(const std::vector<double>& samples, int decimals) {
    const auto summary = summarize(samples);
    return summary ? describe(*summary, decimals) : std::string("-");
}

} // namespace

// std::fixed with the precision applies to all three numbers. Median 183.44, minimum 170.1 and
// maximum 220.3 with decimals 1 print "183.4 (170.1-220.3)".
std::string describe(const Summary& summary, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << summary.median << " (" << summary.minimum << '-'
         << summary.maximum << ')';
    return text.str();
}

// A zero bare median also gives nothing, so there is never a division by zero.
std::optional<double> medianRatio(const std::vector<double>& levora, const std::vector<double>& bare) {
    const auto top = summarize(levora);
    const auto bottom = summarize(bare);
    if (!top || !bottom || bottom->median == 0) {
        return std::nullopt;
    }
    return top->median / bottom->median;
}

// A ratio equal to the goal counts as met: 1.50 against goal 1.5 prints "met". The precision of 2
// formats the goal as well.
std::string judge(double ratio, std::optional<double> goal) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << ratio << " x";
    if (goal) {
        text << ", goal <= " << *goal << " x: " << (ratio <= *goal ? "met" : "MISSED");
    }
    return text.str();
}

// The header row leaves the name column blank. Each row shows "-" as its ratio when either side
// has no samples.
void printSection(std::ostream& out, const Section& section) {
    out << section.heading << '\n'
        << std::left << std::setw(nameWidth) << "" << std::setw(figureWidth) << section.subject
        << std::setw(figureWidth) << "bare" << section.subject << " / bare\n";
    for (const auto& row : section.rows) {
        const auto ratio = medianRatio(row.levora, row.bare);
        out << std::left << std::setw(nameWidth) << row.name << std::setw(figureWidth)
            << describeSamples(row.levora, section.decimals) << std::setw(figureWidth)
            << describeSamples(row.bare, section.decimals) << (ratio ? judge(*ratio, section.goal) : "-") << '\n';
    }
}

} // namespace levora::bench
