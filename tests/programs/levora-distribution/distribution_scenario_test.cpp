// SPDX-License-Identifier: GPL-3.0-or-later
// A scenario reproduced elsewhere: read from the command line, copied as the
// levora-estimate command that gives the view's numbers, and kept between runs.
#include "distribution_window_fixture.h"

#include "CompareTableModel.h"
#include "ElasticityTableModel.h"
#include "RangeTableModel.h"
#include "ScenarioArguments.h"
#include "ScenarioCommand.h"
#include "ScenarioSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

namespace levora::distribution_ui {
namespace {

// Checks how a scenario reaches and leaves the distribution window. parseArguments turns
// command-line arguments into a WindowScenario to open, a help or version answer, or a one-line
// message naming the bad argument. The built program is also run with no display, to see those
// answers arrive before any window. estimateCommand writes a scenario as a levora-estimate
// command, and RoundTrip runs that command through the shell to compare its CSV with the models
// the window shows. Restore saves a scenario and geometry, corrupts one kept key, and loads both
// into a fresh window.
constexpr NumberFormat English{".", ","};
constexpr NumberFormat German{",", "."};

struct ArgumentsCase {
    QStringList arguments;
    ArgumentsOutcome::Kind kind;
    std::optional<WindowScenario> scenario; // what opens; for a malformed row, the message names:
    // A part the outcome's text must contain. QString::contains accepts any text for an empty
    // part, so rows that keep this default check no message.
    const char* named = "";
    // The user's number format that a command-line revenue is written in, as the German row shows:
    // 1234.5 on the command line opens as 1234,5.
    NumberFormat format = English;
};

// Lets googletest name each row by its arguments rather than by the struct's bytes.
void PrintTo(const ArgumentsCase& given, std::ostream* out) {
    *out << given.arguments.join(QLatin1Char(' ')).toStdString();
}

class Arguments : public testing::TestWithParam<ArgumentsCase> {};

// Each row's arguments follow a program name, as argv would hold them, and the outcome's kind,
// scenario and text are all checked.
TEST_P(Arguments, OpenOnTheScenarioOrSayWhichArgumentIsWrong) {
    const ArgumentsCase& given = GetParam();
    const ArgumentsOutcome outcome =
        parseArguments(QStringList{QStringLiteral("levora-distribution")} + given.arguments, given.format);
    EXPECT_EQ(outcome.kind, given.kind) << outcome.text.toStdString();
    EXPECT_EQ(outcome.scenario, given.scenario);
    EXPECT_TRUE(outcome.text.contains(QString::fromLatin1(given.named))) << outcome.text.toStdString();
    // A malformed argument's message must fit on one line, since the program prints it as a single
    // line on standard error.
    EXPECT_FALSE(outcome.kind == ArgumentsOutcome::Kind::Malformed && outcome.text.contains(QLatin1Char('\n')));
}

using Kind = ArgumentsOutcome::Kind;

// Builds a scenario with both reform fields empty, so the reform side keeps its defaults; e and p
// are positions in the elasticity and range boxes.
WindowScenario scenario(const char* revenue, int e, int p, ScenarioView view = ScenarioView::Ranges) {
    return WindowScenario{QString::fromUtf8(revenue), e, p, std::nullopt, std::nullopt, view};
}

// With no revenue the scenario holds 100. Elasticity text maps to its position in the box: .3 and
// +0.30 give 12, -0 gives 9 and -0.4 gives 5. --range is one-based, so 6000 to 6999 opens position
// 8 and 25 opens position 24. An elasticity off the list (0.35), a range of 0 or 26, an unknown
// view, a reform revenue without a reform elasticity, and a bare word are each malformed.
INSTANTIATE_TEST_SUITE_P(
    Rows, Arguments,
    testing::Values(
        ArgumentsCase{{}, Kind::Open, std::nullopt},
        ArgumentsCase{{"--revenue", "1234.5", "--elasticity", ".3", "--range", "6000 to 6999", "--view", "grid"},
                      Kind::Open,
                      scenario("1234,5", 12, 8, ScenarioView::Grid),
                      "",
                      German},
        ArgumentsCase{{"--elasticity=+0.30", "--range", "25", "--view", "elasticities"},
                      Kind::Open,
                      scenario("100", 12, 24, ScenarioView::Elasticities)},
        // A revenue the model rejects opens, to say why in the window.
        ArgumentsCase{{"--revenue", "abc", "--elasticity", "-0"}, Kind::Open, scenario("abc", 9, 8)},
        ArgumentsCase{
            {"--reform-revenue", "150", "--reform-elasticity", "-0.4", "--view", "compare"},
            Kind::Open,
            WindowScenario{QStringLiteral("100"), 12, 8, QStringLiteral("150"), 5, ScenarioView::Compare}},
        ArgumentsCase{{"--version"}, Kind::Version, std::nullopt},
        ArgumentsCase{{"--help"}, Kind::Help, std::nullopt, "--reform-elasticity"},
        ArgumentsCase{{"--size", "3"}, Kind::Malformed, std::nullopt, "size"},
        ArgumentsCase{{"--elasticity"}, Kind::Malformed, std::nullopt, "--elasticity"},
        ArgumentsCase{{"--elasticity", "0.35"}, Kind::Malformed, std::nullopt, "--elasticity"},
        ArgumentsCase{{"--range", "0"}, Kind::Malformed, std::nullopt, "--range"},
        ArgumentsCase{{"--range", "26"}, Kind::Malformed, std::nullopt, "--range"},
        ArgumentsCase{{"--view", "chart"}, Kind::Malformed, std::nullopt, "--view"},
        ArgumentsCase{{"--reform-revenue", "100"}, Kind::Malformed, std::nullopt, "--reform-elasticity"},
        ArgumentsCase{{"100"}, Kind::Malformed, std::nullopt, "100"},
        // German reads "1,5" as 1.5, levora-estimate as no number: the two would differ.
        ArgumentsCase{{"--revenue", "1,5"}, Kind::Malformed, std::nullopt, "--revenue", German}));

// The program itself answers before any window, and where no display is: help
// on standard output with status 0, a malformed argument as one line on
// standard error with status 2.
TEST(ArgumentsOfTheProgram, AreAnsweredWithoutADisplay) {
    // status is the exit code to expect; output is a part standard output must hold, and none
    // means it must be empty; error is a part exactly one line of standard error must hold.
    struct Case {
        QStringList arguments;
        int status;
        QString output;
        QString error;
    };
    const std::vector<Case> cases{
        {{QStringLiteral("--help")}, 0, QStringLiteral("--reform-elasticity"), {}},
        {{QStringLiteral("--range"), QStringLiteral("26")},
         2,
         {},
         QStringLiteral("levora-distribution: --range: \"26\"")},
    };
    for (const Case& given : cases) {
        QProcess program;
        // With DISPLAY and WAYLAND_DISPLAY removed and the xcb platform forced, no GUI could
        // start, so a passing run shows the program answers before it needs a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LEVORA_DISTRIBUTION), given.arguments);
        // A thirty-second limit, so a program left waiting fails here instead of blocking the
        // suite.
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit)
            << given.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(program.exitCode(), given.status) << given.arguments.join(QLatin1Char(' ')).toStdString();
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
        // Split into lines so the check below can require the message on exactly one of them.
        const QStringList errors = QString::fromLocal8Bit(program.readAllStandardError()).split(QLatin1Char('\n'));
        // Output must be empty exactly when none is expected; the contains check alone would
        // accept any output for an empty part.
        EXPECT_EQ(output.isEmpty(), given.output.isEmpty());
        EXPECT_TRUE(output.contains(given.output)) << output.toStdString();
        if (!given.error.isEmpty()) {
            EXPECT_EQ(errors.filter(given.error).size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
        }
    }
}

struct CommandCase {
    WindowScenario scenario;
    NumberFormat format;
    const char* command;
};

void PrintTo(const CommandCase& given, std::ostream* out) { *out << given.command; }

class Command : public testing::TestWithParam<CommandCase> {};

// The command is compared whole, so quoting, option names and the fixed notation of every number
// must all match.
TEST_P(Command, ReproducesTheViewInFixedNotation) {
    EXPECT_EQ(estimateCommand(GetParam().scenario, GetParam().format), QString::fromUtf8(GetParam().command));
}

// Revenues are read in the row's format and written with a decimal point and at most four
// decimals: 1.234,5 gives 1234.5, 150,12345 gives 150.1234 and 0,00001 gives 0. Ranges uses
// --table with the elasticity, Elasticities --by-elasticity with the one-based range (position 8
// gives 9), Grid the revenue alone, Compare both revenues and both elasticities. A revenue that is
// no number is shell-quoted, and one beginning with a dash follows --.
INSTANTIATE_TEST_SUITE_P(
    Views, Command,
    testing::Values(
        CommandCase{scenario("1.234,5", 5, 0), German, "levora-estimate --table 1234.5 -0.4"},
        CommandCase{scenario(" 150,12345", 5, 8, ScenarioView::Elasticities), German,
                    "levora-estimate --by-elasticity 150.1234 9"},
        CommandCase{scenario("0,00001", 5, 8, ScenarioView::Grid), German, "levora-estimate --grid 0"},
        CommandCase{
            WindowScenario{QStringLiteral("100"), 12, 8, QStringLiteral("-50,5"), 0, ScenarioView::Compare},
            German, "levora-estimate --compare 100 0.3 -50.5 -0.9"},
        // A revenue that is no number stays one for levora-estimate, and reaches it unchanged through the shell.
        CommandCase{scenario("it's $x", 12, 8), English, "levora-estimate --table 'it'\\''s $x' 0.3"},
        CommandCase{scenario("", 12, 8, ScenarioView::Grid), English, "levora-estimate --grid ''"},
        CommandCase{scenario("100.5", 12, 8, ScenarioView::Grid), German,
                    "levora-estimate --grid 'not a number: 100.5'"},
        CommandCase{scenario("--help", 12, 8, ScenarioView::Grid), English, "levora-estimate --grid -- --help"}));

// Runs the copied command's levora-estimate, the one built here, through the shell.
QList<QStringList> csvOfCommand(const QString& command) {
    QProcess shell;
    QString script = command;
    // Points the command at the levora-estimate built here and asks it for CSV; replace changes
    // every occurrence of the word in the script.
    script.replace(QStringLiteral("levora-estimate"), QStringLiteral(LEVORA_ESTIMATE " --format csv"));
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    EXPECT_TRUE(shell.waitForFinished(30000));
    QList<QStringList> rows;
    // Blank lines are skipped and each remaining line is split at every comma.
    for (const QString& line : QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (!line.isEmpty()) {
            rows.append(line.split(QLatin1Char(',')));
        }
    }
    // Drops the first line, the CSV header, so row k lines up with the view's k-th value.
    return rows.mid(1);
}

// view is a tab index of viewTabs, table the object name of that view's table, column the model
// column to read, csvColumn the CSV field holding the same number.
struct RoundTripCase {
    const char* locale;
    const char* revenue;
    int view;
    const char* table;
    int column;
    int csvColumn = 6; // the burden's
};

void PrintTo(const RoundTripCase& given, std::ostream* out) { *out << given.locale << " " << given.revenue; }

class RoundTrip : public DefaultLocale,
                  public DistributionWindowTest,
                  public testing::WithParamInterface<RoundTripCase> {
protected:
    // Base classes are built in order, so the row's locale is the default before the window
    // fixture is constructed.
    RoundTrip() : DefaultLocale(QLocale(QString::fromLatin1(GetParam().locale))) {}
};

// The copied command gives the burdens the view shows, row by row, or rejects what the window rejects.
TEST_P(RoundTrip, TheCopiedCommandGivesTheViewsNumbers) {
    const RoundTripCase& given = GetParam();
    typeRevenue(QString::fromUtf8(given.revenue));
    // The elasticity is written in the current locale so that it matches the text the box shows.
    choose("elasticityBox", QLocale().toString(-0.4).toStdString());
    child<QTabWidget>("viewTabs")->setCurrentIndex(given.view);
    action("copyCommandAction")->trigger();
    // The clipboard holds what Copy Command wrote, and it is run unchanged.
    const QList<QStringList> rows = csvOfCommand(QGuiApplication::clipboard()->text());
    const QAbstractItemModel* shown = model(given.table);
    // Elasticities gives one row per elasticity, Grid one per range and elasticity, and every
    // other view one per range.
    ASSERT_EQ(rows.size(),
              given.view == 1 ? ElasticityCount : RangeCount * (given.view == 2 ? ElasticityCount : 1));
    // An empty input message means the window accepted the revenue; otherwise every CSV row must
    // report not_a_number in its first field.
    const bool accepted = label("inputMessage").isEmpty();
    for (int k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].value(0), accepted ? QStringLiteral("ok") : QStringLiteral("not_a_number"));
        // Grid rows arrive elasticity by elasticity: CSV row k is range k % RangeCount in
        // elasticity column k / RangeCount.
        const QModelIndex cell =
            given.view == 2 ? shown->index(k % RangeCount, k / RangeCount) : shown->index(k, given.column);
        // Exact equality: the command must reproduce the view's number to the last bit, not merely
        // its rounded text.
        EXPECT_EQ(rows[k].value(given.csvColumn).toDouble(), cell.data(ValueRole).toDouble()) << k;
    }
}

