// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixed sizes for the window's tables. A column is made as wide as its header
// and the widest text it can ever hold, found once from the engine's results
// at the extreme revenues with every digit counted as the font's widest; a row
// is one line of the font. An edit then changes no size, so that no cell is
// measured again; only a change of font, style or locale asks for new sizes.

#include <QStringList>

#include <vector>

class QTableView;

namespace levora::distribution_ui {

/// For each column of a table, texts at least as wide as any it may show;
/// each digit in them stands for any digit.
using ColumnTexts = std::vector<QStringList>;

/// The columns of the four tables, as RangeTableModel, ElasticityTableModel,
/// GridTableModel and CompareTableModel lay them out.
struct TableTexts {
    ColumnTexts ranges;
    ColumnTexts elasticities;
    ColumnTexts grid;
    ColumnTexts compare;
};

/// Computes the widest texts from the engine, in the user's number format.
[[nodiscard]] TableTexts widestTableTexts();

/// Fixes the columns of the table to fit their header and `texts` whole, and
/// its rows to one line; returns the width the table needs to show every
/// column beside its vertical header and scroll bar.
int fixTableSizes(QTableView& table, const ColumnTexts& texts);

} // namespace levora::distribution_ui
