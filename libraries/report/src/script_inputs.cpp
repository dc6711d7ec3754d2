// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/script_inputs.h"

#include "levora/model_tables.h"
#include "levora/number_chars.h"

#include <charconv>
#include <optional>

namespace levora::report {
namespace {

// Reads the elasticity and range texts into a Choice: the default Choice when blank, Known with a
// 0-based position, or Unknown. Blanks are spaces and tabs only. An elasticity must equal one of
// the model's values as read; a range may be given by its number or its name, with blanks and
// ASCII case ignored.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether two texts are the same when blanks and the case of ASCII letters are not counted.
bool sameWithoutBlanks(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        // Blanks anywhere are skipped, so "A b" matches "ab".
        while (i < a.size() && isBlank(a[i])) {
            ++i;
        }
        while (j < b.size() && isBlank(b[j])) {
            ++j;
        }
        // The texts are equal only when both run out together.
        if (i == a.size() || j == b.size()) {
            return i == a.size() && j == b.size();
        }
        if (lowerAscii(a[i]) != lowerAscii(b[j])) {
            return false;
        }
        ++i;
        ++j;
    }
}

std::optional<int> rangeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars would read a minus; refusing it sends "-3" on to the name check.
    const bool digitsOnly = !text.empty() && text.front() != '-';
    if (!digitsOnly || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

Choice elasticityChoice(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return {};
    }
    // A plus sign is allowed where a minus is; from_chars takes neither blanks nor a plus.
    std::string_view digits = text;
    // "+0.5" is read as "0.5"; "+-0.5" keeps its plus and fails.
    if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = chars::readFixed(digits.data(), digits.data() + digits.size(), value);
    // Trailing text such as "0.5x" makes the elasticity unknown.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return {Choice::Kind::Unknown, 0};
    }
    for (int e = 0; e < ElasticityCount; ++e) {
        // -0 equals 0: it names the proportional tax too.
        if (value == ElasticityValue(e)) {
            return {Choice::Kind::Known, e};
        }
    }
    return {Choice::Kind::Unknown, 0};
}

Choice rangeChoice(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return {};
    }
    if (const auto number = rangeNumber(text)) {
        // A number outside 1..RangeCount, such as "0", is unknown without trying the names.
        if (*number >= 1 && *number <= RangeCount) {
            return {Choice::Kind::Known, *number - 1};
        }
        return {Choice::Kind::Unknown, 0};
    }
    for (int i = 1; i <= RangeCount; ++i) {
        // Names compare without blanks or case, so a differently spaced name still matches.
        if (sameWithoutBlanks(text, RangeName(i))) {
            return {Choice::Kind::Known, i - 1};
        }
    }
    return {Choice::Kind::Unknown, 0};
}

} // namespace levora::report
