// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decides one case from its three inputs as text, exactly as a press of "GO"
// decides the same inputs, and says why a case is rejected.

#include "levora/conversions.h"
#include "levora/report/comparison_rows.h"
#include "levora/report/result_row.h"
#include "levora/report/script_inputs.h"

#include <string>
#include <string_view>

namespace levora::cli {

using report::Choice;
using report::elasticityChoice;
using report::rangeChoice;
using report::ScriptFormat;
using report::trimmed;

/// The result row of one case. The revenue is checked first, then the
/// elasticity, then the range, as the window checks them.
[[nodiscard]] report::ResultRow decide(std::string_view revenue, std::string_view elasticity,
                                       std::string_view range);

/// The comparison row of one range: the baseline's inputs and the range are
/// checked first, as decide() checks them, then the reform's. An accepted row
/// holds the whole comparison.
[[nodiscard]] report::ComparisonRow decideComparison(const report::ComparisonInputs& given,
                                                     std::string_view range);

/// For a revenue that is no number in Levora's notation but is one with a
/// decimal comma or in the user's number format ("100,5"), how to write it;
/// else empty.
[[nodiscard]] std::string revenueHint(std::string_view revenue, const NumberFormat& userFormat);

} // namespace levora::cli
