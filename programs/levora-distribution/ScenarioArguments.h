// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Levora Distribution's command line: the scenario to open on, in Levora's
// fixed notation as levora-estimate reads it, or help, the version, or what
// is wrong with an argument.

#include "WindowScenario.h"

#include "levora/conversions.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace levora::distribution_ui {

struct ArgumentsOutcome {
    enum class Kind { Open, Help, Version, Malformed };
    Kind kind = Kind::Open;
    /// The scenario to open on; absent when no option sets one.
    std::optional<WindowScenario> scenario;
    /// The help or version text, or the one line that says which argument is wrong and why.
    QString text;
    /// Whether an option is malformed only for being unknown: one of Qt's own
    /// (-style, -platform) is, until QApplication has taken it out.
    bool unknownOption = false;
};

/// Parses the program's arguments, its name first. Options not given take the
/// window's first inputs.
[[nodiscard]] ArgumentsOutcome parseArguments(const QStringList& arguments, const NumberFormat& userFormat);

/// A revenue in fixed notation as the user would type it ("1234,5" in German
/// for "1234.5"); a text that is no number stays as it is. Absent for a text
/// that is no number in fixed notation but one in the user's format ("1,5" in
/// German), which the window would read as another number than levora-estimate.
[[nodiscard]] std::optional<QString> typedRevenue(const QString& fixed, const NumberFormat& userFormat);

} // namespace levora::distribution_ui
