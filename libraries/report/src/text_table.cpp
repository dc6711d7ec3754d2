// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_table.h"

#include "cell_visit.h"
#include "levora/algorithms.h"
#include "levora/model_tables.h"
#include "levora/number_chars.h"
#include "levora/report/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

// Columns are laid out by display width, so that wide characters take their
// two columns. A cell wider than its column (a long id, a batch's label, an
// input as given) is written whole, and the rest of its row goes on on a
// line of its own, at the columns' places: a stream of rows stays aligned
// without knowing its widest cell in advance.

namespace levora::report::detail {
namespace {

enum class Align { Left, Right };

struct Column {
    std::string_view title;
    std::size_t width;
    Align align;
};

constexpr Column idColumn{"Id", 8, Align::Left};
constexpr std::array<Column, 9> columns = {{
    {"Revenue", 10, Align::Right},
    {"Elasticity", 10, Align::Right},
    {"Income range (won)", 18, Align::Left},
    {"Income", 6, Align::Right},
    {"Tax burden (won)", 16, Align::Right},
    {"Tax rate", 9, Align::Right},
    {"Progressivity", 14, Align::Right},
    {"Redistribution", 14, Align::Right},
    {"Note", 18, Align::Left},
}};
constexpr std::size_t firstResultColumn = 3; // where a rejected row's reason starts
// A comparison's inputs, which a batch's rows each have their own of.
constexpr std::array<Column, 4> comparisonInputColumns = {{
    {"Revenue A", 10, Align::Right},
    {"Elasticity A", 12, Align::Right},
    {"Revenue B", 10, Align::Right},
    {"Elasticity B", 12, Align::Right},
}};
constexpr std::array<Column, 8> comparisonColumns = {{
    {"Range", 5, Align::Right},
    {"Income", 6, Align::Right},
    {"Tax A (won)", 11, Align::Right},
    {"Tax B (won)", 11, Align::Right},
    {"Change (won)", 12, Align::Right},
    {"Rate change (pp)", 16, Align::Right},
    {"Net income change (%)", 21, Align::Right},
    {"Note", 22, Align::Left},
}};
constexpr std::size_t firstComparisonResult = 2; // where a rejected comparison's reason starts
constexpr std::size_t gap = 2;
constexpr std::size_t extraWidth = 8; // the least width of a batch's own column

// Line breaks and tabs in a text the user gave would break the table's lines,
// and other control characters (escape sequences) would act on the terminal.
std::string oneLine(std::string_view text) {
    std::string line(text);
    constexpr unsigned char firstPrintable = 0x20;
    constexpr unsigned char deleteCharacter = 0x7F;
    ranges::replace_if(
        line,
        [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < firstPrintable || byte == deleteCharacter;
        },
        ' ');
    return line;
}

// The table's columns for a document: the id, the model's, a batch's own.
std::vector<Column> layout(const DocumentInfo& info) {
    std::vector<Column> all;
    if (info.withId) {
        all.push_back(idColumn);
    }
    if (info.columns == Columns::Comparison) {
        if (info.withId) {
            all.insert(all.end(), comparisonInputColumns.begin(), comparisonInputColumns.end());
        }
        all.insert(all.end(), comparisonColumns.begin(), comparisonColumns.end());
    } else {
        all.insert(all.end(), columns.begin(), columns.end());
    }
    for (const std::string& name : info.extraColumns) {
        all.push_back({name, std::max(extraWidth, displayWidth(name)), Align::Left});
    }
    return all;
}

// Writes one table line cell by cell at the columns' places.
class Line {
public:
    Line(std::string& out, const std::vector<Column>& layout) : out_(out), layout_(layout) {}

