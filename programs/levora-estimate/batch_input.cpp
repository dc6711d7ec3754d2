// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_input.h"

#include "cases.h"

#include "levora/report/comparison_rows.h"
#include "levora/report/result_row.h"
#include "levora/report/utf8.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

// The reader follows RFC 4180 and decides its open points so:
// - Only LF and CRLF end a record. A lone CR is text of its field, and does
//   not count as a line, so that a stray CR cannot split or merge cases.
// - A quote inside an unquoted field is text; quotes only matter at the start
//   of a field.
// - After "text after a closing quote" the field goes on unquoted to the next
//   separator or line end, so that the following records are still found.
// - A record with several faults reports the first of: an unterminated quoted
//   field, its length, text after a closing quote, the field count, and the
//   first field in order that holds a NUL byte or invalid UTF-8.

namespace levora::cli {
namespace {

constexpr std::size_t BufferBytes = std::size_t{64} << 10;
// The four fields every case has, then the two of a reform, which come together or not at all.
constexpr std::size_t RequiredFieldCount = 4;
constexpr std::size_t FieldCount = 6;
constexpr std::array<std::string_view, FieldCount> HeaderNames{"id",    "revenue",        "elasticity",
                                                               "range", "revenue_reform", "elasticity_reform"};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<char, 3> Delimiters = {',', ';', '\t'};

// The bytes that end a run of field text, one bit for each kind of field: an
// unquoted field ends at a separator or line end, and in a quoted one the
// quotes and the LFs (which count lines) need a look.
constexpr unsigned char StopsUnquoted = 1;
constexpr unsigned char StopsQuoted = 2;

std::size_t runLength(const std::array<unsigned char, 256>& stops, const char* begin, const char* end,
                      unsigned char kind) {
    const char* stop = begin;
    while (stop != end && (stops[static_cast<unsigned char>(*stop)] & kind) == 0) {
        ++stop;
    }
    return static_cast<std::size_t>(stop - begin);
}

// What is wrong with the text of a field, or nothing.
std::string_view textProblem(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\0') {
            return "a NUL byte";
        }
        const std::size_t length = report::utf8SequenceLength(text.substr(i));
        if (length == 0) {
            return "invalid UTF-8";
        }
        i += length;
    }
    return {};
}

void describeFieldCount(std::string& problem, std::size_t count, std::size_t expected) {
    problem = std::to_string(count);
    problem += count == 1 ? " field, expected " : " fields, expected ";
    problem += std::to_string(expected);
}

bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The part of a column named `name`: one of a case's fields, or another column.
std::size_t caseField(std::string_view name) {
    for (std::size_t i = 0; i < FieldCount; ++i) {
        if (sameName(name, HeaderNames.at(i))) {
            return i;
        }
    }
    return FieldCount;
}

bool isResultColumn(std::string_view name, bool comparing) {
    const auto named = [&](std::string_view column) { return sameName(name, column); };
    return comparing ? std::ranges::any_of(report::ComparisonColumnNames, named)
                     : std::ranges::any_of(report::ColumnNames, named);
}

} // namespace

BatchInput::BatchInput(ByteSource source, std::optional<char> delimiter)
    : source_(std::move(source)), delimiterGiven_(delimiter), buffer_(BufferBytes), atEnd_(!source_) {
    setDelimiter(delimiter.value_or(','));
}

void BatchInput::setDelimiter(char delimiter) {
    delimiter_ = delimiter;
    stops_.fill(0);
    stops_[static_cast<unsigned char>(delimiter)] = StopsUnquoted;
    stops_['\r'] = StopsUnquoted;
    stops_['\n'] = StopsUnquoted | StopsQuoted;
    stops_['"'] = StopsQuoted;
}

// Takes the delimiter the header line, outside quotes, holds most of; a comma
// where there is none or a tie.
void BatchInput::detectDelimiter() {
    // The header line, or as much of it as the buffer holds. Reading more may
    // move the buffered bytes, so the line is taken only once reading stops.
    const auto ahead = [this] { return std::string_view(buffer_.data() + position_, filled_ - position_); };
    while (ahead().find('\n') == std::string_view::npos && ahead().size() < buffer_.size() &&
           available(ahead().size() + 1)) {
    }
    const std::string_view line = ahead();
    std::array<std::size_t, Delimiters.size()> counts{};
    bool quoted = false;
    for (const char c : line.substr(0, line.find('\n'))) {
        quoted = c == '"' ? !quoted : quoted;
        for (std::size_t i = 0; i < Delimiters.size(); ++i) {
            counts.at(i) += !quoted && c == Delimiters.at(i) ? 1U : 0U;
        }
    }
    // The first of a tie: the comma before the others.
    const auto most = std::ranges::max_element(counts) - counts.begin();
    setDelimiter(Delimiters.at(static_cast<std::size_t>(most)));
}

