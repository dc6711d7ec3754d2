// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Walks a row's cells in column order without building them: each value is
// handed on as a view of a text that lives for the call only, so a writer
// puts a row out without allocating for its cells.

#include "levora/model_tables.h"
#include "levora/number_chars.h"
#include "levora/report/cells.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levora::report::detail {

/// Holds the shortest text of a double that reads back to the same double.
class ShortestText {
public:
    explicit ShortestText(double value) {
        // Whole numbers of at most five digits (range numbers, incomes,
        // burdens, most hppm values) are their digits, which is what the
        // shortest text is for them, found at a fraction of its cost.
        constexpr double wholeDigitsBelow = 100000;
        char* const end = buffer_.data() + buffer_.size();
        // A negative zero keeps its sign: "-0" reads back to it, "0" would not.
        const bool whole = std::fabs(value) < wholeDigitsBelow && std::trunc(value) == value &&
                           (value != 0 || !std::signbit(value));
        const auto result = whole ? std::to_chars(buffer_.data(), end, static_cast<int>(value))
                                  : chars::writeShortest(buffer_.data(), end, value);
        length_ = static_cast<std::size_t>(result.ptr - buffer_.data());
    }
    explicit ShortestText(long long value) {
        const auto result = std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), value);
        length_ = static_cast<std::size_t>(result.ptr - buffer_.data());
    }
    [[nodiscard]] std::string_view view() const { return {buffer_.data(), length_}; }

private:
    std::array<char, 32> buffer_{};
    std::size_t length_ = 0;
};

/// Hands a row's values on to visit(kind, text) as cells, in the writers' kinds.
template <class Visit>
class CellSink {
public:
    explicit CellSink(Visit& visit) : visit_(visit) {}

    void text(std::string_view value) { visit_(Cell::Kind::Text, value); }
    void number(double value) { visit_(Cell::Kind::Number, ShortestText(value).view()); }
    void whole(long long value) { visit_(Cell::Kind::Number, ShortestText(value).view()); }
    void truth(bool value) {
        visit_(Cell::Kind::Boolean, value ? std::string_view("true") : std::string_view("false"));
    }
    void empty() { visit_(Cell::Kind::Empty, std::string_view()); }
    void empties(int count) {
        for (int i = 0; i < count; ++i) {
            empty();
        }
    }
    void optionalText(const std::optional<std::string>& value) {
        if (value) {
            text(*value);
        } else {
            empty();
        }
    }
    /// A batch's own columns, `count` of them, empty where the row has fewer.
    void extras(const std::vector<std::string>& values, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (i < values.size()) {
                text(values[i]);
            } else {
                empty();
            }
        }
    }

private:
    Visit& visit_;
};

/// Calls visit(kind, text) for each written column of the row, the id only
/// when withId, then the row's own columns, `extraCount` of them.
template <class Visit>
void visitCells(const ResultRow& row, bool withId, std::size_t extraCount, Visit&& visit) {
    CellSink sink(visit);
    const auto text = [&](std::string_view value) { sink.text(value); };
    const auto number = [&](double value) { sink.number(value); };
    const auto whole = [&](long long value) { sink.whole(value); };
    const auto empty = [&] { sink.empty(); };
    const auto optionalText = [&](const std::optional<std::string>& value) { sink.optionalText(value); };
    const auto optionalNumber = [&](bool present, double value) {
        if (present) {
            number(value);
        } else {
            empty();
        }
    };
    if (withId) {
        optionalText(row.id);
    }
    text(statusName(row.status));
    optionalNumber(row.revenue.has_value(), row.revenue.value_or(0));
    optionalNumber(row.elasticityPosition.has_value(), ElasticityValue(row.elasticityPosition.value_or(0)));
    optionalNumber(row.rangePosition.has_value(), row.rangePosition.value_or(0) + 1.0);
    if (row.estimation) {
        const int rangeNumber = row.rangePosition.value_or(0) + 1;
        const Estimation& result = *row.estimation;
        const EstimationNumbers& n = result.numbers;
        text(RangeName(rangeNumber));
        whole(RangeIncome(rangeNumber));
        number(n.TaxBurden);
        text(result.BurdenText);
        number(n.TaxRate);
        number(n.AverageTaxRate);
        number(n.g);
        whole(wholeHppm(n.G));
        text(result.ProgressivityText);
        number(n.d);
        whole(wholeHppm(n.D));
        text(result.RedistributionText);
        if (n.Bound == BurdenBound::None) {
            empty();
        } else {
            text(boundName(n.Bound));
        }
        sink.truth(n.TaxExceedsIncome);
    } else {
        constexpr int resultColumns = 14;
        sink.empties(resultColumns);
    }
    optionalText(row.revenueInput);
    optionalText(row.elasticityInput);
    optionalText(row.rangeInput);
    sink.extras(row.extras, extraCount);
}

} // namespace levora::report::detail
