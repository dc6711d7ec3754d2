// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/distribution_rows.h"

#include "levora/model_tables.h"

#include <cstddef>

namespace levora::report {
namespace {

// Builds accepted result rows from model output, each through acceptedRow: one per range at a
// fixed elasticity, one per elasticity at a fixed range, or all of both. appendDistribution serves
// the first and the grid; its flag records the elasticity name as an input only for the
// distribution, leaving grid rows without one.
void appendDistribution(std::vector<ResultRow>& rows, const std::string& revenueText, double R,
                        const Distribution& ranges, bool elasticityGiven) {
    for (std::size_t p = 0; p < ranges.rows.size(); ++p) {
        rows.push_back(
            acceptedRow(revenueText, R, ranges.ElasticityPosition, static_cast<int>(p), ranges.rows[p]));
        if (elasticityGiven) {
            // The input is recorded as the elasticity's name, not the text the user typed.
            rows.back().elasticityInput = std::string(ElasticityName(ranges.ElasticityPosition));
        }
    }
}

} // namespace

std::vector<ResultRow> distributionRows(const std::string& revenueText, double R, const Distribution& ranges) {
    std::vector<ResultRow> rows;
    rows.reserve(ranges.rows.size());
    appendDistribution(rows, revenueText, R, ranges, true);
    return rows;
}

std::vector<ResultRow> profileRows(const std::string& revenueText, double R, const ElasticityProfile& profile) {
    std::vector<ResultRow> rows;
    rows.reserve(profile.rows.size());
    for (std::size_t e = 0; e < profile.rows.size(); ++e) {
        rows.push_back(acceptedRow(revenueText, R, static_cast<int>(e), profile.RangePosition, profile.rows[e]));
        // The range input is the 1-based number: position 4 gives "5".
        rows.back().rangeInput = std::to_string(profile.RangePosition + 1);
    }
    return rows;
}

std::vector<ResultRow> gridRows(const std::string& revenueText, double R, const DistributionGrid& grid) {
    std::vector<ResultRow> rows;
    rows.reserve(static_cast<std::size_t>(ElasticityCount) * static_cast<std::size_t>(RangeCount));
    for (const Distribution& ranges : grid.byElasticity) {
        appendDistribution(rows, revenueText, R, ranges, false);
    }
    return rows;
}

} // namespace levora::report
