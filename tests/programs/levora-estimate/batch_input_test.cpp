// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace levora::cli {
namespace {

using namespace std::string_literals;

// A case as the tests expect it; a bad row has an id (maybe empty) and a problem.
struct Case {
    std::size_t line = 0;
    std::string id, revenue, elasticity, range;
    std::string problem{}; // may be left out, for a usable case
    // Member-wise equality lets whole vectors of Case be compared in one EXPECT_EQ.
    bool operator==(const Case&) const = default;
};

// A bad row keeps only its id, and only when the id was read cleanly; revenue, elasticity and
// range must come back empty.
Case bad(std::size_t line, std::string id, std::string problem) {
    return {line, std::move(id), "", "", "", std::move(problem)};
}

// Fields over 40 bytes are printed as a byte count, so the record-length cases do not flood a
// failure message.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.line;
    for (const std::string* text : {&c.id, &c.revenue, &c.elasticity, &c.range, &c.problem}) {
        *os << (text->size() > 40 ? " [" + std::to_string(text->size()) + " bytes]" : " \"" + *text + '"');
    }
}

// Hands the text to the reader in pieces of at most `piece` bytes.
ByteSource pieces(std::string_view text, std::size_t piece) {
    // Mutable because each call shrinks its own copy of the view. It returns 0 once the text is
    // used up, which ends the input. The view points into the caller's string, so that string must
    // outlive the reader.
    return [text, piece](std::span<char> room) mutable {
        // With piece 1 each call yields one byte, so every record, quote pair, CRLF and UTF-8
        // sequence is split across reads.
        const std::size_t count = std::min({piece, room.size(), text.size()});
        std::copy_n(text.begin(), count, room.begin());
        text.remove_prefix(count);
        return count;
    };
}

std::vector<Case> readAll(std::string_view text, std::size_t piece) {
    BatchInput input(pieces(text, piece));
    // Every input here has an acceptable header, for which readHeader returns "".
    EXPECT_EQ(input.readHeader(), "");
    std::vector<Case> cases;
    // One BatchCase is reused across reads, so read must clear fields from the previous record or
    // a bad row would show earlier values.
    BatchCase next;
    while (input.read(next)) {
        cases.push_back({next.line, next.id, next.revenue, next.elasticity, next.range, next.problem});
        // bad() must agree with the problem text for every record read.
        EXPECT_EQ(next.bad(), !next.problem.empty());
    }
    return cases;
}

constexpr std::size_t Max = BatchInput::MaxRecordBytes;
const std::string Header = "id,revenue,elasticity,range\n";

struct Input {
    std::string name;
    std::string text;
    std::vector<Case> cases;
};

