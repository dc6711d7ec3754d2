// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Walks a comparison row's cells in column order without building them, as
// visitCells does for a result row.

#include "cell_visit.h"
#include "levora/model_tables.h"
#include "levora/report/comparison_rows.h"

#include <optional>
#include <string>
#include <string_view>

namespace levora::report::detail {

/// Calls visit(kind, text) for each written column of the comparison row,
/// the id only when withId, then the row's own columns, `extraCount` of them.
template <class Visit>
void visitCells(const ComparisonRow& row, bool withId, std::size_t extraCount, Visit&& visit) {
    // Feeds each column of a comparison row, in order, to a CellSink wrapped around visit; the
    // short lambdas only forward to it. The order is id, status, range number, range name and
    // income, both revenues and elasticities, twenty comparison figures, the five input texts,
    // then the extras. Each branch writes the same count of cells whichever way it goes, so the
    // columns stay aligned across rows.
    CellSink sink(visit);
    const auto text = [&](std::string_view value) { sink.text(value); };
    const auto number = [&](double value) { sink.number(value); };
    const auto whole = [&](long long value) { sink.whole(value); };
    const auto truth = [&](bool value) { sink.truth(value); };
    const auto empty = [&] { sink.empty(); };
    const auto optionalText = [&](const std::optional<std::string>& value) { sink.optionalText(value); };
    // An absent value still takes its column as an empty cell; a present one is converted by
    // toNumber first.
    const auto optionalNumber = [&](const auto& value, auto toNumber) {
        if (value) {
            number(toNumber(*value));
        } else {
            empty();
        }
    };
    const auto same = [](double value) { return value; };
    const auto elasticity = [](int position) { return ElasticityValue(position); };
    if (withId) {
        optionalText(row.id);
    }
    text(statusName(row.status));
    // The range is written 1-based: position 6 becomes 7.
    optionalNumber(row.rangePosition, [](int position) { return position + 1.0; });
    // Without a position this is 1, but it is only used when a comparison exists.
    const int rangeNumber = row.rangePosition.value_or(0) + 1;
    if (row.comparison) {
        text(RangeName(rangeNumber));
        whole(RangeIncome(rangeNumber));
    } else {
        empty();
        empty();
    }
    optionalNumber(row.revenue, same);
    optionalNumber(row.elasticityPosition, elasticity);
    optionalNumber(row.reformRevenue, same);
    optionalNumber(row.reformElasticityPosition, elasticity);
    if (row.comparison) {
        const Comparison& all = *row.comparison;
        // Results are held by 0-based position, so range 7 reads rows[6]; at() throws if the
        // comparison holds fewer.
        const RangeComparison& range = all.rows.at(static_cast<std::size_t>(rangeNumber - 1));
        number(range.Tax);
        number(range.TaxReform);
        number(range.TaxChange);
        number(range.TaxRate);
        number(range.TaxRateReform);
        number(range.TaxRateChange);
        optionalNumber(range.NetIncomeChange, same);
        text(range.BurdenText);
        text(range.BurdenTextReform);
        number(all.AverageTaxRate);
        number(all.AverageTaxRateReform);
        number(all.AverageTaxRateChange);
        whole(all.ProgressivityHppm);
        whole(all.ProgressivityHppmReform);
        whole(all.ProgressivityHppmChange);
        whole(all.RedistributionHppm);
        whole(all.RedistributionHppmReform);
        whole(all.RedistributionHppmChange);
        truth(range.TaxExceedsIncome);
        truth(range.TaxExceedsIncomeReform);
    } else {
        // Twenty is the number of cells the other branch writes: six tax figures, the net income
        // change, two burden texts, three average rates, six hppm values and two flags.
        constexpr int resultColumns = 20;
        sink.empties(resultColumns);
    }
    optionalText(row.revenueInput);
    optionalText(row.elasticityInput);
    optionalText(row.rangeInput);
    optionalText(row.reformRevenueInput);
    optionalText(row.reformElasticityInput);
    sink.extras(row.extras, extraCount);
}

} // namespace levora::report::detail
