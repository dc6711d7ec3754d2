// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/writer.h"

#include "cell_visit.h"
#include "comparison_cell_visit.h"
#include "levora/report/comparison_rows.h"
#include "levora/report/utf8.h"
#include "text_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

#ifndef LEVORA_VERSION
#error "LEVORA_VERSION names the version the documents carry"
#endif

namespace levora::report {
namespace {

// The names of the document's own columns, the id's first when its rows carry one.
std::span<const std::string_view> resultNames(const DocumentInfo& info) {
    const auto all = info.columns == Columns::Comparison ? std::span<const std::string_view>(ComparisonColumnNames)
                                                         : std::span<const std::string_view>(ColumnNames);
    // Each name list begins with the id's name, so dropping its first entry leaves the rest in the
    // order the row cells are visited; CSV, TSV and JSON keys all depend on that order matching.
    return info.withId ? all : all.subspan(1);
}

// Every column's name in order: the result columns, then a batch's own.
std::vector<std::string_view> writtenNames(const DocumentInfo& info) {
    const auto results = resultNames(info);
    // The extra names are views of the strings in info.extraColumns, so the returned vector must
    // not outlive info.
    std::vector<std::string_view> names(results.begin(), results.end());
    names.insert(names.end(), info.extraColumns.begin(), info.extraColumns.end());
    return names;
}

// A field is quoted only when it holds a comma, a quote or a line break; any other text, including
// an empty field, is written as it is.
bool needsQuotes(std::string_view field) {
    return std::ranges::any_of(field, [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

void appendCsvField(std::string& out, std::string_view field) {
    if (!needsQuotes(field)) {
        out += field;
        return;
    }
    // Inside quotes, each quote is doubled: say "hi" becomes "say ""hi""".
    out += '"';
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

// TSV has no quoting: a tab, a line break or a backslash in a field is
// written as a backslash escape.
void appendTsvField(std::string& out, std::string_view field) {
    // The backslash is doubled so that an escape can be told apart from a backslash in the text: a
    // tab becomes backslash-t, while a field holding a backslash and a t becomes two backslashes
    // and a t.
    for (const char c : field) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
}

template <class AppendField>
void appendDelimited(std::string& out, std::span<const std::string_view> fields, char separator,
                     AppendField appendField) {
    // The separator goes between fields, never before the first; names Id and Revenue with ','
    // give "Id,Revenue\n".
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            out += separator;
        }
        first = false;
        appendField(out, field);
    }
    out += '\n';
}

} // namespace

// Bytes that are not UTF-8 become U+FFFD, so that the document stays valid
// whatever the input held.
void appendJsonString(std::string& out, std::string_view text) {
    static constexpr std::string_view hex = "0123456789abcdef";
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t length = utf8SequenceLength(text);
        // Zero means the front bytes are no complete, valid sequence. Only one byte is dropped per
        // replacement, so "\xE4\xB8A" gives two replacement characters and then A: E4's third byte
        // is no continuation byte, and B8 is no lead byte.
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            text.remove_prefix(1);
            continue;
        }
        // For a multibyte sequence, c is its lead byte of 0x80 or more, so none of these escapes
        // match and the sequence is copied whole.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (static_cast<std::uint8_t>(c) < 0x20U || c == '\x7F') {
            const auto code = static_cast<std::uint8_t>(c);
            out += "\\u00";
            out += hex[code >> 4U];
            out += hex[code & 0xFU];
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    out += '"';
}

namespace {

template <class Row>
void appendJsonObject(std::string& out, const Row& row, const DocumentInfo& info) {
    const auto names = resultNames(info);
    // The key comes from the cell's position: first the result names, then the batch's own column
    // names by their index after those.
    std::size_t column = 0;
    out += '{';
    detail::visitCells(row, info.withId, info.extraColumns.size(), [&](Cell::Kind kind, std::string_view value) {
        if (column > 0) {
            out += ',';
        }
        appendJsonString(out, column < names.size() ? names[column] : info.extraColumns[column - names.size()]);
        ++column;
        out += ':';
        switch (kind) {
        case Cell::Kind::Empty:
            // An empty cell is null, so a missing value stays distinct from an empty text.
            out += "null";
            break;
        case Cell::Kind::Number:
        case Cell::Kind::Boolean:
            // Numbers and truth values arrive as JSON literal text and are written bare, without
            // quotes.
            out += value;
            break;
        case Cell::Kind::Text:
            appendJsonString(out, value);
            break;
        }
    });
    out += '}';
}

// One delimited line of the row's cells.
template <class Row, class AppendField>
void appendDelimitedRow(std::string& out, const Row& row, const DocumentInfo& info, char separator,
                        AppendField appendField) {
    bool first = true;
    detail::visitCells(row, info.withId, info.extraColumns.size(), [&](Cell::Kind kind, std::string_view value) {
        if (!first) {
            out += separator;
        }
        first = false;
        // A number is digits, a sign, a point and an exponent: nothing to
        // escape. A truth value is written in capitals, which R reads as a
        // logical and pandas as a bool.
        if (kind == Cell::Kind::Boolean) {
            // Only the exact text "true" gives TRUE; any other truth value is written as FALSE.
            out += value == "true" ? "TRUE" : "FALSE";
        } else if (kind == Cell::Kind::Number) {
            // Numbers and truth values skip appendField, so only text cells are ever quoted or
            // escaped.
            out += value;
        } else {
            appendField(out, value);
        }
    });
    out += '\n';
}

std::string jsonHead(const DocumentInfo& info) {
    std::string out = "{\"model\":";
    appendJsonString(out, ModelName);
    out += ",\"version\":";
    appendJsonString(out, modelVersion());
    out += ",\"about\":{";
    bool firstNote = true;
    for (const auto& [name, note] : modelNotes()) {
        if (!firstNote) {
            out += ',';
        }
        firstNote = false;
        appendJsonString(out, name);
        out += ':';
        appendJsonString(out, note);
    }
    out += '}';
    out += ",\"inputs\":{";
    bool first = true;
    for (const auto& [name, value] : info.inputs) {
        if (!first) {
            out += ',';
        }
        first = false;
        appendJsonString(out, name);
        out += ':';
        appendJsonString(out, value);
    }
    // The document is left open inside the rows array: append adds the rows and finish closes the
    // array and the object. With no rows, the output ends in "rows":[ followed by "\n]}\n".
    out += "},\"rows\":[";
    return out;
}

} // namespace

std::optional<Format> formatNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Format>, 5> names = {{
        {"text", Format::Text},
        {"csv", Format::Csv},
        {"tsv", Format::Tsv},
        {"json", Format::Json},
        {"jsonl", Format::JsonLines},
    }};
    // The match is exact and case-sensitive; any other name, including an empty one, gives
    // nullopt.
    for (const auto& [known, format] : names) {
        if (name == known) {
            return format;
        }
    }
    return std::nullopt;
}

// The #error above stops the build unless LEVORA_VERSION is defined, so this always has a value.
std::string_view modelVersion() { return LEVORA_VERSION; }

const std::vector<std::pair<std::string_view, std::string_view>>& modelNotes() {
    // The static list is built once, on the first call, and C++ makes that first initialisation
    // thread-safe. The reference stays valid for the rest of the program.
    static const std::vector<std::pair<std::string_view, std::string_view>> notes = {
        {"income_distribution", "an arbitrarily simulated income distribution of North Korea for 2002, "
                                "not survey data"},
        {"burdens", "real (economic) burdens: who bears the tax once it has shifted, not who is liable to pay it"},
        {"units", "the revenue in hundreds of millions of won, incomes and burdens in won"},
        {"elasticity", "the income elasticity of the tax rate: 0 proportional, above 0 progressive, below 0 "
                       "regressive"},
        {"hppm", "progressivity and redistribution in hppm: 1 hppm = 0.0001"},
        {"bounds", "ranges 1 and 25 are open-ended, so their burdens are their neighbours' and bound their own; "
                   "the column bound says which way"},
        {"range_names", "the ranges named ' 3000 to  2999' and likewise for 5000, 7000, 9000 and 11000 stand for "
                        "people at exactly that income; the names are the model's source labels, kept as written"},
    };
    return notes;
}

ResultWriter::ResultWriter(Format format, DocumentInfo info) : format_(format), info_(std::move(info)) {}

std::string ResultWriter::start() const {
    std::string out;
    switch (format_) {
    case Format::Text:
        out = detail::textTableHead(info_);
        break;
    case Format::Csv:
        appendDelimited(out, writtenNames(info_), ',', appendCsvField);
        break;
    case Format::Tsv:
        appendDelimited(out, writtenNames(info_), '\t', appendTsvField);
        break;
    case Format::Json:
        out = jsonHead(info_);
        break;
    case Format::JsonLines:
        // JSON Lines has no header; each row is a complete document.
        break;
    }
    return out;
}

void ResultWriter::append(std::string& out, const ResultRow& row, std::size_t index) const {
    appendRow(out, row, index);
}

void ResultWriter::append(std::string& out, const ComparisonRow& row, std::size_t index) const {
    appendRow(out, row, index);
}

template <class Row>
void ResultWriter::appendRow(std::string& out, const Row& row, std::size_t index) const {
    // The columns' names and the text table's layout follow the document's
    // columns: a row of the other kind would not fit them.
    constexpr Columns rowColumns = std::is_same_v<Row, ComparisonRow> ? Columns::Comparison : Columns::Results;
    // The check throws before anything is written, so out is left unchanged.
    if (rowColumns != info_.columns) {
        throw std::logic_error("a row of other columns than the document's");
    }
    switch (format_) {
    case Format::Text:
        detail::appendTextTableRow(out, row, info_);
        break;
    case Format::Csv:
        appendDelimitedRow(out, row, info_, ',', appendCsvField);
        break;
    case Format::Tsv:
        appendDelimitedRow(out, row, info_, '\t', appendTsvField);
        break;
    case Format::Json:
        // Only index 0 gets no comma, so the caller must pass 0 for the first row and only for it.
        out += index == 0 ? "\n" : ",\n";
        appendJsonObject(out, row, info_);
        break;
    case Format::JsonLines:
        // Each object takes one line, and no array encloses the rows.
        appendJsonObject(out, row, info_);
        out += '\n';
        break;
    }
}

// Only JSON has anything left to close; the other formats end each row with its own line break.
std::string ResultWriter::finish() const { return format_ == Format::Json ? "\n]}\n" : ""; }

} // namespace levora::report