std::vector<Input> inputs() {
    const std::string tooLongId(Max + 1, 'x');
    const std::string longQuoted =
        "k,\"" + std::string(Max / 2, '"') + std::string(Max / 2, ',') + "\n\r\n\"\"\"\"\",2,3\n";
    // Length: 2 + (Max - 6) + 4 = Max bytes, the longest accepted record. The same record plus ","
    // is one byte over and is reported as too long rather than as five fields.
    const std::string longest = "m," + std::string(Max - 6, 'y') + ",2,3"; // exactly MaxRecordBytes
    // Empty lines are skipped but counted. ",,," is four empty fields and a usable case, while
    // "\"\"" is one field. An unterminated quote swallows the rest of the input into one bad row.
    // After text follows a closing quote, the rest of that line is dropped and reading resumes on
    // the next line. The NUL case uses a std::string literal so the NUL bytes are not cut off.
    return {
        {"plain, no final line break",
         Header + "a,100,0.5,9\nb,-1,2,3",
         {{2, "a", "100", "0.5", "9"}, {3, "b", "-1", "2", "3"}}},
        {"byte-order mark and CRLF",
         "\xEF\xBB\xBFid,revenue,elasticity,range\r\na,1,2,3\r\nb,4,5,6\r\n",
         {{2, "a", "1", "2", "3"}, {3, "b", "4", "5", "6"}}},
        {"quoted separators, quotes and line breaks",
         Header + "\"x,y\",\"say \"\"hi\"\"\",\"two\nlines\",\"\"\n\"c\r\nr\",\"\"\"\",\",\",\"3\"\r\nz,1,2,3\n",
         {{2, "x,y", "say \"hi\"", "two\nlines", ""}, {4, "c\r\nr", "\"", ",", "3"}, {6, "z", "1", "2", "3"}}},
        {"empty lines",
         Header + "\n\r\na,1,2,3\n\n\r\nb,1,2,3\n\n",
         {{4, "a", "1", "2", "3"}, {7, "b", "1", "2", "3"}}},
        {"text kept as written, lone CR and inner quote as text",
         Header + " a , 1,2 ,3 \na\rb,1\"2,,\r\r\n",
         {{2, " a ", " 1", "2 ", "3 "}, {3, "a\rb", "1\"2", "", "\r"}}},
        {"field counts",
         Header + "a,1,2\nb,1,2,3,4\n\"\"\nc,1,2,3,\n,,,\n",
         {bad(2, "a", "3 fields, expected 4"),
          bad(3, "b", "5 fields, expected 4"),
          bad(4, "", "1 field, expected 4"),
          bad(5, "c", "5 fields, expected 4"),
          {6, "", "", "", ""}}},
        {"unterminated quote in the id",
         Header + "a,1,2,3\n\"b,1,2,3\nc,1,2,3",
         {{2, "a", "1", "2", "3"}, bad(3, "", "unterminated quoted field")}},
        {"unterminated quote after the id", Header + "x,\"1\n", {bad(2, "x", "unterminated quoted field")}},
        {"text after a closing quote",
         Header + "\"a\"b,1,2,3\nc,\"1\" ,2,3\nd,1,2,\"3\"\rx\ne,\"1\"\"\"x\"\n,2,3\nf,1,2,3\n",
         {bad(2, "", "text after a closing quote"),
          bad(3, "c", "text after a closing quote"),
          bad(4, "d", "text after a closing quote"),
          bad(5, "e", "text after a closing quote"),
          bad(6, "", "3 fields, expected 4"),
          {7, "f", "1", "2", "3"}}},
        {"NUL bytes",
         Header + "a,1\0,2,3\nb\0,1,2,3\n\"\0\",1,2,3\n"s,
         {bad(2, "a", "a NUL byte"), bad(3, "", "a NUL byte"), bad(4, "", "a NUL byte")}},
        {"UTF-8",
         Header + "\xC3\xA9,\xE2\x82\xAC,\xF0\x9D\x84\x9E,\xF4\x8F\xBF\xBF\n" // é € U+1D11E U+10FFFF
                  "a,\xC0\xAF,2,3\n"                                          // overlong "/"
                  "b,1,\xE0\x80\xAF,3\n"                                      // overlong "/" in three bytes
                  "c,1,2,\xF0\x8F\xBF\xBF\n"                                  // overlong U+FFFF in four bytes
                  "d,\xED\xA0\x80,2,3\n"                                      // surrogate U+D800
                  "e,\xF4\x90\x80\x80,2,3\n"                                  // U+110000
                  "f,\xF5\x80\x80\x80,2,3\n"                                  // lead byte past U+10FFFF
                  "g,\x80,\xFF,3\n"                                           // stray continuation, 0xFF
                  "\xE2\x82,1,2,3\n"                                          // truncated by the separator
                  "h,1,2,\xF0\x9D\x84\n"                                      // truncated by the line end
                  "\"i\xE2\x82\"\"\xAC\",1,2,3\n"                             // broken by a quote
                  "j,1,2,\xE2\x82",                                           // truncated by the end
         {{2, "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E", "\xF4\x8F\xBF\xBF"},
          bad(3, "a", "invalid UTF-8"),
          bad(4, "b", "invalid UTF-8"),
          bad(5, "c", "invalid UTF-8"),
          bad(6, "d", "invalid UTF-8"),
          bad(7, "e", "invalid UTF-8"),
          bad(8, "f", "invalid UTF-8"),
          bad(9, "g", "invalid UTF-8"),
          bad(10, "", "invalid UTF-8"),
          bad(11, "h", "invalid UTF-8"),
          bad(12, "", "invalid UTF-8"),
          bad(13, "j", "invalid UTF-8")}},
        {"too long records, then good ones",
         Header + tooLongId + ",1,2,3\na,1,2,3\n" + longQuoted + "b,1,2,3\n" + longest + "\n" + longest + ",\n",
         {bad(2, "", "longer than 1048576 bytes"),
          {3, "a", "1", "2", "3"},
          bad(4, "k", "longer than 1048576 bytes"),
          {7, "b", "1", "2", "3"},
          {8, "m", std::string(Max - 6, 'y'), "2", "3"},
          bad(9, "m", "longer than 1048576 bytes")}},
    };
}

