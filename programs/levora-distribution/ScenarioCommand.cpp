// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioCommand.h"

#include "levora/model_tables.h"
#include "levora/report/script_command.h"

#include <string>

namespace levora::distribution_ui {

namespace {

// Maps the window's view to the report library's. Ranges, and any value outside the four named
// cases, leaves the switch and returns Ranges.
report::CommandView commandView(ScenarioView view) {
    switch (view) {
    case ScenarioView::Elasticities:
        return report::CommandView::Elasticities;
    case ScenarioView::Grid:
        return report::CommandView::Grid;
    case ScenarioView::Compare:
        return report::CommandView::Compare;
    case ScenarioView::Ranges:
        break;
    }
    return report::CommandView::Ranges;
}

} // namespace

QString estimateCommand(const WindowScenario& scenario, const NumberFormat& userFormat) {
    report::CommandScenario command;
    command.view = commandView(scenario.view);
    command.revenue = scenario.revenue.toStdString();
    command.elasticity = std::string(ElasticityName(scenario.elasticity));
    // The scenario keeps the range as a list position counted from 0, while the command counts
    // from 1, so position 0 is written as "1".
    command.range = std::to_string(scenario.range + 1);
    // Without a reform revenue, the command takes the scenario's own revenue for the reform.
    command.reformRevenue = scenario.reformRevenue.value_or(scenario.revenue).toStdString();
    // The reform's elasticity where the scenario has none: the Compare view's first one.
    command.reformElasticity =
        std::string(ElasticityName(scenario.reformElasticity.value_or(DistributionState::FirstReformElasticity)));
    // The report library composes the text from these strings and the user's number format.
    return QString::fromStdString(report::estimateCommand(command, userFormat));
}

} // namespace levora::distribution_ui
