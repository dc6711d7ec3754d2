// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioArguments.h"

#include "levora/report/script_inputs.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace levora::distribution_ui {

namespace {

// Each option takes one value, and the third argument names that value in the help text. The
// object is built on every parse and added to the parser in parseArguments.
struct ScenarioOptions {
    QCommandLineOption revenue{QStringLiteral("revenue"),
                               QStringLiteral("The revenue in hundreds of millions of won, with \".\" as the "
                                              "decimal point and no grouping (default 100)."),
                               QStringLiteral("R")};
    QCommandLineOption elasticity{QStringLiteral("elasticity"),
                                  QStringLiteral("The elasticity, one of -0.9, -0.8, ..., 0.9 (default 0.3)."),
                                  QStringLiteral("E")};
    QCommandLineOption range{QStringLiteral("range"),
                             QStringLiteral("The income range of the view by elasticity, its number 1..25 or "
                                            "its text (default 9)."),
                             QStringLiteral("N")};
    QCommandLineOption reformRevenue{QStringLiteral("reform-revenue"),
                                     QStringLiteral("The reform's revenue, for the comparison."),
                                     QStringLiteral("R2")};
    QCommandLineOption reformElasticity{QStringLiteral("reform-elasticity"),
                                        QStringLiteral("The reform's elasticity, for the comparison."),
                                        QStringLiteral("E2")};
    QCommandLineOption view{QStringLiteral("view"),
                            QStringLiteral("The view to open: ranges (the default), elasticities, grid or "
                                           "compare."),
                            QStringLiteral("VIEW")};
};

// Each failing check assigns a new Malformed to the same slot. The checks in scenarioOf run
// revenue, elasticity, range, the reform pair, then the view, so when several options are wrong,
// the message of the last one is kept.
struct Malformed {
    QString message;
};

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// This gives the revenue in the user's own notation, or nullopt with error set when typedRevenue
// refuses the text.
std::optional<QString> revenueOf(const QString& option, const QString& value, const NumberFormat& userFormat,
                                 std::optional<Malformed>& error) {
    std::optional<QString> typed = typedRevenue(value, userFormat);
    if (!typed) {
        error = Malformed{QStringLiteral("--%1: %2 is not a number in Levora's notation (\".\" as the decimal "
                                         "point, no grouping)")
                              .arg(option, quoted(value))};
    }
    return typed;
}

// The position is returned even when the choice is not Known. In that case error is set and
// parseArguments discards the whole scenario.
int elasticityOf(const QString& option, const QString& value, std::optional<Malformed>& error) {
    const report::Choice choice = report::elasticityChoice(value.toStdString());
    if (choice.kind != report::Choice::Kind::Known) {
        error = Malformed{QStringLiteral("--%1: %2 is not one of the elasticities -0.9, -0.8, ..., 0.9")
                              .arg(option, quoted(value))};
    }
    return choice.position;
}

// The scenario the options give, on the window's first inputs.
WindowScenario scenarioOf(const QCommandLineParser& parser, const ScenarioOptions& options,
                          const NumberFormat& userFormat, std::optional<Malformed>& error) {
    WindowScenario scenario;
    if (parser.isSet(options.revenue)) {
        // A refused revenue leaves an empty string. The error is already set, so this scenario
        // never reaches the window.
        scenario.revenue = revenueOf(QStringLiteral("revenue"), parser.value(options.revenue), userFormat, error)
                               .value_or(QString());
    }
    if (parser.isSet(options.elasticity)) {
        scenario.elasticity = elasticityOf(QStringLiteral("elasticity"), parser.value(options.elasticity), error);
    }
    if (parser.isSet(options.range)) {
        const QString value = parser.value(options.range);
        const report::Choice choice = report::rangeChoice(value.toStdString());
        scenario.range = choice.position;
        if (choice.kind != report::Choice::Kind::Known) {
            error =
                Malformed{QStringLiteral("--range: %1 is not an income range: give its number 1 to 25 or its text")
                              .arg(quoted(value))};
        }
    }
    // The reform options must both be given or both be missing. If only one is given, neither is
    // read, and the pairing message is reported unless a later check overwrites it.
    if (parser.isSet(options.reformRevenue) != parser.isSet(options.reformElasticity)) {
        error = Malformed{QStringLiteral("--reform-revenue and --reform-elasticity go together: give both or "
                                         "neither")};
    } else if (parser.isSet(options.reformRevenue)) {
        scenario.reformRevenue =
            revenueOf(QStringLiteral("reform-revenue"), parser.value(options.reformRevenue), userFormat, error);
        scenario.reformElasticity =
            elasticityOf(QStringLiteral("reform-elasticity"), parser.value(options.reformElasticity), error);
    }
    if (parser.isSet(options.view)) {
        const QString value = parser.value(options.view);
        const std::optional<ScenarioView> view = viewNamed(value);
        // Ranges is only a filler for an unknown name; the error set just below discards the
        // scenario.
        scenario.view = view.value_or(ScenarioView::Ranges);
        if (!view) {
            error =
                Malformed{QStringLiteral("--view: %1 is not a view: give ranges, elasticities, grid or compare")
                              .arg(quoted(value))};
        }
    }
    return scenario;
}

} // namespace

