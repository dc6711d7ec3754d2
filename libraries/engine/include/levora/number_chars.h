// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing a double as text and reading it back, in the "C" locale's notation
// and with exactly the results of std::to_chars and std::from_chars. Levora
// calls these instead of the standard functions, so that it builds with a
// standard library that has their integer overloads only: there {fmt}
// (header-only) writes the digits and strtod reads them, laid out and checked
// as the standard functions do. This header is the one place that chooses.

#include <charconv>
#include <version>

// 1 where the floating-point overloads are missing and {fmt} stands in for
// them; a build may set it to 1 to try that path with any library.
#ifndef LEVORA_NUMBER_CHARS_FROM_FMT
#if defined(__cpp_lib_to_chars)
#define LEVORA_NUMBER_CHARS_FROM_FMT 0
#else
#define LEVORA_NUMBER_CHARS_FROM_FMT 1
#endif
#endif

namespace levora::chars {

/// The shortest text that reads back to the same value, as std::to_chars(first, last, value).
std::to_chars_result writeShortest(char* first, char* last, double value);

/// The value to `precision` significant digits, as std::to_chars with chars_format::general
/// (printf's "%.*g").
std::to_chars_result writeGeneral(char* first, char* last, double value, int precision);

/// The value with `decimals` decimals, as std::to_chars with chars_format::fixed (printf's "%.*f").
std::to_chars_result writeFixed(char* first, char* last, double value, int decimals);

/// Reads a number as std::from_chars(first, last, value): an optional minus, digits with an
/// optional point and exponent, or "inf", "infinity", "nan". The value is left as it was when
/// the result's ec is set (invalid_argument, or result_out_of_range for a number beyond the
/// double range or too small to be told from zero).
std::from_chars_result readGeneral(const char* first, const char* last, double& value);

/// Reads a number without an exponent, as std::from_chars with chars_format::fixed.
std::from_chars_result readFixed(const char* first, const char* last, double& value);

} // namespace levora::chars