// The de_DE row with 100.5 has a revenue the German window rejects, so it checks the rejection
// path on both sides.
INSTANTIATE_TEST_SUITE_P(
    Views, RoundTrip,
    testing::Values(RoundTripCase{"en_US", "150.12345", 0, "rangeTable", RangeTableModel::BurdenColumn},
                    RoundTripCase{"de_DE", "-150,56789", 1, "elasticityTable", ElasticityTableModel::BurdenColumn},
                    RoundTripCase{"de_DE", "150,5", 2, "gridTable", 0},
                    RoundTripCase{"de_DE", "100.5", 2, "gridTable", 0},
                    // Against the reform B's first inputs, 100 and -0.4: the change in tax.
                    RoundTripCase{"de_DE", "150,5", 3, "compareTable", CompareTableModel::TaxChangeColumn, 10}));

// corrupt is written over key before loading; key names the settings entry, and geometryRestored
// is whether the kept size should be used.
struct RestoreCase {
    const char* corrupt; // a value written over the kept one's key, or none
    const char* key;
    bool geometryRestored;
};

void PrintTo(const RestoreCase& given, std::ostream* out) { *out << given.key << " " << given.corrupt; }

class Restore : public DistributionWindowTest, public testing::WithParamInterface<RestoreCase> {};

