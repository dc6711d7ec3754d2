// SPDX-License-Identifier: GPL-3.0-or-later
#include "distribution_soak.h"

#include "levora/toolkit/number_format.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <array>
#include <iomanip>
#include <sstream>
#include <utility>

namespace levora::soak::distribution {

namespace {

/// A message box still up after this many attempts to close it will not close.
constexpr int MostClosingAttempts = 8;
/// Widgets made on first use (a tool tip, a list's popup) may add top-level
/// widgets; a leak adds one with every action that makes it.
constexpr qsizetype SpareTopLevels = 8;

// Finds the descendant of `window` with this object name and type and hands it back as a
// reference; Q_ASSERT checks that one was found in builds where asserts are on.
template <class T>
T& child(const QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(found != nullptr);
    return *found;
}

} // namespace

/// One action as it is taken: what it expects, what the inputs held before
/// it, and the message boxes it brought up.
struct DistributionSoak::Step {
    // The action's number from log_.next(); fail() files any problem under it while this step is
    // current.
    long number = 0;
    const Action* action = nullptr;
    Expectation expect;
    // The inputs and the view as they were before the action; checkInputs compares against them
    // wherever the expectation leaves a field unset.
    QString revenueBefore;
    int elasticityBefore = -1;
    int rangeBefore = -1;
    int viewBefore = -1;
    // Filled by pollForDialog while the action runs; check() compares its size with
    // expect.dialogs.
    std::vector<SeenDialog> dialogs;
};

// A missing temporary folder is logged as a failure under number 0, but the first window still
// starts.
DistributionSoak::DistributionSoak(std::uint64_t seed, std::vector<Action> actions)
    : random_(seed), actions_(std::move(actions)), log_(seed, "LEVORA_DISTRIBUTION_SOAK") {
    if (!folder_.isValid()) {
        log_.fail(0, "no temporary folder for the exports: " + folder_.errorString().toStdString());
    }
    startProgram();
    // Taken after the first window is shown, so its own top-level widgets count toward the
    // baseline that checkEveryTime allows.
    topLevelsAtStart_ = QApplication::topLevelWidgets().size();
}

DistributionSoak::~DistributionSoak() = default;

// Each accessor searches the window on every call, so it follows the new window once startProgram
// has replaced the old one.
QLineEdit& DistributionSoak::revenueEdit() const { return child<QLineEdit>(*window_, "revenueEdit"); }
QComboBox& DistributionSoak::elasticityBox() const { return child<QComboBox>(*window_, "elasticityBox"); }
QComboBox& DistributionSoak::rangeBox() const { return child<QComboBox>(*window_, "rangeBox"); }
QTabWidget& DistributionSoak::tabs() const { return child<QTabWidget>(*window_, "viewTabs"); }
int DistributionSoak::view() const { return tabs().currentIndex(); }

// Views 0 to 3 map to the four tables in tab order; any other index makes at() throw
// std::out_of_range.
QTableView& DistributionSoak::table(int view) const {
    static constexpr std::array<const char*, 4> names{"rangeTable", "elasticityTable", "gridTable",
                                                      "compareTable"};
    return child<QTableView>(*window_, names.at(static_cast<std::size_t>(view)));
}

QTableView& DistributionSoak::currentTable() const { return table(view()); }

// Only views 0 and 1 have charts; findChild gives null while the chart has not been made yet.
QChartView* DistributionSoak::currentChart() const {
    switch (view()) {
    case 0:
        return window_->findChild<QChartView*>(QStringLiteral("rangeChart"));
    case 1:
        return window_->findChild<QChartView*>(QStringLiteral("elasticityChart"));
    default:
        return nullptr;
    }
}

// Caches the engine's answer, keyed on the revenue text and both indexes; for example, two calls
// with "100", 3 and 2 compute once, and the second returns the cached answer.
const Expected& DistributionSoak::expected() {
    const Inputs now{revenueEdit().text(), elasticityBox().currentIndex(), rangeBox().currentIndex()};
    if (expectedFor_ == now) {
        return expected_;
    }
    const NumberFormat& format = toolkit::userNumberFormat();
    const RequestOutcome outcome = requestEstimation(now.revenue.toStdString(), now.elasticity, now.range, format);
    // Every optional is cleared first, so a rejected revenue leaves ranges, profile and grid
    // empty, which checkEveryTime reads as not accepted.
    expected_ = Expected{outcome.verdict, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    if (!outcome.rejected() && outcome.revenue) {
        const double R = *outcome.revenue;
        expected_.revenue = R;
        // Each of the three computations may fail on its own; only the one that fails leaves its
        // field empty.
        if (auto ranges = levora::distribution(R, now.elasticity, format)) {
            expected_.ranges = std::move(ranges).value();
        }
        if (auto profile = byElasticity(R, now.range, format)) {
            expected_.profile = std::move(profile).value();
        }
        if (auto all = grid(R, format)) {
            expected_.grid = std::move(all).value();
        }
    }
    // The key is stored only after the answer is complete.
    expectedFor_ = now;
    return expected_;
}

// Valid only while an action is being taken; current_ is null at other times.
Expectation& DistributionSoak::expect() { return current_->expect; }

const std::vector<SeenDialog>& DistributionSoak::dialogs() const { return current_->dialogs; }

// Details given outside an action are dropped.
void DistributionSoak::note(const std::string& detail) {
    if (current_ != nullptr) {
        log_.note(current_->number, detail);
    }
}

// A problem found outside an action is filed under number 0.
void DistributionSoak::fail(const std::string& problem) {
    log_.fail(current_ != nullptr ? current_->number : 0, problem);
}

void DistributionSoak::record(const std::vector<std::string>& found) {
    for (const std::string& problem : found) {
        fail(problem);
    }
}

void DistributionSoak::focus(QWidget& widget) {
    // The window system activates a window in an event of its own, after the
    // window is shown or a dialog over it closes: keys and mnemonics reach
    // the window only once it has come.
    if (QGuiApplication::focusWindow() != window_->windowHandle()) {
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get())) {
            fail("the window does not become active");
        }
    }
    // MouseFocusReason gives the widget focus as a click would.
    widget.setFocus(Qt::MouseFocusReason);
}

