// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_chars_fmt.h"

// {fmt} is used from its headers alone: nothing to link, on the web or natively.
#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fmt/format.h>

#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale is POSIX, not in <clocale>
#include <stdlib.h> // NOLINT(modernize-deprecated-headers): strtod_l is POSIX, not in <cstdlib>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace levora::chars::detail {
namespace {

// The precision printf takes where a negative one is given, as std::to_chars does.
constexpr int defaultPrecision = 6;

std::to_chars_result copied(std::string_view text, char* first, char* last) {
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

// Infinity and NaN as the standard functions write them, the sign included.
std::string_view nonFiniteText(double value) {
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        return negative ? "-nan" : "nan";
    }
    return negative ? "-inf" : "inf";
}

// A finite value as its shortest round-trip digits, without leading or
// trailing zeros (none for zero), and the decimal exponent of the first.
struct Decimal {
    bool negative = false;
    std::array<char, 24> digits{};
    std::size_t count = 0;
    int exponent = 0;

    [[nodiscard]] std::string_view view() const { return {digits.data(), count}; }
};

using Text = fmt::memory_buffer;

// Takes the digits out of {fmt}'s own layout of them: "0.0005",
// "1000000000000000", "1.2345678901234568e+17".
Decimal shortestDecimal(double value) {
    std::array<char, 40> buffer{};
    const auto written = fmt::format_to_n(buffer.data(), buffer.size(), "{}", value);
    std::string_view text(buffer.data(), static_cast<std::size_t>(written.out - buffer.data()));
    Decimal decimal;
    decimal.negative = text.starts_with('-');
    if (decimal.negative) {
        text.remove_prefix(1);
    }
    int exponent = 0;
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        const std::size_t digits = text[e + 1] == '+' ? e + 2 : e + 1;
        std::from_chars(text.data() + digits, text.data() + text.size(), exponent);
        text = text.substr(0, e);
    }
    const auto wholeCount = static_cast<int>(std::min(text.find('.'), text.size()));
    int leadingZeros = 0;
    for (const char c : text) {
        if (c == '.') {
            continue;
        }
        if (decimal.count == 0 && c == '0') {
            ++leadingZeros;
        } else {
            decimal.digits.at(decimal.count++) = c;
        }
    }
    while (decimal.count > 0 && decimal.digits.at(decimal.count - 1) == '0') {
        --decimal.count;
    }
    decimal.exponent = exponent + wholeCount - 1 - leadingZeros;
    return decimal;
}

// "1.25e-07", "5e+15": one digit before the point, an exponent of at least two digits.
void appendScientific(Text& text, const Decimal& decimal) {
    const std::string_view digits = decimal.view();
    text.push_back(digits.front());
    if (digits.size() > 1) {
        text.push_back('.');
        text.append(digits.substr(1));
    }
    fmt::format_to(std::back_inserter(text), "e{}{:02}", decimal.exponent < 0 ? '-' : '+',
                   std::abs(decimal.exponent));
}

// "0.000125", "12.5": the digits with a point among or before them.
void appendFixedFraction(Text& text, const Decimal& decimal) {
    const std::string_view digits = decimal.view();
    if (decimal.exponent < 0) {
        text.append(std::string_view("0."));
        for (int zero = 1; zero < -decimal.exponent; ++zero) {
            text.push_back('0');
        }
        text.append(digits);
        return;
    }
    const auto whole = static_cast<std::size_t>(decimal.exponent) + 1;
    text.append(digits.substr(0, whole));
    text.push_back('.');
    text.append(digits.substr(whole));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text begins with word, a lower-case one, in either case.
bool startsWithWord(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && std::equal(word.begin(), word.end(), text.begin(), [](char w, char t) {
               return w == t || w == static_cast<char>(t - 'A' + 'a');
           });
}

std::size_t countDigits(std::string_view text, std::size_t from, bool& nonZero) {
    std::size_t at = from;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        nonZero = nonZero || text[at] != '0';
    }
    return at - from;
}

// What from_chars reads of a text: the length of the number it begins with (0
// for none), whether that names infinity or NaN, whether its digits are other
// than zero (a number too small for a double is then out of range), and
// whether it has a minus (which some strtod drop from a NaN).
struct Scan {
    std::size_t length = 0;
    bool nonFinite = false;
    bool nonZero = false;
    bool negative = false;
};

// The length of a NaN's "(chars)" part where it is well-formed, else 0.
std::size_t nanPayloadLength(std::string_view text) {
    if (!text.starts_with('(')) {
        return 0;
    }
    const auto close =
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", 1);
    return close != std::string_view::npos && text[close] == ')' ? close + 1 : 0;
}

