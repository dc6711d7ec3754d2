// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The levora-estimate command that reproduces a view of a scenario, in
// Levora's fixed notation ("." decimal point, no grouping) whatever the
// user's locale, each word quoted for a POSIX shell where it needs to be.

#include "levora/conversions.h"

#include <string>
#include <string_view>

namespace levora::report {

/// The views a command reproduces: every range, every elasticity, the grid, a comparison.
enum class CommandView { Ranges, Elasticities, Grid, Compare };

/// A view's scenario: the revenues as typed, in the user's number format;
/// the elasticities and the range as levora-estimate takes them ("0.5", "9").
struct CommandScenario {
    CommandView view = CommandView::Ranges;
    std::string revenue;
    std::string elasticity;
    std::string range;
    std::string reformRevenue;
    std::string reformElasticity;
};

/// The text as one word of a POSIX shell: unchanged when it holds only
/// characters no shell reads specially, else in single quotes.
[[nodiscard]] std::string shellWord(std::string_view text);

/// The revenue typed in the user's number format as levora-estimate reads the
/// same number: the rounded revenue in fixed notation ("1234.5" for German
/// "1.234,5"), also where it is zero or too large. A text that is no number
/// stays as typed, so that levora-estimate rejects it as well; one that is no
/// number here but would be one in fixed notation (German "100.5") is
/// written so that it stays none.
[[nodiscard]] std::string commandRevenue(std::string_view typed, const NumberFormat& userFormat);

/// The command: --table R E, --by-elasticity R N, --grid R or --compare R E R2 E2.
[[nodiscard]] std::string estimateCommand(const CommandScenario& scenario, const NumberFormat& userFormat);

} // namespace levora::report