std::string BatchInput::readHeader() {
    std::string problem = "the first line must be a header naming the columns id, revenue, elasticity and range: ";
    if (available(ByteOrderMark.size()) &&
        std::string_view(buffer_.data() + position_, ByteOrderMark.size()) == ByteOrderMark) {
        position_ += ByteOrderMark.size();
    }
    if (!available(1)) {
        return problem + "the input is empty";
    }
    if (skipLineEnd()) {
        return problem + "it is empty";
    }
    if (!delimiterGiven_) {
        detectDelimiter();
    }
    BatchCase header;
    readRecord(header);
    if (header.bad()) {
        return problem + header.problem;
    }
    std::vector<std::size_t> roles;
    std::array<bool, FieldCount> named{};
    for (std::size_t column = 0; column < header.extras.size(); ++column) {
        const std::string_view name = trimmed(header.extras[column]);
        const std::size_t field = caseField(name);
        const std::string where = "column " + std::to_string(column + 1);
        if (name.empty()) {
            return problem + where + " has no name";
        }
        const bool twice =
            field < FieldCount
                ? named.at(field)
                : std::ranges::any_of(extraNames_, [&](const auto& n) { return sameName(n, name); });
        if (twice) {
            return problem + where + " \"" + std::string(name) + "\" is named twice";
        }
        if (field < FieldCount) {
            named.at(field) = true;
            roles.push_back(field);
        } else {
            roles.push_back(FirstExtra + extraNames_.size());
            extraNames_.emplace_back(name);
        }
    }
    const auto wrong = [&](std::string what) {
        extraNames_.clear();
        return problem + what;
    };
    for (std::size_t i = 0; i < RequiredFieldCount; ++i) {
        if (!named.at(i)) {
            return wrong("there is no column \"" + std::string(HeaderNames.at(i)) + '"');
        }
    }
    if (named.at(ReformRevenueColumn) != named.at(ReformElasticityColumn)) {
        const bool revenue = named.at(ReformRevenueColumn);
        return wrong("a comparison needs both \"revenue_reform\" and \"elasticity_reform\", and \"" +
                     std::string(HeaderNames.at(revenue ? ReformElasticityColumn : ReformRevenueColumn)) +
                     "\" is missing");
    }
    comparing_ = named.at(ReformRevenueColumn);
    for (std::size_t column = 0; column < roles.size(); ++column) {
        if (roles[column] < FirstExtra) {
            continue;
        }
        const std::string& name = extraNames_.at(roles[column] - FirstExtra);
        if (isResultColumn(name, comparing_)) {
            return wrong("column " + std::to_string(column + 1) + " \"" + name +
                         "\" is the name of a result column");
        }
    }
    roles_ = std::move(roles);
    return {};
}

bool BatchInput::read(BatchCase& next) {
    while (skipLineEnd()) {
        // An empty line is no case.
    }
    if (!available(1)) {
        return false;
    }
    readRecord(next);
    return true;
}

// Makes at least `count` unread bytes ready in the buffer, unless the input
// ends first. Unread bytes move to the front, so a look ahead never spans a
// refill and the buffer never grows.
bool BatchInput::available(std::size_t count) {
    while (filled_ - position_ < count) {
        if (atEnd_) {
            return false;
        }
        if (position_ > 0) {
            std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(position_),
                      buffer_.begin() + static_cast<std::ptrdiff_t>(filled_), buffer_.begin());
            bufferStart_ += position_;
            filled_ -= position_;
            position_ = 0;
        }
        const std::span<char> room(buffer_.data() + filled_, buffer_.size() - filled_);
        const std::size_t received = std::min(source_(room), room.size());
        atEnd_ = received == 0;
        filled_ += received;
    }
    return true;
}

// Consumes an LF or a CRLF when one comes next.
bool BatchInput::skipLineEnd() {
    if (!available(1)) {
        return false;
    }
    std::size_t length = 0;
    if (buffer_[position_] == '\n') {
        length = 1;
    } else if (buffer_[position_] == '\r' && available(2) && buffer_[position_ + 1] == '\n') {
        length = 2;
    }
    position_ += length;
    line_ += length > 0 ? 1 : 0;
    return length > 0;
}

// Consumes bytes of the record that are no field text (quotes, separators),
// noting when the record has grown too long.
void BatchInput::skip(std::size_t count) {
    position_ += count;
    tooLong_ = tooLong_ || bufferStart_ + position_ - recordStart_ > MaxRecordBytes;
}

// Consumes field text, keeping it while the record is short enough. `text` is
// null for the fields after the fourth, which are only counted.
void BatchInput::take(std::string* text, std::size_t count) {
    const char* const begin = buffer_.data() + position_;
    skip(count);
    if (text == nullptr) {
        return;
    }
    if (!tooLong_) {
        text->append(begin, count);
    } else {
        textDropped_ = textDropped_ || count > 0;
    }
}