    // The text in column `index`, or spanning the columns up to `last`.
    void cell(std::size_t index, std::string_view text) { span(index, index, text); }
    void span(std::size_t index, std::size_t last, std::string_view text) {
        if (text.empty()) {
            return;
        }
        std::size_t start = 0;
        for (std::size_t i = 0; i < index; ++i) {
            start += layout_[i].width + gap;
        }
        std::size_t width = 0;
        for (std::size_t i = index; i <= last; ++i) {
            width += layout_[i].width + (i > index ? gap : 0);
        }
        if (column_ > 0 && column_ + gap > start) {
            out_ += '\n';
            column_ = 0;
        }
        const std::size_t textWidth = displayWidth(text);
        // A text that spans columns starts at the first.
        const bool right = layout_[index].align == Align::Right && index == last;
        const std::size_t padding = right && textWidth < width ? width - textWidth : 0;
        out_.append(start + padding - column_, ' ');
        out_ += text;
        column_ = start + padding + textWidth;
    }
    void end() { out_ += '\n'; }

private:
    std::string& out_;
    const std::vector<Column>& layout_;
    std::size_t column_ = 0;
};

// The value with two decimals: "609.27", "-0.35".
std::string twoDecimals(double value) {
    std::array<char, 48> buffer{};
    constexpr int decimals = 2;
    const auto result = chars::writeFixed(buffer.data(), buffer.data() + buffer.size(), value, decimals);
    return {buffer.data(), result.ptr};
}

std::string percent(double rate) { return twoDecimals(rate * 100) + " %"; }

// The batch's own columns of a row, after the columns from `first` on.
template <class Row>
void appendExtras(Line& line, const Row& row, const DocumentInfo& info, std::size_t first) {
    for (std::size_t i = 0; i < info.extraColumns.size() && i < row.extras.size(); ++i) {
        line.cell(first + i, oneLine(row.extras[i]));
    }
}

std::string_view exceedsNote(const RangeComparison& range) {
    if (range.TaxExceedsIncome) {
        return range.TaxExceedsIncomeReform ? "tax exceeds income: A, B" : "tax exceeds income: A";
    }
    return range.TaxExceedsIncomeReform ? "tax exceeds income: B" : "";
}

} // namespace

std::string textTableHead(const DocumentInfo& info) {
    std::string out(ModelName);
    out += ' ';
    out += modelVersion();
    std::string_view separator = ": ";
    for (const auto& [name, value] : info.inputs) {
        out += separator;
        out += name;
        out += ' ';
        out += oneLine(value);
        separator = ", ";
    }
    out += "\nA simulated income distribution of North Korea (2002); real, not statutory, burdens in won;\n"
           "revenue in hundreds of millions of won; 1 hppm = 0.0001.\n";
    if (info.columns == Columns::Comparison) {
        out += "A is the baseline, B the reform; each range's own tax at its income; pp: percentage points.\n";
    }
    out += '\n';
    const auto all = layout(info);
    Line line(out, all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        line.cell(i, oneLine(all[i].title));
    }
    line.end();
    return out;
}

void appendTextTableRow(std::string& out, const ResultRow& row, const DocumentInfo& info) {
    const auto all = layout(info);
    Line line(out, all);
    const std::size_t first = info.withId ? 1 : 0; // the revenue's column
    if (info.withId) {
        line.cell(0, oneLine(row.id.value_or("")));
    }
    if (row.estimation) {
        const int rangeNumber = row.rangePosition.value_or(0) + 1;
        const Estimation& result = *row.estimation;
        const std::array<std::string, 9> texts = {
            std::string(ShortestText(row.revenue.value_or(0)).view()),
            std::string(ElasticityName(row.elasticityPosition.value_or(0))),
            std::string(RangeName(rangeNumber)),
            std::to_string(RangeIncome(rangeNumber)),
            result.BurdenText,
            percent(result.numbers.TaxRate),
            result.ProgressivityText,
            result.RedistributionText,
            result.numbers.TaxExceedsIncome ? "tax exceeds income" : "",
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            line.cell(first + i, texts.at(i));
        }
    } else {
        // The inputs as given; where a many-row request gave none, the list's entry.
        const std::string elasticity =
            row.elasticityPosition ? std::string(ElasticityName(*row.elasticityPosition)) : std::string();
        const std::string range = row.rangePosition ? std::to_string(*row.rangePosition + 1) : std::string();
        line.cell(first, oneLine(row.revenueInput.value_or("")));
        line.cell(first + 1, row.elasticityInput ? oneLine(*row.elasticityInput) : elasticity);
        line.cell(first + 2, row.rangeInput ? oneLine(*row.rangeInput) : range);
        line.span(first + firstResultColumn, first + columns.size() - 1,
                  "rejected: " + std::string(statusMessage(row.status)));
    }
    appendExtras(line, row, info, first + columns.size());
    line.end();
}

void appendTextTableRow(std::string& out, const ComparisonRow& row, const DocumentInfo& info) {
    const auto all = layout(info);
    Line line(out, all);
    std::size_t first = 0; // the range's column
    if (info.withId) {
        line.cell(0, oneLine(row.id.value_or("")));
        const auto given = [](const std::optional<std::string>& input) { return oneLine(input.value_or("")); };
        line.cell(1, given(row.revenueInput));
        line.cell(2, given(row.elasticityInput));
        line.cell(3, given(row.reformRevenueInput));
        line.cell(4, given(row.reformElasticityInput));
        first = 1 + comparisonInputColumns.size();
    }
    const std::size_t afterResults = first + comparisonColumns.size();
    if (row.comparison && row.rangePosition) {
        const int rangeNumber = *row.rangePosition + 1;
        const RangeComparison& range = row.comparison->rows.at(static_cast<std::size_t>(*row.rangePosition));
        constexpr double hundred = 100;
        const std::array<std::string, 8> texts = {
            std::to_string(rangeNumber),
            std::to_string(RangeIncome(rangeNumber)),
            twoDecimals(range.Tax),
            twoDecimals(range.TaxReform),
            twoDecimals(range.TaxChange),
            twoDecimals(range.TaxRateChange * hundred),
            range.NetIncomeChange ? twoDecimals(*range.NetIncomeChange * hundred) : std::string(),
            std::string(exceedsNote(range)),
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            line.cell(first + i, texts.at(i));
        }
    } else {
        line.cell(first, row.rangePosition ? std::to_string(*row.rangePosition + 1)
                                           : oneLine(row.rangeInput.value_or("")));
        line.span(first + firstComparisonResult, afterResults - 1,
                  "rejected: " + comparisonStatusMessage(row.status, row.rejectedSide));
    }
    appendExtras(line, row, info, afterResults);
    line.end();
}

} // namespace levora::report::detail
