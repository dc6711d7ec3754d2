// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The inputs of a script or a command line, read the same way wherever they
// are given: numbers in Levora's fixed notation, an elasticity by its value,
// an income range by its number or its list text.

#include "levora/conversions.h"

#include <string_view>

namespace levora::report {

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

} // namespace levora::report
