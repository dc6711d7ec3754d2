// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What Levora Distribution shows, as the user set it: the inputs as typed and
// chosen, and the view. A scenario is what the window hands out to be
// reproduced (as a levora-estimate command), given on the command line and
// kept between runs; the window applies it as if the user had typed it.

#include "DistributionState.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace levora::distribution_ui {

/// The window's views, in the order of its tabs.
enum class ScenarioView { Ranges, Elasticities, Grid, Compare };

struct WindowScenario {
    /// The revenue as typed, in the user's number format.
    QString revenue = QStringLiteral("100");
    /// The elasticity's list position (0..18).
    int elasticity = DistributionState::FirstElasticity;
    /// The income range's list position (0..24), for the view by elasticity.
    int range = DistributionState::FirstRange;
    /// The reform's revenue as typed and its elasticity's position, for the
    /// comparison; absent where not set.
    std::optional<QString> reformRevenue;
    std::optional<int> reformElasticity;
    ScenarioView view = ScenarioView::Ranges;

    friend bool operator==(const WindowScenario&, const WindowScenario&) = default;
};

/// The view's name on the command line and in the settings: "ranges", "elasticities", "grid", "compare".
[[nodiscard]] QString viewName(ScenarioView view);
/// The view of that name, if any.
[[nodiscard]] std::optional<ScenarioView> viewNamed(QStringView name);

/// Whether a list position names an elasticity and a range.
[[nodiscard]] bool isElasticityPosition(int e);
[[nodiscard]] bool isRangePosition(int p);

} // namespace levora::distribution_ui
