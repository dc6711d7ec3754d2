// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak.h"

#include "checks.h"
#include "hands.h"

#include "main_window/frmWarning.h"
#include "shared/ProgramFlags.h"
#include "startup/frmAbout.h"

#include "levora/estimation_request.h"
#include "levora/toolkit/form.h"
#include "levora/toolkit/number_format.h"
#include "levora/toolkit/runtime.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace levora::soak {

namespace {

/// A dialog that has taken this many actions and is still up will not close.
constexpr int MostActionsPerDialog = 60;

// Drives the program with random user actions and checks after each one that the windows hold what
// the action expected. takeAction keeps the current Step in current_: it records the windows'
// state, performs a chosen action, then checks the outcome. While an action runs, zero-delay
// timers poll for a modal dialog. Any dialog not already being driven gets a nested takeAction
// inside its wait, and driven_ holds the stack of such waits. Presses of "GO" are recorded through
// a signal connection and replayed through requestEstimation to learn which dialog and result
// texts should follow. When an action ends the program, the forms are released and the program
// starts afresh.
std::string_view verdictName(RequestVerdict verdict) {
    switch (verdict) {
    case RequestVerdict::Accepted:
        return "accepted";
    case RequestVerdict::RevenueNotANumber:
        return "not a number";
    case RequestVerdict::RevenueZero:
        return "zero";
    case RequestVerdict::RevenueTooLarge:
        return "too large";
    case RequestVerdict::NoElasticity:
        return "no elasticity";
    case RequestVerdict::NoRange:
        return "no range";
    }
    return "unknown verdict";
}

} // namespace

/// One action as it is taken: what it expects, what the windows held before
/// it, and what it led to.
struct Soak::Step {
    // Taken from log_.next(), so nested steps taken inside a dialog's wait get their own numbers.
    long number = 0;
    const Action* action = nullptr;
    Expectation expect;
    // A QPointer becomes null if the dialog is deleted during the action, which the close checks
    // rely on.
    QPointer<QWidget> dialog;
    QString revenueBefore;
    int elasticityBefore = -1;
    int rangeBefore = -1;
    int windowStateBefore = 0;
    HelpView helpBefore;
    // Filled by onGoPressed while this step is current, one entry per press.
    std::vector<GoPress> presses;
    // Set only when "GO" was pressed; it is the revenue text the request reports, which the box
    // should then hold.
    std::optional<std::string> revenueAfterGo;
    /// The names of the dialogs that came up, in order.
    std::vector<std::string> dialogs;
};

Soak::Soak(std::uint64_t seed, std::vector<Action> actions)
    : random_(seed), actions_(std::move(actions)), log_(seed, "LEVORA_SOAK") {
    // Opens the main window at once, so a Soak is ready to run after construction.
    startProgram();
}

Soak::~Soak() = default;

QWidget* Soak::dialogInFront() { return QApplication::activeModalWidget(); }

std::string Soak::run(long count) {
    const auto start = std::chrono::steady_clock::now();
    // Stops at the first failure; a failure logged during an action ends the loop once that action
    // returns.
    while (log_.taken() < count && !log_.failed()) {
        takeAction();
    }
    log_.addTime(std::chrono::steady_clock::now() - start);
    // An empty string means the run passed.
    return log_.failed() ? log_.report() : std::string();
}

// Valid only while an action is being taken, since current_ is null between actions.
Expectation& Soak::expect() { return current_->expect; }

void Soak::note(const std::string& detail) { log_.note(current_->number, detail); }

void Soak::fail(const std::string& problem) { this->problem(problem); }

// A problem found outside any step, as in startProgram run from the constructor, is logged under
// number 0.
void Soak::problem(const std::string& text) { log_.fail(current_ != nullptr ? current_->number : 0, text); }

// Fails the run when no window has the focus; callers then return without pressing keys.
QWindow* Soak::keyboard() {
    QWindow* window = keyboardWindow();
    if (window == nullptr) {
        fail("no window has the keyboard focus");
    }
    return window;
}

