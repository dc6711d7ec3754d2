// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowScenario.h"

#include "levora/model_tables.h"

#include <array>

namespace levora::distribution_ui {

namespace {

// The names follow ScenarioView's order: viewName and viewNamed use the enum's underlying value as
// the index. Reordering either the enum or this array changes what every saved or given name
// means.
constexpr std::array<QStringView, 4> viewNames{u"ranges", u"elasticities", u"grid", u"compare"};

} // namespace

// at() throws std::out_of_range for a value outside the four views.
QString viewName(ScenarioView view) { return viewNames.at(static_cast<std::size_t>(view)).toString(); }

std::optional<ScenarioView> viewNamed(QStringView name) {
    for (std::size_t v = 0; v < viewNames.size(); ++v) {
        if (viewNames.at(v) == name) {
            return static_cast<ScenarioView>(v);
        }
    }
    return std::nullopt;
}

bool isElasticityPosition(int e) { return e >= 0 && e < ElasticityCount; }

bool isRangePosition(int p) { return p >= 0 && p < RangeCount; }

} // namespace levora::distribution_ui
