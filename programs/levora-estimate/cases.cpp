// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases.h"

#include <algorithm>
#include <optional>
#include <string>

namespace levora::cli {

std::string revenueHint(std::string_view revenue, const NumberFormat& userFormat) {
    // A revenue that already reads in the script notation needs no hint, so the result is empty.
    if (textToNumber(revenue, ScriptFormat)) {
        return {};
    }
    const std::string_view text = trimmed(revenue);
    std::optional<double> value = textToNumber(text, userFormat);
    // A single comma that cannot be a thousands group is a decimal comma.
    const std::size_t comma = text.find(',');
    // "100,5" has one comma, no point and one digit after the comma, so it counts as a decimal
    // comma; "1,000" has three digits after the comma and may be a thousands group, so it does
    // not.
    const bool decimalComma = comma != std::string_view::npos && std::ranges::count(text, ',') == 1 &&
                              text.find('.') == std::string_view::npos && text.size() - comma - 1 != 3;
    if (!value && decimalComma) {
        std::string point(text);
        point[comma] = '.';
        value = textToNumber(point, ScriptFormat);
    }
    std::string hint = "the revenue is read with \".\" as the decimal separator and no grouping";
    if (value) {
        return hint + ": write \"" + numberToText(*value, ScriptFormat) + "\" for \"" + std::string(text) + '"';
    }
    // With no value read either way, the hint without an example is given only when the text holds
    // a comma.
    return comma != std::string_view::npos ? hint : std::string();
}

} // namespace levora::cli
