// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A result row as cells, one a column, each a text with its kind, which
// every output format writes in its own way.

#include "levora/report/result_row.h"

#include <string>
#include <vector>

namespace levora::report {

/// One value of a row: absent, a text, a number written as the shortest
/// text that reads back to the same double, or a truth value ("true", "false").
struct Cell {
    enum class Kind { Empty, Text, Number, Boolean };
    Kind kind = Kind::Empty;
    std::string text;
};

/// The row's cells in column order, the id cell empty outside a batch, then
/// its own columns.
[[nodiscard]] std::vector<Cell> cells(const ResultRow& row);

/// A whole number of hppm as the result text writes it (the engine's).
using levora::wholeHppm;

/// The shortest text that reads back to the same double: "0.13298858436630887", "609", "1e-05".
[[nodiscard]] std::string shortestText(double value);

} // namespace levora::report