void Soak::takeAction() {
    Step step;
    step.number = log_.next();
    // The outer step is saved so that a nested takeAction, run from a dialog's wait, restores it
    // when done.
    Step* const outer = std::exchange(current_, &step);
    if (mainWindowGone()) {
        problem("the main window is gone, though the program has not ended");
        // current_ must be restored on every return, or later notes and expectations would go to a
        // dead stack object.
        current_ = outer;
        return;
    }
    // Focus is settled before the action is chosen, so its checks and the keys it sends see the
    // window in front.
    settleFocus();
    step.action = chooseAction(actions_, *this, random_);
    // The state before the action is captured after the choice but before the action runs; the
    // checks compare against it.
    step.dialog = dialogInFront();
    step.revenueBefore = window_->Text2->Text();
    step.elasticityBefore = window_->Combo1->ListIndex();
    step.rangeBefore = window_->Combo2->ListIndex();
    step.windowStateBefore = window_->WindowState();
    step.helpBefore = helpView();
    if (step.action == nullptr) {
        problem("no action of the table applies");
        current_ = outer;
        return;
    }
    log_.start(step.number, step.action->name);
    // Armed before the action runs, so the timer fires inside any modal wait the action starts.
    armDialogPoll();
    step.action->perform(*this);
    // For an action that brings up a modal dialog, this runs only after the dialog's wait has
    // ended.
    check(step);
    current_ = outer;
}

// The offscreen platform leaves no window active when a popup or a dialog
// closes, where a window manager gives the focus back to the window in front;
// the soak does that for it.
void Soak::settleFocus() const {
    // An open popup holds the focus on purpose, so it is left alone.
    if (QApplication::activePopupWidget() != nullptr) {
        return;
    }
    QWidget* front = dialogInFront();
    // The main window counts as in front only while it is shown and not minimized.
    if (front == nullptr && window_ != nullptr && window_->isVisible() && window_->WindowState() == 0) {
        front = window_;
    }
    if (front != nullptr &&
        (!front->isActiveWindow() || QGuiApplication::focusWindow() != front->windowHandle())) {
        front->activateWindow();
    }
}

// The poll runs from zero-delay timers while an action is being taken, so it
// also runs inside the wait of a modal dialog the action brings up, and in
// the wait of a dialog that comes up from a dialog.
void Soak::armDialogPoll() {
    // The flag keeps at most one poll timer pending.
    if (!pollArmed_) {
        pollArmed_ = true;
        QTimer::singleShot(0, &pollContext_, [this] { pollForDialog(); });
    }
}

void Soak::pollForDialog() {
    // The flag is cleared first so that the poll can re-arm itself; it stops re-arming once no
    // action is current.
    pollArmed_ = false;
    if (current_ == nullptr) {
        return;
    }
    armDialogPoll();
    QWidget* dialog = dialogInFront();
    if (dialog == nullptr) {
        return;
    }
    if (log_.failed()) {
        // The run has failed: end the wait so that the soak can stop.
        dialog->hide();
        return;
    }
    // A dialog whose nested action is still running is not driven again, which would nest actions
    // without end.
    if (std::none_of(driven_.begin(), driven_.end(),
                     [dialog](const Driven& driven) { return driven.dialog == dialog; })) {
        driveDialog(*dialog);
    }
}

void Soak::driveDialog(QWidget& dialog) {
    // The count of actions restarts only for a different dialog; for instance, the 61st action
    // taken in one dialog fails the run.
    if (&dialog != lastDialog_) {
        lastDialog_ = &dialog;
        actionsInDialog_ = 0;
        current_->dialogs.push_back(name(dialog));
        note("the dialog " + name(dialog) + " came up");
        log_.count("dialog " + name(dialog) + " came up");
        // The result area is expected to be hidden as soon as the Input Problem dialog comes up.
        if (qobject_cast<ui::frmWarning*>(&dialog) != nullptr && window_ != nullptr) {
            record(hiddenResultAreaProblems(*window_));
        }
    }
    if (++actionsInDialog_ > MostActionsPerDialog) {
        problem("the dialog " + name(dialog) + " is still up after " + std::to_string(MostActionsPerDialog) +
                " actions in it");
        return;
    }
    // Pushed before the nested action so that its checks know which dialog waits and the poll does
    // not drive it twice.
    driven_.push_back({&dialog, qobject_cast<ui::frmWarning*>(&dialog) != nullptr});
    takeAction();
    driven_.pop_back();
}

void Soak::onGoPressed() {
    if (current_ == nullptr) {
        problem("\"GO\" was pressed between actions");
        return;
    }
    // Records the box and both list choices as they are when the button is pressed.
    current_->presses.push_back(
        {window_->Text2->Text(), window_->Combo1->ListIndex(), window_->Combo2->ListIndex()});
}

void Soak::record(const Problems& found) {
    for (const std::string& text : found) {
        problem(text);
    }
}

void Soak::check(Step& step) {
    if (log_.failedBefore(step.number)) {
        return;
    }
    // Once the program should have ended, only the ending is checked, since the windows no longer
    // exist.
    if (step.expect.endsProgram) {
        checkProgramEnded();
        return;
    }
    if (toolkit::hasEnded()) {
        problem("the program ended");
        return;
    }
    if (mainWindowGone()) {
        problem("the main window is gone, though the program has not ended");
        return;
    }
    checkGoPresses(step);
    checkExpectation(step);
    checkEveryTime();
}

