// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decides one case from its three inputs as text, exactly as a press of "GO"
// decides the same inputs (in the report library, which the other front ends
// share), and says how to write a revenue that was not read.

#include "levora/conversions.h"
#include "levora/report/requests.h"
#include "levora/report/script_inputs.h"

#include <string>
#include <string_view>

namespace levora::cli {

using report::Choice;
using report::decide;
using report::decideComparison;
using report::elasticityChoice;
using report::rangeChoice;
using report::ScriptFormat;
using report::trimmed;

/// For a revenue that is no number in Levora's notation but is one with a
/// decimal comma or in the user's number format ("100,5"), how to write it;
/// else empty.
[[nodiscard]] std::string revenueHint(std::string_view revenue, const NumberFormat& userFormat);

} // namespace levora::cli
