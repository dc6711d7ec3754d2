// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioSettings.h"

#include <QSettings>

namespace levora::distribution_ui {

namespace {

// Removing this group drops every key under "scenario/" at once. The geometry key lies outside it
// and is removed on its own.
const QString Group = QStringLiteral("scenario");
const QString RevenueKey = QStringLiteral("scenario/revenue");
const QString ElasticityKey = QStringLiteral("scenario/elasticity");
const QString RangeKey = QStringLiteral("scenario/range");
const QString ReformRevenueKey = QStringLiteral("scenario/reformRevenue");
const QString ReformElasticityKey = QStringLiteral("scenario/reformElasticity");
const QString ViewKey = QStringLiteral("scenario/view");
const QString GeometryKey = QStringLiteral("window/geometry");

// A list position kept as a whole number, if it is one the list has.
std::optional<int> positionAt(const QSettings& settings, const QString& key, bool (*valid)(int)) {
    // The value is read through toString, so both a stored int and a string of digits give a
    // number. "7" gives 7 when `valid` accepts it; text that is no number, or a position the check
    // rejects, gives nothing.
    bool number = false;
    const int position = settings.value(key).toString().toInt(&number);
    return number && valid(position) ? std::optional(position) : std::nullopt;
}

std::optional<QString> textAt(const QSettings& settings, const QString& key) {
    // Only a value stored as a string counts; a value of any other type reads as absent.
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::QString ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

WindowScenario loadScenario(const QSettings& settings) {
    // Starts from the window's first inputs. Each value that is missing or rejected keeps its
    // first input.
    WindowScenario scenario;
    scenario.revenue = textAt(settings, RevenueKey).value_or(scenario.revenue);
    scenario.elasticity = positionAt(settings, ElasticityKey, isElasticityPosition).value_or(scenario.elasticity);
    scenario.range = positionAt(settings, RangeKey, isRangePosition).value_or(scenario.range);
    const std::optional<QString> reformRevenue = textAt(settings, ReformRevenueKey);
    const std::optional<int> reformElasticity = positionAt(settings, ReformElasticityKey, isElasticityPosition);
    // The reform is kept whole or not at all.
    if (reformRevenue && reformElasticity) {
        scenario.reformRevenue = reformRevenue;
        scenario.reformElasticity = reformElasticity;
    }
    // The view is kept by name, so a name viewNamed does not know leaves the first view.
    scenario.view = viewNamed(settings.value(ViewKey).toString()).value_or(scenario.view);
    return scenario;
}

QByteArray loadGeometry(const QSettings& settings) {
    const QVariant value = settings.value(GeometryKey);
    // A value of any other type gives an empty array, which callers read as no geometry.
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void saveScenario(QSettings& settings, const WindowScenario& scenario, const QByteArray& geometry) {
    // Clearing first keeps an earlier save's reform keys from outliving a scenario that has no
    // reform now.
    forgetScenario(settings);
    settings.setValue(RevenueKey, scenario.revenue);
    settings.setValue(ElasticityKey, scenario.elasticity);
    settings.setValue(RangeKey, scenario.range);
    // Written only when both halves are present, so that loadScenario never finds half a reform.
    if (scenario.reformRevenue && scenario.reformElasticity) {
        settings.setValue(ReformRevenueKey, *scenario.reformRevenue);
        settings.setValue(ReformElasticityKey, *scenario.reformElasticity);
    }
    settings.setValue(ViewKey, viewName(scenario.view));
    settings.setValue(GeometryKey, geometry);
    // Writes the changes to storage now, rather than whenever Qt next syncs.
    settings.sync();
}

void forgetScenario(QSettings& settings) {
    settings.remove(Group);
    settings.remove(GeometryKey);
    settings.sync();
}

} // namespace levora::distribution_ui
