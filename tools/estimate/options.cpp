// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace levora::cli {
namespace {

// minOperands and maxOperands form an inclusive range. They are checked only after all arguments
// are read, so operands may stand before or after the flag.
struct ModeOption {
    std::string_view name;
    Mode mode;
    std::size_t minOperands;
    std::size_t maxOperands;
};

// An argument must equal a name exactly, so an abbreviation or a form like "--table=x" is an
// unknown option.
constexpr std::array<ModeOption, 7> modeOptions = {{
    {"--table", Mode::Table, 2, 2},
    {"--by-elasticity", Mode::ByElasticity, 2, 2},
    {"--grid", Mode::Grid, 1, 1},
    {"--batch", Mode::Batch, 0, 1},
    {"--lists", Mode::Lists, 0, 0},
    {"--help", Mode::Help, 0, 0},
    {"--version", Mode::Version, 0, 0},
}};

// Used when no mode flag is given but operands are. Its empty name is never found by modeOption,
// since only arguments starting with "--" are looked up.
constexpr ModeOption requestMode{"", Mode::Request, 3, 3};

const ModeOption* modeOption(std::string_view name) {
    for (const ModeOption& option : modeOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Modes that take no operands reuse their flag in the message, for example "--lists takes no
// operands".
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
    case Mode::Batch:
        return "--batch expects at most one FILE";
    default:
        return std::string(mode.name) + " takes no operands";
    }
}

// An argument is an option when it begins with "--"; a single "-" begins a
// negative number ("-100", "-0.9") or names standard input.
bool isOption(std::string_view argument) { return argument.starts_with("--"); }

} // namespace

// Walks the arguments once, collecting operands in order, at most one format and at most one mode
// flag, and returns at the first problem. The operand count and the format are judged after the
// loop, once the mode is known.
std::variant<Options, UsageError> parseOptions(std::span<const std::string> arguments) {
    Options options;
    const ModeOption* mode = nullptr;
    std::optional<std::string_view> formatName;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // After the first "--", every argument is an operand, including a later "--" or
        // "--format".
        if (!operandsOnly && argument == "--") {
            operandsOnly = true;
            continue;
        }
        if (operandsOnly || !isOption(argument)) {
            options.operands.emplace_back(argument);
            continue;
        }
        // Accepts "--format csv" and "--format=csv". "--format=" gives an empty name, which is
        // judged by formatNamed below like any other name.
        if (argument == "--format" || argument.starts_with("--format=")) {
            if (formatName) {
                return UsageError{"--format is given twice"};
            }
            if (argument == "--format") {
                // Otherwise the next argument is taken as the name even when it begins with "--":
                // "--format --grid" names the format "--grid".
                if (i + 1 == arguments.size()) {
                    return UsageError{"--format expects text, csv, tsv, json or jsonl"};
                }
                formatName = arguments[++i];
            } else {
                formatName = argument.substr(std::string_view("--format=").size());
            }
            continue;
        }
        const ModeOption* named = modeOption(argument);
        if (named == nullptr) {
            return UsageError{"unknown option " + std::string(argument)};
        }
        // A second mode flag is refused, even the same flag given twice.
        if (mode != nullptr) {
            return UsageError{std::string(mode->name) + " and " + std::string(argument) + " cannot be combined"};
        }
        mode = named;
    }
    // This covers an empty command line and one holding only "--format csv".
    if (mode == nullptr) {
        if (options.operands.empty()) {
            return UsageError{"no request given"};
        }
        mode = &requestMode;
    }
    options.mode = mode->mode;
    // For example, "--grid 10 20" gives "--grid expects REVENUE".
    if (options.operands.size() < mode->minOperands || options.operands.size() > mode->maxOperands) {
        return UsageError{operandsExpected(*mode)};
    }
    // An unknown format name is reported before the mode check, so "--lists --format xml"
    // complains about the format, not about --lists.
    if (formatName) {
        const auto format = report::formatNamed(*formatName);
        if (!format) {
            return UsageError{"unknown format \"" + std::string(*formatName) +
                              "\" (expected text, csv, tsv, json or jsonl)"};
        }
        // The four row modes and --batch accept a format.
        const bool printsRows =
            mode->mode != Mode::Lists && mode->mode != Mode::Help && mode->mode != Mode::Version;
        if (!printsRows) {
            return UsageError{"--format does not apply to " + std::string(mode->name)};
        }
        options.format = *format;
    }
    return options;
}

std::string usageText() {
    return "usage: levora-estimate [--format FORMAT] REVENUE ELASTICITY RANGE\n"
           "       levora-estimate [--format FORMAT] --table REVENUE ELASTICITY\n"
           "       levora-estimate [--format FORMAT] --by-elasticity REVENUE RANGE\n"
           "       levora-estimate [--format FORMAT] --grid REVENUE\n"
           "       levora-estimate [--format FORMAT] --batch [FILE|-]\n"
           "       levora-estimate --lists | --help | --version\n"
           "FORMAT is text (the default), csv, tsv, json or jsonl. REVENUE is in hundreds of millions\n"
           "of won, written with \".\" as the decimal separator; ELASTICITY is one of -0.9 ... 0.9;\n"
           "RANGE is the range number 1..25 or its text (\"6000 to 6999\"). See levora-estimate(1).\n";
}

} // namespace levora::cli
