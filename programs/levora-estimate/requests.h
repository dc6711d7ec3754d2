// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The requests given on the command line: one case, every range, every
// elasticity, the whole grid or a comparison, as the report library decides
// and writes them, and what standard error says about rejected ones.

#include "levora/conversions.h"
#include "levora/report/comparison_rows.h"
#include "levora/report/requests.h"
#include "levora/report/result_row.h"
#include "levora/report/writer.h"
#include "options.h"

#include <string>
#include <vector>

namespace levora::cli {

using report::compareRows;
using report::requestBlock;

/// The request of a Request, Table, ByElasticity or Grid command.
[[nodiscard]] report::Request request(const Options& options);

/// The rows of a Request, Table, ByElasticity or Grid command, in the order
/// they are printed: ranges within elasticities.
[[nodiscard]] std::vector<report::ResultRow> requestRows(const Options& options);

/// The operands of a Compare command, by name.
[[nodiscard]] report::ComparisonInputs comparisonInputs(const Options& options);

/// What the document says it is of: the operands by name.
[[nodiscard]] report::DocumentInfo documentInfo(const Options& options);

/// What standard error says about rejected request rows, once however many
/// rows there are: why they were rejected (unless the output says it in
/// words) and, for a revenue written with a decimal comma or in the user's
/// number format, how to write it. Empty when the rows were accepted.
[[nodiscard]] std::string rejectionNote(const Options& options, const std::vector<report::ResultRow>& rows,
                                        const NumberFormat& userFormat);

/// The same for the rows of a Compare command, saying whose input was
/// rejected: "the reform revenue is not a number".
[[nodiscard]] std::string rejectionNote(const std::vector<report::ComparisonRow>& rows,
                                        const NumberFormat& userFormat);

} // namespace levora::cli