// `count` is the total for the whole run, not for this call: the test calls run(10000), then
// run(20000), and so on. Elapsed time adds up across calls.
std::string DistributionSoak::run(long count) {
    const auto start = std::chrono::steady_clock::now();
    while (log_.taken() < count && !log_.failed()) {
        takeAction();
    }
    log_.addTime(std::chrono::steady_clock::now() - start);
    return log_.failed() ? log_.report() : std::string();
}

// The Step lives on this stack frame, and current_ points to it only while the action is taken, so
// notes, expectations and the dialog poll reach it.
void DistributionSoak::takeAction() {
    Step step;
    step.number = log_.next();
    current_ = &step;
    step.action = chooseAction(actions_, *this, random_);
    if (step.action == nullptr) {
        fail("no action of the table applies");
        current_ = nullptr;
        return;
    }
    // Snapshot of the inputs, taken after the action is chosen and before it runs.
    step.revenueBefore = revenueEdit().text();
    step.elasticityBefore = elasticityBox().currentIndex();
    step.rangeBefore = rangeBox().currentIndex();
    step.viewBefore = view();
    log_.start(step.number, step.action->name);
    // Armed before perform, so a modal dialog the action opens is handled from inside its own exec
    // loop.
    armDialogPoll();
    step.action->perform(*this);
    check(step);
    // Cleared so that a poll timer firing after the action returns early.
    current_ = nullptr;
}

// The poll runs from zero-delay timers while an action is being taken, so it
// also runs inside the wait of a message box the action brings up.
void DistributionSoak::armDialogPoll() {
    // pollArmed_ keeps at most one timer pending; with pollContext_ as the timer's context, the
    // timer is dropped when the soak is destroyed.
    if (!pollArmed_) {
        pollArmed_ = true;
        QTimer::singleShot(0, &pollContext_, [this] { pollForDialog(); });
    }
}