Scan scanNumber(std::string_view text, bool withExponent) {
    Scan scan;
    scan.negative = text.starts_with('-');
    const std::size_t sign = scan.negative ? 1 : 0;
    const std::string_view unsignedText = text.substr(sign);
    if (startsWithWord(unsignedText, "inf")) {
        return {sign + (startsWithWord(unsignedText, "infinity") ? 8 : 3), true, false, scan.negative};
    }
    if (startsWithWord(unsignedText, "nan")) {
        return {sign + 3 + nanPayloadLength(unsignedText.substr(3)), true, false, scan.negative};
    }
    std::size_t at = sign + countDigits(text, sign, scan.nonZero);
    const bool wholeDigits = at > sign;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = countDigits(text, at + 1, scan.nonZero);
        if (wholeDigits || fraction > 0) {
            at += 1 + fraction;
        }
    }
    if (at == sign) {
        return {};
    }
    if (withExponent && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t digits = at + 1;
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
            ++digits;
        }
        bool ignored = false;
        if (const std::size_t count = countDigits(text, digits, ignored); count > 0) {
            at = digits + count;
        }
    }
    scan.length = at;
    return scan;
}

// The "C" locale, so that strtod reads "." whatever locale the program set.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

std::from_chars_result readNumber(const char* first, const char* last, double& value, bool withExponent) {
    const std::string_view text(first, static_cast<std::size_t>(last - first));
    const Scan scan = scanNumber(text, withExponent);
    if (scan.length == 0) {
        return {first, std::errc::invalid_argument};
    }
    // strtod reads exactly the number from_chars would: a copy ends there.
    const std::string number(text.substr(0, scan.length));
    const double result = strtod_l(number.c_str(), nullptr, cLocale());
    const char* const end = first + scan.length;
    if (!scan.nonFinite && (std::isinf(result) || (result == 0 && scan.nonZero))) {
        return {end, std::errc::result_out_of_range};
    }
    value = scan.nonFinite ? std::copysign(result, scan.negative ? -1.0 : 1.0) : result;
    return {end, std::errc{}};
}

} // namespace

std::to_chars_result writeShortest(char* first, char* last, double value) {
    if (!std::isfinite(value)) {
        return copied(nonFiniteText(value), first, last);
    }
    const Decimal decimal = shortestDecimal(value);
    if (decimal.count == 0) {
        return copied(decimal.negative ? "-0" : "0", first, last);
    }
    // The standard takes the shorter of fixed and scientific notation, fixed
    // on a tie; a whole number in fixed notation is written exactly (its own
    // digits are as short as the shortest ones padded with zeros, and closer).
    // Where the exponent has three digits, fixed notation is far longer.
    const auto count = static_cast<int>(decimal.count);
    const int e = decimal.exponent;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 4;
    const int fixedLength = e >= count - 1 ? e + 1 : (e >= 0 ? count + 1 : count + 1 - e);
    if (fixedLength <= scientificLength && e >= count - 1) {
        return writeFixed(first, last, value, 0);
    }
    Text text;
    if (decimal.negative) {
        text.push_back('-');
    }
    if (fixedLength <= scientificLength) {
        appendFixedFraction(text, decimal);
    } else {
        appendScientific(text, decimal);
    }
    return copied({text.data(), text.size()}, first, last);
}

std::to_chars_result writeGeneral(char* first, char* last, double value, int precision) {
    if (!std::isfinite(value)) {
        return copied(nonFiniteText(value), first, last);
    }
    // printf's "%.0g" shows one significant digit.
    const int digits = precision < 0 ? defaultPrecision : std::max(precision, 1);
    Text text;
    fmt::format_to(std::back_inserter(text), "{:.{}g}", value, digits);
    return copied({text.data(), text.size()}, first, last);
}

std::to_chars_result writeFixed(char* first, char* last, double value, int decimals) {
    if (!std::isfinite(value)) {
        return copied(nonFiniteText(value), first, last);
    }
    Text text;
    fmt::format_to(std::back_inserter(text), "{:.{}f}", value, decimals < 0 ? defaultPrecision : decimals);
    return copied({text.data(), text.size()}, first, last);
}

std::from_chars_result readGeneral(const char* first, const char* last, double& value) {
    return readNumber(first, last, value, true);
}

std::from_chars_result readFixed(const char* first, const char* last, double& value) {
    return readNumber(first, last, value, false);
}

} // namespace levora::chars::detail
