// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioCommand.h"

#include "levora/estimation_request.h"
#include "levora/model_tables.h"
#include "levora/report/script_inputs.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <string>

namespace levora::distribution_ui {

namespace {

QString elasticityWord(int e) { return QString::fromLatin1(ElasticityName(e)); }

// The reform's elasticity where the scenario has none: the Compare view's first one.
int reformElasticity(const WindowScenario& scenario) {
    return scenario.reformElasticity.value_or(DistributionState::FirstReformElasticity);
}

} // namespace

QString shellWord(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.,:/=@%+-]+$"));
    if (plain.match(text).hasMatch()) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString commandRevenue(const QString& typed, const NumberFormat& userFormat) {
    const std::string text = typed.toStdString();
    const RequestOutcome outcome = requestEstimation(text, 0, 0, userFormat);
    std::optional<double> value = outcome.revenue;
    // A number beyond what the rounding holds is still too large, not "no number".
    if (!value && outcome.verdict != RequestVerdict::RevenueNotANumber) {
        value = textToNumber(text, userFormat);
    }
    if (value) {
        return QString::fromStdString(numberToText(*value, report::ScriptFormat));
    }
    if (!textToNumber(text, report::ScriptFormat)) {
        return typed;
    }
    return QStringLiteral("not a number: ") + typed;
}

QString estimateCommand(const WindowScenario& scenario, const NumberFormat& userFormat) {
    QStringList operands{commandRevenue(scenario.revenue, userFormat)};
    QString mode;
    switch (scenario.view) {
    case ScenarioView::Ranges:
        mode = QStringLiteral("--table");
        operands << elasticityWord(scenario.elasticity);
        break;
    case ScenarioView::Elasticities:
        mode = QStringLiteral("--by-elasticity");
        operands << QString::number(scenario.range + 1);
        break;
    case ScenarioView::Grid:
        mode = QStringLiteral("--grid");
        break;
    case ScenarioView::Compare:
        mode = QStringLiteral("--compare");
        operands << elasticityWord(scenario.elasticity)
                 << commandRevenue(scenario.reformRevenue.value_or(scenario.revenue), userFormat)
                 << elasticityWord(reformElasticity(scenario));
        break;
    }
    QStringList words{QStringLiteral("levora-estimate"), mode};
    // A revenue typed as "--x" or "-h" would be read as an option.
    const bool optionLike = std::any_of(operands.cbegin(), operands.cend(), [](const QString& operand) {
        return operand.startsWith(QStringLiteral("--")) || operand == QStringLiteral("-h");
    });
    if (optionLike) {
        words << QStringLiteral("--");
    }
    for (const QString& operand : operands) {
        words << shellWord(operand);
    }
    return words.join(QLatin1Char(' '));
}

} // namespace levora::distribution_ui
