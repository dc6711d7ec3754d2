// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_rows.h"

#include "levora/distribution.h"
#include "levora/report/distribution_rows.h"

#include <gtest/gtest.h>

namespace levora::export_test {

// Revenue goes in both as typed text "100" and as the number 100. A failed distribution is
// recorded but not fatal, and it yields an empty list.
std::vector<report::ResultRow> rangeRows(int e) {
    const auto ranges = distribution(100, e);
    EXPECT_TRUE(ranges);
    return ranges ? report::distributionRows("100", 100, ranges.value()) : std::vector<report::ResultRow>{};
}

// This is the same pattern over the whole grid, with a failure recorded and an empty list returned
// in its place.
std::vector<report::ResultRow> wholeGridRows() {
    const auto all = grid(100);
    EXPECT_TRUE(all);
    return all ? report::gridRows("100", 100, all.value()) : std::vector<report::ResultRow>{};
}

} // namespace levora::export_test
