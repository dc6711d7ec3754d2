// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The result rows of the engine's many-row estimations, one accepted row an
// estimation, in the order levora-estimate prints them and a file carries them.

#include "levora/distribution.h"
#include "levora/report/result_row.h"

#include <string>
#include <vector>

namespace levora::report {

/// One row per income range (25), for the distribution's elasticity, which
/// the rows name as their elasticity input. `revenueText` is the revenue as
/// the user gave it, in Levora's fixed notation, R the rounded revenue.
[[nodiscard]] std::vector<ResultRow> distributionRows(const std::string& revenueText, double R,
                                                      const Distribution& ranges);

/// One row per elasticity (19), for the profile's income range, which the
/// rows name by its number as their range input.
[[nodiscard]] std::vector<ResultRow> profileRows(const std::string& revenueText, double R,
                                                 const ElasticityProfile& profile);

/// One row per range and elasticity (19 × 25): the ranges within each elasticity.
[[nodiscard]] std::vector<ResultRow> gridRows(const std::string& revenueText, double R,
                                              const DistributionGrid& grid);

} // namespace levora::report