BatchInput::FieldEnd BatchInput::readUnquoted(std::string* text) {
    while (available(1)) {
        const std::size_t length =
            runLength(stops_, buffer_.data() + position_, buffer_.data() + filled_, StopsUnquoted);
        take(text, length);
        if (position_ == filled_) {
            continue;
        }
        if (buffer_[position_] == delimiter_) {
            skip(1);
            return FieldEnd::Separator;
        }
        if (skipLineEnd()) {
            return FieldEnd::LineEnd;
        }
        take(text, 1); // a lone CR
    }
    return FieldEnd::InputEnd;
}

BatchInput::FieldEnd BatchInput::readQuoted(std::string* text) {
    skip(1);
    while (available(1)) {
        const std::size_t length =
            runLength(stops_, buffer_.data() + position_, buffer_.data() + filled_, StopsQuoted);
        take(text, length);
        if (position_ == filled_) {
            continue;
        }
        if (buffer_[position_] == '\n') {
            ++line_;
            take(text, 1);
        } else if (available(2) && buffer_[position_ + 1] == '"') {
            skip(1);
            take(text, 1);
        } else {
            skip(1);
            return afterClosingQuote(text);
        }
    }
    return FieldEnd::Unterminated;
}

BatchInput::FieldEnd BatchInput::afterClosingQuote(std::string* text) {
    if (!available(1)) {
        return FieldEnd::InputEnd;
    }
    if (buffer_[position_] == delimiter_) {
        skip(1);
        return FieldEnd::Separator;
    }
    if (skipLineEnd()) {
        return FieldEnd::LineEnd;
    }
    textAfterQuote_ = true;
    return readUnquoted(text);
}

// Where the text of column `column` goes: null for a column past the
// header's, which is only counted. Before the header is known every column
// goes to the record's other columns.
std::string* BatchInput::fieldOf(BatchCase& record, std::size_t column) {
    if (roles_.empty()) {
        if (column >= record.extras.size()) {
            record.extras.resize(column + 1);
        }
        return &record.extras[column];
    }
    if (column >= roles_.size()) {
        return nullptr;
    }
    switch (const std::size_t role = roles_[column]) {
    case IdColumn:
        return &record.id;
    case RevenueColumn:
        return &record.revenue;
    case ElasticityColumn:
        return &record.elasticity;
    case RangeColumn:
        return &record.range;
    case ReformRevenueColumn:
        return &record.reformRevenue;
    case ReformElasticityColumn:
        return &record.reformElasticity;
    default:
        return &record.extras[role - FirstExtra];
    }
}

void BatchInput::readRecord(BatchCase& record) {
    for (std::string* field : {&record.id, &record.revenue, &record.elasticity, &record.range,
                               &record.reformRevenue, &record.reformElasticity}) {
        field->clear();
    }
    record.extras.resize(extraNames_.size());
    for (std::string& extra : record.extras) {
        extra.clear();
    }
    record.problem.clear();
    record.line = line_;
    recordStart_ = bufferStart_ + position_;
    tooLong_ = false;
    textDropped_ = false;
    textAfterQuote_ = false;

    std::size_t count = 0;
    bool idRead = false;
    FieldEnd end = FieldEnd::Separator;
    while (end == FieldEnd::Separator) {
        std::string* const text = fieldOf(record, count);
        const bool isId = !roles_.empty() && count < roles_.size() && roles_[count] == IdColumn;
        ++count;
        end = available(1) && buffer_[position_] == '"' ? readQuoted(text) : readUnquoted(text);
        if (isId) {
            idRead = end != FieldEnd::Unterminated && !textDropped_ && !textAfterQuote_;
        }
    }

    const std::size_t expected = roles_.empty() ? count : roles_.size();
    if (end == FieldEnd::Unterminated) {
        record.problem = "unterminated quoted field";
    } else if (tooLong_) {
        record.problem = "longer than " + std::to_string(MaxRecordBytes) + " bytes";
    } else if (textAfterQuote_) {
        record.problem = "text after a closing quote";
    } else if (count != expected) {
        describeFieldCount(record.problem, count, expected);
    } else {
        for (std::size_t column = 0; column < count; ++column) {
            if (const std::string_view problem = textProblem(*fieldOf(record, column)); !problem.empty()) {
                record.problem = problem;
                break;
            }
        }
    }
    if (record.bad()) {
        // A bad row gives its storage back rather than keeping it for reuse:
        // a too long record's text may have grown to MaxRecordBytes, and the
        // caller may hold many cases.
        if (!idRead || !textProblem(record.id).empty()) {
            std::string().swap(record.id);
        }
        for (std::string* field : {&record.revenue, &record.elasticity, &record.range, &record.reformRevenue,
                                   &record.reformElasticity}) {
            std::string().swap(*field);
        }
        std::vector<std::string>().swap(record.extras);
    }
}

} // namespace levora::cli
