// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/cells.h"

#include "cell_visit.h"

#include <cmath>

namespace levora::report {

std::string shortestText(double value) { return std::string(detail::ShortestText(value).view()); }

long long wholeHppm(double hppm) {
    // The hppm values are ten-thousandths scaled up, whole numbers but for
    // the residue of the scaling; the text shows them to 15 digits, which
    // rounding to the nearest whole number matches. A zero has no sign.
    return std::llround(hppm);
}

std::vector<Cell> cells(const ResultRow& row) {
    std::vector<Cell> out(ColumnCount + row.extras.size());
    std::size_t column = row.id ? 0 : 1;
    detail::visitCells(row, row.id.has_value(), row.extras.size(), [&](Cell::Kind kind, std::string_view text) {
        out.at(column++) = Cell{kind, std::string(text)};
    });
    return out;
}

} // namespace levora::report