void Soak::checkGoPresses(Step& step) {
    const int presses = static_cast<int>(step.presses.size());
    // The count must match exactly; an action that expects no press leaves goPresses at its
    // default.
    if (presses != step.expect.goPresses) {
        problem("\"GO\" was pressed " + std::to_string(presses) + " times where " +
                std::to_string(step.expect.goPresses) + " presses were expected");
    }
    if (step.presses.empty()) {
        // Without a press, the only dialog allowed is the one the action named in opensDialog, or
        // none.
        const std::vector<std::string> expected =
            step.expect.opensDialog ? std::vector{*step.expect.opensDialog} : std::vector<std::string>{};
        if (step.dialogs != expected) {
            std::string names;
            for (const std::string& dialog : step.dialogs) {
                names += " " + dialog;
            }
            problem(expected.empty() ? "a dialog came up without a press of \"GO\":" + names
                                     : "the dialog " + expected.front() + " was expected, and came up:" +
                                           (names.empty() ? std::string(" none") : names));
        }
        return;
    }
    // Only the last press decides what the program should show; it is replayed with the user's
    // number format.
    const GoPress& go = step.presses.back();
    const RequestOutcome outcome =
        requestEstimation(go.text.toStdString(), go.elasticity, go.range, toolkit::userNumberFormat());
    // An outcome without an estimation counts as a rejection, which must bring up exactly one
    // dialog.
    const bool rejected = outcome.rejected() || !outcome.estimation;
    note("GO on " + quoted(go.text) + ", elasticity " + std::to_string(go.elasticity) + ", range " +
         std::to_string(go.range) + ": " + std::string(verdictName(outcome.verdict)));
    log_.count("GO " + std::string(verdictName(outcome.verdict)));
    if (step.dialogs.size() != (rejected ? 1U : 0U)) {
        problem("the request was " + std::string(verdictName(outcome.verdict)) + " but " +
                std::to_string(step.dialogs.size()) + " dialogs came up");
    }
    step.revenueAfterGo = outcome.revenueText;
    if (rejected) {
        // A rejection clears the expected results; an accepted request with no estimation value
        // leaves them as they were.
        results_.reset();
    } else if (outcome.estimation->has_value()) {
        const Estimation& estimation = outcome.estimation->value();
        results_ = ResultTexts{estimation.BurdenText, estimation.ProgressivityText, estimation.RedistributionText};
    }
}

void Soak::checkExpectation(const Step& step) {
    const Expectation& expect = step.expect;
    const std::string text = window_->Text2->Text().toStdString();
    // An explicit expectation wins, then the text "GO" left, then the text from before; so a step
    // that only pressed Tab expects the box unchanged.
    const std::string expectedText = expect.revenueText    ? expect.revenueText->toStdString()
                                     : step.revenueAfterGo ? *step.revenueAfterGo
                                                           : step.revenueBefore.toStdString();
    if (text != expectedText) {
        problem("the revenue box holds " + quoted(QString::fromStdString(text)) + " where " +
                quoted(QString::fromStdString(expectedText)) + " was expected");
    }
    const auto checkIndex = [this](const toolkit::ComboBox& list, int expected) {
        if (list.ListIndex() != expected) {
            problem(name(list) + " is at " + std::to_string(list.ListIndex()) + " where " +
                    std::to_string(expected) + " was expected");
        }
    };
    // A list the action did not mention must keep its choice from before the action.
    checkIndex(*window_->Combo1, expect.elasticity.value_or(step.elasticityBefore));
    checkIndex(*window_->Combo2, expect.range.value_or(step.rangeBefore));
    const int state = expect.windowState.value_or(step.windowStateBefore);
    if (window_->WindowState() != state) {
        problem("the main window's state is " + std::to_string(window_->WindowState()) + " where " +
                std::to_string(state) + " was expected");
    }
    const HelpView help = helpView();
    const HelpView expectedHelp = expect.help.value_or(step.helpBefore);
    if (help != expectedHelp) {
        problem("the help shows " + describe(help) + " where " + describe(expectedHelp) + " was expected");
    }
    const QWidget* dialog = step.dialog.data();
    // Once the dialog has been deleted, the QPointer is null and nothing is checked here.
    if (expect.closesDialog && dialog != nullptr) {
        if (dialog->isVisible() || dialog == dialogInFront()) {
            problem("the dialog " + name(*dialog) + " is still up");
        }
        const auto* form = qobject_cast<const toolkit::Form*>(dialog);
        if (form != nullptr && !form->isUnloaded()) {
            problem("closing the dialog " + name(*form) + " did not unload it");
        }
    }
    // The very dialog that was in front before the action must still be in front.
    if (expect.keepsDialog && (dialog == nullptr || dialog != dialogInFront())) {
        problem("the dialog in front closed");
    }
}

