// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/cells.h"

#include "cell_visit.h"

namespace levora::report {

// Turns a result row into cells by storing each kind and text detail::visitCells visits in the
// next slot; without an id, slot 0 stays a default Cell.
std::string shortestText(double value) { return std::string(detail::ShortestText(value).view()); }

std::vector<Cell> cells(const ResultRow& row) {
    std::vector<Cell> out(ColumnCount + row.extras.size());
    std::size_t column = row.id ? 0 : 1;
    detail::visitCells(row, row.id.has_value(), row.extras.size(), [&](Cell::Kind kind, std::string_view text) {
        out.at(column++) = Cell{kind, std::string(text)};
    });
    return out;
}

} // namespace levora::report
