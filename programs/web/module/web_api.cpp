// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_api.h"

#include "levora/comparison.h"
#include "levora/estimation_request.h"
#include "levora/model_tables.h"
#include "levora/report/requests.h"
#include "levora/report/script_command.h"
#include "levora/report/script_inputs.h"
#include "levora/report/writer.h"

#include <optional>
#include <string_view>

namespace levora::web {
namespace {

// Looks the format name up and writes the request's document in it; a name that formatNamed does
// not know gives an empty string, not a failure.
std::string documentOf(const report::Request& request, const std::string& format) {
    const std::optional<report::Format> named = report::formatNamed(format);
    return named ? report::requestDocument(*named, request) : std::string();
}

// Any verdict not named here, Accepted among them, falls through default to "ok", as would a
// verdict later added to the enum.
std::string_view verdictName(RequestVerdict verdict) {
    switch (verdict) {
    case RequestVerdict::RevenueNotANumber:
        return "not_a_number";
    case RequestVerdict::RevenueZero:
        return "zero";
    case RequestVerdict::RevenueTooLarge:
        return "too_large";
    default:
        return "ok";
    }
}

// Same breaks out of the switch so that it shares the final return, which also answers for any
// value outside the three.
std::string_view moveName(TaxMove move) {
    switch (move) {
    case TaxMove::More:
        return "more";
    case TaxMove::Less:
        return "less";
    case TaxMove::Same:
        break;
    }
    return "same";
}

// Exact, case-sensitive matches of the four view names; anything else is nullopt, which makes
// command return an empty string before reading any operand.
std::optional<report::CommandView> commandViewNamed(std::string_view name) {
    if (name == "ranges") {
        return report::CommandView::Ranges;
    }
    if (name == "elasticities") {
        return report::CommandView::Elasticities;
    }
    if (name == "grid") {
        return report::CommandView::Grid;
    }
    if (name == "compare") {
        return report::CommandView::Compare;
    }
    return std::nullopt;
}

// An elasticity or range as the list writes it where it names one ("0.50"
// is "0.5", " 6000 to  6999" is "9"), else as given, so that the command is
// rejected for the same reason.
std::string elasticityWord(const std::string& text) {
    const report::Choice choice = report::elasticityChoice(text);
    return choice.kind == report::Choice::Kind::Known ? std::string(ElasticityName(choice.position)) : text;
}

std::string rangeWord(const std::string& text) {
    const report::Choice choice = report::rangeChoice(text);
    // The range is written as its number, the zero-based position plus one: position 8 gives "9".
    return choice.kind == report::Choice::Kind::Known ? std::to_string(choice.position + 1) : text;
}

// Joins name(i) for each i from first to last inclusive as JSON strings, with commas only between
// items; first greater than last gives "[]".
template <class Name>
std::string jsonArray(int first, int last, Name name) {
    std::string out = "[";
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            out += ',';
        }
        report::appendJsonString(out, name(i));
    }
    return out + ']';
}

} // namespace

std::string readRevenue(const std::string& text, const std::string& decimalSeparator,
                        const std::string& groupSeparator) {
    // The two zeros only fill requestEstimation's other arguments; just the verdict and the
    // revenue are read from the outcome.
    const RequestOutcome outcome = requestEstimation(text, 0, 0, NumberFormat{decimalSeparator, groupSeparator});
    std::string out = "{\"verdict\":";
    report::appendJsonString(out, verdictName(outcome.verdict));
    out += ",\"revenue\":";
    // The revenue is written only when the verdict is Accepted and a revenue is present; every
    // other case writes null.
    if (outcome.verdict == RequestVerdict::Accepted && outcome.revenue) {
        report::appendJsonString(out, numberToText(*outcome.revenue, report::ScriptFormat));
    } else {
        out += "null";
    }
    out += ",\"largest\":";
    // "largest" is written whatever the verdict, so a rejected revenue still comes with the limit
    // it was checked against.
    report::appendJsonString(out, numberToText(report::largestRevenue(), report::ScriptFormat));
    return out + '}';
}

std::string tableDocument(const std::string& revenue, const std::string& elasticity, const std::string& format) {
    // The operands follow the request kind: revenue and elasticity here, revenue and range for
    // ByElasticity, the revenue alone for Grid.
    return documentOf({report::RequestKind::Table, {revenue, elasticity}}, format);
}

