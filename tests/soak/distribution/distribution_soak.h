// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A randomized user for Levora Distribution. It takes one action after
// another, each chosen by weight among the rows of the action table that
// apply at the time, and after every action checks that the inputs hold what
// the action left in them, that every view shows the engine's numbers for
// those inputs (or none, with the reason, for a rejected revenue), that no
// dialog or popup is left up and that no window leaked. A message box that
// comes up during an action is read and closed, each of its ways, from
// inside its wait. All chance comes from one seed, so a failing run replays
// with the same seed and number of actions.

#include "random.h"
#include "run_support.h"

#include "DistributionWindow.h"

#include "levora/distribution.h"
#include "levora/estimation_request.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace levora::soak::distribution {

class DistributionSoak;

/// A row of the action table: what a user can do, how often relative to the
/// other rows that apply at the time, when, and how.
struct Action {
    std::string_view name;
    int weight = 1;
    bool (*applies)(const DistributionSoak&) = nullptr;
    void (*perform)(DistributionSoak&) = nullptr;
};

/// What an action leads to expect; what it leaves unset stays as it was.
struct Expectation {
    std::optional<QString> revenueText;
    /// The action edits the revenue in a way the soak does not predict.
    bool revenueMayChange = false;
    std::optional<int> elasticity;
    std::optional<int> range;
    std::optional<int> view;
    /// The message boxes the action brings up.
    int dialogs = 0;
    /// The action closes the window: the program ends and starts afresh.
    bool endsProgram = false;
};

/// A message box that came up during an action: its title and its text.
struct SeenDialog {
    QString title;
    QString text;
};

/// The engine's answer for the inputs the window holds.
struct Expected {
    RequestVerdict verdict = RequestVerdict::RevenueNotANumber;
    std::optional<double> revenue;
    std::optional<Distribution> ranges;
    std::optional<ElasticityProfile> profile;
    std::optional<DistributionGrid> grid;
};

class DistributionSoak {
public:
    DistributionSoak(std::uint64_t seed, std::vector<Action> actions);
    ~DistributionSoak();
    DistributionSoak(const DistributionSoak&) = delete;
    DistributionSoak& operator=(const DistributionSoak&) = delete;
    DistributionSoak(DistributionSoak&&) = delete;
    DistributionSoak& operator=(DistributionSoak&&) = delete;

    /// Takes actions until `count` have been taken in all or one broke an
    /// invariant. Returns the failure report, empty when every check held.
    [[nodiscard]] std::string run(long count);
    /// How many times each action and each outcome came up, and the time.
    [[nodiscard]] std::string summary() const;

    // For the actions.
    [[nodiscard]] distribution_ui::DistributionWindow& window() const { return *window_; }
    [[nodiscard]] QLineEdit& revenueEdit() const;
    [[nodiscard]] QComboBox& elasticityBox() const;
    [[nodiscard]] QComboBox& rangeBox() const;
    [[nodiscard]] QTabWidget& tabs() const;
    [[nodiscard]] QTableView& table(int view) const;
    [[nodiscard]] QTableView& currentTable() const;
    /// The chart of the current view, if it has one and it has been made.
    [[nodiscard]] QChartView* currentChart() const;
    [[nodiscard]] int view() const;
    /// The engine's answer for the inputs the window holds now.
    [[nodiscard]] const Expected& expected();
    [[nodiscard]] Random& random() { return random_; }
    /// A folder of the run's own, for exports.
    [[nodiscard]] const QTemporaryDir& folder() const { return folder_; }
    /// The expectation of the action being taken.
    [[nodiscard]] Expectation& expect();
    /// The message boxes that came up during the action being taken.
    [[nodiscard]] const std::vector<SeenDialog>& dialogs() const;
    /// Adds a detail to the action's line in the log.
    void note(const std::string& detail);
    /// Records a broken expectation; the run stops after this action.
    void fail(const std::string& problem);
    /// Counts an outcome for the summary.
    void count(const std::string& outcome) { log_.count(outcome); }
    /// Gives the keyboard focus to the window, as a window manager does for
    /// the window in front, and to `widget` in it, as a click would.
    void focus(QWidget& widget);

private:
    struct Step;

    void takeAction();
    void armDialogPoll();
    void pollForDialog();
    void closeDialog(QWidget& dialog);
    void check(const Step& step);
    void checkInputs(const Step& step);
    void checkEveryTime();
    void checkProgramEnded();
    void startProgram();
    void record(const std::vector<std::string>& found);

    Random random_;
    std::vector<Action> actions_;
    QTemporaryDir folder_;
    std::unique_ptr<distribution_ui::DistributionWindow> window_;
    /// The inputs the cached answer is for, and the answer.
    struct Inputs {
        QString revenue;
        int elasticity = -1;
        int range = -1;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    std::optional<Inputs> expectedFor_;
    Expected expected_;
    /// What each verdict's message says, as first seen; a verdict keeps its message.
    std::map<std::string, QString> messages_;
    Step* current_ = nullptr;
    QObject pollContext_;
    bool pollArmed_ = false;
    QPointer<QWidget> lastDialog_;
    int pollsOfDialog_ = 0;
    qsizetype topLevelsAtStart_ = 0;
    RunLog log_;
};

/// The problems of the views against the engine's answer: each table's cells,
/// the summary and the verdict's line, and the chart in sight. `messages`
/// keeps what each verdict's message said when first seen.
[[nodiscard]] std::vector<std::string> viewProblems(const DistributionSoak& soak, const Expected& expected,
                                                    std::map<std::string, QString>& messages);

/// The problems of the clipboard after a copy of the current table: its
/// title names the view's inputs, it holds the selected rows and columns (or
/// every one), and each cell the engine's number.
[[nodiscard]] std::vector<std::string> copyProblems(const DistributionSoak& soak, const Expected& expected,
                                                    const QString& copied);

/// The problems of a table file the window wrote for the current view.
[[nodiscard]] std::vector<std::string> tableFileProblems(const DistributionSoak& soak, const Expected& expected,
                                                         const QString& path, bool json);

/// The action table.
[[nodiscard]] std::vector<Action> distributionActions();

} // namespace levora::soak::distribution