// What the window kept comes back; a corrupt value gives its first input, and a size too large for the screen
// fits.
TEST_P(Restore, TheLastScenarioAndSizeComeBack) {
    // A temporary folder keeps these settings apart from the user's and is removed when the test
    // ends.
    const QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("kept.ini")), QSettings::IniFormat);
    choose("elasticityBox", "-0.4");
    typeRevenue(QStringLiteral("1,500.5"));
    // Reform revenue 75 at position 2 and the Compare tab make every field differ from the value
    // Reset gives.
    window.setReformInputs(QStringLiteral("75"), 2);
    child<QTabWidget>("viewTabs")->setCurrentIndex(3);
    // As wide as the screen allows, and higher than it.
    window.resize(900, 2000);
    saveScenario(settings, window.scenario(), window.saveGeometry());
    // A row with no corrupt value leaves the kept values as saved.
    if (*GetParam().corrupt != '\0') {
        settings.setValue(QString::fromLatin1(GetParam().key), QByteArray(GetParam().corrupt));
    }
    DistributionWindow restored;
    // restoreSize returns whether the kept geometry could be used, which must match the row.
    restored.applyScenario(loadScenario(settings));
    EXPECT_EQ(restored.restoreSize(loadGeometry(settings)), GetParam().geometryRestored);
    restored.show();
    WindowScenario expected = window.scenario();
    // A corrupt elasticity, whether no number or off the list, falls back to the first position
    // while the other fields stay as saved.
    if (QString::fromLatin1(GetParam().key).endsWith(QStringLiteral("elasticity"))) {
        expected.elasticity = DistributionState::FirstElasticity;
    }
    EXPECT_EQ(restored.scenario(), expected);
    // The restored frame, kept at 2000 high, must still lie within the screen's available area.
    EXPECT_TRUE(restored.screen()->availableGeometry().contains(restored.frameGeometry()));
    EXPECT_EQ(restored.width() == 900, GetParam().geometryRestored) << restored.width();
    // Reset must bring back the default size and every input's first value.
    restored.findChild<QAction*>(QStringLiteral("resetAction"))->trigger();
    EXPECT_NE(restored.width(), 900);
    EXPECT_EQ(
        restored.scenario(),
        (WindowScenario{QStringLiteral("100"), DistributionState::FirstElasticity, DistributionState::FirstRange,
                        QStringLiteral("100"), DistributionState::FirstReformElasticity, ScenarioView::Ranges}));
}

INSTANTIATE_TEST_SUITE_P(Values, Restore,
                         testing::Values(RestoreCase{"", "", true},
                                         RestoreCase{"twelve", "scenario/elasticity", true},
                                         RestoreCase{"99", "scenario/elasticity", true},
                                         RestoreCase{"geometry", "window/geometry", false},
                                         // The header of a geometry, cut short.
                                         RestoreCase{"\x01\xd9\xd0\xcb\x03", "window/geometry", false}));

} // namespace
} // namespace levora::distribution_ui