void DistributionSoak::pollForDialog() {
    pollArmed_ = false;
    if (current_ == nullptr) {
        return;
    }
    // Re-arms on every pass while an action is current, so the poll runs each time the event loop
    // turns, including inside a dialog's wait.
    armDialogPoll();
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) {
        return;
    }
    // Before a chart's picture is written the window asks for its width: the
    // user takes the width offered, and the export goes on.
    if (auto* width = qobject_cast<QInputDialog*>(dialog); width != nullptr && dialog != lastDialog_) {
        lastDialog_ = dialog;
        pollsOfDialog_ = 0;
        note("the width " + std::to_string(width->intValue()) + " taken");
    } else if (dialog != lastDialog_) {
        lastDialog_ = dialog;
        pollsOfDialog_ = 0;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        current_->dialogs.push_back({dialog->windowTitle(), box != nullptr ? box->text() : QString()});
        note("the dialog " + quoted(dialog->windowTitle()) + " came up");
        log_.count("dialog " + dialog->windowTitle().toStdString() + " came up");
    }
    // The ninth poll of the same dialog, or any poll once the run has failed, gives up; hiding the
    // dialog ends its modal wait so the action can return.
    if (++pollsOfDialog_ > MostClosingAttempts || log_.failed()) {
        fail("the dialog " + quoted(dialog->windowTitle()) + " does not close");
        dialog->hide();
        return;
    }
    closeDialog(*dialog);
}

// A message box closes by Enter, by Esc, by a click on its button or by the
// window system's close button.
void DistributionSoak::closeDialog(QWidget& dialog) {
    // Width prompts are always accepted with Return, so the export goes on.
    if (qobject_cast<QInputDialog*>(&dialog) != nullptr) {
        QTest::keyClick(&dialog, Qt::Key_Return);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    // The draw uses the run's seeded Random, so a replay closes each box the same way: 0 Enter, 1
    // Esc, 2 a click, 3 the close button.
    switch (random_.below(4)) {
    case 0:
        note("closed by Enter");
        QTest::keyClick(&dialog, Qt::Key_Return);
        break;
    case 1:
        note("closed by Esc");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case 2:
        // A box with no buttons falls through to close().
        if (box != nullptr && !box->buttons().isEmpty()) {
            note("closed by a click on its button");
            QAbstractButton* button = box->buttons().constFirst();
            // Clicks the centre of the first button in the list.
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            break;
        }
        [[fallthrough]];
    default:
        note("closed by the window system");
        dialog.close();
        break;
    }
}

// Order matters: a dialog left up is reported and hidden first, then the dialog count is checked,
// then a quit sends the checks to the new window.
void DistributionSoak::check(const Step& step) {
    if (log_.failedBefore(step.number)) {
        return;
    }
    // Hiding it keeps later checks and actions from running under a stuck modal.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        fail("the dialog " + quoted(dialog->windowTitle()) + " is still up");
        dialog->hide();
    }
    if (const auto shown = static_cast<int>(step.dialogs.size()); shown != step.expect.dialogs) {
        fail(std::to_string(shown) + " dialogs came up where " + std::to_string(step.expect.dialogs) +
             " were expected");
    }
    // After Quit, the remaining checks apply to the restarted window inside checkProgramEnded.
    if (step.expect.endsProgram) {
        checkProgramEnded();
        return;
    }
    if (!window_->isVisible()) {
        fail("the window closed");
        return;
    }
    checkInputs(step);
    checkEveryTime();
}

