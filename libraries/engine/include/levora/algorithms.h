// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The range algorithms Levora uses, as levora::ranges::NAME: the standard
// library's std::ranges ones where it has them, otherwise the classic
// algorithms over a whole range (without projections, which Levora does not
// pass).

#include <algorithm>
#include <iterator>
#include <version>

namespace levora::ranges {

#if defined(__cpp_lib_ranges)
using std::ranges::all_of;
using std::ranges::any_of;
using std::ranges::count;
using std::ranges::replace_if;
#else
template <class Range, class Predicate>
bool all_of(const Range& range, Predicate predicate) {
    return std::all_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Predicate>
bool any_of(const Range& range, Predicate predicate) {
    return std::any_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Value>
auto count(const Range& range, const Value& value) {
    return std::count(std::begin(range), std::end(range), value);
}

template <class Range, class Predicate, class Value>
auto replace_if(Range& range, Predicate predicate, const Value& value) {
    std::replace_if(std::begin(range), std::end(range), predicate, value);
    return std::end(range);
}
#endif

} // namespace levora::ranges
