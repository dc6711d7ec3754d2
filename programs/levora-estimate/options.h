// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of levora-estimate, parsed in one place.

#include "levora/report/writer.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace levora::cli {

enum class Mode { Request, Table, ByElasticity, Grid, Compare, Batch, Lists, Help, Version };

struct Options {
    Mode mode = Mode::Request;
    report::Format format = report::Format::Text;
    /// The mode's operands, as given: REVENUE ELASTICITY RANGE, REVENUE
    /// ELASTICITY, REVENUE RANGE, REVENUE, REVENUE ELASTICITY REVENUE2
    /// ELASTICITY2, or the batch file (none: standard input).
    std::vector<std::string> operands;
    /// The batch file's delimiter; none: the one its header line holds.
    std::optional<char> delimiter{};
};

/// What is wrong with a command line, in one line.
struct UsageError {
    std::string message;
};

/// Parses the arguments after the program's name.
[[nodiscard]] std::variant<Options, UsageError> parseOptions(std::span<const std::string> arguments);

/// The usage text, for standard error after a usage error and for --help.
[[nodiscard]] std::string usageText();

} // namespace levora::cli