// The checks run in a fixed order: parse errors, then stray positional arguments, then help, then
// version, then the scenario's values. For example, "--help --revenue x" shows the help, because
// the scenario is read only after the help check. On a parse error, the last field is true when an
// unknown option name is present.
ArgumentsOutcome parseArguments(const QStringList& arguments, const NumberFormat& userFormat) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Levora's tax burdens for every income range at once. Without options the window "
                       "opens on the last scenario; with them on the one they give."));
    // QCommandLineParser's built-in options: help answers -h and --help, and version answers -v
    // and --version.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const ScenarioOptions options;
    // The list is used twice: to register the options and to tell whether any scenario option was
    // given at all.
    const QList<const QCommandLineOption*> scenarioOptions{
        &options.revenue,       &options.elasticity,       &options.range,
        &options.reformRevenue, &options.reformElasticity, &options.view};
    for (const QCommandLineOption* option : scenarioOptions) {
        parser.addOption(*option);
    }
    // parse() reports failures, such as an unknown option or a missing value, by returning false,
    // so errors come back as a Malformed outcome instead of the process ending.
    if (!parser.parse(arguments)) {
        return {ArgumentsOutcome::Kind::Malformed, std::nullopt, parser.errorText(),
                !parser.unknownOptionNames().isEmpty()};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {ArgumentsOutcome::Kind::Malformed, std::nullopt,
                QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front())};
    }
    if (parser.isSet(help)) {
        return {ArgumentsOutcome::Kind::Help, std::nullopt, parser.helpText()};
    }
    if (parser.isSet(version)) {
        return {ArgumentsOutcome::Kind::Version, std::nullopt,
                QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                    QLatin1Char('\n')};
    }
    std::optional<Malformed> error;
    const WindowScenario scenario = scenarioOf(parser, options, userFormat, error);
    if (error) {
        return {ArgumentsOutcome::Kind::Malformed, std::nullopt, error->message};
    }
    // When no scenario option is set, the outcome carries no scenario, so the window opens on its
    // last one, as the description states.
    const bool given = std::any_of(scenarioOptions.cbegin(), scenarioOptions.cend(),
                                   [&](const QCommandLineOption* option) { return parser.isSet(*option); });
    return {ArgumentsOutcome::Kind::Open, given ? std::optional(scenario) : std::nullopt, {}};
}

// The text must first read in ScriptFormat, the notation described in the help with "." as the
// decimal point and no grouping. Text that reads only in the user's format is refused with
// nullopt; text that neither format reads is returned unchanged.
std::optional<QString> typedRevenue(const QString& fixed, const NumberFormat& userFormat) {
    const std::string text = fixed.toStdString();
    const std::optional<double> value = textToNumber(text, report::ScriptFormat);
    if (!value) {
        return textToNumber(text, userFormat) ? std::nullopt : std::optional(fixed);
    }
    // Fixed notation has no grouping: its one "." is the decimal point.
    QString typed = fixed;
    // For example, with a user decimal separator of ",", the fixed "12.5" becomes "12,5", and it
    // is kept only if the user's format reads it back as 12.5.
    typed.replace(QLatin1Char('.'), QString::fromUtf8(userFormat.decimalSeparator.data(),
                                                      static_cast<qsizetype>(userFormat.decimalSeparator.size())));
    // Where the locale's separators are not used as such, the number is read as written.
    return textToNumber(typed.toStdString(), userFormat) == value ? typed : fixed;
}

} // namespace levora::distribution_ui
