// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The functions of levora/number_chars.h built on {fmt} and strtod, for a
// standard library without the floating-point std::to_chars and
// std::from_chars. They are compiled wherever that path is chosen, and
// natively by the test that holds them to the standard functions' results.

#include <charconv>

namespace levora::chars::detail {

std::to_chars_result writeShortest(char* first, char* last, double value);
std::to_chars_result writeGeneral(char* first, char* last, double value, int precision);
std::to_chars_result writeFixed(char* first, char* last, double value, int decimals);
std::from_chars_result readGeneral(const char* first, const char* last, double& value);
std::from_chars_result readFixed(const char* first, const char* last, double& value);

} // namespace levora::chars::detail
