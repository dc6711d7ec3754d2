// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace levora::cli {
namespace {

// The inclusive bounds on how many operands the mode takes.
struct ModeOption {
    std::string_view name;
    Mode mode;
    std::size_t minOperands;
    std::size_t maxOperands;
};

// Searched in order by modeOption. The first three keep their operand counts in step with
// operandsExpected's messages.
constexpr std::array<ModeOption, 8> modeOptions = {{
    {"--table", Mode::Table, 2, 2},
    {"--compare", Mode::Compare, 4, 4},
    {"--by-elasticity", Mode::ByElasticity, 2, 2},
    {"--grid", Mode::Grid, 1, 1},
    {"--batch", Mode::Batch, 0, 1},
    {"--lists", Mode::Lists, 0, 0},
    {"--help", Mode::Help, 0, 0},
    {"--version", Mode::Version, 0, 0},
}};

// Used only when no mode option is given. It is not in modeOptions, so no argument can name it.
constexpr ModeOption requestMode{"", Mode::Request, 3, 3};

// Returns a pointer into the static table, which stays valid after parsing, or null for an unknown
// option. "-h" is looked up as "--help".
const ModeOption* modeOption(std::string_view name) {
    if (name == "-h") {
        name = "--help";
    }
    for (const ModeOption& option : modeOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// The default case covers --lists, --help and --version, which gives, for example, "--lists takes
// no operands".
std::string operandsExpected(const ModeOption& mode) {
    switch (mode.mode) {
    case Mode::Request:
        return "expected REVENUE ELASTICITY RANGE";
    case Mode::Table:
        return "--table expects REVENUE ELASTICITY";
    case Mode::ByElasticity:
        return "--by-elasticity expects REVENUE RANGE";
    case Mode::Grid:
        return "--grid expects REVENUE";
    case Mode::Compare:
        return "--compare expects REVENUE ELASTICITY REVENUE2 ELASTICITY2";
    case Mode::Batch:
        return "--batch expects at most one FILE";
    default:
        return std::string(mode.name) + " takes no operands";
    }
}

// An argument is an option when it begins with "--", or is "-h"; any other
// that begins with a single "-" is a negative number ("-100", "-0.9") or
// names standard input.
bool isOption(std::string_view argument) { return argument.starts_with("--") || argument == "-h"; }

// Accepts both the word "tab" and a literal tab character. Any other name gives no value, and the
// caller reports that as an unknown delimiter.
std::optional<char> delimiterNamed(std::string_view name) {
    if (name == "," || name == ";") {
        return name.front();
    }
    if (name == "tab" || name == "\t") {
        return '\t';
    }
    return std::nullopt;
}

// The value of an option given as "--name VALUE" or "--name=VALUE", or why there is none.
std::variant<std::string_view, UsageError> optionValue(std::span<const std::string> arguments, std::size_t& i,
                                                       std::string_view name, std::string_view expected) {
    // isNamed has already checked that a longer argument has '=' after the name, so skipping the
    // name and one character leaves the value: "--format=csv" gives "csv".
    const std::string_view argument = arguments[i];
    if (argument.size() > name.size()) {
        return argument.substr(name.size() + 1);
    }
    // With nothing after the option there is no value to take.
    if (i + 1 == arguments.size()) {
        return UsageError{std::string(name) + " expects " + std::string(expected)};
    }
    // Takes the next argument as the value, even one beginning with "--". i is advanced so the
    // loop does not read it again as an operand.
    return std::string_view(arguments[++i]);
}

// "--formats" does not match "--format", because the character after the name must be '='.
bool isNamed(std::string_view argument, std::string_view name) {
    return argument == name ||
           (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=');
}

} // namespace

// A single pass sorts the arguments into operands, --format and --delimiter values, and at most
// one mode option, in any order. The mode, the operand count, the format and the delimiter are
// checked afterwards, in that order. Given "--grid 100", it gives Grid with one operand. Given
// "100 0.5 7", it gives Request.
std::variant<Options, UsageError> parseOptions(std::span<const std::string> arguments) {
    Options options;
    const ModeOption* mode = nullptr;
    std::optional<std::string_view> formatName;
    std::optional<std::string_view> delimiterName;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the first "--" ends the options. A later one is kept as an operand.
        if (!operandsOnly && argument == "--") {
            operandsOnly = true;
            continue;
        }
        // "-0.9" and "-" reach here as operands, because isOption flags only "--" prefixes and
        // "-h".
        if (operandsOnly || !isOption(argument)) {
            options.operands.emplace_back(argument);
            continue;
        }
        if (isNamed(argument, "--format") || isNamed(argument, "--delimiter")) {
            const bool format = isNamed(argument, "--format");
            auto& given = format ? formatName : delimiterName;
            const std::string_view name = format ? "--format" : "--delimiter";
            // A repeated --format or --delimiter is refused, whether or not the two values agree.
            if (given) {
                return UsageError{std::string(name) + " is given twice"};
            }
            auto value = optionValue(arguments, i, name, format ? "text, csv, tsv, json or jsonl" : ", ; or tab");
            if (const auto* error = std::get_if<UsageError>(&value)) {
                return *error;
            }
            given = std::get<std::string_view>(value);
            continue;
        }
        const ModeOption* named = modeOption(argument);
        if (named == nullptr) {
            return UsageError{"unknown option " + std::string(argument)};
        }
        // Two mode options are refused even when they are the same one, as in "--grid --grid".
        if (mode != nullptr) {
            return UsageError{std::string(mode->name) + " and " + std::string(argument) + " cannot be combined"};
        }
        mode = named;
    }
    // An empty command line, or options without operands or a mode, is refused.
    if (mode == nullptr) {
        if (options.operands.empty()) {
            return UsageError{"no request given"};
        }
        mode = &requestMode;
    }
    options.mode = mode->mode;
    // "--table 100" has one operand, fewer than two, so it gives "--table expects REVENUE
    // ELASTICITY".
    if (options.operands.size() < mode->minOperands || options.operands.size() > mode->maxOperands) {
        return UsageError{operandsExpected(*mode)};
    }
    if (formatName) {
        const auto format = report::formatNamed(*formatName);
        if (!format) {
            return UsageError{"unknown format \"" + std::string(*formatName) +
                              "\" (expected text, csv, tsv, json or jsonl)"};
        }
        // The mode is known only after the loop, so "--format csv --help" is refused whichever
        // comes first.
        const bool printsRows =
            mode->mode != Mode::Lists && mode->mode != Mode::Help && mode->mode != Mode::Version;
        if (!printsRows) {
            return UsageError{"--format does not apply to " + std::string(mode->name)};
        }
        options.format = *format;
    }
    if (delimiterName) {
        options.delimiter = delimiterNamed(*delimiterName);
        if (!options.delimiter) {
            return UsageError{"unknown delimiter \"" + std::string(*delimiterName) + "\" (expected , ; or tab)"};
        }
        // The delimiter name is checked before the mode, so "--delimiter x --grid 1" reports the
        // unknown delimiter, not the mode.
        if (mode->mode != Mode::Batch) {
            return UsageError{"--delimiter applies to --batch only"};
        }
    }
    return options;
}

std::string usageText() {
    return "usage: levora-estimate [--format FORMAT] REVENUE ELASTICITY RANGE\n"
           "       levora-estimate [--format FORMAT] --table REVENUE ELASTICITY\n"
           "       levora-estimate [--format FORMAT] --by-elasticity REVENUE RANGE\n"
           "       levora-estimate [--format FORMAT] --grid REVENUE\n"
           "       levora-estimate [--format FORMAT] --compare REVENUE ELASTICITY REVENUE2 ELASTICITY2\n"
           "       levora-estimate [--format FORMAT] [--delimiter , | ; | tab] --batch [FILE|-]\n"
           "       levora-estimate --lists | -h | --help | --version\n"
           "FORMAT is text (the default), csv, tsv, json or jsonl. REVENUE is the total tax revenue in\n"
           "hundreds of millions of won, written with \".\" as the decimal separator and no grouping;\n"
           "ELASTICITY, the income elasticity of the tax rate, is one of -0.9, -0.8, ..., 0.9 (\"0.50\",\n"
           "\".5\" and \"+0.5\" name 0.5); RANGE is the range number 1..25 or its text (\"6000 to 6999\").\n"
           "--compare sets a reform (REVENUE2 at ELASTICITY2) against a baseline, range by range: each\n"
           "range's tax under both, the changes in tax, tax rate and net income, and the changes in the\n"
           "average tax rate, progressivity and redistribution; text ends with who pays more or less.\n"
           "A batch file's header names the columns id, revenue, elasticity and range in any order;\n"
           "with revenue_reform and elasticity_reform too, each case is such a comparison for its range.\n"
           "Other columns are written back after the results.\n"
           "The income distribution is an arbitrarily simulated one of North Korea for 2002, not\n"
           "survey data; the burdens are real (economic) ones, who bears the tax after it shifts,\n"
           "not statutory ones. 1 hppm = 0.0001. See levora-estimate(1).\n";
}

} // namespace levora::cli
