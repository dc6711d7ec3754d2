// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the web page asks of Levora, as plain texts in and out: the page
// hands over what the user typed and chose, and gets back the documents
// levora-estimate writes, which it reads its cells from. Everything here is
// the report library's and the engine's; this only names their answers for
// the page. bindings.cpp hands these functions to JavaScript.

#include <string>
#include <vector>

namespace levora::web {

/// How a revenue typed with these separators is read, rounded and checked, as
/// Levora Distribution's revenue box does it: a JSON object with "verdict"
/// ("ok", "not_a_number", "zero", "too_large"), "revenue" (the rounded revenue
/// in fixed notation, or null) and "largest" (the largest accepted magnitude).
[[nodiscard]] std::string readRevenue(const std::string& text, const std::string& decimalSeparator,
                                      const std::string& groupSeparator);

/// The documents `levora-estimate --table`, `--by-elasticity`, `--grid` and
/// `--compare` write on standard output for these operands in this format
/// ("text", "csv", "tsv", "json", "jsonl"); empty for another format name.
[[nodiscard]] std::string tableDocument(const std::string& revenue, const std::string& elasticity,
                                        const std::string& format);
[[nodiscard]] std::string byElasticityDocument(const std::string& revenue, const std::string& range,
                                               const std::string& format);
[[nodiscard]] std::string gridDocument(const std::string& revenue, const std::string& format);
[[nodiscard]] std::string compareDocument(const std::string& revenue, const std::string& elasticity,
                                          const std::string& reformRevenue, const std::string& reformElasticity,
                                          const std::string& format);

/// The grid's cells for the page's table, three numbers a cell in the
/// order of the grid's document (ranges within elasticities): the burden as
/// its document writes it, its bound (0 none, 1 upper, 2 lower) and whether
/// the tax exceeds the income (0 or 1). Empty when the revenue is rejected.
/// The same numbers as the document's, without writing and reading them as text.
[[nodiscard]] std::vector<double> gridCells(const std::string& revenue);

/// Who pays more and who pays less under the reform, as a JSON array of runs
/// of ranges: [{"first":1,"last":15,"move":"more"}, ...]; [] when rejected.
[[nodiscard]] std::string whoPays(const std::string& revenue, const std::string& elasticity,
                                  const std::string& reformRevenue, const std::string& reformElasticity);

/// The levora-estimate command that Levora Distribution's Copy as command
/// gives for the view ("ranges", "elasticities", "grid", "compare"; empty for
/// another name). The revenues are read in fixed notation, or with the given
/// separators where the user typed them in the page's own notation.
[[nodiscard]] std::string command(const std::string& view, const std::string& revenue,
                                  const std::string& elasticity, const std::string& range,
                                  const std::string& reformRevenue, const std::string& reformElasticity);
[[nodiscard]] std::string command(const std::string& view, const std::string& revenue,
                                  const std::string& elasticity, const std::string& range,
                                  const std::string& reformRevenue, const std::string& reformElasticity,
                                  const std::string& decimalSeparator, const std::string& groupSeparator);

/// The 19 elasticities' and the 25 income ranges' list texts, as JSON arrays.
[[nodiscard]] std::string elasticityNames();
[[nodiscard]] std::string rangeNames();

/// Levora's version.
[[nodiscard]] std::string version();

} // namespace levora::web