void Soak::checkEveryTime() {
    record(windowFlagProblems());
    record(helpWindowProblems());
    if (QApplication::activePopupWidget() != nullptr) {
        problem("a popup is still open");
    }
    const bool inInputProblemWait =
        std::any_of(driven_.begin(), driven_.end(), [](const Driven& dialog) { return dialog.isInputProblem; });
    // While the Input Problem dialog waits, the result area must stay hidden; otherwise it must
    // show the results of the last accepted request.
    record(inInputProblemWait ? hiddenResultAreaProblems(*window_) : resultAreaProblems(*window_, results_));
    const QRectF measures(window_->Left(), window_->Top(), window_->Width(), window_->Height());
    // The measures are compared with those taken when the main window opened.
    if (measures != loadedMeasures_) {
        problem("the main window's measures changed");
    }
    // Inside a dialog's wait that dialog is meant to be up, so the checks for between actions are
    // skipped.
    if (!driven_.empty()) {
        return;
    }
    // Between actions on the main window: no dialog is up or loaded.
    if (QWidget* dialog = dialogInFront()) {
        problem("the dialog " + name(*dialog) + " is still up");
    }
    if (forms::frmWarning.isLoaded()) {
        problem("the Input Problem dialog is still loaded");
    }
    if (forms::frmAbout.isLoaded()) {
        problem("the About box is still loaded");
    }
    record(leakProblems());
}

void Soak::checkProgramEnded() {
    if (!toolkit::hasEnded()) {
        problem("the action did not end the program");
        return;
    }
    if (dialogInFront() != nullptr) {
        problem("a modal dialog is still up after the program ended");
    }
    record(endedProblems());
    // Cleared before the forms are released, so mainWindowGone holds from here until a new start.
    window_ = nullptr;
    toolkit::releaseForms();
    record(releasedProblems());
    // A failed run is not restarted, so run can stop with the report.
    if (!log_.failed()) {
        note("the program ended; it starts afresh");
        log_.count("program ended and started afresh");
        startProgram();
    }
}

// Also true when Form1 now holds a different instance from the one this soak connected to.
bool Soak::mainWindowGone() const { return window_ == nullptr || forms::Form1.existing() != window_; }

void Soak::startProgram() {
    // A new run of the program starts with its flags as they are built.
    resetWindowFlags();
    results_.reset();
    // The program starts from nothing, as a new run of it does.
    toolkit::releaseForms();
    // Deferred deletions are flushed so that forms from the last run are gone before the new main
    // window loads.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    toolkit::handleEvent("main", [] { forms::Form1->Show(); });
    window_ = forms::Form1.existing();
    if (window_ == nullptr) {
        problem("the main window did not open");
        return;
    }
    loadedMeasures_ = QRectF(window_->Left(), window_->Top(), window_->Width(), window_->Height());
    // Command1 is the connection's context, so the connection goes away with the button.
    QObject::connect(window_->Command1, &QAbstractButton::pressed, window_->Command1, [this] { onGoPressed(); });
    record(freshWindowProblems(*window_));
}

std::string Soak::summary() const { return log_.summary(); }

std::string name(const QObject& object) { return object.objectName().toStdString(); }

void changeWindowState(Soak& soak, toolkit::Form& window, int state) {
    // Half the time the state is set through the form's WindowState, half the time through the
    // window system.
    if (soak.random().oneIn(2)) {
        soak.note("WindowState = " + std::to_string(state));
        window.setWindowState(state);
    } else {
        soak.note("by the window system");
        if (state == 1) {
            window.windowHandle()->showMinimized();
        } else {
            window.windowHandle()->showNormal();
        }
    }
    // Restoring also activates the window, since the offscreen platform activates none.
    if (state == 0) {
        window.activateWindow();
    }
}

void resetWindowFlags() {
    ui::MapWindowLoaded = 0;
    for (ui::WindowFlag* flag : {&ui::HelpWindowOpen, &ui::TopicsDialogOpen, &ui::NotePageOpen, &ui::HowToPageOpen,
                                 &ui::GlossaryPageOpen}) {
        // Every listed flag is cleared, as it is when the program starts.
        flag->clear();
    }
}

} // namespace levora::soak
