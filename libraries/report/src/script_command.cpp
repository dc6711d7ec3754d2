// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/report/script_command.h"

#include "levora/estimation_request.h"
#include "levora/report/script_inputs.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace levora::report {

namespace {

// The characters no POSIX shell reads specially, wherever they stand in a word.
bool plainInShell(char c) {
    // Writes a levora-estimate command line that repeats a scenario: the revenue is rewritten in
    // the script's number format, the view picks the option and the operands, and each operand is
    // quoted for a POSIX shell only when it holds characters other than these.
    constexpr std::string_view punctuation = "_.,:/=@%+-";
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           punctuation.find(c) != std::string_view::npos;
}

} // namespace

std::string shellWord(std::string_view text) {
    // Empty text is quoted too, as '', so it stays an argument.
    if (!text.empty() && std::all_of(text.begin(), text.end(), plainInShell)) {
        return std::string(text);
    }
    std::string quoted = "'";
    for (const char c : text) {
        // A single quote closes the quote, adds an escaped one and reopens: it's becomes
        // 'it'\''s'.
        quoted += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
    }
    return quoted + '\'';
}

std::string commandRevenue(std::string_view typed, const NumberFormat& userFormat) {
    // Positions 0 and 0 are given only so the revenue is read in the user's format.
    const RequestOutcome outcome = requestEstimation(typed, 0, 0, userFormat);
    std::optional<double> value = outcome.revenue;
    // A number beyond what the rounding holds is still too large, not "no number".
    if (!value && outcome.verdict != RequestVerdict::RevenueNotANumber) {
        value = textToNumber(typed, userFormat);
    }
    if (value) {
        return numberToText(*value, ScriptFormat);
    }
    // Text neither format reads is passed on as typed; text only the script format reads gets a
    // prefix instead of being passed on as a number.
    if (!textToNumber(typed, ScriptFormat)) {
        return std::string(typed);
    }
    return "not a number: " + std::string(typed);
}

std::string estimateCommand(const CommandScenario& scenario, const NumberFormat& userFormat) {
    std::vector<std::string> operands{commandRevenue(scenario.revenue, userFormat)};
    std::string_view mode;
    switch (scenario.view) {
    case CommandView::Ranges:
        mode = "--table";
        operands.push_back(scenario.elasticity);
        break;
    case CommandView::Elasticities:
        mode = "--by-elasticity";
        operands.push_back(scenario.range);
        break;
    case CommandView::Grid:
        mode = "--grid";
        break;
    case CommandView::Compare:
        mode = "--compare";
        operands.push_back(scenario.elasticity);
        operands.push_back(commandRevenue(scenario.reformRevenue, userFormat));
        operands.push_back(scenario.reformElasticity);
        break;
    }
    std::string command = "levora-estimate ";
    command += mode;
    // A revenue typed as "--x" or "-h" would be read as an option.
    if (std::any_of(operands.begin(), operands.end(),
                    [](const std::string& operand) { return operand.starts_with("--") || operand == "-h"; })) {
        command += " --";
    }
    for (const std::string& operand : operands) {
        command += ' ';
        command += shellWord(operand);
    }
    return command;
}

} // namespace levora::report
