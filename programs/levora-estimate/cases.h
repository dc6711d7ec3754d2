// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decides one case from its three inputs as text, exactly as a press of "GO"
// decides the same inputs, and says why a case is rejected.

#include "levora/conversions.h"
#include "levora/report/comparison_rows.h"
#include "levora/report/result_row.h"

#include <string>
#include <string_view>

namespace levora::cli {

/// Scripts read and write numbers with "." and no grouping, whatever the
/// user's locale, so that a script gives the same answer everywhere.
inline constexpr NumberFormat ScriptFormat{".", ""};

/// The text without the blanks and tabs around it.
[[nodiscard]] std::string_view trimmed(std::string_view text);

/// What an elasticity or range text names.
struct Choice {
    enum class Kind { Missing, Unknown, Known };
    Kind kind = Kind::Missing;
    int position = 0; ///< the list position, when known
};

/// An elasticity is a number in fixed notation that equals a list entry
/// ("0.5", ".5", "+0.50", "-0" for 0); blanks around it are not counted.
[[nodiscard]] Choice elasticityChoice(std::string_view text);

/// A range is its number 1..25 or its list text, blanks and letter case not
/// counted ("6000 to 6999", "Less than 1000").
[[nodiscard]] Choice rangeChoice(std::string_view text);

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
