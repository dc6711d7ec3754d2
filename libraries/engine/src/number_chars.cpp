// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/number_chars.h"

#if LEVORA_NUMBER_CHARS_FROM_FMT
#include "number_chars_fmt.h"
#endif

namespace levora::chars {

#if LEVORA_NUMBER_CHARS_FROM_FMT

// In the {fmt} build, each function forwards to its namesake in detail, which writes and reads
// numbers as std::to_chars and std::from_chars do.
std::to_chars_result writeShortest(char* first, char* last, double value) {
    return detail::writeShortest(first, last, value);
}

std::to_chars_result writeGeneral(char* first, char* last, double value, int precision) {
    return detail::writeGeneral(first, last, value, precision);
}

// decimals is the count of digits after the point; the detail version takes a negative count as
// six.
std::to_chars_result writeFixed(char* first, char* last, double value, int decimals) {
    return detail::writeFixed(first, last, value, decimals);
}

std::from_chars_result readGeneral(const char* first, const char* last, double& value) {
    return detail::readGeneral(first, last, value);
}

// Reads no exponent, so a trailing "e" is left unread, as with chars_format::fixed.
std::from_chars_result readFixed(const char* first, const char* last, double& value) {
    return detail::readFixed(first, last, value);
}

#else

// In the other build, the standard library's own functions are called directly.
std::to_chars_result writeShortest(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}

// precision counts significant digits, not digits after the point.
std::to_chars_result writeGeneral(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::general, precision);
}

std::to_chars_result writeFixed(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}

// The default format reads fixed or scientific text, with an optional exponent.
std::from_chars_result readGeneral(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result readFixed(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value, std::chars_format::fixed);
}

#endif

} // namespace levora::chars
