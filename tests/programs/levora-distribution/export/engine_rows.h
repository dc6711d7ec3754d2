// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's rows for the export tests, in a file of their own: the engine's
// function distribution() and the program's namespace of that name cannot be
// declared in one file.

#include "levora/report/result_row.h"

#include <vector>

namespace levora::export_test {

/// The 25 ranges for revenue "100" and elasticity position e.
[[nodiscard]] std::vector<report::ResultRow> rangeRows(int e);

/// The 19 × 25 rows of the grid for revenue "100".
[[nodiscard]] std::vector<report::ResultRow> wholeGridRows();

} // namespace levora::export_test