std::string byElasticityDocument(const std::string& revenue, const std::string& range, const std::string& format) {
    return documentOf({report::RequestKind::ByElasticity, {revenue, range}}, format);
}

std::string gridDocument(const std::string& revenue, const std::string& format) {
    return documentOf({report::RequestKind::Grid, {revenue}}, format);
}

// Builds the same rows the grid document is written from and flattens each into three doubles, so
// a grid of n rows gives 3n numbers.
std::vector<double> gridCells(const std::string& revenue) {
    std::vector<double> cells;
    for (const report::ResultRow& row : report::requestRows({report::RequestKind::Grid, {revenue}})) {
        if (!row.estimation) {
            // One row without an estimation discards the cells already pushed, so the page gets
            // either every cell or none.
            return {};
        }
        const EstimationNumbers& n = row.estimation->numbers;
        cells.push_back(n.TaxBurden);
        // Upper is 1, Lower is 2, any other bound 0.
        cells.push_back(n.Bound == BurdenBound::Upper ? 1 : n.Bound == BurdenBound::Lower ? 2 : 0);
        cells.push_back(n.TaxExceedsIncome ? 1 : 0);
    }
    return cells;
}

std::string compareDocument(const std::string& revenue, const std::string& elasticity,
                            const std::string& reformRevenue, const std::string& reformElasticity,
                            const std::string& format) {
    // The format is looked up here rather than in documentOf because the comparison's four
    // operands go to comparisonDocument, not through a Request.
    const std::optional<report::Format> named = report::formatNamed(format);
    return named ? report::comparisonDocument(*named, {revenue, elasticity, reformRevenue, reformElasticity})
                 : std::string();
}

std::string whoPays(const std::string& revenue, const std::string& elasticity, const std::string& reformRevenue,
                    const std::string& reformElasticity) {
    const report::ComparisonRow row =
        report::decideComparison({revenue, elasticity, reformRevenue, reformElasticity}, "1");
    // Without a comparison the answer is an empty array, the same text as a comparison with no
    // runs.
    if (!row.comparison) {
        return "[]";
    }
    std::string out = "[";
    for (const RangeRun& run : taxMoves(*row.comparison)) {
        // A comma goes before every run but the first: out is just "[" until the first run is
        // appended.
        out += out.size() > 1 ? "," : "";
        out += "{\"first\":" + std::to_string(run.First) + ",\"last\":" + std::to_string(run.Last) + ",\"move\":";
        report::appendJsonString(out, moveName(run.Move));
        out += '}';
    }
    return out + ']';
}

std::string command(const std::string& view, const std::string& revenue, const std::string& elasticity,
                    const std::string& range, const std::string& reformRevenue,
                    const std::string& reformElasticity) {
    // The six-argument form reads the revenues in fixed notation: "." as the decimal separator and
    // no group separator.
    return command(view, revenue, elasticity, range, reformRevenue, reformElasticity, ".", "");
}

std::string command(const std::string& view, const std::string& revenue, const std::string& elasticity,
                    const std::string& range, const std::string& reformRevenue,
                    const std::string& reformElasticity, const std::string& decimalSeparator,
                    const std::string& groupSeparator) {
    const std::optional<report::CommandView> named = commandViewNamed(view);
    if (!named) {
        return {};
    }
    // Only the elasticities and the range are turned into list words; the revenues go as typed and
    // are read by estimateCommand with the given separators.
    const report::CommandScenario scenario{.view = *named,
                                           .revenue = revenue,
                                           .elasticity = elasticityWord(elasticity),
                                           .range = rangeWord(range),
                                           .reformRevenue = reformRevenue,
                                           .reformElasticity = elasticityWord(reformElasticity)};
    return report::estimateCommand(scenario, NumberFormat{decimalSeparator, groupSeparator});
}

std::string elasticityNames() {
    // Elasticities are named by zero-based position, 0 to ElasticityCount - 1, while ranges are
    // named by number, 1 to RangeCount, as rangeWord's plus one shows.
    return jsonArray(0, ElasticityCount - 1, [](int e) { return ElasticityName(e); });
}

std::string rangeNames() {
    return jsonArray(1, RangeCount, [](int i) { return RangeName(i); });
}

// Copies the model version's text into a std::string for the JavaScript binding.
std::string version() { return std::string(report::modelVersion()); }

} // namespace levora::web
