// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The levora-estimate command that reproduces a scenario's view, in Levora's
// fixed notation ("." decimal point, no grouping) whatever the user's locale,
// each word quoted for a POSIX shell where it needs to be.

#include "WindowScenario.h"

#include "levora/conversions.h"

#include <QString>

namespace levora::distribution_ui {

/// The text as one word of a POSIX shell: unchanged when it holds only
/// characters no shell reads specially, else in single quotes.
[[nodiscard]] QString shellWord(const QString& text);

/// The revenue typed in the user's number format as levora-estimate reads the
/// same number: the rounded revenue in fixed notation ("1234.5" for German
/// "1.234,5"), also where it is zero or too large. A text that is no number
/// stays as typed, so that levora-estimate rejects it as well; one that is no
/// number here but would be one in fixed notation (German "100.5") is
/// written so that it stays none.
[[nodiscard]] QString commandRevenue(const QString& typed, const NumberFormat& userFormat);

/// The command: --table R E, --by-elasticity R N, --grid R or --compare R E R2 E2.
[[nodiscard]] QString estimateCommand(const WindowScenario& scenario, const NumberFormat& userFormat);

} // namespace levora::distribution_ui
