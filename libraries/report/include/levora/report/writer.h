// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes result or comparison rows as one document in a chosen format: an aligned table for
// a person, CSV or TSV with a header row, one JSON document, or JSON lines.
// Rows are written one at a time into a caller's buffer, so that a stream of
// any length is written in constant memory, and rows written apart (on other
// threads) join into the same document.

#include "levora/report/result_row.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace levora::report {

enum class Format { Text, Csv, Tsv, Json, JsonLines };

/// The format of a name: "text", "csv", "tsv", "json" or "jsonl".
[[nodiscard]] std::optional<Format> formatNamed(std::string_view name);

/// The columns a document's rows have: a result's (ResultRow) or a comparison's (ComparisonRow).
enum class Columns { Results, Comparison };

/// What the document is of: the inputs as given (for the JSON document and the
/// text heading), whether rows carry an id, the names of a batch's own
/// columns, which follow the result columns, and which rows it holds.
struct DocumentInfo {
    std::vector<std::pair<std::string, std::string>> inputs;
    bool withId = false;
    std::vector<std::string> extraColumns{};
    Columns columns = Columns::Results;
};

struct ComparisonRow;

/// What the numbers rest on, as pairs of a name and a sentence: the JSON
/// document's "about" object and the text heading's notes.
[[nodiscard]] const std::vector<std::pair<std::string_view, std::string_view>>& modelNotes();

/// The name and version the JSON document and the text heading give.
inline constexpr std::string_view ModelName = "Levora";
[[nodiscard]] std::string_view modelVersion();

/// Appends the text to `out` as one JSON string, quoted and escaped.
void appendJsonString(std::string& out, std::string_view text);

class ResultWriter {
public:
    ResultWriter(Format format, DocumentInfo info);

    /// What comes before the first row: the header row, the JSON document's head.
    [[nodiscard]] std::string start() const;

    /// Appends row number `index` (0 for the document's first row) to `out`;
    /// a ResultRow to a document of Columns::Results, a ComparisonRow to one of
    /// Columns::Comparison (else throws std::logic_error).
    void append(std::string& out, const ResultRow& row, std::size_t index) const;
    void append(std::string& out, const ComparisonRow& row, std::size_t index) const;

    /// What comes after the last row.
    [[nodiscard]] std::string finish() const;

private:
    template <class Row>
    void appendRow(std::string& out, const Row& row, std::size_t index) const;

    Format format_;
    DocumentInfo info_;
};

} // namespace levora::report