// Each unset expectation falls back to the snapshot: an action that sets only expect.range = 2
// still needs the elasticity and the view at their earlier indexes.
void DistributionSoak::checkInputs(const Step& step) {
    const Expectation& expect = step.expect;
    const QString text = revenueEdit().text();
    // revenueMayChange skips the revenue text comparison altogether.
    if (!expect.revenueMayChange && text != expect.revenueText.value_or(step.revenueBefore)) {
        fail("the revenue box holds " + quoted(text) + " where " +
             quoted(expect.revenueText.value_or(step.revenueBefore)) + " was expected");
    }
    const auto checkIndex = [this](const char* what, int shown, int wanted) {
        if (shown != wanted) {
            fail(std::string(what) + " is at " + std::to_string(shown) + " where " + std::to_string(wanted) +
                 " was expected");
        }
    };
    checkIndex("the elasticity", elasticityBox().currentIndex(),
               expect.elasticity.value_or(step.elasticityBefore));
    checkIndex("the range", rangeBox().currentIndex(), expect.range.value_or(step.rangeBefore));
    checkIndex("the view", view(), expect.view.value_or(step.viewBefore));
}

void DistributionSoak::checkEveryTime() {
    if (QApplication::activePopupWidget() != nullptr) {
        fail("a popup is still open");
    }
    const Expected& now = expected();
    // messages_ persists across actions, so a verdict whose message differs from its first wording
    // is reported.
    record(viewProblems(*this, now, messages_));
    // The copy and export actions must be enabled exactly when all three of the engine's results
    // exist.
    const bool accepted = now.ranges && now.profile && now.grid;
    const auto checkEnabled = [this](const char* name, bool wanted) {
        const auto* action = window_->findChild<QAction*>(QString::fromLatin1(name));
        if (action == nullptr || action->isEnabled() != wanted) {
            fail(std::string(name) + (wanted ? " is disabled" : " is enabled"));
        }
    };
    checkEnabled("copyAction", accepted);
    checkEnabled("exportTableAction", accepted);
    // View 2 shows no chart, so chart export must stay disabled there.
    checkEnabled("exportChartAction", accepted && view() != 2);
    // No window outlives its use: after the deferred deletions only the
    // window, its menus and what Qt keeps for reuse are left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (const QWidget* top : tops) {
        const Qt::WindowType type = top->windowType();
        // Visible tool tips and popups are exempt here; open popups are caught above through
        // activePopupWidget.
        if (top != window_.get() && top->isVisible() && type != Qt::ToolTip && type != Qt::Popup) {
            fail("the window " + quoted(top->windowTitle()) + " (" + top->metaObject()->className() +
                 ") is left up");
        }
    }
    // A bound on all top-level widgets, visible or not: for example, a run that began with 3 fails
    // once 12 exist.
    if (tops.size() > topLevelsAtStart_ + SpareTopLevels) {
        fail(std::to_string(tops.size()) + " top-level widgets where the run began with " +
             std::to_string(topLevelsAtStart_));
    }
}

void DistributionSoak::checkProgramEnded() {
    if (window_->isVisible()) {
        const QWidget* focused = QApplication::focusWidget();
        // The message names the focused widget and whether the window is active, because an
        // unfocused window ignores the Quit key.
        fail("the window is still up after Quit (focus on " +
             (focused != nullptr ? focused->objectName().toStdString() + " " + focused->metaObject()->className()
                                 : std::string("nothing")) +
             (window_->isActiveWindow() ? ", active)" : ", not active)"));
        return;
    }
    note("the program ended; it starts afresh");
    count("program ended and started afresh");
    startProgram();
    const Expected& fresh = expected();
    // A fresh window must hold "100" and give accepted ranges; expected() recomputes because
    // startProgram cleared the key.
    if (revenueEdit().text() != QLatin1String("100") || !fresh.ranges) {
        fail("the new window does not start with the revenue 100");
    }
    checkEveryTime();
}

void DistributionSoak::startProgram() {
    // The old window is destroyed and its pending deletions flushed before the new one is built,
    // so its leftovers are not counted against the new one.
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_ = std::make_unique<distribution_ui::DistributionWindow>();
    window_->show();
    window_->activateWindow();
    // Clears the cache key so the first expected() call afterwards recomputes.
    expectedFor_.reset();
}

std::string DistributionSoak::summary() const { return log_.summary(); }

} // namespace levora::soak::distribution
