// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The levora-estimate command that reproduces a scenario's view, composed by
// the report library (levora/report/script_command.h) from the scenario's texts.

#include "WindowScenario.h"

#include "levora/conversions.h"

#include <QString>

namespace levora::distribution_ui {

/// The command: --table R E, --by-elasticity R N, --grid R or --compare R E R2 E2.
[[nodiscard]] QString estimateCommand(const WindowScenario& scenario, const NumberFormat& userFormat);

} // namespace levora::distribution_ui
