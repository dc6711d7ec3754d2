// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text format: an aligned table for a person to read.

#include "levora/report/comparison_rows.h"
#include "levora/report/result_row.h"
#include "levora/report/writer.h"

#include <string>

namespace levora::report::detail {

/// The heading: the model and the inputs, what the numbers rest on, then the column titles.
[[nodiscard]] std::string textTableHead(const DocumentInfo& info);

/// One row of the table; a rejected row says why in words.
void appendTextTableRow(std::string& out, const ResultRow& row, const DocumentInfo& info);
void appendTextTableRow(std::string& out, const ComparisonRow& row, const DocumentInfo& info);

} // namespace levora::report::detail
