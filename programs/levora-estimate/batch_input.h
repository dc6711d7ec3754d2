// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the cases of a batch: CSV whose header names the columns id, revenue,
// elasticity and range (and for a comparison revenue_reform and
// elasticity_reform), in any order and with any other columns beside them,
// one case a record. Any bytes at all give either a case or a bad row that
// says what is wrong with it; the reader holds one record at a time, so its
// memory does not grow with the number of cases.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace levora::cli {

/// One data record of a batch: the case's fields, or why the record is unusable.
struct BatchCase {
    std::size_t line = 0; ///< the line the record starts on, 1-based (the header is line 1)
    std::string id;       ///< echoed as given; on a bad row, the id field when it is usable, else empty
    std::string revenue;
    std::string elasticity;
    std::string range;
    std::string reformRevenue;       ///< in a comparison
    std::string reformElasticity;    ///< in a comparison
    std::vector<std::string> extras; ///< the other columns' fields, in their order; none on a bad row
    std::string problem;             ///< empty for a usable case; else what is wrong, in words
    [[nodiscard]] bool bad() const { return !problem.empty(); }
};

/// Fills the buffer with the next bytes of the input and returns how many it
/// wrote; 0 means the end of the input.
using ByteSource = std::function<std::size_t(std::span<char>)>;

/// Splits a byte stream into batch cases.
class BatchInput {
public:
    /// The longest record kept; a longer one is skipped to its end and becomes a bad row.
    static constexpr std::size_t MaxRecordBytes = std::size_t{1} << 20;

    /// Reads fields separated by `delimiter` (',', ';' or a tab); without
    /// one, by whichever of the three the header line holds most of.
    explicit BatchInput(ByteSource source, std::optional<char> delimiter = std::nullopt);

    /// Reads the header line, after a UTF-8 byte-order mark if there is one;
    /// call it once, before read(). The names are matched without regard to
    /// letter case and surrounding blanks. Returns an empty text when it
    /// names each of id, revenue, elasticity and range once, and either both
    /// or neither of revenue_reform and elasticity_reform, else what is wrong
    /// (the text for a usage error).
    [[nodiscard]] std::string readHeader();

    /// The names of the header's other columns, as written less their blanks.
    [[nodiscard]] const std::vector<std::string>& extraColumns() const { return extraNames_; }

    /// Whether the header names a reform's columns, revenue_reform and
    /// elasticity_reform: each case is then a comparison.
    [[nodiscard]] bool comparing() const { return comparing_; }

    /// The delimiter the fields are read with.
    [[nodiscard]] char delimiter() const { return delimiter_; }

    /// Reads the next case into `next`, reusing its storage. Returns false at
    /// the end of the input. Empty lines are skipped.
    [[nodiscard]] bool read(BatchCase& next);

private:
    // How a field ended: at a separator, a line end, the end of the input, or
    // the end of the input inside its quotes.
    enum class FieldEnd { Separator, LineEnd, InputEnd, Unterminated };

    bool available(std::size_t count);
    bool skipLineEnd();
    void skip(std::size_t count);
    void take(std::string* text, std::size_t count);
    FieldEnd readUnquoted(std::string* text);
    FieldEnd readQuoted(std::string* text);
    FieldEnd afterClosingQuote(std::string* text);
    void detectDelimiter();
    void setDelimiter(char delimiter);
    void readRecord(BatchCase& record);
    std::string* fieldOf(BatchCase& record, std::size_t column);

    // A column's part in a case: one of the four fields, or the n-th other column.
    static constexpr std::size_t IdColumn = 0;
    static constexpr std::size_t RevenueColumn = 1;
    static constexpr std::size_t ElasticityColumn = 2;
    static constexpr std::size_t RangeColumn = 3;
    static constexpr std::size_t ReformRevenueColumn = 4;
    static constexpr std::size_t ReformElasticityColumn = 5;
    static constexpr std::size_t FirstExtra = 6;

    ByteSource source_;
    std::optional<char> delimiterGiven_;
    char delimiter_ = ',';
    std::array<unsigned char, 256> stops_{};
    std::vector<std::size_t> roles_; // each column's part, from the header
    std::vector<std::string> extraNames_;
    bool comparing_ = false;
    std::vector<char> buffer_;
    std::size_t position_ = 0; // the next unread byte in buffer_
    std::size_t filled_ = 0;   // the bytes of buffer_ that hold input
    std::size_t line_ = 1;
    bool atEnd_ = false;            // the source has said that the input ends
    std::uint64_t bufferStart_ = 0; // the input offset of buffer_[0]
    std::uint64_t recordStart_ = 0; // the input offset of the record being read
    bool tooLong_ = false;          // the record is longer than MaxRecordBytes
    bool textDropped_ = false;      // field text was not kept, as the record was too long
    bool textAfterQuote_ = false;
};

} // namespace levora::cli