// Each input is read whole and one byte at a time, and both must give the same cases. Record
// boundaries, quote state, the byte-order mark and UTF-8 checks must therefore not depend on where
// reads split.
TEST(BatchInput, ReadsEveryRecordAsACaseOrABadRowWhateverThePieces) {
    for (const Input& input : inputs()) {
        for (const std::size_t piece : {input.text.size(), std::size_t{1}}) {
            SCOPED_TRACE(input.name + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(readAll(input.text, piece), input.cases);
        }
    }
}

TEST(BatchInput, AcceptsAHeaderNamingTheFourColumns) {
    // Every refusal message is this rule followed by the specific reason.
    const std::string rule =
        "the first line must be a header naming the columns id, revenue, elasticity and range: ";
    // Names match in any order and case, with surrounding spaces trimmed and quotes removed, and
    // extra columns are allowed. The delimiter is taken from the header as ",", ";" or tab. Only
    // one byte-order mark is dropped. "tax_change" is accepted as an extra column alone but
    // refused once both reform columns make the input a comparison. "revenue_reform" without
    // "elasticity_reform" is refused.
    const std::vector<std::pair<std::string, std::string>> headers{
        {"id,revenue,elasticity,range", ""},
        {"\xEF\xBB\xBFid,revenue,elasticity,range\r\n", ""},
        {"\"id\",\"revenue\",elasticity,\"range\"\n", ""},
        {"range, Elasticity ,ID,REVENUE,label\n", ""},
        {"id;revenue;elasticity;range\n", ""},
        {"\xEF\xBB\xBFid;revenue;elasticity;range;a,b,c,d", ""}, // a byte-order mark, no line end
        {"id\trevenue\telasticity\trange\n", ""},
        {"id;\"a,b\";revenue;elasticity;range\n", ""},
        {"", "the input is empty"},
        {"\xEF\xBB\xBF", "the input is empty"},
        {"\xEF\xBB", "invalid UTF-8"}, // a truncated byte-order mark is a field
        {"\r\nid,revenue,elasticity,range\r\n", "it is empty"},
        {"id,revenue,elasticity\n", "there is no column \"range\""},
        {"id,revenue,elasticity,range,\n", "column 5 has no name"},
        {"id,revenue,elasticity,range,Range\n", "column 5 \"Range\" is named twice"},
        {"id,revenue,elasticity,range,x, X \n", "column 6 \"X\" is named twice"},
        {"id,revenue,elasticity,range,Status\n", "column 5 \"Status\" is the name of a result column"},
        {"id,revenue,elasticity,range,tax_change\n", ""},
        {"range,Elasticity_Reform,id,revenue, revenue_reform ,elasticity\n", ""},
        {"id,revenue,elasticity,range,revenue_reform\n",
         "a comparison needs both \"revenue_reform\" and \"elasticity_reform\", and \"elasticity_reform\" is "
         "missing"},
        {"id,revenue,elasticity,range,revenue_reform,elasticity_reform,Tax_Change\n",
         "column 7 \"Tax_Change\" is the name of a result column"},
        {"\"id,revenue,elasticity,range\"\n", "there is no column \"id\""},
        {"id,revenue,elasticity,\"range\n", "unterminated quoted field"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFid,revenue,elasticity,range\n", "there is no column \"id\""},
    };
    // Both piece sizes must give the same verdict, so header parsing may not depend on read
    // boundaries.
    for (const auto& [text, reason] : headers) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{64}}) {
            BatchInput input(pieces(text, piece));
            EXPECT_EQ(input.readHeader(), reason.empty() ? "" : rule + reason) << '"' << text << '"';
        }
    }
}

TEST(BatchInput, ReadsColumnsInTheHeadersOrderWithTheirDelimiter) {
    // A semicolon header in mixed case with padded names and an extra "label" column. The first
    // record uses decimal commas and a quoted ";", and the second has only three fields.
    const std::string text = "Range; Revenue ;ID;label;ELASTICITY\r\n9;100,5;a;\"N;1\";0,5\r\n1;100;b\r\n";
    // An empty optional leaves the delimiter to be found from the header; ';' states it. Both must
    // read the same.
    for (const auto delimiter : {std::optional<char>(), std::optional<char>(';')}) {
        BatchInput input(pieces(text, 1), delimiter);
        ASSERT_EQ(input.readHeader(), "");
        // Extra columns are kept in header order, apart from the four known ones.
        EXPECT_EQ(input.extraColumns(), std::vector<std::string>{"label"});
        BatchCase next;
        ASSERT_TRUE(input.read(next));
        // "100,5" and "0,5" stay as written because the reader splits fields and does not parse
        // numbers. Columns are mapped by the header, so "9" lands in range though it is the first
        // field.
        EXPECT_EQ((Case{next.line, next.id, next.revenue, next.elasticity, next.range}),
                  (Case{2, "a", "100,5", "0,5", "9"}));
        EXPECT_EQ(next.extras, std::vector<std::string>{"N;1"});
        ASSERT_TRUE(input.read(next));
        // The expected field count follows the header's five columns, not the usual four.
        EXPECT_EQ(next.problem, "3 fields, expected 5");
        EXPECT_FALSE(input.read(next));
    }
    // Forcing ',' on a semicolon header leaves one unsplit column, which must be refused.
    BatchInput commas(pieces(text, 64), ',');
    EXPECT_NE(commas.readHeader(), "");
}

} // namespace
} // namespace levora::cli
