// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both soaks need around a run: the seed and length read from the
// environment, the choice of the next action, the run's log, texts quoted so
// that any character prints, and quiet about the offscreen platform's
// warnings on every dialog and popup.

#include "random.h"

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace levora::soak {

/// The whole number in the environment variable, or nothing where it is
/// unset; a text that is no whole number fails the test and gives nothing.
[[nodiscard]] std::optional<std::uint64_t> numberFromEnvironment(const char* variable);

/// The text in double quotes, characters outside printable ASCII as \uXXXX
/// and a long text cut short with its length said.
[[nodiscard]] std::string quoted(const QString& text);

/// The record of a run: how many actions were taken, the last ones with
/// their details, the problems found and the action they were found in, and
/// how often each action and outcome came up.
class RunLog {
public:
    /// `variables` starts the names of the environment variables a run is
    /// replayed with: VARIABLES_SEED and VARIABLES_ACTIONS.
    RunLog(std::uint64_t seed, std::string variables);

    /// Counts one more action taken and gives its number.
    [[nodiscard]] long next() { return ++taken_; }
    [[nodiscard]] long taken() const { return taken_; }
    /// Logs the action that number `number` is.
    void start(long number, std::string_view action);
    /// Adds a detail to action `number`'s line, while it is among the last.
    void note(long number, const std::string& detail);
    void count(const std::string& outcome) { ++outcomes_[outcome]; }
    /// Records a problem found by action `number` (0: the last action taken);
    /// the first one fixes the action the run failed at.
    void fail(long number, const std::string& problem);
    [[nodiscard]] bool failed() const { return !problems_.empty(); }
    /// True when an earlier action has failed the run.
    [[nodiscard]] bool failedBefore(long number) const { return failedAt_ != 0 && failedAt_ != number; }
    void addTime(std::chrono::steady_clock::duration time) { elapsed_ += time; }

    /// The problems, the last actions and how to replay the run.
    [[nodiscard]] std::string report() const;
    /// The seed, the length and pace, how often each action was taken and
    /// each outcome seen.
    [[nodiscard]] std::string summary() const;

private:
    std::uint64_t seed_;
    std::string variables_;
    long taken_ = 0;
    long failedAt_ = 0;
    std::vector<std::string> problems_;
    std::deque<std::pair<long, std::string>> log_;
    std::map<std::string_view, long> actionCounts_;
    std::map<std::string, long> outcomes_;
    std::chrono::steady_clock::duration elapsed_{};
};

/// The row of an action table to take next: one chosen by weight among the
/// rows that apply to the soak at the time, or none when no row applies.
template <class Action, class Soak>
[[nodiscard]] const Action* chooseAction(const std::vector<Action>& actions, const Soak& soak, Random& random) {
    std::vector<const Action*> candidates;
    std::vector<int> weights;
    for (const Action& action : actions) {
        if (action.weight > 0 && (action.applies == nullptr || action.applies(soak))) {
            candidates.push_back(&action);
            weights.push_back(action.weight);
        }
    }
    return candidates.empty() ? nullptr : candidates.at(random.weighted(weights));
}

/// While it lives, drops the warnings the offscreen platform gives for every
/// dialog and popup, which would bury a soak's own output; every other
/// message passes.
class QuietPlatform {
public:
    QuietPlatform();
    ~QuietPlatform();
    QuietPlatform(const QuietPlatform&) = delete;
    QuietPlatform& operator=(const QuietPlatform&) = delete;
    QuietPlatform(QuietPlatform&&) = delete;
    QuietPlatform& operator=(QuietPlatform&&) = delete;

private:
    static QtMessageHandler& previous();
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

} // namespace levora::soak
